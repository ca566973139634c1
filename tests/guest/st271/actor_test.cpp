// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows, then the entries inside the routine.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st271/st271.h"
#include "runtime.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
constexpr uint32_t EMPTY = st271::EMPTY;
// A table halfword is a case's offset from its base. Where the rows give return points as base
// plus offset, a case's first call returns to its offset + 6 and a second one to its offset + 12:
// step case 0x0C8 returns to S + 0x0CE and S + 0x0D4.
constexpr uint32_t U = st271::SETUP_BASE, P = st271::PRE_BASE, S = st271::STEP_BASE;  // the case bases
constexpr uint32_t COMMON_RET = 0x06099376;  // the common motion step's return point (step case 0x524)

// The addresses the shared cases need for this module. Designated initializers have to follow the
// declaration order of stage_actor's fields, and a field left out is filled with its default
// without an error, so a new field there needs a line here.
const stage_actor ST271 = {
    .m = &st271_module,
    .runtime = st271_runtime,
    .entry = st271::F_06098210,
    .empty = EMPTY,
    .setup_cases = st271::SETUP_CASES,
    .pre_cases = st271::PRE_CASES,
    .step_cases = st271::STEP_CASES,
    .setup_base = U,
    .pre_base = P,
    .step_base = S,
    .scale_case = 0x22E,
    .scale_routine = st271::F_0609DEC8,
    .ret_object = 0x0609827A,
    .ret_release_draw = 0x060994CA,
    .ret_mod16 = 0x060986E6,
    .ret_mod24 = 0x06098700,
    .ret_sound = 0x0609870A,
    .ret_spawn = 0x06098770,
    .ret_pad = 0x060987C8,
    .ret_divide_x = 0x060986AE,
    .ret_divide_y = 0x060986C2,
    .ret_timers = 0x06098E14,
    .ret_checks = 0x06098E1C,
    .ret_load = 0x06099382,
    .ret_boxes = 0x06098E02,
    .ret_place = 0x06098D9E,
};

// The shared tests join the suite St271Actor, so a test added below needs a name they do not use
// already.
STAGE_ACTOR_SHARED_TESTS(St271Actor, ST271)

namespace cases = stage_actor_cases;

TEST(St271Actor, SetUpByKindAndSlot) {
    // Each routine goes with its own return point: PA with RA, PL with RL. A row that mixes the
    // pairs describes a call the routine does not make.
    const uint32_t PA = game::F_0606F474, PL = game::F_0606F0E8;  // the attributes, the player's status
    const uint32_t RA = 0x06098688, RL = 0x06098692;
    // After the name come the kind, its case offset, the set-up routine with its return point, the
    // slot byte, and the routine expected for that slot with its return point. Slots 0x00, 0x03
    // and 0x7F expect PL while 0x80, 0x81 and 0xFF expect PA, so the top bit decides. A routine of
    // 0 means that no set-up is called, as for case 0x36E and for kind 85, one past the table.
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 0x0BA, game::F_0607EEA4, U + 0x0C0, 0x80, PA, RA},
        {"kind 358C", 4, 0x0E2, st271::F_0609973C, U + 0x0E8, 0x03, PL, RL},
        {"kind 37CC", 5, 0x13C, st271::F_0609BF48, U + 0x142, 0x00, PL, RL},
        {"kind 3BCC", 6, 0x22E, st271::F_0609DEC8, U + 0x234, 0xFF, PA, RA},
        {"kind 3C0C", 7, 0x238, st271::F_0609FBD4, U + 0x23E, 0x80, PA, RA},
        {"kind 3CCC", 8, 0x256, st271::F_060A1FFC, U + 0x25C, 0x80, PA, RA},
        {"kind 3F4C", 9, 0x288, st271::F_0609A904, U + 0x28E, 0x80, PA, RA},
        {"case 0x224, from 06098524's own code", 10, 0x224, EMPTY, 0x0609852A, 0x80, PA, RA},
        {"the interpreted case with the call of R3", 11, 0x2E2, EMPTY, 0x060985E8, 0x80, PA, RA},
        {"the last interpreted case", 12, 0x368, EMPTY, U + 0x36E, 0x80, PA, RA},
        {"no set-up", 13, 0x36E, 0, 0, 0x7F, PL, RL},
        {"kind 84 is the table's last", 84, 0x29C, game::F_0608403C, U + 0x2A2, 0x80, PA, RA},
        {"kind 85: never the table", 85, 0x0BA, 0, 0, 0x81, PA, RA},
    };
    cases::set_up_by_kind_and_slot(ST271, rows);
}

