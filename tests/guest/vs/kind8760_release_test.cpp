// VS.BIN's fighter type 8760: mode 28, the charge and release (the end, the charge with its release
// from tick 2, the spark, the glow, the lines, the beam time and its cap, the beam, no room for it, the
// hold and countdown, the camera point).
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "kind8460_8760_rig.h"

namespace {

const uint32_t M28 = vs::F_060BD3F8;

// The animation's end: the growth division is still made, then standing by a jump (also with a negative
// gauge).
TEST(VsKind8760Release, EndStands) {
    for (int16_t gauge : {-5, 0, 7}) {
        SCOPED_TRACE(gauge);
        kind8460_charge_rig g;
        g.at(4, 0);
        g.f.put8(A + act::ANIM_END, 1);
        g.f.put16(A + act::GAUGE, (uint16_t)gauge);
        g.f.run(M28);
        ASSERT_EQ(addrs(g.f), (std::vector<uint32_t>{k0::F_0601B6A0, STAND}));
        EXPECT_EQ(g.f.calls[0].r[0], 24u);
        EXPECT_EQ(gt_hex(g.f.calls[0].pr), gt_hex(0x060BD410u));
        EXPECT_EQ(g.f.calls[1].r[4], A);
        EXPECT_EQ(g.f.calls[1].pr, SH2_SENTINEL_PR);
        EXPECT_EQ(g.f.calls[1].r[15], GT_STACK_TOP);
    }
}

// Frame 4: the charge grows by ((B << 19) + 0x80000) / 24 and pays one point every call; a press of
// 0x1005 from tick 2 on, or a negative gauge, moves the frame on after that tick's spark, payment and
// growth, and the glow waits for the next call; sparks on even ticks (3 draws), sound 46 on tick 0.
TEST(VsKind8760Release, Charge) {
    struct row {
        const char *name;
        int16_t timer;
        uint16_t pressed;
        int16_t gauge;
        uint8_t strength;
        bool released, spark;
    };
    const row rows[] = {
        {"press on tick 0 held back", 0, 0x1005, 100, 0, false, true},
        {"press on tick 1 held back", 1, 0x0001, 100, 0, false, false},
        {"release from tick 2", 2, 0x0004, 100, 0, true, true},
        {"0x1000 on tick 3", 3, 0x1000, 100, 3, true, false},
        {"another button does not", 2, 0x0F0A, 100, 0, false, true},
        {"negative gauge at once", 0, 0, -64, 0, true, true},
        {"gauge 0 charges on", 6, 0, 0, 255, false, true},
        {"tick -1", -1, 0x1005, 100, 0, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kind8460_charge_rig g;
        g.f.random_script({1, 2, 3});
        g.at(4, r.timer);
        g.f.put16(A + act::PRESSED, r.pressed);
        g.f.put16(A + act::GAUGE, (uint16_t)r.gauge);
        g.f.put8(A + act::STATS + 2, r.strength);
        g.f.put32(A + act::MOTION_WORD, 0x800000);
        g.f.run(M28);
        EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 0x800000u + ((r.strength << 19) + 0x80000u) / 24u);
        const auto pay = g.calls_to(vs::F_0606E520);
        ASSERT_EQ(pay.size(), 1u);
        EXPECT_EQ(pay[0].r[4], A);
        EXPECT_EQ(pay[0].r[5], 1u);
        EXPECT_EQ(gt_hex(pay[0].pr), gt_hex(0x060BD576u));
        EXPECT_EQ(g.f.get8(A + act::FRAME), r.released ? 5u : 4u);
        EXPECT_EQ(g.f.get16(A + act::FRAME_TIMER), r.released ? 0xFFFFu : (uint16_t)r.timer);
        EXPECT_EQ(g.f.draws(), r.spark ? 3 : 0);
        EXPECT_EQ(count(g.f, vs::F_060790F4), r.spark ? 1 : 0);
        EXPECT_EQ(count(g.f, k0::F_060082B4), r.timer == 0 ? 1 : 0);
        EXPECT_EQ(count(g.f, vs::F_060791C2), r.released ? 0 : 1);
        EXPECT_EQ(count(g.f, vs::F_06070ABA), 0);
    }
}

// The spark: 32.0 + random % 96 ahead (by the width scale), the height and depth spread -6.0 .. +5.99998
// around 48.0 up (by the depth scale) and the fighter's depth; drawn to the hand.
TEST(VsKind8760Release, Spark) {
    struct row {
        uint32_t a, b, c;
        uint8_t facing;
    };
    const row rows[] = {
        {0, 0, 0xBFFFFF, 0}, {95, 0xBFFFFF, 0x80000000u, 1}, {96 + 40, 0xC00000, 0xFFFFFFFFu, 1}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.a);
        kind8460_charge_rig g;
        g.watch({vs::F_060790F4});
        g.f.random_script({r.a, r.b, r.c});
        g.at(4, 4);
        g.f.put8(A + act::FACING, r.facing);
        g.f.put16(A + act::SCALE, 0x200);
        g.f.put16(A + act::SCALE_X, 0xA0);
        g.f.put16(A + act::SCALE_Y, 0x90);
        g.f.run(M28);
        ASSERT_EQ(g.seen.size(), 1u);
        const request_copy &p = g.seen[0];
        const uint32_t d = 2u * r.facing - 1u, up = Y0 - 0x200u * 12288u;
        EXPECT_EQ(gt_hex(p.x), gt_hex(X0 - ((d * (r.a % 96 + 32) * 0xA0u) << 8)));
        EXPECT_EQ(gt_hex(p.y), gt_hex(up + r.b % 0xC00000 - 0x600000));
        EXPECT_EQ(gt_hex(p.z), gt_hex(Z0 + r.c % 0xC00000 - 0x600000));
        EXPECT_EQ(p.l16 | p.l20 | p.l24, 0u);
        EXPECT_EQ(gt_hex(p.l28), gt_hex(X0 - ((d * 0xA0u) << 13)));
        EXPECT_EQ(gt_hex(p.l32), gt_hex(up));
        EXPECT_EQ(p.l36, Z0);
        EXPECT_EQ(p.w42, 64u);
        EXPECT_EQ(p.b52, 17u);
        EXPECT_EQ(p.b54, 19u);
        EXPECT_EQ(p.w50, 0x1840u);
        EXPECT_EQ(p.b55, r.facing);
        EXPECT_EQ(p.w46, 40u);
        EXPECT_EQ(p.owner, A);
        EXPECT_EQ(gt_hex(g.pr_of(vs::F_060790F4)), gt_hex(0x060BD56Au));
        EXPECT_EQ(gt_hex(g.pr_of(k0::F_0601B86C, 0)), gt_hex(0x060BD466u));
        EXPECT_EQ(g.calls_to(k0::F_0601B86C)[0].r[0], 96u);
    }
}

