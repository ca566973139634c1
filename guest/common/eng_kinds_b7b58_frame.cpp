// The frame of the eight character types of blocks 060B7B58..060C3E48, each on actor R4: the set-up, the
// reaction step, the move-input check, the move-selection dispatcher and the motion-step dispatcher.
// Every type has its own copy of each routine at its own address; the copies share one shape and differ
// in their constants and the routines they reach, so each shape is written once below and each copy is
// one body with its type's constants.
#include "guest/common/eng.h"
#include "guest/common/eng_types_input.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_06085142;          // R14, PR
const sh2_saves &SM = vs::SAVES_060A4C6E;         // R14, R13, PR
constexpr uint32_t SHARED_STEP = vs::F_0606A534;  // the shared motion step

// ---- Set-up: the parameter record at +208 and the scale at +164 (R0 = 164, R2 = the scale, R3 = the
// record on return).
void set_up(sh2_ctx *c, const sh2_reloc *m, uint32_t params, uint32_t scale) {
    c->r[0] = act::PARAMS;
    c->r[2] = scale;
    c->r[3] = img(m, params);
    wr32(c->r[4] + c->r[0], c->r[3]);
    c->r[0] -= 44;
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

// ---- Reaction step. `pin`: words +252 and +250 held at 9999 first. The recovery: in actions 96..98
// with the x acceleration negative and button 0x04 newly pressed, action 192 in mode 2 (a plain call).
// Then the reaction byte (unsigned) against the type's values in order; a match goes on in its starter,
// any other value in the shared reaction dispatch, each a jump with the frame popped and R4 = the actor.
// `in_place`: the value 184 is entered here (restart, clear, action 184 in mode 2 on the floor, stance
// and momentum 0) and the routine returns.
struct reaction_type {
    uint32_t entry;  // canonical entry: the base of the return points
    bool pin;
    uint32_t values[2];    // reaction values handled by the type (0 ends)
    uint32_t starters[2];  // their starters
    bool in_place = false;
    uint32_t ret = 0x26;  // the recovery call's return point, from the entry (or from +0x0A with `pin`)
};

void reaction(sh2_ctx *c, const sh2_reloc *m, const reaction_type &t) {
    const uint32_t base = t.entry + (t.pin ? 0x0Au : 0u);
    uint32_t to;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (t.pin) {
        c->r[2] = 9999;
        c->r[0] = act::STUN_MAX;
        wr16(c->r[14] + c->r[0], c->r[2]);
        c->r[0] = act::STUN;
        wr16(c->r[14] + c->r[0], c->r[2]);
    }
    c->r[0] = act::ACTION;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    if (c->r[0] >= 96 && c->r[0] <= 98) {
        c->r[0] = act::AX;
        c->r[2] = rd32(c->r[14] + c->r[0]);
        if ((int32_t)c->r[2] < 0) {
            c->r[0] = act::PRESSED;
            c->r[0] = (uint32_t)rds16(c->r[14] + c->r[0]);
            if ((c->r[0] & 0x04u) != 0) {
                c->r[4] = c->r[14];
                GCALL(c, img(m, vs::F_0606C23C), img(m, base + t.ret));
            }
        }
    }
    c->r[0] = act::REACTION;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    if (t.in_place && c->r[0] == 184) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D6E8), img(m, base + 0x36u));
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D70A), img(m, base + 0x3Cu));
        c->r[2] = 184;
        c->r[0] = act::ACTION;
        wr8(c->r[14] + c->r[0], c->r[2]);
        c->r[2] = 2;
        c->r[0] = act::MOTION;
        wr8(c->r[14] + c->r[0], c->r[2]);
        c->r[0] = act::FLOOR;
        c->r[3] = rd32(c->r[14] + c->r[0]);
        c->r[0] = act::HEIGHT;
        wr32(c->r[14] + c->r[0], c->r[3]);
        c->r[2] = 0;
        c->r[0] = act::CROUCH;
        wr8(c->r[14] + c->r[0], c->r[2]);
        c->r[0] = act::CARRY;
        wr32(c->r[14] + c->r[0], c->r[2]);
        pop_saves(c, S);
        RTS(c);
        return;
    }
    to = img(m, vs::F_0606A638);
    for (int i = 0; i < 2 && t.values[i]; ++i)
        if (c->r[0] == t.values[i]) {
            to = img(m, t.starters[i]);
            break;
        }
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, to);
}

