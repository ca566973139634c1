// VS.BIN's fighter type 8AA0, motion mode 32: the charge of frame 2 (its end by a press from timer 2
// on or a negative gauge, sparks on even ticks, the charge step), the release of frame 3 (the beam time
// and its cap, the shrink, the beam head with no room, the camera point and its clamps) and the end.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, HEAD = GT_SCRATCH + 0x800;
constexpr uint32_t X0 = 0x00640000, Y0 = 0x00A00000, Z0 = 0x00140000;

void kernel_math(guest_fixture &f) {
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
}

struct beam_rig {
    guest_fixture f{&vs_module};
    uint32_t head = HEAD;  // what the allocation returns
    explicit beam_rig(uint8_t frame, int16_t timer, uint32_t charge = 0x800000) {
        kernel_math(f);
        for (uint32_t a : {k0::F_060082B4, vs::F_060790F4, vs::F_060791C2, vs::F_06070ABA, vs::F_0606DDF4,
                           vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0, vs::F_0607052C,
                           vs::F_0606E520, vs::F_0606D5E4, vs::F_0606BAF8})
            f.stub(a);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = head; });
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, Y0);
        f.put32(A + act::DEPTH, Z0);
        for (uint32_t o : {act::SCALE, act::SCALE_X, act::SCALE_Y}) f.put16(A + o, 0x100);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        f.put32(A + act::MOTION_WORD, charge);
        f.put16(A + act::GAUGE, 100);
        f.put8(A + act::MOTION, 32);
        // The view: 0 .. 320.0.
        f.put32(vs::CAMERA + cam::EDGE_L, 0);
        f.put32(vs::CAMERA + cam::EDGE_R, 0x1400000);
    }
    void run() {
        f.calls.clear();
        f.c.r[4] = A;
        f.run(vs::F_060ABFD0);
    }
    int count(uint32_t a) const {
        int n = 0;
        for (const call_rec &c : f.calls) n += c.addr == a;
        return n;
    }
};

// The end of the charge: a press of 0x0001, 0x0004 or 0x1000 from timer 2 on, or a gauge below 0 at any
// tick; other buttons, or timers 0 and 1, go on charging.
TEST(VsKind8AA0Beam, ChargeEnds) {
    struct Case {
        const char *name;
        int16_t timer, gauge;
        uint16_t pressed;
        bool ends;
    } cases[] = {
        {"timer 0, 0x04", 0, 100, 0x04, false},    {"timer 1, 0x04", 1, 100, 0x04, false},
        {"timer 2, 0x04", 2, 100, 0x04, true},     {"timer 3, 0x01", 3, 100, 0x01, true},
        {"timer 5, 0x1000", 5, 100, 0x1000, true}, {"timer 5, 0x02", 5, 100, 0x02, false},
        {"timer 5, nothing", 5, 100, 0, false},    {"gauge -1 at timer 0", 0, -1, 0, true},
        {"gauge 0 goes on", 4, 0, 0, false},       {"timer -1, 0x04", -1, 100, 0x04, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        beam_rig r(2, k.timer);
        r.f.put16(A + act::GAUGE, (uint16_t)k.gauge);
        r.f.put16(A + act::PRESSED, k.pressed);
        r.f.put8(A + act::STATS + 2, 2);  // rate 0x180000 / 24 = 1.0
        r.f.random_script({0, 0, 0});
        r.run();
        EXPECT_EQ(r.f.get8(A + act::FRAME), k.ends ? 3u : 2u);
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), k.ends ? 0xFFFFu : (uint16_t)k.timer);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), gt_hex(0x800000u + 0x10000u));
        EXPECT_EQ(r.count(vs::F_0606E520), 1);
        EXPECT_EQ(r.count(k0::F_060082B4), k.timer == 0 ? 1 : 0);
        // The glow only when the frame goes on.
        EXPECT_EQ(r.count(vs::F_060791C2), k.ends ? 0 : 1);
        for (const call_rec &c : r.f.calls)
            if (c.addr == vs::F_0606E520) {
                EXPECT_EQ(c.r[5], 1u);
                EXPECT_EQ(c.r[4], A);
            }
    }
}

