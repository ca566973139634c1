// Fighter kind 060AB744's computer player at TVS.BIN's addresses: the controller task's states, call
// sites and ends, and the move routine's call sites on the roads to each of its marks and presses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

// The three blocks share the scratch area without overlap: the highest fighter offset used here is
// the pad word at +422, which ends at 0x1A8, below the opponent's 0x200. A test that needs a
// higher offset must move OP and CTL.
constexpr uint32_t CTL = GT_SCRATCH + 0x400, ME = GT_SCRATCH, OP = GT_SCRATCH + 0x200;
constexpr uint32_t TASK = 0x060AD270, MOVE = 0x060AD3A0;
constexpr uint32_t RESET = 0x0606DAC0, PICK = 0x060701C2, INPUT = 0x0606DBDE, NEAR = 0x0606FEF8,
                   GUARD = 0x0606E0C8, FREE = 0x060093FA, TURN = 0x060703CE, CHANCE = 0x06070428,
                   ABS = 0x0601BBBC, RANDOM = 0x06012336, IDLE = 0x0601DD73;
// Filler for the three pad words. It differs from each value the routines are expected to store,
// so a row can tell a word left alone (0x0F0F) from one cleared to 0.
constexpr uint16_t PADS = 0x0F0F;

// One call as the tests compare it: the address entered and PR at that moment. PR names the call
// site, so two calls of the same routine from different places are unequal. A jump made in place
// of a return shows SH2_SENTINEL_PR, the PR the tested routine was entered with.
struct hit {
    uint32_t addr, pr;
    bool operator==(const hit &) const = default;
};
// gtest picks this up by argument lookup, so a failed comparison prints guest addresses in hex
// instead of raw bytes.
void PrintTo(const hit &h, std::ostream *os) {
    *os << std::hex << "{" << h.addr << ", " << h.pr << "}";
}
// Keeps the order of the calls and drops their registers; a test that cares about arguments reads
// f.calls itself.
std::vector<hit> hits(const guest_fixture &f) {
    std::vector<hit> v;
    for (const call_rec &r : f.calls) v.push_back({r.addr, r.pr});
    return v;
}

