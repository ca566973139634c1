// The fighter kind's three hooks: the check routine (the random idle actions of the actions 22 and 23,
// then the movement routine and the choosers its check flags select), the motion step (the kind's modes
// 26 to 29, GAME.BIN's motion step for the others, and the second run of the checks) and the reaction
// step (the linked actor's points, the way out of the actions 96 to 98, the pending reaction).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st062/st062.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LINKED_POINTS = 254;  // s16 of the actor +204 points to, lowered by the reaction step
constexpr uint32_t CHECKS_AGAIN = 274;   // s8: 1 = run the checks once more after the motion step

}  // namespace

// The check routine from its entries: the start, past the pushes of R14 and R13 at 0609B9DC (R0 = 275,
// PR still to push), the drawn idle case at 0609BA12 (R0 = the second draw, R3 = the remainder
// routine) and the common return at 0609BA80 (R0 = the last chooser's result). R14 = the actor.
SH2_INNER(st062_checks, st062::F_0609B9D4, st062::F_0609B9DC, st062::F_0609BA12, st062::F_0609BA80)
void st062_checks(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st062::SAVES_0609B9D4;
    switch (entry) {
    case st062::F_0609B9DC: push_saves(c, S, 2); goto pushed;
    case st062::F_0609BA12: goto drawn;
    case st062::F_0609BA80: goto done;
    default: break;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = act::REACTION;
pushed:
    if (rd8(c->r[14] + c->r[0]) != 0) goto done;
    if (rd8(c->r[14] + act::ACTION) != 22 && rd8(c->r[14] + act::ACTION) != 23) goto flags;
    if (rd8(k0::STORY_EVENT) != 0) goto flags;
    GCALL(c, k0::F_06012336, 0x0609B9FEu);
    if ((c->r[0] & 0x1FFu) != 0) goto flags;
    GCALL(c, k0::F_06012336, 0x0609BA0Cu);
    c->r[3] = k0::F_0601B86C;
drawn:
    c->r[1] = c->r[0];
    c->r[0] = 3;
    GCALL(c, c->r[3], 0x0609BA18u);
    c->r[13] = (uint32_t)(int32_t)(int16_t)c->r[0];
    c->r[4] = c->r[14];
    if (c->r[13] == 0) {
        GCALL(c, st062::F_0609B2AA, 0x0609BA2Au);
    } else if (c->r[13] == 1) {
        GCALL(c, st062::F_0609B2DC, 0x0609BA34u);
    } else if (c->r[13] == 2) {
        pop_saves(c, S);
        GJUMP(c, st062::F_0609B308);
    }
    goto done;
flags:
    if ((rd8(c->r[14] + act::CHECKS) & 0x01u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st062::F_0609B5E4, 0x0609BA4Cu);
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x04u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st062::F_0609B96E, 0x0609BA5Cu);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x02u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st062::F_0609B770, 0x0609BA6Eu);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x08u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st062::F_0609B8FC, st062::F_0609BA80);
    }
done:
    c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    pop_saves(c, S);
    RTS(c);
}

// The motion step from its start and from 0609BADC, where every mode routine returns (R14 = the actor;
// R14 and PR pushed).
SH2_INNER(st062_motion, st062::F_0609BAA0, st062::F_0609BADC)
void st062_motion(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st062::SAVES_0609BAA0;
    if (entry == st062::F_0609BADC) goto back;
    push_saves(c, S);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: c->r[3] = st062::F_0609B478; break;
    case 27: c->r[3] = st062::F_0609B4EC; break;
    case 28: c->r[3] = st062::F_0609B522; break;
    case 29: c->r[3] = st062::F_0609B584; break;
    default: c->r[3] = game::F_0606943C; break;
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], st062::F_0609BADC);
back:
    if (rds8(c->r[14] + CHECKS_AGAIN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st062::F_0609B9D4, 0x0609BAEAu);
        wr8(c->r[14] + CHECKS_AGAIN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

// The reaction step from its start, from the test of the actions 65 and 66 at 0609BB1C (R0 = the action,
// a reaction pending) and from the test of the pad bit at 0609BB5A (R0 = the newly pressed pad word).
// R14 = the actor; R14 and PR pushed.
SH2_INNER(st062_reaction, st062::F_0609BAFE, st062::F_0609BB1C, st062::F_0609BB5A)
void st062_reaction(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st062::SAVES_0609BAA0;
    switch (entry) {
    case st062::F_0609BB1C: goto not_64;
    case st062::F_0609BB5A: goto pad;
    default: break;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) == 0) goto backing;
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] == 64) goto lower;
not_64:
    if (c->r[0] != 65 && c->r[0] != 66) goto backing;
lower : {
    const uint32_t linked = rd32(c->r[14] + act::HITTER);
    if (linked != 0) wr16(linked + LINKED_POINTS, rd16(linked + LINKED_POINTS) - 4u);
}
backing : {
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action < 96 || action > 98 || (int32_t)rd32(c->r[14] + act::AX) >= 0) goto tail;
    c->r[0] = rd16(c->r[14] + act::PRESSED);
}
pad:
    if ((c->r[0] & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x0609BB64u);
    }
tail:
    c->r[4] = c->r[14];
    {
        const uint32_t target = rd8(c->r[14] + act::REACTION) == 184 ? st062::F_0609B334 : game::F_06069540;
        pop_saves(c, S);
        GJUMP(c, target);
    }
}
