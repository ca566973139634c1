// VS.BIN's character kind 64A0, motion mode 40: the power step, the charge (its colours, sound, spend,
// its end by a press from the third tick or by a negative gauge), the glow and the lines of frames 2 and
// 3, the release (its length, fade step and child, the child held at the glow point, the camera point
// inside the screen edges, the fade of the last 8 ticks, frame 4) and the end of the animation.
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "kind8460_8760_rig.h"

namespace {

const uint32_t M40 = vs::F_060C76C8, FLY = vs::F_060C653E, COLOURS = vs::F_06064424;
constexpr uint32_t COLOUR_TABLE = 0x06074000u;  // the kind's colours (graphics record +12)
constexpr uint32_t POWER0 = 0x00800000u;        // 128.0, from the starter

struct m40_rig : kind8460_charge_rig {
    explicit m40_rig(uint8_t frame, int16_t timer) {
        f.stub(COLOURS);
        f.stub(FLY);
        watch({vs::F_060791C2});
        f.put32(vs::KIND_C64A0_GRAPHICS + 12, COLOUR_TABLE);
        f.put32(A + act::MOTION_WORD, POWER0);
        f.put16(A + act::COLOUR, 0x1C05);
        f.put32(A + obj::LINK, 0);
        f.put32(CAM + cam::EDGE_L, 0);
        f.put32(CAM + cam::EDGE_R, 0x01400000);
        at(frame, timer);
    }
};

// The power step ((+268) x 0x80000 + 0x80000) / 24 is added on every charge tick: 0x5555 at 0, 0x15555
// at 3; after 30 ticks at 0 the release finds about 138.0: a length of 34 and an eighth as fade step.
TEST(VsKindC64A0Mode40, PowerStepAndRelease) {
    for (uint8_t attr : {0, 3, 255}) {
        SCOPED_TRACE(int(attr));
        m40_rig g(2, 5);
        g.f.put8(A + act::STATS + 2, attr);
        g.f.run(M40);
        EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), POWER0 + ((uint32_t)attr * 0x80000u + 0x80000u) / 24u);
    }
    m40_rig g(2, 5);
    for (int i = 0; i < 30; ++i) {
        g.f.c.r[4] = A;
        g.f.run(M40);
    }
    EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), POWER0 + 30u * 0x5555u);
    g.at(3, 0);
    g.f.c.r[4] = A;
    g.f.run(M40);
    // 34, then the tick's countdown.
    EXPECT_EQ(g.f.get16(A + act::MODE_TIMER), 33u);
    EXPECT_EQ(g.f.get32(A + act::AHEIGHT), (POWER0 + 30u * 0x5555u) / 8u);
}

// The release's length from the power: power / 4.0 in whole units, capped at 254 (from 1016.0).
TEST(VsKindC64A0Mode40, ReleaseLength) {
    struct row {
        uint32_t power;
        int16_t length;
    };
    const row rows[] = {{0x00800000, 32},  {0x0083FFFF, 32},  {0x00840000, 33}, {0x03F7FFFF, 253},
                        {0x03F80000, 254}, {0x7FFF0000, 254}, {0xFFFB0000, -2}};
    for (const row &r : rows) {
        SCOPED_TRACE(gt_hex(r.power));
        m40_rig g(3, 0);
        g.f.put32(A + act::MOTION_WORD, r.power);
        g.f.run(M40);
        // The first tick counts down once.
        EXPECT_EQ((int16_t)g.f.get16(A + act::MODE_TIMER), (int16_t)(r.length - 1));
        EXPECT_EQ(g.f.get32(A + act::AHEIGHT), (uint32_t)((int32_t)r.power / 8));
        EXPECT_EQ(g.f.get8(A + act::FRAME), r.length - 1 < 0 ? 4u : 3u);
    }
}

