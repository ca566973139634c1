// The fighting kind's two per-frame routines: the button-sequence recognisers (GAME.BIN's standard
// slots, then seven of the kind's own over GAME.BIN's sequence tables) and the reaction step (the
// break-out of actions 96 to 98 by the 0x0004 button, then the pending reaction: 184 by the stage's own
// setter, every other by GAME.BIN's).
#include <iterator>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st282/st282.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// The kind's recogniser slots and their sequence tables (GAME.BIN data), in the order they are run.
struct slot_table {
    uint32_t table, slot, ret;
};
constexpr slot_table OWN_SLOTS[] = {
    {0x06092C50u, 8, 0x0609AFD8u},  {0x06092CECu, 10, 0x0609AFE0u}, {0x06092CFEu, 11, 0x0609AFE8u},
    {0x06092D52u, 12, 0x0609AFF0u}, {0x06092D82u, 13, 0x0609AFF8u}, {0x06092E96u, 14, 0x0609B000u},
    {0x06092EAEu, 15, 0x0609B008u},
};

enum entry_point : uint32_t {
    E_RECOGNISERS = 0x0609AFC4u,
    E_RECOGNISERS_10 = 0x0609AFD8u,
    E_REACTIONS = 0x0609B608u,
    E_PENDING = 0x0609B63Au,
};

}  // namespace

// 0609AFC4: the recognisers, R4 = the actor: R14, R13 and PR pushed. 0609AFD8: from slot 10 on (R13 =
// GAME.BIN's recogniser, R14 = the actor).
// 0609B608: the reaction step, R4 = the actor: R14 and PR pushed. 0609B63A: the pending reaction's test,
// R0 = its offset (275), R14 = the actor.
SH2_INNER(st282_fighter_reactions, 0x0609AFC4u, 0x0609AFD8u, 0x0609B608u, 0x0609B63Au)
void st282_fighter_reactions(sh2_ctx *c, uint32_t e) {
    size_t first = 0;
    switch (e) {
    case E_RECOGNISERS: break;
    case E_RECOGNISERS_10: first = 1; goto own_slots;
    case E_REACTIONS: goto reactions;
    case E_PENDING: goto pending;
    }
    push_saves(c, st282::SAVES_0609AFC4);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609AFCEu, c->r[14]);
    c->r[13] = game::F_0606925C;
own_slots:
    for (size_t i = first; i < std::size(OWN_SLOTS); ++i)
        GCALL_ARGS(c, c->r[13], OWN_SLOTS[i].ret, c->r[14], OWN_SLOTS[i].table, OWN_SLOTS[i].slot);
    pop_saves(c, st282::SAVES_0609AFC4);
    RTS(c);

reactions:
    push_saves(c, st282::SAVES_0609B544);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] >= 96 && c->r[0] <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u))
        GCALL_ARGS(c, game::F_0606B144, 0x0609B636u, c->r[14]);
    c->r[0] = act::REACTION;
pending:
    c->r[4] = c->r[14];
    c->r[3] = rd8(c->r[14] + c->r[0]) == 184 ? st282::F_0609A502 : game::F_06069540;
    pop_saves(c, st282::SAVES_0609B544);
    GJUMP(c, c->r[3]);
}
