// VS.BIN's fighter kind of 0609B480: the depth snap (standing at the end, the depth from long +156 on
// the first tick of frame 3) and the gauge charge stance (the refill while 0x0004 is held, the
// particle on even ticks of frame 3, standing and the re-run once released or full).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// The fighter record sits at the fixture's scratch address. The tests pass it in R4 and read most
// results back through the act:: offsets from it.
constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t SNAP = 0x0609BFF4, CHARGE = 0x0609C058, PAIR = 0x0609CCB0;

// Adds 1 for each recorded call whose target is `a`. Only the call list is read, so it has to be
// used after the run.
int count(const guest_fixture &f, uint32_t a) {
    int n = 0;
    for (const call_rec &r : f.calls) n += r.addr == a;
    return n;
}

// The compiler run-time's absolute value and remainders, as the kernel computes them.
void arithmetic(guest_fixture &f) {
    // The negation is done on the unsigned value, so 0x80000000 maps to itself instead of
    // overflowing a signed integer on the host.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // Divisor in R0, dividend in R1, remainder back in R0. A zero divisor gives 0, which keeps the
    // host from dividing by zero.
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    // The signed twin of the stub above: the remainder takes the dividend's sign, so -1 by 2 gives
    // -1, not 1.
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
}

// End flag first, then the depth on frame 3 at tick 0 only (0 too); frame bytes read unsigned.
TEST(VsKind9B480Snap, EndThenDepthOnFrameThree) {
    struct row {
        const char *name;
        uint8_t end, frame;
        int16_t timer;
        uint32_t target, depth;
        bool stand;
    };
    // The target 0 row shows that 0 is a depth like any other and not a mark for "no target". The
    // end flag 2 row still snaps, so the flag is compared with 1 and not merely tested for being
    // set.
    const row rows[] = {
        {"frame 3, tick 0: the depth", 0, 3, 0, 0x00400000u, 0x00400000u, false},
        {"frame 3, tick 0, target 0", 0, 3, 0, 0, 0, false},
        {"frame 3, a later tick: nothing", 0, 3, 1, 0x00400000u, 0x00120000u, false},
        {"frame 3, tick -1: nothing", 0, 3, -1, 0x00400000u, 0x00120000u, false},
        {"frame 2, tick 0: nothing", 0, 2, 0, 0x00400000u, 0x00120000u, false},
        {"frame 0x83: nothing", 0, 0x83, 0, 0x00400000u, 0x00120000u, false},
        {"end flag on frame 3, tick 0: standing, no depth", 1, 3, 0, 0x00400000u, 0x00120000u, true},
        {"end flag 2 is not the end", 2, 3, 0, 0x00400000u, 0x00400000u, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606BAF8);
        f.put8(A + act::ANIM_END, r.end);
        f.put8(A + act::FRAME, r.frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)r.timer);
        // The starting depth differs from both targets in the table, so finding 0x00120000
        // afterwards means that the snap did not happen.
        f.put32(A + act::DEPTH, 0x00120000u);
        f.put32(A + act::MOTION_WORD, r.target);
        f.c.r[4] = A;
        f.expect_ram_only({{A, A + 320}});
        f.run(SNAP);
        EXPECT_EQ(f.get32(A + act::DEPTH), r.depth);
        // This has to be an ASSERT: the checks below index the first recorded call, which must
        // exist.
        ASSERT_EQ(count(f, vs::F_0606BAF8), r.stand ? 1 : 0);
        if (r.stand) {
            EXPECT_EQ(f.calls[0].r[4], A);
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);  // it returns in the routine's place
        }
    }
}

// `ended` stands for three results checked together: the call to the standing routine, the re-run
// byte at 1 and the checks byte at 7. Gauge and maximum are signed, as some rows go below zero.
struct charge_row {
    const char *name;
    uint16_t held;
    int16_t gauge, max;
    uint8_t frame;
    int16_t timer;
    int16_t gauge_after;
    bool ended;
    int sounds, particles;
};

