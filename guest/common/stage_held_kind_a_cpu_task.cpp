// ST021.BIN's kind A's computer-control task, written once against ST021.BIN's addresses for the stages
// that hold the kind at a shift (ST081.BIN's fighter B 0x1AC lower, ST122.BIN's kind A 0x14D4 higher,
// ST212.BIN's second kind 0x38C lower): the actor's pad words cleared
// every frame, a random target kept for a random time and GAME.BIN's approach toward it, the kind's
// attack choice against the nearest opponent, GAME.BIN's guard reaction last; the task frees itself once
// the actor is gone. The rules are kind_control_task (guest/common/stage_kind_control.h).
#include "guest/common/stage_kind_a_labels.h"
#include "guest/common/stage_kind_control.h"
#include "runtime/sh2_unit.h"

// 0609DB6C (canonical): the task of control record R4 (R14 = the record, R13 = its actor, R12 = 0).
// 0609DC2C: the running state from its store of the new re-target timer (R0), the frame pushed.
SH2_BODY(stg_0609DB6C, stg21ka::F_0609DB6C, stg21ka::F_0609DC2C)
void stg_0609DB6C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // The approach, the search and the choice return past the timer's store at 0609DC2C.
    const kind_control_points P{img(m, 0x0609DBBEu),        img(m, 0x0609DBF2u), img(m, 0x0609DBFCu),
                                img(m, 0x0609DC3Au),        img(m, 0x0609DC44u), img(m, 0x0609DC56u),
                                img(m, stg21ka::F_0609DC78)};
    const sh2_saves &S = stg21ka::SAVES_0609DB6C;
    if (entry == stg21ka::F_0609DC2C) return kind_control_task(c, S, P, KC_TIMER);
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[4] = 48;  // the first ending state
    kind_control_task(c, S, P);
}
