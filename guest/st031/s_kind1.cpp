// The stage's first own kind (parameter block 0x0609354C): the check runner, the motion step, the
// reaction step with the kind's reaction 184, and the movement check that turns the held pad into
// GAME.BIN's basic actions. The set-up and the recogniser hook are shared bodies (stage_st031.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609B9C4, st031_0609B9C4)
SH2_SAME(0x0609BA6A, st031_0609BA6A)
SH2_SAME(0x0609BA80, vs_0609A572)
SH2_SAME(0x0609BB8A, vs_0609A572)

namespace {

constexpr uint32_t DEPTH_BITS = 0xA800u;
constexpr uint32_t GUARD = 0x0002u;
constexpr uint32_t UP = 0x0010u;
constexpr uint32_t DOWN = 0x0020u;
constexpr uint32_t DIR_1 = 0x0040u;  // toward smaller X (facing 1)
constexpr uint32_t DIR_0 = 0x0080u;  // toward larger X (facing 0)
constexpr uint32_t DIRS = 0x00F0u;

}  // namespace

// Reaction 184 from its start or past the reset's call (R14 = the actor, the frame pushed).
SH2_INNER(st031_reaction_184, 0x0609B9D2u, 0x0609B9DCu)
void st031_reaction_184(sh2_ctx *c, uint32_t entry) {
    const bool past_reset = entry == 0x0609B9DCu;
    if (!past_reset) {
        push_saves(c, st031::SAVES_0609B9D2);
        c->r[14] = c->r[4];
        GCALL(c, game::F_0606C5F0, 0x0609B9DCu);
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609B9E4u);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 184);
    wr8(a + act::MOTION, 2);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::CROUCH, 0);
    wr32(a + act::CARRY, 0);
    pop_saves(c, st031::SAVES_0609B9D2);
    RTS(c);
}

// The check runner from its start or from its test of the pending reaction (T = none pending).
// 0609BA06: the check runner of actor R4: nothing while a reaction is pending, else the movement check
// (bit 0x01), the ground action check (0x02, which ends the run when it started an action) and the
// airborne attack check (0x08), the flags read afresh before each test.
SH2_INNER(st031_check_runner, 0x0609BA06u, 0x0609BA12u)
void st031_check_runner(sh2_ctx *c, uint32_t entry) {
    const bool from_test = entry == 0x0609BA12u;
    if (!from_test) {
        push_saves(c, st031::SAVES_0609B9D2);
        c->r[14] = c->r[4];
        c->r[0] = act::REACTION;
        c->t = rd8(c->r[14] + c->r[0]) == 0;
    }
    if (!c->t) goto leave;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st031::F_0609BA70, 0x0609BA1Eu);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st031::F_0609BC12, 0x0609BA2Cu);
        if (c->r[0] & 0xFFu) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st031::F_0609BD5A, 0x0609BA3Cu);
    }
leave:
    pop_saves(c, st031::SAVES_0609B9D2);
    RTS(c);
}

