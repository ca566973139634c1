// The stage character's motion modes 29 (the column attack's second half: the strokes, the column's
// growth and the held attack object), 30 (the fan shot) and 31 (the steerable beam).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st291/st291.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DESC = game::SPAWN_REQUEST, REQ = game::EFFECT_REQUEST;
constexpr uint32_t HELD_OBJ = 12;  // u32 the held attack object, 0 for none

int32_t sign_of(uint32_t a) {
    return 2 * (int32_t)rds8(a + act::FACING) - 1;
}
int32_t s16_at(uint32_t a, uint32_t o) {
    return (int32_t)rds16(a + o);
}

// A 320-byte object run: the count, the allocation with `handler`; R0 = the run or 0.
#define ALLOC_320(c, handler, ret_count, ret_alloc)                                                          \
    do {                                                                                                     \
        GCALL_ARGS(c, k0::F_060094F4, ret_count, 320u);                                                      \
        GCALL_ARGS(c, k0::F_06009478, ret_alloc, 0xB0u, 0x210u, (c)->r[0], handler);                         \
    } while (0)

}  // namespace

// The column attack (motion mode 29) of actor R4: standing at the animation's end; frame 3's sound at
// tick 0; in frames 3 and 4 the growing effect object in front of the actor and the strokes around it;
// on frame 4's first tick the held attack object, kept at the actor's hand while frame 4 lasts.
// 0609D0A4: R4 = the actor (R14); pushes R14, R13, R12, R11, PR and MACL. In frames 3 and 4 it fills the
// description record (R13) and the first point of the effect request (R12), R11 = 256.
// 0609D1E8: the strokes from R3 = the description's height and R0 = the half length << 13, the column's
// growth early in frame 3, then the held object. 0609D24C: the growth (R0 = 156). 0609D2FA: the held
// object's last set-up (R13 = R5 = the object, R0 = 176).
SH2_INNER(st291_column, 0x0609D0A4u, 0x0609D1E8u, 0x0609D24Cu, 0x0609D2FAu)
void st291_column(sh2_ctx *c, uint32_t entry) {
    uint32_t a = 0, o = 0;
    switch (entry) {
    case 0x0609D1E8u: goto strokes;
    case 0x0609D24Cu: goto grow;
    case 0x0609D2FAu: goto last_setup;
    default: break;
    }
    push_saves(c, st291::SAVES_0609D0A4);
    c->r[14] = c->r[4];
    c->r[0] = act::ANIM_END;
    if (rds8(c->r[14] + c->r[0]) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st291::SAVES_0609D0A4);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[14] + act::FRAME) == 3 && rd16(c->r[14] + act::FRAME_TIMER) == 0)
        GCALL_ARGS(c, k0::F_060082B4, 0x0609D0DAu, 46u);
    c->r[11] = 256;
    if (rd8(c->r[14] + act::FRAME) != 3 && rd8(c->r[14] + act::FRAME) != 4) goto join;

    // The growing effect object 12.0 x the X scale in front of the actor, 72.0 x the height scale up.
    c->r[13] = DESC;
    a = c->r[14];
    wr32(DESC + 4, rd32(a + act::X) - (uint32_t)(s16_at(a, act::SCALE_X) * sign_of(a) * 3072));
    wr32(DESC + 8, rd32(a + act::HEIGHT) - (uint32_t)(s16_at(a, act::SCALE_Y) * 0x4800));
    wr32(DESC + 12, rd32(a + act::DEPTH));
    c->macl = (uint32_t)(s16_at(a, act::SCALE) * (int32_t)rd32(a + act::MOTION_WORD));
    GDIVIDE(c, c->macl, c->r[11], 0x0609D130u);
    wr16(DESC + 42, c->r[0]);
    a = c->r[14];
    wr8(DESC + 52, 11);
    wr8(DESC + 54, 0);
    wr16(DESC + 50, 0x1890);
    wr8(DESC + 55, rd8(a + act::FACING));
    wr16(DESC + 46, rd16(a + act::DEPTH_BIAS) + 1);
    GCALL_ARGS(c, game::F_060780CA, 0x0609D1A6u, c->r[13]);
    c->r[12] = REQ;
    wr32(REQ + 0, rd32(DESC + 4));
    c->macl = (uint32_t)(s16_at(c->r[14], act::SCALE_Y) * (int32_t)rd32(c->r[14] + act::MOTION_WORD));
    GDIVIDE(c, c->macl, c->r[11], 0x0609D1C8u);
    c->r[0] <<= 13;
    c->r[3] = rd32(DESC + 8);

