// Fighter kind D9038's motion modes 18 and 27 at TVS.BIN's addresses on VS.BIN's kind 9B480 routines
// under the map: the depth jump on frame 3's first tick, the end into standing; the gauge charge by
// the maximum / 256, its end with the input step asked again, the sound and the sparks of frame 3;
// entries that resume the routines.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "interpreted.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, MODE18 = 0x0609C3CC, MODE27 = 0x0609C430;
constexpr uint32_t STAND = 0x0606BED0, SPAWN = 0x060794CC, REQ = 0x060E2324;
constexpr uint32_t X = 0x00400000u, Y = 0x00A00000u, Z = 0x00600000u;

int count(const guest_fixture &f, uint32_t a) {
    int n = 0;
    for (const call_rec &r : f.calls) n += r.addr == a;
    return n;
}

TEST(TvsKindD9038DepthJump, Frames) {
    struct {
        const char *name;
        uint32_t entry;
        uint8_t end, frame;
        int16_t tick;
        uint32_t r0;  // the end flag as loaded, for the entry at its test
        bool stand, jump;
    } rows[] = {
        {"frame 3, tick 0: the jump", MODE18, 0, 3, 0, 0, false, true},
        {"frame 3, tick 1: nothing", MODE18, 0, 3, 1, 0, false, false},
        {"frame 2, tick 0: nothing", MODE18, 0, 2, 0, 0, false, false},
        {"frame 3, tick 0, ended: standing only", MODE18, 1, 3, 0, 0, true, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(STAND, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        f.put8(A + act::ANIM_END, r.end);
        f.put8(A + act::FRAME, r.frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)r.tick);
        f.put32(A + act::DEPTH, Z);
        f.put32(A + act::MOTION_WORD, 0x00C00000);
        f.c.r[4] = A;
        f.c.r[0] = r.r0;
        f.run(r.entry);
        EXPECT_EQ(count(f, STAND), r.stand ? 1 : 0);
        EXPECT_EQ(gt_hex(f.get32(A + act::DEPTH)), gt_hex(r.jump ? 0x00C00000u : Z));
        f.expect_ram_only({{A + act::DEPTH, A + act::DEPTH + 4}});
    }
}

// The jump reaches whichever line +156 holds, from any line.
TEST(TvsKindD9038DepthJump, EachLine) {
    for (uint32_t from : {0u, 0x00600000u, 0x00C00000u}) {
        for (uint32_t to : {0u, 0x00600000u, 0x00C00000u}) {
            SCOPED_TRACE(gt_hex(from) + " to " + gt_hex(to));
            guest_fixture f(&tvs_module);
            f.put8(A + act::FRAME, 3);
            f.put32(A + act::DEPTH, from);
            f.put32(A + act::MOTION_WORD, to);
            f.c.r[4] = A;
            f.run(MODE18);
            EXPECT_EQ(gt_hex(f.get32(A + act::DEPTH)), gt_hex(to));
            EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(to));
        }
    }
}

struct charge_rig {
    guest_fixture f{&tvs_module};
    explicit charge_rig(uint8_t frame = 0, int16_t tick = 0) {
        f.stub(STAND, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        f.stub(SPAWN);
        f.stub(k0::F_060082B4);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        f.random_script({0x00600000u, 0, 0x00BFFFFFu});
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)tick);
        f.put16(A + act::HELD, 0x0004);
        f.put16(A + act::GAUGE, 10);
        f.put16(A + act::GAUGE_MAX, 200);
        f.put8(A + act::FACING, 1);
        f.put32(A + act::X, X);
        f.put32(A + act::HEIGHT, Y);
        f.put32(A + act::DEPTH, Z);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0200);
        f.put16(A + act::DEPTH_BIAS, 9);
        f.c.r[4] = A;
    }
};

