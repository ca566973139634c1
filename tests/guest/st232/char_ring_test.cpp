// The stage character's motion mode 33: the charge on frame 2 (its sound, the spark every other tick,
// the point spent, the charge step by the power stat, the advance), the glow of frames 2 and 3 sized by
// the charge, the ring of sixteen objects on frame 4's first tick, and the end by the points.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st232/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000, OBJ = 0x060C4000;
constexpr uint32_t REQ = game::SPAWN_REQUEST;

struct ring_run {
    guest_fixture f{&st232_module};
    uint32_t seed = 0x01234567;
    std::vector<uint32_t> objects;  // the allocations' answers, in turn
    size_t allocs = 0;
    ring_run() {
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, k0::F_060082B4, game::F_0606AA00,
                           game::F_0606C4EC, game::F_06077FFC, game::F_060780CA, game::F_0606D428})
            f.stub(a);
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = seed += 0x00500000; });
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4] == 0 ? 0 : c.r[4] == 256 ? 256 : 100; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) {
            c.r[0] = c.r[4] == 0 ? 256 : c.r[4] == 512 ? 0xFFFFFF00u : 50;
        });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            c.r[0] = objects.empty() ? OBJ : objects[allocs % objects.size()];
            ++allocs;
        });
        f.fill(A, A + 440, 0);
        f.fill(OBJ, OBJ + 320, 0xEE);
        f.fill(REQ, REQ + 56, 0xEE);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00400000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put32(A + act::MOTION_WORD, 0x00900000);  // 144.0
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 10);
        f.put16(A + act::GAUGE, 50);
        f.put8(A + act::BIT, 5), f.put8(A + act::SAVED_SIDE, 6), f.put8(A + act::STATS + 2, 3);
        f.c.r[4] = A;
    }
    size_t count(uint32_t a) const {
        size_t n = 0;
        for (const call_rec &r : f.calls) n += r.addr == a;
        return n;
    }
    void run() { f.run(0x0609A7C8); }
};

// Frame 2: by the tick, the button and the points.
TEST(St232CharRing, Charge) {
    struct row {
        const char *name;
        int16_t tick;
        uint16_t pressed;
        int16_t points;
        size_t sounds, sparks;
        uint8_t frame_after;
    };
    // clang-format off
    const row rows[] = {
        {"the first tick: sound and spark", 0, 0, 50, 1, 1, 2},
        {"tick 1 pressed: too early", 1, 0x0001, 50, 0, 0, 2},
        {"tick 2 pressed: on to frame 3", 2, 0x0004, 50, 0, 1, 3},
        {"tick 3 with button 0x1000", 3, 0x1000, 50, 0, 0, 3},
        {"tick 4 with another button", 4, 0x0002, 50, 0, 1, 2},
        {"points below zero", 1, 0, -1, 0, 0, 3},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ring_run t;
        t.f.put8(A + act::FRAME, 2);
        t.f.put16(A + act::FRAME_TIMER, (uint16_t)w.tick);
        t.f.put16(A + act::PRESSED, w.pressed);
        t.f.put16(A + act::GAUGE, (uint16_t)w.points);
        t.run();
        EXPECT_EQ(t.count(k0::F_060082B4), w.sounds);
        EXPECT_EQ(t.count(game::F_06077FFC), w.sparks);
        EXPECT_EQ(t.count(game::F_0606D428), 1u) << "a point spent";
        EXPECT_EQ(gt_hex(t.f.get32(A + act::MOTION_WORD)), gt_hex(0x00900000u + 4 * 0x2000u))
            << "(3 + 1) x 0x2000";
        EXPECT_EQ(t.f.get8(A + act::FRAME), w.frame_after);
        if (w.frame_after == 3) {
            EXPECT_EQ(t.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
        }
        EXPECT_EQ(t.count(game::F_060780CA), 1u) << "the glow on the same sub-step";
        // The glow's place is frame 3's once advanced.
        EXPECT_EQ(gt_hex(t.f.get32(REQ + 4)), gt_hex(w.frame_after == 3 ? 0x01200000u : 0x01080000u));
        EXPECT_EQ(t.f.get8(REQ + 52), 11u);
        EXPECT_EQ(t.f.get16(REQ + 42), 144u) << "the charge over the scale";
        EXPECT_EQ(t.f.get16(REQ + 46), 9u);
    }
    // The spark's fields: within 6.0 of the point ahead, the second point in its accelerations.
    ring_run t;
    t.f.put8(A + act::FRAME, 2);
    t.f.put8(A + act::FACING, 1);
    t.f.stub(game::F_06077FFC, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], REQ);
        const int32_t dx = (int32_t)(t.f.get32(REQ + 4) - 0x00F80000u);
        EXPECT_TRUE(dx >= -0x600000 && dx < 0x600000) << dx;
        EXPECT_EQ(gt_hex(t.f.get32(REQ + 28)), "00F80000") << "ahead, toward smaller X";
        EXPECT_EQ(gt_hex(t.f.get32(REQ + 32)), gt_hex(0x00400000u - 0x00580000u));
        EXPECT_EQ(t.f.get32(REQ + 16), 0u);
        EXPECT_EQ(t.f.get8(REQ + 52), 17u);
        EXPECT_EQ(t.f.get8(REQ + 54), 19u);
        EXPECT_EQ(t.f.get16(REQ + 42), 64u);
        EXPECT_EQ(t.f.get32(REQ + 0), A);
    });
    t.run();
    EXPECT_EQ(t.count(k0::F_06012336), 3u);
}