TEST(St271Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no kind step, the common motion", 84, 0, 0, {{game::F_0606943C, COMMON_RET}}},
        {"GAME kind 350C", 2, 0x0AC, 0x0B8, {{game::F_06080808, P + 0x0B2}, {game::F_060801E8, P + 0x0B8},
                                             {game::F_06080720, S + 0x0BE}, {game::F_0608077A, S + 0x0C4}}},
        {"kind 358C", 3, 0x0EC, 0x0F8, {{st271::F_0609A00E, P + 0x0F2}, {st271::F_06099AD2, P + 0x0F8},
                                        {st271::F_06099EE4, S + 0x0FE}, {st271::F_06099FB0, S + 0x104}}},
        {"kind 37CC", 4, 0x170, 0x188, {{st271::F_0609DAAE, P + 0x176}, {st271::F_0609D5F0, P + 0x17C},
                                        {st271::F_0609D99C, S + 0x18E}, {st271::F_0609D9F4, S + 0x194}}},
        {"kind 3BCC", 5, 0x2D2, 0x2F0, {{st271::F_0609F412, P + 0x2D8}, {st271::F_0609EF58, P + 0x2DE},
                                        {st271::F_0609F338, S + 0x2F6}, {st271::F_0609F3B0, S + 0x2FC}}},
        {"kind 3C0C", 6, 0x2E2, 0x300, {{st271::F_060A16C6, P + 0x2E8}, {st271::F_060A1338, P + 0x2EE},
                                        {st271::F_060A15C8, S + 0x306}, {st271::F_060A163C, S + 0x30C}}},
        {"kind 3CCC", 7, 0x312, 0x330, {{st271::F_060A52CC, P + 0x318}, {st271::F_060A4160, P + 0x31E},
                                        {st271::F_060A4918, S + 0x336}, {st271::F_060A4982, S + 0x33C}}},
        {"kind 3F4C", 8, 0x362, 0x380, {{st271::F_0609B7AC, P + 0x368}, {st271::F_0609B104, P + 0x36E},
                                        {st271::F_0609B6E0, S + 0x386}, {st271::F_0609B74E, S + 0x38C}}},
        {"reaction case 0x402 runs none, step case 0x524 the common motion", 9, 0x402, 0x524,
         {{game::F_0606943C, S + 0x52A}}},
        {"interpreted twice and twice", 10, 0x0BC, 0x0C8, {{EMPTY, P + 0x0C2}, {EMPTY, P + 0x0C8},
                                                          {EMPTY, S + 0x0CE}, {EMPTY, S + 0x0D4}}},
        {"one call each", 11, 0x3FC, 0x41A, {{EMPTY, P + 0x402}, {EMPTY, S + 0x420}}},
        {"GAME kind 3C8C", 12, 0x302, 0x320, {{game::F_0608D0C0, P + 0x308}, {game::F_0608C618, P + 0x30E},
                                              {game::F_0608CF10, S + 0x326}, {game::F_0608CF8C, S + 0x32C}}},
        {"GAME kind 3FCC", 13, 0x382, 0x3A0, {{game::F_0608562A, P + 0x388}, {game::F_06084D88, P + 0x38E},
                                              {game::F_0608552C, S + 0x3A6}, {game::F_06085592, S + 0x3AC}}},
        {"GAME kind 384C", 14, 0x190, 0x220, {{game::F_0608A1B6, P + 0x196}, {game::F_06089D50, P + 0x19C},
                                              {game::F_0608A0FE, S + 0x226}, {game::F_0608A170, S + 0x22C}}},
        {"GAME kind 3F8C", 15, 0x372, 0x390, {{game::F_0609095C, P + 0x378}, {game::F_0608FF78, P + 0x37E},
                                              {game::F_0609075A, S + 0x396}, {game::F_06090812, S + 0x39C}}},
        {"GAME kind 34CC", 16, 0x0DC, 0x0E8, {{game::F_06083898, P + 0x0E2}, {game::F_06082E24, P + 0x0E8},
                                              {game::F_06083760, S + 0x0EE}, {game::F_060837CA, S + 0x0F4}}},
        {"GAME kind 380C", 17, 0x180, 0x198, {{game::F_060892C0, P + 0x186}, {game::F_0608883C, P + 0x18C},
                                              {game::F_0608911C, S + 0x19E}, {game::F_06089186, S + 0x1A4}}},
    };
    // clang-format on
    cases::kind_tables(ST271, rows);
}

