// The second fighter kind's set-up and its action starters: the carried X speed kept where a row says
// so, the points spent first where it has a cost (nothing changed when the actor has too few), GAME.BIN's
// reset of the action fields (and of the speeds unless they are kept), then the action, the motion mode
// and the row's fields in order, and the return or the facing routine as a tail call. Frame: R14, then
// PR; R14 = the actor.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st291/st291.h"
#include "runtime/sh2_unit.h"

// 0609C058: R3 at R14 + R0, R4 at R14 + R0 + 76, PR and R14 popped, return.
SH2_SAME(0x0609C058, vs_0609B90E)

namespace {

constexpr sh2_saves FRAME{14, SH2_PR};

// A field store of a row: a constant of a width, or one of the copies.
enum store_kind : uint8_t { B8, H16, L32, FROM_FLOOR, FROM_DEPTH, TARGET_X };
struct store {
    store_kind kind;
    uint32_t off, value;
};
constexpr uint32_t NO_COST = 0xFFFFFFFFu, COST_MAX = 0xFFFFFFFEu;  // the cost: none, or the gauge maximum

struct starter {
    uint32_t at;
    bool carry;     // game_0606C62E first
    uint32_t cost;  // game_0606D428's R5
    bool keep;      // the speeds kept (no game_0606C612)
    uint8_t action, mode;
    std::initializer_list<store> stores;
    bool face;  // the end: game_0606C66E
    std::initializer_list<uint32_t> rets;
};

constexpr store CROUCH_0{B8, act::CROUCH, 0}, CARRY_0{L32, act::CARRY, 0}, TIMER_0{H16, act::MODE_TIMER, 0};

const starter STARTERS[] = {
    {0x0609C032,
     false,
     NO_COST,
     false,
     23,
     19,
     {CROUCH_0, {L32, act::VX, 0x00080000}, CARRY_0},
     false,
     {0x0609C03C, 0x0609C042}},
    {0x0609C064,
     false,
     NO_COST,
     false,
     24,
     19,
     {CROUCH_0, {L32, act::VX, 0xFFF80000}, CARRY_0},
     false,
     {0x0609C06E, 0x0609C074}},
    {0x0609C096,
     false,
     NO_COST,
     false,
     184,
     2,
     {{FROM_FLOOR, act::HEIGHT, 0}, CROUCH_0, CARRY_0},
     false,
     {0x0609C0A0, 0x0609C0A6}},
    {0x0609C0CA, false, NO_COST, false, 57, 27, {CROUCH_0, CARRY_0}, false, {0x0609C0D4, 0x0609C0DA}},
    {0x0609C0F6, false, 32, false, 160, 28, {CROUCH_0, CARRY_0}, true, {0x0609C102, 0x0609C10E, 0x0609C114}},
    {0x0609C168, false, 32, false, 161, 29, {CROUCH_0, CARRY_0}, true, {0x0609C174, 0x0609C180, 0x0609C186}},
    {0x0609C1AC,
     true,
     16,
     false,
     162,
     30,
     {CROUCH_0, TIMER_0},
     true,
     {0x0609C1B6, 0x0609C1BE, 0x0609C1CA, 0x0609C1D0}},
    {0x0609C1F6,
     false,
     16,
     false,
     163,
     31,
     {{TARGET_X, act::VX, 0x00200000},
      {FROM_FLOOR, act::VHEIGHT, 0},
      {FROM_DEPTH, act::VDEPTH, 0},
      CROUCH_0,
      CARRY_0},
     true,
     {0x0609C202, 0x0609C20E, 0x0609C214}},
    {0x0609C264, true, NO_COST, false, 168, 32, {CROUCH_0}, true, {0x0609C26E, 0x0609C274, 0x0609C27A}},
    {0x0609C2C0,
     false,
     16,
     false,
     222,
     35,
     {{L32, act::MOTION_WORD, 0x00800000}, CROUCH_0, CARRY_0},
     false,
     {0x0609C2CC, 0x0609C2D8, 0x0609C2DE}},
    {0x0609C300,
     false,
     16,
     false,
     223,
     36,
     {TIMER_0, CROUCH_0, CARRY_0},
     false,
     {0x0609C30C, 0x0609C318, 0x0609C31E}},
    {0x0609C33E, false, 16, true, 177, 33, {CROUCH_0}, false, {0x0609C34A, 0x0609C356}},
    {0x0609C36E, false, 4, true, 178, 34, {CROUCH_0}, false, {0x0609C37A, 0x0609C386}},
    {0x0609C39E, false, NO_COST, false, 52, 37, {CROUCH_0, CARRY_0}, false, {0x0609C3A8, 0x0609C3AE}},
    {0x0609C3CC, false, NO_COST, false, 56, 38, {CROUCH_0, CARRY_0}, false, {0x0609C3D4, 0x0609C3DA}},
    {0x0609C410,
     false,
     NO_COST,
     false,
     216,
     39,
     {CROUCH_0, {L32, act::AX, 0}, CARRY_0},
     false,
     {0x0609C41A, 0x0609C420}},
    {0x0609C440,
     false,
     NO_COST,
     false,
     216,
     39,
     {CROUCH_0, {L32, act::AX, 1}, CARRY_0},
     false,
     {0x0609C44A, 0x0609C450}},
    {0x0609C472,
     false,
     NO_COST,
     false,
     216,
     39,
     {CROUCH_0, {L32, act::AX, 2}, CARRY_0},
     false,
     {0x0609C47C, 0x0609C482}},
    {0x0609C4A4,
     false,
     NO_COST,
     false,
     218,
     40,
     {CROUCH_0, {L32, act::VX, 0x00080000}, CARRY_0},
     false,
     {0x0609C4AE, 0x0609C4B4}},
    {0x0609C4D6,
     false,
     NO_COST,
     false,
     218,
     40,
     {CROUCH_0, {L32, act::VX, 0x00100000}, CARRY_0},
     false,
     {0x0609C4E0, 0x0609C4E6}},
    {0x0609C508,
     false,
     COST_MAX,
     false,
     220,
     41,
     {CROUCH_0, TIMER_0},
     false,
     {0x0609C516, 0x0609C522, 0x0609C528}},
    {0x0609C564,
     false,
     NO_COST,
     false,
     224,
     42,
     {CROUCH_0, {L32, act::VX, 0x00020000}, {L32, act::VHEIGHT, 0x000C0000}, CARRY_0},
     false,
     {0x0609C56E, 0x0609C574}},
    {0x0609C59C,
     false,
     NO_COST,
     false,
     224,
     42,
     {CROUCH_0, {L32, act::VX, 0x00080000}, {L32, act::VHEIGHT, 0x00080000}, CARRY_0},
     false,
     {0x0609C5A6, 0x0609C5AC}},
};

// The target move's tail: the depth R2 at R14 + R0 (+144), the stance and the carried speed from R4,
// then the facing routine R3 with R4 = the actor.
void target_tail(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0], c->r[2]);
    wr8(c->r[14] + act::CROUCH, c->r[4]);
    wr32(c->r[14] + act::CARRY, c->r[4]);
    c->r[4] = c->r[14];
    pop_saves(c, FRAME);
    GJUMP(c, c->r[3]);
}