// ---- Move-selection dispatcher: nothing while a reaction is pending. Types 82E0 and 84A0 in actions 22
// and 23 (unless the event byte is set) first draw a random number: its bits `mask` all 0 start action
// 32 by a jump. Then the routines that byte +273 selects, the byte read afresh before each test: bit 0
// (its result not looked at), bit 2, bit 4, bit 1, bit 3; the first of bits 2, 4 and 1 whose routine
// started a move (low byte of R0 non-zero) ends it. A routine of 0 is absent: nothing runs for its bit.
// R0 on return: the reaction byte, the stopping or bit-3 routine's low byte, or else the last byte +273
// read, each sign-extended as the byte loads leave them.
struct select_type {
    uint32_t entry;  // canonical entry: the base of the return points
    uint32_t bit0, bit2, bit4, bit1, bit3;
    uint32_t mask, walk_move;  // the random move while walking (mask 0: none)
    // The routines' return points from the entry, in the order 0, 2, 4, 1, 3.
    uint8_t rets[5] = {0x16, 0x24, 0x32, 0x40, 0x4E};
};

// Bit `mask` of +273 (read again) set: the routine, R0 = the low byte of its result sign-extended. False
// when the dispatcher ends (the routine started a move, or the callee ended elsewhere: `*out` tells).
bool select_one(sh2_ctx *c, const sh2_reloc *m, uint32_t mask, uint32_t routine, uint32_t ret, bool stop,
                bool *out) {
    *out = false;
    c->r[0] = act::CHECKS;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = (c->r[0] & mask) == 0;
    if (c->t || routine == 0) return true;
    c->r[4] = c->r[14];
    GCALL_BOOL(c, img(m, routine), img(m, ret));
    if (!stop) return true;
    c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    c->t = c->r[0] == 0;
    if (c->t) return true;
    *out = true;
    return false;
}

void select(sh2_ctx *c, const sh2_reloc *m, const select_type &t) {
    const uint32_t base = t.entry + (t.mask != 0 ? 0x2Cu : 0u);
    bool out;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = act::REACTION;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = c->r[0] == 0;
    if (!c->t) goto leave;
    if (t.mask != 0) {
        c->r[0] = act::ACTION;
        c->r[0] = rd8(c->r[14] + c->r[0]);
        if ((c->r[0] == 22 || c->r[0] == 23) && rd8(k0::STORY_EVENT) == 0) {
            GRANDOM(c, img(m, t.entry + 0x22u));
            if ((c->r[0] & t.mask) == 0) {
                c->r[4] = c->r[14];
                pop_saves(c, S);
                GJUMP(c, img(m, t.walk_move));
                return;
            }
        }
    }
    if (!select_one(c, m, 0x01u, t.bit0, base + t.rets[0], false, &out)) return;
    if (!select_one(c, m, 0x04u, t.bit2, base + t.rets[1], true, &out)) {
        if (out) goto leave;
        return;
    }
    if (!select_one(c, m, 0x10u, t.bit4, base + t.rets[2], true, &out)) {
        if (out) goto leave;
        return;
    }
    if (!select_one(c, m, 0x02u, t.bit1, base + t.rets[3], true, &out)) {
        if (out) goto leave;
        return;
    }
    c->r[0] = act::CHECKS;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = (c->r[0] & 0x08u) == 0;
    if (!c->t && t.bit3 != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, t.bit3), img(m, base + t.rets[4]));
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    }
leave:
    pop_saves(c, S);
    RTS(c);
}

// ---- Motion-step dispatcher: the type's routine of motion mode +263 (compared with each own mode in
// order), any other mode the shared motion step; then, when the re-check flag +274 is exactly 1, the
// type's move-selection dispatcher once more and the flag cleared. `saves`: the frame (type 82E0 keeps
// its new child in R13).
struct mode_call {
    uint32_t mode, routine;
};
struct motion_type {
    uint32_t entry;  // canonical entry: the base of the return points
    const mode_call *modes;
    uint32_t n;
    uint32_t select;  // the type's move-selection dispatcher
    // The return points from the entry: the block after the compares (mode i's call at base + 8i + 6,
    // the shared step's at base + 8n + 6, the re-run's at base + 8n + 0x12), or each one given (rets[i]
    // for mode i, then the shared step's, then the re-run's).
    uint32_t base = 0;
    const uint8_t *rets = nullptr;
};

