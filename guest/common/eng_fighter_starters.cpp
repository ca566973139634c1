// The action starters of fighter kinds 8C20 and 9B480 (twenty-three each) and 8C60 (fourteen). Each takes the
// fighter in R4 and keeps it in R14; some keep the carried speed first (or clear it), some spend gauge first
// (and change nothing when it is refused), then the action reset, the speeds cleared (all but kind 8C20's two
// airborne ones), the action, motion-mode and stance bytes and the starter's own fields in order; a few
// end in the facing from the held pad.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The frame every path here ends by undoing: R14 is pushed first and PR on top of it, so an entry
// past the pushes must find both words on the stack in that order. The pop is made either before a
// plain return or before the tail jump to the facing routine.
const sh2_saves &S = vs::SAVES_06085142;  // R14, PR
// Speeds and positions are stored as 32-bit two's complement, so negative values in the rows
// appear as large unsigned words: 0xFFF80000 is -8.0, 0xFFFB0000 is -5.0, and 0x28000 is 2.5.
constexpr uint32_t L = 0x10000u;          // one unit in 16.16
// A marker rather than an amount: run replaces it with the fighter's own maximum, read when the
// starter runs. It must differ from 0, which means that no gauge call is made.
constexpr int16_t COST_MAX = -1;          // the whole gauge maximum +248

// W_AHEAD: +136/+140/+144 the point ahead; W_FLOOR: the height onto the floor
enum field_kind : uint8_t { W_END, W_LONG, W_WORD, W_BYTE, W_AHEAD, W_FLOOR };
// One write after the shared bytes. W_END is 0, so the unfilled tail of a row's list, which C++
// zero-initializes, ends the list by itself.
struct field {
    uint8_t kind;
    // For W_AHEAD and W_FLOOR this offset is just left in R0; the places written come from the act
    // constants.
    uint16_t off;
    uint32_t value;
};
// One row describes a whole starter, and run interprets it in a fixed order: +212 cleared early,
// speed captured, gauge, reset, speeds cleared, fields. Fields are filled by position, so a new
// member belongs at the end with a default, or the existing rows shift.
struct starter {
    uint32_t entry;
    uint8_t action, mode;
    int16_t cost;   // 0: free
    // The capture has to come before the action reset and the clearing of the speeds, which would
    // otherwise leave nothing to carry.
    bool carry;     // the carried speed captured first (and +212 left as captured)
    bool speeds;    // the speeds and accelerations cleared
    bool clear212;  // +212 = 0 after the fields
    bool facing;    // ends in the facing from the held pad
    bool floor;     // height = floor before the stance byte
    // Written in list order, which also decides the offset left in R0. The longest rows use five
    // entries; a full six would still end correctly, since the loop is bounded by the array.
    field w[6];
    bool pre212 = false;  // +212 = 0 before the action reset
    // The gauge call's return point lies 12 bytes in, the reset's 12 bytes after it (R14 taken and PR
    // pushed before the call, the cost loaded in its delay slot).
    bool late = false;
    // The type is named here ahead of its definition below; the struct keyword declares it in the
    // enclosing namespace.
    const struct inner *inner = nullptr;  // the inner entries (none: the starter has only its head)
    bool w_first = false;                 // the own fields before the stance byte
};

// Where an inner entry resumes its starter. The steps before the field writes: E_POP pops R14 first
// and runs the whole starter; E_PUSHPR pushes PR (R14 pushed) and takes R14 = R4, E_PUSHPR_KEEP keeps
// R14; E_TAKE takes R14 = R4 (both pushed); E_CARRY, E_GAUGE, E_RESET and E_SPEEDS make their call;
// E_CARRY_SLOT, E_GAUGE_SLOT, E_RESET_SLOT and E_SPEEDS_SLOT are the calls' delay slots (R14 = R4, the
// cost into R5, R4 = R14, R4 = R14), on past the call without making it; E_RESET_SLOT14 takes R14 = R4
// in the reset call's slot. E_TEST masks R0 as found and tests it, E_TEST_RAW tests R0 as found, E_TEST_T
// takes T as found (set: go on). E_WRITE resumes the field writes at `at`; the constants, offsets and
// zero in R4 the writes need are loaded again. E_LEAVE pops PR and R14 and returns. Inside the point
// ahead (its first own field): E_AIM_X takes the x from R4, E_AIM_R1 the facing from R1 as well,
// E_AIM_T the test from T, E_AIM_AHEAD takes the offset's facing-0 sign, E_AIM_SUM adds R3 to R4 as
// found, E_AIM_REST stores the point's height and depth and goes on.
enum inner_step : uint8_t {
    E_POP,
    E_PUSHPR,
    E_PUSHPR_KEEP,
    E_TAKE,
    E_CARRY,
    E_CARRY_SLOT,
    E_GAUGE,
    E_GAUGE_SLOT,
    E_TEST,
    E_TEST_RAW,
    E_TEST_T,
    E_RESET,
    E_RESET_SLOT,
    E_RESET_SLOT14,
    E_SPEEDS,
    E_SPEEDS_SLOT,
    E_WRITE,
    E_LEAVE,
    E_AIM_X,
    E_AIM_R1,
    E_AIM_T,
    E_AIM_AHEAD,
    E_AIM_SUM,
    E_AIM_REST
};
// The order of these values is the order of the writes, and write_fields compares them
// numerically: a resume at A_STANCE makes the writes for A_STANCE and later and skips action and
// mode. A_END skips all of them, leaving just the exit.
enum inner_at : uint8_t { A_ACTION, A_MODE, A_STANCE, A_W0, A_W1, A_212, A_END };
// One address at which outside code may enter the starter, with the step to resume at. The place
// in the second byte matters for E_WRITE alone; the other steps carry A_ACTION as filler. A row
// with address 0 ends each table.
struct inner {
    uint32_t addr;
    uint8_t step, at;
};

