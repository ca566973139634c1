// VS.BIN's fighter kind of 0609FAB8: the set-up and the twelve action starters (the action reset and
// the speed clear first, then the action, mode, stance, speeds and the carried speed), and their inner
// entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t L = 0x10000u;
constexpr uint32_t OLD_SPEED = 0x11111111u, OLD_CARRY = 0x22222222u;
constexpr uint16_t OLD_PHASE = 0x3333;
constexpr uint32_t SPEEDS[6] = {act::VX, act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD};

// A fighter with stale speeds, carried speed, phase and stance; the reset recorded, the speed clear
// clearing the six longs as the service does.
void stale_fighter(guest_fixture &f) {
    f.fill(A, A + 440, 0x5C);
    for (uint32_t off : SPEEDS) f.put32(A + off, OLD_SPEED);
    f.put32(A + act::CARRY, OLD_CARRY);
    f.put16(A + act::MODE_TIMER, OLD_PHASE);
    f.put8(A + act::CROUCH, 0x77);
    f.stub(vs::F_0606D6E8);
    f.stub(vs::F_0606D70A, [](sh2_ctx &c) {
        for (uint32_t off : SPEEDS) sh2_bus_wr32(c.r[4] + off, 0);
    });
}

struct starter_row {
    const char *name;
    uint32_t entry;
    uint8_t action, mode, stance;
    uint32_t speed[6];  // +136, +140, +144, +148, +152, +156
    bool carry_kept, phase_cleared;
    uint32_t ret1, ret2;  // the two calls' return points
};

// clang-format off
const starter_row STARTERS[] = {
    {"A 23/19", 0x0609FAC6, 23, 19, 0, {8 * L}, false, false, 0x0609FAD0, 0x0609FAD6},
    {"B 220/26", 0x0609FAF8, 220, 26, 0, {0, 0xFFF80000u}, false, false, 0x0609FB02, 0x0609FB08},
    {"C 221/27", 0x0609FB2A, 221, 27, 0, {0, 8 * L}, false, false, 0x0609FB34, 0x0609FB3A},
    {"D 52/28", 0x0609FB5C, 52, 28, 0, {}, false, false, 0x0609FB66, 0x0609FB6C},
    {"E 24/21", 0x0609FB88, 24, 21, 0, {0xFFFC0000u, 0xFFFD0000u, 0, 0, 0x3000}, true, false, 0x0609FB92, 0x0609FB98},
    {"F 49/1", 0x0609FBC2, 49, 1, 1, {0x18000}, true, false, 0x0609FBCC, 0x0609FBD2},
    {"H 217/30", 0x0609FC50, 217, 30, 0, {}, false, true, 0x0609FC5A, 0x0609FC60},
    {"I 222/31", 0x0609FC80, 222, 31, 0, {0x28000}, false, false, 0x0609FC92, 0x0609FC98},
    {"J 223/31", 0x0609FCB6, 223, 31, 0, {0x48000}, false, false, 0x0609FCC8, 0x0609FCCE},
    {"K 224/32", 0x0609FCEC, 224, 32, 0, {2 * L, 6 * L, 0, 0x2000, 0xFFFFC000u}, false, false, 0x0609FCFE, 0x0609FD04},
    {"L 224/32", 0x0609FD34, 224, 32, 0, {4 * L, 4 * L, 0, 0x2000, 0xFFFFE000u}, false, false, 0x0609FD46, 0x0609FD4C},
};
// clang-format on

void expect_started(const guest_fixture &f, const starter_row &r) {
    EXPECT_EQ(f.get8(A + act::ACTION), r.action);
    EXPECT_EQ(f.get8(A + act::MOTION), r.mode);
    EXPECT_EQ(f.get8(A + act::CROUCH), r.stance);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.get32(A + SPEEDS[i]), r.speed[i]);
    }
    EXPECT_EQ(f.get32(A + act::CARRY), r.carry_kept ? OLD_CARRY : 0u);
    EXPECT_EQ(f.get16(A + act::MODE_TIMER), r.phase_cleared ? 0u : OLD_PHASE);
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(f.calls[0].addr, vs::F_0606D6E8);
    EXPECT_EQ(f.calls[0].r[4], A);
    EXPECT_EQ(f.calls[0].pr, r.ret1);
    EXPECT_EQ(f.calls[1].addr, vs::F_0606D70A);
    EXPECT_EQ(f.calls[1].r[4], A);
    EXPECT_EQ(f.calls[1].pr, r.ret2);
}