// The task by its state, the fighter's state and run, the idle byte and the countdown: the calls, the
// states and pads after.
TEST(TvsKindAb744Cpu, Task) {
    // The frame in which the countdown has run out. GUARD carries the sentinel because the task
    // jumps to it last, with its own return address already restored.
    const std::vector<hit> full{{PICK, 0x060AD324}, {RANDOM, 0x060AD32A}, {INPUT, 0x060AD33C},
                                {NEAR, 0x060AD342}, {MOVE, 0x060AD34E},   {GUARD, SH2_SENTINEL_PR}};
    // The scripted draw 0x1234 masked by 0x4FF gives 0x34, so the new countdown is 52. Rows with
    // the idle byte set also fix the order of the tests: a fighter state of 0xFFFF still ends in
    // FREE, so the check for a gone fighter comes before the idle check.
    struct {
        const char *name;
        uint16_t state, me_state, me_run, countdown;
        uint8_t idle;
        std::vector<hit> hits;
        uint16_t state_after, countdown_after, pads_after;
    } rows[] = {
        {"state 0, fighter in play: stood", 0, 1, 1, 7, 0, {{RESET, 0x060AD2F8}}, 16, 0, 0},
        {"state 0, fighter state 0: pads only", 0, 0, 1, 7, 0, {}, 0, 7, 0},
        {"state 16, countdown 0: the whole frame", 16, 1, 1, 0, 0, full, 16, 0x1234 & 0x4FF, 0},
        {"countdown 0xFFFF chooses at once", 16, 1, 1, 0xFFFF, 0, full, 16, 0x1234 & 0x4FF, 0},
        {"countdown 1 only counts down",
         16,
         1,
         1,
         1,
         0,
         {{INPUT, 0x060AD33C}, {NEAR, 0x060AD342}, {MOVE, 0x060AD34E}, {GUARD, SH2_SENTINEL_PR}},
         16,
         0,
         0},
        {"idle byte set: nothing at all", 16, 1, 1, 0, 1, {}, 16, 0, PADS},
        {"fighter state 2: 48, 49, freed, pads kept", 16, 2, 1, 0, 0, {{FREE, SH2_SENTINEL_PR}}, 49, 0, PADS},
        {"fighter state 0xFFFF counts as gone", 0, 0xFFFF, 1, 0, 1, {{FREE, SH2_SENTINEL_PR}}, 49, 0, PADS},
        {"fighter run freed: gone", 16, 1, 0, 0, 0, {{FREE, SH2_SENTINEL_PR}}, 49, 0, PADS},
        {"state 48 at entry: pads cleared, then freed", 48, 2, 1, 0, 0, {{FREE, SH2_SENTINEL_PR}}, 49, 0, 0},
        {"state 49 with the idle byte: nothing", 49, 1, 1, 0, 1, {}, 49, 0, PADS},
        {"state 0xFFFF: pads cleared, nothing else", 0xFFFF, 1, 1, 0, 0, {}, 0xFFFF, 0, 0},
        {"state 17: pads cleared, nothing else", 17, 1, 1, 0, 0, {}, 17, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {RESET, INPUT, GUARD, FREE}) f.stub(a);
        // Spoils R4 on return, so the task has to load the controller again before it jumps to
        // GUARD; the R4 check after the run would catch a stale value.
        f.stub(MOVE, [](sh2_ctx &c) { c.r[4] = 0x0BAD0004; });
        // PICK and NEAR return different values, so that storing them in each other's place would
        // show.
        f.stub_ret(PICK, 0x11110000);
        f.stub_ret(NEAR, 0x22220000);
        f.random_script({0x1234});
        f.put16(CTL + 2, r.state);
        f.put32(CTL + 8, ME);
        f.put16(CTL + 24, r.countdown);
        // A third value, so that what was in +12 before the run can't pass for PICK's result.
        f.put32(CTL + 12, 0x33330000);
        f.put16(ME + 0, r.me_run);
        f.put16(ME + 2, r.me_state);
        f.put8(IDLE, r.idle);
        f.put8(ME + 86, 0x55);
        f.put32(ME + 136, 0x777);
        f.put32(ME + 140, 0x777);
        for (uint32_t off : {418u, 420u, 422u}) f.put16(ME + off, PADS);
        f.c.r[4] = CTL;
        f.run(TASK);
        EXPECT_EQ(hits(f), r.hits);
        // RESET, PICK and NEAR are handed the fighter, while INPUT, MOVE, GUARD and FREE are
        // handed the controller. RANDOM is left out because its R4 is not compared.
        for (const call_rec &c : f.calls) {
            if (c.addr == RANDOM) continue;
            EXPECT_EQ(c.r[4], c.addr == RESET || c.addr == PICK || c.addr == NEAR ? ME : CTL);
        }
        EXPECT_EQ(f.get16(CTL + 2), r.state_after);
        EXPECT_EQ(f.get16(CTL + 24), r.countdown_after);
        for (uint32_t off : {418u, 420u, 422u}) EXPECT_EQ(f.get16(ME + off), r.pads_after) << off;
        // Only the row that leaves state 0 ends in a single RESET. RESET is stubbed here, so these
        // four writes must come from the task itself, over the 0x55 and 0x777 put in before the
        // run.
        if (r.hits.size() == 1 && r.hits[0].addr == RESET) {
            EXPECT_EQ(f.get8(ME + 86), 16u);
            EXPECT_EQ(f.get8(ME + 263), 2u);
            EXPECT_EQ(f.get32(ME + 136), 0u);
            EXPECT_EQ(f.get32(ME + 140), 0u);
        }
        // PICK's result goes to +12 and NEAR's to +16, the field from which the move routine takes
        // the opponent.
        if (r.hits == full) {
            EXPECT_EQ(f.get32(CTL + 12), 0x11110000u);
            EXPECT_EQ(f.get32(CTL + 16), 0x22220000u);
        }
    }
}

