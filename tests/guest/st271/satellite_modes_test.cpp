// The satellites' motion-mode sets held from VS.BIN's companion switches: GAME.BIN's speed clear, then
// the mode timer, the carried speed, the mode, the three steering steps, the flag +272 and, for the
// attack modes, the attack phase.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

constexpr uint32_t S = 0x060C1000u;

TEST(St271SatelliteModes, ModeSets) {
    struct row {
        uint32_t entry;
        uint8_t mode;
        bool phase_kept;
    };
    const row rows[] = {
        {0x060A5B9E, 0, true}, {0x060A5BCE, 1, false}, {0x060A5C04, 2, false}, {0x060A5C3A, 3, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st271_module);
        f.stub(game::F_0606C612, [](sh2_ctx &c) { c.r[4] = 0x0BADBAD0u; });
        f.fill(S, S + 320, 0x5A);
        f.put8(S + act::PHASE, 1);
        f.c.r[4] = S;
        f.run(w.entry);
        const auto clear = calls_to(f, game::F_0606C612);
        ASSERT_EQ(f.calls.size(), 1u);
        ASSERT_EQ(clear.size(), 1u);
        EXPECT_EQ(gt_hex(clear[0].r[4]), gt_hex(S));
        EXPECT_EQ(gt_hex(clear[0].pr), gt_hex(w.entry + 0x0A));
        EXPECT_EQ(f.get16(S + act::MODE_TIMER), 0u);
        EXPECT_EQ(f.get32(S + act::CARRY), 0u);
        EXPECT_EQ(f.get8(S + act::MOTION), w.mode);
        for (uint32_t off : {act::AX, act::AHEIGHT, act::MOTION_WORD})
            EXPECT_EQ(gt_hex(f.get32(S + off)), "00002000");
        EXPECT_EQ(f.get8(S + act::CROUCH), 0u);
        EXPECT_EQ(f.get8(S + act::PHASE), w.phase_kept ? 1u : 0u);
        f.expect_ram_only({{S + act::AX, S + act::MOTION_WORD + 4},
                           {S + act::MODE_TIMER, S + act::MODE_TIMER + 2},
                           {S + act::CARRY, S + act::CARRY + 4},
                           {S + act::MOTION, S + act::MOTION + 1},
                           {S + act::CROUCH, S + act::CROUCH + 1},
                           {S + act::PHASE, S + act::PHASE + 1}});
    }
}

}  // namespace

namespace {

// The knock-backs: the speed clear, the timer and carried speed, the weight's accelerations (stubbed at
// 0x3000 and 0x4800), the launch factor from the hit strength, mode 5; and the odd one's last stores
// entered alone.
TEST(St271SatelliteModes, KnockBack) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t strength;
        uint32_t vx, vh, ax;
    };
    // k = ((b << 16) / 6) / 256; +148 / 64 = 0xC0 and +152 / 64 = 0x120.
    const auto k = [](uint32_t b) { return (uint32_t)((int32_t)(b << 16) / 6 / 256); };
    const row rows[] = {
        {"toward -X, strength 255", 0x060A5CC6, 255, 0u - 0xC0u * k(255), 0u - 0x120u * k(255), 0x3000},
        {"toward +X, strength 255", 0x060A5D5C, 255, 0xC0u * k(255), 0u - 0x120u * k(255), 0xFFFFD000u},
        {"strength 0: at rest", 0x060A5CC6, 0, 0, 0, 0x3000},
        {"toward +X, strength 7", 0x060A5D5C, 7, 0xC0u * k(7), 0u - 0x120u * k(7), 0xFFFFD000u},
    };
    EXPECT_EQ(k(255), 10880u);
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st271_module);
        st271_runtime(f);
        f.stub(game::F_0606C612, [](sh2_ctx &c) { c.r[4] = 0x0BADBAD0u; });
        f.stub(game::F_0606B4B4, [&f](sh2_ctx &c) {
            f.put32(c.r[4] + act::AX, 0x3000);
            f.put32(c.r[4] + act::AHEIGHT, 0x4800);
        });
        f.fill(S, S + 320, 0x5A);
        f.put8(S + act::STRENGTH, w.strength);
        f.c.r[4] = S;
        f.run(w.entry);
        EXPECT_EQ(calls_to(f, game::F_0606C612).size(), 1u);
        const auto weight = calls_to(f, game::F_0606B4B4);
        ASSERT_EQ(weight.size(), 1u);
        EXPECT_EQ(gt_hex(weight[0].r[4]), gt_hex(S));
        EXPECT_EQ(f.get16(S + act::MODE_TIMER), 0u);
        EXPECT_EQ(f.get32(S + act::CARRY), 0u);
        EXPECT_EQ(gt_hex(f.get32(S + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(S + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(f.get32(S + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(f.get8(S + act::MOTION), 5u);
        EXPECT_EQ(f.get8(S + act::CROUCH), 0u);
    }
    // 060A5DE8: the mode from R0 and R2, +272 from R13, the frame (R14, R13, PR, MACL) popped.
    guest_fixture f(&st271_module);
    f.fill(S, S + 320, 0x5A);
    for (uint32_t v : {0x1111EEEEu, 0x2222DDDDu, SH2_SENTINEL_PR, 0x33333333u}) f.push_arg(v);
    const uint32_t sp = f.c.r[15] + 16;
    f.c.r[14] = S;
    f.c.r[13] = 0;
    f.c.r[0] = 263;
    f.c.r[2] = 5;
    f.run_raw(0x060A5DE8);
    EXPECT_EQ(f.get8(S + act::MOTION), 5u);
    EXPECT_EQ(f.get8(S + act::CROUCH), 0u);
    EXPECT_EQ(gt_hex(f.c.r[14]), "1111EEEE");
    EXPECT_EQ(gt_hex(f.c.r[13]), "2222DDDD");
    EXPECT_EQ(gt_hex(f.c.macl), "33333333");
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(gt_hex(f.c.next), gt_hex(SH2_SENTINEL_PR));
}

}  // namespace