// Sparks on even ticks only (the remainder signed), three draws each; their request.
TEST(VsKind8AA0Beam, Sparks) {
    for (int16_t timer : {0, 1, 2, 7, -2}) {
        SCOPED_TRACE(timer);
        beam_rig r(2, timer);
        r.f.put8(A + act::FACING, 1);
        // rx = 95 % 96, ry = 0, rz = 0xBFFFFF.
        r.f.random_script({95, 0xC00000, 0xBFFFFF});
        std::vector<uint8_t> spark;  // the request as the spark's spawner sees it
        r.f.stub(vs::F_060790F4, [&](sh2_ctx &) { spark = r.f.get_bytes(vs::SPAWN_REQUEST, 56); });
        r.run();
        const bool even = timer % 2 == 0;
        EXPECT_EQ(r.f.draws(), even ? 3 : 0);
        EXPECT_EQ(r.count(vs::F_060790F4), even ? 1 : 0);
        if (!even) continue;
        auto be32 = [&](uint32_t o) {
            return (uint32_t)spark[o] << 24 | (uint32_t)spark[o + 1] << 16 | (uint32_t)spark[o + 2] << 8 |
                   spark[o + 3];
        };
        auto be16 = [&](uint32_t o) { return (uint32_t)spark[o] << 8 | spark[o + 1]; };
        ASSERT_EQ(spark.size(), 56u);
        // Facing 1: s = +1, the spark 105.0 toward smaller x.
        EXPECT_EQ(gt_hex(be32(4)), gt_hex(X0 - 105u * 0x10000u));
        EXPECT_EQ(gt_hex(be32(8)), gt_hex(Y0 - 0x2E0000u - 0x600000u));
        EXPECT_EQ(gt_hex(be32(12)), gt_hex(Z0 + 0xBFFFFFu - 0x600000u));
        for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(be32(o), 0u) << o;
        EXPECT_EQ(gt_hex(be32(28)), gt_hex(X0 - 0xA0000u));
        EXPECT_EQ(gt_hex(be32(32)), gt_hex(Y0 - 0x2E0000u));
        EXPECT_EQ(be32(36), Z0);
        EXPECT_EQ(be16(42), 64u);
        EXPECT_EQ(spark[52], 17u);
        EXPECT_EQ(spark[54], 19u);
        EXPECT_EQ(be16(50), 0x18A0u);
        EXPECT_EQ(spark[55], 1u);
        EXPECT_EQ(be16(46), 7u);
        EXPECT_EQ(be32(0), A);
    }
}

// The beam time from the charge on the first tick of frame 3: (charge / 4) >> 16, capped at 254; the
// shrink step charge / 8.
TEST(VsKind8AA0Beam, BeamTimeAndCap) {
    struct Case {
        const char *name;
        uint32_t charge;
        uint16_t time;  // after this tick's decrement
    } cases[] = {
        {"128.0", 0x800000, 31},
        {"1016.0: 254", 0x3F80000, 253},
        {"1020.0: 255 capped", 0x3FC0000, 253},
        {"2000.0 capped", 0x7D00000, 253},
        {"1012.0: 253", 0x3F40000, 252},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        beam_rig r(3, 0, k.charge);
        r.run();
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), k.time);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(k.charge / 8));
        EXPECT_EQ(r.count(vs::F_06070ABA), 3);
    }
}

// Charge 128.0 over the whole release: 33 sub-steps on frame 3, the charge 0 at the end, the head told
// to end (+180 = 8) once, eight sub-steps before the end.
TEST(VsKind8AA0Beam, WholeRelease) {
    beam_rig r(3, 0);
    int steps = 0, told = -1;
    while (r.f.get8(A + act::FRAME) == 3 && steps < 100) {
        r.f.put16(HEAD + act::MODE_TIMER, 256);
        r.run();
        if (r.f.get16(HEAD + act::MODE_TIMER) == 8) {
            EXPECT_EQ(told, -1);
            told = steps;
        }
        ++steps;
        r.f.put16(A + act::FRAME_TIMER, r.f.get16(A + act::FRAME_TIMER) + 1);
        r.f.put8(vs::CAMERA + cam::COUNT, 0);
    }
    EXPECT_EQ(steps, 33);
    EXPECT_EQ(told, 24);
    EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), 0u);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), gt_hex(33u * 0x100000u));
    EXPECT_EQ(r.f.get8(A + act::FRAME), 4u);
    EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0u);  // -1 from the routine, then the tick above
}

// No room for the head: +12 stays 0, no reach and no camera point, but the lines and the beam time go on.
TEST(VsKind8AA0Beam, NoRoomForTheHead) {
    beam_rig r(3, 0);
    r.head = 0;
    r.f.put32(A + 12, 0);
    for (int i = 0; i < 3; ++i) {
        r.run();
        r.f.put16(A + act::FRAME_TIMER, r.f.get16(A + act::FRAME_TIMER) + 1);
    }
    EXPECT_EQ(r.f.get32(A + 12), 0u);
    EXPECT_EQ(r.f.get32(A + act::AX), 0u);
    EXPECT_EQ(r.f.get8(vs::CAMERA + cam::COUNT), 0u);
    EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), 29u);
    EXPECT_EQ(r.count(vs::F_06070ABA), 3);
    EXPECT_EQ(r.count(vs::F_0606DDF4), 0);
}

