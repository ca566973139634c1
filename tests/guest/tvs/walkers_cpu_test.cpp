// TVS.BIN's five walker kinds played by the computer (060CF42E, 060CFC56 with its second entry
// 060D0000, 060D0376, 060D0B4A, 060D126A: one routine five times): the controller's states, the view
// exits and the scores they raise, the flight's turns, the fight state's distance and chance tests, the
// suspend byte and the end of the controller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

// Each case builds a fresh rig, adjusts a few fields, runs an entry of the module and reads the
// records and the recorded calls back. All records lie in one scratch area at multiples of 0x200,
// and the stubs hand out addresses from it, so a new record needs a free slot: 0x600 is already
// the random opponent's. The controller points at the walker, and the walker points at its last
// hitter.
constexpr uint32_t C = GT_SCRATCH + 0x800;                              // the controller
constexpr uint32_t O = GT_SCRATCH;                                      // its walker
constexpr uint32_t N = GT_SCRATCH + 0x200;                              // the nearest opponent
constexpr uint32_t H = GT_SCRATCH + 0x400;                              // the walker's last hitter
constexpr uint32_t S1 = GT_SCRATCH + 0x1000, S2 = GT_SCRATCH + 0x1200;  // walkers of actor slots 1 and 2
// Two of the walker's command bytes: the cases expect D2 set when it dashes toward +x and D3 when
// it dashes toward -x.
constexpr uint32_t D2 = O + act::COMMANDS + 10, D3 = O + act::COMMANDS + 14;
// Positions are 16.16 fixed point: the view runs from 16.0 to 336.0 and the camera stands at
// 160.0.
constexpr uint32_t EDGE_L = 0x00100000, EDGE_R = 0x01500000, CAM_X = 0x00A00000;

// TVS.BIN's services and camera.
constexpr uint32_t RESTART = 0x0606DAC0, CLEAR = 0x0606DAE2, INPUT = 0x0606DBDE, NEAREST = 0x0606FEF8;
constexpr uint32_t RANDOM_OPP = 0x060701C2, CHANCE = 0x06070428, CAMERA = 0x060E2150;

struct cpu {
    const char *name;
    uint32_t entry;
    uint16_t bonus;  // the last hitter's gain at the flight's exit
};
const cpu CPUS[] = {{"060CF42E", 0x060CF42E, 4},
                    {"060CFC56", 0x060CFC56, 8},
                    {"060D0376", 0x060D0376, 6},
                    {"060D0B4A", 0x060D0B4A, 1},
                    {"060D126A", 0x060D126A, 2}};
constexpr uint32_t ENTRY = 0x060CFC56;  // the cases that hold for all five run on the split one

// The callees in call order, so that one comparison checks the order and also that nothing else
// was called.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// A controller in the given state with a live walker at x. The stub for NEAREST captures this rig
// and reads the member when it is called, so a case may change nearest after construction, but a
// copied rig would still read the original's.
struct rig {
    guest_fixture f{&tvs_module};
    uint32_t nearest = N;
    rig(uint16_t state, uint32_t x) {
        for (uint32_t a : {CLEAR, INPUT, k0::F_060093FA}) f.stub(a);
        // R4 is wiped on purpose: a routine that counted on it surviving this call would hand 0 to
        // the next one, which the start case checks.
        f.stub(RESTART, [](sh2_ctx &c) { c.r[4] = 0; });
        f.stub(NEAREST, [this](sh2_ctx &c) { c.r[0] = nearest; });
        f.stub(RANDOM_OPP, [](sh2_ctx &c) { c.r[0] = GT_SCRATCH + 0x600; });
        // Absolute value; the unsigned negation keeps 0x80000000 free of signed overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.put32(CAMERA + cam::X, CAM_X);
        f.put32(CAMERA + cam::EDGE_L, EDGE_L);
        f.put32(CAMERA + cam::EDGE_R, EDGE_R);
        f.put16(C + ctl::STATE, state);
        f.put32(C + ctl::ACTOR, O);
        f.put16(O + act::RUN, 4);
        // RUN nonzero with STATE 1 is a walker in play. A case that sets RUN to 0 or STATE to 2
        // sends the controller to its end instead.
        f.put16(O + act::STATE, 1);
        f.put32(O + act::X, x);
        // Three distinct nonzero patterns, so a case can tell pad words that were cleared from pad
        // words that were left alone.
        f.put16(O + act::HELD, 0x1111);
        f.put16(O + act::PRESSED, 0x2222);
        f.put16(O + act::CHANGED, 0x3333);
        f.put32(O + act::HITTER, H);
        f.put16(H + act::SCORE, 100);
        // The actor table holds one long pointer per slot, so slot 1 is at +4 and slot 2 at +8.
        f.put32(k0::STORY_ACTORS + 4, S1);
        f.put32(k0::STORY_ACTORS + 8, S2);
        f.put16(S1 + act::SCORE, 10);
        f.put16(S2 + act::SCORE, 20);
        f.c.r[4] = C;
    }
};

