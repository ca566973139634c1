// Fighter kind 060AE650's computer player at TVS.BIN's addresses: the controller task's call sites and
// ends, and the move routine's outcomes (with every draw's return point) by the distances, the ground
// tests, the heights, the action and the facing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs a computer player's controller task and the move routine it calls, on three scratch
// records: the controller, which points to its own fighter at +8 and to the opponent at +16, and
// the two fighters. The task test stubs the move routine and follows the controller's state and
// its calls. The move test runs the routine itself, with positions, chance and random numbers
// fixed by the row, and reads the outcome from the fighter's three pad words and done flags.
// Records, stubs and R4 have to be in place before the run.
constexpr uint32_t CTL = GT_SCRATCH + 0x400, ME = GT_SCRATCH, OP = GT_SCRATCH + 0x200;
constexpr uint32_t TASK = 0x060AF86C, MOVE = 0x060AF978;
constexpr uint32_t RESET = 0x0606DAC0, PICK = 0x060701C2, INPUT = 0x0606DBDE, NEAR = 0x0606FEF8,
                   GUARD = 0x0606E0C8, FREE = 0x060093FA, TURN = 0x060703CE, CHANCE = 0x06070428,
                   ABS = 0x0601BBBC, RANDOM = 0x06012336, IDLE = 0x0601DD73;
// A fill for the pad words that matches none of the values the move rows expect to be written, so
// finding it afterwards means the word was left alone.
constexpr uint16_t PADS = 0x0F0F;

// The random routine is called from many places, so the return point is what identifies a
// particular draw.
struct hit {
    uint32_t addr, pr;
    bool operator==(const hit &) const = default;
};
std::vector<hit> hits(const guest_fixture &f) {
    std::vector<hit> v;
    for (const call_rec &r : f.calls) v.push_back({r.addr, r.pr});
    return v;
}
// `state` is the controller's halfword at +2 and `fighter_state` the one at +2 of its fighter. In
// the cases below a fighter state of 1 keeps the controller working and 2 makes it end. R4
// receives the controller, not the fighter.
void task_at(guest_fixture &f, uint16_t state, uint16_t fighter_state) {
    f.put16(CTL + 2, state);
    f.put32(CTL + 8, ME);
    f.put16(ME + 0, 1);
    f.put16(ME + 2, fighter_state);
    for (uint32_t off : {418u, 420u, 422u}) f.put16(ME + off, PADS);
    f.c.r[4] = CTL;
}

