// The escort's task handler: a small flying object of three task records that hovers over its parent,
// attacks on its own through its mode routines, hands the damage it takes on to the parent, shakes
// while its hit-stop counts down, throws off a spark every eighth frame, bursts into four aimed
// fragments when the parent enters action 114, and animates, registers its boxes and draws itself.
// Inside the running frame R9 = 9999, R10 = -1, R11 = 1, R12 = 0, R13 = the spawn description and
// R14 = the escort.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_link.h"
#include "runtime/sh2_unit.h"

namespace {

enum escort_from : uint32_t {
    // 0609F820: the escort's handler, R4 = the escort: set-up, running frame, removal.
    D_TOP = 0x0609F820u,
    // 0609FAB8: the shake of a counted-down hit-stop (R0 = 277, R9 = 9999, R10 = -1, R11 = 1, R12 = 0,
    // R13 = the spawn description, R14 = the escort, the frame pushed), then the rest of the frame.
    D_SHAKE = 0x0609FAB8u,
    // 0609FB2A: the spark of every eighth frame (registers and frame as at 0609FAB8), then the mode's
    // routine and the rest of the frame.
    D_SPARK = 0x0609FB2Au,
};

constexpr uint32_t FULL = 9999;  // the health words kept topped up

void driver_return(sh2_ctx *c) {
    pop_saves(c, st043::SAVES_0609F820);
    RTS(c);
}

// The pattern word of the escort's sparks by its kind (0 for another kind: the word is left).
uint32_t spark_pattern(uint32_t kind) {
    switch (kind) {
    case 252: return 0x18A0;
    case 253: return 0x1850;
    case 254: return 0x1870;
    case 255: return 0x1890;
    default: return 0;
    }
}
// The fragments' pattern word by the kind (0 for another kind: the word is left).
uint32_t burst_pattern(uint32_t kind) {
    return kind == 252 ? 0x1840u : spark_pattern(kind);
}

// The drawing: flips, pattern and colour, the placement, and the draw as a tail call inside the screen
// window widened by sh2_wide_x.
void draw(sh2_ctx *c) {
    uint32_t e = c->r[14];
    wr16(e + obj::FLIP, ((rd8(e + obj::FACING) ^ rd8(e + obj::FRAME_FLIP)) & 0xFFu) << 4);
    wr16(e + obj::PATTERN, rd8(e + obj::BOX_PATTERN));
    wr16(e + obj::DRAW_WORD, rd16(e + obj::COLOUR));
    GCALL_ARGS(c, game::F_0606D2BC, 0x0609FD3Au, c->r[14] + obj::DRAW, c->r[14] + obj::POS,
               c->r[14] + obj::ANIM);
    e = c->r[14];
    const int32_t x = rds16(e + obj::SCREEN_X), y = rds16(e + obj::SCREEN_Y), w = sh2_wide_x;
    if (-128 - w < x && x < 448 + w && -64 < y && y < 480) {
        c->r[4] = e + obj::DRAW;
        pop_saves(c, st043::SAVES_0609F820);
        GJUMP(c, k0::F_0600F0A8);
    }
    driver_return(c);
}

}  // namespace