void motion_from(sh2_ctx *c, const sh2_reloc *m, const motion_type &t, const sh2_saves &saves) {
    uint32_t k = t.n;
    const uint32_t base = t.entry + (t.base != 0 ? t.base : 0x0Au + 6u * t.n);
    c->r[0] = act::MOTION;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    for (uint32_t i = 0; i < t.n; ++i)
        if (c->r[0] == t.modes[i].mode) {
            k = i;
            break;
        }
    c->r[4] = c->r[14];
    GCALL(c, img(m, k < t.n ? t.modes[k].routine : SHARED_STEP),
          img(m, t.rets ? t.entry + t.rets[k] : base + 8u * k + 6u));
    c->r[0] = act::RERUN;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    c->t = c->r[0] == 1;
    if (c->t) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, t.select), img(m, t.rets ? t.entry + t.rets[t.n + 1] : base + 8u * t.n + 0x12u));
        c->r[3] = 0;
        c->r[0] = act::RERUN;
        wr8(c->r[14] + c->r[0], c->r[3]);
    }
    pop_saves(c, saves);
    RTS(c);
}

void motion(sh2_ctx *c, const sh2_reloc *m, const motion_type &t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    motion_from(c, m, t, S);
}

// ---- The types' constants.

constexpr slot_seq IN_82E0[] = {{8, vs::SEQ_060D79B2}, {9, vs::SEQ_060D79D6}};
constexpr slot_seq IN_89E0[] = {
    {8, vs::KIND3_COMMANDS_8}, {9, vs::COMMANDS_8}, {10, vs::COMMANDS_12}, {11, vs::COMMANDS_13}};
constexpr slot_seq IN_8360[] = {{8, vs::KIND3_COMMANDS_12}, {9, vs::COMMANDS_8}};
constexpr slot_seq IN_8760[] = {{16, vs::KIND4_COMMANDS_16}, {17, vs::KIND4_COMMANDS_17}};
constexpr slot_seq IN_8460[] = {
    {8, vs::KIND4_COMMANDS_8},    {9, vs::KIND4_COMMANDS_9}, {10, vs::KIND55_COMMANDS_10},
    {11, vs::KIND55_COMMANDS_11}, {12, vs::SEQ_060D79B2},    {13, vs::SEQ_060D79D6},
    {14, vs::SEQ_060D79FA},       {15, vs::SEQ_060D7A12},    {16, vs::COMMANDS_2},
    {17, vs::COMMANDS_3},         {18, vs::COMMANDS_8},      {20, vs::KIND4_COMMANDS_16},
    {21, vs::KIND4_COMMANDS_17}};
constexpr slot_seq IN_8CE0[] = {{8, vs::KIND3_COMMANDS_8},
                                {9, vs::COMMANDS_8},
                                {10, vs::KIND3_COMMANDS_11},
                                {12, vs::COMMANDS_12},
                                {13, vs::COMMANDS_13}};
constexpr slot_seq IN_8BE0[] = {{8, vs::KIND3_COMMANDS_8}, {14, vs::COMMANDS_12}, {15, vs::COMMANDS_13}};

const input_type IN_060B8180{vs::F_060B8180, IN_82E0, 2, true, 0x0A, 0x14};
const input_type IN_060B8EA6{vs::F_060B8EA6, IN_82E0, 2, true, 0x0A, 0x14};
const input_type IN_060B9FB6{vs::F_060B9FB6, IN_89E0, 4, false};
const input_type IN_060BC094{vs::F_060BC094, IN_8360, 2, true, 0x0A, 0x14};
const input_type IN_060BD9FC{vs::F_060BD9FC, IN_8760, 2, true, 0x0A, 0x14};
const input_type IN_060BFBCE{vs::F_060BFBCE, IN_8460, 13, false, 0x0A, 0x14, 0x0A};
const input_type IN_060C2022{vs::F_060C2022, IN_8CE0, 5, false};
const input_type IN_060C363C{vs::F_060C363C, IN_8BE0, 3, false};

const reaction_type RE_060B8708{vs::F_060B8708, true, {184}, {vs::F_060B7EE8}};
const reaction_type RE_060B9306{vs::F_060B9306, true, {}, {}};
const reaction_type RE_060BA528{vs::F_060BA528, false, {}, {}, true};
const reaction_type RE_060BDEB6{vs::F_060BDEB6, true, {184}, {vs::F_060BC97A}};
const reaction_type RE_060C0468{vs::F_060C0468, false, {184, 186}, {vs::F_060BE772, vs::F_060BE7E8},
                                false,          0x2A};
