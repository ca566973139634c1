// Kind E's hub: its set-up and action step (routines another stage holds with the same code), its
// command recognisers, its flag-bit dispatcher and its motion step over its own modes 16 and 26 to 33.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A22B0, st021_060A220C)
SH2_SAME(0x060A3E16, st021_0609E954)

// 060A3958: the command recognisers: GAME.BIN's standard ones, then the kind's slots 8 and 9.
SH2_ENTRY void st052_060A3958(sh2_ctx *c) {
    push_saves(c, st052::SAVES_060A3958);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x060A3962u, c->r[14]);
    GCALL_ARGS(c, game::F_0606925C, 0x060A396Cu, c->r[14], game::SLOT8, 8u);
    c->r[4] = c->r[14];
    c->r[5] = game::KIND_A_SLOT8;
    c->r[6] = 9;
    pop_saves(c, st052::SAVES_060A3958);
    GJUMP(c, game::F_0606925C);
}

// 060A3D04: the flag-bit dispatcher, R4 = the actor: nothing while a reaction is pending; else the
// reactions of the set check flags in the order movement, gauge move, command move, stopping after a
// gauge or command move that reports an action.
SH2_ENTRY void st052_060A3D04(sh2_ctx *c) {
    push_saves(c, st052::SAVES_060A3D04);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st052::F_060A397A, 0x060A3D1Au, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, st052::F_060A3C5A, 0x060A3D2Au, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st052::F_060A3ACE, 0x060A3D40u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
done:
    pop_saves(c, st052::SAVES_060A3D04);
    RTS(c);
}

namespace {

// The motion routine of each of the kind's own modes and its return point.
struct mode_case {
    uint8_t mode;
    uint32_t routine, ret;
};
const mode_case MODES[] = {
    {16, st052::F_060A28D8, 0x060A3D7Au}, {26, st052::F_060A2580, 0x060A3D86u},
    {27, st052::F_060A2716, 0x060A3D92u}, {28, st052::F_060A2B66, 0x060A3D9Eu},
    {29, st052::F_060A2DFA, 0x060A3DA4u}, {30, st052::F_060A30D0, 0x060A3DAAu},
    {31, st052::F_060A33F0, 0x060A3DB0u}, {32, st052::F_060A3576, 0x060A3DBCu},
    {33, st052::F_060A37C0, 0x060A3DC8u},
};

}  // namespace

// 060A3D5C: the motion step: the kind's own modes, GAME.BIN's motion step for the others; then the
// flag-bit dispatcher once more when it was asked for.
SH2_ENTRY void st052_060A3D5C(sh2_ctx *c) {
    push_saves(c, st052::SAVES_060A3D5C);
    c->r[14] = c->r[4];
    uint32_t to = game::F_0606943C, ret = 0x060A3DD4u;
    for (const mode_case &m : MODES)
        if (rd8(c->r[14] + act::MOTION) == m.mode) {
            to = m.routine, ret = m.ret;
            break;
        }
    GCALL_ARGS(c, to, ret, c->r[14]);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st052::F_060A3D04, 0x060A3DE0u, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st052::SAVES_060A3D5C);
    RTS(c);
}
