// Kind A's per-frame steps are ST021.BIN's kind A's, held (guest/common/stage_held_kind_a_frame.cpp,
// stage_held_kind_a_commands.cpp, stage_held_kind_a_air.cpp): here the two points of them the stage is
// entered at besides their starts, and the leaf rows that are other modules' code.
#include "guest/common/records.h"
#include "guest/st021/st021.h"
#include "guest/st122/module.h"
#include "runtime/sh2_unit.h"

void stg_0609DAAE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);  // kind A's motion step

// 0609E9F6: the walk check, the first basic action that applies.
SH2_SAME(0x0609E9F6, st021_0609D522)
// 0609EF1A: R0 = 0, return (no routine of the stage calls it).
SH2_SAME(0x0609EF1A, m_0krnl_06016810)

// 0609EF50: the check step after the command check (R0 = its result, R14 = the actor under the step's
// frame): a started action (a non-zero low byte) ends the step; else, each flag read afresh, 0x02 the
// ground button check (an action started ends the step) and 0x08 the air button check.
SH2_ENTRY void st122_0609EF50(sh2_ctx *c) {
    c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    if (c->r[0] == 0) {
        c->r[0] = rds8(c->r[14] + act::CHECKS);
        if (c->r[0] & 0x02u) {
            c->r[4] = c->r[14];
            GCALL(c, st122::F_0609EBA6, 0x0609EF60u);
            c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
        }
        if (c->r[0] == 0) {
            c->r[0] = rds8(c->r[14] + act::CHECKS);
            if (c->r[0] & 0x08u) {
                c->r[4] = c->r[14];
                GCALL(c, st122::F_0609ED1C, 0x0609EF74u);
                c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
            }
        }
    }
    pop_saves(c, st021::SAVES_0609DA54);
    RTS(c);
}
