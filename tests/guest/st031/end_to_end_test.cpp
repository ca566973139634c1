// The stage end to end on the stage rig: GAME.BIN's table, a synthetic ST031.BIN written at 0x06098000 and
// activated by its hash; the stage entry (loaders stubbed) stores the three hooks and jumps to GAME.BIN's
// system-task set-up; GAME.BIN's stage frame task calls the frame hook; a GAME kind and kind E run on the
// actor hook from their set-up through their running frames (a paused frame among them) to their removal.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/game/game.h"
#include "guest/st031/st031.h"
#include "stage/stage_rig.h"

namespace {

constexpr uint32_t TASK = STAGE_TASK;  // the stage frame task's record

TEST(St031EndToEnd, EntryHooksThenActorsFromSetUpToRemoval) {
    // A synthetic image: zeros but for the three kind tables as the stage's file holds them for the two
    // kinds used here (kind 3 a GAME kind, kind 5 kind E) and the frame hook's eight colours.
    stage_rig r(st031_module, {}, st031::IMAGE_END);
    guest_fixture &f = r.f;
    r.image16s(st031::SETUP_CASES + 2 * 3, {186});
    r.image16s(st031::PRE_CASES + 2 * 3, {1026});
    r.image16s(st031::STEP_CASES + 2 * 3, {1316});
    r.image16s(st031::SETUP_CASES + 2 * 5, {568});
    r.image16s(st031::PRE_CASES + 2 * 5, {738});
    r.image16s(st031::STEP_CASES + 2 * 5, {768});
    for (uint32_t k = 0; k < 8; ++k) r.image16(st031::CYCLE + 2 * k, (uint16_t)(0x0400 + k));
    r.load();

    // The stage entry. The loaders are the disc's and the video's business; GAME.BIN's task set-up is
    // recorded with the hooks as they are at the jump.
    st031_runtime(f);
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    for (uint32_t s = 0; s < 24; ++s) f.put8(k0::STORY_PARTY + s, 0xFF);
    f.put8(k0::STORY_PARTY + 1, 2);  // slot 1
    r.run_entry(0x00258000, 0x220);
    r.expect_hooks({.frame = 0x060994A4, .subtasks = 0x0609DFC4, .actor = 0x060981A8});
    EXPECT_EQ(r.called(game::F_06060DFE).size(), 5u);
    ASSERT_EQ(r.setup_calls.size(), 1u);
    EXPECT_EQ(gt_hex(r.setup_calls[0].r[4]), "0609D454");
    EXPECT_EQ(gt_hex(r.setup_calls[0].pr), gt_hex(SH2_SENTINEL_PR))
        << "a jump: the set-up returns to the caller";

    // GAME.BIN's stage frame task: its first frame sets itself up and calls the frame hook, which cycles
    // the three colours from the image's table. The kernel's task pool has no room here.
    f.stub_ret(k0::F_060094F4, 0);
    f.stub_ret(k0::F_06009478, 0);
    f.fill(TASK, TASK + 240, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.put32(k0::STORY_FRAMES, 2);
    f.put32(game::CAMERA_X, 0);
    r.system_frame();
    const auto colours = r.called(game::F_06063B00);
    ASSERT_EQ(colours.size(), 3u) << "the frame hook ran";
    EXPECT_EQ(gt_hex(colours[0].r[4]), gt_hex(st031::CYCLE + 2));
    EXPECT_EQ(colours[0].r[5], 724u);
    EXPECT_EQ(colours[2].r[5], 730u);
    EXPECT_EQ(f.get16(colours[1].r[4]), 0x0403u) << "the image's colour";

    // Two actors as GAME.BIN's spawn leaves them, run on the actor hook: kind 3 (a GAME kind's set-up,
    // the common motion) in slot 1, the player's; kind 5 (kind E) in slot 9. The kernel's drawers,
    // GAME.BIN's frame loader, motion step, placement, boxes, recognisers and reactions stand in: each
    // sub-step loads a frame that moves 2 pixels, the placement puts the actor on screen.
    r.actor_world({game::F_0606CE6E, game::F_0606925C, game::F_06069540});
    f.stub(game::F_0606D6DE, [&](sh2_ctx &c) {
        const uint32_t a = c.r[4] - act::ANIM;
        f.put8(a + act::FRAME_DX, 2);
        f.put8(a + act::FRAME_DY, 0);
        f.put16(a + act::FRAME_TIMER, 0);
        f.put8(a + act::FRAME_CHECK, 0);
    });
    for (const stage_cast &k : {stage_cast{.slot = 1, .kind = 3, .player = true, .party = false},
                                stage_cast{.slot = 9, .kind = 5, .party = false}})
        f.put8(r.add_actor(k) + act::MOTION, 1);
    auto frame = [&] { r.actor_frame(); };
    auto count = [&](uint32_t addr) { return r.count(addr); };
    r.log.clear();
    frame();
    const uint32_t a3 = stage_actor_at(1), a5 = stage_actor_at(9);
    r.expect_set_up();
    for (uint32_t a : {a3, a5}) EXPECT_EQ(f.get8(a + act::BIT), f.get8(a + act::SLOT));
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(gt_hex(f.get32(a5 + act::PARAMS)), "06093C0C") << "kind E's set-up";
    EXPECT_EQ(count(game::F_0606F0E8), 1u) << "slot 1 is player 1's";
    EXPECT_EQ(count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0: 15 sub-steps of 2 pixels each; one frame paused among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(f.get16(a3 + act::TICKS), 15u);
    EXPECT_EQ(f.get16(a5 + act::STUN), 9999u) << "kind E's reaction step holds the third points";
    EXPECT_EQ(count(game::F_06069540), 16u) << "kind E's reactions every running frame";
    EXPECT_EQ(count(game::F_0606CE6E), 16u) << "and its command checks";
    EXPECT_EQ(count(game::F_0606943C), 30u) << "the common motion modes, kind E's mode 1 among them";

    // State 2 from outside: one quiet frame, then the removal; the other actor stays.
    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
