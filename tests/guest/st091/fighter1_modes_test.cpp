// The first fighter kind's motion modes 28 (the two companions: the shared cases of the kind other stages
// hold, its frame-6 entry, the scale and the end in the same call) and 29 (the charged shot: the charging
// call, the release, the shot, the recoil on every other call, and the end).
#include <gtest/gtest.h>

#include <vector>

#include "act_rig.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/module.h"
#include "harness/guest_fixture.h"
#include "stage/leaper_cases.h"

namespace {

using stage_leaper_cases::A;
using stage_leaper_cases::O;
using stage_leaper_cases::rig;

constexpr uint32_t PAIR = 0x0609A734, PAIR_SIX = 0x0609A860, SHOT = 0x0609A9BC;

TEST(St091Fighter1Pair, CompanionsAtFramesFourAndSix) {
    const stage_leaper K{&st091_module, {}, 0, 0, PAIR};
    stage_leaper_cases::stage_leaper_Throws(K);
}

// The first companion with an odd scale and the end flag already set: 1.5 x 0x101 truncated, 48.0 x
// 1.00390625 ahead, and standing by a tail jump after the companion in the same call. The frame-6 entry
// makes its companion only with T set.
TEST(St091Fighter1Pair, ScaleEndAndFrameSixEntry) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, t;
        bool made;
        uint32_t x;
    } rows[] = {
        {"frame 4, end flag set", PAIR, 4, 0, true, 0x01303000},
        {"frame-6 entry, T set", PAIR_SIX, 6, 1, true, 0x01404000},
        {"frame-6 entry, T clear", PAIR_SIX, 6, 0, false, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig k(&st091_module);
        k.f.fill(O, O + 320, 0x55);
        k.f.stub_ret(k0::F_060094F4, 3);
        k.f.stub_ret(k0::F_06009478, O);
        k.stub_all({game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
                    game::F_0606F434, k0::F_060082B4, game::F_0606AA00});
        k.f.put8(A + act::FRAME, r.frame);
        k.f.put16(A + act::FRAME_TIMER, 0);
        k.f.put8(A + act::ANIM_END, 1);
        k.f.put8(A + act::FACING, 0);
        k.f.put32(A + act::X, 0x1000000);
        k.f.put16(A + act::SCALE, 0x101);
        const uint32_t sp = k.f.c.r[15], r14 = k.f.c.r[14];
        if (r.entry == PAIR_SIX) {
            // The frame of 0609A734 as its head pushes it: R14, R13, R12, PR, MACL.
            for (uint32_t v : {k.f.c.r[14], k.f.c.r[13], k.f.c.r[12], k.f.c.pr, k.f.c.macl}) k.f.push_arg(v);
            k.f.c.r[12] = 0;
            k.f.c.r[14] = A;
            k.f.c.t = r.t;
        }
        if (r.entry == PAIR_SIX) {
            k.f.c.r[4] = A;
            k.f.run_raw(r.entry);
            EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(sp)) << "the frame popped";
            EXPECT_EQ(gt_hex(k.f.c.r[14]), gt_hex(r14));
        } else {
            k.run(r.entry);
        }
        std::vector<uint32_t> want;
        if (r.made)
            want = {k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                    game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4};
        want.push_back(game::F_0606AA00);
        EXPECT_EQ(k.called(), want);
        if (r.made) {
            EXPECT_EQ(k.f.get16(O + obj::SCALE), 0x181u);
            EXPECT_EQ(gt_hex(k.f.get32(O + obj::X)), gt_hex(r.x));
            EXPECT_EQ(k.f.calls[8].r[4], 34u);
        }
    }
}