// Every starter: the two calls first (a listed field survives the clear, an unlisted one ends 0), its
// action, mode, stance and speeds; E and F keep +212, the others clear it; only H clears the phase
// here (G below); nothing outside the fighter and the frame is written.
TEST(VsKind9FAB8Starters, FieldsAfterTheClearingCalls) {
    for (const starter_row &r : STARTERS) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        stale_fighter(f);
        f.c.r[4] = A;
        f.run(r.entry);
        f.expect_ram_only({{A, A + 440}});
        expect_started(f, r);
    }
}

// G is entered past its head with R14 and PR pushed by the flight routine: it pops them and returns to
// the popped PR, with the phase +180 cleared.
TEST(VsKind9FAB8Starters, SingleShotStarterPopsItsCallersPushes) {
    const starter_row g{"G 216/29", 0x0609FC24, 216, 29, 0, {}, false, true, 0x0609FC2A, 0x0609FC30};
    guest_fixture f(&vs_module);
    stale_fighter(f);
    f.push_arg(0x06071234u);  // R14 as the flight routine pushed it
    f.push_arg(0x06075678u);  // its caller's PR
    f.c.r[4] = A;
    EXPECT_EQ(f.run_raw(g.entry), 0x06075678u);
    EXPECT_EQ(f.c.r[14], 0x06071234u);
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    expect_started(f, g);
}

// The set-up writes the parameter record and the scale 1.0 only; 0609FABA stores R3 as found.
TEST(VsKind9FAB8Starters, SetUp) {
    struct row {
        const char *name;
        uint32_t entry, r3, params;
    } rows[] = {
        {"head", 0x0609FAB8, 0x06001234u, vs::KIND9FAB8_PARAMS},
        {"past the load", 0x0609FABA, 0x06001234u, 0x06001234u},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.fill(A, A + 440, 0x5C);
        f.c.r[4] = A;
        f.c.r[3] = r.r3;
        f.run(r.entry);
        f.expect_ram_only({{A + act::PARAMS, A + act::PARAMS + 4}, {A + act::SCALE, A + act::SCALE + 2}});
        EXPECT_EQ(f.get32(A + act::PARAMS), r.params);
        EXPECT_EQ(f.get16(A + act::SCALE), 0x0100u);
        EXPECT_EQ(f.c.r[0], 164u);
        EXPECT_EQ(f.c.r[2], 0x0100u);
    }
}

