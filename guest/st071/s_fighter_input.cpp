// The fighter's frame routines and input routines: the reaction step (9999 in the second value pair,
// the pad recovery from actions 96 to 98, reaction 184 to its own starter), the command recognisers
// (the standard ones and slots 16 and 17), the input checks its check flags allow, the motion step
// (modes 17 and 26 to 28, the common step otherwise), the attack buttons by the held direction, guard
// and evade, and the command special of the completed slot.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

// 0609DFC8: the fighter's set-up: its parameter block and a scale of 1.5.
SH2_SAME(0x0609DFC8, st013_0609C14C)
// 0609F07A: the ground movement input (turn, crouch, walk, jump, plane change).
SH2_SAME(0x0609F07A, st012_0609A81E)
// 0609F328: PR, R12, R13 and R14 popped, return.
SH2_SAME(0x0609F328, stage_060A0008)

// 0609F058: the command recognisers of actor R4: the standard ones, then slot 16 (the special toward
// +X) and slot 17 (toward -X), the last by a tail call.
SH2_ENTRY void st071_0609F058(sh2_ctx *c) {
    const sh2_saves &S = st071::SAVES_0609DFD6;
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609F062u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609F06Cu, c->r[14], game::KIND_E_SLOT8, 16u);
    c->r[4] = c->r[14];
    c->r[5] = game::KIND_E_SLOT9;
    c->r[6] = 17;
    pop_saves(c, S);
    GJUMP(c, game::F_0606925C);
}

// 0609F438: the input checks of actor R4, none while a reaction is pending: bit 0 the ground movement,
// bit 2 the command special and bit 1 the attack buttons (either ending the checks when it acted),
// bit 3 guard and evade; bit 4 runs nothing.
SH2_ENTRY void st071_0609F438(sh2_ctx *c) {
    const sh2_saves &S = st071::SAVES_0609DFD6;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto done;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st071::F_0609F07A, 0x0609F450u, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, st071::F_0609F3DE, 0x0609F462u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st071::F_0609F216, 0x0609F486u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st071::F_0609F332, 0x0609F49Cu, c->r[14]);
done:
    pop_saves(c, S);
    RTS(c);
}

// 0609F4B0: the motion step of actor R4: the mode's routine, then the asked-for re-run of the checks.
SH2_ENTRY void st071_0609F4B0(sh2_ctx *c) {
    const sh2_saves &S = st071::SAVES_0609DFD6;
    push_saves(c, S);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 17: GCALL_ARGS(c, st071::F_0609E0A0, 0x0609F4CCu, c->r[14]); break;
    case 26: GCALL_ARGS(c, st071::F_0609E3BC, 0x0609F4D6u, c->r[14]); break;
    case 27: GCALL_ARGS(c, st071::F_0609E94A, 0x0609F4E0u, c->r[14]); break;
    case 28: GCALL_ARGS(c, st071::F_0609EA54, 0x0609F4EAu, c->r[14]); break;
    default: GCALL_ARGS(c, game::F_0606943C, 0x0609F4F4u, c->r[14]); break;
    }
    if (rds8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st071::F_0609F438, 0x0609F502u, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609F512: the reaction step of actor R4.
SH2_ENTRY void st071_0609F512(sh2_ctx *c) {
    const sh2_saves &S = st071::SAVES_0609DFD6;
    push_saves(c, S);
    c->r[14] = c->r[4];
    wr16(c->r[14] + act::STUN_MAX, 9999);
    wr16(c->r[14] + act::STUN, 9999);
    {
        const uint32_t a = c->r[14], action = rd8(a + act::ACTION);
        if (action >= 96 && action <= 98 && (int32_t)rd32(a + act::AX) < 0 &&
            (rd16(a + act::PRESSED) & 0x0004u) != 0)
            GCALL_ARGS(c, game::F_0606B144, 0x0609F548u, a);
    }
    c->r[4] = c->r[14];
    pop_saves(c, S);
    if (rd8(c->r[4] + act::REACTION) == 184) GJUMP(c, st071::F_0609DFD6);
    GJUMP(c, game::F_06069540);
}

namespace {

// An action of the attack buttons: the setter, R0 = 1.
#define BUTTON_ACTION(c, fn, ret)                                                                            \
    do {                                                                                                     \
        GCALL_ARGS((c), (fn), (ret), (c)->r[14]);                                                            \
        (c)->r[0] = 1;                                                                                       \
        goto done;                                                                                           \
    } while (0)

// The attack buttons past the pushes of R14, R13 and R12 (R14 = the actor, R5 and R4 the masks of the
// first and second button): the held direction group kept in a local halfword.
void buttons(sh2_ctx *c) {
    push_saves(c, st071::SAVES_0609F216, 3);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[14] + act::HELD) & 0xF0u);
    {
        const uint32_t d = rd16(c->r[15]), p = rd16(c->r[14] + act::PRESSED);
        const bool b1 = (p & c->r[5]) != 0, b2 = (p & c->r[4]) != 0;
        if (d == 0) {
            if (b1) BUTTON_ACTION(c, game::F_0606AF70, 0x0609F250u);
            if (b2) BUTTON_ACTION(c, game::F_0606AF0C, 0x0609F262u);
        } else if (d == 0x80 || d == 0x40) {
            if (b1) BUTTON_ACTION(c, game::F_0606AF70, 0x0609F284u);
            if (b2) {
                GCALL_ARGS(c, st071::F_0609E00A, 0x0609F296u, c->r[14]);
                const uint32_t box = game::BOX_REQUEST;
                wr8(box + 4, 184);
                wr8(box + 5, 26);
                const int16_t ext[9] = {8, -32, 0, 32, 8, 8, 32, 0, 0};
                for (uint32_t i = 0; i < 9; ++i) wr16(box + 6 + 2 * i, (uint16_t)ext[i]);
                GCALL_ARGS(c, game::F_0606E0E0, 0x0609F2D6u, c->r[14], box);
                c->r[0] = 1;
                goto done;
            }
        } else if (d == 0x20) {
            if (b1) BUTTON_ACTION(c, game::F_0606B058, 0x0609F2EAu);
            if (b2) BUTTON_ACTION(c, game::F_0606AF0C, 0x0609F2FCu);
        }
    }
    {
        const uint32_t p = rd16(c->r[14] + act::PRESSED);
        if (rd16(c->r[15]) & 0x20u) {
            if (p & c->r[5]) BUTTON_ACTION(c, game::F_0606B058, 0x0609F312u);
            if (p & c->r[4]) BUTTON_ACTION(c, st071::F_0609E00A, 0x0609F320u);
        }
    }
    c->r[0] = 0;
done:
    c->r[15] += 4;
    GJUMP(c, st071::F_0609F328);
}

}  // namespace

