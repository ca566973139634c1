// VS.BIN's character kind 060C4444: motion mode 29, the charge, the release and the wind-down (kernel
// arithmetic, spawners, moving point and children stubbed).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, K = GT_SCRATCH + 0x800, Q = vs::SPAWN_REQUEST, CAM = vs::CAMERA;
constexpr uint32_t X0 = 0x01000000, Y0 = 0x00C00000, Z0 = 0x00600000;

struct rig {
    guest_fixture f{&vs_module};
    std::vector<uint32_t> order;  // the calls of interest in order (spawners, sounds, point, child)
    std::vector<uint16_t> orb_scales;
    std::vector<uint32_t> sounds;
    explicit rig(uint32_t child = K) {
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_060082B4, [this](sh2_ctx &c) {
            sounds.push_back(c.r[4]);
            order.push_back(k0::F_060082B4);
        });
        f.stub(vs::F_060790F4, [this](sh2_ctx &) { order.push_back(vs::F_060790F4); });
        f.stub(vs::F_060791C2, [this](sh2_ctx &) {
            order.push_back(vs::F_060791C2);
            orb_scales.push_back((uint16_t)f.get16(Q + 42));
        });
        for (uint32_t a : {vs::F_06064084, vs::F_060640BA})
            f.stub(a, [this, a](sh2_ctx &) { order.push_back(a); });
        for (uint32_t a : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0,
                           vs::F_0607052C, vs::F_0606D6E8, vs::F_0606D70A, vs::F_0606BAF8})
            f.stub(a);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [this, child](sh2_ctx &c) {
            order.push_back(k0::F_06009478);
            EXPECT_EQ(gt_hex(c.r[7]), gt_hex(vs::F_0607C6E2));
            c.r[0] = child;
        });
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, Y0);
        f.put32(A + act::DEPTH, Z0);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::DEPTH_BIAS, 9);
        f.put8(A + act::ACTION, 220);
        f.put32(CAM + cam::EDGE_L, 0);
        f.put32(CAM + cam::EDGE_R, 0x04000000);
    }
    void step() {
        f.c.r[4] = A;
        f.run(vs::F_060C5258);
    }
};

// The charge over its 144 steps: sound 46 first, a particle every even step, an orb every step whose
// scale is S x v / 256 from the size before the step's change (v: +4 up to step 127, then -32), then
// action 221 in phase 1.
TEST(VsKindC4444Mode29, Charge) {
    rig g;
    g.f.stub(k0::F_06012336, [](sh2_ctx &c) { c.r[0] = 0x00C00005u; });
    int particles = 0;
    for (int c = 0; c < 144; ++c) {
        SCOPED_TRACE(c);
        g.order.clear();
        const uint32_t v = g.f.get32(A + act::MOTION_WORD);
        g.step();
        std::vector<uint32_t> want;
        if (c == 0) want.push_back(k0::F_060082B4);
        if (c % 2 == 0) want.push_back(vs::F_060790F4), ++particles;
        want.push_back(vs::F_060791C2);
        EXPECT_EQ(g.order, want);
        EXPECT_EQ(g.orb_scales.back(), (uint16_t)((int32_t)(0x100 * v) / 256));
        if (c < 143) {
            EXPECT_EQ(gt_hex(g.f.get32(A + act::MOTION_WORD)), gt_hex(c < 128 ? v + 4 : v - 32));
            EXPECT_EQ(g.f.get16(A + act::MODE_TIMER), (uint32_t)c + 1);
            EXPECT_EQ(g.f.get8(A + act::PHASE), 0u);
        }
    }
    EXPECT_EQ(particles, 72);
    // The last step restarts the animation and clears the speeds of the object.
    std::vector<std::pair<uint32_t, uint32_t>> resets;
    for (const call_rec &c : g.f.calls)
        if (c.addr == vs::F_0606D6E8 || c.addr == vs::F_0606D70A) resets.push_back({c.addr, c.r[4]});
    EXPECT_EQ(resets, (std::vector<std::pair<uint32_t, uint32_t>>{{vs::F_0606D6E8, A}, {vs::F_0606D70A, A}}));
    EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 0u) << "512 after 128 steps, back to 0";
    EXPECT_EQ(g.f.get8(A + act::ACTION), 221u);
    EXPECT_EQ(g.f.get16(A + act::MODE_TIMER), 0u);
    EXPECT_EQ(g.f.get8(A + act::PHASE), 1u);
    EXPECT_EQ(g.sounds, std::vector<uint32_t>{46});
}

