// Scene 1, the mode-1 block of the scene routine: its slot pass and its thirteen states.
#include <gtest/gtest.h>

#include "scene_rig.h"

namespace {

using namespace scene_rig_ns;
using scene1_rig = scene_rig;

// Drives scene 1 through its states and checks the calls, spawns, slot steps, timers and camera
// fields they leave behind. A run first passes eight slots to the step routine and then executes
// the body of the current state. Tests seed a state through the rig, set the conditions it waits
// for, such as busy slots, the message queue or the camera position, and run again. Several tests
// carry one rig through successive states, so their blocks depend on the order they stand in. The
// last state clears the story event, after which a run makes no calls.
TEST(St052Scene1, SlotPassThenTheState) {
    // Past the last state only the slot pass runs: slot 0, the five fixed slots, then 7 and 8.
    for (uint8_t state : {13, 0xFF}) {
        SCOPED_TRACE(state);
        scene1_rig r(state);
        r.run();
        const auto steps = calls_to(r.f, st052::F_0609ACCC);
        ASSERT_EQ(steps.size(), 8u);
        // Slots 0 to 5 pass their own position as the index, while 7 and 8 pass 255.
        const uint32_t slots[] = {0, 1, 2, 3, 4, 5, 7, 8}, index[] = {0, 1, 2, 3, 4, 5, 255, 255};
        for (size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(steps[i].r[4], slots[i]) << i;
            EXPECT_EQ(steps[i].r[6], index[i]) << i;
            EXPECT_EQ(gt_hex(steps[i].r[5]), gt_hex(REC));
        }
        // Eight calls in total, the same as the slot pass, proves that no state body ran.
        EXPECT_EQ(r.f.calls.size(), 8u);
    }
    // Another scene mode: nothing of the block.
    scene1_rig n(0);
    n.f.put8(k0::STORY_EVENT, 0);
    n.run();
    EXPECT_TRUE(n.f.calls.empty());
}

// One run of state 0 makes all eight spawns. The recorded return address ties each row to its own
// call site, so two spawns with swapped arguments cannot pass.
TEST(St052Scene1, FirstActorsAroundTheCamera) {
    scene1_rig r(0);
    r.run();
    // clang-format off
    const spawn_rec want[] = {
        {19, 8, CAM_X + 0x300000, 0, 0x0609A19E, 0, 0, 18, 49},
        {26, 7, CAM_X + 0xB00000, 0x600000, 0x0609A1DA, 2, 16, 30, 31},
        {15, 9, CAM_X - 0x400000, 0xFFE00000, 0x0609A208, 2, 24, 30, 0},
        {15, 10, CAM_X - 0x400000, 0x500000, 0x0609A236, 2, 24, 30, 0},
        {49, 11, CAM_X - 0x700000, 0x900000, 0x0609A264, 2, 24, 30, 0},
        {23, 13, CAM_X, 0x200000, 0x0609A29A, 2, 0, 0, 0},
        {23, 14, CAM_X + 0x300000, 0x600000, 0x0609A2C0, 2, 0, 0, 0},
        {23, 15, CAM_X, 0xA00000, 0x0609A2E2, 2, 0, 0, 0},
    };
    // clang-format on
    ASSERT_EQ(r.spawns.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        const spawn_rec &g = r.spawns[i], &w = want[i];
        EXPECT_EQ(g.kind, w.kind);
        EXPECT_EQ(g.slot, w.slot);
        EXPECT_EQ(gt_hex(g.x), gt_hex(w.x));
        // Depth is signed: 0xFFE00000 in the third row is -0x200000.
        EXPECT_EQ(gt_hex(g.z), gt_hex(w.z));
        EXPECT_EQ(gt_hex(g.ret), gt_hex(w.ret));
        EXPECT_EQ(g.flags, w.flags);
        EXPECT_EQ(g.side, w.side);
        EXPECT_EQ(g.level, w.level);
        EXPECT_EQ(g.subtask, w.subtask);
    }
    EXPECT_EQ(r.f.get8(actor_at(8) + act::FACING), 1u);
    EXPECT_EQ(r.f.get8(actor_at(8) + 116), 0xFFu);
    EXPECT_EQ(r.f.get8(actor_at(7) + act::ACTION), 1u);
    for (uint32_t s : {9u, 10u, 11u}) {
        EXPECT_EQ(r.f.get8(actor_at(s) + act::ACTION), 101u) << s;
        EXPECT_EQ(r.f.get8(actor_at(s) + 116), 16u) << s;
    }
    EXPECT_EQ(calls_to(r.f, game::F_06061CC6).size(), 6u);
    for (uint32_t s : {0u, 1u, 2u}) EXPECT_EQ(r.step(s), 5u);
    EXPECT_EQ(r.timer(), 64u);
    EXPECT_EQ(r.state(), 1u);
}

// A non-zero halfword at EFFECT + 12 holds the timer at 2. Once it is 0, one run takes the timer
// to 1 with no spawn, and the next takes it to 0 and spawns in that same frame.
TEST(St052Scene1, ThrowersWaitForTheRampAndTheTimer) {
    scene1_rig r(1);
    r.f.put32(REC + 52, 2);
    r.f.put16(EFFECT + 12, 5);
    r.run();
    EXPECT_EQ(r.timer(), 2u) << "not counted while the colour ramp runs";
    r.f.put16(EFFECT + 12, 0);
    r.run();
    EXPECT_EQ(r.timer(), 1u);
    EXPECT_TRUE(r.spawns.empty());
    r.run();
    ASSERT_EQ(r.spawns.size(), 3u);
    // This is the order of the spawn calls, not slot order: 16 comes last.
    const uint32_t slots[] = {17, 18, 16};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(r.spawns[i].kind, 15u);
        EXPECT_EQ(r.spawns[i].slot, slots[i]);
        EXPECT_EQ(r.spawns[i].level, 20u);
        EXPECT_EQ(r.spawns[i].subtask, 8u);
    }
    EXPECT_EQ(gt_hex(r.spawns[1].x), gt_hex(CAM_X - 0x1A00000));
    EXPECT_EQ(calls_to(r.f, game::F_06061B94).size(), 3u);
    for (uint32_t s : {0u, 1u, 2u}) EXPECT_EQ(r.step(s), 6u);
    // This counter is what the next state uses for the objects still to be thrown.
    EXPECT_EQ(r.f.get32(REC + 48), 6u);
    EXPECT_EQ(r.timer(), 0u);
    EXPECT_EQ(r.state(), 2u);
}

