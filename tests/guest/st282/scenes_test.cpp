// The per-frame stage routine: the first frame's set-up with the opening's first state, the watch for
// the last opponent's defeat, the script passes of the two scenes, and each state of the opening (with
// the music change) and of the closing (with the ending and the exit code).
#include <gtest/gtest.h>

#include <vector>

#include "st282_rig.h"

namespace {

// Calls the stage routine F_06099490 once per frame with the event record in R4 and checks how the
// record moves on. The story event byte picks the work: 0 for play with the watch on slot 7, 1 for
// the opening, 2 for the closing; both scenes first step the slots' scripts and then run one
// state. The rig answers for GAME.BIN and for the script step. The record outlives a run, so a
// test can set up one state for a single frame or follow several frames.
constexpr uint32_t REC = 0x060C3000;    // the event record
constexpr uint32_t A0 = 0x060C4000;     // the actor of slot 0
constexpr uint32_t A7 = 0x060C4400;     // the actor of slot 7
constexpr uint32_t OBJ = 0x060C5000;    // an object a script word holds
constexpr uint32_t TASK = 0x060C5800;   // the task GAME.BIN's companion display returns
constexpr uint32_t RAMPS = 0x060C6000;  // the display-effect task record
constexpr uint32_t CAM = game::CAMERA;
constexpr uint32_t FIXED[5] = {1, 2, 3, 4, 5};  // the fixed characters' slots

struct scene_rig {
    guest_fixture f{&st282_module};
    // Mind the sense of these: 0 from ready lets the watch run, 0 from all_stand means that
    // everyone stands, and a nonzero queue_head means busy.
    uint32_t ready = 0, queue_head = 0, all_stand = 0;  // GAME.BIN's answers
    int32_t results[32] = {};                           // the script step's result by slot
    // Phase 0 makes the routine do its first-frame set-up; 1 skips it, and the closing's tests use
    // 4, the phase the watch stores.
    explicit scene_rig(uint8_t mode, int8_t state, uint8_t phase = 1) {
        st282_runtime(f);
        for (uint32_t a :
             {game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_0606C5F0, game::F_06062BC4,
              game::F_06064B84, game::F_060620F6, game::F_06063760, game::F_06063796, game::F_060635E0,
              game::F_06062452, game::F_060625CC, k0::F_060086D4, k0::F_060089BA, k0::F_06008714})
            f.stub(a);
        f.stub(game::F_06062568, [this](sh2_ctx &c) { c.r[0] = ready; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue_head; });
        f.stub(game::F_060624B0, [this](sh2_ctx &c) { c.r[0] = all_stand; });
        f.stub(game::F_06061B94, [](sh2_ctx &c) { c.r[0] = TASK; });
        // The mask keeps a wrong slot number inside the 32 results; the cast passes a negative
        // result with its bits unchanged.
        f.stub(st282::F_06099B9C, [this](sh2_ctx &c) { c.r[0] = (uint32_t)results[c.r[4] & 31]; });
        f.fill(REC, REC + 128, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.fill(A0, A0 + 440, 0);
        f.fill(A7, A7 + 440, 0);
        for (uint32_t i = 0; i < 5; ++i) f.put32(game::FIXED_SLOTS + 4 * i, FIXED[i]);
        f.put32(game::DISPLAY_EFFECT_PTR, RAMPS);
        f.put16(RAMPS + 12, 0);
        f.put8(REC + 10, phase);
        f.put8(REC + 11, (uint8_t)state);
        f.put8(k0::STORY_EVENT, mode);
    }
    // Clears the call log first, so each frame's calls are counted alone while the record keeps
    // what the last frame stored. The stack pointer is compared because the routine must leave it
    // balanced.
    void run() {
        f.calls.clear();
        f.c.r[4] = REC;
        const uint32_t sp = f.c.r[15];
        f.run(st282::F_06099490);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    }
    // Signed, because one row uses state -1 and expects it to stay.
    int8_t state() const { return (int8_t)f.get8(REC + 11); }
    // One command byte per slot from offset 12, so slot 7's is at 19; a slot's parameter word is
    // at 80 + 4 * slot, which puts slot 7's at 108 and slot 8's at 112.
    int8_t command(uint32_t s) const { return (int8_t)f.get8(REC + 12 + s); }
    std::vector<uint32_t> script_slots() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : calls_to(f, st282::F_06099B9C)) {
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(REC));
            // The indexes expected here stay below 1000, so the pair can be read back: 7255 is
            // slot 7 with index 255 and 2002 is slot 2 with index 2.
            v.push_back(c.r[4] * 1000 + c.r[6]);  // slot and index together
        }
        return v;
    }
};

