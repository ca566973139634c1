// VS.BIN's walker kind 060CED54 played by the computer: the controller's states, the view exits and the
// scores they raise, the fight state's distance and chance tests, the end of the controller.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t C = GT_SCRATCH + 0x800;                              // the controller
constexpr uint32_t O = GT_SCRATCH;                                      // its walker
constexpr uint32_t N = GT_SCRATCH + 0x200;                              // the nearest opponent
constexpr uint32_t H = GT_SCRATCH + 0x400;                              // the walker's last hitter
constexpr uint32_t S1 = GT_SCRATCH + 0x1000, S2 = GT_SCRATCH + 0x1200;  // walkers of actor slots 1 and 2
// Done flags of command slots 2 and 3: a slot is four bytes with the flag at byte 2, so 4 * 2 + 2
// = 10 and 4 * 3 + 2 = 14. The controller sets them to dash, D2 toward +x and D3 toward -x.
constexpr uint32_t D2 = O + act::COMMANDS + 10, D3 = O + act::COMMANDS + 14;
// View edges at 16.0 and 336.0 and the camera at 160.0, in 16.16 fixed point.
constexpr uint32_t EDGE_L = 0x00100000, EDGE_R = 0x01500000, CAM_X = 0x00A00000;

// The called addresses in order, so that one comparison checks the choice, the number and the
// sequence of calls.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// A controller in a given state that drives a live walker at x, with the callees stubbed. Tests
// change single fields after construction and then run the controller. One stub holds a pointer to
// the rig, so a rig must not be copied or moved.
struct rig {
    guest_fixture f{&vs_module};
    // Read when the stub is called, not when it is installed, so a test can still set it to 0 for
    // no opponent after the rig is built.
    uint32_t nearest = N;
    rig(uint16_t state, uint32_t x) {
        for (uint32_t a : {vs::F_0606D70A, vs::F_0606D806, k0::F_060093FA}) f.stub(a);
        // Destroys R4 on purpose: the routine called next must get the walker loaded again, which
        // the start test checks.
        f.stub(vs::F_0606D6E8, [](sh2_ctx &c) { c.r[4] = 0; });
        f.stub(vs::F_0606FB20, [this](sh2_ctx &c) { c.r[0] = nearest; });
        // A fixed address that the fight test expects to find stored as the target.
        f.stub(vs::F_0606FDEA, [](sh2_ctx &c) { c.r[0] = GT_SCRATCH + 0x600; });
        // Absolute value of a signed word. The subtraction is unsigned, so 0x80000000 yields
        // itself without signed overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.put32(vs::CAMERA + cam::X, CAM_X);
        f.put32(vs::CAMERA + cam::EDGE_L, EDGE_L);
        f.put32(vs::CAMERA + cam::EDGE_R, EDGE_R);
        f.put16(C + ctl::STATE, state);
        f.put32(C + ctl::ACTOR, O);
        // Together with state 1 this makes the walker count as present. Run 0 or state 2 would
        // send the controller to its end.
        f.put16(O + act::RUN, 4);
        f.put16(O + act::STATE, 1);
        f.put32(O + act::X, x);
        // Three different values other than 0, so that clearing the pad words can be told from
        // leaving them alone.
        f.put16(O + act::HELD, 0x1111);
        f.put16(O + act::PRESSED, 0x2222);
        f.put16(O + act::CHANGED, 0x3333);
        // The hitter and the two slot walkers start with different scores, 100, 10 and 20, so each
        // increase can be traced to its owner.
        f.put32(O + act::HITTER, H);
        f.put16(H + act::SCORE, 100);
        // The table holds one 32-bit pointer per slot, so slots 1 and 2 are at offsets 4 and 8.
        f.put32(k0::STORY_ACTORS + 4, S1);
        f.put32(k0::STORY_ACTORS + 8, S2);
        f.put16(S1 + act::SCORE, 10);
        f.put16(S2 + act::SCORE, 20);
        f.c.r[4] = C;
    }
};

