// Kind A's command recognisers: GAME.BIN's five standard ones, then ten of the kind's own, each
// advanced every frame from the actor's pad words by GAME.BIN's recogniser (R13) with its command table
// and slot. Frame: R14, R13, then PR; R14 = the actor. 0609BC2C and 0609BC5C are the delay slots of the
// slot 8 and slot 14 calls, where a resumed frame goes on.
#include "guest/game/game.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// The kind's recognisers in order: GAME.BIN's command table and the slot.
struct recogniser {
    uint32_t table, slot;
};
constexpr recogniser KIND_A[10] = {
    {0x06092C50u, 8},  {0x06092CECu, 9},  {0x06092BD8u, 10}, {0x06092C08u, 11}, {0x06092D16u, 12},
    {0x06092D22u, 13}, {0x06092E96u, 14}, {0x06092EAEu, 15}, {0x06092D3Au, 20}, {0x06092D2Eu, 21},
};
constexpr uint32_t RET_SLOT_8 = 0x0609BC2Eu;  // each further call returns 8 bytes on

enum entry_point : uint32_t { E_AFTER_8 = 0x0609BC2Cu, E_AFTER_14 = 0x0609BC5Cu };

}  // namespace

SH2_INNER(st242_kind_a_commands, st242::F_0609BC18, 0x0609BC2Cu, 0x0609BC5Cu)
void st242_kind_a_commands(sh2_ctx *c, uint32_t entry) {
    int from = 0;
    if (entry == E_AFTER_8) {
        c->r[6] = KIND_A[0].slot;  // the slot instruction, then on past the call
        from = 1;
    } else if (entry == E_AFTER_14) {
        c->r[6] = KIND_A[6].slot;
        from = 7;
    } else {
        push_saves(c, st242::SAVES_0609BC18);
        c->r[14] = c->r[4];
        GCALL(c, game::F_0606CE6E, 0x0609BC24u);
        c->r[13] = game::F_0606925C;
    }
    for (int k = from; k < 10; ++k)
        GCALL_ARGS(c, c->r[13], RET_SLOT_8 + 8u * (uint32_t)k, c->r[14], KIND_A[k].table, KIND_A[k].slot);
    pop_saves(c, st242::SAVES_0609BC18);
    RTS(c);
}
