// Fighter kind 060B2D74's computer player at TVS.BIN's addresses: the controller task's call sites and
// ends, and the move routine's outcomes by the depth line, the ground tests, the dx bands, the heights,
// the draws and the gauge.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

// Drives the computer player of fighter kind 060B2D74 in two parts: the controller task, and the
// move routine it calls. The task is run with its helpers stubbed, to pin its state changes, call
// order and pad clearing. The move routine is then run directly over a table of positions, gauges
// and scripted draws, and its choice is read from the pad words, the done flags and the turn call.
// CTL links the records: +8 points to the own fighter and +16 to the opponent. Both pointers must
// be set before the move routine runs.
constexpr uint32_t CTL = GT_SCRATCH + 0x400, ME = GT_SCRATCH, OP = GT_SCRATCH + 0x200;
constexpr uint32_t TASK = 0x060B428C, MOVE = 0x060B43A0;
constexpr uint32_t RESET = 0x0606DAC0, PICK = 0x060701C2, INPUT = 0x0606DBDE, NEAR = 0x0606FEF8,
                   GUARD = 0x0606E0C8, FREE = 0x060093FA, TURN = 0x060703CE, CHANCE = 0x06070428,
                   ABS = 0x0601BBBC, RANDOM = 0x06012336;
// Seeded into the pad words at +418, +420 and +422. Reading it back means the word was not
// written, while 0 means it was cleared.
constexpr uint16_t PADS = 0x0F0F;

// Target and return point together, so a call from the wrong site fails even when the right
// routine is reached.
struct hit {
    uint32_t addr, pr;
    bool operator==(const hit &) const = default;
};
std::vector<hit> hits(const guest_fixture &f) {
    std::vector<hit> v;
    for (const call_rec &r : f.calls) v.push_back({r.addr, r.pr});
    return v;
}

