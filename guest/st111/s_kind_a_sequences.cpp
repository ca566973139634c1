// The first stage kind's button-sequence update: the five standard recognisers, then the kind's six,
// each stepped once a frame against its sequence table.
#include <iterator>

#include "guest/game/game.h"
#include "guest/st111/st111.h"
#include "runtime/sh2_unit.h"

namespace {

// The kind's recognisers: the sequence table (GAME.BIN data) and the slot.
struct recogniser {
    uint32_t table, slot;
};
constexpr recogniser OWN[] = {{0x06092C50u, 8},  {0x06092CECu, 10}, {0x06092CFEu, 11},
                              {0x06092D9Au, 12}, {0x06092E96u, 14}, {0x06092EAEu, 15}};

}  // namespace

// 0609B398: R4 = the actor (kept in R14; R13 = the recogniser step).
SH2_ENTRY void st111_0609B398(sh2_ctx *c) {
    push_saves(c, st111::SAVES_0609B398);
    c->r[14] = c->r[4];
    c->r[13] = game::F_0606925C;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CE6E, 0x0609B3A6u);
    for (unsigned n = 0; n < std::size(OWN); ++n) {
        c->r[4] = c->r[14];
        c->r[5] = OWN[n].table;
        c->r[6] = OWN[n].slot;
        GCALL(c, c->r[13], 0x0609B3B0u + 8 * n);
    }
    pop_saves(c, st111::SAVES_0609B398);
    RTS(c);
}
