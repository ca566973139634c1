// Cases of motion mode 29 of ST092.BIN's kind A (the charged blast), which ST092.BIN holds at the model's
// addresses and ST162.BIN (its kind A) 0xB68 lower (guest/common/stage_held_st092_kind_a_blast.cpp). Each
// module's test names its module and shift and runs these cases; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"
#include "stage/kind_a_shots_cases.h"

namespace stage_kind_a_blast_cases {

using stage_kind_a_shots_cases::calls_to;

inline constexpr uint32_t A = 0x060C1000u, BLAST = 0x060C2000u;
inline constexpr uint32_t SPAWN = game::SPAWN_REQUEST, TRAIL = game::EFFECT_REQUEST;

struct blast_rig {
    const stage_held_at kind;
    guest_fixture f;
    std::vector<std::vector<uint32_t>> trails, objects;
    blast_rig(const stage_held_at &k, uint8_t frame, int16_t timer = 0) : kind(k), f(k.m) {
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.fill(A, A + 440, 0);
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::DEPTH_BIAS, 0x10);
        f.put32(A + act::MOTION_WORD, 64);
        f.stub_ret(k0::F_06012336, 0);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub_ret(k0::F_06009764, 512);  // sin: 512 / 512 = 1
        f.stub_ret(k0::F_06009772, 0);
        f.stub(game::F_060780CA, [this](sh2_ctx &) {
            objects.push_back({f.get32(SPAWN + 4), f.get32(SPAWN + 8), f.get16(SPAWN + 42),
                               f.get8(SPAWN + 52), f.get16(SPAWN + 46)});
        });
        f.stub(game::F_0606F9C2, [this](sh2_ctx &) {
            trails.push_back({f.get32(TRAIL + 0), f.get32(TRAIL + 4), f.get32(TRAIL + 12),
                              f.get32(TRAIL + 16), f.get16(TRAIL + 24)});
        });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, BLAST);
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, k0::F_060082B4, game::F_0606D428, game::F_0606AA00, game::F_0606C4EC})
            f.stub(a);
    }
    void run() {
        f.c.r[4] = A;
        f.run(kind.at(0x0609AE44u));
    }
};

// A charge tick: the glow and the spark, the two pairs of trails, the point paid, the charge and the
// recoil speed.
inline void charge_tick(const stage_held_at &kind) {
    blast_rig r(kind, 1, 0);
    r.run();
    // The hand 60.0 ahead and 44.0 up; size 64 at scale 1.0 and charge 64.
    const uint32_t hx = 0x013C0000, hy = 0x00540000, d = 64 * 0x1000;
    ASSERT_EQ(r.objects.size(), 2u);
    EXPECT_EQ(r.objects[0], (std::vector<uint32_t>{hx, hy, 64, 11, 0x0F}));
    EXPECT_EQ(r.objects[1], (std::vector<uint32_t>{hx + 64 * 256, hy, 64, 9, 0x10}));
    ASSERT_EQ(r.trails.size(), 4u);
    EXPECT_EQ(r.trails[0], (std::vector<uint32_t>{hx + d, hy, hx - d, hy, 0x1852}));
    EXPECT_EQ(r.trails[1][4], 0x1854u);
    EXPECT_EQ(r.trails[2], (std::vector<uint32_t>{hx, hy - d, hx, hy + d, 0x1852}));
    const auto pay = calls_to(r.f, game::F_0606D428);
    ASSERT_EQ(pay.size(), 1u);
    EXPECT_EQ(pay[0].r[5], 1u);
    EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), 68u);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "FFFE0000") << "-(68 / 32) whole";
    EXPECT_EQ(r.f.get8(A + act::FRAME), 1u);
    EXPECT_TRUE(calls_to(r.f, k0::F_06009478).empty());
}