// The particle of an even step: its random point within 6.0 of the chest, the chest as its target; an
// odd step leaves the particle's fields as the last writer left them.
TEST(VsKindC4444Mode29, Particle) {
    rig g;
    g.f.put16(A + act::SCALE, 0x80);
    g.f.put8(A + act::FACING, 1);
    g.f.put16(A + act::MODE_TIMER, 2);
    g.f.random_script({0x00C00000u + 0x10, 0x00C00000u * 3, 0x00C00000u - 1});
    std::vector<uint32_t> req;
    g.f.stub(vs::F_060790F4, [&](sh2_ctx &) {
        for (uint32_t o = 0; o < 40; o += 4) req.push_back(g.f.get32(Q + o));
    });
    g.step();
    ASSERT_EQ(req.size(), 10u);
    const uint32_t chest = Y0 - 0x80 * 0x3800;
    EXPECT_EQ(gt_hex(req[1]), gt_hex(X0 + 0x10 - 0x600000));
    EXPECT_EQ(gt_hex(req[2]), gt_hex(chest - 0x600000));
    EXPECT_EQ(gt_hex(req[3]), gt_hex(Z0 + 0xBFFFFF - 0x600000));
    for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(req[o / 4], 0u);
    EXPECT_EQ(req[7], X0);
    EXPECT_EQ(req[8], chest);
    EXPECT_EQ(req[9], Z0);
    EXPECT_EQ(req[0], A);
    // Odd step: only the orb.
    rig h;
    h.f.put16(A + act::MODE_TIMER, 3);
    h.f.fill(Q, Q + 56, 0xEE);
    h.step();
    EXPECT_EQ(h.order, std::vector<uint32_t>{vs::F_060791C2});
    for (uint32_t o : {0u, 16u, 28u, 36u}) EXPECT_EQ(h.f.get32(Q + o), 0xEEEEEEEEu) << o;
    EXPECT_EQ(h.f.get8(Q + 52), 11u);
    EXPECT_EQ(h.f.get16(Q + 46), 8u) << "depth bias - 1";
}

