// Kind B's per-frame steps: the command recognisers (GAME.BIN's standard slots and seven of the
// kind's), the reaction step (action 192 from the braking dash actions; action 64 for a spent actor on
// its floor, its own action 184, GAME.BIN's dispatch otherwise), and the motion step (its 22 motion
// modes through the image's table, GAME.BIN's common step otherwise) with its re-run tail.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st162/st162.h"
#include "runtime/sh2_unit.h"

namespace {

// The kind's slots after GAME.BIN's standard ones: slot, command table.
struct slot {
    uint32_t n, table;
};
constexpr slot SLOTS[] = {{8, 0x06092C50u},  {9, 0x06092CFEu},  {10, 0x06092CBCu}, {11, 0x06092CD4u},
                          {12, 0x06092FC2u}, {13, 0x06092FE0u}, {14, 0x06092CECu}};

constexpr uint32_t FIRST_MODE = 26, MODES = 22;
// The routine of each motion mode's block, the block at MODE_BASE + 46 + 10 k.
constexpr uint32_t MODE_ROUTINE[MODES] = {
    st162::F_0609B892, st162::F_0609B90E, st162::F_0609BA44, st162::F_0609B8DC, st162::F_0609BC50,
    st162::F_0609BD26, st162::F_0609BE34, st162::F_0609C08A, st162::F_0609C26C, st162::F_0609C3B2,
    st162::F_0609C50A, st162::F_0609C65C, st162::F_0609C83A, st162::F_0609CA8E, st162::F_0609CB9C,
    st162::F_0609CDEC, st162::F_0609D0D0, st162::F_0609D180, st162::F_0609D27A, st162::F_0609D542,
    st162::F_0609D7B0, st162::F_0609D9DC,
};

}  // namespace

// 0609EB1A: the recognisers of actor R4: GAME.BIN's standard slots, then slots 8 to 14.
SH2_ENTRY void st162_0609EB1A(sh2_ctx *c) {
    push_saves(c, st162::SAVES_0609EB1A);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609EB26u);
    c->r[13] = game::F_0606925C;
    for (unsigned k = 0; k < 7; ++k)
        GCALL_ARGS(c, c->r[13], 0x0609EB34u + 8 * k, c->r[14], SLOTS[k].table, SLOTS[k].n);
    pop_saves(c, st162::SAVES_0609EB1A);
    RTS(c);
}

// 0609F0F6: the motion step of actor R4: a mode of 26 to 47 through the image's table (a known block
// calls its routine natively, any other offset goes on at the computed address), GAME.BIN's common step
// otherwise; then the re-run tail.
SH2_ENTRY void st162_0609F0F6(sh2_ctx *c) {
    push_saves(c, st162::SAVES_0609F0F6);
    c->r[14] = c->r[4];
    const uint32_t k = rd8(c->r[14] + act::MOTION) - FIRST_MODE;
    if (k < MODES) {
        const int32_t v = rds16(st162::MODE_STEPS + 2 * k);
        const int32_t block = v - 46;
        if (block < 0 || block % 10 != 0 || block / 10 >= (int32_t)MODES)
            GJUMP(c, st162::MODE_BASE + (uint32_t)v);
        c->r[3] = MODE_ROUTINE[block / 10];
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], st162::MODE_BASE + (uint32_t)v + 6);
    } else {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606943C, st162::F_0609F282);
    }
    GJUMP(c, st162::F_0609F282);
}

// 0609F282: the motion step's tail (R14 = the actor, R14 and PR pushed): the input step again when the
// re-run flag is 1, the flag cleared.
SH2_ENTRY void st162_0609F282(sh2_ctx *c) {
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st162::F_0609F094, 0x0609F290u);
        c->r[3] = 0;
        wr8(c->r[14] + act::RERUN, c->r[3]);
    }
    pop_saves(c, st162::SAVES_0609F0F6);
    RTS(c);
}

// 0609F29A: the reaction step of actor R4: action 192 from actions 96 to 98 braking with the second
// button; then, with a reaction pending, action 64 for a spent actor on its floor or its own action 184;
// GAME.BIN's dispatch otherwise. Each by a jump with R4 = the actor.
SH2_ENTRY void st162_0609F29A(sh2_ctx *c) {
    push_saves(c, st162::SAVES_0609F0F6);
    c->r[14] = c->r[4];
    {
        const uint32_t a = rd8(c->r[14] + act::ACTION);
        if (a >= 96 && a <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
            (rd16(c->r[14] + act::PRESSED) & 4u))
            GCALL_ARGS(c, st162::F_0609B376, 0x0609F2C0u, c->r[14]);
    }
    c->r[4] = c->r[14];
    c->r[2] = game::F_06069540;
    c->r[0] = rd8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) {
        if ((int32_t)rds16(c->r[14] + act::POINTS) < 0 &&
            rd32(c->r[14] + act::FLOOR) == rd32(c->r[14] + act::HEIGHT))
            c->r[2] = st162::F_0609B3CE;
        else if (c->r[0] == 184)
            c->r[2] = st162::F_0609B342;
    } else {
        c->r[1] = 184;
    }
    pop_saves(c, st162::SAVES_0609F0F6);
    GJUMP(c, c->r[2]);
}
