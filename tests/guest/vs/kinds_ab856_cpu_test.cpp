// VS.BIN's computer players of types 8AA0, AD404, AE278, AF978, B299C and B45FC: the six copies of the
// controller task (states, the end test before the idle byte, the target countdown, the order of the
// input generators, each copy's move routine) and the move routines' trees of distance bands, ground
// and height tests, draws, gauge tests and outcomes.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// ME starts 0x200 bytes after CTL and OP 0x400 bytes after ME, so those are the sizes the
// controller and fighter records may use. A field beyond its limit would overlap the next record
// and blur the memory checks.
constexpr uint32_t CTL = GT_SCRATCH, ME = GT_SCRATCH + 0x200, OP = GT_SCRATCH + 0x600;
// These entries are stubbed or looked for in the call log. FREE, ABS and RANDOM belong to the
// kernel module, the rest to VS.BIN.
const uint32_t RESET = vs::F_0606D6E8, PICK = vs::F_0606FDEA, INPUT = vs::F_0606D806, NEAR = vs::F_0606FB20,
               GUARD = vs::F_0606DCF0, FREE = k0::F_060093FA, TURN = vs::F_0606FFF6, CHANCE = vs::F_06070050,
               ABS = k0::F_0601BBBC, RANDOM = k0::F_06012336;
// The target and opponent fields start with two different non-zero values that match neither
// record, so a field left alone can be told from one that was cleared, set to OP or swapped with
// the other.
constexpr uint32_t T0 = 0x11111111u, N0 = 0x22222222u;
// The three pad words start non-zero, because a cleared pad and an untouched one would otherwise
// read the same.
constexpr uint16_t PADS = 0x0F0F;

// Filters the call log by address but keeps call order and repeated calls, so comparing the result
// with a list checks sequence and count together.
std::vector<uint32_t> called_except(const guest_fixture &f, std::initializer_list<uint32_t> skip) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) {
        bool keep = true;
        for (uint32_t s : skip) keep = keep && c.addr != s;
        if (keep) v.push_back(c.addr);
    }
    return v;
}

// ---- The controller tasks

struct copy {
    const char *name;
    // The entry run by the test, and the move routine that this copy must call and no other
    // copy's.
    uint32_t task, move;
};
// One row per copy. The same expectations run over all of them, so a change that affects a single
// copy fails under that copy's name in the trace.
const copy COPIES[] = {
    {"8AA0", vs::F_060ACE98, vs::F_060ACFC8},  {"AD404", vs::F_060ADD28, vs::F_060ADE3C},
    {"AE278", vs::F_060AF494, vs::F_060AF5A0}, {"AF978", vs::F_060B2270, vs::F_060B238C},
    {"B299C", vs::F_060B3EB4, vs::F_060B3FC8}, {"B45FC", vs::F_060B54F6, vs::F_060B5620},
};

// Builds a running controller bound to ME. The action, motion and two velocity fields get values
// that differ from those of a fighter made to stand, which lets the test see whether the standing
// step ran.
void put_task(guest_fixture &f, uint16_t state, int16_t timer, uint16_t me_state, uint16_t me_run) {
    f.put16(CTL + ctl::RUN, 1);
    f.put16(CTL + ctl::STATE, state);
    f.put32(CTL + ctl::ACTOR, ME);
    f.put32(CTL + ctl::TARGET, T0);
    f.put32(CTL + ctl::OPPONENT, N0);
    // The countdown is signed: -3 is stored as 0xFFFD and read back through the same cast.
    f.put16(CTL + ctl::RETARGET, (uint16_t)timer);
    f.put16(ME + act::RUN, me_run);
    f.put16(ME + act::STATE, me_state);
    f.put8(ME + act::ACTION, 30);
    f.put8(ME + act::MOTION, 7);
    f.put32(ME + act::VX, 0x5555u);
    f.put32(ME + act::VHEIGHT, 0x6666u);
    for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(ME + off, PADS);
}

struct task {
    const char *name;
    uint16_t state;
    int16_t timer;
    uint16_t me_state, me_run;
    // Written to the kernel's STORY_EVENT byte; non-zero makes the task idle.
    uint8_t idle;
    // What the PICK and NEAR stubs return, followed by the one scripted random value used when the
    // countdown is reloaded.
    uint32_t picked, nearest, draw;
    uint16_t state_after;
    int16_t timer_after;
    uint32_t target_after, nearest_after;
    // False for the paths that leave before the pads are zeroed: the idle byte and a fighter that
    // has ended.
    bool pads_cleared;
    std::vector<uint32_t> called;  // 1 stands for the copy's move routine
};

