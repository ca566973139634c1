// Fighter kind 060C320C's charge-and-release modes 32 (the beam) and 33 (the throw) at TVS.BIN's
// addresses, the second copy of type 8460's routines: the charge with its growth, release and sparks,
// the glow by frame, the end of the move, the beam's start, time cap, hold, countdown and camera point,
// and the throw. Return points are type 8460's 0x282C higher, the records TVS.BIN's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH, OBJ = GT_SCRATCH + 0x800;
constexpr uint32_t BEAM = 0x060C1768, THROW = 0x060C1E26;
constexpr uint32_t D = 0x282C;  // from type 8460's return points to this copy's
constexpr uint32_t EFFECT = 0x060E2324, BOLT = 0x060E235C, CAMERA = 0x060E2150;
constexpr uint32_t SPARK = 0x060794CC, GLOW = 0x0607959A, LINE = 0x06070E92, PAY = 0x0606E8F8;
constexpr uint32_t STAND = 0x0606BED0, TIRED = 0x0606D9BC, COPY_ATTRS = 0x06070904;
constexpr uint32_t X0 = 0x01000000, Y0 = 0x00800000, Z0 = 0x00300000;

struct rig {
    guest_fixture f{&tvs_module};
    std::vector<uint32_t> glow_x, glow_y, glow_z, glow_46, glow_42;
    uint32_t spawned = OBJ;  // what the allocator hands out (0: no room)
    rig() {
        tvs_stub_arith(f);
        f.stub(SPARK);
        f.stub(GLOW, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], EFFECT);
            glow_x.push_back(f.get32(EFFECT + 4));
            glow_y.push_back(f.get32(EFFECT + 8));
            glow_z.push_back(f.get32(EFFECT + 12));
            glow_46.push_back(f.get16(EFFECT + 46));
            glow_42.push_back(f.get16(EFFECT + 42));
        });
        f.stub(LINE, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], BOLT); });
        f.stub_ret(PAY, 0);
        for (uint32_t a : {k0::F_060082B4, 0x0606E1CCu, 0x0606E1D4u, 0x0606E20Au, 0x0606E22Cu, 0x0606E288u,
                           COPY_ATTRS, STAND, TIRED})
            f.stub(a);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = spawned; });
        f.put32(F + 124, X0);
        f.put32(F + 128, Y0);
        f.put32(F + 132, Z0);
        f.put16(F + 164, 0x100);
        f.put16(F + 166, 0x100);
        f.put16(F + 168, 0x100);
        f.put16(F + 174, 40);
        f.put16(F + 246, 100);
        f.put32(CAMERA + 408, 0);
        f.put32(CAMERA + 412, 0x02000000);
        f.c.r[4] = F;
    }
    void at(uint8_t frame, int16_t timer) {
        f.put8(F + 87, frame);
        f.put16(F + 84, (uint16_t)timer);
    }
    std::vector<call_rec> calls_to(uint32_t a) const {
        std::vector<call_rec> v;
        for (const call_rec &c : f.calls)
            if (c.addr == a) v.push_back(c);
        return v;
    }
    uint32_t pr_of(uint32_t a, size_t n = 0) const {
        const auto v = calls_to(a);
        return n < v.size() ? v[n].pr : 0;
    }
};

