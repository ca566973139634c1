// The event director on the stage rig: GAME.BIN's table, a synthetic ST093.BIN written at 0x06098000 and
// activated by its hash, the frame hook word as the stage entry leaves it; GAME.BIN's system task runs
// frames over the director natively: the opening scene from its start through its phases to scene 8,
// then scene 8's first phases.
// The stage entry and the actor routine lie in another part of this overlay; the CD-DA, message and
// spawn services stand in, the script step runs as built on empty actor slots.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st093/module.h"
#include "guest/st093/st093.h"
#include "stage/stage_rig.h"

namespace {

TEST(St093DirectorRig, OpeningToSceneEightUnderGameTask) {
    stage_rig r(st093_module, {}, st093::IMAGE_END);
    guest_fixture &f = r.f;
    // What the frames read of the file: scene 8's phase table (offsets of the 31 bodies from 06099BB2).
    constexpr uint32_t PHASE_BODIES[31] = {
        0x06099C02, 0x06099C42, 0x06099C9E, 0x06099CF8, 0x06099D84, 0x06099E14, 0x06099E5C, 0x06099ED0,
        0x06099F66, 0x0609A114, 0x0609A23C, 0x0609A292, 0x0609A360, 0x0609A3F4, 0x0609A474, 0x0609A574,
        0x0609A60C, 0x0609A666, 0x0609A6DC, 0x0609A70A, 0x0609A854, 0x0609A944, 0x0609A9C4, 0x0609AA22,
        0x0609AA66, 0x0609AAD8, 0x0609AB3C, 0x0609AB80, 0x0609ABD8, 0x0609AC8A, 0x0609AD60,
    };
    for (uint32_t k = 0; k < 31; ++k)
        r.image16(0x06099BC4u + 2 * k, (uint16_t)(PHASE_BODIES[k] - 0x06099BB2u));
    r.load();
    f.put32(game::STAGE_FRAME_HOOK, 0x060994E4u);  // what the stage entry stores
    f.fill(STAGE_TASK, STAGE_TASK + 240, 0);
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE}) f.fill(t, t + 128, 0);
    f.fill(k0::STORY_PARTY, k0::STORY_PARTY + 32, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, 1 + k);
    constexpr uint32_t FX = 0x060C7800u;
    f.fill(FX, FX + 16, 0);
    f.put32(game::DISPLAY_EFFECT_PTR, FX);
    for (uint32_t a : {k0::F_060086D4, k0::F_060089BA, k0::F_06008714, game::F_060620F6, game::F_06064B84})
        f.stub(a);
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub_ret(game::F_06064C34, 0);
    f.stub_ret(game::F_060624B0, 0);

    r.system_frame();
    EXPECT_EQ(f.get16(STAGE_TASK + 2), 1u) << "the system task set itself up";
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u) << "the director started scene 1";
    EXPECT_EQ(f.get8(STAGE_TASK + 10), 1u) << "director step 1";
    EXPECT_EQ(f.get8(STAGE_TASK + 11), 1u) << "the opening's phase 0 ran in the same frame";
    ASSERT_EQ(r.called(game::F_060620F6).size(), 2u) << "slot 7's actor and character 1 (its slot empty)";

    // The music up over 112 frames, the walk, 48 idle frames, the two messages, slot 8's arrival, 256
    // frames of its bursts, 128 more: scene 8.
    const int n = r.system_frames(700, {}, [&] { return f.get8(k0::STORY_EVENT) == 8; });
    EXPECT_LT(n, 700);
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 8u);
    EXPECT_EQ(f.get8(STAGE_TASK + 11), 6u) << "the opening's last phase";

    // The next frame: step 1 sees scene 8, resets the record (the camera list and target spread kept) and
    // moves to step 5; scene 8's frame runs from its script pass on.
    r.system_frame();
    EXPECT_EQ(f.get8(STAGE_TASK + 10), 5u);
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 8u);
    r.system_frames(30);
    EXPECT_NE(f.get8(STAGE_TASK + 11), 0u) << "scene 8's phases moved on";
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