TEST(VsKindsAB856CpuTask, States) {
    // The reloads in these rows equal the draw masked with 0x4FF: 0xFFFF gives 1279, 0x3FF gives
    // 255, 0xF800 gives 0 and 0x400 gives 1024. A zero target skips INPUT, and a zero nearest
    // opponent skips both the move routine and GUARD. The rows with an ended fighter in states 0
    // to 47 go to 49 with the pads untouched, even when the idle byte is set, whereas states 48
    // and 49 clear the pads before freeing.
    const task rows[] = {
        {"waits for the fighter", 0, 5, 0, 1, 0, 0, 0, 0, 0, 5, T0, N0, true, {}},
        {"stands an active fighter", 0, 5, 1, 1, 0, 0, 0, 0, 16, 0, T0, N0, true, {RESET}},
        {"counts down", 16, 5, 1, 1, 0, 0, 0, 0, 16, 4, T0, 0, true, {INPUT, NEAR}},
        {"picks at 0, all run",
         16,
         0,
         1,
         1,
         0,
         OP,
         OP,
         0xFFFF,
         16,
         1279,
         OP,
         OP,
         true,
         {PICK, INPUT, NEAR, 1, GUARD}},
        {"picks below 0",
         16,
         -3,
         1,
         1,
         0,
         OP,
         OP,
         0x3FF,
         16,
         255,
         OP,
         OP,
         true,
         {PICK, INPUT, NEAR, 1, GUARD}},
        {"draw 0 reloads 0",
         16,
         0,
         1,
         1,
         0,
         OP,
         OP,
         0xF800,
         16,
         0,
         OP,
         OP,
         true,
         {PICK, INPUT, NEAR, 1, GUARD}},
        {"no opponent: no input", 16, 0, 1, 1, 0, 0, 0, 0x400, 16, 1024, 0, 0, true, {PICK, NEAR}},
        {"no nearest: no move, no guard", 16, 2, 1, 1, 0, 0, 0, 0, 16, 1, T0, 0, true, {INPUT, NEAR}},
        {"state 17 only clears", 17, 2, 1, 1, 0, 0, 0, 0, 17, 2, T0, N0, true, {}},
        {"idle byte: nothing written", 16, 2, 1, 1, 1, 0, 0, 0, 16, 2, T0, N0, false, {}},
        {"fighter ended while idle: freed", 16, 2, 2, 1, 1, 0, 0, 0, 49, 2, T0, N0, false, {FREE}},
        {"fighter's run freed", 0, 2, 1, 0, 0, 0, 0, 0, 49, 2, T0, N0, false, {FREE}},
        {"state 47 ends too", 47, 2, 3, 1, 0, 0, 0, 0, 49, 2, T0, N0, false, {FREE}},
        {"state 48 frees", 48, 2, 1, 1, 0, 0, 0, 0, 49, 2, T0, N0, true, {FREE}},
        {"state 49 frees", 49, 2, 2, 1, 0, 0, 0, 0, 49, 2, T0, N0, true, {FREE}},
    };
    // Each row gets a new fixture per copy, so no memory or call log carries over from the run
    // before.
    for (const copy &k : COPIES)
        for (const task &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            guest_fixture f(&vs_module);
            // The stubs destroy R4 as a real callee may. A task that relied on R4 surviving a call
            // would pass 0x0600DEAD to the next one and fail the argument check below.
            for (uint32_t a : {RESET, INPUT, k.move, GUARD, FREE})
                f.stub(a, [](sh2_ctx &c) { c.r[4] = 0x0600DEADu; });
            // PICK supplies the new target and NEAR the new opponent; the rows use different
            // results to show which field each one fills.
            f.stub_ret(PICK, r.picked);
            f.stub_ret(NEAR, r.nearest);
            f.random_script({r.draw});
            put_task(f, r.state, r.timer, r.me_state, r.me_run);
            f.put8(k0::STORY_EVENT, r.idle);
            f.c.r[4] = CTL;
            f.run(k.task);
            EXPECT_EQ(f.get16(CTL + ctl::STATE), r.state_after);
            EXPECT_EQ((int16_t)f.get16(CTL + ctl::RETARGET), r.timer_after);
            EXPECT_EQ(gt_hex(f.get32(CTL + ctl::TARGET)), gt_hex(r.target_after));
            EXPECT_EQ(gt_hex(f.get32(CTL + ctl::OPPONENT)), gt_hex(r.nearest_after));
            for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED})
                EXPECT_EQ(f.get16(ME + off), r.pads_cleared ? 0u : PADS) << off;
            // The row lists are shared by the copies, so the marker 1 is replaced by this copy's
            // own move routine before the comparison.
            std::vector<uint32_t> want = r.called;
            for (uint32_t &a : want)
                if (a == 1) a = k.move;
            // The random draw is left out of the list; its effect is checked through the reloaded
            // countdown instead.
            EXPECT_EQ(called_except(f, {RANDOM}), want);
            for (const call_rec &c : f.calls) {
                if (c.addr == RANDOM) continue;
                // RESET, PICK and NEAR work on the fighter, while the input generator, move
                // routine, guard and free take the controller. Passing the wrong record would go
                // unnoticed by the address list alone.
                EXPECT_EQ(gt_hex(c.r[4]),
                          gt_hex(c.addr == RESET || c.addr == PICK || c.addr == NEAR ? ME : CTL));
            }
            // GUARD and FREE are reached by a jump when they come last. The return address must
            // then be the caller's and the stack pointer back at the top, which shows that the
            // task's own frame was already released.
            if (!want.empty() && (want.back() == GUARD || want.back() == FREE)) {
                EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);  // a jump: back to the task runner
                EXPECT_EQ(f.calls.back().r[15], GT_STACK_TOP);
            }
            // Only the row whose single call is RESET puts the fighter into the standing pose:
            // action 16, motion 2 and both velocities 0. In the other rows the four fields must
            // keep what put_task wrote.
            const bool stood = want == std::vector<uint32_t>{RESET};
            EXPECT_EQ(f.get8(ME + act::ACTION), stood ? 16u : 30u);
            EXPECT_EQ(f.get8(ME + act::MOTION), stood ? 2u : 7u);
            EXPECT_EQ(f.get32(ME + act::VX), stood ? 0u : 0x5555u);
            EXPECT_EQ(f.get32(ME + act::VHEIGHT), stood ? 0u : 0x6666u);
        }
}

