// Character C's motion mode 29, the random-angle shot: on the first tick of animation frame 2 a GAME.BIN
// object of kind 1 (three task records) shot at an angle of 320 to 383 at speed 32, with the sound 29 and
// an effect object at the shot; at the animation's end the flight 52.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609B92A: the end (the facing R1 at R4 + R0, the depth bias, the effect object by a jump), the same
// code as other stages' copies, held in guest/common.
void st231_0609B92A(sh2_ctx *c);
SH2_SAME(0x0609B92A, st231_0609B92A)

namespace {

constexpr uint32_t D = game::SPAWN_REQUEST;  // the object description the effect object takes

enum entry : uint32_t {
    E_START = 0x0609B736u,
    E_PUSHED = 0x0609B744u,
    E_BLOCK = 0x0609B7B2u,
    E_FIELDS = 0x0609B7E2u,
    E_POSITION = 0x0609B80Eu,
    E_ZERO_156 = 0x0609B854u,
    E_ZERO_152 = 0x0609B858u,
    E_FACING = 0x0609B866u,
    E_SIDE = 0x0609B884u,
    E_DESC = 0x0609B898u,
    E_DESC_SCALE = 0x0609B8B6u,
    E_DESC_COLOUR = 0x0609B8CAu,
};

void leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st231::SAVES_0609B736);
    RTS(c);
}

}  // namespace

// 0609B736: the random-angle shot step, R4 = the attacker (R0 = 88; R14, R13, R12, PR and MACL pushed,
// 8 bytes of locals: the cosine at R15, the sine at R15 + 4; R13 = the attacker, R14 = the shot).
// 0609B744: past the pushes, R0 = 88: the locals, the end test, the frame test.
// 0609B7B2: the allocation's result in R14.
// 0609B7E2: the shot's kind, action, mode, colour and direction factor (R0 = 186).
// 0609B80E: the position and the speeds, R1 = the attacker's X, R2 = R3 = d x its X scale.
// 0609B854: from the store of +156 (R12 = 0); 0609B858: from the store of +152.
// 0609B866: from the facing's store, R3 = the facing, R5 = the shot.
// 0609B884: from +261, R5 = the shot: the owner, the stat bytes, the sound.
// 0609B898: the effect's description from its position (R12 = 0).
// 0609B8B6: its scale, action 16 (R2) and +54 = R12 (0), R4 = the description.
// 0609B8CA: its colour, R3 = 0x1800.
SH2_INNER(st231_random_shot, 0x0609B736u, 0x0609B744u, 0x0609B7B2u, 0x0609B7E2u, 0x0609B80Eu, 0x0609B854u,
          0x0609B858u, 0x0609B866u, 0x0609B884u, 0x0609B898u, 0x0609B8B6u, 0x0609B8CAu)
void st231_random_shot(sh2_ctx *c, uint32_t e) {
    uint32_t a = 0, o = 0;
    switch (e) {
    case E_PUSHED: goto pushed;
    case E_BLOCK: goto block;
    case E_FIELDS: goto fields;
    case E_POSITION: goto position;
    case E_ZERO_156: goto zero_156;
    case E_ZERO_152: goto zero_152;
    case E_FACING: goto facing;
    case E_SIDE: goto side;
    case E_DESC: goto desc;
    case E_DESC_SCALE: goto desc_scale;
    case E_DESC_COLOUR: goto desc_colour;
    default: break;
    }
    c->r[0] = act::ANIM_END;
    push_saves(c, st231::SAVES_0609B736);
    c->r[13] = c->r[4];
pushed:
    c->r[15] -= 8;
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        c->r[15] += 8;
        pop_saves(c, st231::SAVES_0609B736);
        GJUMP(c, st231::F_0609B49C);
    }
    if (rd8(c->r[13] + act::FRAME) != 2 || rd16(c->r[13] + act::FRAME_TIMER) != 0) return leave(c);
    GRANDOM(c, 0x0609B784u);
    c->r[14] = (c->r[0] & 63u) | 320u;
    GCALL_ARGS(c, k0::F_06009764, 0x0609B792u, c->r[14]);
    wr16(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, 0x0609B79Cu, c->r[14]);
    wr16(c->r[15], c->r[0]);
    GNEW_TASK(c, 320u, 176u, 528u, game::F_0607B5EA, 0x0609B7A6u, 0x0609B7B0u);
    c->r[14] = c->r[0];
