// Character A's computer control: the control record's states and its running frame, and the attack
// decision from the distances to the nearest opponent, with GAME.BIN's services stubbed and the draws
// scripted.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st231/st231.h"
#include "st231_rig.h"

namespace {

// REC is the control record, S the actor it steers, O the nearest opponent and T the target. They
// are kept apart so that a pointer stored in the wrong field shows.
constexpr uint32_t REC = 0x060C8000, S = 0x060C1000, O = 0x060C2000, T = 0x060C3000;

struct control_fixture {
    guest_fixture f{&st231_module};
    control_fixture() {
        for (uint32_t a :
             {game::F_0606C5F0, game::F_0606C70E, game::F_0606CBF8, game::F_0606EEFE, k0::F_060093FA})
            f.stub(a);
        // Absolute value of R4. Negating as unsigned keeps 0x80000000 defined on the host; it
        // comes back as itself.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.fill(REC, REC + 32, 0);
        f.fill(S, S + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(REC + 8, S);
        // A running actor. The rows that put 0 here, or state 2 in the actor, are the ones where
        // the record gives up control.
        f.put16(S + act::RUN, 4);
        f.put8(k0::STORY_EVENT, 0);
        f.c.r[4] = REC;
    }
    // The absolute-value helper is left out, so the expected lists hold the services and not the
    // arithmetic between them.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_0601BBBC) v.push_back(r.addr);
        return v;
    }
};

// State 0 waits until the actor's own state is 1, then takes it over and goes to 16. From 16 an
// actor gone or ending leads through 48 to 49 and the release within the same frame, so 48 is not
// seen afterwards. The actor's end is tested before the event, as the row with both shows.
TEST(St231CharAControl, StatesOfTheControlRecord) {
    struct row {
        const char *name;
        uint16_t state, s_state, s_run;
        uint8_t event;
        uint16_t state_after;
        std::vector<uint32_t> calls;
        bool pads_cleared;
    };
    const row rows[] = {
        {"state 0 waits for the set-up", 0, 0, 4, 0, 0, {}, true},
        {"state 0 takes the actor over", 0, 1, 4, 0, 16, {game::F_0606C5F0}, true},
        {"the actor gone: 48, freed at once", 16, 1, 0, 0, 49, {k0::F_060093FA}, false},
        {"the actor ending: 48, freed even during an event", 16, 2, 4, 1, 49, {k0::F_060093FA}, false},
        {"an event holds the pad words", 16, 1, 4, 1, 16, {}, false},
        {"state 49 is freed", 49, 1, 4, 0, 49, {k0::F_060093FA}, true},
        {"state 50 idles, never freed", 50, 3, 4, 0, 50, {}, true},
        {"state 7 idles", 7, 1, 4, 0, 7, {}, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_fixture t;
        t.f.put16(REC + 2, w.state);
        // The timer, pad words and X speed start with values other than 0, so both a reset and a
        // field left alone can be recognised.
        t.f.put16(REC + 24, 9);
        t.f.put16(S + act::STATE, w.s_state);
        t.f.put16(S + act::RUN, w.s_run);
        t.f.put8(k0::STORY_EVENT, w.event);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) t.f.put16(S + o, 0x1234);
        t.f.put32(S + act::VX, 7);
        t.f.run(st231::F_06099B72);
        EXPECT_EQ(t.f.get16(REC + 2), w.state_after);
        EXPECT_EQ(t.called(), w.calls);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED})
            EXPECT_EQ(t.f.get16(S + o), w.pads_cleared ? 0u : 0x1234u) << o;
        // The take-over is the one change from 0 to 16. It resets the timer and the X speed and
        // puts the actor in action 16 with motion 2; in the other rows these must stay as they
        // were.
        const bool took = w.state_after == 16 && w.state == 0;
        EXPECT_EQ(t.f.get16(REC + 24), took ? 0u : 9u);
        EXPECT_EQ(t.f.get8(S + act::ACTION), took ? 16u : 0u);
        EXPECT_EQ(t.f.get8(S + act::MOTION), took ? 2u : 0u);
        EXPECT_EQ(t.f.get32(S + act::VX), took ? 0u : 7u);
    }
}

