// ST021.BIN's movement check of its first kind, which another stage runs at its own address with the
// same code.
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

// 0609D522: the movement check of actor R4: the first basic action that applies, by a tail call of its
// setter (which returns to the dispatcher), or nothing.
void st021_0609D522(sh2_ctx *c) {
    push_saves(c, st021::SAVES_0609D522);
    c->r[14] = rd8(c->r[4] + act::ACTION);
    c->r[5] = rd16(c->r[4] + act::HELD);
    const uint32_t setter = stage_leaper_movement(c->r[4], c->r[14], c->r[5], rds8(c->r[4] + act::FACING));
    pop_saves(c, st021::SAVES_0609D522);
    if (setter != 0) GJUMP(c, setter);
    RTS(c);
}
