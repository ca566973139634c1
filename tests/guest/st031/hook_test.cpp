// The stage's frame hook: the three cycled colours and the scroll trigger with its plane test.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/st031.h"

namespace {

// Runs the stage's frame hook on a hand-built task, three actor slots and story bytes, then
// compares what it called and what it wrote. The rig seeds guest memory, a test overrides the few
// fields its row is about, and run sets the frame number and registers just before entry. The byte
// at TASK + 10 carries the trigger's state from one run to the next, so a case that must start
// unfired needs a fresh rig.
constexpr uint32_t TASK = 0x060C3000u;
constexpr uint32_t ACTOR0 = 0x060C4000u, ACTOR1 = 0x060C4200u, ACTOR2 = 0x060C4400u;
constexpr uint32_t PLANE = 0x00C00000u;

struct hook_rig {
    guest_fixture f{&st031_module};
    hook_rig() {
        // Overwrites the three argument registers as a callee may, so the second and third colours
        // come out right only if the hook loads R4 to R6 again.
        f.stub(game::F_06063B00, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = 0xDEAD; });
        f.fill(TASK, TASK + 128, 0);
        for (uint32_t k = 0; k < 8; ++k) f.put16(st031::CYCLE + 2 * k, 0x7C00 + k);
        for (uint32_t a : {ACTOR0, ACTOR1, ACTOR2}) {
            f.fill(a, a + 440, 0);
            f.put32(a + act::DEPTH, PLANE);
        }
        f.put32(k0::STORY_ACTORS + 0, ACTOR0);
        f.put32(k0::STORY_ACTORS + 4, ACTOR1);
        f.put32(k0::STORY_ACTORS + 8, ACTOR2);
        // 0x33 is a marker: a story byte that still reads 0x33 after a run was left alone.
        for (uint32_t b : {k0::STORY_NEXT, k0::STORY_END, k0::SCROLL_MARK_A, k0::SCROLL_MARK_B})
            f.put8(b, 0x33);
        f.put8(k0::DIFFICULTY, 1);
        f.put32(game::CAMERA_X, 0);
    }
    void run(uint32_t frame) {
        f.put32(k0::STORY_FRAMES, frame);
        f.c.r[4] = TASK;
        f.c.r[6] = 0x5A5A5A5Au;  // the hook zeroes it for the first colour
        f.run(st031::F_060994A4);
    }
};

TEST(St031Hook, ThreeColoursCycleThroughTheTable) {
    struct row {
        uint32_t frame;
        uint32_t first, second, third;  // table indices
    };
    // The rows fit first = (frame >> 1) & 7, second = (first + 2) & 7 and third = (first + 3 +
    // (frame & 1)) & 7. Frame 9 gives 4, then 6, then 4 + 3 + 1 = 8, which wraps to 0 in the
    // eight-entry table.
    const row rows[] = {
        {0, 0, 2, 3},  {1, 0, 2, 4},  {2, 1, 3, 4},          {9, 4, 6, 0},
        {14, 7, 1, 2}, {15, 7, 1, 3}, {0x12345671, 0, 2, 4},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.frame);
        hook_rig r;
        r.f.put8(TASK + 10, 2);  // fired already: the colours still run
        r.run(w.frame);
        const auto calls = calls_to(r.f, game::F_06063B00);
        ASSERT_EQ(calls.size(), 3u);
        const uint32_t idx[] = {w.first, w.second, w.third}, entry[] = {724, 729, 730};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(gt_hex(calls[k].r[4]), gt_hex(st031::CYCLE + 2 * idx[k])) << k;
            EXPECT_EQ(calls[k].r[5], entry[k]) << k;
            EXPECT_EQ(calls[k].r[6], 0u) << "one colour";
        }
        EXPECT_EQ(r.f.get8(k0::STORY_NEXT), 0x33u);
    }
}

TEST(St031Hook, ScrollTriggerOnceThePlayersAreFarEnough) {
    struct row {
        const char *name;
        uint32_t camera;
        uint8_t difficulty;
        uint32_t slot1, slot2;  // actors in slots 1 and 2 (0: empty)
        uint32_t depth1;
        bool fires;
        uint8_t next;
    };
    // The camera is compared as a signed 16.16 number: 0x18000000 is 6144.0 and must be exceeded,
    // and 0x80000000 counts as negative. STORY_NEXT becomes 5 when the actors present stand on
    // PLANE and 6 when one does not; an empty slot is passed over.
    const row rows[] = {
        {"camera at 6144.0 exactly", 0x18000000, 1, ACTOR1, ACTOR2, PLANE, false, 0x33},
        {"one unit further", 0x18000001, 1, ACTOR1, ACTOR2, PLANE, true, 5},
        {"a negative camera X", 0x80000000, 1, ACTOR1, ACTOR2, PLANE, false, 0x33},
        {"difficulty 0 leaves the two marks", 0x18010000, 0, ACTOR1, ACTOR2, PLANE, true, 5},
        {"slot 1 off the plane, slot 2 empty", 0x18010000, 2, ACTOR1, 0, 0x00C00001, true, 6},
        {"slots 1 and 2 empty", 0x18010000, 1, 0, 0, PLANE, true, 5},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig r;
        r.f.put32(game::CAMERA_X, w.camera);
        r.f.put8(k0::DIFFICULTY, w.difficulty);
        r.f.put32(k0::STORY_ACTORS + 4, w.slot1);
        r.f.put32(k0::STORY_ACTORS + 8, w.slot2);
        r.f.put32(ACTOR1 + act::DEPTH, w.depth1);
        r.run(5);
        EXPECT_EQ(r.f.get8(TASK + 10), w.fires ? 2u : 0u);
        EXPECT_EQ(r.f.get8(k0::STORY_NEXT), w.next);
        EXPECT_EQ(r.f.get8(k0::STORY_END), w.fires ? 0xFFu : 0x33u);
        const bool marks = w.fires && w.difficulty != 0;
        EXPECT_EQ(r.f.get8(k0::SCROLL_MARK_A), marks ? 1u : 0x33u);
        EXPECT_EQ(r.f.get8(k0::SCROLL_MARK_B), marks ? 1u : 0x33u);
        EXPECT_EQ(calls_to(r.f, game::F_06063B00).size(), 3u);
    }
    // The slot-0 actor off the plane gives 6; fired once, the trigger never runs again.
    hook_rig o;
    o.f.put32(game::CAMERA_X, 0x20000000);
    o.f.put32(ACTOR0 + act::DEPTH, 0);
    o.run(1);
    EXPECT_EQ(o.f.get8(k0::STORY_NEXT), 6u);
    // New markers replace the first run's values, so a second firing would show as 5, 6 or 0xFF.
    o.f.put8(k0::STORY_NEXT, 0x44);
    o.f.put8(k0::STORY_END, 0x44);
    o.run(2);
    EXPECT_EQ(o.f.get8(k0::STORY_NEXT), 0x44u);
    EXPECT_EQ(o.f.get8(k0::STORY_END), 0x44u);
    // Two runs still give three calls, so the log holds the latest run only.
    EXPECT_EQ(calls_to(o.f, game::F_06063B00).size(), 3u) << "the colours keep cycling";
}

}  // namespace