// The walking, dashing and fleeing states and their exits past 128.0 beyond the view's edges.
TEST(VsKindCED54Cpu, MovingStatesAndExits) {
    // The exit needs more than 128.0 beyond the edge: RIGHT_EDGE lies exactly on the limit and
    // stays in, one unit more is out. LEFT_OUT wraps to 0xFF8FFFFF, a negative position, so the
    // comparison has to be signed.
    constexpr uint32_t RIGHT_OUT = EDGE_R + 0x800000 + 1, RIGHT_EDGE = EDGE_R + 0x800000;
    constexpr uint32_t LEFT_OUT = EDGE_L - 0x800000 - 1;
    // Each moving state has its own exit rule. States 17 and 18 give one point each to slots 1 and
    // 2, state 32 gives nothing, and state 34 gives four to the hitter. State 33 ignores the right
    // side. In state 18, points below the maximum lead to flight (34), but a walker already out
    // ends in 48 instead.
    struct row {
        const char *name;
        uint16_t state;
        uint32_t x;
        int16_t points, points_max;
        uint16_t state_after, held_after;
        uint32_t flag;  // the dash flag set, 0: none
        bool ends;
        uint16_t s1, s2, hitter;  // scores after
    } rows[] = {
        {"17 walks right", 17, CAM_X, 5, 5, 17, 0x80, 0, false, 10, 20, 100},
        {"17 exactly 128.0 past: still in", 17, RIGHT_EDGE, 5, 5, 17, 0x80, 0, false, 10, 20, 100},
        {"17 out: slots 1 and 2 score", 17, RIGHT_OUT, 5, 5, 48, 0x80, 0, true, 11, 21, 100},
        {"18 points below the maximum: flight", 18, CAM_X, 4, 5, 34, 0x40, 0, false, 10, 20, 100},
        {"18 out on the left", 18, LEFT_OUT, 4, 5, 48, 0x40, 0, true, 11, 21, 100},
        {"32 dashes right", 32, CAM_X, 5, 5, 32, 0, D2, false, 10, 20, 100},
        {"32 out", 32, RIGHT_OUT, 5, 5, 48, 0, D2, true, 10, 20, 100},
        {"33 dashes left, right side is no exit", 33, RIGHT_OUT, 5, 5, 33, 0, D3, false, 10, 20, 100},
        {"34 out: the hitter scores 4", 34, LEFT_OUT, 5, 5, 48, 0, D2, true, 10, 20, 104},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.state, r.x);
        // Without an opponent the flight rows cannot turn, so their dash flag depends on the
        // stored side alone.
        g.nearest = 0;
        g.f.put16(O + act::POINTS, (uint16_t)r.points);
        g.f.put16(O + act::POINTS_MAX, (uint16_t)r.points_max);
        g.f.run(vs::F_060CF056);
        EXPECT_EQ(g.f.get16(C + ctl::STATE), r.state_after);
        EXPECT_EQ(g.f.get16(O + act::HELD), r.held_after);
        EXPECT_EQ(g.f.get16(O + act::PRESSED), 0u);
        EXPECT_EQ(g.f.get16(O + act::CHANGED), 0u);
        EXPECT_EQ(g.f.get8(D2), r.flag == D2 ? 1u : 0u);
        EXPECT_EQ(g.f.get8(D3), r.flag == D3 ? 1u : 0u);
        // The exit sets the walker's state to 2, the value by which the controller later sees that
        // its walker is ending.
        EXPECT_EQ(g.f.get16(O + act::STATE), r.ends ? 2u : 1u);
        EXPECT_EQ(g.f.get16(S1 + act::SCORE), r.s1);
        EXPECT_EQ(g.f.get16(S2 + act::SCORE), r.s2);
        EXPECT_EQ(g.f.get16(H + act::SCORE), r.hitter);
    }
    // An empty slot 1: only slot 2 scores; an exit of 34 without a hitter raises nothing.
    rig g(17, RIGHT_OUT);
    // The null entry has to be skipped while slot 2 still goes from 20 to 21.
    g.f.put32(k0::STORY_ACTORS + 4, 0);
    g.f.run(vs::F_060CF056);
    EXPECT_EQ(g.f.get16(S2 + act::SCORE), 21u);
    rig h(34, RIGHT_OUT);
    h.nearest = 0;
    // With no hitter the exit itself still happens and reaches state 48, but no score may change.
    h.f.put32(O + act::HITTER, 0);
    h.f.run(vs::F_060CF056);
    EXPECT_EQ(h.f.get16(C + ctl::STATE), 48u);
    EXPECT_EQ(h.f.get16(H + act::SCORE), 100u);
}