// Entries inside the step cases, entered with the routine's frame and registers (R3 = the interpreted
// routine): each runs the rest of its case (only the calls its code makes from there), then the tail and
// the frame's end, and returns through the frame.
TEST(St271Actor, EntriesInsideTheStepCases) {
    // `routines` lists the calls still ahead of the entry. An SH-2 call returns past its delay
    // slot, so entering at a case's first slot, offset + 4, skips the first call, and entering at
    // the second slot, offset + 10, skips both. At a closing slot, offset + 14, execution runs on
    // into the next case: 0x250 + 14 = 0x25E, then case 0x260.
    struct row {
        const char *name;
        uint32_t entry;
        calls routines;
    };
    // clang-format off
    const row rows[] = {
        {"the merge and the step table's case (kind 3)", 0x06098E24, {{game::F_06083760, S + 0x0EE}, {game::F_060837CA, S + 0x0F4}}},
        {"case 0x0C8 from its start", 0x06098F14, {{EMPTY, 0x06098F1A}, {EMPTY, 0x06098F20}}},
        {"case 0x108's last delay slot", 0x06098F5E, {}},
        {"case 0x158's first delay slot", 0x06098FA8, {{EMPTY, 0x06098FB0}}},
        {"past case 0x188's calls", 0x06098FE0, {}},
        {"case 0x220's second call, to R3", 0x06099074, {{EMPTY, 0x06099078}}},
        {"case 0x250's closing slot: case 0x260", 0x060990AA, {{EMPTY, 0x060990B2}, {EMPTY, 0x060990B8}}},
        {"case 0x2A0 from its start", 0x060990EC, {{EMPTY, 0x060990F2}, {EMPTY, 0x060990F8}}},
        {"case 0x2D0's last delay slot", 0x06099126, {}},
        {"case 0x340's first delay slot", 0x06099190, {{EMPTY, 0x06099198}}},
        {"case 0x340's second call, to R3", 0x06099194, {{EMPTY, 0x06099198}}},
        {"case 0x370's closing slot: kind 3F4C's pair", 0x060991CA, {{st271::F_0609B6E0, 0x060991D2}, {st271::F_0609B74E, 0x060991D8}}},
        {"case 0x3B0 from its start", 0x060991FC, {{EMPTY, 0x06099202}, {EMPTY, 0x06099208}}},
        {"case 0x3E0's last delay slot", 0x06099236, {}},
        {"case 0x41A's delay slot", 0x0609926A, {}},
    };
    // clang-format on
    const std::vector<uint32_t> of = {
        EMPTY, game::F_0606943C, game::F_06083760, game::F_060837CA, st271::F_0609B6E0, st271::F_0609B74E};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cases::rig r(ST271, 3);
        r.f.allow_miss(EMPTY);
        // The stubs spoil R4 on return, so the second call of a pair sees the record only if the
        // case loads R4 again. EMPTY gets no stub, as it stands for a routine that is left to the
        // interpreter.
        for (uint32_t a : of)
            if (a != EMPTY) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // Kind 3's halfword in the step table. The first row enters before the table is read and
        // must reach case 0x0E8 through it; the other rows start past that point.
        r.f.put16(st271::STEP_CASES + 2 * 3, 0x0E8);
        r.f.put16(A + act::SUBSTEP, 40);  // the sub-step under way ends the frame
        // Nonzero beforehand, so that the clearing by the tail shows.
        r.f.put8(A + act::CHECKS, 0x03);
        // Entries at a second call jump through R3 without loading it, so R3 must already hold the
        // routine.
        r.f.c.r[3] = EMPTY;
        // R4 starts out wrong on purpose: each listed call must find the record there, so the code
        // from the entry on has to load it.
        r.f.c.r[4] = 0;
        r.enter(w.entry);
        r.expect_returned();
        calls got;
        // The tail's own calls are recorded as well, so only the routines in `of` are kept, in
        // call order. The common motion is among them and would show up if a case ran into it.
        for (const call_rec &c : r.f.calls)
            for (uint32_t a : of)
                if (c.addr == a) {
                    // The return address tells the two calls of a pair apart when both go to
                    // EMPTY.
                    got.push_back({c.addr, c.pr});
                    EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
                    break;
                }
        EXPECT_EQ(got, w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "cleared by the tail";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the tail follows";
        // One pass through the exit shows that the frame ended after a single sub-step.
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the loop's exit";
    }
}

