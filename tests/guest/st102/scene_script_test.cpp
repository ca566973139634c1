// The scene script: the set-up and the opening, the fight's exits and departures, the quarter test, the
// last jump and the ending event.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/st102/st102.h"
#include "st102_rig.h"

namespace {

// The script works on several blocks at once, so the record, the display effect, the task and the
// four actors each get 1024 bytes of their own.
constexpr uint32_t REC = 0x060C3000u, EFFECT = 0x060C3400u, TASK = 0x060C3800u;
constexpr uint32_t A1 = 0x060C1000u, A2 = 0x060C1400u, A0 = 0x060C1800u, A7 = 0x060C1C00u;

// The constructor builds a complete scene in which nothing is due to happen, given the script
// state (REC + 10) and the event mode. A test then changes the few fields its case needs and calls
// go() for one frame. The actor step is replaced by a stub, so these tests see which slots are
// stepped and which commands the script writes, not what the commands do.
struct script_run {
    guest_fixture f{&st102_module};
    uint32_t step_result = 0;  // what slot 7's actor step reports
    std::vector<uint32_t> stepped;
    script_run(int8_t state, uint8_t mode) {
        st102_runtime(f);
        for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_060620F6,
                           game::F_06064B84, game::F_060625CC, game::F_0606F364})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD; });
        // Zero from these queries means no event is reported and the queue is empty, so the script
        // is free to go on. The task query returns TASK so that a test can look at the flags
        // changed there.
        f.stub_ret(game::F_06062568, 0);
        f.stub_ret(game::F_060624B0, 0);
        f.stub_ret(game::F_06064C34, 0);
        f.stub_ret(game::F_06061B94, TASK);
        // A fixed count of 10 makes the slot word stored after an exit jump predictable.
        f.stub(game::F_06062876, [](sh2_ctx &c) { c.r[0] = 10; });
        // Only the step called with character 255, which is slot 7's, reports step_result. The
        // others report 1, the command byte of a finished actor, so they hold nothing up.
        f.stub(st102::F_06099876, [this](sh2_ctx &c) {
            stepped.push_back(c.r[4]);
            c.r[0] = c.r[6] == 255 ? step_result : 1;
        });
        f.fill(REC, REC + 256, 0);
        for (uint32_t a : {A0, A1, A2, A7}) {
            f.fill(a, a + 440, 0);
            f.put8(a + act::ACTION, 16);
            f.put16(a + act::STATE, 1);
        }
        // All 24 pointers are cleared before four are set, so slots 3 to 6 are empty unless a test
        // fills them.
        for (uint32_t s = 0; s < 24; ++s) f.put32(k0::STORY_ACTORS + 4 * s, 0);
        f.put32(k0::STORY_ACTORS, A0);
        f.put32(k0::STORY_ACTORS + 4, A1);
        f.put32(k0::STORY_ACTORS + 8, A2);
        f.put32(k0::STORY_ACTORS + 28, A7);
        for (uint32_t i = 0; i < 5; ++i) f.put32(game::FIXED_SLOTS + 4 * i, 1 + i);
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        f.put16(EFFECT + 12, 0);
        f.put8(game::CAMERA, 0);
        f.put8(REC + 10, (uint8_t)state);
        f.put8(k0::STORY_EVENT, mode);
        f.put8(k0::STORY_END, 0);
        f.c.r[4] = REC;
    }
    void go() { f.run(0x0609940C); }
    // Actor steps are left out here and kept in stepped, which lets a test compare the script's
    // own calls in order without seven steps mixed in.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr != st102::F_06099876) v.push_back(r.addr);
        return v;
    }
    // Slot i's actor set to be taken by the exit check.
    void walking_off(uint32_t a, uint32_t slot) {
        // Every condition of the exit check is met: far enough right, + 120 equal to + 128 (on the
        // ground), action 22, and the slot's own number at + 258. Facing is still 0 from the fill.
        // The tests for an actor not taken each break one of these.
        f.put32(a + act::X, 0x03400000);
        f.put32(a + 120, 0x100), f.put32(a + 128, 0x100);
        f.put8(a + act::ACTION, 22);
        f.put8(a + 258, (uint8_t)slot);
        f.put32(a + act::DEPTH, 0x00200000);
    }
};