TEST(St282Scenes, FirstFrameSetsUpAndOpens) {
    scene_rig r(0, 5, 0);
    r.f.put8(k0::ENDING, 7);
    // The word becomes the whole part of a 16.16 depth: 0x0123 gives 0x01230000.
    r.f.put16(CAM + 418, 0x0123);
    r.run();
    EXPECT_EQ(r.f.get8(k0::ENDING), 0u);
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u) << "the opening";
    EXPECT_EQ(r.f.get8(REC + 10), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "01F00000");
    EXPECT_EQ(gt_hex(r.f.get32(REC + 76)), "01400000");
    EXPECT_EQ(gt_hex(r.f.get32(CAM + cam::HEIGHT)), "FF600000");
    EXPECT_EQ(gt_hex(r.f.get32(CAM + cam::DEPTH)), "01230000");
    std::vector<uint32_t> order;
    for (const call_rec &c : r.f.calls)
        if (c.addr == game::F_060621BC || c.addr == game::F_0606261A || c.addr == game::F_060626F0) {
            order.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(REC));
        }
    EXPECT_EQ(order, (std::vector<uint32_t>{game::F_060621BC, game::F_0606261A, game::F_060626F0}));
    // The opening pass and its state, in the same call (the stub of the reset left state 5 standing).
    EXPECT_EQ(r.script_slots(), (std::vector<uint32_t>{0, 1001, 2002, 3003, 4004, 5005, 7255}));
    EXPECT_EQ(r.state(), 6) << "state 5 with an empty queue";
}

TEST(St282Scenes, TheWatchForTheLastOpponent) {
    struct row {
        const char *name;
        uint32_t ready;
        bool actor;
        uint8_t action;
        bool fires;
    } rows[] = {{"action 114", 0, true, 114, true},
                {"GAME.BIN not ready", 1, true, 114, false},
                {"another action", 0, true, 113, false},
                {"slot 7 empty", 0, false, 114, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        scene_rig r(0, 7);
        r.ready = w.ready;
        r.all_stand = 1;
        // Entry 7 of the actor table, 7 * 4 = 28. In the empty-slot row the actor's record still
        // holds action 114, so only the missing pointer can keep the watch from firing.
        if (w.actor) r.f.put32(k0::STORY_ACTORS + 28, A7);
        r.f.put8(A7 + act::ACTION, w.action);
        r.run();
        EXPECT_EQ(r.f.get8(REC + 10), w.fires ? 4u : 1u);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.fires ? 2u : 0u);
        EXPECT_EQ(calls_to(r.f, game::F_0606C5F0).size(), w.fires ? 1u : 0u);
        if (!w.fires) {
            EXPECT_TRUE(r.script_slots().empty()) << "normal play runs no script";
            continue;
        }
        // Action 114 is replaced at once, so the watch's own condition no longer holds.
        EXPECT_EQ(r.f.get8(A7 + act::ACTION), 101u);
        EXPECT_EQ(r.f.get8(A7 + act::MOTION), 1u);
        // Slot 8 joins the pass in the closing; the opening's list ends with slot 7.
        EXPECT_EQ(r.script_slots(), (std::vector<uint32_t>{0, 1001, 2002, 3003, 4004, 5005, 7255, 8255}))
            << "the closing pass in the same frame";
    }
}

