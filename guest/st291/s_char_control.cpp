// The stage character under computer control: the control task (its states; the target, GAME.BIN's
// approach, the nearest opponent, the close-fight decisions and the guard reaction while active; the
// decisions of state 17 during the airborne strike), the close-fight decisions and those of state 17,
// which press the pad words and set the command slots' completion flags by the distances and draws.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st291/st291.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT4 = 306, SLOT8 = 322, SLOT10 = 330, SLOT12 = 338, SLOT16 = 354;
constexpr uint32_t L_TOWARD = 0, L_DZ = 4, LOCALS = 8;

bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
bool lt(uint32_t v, uint32_t bound) {
    return (int32_t)v < (int32_t)bound;
}
bool gt(uint32_t v, uint32_t bound) {
    return (int32_t)v > (int32_t)bound;
}

// The close-fight decisions' end: the locals dropped, the frame popped.
void fight_exit(sh2_ctx *c) {
    c->r[15] += LOCALS;
    pop_saves(c, st291::SAVES_0609FF40);
    RTS(c);
}

}  // namespace

// 0609FDEA: the control task, R4 = the block (R14), +8 the character (R13), R12 = 0: the end once the
// character is past running or freed, nothing more while the event mode holds the pads, else the pads
// cleared and the state's step (0: the character stood up; 16: the target, the approach, the nearest
// opponent, the decisions and the guard reaction, state 17 in action 56; 17: its decisions, back to 16
// below action 40 or in 96 to 159; 48 and 49: the block freed).
// 0609FED0: state 16 past the nearest opponent (R0, T = none). 0609FF02: state 17's end (R0 = 86).
SH2_INNER(st291_control, 0x0609FDEAu, 0x0609FED0u, 0x0609FF02u)
void st291_control(sh2_ctx *c, uint32_t entry) {
    uint32_t n = 0;
    switch (entry) {
    case 0x0609FED0u: goto nearest_16;
    case 0x0609FF02u: goto end_17;
    default: break;
    }
    push_saves(c, st291::SAVES_0609FDEA);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < 48 &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, 48);
        goto dispatch;
    }
    if (rd8(k0::STORY_EVENT) != 0) goto leave;
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
dispatch:
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) goto leave;
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609FE3Cu, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, 16);
        goto leave;
    case 16: break;
    case 17: goto state_17;
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, st291::SAVES_0609FDEA);
        GJUMP(c, k0::F_060093FA);
    default: goto leave;
    }

    // State 16.
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609FE86u, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x0609FE8Eu);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609FEAAu, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609FEB2u, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    c->t = c->r[0] == 0;
nearest_16:
    if (!c->t) {
        GCALL_ARGS(c, st291::F_0609FF40, 0x0609FEDAu, c->r[14]);
        GCALL_ARGS(c, game::F_0606CBF8, 0x0609FEE2u, c->r[14]);
    }
    if (rd8(c->r[13] + act::ACTION) == 56) wr16(c->r[14] + ctl::STATE, 17);
    goto leave;

state_17:
    GCALL_ARGS(c, game::F_0606EA28, 0x0609FEF2u, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] != 0) GCALL_ARGS(c, st291::F_060A0426, 0x0609FF00u, c->r[14]);
    c->r[0] = act::ACTION;
end_17:
    n = rd8(c->r[13] + c->r[0]);
    if (n < 40 || (n >= 96 && n <= 159)) wr16(c->r[14] + ctl::STATE, 16);
leave:
    pop_saves(c, st291::SAVES_0609FDEA);
    RTS(c);
}

