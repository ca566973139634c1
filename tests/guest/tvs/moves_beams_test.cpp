// Kind A's paid starters, kind B's projectile fans, the beam's glow and the column carrier as TVS.BIN
// runs them, through the module's own entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "tvs/kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, P = GT_SCRATCH + 0x300, B = GT_SCRATCH + 0x400, RUNS = GT_SCRATCH + 0x1000;

void stub_kernel(guest_fixture &f) {
    tvs_stub_arith(f);
    f.stub_ret(0x06012336u, 0);
    f.stub(k0::F_060082B4);
}

// The paid projectile starters: 32 points are refused at a gauge of 16 (nothing changes) and taken at
// 17 (the gauge goes to -15); the fast one sets +148 = 1; the carried speed is taken from the forward
// speed before the speeds are cleared.
TEST(TvsKindAStarters, PaidProjectileStarters) {
    struct {
        const char *name;
        uint32_t entry;
        int16_t gauge;
        bool taken;
        uint32_t flag;
    } rows[] = {
        {"slow at 16", 0x060804CC, 16, false, 0}, {"slow at 17", 0x060804CC, 17, true, 0},
        {"fast at 16", 0x06080514, 16, false, 0}, {"fast at 17", 0x06080514, 17, true, 1},
        {"fast at 40", 0x06080514, 40, true, 1},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_kernel(f);
        f.stub(0x0606E9B8u);  // the experience the spend gives
        f.put16(A + 246, (uint16_t)r.gauge);
        f.put8(A + 86, 16);
        f.put8(A + 263, 1);
        f.put32(A + 136, 0x30000);
        f.put32(A + 148, 0x5555);
        f.put8(A + 87, 4);
        f.c.r[4] = A;
        f.run(r.entry);
        if (!r.taken) {
            EXPECT_EQ(f.get16(A + 246), (uint32_t)r.gauge);
            EXPECT_EQ(f.get8(A + 86), 16u);
            EXPECT_EQ(f.get8(A + 263), 1u);
            EXPECT_EQ(f.get32(A + 136), 0x30000u);
            EXPECT_EQ(f.get32(A + 148), 0x5555u);
            EXPECT_EQ(f.get32(A + 212), 0u);
            EXPECT_EQ(f.get8(A + 87), 4u);
            continue;
        }
        EXPECT_EQ((int16_t)f.get16(A + 246), r.gauge - 32);
        EXPECT_EQ(f.get8(A + 86), 219u);
        EXPECT_EQ(f.get8(A + 263), 28u);
        EXPECT_EQ(f.get32(A + 148), r.flag);
        EXPECT_EQ(f.get32(A + 136), 0u);
        EXPECT_EQ(f.get32(A + 212), 0x30000u);
        EXPECT_EQ(f.get8(A + 87), 0u);
        EXPECT_EQ(f.get16(A + 84), 0xFFFFu);
    }
}

