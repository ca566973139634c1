// The stage end to end on the stage rig: GAME.BIN's table, a synthetic ST021.BIN written at 0x06098000 and
// activated by its hash; the stage entry (loaders stubbed) stores the three hooks and jumps to GAME.BIN's
// system-task set-up; GAME.BIN's stage event task calls the event hook; two actors run on the actor hook from
// their set-up through their running frames (a frozen frame among them) to their release.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "event_rig.h"
#include "guest/st021/st021.h"
#include "stage/stage_rig.h"

namespace {

constexpr uint32_t TASK = STAGE_TASK;  // the stage event task's record

TEST(St021EndToEnd, EntryHooksThenActorsFromSetUpToRelease) {
    // A synthetic image: zeros but for the three kind tables, as the stage's file holds them for the two
    // kinds used here (kind 3 a GAME kind, kind 5 one of the stage's own), and the first phase's steps.
    stage_rig r(st021_module);
    guest_fixture &f = r.f;
    r.image16s(st021::SETUP_CASES + 2 * 3, {186});
    r.image16s(st021::PRE_CASES + 2 * 3, {1026});
    r.image16s(st021::STEP_CASES + 2 * 3, {1316});
    r.image16s(st021::SETUP_CASES + 2 * 5, {276});
    r.image16s(st021::PRE_CASES + 2 * 5, {252});
    r.image16s(st021::STEP_CASES + 2 * 5, {264});
    for (uint32_t k = 0; k < 14; ++k) r.image16(st021::PHASE1_STEPS + 2 * k, (uint16_t)EV_PHASE1_OFFSETS[k]);
    r.load();

    // The stage entry: player 1 on character 2, player 2 absent. The loaders are the disc's and the
    // video's business; GAME.BIN's task set-up is recorded with the hooks as they are at the jump.
    st021_runtime(f);
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               game::F_06062D58, k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    for (uint32_t s = 0; s < 24; ++s) f.put8(k0::STORY_PARTY + s, 0xFF);
    f.put8(k0::STORY_PARTY + 1, 2);  // slot 1
    r.run_entry(0x00258000, 0x220);
    r.expect_hooks({.frame = 0x0609949C, .subtasks = 0x060A63E4, .actor = 0x060981A0});
    ASSERT_EQ(r.called(game::F_06062D58).size(), 1u);
    EXPECT_EQ(gt_hex(r.called(game::F_06062D58)[0].r[5]), "00088809") << "character 2 left out";
    r.expect_setup_jump(0x060A418C, 0x060A64AC, 0x060A5C5C);

    // GAME.BIN's stage event task: its first frame sets itself up and calls the event hook, which
    // runs as built: state 0 starts scene 1 on the task's record, and the same frame runs scene 1's
    // head. The kernel's task pool has no room here.
    f.stub_ret(k0::F_060094F4, 0);
    f.stub_ret(k0::F_06009478, 0);
    f.fill(TASK, TASK + 240, 0);
    f.put8(k0::STORY_EVENT, 0);
    r.system_frame();
    EXPECT_EQ(f.get16(TASK + 2), 1u);
    EXPECT_EQ(f.get8(TASK + 10), 1u) << "the event routine's state 0 ran on the task's record";
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u) << "scene 1 started";

    // Two actors as GAME.BIN's spawn leaves them, run on the actor hook: kind 3 (a GAME kind's set-up,
    // the common motion) in slot 1, the player's; kind 5 (the stage's kinds) in slot 9. The kernel's
    // drawers, GAME.BIN's frame loader, motion step, placement and boxes stand in: each sub-step loads
    // a frame that moves 2 pixels, the placement puts the actor on screen.
    r.actor_world({st021::F_060A095C, st021::F_060A03D4, st021::F_060A079E, st021::F_060A084C}, 2,
                  {game::F_0606D66E, game::F_0606CF74});
    f.stub(st021::F_060A0DE4, [&](sh2_ctx &c) {
        f.put32(c.r[4] + act::PARAMS, 0x0609364C);
        f.put16(c.r[4] + act::SCALE, 0x180);
    });
    r.add_actor({.slot = 1, .kind = 3, .player = true, .party = false});
    r.add_actor({.slot = 9, .kind = 5, .party = false});
    // No scene running: the player's actor on its pad.
    auto frame = [&] { r.actor_frame(); };
    auto count = [&](uint32_t addr) { return r.count(addr); };
    r.log.clear();
    frame();
    const uint32_t a3 = stage_actor_at(1), a5 = stage_actor_at(9);
    r.expect_set_up();
    for (uint32_t a : {a3, a5}) EXPECT_EQ(f.get8(a + act::BIT), f.get8(a + act::SLOT));
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(f.get16(a5 + act::SCALE), 0x180u);
    EXPECT_EQ(count(game::F_0606F0E8), 1u) << "slot 1 is player 1's";
    EXPECT_EQ(count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0: 15 sub-steps of 2 pixels each; one frame frozen among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(f.get16(a3 + act::TICKS), 15u);
    EXPECT_EQ(f.get16(a5 + act::SCALE_Y), 0x180u);
    EXPECT_EQ(count(st021::F_060A095C), 16u);
    EXPECT_EQ(count(st021::F_060A084C), 15u);
    EXPECT_EQ(count(game::F_0606943C), 15u);

    // Phase 2 from outside: one quiet frame, then the release; the other actor stays.
    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
