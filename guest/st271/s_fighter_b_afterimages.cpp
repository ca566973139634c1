// Fighter B's motions that leave afterimages (GAME.BIN's large object of the owner's sprite, in the
// fighter's pose of that call) on every third call while animation frames 0 to 2 show, the calls counted
// in +180: the decelerating dash (its motion routine 060A3634: the X speed worn down by its acceleration
// and cleared with it below 1.0, standing once the animation has played out) and the airborne motion
// (060A3850: the fall to the floor and GAME.BIN's landing, whatever the animation).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST;

// The afterimage's description of fighter `f`: its position (`depth`, `zero` the cleared speeds'
// value), then from +42 on its look (`scale`, `w48` the halfword +48).
void afterimage_from_12(uint32_t depth, uint32_t zero) {
    wr32(SPAWN + 12, depth);
    for (uint32_t off = 36; off >= 16; off -= 4) wr32(SPAWN + off, zero);
}
void afterimage_from_42(uint32_t f, uint32_t scale, uint32_t w48) {
    wr16(SPAWN + 42, scale);
    wr16(SPAWN + 48, w48);
    wr8(SPAWN + 52, rd8(f + act::ACTION));
    wr8(SPAWN + 53, rd8(f + act::FRAME));
    wr8(SPAWN + 54, 59);
    wr16(SPAWN + 50, rd16(f + act::COLOUR) | 0x1800u);
    wr8(SPAWN + 55, rd8(f + act::FACING));
    wr16(SPAWN + 46, rd16(f + act::DEPTH_BIAS) - 1);
    wr32(SPAWN + 0, f);
}
void afterimage_record(uint32_t f, uint32_t zero) {
    wr32(SPAWN + 4, rd32(f + act::X));
    wr32(SPAWN + 8, rd32(f + act::HEIGHT));
    afterimage_from_12(rd32(f + act::DEPTH), zero);
    afterimage_from_42(f, rd16(f + act::SCALE), 8);
}

// The call counter's step (R14 the fighter, R13 = 0): the afterimage on frames 0 to 2 when the count is
// a multiple of 3, then the count + 1 and the move along the facing.
#define AFTERIMAGE_STEP(ret_remainder, ret_spawn)                                                            \
    do {                                                                                                     \
        if (rd8(c->r[14] + act::FRAME) <= 2) {                                                               \
            GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[14] + act::MODE_TIMER), 3, (ret_remainder));         \
            if (c->r[0] == 0) {                                                                              \
                afterimage_record(c->r[14], c->r[13]);                                                       \
                GCALL_ARGS(c, game::F_060782CC, (ret_spawn), SPAWN);                                         \
            }                                                                                                \
        }                                                                                                    \
        advance(c->r[14]);                                                                                   \
    } while (0)

void advance(uint32_t f) {
    wr16(f + act::MODE_TIMER, rd16(f + act::MODE_TIMER) + 1);
    const uint32_t vx = rd32(f + act::VX);
    wr32(f + act::X, rd8(f + act::FACING) == 0 ? rd32(f + act::X) + vx : rd32(f + act::X) - vx);
}

}  // namespace

// 060A3634: the dash of actor R4 (from fighter B's motion table). 060A3696: an afterimage's description
// from +12 on (R4 = it, R3 = the depth, R13 = 0, R0 = 132); 060A36AC: from +42 on (R0 = 42, R2 = 8, R3 =
// the scale); each then the spawn and the rest of the step.
SH2_INNER(st271_fighter_b_dash, st271::F_060A3634, 0x060A3696u, 0x060A36ACu)
void st271_fighter_b_dash(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st271::SAVES_060A3634;
    if (entry == 0x060A3696u) goto from_12;
    if (entry == 0x060A36ACu) goto from_42;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
        return;
    }
    if (rd8(c->r[14] + act::FRAME) <= 2) {
        GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[14] + act::MODE_TIMER), 3, 0x060A365Eu);
        if (c->r[0] == 0) {
            wr32(SPAWN + 4, rd32(c->r[14] + act::X));
            wr32(SPAWN + 8, rd32(c->r[14] + act::HEIGHT));
            c->r[4] = SPAWN;
            c->r[3] = rd32(c->r[14] + act::DEPTH);
            c->r[0] = act::DEPTH;
        from_12:
            afterimage_from_12(c->r[3], c->r[13]);
            c->r[0] = 42;
            c->r[2] = 8;
            c->r[3] = rd16(c->r[14] + act::SCALE);
        from_42:
            afterimage_from_42(c->r[14], c->r[3], c->r[2]);
            GCALL_ARGS(c, game::F_060782CC, 0x060A36E8u, SPAWN);
        }
    }
    advance(c->r[14]);
    {
        const uint32_t f = c->r[14];
        wr32(f + act::HEIGHT, rd32(f + act::HEIGHT) + rd32(f + act::VHEIGHT));
        wr32(f + act::VX, rd32(f + act::VX) + rd32(f + act::AX));
    }
    // At rest below 1.0: the speed's whole part through the absolute value.
    GABS(c, rd32(c->r[14] + act::VX) & 0xFFFF0000u, 0x060A3728u);
    if (c->r[0] == 0) {
        wr32(c->r[14] + act::VX, c->r[13]);
        wr32(c->r[14] + act::AX, c->r[13]);
    }
    pop_saves(c, S);
    RTS(c);
}

namespace {

// The airborne motion from its vertical move on (R14 the fighter, R3 = its vertical acceleration): the
// height speed and the height, then GAME.BIN's landing by a jump once the floor is reached.
void fall_and_land(sh2_ctx *c) {
    const sh2_saves &S = st271::SAVES_060A3850;
    {
        const uint32_t f = c->r[14];
        wr32(f + act::VHEIGHT, rd32(f + act::VHEIGHT) + c->r[3]);
        wr32(f + act::HEIGHT, rd32(f + act::HEIGHT) + rd32(f + act::VHEIGHT));
        if ((int32_t)rd32(f + act::HEIGHT) < (int32_t)rd32(f + act::FLOOR)) {
            pop_saves(c, S);
            RTS(c);
            return;
        }
        wr32(f + act::HEIGHT, rd32(f + act::FLOOR));
    }
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606ACC0);
}

}  // namespace

// 060A3850: the airborne motion of actor R4 (from fighter B's motion table).
SH2_ENTRY void st271_060A3850(sh2_ctx *c) {
    push_saves(c, st271::SAVES_060A3850);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    AFTERIMAGE_STEP(0x060A3870u, 0x060A38E8u);
    c->r[0] = act::AHEIGHT;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    fall_and_land(c);
}
// 060A3904: the same from its vertical move (R14 the fighter, R0 = 152, R3 = the vertical acceleration).
SH2_ENTRY void st271_060A3904(sh2_ctx *c) {
    fall_and_land(c);
}
