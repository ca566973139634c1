// Match status queries over the actor table and the player slots, held by GAME.BIN and VS.BIN at their
// own addresses: the scan for the first fixed actor still busy, and the update-suppression test.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// An actor-table entry counts when it is filled and its actor is not standing (action 16).
bool busy(uint32_t a) {
    return a != 0 && rd8(a + act::ACTION) != 16;
}

}  // namespace

// 06061D24 (canonical): the status scan, one entry per check; the first that succeeds answers: slots
// 3, 4, 5 busy -> 3, 4, 5; slot 6 filled with its child task's actor ending or freed -> 6; slot 0 busy ->
// 6; slots 1, 2 busy -> 1, 2; no player in either player slot -> -1; else 0 (the shared leaf). R4 = the
// actor table during the checks (slot 2's actor after the seventh), the player slots from the eighth.
SH2_BODY(eng_06061D24, vs::F_06061D24, vs::F_06061D3A, vs::F_06061D4E, vs::F_06061D62, vs::F_06061D86,
         vs::F_06061D9A, vs::F_06061DAE, vs::F_06061DC4)
void eng_06061D24(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    static const int8_t SLOTS[] = {3, 4, 5, 6, 0, 1};
    static const int8_t ANSWERS[] = {3, 4, 5, 6, 6, 1};
    const int from = entry == vs::F_06061D24   ? 0
                     : entry == vs::F_06061D3A ? 1
                     : entry == vs::F_06061D4E ? 2
                     : entry == vs::F_06061D62 ? 3
                     : entry == vs::F_06061D86 ? 4
                     : entry == vs::F_06061D9A ? 5
                     : entry == vs::F_06061DAE ? 6
                                               : 7;
    c->r[4] = k0::STORY_ACTORS;
    for (int k = from; k < 6; ++k) {
        c->r[5] = rd32(c->r[4] + 4 * SLOTS[k]);
        bool hit;
        if (SLOTS[k] == 6) {
            hit = false;
            if (c->r[5] != 0) {
                const uint32_t owner = rd32(rd32(k0::STORY_SUBTASKS + 24) + 20);
                hit = owner != 0 && (rd16(owner + 2) > 1 || rd16(owner) == 0);
            }
        } else {
            hit = busy(c->r[5]);
        }
        if (hit) {
            c->r[0] = static_cast<uint32_t>(static_cast<int32_t>(ANSWERS[k]));
            RTS(c);
        }
    }
    if (from <= 6) {
        c->r[4] = rd32(c->r[4] + 8);
        if (busy(c->r[4])) {
            c->r[0] = 2;
            RTS(c);
        }
    }
    c->r[4] = k0::STORY_PARTY;
    if (static_cast<int32_t>(rds8(c->r[4] + 1)) < 0 && static_cast<int32_t>(rds8(c->r[4] + 2)) < 0) {
        c->r[0] = 0xFFFFFFFFu;
        RTS(c);
    }
    GJUMP(c, img(m, vs::F_06061DD6));
}

// 06061DDC: the update-suppression test: -3 with no player in either player slot, else the match phase
// (event-mode) byte OR the pause byte (the shared second step). R4 = the player slots.
SH2_BODY(eng_06061DDC, vs::F_06061DDC)
void eng_06061DDC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[4] = k0::STORY_PARTY;
    if (static_cast<int32_t>(rds8(c->r[4] + 1)) < 0 && static_cast<int32_t>(rds8(c->r[4] + 2)) < 0) {
        c->r[0] = 0xFFFFFFFDu;
        RTS(c);
    }
    GJUMP(c, img(m, vs::F_06061DEE));
}
