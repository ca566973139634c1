// Character kind C's once-a-frame routines and one kind's set-up: the command recognisers of its
// special moves and its reaction step (a pressed button ends a short air state; two reactions are the
// kind's own).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st061/st061.h"
#include "runtime/sh2_unit.h"

namespace {

// The kind's recogniser slots after GAME.BIN's standard ones, in the order they are stepped.
struct slot_table {
    uint32_t table, slot;
};
constexpr slot_table SLOTS[] = {{0x06092CBCu, 8},  {0x06092CD4u, 9},  {0x06092EC6u, 10}, {0x06092ED8u, 11},
                                {0x06092E1Eu, 12}, {0x06092E42u, 13}, {0x06092E66u, 14}, {0x06092E7Eu, 15},
                                {0x06092BA8u, 16}, {0x06092BC0u, 17}, {0x06092CECu, 18}, {0x06092F4Au, 20},
                                {0x06092F68u, 21}};

// Slots from index `from` of the table on (R13 = the recogniser, R14 = the actor), then the epilogue.
void recognisers_from(sh2_ctx *c, uint32_t from) {
    for (uint32_t i = from; i < sizeof SLOTS / sizeof SLOTS[0]; ++i)
        GCALL_ARGS(c, c->r[13], 0x0609D4D2u + 10u * i, c->r[14], SLOTS[i].table, SLOTS[i].slot);
    pop_saves(c, st061::SAVES_0609D4AA);
    RTS(c);
}

}  // namespace

// 0609E3A8: the set-up of one kind (case 728): its parameter block and the scale 1.0.
SH2_ENTRY void st061_0609E3A8(sh2_ctx *c) {
    c->r[0] = act::PARAMS;
    c->r[2] = 0x100;
    c->r[3] = game::PARAMS_0609414C;
    GJUMP(c, st061::F_0609E3AE);
}
// 0609E3AE: long R4 + R0 = R3, then halfword R4 + R0 - 44 = R2.
SH2_ENTRY void st061_0609E3AE(sh2_ctx *c) {
    wr32(c->r[4] + c->r[0], c->r[3]);
    c->r[0] -= 44;
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

// 0609D4AA: the command recognisers: GAME.BIN's standard ones, then the kind's slots 8 to 21 but 19.
SH2_ENTRY void st061_0609D4AA(sh2_ctx *c) {
    push_saves(c, st061::SAVES_0609D4AA);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609D4B4u, c->r[14]);
    c->r[13] = game::F_0606925C;
    GCALL_ARGS(c, c->r[13], 0x0609D4BEu, c->r[14], SLOTS[0].table, SLOTS[0].slot);
    GCALL_ARGS(c, c->r[13], 0x0609D4C8u, c->r[14], SLOTS[1].table, SLOTS[1].slot);
    recognisers_from(c, 2);
}
// 0609D4C8: slots 10 to 21 (R13 = the recogniser).
SH2_ENTRY void st061_0609D4C8(sh2_ctx *c) {
    recognisers_from(c, 2);
}

// 0609DD44: the reaction step: a press of 0x04 in actions 96 to 98 while +148 is negative starts action
// 192; then the pending reaction, 184 and 186 the kind's own, by a tail call.
SH2_ENTRY void st061_0609DD44(sh2_ctx *c) {
    push_saves(c, st061::SAVES_0609BF62);
    c->r[14] = c->r[4];
    {
        const uint32_t a = c->r[14], n = rd8(a + act::ACTION);
        if (n >= 96 && n <= 98 && (int32_t)rd32(a + act::AX) < 0 && (rd16(a + act::PRESSED) & 0x0004u))
            GCALL_ARGS(c, game::F_0606B144, 0x0609DD6Eu, a);
    }
    const uint32_t r = rd8(c->r[14] + act::REACTION);
    c->r[4] = c->r[14];
    pop_saves(c, st061::SAVES_0609BF62);
    GJUMP(c, r == 184 ? st061::F_0609C04E : r == 186 ? st061::F_0609C0C4 : game::F_06069540);
}