// The fans on the first tick of frame 2: min(+268 >> 2, 6) + 1 shots, the first at 256 - S x count / 2,
// S = 48 (mode 33) or 64 (mode 34) apart, mirrored for facing 1; mode 33's shots take the absolute
// horizontal speed, mode 34's the signed one and the accelerations (+268 << 9) + 0x4000.
TEST(TvsKindBFans, ShotCountAndAngleStep) {
    struct {
        const char *name;
        uint32_t entry;
        uint8_t stat, facing;
        std::vector<uint32_t> angles;
    } rows[] = {
        {"mode 33, stat 0", 0x06083790, 0, 0, {256}},
        {"mode 33, stat 4", 0x06083790, 4, 0, {232, 280}},
        {"mode 33, stat 27", 0x06083790, 27, 0, {112, 160, 208, 256, 304, 352, 400}},
        {"mode 33, stat 200, facing 1", 0x06083790, 200, 1, {912, 864, 816, 768, 720, 672, 624}},
        {"mode 34, stat 8", 0x06083A94, 8, 0, {192, 256, 320}},
        {"mode 34, stat 24, facing 1", 0x06083A94, 24, 1, {960, 896, 832, 768, 704, 640, 576}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        const bool m33 = r.entry == 0x06083790;
        guest_fixture f(&tvs_module);
        stub_kernel(f);
        std::vector<uint32_t> angles, runs;
        f.stub(k0::F_06009764, [&](sh2_ctx &c) {
            angles.push_back(c.r[4]);
            c.r[0] = (uint32_t)(int32_t)(int16_t)(c.r[4] - 512);  // a signed stand-in for the sine
        });
        f.stub_ret(k0::F_06009772, 0);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            c.r[0] = RUNS + 0x140 * (uint32_t)runs.size();
            runs.push_back(c.r[0]);
        });
        f.stub(0x060794CCu);  // the flash
        f.put8(A + 87, 2);
        f.put16(A + 84, 0);
        f.put8(A + 268, r.stat);
        f.put8(A + 187, r.facing);
        f.put16(A + 164, 0x100);
        f.c.r[4] = A;
        f.run(r.entry);
        EXPECT_EQ(angles, r.angles);
        ASSERT_EQ(runs.size(), r.angles.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            SCOPED_TRACE(i);
            const uint32_t s = (uint32_t)(int32_t)(int16_t)(r.angles[i] - 512) << 4;
            EXPECT_EQ(f.get8(runs[i] + 186), m33 ? 0u : 1u);
            EXPECT_EQ(f.get8(runs[i] + 263), m33 ? 19u : 5u);
            EXPECT_EQ(gt_hex(f.get32(runs[i] + 136)), gt_hex(m33 && (int32_t)s < 0 ? 0u - s : s));
            EXPECT_EQ(f.get32(runs[i] + 148), m33 ? 0u : ((uint32_t)r.stat << 9) + 0x4000u);
            EXPECT_EQ(f.get16(runs[i] + 182), m33 ? 1024u : 128u);
            EXPECT_EQ(f.get32(runs[i] + 8), A);
        }
    }
}

// The glow on its beam B: three quarters of the beam's scale (the quarter truncated first), the beam's
// place, angle and stretch, drawn twice (plain, then mirrored); a beam ending or freed ends it.
TEST(TvsBeamGlow, FollowsItsBeamAndEndsWithIt) {
    struct {
        const char *name;
        int16_t beam_scale;
        uint16_t beam_state, beam_run;
        uint16_t scale;  // the glow's, 0 = ended
    } rows[] = {
        {"scale 1.0", 0x100, 1, 3, 0xC0},         {"scale 0x101", 0x101, 1, 3, 0xC0},
        {"negative scale", -0x101, 1, 3, 0xFF40}, {"beam ending", 0x100, 2, 3, 0},
        {"beam freed", 0x100, 1, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_kernel(f);
        f.stub(0x0606E78Cu);
        std::vector<uint32_t> mirrors;
        f.stub(k0::F_0600FC9C, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A + 16);
            mirrors.push_back(f.get16(A + 36));
        });
        f.put16(A + 2, 1);
        f.put32(A + 8, B);
        f.put16(A + 160, 0x1845);
        f.put16(B + 0, r.beam_run);
        f.put16(B + 2, r.beam_state);
        f.put16(B + 164, (uint16_t)r.beam_scale);
        f.put16(B + 170, 0x80);
        f.put16(B + 172, 0x100);
        f.put32(B + 124, 0x123456);
        f.put32(B + 128, 0x234567);
        f.put32(B + 132, 0x345678);
        f.put16(B + 38, 300);
        f.c.r[4] = A;
        f.run(0x0607F358);
        if (r.scale == 0) {
            EXPECT_EQ(f.get16(A + 2), 3u);  // state 2 seen, then made 3 in the same call
            EXPECT_TRUE(mirrors.empty());
            continue;
        }
        EXPECT_EQ(f.get16(A + 164), r.scale);
        EXPECT_EQ(f.get16(A + 166), (uint32_t)(uint16_t)((int32_t)0x80 * (int16_t)r.scale / 256));
        EXPECT_EQ(f.get16(A + 170), 0x80u);
        EXPECT_EQ(f.get32(A + 124), 0x123456u);
        EXPECT_EQ(f.get32(A + 128), 0x234567u);
        EXPECT_EQ(f.get32(A + 132), 0x345678u);
        EXPECT_EQ(f.get16(A + 38), 300u);
        EXPECT_EQ(f.get16(A + 24), 71u);
        EXPECT_EQ(f.get16(A + 50), 0x1845u);
        EXPECT_EQ(mirrors, (std::vector<uint32_t>{0, 0x10}));
    }
}

