// Fighter B's motion routine 060A3262: the pairs of the stage's own effect objects on the first tick of
// frames 2 to 8, action 18 at the animation's end (nothing else on that tick); the description in R13,
// the fighter in R14, under a frame of R14, R13 and PR. The other object-placing routines (060A2F16,
// 060A3056, 060A3158) are VS.BIN's types 55/57 modes, held (bodies.inc). This one is VS.BIN's 060A713E
// too, but this stage's listing enters it at 060A32D4 with the stores of +20 and +16 still to come, two
// bytes before VS.BIN's entry 060A71B2, where VS.BIN's has them done: the two descriptions of that stretch
// differ, so it stays a routine of its own.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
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
constexpr pair_rule PAIRS_2_TO_8{{2, 4, 6, 8}, 1024, 6144, 0u - 6144u, 6144, game::F_0606AA36, 0x060A3350u};

// Where a pair routine is entered: its head, the description's filling from +20 on (R2 = 0) and the test
// of the last two frames (R0 = R4 = the frame); inside the routine R13 is the description, R14 the
// fighter, the frame pushed.
enum pair_from { HEAD, FILL_20, LAST_FRAMES };

// The pairs of actor R4 by `r`, from `from`.
void pairs_body(sh2_ctx *c, const pair_rule &r, const sh2_saves &S, pair_from from) {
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
