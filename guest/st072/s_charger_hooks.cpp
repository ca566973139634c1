// The charger kind's per-frame hooks: its motion step (its own modes 16 and 26 to 33, GAME.BIN's common
// step for the others, then the checks again when the re-run flag is 1), its check sequence (the
// movement, special-command and command checks that the check byte selects), its command recognisers
// (the standard ones and slots 8 and 9) and its reaction step.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609EF50, st043_060A5DE8)  // the re-run flag = R3, R14 and PR popped
SH2_SAME(0x0609EF5A, st021_0609E954)  // the reaction step: GAME.BIN's reactions (R0 = the pending one)

namespace {

constexpr uint32_t SLOT8_TABLE = 0x06092D9Au;  // GAME.BIN data: the command table of slot 8
constexpr uint32_t SLOT9_TABLE = 0x06092CECu;  // and of slot 9

// The motion routine of each own mode and the return point of its call.
struct mode_case {
    uint32_t mode, routine, ret;
};
constexpr mode_case MODES[] = {
    {16, st072::F_0609DA1C, 0x0609EED2u}, {26, st072::F_0609D6C4, 0x0609EEDAu},
    {27, st072::F_0609D85A, 0x0609EEE2u}, {28, st072::F_0609DCAA, 0x0609EEEAu},
    {29, st072::F_0609DF3E, 0x0609EEF2u}, {30, st072::F_0609E214, 0x0609EEFAu},
    {31, st072::F_0609E534, 0x0609EF02u}, {32, st072::F_0609E6BA, 0x0609EF0Au},
    {33, st072::F_0609E904, 0x0609EF12u},
};
constexpr uint32_t RET_COMMON = 0x0609EF26u, RET_RERUN = 0x0609EF4Au;

const mode_case *own_mode(uint32_t mode) {
    for (const mode_case &m : MODES)
        if (m.mode == mode) return &m;
    return nullptr;
}

void checks_exit(sh2_ctx *c) {
    pop_saves(c, st072::SAVES_0609EA9C);
    RTS(c);
}

}  // namespace

// 0609EEA0: the motion step of actor R4: the own mode's routine or GAME.BIN's common motion step; then,
// when the re-run flag is exactly 1, the check sequence once more and the flag cleared (the store and
// the return are the tail at 0609EF50).
SH2_ENTRY void st072_0609EEA0(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609EA9C);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
    const mode_case *m = own_mode(c->r[0]);
    if (m != nullptr) {
        GCALL(c, m->routine, m->ret);
    } else {
        GCALL(c, game::F_0606943C, RET_COMMON);
    }
    if (rds8(c->r[14] + act::RERUN) != 1) {
        pop_saves(c, st072::SAVES_0609EA9C);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, st072::F_0609EE48, RET_RERUN);
    c->r[3] = 0;
    st043_060A5DE8(c);
}

// 0609EE48: the check sequence of actor R4, nothing while a reaction is pending: the movement check
// (bit 0 of the check byte), the special-command check (bit 2) and the command and attack check (bit 1),
// each of the last two ending the sequence when it started an action; bits 4 and 3 select nothing. The
// check byte is read again before each test.
SH2_ENTRY void st072_0609EE48(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609EA9C);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) return checks_exit(c);
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        GCALL(c, st072::F_0609EABE, 0x0609EE5Eu);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st072::F_0609ED9E, 0x0609EE6Au);
        if ((c->r[0] & 0xFFu) != 0) return checks_exit(c);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st072::F_0609EC12, 0x0609EE84u);  // the last check: its result ends nothing more
    }
    checks_exit(c);
}

// 0609EA9C: the command recognisers of actor R4: GAME.BIN's standard ones, then slots 8 and 9 from
// their tables (the last as a tail call).
SH2_ENTRY void st072_0609EA9C(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609EA9C);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609EAA6u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609EAB0u, c->r[14], SLOT8_TABLE, 8);
    c->r[4] = c->r[14];
    c->r[5] = SLOT9_TABLE;
    c->r[6] = 9;
    pop_saves(c, st072::SAVES_0609EA9C);
    GJUMP(c, game::F_0606925C);
}
