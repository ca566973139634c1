// VS.BIN's character kind 060C64A0: motion modes 17, 28, 32, 34 and 35 (the draws and spawns of each
// tick in order, their points, the children's fields, a full task table).
#include <gtest/gtest.h>

#include <vector>

#include "guest/vs/vs.h"
#include "kindaf978_rig.h"

namespace {

constexpr uint32_t LINE = vs::LINE_REQUEST, REQ = vs::SPAWN_REQUEST;
constexpr uint32_t TABLE = 0x060C3000u;  // the colour-cycle table the graphics record points to

struct mode_rig : af_rig {
    explicit mode_rig(int objects = 8) : af_rig(objects) {
        for (uint32_t a : {vs::F_06070ABA, vs::F_06070E98, vs::F_060791C2, vs::F_06064424, vs::F_060C653E})
            f.stub(a);
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.put32(vs::KIND_C64A0_GRAPHICS + 12, TABLE);
        f.put16(A + act::COLOUR, 0x1C05);
        f.put8(A + act::BIT, 7);
        f.put8(A + act::SAVED_SIDE, 9);
    }
    // The children's memory filled, so a field the routine leaves out shows.
    void dirty(int n) {
        for (int k = 0; k < n; ++k) f.fill(obj(k), obj(k) + 320, 0x5A);
    }
    // Each child set up in the order of every creator, its five blocks.
    void expect_setups(const std::vector<uint32_t> &objs) const {
        const uint32_t fns[] = {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54,
                                vs::F_0606DEB0};
        const uint32_t offs[] = {0, 76, 100, 120, 196};
        for (int i = 0; i < 5; ++i) {
            std::vector<uint32_t> want;
            for (uint32_t o : objs) want.push_back(o + offs[i]);
            EXPECT_EQ(r4_of(f, fns[i]), want) << gt_hex(fns[i]);
        }
    }
    std::vector<call_rec> calls_to(uint32_t a) const {
        std::vector<call_rec> v;
        for (const call_rec &r : f.calls)
            if (r.addr == a) v.push_back(r);
        return v;
    }
};

// Mode 17, frame 0: two lines (colours from the remainder by 6), then the spark with sound 30 first; the
// spark's offsets mirrored by the facing; the request fields the spark does not name kept.
TEST(VsKindC64A0Mode17, DrawsPerTickInOrder) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(int(facing));
        mode_rig g;
        g.at(0, 3);
        g.f.put8(A + act::FACING, facing);
        g.f.put16(A + act::SCALE_X, 0x200);
        g.f.fill(REQ, REQ + 56, 0x5A);
        // line 1 (16 -> 0), colour 3 + 81, line 2 (32 -> 0), colour 11 % 6 = 5, spark roll (8 -> 0),
        // d = 100 % 96 - 48 = -44, e = 85 % 80 = 5, action roll 3 & 1 = 1.
        g.f.random_script({16, 3, 32, 11, 8, 100, 85, facing == 0 ? 3u : 2u});
        std::vector<uint32_t> colours;
        g.f.stub(vs::F_06070ABA, [&](sh2_ctx &) { colours.push_back(g.f.get16(LINE + 24)); });
        g.f.run(vs::F_060C6794);
        std::vector<uint32_t> order;
        for (uint32_t a : addrs(g.f))
            if (a == vs::F_06070ABA || a == k0::F_060082B4 || a == vs::F_060791C2) order.push_back(a);
        EXPECT_EQ(order,
                  (std::vector<uint32_t>{vs::F_06070ABA, vs::F_06070ABA, k0::F_060082B4, vs::F_060791C2}));
        EXPECT_EQ(colours, (std::vector<uint32_t>{84, 86}));
        EXPECT_EQ(r4_of(g.f, k0::F_060082B4), std::vector<uint32_t>{30});
        EXPECT_EQ(r4_of(g.f, vs::F_060791C2), std::vector<uint32_t>{REQ});
        EXPECT_EQ(g.f.get32(LINE + 4), Y0 - 0x00500000u);
        EXPECT_EQ(g.f.get32(LINE + 16), Y0);
        EXPECT_EQ(g.f.get16(LINE + 26), 8u);
        // d = -44 at width scale 2.0: facing 0 puts the spark 88.0 behind (x - 88.0), facing 1 ahead.
        const uint32_t dx = 0x00580000u;
        EXPECT_EQ(g.f.get32(REQ + 4), facing == 0 ? X0 - dx : X0 + dx);
        EXPECT_EQ(g.f.get32(REQ + 8), Y0 - 0x00050000u);
        EXPECT_EQ(g.f.get8(REQ + 52), facing == 0 ? 9u : 4u);
        EXPECT_EQ(g.f.get16(REQ + 50), 0x1850u);
        EXPECT_EQ(g.f.get16(REQ + 46), 41u);
        EXPECT_EQ(g.f.get32(REQ + 0), 0x5A5A5A5Au);
        EXPECT_EQ(g.f.get32(REQ + 16), 0x5A5A5A5Au);
        EXPECT_EQ(g.f.get32(REQ + 36), 0x5A5A5A5Au);
        EXPECT_EQ(g.f.draws(), 8);
    }
}