// Frame 0: the charge grows by L = ((+268 << 19) + 0x80000) / 24 and one gauge point is paid on every
// call; a release button from tick 2 on, or a negative gauge, moves to frame 1 at tick -1 without the
// glow; sparks on even ticks only (three draws), cue 46 on tick 0.
TEST(TvsKindC320cCharged, ChargeAndRelease) {
    struct {
        const char *name;
        int16_t timer;
        uint16_t pressed;
        int16_t gauge;
        uint8_t strength;
        uint32_t growth;
        bool released, spark;
    } rows[] = {
        {"a button on tick 0 is held back", 0, 0x0001, 100, 2, 0x10000, false, true},
        {"a button on tick 1 is held back", 1, 0x0004, 100, 0, 0x5555, false, false},
        {"0x1000 on tick 2 releases", 2, 0x1000, 100, 0, 0x5555, true, true},
        {"0x0002 does not release", 2, 0x0002, 100, 0, 0x5555, false, true},
        {"a negative gauge releases on tick 0", 0, 0, -1, 0, 0x5555, true, true},
        {"tick -1: no spark, no release", -1, 0x1005, 100, 255, 0x555555, false, false},
    };
    for (uint32_t entry : {BEAM, THROW})
        for (const auto &r : rows) {
            SCOPED_TRACE(gt_hex(entry) + " " + r.name);
            rig g;
            g.f.random_script({1, 2, 3});
            g.at(0, r.timer);
            g.f.put16(F + 420, r.pressed);
            g.f.put16(F + 246, (uint16_t)r.gauge);
            g.f.put8(F + 268, r.strength);
            g.f.put32(F + 156, 0x800000);
            g.f.run(entry);
            const auto div = g.calls_to(k0::F_0601B6A0);
            ASSERT_FALSE(div.empty());
            EXPECT_EQ(div[0].r[1], ((uint32_t)r.strength << 19) + 0x80000u);
            EXPECT_EQ(div[0].r[0], 24u);
            EXPECT_EQ(gt_hex(div[0].pr), gt_hex((entry == BEAM ? 0x060BEF66u : 0x060BF624u) + D));
            EXPECT_EQ(gt_hex(g.f.get32(F + 156)), gt_hex(0x800000u + r.growth));
            const auto pay = g.calls_to(PAY);
            ASSERT_EQ(pay.size(), 1u);
            EXPECT_EQ(pay[0].r[4], F);
            EXPECT_EQ(pay[0].r[5], 1u);
            EXPECT_EQ(gt_hex(pay[0].pr), gt_hex((entry == BEAM ? 0x060BF0F8u : 0x060BF7D2u) + D));
            EXPECT_EQ(g.f.get8(F + 87), r.released ? 1u : 0u);
            EXPECT_EQ(g.f.get16(F + 84), r.released ? 0xFFFFu : (uint16_t)r.timer);
            EXPECT_EQ(g.f.draws(), r.spark ? 3 : 0);
            EXPECT_EQ(g.calls_to(SPARK).size(), r.spark ? 1u : 0u);
            EXPECT_EQ(g.calls_to(k0::F_060082B4).size(), r.timer == 0 ? 1u : 0u);
            EXPECT_EQ(g.glow_x.size(), r.released ? 0u : 1u);
        }
}

