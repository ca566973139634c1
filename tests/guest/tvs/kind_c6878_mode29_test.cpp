// Fighter kind 060C6878's motion mode 29 at TVS.BIN's address: the charge, the beam and the recovery,
// with TVS.BIN's spawners, camera record, moving point and beam segments (kernel arithmetic stubbed).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, K = GT_SCRATCH + 0x800, Q = 0x060E2324, CAM = 0x060E2150;
constexpr uint32_t X0 = 0x01000000, Y0 = 0x00C00000, Z0 = 0x00600000;
constexpr uint32_t MODE29 = 0x060C5630, SPARK = 0x060794CC, BALL = 0x0607959A, POINT_TO = 0x0606445C,
                   POINT_MOVE = 0x06064492, RESTART = 0x0606DAC0, CLEAR = 0x0606DAE2, STAND = 0x0606BED0,
                   ATTRS = 0x06070904, SEGMENT = 0x0607CABA, FLAGS = 0x0601DD80;

struct rig {
    guest_fixture f{&tvs_module};
    std::vector<uint32_t> order;  // the calls of interest in order
    std::vector<uint16_t> ball_scales;
    std::vector<uint32_t> spark_at;  // the last spark's position
    explicit rig(uint32_t child = K) {
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_060082B4, [this](sh2_ctx &c) { order.push_back(0x1000 + c.r[4]); });
        f.stub(SPARK, [this](sh2_ctx &) {
            order.push_back(SPARK);
            spark_at = {f.get32(Q + 4), f.get32(Q + 8), f.get32(Q + 12)};
        });
        f.stub(BALL, [this](sh2_ctx &) {
            order.push_back(BALL);
            ball_scales.push_back((uint16_t)f.get16(Q + 42));
        });
        f.stub(POINT_TO, [this](sh2_ctx &c) {
            order.push_back(POINT_TO);
            EXPECT_EQ(c.r[5], c.r[4]);
            EXPECT_EQ(c.r[6], c.r[4]);
        });
        f.stub(POINT_MOVE, [this](sh2_ctx &c) {
            order.push_back(POINT_MOVE);
            EXPECT_EQ(c.r[4], 0u);
            EXPECT_EQ(gt_hex(c.r[6]), gt_hex(0x0601DE34u));
            EXPECT_EQ(gt_hex(c.r[7]), gt_hex(0x0601DE3Au));
        });
        for (uint32_t a :
             {0x0606E1CCu, 0x0606E1D4u, 0x0606E20Au, 0x0606E22Cu, 0x0606E288u, ATTRS, RESTART, CLEAR, STAND})
            f.stub(a);
        f.stub(k0::F_060094F4, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 320u);
            c.r[0] = 3;
        });
        f.stub(k0::F_06009478, [this, child](sh2_ctx &c) {
            order.push_back(k0::F_06009478);
            EXPECT_EQ(gt_hex(c.r[7]), gt_hex(SEGMENT));
            c.r[0] = child;
        });
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, Y0);
        f.put32(A + act::DEPTH, Z0);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::DEPTH_BIAS, 9);
        f.put8(A + act::ACTION, 220);
        f.put32(CAM + 408, 0);
        f.put32(CAM + 412, 0x04000000);
    }
    void step() {
        f.c.r[4] = A;
        f.run(MODE29);
    }
    uint32_t count(uint32_t a) const {
        uint32_t n = 0;
        for (uint32_t o : order) n += o == a;
        return n;
    }
};

