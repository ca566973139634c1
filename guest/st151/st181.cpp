// ST181.BIN: this stage's code at the same addresses but for the clearing step of the frame hook, which
// writes the end code 2 into the system task's record. Declared by this folder (CMake VARIANT), so its
// table is this stage's rows with this one in place.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DONE = 10;     // u8 of the task record: the end code once the stage is cleared
constexpr uint32_t CLEARED = 45;  // the progress flag's offset from the difficulty byte
constexpr uint32_t RET_COUNT = 0x06099494u;

}  // namespace

// 0609948E: under the hook's frame (PR, then the system task's record at [R15]): the count of the actors
// in slots 8 to 31 by the routine in R3; when none is left, the progress flag above the lowest
// difficulty, the end request and the end code 2.
SH2_ENTRY void st181_0609948E(sh2_ctx *c) {
    uint32_t *r = c->r;
    r[4] = 8;
    r[5] = 31;
    GCALL(c, r[3], RET_COUNT);
    if (r[0] == 0) {
        r[3] = k0::DIFFICULTY;
        r[0] = 1;
        if (rd8(r[3]) != 0) wr8(r[3] + CLEARED, r[0]);
        r[0] = 2;
        r[2] = k0::STORY_END;
        r[3] = 0xFFFFFFFFu;
        wr8(r[2], r[3]);
        r[1] = rd32(r[15]);
        wr8(r[1] + DONE, r[0]);
    }
    r[15] += 4;
    c->pr = pop(c);
    RTS(c);
}
