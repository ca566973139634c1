// Fighter kind 060C0EA4's set-up, frame routine, check runner and action runner at TVS.BIN's addresses:
// its parameter block, the reaction hand-over to its own routines, the check order with the stop rule and
// the R0 the runner leaves, and the motion routines of its modes with the re-run.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t SETUP = 0x060C0EA4, FRAME = 0x060C0840, CHECKS = 0x060C0710, ACTIONS = 0x060C0780;

std::vector<uint32_t> called(const guest_fixture &f, const std::vector<uint32_t> &of) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls)
        for (uint32_t a : of)
            if (c.addr == a) out.push_back(a);
    return out;
}

// The set-up: the kind's parameter block (TVS.BIN's own, 0x3D8 above VS.BIN's) and scale 1.0, R0 = 164.
TEST(TvsKindC0ea4, SetUp) {
    guest_fixture f(&tvs_module);
    f.c.r[4] = F;
    f.run(SETUP);
    EXPECT_EQ(f.get32(F + 208), 0x060D90B8u);
    EXPECT_EQ(f.get16(F + 164), 0x0100u);
    EXPECT_EQ(f.c.r[0], 164u);
}

// The frame routine: action 192 first only in actions 96 to 98 with a negative x acceleration and the
// pressed bit 0x0004; then 184 and 186 to the kind's reaction routines, every other code to the shared
// reaction dispatch, each with R4 = the fighter.
TEST(TvsKindC0ea4, FrameRoutine) {
    constexpr uint32_t A192 = 0x0606C614, R184 = 0x060BEB4A, R186 = 0x060BEBC0, COMMON = 0x0606AA10;
    struct {
        const char *name;
        uint8_t action, reaction;
        int32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"code 184", 16, 184, 0, 0, {R184}},
        {"code 186", 16, 186, 0, 0, {R186}},
        {"code 185", 16, 185, 0, 0, {COMMON}},
        {"code 0", 16, 0, 0, 0, {COMMON}},
        {"action 96: 192, then the dispatch", 96, 0, -1, 4, {A192, COMMON}},
        {"action 98 with code 186", 98, 186, -0x10000, 0xFFFF, {A192, R186}},
        {"action 95", 95, 0, -1, 4, {COMMON}},
        {"action 99", 99, 184, -1, 4, {R184}},
        {"acceleration 0", 97, 0, 0, 4, {COMMON}},
        {"no press of 0x0004", 97, 0, -1, 0xFFFB, {COMMON}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {A192, R184, R186, COMMON}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.put8(F + 86, r.action);
        f.put8(F + 275, r.reaction);
        f.put32(F + 148, (uint32_t)r.ax);
        f.put16(F + 420, r.pressed);
        f.c.r[4] = F;
        f.run(FRAME);
        EXPECT_EQ(called(f, {A192, R184, R186, COMMON}), r.calls);
    }
}

// The check runner: nothing while a reaction is pending (R0 = the code sign-extended); then bits 0, 2, 1,
// 3 of +273, read afresh before each test; the low byte of bit 2's or bit 1's result stops it; R0 is the
// last routine's low byte or the last +273 read, sign-extended.
TEST(TvsKindC0ea4, CheckRunner) {
    constexpr uint32_t B0 = 0x060C0024, B2 = 0x060C041A, B1 = 0x060C01EA, B3 = 0x060C0394;
    struct {
        const char *name;
        uint8_t reaction, checks;
        uint32_t r2, r1, r3;  // results of the bit-2, bit-1 and bit-3 routines
        uint8_t bit0_sets;    // what the bit-0 routine writes to +273 (0: leaves it)
        std::vector<uint32_t> calls;
        uint32_t r0;
    } rows[] = {
        {"reaction 184 blocks", 184, 0x0F, 0, 0, 0, 0, {}, 0xFFFFFFB8},
        {"bit 0 only: its result not looked at", 0, 0x01, 0, 0, 0, 0, {B0}, 1},
        {"bit 2 result 0x100 goes on", 0, 0x05, 0x100, 0, 0, 0, {B0, B2}, 5},
        {"bit 2 result 1 stops", 0, 0x0F, 1, 0, 0, 0, {B0, B2}, 1},
        {"bit 1 result 0xFF stops", 0, 0x0E, 0, 0xFF, 0, 0, {B2, B1}, 0xFFFFFFFF},
        {"bit 3's low byte sign-extended", 0, 0x0A, 0, 0, 0x1C3, 0, {B1, B3}, 0xFFFFFFC3},
        {"bit 4 calls nothing", 0, 0x10, 0, 0, 0, 0, {}, 0x10},
        {"+273 read sign-extended", 0, 0x81, 0, 0, 0, 0, {B0}, 0xFFFFFF81},
        {"bit 0's routine turns on bit 3", 0, 0x01, 0, 0, 7, 0x08, {B0, B3}, 7},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(B0, [&f, &r](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], F);
            if (r.bit0_sets) f.put8(F + 273, r.bit0_sets);
            c.r[0] = 0x77;
            c.r[4] = 0;  // a routine may leave R4 changed: each call loads it again
        });
        for (const auto &[a, r0] : {std::pair{B2, r.r2}, std::pair{B1, r.r1}, std::pair{B3, r.r3}})
            f.stub(a, [r0 = r0](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                c.r[0] = r0;
                c.r[4] = 0;
            });
        f.put8(F + 275, r.reaction);
        f.put8(F + 273, r.checks);
        f.c.r[4] = F;
        f.run(CHECKS);
        EXPECT_EQ(called(f, {B0, B2, B1, B3}), r.calls);
        EXPECT_EQ(f.c.r[0], r.r0);
    }
}

// The action runner: modes 26 to 33 to the kind's motion routines, any other mode to the shared motion
// step; then the check runner once more only when +274 is exactly 1, and +274 cleared.
TEST(TvsKindC0ea4, ActionRunner) {
    constexpr uint32_t SHARED = 0x0606A90C;
    const uint32_t modes[8] = {0x060BEEA0, 0x060BEF0C, 0x060BF01C, 0x060BF1B2,
                               0x060BF1EA, 0x060BF23C, 0x060BF314, 0x060BF9D2};
    std::vector<uint32_t> all(modes, modes + 8);
    all.push_back(SHARED);
    all.push_back(CHECKS);
    struct {
        const char *name;
        uint8_t mode, rerun;
        uint32_t routine;
        bool rechecks;
        uint8_t rerun_after;
    } rows[] = {
        {"mode 26", 26, 0, modes[0], false, 0}, {"mode 27", 27, 0, modes[1], false, 0},
        {"mode 28", 28, 0, modes[2], false, 0}, {"mode 29", 29, 0, modes[3], false, 0},
        {"mode 30", 30, 0, modes[4], false, 0}, {"mode 31", 31, 0, modes[5], false, 0},
        {"mode 32", 32, 0, modes[6], false, 0}, {"mode 33", 33, 1, modes[7], true, 0},
        {"mode 25", 25, 1, SHARED, true, 0},    {"mode 34", 34, 0, SHARED, false, 0},
        {"mode 0", 0, 2, SHARED, false, 2},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : all) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.put8(F + 263, r.mode);
        f.put8(F + 274, r.rerun);
        f.c.r[4] = F;
        f.run(ACTIONS);
        std::vector<uint32_t> want{r.routine};
        if (r.rechecks) want.push_back(CHECKS);
        EXPECT_EQ(called(f, all), want);
        EXPECT_EQ(f.get8(F + 274), r.rerun_after);
    }
}

}  // namespace