// The spark starts up to 96.0 off on each axis (the unsigned remainder by 0xC00000 less 0x600000) and
// is drawn to the point by the hand, facing 1 mirroring the x offset; its request is TVS.BIN's record.
TEST(TvsKindC320cCharged, Spark) {
    for (uint32_t entry : {BEAM, THROW}) {
        SCOPED_TRACE(gt_hex(entry));
        rig g;
        uint32_t seen[10] = {};
        g.f.stub(SPARK, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], EFFECT);
            for (int i = 0; i < 10; ++i) seen[i] = g.f.get32(EFFECT + 4 * (uint32_t)i);
            EXPECT_EQ(g.f.get16(EFFECT + 42), 0x40u);
            EXPECT_EQ(g.f.get8(EFFECT + 52), 17u);
            EXPECT_EQ(g.f.get8(EFFECT + 54), 19u);
            EXPECT_EQ(g.f.get16(EFFECT + 50), 0x1840u);
            EXPECT_EQ(g.f.get8(EFFECT + 55), 1u);
            EXPECT_EQ(g.f.get16(EFFECT + 46), 40u);
        });
        g.f.random_script({0, 0xBFFFFF, 0x80000000u});
        g.at(0, 2);
        g.f.put8(F + 187, 1);
        g.f.put16(F + 164, 0x200);
        g.f.put16(F + 166, 0x80);
        g.f.run(entry);
        const uint32_t bx = entry == BEAM ? X0 + 0x80u * 0x800u : X0 - 0x80u * 0x4400u;
        const uint32_t by = Y0 - 0x200u * (entry == BEAM ? 0x2C00u : 0x4200u);
        EXPECT_EQ(seen[0], F);
        EXPECT_EQ(gt_hex(seen[1]), gt_hex(bx - 0x600000u));
        EXPECT_EQ(gt_hex(seen[2]), gt_hex(by + 0xBFFFFFu - 0x600000u));
        EXPECT_EQ(gt_hex(seen[3]), gt_hex(Z0 + 0x80000000u % 0xC00000u - 0x600000u));
        EXPECT_EQ(seen[4] | seen[5] | seen[6], 0u);
        EXPECT_EQ(gt_hex(seen[7]), gt_hex(bx));
        EXPECT_EQ(gt_hex(seen[8]), gt_hex(by));
        EXPECT_EQ(seen[9], Z0);
        EXPECT_EQ(gt_hex(g.pr_of(SPARK)), gt_hex((entry == BEAM ? 0x060BF0F0u : 0x060BF7CAu) + D));
    }
}

// The glow by frame: its point, word +46 and size G (whole charge x scale / 256, toward zero); mode 32
// shows it on frames 0 to 2, mode 33 on frames 0 to 4, nothing after.
TEST(TvsKindC320cCharged, GlowByFrame) {
    struct {
        uint32_t entry;
        uint8_t frame;
        int32_t kx;  // x + M x kx (M = D x word +166)
        uint32_t ky, w46;
        bool shown;
    } rows[] = {
        {BEAM, 0, 0x800, 0x2C00, 40, true},    {BEAM, 1, -0xC00, 0x3800, 40, true},
        {BEAM, 2, -0x3C00, 0x3E00, 39, true},  {BEAM, 3, 0, 0, 0, false},
        {THROW, 0, -0x4400, 0x4200, 40, true}, {THROW, 1, -0xC00, 0x2200, 40, true},
        {THROW, 2, 0x2200, 0x2200, 40, true},  {THROW, 3, 0x2800, 0x3000, 40, true},
        {THROW, 4, 0x1A00, 0x4A00, 40, true},  {THROW, 5, 0, 0, 0, false},
    };
    for (const auto &r : rows)
        for (uint8_t facing : {0, 1}) {
            SCOPED_TRACE(gt_hex(r.entry) + " frame " + std::to_string(r.frame) + " facing " +
                         std::to_string(facing));
            rig g;
            g.at(r.frame, 3);
            g.f.put8(F + 187, facing);
            g.f.put16(F + 164, 0x180);
            g.f.put16(F + 166, 0x90);
            g.f.put16(F + 168, 0x70);
            g.f.put16(F + 180, 100);
            g.f.put32(F + 156, 0xFFF00000u);  // -16.0: -16 x 0x180 / 256 = -24
            g.f.run(r.entry);
            ASSERT_EQ(g.glow_x.size(), r.shown ? 1u : 0u);
            if (!r.shown) continue;
            const int32_t m = (2 * facing - 1) * 0x90;
            EXPECT_EQ(gt_hex(g.glow_x[0]), gt_hex(X0 + (uint32_t)(m * r.kx)));
            EXPECT_EQ(gt_hex(g.glow_y[0]), gt_hex(Y0 - 0x70u * r.ky));
            EXPECT_EQ(g.glow_z[0], Z0);
            EXPECT_EQ(g.glow_46[0], r.w46);
            EXPECT_EQ(g.glow_42[0], (uint16_t)-24);
            EXPECT_EQ(g.f.get8(EFFECT + 55), facing);
            EXPECT_EQ(gt_hex(g.pr_of(GLOW)), gt_hex((r.entry == BEAM ? 0x060BF296u : 0x060BFA28u) + D));
        }
}

