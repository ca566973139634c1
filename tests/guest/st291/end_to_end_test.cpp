// The stage end to end on the stage rig: the descriptor as registered, a synthetic ST291.BIN with its
// mode table written at 0x06098000 and activated by its hash; the stage character's motion dispatcher and
// action choice run natively for an actor of the stage over sixteen frames (the first half's actor
// routine that calls them is not translated yet, so the test calls them as it does).
#include <gtest/gtest.h>

#include "guest/bv_modules.h"
#include "guest/st291/st291.h"
#include "runtime.h"
#include "stage/stage_rig.h"

namespace {

TEST(St291EndToEnd, DescriptorAndTheCharacterStepsOnTheLoadedImage) {
    EXPECT_STREQ(st291_module.name, "ST291.BIN");
    EXPECT_EQ(gt_hex(st291_module.addr), "06098000");
    EXPECT_EQ(st291_module.size, 39888u);
    EXPECT_EQ(gt_hex(st291::IMAGE_END), gt_hex(st291_module.addr + st291_module.size));
    EXPECT_EQ(st291_module.table, st291_funcs);
    int listed = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st291_module;
    EXPECT_EQ(listed, 1) << "registered once for activation by content hash";

    stage_rig r(st291_module);
    guest_fixture &f = r.f;
    ASSERT_EQ(r.desc.size, 39888u);
    r.image16(st291::MODE_CASES + 2 * (42 - 17), 276);  // the landing slam
    r.load();
    st291_runtime(f);
    for (uint32_t s : {game::F_06077FFC, game::F_0606F06C, game::F_0606AA00, k0::F_06009764, k0::F_06009772,
                       k0::F_060094F4, k0::F_06009478})
        f.stub(s, [](sh2_ctx &c) { c.r[0] = 0; });
    f.random_script({1, 2, 3, 4, 5, 6});

    // A stage character flying down in motion mode 42 on a held frame, asking for the action choice.
    constexpr uint32_t A = 0x060C1000u;
    f.fill(A, A + 440, 0);
    f.put8(A + act::MOTION, 42);
    f.put8(A + act::FRAME_LEN, 255);
    f.put32(A + act::HEIGHT, 0xFFF00000);
    f.put32(A + act::VHEIGHT, 0x00020000);
    f.put16(A + act::SCALE, 0x100);
    int landed_at = -1;
    for (int frame = 0; frame < 16; ++frame) {
        f.put16(A + act::TICKS, (uint16_t)frame);
        f.put8(A + act::RERUN, 1);
        f.c.r[4] = A;
        f.run(st291::F_0609FADE);
        EXPECT_EQ(f.get8(A + act::RERUN), 0u) << "the choice ran and the request is cleared";
        if (landed_at < 0 && f.get8(A + act::FRAME) == 1) landed_at = frame;
    }
    EXPECT_EQ(landed_at, 7) << "16.0 up at 2.0 a frame";
    EXPECT_EQ(f.get32(A + act::HEIGHT), 0u);
    EXPECT_EQ(calls_to(f, game::F_06077FFC).size(), 0u) << "the last frame is no multiple of 8";
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
