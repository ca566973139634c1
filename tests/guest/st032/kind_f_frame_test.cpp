// The sixth kind's button sequences, re-run routine, motion step and its arc (motion mode 26).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

// Runs the guest routines one at a time on a zeroed actor record, with their callees stubbed so
// that each call is logged with its address and registers. The motion step picks the arc or the
// common step by motion mode, then enters the re-run routine if its flag is 1. The re-run routine
// in turn offers the frame to the movement, attack and airborne inputs. Because the callees are
// stubs, a changed field was written by the routine under test, except where a stub is given a
// body of its own.
constexpr uint32_t A = 0x060C5000u;
constexpr uint32_t RERUN = 0x060A4EDEu, MOTION = 0x060A4F2Cu, SEQUENCES = 0x060A4F66u, ARC = 0x060A52FCu;
const uint32_t MOVE = st032::F_060A4F88, ATTACK = st032::F_060A5078, AIR = st032::F_060A515E;

std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// R4 carries the actor's address into the routines, so it must be set before each run; the fill
// covers the whole range the tests write their fields into.
void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
}

TEST(St032KindFFrame, ButtonSequences) {
    guest_fixture f(&st032_module);
    actor(f);
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C);
    f.run(SEQUENCES);
    // This has to be an ASSERT: the lines below index calls[1] and calls[2], which must exist.
    ASSERT_EQ(order(f), (std::vector<uint32_t>{game::F_0606CE6E, game::F_0606925C, game::F_0606925C}));
    for (const call_rec &k : f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(f.calls[1].r[5]), "06092C8C");
    EXPECT_EQ(f.calls[1].r[6], 8u);
    EXPECT_EQ(gt_hex(f.calls[2].r[5]), "06092CA4");
    EXPECT_EQ(f.calls[2].r[6], 9u);
    // A tail call is a jump that leaves PR alone, so the callee returns straight to the outer
    // caller, here the sentinel. An ordinary call would have logged an address inside the routine.
    EXPECT_EQ(gt_hex(f.calls[2].pr), gt_hex(SH2_SENTINEL_PR));  // the last one is the tail
}

// The check bits select the inputs in a fixed order: 0x01 movement, 0x02 attack, 0x08 airborne.
// 0x0B therefore tries all three and 0x09 leaves out the attack.
TEST(St032KindFFrame, RerunRoutine) {
    struct row {
        const char *name;
        uint32_t checks, reaction;
        std::vector<uint32_t> started;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"all three, nothing starts", 0x0B, 0, {}, {MOVE, ATTACK, AIR}},
        {"an attack skips the airborne input", 0x0B, 0, {ATTACK}, {MOVE, ATTACK}},
        {"the movement result is not tested", 0x09, 0, {MOVE}, {MOVE, AIR}},
        {"a pending reaction: nothing", 0xFF, 1, {}, {}},
        {"bits 0x04, 0x10 and up select nothing", 0xF4, 0, {}, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f);
        // A test of the whole register would take 0xFF00 for a start, and the first row would lose
        // its airborne call.
        for (uint32_t s : {MOVE, ATTACK, AIR}) f.stub_ret(s, 0xFF00);  // only the low byte counts
        // This loop must come after the defaults, since its 1 has to replace the 0xFF00 given for
        // the same address.
        for (uint32_t s : w.started) f.stub_ret(s, 1);
        f.put8(A + act::CHECKS, w.checks);
        f.put8(A + act::REACTION, w.reaction);
        f.run(RERUN);
        EXPECT_EQ(order(f), w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
}

// The check byte is read again before each test.
TEST(St032KindFFrame, RerunReadsTheChecksAfresh) {
    guest_fixture f(&st032_module);
    actor(f);
    // Movement swaps 0x03 for 0x08 during the run. A routine holding on to the first value would
    // go on to the attack and miss the airborne input.
    f.stub(MOVE, [](sh2_ctx &c) { sh2_bus_wr8(c.r[4] + act::CHECKS, 0x08); });
    f.stub(ATTACK);
    f.stub(AIR);
    f.put8(A + act::CHECKS, 0x03);
    f.run(RERUN);
    EXPECT_EQ(order(f), (std::vector<uint32_t>{MOVE, AIR}));
}

TEST(St032KindFFrame, MotionStep) {
    struct row {
        const char *name;
        uint32_t mode, rerun;
        std::vector<uint32_t> calls;
        uint32_t rerun_after;
    };
    const row rows[] = {
        {"mode 26: the arc", 26, 0, {st032::F_060A52FC}, 0},
        {"mode 2: the common step, then the re-run", 2, 1, {game::F_0606943C, RERUN}, 0},
        {"mode 27: the common step", 27, 0, {game::F_0606943C}, 0},
        {"re-run flag 2: neither run nor cleared", 26, 2, {st032::F_060A52FC}, 2},
        {"re-run flag 0xFF", 5, 0xFF, {game::F_0606943C}, 0xFF},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f);
        for (uint32_t s : {st032::F_060A52FC, game::F_0606943C, RERUN}) f.stub(s);
        f.put8(A + act::MOTION, w.mode);
        f.put8(A + act::RERUN, w.rerun);
        f.run(MOTION);
        EXPECT_EQ(order(f), w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        // With the re-run routine stubbed, the change from 1 to 0 in the second row is the motion
        // step's own store.
        EXPECT_EQ(f.get8(A + act::RERUN), w.rerun_after);
    }
}

// Mode 26: one frame of the arc; it lands only once the height passes the floor.
TEST(St032KindFFrame, Arc) {
    struct row {
        const char *name;
        uint32_t facing, height, vheight;
        uint32_t x_after, height_after;
        bool lands;
    };
    // AHEIGHT is added to VHEIGHT before VHEIGHT moves the height: 0x00200000 + (0xFFFF0000 +
    // 0x4000) wraps to 0x001F4000. Larger heights are lower, and 0x002FC000 + 0x4000 only equals
    // the floor, so one unit more is needed to land. Facing 0 adds VX to X, facing 1 subtracts it.
    const row rows[] = {
        {"facing 0 rising", 0, 0x00200000u, 0xFFFF0000u, 0x00530000u, 0x001F4000u, false},
        {"facing 1 reaches the floor exactly", 1, 0x002FC000u, 0x00000000u, 0x004D0000u, 0x00300000u, false},
        {"facing 1 passes the floor", 1, 0x002FC001u, 0x00000000u, 0x004D0000u, 0x00300001u, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f);
        f.stub(game::F_0606ACC0);
        f.put8(A + act::FACING, w.facing);
        f.put32(A + act::X, 0x00500000u);
        f.put32(A + act::VX, 0x00030000u);
        f.put32(A + act::FLOOR, 0x00300000u);
        f.put32(A + act::HEIGHT, w.height);
        f.put32(A + act::VHEIGHT, w.vheight);
        f.put32(A + act::AHEIGHT, 0x4000u);
        f.run(ARC);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x_after));
        // The landing row ends one unit below the floor, so the arc itself does not clamp the
        // height.
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.height_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vheight + 0x4000u));
        ASSERT_EQ(f.calls.size(), w.lands ? 1u : 0u);
    }
}

}  // namespace
