// Scene 2, the mode-2 block of the scene routine: its slot pass and its state machine.
#include <gtest/gtest.h>

#include "scene_rig.h"

namespace {

using namespace scene_rig_ns;

// Drives scene 2, which runs while the story event is 2, from the first walk through the
// reinforcements and the music change to the release of slot 12's actor. A run passes fifteen
// slots to the step routine and then executes the current state. The camera target saved in state
// 0 at REC + 164 is put back in state 4, and state 5 waits until the camera has reached it. State
// 1 branches on the players' vitality: with a rating of 0 it goes straight to state 4, otherwise
// states 2 and 3 come between.
struct scene2_rig : scene_rig {
    explicit scene2_rig(uint8_t state) : scene_rig(state) { f.put8(k0::STORY_EVENT, 2); }
};

TEST(St052Scene2, SlotPassThenTheState) {
    scene2_rig r(6);
    // Entry 2 of the fixed slots becomes the fourth step of the pass, because slot 0 is stepped
    // before the table is read.
    r.f.put32(game::FIXED_SLOTS + 8, 30);  // a fixed slot naming an empty slot: still stepped
    r.run();
    const auto steps = calls_to(r.f, st052::F_0609ACCC);
    ASSERT_EQ(steps.size(), 15u);
    const uint32_t slots[] = {0, 1, 2, 30, 4, 5, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    const uint32_t rets[] = {0x06099B2A, 0x06099B3A, 0x06099B4A, 0x06099B5A, 0x06099B6A,
                             0x06099B7A, 0x06099B88, 0x06099B96, 0x06099BA2, 0x06099BAE,
                             0x06099BBA, 0x06099BC6, 0x06099BD2, 0x06099BDE, 0x06099BEA};
    for (size_t i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(steps[i].r[4], slots[i]);
        // The first six steps pass their position and slots 12 to 20 pass 255, whatever slot
        // number the table names.
        EXPECT_EQ(steps[i].r[6], i < 6 ? i : 255u);
        EXPECT_EQ(gt_hex(steps[i].pr), gt_hex(rets[i]));
    }
    EXPECT_EQ(r.f.calls.size(), 15u) << "state 6: no body";
}

// The state needs idle fixed slots and slot 12 at action 16 together, so the two are released one
// at a time and the state must hold until both are met.
TEST(St052Scene2, WalkLeftOnceAllStand) {
    scene2_rig r(0);
    const uint32_t a12 = r.put_actor(12, 0x03000000);
    r.f.put8(a12 + act::ACTION, 22);
    r.f.put32(REC + 56, 0x0ABC0000);
    r.busy = 1;
    r.run();
    EXPECT_EQ(r.state(), 0u);
    r.busy = 0;
    r.run();
    EXPECT_EQ(r.state(), 0u) << "slot 12's actor not standing";
    r.f.put8(a12 + act::ACTION, 16);
    // This is slot 12's word, preset to 9 so that the 0 expected below must have been written.
    r.f.put32(REC + 128, 9);
    r.run();
    EXPECT_EQ(r.f.get32(game::CAMERA + cam::LIMIT_L), 0u);
    EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::LIMIT_R)), "70000000");
    EXPECT_EQ(gt_hex(r.f.get32(REC + 164)), "0ABC0000");
    EXPECT_EQ(r.word(12), 0u);
    EXPECT_EQ(r.step(12), 15u);
    EXPECT_EQ(r.state(), 1u);
}