const reaction_type RE_060C2800{vs::F_060C2800, false, {184, 186}, {vs::F_060C0BC6, vs::F_060C0C3C}};
const reaction_type RE_060C3CCA{vs::F_060C3CCA, false, {184}, {vs::F_060C2EAE}};

const select_type SE_060B854A{vs::F_060B854A, vs::F_060B81A2, vs::F_060B8500, 0,
                              vs::F_060B830E, vs::F_060B848E, 0x3FFu,         vs::F_060B7EB6};
const select_type SE_060B9210{vs::F_060B9210, vs::F_060B8EC8, vs::F_060B91AA, 0,
                              vs::F_060B9040, vs::F_060B9138, 0x1FFu,         vs::F_060B8C0E};
const select_type SE_060BA45E{
    vs::F_060BA45E, vs::F_060BA040, vs::F_060BA35A, 0, vs::F_060BA1B6, vs::F_060BA2FC, 0, 0};
// Type 8360 has no routine of bit 3.
const select_type SE_060BC440{vs::F_060BC440,
                              vs::F_060BC0B6,
                              vs::F_060BC396,
                              0,
                              vs::F_060BC20A,
                              0,
                              0,
                              0,
                              {0x16, 0x26, 0x30, 0x40, 0x4E}};
const select_type SE_060BDDDC{
    vs::F_060BDDDC, vs::F_060BDA1E, vs::F_060BDD82, 0, vs::F_060BDBBA, vs::F_060BDCD6, 0, 0};
const select_type SE_060C0338{vs::F_060C0338,
                              vs::F_060BFC4C,
                              vs::F_060C0042,
                              0,
                              vs::F_060BFE12,
                              vs::F_060BFFBC,
                              0,
                              0,
                              {0x18, 0x28, 0x38, 0x48, 0x58}};
const select_type SE_060C26C4{
    vs::F_060C26C4, vs::F_060C2060, vs::F_060C2442, 0, vs::F_060C220E, vs::F_060C2392, 0, 0};
const select_type SE_060C3BE0{
    vs::F_060C3BE0, vs::F_060C366A, vs::F_060C3A3A, vs::F_060C3B86, vs::F_060C3822, vs::F_060C39B4, 0, 0};

constexpr mode_call MODES_82E0[] = {
    {26, vs::F_060B8038}, {27, vs::F_060B8076}, {28, vs::F_060B80E0}, {29, vs::F_060B8142}};
constexpr mode_call MODES_84A0[] = {
    {26, vs::F_060B8D60}, {27, vs::F_060B8D9E}, {28, vs::F_060B8DD4}, {29, vs::F_060B8E68}};
constexpr mode_call MODES_89E0[] = {
    {26, vs::F_060B9992}, {27, vs::F_060B9B10}, {28, vs::F_060B9C08}, {29, vs::F_060B9E56}};
constexpr mode_call MODES_8360[] = {{16, vs::F_060BB014}, {26, vs::F_060BACBC}, {27, vs::F_060BAE52},
                                    {28, vs::F_060BB2A2}, {29, vs::F_060BB536}, {30, vs::F_060BB80C},
                                    {31, vs::F_060BBB2C}, {32, vs::F_060BBCB2}, {33, vs::F_060BBEFC}};
constexpr mode_call MODES_8760[] = {
    {17, vs::F_060BCA44}, {26, vs::F_060BCD60}, {27, vs::F_060BD2EE}, {28, vs::F_060BD3F8}};
constexpr mode_call MODES_8460[] = {{26, vs::F_060BEAC8}, {27, vs::F_060BEB34}, {28, vs::F_060BEC44},
                                    {29, vs::F_060BEDDA}, {30, vs::F_060BEE12}, {31, vs::F_060BEE64},
                                    {32, vs::F_060BEF3C}, {33, vs::F_060BF5FA}};
constexpr mode_call MODES_8CE0[] = {{26, vs::F_060C0F1C}, {27, vs::F_060C0F88}, {28, vs::F_060C1098},
                                    {29, vs::F_060C122E}, {30, vs::F_060C1266}, {31, vs::F_060C12B8},
                                    {32, vs::F_060C1390}, {33, vs::F_060C1A4E}};
