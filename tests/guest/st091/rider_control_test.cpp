// The rider's computer control: the ending test and the pad clearing, the states of the handler, and
// the steering toward a random point around the opponent with the homing button.
#include <gtest/gtest.h>

#include <vector>

#include "act_rig.h"
#include "guest/st091/st091.h"

namespace {

// Tests the handler at 0609D464, which plays the pads of the rider at A for the task at R. One
// test walks the task's states, including scenes and a rider that has ended; the next gives
// scripted draws and follows the steering toward a point near the opponent at OPP; the last enters
// the steering partway with a prepared stack. The rig's stubs return the nearest opponent and the
// target search's result, so those two fields decide how far a running frame gets.
constexpr uint32_t R = 0x060C2000u, A = 0x060C1000u, OPP = 0x060C1400u;

// Starts from a running rider with marked pad words, action, mode and retarget count, so a row
// only changes what it is about. Its stubs capture this, so the rig must not be moved or copied;
// nearest and found are read when called and may be set any time before run.
struct rig {
    guest_fixture f{&st091_module};
    uint32_t nearest = OPP, found = 0;
    rig() {
        st091_runtime(f);
        f.fill(R, R + 36, 0);
        for (uint32_t a : {A, OPP}) f.fill(a, a + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put16(R + ctl::RETARGET, 0x1234);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        f.put8(A + act::ACTION, 99);
        f.put8(A + act::MOTION, 99);
        // Each of these stubs spoils R4, as a real callee may. The handler therefore has to reload
        // the argument before its next call, which the R4 check in HandlerStates would otherwise
        // catch.
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, k0::F_060093FA})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = nearest; });
        f.stub(st091::F_0609CE6A, [this](sh2_ctx &c) { c.r[0] = found; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // The remainder helper takes the divisor in R0 and the dividend in R1. Zero is guarded
        // here so that the host does not divide by it.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.put8(k0::STORY_EVENT, 0);
        f.put16(A + act::HELD, 0x1111);
        f.put16(A + act::PRESSED, 0x2222);
        f.put16(A + act::CHANGED, 0x3333);
    }
    void run(uint16_t state) {
        f.put16(R + ctl::STATE, state);
        // Clearing the record first keeps calls from an earlier run of the same rig out of the
        // comparison.
        f.calls.clear();
        f.c.r[4] = R;
        f.run(0x0609D464);
    }
    // Leaves out the absolute value and remainder helpers, so the expected lists show control flow
    // and not arithmetic.
    std::vector<uint32_t> callees() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_0601BBBC && c.addr != k0::F_0601B86C) v.push_back(c.addr);
        return v;
    }
    bool cleared() const {
        return f.get16(A + act::HELD) == 0 && f.get16(A + act::PRESSED) == 0 &&
               f.get16(A + act::CHANGED) == 0;
    }
};