// A zeroed actor at scale 1.0, X 256.0, height 128.0, depth 48.0, every callee stubbed.
struct shot_rig : rig {
    std::vector<std::vector<uint32_t>>
        sparks;  // X, height, depth, size, animation, depth bias, colour, +54, facing
    shot_rig() : rig(&st091_module) {
        f.fill(A, A + 440, 0);
        st091_runtime(f);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0 - c.r[4] : c.r[4]; });
        f.random_script({0x12345});
        f.stub_ret(k0::F_06009764, 0x3FF);        // 1023 / 512 = 1, truncated
        f.stub_ret(k0::F_06009772, 0xFFFFFE00u);  // -512 / 512 = -1
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, O);
        stub_all({game::F_0606F9C2, game::F_0606D428, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                  game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4, game::F_0606AA00,
                  game::F_0606C4EC});
        // Each spark's description as the spawner saw it. The record starts on a background, and after
        // the first spark the spawner leaves it scribbled on, so every field of the second one must be
        // written again.
        f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xEE);
        f.stub(game::F_060780CA, [this](sh2_ctx &c) {
            const uint32_t d = c.r[4];
            sparks.push_back({f.get32(d + 4), f.get32(d + 8), f.get32(d + 12), f.get16(d + 42),
                              f.get8(d + 52), f.get16(d + 46), f.get16(d + 50), f.get8(d + 54),
                              f.get8(d + 55)});
            if (sparks.size() == 1) f.fill(d + 4, d + 56, 0xAA);
        });
        f.put16(A + act::SCALE, 0x100);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::DEPTH_BIAS, 10);
    }
    // The trails drawn, each as its two ends' X and height and its colour.
    std::vector<std::vector<uint32_t>> trails;
    void log_trails() {
        f.stub(game::F_0606F9C2, [this](sh2_ctx &c) {
            trails.push_back({f.get32(c.r[4] + 0), f.get32(c.r[4] + 4), f.get32(c.r[4] + 12),
                              f.get32(c.r[4] + 16), f.get16(c.r[4] + 24), f.get16(c.r[4] + 26)});
        });
    }
};

// The charging call at charge 64, scale 1.0: q = 64; the sparks at the point in front (60.0 ahead along
// the facing, 44.0 up) and q x 256 off it; the crossed trails q x 16.0 = 4.0 each way; a point paid; the
// charge 68 and the push-back -2.0. A release press counts only once the timer is above 1, and a release
// call runs no recoil; otherwise the recoil follows in the same call.
TEST(St091Fighter1Shot, Charging) {
    struct row {
        const char *name;
        uint8_t facing;
        uint16_t timer, pressed;
        bool release;
    } rows[] = {{"timer 0, press", 0, 0, 1, false},
                {"timer 1, press", 0, 1, 4, false},
                {"timer 2, no release button", 0, 2, 2, false},
                {"timer 2, press 0x1000", 0, 2, 0x1000, true},
                {"timer 0x7FFF, press 0x0001", 0, 0x7FFF, 1, true},
                {"timer 0xFFFF (-1), press", 0, 0xFFFF, 1, false},
                {"facing 1, timer 3, press 0x0004", 1, 3, 4, true},
                {"facing 1, no press", 1, 5, 0, false}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        shot_rig k;
        k.log_trails();
        k.f.put8(A + act::FRAME, 1);
        k.f.put8(A + act::FACING, r.facing);
        k.f.put16(A + act::FRAME_TIMER, r.timer);
        k.f.put32(A + act::MOTION_WORD, 64);
        k.f.put16(A + act::PRESSED, r.pressed);
        k.run(SHOT);
        const uint32_t xf = r.facing ? 0x00C40000 : 0x013C0000, hf = 0x00540000;
        const uint32_t x2 = r.facing ? 0x00C44000 : 0x013C4000;
        ASSERT_EQ(k.sparks.size(), 2u);
        EXPECT_EQ(k.sparks[0], (std::vector<uint32_t>{xf, hf, 0x00300000, 64, 11, 9, 0x1850, 0, r.facing}));
        EXPECT_EQ(k.sparks[1],
                  (std::vector<uint32_t>{x2, hf + 0x4000, 0x00300000, 64, 9, 10, 0x1850, 0, r.facing}));
        EXPECT_EQ(calls_to(k.f, k0::F_06009764).at(0).r[4], 0x345u);  // the draw's low 10 bits
        EXPECT_EQ(calls_to(k.f, k0::F_06009772).at(0).r[4], 0x345u);
        const std::vector<std::vector<uint32_t>> trails = {{xf + 0x40000, hf, xf - 0x40000, hf, 0x1852, 4},
                                                           {xf + 0x40000, hf, xf - 0x40000, hf, 0x1854, 4},
                                                           {xf, hf - 0x40000, xf, hf + 0x40000, 0x1852, 4},
                                                           {xf, hf - 0x40000, xf, hf + 0x40000, 0x1854, 4}};
        EXPECT_EQ(k.trails, trails);
        for (const call_rec &e : calls_to(k.f, game::F_0606F9C2))
            EXPECT_EQ(gt_hex(e.r[4]), gt_hex(game::EFFECT_REQUEST));
        EXPECT_EQ(k.f.get32(game::EFFECT_REQUEST + 8), 0x00300000u);
        EXPECT_EQ(k.f.get32(game::EFFECT_REQUEST + 20), 0x00300000u);
        const auto spend = calls_to(k.f, game::F_0606D428);
        ASSERT_EQ(spend.size(), 1u);
        EXPECT_EQ(gt_hex(spend[0].r[4]), gt_hex(A));
        EXPECT_EQ(spend[0].r[5], 1u);
        EXPECT_EQ(k.f.get32(A + act::MOTION_WORD), 68u);
        EXPECT_EQ(k.f.get8(A + act::FRAME), r.release ? 2 : 1);
        EXPECT_EQ(k.f.get16(A + act::FRAME_TIMER), r.release ? 0xFFFF : r.timer);
        // The recoil: -2.0 moves X back 2.0 against the facing, then the speed is 0.25 less.
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), r.release ? "FFFE0000" : "FFFE4000");
        const uint32_t x = r.release ? 0x01000000 : r.facing ? 0x01020000 : 0x00FE0000;
        EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), gt_hex(x));
        EXPECT_TRUE(calls_to(k.f, k0::F_060094F4).empty());
    }
}