// The head: set up on the first tick, placed at the lines' start, unlinked once its state reaches 2
// (moved that last time).
TEST(VsKind8AA0Beam, Head) {
    beam_rig r(3, 0);
    r.f.put8(A + act::FACING, 1);
    r.f.put8(A + act::BIT, 5);
    r.f.put8(A + act::SAVED_SIDE, 6);
    std::vector<uint8_t> glow;  // the request as the glow's spawner sees it
    r.f.stub(vs::F_060791C2, [&](sh2_ctx &) { glow = r.f.get_bytes(vs::SPAWN_REQUEST, 56); });
    r.run();
    ASSERT_EQ(glow.size(), 56u);
    auto be32 = [&](uint32_t o) {
        return (uint32_t)glow[o] << 24 | (uint32_t)glow[o + 1] << 16 | (uint32_t)glow[o + 2] << 8 |
               glow[o + 3];
    };
    EXPECT_EQ(gt_hex(be32(4)), gt_hex(X0 - 0xA0000u));
    EXPECT_EQ(gt_hex(be32(8)), gt_hex(Y0 - 0x2E0000u));
    EXPECT_EQ((uint32_t)glow[42] << 8 | glow[43], 128u);  // the charge's integer part at scale 1.0
    EXPECT_EQ(glow[52], 11u);
    EXPECT_EQ((uint32_t)glow[46] << 8 | glow[47], 6u);
    EXPECT_EQ(gt_hex(r.f.get32(vs::LINE_REQUEST + 4)), gt_hex(Y0 - 0x300000u));
    EXPECT_EQ(gt_hex(r.f.get32(vs::LINE_REQUEST + 16)), gt_hex(Y0 - 0x300000u));
    std::vector<std::pair<uint32_t, uint32_t>> setups;
    for (const call_rec &c : r.f.calls)
        if (c.addr == vs::F_0606DDF4 || c.addr == vs::F_0606DDFC || c.addr == vs::F_0606DE32 ||
            c.addr == vs::F_0606DE54 || c.addr == vs::F_0606DEB0 || c.addr == vs::F_0607052C)
            setups.push_back({c.addr, c.addr == vs::F_0607052C ? c.r[5] : c.r[4]});
    EXPECT_EQ(setups, (std::vector<std::pair<uint32_t, uint32_t>>{{vs::F_0606DDF4, HEAD},
                                                                  {vs::F_0606DDFC, HEAD + 76},
                                                                  {vs::F_0606DE32, HEAD + 100},
                                                                  {vs::F_0606DE54, HEAD + 120},
                                                                  {vs::F_0606DEB0, HEAD + 196},
                                                                  {vs::F_0607052C, HEAD}}));
    EXPECT_EQ(r.f.get32(A + 12), HEAD);
    EXPECT_EQ(r.f.get16(HEAD + act::COLOUR), 0x18A0u);
    EXPECT_EQ(r.f.get8(HEAD + act::FACING), 1u);
    EXPECT_EQ(r.f.get16(HEAD + act::DEPTH_BIAS), 11u);
    EXPECT_EQ(r.f.get16(HEAD + act::SCALE), 128u);
    EXPECT_EQ(r.f.get16(HEAD + act::MODE_TIMER), 256u);
    EXPECT_EQ(r.f.get16(HEAD + 176), 255u);
    EXPECT_EQ(r.f.get8(HEAD + act::BIT), 5u);
    EXPECT_EQ(r.f.get8(HEAD + act::SAVED_SIDE), 6u);
    EXPECT_EQ(r.f.get32(HEAD + 8), A);
    EXPECT_EQ(gt_hex(r.f.get32(HEAD + act::X)), gt_hex(X0 - 0x200000u));
    EXPECT_EQ(gt_hex(r.f.get32(HEAD + act::HEIGHT)), gt_hex(Y0 - 0x300000u));
    // The lines start there and run toward larger x by a quarter of the charge.
    EXPECT_EQ(gt_hex(r.f.get32(vs::LINE_REQUEST + 0)), gt_hex(X0 - 0x200000u));
    EXPECT_EQ(gt_hex(r.f.get32(vs::LINE_REQUEST + 12)), gt_hex(X0 - 0x200000u + 0x200000u));
    for (const call_rec &c : r.f.calls)
        if (c.addr == k0::F_06009478) {
            EXPECT_EQ(c.r[4], 176u);
            EXPECT_EQ(c.r[5], 528u);
            EXPECT_EQ(c.r[6], 3u);
            EXPECT_EQ(c.r[7], vs::F_0607F138);
        }
    // Ending: moved once more, unlinked, no further reach.
    r.f.put16(HEAD + act::STATE, 2);
    r.f.put32(A + act::X, X0 + 0x10000);
    r.f.put16(A + act::FRAME_TIMER, 1);
    r.run();
    EXPECT_EQ(r.f.get32(A + 12), 0u);
    EXPECT_EQ(gt_hex(r.f.get32(HEAD + act::X)), gt_hex(X0 + 0x10000 - 0x200000u));
    EXPECT_EQ(r.f.get32(A + act::AX), 0x200000u);
    r.f.put16(A + act::FRAME_TIMER, 2);
    r.run();
    EXPECT_EQ(r.f.get32(A + act::AX), 0x200000u);
}

