// The button sequences of kinds A, B and C: GAME.BIN's standard slots, then each kind's own slots
// against GAME.BIN's command tables through its recogniser. Kind A's routine is ST092.BIN's, held
// through the map; its last slot's call is an entry of its own here.
#include <iterator>

#include "guest/game/game.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_unit.h"

namespace {

struct slot {
    uint32_t table, n;  // command table (GAME.BIN data), slot number
};
constexpr slot KIND_C[] = {{0x06092CBCu, 8},  {0x06092CD4u, 9},  {0x06092EC6u, 10}, {0x06092ED8u, 11},
                           {0x06092F1Au, 12}, {0x06092F32u, 13}, {0x06092CECu, 14}};

}  // namespace

// 0609B5C0: kind A's last slot, R14 = the actor, R13 = the recogniser, R6 = 15: its table, the call, the
// frame popped and the return.
SH2_ENTRY void st222_0609B5C0(sh2_ctx *c) {
    c->r[5] = 0x06092EAEu;
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], 0x0609B5C8u);
    pop_saves(c, st222::SAVES_0609B580);
    RTS(c);
}

// 0609D18C: kind B's, R4 = the actor: the standard slots, slot 16, then slot 17 by a jump that returns
// to the caller.
SH2_ENTRY void st222_0609D18C(sh2_ctx *c) {
    push_saves(c, st222::SAVES_0609D18C);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609D196u, c->r[14]);
    GCALL_ARGS(c, game::F_0606925C, 0x0609D1A2u, c->r[14], 0x06092F4Au, 16u);
    c->r[4] = c->r[14];
    c->r[5] = 0x06092F68u;
    c->r[6] = 17;
    pop_saves(c, st222::SAVES_0609D18C);
    GJUMP(c, game::F_0606925C);
}

// 0609FF6C: kind C's, R4 = the actor: the standard slots, then slots 8 to 14 through the recogniser
// kept in R13.
SH2_ENTRY void st222_0609FF6C(sh2_ctx *c) {
    push_saves(c, st222::SAVES_0609FF6C);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609FF78u, c->r[14]);
    c->r[13] = game::F_0606925C;
    for (unsigned k = 0; k < std::size(KIND_C); ++k)
        GCALL_ARGS(c, c->r[13], 0x0609FF84u + 8 * k, c->r[14], KIND_C[k].table, KIND_C[k].n);
    pop_saves(c, st222::SAVES_0609FF6C);
    RTS(c);
}