// The running frame: the target timer, the approach, the nearest opponent, the decision and the guard
// reaction (a jump).
TEST(St231CharAControl, RunningFrame) {
    struct row {
        const char *name;
        int16_t timer;
        uint32_t target, nearest;
        std::vector<uint32_t> calls;
        int16_t timer_after;
    };
    const uint32_t PICK = game::F_0606ECF2, NEAR = game::F_0606EA28, DEC = st231::F_06099C86;
    // The approach, F_0606C70E, needs a target: the first row has none and skips it though its
    // timer runs. The decision and the guard reaction depend on the nearest opponent instead, so
    // with none found the frame ends after the search.
    const row rows[] = {
        {"timer running, no target", 5, 0, O, {NEAR, DEC, game::F_0606CBF8}, 4},
        {"timer out: a new target and delay",
         0,
         T,
         O,
         {PICK, k0::F_06012336, game::F_0606C70E, NEAR, DEC, game::F_0606CBF8},
         0x0407},
        {"no opponent: no decision, no guard", 3, T, 0, {game::F_0606C70E, NEAR}, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_fixture t;
        // The decision is stubbed, so its own distances and draws cannot disturb the call list; it
        // has a test of its own below.
        t.f.stub(DEC);
        t.f.stub_ret(PICK, T);
        t.f.stub_ret(NEAR, w.nearest);
        // The new delay comes from this draw but is not the draw as it stands: 0xFC07 leaves
        // 0x0407 in the timer.
        t.f.random_script({0xFC07});
        t.f.put16(REC + 2, 16);
        t.f.put16(REC + 24, (uint16_t)w.timer);
        // With the timer out the field starts at 0, so the target T that leads to the approach
        // must come from the stubbed pick.
        t.f.put32(REC + 12, w.timer > 0 ? w.target : 0);
        t.f.put16(S + act::STATE, 1);
        t.f.run(st231::F_06099B72);
        EXPECT_EQ(t.called(), w.calls);
        EXPECT_EQ((int16_t)t.f.get16(REC + 24), w.timer_after);
        // Offset 16 of the record is how the search passes its result to the decision, which reads
        // the opponent there.
        EXPECT_EQ(gt_hex(t.f.get32(REC + 16)), gt_hex(w.nearest));
        for (const call_rec &r : t.f.calls)
            if (r.addr == game::F_0606CBF8) {
                EXPECT_EQ(gt_hex(r.r[4]), gt_hex(REC));
            }
    }
    // 06099BCA: the take-over entered past the state test.
    control_fixture t;
    // Builds the frame the skipped entry code would have pushed, PR last, because the routine's
    // end pops these four words.
    t.f.push_arg(t.f.c.r[14]);
    t.f.push_arg(t.f.c.r[13]);
    t.f.push_arg(t.f.c.r[12]);
    t.f.push_arg(t.f.c.pr);
    const uint32_t top = t.f.c.r[15];
    // The registers the skipped part would have loaded: the record, the actor and 0.
    t.f.c.r[14] = REC;
    t.f.c.r[13] = S;
    t.f.c.r[12] = 0;
    t.f.run_raw(0x06099BCA);
    EXPECT_EQ(t.f.get16(REC + 2), 16u);
    EXPECT_EQ(t.called(), std::vector<uint32_t>{game::F_0606C5F0});
    // Four words of four bytes each are released.
    EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(top + 16));
}