// Mode 17, frame 0 with no line or spark roll coming up: three random numbers, nothing drawn.
TEST(VsKindC64A0Mode17, QuietTick) {
    mode_rig g;
    g.at(0, 0);
    g.f.random_script({1, 2, 7});
    g.f.run(vs::F_060C6794);
    EXPECT_EQ(g.f.draws(), 3);
    EXPECT_EQ(count(g.f, vs::F_06070ABA) + count(g.f, vs::F_060791C2) + count(g.f, k0::F_060082B4), 0);
}

// Mode 17, frame 1: the child on the first tick only, then sound 24 as the tail call; a full table
// gives neither; the end of the animation asks for removal.
TEST(VsKindC64A0Mode17, ChildAndEnd) {
    {
        mode_rig g;
        g.at(1, 0);
        g.f.put8(A + act::FACING, 1);
        g.dirty(1);
        g.f.run(vs::F_060C6794);
        const uint32_t o = g.obj(0);
        g.expect_setups({o});
        for (uint32_t z : {act::VX, act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT}) {
            EXPECT_EQ(g.f.get32(o + z), 0u) << z;
        }
        EXPECT_EQ(g.f.get8(o + act::KIND), 1u);
        EXPECT_EQ(g.f.get8(o + act::ACTION), 12u);
        EXPECT_EQ(g.f.get8(o + act::MOTION), 44u);
        EXPECT_EQ(g.f.get16(o + act::COLOUR), 0x1840u);
        EXPECT_EQ(g.f.get32(o + act::X), X0);
        EXPECT_EQ(g.f.get32(o + act::MOTION_WORD), 32u);
        EXPECT_EQ(g.f.get16(o + 182), 64u);
        EXPECT_EQ(g.f.get8(o + act::FACING), 1u);
        EXPECT_EQ(g.f.get16(o + act::DEPTH_BIAS), 41u);
        EXPECT_EQ(g.f.get16(o + act::SCALE), 0x200u);
        EXPECT_EQ(g.f.get8(o + act::BIT), 7u);
        EXPECT_EQ(g.f.get8(o + act::SAVED_SIDE), 254u);
        EXPECT_EQ(g.f.get32(o + 8), A);
        EXPECT_EQ(g.f.calls.back().addr, k0::F_060082B4);
        EXPECT_EQ(g.f.calls.back().r[4], 24u);
        EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR);
        EXPECT_EQ(count(g.f, vs::F_0607052C), 1);
    }
    {
        mode_rig g(0);
        g.at(1, 0);
        g.f.run(vs::F_060C6794);
        EXPECT_EQ(count(g.f, k0::F_060082B4), 0);
    }
    {
        mode_rig g;
        g.at(1, 1);
        g.f.run(vs::F_060C6794);
        EXPECT_EQ(count(g.f, k0::F_06009478), 0);
    }
    {
        mode_rig g;
        g.at(0, 0);
        g.f.put8(A + act::ANIM_END, 1);
        g.f.run(vs::F_060C6794);
        EXPECT_EQ(g.f.get16(A + act::STATE), 2u);
        EXPECT_TRUE(g.f.calls.empty());
    }
}

