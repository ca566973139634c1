// The ending scene's steps by the step table (written here in handler order), each entered as the
// director's mode tail hands over to it.
#include <gtest/gtest.h>

#include "scene_rig.h"

namespace {

using namespace scene;

// The position in this list is the step number, so steps 0 to 13 have a handler. Steps 14 and 0xF0
// in the rows further down lie outside the list, one on each side of the range.
const int16_t HANDLERS[] = {28, 262, 318, 386, 462, 522, 560, 596, 612, 712, 756, 768, 780, 824};

// The rig writes the step table into guest memory before a step is entered. The three arguments of
// run stand for the script results the director leaves in its frame: l0 is slot 8's, l4 slot 7's
// and l8 the first fixed actor's.
struct ending_rig : rig {
    ending_rig(uint8_t step, uint8_t mode) : rig(step, mode) {
        for (unsigned k = 0; k < 14; ++k) f.put16(0x0609968C + 2 * k, (uint16_t)HANDLERS[k]);
    }
    void run(uint32_t l0 = 0, uint32_t l4 = 0, uint32_t l8 = 0) {
        enter(st092::F_06099670, l0, l4, l8);
        expect_returned();
    }
};

// The set-up: the fade over the countdown, the pause at its end, the track once slots 0 to 6 are idle,
// the slots' scripts once both opponents stand.
TEST(St092Ending, SetUpFadesThenWaitsThenSetsTheSlots) {
    struct row {
        const char *name;
        uint32_t countdown;
        uint32_t busy;  // game_060624B0's answer
        uint8_t a7, a8;
        uint32_t level;  // -1: no level call
        bool pause, track;
        uint8_t after;
    };
    // The levels fit the count before it is decremented, divided by 16: 112 gives 7, 17 gives 1
    // and 1 gives 0. The last row's 0xFFFFFFF0 makes no level call, so a negative count is taken
    // as run out and not as a large one.
    const row rows[] = {
        {"the first frame: level 7", 112, 0, 16, 16, 7, false, false, 0},
        {"count 17: level 1", 17, 0, 16, 16, 1, false, false, 0},
        {"count 1: level 0, the pause, on to the track", 1, 0, 16, 16, 0, true, true, 1},
        {"count 0: slots busy", 0, 1, 16, 16, 0xFFFFFFFF, false, false, 0},
        {"slot 7 not standing: the track every frame", 0, 0, 3, 16, 0xFFFFFFFF, false, true, 0},
        {"slot 8 not standing", 0xFFFFFFF0, 0, 16, 4, 0xFFFFFFFF, false, true, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ending_rig r(0, 2);
        r.f.put32(D + 52, w.countdown);
        r.f.stub_ret(game::F_060624B0, w.busy);
        r.f.put8(A7 + act::ACTION, w.a7);
        r.f.put8(A8 + act::ACTION, w.a8);
        r.run();
        const auto levels = calls_to(r.f, k0::F_060086D4);
        // The assertion ends the test on a wrong number of calls, so that levels[0] is not read
        // from an empty vector.
        ASSERT_EQ(levels.size(), w.level == 0xFFFFFFFF ? 0u : 1u);
        if (!levels.empty()) {
            EXPECT_EQ(levels[0].r[4], w.level);
            EXPECT_EQ(levels[0].r[5], w.level);
            EXPECT_EQ(r.f.get32(D + 52), w.countdown - 1);
        }
        // The pause belongs to the frame in which the count runs out. A frame entered with the
        // count already at 0 does not repeat it.
        EXPECT_EQ(r.count(k0::F_060089BA), w.pause ? 1u : 0u);
        const auto track = calls_to(r.f, k0::F_06008714);
        ASSERT_EQ(track.size(), w.track ? 1u : 0u);
        if (w.track) {
            EXPECT_EQ(track[0].r[4], 6u);
            EXPECT_EQ(track[0].r[5], 15u);
        }
        // The step moves on when the count has run out, the slots are idle and both opponents have
        // action 16. Until both stand, the track call is repeated each frame and the step stays 0.
        EXPECT_EQ(r.step(), w.after);
    }
    // Both standing: the limits, the scripts, -1 for the opponent that fell, the centre on it.
    for (const uint8_t mode : {2, 3}) {
        SCOPED_TRACE((int)mode);
        ending_rig r(0, mode);
        r.f.put8(A7 + act::ACTION, 16);
        r.f.put8(A8 + act::ACTION, 16);
        r.f.put32(A7 + act::X, 0x00500000);
        r.f.put32(A8 + act::X, 0x00900000);
        // Slot 0's parameter is made nonzero first, so the zero expected below has to come from
        // the handler.
        r.f.put32(D + 80, 7);
        r.run();
        EXPECT_EQ(r.f.get32(game::CAMERA + cam::LIMIT_L), 0x00010000u);
        EXPECT_EQ(r.f.get32(game::CAMERA + cam::LIMIT_R), 0x70000000u);
        for (uint32_t s : {14u, 13u, 12u, 11u, 10u, 9u, 2u, 1u, 0u}) {
            EXPECT_EQ(r.command(s), 9u) << s;
            EXPECT_EQ(r.param(s), 0u) << s;
        }
        EXPECT_EQ(r.command(7), 10u);
        EXPECT_EQ(r.command(8), 10u);
        // Mode 2 means slot 7 fell and mode 3 slot 8. The fallen one gets -1 and the other -2,
        // both under the same command 10.
        EXPECT_EQ(r.param(mode == 2 ? 7 : 8), 0xFFFFFFFFu);
        EXPECT_EQ(r.param(mode == 2 ? 8 : 7), 0xFFFFFFFEu);
        // The centre is set 0x180000 to the left of the fallen opponent: 0x00380000 for slot 7 in
        // mode 2, 0x00780000 for slot 8 in mode 3.
        EXPECT_EQ(r.f.get32(D + 56), (mode == 2 ? 0x00500000u : 0x00900000u) - 0x180000u);
        EXPECT_EQ(r.step(), 1u);
    }
}

// The handlers after the set-up: their conditions, messages and the step after.
TEST(St092Ending, StepsByTheirConditions) {
    struct row {
        const char *name;
        uint8_t step, mode;
        uint32_t l0, l4, l8;
        uint32_t pending, busy;
        bool at_centre;
        uint32_t countdown;
        uint8_t after;
        std::vector<uint32_t> messages;
    };
    // The two modes part at step 4. Mode 2 goes on through 5, 6 and 7 and then jumps to 12; mode 3
    // goes through 8, 9, 10 and 11 and joins it at 12. In step 2 the answer 0x10000 lets the scene
    // go on while 3 holds it, so the low half of the answer is what counts. A result of 0xFFFFFFFF
    // in l0 means that slot 8 is gone.
    const row rows[] = {
        {"1: busy", 1, 2, 1, 1, 0, 0, 1, false, 0, 1, {}},
        {"1: slot 7 not done", 1, 2, 1, 0, 0, 0, 0, false, 0, 1, {}},
        {"1: mode 2: message 6", 1, 2, 1, 1, 0, 0, 0, false, 0, 2, {6}},
        {"1: mode 3: message 5", 1, 3, 1, 1, 0, 0, 0, false, 0, 2, {5}},
        {"2: pending", 2, 2, 0, 0, 0, 0x10000, 0, false, 0, 3, {7}},
        {"2: pending in the low half", 2, 2, 0, 0, 0, 3, 0, false, 0, 2, {}},
        {"3: the fixed actor not done", 3, 2, 0, 0, 0, 0, 0, false, 0, 3, {}},
        {"3: done: messages 8 to 10", 3, 2, 0, 0, 1, 0, 0, false, 0, 4, {8, 9, 10}},
        {"4: counting", 4, 2, 0, 0, 0, 0, 0, false, 5, 4, {}},
        {"4: pending: no count", 4, 2, 0, 0, 0, 1, 0, false, 1, 4, {}},
        {"4: mode 2: 11, 12", 4, 2, 0, 0, 0, 0, 0, false, 1, 5, {11, 12}},
        {"4: mode 3: 11, 13", 4, 3, 0, 0, 0, 0, 0, false, 1, 8, {11, 13}},
        {"5: message 14", 5, 2, 0, 0, 0, 0, 0, false, 0, 6, {14}},
        {"6", 6, 2, 0, 0, 0, 0, 0, false, 0, 7, {}},
        {"7: slot 8 still there", 7, 2, 1, 0, 0, 0, 0, false, 0, 7, {}},
        {"7: slot 8 gone", 7, 2, 0xFFFFFFFF, 0, 0, 0, 0, false, 0, 12, {}},
        {"8", 8, 3, 0, 0, 0, 0, 0, false, 0, 9, {}},
        {"8: pending", 8, 3, 0, 0, 0, 1, 0, false, 0, 8, {}},
        {"9: slot 8 not done", 9, 3, 2, 0, 0, 0, 0, false, 0, 9, {}},
        {"10: slot 8 gone", 10, 3, 0xFFFFFFFF, 0, 0, 0, 0, false, 0, 11, {}},
        {"11: away from the centre", 11, 3, 0, 0, 0, 0, 0, false, 0, 11, {}},
        {"11: at the centre: message 15", 11, 3, 0, 0, 0, 0, 0, true, 0, 12, {15}},
        {"12: at the centre", 12, 2, 0, 0, 0, 0, 0, true, 0, 13, {}},
        {"12: at the centre, pending", 12, 2, 0, 0, 0, 1, 0, true, 0, 12, {}},
        {"13: counting", 13, 2, 0, 0, 0, 0, 0, false, 2, 13, {}},
        {"14: nothing", 14, 2, 1, 1, 1, 0, 0, true, 1, 14, {}},
        {"a negative step: nothing", 0xF0, 2, 1, 1, 1, 0, 0, true, 1, 0xF0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ending_rig r(w.step, w.mode);
        r.f.stub_ret(game::F_06064C34, w.pending);
        r.f.stub_ret(game::F_060624B0, w.busy);
        r.f.put32(D + 56, 0x00400000);
        // D + 56 holds the centre aimed at and D + 68 the value compared with it. A difference of
        // 0x00010000 already counts as away, which holds steps 11 and 12.
        r.f.put32(D + 68, w.at_centre ? 0x00400000 : 0x00410000);
        r.f.put32(D + 52, w.countdown);
        r.f.put8(A8 + act::ACTION, 16);
        // With this pointer set, step 2 finds the actor and has nothing to respawn; the respawn
        // has a test of its own below.
        r.f.put32(k0::STORY_ACTORS + 4, A7);  // the first fixed actor present
        r.saved = 0x00330000;
        r.run(w.l0, w.l4, w.l8);
        EXPECT_EQ((int)r.step(), (int)w.after);
        EXPECT_EQ(r.messages(), w.messages);
        // A pending answer stops the count in step 4, so the row with pending 1 is left out of
        // this check.
        if (w.step == 4 && w.pending == 0) {
            EXPECT_EQ(r.f.get32(D + 52), w.countdown - 1) << "counted once";
        }
        // Steps 6 and 9 store the centre in D + 140, and the director hands that word to the step
        // in R6. Step 7 puts it back into D + 56, which step 12 then waits on.
        if (w.step == 7 && w.after == 12) {
            EXPECT_EQ(r.f.get32(D + 56), 0x00330000u) << "the centre from R6";
        }
    }
}

// The writes of the moving handlers.
TEST(St092Ending, HandlersMoveTheSlots) {
    // Step 3 sends eight slots to the camera's left limit, passed as their parameter with command
    // 2. It also loads the 64 frames that step 4 counts down.
    ending_rig l(3, 2);
    l.f.put32(game::CAMERA + cam::LIMIT_L, 0x00020000);
    l.run(0, 0, 1);
    for (uint32_t s : {14u, 13u, 12u, 11u, 10u, 9u, 7u, 8u}) {
        EXPECT_EQ(l.param(s), 0x00020000u) << s;
        EXPECT_EQ(l.command(s), 2u) << s;
    }
    EXPECT_EQ(l.f.get32(D + 52), 64u);

    ending_rig g(6, 2);
    g.f.put32(D + 56, 0x00440000);
    g.run();
    EXPECT_EQ(g.command(8), 11u);
    EXPECT_EQ(g.f.get32(D + 140), 0x00440000u);

    // Step 8 leaves both opponents' box masks at 0xF7, every bit set except 0x08.
    ending_rig m(8, 3);
    m.run();
    EXPECT_EQ(m.f.get8(A7 + act::BOX_MASK), 0xF7u);
    EXPECT_EQ(m.f.get8(A8 + act::BOX_MASK), 0xF7u);
    EXPECT_EQ(m.command(8), 12u);

    // D + 80 + 32 is slot 8's parameter, 4 bytes a slot from D + 80. It starts at 9 to show that
    // the handler clears it. The result 1 passed here lets step 9 go on, where 2 in the rows above
    // holds it.
    ending_rig h(9, 3);
    h.f.put8(A8 + act::ACTION, 16);
    h.f.put32(D + 80 + 32, 9);
    h.f.put32(D + 56, 0x00550000);
    h.run(1);
    EXPECT_EQ(h.param(8), 0u);
    EXPECT_EQ(h.command(8), 11u);
    EXPECT_EQ(h.command(7), 13u);
    EXPECT_EQ(h.f.get32(D + 140), 0x00550000u);
    EXPECT_EQ(h.step(), 10u);

    // Step 12 loads D + 52 with 64 again, this time for step 13, which ends the stage when the
    // count runs out.
    ending_rig z(12, 2);
    z.f.put32(D + 56, 0x00400000);
    z.f.put32(D + 68, 0x00400000);
    z.run();
    for (uint32_t s : {2u, 1u, 0u}) EXPECT_EQ(z.command(s), 14u) << s;
    EXPECT_EQ(z.f.get32(D + 52), 64u);
}

// The first fixed actor respawned when gone, message 7 either way.
TEST(St092Ending, FirstFixedActorRespawnedWhenGone) {
    for (const bool gone : {true, false}) {
        SCOPED_TRACE(gone);
        ending_rig r(2, 2);
        if (!gone) r.f.put32(k0::STORY_ACTORS + 4, A7);
        r.f.put32(game::CAMERA + cam::EDGE_L, 0x02000000);
        r.run();
        const auto spawns = calls_to(r.f, game::F_060620F6);
        // The spawn count is asserted before spawns[0] is read. When the actor is still present
        // there must be no spawn call at all.
        ASSERT_EQ(spawns.size(), gone ? 1u : 0u);
        if (gone) {
            EXPECT_EQ(spawns[0].r[4], 1u);
            EXPECT_EQ(spawns[0].r[5], 1u);
            EXPECT_EQ(gt_hex(spawns[0].r[6]), "00800000");
            EXPECT_EQ(gt_hex(spawns[0].r[7]), "00600000");
            EXPECT_EQ(r.f.get8(game::SPAWN_REQUEST + 6), 1u);
            EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 8), 0u);
        }
        EXPECT_EQ(r.messages(), (std::vector<uint32_t>{7}));
        EXPECT_EQ(r.step(), 3u);
    }
}

// The stage's end: the marks above difficulty 0, then the request.
TEST(St092Ending, StageEndRequest) {
    for (const uint8_t difficulty : {0, 1, 2}) {
        SCOPED_TRACE((int)difficulty);
        ending_rig r(13, 3);
        // A count of 1 runs out in this very frame, so one run reaches the request.
        r.f.put32(D + 52, 1);
        r.f.put8(k0::DIFFICULTY, difficulty);
        for (uint32_t k = 0; k < 3; ++k) r.f.put8(0x0601D7ED + k, 0);
        r.run();
        // The three marks are flags and do not hold the difficulty: 1 and 2 both give 1, while 0
        // leaves them as they were.
        for (uint32_t k = 0; k < 3; ++k) EXPECT_EQ(r.f.get8(0x0601D7ED + k), difficulty ? 1u : 0u);
        EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
        // Step 14 has no handler, so the scene rests there and the request is not made again on
        // the next frame.
        EXPECT_EQ(r.step(), 14u);
    }
}

}  // namespace