void write(sh2_ctx *c, const store &s) {
    const uint32_t a = c->r[14];
    switch (s.kind) {
    case B8: wr8(a + s.off, s.value); break;
    case H16: wr16(a + s.off, s.value); break;
    case L32: wr32(a + s.off, s.value); break;
    case FROM_FLOOR: wr32(a + s.off, rd32(a + act::FLOOR)); break;
    case FROM_DEPTH: wr32(a + s.off, rd32(a + act::DEPTH)); break;
    case TARGET_X:
        // The point 32.0 ahead along the facing.
        wr32(a + s.off, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + s.value : rd32(a + act::X) - s.value);
        break;
    }
}

// The starter from its start (`pushed`: R14 pushed by the caller). Only as an entry's last statement.
void start(sh2_ctx *c, const starter &k, int pushed = 0) {
    const uint32_t *ret = k.rets.begin();
    push_saves(c, FRAME, pushed);
    c->r[14] = c->r[4];
    if (k.carry) GCALL_ARGS(c, game::F_0606C62E, *ret++, c->r[14]);
    if (k.cost != NO_COST) {
        c->r[5] = k.cost == COST_MAX ? rds16(c->r[14] + act::GAUGE_MAX) : k.cost;
        GCALL_ARGS(c, game::F_0606D428, *ret++, c->r[14], c->r[5]);
        c->r[0] &= 0xFFu;
        if (c->r[0] != 0) {
            pop_saves(c, FRAME);
            RTS(c);
        }
    }
    GCALL_ARGS(c, game::F_0606C5F0, *ret++, c->r[14]);
    if (!k.keep) GCALL_ARGS(c, game::F_0606C612, *ret++, c->r[14]);
    wr8(c->r[14] + act::ACTION, k.action);
    wr8(c->r[14] + act::MOTION, k.mode);
    const store *s = k.stores.begin(), *end = k.stores.end();
    if (k.at == 0x0609C1F6u) {
        // The target, the height speed, then the tail with the depth in R2.
        write(c, s[0]);
        write(c, s[1]);
        c->r[0] = act::VDEPTH, c->r[2] = rd32(c->r[14] + act::DEPTH), c->r[3] = game::F_0606C66E, c->r[4] = 0;
        target_tail(c);
        return;
    }
    if (k.at == 0x0609C410u) {
        // The stance, +148 and +212 from R4 through the shared tail (R0 = 272).
        c->r[0] = act::CROUCH, c->r[4] = 0;
        GJUMP(c, st291::F_0609C430);
    }
    if (k.at == 0x0609C032u) {
        // The stance, then the speed and the carried speed through the shared end.
        write(c, s[0]);
        c->r[0] = act::VX, c->r[3] = 0x00080000u, c->r[4] = 0;
        vs_0609B90E(c);
        return;
    }
    for (; s != end; ++s) write(c, *s);
    if (k.face) {
        c->r[4] = c->r[14];
        pop_saves(c, FRAME);
        GJUMP(c, game::F_0606C66E);
    }
    pop_saves(c, FRAME);
    RTS(c);
}
const starter &at(uint32_t a) {
    for (const starter &k : STARTERS)
        if (k.at == a) return k;
    return STARTERS[0];
}

}  // namespace