// 0609FF40: the close-fight decisions of the control block R4: me = +8 (R14), the nearest opponent = +16
// (R13), R12 = dx, R11 = dh; the direction toward the opponent and dz in the locals. Steering in actions
// 57, 218 and 168; else after a roll the power charge, the specials by their slots and draws, the ground
// attacks by the distance, the attacks against an opponent in the air or below, each press ending with
// the turn toward the opponent.
// 060A0104: the far special's draw test (R0 = the draw).
SH2_INNER(st291_fight, 0x0609FF40u, 0x060A0104u)
void st291_fight(sh2_ctx *c, uint32_t entry) {
    uint32_t me = 0, op = 0, dx = 0, dh = 0, toward = 0;
    if (entry == 0x060A0104u) goto far_test;
    push_saves(c, st291::SAVES_0609FF40);
    c->r[15] -= LOCALS;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609FF58u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609FF64u);
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609FF70u);
    wr32(c->r[15] + L_DZ, c->r[0]);
    wr32(c->r[15] + L_TOWARD, lt(rd32(c->r[14] + act::X), rd32(c->r[13] + act::X)) ? 0x80u : 0x40u);
    me = c->r[14], op = c->r[13], dx = c->r[12];

    // Steering in the charge, the dash and the low attack.
    switch (rd8(me + act::ACTION)) {
    case 57:
        if (!gt(dx, 0xC00000)) break;
        wr16(me + act::HELD, 4);
        return fight_exit(c);
    case 218:
        wr16(me + act::HELD, gt(rd32(me + act::HEIGHT), rd32(op + act::HEIGHT)) ? 0x10u : 0x20u);
        return fight_exit(c);
    case 168:
        wr16(me + act::HELD, lt(rd32(me + act::VDEPTH), rd32(op + act::DEPTH)) ? 0x10u : 0x20u);
        return fight_exit(c);
    default: break;
    }
    GCALL_ARGS(c, game::F_0606EF58, 0x0609FFB6u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return fight_exit(c);
    me = c->r[14], dx = c->r[12];
    if (gt(dx, 0xC00000) && grounded(me) && (int32_t)rds16(me + act::GAUGE) < 64) {
        wr16(me + act::HELD, 4);
        return fight_exit(c);
    }
    GRANDOM_MASK_ABS(c, 31u, 0x0609FFE0u, 0x0609FFE8u);
    if (c->r[0] == 0) {
        wr8(c->r[14] + SLOT8, 1);
        wr16(c->r[14] + act::CHANGED, 4);
        goto finish;
    }
    me = c->r[14], dx = c->r[12];
    if (gt(dx, 0xA00000) && lt(dx, 0xE00000) && grounded(me)) {
        const uint32_t z = rd32(me + act::DEPTH);
        wr8(me + SLOT10 + (rd8(me + act::FACING) != 0 ? 4 : 0), 1);
        if (z == 0)
            wr16(me + act::CHANGED, 2);
        else if (z == 0x600000)
            wr16(me + act::CHANGED, 1);
        else if (z == 0xC00000)
            wr16(me + act::CHANGED, 4);
        goto finish;
    }
    if (gt(dx, 0x1000000)) {
        GRANDOM(c, 0x060A0104u);
    far_test:
        GABS(c, c->r[0] & 31u, 0x060A010Cu);
        if (c->r[0] == 0) {
            wr16(c->r[14] + act::HELD, 0);
            wr16(c->r[14] + act::PRESSED, 4);
            goto finish;
        }
    }
    GRANDOM_MASK_ABS(c, 31u, 0x060A0128u, 0x060A0130u);
    if (c->r[0] == 0) {
        wr16(c->r[14] + act::HELD, rd32(c->r[15] + L_TOWARD));
        wr16(c->r[14] + act::PRESSED, 1);
        goto finish;
    }

    // Another lane: a low attack now and then from the ground.
    if (gt(rd32(c->r[15] + L_DZ), 0x100000)) {
        if (!grounded(c->r[14])) return fight_exit(c);
        GRANDOM_MASK_ABS(c, 15u, 0x060A015Au, 0x060A0162u);
        if (c->r[0] != 0 || !lt(c->r[12], 0x1000000)) return fight_exit(c);
        wr16(c->r[14] + act::HELD, 0x20);
        wr16(c->r[14] + act::PRESSED, 4);
        goto finish;
    }

    // Both on the ground: a jump or the long dash now and then, else the attack by the distance.
    me = c->r[14], op = c->r[13], dx = c->r[12];
    if (grounded(me) && grounded(op)) {
        if (gt(dx, 0x800000)) {
            if (lt(dx, 0x2000000)) {
                GRANDOM(c, 0x060A019Au);
                if ((c->r[0] & 3) == 0) {
                    wr16(c->r[14] + act::HELD, rd32(c->r[15] + L_TOWARD) | 0x10);
                    return fight_exit(c);
                }
            }
            if (gt(c->r[12], 0x1000000)) {
                GRANDOM_MASK_ABS(c, 15u, 0x060A01BEu, 0x060A01C6u);
                if (c->r[0] == 0) {
                    wr8(c->r[14] + SLOT12 + (rd8(c->r[14] + act::FACING) != 0 ? 4 : 0), 1);
                    wr16(c->r[14] + act::CHANGED, 4);
                    goto finish;
                }
            }
        }
        dx = c->r[12], toward = rd32(c->r[15] + L_TOWARD);
        uint32_t held = 0xFFFF, pressed = 0;
        if (lt(dx, 0x400000))
            held = toward, pressed = 4;
        else if (lt(dx, 0x800000))
            held = 0x20, pressed = 4;
        else if (lt(dx, 0x1000000))
            held = 0, pressed = 1;
        else if (lt(dx, 0x2000000))
            held = toward, pressed = 4;
        if (held != 0xFFFF) {
            wr16(c->r[14] + act::HELD, held);
            wr16(c->r[14] + act::PRESSED, pressed);
            goto finish;
        }
    }

    // Me on the ground, the opponent in the air.
    me = c->r[14], op = c->r[13], dx = c->r[12], dh = c->r[11];
    if (grounded(me) && airborne(op)) {
        if (lt(dx, 0x600000) && lt(dh, 0x600000)) {
            wr8(me + SLOT4, 1);
            goto finish;
        }
        if (lt(dx, 0x1000000) && lt(dh, 0x800000)) {
            wr16(me + act::HELD, rd32(c->r[15] + L_TOWARD));
            wr16(me + act::PRESSED, 4);
            goto finish;
        }
    }

    // Me above the opponent.
    if (lt(rd32(c->r[14] + act::HEIGHT), rd32(c->r[13] + act::HEIGHT))) {
        if (lt(c->r[12], 0x600000) && gt(c->r[11], 0x800000)) {
            GRANDOM_MASK_ABS(c, 15u, 0x060A0262u, 0x060A026Au);
            if (c->r[0] == 0) {
                wr8(c->r[14] + SLOT16, 1);
                wr16(c->r[14] + act::CHANGED, 1);
                return fight_exit(c);
            }
        }
        if (lt(c->r[12], 0xA00000) && gt(c->r[11], 0x800000)) {
            GRANDOM_MASK_ABS(c, 15u, 0x060A0290u, 0x060A0298u);
            if (c->r[0] == 0) {
                wr8(c->r[14] + SLOT16, 1);
                wr16(c->r[14] + act::CHANGED, 4);
                return fight_exit(c);
            }
        }
        bool to_e = false;
        if (lt(dx, 0x800000)) {
            if (gt(dh, 0xC00000)) {
                wr16(c->r[14] + act::HELD, 0x20);
                wr16(c->r[14] + act::PRESSED, 4);
                goto finish;
            }
            if (gt(dx, 0x600000) && gt(dh, 0x800000) && lt(dh, 0xC00000)) {
                wr16(c->r[14] + act::HELD, 0x20);
                wr16(c->r[14] + act::PRESSED, 1);
                goto finish;
            }
            to_e = true;
        } else if (gt(dx, 0x1000000) && gt(dh, 0xC00000)) {
            wr16(c->r[14] + act::HELD, 0);
            wr16(c->r[14] + act::PRESSED, 1);
            goto finish;
        } else if (lt(dx, 0xC00000)) {
            to_e = true;
        }
        if (to_e && lt(dh, 0x600000)) {
            wr16(c->r[14] + act::HELD, 0);
            wr16(c->r[14] + act::PRESSED, 4);
            goto finish;
        }
    }

    // Both in the air, me below the opponent and close.
    me = c->r[14], op = c->r[13];
    if (airborne(me) && airborne(op) && gt(rd32(me + act::HEIGHT), rd32(op + act::HEIGHT)) &&
        lt(c->r[12], 0x800000) && lt(c->r[11], 0x800000)) {
        wr8(me + SLOT12 + (rd8(me + act::FACING) != 0 ? 4 : 0), 1);
        wr16(me + act::CHANGED, 1);
        goto finish;
    }
    return fight_exit(c);

finish:
    GCALL_ARGS(c, game::F_0606EEFE, 0x060A041Au, c->r[14], c->r[13]);
    fight_exit(c);
}

