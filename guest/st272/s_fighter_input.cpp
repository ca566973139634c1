// The column fighter's first steps of a frame: the reaction step (two point values held at 9999, the
// knock-back's action 192, the pending reaction) and the command recognisers (GAME.BIN's common slots,
// then its own seven sequences, slots 8 to 14, through GAME.BIN's recogniser).
#include "guest/common/records.h"
#include "guest/common/stage_kind_a_reaction.h"
#include "guest/game/game.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_unit.h"

namespace {

// A kind's own sequences: the slot and its table (GAME.BIN's data).
struct sequence {
    uint32_t slot, table;
};
constexpr sequence COLUMN[7] = {{8, 0x06092CBCu},  {9, 0x06092CD4u},  {10, 0x06092EC6u}, {11, 0x06092ED8u},
                                {12, 0x06092F1Au}, {13, 0x06092F32u}, {14, 0x06092CECu}};

// The recognisers' whole routine from `entry` (pushes R14, R13 and PR; R14 = the actor, R13 = the
// recogniser), its calls returning to entry + 0x0E and on by 6. Only as the last statement of an entry.
void recognisers(sh2_ctx *c, uint32_t entry, const sequence (&own)[7]) {
    push_saves(c, st272::SAVES_0609C1F0);
    c->r[14] = c->r[4];
    c->r[13] = game::F_0606925C;
    GCALL_ARGS(c, game::F_0606CE6E, entry + 0x0E, c->r[14]);
    for (uint32_t i = 0; i < 7; ++i)
        GCALL_ARGS(c, c->r[13], entry + 0x14 + 6 * i, c->r[14], own[i].table, own[i].slot);
    pop_saves(c, st272::SAVES_0609C1F0);
    RTS(c);
}

}  // namespace

// 0609C1F0: the column fighter's recognisers of actor R4.
SH2_ENTRY void st272_0609C1F0(sh2_ctx *c) {
    recognisers(c, 0x0609C1F0u, COLUMN);
}

// 0609D35C: the reaction step of actor R4 (pushes R14 and PR): +250 and +252 = 9999, in the knock-back
// actions 96 to 98 a negative X acceleration with a newly pressed 0x04 starts action 192; then reaction
// 184 to the stage's setter, the others to GAME.BIN's, by a tail jump.
SH2_ENTRY void st272_0609D35C(sh2_ctx *c) {
    push_saves(c, st272::SAVES_0609D35C);
    c->r[14] = c->r[4];
    wr16(c->r[14] + act::STUN_MAX, 9999);
    wr16(c->r[14] + act::STUN, 9999);
    stage_kind_a_reaction(c, st272::SAVES_0609D35C, 0x0609D384u, st272::F_0609A152, false);
}
