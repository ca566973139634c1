// Kind A's motion mode 29, the charged shot: the charge (two charge objects, four effects, a gauge point
// a frame, the charge counter up by 4 and the recoil speed from it, the release by a button), the shot
// object sized by the charge on the release's first frame, the recoil slide braked by 0.25 a frame, and
// at the animation's end standing or, with the gauge below 0, the exhausted action.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st043_060A730A(sh2_ctx *c);
void st222_0609B552(sh2_ctx *c);

namespace {

constexpr uint32_t CHARGE = act::MOTION_WORD;
constexpr uint32_t DESC = game::SPAWN_REQUEST;  // the object description record
constexpr uint32_t REQ = game::EFFECT_REQUEST;  // the effect request record
constexpr uint32_t SHOT_BLOCK = 182;            // u16 of the shot: 128

// The charge point: 60.0 x scale ahead of the actor and 44.0 x scale above it.
uint32_t point_x(uint32_t a) {
    const int32_t d = 2 * (int32_t)rds8(a + act::FACING) - 1;
    return rd32(a + act::X) - (uint32_t)(d * (int32_t)rds16(a + act::SCALE) * 0x3C00);
}
uint32_t point_h(uint32_t a) {
    return rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE) * 0x2C00);
}
// The charge times the scale, the numerator of the power (charge x scale / 256).
uint32_t power_num(uint32_t a) {
    return (uint32_t)((int32_t)rds16(a + act::SCALE) * (int32_t)rd32(a + CHARGE));
}

}  // namespace

// 0609B108: R4 = the actor (R14); R9 = 256 (the power's divisor), R8 = 0, one longword reserved (the
// sine across the cosine call). Step 1 charges, step 2 releases and slides, the animation's end leaves
// through 0609B138 (R2 = the next action's routine, R4 = the actor).
// 0609B480, 0609B48E, 0609B4C0: the shot's fields from the one at offset R0 on (R13 = the shot); an
// entry at the power's field comes before its division. 0609B4F2: the slide for facing 0, X += the
// recoil speed, the speed up by 0.25, then the recoil's end test.
SH2_INNER(st222_charged_shot, st222::F_0609B108, 0x0609B480u, 0x0609B48Eu, 0x0609B4C0u, 0x0609B4F2u)
void st222_charged_shot(sh2_ctx *c, uint32_t entry) {
    uint32_t a = 0;
    if (entry == 0x0609B4F2u) goto slide_facing_0;
    if (entry == 0x0609B480u || entry == 0x0609B48Eu || entry == 0x0609B4C0u) {
        switch (c->r[0]) {
        case act::KIND: goto f_kind;
        case act::ACTION: goto f_action;
        case act::MOTION: goto f_motion;
        case act::COLOUR: goto f_colour;
        case act::X: goto f_x;
        case act::HEIGHT: goto f_height;
        case act::DEPTH: goto f_depth;
        case act::VDEPTH: goto f_vdepth;
        case act::VHEIGHT: goto f_vheight;
        case act::VX: goto f_vx;
        case act::AX: goto f_ax;
        case CHARGE: goto f_charge;
        case act::AHEIGHT: goto f_aheight;
        case act::FACING: goto f_facing;
        case act::DEPTH_BIAS: goto f_bias;
        case act::SCALE: goto f_scale;
        case SHOT_BLOCK: goto f_block;
        case act::BIT: goto f_bit;
        case act::SAVED_SIDE: goto f_side;
        default: goto f_parent;
        }
    }
    push_saves(c, st222::SAVES_0609B108);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[9] = 256;
    c->r[8] = 0;
    a = c->r[14];
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        c->r[2] = (int32_t)rds16(a + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00;
        c->r[15] += 4;
        c->macl = pop(c);
        c->pr = pop(c);
        st043_060A730A(c);
        return;
    }
    if (rd8(a + act::FRAME) == 1) goto charge;
    if (rd8(a + act::FRAME) == 2) goto release;
    goto done;

    // The charge: the first charge object at the charge point, sized by the power.
charge:
    c->r[13] = DESC;
    c->r[11] = point_x(a);
    c->r[10] = point_h(a);
    wr32(c->r[13] + 4, c->r[11]);
    wr32(c->r[13] + 8, c->r[10]);
    wr32(c->r[13] + 12, rd32(a + act::DEPTH));
    GDIVIDE(c, power_num(a), c->r[9], 0x0609B1DEu);
    a = c->r[14];
    wr16(c->r[13] + 42, c->r[0]);
    wr8(c->r[13] + 52, 11);
    wr8(c->r[13] + 54, c->r[8]);
    wr16(c->r[13] + 50, 0x1850);
    wr8(c->r[13] + 55, rd8(a + act::FACING));
    wr16(c->r[13] + 46, rd16(a + act::DEPTH_BIAS) - 1);
    GCALL_ARGS(c, game::F_060780CA, 0x0609B20Cu, c->r[13]);

    // The second at a random angle around it, as far as the power.
    GRANDOM_MASK_ABS(c, 0x3FFu, 0x0609B212u, 0x0609B21Cu);
    c->r[12] = c->r[0];
    GCALL_ARGS(c, k0::F_06009764, 0x0609B224u, c->r[12]);
    wr32(c->r[15], c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, 0x0609B22Cu, c->r[12]);
    c->r[12] = c->r[0];
    GDIVIDE(c, power_num(c->r[14]), c->r[9], 0x0609B23Cu);
    wr16(c->r[13] + 42, c->r[0]);
    GDIVIDE(c, rd32(c->r[15]), 512u, 0x0609B24Cu);
    wr32(c->r[13] + 4, c->r[11] + (uint32_t)(c->r[0] * (int32_t)rds16(c->r[13] + 42)) * c->r[9]);
    GDIVIDE(c, c->r[12], 512u, 0x0609B266u);
    wr32(c->r[13] + 8, c->r[10] - (uint32_t)(c->r[0] * (int32_t)rds16(c->r[13] + 42)) * c->r[9]);
    wr32(c->r[13] + 12, rd32(a + act::DEPTH));
    wr8(c->r[13] + 52, 9);
    wr8(c->r[13] + 54, c->r[8]);
    wr16(c->r[13] + 50, 0x1850);
    wr8(c->r[13] + 55, rd8(a + act::FACING));
    wr16(c->r[13] + 46, rd16(a + act::DEPTH_BIAS));
    GCALL_ARGS(c, game::F_060780CA, 0x0609B29Au, c->r[13]);

    // Four effects: a pair across the charge point, then a pair upright.
    c->r[12] = (uint32_t)(int32_t)rds16(c->r[13] + 42) << 12;
    for (uint32_t pair = 0; pair < 2; ++pair) {
        const uint32_t dx = pair == 0 ? c->r[12] : 0, dy = pair == 0 ? 0 : c->r[12];
        const uint32_t z = rd32(c->r[14] + act::DEPTH);
        wr32(REQ + 0, c->r[11] + dx);
        wr32(REQ + 4, c->r[10] - dy);
        wr32(REQ + 8, z);
        wr32(REQ + 12, c->r[11] - dx);
        wr32(REQ + 16, c->r[10] + dy);
        wr32(REQ + 20, z);
        wr16(REQ + 26, 4);
        wr16(REQ + 24, 0x1852);
        GCALL_ARGS(c, game::F_0606F9C2, 0x0609B2E6u + 0x40 * pair, REQ);
        wr16(REQ + 24, 0x1854);
        GCALL_ARGS(c, game::F_0606F9C2, 0x0609B2F2u + 0x40 * pair, REQ);
    }

    // A gauge point, the counter up by 4, the recoil -1.0 per whole 32 of it; a button releases the
    // shot from the third frame on.
    GCALL_ARGS(c, game::F_0606D428, 0x0609B37Au, c->r[14], 1u);
    a = c->r[14];
    wr32(a + CHARGE, rd32(a + CHARGE) + 4);
    wr32(a + act::VX, 0u - ((uint32_t)((int32_t)rd32(a + CHARGE) / 32) << 16));
    if ((int32_t)rds16(a + act::FRAME_TIMER) > 1 && (rd16(a + act::PRESSED) & 0x1005u)) {
        wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
        wr16(a + act::FRAME_TIMER, 0xFFFFu);
    }
    goto done;

    // The release: the shot on the step's first frame (none when no records are free).
release:
    if (rd16(a + act::FRAME_TIMER) != 0) goto slide;
    GCALL_ARGS(c, k0::F_060094F4, 0x0609B3F2u, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609B402u, 0xB0u, 0x210u, c->r[0], game::F_0607B5EA);
    if (c->r[0] == 0) goto slide;
    c->r[13] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609B40Eu, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609B418u, c->r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609B422u, c->r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609B42Cu, c->r[13] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609B436u, c->r[13] + 196);
