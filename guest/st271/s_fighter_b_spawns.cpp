// Fighter B's motion routines that place objects on chosen animation ticks and end at the animation's
// end by a tail jump to standing or action 18 (nothing else on that tick): the pairs of the stage's own
// effect objects on the first tick of frames 4 to 10 (060A2F16) and of frames 2 to 8 (060A3262), the
// two GAME.BIN objects of frame 1 at one point before the fighter (060A3056), and the projectile of
// frame 4 (060A3158). The pairs keep the description in R13 and the fighter in R14, the others the
// other way round, each under a frame of R14, R13 and PR.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st271/large_child.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST;

// s * v: the facing's sign (2 * facing - 1) times the signed halfword at `factor` of fighter `f`.
uint32_t sided(uint32_t f, uint32_t factor) {
    return (2 * (uint32_t)(int32_t)rds8(f + act::FACING) - 1) * (uint32_t)(int32_t)rds16(f + factor);
}

void zero_motion(uint32_t v) {
    wr32(SPAWN + 36, v);
    wr32(SPAWN + 32, v);
    wr32(SPAWN + 28, v);
    wr32(SPAWN + 24, v);
    wr32(SPAWN + 20, v);
    wr32(SPAWN + 16, v);
}

// A pair routine's rules: its frames (the first tick of each), the two points' X factors (times s *
// +166, added to X) and height factors (times +168, taken from the height), and the action at the end.
struct pair_rule {
    uint32_t frames[4];
    uint32_t x1, h1, x2, h2;
    uint32_t end;
    uint32_t ret;  // the first spawn's return point
};
constexpr pair_rule PAIRS_4_TO_10{{4, 6, 8, 10}, 0u - 6144u,       0x3C00,     0u - 12288u,
                                  0x3E00,        game::F_0606AA00, 0x060A3012u};
constexpr pair_rule PAIRS_2_TO_8{{2, 4, 6, 8}, 1024, 6144, 0u - 6144u, 6144, game::F_0606AA36, 0x060A3350u};

// Where a pair routine is entered: its head, the tick test of a pair's frame (R3 the tick counter), the
// description's filling from +20 on (R2 = 0) and the test of the last two frames (R0 = R4 = the frame);
// inside the routine R13 is the description, R14 the fighter, the frame pushed.
enum pair_from { HEAD, TICK, FILL_20, LAST_FRAMES };

// The pairs of actor R4 by `r`, from `from`.
void pairs_body(sh2_ctx *c, const pair_rule &r, const sh2_saves &S, pair_from from) {
    if (from == TICK) goto tick;
    if (from == FILL_20) goto fill_20;
    if (from == LAST_FRAMES) goto last_frames;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = SPAWN;
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, r.end);
        return;
    }
    wr32(SPAWN + 12, rd32(c->r[14] + act::DEPTH));
    zero_motion(0);
    c->r[2] = 0;
fill_20:
    wr32(SPAWN + 20, c->r[2]);
    wr32(SPAWN + 16, c->r[2]);
    {
        const uint32_t f = c->r[14];
        wr16(SPAWN + 42, rd16(f + act::SCALE));
        wr8(SPAWN + 52, 0xFE);
        wr16(SPAWN + 50, (rd16(f + act::BASE_COLOUR) + 16) | 0x1800u);
        wr8(SPAWN + 55, rd8(f + act::FACING));
        wr16(SPAWN + 46, rd16(f + act::DEPTH_BIAS));
        wr32(SPAWN + 0, f);
        c->r[0] = c->r[4] = rd8(f + act::FRAME);
        if (c->r[0] == r.frames[0] || c->r[0] == r.frames[1]) goto timer;
    }
last_frames:
    if (c->r[0] != r.frames[2] && c->r[0] != r.frames[3]) {
        pop_saves(c, S);
        RTS(c);
        return;
    }
timer:
    c->r[3] = (uint32_t)(int32_t)rds16(c->r[14] + act::FRAME_TIMER);
tick:
    if (c->r[3] != 0) {
        pop_saves(c, S);
        RTS(c);
        return;
    }
    {
        const uint32_t f = c->r[14];
        wr32(SPAWN + 4, rd32(f + act::X) + sided(f, act::SCALE_X) * r.x1);
        wr32(SPAWN + 8, rd32(f + act::HEIGHT) - (uint32_t)(int32_t)rds16(f + act::SCALE_Y) * r.h1);
        wr16(SPAWN + 44, 255);
    }
    c->r[4] = c->r[13];
    GCALL(c, st271::F_060A5AB2, r.ret);
    {
        const uint32_t f = c->r[14];
        wr32(SPAWN + 4, rd32(f + act::X) + sided(f, act::SCALE_X) * r.x2);
        wr32(SPAWN + 8, rd32(f + act::HEIGHT) - (uint32_t)(int32_t)rds16(f + act::SCALE_Y) * r.h2);
        wr16(SPAWN + 44, 255);
    }
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, st271::F_060A5AB2);
}

}  // namespace

// 060A2F16: the pairs of frames 4 to 10 of actor R4, 24.0 and 48.0 before it, standing at the end.
// 060A2FBA: the tick test of a pair's frame (R3 the tick counter, R13 the description, R14 the fighter,
// the frame pushed).
SH2_INNER(st271_fighter_b_pairs, st271::F_060A2F16, st271::F_060A2FBA)
void st271_fighter_b_pairs(sh2_ctx *c, uint32_t entry) {
    pairs_body(c, PAIRS_4_TO_10, st271::SAVES_060A2F16, entry == st271::F_060A2FBA ? TICK : HEAD);
}

