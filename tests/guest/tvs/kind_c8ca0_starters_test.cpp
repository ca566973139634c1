// Kind 060C8CA0's eleven move starters at TVS.BIN's addresses: the restart and speed clear called with
// their TVS.BIN return points, the action, mode and fields of each row in their order (R0 the offset of
// the last store), the ground point of the four mode-32 starters by facing, and the gauge move's cost.
#include <gtest/gtest.h>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t RESTART = 0x0606DAC0, CLEAR = 0x0606DAE2, SPEND = 0x0606E8F8;
constexpr uint32_t X = 0x00300000, GROUND = 0x00500000, Z = 0x00200000, KEPT = 0x5A5A5A5A;
constexpr uint32_t NONE = 0xFFFFFFFFu;

// A fighter whose speed longs, +212 and posture show every field a starter writes or keeps.
void fighter(guest_fixture &f, uint8_t facing) {
    f.fill(F, F + 0x200, 0x5A);
    f.put32(F + 124, X);
    f.put32(F + 120, GROUND);
    f.put32(F + 132, Z);
    f.put8(F + 187, facing);
    f.c.r[4] = F;
    f.stub(RESTART, [](sh2_ctx &c) { c.r[4] = 0; });  // the object is reloaded from R14 for the clear
    f.stub(CLEAR, [&f](sh2_ctx &) {
        for (uint32_t o = 136; o <= 156; o += 4) f.put32(F + o, 0);
    });
}

TEST(TvsKindC8ca0Starters, Rows) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t facing;
        uint8_t action, mode;
        bool clear;                 // the speed clear after the restart
        uint32_t v136, v140, v144;  // NONE: as left (kept, or 0 after the clear)
        bool carry;                 // long +212 = 0
        uint32_t r0;
    } rows[] = {
        {"dash forward", 0x060C6886, 0, 23, 19, true, 0x00080000, NONE, NONE, true, 212},
        {"dash back", 0x060C68B8, 1, 24, 19, true, 0xFFF80000, NONE, NONE, true, 212},
        {"burst", 0x060C68EA, 0, 192, 28, true, NONE, NONE, NONE, true, 212},
        {"flight", 0x060C6916, 1, 52, 37, true, NONE, NONE, NONE, true, 212},
        {"hand beam keeps the speeds", 0x060C6942, 0, 170, 34, false, NONE, NONE, NONE, false, 272},
        {"beam 128.0, facing 0", 0x060C6964, 0, 162, 32, false, X + 0x00800000, GROUND, Z + 0x00C00000, false,
         272},
        {"beam 256.0, facing 1", 0x060C69E4, 1, 162, 32, false, X - 0x01000000, GROUND, Z + 0x00C00000, false,
         272},
        {"beam 160.0, facing 2 as 1", 0x060C6A34, 2, 162, 32, false, X - 0x00A00000, GROUND, Z + 0x00C00000,
         false, 272},
        {"beam 384.0, facing 0", 0x060C6A84, 0, 162, 32, false, X + 0x01800000, GROUND, Z + 0x00C00000, false,
         272},
        {"twin sparks", 0x060C6AD4, 1, 176, 35, true, NONE, NONE, NONE, true, 212},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        fighter(f, r.facing);
        f.run(r.entry);
        ASSERT_EQ(f.calls.size(), r.clear ? 2u : 1u);
        EXPECT_EQ(f.calls[0].addr, RESTART);
        EXPECT_EQ(f.calls[0].r[4], F);
        EXPECT_EQ(f.calls[0].pr, r.entry + 0x0A);
        if (r.clear) {
            EXPECT_EQ(f.calls[1].addr, CLEAR);
            EXPECT_EQ(f.calls[1].r[4], F);
            EXPECT_EQ(f.calls[1].pr, r.entry + 0x12);
        }
        EXPECT_EQ(f.get8(F + 86), r.action);
        EXPECT_EQ(f.get8(F + 263), r.mode);
        EXPECT_EQ(f.get8(F + 272), 0u);
        const uint32_t left = r.clear ? 0 : KEPT;
        EXPECT_EQ(f.get32(F + 136), r.v136 != NONE ? r.v136 : left);
        EXPECT_EQ(f.get32(F + 140), r.v140 != NONE ? r.v140 : left);
        EXPECT_EQ(f.get32(F + 144), r.v144 != NONE ? r.v144 : left);
        for (uint32_t o : {148u, 152u, 156u}) EXPECT_EQ(f.get32(F + o), left) << o;
        EXPECT_EQ(f.get32(F + 212), r.carry ? 0u : KEPT);
        EXPECT_EQ(f.c.r[0], r.r0);
    }
}

// The gauge move: 64 points asked of the gauge routine; a refusal returns its low byte with nothing
// changed, a payment starts action 217 in mode 40 with the charge 128.0.
TEST(TvsKindC8ca0Starters, GaugeMove) {
    for (uint32_t refused : {0x101u, 0x100u}) {
        SCOPED_TRACE(gt_hex(refused));
        guest_fixture f(&tvs_module);
        fighter(f, 0);
        f.stub_ret(SPEND, refused);
        f.run(0x060C6B30);
        ASSERT_GE(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, SPEND);
        EXPECT_EQ(f.calls[0].r[4], F);
        EXPECT_EQ(f.calls[0].r[5], 64u);
        EXPECT_EQ(f.calls[0].pr, 0x060C6B3Cu);
        if (refused & 0xFF) {
            EXPECT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(f.c.r[0], 1u);
            for (uint32_t o : {86u, 263u, 272u}) EXPECT_EQ(f.get8(F + o), 0x5Au) << o;
            EXPECT_EQ(f.get32(F + 156), KEPT);
            continue;
        }
        ASSERT_EQ(f.calls.size(), 3u);
        EXPECT_EQ(f.calls[1].addr, RESTART);
        EXPECT_EQ(f.calls[1].pr, 0x060C6B4Cu);
        EXPECT_EQ(f.calls[2].addr, CLEAR);
        EXPECT_EQ(f.calls[2].pr, 0x060C6B54u);
        EXPECT_EQ(f.get8(F + 86), 217u);
        EXPECT_EQ(f.get8(F + 263), 40u);
        EXPECT_EQ(f.get8(F + 272), 0u);
        EXPECT_EQ(f.get32(F + 156), 0x00800000u);
        EXPECT_EQ(f.get32(F + 136), 0u);
        EXPECT_EQ(f.get32(F + 212), KEPT);
        EXPECT_EQ(f.c.r[0], 272u);
    }
}

}  // namespace
