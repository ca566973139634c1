// ST231.BIN's character C's action starters (the moves 23 and 24, the rise 220, the descent 221, the
// flight 52, the crouch 49, the sweep 217, the shots 222 and 223, the swoops 224) and its motion modes 26
// (the rise) and 32 (the swoop), written once against ST231.BIN's addresses for the stages that hold
// them at a shift (ST261.BIN's 0xA4 lower). Each starter pushes R14 and PR, resets the action fields and
// the speeds, writes its fields and returns; several end in a shared tail that stores R4 or R3 at
// R14 + R0. GAME.BIN's services are called at GAME.BIN's own addresses.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_unit.h"

namespace stg231c {
constexpr uint32_t F_0609B596 = 0x0609B596u;  // the sweep 217 at its reset's call
constexpr uint32_t F_0609B5CA = 0x0609B5CAu;  // the shot 222 at its clear's store
constexpr uint32_t F_0609B664 = 0x0609B664u;  // the swoop 224's tail, R2 = the X speed
}  // namespace stg231c

void vs_0606C8B4(sh2_ctx *c);
void vs_0609B4B8(sh2_ctx *c);

namespace {

namespace s = stg231c;
const sh2_saves &FRAME = st231::SAVES_0609B406;

// The reset and the speeds cleared for the starter at canonical `at`, its calls `k` bytes further on
// where +212 is cleared first (R14 = the actor). False when a callee ended elsewhere.
bool resets(sh2_ctx *c, const sh2_reloc *m, uint32_t at, uint32_t k) {
    c->r[4] = c->r[14];
    GCALL_BOOL(c, game::F_0606C5F0, img(m, at + 0x0Au + k));
    c->r[4] = c->r[14];
    GCALL_BOOL(c, game::F_0606C612, img(m, at + 0x12u + k));
    return true;
}
// The start of a starter at canonical `at`: R14 and PR pushed, +212 cleared first where `clear_first`
// (R0 = 212, R3 = 0), the reset and the speeds cleared. False when a callee ended elsewhere.
bool start(sh2_ctx *c, const sh2_reloc *m, uint32_t at, bool clear_first) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    if (!clear_first) return resets(c, m, at, 0);
    c->r[3] = 0;
    c->r[0] = act::CARRY;
    wr32(c->r[14] + c->r[0], c->r[3]);
    return resets(c, m, at, 6);
}
// A starter without the clear entered at its reset's call (R14 and PR pushed, R3 = the reset routine, R4
// = the actor): R14 = R4 in the call's delay slot, the reset through R3, then the speeds cleared.
bool at_reset_call(sh2_ctx *c, const sh2_reloc *m, uint32_t at) {
    c->r[14] = c->r[4];
    GCALL_BOOL(c, c->r[3], img(m, at + 0x0Au));
    c->r[4] = c->r[14];
    GCALL_BOOL(c, game::F_0606C612, img(m, at + 0x12u));
    return true;
}
// The action, the motion mode and the low-posture flag.
void set(uint32_t a, uint32_t action, uint32_t mode, uint32_t low) {
    wr8(a + act::ACTION, action);
    wr8(a + act::MOTION, mode);
    wr8(a + act::CROUCH, low);
}
// The common end: +212 = R4 = 0 through the shared tail (R0 = 212).
void end_carry(sh2_ctx *c) {
    c->r[0] = act::CARRY;
    c->r[4] = 0;
    vs_0609B4B8(c);
}
void leave(sh2_ctx *c) {
    pop_saves(c, FRAME);
    RTS(c);
}
// The shots and swoops that clear +212 first: entered at `reset` (the reset's call, R14 and PR pushed,
// R3 = its address) or at the head `at`; the fields follow.
bool cleared_start(sh2_ctx *c, const sh2_reloc *m, uint32_t at, uint32_t entry, uint32_t reset) {
    if (entry != reset) {
        push_saves(c, FRAME);
        c->r[14] = c->r[4];
        wr32(c->r[14] + act::CARRY, 0);
        c->r[3] = game::F_0606C5F0;
    }
    c->r[4] = c->r[14];
    GCALL_BOOL(c, c->r[3], img(m, at + 0x12u));
    c->r[4] = c->r[14];
    GCALL_BOOL(c, game::F_0606C612, img(m, at + 0x1Au));
    return true;
}

}  // namespace

