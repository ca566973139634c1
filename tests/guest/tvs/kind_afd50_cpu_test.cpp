// Fighter kind 060AFD50's computer player at TVS.BIN's addresses: the controller task's call sites and
// ends, and the move routine's outcomes by the depth, the ground tests, the X bands, the heights, the
// draws and the gauge.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

// The tests run the controller task and its move routine on hand-built records: the controller at
// CTL, its own fighter at ME and the opponent at OP. The task tests stub MOVE and check the calls,
// the state word at CTL + 2 and the pads, while the move tests enter MOVE directly with scripted
// draws. The routine acts through the fighter's pad words at 418, 420 and 422 and the done flags
// at 290 + 4 * slot, the same fields the kind's input checks take their cases from. Seeding the
// pads first shows which words a path wrote.
constexpr uint32_t CTL = GT_SCRATCH + 0x400, ME = GT_SCRATCH, OP = GT_SCRATCH + 0x200;
constexpr uint32_t TASK = 0x060B2648, MOVE = 0x060B2764;
constexpr uint32_t RESET = 0x0606DAC0, PICK = 0x060701C2, INPUT = 0x0606DBDE, NEAR = 0x0606FEF8,
                   GUARD = 0x0606E0C8, FREE = 0x060093FA, TURN = 0x060703CE, CHANCE = 0x06070428,
                   ABS = 0x0601BBBC, RANDOM = 0x06012336;
// Nonzero filler for the pad words: a word left alone still reads 0x0F0F and can be told from one
// cleared to 0. No row expects the routine to write this value itself.
constexpr uint16_t PADS = 0x0F0F;

// The return point tells call sites of one routine apart, such as the four ABS calls in a single
// move. SH2_SENTINEL_PR there means the routine was entered by a jump with the task's own return
// address in PR.
struct hit {
    uint32_t addr, pr;
    // The defaulted comparison is what lets whole vectors of hits be compared with EXPECT_EQ.
    bool operator==(const hit &) const = default;
};
// Keeps every recorded call, so comparing the full list also fails on an extra one.
std::vector<hit> hits(const guest_fixture &f) {
    std::vector<hit> v;
    for (const call_rec &r : f.calls) v.push_back({r.addr, r.pr});
    return v;
}

