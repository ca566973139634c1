// The second character kind's decisions: the command update (GAME.BIN's standard recognisers and the
// kind's slots 8, 10, 11, 12 and 13), the reaction step, the dispatcher (movement, the special commands,
// the commands of slots 12 and 13, the ground and the air attacks by the check bits), the special commands
// (action 46, the relocations by the selector bits, the leaps and glides by slot and selector), the
// commands of slots 12 and 13, the ground attacks (with action 161's box) and the air attacks. The frames
// and the return points are chosen inside the routines where no entry shows them.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st241/st241.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609A8E4: the ground-movement decision.
SH2_SAME(0x0609A8E4, st051_0609DB6C)

namespace {

constexpr sh2_saves FRAME{14, SH2_PR};
constexpr sh2_saves SPECIAL_FRAME{14, 13, 12, 11, 9, SH2_PR};  // then 16 bytes
constexpr sh2_saves AIR_FRAME{SH2_PR};
constexpr uint32_t DONE_1 = 294, DONE_2 = 298, DONE_3 = 302, DONE_4 = 306, DONE_8 = 322;
constexpr uint32_t DONE_10 = 330, DONE_11 = 334, DONE_12 = 338, DONE_13 = 342;

void leave_with(sh2_ctx *c, const sh2_saves &s, uint32_t v) {
    c->r[0] = v;
    pop_saves(c, s);
    RTS(c);
}

}  // namespace

// 0609A86A: the command update, R4 = the actor.
SH2_ENTRY void st241_0609A86A(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609A876u, c->r[14]);
    GCALL_ARGS(c, game::F_0606925C, 0x0609A884u, c->r[14], 0x06092CECu, 8u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609A892u, c->r[14], 0x06092CBCu, 10u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609A8A0u, c->r[14], 0x06092CD4u, 11u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609A8AEu, c->r[14], 0x06092E96u, 12u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609A8BCu, c->r[14], 0x06092EAEu, 13u);
    pop_saves(c, FRAME);
    RTS(c);
}

// 0609AF56: the reaction step, R4 = the actor: action 192 from a press of 0x0004 while drifting back in
// actions 96 to 98, then the pending reaction (184 the kind's own) by a jump.
SH2_ENTRY void st241_0609AF56(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0)
        GCALL_ARGS(c, game::F_0606B144, 0x0609AF7Au, c->r[14]);
    c->r[4] = c->r[14];
    c->r[2] = rd8(c->r[14] + act::REACTION) == 184 ? st241::F_0609A2EC : game::F_06069540;
    pop_saves(c, FRAME);
    GJUMP(c, c->r[2]);
}

// 0609AE5E: the decision dispatcher, R4 = the actor.
SH2_ENTRY void st241_0609AE5E(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) == 0) {
        if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st241::F_0609A8E4, 0x0609AE76u, c->r[14]);
        if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
            GCALL_ARGS(c, st241::F_0609AC18, 0x0609AE84u, c->r[14]);
            if (c->r[0] & 0xFFu) return leave_with(c, FRAME, c->r[0]);
        }
        if (rd8(c->r[14] + act::CHECKS) & 0x10u) {
            GCALL_ARGS(c, st241::F_0609ADB4, 0x0609AE94u, c->r[14]);
            if (c->r[0] & 0xFFu) return leave_with(c, FRAME, c->r[0]);
        }
        if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
            GCALL_ARGS(c, st241::F_0609AA2C, 0x0609AEA4u, c->r[14]);
            if (c->r[0] & 0xFFu) return leave_with(c, FRAME, c->r[0]);
        }
        if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st241::F_0609ABC2, 0x0609AEB4u, c->r[14]);
    }
    pop_saves(c, FRAME);
    RTS(c);
}

