// Character A: motion mode 26 (the jump arc of actions 216 and 217 with its landing dust), motion mode 28
// (the projectile pair of action 222) and mode 27, the dash of ST013.BIN. Its action starters are held
// from guest/common/stage_held_st032_starters.cpp.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

// Mode 27 is ST013.BIN's dash, held in guest/common.
void st013_0609AE6C(sh2_ctx *c);
SH2_SAME(0x0609C430, st013_0609AE6C)

namespace {

constexpr uint32_t DESC = game::SPAWN_REQUEST;  // the shared spawn_description
constexpr uint32_t LANDED = 282;                // u8 landings of mode 26 (0 while airborne)

// Motion mode 26. `landing` enters at the dust's description (the fall-through of the height store).
void mode26(sh2_ctx *c, bool landing) {
    const uint32_t a = c->r[4];
    if (landing) goto dust;
    if (rd8(a + LANDED) != 0) goto ended;
    if (rd8(a + act::FRAME) <= 1) goto ended;
    if ((int32_t)rd32(a + act::VHEIGHT) < 0) {
        if ((int32_t)rd32(a + act::VX) > 0)
            wr32(a + act::VX, rd32(a + act::VX) + rd32(a + act::AX));
        else
            wr32(a + act::VX, 0);
        if (rd8(a + act::FACING) == 0)
            wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
        else
            wr32(a + act::X, rd32(a + act::X) - rd32(a + act::VX));
    } else {
        wr32(a + act::AHEIGHT, 0x3000);
    }
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR) || rd8(a + act::FRAME_LEN) != 255)
        goto ended;
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
    wr16(a + act::FRAME_TIMER, 0);
    wr8(a + LANDED, rd8(a + LANDED) + 1);
    wr32(DESC + 4, rd32(a + act::X));
    wr32(DESC + 8, rd32(a + act::HEIGHT));
dust:
    wr32(DESC + 12, rd32(c->r[4] + act::DEPTH));
    wr16(DESC + 42, rd16(c->r[4] + act::SCALE));
    wr8(DESC + 55, rd8(c->r[4] + act::FACING));
    wr16(DESC + 46, rd16(c->r[4] + act::DEPTH_BIAS));
    c->r[4] = DESC;
    GJUMP(c, game::F_0607862C);
ended:
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

// Motion mode 28: one projectile on the first tick of frame 4, one further ahead on that of frame 6.
struct launch_row {
    uint8_t frame;
    uint32_t ahead;  // X offset per unit of scale, before the facing's sign
    uint16_t h176;
    uint32_t rets[10];  // the return points of the launch's calls, in call order
};
constexpr launch_row LAUNCHES[2] = {
    {4,
     0x3000,
     0x0080,
     {0x0609C4AEu, 0x0609C4BCu, 0x0609C4C4u, 0x0609C4CCu, 0x0609C4D4u, 0x0609C4DCu, 0x0609C4E4u, 0x0609C56Cu,
      0x0609C574u}},
    {6,
     0x4000,
     0x0380,
     {0x0609C588u, 0x0609C596u, 0x0609C59Eu, 0x0609C5A6u, 0x0609C5AEu, 0x0609C5B6u, 0x0609C5BEu, 0x0609C646u,
      0x0609C64Eu}},
};

void mode28(sh2_ctx *c) {
    push_saves(c, st032::SAVES_0609C494);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    for (const launch_row &l : LAUNCHES) {
        if (rd8(c->r[14] + act::FRAME) != l.frame || rd16(c->r[14] + act::FRAME_TIMER) != 0) continue;
        GCALL_ARGS(c, k0::F_060094F4, l.rets[0], 320u);
        GCALL_ARGS(c, k0::F_06009478, l.rets[1], 176u, 528u, c->r[0], game::F_0607B5EA);
        c->r[13] = c->r[0];
        if (c->r[13] == 0) continue;
        GCALL_ARGS(c, game::F_0606CCFC, l.rets[2], c->r[13]);
        GCALL_ARGS(c, game::F_0606CD04, l.rets[3], c->r[13] + 76);
        GCALL_ARGS(c, game::F_0606CD3A, l.rets[4], c->r[13] + 100);
        GCALL_ARGS(c, game::F_0606CD5C, l.rets[5], c->r[13] + 120);
        GCALL_ARGS(c, game::F_0606CDB8, l.rets[6], c->r[13] + 196);
        {
            const uint32_t p = c->r[13], a = c->r[14];
            const uint32_t s = rds16(a + act::SCALE);
            const uint32_t d = 2 * rds8(a + act::FACING) - 1;
            wr8(p + act::KIND, 1);
            wr8(p + act::ACTION, 10);
            wr8(p + act::MOTION, 35);
            wr16(p + act::COLOUR, 0x1880);
            c->macl = s * l.ahead;
            wr32(p + act::X, rd32(a + act::X) - d * c->macl);
            c->macl = s * 0x3800;
            wr32(p + act::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
            wr32(p + act::DEPTH, rd32(a + act::DEPTH));
            wr32(p + act::VX, rd32(a + act::VX));
            for (uint32_t o : {act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
                wr32(p + o, c->r[12]);
            wr8(p + act::FACING, rd8(a + act::FACING));
            wr16(p + 176, l.h176);
            wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
            wr16(p + act::SCALE, s + (uint32_t)((int32_t)s / 2));
            wr16(p + 182, 64);
            wr8(p + 259, rd8(a + 259));
            wr8(p + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr32(p + 8, a);
        }
        GCALL_ARGS(c, game::F_0606F434, l.rets[7], c->r[14], c->r[13]);
        GCALL_ARGS(c, k0::F_060082B4, l.rets[8], 34u);
    }
    c->r[4] = c->r[14];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        pop_saves(c, st032::SAVES_0609C494);
        GJUMP(c, game::F_0606AA00);
    }
    pop_saves(c, st032::SAVES_0609C494);
    RTS(c);
}

}  // namespace

// 0609C318: motion mode 26, R4 = the actor.
SH2_ENTRY void st032_0609C318(sh2_ctx *c) {
    mode26(c, false);
}
// 0609C3CC: mode 26's landing dust, R4 = the actor.
SH2_ENTRY void st032_0609C3CC(sh2_ctx *c) {
    mode26(c, true);
}
// 0609C494: motion mode 28, R4 = the actor.
SH2_ENTRY void st032_0609C494(sh2_ctx *c) {
    mode28(c);
}
