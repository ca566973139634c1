// The stage end to end on the stage rig: the descriptor as registered, GAME.BIN's table, a synthetic
// ST242.BIN written at 0x06098000 and activated by its hash; the stage entry (loaders stubbed) stores
// the hooks and jumps to GAME.BIN's system-task set-up; two actors run on the actor routine from their
// set-up through running frames (a frozen frame among them) to the removal.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/bv_modules.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "stage/stage_rig.h"

namespace {

TEST(St242EndToEnd, DescriptorEntryHooksAndActors) {
    EXPECT_STREQ(st242_module.name, "ST242.BIN");
    EXPECT_EQ(gt_hex(st242_module.addr), "06098000");
    EXPECT_EQ(st242_module.size, 50068u);
    EXPECT_EQ(gt_hex(st242::IMAGE_END), gt_hex(st242_module.addr + st242_module.size));
    EXPECT_EQ(st242_module.hash, 0u) << "taken from the disc-facts table or the checked disc by the wiring";
    EXPECT_EQ(st242_module.table, st242_funcs);
    int listed = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st242_module;
    EXPECT_EQ(listed, 1) << "registered once for activation by content hash";

    stage_rig r(st242_module);
    guest_fixture &f = r.f;
    ASSERT_EQ(r.desc.size, 50068u) << "the file's size from the descriptor";
    // The kind tables of kind 3 (a GAME kind) and kind 4 (the stage's own kind), as the file holds them.
    struct kind {
        uint32_t k;
        int16_t setup, pre, step;
    };
    for (const kind &k : {kind{3, 186, 1026, 1316}, kind{4, 708, 946, 976}}) {
        r.image16(st242::SETUP_CASES + 2 * k.k, (uint16_t)k.setup);
        r.image16(st242::PRE_CASES + 2 * k.k, (uint16_t)k.pre);
        r.image16(st242::STEP_CASES + 2 * k.k, (uint16_t)k.step);
    }
    r.load();
    st242_runtime(f);
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    r.run_entry(0x00258000, 0x220);
    r.expect_hooks({.frame = 0x06099480, .subtasks = 0x060A4274, .actor = 0x06098184});
    r.expect_setup_jump(0x060A31A8, 0x060A4374, 0x060A3BE0);
    EXPECT_EQ(f.get16(game::CAMERA_418), 300u);

    // GAME.BIN's system task runs the frame routine on a task of its own, the scene commands stubbed: its
    // first frame opens the scene (GAME.BIN's reset, gathering and camera routines run natively) and
    // hands out the first commands.
    constexpr uint32_t TASK2 = 0x060C4800u, EFFECT = 0x060C4C00u;
    f.fill(TASK2, TASK2 + 240, 0);
    f.fill(EFFECT, EFFECT + 16, 0);
    f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    f.stub(st242::F_06099FD4, [](sh2_ctx &c) { c.r[0] = 0; });
    r.system_frame(TASK2);
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u) << "the opening scene";
    EXPECT_EQ(r.called(st242::F_06099FD4).size(), 7u) << "the commands of slot 0, the party and slot 7";
    r.expect_hook_frame(st242::F_06099480);

    // Two actors as GAME.BIN's spawn leaves them: kind 3 (a GAME kind's set-up, the common motion) in
    // slot 1, kind 4 (the stage's own kind, its routines stubbed) in slot 9.
    r.actor_world({game::F_0606D782, st242::F_0609CC10, st242::F_0609C49C, st242::F_0609BC18,
                   st242::F_0609C390, st242::F_0609C3F6});
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true, .params = 0x060C7300});
    r.add_actor({.slot = 9, .kind = 4, .params = 0x060C7300});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(r.count(st242::F_0609CC10), 1u) << "the stage kind's set-up";
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0: 15 sub-steps; one frame frozen among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(r.count(st242::F_0609C49C), 16u) << "the stage kind's reaction step every running frame";
    EXPECT_EQ(r.count(st242::F_0609BC18), 16u) << "its command update every running frame";
    EXPECT_EQ(r.count(st242::F_0609C390), 15u) << "its check dispatcher every sub-step";
    EXPECT_EQ(r.count(st242::F_0609C3F6), 15u) << "its motion step every sub-step";
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the GAME kind's common motion every sub-step";

    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