// Each block takes a new fixture and one starting state in CTL + 2, so nothing carries over from
// one state to the next.
TEST(TvsKindB2d74Cpu, TaskCallSites) {
    {  // state 0 with an active fighter: it is stood from this copy's call site
        guest_fixture f(&tvs_module);
        f.stub(RESET);
        f.put16(CTL + 2, 0);
        f.put32(CTL + 8, ME);
        // The words at +0 and +2 are both set to 1 here for an active fighter; the block with the
        // fighter gone has +0 at 0.
        f.put16(ME + 0, 1);
        f.put16(ME + 2, 1);
        f.c.r[4] = CTL;
        f.run(TASK);
        EXPECT_EQ(hits(f), (std::vector<hit>{{RESET, 0x060B42F6}}));
        // The state moves from 0 to 16, and the fighter gets action 16 and mode 2 in the same
        // call.
        EXPECT_EQ(f.get16(CTL + 2), 16u);
        EXPECT_EQ(f.get8(ME + 86), 16u);
        EXPECT_EQ(f.get8(ME + 263), 2u);
    }
    {  // state 16, countdown run out: pick, draw, input, nearest, the move routine, the guard tail
        guest_fixture f(&tvs_module);
        // PICK and NEAR answer with different values, so the check of +16 at the end shows that
        // NEAR's answer is the one left there.
        f.stub_ret(PICK, 0x11110000);
        f.stub(INPUT);
        f.stub_ret(NEAR, 0x22220000);
        // The move routine is replaced here, so the pad words checked below show the task's own
        // work. It spoils R4 to prove that the task loads CTL again before the guard tail.
        f.stub(MOVE, [](sh2_ctx &c) { c.r[4] = 0x0BAD0004; });
        f.stub(GUARD);
        f.random_script({0x1234});
        f.put16(CTL + 2, 16);
        f.put32(CTL + 8, ME);
        // A countdown of 0 makes the task pick and draw again in this frame.
        f.put16(CTL + 24, 0);
        f.put16(ME + 0, 1);
        f.put16(ME + 2, 1);
        for (uint32_t off : {418u, 420u, 422u}) f.put16(ME + off, PADS);
        f.c.r[4] = CTL;
        f.run_raw(TASK);
        const std::vector<hit> h = hits(f);
        // ASSERT and not EXPECT, because the lines below index into the list and would read past a
        // shorter one.
        ASSERT_EQ(h.size(), 6u);
        EXPECT_EQ(h[0], (hit{PICK, 0x060B4322}));
        EXPECT_EQ(h[1], (hit{RANDOM, 0x060B4328}));
        EXPECT_EQ(h[2], (hit{INPUT, 0x060B433A}));
        EXPECT_EQ(h[3], (hit{NEAR, 0x060B4340}));
        EXPECT_EQ(h[4], (hit{MOVE, 0x060B434C}));
        EXPECT_EQ(h[5].addr, GUARD);
        EXPECT_EQ(f.calls[4].r[4], CTL);
        EXPECT_EQ(f.calls[5].r[4], CTL);
        // The draw is masked to make the new countdown: 0x1234 & 0x4FF is 0x34, or 52.
        EXPECT_EQ(f.get16(CTL + 24), 0x1234u & 0x4FFu);
        EXPECT_EQ(f.get32(CTL + 16), 0x22220000u);
        // The task clears the three pad words itself, so what the move routine does not press
        // stays released.
        for (uint32_t off : {418u, 420u, 422u}) EXPECT_EQ(f.get16(ME + off), 0u);
    }
    {  // a fighter gone: 48, then 49 and the free in the same frame, pads kept
        guest_fixture f(&tvs_module);
        f.stub(FREE);
        f.put16(CTL + 2, 16);
        f.put32(CTL + 8, ME);
        // Clearing +0 is what marks the fighter as gone. The task then goes from 16 through 48 to
        // 49 within this single run.
        f.put16(ME + 0, 0);
        f.put16(ME + 418, PADS);
        f.c.r[4] = CTL;
        f.run_raw(TASK);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, FREE);
        EXPECT_EQ(f.calls[0].r[4], CTL);
        EXPECT_EQ(f.get16(CTL + 2), 49u);
        // The pads keep their value, so this path must leave before the clearing done in the
        // active case.
        EXPECT_EQ(f.get16(ME + 418), PADS);
    }
    {  // the idle byte set: state 16 does nothing at all
        guest_fixture f(&tvs_module);
        // With this byte set the task returns before any call, even though its fighter is active.
        f.put8(0x0601DD73, 1);
        f.put16(CTL + 2, 16);
        f.put32(CTL + 8, ME);
        f.put16(ME + 0, 1);
        f.put16(ME + 418, PADS);
        f.c.r[4] = CTL;
        f.run(TASK);
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(f.get16(ME + 418), PADS);
    }
}

// 0x400000 is 64.0. Heights grow downward, so G - 0x140000 is 20.0 above the ground.
constexpr int32_t G = 0x400000;  // the grounds

// Own fighter at x 0 (facing as given), the opponent at x; heights and grounds as given (16.16).
struct move_case {
    const char *name;
    // The own fighter stands at 0 on both axes, so x is the signed dx and dz the signed distance
    // between lines; 0x3C0000 is 60.0.
    int32_t x, dz;
    int32_t my_h, my_g, op_h, op_g;
    // The gauge word at +246. Bands are tested at their edge: at dx 450 with an odd draw, 65 gives
    // slot 16 and 64 gives nothing.
    int16_t gauge;
    // chance is the answer of the CHANCE stub, and 0 ends the routine before it looks at the
    // action. facing can change the slot: at dx 50 with an even draw, 0 gives slot 20 and 1 gives
    // slot 21.
    uint8_t action, facing, chance;
    // Answers handed out by RANDOM in order. A row must use up its list exactly, so an empty list
    // also states that no draw takes place.
    std::vector<uint32_t> draws;
    // Expected pad words, with PADS for one left alone. Directions follow the sign of dx: the hop
    // holds 0x90 toward an opponent at +140 and 0x50 toward one at -140, so 0x80 goes with
    // positive x and 0x40 with negative x.
    uint16_t held, pressed, changed;
    // Rows that finish a slot mostly put its button in the changed word and leave held and pressed
    // alone. Slot 12 is different: it sets held to 0 and leaves the other two.
    int done;   // the slot whose done flag is 1 (-1 none)
    bool turn;  // the turn toward the opponent from its one call site
};