// The charge: cue 46 on step 0, a spark on each even step (72 in all) gathering to the chest, a ball on
// every step scaled S x v / 256 from the size before its change; the 144th step ends in action 221 and
// phase 1 with the size back at 0 and no beam work in that call.
TEST(TvsKindC6878Mode29, Charge) {
    rig g;
    // The three draws of a spark: x, y, z offsets |r % 0xC00000| - 96.0.
    const uint32_t draws[3] = {0x00C00005u, 0x00000010u, 0xFFFFFFFFu};
    uint32_t n = 0;
    g.f.stub(k0::F_06012336, [&](sh2_ctx &c) { c.r[0] = draws[n++ % 3]; });
    for (int k = 0; k < 144; ++k) g.step();
    EXPECT_EQ(g.count(0x1000 + 46), 1u);
    EXPECT_EQ(g.order[0], 0x1000u + 46);
    EXPECT_EQ(g.count(SPARK), 72u);
    EXPECT_EQ(n, 216u);
    ASSERT_EQ(g.spark_at.size(), 3u);
    EXPECT_EQ(gt_hex(g.spark_at[0]), gt_hex(X0 + 5 - 0x600000));
    EXPECT_EQ(gt_hex(g.spark_at[1] + 0x380000), gt_hex(Y0 + 0x10 - 0x600000)) << "around the chest";
    EXPECT_EQ(gt_hex(g.spark_at[2]), gt_hex(Z0 + 0xFFFFFFFFu % 0xC00000u - 0x600000));
    ASSERT_EQ(g.ball_scales.size(), 144u);
    EXPECT_EQ(g.ball_scales[0], 0u);
    EXPECT_EQ(g.ball_scales[1], 4u);
    EXPECT_EQ(g.ball_scales[128], 512u);
    EXPECT_EQ(g.ball_scales[143], 32u);
    EXPECT_EQ(g.count(k0::F_06009478), 0u);
    EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 0u);
    EXPECT_EQ(g.f.get16(A + act::MODE_TIMER), 0u);
    EXPECT_EQ(g.f.get8(A + act::PHASE), 1u);
    EXPECT_EQ(g.f.get8(A + act::ACTION), 221u);
    EXPECT_EQ(g.f.calls.back().addr, CLEAR);
    // The spark's request of the last even step: gathering to the chest 56.0 above, scale 0.25.
    EXPECT_EQ(g.f.get32(Q + 28), X0);
    EXPECT_EQ(g.f.get32(Q + 32), Y0 - 0x380000);
    EXPECT_EQ(g.f.get32(Q + 36), Z0);
    EXPECT_EQ(g.f.get8(Q + 54), 0u) << "the ball's byte last";
    EXPECT_EQ(g.f.get32(Q + 0), A);
}

// The beam's first step: the moving point out 200 over 120 frames, cue 38, then the segment and two
// focus points in that order; the segment's fields.
TEST(TvsKindC6878Mode29, BeamStart) {
    rig g;
    g.f.fill(K, K + 320, 0xAA);
    g.f.put8(A + act::PHASE, 1);
    g.f.put32(A + act::MOTION_WORD, 0x00000010);
    g.f.put8(A + 259, 3);
    g.f.put8(A + 261, 4);
    g.f.put8(A + act::FACING, 1);
    g.step();
    EXPECT_EQ(g.order, (std::vector<uint32_t>{POINT_TO, POINT_MOVE, 0x1000 + 38, k0::F_06009478}));
    EXPECT_EQ(g.f.get16(0x06028918), 99u);
    for (const call_rec &c : g.f.calls) {
        if (c.addr == POINT_TO) {
            EXPECT_EQ(c.r[4], 200u);
        }
        if (c.addr == POINT_MOVE) {
            EXPECT_EQ(c.r[5], 120u);
        }
        if (c.addr == ATTRS) {
            EXPECT_EQ(c.r[4], A);
            EXPECT_EQ(c.r[5], K);
        }
    }
    std::vector<uint32_t> setups;
    for (const call_rec &c : g.f.calls)
        if (c.addr >= 0x0606E1CC && c.addr <= 0x0606E288) setups.push_back(c.r[4] - K);
    EXPECT_EQ(setups, (std::vector<uint32_t>{0, 76, 100, 120, 196})) << "the blocks prepared in order";
    EXPECT_EQ(g.f.get8(K + 186), 1u);
    EXPECT_EQ(g.f.get8(K + 86), 12u);
    EXPECT_EQ(g.f.get8(K + 263), 0u);
    EXPECT_EQ(g.f.get16(K + 160), 0x1840u);
    EXPECT_EQ(g.f.get32(K + 124), X0);
    EXPECT_EQ(g.f.get32(K + 128), Y0);
    EXPECT_EQ(g.f.get32(K + 132), Z0);
    for (uint32_t o = 136; o <= 156; o += 4) EXPECT_EQ(g.f.get32(K + o), 0u) << o;
    EXPECT_EQ(g.f.get8(K + 187), 1u);
    EXPECT_EQ(g.f.get16(K + 174), 8u);
    EXPECT_EQ(g.f.get16(K + 164), 0x110u) << "S + the low half of +156";
    EXPECT_EQ(g.f.get8(K + 259), 3u);
    EXPECT_EQ(g.f.get8(K + 261), 4u);
    EXPECT_EQ(g.f.get32(K + 8), A);
    EXPECT_EQ(g.f.get8(CAM), 2u);
    EXPECT_EQ(g.f.get32(CAM + 4), X0 + 0x110 * 0x2000);
    EXPECT_EQ(g.f.get32(CAM + 8), X0 - 0x110 * 0x2000);
    EXPECT_EQ(g.f.get32(CAM + 132), Y0);
    EXPECT_EQ(g.f.get32(CAM + 264), Z0);
    EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 0x30u);
    EXPECT_EQ(g.f.get16(A + act::MODE_TIMER), 1u);
}

