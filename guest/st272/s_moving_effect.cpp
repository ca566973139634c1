// The stage's moving one-shot effect: a 212-byte object made from the spawn request, which plays one
// animation of its owner's set once (the owner's pattern table, animation table and box table taken at
// its first frame), moving at the request's speeds, optionally turned, drawn while on the widened
// screen, freed once its animation has ended.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t PATTERNS = 56;  // u32 the draw record's pattern table (draw record +40)

enum entry_point : uint32_t {
    E_START = 0x0609D958u,
    E_ANGLE = 0x0609DAD0u,
    E_Y_TEST = 0x0609DAF0u,
};

}  // namespace

// 0609DB42: R4 = the spawn request (R13), pushes R14, R13 and PR: the object (R14) or R0 = 0.
SH2_ENTRY void st272_0609DB42(sh2_ctx *c) {
    push_saves(c, st272::SAVES_0609DB42);
    c->r[13] = c->r[4];
    GCALL_ARGS(c, k0::F_060094F4, 0x0609DB4Eu, 212u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609DB5Au, 0xB0u, 0x210u, c->r[0], st272::F_0609D958);
    if (c->r[0] == 0) {
        pop_saves(c, st272::SAVES_0609DB42);
        RTS(c);
    }
    c->r[14] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609DB6Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609DB72u, c->r[14] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609DB7Au, c->r[14] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609DB82u, c->r[14] + obj::POS);
    const uint32_t o = c->r[14], d = c->r[13];
    wr16(o + obj::COLOUR, rd16(d + 50));
    wr32(o + obj::X, rd32(d + 4));
    wr32(o + obj::HEIGHT, rd32(d + 8));
    wr32(o + obj::DEPTH, rd32(d + 12));
    wr16(o + obj::SCALE, rd16(d + 42));
    for (uint32_t k = 0; k < 6; ++k) wr32(o + obj::VX + 4 * k, rd32(d + 16 + 4 * k));
    wr8(o + obj::ANIMATION, rd8(d + 52));
    wr8(o + 196, rd8(d + 54));
    wr8(o + obj::FACING, rd8(d + 55));
    wr16(o + obj::HEADING, rd16(d + 44));
    wr16(o + obj::DEPTH_BIAS, rd16(d + 46));
    wr32(o + 8, rd32(d + 0));
    c->r[0] = o;
    pop_saves(c, st272::SAVES_0609DB42);
    RTS(c);
}

