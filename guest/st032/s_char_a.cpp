// Character A: its action starters (each resets the action fields through GAME.BIN and writes the new
// action, motion mode and starting speeds), motion mode 26 (the jump arc of actions 216 and 217 with its
// landing dust), motion mode 28 (the projectile pair of action 222) and mode 27, the dash of ST013.BIN.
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
constexpr uint32_t KEEP = 278;                  // u8 cleared by the action-161 starter

// One starter: the carry of the X speed first or not, the action, the motion mode, up to four long
// writes (offset 0 ends), a byte write, the tail call of the facing from the pad or a plain return.
struct starter {
    uint32_t carry;
    uint8_t action, mode;
    struct {
        uint32_t at, v;
    } longs[4];
    uint32_t ret_carry, ret_reset, ret_clear;
    bool facing_tail;
};
enum which { S_23, S_24, S_161, S_184, S_216, S_217, S_218, S_219, S_222_SLOW, S_222_FAST, S_221 };
constexpr starter STARTERS[] = {
    {0, 23, 19, {{act::VX, 0x00060000u}, {act::CARRY, 0}}, 0, 0x0609C02Au, 0x0609C030u, false},
    {0,
     24,
     21,
     {{act::VX, 0xFFFA0000u}, {act::VHEIGHT, 0xFFFB8000u}, {act::AHEIGHT, 0x00006000u}},
     0,
     0x0609C05Au,
     0x0609C060u,
     false},
    {game::F_0606C62E,
     161,
     21,
     {{act::VX, 0x00030000u}, {act::VHEIGHT, 0xFFFE0000u}, {act::AHEIGHT, 0x00001400u}},
     0x0609C092u,
     0x0609C098u,
     0x0609C09Eu,
     true},
    {0, 184, 2, {}, 0, 0x0609C0DEu, 0x0609C0E4u, false},
    {game::F_0606C62E,
     216,
     26,
     {{act::VX, 0x00040000u},
      {act::VHEIGHT, 0xFFFB0000u},
      {act::AX, 0xFFFFC000u},
      {act::AHEIGHT, 0x00004000u}},
     0x0609C10Eu,
     0x0609C114u,
     0x0609C11Au,
     true},
    {game::F_0606C62E,
     217,
     26,
     {{act::VX, 0x00080000u},
      {act::VHEIGHT, 0xFFF80000u},
      {act::AX, 0xFFFFC000u},
      {act::AHEIGHT, 0x00003800u}},
     0x0609C1A0u,
     0x0609C1A6u,
     0x0609C1ACu,
     true},
    {0, 218, 27, {{act::VX, 0x000C0000u}, {act::AX, 0xFFFFC000u}}, 0, 0x0609C1EEu, 0x0609C1F4u, false},
    {0, 219, 27, {{act::VX, 0x000C0000u}, {act::AX, 0xFFFFC000u}}, 0, 0x0609C222u, 0x0609C228u, false},
    {0, 222, 28, {{act::VX, 0x00030000u}}, 0, 0x0609C254u, 0x0609C25Au, false},
    {0, 222, 28, {{act::VX, 0x00060000u}}, 0, 0x0609C284u, 0x0609C28Au, false},
    {0, 221, 29, {{act::MOTION_WORD, 64}}, 0, 0x0609C2F6u, 0x0609C2FCu, false},
};

enum start_point { P_START, P_CHAIN, P_AFTER_RESET };

void start(sh2_ctx *c, which w, start_point p) {
    const starter &s = STARTERS[w];
    if (p == P_AFTER_RESET) {
        c->r[14] = c->r[4];
        goto clear;
    }
    if (p == P_START) {
        push_saves(c, st032::SAVES_0609C01E);
    } else {
        push_saves(c, st032::SAVES_0609C01E, 1);
    }
    c->r[14] = c->r[4];
    if (w == S_221) {
        GCALL_ARGS(c, game::F_0606D428, 0x0609C2E8u, c->r[14], 64u);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    if (s.carry != 0) GCALL_ARGS(c, s.carry, s.ret_carry, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, s.ret_reset, c->r[14]);
clear:
    GCALL_ARGS(c, game::F_0606C612, s.ret_clear, c->r[14]);
    wr8(c->r[14] + act::ACTION, s.action);
    wr8(c->r[14] + act::MOTION, s.mode);
    wr8(c->r[14] + act::CROUCH, 0);
    if (w == S_184) wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    for (const auto &l : s.longs)
        if (l.at != 0) wr32(c->r[14] + l.at, l.v);
    if (w == S_184) wr32(c->r[14] + act::CARRY, 0);
    if (w == S_161) wr8(c->r[14] + KEEP, 0);
    if (s.facing_tail) {
        c->r[4] = c->r[14];
        pop_saves(c, st032::SAVES_0609C01E);
        GJUMP(c, game::F_0606C66E);
    }
leave:
    pop_saves(c, st032::SAVES_0609C01E);
    RTS(c);
}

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

// 0609C01E: action 23 in motion mode 19 at X speed 6.0.
SH2_ENTRY void st032_0609C01E(sh2_ctx *c) {
    start(c, S_23, P_START);
}
// 0609C050: action 24 in motion mode 21, backward and up.
SH2_ENTRY void st032_0609C050(sh2_ctx *c) {
    start(c, S_24, P_START);
}
// 0609C058: the delay slot of 0609C050's reset: R14 = R4, then the clear and the writes.
SH2_ENTRY void st032_0609C058(sh2_ctx *c) {
    start(c, S_24, P_AFTER_RESET);
}
// 0609C08A: action 161 with the carried speed, the facing from the pad.
SH2_ENTRY void st032_0609C08A(sh2_ctx *c) {
    start(c, S_161, P_START);
}
// 0609C0D2: action 184 on the floor.
SH2_ENTRY void st032_0609C0D2(sh2_ctx *c) {
    start(c, S_184, P_START);
}
// 0609C106 and 0609C198: actions 216 and 217, the jump arcs of mode 26.
SH2_ENTRY void st032_0609C106(sh2_ctx *c) {
    start(c, S_216, P_START);
}
SH2_ENTRY void st032_0609C198(sh2_ctx *c) {
    start(c, S_217, P_START);
}
// 0609C1E2 and 0609C216: actions 218 and 219, the dash of mode 27.
SH2_ENTRY void st032_0609C1E2(sh2_ctx *c) {
    start(c, S_218, P_START);
}
SH2_ENTRY void st032_0609C216(sh2_ctx *c) {
    start(c, S_219, P_START);
}
// 0609C24A: action 222 at 3.0 (pushes R14, then falls into 0609C24C, which pushes PR).
SH2_ENTRY void st032_0609C24A(sh2_ctx *c) {
    c->r[15] -= 4;
    wr32(c->r[15], c->r[14]);
    start(c, S_222_SLOW, P_CHAIN);
}
SH2_ENTRY void st032_0609C24C(sh2_ctx *c) {
    start(c, S_222_SLOW, P_CHAIN);
}
// 0609C278: action 222 at 6.0.
SH2_ENTRY void st032_0609C278(sh2_ctx *c) {
    start(c, S_222_FAST, P_START);
}
// 0609C2DC: action 221 in mode 29 when 64 points can be spent.
SH2_ENTRY void st032_0609C2DC(sh2_ctx *c) {
    start(c, S_221, P_START);
}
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