// clang-format off
const starter K_060947CA{vs::F_060947CA, 23, 19, 0, false, true, true, false, false, {{W_LONG, 136, 8 * L}}};
// The same motion mode as the row above with the speed negated: 0xFFF80000 is -8.0.
const starter K_060947FC{vs::F_060947FC, 24, 19, 0, false, true, true, false, false, {{W_LONG, 136, 0xFFF80000u}}};
// The last flag copies the floor to the height together with the mode byte, so the list of own
// fields stays empty.
const starter K_0609482E{vs::F_0609482E, 184, 2, 0, false, true, true, false, true, {}};
const starter K_06094862{vs::F_06094862, 57, 27, 0, false, true, true, false, false, {}};
const starter K_0609488E{vs::F_0609488E, 160, 28, 32, false, true, true, true, false, {}};
const starter K_06094900{vs::F_06094900, 161, 29, 32, false, true, true, true, false, {}};
// This row alone combines a capture with a cost. The capture comes first, so it has already been
// made when the gauge call answers, even if the answer is a refusal. +212 is not cleared
// afterwards.
const starter K_06094944{vs::F_06094944, 162, 30, 16, true, true, false, true, false, {{W_WORD, 180, 0}}};
// The offset and value feed a computed write: the value is the distance, 0x200000 (32.0), and its
// sign is chosen from the facing at run time.
const starter K_0609498E{vs::F_0609498E, 163, 31, 16, false, true, true, true, false, {{W_AHEAD, 136, 32 * L}}};
const starter K_060949FC{vs::F_060949FC, 168, 32, 0, true, true, false, true, false, {}};
const starter K_06094A58{vs::F_06094A58, 222, 35, 16, false, true, true, false, false, {{W_LONG, 156, 128 * L}}};
const starter K_06094A98{vs::F_06094A98, 223, 36, 16, false, true, true, false, false, {{W_WORD, 180, 0}}};
// With the speeds flag clear, the reset is followed directly by the action, mode and stance bytes,
// and +212 is not written here.
const starter K_06094AD6{vs::F_06094AD6, 177, 33, 16, false, false, false, false, false, {}};
const starter K_06094B06{vs::F_06094B06, 178, 34, 4, false, false, false, false, false, {}};
const starter K_06094B36{vs::F_06094B36, 52, 37, 0, false, true, true, false, false, {}};
const starter K_06094B62{vs::F_06094B62, 56, 38, 0, false, true, true, false, false, {}};
// This row and the next two differ just in +148, which takes the plain integers 0, 1 and 2, not
// multiples of L.
const starter K_06094BA8{vs::F_06094BA8, 216, 39, 0, false, true, true, false, false, {{W_LONG, 148, 0}}};
const starter K_06094BD8{vs::F_06094BD8, 216, 39, 0, false, true, true, false, false, {{W_LONG, 148, 1}}};
const starter K_06094C0A{vs::F_06094C0A, 216, 39, 0, false, true, true, false, false, {{W_LONG, 148, 2}}};
const starter K_06094C3C{vs::F_06094C3C, 218, 40, 0, false, true, true, false, false, {{W_LONG, 136, 8 * L}}};
const starter K_06094C6E{vs::F_06094C6E, 218, 40, 0, false, true, true, false, false, {{W_LONG, 136, 16 * L}}};
// The cost is resolved from the fighter at run time, and +212 is left out of the writes.
const starter K_06094CA0{vs::F_06094CA0, 220, 41, COST_MAX, false, true, false, false, false, {{W_WORD, 180, 0}}};
// The two own fields become 0x20000 (2.0) at +136 and 0xC0000 (12.0) at +140.
const starter K_06094CFC{vs::F_06094CFC, 224, 42, 0, false, true, true, false, false,
                         {{W_LONG, 136, 2 * L}, {W_LONG, 140, 12 * L}}};
const starter K_06094D34{vs::F_06094D34, 224, 42, 0, false, true, true, false, false,
                         {{W_LONG, 136, 8 * L}, {W_LONG, 140, 8 * L}}};
// clang-format on

// Kind 8C60 (every field in the order written, +212 among them).
// clang-format off
const starter K_06098DC6{vs::F_06098DC6, 64, 26, 0, false, true, false, false, false, {{W_LONG, 212, 0}}};
const starter K_06098DF2{vs::F_06098DF2, 23, 19, 0, false, true, false, false, false, {{W_LONG, 136, 5 * L}, {W_LONG, 212, 0}}};
// The values are -5.0, -3.0 and 0.25. Nothing in this row writes +212.
const starter K_06098E24{vs::F_06098E24, 24, 21, 0, false, true, false, false, false,
                         {{W_LONG, 136, 0xFFFB0000u}, {W_LONG, 140, 0xFFFD0000u}, {W_LONG, 152, 0x4000}}};
// The floor is copied to the height here as an own field, so it comes after the stance byte; the
// floor flag would place it before.
const starter K_06098E5E{vs::F_06098E5E, 184, 2, 0, false, true, false, false, false, {{W_FLOOR, 128, 0}, {W_LONG, 212, 0}}};
const starter K_06098E92{vs::F_06098E92, 161, 21, 0, true, true, false, true, false,
                         {{W_LONG, 136, 0x28000}, {W_LONG, 140, 0xFFFE0000u}, {W_LONG, 152, 0x1400}, {W_BYTE, 278, 0}}};
// The word at +180 comes first, then 5.0, -0.25, -6.0 and 0.25. The next row has the same shape
// with 8.0, -0.25, -10.0 and 0.21875.
const starter K_06098F14{vs::F_06098F14, 216, 27, 0, true, true, false, false, false,
                         {{W_WORD, 180, 0}, {W_LONG, 136, 5 * L}, {W_LONG, 148, 0xFFFFC000u}, {W_LONG, 140, 0xFFFA0000u},
                          {W_LONG, 152, 0x4000}}};
const starter K_06098F5E{vs::F_06098F5E, 217, 27, 0, true, true, false, false, false,
                         {{W_WORD, 180, 0}, {W_LONG, 136, 8 * L}, {W_LONG, 148, 0xFFFFC000u}, {W_LONG, 140, 0xFFF60000u},
                          {W_LONG, 152, 0x3800}}};
// The 10 at +156 is stored as it stands, not scaled by L; the next row stores 18 in the same way.
const starter K_06098FA8{vs::F_06098FA8, 218, 28, 0, false, true, false, false, false,
                         {{W_LONG, 136, 8 * L}, {W_LONG, 156, 10}, {W_LONG, 212, 0}}};
const starter K_06098FE0{vs::F_06098FE0, 219, 28, 0, false, true, false, false, false,
                         {{W_LONG, 136, 8 * L}, {W_LONG, 156, 18}, {W_LONG, 212, 0}}};
const starter K_06099018{vs::F_06099018, 220, 2, 0, false, true, false, false, false, {{W_LONG, 212, 0}}};
const starter K_06099074{vs::F_06099074, 221, 30, 0, false, true, false, false, false,
                         {{W_LONG, 136, 8 * L}, {W_LONG, 212, 0}, {W_WORD, 180, 0}}};
// The trailing true is pre212: +212 is cleared before the reset, so it does not appear among the
// own fields. The extra instructions move the later return points on by 4 bytes.
const starter K_060990AA{vs::F_060990AA, 225, 31, 0, false, true, false, false, false,
                         {{W_LONG, 136, L}, {W_LONG, 140, 0xFFFA0000u}, {W_LONG, 152, 0x4000}}, true};
const starter K_060990EC{vs::F_060990EC, 222, 32, 32, false, true, false, false, false, {{W_LONG, 212, 0}}};
// In 16.16 the value at +156 is 144.0.
const starter K_06099126{vs::F_06099126, 223, 33, 64, false, true, false, false, false,
                         {{W_LONG, 156, 0x900000}, {W_LONG, 212, 0}}};
// clang-format on