// The walking, dashing and fleeing states and their exits past 128.0 beyond the view's edges.
TEST(TvsWalkersCpu, MovingStatesAndExits) {
    // The exit test is strict: 336.0 + 128.0 = 464.0 is still in and one unit more, 1/65536, is
    // out. On the left the limit is 16.0 - 128.0 = -112.0, a negative position, so the comparison
    // has to be signed.
    constexpr uint32_t RIGHT_OUT = EDGE_R + 0x800000 + 1, RIGHT_EDGE = EDGE_R + 0x800000;
    constexpr uint32_t LEFT_OUT = EDGE_L - 0x800000 - 1;
    struct row {
        const char *name;
        uint16_t state;
        uint32_t x;
        // In state 18, 4 points of 5 start the flight, state 34. The same points beyond the left
        // limit give state 48 and the slot scores instead, so the exit takes precedence over the
        // flight.
        int16_t points, points_max;
        uint16_t state_after, held_after;
        uint32_t flag;  // the dash flag set, 0: none
        bool ends;
        // A hitter of 0 stands for 100 plus the entry's own bonus, for instance 108 for 060CFC56,
        // because one row serves all five entries.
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
        {"34 out on the left: the hitter scores", 34, LEFT_OUT, 5, 5, 48, 0, D2, true, 10, 20, 0},
        {"34 out on the right: the hitter scores", 34, RIGHT_OUT, 5, 5, 48, 0, D2, true, 10, 20, 0},
        {"34 exactly 128.0 past the left edge: still in", 34, EDGE_L - 0x800000, 5, 5, 34, 0, D2, false, 10,
         20, 100},
    };
    for (const cpu &k : CPUS)
        for (const row &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            rig g(r.state, r.x);
            // Without an opponent state 34 has nothing to turn away from, so its rows can expect
            // the dash toward +x throughout.
            g.nearest = 0;
            g.f.put16(O + act::POINTS, (uint16_t)r.points);
            g.f.put16(O + act::POINTS_MAX, (uint16_t)r.points_max);
            g.f.run(k.entry);
            EXPECT_EQ(g.f.get16(C + ctl::STATE), r.state_after);
            EXPECT_EQ(g.f.get16(O + act::HELD), r.held_after);
            EXPECT_EQ(g.f.get16(O + act::PRESSED), 0u);
            EXPECT_EQ(g.f.get16(O + act::CHANGED), 0u);
            // Both bytes are checked in each row, so a dash in the wrong direction fails as well
            // as a missing one.
            EXPECT_EQ(g.f.get8(D2), r.flag == D2 ? 1u : 0u);
            EXPECT_EQ(g.f.get8(D3), r.flag == D3 ? 1u : 0u);
            // An exit marks the walker as ending with STATE 2, the same value that the end test
            // looks for.
            EXPECT_EQ(g.f.get16(O + act::STATE), r.ends ? 2u : 1u);
            EXPECT_EQ(g.f.get16(S1 + act::SCORE), r.s1);
            EXPECT_EQ(g.f.get16(S2 + act::SCORE), r.s2);
            EXPECT_EQ(g.f.get16(H + act::SCORE), r.hitter ? r.hitter : 100u + k.bonus);
        }
    // An empty slot 1: only slot 2 scores; an exit of 34 without a hitter raises nothing.
    rig g(17, RIGHT_OUT);
    // With a null pointer in slot 1 the routine must skip that slot and still go on to slot 2.
    g.f.put32(k0::STORY_ACTORS + 4, 0);
    g.f.run(ENTRY);
    EXPECT_EQ(g.f.get16(S2 + act::SCORE), 21u);
    rig h(34, RIGHT_OUT);
    h.nearest = 0;
    h.f.put32(O + act::HITTER, 0);
    h.f.run(ENTRY);
    EXPECT_EQ(h.f.get16(C + ctl::STATE), 48u);
    EXPECT_EQ(h.f.get16(H + act::SCORE), 100u);
}

