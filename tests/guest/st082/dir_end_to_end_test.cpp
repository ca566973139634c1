// The scene director end to end: GAME.BIN's table, a synthetic ST082.BIN written at 0x06098000 and
// activated by its hash; GAME.BIN's story system task calls the stage's frame hook every frame. The
// opening (event 1) runs from its first frame to the start of play, then slot 7's actor running low on
// points starts event 2. GAME.BIN's scene services stand in for their effects (the message queue, the
// camera window moving one step a frame, the spawn); the event blocks between the head and the last
// blocks hand the frame on as theirs do when their event does not run; the actor step lies in another
// part of the overlay and answers 1 (its command done) for every present slot.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "guest/game/module.h"
#include "guest/st082/st082.h"
#include "runtime/sh2.h"
#include "st082_rig.h"

namespace {

constexpr uint32_t TASK = 0x060C4000u;    // the system task's record
constexpr uint32_t EFFECT = 0x060C4400u;  // the display-effect task
constexpr uint32_t PANEL = 0x060C4600u;   // the display task made for slot 7's actor
constexpr uint32_t ACTOR7 = 0x060C5000u;  // the actor the spawn puts into slot 7
constexpr uint32_t BLOCKS = 0x0609BD24u;  // the last blocks

TEST(St082DirEndToEnd, OpeningToPlayThenEventTwo) {
    guest_fixture f{nullptr};
    sh2_test_install(&game_module);
    sh2_module st082 = st082_module;
    st082.size = st082::IMAGE_END - st082::IMAGE;     // the disc's file size stands in
    const std::vector<uint8_t> image(st082.size, 0);  // the director reads nothing of its image
    st082.hash = sh2_fnv1a64(image.data(), image.size());
    const sh2_module *list[] = {&st082, nullptr};
    sh2_overlay_register(list);
    f.put_bytes(st082::IMAGE, image);
    sh2_overlay_loaded("ST082.BIN", st082::IMAGE, st082.size);
    ASSERT_TRUE(sh2_overlay_is_active(&st082));

    // GAME.BIN's world: the hook stored by the stage entry, no actor but slot 0's, player 1 on cast
    // member 1, the display effect run out.
    f.fill(TASK, TASK + 256, 0);
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.fill(ACTOR7, ACTOR7 + 440, 0);
    f.fill(PANEL, PANEL + 256, 0);
    f.put32(k0::STORY_ACTORS, 0x060C6000u);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    f.put8(k0::STORY_PARTY + 1, 1);
    f.put8(k0::STORY_PARTY + 2, 0xFF);
    f.put32(game::STAGE_FRAME_HOOK, st082::F_060994E4);
    f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
    f.put16(EFFECT + 12, 0);
    f.put32(game::CAMERA + cam::EDGE_L, 0x04000000u);
    f.put32(game::CAMERA + cam::EDGE_R, 0x05400000u);

    std::deque<uint32_t> queue;
    std::vector<uint32_t> shown;
    f.stub(game::F_06064B84, [&](sh2_ctx &c) {
        queue.push_back(c.r[4]);
        shown.push_back(c.r[4]);
    });
    f.stub(game::F_06064C34, [&](sh2_ctx &c) { c.r[0] = queue.empty() ? 0 : queue.front(); });
    f.stub(game::F_06062568, [&](sh2_ctx &c) { c.r[0] = f.get8(k0::STORY_EVENT); });
    f.stub_ret(game::F_060624B0, 0);
    f.stub(game::F_060621BC, [&](sh2_ctx &c) {
        for (uint32_t o = 11; o < 36; ++o) f.put8(c.r[4] + o, 0);
    });
    f.stub(game::F_060626F0, [&](sh2_ctx &c) {
        f.put32(c.r[4] + 68, f.get32(c.r[4] + 56));
        f.put32(c.r[4] + 72, f.get32(c.r[4] + 76));
    });
    // The camera window: the centre one step of 0x80000 a frame toward its target.
    f.stub(game::F_0606272A, [&](sh2_ctx &c) {
        const int32_t at = (int32_t)f.get32(c.r[4] + 68), to = (int32_t)f.get32(c.r[4] + 56);
        const int32_t d = to - at;
        f.put32(c.r[4] + 68, (uint32_t)(d > 0x80000 ? at + 0x80000 : d < -0x80000 ? at - 0x80000 : to));
    });
    f.stub(game::F_060620F6, [&](sh2_ctx &c) {
        f.put32(ACTOR7 + act::X, c.r[6]);
        f.put32(k0::STORY_ACTORS + 4 * c.r[5], ACTOR7);
        c.r[0] = ACTOR7;
    });
    f.stub_ret(game::F_06061B94, PANEL);
    for (uint32_t a : {game::F_0606261A, game::F_060625CC, game::F_0606354A, k0::F_06008714, k0::F_060086D4,
                       k0::F_060089BA})
        f.stub(a);
    f.stub(st082::F_0609C486,
           [&](sh2_ctx &c) { c.r[0] = f.get32(k0::STORY_ACTORS + 4 * c.r[4]) ? 1 : 0xFFFFFFFFu; });
    f.stub(st082::F_0609AEA2, [&](sh2_ctx &c) {
        c.r[3] = k0::STORY_EVENT;
        c.r[0] = (uint32_t)(int32_t)(int8_t)f.get8(k0::STORY_EVENT);
        c.t = c.r[0] == 2;
        sh2_call(&c, BLOCKS);
    });
    auto frame = [&] {
        f.c.r[4] = TASK;
        f.run(game::F_06062238);
    };
    auto step = [&] { return f.get8(TASK + 11); };

    // The first frame: the system task sets itself up; the hook starts the opening and runs its step 0.
    frame();
    EXPECT_EQ(f.get16(TASK + 2), 1u);
    EXPECT_EQ(f.get8(TASK + 10), 1u);
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u);
    EXPECT_EQ(gt_hex(f.get32(TASK + 68)), "05000000") << "the camera at X 1280.0";
    EXPECT_EQ(step(), 1u);
    EXPECT_EQ(f.get32(TASK + 52), 48u);
    for (uint32_t s : {0u, 1u, 2u}) EXPECT_EQ(f.get8(TASK + 12 + s), 4u) << s;

