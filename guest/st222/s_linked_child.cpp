// The linked child, the small object bound to its parent fighter: its set-up on the first frame, then
// every frame the scale, the damage handed on to the parent, the knock-back reactions, the hit shake, a
// particle every eighth frame, the motion mode, the animation, the boxes and the drawing on screen; the
// burst into four effect objects when the parent takes action 114, and the release two frames later.
#include "guest/common/idioms.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DESC = game::SPAWN_REQUEST;  // the object description record

// The child's work block (its own record; the animation, box and part blocks at the actor's offsets).
constexpr uint32_t STATE = 2, PARENT = 8, SPRITE = 16, SPRITE_KIND = 18, PATTERN = 24, SCREEN_X = 28,
                   SCREEN_Y = 30, FLIP = 36, DRAW_WORD = 50, PATTERN_TABLE = 56;
constexpr uint32_t ANIM = 76, FRAME_X = 80, FRAME_TIMER = 84, ACTION = 86, FRAME = 87, ANIM_END = 88,
                   FRAME_HIT = 90, FRAME_LEN = 92, FRAME_FLIP = 93, FRAME_DX = 96, FRAME_DY = 97;
constexpr uint32_t BOXES = 100, BOX_PAT = 108, BOX_MASK = 116, PART = 120, FLOOR = 120, X = 124, HEIGHT = 128,
                   DEPTH = 132, COLOUR = 160, BASE_COLOUR = 162, SCALE = 164, SCALE_X = 166, SCALE_Y = 168,
                   STRETCH_X = 170, STRETCH_Y = 172, DEPTH_BIAS = 174, FACING = 187, NUDGE_X = 188,
                   NUDGE_Y = 189;
constexpr uint32_t PARAMS = 208, CONTACT = 228, TICKS = 236, SHAKE = 238, POINTS = 242, POINTS_WAS = 244,
                   POINTS_3 = 246, POINTS_4 = 248, POINTS_5 = 250, POINTS_6 = 252, RESPONSE = 256,
                   SAVED_SIDE = 261, SIDE = 262, MOTION = 263, REACTION = 275, AMPLITUDE = 277, CLEARED = 284;
constexpr uint32_t PARENT_ACTION = 86, PARENT_POINTS = 242;

const sh2_saves &S = st222::SAVES_060A2CC8;

// The draw word of the object a child sends out, by its action (252 to 255); 0 = left as it is.
uint32_t colour_of(uint32_t action, bool burst) {
    switch (action) {
    case 252: return burst ? 0x1840u : 0x18A0u;
    case 253: return 0x1850u;
    case 254: return 0x1870u;
    case 255: return 0x1890u;
    default: return 0;
    }
}

}  // namespace

void st222_060A3224(sh2_ctx *c);