// Flight (34): the side flag turns within 160.0 of the nearest opponent on its depth line.
TEST(TvsWalkersCpu, FlightTurns) {
    struct row {
        const char *name;
        uint16_t side;
        // The turn needs a distance of more than 0 and less than 160.0 on the side the walker
        // heads for, and less than 16.0 in depth: -0xFFFFF is one unit inside that depth limit,
        // 0x100000 is on it and fails.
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
        // In state 34 this word is the side flag, 1 for -x and 0 for +x; in state 16 the same word
        // is the target countdown.
        g.f.put16(C + ctl::RETARGET, r.side);
        // The opponent is placed from the wanted difference: dx 100.0 puts it at 160.0 - 100.0 =
        // 60.0. Unsigned arithmetic wraps, so a negative dx works too and puts it on the right, at
        // 260.0.
        g.f.put32(N + act::X, CAM_X - (uint32_t)r.dx);
        g.f.put32(O + act::DEPTH, 0x200000);
        g.f.put32(N + act::DEPTH, 0x200000 - (uint32_t)r.dz);
        g.f.run(ENTRY);
        EXPECT_EQ(g.f.get32(C + ctl::OPPONENT), N);
        EXPECT_EQ(g.f.get16(C + ctl::RETARGET), r.side_after);
        // The dash must follow the side as it is after the turn, within the same run.
        EXPECT_EQ(g.f.get8(r.side_after ? D3 : D2), 1u);
        EXPECT_EQ(g.f.get8(r.side_after ? D2 : D3), 0u);
    }
    // No opponent: the side stays and the dash goes on.
    rig g(34, CAM_X);
    g.nearest = 0;
    g.f.put16(C + ctl::RETARGET, 1);
    g.f.run(ENTRY);
    EXPECT_EQ(g.f.get16(C + ctl::RETARGET), 1u);
    EXPECT_EQ(g.f.get8(D3), 1u);
}

