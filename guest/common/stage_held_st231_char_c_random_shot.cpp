// ST231.BIN's character C's motion mode 29, the random-angle shot, that stages hold at a shift (ST231.BIN's
// addresses; ST261.BIN holds it 0xA4 lower as its third fighter's): on the first tick of animation frame
// 2 a GAME.BIN object of kind 1 (three task records) shot at an angle of 320 to 383 at speed 32, with
// the sound 29 and an effect object at the shot; at the animation's end the flight 52.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_unit.h"

void st231_0609B92A(sh2_ctx *c);  // the end: the facing, the depth bias, the pops, the effect by a jump

namespace {

constexpr uint32_t D = game::SPAWN_REQUEST;  // the object description the effect object takes

}  // namespace

// 0609B736: the random-angle shot step, R4 = the attacker (R0 = 88; R14, R13, R12, PR and MACL pushed,
// 8 bytes of locals: the cosine at R15, the sine at R15 + 4; R13 = the attacker, R14 = the shot).
// 0609B744: past the pushes, R0 = 88: the locals, the end test, the frame test.
// 0609B74C: the animation has ended (the frame built): the flight by a jump.
// 0609B7A8: the allocation past the size, R0 = the count, R4 = 176, R5 = 528.
// 0609B7B2: the allocation's result in R14.
// 0609B7E2: the shot's kind, action, mode, colour and direction factor (R0 = 186).
// 0609B7E8: from the action's store, R3 = 7 (the kind written).
// 0609B80E: the position and the speeds, R1 = the attacker's X, R2 = R3 = d x its X scale.
// 0609B826: from the height's store, R0 = 128, R1 = the attacker's height, MACL = 0x3800 x its +168.
// 0609B854: from the zero of +156 (R0 = 144, R12 = 0); 0609B856: its store (R0 = 156); 0609B858: from
// the store of +152.
// 0609B866: from the facing's store, R3 = the facing, R5 = the shot.
// 0609B884: from +261, R5 = the shot: the owner, the stat bytes, the sound; 0609B886: the same with R3 =
// the stat copy's address.
// 0609B898: the effect's description from its position (R12 = 0).
// 0609B8B6: its scale, action 16 (R2) and +54 = R12 (0), R4 = the description.
// 0609B8CA: its colour, R3 = 0x1800.
// 0609B928: its end, R1 = the shot's facing, R4 = the description.
SH2_BODY(stg_0609B736, st231::F_0609B736, st231::F_0609B744, st231::F_0609B74C, st231::F_0609B7A8,
         st231::F_0609B7B2, st231::F_0609B7E2, st231::F_0609B7E8, st231::F_0609B80E, st231::F_0609B826,
         st231::F_0609B854, st231::F_0609B856, st231::F_0609B858, st231::F_0609B866, st231::F_0609B884,
         st231::F_0609B886, st231::F_0609B898, st231::F_0609B8B6, st231::F_0609B8CA, st231::F_0609B928)
void stg_0609B736(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t a = 0, o = 0;
    if (entry == st231::F_0609B744) goto pushed;
    if (entry == st231::F_0609B74C) goto ended;
    if (entry == st231::F_0609B7A8) goto counted;
    if (entry == st231::F_0609B7B2) goto block;
    if (entry == st231::F_0609B7E2) goto fields;
    if (entry == st231::F_0609B7E8) goto action;
    if (entry == st231::F_0609B80E) goto position;
    if (entry == st231::F_0609B826) goto height;
    if (entry == st231::F_0609B854) goto zero_156;
    if (entry == st231::F_0609B856) goto store_156;
    if (entry == st231::F_0609B858) goto zero_152;
    if (entry == st231::F_0609B866) goto facing;
    if (entry == st231::F_0609B884) goto side;
    if (entry == st231::F_0609B886) goto side_copy;
    if (entry == st231::F_0609B898) goto desc;
    if (entry == st231::F_0609B8B6) goto desc_scale;
    if (entry == st231::F_0609B8CA) goto desc_colour;
    if (entry == st231::F_0609B928) goto desc_end;
    c->r[0] = act::ANIM_END;
    push_saves(c, st231::SAVES_0609B736);
    c->r[13] = c->r[4];
pushed:
    c->r[15] -= 8;
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
    ended:
        c->r[4] = c->r[13];
        c->r[15] += 8;
        pop_saves(c, st231::SAVES_0609B736);
        GJUMP(c, img(m, st231::F_0609B49C));
    }
    if (rd8(c->r[13] + act::FRAME) != 2 || rd16(c->r[13] + act::FRAME_TIMER) != 0) goto leave;
    GRANDOM(c, img(m, 0x0609B784u));
    c->r[14] = (c->r[0] & 63u) | 320u;
    GCALL_ARGS(c, k0::F_06009764, img(m, 0x0609B792u), c->r[14]);
    wr16(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, img(m, 0x0609B79Cu), c->r[14]);
    wr16(c->r[15], c->r[0]);
    GCALL_ARGS(c, k0::F_060094F4, img(m, 0x0609B7A6u), 320u);
    c->r[4] = 176;
    c->r[5] = 528;