// ---- The move routines

constexpr uint32_t G = 0x04000000u;  // both floors
constexpr uint32_t F16 = 0x100000;   // 16.0
constexpr int32_t U = 0x10000;       // 1.0

// Positions are 16.16 fixed point, so 0x100000 is 16.0 and 0x37FFFF lies just below 56.0, a way to
// test the last value under a band's limit.
struct place {
    // Signed: a negative value places the opponent at a smaller x and turns the expected direction
    // bit from 0x80 to 0x40.
    int32_t dx;      // O.x - A.x
    uint32_t dz;     // O.z - A.z
    int32_t ay, oy;  // heights above the floor G (positive = higher)
    uint8_t facing = 0, action = 30;
    int16_t gauge = 0;
};

// One path through a decision tree: the situation, the values fed to its random tests, and the
// pads, slot and turn it must end with.
struct outcome {
    const char *name;
    place at;
    // The result of the stubbed chance test. The Frame row uses 0x100 as a failure, so it is the
    // low byte that counts.
    uint32_t chance;
    // Consumed in order. The list must match the path's number of draws exactly, which is how a
    // row proves that a band makes no draw.
    std::vector<uint32_t> draws;
    uint16_t held, pressed, changed;  // K: unchanged
    uint32_t slot;                    // the slot marked, 0 for none
    bool turned;
};

void put_pair(guest_fixture &f, const place &p) {
    // The absolute value is really computed here, since the distance bands depend on it; a plain
    // stub would send rows to the wrong branch.
    f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.put32(CTL + ctl::ACTOR, ME);
    f.put32(CTL + ctl::OPPONENT, OP);
    f.put32(ME + act::FLOOR, G);
    f.put32(OP + act::FLOOR, G);
    // Stored heights shrink as a fighter rises, hence the subtraction: 16.0 above the floor
    // becomes 0x03F00000. With 0 the height equals the floor and the fighter counts as grounded.
    f.put32(ME + act::HEIGHT, G - (uint32_t)p.ay);
    f.put32(OP + act::HEIGHT, G - (uint32_t)p.oy);
    // The fighter stands at x 256.0, far enough in for the leftward rows to keep the opponent's x
    // positive: -144.0 gives 112.0.
    f.put32(ME + act::X, 0x01000000);
    f.put32(OP + act::X, 0x01000000 + (uint32_t)p.dx);
    f.put32(ME + act::DEPTH, 0x00100000);
    f.put32(OP + act::DEPTH, 0x00100000 + p.dz);
    f.put8(ME + act::FACING, p.facing);
    f.put8(ME + act::ACTION, p.action);
    f.put16(ME + act::GAUGE, (uint16_t)p.gauge);
    // The pads are preset rather than zeroed, because some outcomes write 0 to the held word and
    // others leave it alone.
    for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(ME + off, PADS);
    f.c.r[4] = CTL;
}