// Mode 28: the two projectiles 48.0 either side, 64.0 up, at +4.0 / -4.0 as stored; a full table on the
// first still tries the second; standing at the end.
TEST(VsKindC64A0Mode28, Projectiles) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(int(facing));
        mode_rig g;
        g.at(1, 0);
        g.f.put8(A + act::FACING, facing);
        g.dirty(2);
        g.f.run(vs::F_060C6A98);
        const uint32_t front = g.obj(0), back = g.obj(1);
        g.expect_setups({front, back});
        const uint32_t d = 0x00300000u;
        EXPECT_EQ(g.f.get32(front + act::X), facing == 0 ? X0 + d : X0 - d);
        EXPECT_EQ(g.f.get32(back + act::X), facing == 0 ? X0 - d : X0 + d);
        EXPECT_EQ(g.f.get32(front + act::VX), 0x00040000u);
        EXPECT_EQ(g.f.get32(back + act::VX), 0xFFFC0000u);
        for (uint32_t o : {front, back}) {
            EXPECT_EQ(g.f.get32(o + act::HEIGHT), Y0 - 0x00400000u);
            EXPECT_EQ(g.f.get8(o + act::MOTION), 28u);
            EXPECT_EQ(g.f.get8(o + act::BOX_PAT), 4u);
            EXPECT_EQ(g.f.get16(o + act::COLOUR), 0x1850u);
            EXPECT_EQ(g.f.get16(o + 182), 32u);
            EXPECT_EQ(g.f.get32(o + act::MOTION_WORD), 32u);
            EXPECT_EQ(g.f.get8(o + act::FACING), facing);
            EXPECT_EQ(g.f.get8(o + act::KIND), 0u);
            EXPECT_EQ(g.f.get16(o + act::SCALE), 0x100u);
            for (uint32_t z : {act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT}) {
                EXPECT_EQ(g.f.get32(o + z), 0u) << z;
            }
        }
        EXPECT_EQ(count(g.f, vs::F_0607052C), 0);
        for (const call_rec &r : g.f.calls)
            if (r.addr == k0::F_06009478) {
                EXPECT_EQ(r.r[7], vs::F_0607D16C);
            }
    }
    {
        mode_rig g(0);
        g.at(1, 0);
        g.f.run(vs::F_060C6A98);
        EXPECT_EQ(count(g.f, k0::F_06009478), 2);
    }
    for (int fr : {0, 1, 2}) {
        for (int16_t timer : {0, 1}) {
            if (fr == 1 && timer == 0) continue;
            SCOPED_TRACE(testing::Message() << "frame " << fr << " timer " << timer);
            mode_rig g;
            g.at((uint8_t)fr, timer);
            g.f.run(vs::F_060C6A98);
            EXPECT_TRUE(g.f.calls.empty());
        }
    }
    {
        mode_rig g;
        g.at(2, 0);
        g.f.put8(A + act::ANIM_END, 1);
        g.f.run(vs::F_060C6A98);
        EXPECT_EQ(addrs(g.f), std::vector<uint32_t>{vs::F_0606BAF8});
    }
}

