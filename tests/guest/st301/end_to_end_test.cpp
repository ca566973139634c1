// The stage end to end on the stage rig: the descriptor as registered, GAME.BIN's table, a synthetic
// ST301.BIN written at 0x06098000 and activated by its hash; the stage entry (loaders stubbed) stores
// the hooks and jumps to GAME.BIN's system-task set-up, and GAME.BIN's system task calls the per-frame
// stage routine (still interpreted, stubbed here) with its record; two actors run on the actor routine
// from their set-up through running frames (a frozen frame among them) to the removal.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/bv_modules.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/module.h"
#include "guest/st301/st301.h"
#include "stage/stage_rig.h"

namespace {

TEST(St301EndToEnd, DescriptorEntryHooksAndTheFrameHook) {
    EXPECT_STREQ(st301_module.name, "ST301.BIN");
    EXPECT_EQ(gt_hex(st301_module.addr), "06098000");
    EXPECT_EQ(st301_module.size, 36892u);
    EXPECT_EQ(gt_hex(st301::IMAGE_END), gt_hex(st301_module.addr + st301_module.size));
    EXPECT_EQ(st301_module.hash, 0u) << "taken from the disc-facts table or the checked disc by the wiring";
    EXPECT_EQ(st301_module.table, st301_funcs);
    int listed = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st301_module;
    EXPECT_EQ(listed, 1) << "registered once for activation by content hash";

    stage_rig r(st301_module);
    guest_fixture &f = r.f;
    ASSERT_EQ(r.desc.size, 36892u) << "the file's size from the descriptor";
    // The kind tables of kind 3 (a GAME kind) and kind 4 (the stage's own kind), as the file holds them.
    struct kind {
        uint32_t k;
        int16_t setup, pre, step;
    };
    for (const kind &k : {kind{3, 186, 1026, 1316}, kind{4, 738, 786, 816}}) {
        r.image16(st301::SETUP_CASES + 2 * k.k, (uint16_t)k.setup);
        r.image16(st301::PRE_CASES + 2 * k.k, (uint16_t)k.pre);
        r.image16(st301::STEP_CASES + 2 * k.k, (uint16_t)k.step);
    }
    r.load();
    st301_runtime(f);
    f.stub(k0::F_0601B944, [](sh2_ctx &c) { c.r[0] = c.r[1] >= 32 ? 0 : c.r[0] << c.r[1]; });
    f.put8(k0::STORY_PARTY + 1, 2);
    f.put8(k0::STORY_PARTY + 2, 0xFF);
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06062D58, 0x40000}, {game::F_06060DFE, 0x1000}});
    r.run_entry(0x00258000, 0x220);
    r.expect_hooks({.frame = 0x06099480, .subtasks = 0x060A0CD8, .actor = 0x06098184});
    r.expect_setup_jump(0x0609FA6C, 0x060A0D9C, 0x060A0640);
    const auto loads = r.called(game::F_06062D58);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(gt_hex(loads[0].r[5]), "00088808") << "character 2's bit cleared";

    // GAME.BIN's system task: its first frame sets itself up and calls the stage routine with its record.
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    // The stage routine itself on a task of its own, the scene commands stubbed: its first frame opens
    // the scene and spawns the opponent in slot 7 (GAME.BIN's camera and reset routines run natively).
    constexpr uint32_t TASK2 = 0x060C4800u;
    f.fill(TASK2, TASK2 + 240, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    f.stub(st301::F_0609995C, [](sh2_ctx &c) { c.r[0] = 0; });
    f.stub(game::F_060620F6);
    r.system_frame(TASK2);
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u) << "the opening scene";
    EXPECT_EQ(r.called(game::F_060620F6).size(), 1u) << "the opponent spawned";
    EXPECT_EQ(r.called(st301::F_0609995C).size(), 7u) << "the commands of slot 0, the party and slot 7";
    r.expect_hook_frame(st301::F_06099480);

    // Two actors as GAME.BIN's spawn leaves them, run on the actor routine: kind 3 (a GAME kind's set-up,
    // the common motion) in slot 1, kind 4 (the stage's own kind, its routines stubbed) in slot 9. Each
    // sub-step loads a frame that moves 2 pixels, the placement puts the actor on screen.
    r.actor_world({game::F_0606D782, st301::F_0609F1A8, st301::F_0609CFE4, st301::F_0609BE78,
                   st301::F_0609C630, st301::F_0609C69A});
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true, .params = 0x060C7300});
    r.add_actor({.slot = 9, .kind = 4, .params = 0x060C7300});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(r.count(st301::F_0609F1A8), 1u) << "the stage kind's set-up";
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0: 15 sub-steps of 2 pixels each; one frame frozen among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(r.count(st301::F_0609CFE4), 16u) << "the stage kind's reaction step every running frame";
    EXPECT_EQ(r.count(st301::F_0609BE78), 16u) << "its command recognisers every running frame";
    EXPECT_EQ(r.count(st301::F_0609C630), 15u) << "its choice of actions every sub-step";
    EXPECT_EQ(r.count(st301::F_0609C69A), 15u) << "its move dispatch every sub-step";
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the GAME kind's common motion every sub-step";

    // State 2 from outside: one quiet frame, then the removal; the other actor stays.
    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