TEST(St091RiderControl, HandlerStates) {
    const uint32_t C5F0 = game::F_0606C5F0, C612 = game::F_0606C612, FREE = k0::F_060093FA;
    const uint32_t NEAR = game::F_0606EA28;
    struct row {
        const char *name;
        uint16_t state, rider_state, run;
        // A nonzero event stops the frame before the pads are cleared, but after the check for an
        // ended rider; that is why a rider in state 3 is still freed during a scene.
        uint8_t scene;
        uint32_t nearest;
        uint16_t state_after;
        bool cleared;
        std::vector<uint32_t> callees;
        bool standing;  // the rider restarted in action 16, mode 1, +24 = 0xFFFF
    };
    const row rows[] = {
        {"waiting, rider not started", 0, 0, 4, 0, OPP, 0, true, {}, false},
        {"waiting, rider running: standing", 0, 1, 4, 0, OPP, 16, true, {C5F0, C612}, true},
        {"rider ending (state 2) frees at once", 16, 2, 4, 0, OPP, 49, false, {FREE}, false},
        {"rider freed (run 0) frees at once", 0, 1, 0, 0, OPP, 49, false, {FREE}, false},
        {"an ended rider is noticed during a scene", 16, 3, 4, 1, OPP, 49, false, {FREE}, false},
        {"a scene stops the rest", 0, 1, 4, 1, OPP, 0, false, {}, false},
        {"a scene stops the steering", 16, 1, 4, 1, OPP, 16, false, {}, false},
        {"no opponent: pads stay cleared", 16, 1, 4, 0, 0, 16, true, {NEAR}, false},
        {"state 48 frees", 48, 1, 4, 0, OPP, 49, true, {FREE}, false},
        {"state 49 frees", 49, 1, 4, 0, OPP, 49, true, {FREE}, false},
        {"state 48 with an ended rider", 48, 2, 4, 0, OPP, 49, true, {FREE}, false},
        {"any other state", 17, 1, 4, 0, OPP, 17, true, {}, false},
    };
    // States 48 and 49 clear the pads before freeing even when the rider has ended, while state 16
    // with an ended rider frees at once and leaves the pads as they were.
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g;
        g.nearest = w.nearest;
        g.f.put16(A + act::STATE, w.rider_state);
        g.f.put16(A + act::RUN, w.run);
        g.f.put8(k0::STORY_EVENT, w.scene);
        g.run(w.state);
        EXPECT_EQ(g.f.get16(R + ctl::STATE), w.state_after);
        EXPECT_EQ(g.cleared(), w.cleared);
        if (!w.cleared) {
            EXPECT_EQ(g.f.get16(A + act::HELD), 0x1111u);
        }
        EXPECT_EQ(g.callees(), w.callees);
        for (const call_rec &c : g.f.calls) {
            // The free takes the task, the other calls take the rider. The two start-up calls
            // follow each other, so the second shows that R4 was loaded again.
            EXPECT_EQ(c.r[4], c.addr == FREE ? R : A);
        }
        EXPECT_EQ(g.f.get8(A + act::ACTION), w.standing ? 16u : 99u);
        EXPECT_EQ(g.f.get8(A + act::MOTION), w.standing ? 1u : 99u);
        EXPECT_EQ(g.f.get16(R + ctl::RETARGET), w.standing ? 0xFFFFu : 0x1234u);
        if (w.nearest == 0) {
            EXPECT_EQ(g.f.get32(R + ctl::OPPONENT), 0u);
        }
    }
}