// Inner entries: what each takes from the registers it finds and which calls it still makes.
TEST(VsKind9FAB8Starters, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        int pre;  // saves on the stack: 0, R14 only, or R14 and PR
        uint32_t r0, r2, r3, r4;
        std::vector<uint32_t> calls;
        uint8_t action, mode, stance;
        uint32_t vx, vy, carry;
    } rows[] = {
        {"A: the mode byte from R2", 0x0609FAE2, 2, 263, 9, 0, 0, {}, 0x5C, 9, 0, 8 * L, OLD_SPEED, 0},
        {"A: stance, speed and +212 from R4 and R3",
         0x0609FAE6,
         2,
         0,
         0,
         3 * L,
         5,
         {},
         0x5C,
         0x5C,
         5,
         3 * L,
         OLD_SPEED,
         5},
        {"B: the stance byte at +R0 from R4, the speed from R3",
         0x0609FB1A,
         2,
         272,
         0,
         7 * L,
         0,
         {},
         0x5C,
         0x5C,
         0,
         OLD_SPEED,
         7 * L,
         0},
        {"C: the reset through R3",
         0x0609FB30,
         2,
         0,
         0,
         vs::F_0606D6E8,
         A,
         {vs::F_0606D6E8, vs::F_0606D70A},
         221,
         27,
         0,
         0,
         8 * L,
         0},
        {"D: the first call's slot alone", 0x0609FB64, 2, 0, 0, 0, A, {vs::F_0606D70A}, 52, 28, 0, 0, 0, 0},
        {"D: the mode byte at +R0 from R2",
         0x0609FB78,
         2,
         263,
         40,
         0,
         0,
         {},
         0x5C,
         40,
         0,
         OLD_SPEED,
         OLD_SPEED,
         0},
        {"E: the second call's slot alone",
         0x0609FB96,
         2,
         0,
         0,
         0,
         0,
         {},
         24,
         21,
         0,
         0xFFFC0000u,
         0xFFFD0000u,
         OLD_CARRY},
        {"F: R0 += 9, the stance from R2",
         0x0609FBE0,
         2,
         263,
         1,
         0,
         0,
         {},
         0x5C,
         0x5C,
         1,
         0x18000,
         OLD_SPEED,
         OLD_CARRY},
        {"G: +212 at R0 - 60 from R4",
         0x0609FC46,
         2,
         272,
         0,
         0,
         6,
         {},
         0x5C,
         0x5C,
         0x5C,
         OLD_SPEED,
         OLD_SPEED,
         6},
        {"H's last pop runs I whole",
         0x0609FC7E,
         1,
         0,
         0,
         0,
         A,
         {vs::F_0606D6E8, vs::F_0606D70A},
         222,
         31,
         0,
         0x28000,
         0,
         0},
        {"I: the speed clear through R2",
         0x0609FC94,
         2,
         0,
         vs::F_0606D70A,
         0,
         0,
         {vs::F_0606D70A},
         222,
         31,
         0,
         0x28000,
         0,
         OLD_CARRY},
        {"I: the second call's slot alone",
         0x0609FC96,
         2,
         0,
         0,
         0,
         0,
         {},
         222,
         31,
         0,
         0x28000,
         OLD_SPEED,
         OLD_CARRY},
        {"K: R14 pushed, +212 from R3",
         0x0609FCF0,
         1,
         0,
         0,
         9,
         A,
         {vs::F_0606D6E8, vs::F_0606D70A},
         224,
         32,
         0,
         2 * L,
         6 * L,
         9},
        {"L: R14 pushed, +212 at +R0 from R3",
         0x0609FD3C,
         1,
         212,
         0,
         4,
         0,
         {vs::F_0606D6E8, vs::F_0606D70A},
         224,
         32,
         0,
         4 * L,
         4 * L,
         4},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        stale_fighter(f);
        f.put8(A + act::ACTION, 0x5C);
        f.put8(A + act::MOTION, 0x5C);
        f.put8(A + act::CROUCH, 0x5C);
        if (r.pre >= 1) f.push_arg(f.c.r[14]);
        if (r.pre == 2) f.push_arg(f.c.pr);
        const uint32_t r14 = f.c.r[14], pr = f.c.pr;
        f.c.r[14] = A;
        f.c.r[0] = r.r0;
        f.c.r[2] = r.r2;
        f.c.r[3] = r.r3;
        f.c.r[4] = r.r4;
        EXPECT_EQ(f.run_raw(r.entry), pr);
        EXPECT_EQ(f.c.r[14], r14);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        std::vector<uint32_t> calls;
        for (const call_rec &c : f.calls) calls.push_back(c.addr);
        EXPECT_EQ(calls, r.calls);
        EXPECT_EQ(f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(f.get8(A + act::MOTION), r.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), r.stance);
        EXPECT_EQ(f.get32(A + act::VX), r.vx);
        EXPECT_EQ(f.get32(A + act::VHEIGHT), r.vy);
        EXPECT_EQ(f.get32(A + act::CARRY), r.carry);
    }
}

}  // namespace