// The task's states at this copy's call sites: 0 stands an active fighter, 16 runs the countdown, the
// input, the nearest opponent, the move routine and the guard tail; a fighter gone frees the record in
// the same frame with the pads kept; the idle byte stops a running controller before anything.
TEST(TvsKindAfd50Cpu, TaskCallSites) {
    {
        guest_fixture f(&tvs_module);
        f.stub(RESET);
        f.put32(CTL + 8, ME);
        f.put16(ME + 0, 1);
        f.put16(ME + 2, 1);
        // Nonzero speeds are seeded because the zeros expected below would prove nothing on an
        // untouched record.
        f.put32(ME + 136, 0x11111111);
        f.put32(ME + 140, 0x22222222);
        f.c.r[4] = CTL;
        f.run(TASK);
        EXPECT_EQ(hits(f), (std::vector<hit>{{RESET, 0x060B26B2}}));
        EXPECT_EQ(f.get32(ME + 136), 0u);
        EXPECT_EQ(f.get32(ME + 140), 0u);
        EXPECT_EQ(f.get16(CTL + 2), 16u);
        EXPECT_EQ(f.get8(ME + 86), 16u);
        EXPECT_EQ(f.get8(ME + 263), 2u);
    }
    {  // state 0 with the fighter not yet active: nothing
        guest_fixture f(&tvs_module);
        f.stub(RESET);
        f.put32(CTL + 8, ME);
        // Offset 2 of the fighter stays 0 here. Offset 0 alone is not enough: the task makes no
        // call and remains in state 0.
        f.put16(ME + 0, 1);
        f.c.r[4] = CTL;
        f.run(TASK);
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(f.get16(CTL + 2), 0u);
    }
    {
        guest_fixture f(&tvs_module);
        // PICK and NEAR return different values, so CTL + 16 shows at the end that the later
        // result, from NEAR, is the one kept.
        f.stub_ret(PICK, 0x11110000);
        f.stub(INPUT);
        f.stub_ret(NEAR, 0x22220000);
        f.stub(MOVE);
        f.stub(GUARD);
        f.random_script({0x1234});
        f.put16(CTL + 2, 16);
        f.put32(CTL + 8, ME);
        f.put16(ME + 0, 1);
        f.put16(ME + 2, 1);
        for (uint32_t off : {418u, 420u, 422u}) f.put16(ME + off, PADS);
        f.c.r[4] = CTL;
        f.run(TASK);
        const std::vector<hit> h = hits(f);
        ASSERT_EQ(h.size(), 6u);
        EXPECT_EQ(h[0], (hit{PICK, 0x060B26DE}));
        EXPECT_EQ(h[1], (hit{RANDOM, 0x060B26E4}));
        EXPECT_EQ(h[2], (hit{INPUT, 0x060B26F6}));
        EXPECT_EQ(h[3], (hit{NEAR, 0x060B26FC}));
        EXPECT_EQ(h[4], (hit{MOVE, 0x060B2708}));
        // GUARD is reached by a jump, so it returns straight to the task's caller, and R4 must
        // hold CTL again by then.
        EXPECT_EQ(h[5], (hit{GUARD, SH2_SENTINEL_PR}));
        EXPECT_EQ(f.calls[5].r[4], CTL);
        // The draw is masked to give the new countdown: 0x1234 & 0x4FF = 0x034, or 52.
        EXPECT_EQ(f.get16(CTL + 24), 0x1234u & 0x4FFu);
        EXPECT_EQ(f.get32(CTL + 16), 0x22220000u);
        // INPUT and MOVE are stubbed and write nothing, so these zeros come from the task itself,
        // which clears all three pad words on a running frame.
        for (uint32_t off : {418u, 420u, 422u}) EXPECT_EQ(f.get16(ME + off), 0u);
    }
    {
        guest_fixture f(&tvs_module);
        f.stub(FREE);
        f.put16(CTL + 2, 16);
        f.put32(CTL + 8, ME);
        // A 0 at offset 0 marks the fighter as gone. One run takes the state from 16 to 49 and
        // jumps to FREE, and the pads are not cleared on this path.
        f.put16(ME + 0, 0);
        f.put16(ME + 418, PADS);
        f.c.r[4] = CTL;
        f.run(TASK);
        EXPECT_EQ(hits(f), (std::vector<hit>{{FREE, SH2_SENTINEL_PR}}));
        EXPECT_EQ(f.calls[0].r[4], CTL);
        EXPECT_EQ(f.get16(CTL + 2), 49u);
        EXPECT_EQ(f.get16(ME + 418), PADS);
    }
    // With the byte at 0x0601DD73 set, none of these states moves on, calls FREE or clears the
    // pads.
    for (uint16_t state : {16, 48, 49}) {
        SCOPED_TRACE(state);
        guest_fixture f(&tvs_module);
        f.put8(0x0601DD73, 1);
        f.put16(CTL + 2, state);
        f.put32(CTL + 8, ME);
        f.put16(ME + 0, 1);
        f.put16(ME + 418, PADS);
        f.c.r[4] = CTL;
        f.run(TASK);
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(f.get16(CTL + 2), state);
        EXPECT_EQ(f.get16(ME + 418), PADS);
    }
}

// Own fighter at x 0 (facing as given), the opponent at x, heights and grounds as given (16.16).
struct move_case {
    const char *name;
    // Own x is 0, so x is also the signed distance. Its sign picks the direction bit: 140.0 gives
    // held 0x90, with 0x80 in it, and -140.0 gives 0x50, with 0x40.
    int32_t x, dz;
    // Negative is up. Own -50.0 against 0 is own higher; own -50.0 against -100.0 is both up with
    // the opponent higher.
    int32_t my_h, op_h;  // grounds 0
    int16_t gauge;
    uint8_t facing, action, chance;
    // Values RANDOM returns in turn. The list must be used up exactly, so its length also states
    // how many draws the path makes.
    std::vector<uint32_t> draws;
    // Expected words at 418, 420 and 422 after the run; PADS means the path must not write that
    // word.
    uint16_t held, pressed, changed;
    int done;   // the slot whose done flag is 1 (-1 none)
    bool turn;  // the turn toward the opponent from its one call site
};

