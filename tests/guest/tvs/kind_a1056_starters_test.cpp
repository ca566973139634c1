// Fighter kind 060A1056's set-up and twelve action starters at TVS.BIN's addresses: the restart and the
// speed clear through TVS.BIN's services with TVS.BIN's return points, then the action, mode, stance,
// speeds and +212; the stores of action 216 from 060A0008 under its caller's pushes; the return slots
// entered on their own, and an inner entry that resumes its starter.
#include <gtest/gtest.h>

#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "interpreted.h"
#include "runtime/sh2_mem.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t L = 0x10000u;
constexpr uint32_t RESTART = 0x0606DAC0, CLEAR = 0x0606DAE2;
constexpr uint32_t OLD_SPEED = 0x11111111u, OLD_CARRY = 0x22222222u;
constexpr uint16_t OLD_WORD180 = 0x3333;
constexpr uint32_t SPEEDS[6] = {136, 140, 144, 148, 152, 156};

// A fighter with stale speeds, momentum, word +180 and stance; the restart logged, the clear zeroing the
// six longs as the service does.
void stale_fighter(guest_fixture &f) {
    f.fill(A, A + 440, 0x5C);
    for (uint32_t off : SPEEDS) f.put32(A + off, OLD_SPEED);
    f.put32(A + 212, OLD_CARRY);
    f.put16(A + 180, OLD_WORD180);
    f.put8(A + 272, 0x77);
    f.stub(RESTART);
    f.stub(CLEAR, [](sh2_ctx &c) {
        for (uint32_t off : SPEEDS) sh2_bus_wr32(c.r[4] + off, 0);
    });
}

struct starter_row {
    const char *name;
    uint32_t entry;
    uint8_t action, mode, stance;
    uint32_t speed[6];  // +136, +140, +144, +148, +152, +156
    bool carry_kept, word180_cleared;
    uint32_t ret1, ret2;  // the two calls' return points
};

// clang-format off
const starter_row STARTERS[] = {
    {"23/19", 0x0609FE9E, 23, 19, 0, {8 * L}, false, false, 0x0609FEA8, 0x0609FEAE},
    {"220/26", 0x0609FED0, 220, 26, 0, {0, 0xFFF80000u}, false, false, 0x0609FEDA, 0x0609FEE0},
    {"221/27", 0x0609FF02, 221, 27, 0, {0, 8 * L}, false, false, 0x0609FF0C, 0x0609FF12},
    {"52/28", 0x0609FF34, 52, 28, 0, {}, false, false, 0x0609FF3E, 0x0609FF44},
    {"24/21", 0x0609FF60, 24, 21, 0, {0xFFFC0000u, 0xFFFD0000u, 0, 0, 0x3000}, true, false, 0x0609FF6A, 0x0609FF70},
    {"49/1", 0x0609FF9A, 49, 1, 1, {0x18000}, true, false, 0x0609FFA4, 0x0609FFAA},
    {"217/30", 0x060A0028, 217, 30, 0, {}, false, true, 0x060A0032, 0x060A0038},
    {"222/31", 0x060A0058, 222, 31, 0, {0x28000}, false, false, 0x060A006A, 0x060A0070},
    {"223/31", 0x060A008E, 223, 31, 0, {0x48000}, false, false, 0x060A00A0, 0x060A00A6},
    {"224/32 at 2.0 / 6.0", 0x060A00C4, 224, 32, 0, {2 * L, 6 * L, 0, 0x2000, 0xFFFFC000u}, false, false, 0x060A00D6, 0x060A00DC},
    {"224/32 at 4.0 / 4.0", 0x060A010C, 224, 32, 0, {4 * L, 4 * L, 0, 0x2000, 0xFFFFE000u}, false, false, 0x060A011E, 0x060A0124},
};
// clang-format on

void expect_fields(const guest_fixture &f, const starter_row &r) {
    EXPECT_EQ(f.get8(A + 86), r.action);
    EXPECT_EQ(f.get8(A + 263), r.mode);
    EXPECT_EQ(f.get8(A + 272), r.stance);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(gt_hex(f.get32(A + SPEEDS[i])), gt_hex(r.speed[i])) << SPEEDS[i];
    EXPECT_EQ(f.get32(A + 212), r.carry_kept ? OLD_CARRY : 0u);
    EXPECT_EQ(f.get16(A + 180), r.word180_cleared ? 0u : OLD_WORD180);
}