// The charge ends on a new press of 0x01, 0x04 or 0x1000 from timer 2 on, or with a negative gauge at
// once: frame 3, timer -1, no glow and no lines on that tick. Other buttons never end it.
TEST(VsKindC64A0Mode40, ChargeEnd) {
    struct row {
        const char *name;
        int16_t timer;
        uint16_t pressed;
        int16_t gauge;
        bool ends;
    };
    const row rows[] = {
        {"0x01 at 0", 0, 0x01, 10, false},     {"0x04 at 1", 1, 0x04, 10, false},
        {"0x1000 at 1", 1, 0x1000, 10, false}, {"0x01 at 2", 2, 0x01, 10, true},
        {"0x04 at 2", 2, 0x04, 10, true},      {"0x1000 at 9", 9, 0x1000, 10, true},
        {"0x0FFA at 9", 9, 0x0FFA, 10, false}, {"gauge 0 goes on", 0, 0, 0, false},
        {"gauge -1 at 0", 0, 0, -1, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        m40_rig g(2, r.timer);
        g.f.put16(A + act::PRESSED, r.pressed);
        g.f.put16(A + act::GAUGE, (uint16_t)r.gauge);
        g.f.run(M40);
        EXPECT_EQ(g.f.get8(A + act::FRAME), r.ends ? 3u : 2u);
        EXPECT_EQ(g.f.get16(A + act::FRAME_TIMER), r.ends ? 0xFFFFu : (uint16_t)r.timer);
        EXPECT_EQ(g.seen.size(), r.ends ? 0u : 1u);
        EXPECT_EQ(g.lines.size(), r.ends ? 0u : 3u);
        // The spend of 1 on every charge tick, whatever the gauge.
        ASSERT_EQ(g.calls_to(vs::F_0606E520).size(), 1u);
        EXPECT_EQ(g.calls_to(vs::F_0606E520)[0].r[4], A);
        EXPECT_EQ(g.calls_to(vs::F_0606E520)[0].r[5], 1u);
    }
}

// The charge's colours: row timer % 15 of the kind's colours into entries 1040 + (colour & 1023), 15
// of them; sound 46 on the first tick only, before the spend.
TEST(VsKindC64A0Mode40, ChargeColoursAndSound) {
    for (int16_t timer : {0, 1, 17}) {
        SCOPED_TRACE(timer);
        m40_rig g(2, timer);
        g.f.run(M40);
        const auto c = g.calls_to(COLOURS);
        ASSERT_EQ(c.size(), 1u);
        EXPECT_EQ(c[0].r[4], COLOUR_TABLE + 32u * (uint32_t)(timer % 15));
        EXPECT_EQ(c[0].r[5], 1040u + 0x005u);
        EXPECT_EQ(c[0].r[6], 15u);
        const auto s = g.calls_to(k0::F_060082B4);
        ASSERT_EQ(s.size(), timer == 0 ? 1u : 0u);
        if (timer == 0) {
            EXPECT_EQ(s[0].r[4], 46u);
        }
    }
}

// The glow (effect 11 at 8.0 behind, 128.0 up, sized power / scale / 256) and the three lines from
// 88.0 behind to 64.0 ahead, by facing; frames 0, 1 and 4 have none.
TEST(VsKindC64A0Mode40, GlowAndLines) {
    for (uint8_t facing : {0, 1})
        for (uint8_t frame : {0, 2, 3, 4}) {
            SCOPED_TRACE("facing " + std::to_string(facing) + " frame " + std::to_string(frame));
            m40_rig g(frame, 5);
            g.f.put8(A + act::FACING, facing);
            g.f.put16(A + act::SCALE, 0x80);
            g.f.put16(A + act::SCALE_X, 0x200);
            g.f.put16(A + act::SCALE_Y, 0x100);
            g.f.put8(A + 259, 7);
            g.f.put16(A + act::MODE_TIMER, 20);
            g.f.run(M40);
            if (frame != 2 && frame != 3) {
                EXPECT_TRUE(g.seen.empty());
                EXPECT_TRUE(g.lines.empty());
                continue;
            }
            const int32_t s = facing ? 1 : -1;
            ASSERT_EQ(g.seen.size(), 1u);
            const request_copy &q = g.seen[0];
            EXPECT_EQ(q.x, X0 + (uint32_t)(s * 0x200 * 0x800));
            EXPECT_EQ(q.y, Y0 - 0x00800000u);
            EXPECT_EQ(q.z, Z0);
            // (128.0 + step) / 0x80 / 256 = 256 at frame 2 (the step comes first), 256 at frame 3.
            EXPECT_EQ(q.w42, 256u);
            EXPECT_EQ(q.b52, 11u);
            EXPECT_EQ(q.b54, 0u);
            EXPECT_EQ(q.w50, 0x1840u);
            EXPECT_EQ(q.b55, facing);
            EXPECT_EQ(q.w46, 39u);
            ASSERT_EQ(g.lines.size(), 3u);
            const uint16_t colours[] = {0x1842, 0x1844, 0x1846};
            for (size_t i = 0; i < 3; ++i) {
                const line_copy &l = g.lines[i];
                EXPECT_EQ(l.x0, X0 + (uint32_t)(s * 0x200 * 0x5800));
                EXPECT_EQ(l.x1, X0 - (uint32_t)(s * 0x200 * 0x4000));
                EXPECT_EQ(l.y0, Y0 - 0x00800000u);
                EXPECT_EQ(l.y1, Y0 - 0x00800000u);
                EXPECT_EQ(l.z0, Z0);
                EXPECT_EQ(l.z1, Z0);
                EXPECT_EQ(l.colour, colours[i]);
                EXPECT_EQ(l.jag, 6u);
            }
        }
}

// The first release tick: the 320-byte child (records 176 to 527, handler 0607F138) linked at once,
// its blocks reset, its fields, the stats copied; without a free run the release goes on unlinked.
TEST(VsKindC64A0Mode40, ReleaseChild) {
    {
        m40_rig g(3, 0);
        g.f.put8(A + act::FACING, 1);
        g.f.put16(A + act::DEPTH_BIAS, 40);
        g.f.put8(A + act::BIT, 5);
        g.f.put8(A + act::SAVED_SIDE, 9);
        g.f.put32(A + act::MOTION_WORD, 0x01000000);  // 256.0: size 256, length 64
        g.f.run(M40);
        const uint32_t o = g.obj(0);
        EXPECT_EQ(g.f.get32(A + obj::LINK), o);
        const auto alloc = g.calls_to(k0::F_06009478);
        ASSERT_EQ(alloc.size(), 1u);
        EXPECT_EQ(alloc[0].r[4], 176u);
        EXPECT_EQ(alloc[0].r[5], 528u);
        EXPECT_EQ(alloc[0].r[7], vs::F_0607F138);
        EXPECT_EQ(g.calls_to(k0::F_060094F4)[0].r[4], 320u);
        EXPECT_EQ(r4_of(g.f, vs::F_0606DEB0), std::vector<uint32_t>{o + 196});
        EXPECT_EQ(g.f.get16(o + act::COLOUR), 0x1840u);
        EXPECT_EQ(g.f.get8(o + act::FACING), 1u);
        EXPECT_EQ(g.f.get16(o + act::DEPTH_BIAS), 44u);
        EXPECT_EQ(g.f.get16(o + act::SCALE), 0x100u);
        EXPECT_EQ(g.f.get16(o + act::MODE_TIMER), 256u);
        EXPECT_EQ(g.f.get16(o + obj::HEADING), 384u);
        EXPECT_EQ(g.f.get8(o + act::BIT), 5u);
        EXPECT_EQ(g.f.get8(o + act::SAVED_SIDE), 9u);
        EXPECT_EQ(g.f.get32(o + obj::PARENT), A);
        const auto copy = g.calls_to(vs::F_0607052C);
        ASSERT_EQ(copy.size(), 1u);
        EXPECT_EQ(copy[0].r[4], A);
        EXPECT_EQ(copy[0].r[5], o);
        // Held at the glow point this same tick.
        EXPECT_EQ(g.f.get32(o + act::X), X0 + 0x00080000u);
        EXPECT_EQ(g.f.get32(o + act::HEIGHT), Y0 - 0x00800000u);
        EXPECT_EQ(g.f.get32(o + act::DEPTH), Z0);
        EXPECT_EQ(g.f.get32(A + act::AX), 0x00100000u);
    }
    {
        m40_rig g(3, 0);
        g.allocations({0});
        g.f.put32(A + act::AX, 0x00300000);
        g.f.run(M40);
        EXPECT_EQ(g.f.get32(A + obj::LINK), 0u);
        EXPECT_TRUE(g.calls_to(vs::F_0606DDF4).empty());
        EXPECT_TRUE(g.calls_to(vs::F_0607052C).empty());
        // No reach growth and no camera point without a child; the countdown still runs.
        EXPECT_EQ(g.f.get32(A + act::AX), 0x00300000u);
        EXPECT_EQ(g.f.get8(CAM + cam::COUNT), 0u);
        EXPECT_EQ(g.f.get16(A + act::MODE_TIMER), 31u);
    }
}

// Later release ticks: the child kept at the glow point (let go when it is being removed, still
// placed), its +176 shrinking from timer 8, its +180 set to 8 when the fighter's is 8; the fade of the
// last 8 ticks; frame 4 once the length has run out.
TEST(VsKindC64A0Mode40, ReleaseTicks) {
    struct row {
        const char *name;
        int16_t timer, length;
        uint16_t child_state;
        bool linked_after;
        uint16_t c176, c180;
        uint32_t power;
        uint8_t frame;
    };
    constexpr uint32_t P = 0x00400000, STEP = 0x00080000;
    const row rows[] = {
        {"timer 7", 7, 20, 1, true, 100, 50, P, 3},
        {"timer 8 shrinks", 8, 20, 1, true, 98, 50, P, 3},
        {"length 8 sets 8", 1, 8, 1, true, 100, 8, P, 3},
        {"length 7 fades", 9, 7, 1, true, 98, 50, P - STEP, 3},
        {"removed child let go", 9, 20, 2, false, 98, 50, P, 3},
        {"length 0 ends", 9, 0, 1, true, 98, 50, P - STEP, 4},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        m40_rig g(3, r.timer);
        const uint32_t o = g.obj(5);
        g.f.put32(A + obj::LINK, o);
        g.f.put16(o + tsk::STATE, r.child_state);
        g.f.put16(o + obj::HEADING, 100);
        g.f.put16(o + act::MODE_TIMER, 50);
        g.f.put16(A + act::MODE_TIMER, (uint16_t)r.length);
        g.f.put32(A + act::MOTION_WORD, P);
        g.f.put32(A + act::AHEIGHT, STEP);
        g.f.run(M40);
        EXPECT_EQ(g.f.get32(A + obj::LINK), r.linked_after ? o : 0u);
        EXPECT_EQ(g.f.get32(o + act::X), X0 - 0x00080000u);  // facing +x: behind is -x
        EXPECT_EQ(g.f.get16(o + obj::HEADING), r.c176);
        EXPECT_EQ(g.f.get16(o + act::MODE_TIMER), r.c180);
        EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), r.power);
        EXPECT_EQ(g.f.get16(A + act::MODE_TIMER), (uint16_t)(r.length - 1));
        EXPECT_EQ(g.f.get8(A + act::FRAME), r.frame);
        EXPECT_EQ(g.f.get16(A + act::FRAME_TIMER), r.frame == 4 ? 0xFFFFu : (uint16_t)r.timer);
        EXPECT_TRUE(g.calls_to(k0::F_06009478).empty());
    }
}

