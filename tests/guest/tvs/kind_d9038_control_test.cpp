// Fighter kind D9038's computer player at TVS.BIN's addresses: the controller task's states, the order
// of its writers, the countdown and the picks, and its end test, which frees the record in the frame the
// fighter leaves whatever the kernel's hold byte says and touches nothing of the fighter then.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// Three records 0x200 bytes apart in scratch memory: the controller at C, its fighter at O, and E,
// an opponent address that is only handed back by stubs and compared. The highest fighter offset
// used, 422, still ends below E.
constexpr uint32_t C = GT_SCRATCH, O = GT_SCRATCH + 0x200, E = GT_SCRATCH + 0x400;
constexpr uint32_t TASK = 0x0609F65A, HOLD = 0x0601DD73;
constexpr uint32_t RESTART = 0x0606DAC0, PICK = 0x060701C2, INPUT = 0x0606DBDE, NEAREST = 0x0606FEF8,
                   CLOSE = 0x0609F7B0, GUARD = 0x0606E0C8, KEEP = 0x0609FC96, FREE = 0x060093FA;

// Leaves out calls to k0::F_06012336, so the expected lists hold only the stubbed steps and do not
// fix how often that routine runs.
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls)
        if (r.addr != k0::F_06012336) v.push_back(r.addr);
    return v;
}

// Builds one controller frame: a controller in the given state, linked at C + 8 to a fighter that
// is present. Tests change fields after construction and before running TASK, since the
// constructor has already written its defaults.
struct rig {
    guest_fixture f{&tvs_module};
    explicit rig(uint16_t state, uint32_t nearest = E, uint32_t pick = E) {
        // The scripted random value decides the countdown after a pick: 0x12345 & 0x4FF = 0x45, or
        // 69 frames.
        f.random_script({0x12345});
        f.stub(RESTART, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], O); });
        f.stub(PICK, [pick](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], O);
            c.r[0] = pick;
        });
        f.stub(NEAREST, [nearest](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], O);
            c.r[0] = nearest;
        });
        // These five take the controller in R4, while the three stubs above take the fighter;
        // mixing up the two records fails here.
        for (uint32_t a : {INPUT, CLOSE, GUARD, KEEP, FREE})
            f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], C); });
        f.put16(C + 0, 2);
        f.put16(C + 2, state);
        f.put32(C + 8, O);
        f.put16(O + 0, 3);
        f.put16(O + 2, 1);
        // A nonzero marker in all three pad words lets a test tell a cleared pad from one that was
        // never touched.
        for (uint32_t off : {418u, 420u, 422u}) f.put16(O + off, 0x1234);
        f.c.r[4] = C;
    }
    bool pads_cleared() const {
        return f.get16(O + 418) == 0 && f.get16(O + 420) == 0 && f.get16(O + 422) == 0;
    }
    // Not the opposite of pads_cleared: if only some of the words were cleared, both return false.
    bool pads_kept() const {
        return f.get16(O + 418) == 0x1234 && f.get16(O + 420) == 0x1234 && f.get16(O + 422) == 0x1234;
    }
};

}  // namespace

TEST(TvsKindD9038Control, StartAndWait) {
    {
        SCOPED_TRACE("state 0, the fighter not up: wait");
        rig r(0);
        // Replaces the constructor's 1. A fighter state of 0 means not up yet, so the controller
        // stays in state 0 but still clears the pads.
        r.f.put16(O + 2, 0);
        r.f.run(TASK);
        EXPECT_TRUE(called(r.f).empty());
        EXPECT_EQ(r.f.get16(C + 2), 0u);
        EXPECT_TRUE(r.pads_cleared());
    }
    {
        SCOPED_TRACE("state 0, the fighter up: the standing reset");
        rig r(0);
        // Nonzero leftovers here and in the two fighter longs, so the zeros checked below must
        // have been written by the reset.
        r.f.put16(C + 24, 77);
        r.f.put32(O + 136, 5);
        r.f.put32(O + 140, 6);
        r.f.run(TASK);
        EXPECT_EQ(called(r.f), std::vector<uint32_t>{RESTART});
        EXPECT_EQ(r.f.get16(C + 2), 16u);
        EXPECT_EQ(r.f.get16(C + 24), 0u);
        EXPECT_EQ(r.f.get8(O + 86), 16u);
        EXPECT_EQ(r.f.get8(O + 263), 2u);
        EXPECT_EQ(r.f.get32(O + 136), 0u);
        EXPECT_EQ(r.f.get32(O + 140), 0u);
    }
}