// The release's first step in order: the switch word 0x0063, the moving point's target 200 on each
// axis and its move over 120 frames, sound 38, the child, the two focus points.
TEST(VsKindC4444Mode29, ReleaseStart) {
    rig g;
    g.f.put8(A + act::PHASE, 1);
    g.f.put32(A + act::MOTION_WORD, 0x00000040u);
    g.f.put8(A + act::FACING, 1);
    g.f.put8(A + act::BIT, 3);
    g.f.put8(A + act::SAVED_SIDE, 1);
    g.f.put8(CAM + cam::COUNT, 2);
    std::vector<call_rec> point_calls;
    g.f.stub(vs::F_06064084, [&](sh2_ctx &c) {
        EXPECT_EQ(g.f.get8(0x06028918), 0x00u);
        EXPECT_EQ(g.f.get8(0x06028919), 0x63u);
        g.order.push_back(vs::F_06064084);
        point_calls.push_back({vs::F_06064084, {}, 0});
        for (int r = 0; r < 16; ++r) point_calls.back().r[r] = c.r[r];
    });
    g.f.stub(vs::F_060640BA, [&](sh2_ctx &c) {
        g.order.push_back(vs::F_060640BA);
        point_calls.push_back({vs::F_060640BA, {}, 0});
        for (int r = 0; r < 16; ++r) point_calls.back().r[r] = c.r[r];
    });
    g.step();
    EXPECT_EQ(g.order,
              (std::vector<uint32_t>{vs::F_06064084, vs::F_060640BA, k0::F_060082B4, k0::F_06009478}));
    EXPECT_EQ(g.sounds, std::vector<uint32_t>{38});
    ASSERT_EQ(point_calls.size(), 2u);
    EXPECT_EQ(point_calls[0].r[4], 200u);
    EXPECT_EQ(point_calls[0].r[5], 200u);
    EXPECT_EQ(point_calls[0].r[6], 200u);
    EXPECT_EQ(point_calls[1].r[4], 0u);
    EXPECT_EQ(point_calls[1].r[5], 120u);
    EXPECT_EQ(gt_hex(point_calls[1].r[6]), gt_hex(0x0601DE34u));
    EXPECT_EQ(gt_hex(point_calls[1].r[7]), gt_hex(0x0601DE3Au));
    // The child: its set-up sequence on its blocks, then its fields.
    std::vector<std::pair<uint32_t, uint32_t>> setups;
    for (const call_rec &c : g.f.calls)
        if (c.addr >= vs::F_0606DDF4 && c.addr <= vs::F_0606DEB0) setups.push_back({c.addr, c.r[4]});
    EXPECT_EQ(setups, (std::vector<std::pair<uint32_t, uint32_t>>{{vs::F_0606DDF4, K},
                                                                  {vs::F_0606DDFC, K + 76},
                                                                  {vs::F_0606DE32, K + 100},
                                                                  {vs::F_0606DE54, K + 120},
                                                                  {vs::F_0606DEB0, K + 196}}));
    EXPECT_EQ(g.f.get8(K + 186), 1u);
    EXPECT_EQ(g.f.get8(K + 86), 12u);
    EXPECT_EQ(g.f.get8(K + 263), 0u);
    EXPECT_EQ(g.f.get16(K + 160), 0x1840u);
    EXPECT_EQ(g.f.get32(K + 124), X0);
    EXPECT_EQ(g.f.get32(K + 128), Y0);
    EXPECT_EQ(g.f.get32(K + 132), Z0);
    EXPECT_EQ(g.f.get8(K + 187), 1u);
    EXPECT_EQ(g.f.get16(K + 174), 8u);
    EXPECT_EQ(g.f.get16(K + 164), 0x140u) << "S + the low half of v";
    EXPECT_EQ(g.f.get8(K + 259), 3u);
    EXPECT_EQ(g.f.get8(K + 261), 1u);
    EXPECT_EQ(g.f.get32(K + 8), A);
    const call_rec *copy = nullptr;
    for (const call_rec &c : g.f.calls)
        if (c.addr == vs::F_0607052C) copy = &c;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->r[4], A);
    EXPECT_EQ(copy->r[5], K);
    // The focus points: x +/- S' x 0x2000 after the two already there.
    EXPECT_EQ(g.f.get8(CAM + cam::COUNT), 4u);
    EXPECT_EQ(gt_hex(g.f.get32(CAM + cam::POINT_X + 8)), gt_hex(X0 + 0x140 * 0x2000));
    EXPECT_EQ(gt_hex(g.f.get32(CAM + cam::POINT_X + 12)), gt_hex(X0 - 0x140 * 0x2000));
    EXPECT_EQ(g.f.get32(CAM + cam::POINT_H + 8), Y0);
    EXPECT_EQ(g.f.get32(CAM + cam::POINT_Z + 12), Z0);
    EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 0x60u);
    EXPECT_EQ(g.f.get16(A + act::MODE_TIMER), 1u);
}

// The focus points by the object's place between the screen edges (strictly inside), each held 16.0
// inside its edge; without a child the scale it would have had; none once the lists are full.
TEST(VsKindC4444Mode29, FocusPoints) {
    struct row {
        const char *name;
        uint32_t x;
        uint32_t child;
        uint8_t count;
        std::vector<uint32_t> xs;
    };
    const uint32_t L = 0x00400000, R = 0x02400000, M = 0x100000, W = 0x100 * 0x2000;
    const row rows[] = {
        {"middle", 0x01400000, K, 0, {0x01400000 + W, 0x01400000 - W}},
        {"at the left edge: none", L, K, 0, {}},
        {"at the right edge: none", R, K, 0, {}},
        {"just inside the left edge", L + 1, K, 0, {L + 1 + W, L + M}},
        {"just inside the right edge", R - 1, K, 0, {R - M, R - 1 - W}},
        {"no child: the scale it would have had", 0x01400000, 0, 0, {0x01400000 + W, 0x01400000 - W}},
        {"31 points: one more", 0x01400000, K, 31, {0x01400000 + W}},
        {"full", 0x01400000, K, 32, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.child);
        g.f.put8(A + act::PHASE, 1);
        g.f.put16(A + act::MODE_TIMER, 7);
        g.f.put32(A + act::X, r.x);
        g.f.put32(CAM + cam::EDGE_L, L);
        g.f.put32(CAM + cam::EDGE_R, R);
        g.f.put8(CAM + cam::COUNT, r.count);
        if (r.count >= 31) g.f.put32(CAM + cam::POINT_H, 0xDDDDDDDDu);
        g.step();
        EXPECT_EQ(g.f.get8(CAM + cam::COUNT), r.count + r.xs.size());
        for (size_t k = 0; k < r.xs.size(); ++k)
            EXPECT_EQ(gt_hex(g.f.get32(CAM + cam::POINT_X + 4 * (r.count + k))), gt_hex(r.xs[k])) << k;
        if (r.count >= 31) {
            EXPECT_EQ(g.f.get32(CAM + cam::POINT_H), 0xDDDDDDDDu) << "the height list untouched";
        }
    }
}