// 060A2CC8: R4 = the child's block (R14), R9 = 9999, R10 = -1, R11 = 1, R12 = 0, R13 = 256 (the
// description record from the body's step past the hold on), one longword below the saves (a particle
// offset). States: 0 set-up (unless the update hold is set) and on into the body, 1 the body, 2 to 3,
// 3 the release; any other state returns.
// 060A2CF0: the dispatch, R0 = the state, T = state 1. 060A2D66: the set-up's second half. 060A2F40: the
// reaction's odd test, R1 = the reaction byte, R3 = the remainder routine. 060A2FBA: the still child's
// animation, particle and motion mode.
SH2_INNER(st222_linked_child, st222::F_060A2CC8, 0x060A2CF0u, 0x060A2D66u, 0x060A2F40u, 0x060A2FBAu)
void st222_linked_child(sh2_ctx *c, uint32_t e) {
    uint32_t r = 0;
    switch (e) {
    case 0x060A2CF0u: goto dispatch;
    case 0x060A2D66u: goto setup_rest;
    case 0x060A2F40u: goto odd_test;
    case 0x060A2FBAu: goto still;
    default: break;
    }
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[11] = 1;
    c->r[10] = 0xFFFFFFFFu;
    c->r[9] = 9999;
    c->r[13] = 256;
    c->r[0] = rd16(c->r[14] + STATE);
    c->r[12] = 0;
    if (c->r[0] == 0) goto setup;
    c->t = c->r[0] == 1;
dispatch:
    if (c->t) goto body;
    if (c->r[0] == 2) {
        wr16(c->r[14] + STATE, 3);
        goto leave;
    }
    if (c->r[0] == 3) goto release;
    goto leave;

    // The set-up: the sprite record's defaults, the kind's tables, the animation at its start, the
    // stats, the points at 9999, then state 1 and the body in the same frame.
setup:
    if (rd8(k0::STORY_PAUSE) != 0) goto leave;
    r = c->r[14];
    wr32(r + FLOOR, c->r[12]);
    wr8(r + SIDE, rd8(r + SAVED_SIDE));
    wr16(r + BASE_COLOUR, rd16(r + COLOUR));
    GCALL_ARGS(c, k0::F_06005C04, 0x060A2D4Cu, c->r[14] + SPRITE);
    c->r[4] = game::ESCORT_SPRITES;
    r = c->r[14];
    wr16(r + SPRITE_KIND, c->r[11]);
    wr32(r + PATTERN_TABLE, rd32(c->r[4]));
    wr16(r + PATTERN, c->r[12]);
    wr32(r + ANIM, rd32(c->r[4] + 4));
    wr32(r + BOXES, rd32(c->r[4] + 8));
setup_rest:
    r = c->r[14];
    wr16(r + FRAME_TIMER, c->r[10]);
    wr8(r + FRAME_LEN, 8);
    wr8(r + FRAME, c->r[12]);
    wr8(r + ANIM_END, c->r[12]);
    wr8(r + NUDGE_X, c->r[12]);
    wr8(r + NUDGE_Y, c->r[12]);
    wr16(r + STRETCH_X, 256);
    wr16(r + STRETCH_Y, 256);
    wr8(r + CLEARED, c->r[12]);
    wr8(r + BOX_MASK, 0xFF);
    GCALL_ARGS(c, game::F_0606F474, 0x060A2D96u, c->r[14]);
    r = c->r[14];
    wr16(r + POINTS, c->r[9]);
    wr16(r + POINTS_WAS, c->r[9]);
    wr16(r + POINTS_3, c->r[9]);
    wr16(r + POINTS_4, c->r[9]);
    wr16(r + RESPONSE, rd16(rd32(r + PARAMS) + 62));  // the low half of the block's longword +60
    wr16(r + STATE, rd16(r + STATE) + 1);

    // The body: the side restored and the scales; under the update hold only the drawing.
body:
    r = c->r[14];
    wr8(r + SAVED_SIDE, rd8(r + SIDE));
    GDIVIDE(c, (uint32_t)((int32_t)rds16(r + STRETCH_X) * (int32_t)rds16(r + SCALE)), 256u, 0x060A2DD2u);
    wr16(c->r[14] + SCALE_X, c->r[0]);
    r = c->r[14];
    GDIVIDE(c, (uint32_t)((int32_t)rds16(r + STRETCH_Y) * (int32_t)rds16(r + SCALE)), 256u, 0x060A2DEAu);
    wr16(c->r[14] + SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) != 0) goto draw;
    r = c->r[14];
    wr16(r + POINTS_6, c->r[9]);
    c->r[13] = DESC;
    wr16(r + POINTS_5, c->r[9]);
    c->r[4] = rd32(r + PARENT);
    if (rd8(c->r[4] + PARENT_ACTION) == 114 && rd8(k0::GAME_TYPE) != 2) goto burst;

    // The damage taken since the last frame goes to the parent; the child's points stop at 0.
    if ((int32_t)rds16(r + POINTS) < (int32_t)rds16(r + POINTS_WAS)) {
        wr16(c->r[4] + PARENT_POINTS,
             rd16(c->r[4] + PARENT_POINTS) + rd16(r + POINTS) - rd16(r + POINTS_WAS));
        if ((int32_t)rds16(r + POINTS) < 0) wr16(r + POINTS, c->r[12]);
        wr16(r + POINTS_WAS, rd16(r + POINTS));
    }

    // A pending reaction: an even code knocks the child back one way, then an odd one (read again) the
    // other.
    if (rd8(r + REACTION) != 0) {
        GREMAINDER(c, rd8(c->r[14] + REACTION), 2u, 0x060A2F2Au);
        if (c->r[0] == 0) GCALL_ARGS(c, st222::F_060A1AD2, 0x060A2F38u, c->r[14]);
        c->r[1] = rd8(c->r[14] + REACTION);
        c->r[3] = k0::F_0601B7A4;
    odd_test:
        c->r[0] = 2;
        GCALL(c, c->r[3], 0x060A2F46u);
        if (c->r[0] == 1) GCALL_ARGS(c, st222::F_060A1B68, 0x060A2F52u, c->r[14]);
    }

    // The hit shake: the nudge alternates between about +u/2 and -u/2 while the timer runs down.
    r = c->r[14];
    if ((int32_t)rds16(r + SHAKE) > 0) {
        wr16(r + SHAKE, rd16(r + SHAKE) - 1);
        const uint32_t u = rd8(r + AMPLITUDE);
        wr8(r + NUDGE_X, (rd16(r + SHAKE) & 1) ? u - (u >> 1) : 0u - (u >> 1));
    } else {
        wr8(r + AMPLITUDE, c->r[12]);
    }
    if (rd16(r + SHAKE) != 0) goto shown;

    // Still: the frame timer, a particle every eighth frame, the motion mode.