block:
    if (c->r[14] == 0) return leave(c);
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609B7BAu, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609B7C2u, c->r[14] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609B7CAu, c->r[14] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609B7D2u, c->r[14] + obj::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609B7DAu, c->r[14] + 196);
    c->r[0] = act::KIND;
fields:
    o = c->r[14];
    wr8(o + act::KIND, 1);
    wr8(o + act::ACTION, 7);
    wr8(o + act::MOTION, 4);
    wr16(o + obj::COLOUR, 0x0060);
    c->r[2] = (2 * (uint32_t)rds8(c->r[13] + act::FACING) - 1) * (uint32_t)rds16(c->r[13] + act::SCALE_X);
    c->r[3] = c->r[2];
    c->r[1] = rd32(c->r[13] + act::X);
    c->r[0] = act::X;
position:
    a = c->r[13], o = c->r[14];
    wr32(o + act::X, c->r[1] - c->r[2] * 0x1400u);
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x3800u);
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr32(o + act::VX, (uint32_t)rds16(c->r[15] + 4) << 5);
    wr32(o + act::VHEIGHT, 0u - ((uint32_t)rds16(c->r[15]) << 5));
    c->r[12] = 0;
    wr32(o + act::VDEPTH, c->r[12]);
    c->r[0] = act::VDEPTH;
zero_156:
    wr32(c->r[14] + 156, c->r[12]);
    c->r[0] = 156;
zero_152:
    wr32(c->r[14] + act::AHEIGHT, c->r[12]);
    wr32(c->r[14] + act::AX, c->r[12]);
    c->r[3] = (uint32_t)rds8(c->r[13] + act::FACING);
    c->r[5] = c->r[14];
    c->r[0] = act::FACING;
facing:
    a = c->r[13], o = c->r[5];
    wr8(o + act::FACING, c->r[3]);
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
    wr16(o + act::SCALE, rd16(a + act::SCALE));
    wr16(o + obj::LIFE, 64);
    wr8(o + act::BIT, rd8(a + act::BIT));
    c->r[0] = act::SAVED_SIDE;
side:
    a = c->r[13], o = c->r[5];
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + obj::PARENT, a);
    GCALL_ARGS(c, game::F_0606F434, 0x0609B892u, a, o);
    GCALL_ARGS(c, k0::F_060082B4, 0x0609B896u, 29u);
    c->r[12] = 0;
    c->r[0] = act::X;
desc:
    o = c->r[14];
    wr32(D + 4, rd32(o + act::X));
    wr32(D + 8, rd32(o + act::HEIGHT));
    wr32(D + 12, rd32(o + act::DEPTH));
    wr32(D + 16, c->r[12]);
    wr32(D + 20, c->r[12]);
    wr32(D + 24, c->r[12]);
    wr32(D + 28, c->r[12]);
    wr32(D + 32, c->r[12]);
    wr32(D + 36, c->r[12]);
    c->r[0] = act::SCALE;
    c->r[2] = 16;
    c->r[4] = D;
desc_scale:
    wr16(c->r[4] + 42, rd16(c->r[14] + act::SCALE));
    wr8(c->r[4] + 52, c->r[2]);
    wr8(c->r[4] + 54, c->r[12]);
    c->r[0] = 54;
    c->r[3] = 0x1800;
desc_colour:
    wr16(c->r[4] + 50, rd16(c->r[14] + obj::COLOUR) | c->r[3]);
    c->r[1] = rd8(c->r[14] + act::FACING);
    c->r[0] = 55;
    st231_0609B92A(c);
}