// One closing frame per row: the state, what the tests see (GAME.BIN's answers, the script results, the
// timer), the state after and the timer after.
// 06099670, the closing scene's state 1 past its test (R3 = 15, R5 = the depth; the routine's registers and
// frame): slot 7's word and command (whether or not already stored), the move's call, the timer, state 2;
// the test not made again; the frame popped.
TEST(St282Scenes, ClosingStateOneFromItsStores) {
    // Both passes must end alike: the stores at this entry do not depend on what the command and
    // word held before.
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored);
        scene_rig r(2, 1, 4);
        r.all_stand = 1;  // not asked
        r.f.put32(CAM + cam::EDGE_L, 0x02000000);
        r.f.put32(REC + 108, stored ? 0 : OBJ);
        r.f.put8(REC + 12 + 7, stored ? 15 : 0);
        // Builds the frame the entry expects: R14 down to R8, then the return address, then two
        // locals. The registers still hold their canaries here, so the routine's exit must bring
        // those back.
        for (int n = 14; n >= 8; --n) r.f.push_arg(r.f.c.r[n]);
        r.f.push_arg(SH2_SENTINEL_PR);
        r.f.push_arg(0), r.f.push_arg(0);  // the two locals
        // Only now are the working registers loaded; doing it before the pushes would save these
        // values in place of the canaries.
        r.f.c.r[14] = REC, r.f.c.r[13] = 0, r.f.c.r[12] = CAM, r.f.c.r[11] = 1,
        r.f.c.r[10] = k0::STORY_ACTORS;
        r.f.c.r[9] = game::SPAWN, r.f.c.r[8] = 2, r.f.c.r[3] = 15, r.f.c.r[5] = 0x00C00000;
        EXPECT_EQ(gt_hex(r.f.run_raw(0x06099670u)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_TRUE(calls_to(r.f, game::F_060624B0).empty());
        EXPECT_EQ(r.command(7), 15);
        EXPECT_EQ(r.f.get32(REC + 108), 0u);
        const auto m = calls_to(r.f, game::F_06062BC4);
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(gt_hex(m[0].r[4]), "00C00000");
        EXPECT_EQ(gt_hex(m[0].r[5]), "00C00000");
        EXPECT_EQ(r.f.get32(REC + 52), 64u);
        EXPECT_EQ(r.state(), 2);
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        for (int n = 8; n <= 14; ++n) EXPECT_EQ(gt_hex(r.f.c.r[n]), gt_hex(GT_CANARY + n)) << n;
    }
}