// Steering: the point from three fresh draws (X and depth within 64.0 either side, the height up to
// 192.0 above the opponent), a direction per axis, and the homing button when the search finds a target.
TEST(St091RiderControl, Steering) {
    const int32_t OX = 0x01000000, OH = 0x00800000, OZ = 0x00400000;
    struct row {
        const char *name;
        int32_t rx, rh, rz;   // the rider's position
        uint32_t dx, dh, dz;  // the three draws
        uint32_t found;       // the target search's result
        uint16_t held, pressed;
    };
    const row rows[] = {
        // The point: X = OX + (dx & 0x7FFFFF) - 64.0, height = OH - dh % 192.0, depth likewise.
        {"right, above, nearer", OX - 1, OH - 0x00100000, OZ - 0x00400001, 0x00400000, 0x00C00000, 0x00000000,
         0, 0x0080 | 0x0020 | 0x2000, 0},
        {"the X point exactly: left", OX, OH, OZ, 0x00400000, 0, 0x00400000, 0, 0x0040 | 0x0010 | 0x0002, 0},
        {"the spread masks the high bits", OX + 0x003FFFFE, OH, OZ, 0xFFFFFFFFu, 0, 0x00400000, 0,
         0x0080 | 0x0010 | 0x0002, 0},
        {"the height point is a remainder", OX, OH - 0x00100001, OZ, 0x00400000, 0x00D00000, 0x00400000, 0,
         0x0040 | 0x0020 | 0x0002, 0},
        {"below the point", OX, OH - 0x000FFFFF, OZ, 0x00400000, 0x00D00000, 0x00400000, 0,
         0x0040 | 0x0010 | 0x0002, 0},
        {"a target in reach: homing", OX, OH, OZ - 1, 0x00400000, 0, 0x00400000, 1, 0x0040 | 0x0010 | 0x2000,
         4},
    };
    // A rider exactly on the point gets 0x0040, 0x0010 and 0x0002, so ties fall on that side. In
    // the third row the draw 0xFFFFFFFF masks to 0x7FFFFF, which puts the point at OX + 0x3FFFFF;
    // the rider, one unit short of it, holds 0x0080.
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g;
        g.found = w.found;
        // The order matters: X, height, depth. A height draw of 0x00D00000 leaves 0x00100000 after
        // 192.0 is taken out, so the point is 16.0 above the opponent, and riders one unit to
        // either side get opposite height bits.
        g.f.random_script({w.dx, w.dh, w.dz});
        g.f.put32(OPP + act::X, OX);
        g.f.put32(OPP + act::HEIGHT, OH);
        g.f.put32(OPP + act::DEPTH, OZ);
        g.f.put32(A + act::X, (uint32_t)w.rx);
        g.f.put32(A + act::HEIGHT, (uint32_t)w.rh);
        g.f.put32(A + act::DEPTH, (uint32_t)w.rz);
        g.run(16);
        EXPECT_EQ(g.f.draws(), 3);
        EXPECT_EQ(g.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(g.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(g.f.get16(A + act::CHANGED), 0u);
        EXPECT_EQ(g.f.get32(R + ctl::OPPONENT), OPP);
        // The opponent is found before the point is drawn, and the target search comes last, after
        // the direction bits are settled.
        EXPECT_EQ(g.callees(), (std::vector<uint32_t>{game::F_0606EA28, k0::F_06012336, k0::F_06012336,
                                                      k0::F_06012336, st091::F_0609CE6A}));
        EXPECT_EQ(calls_to(g.f, st091::F_0609CE6A).at(0).r[4], A);
        const std::vector<call_rec> mod = calls_to(g.f, k0::F_0601B86C);
        // Only the height uses a remainder, with 192.0 (0x00C00000) as the divisor; X and depth
        // are reduced by a mask and need no call.
        ASSERT_EQ(mod.size(), 1u);
        EXPECT_EQ(mod[0].r[0], 0x00C00000u);
        EXPECT_EQ(mod[0].r[1], w.dh);
        // Steering may write the task's state and opponent and the rider's three pad words.
        // Anything else, the retarget count included, has to stay as it was.
        g.f.expect_ram_only({{R + ctl::STATE, R + ctl::STATE + 2},
                             {R + ctl::OPPONENT, R + ctl::OPPONENT + 4},
                             {A + act::HELD, A + act::CHANGED + 2}});
    }
}

// 0609D5C0 continues with the X bit toward greater X held: the height and depth bits and the search.
TEST(St091RiderControl, RightBranchEntry) {
    rig g;
    g.found = 1;
    // Builds the frame that the routine's exit will unwind: R14 to R11, then the return address,
    // then the two target words on top. Each saved value ends in its register number, so a wrong
    // pop order shows.
    for (uint32_t code : {14u, 13u, 12u, 11u}) g.f.push_arg(0xA0000000u + code);
    g.f.push_arg(SH2_SENTINEL_PR);
    g.f.push_arg(0x00200000);  // target height
    g.f.push_arg(0x00100000);  // target X
    g.f.put16(A + act::HELD, 0);
    g.f.put32(A + act::HEIGHT, 0x00300000);
    g.f.put32(A + act::DEPTH, 0x00100000);
    g.f.c.r[14] = A;
    g.f.c.r[13] = OPP;
    // The target depth is passed in R7 and not on the stack. The rider's depth 0x00100000 is less,
    // hence 0x2000.
    g.f.c.r[7] = 0x00200000;
    g.f.run_raw(0x0609D5C0);
    // The held word began at 0, so 0x0080 is set from this entry on. The rider's height 0x00300000
    // is greater than the target's 0x00200000, which means lower, and gives 0x0010.
    EXPECT_EQ(g.f.get16(A + act::HELD), 0x0080 | 0x0010 | 0x2000);
    EXPECT_EQ(g.f.get16(A + act::PRESSED), 4u);
    EXPECT_EQ(g.f.c.r[14], 0xA000000Eu);
    EXPECT_EQ(g.f.c.r[11], 0xA000000Bu);
    EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
}

}  // namespace