// The other calls: the end (before any effect, also in frame 1), frame 0's recoil straight into frame 1,
// the shot on the first tick of frame 2 (with or without room), the later ticks and frames.
TEST(St091Fighter1Shot, EndShotAndRecoil) {
    struct row {
        const char *name;
        uint8_t frame, end;
        uint16_t timer;
        uint32_t vx, alloc;
        int16_t points;
        std::vector<uint32_t> calls;
        uint32_t vx_after;
        uint8_t frame_after;
    } rows[] = {
        {"frame 0 from rest", 0, 0, 0, 0, O, 0, {}, 0x4000, 1},
        {"shot with room", 2, 0, 0, 0xFFFE0000u, O, 0, {game::F_0606F434, k0::F_060082B4}, 0xFFFE4000u, 2},
        {"shot, no room", 2, 0, 0, 0xFFFE0000u, 0, 0, {}, 0xFFFE4000u, 2},
        {"frame 2 later tick, speed runs out", 2, 0, 3, 0xFFFFC000u, O, 0, {}, 0, 3},
        {"frame 3, speed 0.5", 3, 0, 0, 0x8000, O, 0, {}, 0xC000, 4},
        {"frame 3, speed 1.0", 3, 0, 0, 0x10000, O, 0, {}, 0x14000, 3},
        {"end during frame 1", 1, 1, 5, 0xFFFE0000u, O, 0, {game::F_0606AA00}, 0xFFFE0000u, 1},
        {"end, points 0", 3, 1, 0, 0, O, 0, {game::F_0606AA00}, 0, 3},
        {"end, negative points", 3, 1, 0, 0, O, -1, {game::F_0606C4EC}, 0, 3},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        shot_rig k;
        k.f.fill(O, O + 320, 0x55);
        k.f.stub_ret(k0::F_06009478, r.alloc);
        k.f.put8(A + act::FRAME, r.frame);
        k.f.put8(A + act::ANIM_END, r.end);
        k.f.put16(A + act::FRAME_TIMER, r.timer);
        k.f.put16(A + act::GAUGE, (uint16_t)r.points);
        k.f.put32(A + act::MOTION_WORD, 68);
        k.f.put32(A + act::VX, r.vx);
        k.f.put8(A + act::FACING, 1);
        k.f.put16(A + act::PRESSED, 0x1005);
        k.f.put8(A + act::BIT, 3);
        k.f.put8(A + act::SAVED_SIDE, 4);
        k.f.put16(A + act::DEPTH_BIAS, 0x21);
        k.run(SHOT);
        std::vector<uint32_t> got;
        for (uint32_t a : {game::F_0606F434, k0::F_060082B4, game::F_0606AA00, game::F_0606C4EC})
            if (!calls_to(k.f, a).empty()) got.push_back(a);
        EXPECT_EQ(got, r.calls);
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), gt_hex(r.vx_after));
        EXPECT_EQ(k.f.get8(A + act::FRAME), r.frame_after);
        if (r.frame_after != r.frame) {
            EXPECT_EQ(k.f.get16(A + act::FRAME_TIMER), 0xFFFF);
        }
        if (r.end) {
            EXPECT_TRUE(k.sparks.empty());
            EXPECT_TRUE(calls_to(k.f, game::F_0606D428).empty());
            EXPECT_EQ(gt_hex(k.f.calls.back().r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), "01000000");
        } else {
            // Facing 1: X moves by minus the speed.
            EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), gt_hex(0x01000000u - r.vx));
        }
        const bool tried = r.frame == 2 && r.timer == 0 && !r.end;
        EXPECT_EQ(calls_to(k.f, k0::F_06009478).size(), tried ? 1u : 0u);
        if (!r.alloc || !tried) {
            EXPECT_EQ(k.f.get32(O + 124), 0x55555555u);
            continue;
        }
        stage_leaper_cases::expect_child_made(k, 0);
        EXPECT_EQ(calls_to(k.f, k0::F_060082B4)[0].r[4], 29u);
        const call_rec &stats = calls_to(k.f, game::F_0606F434)[0];
        EXPECT_EQ(gt_hex(stats.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(stats.r[5]), gt_hex(O));
        EXPECT_EQ(gt_hex(k.f.get32(O + 8)), gt_hex(A));
        EXPECT_EQ(k.f.get8(O + 86), 15u);
        EXPECT_EQ(k.f.get8(O + 186), 1u);
        EXPECT_EQ(k.f.get8(O + 263), 43u);
        EXPECT_EQ(k.f.get16(O + 160), 0x1850u);
        EXPECT_EQ(gt_hex(k.f.get32(O + 124)), "00C40000");  // 60.0 toward smaller X
        EXPECT_EQ(gt_hex(k.f.get32(O + 128)), "00540000");
        EXPECT_EQ(gt_hex(k.f.get32(O + 132)), "00300000");
        for (uint32_t off : {136u, 140u, 144u, 152u, 156u}) EXPECT_EQ(k.f.get32(O + off), 0u) << off;
        EXPECT_EQ(k.f.get32(O + 148), 0x1000u);
        EXPECT_EQ(k.f.get16(O + 164), 68u);
        EXPECT_EQ(k.f.get16(O + 174), 0x22u);
        EXPECT_EQ(k.f.get16(O + 182), 0x80u);
        EXPECT_EQ(k.f.get8(O + 187), 1u);
        EXPECT_EQ(k.f.get8(O + 259), 3u);
        EXPECT_EQ(k.f.get8(O + 261), 4u);
    }
}

// After a release at -3.0 the recoil loses 0.25 a call: the frame advances on the 12th call (speed 0)
// and on the three after it (0.25, 0.5, 0.75), not before and not at 1.0.
TEST(St091Fighter1Shot, RecoilAfterRelease) {
    shot_rig k;
    k.f.put8(A + act::FRAME, 2);
    k.f.put16(A + act::FRAME_TIMER, 0xFFFF);
    k.f.put32(A + act::VX, 0xFFFD0000u);
    std::vector<int> advanced;
    for (int call = 1; call <= 16; ++call) {
        const uint8_t before = k.f.get8(A + act::FRAME);
        k.f.put16(A + act::FRAME_TIMER, 5);
        k.run(SHOT);
        if (k.f.get8(A + act::FRAME) != before) advanced.push_back(call);
    }
    EXPECT_EQ(advanced, (std::vector<int>{12, 13, 14, 15}));
    EXPECT_TRUE(calls_to(k.f, k0::F_06009478).empty());
}

}  // namespace