SH2_INNER(st043_escort, 0x0609F820u, 0x0609FAB8u, 0x0609FB2Au)
void st043_escort(sh2_ctx *c, uint32_t from) {
    uint32_t e, parent;
    switch (from) {
    case D_TOP: break;
    case D_SHAKE: goto shake;
    case D_SPARK: goto spark;
    }
    push_saves(c, st043::SAVES_0609F820);
    c->r[14] = c->r[4];
    c->r[9] = FULL;
    c->r[10] = 0xFFFFFFFFu;
    c->r[11] = 1;
    c->r[12] = 0;
    c->r[13] = game::SPAWN_REQUEST;
    e = c->r[14];
    switch (rd16(e + obj::STATE)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) {
            driver_return(c);
            return;
        }
        wr32(e + obj::FLOOR, c->r[12]);
        wr8(e + obj::SIDE, rd8(e + obj::SAVED_SIDE));
        wr16(e + obj::BASE_COLOUR, rd16(e + obj::COLOUR));
        GCALL_ARGS(c, k0::F_06005C04, 0x0609F86Au, c->r[14] + obj::DRAW);
        e = c->r[14];
        wr16(e + obj::DRAW_JOB, c->r[11]);
        wr32(e + obj::PATTERN_TABLE, rd32(game::ESCORT_SPRITES));
        wr16(e + obj::PATTERN, c->r[12]);
        wr32(e + obj::ANIM, rd32(game::ESCORT_SPRITES + 4));
        wr32(e + obj::BOXES, rd32(game::ESCORT_SPRITES + 8));
        wr16(e + obj::FRAME_TIMER, c->r[10]);
        wr8(e + obj::FRAME_LEN, 8);
        for (uint32_t f : {obj::FRAME, obj::ANIM_END, obj::NUDGE_X, obj::NUDGE_Y}) wr8(e + f, c->r[12]);
        wr16(e + obj::STRETCH_X, 0x100);
        wr16(e + obj::STRETCH_Y, 0x100);
        wr8(e + act::CONTACTS, c->r[12]);
        wr8(e + obj::BOX_MASK, c->r[10]);
        GCALL_ARGS(c, game::F_0606F474, 0x0609F8B4u, c->r[14]);
        e = c->r[14];
        for (uint32_t f : {act::POINTS, act::POINTS_MAX, act::GAUGE, act::GAUGE_MAX}) wr16(e + f, c->r[9]);
        wr16(e + act::RESPONSE, rd32(rd32(e + obj::PARAMS) + 60));
        wr16(e + obj::STATE, c->r[11]);
        break;
    case 1: break;
    case 2:
        wr16(e + obj::STATE, 3);
        driver_return(c);
        return;
    case 3:
        wr16(e + obj::PATTERN, c->r[12]);
        GCALL_ARGS(c, k0::F_0600F0A8, 0x0609F850u, c->r[14] + obj::DRAW);
        c->r[4] = c->r[14];
        pop_saves(c, st043::SAVES_0609F820);
        GJUMP(c, k0::F_060093FA);
    default: driver_return(c); return;
    }

    // The running frame.
    e = c->r[14];
    wr8(e + obj::SAVED_SIDE, rd8(e + obj::SIDE));
    c->macl = (uint32_t)((int32_t)rds16(e + obj::SCALE) * (int32_t)rds16(e + obj::STRETCH_X));
    GDIVIDE(c, c->macl, 256u, 0x0609F8E8u);
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::SCALE) * (int32_t)rds16(c->r[14] + obj::STRETCH_Y));
    GDIVIDE(c, c->macl, 256u, 0x0609F8FEu);
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) != 0) {
        draw(c);
        return;
    }
    e = c->r[14];
    wr16(e + act::STUN_MAX, c->r[9]);
    wr16(e + act::STUN, c->r[9]);
    parent = rd32(e + obj::PARENT);
    if (rd8(parent + act::ACTION) == 114 && rd8(k0::GAME_TYPE) != 2) {
        // The destruction: the sound and four aimed fragments, then the removal.
        GCALL_ARGS(c, k0::F_060082B4, 0x0609F92Au, 0x44u);
        e = c->r[14];
        {
            const uint32_t s = c->r[13], pattern = burst_pattern(rd8(e + act::ACTION));
            wr32(s + 4, rd32(e + obj::X));
            wr32(s + 8, rd32(e + obj::HEIGHT));
            wr32(s + 12, rd32(e + obj::DEPTH));
            if (pattern != 0) wr16(s + 50, pattern);
            wr16(s + 42, (uint32_t)rds16(e + obj::SCALE) * 2u);
            wr8(s + 55, rd8(e + obj::FACING));
            wr16(s + 46, rd16(e + obj::DEPTH_BIAS));
        }
        GCALL_ARGS(c, game::F_060783EC, 0x0609F98Au, c->r[13]);
        GCALL_ARGS(c, game::F_060783EC, 0x0609F992u, c->r[13]);
        GCALL_ARGS(c, game::F_060783EC, 0x0609F99Au, c->r[13]);
        GCALL_ARGS(c, game::F_060783EC, 0x0609F9A2u, c->r[13]);
        wr16(c->r[14] + obj::STATE, 2);
        driver_return(c);
        return;
    }
    {
        // The damage taken goes on to the parent; the escort's own health stops at 0.
        const int32_t a = rds16(e + act::POINTS), b = rds16(e + act::POINTS_MAX);
        if (a < b) {
            wr16(parent + act::POINTS, rd16(parent + act::POINTS) + (uint32_t)(a - b));
            if (a < 0) wr16(e + act::POINTS, c->r[12]);
            wr16(e + act::POINTS_MAX, rd16(e + act::POINTS));
        }
    }
    if (rd8(e + obj::REACTION) != 0) {
        if ((rd8(c->r[14] + obj::REACTION) & 1u) == 0)
            GCALL_ARGS(c, st043::F_0609E62A, 0x0609FA1Cu, c->r[14]);
        if ((rd8(c->r[14] + obj::REACTION) & 1u) == 1)
            GCALL_ARGS(c, st043::F_0609E6C0, 0x0609FA30u, c->r[14]);
    }
    e = c->r[14];
    if ((int32_t)rds16(e + act::PAUSE) > 0) {
        wr16(e + act::PAUSE, rd16(e + act::PAUSE) - 1);
        c->r[0] = act::KNOCK_TIME;
        goto shake;
    }
    wr8(e + act::KNOCK_TIME, c->r[12]);
    if (rds16(e + act::PAUSE) != 0) goto after_tick;
    goto tick;

