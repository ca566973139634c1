// The stage end to end on the stage rig: GAME.BIN's table, a synthetic ST183.BIN written at 0x06098000
// and activated by its hash; the stage entry (loaders stubbed) stores the hooks and jumps to GAME.BIN's
// system-task set-up; GAME.BIN's system task calls the stage's frame hook (stubbed: the director has its
// own tests); a GAME character and fighter kind B run on the actor routine from their set-up through
// running frames (a frozen frame among them) to the removal.
#include <gtest/gtest.h>

#include "guest/st183/st183.h"
#include "st183_rig.h"
#include "stage/stage_rig.h"

namespace {

TEST(St183EndToEnd, EntryHookThenActorsFromSetUpToRemoval) {
    stage_rig r(st183_module);
    guest_fixture &f = r.f;
    ASSERT_EQ(r.desc.size, 40376u) << "the file's size from the descriptor";
    // The kind tables of kind 3 (a GAME character) and kind 4 (fighter kind B, its steps stubbed; its
    // set-up a parameter-block setter), as the file holds them.
    struct kind {
        uint32_t k;
        int16_t setup, pre, step;
    };
    for (const kind &k : {kind{3, 216, 1026, 1316}, kind{4, 296, 336, 360}}) {
        r.image16(st183::SETUP_CASES + 2 * k.k, (uint16_t)k.setup);
        r.image16(st183::PRE_CASES + 2 * k.k, (uint16_t)k.pre);
        r.image16(st183::STEP_CASES + 2 * k.k, (uint16_t)k.step);
    }
    r.load();

    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    r.run_entry(0x00258000, 544);
    r.expect_hooks({.frame = 0x060994E4, .subtasks = 0x060A19B4, .actor = 0x060981E8});
    r.expect_setup_jump(st183::EMPTY_STEP, st183::PLACEMENT, st183::MESSAGES);
    EXPECT_EQ(f.get16(game::DIM_LEVEL), 0xFFA0u);
    r.expect_hook_frame(st183::F_060994E4);

    r.actor_world(
        {game::F_0606D782, st183::F_0609B2B8, st183::F_0609AC74, st183::F_0609B1F4, st183::F_0609B24E});
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true, .params = 0x060C7300});
    const uint32_t a4 = r.add_actor({.slot = 9, .kind = 4, .params = 0x060C7300});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "060934CC") << "GAME.BIN's set-up ran natively";
    EXPECT_EQ(gt_hex(f.get32(a4 + act::PARAMS)), "0609370C") << "kind B's parameter block";
    EXPECT_EQ(f.get16(a4 + act::SCALE), 0x100u);
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(r.count(st183::F_0609B2B8), 16u) << "kind B's reaction step every running frame";
    EXPECT_EQ(r.count(st183::F_0609AC74), 16u) << "and its command recognisers";
    EXPECT_EQ(r.count(st183::F_0609B1F4), 15u) << "its checks every sub-step";
    EXPECT_EQ(r.count(st183::F_0609B24E), 15u) << "its motion every sub-step";
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the GAME character's common motion every sub-step";

    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