// 0609AC18: the special commands, R4 = the actor; R0 = 1 when one was taken. Frame R14, R13, R12, R11,
// R9, PR and 16 bytes; R14 = the actor, R12 = 1, R13 = 0, and from slot 8's rule on R4 = the selector, R6
// = its 0x0004 and R7 its 0x0001 bit; slot 10 to 13's flags in R2, R9, R5 and R11. Inner entries:
// 0609AC66 slot 8's rule at the 0x0001 test, 0609AD0C the 0x0001 column at slot 12's test (T = slot 12
// complete), 0609AD60 the close (R0 = R12).
SH2_INNER(st241_specials, 0x0609AC18u, 0x0609AC66u, 0x0609AD0Cu, 0x0609AD60u)
void st241_specials(sh2_ctx *c, uint32_t e) {
    uint32_t to = 0, flag = 0;
    int face = -1;
    switch (e) {
    case 0x0609AC66u: goto slot_8_centre;
    case 0x0609AD0Cu: goto slot_12_for_1;
    case 0x0609AD60u: goto close;
    default: break;
    }
    push_saves(c, SPECIAL_FRAME);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[12] = 1;
    c->r[13] = 0;
    if (rd8(c->r[14] + DONE_1) == 1) {
        to = game::F_0606C55E, flag = DONE_1;
        goto take;
    }
    c->r[4] = rd16(c->r[14] + act::CHANGED);
    c->r[6] = c->r[4] & 0x0004u;
    c->r[7] = c->r[4] & 0x0001u;
    if (rd8(c->r[14] + DONE_8) == 1) {
        if (c->r[6] != 0) {
            to = st241::F_0609A5C8, flag = DONE_8;
            goto take;
        }
    slot_8_centre:
        if (c->r[7] != 0) {
            to = st241::F_0609A604, flag = DONE_8;
            goto take;
        }
        if (c->r[4] & 0x0002u) {
            to = st241::F_0609A63C, flag = DONE_8;
            goto take;
        }
    }
    c->r[2] = rd8(c->r[14] + DONE_10);
    c->r[9] = rd8(c->r[14] + DONE_11);
    c->r[5] = rd8(c->r[14] + DONE_12);
    c->r[11] = rd8(c->r[14] + DONE_13);
    if (c->r[7] != 0) {
        if (c->r[2] == 1) {
            to = st241::F_0609A44A, flag = DONE_10, face = 0;
            goto take;
        }
        if (c->r[9] == 1) {
            to = st241::F_0609A44A, flag = DONE_11, face = 1;
            goto take;
        }
        c->t = c->r[5] == 1;
    slot_12_for_1:
        if (c->t) {
            to = st241::F_0609A4D6, flag = DONE_12, face = 0;
            goto take;
        }
        if (c->r[11] == 1) {
            to = st241::F_0609A4D6, flag = DONE_13, face = 1;
            goto take;
        }
    } else if (c->r[6] != 0) {
        const uint32_t slots[4] = {DONE_10, DONE_11, DONE_12, DONE_13};
        const uint32_t done[4] = {c->r[2], c->r[9], c->r[5], c->r[11]};
        for (uint32_t k = 0; k < 4; ++k)
            if (done[k] == 1) {
                to = k < 2 ? st241::F_0609A490 : st241::F_0609A508, flag = slots[k], face = (int)(k & 1);
                goto take;
            }
    }
    c->r[0] = 0;
    c->r[15] += 16;
    pop_saves(c, SPECIAL_FRAME);
    RTS(c);
    return;
take:
    if (face >= 0) wr8(c->r[14] + act::FACING, (uint32_t)face);
    GCALL_ARGS(c, to, 0x0609AD56u, c->r[14]);
    wr8(c->r[14] + flag, c->r[13]);
close:
    c->r[0] = c->r[12];
    c->r[15] += 16;
    pop_saves(c, SPECIAL_FRAME);
    RTS(c);
}

// 0609ADB4: the commands of slots 12 and 13, R4 = the actor; R0 = 1 when one was taken.
SH2_ENTRY void st241_0609ADB4(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14], sel = rd16(a + act::CHANGED);
    const bool s12 = rd8(a + DONE_12) == 1, s13 = rd8(a + DONE_13) == 1;
    uint32_t to = 0;
    if ((sel & 0x0001u) && (s12 || s13))
        to = st241::F_0609A4D6;
    else if ((sel & 0x0004u) && (s12 || s13))
        to = st241::F_0609A508;
    if (to == 0) return leave_with(c, FRAME, 0);
    wr8(a + act::FACING, s12 ? 0 : 1);
    GCALL_ARGS(c, to, 0x0609AE40u, c->r[14]);
    wr8(c->r[14] + (s12 ? DONE_12 : DONE_13), 0);
    leave_with(c, FRAME, 1);
}