// The column carrier's moving frame: its column C follows it while C runs; a column ending or freed
// ends the carrier without moving the column.
TEST(TvsColumnCarrier, EndsWithItsColumn) {
    constexpr uint32_t COLUMN = GT_SCRATCH + 0x600;
    struct {
        const char *name;
        uint16_t column_state, column_run;
        uint16_t state;
        bool follows;
    } rows[] = {
        {"column running", 1, 3, 1, true},
        {"column ending", 2, 3, 2, false},
        {"column freed", 1, 0, 2, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_kernel(f);
        f.put32(0x060E22E8u, 0);
        f.put32(0x060E22ECu, 0x1000000);
        f.put16(A + 2, 1);
        f.put16(A + 180, 50);
        f.put32(A + 124, 0x100000);
        f.put32(A + 136, 0x20000);
        f.put32(A + 288, COLUMN);
        f.put16(COLUMN + 0, r.column_run);
        f.put16(COLUMN + 2, r.column_state);
        f.c.r[4] = A;
        f.run(0x0607F0BE);
        EXPECT_EQ(f.get32(A + 124), 0x120000u);
        EXPECT_EQ(f.get16(A + 180), 49u);
        EXPECT_EQ(f.get16(A + 2), r.state);
        EXPECT_EQ(f.get32(COLUMN + 124), r.follows ? 0x120000u : 0u);
    }
}

// The full-gauge move: the starter spends the whole gauge maximum; mode 29 then runs its three phases
// (144, 256 and 64 steps) and returns the fighter to standing on step 464; the charge +156 peaks at 2.0
// after 128 steps, phase 1 regrows it to 0x1800; the kernel flag bit is set and cleared at step 40 of
// phases 1 and 2.
TEST(TvsKindAFullGauge, StarterAndThreePhases) {
    constexpr uint32_t FLAGS = 0x0601DD80u, STAND = 0x0606BED0u;
    guest_fixture f(&tvs_module);
    stub_kernel(f);
    f.stub(0x0606E9B8u);
    for (uint32_t a : {0x060794CCu, 0x0607959Au, 0x0606445Cu, 0x06064492u}) f.stub(a);
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, RUNS);
    int step = 0, stood = 0;
    f.stub(STAND, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], A);
        stood = step;
    });
    f.put16(A + 246, 100);
    f.put16(A + 248, 100);
    f.put16(A + 164, 0x100);
    f.c.r[4] = A;
    f.run(0x0608055E);
    ASSERT_EQ(f.get8(A + 263), 29u);
    EXPECT_EQ(f.get8(A + 86), 220u);
    EXPECT_EQ(f.get16(A + 246), 0u);
    std::vector<int> phase_at(3, -1);
    uint32_t peak = 0;
    int flag_on = -1, flag_off = -1;
    for (step = 1; step <= 500 && stood == 0; ++step) {
        SCOPED_TRACE(step);
        const uint32_t phase = f.get8(A + 282);
        if (phase < 3 && phase_at[phase] < 0) phase_at[phase] = step;
        f.c.r[4] = A;
        f.run(0x06081178);
        if (phase == 0 && f.get32(A + 156) > peak) peak = f.get32(A + 156);
        if (flag_on < 0 && (f.get32(FLAGS) & 1)) flag_on = step;
        if (flag_on > 0 && flag_off < 0 && !(f.get32(FLAGS) & 1)) flag_off = step;
    }
    EXPECT_EQ(phase_at, (std::vector<int>{1, 145, 401}));
    EXPECT_EQ(stood, 464);
    EXPECT_EQ(peak, 512u);
    EXPECT_EQ(flag_on, 145 + 40);
    EXPECT_EQ(flag_off, 401 + 40);
    EXPECT_EQ(f.get32(A + 156), 0x1800u);
    EXPECT_EQ(f.get8(A + 86), 221u);  // the restart's action; standing is the stand routine's
}

