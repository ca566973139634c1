// The special fighter's starters, command update, dashes and point-costing attack, ST051.BIN's body
// held 0x1294 lower, and the starters and pieces of ST05VS.BIN's own.
#include <gtest/gtest.h>

#include "guest/st05vs/module.h"
#include "stage/special_fighter_cases.h"

namespace {

using namespace special_fighter_cases;

const special_holder ST05VS{&st05vs_module, -0x1294};

SPECIAL_FIGHTER_TESTS(St05vsSpecialFighterStarts, ST05VS)

// Action 23 of kind A and action 184 of kind B: the special fighter's starters at their own addresses.
TEST(St05vsSpecialFighterStarts, KindsStartersAtTheirOwnAddresses) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, motion;
        uint32_t vx, height;
    };
    const row rows[] = {
        {"23", 0x0609D2B2, 23, 19, 0x00040000u, 0x00500000u},
        {"184", 0x0609E85E, 184, 2, 0, 0x00700000u},
    };
    const special_holder SAME{&st05vs_module, 0};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(SAME);
        r.f.put32(A + act::FLOOR, 0x00700000u);
        r.f.put32(A + act::HEIGHT, 0x00500000u);
        r.run(SAME, w.entry);
        EXPECT_EQ(r.names(), "06C5F0 06C612");
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(w.entry + 0x0A));
        EXPECT_EQ(gt_hex(r.f.calls[1].pr), gt_hex(w.entry + 0x12));
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(r.f.get32(A + act::CARRY), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height));
    }
}

// The end of the action-216 starter (R14 = the actor, its frame pushed): X acceleration R3, height
// acceleration 0.25.
TEST(St05vsSpecialFighterStarts, LeapTailStoresTheAccelerations) {
    rig r(ST05VS);
    r.f.push_arg(0x11111111u);
    r.f.push_arg(SH2_SENTINEL_PR);
    r.f.c.r[15] = GT_STACK_TOP - 8;
    r.f.c.r[14] = A;
    r.f.c.r[3] = 0xFFFFC000u;
    r.f.run_raw(0x0609AD0C);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), gt_hex(0xFFFFC000u));
    EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(0x00004000u));
    EXPECT_EQ(gt_hex(r.f.c.r[14]), gt_hex(0x11111111u));
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
}

// The dashes' inner entries: the short dash's last record fields and spawn (R4 = the record), the long
// dash's record from the position on (R0 = 124).
TEST(St05vsSpecialFighterStarts, DashInnerEntriesFillAndSpawn) {
    for (uint32_t entry : {0x0609B03Eu, 0x0609B0E4u}) {
        SCOPED_TRACE(gt_hex(entry));
        rig r(ST05VS);
        r.f.fill(REQ, REQ + 56, 0xEE);
        r.f.put8(A + act::FACING, 1);
        r.f.put32(A + act::X, 0x00500000u);
        r.f.put16(A + act::DEPTH_BIAS, 0x0042);
        r.f.push_arg(0x11111111u);
        r.f.push_arg(SH2_SENTINEL_PR);
        r.f.c.r[15] = GT_STACK_TOP - 8;
        r.f.c.r[14] = A;
        r.f.c.r[4] = REQ;
        r.f.c.r[0] = act::X;
        r.f.run_raw(entry);
        EXPECT_EQ(r.names(), "077FFC");
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(REQ));
        EXPECT_EQ(r.f.get8(REQ + 55), 0u);
        EXPECT_EQ(r.f.get16(REQ + 46), 0x42u);
        EXPECT_EQ(gt_hex(r.f.get32(REQ + 4)), gt_hex(entry == 0x0609B0E4u ? 0x00500000u : KEPT));
    }
}

}  // namespace