TEST(TvsKindAe650Cpu, TaskCallSitesAndEnds) {
    {  // state 0 with an active fighter: it is stood from this copy's call site
        guest_fixture f(&tvs_module);
        f.stub(RESET);
        task_at(f, 0, 1);
        // Non-zero fills, so the zeros expected at +136 and +140 must have been written by the
        // task.
        f.put32(ME + 136, 0x11111111);
        f.put32(ME + 140, 0x22222222);
        f.run(TASK);
        EXPECT_EQ(hits(f), (std::vector<hit>{{RESET, 0x060AF8D6}}));
        EXPECT_EQ(f.calls[0].r[4], ME);
        // State 0 stands the fighter up (action 16, mode 2) and moves the controller on to state
        // 16.
        EXPECT_EQ(f.get16(CTL + 2), 16u);
        EXPECT_EQ(f.get8(ME + 86), 16u);
        EXPECT_EQ(f.get8(ME + 263), 2u);
        EXPECT_EQ(f.get32(ME + 136), 0u);
        EXPECT_EQ(f.get32(ME + 140), 0u);
    }
    {  // state 16, countdown run out: pick, draw, input, nearest, the move routine, the guard tail
        guest_fixture f(&tvs_module);
        f.stub_ret(PICK, 0x11110000);
        f.stub(INPUT);
        f.stub_ret(NEAR, 0x22220000);
        // Spoiling R4 makes the later check of calls[5] meaningful: the guard gets CTL only if the
        // task reloads it after the move routine.
        f.stub(MOVE, [](sh2_ctx &c) { c.r[4] = 0x0BAD0004; });
        f.stub(GUARD);
        f.random_script({0x1234});
        task_at(f, 16, 1);
        // A countdown of 0 makes the task do its work in this run and draw a new value.
        f.put16(CTL + 24, 0);
        f.run_raw(TASK);
        // The guard's return point is compared with itself, so for that last call only the address
        // and the position in the order are tested.
        EXPECT_EQ(hits(f), (std::vector<hit>{{PICK, 0x060AF922},
                                             {RANDOM, 0x060AF928},
                                             {INPUT, 0x060AF93A},
                                             {NEAR, 0x060AF940},
                                             {MOVE, 0x060AF94C},
                                             {GUARD, f.calls.back().pr}}));
        EXPECT_EQ(f.calls[4].r[4], CTL);
        EXPECT_EQ(f.calls[5].r[4], CTL);
        EXPECT_EQ(f.calls[5].r[2], GUARD);
        // The mask keeps bits 0 to 7 and bit 10, so a new countdown is 0 to 255 or 1024 to 1279.
        // Here 0x1234 becomes 0x34, that is 52.
        EXPECT_EQ(f.get16(CTL + 24), 0x1234u & 0x4FFu);
        // The input and move stubs write no memory, so the cleared pads are the task's own work.
        for (uint32_t off : {418u, 420u, 422u}) EXPECT_EQ(f.get16(ME + off), 0u);
    }
    {  // a fighter gone: 48, then 49 and the free in the same frame, pads kept
        guest_fixture f(&tvs_module);
        f.stub(FREE);
        task_at(f, 16, 2);
        f.run_raw(TASK);
        // Exactly one call: with the fighter gone, the pick, the draw and the move routine are all
        // skipped.
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, FREE);
        EXPECT_EQ(f.calls[0].r[4], CTL);
        EXPECT_EQ(f.calls[0].r[3], FREE);
        // The controller passes 48 and reaches 49 within this single run, in contrast to the idle
        // case below, which stays at 48.
        EXPECT_EQ(f.get16(CTL + 2), 49u);
        EXPECT_EQ(f.get16(ME + 418), PADS);
    }
    {  // the idle byte: state 48 with its fighter still there does nothing at all
        guest_fixture f(&tvs_module);
        task_at(f, 48, 1);
        // The fighter is still present here, so the controller has no reason to free itself, and
        // the pads keep their fill.
        f.put8(IDLE, 1);
        f.run(TASK);
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(f.get16(CTL + 2), 48u);
        EXPECT_EQ(f.get16(ME + 418), PADS);
    }
}

// Positions are 16.16 fixed point, so 128.0 is 0x800000. The row for action 221 uses 0x7FFFFF, the
// largest value below it, to show that the limit itself is excluded.
constexpr int32_t U = 0x10000;  // 1.0

// Own fighter at x 0 (height, ground as given), the opponent at x (its own height and ground).
struct move_case {
    const char *name;
    // Both are differences, since the own fighter stands at x 0 and depth 0. The depth limit
    // includes 16.0: 0x100000 goes on to the draws and 0x100001 leaves the routine.
    int32_t x, dz;
    int32_t my_h, my_g, op_h, op_g;
    // `chance` is what the stubbed chance routine returns. With 0 the move routine leaves the pads
    // and flags untouched.
    uint8_t action, facing, chance;
    // The first number decides the gauge move, the second the odd or even branch, later ones the
    // slot moves. For X 200.0 with 1, 1, 3, 0x20: no gauge move, the odd branch, 3 fails the draw
    // near 0x060AFB74, then 0x20 marks slot 15 with button 4.
    std::vector<uint32_t> draws;  // the random numbers, in order
    // Longer than `draws` in many rows, because not every call is a draw: the gauge rows script
    // one number and expect two return points.
    std::vector<uint32_t> prs;    // the return points of every call after the three distances
    // Stored at +418, +420 and +422. In these rows a pad move writes held, pressed or both and
    // leaves changed at PADS; a slot move writes changed alone, the word from which the second
    // check takes its buttons for the same slots.
    uint16_t held, pressed, changed;
    int done;  // the slot whose done flag is 1 (-1 none)
};

