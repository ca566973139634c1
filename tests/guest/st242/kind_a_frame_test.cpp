// Kind A's motion step: the routine of each motion mode, the checks run again on the re-run flag; and
// the entries inside the checks and the motion step.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"

namespace {

// The actor record shared by both tests: the motion step gets it in R4, the inner entries in R14.
constexpr uint32_t A = 0x060C1000u;

// Keeps the call order, so a row can demand that the mode's routine runs before the checks.
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

struct frame_rig {
    guest_fixture f{&st242_module};
    frame_rig() {
        // Both the mode routines and the checks are stubbed, so a row sees just the dispatch and
        // none of the movement.
        for (uint32_t s : {st242::F_0609A924, st242::F_0609AC1E, st242::F_0609AD24, st242::F_0609AE00,
                           st242::F_0609AF00, st242::F_0609AF82, st242::F_0609B280, game::F_0606943C,
                           st242::F_0609C390, st242::F_0609BE3A, st242::F_0609BFE2})
            f.stub(s);
        f.fill(A, A + 440, 0);
    }
};

TEST(St242KindAFrame, MotionStep) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        uint32_t routine;
        uint8_t rerun_after;
    };
    // Modes 29, 34 and 2 all end in the same GAME.BIN step, while the other modes listed have a
    // routine at an address of this module. The last two rows differ in the re-run flag alone.
    const row rows[] = {
        {"26: the transformation", 26, 0, st242::F_0609A924, 0},
        {"27: the rising attack", 27, 0, st242::F_0609AC1E, 0},
        {"28: the steered dash", 28, 0, st242::F_0609AD24, 0},
        {"29: GAME.BIN's step", 29, 0, game::F_0606943C, 0},
        {"30: the afterimage dash", 30, 0, st242::F_0609AE00, 0},
        {"31: GAME.BIN's mode routine", 31, 0, st242::F_0609AF00, 0},
        {"32: the blast", 32, 0, st242::F_0609AF82, 0},
        {"33: the charged burst", 33, 0, st242::F_0609B280, 0},
        {"34: GAME.BIN's step", 34, 0, game::F_0606943C, 0},
        {"2 with the re-run flag: the checks again", 2, 1, game::F_0606943C, 0},
        {"a re-run flag of 2 stays", 2, 2, game::F_0606943C, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        frame_rig h;
        h.f.put8(A + act::MOTION, w.mode);
        h.f.put8(A + act::RERUN, w.rerun);
        h.f.c.r[4] = A;
        h.f.run(st242::F_0609C3F6);
        std::vector<uint32_t> want{w.routine};
        // Only the value 1 asks for a second pass. It is used up, so the flag reads 0 afterwards;
        // a flag of 2 adds no call and still reads 2.
        if (w.rerun == 1) want.push_back(st242::F_0609C390);
        EXPECT_EQ(called(h.f), want);
        for (const call_rec &r : h.f.calls) EXPECT_EQ(r.r[4], A);
        EXPECT_EQ(h.f.get8(A + act::RERUN), w.rerun_after);
    }
}

// The entries with the frame in place (R14 = the actor): 0609C430 past the mode 27 call, 0609C3CC past
// the reduced special-move check (T: its R0's low byte was 0).
TEST(St242KindAFrame, EntriesInside) {
    struct row {
        const char *name;
        uint32_t entry;
        bool t;
        // Bit 0x02 lets the ground check run and bit 0x08 the air check: 0x0A calls both, ground
        // first, and 0x08 the air check alone.
        uint8_t checks, rerun;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"0609C430: the re-run test", 0x0609C430, false, 0, 1, {st242::F_0609C390}},
        {"0609C430: no re-run", 0x0609C430, false, 0, 0, {}},
        {"0609C3CC: T set, both attack checks",
         0x0609C3CC,
         true,
         0x0A,
         0,
         {st242::F_0609BE3A, st242::F_0609BFE2}},
        {"0609C3CC: T set, the air check only", 0x0609C3CC, true, 0x08, 0, {st242::F_0609BFE2}},
        {"0609C3CC: T clear ends", 0x0609C3CC, false, 0x0A, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        frame_rig h;
        h.f.put8(A + act::CHECKS, w.checks);
        h.f.put8(A + act::RERUN, w.rerun);
        // The frame the entry will pop: the saved R14 below, the return address on top.
        h.f.push_arg(0x14141414u);
        h.f.push_arg(0x06001230u);
        // R4 is 0, so the A seen in each call must have been copied from R14. T stands in for the
        // result of the check that would have run just before.
        h.f.c.r[14] = A, h.f.c.r[4] = 0, h.f.c.t = w.t;
        EXPECT_EQ(gt_hex(h.f.run_raw(w.entry)), "06001230");
        EXPECT_EQ(gt_hex(h.f.c.r[14]), "14141414");
        EXPECT_EQ(gt_hex(h.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(called(h.f), w.calls);
        for (const call_rec &r : h.f.calls) EXPECT_EQ(r.r[4], A);
        // The one row that starts with the flag at 1 must find it cleared; the others began at 0
        // and must not have set it.
        EXPECT_EQ(h.f.get8(A + act::RERUN), 0u);
    }
}

}  // namespace
