// Routines of ST052.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

// 0609F078: the movement reaction of a fighting kind, R4 = the actor: from the held word, the action, the
// facing and the posture at most one of GAME.BIN's movement actions (depth-plane change, the actions of
// button 2, jump, the turns, lowering and raising, walking and standing), entered by a tail jump to its
// setter. R14 is pushed and used for the held word.
void st052_0609F078(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14};
    push_saves(c, SAVES);
    const uint32_t a = c->r[4];
    c->r[14] = rd16(a + act::HELD);
    const uint32_t p = c->r[14];
    const uint32_t action = rd8(a + act::ACTION);
    const uint32_t f = rd8(a + act::FACING);
    uint32_t to = 0;
    if (p & 0xA800u) {
        to = game::F_0606C25C;
    } else if (p & 0x0002u) {
        to = (p & 0x10u) ? game::F_0606AE20 : (p & 0x20u) ? game::F_0606AE7C : game::F_0606ADC4;
    } else if (action != 25 && (p & 0x10u)) {
        to = game::F_0606AB4E;
    } else {
        if (action != 17) {
            if (rd8(a + act::CROUCH) == 0) {
                if (f == 1 && (p & 0x80u)) {
                    wr8(a + act::FACING, 0);
                    to = game::F_0606AAAC;
                } else if (f == 0 && (p & 0x40u)) {
                    wr8(a + act::FACING, 1);
                    to = game::F_0606AAAC;
                }
            }
            if (to == 0 && action == 19) goto crouch;
        }
        if (to == 0 && rd8(a + act::CROUCH) == 1) {
            if (f == 1 && (p & 0x80u)) {
                wr8(a + act::FACING, 0);
                to = game::F_0606AAF4;
            } else if (f == 0 && (p & 0x40u)) {
                wr8(a + act::FACING, 1);
                to = game::F_0606AAF4;
            }
        }
        if (to != 0) goto leave;
        if (action == 20) goto raise;
    crouch:
        if (rd8(a + act::CROUCH) == 0 && (p & 0x20u)) {
            to = game::F_0606AA5C;
            goto leave;
        }
        if (action == 21) goto stand;
    raise:
        if (rd8(a + act::CROUCH) == 1 && (p & 0x20u) == 0) {
            to = game::F_0606AA84;
            goto leave;
        }
        if (action == 16 && rd8(a + act::CROUCH) == 0 &&
            ((f == 1 && (p & 0xF0u) == 0x40u) || (f == 0 && (p & 0xF0u) == 0x80u))) {
            to = game::F_0606AB1C;
            goto leave;
        }
    stand:
        if (action == 22 && (p & 0xF0u) == 0) to = game::F_0606AA00;
    }
leave:
    pop_saves(c, SAVES);
    if (to != 0) GJUMP(c, to);
    RTS(c);
}

// 0609CCB0: the rest of a projectile's set-up, R14 = the thrower, R13 = the projectile, R2 = its offset
// ahead (scaled), R12 = 0: its position, speed, facing, scale and owner fields, then GAME.BIN's copy of
// the thrower's bytes (a tail call). The frame R14, R13, R12, PR, MACL is popped.
void st052_0609CCB0(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, 13, 12, SH2_PR, SH2_MACL};
    const uint32_t a = c->r[14], o = c->r[13];
    wr32(o + act::X, rd32(a + act::X) - c->r[2]);
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 0x3C00));
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr32(o + act::VX, 0x00080000u);
    wr32(o + act::VDEPTH, c->r[12]);
    wr32(o + act::VHEIGHT, c->r[12]);
    wr32(o + act::MOTION_WORD, c->r[12]);
    wr32(o + act::AHEIGHT, c->r[12]);
    wr32(o + act::AX, c->r[12]);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(o + act::SCALE, rd16(a + act::SCALE));
    wr16(o + 182, 0x0020);
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + 8, a);
    c->r[4] = a;
    c->r[5] = o;
    pop_saves(c, SAVES);
    GJUMP(c, game::F_0606F434);
}