// Kind B's summoning move on frame 3's first tick: the column and the aura are owned by the fighter,
// the fighter links the aura (+196), the aura runs 56 frames and, run by the kernel on the next frame,
// finds the link and colours its owner; at the end flag the gauge's sign picks standing or exhaustion.
TEST(TvsKindBSummon, ColumnAndAuraLinkedToTheFighter) {
    constexpr uint32_t COLUMN_TASK = 0x0607E7D6u, AURA_TASK = 0x0607E0AAu;
    guest_fixture f(&tvs_module);
    stub_kernel(f);
    f.stub(0x0606F9C8u);
    std::vector<uint32_t> runs, routines;
    f.stub_ret(k0::F_060094F4, 3);
    f.stub(k0::F_06009478, [&](sh2_ctx &c) {
        c.r[0] = RUNS + 0x140 * (uint32_t)runs.size();
        runs.push_back(c.r[0]);
        routines.push_back(c.r[7]);
    });
    f.put16(A + 0, 3);
    f.put16(A + 2, 1);
    f.put32(A + 208, P);
    f.put32(P + 24, 0x200000);
    f.put32(P + 28, 0x300000);
    f.put8(A + 87, 3);
    f.put16(A + 84, 0);
    f.put8(A + 268, 2);
    f.put16(A + 164, 0x100);
    f.put16(A + 166, 0x100);
    f.put16(A + 168, 0x100);
    f.put16(A + 160, 0x11);
    f.put16(A + 162, 0x11);
    f.put8(A + 263, 35);
    f.c.r[4] = A;
    f.run(0x06083D94);
    ASSERT_EQ(routines, (std::vector<uint32_t>{COLUMN_TASK, AURA_TASK}));
    const uint32_t column = runs[0], aura = runs[1];
    EXPECT_EQ(f.get32(column + 8), A);
    EXPECT_EQ(f.get16(column + 180), 16u);
    EXPECT_EQ(f.get16(column + 164), 0x100u + 2 * 16);
    EXPECT_EQ(f.get32(aura + 8), A);
    EXPECT_EQ(f.get16(aura + 84), 56u);
    EXPECT_EQ(f.get32(A + 196), aura);
    // The aura's first frame.
    f.c.r[4] = aura;
    f.run(AURA_TASK);
    EXPECT_EQ(f.get16(aura + 2), 1u);
    EXPECT_EQ(f.get16(A + 160), 0xD0u);
    EXPECT_EQ(f.get16(aura + 84), 55u);
    EXPECT_EQ(f.get32(A + 196), aura);
    // The end of the move.
    struct {
        int16_t gauge;
        uint32_t to;
    } ends[] = {{-1, 0x0606D9BCu}, {0, 0x0606BED0u}};
    for (const auto &e : ends) {
        SCOPED_TRACE(e.gauge);
        uint32_t reached = 0;
        f.stub(0x0606D9BCu, [&](sh2_ctx &) { reached = 0x0606D9BCu; });
        f.stub(0x0606BED0u, [&](sh2_ctx &) { reached = 0x0606BED0u; });
        f.put8(A + 88, 1);
        f.put16(A + 246, (uint16_t)e.gauge);
        f.c.r[4] = A;
        f.run(0x06083D94);
        EXPECT_EQ(reached, e.to);
    }
}