strokes:
    wr32(c->r[12] + 4, c->r[3] - c->r[0]);
    wr32(c->r[12] + 8, rd32(c->r[13] + 12));
    wr32(c->r[12] + 12, rd32(c->r[13] + 4));
    c->macl = (uint32_t)(s16_at(c->r[14], act::SCALE_Y) * (int32_t)rd32(c->r[14] + act::MOTION_WORD));
    GDIVIDE(c, c->macl, c->r[11], 0x0609D202u);
    wr32(c->r[12] + 16, rd32(c->r[13] + 8) + (c->r[0] << 13));
    wr32(c->r[12] + 20, rd32(c->r[13] + 12));
    wr16(c->r[12] + 26, 6);
    wr16(c->r[12] + 24, 0x1892);
    GCALL_ARGS(c, game::F_0606F9C2, 0x0609D224u, c->r[12]);
    wr16(c->r[12] + 24, 0x1894);
    GCALL_ARGS(c, game::F_0606F9C2, 0x0609D230u, c->r[12]);
    wr16(c->r[12] + 24, 0x1896);
    GCALL_ARGS(c, game::F_0606F9C2, 0x0609D23Cu, c->r[12]);
    if (rd8(c->r[14] + act::FRAME) != 3 || (int32_t)rds16(c->r[14] + act::FRAME_TIMER) >= 16) goto join;
    c->r[0] = act::MOTION_WORD;
grow:
    wr32(c->r[14] + c->r[0], rd32(c->r[14] + c->r[0]) + 8);

    // The join: on frame 4's first tick the held attack object; while frame 4 lasts it is kept at the
    // actor's hand until its state reaches 2.
join:
    a = c->r[14];
    if (rd8(a + act::FRAME) == 4 && rd16(a + act::FRAME_TIMER) == 0) {
        ALLOC_320(c, game::F_0607E040, 0x0609D26Eu, 0x0609D27Eu);
        wr32(c->r[14] + HELD_OBJ, c->r[0]);
        if (c->r[0] != 0) {
            c->r[13] = c->r[0];
            GOBJECT_CLEAR(c, (c)->r[13], 10u, 0x0609D28Au);
            a = c->r[14], o = c->r[13];
            wr16(o + act::COLOUR, 0x1890);
            wr8(o + act::FACING, rd8(a + act::FACING));
            wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 4);
            wr16(o + act::SCALE, rd16(a + act::SCALE) * 2);
            wr16(o + act::MODE_TIMER, 64);
            c->r[5] = c->r[13];
            c->r[0] = 176;
        last_setup:
            a = c->r[14], o = c->r[13];
            wr16(o + c->r[0], c->r[11]);
            wr8(o + act::BIT, rd8(a + act::BIT));
            wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr32(o + 8, a);
            GCALL_ARGS(c, game::F_0606F434, 0x0609D31Eu, c->r[14], c->r[13]);
        }
    }
    a = c->r[14];
    if (rd8(a + act::FRAME) == 4 && (o = rd32(a + HELD_OBJ)) != 0) {
        if (rd16(o + act::STATE) >= 2) wr32(a + HELD_OBJ, 0);
        wr32(o + act::X, rd32(a + act::X) - (uint32_t)(sign_of(a) * s16_at(a, act::SCALE_X) * 0xC00));
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)(s16_at(a, act::SCALE_Y) * 0x4800));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    }
    pop_saves(c, st291::SAVES_0609D0A4);
    RTS(c);
}