// Frame 4's first tick: sixteen objects on the ring, a failed allocation skipping only its own.
TEST(St232CharRing, Ring) {
    ring_run t;
    t.f.put8(A + act::FRAME, 4);
    t.f.put32(A + act::MOTION_WORD, 0x009180FF);  // 145.5: radius 290
    std::vector<uint32_t> angles, places;
    t.objects = {OBJ, 0};
    t.f.stub(k0::F_06009764, [&](sh2_ctx &c) {
        angles.push_back(c.r[4]);
        c.r[0] = c.r[4] == 128 ? 0x100 : 0;
    });
    t.f.stub(game::F_0606F434, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], A);
        places.push_back(t.f.get32(OBJ + act::X));
    });
    t.run();
    EXPECT_EQ(t.allocs, 16u);
    ASSERT_EQ(angles.size(), 16u);
    for (uint32_t i = 0; i < 16; ++i) EXPECT_EQ(angles[i], 64 * i);
    ASSERT_EQ(places.size(), 8u) << "every other allocation failed";
    // Angle 128 (sine 1.0): 0x1C00 x 1.0 behind the facing's point, then 290 x 1.0 along X.
    EXPECT_EQ(gt_hex(places[1]), gt_hex(0x01000000u + 0x1C00u * 256 + 290 * 256));
    EXPECT_EQ(t.f.get8(OBJ + act::ACTION), 72u);
    EXPECT_EQ(t.f.get8(OBJ + act::MOTION), 6u);
    EXPECT_EQ(t.f.get16(OBJ + act::SCALE), 145u);
    EXPECT_EQ(t.f.get32(OBJ + act::VX), 0u);
    EXPECT_EQ(t.f.get32(OBJ + act::VDEPTH), 0u);
    EXPECT_EQ(t.f.get32(OBJ + act::AHEIGHT), 0u);
    // The object's blocks cleared once per object made: the record, the animation, the boxes, the
    // position and the state block.
    const uint32_t clears[][2] = {{game::F_0606CCFC, 0},
                                  {game::F_0606CD04, 76},
                                  {game::F_0606CD3A, 100},
                                  {game::F_0606CD5C, 120},
                                  {game::F_0606CDB8, 196}};
    for (const auto &k : clears) {
        size_t n = 0;
        for (const call_rec &r : t.f.calls) n += r.addr == k[0] && r.r[4] == OBJ + k[1];
        EXPECT_EQ(n, 8u) << gt_hex(k[0]);
    }
    EXPECT_EQ(t.f.get8(OBJ + act::BIT), 5u);
    EXPECT_EQ(t.count(k0::F_060082B4), 1u);
    // After the first tick nothing.
    ring_run u;
    u.f.put8(A + act::FRAME, 4);
    u.f.put16(A + act::FRAME_TIMER, 1);
    u.run();
    EXPECT_EQ(u.allocs, 0u);
    EXPECT_EQ(u.f.calls.size(), 0u);
}