// In the expected columns K says the word was not written, which differs from an expected 0, a
// real write of zero.
constexpr uint16_t K = PADS;

// Runs the rows over the entries; every draw is scripted, the turn and the chance test stubbed, and only
// the pad words and the done flags may change.
void run_tree(const std::vector<uint32_t> &entries, const outcome *rows, size_t n) {
    // The same rows run on each entry given, so routines that share a tree are held to identical
    // results.
    for (uint32_t e : entries)
        for (size_t i = 0; i < n; ++i) {
            const outcome &r = rows[i];
            SCOPED_TRACE(gt_hex(e) + ": " + r.name);
            guest_fixture f(&vs_module);
            f.stub(TURN);
            f.stub_ret(CHANCE, r.chance);
            size_t next = 0;
            // Values past the end of the script return 0xDEAD but are still counted, so a surplus
            // draw is caught by the count below, even if the outcome happens to match.
            f.stub(RANDOM, [&](sh2_ctx &c) {
                c.r[0] = next < r.draws.size() ? r.draws[next] : 0xDEAD;
                ++next;
            });
            put_pair(f, r.at);
            f.run(e);
            // Fails on too many draws as well as on too few.
            EXPECT_EQ(next, r.draws.size());
            EXPECT_EQ(gt_hex(f.get16(ME + act::HELD)), gt_hex(r.held));
            EXPECT_EQ(gt_hex(f.get16(ME + act::PRESSED)), gt_hex(r.pressed));
            EXPECT_EQ(gt_hex(f.get16(ME + act::CHANGED)), gt_hex(r.changed));
            // The flags lie four bytes apart from +290. All 32 are read, so marking a second slot
            // or the wrong one fails too; slot 0 stands for no mark and must stay clear.
            for (uint32_t s = 0; s < 32; ++s)
                EXPECT_EQ(f.get8(ME + 290 + 4 * s), s == r.slot && r.slot != 0 ? 1u : 0u) << "slot " << s;
            bool turned = false;
            for (const call_rec &c : f.calls) {
                // The chance test is asked about the fighter, not the controller that the move
                // routine receives in R4.
                if (c.addr == CHANCE) {
                    EXPECT_EQ(c.r[4], ME);
                }
                // The turn gets the fighter first and the opponent second. Whether it is called at
                // all depends on the outcome, so this is compared with the row after the loop.
                if (c.addr != TURN) continue;
                turned = true;
                EXPECT_EQ(c.r[4], ME);
                EXPECT_EQ(c.r[5], OP);
            }
            EXPECT_EQ(turned, r.turned);
            // Anything written outside the 128 bytes of command flags and the three pad words
            // fails, including changes to the controller or the opponent.
            f.expect_ram_only(
                {{ME + act::COMMANDS, ME + act::COMMANDS + 128}, {ME + act::HELD, ME + act::CHANGED + 2}});
        }
}

// The frame all six share (run on every move routine): the chance test, the depth gate (for the first
// three types) and the direction toward O.
TEST(VsKindsAB856CpuMove, Frame) {
    // The chance result 0x100 has a zero low byte. The routine must leave without a draw, a turn
    // or a pad write; one that tested the whole register would go on.
    const outcome rows[] = {
        {"chance fails: nothing", {0x100000, 0, 0, 0}, 0x100, {}, K, K, K, 0, false},
    };
    run_tree({vs::F_060ACFC8, vs::F_060ADE3C, vs::F_060AF5A0, vs::F_060B238C, vs::F_060B3FC8, vs::F_060B5620},
             rows, std::size(rows));
}

