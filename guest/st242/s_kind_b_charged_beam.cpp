// Kind B's charged beam (motion case 118): in animation frames 3 and 4 a glow sized by the charge at the
// hand point Q with a band of effect sprites through it, the charge growing by 8 in the first 16 ticks
// of frame 3 (sound 46 on its first); on frame 4's first tick the beam object, linked at actor +12 and
// put back at Q every tick of frame 4 until its state reaches 2; at the animation's end the standing
// action. Frame: R14, R13, R12, R11, PR, MACL; R14 = the actor, R13 = the spawn request or the beam,
// R12 = the effect request, R11 = 256. The return points of the calls are chosen inside the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LINK = 12;  // actor s32: the beam held at the hand, 0 = none

uint32_t q_x(uint32_t a) {
    const int32_t s = 2 * (int32_t)rds8(a + act::FACING) - 1;
    return rd32(a + act::X) - (uint32_t)(s * (int32_t)rds16(a + act::SCALE_X) * 0xC00);
}
uint32_t q_h(uint32_t a) {
    return rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 0x4800);
}

}  // namespace

SH2_INNER(st242_kind_b_charged_beam, st242::F_0609E18E, 0x0609E36Eu, 0x0609E3AEu)
void st242_kind_b_charged_beam(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    const sh2_saves &S = st242::SAVES_0609E604;
    uint8_t frame = 0;
    switch (entry) {
    case 0x0609E36Eu: goto beam;
    case 0x0609E3AEu: goto beam_scale;
    default: break;
    }
    push_saves(c, S);
    r[14] = r[4];
    if (rd8(r[14] + act::ANIM_END) == 1) {
        r[4] = r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(r[14] + act::FRAME) == 3 && rd16(r[14] + act::FRAME_TIMER) == 0)
        GCALL_ARGS(c, k0::F_060082B4, 0x0609E1A8u, 46u);
    r[11] = 256;
    frame = rd8(r[14] + act::FRAME);
    if (frame == 3 || frame == 4) {
        r[13] = game::SPAWN_REQUEST, r[12] = game::EFFECT_REQUEST;
        {
            const uint32_t a = r[14], q = r[13];
            wr32(q + 4, q_x(a));
            wr32(q + 8, q_h(a));
            wr32(q + 12, rd32(a + act::DEPTH));
        }
        GDIVIDE(c, rd32(r[14] + act::MOTION_WORD) * (uint32_t)(int32_t)rds16(r[14] + act::SCALE), r[11],
                0x0609E1E4u);
        wr16(r[13] + 42, r[0]);
        wr8(r[13] + 52, 11);
        wr8(r[13] + 54, 0);
        wr16(r[13] + 50, 0x1880);
        wr8(r[13] + 55, rd8(r[14] + act::FACING));
        wr16(r[13] + 46, rd16(r[14] + act::DEPTH_BIAS) + 1u);
        GCALL_ARGS(c, game::F_060780CA, 0x0609E208u, r[13]);
        wr32(r[12] + 0, q_x(r[14]));
        GDIVIDE(c, rd32(r[14] + act::MOTION_WORD) * (uint32_t)(int32_t)rds16(r[14] + act::SCALE_Y), r[11],
                0x0609E222u);
        wr32(r[12] + 4, q_h(r[14]) - (r[0] << 13));
        wr32(r[12] + 8, rd32(r[14] + act::DEPTH));
        wr32(r[12] + 12, q_x(r[14]));
        GDIVIDE(c, rd32(r[14] + act::MOTION_WORD) * (uint32_t)(int32_t)rds16(r[14] + act::SCALE_Y), r[11],
                0x0609E254u);
        wr32(r[12] + 16, q_h(r[14]) + (r[0] << 13));
        wr32(r[12] + 20, rd32(r[14] + act::DEPTH));
        wr16(r[12] + 26, 6);
        wr16(r[12] + 24, 0x1882);
        GCALL_ARGS(c, game::F_0606F9C2, 0x0609E27Au, r[12]);
        wr16(r[12] + 24, 0x1884);
        GCALL_ARGS(c, game::F_0606F9C2, 0x0609E286u, r[12]);
        wr16(r[12] + 24, 0x1886);
        GCALL_ARGS(c, game::F_0606F9C2, 0x0609E292u, r[12]);
        if (rd8(r[14] + act::FRAME) == 3 && (int32_t)rds16(r[14] + act::FRAME_TIMER) < 16)
            wr32(r[14] + act::MOTION_WORD, rd32(r[14] + act::MOTION_WORD) + 8u);
    }
    if (rd8(r[14] + act::FRAME) != 4 || rd16(r[14] + act::FRAME_TIMER) != 0) goto hold;
    GNEW_TASK(c, 320u, 176u, 528u, game::F_0607E040, 0x0609E342u, 0x0609E352u);
    r[13] = r[0];
    wr32(r[14] + LINK, r[13]);
    if (r[13] == 0) goto hold;
beam:
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609E376u, r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609E380u, r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609E38Au, r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609E394u, r[13] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609E39Eu, r[13] + 196);
    wr16(r[13] + obj::COLOUR, 0x1880);
    wr8(r[13] + obj::FACING, rd8(r[14] + act::FACING));
    wr16(r[13] + obj::DEPTH_BIAS, rd16(r[14] + act::DEPTH_BIAS) + 4u);
    r[0] = obj::SCALE, r[3] = rd16(r[14] + act::SCALE);
beam_scale:
    wr16(r[13] + obj::SCALE, r[3] << 1);
    wr16(r[13] + act::MODE_TIMER, 64);
    wr16(r[13] + 176, 256);
    wr8(r[13] + act::BIT, rd8(r[14] + act::BIT));
    wr8(r[13] + act::SAVED_SIDE, rd8(r[14] + act::SAVED_SIDE));
    wr32(r[13] + 8, r[14]);
    GCALL_ARGS(c, game::F_0606F434, 0x0609E3D8u, r[14], r[13]);
hold:
    if (rd8(r[14] + act::FRAME) == 4 && rd32(r[14] + LINK) != 0) {
        const uint32_t a = r[14], b = rd32(a + LINK);
        if (rd16(b + 2) >= 2) wr32(a + LINK, 0);
        wr32(b + obj::X, q_x(a));
        wr32(b + obj::HEIGHT, q_h(a));
        wr32(b + obj::DEPTH, rd32(a + act::DEPTH));
    }
    pop_saves(c, S);
    RTS(c);
}