TEST(St052Scene1, SixObjectsThrownInTurn) {
    scene1_rig r(2);
    r.f.put32(REC + 48, 6);
    const uint32_t params = 0x060C7000;
    // Positions are derived from the slot number, so a wrong thrower or target shows in the
    // result: slot 17 stands at 0x02100000 and slot 7 at 0x01700000.
    for (uint32_t s : {16u, 17u, 18u}) {
        r.put_actor(s, 0x01000000 + 0x100000 * s, 0x100000);
        r.f.put32(actor_at(s) + act::PARAMS, params);
    }
    // The odd low bit fixes the order of the arithmetic. Halving first gives 0x00280000, then the
    // negation 0xFFD80000; negating before an arithmetic shift would give 0xFFD7FFFF.
    r.f.put32(params + 28, 0x00500001);
    for (uint32_t s : {7u, 8u, 13u, 14u, 15u}) r.put_actor(s, 0x01000000 + 0x100000 * s, 0x400000);
    r.busy = 1;
    r.run();
    EXPECT_TRUE(calls_to(r.f, k0::F_06009478).empty()) << "fixed slots busy: the timer is not counted";
    EXPECT_EQ(r.timer(), 0u);
    r.busy = 0;
    std::vector<int> thrown_at;
    // The limit of 100 frames ends the loop if the state never changes; the sixth throw is due at
    // frame 81.
    for (int frame = 0; frame < 100 && r.state() == 2; ++frame) {
        r.run();
        // The call list starts afresh with every run, so a non-empty result means a throw in this
        // very frame.
        if (!calls_to(r.f, k0::F_06009478).empty()) thrown_at.push_back(frame);
        if (thrown_at.size() == 1 && calls_to(r.f, k0::F_06009478).size() == 1) {
            // The first object: from slot 17 toward slot 7 less 0x300000 in depth.
            const auto div = calls_to(r.f, k0::F_0601B6A0);
            ASSERT_EQ(div.size(), 2u);
            EXPECT_EQ(gt_hex(div[0].pr), "0609A5A2");
            EXPECT_EQ(gt_hex(div[1].pr), "0609A5C0");
            // The distance is -0xA00000, and dividing by 96 truncates toward zero to -109226,
            // stored as 0xFFFE5556.
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + 136)), gt_hex((uint32_t)((int32_t)(0x700000 - 0x1100000) / 96)));
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + 144)), "00000000") << "(0x400000 - 0x100000 - 0x300000) / 96";
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::X)), gt_hex(0x01000000 + 0x100000 * 17));
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::HEIGHT)), gt_hex(0u - 0x00280000u)) << "-(h / 2)";
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + 140)), "FFFA0000");
            EXPECT_EQ(r.f.get32(OBJ + 152), 0x2000u);
            EXPECT_EQ(r.f.get16(OBJ + 182), 128u);
            EXPECT_EQ(r.f.get8(OBJ + act::ACTION), 7u);
            EXPECT_EQ(r.f.get8(OBJ + act::MOTION), 4u);
            EXPECT_EQ(r.f.get8(OBJ + act::BIT), 31u);
            EXPECT_EQ(r.f.get8(OBJ + 116), 0xFFu);
        }
        // The object is blanked after every frame so that the next throw fills an empty record.
        r.f.fill(OBJ, OBJ + 440, 0);
    }
    ASSERT_EQ(thrown_at.size(), 6u);
    // The gaps differ from throw to throw, so checking only the total would miss two waits that
    // had changed places.
    const int gaps[] = {17, 5, 17, 17, 25};
    EXPECT_EQ(thrown_at[0], 0) << "the first object leaves at once";
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(thrown_at[i + 1] - thrown_at[i], gaps[i]) << i;
    EXPECT_EQ(r.state(), 3u) << "in the frame of the sixth";
    for (uint32_t s : {0u, 1u, 2u}) {
        EXPECT_EQ(r.step(s), 3u);
        EXPECT_EQ(gt_hex(r.word(s)), gt_hex(CAM_X - 0x2000000));
    }
    EXPECT_EQ(r.step(8), 7u);
    // No room for an object: the timer stays negative and the next frame tries again.
    scene1_rig n(2);
    n.f.put32(REC + 48, 6);
    // With the object routine returning 0, the timer goes from 0 to -1 and the count stays 6, so
    // the throw is not lost.
    n.f.stub_ret(k0::F_06009478, 0);
    n.run();
    EXPECT_EQ(n.timer(), 0xFFFFFFFFu);
    EXPECT_EQ(n.f.get32(REC + 48), 6u);
}

