// ST181.BIN, this stage's code but for the frame hook's clearing step: the same tests, then the end
// code 2 (and the registers it leaves); every other row runs this stage's routine.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st151/st151.h"
#include "st151_rig.h"
#include "stage/stage_rig.h"

namespace {

constexpr uint32_t TASK = 0x060C3C00u;
constexpr uint32_t FLAG = k0::DIFFICULTY + 45;

TEST(St181Clear, EndCodeTwoOnceTheSlotsAreEmpty) {
    struct row {
        const char *name;
        uint8_t done, progress, difficulty;
        int occupied;  // the slot with an actor, -1 for none
        bool counted, cleared;
    };
    const row rows[] = {
        {"cleared at difficulty 1", 0, 3, 1, -1, true, true},
        {"difficulty 0: the flag keeps its value", 0, 3, 0, -1, true, true},
        {"an actor in slot 8 keeps the stage running", 0, 3, 2, 8, true, false},
        {"an actor in slot 7 is not counted", 0, 3, 2, 7, true, true},
        {"progress 2", 0, 2, 1, -1, false, false},
        {"a negative progress byte", 0, 0xFF, 1, -1, false, false},
        {"end code already written", 2, 3, 1, -1, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st181_module};
        f.fill(TASK, TASK + 16, 0);
        f.put8(TASK + 10, w.done);
        f.put8(k0::STORY_WAVES, w.progress);
        f.put8(k0::DIFFICULTY, w.difficulty);
        f.put8(FLAG, 0x5A);
        f.put8(k0::STORY_END, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        if (w.occupied >= 0) f.put32(k0::STORY_ACTORS + 4 * w.occupied, 0x060C0000u);
        f.stub(game::F_0606352A, [&f](sh2_ctx &c) {
            uint32_t n = 0;
            for (uint32_t s = c.r[4]; s <= c.r[5]; ++s) n += f.get32(k0::STORY_ACTORS + 4 * s) != 0;
            c.r[0] = n;
        });
        f.c.r[4] = TASK;
        f.run(st151::F_06099470);
        f.expect_ram_only({{TASK + 10, TASK + 11}, {FLAG, FLAG + 1}, {k0::STORY_END, k0::STORY_END + 1}});
        const auto counts = calls_to(f, game::F_0606352A);
        ASSERT_EQ(counts.size(), w.counted ? 1u : 0u);
        if (w.counted) {
            EXPECT_EQ(counts[0].r[4], 8u);
            EXPECT_EQ(counts[0].r[5], 31u);
            EXPECT_EQ(gt_hex(counts[0].pr), "06099494");
            EXPECT_EQ(gt_hex(f.get32(f.entry.r[15] - 8)), gt_hex(TASK)) << "the record under PR";
        }
        EXPECT_EQ(f.get8(k0::STORY_END), w.cleared ? 0xFFu : 0u);
        EXPECT_EQ(f.get8(TASK + 10), w.cleared ? 2u : w.done);
        EXPECT_EQ(f.get8(FLAG), w.cleared && w.difficulty ? 1u : 0x5Au);
        if (w.cleared) {
            EXPECT_EQ(f.c.r[0], 2u);
            EXPECT_EQ(gt_hex(f.c.r[1]), gt_hex(TASK));
            EXPECT_EQ(gt_hex(f.c.r[2]), gt_hex(k0::STORY_END));
            EXPECT_EQ(gt_hex(f.c.r[3]), "FFFFFFFF");
        }
    }
}

// The clearing step under the hook's frame counts through whatever R3 holds and pops both words; the
// stage's own table runs this stage's step at the same address (end code 1).
TEST(St181Clear, CountEntryUnderTheFrame) {
    for (const sh2_module *m : {&st181_module, &st151_module}) {
        SCOPED_TRACE(m->name);
        guest_fixture f{m};
        f.fill(TASK, TASK + 16, 0);
        f.put8(k0::DIFFICULTY, 0);
        f.put8(FLAG, 0x5A);
        constexpr uint32_t COUNTER = 0x06071000u;
        f.stub(COUNTER, [](sh2_ctx &c) { c.r[0] = 0; });
        f.c.r[3] = COUNTER;
        f.push_arg(0x06012345u);  // PR
        f.push_arg(TASK);
        f.c.r[4] = 0;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609948E)), "06012345");
        EXPECT_EQ(calls_to(f, COUNTER).size(), 1u);
        EXPECT_EQ(f.get8(TASK + 10), m == &st181_module ? 2u : 1u);
        EXPECT_EQ(f.get8(FLAG), 0x5Au);
        EXPECT_EQ(f.get8(k0::STORY_END), 0xFFu);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(f.entry.r[15] + 8)) << "both words popped";
    }
}

// Both files on the rig, told apart by their bytes alone: ST181.BIN's load activates its table, whose
// frame hook under GAME.BIN's system task ends the stage with code 2; ST151.BIN's bytes loaded over it
// activate ST151.BIN's table again, and the same hook ends with code 1.
TEST(St181EndToEnd, TheLoadedBytesChooseTheTable) {
    stage_rig r(st181_module);
    guest_fixture &f = r.f;
    r.image8(0x0609D200u, 0x81);  // the one byte the two synthetic files differ in
    sh2_module st151 = st151_module;
    std::vector<uint8_t> img151(st151.size, 0);
    stage_rig::hash_of(st151, img151);
    r.load({&st151});
    ASSERT_FALSE(sh2_overlay_is_active(&st151)) << "same address, size and rows: the hash decides";

    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    r.run_entry();
    r.expect_hooks({.frame = 0x06099470, .subtasks = 0x0609D9C4, .actor = 0x06098174});

    auto clear_frame = [&] {
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.fill(STAGE_TASK, STAGE_TASK + 240, 0);
        f.put8(k0::STORY_EVENT, 0);
        f.put8(k0::STORY_PAUSE, 0);
        f.put8(k0::STORY_END, 0);
        f.put8(k0::STORY_WAVES, 3);
        f.put8(k0::DIFFICULTY, 0);
        f.put8(FLAG, 0x5A);
        f.put32(game::STAGE_FRAME_HOOK, st151::F_06099470);
        r.system_frame();
        EXPECT_EQ(f.get8(k0::STORY_END), 0xFFu);
        EXPECT_EQ(f.get8(FLAG), 0x5Au) << "difficulty 0";
        return f.get8(STAGE_TASK + 10);
    };
    EXPECT_EQ(clear_frame(), 2u);
    f.put_bytes(0x06098000u, img151);
    sh2_overlay_loaded("ST151.BIN", 0x06098000u, st151.size);
    ASSERT_TRUE(sh2_overlay_is_active(&st151));
    EXPECT_FALSE(sh2_overlay_is_active(&r.desc));
    EXPECT_EQ(clear_frame(), 1u);
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