// 0609D3B0: motion mode 30, the fan shot of actor R4 (R13): on frames 2 and 5 every second tick a
// projectile from the hand at the next of four angles (R14 the projectile, R12 and R11 the angle's sine
// and cosine), its sound and spark; standing once the animation ends.
// 0609D4C8: frame 2's projectile height (R4 = 256, R5 = the height scale, R1 = the hand's height, R0 =
// 128). 0609D5C0: the speeds on (R0 = the X speed, R1 = its field, R11 = the cosine x 4).
SH2_INNER(st291_fan_shot, 0x0609D3B0u, 0x0609D4C8u, 0x0609D5C0u)
void st291_fan_shot(sh2_ctx *c, uint32_t entry) {
    uint32_t a = 0, p = 0, ang = 0;
    int32_t hs = 0, vs = 0, sc = 0;
    bool frame2 = false;
    switch (entry) {
    case 0x0609D4C8u: goto height_2;
    case 0x0609D5C0u: goto speeds;
    default: break;
    }
    push_saves(c, st291::SAVES_0609D3B0);
    c->r[13] = c->r[4];
    a = c->r[13];
    if (rd8(a + act::FRAME) != 2 && rd8(a + act::FRAME) != 5) goto end_test;
    GREMAINDER(c, (uint32_t)rds16(c->r[13] + act::FRAME_TIMER), 2u, 0x0609D3CCu);
    if (c->r[0] != 0) goto end_test;
    a = c->r[13];
    ang = 384 - 64 * (uint32_t)s16_at(a, act::MODE_TIMER);
    if (rd8(a + act::FACING) != 0) ang = 1024 - ang;
    c->r[11] = ang;
    GCALL_ARGS(c, k0::F_06009764, 0x0609D3F0u, c->r[11]);
    c->r[12] = c->r[0];
    GCALL_ARGS(c, k0::F_06009772, 0x0609D3F8u, c->r[11]);
    c->r[11] = c->r[0];
    ALLOC_320(c, game::F_0607B5EA, 0x0609D400u, 0x0609D410u);
    if (c->r[0] == 0) goto counter;
    c->r[14] = c->r[0];
    GOBJECT_CLEAR(c, (c)->r[14], 10u, 0x0609D41Cu);
    p = c->r[14];
    wr8(p + act::KIND, 1);
    wr8(p + act::ACTION, 11);
    wr8(p + act::MOTION, 4);
    wr16(p + act::COLOUR, 0x1840);
    a = c->r[13], hs = s16_at(a, act::SCALE_X);
    frame2 = rd8(a + act::FRAME) == 2;
    c->macl = (uint32_t)((int32_t)c->r[12] * hs);
    GDIVIDE(c, c->macl, 256u, 0x0609D47Au);
    a = c->r[13], hs = s16_at(a, act::SCALE_X);
    wr32(c->r[14] + act::X,
         rd32(a + act::X) - (uint32_t)(sign_of(a) * hs * (frame2 ? 0x5400 : 0x5000)) + (c->r[0] << 6));
    vs = s16_at(a, act::SCALE_Y);
    c->r[4] = 256;
    c->r[5] = (uint32_t)vs;
    c->r[1] = rd32(a + act::HEIGHT) - (uint32_t)(vs * (frame2 ? 0x2400 : 0x2000));
    c->r[0] = act::HEIGHT;
height_2:
    wr32(c->r[14] + c->r[0], c->r[1]);
    c->macl = (uint32_t)((int32_t)(int16_t)c->r[11] * (int32_t)c->r[5]);
    GDIVIDE(c, c->macl, c->r[4], 0x0609D4DAu);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) - (c->r[0] << 6));
    wr32(c->r[14] + act::DEPTH, rd32(c->r[13] + act::DEPTH));
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609D5B8u, (uint32_t)(int32_t)(int16_t)c->r[12] * 32);
    c->r[1] = c->r[14] + act::VX;
    c->r[11] = (uint32_t)(int32_t)(int16_t)c->r[11] * 4;