// Flight (34): the side flag turns within 160.0 of the nearest opponent on its depth line.
TEST(VsKindCED54Cpu, FlightTurns) {
    // A side of 1 flees toward -x and 0 toward +x. The walker turns only if the opponent lies
    // ahead, less than 160.0 away and less than 16.0 apart in depth. A difference of 0xA00000 or
    // 0x100000 is just too far, while 0xFFFFF in depth still counts.
    struct row {
        const char *name;
        uint16_t side;
        int32_t dx, dz;  // walker minus opponent
        uint16_t side_after;
    } rows[] = {
        {"toward -x, 100.0 right of it: turns", 1, 0x640000, 0, 0},
        {"toward -x, 160.0 right: keeps", 1, 0xA00000, 0, 1},
        {"toward -x, just right: turns", 1, 1, 0, 0},
        {"toward -x, left of it: keeps", 1, -1, 0, 1},
        {"toward -x, depth 16.0 apart: keeps", 1, 0x640000, 0x100000, 1},
        {"toward +x, 100.0 left: turns", 0, -0x640000, -0xFFFFF, 1},
        {"toward +x, right of it: keeps", 0, 0x10000, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(34, CAM_X);
        // In flight this field holds the side; in the fight state the same field is a countdown.
        g.f.put16(C + ctl::RETARGET, r.side);
        // Derives the opponent from the wanted difference. For 100.0 to the left, 0xA00000 +
        // 0x640000 puts it at 0x1040000.
        g.f.put32(N + act::X, CAM_X - (uint32_t)r.dx);
        g.f.put32(O + act::DEPTH, 0x200000);
        g.f.put32(N + act::DEPTH, 0x200000 - (uint32_t)r.dz);
        g.f.run(vs::F_060CF056);
        EXPECT_EQ(g.f.get32(C + ctl::OPPONENT), N);
        EXPECT_EQ(g.f.get16(C + ctl::RETARGET), r.side_after);
        // The dash flag already follows the new side in the same call, and the other flag stays
        // clear.
        EXPECT_EQ(g.f.get8(r.side_after ? D3 : D2), 1u);
        EXPECT_EQ(g.f.get8(r.side_after ? D2 : D3), 0u);
    }
    // No opponent: the side stays and the dash goes on.
    rig g(34, CAM_X);
    // A null opponent must not be read for its position, and the old side 1 keeps the dash on D3.
    g.nearest = 0;
    g.f.put16(C + ctl::RETARGET, 1);
    g.f.run(vs::F_060CF056);
    EXPECT_EQ(g.f.get16(C + ctl::RETARGET), 1u);
    EXPECT_EQ(g.f.get8(D3), 1u);
}

// The fight state (16): the target countdown, the distance tests, the chance test, the button.
TEST(VsKindCED54Cpu, FightState) {
    // An attack needs less than 64.0 across, less than 16.0 in depth and a chance whose low byte
    // is 1, which is why 0x101 passes. Only then is a number drawn: odd presses button 1, even
    // presses 4. A countdown of 3 goes to 2; at 0 a new target is taken and the draw 0x1FFF
    // restarts the count at 0x4FF.
    struct row {
        const char *name;
        int16_t countdown;
        int32_t dx, dz;
        uint32_t chance;
        std::vector<uint32_t> draws;
        uint16_t pressed;
        int16_t countdown_after;
    } rows[] = {
        {"close, chance 1, odd draw: button 1", 3, 0x3FFFFF, 0xFFFFF, 1, {7}, 1, 2},
        {"close, even draw: button 4", 3, -0x100000, 0, 0x101, {8}, 4, 2},
        {"chance 2: nothing", 3, 0, 0, 2, {}, 0, 2},
        {"chance 255: nothing", 3, 0, 0, 0xFF, {}, 0, 2},
        {"64.0 across: nothing", 3, 0x400000, 0, 1, {}, 0, 2},
        {"16.0 in depth: nothing", 3, 0, -0x100000, 1, {}, 0, 2},
        {"countdown out: new target", 0, 0x400000, 0, 1, {0x1FFF}, 0, 0x4FF},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(16, CAM_X);
        std::vector<uint32_t> script = r.draws;
        size_t next = 0;
        // Hands out the scripted numbers in order and 0 once they are used up. The later check on
        // next shows that each scripted number was really drawn.
        g.f.stub(k0::F_06012336, [&](sh2_ctx &c) { c.r[0] = next < script.size() ? script[next++] : 0; });
        g.f.stub_ret(vs::F_06070050, r.chance);
        g.f.put16(C + ctl::RETARGET, (uint16_t)r.countdown);
        g.f.put32(C + ctl::TARGET, 0);
        g.f.put32(N + act::X, CAM_X - (uint32_t)r.dx);
        // Minus dz, which takes the walker's own depth as 0.
        g.f.put32(N + act::DEPTH, 0u - (uint32_t)r.dz);
        g.f.run(vs::F_060CF056);
        EXPECT_EQ(g.f.get16(O + act::PRESSED), r.pressed);
        EXPECT_EQ((int16_t)g.f.get16(C + ctl::RETARGET), r.countdown_after);
        EXPECT_EQ(next, r.draws.size());
        const bool retargets = r.countdown <= 0;
        EXPECT_EQ(g.f.get32(C + ctl::TARGET), retargets ? GT_SCRATCH + 0x600 : 0u);
        int movement = 0;
        // Looks for the movement input among all calls, since the opponent search and the chance
        // test are recorded too.
        for (const call_rec &c : g.f.calls)
            if (c.addr == vs::F_0606D806) {
                ++movement;
                EXPECT_EQ(c.r[4], C) << "the movement input takes the record";
            }
        EXPECT_EQ(movement, retargets ? 1 : 0) << "the movement input only with a target";
    }
}

// Start states, the end test, the suspend byte, the end states.
TEST(VsKindCED54Cpu, StartAndEnd) {
    {
        SCOPED_TRACE("0 waits for the walker, then stands it");
        rig g(0, CAM_X);
        // Overrides the state 1 set by the rig, so the first run finds a walker that is not ready
        // and must stay in state 0.
        g.f.put16(O + act::STATE, 0);
        g.f.run(vs::F_060CF056);
        EXPECT_EQ(g.f.get16(C + ctl::STATE), 0u);
        g.f.put16(O + act::STATE, 1);
        // Left at 9, this would delay the first choice of a target in the fight state, so the
        // start has to reset it to 0.
        g.f.put16(C + ctl::RETARGET, 9);
        g.f.run(vs::F_060CF056);
        EXPECT_EQ(g.f.get16(C + ctl::STATE), 16u);
        EXPECT_EQ(addrs(g.f), (std::vector<uint32_t>{vs::F_0606D6E8, vs::F_0606D70A}));
        EXPECT_EQ(g.f.calls[0].r[4], O);
        EXPECT_EQ(g.f.calls[1].r[4], O);
        EXPECT_EQ(g.f.get8(O + act::ACTION), 16u);
        EXPECT_EQ(g.f.get8(O + act::MOTION), 1u);
        EXPECT_EQ(g.f.get16(C + ctl::RETARGET), 0u);
        EXPECT_EQ(g.f.get8(O + act::BOUNDS_OFF), 0u);
    }
    // The boundary itself is covered: at the camera's x the walker goes left (18), one unit below
    // it goes right (17). Both switch the bounds off, while the start from state 0 leaves them on.
    for (uint32_t x : {CAM_X, CAM_X - 1}) {
        SCOPED_TRACE("1 heads for the far side");
        rig g(1, x);
        g.f.run(vs::F_060CF056);
        EXPECT_EQ(g.f.get16(C + ctl::STATE), x >= CAM_X ? 18u : 17u);
        EXPECT_EQ(g.f.get8(O + act::BOUNDS_OFF), 1u);
        EXPECT_EQ(g.f.get8(O + act::ACTION), 16u);
    }
    // Both ways of losing the walker, run 0 and state 2, must end in state 49 with the controller
    // handed to the kernel call.
    for (int gone : {0, 1}) {
        SCOPED_TRACE(gone ? "walker freed" : "walker ending");
        rig g(17, CAM_X);
        if (gone)
            g.f.put16(O + act::RUN, 0);
        else
            g.f.put16(O + act::STATE, 2);
        g.f.put8(k0::STORY_EVENT, 1);  // the end test comes before the suspend byte
        g.f.run(vs::F_060CF056);
        EXPECT_EQ(g.f.get16(C + ctl::STATE), 49u);
        EXPECT_EQ(addrs(g.f), std::vector<uint32_t>{k0::F_060093FA});
        EXPECT_EQ(g.f.calls[0].r[4], C);
        EXPECT_EQ(g.f.get16(O + act::HELD), 0x1111u) << "the pad words are left";
    }
    {
        SCOPED_TRACE("suspended: nothing");
        rig g(17, CAM_X);
        // With the walker still present the suspend byte stops everything: neither the pad words
        // nor the state may change.
        g.f.put8(k0::STORY_EVENT, 1);
        g.f.run(vs::F_060CF056);
        EXPECT_EQ(g.f.get16(O + act::HELD), 0x1111u);
        EXPECT_EQ(g.f.get16(C + ctl::STATE), 17u);
    }
    // States without a routine of their own. They keep their number and call nothing, yet the pad
    // words are still cleared, so the walker does not go on with old input.
    for (uint16_t s : {2, 19, 47}) {
        SCOPED_TRACE(s);
        rig g(s, CAM_X);
        g.f.run(vs::F_060CF056);
        EXPECT_EQ(g.f.get16(C + ctl::STATE), s);
        EXPECT_TRUE(g.f.calls.empty());
        EXPECT_EQ(g.f.get16(O + act::HELD), 0u) << "only the pad words cleared";
    }
}

}  // namespace
