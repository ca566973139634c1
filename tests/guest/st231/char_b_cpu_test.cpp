// Character B's computer control: the control record's states and running modes, and the decision by
// the floors and the distance bands, with GAME.BIN's services stubbed and the draws scripted.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st231/st231.h"
#include "st231_rig.h"

namespace {

// REC is the control record, S the actor it drives and O the opponent. The routines under test get
// REC in r4 and find S through the pointer at REC + 8.
constexpr uint32_t REC = 0x060C8000, S = 0x060C1000, O = 0x060C2000;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;

// Sets up a live actor with no story event. Services that return nothing useful are plain stubs,
// while the two whose results are used get working replacements.
struct cpu_fixture {
    guest_fixture f{&st231_module};
    cpu_fixture() {
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C70E, game::F_0606EEFE, k0::F_060093FA}) f.stub(a);
        // Returns the absolute value of r4. Subtracting from an unsigned 0 keeps the negation
        // defined for 0x80000000 too, which comes back unchanged.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub_ret(game::F_0606ECF2, O);
        f.fill(REC, REC + 32, 0);
        f.fill(S, S + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(REC + 8, S);
        f.put16(S + act::RUN, 4);
        f.put16(S + act::STATE, 1);
        f.put8(k0::STORY_EVENT, 0);
        f.c.r[4] = REC;
    }
    // Leaves out the absolute-value helper, so expected lists name only calls that show a
    // decision.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_0601BBBC) v.push_back(r.addr);
        return v;
    }
};

TEST(St231CharBCpu, StatesAndModes) {
    struct row {
        const char *name;
        // The record's state and the actor's own STATE are separate. An actor STATE of 2 makes the
        // control step free the record and go to 49, whatever it was doing.
        uint16_t state, s_state;
        uint32_t nearest;
        // In state 18 the actor may be up to 0x1000000 left of the edge, which is 256.0 in 16.16.
        // At -0x1000000 it stays; one unit further, at -0x1000001, the record goes to 48 and the
        // actor's STATE to 2.
        int32_t x, edge;
        // Points below the maximum mean that the actor was hurt. With 9 of 10, state 18 changes to
        // the hunting state 16 and its freedom from the bounds ends.
        int16_t points, points_max;
        std::vector<uint32_t> calls;
        uint16_t state_after, s_state_after;
        uint8_t bounds_off;
    };
    const uint32_t NEAR = game::F_0606EA28, DEC = st231::F_0609ADBE, FREE = k0::F_060093FA;
    const row rows[] = {
        {"state 0 waits for the set-up", 0, 0, 0, 0, 0, 0, 0, {}, 0, 0, 0},
        {"state 1 takes over as 17", 1, 1, 0, 0, 0, 0, 0, {game::F_0606C5F0}, 17, 1, 0},
        {"state 2 takes over as 18, camera-free", 2, 1, 0, 0, 0, 0, 0, {game::F_0606C5F0}, 18, 1, 1},
        {"16 with an opponent: the decision by a jump",
         16,
         1,
         O,
         0,
         0,
         0,
         0,
         {game::F_0606C70E, NEAR, DEC},
         16,
         1,
         0},
        {"17 without an opponent", 17, 1, 0, 0, 0, 0, 0, {NEAR}, 17, 1, 0},
        {"18 exactly 16.0 left of the edge stays", 18, 1, 0, -0x1000000, 0, 10, 10, {NEAR}, 18, 1, 1},
        {"18 one unit further left: removed", 18, 1, O, -0x1000001, 0, 10, 10, {NEAR, DEC}, 48, 2, 1},
        {"18 hurt: hunting", 18, 1, 0, 0, 0, 9, 10, {NEAR}, 16, 1, 0},
        {"the actor ending: freed", 16, 2, 0, 0, 0, 0, 0, {FREE}, 49, 2, 0},
        {"state 49: freed", 49, 1, 0, 0, 0, 0, 0, {FREE}, 49, 1, 0},
        {"state 3 idles", 3, 1, 0, 0, 0, 0, 0, {}, 3, 1, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cpu_fixture t;
        // The decision has its own test below, so here it is only recorded. It should be reached
        // only when the nearest-opponent service returns something other than 0.
        t.f.stub(DEC);
        t.f.stub_ret(NEAR, w.nearest);
        t.f.put16(REC + 2, w.state);
        t.f.put16(REC + 24, 5);
        t.f.put32(REC + 12, O);
        t.f.put16(S + act::STATE, w.s_state);
        t.f.put32(S + act::X, (uint32_t)w.x);
        t.f.put32(EDGE_L, (uint32_t)w.edge);
        t.f.put16(S + act::POINTS, (uint16_t)w.points);
        t.f.put16(S + act::POINTS_MAX, (uint16_t)w.points_max);
        t.f.put8(S + act::BOUNDS_OFF, w.state == 18 ? 1 : 0);
        // Marker input, to see whether the step clears the buttons.
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) t.f.put16(S + o, 0x1234);
        t.f.put32(S + act::VX, 7);
        t.f.run(st231::F_0609ABE0);
        EXPECT_EQ(t.called(), w.calls);
        for (const call_rec &r : t.f.calls) {
            // The wait, the decision and the freeing service work on the record; the other
            // services get the actor.
            const bool on_record = r.addr == game::F_0606C70E || r.addr == DEC || r.addr == FREE;
            EXPECT_EQ(gt_hex(r.r[4]), gt_hex(on_record ? REC : S)) << gt_hex(r.addr);
        }
        // True for the rows where state 1 or 2 takes the actor over. Only then are the action set
        // to 16, the motion to 2 and the speed cleared; elsewhere the 7 in VX must survive.
        const bool took = w.state <= 2 && w.state_after != w.state;
        EXPECT_EQ(t.f.get8(S + act::ACTION), took ? 16u : 0u);
        EXPECT_EQ(t.f.get8(S + act::MOTION), took ? 2u : 0u);
        EXPECT_EQ(t.f.get32(S + act::VX), took ? 0u : 7u);
        EXPECT_EQ(t.f.get16(REC + 2), w.state_after);
        EXPECT_EQ(t.f.get16(S + act::STATE), w.s_state_after);
        EXPECT_EQ(t.f.get8(S + act::BOUNDS_OFF), w.bounds_off);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) {
            // The buttons are cleared on each step of a live actor, even in a state that does
            // nothing, so input from an earlier step can't linger. An ending actor keeps them.
            EXPECT_EQ(t.f.get16(S + o), w.s_state >= 2 ? 0x1234u : 0u) << o;
        }
        // This byte is set only when state 18 turns to hunting because the actor was hurt.
        EXPECT_EQ(t.f.get8(S + 286), w.state == 18 && w.state_after == 16 ? 1u : 0u);
    }
    // An event holds everything but the end test.
    cpu_fixture t;
    t.f.put8(k0::STORY_EVENT, 1);
    t.f.put16(REC + 2, 48);
    t.f.put16(S + act::HELD, 0x1234);
    t.f.run(st231::F_0609ABE0);
    EXPECT_TRUE(t.f.calls.empty()) << "state 48 waits for the event to end";
    // The buttons aren't cleared either while an event runs.
    EXPECT_EQ(t.f.get16(S + act::HELD), 0x1234u);
}

