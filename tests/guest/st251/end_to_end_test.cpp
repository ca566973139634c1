// The stage end to end on the stage rig: the descriptor as registered, GAME.BIN's table, a synthetic
// ST251.BIN written at 0x06098000 and activated by its hash; the stage entry (loaders stubbed) stores
// the hooks and jumps to GAME.BIN's system-task set-up; two actors run on the actor routine from their
// set-up through running frames (a frozen frame among them) to the removal.
#include <gtest/gtest.h>

#include "guest/bv_modules.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "stage/stage_rig.h"

namespace {

TEST(St251EndToEnd, DescriptorEntryHooksAndActors) {
    EXPECT_STREQ(st251_module.name, "ST251.BIN");
    EXPECT_EQ(gt_hex(st251_module.addr), "06098000");
    EXPECT_EQ(st251_module.size, 38668u);
    EXPECT_EQ(gt_hex(st251::IMAGE_END), gt_hex(st251_module.addr + st251_module.size));
    EXPECT_EQ(st251_module.table, st251_funcs);
    int listed = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st251_module;
    EXPECT_EQ(listed, 1) << "registered once for activation by content hash";

    stage_rig r(st251_module);
    guest_fixture &f = r.f;
    ASSERT_EQ(r.desc.size, 38668u) << "the file's size from the descriptor";
    // The kind tables of kind 3 (a GAME kind) and kind 4 (the stage's own kind), as the file holds them.
    struct kind {
        uint32_t k;
        int16_t setup, pre, step;
    };
    for (const kind &k : {kind{3, 186, 1026, 1316}, kind{4, 356, 552, 576}}) {
        r.image16(st251::SETUP_CASES + 2 * k.k, (uint16_t)k.setup);
        r.image16(st251::PRE_CASES + 2 * k.k, (uint16_t)k.pre);
        r.image16(st251::STEP_CASES + 2 * k.k, (uint16_t)k.step);
    }
    r.load();
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    r.run_entry(0x00258000, 544);
    r.expect_hooks({.frame = 0x060994AC, .subtasks = 0x060A0BB0, .actor = 0x060981B0});
    r.expect_setup_jump(0x060A0270, 0x060A0C6C, 0x060A049C);

    // Two actors as GAME.BIN's spawn leaves them: kind 3 (a GAME kind's set-up, the common motion) in
    // slot 1, kind 4 (the stage's own kind, its routines stubbed) in slot 9.
    r.actor_world(
        {game::F_0606D782, st251::F_06099D36, st251::F_060998D6, st251::F_06099C40, st251::F_06099CC8});
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true, .params = 0x060C7300});
    const uint32_t a4 = r.add_actor({.slot = 9, .kind = 4, .params = 0x060C7300});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(gt_hex(f.get32(a4 + act::PARAMS)), "0609390C") << "the stage kind's shared set-up";
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0: 15 sub-steps; one frame frozen among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(r.count(st251::F_06099D36), 16u) << "the stage kind's reaction step every running frame";
    EXPECT_EQ(r.count(st251::F_060998D6), 16u) << "its command update every running frame";
    EXPECT_EQ(r.count(st251::F_06099C40), 15u) << "its check dispatcher every sub-step";
    EXPECT_EQ(r.count(st251::F_06099CC8), 15u) << "its motion step every sub-step";
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the GAME kind's common motion every sub-step";

    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
