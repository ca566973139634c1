// The stage end to end on the stage rig: the descriptor as registered, GAME.BIN's table, a synthetic
// ST301.BIN written at 0x06098000 and activated by its hash; the stage entry (loaders stubbed) stores
// the hooks and jumps to GAME.BIN's system-task set-up, and GAME.BIN's system task calls the per-frame
// stage routine (still interpreted, stubbed here) with its record.
#include <gtest/gtest.h>

#include "guest/bv_modules.h"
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
    r.load();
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
    r.expect_hook_frame(st301::F_06099480);
}

}  // namespace