// 060A3262: the pairs of frames 2 to 8 of actor R4, 4.0 behind it and 24.0 before it, action 18 at the
// end. 060A32D4: the description's filling from +20 on (R2 = 0, R0 = 164), then the frame tests;
// 060A3318: the test of frames 6 and 8 (R0 = R4 = the frame).
SH2_INNER(st271_fighter_b_late_pairs, st271::F_060A3262, 0x060A32D4u, 0x060A3318u)
void st271_fighter_b_late_pairs(sh2_ctx *c, uint32_t entry) {
    pairs_body(c, PAIRS_2_TO_8, st271::SAVES_060A3262,
               entry == 0x060A32D4u   ? FILL_20
               : entry == 0x060A3318u ? LAST_FRAMES
                                      : HEAD);
}

// 060A3056: the two objects of actor R4. 060A30C8: the record from +8 on (R13 the fighter, R14 the
// description, R3 the fighter's scale, signed, R4 = 0, R0 = 164, the frame pushed).
SH2_INNER(st271_fighter_b_twin_objects, st271::F_060A3056, st271::F_060A30C8)
void st271_fighter_b_twin_objects(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st271::SAVES_060A3056;
    if (entry == st271::F_060A30C8) goto rest;
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[14] = SPAWN;
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
        return;
    }
    if (rd8(c->r[13] + act::FRAME) != 1 || rd16(c->r[13] + act::FRAME_TIMER) != 0) {
        pop_saves(c, S);
        RTS(c);
        return;
    }
    wr32(SPAWN + 4, rd32(c->r[13] + act::X) - sided(c->r[13], act::SCALE) * 0x3800);
    c->r[0] = act::SCALE;
    c->r[3] = (uint32_t)(int32_t)rds16(c->r[13] + c->r[0]);
    c->r[4] = 0;
rest : {
    const uint32_t f = c->r[13];
    c->macl = c->r[3] * 0x4400;
    wr32(SPAWN + 8, rd32(f + act::HEIGHT) - c->macl);
    wr32(SPAWN + 12, rd32(f + act::DEPTH));
    zero_motion(c->r[4]);
    wr16(SPAWN + 42, c->r[3]);
    wr8(SPAWN + 52, 17);
    wr8(SPAWN + 54, c->r[4]);
    wr16(SPAWN + 50, 0x1850);
    wr8(SPAWN + 55, rd8(f + act::FACING));
    wr16(SPAWN + 46, rd16(f + act::DEPTH_BIAS) - 1);
}
    c->r[4] = c->r[14];
    GCALL(c, game::F_06077FFC, 0x060A3130u);
    wr8(SPAWN + 52, 5);
    wr16(SPAWN + 46, rd16(c->r[13] + act::DEPTH_BIAS));
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_060780CA);
}

// 060A3158: the projectile of actor R4: on the first tick of frame 4 one large GAME.BIN object 56.0
// before the fighter at 8.0 toward +X whatever the facing, twice the fighter's scale; action 18 once
// the animation has played out. The frame keeps the fighter in R13 and the projectile in R14. 060A3224:
// the projectile's set-up from its facing on (R0 = 187), then the stats and the end test.
SH2_INNER(st271_fighter_b_projectile, st271::F_060A3158, 0x060A3224u)
void st271_fighter_b_projectile(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st271::SAVES_060A3158;
    if (entry == 0x060A3224u) goto second_half;
    push_saves(c, S);
    c->r[13] = c->r[4];
    if (rd16(c->r[13] + act::FRAME_TIMER) != 0 || rd8(c->r[13] + act::FRAME) != 4) goto end;
    ST271_NEW_LARGE_OBJECT(14, st271::PROJECTILE_HANDLER, 0x060A3176u);
    if (c->r[14] == 0) goto end;
    {
        const uint32_t o = c->r[14], f = c->r[13];
        wr8(o + act::KIND, 0);
        wr8(o + act::ACTION, 66);
        wr8(o + act::MOTION, 0);
        wr16(o + act::COLOUR, 0x1850);
        c->macl = sided(f, act::SCALE);
        wr32(o + act::X, rd32(f + act::X) - c->macl * 0x3800);
        wr32(o + act::HEIGHT, rd32(f + act::HEIGHT));
        wr32(o + act::DEPTH, rd32(f + act::DEPTH));
        wr32(o + act::VX, 0x00080000);
        wr8(o + act::FRAME_LEN, 3);
        wr16(o + obj::LIFE, 64);
        wr16(o + act::SCALE, rd16(f + act::SCALE) * 2);
        wr32(o + act::MOTION_WORD, 0);
        wr32(o + act::AHEIGHT, 0);
        wr32(o + act::AX, 0);
        wr32(o + act::VDEPTH, 0);
        wr32(o + act::VHEIGHT, 0);
        c->r[0] = act::FACING;
    }
second_half : {
    const uint32_t o = c->r[14], f = c->r[13];
    wr8(o + c->r[0], rd8(f + c->r[0]));
    wr16(o + act::DEPTH_BIAS, rd16(f + act::DEPTH_BIAS));
    wr8(o + act::BIT, rd8(f + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(f + act::SAVED_SIDE));
}
    GCALL_ARGS(c, game::F_0606F434, 0x060A3244u, c->r[13], c->r[14]);
end:
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA36);
        return;
    }
    pop_saves(c, S);
    RTS(c);
}
