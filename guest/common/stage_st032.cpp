// Routines of ST032.BIN that other stage overlays hold with the same code (a control task's start-step
// ending, the set-ups of its later kinds), each under its model's name; every holder enters it through
// an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

// 060A53EE: the ending of a control task's start step: the task state halfword at R14 + 2 = R4 (R0 left
// at R4), then PR, R12, R13 and R14 popped, return.
void st032_060A53EE(sh2_ctx *c) {
    c->r[0] = c->r[4];
    wr16(c->r[14] + 2, c->r[0]);
    pop_saves(c, st032::SAVES_060A53EE);
    RTS(c);
}

namespace {

constexpr uint32_t START_X = 216;       // s32 the seventh kind's start X, restored by its frame routine
constexpr uint32_t START_HEIGHT = 224;  // s32 the seventh kind's start height

void set_up(sh2_ctx *c, uint32_t block) {
    wr32(c->r[4] + act::PARAMS, block);
    wr16(c->r[4] + act::SCALE, 0x0100);
}

}  // namespace

// 060A460C: the set-up of the sixth kind for actor R4: its parameter block, scale 1.0. It loads R3 = the
// block, R0 = 208 and R2 = the scale and runs on into the two indexed stores (R0 lowered by 44 for the
// second), so it returns with R0 = 164.
void st032_060A460C(sh2_ctx *c) {
    c->r[3] = game::PARAMS_0609420C;
    c->r[0] = act::PARAMS;
    c->r[2] = 0x0100;
    wr32(c->r[4] + c->r[0], c->r[3]);
    c->r[0] -= 44;
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

// 060A461A: the set-up of a further type for actor R4: its parameter block, scale 1.0.
void st032_060A461A(sh2_ctx *c) {
    set_up(c, game::PARAMS_060941CC);
    RTS(c);
}

// 060A4960: the set-up of another further type for actor R4: its parameter block, scale 1.0.
void st032_060A4960(sh2_ctx *c) {
    set_up(c, game::PARAMS_0609418C);
    RTS(c);
}

// 060A4C16: the set-up of the seventh kind for actor R4: its parameter block, scale 1.0, and its
// present position kept as the start position.
void st032_060A4C16(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    set_up(c, game::PARAMS_0609424C);
    wr32(a + START_X, rd32(a + act::X));
    wr32(a + START_HEIGHT, rd32(a + act::HEIGHT));
    RTS(c);
}

// 060A4936: a set-up of the same shape that no code calls, R4 = actor: the further type's parameter
// block, scale 1.0.
void st032_060A4936(sh2_ctx *c) {
    set_up(c, game::PARAMS_0609418C);
    RTS(c);
}
