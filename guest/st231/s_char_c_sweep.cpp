// Character C's motion mode 30, the sweeping shots: every fourth tick of animation frame 6 a GAME.BIN
// object of kind 1 (three task records) shot at 384 plus the sine of the angle accumulator / 128
// (mirrored for facing 1) at speed 20, the accumulator advanced by 32; at the animation's end the flight
// 52.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t ACCUMULATOR = act::MODE_TIMER;  // s16 the sweep's angle accumulator (+180)

enum entry : uint32_t {
    E_START = 0x0609B958u,
    E_ANGLE = 0x0609B998u,
    E_MIRROR = 0x0609B9A4u,
    E_BLOCK = 0x0609B9DCu,
    E_FIELDS = 0x0609BA12u,
    E_SPEED_R4 = 0x0609BA80u,
    E_SPEEDS = 0x0609BADCu,
    E_SCALE = 0x0609BB1Cu,
    E_END = 0x0609BB5Au,
};

}  // namespace

// 0609B958: the sweeping shot step, R4 = the attacker (R14, R13, PR and MACL pushed, 8 bytes of locals:
// the cosine at R15, the sine at R15 + 4; R13 = the attacker, R14 = the shot).
// 0609B998: the angle from R14 = the accumulator's sine (plus 127 when negative).
// 0609B9A4: R14 = that sine shifted right by 3, R2 = 384, R0 = the facing: the rest of the angle, the
// mirror, the sine and cosine, the allocation.
// 0609B9DC: the allocation's result in R0.
// 0609BA12: the shot's kind, action, mode, colour, position and X speed (R14 = the shot).
// 0609BA80: the X speed taken from R4, then the rest.
// 0609BADC: from the X speed's store, R0 = the X speed, R4 = 256.
// 0609BB1C: from the scale on, R4 = 256.
// 0609BB5A: the flight 52 by a jump, the frame popped.
SH2_INNER(st231_sweep, 0x0609B958u, 0x0609B998u, 0x0609B9A4u, 0x0609B9DCu, 0x0609BA12u, 0x0609BA80u,
          0x0609BADCu, 0x0609BB1Cu, 0x0609BB5Au)
void st231_sweep(sh2_ctx *c, uint32_t e) {
    uint32_t a = 0, o = 0;
    switch (e) {
    case E_ANGLE: goto angle;
    case E_MIRROR: goto mirror;
    case E_BLOCK: goto block;
    case E_FIELDS: goto fields;
    case E_SPEED_R4: c->r[0] = c->r[4]; goto speeds;
    case E_SPEEDS: goto speeds;
    case E_SCALE: goto scale;
    case E_END: goto end;
    default: break;
    }
    push_saves(c, st231::SAVES_0609B958);
    c->r[13] = c->r[4];
    c->r[15] -= 8;
    if (rd8(c->r[13] + act::FRAME) != 6) goto end_test;
    GBINARY(c, k0::F_0601B7A4, (uint32_t)rds16(c->r[13] + act::FRAME_TIMER), 4u, 0x0609B976u);
    if (c->r[0] != 0) goto end_test;
    GCALL_ARGS(c, k0::F_06009764, 0x0609B98Cu, rd16(c->r[13] + ACCUMULATOR) & 0x3FFu);
    c->r[14] = (uint32_t)(int32_t)(int16_t)c->r[0];
    if ((int32_t)c->r[14] < 0) c->r[14] += 127;
angle:
    c->r[14] = shar(c->r[14], 3);
    c->r[2] = 384;
    c->r[0] = (uint32_t)rds8(c->r[13] + act::FACING);
mirror:
    c->r[14] = shar(c->r[14], 4) + c->r[2];
    if (c->r[0] != 0) c->r[14] = 1024 - c->r[14];
    GCALL_ARGS(c, k0::F_06009764, 0x0609B9B6u, c->r[14]);
    wr16(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, 0x0609B9C0u, c->r[14]);
    wr16(c->r[15], c->r[0]);
    GNEW_TASK(c, 320u, 176u, 528u, game::F_0607B5EA, 0x0609B9CAu, 0x0609B9D8u);
block:
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        wr16(c->r[13] + ACCUMULATOR, rd16(c->r[13] + ACCUMULATOR) + 32);
        goto end_test;
    }
    GCALL_ARGS(c, k0::F_060082B4, 0x0609B9E6u, 54u);
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609B9EEu, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609B9F6u, c->r[14] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609B9FEu, c->r[14] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609BA06u, c->r[14] + obj::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609BA0Eu, c->r[14] + 196);
fields:
    a = c->r[13], o = c->r[14];
    wr8(o + act::KIND, 1);
    wr8(o + act::ACTION, 1);
    wr8(o + act::MOTION, 10);
    wr16(o + obj::COLOUR, 0x1860);
    {
        const uint32_t d = 2 * (uint32_t)rds8(a + act::FACING) - 1;
        wr32(o + act::X, rd32(a + act::X) - d * (uint32_t)rds16(a + act::SCALE_X) * 0x1400u);
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x3800u);
    }
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    c->r[4] = 256;
    c->r[1] = (uint32_t)rds16(c->r[15] + 4) * 5120u;
    if (rds8(a + act::FACING) != 0) c->r[1] = 0u - c->r[1];
    c->r[0] = c->r[4];
    GCALL(c, k0::F_0601B6A0, 0x0609BA82u);
speeds:
    a = c->r[13], o = c->r[14];
    wr32(o + act::VX, c->r[0]);
    c->r[1] = 0u - (uint32_t)rds16(c->r[15]) * 5120u;
    c->r[0] = c->r[4];
    GCALL(c, k0::F_0601B6A0, 0x0609BAF0u);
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
    c->r[1] = (uint32_t)rds16(c->r[13] + act::SCALE) * 320u;
    c->r[0] = c->r[4];
    GCALL(c, k0::F_0601B6A0, 0x0609BB2Au);
    wr16(c->r[14] + act::SCALE, c->r[0]);
    wr8(c->r[14] + act::BIT, rd8(c->r[13] + act::BIT));
    wr8(c->r[14] + act::SAVED_SIDE, rd8(c->r[13] + act::SAVED_SIDE));
    GCALL_ARGS(c, game::F_0606F434, 0x0609BB46u, c->r[13], c->r[14]);
    wr16(c->r[13] + ACCUMULATOR, rd16(c->r[13] + ACCUMULATOR) + 32);
end_test:
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[15] += 8;
    end:
        c->r[4] = c->r[13];
        pop_saves(c, st231::SAVES_0609B958);
        GJUMP(c, st231::F_0609B49C);
    }
    c->r[15] += 8;
    pop_saves(c, st231::SAVES_0609B958);
    RTS(c);
}