namespace {

// The basic action the held pad asks for (R4 = the actor, A = its action); 0 = none. A turn writes the
// facing first.
uint32_t movement(uint32_t a, uint32_t action, uint32_t held) {
    if (held & DEPTH_BITS) return game::F_0606C25C;
    if (held & GUARD) {
        if (held & UP) return game::F_0606AE20;
        if (held & DOWN) return game::F_0606AE7C;
        return game::F_0606ADC4;
    }
    if (action != 25 && (held & UP)) return game::F_0606AB4E;
    const int32_t facing = rds8(a + act::FACING), low = rds8(a + act::CROUCH);
    if (action != 17 && low == 0) {
        if (facing == 1 && (held & DIR_0)) {
            wr8(a + act::FACING, 0);
            return game::F_0606AAAC;
        }
        if (facing == 0 && (held & DIR_1)) {
            wr8(a + act::FACING, 1);
            return game::F_0606AAAC;
        }
    }
    if (action != 19) {
        if (low == 1) {
            if (facing == 1 && (held & DIR_0)) {
                wr8(a + act::FACING, 0);
                return game::F_0606AAF4;
            }
            if (facing == 0 && (held & DIR_1)) {
                wr8(a + act::FACING, 1);
                return game::F_0606AAF4;
            }
        }
        if (action == 20) goto walk;
    }
    if (low == 0 && (held & DOWN)) return game::F_0606AA5C;
    if (action == 21) goto stop;
walk:
    if (low == 1 && !(held & DOWN)) return game::F_0606AA84;
    if ((action == 16 || action == 1) && low == 0) {
        if (facing == 1 && (held & DIRS) == DIR_1) return game::F_0606AB1C;
        if (facing == 0 && (held & DIRS) == DIR_0) return game::F_0606AB1C;
    }
stop:
    if (action == 22 && (held & DIRS) == 0) return game::F_0606AA00;
    return 0;
}

}  // namespace

// 0609B9C4 and 0609BA6A are shared bodies.

// 0609BA48: the motion step of actor R4: GAME.BIN's motion modes, then the checks again once when the
// re-run flag is exactly 1 (and the flag cleared).
SH2_ENTRY void st031_0609BA48(sh2_ctx *c) {
    push_saves(c, st031::SAVES_0609B9D2);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606943C, 0x0609BA52u);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st031::F_0609BA06, 0x0609BA5Eu);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st031::SAVES_0609B9D2);
    RTS(c);
}

// 0609BA70: the movement check of actor R4: the first basic action the held pad asks for, by a tail
// jump to its setter through the shared exit (R3 = the setter), or nothing.
SH2_ENTRY void st031_0609BA70(sh2_ctx *c) {
    push_saves(c, st031::SAVES_0609BA70);
    c->r[14] = rd8(c->r[4] + act::ACTION);
    c->r[5] = rd16(c->r[4] + act::HELD);
    const uint32_t setter = movement(c->r[4], c->r[14], c->r[5]);
    if (setter != 0) {
        c->r[3] = setter;
        GJUMP(c, st031::F_0609BA80);
    }
    pop_saves(c, st031::SAVES_0609BA70);
    RTS(c);
}

// 0609BB1C: the upright turn toward smaller X (the code other stages hold).
SH2_SAME(0x0609BB1C, st031_0609BB1C)
// 0609BB5A: the low-stance turn, the facing written already (the code other stages hold).
SH2_SAME(0x0609BB5A, st031_0609BB5A)
// 0609BBE6: R14 popped, then the walk toward smaller X and the stop, from the actor's own fields.
SH2_ENTRY void st031_0609BBE6(sh2_ctx *c) {
    pop_saves(c, st031::SAVES_0609BA70);
    const uint32_t a = c->r[4], held = rd16(a + act::HELD), action = rd8(a + act::ACTION);
    if ((action == 16 || action == 1) && rds8(a + act::CROUCH) == 0 && rds8(a + act::FACING) == 1 &&
        (held & DIRS) == DIR_1)
        GJUMP(c, game::F_0606AB1C);
    if (action == 22 && (held & DIRS) == 0) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

// 0609BE36: the reaction step of actor R4: in actions 96 to 98 while falling (+148 negative) a newly
// pressed 0x0004 starts action 192; then reaction 184 is the kind's own, every other one GAME.BIN's,
// by a tail jump.
SH2_ENTRY void st031_0609BE36(sh2_ctx *c) {
    push_saves(c, st031::SAVES_0609B9D2);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u)) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x0609BE6Au);
    }
    c->r[4] = c->r[14];
    const bool own = rd8(c->r[14] + act::REACTION) == 184;
    pop_saves(c, st031::SAVES_0609B9D2);
    GJUMP(c, own ? st031::F_0609B9D2 : game::F_06069540);
}