// The fight state (16): the target countdown, the distance tests, the chance test, the button.
TEST(TvsWalkersCpu, FightState) {
    struct row {
        const char *name;
        int16_t countdown;
        int32_t dx, dz;
        // 0x101 has to pass just as 1 does while 0xFF fails, so the low byte alone decides.
        uint32_t chance;
        // The random values in the order they are drawn. An odd one presses button 1 and an even
        // one button 4; in the countdown row the draw becomes the new countdown, 0x1FFF & 0x4FF =
        // 0x4FF.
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
        // Once the script is used up the stub returns 0 and leaves next alone, so next counts
        // scripted draws only. The lambda refers to locals, which must outlive the run.
        g.f.stub(k0::F_06012336, [&](sh2_ctx &c) { c.r[0] = next < script.size() ? script[next++] : 0; });
        g.f.stub_ret(CHANCE, r.chance);
        g.f.put16(C + ctl::RETARGET, (uint16_t)r.countdown);
        g.f.put32(C + ctl::TARGET, 0);
        g.f.put32(N + act::X, CAM_X - (uint32_t)r.dx);
        // The rig does not write the walker's own depth. With that at 0, an opponent at -dz makes
        // walker minus opponent come out as dz.
        g.f.put32(N + act::DEPTH, 0u - (uint32_t)r.dz);
        g.f.run(ENTRY);
        EXPECT_EQ(g.f.get16(O + act::PRESSED), r.pressed);
        EXPECT_EQ((int16_t)g.f.get16(C + ctl::RETARGET), r.countdown_after);
        EXPECT_EQ(next, r.draws.size());
        // A countdown of 3 only drops to 2 and leaves the target alone; one of 0 picks a new
        // target and reloads.
        const bool retargets = r.countdown <= 0;
        EXPECT_EQ(g.f.get32(C + ctl::TARGET), retargets ? GT_SCRATCH + 0x600 : 0u);
        int movement = 0;
        for (const call_rec &c : g.f.calls)
            if (c.addr == RANDOM_OPP || c.addr == NEAREST || c.addr == CHANCE) {
                EXPECT_EQ(c.r[4], O) << gt_hex(c.addr) << " takes the walker";
            }
        for (const call_rec &c : g.f.calls)
            if (c.addr == INPUT) {
                ++movement;
                EXPECT_EQ(c.r[4], C) << "the movement input takes the record";
            }
        EXPECT_EQ(movement, retargets ? 1 : 0) << "the movement input only with a target";
        // The nearest opponent is stored in every row, also where the distance or chance test then
        // fails.
        EXPECT_EQ(g.f.get32(C + ctl::OPPONENT), N);
    }
    // No candidate for the target: +12 = 0, no movement input, the countdown still reloaded (to 0 here,
    // so the next frame chooses again).
    for (uint32_t draw : {0x1400u, 0x0400u}) {
        SCOPED_TRACE(gt_hex(draw));
        rig g(16, CAM_X);
        g.nearest = 0;
        g.f.stub_ret(RANDOM_OPP, 0);
        g.f.stub_ret(k0::F_06012336, draw);
        g.f.put32(C + ctl::TARGET, N);
        g.f.run(ENTRY);
        EXPECT_EQ(g.f.get32(C + ctl::TARGET), 0u);
        EXPECT_EQ(g.f.get16(C + ctl::RETARGET), draw & 0x4FFu);
        // The target is chosen before the countdown is drawn, and the nearest opponent is looked
        // up last. The missing INPUT shows that a null target gets no movement.
        EXPECT_EQ(addrs(g.f), (std::vector<uint32_t>{RANDOM_OPP, k0::F_06012336, NEAREST}));
    }
    // No nearest opponent: +16 = 0 and nothing is measured or pressed, wherever the walker stands.
    rig g(16, 0);
    g.nearest = 0;
    // Set beforehand so that the store of 0 shows; the countdown of 5 keeps the choice of a new
    // target out of this run.
    g.f.put32(C + ctl::OPPONENT, N);
    g.f.put16(C + ctl::RETARGET, 5);
    g.f.stub_ret(CHANCE, 1);
    g.f.run(ENTRY);
    EXPECT_EQ(g.f.get32(C + ctl::OPPONENT), 0u);
    EXPECT_EQ(g.f.get16(O + act::PRESSED), 0u);
    for (const call_rec &c : g.f.calls) EXPECT_NE(c.addr, CHANCE);
}