// Mode 34: the link written at once (0 from a full table), the child held 28.0 ahead and 98.0 up
// through frame 1, and an ending child placed once more and unlinked.
TEST(VsKindC64A0Mode34, HeldChild) {
    {
        mode_rig g;
        g.at(1, 0);
        g.f.put16(A + act::SCALE, (uint16_t)-5);
        g.f.run(vs::F_060C725A);
        const uint32_t o = g.obj(0);
        EXPECT_EQ(g.f.get32(A + 12), o);
        EXPECT_EQ(g.f.get16(o + act::SCALE), 0xFFFFu);  // -5 / 4 toward zero
        EXPECT_EQ(g.f.get16(o + act::COLOUR), 0x1870u);
        EXPECT_EQ(g.f.get16(o + act::DEPTH_BIAS), 44u);
        EXPECT_EQ(g.f.get16(o + act::MODE_TIMER), 16u);
        EXPECT_EQ(g.f.get16(o + 176), 416u);
        EXPECT_EQ(g.f.get32(o + 8), A);
        EXPECT_EQ(g.f.get32(o + act::X), X0 + 0x001C0000u);
        EXPECT_EQ(g.f.get32(o + act::HEIGHT), Y0 - 0x00620000u);
        EXPECT_EQ(g.f.get32(o + act::DEPTH), Z0);
        for (const call_rec &r : g.f.calls)
            if (r.addr == k0::F_06009478) {
                EXPECT_EQ(r.r[7], vs::F_0607F138);
            }
    }
    {
        mode_rig g(0);
        g.at(1, 0);
        g.f.put32(A + 12, 0x060C2000u);
        g.f.run(vs::F_060C725A);
        EXPECT_EQ(g.f.get32(A + 12), 0u);
        EXPECT_EQ(g.f.get32(0x060C2000u + act::X), 0u);
    }
    // An ending child (state 2) during frame 1: placed this tick, left alone the next.
    {
        mode_rig g;
        const uint32_t o = 0x060C2000u;
        g.at(1, 5);
        g.f.put8(A + act::FACING, 1);
        g.f.put32(A + 12, o);
        g.f.put16(o + act::STATE, 2);
        g.f.run(vs::F_060C725A);
        EXPECT_EQ(g.f.get32(A + 12), 0u);
        EXPECT_EQ(g.f.get32(o + act::X), X0 - 0x001C0000u);
        g.f.put32(o + act::X, 0);
        g.f.c.r[4] = A;
        g.f.run(vs::F_060C725A);
        EXPECT_EQ(g.f.get32(o + act::X), 0u);
    }
    // Outside frame 1 the link is kept and nothing placed.
    {
        mode_rig g;
        const uint32_t o = 0x060C2000u;
        g.at(2, 0);
        g.f.put32(A + 12, o);
        g.f.run(vs::F_060C725A);
        EXPECT_EQ(g.f.get32(A + 12), o);
        EXPECT_EQ(g.f.get32(o + act::X), 0u);
    }
}

// Mode 32, frame 1, by tick: what happens in order (sound 33, start child, beam, burst child), and the
// target depth 24.0 nearer every tick.
TEST(VsKindC64A0Mode32, BeamTicks) {
    struct tick_case {
        int16_t timer;
        std::vector<uint32_t> order;  // the calls of interest, handlers for the allocations
    } cases[] = {
        {0, {k0::F_060082B4, vs::F_0607D16C, vs::F_06070E98, vs::F_0607C6E2}},
        {1, {vs::F_06070E98}},
        {2, {vs::F_06070E98, vs::F_0607C6E2}},
        {6, {k0::F_060082B4, vs::F_06070E98, vs::F_0607C6E2}},
    };
    for (const tick_case &k : cases) {
        SCOPED_TRACE(k.timer);
        mode_rig g;
        g.at(1, k.timer);
        g.f.put32(A + act::VX, 0x01000000u);
        g.f.put32(A + act::VHEIGHT, FLOOR0);
        g.f.put32(A + act::VDEPTH, 0x00D00000u);
        g.f.run(vs::F_060C6F48);
        std::vector<uint32_t> order;
        for (const call_rec &r : g.f.calls) {
            if (r.addr == k0::F_060082B4 || r.addr == vs::F_06070E98) order.push_back(r.addr);
            if (r.addr == k0::F_06009478) order.push_back(r.r[7]);
        }
        EXPECT_EQ(order, k.order);
        EXPECT_EQ(g.f.get32(A + act::VDEPTH), 0x00B80000u);
        // The beam: from 28.0 ahead, 98.0 up and 4.0 nearer, to the target as it was this tick.
        EXPECT_EQ(g.f.get32(LINE + 0), X0 + 0x001C0000u);
        EXPECT_EQ(g.f.get32(LINE + 4), Y0 - 0x00620000u);
        EXPECT_EQ(g.f.get32(LINE + 8), Z0 - 0x00040000u);
        EXPECT_EQ(g.f.get32(LINE + 20), 0x00D00000u);
        EXPECT_EQ(g.f.get16(LINE + 24), 0x1858u);
    }
}

