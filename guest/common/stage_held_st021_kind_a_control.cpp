// ST021.BIN's stage kind A's computer-control task, which ST081.BIN holds 0x1AC lower (its fighter B's
// control): the stage kinds' control task, steering toward its chosen target, then the kind's attack
// choice against the nearest opponent and the guard reaction. The attack choice stays each stage's own.
#include "guest/common/stage_kind_control.h"
#include "runtime/sh2_unit.h"

// 0609DB6C (canonical): the control task of record R4 (R14 = the record, R13 = its actor, R12 = 0).
SH2_BODY(stg_0609DB6C, stg21ka::F_0609DB6C)
void stg_0609DB6C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const kind_control_points P{img(m, 0x0609DBBEu),        img(m, 0x0609DBF2u), img(m, 0x0609DBFCu),
                                img(m, 0x0609DC0Eu),        img(m, 0x0609DC18u), img(m, 0x0609DC28u),
                                img(m, stg21ka::F_0609DC78)};
    push_saves(c, stg21ka::SAVES_0609DB6C);
    c->r[14] = c->r[4];
    c->r[4] = 48;  // the first ending state
    kind_control_task(c, stg21ka::SAVES_0609DB6C, P);
}
