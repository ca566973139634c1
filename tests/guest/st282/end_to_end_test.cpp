// The stage end to end on the stage rig: the descriptor as registered, GAME.BIN's table, a synthetic
// ST282.BIN written at 0x06098000 and activated by its hash; the stage entry (loaders stubbed) stores
// the hooks and jumps to GAME.BIN's system-task set-up; two actors run on the actor routine from their
// set-up through running frames (a frozen frame among them) to the removal.
#include <gtest/gtest.h>

#include "guest/bv_modules.h"
#include "st282_rig.h"
#include "stage/stage_rig.h"

namespace {

TEST(St282EndToEnd, DescriptorEntryHooksAndActors) {
    EXPECT_STREQ(st282_module.name, "ST282.BIN");
    EXPECT_EQ(gt_hex(st282_module.addr), "06098000");
    EXPECT_EQ(st282_module.size, 21668u);
    EXPECT_EQ(gt_hex(st282::IMAGE_END), gt_hex(st282_module.addr + st282_module.size));
    EXPECT_EQ(st282_module.hash, 0u) << "taken from the disc-facts table or the checked disc by the wiring";
    EXPECT_EQ(st282_module.table, st282_funcs);
    int listed = 0, index = -1, n = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m, ++n)
        if (*m == &st282_module) ++listed, index = n;
    EXPECT_EQ(listed, 1) << "registered once for activation by content hash";
    ASSERT_GT(index, 0);
    EXPECT_STREQ(bv_overlay_modules[index - 1]->name, "ST281.BIN")
        << "the overlays stand in the order of their names";
    EXPECT_STREQ(bv_overlay_modules[index + 1]->name, "ST291.BIN");

    stage_rig r(st282_module);
    guest_fixture &f = r.f;
    ASSERT_EQ(r.desc.size, 21668u) << "the file's size from the descriptor";
    // The kind tables of kind 3 (a GAME kind) and kind 4 (the fighting kind), as the file holds them.
    struct kind {
        uint32_t k;
        int16_t setup, pre, step;
    };
    for (const kind &k : {kind{3, 186, 1026, 1316}, kind{4, 878, 336, 360}}) {
        r.image16(st282::SETUP_CASES + 2 * k.k, (uint16_t)k.setup);
        r.image16(st282::PRE_CASES + 2 * k.k, (uint16_t)k.pre);
        r.image16(st282::STEP_CASES + 2 * k.k, (uint16_t)k.step);
    }
    // The script's command table: the handlers of commands 2 to 22 from the table's base.
    const uint32_t handlers[] = {0x06099C2E, 0x06099C48, 0x06099C7A, 0x06099C98, 0x06099CBE, 0x06099D6A,
                                 0x06099DE8, 0x06099E40, 0x06099E88, 0x06099F6C, 0x06099FD2, 0x0609A04A,
                                 0x0609A0B0, 0x0609A104, 0x0609A13C, 0x0609A1FC, 0x0609A24C, 0x0609A2B2,
                                 0x0609A334, 0x0609A3CE, 0x0609A3D4};
    for (uint32_t i = 0; i < 21; ++i)
        r.image16(st282::COMMANDS + 2 * i, (uint16_t)(handlers[i] - st282::COMMAND_BASE));
    r.load();
    st282_runtime(f);
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}, {game::F_06062D58, 0x8000}});
    r.run_entry(0x00258000, 0x220);
    r.expect_hooks({.frame = 0x06099490, .subtasks = 0x0609D3C0, .actor = 0x06098194});
    r.expect_setup_jump(0x0609C404, 0x0609D484, 0x0609CD5C);

    // Two actors as GAME.BIN's spawn leaves them: kind 3 (a GAME kind's set-up, the common motion) in
    // slot 1, kind 4 (the fighting kind, its routines stubbed) in slot 9.
    r.actor_world(
        {game::F_0606D782, st282::F_0609B608, st282::F_0609AFC4, st282::F_0609B544, st282::F_0609B59E});
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true, .params = 0x060C7300});
    r.add_actor({.slot = 9, .kind = 4, .params = 0x060C7300});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0: 15 sub-steps; one frame frozen among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(r.count(st282::F_0609B608), 16u) << "the reaction step every running frame";
    EXPECT_EQ(r.count(st282::F_0609AFC4), 16u) << "the command recognisers every running frame";
    EXPECT_EQ(r.count(st282::F_0609B544), 15u) << "the check routine every sub-step";
    EXPECT_EQ(r.count(st282::F_0609B59E), 15u) << "the motion routine every sub-step";
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the GAME kind's common motion every sub-step";

    r.expect_removal(9, {1});

    // Frames of GAME.BIN's system task over the frame hook: the first sets the stage up and starts the
    // opening (the opponent's spawn in slot 7), the next ones step the scripts natively and wait for the
    // first character to come near the centre.
    f.stub(game::F_060620F6);
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.fill(STAGE_TASK, STAGE_TASK + 128, 0);
    f.put32(game::DISPLAY_EFFECT_PTR, 0x060C7800);
    f.fill(0x060C7800, 0x060C7810, 0);
    for (uint32_t n = 0; n < 5; ++n) f.put32(game::FIXED_SLOTS + 4 * n, 2 + n);
    f.calls.clear();
    r.system_frame();
    EXPECT_EQ(f.get8(STAGE_TASK + 10), 1u) << "set up";
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u) << "the opening";
    EXPECT_EQ(f.get8(STAGE_TASK + 11), 1u) << "its state 0 in the same frame";
    ASSERT_EQ(r.count(game::F_060620F6), 1u);
    EXPECT_EQ(f.get8(STAGE_TASK + 12 + 1), 6u) << "slot 1's placement commanded";
    r.system_frame();
    EXPECT_EQ(f.get8(STAGE_TASK + 12 + 1), 8u) << "placed by its script step, then walking";
    EXPECT_EQ(gt_hex(f.get32(a3 + act::X)), "00300000");
    for (int i = 0; i < 2; ++i) r.system_frame();
    EXPECT_EQ(f.get8(a3 + act::ACTION), 2u) << "walking";
    EXPECT_EQ(f.get8(STAGE_TASK + 11), 1u) << "no first character in slot 0";
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