// The inner entries of kind 9B480's starters (the step each resumes at).
// clang-format off
const inner I_0609B48E[] = {{0x0609B49A, E_SPEEDS, A_ACTION}, {0x0609B49C, E_SPEEDS_SLOT, A_ACTION}, {0x0609B4A2, E_WRITE, A_ACTION}, {0x0609B4A4, E_WRITE, A_ACTION}, {0, E_WRITE, A_END}};
// The first address lies two bytes before the head. It pops R14 and then runs the starter from its
// head, which pushes R14 again.
const inner I_0609B4C0[] = {{0x0609B4BE, E_POP, A_ACTION}, {0x0609B4C2, E_PUSHPR, A_ACTION}, {0x0609B4CC, E_SPEEDS, A_ACTION}, {0x0609B4D2, E_WRITE, A_ACTION}, {0x0609B4E0, E_WRITE, A_STANCE}, {0x0609B4E4, E_WRITE, A_W0}, {0, E_WRITE, A_END}};
const inner I_0609B4F2[] = {{0x0609B4FC, E_SPEEDS, A_ACTION}, {0x0609B500, E_SPEEDS_SLOT, A_ACTION}, {0x0609B504, E_WRITE, A_ACTION}, {0x0609B508, E_WRITE, A_ACTION}, {0x0609B50C, E_WRITE, A_MODE}, {0x0609B51C, E_WRITE, A_212}, {0, E_WRITE, A_END}};
const inner I_0609B526[] = {{0x0609B528, E_PUSHPR, A_ACTION}, {0x0609B534, E_SPEEDS_SLOT, A_ACTION}, {0x0609B536, E_WRITE, A_ACTION}, {0x0609B544, E_WRITE, A_STANCE}, {0x0609B548, E_WRITE, A_212}, {0, E_WRITE, A_END}};
// The addresses follow the late layout: the gauge call returns at 0609B55E, the reset at 0609B56A
// and the speeds call at 0609B570, so the last two are also entries for the step that follows each
// call.
const inner I_0609B552[] = {{0x0609B558, E_GAUGE, A_ACTION}, {0x0609B55C, E_GAUGE_SLOT, A_ACTION}, {0x0609B566, E_RESET, A_ACTION}, {0x0609B568, E_RESET_SLOT, A_ACTION}, {0x0609B56A, E_SPEEDS, A_ACTION}, {0x0609B56C, E_SPEEDS, A_ACTION}, {0x0609B570, E_WRITE, A_ACTION}, {0x0609B572, E_WRITE, A_ACTION}, {0x0609B578, E_WRITE, A_MODE}, {0x0609B57C, E_WRITE, A_MODE}, {0x0609B580, E_WRITE, A_STANCE}, {0, E_WRITE, A_END}};
// The gauge answer can be picked up at three depths: before the mask, after it, or with T already
// set. The last address leaves at once, without the field writes and without the facing jump.
const inner I_0609B5C0[] = {{0x0609B5C2, E_PUSHPR, A_ACTION}, {0x0609B5C6, E_PUSHPR_KEEP, A_ACTION}, {0x0609B5CA, E_GAUGE_SLOT, A_ACTION}, {0x0609B5CC, E_TEST, A_ACTION}, {0x0609B5CE, E_TEST_RAW, A_ACTION}, {0x0609B5D0, E_TEST_T, A_ACTION}, {0x0609B5D2, E_RESET, A_ACTION}, {0x0609B5D4, E_RESET, A_ACTION}, {0x0609B5D8, E_SPEEDS, A_ACTION}, {0x0609B5E2, E_WRITE, A_ACTION}, {0x0609B5E4, E_WRITE, A_ACTION}, {0x0609B5E8, E_WRITE, A_MODE}, {0x0609B5EC, E_WRITE, A_STANCE}, {0x0609B5EE, E_WRITE, A_STANCE}, {0x0609B5F0, E_WRITE, A_STANCE}, {0x0609B5FE, E_LEAVE, A_ACTION}, {0, E_WRITE, A_END}};
// At 0609B632 no writes remain, but the row ends in the facing, so A_END still makes that tail
// jump.
const inner I_0609B604[] = {{0x0609B602, E_POP, A_ACTION}, {0x0609B606, E_PUSHPR, A_ACTION}, {0x0609B608, E_TAKE, A_ACTION}, {0x0609B60C, E_CARRY_SLOT, A_ACTION}, {0x0609B610, E_RESET, A_ACTION}, {0x0609B614, E_SPEEDS, A_ACTION}, {0x0609B618, E_SPEEDS_SLOT, A_ACTION}, {0x0609B626, E_WRITE, A_MODE}, {0x0609B628, E_WRITE, A_STANCE}, {0x0609B62E, E_WRITE, A_W0}, {0x0609B632, E_WRITE, A_END}, {0, E_WRITE, A_END}};
// The six E_AIM steps split the single W_AHEAD write. They read the distance from the first own
// field, so that field has to stay first in K_0609B63A.
const inner I_0609B63A[] = {{0x0609B642, E_GAUGE, A_ACTION}, {0x0609B654, E_SPEEDS, A_ACTION}, {0x0609B65A, E_WRITE, A_ACTION}, {0x0609B65C, E_WRITE, A_ACTION}, {0x0609B65E, E_WRITE, A_MODE}, {0x0609B666, E_WRITE, A_W0}, {0x0609B668, E_AIM_X, A_ACTION}, {0x0609B66C, E_AIM_R1, A_ACTION}, {0x0609B66E, E_AIM_T, A_ACTION}, {0x0609B670, E_AIM_AHEAD, A_ACTION}, {0x0609B67A, E_AIM_SUM, A_ACTION}, {0x0609B686, E_AIM_REST, A_ACTION}, {0x0609B692, E_WRITE, A_STANCE}, {0x0609B698, E_WRITE, A_212}, {0, E_WRITE, A_END}};
const inner I_0609B6A8[] = {{0x0609B6AE, E_TAKE, A_ACTION}, {0x0609B6B2, E_RESET, A_ACTION}, {0x0609B6B8, E_SPEEDS, A_ACTION}, {0x0609B6BC, E_SPEEDS_SLOT, A_ACTION}, {0x0609B6BE, E_WRITE, A_ACTION}, {0x0609B6C4, E_WRITE, A_ACTION}, {0x0609B6C8, E_WRITE, A_MODE}, {0x0609B6D0, E_WRITE, A_STANCE}, {0, E_WRITE, A_END}};
const inner I_0609B704[] = {{0x0609B70A, E_PUSHPR_KEEP, A_ACTION}, {0x0609B70E, E_GAUGE_SLOT, A_ACTION}, {0x0609B718, E_RESET, A_ACTION}, {0x0609B720, E_SPEEDS_SLOT, A_ACTION}, {0x0609B726, E_WRITE, A_ACTION}, {0x0609B728, E_WRITE, A_ACTION}, {0x0609B72C, E_WRITE, A_MODE}, {0x0609B730, E_WRITE, A_W0}, {0x0609B732, E_WRITE, A_W0}, {0, E_WRITE, A_END}};
// This starter writes its own field before the stance byte, so the two A_STANCE entries skip the
// +180 write and A_212 skips both.
const inner I_0609B744[] = {{0x0609B748, E_PUSHPR_KEEP, A_ACTION}, {0x0609B74C, E_GAUGE, A_ACTION}, {0x0609B74E, E_GAUGE_SLOT, A_ACTION}, {0x0609B750, E_TEST, A_ACTION}, {0x0609B752, E_TEST_RAW, A_ACTION}, {0x0609B75C, E_SPEEDS, A_ACTION}, {0x0609B762, E_WRITE, A_ACTION}, {0x0609B764, E_WRITE, A_ACTION}, {0x0609B768, E_WRITE, A_ACTION}, {0x0609B76C, E_WRITE, A_MODE}, {0x0609B774, E_WRITE, A_STANCE}, {0x0609B776, E_WRITE, A_STANCE}, {0x0609B778, E_WRITE, A_212}, {0, E_WRITE, A_END}};
// There is no E_SPEEDS entry because the row makes no such call; the entry at 0609B79C follows the
// reset's return at 0609B79A.
const inner I_0609B782[] = {{0x0609B784, E_PUSHPR, A_ACTION}, {0x0609B78C, E_GAUGE_SLOT, A_ACTION}, {0x0609B796, E_RESET, A_ACTION}, {0x0609B79C, E_WRITE, A_ACTION}, {0x0609B7A0, E_WRITE, A_ACTION}, {0, E_WRITE, A_END}};
const inner I_0609B7B2[] = {{0x0609B7B4, E_PUSHPR, A_ACTION}, {0x0609B7B8, E_GAUGE, A_ACTION}, {0x0609B7BC, E_GAUGE_SLOT, A_ACTION}, {0x0609B7C0, E_TEST_RAW, A_ACTION}, {0x0609B7C6, E_RESET, A_ACTION}, {0x0609B7C8, E_RESET_SLOT, A_ACTION}, {0x0609B7D0, E_WRITE, A_ACTION}, {0x0609B7D2, E_WRITE, A_MODE}, {0x0609B7D4, E_WRITE, A_MODE}, {0x0609B7D8, E_WRITE, A_STANCE}, {0, E_WRITE, A_END}};
const inner I_0609B7E2[] = {{0x0609B7EA, E_RESET_SLOT14, A_ACTION}, {0x0609B7EC, E_SPEEDS, A_ACTION}, {0x0609B7EE, E_SPEEDS, A_ACTION}, {0x0609B7F0, E_SPEEDS_SLOT, A_ACTION}, {0x0609B7F4, E_WRITE, A_ACTION}, {0x0609B7F8, E_WRITE, A_ACTION}, {0x0609B7FA, E_WRITE, A_MODE}, {0x0609B7FE, E_WRITE, A_MODE}, {0, E_WRITE, A_END}};
const inner I_0609B80E[] = {{0x0609B80C, E_POP, A_ACTION}, {0x0609B818, E_SPEEDS, A_ACTION}, {0x0609B820, E_WRITE, A_ACTION}, {0x0609B82C, E_WRITE, A_STANCE}, {0, E_WRITE, A_END}};
const inner I_0609B854[] = {{0x0609B856, E_PUSHPR, A_ACTION}, {0x0609B858, E_TAKE, A_ACTION}, {0x0609B85A, E_TAKE, A_ACTION}, {0x0609B864, E_WRITE, A_ACTION}, {0x0609B866, E_WRITE, A_ACTION}, {0x0609B872, E_WRITE, A_STANCE}, {0x0609B874, E_WRITE, A_STANCE}, {0x0609B878, E_WRITE, A_W0}, {0, E_WRITE, A_END}};
const inner I_0609B884[] = {{0x0609B886, E_PUSHPR, A_ACTION}, {0x0609B890, E_SPEEDS, A_ACTION}, {0x0609B892, E_SPEEDS_SLOT, A_ACTION}, {0x0609B894, E_WRITE, A_ACTION}, {0x0609B896, E_WRITE, A_ACTION}, {0x0609B8A0, E_WRITE, A_MODE}, {0, E_WRITE, A_END}};
const inner I_0609B8B6[] = {{0x0609B8B8, E_PUSHPR, A_ACTION}, {0x0609B8BC, E_TAKE, A_ACTION}, {0x0609B8D8, E_WRITE, A_STANCE}, {0x0609B8DC, E_WRITE, A_W0}, {0, E_WRITE, A_END}};
const inner I_0609B8E8[] = {{0x0609B8EA, E_PUSHPR, A_ACTION}, {0x0609B8F6, E_SPEEDS_SLOT, A_ACTION}, {0x0609B900, E_WRITE, A_MODE}, {0x0609B904, E_WRITE, A_MODE}, {0, E_WRITE, A_END}};
const inner I_0609B91A[] = {{0x0609B930, E_WRITE, A_ACTION}, {0x0609B934, E_WRITE, A_MODE}, {0x0609B93E, E_WRITE, A_W0}, {0x0609B942, E_WRITE, A_212}, {0, E_WRITE, A_END}};
const inner I_0609B94C[] = {{0x0609B94A, E_POP, A_ACTION}, {0x0609B94E, E_PUSHPR, A_ACTION}, {0x0609B952, E_PUSHPR_KEEP, A_ACTION}, {0x0609B954, E_GAUGE, A_ACTION}, {0x0609B95A, E_TEST_RAW, A_ACTION}, {0x0609B964, E_SPEEDS, A_ACTION}, {0x0609B96C, E_WRITE, A_ACTION}, {0x0609B96E, E_WRITE, A_ACTION}, {0x0609B970, E_WRITE, A_ACTION}, {0x0609B97A, E_WRITE, A_STANCE}, {0, E_WRITE, A_END}};
const inner I_0609B9A4[] = {{0x0609B9AA, E_TAKE, A_ACTION}, {0x0609B9AC, E_RESET_SLOT14, A_ACTION}, {0x0609B9B0, E_SPEEDS, A_ACTION}, {0x0609B9BA, E_WRITE, A_MODE}, {0x0609B9C2, E_WRITE, A_MODE}, {0x0609B9C4, E_WRITE, A_STANCE}, {0x0609B9C6, E_WRITE, A_STANCE}, {0x0609B9CC, E_WRITE, A_W0}, {0x0609B9D2, E_WRITE, A_212}, {0, E_WRITE, A_END}};
// A_W1 at 0609BA06 resumes at the second own field: +136 keeps what it holds, and +140 and +212
// are still written.
const inner I_0609B9DC[] = {{0x0609B9E4, E_RESET_SLOT14, A_ACTION}, {0x0609B9E8, E_SPEEDS, A_ACTION}, {0x0609B9F0, E_WRITE, A_ACTION}, {0x0609B9F8, E_WRITE, A_MODE}, {0x0609B9FE, E_WRITE, A_STANCE}, {0x0609BA00, E_WRITE, A_W0}, {0x0609BA06, E_WRITE, A_W1}, {0, E_WRITE, A_END}};
// clang-format on

