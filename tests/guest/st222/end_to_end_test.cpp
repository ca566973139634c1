// The stage's scene hook end to end on the stage rig: GAME.BIN's table, a synthetic ST222.BIN written at
// 0x06098000 and activated by its hash, the hook stored as the stage entry stores it; GAME.BIN's system
// task runs it for three frames: the opening starts and spawns its cast, follows slot 0 and moves on,
// and the scripted slot step carries out the commands it wrote, all natively.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "stage/stage_rig.h"

namespace {

TEST(St222EndToEnd, SceneHookUnderGameSystemTask) {
    stage_rig r(st222_module);
    guest_fixture &f = r.f;
    // The opening's handler offsets and the slot commands' case offsets, as the stage's file holds them.
    r.image16s(st222::SCENE1_CASES,
               {94,  156, 216,  258,  274,  302,  446,  530,  564,  606,  696,  736,  766, 798,
                860, 904, 1000, 1062, 1096, 1138, 1206, 1412, 1520, 1554, 1652, 1714, 1750});
    r.image16s(st222::SCRIPT_CASES,
               {62,   126,  136,  156,  200,  238,  250,  388,  598,  778,  866,  950,  1086,
                1144, 1254, 1322, 1550, 1698, 1802, 1884, 1920, 2038, 2084, 2110, 2146, 2178});
    r.load();
    f.put32(game::STAGE_FRAME_HOOK, st222::F_060994F4);

    constexpr uint32_t REC = 0x060C6000, ACTOR0 = 0x060C1000;
    f.fill(REC, REC + 240, 0);
    f.put16(REC + 2, 1);
    f.put8(k0::STORY_EVENT, 0);
    f.fill(ACTOR0, ACTOR0 + 440, 0);
    f.put32(ACTOR0 + act::X, 0x04800000u);
    for (int s = 0; s < 32; ++s) f.put32(k0::STORY_ACTORS + 4 * s, 0);
    f.put32(k0::STORY_ACTORS, ACTOR0);
    // The kernel's run-time absolute value, as the kernel computes it.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    r.loaders({game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_060620F6, game::F_0606AA00});

    r.system_frame(REC);
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u) << "the first frame starts the opening";
    EXPECT_EQ(f.get8(REC + 10), 1u);
    EXPECT_EQ(f.get8(REC + 11), 1u) << "and runs its sub-state 0";
    EXPECT_EQ(f.get8(REC + 12), 8u);

    r.system_frame(REC);
    EXPECT_EQ(f.get8(REC + 11), 2u) << "slot 0 is far enough to the right";
    EXPECT_EQ(gt_hex(f.get32(REC + 56)), "05800000");
    EXPECT_EQ(f.get8(REC + 12), 3u);

    r.system_frame(REC);
    EXPECT_EQ(f.get8(REC + 12), 1u) << "the slot step carried out slot 0's command 3";
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