// 0609C24C: the target move's tail (R0 = 144, R2 = the depth, R3 = the facing routine, R4 = 0).
SH2_ENTRY void st291_0609C24C(sh2_ctx *c) {
    target_tail(c);
}

// 0609C014: the set-up of actor R4: the kind's parameter block, scale 1.5, the colour's bits 0x1800.
SH2_ENTRY void st291_0609C014(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr32(a + act::PARAMS, 0x06093E8Cu);
    wr16(a + act::SCALE, 0x0180);
    c->r[0] = rd16(a + act::COLOUR) | 0x1800u;
    wr16(a + act::BASE_COLOUR, c->r[0]);
    wr16(a + act::COLOUR, c->r[0]);
    RTS(c);
}

// 0609C3CA: pushes R14, then the starter of action 56 from 0609C3CC (which pushes PR).
SH2_ENTRY void st291_0609C3CA(sh2_ctx *c) {
    push(c, c->r[14]);
    start(c, at(0x0609C3CCu), 1);
}
SH2_ENTRY void st291_0609C3CC(sh2_ctx *c) {
    start(c, at(0x0609C3CCu), 1);
}

// The other starters: R4 = the actor.
SH2_ENTRY void st291_0609C032(sh2_ctx *c) {
    start(c, at(0x0609C032u));
}
SH2_ENTRY void st291_0609C064(sh2_ctx *c) {
    start(c, at(0x0609C064u));
}
SH2_ENTRY void st291_0609C096(sh2_ctx *c) {
    start(c, at(0x0609C096u));
}
SH2_ENTRY void st291_0609C0CA(sh2_ctx *c) {
    start(c, at(0x0609C0CAu));
}
SH2_ENTRY void st291_0609C0F6(sh2_ctx *c) {
    start(c, at(0x0609C0F6u));
}
SH2_ENTRY void st291_0609C168(sh2_ctx *c) {
    start(c, at(0x0609C168u));
}
SH2_ENTRY void st291_0609C1AC(sh2_ctx *c) {
    start(c, at(0x0609C1ACu));
}
SH2_ENTRY void st291_0609C1F6(sh2_ctx *c) {
    start(c, at(0x0609C1F6u));
}
SH2_ENTRY void st291_0609C264(sh2_ctx *c) {
    start(c, at(0x0609C264u));
}
SH2_ENTRY void st291_0609C2C0(sh2_ctx *c) {
    start(c, at(0x0609C2C0u));
}
SH2_ENTRY void st291_0609C300(sh2_ctx *c) {
    start(c, at(0x0609C300u));
}
SH2_ENTRY void st291_0609C33E(sh2_ctx *c) {
    start(c, at(0x0609C33Eu));
}
SH2_ENTRY void st291_0609C36E(sh2_ctx *c) {
    start(c, at(0x0609C36Eu));
}
SH2_ENTRY void st291_0609C39E(sh2_ctx *c) {
    start(c, at(0x0609C39Eu));
}
SH2_ENTRY void st291_0609C410(sh2_ctx *c) {
    start(c, at(0x0609C410u));
}
SH2_ENTRY void st291_0609C440(sh2_ctx *c) {
    start(c, at(0x0609C440u));
}
SH2_ENTRY void st291_0609C472(sh2_ctx *c) {
    start(c, at(0x0609C472u));
}
SH2_ENTRY void st291_0609C4A4(sh2_ctx *c) {
    start(c, at(0x0609C4A4u));
}
SH2_ENTRY void st291_0609C4D6(sh2_ctx *c) {
    start(c, at(0x0609C4D6u));
}
SH2_ENTRY void st291_0609C508(sh2_ctx *c) {
    start(c, at(0x0609C508u));
}
SH2_ENTRY void st291_0609C564(sh2_ctx *c) {
    start(c, at(0x0609C564u));
}
SH2_ENTRY void st291_0609C59C(sh2_ctx *c) {
    start(c, at(0x0609C59Cu));
}