// The end flag first: after L only, standing with a gauge of 0 or more, exhausted below, by a jump that
// returns to the caller.
TEST(TvsKindC320cCharged, EndOfTheMove) {
    for (uint32_t entry : {BEAM, THROW})
        for (int16_t gauge : {-1, 0, 5}) {
            SCOPED_TRACE(gt_hex(entry) + " gauge " + std::to_string(gauge));
            rig g;
            g.at(0, 0);
            g.f.put8(F + 88, 1);
            g.f.put16(F + 246, (uint16_t)gauge);
            g.f.run(entry);
            ASSERT_EQ(g.f.calls.size(), 2u);
            EXPECT_EQ(g.f.calls[0].addr, k0::F_0601B6A0);
            EXPECT_EQ(g.f.calls[1].addr, gauge < 0 ? TIRED : STAND);
            EXPECT_EQ(g.f.calls[1].r[4], F);
            EXPECT_EQ(g.f.calls[1].pr, SH2_SENTINEL_PR);
        }
}

// Mode 32 frame 2, tick 0: three lines from the hand, the beam time (charge >> 18, 3 added when negative,
// at most 254) counted down once in the call, the decay step charge / 8 and the beam under 0x0607F510
// with its fields, held at the hand.
TEST(TvsKindC320cCharged, BeamStart) {
    struct {
        const char *name;
        uint32_t charge;
        uint16_t time;  // after the call's count-down
        bool frame_ends;
    } rows[] = {
        {"128.0 + a little", 0x806000, 31, false}, {"just under 254", 0x3F7FFFF, 252, false},
        {"254 exactly", 0x3F80000, 253, false},    {"far over", 0x7FFF0000, 253, false},
        {"negative", 0xFFFC0000u, 0xFFFE, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.at(2, 0);
        g.f.put8(F + 187, 1);
        g.f.put8(F + 259, 5);
        g.f.put8(F + 261, 6);
        g.f.put16(F + 164, 0x180);
        g.f.put16(F + 166, 0x80);
        g.f.put16(F + 168, 0xC0);
        g.f.put32(F + 156, r.charge);
        g.f.fill(OBJ, OBJ + 0x140, 0);
        g.f.run(BEAM);
        const uint32_t hx = X0 - 0x80u * 0x3C00u, hy = Y0 - 0xC0u * 0x3E00u;
        const auto lines = g.calls_to(LINE);
        ASSERT_EQ(lines.size(), 3u);
        for (uint32_t i = 0; i < 3; ++i)
            EXPECT_EQ(gt_hex(lines[i].pr), gt_hex(0x060BF334u + 8u * i + D)) << i;
        EXPECT_EQ(gt_hex(g.f.get32(BOLT)), gt_hex(hx));
        EXPECT_EQ(gt_hex(g.f.get32(BOLT + 4)), gt_hex(hy));
        EXPECT_EQ(gt_hex(g.f.get32(BOLT + 12)),
                  gt_hex(hx + ((uint32_t)((int32_t)r.charge >> 18) * 0x80u << 8)));
        EXPECT_EQ(g.f.get16(BOLT + 24), 0x1846u);
        EXPECT_EQ(g.f.get16(BOLT + 26), 6u);
        EXPECT_EQ(g.f.get16(F + 180), r.time);
        EXPECT_EQ(gt_hex(g.f.get32(F + 152)), gt_hex((uint32_t)((int32_t)r.charge / 8)));
        EXPECT_EQ(g.f.get8(F + 87), r.frame_ends ? 3u : 2u);
        const auto alloc = g.calls_to(k0::F_06009478);
        ASSERT_EQ(alloc.size(), 1u);
        EXPECT_EQ(alloc[0].r[4], 176u);
        EXPECT_EQ(alloc[0].r[5], 528u);
        EXPECT_EQ(alloc[0].r[6], 3u);
        EXPECT_EQ(alloc[0].r[7], 0x0607F510u);
        EXPECT_EQ(g.calls_to(k0::F_060094F4)[0].r[4], 320u);
        const uint32_t blocks[] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};
        const uint32_t at[] = {0, 76, 100, 120, 196};
        for (uint32_t i = 0; i < 5; ++i) {
            const auto v = g.calls_to(blocks[i]);
            ASSERT_EQ(v.size(), 1u) << i;
            EXPECT_EQ(v[0].r[4], OBJ + at[i]) << i;
            EXPECT_EQ(gt_hex(v[0].pr), gt_hex(0x060BF3A4u + 8u * i + D)) << i;
        }
        EXPECT_EQ(g.f.get32(F + 12), OBJ);
        EXPECT_EQ(g.f.get16(OBJ + 160), 0x1840u);
        EXPECT_EQ(g.f.get8(OBJ + 187), 1u);
        EXPECT_EQ(g.f.get16(OBJ + 174), 44u);
        EXPECT_EQ(g.f.get16(OBJ + 164), (uint16_t)((int16_t)(r.charge >> 16) * 0x180 / 256)) << "G";
        EXPECT_EQ(g.f.get16(OBJ + 180), 0x100u);
        EXPECT_EQ(g.f.get16(OBJ + 176), 0xFFu);
        EXPECT_EQ(g.f.get8(OBJ + 259), 5u);
        EXPECT_EQ(g.f.get8(OBJ + 261), 6u);
        EXPECT_EQ(g.f.get32(OBJ + 8), F);
        const auto copy = g.calls_to(COPY_ATTRS);
        ASSERT_EQ(copy.size(), 1u);
        EXPECT_EQ(copy[0].r[4], F);
        EXPECT_EQ(copy[0].r[5], OBJ);
        EXPECT_EQ(gt_hex(g.f.get32(OBJ + 124)), gt_hex(hx));
        EXPECT_EQ(gt_hex(g.f.get32(OBJ + 128)), gt_hex(hy));
        EXPECT_EQ(g.f.get32(OBJ + 132), Z0);
        EXPECT_EQ(g.f.get32(F + 148), 0x100000u);
    }
}

