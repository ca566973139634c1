// The stage on the stage rig: GAME.BIN's table, a synthetic ST112.BIN written at 0x06098000 and activated
// by its hash (zeros but for the slot step's command table). The stage's entry, its scene routine's head
// and its per-kind routines lie outside the rows built here, so the run starts at the routines that are:
// a scene slot steps an actor through two commands by the image's table, and the computer-control task
// plays that actor from its set-up through its frames against an opponent to its end, every call of
// them native (nothing reaches the interpreter).
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/module.h"
#include "guest/st112/st112.h"
#include "stage/stage_rig.h"

namespace {

constexpr uint32_t SCENE = 0x060C3000u;    // the scene record
constexpr uint32_t CONTROL = 0x060C5000u;  // the control task's record
// The overlay's command table: entry c - 2 for the codes 2 to 56.
constexpr int16_t TABLE[55] = {116,  166,  204,  394,  642,  814,  1130, 1226, 1288, 1442, 1494,
                               1540, 1712, 1974, 2342, 2522, 2662, 2720, 2766, 3034, 3106, 3326,
                               3480, 3630, 3898, 3950, 4142, 4334, 4396, 4554, 4770, 4878, 4916,
                               4954, 5000, 5068, 5174, 5248, 5300, 5410, 5506, 5598, 5738, 5802,
                               6234, 6360, 6582, 6698, 6854, 7010, 7170, 7294, 7330, 7386, 7424};

TEST(St112EndToEnd, SlotStepsThenTheControlTaskFromSetUpToItsEnd) {
    stage_rig r(st112_module);
    guest_fixture &f = r.f;
    for (int i = 0; i < 55; ++i) r.image16(st112::SLOT_COMMANDS + 2 * i, (uint16_t)TABLE[i]);
    r.load();

    const uint32_t a = stage_actor_at(1), o = stage_actor_at(2);
    for (uint32_t x : {a, o}) {
        f.fill(x, x + 440, 0);
        f.put16(x + act::RUN, 4);
        f.put16(x + act::STATE, 1);
        f.put32(x + act::FLOOR, 0x00500000u);
        f.put32(x + act::HEIGHT, 0x00500000u);
    }
    f.put32(a + act::X, 0x01000000u);
    f.put32(o + act::X, 0x01200000u);  // 2.0 ahead
    f.put32(k0::STORY_ACTORS + 4 * 1, a);
    f.put32(k0::STORY_ACTORS + 4 * 2, o);

    // The scene's slot step: command 2 turns the standing actor toward the counter and finishes; command 3
    // puts it into action 3 in motion mode 2. The slot's result is its command byte.
    f.stub(game::F_06062810);
    f.stub(game::F_0606C5F0);
    f.fill(SCENE, SCENE + 240, 0);
    f.put8(a + act::ACTION, 16);
    f.put8(SCENE + 12 + 1, 2);
    f.put32(SCENE + 80 + 4, 0x00123456u);
    f.c.r[4] = 1, f.c.r[5] = SCENE, f.c.r[6] = 1;
    f.run(st112::F_0609CA50);
    EXPECT_EQ(f.c.r[0], 1u);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_06062810));
    EXPECT_EQ(gt_hex(f.calls[0].r[5]), "00123456");
    f.put8(SCENE + 12 + 1, 3);
    f.c.r[4] = 1, f.c.r[5] = SCENE, f.c.r[6] = 1;
    f.run(st112::F_0609CA50);
    EXPECT_EQ(f.c.r[0], 1u);
    EXPECT_EQ(f.get8(a + act::ACTION), 3u);
    EXPECT_EQ(f.get8(a + act::MOTION), 2u);

    // The control task as the kernel's walk runs it, once a frame: waiting while the actor's task is
    // not running, then the neutral start, then frames against the nearest opponent, then the end.
    for (uint32_t s :
         {game::F_06061B94, game::F_0606C70E, game::F_0606CBF8, game::F_0606EEFE, k0::F_060093FA})
        f.stub(s);
    f.stub_ret(game::F_0606ECF2, o);
    f.stub_ret(game::F_0606EA28, o);
    f.stub_ret(game::F_0606EF58, 1);
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.fill(CONTROL, CONTROL + 36, 0);
    f.put16(CONTROL + ctl::RUN, 1);
    f.put32(CONTROL + ctl::ACTOR, a);
    f.put16(a + act::STATE, 0);
    auto frame = [&] {
        f.c.r[4] = CONTROL;
        f.run(st112::F_0609FA18);
    };
    frame();
    EXPECT_EQ(f.get16(CONTROL + ctl::STATE), 0u) << "waiting for the actor";
    f.put16(a + act::STATE, 1);
    frame();
    EXPECT_EQ(f.get16(CONTROL + ctl::STATE), 16u);
    EXPECT_EQ(f.get8(a + act::ACTION), 16u);
    EXPECT_EQ(f.get8(a + act::MOTION), 2u);
    // Both on their floors 2.0 apart: the even draw's close row, the turn toward O.
    f.random_script({0x1634, 1, 2});
    frame();
    EXPECT_EQ(gt_hex(f.get32(CONTROL + ctl::TARGET)), gt_hex(o));
    EXPECT_EQ(gt_hex(f.get32(CONTROL + ctl::OPPONENT)), gt_hex(o));
    EXPECT_EQ(f.get16(CONTROL + ctl::RETARGET), 0x0434u) << "the draw AND 0x4FF";
    EXPECT_EQ(f.get16(a + act::HELD), 0x20u);
    EXPECT_EQ(f.get16(a + act::PRESSED), 1u);
    EXPECT_EQ(r.called(game::F_0606EEFE).size(), 1u);
    ASSERT_FALSE(f.calls.empty());
    EXPECT_EQ(gt_hex(f.calls.back().addr), gt_hex(game::F_0606CBF8)) << "the guard reaction last";
    // The actor's task finishing: the control task ends and frees itself in the same frame.
    f.put16(a + act::STATE, 2);
    frame();
    EXPECT_EQ(f.get16(CONTROL + ctl::STATE), 49u);
    ASSERT_EQ(r.called(k0::F_060093FA).size(), 1u);
    EXPECT_EQ(gt_hex(r.called(k0::F_060093FA)[0].r[4]), gt_hex(CONTROL));
}

}  // namespace
