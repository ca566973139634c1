// VS.BIN's fighter kind 8C60: the motion step (which routine each mode runs, the re-run of the command
// chooser) and the reaction step (the action-192 check, the kind's own reaction 184).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "kind8c60_cases.h"

using namespace k8c60;

namespace {

constexpr uint32_t STEP = 0x0609AC66, REACT = 0x0609AD0C, CHOOSER = 0x0609AC00;
const uint32_t MODES[] = {0x06099194, 0x0609948E, 0x06099594, 0x06099670,
                          0x06099770, 0x060997F2, 0x06099AF0, vs::F_0606A534};

}  // namespace

// Exactly one routine per mode: the kind's own for 26, 27, 28, 30, 31, 32 and 33, the shared step for
// every other (29 and 34 on included); the flag +274 left alone when it is not 1.
TEST(VsKind8C60Steps, MotionModes) {
    const struct {
        uint8_t mode;
        uint32_t routine;
    } rows[] = {{26, 0x06099194},     {27, 0x0609948E},     {28, 0x06099594},     {30, 0x06099670},
                {31, 0x06099770},     {32, 0x060997F2},     {33, 0x06099AF0},     {0, vs::F_0606A534},
                {25, vs::F_0606A534}, {29, vs::F_0606A534}, {34, vs::F_0606A534}, {255, vs::F_0606A534}};
    for (const auto &r : rows) {
        SCOPED_TRACE(int(r.mode));
        guest_fixture f(&vs_module);
        for (uint32_t a : MODES) f.stub(a);
        f.stub(CHOOSER);
        f.put8(A + act::MOTION, r.mode);
        f.put8(A + act::RERUN, 2);
        f.c.r[4] = A;
        f.run(STEP);
        EXPECT_EQ(called(f), std::vector<uint32_t>{r.routine});
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(f.get8(A + act::RERUN), 2u);
    }
}

// The re-run flag: 1 runs the chooser after the mode's routine (even one that set the flag itself),
// then the flag is 0; a pending reaction makes the re-run choose nothing, the flag is cleared all the
// same.
TEST(VsKind8C60Steps, RerunFlag) {
    {
        guest_fixture f(&vs_module);
        f.stub(0x06099594, [&f](sh2_ctx &) { f.put8(A + act::RERUN, 1); });
        f.stub(CHOOSER);
        f.put8(A + act::MOTION, 28);
        f.c.r[4] = A;
        f.run(STEP);
        EXPECT_EQ(called(f), (std::vector<uint32_t>{0x06099594, CHOOSER}));
        EXPECT_EQ(f.calls[1].r[4], A);
        EXPECT_EQ(f.calls[1].pr, 0x0609AD00u);
        EXPECT_EQ(f.get8(A + act::RERUN), 0u);
    }
    {
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606A534);
        for (uint32_t g : {MOVE, GA, GB, GC, GD}) f.stub(g);
        f.put8(A + act::RERUN, 1);
        f.put8(A + act::REACTION, 5);
        f.put8(A + act::CHECKS, 0x1F);
        f.c.r[4] = A;
        f.run(STEP);
        EXPECT_EQ(called(f), std::vector<uint32_t>{vs::F_0606A534});
        EXPECT_EQ(f.get8(A + act::RERUN), 0u);
    }
}

// The reaction step: action 96..98 with a negative X acceleration and a new 0x0004 first starts action
// 192; then reaction 184 is the kind's starter, every other value the shared dispatcher (both jumps
// with R4 = the fighter and the caller's PR).
TEST(VsKind8C60Steps, Reaction) {
    const struct {
        const char *name;
        uint8_t action;
        int32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"96, ax < 0, 0x0004", 96, -1, 0x0004, 0, {vs::F_0606C23C, vs::F_0606A638}},
        {"98, and reaction 184 after it", 98, -0x10000, 0x0005, 184, {vs::F_0606C23C, E5E}},
        {"95 is outside", 95, -1, 0x0004, 0, {vs::F_0606A638}},
        {"99 is outside", 99, -1, 0x0004, 0, {vs::F_0606A638}},
        {"97, ax = 0", 97, 0, 0x0004, 0, {vs::F_0606A638}},
        {"97, no 0x0004", 97, -1, 0x0003, 0, {vs::F_0606A638}},
        {"reaction 184", 16, 0, 0, 184, {E5E}},
        {"reaction 185", 16, 0, 0, 185, {vs::F_0606A638}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606C23C);
        f.stub(vs::F_0606A638);
        f.stub(E5E);
        f.put8(A + act::ACTION, r.action);
        f.put32(A + act::AX, (uint32_t)r.ax);
        f.put16(A + act::PRESSED, r.pressed);
        f.put8(A + act::REACTION, r.reaction);
        f.c.r[4] = A;
        f.run(REACT);
        EXPECT_EQ(called(f), r.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
    }
}