constexpr mode_call MODES_8BE0[] = {{26, vs::F_060C3120}, {27, vs::F_060C3156}, {28, vs::F_060C31BC},
                                    {29, vs::F_060C31EA}, {30, vs::F_060C33FC}, {34, vs::F_060C34E4}};
// Type 8360's return points: its nine modes, the shared step, the re-run.
constexpr uint8_t RETS_8360[] = {0x3E, 0x4A, 0x56, 0x62, 0x68, 0x6E, 0x74, 0x80, 0x8C, 0x98, 0xAA};
// Type 8460's: every motion call comes back to one point after its table jump, then the re-run.
constexpr uint8_t RETS_8460[] = {0x82, 0x82, 0x82, 0x82, 0x82, 0x82, 0x82, 0x82, 0x82, 0x94};

const motion_type MO_060B85F8{vs::F_060B85F8, MODES_82E0, 4, vs::F_060B854A, 0x90};
const motion_type MO_060B9298{vs::F_060B9298, MODES_84A0, 4, vs::F_060B9210};
const motion_type MO_060BA4CA{vs::F_060BA4CA, MODES_89E0, 4, vs::F_060BA45E};
const motion_type MO_060BC498{vs::F_060BC498, MODES_8360, 9, vs::F_060BC440, 0, RETS_8360};
const motion_type MO_060BDE54{vs::F_060BDE54, MODES_8760, 4, vs::F_060BDDDC};
const motion_type MO_060C03A8{vs::F_060C03A8, MODES_8460, 8, vs::F_060C0338, 0, RETS_8460};
const motion_type MO_060C2740{vs::F_060C2740, MODES_8CE0, 8, vs::F_060C26C4};
const motion_type MO_060C3C54{vs::F_060C3C54, MODES_8BE0, 6, vs::F_060C3BE0};

}  // namespace

namespace {

constexpr uint32_t MOTION_82E0 = vs::F_060B85F8;

// Type 82E0's motion-step dispatcher (frame R14, R13, PR): the action-12 child, then the modes.
void motion_82e0(sh2_ctx *c, const sh2_reloc *m) {
    constexpr uint32_t E = MOTION_82E0;
    push_saves(c, SM);
    c->r[14] = c->r[4];
    c->r[0] = act::ACTION;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    if (c->r[0] == 12 && rd8(c->r[14] + act::FRAME) == 0 && rds16(c->r[14] + act::FRAME_TIMER) == 1) {
        GNEW_TASK(c, 212, 176, 528, img(m, vs::F_06078DFE), img(m, E + 0x22u), img(m, E + 0x30u));
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            c->r[4] = c->r[13];
            GCALL(c, img(m, vs::F_0606DDF4), img(m, E + 0x3Au));
            c->r[4] = c->r[13] + 76u;
            GCALL(c, img(m, vs::F_0606DDFC), img(m, E + 0x44u));
            c->r[4] = c->r[13] + 100u;
            GCALL(c, img(m, vs::F_0606DE32), img(m, E + 0x4Eu));
            c->r[4] = c->r[13] + 120u;
            GCALL(c, img(m, vs::F_0606DE54), img(m, E + 0x58u));
            for (uint32_t off = act::X; off <= act::DEPTH; off += 4) {
                c->r[0] = off;
                c->r[3] = rd32(c->r[14] + c->r[0]);
                wr32(c->r[13] + c->r[0], c->r[3]);
            }
            c->r[2] = 0x1850;
            wr16(c->r[13] + 160, c->r[2]);
            c->r[2] = 0x200;
            wr16(c->r[13] + act::SCALE, c->r[2]);
            c->r[2] = 0;
            wr8(c->r[13] + act::FACING, c->r[2]);
            c->r[0] = act::DEPTH_BIAS;
            c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]) - 1u;
            wr16(c->r[13] + c->r[0], c->r[3]);
            c->r[2] = 64;
            wr16(c->r[13] + act::MODE_TIMER, c->r[2]);
        }
    }
    motion_from(c, m, MO_060B85F8, SM);
}

}  // namespace

// ---- Set-up routines.