// The glow on every call of frames 4 and 5 (none on 3 or 6): at the hand (32.0 ahead, 48.0 up by the
// height scale), sized (charge / scale) / 256 by two divisions toward zero, +174 - 1; the owner and the
// speeds of the request kept.
TEST(VsKind8760Release, Glow) {
    struct row {
        uint8_t frame;
        uint32_t charge;
        int16_t scale;
        uint16_t size;
        bool glow;
    };
    const row rows[] = {
        {4, 0x800000, 0x100, 128, true},
        {5, 0x800000, 0x180, 85, true},
        {5, (uint32_t)-0x800000, 0x180, 0xFFABu, true},
        {3, 0x800000, 0x100, 0, false},
        {6, 0x800000, 0x100, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(std::to_string(r.frame) + " " + gt_hex(r.charge));
        kind8460_charge_rig g;
        g.watch({vs::F_060791C2});
        g.f.random_script({0, 0, 0});
        g.at(r.frame, 1);
        g.f.put8(A + act::FACING, 1);
        g.f.put16(A + act::SCALE, (uint16_t)r.scale);
        g.f.put16(A + act::SCALE_X, 0xA0);
        g.f.put16(A + act::SCALE_Y, 0x90);
        g.f.put16(A + act::MODE_TIMER, 50);
        g.f.put32(Q + 0, 0x5A5A5A5A);
        g.f.put32(Q + 20, 0x11111111);
        g.f.put32(A + act::MOTION_WORD, r.charge);
        g.f.run(M28);
        ASSERT_EQ(g.seen.size(), r.glow ? 1u : 0u);
        if (!r.glow) continue;
        const request_copy &b = g.seen[0];
        EXPECT_EQ(gt_hex(b.x), gt_hex(X0 - (0xA0u << 13)));
        EXPECT_EQ(gt_hex(b.y), gt_hex(Y0 - 0x90u * 12288u));
        EXPECT_EQ(b.z, Z0);
        EXPECT_EQ(b.w42, r.size);
        EXPECT_EQ(b.b52, 11u);
        EXPECT_EQ(b.b54, 0u);
        EXPECT_EQ(b.w50, 0x1840u);
        EXPECT_EQ(b.b55, 1u);
        EXPECT_EQ(b.w46, 39u);
        EXPECT_EQ(b.owner, 0x5A5A5A5Au);
        EXPECT_EQ(b.l20, 0x11111111u);
        EXPECT_EQ(gt_hex(g.pr_of(vs::F_060791C2)), gt_hex(0x060BD63Au));
    }
}

// Frame 5, first tick: three lines from the hand, (charge >> 18) x d x w166 long; the beam time, the
// decay step charge / 8 and the beam with its fields, held at the hand, pushed by 1.0.
TEST(VsKind8760Release, ReleaseTick) {
    kind8460_charge_rig g;
    g.at(5, 0);
    g.f.put8(A + act::FACING, 1);
    g.f.put8(A + act::BIT, 5);
    g.f.put8(A + act::SAVED_SIDE, 6);
    g.f.put16(A + act::SCALE, 0x180);
    g.f.put16(A + act::SCALE_X, 0x80);
    g.f.put16(A + act::SCALE_Y, 0xC0);
    g.f.put32(A + act::MOTION_WORD, 0x800000);
    g.f.fill(g.obj(0), g.obj(0) + 0x140, 0);
    g.f.run(M28);
    const uint32_t hx = X0 - (0x80u << 13), hy = Y0 - 0xC0u * 12288u;
    ASSERT_EQ(g.lines.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(g.lines[i].x0), gt_hex(hx));
        EXPECT_EQ(gt_hex(g.lines[i].y0), gt_hex(hy));
        EXPECT_EQ(g.lines[i].z0, Z0);
        EXPECT_EQ(gt_hex(g.lines[i].x1), gt_hex(hx + ((32u * 0x80u) << 8)));
        EXPECT_EQ(g.lines[i].y1, hy);
        EXPECT_EQ(g.lines[i].z1, Z0);
        EXPECT_EQ(g.lines[i].colour, 0x1842u + 2u * (uint32_t)i);
        EXPECT_EQ(g.lines[i].jag, 6u);
    }
    EXPECT_EQ(g.f.get16(A + act::MODE_TIMER), 31u);
    EXPECT_EQ(g.f.get32(A + act::AHEIGHT), 0x100000u);
    EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 0x800000u);
    const auto alloc = g.calls_to(k0::F_06009478);
    ASSERT_EQ(alloc.size(), 1u);
    EXPECT_EQ(alloc[0].r[4], 176u);
    EXPECT_EQ(alloc[0].r[5], 528u);
    EXPECT_EQ(alloc[0].r[7], vs::F_0607F138);
    EXPECT_EQ(g.calls_to(k0::F_060094F4)[0].r[4], 320u);
    const uint32_t b = g.obj(0);
    EXPECT_EQ(g.f.get32(A + LINK), b);
    const uint32_t blocks[] = {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54,
                               vs::F_0606DEB0};
    const uint32_t at[] = {0, 76, 100, 120, 196};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(g.calls_to(blocks[i])[0].r[4], b + at[i]) << i;
    EXPECT_EQ(g.f.get16(b + act::COLOUR), 0x1840u);
    EXPECT_EQ(g.f.get8(b + act::FACING), 1u);
    EXPECT_EQ(g.f.get16(b + act::DEPTH_BIAS), 44u);
    EXPECT_EQ(g.f.get16(b + act::SCALE), 0x800000u / 0x180u / 256u);
    EXPECT_EQ(g.f.get16(b + act::MODE_TIMER), 256u);
    EXPECT_EQ(g.f.get16(b + 176), 255u);
    EXPECT_EQ(g.f.get8(b + act::BIT), 5u);
    EXPECT_EQ(g.f.get8(b + act::SAVED_SIDE), 6u);
    EXPECT_EQ(g.f.get32(b + 8), A);
    EXPECT_EQ(g.calls_to(vs::F_0607052C)[0].r[5], b);
    EXPECT_EQ(gt_hex(g.pr_of(vs::F_0607052C)), gt_hex(0x060BD7CAu));
    EXPECT_EQ(gt_hex(g.f.get32(b + act::X)), gt_hex(hx));
    EXPECT_EQ(gt_hex(g.f.get32(b + act::HEIGHT)), gt_hex(hy));
    EXPECT_EQ(g.f.get32(A + act::AX), 0x100000u);
    EXPECT_EQ(g.f.get8(A + act::FRAME), 5u);
    // Later ticks of frame 5: lines, no new beam.
    kind8460_charge_rig o;
    o.at(5, 7);
    o.f.put16(A + act::MODE_TIMER, 77);
    o.f.run(M28);
    EXPECT_EQ(o.lines.size(), 3u);
    EXPECT_EQ(count(o.f, k0::F_06009478), 0);
    EXPECT_EQ(o.f.get16(A + act::MODE_TIMER), 76u);
}