// 0609AA2C: the ground attacks, R4 = the actor; R0 = 1 when an action was set.
SH2_ENTRY void st241_0609AA2C(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14], action = rd8(a + act::ACTION);
    const uint32_t held = rd16(a + act::HELD), dir = held & 0xF0u, press = rd16(a + act::PRESSED);
    uint32_t to = 0;
    if (action != 23) {
        if (rd8(a + DONE_2) == 1 || rd8(a + DONE_3) == 1) {
            const uint32_t flag = rd8(a + DONE_2) == 1 ? DONE_2 : DONE_3;
            wr8(a + act::FACING, flag == DONE_2 ? 0 : 1);
            GCALL_ARGS(c, st241::F_0609A28E, 0x0609AA5Au, c->r[14]);
            wr8(c->r[14] + flag, 0);
            return leave_with(c, FRAME, 1);
        }
    }
    if (action != 24 && rd8(a + DONE_4) == 1) {
        GCALL_ARGS(c, st241::F_0609A2C0, 0x0609AA8Au, c->r[14]);
        wr8(c->r[14] + DONE_4, 0);
        return leave_with(c, FRAME, 1);
    }
    if (dir == 0) {
        to = (press & 0x0001u) ? game::F_0606AF70 : (press & 0x0004u) ? game::F_0606AF0C : 0;
        if (to == 0) return leave_with(c, FRAME, 0);
    } else if (dir == 0x80u || dir == 0x40u) {
        if (press & 0x0001u) {
            to = game::F_0606AFA2;
        } else if (press & 0x0004u) {
            GCALL_ARGS(c, st241::F_0609A320, 0x0609AAEEu, c->r[14]);
            const uint32_t b = game::BOX_REQUEST;
            wr8(b + 4, 184);
            wr8(b + 5, 26);
            wr16(b + 6, 8), wr16(b + 8, 0xFFE0u), wr16(b + 10, 0);
            wr16(b + 12, 16), wr16(b + 14, 16), wr16(b + 16, 8);
            wr16(b + 18, 32), wr16(b + 20, 0), wr16(b + 22, 0);
            GCALL_ARGS(c, game::F_0606E0E0, 0x0609AB4Au, c->r[14], b);
            return leave_with(c, FRAME, 1);
        }
    } else if (dir == 0x20u) {
        to = (press & 0x0001u) ? game::F_0606B058 : (press & 0x0004u) ? game::F_0606AFD4 : 0;
    }
    if (to == 0 && (held & 0x0020u))
        to = (press & 0x0001u) ? game::F_0606B058 : (press & 0x0004u) ? game::F_0606AFD4 : 0;
    if (to == 0) return leave_with(c, FRAME, 0);
    GCALL_ARGS(c, to, 0x0609ABB8u, c->r[14]);
    leave_with(c, FRAME, 1);
}

// 0609ABC2: the air attacks, R4 = the actor; R0 = 1 when an action was set. Only PR is saved. 0609AC00:
// the last rule (action 176) with R6 = the press's 0x0004 bit and the frame pushed; R4 = the actor there
// (the body's: no other path reaches it).
SH2_INNER(st241_air_attacks, 0x0609ABC2u, 0x0609AC00u)
void st241_air_attacks(sh2_ctx *c, uint32_t e) {
    uint32_t to = 0;
    if (e == 0x0609AC00u) goto last;
    push_saves(c, AIR_FRAME);
    {
        const uint32_t a = c->r[4], held = rd16(a + act::HELD), press = rd16(a + act::PRESSED);
        if (rd8(a + act::ACTION) != 178 && (press & 0x0001u)) {
            to = st241::F_0609A400;
        } else if (held & 0x0020u) {
            if ((press & 0x0004u) == 0) return leave_with(c, AIR_FRAME, 0);
            to = st241::F_0609A39A;
        } else {
            c->r[6] = press & 0x0004u;
            goto last;
        }
    }
    GCALL(c, to, 0x0609ABFAu);
    return leave_with(c, AIR_FRAME, 1);
last:
    if (c->r[6] == 0) return leave_with(c, AIR_FRAME, 0);
    GCALL(c, st241::F_0609A364, 0x0609AC0Au);
    leave_with(c, AIR_FRAME, 1);
}
