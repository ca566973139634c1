// The computer player of VS.BIN's fighter kind 1424: the controller task's states, the end test and the
// hold byte, the target countdown; the attack chooser's distance rules; the steering of state 17.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Three separate records in scratch RAM, 0x200 bytes apart so that their fields cannot overlap:
// the controller, the fighter it plays and the opponent. Each test fills them, runs one guest
// routine with R4 = the controller and its callees stubbed, then reads back the records and the
// call log.
constexpr uint32_t CTL = GT_SCRATCH, ME = GT_SCRATCH + 0x200, OP = GT_SCRATCH + 0x400;
const uint32_t RESET = vs::F_0606D6E8, PICK = vs::F_0606FDEA, ROAM = vs::F_0606D806, NEAR = vs::F_0606FB20,
               CHOOSE = vs::F_060A55E2, GUARD = vs::F_0606DCF0, STEER = vs::F_060A5A08, FREE = k0::F_060093FA,
               TURN = vs::F_0606FFF6, CHANCE = vs::F_06070050;
constexpr uint32_t T0 = 0x11111111u;  // the random target before the run

// Keeps the order of the calls, since the rows compare it too. Draws are left out of the list;
// their effect shows in the countdown instead.
std::vector<uint32_t> called_except_random(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (c.addr != k0::F_06012336) v.push_back(c.addr);
    return v;
}

// ---- The controller task

struct task {
    const char *name;
    uint16_t state;
    // Signed: 0 and -3 both count as run out and lead to a new pick, while 5 goes down to 4. State
    // 17 leaves it as it is.
    int16_t count;
    uint16_t me_state, me_run;
    uint8_t hold, action;
    // What the stubbed pick, the stubbed nearest search and the random routine return. The two
    // timer rows fit a mask of 0x04FF on the draw: 0x0B00 has none of those bits and gives 0,
    // 0xFFFF gives 1279.
    uint32_t picked, nearest, draw;
    uint16_t state_after;
    int16_t count_after;
    uint32_t target_after;
    // False where the task leaves early, by the hold byte or by the end of the fighter; there the
    // pad words must keep their old value.
    bool pads_cleared;
    std::vector<uint32_t> called;
};