// Kind 9B480 (the momentum starters free, 220/41 at 64 points).
// clang-format off
const starter K_0609B48E{vs::F_0609B48E, 23, 19, 0, false, true, true, false, false, {{W_LONG, 136, 8 * L}}, false, false, I_0609B48E, false};
const starter K_0609B4C0{vs::F_0609B4C0, 24, 19, 0, false, true, true, false, false, {{W_LONG, 136, 0xFFF80000u}}, false, false, I_0609B4C0, false};
const starter K_0609B4F2{vs::F_0609B4F2, 184, 2, 0, false, true, true, false, true, {}, false, false, I_0609B4F2, false};
const starter K_0609B526{vs::F_0609B526, 57, 27, 0, false, true, true, false, false, {}, false, false, I_0609B526, false};
// The late flag gives return points at entry + 12, + 24 and + 30: 0609B55E, 0609B56A and 0609B570.
const starter K_0609B552{vs::F_0609B552, 160, 28, 32, false, true, true, true, false, {}, false, true, I_0609B552, false};
const starter K_0609B5C0{vs::F_0609B5C0, 161, 29, 32, false, true, true, true, false, {}, false, true, I_0609B5C0, false};
const starter K_0609B604{vs::F_0609B604, 162, 30, 0, true, true, false, true, false, {{W_WORD, 180, 0}}, false, false, I_0609B604, false};
// The stance byte comes after the computed point here, which is why the entries inside the point
// can finish with the stance byte still to be written.
const starter K_0609B63A{vs::F_0609B63A, 163, 31, 16, false, true, true, true, false, {{W_AHEAD, 136, 32 * L}}, false, true, I_0609B63A, true};
const starter K_0609B6A8{vs::F_0609B6A8, 168, 32, 0, true, true, false, true, false, {}, false, false, I_0609B6A8, false};
// The order is action, mode, +156, stance, +212; without the last flag the stance byte would come
// before +156.
const starter K_0609B704{vs::F_0609B704, 222, 35, 16, false, true, true, false, false, {{W_LONG, 156, 128 * L}}, false, true, I_0609B704, true};
const starter K_0609B744{vs::F_0609B744, 223, 36, 16, false, true, true, false, false, {{W_WORD, 180, 0}}, false, true, I_0609B744, true};
const starter K_0609B782{vs::F_0609B782, 177, 33, 16, false, false, false, false, false, {}, false, true, I_0609B782, false};
const starter K_0609B7B2{vs::F_0609B7B2, 178, 34, 4, false, false, false, false, false, {}, false, true, I_0609B7B2, false};
const starter K_0609B7E2{vs::F_0609B7E2, 52, 37, 0, false, true, true, false, false, {}, false, false, I_0609B7E2, false};
const starter K_0609B80E{vs::F_0609B80E, 56, 38, 0, false, true, true, false, false, {}, false, false, I_0609B80E, false};
const starter K_0609B854{vs::F_0609B854, 216, 39, 0, false, true, true, false, false, {{W_LONG, 148, 0}}, false, false, I_0609B854, false};
const starter K_0609B884{vs::F_0609B884, 216, 39, 0, false, true, true, false, false, {{W_LONG, 148, 1}}, false, false, I_0609B884, false};
const starter K_0609B8B6{vs::F_0609B8B6, 216, 39, 0, false, true, true, false, false, {{W_LONG, 148, 2}}, false, false, I_0609B8B6, false};
const starter K_0609B8E8{vs::F_0609B8E8, 218, 40, 0, false, true, true, false, false, {{W_LONG, 136, 8 * L}}, false, false, I_0609B8E8, false};
const starter K_0609B91A{vs::F_0609B91A, 218, 40, 0, false, true, true, false, false, {{W_LONG, 136, 16 * L}}, false, false, I_0609B91A, false};
// The cost is a fixed 64, so no maximum is read from the fighter. +212 is left out of the writes.
const starter K_0609B94C{vs::F_0609B94C, 220, 41, 64, false, true, false, false, false, {{W_WORD, 180, 0}}, false, true, I_0609B94C, false};
const starter K_0609B9A4{vs::F_0609B9A4, 224, 42, 0, false, true, true, false, false,
                         {{W_LONG, 136, 2 * L}, {W_LONG, 140, 12 * L}}, false, false, I_0609B9A4, false};