// Mode 32's children: the start child at the beam's start, the burst child at the target.
TEST(VsKindC64A0Mode32, Children) {
    mode_rig g;
    g.at(1, 0);
    g.f.put8(A + act::FACING, 1);
    g.f.put16(A + act::SCALE, 0x0104);
    g.f.put32(A + act::VX, X0 - 0x01800000u);
    g.f.put32(A + act::VHEIGHT, FLOOR0);
    g.f.put32(A + act::VDEPTH, 0x00D00000u);
    g.dirty(2);
    g.f.run(vs::F_060C6F48);
    const uint32_t s = g.obj(0), b = g.obj(1);
    g.expect_setups({s, b});
    for (uint32_t o : {s, b}) {
        EXPECT_EQ(g.f.get8(o + act::KIND), 0u);
        for (uint32_t z : {act::VX, act::VHEIGHT, act::VDEPTH, act::AX}) {
            EXPECT_EQ(g.f.get32(o + z), 0u) << z;
        }
    }
    EXPECT_EQ(g.f.get8(b + act::BIT), 7u);
    EXPECT_EQ(g.f.get8(b + act::SAVED_SIDE), 9u);
    EXPECT_EQ(g.f.get8(b + act::FACING), 1u);
    EXPECT_EQ(g.f.get32(s + act::X), X0 - 0x001C0000u);
    EXPECT_EQ(g.f.get32(s + act::DEPTH), Z0 - 0x00040000u);
    EXPECT_EQ(g.f.get16(s + act::SCALE), 0x20u);
    EXPECT_EQ(g.f.get16(s + 182), 16u);
    EXPECT_EQ(g.f.get32(s + act::MOTION_WORD), 16u);
    EXPECT_EQ(g.f.get8(s + act::BOX_PAT), 4u);
    EXPECT_EQ(g.f.get32(s + act::AHEIGHT), 0u);
    EXPECT_EQ(g.f.get32(b + act::X), X0 - 0x01800000u);
    EXPECT_EQ(g.f.get32(b + act::HEIGHT), FLOOR0);
    EXPECT_EQ(g.f.get32(b + act::DEPTH), 0x00D00000u);
    EXPECT_EQ(g.f.get8(b + act::ACTION), 71u);
    EXPECT_EQ(g.f.get8(b + act::MOTION), 6u);
    EXPECT_EQ(g.f.get16(b + act::MODE_TIMER), 32u);
    EXPECT_EQ(g.f.get16(b + act::SCALE), 0xC3u);  // 0x104 / 4 * 3
    EXPECT_EQ(g.f.get16(b + act::DEPTH_BIAS), 40u);
    EXPECT_EQ(g.f.get32(b + act::AHEIGHT), 23u);  // after the attribute copy
    EXPECT_EQ(r4_of(g.f, vs::F_0607052C), std::vector<uint32_t>{A});
}

// Mode 32, frame 0: the colour row by the signed remainder of the timer (-1 is the row before the
// table); the end: flight when above the floor, else standing.
TEST(VsKindC64A0Mode32, ChargeAndEnd) {
    for (int16_t timer : {-1, 0, 16}) {
        SCOPED_TRACE(timer);
        mode_rig g;
        g.at(0, timer);
        g.f.run(vs::F_060C6F48);
        const std::vector<call_rec> cs = g.calls_to(vs::F_06064424);
        ASSERT_EQ(cs.size(), 1u);
        EXPECT_EQ(cs[0].r[4], TABLE + 32u * (uint32_t)(timer % 15));
        EXPECT_EQ(cs[0].r[5], 1040u + 5u);
        EXPECT_EQ(cs[0].r[6], 15u);
    }
    for (uint32_t height : {FLOOR0 - 1, FLOOR0, FLOOR0 + 1}) {
        SCOPED_TRACE(height);
        mode_rig g;
        g.f.put8(A + act::ANIM_END, 1);
        g.f.put32(A + act::HEIGHT, height);
        g.f.run(vs::F_060C6F48);
        EXPECT_EQ(addrs(g.f), std::vector<uint32_t>{height < FLOOR0 ? vs::F_060C653E : vs::F_0606BAF8});
        EXPECT_EQ(g.f.calls[0].pr, SH2_SENTINEL_PR);
    }
}