// Runs one frame of the controller task for each row. The end test comes before the hold test: a
// fighter in state 2 sends the task to state 49 and frees it even with the hold byte set, while
// the hold byte alone stops the frame with nothing changed.
TEST(VsKind1424CpuTask, States) {
    // In state 16 a null target skips ROAM, and a null nearest opponent skips CHOOSE and GUARD; in
    // state 17 it skips STEER. Action 216 moves 16 on to 17 after the usual work of the frame. The
    // actions 39 and 96 lie just outside a range that keeps state 17, 40 is its first, and 160
    // keeps the state as well.
    const task rows[] = {
        {"waits for the fighter", 0, 5, 0, 1, 0, 30, 0, 0, 0, 0, 5, T0, true, {}},
        {"stands an active fighter", 0, 5, 1, 1, 0, 30, 0, 0, 0, 16, 0, T0, true, {RESET}},
        {"counts down", 16, 5, 1, 1, 0, 30, 0, 0, 0, 16, 4, T0, true, {ROAM, NEAR}},
        {"timer draw 0",
         16,
         0,
         1,
         1,
         0,
         30,
         OP,
         OP,
         0x0B00,
         16,
         0,
         OP,
         true,
         {PICK, ROAM, NEAR, CHOOSE, GUARD}},
        {"timer draw 1279", 16, -3, 1, 1, 0, 30, 0, 0, 0xFFFF, 16, 1279, 0, true, {PICK, NEAR}},
        {"action 216 to steering", 16, 2, 1, 1, 0, 216, 0, 0, 0, 17, 1, T0, true, {ROAM, NEAR}},
        {"steers in action 40", 17, 2, 1, 1, 0, 40, 0, OP, 0, 17, 2, T0, true, {NEAR, STEER}},
        {"action 39 back to 16", 17, 2, 1, 1, 0, 39, 0, 0, 0, 16, 2, T0, true, {NEAR}},
        {"action 96 back to 16", 17, 2, 1, 1, 0, 96, 0, 0, 0, 16, 2, T0, true, {NEAR}},
        {"action 160 stays", 17, 2, 1, 1, 0, 160, 0, 0, 0, 17, 2, T0, true, {NEAR}},
        {"state 1 only clears", 1, 2, 1, 1, 0, 30, 0, 0, 0, 1, 2, T0, true, {}},
        {"state 2 only clears", 2, 2, 1, 1, 0, 30, 0, 0, 0, 2, 2, T0, true, {}},
        {"state 18 only clears", 18, 2, 1, 1, 0, 30, 0, 0, 0, 18, 2, T0, true, {}},
        {"hold flag", 16, 2, 1, 1, 1, 30, 0, 0, 0, 16, 2, T0, false, {}},
        {"fighter ended, hold set", 16, 2, 2, 1, 1, 30, 0, 0, 0, 49, 2, T0, false, {FREE}},
        {"fighter freed", 17, 2, 1, 0, 0, 30, 0, 0, 0, 49, 2, T0, false, {FREE}},
        {"state 49 frees", 49, 2, 1, 1, 0, 30, 0, 0, 0, 49, 2, T0, true, {FREE}},
    };
    for (const task &r : rows) {
        SCOPED_TRACE(r.name);
        // A new fixture for each row, so the call log holds this row's calls alone.
        guest_fixture f(&vs_module);
        for (uint32_t a : {RESET, ROAM, CHOOSE, GUARD, STEER, FREE}) f.stub(a);
        // These two need a result, as the task stores it and branches on zero; the stubs above
        // only have to be logged.
        f.stub_ret(PICK, r.picked);
        f.stub_ret(NEAR, r.nearest);
        f.random_script({r.draw});
        f.put16(CTL + ctl::RUN, 1);
        f.put16(CTL + ctl::STATE, r.state);
        f.put32(CTL + ctl::ACTOR, ME);
        f.put32(CTL + ctl::TARGET, T0);
        // A value no stub returns, so an untouched field can be told from one overwritten with a
        // null result.
        f.put32(CTL + ctl::OPPONENT, 0x22222222u);
        // The cast keeps the bit pattern: -3 is stored as 0xFFFD and read back through int16_t
        // below.
        f.put16(CTL + ctl::RETARGET, (uint16_t)r.count);
        f.put16(ME + act::RUN, r.me_run);
        f.put16(ME + act::STATE, r.me_state);
        f.put8(ME + act::ACTION, r.action);
        // The motion and the x speed start at values the reset must replace, so the checks for 2
        // and 0 at the end of the loop cannot pass by leftover data.
        f.put8(ME + act::MOTION, 7);
        f.put32(ME + act::VX, 0x5555u);
        // Non-zero in all three pad words, so that clearing them is visible, and so is leaving
        // them alone.
        for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(ME + off, 0x0F0F);
        f.put8(k0::STORY_EVENT, r.hold);
        f.c.r[4] = CTL;
        f.run(vs::F_060A5466);
        EXPECT_EQ(f.get16(CTL + ctl::STATE), r.state_after);
        EXPECT_EQ((int16_t)f.get16(CTL + ctl::RETARGET), r.count_after);
        EXPECT_EQ(gt_hex(f.get32(CTL + ctl::TARGET)), gt_hex(r.target_after));
        // The nearest opponent is stored in every frame that searches for it.
        bool searched = false;
        // Taken from the row's expected calls. A search that finds nobody still stores its 0 over
        // the old opponent.
        for (uint32_t a : r.called) searched = searched || a == NEAR;
        EXPECT_EQ(gt_hex(f.get32(CTL + ctl::OPPONENT)), gt_hex(searched ? r.nearest : 0x22222222u));
        for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED})
            EXPECT_EQ(f.get16(ME + off), r.pads_cleared ? 0u : 0x0F0Fu) << off;
        EXPECT_EQ(called_except_random(f), r.called);
        for (const call_rec &c : f.calls) {
            if (c.addr == k0::F_06012336) continue;
            // RESET, PICK and NEAR work on the fighter, the others on the controller. FREE is
            // among the latter: the task releases its own run, not the fighter's.
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(c.addr == RESET || c.addr == PICK || c.addr == NEAR ? ME : CTL));
        }
        // Only the row that stands an active fighter expects this list. RESET is a stub here, so
        // the three values must be written by the task itself.
        if (r.called == std::vector<uint32_t>{RESET}) {
            EXPECT_EQ(f.get8(ME + act::ACTION), 16u);
            EXPECT_EQ(f.get8(ME + act::MOTION), 2u);
            EXPECT_EQ(f.get32(ME + act::VX), 0u);
        }
    }
}