// 060B7E38: type 82E0's record 060D82E0, scale 1.0.
SH2_BODY(eng_060B7E38, vs::F_060B7E38)
void eng_060B7E38(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    set_up(c, m, vs::TYPE_82E0_PARAMS, 0x100);
}
// 060B8B90: type 84A0's record 060D84A0, scale 1.0.
SH2_BODY(eng_060B8B90, vs::F_060B8B90)
void eng_060B8B90(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    set_up(c, m, vs::TYPE_84A0_PARAMS, 0x100);
}
// 060B978C: type 89E0's record 060D89E0, scale 1.0.
SH2_BODY(eng_060B978C, vs::F_060B978C)
void eng_060B978C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    set_up(c, m, vs::TYPE_89E0_PARAMS, 0x100);
}
// 060BA9EC: type 8360's record 060D8360, scale 1.0.
SH2_BODY(eng_060BA9EC, vs::F_060BA9EC)
void eng_060BA9EC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    set_up(c, m, vs::TYPE_8360_PARAMS, 0x100);
}
// 060BC96C: type 8760's record 060D8760, scale 1.5.
SH2_BODY(eng_060BC96C, vs::F_060BC96C)
void eng_060BC96C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    set_up(c, m, vs::TYPE_8760_PARAMS, 0x180);
}
// 060BE678: type 8460's record 060D8460, scale 1.0.
SH2_BODY(eng_060BE678, vs::F_060BE678)
void eng_060BE678(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    set_up(c, m, vs::TYPE_8460_PARAMS, 0x100);
}
// 060C0ACC: type 8CE0's record 060D8CE0, scale 1.0.
SH2_BODY(eng_060C0ACC, vs::F_060C0ACC)
void eng_060C0ACC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    set_up(c, m, vs::TYPE_8CE0_PARAMS, 0x100);
}
// 060C2E34: type 8BE0's record 060D8BE0, scale 1.0.
SH2_BODY(eng_060C2E34, vs::F_060C2E34)
void eng_060C2E34(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    set_up(c, m, vs::TYPE_8BE0_PARAMS, 0x100);
}

// ---- Reaction steps.

// 060B8708: type 82E0: +250/+252 held at 9999; 184 to its starter.
SH2_BODY(eng_060B8708, vs::F_060B8708)
void eng_060B8708(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    reaction(c, m, RE_060B8708);
}
// 060B9306: type 84A0: +250/+252 held at 9999; every reaction through the shared dispatch.
SH2_BODY(eng_060B9306, vs::F_060B9306)
void eng_060B9306(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    reaction(c, m, RE_060B9306);
}
// 060BA528: type 89E0: 184 entered in place.
SH2_BODY(eng_060BA528, vs::F_060BA528)
void eng_060BA528(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    reaction(c, m, RE_060BA528);
}
// 060BDEB6: type 8760: +250/+252 held at 9999; 184 to its starter.
SH2_BODY(eng_060BDEB6, vs::F_060BDEB6)
void eng_060BDEB6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    reaction(c, m, RE_060BDEB6);
}
// 060C0468: type 8460: 184 and 186 to its starters.
SH2_BODY(eng_060C0468, vs::F_060C0468)
void eng_060C0468(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    reaction(c, m, RE_060C0468);
}
// 060C2800: type 8CE0: 184 and 186 to its starters.
SH2_BODY(eng_060C2800, vs::F_060C2800)
void eng_060C2800(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    reaction(c, m, RE_060C2800);
}
// 060C3CCA: type 8BE0: 184 to its starter.
SH2_BODY(eng_060C3CCA, vs::F_060C3CCA)
void eng_060C3CCA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    reaction(c, m, RE_060C3CCA);
}

// ---- Move-input checks.

// 060B8180: type 82E0, slots 8 and 9, the last matcher call a jump.
SH2_BODY(eng_060B8180, vs::F_060B8180)
void eng_060B8180(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    input(c, m, IN_060B8180);
}
// 060B8EA6: type 84A0, the same slots as 82E0.
SH2_BODY(eng_060B8EA6, vs::F_060B8EA6)
void eng_060B8EA6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    input(c, m, IN_060B8EA6);
}
// 060B9FB6: type 89E0, slots 8-11.
SH2_BODY(eng_060B9FB6, vs::F_060B9FB6)
void eng_060B9FB6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    input(c, m, IN_060B9FB6);
}
// 060BC094: type 8360, slots 8 and 9, the last matcher call a jump.
SH2_BODY(eng_060BC094, vs::F_060BC094)
void eng_060BC094(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    input(c, m, IN_060BC094);
}
// 060BD9FC: type 8760, slots 16 and 17, the last matcher call a jump.
SH2_BODY(eng_060BD9FC, vs::F_060BD9FC)
void eng_060BD9FC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    input(c, m, IN_060BD9FC);
}
// 060BFBCE: type 8460, slots 8-18, 20 and 21.
SH2_BODY(eng_060BFBCE, vs::F_060BFBCE)
void eng_060BFBCE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    input(c, m, IN_060BFBCE);
}
// 060C2022: type 8CE0, slots 8-10, 12 and 13.
SH2_BODY(eng_060C2022, vs::F_060C2022)
void eng_060C2022(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    input(c, m, IN_060C2022);
}
// 060C363C: type 8BE0, slots 8, 14 and 15.
SH2_BODY(eng_060C363C, vs::F_060C363C)
void eng_060C363C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    input(c, m, IN_060C363C);
}

