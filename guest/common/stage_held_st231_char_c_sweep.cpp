// ST231.BIN's character C's motion mode 30, the sweeping shots, that stages hold at a shift (ST231.BIN's
// addresses; ST261.BIN holds it 0xA4 lower as its third fighter's): every fourth tick of animation frame
// 6 a GAME.BIN object of kind 1 (three task records) shot at 384 plus the sine of the angle accumulator
// / 128 (mirrored for facing 1) at speed 20, the accumulator advanced by 32; at the animation's end the
// flight 52.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t ACCUMULATOR = act::MODE_TIMER;  // s16 the sweep's angle accumulator (+180)

}  // namespace

// 0609B958: the sweeping shot step, R4 = the attacker (R14, R13, PR and MACL pushed, 8 bytes of locals:
// the cosine at R15, the sine at R15 + 4; R13 = the attacker, R14 = the shot); 0609B95A: R14 pushed.
// 0609B96E: the frame built, the frame is not 6: the end test.
// 0609B98C: the accumulator's sine, R4 = the accumulator, R2 = the sine's address, R3 = 1023.
// 0609B998: the angle from R14 = the accumulator's sine (plus 127 when negative); 0609B9A2: R14 shifted
// right by 2, R0 = the facing, R2 = 384; 0609B9A4: R14 shifted right by 3: the rest of the angle, the
// mirror, the sine and cosine, the allocation.
// 0609B9BE: R0 = the sine of the shot angle R14: its local on.
// 0609B9CE: the size call's delay slot, R0 = the count: the allocation.
// 0609B9DC: the allocation's result in R0.
// 0609B9F0: the first clear's delay slot (R4 = R14, the clear of +8/+12 skipped): the other clears on.
// 0609BA12: the shot's kind, action, mode, colour, position and X speed (R14 = the shot).
// 0609BA3C: its X, R0 = 124, R1 = the attacker's X, R3 = d x its X scale, R4 = 1; 0609BA48: the same with
// R3 x 5120 and R2 = 0x3800.
// 0609BA80: the X speed taken from R4 (the facing-1 division's delay slot), then the rest.
// 0609BADC: from the X speed's store, R0 = the X speed, R4 = 256.
// 0609BB1C: from the scale on, R0 = 164, R4 = 256; 0609BB24: R1 = 4 x the scale, R3 = the scale, R2 = the
// division's address.
// 0609BB5A: the flight 52 by a jump, the locals dropped.
SH2_BODY(stg_0609B958, st231::F_0609B958, st231::F_0609B95A, st231::F_0609B96E, st231::F_0609B98C,
         st231::F_0609B998, st231::F_0609B9A2, st231::F_0609B9A4, st231::F_0609B9BE, st231::F_0609B9CE,
         st231::F_0609B9DC, st231::F_0609B9F0, st231::F_0609BA12, st231::F_0609BA3C, st231::F_0609BA48,
         st231::F_0609BA80, st231::F_0609BADC, st231::F_0609BB1C, st231::F_0609BB24, st231::F_0609BB5A)
void stg_0609B958(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t a = 0, o = 0;
    if (entry == st231::F_0609B95A) {
        push_saves(c, st231::SAVES_0609B958, 1);
        goto pushed;
    }
    if (entry == st231::F_0609B96E) goto end_test;
    if (entry == st231::F_0609B98C) goto phase;
    if (entry == st231::F_0609B998) goto angle;
    if (entry == st231::F_0609B9A2) goto angle_2;
    if (entry == st231::F_0609B9A4) goto mirror;
    if (entry == st231::F_0609B9BE) goto sine_back;
    if (entry == st231::F_0609B9CE) goto counted;
    if (entry == st231::F_0609B9DC) goto block;
    if (entry == st231::F_0609B9F0) {
        c->r[4] = c->r[14];
        goto first_cleared;
    }
    if (entry == st231::F_0609BA12) goto fields;
    if (entry == st231::F_0609BA3C) goto x_product;
    if (entry == st231::F_0609BA48) goto x_store;
    if (entry == st231::F_0609BA80) {
        c->r[0] = c->r[4];
        goto speeds;
    }
    if (entry == st231::F_0609BADC) goto speeds;
    if (entry == st231::F_0609BB1C) goto scale;
    if (entry == st231::F_0609BB24) goto scale_product;
    if (entry == st231::F_0609BB5A) goto end;
    push_saves(c, st231::SAVES_0609B958);
pushed:
    c->r[13] = c->r[4];
    c->r[15] -= 8;
    if (rd8(c->r[13] + act::FRAME) != 6) goto end_test;
    GBINARY(c, k0::F_0601B7A4, (uint32_t)rds16(c->r[13] + act::FRAME_TIMER), 4u, img(m, 0x0609B976u));
    if (c->r[0] != 0) goto end_test;
    c->r[4] = (uint32_t)rds16(c->r[13] + ACCUMULATOR);
    c->r[2] = k0::F_06009764;
    c->r[3] = 1023;
phase:
    c->r[4] &= c->r[3];
    GCALL(c, k0::F_06009764, img(m, 0x0609B990u));
    c->r[14] = (uint32_t)(int32_t)(int16_t)c->r[0];
    if ((int32_t)c->r[14] < 0) c->r[14] += 127;
angle:
    c->r[14] = shar(c->r[14], 2);
    c->r[2] = 384;
    c->r[0] = (uint32_t)rds8(c->r[13] + act::FACING);
angle_2:
    c->r[14] = shar(c->r[14], 1);
mirror:
    c->r[14] = shar(c->r[14], 4) + c->r[2];
    if (c->r[0] != 0) c->r[14] = 1024 - c->r[14];
    GCALL_ARGS(c, k0::F_06009764, img(m, 0x0609B9BEu), c->r[14]);
sine_back:
    wr16(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, img(m, 0x0609B9C6u), c->r[14]);
    wr16(c->r[15], c->r[0]);
    GCALL_ARGS(c, k0::F_060094F4, img(m, 0x0609B9D0u), 320u);
counted:
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = game::F_0607B5EA;
    GCALL(c, k0::F_06009478, img(m, 0x0609B9D8u));
block:
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        wr16(c->r[13] + ACCUMULATOR, rd16(c->r[13] + ACCUMULATOR) + 32);
        goto end_test;
    }
    GCALL_ARGS(c, k0::F_060082B4, img(m, 0x0609B9E6u), 54u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CCFC, img(m, 0x0609B9F2u));