// Start states, the end test, the suspend byte, the end states.
TEST(TvsWalkersCpu, StartAndEnd) {
    {
        SCOPED_TRACE("0 waits for the walker, then stands it");
        rig g(0, CAM_X);
        g.f.put16(O + act::STATE, 0);
        g.f.run(ENTRY);
        EXPECT_EQ(g.f.get16(C + ctl::STATE), 0u);
        g.f.put16(O + act::STATE, 1);
        // A nonzero leftover, so that the reset on entering state 16 can be seen.
        g.f.put16(C + ctl::RETARGET, 9);
        g.f.run(ENTRY);
        EXPECT_EQ(g.f.get16(C + ctl::STATE), 16u);
        EXPECT_EQ(addrs(g.f), (std::vector<uint32_t>{RESTART, CLEAR}));
        EXPECT_EQ(g.f.calls[0].r[4], O);
        // The stub for RESTART cleared R4, so this holds only if the routine loads the walker
        // again before the second call.
        EXPECT_EQ(g.f.calls[1].r[4], O);
        EXPECT_EQ(g.f.get8(O + act::ACTION), 16u);
        EXPECT_EQ(g.f.get8(O + act::MOTION), 1u);
        EXPECT_EQ(g.f.get16(C + ctl::RETARGET), 0u);
        EXPECT_EQ(g.f.get8(O + act::BOUNDS_OFF), 0u);
    }
    // The two sides of the boundary: at the camera's x or right of it the walker goes left in
    // state 18, and one unit left of it goes right in state 17.
    for (uint32_t x : {CAM_X, CAM_X - 1}) {
        SCOPED_TRACE("1 heads for the far side");
        rig g(1, x);
        g.f.run(ENTRY);
        EXPECT_EQ(g.f.get16(C + ctl::STATE), x >= CAM_X ? 18u : 17u);
        EXPECT_EQ(g.f.get8(O + act::BOUNDS_OFF), 1u);
        EXPECT_EQ(g.f.get8(O + act::ACTION), 16u);
    }
    for (int gone : {0, 1}) {
        SCOPED_TRACE(gone ? "walker freed" : "walker ending");
        rig g(17, CAM_X);
        if (gone)
            g.f.put16(O + act::RUN, 0);
        else
            g.f.put16(O + act::STATE, 2);
        g.f.put8(k0::STORY_EVENT, 1);  // the end test comes before the suspend byte
        g.f.run(ENTRY);
        EXPECT_EQ(g.f.get16(C + ctl::STATE), 49u);
        EXPECT_EQ(addrs(g.f), std::vector<uint32_t>{k0::F_060093FA});
        EXPECT_EQ(g.f.calls[0].r[4], C);
        // State 17 would have written 0x80 here, so the old pattern shows that the end test
        // returns before the pad words are touched.
        EXPECT_EQ(g.f.get16(O + act::HELD), 0x1111u) << "the pad words are left";
    }
    {
        SCOPED_TRACE("suspended: nothing");
        rig g(17, CAM_X);
        g.f.put8(k0::STORY_EVENT, 1);
        g.f.run(ENTRY);
        EXPECT_EQ(g.f.get16(O + act::HELD), 0x1111u);
        EXPECT_EQ(g.f.get16(C + ctl::STATE), 17u);
    }
    for (uint16_t s : {48, 49}) {
        SCOPED_TRACE("suspended: the end states wait");
        rig g(s, CAM_X);
        // Another nonzero value than the 1 used above: bit 7 alone has to suspend as well.
        g.f.put8(k0::STORY_EVENT, 0x80);
        g.f.run(ENTRY);
        EXPECT_EQ(g.f.get16(C + ctl::STATE), s);
        EXPECT_TRUE(g.f.calls.empty());
    }
    // Numbers beside the handled states, which must fall through without a call or a change of
    // state.
    for (uint16_t s : {2, 19, 47}) {
        SCOPED_TRACE(s);
        rig g(s, CAM_X);
        g.f.run(ENTRY);
        EXPECT_EQ(g.f.get16(C + ctl::STATE), s);
        EXPECT_TRUE(g.f.calls.empty());
        EXPECT_EQ(g.f.get16(O + act::HELD), 0u) << "only the pad words cleared";
    }
}

// 060D0000 entered on its own inside the routine's frame: the left-edge test (strict), the exit raising
// the last hitter's score by 8, then the routine's return through its frame.
TEST(TvsWalkersCpu, LeftEdgeEntry) {
    for (uint32_t x : {0xFF7FFFFFu, 0xFF800000u}) {
        SCOPED_TRACE(gt_hex(x));
        rig g(34, CAM_X);
        const uint32_t top = g.f.c.r[15];
        // The frame is built by hand in the order the return unwinds it: R14 down to R8, PR, then
        // one local, nine longs in all. Each register gets 0x1000 plus its number, so a restore
        // from the wrong slot shows up as a wrong value.
        for (int r = 14; r >= 8; --r) g.f.push_arg(0x1000u + r);
        g.f.push_arg(0xCAFE);  // PR
        g.f.push_arg(0);       // the local word
        g.f.c.r[1] = 0xFF800000u;
        // The record still has the walker at 160.0, well inside the view, so the outcome depends
        // on R4 against the limit in R1: one unit below -128.0 is out, exactly -128.0 is in.
        g.f.c.r[4] = x;
        // The state number that the exit is expected to store in the controller.
        g.f.c.r[10] = 48;
        g.f.c.r[13] = C;
        g.f.c.r[14] = O;
        const bool out = x == 0xFF7FFFFFu;
        EXPECT_EQ(gt_hex(g.f.run_raw(0x060D0000)), gt_hex(0xCAFEu)) << "returns through the frame's PR";
        // All nine longs must be popped on both paths, whether the exit is taken or not.
        EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(top));
        EXPECT_EQ(g.f.c.r[13], 0x100Du);
        EXPECT_EQ(g.f.c.r[8], 0x1008u);
        EXPECT_EQ(g.f.get16(C + ctl::STATE), out ? 48u : 34u);
        EXPECT_EQ(g.f.get16(O + act::STATE), out ? 2u : 1u);
        EXPECT_EQ(g.f.get16(H + act::SCORE), out ? 108u : 100u);
    }
}

}  // namespace
