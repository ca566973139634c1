// Kind B's button table (the attack check's rest after its movement requests) and its special-move
// executor: the completed command slots by the third pad word, each consumed after its starter. Each
// returns R0 = 1 when it started an action (or used a command), else 0.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DONE1 = 294, DONE8 = 322, DONE9 = 326, DONE10 = 330, DONE11 = 334;
// Action 161's box: offset (8, -8, 0), sizes (32, 8, 8) and (32, 0, 0).
constexpr uint16_t BOX_161[9] = {8, 0xFFF8u, 0, 32, 8, 8, 32, 0, 0};

void table_end(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, st12vs::SAVES_0609F1EE);
    RTS(c);
}

// Starts `to` for the actor (the facing f unless 0xFF), clears the completed byte `done` (R13 = 0)
// after it, returns 1.
void execute(sh2_ctx *c, uint32_t done, uint32_t f, uint32_t to, uint32_t ret) {
    if (f != 0xFFu) wr8(c->r[14] + act::FACING, f);
    c->r[4] = c->r[14];
    GCALL(c, to, ret);
    wr8(c->r[14] + done, c->r[13]);
    c->r[0] = 1;
    pop_saves(c, st12vs::SAVES_0609F392);
    RTS(c);
}

}  // namespace

// 0609F282: the button table under the attack check's frame (R14 = the actor, R13 = 0, R12 = the held
// directions, R5 = the held word, R0 = the pressed word, R4 = 4): a press of 0x0004 with no direction
// starts 160, with one horizontal direction 161 and its box, with down (alone or among others) 168.
SH2_ENTRY void st12vs_0609F282(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    const bool p4 = (c->r[0] & c->r[4]) != 0;
    const uint32_t d = c->r[12];
    if (d == 0) {
        if (!p4) return table_end(c, 0);
        c->r[4] = a;
        GCALL(c, game::F_0606AF0C, 0x0609F29Au);
        return table_end(c, 1);
    }
    if (d == 0x80 || d == 0x40) {
        if (!p4) return table_end(c, 0);
        c->r[4] = a;
        GCALL(c, game::F_0606AF3E, 0x0609F2B0u);
        stage_box_template(game::BOX_REQUEST, BOX_161);
        GCALL_ARGS(c, game::F_0606E0E0, 0x0609F2FAu, a, game::BOX_REQUEST);
        return table_end(c, 1);
    }
    if (d == 0x20 ? p4 : (p4 && (c->r[5] & 0x20u) != 0)) {
        c->r[4] = a;
        GCALL(c, st12vs::F_0609E83E, d == 0x20 ? 0x0609F30Cu : 0x0609F320u);
        return table_end(c, 1);
    }
    table_end(c, 0);
}

// 0609F392: the special-move executor, R4 = the actor (R13 = 0, R12 = 1): slot 1 (action 46), then by
// the third pad word's 0x0001 and 0x0004 the slides of slots 10 and 11 (facing 0 and 1), then 0x1000
// the paid moves of slots 9 and 8; a paid move's slot is used even when the gauge refused it.
SH2_ENTRY void st12vs_0609F392(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609F392);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    const uint32_t a = c->r[14];
    if (rd8(a + DONE1) == 1) return execute(c, DONE1, 0xFF, game::F_0606C55E, 0x0609F3A8u);
    const uint32_t w = rd16(a + act::CHANGED);
    if (w & 0x0001u) {
        if (rd8(a + DONE10) == 1) return execute(c, DONE10, c->r[13], st12vs::F_0609E8A4, 0x0609F3CAu);
        if (rd8(a + DONE11) == 1) return execute(c, DONE11, c->r[12], st12vs::F_0609E8A4, 0x0609F3E6u);
    }
    if (w & 0x0004u) {
        if (rd8(a + DONE10) == 1) return execute(c, DONE10, c->r[13], st12vs::F_0609E8D6, 0x0609F40Au);
        if (rd8(a + DONE11) == 1) return execute(c, DONE11, c->r[12], st12vs::F_0609E8D6, 0x0609F426u);
    }
    if (w & 0x1000u) {
        if (rd8(a + DONE9) == 1) return execute(c, DONE9, 0xFF, st12vs::F_0609E940, 0x0609F446u);
        if (rd8(a + DONE8) == 1) return execute(c, DONE8, 0xFF, st12vs::F_0609E98C, 0x0609F462u);
    }
    c->r[0] = 0;
    pop_saves(c, st12vs::SAVES_0609F392);
    RTS(c);
}