// The test, the refill (max / 256 toward zero, at least 1, unclamped) and the particle's ticks.
TEST(VsKind9B480Charge, RefillEndAndTicks) {
    // The refill by numbers: 0x0300 / 256 = 3, so 10 becomes 13; 100 / 256 = 0, raised to 1, so 10
    // becomes 11; -0x0200 / 256 = -2, so -0x0400 becomes -0x0402. The end test comes before the
    // refill, which is why 0x02FF may reach 0x0302 in one step and the ended rows keep their
    // gauge. Those rows also sit on frame 3, tick 0, to show that ending skips the sound and the
    // particle.
    const charge_row rows[] = {
        {"held, short: +max/256", 0x0004, 10, 0x0300, 0, 0, 13, false, 0, 0},
        {"max below 256 still refills by 1", 0x0004, 10, 100, 0, 0, 11, false, 0, 0},
        {"the refill passes the maximum", 0x0004, 0x02FF, 0x0300, 0, 0, 0x0302, false, 0, 0},
        {"negative maximum rounds toward zero", 0x0004, -0x0400, -0x0200, 0, 0, -0x0402, false, 0, 0},
        {"negative maximum, a 256th below 1: the refill of 1", 0x0004, -0x0400, -0x0080, 0, 0, -0x03FF, false,
         0, 0},
        {"gauge at the maximum: ended", 0x0004, 0x0300, 0x0300, 3, 0, 0x0300, true, 0, 0},
        {"gauge past the maximum, still held: ended", 0x0004, 0x0302, 0x0300, 3, 0, 0x0302, true, 0, 0},
        {"maximum 0, gauge 0: ended", 0x0004, 0, 0, 3, 0, 0, true, 0, 0},
        {"released with a low gauge: ended", 0x00F3, 0, 0x0300, 3, 0, 0, true, 0, 0},
        {"frame 3, tick 0: sound and particle", 0x0004, 10, 0x0300, 3, 0, 13, false, 1, 1},
        {"frame 3, tick 2: particle only", 0x0004, 10, 0x0300, 3, 2, 13, false, 0, 1},
        {"frame 3, tick 1: nothing", 0x0004, 10, 0x0300, 3, 1, 13, false, 0, 0},
        {"frame 3, tick -1: nothing", 0x0004, 10, 0x0300, 3, -1, 13, false, 0, 0},
        {"frame 3, tick -2: particle", 0x0004, 10, 0x0300, 3, -2, 13, false, 0, 1},
        {"frame 0x83, tick 0: nothing", 0x0004, 10, 0x0300, 0x83, 0, 13, false, 0, 0},
    };
    for (const charge_row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        arithmetic(f);
        f.stub(vs::F_0606BAF8);
        f.stub(k0::F_060082B4);
        f.stub_ret(vs::F_060790F4, 0);
        // A fixed draw is enough here, because this test counts the spawner's calls and does not
        // look at where the particle goes.
        f.stub_ret(k0::F_06012336, 5);
        f.put16(A + act::HELD, r.held);
        f.put16(A + act::GAUGE, (uint16_t)r.gauge);
        f.put16(A + act::GAUGE_MAX, (uint16_t)r.max);
        f.put8(A + act::FRAME, r.frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)r.timer);
        f.c.r[4] = A;
        f.run(CHARGE);
        // Cast back to signed, since the record is read as an unsigned word and would not compare
        // equal to the negative rows.
        EXPECT_EQ((int16_t)f.get16(A + act::GAUGE), r.gauge_after);
        EXPECT_EQ(count(f, vs::F_0606BAF8), r.ended ? 1 : 0);
        // The test does not set this byte or the next beforehand, so rows that do not end rely on
        // both starting at 0 in a new fixture.
        EXPECT_EQ(f.get8(A + act::RERUN), r.ended ? 1u : 0u);
        EXPECT_EQ(f.get8(A + act::CHECKS), r.ended ? 7u : 0u);
        EXPECT_EQ(count(f, k0::F_060082B4), r.sounds);
        for (const call_rec &c : f.calls)
            if (c.addr == k0::F_060082B4) {
                EXPECT_EQ(c.r[4], 42u);
            }
        EXPECT_EQ(count(f, vs::F_060790F4), r.particles);
    }
}

