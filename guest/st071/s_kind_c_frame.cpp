// Kind C's hooks in the actor routine: the reaction step (with the kind's action 184 starter, which
// only it enters) and the command recognisers once a frame, the input checks and the motion step once
// a sub-step.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

// 0609D5C0: the shared end of the frames that push R14, R13 and PR: pops them and returns.
SH2_ENTRY void st071_0609D5C0(sh2_ctx *c) {
    pop_saves(c, st071::SAVES_0609D592);
    RTS(c);
}

namespace {

// 0609CE14: action 184 back on the floor (mode 2): the reset and the clear, then the action, the
// mode, the height = the floor, the stance 0 and the carried speed 0.
void start_184(sh2_ctx *c) {
    push_saves(c, st071::SAVES_0609BF36);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609CE1Eu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609CE26u);
    {
        const uint32_t a = c->r[14];
        wr8(a + act::ACTION, 184);
        wr8(a + act::MOTION, 2);
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        wr8(a + act::CROUCH, 0);
        wr32(a + act::CARRY, 0);
    }
    pop_saves(c, st071::SAVES_0609BF36);
    RTS(c);
}

}  // namespace

// 0609DB04: the reaction step: the quick recovery from actions 96 to 98, then reaction 184 (the kind's
// own starter) or GAME.BIN's reaction service.
SH2_ENTRY void st071_0609DB04(sh2_ctx *c) {
    push_saves(c, st071::SAVES_0609BF36);
    c->r[14] = c->r[4];
    {
        const uint32_t a = c->r[14];
        const uint32_t n = rd8(a + act::ACTION);
        if (n >= 96 && n < 99 && (int32_t)rd32(a + act::AX) < 0 && (rd16(a + act::PRESSED) & 0x0004u)) {
            c->r[4] = a;
            GCALL(c, game::F_0606B144, 0x0609DB30u);
        }
    }
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[4] = c->r[14];
    pop_saves(c, st071::SAVES_0609BF36);
    if (c->r[0] == 184) {
        start_184(c);
        return;
    }
    GJUMP(c, game::F_06069540);
}

// 0609D592: the command recognisers: GAME.BIN's standard slots, then slots 8 to 11.
SH2_ENTRY void st071_0609D592(sh2_ctx *c) {
    push_saves(c, st071::SAVES_0609D592);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609D59Cu);
    c->r[13] = game::F_0606925C;
    GCALL_ARGS(c, c->r[13], 0x0609D5A6u, c->r[14], st071::KIND_C_SLOT8, 8u);
    GCALL_ARGS(c, c->r[13], 0x0609D5B0u, c->r[14], st071::KIND_C_SLOT9, 9u);
    GCALL_ARGS(c, c->r[13], 0x0609D5BAu, c->r[14], st071::KIND_C_SLOT10, 10u);
    GCALL_ARGS(c, c->r[13], 0x0609D5C0u, c->r[14], st071::KIND_C_SLOT11, 11u);
    pop_saves(c, st071::SAVES_0609D592);
    RTS(c);
}

// 0609DA3A: the input checks: nothing while a reaction is pending; else the choosers the check flags
// select, the special commands before the ground attacks.
SH2_ENTRY void st071_0609DA3A(sh2_ctx *c) {
    push_saves(c, st071::SAVES_0609BF36);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st071::F_0609D61C, 0x0609DA56u);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st071::F_0609D936, 0x0609DA66u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st071::F_0609D792, 0x0609DA7Au);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st071::F_0609D8D8, 0x0609DA8Eu);
    }
done:
    pop_saves(c, st071::SAVES_0609BF36);
    RTS(c);
}

namespace {

// The re-run test with R0 = the re-run flag (signed byte), then the epilogue (R14 = the fighter).
void rerun_tail(sh2_ctx *c) {
    if (c->r[0] == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st071::F_0609DA3A, 0x0609DAF8u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st071::SAVES_0609BF36);
    RTS(c);
}

}  // namespace

// 0609DAA6: the motion step: the kind's modes 26 to 29, GAME.BIN's common step for the others; then
// the input checks again when the re-run flag is 1.
SH2_ENTRY void st071_0609DAA6(sh2_ctx *c) {
    push_saves(c, st071::SAVES_0609BF36);
    c->r[14] = c->r[4];
    const uint32_t mode = rd8(c->r[14] + act::MOTION);
    c->r[3] = mode == 26   ? st071::F_0609CF6E
              : mode == 27 ? st071::F_0609D0EC
              : mode == 28 ? st071::F_0609D1E4
              : mode == 29 ? st071::F_0609D432
                           : game::F_0606943C;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609DAD0u);
    c->r[4] = c->r[14];
    c->r[0] = (uint32_t)rds8(c->r[14] + act::RERUN);
    rerun_tail(c);
}
// 0609DAD0: after a mode's call: R4 = the fighter, then the re-run test.
SH2_ENTRY void st071_0609DAD0(sh2_ctx *c) {
    c->r[4] = c->r[14];
    c->r[0] = (uint32_t)rds8(c->r[14] + act::RERUN);
    rerun_tail(c);
}
// 0609DAF0: the re-run test on R0 and the return.
SH2_ENTRY void st071_0609DAF0(sh2_ctx *c) {
    rerun_tail(c);
}
