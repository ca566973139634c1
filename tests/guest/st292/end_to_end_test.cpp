// The stage end to end on the stage rig: the descriptor as registered, GAME.BIN's table, a synthetic
// ST292.BIN written at 0x06098000 and activated by its hash; the stage entry (loaders stubbed) stores
// the hooks and jumps to GAME.BIN's system-task set-up, and GAME.BIN's system task calls the per-frame
// stage routine with its record; two actors run on the actor routine from their set-up through running
// frames (a frozen frame among them) to the removal.
#include <gtest/gtest.h>

#include "guest/bv_modules.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st292/module.h"
#include "guest/st292/st292.h"
#include "runtime.h"
#include "stage/stage_rig.h"

namespace {

TEST(St292EndToEnd, DescriptorEntryHooksThenActorsFromSetUpToRemoval) {
    EXPECT_STREQ(st292_module.name, "ST292.BIN");
    EXPECT_EQ(gt_hex(st292_module.addr), "06098000");
    EXPECT_EQ(st292_module.size, 21920u);
    EXPECT_EQ(gt_hex(st292::IMAGE_END), gt_hex(st292_module.addr + st292_module.size));
    EXPECT_EQ(st292_module.hash, 0u) << "taken from the disc-facts table or the checked disc by the wiring";
    EXPECT_EQ(st292_module.table, st292_funcs);
    int listed = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st292_module;
    EXPECT_EQ(listed, 1) << "registered once for activation by content hash";

    stage_rig r(st292_module);
    guest_fixture &f = r.f;
    ASSERT_EQ(r.desc.size, 21920u) << "the file's size from the descriptor";
    // The kind tables of kind 3 (a GAME kind) and kind 4 (the stage fighter), as the file holds them.
    struct kind {
        uint32_t k;
        int16_t setup, pre, step;
    };
    for (const kind &k : {kind{3, 186, 1026, 1316}, kind{4, 296, 336, 360}}) {
        r.image16(st292::SETUP_CASES + 2 * k.k, (uint16_t)k.setup);
        r.image16(st292::PRE_CASES + 2 * k.k, (uint16_t)k.pre);
        r.image16(st292::STEP_CASES + 2 * k.k, (uint16_t)k.step);
    }
    r.image16(st292::SCRIPT_STATES, 148);  // the script's state 0
    r.load();
    st292_runtime(f);
    f.stub_ret(game::F_06062428, 0);
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    r.run_entry(0, 0x220);
    r.expect_hooks({.frame = 0x0609959C, .subtasks = 0x0609D4BC, .actor = 0x060982A0});
    r.expect_setup_jump(0x0609C514, 0x0609D580, 0x0609CE60);

    // GAME.BIN's system task: its first frame sets itself up and calls the stage routine with its record.
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);

    // The stage routine itself on a task of its own: its first frame sets the event mode and the camera
    // window up (GAME.BIN's routines natively), runs the commands of the eight slots (all empty here) and
    // counts the script's first timer down.
    constexpr uint32_t TASK2 = 0x060C4800u, EFFECT = 0x060C4C00u;
    f.fill(TASK2, TASK2 + 240, 0);
    f.fill(EFFECT, EFFECT + 16, 0);
    f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
    f.fill(game::FIXED_SLOTS, game::FIXED_SLOTS + 20, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    r.system_frame(TASK2);
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u) << "the event mode";
    EXPECT_EQ(f.get8(TASK2 + 10), 3u) << "set up once";
    EXPECT_EQ(f.get32(TASK2 + 52), 15u) << "state 0's timer from 16";
    EXPECT_EQ(f.get8(TASK2 + 11), 0u) << "still in state 0";
    r.expect_hook_frame(st292::F_0609959C);

    // Two actors as GAME.BIN's spawn leaves them, run on the actor routine: kind 3 (a GAME kind's set-up,
    // the generic motion) in slot 1, kind 4 (the stage fighter, its set-up held from another stage, its
    // routines stubbed) in slot 9.
    r.actor_world(
        {game::F_0606D782, st292::F_0609B718, st292::F_0609B0D4, st292::F_0609B654, st292::F_0609B6AE});
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true, .params = 0x060C7300});
    const uint32_t a4 = r.add_actor({.slot = 9, .kind = 4, .params = 0x060C7300});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(gt_hex(f.get32(a4 + act::PARAMS)), "0609370C") << "the fighter's set-up ran natively";
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0: 15 sub-steps; one frame frozen among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(r.count(st292::F_0609B718), 16u) << "the fighter's reaction step every running frame";
    EXPECT_EQ(r.count(st292::F_0609B0D4), 16u) << "its command recognisers every running frame";
    EXPECT_EQ(r.count(st292::F_0609B654), 15u) << "its checks every sub-step";
    EXPECT_EQ(r.count(st292::F_0609B6AE), 15u) << "its motion every sub-step";
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the GAME kind's generic motion every sub-step";

    // Phase 2 from outside: one quiet frame, then the removal; the other actor stays.
    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