TEST(St052Scene1, MoreActorsMessagesAndTheMusic) {
    // State 3 waits for slots 13 to 15, then three more actors; the camera toward slot 12's.
    scene1_rig r(3);
    r.f.stub_ret(game::F_0606352A, 1);
    r.run();
    EXPECT_EQ(r.state(), 3u);
    r.f.stub_ret(game::F_0606352A, 0);
    r.run();
    ASSERT_EQ(r.spawns.size(), 3u);
    EXPECT_EQ(r.spawns[0].subtask, 39u);
    EXPECT_EQ(r.spawns[2].kind, 14u);
    EXPECT_EQ(r.spawns[2].slot, 12u);
    EXPECT_EQ(r.spawns[2].subtask, 50u);
    EXPECT_EQ(r.spawns[2].level, 30u);
    EXPECT_EQ(r.f.get16(TASK + 128), 0xFFFDu) << "bit 1 cleared twice, the third task untouched";
    EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), gt_hex(CAM_X - 0x2400000 + 0x800000));
    EXPECT_EQ(r.state(), 4u);
    // State 4: the camera there, message 1.
    r.run();
    EXPECT_TRUE(r.messages.empty());
    // The state compares the camera's target at REC + 56 with its position at REC + 68; copying
    // one to the other lets it arrive.
    r.f.put32(REC + 68, r.f.get32(REC + 56));
    r.run();
    EXPECT_EQ(r.messages, std::vector<uint32_t>{1});
    EXPECT_EQ(r.timer(), 112u);
    EXPECT_EQ(r.state(), 5u);
    // State 5: the fade waits for the queue, 112 level calls, then track 12.
    r.queue = 0x8001;
    r.run();
    EXPECT_TRUE(calls_to(r.f, k0::F_060086D4).empty());
    r.queue = 0x10000;  // only the low 16 bits count
    std::map<uint32_t, int> levels;
    int frames = 0;
    // Slot 7 has to be in place before the loop, because the frame that leaves state 5 derives the
    // camera target from it: 0x03000000 - 0x800000 = 0x02800000.
    r.put_actor(7, 0x03000000);
    while (r.state() == 5 && frames < 200) {
        r.run();
        ++frames;
        for (const call_rec &c : calls_to(r.f, k0::F_060086D4)) {
            EXPECT_EQ(c.r[4], c.r[5]);
            levels[c.r[4]]++;
        }
    }
    // The level is the timer divided by 16, taken before it is decremented. A timer of 112 gives
    // level 7 once, 111 to 96 give level 6, and 15 to 1 give level 0 fifteen times. Those are 112
    // frames, and one more starts the track.
    EXPECT_EQ(frames, 113);
    EXPECT_EQ(levels[7], 1);
    for (uint32_t l = 1; l <= 6; ++l) EXPECT_EQ(levels[l], 16) << l;
    EXPECT_EQ(levels[0], 15);
    const auto track = calls_to(r.f, k0::F_06008714);
    ASSERT_EQ(track.size(), 1u);
    EXPECT_EQ(track[0].r[4], 12u);
    EXPECT_EQ(track[0].r[5], 15u);
    EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "02800000");
    EXPECT_EQ(gt_hex(r.f.get32(REC + 60)), "000C0000");
    // State 6: the camera at slot 7: slots 8, 2, 1, 0 turn toward it, slot 7 gets up.
    r.f.put32(REC + 68, r.f.get32(REC + 56));
    r.run();
    for (uint32_t s : {8u, 2u, 1u, 0u}) {
        EXPECT_EQ(r.step(s), 3u);
        EXPECT_EQ(gt_hex(r.word(s)), "03000000");
    }
    EXPECT_EQ(r.step(7), 2u);
    // State 7: slot 7 standing: messages 2 to 5.
    r.messages.clear();
    // Only action 16 counts as standing; with 22 the state waits and sends no message.
    r.f.put8(actor_at(7) + act::ACTION, 22);
    r.run();
    EXPECT_TRUE(r.messages.empty());
    r.f.put8(actor_at(7) + act::ACTION, 16);
    r.run();
    EXPECT_EQ(r.messages, (std::vector<uint32_t>{2, 3, 4, 5}));
    // State 8: once read, slot 7 walks left.
    r.queue = 3;
    r.run();
    EXPECT_EQ(r.state(), 8u);
    r.queue = 0;
    r.run();
    EXPECT_EQ(r.step(7), 14u);
    EXPECT_EQ(r.word(7), 0u);
    EXPECT_EQ(r.timer(), 48u);
    EXPECT_EQ(r.state(), 9u);
}