// Types 8AA0 and AD404: one tree at two addresses.
TEST(VsKindsAB856CpuMove, Tree8aa0) {
    // The hop is drawn only strictly between 128.0 and 160.0; both limits have rows without that
    // draw. Next a parity draw picks the odd or even branch. Odd gives the direction with press 4
    // below 56.0, press 1 alone from 56.0 and press 4 again at 80.0. At 100.0 with gauge 65 the
    // draws 1, 1, 8 mean odd, first test failed, gauge test passed: slot 16, or 17 when facing is
    // 1. Gauge 64 is not enough and makes no third draw.
    const outcome rows[] = {
        {"dz above 16.0 returns", {0x100000, F16 + 1, 0, 0}, 1, {}, K, K, K, 0, false},
        {"dz 16.0 passes", {0x300000, F16, 0, 0}, 1, {1}, 0x80, 4, K, 0, true},
        {"equal x gives 0x40", {0, 0, 0, 0}, 1, {1}, 0x40, 4, K, 0, true},
        {"hop 0x90", {0x900000, 0, 0, 0}, 1, {0x10}, 0x90, K, K, 0, false},
        {"hop 0x50 to the left", {-0x900000, 0, 0, 0}, 1, {0x20}, 0x50, K, K, 0, false},
        {"hop draw fails: parity", {0x900000, 0, 0, 0}, 1, {1, 1, 0}, K, K, 2, 10, true},
        {"dx 128.0: no hop draw", {0x800000, 0, 0, 0}, 1, {0, 0}, K, K, 4, 14, false},
        {"dx 160.0: no hop draw", {0xA00000, 0, 0, 0}, 1, {2, 0}, K, K, 4, 14, false},
        {"odd 55.9", {0x37FFFF, 0, 0, 0}, 1, {1}, 0x80, 4, K, 0, true},
        {"odd 56.0", {0x380000, 0, 0, 0}, 1, {1}, 0, 1, K, 0, true},
        {"odd 80.0", {0x500000, 0, 0, 0}, 1, {1}, 0x80, 4, K, 0, true},
        {"odd A4 toward larger x: 2", {0x600000, 0, 0, 0}, 1, {1, 0}, K, K, 2, 10, true},
        {"odd A4 smaller x: 4", {-0x600000, 0, 0, 0}, 1, {1, 0}, K, K, 4, 10, true},
        {"odd A4 fails, gauge 64: on to T2..T4",
         {0x640000, 0, 0, 0, 0, 30, 64},
         1,
         {1, 1},
         K,
         K,
         K,
         0,
         false},
        {"odd A5 gauge 65", {0x640000, 0, 0, 0, 0, 30, 65}, 1, {1, 1, 8}, K, K, 0x1000, 16, false},
        {"odd A5 facing 1", {0xC00000, 0, 0, 0, 1, 30, 65}, 1, {1, 0}, K, K, 0x1000, 17, false},
        {"odd 512.0: no draw", {0x2000000, 0, 0, 0, 0, 30, 65}, 1, {1}, K, K, K, 0, false},
        {"even B1 slot 11", {0x100000, 0, 0, 0}, 1, {0, 0}, K, K, 0, 11, true},
        {"even B1 fails below 48.0", {0x100000, 0, 0, 0}, 1, {0, 1}, 0, 4, K, 0, true},
        {"even B1 fails at 48.0", {0x300000, 0, 0, 0}, 1, {0, 1}, 0x20, 1, K, 0, true},
        {"even 64.0", {0x400000, 0, 0, 0}, 1, {0}, 0x20, 4, K, 0, true},
        {"even 80.0 B4", {0x500000, 0, 0, 0}, 1, {0, 0}, K, K, 1, 14, false},
        {"even 80.0 B4, B5 fail: toward 1", {0x500000, 0, 0, 0}, 1, {0, 1, 1}, 0x80, 1, K, 0, true},
        {"even 192.0 B5 fails: on", {0xC00000, 0, 0, 0}, 1, {0, 1}, K, K, K, 0, false},
        {"even B5 facing 1", {0xC00000, 0, 0, 0, 1}, 1, {0, 0}, K, K, 4, 15, false},
        {"T2 slot 10", {0x100000, 0, 0, 0x100000}, 1, {0}, K, K, 1, 10, true},
        {"T2 draw fails: slot 8", {0x100000, 0, 0, 0x100000}, 1, {1}, K, K, 1, 8, false},
        {"T2 dy 96.0: slot 8 with 4", {0x300000, 0, 0, 0x600000}, 1, {}, K, K, 4, 8, false},
        {"T2 facing 1: slot 9", {0x700000, 0, 0, 0x100000, 1}, 1, {}, K, K, 4, 9, false},
        {"T3 own higher", {0x100000, 0, 0x100000, 0}, 1, {}, 0x20, 1, K, 0, true},
        {"T3 dy 80.0", {0x100000, 0, 0x500000, 0}, 1, {}, 0x20, 4, K, 0, true},
        {"T3 dx 80.0: nothing", {0x500000, 0, 0x100000, 0}, 1, {}, K, K, K, 0, false},
        {"T4 opponent higher", {0x100000, 0, 0x100000, 0x200000}, 1, {}, 0, 1, K, 0, true},
        {"T4 dx 64.0", {0x400000, 0, 0x100000, 0x200000}, 1, {}, 0, 4, K, 0, true},
        {"T4 dx 112.0: nothing", {0x700000, 0, 0x100000, 0x200000}, 1, {}, K, K, K, 0, false},
        {"T4 dy 96.0: nothing", {0x100000, 0, 0x100000, 0x700000}, 1, {}, K, K, K, 0, false},
    };
    // The T rows use height differences. T2 has only the opponent airborne, T3 only the fighter,
    // T4 both. In T4 the distance is between the two: 112.0 against 16.0 gives 96.0, where nothing
    // is done.
    run_tree({vs::F_060ACFC8, vs::F_060ADE3C}, rows, std::size(rows));
}