// Mode 35: two effects on even ticks of frame 2 (the far point first), the strikes on frame 3's first
// tick at height 0 (the near point first, the second tried when the first finds no room), flight at the
// end.
TEST(VsKindC64A0Mode35, Strikes) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(int(facing));
        mode_rig g;
        g.at(2, 4);
        g.f.put8(A + act::FACING, facing);
        std::vector<uint32_t> xs;
        g.f.stub(vs::F_060791C2, [&](sh2_ctx &) { xs.push_back(g.f.get32(REQ + 4)); });
        g.f.run(vs::F_060C73C8);
        const uint32_t near = facing == 0 ? X0 + 0x00400000u : X0 - 0x00400000u;
        const uint32_t far = facing == 0 ? X0 - 0x00580000u : X0 + 0x00580000u;
        EXPECT_EQ(xs, (std::vector<uint32_t>{far, near}));
        EXPECT_EQ(g.f.get32(REQ + 8), Y0 - 0x00800000u);
        EXPECT_EQ(g.f.get8(REQ + 52), 11u);
        EXPECT_EQ(g.f.get16(REQ + 50), 0x1850u);
        EXPECT_EQ(g.f.get16(REQ + 46), 41u);
        const std::vector<call_rec> cs = g.calls_to(vs::F_06064424);
        ASSERT_EQ(cs.size(), 1u);
        EXPECT_EQ(cs[0].r[4], TABLE + 4u * 32u);
        EXPECT_EQ(cs[0].r[5], 1045u);
        EXPECT_EQ(cs[0].r[6], 15u);

        mode_rig h;
        h.at(3, 0);
        h.f.put8(A + act::FACING, facing);
        h.dirty(2);
        h.f.run(vs::F_060C73C8);
        h.expect_setups({h.obj(0), h.obj(1)});
        EXPECT_EQ(r4_of(h.f, k0::F_060082B4), std::vector<uint32_t>{32});
        EXPECT_EQ(h.f.get32(h.obj(0) + act::X), near);
        EXPECT_EQ(h.f.get32(h.obj(1) + act::X), far);
        for (uint32_t o : {h.obj(0), h.obj(1)}) {
            EXPECT_EQ(h.f.get32(o + act::HEIGHT), 0u);
            EXPECT_EQ(h.f.get16(o + act::COLOUR), 0x1850u);
            EXPECT_EQ(h.f.get16(o + act::DEPTH_BIAS), 41u);
            EXPECT_EQ(h.f.get16(o + act::MODE_TIMER), 32u);
            EXPECT_EQ(h.f.get16(o + 176), 0u);
            EXPECT_EQ(h.f.get16(o + act::SCALE), 0x100u);
            EXPECT_EQ(h.f.get32(o + act::DEPTH), Z0);
            EXPECT_EQ(h.f.get8(o + act::BIT), 7u);
            EXPECT_EQ(h.f.get8(o + act::SAVED_SIDE), 9u);
            EXPECT_EQ(h.f.get32(o + 8), A);
        }
        EXPECT_EQ(count(h.f, vs::F_0607052C), 2);
        EXPECT_EQ(h.f.calls.back().addr, vs::F_0607052C);  // the second copy is the tail call
        EXPECT_EQ(h.f.calls.back().pr, SH2_SENTINEL_PR);
    }
    {
        mode_rig g;
        g.at(2, 3);
        g.f.run(vs::F_060C73C8);
        EXPECT_EQ(count(g.f, vs::F_060791C2), 0);
        EXPECT_EQ(count(g.f, vs::F_06064424), 1);
    }
    {
        mode_rig g;
        g.at(3, 0);
        int n = 0;
        g.f.stub(k0::F_06009478, [&](sh2_ctx &c) { c.r[0] = n++ == 0 ? 0 : g.obj(1); });
        g.f.run(vs::F_060C73C8);
        EXPECT_EQ(count(g.f, k0::F_06009478), 2);
        EXPECT_EQ(g.f.get32(g.obj(1) + 8), A);
    }
    {
        mode_rig g;
        g.at(2, 0);
        g.f.put8(A + act::ANIM_END, 1);
        g.f.run(vs::F_060C73C8);
        EXPECT_EQ(addrs(g.f), std::vector<uint32_t>{vs::F_060C653E});
    }
}

}  // namespace
