// The fourth character kind's setters: each row's calls, action, mode and stores, the points asked
// before action 222, and the inner entries with the registers found there.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st241/module.h"
#include "guest/st241/st241.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t VX0 = 0x00012345u, CARRY0 = 0x7777u, CARRIED = 0xCAFEu;
constexpr uint32_t H0 = 0x00400000u, FLOOR0 = 0x00C00000u;

struct seen_call {
    uint32_t addr, r4;
    bool operator==(const seen_call &) const = default;
};

// A fixture whose GAME.BIN callees log their call: the carry leaves CARRIED in +212, the speeds' reset
// clears +136..+156, the points are paid when half of R5 is below them (R0 = 0x100 then: a low byte 0).
struct setter_rig {
    guest_fixture f{&st241_module};
    std::vector<seen_call> calls;
    setter_rig(int16_t points) {
        f.stub(game::F_0606C62E, [this](sh2_ctx &c) {
            calls.push_back({game::F_0606C62E, c.r[4]});
            f.put32(c.r[4] + act::CARRY, CARRIED);
        });
        f.stub(game::F_0606C5F0, [this](sh2_ctx &c) { calls.push_back({game::F_0606C5F0, c.r[4]}); });
        f.stub(game::F_0606C612, [this](sh2_ctx &c) {
            calls.push_back({game::F_0606C612, c.r[4]});
            for (uint32_t o = 136; o <= 156; o += 4) f.put32(c.r[4] + o, 0);
        });
        f.stub(game::F_0606C66E, [this](sh2_ctx &c) { calls.push_back({game::F_0606C66E, c.r[4]}); });
        f.stub(game::F_0606D428, [this](sh2_ctx &c) {
            calls.push_back({game::F_0606D428, c.r[4]});
            EXPECT_EQ(c.r[5], 64u);
            const int16_t p = (int16_t)f.get16(c.r[4] + 246);
            c.r[0] = (int32_t)(c.r[5] / 2) < p ? 0x100u : 1u;
            if (c.r[0] == 0x100u) f.put16(c.r[4] + 246, (uint16_t)(p - (int16_t)c.r[5]));
        });
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, 16);
        f.put8(A + act::MOTION, 1);
        f.put8(A + act::CROUCH, 1);
        f.put32(A + act::VX, VX0);
        f.put32(A + act::CARRY, CARRY0);
        f.put32(A + act::HEIGHT, H0);
        f.put32(A + act::FLOOR, FLOOR0);
        f.put16(A + 246, (uint16_t)points);
    }
};

TEST(St241CharDSetters, Rows) {
    struct row {
        const char *name;
        uint32_t entry;
        int16_t points;
        uint8_t action, motion, stance;
        uint32_t vx, carry, height;
        int16_t points_after;
        std::vector<uint32_t> calls;
    };
    const uint32_t CP = game::F_0606C62E, R = game::F_0606C5F0, Z = game::F_0606C612, FC = game::F_0606C66E,
                   P = game::F_0606D428;
    // clang-format off
    const row rows[] = {
        {"23: 4.0, no carried speed", 0x0609D13A, 0, 23, 19, 0, 0x40000, 0, H0, 0, {R, Z}},
        {"24: -2.0, the carried speed kept", 0x0609D16C, 0, 24, 19, 0, 0xFFFE0000, CARRY0, H0, 0, {R, Z}},
        {"184: onto the floor", 0x0609D19A, 0, 184, 2, 0, 0, 0, FLOOR0, 0, {R, Z}},
        {"168: carried, 4.0, the facing", 0x0609D1CE, 0, 168, 26, 0, 0x40000, CARRIED, H0, 0, {CP, R, Z, FC}},
        {"217: carried, at rest, the facing", 0x0609D206, 0, 217, 27, 0, 0, CARRIED, H0, 0, {CP, R, Z, FC}},
        {"216: carried, at rest, the facing", 0x0609D238, 0, 216, 28, 0, 0, CARRIED, H0, 0, {CP, R, Z, FC}},
        {"219: 8.0", 0x0609D298, 0, 219, 29, 0, 0x80000, CARRIED, H0, 0, {CP, R, Z, FC}},
        {"218: 8.0 through the shared stores", 0x0609D2D0, 0, 218, 29, 0, 0x80000, CARRIED, H0, 0, {CP, R, Z, FC}},
        {"221: 8.0", 0x0609D308, 0, 221, 29, 0, 0x80000, CARRIED, H0, 0, {CP, R, Z, FC}},
        {"220: 8.0", 0x0609D340, 0, 220, 29, 0, 0x80000, CARRIED, H0, 0, {CP, R, Z, FC}},
        {"222 with 33 points: paid", 0x0609D378, 33, 222, 30, 0, 0, 0, H0, -31, {P, R, Z}},
        {"222 with 32 points: nothing", 0x0609D378, 32, 16, 1, 1, VX0, CARRY0, H0, 32, {P}},
        {"222 with no points: nothing", 0x0609D378, -5, 16, 1, 1, VX0, CARRY0, H0, -5, {P}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        setter_rig r{w.points};
        r.f.c.r[4] = A;
        r.f.run(w.entry);
        std::vector<seen_call> want;
        for (uint32_t a : w.calls) want.push_back({a, A});
        EXPECT_EQ(r.calls, want);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), w.stance);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height));
        EXPECT_EQ((int16_t)r.f.get16(A + 246), w.points_after);
    }
}

// The inner entries run on the frame they find (R14 and PR pushed, R14 = the actor): 0609D1E8 stores the
// byte R2 at R14 + R0 and leaves R4 as found, 0609D24C copies R14 into R4 first, 0609D2FA stores R2 at
// R14 + R0 and R3 as the X speed.
TEST(St241CharDSetters, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry, r0, r2, r3, r4;
        uint8_t action, motion, stance;
        uint32_t vx, facing_r4;
    };
    constexpr uint32_t OTHER = 0x060C3000u;
    // clang-format off
    const row rows[] = {
        {"0609D1E8: R2 at R14 + R0", 0x0609D1E8, act::ACTION, 99, 0, OTHER, 99, 26, 0, 0x40000, OTHER},
        {"0609D24C: the delay slot's copy", 0x0609D24C, 0, 0, 0, 0, 216, 28, 0, VX0, A},
        {"0609D2FA: the stance and the speed from registers", 0x0609D2FA, act::CROUCH, 0, 0x00050000, A, 16, 1, 0, 0x50000, A},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        setter_rig r{0};
        r.f.push_arg(0xA5A5000Eu);  // the saved R14
        r.f.push_arg(0xA5A50010u);  // the saved PR
        r.f.c.r[14] = A;
        r.f.c.r[0] = w.r0, r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3, r.f.c.r[4] = w.r4;
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), "A5A50010");
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A5000E");
        EXPECT_EQ(r.calls, (std::vector<seen_call>{{game::F_0606C66E, w.facing_r4}}));
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), w.stance);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx));
    }
}

}  // namespace