counted:
    c->r[6] = c->r[0];
    c->r[7] = game::F_0607B5EA;
    GCALL(c, k0::F_06009478, img(m, 0x0609B7B0u));
    c->r[14] = c->r[0];
block:
    if (c->r[14] == 0) goto leave;
    GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609B7BAu), c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609B7C2u), c->r[14] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609B7CAu), c->r[14] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609B7D2u), c->r[14] + obj::POS);
    GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x0609B7DAu), c->r[14] + 196);
    c->r[0] = act::KIND;
fields:
    wr8(c->r[14] + act::KIND, 1);
    c->r[3] = 7;
action:
    o = c->r[14];
    wr8(o + act::ACTION, c->r[3]);
    wr8(o + act::MOTION, 4);
    wr16(o + obj::COLOUR, 0x0060);
    c->r[2] = (2 * (uint32_t)rds8(c->r[13] + act::FACING) - 1) * (uint32_t)rds16(c->r[13] + act::SCALE_X);
    c->r[3] = c->r[2];
    c->r[1] = rd32(c->r[13] + act::X);
    c->r[0] = act::X;
position:
    a = c->r[13], o = c->r[14];
    c->macl = c->r[2] * 0x1400u;
    wr32(o + act::X, c->r[1] - c->macl);
    c->r[1] = rd32(a + act::HEIGHT);
    c->macl = (uint32_t)rds16(a + act::SCALE_Y) * 0x3800u;
    c->r[0] = act::HEIGHT;
height:
    a = c->r[13], o = c->r[14];
    wr32(o + act::HEIGHT, c->r[1] - c->macl);
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr32(o + act::VX, (uint32_t)rds16(c->r[15] + 4) << 5);
    wr32(o + act::VHEIGHT, 0u - ((uint32_t)rds16(c->r[15]) << 5));
    c->r[12] = 0;
    wr32(o + act::VDEPTH, c->r[12]);
    c->r[0] = act::VDEPTH;
zero_156:
    c->r[0] = 156;
store_156:
    wr32(c->r[14] + 156, c->r[12]);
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
    c->r[3] = game::F_0606F434;
side_copy:
    a = c->r[13], o = c->r[5];
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + obj::PARENT, a);
    GCALL_ARGS(c, game::F_0606F434, img(m, 0x0609B892u), a, o);
    GCALL_ARGS(c, k0::F_060082B4, img(m, 0x0609B896u), 29u);
    c->r[12] = 0;
    c->r[0] = act::X;
desc:
    o = c->r[14];
    wr32(D + 4, rd32(o + act::X));
    wr32(D + 8, rd32(o + act::HEIGHT));
    wr32(D + 12, rd32(o + act::DEPTH));
    for (uint32_t k = 16; k <= 36; k += 4) wr32(D + k, c->r[12]);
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
desc_end:
    c->r[0] = 55;
    st231_0609B92A(c);
    return;
leave:
    c->r[15] += 8;
    pop_saves(c, st231::SAVES_0609B736);
    RTS(c);
}