const starter K_0609B9DC{vs::F_0609B9DC, 224, 42, 0, false, true, true, false, false,
                         {{W_LONG, 136, 8 * L}, {W_LONG, 140, 8 * L}}, false, false, I_0609B9DC, false};
// clang-format on

// The place of a write in the row's order (the own fields before the stance byte where it says so).
int rank(const starter &k, int at) {
    // Ranks run 0 to 6 as in inner_at. Action, mode, +212 and the end keep their places in both
    // orders.
    if (!k.w_first || at < A_STANCE || at > A_W1) return at;
    // The stance byte moves behind the two own-field places and each of those moves up by one:
    // first own field 2, second 3, stance 4. With the usual order they are 3, 4 and 2.
    return at == A_STANCE ? A_W1 : at - 1;
}

// The field writes from `at` on: action, mode (with the height onto the floor), the stance byte and the
// own fields, +212, then the end.
void write_fields(sh2_ctx *c, const sh2_reloc *m, const starter &k, int at) {
    // Both the resume point and each write are converted to ranks before they are compared, so one
    // test serves both orders. A start from the head has rank 0 and makes every write of the row.
    const int from = rank(k, at);
    if (from <= A_ACTION) {
        // Each offset is placed in R0 before its write, so R0 leaves with the last offset loaded,
        // as emulated register state the caller can see.
        c->r[0] = 86;
        wr8(c->r[14] + c->r[0], k.action);
    }
    if (from <= A_MODE) {
        c->r[0] = 263;
        wr8(c->r[14] + c->r[0], k.mode);
        // Tied to the mode step: resuming at A_MODE repeats this copy, resuming at A_STANCE skips
        // it.
        if (k.floor) wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    }
    if (!k.w_first && from <= A_STANCE) {
        c->r[0] = 272;
        wr8(c->r[14] + c->r[0], 0);
    }
    int n = 0;
    for (const field &f : k.w) {
        if (f.kind == W_END) break;
        // The counter advances even when the write is skipped, so each field keeps its own rank.
        // Resuming at A_W1 in the usual order, the first field has rank 3 against 4 and is passed
        // over, and the second is written.
        if (rank(k, A_W0 + n++) < from) continue;
        c->r[0] = f.off;
        if (f.kind == W_WORD) {
            wr16(c->r[14] + c->r[0], f.value);
        } else if (f.kind == W_LONG) {
            wr32(c->r[14] + c->r[0], f.value);
        } else if (f.kind == W_BYTE) {
            wr8(c->r[14] + c->r[0], f.value);
        } else if (f.kind == W_FLOOR) {
            wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        } else {
            // A position goes into the three speed fields here, not a speed. It must therefore
            // come after the call that clears them.
            c->r[2] = rd32(c->r[14] + act::X);
            // Facing 0 adds the distance and other values subtract it. With x at 0x1000000 (256.0)
            // and 32.0 ahead, the result is 0x1200000 (288.0) or 0xE00000 (224.0).
            c->r[2] += rd8(c->r[14] + act::FACING) == 0 ? f.value : 0u - f.value;
            wr32(c->r[14] + act::VX, c->r[2]);
            wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::FLOOR));
            wr32(c->r[14] + act::VDEPTH, rd32(c->r[14] + act::DEPTH));
        }
    }
    // The late place of the stance byte has rank 4, so a resume at either own field or at the
    // stance byte itself still writes it.
    if (k.w_first && from <= rank(k, A_STANCE)) {
        c->r[0] = 272;
        wr8(c->r[14] + c->r[0], 0);
    }
    // Comes after the own fields in both orders. Rows that list +212 among their own fields leave
    // this flag clear and do not get here.
    if (k.clear212 && from <= A_212) {
        c->r[0] = 212;
        wr32(c->r[14] + c->r[0], 0);
    }
    if (k.facing) {
        // The argument is taken before the pop, because the pop gives R14 back its caller's value.
        c->r[4] = c->r[14];
        // With PR restored before the jump, the facing routine returns straight to the starter's
        // caller.
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606D766));
    }
    pop_saves(c, S);
    RTS(c);
}