// The release, the blast on the first firing tick, the recoil and the end.
inline void release_firing_recoil_and_end(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint8_t frame;
        int16_t timer;
        uint16_t pressed;
        uint32_t vx;
        uint8_t frame_after;
        bool blast;
        uint32_t x_after;
    };
    const row rows[] = {
        {"a press on timer 1 is ignored", 1, 1, 0x0001, 0, 1, false, 0x01000000},
        {"a press on timer 2 releases", 1, 2, 0x1000, 0, 2, false, 0x01000000},
        {"firing, first tick: the blast, the recoil", 2, 0, 0, 0xFFFE0000, 2, true, 0x00FE0000},
        {"firing, later tick: the recoil only", 2, 3, 0, 0xFFFE0000, 2, false, 0x00FE0000},
        {"the speed's whole part reaches 0: the next frame", 2, 5, 0, 0xFFFFC000, 3, false, 0x00FFC000},
        {"frame 3: nothing", 3, 0, 0x1005, 0xFFFE0000, 3, false, 0x01000000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        blast_rig r(kind, w.frame, w.timer);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put32(A + act::VX, w.vx);
        r.f.put32(A + act::MOTION_WORD, 76);
        r.run();
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.frame_after);
        EXPECT_EQ(calls_to(r.f, k0::F_06009478).size(), w.blast ? 1u : 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x_after));
        if (w.frame == 1 && w.frame_after == 2) {
            EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
        }
        if (w.blast) {
            EXPECT_EQ(r.f.get16(BLAST + 164), 0x4Cu) << "76 at scale 1.0";
            EXPECT_EQ(r.f.get8(BLAST + 263), 43u);
            EXPECT_EQ(r.f.get32(BLAST + 148), 0x1000u);
            EXPECT_EQ(gt_hex(r.f.get32(BLAST + 124)), "013C0000");
            EXPECT_EQ(r.f.get16(BLAST + 182), 0x80u);
            EXPECT_EQ(calls_to(r.f, k0::F_060082B4).at(0).r[4], 29u);
        }
    }
    for (const int16_t gauge : {-1, 0}) {
        SCOPED_TRACE(gauge);
        blast_rig e(kind, 1);
        e.f.put8(A + act::ANIM_END, 1);
        e.f.put16(A + act::GAUGE, (uint16_t)gauge);
        e.run();
        ASSERT_EQ(e.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(e.f.calls[0].addr), gt_hex(gauge < 0 ? game::F_0606C4EC : game::F_0606AA00));
        EXPECT_EQ(gt_hex(e.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
    }
    // A full table: no blast, no sound, the recoil still.
    blast_rig n(kind, 2, 0);
    n.f.stub_ret(k0::F_06009478, 0);
    n.f.put32(A + act::VX, 0xFFFE0000);
    n.run();
    EXPECT_TRUE(calls_to(n.f, k0::F_060082B4).empty());
    EXPECT_EQ(gt_hex(n.f.get32(A + act::X)), "00FE0000");
}

// Entered at the lines (R2 = the spark's size << 10, R10 and R11 = the hand): the two pairs of trails,
// the point, the charge and the recoil speed, then the frame popped.
inline void from_the_lines(const stage_held_at &kind) {
    blast_rig r(kind, 1, 0);
    r.f.c.r[14] = A, r.f.c.r[9] = 0x100, r.f.c.r[8] = 0, r.f.c.r[0] = 42;
    r.f.c.r[13] = SPAWN, r.f.c.r[12] = TRAIL;
    r.f.c.r[11] = 0x01000000, r.f.c.r[10] = 0x00800000, r.f.c.r[2] = 0x40u << 10;
    r.f.put16(SPAWN + 42, 0x40);  // the spark's size, read again for the second pair
    const uint32_t sp = r.f.c.r[15];
    r.f.c.r[15] -= 4 + 9 * 4;
    r.f.run_raw(kind.at(0x0609AFF0u));  // mid-routine: the frame below holds no saved registers
    const uint32_t d = 64 * 0x1000;
    ASSERT_EQ(r.trails.size(), 4u);
    EXPECT_EQ(r.trails[0],
              (std::vector<uint32_t>{0x01000000 + d, 0x00800000, 0x01000000 - d, 0x00800000, 0x1852}));
    EXPECT_EQ(r.trails[3],
              (std::vector<uint32_t>{0x01000000, 0x00800000 - d, 0x01000000, 0x00800000 + d, 0x1854}));
    EXPECT_TRUE(r.objects.empty()) << "no spark from the lines on";
    EXPECT_EQ(calls_to(r.f, game::F_0606D428).size(), 1u);
    EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), 68u);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(0xFFFE0000u));
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp)) << "the frame popped";
}

}  // namespace stage_kind_a_blast_cases