// Each row is one path through the decisions. Neighbouring rows often differ in a single input,
// such as dz 16.0 against 16.0 + 1, or a draw of 0x10 against 3, to pin the side of the test on
// which that input falls.
TEST(TvsKindB2d74Cpu, MoveOutcomes) {
    // 64.0 - 200.0 is -136.0, so this height is negative. The routine has to treat heights as
    // signed.
    const int32_t UP = G - 0xC80000;  // 200.0 above the ground
    // An example of dy: in "both up, own lower, dx 40 dy 40" the own fighter is 16.0 up and the
    // opponent 56.0 up, which leaves 40.0 between them.
    const move_case rows[] = {
        {"failed chance writes nothing",
         0x3C0000,
         0,
         G,
         G,
         G,
         G,
         0,
         52,
         0,
         0,
         {},
         PADS,
         PADS,
         PADS,
         -1,
         false},
        {"action 52 presses 0x0002",
         0x1F40000,
         0x200000,
         G,
         G,
         G,
         G,
         200,
         52,
         0,
         1,
         {},
         PADS,
         2,
         PADS,
         -1,
         false},
        {"dz 16.0: the same line", 0x3C0000, 0x100000, G, G, G, G, 0, 0, 0, 1, {1}, 0, 1, PADS, -1, true},
        {"dz 16.0 + 1: another line",
         0x3C0000,
         0x100001,
         G,
         G,
         G,
         G,
         0,
         0,
         0,
         1,
         {},
         PADS,
         PADS,
         PADS,
         -1,
         false},
        {"other line, dx 200, gauge 200: slot 18",
         0xC80000,
         0x200000,
         G,
         G,
         G,
         G,
         200,
         0,
         0,
         1,
         {0x10},
         PADS,
         PADS,
         0x1000,
         18,
         false},
        {"other line, dx 100, gauge 20, facing 1: slot 15",
         0x640000,
         0x200000,
         G,
         G,
         G,
         G,
         20,
         0,
         1,
         1,
         {0x20},
         PADS,
         PADS,
         0x1000,
         15,
         false},
        {"other line, dx 100, gauge 20, draw fails",
         0x640000,
         0x200000,
         G,
         G,
         G,
         G,
         20,
         0,
         0,
         1,
         {3},
         PADS,
         PADS,
         PADS,
         -1,
         false},
        {"hop at dx 140", 0x8C0000, 0, G, G, G, G, 0, 0, 0, 1, {0x30}, 0x90, PADS, PADS, -1, false},
        {"hop at dx 140 away", -0x8C0000, 0, G, G, G, G, 0, 0, 0, 1, {0x30}, 0x50, PADS, PADS, -1, false},
        {"dx 160: no hop, even, slot 14 with 1",
         0xA00000,
         0,
         G,
         G,
         G,
         G,
         0,
         0,
         0,
         1,
         {0, 0x10},
         PADS,
         PADS,
         1,
         14,
         false},
        {"odd, dx 60: press (0, 1)", 0x3C0000, 0, G, G, G, G, 0, 0, 0, 1, {1}, 0, 1, PADS, -1, true},
        {"odd, dx 50: press toward", 0x320000, 0, G, G, G, G, 0, 0, 0, 1, {1}, 0x80, 4, PADS, -1, true},
        {"odd, dx 300: slot 14 with 4",
         0x12C0000,
         0,
         G,
         G,
         G,
         G,
         0,
         0,
         0,
         1,
         {1, 0x10},
         PADS,
         PADS,
         4,
         14,
         false},
        {"odd, dx 450, gauge 65: slot 16",
         0x1C20000,
         0,
         G,
         G,
         G,
         G,
         65,
         0,
         0,
         1,
         {1, 0x10},
         PADS,
         PADS,
         0x1000,
         16,
         false},
        {"odd, dx 450, gauge 64: nothing",
         0x1C20000,
         0,
         G,
         G,
         G,
         G,
         64,
         0,
         0,
         1,
         {1},
         PADS,
         PADS,
         PADS,
         -1,
         false},
        {"even, dx 50: slot 20 with 4", 0x320000, 0, G, G, G, G, 0, 0, 0, 1, {0}, PADS, PADS, 4, 20, false},
        {"even, dx 50, facing 1: slot 21",
         0x320000,
         0,
         G,
         G,
         G,
         G,
         0,
         0,
         1,
         1,
         {0},
         PADS,
         PADS,
         4,
         21,
         false},
        {"even, dx 70: press (0x20, 4)", 0x460000, 0, G, G, G, G, 0, 0, 0, 1, {0}, 0x20, 4, PADS, -1, true},
        {"even, dx 100: slot 10 with 1",
         0x640000,
         0,
         G,
         G,
         G,
         G,
         0,
         0,
         0,
         1,
         {0, 0x10},
         PADS,
         PADS,
         1,
         10,
         true},
        {"even, dx 100, draw fails: press (T1, 4)",
         0x640000,
         0,
         G,
         G,
         G,
         G,
         0,
         0,
         0,
         1,
         {0, 3},
         0xA0,
         4,
         PADS,
         -1,
         true},
        {"even, dx 300, gauge 65: slot 8",
         0x12C0000,
         0,
         G,
         G,
         G,
         G,
         65,
         0,
         0,
         1,
         {0, 0x10},
         PADS,
         PADS,
         0x1000,
         8,
         false},
        {"even, dx 450, gauge 65: slot 10",
         0x1C20000,
         0,
         G,
         G,
         G,
         G,
         65,
         0,
         0,
         1,
         {0, 0x10},
         PADS,
         PADS,
         0x1000,
         10,
         true},
        {"opponent 20 up, dx 40, gauge 50: slot 8",
         0x280000,
         0,
         G,
         G,
         G - 0x140000,
         G,
         50,
         0,
         0,
         1,
         {},
         PADS,
         PADS,
         1,
         8,
         false},
        {"opponent up, dx 20, gauge 65: slot 10",
         0x140000,
         0,
         G,
         G,
         G - 0x140000,
         G,
         65,
         0,
         0,
         1,
         {0x10},
         PADS,
         PADS,
         0x1000,
         10,
         true},
        {"opponent 100 up, dx 100: slot 10 with 4",
         0x640000,
         0,
         G,
         G,
         G - 0x640000,
         G,
         0,
         0,
         0,
         1,
         {},
         PADS,
         PADS,
         4,
         10,
         true},
        {"own above, dx 200 dy 200: slot 4",
         0xC80000,
         0,
         UP,
         G,
         G,
         G,
         0,
         0,
         0,
         1,
         {0x10},
         PADS,
         PADS,
         4,
         4,
         false},
        {"own above, dx 200 dy 200, draw fails",
         0xC80000,
         0,
         UP,
         G,
         G,
         G,
         0,
         0,
         0,
         1,
         {3},
         PADS,
         PADS,
         PADS,
         -1,
         false},
        {"own above, dx 40 dy 40: slot 12",
         0x280000,
         0,
         G - 0x280000,
         G,
         G,
         G,
         0,
         0,
         0,
         1,
         {0x10},
         0,
         PADS,
         PADS,
         12,
         false},
        {"own above, dx 40 dy 40, draw fails",
         0x280000,
         0,
         G - 0x280000,
         G,
         G,
         G,
         0,
         0,
         0,
         1,
         {3},
         0x20,
         1,
         PADS,
         -1,
         true},
        {"own above, dx 40 dy 90: press (0x20, 4)",
         0x280000,
         0,
         G - 0x5A0000,
         G,
         G,
         G,
         0,
         0,
         0,
         1,
         {},
         0x20,
         4,
         PADS,
         -1,
         true},
        {"both up, own lower, dx 40 dy 40, draw fails",
         0x280000,
         0,
         G - 0x100000,
         G,
         G - 0x380000,
         G,
         0,
         0,
         0,
         1,
         {3},
         0,
         1,
         PADS,
         -1,
         true},
        {"both up, own lower, dx 90 dy 40",
         0x5A0000,
         0,
         G - 0x100000,
         G,
         G - 0x380000,
         G,
         0,
         0,
         0,
         1,
         {},
         0,
         4,
         PADS,
         -1,
         true},
        {"both up, level: nothing",
         0x280000,
         0,
         G - 0x100000,
         G,
         G - 0x100000,
         G,
         0,
         0,
         0,
         1,
         {},
         PADS,
         PADS,
         PADS,
         -1,
         false},
    };
    for (const move_case &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub_ret(CHANCE, r.chance);
        // This stub returns a true absolute value because the dx, dy and dz bands are chosen from
        // its result; a fixed answer would send the rows down the wrong path.
        f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
        f.stub(TURN);
        size_t next = 0;
        f.stub(RANDOM, [&r, &next](sh2_ctx &c) {
            // A draw beyond the list is reported here. ASSERT returns from the stub alone, so the
            // routine goes on with R0 unchanged and the index stays within the list.
            ASSERT_LT(next, r.draws.size());
            c.r[0] = r.draws[next++];
        });
        f.put32(CTL + 8, ME);
        f.put32(CTL + 16, OP);
        f.put32(ME + 124, 0);
        f.put32(OP + 124, (uint32_t)r.x);
        f.put32(ME + 132, 0);
        f.put32(OP + 132, (uint32_t)r.dz);
        f.put32(ME + 128, (uint32_t)r.my_h);
        f.put32(ME + 120, (uint32_t)r.my_g);
        f.put32(OP + 128, (uint32_t)r.op_h);
        f.put32(OP + 120, (uint32_t)r.op_g);
        f.put16(ME + 246, (uint16_t)r.gauge);
        f.put8(ME + 86, r.action);
        f.put8(ME + 187, r.facing);
        // Seeded and not cleared as the task would do, so that a word written with 0 can be told
        // from one not written.
        for (uint32_t off : {418u, 420u, 422u}) f.put16(ME + off, PADS);
        f.c.r[4] = CTL;
        f.run(MOVE);
        // Catches the opposite case to the stub's own check: a path that ended with draws still
        // unused.
        EXPECT_EQ(next, r.draws.size());
        EXPECT_EQ(f.get16(ME + 418), r.held);
        EXPECT_EQ(f.get16(ME + 420), r.pressed);
        EXPECT_EQ(f.get16(ME + 422), r.changed);
        // Slot s has its done flag at ME + 288 + 4 * s + 2, so slot 18 is at ME + 362. The loop
        // covers slots 1 to 21, which means a second flag set by mistake fails too.
        for (int s = 1; s <= 21; ++s) EXPECT_EQ(f.get8(ME + 288 + 4 * s + 2), s == r.done ? 1u : 0u) << s;
        bool turned = false;
        for (const call_rec &c : f.calls)
            if (c.addr == TURN) {
                turned = true;
                // The turn has one return point, whichever branch led to it, and takes the own
                // fighter in R4 and the opponent in R5.
                EXPECT_EQ(c.pr, 0x060B49B2u);
                EXPECT_EQ(c.r[4], ME);
                EXPECT_EQ(c.r[5], OP);
            }
        EXPECT_EQ(turned, r.turn);
        // The chance comes first in each row, ahead of the distances and the draws.
        EXPECT_EQ(f.calls.front().pr, 0x060B43BCu);
    }
}

