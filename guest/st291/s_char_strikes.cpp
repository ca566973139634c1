// The stage character's motion modes 39 (the lane strike: an attack object and a second object 192.0 in
// front in the depth lane of the setter) and 40 (the dash with its afterimages).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st291/st291.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DESC = game::SPAWN_REQUEST;
constexpr uint32_t LANE = act::AX;  // s32 +148: the strike's depth lane 0, 1 or 2
constexpr uint32_t CONTACTS = act::CONTACTS;
constexpr sh2_saves SAVES_R14_PR{14, SH2_PR};

// The strike point into the object o: 192.0 in front, the actor's height, the lane's depth (none written
// for another lane value).
void strike_point(uint32_t o, uint32_t a) {
    wr32(o + act::X, rd32(a + act::X) - (uint32_t)((2 * (int32_t)rds8(a + act::FACING) - 1) * 0xC00000));
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
    if (rd32(a + LANE) == 0)
        wr32(o + act::DEPTH, 0);
    else if (rd32(a + LANE) == 1)
        wr32(o + act::DEPTH, 0x600000);
    else if (rd32(a + LANE) == 2)
        wr32(o + act::DEPTH, 0xC00000);
}
void copy_sides(uint32_t o, uint32_t a) {
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
}

}  // namespace

// 0609E846: motion mode 39, the lane strike of actor R4 (R13), R12 = 0, R14 the object being set up:
// standing once the animation ends; on frame 21's first tick the attack object and the second object at
// the strike point, then sound 31 as a tail call.
SH2_ENTRY void st291_0609E846(sh2_ctx *c) {
    uint32_t a = 0, o = 0;
    push_saves(c, st291::SAVES_0609E846);
    c->r[13] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, st291::SAVES_0609E846);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[13] + act::FRAME) != 21 || rd16(c->r[13] + act::FRAME_TIMER) != 0) goto leave;
    GCALL_ARGS(c, k0::F_060094F4, 0x0609E87Au, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609E88Au, 176u, 528u, c->r[0], game::F_0607B5EA);
    if (c->r[0] != 0) {
        c->r[14] = c->r[0];
        GCALL_ARGS(c, game::F_0606CCFC, 0x0609E896u, c->r[14]);
        GCALL_ARGS(c, game::F_0606CD04, 0x0609E8A0u, c->r[14] + 76);
        GCALL_ARGS(c, game::F_0606CD3A, 0x0609E8AAu, c->r[14] + 100);
        GCALL_ARGS(c, game::F_0606CD5C, 0x0609E8B4u, c->r[14] + 120);
        GCALL_ARGS(c, game::F_0606CDB8, 0x0609E8BEu, c->r[14] + 196);
        a = c->r[13], o = c->r[14];
        wr8(o + act::KIND, 3);
        wr8(o + act::ACTION, 217);
        wr8(o + act::MOTION, c->r[12]);
        wr16(o + act::COLOUR, rd16(a + act::COLOUR));
        strike_point(o, a);
        for (uint32_t f = act::MOTION_WORD; f >= act::VX; f -= 4) wr32(o + f, c->r[12]);
        wr8(o + act::FACING, rd8(a + act::FACING));
        wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
        wr16(o + act::SCALE, rd16(a + act::SCALE));
        copy_sides(o, a);
        wr32(o + 8, a);
        GCALL_ARGS(c, game::F_0606F434, 0x0609E94Cu, c->r[13], c->r[14]);
    }
    GCALL_ARGS(c, k0::F_060094F4, 0x0609E954u, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609E964u, 176u, 528u, c->r[0], game::F_0607C074);
    if (c->r[0] == 0) goto leave;
    c->r[14] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609E970u, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609E97Au, c->r[14] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609E984u, c->r[14] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609E98Eu, c->r[14] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609E998u, c->r[14] + 196);
    a = c->r[13], o = c->r[14];
    wr16(o + 182, 192);
    wr16(o + act::MODE_TIMER, 60);
    wr8(o + act::KIND, c->r[12]);
    wr8(o + act::MOTION, 21);
    wr8(o + act::BOX_PAT, 2);
    wr16(o + act::COLOUR, 0x1850);
    strike_point(o, a);
    for (uint32_t f = act::AHEIGHT; f >= act::VX; f -= 4) wr32(o + f, c->r[12]);
    wr32(o + act::MOTION_WORD, 8);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::SCALE, rd16(a + act::SCALE));
    copy_sides(o, a);
    GCALL_ARGS(c, game::F_0606F434, 0x0609EA24u, c->r[13], c->r[14]);
    c->r[4] = 31;
    pop_saves(c, st291::SAVES_0609E846);
    GJUMP(c, k0::F_060082B4);
leave:
    pop_saves(c, st291::SAVES_0609E846);
    RTS(c);
}

// 0609EAF8: motion mode 40, the dash of actor R4 (R14): on frame 2 an afterimage every third tick, the
// height speed steered by the pad, the rush along the facing, a contact ending the frame; held at the
// floor; at the animation's end falling in the air, else landing.
SH2_ENTRY void st291_0609EAF8(sh2_ctx *c) {
    uint32_t a = 0;
    push_saves(c, SAVES_R14_PR);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::FRAME) == 2) {
        GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 3u, 0x0609EB0Cu);
        if (c->r[0] == 0) {
            a = c->r[14];
            wr32(DESC + 4, rd32(a + act::X));
            wr32(DESC + 8, rd32(a + act::HEIGHT));
            wr32(DESC + 12, rd32(a + act::DEPTH));
            for (uint32_t f = 36; f >= 16; f -= 4) wr32(DESC + f, 0);
            wr16(DESC + 42, rd16(a + act::SCALE));
            wr16(DESC + 48, 8);
            wr8(DESC + 52, rd8(a + act::ACTION));
            wr8(DESC + 53, rd8(a + act::FRAME));
            wr8(DESC + 54, 59);
            wr16(DESC + 50, rd16(a + act::COLOUR) | 0x1800u);
            wr8(DESC + 55, rd8(a + act::FACING));
            wr16(DESC + 46, rd16(a + act::DEPTH_BIAS) - 1);
            wr32(DESC + 0, a);
            GCALL_ARGS(c, game::F_060782CC, 0x0609EB6Au, DESC);
        }
        a = c->r[14];
        if ((rd16(a + act::HELD) & 0x10) && (int32_t)rd32(a + act::VHEIGHT) > -0x40000)
            wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) - 0x8000);
        if ((rd16(a + act::HELD) & 0x20) && (int32_t)rd32(a + act::VHEIGHT) < 0x40000)
            wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + 0x8000);
        wr32(a + act::X, rd8(a + act::FACING) != 0 ? rd32(a + act::X) - rd32(a + act::VX)
                                                   : rd32(a + act::X) + rd32(a + act::VX));
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        if (rd8(a + CONTACTS) & 7) {
            wr16(a + act::FRAME_TIMER, 0);
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
        }
    }
    a = c->r[14];
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR))
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR)) {
            c->r[3] = game::F_0606AD8C;
        } else {
            wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
            c->r[3] = game::F_0606ACC0;
        }
        pop_saves(c, SAVES_R14_PR);
        GJUMP(c, c->r[3]);
    }
    pop_saves(c, SAVES_R14_PR);
    RTS(c);
}
