// Kind C's further action starters: the low shot, the two slides and the two moves paid with gauge
// points (nothing happens when the points are short). Its action 184 starter lies inside the reaction
// step (s_kind_c_frame.cpp).
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

namespace {

// {entry, carry first, carry cleared first, action, mode, stance, vx, vh, ax, ah, stores, faces}
constexpr stage_setter LOW_SHOT{0x0609CDE2u, true, false, 168, 26, 1, 0, 0, 0, 0, 0, true};
constexpr stage_setter SLIDE_217{0x0609CE7Au, false, false,          217,  27, 0, 0x80000u, 0,
                                 0,           0,     S_VX | S_CARRY, false};

// A paid starter: R5 = the cost, the gauge spent through GAME.BIN, then the resets and the stores of
// the action (the move's mode timer cleared where `clears_timer`).
void paid(sh2_ctx *c, uint32_t entry, uint32_t cost, uint8_t action, uint8_t mode, bool clears_timer) {
    push_saves(c, st071::SAVES_0609BF36);
    c->r[14] = c->r[4];
    c->r[5] = cost;
    GCALL(c, game::F_0606D428, entry + 0x0Eu);
    if ((c->r[0] & 0xFFu) != 0) {
        pop_saves(c, st071::SAVES_0609BF36);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, entry + 0x18u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, entry + 0x20u);
    {
        const uint32_t a = c->r[14];
        wr8(a + act::ACTION, action);
        wr8(a + act::MOTION, mode);
        wr8(a + act::CROUCH, 0);
        wr32(a + act::CARRY, 0);
        if (clears_timer) wr16(a + act::MODE_TIMER, 0);
    }
    pop_saves(c, st071::SAVES_0609BF36);
    RTS(c);
}

}  // namespace

// 0609CDE2: action 168, the low shot (mode 26, low stance), its X speed carried, the facing from the
// held directions.
SH2_ENTRY void st071_0609CDE2(sh2_ctx *c) {
    stage_set(c, LOW_SHOT, false);
}

// 0609CE48: action 216, the slide at 8.0 (mode 27), the carried speed cleared; returns through the
// shared end.
SH2_ENTRY void st071_0609CE48(sh2_ctx *c) {
    push_saves(c, st071::SAVES_0609BF36);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609CE52u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609CE5Au);
    {
        const uint32_t a = c->r[14];
        wr8(a + act::ACTION, 216);
        wr8(a + act::MOTION, 27);
        wr8(a + act::CROUCH, 0);
        wr32(a + act::VX, 0x80000u);
        wr32(a + act::CARRY, 0);
    }
    GJUMP(c, st071::F_0609CE74);
}

// 0609CE7A: action 217, the same slide with its own animation.
SH2_ENTRY void st071_0609CE7A(sh2_ctx *c) {
    stage_set(c, SLIDE_217, false);
}

// 0609CEE4: action 220, the power move (mode 28), for a sixteenth of the full points.
SH2_ENTRY void st071_0609CEE4(sh2_ctx *c) {
    paid(c, 0x0609CEE4u, (uint32_t)((int32_t)rds16(c->r[4] + act::POINTS_MAX) / 16), 220, 28, false);
}

// 0609CF30: action 219, the stream (mode 29), for 64 points; the mode's counter starts at 0.
SH2_ENTRY void st071_0609CF30(sh2_ctx *c) {
    paid(c, 0x0609CF30u, 64, 219, 29, true);
}
