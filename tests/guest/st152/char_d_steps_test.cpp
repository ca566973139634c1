// Character D's per-frame steps and checks, the special fighter's held 0x19F0 higher: the flag checks,
// the motion step's re-run and the ground check every holder runs, then the motion step's modes, the
// reaction step and the special-move decision at this stage's addresses.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st051/st051.h"
#include "guest/st152/module.h"
#include "stage/special_shared_cases.h"

namespace {

using namespace special_shared_cases;
using V = std::vector<uint32_t>;

constexpr uint32_t STEPS = 0x0609E690u, MOTION = 0x0609E6FEu, REACTION = 0x0609E75Cu;
constexpr uint32_t MODE26 = 0x0609DAEAu, MODE27 = 0x0609DBF8u, MODE28 = 0x0609DCDCu, MODE29 = 0x0609DDC4u;
constexpr uint32_t SET_184 = 0x0609D926u;

const special_shared K{&st152_module,
                       STEPS,
                       0x0609E102u,
                       0x0609E4E0u,
                       0,
                       0x0609E2C2u,
                       0x0609E45Au,
                       0,
                       0x0609D8C2u,
                       0x0609D8F4u,
                       game::F_0606AFA2,
                       game::F_0606AF3E,
                       26,
                       {8, 0xFFF8u, 0, 24, 8, 8, 32, 0, 0},
                       MOTION};

TEST(St152CharDSteps, FlagChecks) {
    flag_checks(K);
}
TEST(St152CharDSteps, MotionRerun) {
    motion_rerun(K);
}
TEST(St152CharDSteps, GroundCheck) {
    ground_check(K);
}
TEST(St152CharDSteps, GroundCheckBox) {
    ground_check_box(K);
}

// Action 161's attack box entered past its reaction code (the frame and local word in place): the box's
// byte +5 and words +6..+22 written over an old box (+4 kept), GAME.BIN's box service, R0 = 1.
TEST(St152CharDSteps, AttackBoxPastItsReactionCode) {
    rig r(K);
    r.stubs({game::F_0606E0E0});
    r.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0x77);
    push_frame(r.f, st051::SAVES_0609C8D2, 4);
    r.f.c.r[14] = A;
    r.f.c.r[3] = game::F_0606E0E0, r.f.c.r[4] = game::BOX_REQUEST, r.f.c.r[5] = 8, r.f.c.r[13] = 0;
    EXPECT_EQ(gt_hex(r.f.run_raw(0x0609E3AE)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    ASSERT_EQ(r.called(), V{game::F_0606E0E0});
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), gt_hex(game::BOX_REQUEST));
    EXPECT_EQ(r.f.c.r[0], 1u);
    EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 4), 0x77u);
    EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 5), 26u);
    const uint16_t box[9] = {8, 0xFFF8u, 0, 24, 8, 8, 32, 0, 0};
    for (uint32_t i = 0; i < 9; ++i) EXPECT_EQ(r.f.get16(game::BOX_REQUEST + 6 + 2 * i), box[i]) << i;
}

// Mode 26 entered past its landing-count test: T alone decides the flight (the count itself is not read
// again); frames 0 to 2 and a counted landing go to the end test.
TEST(St152CharDSteps, LeapPastItsLandingCount) {
    struct row {
        const char *name;
        bool t;
        uint8_t frame, landings;
        bool flies;
    };
    const row rows[] = {
        {"T, frame 3: flies", true, 3, 1, true},
        {"no T, frame 3: the end test", false, 3, 0, false},
        {"T, frame 2: the end test", true, 2, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(K);
        r.stubs({game::F_0606AA00, game::F_0607862C});
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + 282, w.landings);
        r.f.put32(A + act::VHEIGHT, 0x00010000u);  // falling
        r.f.put32(A + act::HEIGHT, 0x00100000u);
        r.f.put32(A + act::FLOOR, 0x00800000u);
        r.f.put8(A + act::ANIM_END, 1);
        r.f.c.t = w.t;
        r.f.c.r[2] = w.landings;
        r.run(0x0609DAF0);
        EXPECT_EQ(r.f.get32(A + act::AHEIGHT), w.flies ? 0x00003000u : 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), w.flies ? "00113000" : "00100000");
        EXPECT_EQ(r.called(), V{game::F_0606AA00});
    }
}