// Runs the real decision from set positions and checks the input it writes. Simple attacks are
// written as held and pressed buttons. Special moves are written as a command flag plus a CHANGED
// bit, the same pair the command-move stage in the control tests looks for: flag 342 with 0x0004
// there starts dash 224 toward facing 1.
TEST(St231CharBCpu, DecisionByFloorsAndBands) {
    struct row {
        const char *name;
        uint8_t action, facing;
        // An actor counts as on the floor when its height equals its floor value; a smaller height
        // is in the air. With both on the floor the X distance picks the band. In the rows with an
        // opponent higher up, the height difference matters too: -0x100000 against -0x680000 is
        // 0x580000 and gives the fast dash, while 0x300000 gives the slow one.
        int32_t sx, sy, sfloor, ox, oy, ofloor, dz;
        // The lowest bit of the first draw chooses between the odd and even attack sets, and a
        // chance of 1 in 16 means that the low four bits are 0. At distance 0x700000 a second draw
        // of 0x30 dashes and 0x31 does nothing.
        std::vector<uint32_t> draws;      // after the roll
        uint16_t held, pressed, changed;  // 0xFFFF: not written
        // Facing selects the slot of a pair: facing 0 uses 330 for a leap and 338 for a dash,
        // facing 1 uses 334 and 342.
        uint32_t flag;                    // the command flag set (0: none)
        bool turn;
    };
    // Must match the marker written to the three input fields before the run. It differs from 0,
    // which the decision does write in some rows, for instance when it attacks without a
    // direction.
    constexpr uint16_t N = 0xFFFF;
    // clang-format off
    const row rows[] = {
        {"a dash steered down", 223, 0, 0, 0, 0, 0x100000, 0x10000, 0, 0, {}, 0x0020, N, N, 0, false},
        {"a dash steered up", 224, 0, 0, 0x20000, 0, 0x100000, 0x10000, 0, 0, {}, 0x0010, N, N, 0, false},
        {"dz above 16.0: nothing", 16, 0, 0, 0, 0, 0x100000, 0, 0, 0x100001, {}, N, N, N, 0, false},
        {"floor, jump band, 1 in 16: toward larger X", 16, 0, 0, 0, 0, 0x900000, 0, 0, 0x100000, {0x20}, 0x0090, N, N, 0, false},
        {"floor, odd, very close: direction + 2", 16, 0, 0, 0, 0, 0x100000, 0, 0, 0, {1}, 0x0080, 0x0004, N, 0, true},
        {"floor, odd, 0x280000: 1", 16, 0, 0x280000, 0, 0, 0, 0, 0, 0, {3}, 0, 0x0001, N, 0, true},
        {"floor, odd, 0x380000: direction + 1", 16, 0, 0x380000, 0, 0, 0, 0, 0, 0, {3}, 0x0040, 0x0001, N, 0, true},
        {"floor, odd, 0x500000: direction + 2", 16, 0, 0, 0, 0, 0x500000, 0, 0, 0, {1}, 0x0080, 0x0004, N, 0, true},
        {"floor, odd, 0x700000, 1 in 16: the fast dash", 16, 1, 0, 0, 0, 0x700000, 0, 0, 0, {1, 0x30}, N, N, 0x0004, 342, false},
        {"floor, odd, 0x700000, no dash: nothing", 16, 0, 0, 0, 0, 0x700000, 0, 0, 0, {1, 0x31}, N, N, N, 0, false},
        {"floor, even, close: down + 1", 16, 0, 0, 0, 0, 0x100000, 0, 0, 0, {2}, 0x0020, 0x0001, N, 0, true},
        {"floor, even, 0x380000: 2", 16, 0, 0, 0, 0, 0x380000, 0, 0, 0, {2}, 0, 0x0004, N, 0, true},
        {"floor, even, 0x500000: down + 2", 16, 0, 0, 0, 0, 0x500000, 0, 0, 0, {2}, 0x0020, 0x0004, N, 0, true},
        {"air opponent close, odd: the short leap", 16, 1, 0, 0, 0, 0x100000, -0x200000, 0, 0, {1}, N, N, 0x0001, 334, false},
        {"air opponent close, even, facing 0: teleport 0x0002", 16, 0, 0, 0, 0, 0x100000, -0x200000, 0, 0, {2}, N, N, 0x0002, 322, false},
        {"air opponent middle, high: the long leap", 16, 0, 0, 0, 0, 0x500000, -0x700000, 0, 0, {}, N, N, 0x0004, 330, false},
        {"air opponent middle, dy exactly 0x600000: rule 7 nothing", 16, 0, 0, 0, 0, 0x500000, -0x600000, 0, 0, {}, N, N, N, 0, false},
        {"from above, close: down + 2", 16, 0, 0, -0x300000, 0, 0x100000, 0, 0, 0, {}, 0x0020, 0x0004, N, 0, true},
        {"from above, middle: 2", 16, 0, 0, -0x300000, 0, 0x500000, 0, 0, 0, {}, 0, 0x0004, N, 0, true},
        {"from below in the air, close low: the slow dash", 16, 0, 0, -0x100000, 0, 0x300000, -0x400000, 0, 0, {}, N, N, 0x0001, 338, false},
        {"from below, close, dy 0x580000: the fast dash", 16, 0, 0, -0x100000, 0, 0x300000, -0x680000, 0, 0, {}, N, N, 0x0004, 338, false},
        {"from below, middle: the fast dash", 16, 1, 0, -0x100000, 0, 0x500000, -0x400000, 0, 0, {}, N, N, 0x0004, 342, false},
        {"from below, far: nothing", 16, 0, 0, -0x100000, 0, 0x900000, -0x400000, 0, 0, {}, N, N, N, 0, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cpu_fixture t;
        t.f.stub_ret(game::F_0606EF58, 1);
        // random_script is given a literal list, so each length has its own line. Rows without
        // draws script nothing.
        if (w.draws.size() == 1) t.f.random_script({w.draws[0]});
        if (w.draws.size() == 2) t.f.random_script({w.draws[0], w.draws[1]});
        t.f.put32(REC + 16, O);
        t.f.put8(S + act::ACTION, w.action);
        t.f.put8(S + act::FACING, w.facing);
        t.f.put32(S + act::X, (uint32_t)w.sx), t.f.put32(S + act::HEIGHT, (uint32_t)w.sy);
        t.f.put32(S + act::FLOOR, (uint32_t)w.sfloor);
        t.f.put32(O + act::X, (uint32_t)w.ox), t.f.put32(O + act::HEIGHT, (uint32_t)w.oy);
        // The actor's own depth stays 0 from the fixture, so the opponent's depth is the whole
        // difference. 0x100000 still allows a decision and 0x100001 doesn't.
        t.f.put32(O + act::FLOOR, (uint32_t)w.ofloor), t.f.put32(O + act::DEPTH, (uint32_t)w.dz);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) t.f.put16(S + o, N);
        t.f.run(st231::F_0609ADBE);
        // Counting the draws checks the order of the tests as well: a row rejected for depth must
        // not have used up a random number.
        EXPECT_EQ(t.f.draws(), (int)w.draws.size());
        EXPECT_EQ(t.f.get16(S + act::HELD), w.held);
        EXPECT_EQ(t.f.get16(S + act::PRESSED), w.pressed);
        EXPECT_EQ(t.f.get16(S + act::CHANGED), w.changed);
        // All five flags are read, so setting a second one besides the expected flag fails the
        // row.
        for (uint32_t flag : {322u, 330u, 334u, 338u, 342u}) {
            EXPECT_EQ(t.f.get8(S + flag), flag == w.flag ? 1u : 0u) << flag;
        }
        // Turning must be the last call, and only in the rows that attack with plain buttons. Rows
        // that set a command flag don't turn here; the leap and dash commands write the facing
        // themselves when they start. The emptiness test protects back().
        EXPECT_EQ(!t.called().empty() && t.called().back() == game::F_0606EEFE, w.turn);
    }
}

}  // namespace