// The tail's entries and the loop's exit, each from its own registers: the frame's load's delay slot
// (no load), the X displacement's store of -R3 at R14 + R0, the clock at R14 + R0 under the mask R2, and
// the exit's store of R5 at R14 + R0.
TEST(St271Actor, TailEntriesAndTheLoopsExit) {
    // r0 to r5 are loaded just before the entry, in place of what the skipped code would have left
    // there. The fields from `loads` on are the results.
    struct row {
        const char *name;
        uint32_t entry, r0, r2, r3, r5;
        uint8_t facing;
        uint16_t timer;
        size_t loads;
        uint8_t dx;     // +96 after
        int32_t moved;  // whole pixels X moved
        uint16_t ticks, acc;
    };
    // The first row turns 5 into -5, stored as 0xFB, and moves X from 16.0 to 11.0. In the third,
    // R3 = -3 is negated, so 3 is stored and X goes to 19.0. In the last, the clock lies behind
    // the entry and stays 1023, and the sub-step word is R5's 7 instead of 40 - 32.
    const row rows[] = {
        {"the load's slot, mirrored: +96 negated, then moved by it", 0x06099380, 0, 0, 0, 0, 1, 0, 0, 0xFB,
         -5, 0, 8},
        {"the load's slot, not on the first tick", 0x06099380, 0, 0, 0, 0, 0, 1, 0, 5, 0, 0, 8},
        {"the store of -R3 at R14 + 96", 0x060993B8, 96, 0, 0xFFFFFFFD, 0, 0, 0, 0, 3, 3, 0, 8},
        {"the clock under R2's mask", 0x060993F0, 236, 0x0F, 0, 0, 0, 0, 0, 5, 0, 0, 8},
        {"the exit: R5 stored at R14 + 184", 0x06098DF2, 184, 0, 0, 7, 0, 0, 0, 5, 0, 1023, 7},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Kind 84 has no step of its own, so no kind's routine can disturb the fields checked
        // here.
        cases::rig r(ST271, 84);
        r.f.put16(A + act::SUBSTEP, 40);  // the loop test ends the frame: 40 - 32 = 8
        r.f.put8(A + act::SPEED, 4);
        r.f.put8(k0::STORY_EVENT, 1);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put8(A + act::FRAME_DX, 5);
        r.f.put32(A + act::X, 0x00100000);
        // One tick more makes 1024, which the clock's mask brings back to 0; under the row's own
        // mask, 1024 & 0x0F is 0 too.
        r.f.put16(A + act::TICKS, 1023);
        r.f.c.r[0] = w.r0, r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3, r.f.c.r[4] = A, r.f.c.r[5] = w.r5;
        r.enter(w.entry);
        r.expect_returned();
        // The entries lie at the load's delay slot or later, so the load itself must not run.
        EXPECT_EQ(r.count(game::F_0606D6DE), w.loads);
        EXPECT_EQ(r.f.get8(A + act::FRAME_DX), w.dx);
        // X is 16.16 fixed point. The cast comes before the shift so that a negative move wraps:
        // -5 becomes 0xFFFB0000, and the sum is 0x000B0000.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(0x00100000u + ((uint32_t)w.moved << 16)));
        EXPECT_EQ(r.f.get16(A + act::TICKS), w.ticks);
        EXPECT_EQ(r.f.get16(A + act::SUBSTEP), w.acc);
    }
}

}  // namespace