// Type AE278.
TEST(VsKindsAB856CpuMove, TreeAe278) {
    // Here a further draw comes before the parity draw: 0x40 and 0x80 pass it and 1 fails, so
    // ordinary rows begin with 1. At 128.0 the script 1, 1, 1, 0x20 means that test failed, odd
    // branch, A6 failed, A7 passed, giving slot 14 with 4. Action 221 has its own short path: the
    // hop is still tried first, and after that only a press of 0x1000 below 128.0 remains.
    const outcome rows[] = {
        {"dz above 16.0 returns", {0x100000, F16 + 1, 0, 0}, 1, {}, K, K, K, 0, false},
        {"dz 16.0 passes", {0x100000, F16, 0, 0}, 1, {1, 1}, 0x80, 4, K, 0, true},
        {"equal x gives 0x40", {0, 0, 0, 0}, 1, {1, 1}, 0x40, 4, K, 0, true},
        {"hop", {0x900000, 0, 0, 0}, 1, {0x30}, 0x90, K, K, 0, false},
        {"dx 128.0: no hop draw", {0x800000, 0, 0, 0}, 1, {1, 1, 0}, K, K, 1, 14, false},
        {"action 221 below 128.0: 0x1000 only", {0x100000, 0, 0, 0, 0, 221}, 1, {}, K, 0x1000, K, 0, false},
        {"action 221 at 128.0: nothing", {0x800000, 0, 0, 0, 0, 221}, 1, {}, K, K, K, 0, false},
        {"action 221 hop first", {0x900000, 0, 0, 0, 0, 221}, 1, {0}, 0x90, K, K, 0, false},
        {"action 221 hop fails", {0x900000, 0, 0, 0, 0, 221}, 1, {1}, K, K, K, 0, false},
        {"1 in 64", {0x100000, 0, 0, 0}, 1, {0x40}, K, K, 0x1000, 14, false},
        {"1 in 64 facing 1", {0x100000, 0, 0, 0, 1}, 1, {0x80}, K, K, 0x1000, 15, false},
        {"odd 64.0", {0x400000, 0, 0, 0}, 1, {1, 1}, 0, 4, K, 0, true},
        {"odd 80.0", {0x500000, 0, 0, 0}, 1, {1, 1}, 0x80, 1, K, 0, true},
        {"odd 96.0", {0x600000, 0, 0, 0}, 1, {1, 1}, 0x80, 4, K, 0, true},
        {"odd 128.0 A6", {0x800000, 0, 0, 0}, 1, {1, 1, 0x10}, K, K, 1, 14, false},
        {"odd A6 fails, A7", {0x800000, 0, 0, 0}, 1, {1, 1, 1, 0x20}, K, K, 4, 14, false},
        {"odd 256.0 A7 only", {0x1000000, 0, 0, 0, 1}, 1, {1, 1, 0}, K, K, 4, 15, false},
        {"odd 512.0: no draw", {0x2000000, 0, 0, 0}, 1, {1, 1}, K, K, K, 0, false},
        {"even 47.9", {0x2FFFFF, 0, 0, 0}, 1, {1, 2}, 0x20, 1, K, 0, true},
        {"even 48.0", {0x300000, 0, 0, 0}, 1, {1, 2}, 0x20, 4, K, 0, true},
        {"even 80.0: slot 10 without a draw", {0x500000, 0, 0, 0}, 1, {1, 2}, K, K, 1, 10, false},
        {"even 128.0 B4", {0x800000, 0, 0, 0}, 1, {1, 2, 0x10}, K, K, 4, 10, false},
        {"even 256.0: on", {0x1000000, 0, 0, 0}, 1, {1, 2}, K, K, K, 0, false},
        {"T2 slot 8 whatever the facing", {0x500000, 0, 0, 0x500000, 1}, 1, {}, K, K, 1, 8, false},
        {"T2 dx 96.0: slot 8 with 4", {0x600000, 0, 0, 0x100000}, 1, {}, K, K, 4, 8, false},
        {"T2 dy 128.0: on", {0x100000, 0, 0, 0x800000}, 1, {}, K, K, K, 0, false},
        {"T3 64.0", {0x400000, 0, 0x100000, 0}, 1, {}, 0x20, 4, K, 0, true},
        {"T3 dy 80.0", {0x100000, 0, 0x500000, 0}, 1, {}, 0x20, 4, K, 0, true},
        {"T4 close", {0x100000, 0, 0x100000, 0x200000}, 1, {}, 0, 1, K, 0, true},
        {"T4 dy 80.0", {0x100000, 0, 0x100000, 0x600000}, 1, {}, 0, 4, K, 0, true},
        {"T4 dx 96.0: nothing", {0x600000, 0, 0x100000, 0x200000}, 1, {}, K, K, K, 0, false},
        {"both airborne level: nothing", {0x100000, 0, 0x100000, 0x100000}, 1, {}, K, K, K, 0, false},
    };
    run_tree({vs::F_060AF5A0}, rows, std::size(rows));
}