// 0609F216: the attack buttons of actor R4; R0 = 1 when an action started.
SH2_ENTRY void st071_0609F216(sh2_ctx *c) {
    push(c, c->r[14]);
    push(c, c->r[13]);
    push(c, c->r[12]);
    c->r[14] = c->r[4];
    c->r[5] = 0x01;
    c->r[4] = 0x04;
    c->r[0] = act::HELD;
    buttons(c);
}
// 0609F224: the same past the pushes of R14, R13 and R12 (R5, R4 = the button masks, R0 = 418).
SH2_ENTRY void st071_0609F224(sh2_ctx *c) {
    buttons(c);
}

// 0609F332: guard and evade of actor R4 (held guard: action 60; the first button: action 178; the
// second: the air attack 176); R0 = 1 when an action started. A local keeps the held word.
SH2_ENTRY void st071_0609F332(sh2_ctx *c) {
    const sh2_saves &S = st071::SAVES_0609F332;
    push_saves(c, S);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    if (rd16(c->r[15]) & 0x02u) {
        GCALL(c, game::F_0606AED8, 0x0609F34Eu);
        c->r[0] = 1;
    } else if (rd16(c->r[4] + act::PRESSED) & 0x01u) {
        GCALL(c, game::F_0606B100, 0x0609F364u);
        c->r[0] = 1;
    } else if (rd16(c->r[4] + act::PRESSED) & 0x04u) {
        GCALL(c, st071::F_0609E03C, 0x0609F378u);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// 0609F3DE: the command special of actor R4: with the trigger bit 0x1000, a completed slot 16 faces
// +X and slot 17 -X, starts the beam (when the gauge allows) and clears the slot; R0 = 1 then.
SH2_ENTRY void st071_0609F3DE(sh2_ctx *c) {
    const sh2_saves &S = st071::SAVES_0609F3DE;
    constexpr uint32_t DONE16 = act::COMMANDS + 4 * 16 + 2, DONE17 = act::COMMANDS + 4 * 17 + 2;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[0] = 0;
    if ((rd16(c->r[14] + act::CHANGED) & 0x1000u) == 0) goto done;
    if (rd8(c->r[14] + DONE16) == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        GCALL_ARGS(c, st071::F_0609E05E, 0x0609F402u, c->r[14]);
        wr8(c->r[14] + DONE16, c->r[13]);
        c->r[0] = 1;
    } else if (rd8(c->r[14] + DONE17) == 1) {
        wr8(c->r[14] + act::FACING, 1);
        GCALL_ARGS(c, st071::F_0609E05E, 0x0609F420u, c->r[14]);
        wr8(c->r[14] + DONE17, c->r[13]);
        c->r[0] = 1;
    }
done:
    pop_saves(c, S);
    RTS(c);
}

#undef BUTTON_ACTION
