// Fighter kind 060AE650's motion mode 29 (the charged throw) at TVS.BIN's addresses: the build-up's
// effects, lines, gauge point, charge and recoil with the press that releases it, the release's child,
// slide and braking, and the end flag's two exits.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// The child record lies 0x800 bytes above the fighter's, clear of the highest fighter offset used
// here (+420), so filling and checking the child cannot disturb the fighter.
constexpr uint32_t F = GT_SCRATCH, KID = GT_SCRATCH + 0x800;
// REQUEST and LINES are never stubbed: they are addresses expected in R13 and R12 at the last
// build-up call. STAND and EXHAUSTED are the two exits.
constexpr uint32_t STAND = 0x0606BED0, EXHAUSTED = 0x0606D9BC, EFFECT = 0x0607959A, LINE = 0x06070E92,
                   PAY = 0x0606E8F8, REQUEST = 0x060E2324, LINES = 0x060E235C, ATTR = 0x06070904,
                   HANDLER = 0x0607CABA;
constexpr uint32_t RESETS[] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};

// Gives every routine that mode 29 calls a fixed or simple result, so the expected positions can
// be worked out by hand. Tests that need to look inside a call install their own stub for that
// address afterwards, so this must run first.
void kernel(guest_fixture &f) {
    // Signed division with the dividend in R1 and the divisor in R0, the quotient going back in
    // R0. A zero divisor gives 0 rather than stopping the host.
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // Only the low 12 bits survive: 0x12345 and 0xFFF gives the 0x345 expected in R4 of the three
    // calls that follow.
    f.stub_ret(k0::F_06012336, 0x12345);            // angle 0x345
    f.stub_ret(k0::F_06009764, 0x8000);             // sine 0.5: 64 / 512
    f.stub_ret(k0::F_06009772, (uint32_t)-0x4000);  // cosine -0.25: -32 / 512
    for (uint32_t a : {EFFECT, LINE, PAY, STAND, EXHAUSTED, ATTR, k0::F_060082B4}) f.stub(a);
    for (uint32_t a : RESETS) f.stub(a);
}
// Seeds the fields mode 29 reads: frame at +87, timer at +84, facing at +187, charge at +156 and
// the position at +124, +128 and +132. The position is in units of 1/65536, so x is 256.0 and
// height 128.0.
void fighter(guest_fixture &f, uint32_t frame, uint32_t timer, uint32_t facing, uint32_t charge) {
    f.put8(F + 87, frame);
    f.put16(F + 84, timer);
    f.put8(F + 187, facing);
    f.put16(F + 164, 0x0100);
    f.put32(F + 156, charge);
    f.put32(F + 124, 0x1000000);
    f.put32(F + 128, 0x800000);
    f.put32(F + 132, 0x50000);
    f.put16(F + 174, 0x0042);
    f.c.r[4] = F;
}
// Takes every logged call without a filter, so an extra, absent or reordered call changes the
// list.
std::vector<uint32_t> rets(const guest_fixture &f) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls) out.push_back(c.pr);
    return out;
}

