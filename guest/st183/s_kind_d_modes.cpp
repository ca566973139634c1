// Fighter kind D's motion mode 27, the projectile: on animation frames 0 to 2 a type-3 object at the
// actor each frame, on the first tick of frame 3 the 320-byte projectile ahead of it at 8.0 (its stat
// bytes copied by a tail call), standing once the animation ends.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609EB06: motion mode 27 of actor R4 (R14 the actor, R13 the projectile, R12 = 0). 0609EBF0: the
// projectile's fields from its type (R0 = 186, R2 = 3), the frame built.
SH2_INNER(st183_kind_d_shot, 0x0609EB06u, 0x0609EBF0u)
void st183_kind_d_shot(sh2_ctx *c, uint32_t e) {
    constexpr uint32_t Q = game::SPAWN_REQUEST;
    if (e == 0x0609EBF0u) goto fields;
    push_saves(c, st183::SAVES_0609A574);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st183::SAVES_0609A574);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) <= 2) {
        wr32(Q + 0, c->r[14]);
        wr32(Q + 4, rd32(c->r[14] + act::X));
        wr32(Q + 8, rd32(c->r[14] + act::HEIGHT));
        wr32(Q + 12, rd32(c->r[14] + act::DEPTH));
        wr16(Q + 42, rd16(c->r[14] + act::SCALE));
        wr16(Q + 46, rd16(c->r[14] + act::DEPTH_BIAS) + 1u);
        wr16(Q + 50, rd16(c->r[14] + act::COLOUR));
        wr8(Q + 52, 251 + rd8(c->r[14] + act::FRAME));
        wr8(Q + 54, c->r[12]);
        wr8(Q + 55, rd8(c->r[14] + act::FACING));
        GCALL_ARGS(c, game::F_060781D0, 0x0609EB9Au, Q);
    }
    if (rd8(c->r[14] + act::FRAME) != 3 || rd16(c->r[14] + act::FRAME_TIMER) != 0) goto out;
    GNEW_TASK(c, 320, 0xB0, 0x210, game::F_0607B5EA, 0x0609EBB4u, 0x0609EBC0u);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto out;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609EBCCu, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609EBD4u, c->r[13] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609EBDCu, c->r[13] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609EBE4u, c->r[13] + obj::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609EBECu, c->r[13] + 196);
    c->r[0] = obj::KIND;
    c->r[2] = 3;
fields : {
    const uint32_t a = c->r[14], o = c->r[13];
    wr8(o + c->r[0], c->r[2]);
    wr8(o + obj::ANIMATION, 254);
    wr8(o + act::MOTION, 51);
    wr16(o + obj::COLOUR, 64);
    c->macl =
        (uint32_t)((int32_t)(int16_t)(2 * rds8(a + act::FACING) - 1) * (int32_t)rds16(a + act::SCALE_X));
    wr32(o + obj::X, rd32(a + act::X) - c->macl * 0x2800u);
    c->macl = (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 0x3C00);
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    wr32(o + obj::VX, 0x00080000u);
    wr32(o + obj::VDEPTH, c->r[12]);
    wr32(o + obj::VHEIGHT, c->r[12]);
    wr32(o + obj::ADEPTH, c->r[12]);
    wr32(o + obj::AHEIGHT, c->r[12]);
    wr32(o + obj::AX, c->r[12]);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(o + obj::SCALE, rd16(a + act::SCALE));
    wr16(o + obj::LIFE, 0x0020);
    wr8(o + obj::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + obj::PARENT, a);
    c->r[4] = a;
    c->r[5] = o;
}
    pop_saves(c, st183::SAVES_0609A574);
    GJUMP(c, game::F_0606F434);
out:
    pop_saves(c, st183::SAVES_0609A574);
    RTS(c);
}
