// Three stretches of the stage fighter's control task, entered inside the task routine's frame: state
// 18 with the followed actor too far (the turn, state 17, a new target and the marker object above the
// fighter), state 19 with its timer run out (a new target and timer, the control steps and the guard
// reaction) and state 32 moving off (past a screen edge the task ends and the fighter is released).
//
// Registers: R8 = 48, R9 = the nearest-opponent service, R10 = the actor table (the followed actor in
// state 18), R11 = 1, R12 = 0, R13 = the task record, R14 = the fighter.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/marker.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_unit.h"

void st122_control_approach(sh2_ctx *c);
void st122_control_flee(sh2_ctx *c);

namespace {

constexpr uint32_t FOLLOW_OFF = 280, CPU_FLAG = 285, SCORE = 254;

void leave(sh2_ctx *c) {
    pop_saves(c, st122::SAVES_060A520E);
    RTS(c);
}

}  // namespace

// 060A5466: state 18, the followed actor R10 too far: unless in action 64, the fighter faces it, stands
// in action 3 and the task goes to state 17 with a new target and timer 256; then the marker object
// (two records, GAME.BIN's popup handler) 72.0 above the fighter, when there is room.
SH2_ENTRY void st122_060A5466(sh2_ctx *c) {
    if (rd8(c->r[14] + act::ACTION) == 64) return leave(c);
    st122_control_approach(c);
}

// The approach of state 18 past its action test (R10 = the followed actor): also the state's own path
// with the followed actor near.
void st122_control_approach(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + act::FACING, (int32_t)rd32(a + act::X) > (int32_t)rd32(c->r[10] + act::X) ? 1 : 0);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x060A5484u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x060A548Cu);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + CPU_FLAG, c->r[12]);
    wr16(c->r[13] + ctl::STATE, 17);
    wr8(c->r[14] + FOLLOW_OFF, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x060A54A8u);
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    wr16(c->r[13] + ctl::RETARGET, 0x100);
    c->r[4] = 212;
    GCALL(c, k0::F_060094F4, 0x060A54B6u);
    c->r[6] = c->r[0];
    c->r[4] = 0xB0, c->r[5] = 0x210;
    c->r[7] = game::F_060776F8;
    GCALL(c, k0::F_06009478, 0x060A54C4u);
    c->r[10] = c->r[0];
    if (c->r[10] == 0) return leave(c);
    c->r[4] = c->r[10];
    GCALL(c, game::F_0606CCFC, 0x060A54CEu);
    c->r[4] = c->r[10] + 76;
    GCALL(c, game::F_0606CD04, 0x060A54D6u);
    c->r[4] = c->r[10] + 100;
    GCALL(c, game::F_0606CD3A, 0x060A54DEu);
    c->r[4] = c->r[10] + 120;
    GCALL(c, game::F_0606CD5C, 0x060A54E6u);
    st122_marker_fields(c->r[10], c->r[14], c->r[12]);
    leave(c);
}

// 060A55C0: state 19 at the return of the nearest-opponent search (R0 its result): the new target, a
// timer of 0 to 255 or 1024 to 1279 frames, GAME.BIN's control input while there is a target, then with
// an opponent near the close-range input and the guard reaction as the tail jump.
SH2_ENTRY void st122_060A55C0(sh2_ctx *c) {
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    GRANDOM(c, 0x060A55CAu);
    wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
    if (rd32(c->r[13] + ctl::TARGET) != 0) {
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C70E, 0x060A55DEu);
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x060A55E6u);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    c->r[4] = c->r[13];
    GCALL(c, st122::F_060A572C, 0x060A55F4u);
    c->r[4] = c->r[13];
    pop_saves(c, st122::SAVES_060A520E);
    GJUMP(c, game::F_0606CBF8);
}

// 060A5622: state 32 after action 65 was set (R0 = 263, R3 = 3.0): motion mode 1 at 3.0; more than
// 128.0 past a screen edge the task ends (state 48), the fighter's task state becomes 2 and the actors
// of table entries 1 and 2 score 8; else, in action 65 with an opponent close, the fighter faces away.
SH2_ENTRY void st122_060A5622(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[11]);
    wr8(c->r[14] + FOLLOW_OFF, c->r[11]);
    wr32(c->r[14] + act::VX, c->r[3]);
    st122_control_flee(c);
}

// State 32's flee past its stores, also the state's own path outside action 16: the removal past a
// screen edge, else the turn away from a close opponent in action 65.
void st122_control_flee(sh2_ctx *c) {
    const int32_t x = (int32_t)rd32(c->r[14] + act::X);
    const uint32_t cam = game::CAMERA;
    if (x > (int32_t)(rd32(cam + cam::EDGE_R) + 0x00800000u) ||
        x < (int32_t)(rd32(cam + cam::EDGE_L) - 0x00800000u)) {
        wr16(c->r[13] + ctl::STATE, c->r[8]);
        wr16(c->r[14] + tsk::STATE, 2);
        for (uint32_t k = 1; k <= 2; ++k) {
            const uint32_t p = rd32(c->r[10] + 4 * k);
            if (p != 0) wr16(p + SCORE, rd16(p + SCORE) + 8u);
        }
        return leave(c);
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x060A5686u);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    if (rd8(c->r[14] + act::ACTION) != 65) return leave(c);
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x060A56A2u);
    if ((int32_t)c->r[0] >= 0x00300000) return leave(c);
    c->r[4] = rd32(c->r[14] + act::X) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::X);
    GCALL(c, k0::F_0601BBBC, 0x060A56B2u);
    if ((int32_t)c->r[0] >= 0x00800000) return leave(c);
    const uint32_t o = rd32(c->r[13] + ctl::OPPONENT);
    wr8(c->r[14] + act::FACING, (int32_t)rd32(o + act::X) < (int32_t)rd32(c->r[14] + act::X) ? 0 : 1);
    leave(c);
}
