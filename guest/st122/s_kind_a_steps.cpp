// Kind A's per-frame steps: the command step (GAME.BIN's standard slots, then the kind's own command
// slots), the check step (the check routines by the check flags, none while a reaction is pending), the
// motion step (the kind's modes 26 to 29, GAME.BIN's for the others, then the asked-for re-run) and the
// reaction step (action 192 on the slowing rule, then action 184 or GAME.BIN's reaction).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void m_0krnl_06016810(sh2_ctx *c);
void st021_0609D522(sh2_ctx *c);

// 0609E9F6: the walk check, the first basic action that applies.
SH2_SAME(0x0609E9F6, st021_0609D522)
// 0609EF1A: R0 = 0, return (no routine of the stage calls it).
SH2_SAME(0x0609EF1A, m_0krnl_06016810)

namespace {

enum step_entry : uint32_t {
    E_CHECKS = 0x0609EF28u,
    E_AFTER_COMMANDS = 0x0609EF50u,
    E_MOTION = 0x0609EF82u,
    E_MODE_29 = 0x0609EFBAu,
};

// The command step's recognisers of the kind's own slots: table, slot, return point.
struct own_slot {
    uint32_t table, slot, ret;
};
constexpr own_slot OWN_SLOTS[] = {
    {0x06092C50u, 8, 0x0609E9C2u},  {0x06092CECu, 10, 0x0609E9CAu}, {0x06092CFEu, 11, 0x0609E9D2u},
    {0x06092D52u, 12, 0x0609E9DAu}, {0x06092D82u, 13, 0x0609E9E2u}, {0x06092E96u, 14, 0x0609E9EAu},
    {0x06092EAEu, 15, 0x0609E9F2u},
};

}  // namespace

// 0609E9A8: the command step of actor R4 (R13 = the recogniser).
SH2_ENTRY void st122_0609E9A8(sh2_ctx *c) {
    push_saves(c, st122::SAVES_0609E9A8);
    c->r[14] = c->r[4];
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CE6E, 0x0609E9B4u);
    c->r[13] = game::F_0606925C;
    // Seven calls in a row, each to the return point of its own: the loop stays in this function.
    for (const own_slot &s : OWN_SLOTS) {
        c->r[4] = c->r[14];
        c->r[5] = s.table;
        c->r[6] = s.slot;
        GCALL(c, c->r[13], s.ret);
    }
    pop_saves(c, st122::SAVES_0609E9A8);
    RTS(c);
}

// 0609EF28: the check step of actor R4: nothing while a reaction is pending; else, each flag read
// afresh, 0x01 the walk check (its result ignored), 0x04 the command check and 0x02 the ground button
// check (an action started by either ends the step), 0x08 the air button check.
// 0609EF50: the command check's return point, R0 = its result.
SH2_INNER(st122_kind_a_checks, 0x0609EF28u, 0x0609EF50u)
void st122_kind_a_checks(sh2_ctx *c, uint32_t e) {
    if (e == E_AFTER_COMMANDS) goto after_commands;
    push_saves(c, st122::SAVES_0609EF28);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto leave;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st122::F_0609E9F6, 0x0609EF3Cu);
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x04u) == 0) goto buttons;
    c->r[4] = c->r[14];
    GCALL(c, st122::F_0609EDC6, E_AFTER_COMMANDS);
after_commands:
    if ((c->r[0] & 0xFFu) != 0) goto leave;
buttons:
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st122::F_0609EBA6, 0x0609EF62u);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st122::F_0609ED1C, 0x0609EF78u);
    }
leave:
    pop_saves(c, st122::SAVES_0609EF28);
    RTS(c);
}

// 0609EF82: the motion step of actor R4: the routine of motion mode +263, then the re-run of the check
// step when +274 is 1 (and +274 = 0).
// 0609EFBA: mode 29's call under the whole frame.
SH2_INNER(st122_kind_a_motion, 0x0609EF82u, 0x0609EFBAu)
void st122_kind_a_motion(sh2_ctx *c, uint32_t e) {
    if (e == E_MODE_29) goto mode_29;
    push_saves(c, st122::SAVES_0609EF82);
    c->r[14] = c->r[4];
    c->r[4] = c->r[14];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL(c, st122::F_0609E12C, 0x0609EF9Eu); break;
    case 27: GCALL(c, st122::F_0609E244, 0x0609EFA8u); break;
    case 28: GCALL(c, st122::F_0609E2A8, 0x0609EFB2u); break;
    case 29:
    mode_29:
        c->r[4] = c->r[14];
        GCALL(c, st122::F_0609E530, 0x0609EFC0u);
        break;
    default: GCALL(c, game::F_0606943C, 0x0609EF94u); break;
    }
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st122::F_0609EF28, 0x0609EFD4u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st122::SAVES_0609EF82);
    RTS(c);
}

// 0609EFEC: the reaction step of actor R4: action 192 in actions 96 to 98 while slowing (+148 < 0) with
// button 0x0004 pressed, then action 184 for the pending reaction 184, else GAME.BIN's reaction (tail
// jumps, R14 and PR restored).
SH2_ENTRY void st122_0609EFEC(sh2_ctx *c) {
    push_saves(c, st122::SAVES_0609EFEC);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] >= 96 && c->r[0] <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x0609F008u);
    }
    c->r[4] = c->r[14];
    {
        const uint32_t fn = rd8(c->r[14] + act::REACTION) == 184 ? st122::F_0609DEE6 : game::F_06069540;
        pop_saves(c, st122::SAVES_0609EFEC);
        GJUMP(c, fn);
    }
}