// The move routine's call sites on each road: own fighter at x 0, the opponent at x (16.16), both on
// their grounds unless the opponent is lifted.
TEST(TvsKindAb744Cpu, MoveCallSites) {
    // Return points in the move routine. The first four belong to calls made on every road below;
    // the last is shared by all the roads that call TURN.
    constexpr uint32_t C = 0x060AD3BC, A1 = 0x060AD3D2, A2 = 0x060AD3DE, A3 = 0x060AD3EA, T = 0x060AD7BC;
    const std::vector<hit> head{{CHANCE, C}, {ABS, A1}, {ABS, A2}, {ABS, A3}};
    // x is 16.16, so 0x640000 is 100.0, and a lifted opponent has a negative height, -0x400000
    // being -64.0. A done of -1 means no slot is marked. In the X 140 row the draw 0x31 passes the
    // hop that 0x30 would take, 0 selects the even road, and 0x10 marks slot 14 with 4 in +422.
    struct {
        const char *name;
        int32_t x, op_h;
        int16_t gauge;
        std::vector<uint32_t> draws;
        std::vector<hit> tail;  // after the head
        int done;
        uint16_t changed, held = PADS, pressed = PADS;
    } rows[] = {
        {"hop", 0x8C0000, 0, 0, {0x30}, {{RANDOM, 0x060AD444}}, -1, PADS, 0x90},
        {"odd, X 100: slot 10",
         0x640000,
         0,
         0,
         {1, 0x10},
         {{RANDOM, 0x060AD46A}, {RANDOM, 0x060AD4E4}, {ABS, 0x060AD4EC}, {TURN, T}},
         10,
         2},
        {"odd, X 320: slot 16 by the gauge",
         0x1400000,
         0,
         65,
         {1, 8},
         {{RANDOM, 0x060AD46A}, {RANDOM, 0x060AD528}, {ABS, 0x060AD530}},
         16,
         0x1000},
        {"even, X 50: slot 11",
         0x320000,
         0,
         0,
         {0, 0x10},
         {{RANDOM, 0x060AD46A}, {RANDOM, 0x060AD55E}, {ABS, 0x060AD566}, {TURN, T}},
         11,
         0},
        {"even, X 100: slot 14 with 1",
         0x640000,
         0,
         0,
         {0, 0x10},
         {{RANDOM, 0x060AD46A}, {RANDOM, 0x060AD5F4}, {ABS, 0x060AD5FC}},
         14,
         1},
        {"even, X 140: slot 14 with 4",
         0x8C0000,
         0,
         0,
         {0x31, 0, 0x10},
         {{RANDOM, 0x060AD444}, {RANDOM, 0x060AD46A}, {RANDOM, 0x060AD624}, {ABS, 0x060AD62C}},
         14,
         4},
        {"odd, X 88: press toward with 4",
         0x580000,
         0,
         0,
         {1},
         {{RANDOM, 0x060AD46A}, {TURN, T}},
         -1,
         PADS,
         0x80,
         4},
        {"odd, X 40: press toward",
         0x280000,
         0,
         0,
         {1},
         {{RANDOM, 0x060AD46A}, {TURN, T}},
         -1,
         PADS,
         0x80,
         4},
        {"even, X 60: press 0x20 with 1",
         0x3C0000,
         0,
         0,
         {0},
         {{RANDOM, 0x060AD46A}, {TURN, T}},
         -1,
         PADS,
         0x20,
         1},
        {"opponent lifted, X 48: slot 8 with 1", 0x300000, -0x400000, 0, {}, {}, 8, 1},
        {"opponent lifted, X 100: slot 8 with 4", 0x640000, -0x400000, 0, {}, {}, 8, 4},
        {"opponent lifted, X 16: slot 10 with 1",
         0x100000,
         -0x400000,
         0,
         {0},
         {{RANDOM, 0x060AD680}, {ABS, 0x060AD688}, {TURN, T}},
         10,
         1},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub_ret(CHANCE, 1);
        // Computes a real absolute value, since the distances it returns decide which road is
        // taken; a fixed result would send the rows down one road.
        f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
        f.stub(TURN);
        size_t next = 0;
        // Hands out the row's draws in order. The assertion leaves only this lambda when a draw
        // too many is asked for, and the run goes on; a draw too few shows up as a missing RANDOM
        // in the compared calls.
        f.stub(RANDOM, [&r, &next](sh2_ctx &c) {
            ASSERT_LT(next, r.draws.size());
            c.r[0] = r.draws[next++];
        });
        // Own position and the slot flags are not written here, so the row relies on scratch
        // memory starting at zero.
        f.put32(CTL + 8, ME);
        f.put32(CTL + 16, OP);
        f.put32(OP + 124, (uint32_t)r.x);
        f.put32(OP + 128, (uint32_t)r.op_h);
        f.put16(ME + 246, (uint16_t)r.gauge);
        for (uint32_t off : {418u, 420u, 422u}) f.put16(ME + off, PADS);
        f.c.r[4] = CTL;
        f.run(MOVE);
        std::vector<hit> want = head;
        want.insert(want.end(), r.tail.begin(), r.tail.end());
        EXPECT_EQ(hits(f), want);
        EXPECT_EQ(f.get16(ME + 422), r.changed);
        EXPECT_EQ(f.get16(ME + 418), r.held);
        EXPECT_EQ(f.get16(ME + 420), r.pressed);
        // Slot s keeps its done flag at +290 + 4s, so slot 8 is at +322 and slot 17 at +358. The
        // whole range is read to catch a mark set in a second slot as well as one set in the wrong
        // slot.
        for (int s = 8; s <= 17; ++s) EXPECT_EQ(f.get8(ME + 288 + 4 * s + 2), s == r.done ? 1u : 0u) << s;
    }
}

}  // namespace
