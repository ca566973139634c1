// The computer control of the stage's first own kind: a control record's handler that follows a random
// opponent with GAME.BIN's movement input, looks up the nearest opponent every frame, picks attacks from
// the distances to it after a success roll, and lets GAME.BIN's guard step have the last word.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/s_control.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609C24C, vs_0609F8B0)

namespace {

// The attack decision's end: PR and R8 popped, then the shared pop of R9 to R14.
void decision_leave(sh2_ctx *c) {
    c->pr = pop(c);
    c->r[8] = pop(c);
    GJUMP(c, st031::F_0609C24C);
}

// The attack decision past its roll: R14 = the actor, R13 = the opponent, R0 = the X offset, R11 = the
// absolute value routine, R3 = the opponent's X.
void decide(sh2_ctx *c) {
    uint32_t held = 0, pressed = 0;
    GCALL_ARGS(c, c->r[11], 0x0609C060u, rd32(c->r[14] + c->r[0]) - c->r[3]);
    c->r[12] = c->r[0];
    GCALL_ARGS(c, c->r[11], 0x0609C06Cu, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    c->r[10] = c->r[0];
    GCALL_ARGS(c, c->r[11], 0x0609C078u, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    c->r[9] = c->r[0];
    if ((int32_t)c->r[9] > 0x00100000) goto leave;
    if (on_floor(c->r[14]) && on_floor(c->r[13])) {
        if ((int32_t)c->r[12] > 0x00800000 && c->r[12] < 0x00A00000u) {
            GRANDOM(c, 0x0609C0A8u);
            if ((c->r[0] & 0x0Fu) == 0) {
                const bool before = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X);
                wr16(c->r[14] + act::HELD, before ? 0x0090u : 0x0050u);
                goto leave;
            }
        }
        GRANDOM(c, 0x0609C0CCu);
        if (lt(c->r[12], 0x00300000u)) {
            held = (c->r[0] & 1) ? 0 : 0x0020u, pressed = 0x0001u;
            goto press;
        }
        if (lt(c->r[12], 0x00600000u)) {
            held = (c->r[0] & 1) ? 0 : 0x0020u, pressed = 0x0004u;
            goto press;
        }
    }
    {
        const uint32_t a = c->r[14], o = c->r[13], dx = c->r[12], dy = c->r[10];
        if (on_floor(a) && in_air(o)) {
            if (lt(dx, 0x00300000u) && lt(dy, 0x00600000u)) {
                held = 0, pressed = 0x0004u;
                goto press;
            }
            if (lt(dx, 0x00600000u) && lt(dy, 0x00600000u)) {
                held = 0, pressed = 0x0001u;
                goto press;
            }
        }
        if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(o + act::HEIGHT)) {
            if (lt(dx, 0x00300000u) && lt(dy, 0x00500000u)) {
                held = 0, pressed = 0x0001u;
                goto press;
            }
            if (!lt(dx, 0x00300000u) && dx < 0x00400000u && lt(dy, 0x00500000u)) {
                held = 0, pressed = 0x0004u;
                goto press;
            }
            if (lt(dx, 0x00600000u) && lt(dy, 0x00600000u)) {
                held = 0x0020u, pressed = 0x0004u;
                goto press;
            }
            goto leave;
        }
        if (in_air(a) && in_air(o) && (int32_t)rd32(a + act::HEIGHT) > (int32_t)rd32(o + act::HEIGHT) &&
            lt(dx, 0x00600000u) && lt(dy, 0x00600000u)) {
            held = 0x0020u, pressed = 0x0004u;
            goto press;
        }
        goto leave;
    }
press:
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, game::F_0606EEFE, 0x0609C244u, c->r[14], c->r[13]);
leave:
    decision_leave(c);
}

}  // namespace

// 0609BF1A: the control record's handler (R4): the end test of its actor, the pad words cleared
// outside events, then by state: 0 waits for the actor and takes it over (standing, mode 2, still), 16
// runs the control, 48 and 49 free the record.
SH2_ENTRY void st031_0609BF1A(sh2_ctx *c) {
    const sh2_saves &S = st031::SAVES_0609BF1A;
    if (!control_head(c, 0x0609BF8Cu)) return;
    if (!control_repick(c, 12, 0x0609BFCAu, 0x0609BFD2u)) return;
    if (rd32(c->r[14] + 12) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C70E, 0x0609BFE4u);
    }
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606EA28, 0x0609BFEEu);
    wr32(c->r[14] + 16, c->r[0]);
    if (c->r[0] == 0) goto leave;
    c->r[4] = c->r[14];
    GCALL(c, st031::F_0609C02E, 0x0609BFFCu);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
leave:
    pop_saves(c, S);
    RTS(c);
}

// 0609C02E: the attack decision of control record R4 against its nearest opponent (+16), after a
// success roll: on the ground a jump in from 128.0 to 160.0 now and then, close and middle presses
// (down on even draws); the presses at an airborne opponent, from above and from below; a press then
// faces the opponent.
SH2_ENTRY void st031_0609C02E(sh2_ctx *c) {
    push_saves(c, st031::SAVES_0609C02E);
    c->r[14] = rd32(c->r[4] + 8);
    c->r[13] = rd32(c->r[4] + 16);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609C03Eu);
    if ((c->r[0] & 0xFFu) == 0) {
        decision_leave(c);
        return;
    }
    c->r[0] = act::X;
    c->r[11] = k0::F_0601BBBC;
    c->r[3] = rd32(c->r[13] + act::X);
    decide(c);
}
SH2_ENTRY void st031_0609C058(sh2_ctx *c) {
    decide(c);
}