// ---- Fighter and opponent placed for the chooser and the steering

struct place {
    uint32_t dx, dy, dz;  // the opponent at these distances toward larger values
    // Airborne means one unit above the floor. Heights grow downward, so above is the smaller
    // value.
    bool me_air, op_air;  // above their floors
    // With both at 0 the gauge rules stay out of the way: 0 is neither below the maximum nor below
    // a quarter of it.
    int16_t gauge, gauge_max;
    // The two defaults let most rows stop after the gauge values. The rows are filled by position,
    // so a new field belongs at the end.
    bool op_up = false;    // the opponent's floor dy above the fighter's instead of below
    bool op_left = false;  // the opponent dx toward smaller x instead of larger
};

// Places both records for one routine under test and leaves R4 on the controller, so it has to
// come before the run.
void put_pair(guest_fixture &f, const place &p) {
    // Stands in for the absolute value routine the distance rules call. Negating as unsigned
    // avoids signed overflow: 0x80000000 simply stays 0x80000000.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // High enough that an opponent's floor up to 0x800000 above it, the largest in the rows, stays
    // positive.
    const uint32_t floor = 0x04000000u;
    f.put32(CTL + ctl::ACTOR, ME);
    f.put32(CTL + ctl::OPPONENT, OP);
    f.put32(ME + act::FLOOR, floor);
    // dy separates the two floors, not the fighters' heights. With only one of them airborne the
    // height difference is one unit off dy.
    const uint32_t op_floor = p.op_up ? floor - p.dy : floor + p.dy;
    f.put32(OP + act::FLOOR, op_floor);
    f.put32(ME + act::HEIGHT, floor - (p.me_air ? 1u : 0u));
    f.put32(OP + act::HEIGHT, op_floor - (p.op_air ? 1u : 0u));
    f.put32(ME + act::X, 0x100000);
    // May wrap below zero: 0x100000 - 0x500000 is 0xFFC00000, that is -0x400000, and the signed
    // difference to the fighter is still 0x500000.
    f.put32(OP + act::X, p.op_left ? 0x100000 - p.dx : 0x100000 + p.dx);
    f.put32(ME + act::DEPTH, 0);
    f.put32(OP + act::DEPTH, p.dz);
    f.put16(ME + act::GAUGE, (uint16_t)p.gauge);
    f.put16(ME + act::GAUGE_MAX, (uint16_t)p.gauge_max);
    f.c.r[4] = CTL;
}

struct outcome {
    const char *name;
    place at;
    // What the stubbed CHANCE returns; 0 makes the chooser give up before any draw.
    uint32_t chance;
    std::vector<uint32_t> draws;
    uint16_t held, pressed, changed;
    // The flag's byte offset in the fighter's record, 290 + 4 x slot: slot 10 is 330 and slot 12
    // is 338.
    uint32_t flag;  // the done flag written, 0 for none
    bool turned;
};

// Compares the pad words, the done flags and the turn with the row; both the chooser and the
// steering tests end here.
void check(const guest_fixture &f, const outcome &r) {
    EXPECT_EQ(gt_hex(f.get16(ME + act::HELD)), gt_hex(r.held));
    EXPECT_EQ(gt_hex(f.get16(ME + act::PRESSED)), gt_hex(r.pressed));
    EXPECT_EQ(gt_hex(f.get16(ME + act::CHANGED)), gt_hex(r.changed));
    // Goes over the flags of slots 8 to 14, offsets 322 to 346, so a flag set for a wrong slot
    // fails as well. A row with flag 0 matches no slot and expects them all clear.
    for (uint32_t s = 8; s <= 14; ++s)
        EXPECT_EQ(f.get8(ME + 290 + 4 * s), 290 + 4 * s == r.flag ? 1u : 0u) << "slot " << s;
    bool turned = false;
    for (const call_rec &c : f.calls) {
        if (c.addr != TURN) continue;
        turned = true;
        EXPECT_EQ(c.r[4], ME);
        EXPECT_EQ(c.r[5], OP);
    }
    EXPECT_EQ(turned, r.turned);
}