// Frame 1: the effects, the cross, the gauge point, the charge and the recoil; the releasing press.
TEST(TvsKindAe650Mode29, BuildUp) {
    // The recoil rows fit the charge after its step of 4, divided by 32 with the fraction dropped:
    // 68 gives 2 and 128 gives 4. Dividing the old charge of 124 would give only 3. The press rows
    // accept bits 0, 2 and 12 once the timer is at 2; 0x0FFA holds bits 1 and 3 to 11 and must not
    // release.
    struct {
        const char *name;
        uint32_t charge, facing, timer, pressed;
        uint32_t size, charge_after, vx_after, frame_after;
        int32_t glow_x;
    } rows[] = {
        {"first frame: size 64, charge 68, recoil -2.0", 64, 0, 0, 0, 64, 68, 0xFFFE0000u, 1,
         0x1000000 + 0x3C0000},
        {"charge 124 -> 128, recoil -4.0", 124, 0, 2, 0, 124, 128, 0xFFFC0000u, 1, 0x1000000 + 0x3C0000},
        {"facing 1: the glow 60.0 to smaller x", 64, 1, 0, 0, 64, 68, 0xFFFE0000u, 1, 0x1000000 - 0x3C0000},
        {"press 4 with the timer at 1: kept", 64, 0, 1, 0x0004, 64, 68, 0xFFFE0000u, 1, 0x1000000 + 0x3C0000},
        {"press 4 with the timer at 2: released", 64, 0, 2, 0x0004, 64, 68, 0xFFFE0000u, 2,
         0x1000000 + 0x3C0000},
        {"press 0x1000 and 1 release too", 64, 0, 5, 0x1001, 64, 68, 0xFFFE0000u, 2, 0x1000000 + 0x3C0000},
        {"other bits do not release", 64, 0, 5, 0x0FFA, 64, 68, 0xFFFE0000u, 1, 0x1000000 + 0x3C0000},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        kernel(f);
        std::vector<std::vector<uint32_t>> eff;  // x, height, size, action, word +46 at each effect
        // Fields are copied out during the call, so each effect keeps its own values even if the
        // same memory is filled again for the next one.
        f.stub(EFFECT, [&](sh2_ctx &c) {
            eff.push_back({f.get32(c.r[4] + 4), f.get32(c.r[4] + 8), f.get16(c.r[4] + 42),
                           f.get8(c.r[4] + 52), f.get16(c.r[4] + 46), f.get16(c.r[4] + 50),
                           f.get32(c.r[4] + 12)});
        });
        std::vector<std::vector<uint32_t>> lines;
        // Each entry is ordered as the first end's x and height, the second end's x and height,
        // the words at +24 and +26, then the depth of both ends.
        f.stub(LINE, [&](sh2_ctx &c) {
            lines.push_back({f.get32(c.r[4]), f.get32(c.r[4] + 4), f.get32(c.r[4] + 12), f.get32(c.r[4] + 16),
                             f.get16(c.r[4] + 24), f.get16(c.r[4] + 26), f.get32(c.r[4] + 8),
                             f.get32(c.r[4] + 20)});
        });
        fighter(f, 1, r.timer, r.facing, r.charge);
        f.put16(F + 420, r.pressed);
        f.run(0x060AED5C);
        // The glow centre is 44.0 less in height than the fighter. `w` is half the length of a
        // cross arm: size 64 shifted left by 12 is 0x40000, or 4.0.
        const uint32_t gx = (uint32_t)r.glow_x, gy = 0x800000 - 0x2C0000, w = r.size << 12;
        ASSERT_EQ(eff.size(), 2u);
        // The word 0x0041 is one below the fighter's 0x0042 at +174, while the ring piece uses
        // 0x0042 itself and the released child 0x0043.
        EXPECT_EQ(eff[0], (std::vector<uint32_t>{gx, gy, r.size, 11, 0x0041, 0x1850, 0x50000}));
        // The ring piece: size x (sine / 512) x 256 across, size x (cosine / 512) x 256 down.
        EXPECT_EQ(eff[1], (std::vector<uint32_t>{gx + r.size * 64 * 256, gy + r.size * 32 * 256, r.size, 9,
                                                 0x0042, 0x1850, 0x50000}));
        // Two lines across and two down through the glow centre, each pair drawn once with 0x1852
        // and once with 0x1854.
        const std::vector<std::vector<uint32_t>> cross{{gx + w, gy, gx - w, gy, 0x1852, 4, 0x50000, 0x50000},
                                                       {gx + w, gy, gx - w, gy, 0x1854, 4, 0x50000, 0x50000},
                                                       {gx, gy - w, gx, gy + w, 0x1852, 4, 0x50000, 0x50000},
                                                       {gx, gy - w, gx, gy + w, 0x1854, 4, 0x50000, 0x50000}};
        EXPECT_EQ(lines, cross);
        EXPECT_EQ(rets(f),
                  (std::vector<uint32_t>{0x060AEE34, 0x060AEE62, 0x060AEE68, 0x060AEE70, 0x060AEE78,
                                         0x060AEE80, 0x060AEE94, 0x060AEEA4, 0x060AEEBE, 0x060AEEFE,
                                         0x060AEF3C, 0x060AEF46, 0x060AEFC0, 0x060AEFCA, 0x060AEFD2}));
        EXPECT_EQ(f.calls[3].r[4], 0x345u);  // the angle through the absolute value
        EXPECT_EQ(f.calls[4].r[4], 0x345u);
        EXPECT_EQ(f.calls[5].r[4], 0x345u);
        // The size is charge x 0x100 divided by 0x100, the value seeded at +164, so a charge of 64
        // gives size 64.
        EXPECT_EQ(f.calls[0].r[1], r.charge * 0x100);
        EXPECT_EQ(f.calls[0].r[0], 0x100u);
        // The divisor 0x200 is the 512 of the ring offset: sine 0x8000 / 512 is 64, and 64 x size
        // 64 x 256 is 0x100000, or 16.0 across.
        EXPECT_EQ(f.calls[7].r[0], 0x200u);
        EXPECT_EQ(f.calls[14].r[4], F);
        EXPECT_EQ(f.calls[14].r[5], 1u);
        EXPECT_EQ(f.calls[14].r[9], 0x100u);
        EXPECT_EQ(f.calls[14].r[8], 0u);
        EXPECT_EQ(f.calls[14].r[12], LINES);
        EXPECT_EQ(f.calls[14].r[13], REQUEST);
        EXPECT_EQ(f.get32(F + 156), r.charge_after);
        EXPECT_EQ(f.get32(F + 136), r.vx_after);
        EXPECT_EQ(f.get8(F + 87), r.frame_after);
        // Release sets the timer to 0xFFFF, which is one below 0 in 16 bits; 0 is the timer value
        // at which frame 2 makes its child.
        EXPECT_EQ(f.get16(F + 84), r.frame_after == 2 ? 0xFFFFu : r.timer);
    }
}

