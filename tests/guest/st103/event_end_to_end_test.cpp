// The event routine end to end on the stage rig: a synthetic ST103.BIN with scene 8's step table,
// activated by its hash, the hook stored where the stage entry stores it, and GAME.BIN's system task
// calling it: the opening frame (scene 1 started, the window set), then scene 8 entered from state 3 and
// run through its first steps frame by frame (the event-script step stood in), with nothing reaching the
// interpreter.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "stage/stage_rig.h"

namespace {

TEST(St103EventEndToEnd, OpeningThenScene8ThroughTheHook) {
    stage_rig r(st103_module);
    const int16_t steps[] = {80, 144, 236, 326};
    for (int n = 0; n < 4; ++n) r.image16(st103::SCENE8_STEPS + 2 * n, (uint16_t)steps[n]);
    r.load();
    r.f.put32(game::STAGE_FRAME_HOOK, st103::F_060994F4);
    for (uint32_t s : {k0::F_060086D4, k0::F_060089BA, k0::F_06008714, game::F_060620F6, game::F_06064B84})
        r.f.stub(s);
    r.f.stub_ret(game::F_06064C34, 0);
    // The event-script step (another part of this overlay) stands in: it answers the slot's command.
    r.f.stub(st103::F_0609CD60,
             [&r](sh2_ctx &c) { c.r[0] = (uint32_t)(int8_t)r.f.get8(c.r[5] + 12 + c.r[4]); });
    r.f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    r.f.fill(STAGE_TASK, STAGE_TASK + 240, 0);
    r.f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    r.f.put8(k0::STORY_EVENT, 0);
    r.f.put8(k0::STORY_PAUSE, 0);
    for (uint32_t n = 0; n < 5; ++n) r.f.put32(game::FIXED_SLOTS + 4 * n, 1 + n);
    const uint32_t a0 = stage_actor_at(0), a7 = stage_actor_at(7);
    for (uint32_t a : {a0, a7}) r.f.fill(a, a + act::SIZE, 0);
    r.f.put32(k0::STORY_ACTORS, a0);
    r.f.put32(k0::STORY_ACTORS + 4 * 7, a7);
    r.f.put32(a0 + act::X, 0x00400000);
    r.f.put32(a7 + act::X, 0x00800000);

    // The opening: scene 1 and the fixed window, state 1.
    r.system_frame();
    EXPECT_EQ(r.f.get8(STAGE_TASK + 10), 1u);
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(STAGE_TASK + 56)), gt_hex(0x02800000u));

    // State 3 once scene 8 runs: the window rebuilt, state 7, and step 0 on the same frame.
    r.f.put8(STAGE_TASK + 10, 3);
    r.f.put8(k0::STORY_EVENT, 8);
    r.system_frame();
    EXPECT_EQ(r.f.get8(STAGE_TASK + 10), 7u);
    EXPECT_EQ(r.f.get8(STAGE_TASK + 11), 1u) << "step 0 ran";
    EXPECT_EQ(r.f.get8(STAGE_TASK + 12 + 7), 2u) << "slot 7 sent to the first fixed actor";

    // Step 1: the camera target at the middle of actors 0 and 7; step 2 waits for the camera.
    r.system_frame();
    EXPECT_EQ(r.f.get8(STAGE_TASK + 11), 2u);
    EXPECT_EQ(gt_hex(r.f.get32(STAGE_TASK + 56)), gt_hex(0x00600000u));
    EXPECT_TRUE(r.f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
