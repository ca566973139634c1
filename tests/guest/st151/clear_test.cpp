// The frame hook: once the stage's progress is 3 or more and slots 8 to 31 are empty, the end request,
// the progress flag above the lowest difficulty and the done mark, in that order; acts once.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st151/st151.h"
#include "st151_rig.h"

namespace {

constexpr uint32_t TASK = 0x060C3C00u;
constexpr uint32_t FLAG = k0::DIFFICULTY + 45;

struct hook_rig {
    guest_fixture f{&st151_module};
    explicit hook_rig(uint8_t done, uint8_t progress, uint8_t difficulty, std::vector<int> occupied) {
        f.fill(TASK, TASK + 16, 0);
        f.put8(TASK + 10, done);
        f.put8(k0::STORY_WAVES, progress);
        f.put8(k0::DIFFICULTY, difficulty);
        f.put8(FLAG, 0x5A);
        f.put8(k0::STORY_END, 0);
        for (int s = 0; s < 32; ++s) f.put32(k0::STORY_ACTORS + 4 * s, 0);
        for (int s : occupied) f.put32(k0::STORY_ACTORS + 4 * s, 0x060C0000u + 0x200 * s);
        // GAME.BIN's count of the occupied entries R4..R5.
        f.stub(game::F_0606352A, [this](sh2_ctx &c) {
            uint32_t n = 0;
            for (uint32_t s = c.r[4]; s <= c.r[5]; ++s) n += f.get32(k0::STORY_ACTORS + 4 * s) != 0;
            c.r[0] = n;
        });
        f.c.r[4] = TASK;
    }
};

TEST(St151Clear, ClearsOnceTheProgressIsReachedAndTheSlotsAreEmpty) {
    struct row {
        const char *name;
        uint8_t done, progress, difficulty;
        std::vector<int> occupied;
        bool counted, cleared;
        uint32_t r0;
    };
    const row rows[] = {
        {"already done: nothing read", 1, 3, 1, {}, false, false, 1},
        {"progress -1 is below 3", 0, 0xFF, 1, {}, false, false, 0},
        {"progress 2", 0, 2, 1, {}, false, false, 0},
        {"progress 0x7F counts as reached", 0, 0x7F, 1, {}, true, true, 1},
        {"only slots 0 to 7 occupied", 0, 3, 2, {0, 3, 7}, true, true, 1},
        {"one actor left in slot 31", 0, 3, 1, {31}, true, false, 1},
        {"two left", 0, 4, 1, {8, 20}, true, false, 2},
        {"difficulty 0: no flag", 0, 3, 0, {}, true, true, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig r(w.done, w.progress, w.difficulty, w.occupied);
        r.f.run(st151::F_06099470);
        const auto counts = calls_to(r.f, game::F_0606352A);
        ASSERT_EQ(counts.size(), w.counted ? 1u : 0u);
        if (w.counted) {
            EXPECT_EQ(counts[0].r[4], 8u);
            EXPECT_EQ(counts[0].r[5], 31u);
            EXPECT_EQ(gt_hex(counts[0].pr), "06099494");
            EXPECT_EQ(gt_hex(counts[0].r[15]), gt_hex(r.f.entry.r[15] - 8)) << "PR and the record pushed";
            EXPECT_EQ(gt_hex(r.f.get32(r.f.entry.r[15] - 8)), gt_hex(TASK));
        }
        EXPECT_EQ(r.f.get8(k0::STORY_END), w.cleared ? 0xFFu : 0u);
        EXPECT_EQ(r.f.get8(TASK + 10), w.cleared ? 1u : w.done);
        EXPECT_EQ(r.f.get8(FLAG), w.cleared && w.difficulty ? 1u : 0x5Au);
        EXPECT_EQ(r.f.c.r[0], w.r0);
    }
}

// The next frame after the last actor left clears the stage; the frame after that does nothing.
TEST(St151Clear, ActsOnceAcrossFrames) {
    hook_rig r(0, 3, 1, {31});
    r.f.run(st151::F_06099470);
    EXPECT_EQ(r.f.get8(k0::STORY_END), 0u);
    r.f.put32(k0::STORY_ACTORS + 4 * 31, 0);
    r.f.c.r[4] = TASK;
    r.f.run(st151::F_06099470);
    EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
    r.f.put8(k0::STORY_END, 0);
    r.f.c.r[4] = TASK;
    r.f.run(st151::F_06099470);
    EXPECT_EQ(r.f.get8(k0::STORY_END), 0u) << "done: no second request";
}

// The two entries inside the hook, under its frame (PR, then the record): the progress test, and the
// count through whatever routine R3 holds.
TEST(St151Clear, EntriesUnderTheFrame) {
    for (uint32_t e : {0x06099482u, 0x0609948Eu}) {
        SCOPED_TRACE(gt_hex(e));
        hook_rig r(0, 3, 2, {});
        constexpr uint32_t COUNTER = 0x06071000u;
        r.f.stub(COUNTER, [](sh2_ctx &c) { c.r[0] = 0; });
        r.f.c.r[3] = COUNTER;
        r.f.push_arg(0x06012345u);  // PR
        r.f.push_arg(TASK);
        r.f.c.r[4] = 0;
        EXPECT_EQ(gt_hex(r.f.run_raw(e)), "06012345");
        EXPECT_EQ(calls_to(r.f, COUNTER).size(), e == 0x0609948Eu ? 1u : 0u);
        EXPECT_EQ(calls_to(r.f, game::F_0606352A).size(), e == 0x06099482u ? 1u : 0u);
        EXPECT_EQ(r.f.get8(TASK + 10), 1u);
        EXPECT_EQ(r.f.get8(FLAG), 1u);
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(r.f.entry.r[15] + 8)) << "both words popped";
    }
}

}  // namespace