// The particle: a random point within 96.0 of the centre (x, then y, then z), the centre 8.0 x sx / 256
// in front and 72.0 x sy / 256 above, the look, the owner; +40 and +48 kept; the spawner entered by a
// jump with the frame popped, so that it returns in the routine's place.
TEST(VsKind9B480Charge, ParticleRequest) {
    struct row {
        const char *name;
        uint8_t facing;
        int16_t sx, sy;
        uint32_t rx, ry, rz;  // random draws
        uint32_t cx, cy;      // the centre's x and y
    };
    // The centre by numbers: x 80.0 plus 8.0 is 88.0 (0x0058) on facing 0, and minus 8.0 is 72.0
    // (0x0048) on facing 1; the height is 160.0 - 72.0. A negative scale swaps the direction on
    // both axes. The draws test the remainder's edges: 0x00C00000 wraps to 0, 0x00BFFFFF stays
    // whole, and 0xFFFFFFFF must be taken as unsigned, leaving 0x003FFFFF.
    const row rows[] = {
        {"facing 0: in front is greater x", 0, 0x100, 0x100, 0, 0x00C00000u, 0x00600000u, 0x00580000u,
         0x00A00000u - 0x00480000u},
        {"facing 1: in front is smaller x", 1, 0x100, 0x100, 0x00600000u, 0x00BFFFFFu, 0xFFFFFFFFu,
         0x00480000u, 0x00A00000u - 0x00480000u},
        {"half scales", 1, 0x80, 0x80, 0x00100000u, 0x00200000u, 0x00300000u, 0x004C0000u,
         0x00A00000u - 0x00240000u},
        {"negative scales", 0, -0x100, -0x100, 0x00100000u, 0x00200000u, 0x00300000u, 0x00480000u,
         0x00A00000u + 0x00480000u},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        arithmetic(f);
        f.stub(k0::F_060082B4);
        std::vector<uint32_t> draws = {r.rx, r.ry, r.rz};
        size_t next = 0;
        // Hands out the draws in call order, so a routine that drew y before x would fail the
        // position checks. Calls past the third get 0 instead of reading beyond the vector.
        f.stub(k0::F_06012336, [&](sh2_ctx &c) { c.r[0] = next < draws.size() ? draws[next++] : 0; });
        const uint32_t Q = vs::SPAWN_REQUEST;
        // Marker values in two words the routine must not write; they are compared again at the
        // end.
        f.put16(Q + 40, 0x1234);
        f.put16(Q + 48, 0x5678);
        // The expectations inside the stub run only if the spawner is called, so this flag keeps
        // the test from passing when it never is.
        bool spawned = false;
        f.stub(vs::F_060790F4, [&](sh2_ctx &c) {
            spawned = true;
            EXPECT_EQ(c.r[4], Q);
            // The spawner is reached by a jump, so nothing after it can restore registers: R8 to
            // R14 must already hold the caller's values at this point, and PR the caller's return
            // address.
            for (int k = 8; k <= 14; ++k) EXPECT_EQ(c.r[k], GT_CANARY + (uint32_t)k) << "R" << k;
            EXPECT_EQ(c.pr, SH2_SENTINEL_PR);
        });
        f.put16(A + act::HELD, 0x0004);
        f.put16(A + act::GAUGE_MAX, 0x0300);
        f.put8(A + act::FRAME, 3);
        f.put8(A + act::FACING, r.facing);
        f.put16(A + act::SCALE_X, (uint16_t)r.sx);
        f.put16(A + act::SCALE_Y, (uint16_t)r.sy);
        f.put16(A + act::DEPTH_BIAS, 0x0021);
        f.put32(A + act::X, 0x00500000u);
        f.put32(A + act::HEIGHT, 0x00A00000u);
        f.put32(A + act::DEPTH, 0x00300000u);
        f.c.r[4] = A;
        f.run(CHARGE);
        ASSERT_TRUE(spawned);
        // `off` is -96.0 in 16.16 fixed point, added with unsigned wraparound. A remainder from 0
        // up to just under 192.0 thus becomes an offset from -96.0 up to just under +96.0.
        const uint32_t cz = 0x00300000u, off = 0xFFA00000u;
        EXPECT_EQ(f.get32(Q + 4), r.cx + r.rx % 0x00C00000u + off);
        EXPECT_EQ(f.get32(Q + 8), r.cy + r.ry % 0x00C00000u + off);
        EXPECT_EQ(f.get32(Q + 12), cz + r.rz % 0x00C00000u + off);
        EXPECT_EQ(f.get32(Q + 16), 0u);
        EXPECT_EQ(f.get32(Q + 20), 0u);
        EXPECT_EQ(f.get32(Q + 24), 0u);
        // The bare centre, without the random offset, goes into the request beside the scattered
        // point.
        EXPECT_EQ(f.get32(Q + 28), r.cx);
        EXPECT_EQ(f.get32(Q + 32), r.cy);
        EXPECT_EQ(f.get32(Q + 36), cz);
        EXPECT_EQ(f.get16(Q + 42), 64u);
        EXPECT_EQ(f.get8(Q + 52), 17u);
        EXPECT_EQ(f.get8(Q + 54), 19u);
        EXPECT_EQ(f.get16(Q + 50), 6224u);
        EXPECT_EQ(f.get8(Q + 55), r.facing);
        EXPECT_EQ(f.get16(Q + 46), 0x0021u);
        EXPECT_EQ(f.get32(Q + 0), A);
        EXPECT_EQ(f.get16(Q + 40), 0x1234u);
        EXPECT_EQ(f.get16(Q + 48), 0x5678u);
    }
}

