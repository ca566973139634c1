// VS.BIN's character kind 060CB118 played by the computer: the controller's states and retargeting, and
// the attack chooser's tables.
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "kindcb118_rig.h"

namespace {

// Drives the computer player's controller at C through its states, then its attack chooser on its
// own. Each frame the controller checks that its object still lives, clears the object's pad words
// and, in state 16, refreshes its targets before jumping to the chooser. The chooser answers by
// writing pad words and done flags into the object, the same inputs the kind's attack and special
// checks read. The controller tests stub the chooser, so its distance tables are proved only in
// the last test.
constexpr uint32_t C = GT_SCRATCH + 0x600;  // the controller
constexpr uint32_t P = GT_SCRATCH + 0x400;  // the nearest opponent
const uint32_t FREE = k0::F_060093FA, RESET = vs::F_0606D6E8, RANDOM_FOE = vs::F_0606FDEA,
               INPUT = vs::F_0606D806, NEAREST = vs::F_0606FB20, CHOOSER = vs::F_060CC570;

// Starts from a live object (RUN 4, STATE 1) with three different nonzero pad words, so a clear
// can be seen. Both opponent searches return P unless a test stubs them again, and R4 carries the
// controller into the entry.
struct ctl_rig : kindcb118_rig {
    ctl_rig() : kindcb118_rig({FREE, RESET, INPUT, CHOOSER}) {
        f.put32(C + ctl::ACTOR, A);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        f.put16(A + act::HELD, 0x1234);
        f.put16(A + act::PRESSED, 0x5678);
        f.put16(A + act::CHANGED, 0x9ABC);
        f.stub_ret(RANDOM_FOE, P);
        f.stub_ret(NEAREST, P);
        f.c.r[4] = C;
    }
    // True only when all three words are 0. A false result therefore means at least one was left,
    // not that all three are untouched.
    bool pads_cleared() const {
        return f.get16(A + act::HELD) == 0 && f.get16(A + act::PRESSED) == 0 &&
               f.get16(A + act::CHANGED) == 0;
    }
};

// An object gone ends its controller in one call: 48, 49 and the free, the pad words as they were.
TEST(VsKindCB118Cpu, EndsInOneCall) {
    // The first three rows each make the object count as gone in another way; the last keeps it
    // alive and starts the controller at 48. The paused row shows that a pause does not hold back
    // the ending.
    struct row {
        const char *name;
        uint16_t run, state, ctl_state;
        uint8_t pause;
    } rows[] = {
        {"records freed", 0, 1, 16, 0},
        {"being removed", 4, 2, 0, 0},
        {"removed while paused", 4, 3, 16, 1},
        {"already 48", 4, 1, 48, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        ctl_rig g;
        g.f.put16(A + act::RUN, r.run);
        g.f.put16(A + act::STATE, r.state);
        g.f.put16(C + ctl::STATE, r.ctl_state);
        g.f.put8(k0::STORY_EVENT, r.pause);
        g.f.run(vs::F_060CC47A);
        ASSERT_EQ(addrs(g.f), std::vector<uint32_t>{FREE});
        EXPECT_EQ(g.f.calls[0].r[4], C);
        // The free is a jump and the last thing done, so the 49 checked below must be stored
        // before the controller's record is given up.
        EXPECT_EQ(g.f.calls[0].pr, SH2_SENTINEL_PR);
        EXPECT_EQ(g.f.get16(C + ctl::STATE), 49u);
        // Pads are cleared only on the path where the object is still alive. The row starting at
        // 48 passes that check and clears them before freeing; the rows with a lost object leave
        // early.
        EXPECT_EQ(g.pads_cleared(), r.ctl_state == 48 && !r.pause);
    }
}

TEST(VsKindCB118Cpu, States) {
    {
        SCOPED_TRACE("paused: nothing at all");
        ctl_rig g;
        // State 16 would normally search for opponents and call the chooser, so an empty call list
        // shows that the pause is tested before the state.
        g.f.put16(C + ctl::STATE, 16);
        g.f.put8(k0::STORY_EVENT, 1);
        g.f.run(vs::F_060CC47A);
        EXPECT_TRUE(g.f.calls.empty());
        EXPECT_FALSE(g.pads_cleared());
    }
    {
        SCOPED_TRACE("0, object not started: waits, pads cleared");
        ctl_rig g;
        g.f.put16(A + act::STATE, 0);
        g.f.run(vs::F_060CC47A);
        EXPECT_TRUE(g.f.calls.empty());
        EXPECT_TRUE(g.pads_cleared());
        EXPECT_EQ(g.f.get16(C + ctl::STATE), 0u);
    }
    {
        SCOPED_TRACE("0, object started: standing, no speed, running");
        ctl_rig g;
        // Seeded nonzero so the reset to 0 is visible. A countdown of 0 is below 1, so the first
        // pass in state 16 picks a target at once.
        g.f.put16(C + ctl::RETARGET, 9);
        g.f.put32(A + act::VX, 0x30000);
        g.f.put32(A + act::VHEIGHT, 0x30000);
        g.f.put32(A + act::VDEPTH, 0x30000);
        g.f.run(vs::F_060CC47A);
        ASSERT_EQ(addrs(g.f), std::vector<uint32_t>{RESET});
        EXPECT_EQ(g.f.calls[0].r[4], A);
        EXPECT_EQ(g.f.get8(A + act::ACTION), 16u);
        EXPECT_EQ(g.f.get8(A + act::MOTION), 2u);
        EXPECT_EQ(g.f.get32(A + act::VX), 0u);
        EXPECT_EQ(g.f.get32(A + act::VHEIGHT), 0u);
        // Only the x and height speeds are stopped; the depth speed keeps its seeded value.
        EXPECT_EQ(g.f.get32(A + act::VDEPTH), 0x30000u);
        EXPECT_EQ(g.f.get16(C + ctl::STATE), 16u);
        EXPECT_EQ(g.f.get16(C + ctl::RETARGET), 0u);
    }
    {
        SCOPED_TRACE("another state: pads cleared only");
        ctl_rig g;
        g.f.put16(C + ctl::STATE, 17);
        g.f.run(vs::F_060CC47A);
        EXPECT_TRUE(g.f.calls.empty());
        EXPECT_TRUE(g.pads_cleared());
    }
}

// State 16: the random opponent when the countdown is below 1 (countdown = draw AND 0x4FF), the input
// toward it when there is one, the nearest opponent, the chooser by a jump.
TEST(VsKindCB118Cpu, Running) {
    // The countdown is signed and tested before it is lowered: 1 skips the retarget and becomes 0,
    // while 0 and -1 draw a new one. Draw 0x7A5 AND 0x4FF gives 0x4A5, where a remainder by 0x500
    // would give 0x2A5.
    struct row {
        const char *name;
        int16_t countdown;
        uint32_t foe, nearest, draw;
        std::vector<uint32_t> calls;
        int16_t countdown_after;
    } rows[] = {
        {"retarget", 0, P, P, 0xFFFFFFFFu, {RANDOM_FOE, k0::F_06012336, INPUT, NEAREST, CHOOSER}, 0x4FF},
        {"retarget at -1, none found, an AND not a remainder",
         -1,
         0,
         P,
         0x7A5u,
         {RANDOM_FOE, k0::F_06012336, NEAREST, CHOOSER},
         0x4A5},
        {"countdown runs", 1, P, P, 0, {INPUT, NEAREST, CHOOSER}, 0},
        {"no nearest", 5, P, 0, 0, {INPUT, NEAREST}, 4},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        ctl_rig g;
        g.f.put16(C + ctl::STATE, 16);
        g.f.put16(C + ctl::RETARGET, (uint16_t)r.countdown);
        // An old target is in place before every run. When the random search returns 0, the
        // missing INPUT call shows that the old target was replaced and not kept.
        g.f.put32(C + ctl::TARGET, P);
        g.f.stub_ret(RANDOM_FOE, r.foe);
        g.f.stub_ret(NEAREST, r.nearest);
        g.f.random_script({r.draw});
        g.f.run(vs::F_060CC47A);
        EXPECT_EQ(addrs(g.f), r.calls);
        EXPECT_TRUE(g.pads_cleared());
        EXPECT_EQ((int16_t)g.f.get16(C + ctl::RETARGET), r.countdown_after);
        // The nearest opponent is stored even when it is 0, so a stale pointer does not remain;
        // the chooser is then skipped.
        EXPECT_EQ(g.f.get32(C + ctl::OPPONENT), r.nearest);
        // The searches take the object in R4, while the input step and the chooser take the
        // controller. Mixing them up would leave the call order intact, so the registers need
        // their own check.
        for (const call_rec &c : g.f.calls) {
            if (c.addr == RANDOM_FOE || c.addr == NEAREST) {
                EXPECT_EQ(c.r[4], A);
            }
            if (c.addr == INPUT || c.addr == CHOOSER) {
                EXPECT_EQ(c.r[4], C);
            }
            if (c.addr == CHOOSER) {
                EXPECT_EQ(c.pr, SH2_SENTINEL_PR);
            }
        }
    }
}

// The chooser. O at x 1000.0 on the ground (+128 = +120 = 0), P at O + dx, dy, dz; the draws scripted.
TEST(VsKindCB118Cpu, Chooser) {
    const uint32_t CHANCE = vs::F_06070050, TURN = vs::F_0606FFF6;
    enum { GROUND, AIR, BELOW };
    // Distances are 16.16: 0x900000 is 144.0. Several rows sit on a limit: dx 0x4FFFFF gives the
    // normal attack and 0x500000, exactly 80.0, gives 161. The pad values match the attack check,
    // where held 0x80 with pressed 4 starts 161 and held 0 with pressed 4 starts 160.
    struct row {
        const char *name;
        int32_t dx, dy, dz;  // 16.16, P - O; dy < 0: P above its floor
        int where;           // P on the ground, in the air, or below its floor
        uint8_t chance, facing, o_air;
        std::vector<uint32_t> draws;
        int32_t held, pressed, changed;  // -1: not written
        uint32_t done;                   // done flag set, 0 = none
        bool turn;
    } rows[] = {
        {"chance fails", 0x100000, 0, 0, GROUND, 0, 0, 0, {}, -1, -1, -1, 0, false},
        {"dz above 16.0", 0x100000, 0, 0x100001, GROUND, 1, 0, 0, {}, -1, -1, -1, 0, false},
        {"O in the air", 0x100000, 0, 0, GROUND, 1, 0, 1, {}, -1, -1, -1, 0, false},
        {"jump toward P at 144.0", 0x900000, 0, -0x100000, GROUND, 1, 0, 0, {0x20}, 0x90, -1, -1, 0, false},
        {"jump toward -x", -0x900000, 0, 0, GROUND, 1, 0, 0, {0x10}, 0x50, -1, -1, 0, false},
        {"jump refused, the pull", 0x900000, 0, 0, GROUND, 1, 0, 0, {0x21, 0x30}, -1, -1, 4, DONE_8, true},
        {"exactly 128.0: no jump draw", 0x800000, 0, 0, GROUND, 1, 0, 0, {0x1}, 0x80, 4, -1, 0, true},
        {"slide facing +x", 0x1100000, 0, 0, GROUND, 1, 0, 0, {0x1, 0x10}, -1, -1, 4, DONE_10, true},
        {"slide facing -x", 0x1100000, 0, 0, GROUND, 1, 1, 0, {0x1, 0x10}, -1, -1, 4, DONE_11, true},
        {"normal attack", 0x4FFFFF, 0, 0, GROUND, 1, 0, 0, {0x1}, 0, 1, -1, 0, true},
        {"161 at 80.0", 0x500000, 0, 0, GROUND, 1, 0, 0, {0x1}, 0x80, 4, -1, 0, true},
        {"160", 0x1400000, 0, 0, GROUND, 1, 0, 0, {0x1, 0x1}, 0, 4, -1, 0, true},
        {"pull at 384.0", -0x1800000, 0, 0, GROUND, 1, 0, 0, {0x1, 0x1}, -1, -1, 4, DONE_8, true},
        {"512.0: nothing", 0x2000000, 0, 0, GROUND, 1, 0, 0, {0x1, 0x1}, -1, -1, -1, 0, false},
        {"air: close", 0x1FFFFF, -0x5FFFFF, 0, AIR, 1, 0, 0, {}, 0xA0, 1, -1, 0, true},
        {"air: close, higher", 0x100000, -0x600000, 0, AIR, 1, 0, 0, {}, 0, 4, -1, 0, true},
        {"air: far up", -0x7FFFFF, -0xC00000, 0, AIR, 1, 0, 0, {}, 0x40, 4, -1, 0, true},
        {"air: 128.0 and up", 0x800000, -0x400001, 0, AIR, 1, 0, 0, {}, 0x80, 4, -1, 0, true},
        {"air: 128.0, low", 0x800000, -0x400000, 0, AIR, 1, 0, 0, {}, -1, -1, -1, 0, false},
        {"air: 256.0", 0x1000000, -0x500000, 0, AIR, 1, 0, 0, {}, -1, -1, -1, 0, false},
        {"P below its floor", 0x100000, 0x10000, 0, BELOW, 1, 0, 0, {}, -1, -1, -1, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kindcb118_rig g({TURN});
        // The 0x100 is set in every row, so R0 is never 0 as a whole word. The failing row passes
        // only if the chooser looks at the low byte.
        g.f.stub_ret(CHANCE, 0x100u | r.chance);
        g.f.put32(C + ctl::ACTOR, A);
        g.f.put32(C + ctl::OPPONENT, P);
        g.f.put32(A + act::X, 1000u << 16);
        g.f.put32(A + act::HEIGHT, r.o_air ? 0xFFF00000u : 0);
        g.f.put8(A + act::FACING, r.facing);
        // Unsigned addition wraps, so a negative dx works: -0x1800000 puts P at 616.0, which is
        // 384.0 to the left.
        g.f.put32(P + act::X, (1000u << 16) + (uint32_t)r.dx);
        g.f.put32(P + act::HEIGHT, (uint32_t)r.dy);
        // On the ground the floor equals the height. Otherwise it is 0 and the sign of dy decides:
        // negative is in the air, positive is below the floor.
        g.f.put32(P + act::FLOOR, r.where == GROUND ? (uint32_t)r.dy : 0);
        g.f.put32(P + act::DEPTH, (uint32_t)r.dz);
        // The marker separates a word left alone from one written as 0, which the normal attack
        // and 160 rows need for held.
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) g.f.put16(A + o, 0xEEEE);
        if (r.draws.size() == 1) g.f.random_script({r.draws[0]});
        if (r.draws.size() == 2) g.f.random_script({r.draws[0], r.draws[1]});
        if (r.draws.empty()) g.f.random_script({});
        g.f.c.r[4] = C;
        g.f.run(vs::F_060CC570);
        // The count is exact, so a limit can be proved by a draw not made: at 128.0 one draw is
        // used, at 144.0 with the jump refused there are two.
        EXPECT_EQ(g.f.draws(), (int)r.draws.size());
        EXPECT_EQ(g.f.get16(A + act::HELD), r.held < 0 ? 0xEEEEu : (uint32_t)r.held);
        EXPECT_EQ(g.f.get16(A + act::PRESSED), r.pressed < 0 ? 0xEEEEu : (uint32_t)r.pressed);
        EXPECT_EQ(g.f.get16(A + act::CHANGED), r.changed < 0 ? 0xEEEEu : (uint32_t)r.changed);
        // At most one flag may be set, and the other two must stay 0. The slide picks slot 10 for
        // facing 0 and slot 11 for facing 1.
        for (uint32_t d : {DONE_8, DONE_10, DONE_11}) EXPECT_EQ(g.f.get8(A + d), d == r.done ? 1u : 0u);
        const auto turns = g.calls_to(TURN);
        // Every row that writes an attack also turns once toward P; the jump rows and those that
        // choose nothing do not. Stopping here keeps the index below in range.
        ASSERT_EQ(turns.size(), r.turn ? 1u : 0u);
        if (r.turn) {
            EXPECT_EQ(turns[0].r[4], A);
            EXPECT_EQ(turns[0].r[5], P);
        }
    }
}

}  // namespace
