// ST182.BIN, this stage's code but for two routines: the stage entry over data 156 bytes higher, and
// the frame hook's head, which waits for the wave counter's fourth value.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st152/st152.h"
#include "st152_rig.h"
#include "stage/stage_rig.h"

namespace {

// Checks the variant by three routes: the hook alone over a table of record states, the entry
// alone with its callees stubbed, and both in turn after the variant's bytes replace another
// module's. The first two build the fixture directly on the variant's module. The third starts on
// the model's module and depends on order: the descriptor is registered, the bytes are put in
// memory, the load is announced, the entry runs and stores its hooks, and then system frames are
// run with the wave byte at 3 and at 4.
constexpr uint32_t REC = 0x060C3000u;  // the system task's record

TEST(St182Hook, ClearsFromTheFourthWave) {
    struct row {
        const char *name;
        uint8_t done, waves;
        uint32_t occupied;  // the slot with an actor, 0 for none
        bool counts, fires;
    };
    const row rows[] = {
        {"wave 3, slots empty: not yet (the model would clear)", 0, 3, 0, false, false},
        {"wave 4, slots empty: cleared", 0, 4, 0, true, true},
        {"wave 0x7F", 0, 0x7F, 0, true, true},
        {"wave 4, an actor in slot 31", 0, 4, 31, true, false},
        {"a negative wave byte", 0, 0xFF, 0, false, false},
        {"done already", 1, 4, 0, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st182_module};
        f.stub(game::F_0606352A, [&](sh2_ctx &c) {
            uint32_t n = 0;
            // Counts the occupied slots from R4 to R5 inclusive, so an actor in slot 31 is seen if
            // the hook passes 31 as its upper bound.
            for (uint32_t s = c.r[4]; s <= c.r[5]; ++s) n += f.get32(k0::STORY_ACTORS + 4 * s) != 0;
            c.r[0] = n;
        });
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        if (w.occupied) f.put32(k0::STORY_ACTORS + 4 * w.occupied, 0x060C1200);
        f.fill(REC, REC + 64, 0);
        f.put8(REC + 10, w.done);
        f.put8(k0::STORY_WAVES, w.waves);
        f.put8(k0::DIFFICULTY, 1);
        // A value the hook does not store, so the checks below can tell untouched bytes from
        // written ones.
        for (uint32_t a : {k0::STORY_MARK_E9, k0::STORY_MARK_800, k0::STORY_END}) f.put8(a, 0x5A);
        f.c.r[4] = REC;
        f.run(0x060994A8);
        f.expect_ram_only({{REC + 10, REC + 11},
                           {k0::STORY_MARK_E9, k0::STORY_MARK_E9 + 1},
                           {k0::STORY_MARK_800, k0::STORY_MARK_800 + 1},
                           {k0::STORY_END, k0::STORY_END + 1}});
        ASSERT_EQ(calls_to(f, game::F_0606352A).size(), w.counts ? 1u : 0u);
        EXPECT_EQ(f.get8(k0::STORY_MARK_E9), w.fires ? 1u : 0x5Au);
        EXPECT_EQ(f.get8(k0::STORY_MARK_800), w.fires ? 1u : 0x5Au);
        EXPECT_EQ(f.get8(k0::STORY_END), w.fires ? 0xFFu : 0x5Au);
        EXPECT_EQ(f.get8(REC + 10), w.fires ? 1u : w.done);
        if (!w.counts) {
            // In a row that ends before the count, R4 must still hold the argument it was given.
            EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(REC)) << "the record dropped, not popped";
            // R1 is checked where the done byte is 0, since those rows are decided by comparing
            // the wave byte with 4; a done record is turned away whatever the wave byte holds.
            if (!w.done) {
                EXPECT_EQ(f.c.r[1], 4u) << "the threshold left in R1";
            }
        }
    }
}