// Needs the fighter in R4 at the head. An inner entry needs the registers and stack as that point
// of the starter would have them, since nothing before it is replayed. The default entry of 0
// suits the starters that have just a head.
void run(sh2_ctx *c, const sh2_reloc *m, const starter &k, uint32_t entry = 0) {
    // The return points of the calls, from the head's layout.
    uint32_t ret = k.entry + 10u, r_carry = 0, r_gauge = 0;
    // Each optional step adds its length to the running address, so these sums must be made in the
    // same order as the calls.
    if (k.pre212) ret += 4;
    // For 06094944 this gives 0609494E for the capture, then 06094954 for the gauge, 0609495C for
    // the reset and 06094962 for the speeds.
    if (k.carry) r_carry = ret, ret += 6;
    if (k.cost != 0) {
        // The late layout puts the gauge return at entry + 12 and the reset return 12 further on;
        // the early one uses entry + 10 and + 8.
        if (k.late) ret += 2;
        r_gauge = ret;
        ret += k.late ? 12 : 8;
    }
    // The locals are all set before the first goto below; C++ rejects a jump past an initialized
    // declaration into its scope, so new ones belong up here too.
    const uint32_t r_reset = ret, r_speeds = ret + 6;
    uint8_t step = E_POP;
    int at = A_ACTION;
    bool inner_entry = false;
    // The head address skips the search. An address with no row in the table also leaves
    // inner_entry false and runs the whole starter, pushes included.
    if (k.inner && entry != k.entry) {
        for (const inner *e = k.inner; e->addr != 0; ++e) {
            if (e->addr == entry) {
                step = e->step, at = e->at, inner_entry = true;
                break;
            }
        }
    }
    if (inner_entry) {
        switch (step) {
        // Leaves the switch instead of jumping, so the head's pushes follow and save the value
        // just popped.
        case E_POP: c->r[14] = pop(c); break;
        case E_PUSHPR:
            // R14 is already on the stack; adding PR completes the pair that the exit pops.
            push(c, c->pr);
            c->r[14] = c->r[4];
            goto calls;
        case E_PUSHPR_KEEP: push(c, c->pr); goto calls;
        case E_TAKE: c->r[14] = c->r[4]; goto calls;
        case E_CARRY: goto carry;
        // The call itself is skipped: the caller entered at the instruction after the jump, so
        // just that instruction's effect is reproduced.
        case E_CARRY_SLOT: c->r[14] = c->r[4]; goto after_carry;
        case E_GAUGE: goto gauge;
        // R0 is tested as the caller left it. The rows with this step have fixed costs, so the
        // cost can be loaded directly without resolving the marker.
        case E_GAUGE_SLOT: c->r[5] = (uint32_t)k.cost; goto test;
        case E_TEST: goto test;
        case E_TEST_RAW: goto test_raw;
        case E_TEST_T: goto test_t;
        case E_RESET: goto reset;
        case E_RESET_SLOT: c->r[4] = c->r[14]; goto after_reset;
        case E_RESET_SLOT14: c->r[14] = c->r[4]; goto after_reset;
        case E_SPEEDS: goto speeds;
        case E_SPEEDS_SLOT: c->r[4] = c->r[14]; goto after_speeds;
        // A bare exit: a row that ends in the facing does not take that jump from here.
        case E_LEAVE:
            pop_saves(c, S);
            RTS(c);
            return;
        // The x is expected in R4 already, so the fighter is reached through R14.
        case E_AIM_X: c->r[1] = (uint32_t)rds8(c->r[14] + act::FACING); goto aim_r1;
        case E_AIM_R1: goto aim_r1;
        case E_AIM_T: goto aim_t;
        // Skips the facing test and takes the distance as positive, 0x200000 in the one row that
        // uses it.
        case E_AIM_AHEAD: c->r[3] = k.w[0].value; goto aim_sum;
        case E_AIM_SUM: goto aim_sum;
        case E_AIM_REST: goto aim_rest;
        // E_WRITE is the one step left. The writes load their own offsets and values, so they need
        // nothing but R14 and the two words on the stack.
        default: return write_fields(c, m, k, at);
        }
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    // Done before the calls, so the reset and the routines after it already see +212 cleared.
    if (k.pre212) {
        c->r[0] = 212;
        c->r[2] = 0;
        wr32(c->r[14] + c->r[0], c->r[2]);
    }
calls:
    // Entries that have just completed the pushes join here, past the early +212 write; the rows
    // with inner entries do not use that flag.
    if (!k.carry) goto after_carry;
carry:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D726), img(m, r_carry));
after_carry:
    if (k.cost == 0) goto reset;
gauge:
    // The maximum is a signed 16-bit word, sign-extended into R5; other rows pass their fixed
    // cost.
    c->r[5] = k.cost == COST_MAX ? (uint32_t)rds16(c->r[14] + act::GAUGE_MAX) : (uint32_t)k.cost;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606E520), img(m, r_gauge));
test:
    // The answer is a byte, so the upper bits of R0 are dropped before the test; 0x100 would count
    // as 0.
    c->r[0] &= 0xFFu;
test_raw:
    c->t = c->r[0] == 0;
test_t:
    // A nonzero answer is the refusal: the frame is popped and the starter ends before the reset,
    // so the current action stays and no field is written.
    if (!c->t) {
        pop_saves(c, S);
        RTS(c);
        return;
    }
reset:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, r_reset));
after_reset:
    // Rows that keep their speeds go straight from the reset to the writes.
    if (!k.speeds) goto after_speeds;
speeds:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D70A), img(m, r_speeds));
after_speeds:
    // From the head or any step before the writes, the full set is made; write_fields also pops
    // the frame and returns or jumps.
    return write_fields(c, m, k, A_ACTION);
aim_r1:
    c->t = c->r[1] == 0;
aim_t:
    // The same sign rule as the W_AHEAD write, kept apart so that an entry can supply T or the
    // signed distance itself.
    c->r[3] = c->t ? k.w[0].value : 0u - k.w[0].value;
aim_sum:
    // Here the sum is built in R4, where the inner entries carry x; the W_AHEAD branch of
    // write_fields builds it in R2.
    c->r[4] += c->r[3];
    wr32(c->r[14] + act::VX, c->r[4]);
aim_rest:
    wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::FLOOR));
    wr32(c->r[14] + act::VDEPTH, rd32(c->r[14] + act::DEPTH));
    // The point is complete, so the writes resume after it. In this row's order A_W1 has rank 3:
    // the point (rank 2) is not computed again, while the stance byte (rank 4), +212 and the
    // facing jump still follow.
    write_fields(c, m, k, A_W1);
}

}  // namespace

