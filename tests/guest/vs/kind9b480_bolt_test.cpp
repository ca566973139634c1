// VS.BIN's fighter kind of 0609B480: the bolt special move (the retirement at the animation's end, the
// lift of frame 1, the bolts of frames 1 to 24 on their chances, the sparks of frames 3 to 24 on every
// fourth run, the screen effects of frames 25 to 27, the camera point and the run counter).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, CHILD = GT_SCRATCH + 0x800;
constexpr uint32_t BOLT = 0x0609BA12;
constexpr uint32_t X = 0x00400000u, Y = 0x00A00000u, Z = 0x00200000u;

int count(const guest_fixture &f, uint32_t a) {
    int n = 0;
    for (const call_rec &r : f.calls) n += r.addr == a;
    return n;
}
const call_rec *first(const guest_fixture &f, uint32_t a) {
    for (const call_rec &r : f.calls)
        if (r.addr == a) return &r;
    return nullptr;
}

// A copy of a request record at the moment a drawer or spawner was called.
struct request {
    uint32_t l[10];
    uint16_t w[6];  // +40 .. +50
    uint8_t b[4];   // +52 .. +55
};
request grab(const guest_fixture &f, uint32_t q) {
    request r{};
    for (int i = 0; i < 10; ++i) r.l[i] = f.get32(q + 4 * i);
    for (int i = 0; i < 6; ++i) r.w[i] = f.get16(q + 40 + 2 * i);
    for (int i = 0; i < 4; ++i) r.b[i] = f.get8(q + 52 + i);
    return r;
}

struct rig {
    std::vector<request> lines, sparks, bursts, scattered;
    std::vector<uint16_t> colours;
    std::vector<uint32_t> randoms;  // the random draws in order; none beyond them
    size_t drawn = 0;
};

// The fighter at X, Y, Z (scale 0x180, sx 0x100, sy 0x200, +174 = 7), the camera's view around it, the
// run-time arithmetic as the kernel computes it, and every callee recorded.
void setup(guest_fixture &f, rig &g, uint8_t frame, int16_t timer) {
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    for (uint32_t a : {vs::F_0606D6E8, vs::F_0606D70A, vs::F_06064084, vs::F_060640BA, vs::F_0606DDF4,
                       vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0, k0::F_060082B4})
        f.stub(a);
    f.stub(vs::F_06070ABA, [&f, &g](sh2_ctx &) {
        g.lines.push_back(grab(f, vs::LINE_REQUEST));
        g.colours.push_back(f.get16(vs::LINE_REQUEST + 24));
    });
    f.stub(vs::F_0607989C, [&f, &g](sh2_ctx &c) {
        g.sparks.push_back(grab(f, vs::SPAWN_REQUEST));
        c.r[0] = 0;
    });
    f.stub(vs::F_060791C2, [&f, &g](sh2_ctx &c) {
        g.bursts.push_back(grab(f, vs::SPAWN_REQUEST));
        c.r[0] = 0;
    });
    f.stub(vs::F_060790F4, [&f, &g](sh2_ctx &c) {
        g.scattered.push_back(grab(f, vs::SPAWN_REQUEST));
        c.r[0] = 0;
    });
    f.stub(k0::F_06012336, [&g](sh2_ctx &c) {
        if (g.drawn < g.randoms.size())
            c.r[0] = g.randoms[g.drawn];
        else
            ADD_FAILURE() << "random draw " << g.drawn + 1 << " beyond the script";
        ++g.drawn;
    });
    f.stub(k0::F_06009764, [](sh2_ctx &c) {
        c.r[0] = 0x0200u;
        c.r[4] = 0;  // the kernel's routine leaves R4 changed
    });
    f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0xFFFFFF80u; });
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, CHILD);
    f.put8(A + act::FRAME, frame);
    f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
    f.put32(A + act::X, X);
    f.put32(A + act::HEIGHT, Y);
    f.put32(A + act::DEPTH, Z);
    f.put16(A + act::SCALE, 0x0180);
    f.put16(A + act::SCALE_X, 0x0100);
    f.put16(A + act::SCALE_Y, 0x0200);
    f.put16(A + act::DEPTH_BIAS, 7);
    f.put8(A + act::BOX_MASK, 0xFF);
    f.put32(vs::CAMERA + cam::EDGE_L, 0);
    f.put32(vs::CAMERA + cam::EDGE_R, 0x01000000u);
    f.c.r[4] = A;
}

