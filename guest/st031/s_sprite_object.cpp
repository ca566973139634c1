// A one-shot animated sprite object: its spawner (a 212-byte record in task records 0xB0 to 0x20F, the
// position, scale, angle and facing from a spawn request) and its handler, which plays one animation of
// GAME.BIN's table once, places and draws it while it is on screen, and then frees itself.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_unit.h"

void stage_060A0008(sh2_ctx *c);

SH2_SAME(0x0609B8CA, stage_060A0008)

namespace {

enum spawn_from { SP_TOP, SP_ALLOCATE, SP_CLEARS, SP_COPY_A, SP_COPY_B, SP_COPY_C };

// The spawner. Inside: R13 = the spawn request, R14 = the record; from SP_ALLOCATE R0 = the count.
void spawn(sh2_ctx *c, spawn_from from) {
    const sh2_saves &S = st031::SAVES_0609B8D4;
    switch (from) {
    case SP_TOP: break;
    case SP_ALLOCATE: goto allocate;
    case SP_CLEARS: goto clears;
    case SP_COPY_A: goto copy_a;
    case SP_COPY_B: goto copy_b;
    case SP_COPY_C: goto copy_c;
    }
    push_saves(c, S);
    c->r[13] = c->r[4];
    GCALL_ARGS(c, k0::F_060094F4, 0x0609B8E8u, 212u);
allocate:
    c->r[6] = c->r[0];
    GCALL_ARGS(c, k0::F_06009478, 0x0609B8F6u, 0xB0u, 0x210u, c->r[6], st031::F_0609B6D4);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto leave;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609B900u, c->r[14]);
clears:
    GCALL_ARGS(c, game::F_0606CD04, 0x0609B908u, c->r[14] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609B910u, c->r[14] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609B91Au, c->r[14] + obj::POS);
copy_a:
    wr16(c->r[14] + obj::COLOUR, rd16(c->r[13] + 50));
    wr32(c->r[14] + obj::X, rd32(c->r[13] + 4));
copy_b:
    wr32(c->r[14] + obj::HEIGHT, rd32(c->r[13] + 8));
    wr32(c->r[14] + obj::DEPTH, rd32(c->r[13] + 12));
    wr16(c->r[14] + obj::SCALE, rd16(c->r[13] + 42));
    for (uint32_t i = 0; i < 3; ++i) wr32(c->r[14] + obj::VX + 4 * i, rd32(c->r[13] + 16 + 4 * i));
copy_c:
    for (uint32_t i = 0; i < 3; ++i) wr32(c->r[14] + obj::AX + 4 * i, rd32(c->r[13] + 28 + 4 * i));
    wr8(c->r[14] + obj::ANIMATION, rd8(c->r[13] + 52));
    wr8(c->r[14] + obj::BEHAVIOUR, rd8(c->r[13] + 54));
    wr8(c->r[14] + obj::FACING, rd8(c->r[13] + 55));
    wr16(c->r[14] + obj::HEADING, rd16(c->r[13] + 44));
    wr16(c->r[14] + obj::DEPTH_BIAS, rd16(c->r[13] + 46));
    wr32(c->r[14] + obj::PARENT, rd32(c->r[13] + 0));
    c->r[0] = c->r[14];
leave:
    pop_saves(c, S);
    RTS(c);
}

enum handler_from {
    H_TOP,
    H_SETUP,
    H_SETUP_END,
    H_SCALE_Y,
    H_FRAME,
    H_PLACE,
    H_LOW_Y,
    H_HIGH_Y,
    H_DRAW,
    H_RELEASE
};

// The handler. Inside: R14 = the record, R12 = 0x0100, R13 = 0; the frame of R14, R13, R12, PR, MACL.
void handler(sh2_ctx *c, handler_from from) {
    const sh2_saves &S = st031::SAVES_0609B6D4;
    int32_t x, y, low;
    switch (from) {
    case H_TOP: break;
    case H_SETUP: goto setup;
    case H_SETUP_END: goto setup_end;
    case H_SCALE_Y: goto scale_y;
    case H_FRAME: goto frame;
    case H_PLACE: goto place;
    case H_LOW_Y: goto low_y;
    case H_HIGH_Y: goto high_y;
    case H_DRAW: goto draw;
    case H_RELEASE: goto release;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[12] = 0x0100u;
    c->r[13] = 0;
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0: goto setup;
    case 1: goto scale_x;
    case 2: wr16(c->r[14] + obj::STATE, 3); goto leave;
    case 3:
        wr16(c->r[14] + obj::PATTERN, c->r[13]);
        GCALL_ARGS(c, k0::F_0600F0A8, 0x0609B8B8u, c->r[14] + obj::DRAW);
        goto release;
    default: goto leave;
    }
setup:
    if (rd8(k0::STORY_PAUSE) != 0) goto leave;
    GCALL_ARGS(c, k0::F_06005C04, 0x0609B74Eu, c->r[14] + obj::DRAW);
    wr16(c->r[14] + obj::DRAW_JOB, 1);
    wr32(c->r[14] + obj::PATTERN_TABLE, rd32(game::COLOUR_DATA));
    wr16(c->r[14] + obj::PATTERN, c->r[13]);
    wr32(c->r[14] + obj::ANIM, rd32(game::COLOUR_DATA + 4));
    wr32(c->r[14] + obj::BOXES, rd32(game::COLOUR_DATA + 8));
    wr16(c->r[14] + obj::FRAME_TIMER, 0xFFFFu);
    wr8(c->r[14] + obj::FRAME_LEN, 8);
    wr8(c->r[14] + obj::FRAME, c->r[13]);
    wr8(c->r[14] + obj::ANIM_END, c->r[13]);
    wr8(c->r[14] + obj::LAST_FRAME, c->r[13]);
setup_end:
    wr8(c->r[14] + obj::NUDGE_X, c->r[13]);
    wr8(c->r[14] + obj::NUDGE_Y, c->r[13]);
    wr16(c->r[14] + obj::STRETCH_X, c->r[12]);
    wr16(c->r[14] + obj::STRETCH_Y, c->r[12]);
    wr32(c->r[14] + obj::POS, c->r[13]);
    wr16(c->r[14] + obj::STATE, 1);
scale_x:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::SCALE) * (int32_t)rds16(c->r[14] + obj::STRETCH_X));
    GDIVIDE(c, c->macl, c->r[12], 0x0609B7AEu);
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
scale_y:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::SCALE) * (int32_t)rds16(c->r[14] + obj::STRETCH_Y));
    GDIVIDE(c, c->macl, c->r[12], 0x0609B7C6u);
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) == 0) {
        GCALL_ARGS(c, game::F_0606D66E, 0x0609B7D4u, c->r[14] + obj::ANIM);
        if (rd8(c->r[14] + obj::ANIM_END) == 1) {
            wr16(c->r[14] + obj::STATE, 3);
            goto leave;
        }
    }