TEST(St102SceneScript, SetUpThenOpeningStepZero) {
    // One frame does both the set-up and step 0 of the opening: state and step both end at 1, and
    // the event mode becomes 1.
    script_run s(0, 0);
    s.f.put8(game::SPAWN + 1, 0xFF);
    s.go();
    EXPECT_EQ(s.f.get8(game::SPAWN + 1), 0u);
    EXPECT_EQ(s.called(), (std::vector<uint32_t>{game::F_060621BC, game::F_0606261A, game::F_060626F0,
                                                 game::F_060620F6}));
    EXPECT_EQ(gt_hex(s.f.get32(REC + 56)), "02000000");
    EXPECT_EQ(s.f.get8(REC + 10), 1u);
    EXPECT_EQ(s.f.get8(k0::STORY_EVENT), 1u);
    // Slot 6 is not stepped by itself; the actor step for character 3 carries its actor along.
    EXPECT_EQ(s.stepped, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 7}));
    const call_rec &spawn = calls_to(s.f, game::F_060620F6).at(0);
    EXPECT_EQ(spawn.r[4], 10u);
    EXPECT_EQ(spawn.r[5], 7u);
    EXPECT_EQ(s.f.get8(game::SPAWN + 6), 35u);
    EXPECT_EQ(s.f.get16(game::SPAWN + 8), 14u);
    // Command 4 is the hold, so the four present actors are kept at their places until the opening
    // lets them go.
    for (uint32_t slot : {0u, 1u, 2u, 7u}) EXPECT_EQ(s.f.get8(REC + 12 + slot), 4u) << slot;
    EXPECT_EQ(s.f.get8(REC + 11), 1u);
}

TEST(St102SceneScript, OpeningSteps) {
    // ramp is the display effect's halfword at + 12, slot7_action the action slot 7's actor is in,
    // and commands the slot and command byte pairs to be found after the frame.
    struct row {
        uint8_t step;
        uint16_t ramp;
        uint8_t slot7_action;
        uint8_t next;
        std::vector<std::pair<uint32_t, uint8_t>> commands;
    };
    // Step 1 waits while the ramp is not 0, then sends slots 0 to 2 off with command 5. Step 2
    // makes slots 1 and 2 speak, and step 3 releases slot 7. Step 4 waits while slot 7 is still in
    // action 1 and then closes the opening; step 5 changes nothing.
    const row rows[] = {
        {1, 3, 16, 1, {{0, 0}}},
        {1, 0, 16, 2, {{0, 5}, {1, 5}, {2, 5}, {7, 0}}},
        {2, 0, 16, 3, {{0, 0}, {1, 6}, {2, 6}}},
        {3, 0, 16, 4, {{7, 3}}},
        {4, 0, 1, 4, {}},
        {4, 0, 16, 5, {}},
        {5, 0, 16, 5, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.step);
        // State 3 is used for the opening and the ending alike; the event mode, 1 or 2, decides
        // which one runs.
        script_run s(3, 1);
        s.f.put8(REC + 11, w.step);
        s.f.put16(EFFECT + 12, w.ramp);
        s.f.put8(A7 + act::ACTION, w.slot7_action);
        // All bits are set so that the later 0xFFFD proves that bit 1 alone was cleared.
        s.f.put16(TASK + 128, 0xFFFF);
        s.go();
        EXPECT_EQ(s.f.get8(REC + 11), w.next);
        for (auto [slot, v] : w.commands) EXPECT_EQ(s.f.get8(REC + 12 + slot), v) << slot;
        if (w.step == 4 && w.next == 5) {
            EXPECT_EQ(s.f.get8(k0::STORY_EVENT), 0u);
            EXPECT_EQ(s.f.get16(TASK + 128), 0xFFFDu);
            EXPECT_EQ(s.f.get32(REC + 52), 64u);
            EXPECT_EQ(s.f.get8(A7 + 260), 1u);
        }
    }
}