// The rows walk through the distance bands and their edges. The direction bit follows the side of
// the opponent: the hop holds 0x90 with the opponent at +140.0 and 0x50 at -140.0, which is 0x10
// plus 0x80 or 0x40.
TEST(TvsKindAe650Cpu, MoveOutcomes) {
    // Heights grow downward. AIR is -64.0 and lies above a ground of 0, and G is a ground at 16.0.
    // In "own higher, X 30, Y 50" the own fighter is at -64.0 and the opponent at -14.0, 50.0
    // lower but still above its ground.
    const int32_t G = 0x100000, AIR = -0x400000;
    // The last return point in the rows that write both held and pressed; hops, releases and slot
    // moves end without it.
    constexpr uint32_t TURNED = 0x060AFD36;
    const move_case rows[] = {
        {"failed chance writes nothing", 60 * U, 0, 0, 0, 0, 0, 0, 0, 0, {}, {}, PADS, PADS, PADS, -1},
        {"dz 16.0 passes",
         60 * U,
         16 * U,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         {1, 1},
         {0x060AFAA6, 0x060AFAAE, 0x060AFAD2, TURNED},
         0,
         1,
         PADS,
         -1},
        {"dz 16.0 + 1 exits", 60 * U, 16 * U + 1, 0, 0, 0, 0, 0, 0, 1, {}, {}, PADS, PADS, PADS, -1},
        {"hop: held only", 140 * U, 0, 0, 0, 0, 0, 0, 0, 1, {0x30}, {0x060AFA26}, 0x90, PADS, PADS, -1},
        {"hop away from the left",
         -140 * U,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         {0x30},
         {0x060AFA26},
         0x50,
         PADS,
         PADS,
         -1},
        {"X 160.0: no hop",
         160 * U,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         {1, 0, 0},
         {0x060AFAA6, 0x060AFAAE, 0x060AFAD2, 0x060AFC0C, 0x060AFC14},
         PADS,
         PADS,
         4,
         10},
        {"X 128.0: no hop, even draw fails",
         128 * U,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         {1, 0, 3},
         {0x060AFAA6, 0x060AFAAE, 0x060AFAD2, 0x060AFC0C, 0x060AFC14},
         PADS,
         PADS,
         PADS,
         -1},
        {"action 221 below 128.0 releases",
         0x7FFFFF,
         0,
         0,
         0,
         0,
         0,
         221,
         0,
         1,
         {},
         {},
         PADS,
         0x1000,
         PADS,
         -1},
        {"action 221 at 128.0: nothing", 128 * U, 0, 0, 0, 0, 0, 221, 0, 1, {}, {}, PADS, PADS, PADS, -1},
        {"gauge move by facing 0",
         60 * U,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         {0x40},
         {0x060AFAA6, 0x060AFAAE},
         PADS,
         PADS,
         0x1000,
         14},
        {"gauge move by facing 1",
         60 * U,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         1,
         {0x40},
         {0x060AFAA6, 0x060AFAAE},
         PADS,
         PADS,
         0x1000,
         15},
        {"odd, X 40.0: toward, 4",
         40 * U,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         {1, 1},
         {0x060AFAA6, 0x060AFAAE, 0x060AFAD2, TURNED},
         0x80,
         4,
         PADS,
         -1},
        {"odd, X 50.0: (0, 1) and the turn",
         50 * U,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         {1, 1},
         {0x060AFAA6, 0x060AFAAE, 0x060AFAD2, TURNED},
         0,
         1,
         PADS,
         -1},
        {"odd, X 70.0: (0, 4)",
         70 * U,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         {1, 1},
         {0x060AFAA6, 0x060AFAAE, 0x060AFAD2, TURNED},
         0,
         4,
         PADS,
         -1},
        {"odd, X 90.0: toward, 1",
         90 * U,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         {1, 1},
         {0x060AFAA6, 0x060AFAAE, 0x060AFAD2, TURNED},
         0x80,
         1,
         PADS,
         -1},
        {"odd, X 127.0: toward, 4",
         127 * U,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         {1, 1},
         {0x060AFAA6, 0x060AFAAE, 0x060AFAD2, TURNED},
         0x80,
         4,
         PADS,
         -1},
        {"odd, X 200.0: slot 14 with 1",
         200 * U,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         {1, 1, 0x10},
         {0x060AFAA6, 0x060AFAAE, 0x060AFAD2, 0x060AFB74, 0x060AFB7C},
         PADS,
         PADS,
         1,
         14},
        {"odd, X 200.0: second draw, slot 15 with 4",
         200 * U,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         1,
         {1, 1, 3, 0x20},
         {0x060AFAA6, 0x060AFAAE, 0x060AFAD2, 0x060AFB74, 0x060AFB7C, 0x060AFBA4, 0x060AFBAC},
         PADS,
         PADS,
         4,
         15},
        {"odd, X 300.0: one draw, it fails",
         300 * U,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         {1, 1, 3},
         {0x060AFAA6, 0x060AFAAE, 0x060AFAD2, 0x060AFBA4, 0x060AFBAC},
         PADS,
         PADS,
         PADS,
         -1},
        {"odd, X 512.0: no draw",
         512 * U,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         {1, 1},
         {0x060AFAA6, 0x060AFAAE, 0x060AFAD2},
         PADS,
         PADS,
         PADS,
         -1},
        {"even, X 40.0: (0x20, 1)",
         40 * U,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         {1, 0},
         {0x060AFAA6, 0x060AFAAE, 0x060AFAD2, TURNED},
         0x20,
         1,
         PADS,
         -1},
        {"even, X 60.0: (0x20, 4)",
         60 * U,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         {1, 0},
         {0x060AFAA6, 0x060AFAAE, 0x060AFAD2, TURNED},
         0x20,
         4,
         PADS,
         -1},
        {"even, X 100.0: slot 10 with 1, no pad",
         100 * U,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         {1, 0},
         {0x060AFAA6, 0x060AFAAE, 0x060AFAD2},
         PADS,
         PADS,
         1,
         10},
        {"even, X 256.0: nothing",
         256 * U,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         {1, 0},
         {0x060AFAA6, 0x060AFAAE, 0x060AFAD2},
         PADS,
         PADS,
         PADS,
         -1},
        {"anti-air X 50, Y 64: slot 8 with 1",
         50 * U,
         0,
         0,
         0,
         -64 * U,
         0,
         0,
         0,
         1,
         {},
         {},
         PADS,
         PADS,
         1,
         8},
        {"anti-air X 50, Y 100: slot 8 with 4",
         50 * U,
         0,
         0,
         0,
         -100 * U,
         0,
         0,
         0,
         1,
         {},
         {},
         PADS,
         PADS,
         4,
         8},
        {"anti-air X 90, Y 100: slot 8 with 4",
         90 * U,
         0,
         0,
         0,
         -100 * U,
         0,
         0,
         0,
         1,
         {},
         {},
         PADS,
         PADS,
         4,
         8},
        {"anti-air X 110, Y 120: slot 8 with 4",
         110 * U,
         0,
         0,
         0,
         -120 * U,
         0,
         0,
         0,
         1,
         {},
         {},
         PADS,
         PADS,
         4,
         8},
        {"anti-air X 90, Y 130: own lower on the ground exits",
         90 * U,
         0,
         0,
         0,
         -130 * U,
         0,
         0,
         0,
         1,
         {},
         {},
         PADS,
         PADS,
         PADS,
         -1},
        {"anti-air X 128: no mark", 128 * U, 0, 0, 0, -50 * U, 0, 0, 0, 1, {}, {}, PADS, PADS, PADS, -1},
        {"own higher, X 30, Y 50: (0x20, 1)",
         30 * U,
         0,
         AIR,
         0,
         AIR + 50 * U,
         G,
         0,
         0,
         1,
         {},
         {TURNED},
         0x20,
         1,
         PADS,
         -1},
        {"own higher, X 30, Y 90: (0x20, 4)",
         30 * U,
         0,
         AIR,
         0,
         AIR + 90 * U,
         G,
         0,
         0,
         1,
         {},
         {TURNED},
         0x20,
         4,
         PADS,
         -1},
        {"own higher, X 100, Y 96: nothing",
         100 * U,
         0,
         AIR,
         0,
         AIR + 96 * U,
         G,
         0,
         0,
         1,
         {},
         {},
         PADS,
         PADS,
         PADS,
         -1},
        {"both up, own lower, X 30, Y 50: (0, 1)",
         30 * U,
         0,
         AIR + 50 * U,
         G,
         AIR,
         0,
         0,
         0,
         1,
         {},
         {TURNED},
         0,
         1,
         PADS,
         -1},
        {"both up, own lower, X 30, Y 90: (0, 4)",
         30 * U,
         0,
         AIR + 50 * U,
         G,
         AIR - 40 * U,
         0,
         0,
         0,
         1,
         {},
         {TURNED},
         0,
         4,
         PADS,
         -1},
        {"both up, own lower, X 70, Y 50: (0, 4)",
         70 * U,
         0,
         AIR + 50 * U,
         G,
         AIR,
         0,
         0,
         0,
         1,
         {},
         {TURNED},
         0,
         4,
         PADS,
         -1},
        {"both up, own lower, X 96: nothing",
         96 * U,
         0,
         AIR + 50 * U,
         G,
         AIR,
         0,
         0,
         0,
         1,
         {},
         {},
         PADS,
         PADS,
         PADS,
         -1},
    };
    for (const move_case &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub_ret(CHANCE, r.chance);
        // Has to compute a real result, since the distance bands depend on it: with the opponent
        // at -140.0 the routine must see 140.0. The cast keeps the sign of the guest's register.
        f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
        f.stub(TURN);
        // Lives outside the stub so that the position in the script survives from one draw to the
        // next. It starts at 0 for each row.
        size_t next = 0;
        f.stub(RANDOM, [&r, &next](sh2_ctx &c) {
            // Guards the index below against a routine that draws more often than the row allows.
            // A failure leaves only this lambda, so the guest code goes on with R0 unchanged.
            ASSERT_LT(next, r.draws.size());
            c.r[0] = r.draws[next++];
        });
        f.put32(CTL + 8, ME);
        f.put32(CTL + 16, OP);
        // With the own x and depth at 0, the opponent's coordinates are the distances themselves.
        // The heights need both fighters' values, because each is also judged against its own
        // ground at +120.
        f.put32(ME + 124, 0);
        f.put32(OP + 124, (uint32_t)r.x);
        f.put32(ME + 132, 0);
        f.put32(OP + 132, (uint32_t)r.dz);
        f.put32(ME + 128, (uint32_t)r.my_h);
        f.put32(ME + 120, (uint32_t)r.my_g);
        f.put32(OP + 128, (uint32_t)r.op_h);
        f.put32(OP + 120, (uint32_t)r.op_g);
        f.put8(ME + 86, r.action);
        f.put8(ME + 187, r.facing);
        for (uint32_t off : {418u, 420u, 422u}) f.put16(ME + off, PADS);
        f.c.r[4] = CTL;
        f.run(MOVE);
        EXPECT_EQ(f.get16(ME + 418), r.held);
        EXPECT_EQ(f.get16(ME + 420), r.pressed);
        EXPECT_EQ(f.get16(ME + 422), r.changed);
        // Slots 8 to 17 are all read, so a mark in a wrong or additional slot fails too. For slot
        // 14 the address is ME + 346.
        for (int s = 8; s <= 17; ++s) EXPECT_EQ(f.get8(ME + 288 + 4 * s + 2), s == r.done ? 1u : 0u) << s;
        ASSERT_GE(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].pr, 0x060AF994u);
        // The chance routine is asked about the fighter, although the move routine itself was
        // entered with the controller in R4.
        EXPECT_EQ(f.calls[0].r[4], ME);
        std::vector<uint32_t> prs;
        // A failed chance ends the routine before the distances are taken, so these calls are
        // required only when the chance passed.
        if (r.chance != 0) {
            ASSERT_GE(f.calls.size(), 4u);
            EXPECT_EQ(hits(f)[1], (hit{ABS, 0x060AF9AC}));
            EXPECT_EQ(hits(f)[2], (hit{ABS, 0x060AF9BC}));
            EXPECT_EQ(hits(f)[3], (hit{ABS, 0x060AF9CC}));
            // Index 4 is the first call after the chance and the three distances.
            for (size_t i = 4; i < f.calls.size(); ++i) prs.push_back(f.calls[i].pr);
        }
        EXPECT_EQ(prs, r.prs);
        // The turn stub changes nothing, so its arguments are checked here from the recorded
        // registers: the own fighter in R4 and the opponent in R5.
        for (const call_rec &c : f.calls)
            if (c.addr == TURN) {
                EXPECT_EQ(c.r[4], ME);
                EXPECT_EQ(c.r[5], OP);
            }
    }
}

}  // namespace
