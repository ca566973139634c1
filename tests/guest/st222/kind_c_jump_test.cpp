// Kind C's jump motion: the take-off pair of each jump action on the timer's multiples of 4, the move
// and the falling gravity, the air jump, and the two landings.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t ACTOR = 0x060C1000u, D = game::SPAWN_REQUEST;

// The request's X, height and X speed at each spawn.
std::vector<std::vector<uint32_t>> spawns;

// Rows start from an actor filled with zeros, so a setup names only the fields that matter to it.
// The spawned positions are kept outside the row, where its check can read them.
struct jump_case {
    const char *name;
    uint32_t entry;
    std::function<void(guest_fixture &)> setup;
    std::vector<uint32_t> want;  // the calls
    std::function<void(guest_fixture &)> check;
};

TEST(St222KindCJump, Frames) {
    using namespace game;
    const uint32_t HEAD = 0x0609E5F0u;
    const jump_case cases[] = {
        {"action 27's pair, facing 1",
         HEAD,
         [](guest_fixture &f) {
             f.put8(ACTOR + act::ACTION, 27);
             f.put8(ACTOR + act::FACING, 1);
             // 8 is a multiple of 4, so the pair is due on this tick.
             f.put16(ACTOR + act::FRAME_TIMER, 8);
             f.put16(ACTOR + act::SCALE_X, 0x10);
             f.put16(ACTOR + act::SCALE_Y, 0x20);
             f.put32(ACTOR + act::X, 0x00100000u);
             f.put32(ACTOR + act::HEIGHT, 0x00100000u);
             // The largest positive floor keeps the actor from landing. Height grows downward, so
             // the actor lands once its height reaches the floor's value.
             f.put32(ACTOR + act::FLOOR, 0x7FFFFFFFu);
             // A speed of -1.0 is upward, which keeps the falling gravity out of this case.
             f.put32(ACTOR + act::VHEIGHT, 0xFFFF0000u);
             f.put16(ACTOR + act::DEPTH_BIAS, 5);
             // The request is not pattern-filled in this test, so this value is planted to show
             // that the longword is left alone.
             f.put32(D + 36, 0xABCD);
         },
         {k0::F_060082B4, F_06077FFC, F_06077FFC},
         [](guest_fixture &f) {
             EXPECT_EQ(f.get16(D + 46), 4u);
             EXPECT_EQ(f.get8(D + 52), 66u);
             EXPECT_EQ(f.get16(D + 50), 0x1840u);
             EXPECT_EQ(f.get32(D + 36), 0xABCDu) << "an unwritten field keeps its value";
             // The second object's X speed of 1.0, still in the request after the last spawn.
             EXPECT_EQ(f.get32(D + 16), 0x00010000u);
             ASSERT_EQ(spawns.size(), 2u);
             // Both objects sit 8.0 from the actor's height of 16.0 and 0.5 either side of its X,
             // and they move apart. The first is at 16.5 with speed -1.0 and the second at 15.5
             // with speed 1.0.
             EXPECT_EQ(spawns[0], (std::vector<uint32_t>{0x00108000u, 0x00080000u, 0xFFFF0000u}));
             EXPECT_EQ(spawns[1], (std::vector<uint32_t>{0x000F8000u, 0x00080000u, 0x00010000u}));
         }},
        {"a timer of -1 spawns nothing",
         HEAD,
         [](guest_fixture &f) {
             f.put8(ACTOR + act::ACTION, 27);
             // Read as signed, this is -1, whose remainder by 4 is not 0. Action 27 would
             // otherwise spawn its pair.
             f.put16(ACTOR + act::FRAME_TIMER, 0xFFFF);
             f.put32(ACTOR + act::FLOOR, 0x7FFFFFFFu);
         },
         {},
         nullptr},
        {"another action: the common fields only",
         HEAD,
         [](guest_fixture &f) {
             // An action without a pair still gets the request's common fields, though no spawn
             // follows.
             f.put8(ACTOR + act::ACTION, 30);
             f.put32(ACTOR + act::FLOOR, 0x7FFFFFFFu);
             f.put32(ACTOR + act::VHEIGHT, 0xFFFF0000u);
         },
         {},
         [](guest_fixture &f) { EXPECT_EQ(f.get8(D + 52), 66u); }},
        {"a vertical speed of 0 after the move is rising",
         HEAD,
         [](guest_fixture &f) {
             f.put8(ACTOR + act::FRAME, 1);
             // -1.0 plus the acceleration of 1.0 is exactly 0 after the move, the boundary between
             // rising and falling.
             f.put32(ACTOR + act::VHEIGHT, 0xFFFF0000u);
             f.put32(ACTOR + act::AHEIGHT, 0x00010000u);
             f.put32(ACTOR + act::FLOOR, 0x7FFFFFFFu);
             f.put32(ACTOR + act::VX, 0x00020000u);
             f.put8(ACTOR + act::FACING, 1);
         },
         {},
         [](guest_fixture &f) {
             // The acceleration keeps its value instead of becoming 0x4000, so a speed of 0 does
             // not count as falling.
             EXPECT_EQ(f.get32(ACTOR + act::AHEIGHT), 0x00010000u);
             // Facing 1 subtracts the speed of 2.0 from an X of 0, which wraps to 0xFFFE0000, or
             // -2.0.
             EXPECT_EQ(gt_hex(f.get32(ACTOR + act::X)), "FFFE0000");
         }},
        {"falling: gravity 0.25, an air jump",
         HEAD,
         [](guest_fixture &f) {
             f.put8(ACTOR + act::FRAME, 1);
             // Any speed above 0 is falling, and the small 0x1000 is enough to have the
             // acceleration set to 0x4000, which is 0.25.
             f.put32(ACTOR + act::VHEIGHT, 0x1000);
             f.put32(ACTOR + act::FLOOR, 0x7FFFFFFFu);
             f.put16(ACTOR + act::PRESSED, 0x0010);
             f.put8(ACTOR + act::AIR_JUMPS, 1);
         },
         {F_0606ABD6},
         [](guest_fixture &f) { EXPECT_EQ(f.get32(ACTOR + act::AHEIGHT), 0x4000u); }},
        {"no air jump left",
         HEAD,
         [](guest_fixture &f) {
             f.put8(ACTOR + act::FRAME, 1);
             f.put32(ACTOR + act::FLOOR, 0x7FFFFFFFu);
             // The same press as in the row above, but the count of air jumps is still 0 from the
             // fill, so the press does nothing.
             f.put16(ACTOR + act::PRESSED, 0x0010);
         },
         {},
         nullptr},
        {"landing from action 60: standing and the re-run",
         0x0609E818u,
         [](guest_fixture &f) {
             f.put8(ACTOR + act::ACTION, 60);
             // The height of 32.0 is past the floor at 16.0, so landing also has to pull the actor
             // back to exactly the floor.
             f.put32(ACTOR + act::HEIGHT, 0x00200000u);
             f.put32(ACTOR + act::FLOOR, 0x00100000u);
         },
         {F_0606AA00},
         [](guest_fixture &f) {
             EXPECT_EQ(f.get32(ACTOR + act::HEIGHT), 0x00100000u);
             EXPECT_EQ(f.get8(ACTOR + act::RERUN), 1u);
             EXPECT_EQ(f.get8(ACTOR + act::CHECKS), 7u);
         }},
        {"landing from a jump: GAME.BIN's landing",
         HEAD,
         [](guest_fixture &f) {
             // Height, speed and floor all stay 0, so the actor is level with the floor, which
             // already counts as landing. The air jump is taken first and does not cancel the
             // landing in the same frame.
             f.put8(ACTOR + act::FRAME, 1);
             f.put8(ACTOR + act::ACTION, 27);
             f.put16(ACTOR + act::PRESSED, 0x0010);
             f.put8(ACTOR + act::AIR_JUMPS, 1);
         },
         {F_0606ABD6, F_0606ACC0},
         [](guest_fixture &f) { EXPECT_EQ(f.get8(ACTOR + act::RERUN), 0u); }},
    };
    for (const jump_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&st222_module);
        f.fill(ACTOR, ACTOR + 440, 0);
        // A signed remainder with the divisor in R0, so that a timer of -1 gives -1. A zero
        // divisor gives 0.
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        for (uint32_t a : {k0::F_060082B4, F_0606ABD6, F_0606AA00, F_0606ACC0}) f.stub(a);
        // The list lives outside the test body, so objects from the previous row would otherwise
        // be counted again.
        spawns.clear();
        f.stub(F_06077FFC, [&f](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], D);
            // Copied at each call because the second object is written over the first in the same
            // request.
            spawns.push_back({f.get32(D + 4), f.get32(D + 8), f.get32(D + 16)});
        });
        k.setup(f);
        // The landing entry is past the code that saves registers, so its frame is built by hand:
        // R14 down to R9, the return address and one more longword. R14 must already hold the
        // actor.
        if (k.entry != HEAD) {
            for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 0x06001234u, 0u}) f.push_arg(v);
            f.c.r[14] = ACTOR;
            f.c.pr = 0;
        }
        f.c.r[4] = ACTOR;
        if (k.entry == HEAD)
            f.run(k.entry);
        else
            f.run_raw(k.entry);
        std::vector<uint32_t> calls;
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_0601B7A4) calls.push_back(r.addr);
        EXPECT_EQ(calls, k.want);
        if (k.check) k.check(f);
    }
}

}  // namespace