// The run that sees the end flag retires the fighter and does nothing else; any other flag value runs.
TEST(VsKind9B480Bolt, EndFlagRetires) {
    for (uint8_t end : {1, 2}) {
        SCOPED_TRACE(end);
        guest_fixture f(&vs_module);
        rig g;
        setup(f, g, 1, 0);
        g.randoms = {1, 1};
        f.put8(A + act::ANIM_END, end);
        f.put8(A + act::ACTION, 200);
        f.put8(A + act::MOTION, 30);
        f.put16(A + tsk::STATE, 1);
        f.put32(A + act::MOTION_WORD, 5);
        f.put32(k0::FLAGS_DD80, 1);
        f.run(BOLT);
        EXPECT_EQ(f.get32(k0::FLAGS_DD80), 1u);  // the end leaves frame 25's bit set
        const bool retired = end == 1;
        EXPECT_EQ(f.get16(A + tsk::STATE), retired ? 2u : 1u);
        EXPECT_EQ(f.get8(A + act::ACTION), retired ? 0u : 200u);
        EXPECT_EQ(f.get8(A + act::MOTION), retired ? 1u : 30u);
        EXPECT_EQ(f.get32(A + act::MOTION_WORD), retired ? 5u : 6u);
        EXPECT_EQ(f.get32(A + act::HEIGHT), retired ? Y : Y - 0x10000u);
        EXPECT_EQ(f.get8(vs::CAMERA + cam::COUNT), retired ? 0u : 1u);
        EXPECT_EQ(g.drawn, retired ? 0u : 2u);
        if (retired) {
            ASSERT_EQ(f.calls.size(), 2u);
            EXPECT_EQ(f.calls[0].addr, vs::F_0606D6E8);
            EXPECT_EQ(f.calls[1].addr, vs::F_0606D70A);
            EXPECT_EQ(f.calls[0].r[4], A);
            EXPECT_EQ(f.calls[1].r[4], A);
        }
    }
}