// ---- The attack chooser

TEST(VsKind1424CpuChooser, Outcomes) {
    // Rows sit on both sides of the limits: d_x 0xC00000 is not yet far, 0xC00001 is; d_z 0x100000
    // is still the same lane, 0x100001 is not. On the ground, an early draw with its low four bits
    // clear takes a special, such as 0x40 for slot 14 at d_x 0x100000, and a draw of 1 passes on.
    // The parity of the last draw then picks the table: at 0x1800000, draws 1, 1 hold 0x80 and
    // draws 1, 0 hold 0xA0. With either one airborne no draw is made.
    const outcome rows[] = {
        {"chance fails", {0x100000, 0, 0, false, false, 0, 10}, 0, {}, 0, 0, 0, 0, false},
        {"far, gauge below max: hold 4", {0xC00001, 0, 0, false, false, 5, 10}, 1, {}, 4, 0, 0, 0, false},
        {"d_x 0xC00000 is not far", {0xC00000, 0, 0, false, false, 5, 10}, 1, {1, 1, 0}, 0x80, 1, 0, 0, true},
        {"gauge full: odd row 5", {0x1800000, 0, 0, false, false, 10, 10}, 1, {1, 1}, 0x80, 4, 0, 0, true},
        {"even row 5", {0x1800000, 0, 0, false, false, 10, 10}, 1, {1, 0}, 0xA0, 4, 0, 0, true},
        {"beyond the tables", {0x2000000, 0, 0, false, false, 10, 10}, 1, {1, 1}, 0, 0, 0, 0, false},
        {"d_z 0x100000 same lane",
         {0x100000, 0, 0x100000, false, false, 0, 0},
         1,
         {1, 1, 0},
         0x80,
         4,
         0,
         0,
         true},
        {"other lane near: slot 10",
         {0x400000, 0, 0x100001, false, false, 0, 0},
         1,
         {0x10},
         0,
         0,
         0x1000,
         330,
         true},
        {"other lane mid: slot 12",
         {0xC00000, 0, 0x100001, false, false, 0, 0},
         1,
         {0x20},
         0,
         0,
         0x1000,
         338,
         true},
        {"other lane far", {0x1000000, 0, 0x100001, false, false, 0, 0}, 1, {}, 0, 0, 0, 0, false},
        {"other lane airborne", {0x100000, 0, 0x100001, true, false, 0, 0}, 1, {}, 0, 0, 0, 0, false},
        {"0x90 without a turn", {0x900000, 0, 0, false, false, 0, 0}, 1, {0x20}, 0x90, 0, 0, 0, false},
        {"slot 8 far", {0x900000, 0, 0, false, false, 0, 0}, 1, {1, 0x30}, 0, 0, 4, 322, true},
        {"slot 14 close", {0x100000, 0, 0, false, false, 0, 0}, 1, {0x40}, 0, 0, 0x1000, 346, true},
        {"slot 9 mid", {0x500000, 0, 0, false, false, 0, 0}, 1, {0x40}, 0, 0, 0, 326, true},
        {"d_x 0x800000: straight to the tables",
         {0x800000, 0, 0, false, false, 0, 0},
         1,
         {1},
         0,
         1,
         0,
         0,
         true},
        {"odd row 1", {0x100000, 0, 0, false, false, 0, 0}, 1, {1, 1, 1}, 0x80, 4, 0, 0, true},
        {"even row 3", {0x500000, 0, 0, false, false, 0, 0}, 1, {1, 0}, 0x20, 4, 0, 0, true},
        {"both airborne, fighter higher", {0x100000, 0x100000, 0, true, true, 0, 0}, 1, {}, 0, 1, 0, 0, true},
        {"opponent airborne close", {0x100000, 0x100000, 0, false, true, 0, 0}, 1, {}, 0, 4, 0, 0, true},
        {"opponent airborne mid", {0x500000, 0x100000, 0, false, true, 0, 0}, 1, {}, 0, 1, 0, 0, true},
        {"odd row 3", {0x500000, 0, 0, false, false, 0, 0}, 1, {1, 1}, 0x20, 4, 0, 0, true},
        {"even row 2", {0x300000, 0, 0, false, false, 0, 0}, 1, {1, 1, 0}, 0, 4, 0, 0, true},
        {"odd row 2", {0x300000, 0, 0, false, false, 0, 0}, 1, {1, 1, 1}, 0, 4, 0, 0, true},
        {"beyond the even table", {0x2000000, 0, 0, false, false, 0, 0}, 1, {1, 0}, 0, 0, 0, 0, false},
        {"airborne below a grounded one",
         {0x100000, 0x100000, 0, true, false, 0, 0, true},
         1,
         {},
         0,
         0,
         0,
         0,
         false},
        {"both airborne, same height", {0x100000, 0, 0, true, true, 0, 0}, 1, {}, 0, 0, 0, 0, false},
        {"grounded under an airborne one",
         {0x900000, 0x300000, 0, false, true, 0, 0, true},
         1,
         {},
         0,
         0,
         0,
         0,
         false},
        {"both airborne, fighter lower, near",
         {0x100000, 0x100000, 0, true, true, 0, 0, true},
         1,
         {},
         0,
         1,
         0,
         0,
         true},
        {"both airborne, fighter lower, mid",
         {0x900000, 0x100000, 0, true, true, 0, 0, true},
         1,
         {},
         0,
         4,
         0,
         0,
         true},
        {"both airborne, fighter lower, far",
         {0x1000000, 0x100000, 0, true, true, 0, 0, true},
         1,
         {},
         0,
         0,
         0,
         0,
         false},
        {"both airborne, fighter lower, far in height",
         {0x900000, 0x800000, 0, true, true, 0, 0, true},
         1,
         {},
         0,
         0,
         0,
         0,
         false},
        {"fighter on its floor, opponent airborne above, close",
         {0x100000, 0x100000, 0, false, true, 0, 0, true},
         1,
         {},
         0,
         4,
         0,
         0,
         true},
        {"opponent airborne high above",
         {0x900000, 0x500000, 0, false, true, 0, 0},
         1,
         {},
         0x80,
         4,
         0,
         0,
         true},
    };
    for (const outcome &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(TURN);
        f.stub_ret(CHANCE, r.chance);
        // The stub below holds references to this copy and to the counter, so both must live until
        // the run is over.
        std::vector<uint32_t> draws = r.draws;
        size_t next = 0;
        // Every draw is counted, so a draw the row does not list fails it.
        f.stub(k0::F_06012336,
               [&](sh2_ctx &c) { c.r[0] = next < draws.size() ? draws[next] : 0xDEAD, ++next; });
        put_pair(f, r.at);
        f.run(vs::F_060A55E2);
        // Fails for a draw too few as well as for one too many.
        EXPECT_EQ(next, draws.size());
        check(f, r);
    }
}