TEST(St052Scene1, CameraWindowAndTheEnd) {
    // State 9 after its timer: the window between slots 7 and 0.
    scene1_rig r(9);
    // A timer of 1 makes the next run the one in which the wait ends.
    r.f.put32(REC + 52, 1);
    // The odd bit tests the rounding of the midpoint: 0x03000001 + 0x01000000 halves to
    // 0x02000000, and taking off 0x300000 gives 0x01D00000.
    r.put_actor(7, 0x03000001);
    r.put_actor(0, 0x01000000);
    r.run();
    EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), gt_hex(0x02000000 - 0x300000));
    EXPECT_EQ(gt_hex(r.f.get32(REC + 72)), "00700000");
    EXPECT_EQ(gt_hex(r.f.get32(REC + 76)), "01000000");
    EXPECT_EQ(r.step(8), 7u);
    EXPECT_EQ(r.step(7), 14u);
    EXPECT_EQ(r.word(7), 1u);
    EXPECT_EQ(r.timer(), 64u);
    EXPECT_EQ(r.state(), 10u);
    // State 10 after its timer.
    r.f.put32(REC + 52, 1);
    r.run();
    for (uint32_t s : {0u, 1u, 2u}) EXPECT_EQ(r.step(s), 4u);
    EXPECT_EQ(r.step(8), 1u);
    EXPECT_EQ(r.timer(), 32u);
    // State 11: only while the fixed slots are idle.
    r.f.put32(REC + 52, 1);
    // Busy slots freeze the timer at 1, so the wait ends only in the first idle run.
    r.busy = 1;
    r.run();
    EXPECT_EQ(r.timer(), 1u);
    r.busy = 0;
    r.run();
    EXPECT_EQ(r.step(1), 17u);
    EXPECT_EQ(r.step(2), 17u);
    EXPECT_EQ(r.state(), 12u);
    // State 12: the end of the scene.
    r.f.put32(game::CAMERA + cam::EDGE_L, 0x05000000);
    r.f.put32(game::CAMERA + cam::EDGE_R, 0x06000000);
    // The byte starts at 9 so that the clearing can be seen.
    r.f.put8(actor_at(7) + 279, 9);
    r.run();
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
    EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::LIMIT_L)), "02000000");
    EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::LIMIT_R)), "07000000");
    EXPECT_EQ(r.f.get8(actor_at(7) + 260), 1u);
    EXPECT_EQ(r.f.get8(actor_at(7) + 279), 0u);
    EXPECT_EQ(r.f.get16(TASK + 128), 0xFFFCu);
    EXPECT_EQ(r.timer(), 256u);
    EXPECT_EQ(r.state(), 13u);
    calls got;
    // Leaving out the slot pass keeps just the calls of the state body, in order and with their
    // call sites.
    for (const call_rec &c : r.f.calls)
        if (c.addr != st052::F_0609ACCC) got.push_back({c.addr, c.pr});
    EXPECT_EQ(got, (calls{{game::F_06064C34, 0x0609AC52},
                          {game::F_060625CC, 0x0609AC68},
                          {game::F_06061B94, 0x0609AC9E}}));
    // The next frame: the block no longer runs.
    r.run();
    EXPECT_TRUE(r.f.calls.empty());
}

}  // namespace
