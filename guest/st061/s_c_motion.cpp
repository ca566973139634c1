// The per-frame steps that the actor routine runs for character kinds D and E: the check routine and the
// motion routine of each sub-step (kind D's; kind E's motion routine), and the reaction step of each frame
// (action 192 out of the hit-back actions on a new 0x0004 press, then the pending reaction).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st061/st061.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st061::SAVES_0609A606;

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}
bool wants(sh2_ctx *c, uint32_t bit) {
    return (rd8(c->r[14] + act::CHECKS) & bit) != 0;
}

// The re-run of the checks after the motion (R14 = the actor, the frame pushed): once when +274 is 1.
void rerun(sh2_ctx *c, uint32_t check, uint32_t ret) {
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, check, ret, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    leave(c);
}

// The hit-back actions 96 to 98 with a negative X acceleration: T = 1 when no 0x0004 was newly pressed
// (the guest's test, false outside them).
bool may_counter(uint32_t a) {
    const uint32_t n = rd8(a + act::ACTION);
    return (int32_t)(int8_t)n >= 96 && n < 99 && (int32_t)rd32(a + act::AX) < 0;
}

}  // namespace

// 0609FFA0: kind D's check routine: nothing while a reaction is pending, else the movement choice, the
// special moves, the attacks and the button actions by the flags +273; a special move or an attack that
// started ends the rest.
SH2_ENTRY void st061_0609FFA0(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) {
        leave(c);
        return;
    }
    if (wants(c, 0x01)) GCALL_ARGS(c, st061::F_0609F93C, 0x0609FFB6u, c->r[14]);
    if (wants(c, 0x04)) {
        GCALL_ARGS(c, st061::F_0609FD1E, 0x0609FFC6u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) {
            leave(c);
            return;
        }
    }
    if (wants(c, 0x02)) {
        GCALL_ARGS(c, st061::F_0609FAEA, 0x0609FFDAu, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) {
            leave(c);
            return;
        }
    }
    if (wants(c, 0x08)) GCALL_ARGS(c, st061::F_0609FC6E, 0x0609FFEEu, c->r[14]);
    leave(c);
}

// 060A001C: kind D's motion routine: its motion modes 26 to 33, the others GAME.BIN's; then the re-run.
SH2_ENTRY void st061_060A001C(sh2_ctx *c) {
    static const uint32_t MODES[8] = {st061::F_0609E7F8, st061::F_0609E864, st061::F_0609E974,
                                      st061::F_0609EB0A, st061::F_0609EB42, st061::F_0609EB94,
                                      st061::F_0609EC6C, st061::F_0609F32A};
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t m = rd8(c->r[14] + act::MOTION);
    const uint32_t fn = m >= 26 && m <= 33 ? MODES[m - 26] : game::F_0606943C;
    GCALL_ARGS(c, fn, 0x060A0070u, c->r[14]);
    rerun(c, st061::F_0609FFA0, 0x060A0084u);
}

namespace {

// Kind D's reaction step past the counter test (T = 1: no counter): action 192 on a clear T, then the
// pending reaction: 184 and 186 the kind's own, the others GAME.BIN's.
void reaction_d(sh2_ctx *c) {
    if (!c->t) GCALL_ARGS(c, game::F_0606B144, 0x060A010Cu, c->r[14]);
    const uint32_t a = c->r[14], r = rd8(a + act::REACTION);
    pop_saves(c, S);
    c->r[4] = a;
    if (r == 184) GJUMP(c, st061::F_0609E4A2);
    if (r == 186) GJUMP(c, st061::F_0609E518);
    GJUMP(c, game::F_06069540);
}

}  // namespace

// 060A00DC: kind D's reaction step (R4 = the actor).
SH2_ENTRY void st061_060A00DC(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    c->t = !(may_counter(a) && (rd16(a + act::PRESSED) & 0x0004u) != 0);
    reaction_d(c);
}
// 060A0104: past the test (R14 = the actor, T = 1 when there is no counter).
SH2_ENTRY void st061_060A0104(sh2_ctx *c) {
    reaction_d(c);
}

namespace {

void motion_e_rerun(sh2_ctx *c) {
    rerun(c, st061::F_060A14BC, 0x060A1590u);
}

}  // namespace

// 060A1530: kind E's motion routine: its motion modes 26 to 30 and 34, the others GAME.BIN's; then the
// re-run.
SH2_ENTRY void st061_060A1530(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    uint32_t fn = game::F_0606943C;
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: fn = st061::F_060A09FC; break;
    case 27: fn = st061::F_060A0A32; break;
    case 28: fn = st061::F_060A0A98; break;
    case 29: GJUMP(c, st061::F_060A1570);
    case 30: fn = st061::F_060A0CD8; break;
    case 34: fn = st061::F_060A0DC0; break;
    default: break;
    }
    GCALL_ARGS(c, fn, 0x060A156Eu, c->r[14]);
    motion_e_rerun(c);
}
// 060A1570: its mode 29 (R14 = the actor, the frame pushed): the scatter burst, then the re-run.
SH2_ENTRY void st061_060A1570(sh2_ctx *c) {
    GCALL_ARGS(c, st061::F_060A0AC6, 0x060A1576u, c->r[14]);
    motion_e_rerun(c);
}

// 060A15A6: kind E's reaction step (R4 = the actor): action 192 on the counter, then the pending
// reaction: 184 the kind's own, the others GAME.BIN's.
SH2_ENTRY void st061_060A15A6(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (may_counter(c->r[14]) && (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0)
        GCALL_ARGS(c, game::F_0606B144, 0x060A15D4u, c->r[14]);
    const uint32_t a = c->r[14], r = rd8(a + act::REACTION);
    pop_saves(c, S);
    c->r[4] = a;
    if (r == 184) GJUMP(c, st061::F_060A078A);
    GJUMP(c, game::F_06069540);
}