// The return points of the distances and of the first draws of the other line and the hop.
TEST(TvsKindB2d74Cpu, MoveCallSites) {
    guest_fixture f(&tvs_module);
    f.stub_ret(CHANCE, 1);
    f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
    // Both draws are 3, which turns down the options they guard, so the routine walks on and
    // reaches the later call sites. The fighters are 100.0 apart in x and on different lines, with
    // the gauge at 200.
    f.random_script({3, 3});
    f.put32(CTL + 8, ME);
    f.put32(CTL + 16, OP);
    f.put32(OP + 124, 0x640000);
    f.put32(OP + 132, 0x200000);
    f.put16(ME + 246, 200);
    f.c.r[4] = CTL;
    f.run(MOVE);
    // Three distances are taken before the first draw, and another one after each draw that fails.
    const std::vector<hit> want{{CHANCE, 0x060B43BC}, {ABS, 0x060B43D2},    {ABS, 0x060B43DE},
                                {ABS, 0x060B43EA},    {RANDOM, 0x060B441A}, {ABS, 0x060B4422},
                                {RANDOM, 0x060B445E}, {ABS, 0x060B4466}};
    EXPECT_EQ(hits(f), want);
    EXPECT_EQ(f.calls[0].r[3], CHANCE);
    // R13 already holds the address of ABS at its first call.
    EXPECT_EQ(f.calls[1].r[13], ABS);
}

}  // namespace