TEST(St102SceneScript, FightExitsDeparturesAndTheLastJump) {
    // Slot 1 taken by the exit check, slot 2 empty: both gone in one frame; the camera point appended
    // once, the timer run down from 0.
    {
        script_run s(1, 0);
        s.walking_off(A1, 1);
        s.f.put32(A1 + act::X, 0x04400000);
        s.f.put8(A1 + 116, 0x77);
        s.f.put32(k0::STORY_ACTORS + 8, 0);
        s.go();
        EXPECT_EQ(s.f.get8(A1 + 116), 0u);
        const call_rec &j = calls_to(s.f, game::F_06062876).at(0);
        EXPECT_EQ(j.r[4], A1);
        EXPECT_EQ(gt_hex(j.r[5]), "04C00000");
        EXPECT_EQ(gt_hex(j.r[6]), "00200000");
        EXPECT_EQ(s.f.get32(REC + 80 + 4), 74u) << "the frame count of the jump plus 63";
        EXPECT_EQ(s.f.get8(A1 + 280), 1u);
        // The gone mask has bit 0 for slot 1 and bit 1 for slot 2. An empty slot counts as gone,
        // so 1 + 2 gives 3 in a single frame.
        EXPECT_EQ(s.f.get32(REC + 48), 3u);
        EXPECT_EQ(s.f.get8(game::CAMERA), 1u);
        EXPECT_EQ(gt_hex(s.f.get32(game::CAMERA + 4)), "03900000");
        EXPECT_TRUE(calls_to(s.f, game::F_0606F364).empty()) << "the check ends before the X test";
        EXPECT_EQ(gt_hex(s.f.get32(REC + 52)), "FFFFFFFF");
    }
    // Not taken: facing left, in the air, standing.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        script_run s(1, 0);
        s.walking_off(A1, 1);
        if (k == 0) s.f.put8(A1 + act::FACING, 1);
        if (k == 1) s.f.put32(A1 + 128, 0x80);
        if (k == 2) s.f.put8(A1 + act::ACTION, 16);
        // Full points keep the quarter test quiet. Left at 0 and 0, slot 7 would count as down to
        // its quarter and the ending would start.
        s.f.put16(A7 + 244, 100), s.f.put16(A7 + 242, 100);
        s.go();
        EXPECT_TRUE(calls_to(s.f, game::F_06062876).empty());
        EXPECT_EQ(s.f.get32(REC + 48), 0u);
    }
    // Slot 1 gone, slot 2 past 0x04400000: its status stored and its task state 2.
    {
        script_run s(1, 0);
        s.f.put32(REC + 48, 1);
        // With bit 0 of the mask already set, the actor at A1 is only watched for its X. Once past
        // the limit it is stored and its task state becomes 2.
        s.f.put32(A1 + act::X, 0x04400000);
        s.f.put16(A7 + 244, 100), s.f.put16(A7 + 242, 100);
        s.go();
        EXPECT_EQ(calls_to(s.f, game::F_0606F364).at(0).r[4], A1);
        EXPECT_EQ(s.f.get16(A1 + act::STATE), 2u);
    }
    // A departed character (task state 2) adds no camera point and is not stored again.
    {
        script_run s(1, 0);
        s.f.put32(REC + 48, 1);
        s.f.put32(A1 + act::X, 0x04400000);
        s.f.put16(A1 + act::STATE, 2);
        s.f.put16(A7 + 244, 100), s.f.put16(A7 + 242, 100);
        s.go();
        EXPECT_TRUE(calls_to(s.f, game::F_0606F364).empty());
        EXPECT_EQ(s.f.get8(game::CAMERA), 0u);
    }
    // Both gone and the timer at 1: slot 0's jump and the stage's end.
    {
        script_run s(1, 0);
        s.f.put32(REC + 48, 3);
        // The timer is counted down first, so 1 reaches 0 in this frame and sets off the last
        // jump.
        s.f.put32(REC + 52, 1);
        s.f.put32(A0 + act::DEPTH, 0x00300000);
        s.go();
        const call_rec &j = calls_to(s.f, game::F_06062876).at(0);
        EXPECT_EQ(j.r[4], A0);
        EXPECT_EQ(gt_hex(j.r[5]), "04400000");
        EXPECT_EQ(gt_hex(j.r[6]), "00300000");
        EXPECT_EQ(s.f.get8(A0 + 280), 1u);
        EXPECT_EQ(s.f.get8(k0::STORY_END), 0xFFu);
        EXPECT_EQ(s.f.get8(REC + 10), 3u);
    }
    // The fight waits while GAME.BIN reports an event.
    {
        script_run s(1, 0);
        // Slot 1's actor is ready to be taken, so a call list holding just the event query shows
        // that the rest of the fight was skipped.
        s.f.stub_ret(game::F_06062568, 1);
        s.walking_off(A1, 1);
        s.go();
        EXPECT_EQ(s.called(), (std::vector<uint32_t>{game::F_06062568}));
    }
}