// 0609B406 (canonical): action 23 of actor R4: mode 19 at 8.0.
SH2_BODY(stg_0609B406, st231::F_0609B406)
void stg_0609B406(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    if (!start(c, m, st231::F_0609B406, false)) return;
    set(c->r[14], 23, 19, 0);
    wr32(c->r[14] + act::VX, 0x80000);
    end_carry(c);
}
// 0609B438: the rise 220 of actor R4: mode 26 at 8.0 up.
SH2_BODY(stg_0609B438, st231::F_0609B438)
void stg_0609B438(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    if (!start(c, m, st231::F_0609B438, false)) return;
    set(c->r[14], 220, 26, 0);
    wr32(c->r[14] + act::VHEIGHT, 0xFFF80000u);
    end_carry(c);
}
// 0609B46A: the descent 221 of actor R4: mode 27 at 8.0 down.
// 0609B480: from the action's store, R0 = 86, R2 = the mode, R3 = the action.
// 0609B48E: from the height speed's store, R3 = the speed, R4 = 0.
SH2_BODY(stg_0609B46A, st231::F_0609B46A, st231::F_0609B480, st231::F_0609B48E)
void stg_0609B46A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st231::F_0609B480) goto set_fields;
    if (entry == st231::F_0609B48E) goto speed;
    if (!start(c, m, st231::F_0609B46A, false)) return;
    c->r[0] = act::ACTION;
    c->r[2] = 27;
    c->r[3] = 221;
set_fields:
    set(c->r[14], c->r[3], c->r[2], 0);
    c->r[3] = 0x80000;
    c->r[4] = 0;
speed:
    wr32(c->r[14] + act::VHEIGHT, c->r[3]);
    c->r[0] = act::CARRY;
    vs_0609B4B8(c);
}
// 0609B49C: the flight 52 of actor R4: mode 28.
SH2_BODY(stg_0609B49C, st231::F_0609B49C)
void stg_0609B49C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    if (!start(c, m, st231::F_0609B49C, false)) return;
    set(c->r[14], 52, 28, 0);
    end_carry(c);
}
// 0609B4C8: the back step 24 of actor R4: mode 21, 4.0 back, 3.0 up, gravity 0.1875; the carried speed
// kept.
// 0609B4F2: the last two stores, R0 = 136, R3 = the height speed.
SH2_BODY(stg_0609B4C8, st231::F_0609B4C8, st231::F_0609B4F2)
void stg_0609B4C8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st231::F_0609B4F2) goto last;
    if (!start(c, m, st231::F_0609B4C8, false)) return;
    set(c->r[14], 24, 21, 0);
    c->r[0] = act::VX;
    wr32(c->r[14] + c->r[0], 0xFFFC0000u);
    c->r[3] = 0xFFFD0000u;
last:
    wr32(c->r[14] + act::VHEIGHT, c->r[3]);
    wr32(c->r[14] + act::AHEIGHT, 0x3000);
    leave(c);
}
// 0609B502: the crouch 49 of actor R4: mode 1, low, 1.5 forward through the shared tail; the carried
// speed kept.
SH2_BODY(stg_0609B502, st231::F_0609B502)
void stg_0609B502(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    if (!start(c, m, st231::F_0609B502, false)) return;
    set(c->r[14], 49, 1, 1);
    c->r[0] = act::VX;
    c->r[3] = 0x18000;
    vs_0606C8B4(c);
}
// 0609B560: the strike 216 of actor R4: mode 29, the angle accumulator cleared.
// 0609B564: past the pushes (R14 and PR on the stack), R4 = the actor.
SH2_BODY(stg_0609B560, st231::F_0609B560, st231::F_0609B564)
void stg_0609B560(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry != st231::F_0609B564) push_saves(c, FRAME);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609B56Au));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609B572u));
    wr8(c->r[14] + act::ACTION, 216);
    wr8(c->r[14] + act::MOTION, 29);
    wr16(c->r[14] + act::MODE_TIMER, 0);
    wr8(c->r[14] + act::CROUCH, 0);
    end_carry(c);
}
// 0609B590: the sweep 217 of actor R4: mode 30, the angle accumulator cleared.
// 0609B596: at the reset's call, R3 = its address, R4 = the actor (R14 and PR pushed).
SH2_BODY(stg_0609B590, st231::F_0609B590, s::F_0609B596)
void stg_0609B590(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == s::F_0609B596 ? !at_reset_call(c, m, st231::F_0609B590)
                               : !start(c, m, st231::F_0609B590, false))
        return;
    wr8(c->r[14] + act::ACTION, 217);
    wr8(c->r[14] + act::MOTION, 30);
    wr16(c->r[14] + act::MODE_TIMER, 0);
    wr8(c->r[14] + act::CROUCH, 0);
    end_carry(c);
}
// 0609B5C0: the shot 222 of actor R4: +212 cleared first, mode 31, 2.5 (the shot's speed).
// 0609B5CA: at the clear's store, R0 = 212, R3 = 0, R14 = the actor (R14 and PR pushed).
SH2_BODY(stg_0609B5C0, st231::F_0609B5C0, s::F_0609B5CA)
void stg_0609B5C0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == s::F_0609B5CA) {
        wr32(c->r[14] + c->r[0], c->r[3]);
        if (!resets(c, m, st231::F_0609B5C0, 6)) return;
    } else if (!start(c, m, st231::F_0609B5C0, true)) {
        return;
    }
    set(c->r[14], 222, 31, 0);
    wr32(c->r[14] + act::VX, 0x28000);
    leave(c);
}
// 0609B5F6: the shot 223 of actor R4: +212 cleared first, mode 31, 4.5.
// 0609B604: at the reset's call, R3 = its address (R14 and PR pushed).
SH2_BODY(stg_0609B5F6, st231::F_0609B5F6, st231::F_0609B604)
void stg_0609B5F6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (!cleared_start(c, m, st231::F_0609B5F6, entry, st231::F_0609B604)) return;
    set(c->r[14], 223, 31, 0);
    wr32(c->r[14] + act::VX, 0x48000);
    leave(c);
}
// 0609B62C: the swoop 224 of actor R4 (from the computer's motion modes): +212 cleared first, mode 32,
// 2.0 forward and 6.0 down, slowing forward 0.125, turned up by -0.25.
// 0609B63A: at the reset's call, R3 = its address (R14 and PR pushed).
// 0609B664: the tail, R0 = 152, R2 = the X speed: the speeds, the return.
SH2_BODY(stg_0609B62C, st231::F_0609B62C, st231::F_0609B63A, s::F_0609B664)
void stg_0609B62C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == s::F_0609B664) goto speeds;
    if (!cleared_start(c, m, st231::F_0609B62C, entry, st231::F_0609B63A)) return;
    set(c->r[14], 224, 32, 0);
    wr32(c->r[14] + act::AX, 0x2000);
    c->r[0] = act::AHEIGHT;
    wr32(c->r[14] + c->r[0], 0xFFFFC000u);
    c->r[2] = 0x20000;