// The beam time: charge / 4 >> 16, 254 at most, counted down once in the same call; a negative charge
// ends the frame at once.
TEST(VsKind8760Release, BeamTimeCap) {
    struct row {
        const char *name;
        uint32_t charge;
        int16_t after;
        bool ends;
    };
    const row rows[] = {
        {"128.0", 0x800000, 31, false},
        {"just below 254", (254u << 18) - 1, 252, false},
        {"254 x 0x40000", 254u << 18, 253, false},
        {"largest", 0x7FFFFFFF, 253, false},
        {"-1", 0xFFFFFFFFu, -1, true},
        {"negative", (uint32_t)-0x80000, -3, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kind8460_charge_rig g;
        g.at(5, 0);
        g.f.put32(A + act::MOTION_WORD, r.charge);
        g.f.run(M28);
        EXPECT_EQ((int16_t)g.f.get16(A + act::MODE_TIMER), r.after);
        EXPECT_EQ(g.f.get8(A + act::FRAME), r.ends ? 6u : 5u);
        EXPECT_EQ(g.f.get16(A + act::FRAME_TIMER), r.ends ? 0xFFFFu : 0u);
    }
}

// No room for the beam: +12 = 0, no push and no camera point, the lines and the countdown still run.
TEST(VsKind8760Release, NoRoom) {
    kind8460_charge_rig g(0);
    g.at(5, 0);
    g.f.put32(A + LINK, 0x12345678);
    g.f.put32(A + act::X, 0x01000000);
    g.f.put32(CAM + cam::EDGE_R, 0x04000000);
    g.f.put32(A + act::MOTION_WORD, 0x1FFFFF);
    g.f.run(M28);
    EXPECT_EQ(g.f.get32(A + LINK), 0u);
    EXPECT_EQ(count(g.f, vs::F_0606DDF4), 0);
    EXPECT_EQ(g.lines.size(), 3u);
    EXPECT_EQ(g.f.get32(A + act::AX), 0u);
    EXPECT_EQ(g.f.get8(CAM + cam::COUNT), 0u);
    EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 0x1FFFFFu - 0x3FFFFu);
    EXPECT_EQ(g.f.get16(A + act::MODE_TIMER), 6u);
}