// The paired bursts: the end flag wins; a pair only on the first tick of frames 2 and 5; type 0 with
// action 17 and word +174 - 1, then type 1 with action 5 and word +174; 84.0 x scale in front, 36.0 or
// 32.0 x scale above; the facing byte taken as it is; +0, +40 and +48 left as they were.
TEST(VsKind9B480Pair, PairsByFrame) {
    struct row {
        const char *name;
        uint8_t end, frame;
        int16_t timer;
        int8_t facing;
        int16_t scale;
        int pairs;
        uint32_t x, y;  // the pair's point
    };
    // The pair's point by numbers: x 100.0 + 84.0 = 184.0 (0x00B8) on facing 0, and 100.0 - 84.0 =
    // 16.0 (0x0010) on facing 1. The factor d is 2 x facing - 1 and is subtracted, so a facing of
    // -1 gives d = -3 and x = 100.0 + 252.0. Half scale halves both distances: 42.0 in front and
    // 18.0 above.
    const row rows[] = {
        {"frame 2, tick 0, facing 0", 0, 2, 0, 0, 0x100, 1, 0x00B80000u, 0x00A00000u - 0x00240000u},
        {"frame 5, tick 0, facing 1", 0, 5, 0, 1, 0x100, 1, 0x00100000u, 0x00A00000u - 0x00200000u},
        {"frame 2, half scale", 0, 2, 0, 0, 0x80, 1, 0x00640000u + 0x002A0000u, 0x00A00000u - 0x00120000u},
        {"facing -1: d = -3", 0, 2, 0, -1, 0x100, 1, 0x00640000u + 3 * 0x00540000u,
         0x00A00000u - 0x00240000u},
        {"frame 2, tick 1: nothing", 0, 2, 1, 0, 0x100, 0, 0, 0},
        {"frame 5, tick -1: nothing", 0, 5, -1, 0, 0x100, 0, 0, 0},
        {"frame 3: nothing", 0, 3, 0, 0, 0x100, 0, 0, 0},
        {"frame 0x82: nothing", 0, 0x82, 0, 0, 0x100, 0, 0, 0},
        {"end flag on frame 2, tick 0: standing only", 1, 2, 0, 0, 0x100, 0, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606BAF8);
        const uint32_t Q = vs::SPAWN_REQUEST;
        f.put32(Q + 0, 0x0600AAAAu);
        f.put16(Q + 40, 0x1234);
        f.put16(Q + 48, 0x5678);
        // A non-zero leftover, so that the zero found at +20 in the stub must have been written by
        // the routine.
        f.put32(Q + 20, 0x77777777u);
        // What differs between the two effects. It is saved at each call because both use the same
        // request block, and the second overwrites the first.
        struct seen {
            uint32_t spawner;
            uint8_t action;
            uint16_t bias;
        };
        std::vector<seen> got;
        // Both spawners share one body. `sp` is captured by copy because the loop variable is gone
        // by the time the routine runs.
        for (uint32_t sp : {vs::F_060790F4, vs::F_060791C2})
            f.stub(sp, [&, sp](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], Q);
                EXPECT_EQ(f.get32(Q + 4), r.x);
                EXPECT_EQ(f.get32(Q + 8), r.y);
                EXPECT_EQ(f.get32(Q + 12), 0x00300000u);
                for (uint32_t k = 16; k <= 36; k += 4) EXPECT_EQ(f.get32(Q + k), 0u) << k;
                EXPECT_EQ(f.get16(Q + 42), (uint16_t)r.scale);
                EXPECT_EQ(f.get8(Q + 54), 0u);
                EXPECT_EQ(f.get16(Q + 50), 0x1850u);
                EXPECT_EQ(f.get8(Q + 55), (uint8_t)r.facing);
                EXPECT_EQ(f.get32(Q + 0), 0x0600AAAAu);
                EXPECT_EQ(f.get16(Q + 40), 0x1234u);
                EXPECT_EQ(f.get16(Q + 48), 0x5678u);
                got.push_back({sp, (uint8_t)f.get8(Q + 52), (uint16_t)f.get16(Q + 46)});
            });
        f.put8(A + act::ANIM_END, r.end);
        f.put8(A + act::FRAME, r.frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)r.timer);
        f.put8(A + act::FACING, (uint8_t)r.facing);
        f.put16(A + act::SCALE, (uint16_t)r.scale);
        // With a bias of 0x0040 the first effect must carry 0x003F and the second 0x0040.
        f.put16(A + act::DEPTH_BIAS, 0x0040);
        f.put32(A + act::X, 0x00640000u);
        f.put32(A + act::HEIGHT, 0x00A00000u);
        f.put32(A + act::DEPTH, 0x00300000u);
        f.c.r[4] = A;
        if (!r.pairs) f.expect_ram_only({});
        f.run(PAIR);
        EXPECT_EQ(count(f, vs::F_0606BAF8), r.end ? 1 : 0);
        // Stops the row on a wrong count, since got[0] and got[1] are read next. Rows without a
        // pair must leave the list empty.
        ASSERT_EQ(got.size(), 2u * (size_t)r.pairs);
        if (r.pairs) {
            EXPECT_EQ(got[0].spawner, vs::F_060790F4);
            EXPECT_EQ(got[0].action, 17u);
            EXPECT_EQ(got[0].bias, 0x003Fu);
            EXPECT_EQ(got[1].spawner, vs::F_060791C2);
            EXPECT_EQ(got[1].action, 5u);
            EXPECT_EQ(got[1].bias, 0x0040u);
            // frame 5's second effect is a jump: the spawner returns in the routine's place
            if (r.frame == 5) {
                EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
            }
        }
    }
}

}  // namespace
