// The short motion modes of kinds C and D: which frames move X and which way, the landing under gravity,
// mode 28's follow-up window and flight, and mode 31's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "b_rig.h"

namespace {

// Each test puts the actor on one frame of a motion, runs a mode's entry for a single step and
// compares position, speeds and calls. Many modes exist at two addresses, and the same expected
// rows are run against both, so changing a row changes what is asked of both routines. DESC is the
// request block that a landing fills in before it calls F_0607862C.
constexpr uint32_t A = B_ACTOR, DESC = game::SPAWN_REQUEST;
// Heights grow downward, so a body above the floor has a smaller height than FLOOR and falls with
// a positive speed.
constexpr uint32_t X0 = 0x01000000, V = 0x00030000, FLOOR = 0x00500000;

// Starts with the animation still running (+88 clear), at X0 with speed V. A test that needs the
// end flag or another speed must write it after this call.
void place(b_rig &g, uint8_t frame, uint8_t facing) {
    g.f.put8(A + 87, frame);
    g.f.put8(A + 88, 0);
    g.f.put8(A + 187, facing);
    g.f.put32(A + 124, X0);
    g.f.put32(A + 136, V);
}

// The ground modes: X per frame along (+1) or against (-1) the facing, 0 = not moved.
TEST(St061Modes, GroundModesMoveOnTheirFrames) {
    struct {
        uint32_t entry;
        int dx[6];  // frames 0 to 5
    } rows[] = {
        {0x0609C3A4, {1, 1, 0, -1, 0, 0}},  // mode 26
        {0x0609E7F8, {1, 1, 0, -1, 0, 0}},  // kind D's
        {0x0609C6B6, {1, 1, 1, 0, 0, 0}},   // mode 29
        {0x0609EB0A, {1, 1, 1, 0, 0, 0}},   // its copy
        {0x0609C6EE, {0, 1, 1, 1, 1, 0}},   // mode 30
        {0x0609EB42, {0, 1, 1, 1, 1, 0}},   // its copy
    };
    for (auto &r : rows)
        for (uint8_t facing : {0, 1})
            for (uint8_t frame = 0; frame < 6; ++frame) {
                SCOPED_TRACE(gt_hex(r.entry) + " facing " + std::to_string(facing) + " frame " +
                             std::to_string(frame));
                b_rig g;
                place(g, frame, facing);
                g.run(r.entry);
                const int s = facing ? -1 : 1;
                // Facing 1 flips the sign: on mode 26's frame 3 the step is -1, giving X0 - V =
                // 0x00FD0000 for facing 0 and X0 + V = 0x01030000 for facing 1. The unsigned
                // product wraps, which amounts to a subtraction.
                EXPECT_EQ(gt_hex(g.f.get32(A + 124)), gt_hex(X0 + (uint32_t)(r.dx[frame] * s) * V));
                EXPECT_TRUE(g.f.calls.empty());
                // Only X may change, so the speed stays V and each moving frame covers the same
                // distance.
                g.f.expect_ram_only({{A + 124, A + 128}});
            }
}

// At the animation's end: standing by a tail call, nothing moved.
TEST(St061Modes, AnimationEndStands) {
    // Mode 31 is not listed because it ends with an ordinary call, which Mode31End covers. Frame 1
    // moves X in the ground modes above, so an unchanged X here shows that the end check comes
    // before the step.
    for (uint32_t entry : {0x0609C3A4u, 0x0609C410u, 0x0609C520u, 0x0609C6B6u, 0x0609C6EEu, 0x0609E7F8u,
                           0x0609E864u, 0x0609E974u}) {
        SCOPED_TRACE(gt_hex(entry));
        b_rig g;
        g.f.stub(game::F_0606AA00);
        g.abs_stub();
        place(g, 1, 0);
        g.f.put8(A + 88, 1);
        g.f.put8(A + 282, 1);  // landed: the airborne modes only wait
        g.run(entry);
        // An ASSERT, because taking back() of an empty call list is undefined.
        ASSERT_FALSE(g.f.calls.empty());
        EXPECT_EQ(g.f.calls.back().addr, game::F_0606AA00);
        EXPECT_EQ(gt_hex(g.f.calls.back().r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(g.f.entry.pr));
        EXPECT_EQ(gt_hex(g.f.get32(A + 124)), gt_hex(X0));
    }
}

// One airborne step: the state before it, then the values expected after it. A frame_len of 255
// marks a waiting frame, the kind on which a landing is accepted.
struct air_case {
    const char *name;
    uint32_t entry;
    uint8_t frame, landings, frame_len;
    int32_t vx, vh, ah, height;
    uint32_t x, vx_after, vh_after, ah_after, height_after;
    bool lands;
};

// The airborne modes 27 and 31: rising with the X speed run down, falling straight with gravity, and
// one landing on a waiting frame at or below the floor.
TEST(St061Modes, AirborneSteps) {
    // Speeds change before positions. Rising in mode 27, 0x30000 - 0x4000 gives 0x2C000 and X
    // moves by that new speed; a result below zero becomes 0. Falling, the gravity is set to
    // 0x5000, so 0x10000 becomes 0x15000 and 0x4F0000 becomes 0x505000, which is past the floor
    // and is put back to FLOOR on a waiting frame. With a frame length of 8 the height stays below
    // the floor.
    const air_case rows[] = {
        {"27 rising", 0x0609C410, 3, 0, 0, 0x30000, -0x20000, 0x4000, 0x300000, X0 + 0x2C000, 0x2C000,
         (uint32_t)-0x1C000, 0x4000, 0x300000 - 0x1C000, false},
        {"27 rising without X speed", 0x0609C410, 3, 0, 0, -0x10000, -0x20000, 0x4000, 0x300000, X0, 0,
         (uint32_t)-0x1C000, 0x4000, 0x300000 - 0x1C000, false},
        {"27 falling forces the gravity", 0x0609C410, 3, 0, 0, 0x30000, 0x10000, 0x4000, 0x300000, X0,
         0x30000, 0x15000, 0x5000, 0x315000, false},
        {"27 below the floor without a waiting frame", 0x0609C410, 3, 0, 8, 0x30000, 0x10000, 0, 0x500000, X0,
         0x30000, 0x15000, 0x5000, 0x515000, false},
        {"27 lands on a waiting frame", 0x0609C410, 3, 0, 255, 0x30000, 0x10000, 0, 0x4F0000, X0, 0x30000,
         0x15000, 0x5000, FLOOR, true},
        {"27 before frame 3", 0x0609C410, 2, 0, 255, 0x30000, 0x10000, 0, 0x4F0000, X0, 0x30000, 0x10000, 0,
         0x4F0000, false},
        {"27 after its landing", 0x0609C410, 3, 1, 255, 0x30000, 0x10000, 0, 0x4F0000, X0, 0x30000, 0x10000,
         0, 0x4F0000, false},
        {"31 flies", 0x0609C740, 1, 0, 0, 0x30000, -0x20000, 0x3000, 0x300000, X0 + 0x30000, 0x30000,
         (uint32_t)-0x1D000, 0x3000, 0x300000 - 0x1D000, false},
        {"31 lands", 0x0609C740, 1, 0, 255, 0x30000, 0x20000, 0x3000, 0x4F0000, X0 + 0x30000, 0x30000,
         0x23000, 0x3000, FLOOR, true},
        {"31 on frame 0", 0x0609C740, 0, 0, 255, 0x30000, 0x20000, 0x3000, 0x4F0000, X0, 0x30000, 0x20000,
         0x3000, 0x4F0000, false},
    };
    // Each row runs twice, at its own entry and at the matching second address.
    for (auto &r : rows)
        for (uint32_t entry : {r.entry, r.entry == 0x0609C410 ? 0x0609E864u : 0x0609EB94u}) {
            SCOPED_TRACE(std::string(r.name) + " at " + gt_hex(entry));
            b_rig g;
            g.f.stub(game::F_0607862C);
            g.f.stub(game::F_0606AA00);
            place(g, r.frame, 0);
            g.f.put8(A + 282, r.landings);
            g.f.put8(A + 92, r.frame_len);
            g.f.put32(A + 120, FLOOR);
            g.f.put32(A + 128, (uint32_t)r.height);
            g.f.put32(A + 132, 0x00200000);
            g.f.put32(A + 136, (uint32_t)r.vx);
            g.f.put32(A + 140, (uint32_t)r.vh);
            // This is -0x4000, the change in X speed. Mode 27 applies it while rising; mode 31
            // ignores it and keeps its X speed, so its X moves by the full 0x30000.
            g.f.put32(A + 148, 0xFFFFC000u);
            g.f.put32(A + 152, (uint32_t)r.ah);
            g.f.put16(A + 164, 0x0120);
            g.f.put16(A + 174, 0x0033);
            g.f.fill(DESC, DESC + 56, 0x77);
            g.run(entry);
            EXPECT_EQ(gt_hex(g.f.get32(A + 124)), gt_hex(r.x));
            EXPECT_EQ(gt_hex(g.f.get32(A + 136)), gt_hex(r.vx_after));
            EXPECT_EQ(gt_hex(g.f.get32(A + 140)), gt_hex(r.vh_after));
            EXPECT_EQ(gt_hex(g.f.get32(A + 152)), gt_hex(r.ah_after));
            EXPECT_EQ(gt_hex(g.f.get32(A + 128)), gt_hex(r.height_after));
            // A landing steps the frame on by one and counts itself in +282. That count then
            // blocks a second landing, as the "27 after its landing" row shows.
            EXPECT_EQ(g.f.get8(A + 87), r.frame + (r.lands ? 1u : 0u));
            EXPECT_EQ(g.f.get8(A + 282), r.landings + (r.lands ? 1u : 0u));
            if (r.lands) {
                ASSERT_EQ(g.called(), std::vector<uint32_t>{game::F_0607862C});
                EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(DESC));
                // The frame timer is cleared along with the step to the next frame.
                EXPECT_EQ(g.f.get16(A + 84), 0u);
                // The request takes the X reached in this step and the floor height, not the
                // height the fall overshot to. +164 and +174 are copied to +42 and +46.
                EXPECT_EQ(gt_hex(g.f.get32(DESC + 4)), gt_hex(r.x));
                EXPECT_EQ(gt_hex(g.f.get32(DESC + 8)), gt_hex(FLOOR));
                EXPECT_EQ(gt_hex(g.f.get32(DESC + 12)), gt_hex(0x00200000));
                EXPECT_EQ(g.f.get16(DESC + 42), 0x0120u);
                EXPECT_EQ(g.f.get16(DESC + 46), 0x0033u);
                EXPECT_EQ(g.f.get8(DESC + 55), 0u);
                EXPECT_EQ(g.f.get8(DESC + 0), 0x77u);  // the rest kept
            } else {
                EXPECT_TRUE(g.f.calls.empty());
            }
        }
}

// Mode 31 waits for the landing and the end flag together, then stands and asks for the checks again.
TEST(St061Modes, Mode31End) {
    // The end flag is set in both runs, and only the landing count differs. The height is far
    // above the floor, so the step cannot land by itself.
    for (uint32_t entry : {0x0609C740u, 0x0609EB94u})
        for (uint8_t landings : {0, 1}) {
            SCOPED_TRACE(gt_hex(entry) + " landings " + std::to_string(landings));
            b_rig g;
            g.f.stub(game::F_0606AA00);
            place(g, 2, 0);
            g.f.put8(A + 88, 1);
            g.f.put8(A + 282, landings);
            g.f.put8(A + 92, 0);
            g.f.put32(A + 120, FLOOR);
            g.f.put32(A + 128, 0x100000);
            g.run(entry);
            if (landings == 1) {
                EXPECT_EQ(g.called(), std::vector<uint32_t>{game::F_0606AA00});
                // PR has changed because the routine still has work after the call: it sets +274
                // to 1 and +273 to 7. A tail jump would leave no chance to do that.
                EXPECT_NE(gt_hex(g.f.calls[0].pr), gt_hex(g.f.entry.pr));  // an ordinary call
                EXPECT_EQ(g.f.get8(A + 274), 1u);
                EXPECT_EQ(g.f.get8(A + 273), 7u);
            } else {
                EXPECT_TRUE(g.f.calls.empty());
                EXPECT_EQ(g.f.get8(A + 274), 0xEEu);
            }
        }
}

// The follow-up request lives at +180. The flies flag selects whether the shared motion formulas
// below apply or the position must stay where it was.
struct m28_case {
    const char *name;
    uint8_t action, frame;
    int16_t timer, follow_up;
    uint16_t pressed;
    uint8_t landings;
    int32_t vx, vh;
    uint8_t action_after;
    int16_t follow_after;
    bool flies, restarts;
    uint32_t ax_after;
};

// Mode 28: the follow-up request, the switch to action 219 on frame 2 timer 4, and the flight.
TEST(St061Modes, Mode28) {
    // In action 0xDA a press is taken from frame 0 timer 1 on, and the request is used only on
    // frame 2 with timer 4; timer 3 or frame 3 leaves the action alone. Action 0xDB takes no
    // request and flies from its frame 0. Once landed, neither X nor height moves.
    const m28_case rows[] = {
        {"frame 0 timer 0 ignores the press", 0xDA, 0, 0, 0, 4, 0, 0x30000, -0x10000, 0xDA, 0, false, false,
         0xFFFFC000},
        {"frame 0 timer 1 takes the press", 0xDA, 0, 1, 0, 4, 0, 0x30000, -0x10000, 0xDA, 1, false, false,
         0xFFFFC000},
        {"frame 1 flies with the press", 0xDA, 1, 0, 0, 4, 0, 0x30000, -0x10000, 0xDA, 1, true, false,
         0xFFFFC000},
        {"frame 2 timer 4 requested", 0xDA, 2, 4, 1, 0, 0, 0x30000, -0x10000, 0xDB, 1, true, true,
         0xFFFFC000},
        {"frame 2 timer 3 requested", 0xDA, 2, 3, 1, 0, 0, 0x30000, -0x10000, 0xDA, 1, true, false,
         0xFFFFC000},
        {"frame 3 keeps the request", 0xDA, 3, 4, 1, 0, 0, 0x30000, 0x10000, 0xDA, 1, true, false,
         0xFFFFC000},
        {"219 flies on frame 0", 0xDB, 0, 0, 0, 4, 0, 0x30000, 0x10000, 0xDB, 0, true, false, 0xFFFFC000},
        {"slow slide stops decelerating", 0xDB, 1, 0, 0, 0, 0, -0xF000, -0x10000, 0xDB, 0, true, false, 0},
        {"landed waits", 0xDB, 1, 0, 0, 0, 1, 0x30000, -0x10000, 0xDB, 0, false, false, 0xFFFFC000},
    };
    for (auto &r : rows)
        for (uint32_t entry : {0x0609C520u, 0x0609E974u}) {
            SCOPED_TRACE(std::string(r.name) + " at " + gt_hex(entry));
            b_rig g;
            g.abs_stub();
            // The stub imitates a restart by setting frame 0 and the timer to 0xFFFF. The switch
            // row both restarts and flies, so the flight goes on in the same step after the action
            // has changed to 0xDB.
            g.f.stub(game::F_0606C5F0, [&g](sh2_ctx &) {
                g.f.put8(A + 87, 0);
                g.f.put16(A + 84, 0xFFFF);
            });
            place(g, r.frame, 0);
            g.f.put8(A + 86, r.action);
            g.f.put16(A + 84, (uint16_t)r.timer);
            g.f.put16(A + 180, (uint16_t)r.follow_up);
            g.f.put16(A + 420, r.pressed);
            g.f.put8(A + 282, r.landings);
            g.f.put8(A + 92, 0);
            g.f.put32(A + 120, FLOOR);
            g.f.put32(A + 128, 0x100000);
            g.f.put32(A + 136, (uint32_t)r.vx);
            g.f.put32(A + 140, (uint32_t)r.vh);
            g.f.put32(A + 148, 0xFFFFC000u);
            g.f.put32(A + 152, 0x1000);
            g.run(entry);
            EXPECT_EQ(g.f.get8(A + 86), r.action_after);
            EXPECT_EQ((int16_t)g.f.get16(A + 180), r.follow_after);
            bool restarted = false;
            for (auto &k : g.f.calls) restarted |= k.addr == game::F_0606C5F0;
            EXPECT_EQ(restarted, r.restarts);
            const uint32_t vx = (uint32_t)r.vx;
            if (r.flies) {
                // A falling body has its gravity raised from 0x1000 to 0x2000 before use. With a
                // speed of 0x10000 that gives 0x12000 and a height of 0x112000; rising at -0x10000
                // gives -0xF000 and 0xF1000.
                const uint32_t ah = r.vh > 0 ? 0x2000u : 0x1000u;
                EXPECT_EQ(gt_hex(g.f.get32(A + 148)), gt_hex(r.ax_after));
                // Unlike mode 27, X moves by the old speed and the deceleration is added
                // afterwards: 0x30000 moves X by 0x30000 and leaves 0x2C000. In the slow row +148
                // becomes 0 first, so the speed stays at -0xF000.
                EXPECT_EQ(gt_hex(g.f.get32(A + 124)), gt_hex(X0 + vx));
                EXPECT_EQ(gt_hex(g.f.get32(A + 136)), gt_hex(vx + r.ax_after));
                EXPECT_EQ(gt_hex(g.f.get32(A + 152)), gt_hex(ah));
                EXPECT_EQ(gt_hex(g.f.get32(A + 140)), gt_hex((uint32_t)r.vh + ah));
                EXPECT_EQ(gt_hex(g.f.get32(A + 128)), gt_hex(0x100000u + (uint32_t)r.vh + ah));
            } else {
                EXPECT_EQ(gt_hex(g.f.get32(A + 124)), gt_hex(X0));
                EXPECT_EQ(gt_hex(g.f.get32(A + 128)), gt_hex(0x100000));
            }
        }
}

// Kind D's inner entries: mode 26's forward step of frames 0 and 1, mode 31's landing on T.
TEST(St061Modes, KindDInnerEntries) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        b_rig g;
        place(g, 1, facing);
        g.run(0x0609E818);
        EXPECT_EQ(gt_hex(g.f.get32(A + 124)), gt_hex(facing ? X0 - V : X0 + V));
    }
    for (bool t : {false, true}) {
        SCOPED_TRACE(t);
        b_rig g;
        g.f.stub(game::F_0607862C);
        g.f.stub(game::F_0606AA00);
        place(g, 1, 1);
        g.f.put8(A + 282, 0);
        g.f.put32(A + 120, FLOOR);
        // The body is already below the floor in both runs, so the clamp depends on the T flag
        // passed in and not on a new comparison of heights.
        g.f.put32(A + 128, FLOOR + 0x8000);
        g.f.put32(A + 132, 0x00200000);
        // This entry skips the routine's opening, so the test must supply what the ending pops:
        // the saved R14 is pushed first and the saved PR second, and they come back in reverse
        // order. R14 must also hold the actor beforehand.
        g.f.push_arg(0x11111111);
        g.f.push_arg(0x22222222);
        g.f.c.r[14] = A;
        g.f.c.t = t;
        g.f.run_raw(0x0609EBF0);
        EXPECT_EQ(g.called(), t ? std::vector<uint32_t>{game::F_0607862C} : std::vector<uint32_t>{});
        EXPECT_EQ(gt_hex(g.f.get32(A + 128)), gt_hex(t ? FLOOR : FLOOR + 0x8000));
        EXPECT_EQ(g.f.get8(A + 282), t ? 1u : 0u);
        EXPECT_EQ(gt_hex(g.f.c.pr), gt_hex(0x22222222));
        EXPECT_EQ(gt_hex(g.f.c.r[14]), gt_hex(0x11111111));
    }
}

}  // namespace