// The hold: the beam at the hand, told 8 at time 8, let go (still moved) at state 2 or more; the push;
// the decay below 8; a charge of 128.0 makes frame 5 last 33 calls, the last 8 decaying by an eighth.
TEST(VsKind8760Release, HoldAndCountdown) {
    struct row {
        const char *name;
        int16_t time;
        uint16_t state;
        bool let_go, decays, ends;
        uint16_t beam_time;
    };
    const row rows[] = {
        {"time 9", 9, 1, false, false, false, 200},          {"time 8", 8, 0, false, false, false, 8},
        {"time 7 decays", 7, 1, false, true, false, 200},    {"time 0 ends", 0, 1, false, true, true, 200},
        {"state 2 lets go", 30, 2, true, false, false, 200},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kind8460_charge_rig g;
        const uint32_t b = g.obj(3);
        g.at(5, 9);
        g.f.put32(A + LINK, b);
        g.f.put16(b + tsk::STATE, r.state);
        g.f.put16(b + act::MODE_TIMER, 200);
        g.f.put16(A + act::MODE_TIMER, (uint16_t)r.time);
        g.f.put32(A + act::MOTION_WORD, 0x900000);
        g.f.put32(A + act::AHEIGHT, 0x120000);
        g.f.put32(A + act::AX, 0x30000);
        g.f.run(M28);
        EXPECT_EQ(g.f.get32(A + LINK), r.let_go ? 0u : b);
        EXPECT_EQ(gt_hex(g.f.get32(b + act::X)), gt_hex(X0 + (0x100u << 13)));
        EXPECT_EQ(gt_hex(g.f.get32(b + act::HEIGHT)), gt_hex(Y0 - 0x100u * 12288u));
        EXPECT_EQ(g.f.get32(b + act::DEPTH), Z0);
        EXPECT_EQ(g.f.get16(b + act::MODE_TIMER), r.beam_time);
        EXPECT_EQ(g.f.get32(A + act::AX), 0x130000u);
        EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), r.decays ? 0x7E0000u : 0x900000u);
        EXPECT_EQ((int16_t)g.f.get16(A + act::MODE_TIMER), r.time - 1);
        EXPECT_EQ(g.f.get8(A + act::FRAME), r.ends ? 6u : 5u);
    }
    kind8460_charge_rig g;
    g.at(5, 0);
    g.f.put32(A + act::MOTION_WORD, 0x800000);
    int calls = 0;
    while (g.f.get8(A + act::FRAME) == 5 && calls < 100) {
        g.f.c.r[4] = A;
        g.f.run(M28);
        g.f.put16(A + act::FRAME_TIMER, g.f.get16(A + act::FRAME_TIMER) + 1);
        ++calls;
    }
    EXPECT_EQ(calls, 33);
    EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 0x800000u - 8u * 0x100000u);
}