// Frames 1 to 24 (unsigned) draw two bolts, each on its own chance of one in 16 and each twice; the
// colour 81 + |random % 6| is drawn only for a bolt that happens; frame 1 lifts the fighter by 1.0
// first (and clears +116), so its lines and the camera point use the lifted y.
TEST(VsKind9B480Bolt, BoltsOnTheirChances) {
    struct row {
        const char *name;
        uint8_t frame;
        std::vector<uint32_t> randoms;
        std::vector<uint16_t> colours;
        bool lifted;
    };
    const row rows[] = {
        {"frame 0: none", 0, {}, {}, false},
        {"frame 1: the first only, lifted", 1, {0x10, 5, 1}, {86, 86}, true},
        {"frame 2: the second only", 2, {0x0E, 0xFFFFFFF0u, 4}, {85, 85}, false},
        {"frame 24: both", 24, {0, 7, 0x20, 12}, {82, 82, 81, 81}, false},
        {"frame 24: neither", 24, {3, 0x0F}, {}, false},
        {"frame 25: none", 25, {}, {}, false},
        {"frame 0x81: none", 0x81, {}, {}, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        rig g;
        setup(f, g, r.frame, -1);
        f.put32(A + act::MOTION_WORD, 1);  // no sparks
        g.randoms = r.randoms;
        f.run(BOLT);
        EXPECT_EQ(g.drawn, r.randoms.size());
        EXPECT_EQ(g.colours, r.colours);
        // One absolute value per chance and one per colour.
        const bool window = r.frame >= 1 && r.frame <= 24;
        EXPECT_EQ(count(f, k0::F_0601BBBC), (window ? 2 : 0) + (int)r.colours.size() / 2);
        const uint32_t y = r.lifted ? Y - 0x10000u : Y;
        EXPECT_EQ(f.get32(A + act::HEIGHT), y);
        EXPECT_EQ(f.get8(A + act::BOX_MASK), r.lifted ? 0u : 0xFFu);
        for (const request &q : g.lines) {
            EXPECT_EQ(q.l[0], X);
            EXPECT_EQ(q.l[1], y - 0x200u * 0x6000u);  // 192.0 above
            EXPECT_EQ(q.l[2], Z);
            EXPECT_EQ(q.l[3], X);
            EXPECT_EQ(q.l[4], y);
            EXPECT_EQ(q.l[5], Z);
        }
        if (!g.lines.empty()) {
            EXPECT_EQ(f.get16(vs::LINE_REQUEST + 26), 8u);
        }
        for (const call_rec &c : f.calls)
            if (c.addr == vs::F_06070ABA) {
                EXPECT_EQ(c.r[4], vs::LINE_REQUEST);
            }
        EXPECT_EQ(f.get32(vs::CAMERA + cam::POINT_H), y - (0x180u << 16));
        EXPECT_EQ(f.get32(A + act::MOTION_WORD), 2u);
    }
}

// The sparks follow the counter (signed remainder by 4, so negative multiples count) on frames 3 to 24:
// sound 23, then three sparks from one request.
TEST(VsKind9B480Bolt, SparksOnEveryFourthRun) {
    struct row {
        const char *name;
        uint8_t frame;
        int32_t counter;
        bool sparks;
    };
    const row rows[] = {
        {"frame 2", 2, 0, false},   {"frame 3", 3, 0, true},      {"frame 24", 24, 0, true},
        {"frame 25", 25, 0, false}, {"counter 4", 3, 4, true},    {"counter -4", 3, -4, true},
        {"counter 5", 3, 5, false}, {"counter -2", 3, -2, false}, {"frame 0x83", 0x83, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        rig g;
        setup(f, g, r.frame, -1);
        f.put32(A + act::MOTION_WORD, (uint32_t)r.counter);
        const bool bolts = r.frame >= 1 && r.frame <= 24;
        if (bolts) g.randoms = {1, 1};
        if (r.sparks) g.randoms.insert(g.randoms.end(), {5, 50});
        f.run(BOLT);
        EXPECT_EQ(g.drawn, g.randoms.size());
        EXPECT_EQ(g.sparks.size(), r.sparks ? 3u : 0u);
        ASSERT_EQ(count(f, k0::F_060082B4), r.sparks ? 1 : 0);
        if (r.sparks) {
            EXPECT_EQ(first(f, k0::F_060082B4)->r[4], 23u);
        }
        // The absolute values: one per chance, then the offset's and the drop's.
        EXPECT_EQ(count(f, k0::F_0601BBBC), (bolts ? 2 : 0) + (r.sparks ? 2 : 0));
        EXPECT_EQ(f.get32(A + act::MOTION_WORD), (uint32_t)(r.counter + 1));
    }
}

// The spark request: offset |r & 63| - 32 across the facing times sx, drop |r % 96| times sy (pixels
// times 8.8 scales, shifted to 16.16); the limits 0.75, the look; +0 and +48 left as they were.
TEST(VsKind9B480Bolt, SparkRequest) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t r_off, r_d;
        uint32_t x, y;
    };
    // sx = 0x100, sy = 0x200: x - (dir * off * 0x100) << 8, y - (0x200 * d) << 8.
    const row rows[] = {
        {"facing 0, offset +5", 0, 37, 100, X + 5 * 0x10000u, Y - 0x200u * 4 * 0x100u},
        {"facing 1, offset +5", 1, 37, 100, X - 5 * 0x10000u, Y - 0x200u * 4 * 0x100u},
        {"facing 1, offset -32, drop 95", 1, 0x40, 95, X + 32 * 0x10000u, Y - 0x200u * 95 * 0x100u},
        {"facing 1, offset +31, drop 0", 1, 0xFF, 96, X - 31 * 0x10000u, Y},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        rig g;
        setup(f, g, 3, -1);
        f.put8(A + act::FACING, r.facing);
        f.put32(vs::SPAWN_REQUEST + 0, 0xAAAA5555u);
        f.put16(vs::SPAWN_REQUEST + 48, 0x1234);
        g.randoms = {1, 1, r.r_off, r.r_d};
        f.run(BOLT);
        ASSERT_EQ(g.sparks.size(), 3u);
        const request &q = g.sparks[0];
        EXPECT_EQ(q.l[0], 0xAAAA5555u);
        EXPECT_EQ(q.l[1], r.x);
        EXPECT_EQ(q.l[2], r.y);
        EXPECT_EQ(q.l[3], Z);
        EXPECT_EQ(q.l[4], 0xC000u);
        EXPECT_EQ(q.l[5], 0xC000u);
        EXPECT_EQ(q.l[6], 0xC000u);
        EXPECT_EQ(q.w[1], 0x0180u);  // +42 the scale
        EXPECT_EQ(q.w[3], 7u);       // +46
        EXPECT_EQ(q.w[4], 0x1234u);  // +48 kept
        EXPECT_EQ(q.w[5], 6208u);    // +50
        EXPECT_EQ(q.b[0], 66u);
        EXPECT_EQ(q.b[2], 0u);
        EXPECT_EQ(q.b[3], r.facing);
        for (const call_rec &c : f.calls)
            if (c.addr == vs::F_0607989C) {
                EXPECT_EQ(c.r[4], vs::SPAWN_REQUEST);
            }
    }
}

