// The movement checks of fighter kinds A, B and C (the handler of check flag bit 0): from the held pad
// word, in a fixed order, the depth-plane change, the ground actions of 0x0002, the jump, the turns,
// the low posture, the walk and its stop, each by a tail jump to GAME.BIN's setter (R4 = the actor,
// R14 popped); nothing when no step applies. Kind C walks from action 16 only, A and B from 16 and 1.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t UP = 0x0010u, DOWN = 0x0020u, DIR_1 = 0x0040u, DIR_0 = 0x0080u, DIRS = 0x00F0u;

// The steps from step `from` (1 the depth change, 4 the standing turn, 6 the low posture, 8 the walk):
// the setter of the first that applies (a turn writes the facing first), 0 for none.
// `past_jump`: set when the decision comes after the jump's step (the routines load the facing there).
uint32_t movement(uint32_t a, uint32_t action, uint32_t held, uint32_t facing, bool walk_from_1, int from,
                  bool *past_jump = nullptr) {
    const int32_t low = rds8(a + act::CROUCH);
    if (past_jump) *past_jump = true;
    if (from <= 1) {
        if (past_jump) *past_jump = false;
        if (held & 0xA800u) return game::F_0606C25C;
        if (held & 0x0002u)
            return (held & UP) ? game::F_0606AE20 : (held & DOWN) ? game::F_0606AE7C : game::F_0606ADC4;
        if (action != 25 && (held & UP)) return game::F_0606AB4E;
        if (past_jump) *past_jump = true;
    }
    if (from <= 4) {
        for (uint32_t turn_action : {17u, 19u}) {
            if (action == turn_action || low != (turn_action == 17 ? 0 : 1)) continue;
            const uint32_t setter = turn_action == 17 ? game::F_0606AAAC : game::F_0606AAF4;
            if (facing == 0 && (held & DIR_1)) {
                wr8(a + act::FACING, 1);
                return setter;
            }
            if (facing == 1 && (held & DIR_0)) {
                wr8(a + act::FACING, 0);
                return setter;
            }
        }
    }
    if (from <= 6) {
        if (action != 20 && low == 0 && (held & DOWN)) return game::F_0606AA5C;
        if (action == 21) return 0;
        if (low == 1 && !(held & DOWN)) return game::F_0606AA84;
    }
    if ((action == 16 || (walk_from_1 && action == 1)) && low == 0) {
        if (facing == 0 && (held & DIRS) == DIR_0) return game::F_0606AB1C;
        if (facing == 1 && (held & DIRS) == DIR_1) return game::F_0606AB1C;
    }
    if (action == 22 && (held & DIRS) == 0) return game::F_0606AA00;
    return 0;
}

// The end: R14 popped, then the setter by a tail jump with R4 = the actor, or the return.
void leave(sh2_ctx *c, uint32_t a, uint32_t setter) {
    pop_saves(c, st183::SAVES_0609ACC2);
    if (setter == 0) {
        RTS(c);
        return;
    }
    c->r[4] = a;
    GJUMP(c, setter);
}

}  // namespace

// 0609D7EA: kind A's movement check for actor R4 (R5 = the held word, R6 = its 0x0010 and later the
// facing, R7 = its 0x0020, R14 = the action). 0609D8A0: the standing turn on (low posture 0, action
// not 17), the frame pushed and those registers set, R6 = the facing.
SH2_ENTRY void st183_0609D7EA(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    push_saves(c, st183::SAVES_0609ACC2);
    c->r[5] = rd16(a + act::HELD);
    c->r[6] = c->r[5] & UP;
    c->r[7] = c->r[5] & DOWN;
    c->r[14] = rd8(a + act::ACTION);
    bool past = false;
    const uint32_t f = rd8(a + act::FACING);
    const uint32_t s = movement(a, c->r[14], c->r[5], f, true, 1, &past);
    if (past) c->r[6] = f;
    leave(c, a, s);
}
SH2_ENTRY void st183_0609D8A0(sh2_ctx *c) {
    leave(c, c->r[4], movement(c->r[4], c->r[14], c->r[5], c->r[6], true, 4));
}

// 0609ACC2: kind B's movement check for actor R4 (R5 = the held word, R6 = its 0x0010, R7 = its
// 0x0020, R14 = the action). 0609AD0C: past the test of action 25 (not 25), T = 1 when 0x0010 is not
// held: T = 0 is the jump, T = 1 the steps from the turn on.
SH2_ENTRY void st183_0609ACC2(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    push_saves(c, st183::SAVES_0609ACC2);
    c->r[5] = rd16(a + act::HELD);
    c->r[6] = c->r[5] & UP;
    c->r[7] = c->r[5] & DOWN;
    c->r[14] = rd8(a + act::ACTION);
    c->t = c->r[6] == 0;
    leave(c, a, movement(a, c->r[14], c->r[5], rd8(a + act::FACING), true, 1));
}
SH2_ENTRY void st183_0609AD0C(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (!c->t) {
        leave(c, a, game::F_0606AB4E);
        return;
    }
    leave(c, a, movement(a, c->r[14], c->r[5], rd8(a + act::FACING), true, 4));
}

// 0609F9A8: kind C's movement check for actor R4 (R5 = the held word, R7 = its 0x0010 and later the
// facing, R14 = its 0x0020, R6 = the action); the stop leaves through 0609FB2A. 0609FAB8: the steps from
// the low posture on; 0609FAF8: the walk's test, T = 1 for facing 0; both with the frame pushed and
// those registers set.
namespace {
void kind_c_leave(sh2_ctx *c, uint32_t a, uint32_t setter) {
    if (setter == game::F_0606AA00) GJUMP(c, st183::F_0609FB2A);
    leave(c, a, setter);
}
}  // namespace
SH2_ENTRY void st183_0609F9A8(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    push_saves(c, st183::SAVES_0609ACC2);
    c->r[5] = rd16(a + act::HELD);
    c->r[7] = c->r[5] & UP;
    c->r[14] = c->r[5] & DOWN;
    c->r[6] = rd8(a + act::ACTION);
    bool past = false;
    const uint32_t f = rd8(a + act::FACING);
    const uint32_t s = movement(a, c->r[6], c->r[5], f, false, 1, &past);
    if (past) c->r[7] = f;
    kind_c_leave(c, a, s);
}
SH2_ENTRY void st183_0609FAB8(sh2_ctx *c) {
    c->r[7] = rd8(c->r[4] + act::FACING);
    kind_c_leave(c, c->r[4], movement(c->r[4], c->r[6], c->r[5], c->r[7], false, 6));
}
SH2_ENTRY void st183_0609FAF8(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    const uint32_t dirs = c->r[5] & DIRS;
    if (c->t ? dirs == DIR_0 : (c->r[7] == 1 && dirs == DIR_1)) {
        leave(c, a, game::F_0606AB1C);
        return;
    }
    kind_c_leave(c, a, c->r[6] == 22 && dirs == 0 ? game::F_0606AA00 : 0u);
}
