// The stage fighter's motion mode 17, its defeat: the task retired once the animation ends; on every
// tick of frame 0 the puffs (two 1-in-16 chances) and the sparks with their sound (1 in 8); at the first
// tick of frame 1 the 320-byte object that carries its stats, then sound 24. The draws are used as
// drawn (no absolute value).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st131/st131.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

void defeat_return(sh2_ctx *c) {
    pop_saves(c, st131::SAVES_0609D09C);
    RTS(c);
}

}  // namespace

// 0609D09C: motion mode 17, R4 = the fighter (R14). 0609D24C: the frame 1 test, R0 = the frame.
// 0609D1E8: the spark's description at its scale (+42), then the rest of the spark; 0609D2FA: the
// released object's fields from its +156 on. Both are entered in the routine's frame with R14 = the
// fighter and R13 = the record being filled (the description, the object), as the routine holds them;
// nothing enters them from elsewhere, so each takes its value from the fighter's field, not from a
// register loaded before it.
SH2_INNER(st131_fighter_defeat, 0x0609D09Cu, 0x0609D1E8u, 0x0609D24Cu, 0x0609D2FAu)
void st131_fighter_defeat(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609D24Cu) goto frame_1;
    if (e == 0x0609D1E8u) goto spark_scale;
    if (e == 0x0609D2FAu) goto released_rest;
    push_saves(c, st131::SAVES_0609D09C);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        wr16(c->r[14] + tsk::STATE, 2);
        return defeat_return(c);
    }
    if (rd8(c->r[14] + act::FRAME) == 0) {
        c->r[13] = game::EFFECT_REQUEST;
        {
            const uint32_t a = c->r[14], q = c->r[13];
            wr32(q + 0, rd32(a + act::X));
            wr32(q + 4, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x5000u);
            wr32(q + 8, rd32(a + act::DEPTH));
            wr32(q + 12, rd32(a + act::X));
            wr32(q + 16, rd32(a + act::HEIGHT));
            wr32(q + 20, rd32(a + act::DEPTH));
            wr16(q + 26, 8);
        }
        for (c->r[11] = 0; c->r[11] < 2; c->r[11]++) {  // the two puff chances
            const uint32_t at = 0x0609D0E6u + 0x1Cu * c->r[11];
            GRANDOM(c, at);
            if ((c->r[0] & 0xFu) != 0) continue;
            GRANDOM_MOD(c, 6u, at + 0x08u, at + 0x10u);
            wr16(c->r[13] + 24, c->r[0] + 81u);
            GCALL_ARGS(c, game::F_0606F9C2, at + 0x18u, c->r[13]);
        }
        GRANDOM(c, 0x0609D12Cu);
        if ((c->r[0] & 7u) == 0) {
            c->r[13] = game::SPAWN_REQUEST;
            GCALL_ARGS(c, k0::F_060082B4, 0x0609D136u, 30u);
            GRANDOM_MOD(c, 96u, 0x0609D13Cu, 0x0609D144u);
            c->r[10] = c->r[0] - 48u;
            GRANDOM_MOD(c, 80u, 0x0609D14Cu, 0x0609D154u);
            {
                const uint32_t a = c->r[14], d = c->r[13];
                const uint32_t s = 2u * (uint32_t)rds8(a + act::FACING) - 1u;
                wr32(d + 4, rd32(a + act::X) - (((uint32_t)rds16(a + act::SCALE_X) * c->r[10] * s) << 8));
                wr32(d + 8, rd32(a + act::HEIGHT) - (((uint32_t)rds16(a + act::SCALE_Y) * c->r[0]) << 8));
                wr32(d + 12, rd32(a + act::DEPTH));
            }
        spark_scale:
            wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
            GRANDOM(c, 0x0609D1F0u);
            {
                const uint32_t a = c->r[14], d = c->r[13];
                wr8(d + 52, (c->r[0] & 1u) ? 9u : 4u);
                wr8(d + 54, 0);
                wr16(d + 50, 0x1850);
                wr8(d + 55, rd8(a + act::FACING));
                wr16(d + 46, rd16(a + act::DEPTH_BIAS) + 1u);
            }
            GCALL_ARGS(c, game::F_060780CA, 0x0609D21Cu, c->r[13]);
        }
    }
    c->r[0] = rd8(c->r[14] + act::FRAME);
frame_1:
    if (c->r[0] != 1 || rds16(c->r[14] + act::FRAME_TIMER) != 0) return defeat_return(c);
    GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607B5EA, 0x0609D25Eu, 0x0609D26Cu);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return defeat_return(c);
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609D278u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609D282u, c->r[13] + 76u);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609D28Cu, c->r[13] + 100u);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609D296u, c->r[13] + 120u);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609D2A0u, c->r[13] + 196u);
    {
        const uint32_t a = c->r[14], p = c->r[13];
        wr8(p + act::KIND, 1);
        wr8(p + act::ACTION, 12);
        wr8(p + act::MOTION, 44);
        wr16(p + act::COLOUR, 0x1840);
        wr32(p + act::X, rd32(a + act::X));
        wr32(p + act::HEIGHT, rd32(a + act::HEIGHT));
        wr32(p + act::DEPTH, rd32(a + act::DEPTH));
        for (uint32_t off = act::VX; off <= act::AHEIGHT; off += 4) wr32(p + off, 0);
    }
released_rest:
    const uint32_t fighter = c->r[14], obj = c->r[13];
    wr32(obj + act::MOTION_WORD, (uint32_t)(((int32_t)rds16(fighter + act::SCALE) * 32) / 256));
    wr16(obj + 182, 64);
    wr8(obj + act::FACING, rd8(fighter + act::FACING));
    wr16(obj + act::DEPTH_BIAS, rd16(fighter + act::DEPTH_BIAS) + 1u);
    wr16(obj + act::SCALE, 2u * rd16(fighter + act::SCALE));
    wr8(obj + act::BIT, rd8(fighter + act::BIT));
    wr8(obj + act::SAVED_SIDE, 0xFE);
    wr32(obj + 8, fighter);
    GCALL_ARGS(c, game::F_0606F434, 0x0609D33Au, c->r[14], c->r[13]);
    pop_saves(c, st131::SAVES_0609D09C);
    c->r[4] = 24;
    GJUMP(c, k0::F_060082B4);
}
