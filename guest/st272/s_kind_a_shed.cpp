// The first own kind's shedding and release: while the animation's frame 0 plays, two one-in-16 chances
// of a shed effect (kinds 97 to 102) between points above and below the actor and a one-in-8 chance of a
// piece of debris with sound 30; on the first tick of frame 1 one larger child (GAME.BIN's large object,
// action 12, motion mode 44) with sound 24; at the animation's end the actor is marked for removal. Every
// random draw is reduced, then taken through the run-time absolute value, before it is used.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t EFFECT = game::EFFECT_REQUEST;
constexpr uint32_t REQ = game::SPAWN_REQUEST;

}  // namespace

// 0609A572: R4 = the actor (R14); a local halfword below the saves holds the debris' offset r.
SH2_ENTRY void st272_0609A572(sh2_ctx *c) {
    push_saves(c, st272::SAVES_0609A572);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        wr16(c->r[14] + act::STATE, 2);
        goto done;
    }
    if (rd8(c->r[14] + act::FRAME) == 0) {
        {
            const uint32_t a = c->r[14];
            const uint32_t off = (uint32_t)rds16(a + act::SCALE_Y) << 13;
            wr32(EFFECT + 0, rd32(a + act::X));
            wr32(EFFECT + 4, rd32(a + act::HEIGHT) - off);
            wr32(EFFECT + 8, rd32(a + act::DEPTH));
            wr32(EFFECT + 12, rd32(a + act::X));
            wr32(EFFECT + 16, rd32(a + act::HEIGHT) + off);
            wr32(EFFECT + 20, rd32(a + act::DEPTH));
            wr16(EFFECT + 26, 4);
        }
        // The two effect chances.
        GCALL(c, k0::F_06012336, 0x0609A5C8u);
        GCALL_ARGS(c, k0::F_0601BBBC, 0x0609A5D0u, c->r[0] & 15u);
        if (c->r[0] == 0) {
            GCALL(c, k0::F_06012336, 0x0609A5D8u);
            c->r[1] = c->r[0];
            c->r[0] = 6;
            GCALL(c, k0::F_0601B86C, 0x0609A5E0u);
            GCALL_ARGS(c, k0::F_0601BBBC, 0x0609A5E6u, c->r[0]);
            wr16(EFFECT + 24, c->r[0] + 97);
            GCALL_ARGS(c, game::F_0606F9C2, 0x0609A5F2u, EFFECT);
        }
        GCALL(c, k0::F_06012336, 0x0609A5FAu);
        GCALL_ARGS(c, k0::F_0601BBBC, 0x0609A602u, c->r[0] & 15u);
        if (c->r[0] == 0) {
            GCALL(c, k0::F_06012336, 0x0609A60Au);
            c->r[1] = c->r[0];
            c->r[0] = 6;
            GCALL(c, k0::F_0601B86C, 0x0609A612u);
            GCALL_ARGS(c, k0::F_0601BBBC, 0x0609A618u, c->r[0]);
            wr16(EFFECT + 24, c->r[0] + 97);
            GCALL_ARGS(c, game::F_0606F9C2, 0x0609A624u, EFFECT);
        }
        // The debris chance.
        GCALL(c, k0::F_06012336, 0x0609A62Cu);
        GCALL_ARGS(c, k0::F_0601BBBC, 0x0609A634u, c->r[0] & 7u);
        if (c->r[0] != 0) goto done;
        GCALL_ARGS(c, k0::F_060082B4, 0x0609A63Cu, 30u);
        GCALL(c, k0::F_06012336, 0x0609A644u);
        GCALL_ARGS(c, k0::F_0601BBBC, 0x0609A64Cu, c->r[0] & 63u);
        wr16(c->r[15], c->r[0] - 32);
        GCALL(c, k0::F_06012336, 0x0609A656u);
        c->r[1] = c->r[0];
        c->r[0] = 24;
        GCALL(c, k0::F_0601B86C, 0x0609A65Eu);
        GCALL_ARGS(c, k0::F_0601BBBC, 0x0609A664u, c->r[0]);
        {
            const uint32_t a = c->r[14];
            const uint32_t r = (uint32_t)rds16(c->r[15]);
            wr32(REQ + 4,
                 rd32(a + act::X) -
                     (((2 * (uint32_t)rds8(a + act::FACING) - 1) * r * (uint32_t)rds16(a + act::SCALE_X))
                      << 8));
            wr32(REQ + 8, rd32(a + act::HEIGHT) - ((c->r[0] * (uint32_t)rds16(a + act::SCALE_Y)) << 8));
            wr32(REQ + 12, rd32(a + act::DEPTH));
            wr16(REQ + 42, rd16(a + act::SCALE));
        }
        GCALL(c, k0::F_06012336, 0x0609A6A8u);
        GCALL_ARGS(c, k0::F_0601BBBC, 0x0609A6B0u, c->r[0] & 1u);
        wr8(REQ + 52, c->r[0] == 0 ? 4 : 9);
        wr8(REQ + 54, 0);
        wr16(REQ + 50, 0x1850);
        wr8(REQ + 55, rd8(c->r[14] + act::FACING));
        wr16(REQ + 46, rd16(c->r[14] + act::DEPTH_BIAS) + 1);
        GCALL_ARGS(c, game::F_060780CA, 0x0609A6D6u, REQ);
        goto done;
    }
    if (rd8(c->r[14] + act::FRAME) != 1 || rd16(c->r[14] + act::FRAME_TIMER) != 0) goto done;
    // The release: one child of three records.
    GCALL_ARGS(c, k0::F_060094F4, 0x0609A6F2u, 320u);
    c->r[6] = c->r[0];
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
    c->r[7] = game::F_0607B5EA;
    GCALL(c, k0::F_06009478, 0x0609A6FEu);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto done;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609A70Au, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609A712u, c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609A71Au, c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609A722u, c->r[13] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609A72Au, c->r[13] + obj::STATE_BLOCK);
    {
        const uint32_t a = c->r[14], o = c->r[13];
        const int32_t k = (int32_t)rds16(a + act::SCALE) * 32;
        wr8(o + act::KIND, 1);
        wr8(o + act::ACTION, 12);
        wr8(o + act::MOTION, 44);
        wr16(o + act::COLOUR, 0x1840);
        wr32(o + act::X, rd32(a + act::X));
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        for (uint32_t f : {act::VX + 8, act::VHEIGHT, act::VX, act::AHEIGHT, act::AX}) wr32(o + f, 0);
        wr32(o + act::AX + 8, (uint32_t)(k / 256));
        wr16(o + obj::LIFE, 0x0040);
        wr8(o + act::FACING, rd8(a + act::FACING));
        wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
        wr16(o + act::SCALE, rd16(a + act::SCALE));
        wr8(o + act::BIT, rd8(a + act::BIT));
        wr8(o + act::SAVED_SIDE, 0xFE);
        wr32(o + 8, a);
    }
    GCALL_ARGS(c, game::F_0606F434, 0x0609A798u, c->r[14], c->r[13]);
    c->r[4] = 24;
    c->r[15] += 4;
    pop_saves(c, st272::SAVES_0609A572);
    GJUMP(c, k0::F_060082B4);
done:
    c->r[15] += 4;
    pop_saves(c, st272::SAVES_0609A572);
    RTS(c);
}