// The focus points: none unless x lies strictly between the view's edges; the first kept below the
// right edge - 16.0, the second right of the left edge + 16.0.
TEST(TvsKindC6878Mode29, FocusPoints) {
    struct row {
        const char *name;
        uint32_t x, left, right;
        uint8_t n;
        uint32_t p1, p2;
    };
    constexpr uint32_t V = 0x100 * 0x2000;  // the segment's scale 1.0 x 0x2000
    const row rows[] = {
        {"inside", 0x01000000, 0, 0x04000000, 2, 0x01000000 + V, 0x01000000 - V},
        {"at the left edge", 0x01000000, 0x01000000, 0x04000000, 0, 0, 0},
        {"at the right edge", 0x01000000, 0, 0x01000000, 0, 0, 0},
        {"near the right edge", 0x01000000, 0, 0x01000000 + V + 0x100000, 2, 0x01000000 + V, 0x01000000 - V},
        {"clamped right", 0x01000000, 0, 0x01000000 + V + 0x0FFFFF, 2, 0x01000000 + V - 1, 0x01000000 - V},
        {"clamped left", 0x01000000, 0x01000000 - V - 0x100000, 0x04000000, 2, 0x01000000 + V,
         0x01000000 - V + 0x0},
        {"clamped left, within 16.0", 0x01000000, 0x01000000 - V - 0xFFFFF, 0x04000000, 2, 0x01000000 + V,
         0x01000000 - V + 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.put8(A + act::PHASE, 1);
        g.f.put16(A + act::MODE_TIMER, 5);
        g.f.put32(A + act::X, r.x);
        g.f.put32(CAM + 408, r.left);
        g.f.put32(CAM + 412, r.right);
        g.f.put8(CAM, 3);
        g.step();
        EXPECT_EQ(g.count(k0::F_06009478), 1u) << "the segment either way";
        EXPECT_EQ(g.f.get8(CAM), 3u + r.n);
        if (r.n) {
            EXPECT_EQ(gt_hex(g.f.get32(CAM + 4 + 12)), gt_hex(r.p1));
            EXPECT_EQ(gt_hex(g.f.get32(CAM + 4 + 16)), gt_hex(r.p2));
        }
    }
}

// The counters: the global flag's bit 0 from beam step 40 to recovery step 40 (the other bits kept),
// the recovery's moving point back over 60 frames, standing after 64 steps; a full task table still
// advances the beam; any other phase returns.
TEST(TvsKindC6878Mode29, Counters) {
    {
        rig g(0);
        g.f.put32(FLAGS, 0x80000002u);
        g.f.put8(A + act::PHASE, 1);
        g.f.put32(A + act::MOTION_WORD, 0x17F0);
        for (int k = 0; k < 256; ++k) {
            g.step();
            if (k == 39) {
                EXPECT_EQ(g.f.get32(FLAGS), 0x80000002u);
            }
            if (k == 40) {
                EXPECT_EQ(g.f.get32(FLAGS), 0x80000003u);
            }
        }
        EXPECT_EQ(g.count(k0::F_06009478), 256u);
        EXPECT_EQ(g.count(0x0606E1CC), 0u) << "no segment built";
        EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 0x1810u) << "grows while below 0x1800";
        EXPECT_EQ(g.f.get8(A + act::PHASE), 2u);
        EXPECT_EQ(g.f.get16(A + act::MODE_TIMER), 0u);
        g.order.clear();
        for (int k = 0; k < 64; ++k) {
            EXPECT_FALSE(!g.f.calls.empty() && g.f.calls.back().addr == STAND) << k;
            g.step();
            if (k == 39) {
                EXPECT_EQ(g.f.get32(FLAGS), 0x80000003u);
            }
            if (k == 40) {
                EXPECT_EQ(g.f.get32(FLAGS), 0x80000002u);
            }
        }
        EXPECT_EQ(g.order, (std::vector<uint32_t>{POINT_TO, POINT_MOVE}));
        for (const call_rec &c : g.f.calls) {
            if (c.addr == POINT_TO) {
                EXPECT_EQ(c.r[4], 0u);
            }
            if (c.addr == POINT_MOVE) {
                EXPECT_EQ(c.r[5], 60u);
            }
        }
        EXPECT_EQ(g.f.calls.back().addr, STAND);
        EXPECT_EQ(g.f.calls.back().r[4], A);
        EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR);
    }
    for (uint8_t phase : {3, 0xFF}) {
        rig g;
        g.f.put8(A + act::PHASE, phase);
        g.step();
        EXPECT_TRUE(g.f.calls.empty());
        g.f.expect_ram_only({});
    }
}

}  // namespace
