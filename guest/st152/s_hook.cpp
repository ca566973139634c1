// The stage's frame hook, called by GAME.BIN's system task with R4 = its record: from the wave byte's
// third value on, the first frame with no actor in slots 8 to 31 raises the stage's end marks once and
// marks the record done.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st152/st152.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// From the head (PR and the record pushed) or from the count (060994C4, the two words on the stack).
// 060994A8: the hook, R4 = the system task's record.
// 060994C4: the hook from its count of the occupied enemy slots.
SH2_INNER(st152_hook, 0x060994A8u, 0x060994C4u)
void st152_hook(sh2_ctx *c, uint32_t entry) {
    const bool at_count = entry == 0x060994C4u;
    if (!at_count) {
        push_saves(c, st152::SAVES_060994A8);
        if (rds8(c->r[4] + st152::HOOK_DONE) != 0) goto out;
        if ((int32_t)rds8(k0::STORY_WAVES) < 3) goto out;
    }
    GCALL_ARGS(c, game::F_0606352A, 0x060994CCu, 8u, 31u);
    if (c->r[0] == 0) {
        if (rd8(k0::DIFFICULTY) != 0) {
            wr8(k0::STORY_MARK_E9, 1);
            wr8(k0::STORY_MARK_800, 1);
        }
        wr8(k0::STORY_END, 0xFF);
        wr8(rd32(c->r[15]) + st152::HOOK_DONE, 1);
    }
out:
    // The record's word is dropped, not popped: R4 stays as the count left it.
    const uint32_t r4 = c->r[4];
    pop_saves(c, st152::SAVES_060994A8);
    c->r[4] = r4;
    RTS(c);
}