still:
    GCALL_ARGS(c, game::F_0606D66E, 0x060A2FC2u, c->r[14] + ANIM);
    GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[14] + TICKS), 8u, 0x060A2FCEu);
    if (c->r[0] == 0) {
        GRANDOM_MASK_ABS(c, 15u, 0x060A2FD6u, 0x060A2FE0u);
        wr16(c->r[15], c->r[0] - 8);
        GRANDOM_MASK_ABS(c, 15u, 0x060A2FE8u, 0x060A2FF2u);
        c->r[5] = c->r[0] - 8;
        r = c->r[14];
        const int32_t d = 2 * (int32_t)rds8(r + FACING) - 1;
        const int32_t dx = (int16_t)((int32_t)rds16(c->r[15]) * d), dy = (int16_t)c->r[5];
        wr32(c->r[13] + 4, rd32(r + X) - ((uint32_t)((int32_t)rds16(r + SCALE_X) * dx) << 8));
        wr32(c->r[13] + 8, rd32(r + HEIGHT) - ((uint32_t)((int32_t)rds16(r + SCALE_Y) * dy) << 8));
        wr32(c->r[13] + 12, rd32(r + DEPTH));
        wr16(c->r[13] + 42, rd16(r + SCALE));
        wr8(c->r[13] + 52, 22);
        wr8(c->r[13] + 54, c->r[12]);
        if (const uint32_t w = colour_of(rd8(r + ACTION), false)) wr16(c->r[13] + 50, w);
        wr8(c->r[13] + 55, rd8(r + FACING));
        wr16(c->r[13] + 46, rd16(r + DEPTH_BIAS) + 1);
        GCALL_ARGS(c, game::F_06077FFC, 0x060A3086u, c->r[13]);
    }
    switch (rd8(c->r[14] + MOTION)) {
    case 0: GCALL_ARGS(c, st222::F_060A1C24, 0x060A3126u, c->r[14]); break;
    case 1: GCALL_ARGS(c, st222::F_060A1DF2, 0x060A3126u, c->r[14]); break;
    case 2: GCALL_ARGS(c, st222::F_060A221A, 0x060A3126u, c->r[14]); break;
    case 3: GCALL_ARGS(c, st222::F_060A2598, 0x060A3126u, c->r[14]); break;
    case 4: GCALL_ARGS(c, st222::F_060A28EC, 0x060A3126u, c->r[14]); break;
    case 5: GCALL_ARGS(c, st222::F_060A2C4C, 0x060A3126u, c->r[14]); break;
    default: break;
    }

    // The frame: loaded, mirrored, its displacement on its first tick, the boxes.