// Inner entries of both steps inside their frame (R14, PR): the mode tests from R0 and T, the calls
// through R3, the re-run check, the flag's store from R0 and R3; the reaction test from its action read.
TEST(VsKind8C60Steps, InnerEntries) {
    const sh2_saves S{14, SH2_PR};
    const struct {
        const char *name;
        uint32_t entry;
        uint32_t r0, r3;
        bool t;
        uint8_t rerun;
        std::vector<uint32_t> calls;
        uint8_t rerun_after;
    } rows[] = {
        {"AC74: T set, mode 26", 0x0609AC74, 0, 0, true, 0, {0x06099194}, 0},
        {"AC74: T clear, R0 = 31", 0x0609AC74, 31, 0, false, 0, {0x06099770}, 0},
        {"AC7E: R0 = 32 through R3", 0x0609AC7E, 32, 0, false, 0, {0x060997F2}, 0},
        {"ACA6: mode 28", 0x0609ACA6, 0, 0, false, 0, {0x06099594}, 0},
        {"ACB0: mode 30 through R3", 0x0609ACB0, 0, 0, false, 0, {0x06099670}, 0},
        {"AC8C: T set, mode 33", 0x0609AC8C, 0, 0, true, 0, {0x06099AF0}, 0},
        {"AC8C: T clear, the shared step", 0x0609AC8C, 33, 0, false, 0, {vs::F_0606A534}, 0},
        {"ACB2: the routine in R3", 0x0609ACB2, 0, 0x06099670, false, 1, {0x06099670, CHOOSER}, 0},
        {"ACF4: the check, flag 1", 0x0609ACF4, 0, 0, false, 1, {CHOOSER}, 0},
        {"ACFA: T clear, no re-run", 0x0609ACFA, 0, 0, false, 1, {}, 1},
        {"AD04: the flag from R3", 0x0609AD04, 274, 7, false, 1, {}, 7},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t a : MODES) f.stub(a);
        f.stub(CHOOSER);
        f.put8(A + act::RERUN, r.rerun);
        run_inside(f, S, 0, r.entry, [&r](sh2_ctx &c) {
            c.r[14] = A;
            c.r[0] = r.r0;
            c.r[3] = r.r3;
            c.t = r.t;
        });
        EXPECT_EQ(called(f), r.calls);
        EXPECT_EQ(f.get8(A + act::RERUN), r.rerun_after);
    }
    // The reaction step entered at its action read and at its jump with PR popped.
    {
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606C23C);
        f.stub(vs::F_0606A638);
        f.put8(A + act::ACTION, 97);
        f.put32(A + act::AX, 0xFFFF0000u);
        f.put16(A + act::PRESSED, 4);
        f.push_arg(f.c.r[14]);
        f.push_arg(SH2_SENTINEL_PR);
        f.c.r[14] = A;
        f.c.r[0] = 86;
        f.c.pr = 0xA5A50010u;
        EXPECT_EQ(f.run_raw(0x0609AD14), SH2_SENTINEL_PR);
        EXPECT_EQ(called(f), (std::vector<uint32_t>{vs::F_0606C23C, vs::F_0606A638}));
        EXPECT_EQ(f.calls[0].pr, 0x0609AD3Au);
        EXPECT_EQ(f.c.r[15], (uint32_t)GT_STACK_TOP);
    }
    {
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606A638);
        run_inside(f, sh2_saves{14}, 0, 0x0609AD5A, [](sh2_ctx &c) { c.r[4] = c.r[14] = A; });
        EXPECT_EQ(called(f), std::vector<uint32_t>{vs::F_0606A638});
        EXPECT_EQ(f.calls[0].r[3], vs::F_0606A638);
        EXPECT_EQ(f.calls[0].r[4], A);
    }
}
