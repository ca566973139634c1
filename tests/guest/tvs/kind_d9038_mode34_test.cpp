// Fighter kind D9038's motion mode 34 (the airborne sparks) at TVS.BIN's addresses: the move, the extra
// jump, the spark on frame 1's first tick with sound 29 and the start effect at the fighter, the
// landing. Set-ups, spawners and kernel stubbed.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, S = GT_SCRATCH + 0x800, Q = 0x060E2324;
constexpr uint32_t MODE34 = 0x0609D8A0;
constexpr uint32_t JUMP = 0x0606C0A6, LAND = 0x0606C190, COPY = 0x06070904, EFFECT = 0x060794CC;
constexpr uint32_t SPARK_ROUTINE = 0x0607CABA;
constexpr uint32_t SETUPS[5] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};

struct rig {
    guest_fixture f{&tvs_module};
    std::vector<uint8_t> req;  // the request record as the effect call saw it
    rig(uint32_t run, uint8_t facing) {
        for (uint32_t a : SETUPS) f.stub(a);
        for (uint32_t a : {LAND, COPY, k0::F_060082B4}) f.stub(a);
        // The extra jump restarts the animation.
        f.stub(JUMP, [this](sh2_ctx &) {
            f.put8(A + act::FRAME, 0);
            f.put16(A + act::FRAME_TIMER, 0xFFFF);
        });
        f.stub(EFFECT, [this](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(Q));
            for (uint32_t k = 0; k < 56; ++k) req.push_back((uint8_t)f.get8(Q + k));
        });
        f.stub_ret(k0::F_06012336, 0xFFC5);  // a = 5 | 0x140
        // sine(a) = a - 300, cosine(a) = 2a
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(int16_t)(c.r[4] - 300u); });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(int16_t)(2u * c.r[4]); });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, run);
        f.fill(Q, Q + 56, 0xEE);
        f.put8(A + act::FRAME, 1);
        f.put8(A + act::FACING, facing);
        f.put32(A + act::FLOOR, 0x00C80000);
        f.put32(A + act::X, 0x00640000);
        f.put32(A + act::HEIGHT, 0x00320000);
        f.put32(A + act::DEPTH, 0x00600000);
        f.put32(A + act::VX, 0x00020000);
        f.put32(A + act::VHEIGHT, 0x00010000);
        f.put32(A + act::AHEIGHT, 0x00008000);
        f.put16(A + act::SCALE, 0x00C0);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0080);
        f.put16(A + act::COLOUR, 0x0123);
        f.put16(A + act::DEPTH_BIAS, 10);
        f.c.r[4] = A;
    }
    int count(uint32_t addr) const {
        int n = 0;
        for (const auto &k : f.calls) n += k.addr == addr;
        return n;
    }
};
uint32_t l32(const std::vector<uint8_t> &r, uint32_t o) {
    return (uint32_t)r[o] << 24 | (uint32_t)r[o + 1] << 16 | (uint32_t)r[o + 2] << 8 | r[o + 3];
}
uint32_t l16(const std::vector<uint8_t> &r, uint32_t o) {
    return (uint32_t)r[o] << 8 | r[o + 1];
}