// The camera point: the reach +148 grows by 16.0 per tick; while the fighter lies strictly between the
// screen edges (and the event byte is 0) one point at x + reach ahead, kept 16.0 inside the edges, at
// its height and depth. A full list (32 points) takes no more.
TEST(VsKindC64A0Mode40, CameraPoint) {
    struct row {
        const char *name;
        uint32_t x;
        uint8_t facing, event, count;
        uint32_t reach;  // before the tick
        bool added;
        uint32_t px;
    };
    constexpr uint32_t L = 0x00400000, R = 0x01400000;
    const row rows[] = {
        {"ahead, facing +x", 0x00800000, 0, 0, 3, 0x00100000, true, 0x00A00000},
        {"ahead, facing -x", 0x00A00000, 1, 0, 0, 0x00100000, true, 0x00800000},
        {"kept off the right edge", 0x01300000, 0, 0, 0, 0x00100000, true, R - 0x100000},
        {"kept off the left edge", 0x00500000, 1, 0, 0, 0x00100000, true, L + 0x100000},
        {"on the left edge", L, 0, 0, 0, 0, false, 0},
        {"on the right edge", R, 1, 0, 0, 0, false, 0},
        {"outside", 0x01800000, 0, 0, 0, 0, false, 0},
        {"event byte set", 0x00800000, 0, 1, 0, 0, false, 0},
        {"31 points: one more", 0x00800000, 0, 0, 31, 0x00100000, true, 0x00A00000},
        {"32 points: full", 0x00800000, 0, 0, 32, 0, false, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        m40_rig g(3, 5);
        const uint32_t o = g.obj(5);
        g.f.put32(A + obj::LINK, o);
        g.f.put16(o + tsk::STATE, 1);
        g.f.put16(A + act::MODE_TIMER, 20);
        g.f.put32(A + act::X, r.x);
        g.f.put8(A + act::FACING, r.facing);
        g.f.put32(A + act::AX, r.reach);
        g.f.put8(k0::STORY_EVENT, r.event);
        g.f.put32(CAM + cam::EDGE_L, L);
        g.f.put32(CAM + cam::EDGE_R, R);
        g.f.put8(CAM + cam::COUNT, r.count);
        g.f.fill(CAM + cam::POINT_X, CAM + cam::X, 0x77);
        g.f.run(M40);
        EXPECT_EQ(g.f.get32(A + act::AX), r.reach + 0x00100000u);
        EXPECT_EQ(g.f.get8(CAM + cam::COUNT), r.count + (r.added ? 1u : 0u));
        if (r.added) {
            EXPECT_EQ(g.f.get32(CAM + cam::POINT_X + 4u * r.count), r.px);
            EXPECT_EQ(g.f.get32(CAM + cam::POINT_H + 4u * r.count), Y0);
            EXPECT_EQ(g.f.get32(CAM + cam::POINT_Z + 4u * r.count), Z0);
        }
        if (!r.added && r.count < 32) {
            EXPECT_EQ(g.f.get32(CAM + cam::POINT_X + 4u * r.count), 0x77777777u);
        }
        // Nothing past the lists, whatever the count.
        EXPECT_EQ(g.f.get32(CAM + cam::POINT_Z + 4u * 31), r.count == 31 && r.added ? Z0 : 0x77777777u);
    }
}

// At the animation's end, on any frame: the free flight (060C653E) by a jump, the frame popped, before
// any other call but the power step's division.
TEST(VsKindC64A0Mode40, AnimationEnd) {
    for (uint8_t frame : {2, 3, 5}) {
        SCOPED_TRACE(int(frame));
        m40_rig g(frame, 0);
        g.f.put8(A + act::ANIM_END, 1);
        g.f.run(M40);
        ASSERT_EQ(addrs(g.f), (std::vector<uint32_t>{k0::F_0601B6A0, FLY}));
        EXPECT_EQ(g.f.calls[1].r[4], A);
        EXPECT_EQ(g.f.calls[1].pr, SH2_SENTINEL_PR);
        EXPECT_EQ(g.f.calls[1].r[15], GT_STACK_TOP);
    }
}

}  // namespace