    // 48 frames of waiting, then slot 7's actor arrives 384.0 past the formation with message 40.
    int n = 0;
    while (step() == 1 && n < 100) {
        frame();
        ++n;
    }
    EXPECT_EQ(n, 48);
    EXPECT_EQ(gt_hex(f.get32(ACTOR7 + act::X)), "06800000");
    EXPECT_EQ(f.get8(ACTOR7 + act::FACING), 1u);
    EXPECT_EQ(shown, std::vector<uint32_t>{40});

    // The message stays up for a while; once it is gone the formation moves 96.0 short of slot 7.
    for (int k = 0; k < 5; ++k) frame();
    EXPECT_EQ(step(), 2u);
    queue.clear();
    frame();
    EXPECT_EQ(step(), 3u);
    EXPECT_EQ(gt_hex(f.get32(TASK + 56)), "06200000");

    // The camera moves 0x80000 a frame: 0x01200000 to go takes 36 frames, then message 41.
    n = 0;
    while (step() == 3 && n < 100) {
        frame();
        ++n;
    }
    EXPECT_EQ(n, 36) << "the arrival seen in the frame of the last step";
    EXPECT_EQ(shown, (std::vector<uint32_t>{40, 41}));
    EXPECT_EQ(f.get8(TASK + 12 + 7), 3u);
    queue.clear();
    frame();
    EXPECT_EQ(step(), 5u);
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 0u) << "play starts";
    EXPECT_EQ(f.get8(ACTOR7 + act::CAMERA_MARK), 1u);

    // Play: slot 7's actor at 101 of 800 points leaves the scene state alone; at 100 event 2 starts,
    // and its block fades the music from level 7 in the same frame.
    f.put16(ACTOR7 + act::POINTS_MAX, 800);
    f.put16(ACTOR7 + act::POINTS, 101);
    for (int k = 0; k < 3; ++k) frame();
    EXPECT_EQ(f.get8(TASK + 10), 1u);
    f.put16(ACTOR7 + act::POINTS, 40);
    f.calls.clear();
    frame();
    EXPECT_EQ(f.get8(TASK + 10), 2u);
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 2u);
    EXPECT_EQ(f.get16(ACTOR7 + act::POINTS), 100u);
    EXPECT_EQ(f.get32(TASK + 52), 111u);
    const auto levels = calls_to(f, k0::F_060086D4);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].r[4], 7u);
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
