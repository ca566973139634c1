// The match task, held by VS.BIN and TVS.BIN at the same address: while the match phase byte is
// positive the objects' pad words are silenced and the camera window steps toward its target; its first
// run gives the cast kinds 1..5 their actor-table slots (the players' kinds first); every run from then
// on calls the flow hook, the match flow.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t STATE = 2, FLOW_STATE = 10, SLOT_BYTES = 12;
constexpr uint32_t CAST_KINDS = 5;

// The kind's slot from the players' kinds: R0 = the lookup's answer, stored as the kind's cast slot;
// a player's slot byte takes the kind.
void player_slot(sh2_ctx *c, const sh2_reloc *m, uint32_t kind) {
    wr32(bss(m, vs::CAST_SLOTS) + 4 * (kind - 1), c->r[0]);
    if (c->r[0] != 0) wr8(c->r[14] + SLOT_BYTES + c->r[0], kind);
}

// The search of kind k's free slot from R5 on (R2 = the slot bytes, R4 = the last slot): the first
// negative byte takes the kind.
void free_slot(sh2_ctx *c, const sh2_reloc *m, uint32_t kind) {
    do {
        if ((int32_t)rds8(c->r[2] + c->r[5]) < 0) {
            wr32(bss(m, vs::CAST_SLOTS) + 4 * (kind - 1), c->r[5]);
            wr8(c->r[2] + c->r[5], kind);
            return;
        }
        c->r[5] += 1;
    } while ((int32_t)c->r[5] <= (int32_t)c->r[4]);
}

}  // namespace

// 06061AAC (canonical): one frame of the match task R4 (the flow_task_record): state 0 the first run
// (the cast slots) and then state 1, state 1 the flow hook alone, any other state neither. 06061B2C is
// the return point of kind 2's lookup (R0 = its answer), 06061B58 the step before kind 4's lookup,
// 06061B94 the head of kind 1's free-slot search (R2 = the slot bytes, R5 = the candidate, R4 = 5),
// 06061C5E the closing step (the running state and the flow hook). R14 = the record, R13 = 1, R11 = the
// lookup, R12/R10/R8/R9 = the cast slots of kinds 1, 2, 3, 4.
SH2_BODY(eng_06061AAC, vs::F_06061AAC, vs::F_06061B2C, vs::F_06061B58, vs::F_06061B94, vs::F_06061C5E)
void eng_06061AAC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // the selector is compared unmapped
    if (entry == vs::F_06061B2C) goto e1B2C;
    if (entry == vs::F_06061B58) goto e1B58;
    if (entry == vs::F_06061B94) goto e1B94;
    if (entry == vs::F_06061C5E) goto e1C5E;
    push_saves(c, vs::SAVES_06061AAC);
    c->r[14] = c->r[4];
    if ((int32_t)rds8(k0::STORY_EVENT) > 0) {
        GCALL(c, img(m, vs::F_06063E6E), img(m, 0x06061ABEu));
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06061F9E), img(m, 0x06061AC6u));
    }
    c->r[0] = rd16(c->r[14] + STATE);
    if (c->r[0] == 1) goto hook;
    if (c->r[0] != 0) goto done;
    for (uint32_t o = SLOT_BYTES + 5; o > SLOT_BYTES; --o) wr8(c->r[14] + o, 0xFF);
    c->r[13] = 1;
    c->r[12] = bss(m, vs::CAST_SLOTS);
    c->r[11] = img(m, vs::F_06061DFC);
    c->r[10] = bss(m, vs::CAST_SLOTS) + 4;
    c->r[4] = c->r[13];
    GCALL(c, c->r[11], img(m, 0x06061B1Au));
    player_slot(c, m, 1);
    c->r[4] = 2;
    GCALL(c, c->r[11], img(m, 0x06061B2Cu));
e1B2C:
    player_slot(c, m, 2);
    c->r[8] = bss(m, vs::CAST_SLOTS) + 8;
    c->r[4] = 3;
    GCALL(c, c->r[11], img(m, 0x06061B46u));
    player_slot(c, m, 3);
    c->r[9] = bss(m, vs::CAST_SLOTS) + 12;
e1B58:
    c->r[4] = 4;
    GCALL(c, c->r[11], img(m, 0x06061B5Eu));
    player_slot(c, m, 4);
    c->r[4] = 5;
    GCALL(c, c->r[11], img(m, 0x06061B74u));
    player_slot(c, m, 5);
    if (rd32(c->r[12]) != 0) goto kind2;
    c->r[2] = c->r[14] + SLOT_BYTES;
    c->r[5] = c->r[13];
    c->r[4] = CAST_KINDS;
e1B94:
    free_slot(c, m, 1);
kind2:
    for (uint32_t k = 2; k <= CAST_KINDS; ++k) {
        if (rd32(bss(m, vs::CAST_SLOTS) + 4 * (k - 1)) != 0) continue;
        c->r[2] = c->r[14] + SLOT_BYTES;
        c->r[5] = 1;
        c->r[4] = CAST_KINDS;
        free_slot(c, m, k);
    }
    wr8(c->r[14] + FLOW_STATE, 0);
e1C5E:
    wr16(c->r[14] + STATE, 1);
hook:
    c->r[0] = rd32(bss(m, vs::FLOW_HOOK));
    if (c->r[0] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, c->r[0], img(m, 0x06061C6Eu));
    }
done:
    pop_saves(c, vs::SAVES_06061AAC);
    RTS(c);
}