TEST(St282Scenes, ClosingStates) {
    struct row {
        const char *name;
        int8_t state;
        // Nonzero values hold a state back: someone not standing, a busy queue, a ramp still
        // going.
        uint32_t all_stand, queue, ramp;
        int32_t r0, r7, r8;  // the script results of slots 0, 7 and 8
        // The timer falls by one per counted frame, and the state moves on when it reaches 0: 9
        // becomes 8 and the state stays, 1 runs out and it advances. Some states then store the
        // next wait, such as 64 or 128.
        uint32_t timer;
        bool slot7_standing;
        int8_t after;
        uint32_t timer_after;
    };
    // clang-format off
    const row rows[] = {
        {"0: waits for the stand", 0, 1, 0, 0, 0, 0, 0, 9, false, 0, 9},
        {"0: the formation", 0, 0, 0, 0, 0, 0, 0, 9, false, 1, 9},
        {"1: the missing characters", 1, 0, 0, 0, 0, 0, 0, 9, false, 2, 64},
        {"2: waits for slot 7's rest", 2, 0, 0, 0, 0, 3, 0, 9, false, 2, 9},
        {"2: counts", 2, 0, 0, 0, 0, 1, 0, 9, false, 2, 8},
        {"2: not counting while one is moving", 2, 1, 0, 0, 0, 1, 0, 9, false, 2, 9},
        {"2: expired", 2, 0, 0, 0, 0, 1, 0, 1, false, 3, 64},
        {"3: queue busy", 3, 0, 4, 0, 0, 0, 0, 9, false, 3, 9},
        {"3: the newcomer", 3, 0, 0, 0, 0, 0, 0, 9, false, 4, 64},
        {"4: not counting before command 17", 4, 0, 0, 0, 0, 0, 16, 2, false, 4, 2},
        {"4: expired", 4, 0, 0, 0, 0, 0, 17, 1, false, 5, 0},
        {"5: queue busy", 5, 0, 1, 0, 0, 0, 0, 9, false, 5, 9},
        {"5: slot 7 on", 5, 0, 0, 0, 0, 0, 0, 9, false, 6, 9},
        {"6: slot 7 not standing", 6, 0, 0, 0, 0, 0, 0, 9, false, 6, 9},
        {"6: slot 7 standing", 6, 0, 0, 0, 0, 0, 0, 9, true, 7, 9},
        {"7: the last moves", 7, 0, 0, 0, 0, 0, 0, 9, false, 8, 128},
        {"8: not counting before command 21", 8, 0, 0, 0, 20, 0, 0, 2, false, 8, 2},
        {"8: expired: the ramps", 8, 0, 0, 0, 21, 0, 0, 1, false, 9, 0},
        {"9: the first ramp running", 9, 0, 0, 3, 0, 0, 0, 9, false, 9, 9},
        {"9: the white ramp", 9, 0, 0, 0, 0, 0, 0, 9, false, 10, 9},
        {"10: the ramp running", 10, 0, 0, 1, 0, 0, 0, 9, false, 10, 9},
        {"11: the end", 11, 0, 0, 0, 0, 0, 0, 9, false, 11, 9},
        {"a negative state", -1, 0, 0, 0, 0, 0, 0, 9, false, -1, 9},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        scene_rig r(2, w.state, 4);
        r.all_stand = w.all_stand;
        r.queue_head = w.queue;
        r.results[0] = w.r0;
        r.results[7] = w.r7;
        r.results[8] = w.r8;
        r.f.put16(RAMPS + 12, w.ramp);
        r.f.put32(REC + 52, w.timer);
        r.f.put32(k0::STORY_ACTORS + 28, A7);
        // Action 16 counts as standing here; 3 does not.
        r.f.put8(A7 + act::ACTION, w.slot7_standing ? 16 : 3);
        r.f.put32(CAM + cam::EDGE_L, 0x02000000);
        r.f.put32(CAM + cam::EDGE_R, 0x03000000);
        // Slot 7's word holds an object, and the object's word at 2 starts at 1, so state 8's
        // ending of it shows as 2. State 1 instead clears slot 7's word.
        r.f.put32(REC + 108, OBJ);
        r.f.put16(OBJ + 2, 1);
        r.run();
        EXPECT_EQ(r.state(), w.after);
        EXPECT_EQ(r.f.get32(REC + 52), w.timer_after);
        // A row that waits is done here; the switch below checks what a state leaves behind on its
        // way to the next.
        if (w.after == w.state) continue;
        switch (w.state) {
        case 0:
            for (uint32_t s = 0; s <= 5; ++s) {
                EXPECT_EQ(r.command(s), 7);
            }
            EXPECT_EQ(gt_hex(r.f.get32(CAM + cam::LIMIT_R)), "70000000");
            break;
        case 1: {
            EXPECT_EQ(r.command(7), 15);
            EXPECT_EQ(r.f.get32(REC + 108), 0u);
            const auto m = calls_to(r.f, game::F_06062BC4);
            ASSERT_EQ(m.size(), 1u);
            EXPECT_EQ(gt_hex(m[0].r[4]), "00C00000");
            EXPECT_EQ(gt_hex(m[0].r[5]), "00C00000");
            break;
        }
        case 2:
            EXPECT_EQ(r.command(7), 3);
            for (uint32_t s = 1; s <= 5; ++s) {
                EXPECT_EQ(r.command(s), 3);
            }
            EXPECT_EQ(calls_to(r.f, game::F_06064B84)[0].r[4], 7u);
            break;
        case 3: {
            const auto s = calls_to(r.f, game::F_060620F6);
            ASSERT_EQ(s.size(), 1u);
            EXPECT_EQ(s[0].r[4], 55u);
            EXPECT_EQ(s[0].r[5], 8u);
            // 0x01000000 beyond the right edge of 0x03000000 set above; R5 is the slot filled,
            // which gets its command in the same frame.
            EXPECT_EQ(gt_hex(s[0].r[6]), "04000000");
            EXPECT_EQ(r.f.get8(game::SPAWN + 6), 50u);
            EXPECT_EQ(r.command(8), 16);
            break;
        }
        case 4: {
            const auto q = calls_to(r.f, game::F_06064B84);
            ASSERT_EQ(q.size(), 2u);
            EXPECT_EQ(q[0].r[4], 8u);
            EXPECT_EQ(q[1].r[4], 9u);
            break;
        }
        case 5: EXPECT_EQ(r.command(7), 5); break;
        case 6:
            EXPECT_EQ(r.command(1), 14);
            EXPECT_EQ(r.command(2), 14);
            // Slot 3 is read to show that the command does not go to every fixed character.
            EXPECT_EQ(r.command(3), 0);
            break;
        case 7:
            EXPECT_EQ(r.command(0), 19);
            EXPECT_EQ(r.f.get32(REC + 80), 128u);
            EXPECT_EQ(r.command(7), 18);
            EXPECT_EQ(r.f.get32(REC + 108), 32u);
            for (uint32_t s = 1; s <= 5; ++s) {
                EXPECT_EQ(r.command(s), 5);
            }
            break;
        case 8: {
            EXPECT_EQ(gt_hex(r.f.get16(k0::ZFX2_OFFSET_ENABLE)), "00006300");
            const auto t = calls_to(r.f, game::F_06063760);
            ASSERT_EQ(t.size(), 1u);
            EXPECT_EQ(t[0].r[6], 0x82u);
            const auto ramp = calls_to(r.f, game::F_06063796);
            ASSERT_EQ(ramp.size(), 1u);
            EXPECT_EQ(ramp[0].r[5], 60u);
            EXPECT_EQ(gt_hex(calls_to(r.f, game::F_060635E0)[0].r[5]), gt_hex(k0::COLOUR_OFFSET_BASE));
            EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06062452)[0].r[4]), "00030000");
            // The only way to OBJ in this rig is slot 7's word, so this shows that the state
            // followed it.
            EXPECT_EQ(r.f.get16(OBJ + 2), 2u) << "the companion ended";
            break;
        }
        case 9: EXPECT_EQ(calls_to(r.f, game::F_06063796)[0].r[5], 15u); break;
        default: break;
        }
    }
}