// Kind B's charged beam. Frame 0 holds the charge until a newly pressed button 0, 2 or 12 after the
// second tick (or a negative gauge) steps to frame 1; in frame 2 the beam of a 0x800000 charge starts at
// tick 16, linked through +12, lasts 33 calls, is cut to 8 frames when the count-down reads 8, and the
// routine itself steps to frame 3 at the end, the charge shrunk to 0.
TEST(TvsKindBChargedBeam, HoldAndRelease) {
    constexpr uint32_t MODE32 = 0x0608318Au, BEAM_TASK = 0x0607F510u, C = RUNS;
    struct {
        const char *name;
        int16_t timer, gauge;
        uint16_t pressed;
        uint8_t frame;
    } holds[] = {
        {"tick 1, button 0", 1, 50, 0x0001, 0}, {"tick 2, button 0", 2, 50, 0x0001, 1},
        {"tick 2, button 2", 2, 50, 0x0004, 1}, {"tick 2, button 12", 2, 50, 0x1000, 1},
        {"tick 2, button 1", 2, 50, 0x0002, 0}, {"tick 0, gauge negative", 0, -1, 0, 1},
    };
    for (const auto &h : holds) {
        SCOPED_TRACE(h.name);
        guest_fixture f(&tvs_module);
        stub_kernel(f);
        f.stub(0x0606E9B8u);
        f.stub(0x060794CCu);
        f.stub(0x0607959Au);
        f.put8(A + 87, 0);
        f.put16(A + 84, (uint16_t)h.timer);
        f.put16(A + 246, (uint16_t)h.gauge);
        f.put16(A + 420, h.pressed);
        f.put16(A + 164, 0x100);
        f.c.r[4] = A;
        f.run(MODE32);
        EXPECT_EQ(f.get8(A + 87), h.frame);
        if (h.frame == 1) {
            EXPECT_EQ(f.get16(A + 84), 0xFFFFu);
        }
    }

    guest_fixture f(&tvs_module);
    stub_kernel(f);
    int lines = 0;
    f.stub(0x06070E92u, [&](sh2_ctx &) { ++lines; });
    f.stub(0x0607959Au);
    std::vector<uint32_t> routines;
    f.stub_ret(k0::F_060094F4, 3);
    f.stub(k0::F_06009478, [&](sh2_ctx &c) {
        routines.push_back(c.r[7]);
        c.r[0] = C;
    });
    f.put8(A + 87, 2);
    f.put16(A + 164, 0x100);
    f.put16(A + 166, 0x100);
    f.put32(A + 156, 0x800000);
    f.put32(A + 124, 0x1000000);
    int calls = 0, cut_at = -1;
    for (; calls < 100 && f.get8(A + 87) == 2; ++calls) {
        SCOPED_TRACE(calls);
        f.put16(A + 84, (uint16_t)(16 + calls));
        f.c.r[4] = A;
        f.run(MODE32);
        if (calls == 0) {
            EXPECT_EQ(f.get32(A + 12), C);
            EXPECT_EQ(f.get32(C + 8), A);
            EXPECT_EQ(f.get16(C + 164), 0x80u);
        }
        if (cut_at < 0 && f.get16(C + 180) == 8) cut_at = calls;
        EXPECT_EQ(gt_hex(f.get32(C + 124)), gt_hex(0x1000000u + 0x280000u));  // the origin, 40.0 ahead
    }
    EXPECT_EQ(calls, 33);
    EXPECT_EQ(routines, std::vector<uint32_t>{BEAM_TASK});
    EXPECT_EQ(cut_at, 24);
    EXPECT_EQ(f.get8(A + 87), 3u);
    EXPECT_EQ(f.get16(A + 84), 0xFFFFu);
    EXPECT_EQ(f.get32(A + 156), 0u);
    EXPECT_EQ(lines, 3 * 33);
}

}  // namespace
