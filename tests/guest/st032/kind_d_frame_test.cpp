// The fourth kind's button sequences and motion step: the breathing by action, the wobbles and
// the shrink, the motion by mode, and the re-run flag.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

constexpr uint32_t A = 0x060C5000u, MOTION = 0x060A413Au;
// The shared steps that surround the wobbles and the special motions: breathing comes first,
// COMMON is the default motion, and RERUN comes last.
const uint32_t BREATHE = game::F_0606EFDA, COMMON = game::F_0606943C, RERUN = st032::F_060A40F0;
// The digits give the action number that selects the wobble, so W25 is expected for action 25.
const uint32_t W25 = st032::F_060A309C, W26 = st032::F_060A310C, W101 = st032::F_060A328C,
               W107 = st032::F_060A3310, W112 = st032::F_060A3190;
// These are numbered by motion mode, not by action: M26 replaces COMMON when the mode byte is 26.
const uint32_t M26 = st032::F_060A33B4, M27 = st032::F_060A36C8, M28 = st032::F_060A3930,
               M29 = st032::F_060A3AAC;

// Lists the recorded calls by address in the order they happened, so one comparison catches a
// missing, extra or misplaced call.
std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// Clears the record, then stubs the twelve routines the motion step can reach here, so a run tests
// the dispatch alone. A test that needs a stub with an effect must install it after this call.
void prepare(guest_fixture &f, uint32_t action, uint32_t mode) {
    f.fill(A, A + 440, 0);
    f.put8(A + act::ACTION, action);
    f.put8(A + act::MOTION, mode);
    for (uint32_t a : {BREATHE, COMMON, RERUN, W25, W26, W101, W107, W112, M26, M27, M28, M29}) f.stub(a);
    f.c.r[4] = A;
}

TEST(St032KindDFrame, ButtonSequences) {
    guest_fixture f(&st032_module);
    prepare(f, 16, 0);
    f.stub(game::F_0606CE6E), f.stub(game::F_0606925C);
    f.run(0x060A3DAA);
    // An ASSERT, because the loop below indexes calls 1 to 3 and must not run when the list is
    // shorter.
    ASSERT_EQ(order(f), (std::vector<uint32_t>{game::F_0606CE6E, game::F_0606925C, game::F_0606925C,
                                               game::F_0606925C}));
    // Paired by index: the call that gets table 0x06092CEC in R5 must get slot 8 in R6, and so on.
    const uint32_t tables[3] = {0x06092CEC, 0x06092E96, 0x06092EAE}, slots[3] = {8, 10, 11};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(gt_hex(f.calls[1 + i].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[1 + i].r[5]), gt_hex(tables[i]));
        EXPECT_EQ(f.calls[1 + i].r[6], slots[i]);
        EXPECT_NE(f.calls[1 + i].pr, SH2_SENTINEL_PR);  // an ordinary call, the last one too
    }
}

TEST(St032KindDFrame, ByAction) {
    struct row {
        const char *name;
        uint32_t action;
        // A zero amplitude means that no breathing call is expected, so the step is then not
        // compared.
        uint32_t amplitude, step;  // the breathing's R5 and R6; 0 = none
        uint32_t wobble;
    };
    // The neighbours of the handled actions matter as much as the actions: 15, 106 and 110 must
    // fall through to the common step alone.
    const row rows[] = {
        {"16", 16, 8, 0x20, 0},       {"22", 22, 8, 0x20, 0},
        {"23", 23, 0x10, 0x40, 0},    {"25: wobble only", 25, 0, 0, W25},
        {"26", 26, 0, 0, W26},        {"27", 27, 0x10, 0x40, 0},
        {"51", 51, 0x10, 0x40, 0},    {"96", 96, 0x20, 0x40, 0},
        {"100", 100, 0x20, 0x40, 0},  {"101: no breathing", 101, 0, 0, W101},
        {"102", 102, 0x20, 0x40, 0},  {"106: nothing", 106, 0, 0, 0},
        {"107", 107, 0, 0, W107},     {"110: nothing", 110, 0, 0, 0},
        {"111", 111, 0x20, 0x40, 0},  {"112", 112, 0, 0, W112},
        {"113", 113, 0x20, 0x40, 0},  {"162", 162, 0x20, 0x40, 0},
        {"15: nothing", 15, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        // Mode 2 has no motion routine of its own, so COMMON closes the expected list in each row.
        prepare(f, w.action, 2);
        f.run(MOTION);
        std::vector<uint32_t> want;
        if (w.amplitude) want.push_back(BREATHE);
        if (w.wobble) want.push_back(w.wobble);
        want.push_back(COMMON);
        EXPECT_EQ(order(f), want);
        if (w.amplitude) {
            // The breathing gets the address of the part at +120, not the start of the record.
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A + 120));
            EXPECT_EQ(f.calls[0].r[5], w.amplitude);
            EXPECT_EQ(f.calls[0].r[6], w.step);
        }
    }
}

// A wobble that changes the action makes a later test match.
TEST(St032KindDFrame, ActionReadAfresh) {
    guest_fixture f(&st032_module);
    prepare(f, 25, 2);
    // Replaces the plain stub with one that rewrites the action byte. The test for 107 comes after
    // the one for 25, so it sees the new value; an action cached on entry would give W25 and
    // COMMON only.
    f.stub(W25, [](sh2_ctx &c) { sh2_bus_wr8(c.r[4] + act::ACTION, 107); });
    f.run(MOTION);
    EXPECT_EQ(order(f), (std::vector<uint32_t>{W25, W107, COMMON}));
}

TEST(St032KindDFrame, Shrink) {
    // The value drops by one only while it is positive as a signed halfword: 0x100 becomes 0xFF, 0
    // stays, and 0xFFF0, which is -16, stays too.
    const std::pair<uint32_t, uint32_t> rows[] = {{0x100, 0xFF}, {0, 0}, {0xFFF0, 0xFFF0}};
    for (const auto &[before, after] : rows) {
        SCOPED_TRACE(before);
        guest_fixture f(&st032_module);
        prepare(f, 114, 2);
        f.put16(A + act::STRETCH_Y, before);
        f.run(MOTION);
        EXPECT_EQ(gt_hex(f.get16(A + act::STRETCH_Y)), gt_hex(after));
    }
}

// Modes 26 to 29 run their own routine instead of COMMON, and 25 and 30 mark the edges of that
// range. The re-run follows the motion, and only for a flag of exactly 1, which is then cleared.
TEST(St032KindDFrame, ByModeAndRerun) {
    struct row {
        const char *name;
        uint32_t mode, rerun;
        std::vector<uint32_t> calls;
        uint32_t rerun_after;
    };
    const row rows[] = {
        {"26", 26, 0, {M26}, 0},
        {"27", 27, 0, {M27}, 0},
        {"28", 28, 0, {M28}, 0},
        {"29 and the re-run", 29, 1, {M29, RERUN}, 0},
        {"25: the common step", 25, 0, {COMMON}, 0},
        {"30: the common step", 30, 0, {COMMON}, 0},
        {"re-run flag 2 kept", 3, 2, {COMMON}, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        // Action 200 triggers neither breathing nor a wobble, so the lists hold only the motion
        // and the re-run.
        prepare(f, 200, w.mode);
        f.put8(A + act::RERUN, w.rerun);
        f.run(MOTION);
        EXPECT_EQ(order(f), w.calls);
        for (const call_rec &k : f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::RERUN), w.rerun_after);
    }
}

}  // namespace