TEST(St231CharAControl, AttackDecision) {
    struct row {
        const char *name;
        // Positions are 16.16 fixed point, so 0x200000 is 32.0, and a smaller height is higher up.
        // The height against the floor tells whether a fighter is in the air; O starts at depth dz
        // and S at 0.
        int32_t sx, sy, sfloor, ox, oy, ofloor, dz;
        // Up to 128.0 apart there is one draw, whose low bit picks the crouch when even. Beyond
        // that a jump draw comes first and hits when its low four bits are 0: 0x10 and 0x20 jump,
        // while 1 does not and leads to the second draw. With a fighter in the air nothing is
        // drawn.
        std::vector<uint32_t> draws;  // after the roll
        // 0x0020 is crouch, 0x0010 jump, and 0x0080 and 0x0040 point toward larger and smaller X.
        // A jump toward larger X is thus 0x0090. Pressed 0x0001 is button 1 and 0x0004 button 2.
        uint16_t held, pressed;       // 0xFFFF: not written
        bool turn_call;
    };
    constexpr uint16_t N = 0xFFFF;
    const row rows[] = {
        {"close on the floor, even: crouch + 1", 0, 0, 0, 0x200000, 0, 0, 0, {2}, 0x0020, 0x0001, true},
        {"close on the floor, odd: 1", 0, 0, 0, 0x200000, 0, 0, 0, {3}, 0, 0x0001, true},
        {"middle, even: crouch + 2", 0x500000, 0, 0, 0, 0, 0, 0, {4}, 0x0020, 0x0004, true},
        {"dx 0x700000: two draws, nothing", 0, 0, 0, 0x700000, 0, 0, 0, {2}, N, N, false},
        {"dx 0x900000, 1 in 16: the jump toward larger X",
         0,
         0,
         0,
         0x900000,
         0,
         0,
         0,
         {0x10},
         0x0090,
         N,
         false},
        {"dx 0x900000 from the right: toward smaller X",
         0x900000,
         0,
         0,
         0,
         0,
         0,
         0,
         {0x20},
         0x0050,
         N,
         false},
        {"dx 0x900000, no jump: r drawn, nothing", 0, 0, 0, 0x900000, 0, 0, 0, {1, 2}, N, N, false},
        {"dx exactly 0x800000: no jump draw", 0, 0, 0, 0x800000, 0, 0, 0, {2}, N, N, false},
        {"dz above 16.0: nothing, no draw", 0, 0, 0, 0x100000, 0, 0, 0x100001, {}, N, N, false},
        {"dz exactly 16.0 goes on", 0, 0, 0, 0x100000, 0, 0, 0x100000, {3}, 0, 0x0001, true},
        {"anti-air close: 2", 0, 0, 0, 0x200000, -0x400000, 0, 0, {}, 0, 0x0004, true},
        {"anti-air middle: 1", 0, 0, 0, 0x500000, -0x400000, 0, 0, {}, 0, 0x0001, true},
        {"from above, close: 1", 0, -0x300000, 0, 0x200000, 0, 0, 0, {}, 0, 0x0001, true},
        {"from above at 56.0: 2", 0, -0x300000, 0, 0x380000, 0, 0, 0, {}, 0, 0x0004, true},
        {"from above at 80.0: crouch + 2", 0, -0x300000, 0, 0x500000, 0, 0, 0, {}, 0x0020, 0x0004, true},
        {"from below in the air: crouch + 2",
         0,
         -0x100000,
         0,
         0x500000,
         -0x300000,
         0,
         0,
         {},
         0x0020,
         0x0004,
         true},
        {"from above, far: nothing", 0, -0x300000, 0, 0x700000, 0, 0, 0, {}, N, N, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_fixture t;
        // A result of 1 passes the roll, so the rows go on to the distances.
        t.f.stub_ret(game::F_0606EF58, 1);
        if (w.draws.size() == 1) t.f.random_script({w.draws[0]});
        if (w.draws.size() == 2) t.f.random_script({w.draws[0], w.draws[1]});
        t.f.put32(REC + 16, O);
        t.f.put32(S + act::X, w.sx), t.f.put32(S + act::HEIGHT, w.sy), t.f.put32(S + act::FLOOR, w.sfloor);
        t.f.put32(O + act::X, w.ox), t.f.put32(O + act::HEIGHT, w.oy), t.f.put32(O + act::FLOOR, w.ofloor);
        t.f.put32(O + act::DEPTH, w.dz);
        // Both words start as the marker N. A 0 afterwards means the routine wrote 0, which
        // differs from not writing.
        t.f.put16(S + act::HELD, N);
        t.f.put16(S + act::PRESSED, N);
        t.f.run(st231::F_06099C86);
        EXPECT_EQ(t.f.draws(), (int)w.draws.size());
        EXPECT_EQ(t.f.get16(S + act::HELD), w.held);
        EXPECT_EQ(t.f.get16(S + act::PRESSED), w.pressed);
        // The roll has been recorded before this, so the list is not empty. The turn follows in
        // the rows that press a button, not in those that jump or do nothing.
        EXPECT_EQ(t.called().back() == game::F_0606EEFE, w.turn_call);
    }
    // A failed roll: no distance, no draw.
    control_fixture t;
    // The result 0x100 is not 0 as a whole word, but its low byte is, and it counts as a failed
    // roll.
    t.f.stub_ret(game::F_0606EF58, 0x100);
    t.f.put32(REC + 16, O);
    t.f.run(st231::F_06099C86);
    EXPECT_EQ(t.f.calls.size(), 1u);
}

}  // namespace