// ---- Move-selection dispatchers.

// 060B854A: type 82E0; while walking, 1 in 1024 action 32.
SH2_BODY(eng_060B854A, vs::F_060B854A)
void eng_060B854A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    select(c, m, SE_060B854A);
}
// 060B9210: type 84A0; while walking, 1 in 512 action 32.
SH2_BODY(eng_060B9210, vs::F_060B9210)
void eng_060B9210(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    select(c, m, SE_060B9210);
}
// 060BA45E: type 89E0.
SH2_BODY(eng_060BA45E, vs::F_060BA45E)
void eng_060BA45E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    select(c, m, SE_060BA45E);
}
// 060BC440: type 8360 (nothing for bit 3).
SH2_BODY(eng_060BC440, vs::F_060BC440)
void eng_060BC440(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    select(c, m, SE_060BC440);
}
// 060BDDDC: type 8760.
SH2_BODY(eng_060BDDDC, vs::F_060BDDDC)
void eng_060BDDDC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    select(c, m, SE_060BDDDC);
}
// 060C0338: type 8460.
SH2_BODY(eng_060C0338, vs::F_060C0338)
void eng_060C0338(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    select(c, m, SE_060C0338);
}
// 060C26C4: type 8CE0.
SH2_BODY(eng_060C26C4, vs::F_060C26C4)
void eng_060C26C4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    select(c, m, SE_060C26C4);
}
// 060C3BE0: type 8BE0, the only one with a routine of bit 4.
SH2_BODY(eng_060C3BE0, vs::F_060C3BE0)
void eng_060C3BE0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    select(c, m, SE_060C3BE0);
}

// ---- Motion-step dispatchers.

// 060B85F8: type 82E0. On the first tick of action 12's frame 0 (timer 1) a 212-byte child in records
// 176..527 with the handler 06078DFE, R13 = the child: its blocks prepared, the actor's position, display
// word 0x1850, scale 2.0, facing 0, depth bias one less than the actor's, timer 64. Then modes 26-29.
SH2_BODY(eng_060B85F8, vs::F_060B85F8)
void eng_060B85F8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    motion_82e0(c, m);
}
// 060B9298: type 84A0, modes 26-29.
SH2_BODY(eng_060B9298, vs::F_060B9298)
void eng_060B9298(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    motion(c, m, MO_060B9298);
}
// 060BA4CA: type 89E0, modes 26-29.
SH2_BODY(eng_060BA4CA, vs::F_060BA4CA)
void eng_060BA4CA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    motion(c, m, MO_060BA4CA);
}
// 060BC498: type 8360, mode 16 (in place of the shared one) and modes 26-33.
SH2_BODY(eng_060BC498, vs::F_060BC498)
void eng_060BC498(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    motion(c, m, MO_060BC498);
}
// 060BDE54: type 8760, mode 17 (in place of the shared one) and modes 26-28.
SH2_BODY(eng_060BDE54, vs::F_060BDE54)
void eng_060BDE54(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    motion(c, m, MO_060BDE54);
}
// 060C03A8: type 8460, modes 26-33.
SH2_BODY(eng_060C03A8, vs::F_060C03A8)
void eng_060C03A8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    motion(c, m, MO_060C03A8);
}
// 060C2740: type 8CE0, modes 26-33 (26, 27, 29 and 30 copies of 8460's).
SH2_BODY(eng_060C2740, vs::F_060C2740)
void eng_060C2740(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    motion(c, m, MO_060C2740);
}
// 060C3C54: type 8BE0, modes 26-30 and 34.
SH2_BODY(eng_060C3C54, vs::F_060C3C54)
void eng_060C3C54(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    motion(c, m, MO_060C3C54);
}