speeds:
    wr32(c->r[1], c->r[0]);
    p = c->r[14], a = c->r[13];
    wr32(p + act::VHEIGHT, 0u - (c->r[11] << 3));
    wr32(p + act::VDEPTH, 0);
    wr32(p + act::MOTION_WORD, 0);
    wr32(p + act::AHEIGHT, 0);
    wr32(p + act::AX, 0);
    wr8(p + act::FACING, rd8(a + act::FACING));
    wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
    sc = s16_at(a, act::SCALE);
    wr16(p + act::SCALE, (uint32_t)(sc / 3));
    wr16(p + 182, 16);
    wr8(p + act::BIT, rd8(a + act::BIT));
    wr8(p + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(p + 8, a);
    GCALL_ARGS(c, game::F_0606F434, 0x0609D61Au, c->r[13], c->r[14]);
    GCALL_ARGS(c, k0::F_060082B4, 0x0609D622u, 22u);
    p = c->r[14], a = c->r[13];
    wr32(DESC + 4, rd32(p + act::X));
    wr32(DESC + 8, rd32(p + act::HEIGHT));
    wr32(DESC + 12, rd32(p + act::DEPTH));
    for (uint32_t f = 16; f <= 36; f += 4) wr32(DESC + f, 0);
    wr16(DESC + 42, (uint32_t)(s16_at(a, act::SCALE) / 2));
    wr8(DESC + 52, 16);
    wr8(DESC + 54, 0);
    wr16(DESC + 50, rd16(p + act::COLOUR) | 0x1800u);
    wr8(DESC + 55, rd8(p + act::FACING));
    wr16(DESC + 46, rd16(p + act::DEPTH_BIAS));
    GCALL_ARGS(c, game::F_06077FFC, 0x0609D67Au, DESC);
counter:
    GREMAINDER(c, (uint32_t)(s16_at(c->r[13], act::MODE_TIMER) + 1), 4u, 0x0609D68Au);
    wr16(c->r[13] + act::MODE_TIMER, c->r[0]);
end_test:
    c->r[4] = c->r[13];
    pop_saves(c, st291::SAVES_0609D3B0);
    if (rd8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

// 0609D6E8: motion mode 31, the steerable beam of actor R4 (R14), R11 = 0, R12 = 16: at the animation's
// end standing, or falling in the air; on frame 2 the sound every sixth tick, the source object on the
// first tick, the beam drawn from the hand to the far point, a projectile there every second tick, the
// far point moved away and steered in depth by the held up and down bits.
SH2_ENTRY void st291_0609D6E8(sh2_ctx *c) {
    uint32_t a = 0, o = 0, hx = 0, hh = 0, hz = 0;
    push_saves(c, st291::SAVES_0609D3B0);
    c->r[14] = c->r[4];
    c->r[11] = 0;
    c->r[12] = 16;
    a = c->r[14];
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        // In the air the fall (action 52); else standing through 0609D718 (R14 popped last, then R3).
        c->r[3] = (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR) ? st291::F_0609C39E
                                                                                 : game::F_0606AA00;
        pop_saves(c, st291::SAVES_0609D3B0);
        GJUMP(c, c->r[3]);
    }
    if (rd8(a + act::FRAME) != 2) goto done;
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 6u, 0x0609D72Eu);
    if (c->r[0] == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609D738u, 33u);
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        ALLOC_320(c, game::F_0607C074, 0x0609D748u, 0x0609D758u);
        if (c->r[0] != 0) {
            c->r[13] = c->r[0];
            GOBJECT_CLEAR(c, (c)->r[13], 10u, 0x0609D764u);
            a = c->r[14], o = c->r[13];
            wr16(o + 182, c->r[12]);
            wr8(o + act::KIND, c->r[11]);
            wr8(o + act::MOTION, 28);
            wr8(o + act::BOX_PAT, 4);
            wr16(o + act::COLOUR, 0x1850);
            wr32(o + act::X, rd32(a + act::X) - (uint32_t)(sign_of(a) * s16_at(a, act::SCALE_X) * 0x1400));
            wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)(s16_at(a, act::SCALE_Y) * 0x7C00));
            wr32(o + act::DEPTH, rd32(a + act::DEPTH) - 0x40000);
            for (uint32_t f = act::AHEIGHT; f >= act::VX; f -= 4) wr32(o + f, c->r[11]);
            wr32(o + act::MOTION_WORD, c->r[12]);
            wr8(o + act::FACING, rd8(a + act::FACING));
            wr16(o + act::SCALE, (uint32_t)(s16_at(a, act::SCALE) / 8));
        }
    }
    a = c->r[14];
    hx = rd32(a + act::X) - (uint32_t)(sign_of(a) * s16_at(a, act::SCALE_X) * 0x1400);
    hh = rd32(a + act::HEIGHT) - (uint32_t)(s16_at(a, act::SCALE_Y) * 0x7C00);
    hz = rd32(a + act::DEPTH) - 0x40000;
    wr32(REQ + 0, hx);
    wr32(REQ + 4, hh);
    wr32(REQ + 8, hz);
    wr32(REQ + 12, rd32(a + act::VX));
    wr32(REQ + 16, rd32(a + act::VHEIGHT));
    wr32(REQ + 20, rd32(a + act::VDEPTH));
    wr16(REQ + 24, 0x1858);
    GCALL_ARGS(c, game::F_0606FDA0, 0x0609D80Cu, REQ);
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 2u, 0x0609D818u);
    if (c->r[0] == 0) {
        ALLOC_320(c, game::F_0607B5EA, 0x0609D822u, 0x0609D832u);
        if (c->r[0] != 0) {
            c->r[13] = c->r[0];
            GOBJECT_CLEAR(c, (c)->r[13], 10u, 0x0609D83Eu);
            a = c->r[14], o = c->r[13];
            wr8(o + act::KIND, c->r[11]);
            wr8(o + act::ACTION, 71);
            wr8(o + act::MOTION, 6);
            wr16(o + act::MODE_TIMER, 32);
            wr16(o + act::COLOUR, 0x1840);
            wr32(o + act::X, rd32(a + act::VX));
            wr32(o + act::HEIGHT, rd32(a + act::VHEIGHT));
            wr32(o + act::DEPTH, rd32(a + act::VDEPTH));
            for (uint32_t f = act::MOTION_WORD; f >= act::VX; f -= 4) wr32(o + f, c->r[11]);
            wr8(o + act::FACING, rd8(a + act::FACING));
            wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
            wr16(o + act::SCALE, (uint32_t)(s16_at(a, act::SCALE) / 4 * 3));
            wr8(o + act::BIT, rd8(a + act::BIT));
            wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            GCALL_ARGS(c, game::F_0606F434, 0x0609D8C6u, c->r[14], c->r[13]);
            wr32(c->r[13] + act::AHEIGHT, 23);
        }
    }
    a = c->r[14];
    wr32(a + act::VX,
         rd8(a + act::FACING) == 0 ? rd32(a + act::VX) + 0x180000 : rd32(a + act::VX) - 0x180000);
    if (rd16(a + act::HELD) & 0x10) wr32(a + act::VDEPTH, rd32(a + act::VDEPTH) + 0x180000);
    if (rd16(a + act::HELD) & 0x20) wr32(a + act::VDEPTH, rd32(a + act::VDEPTH) - 0x180000);
    if ((int32_t)rd32(a + act::VDEPTH) < -0x1000000) wr32(a + act::VDEPTH, (uint32_t)-0x1000000);
    if ((int32_t)rd32(a + act::VDEPTH) > 0x4000000) wr32(a + act::VDEPTH, 0x4000000);
done:
    pop_saves(c, st291::SAVES_0609D3B0);
    RTS(c);
}

#undef ALLOC_320
