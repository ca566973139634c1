// The stage's frame hook (called by GAME.BIN's system task with R4 = its record): once the stage's
// progress has reached 3 and no actor is left in slots 8 to 31, the stage's end is requested, the
// progress flag raised at a difficulty above the lowest, and the hook marked done so that it acts once.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st151/st151.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DONE = 10;     // s8 of the task record: 1 once the stage is cleared
constexpr uint32_t CLEARED = 45;  // the progress flag's offset from the difficulty byte
constexpr uint32_t RET_COUNT = 0x06099494u;

enum clear_entry : uint32_t {
    // 06099470: R4 = the system task's record; the done test first.
    C_START = 0x06099470u,
    // 06099482: the progress test, under the hook's frame.
    C_PROGRESS = 0x06099482u,
    // 0609948E: the count of the actors in slots 8 to 31 by the routine in R3, then the clearing writes.
    C_COUNT = 0x0609948Eu,
};

}  // namespace

// The frame is PR, then the task record at [R15].
SH2_INNER(st151_clear_check, 0x06099470u, 0x06099482u, 0x0609948Eu)
void st151_clear_check(sh2_ctx *c, uint32_t e) {
    uint32_t *r = c->r;
    switch (e) {
    case C_START: break;
    case C_PROGRESS: goto progress;
    case C_COUNT: goto count;
    }
    push(c, c->pr);
    r[0] = r[4];
    push(c, r[4]);
    r[0] = rds8(r[0] + DONE);
    c->t = r[0] == 0;
    if (!c->t) goto out;
progress:
    r[1] = 3;
    r[2] = k0::STORY_WAVES;
    r[3] = rds8(r[2]);
    c->t = (int32_t)r[3] >= (int32_t)r[1];
    if (!c->t) goto out;
    r[3] = game::F_0606352A;
    // On through the slot of the count (ST181.BIN, which runs this code, has a count of its own there).
    GJUMP(c, st151::F_0609948E);
count:
    r[4] = 8;
    r[5] = 31;
    GCALL(c, r[3], RET_COUNT);
    c->t = r[0] == 0;
    if (!c->t) goto out;
    r[3] = k0::DIFFICULTY;
    r[4] = 1;
    r[0] = rd8(r[3]);
    c->t = r[0] == 0;
    if (!c->t) wr8(r[3] + CLEARED, r[4]);
    r[0] = 1;
    r[2] = k0::STORY_END;
    r[3] = 0xFFFFFFFFu;
    wr8(r[2], r[3]);
    r[1] = rd32(r[15]);
    wr8(r[1] + DONE, r[0]);
out:
    r[15] += 4;
    c->pr = pop(c);
    RTS(c);
}