// Dash 8.0 forward and back, the reaction 184 on the ground, the charge while the gauge is short.
SH2_BODY(eng_060947CA, vs::F_060947CA)
void eng_060947CA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    // The reset returns at 060947D4 and the speeds call at 060947DA. The starters of this kind and
    // of 8C60 ignore their entry argument, as they have no inner entries.
    run(c, m, K_060947CA);
}
SH2_BODY(eng_060947FC, vs::F_060947FC)
void eng_060947FC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_060947FC);
}
SH2_BODY(eng_0609482E, vs::F_0609482E)
void eng_0609482E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_0609482E);
}
SH2_BODY(eng_06094862, vs::F_06094862)
void eng_06094862(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094862);
}
// Gauge moves of group C, facing from the pad: 160/28 and 161/29 (32 points), 162/30 (16, the carried
// speed kept), 163/31 (16, the point 32.0 ahead), 168/32 (free, the carried speed kept).
SH2_BODY(eng_0609488E, vs::F_0609488E)
void eng_0609488E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    // On a refusal the facing jump is not made either; it belongs to the end of the writes.
    run(c, m, K_0609488E);
}
SH2_BODY(eng_06094900, vs::F_06094900)
void eng_06094900(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094900);
}
SH2_BODY(eng_06094944, vs::F_06094944)
void eng_06094944(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094944);
}
SH2_BODY(eng_0609498E, vs::F_0609498E)
void eng_0609498E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_0609498E);
}
SH2_BODY(eng_060949FC, vs::F_060949FC)
void eng_060949FC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_060949FC);
}
// From the free movement: the charged shot 222/35 and the sweep 223/36 (16 points each).
SH2_BODY(eng_06094A58, vs::F_06094A58)
void eng_06094A58(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094A58);
}
SH2_BODY(eng_06094A98, vs::F_06094A98)
void eng_06094A98(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094A98);
}
// Group D's airborne moves: 177/33 (16 points) and 178/34 (4 points), the speeds kept.
SH2_BODY(eng_06094AD6, vs::F_06094AD6)
void eng_06094AD6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    // The return points are 06094AE0 for the gauge and 06094AE8 for the reset; the speeds address
    // is computed but not used.
    run(c, m, K_06094AD6);
}
SH2_BODY(eng_06094B06, vs::F_06094B06)
void eng_06094B06(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094B06);
}
// The free movement 52/37 and the lift into it 56/38.
SH2_BODY(eng_06094B36, vs::F_06094B36)
void eng_06094B36(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094B36);
}
SH2_BODY(eng_06094B62, vs::F_06094B62)
void eng_06094B62(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094B62);
}
// The strike in depth lane 0, 1 or 2 (216/39), the dash 218/40 at 8.0 or 16.0.
SH2_BODY(eng_06094BA8, vs::F_06094BA8)
void eng_06094BA8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094BA8);
}
SH2_BODY(eng_06094BD8, vs::F_06094BD8)
void eng_06094BD8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094BD8);
}
SH2_BODY(eng_06094C0A, vs::F_06094C0A)
void eng_06094C0A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094C0A);
}
SH2_BODY(eng_06094C3C, vs::F_06094C3C)
void eng_06094C3C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094C3C);
}
SH2_BODY(eng_06094C6E, vs::F_06094C6E)
void eng_06094C6E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094C6E);
}
// 220/41 paid with the whole gauge maximum (refused at half of it or less), +212 left.
SH2_BODY(eng_06094CA0, vs::F_06094CA0)
void eng_06094CA0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    // The amount follows the fighter's maximum at the moment of the call, so the same starter
    // costs different fighters different amounts.
    run(c, m, K_06094CA0);
}
// 224/42: the leap at 2.0/12.0 or 8.0/8.0.
SH2_BODY(eng_06094CFC, vs::F_06094CFC)
void eng_06094CFC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094CFC);
}
SH2_BODY(eng_06094D34, vs::F_06094D34)
void eng_06094D34(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06094D34);
}

// Kind 8C60: the change-over 64/26, the dash 23/19 and the hop back 24/21, 184/2 onto the floor, the
// lunge 161/21 (facing from the pad), the rising arcs 216/27 and 217/27, the steered dashes 218/28 and
// 219/28, 220/2, the trailing dash 221/30, the leap 225/31, 222/32 (32 points) and the ring 223/33 (64).
SH2_BODY(eng_06098DC6, vs::F_06098DC6)
void eng_06098DC6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06098DC6);
}
SH2_BODY(eng_06098DF2, vs::F_06098DF2)
void eng_06098DF2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06098DF2);
}
SH2_BODY(eng_06098E24, vs::F_06098E24)
void eng_06098E24(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06098E24);
}
SH2_BODY(eng_06098E5E, vs::F_06098E5E)
void eng_06098E5E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06098E5E);
}
SH2_BODY(eng_06098E92, vs::F_06098E92)
void eng_06098E92(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06098E92);
}
SH2_BODY(eng_06098F14, vs::F_06098F14)
void eng_06098F14(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06098F14);
}
SH2_BODY(eng_06098F5E, vs::F_06098F5E)
void eng_06098F5E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06098F5E);
}
SH2_BODY(eng_06098FA8, vs::F_06098FA8)
void eng_06098FA8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06098FA8);
}
SH2_BODY(eng_06098FE0, vs::F_06098FE0)
void eng_06098FE0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06098FE0);
}
SH2_BODY(eng_06099018, vs::F_06099018)
void eng_06099018(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06099018);
}
SH2_BODY(eng_06099074, vs::F_06099074)
void eng_06099074(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06099074);
}
SH2_BODY(eng_060990AA, vs::F_060990AA)
void eng_060990AA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    // With the early +212 write the reset returns at 060990B8 and the speeds call at 060990BE.
    run(c, m, K_060990AA);
}
SH2_BODY(eng_060990EC, vs::F_060990EC)
void eng_060990EC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_060990EC);
}
SH2_BODY(eng_06099126, vs::F_06099126)
void eng_06099126(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    run(c, m, K_06099126);
}

// Kind 9B480: the dashes 23/19 and 24/19, 184/2 onto the ground line, 57/27; the pad-faced 160/28,
// 161/29 (32 points), 162/30 (the momentum kept), 163/31 (16, the point ahead) and 168/32; 222/35 and
// 223/36 (16 points); the airborne 177/33 and 178/34; 52/37, 56/38; the three variants of 216/39; the
// dash 218/40 at 8.0 or 16.0; 220/41 (64 points); the leap 224/42 at 2.0/12.0 or 8.0/8.0.
SH2_BODY(eng_0609B48E, vs::F_0609B48E, vs::F_0609B49A, vs::F_0609B49C, vs::F_0609B4A2, vs::F_0609B4A4)
void eng_0609B48E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // The entry is passed on unchanged; equal to the row's own address it means the head,
    // otherwise it is looked up in I_0609B48E.
    run(c, m, K_0609B48E, entry);
}
// This list and I_0609B4C0 have to agree: an address given here without a row there would start at
// the head and push a second frame.
SH2_BODY(eng_0609B4C0, vs::F_0609B4C0, vs::F_0609B4BE, vs::F_0609B4C2, vs::F_0609B4CC, vs::F_0609B4D2,
         vs::F_0609B4E0, vs::F_0609B4E4)
void eng_0609B4C0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    run(c, m, K_0609B4C0, entry);
}
SH2_BODY(eng_0609B4F2, vs::F_0609B4F2, vs::F_0609B4FC, vs::F_0609B500, vs::F_0609B504, vs::F_0609B508,
         vs::F_0609B50C, vs::F_0609B51C)
void eng_0609B4F2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    run(c, m, K_0609B4F2, entry);
}
SH2_BODY(eng_0609B526, vs::F_0609B526, vs::F_0609B528, vs::F_0609B534, vs::F_0609B536, vs::F_0609B544,
         vs::F_0609B548)
void eng_0609B526(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    run(c, m, K_0609B526, entry);
}
SH2_BODY(eng_0609B552, vs::F_0609B552, vs::F_0609B558, vs::F_0609B55C, vs::F_0609B566, vs::F_0609B568,
         vs::F_0609B56A, vs::F_0609B56C, vs::F_0609B570, vs::F_0609B572, vs::F_0609B578, vs::F_0609B57C,
         vs::F_0609B580)
void eng_0609B552(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    run(c, m, K_0609B552, entry);
}
// Entered at 0609B5CE, R0 is tested whole; at 0609B5CC just its low byte counts. R0 = 0x100 is
// thus a refusal at the first and accepted at the second.
SH2_BODY(eng_0609B5C0, vs::F_0609B5C0, vs::F_0609B5C2, vs::F_0609B5C6, vs::F_0609B5CA, vs::F_0609B5CC,
         vs::F_0609B5CE, vs::F_0609B5D0, vs::F_0609B5D2, vs::F_0609B5D4, vs::F_0609B5D8, vs::F_0609B5E2,
         vs::F_0609B5E4, vs::F_0609B5E8, vs::F_0609B5EC, vs::F_0609B5EE, vs::F_0609B5F0, vs::F_0609B5FE)