// Later calls of frame 2: the beam followed (let go at state 2, still moved), its word +180 set to 8 on
// the call that finds the fighter's at 8, the decay below 8, the frame moving on when the time runs out;
// without a beam the lines and the count-down still run.
TEST(TvsKindC320cCharged, BeamHold) {
    struct {
        const char *name;
        bool beam;
        uint16_t state, time;
        uint32_t charge_after, link_after, beam_180;
        uint16_t time_after;
        uint8_t frame_after;
    } rows[] = {
        {"time 9: no decay", true, 1, 9, 0x400000, OBJ, 0x100, 8, 2},
        {"time 8: the beam's time 8, no decay yet", true, 1, 8, 0x400000, OBJ, 8, 7, 2},
        {"time 7: decay", true, 1, 7, 0x3F0000, OBJ, 0x100, 6, 2},
        {"state 2 lets go, still moved", true, 2, 20, 0x400000, 0, 0x100, 19, 2},
        {"time 0 runs out", true, 1, 0, 0x3F0000, OBJ, 0x100, 0xFFFF, 3},
        {"no beam: decay and count-down", false, 0, 3, 0x3F0000, 0, 0x100, 2, 2},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.at(2, 5);
        g.f.put32(F + 156, 0x400000);
        g.f.put32(F + 152, 0x10000);
        g.f.put32(F + 148, 0x200000);
        g.f.put16(F + 180, r.time);
        g.f.put32(F + 12, r.beam ? OBJ : 0);
        g.f.put16(OBJ + 2, r.state);
        g.f.put16(OBJ + 180, 0x100);
        g.f.put32(OBJ + 124, 0x12345678);
        g.f.run(BEAM);
        EXPECT_EQ(g.calls_to(LINE).size(), 3u);
        EXPECT_EQ(g.calls_to(k0::F_06009478).size(), 0u);
        EXPECT_EQ(gt_hex(g.f.get32(F + 156)), gt_hex(r.charge_after));
        EXPECT_EQ(g.f.get32(F + 12), r.link_after);
        EXPECT_EQ(g.f.get16(OBJ + 180), r.beam_180);
        EXPECT_EQ(g.f.get16(F + 180), r.time_after);
        EXPECT_EQ(g.f.get8(F + 87), r.frame_after);
        EXPECT_EQ(g.f.get16(F + 84), r.frame_after == 3 ? 0xFFFFu : 5u);
        EXPECT_EQ(gt_hex(g.f.get32(OBJ + 124)), gt_hex(r.beam ? X0 + 0x100u * 0x3C00u : 0x12345678u));
        EXPECT_EQ(g.f.get32(F + 148), r.beam ? 0x300000u : 0x200000u);
    }
}