// The camera point: x - push (facing 1) or x + push (facing 0), held 16.0 inside the edges; only
// strictly inside them with the event byte 0; a full list takes no more.
TEST(VsKind8760Release, CameraPoint) {
    constexpr uint32_t LEFT = 0x00800000, RIGHT = 0x04800000, MID = 0x02000000;
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t x;
        uint8_t event, count;
        bool added;
        uint32_t front;
    };
    const row rows[] = {
        {"facing 0", 0, MID, 0, 0, true, MID + 0x500000},
        {"facing 1", 1, MID, 0, 5, true, MID - 0x500000},
        {"right edge", 0, RIGHT - 0x400000, 0, 0, true, RIGHT - 0x100000},
        {"left edge", 1, LEFT + 0x400000, 0, 0, true, LEFT + 0x100000},
        {"on the left edge", 0, LEFT, 0, 0, false, 0},
        {"on the right edge", 0, RIGHT, 0, 0, false, 0},
        {"event byte", 0, MID, 2, 0, false, 0},
        {"full list", 0, MID, 0, 32, false, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kind8460_charge_rig g;
        g.at(5, 20);
        g.f.put8(A + act::FACING, r.facing);
        g.f.put32(A + act::X, r.x);
        g.f.put32(A + act::AX, 0x400000);
        g.f.put32(A + LINK, g.obj(2));
        g.f.put16(A + act::MODE_TIMER, 20);
        g.f.put8(k0::STORY_EVENT, r.event);
        g.f.put32(CAM + cam::EDGE_L, LEFT);
        g.f.put32(CAM + cam::EDGE_R, RIGHT);
        g.f.put8(CAM + cam::COUNT, r.count);
        g.f.fill(CAM + cam::POINT_X, CAM + cam::X, 0x77);
        g.f.run(M28);
        EXPECT_EQ(g.f.get8(CAM + cam::COUNT), r.count + (r.added ? 1u : 0u));
        if (r.added) {
            EXPECT_EQ(gt_hex(g.f.get32(CAM + cam::POINT_X + 4u * r.count)), gt_hex(r.front));
            EXPECT_EQ(g.f.get32(CAM + cam::POINT_H + 4u * r.count), Y0);
            EXPECT_EQ(g.f.get32(CAM + cam::POINT_Z + 4u * r.count), Z0);
        }
        for (uint32_t a = CAM + cam::POINT_X; a < CAM + cam::X; a += 4)
            if (!r.added || (a - CAM - cam::POINT_X) % 128 != 4u * r.count) {
                ASSERT_EQ(g.f.get32(a), 0x77777777u) << gt_hex(a);
            }
    }
}

}  // namespace