// A player above half of the maximum counts 3, above a quarter 1, otherwise 0, and the two are
// added: 60 and 26 of 100 give 3 + 1 = 4. Both bounds are exclusive and truncated. With a maximum
// of 7 they are 3 and 1, so vitality 4 counts 3, 2 counts 1 and 1 counts nothing.
TEST(St052Scene2, ReinforcementsByThePlayersVitality) {
    struct row {
        const char *name;
        int16_t v1, m1, v2, m2;
        uint8_t p2;                   // slot 2's player byte
        uint32_t occupied;            // bit n: slot 13 + n already holds an actor
        uint32_t rating;              // the reinforcements asked for
        std::vector<uint32_t> slots;  // the slots spawned into
    };
    const row rows[] = {
        {"both above half: 3 + 3", 60, 100, 51, 100, 0, 0, 6, {13, 14, 15, 16, 17, 18}},
        {"above a quarter only: 1", 26, 100, 0, 100, 0, 0, 1, {13}},
        {"exactly half counts 1", 50, 100, 0, 100, 0, 0, 1, {13}},
        {"maximum 7: vitality 2 counts 1", 2, 7, 1, 7, 0, 0, 1, {13}},
        {"maximum 7: vitality 4 counts 3", 4, 7, 1, 7, 0, 0, 3, {13, 14, 15}},
        {"player 2 out: only slot 1", 60, 100, 60, 100, 0x80, 0, 3, {13, 14, 15}},
        {"rating 4 with 13 and 15 taken", 60, 100, 26, 100, 0, 0b101, 4, {14, 16}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        scene2_rig r(1);
        for (uint32_t s = 0; s < 3; ++s) r.f.put8(k0::STORY_PARTY + s, 0);
        // With 0x80 here slot 2 is ignored, although its actor still has vitality: 60 and 60 rate
        // 3 instead of 6.
        r.f.put8(k0::STORY_PARTY + 2, w.p2);
        const uint32_t a1 = r.put_actor(1, 0), a2 = r.put_actor(2, 0);
        r.f.put16(a1 + act::POINTS, (uint16_t)w.v1);
        r.f.put16(a1 + act::POINTS_MAX, (uint16_t)w.m1);
        r.f.put16(a2 + act::POINTS, (uint16_t)w.v2);
        r.f.put16(a2 + act::POINTS_MAX, (uint16_t)w.m2);
        // A taken slot uses up one of the reinforcements. Rating 4 covers slots 13 to 16, so with
        // 13 and 15 occupied only 14 and 16 are filled.
        for (uint32_t n = 0; n < 8; ++n)
            if (w.occupied & (1u << n)) r.put_actor(13 + n, 0);
        r.run();
        ASSERT_EQ(r.spawns.size(), w.slots.size());
        for (size_t i = 0; i < w.slots.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(r.spawns[i].slot, w.slots[i]);
            // The special kind goes to the first spawn made, not to slot 13: with 13 taken, slot
            // 14 gets it.
            EXPECT_EQ(r.spawns[i].kind, i == 0 ? 49u : 15u) << "only the first is of kind 49";
            EXPECT_EQ(r.spawns[i].subtask, i == 0 ? 39u : 8u);
            EXPECT_EQ(r.spawns[i].level, 20u);
            EXPECT_EQ(gt_hex(r.spawns[i].x), gt_hex(CAM_X - 0x2000000));
            EXPECT_EQ(gt_hex(r.spawns[i].z), "00600000");
            EXPECT_EQ(gt_hex(r.spawns[i].ret), i == 0 ? "06099E06" : "06099DB0");
        }
        EXPECT_EQ(calls_to(r.f, game::F_06061B94).size(), w.slots.size());
        EXPECT_EQ(r.f.get16(TASK + 128), 0xFFFDu) << "bit 1 cleared for the kind-49 actor's task";
        EXPECT_EQ(r.step(12), 10u);
        EXPECT_EQ(r.timer(), 128u);
        EXPECT_EQ(r.state(), 2u);
    }
    // Rating 0: the closing message, slot 12 turns toward the right limit.
    scene2_rig z(1);
    for (uint32_t s = 0; s < 3; ++s) z.f.put8(k0::STORY_PARTY + s, 0);
    const uint32_t a1 = z.put_actor(1, 0);
    z.f.put16(a1 + act::POINTS_MAX, 100);
    // 25 of 100 is exactly a quarter and so counts 0, and with slot 2 out the rating is 0.
    z.f.put16(a1 + act::POINTS, 25);
    z.f.put8(k0::STORY_PARTY + 2, 0x80);
    z.put_actor(12, 0x03300000);
    z.f.put32(game::CAMERA + cam::LIMIT_R, 0x07000000);
    z.run();
    EXPECT_TRUE(z.spawns.empty());
    EXPECT_EQ(z.messages, std::vector<uint32_t>{10});
    EXPECT_EQ(gt_hex(z.word(12)), "07000000");
    EXPECT_EQ(z.step(12), 3u);
    EXPECT_EQ(gt_hex(z.f.get32(REC + 56)), "03300000");
    EXPECT_EQ(z.timer(), 112u);
    EXPECT_EQ(z.state(), 4u);
    // Slot 12's step not done: waits.
    scene2_rig w(1);
    // State 1 goes by the value the step routine returns for slot 12; while that is still 15 it
    // does nothing.
    w.f.stub_ret(st052::F_0609ACCC, 15);
    w.run();
    EXPECT_EQ(w.state(), 1u);
    // A spawn that fails ends the loop.
    scene2_rig n(1);
    for (uint32_t s = 0; s < 3; ++s) n.f.put8(k0::STORY_PARTY + s, 0);
    const uint32_t b1 = n.put_actor(1, 0);
    n.f.put16(b1 + act::POINTS_MAX, 100);
    n.f.put16(b1 + act::POINTS, 90);
    n.f.put8(k0::STORY_PARTY + 2, 0x80);
    // 90 of 100 asks for three actors, but the first result of 0 ends the loop after one call, and
    // the state still advances.
    n.f.stub_ret(game::F_060620F6, 0);
    n.run();
    EXPECT_EQ(calls_to(n.f, game::F_060620F6).size(), 1u);
    EXPECT_EQ(n.state(), 2u);
}

TEST(St052Scene2, PausesMessageMusicAndTheEnd) {
    // State 2 after its 128 frames: slot 12 stands, slots 13 to 20 walk into formation.
    scene2_rig r(2);
    r.f.put32(REC + 52, 1);
    const uint32_t a12 = r.put_actor(12, 0x03000000);
    r.put_actor(0, 0x01230000);
    r.run();
    // Using at(0) makes a missing call fail as an exception instead of reading past an empty list.
    EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606C5F0).at(0).r[4]), gt_hex(a12));
    EXPECT_EQ(r.f.get8(a12 + act::ACTION), 16u);
    EXPECT_EQ(gt_hex(r.word(12)), "01230000");
    EXPECT_EQ(r.step(12), 3u);
    for (uint32_t s = 13; s <= 20; ++s) EXPECT_EQ(r.step(s), 11u) << s;
    EXPECT_EQ(r.timer(), 32u);
    EXPECT_EQ(r.state(), 3u);
    // State 3 after its 32 frames: message 11.
    r.f.put32(REC + 52, 1);
    r.run();
    EXPECT_EQ(r.messages, std::vector<uint32_t>{11});
    EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "03000000");
    EXPECT_EQ(r.timer(), 112u);
    EXPECT_EQ(r.state(), 4u);
    // State 4: the fade from 112, the pause, then track 7 once the queue is empty.
    r.f.put32(REC + 164, 0x05550000);
    // Here a queued message does not delay the fade; it only blocks the way out of the state.
    r.queue = 1;
    std::map<uint32_t, int> levels;
    int frames = 0, pause_frame = -1;
    while (r.state() == 4 && frames < 200) {
        r.run();
        for (const call_rec &c : calls_to(r.f, k0::F_060086D4)) levels[c.r[4]]++;
        if (!calls_to(r.f, k0::F_060089BA).empty()) pause_frame = frames;
        // The queue is emptied after frame 120, so frame 121 is the first that can leave, which
        // makes 122 runs. The fade ended long before, with the pause in frame 111.
        if (frames == 120) r.queue = 0;
        ++frames;
    }
    EXPECT_EQ(levels[7], 1);
    for (uint32_t l = 1; l <= 6; ++l) EXPECT_EQ(levels[l], 16) << l;
    EXPECT_EQ(levels[0], 15);
    EXPECT_EQ(pause_frame, 111);
    EXPECT_EQ(frames, 122) << "held in state 4 while a message is queued";
    const auto track = calls_to(r.f, k0::F_06008714);
    ASSERT_EQ(track.size(), 1u);
    EXPECT_EQ(track[0].r[4], 7u);
    EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "05550000");
    EXPECT_EQ(r.state(), 5u);
    // State 5: once the camera is back, the end of the scene.
    r.run();
    EXPECT_EQ(r.state(), 5u) << "the camera not there yet";
    r.f.put32(REC + 68, r.f.get32(REC + 56));
    r.f.put16(a12 + act::POINTS, 5);
    r.f.put16(a12 + act::POINTS_MAX, 700);
    // Slot 12's entry in the panel table has to point at the task, since the end of the scene
    // clears bit 0 of the halfword at TASK + 128 through it.
    r.f.put32(k0::STORY_PANEL_TABLE + 4 * 12, TASK);
    // The margins here are 0x04000000 on the left and 0x01800000 on the right.
    r.f.put32(game::CAMERA + cam::EDGE_L, 0x05000000);
    r.f.put32(game::CAMERA + cam::EDGE_R, 0x06000000);
    r.run();
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
    EXPECT_EQ(r.f.get16(a12 + act::POINTS), 700u);
    EXPECT_EQ(r.f.get8(a12 + 260), 1u);
    EXPECT_EQ(r.f.get16(TASK + 128), 0xFFFEu);
    EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::LIMIT_L)), "01000000");
    EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::LIMIT_R)), "07800000");
    EXPECT_EQ(r.state(), 6u);
    EXPECT_EQ(gt_hex(calls_to(r.f, game::F_060625CC).at(0).pr), "0609A03C");
    // State 4 from a timer of 0: no level, no pause.
    scene2_rig q(4);
    q.run();
    EXPECT_TRUE(calls_to(q.f, k0::F_060086D4).empty());
    EXPECT_TRUE(calls_to(q.f, k0::F_060089BA).empty());
    EXPECT_EQ(q.state(), 5u);
}

}  // namespace