// The camera point at the beam's front (x + reach for facing 0, x - reach for 1), only while 0x0601DD73
// is 0 and x lies strictly between the edges, pulled to 16.0 inside them; a full list takes no more.
TEST(TvsKindC320cCharged, CameraPoint) {
    constexpr int32_t LEFT = 0x00400000, RIGHT = 0x01400000;
    struct {
        const char *name;
        int32_t x;
        uint8_t facing, freeze, count;
        bool added;
        int32_t point;
    } rows[] = {
        {"ahead, facing 0", 0x00800000, 0, 0, 0, true, 0x00800000 + 0x300000},
        {"behind, facing 1", 0x00800000, 1, 0, 3, true, 0x00800000 - 0x300000},
        {"pulled inside the right edge", RIGHT - 0x100000, 0, 0, 0, true, RIGHT - 0x100000},
        {"pulled inside the left edge", LEFT + 0x10000, 1, 0, 0, true, LEFT + 0x100000},
        {"at the left edge", LEFT, 0, 0, 0, false, 0},
        {"at the right edge", RIGHT, 1, 0, 0, false, 0},
        {"frozen", 0x00800000, 0, 1, 0, false, 0},
        {"a full list", 0x00800000, 0, 0, 32, false, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.at(2, 5);
        g.f.put8(0x0601DD73, r.freeze);
        g.f.put32(CAMERA + 408, (uint32_t)LEFT);
        g.f.put32(CAMERA + 412, (uint32_t)RIGHT);
        g.f.put8(CAMERA, r.count);
        g.f.put32(CAMERA + 4 + 4u * r.count, 0xA5A5A5A5);
        g.f.put32(F + 124, (uint32_t)r.x);
        g.f.put8(F + 187, r.facing);
        g.f.put32(F + 148, 0x200000);
        g.f.put16(F + 180, 50);
        g.f.put32(F + 12, OBJ);
        g.f.put16(OBJ + 2, 1);
        g.f.run(BEAM);
        EXPECT_EQ(g.f.get8(CAMERA), r.count + (r.added ? 1u : 0u));
        if (r.added) {
            EXPECT_EQ(gt_hex(g.f.get32(CAMERA + 4 + 4u * r.count)), gt_hex((uint32_t)r.point));
            EXPECT_EQ(g.f.get32(CAMERA + 132 + 4u * r.count), Y0);
            EXPECT_EQ(g.f.get32(CAMERA + 260 + 4u * r.count), Z0);
        } else {
            EXPECT_EQ(g.f.get32(CAMERA + 4 + 4u * r.count), 0xA5A5A5A5u);
        }
    }
}

// Mode 33 frame 5, tick 0: the projectile under 0x0607CABA with its fields, then cue 29 by a jump; no
// room: neither projectile nor cue. Other ticks of frame 5 throw nothing.
TEST(TvsKindC320cCharged, Throw) {
    for (uint32_t room : {OBJ, 0u}) {
        SCOPED_TRACE(room ? "a free run" : "no room");
        rig g;
        g.spawned = room;
        g.at(5, 0);
        g.f.put8(F + 187, 1);
        g.f.put8(F + 259, 5);
        g.f.put8(F + 261, 6);
        g.f.put16(F + 166, 0x80);
        g.f.put16(F + 168, 0xC0);
        g.f.put32(F + 156, 0x400000);
        g.f.fill(OBJ, OBJ + 0x140, 0xEE);
        g.f.run(THROW);
        const auto alloc = g.calls_to(k0::F_06009478);
        ASSERT_EQ(alloc.size(), 1u);
        EXPECT_EQ(alloc[0].r[7], 0x0607CABAu);
        const auto cue = g.calls_to(k0::F_060082B4);
        if (!room) {
            EXPECT_TRUE(cue.empty());
            EXPECT_EQ(g.f.get8(OBJ + 186), 0xEEu);
            continue;
        }
        ASSERT_EQ(cue.size(), 1u);
        EXPECT_EQ(cue[0].r[4], 29u);
        EXPECT_EQ(cue[0].pr, SH2_SENTINEL_PR);
        EXPECT_EQ(gt_hex(g.pr_of(COPY_ATTRS)), gt_hex(0x060BFB9Eu + D));
        const uint32_t blocks[] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};
        const uint32_t at[] = {0, 76, 100, 120, 196};
        for (uint32_t i = 0; i < 5; ++i) {
            const auto v = g.calls_to(blocks[i]);
            ASSERT_EQ(v.size(), 1u) << i;
            EXPECT_EQ(v[0].r[4], OBJ + at[i]) << i;
            EXPECT_EQ(gt_hex(v[0].pr), gt_hex(0x060BFA66u + 8u * i + D)) << i;
        }
        EXPECT_EQ(g.f.get8(OBJ + 186), 1u);
        EXPECT_EQ(g.f.get8(OBJ + 86), 11u);
        EXPECT_EQ(g.f.get8(OBJ + 263), 8u);
        EXPECT_EQ(g.f.get16(OBJ + 160), 0x1840u);
        EXPECT_EQ(gt_hex(g.f.get32(OBJ + 124)), gt_hex(X0 - 0x80u * 0x3000u));
        EXPECT_EQ(gt_hex(g.f.get32(OBJ + 128)), gt_hex(Y0 - 0xC0u * 0x5000u));
        EXPECT_EQ(g.f.get32(OBJ + 132), Z0);
        EXPECT_EQ(g.f.get32(OBJ + 136), 0x40000u);
        EXPECT_EQ(g.f.get32(OBJ + 140), 0xFFFC0000u);
        EXPECT_EQ(g.f.get32(OBJ + 144) | g.f.get32(OBJ + 148) | g.f.get32(OBJ + 156), 0u);
        EXPECT_EQ(g.f.get32(OBJ + 152), 0x2000u);
        EXPECT_EQ(g.f.get8(OBJ + 187), 1u);
        EXPECT_EQ(g.f.get16(OBJ + 174), 41u);
        EXPECT_EQ(g.f.get16(OBJ + 164), 64u);
        EXPECT_EQ(g.f.get16(OBJ + 182), 0x3FFFu);
        EXPECT_EQ(g.f.get8(OBJ + 259), 5u);
        EXPECT_EQ(g.f.get8(OBJ + 261), 6u);
        EXPECT_EQ(g.f.get32(OBJ + 8), F);
    }
    rig g;
    g.at(5, 1);
    g.f.run(THROW);
    EXPECT_TRUE(g.calls_to(k0::F_06009478).empty());
    EXPECT_TRUE(g.calls_to(k0::F_060082B4).empty());
}

}  // namespace
