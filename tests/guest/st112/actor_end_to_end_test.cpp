// The stage entry and the actor routine end to end on the stage rig: GAME.BIN's table, a synthetic
// ST112.BIN written at 0x06098000 and activated by its hash; the entry (loaders stubbed) stores the hooks
// and jumps to GAME.BIN's system-task set-up; GAME.BIN's system task calls the scene hook; two actors run
// on the actor routine from their set-up through running frames (a frozen frame among them) to the
// removal.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/module.h"
#include "guest/st112/st112.h"
#include "stage/stage_rig.h"

namespace {

TEST(St112EndToEnd, EntryHooksThenActorsFromSetUpToRemoval) {
    stage_rig r(st112_module);
    guest_fixture &f = r.f;
    ASSERT_EQ(r.desc.size, 79840u) << "the file's size from the descriptor";
    // The kind tables of kind 3 (a GAME kind) and kind 4 (the charge fighter, whose routines lie in other
    // parts of this overlay, stubbed), as the stage's file holds them.
    struct kind {
        uint32_t k;
        int16_t setup, pre, step;
    };
    for (const kind &k : {kind{3, 186, 1026, 1316}, kind{4, 738, 336, 360}}) {
        r.image16(st112::SETUP_CASES + 2 * k.k, (uint16_t)k.setup);
        r.image16(st112::PRE_CASES + 2 * k.k, (uint16_t)k.pre);
        r.image16(st112::STEP_CASES + 2 * k.k, (uint16_t)k.step);
    }
    r.load();

    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}, {game::F_06060DA8, 0x2000}});
    r.run_entry(0x00258000, 0x40);
    r.expect_hooks({.frame = 0x060994BC, .subtasks = 0x060AB36C, .actor = 0x060981C0});
    r.expect_setup_jump(st112::EMPTY_STEP, st112::TASK_DATA, st112::MESSAGES);

    // GAME.BIN's system task: its first frame sets itself up and calls the scene hook (stubbed here) with
    // its record.
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    r.expect_hook_frame(st112::F_060994BC);

    // Two actors as GAME.BIN's spawn leaves them: kind 3 (a GAME kind's set-up, the common motion) in
    // slot 1, kind 4 (the charge fighter, its routines stubbed) in slot 9.
    r.actor_world({game::F_0606D782, st112::F_0609FEFC, st112::F_0609F9C4, st112::F_0609F380,
                   st112::F_0609F900, st112::F_0609F95A});
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true, .params = 0x060C7300});
    r.add_actor({.slot = 9, .kind = 4, .params = 0x060C7300});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(r.count(st112::F_0609FEFC), 1u) << "the charge fighter's set-up";
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0: 15 sub-steps; one frame frozen among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(r.count(st112::F_0609F9C4), 16u) << "the reaction step every running frame";
    EXPECT_EQ(r.count(st112::F_0609F380), 16u) << "the command recognisers every running frame";
    EXPECT_EQ(r.count(st112::F_0609F900), 15u) << "the checks every sub-step";
    EXPECT_EQ(r.count(st112::F_0609F95A), 15u) << "the motion step every sub-step";
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the GAME kind's common motion every sub-step";

    // State 2 from outside: one quiet frame, then the removal; the other actor stays.
    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