// Frame 2: the child on the timer's first tick (when records are free), the slide and the braking.
TEST(TvsKindAe650Mode29, Release) {
    // Each step adds the speed to x, or subtracts it when facing is 1, and then brakes it by
    // 0x4000 (0.25) towards 0. Frame 3 comes once the whole part of the new speed is 0: -0x4000
    // becomes 0 and ends the slide, while -0x8000 becomes -0x4000, whose whole part is -1, and
    // goes on.
    struct {
        const char *name;
        uint32_t timer, facing, kid;
        int32_t vx, x_after, vx_after;
        uint32_t frame_after;
    } rows[] = {
        {"first tick, recoil -4.0: child, 4.0 back, -3.75", 0, 0, KID, -0x40000, 0x1000000 - 0x40000,
         -0x3C000, 2},
        {"facing 1 slides to larger x, the child behind", 0, 1, KID, -0x40000, 0x1000000 + 0x40000, -0x3C000,
         2},
        {"no free records: no child, the slide goes on", 0, 0, 0, -0x40000, 0x1000000 - 0x40000, -0x3C000, 2},
        {"timer 1: no child", 1, 0, KID, -0x40000, 0x1000000 - 0x40000, -0x3C000, 2},
        {"braked to 0: frame 3", 3, 0, KID, -0x4000, 0x1000000 - 0x4000, 0, 3},
        {"-0.5 braked to -0.25: whole part -1 still slides", 3, 0, KID, -0x8000, 0x1000000 - 0x8000, -0x4000,
         2},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        kernel(f);
        // The 3 returned here must turn up in R6 of the allocation call, which in turn returns
        // r.kid, with 0 standing for no free record.
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, r.kid);
        fighter(f, 2, r.timer, r.facing, 100);
        f.put32(F + 136, (uint32_t)r.vx);
        f.put8(F + 259, 0x21);
        f.put8(F + 261, 0x43);
        // Filled with 0xEE so that the zero fields checked below must really have been written.
        f.fill(KID, KID + 320, 0xEE);
        f.run(0x060AED5C);
        EXPECT_EQ((int32_t)f.get32(F + 124), r.x_after);
        EXPECT_EQ((int32_t)f.get32(F + 136), r.vx_after);
        EXPECT_EQ(f.get8(F + 87), r.frame_after);
        EXPECT_EQ(f.get16(F + 84), r.frame_after == 3 ? 0xFFFFu : r.timer);
        // Off the first tick the slide and braking make no call at all, and there is no child to
        // check.
        if (r.timer != 0) {
            EXPECT_TRUE(f.calls.empty());
            continue;
        }
        // Without a record the routine stops after the two allocation calls; the slide checks
        // above have already shown that the movement still happens.
        if (r.kid == 0) {
            EXPECT_EQ(rets(f), (std::vector<uint32_t>{0x060AF04E, 0x060AF05A}));
            continue;
        }
        EXPECT_EQ(rets(f),
                  (std::vector<uint32_t>{0x060AF04E, 0x060AF05A, 0x060AF066, 0x060AF06E, 0x060AF076,
                                         0x060AF07E, 0x060AF086, 0x060AF10E, 0x060AF132, 0x060AF138}));
        EXPECT_EQ(f.calls[0].r[4], 320u);
        EXPECT_EQ(f.calls[1].r[4], 176u);
        EXPECT_EQ(f.calls[1].r[5], 528u);
        EXPECT_EQ(f.calls[1].r[6], 3u);
        EXPECT_EQ(f.calls[1].r[7], HANDLER);
        // The five calls after the allocation each get a different part of the child record in R4,
        // at these offsets.
        const uint32_t offs[] = {0, 76, 100, 120, 196};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(f.calls[2 + i].r[4], KID + offs[i]);
        EXPECT_EQ(f.calls[8].r[4], F);
        EXPECT_EQ(f.calls[8].r[5], KID);
        EXPECT_EQ(f.calls[9].r[4], 29u);
        EXPECT_EQ(f.get8(KID + 186), 1u);
        EXPECT_EQ(f.get8(KID + 86), 15u);
        EXPECT_EQ(f.get8(KID + 263), 43u);
        EXPECT_EQ(f.get16(KID + 160), 0x1850u);
        // The child starts 60.0 ahead in the facing direction and 44.0 less in height, the same
        // point as the build-up's glow. For facing 0, x is 256.0 + 60.0 = 316.0.
        EXPECT_EQ(f.get32(KID + 124), r.facing ? 0x1000000u - 0x3C0000u : 0x1000000u + 0x3C0000u);
        EXPECT_EQ(f.get32(KID + 128), 0x800000u - 0x2C0000u);
        EXPECT_EQ(f.get32(KID + 132), 0x50000u);
        // The offset is streamed into the failure message, since five fields share this one check.
        for (uint32_t o : {136u, 140u, 144u, 152u, 156u}) EXPECT_EQ(f.get32(KID + o), 0u) << o;
        EXPECT_EQ(f.get32(KID + 148), 0x1000u);
        EXPECT_EQ(f.get8(KID + 187), r.facing);
        EXPECT_EQ(f.get16(KID + 174), 0x0043u);
        // The fighter's charge of 100 is handed on to the child at +164.
        EXPECT_EQ(f.get16(KID + 164), 100u);
        EXPECT_EQ(f.get16(KID + 182), 0x0080u);
        EXPECT_EQ(f.get8(KID + 259), 0x21u);
        EXPECT_EQ(f.get8(KID + 261), 0x43u);
        EXPECT_EQ(f.get32(KID + 8), F);
    }
}