// The spark and the start effect by facing: the spark in front of and above the fighter, its speeds
// from the angle whatever the facing; the effect at the fighter (after its move) with the fighter's
// look and depth bias, not the spark's.
TEST(TvsD9038Mode34, SparkAndEffectAtTheFighter) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t x, spark_x;
    };
    // a = 325: sine 25, cosine 650; x moves by 2.0 along the facing; front 32.0 per 1.0 of x scale.
    const row rows[] = {
        {"facing 0", 0, 0x00660000, 0x00860000},
        {"facing 1", 1, 0x00620000, 0x00420000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(S, r.facing);
        g.f.run(MODE34);
        ASSERT_EQ(g.count(EFFECT), 1);
        EXPECT_EQ(g.count(COPY), 1);
        EXPECT_EQ(gt_hex(g.f.calls[g.f.calls.size() - 1].addr), gt_hex(EFFECT));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), gt_hex(r.x));
        EXPECT_EQ(g.f.get8(S + obj::KIND), 1u);
        EXPECT_EQ(g.f.get8(S + obj::ANIMATION), 7u);
        EXPECT_EQ(g.f.get8(S + obj::STEP), 4u);
        EXPECT_EQ(gt_hex(g.f.get32(S + obj::X)), gt_hex(r.spark_x));
        EXPECT_EQ(gt_hex(g.f.get32(S + obj::HEIGHT)), gt_hex(0x00338000u - 0x1000000u / 16));
        EXPECT_EQ(gt_hex(g.f.get32(S + obj::VX)), gt_hex(25u * 32));
        EXPECT_EQ(gt_hex(g.f.get32(S + obj::VHEIGHT)), gt_hex(0u - 650u * 32));
        EXPECT_EQ(g.f.get16(S + obj::DEPTH_BIAS), 11u);
        EXPECT_EQ(gt_hex(g.f.get32(S + obj::PARENT)), gt_hex(A));
        // The request: the fighter's place, scale, look and bias; +0, +40, +44, +48 kept.
        const auto &q = g.req;
        EXPECT_EQ(gt_hex(l32(q, 4)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(l32(q, 8)), gt_hex(0x00338000u));
        EXPECT_EQ(gt_hex(l32(q, 12)), gt_hex(0x00600000u));
        for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(l32(q, o), 0u) << o;
        EXPECT_EQ(l16(q, 42), 0x00C0u);
        EXPECT_EQ(l16(q, 50), 0x1923u);
        EXPECT_EQ(l16(q, 46), 10u);
        EXPECT_EQ(q[52], 16u);
        EXPECT_EQ(q[54], 0u);
        EXPECT_EQ(q[55], r.facing);
        EXPECT_EQ(l32(q, 0), 0xEEEEEEEEu);
        EXPECT_EQ(l16(q, 40), 0xEEEEu);
        EXPECT_EQ(l16(q, 44), 0xEEEEu);
        EXPECT_EQ(l16(q, 48), 0xEEEEu);
        // The spark's routine and the sound.
        for (const auto &k : g.f.calls) {
            if (k.addr == k0::F_06009478) {
                EXPECT_EQ(gt_hex(k.r[7]), gt_hex(SPARK_ROUTINE));
            }
            if (k.addr == k0::F_060082B4) {
                EXPECT_EQ(k.r[4], 29u);
            }
            if (k.addr == COPY) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
                EXPECT_EQ(gt_hex(k.r[5]), gt_hex(S));
            }
        }
    }
}

// When the spark is thrown, the extra jump and the landing: a jump on the spark tick restarts the
// animation first, so nothing is thrown; no room gives no sound and no effect; at or below the floor
// the fighter lands.
TEST(TvsD9038Mode34, JumpRoomAndLanding) {
    struct row {
        const char *name;
        uint8_t frame, jumps;
        int16_t timer;
        uint16_t pressed;
        uint32_t run, height;
        int jumped, thrown, effects;
        bool lands;
    };
    const row rows[] = {
        {"frame 1, tick 0: thrown", 1, 0, 0, 0, S, 0x00320000, 0, 1, 1, false},
        {"frame 1, tick 1: nothing", 1, 0, 1, 0, S, 0x00320000, 0, 0, 0, false},
        {"frame 2, tick 0: nothing", 2, 0, 0, 0, S, 0x00320000, 0, 0, 0, false},
        {"jump pressed on the spark tick", 1, 1, 0, 0x0010, S, 0x00320000, 1, 0, 0, false},
        {"jump pressed, no jumps left", 1, 0, 0, 0x0010, S, 0x00320000, 0, 1, 1, false},
        {"no room: no sound, no effect", 1, 0, 0, 0, 0, 0x00320000, 0, 0, 0, false},
        {"exactly on the floor after the move", 3, 0, 0, 0, S, 0x00C68000, 0, 0, 0, true},
        {"thrown, then lands", 1, 0, 0, 0, S, 0x00C70000, 0, 1, 1, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.run, 0);
        g.f.put8(A + act::FRAME, r.frame);
        g.f.put16(A + act::FRAME_TIMER, (uint16_t)r.timer);
        g.f.put8(A + act::AIR_JUMPS, r.jumps);
        g.f.put16(A + act::PRESSED, r.pressed);
        g.f.put32(A + act::HEIGHT, r.height);
        g.f.run(MODE34);
        EXPECT_EQ(g.count(JUMP), r.jumped);
        EXPECT_EQ(g.count(k0::F_06009478), r.thrown + (r.run == 0 ? 1 : 0));
        EXPECT_EQ(g.count(k0::F_060082B4), r.effects);
        EXPECT_EQ(g.count(EFFECT), r.effects);
        EXPECT_EQ(g.count(LAND), r.lands ? 1 : 0);
        if (r.lands) {
            EXPECT_EQ(gt_hex(g.f.calls.back().addr), gt_hex(LAND));
            EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR);
            EXPECT_EQ(gt_hex(g.f.calls.back().r[4]), gt_hex(A));
        }
    }
}

}  // namespace