// State 16: a countdown of 0 or less picks an opponent and reloads the countdown, while a positive
// one only drops by one. A countdown of 1 therefore ends the frame at 0 and the pick waits for the
// next frame.
TEST(TvsKindD9038Control, CloseCombatFrame) {
    struct row {
        const char *name;
        int16_t countdown;
        uint32_t pick, nearest;
        uint8_t action;
        std::vector<uint32_t> want;
        uint16_t countdown_after, state_after;
    };
    const row rows[] = {
        {"countdown out: pick, input, both steps",
         0,
         E,
         E,
         10,
         {PICK, INPUT, NEAREST, CLOSE, GUARD},
         0x12345 & 0x4FF,
         16},
        {"countdown negative: a pick too",
         -3,
         E,
         E,
         10,
         {PICK, INPUT, NEAREST, CLOSE, GUARD},
         0x12345 & 0x4FF,
         16},
        {"countdown 1 becomes 0, no pick", 1, E, E, 10, {NEAREST, CLOSE, GUARD}, 0, 16},
        {"no opponent picked: no input", 0, 0, E, 10, {PICK, NEAREST, CLOSE, GUARD}, 0x12345 & 0x4FF, 16},
        {"no target: no pad steps", 5, E, 0, 10, {NEAREST}, 4, 16},
        {"action 56: on to state 17", 5, E, 0, 56, {NEAREST}, 4, 17},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(16, r.nearest, r.pick);
        g.f.put16(C + 24, (uint16_t)r.countdown);
        // Where a pick is due, the opponent field starts with a stale nonzero value. The row whose
        // pick returns 0 expects no INPUT, so the fresh result has to replace the old one before
        // it is tested.
        g.f.put32(C + 12, r.countdown > 0 ? 0 : 0xDEAD);
        g.f.put8(O + 86, r.action);
        g.f.run(TASK);
        EXPECT_EQ(called(g.f), r.want);
        EXPECT_EQ(g.f.get16(C + 24), r.countdown_after);
        EXPECT_EQ(g.f.get16(C + 2), r.state_after);
        // The nearest opponent is stored even when it is 0, and the action test that moves on to
        // state 17 still runs then.
        EXPECT_EQ(g.f.get32(C + 16), r.nearest);
        // The stubs write no pads, so the zeros come from the task's own clear at the start of the
        // frame.
        EXPECT_TRUE(g.pads_cleared());
    }
}

// Rows sit on both sides of each limit: of the actions tried, 40 to 95 and 160 upward stay in
// state 17, while 39 and 96 to 159 go back to 16.
TEST(TvsKindD9038Control, KeepRangeFrame) {
    struct row {
        uint8_t action;
        uint16_t state_after;
    };
    const row rows[] = {{39, 16},  {40, 17},  {56, 17},  {95, 17}, {96, 16},
                        {100, 16}, {159, 16}, {160, 17}, {200, 17}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.action);
        rig g(17);
        g.f.put32(C + 16, 0xDEAD);
        g.f.put8(O + 86, r.action);
        g.f.run(TASK);
        // The extra parentheses keep the macro from splitting the braced list at its comma.
        EXPECT_EQ(called(g.f), (std::vector<uint32_t>{NEAREST, KEEP}));
        EXPECT_EQ(g.f.get16(C + 2), r.state_after);
        EXPECT_EQ(g.f.get32(C + 16), E);
    }
    // With no opponent, the stale pointer is overwritten by 0 and KEEP is skipped, yet action 39
    // still returns the controller to state 16.
    rig g(17, 0);
    g.f.put32(C + 16, 0xDEAD);
    g.f.put8(O + 86, 39);
    g.f.run(TASK);
    EXPECT_EQ(g.f.get32(C + 16), 0u);
    EXPECT_EQ(called(g.f), std::vector<uint32_t>{NEAREST});
    EXPECT_EQ(g.f.get16(C + 2), 16u);
}

