// Fighter B's basic moves from the held pad word: the depth plane, the 0x0002 group, the jump, the turns
// standing and in the stance, into and out of the stance, the walk and the stop; the first that applies
// ends the check by a jump into GAME.BIN's setter with R14 popped.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st03vs_0609B744(sh2_ctx *c);  // the stop (guest/common/stage_st03vs.cpp)

namespace {

void to_setter(sh2_ctx *c, uint32_t to) {
    pop_saves(c, st092::SAVES_0609D40C);
    GJUMP(c, to);
}

}  // namespace

// 0609D40C: the basic moves of actor R4 (R14 pushed). 0609D4C8: from the turns, with T = the action is
// 17, R14 = the action, R6 = the facing, R5 = the held word, R7 = its bit 0x0020. The stop at 0609D5C0
// (T = the action is 22) is the shared one.
SH2_INNER(st092_fighter_b_basic_moves, 0x0609D40Cu, 0x0609D4C8u)
void st092_fighter_b_basic_moves(sh2_ctx *c, uint32_t e) {
    const uint32_t a = c->r[4];
    if (e == 0x0609D4C8u) goto turns;
    push_saves(c, st092::SAVES_0609D40C);
    {
        const uint32_t held = rd16(a + act::HELD);
        const uint32_t action = rd8(a + act::ACTION);
        if (held & 0xA800u) return to_setter(c, game::F_0606C25C);
        if (held & 0x0002u)
            return to_setter(c, (held & 0x0010u)   ? game::F_0606AE20
                                : (held & 0x0020u) ? game::F_0606AE7C
                                                   : game::F_0606ADC4);
        if (action != 25 && (held & 0x0010u)) return to_setter(c, game::F_0606AB4E);
        c->r[14] = action;
        c->r[6] = rds8(a + act::FACING);
        c->r[5] = held;
        c->r[7] = held & 0x0020u;
        c->t = action == 17;
    }
turns : {
    const uint32_t action = c->r[14], held = c->r[5];
    const int32_t f = (int32_t)c->r[6];
    const int32_t st = rds8(a + act::CROUCH);
    if (!c->t && st == 0) {
        if (f == 1 && (held & 0x0080u)) return wr8(a + act::FACING, 0), to_setter(c, game::F_0606AAAC);
        if (f == 0 && (held & 0x0040u)) return wr8(a + act::FACING, 1), to_setter(c, game::F_0606AAAC);
    }
    if (action != 19 && st == 1) {
        if (f == 1 && (held & 0x0080u)) return wr8(a + act::FACING, 0), to_setter(c, game::F_0606AAF4);
        if (f == 0 && (held & 0x0040u)) return wr8(a + act::FACING, 1), to_setter(c, game::F_0606AAF4);
    }
    if (action != 20 && st == 0 && c->r[7] != 0) return to_setter(c, game::F_0606AA5C);
    if (action != 21) {
        if (st == 1 && c->r[7] == 0) return to_setter(c, game::F_0606AA84);
        if ((action == 16 || action == 1) && st == 0) {
            const uint32_t dirs = held & 0x00F0u;
            if ((f == 1 && dirs == 0x0040u) || (f == 0 && dirs == 0x0080u))
                return to_setter(c, game::F_0606AB1C);
        }
    }
    c->t = action == 22;
    st03vs_0609B744(c);
}
}