first_cleared:
    GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609B9FAu), c->r[14] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609BA02u), c->r[14] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609BA0Au), c->r[14] + obj::POS);
    GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x0609BA12u), c->r[14] + 196);
fields:
    a = c->r[13], o = c->r[14];
    c->r[4] = 1;
    wr8(o + act::KIND, c->r[4]);
    wr8(o + act::ACTION, c->r[4]);
    wr8(o + act::MOTION, 10);
    wr16(o + obj::COLOUR, 0x1860);
    c->r[3] = (2 * (uint32_t)rds8(a + act::FACING) - 1) * (uint32_t)rds16(a + act::SCALE_X);
    c->r[1] = rd32(a + act::X);
    c->r[0] = act::X;
x_product:
    c->macl = c->r[3] * 0x1400u;
    c->r[3] = c->macl;
    c->r[2] = 0x3800;
x_store:
    a = c->r[13], o = c->r[14];
    wr32(o + act::X, c->r[1] - c->r[3]);
    c->macl = (uint32_t)rds16(a + act::SCALE_Y) * c->r[2];
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    c->r[4] = 256;
    c->r[1] = (uint32_t)rds16(c->r[15] + 4) * 5120u;
    if (rds8(a + act::FACING) != 0) c->r[1] = 0u - c->r[1];
    c->r[0] = c->r[4];
    GCALL(c, k0::F_0601B6A0, img(m, 0x0609BA82u));
speeds:
    wr32(c->r[14] + act::VX, c->r[0]);
    c->r[1] = 0u - (uint32_t)rds16(c->r[15]) * 5120u;
    c->r[0] = c->r[4];
    GCALL(c, k0::F_0601B6A0, img(m, 0x0609BAF0u));
    wr32(c->r[14] + act::VHEIGHT, c->r[0]);
    a = c->r[13], o = c->r[14];
    wr32(o + act::VDEPTH, 0);
    wr32(o + 156, 0);
    wr32(o + act::AHEIGHT, 0);
    wr32(o + act::AX, 0);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    c->r[0] = act::SCALE;
    c->r[4] = 256;
scale:
    c->r[3] = (uint32_t)rds16(c->r[13] + act::SCALE);
    c->r[1] = c->r[3] << 2;
    c->r[2] = k0::F_0601B6A0;
scale_product:
    c->r[1] = (c->r[1] + c->r[3]) << 6;
    c->r[0] = c->r[4];
    GCALL(c, k0::F_0601B6A0, img(m, 0x0609BB30u));
    wr16(c->r[14] + act::SCALE, c->r[0]);
    wr8(c->r[14] + act::BIT, rd8(c->r[13] + act::BIT));
    wr8(c->r[14] + act::SAVED_SIDE, rd8(c->r[13] + act::SAVED_SIDE));
    GCALL_ARGS(c, game::F_0606F434, img(m, 0x0609BB46u), c->r[13], c->r[14]);
    wr16(c->r[13] + ACCUMULATOR, rd16(c->r[13] + ACCUMULATOR) + 32);
end_test:
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[15] += 8;
    end:
        c->r[4] = c->r[13];
        pop_saves(c, st231::SAVES_0609B958);
        GJUMP(c, img(m, st231::F_0609B49C));
    }
    c->r[15] += 8;
    pop_saves(c, st231::SAVES_0609B958);
    RTS(c);
}
