// The rotating ray (two segments, their boxes, the sparks at its foot, its life) and its two carriers.
#include <gtest/gtest.h>

#include "beam_rig.h"
#include "guest/m_0krnl/m_0krnl.h"

namespace {

using namespace beam_rig;

// Entry addresses of the three handlers under test. RAY is also the handler address the carriers
// must pass in R7 when they allocate a ray.
constexpr uint32_t RAY = 0x0607D306, CARRIER = 0x0607DBEE, WHEEL = 0x0607D958;

// A running ray at the window's centre, its foot on the floor, mid-cycle.
void running_ray(rig &g, uint16_t angle, uint8_t facing) {
    // The halfword at +2 is the state: 0 sets up, 1 runs, 2 is ending and 3 frees the record on
    // the next call. Starting at 1 skips the set-up, which would overwrite the values below.
    g.f.put16(R + 2, 1);
    g.f.put16(R + 176, angle);
    g.f.put8(R + 187, facing);
    g.f.put16(R + 164, 0x100);
    g.f.put16(R + 170, 0x100);
    g.f.put16(R + 172, 0x100);
    // The cycle counter steps before it is used, so 1 becomes 2 and the frame drawn is 10 + 2 / 2
    // = 11. Tests that want the turn to 0 put 3 here instead.
    g.f.put16(R + 84, 1);
    g.f.put16(R + 180, 20);
    g.f.put16(R + 160, 0x1234);
    g.f.put32(R + 124, 0x100000);
    g.f.put32(R + 128, 0x200000);
    g.f.put32(R + 120, 0x300000);  // the floor below the foot: no sparks
}

TEST(Ray, LifeCycle) {
    // One record is taken through its whole life: a held call that changes nothing, a set-up frame
    // that also runs, a call that moves state 2 to 3, and a call that frees it.
    rig g;
    g.f.put32(SET_87, 0x06100000);
    g.f.put32(SET_87 + 4, 0x06100100);
    g.f.put16(R + 180, 0);
    g.f.put16(R + 164, 0x100);
    g.f.put32(R + 128, (uint32_t)-0x10000);  // above its floor, which the set-up puts at 0
    g.f.put8(k0::STORY_PAUSE, 1);
    g.run(RAY);
    EXPECT_TRUE(g.f.calls.empty()) << "the hold keeps it in state 0";
    g.f.expect_ram_only({});

    g.f.put8(k0::STORY_PAUSE, 0);
    g.f.put8(0x0601DD73, 1);
    // The 0xEE fill makes the zero checks below meaningful, because a field the set-up forgot
    // would still read 0xEE.
    g.f.fill(R + 80, R + 93, 0xEE);
    g.f.fill(R + 170, R + 174, 0xEE);
    g.f.put16(R + 24, 0xEEEE);
    g.f.fill(R + 188, R + 190, 0xEE);
    g.f.put32(R + 120, 0xEEEEEEEE);
    g.f.put8(R + 284, 0xEE);
    g.run(RAY);
    for (uint32_t o : {80u, 82u}) EXPECT_EQ(g.f.get16(R + o), 0u) << "+" << o;
    for (uint32_t o : {86u, 87u, 88u, 92u, 188u, 189u, 284u})
        EXPECT_EQ(g.f.get8(R + o), o == 86 ? 2u : o == 92 ? 8u : 0u) << "+" << o;
    EXPECT_EQ(g.f.get16(R + 172), 0x100u);
    EXPECT_EQ(g.f.get32(R + 120), 0u);
    EXPECT_EQ(g.f.calls[0].addr, k0::F_06005C82);
    EXPECT_EQ(g.f.calls[0].r[4], R + 16);
    EXPECT_EQ(g.draws[0].frame, 10u) << "cycle 0";
    EXPECT_EQ(g.f.get32(R + 56), 0x06100000u);
    EXPECT_EQ(g.f.get32(R + 76), 0x06100100u);
    EXPECT_EQ(g.f.get32(R + 52), 0x68000u);
    EXPECT_EQ(g.f.get32(R + 208), PARAMS);
    EXPECT_EQ(g.f.get16(R + 18), 1u);
    EXPECT_EQ(g.f.get16(R + 170), 0x100u);
    EXPECT_EQ(g.f.get16(R + 84), 0u) << "the cycle turns to 0 in the set-up frame";
    EXPECT_EQ(g.f.get32(R + 228), 0xFFFFFFFFu);
    ASSERT_EQ(g.count(k0::F_060082B4), 1);
    EXPECT_EQ(g.f.calls[1].r[4], 32u) << "sound 32 after the draw record's set-up";
    // The set-up frame also counts the lifetime down, so a ray created with 0 goes from state 0 to
    // 2 in one call, yet both segments are still drawn in that call.
    EXPECT_EQ(g.f.get16(R + 2), 2u) << "lifetime 0: ending after its first frame";
    EXPECT_EQ(g.draws.size(), 2u) << "and still drawn in it";
    EXPECT_EQ(g.requests.size(), 0u) << "the foot is above the floor";

    g.run(RAY);
    EXPECT_EQ(g.f.get16(R + 2), 3u);
    EXPECT_TRUE(g.f.calls.empty());

    // The return address seen by the freeing routine equals the handler's own on entry. The
    // handler therefore jumps to it and does not run again on a record that has been given back.
    g.run(RAY);
    ASSERT_EQ(g.f.calls.size(), 1u);
    EXPECT_EQ(g.f.calls[0].addr, k0::F_060093FA);
    EXPECT_EQ(g.f.calls[0].r[4], R);
    EXPECT_EQ(g.f.calls[0].pr, g.f.entry.pr) << "freed by a tail call";
}

TEST(Ray, SegmentsAndBoxes) {
    // Angles run 1024 to the turn, with 0 up and 256 forward. At 160 the sine and cosine are 13623
    // and 9102 in units of 1/16384, so the second segment lies 192 * 13623 / 16384, about 159.6
    // pixels, across and 106.7 up. That is the 3 * 13623 << 8 and 3 * 9102 << 8 of the last row.
    struct row {
        const char *name;
        uint16_t angle;
        uint8_t facing;
        uint16_t rotation;
        int16_t first[6];  // the first box of a segment
        int per_segment;
        int32_t dx, dh;  // the second segment's offset from the foot
    } rows[] = {
        {"up", 0, 0, 0, {0, -96, 0, 16, 96, 16}, 1, 0, -192 << 16},
        {"up, facing 1: still the long box", 0, 1, 1024, {0, -96, 0, 16, 96, 16}, 1, 0, -192 << 16},
        {"facing byte -1: the flip sign-extended", 0, 0xFF, 1024, {0, -96, 0, 16, 96, 16}, 1, 0, -192 << 16},
        {"forward, facing 1: drawn to the left, boxed at +96",
         256,
         1,
         768,
         {96, 0, 0, 96, 16, 16},
         1,
         -192 << 16,
         0},
        {"down", 512, 0, 512, {0, 96, 0, 16, 96, 16}, 1, 0, 192 << 16},
        {"back", 768, 0, 768, {-96, 0, 0, 96, 16, 16}, 1, -192 << 16, 0},
        {"slanted: six boxes", 160, 0, 160, {13, -8, 0, 16, 16, 16}, 6, 3 * 13623 << 8, -(3 * 9102 << 8)},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        running_ray(g, r.angle, r.facing);
        g.f.fill(R + 104, R + 116, 0xEE);
        g.f.fill(BOX_DESC, BOX_DESC + 20, 0xEE);
        g.run(RAY);
        ASSERT_EQ(g.draws.size(), 2u);
        EXPECT_EQ(g.count(PLACE), 2);
        EXPECT_EQ(g.f.get8(BOX_DESC + 4), 0u);
        // A segment along an axis needs one long box and a slanted one needs six small ones, so
        // the two segments give 2 or 12 entries.
        ASSERT_EQ(g.boxes.size(), 2u * r.per_segment);
        for (const box &b : g.boxes) {
            EXPECT_EQ(b.list, BOXES_1);
            EXPECT_EQ(b.r4, R);
            EXPECT_EQ(b.r5, BOX_DESC);
        }
        for (int i = 0; i < 6; ++i) EXPECT_EQ(g.boxes[0].v[i], r.first[i]) << "field " << i;
        if (r.per_segment == 6) {
            // For angle 160 the step is 13623 / 512 = 26 across and 9102 / 512 = 17 up, both
            // truncated. Box 0 sits half a step out at (13, -8), so box 5 is at 13 + 130 = 143 and
            // -(8 + 85) = -93.
            EXPECT_EQ(g.boxes[5].v[0], 13 + 5 * 26) << "k steps of sine / 512";
            EXPECT_EQ(g.boxes[5].v[1], -(8 + 5 * 17)) << "k steps of cosine / 512";
        }
        EXPECT_EQ(g.draws[0].x, 0x100000);
        EXPECT_EQ(g.draws[0].h, 0x200000);
        EXPECT_EQ(g.draws[1].x - 0x100000, r.dx);
        EXPECT_EQ(g.draws[1].h - 0x200000, r.dh);
        // Any nonzero facing in these rows turns the rotation into 1024 - angle without wrapping
        // it, so angle 0 gives 1024 and not 0. The box coordinates do not follow the facing.
        EXPECT_EQ(g.draws[0].angle, r.rotation);
        // The facing is sign-extended before the multiplication: 0xFF is -1 and gives 0xFFF0,
        // where an unsigned reading would give 0x0FF0.
        EXPECT_EQ(g.draws[0].flip, (uint16_t)((int8_t)r.facing * 16));
        EXPECT_EQ(g.draws[0].frame, 11u) << "cycle 2: frame 10 + 2 / 2";
        EXPECT_EQ(g.draws[0].word, 0x1234u);
        // The second segment is placed away from the foot, but the record must hold the foot again
        // afterwards. Otherwise a ray would drift by a segment's length with each frame.
        EXPECT_EQ(g.f.get32(R + 124), 0x100000u) << "the foot is restored";
        EXPECT_EQ(g.f.get32(R + 128), 0x200000u);
        EXPECT_EQ(g.f.get_bytes(R + 109, 7), (std::vector<uint8_t>{22, 0, 0, 1, 16, 9, 0}));
        EXPECT_EQ(g.f.get16(R + 104), 4u);
        EXPECT_EQ(g.f.get16(R + 106), 4u);
    }
}

TEST(Ray, CameraWindow) {
    // Angle 256 with facing 0 puts the second segment 192 pixels to the right, and the window
    // reaches 384 pixels (0x1800000) either side, bounds included. A foot 191 pixels short of the
    // right bound puts the second segment at 385, so only the first is drawn. A foot beyond the
    // left bound drops both, although the second would be inside.
    struct row {
        const char *name;
        int32_t x;
        size_t drawn;
    } rows[] = {
        {"foot outside on the left", -0x1800001, 0},
        {"foot on the left bound", -0x1800000, 2},
        {"second segment beyond the right bound", 0x1800000 - (191 << 16), 1},
        {"second segment on the right bound", 0x1800000 - (192 << 16), 2},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        running_ray(g, 256, 0);
        g.f.put32(R + 124, (uint32_t)r.x);
        g.run(RAY);
        EXPECT_EQ(g.draws.size(), r.drawn);
        EXPECT_EQ(g.boxes.size(), r.drawn);
    }
}

TEST(Ray, CycleSparksAndHold) {
    {
        SCOPED_TRACE("the cycle turns to 0 with the foot on the floor");
        rig g;
        running_ray(g, 0, 1);
        // The counter wraps after 3, so this call turns it to 0. Sparks need that turn and a foot
        // on the floor, which the equal heights at +128 and +120 provide.
        g.f.put16(R + 84, 3);
        g.f.put32(R + 120, 0x200000);
        g.f.put16(R + 164, (uint16_t)-5);
        g.f.put16(R + 174, 7);
        g.f.put32(R + 132, 0x50000);
        // All five values go to the second spark: X offset, depth offset, X speed, depth speed and
        // flip bit. The first spark uses none of them.
        g.f.random_script({0x13, 0x05, 0x0A, 0x3F, 0x02});
        g.run(RAY);
        EXPECT_EQ(g.f.get32(R + 228), 0xFFFFFFFFu);
        ASSERT_EQ(g.requests.size(), 2u);
        auto l = [](const std::vector<uint8_t> &q, int o) {
            return (int32_t)(q[o] << 24 | q[o + 1] << 16 | q[o + 2] << 8 | q[o + 3]);
        };
        auto w = [](const std::vector<uint8_t> &q, int o) { return (int16_t)(q[o] << 8 | q[o + 1]); };
        const std::vector<uint8_t> &a = g.requests[0], &b = g.requests[1];
        EXPECT_EQ(l(a, 4), 0x100000);
        EXPECT_EQ(l(a, 8), 0x200000);
        EXPECT_EQ(l(a, 12), 0x50000);
        // The first spark takes one and a half times the scale: -5 * 3 / 2 = -7.5, truncated
        // toward zero to -7.
        EXPECT_EQ(w(a, 42), -7) << "the scale and a half, truncated";
        EXPECT_EQ(a[52], 3);
        EXPECT_EQ(a[54], 0);
        EXPECT_EQ(a[55], 1);
        EXPECT_EQ(w(a, 46), 7);
        EXPECT_EQ((uint16_t)w(a, 50), 0x1234);
        EXPECT_EQ(l(a, 16), (int32_t)0xCCCCCCCC) << "the first spark keeps the previous velocities";
        const int32_t sx = -5 * 0x100 / 256;  // the effective X scale
        // Random offsets are centred by subtracting 16 and then scaled. 0x13 gives -5 * 3 << 8 =
        // -0xF00 in X, and 0x05 gives -5 * -11 << 8 = +0x3700 in depth.
        EXPECT_EQ(l(b, 4), 0x100000 + (sx * (0x13 - 16) << 8));
        EXPECT_EQ(l(b, 8), 0x200000);
        EXPECT_EQ(l(b, 12), 0x50000 + (-5 * (0x05 - 16) << 8));
        EXPECT_EQ(l(b, 16), sx * 0x0A << 4);
        EXPECT_EQ(l(b, 20), 0);
        // Only the low five bits of the fourth value count: 0x3F becomes 0x1F, so the depth speed
        // is -5 * 15 << 4 = -1200.
        EXPECT_EQ(l(b, 24), -5 * (0x1F - 16) << 4);
        EXPECT_EQ(l(b, 28), 0);
        EXPECT_EQ(l(b, 32), 0);
        EXPECT_EQ(l(b, 36), 0);
        EXPECT_EQ(w(b, 42), -5);
        EXPECT_EQ((uint16_t)w(b, 50), 0x1234 & 1023);
        EXPECT_EQ(b[52], 6);
        EXPECT_EQ(b[54], 1);
        EXPECT_EQ(w(b, 46), 7);
        EXPECT_EQ(b[55], 0) << "the fifth random value's low bit";
        EXPECT_EQ(g.f.draws(), 5);
        EXPECT_EQ(g.f.get16(R + 180), 19u);
        EXPECT_EQ(g.f.get16(R + 2), 1u);
    }
    {
        SCOPED_TRACE("a lifetime left: running after the set-up");
        rig g;
        // The set-up frame already spends one unit of life, so 3 reads 2 afterwards and the ray
        // goes on in state 1.
        g.f.put16(R + 180, 3);
        g.f.put32(R + 128, (uint32_t)-0x10000);
        g.run(RAY);
        EXPECT_EQ(g.f.get16(R + 2), 1u);
        EXPECT_EQ(g.f.get16(R + 180), 2u);
    }
    {
        SCOPED_TRACE("the lifetime running out on a spark frame");
        rig g;
        running_ray(g, 0, 0);
        g.f.put16(R + 84, 3);
        g.f.put32(R + 120, 0x200000);
        // A lifetime of 0 runs out in this call, but the two spark requests still go out first,
        // because the end is only recorded in the state.
        g.f.put16(R + 180, 0);
        g.f.random_script({0, 0, 0, 0, 0});
        g.run(RAY);
        EXPECT_EQ(g.requests.size(), 2u);
        EXPECT_EQ(g.f.get16(R + 2), 2u);
    }
    {
        SCOPED_TRACE("the foot above the floor: armed, no sparks");
        rig g;
        running_ray(g, 0, 0);
        g.f.put16(R + 84, 3);
        g.run(RAY);
        // The word at +228 is set on the turn to 0 whatever the floor does. Only the spark
        // requests depend on the foot's height.
        EXPECT_EQ(g.f.get32(R + 228), 0xFFFFFFFFu);
        EXPECT_TRUE(g.requests.empty());
        EXPECT_EQ(g.f.get16(R + 180), 19u);
        EXPECT_EQ(g.f.get16(R + 2), 1u);
    }
    {
        SCOPED_TRACE("a lifetime left: running after the set-up");
        rig g;
        g.f.put16(R + 180, 3);
        g.f.put32(R + 128, (uint32_t)-0x10000);
        g.run(RAY);
        EXPECT_EQ(g.f.get16(R + 2), 1u);
        EXPECT_EQ(g.f.get16(R + 180), 2u);
    }
    {
        SCOPED_TRACE("the lifetime running out on a spark frame");
        rig g;
        running_ray(g, 0, 0);
        g.f.put16(R + 84, 3);
        g.f.put32(R + 120, 0x200000);
        g.f.put16(R + 180, 0);
        g.f.random_script({0, 0, 0, 0, 0});
        g.run(RAY);
        EXPECT_EQ(g.requests.size(), 2u);
        EXPECT_EQ(g.f.get16(R + 2), 2u);
    }
    {
        SCOPED_TRACE("held: no cycle, no countdown, still boxed and drawn");
        rig g;
        running_ray(g, 0, 0);
        g.f.put16(R + 84, 3);
        // The pause byte freezes the counter, the lifetime and the word at +228, but the ray must
        // still be boxed and drawn, or it would vanish during the hold.
        g.f.put8(k0::STORY_PAUSE, 1);
        g.run(RAY);
        EXPECT_EQ(g.f.get16(R + 84), 3u);
        EXPECT_EQ(g.f.get16(R + 180), 20u);
        EXPECT_EQ(g.f.get32(R + 228), 0u);
        EXPECT_EQ(g.draws.size(), 2u);
        EXPECT_EQ(g.boxes.size(), 2u);
    }
}

// A carrier record at R: position, speeds, lifetime and what it hands on.
void carrier_record(rig &g) {
    g.f.put32(R + 124, 0x100000);
    g.f.put32(R + 128, 0x200000);
    g.f.put32(R + 132, 0x300000);
    // The X speed at +136 has its own acceleration at +148, added before the move: the first frame
    // goes 0x10000 + 0x8000 = 0x18000. The height and depth speeds at +140 and +144 stay constant.
    g.f.put32(R + 136, 0x10000);
    g.f.put32(R + 148, 0x8000);
    g.f.put32(R + 140, 0x2000);
    g.f.put32(R + 144, 0x3000);
    g.f.put8(R + 187, 0);
    g.f.put16(R + 160, 0x0123);
    g.f.put16(R + 164, 0x0180);
    g.f.put16(R + 174, 5);
    g.f.put16(R + 180, 40);
    g.f.put8(R + 187, 0);
    g.f.put8(R + 259, 0x59);
    g.f.put8(R + 261, 0x61);
}

TEST(RayCarrier, WheelSetUpAndTurn) {
    rig g;
    carrier_record(g);
    g.f.fill(R + 284, R + 320, 0xEE);
    g.f.put16(R + 84, 0xEEEE);
    g.f.put32(R + 120, 0x5000000);  // far below: 0 after the set-up
    // The second of three allocations fails. The wheel must leave that pointer 0, go on to the
    // third ray, and later skip the gap when it moves and turns its rays.
    int n = 0;
    g.f.stub(k0::F_06009478, [&n](sh2_ctx &c) {
        c.r[0] = n == 1 ? 0 : NEW + 0x200 * n;
        ++n;
    });
    g.run(WHEEL);
    EXPECT_EQ(g.f.get16(R + 2), 1u);
    EXPECT_EQ(g.f.get32(R + 288), NEW);
    EXPECT_EQ(g.f.get32(R + 292), 0u) << "no run for the second ray";
    EXPECT_EQ(g.f.get32(R + 296), NEW + 0x400);
    for (uint32_t o = 300; o <= 316; o += 4) EXPECT_EQ(g.f.get32(R + o), 0u);
    EXPECT_EQ(g.f.get8(R + 284), 0u);
    EXPECT_EQ(g.f.get16(R + 84), 0u);
    ASSERT_EQ(g.count(k0::F_06009478), 3);
    for (const call_rec &c : g.f.calls) {
        if (c.addr != k0::F_06009478) continue;
        EXPECT_EQ(c.r[4], 0xB0u);
        EXPECT_EQ(c.r[5], 0x210u);
        EXPECT_EQ(c.r[6], 3u);
        EXPECT_EQ(c.r[7], RAY);
    }
    // Two clears for three requests: the clearing routines run only for rays that got a record.
    EXPECT_EQ(g.count(CLEARS[4]), 2);
    const uint32_t at[5] = {0, 76, 100, 120, 196};
    for (int i = 0; i < 5; ++i) {
        bool seen = false;
        for (const call_rec &c : g.f.calls) seen |= c.addr == CLEARS[i] && c.r[4] == NEW + 0x400 + at[i];
        EXPECT_TRUE(seen) << "clear " << i << " of the third ray";
    }
    EXPECT_EQ(g.f.get32(R + 120), 0u);
    const uint32_t x = 0x100000 + 0x18000;  // moved once by the accelerated speed
    for (uint32_t ray : {NEW, NEW + 0x400}) {
        EXPECT_EQ(g.f.get16(ray + 160), 0x1850u);
        EXPECT_EQ(g.f.get32(ray + 124), x) << "made at 0 and moved to the wheel in the same call";
        EXPECT_EQ(g.f.get32(ray + 128), 0x200000u + 0x2000u);
        EXPECT_EQ(g.f.get32(ray + 132), 0x300000u + 0x3000u);
        EXPECT_EQ(g.f.get16(ray + 174), 6u);
        EXPECT_EQ(g.f.get16(ray + 164), 0x180u);
        EXPECT_EQ(g.f.get16(ray + 180), 40u);
        EXPECT_EQ(g.f.get8(ray + 259), 0x59u);
        EXPECT_EQ(g.f.get8(ray + 261), 0x61u);
        EXPECT_EQ(g.f.get32(ray + 8), R);
    }
    // New rays start a third of a turn apart, at 1024 * 2 / 3 = 682 (truncated) for the third, and
    // are turned by 16 in the same call.
    EXPECT_EQ(g.f.get16(NEW + 176), 16u);
    EXPECT_EQ(g.f.get16(NEW + 0x400 + 176), 682u + 16u);
    EXPECT_EQ(g.f.get16(R + 180), 39u);
    EXPECT_EQ(g.f.get8(R + 262), 0x61u);
    EXPECT_EQ(g.f.get16(R + 162), 0x0123u);
    // The long lifetime and the zero acceleration keep the wheel alive for the next 63 calls. At a
    // steady 1.5 pixels a frame it stays inside the window, whereas the acceleration would carry
    // it out. With the first call this makes 64 * 16 = 1024, a full turn.
    g.f.put16(R + 180, 200);
    g.f.put32(R + 148, 0);
    for (int i = 0; i < 63; ++i) g.run(WHEEL);
    EXPECT_EQ(g.f.get16(NEW + 176), 0u) << "a full turn in 64 frames";
    EXPECT_EQ(g.f.get16(NEW + 0x400 + 176), 682u);
}

TEST(RayCarrier, CarrierFollowsItsRay) {
    rig g;
    carrier_record(g);
    g.f.put8(R + 187, 1);
    g.f.put32(R + 136, 0x40000);
    g.f.put32(R + 148, 0);
    g.f.put32(R + 140, 0);
    g.f.put32(R + 144, 0);
    g.run(CARRIER);
    EXPECT_EQ(g.f.get32(NEW + 128), 0x200000u) << "made at the carrier";
    EXPECT_EQ(g.f.get8(NEW + 187), 1u);
    EXPECT_EQ(g.count(k0::F_06009478), 1);
    EXPECT_EQ(g.f.get32(R + 288), NEW);
    EXPECT_EQ(g.f.get16(NEW + 160), 0x0123u);
    EXPECT_EQ(g.f.get16(NEW + 176), 0u);
    EXPECT_EQ(g.f.get32(R + 124), 0x100000u - 0x40000u) << "facing 1: 4 pixels to the left";
    // The stubbed allocation writes no header, so the ray's halfword at +0 is still 0. The carrier
    // takes this as a ray that is gone and moves to state 2 in the frame that made it.
    EXPECT_EQ(g.f.get16(R + 2), 2u) << "the new ray's run length 0 reads as ended";
    EXPECT_EQ(g.f.get32(NEW + 124), 0x100000u) << "and it is not moved";
    EXPECT_EQ(g.f.get32(NEW + 132), 0x300000u);
    // A live ray follows the carrier.
    g.f.put16(R + 2, 1);
    g.f.put16(NEW + 0, 3);
    g.f.put16(NEW + 2, 1);
    g.run(CARRIER);
    EXPECT_EQ(g.f.get16(R + 2), 1u);
    EXPECT_EQ(g.f.get32(NEW + 124), 0x100000u - 0x80000u);
    EXPECT_EQ(g.f.get32(NEW + 132), 0x300000u);
    g.f.put16(NEW + 2, 2);
    g.run(CARRIER);
    EXPECT_EQ(g.f.get16(R + 2), 2u) << "its ray ended";
    EXPECT_EQ(g.f.get32(NEW + 124), 0x100000u - 0x80000u) << "and it stays where it was";
}

TEST(RayCarrier, EndTests) {
    // X values are given one step early: the carrier moves by 0x10000 before the test, so
    // -0x1800001 - 0x10000 is judged at -0x1800001. The other speeds are zeroed, so height and
    // depth are judged as written. Values exactly on a bound survive.
    struct row {
        const char *name;
        uint32_t field, value;
        bool ends;
    } rows[] = {
        {"left of the window", 124, (uint32_t)-0x1800001 - 0x10000, true},
        {"on the left bound", 124, (uint32_t)-0x1800000 - 0x10000, false},
        {"right of the window", 124, 0x1800001 - 0x10000, true},
        {"768 pixels above the floor", 128, (uint32_t)-0x3000000, false},
        {"more than 768 above", 128, (uint32_t)-0x3000001, true},
        {"depth beyond 0x10000000", 132, 0x10000001, true},
        {"depth 0x10000000", 132, 0x10000000, false},
        {"depth below -0x3000000", 132, (uint32_t)-0x3000001, true},
        {"lifetime 0 turns negative", 180, 0, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        carrier_record(g);
        g.f.put32(R + 148, 0);
        g.f.put32(R + 140, 0);
        g.f.put32(R + 144, 0);
        g.f.put32(R + 288, NEW);
        g.f.put16(NEW + 0, 3);
        g.f.put16(NEW + 2, 1);
        g.f.put16(R + 2, 1);
        if (r.field == 180)
            g.f.put16(R + 180, r.value);
        else
            g.f.put32(R + r.field, r.value);
        g.run(WHEEL);
        EXPECT_EQ(g.f.get16(R + 2), r.ends ? 2u : 1u);
        // The end test comes before the rays are turned. An ended wheel leaves the angle at 0,
        // while a live one has added 16.
        EXPECT_EQ(g.f.get16(NEW + 176), r.ends ? 0u : 16u) << "an ended wheel leaves its rays";
    }
}

TEST(RayCarrier, HoldAndFree) {
    rig g;
    carrier_record(g);
    g.f.put8(k0::STORY_PAUSE, 1);
    for (uint16_t state : {0, 1}) {
        g.f.put16(R + 2, state);
        g.run(CARRIER);
        EXPECT_TRUE(g.f.calls.empty());
        g.f.expect_ram_only({});
    }
    // The pause byte is still set here, so the hold covers states 0 and 1 only; ending and freeing
    // go on under it.
    g.f.put16(R + 2, 2);
    g.run(WHEEL);
    EXPECT_EQ(g.f.get16(R + 2), 3u);
    g.run(WHEEL);
    ASSERT_EQ(g.f.calls.size(), 1u);
    EXPECT_EQ(g.f.calls[0].addr, k0::F_060093FA);
    EXPECT_EQ(g.f.calls[0].r[4], R);
    EXPECT_EQ(g.f.calls[0].pr, g.f.entry.pr);
}

}  // namespace
