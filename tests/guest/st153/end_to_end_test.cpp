// The stage end to end on the stage rig: GAME.BIN's table, a synthetic ST153.BIN written at 0x06098000
// and activated by its hash; the stage entry (loaders stubbed) stores the hooks and jumps to GAME.BIN's
// system-task set-up; the system task's first frame calls the stage hook; two actors run on the actor
// hook from their set-up through running frames (a frozen frame among them) to their removal.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st153/module.h"
#include "guest/st153/st153.h"
#include "stage/stage_rig.h"

namespace {

TEST(St153EndToEnd, EntryHooksThenActorsFromSetUpToRemoval) {
    // A synthetic image: zeros but for the kind tables of the two kinds used here (kind 3 a GAME kind
    // with the common step, kind 5 the beam fighter's parameter block with GAME.BIN's 172/184 cases).
    stage_rig r(st153_module);
    guest_fixture &f = r.f;
    r.image16s(st153::SETUP_CASES + 2 * 3, {186});
    r.image16s(st153::PRE_CASES + 2 * 3, {1026});
    r.image16s(st153::STEP_CASES + 2 * 3, {1316});
    r.image16s(st153::SETUP_CASES + 2 * 5, {296});
    r.image16s(st153::PRE_CASES + 2 * 5, {172});
    r.image16s(st153::STEP_CASES + 2 * 5, {184});
    r.load();

    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    r.run_entry(0x00258000, 0);
    r.expect_hooks({.frame = 0x06099498, .subtasks = 0x060A0EA4, .actor = 0x0609819C});
    r.expect_setup_jump(0x0609EFFC, 0x060A0F04, 0x060A070C);
    r.expect_hook_frame(st153::F_06099498);

    r.actor_world({game::F_06080808, game::F_060801E8, game::F_06080720, game::F_0608077A});
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true});
    const uint32_t a5 = r.add_actor({.slot = 9, .kind = 5});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(gt_hex(f.get32(a5 + act::PARAMS)), "0609370C") << "the beam fighter's block too";

    // Sixteen running frames at rate 0: 15 sub-steps; one frame frozen among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(r.count(game::F_06080808), 16u) << "the reaction step every running frame";
    EXPECT_EQ(r.count(game::F_060801E8), 16u);
    EXPECT_EQ(r.count(game::F_06080720), 15u) << "the check and motion steps every sub-step";
    EXPECT_EQ(r.count(game::F_0608077A), 15u);
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the GAME kind's common motion";

    // State 2 from outside: one quiet frame, then the removal; the other actor stays.
    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
