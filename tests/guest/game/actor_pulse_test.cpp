// The success roll, the squash-and-stretch pulse and the screen shake start, run from GAME.BIN's table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs three guest routines against a scratch actor at A and compares registers and memory with
// worked rows. Each row builds a fresh fixture, stubs the guest helpers the routine calls, pokes
// its inputs, runs the entry address and reads the results back. Some stubs also keep the
// arguments they receive, which shows values that never reach memory. The closing expect_ram_only
// lists the ranges the routine may write, end address excluded.
constexpr uint32_t A = GT_SCRATCH;

// The roll succeeds when random modulo base is at most the threshold, and the base is 1024 shifted
// right by the difficulty. Random 511 with base 256 leaves 255, above 250, and fails.
TEST(SuccessRoll, DifficultyLevelAndStat) {
    struct {
        const char *name;
        uint8_t difficulty, level, stat;
        uint32_t random, want_base, want;
    } rows[] = {
        {"difficulty 2, threshold 250, r 250", 2, 10, 60, 250, 256, 1},
        {"difficulty 2, threshold 250, r 251", 2, 10, 60, 251, 256, 0},
        {"difficulty 2, threshold 250, r 255 (random 511)", 2, 10, 60, 511, 256, 0},
        {"difficulty 0, threshold 0, r 0", 0, 0, 0, 1024, 1024, 1},
        {"difficulty 0, threshold 0, r 1", 0, 0, 0, 1, 1024, 0},
        {"difficulty 1: base 512", 1, 3, 1, 519, 512, 1},
        {"certain once the threshold reaches base - 1", 2, 255, 255, 0xFFFFFFFF, 256, 1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        f.random_script({r.random});
        uint32_t base = 0;
        // The divisor arrives in R0, which also carries the result, so the base must be saved
        // before the remainder overwrites it.
        f.stub(0x0601B86C, [&](sh2_ctx &c) {
            base = c.r[0];
            c.r[0] = c.r[1] % c.r[0];
        });
        f.put8(0x0601D7C4, r.difficulty);
        f.put8(A + 265, r.level);
        f.put8(A + 268, r.stat);
        f.c.r[4] = A;
        f.run(0x0606EF58);
        EXPECT_EQ(f.draws(), 1);
        EXPECT_EQ(base, r.want_base);
        EXPECT_EQ(f.c.r[0], r.want);
        f.expect_ram_only({});
    }
}

// Both sizes swing around 0x100, the height using the sine half a turn on. Amplitude 16 with sine
// 0x4000 gives 0x100 + 16 = 0x110 and 0x100 - 16 = 0xF0. The angle advances modulo 0x10000: 0xFFF0
// + 0xFFE0 ends at 0xFFD0.
TEST(SquashStretch, OppositePhasesAndStep) {
    struct {
        const char *name;
        uint16_t amplitude, angle, step;
        int16_t sine_at, sine_half;
        uint16_t want_w, want_h, want_angle;
    } rows[] = {
        {"amplitude 16, sine 0x4000", 16, 0x100, 0x20, 0x4000, -0x4000, 0x110, 0xF0, 0x120},
        {"angle wraps in 16 bits, step negative", 16, 0xFFF0, 0xFFE0, 0x2000, -0x2000, 0x108, 0xF8, 0xFFD0},
        {"amplitude 0: divisions by zero", 0, 0x100, 4, 0x4000, -0x4000, 0x100, 0x100, 0x104},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        std::vector<uint32_t> angles;
        f.stub(0x06009764, [&](sh2_ctx &c) {
            angles.push_back(c.r[4] & 1023);
            c.r[0] = (uint32_t)(int32_t)(angles.size() == 1 ? r.sine_at : r.sine_half);
        });
        // The amplitude 0 row divides by zero, so both divide stubs answer 0 instead of letting
        // the host divide.
        auto div = [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; };
        f.stub(0x0601B6A0, div);
        f.stub(0x0601B754, [](sh2_ctx &c) {
            int16_t d = (int16_t)c.r[0], n = (int16_t)c.r[1];
            c.r[0] = d ? (uint32_t)(int32_t)(n / d) : 0;
        });
        f.put16(A + 58, r.angle);
        f.c.r[4] = A;
        f.c.r[5] = r.amplitude;
        f.c.r[6] = r.step;
        f.run(0x0606EFDA);
        ASSERT_EQ(angles.size(), 2u);
        EXPECT_EQ(angles[0], r.angle & 0x3FFu);
        EXPECT_EQ(angles[1], (r.angle + 0x200u) & 0x3FFu);
        EXPECT_EQ(gt_hex(f.get16(A + 50)), gt_hex(r.want_w));
        EXPECT_EQ(gt_hex(f.get16(A + 52)), gt_hex(r.want_h));
        EXPECT_EQ(gt_hex(f.get16(A + 58)), gt_hex(r.want_angle));
        f.expect_ram_only({{A + 50, A + 54}, {A + 58, A + 60}});
    }
}

// Amplitude is strength times 0x8000 and the step is amplitude over frames: strength 15 gives
// 0x78000, and over 3 frames 0x28000.
TEST(ScreenShake, SoundAmplitudeStepAndFrames) {
    struct {
        const char *name;
        uint16_t strength, frames;
        int sound;
        uint32_t amp, step;
    } rows[] = {
        {"strength 8, 16 frames", 8, 16, 26, 0x40000, 0x4000},
        {"strength 4", 4, 16, 25, 0x20000, 0x2000},
        {"strength 5", 5, 16, 26, 0x28000, 0x2800},
        {"strength 15", 15, 3, 26, 0x78000, 0x28000},
        {"strength 16", 16, 16, 27, 0x80000, 0x8000},
        {"negative strength", 0xFFFE, 16, 25, 0xFFFF0000, 0xFFFFF000},
        {"negative frames: no decay", 8, 0xFFFC, 26, 0x40000, 0},
        {"0 frames: nothing", 8, 0, -1, 0x99999999, 0x99999999},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        std::vector<uint32_t> sounds;
        f.stub(0x060082B4, [&](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        f.stub(0x0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.fill(A, A + 16, 0x99);
        f.c.r[4] = A;
        f.c.r[5] = 0x70000u | r.strength;  // only the low halfword counts
        // The count is passed zero-extended, so 0xFFFC acts as -4 only when the low halfword is
        // read as signed.
        f.c.r[6] = r.frames;
        f.run(0x0606F06C);
        if (r.sound < 0) {
            EXPECT_TRUE(sounds.empty());
            f.expect_ram_only({});
            continue;
        }
        EXPECT_EQ(sounds, std::vector<uint32_t>{(uint32_t)r.sound});
        EXPECT_EQ(gt_hex(f.get32(A + 4)), gt_hex(r.amp));
        EXPECT_EQ(gt_hex(f.get32(A + 8)), gt_hex(r.step));
        EXPECT_EQ(f.get16(A + 12), r.frames);
        EXPECT_EQ(f.get32(A), 0x99999999u) << "the offset is the camera's";
        f.expect_ram_only({{A + 4, A + 14}});
    }
}

}  // namespace
