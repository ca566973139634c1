// Kind E's one-shot animated sprite object, written once against ST031.BIN's addresses for the stages that
// hold it at a shift (ST281.BIN, 0x4E64 higher): its spawner (a 212-byte record in task records 0xB0 to
// 0x20F, the position, scale, angle and facing from a spawn request) and its handler, which plays one
// animation of GAME.BIN's table once, places and draws it while it is on screen, and then frees itself.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_unit.h"

void stage_060A0008(sh2_ctx *c);  // PR, R12, R13 and R14 popped, return

namespace {

enum spawn_from { SP_TOP, SP_ALLOCATE, SP_ALLOCATED, SP_CLEARS, SP_COPY_A, SP_COPY_B, SP_COPY_C };

// The spawner. Inside: R13 = the spawn request, R14 = the record; from SP_ALLOCATE R0 = the count.
void spawn(sh2_ctx *c, const sh2_reloc *m, spawn_from from) {
    const sh2_saves &S = st031::SAVES_0609B8D4;
    switch (from) {
    case SP_TOP: break;
    case SP_ALLOCATE: goto allocate;
    case SP_ALLOCATED: c->r[0] = 0; goto allocated;
    case SP_CLEARS: goto clears;
    case SP_COPY_A: goto copy_a;
    case SP_COPY_B: goto copy_b;
    case SP_COPY_C: goto copy_c;
    }
    push_saves(c, S);
    c->r[13] = c->r[4];
    GCALL_ARGS(c, k0::F_060094F4, img(m, 0x0609B8E8u), 212u);
allocate:
    c->r[6] = c->r[0];
    GCALL_ARGS(c, k0::F_06009478, img(m, 0x0609B8F6u), 0xB0u, 0x210u, c->r[6], img(m, st031::F_0609B6D4));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto leave;
allocated:
    GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609B900u), c->r[14]);
clears:
    GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609B908u), c->r[14] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609B910u), c->r[14] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609B91Au), c->r[14] + obj::POS);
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
void handler(sh2_ctx *c, const sh2_reloc *m, handler_from from) {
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
        GCALL_ARGS(c, k0::F_0600F0A8, img(m, 0x0609B8B8u), c->r[14] + obj::DRAW);
        goto release;
    default: goto leave;
    }
setup:
    if (rd8(k0::STORY_PAUSE) != 0) goto leave;
    GCALL_ARGS(c, k0::F_06005C04, img(m, 0x0609B74Eu), c->r[14] + obj::DRAW);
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
    GDIVIDE(c, c->macl, c->r[12], img(m, 0x0609B7AEu));
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
scale_y:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::SCALE) * (int32_t)rds16(c->r[14] + obj::STRETCH_Y));
    GDIVIDE(c, c->macl, c->r[12], img(m, 0x0609B7C6u));
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) == 0) {
        GCALL_ARGS(c, game::F_0606D66E, img(m, 0x0609B7D4u), c->r[14] + obj::ANIM);
        if (rd8(c->r[14] + obj::ANIM_END) == 1) {
            wr16(c->r[14] + obj::STATE, 3);
            goto leave;
        }
    }
frame:
    GCALL_ARGS(c, game::F_0606D6DE, img(m, 0x0609B7EAu), c->r[14] + obj::ANIM);
    if (rd8(c->r[14] + obj::FACING) & 1u) wr16(c->r[14] + obj::FRAME_X, 0u - rd16(c->r[14] + obj::FRAME_X));
place:
    wr16(c->r[14] + obj::FLIP, ((rd8(c->r[14] + obj::FRAME_FLIP) ^ rd8(c->r[14] + obj::FACING)) & 0xFFu)
                                   << 4);
    wr16(c->r[14] + obj::PATTERN, rd8(c->r[14] + obj::FRAME_PATTERN));
    GCALL_ARGS(c, game::F_0606D2BC, img(m, 0x0609B82Eu), c->r[14] + obj::DRAW, c->r[14] + obj::POS,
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
    stage_060A0008(c);  // the shared pops of PR, R12, R13 and R14
}

}  // namespace

// 0609B8D4 (canonical): the spawner: R4 = the spawn request; R0 = the new object, or 0 when task records
// 0xB0 to 0x20F hold no free run of two. Inside (R13 = the request, the frame pushed): 0609B8E8 the
// allocation (R0 = the count); 0609B8F8 past a successful allocation (R14 = the object): R0 = 0, then the
// block clears and the copies; 0609B8FE the clears past the first; 0609B91A, 0609B92A and 0609B94C the
// copies.
SH2_BODY(stg_0609B8D4, st031::F_0609B8D4, st031::F_0609B8E8, st031::F_0609B8F8, st031::F_0609B8FE,
         st031::F_0609B91A, st031::F_0609B92A, st031::F_0609B94C)
void stg_0609B8D4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // the selector is compared unmapped
    if (entry == st031::F_0609B8E8) return spawn(c, m, SP_ALLOCATE);
    if (entry == st031::F_0609B8F8) return spawn(c, m, SP_ALLOCATED);
    if (entry == st031::F_0609B8FE) return spawn(c, m, SP_CLEARS);
    if (entry == st031::F_0609B91A) return spawn(c, m, SP_COPY_A);
    if (entry == st031::F_0609B92A) return spawn(c, m, SP_COPY_B);
    if (entry == st031::F_0609B94C) return spawn(c, m, SP_COPY_C);
    spawn(c, m, SP_TOP);
}

// 0609B6D4 (canonical): the object's handler (R4 = the object): state 0 sets the drawing and animation up
// (waiting while the actors are held), state 1 runs the scales, the animation (held still while the actors
// are held; its end is state 3), the frame, the placement and the draw while on screen; state 2 is state 3
// next frame; state 3 draws pattern 0 once and frees the object. The inner entries are points of the
// handler inside its frame (R14 = the object, R12 = 0x100, R13 = 0).
SH2_BODY(stg_0609B6D4, st031::F_0609B6D4, st031::F_0609B744, st031::F_0609B782, st031::F_0609B7B2,
         st031::F_0609B7E2, st031::F_0609B80E, st031::F_0609B854, st031::F_0609B858, st031::F_0609B866,
         st031::F_0609B8B6)
void stg_0609B6D4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // the selector is compared unmapped
    if (entry == st031::F_0609B744) return handler(c, m, H_SETUP);
    if (entry == st031::F_0609B782) return handler(c, m, H_SETUP_END);
    if (entry == st031::F_0609B7B2) return handler(c, m, H_SCALE_Y);
    if (entry == st031::F_0609B7E2) return handler(c, m, H_FRAME);
    if (entry == st031::F_0609B80E) return handler(c, m, H_PLACE);
    if (entry == st031::F_0609B854) return handler(c, m, H_LOW_Y);
    if (entry == st031::F_0609B858) return handler(c, m, H_HIGH_Y);
    if (entry == st031::F_0609B866) return handler(c, m, H_DRAW);
    if (entry == st031::F_0609B8B6) return handler(c, m, H_RELEASE);
    handler(c, m, H_TOP);
}