TEST(St102SceneScript, QuarterTest) {
    struct row {
        int16_t max, points, after;
        bool ending;
    };
    // The quarter is the maximum divided by 4, rounded towards zero: 10 gives 2, so 3 points go on
    // and 2 start the ending. Points below the quarter are raised to it, 1 to 3 when the maximum
    // is 12. The last row needs the signed division: -10 gives -2, where an arithmetic shift would
    // give -3.
    const row rows[] = {{10, 3, 3, false}, {10, 2, 2, true}, {12, 1, 3, true}, {-10, -3, -2, true}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.max * 100 + w.points);
        script_run s(1, 0);
        s.f.put16(A7 + 244, (uint16_t)w.max), s.f.put16(A7 + 242, (uint16_t)w.points);
        s.go();
        EXPECT_EQ((int16_t)s.f.get16(A7 + 242), w.after);
        EXPECT_EQ(s.f.get8(k0::STORY_EVENT), w.ending ? 2u : 0u);
        EXPECT_EQ(s.f.get8(REC + 10), w.ending ? 3u : 1u);
        EXPECT_EQ(calls_to(s.f, game::F_060621BC).size(), w.ending ? 1u : 0u);
        EXPECT_EQ(calls_to(s.f, game::F_0606261A).size(), w.ending ? 1u : 0u);
    }
}

TEST(St102SceneScript, EndingSteps) {
    // result is what slot 7's actor step reports, and timer is REC + 52 before the frame.
    struct row {
        uint8_t step;
        uint32_t result, timer;
        uint8_t next;
        size_t messages;
    };
    // Step 1 waits until slot 7 reports 1, then queues two messages. Step 3 counts the timer down:
    // 5 stays in the step, while 1 runs out and moves to step 4, which ends the stage.
    const row rows[] = {{0, 0, 0, 1, 0}, {1, 0, 0, 1, 0}, {1, 1, 0, 2, 2},
                        {2, 0, 0, 3, 0}, {3, 0, 5, 3, 0}, {3, 0, 1, 4, 0}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.step * 10 + w.result);
        script_run s(3, 2);
        s.step_result = w.result;
        s.f.put8(REC + 11, w.step);
        s.f.put32(REC + 52, w.timer);
        s.go();
        EXPECT_EQ(s.f.get8(REC + 11), w.next);
        EXPECT_EQ(calls_to(s.f, game::F_06064B84).size(), w.messages);
        // The actors are stepped in every row, also when the script itself is waiting.
        EXPECT_EQ(s.stepped.size(), 7u);
        if (w.step == 0) {
            for (uint32_t slot : {0u, 1u, 2u, 7u}) EXPECT_EQ(s.f.get8(REC + 12 + slot), 5u);
        }
        if (w.step == 2) {
            // These words are the leave command's countdowns: slot 7 jumps on its first step and
            // slot 0 on its forty-eighth, both within the 64 frames of the timer.
            EXPECT_EQ(s.f.get32(REC + 80), 48u);
            EXPECT_EQ(s.f.get32(REC + 80 + 28), 1u);
            EXPECT_EQ(s.f.get8(REC + 12 + 7), 7u);
            EXPECT_EQ(s.f.get32(REC + 52), 64u);
        }
        EXPECT_EQ(s.f.get8(k0::STORY_END), w.next == 4 ? 0xFFu : 0u);
    }
}

}  // namespace