// Types AF978, B299C and B45FC: the rows every member shares.
TEST(VsKindsAB856CpuMove, TreeOfThree) {
    // Being more than 16.0 apart in depth does not end these routines as it does the others. With
    // the gauge above 16 and the distance below 256.0 they may still mark a 0x1000 move: at gauge
    // 129 a failed first draw leads to a second, which marks slot 19 for facing 1. A direction may
    // also be joined with 0x20, so 0x80 becomes 0xA0 and 0x40 becomes 0x60.
    const outcome rows[] = {
        {"other line, gauge 16: nothing", {0x100000, F16 + 1, 0, 0, 0, 30, 16}, 1, {}, K, K, K, 0, false},
        {"other line O1", {0x100000, F16 + 1, 0, 0, 0, 30, 17}, 1, {0x10}, K, K, 0x1000, 14, false},
        {"other line O1 fails, O2",
         {0x100000, F16 + 1, 0, 0, 1, 30, 129},
         1,
         {1, 0},
         K,
         K,
         0x1000,
         19,
         false},
        {"other line 256.0: nothing", {0x1000000, F16 + 1, 0, 0, 0, 30, 200}, 1, {}, K, K, K, 0, false},
        {"dz 16.0 passes", {0x100000, F16, 0, 0}, 1, {1}, 0x80, 4, K, 0, true},
        {"equal x gives 0x40", {0, 0, 0, 0}, 1, {1}, 0x40, 4, K, 0, true},
        {"hop", {0x900000, 0, 0, 0}, 1, {0}, 0x90, K, K, 0, false},
        {"dx 160.0: no hop draw", {0xA00000, 0, 0, 0}, 1, {1, 0}, K, K, 4, 14, false},
        {"odd 64.0", {0x400000, 0, 0, 0}, 1, {1}, 0x80, 1, K, 0, true},
        {"odd 96.0", {0x600000, 0, 0, 0}, 1, {1}, 0, 4, K, 0, true},
        {"odd A7 gauge 65", {0x1800000, 0, 0, 0, 1, 30, 65}, 1, {1, 0}, K, K, 0x1000, 17, false},
        {"odd A6 fails, gauge 64: on", {0x800000, 0, 0, 0, 0, 30, 64}, 1, {1, 1}, K, K, K, 0, false},
        {"even below 56.0: slot 20", {0x100000, 0, 0, 0}, 1, {0}, K, K, 4, 20, false},
        {"even slot 21 facing 1", {0x100000, 0, 0, 0, 1}, 1, {0}, K, K, 4, 21, false},
        {"even 64.0", {0x400000, 0, 0, 0}, 1, {0}, 0x20, 4, K, 0, true},
        {"even B4 slot 10", {0x600000, 0, 0, 0}, 1, {0, 0}, K, K, 1, 10, true},
        {"even B4 fails: toward2", {0x600000, 0, 0, 0}, 1, {0, 1}, 0xA0, 4, K, 0, true},
        {"even B4 fails to the left: 0x60", {-0x600000, 0, 0, 0}, 1, {0, 1}, 0x60, 4, K, 0, true},
        {"even B5", {0x800000, 0, 0, 0}, 1, {0, 0}, K, K, 1, 14, false},
        {"even B7", {0x1800000, 0, 0, 0, 0, 30, 65}, 1, {0, 0}, K, K, 0x1000, 10, true},
        {"T2 close, gauge 65", {0x100000, 0, 0, 0x100000, 0, 30, 65}, 1, {0}, K, K, 0x1000, 10, true},
        {"T2 slot 10 with 4", {0x500000, 0, 0, 0x100000}, 1, {}, K, K, 4, 10, true},
        {"T3 slot 12", {0x100000, 0, 0x100000, 0}, 1, {0}, 0, K, K, 12, false},
        {"T3 draw fails", {0x100000, 0, 0x100000, 0}, 1, {1}, 0x20, 1, K, 0, true},
        {"T3 dy 80.0", {0x100000, 0, 0x500000, 0}, 1, {}, 0x20, 4, K, 0, true},
        {"T3 slot 4 with 1", {0x700000, 0, 0x700000, 0}, 1, {0}, K, K, 1, 4, false},
        {"T3 dx 128.0: no draw", {0x800000, 0, 0x700000, 0}, 1, {}, K, K, K, 0, false},
        {"T3 both above 128.0: slot 4 with 4", {0x900000, 0, 0x900000, 0}, 1, {0}, K, K, 4, 4, false},
        {"T4 slot 12", {0x100000, 0, 0x100000, 0x200000}, 1, {0}, 0, K, K, 12, false},
        {"T4 dx 48.0", {0x300000, 0, 0x100000, 0x200000}, 1, {}, 0, 4, K, 0, true},
    };
    // Rows belong here only if all three routines agree; differing results go into the next test.
    run_tree({vs::F_060B238C, vs::F_060B3FC8, vs::F_060B5620}, rows, std::size(rows));
}