// 060A0426: the decisions of control state 17, block R4: me = +8, the opponent = +16. Below a quarter of
// its power only down held; else the steering bits (away when close, toward when far, toward the
// opponent's lane), then after a roll the strike's button in action 222, or a close attack, or a far one
// one time in 16, each ending with the turn toward the opponent.
SH2_ENTRY void st291_060A0426(sh2_ctx *c) {
    uint32_t me = 0, op = 0, h = 0;
    push_saves(c, st291::SAVES_060A0426);
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GDIVIDE(c, (uint32_t)rds16(c->r[14] + act::GAUGE_MAX), 4u, 0x060A0438u);
    if ((int32_t)rds16(c->r[14] + act::GAUGE) < (int32_t)c->r[0]) {
        wr16(c->r[14] + act::HELD, 0x20);
        goto leave;
    }
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x060A0450u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x060A045Cu);
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x060A0468u);
    c->r[10] = c->r[0];
    me = c->r[14], op = c->r[13];
    h = rd16(me + act::HELD);
    if (lt(c->r[12], 0x600000)) h |= gt(rd32(me + act::X), rd32(op + act::X)) ? 0x80u : 0x40u;
    if (gt(c->r[12], 0xC00000)) h |= gt(rd32(me + act::X), rd32(op + act::X)) ? 0x40u : 0x80u;
    if (lt(c->r[11], 0x600000)) h |= gt(rd32(me + act::HEIGHT), rd32(op + act::HEIGHT)) ? 0x20u : 0x10u;
    if (gt(c->r[11], 0x800000)) h |= gt(rd32(me + act::HEIGHT), rd32(op + act::HEIGHT)) ? 0x10u : 0x20u;
    if (gt(c->r[10], 0x100000)) h |= gt(rd32(me + act::DEPTH), rd32(op + act::DEPTH)) ? 0x8000u : 0x0800u;
    wr16(me + act::HELD, h);
    GCALL_ARGS(c, game::F_0606EF58, 0x060A050Au, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    if (rd8(c->r[14] + act::ACTION) == 222) {
        if (lt(c->r[12], 0x800000)) wr16(c->r[14] + act::PRESSED, 4);
        goto leave;
    }
    if (!lt(c->r[10], 0x100000)) goto leave;
    if (lt(c->r[12], 0x600000) && lt(c->r[11], 0x800000)) {
        wr16(c->r[14] + act::HELD, 0);
        wr16(c->r[14] + act::PRESSED, 1);
        goto turn;
    }
    if (!lt(c->r[12], 0x1000000)) goto leave;
    GRANDOM_MASK_ABS(c, 15u, 0x060A0556u, 0x060A055Eu);
    if (c->r[0] != 0) goto leave;
    wr16(c->r[14] + act::HELD, 0);
    wr16(c->r[14] + act::PRESSED, 4);
turn:
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    pop_saves(c, st291::SAVES_060A0426);
    GJUMP(c, game::F_0606EEFE);
leave:
    pop_saves(c, st291::SAVES_060A0426);
    RTS(c);
}
