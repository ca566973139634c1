// Kind B's per-frame and per-sub-step routines: the command recognisers (GAME.BIN's standard slots, then
// slots 8, 14 and 15), the check runner (by the check byte +273, while no reaction is pending), the
// motion step (the kind's modes 26 to 30 and 34, GAME.BIN's for the rest, then the checks once more when
// the re-run byte is 1), the action step (action 192 from a press of 0x0004 while sliding back, then the
// pending reaction) and the kind's reaction 184. The return points of the calls are chosen inside each
// routine; each keeps the actor in R14.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st112/st112.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

void leave(sh2_ctx *c) {
    pop_saves(c, st112::SAVES_060A6020);
    RTS(c);
}

// The command tables of the kind's own slots.
struct table_slot {
    uint32_t table, slot, ret;
};
constexpr table_slot TABLES[] = {
    {0x06092C50u, 8, 0x060A5A92u}, {0x06092E96u, 14, 0x060A5A9Au}, {0x06092EAEu, 15, 0x060A5AA2u}};

}  // namespace

// 060A5A7C: the command recognisers of actor R4 (R13 = GAME.BIN's recogniser for the kind's slots).
SH2_ENTRY void st112_060A5A7C(sh2_ctx *c) {
    push_saves(c, st112::SAVES_060A5A7C);
    c->r[14] = c->r[4];
    c->r[13] = game::F_0606925C;
    GCALL_ARGS(c, game::F_0606CE6E, 0x060A5A8Au, c->r[14]);
    for (const table_slot &t : TABLES) GCALL_ARGS(c, c->r[13], t.ret, c->r[14], t.table, t.slot);
    pop_saves(c, st112::SAVES_060A5A7C);
    RTS(c);
}

// 060A6020: the check runner of actor R4: nothing while a reaction is pending; else by the check byte
// (read afresh before each test) the movement check (its result unused), then the special-move, air
// special and ground attack checks, each ending the run when its R0's low byte is not 0, and last the air
// attack check. 060A603C enters at the bit-2 test (R0 = 273), 060A606E past the ground attack check
// (T = 1 when it returned 0).
SH2_INNER(st112_kind_b_checks, st112::F_060A6020, 0x060A603Cu, 0x060A606Eu)
void st112_kind_b_checks(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x060A603Cu) goto special;
    if (entry == 0x060A606Eu) goto after_ground;
    push_saves(c, st112::SAVES_060A6020);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) return leave(c);
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st112::F_060A5AAA, 0x060A6038u, c->r[14]);
    c->r[0] = act::CHECKS;
special:
    if (rd8(c->r[14] + c->r[0]) & 0x04u) {
        GCALL_ARGS(c, st112::F_060A5E7A, 0x060A6046u, c->r[14]);
        if (c->r[0] & 0xFFu) return leave(c);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x10u) {
        GCALL_ARGS(c, st112::F_060A5FC6, 0x060A6056u, c->r[14]);
        if (c->r[0] & 0xFFu) return leave(c);
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x02u) == 0) goto air;
    GCALL_ARGS(c, st112::F_060A5C62, 0x060A6068u, c->r[14]);
    c->t = (c->r[0] & 0xFFu) == 0;
after_ground:
    if (!c->t) return leave(c);
air:
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st112::F_060A5DF4, 0x060A607Cu, c->r[14]);
    leave(c);
}

// 060A6094: the motion step of actor R4: the kind's modes 26 to 30 and 34 (tested in that order), else
// GAME.BIN's; then, when the re-run byte is 1, the check runner and the byte cleared; it leaves through
// the shared epilogue's pops. 060A60A0 enters at the dispatch (R0 = the mode), 060A60D2 at mode 29's
// call.
SH2_INNER(st112_kind_b_motion, st112::F_060A6094, 0x060A60A0u, 0x060A60D2u)
void st112_kind_b_motion(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x060A60A0u) goto dispatch;
    if (entry == 0x060A60D2u) goto mode_29;
    push_saves(c, st112::SAVES_060A6020);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
dispatch:
    switch (c->r[0]) {
    case 26: GCALL_ARGS(c, st112::F_060A5560, 0x060A60B4u, c->r[14]); break;
    case 27: GCALL_ARGS(c, st112::F_060A5596, 0x060A60BEu, c->r[14]); break;
    case 28: GCALL_ARGS(c, st112::F_060A55FC, 0x060A60C8u, c->r[14]); break;
    case 29: goto mode_29;
    case 30: GCALL_ARGS(c, st112::F_060A583C, 0x060A60E4u, c->r[14]); break;
    case 34: GCALL_ARGS(c, st112::F_060A5924, 0x060A60EEu, c->r[14]); break;
    default: GCALL_ARGS(c, game::F_0606943C, 0x060A60F8u, c->r[14]); break;
    }
    goto rerun;
mode_29:
    GCALL_ARGS(c, st112::F_060A562A, 0x060A60D6u, c->r[14]);
rerun:
    if (rds8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st112::F_060A6020, 0x060A60DEu, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    leave(c);
}

// 060A610A: the action step of actor R4: actions 96 to 98 with a negative X acceleration turn into action
// 192 on a press of 0x0004; then the pending reaction by a tail call: 184 the kind's own, any other
// GAME.BIN's dispatch. 060A6136 enters at action 192's call (R3 = its setter, R14 = the actor).
SH2_INNER(st112_kind_b_action, st112::F_060A610A, 0x060A6136u)
void st112_kind_b_action(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x060A6136u) goto press;
    push_saves(c, st112::SAVES_060A6020);
    c->r[14] = c->r[4];
    {
        const uint32_t a = c->r[14], action = rd8(a + act::ACTION);
        if (action < 96 || action > 98 || (int32_t)rd32(a + act::AX) >= 0 ||
            (rd16(a + act::PRESSED) & 4u) == 0)
            goto reaction;
    }
    c->r[3] = game::F_0606B144;
press:
    GCALL_ARGS(c, c->r[3], 0x060A613Au, c->r[14]);
reaction:
    c->r[4] = c->r[14];
    {
        const uint32_t to = rd8(c->r[14] + act::REACTION) == 184 ? st112::F_060A52EE : game::F_06069540;
        pop_saves(c, st112::SAVES_060A6020);
        GJUMP(c, to);
    }
}

// 060A52EE: reaction 184 of actor R4: the action fields reset, the speeds cleared, action 184 in motion
// mode 2 on the floor, standing, no carried speed.
SH2_ENTRY void st112_060A52EE(sh2_ctx *c) {
    push_saves(c, st112::SAVES_060A6020);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x060A52F8u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x060A5300u, c->r[14]);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 184);
    wr8(a + act::MOTION, 2);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::CROUCH, 0);
    wr32(a + act::CARRY, 0);
    leave(c);
}