void expect_started(const guest_fixture &f, const starter_row &r) {
    expect_fields(f, r);
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(f.calls[0].addr, RESTART);
    EXPECT_EQ(f.calls[0].r[4], A);
    EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(r.ret1));
    EXPECT_EQ(f.calls[1].addr, CLEAR);
    EXPECT_EQ(f.calls[1].r[4], A);
    EXPECT_EQ(gt_hex(f.calls[1].pr), gt_hex(r.ret2));
}

// Every starter: the two calls first (a listed speed survives the clear, the others end 0), its action,
// mode and stance (1 only for 49), its speeds; 24 and 49 keep +212, the others clear it; 217 clears
// +180; nothing outside the fighter is written.
TEST(TvsKindA1056Starters, FieldsAfterTheClearingCalls) {
    for (const starter_row &r : STARTERS) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stale_fighter(f);
        f.c.r[4] = A;
        f.run(r.entry);
        f.expect_ram_only({{A, A + 440}});
        expect_started(f, r);
    }
}

// Action 216's stores from 060A0008 (its head is no entry): under the two saves its caller pushed it
// writes 216/29, +180, the stance and +212 and returns to the popped PR with R14 restored, calling
// nothing.
TEST(TvsKindA1056Starters, Action216StoresUnderItsCallersPushes) {
    const starter_row g{
        "216/29", 0x060A0008, 216, 29, 0, {OLD_SPEED, OLD_SPEED, OLD_SPEED, OLD_SPEED, OLD_SPEED, OLD_SPEED},
        false,    true,       0,   0};
    guest_fixture f(&tvs_module);
    stale_fighter(f);
    f.push_arg(0x06071234u);  // R14 as the caller pushed it
    f.push_arg(0x06075678u);  // the caller's PR
    f.c.r[14] = A;
    EXPECT_EQ(f.run_raw(g.entry), 0x06075678u);
    EXPECT_EQ(f.c.r[14], 0x06071234u);
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    expect_fields(f, g);
    EXPECT_TRUE(f.calls.empty());
}

// The set-up: TVS.BIN's parameter record and the scale 1.0; its return slot 0609FE9C entered on its own
// stores the scale R2 at +R0 and runs on into the starter of action 23.
TEST(TvsKindA1056Starters, SetUpAndItsReturnSlot) {
    guest_fixture f(&tvs_module);
    f.fill(A, A + 440, 0x5C);
    f.c.r[4] = A;
    f.run(0x0609FE90);
    f.expect_ram_only({{A + 208, A + 212}, {A + 164, A + 166}});
    EXPECT_EQ(gt_hex(f.get32(A + 208)), gt_hex(0x060D8938));
    EXPECT_EQ(f.get16(A + 164), 0x0100u);

    guest_fixture g(&tvs_module);
    stale_fighter(g);
    g.c.r[4] = A;
    g.c.r[0] = 164;
    g.c.r[2] = 0x0180;
    g.run(0x0609FE9C);
    EXPECT_EQ(g.get16(A + 164), 0x0180u);
    expect_started(g, STARTERS[0]);
}

// The return slots of 220, 52 and 222 entered on their own pop R14 and run on into the next starter,
// which returns to the caller; a listed inner entry between the body's points (0609FEA4) runs the
// starter of action 23 from its start.
TEST(TvsKindA1056Starters, ReturnSlotsAndAResumedEntry) {
    struct row {
        const char *name;
        uint32_t entry;
        bool r14_pushed;
        const starter_row &next;
    } rows[] = {
        {"220's slot", 0x0609FF00, true, STARTERS[2]},
        {"52's slot", 0x0609FF5E, true, STARTERS[4]},
        {"222's slot", 0x060A008C, true, STARTERS[8]},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stale_fighter(f);
        if (r.r14_pushed) f.push_arg(0x06071234u);
        f.c.r[4] = A;
        EXPECT_EQ(f.run_raw(r.entry), SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        if (r.r14_pushed) {
            EXPECT_EQ(f.c.r[14], 0x06071234u);
        }
        expect_started(f, r.next);
    }
}

// The listed entries between the routines' points have no row: they run interpreted.
TEST(TvsKindA1056Starters, InterpretedBetweenPoints) {
    expect_interpreted({0x0609FEA4});
}

}  // namespace