// The release's counters: the flag bit at step 40, the size capped from 0x1800 on, the change to the
// wind-down after 256 steps; the wind-down's flag clear at 40, its ramp back at 0 and standing at 64.
TEST(VsKindC4444Mode29, Counters) {
    struct row {
        const char *name;
        uint8_t phase;
        uint16_t c;
        uint32_t v;
        uint32_t flags_after, v_after;
        uint16_t c_after;
        uint8_t phase_after;
        bool stands;
    };
    const row rows[] = {
        {"release 39", 1, 39, 0, 0x80000000u, 32, 40, 1, false},
        {"release 40 sets bit 0", 1, 40, 0, 0x80000001u, 32, 41, 1, false},
        {"size just below the cap", 1, 41, 0x17FF, 0x80000000u, 0x181F, 42, 1, false},
        {"size at the cap", 1, 41, 0x1800, 0x80000000u, 0x1800, 42, 1, false},
        {"release 255 ends", 1, 255, 0x1800, 0x80000000u, 0x1800, 0, 2, false},
        {"wind-down 40 clears bit 0", 2, 40, 5, 0x80000000u, 5, 41, 2, false},
        {"wind-down 62", 2, 62, 5, 0x80000000u, 5, 63, 2, false},
        {"wind-down 63 stands", 2, 63, 5, 0x80000000u, 5, 64, 2, true},
        {"wind-down beyond", 2, 200, 5, 0x80000000u, 5, 201, 2, true},
        {"phase 3 does nothing", 3, 40, 5, 0x80000000u, 5, 40, 3, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.put8(A + act::PHASE, r.phase);
        g.f.put16(A + act::MODE_TIMER, r.c);
        g.f.put32(A + act::MOTION_WORD, r.v);
        g.f.put32(k0::FLAGS_DD80, r.c == 40 && r.phase == 2 ? 0x80000001u : 0x80000000u);
        g.step();
        EXPECT_EQ(gt_hex(g.f.get32(k0::FLAGS_DD80)), gt_hex(r.flags_after));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::MOTION_WORD)), gt_hex(r.v_after));
        EXPECT_EQ(g.f.get16(A + act::MODE_TIMER), r.c_after);
        EXPECT_EQ(g.f.get8(A + act::PHASE), r.phase_after);
        const bool stood = !g.f.calls.empty() && g.f.calls.back().addr == vs::F_0606BAF8;
        EXPECT_EQ(stood, r.stands);
        if (stood) {
            EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR);
        }
    }
    // The wind-down's first step: the ramp back over 60 frames.
    rig g;
    g.f.put8(A + act::PHASE, 2);
    std::vector<uint32_t> args;
    g.f.stub(vs::F_06064084, [&](sh2_ctx &c) { args.insert(args.end(), {c.r[4], c.r[5], c.r[6]}); });
    g.f.stub(vs::F_060640BA, [&](sh2_ctx &c) { args.insert(args.end(), {c.r[4], c.r[5], c.r[6], c.r[7]}); });
    g.step();
    EXPECT_EQ(args, (std::vector<uint32_t>{0, 0, 0, 0, 60, 0x0601DE34u, 0x0601DE3Au}));
    EXPECT_EQ(g.f.get16(0x06028918), 0x0063u);
}

}  // namespace
