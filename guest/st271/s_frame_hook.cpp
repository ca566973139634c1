// The stage's frame hook, called by GAME.BIN's system task with R4 = its record: seven colour groups
// that each light up on four frames of their own period, then the end watch: once the camera has passed
// its mark, the first frame with no actor in slots 8 to 31 raises the stage's end marks once.
#include <iterator>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_unit.h"

namespace {

// The groups' periods in frames, in the order the hook runs them.
constexpr uint32_t PERIODS[] = {200, 300, 530, 722, 1148, 1311, 1773};
constexpr uint32_t WATCH = 10;        // u8 of the task record: 0 not started, 1 watching, 2 done
constexpr uint32_t PASSED = 44;       // u32 of the task record: 1 once the camera has passed its mark
constexpr int32_t MARK = 0x09000000;  // the camera X (16.16) the end watch waits for

}  // namespace

// 0609950C: R4 = the system task's record (kept in R14). Returns nothing.
SH2_ENTRY void st271_0609950C(sh2_ctx *c) {
    push_saves(c, st271::SAVES_0609950C);
    c->r[14] = c->r[4];
    c->r[13] = k0::COLOURS;
    c->r[12] = k0::COLOURS_BASE;
    c->r[11] = st271::FLICKER;
    for (unsigned k = 0; k < std::size(PERIODS); ++k) {
        c->r[1] = rd32(k0::STORY_FRAMES);
        c->r[0] = PERIODS[k];
        GCALL(c, k0::F_0601B7A4, 0x06099526u + 0x2Cu * k);
        uint32_t a = 0, b = 0;
        if ((c->r[0] & 0xFFFAu) == 0) {
            a = rd16(c->r[11] + 4 * k + 2);
            b = rd16(c->r[11] + 4 * (8 + k) + 2);
        }
        for (uint32_t t : {c->r[13], c->r[12]}) {
            wr16(t + 2 * (248 + k), a);
            wr16(t + 2 * (760 + k), b);
            wr16(t + 2 * (902 + k), a);
        }
    }

    // The end watch.
    switch (rd8(c->r[14] + WATCH)) {
    case 0:
        wr32(c->r[14] + PASSED, 0);
        wr8(c->r[14] + WATCH, 1);
        break;
    case 1:
        if (rd32(c->r[14] + PASSED) == 0) {
            if ((int32_t)rd32(game::CAMERA + cam::X) < MARK) break;
            wr32(c->r[14] + PASSED, 1);
        }
        GCALL_ARGS(c, game::F_0606352A, 0x06099640u, 8u, 31u);
        if (c->r[0] != 0) break;
        if (rd8(k0::DIFFICULTY) != 0) {
            wr8(k0::STORY_MARK_E9, 1);
            wr8(k0::AVAILABLE + 44, 1);
            if (rd8(k0::STORY_WAVES) == 3) {
                wr8(k0::AVAILABLE + 26, 1);
                wr8(k0::AVAILABLE + 9, 1);
            }
        }
        wr8(k0::STORY_END, 0xFF);
        wr8(c->r[14] + WATCH, 2);
        break;
    default: break;
    }
    pop_saves(c, st271::SAVES_0609950C);
    RTS(c);
}