// Held 0x0004 below the maximum: the gauge grows by the maximum / 256 (at least 1, unclamped); the
// button released or the gauge full: standing, then the input step asked again with checks 7.
TEST(TvsKindD9038Charge, GaugeAndEnd) {
    struct {
        const char *name;
        uint16_t held;
        int16_t gauge, max, after;
        bool end;
    } rows[] = {
        {"maximum 200: step 1", 0x0004, 10, 200, 11, false},
        {"maximum 0x2000: step 32, past the maximum", 0x0004, 0x1FF0, 0x2000, 0x2010, false},
        {"maximum 100: step 0 becomes 1", 0x0004, 10, 100, 11, false},
        {"negative maximum -512, gauge below: step -2", 0x0004, -600, -512, -602, false},
        {"gauge at the maximum", 0x0004, 200, 200, 200, true},
        {"button released", 0x0001, 10, 200, 10, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        charge_rig g;
        g.f.put16(A + act::HELD, r.held);
        g.f.put16(A + act::GAUGE, (uint16_t)r.gauge);
        g.f.put16(A + act::GAUGE_MAX, (uint16_t)r.max);
        g.f.put8(A + act::CHECKS, 0x10);
        g.f.run(MODE27);
        EXPECT_EQ((int16_t)g.f.get16(A + act::GAUGE), r.after);
        EXPECT_EQ(count(g.f, STAND), r.end ? 1 : 0);
        EXPECT_EQ(g.f.get8(A + act::RERUN), r.end ? 1u : 0u);
        EXPECT_EQ(g.f.get8(A + act::CHECKS), r.end ? 7u : 0x10u);
        EXPECT_EQ(count(g.f, k0::F_060082B4), 0);
        EXPECT_EQ(count(g.f, SPAWN), 0);
    }
}

// Frame 3: sound 42 on tick 0, a spark on every even tick (a tail into the spawner with the frame given
// back) at the centre in front of and above the fighter plus its random offsets.
TEST(TvsKindD9038Charge, Sparks) {
    for (int16_t t = 0; t <= 4; ++t) {
        SCOPED_TRACE(t);
        charge_rig g(3, t);
        g.f.fill(REQ, REQ + 56, 0xEE);
        g.f.run(MODE27);
        EXPECT_EQ(count(g.f, k0::F_060082B4), t == 0 ? 1 : 0);
        const bool spark = t % 2 == 0;
        ASSERT_EQ(count(g.f, SPAWN), spark ? 1 : 0);
        if (!spark) continue;
        EXPECT_EQ(g.f.calls.back().r[4], REQ);
        const uint32_t cx = X - 0x80000u, cy = Y - 0x900000u;
        EXPECT_EQ(gt_hex(g.f.get32(REQ + 0)), gt_hex(A));
        EXPECT_EQ(gt_hex(g.f.get32(REQ + 4)), gt_hex(cx));
        EXPECT_EQ(gt_hex(g.f.get32(REQ + 8)), gt_hex(cy - 0x600000u));
        EXPECT_EQ(gt_hex(g.f.get32(REQ + 12)), gt_hex(Z + 0x5FFFFFu));
        for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(g.f.get32(REQ + o), 0u) << o;
        EXPECT_EQ(gt_hex(g.f.get32(REQ + 28)), gt_hex(cx));
        EXPECT_EQ(gt_hex(g.f.get32(REQ + 32)), gt_hex(cy));
        EXPECT_EQ(gt_hex(g.f.get32(REQ + 36)), gt_hex(Z));
        EXPECT_EQ(g.f.get16(REQ + 42), 64u);
        EXPECT_EQ(g.f.get16(REQ + 46), 9u);
        EXPECT_EQ(g.f.get16(REQ + 50), 0x1850u);
        EXPECT_EQ(g.f.get8(REQ + 52), 17u);
        EXPECT_EQ(g.f.get8(REQ + 54), 19u);
        EXPECT_EQ(g.f.get8(REQ + 55), 1u);
        EXPECT_EQ(g.f.get16(REQ + 40), 0xEEEEu);  // not written
    }
}

// The entry inside the sound's step (its call or delay slot, not known) has no row; the two inside the
// pushes are rows (their own test).
TEST(TvsKindD9038Charge, ResumedEntries) {
    expect_interpreted({0x0609C4B4});
}

// The listed entries between the routines' points have no row: they run interpreted.
TEST(TvsKindD9038DepthJump, InterpretedBetweenPoints) {
    expect_interpreted({0x0609C3D8, 0x0609C3DC});
}

}  // namespace