// The special-move decision: slot 1 before everything, then the first completed slot whose finishing bit
// shows in the changed word turns the fighter to the slot's side and starts its move, the flag consumed;
// slot 10 with 0x1000 keeps the facing.
TEST(St152CharDSteps, SpecialMoveDecision) {
    struct row {
        const char *name;
        uint16_t changed;
        std::vector<uint8_t> done;
        uint32_t move;
        uint8_t facing, cleared;
    };
    const row rows[] = {
        {"slot 1 first", 0x0001, {1, 8}, game::F_0606C55E, 7, 1},
        {"slot 9, 0x01: the low leap facing 1", 0x0001, {9, 12}, 0x0609D95Au, 1, 9},
        {"slot 15, 0x04: action 220 facing 1", 0x0005, {15}, 0x0609DA88u, 1, 15},
        {"slot 10, 0x1000: facing kept", 0x1000, {10}, 0x0609DAB4u, 7, 10},
        {"slot 8 with 0x1000 waits", 0x1000, {8}, 0, 7, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(K);
        r.stubs(
            {game::F_0606C55E, 0x0609D95Au, 0x0609D9A0u, 0x0609DA24u, 0x0609DA56u, 0x0609DA88u, 0x0609DAB4u});
        r.f.put8(A + act::FACING, 7);
        r.f.put16(A + act::CHANGED, w.changed);
        for (uint8_t s : w.done) r.f.put8(A + done_of(s), 1);
        r.run(0x0609E4E0);
        EXPECT_EQ(r.called(), w.move ? V{w.move} : V{});
        EXPECT_EQ(r.f.c.r[0], w.move ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        for (uint8_t s : w.done)
            EXPECT_EQ(r.f.get8(A + done_of(s)), s == w.cleared ? 0u : 1u) << "slot " << +s;
    }
}

// The motion step's routine by the mode: the fighter's 26 to 29, GAME.BIN's for the others; the reaction
// step: 0x04 cuts actions 96 to 98 short while the X acceleration is negative, then reaction 184 by the
// fighter's own starter and every other one by GAME.BIN's reactions.
TEST(St152CharDSteps, ModesAndReactions) {
    const std::pair<uint8_t, uint32_t> modes[] = {
        {26, MODE26}, {27, MODE27},           {28, MODE28},
        {29, MODE29}, {30, game::F_0606943C}, {25, game::F_0606943C},
    };
    for (const auto &[mode, fn] : modes) {
        SCOPED_TRACE(+mode);
        rig r(K);
        r.stubs({MODE26, MODE27, MODE28, MODE29, game::F_0606943C});
        r.f.put8(A + act::MOTION, mode);
        r.run(MOTION);
        EXPECT_EQ(r.called(), V{fn});
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
    }
    struct row {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        V calls;
    };
    const row rows[] = {
        {"98, negative, 0x04, reaction 184", 98, 0x80000000u, 0x0005, 184, {game::F_0606B144, SET_184}},
        {"99 is outside", 99, 0xFFFF0000u, 0x0004, 0, {game::F_06069540}},
        {"zero acceleration", 97, 0, 0x0004, 183, {game::F_06069540}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(K);
        r.stubs({game::F_0606B144, game::F_06069540, SET_184});
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put8(A + act::REACTION, w.reaction);
        r.run(REACTION);
        EXPECT_EQ(r.called(), w.calls);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
    }
}

// Mode 28 entered at its frame test: the frame in R4 and the last moving frame in R1 decide, not the
// actor's frame byte; a moving frame steps X by the speed (the release frames are tested on R4 too).
TEST(St152CharDSteps, LongDashAtItsFrameTest) {
    struct row {
        const char *name;
        uint32_t r4, r1;
        bool moves;
    };
    const row rows[] = {
        {"R4 = 6 of 15: moves", 6, 15, true},
        {"R4 = 15 of 15: moves", 15, 15, true},
        {"R4 = 16 of 15: returns", 16, 15, false},
        {"R4 = 0: moves (only the upper bound is tested from here)", 0, 15, true},
        {"R4 = 9 against R1 = 8: returns", 9, 8, false},
    };
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        rig r(K);
        r.stubs({game::F_06077FFC});
        r.f.put8(A + act::FRAME, 3);
        r.f.put32(A + act::X, 0x00100000);
        r.f.put32(A + act::VX, 0x00020000);
        push_frame(r.f, st051::SAVES_0609BED2);
        r.f.c.r[14] = A, r.f.c.r[4] = x.r4, r.f.c.r[1] = x.r1;
        EXPECT_EQ(gt_hex(r.f.run_raw(0x0609DD10)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), x.moves ? "00120000" : "00100000");
        EXPECT_TRUE(r.called().empty()) << "no release frame";
    }
}

}  // namespace