// Frame 25 by its tick: the flag bit at 40, the sound, the register shadow and the ramp to +200 at 0,
// a child on multiples of 16 and a spark on even ticks (signed remainders), in that order.
TEST(VsKind9B480Bolt, FrameTwentyFiveByTick) {
    struct row {
        const char *name;
        int16_t timer;
        uint32_t run;  // the allocation's answer
        bool flag, ramp, child, spark;
    };
    const row rows[] = {
        {"tick 0", 0, CHILD, false, true, true, true},
        {"tick 40", 40, CHILD, true, false, false, true},
        {"tick -1", -1, CHILD, false, false, false, false},
        {"tick 1", 1, CHILD, false, false, false, false},
        {"tick 16", 16, CHILD, false, false, true, true},
        {"tick -16", -16, CHILD, false, false, true, true},
        {"tick 16, no free run", 16, 0, false, false, false, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        rig g;
        setup(f, g, 25, r.timer);
        f.stub_ret(k0::F_06009478, r.run);
        f.put32(k0::FLAGS_DD80, 0x80000000u);
        if (r.spark) g.randoms = {0xFFFFF123u};
        f.run(BOLT);
        EXPECT_EQ(f.get32(k0::FLAGS_DD80), r.flag ? 0x80000001u : 0x80000000u);
        EXPECT_EQ(f.get16(k0::ZFX2_OFFSET_ENABLE), r.ramp ? 99u : 0u);
        ASSERT_EQ(count(f, vs::F_06064084), r.ramp ? 1 : 0);
        ASSERT_EQ(count(f, vs::F_060640BA), r.ramp ? 1 : 0);
        ASSERT_EQ(count(f, k0::F_060082B4), r.ramp ? 1 : 0);
        EXPECT_EQ(count(f, k0::F_06009478), r.child || (r.run == 0 && r.timer % 16 == 0) ? 1 : 0);
        EXPECT_EQ(count(f, vs::F_0606DEB0), r.child ? 1 : 0);
        ASSERT_EQ(g.bursts.size(), r.spark ? 1u : 0u);
        if (r.ramp) {
            const call_rec *pub = first(f, vs::F_06064084), *ramp = first(f, vs::F_060640BA);
            EXPECT_EQ(first(f, k0::F_060082B4)->r[4], 38u);
            EXPECT_EQ(pub->r[4], 200u);
            EXPECT_EQ(pub->r[5], 200u);
            EXPECT_EQ(pub->r[6], 200u);
            EXPECT_EQ(ramp->r[4], 0u);
            EXPECT_EQ(ramp->r[5], 120u);
            EXPECT_EQ(ramp->r[6], k0::COLOUR_OFFSET_A);
            EXPECT_EQ(ramp->r[7], k0::COLOUR_OFFSET_TARGET);
        }
        // The order: sound, publish, ramp, allocation, spark.
        std::vector<uint32_t> order;
        for (const call_rec &c : f.calls)
            if (c.addr == k0::F_060082B4 || c.addr == vs::F_06064084 || c.addr == vs::F_060640BA ||
                c.addr == k0::F_06009478 || c.addr == vs::F_060791C2)
                order.push_back(c.addr);
        std::vector<uint32_t> want;
        if (r.ramp) want.insert(want.end(), {k0::F_060082B4, vs::F_06064084, vs::F_060640BA});
        if (count(f, k0::F_06009478)) want.push_back(k0::F_06009478);
        if (r.spark) want.push_back(vs::F_060791C2);
        EXPECT_EQ(order, want);
        EXPECT_EQ(g.lines.size() + g.sparks.size() + g.scattered.size(), 0u);
    }
}

// Frame 25's child: the allocation's arguments, the five block set-ups on its blocks, its fields 56.0 x
// sy / 256 above the fighter; the spark: straight out along the angle |r & 1023|, sine x 128 across and
// -cosine x 128 down, the rest of the request as the move sets it.
TEST(VsKind9B480Bolt, ChildAndSpark) {
    guest_fixture f(&vs_module);
    rig g;
    setup(f, g, 25, 16);
    f.put8(A + act::FACING, 1);
    f.put32(CHILD + act::VX, 0x11111111u);
    f.put32(CHILD + act::AHEIGHT, 0x11111111u);
    f.put32(CHILD + act::X, 0x11111111u);
    f.put32(CHILD + act::AX, 0x11111111u);
    f.put32(CHILD + act::VDEPTH, 0x11111111u);
    f.put32(CHILD + act::VHEIGHT, 0x11111111u);
    g.randoms = {0xFFFFF123u};
    f.run(BOLT);
    const call_rec *alloc = first(f, k0::F_06009478);
    ASSERT_NE(alloc, nullptr);
    EXPECT_EQ(first(f, k0::F_060094F4)->r[4], 320u);
    EXPECT_EQ(alloc->r[4], 176u);
    EXPECT_EQ(alloc->r[5], 528u);
    EXPECT_EQ(alloc->r[6], 3u);
    EXPECT_EQ(alloc->r[7], vs::F_0607D16C);
    const uint32_t setups[][2] = {{vs::F_0606DDF4, CHILD},
                                  {vs::F_0606DDFC, CHILD + 76},
                                  {vs::F_0606DE32, CHILD + 100},
                                  {vs::F_0606DE54, CHILD + 120},
                                  {vs::F_0606DEB0, CHILD + 196}};
    for (const auto &s : setups) {
        ASSERT_NE(first(f, s[0]), nullptr);
        EXPECT_EQ(first(f, s[0])->r[4], s[1]);
    }
    EXPECT_EQ(f.get16(CHILD + obj::LIFE), 32u);
    EXPECT_EQ(f.get8(CHILD + act::KIND), 0u);
    EXPECT_EQ(f.get8(CHILD + act::MOTION), 28u);
    EXPECT_EQ(f.get8(CHILD + obj::BOX_PATTERN), 5u);
    EXPECT_EQ(f.get16(CHILD + act::COLOUR), 6288u);
    EXPECT_EQ(f.get32(CHILD + act::X), X);
    EXPECT_EQ(f.get32(CHILD + act::HEIGHT), Y - 0x200u * 0x3800u);
    EXPECT_EQ(f.get32(CHILD + act::DEPTH), Z);
    for (uint32_t o : {act::VX, act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT})
        EXPECT_EQ(f.get32(CHILD + o), 0u);
    EXPECT_EQ(f.get32(CHILD + act::MOTION_WORD), 128u);
    EXPECT_EQ(f.get8(CHILD + act::FACING), 1u);
    EXPECT_EQ(f.get16(CHILD + act::SCALE), 0x0180u);

    // |0xFFFFF123 & 1023| = 0x123 to the sine and the cosine.
    EXPECT_EQ(first(f, k0::F_06009764)->r[4], 0x123u);
    EXPECT_EQ(first(f, k0::F_06009772)->r[4], 0x123u);
    ASSERT_EQ(g.bursts.size(), 1u);
    const request &q = g.bursts[0];
    EXPECT_EQ(q.l[1], X);
    EXPECT_EQ(q.l[2], Y - 0x200u * 0x3800u);
    EXPECT_EQ(q.l[3], Z);
    EXPECT_EQ(q.l[4], 0x200u * 128u);  // sine 0x200
    EXPECT_EQ(q.l[5], 128u * 128u);    // cosine -128, negated
    for (int i = 6; i < 10; ++i) EXPECT_EQ(q.l[i], 0u);
    EXPECT_EQ(q.w[0], 32u);
    EXPECT_EQ(q.w[1], 0x0300u);  // twice the scale
    EXPECT_EQ(q.w[3], 7u);
    EXPECT_EQ(q.w[5], 6288u);
    EXPECT_EQ(q.b[0], 11u);
    EXPECT_EQ(q.b[2], 22u);
    EXPECT_EQ(q.b[3], 0u);  // facing 0 whatever the fighter's
}

// Frames 26 and 27 by tick: sound 38 at 0 of frame 26; on frame 27 the flag bit cleared at 120, sound
// 34 and the ramp back at 0, a scattered object on multiples of 4 (negative ones too).
TEST(VsKind9B480Bolt, FramesTwentySixAndSeven) {
    struct row {
        const char *name;
        uint8_t frame;
        int16_t timer;
        int sound;  // 0 = none
        bool cleared, ramp, scatter;
    };
    const row rows[] = {
        {"frame 26, tick 0", 26, 0, 38, false, false, false},
        {"frame 26, tick 4", 26, 4, 0, false, false, false},
        {"frame 27, tick 120", 27, 120, 0, true, false, true},
        {"frame 27, tick 0", 27, 0, 34, false, true, true},
        {"frame 27, tick 2", 27, 2, 0, false, false, false},
        {"frame 27, tick -4", 27, -4, 0, false, false, true},
        {"frame 28, tick 0", 28, 0, 0, false, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        rig g;
        setup(f, g, r.frame, r.timer);
        f.put32(k0::FLAGS_DD80, 0x80000003u);
        if (r.scatter) g.randoms = {0, 0, 0};
        f.run(BOLT);
        EXPECT_EQ(f.get32(k0::FLAGS_DD80), r.cleared ? 0x80000002u : 0x80000003u);
        ASSERT_EQ(count(f, k0::F_060082B4), r.sound ? 1 : 0);
        if (r.sound) {
            EXPECT_EQ(first(f, k0::F_060082B4)->r[4], (uint32_t)r.sound);
        }
        EXPECT_EQ(f.get16(k0::ZFX2_OFFSET_ENABLE), r.ramp ? 99u : 0u);
        ASSERT_EQ(count(f, vs::F_060640BA), r.ramp ? 1 : 0);
        if (r.ramp) {
            const call_rec *pub = first(f, vs::F_06064084), *ramp = first(f, vs::F_060640BA);
            EXPECT_EQ(pub->r[4] | pub->r[5] | pub->r[6], 0u);
            EXPECT_EQ(ramp->r[4], 0u);
            EXPECT_EQ(ramp->r[5], 180u);
            EXPECT_EQ(ramp->r[6], k0::COLOUR_OFFSET_A);
            EXPECT_EQ(ramp->r[7], k0::COLOUR_OFFSET_TARGET);
        }
        EXPECT_EQ(g.scattered.size(), r.scatter ? 1u : 0u);
        EXPECT_EQ(g.bursts.size() + g.sparks.size() + count(f, k0::F_06009478), 0u);
        EXPECT_EQ(g.drawn, g.randoms.size());
    }
}

// The scattered object: x within 256.0 of the fighter's, y and z on the stage whatever the fighter's
// (three draws: x, y, z).
TEST(VsKind9B480Bolt, ScatteredObject) {
    struct row {
        const char *name;
        uint32_t rx, ry, rz;
        uint32_t x, y, z;
    };
    const row rows[] = {
        {"all zero", 0, 0, 0, X - 0x01000000u, 0xFFC00000u, 0xFF600000u},
        {"the top of each range", 0xFFFFFFFFu, 0x017FFFFFu, 0x01FFFFFFu, X + 0x00FFFFFFu,
         0xFFC00000u - 0x017FFFFFu, 0xFF600000u + 0x01FFFFFFu},
        {"the y remainder wraps", 0x02000000u, 0x01800000u, 0x00010000u, X - 0x01000000u, 0xFFC00000u,
         0xFF610000u},
        {"high bits of x and z dropped", 0xFE000010u, 0, 0xFE000001u, X - 0x01000000u + 0x10u, 0xFFC00000u,
         0xFF600001u},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        rig g;
        setup(f, g, 27, 8);
        f.put8(A + act::FACING, 1);
        f.put32(vs::SPAWN_REQUEST + 0, 0xAAAA5555u);
        f.put16(vs::SPAWN_REQUEST + 48, 0x1234);
        g.randoms = {r.rx, r.ry, r.rz};
        f.run(BOLT);
        ASSERT_EQ(g.scattered.size(), 1u);
        const request &q = g.scattered[0];
        EXPECT_EQ(q.l[0], 0xAAAA5555u);
        EXPECT_EQ(q.l[1], r.x);
        EXPECT_EQ(q.l[2], r.y);
        EXPECT_EQ(q.l[3], r.z);
        for (int i : {4, 5, 6, 7, 9}) EXPECT_EQ(q.l[i], 0u);
        EXPECT_EQ(q.l[8], 0x400u);
        EXPECT_EQ(q.w[0], 64u);
        EXPECT_EQ(q.w[1], 32u);
        EXPECT_EQ(q.w[3], 0u);
        EXPECT_EQ(q.w[4], 0x1234u);
        EXPECT_EQ(q.w[5], 6288u);
        EXPECT_EQ(q.b[0], 17u);
        EXPECT_EQ(q.b[2], 2u);
        EXPECT_EQ(q.b[3], 1u);
        EXPECT_EQ(first(f, vs::F_060790F4)->r[4], vs::SPAWN_REQUEST);
        EXPECT_EQ(count(f, k0::F_0601BBBC), 3);
    }
}

// The camera point goes at the list's end only strictly between the view's edges, scale 0x180 read as
// 384.0 above the fighter; the counter rises either way.
TEST(VsKind9B480Bolt, CameraPointAndCounter) {
    struct row {
        const char *name;
        int32_t left, right;
        bool added;
    };
    const row rows[] = {
        {"inside", (int32_t)X - 1, (int32_t)X + 1, true},
        {"on the left edge", (int32_t)X, (int32_t)X + 0x100000, false},
        {"on the right edge", 0, (int32_t)X, false},
        {"left of the view", (int32_t)X + 1, (int32_t)X + 0x100000, false},
        {"both edges left of x", -0x7FFFFFFF, -1, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        rig g;
        setup(f, g, 0, -1);
        f.put32(vs::CAMERA + cam::EDGE_L, (uint32_t)r.left);
        f.put32(vs::CAMERA + cam::EDGE_R, (uint32_t)r.right);
        f.put8(vs::CAMERA + cam::COUNT, 3);
        f.put32(A + act::MOTION_WORD, 0xFFFFFFFFu);
        f.expect_ram_only({{A, A + 440}, {vs::CAMERA, vs::CAMERA + 416}});
        f.run(BOLT);
        EXPECT_EQ(f.get8(vs::CAMERA + cam::COUNT), r.added ? 4u : 3u);
        EXPECT_EQ(f.get32(vs::CAMERA + cam::POINT_X + 12), r.added ? X : 0u);
        EXPECT_EQ(f.get32(vs::CAMERA + cam::POINT_H + 12), r.added ? Y - 0x01800000u : 0u);
        EXPECT_EQ(f.get32(vs::CAMERA + cam::POINT_Z + 12), r.added ? Z : 0u);
        EXPECT_EQ(f.get32(A + act::MOTION_WORD), 0u);
        EXPECT_EQ(g.drawn, 0u);
    }
}

}  // namespace
