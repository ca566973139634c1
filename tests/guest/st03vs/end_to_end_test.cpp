// The stage end to end on the stage rig: GAME.BIN's table, a synthetic ST03VS.BIN written at 0x06098000 and
// activated by its hash; the stage entry (loaders stubbed) stores the three hooks and jumps to GAME.BIN's
// system-task set-up; GAME.BIN's stage frame task calls the event director, which starts the opening script;
// a GAME kind and the slot-6 kind run on the actor hook from their set-up through their running frames (a
// paused frame among them) to their removal.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/st03vs/st03vs.h"
#include "stage/stage_rig.h"

namespace {

constexpr uint32_t TASK = STAGE_TASK;  // the stage frame task's record

TEST(St03vsEndToEnd, EntryDirectorThenActorsFromSetUpToRemoval) {
    stage_rig r(st03vs_module, {}, st03vs::IMAGE_END);
    guest_fixture &f = r.f;
    // A synthetic image: zeros but for the three kind tables as the stage's file holds them for the two
    // kinds used here (kind 3 a GAME kind, kind 6 the slot-6 kind) and the command table.
    r.image16s(st03vs::SETUP_CASES + 2 * 3, {186});
    r.image16s(st03vs::PRE_CASES + 2 * 3, {1026});
    r.image16s(st03vs::STEP_CASES + 2 * 3, {1316});
    r.image16s(st03vs::SETUP_CASES + 2 * 6, {236});
    r.image16s(st03vs::PRE_CASES + 2 * 6, {252});
    r.image16s(st03vs::STEP_CASES + 2 * 6, {264});
    r.image16s(st03vs::COMMAND_CASES, {0x1C, 0x30, 0x54, 0x64, 0xA8, 0x152, 0x1F8, 0x230, 0x24C, 0x262});
    r.load();

    // The stage entry. The loaders are the disc's and the video's business; GAME.BIN's task set-up is
    // recorded with the hooks as they are at the jump.
    st03vs_runtime(f);
    r.loaders({game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0, k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    for (uint32_t s = 0; s < 24; ++s) f.put8(k0::STORY_PARTY + s, 0xFF);
    f.put8(k0::STORY_PARTY + 1, 2);  // slot 1
    r.run_entry(0x00258000, 0x100);
    r.expect_hooks({.frame = 0x060994F0, .subtasks = 0x0609EFEC, .actor = 0x060981B4});
    EXPECT_EQ(r.called(game::F_06060DFE).size(), 5u);
    ASSERT_EQ(r.setup_calls.size(), 1u);
    EXPECT_EQ(gt_hex(r.setup_calls[0].r[4]), "0609E70C");
    EXPECT_EQ(gt_hex(r.setup_calls[0].pr), gt_hex(SH2_SENTINEL_PR))
        << "a jump: the set-up returns to the caller";
    EXPECT_EQ(f.get16(game::CAMERA + 418), 300u);

    // GAME.BIN's stage frame task: its first frame sets itself up and calls the event director, which
    // starts the opening script; the second counts the opening's wait. The camera and actor-table work
    // of GAME.BIN stands in.
    for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_0606354A,
                       game::F_0606272A, game::F_06064BD6})
        f.stub(a);
    f.fill(TASK, TASK + 240, 0);
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.put32(game::DISPLAY_EFFECT_PTR, 0x060C5000);
    f.put16(0x060C5000 + 12, 0);
    r.system_frame();
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u) << "the opening script runs";
    EXPECT_EQ(f.get8(TASK + 10), 1u);
    EXPECT_EQ(f.get8(TASK + 11), 1u);
    EXPECT_EQ(f.get8(TASK + 13), 5u);
    EXPECT_EQ(f.get8(TASK + 14), 5u);
    EXPECT_EQ(gt_hex(f.get32(TASK + 56)), "00870000") << "the middle of the limits 160.0 and 110.0";
    r.system_frame();
    EXPECT_EQ(f.get32(TASK + 52), 63u);
    f.put8(k0::STORY_EVENT, 0);

    // Two actors as GAME.BIN's spawn leaves them, run on the actor hook: kind 3 (a GAME kind's set-up,
    // the common motion) in slot 1, the player's; kind 6 (the slot-6 kind) in slot 9. The kernel's
    // drawers, GAME.BIN's frame loader, motion step, placement, boxes and recognisers and the kind's
    // routines of other areas stand in: each sub-step loads a frame that moves 2 pixels, the placement
    // puts the actor on screen.
    r.actor_world({game::F_0606CE6E, game::F_0606925C, st03vs::F_0609A72E, st03vs::F_0609A8EC});
    f.stub(st03vs::F_0609A7DC, [&](sh2_ctx &c) { f.put8(c.r[4] + act::REACTION, 0); });
    f.stub(game::F_0606D6DE, [&](sh2_ctx &c) {
        const uint32_t a = c.r[4] - act::ANIM;
        f.put8(a + act::FRAME_DX, 2);
        f.put8(a + act::FRAME_DY, 0);
        f.put16(a + act::FRAME_TIMER, 0);
        f.put8(a + act::FRAME_CHECK, 0);
    });
    for (const stage_cast &k : {stage_cast{.slot = 1, .kind = 3, .player = true, .party = false},
                                stage_cast{.slot = 9, .kind = 6, .party = false}})
        f.put8(r.add_actor(k) + act::MOTION, 1);
    auto frame = [&] { r.actor_frame(); };
    auto count = [&](uint32_t addr) { return r.count(addr); };
    r.log.clear();
    frame();
    const uint32_t a3 = stage_actor_at(1), a6 = stage_actor_at(9);
    r.expect_set_up();
    for (uint32_t a : {a3, a6}) EXPECT_EQ(f.get8(a + act::BIT), f.get8(a + act::SLOT));
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(gt_hex(f.get32(a6 + act::PARAMS)), "0609374C") << "the slot-6 kind's set-up";
    EXPECT_EQ(count(game::F_0606F0E8), 1u) << "slot 1 is player 1's";
    EXPECT_EQ(count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0: 15 sub-steps of 2 pixels each; one frame paused among them,
    // which in this stage only rests the point pair.
    r.log.clear();
    r.actor_frames(16, 7);
    EXPECT_EQ(gt_hex(f.get32(a3 + act::X)), "011E0000") << "15 sub-steps in 16 running frames";
    EXPECT_EQ(gt_hex(f.get32(a6 + act::X)), "011E0000");
    EXPECT_EQ(f.get16(a3 + act::TICKS), 15u);
    EXPECT_EQ(count(k0::F_0600F0A8), 32u) << "both drawn every frame";
    EXPECT_EQ(count(game::F_0606D782), 32u) << "boxes every frame, the paused one too";
    EXPECT_EQ(count(game::F_0606CEA6), 16u) << "the player's pad";
    EXPECT_EQ(count(st03vs::F_0609A8EC), 16u) << "the slot-6 kind's reactions every frame";
    EXPECT_EQ(count(game::F_0606CE6E), 16u) << "and its command recognisers";
    EXPECT_EQ(count(game::F_0606925C), 32u) << "with its own slots 8 and 9";
    EXPECT_EQ(count(st03vs::F_0609A7DC), 15u) << "its motion step every sub-step";
    EXPECT_EQ(count(game::F_0606943C), 15u) << "the GAME kind's common motion";

    // State 2 from outside: one quiet frame, then the removal; the other actor stays.
    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