// ---- The steering

TEST(VsKind1424CpuSteering, Holds) {
    // A quarter of the gauge is a division toward zero: 8 / 4 = 2 and 1 is below it; 7 / 4 = 1 and
    // 1 is not; -7 / 4 = -1 and -2 is below it, where rounding down would give -2 and no hold. In
    // x, 0x80 moves toward larger values and 0x40 toward smaller, so close and far swap them when
    // the opponent is on the left. The band from 0x600000 to 0xC00000 holds nothing, both ends
    // included.
    const outcome rows[] = {
        {"gauge below a quarter", {0x100000, 0, 0, false, false, 1, 8}, 1, {}, 0x20, 0, 0, 0, false},
        {"gauge max 7, gauge 1 steers",
         {0x700000, 0x700000, 0, false, false, 1, 7},
         0,
         {},
         0,
         0,
         0,
         0,
         false},
        {"negative max toward zero",
         {0x700000, 0x700000, 0, false, false, -2, -7},
         0,
         {},
         0x20,
         0,
         0,
         0,
         false},
        {"close: away", {0x500000, 0x700000, 0, false, false, 0, 0}, 0, {}, 0x40, 0, 0, 0, false},
        {"close, opponent on the left",
         {0x500000, 0x700000, 0, false, false, 0, 0, false, true},
         0,
         {},
         0x80,
         0,
         0,
         0,
         false},
        {"far, opponent on the left",
         {0xC00001, 0x700000, 0, false, false, 0, 0, false, true},
         0,
         {},
         0x40,
         0,
         0,
         0,
         false},
        {"d_x 0x600000 holds nothing", {0x600000, 0x700000, 0, false, false, 0, 0}, 0, {}, 0, 0, 0, 0, false},
        {"d_x 0xC00000 holds nothing", {0xC00000, 0x700000, 0, false, false, 0, 0}, 0, {}, 0, 0, 0, 0, false},
        {"far: toward", {0xC00001, 0x700000, 0, false, false, 0, 0}, 0, {}, 0x80, 0, 0, 0, false},
        {"low: away in height", {0x700000, 0x500000, 0, false, false, 0, 0}, 0, {}, 0x10, 0, 0, 0, false},
        {"high: toward in height", {0x700000, 0x800001, 0, false, false, 0, 0}, 0, {}, 0x20, 0, 0, 0, false},
        {"d_y 0x800000 holds nothing", {0x700000, 0x800000, 0, false, false, 0, 0}, 0, {}, 0, 0, 0, 0, false},
        {"lane", {0x700000, 0x700000, 0x100001, false, false, 0, 0}, 0, {}, 0x0800, 0, 0, 0, false},
        {"d_z 0x100000: no lane, no stop",
         {0x100000, 0x700000, 0x100000, false, false, 0, 0},
         1,
         {1},
         0x40,
         0,
         0,
         0,
         false},
        {"slot 12", {0x700000, 0x600001, 0, false, false, 0, 0}, 1, {0x10}, 0, 0, 0x1000, 338, false},
        {"stop close: 4", {0x100000, 0x700000, 0, false, false, 0, 0}, 1, {1}, 0, 4, 0, 0, true},
        {"stop mid: 1", {0x700000, 0x700000, 0, false, false, 0, 0}, 1, {1}, 0, 1, 0, 0, true},
        {"d_y 0xC00000: no stop", {0x700000, 0xC00000, 0, false, false, 0, 0}, 1, {1}, 0x20, 0, 0, 0, false},
        {"far: no stop", {0x1000000, 0x700000, 0, false, false, 0, 0}, 1, {1}, 0x80, 0, 0, 0, false},
    };
    for (const outcome &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(TURN);
        // With 0 only the holds are worked out. With 1 a draw follows, unless the gauge is below a
        // quarter, and a stop then replaces the holds: at d_x 0x100000 the 0x40 for moving away
        // gives way to a press of 4.
        f.stub_ret(CHANCE, r.chance);
        std::vector<uint32_t> draws = r.draws;
        size_t next = 0;
        f.stub(k0::F_06012336, [&](sh2_ctx &c) { c.r[0] = next < draws.size() ? draws[next++] : 0xDEAD; });
        put_pair(f, r.at);
        f.run(vs::F_060A5A08);
        EXPECT_EQ(next, draws.size());
        check(f, r);
    }
}

// Motion mode 47: a near opponent gets 0x1000 newly pressed and no draw; a far one nothing more.
TEST(VsKind1424CpuSteering, Mode47) {
    // The two sides of the limit: 0x700000 is near, 0x800000 itself is already far.
    for (uint32_t dx : {0x700000u, 0x800000u}) {
        SCOPED_TRACE(dx);
        guest_fixture f(&vs_module);
        f.stub(TURN);
        // The chance succeeds, so the missing draw comes from the motion mode and not from a
        // failed chance.
        f.stub_ret(CHANCE, 1);
        f.random_script({0});
        // These distances hold nothing by themselves, as in the rows above with d_x and d_y at
        // 0x700000.
        put_pair(f, {dx, 0x700000, 0, false, false, 0, 0});
        f.put8(ME + act::MOTION, 47);
        f.run(vs::F_060A5A08);
        EXPECT_EQ(f.get16(ME + act::PRESSED), dx < 0x800000u ? 0x1000u : 0u);
        EXPECT_EQ(f.draws(), 0);
    }
}

}  // namespace