speeds:
    wr32(c->r[14] + act::VX, c->r[2]);
    wr32(c->r[14] + act::VHEIGHT, 0x60000);
    leave(c);
}
// 0609B674: the other swoop 224 of actor R4: +212 cleared first, mode 32, 4.0 forward and down, slowing
// forward 0.125, turned up by -0.125.
// 0609B6A8: the last three stores, R0 = 148, R3 = the height acceleration, R4 = the speed.
SH2_BODY(stg_0609B674, st231::F_0609B674, st231::F_0609B6A8)
void stg_0609B674(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st231::F_0609B6A8) goto last;
    if (!start(c, m, st231::F_0609B674, true)) return;
    set(c->r[14], 224, 32, 0);
    c->r[0] = act::AX;
    wr32(c->r[14] + c->r[0], 0x2000);
    c->r[3] = 0xFFFFE000u;
    c->r[4] = 0x40000;
last:
    wr32(c->r[14] + act::AHEIGHT, c->r[3]);
    wr32(c->r[14] + act::VX, c->r[4]);
    wr32(c->r[14] + act::VHEIGHT, c->r[4]);
    leave(c);
}

// 0609B6EC: motion mode 26 of actor R4, the rise: the height by the speed from frame 2 on; at the
// animation's end the flight 52.
// 0609B704: the animation-end test.
SH2_BODY(stg_0609B6EC, st231::F_0609B6EC, st231::F_0609B704)
void stg_0609B6EC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t a = c->r[4];
    if (entry != st231::F_0609B704 && rd8(a + act::FRAME) > 1)
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, img(m, st231::F_0609B49C));
    RTS(c);
}

// 0609BCD4: motion mode 32 of actor R4, the swoop: X by the speed under its acceleration, the height by
// the height speed under its own; on or below the floor the landing, else climbing faster than 4.0 the
// flight 52.
// 0609BD32: the mirrored move, R0 = the X speed's offset, R5 = X before the move.
// 0609BD64: above the floor, the climb test against R2 (-4.0).
SH2_BODY(stg_0609BCD4, st231::F_0609BCD4, st231::F_0609BD32, st231::F_0609BD64)
void stg_0609BCD4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t a = c->r[4];
    if (entry == st231::F_0609BD64) goto climb;
    if (entry == st231::F_0609BD32) {
        wr32(a + act::X, c->r[5] - rd32(a + c->r[0]));
        goto height;
    }
    wr32(a + act::VX, rd32(a + act::VX) + rd32(a + act::AX));
    if (rds8(a + act::FACING) == 0)
        wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
    else
        wr32(a + act::X, rd32(a + act::X) - rd32(a + act::VX));
height:
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) GJUMP(c, game::F_0606ACC0);
    c->r[2] = 0xFFFC0000u;
climb:
    if ((int32_t)rd32(a + act::VHEIGHT) < (int32_t)c->r[2]) GJUMP(c, img(m, st231::F_0609B49C));
    RTS(c);
}