// State 10: the characters' last command, the object of slot 8 ended, the colour fill, the ending by the
// two players' sum, the mark by the difficulty and the exit code.
TEST(St282Scenes, TheEnding) {
    struct row {
        const char *name;
        bool p1, p2;
        // Only players whose slot holds an actor are counted: with no players, -5 and -5 add
        // nothing; 3 + -4 = -1 gives ending 1, while 4 + -4 = 0 gives ending 0.
        int16_t v1, v2;
        // Difficulty 0 leaves the mark 0; 1 and 2 set it to 1.
        uint8_t difficulty;
        uint8_t ending, mark;
    } rows[] = {{"no players: 0", false, false, -5, -5, 0, 0, 0},
                {"a negative sum", true, true, 3, -4, 1, 1, 1},
                {"a zero sum", true, true, 4, -4, 2, 0, 1},
                {"one player", false, true, 9, -1, 0, 1, 0}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        scene_rig r(2, 10, 4);
        const uint32_t P1 = 0x060C7000, P2 = 0x060C7400;
        if (w.p1) r.f.put32(k0::STORY_ACTORS + 4, P1);
        if (w.p2) r.f.put32(k0::STORY_ACTORS + 8, P2);
        // Stored even where the slot is left empty: in the one-player row, 9 would turn the sum to
        // 8 and the ending to 0 if it were counted.
        r.f.put16(P1 + 254, (uint16_t)w.v1);
        r.f.put16(P2 + 254, (uint16_t)w.v2);
        r.f.put8(k0::DIFFICULTY, w.difficulty);
        r.f.put8(0x0601D7DC, 0);
        r.f.put32(REC + 112, OBJ);
        r.f.put16(OBJ + 2, 1);
        // 2048 colours of two bytes are 4096 bytes, so the last one lies at 4094.
        r.f.fill(k0::COLOURS, k0::COLOURS + 4096, 0);
        r.run();
        EXPECT_EQ(r.state(), 11);
        EXPECT_EQ(r.f.get8(k0::ENDING), w.ending);
        EXPECT_EQ(r.f.get8(0x0601D7DC), w.mark);
        EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFEu);
        EXPECT_EQ(r.f.get16(OBJ + 2), 2u);
        for (uint32_t s = 1; s <= 5; ++s) {
            EXPECT_EQ(r.command(s), 22);
        }
        EXPECT_EQ(r.f.get16(k0::COLOURS), 0x5210u);
        EXPECT_EQ(r.f.get16(k0::COLOURS + 4094), 0x5210u);
        EXPECT_EQ(r.f.get16(k0::COLOURS + 4096), 0u) << "2048 entries only";
    }
}