// The end flag: the exhausted state below gauge 0, else standing; other frames do nothing.
TEST(TvsKindAe650Mode29, EndAndIdle) {
    // A gauge of 0xFFFF reads as -1 in 16 signed bits, so 0 itself still leads to standing. The
    // third row has frame 1 with the end flag set and expects no build-up calls, so the flag is
    // tested before the frame.
    struct {
        const char *name;
        uint32_t frame, end, gauge, to;  // to 0: return
    } rows[] = {
        {"end, gauge -1: exhausted", 3, 1, 0xFFFF, EXHAUSTED},
        {"end, gauge 0: standing", 3, 1, 0, STAND},
        {"end wins over the build-up", 1, 1, 5, STAND},
        {"frame 3 without the end: nothing", 3, 0, 0xFFFF, 0},
        {"frame 0: nothing", 0, 0, 5, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        kernel(f);
        f.stub(STAND, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.stub(EXHAUSTED, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], F);
            EXPECT_EQ(c.r[2], EXHAUSTED);
        });
        fighter(f, r.frame, 0, 0, 64);
        f.put8(F + 88, r.end);
        f.put16(F + 246, r.gauge);
        f.run(0x060AED5C);
        if (r.to == 0) {
            EXPECT_TRUE(f.calls.empty());
            // With neither an end flag nor an active frame, the routine must leave RAM exactly as
            // the set-up left it.
            f.expect_ram_only({});
            continue;
        }
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, r.to);
        // R15 back at the top of the stack means everything saved was popped before the exit
        // routine was entered, as a tail jump requires.
        EXPECT_EQ(f.calls[0].r[15], GT_STACK_TOP);
    }
}

}  // namespace