constexpr int32_t U = 0x10000;  // 1.0

// The chance comes before all else: when it fails, even action 52 writes nothing. Action 52 in
// turn comes before the depth, as its row has dz 20.0 and still makes no draw.
TEST(TvsKindAfd50Cpu, MoveOutcomes) {
    // Boundary rows fix the side on which equality falls. Depth 16.0 stays on the line and one
    // more unit, 1/65536, leaves it; X 128.0 and 160.0 are both outside the hop band; gauge 64
    // stops after the first draw and 65 goes on to a second.
    const move_case rows[] = {
        {"failed chance writes nothing", 50 * U, 0, 0, 0, 0, 0, 52, 0, {}, PADS, PADS, PADS, -1, false},
        {"action 52 presses 0x0002", 300 * U, 20 * U, 0, 0, 0, 0, 52, 1, {}, PADS, 2, PADS, -1, false},
        {"dz 16.0 takes the line", 50 * U, 16 * U, 0, 0, 0, 0, 16, 1, {0}, PADS, PADS, 4, 20, false},
        {"dz 16.0 + 1: depth slot 14",
         100 * U,
         16 * U + 1,
         0,
         0,
         20,
         0,
         16,
         1,
         {0},
         PADS,
         PADS,
         0x1000,
         14,
         false},
        {"depth, gauge 20, failed draw",
         100 * U,
         20 * U,
         0,
         0,
         20,
         0,
         16,
         1,
         {1},
         PADS,
         PADS,
         PADS,
         -1,
         false},
        {"depth, gauge 200: slot 19",
         100 * U,
         20 * U,
         0,
         0,
         200,
         1,
         16,
         1,
         {1, 0},
         PADS,
         PADS,
         0x1000,
         19,
         false},
        {"hop toward between 128 and 160",
         140 * U,
         0,
         0,
         0,
         0,
         0,
         16,
         1,
         {0x10},
         0x90,
         PADS,
         PADS,
         -1,
         false},
        {"hop away side", -140 * U, 0, 0, 0, 0, 0, 16, 1, {0x20}, 0x50, PADS, PADS, -1, false},
        {"X 128.0 skips the hop: odd, slot 14",
         128 * U,
         0,
         0,
         0,
         0,
         0,
         16,
         1,
         {1, 0},
         PADS,
         PADS,
         4,
         14,
         false},
        {"X 160.0 skips the hop: odd, slot 14",
         160 * U,
         0,
         0,
         0,
         0,
         0,
         16,
         1,
         {1, 0},
         PADS,
         PADS,
         4,
         14,
         false},
        {"odd, X 40.0: press toward", 40 * U, 0, 0, 0, 0, 0, 16, 1, {1}, 0x80, 4, PADS, -1, true},
        {"odd, X 60.0: press (0, 1)", 60 * U, 0, 0, 0, 0, 0, 16, 1, {1}, 0, 1, PADS, -1, true},
        {"odd, X 70.0: press toward 1", 70 * U, 0, 0, 0, 0, 0, 16, 1, {1}, 0x80, 1, PADS, -1, true},
        {"odd, X 110.0: press (0, 4)", 110 * U, 0, 0, 0, 0, 0, 16, 1, {1}, 0, 4, PADS, -1, true},
        {"odd, X 400, gauge 65: slot 17",
         400 * U,
         0,
         0,
         0,
         65,
         1,
         16,
         1,
         {1, 0},
         PADS,
         PADS,
         0x1000,
         17,
         false},
        {"even, X 50.0: slot 20", 50 * U, 0, 0, 0, 0, 0, 16, 1, {0}, PADS, PADS, 4, 20, false},
        {"even, X 60.0: press (0x20, 1)", 60 * U, 0, 0, 0, 0, 0, 16, 1, {0}, 0x20, 1, PADS, -1, true},
        {"even, X 100.0, failed draw", 100 * U, 0, 0, 0, 0, 0, 16, 1, {0, 1}, 0xA0, 4, PADS, -1, true},
        {"even, X -100.0, failed draw", -100 * U, 0, 0, 0, 0, 0, 16, 1, {0, 1}, 0x60, 4, PADS, -1, true},
        {"even, X 100.0: slot 10", 100 * U, 0, 0, 0, 0, 0, 16, 1, {0, 0x30}, PADS, PADS, 1, 10, true},
        {"even, X 200.0: slot 15", 200 * U, 0, 0, 0, 0, 1, 16, 1, {0, 0}, PADS, PADS, 1, 15, false},
        {"even, X 300, gauge 64: nothing", 300 * U, 0, 0, 0, 64, 0, 16, 1, {0}, PADS, PADS, PADS, -1, false},
        {"even, X 300, gauge 65: slot 8",
         300 * U,
         0,
         0,
         0,
         65,
         0,
         16,
         1,
         {0, 0},
         PADS,
         PADS,
         0x1000,
         8,
         true},
        {"even, X 450, gauge 65: slot 10",
         450 * U,
         0,
         0,
         0,
         65,
         0,
         16,
         1,
         {0, 0},
         PADS,
         PADS,
         0x1000,
         10,
         true},
        {"opponent up, X 20, gauge 65: slot 10",
         20 * U,
         0,
         0,
         -50 * U,
         65,
         0,
         16,
         1,
         {0},
         PADS,
         PADS,
         0x1000,
         10,
         true},
        {"opponent up, X 50, Y 50: slot 8", 50 * U, 0, 0, -50 * U, 0, 0, 16, 1, {}, PADS, PADS, 1, 8, true},
        {"opponent up, X 40, Y 100: slot 10 with 4",
         40 * U,
         0,
         0,
         -100 * U,
         0,
         0,
         16,
         1,
         {},
         PADS,
         PADS,
         4,
         10,
         true},
        {"own higher, X 40 Y 50: slot 12", 40 * U, 0, -50 * U, 0, 0, 0, 16, 1, {0}, 0, PADS, PADS, 12, false},
        {"own higher, failed draw", 40 * U, 0, -50 * U, 0, 0, 0, 16, 1, {2}, 0x20, 1, PADS, -1, true},
        {"own higher, X 40 Y 90: press (0x20, 4)",
         40 * U,
         0,
         -90 * U,
         0,
         0,
         0,
         16,
         1,
         {},
         0x20,
         4,
         PADS,
         -1,
         true},
        {"own higher, X 60 Y 50: press (0x20, 4)",
         60 * U,
         0,
         -50 * U,
         0,
         0,
         0,
         16,
         1,
         {},
         0x20,
         4,
         PADS,
         -1,
         true},
        {"own higher, X 100 Y 100: slot 4 with 1",
         100 * U,
         0,
         -100 * U,
         0,
         0,
         0,
         16,
         1,
         {0},
         PADS,
         PADS,
         1,
         4,
         false},
        {"own higher, X 200 Y 200: slot 4 with 4",
         200 * U,
         0,
         -200 * U,
         0,
         0,
         0,
         16,
         1,
         {0},
         PADS,
         PADS,
         4,
         4,
         false},
        {"own higher, X = Y = 128: neither",
         128 * U,
         0,
         -128 * U,
         0,
         0,
         0,
         16,
         1,
         {},
         PADS,
         PADS,
         PADS,
         -1,
         false},
        {"both up, opponent higher: slot 12",
         40 * U,
         0,
         -50 * U,
         -100 * U,
         0,
         0,
         16,
         1,
         {0},
         0,
         PADS,
         PADS,
         12,
         false},
        {"both up, failed draw: press (0, 1)",
         40 * U,
         0,
         -50 * U,
         -100 * U,
         0,
         0,
         16,
         1,
         {1},
         0,
         1,
         PADS,
         -1,
         true},
        {"both up, X 40 Y 90: press (0, 4)",
         40 * U,
         0,
         -10 * U,
         -100 * U,
         0,
         0,
         16,
         1,
         {},
         0,
         4,
         PADS,
         -1,
         true},
        {"both up, X 60: press (0, 4)", 60 * U, 0, -50 * U, -100 * U, 0, 0, 16, 1, {}, 0, 4, PADS, -1, true},
        {"both up, X 100: nothing",
         100 * U,
         0,
         -50 * U,
         -100 * U,
         0,
         0,
         16,
         1,
         {},
         PADS,
         PADS,
         PADS,
         -1,
         false},
    };
    // On the ground the first draw picks between two sets of X bands: at X 60.0 a 1 presses 0x0001
    // with nothing held, a 0 presses it with 0x20 held. At X 100.0 a second draw of 0x30 succeeds
    // where 1 fails, so that draw is not simply compared with 0 as a whole.
    for (const move_case &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub_ret(CHANCE, r.chance);
        // ABS must really compute, since the bands depend on its result. X -100.0 then falls in
        // the same band as 100.0 and differs just in the direction held, 0x60 against 0xA0.
        f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
        f.stub(TURN);
        size_t next = 0;
        f.stub(RANDOM, [&r, &next](sh2_ctx &c) {
            // A failed ASSERT_LT returns from the lambda alone and the guest code runs on. It
            // keeps the index inside the list; the count after the run catches draws that were
            // never made.
            ASSERT_LT(next, r.draws.size());
            c.r[0] = r.draws[next++];
        });
        f.put32(CTL + 8, ME);
        f.put32(CTL + 16, OP);
        f.put32(OP + 124, (uint32_t)r.x);
        f.put32(OP + 132, (uint32_t)r.dz);
        f.put32(ME + 128, (uint32_t)r.my_h);
        f.put32(OP + 128, (uint32_t)r.op_h);
        f.put16(ME + 246, (uint16_t)r.gauge);
        // The rows with facing 1 end in slots 15, 17 and 19, the ones whose attacks the second
        // input check starts with facing 1.
        f.put8(ME + 187, r.facing);
        f.put8(ME + 86, r.action);
        for (uint32_t off : {418u, 420u, 422u}) f.put16(ME + off, PADS);
        f.c.r[4] = CTL;
        f.run(MOVE);
        EXPECT_EQ(next, r.draws.size());
        EXPECT_EQ(f.get16(ME + 418), r.held);
        EXPECT_EQ(f.get16(ME + 420), r.pressed);
        // A done flag works together with this word. Slot 14 with 0x0004 leads the second input
        // check to 060B010A, with 0x1000 to 060B0224, and a flag whose button is not there starts
        // nothing.
        EXPECT_EQ(f.get16(ME + 422), r.changed);
        // All 21 flags are read, so a stray one fails the row. The slot 12 rows also expect held
        // 0, because the fifth input check ignores that slot while a direction is held.
        for (int s = 1; s <= 21; ++s) EXPECT_EQ(f.get8(ME + 288 + 4 * s + 2), s == r.done ? 1u : 0u) << s;
        bool turned = false;
        for (const call_rec &c : f.calls)
            if (c.addr == TURN) {
                turned = true;
                EXPECT_EQ(c.pr, 0x060B2D58u);
                EXPECT_EQ(c.r[4], ME);
                EXPECT_EQ(c.r[5], OP);
            }
        // Rows that write both the held and the pressed word turn the fighter, and so do those
        // ending in slot 8 or 10. The hop, action 52 and the remaining slots do not.
        EXPECT_EQ(turned, r.turn);
        // The chance is the first call in every row, including the one that fails it, so the list
        // is never empty here.
        EXPECT_EQ(f.calls.front().pr, 0x060B2780u);
    }
}

// The distances and the draws return at this copy's call sites.
TEST(TvsKindAfd50Cpu, MoveCallSites) {
    guest_fixture f(&tvs_module);
    f.stub_ret(CHANCE, 1);
    f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
    f.stub(TURN);
    // Draws 0 then 1 at X 100.0 follow the same path as the table's failed draw in the even bands,
    // ending in a press toward the opponent.
    f.random_script({0, 1});
    f.put32(CTL + 8, ME);
    f.put32(CTL + 16, OP);
    f.put32(OP + 124, 100 * U);
    f.c.r[4] = CTL;
    f.run(MOVE);
    // Three distances are taken before the first draw. ABS runs once more after the second draw,
    // and the turn comes last.
    EXPECT_EQ(hits(f), (std::vector<hit>{{CHANCE, 0x060B2780},
                                         {ABS, 0x060B2796},
                                         {ABS, 0x060B27A2},
                                         {ABS, 0x060B27AE},
                                         {RANDOM, 0x060B28F4},
                                         {RANDOM, 0x060B2A86},
                                         {ABS, 0x060B2A8E},
                                         {TURN, 0x060B2D58}}));
}

}  // namespace