// One opening frame per row.
TEST(St282Scenes, OpeningStates) {
    struct row {
        const char *name;
        int8_t state;
        uint32_t queue;
        int32_t x0;  // slot 0's actor's X (0: no actor)
        uint32_t timer;
        bool slot7_standing;
        int8_t after;
        // State 1 measures the centre minus X: above 0x01400000 nothing changes, from there down
        // to 0x00800001 the half width takes the distance, and at 0x00800000 the character has
        // arrived and the half width becomes 0.
        uint32_t half;  // the camera half width after
    };
    // The centre stored at REC + 56, the value the first frame's set-up leaves there.
    const uint32_t C = 0x01F00000;
    // clang-format off
    const row rows[] = {
        {"0: the opponent", 0, 0, 0, 9, false, 1, 0x01400000},
        {"1: no character yet", 1, 0, 0, 9, false, 1, 0x01400000},
        {"1: too far", 1, 0, (int32_t)C - 0x01400001, 9, false, 1, 0x01400000},
        {"1: the window follows", 1, 0, (int32_t)C - 0x01400000, 9, false, 1, 0x01400000},
        {"1: nearer", 1, 0, (int32_t)C - 0x00800001, 9, false, 1, 0x00800001},
        {"1: arrived", 1, 0, (int32_t)C - 0x00800000, 9, false, 2, 0},
        {"2: queue busy", 2, 3, 0, 9, false, 2, 0x01400000},
        {"2: the shower", 2, 0, 0, 9, false, 3, 0x01400000},
        {"4: counting", 4, 0, 0, 9, false, 4, 0x01400000},
        {"4: the lines", 4, 0, 0, 1, false, 5, 0x01400000},
        {"5: queue busy", 5, 2, 0, 9, false, 5, 0x01400000},
        {"6: not standing", 6, 0, 0, 1, false, 6, 0x01400000},
        {"6: standing, counting", 6, 0, 0, 2, true, 6, 0x01400000},
        {"6: the hand-over", 6, 0, 0, 1, true, 7, 0x01400000},
        {"7: nothing", 7, 0, 0, 9, false, 7, 0x01400000},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        scene_rig r(1, w.state);
        r.queue_head = w.queue;
        r.f.put32(REC + 56, C);
        r.f.put32(REC + 76, 0x01400000);
        r.f.put32(REC + 52, w.timer);
        if (w.x0) {
            r.f.put32(k0::STORY_ACTORS, A0);
            r.f.put32(A0 + act::X, (uint32_t)w.x0);
        }
        r.f.put32(k0::STORY_ACTORS + 28, A7);
        r.f.put8(A7 + act::ACTION, w.slot7_standing ? 16 : 3);
        r.f.put32(CAM + cam::X, 0x03000000);
        // All bits set, so the expected 0xFFFC shows that the hand-over clears the low two and
        // keeps the rest.
        r.f.put16(TASK + 128, 0xFFFF);
        r.f.put8(A7 + 279, 9);
        r.run();
        // The same seven scripts run in each row, the idle state 7 included.
        EXPECT_EQ(r.script_slots(), (std::vector<uint32_t>{0, 1001, 2002, 3003, 4004, 5005, 7255}));
        EXPECT_EQ(r.state(), w.after);
        EXPECT_EQ(gt_hex(r.f.get32(REC + 76)), gt_hex(w.half));
        if (w.after == w.state) continue;
        switch (w.state) {
        case 0: {
            const auto s = calls_to(r.f, game::F_060620F6);
            ASSERT_EQ(s.size(), 1u);
            EXPECT_EQ(s[0].r[4], 10u);
            EXPECT_EQ(s[0].r[5], 7u);
            EXPECT_EQ(gt_hex(s[0].r[6]), "01F00000");
            EXPECT_EQ(r.f.get8(game::SPAWN + 6), 80u);
            EXPECT_EQ(r.f.get16(game::SPAWN + 8), 14u);
            for (uint32_t s7 : {7u, 2u, 1u, 0u}) {
                EXPECT_EQ(r.command(s7), 6);
            }
            break;
        }
        case 1:
            for (uint32_t s : {2u, 1u, 0u}) {
                EXPECT_EQ(r.command(s), 4);
            }
            EXPECT_EQ(calls_to(r.f, game::F_06064B84)[0].r[4], 1u);
            break;
        case 2:
            EXPECT_EQ(r.command(7), 10);
            EXPECT_EQ(r.f.get32(REC + 108), 192u);
            EXPECT_EQ(r.command(1), 9);
            // These two counts, 32 and 112, are what the music change of state 3 runs on.
            EXPECT_EQ(r.f.get32(REC + 48), 32u);
            EXPECT_EQ(r.f.get32(REC + 52), 112u);
            break;
        case 4:
            EXPECT_EQ(r.command(1), 13);
            EXPECT_EQ(r.command(2), 13);
            break;
        case 6:
            EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u) << "play";
            EXPECT_EQ(r.f.get8(A7 + 260), 1u);
            EXPECT_EQ(r.f.get8(A7 + 279), 0u);
            EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06061B94)[0].r[4]), gt_hex(A7));
            EXPECT_EQ(gt_hex(r.f.get16(TASK + 128)), "0000FFFC");
            // The limits lie 0x01900000 to either side of the camera's X of 0x03000000.
            EXPECT_EQ(gt_hex(r.f.get32(CAM + cam::LIMIT_L)), "01700000");
            EXPECT_EQ(gt_hex(r.f.get32(CAM + cam::LIMIT_R)), "04900000");
            break;
        default: break;
        }
    }
}

