// The movement checks of fighter kinds A, B and C (the handler of check flag bit 0): from the held pad
// word, in a fixed order, the depth-plane change, the ground actions of 0x0002, the jump, the turns,
// the low posture, the walk and its stop, each by a tail jump to GAME.BIN's setter (R4 = the actor,
// R14 popped); nothing when no step applies. Kind C walks from action 16 only, A and B from 16 and 1.
// The rules are stage_movement (guest/common/stage_fighter_movement.h).
#include "guest/common/records.h"
#include "guest/common/stage_fighter_movement.h"
#include "guest/game/game.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_unit.h"

namespace {

using namespace stage_moves;

uint32_t movement(uint32_t a, uint32_t action, uint32_t held, uint32_t facing, bool walk_from_1, int from,
                  bool *past_jump = nullptr) {
    return stage_movement(a, action, held, facing, walk_from_1, from, past_jump);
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

// 0609D7EA: kind A's movement check; 0609D8A0: its standing turn on (the code other stages hold too,
// guest/common/stage_st183.cpp).
SH2_SAME(0x0609D7EA, st183_0609D7EA)
SH2_SAME(0x0609D8A0, st183_0609D8A0)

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