// The camera point: only strictly inside the view and outside event mode, clamped 16.0 inside the edges.
TEST(VsKind8AA0Beam, CameraPoint) {
    struct Case {
        const char *name;
        uint32_t x;
        uint8_t facing, event, count;
        bool registered;
        uint32_t point;
    } cases[] = {
        {"inside, facing 0", 0x500000, 0, 0, 0, true, 0x600000},
        {"inside, facing 1", 0x500000, 1, 0, 2, true, 0x400000},
        {"clamped right", 0x1380000, 0, 0, 0, true, 0x1300000},
        {"clamped left", 0x180000, 1, 0, 0, true, 0x100000},
        {"on the left edge", 0, 0, 0, 0, false, 0},
        {"on the right edge", 0x1400000, 1, 0, 0, false, 0},
        {"event mode", 0x500000, 0, 1, 0, false, 0},
        {"full list", 0x500000, 0, 0, 32, false, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        beam_rig r(3, 1);
        r.f.put32(A + 12, HEAD);
        r.f.put16(A + act::MODE_TIMER, 20);
        r.f.put32(A + act::X, k.x);
        r.f.put8(A + act::FACING, k.facing);
        r.f.put8(k0::STORY_EVENT, k.event);
        r.f.put8(vs::CAMERA + cam::COUNT, k.count);
        r.run();
        EXPECT_EQ(r.f.get32(A + act::AX), 0x100000u);
        EXPECT_EQ(r.f.get8(vs::CAMERA + cam::COUNT), k.registered ? k.count + 1u : k.count);
        if (k.registered) {
            const uint32_t n = 4u * k.count;
            EXPECT_EQ(gt_hex(r.f.get32(vs::CAMERA + cam::POINT_X + n)), gt_hex(k.point));
            EXPECT_EQ(r.f.get32(vs::CAMERA + cam::POINT_H + n), Y0);
            EXPECT_EQ(r.f.get32(vs::CAMERA + cam::POINT_Z + n), Z0);
        }
    }
}

// The end of the animation: exhausted when the gauge is below 0, else standing; nothing else runs.
TEST(VsKind8AA0Beam, End) {
    for (int16_t gauge : {-24, 0, 5}) {
        SCOPED_TRACE(gauge);
        beam_rig r(2, 0);
        r.f.put8(A + act::ANIM_END, 1);
        r.f.put16(A + act::GAUGE, (uint16_t)gauge);
        r.run();
        ASSERT_FALSE(r.f.calls.empty());
        EXPECT_EQ(r.f.calls.back().addr, gauge < 0 ? vs::F_0606D5E4 : vs::F_0606BAF8);
        EXPECT_EQ(r.f.calls.back().r[4], A);
        EXPECT_EQ(r.f.calls.back().pr, SH2_SENTINEL_PR);
        EXPECT_EQ(r.count(vs::F_0606E520), 0);
    }
}

// The entry in the remainder call's slot: an odd tick (no spark), one gauge point.
TEST(VsKind8AA0Beam, OddTickEntry) {
    beam_rig r(2, 0);
    // The frame as the routine built it: R14 .. R8, PR, MACL, then the rate longword.
    for (uint32_t v : {A, 0u, 0u, 0u, 0u, 0u, 0u}) r.f.push_arg(v);
    r.f.push_arg(SH2_SENTINEL_PR);
    r.f.push_arg(0);
    r.f.push_arg(0x5555);
    r.f.c.r[14] = A;
    r.f.c.r[13] = vs::SPAWN_REQUEST;
    r.f.c.r[12] = 0;
    r.f.c.r[11] = 0x18A0;
    r.f.c.r[10] = 0x2E00;
    r.f.c.r[0] = 0;
    r.f.run_raw(vs::F_060AC08C);
    EXPECT_EQ(r.count(vs::F_060790F4), 0);
    EXPECT_EQ(r.count(vs::F_0606E520), 1);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), gt_hex(0x800000u + 0x5555u));
}

}  // namespace