f_kind:
    wr8(c->r[13] + act::KIND, 1);
f_action:
    wr8(c->r[13] + act::ACTION, 15);
f_motion:
    wr8(c->r[13] + act::MOTION, 43);
f_colour:
    wr16(c->r[13] + act::COLOUR, 0x1850);
f_x:
    wr32(c->r[13] + act::X, point_x(c->r[14]));
f_height:
    wr32(c->r[13] + act::HEIGHT, point_h(c->r[14]));
f_depth:
    wr32(c->r[13] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
f_vdepth:
    wr32(c->r[13] + act::VDEPTH, c->r[8]);
f_vheight:
    wr32(c->r[13] + act::VHEIGHT, c->r[8]);
f_vx:
    wr32(c->r[13] + act::VX, c->r[8]);
f_ax:
    wr32(c->r[13] + act::AX, 0x1000);
f_charge:
    wr32(c->r[13] + CHARGE, c->r[8]);
f_aheight:
    wr32(c->r[13] + act::AHEIGHT, c->r[8]);
f_facing:
    wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
f_bias:
    wr16(c->r[13] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) + 1);
f_scale:
    GDIVIDE(c, power_num(c->r[14]), c->r[9], 0x0609B4A2u);
    wr16(c->r[13] + act::SCALE, c->r[0]);
f_block:
    wr16(c->r[13] + SHOT_BLOCK, 128);
f_bit:
    wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
f_side:
    wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
f_parent:
    wr32(c->r[13] + 8, c->r[14]);
    GCALL_ARGS(c, game::F_0606F434, 0x0609B4D8u, c->r[14], c->r[13]);
    GCALL_ARGS(c, k0::F_060082B4, 0x0609B4E0u, 29u);

    // The recoil slide: back by the speed, the speed up by 0.25, the next step once its whole part is 0.
slide:
    a = c->r[14];
    if (rd8(a + act::FACING) != 0) {
        wr32(a + act::X, rd32(a + act::X) - rd32(a + act::VX));
        wr32(a + act::VX, rd32(a + act::VX) + 0x4000);
        c->r[0] = act::VX;
        st222_0609B552(c);
        return;
    }
slide_facing_0:
    a = c->r[14];
    wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
    wr32(a + act::VX, rd32(a + act::VX) + 0x4000);
    c->r[0] = act::VX;
    st222_0609B552(c);
    return;
done:
    c->r[15] += 4;
    pop_saves(c, st222::SAVES_0609B108);
    RTS(c);
}
