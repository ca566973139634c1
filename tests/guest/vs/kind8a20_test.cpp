// VS.BIN's fighter kind 8A20: the command chooser over the group mask and the motion step's mode
// dispatch and re-run.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;

std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

}  // namespace

// Nothing while a reaction is pending; the mask's bits 0x01, 0x04, 0x10, 0x02, 0x08 in that order; the
// basic-movement check's result not looked at; a group's result with a non-zero low byte ends the chain.
TEST(VsKind8A20, Chooser) {
    const uint32_t MOVE = eng::F_06093914, GA = eng::F_06093D1E, GB = eng::F_06093EBA, GC = eng::F_06093AC2,
                   GD = eng::F_06093C64;
    struct row {
        const char *name;
        uint8_t reaction, mask;
        uint32_t taker, result;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"reaction pending: nothing", 1, 0x1F, 0, 0, {}},
        {"mask 0: nothing", 0, 0x00, 0, 0, {}},
        {"mask 0x01: the movement check only", 0, 0x01, 0, 0, {MOVE}},
        {"movement's 1 does not stop", 0, 0x1F, MOVE, 1, {MOVE, GA, GB, GC, GD}},
        {"group A's 1 stops", 0, 0x1F, GA, 1, {MOVE, GA}},
        {"group A's 2 stops", 0, 0x1F, GA, 2, {MOVE, GA}},
        {"group A's 0x100: low byte 0, on", 0, 0x14, GA, 0x100, {GA, GB}},
        {"group B stops", 0, 0x1E, GB, 1, {GA, GB}},
        {"group C stops", 0, 0x0A, GC, 1, {GC}},
        {"all decline", 0, 0x1E, 0, 0, {GA, GB, GC, GD}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t g : {MOVE, GA, GB, GC, GD})
            f.stub(g, [g, &r](sh2_ctx &c) { c.r[0] = g == r.taker ? r.result : 0; });
        f.put8(A + act::REACTION, r.reaction);
        f.put8(A + act::CHECKS, r.mask);
        f.c.r[4] = A;
        f.run(eng::F_06093FDE);
        EXPECT_EQ(called(f), r.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
    }
}

// Modes 26-34 by their routines, any other the common modes (also while a reaction is pending); the
// chooser once more when +274 is exactly 1.
TEST(VsKind8A20, MotionStep) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        uint32_t routine;
        bool chooser;
        uint8_t rerun_after;
    };
    const row rows[] = {
        {"mode 25: common", 25, 0, eng::F_0606A534, false, 0},
        {"mode 26", 26, 1, eng::F_06092C18, true, 0},
        {"mode 27", 27, 0, eng::F_06092F12, false, 0},
        {"mode 28", 28, 0, eng::F_06092F72, false, 0},
        {"mode 29", 29, 0, eng::F_06093278, false, 0},
        {"mode 30", 30, 0, eng::F_06093580, false, 0},
        {"mode 31", 31, 0, eng::F_06093632, false, 0},
        {"mode 32", 32, 0, eng::F_06093716, false, 0},
        {"mode 33", 33, 0, eng::F_0609377C, false, 0},
        {"mode 34, re-run 2 kept", 34, 2, eng::F_06093810, false, 2},
        {"mode 35: common, re-run", 35, 1, eng::F_0606A534, true, 0},
        {"mode 2: common", 2, 0, eng::F_0606A534, false, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(r.routine);
        f.stub(eng::F_06093FDE);
        f.put8(A + act::MOTION, r.mode);
        f.put8(A + act::RERUN, r.rerun);
        f.put8(A + act::REACTION, 5);
        f.c.r[4] = A;
        f.run(eng::F_06094054);
        std::vector<uint32_t> want{r.routine};
        if (r.chooser) want.push_back(eng::F_06093FDE);
        EXPECT_EQ(called(f), want);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
        EXPECT_EQ(f.get8(A + act::RERUN), r.rerun_after);
    }
}