// The rows fix the order of the tests: below state 48 a missing fighter ends the task first, then
// the hold byte stops the frame, and only after that are the pads cleared and the state run.
TEST(TvsKindD9038Control, HoldAndEnd) {
    struct row {
        const char *name;
        uint16_t state;
        uint16_t run, fighter_state;
        uint8_t hold;
        bool freed, pads_cleared;
        uint16_t state_after;
    };
    const row rows[] = {
        {"held: the pads of the last frame stay", 16, 3, 1, 1, false, false, 16},
        {"held in state 0: nothing", 0, 3, 1, 0xFF, false, false, 0},
        {"fighter leaving (state 2): freed at once", 16, 3, 2, 0, true, false, 49},
        {"fighter freed (run 0): freed at once", 16, 0, 1, 0, true, false, 49},
        {"fighter gone while held: freed all the same", 17, 0, 1, 1, true, false, 49},
        {"fighter gone in state 0", 0, 3, 5, 0, true, false, 49},
        {"state 48: 49 and freed", 48, 3, 1, 0, true, true, 49},
        {"state 49 while held: the hold wins", 49, 3, 1, 1, false, false, 49},
        {"state 49: freed", 49, 0, 0, 0, true, true, 49},
        {"state 5: nothing beyond the pad clear", 5, 3, 1, 0, false, true, 5},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.state);
        g.f.put16(O + 0, r.run);
        g.f.put16(O + 2, r.fighter_state);
        g.f.put8(HOLD, r.hold);
        g.f.run(TASK);
        EXPECT_EQ(called(g.f), r.freed ? std::vector<uint32_t>{FREE} : std::vector<uint32_t>{});
        // FREE is a stub, so the record is still readable and shows the state 49 written on the
        // way out.
        EXPECT_EQ(g.f.get16(C + 2), r.state_after);
        if (r.pads_cleared)
            EXPECT_TRUE(g.pads_cleared());
        else
            EXPECT_TRUE(g.pads_kept());
        // States 48 and 49 are left out because they pass through the pad clear, which writes to
        // the fighter.
        if (r.freed && r.state < 48) g.f.expect_ram_only({{C, C + 4}});  // only the state word
    }
}

// Resumed entries: one that returns after the close-combat step, one at the keep-range call.
TEST(TvsKindD9038Control, ResumedEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0;
        std::vector<uint32_t> want;
    };
    const row rows[] = {
        {"0609F748: after the close-combat step", 0x0609F748, 0, {GUARD}},
        {"0609F73C: after the nearest opponent", 0x0609F73C, E, {CLOSE, GUARD}},
        {"0609F766: the keep-range call", 0x0609F766, E, {KEEP}},
        {"0609F770: after it", 0x0609F770, 0, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(16);
        // Rebuilds the task's stack frame in push order, R14 down to R11 and then PR on top,
        // because an entry past the prologue still pops all five.
        for (uint32_t v : {0x100Eu, 0x100Du, 0x100Cu, 0x100Bu, (uint32_t)SH2_SENTINEL_PR}) g.f.push_arg(v);
        // The registers the task keeps across its calls: controller, fighter, zero and the state
        // number 16.
        g.f.c.r[14] = C;
        g.f.c.r[13] = O;
        g.f.c.r[12] = 0;
        g.f.c.r[11] = 16;
        // Stands in for the result of the call just before the entry: at 0609F73C, E is the
        // nearest opponent, so both pad steps follow.
        g.f.c.r[0] = r.r0;
        g.f.put8(O + 86, 10);
        const uint32_t next = g.f.run_raw(r.entry);
        // Reaching the sentinel with the stack back at its top shows that the exit popped the
        // whole frame.
        EXPECT_EQ(next, SH2_SENTINEL_PR);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(g.f.c.r[14], 0x100Eu);
        EXPECT_EQ(g.f.c.r[11], 0x100Bu);
        EXPECT_EQ(called(g.f), r.want);
    }
}