TEST(St232CharRing, EndByThePoints) {
    for (int16_t points : {0, -1}) {
        SCOPED_TRACE(points);
        ring_run t;
        t.f.put8(A + act::ANIM_END, 1);
        t.f.put16(A + act::GAUGE, (uint16_t)points);
        t.run();
        ASSERT_EQ(t.f.calls.size(), 1u);
        EXPECT_EQ(t.f.calls[0].addr, points < 0 ? game::F_0606C4EC : game::F_0606AA00);
        EXPECT_EQ(t.f.calls[0].r[4], A);
    }
}

// 0609AC66, inside the last ring object's size divisions, runs the size from its start: in the ring's
// frame (the counter at 15) with every scratch register stale, it divides the charge by the scale word and
// by 256 again, stores the scale and the two bytes, copies the stats and ends the ring; the fields before
// the size stay as found.
TEST(St232CharRing, SizeFromItsStart) {
    ring_run t;
    t.f.put8(A + act::FRAME, 4);
    for (uint32_t r = 14; r >= 8; --r) t.f.push_arg(0x0E0E0E00u + r);
    t.f.push_arg(0x06001230u);
    t.f.push_arg(0x00000777u);
    for (int k = 0; k < 4; ++k) t.f.push_arg(0);
    t.f.put16(t.f.c.r[15] + 0, 64 * 15);
    t.f.put16(t.f.c.r[15] + 4, 15);
    t.f.c.r[8] = 72, t.f.c.r[9] = 528, t.f.c.r[10] = 0x1840, t.f.c.r[11] = OBJ, t.f.c.r[12] = 0;
    t.f.c.r[13] = 256, t.f.c.r[14] = A;
    for (int r = 0; r <= 7; ++r) t.f.c.r[r] = 0x0BAD0000u + (uint32_t)r;
    EXPECT_EQ(gt_hex(t.f.run_raw(0x0609AC66)), "06001230");
    EXPECT_EQ(gt_hex(t.f.c.macl), "00000777");
    EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(GT_STACK_TOP));
    for (uint32_t r = 8; r <= 14; ++r) EXPECT_EQ(gt_hex(t.f.c.r[r]), gt_hex(0x0E0E0E00u + r)) << r;
    std::vector<uint32_t> dividends;
    for (const call_rec &r : t.f.calls)
        if (r.addr == k0::F_0601B6A0) dividends.push_back(r.r[1]);
    EXPECT_EQ(dividends, (std::vector<uint32_t>{0x00900000u, 0x9000u}));
    EXPECT_EQ(t.f.get16(OBJ + act::SCALE), 144u);
    EXPECT_EQ(t.f.get8(OBJ + act::BIT), 5u);
    EXPECT_EQ(t.f.get8(OBJ + act::SAVED_SIDE), 6u);
    EXPECT_EQ(t.count(game::F_0606F434), 1u);
    EXPECT_EQ(t.f.get16(OBJ + act::DEPTH_BIAS), 0xEEEEu);
    EXPECT_EQ(t.f.get8(OBJ + act::FACING), 0xEEu);
    EXPECT_EQ(t.allocs, 0u) << "the ring's end";
}

}  // namespace
