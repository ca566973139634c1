// Kind A's movement and air-attack selections from the pad words (its attack selection is held from
// guest/common): the first test that fires starts its action (the movements by a jump into GAME.BIN's
// setter, the air attacks by a call and R0 = 1).
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609B30A: the movement selection of actor R4 from the held word: the depth plane, the 0x0002 group,
// the jump, the turns out of and in the stance, into and out of the stance, the walk and the stop, the
// fighter's choice as the other stages that hold it state it. R14 is pushed and holds the action; the
// walk toward smaller X goes through the walk's tail 0609B480 with R14 still pushed.
SH2_ENTRY void st092_0609B30A(sh2_ctx *c) {
    push_saves(c, st092::SAVES_0609B480);
    const uint32_t a = c->r[4];
    c->r[14] = rd8(a + act::ACTION);
    const int32_t facing = (int32_t)rds8(a + act::FACING);
    const uint32_t to = stage_leaper_movement(a, c->r[14], rd16(a + act::HELD), facing);
    if (to == game::F_0606AB1C && facing == 1) GJUMP(c, st092::F_0609B480);
    pop_saves(c, st092::SAVES_0609B480);
    if (to != 0) GJUMP(c, to);
    RTS(c);
}