shown:
    if (rd16(c->r[14] + STATE) == 2) goto leave;
    GCALL_ARGS(c, game::F_0606D6DE, 0x060A3148u, c->r[14] + ANIM);
    r = c->r[14];
    if (rd8(r + FRAME_HIT) != 0 && rd16(r + FRAME_TIMER) == 0 && rd16(r + SHAKE) == 0)
        wr32(r + CONTACT, c->r[10]);
    if (rd8(r + FACING) & 1) {
        wr16(r + FRAME_X, 0u - rd16(r + FRAME_X));
        wr8(r + FRAME_DX, 0u - rd8(r + FRAME_DX));
    }
    if (rd16(r + FRAME_TIMER) == 0 && rd16(r + SHAKE) == 0) {
        wr32(r + X, rd32(r + X) + ((uint32_t)(int32_t)rds8(r + FRAME_DX) << 16));
        wr32(r + HEIGHT, rd32(r + HEIGHT) + ((uint32_t)(int32_t)rds8(r + FRAME_DY) << 16));
    }
    wr8(r + REACTION, c->r[12]);
    wr16(r + TICKS, (rd16(r + TICKS) + 1) & 0x7FFFu);
    GCALL_ARGS(c, game::F_0606D782, 0x060A31CAu, r, r + PART, r + ANIM, r + BOXES);

    // The drawing: placed, and drawn by the kernel's draw as the tail when on screen.
draw:
    r = c->r[14];
    wr16(r + FLIP, ((rd8(r + FACING) ^ rd8(r + FRAME_FLIP)) & 0xFFu) << 4);
    wr16(r + PATTERN, rd8(r + BOX_PAT));
    wr16(r + DRAW_WORD, rd16(r + COLOUR));
    GCALL_ARGS(c, game::F_0606D2BC, 0x060A31FEu, r + SPRITE, r + PART, r + ANIM);
    {
        const int32_t w = sh2_wide_x;
        const int32_t x = rds16(c->r[14] + SCREEN_X), y = rds16(c->r[14] + SCREEN_Y);
        if (-128 - w < x && x < 448 + w && -64 < y && y < 480) {
            c->r[4] = c->r[14];
            c->r[3] = k0::F_0600F0A8;
            c->r[15] += 4;
            st222_060A3224(c);
            return;
        }
    }
    goto leave;

    // The burst: sound 68 and four aimed effect objects at the child, then state 2.
burst:
    GCALL_ARGS(c, k0::F_060082B4, 0x060A2E20u, 0x44u);
    r = c->r[14];
    wr32(c->r[13] + 4, rd32(r + X));
    wr32(c->r[13] + 8, rd32(r + HEIGHT));
    wr32(c->r[13] + 12, rd32(r + DEPTH));
    if (const uint32_t w = colour_of(rd8(r + ACTION), true)) wr16(c->r[13] + 50, w);
    wr16(c->r[13] + 42, (uint32_t)((int32_t)rds16(r + SCALE) * 2));
    wr8(c->r[13] + 55, rd8(r + FACING));
    wr16(c->r[13] + 46, rd16(r + DEPTH_BIAS));
    GCALL_ARGS(c, game::F_060783EC, 0x060A2EDCu, c->r[13]);
    GCALL_ARGS(c, game::F_060783EC, 0x060A2EE2u, c->r[13]);
    GCALL_ARGS(c, game::F_060783EC, 0x060A2EE8u, c->r[13]);
    GCALL_ARGS(c, game::F_060783EC, 0x060A2EEEu, c->r[13]);
    wr16(c->r[14] + STATE, 2);
    goto leave;

    // The release: the sprite drawn once with pattern 0, then the block freed by the tail.
release:
    wr16(c->r[14] + PATTERN, c->r[12]);
    GCALL_ARGS(c, k0::F_0600F0A8, 0x060A324Cu, c->r[14] + SPRITE);
    c->r[4] = c->r[14];
    c->r[15] += 4;
    pop_saves(c, S);
    GJUMP(c, k0::F_060093FA);

leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// 060A3224: the child's drawing tail, the longword released: MACL popped, R4 (the block) moved to its
// sprite record +16, PR and R9 to R14 popped, then the routine at R3.
SH2_ENTRY void st222_060A3224(sh2_ctx *c) {
    c->macl = pop(c);
    c->r[4] += SPRITE;
    c->pr = pop(c);
    for (int k = 9; k <= 14; ++k) c->r[k] = pop(c);
    GJUMP(c, c->r[3]);
}