// Where the members differ: action 52 and the marks of slot 8.
TEST(VsKindsAB856CpuMove, MembersDiffer) {
    struct row {
        outcome o;
        // The one move routine for which this row holds.
        uint32_t entry;
    };
    // Action 52 writes press 2 early in two of the types. A later outcome may replace it, as at
    // 64.0 where the odd branch leaves 1; AF978 writes it even when the depth gap exceeds 16.0.
    // For slot 8, B299C moves on to 9 when facing is 1, while AF978 keeps 8 and calls the turn.
    const row rows[] = {
        {{"action 52, B299C: 2 even with no outcome", {0x2000000, 0, 0, 0, 0, 52}, 1, {1}, K, 2, K, 0, false},
         vs::F_060B3FC8},
        {{"action 52, AF978", {0x2000000, F16 + 1, 0, 0, 0, 52}, 1, {}, K, 2, K, 0, false}, vs::F_060B238C},
        {{"action 52, a later press overwrites", {0x400000, 0, 0, 0, 0, 52}, 1, {1}, 0x80, 1, K, 0, true},
         vs::F_060B238C},
        {{"action 52, B45FC: nothing", {0x2000000, 0, 0, 0, 0, 52}, 1, {1}, K, K, K, 0, false},
         vs::F_060B5620},
        {{"B6, B299C: slot 9", {0x1000000, 0, 0, 0, 1, 30, 65}, 1, {0, 0}, K, K, 0x1000, 9, false},
         vs::F_060B3FC8},
        {{"B6, B45FC: slot 8", {0x1000000, 0, 0, 0, 0, 30, 65}, 1, {0, 0}, K, K, 0x1000, 8, false},
         vs::F_060B5620},
        {{"B6, AF978: slot 8 and the turn",
          {0x1000000, 0, 0, 0, 1, 30, 65},
          1,
          {0, 0},
          K,
          K,
          0x1000,
          8,
          true},
         vs::F_060B238C},
        {{"T2, B299C: slot 9", {0x100000, 0, 0, 0x100000, 1}, 1, {}, K, K, 1, 9, false}, vs::F_060B3FC8},
        {{"T2, AF978: slot 8 and the turn", {0x100000, 0, 0, 0x100000, 1}, 1, {}, K, K, 1, 8, true},
         vs::F_060B238C},
    };
    // Passes each row as an array of one, so the checks of run_tree apply without change.
    for (const row &r : rows) run_tree({r.entry}, &r.o, 1);
}

}  // namespace
