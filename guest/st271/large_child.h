// The large GAME.BIN objects of the fighters' motions, and the one that fighter A's mode 17 and fighter
// B's effect shower create on their
// fighter at the first tick of animation frame 1: its fields before the scale (kind 1, action 12,
// motion mode 44, colour 0x1840, the fighter's position, at rest) and from the scale on (+156 = the
// fighter's scale * 32 / 256 truncated toward zero, a life of 64, the facing, the depth bias + 1, the
// scale `scale`, the contact bit, side 254, the fighter as its parent).
#pragma once
#include <stdint.h>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// A large GAME.BIN object (320 bytes in the object records 176 to 528) with the handler `h` into
// R`dst`, 0 when there was no room; with room its five blocks reset. The return points follow `ret`, 12
// apart.
#define ST271_NEW_LARGE_OBJECT(dst, h, ret)                                                                  \
    do {                                                                                                     \
        GNEW_TASK(c, 320, 0xB0, 0x210, (h), (ret), (ret) + 12u);                                             \
        c->r[dst] = c->r[0];                                                                                 \
        if (c->r[dst] != 0) {                                                                                \
            GCALL_ARGS(c, game::F_0606CCFC, (ret) + 24u, c->r[dst]);                                         \
            GCALL_ARGS(c, game::F_0606CD04, (ret) + 36u, c->r[dst] + 76);                                    \
            GCALL_ARGS(c, game::F_0606CD3A, (ret) + 48u, c->r[dst] + 100);                                   \
            GCALL_ARGS(c, game::F_0606CD5C, (ret) + 60u, c->r[dst] + 120);                                   \
            GCALL_ARGS(c, game::F_0606CDB8, (ret) + 72u, c->r[dst] + 196);                                   \
        }                                                                                                    \
    } while (0)

inline void st271_large_child_start(uint32_t o, uint32_t a) {
    wr8(o + act::KIND, 1);
    wr8(o + act::ACTION, 12);
    wr8(o + act::MOTION, 44);
    wr16(o + act::COLOUR, 0x1840);
    wr32(o + act::X, rd32(a + act::X));
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr32(o + act::VDEPTH, 0);
    wr32(o + act::VHEIGHT, 0);
    wr32(o + act::VX, 0);
    wr32(o + act::AHEIGHT, 0);
    wr32(o + act::AX, 0);
}

inline void st271_large_child_rest(uint32_t o, uint32_t a, int32_t fighter_scale, uint32_t scale) {
    wr32(o + act::MOTION_WORD, (uint32_t)(fighter_scale * 32 / 256));
    wr16(o + obj::LIFE, 64);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
    wr16(o + act::SCALE, scale);
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, 254);
    wr32(o + obj::PARENT, a);
}
