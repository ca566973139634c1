// The stage end to end on the stage rig: the descriptor as registered, GAME.BIN's table, a synthetic
// ST252.BIN written at 0x06098000 and activated by its hash; the stage entry (loaders stubbed) stores
// the hooks and jumps to GAME.BIN's system-task set-up; the system task calls the frame hook; two actors run
// on the actor routine from their set-up through running frames (a frozen frame among them) to the removal.
#include <gtest/gtest.h>

#include "guest/bv_modules.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st252/module.h"
#include "guest/st252/st252.h"
#include "st252_rig.h"
#include "stage/stage_rig.h"

namespace {

TEST(St252EndToEnd, DescriptorEntryHooksAndActors) {
    EXPECT_STREQ(st252_module.name, "ST252.BIN");
    EXPECT_EQ(gt_hex(st252_module.addr), "06098000");
    EXPECT_EQ(st252_module.size, 36308u);
    EXPECT_EQ(gt_hex(st252::IMAGE_END), gt_hex(st252_module.addr + st252_module.size));
    EXPECT_EQ(st252_module.hash, 0u) << "taken from the disc-facts table or the checked disc by the wiring";
    EXPECT_EQ(st252_module.table, st252_funcs);
    int listed = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st252_module;
    EXPECT_EQ(listed, 1) << "registered once for activation by content hash";

    stage_rig r(st252_module);
    guest_fixture &f = r.f;
    ASSERT_EQ(r.desc.size, 36308u) << "the file's size from the descriptor";
    // The kind tables of kind 3 (a GAME kind) and kind 4 (the stage's own kind), as the file holds them.
    struct kind {
        uint32_t k;
        int16_t setup, pre, step;
    };
    for (const kind &k : {kind{3, 186, 1026, 1316}, kind{4, 638, 336, 360}}) {
        r.image16(st252::SETUP_CASES + 2 * k.k, (uint16_t)k.setup);
        r.image16(st252::PRE_CASES + 2 * k.k, (uint16_t)k.pre);
        r.image16(st252::STEP_CASES + 2 * k.k, (uint16_t)k.step);
    }
    r.load();
    st252_runtime(f);
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DA8, 0x1000}, {game::F_06060DFE, 0x1000}});
    r.run_entry(0x00258000, 0x220);
    r.expect_hooks({.frame = 0x0609946C, .subtasks = 0x060A035C, .actor = 0x06098170});
    r.expect_setup_jump(0x0609ED20, 0x060A0454, 0x0609FBE0);
    EXPECT_EQ(f.get16(game::CAMERA_418), 100u);
    r.expect_hook_frame(st252::F_0609946C);

    // Two actors as GAME.BIN's spawn leaves them: kind 3 (a GAME kind's set-up, the common motion) in
    // slot 1, kind 4 (the stage's own kind, its routines stubbed) in slot 9.
    r.actor_world({game::F_0606D782, st252::F_0609BE14, st252::F_0609B8DC, st252::F_0609B298,
                   st252::F_0609B818, st252::F_0609B872});
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true, .params = 0x060C7300});
    r.add_actor({.slot = 9, .kind = 4, .params = 0x060C7300});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(r.count(st252::F_0609BE14), 1u) << "the stage kind's set-up";
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0: 15 sub-steps; one frame frozen among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(r.count(st252::F_0609B8DC), 16u) << "the stage kind's reaction step every running frame";
    EXPECT_EQ(r.count(st252::F_0609B298), 16u) << "its command update every running frame";
    EXPECT_EQ(r.count(st252::F_0609B818), 15u) << "its check runner every sub-step";
    EXPECT_EQ(r.count(st252::F_0609B872), 15u) << "its motion step every sub-step";
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the GAME kind's common motion every sub-step";

    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