void eng_0609B5C0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    run(c, m, K_0609B5C0, entry);
}
SH2_BODY(eng_0609B604, vs::F_0609B604, vs::F_0609B602, vs::F_0609B606, vs::F_0609B608, vs::F_0609B60C,
         vs::F_0609B610, vs::F_0609B614, vs::F_0609B618, vs::F_0609B626, vs::F_0609B628, vs::F_0609B62E,
         vs::F_0609B632)
void eng_0609B604(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // With no cost in the row, an entry at 0609B60C loads R14 from R4, skips the capture and goes
    // on to the reset.
    run(c, m, K_0609B604, entry);
}
// Entered at 0609B670, the distance is added whatever the facing; entered at 0609B66E, T chooses
// the sign.
SH2_BODY(eng_0609B63A, vs::F_0609B63A, vs::F_0609B642, vs::F_0609B654, vs::F_0609B65A, vs::F_0609B65C,
         vs::F_0609B65E, vs::F_0609B666, vs::F_0609B668, vs::F_0609B66C, vs::F_0609B66E, vs::F_0609B670,
         vs::F_0609B67A, vs::F_0609B686, vs::F_0609B692, vs::F_0609B698)
void eng_0609B63A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    run(c, m, K_0609B63A, entry);
}
SH2_BODY(eng_0609B6A8, vs::F_0609B6A8, vs::F_0609B6AE, vs::F_0609B6B2, vs::F_0609B6B8, vs::F_0609B6BC,
         vs::F_0609B6BE, vs::F_0609B6C4, vs::F_0609B6C8, vs::F_0609B6D0)
void eng_0609B6A8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    run(c, m, K_0609B6A8, entry);
}
SH2_BODY(eng_0609B704, vs::F_0609B704, vs::F_0609B70A, vs::F_0609B70E, vs::F_0609B718, vs::F_0609B720,
         vs::F_0609B726, vs::F_0609B728, vs::F_0609B72C, vs::F_0609B730, vs::F_0609B732)
void eng_0609B704(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    run(c, m, K_0609B704, entry);
}
SH2_BODY(eng_0609B744, vs::F_0609B744, vs::F_0609B748, vs::F_0609B74C, vs::F_0609B74E, vs::F_0609B750,
         vs::F_0609B752, vs::F_0609B75C, vs::F_0609B762, vs::F_0609B764, vs::F_0609B768, vs::F_0609B76C,
         vs::F_0609B774, vs::F_0609B776, vs::F_0609B778)
void eng_0609B744(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    run(c, m, K_0609B744, entry);
}
// The two E_WRITE entries make all three byte writes and return; the row has no own fields and
// leaves +212 as it is.
SH2_BODY(eng_0609B782, vs::F_0609B782, vs::F_0609B784, vs::F_0609B78C, vs::F_0609B796, vs::F_0609B79C,
         vs::F_0609B7A0)
void eng_0609B782(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    run(c, m, K_0609B782, entry);
}
SH2_BODY(eng_0609B7B2, vs::F_0609B7B2, vs::F_0609B7B4, vs::F_0609B7B8, vs::F_0609B7BC, vs::F_0609B7C0,
         vs::F_0609B7C6, vs::F_0609B7C8, vs::F_0609B7D0, vs::F_0609B7D2, vs::F_0609B7D4, vs::F_0609B7D8)
void eng_0609B7B2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    run(c, m, K_0609B7B2, entry);
}
SH2_BODY(eng_0609B7E2, vs::F_0609B7E2, vs::F_0609B7EA, vs::F_0609B7EC, vs::F_0609B7EE, vs::F_0609B7F0,
         vs::F_0609B7F4, vs::F_0609B7F8, vs::F_0609B7FA, vs::F_0609B7FE)
void eng_0609B7E2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    run(c, m, K_0609B7E2, entry);
}
// 0609B80C comes before the head address and still belongs to this starter, because it pops R14
// and then runs from the head.
SH2_BODY(eng_0609B80E, vs::F_0609B80E, vs::F_0609B80C, vs::F_0609B818, vs::F_0609B820, vs::F_0609B82C)
void eng_0609B80E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    run(c, m, K_0609B80E, entry);
}
SH2_BODY(eng_0609B854, vs::F_0609B854, vs::F_0609B856, vs::F_0609B858, vs::F_0609B85A, vs::F_0609B864,
         vs::F_0609B866, vs::F_0609B872, vs::F_0609B874, vs::F_0609B878)
void eng_0609B854(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    run(c, m, K_0609B854, entry);
}
SH2_BODY(eng_0609B884, vs::F_0609B884, vs::F_0609B886, vs::F_0609B890, vs::F_0609B892, vs::F_0609B894,
         vs::F_0609B896, vs::F_0609B8A0)
void eng_0609B884(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    run(c, m, K_0609B884, entry);
}
SH2_BODY(eng_0609B8B6, vs::F_0609B8B6, vs::F_0609B8B8, vs::F_0609B8BC, vs::F_0609B8D8, vs::F_0609B8DC)
void eng_0609B8B6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    run(c, m, K_0609B8B6, entry);
}
SH2_BODY(eng_0609B8E8, vs::F_0609B8E8, vs::F_0609B8EA, vs::F_0609B8F6, vs::F_0609B900, vs::F_0609B904)
void eng_0609B8E8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    run(c, m, K_0609B8E8, entry);
}
// The inner entries are all field writes, so none of them repeats the reset or the clearing of the
// speeds.
SH2_BODY(eng_0609B91A, vs::F_0609B91A, vs::F_0609B930, vs::F_0609B934, vs::F_0609B93E, vs::F_0609B942)
void eng_0609B91A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    run(c, m, K_0609B91A, entry);
}
SH2_BODY(eng_0609B94C, vs::F_0609B94C, vs::F_0609B94A, vs::F_0609B94E, vs::F_0609B952, vs::F_0609B954,
         vs::F_0609B95A, vs::F_0609B964, vs::F_0609B96C, vs::F_0609B96E, vs::F_0609B970, vs::F_0609B97A)
void eng_0609B94C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    run(c, m, K_0609B94C, entry);
}
SH2_BODY(eng_0609B9A4, vs::F_0609B9A4, vs::F_0609B9AA, vs::F_0609B9AC, vs::F_0609B9B0, vs::F_0609B9BA,
         vs::F_0609B9C2, vs::F_0609B9C4, vs::F_0609B9C6, vs::F_0609B9CC, vs::F_0609B9D2)
void eng_0609B9A4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    run(c, m, K_0609B9A4, entry);
}
// Entered at 0609BA00, both speeds are written; at 0609BA06 just +140 = 0x80000 and +212 = 0.
SH2_BODY(eng_0609B9DC, vs::F_0609B9DC, vs::F_0609B9E4, vs::F_0609B9E8, vs::F_0609B9F0, vs::F_0609B9F8,
         vs::F_0609B9FE, vs::F_0609BA00, vs::F_0609BA06)
void eng_0609B9DC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    run(c, m, K_0609B9DC, entry);
}
