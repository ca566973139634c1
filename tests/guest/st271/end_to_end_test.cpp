// The stage end to end on the stage rig: the descriptor as registered, GAME.BIN's table, a synthetic
// ST271.BIN written at 0x06098000 and activated by its hash; the stage entry (loaders stubbed) stores
// the hooks and jumps to GAME.BIN's system-task set-up; GAME.BIN's system task calls the frame hook; two
// actors run on the actor routine from their set-up through running frames (a frozen frame among them)
// to the removal.
#include <gtest/gtest.h>

#include "guest/bv_modules.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st271/module.h"
#include "guest/st271/st271.h"
#include "runtime.h"
#include "stage/stage_rig.h"

namespace {

TEST(St271EndToEnd, DescriptorEntryHooksAndActors) {
    EXPECT_EQ(gt_hex(st271::IMAGE_END), gt_hex(st271_module.addr + st271_module.size));
    EXPECT_EQ(st271_module.hash, 0u) << "taken from the disc-facts table or the checked disc by the wiring";
    int listed = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st271_module;
    EXPECT_EQ(listed, 1) << "registered once for activation by content hash";

    stage_rig r(st271_module);
    guest_fixture &f = r.f;
    ASSERT_EQ(r.desc.size, 65788u) << "the file's size from the descriptor";
    // The kind tables of kind 3 (kind 350C, GAME.BIN's set-up; no reaction case; the common motion) and
    // kind 4 (kind 358C, its routines stubbed), as the file holds them.
    struct kind {
        uint32_t k;
        int16_t setup, pre, step;
    };
    for (const kind &k : {kind{3, 0x0BA, 0x402, 0x524}, kind{4, 0x0E2, 0x0EC, 0x0F8}}) {
        r.image16(st271::SETUP_CASES + 2 * k.k, (uint16_t)k.setup);
        r.image16(st271::PRE_CASES + 2 * k.k, (uint16_t)k.pre);
        r.image16(st271::STEP_CASES + 2 * k.k, (uint16_t)k.step);
    }
    r.load();
    st271_runtime(f);
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    r.run_entry(0x00258000, 0x220);
    r.expect_hooks({.frame = 0x0609950C, .subtasks = 0x060A7D10, .actor = 0x06098210});
    r.expect_setup_jump(0x060A7490, 0x060A7E0C, 0x060A76BC);
    r.expect_hook_frame(st271::F_0609950C);

    r.actor_world({game::F_0606D782, st271::F_0609973C, st271::F_0609A00E, st271::F_06099AD2,
                   st271::F_06099EE4, st271::F_06099FB0});
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true, .params = 0x060C7300});
    r.add_actor({.slot = 9, .kind = 4, .params = 0x060C7300});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(r.count(st271::F_0609973C), 1u) << "kind 358C's set-up";
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0: 15 sub-steps; one frame frozen among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(r.count(st271::F_0609A00E), 16u) << "the reaction step every running frame";
    EXPECT_EQ(r.count(st271::F_06099AD2), 16u) << "the command recognisers every running frame";
    EXPECT_EQ(r.count(st271::F_06099EE4), 15u) << "the check routine every sub-step";
    EXPECT_EQ(r.count(st271::F_06099FB0), 15u) << "the motion routine every sub-step";
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the GAME kind's common motion every sub-step";

    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
