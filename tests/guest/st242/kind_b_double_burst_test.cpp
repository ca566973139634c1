// Kind B's double burst: the two pairs of effects on frames 2 and 5, their places by the facing and the
// depth scale, the lower depth bias of each pair's first, the end in the standing action.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st242/module.h"
#include "harness/guest_fixture.h"

namespace {

// Each row runs one tick of the burst on actor A and checks the spawn request Q, a fixed block in
// guest memory. Both effects of a pair go through this same block: the first call fills it, and
// the second changes some fields and sends it again. The first effect's values must therefore be
// caught inside its stub, while the second's can be read after the run.
constexpr uint32_t A = 0x060C1000u, Q = game::SPAWN_REQUEST;

TEST(St242KindBDoubleBurst, Ticks) {
    // x is null in the rows that spawn nothing, and the checks use this to tell the end of the
    // action from a pair of effects.
    struct row {
        const char *name;
        uint8_t end, frame, facing;
        uint16_t timer;
        uint32_t last;  // the last call (0: the return)
        const char *x, *height;
    };
    // The offsets are multiplied by the scale 0x0180, which is 1.5. Ahead, 84.0 becomes 126.0, so
    // X 68.0 turns into 194.0 (0x00C20000), or -58.0 (0xFFC60000) with facing 1. Up, 36.0 becomes
    // 54.0 and takes height 80.0 to 26.0, while 32.0 becomes 48.0 and gives 32.0.
    const row rows[] = {
        {"the end wins over frame 2", 1, 2, 0, 0, game::F_0606AA00, nullptr, nullptr},
        {"frame 2, facing 0: 84.0 ahead, 36.0 up", 0, 2, 0, 0, game::F_060780CA, "00C20000", "001A0000"},
        {"frame 2, facing 1", 0, 2, 1, 0, game::F_060780CA, "FFC60000", "001A0000"},
        {"frame 5: 32.0 up", 0, 5, 0, 0, game::F_060780CA, "00C20000", "00200000"},
        {"frame 5 later: nothing", 0, 5, 0, 1, 0, nullptr, nullptr},
        {"frame 3: nothing", 0, 3, 0, 0, 0, nullptr, nullptr},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st242_module);
        for (uint32_t s : {game::F_0606AA00, game::F_060780CA}) f.stub(s);
        uint8_t first_action = 0;
        uint16_t first_bias = 0;
        f.stub(game::F_06077FFC, [&](sh2_ctx &c) {  // no free block: the second is still spawned
            first_action = f.get8(Q + 52), first_bias = f.get16(Q + 46), c.r[0] = 0;
        });
        f.fill(A, A + 440, 0);
        // The 0xEE fill shows which request fields the burst writes and which it leaves as they
        // were.
        f.fill(Q, Q + 56, 0xEE);
        f.put32(A + act::X, 0x00440000);
        f.put32(A + act::HEIGHT, 0x00500000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE, 0x0180);
        f.put16(A + act::DEPTH_BIAS, 0x0020);
        f.put8(A + act::ANIM_END, w.end);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::FACING, w.facing);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.c.r[4] = A;
        f.run(0x0609E440);
        // The rows without work must make no call at all, so there is no request to look at.
        if (!w.last) {
            EXPECT_TRUE(f.calls.empty());
            continue;
        }
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(gt_hex(f.calls.back().addr), gt_hex(w.last));
        // The spawn routine takes the request, and the routine that ends the action takes the
        // actor.
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(w.x ? Q : A));
        if (!w.x) {
            EXPECT_EQ(f.calls.size(), 1u);
            continue;
        }
        ASSERT_EQ(f.calls.size(), 2u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_06077FFC));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(Q));
        EXPECT_EQ(first_action, 17u);
        // One less than the actor's 0x0020 for the first effect; the bias must be put back before
        // the second call, as the check for 0x0020 below confirms.
        EXPECT_EQ(first_bias, 0x001Fu);
        EXPECT_EQ(gt_hex(f.get32(Q + 4)), w.x);
        EXPECT_EQ(gt_hex(f.get32(Q + 8)), w.height);
        EXPECT_EQ(gt_hex(f.get32(Q + 12)), "00100000");
        for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(f.get32(Q + o), 0u) << o;
        EXPECT_EQ(f.get16(Q + 42), 0x0180u);
        EXPECT_EQ(f.get16(Q + 46), 0x0020u);
        EXPECT_EQ(f.get16(Q + 50), 0x1850u);
        EXPECT_EQ(f.get8(Q + 52), 5u);
        EXPECT_EQ(f.get8(Q + 54), 0u);
        EXPECT_EQ(f.get8(Q + 55), w.facing);
        EXPECT_EQ(gt_hex(f.get32(Q + 0)), "EEEEEEEE");  // the owner is left as found
        EXPECT_EQ(f.get16(Q + 40), 0xEEEEu);
        EXPECT_EQ(f.get16(Q + 48), 0xEEEEu);
    }
}

}  // namespace