shake:
    // R0 = the shake amplitude's offset; the counter is counted down already.
    e = c->r[14];
    {
        const uint32_t v = rd8(e + c->r[0]), half = (v & 0xFFu) >> 1;
        wr8(e + obj::NUDGE_X, (rd16(e + act::PAUSE) & 1u) ? v - half : 0u - half);
    }
    if (rds16(e + act::PAUSE) != 0) goto after_tick;

tick:
    GCALL_ARGS(c, game::F_0606D66E, 0x0609FAF2u, c->r[14] + obj::ANIM);
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::TICKS), 8u, 0x0609FB04u);
    if (c->r[0] != 0) goto dispatch;

spark:
    // A spark at a random offset around the escort, in the kind's pattern.
    GRANDOM(c, 0x0609FB34u);
    GABS(c, c->r[0] & 15u, 0x0609FB3Eu);
    e = c->r[14];
    {
        const uint32_t dir = 2u * (uint32_t)rds8(e + obj::FACING) - 1u, r1 = c->r[0] - 8u;
        wr32(c->r[13] + 4, rd32(e + obj::X) - ((dir * r1 * (uint32_t)rds16(e + obj::SCALE_X)) << 8));
    }
    GRANDOM(c, 0x0609FB5Au);
    GABS(c, c->r[0] & 15u, 0x0609FB64u);
    e = c->r[14];
    {
        const uint32_t s = c->r[13], r2 = c->r[0] - 8u, pattern = spark_pattern(rd8(e + act::ACTION));
        wr32(s + 8, rd32(e + obj::HEIGHT) - ((r2 * (uint32_t)rds16(e + obj::SCALE_Y)) << 8));
        wr32(s + 12, rd32(e + obj::DEPTH));
        wr16(s + 42, rd16(e + obj::SCALE));
        wr8(s + 52, 22);
        wr8(s + 54, c->r[12]);
        if (pattern != 0) wr16(s + 50, pattern);
        wr8(s + 55, rd8(e + obj::FACING));
        wr16(s + 46, rd16(e + obj::DEPTH_BIAS) + 1u);
    }
    GCALL_ARGS(c, game::F_06077FFC, 0x0609FBC6u, c->r[13]);

dispatch:
    // The escort mode's routine.
    {
        static constexpr uint32_t modes[] = {st043::F_0609E77C, st043::F_0609E94A, st043::F_0609ED72,
                                             st043::F_0609F0F0, st043::F_0609F444, st043::F_0609F7A4};
        const uint32_t m = rd8(c->r[14] + obj::STEP);
        if (m < 6) GCALL_ARGS(c, modes[m], 0x0609FC0Eu, c->r[14]);
    }

after_tick:
    if (rd16(c->r[14] + obj::STATE) == 2) {
        driver_return(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606D6DE, 0x0609FC1Au, c->r[14] + obj::ANIM);
    e = c->r[14];
    {
        const bool still = rds16(e + obj::FRAME_TIMER) == 0 && rds16(e + act::PAUSE) == 0;
        if (rd8(e + act::FRAME_HIT) != 0 && still) wr32(e + obj::CONTACT, c->r[10]);
        if (rd8(e + obj::FACING) & 1u) {
            wr16(e + obj::FRAME_X, 0u - rd16(e + obj::FRAME_X));
            wr8(e + act::FRAME_DX, 0u - rd8(e + act::FRAME_DX));
        }
        if (still) {
            wr32(e + obj::X, rd32(e + obj::X) + ((uint32_t)rds8(e + act::FRAME_DX) << 16));
            wr32(e + obj::HEIGHT, rd32(e + obj::HEIGHT) + ((uint32_t)rds8(e + act::FRAME_DY) << 16));
        }
        wr8(e + obj::REACTION, c->r[12]);
        wr16(e + act::TICKS, (rd16(e + act::TICKS) + 1u) & 0x7FFFu);
    }
    GCALL_ARGS(c, game::F_0606D782, 0x0609FCA2u, c->r[14], c->r[14] + obj::POS, c->r[14] + obj::ANIM,
               c->r[14] + obj::BOXES);
    draw(c);
}