frame:
    GCALL_ARGS(c, game::F_0606D6DE, 0x0609B7EAu, c->r[14] + obj::ANIM);
    if (rd8(c->r[14] + obj::FACING) & 1u) wr16(c->r[14] + obj::FRAME_X, 0u - rd16(c->r[14] + obj::FRAME_X));
place:
    wr16(c->r[14] + obj::FLIP, ((rd8(c->r[14] + obj::FRAME_FLIP) ^ rd8(c->r[14] + obj::FACING)) & 0xFFu)
                                   << 4);
    wr16(c->r[14] + obj::PATTERN, rd8(c->r[14] + obj::FRAME_PATTERN));
    GCALL_ARGS(c, game::F_0606D2BC, 0x0609B82Eu, c->r[14] + obj::DRAW, c->r[14] + obj::POS,
               c->r[14] + obj::ANIM);
    wr16(c->r[14] + obj::DRAW_WORD, rd16(c->r[14] + obj::COLOUR));
    wr16(c->r[14] + obj::ANGLE,
         rd8(c->r[14] + obj::FACING) ? 1024u - rd16(c->r[14] + obj::HEADING) : rd16(c->r[14] + obj::HEADING));
    x = (int32_t)rds16(c->r[14] + obj::SCREEN_X);
    low = -64 - sh2_wide_x;
    if (!(x > low && x < 384 + sh2_wide_x)) goto leave;
low_y:
    y = (int32_t)rds16(c->r[14] + obj::SCREEN_Y);
    low = -64 - sh2_wide_x;
    if (!(y > low)) goto leave;
high_y:
    y = (int32_t)rds16(c->r[14] + obj::SCREEN_Y);
    if (y >= 480) goto leave;
draw:
    c->r[4] = c->r[14] + obj::DRAW;
    pop_saves(c, S);
    GJUMP(c, k0::F_0600F0A8);
release:
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, k0::F_060093FA);
leave:
    c->macl = pop(c);
    GJUMP(c, st031::F_0609B8CA);
}

}  // namespace

// 0609B8D4: the spawner: R4 = the spawn request; R0 = the new object, or 0 when task records 0xB0 to
// 0x20F hold no free run of two.
SH2_ENTRY void st031_0609B8D4(sh2_ctx *c) {
    spawn(c, SP_TOP);
}
SH2_ENTRY void st031_0609B8E8(sh2_ctx *c) {
    spawn(c, SP_ALLOCATE);
}
SH2_ENTRY void st031_0609B8FE(sh2_ctx *c) {
    spawn(c, SP_CLEARS);
}
SH2_ENTRY void st031_0609B91A(sh2_ctx *c) {
    spawn(c, SP_COPY_A);
}
SH2_ENTRY void st031_0609B92A(sh2_ctx *c) {
    spawn(c, SP_COPY_B);
}
SH2_ENTRY void st031_0609B94C(sh2_ctx *c) {
    spawn(c, SP_COPY_C);
}

// 0609B6D4: the object's handler (R4 = the object): state 0 sets the drawing and animation up (waiting
// while the actors are held), state 1 runs the scales, the animation (held still while the actors are
// held; its end is state 3), the frame, the placement and the draw while on screen; state 2 is state 3
// next frame; state 3 draws pattern 0 once and frees the object.
SH2_ENTRY void st031_0609B6D4(sh2_ctx *c) {
    handler(c, H_TOP);
}
SH2_ENTRY void st031_0609B744(sh2_ctx *c) {
    handler(c, H_SETUP);
}
SH2_ENTRY void st031_0609B782(sh2_ctx *c) {
    handler(c, H_SETUP_END);
}
SH2_ENTRY void st031_0609B7B2(sh2_ctx *c) {
    handler(c, H_SCALE_Y);
}
SH2_ENTRY void st031_0609B7E2(sh2_ctx *c) {
    handler(c, H_FRAME);
}
SH2_ENTRY void st031_0609B80E(sh2_ctx *c) {
    handler(c, H_PLACE);
}
SH2_ENTRY void st031_0609B854(sh2_ctx *c) {
    handler(c, H_LOW_Y);
}
SH2_ENTRY void st031_0609B858(sh2_ctx *c) {
    handler(c, H_HIGH_Y);
}
SH2_ENTRY void st031_0609B866(sh2_ctx *c) {
    handler(c, H_DRAW);
}
SH2_ENTRY void st031_0609B8B6(sh2_ctx *c) {
    handler(c, H_RELEASE);
}
