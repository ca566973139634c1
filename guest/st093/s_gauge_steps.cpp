// The gauge fighter's motion step (its own motion modes 26 to 47 through the mode table of the image,
// GAME.BIN's motion step for the others, then the checks again when an action asked for them) and its
// reaction step (the recovery button, the knock-out on the floor, its own reaction 184, GAME.BIN's
// handling of the others).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st093/st093.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t FIRST_MODE = 26, MODES = 22;
constexpr uint32_t VITALITY = 242;  // s16, negative once knocked out

// The handlers of the mode cases the table's offsets 46, 56, ..., 256 select, in mode order.
constexpr uint32_t HANDLERS[MODES] = {
    st093::F_0609ED62, st093::F_0609EDDE, st093::F_0609EF14, st093::F_0609EDAC, st093::F_0609F120,
    st093::F_0609F1F6, st093::F_0609F304, st093::F_0609F55A, st093::F_0609F73C, st093::F_0609F882,
    st093::F_0609F9DA, st093::F_0609FB2C, st093::F_0609FD0A, st093::F_0609FF5E, st093::F_060A006C,
    st093::F_060A02BC, st093::F_060A05A0, st093::F_060A0650, st093::F_060A074A, st093::F_060A0A12,
    st093::F_060A0C80, st093::F_060A0EAC,
};
constexpr int16_t FIRST_CASE = 46, CASE_STEP = 10;

}  // namespace

// 060A25C6: the motion step, R14 = the actor, R14 and PR pushed. A mode's case reads its offset from the
// table at run time; an offset that is no case of the module continues at the computed address.
// 060A265E: the case of mode 33 from its start.
SH2_INNER(st093_gauge_motion, 0x060A25C6u, 0x060A265Eu)
void st093_gauge_motion(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st093::SAVES_060A2564;
    int16_t d = 0;
    uint32_t k = 0;
    if (entry == 0x060A265Eu) {
        d = FIRST_CASE + CASE_STEP * 7;
        goto case_call;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION) - FIRST_MODE;
    if (c->r[0] >= MODES) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606943C, 0x060A25E2u);
        goto rerun;
    }
    d = (int16_t)rds16(st093::MODE_CASES + 2 * c->r[0]);
    if (d < FIRST_CASE || d > FIRST_CASE + CASE_STEP * (int16_t)(MODES - 1) ||
        (d - FIRST_CASE) % CASE_STEP != 0)
        GJUMP(c, st093::MODE_BASE + (uint32_t)(int32_t)d);
case_call:
    k = (uint32_t)(d - FIRST_CASE) / CASE_STEP;
    c->r[3] = HANDLERS[k];
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], st093::MODE_BASE + (uint32_t)(int32_t)d + 6u);
rerun:
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st093::F_060A2564, 0x060A2754u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

// 060A276A: the reaction step: the recovery button (action 192) in the actions 96-98 while backing off;
// then no reaction: GAME.BIN's handling; knocked out on the floor: action 64; reaction 184: the kind's
// own; any other: GAME.BIN's; all by tail jumps with R4 = the actor. 060A2798: from the reaction's read
// after the recovery test, R14 = the actor. 060A27B0: the floor test, R0 = 120, R2 = the floor, R4 = the
// reaction. R14 and PR pushed from the head on.
SH2_INNER(st093_gauge_reaction, 0x060A276Au, 0x060A2798u, 0x060A27B0u)
void st093_gauge_reaction(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st093::SAVES_060A2564;
    uint32_t target = game::F_06069540;
    if (entry == 0x060A2798u) goto reaction;
    if (entry == 0x060A27B0u) goto floor_test;
    push_saves(c, S);
    c->r[14] = c->r[4];
    {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
            (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, st093::F_0609E846, 0x060A2798u);
        }
    }
reaction:
    c->r[4] = rd8(c->r[14] + act::REACTION);
    if (c->r[4] == 0) goto tail;
    if ((int32_t)rds16(c->r[14] + VITALITY) >= 0) goto by_reaction;
    c->r[0] = act::FLOOR;
    c->r[2] = rd32(c->r[14] + c->r[0]);
floor_test:
    if (rd32(c->r[14] + act::HEIGHT) == c->r[2]) {
        target = st093::F_0609E89E;
        goto tail;
    }
by_reaction:
    if (c->r[4] == 184) target = st093::F_0609E812;
tail:
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, target);
}

// 0609EDAC: the recovery's motion, actor R4: at the end of the animation action 114 in motion mode 17.
SH2_ENTRY void st093_0609EDAC(sh2_ctx *c) {
    push_saves(c, st093::SAVES_0609E7AE);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609EDBAu, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609EDC0u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 114);
        wr8(c->r[14] + act::MOTION, 17);
        wr8(c->r[14] + act::CROUCH, 0);
    }
    pop_saves(c, st093::SAVES_0609E7AE);
    RTS(c);
}