// State 3: the stage music faded out over 112 frames and paused; track 19 once slot 7's script has come
// back to rest and the counter has run out.
TEST(St282Scenes, TheMusicChange) {
    scene_rig r(1, 3);
    // The fade count, then the wait count, as state 2 leaves them.
    r.f.put32(REC + 52, 112);
    r.f.put32(REC + 48, 32);
    r.f.put16(0x060288F4, 0x0011);
    std::vector<uint32_t> levels;
    size_t pauses = 0;
    for (int frame = 0; frame < 112; ++frame) {
        // Not the rest value 1, so the second counter at REC + 48 stands still during the fade and
        // is still 32 afterwards.
        r.results[7] = 10;  // the opponent's script still running
        r.run();
        for (const call_rec &c : calls_to(r.f, k0::F_060086D4)) {
            EXPECT_EQ(c.r[4], c.r[5]);
            levels.push_back(c.r[4]);
        }
        pauses += calls_to(r.f, k0::F_060089BA).size();
        // The pause belongs to the frame in which the count goes from 1 to 0, the last of the 112.
        EXPECT_EQ(pauses, frame == 111 ? 1u : 0u);
    }
    ASSERT_EQ(levels.size(), 112u);
    // The level is the count before this frame's step divided by 16 and cut: 112 / 16 = 7 on the
    // first frame, 111 / 16 = 6 on the second, 95 / 16 = 5 at index 17 and 1 / 16 = 0 on the last.
    EXPECT_EQ(levels[0], 7u);
    EXPECT_EQ(levels[1], 6u);
    EXPECT_EQ(levels[16], 6u);
    EXPECT_EQ(levels[17], 5u);
    EXPECT_EQ(levels[111], 0u);
    r.run();
    EXPECT_TRUE(calls_to(r.f, k0::F_060086D4).empty()) << "the timer at 0";
    r.results[7] = 1;
    // 31 frames leave the count at 1, so the track must not have started; the next run brings it
    // to 0.
    for (int frame = 0; frame < 31; ++frame) r.run();
    EXPECT_TRUE(calls_to(r.f, k0::F_06008714).empty());
    EXPECT_EQ(r.state(), 3);
    r.run();
    const auto play = calls_to(r.f, k0::F_06008714);
    ASSERT_EQ(play.size(), 1u);
    EXPECT_EQ(play[0].r[4], 19u);
    EXPECT_EQ(play[0].r[5], 15u);
    // 0x0011 becomes 0x0111: one bit is added and the others are kept.
    EXPECT_EQ(gt_hex(r.f.get16(0x060288F4)), "00000111");
    EXPECT_EQ(r.state(), 4);
    EXPECT_EQ(r.f.get32(REC + 52), 64u);
    EXPECT_EQ(r.command(1), 1);
}

}  // namespace