// The entry: the model's sequence with every overlay data address 0x9C higher but the address past the
// code; the same kinds, colours, music and hooks.
TEST(St182Entry, TheModelsSequenceOverItsOwnData) {
    guest_fixture f{&st182_module};
    for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                       game::F_060620D0, k0::F_06008714, game::F_06061778})
        f.stub(a);
    // Returns its first argument plus 0x100, a non-zero result that differs from the address
    // passed in.
    f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x100; });
    f.c.r[4] = 0x00258000;
    f.c.r[5] = 0x40;
    // Planted before the run so that the last check can show the entry leaves this word alone.
    f.put16(0x06095BA0u, 0x1234);
    f.run(0x06098000);
    const auto sprites = calls_to(f, game::F_060609EE), bg = calls_to(f, game::F_06060A58),
               tasks = calls_to(f, game::F_06061778);
    // The three size checks must come before the [0] reads below, which would be out of range on
    // an empty list.
    ASSERT_EQ(sprites.size(), 1u);
    ASSERT_EQ(bg.size(), 1u);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(gt_hex(sprites[0].r[4]), "0609F14D");
    EXPECT_EQ(gt_hex(sprites[0].r[5]), "0609F380");
    EXPECT_EQ(gt_hex(sprites[0].r[6]), "0609F180");
    EXPECT_EQ(gt_hex(bg[0].r[4]), "0609F138");
    EXPECT_EQ(gt_hex(bg[0].r[5]), "0609F141");
    EXPECT_EQ(gt_hex(tasks[0].r[4]), "0609EEF8");
    EXPECT_EQ(gt_hex(tasks[0].r[5]), "0609F894");
    EXPECT_EQ(gt_hex(tasks[0].r[6]), "0609F178");
    // The call sees the caller's own PR, so the entry reaches this routine by a jump with its
    // frame already released, and the routine returns straight to the entry's caller.
    EXPECT_EQ(gt_hex(tasks[0].pr), gt_hex(SH2_SENTINEL_PR));
    std::vector<uint32_t> loads;
    for (const call_rec &r : calls_to(f, game::F_06060DFE)) loads.push_back(r.r[5]);
    // The order of the loads is checked as well as their numbers.
    EXPECT_EQ(loads, (std::vector<uint32_t>{15, 46, 23, 49}));
    const auto music = calls_to(f, k0::F_06008714);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].r[4], 16u);
    // at(3) throws if there are fewer than four calls, which fails the test instead of reading
    // past the end. The expected value is the R5 passed to the entry plus 96: 0x40 + 0x60 = 0xA0.
    EXPECT_EQ(calls_to(f, game::F_060620D0).at(3).r[5], 0x40u + 96);
    EXPECT_EQ(gt_hex(f.get32(game::STAGE_FRAME_HOOK)), "060994A8");
    EXPECT_EQ(gt_hex(f.get32(game::STAGE_SUBTASK_TABLE)), "0609F7D8");
    EXPECT_EQ(gt_hex(f.get32(game::STAGE_ACTOR_ROUTINE)), "060981AC");
    EXPECT_EQ(gt_hex(f.get16(0x06095BA0u)), "00001234") << "not written by this entry";
}

// ST182.BIN's bytes loaded over an active ST152.BIN switch the tables: the entry stores ST182.BIN's
// hooks, and its frame hook under GAME.BIN's system task waits for the fourth wave.
TEST(St182EndToEnd, LoadedOverTheModelThenTheHookAtTheFourthWave) {
    stage_rig r(st152_module);
    guest_fixture &f = r.f;
    // A copy, because the next steps fit the descriptor to a made-up image and the shared one must
    // keep its own hash for other tests.
    sh2_module st182 = st182_module;
    std::vector<uint8_t> img182(st182.size, 0);
    // One non-zero byte at the end sets this image apart from a plain zero fill of the same size.
    img182[st182.size - 1] = 0x82;
    stage_rig::hash_of(st182, img182);
    r.load({&st182});
    // Registering the descriptor must not activate it; that takes the load below.
    ASSERT_FALSE(sh2_overlay_is_active(&st182));
    // The bytes have to be in memory before the load is announced, since the descriptor is matched
    // by the content found there.
    f.put_bytes(0x06098000u, img182);
    sh2_overlay_loaded("ST182.BIN", 0x06098000u, st182.size);
    ASSERT_TRUE(sh2_overlay_is_active(&st182));
    EXPECT_FALSE(sh2_overlay_is_active(&r.desc)) << "the model's table left";

    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    r.run_entry();
    r.expect_hooks({.frame = 0x060994A8, .subtasks = 0x0609F7D8, .actor = 0x060981AC});
    r.expect_setup_jump(0x0609EEF8u, 0x0609F894u, 0x0609F178u);

    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    // Also clears the done byte at +10, without which the hook would leave at once.
    f.fill(STAGE_TASK, STAGE_TASK + 240, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    f.put8(k0::STORY_END, 0);
    f.put8(k0::DIFFICULTY, 2);
    f.put8(k0::STORY_WAVES, 3);
    f.put32(game::STAGE_FRAME_HOOK, 0x060994A8u);
    // The frame with the wave byte at 3 must leave the record at 0, because the next frame uses
    // the same record and has to find it still armed.
    r.system_frame();
    EXPECT_EQ(f.get8(STAGE_TASK + 10), 0u) << "the third wave is not enough here";
    f.put8(k0::STORY_WAVES, 4);
    r.system_frame();
    EXPECT_EQ(f.get8(STAGE_TASK + 10), 1u);
    EXPECT_EQ(f.get8(k0::STORY_END), 0xFFu);
    EXPECT_EQ(f.get8(k0::STORY_MARK_E9), 1u);
    EXPECT_EQ(f.get8(k0::STORY_MARK_800), 1u);
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