// 0609D958: the handler, R4 = the object (R14): pushes R14, R13, R12, PR and MACL; R12 = 256, R13 = 0.
// 0609DAD0: the angle (R4 = +176, R0 = 176) and the screen tests. 0609DAF0: the screen Y test (T = 1:
// X at or past the right bound, R4 = the lower bound) and the draw.
SH2_INNER(st272_moving_effect, 0x0609D958u, 0x0609DAD0u, 0x0609DAF0u)
void st272_moving_effect(sh2_ctx *c, uint32_t e) {
    uint32_t o = c->r[14], w = 0;
    int32_t x = 0, y = 0;
    switch ((entry_point)e) {
    case E_START: break;
    case E_ANGLE: goto angle;
    case E_Y_TEST: goto y_test;
    }
    push_saves(c, st272::SAVES_0609D958);
    c->r[14] = c->r[4];
    c->r[12] = 256;
    c->r[13] = 0;
    o = c->r[14];
    switch (rd16(o + obj::STATE)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) goto leave;
        GCALL_ARGS(c, k0::F_06005C04, 0x0609D986u, o + obj::DRAW);
        wr16(o + 18, 1);
        w = rd32(o + 8);
        wr32(o + PATTERNS, rd32(w + PATTERNS));
        wr16(o + obj::PATTERN, c->r[13]);
        wr32(o + obj::ANIM, rd32(w + obj::ANIM));
        wr32(o + obj::BOXES, rd32(w + obj::BOXES));
        wr16(o + obj::FRAME_TIMER, 0xFFFF);
        wr8(o + obj::FRAME_LEN, 8);
        for (uint32_t f : {obj::FRAME, obj::ANIM_END, obj::LAST_FRAME, 188u, 189u}) wr8(o + f, c->r[13]);
        wr16(o + obj::STRETCH_X, c->r[12]);
        wr16(o + obj::STRETCH_Y, c->r[12]);
        wr32(o + obj::POS, c->r[13]);
        wr16(o + obj::STATE, 1);
        break;
    case 1: break;
    case 2: wr16(o + obj::STATE, 3); goto leave;
    case 3:
        wr16(o + obj::PATTERN, 0);
        GCALL_ARGS(c, k0::F_0600F0A8, 0x0609DA0Au, o + obj::DRAW);
        c->r[4] = c->r[14];
        pop_saves(c, st272::SAVES_0609D958);
        GJUMP(c, k0::F_060093FA);
    default: goto leave;
    }

    // Running: the sizes, the animation and the motion unless held, the frame, the placement.
    GDIVIDE(c, (uint32_t)((int32_t)rds16(o + obj::STRETCH_X) * (int32_t)rds16(o + obj::SCALE)), c->r[12],
            0x0609DA24u);
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    o = c->r[14];
    GDIVIDE(c, (uint32_t)((int32_t)rds16(o + obj::STRETCH_Y) * (int32_t)rds16(o + obj::SCALE)), c->r[12],
            0x0609DA34u);
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    o = c->r[14];
    if (rd8(k0::STORY_PAUSE) == 0) {
        GCALL_ARGS(c, game::F_0606D66E, 0x0609DA42u, o + obj::ANIM);
        if (rd8(o + obj::ANIM_END) == 1) {
            wr16(o + obj::STATE, 3);
            goto leave;
        }
        wr32(o + obj::X, rd8(o + obj::FACING) == 0 ? rd32(o + obj::X) + rd32(o + obj::VX)
                                                   : rd32(o + obj::X) - rd32(o + obj::VX));
        wr32(o + obj::HEIGHT, rd32(o + obj::HEIGHT) + rd32(o + obj::VHEIGHT));
        wr32(o + obj::DEPTH, rd32(o + obj::DEPTH) + rd32(o + obj::VDEPTH));
    }
    GCALL_ARGS(c, game::F_0606D6DE, 0x0609DA7Cu, o + obj::ANIM);
    if (rd8(o + obj::FACING) & 1u) wr16(o + obj::FRAME_X, 0u - rd16(o + obj::FRAME_X));
    wr16(o + obj::FLIP, ((rd8(o + obj::FACING) ^ rd8(o + obj::FRAME_FLIP)) & 0xFFu) << 4);
    wr16(o + obj::PATTERN, rd8(o + obj::FRAME_PATTERN));
    GCALL_ARGS(c, game::F_0606D2BC, 0x0609DAB4u, o + obj::DRAW, o + obj::POS, o + obj::ANIM);
    wr16(c->r[14] + obj::DRAW_WORD, rd16(c->r[14] + obj::COLOUR));
    c->r[0] = obj::HEADING;
    c->r[4] = rds16(c->r[14] + c->r[0]);

    // The angle (mirrored with the facing), then the draw while on the widened screen.
angle:
    o = c->r[14];
    wr16(o + obj::ANGLE, rd8(o + obj::FACING) != 0 ? 1024u - c->r[4] : c->r[4]);
    x = (int32_t)rds16(o + obj::SCREEN_X);
    c->r[4] = (uint32_t)(-64 - sh2_wide_x);
    if (x <= (int32_t)c->r[4]) goto leave;
    c->t = x >= 384 + sh2_wide_x;
y_test:
    o = c->r[14];
    if (c->t) goto leave;
    y = (int32_t)rds16(o + obj::SCREEN_Y);
    if (y <= (int32_t)c->r[4] || y >= 480) goto leave;
    c->r[4] = o + obj::DRAW;
    pop_saves(c, st272::SAVES_0609D958);
    GJUMP(c, k0::F_0600F0A8);
leave:
    pop_saves(c, st272::SAVES_0609D958);
    RTS(c);
}
