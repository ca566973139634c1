// Kind B's point recharge: the step, the end with the checks re-run, the sound and the particle of frame
// 3 with its chest point; and the particle's set-up entered on its own.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"

namespace {

// Runs a guest routine on one actor record and reads the result back from guest memory and the
// recorded calls. A is that actor and Q the 56-byte request a particle is described in before the
// spawn routine is called. The rig fills both and stubs the outside routines, the tests adjust
// single fields, and R4 carries the actor into the routine.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t Q = game::SPAWN_REQUEST;

// Copies the matching records in call order, so the size gives the number of calls and the front
// element the registers of the first one.
std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

// The stubs capture this object by address and draw from its list, so a rig must stay where it was
// built. Each case builds its own, which starts the draws from the first again.
struct recharge_rig {
    guest_fixture f{&st242_module};
    // Each draw is reduced by 0x00C00000 (12.0) and then lowered by 6.0, so the first, 0x00C00005,
    // leaves an offset of 5 before the lowering. A missing reduction would show in the particle's
    // X.
    std::vector<uint32_t> draws{0x00C00005u, 0x00600000u, 0x00000007u};
    size_t drawn = 0;
    recharge_rig() {
        for (uint32_t s : {game::F_0606AA00, k0::F_060082B4, game::F_06077FFC}) f.stub(s);
        // Once the list is used up, further draws answer 0.
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = drawn < draws.size() ? draws[drawn++] : 0; });
        // An unsigned remainder, R1 by R0; a zero divisor answers 0 so that the host does not
        // divide by zero.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // The absolute value of R4, negated as unsigned so that 0x80000000 does not overflow a
        // signed type.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        f.fill(A, A + 440, 0);
        // The 0xEE fill tells a field the routine sets to 0 from one it leaves alone.
        f.fill(Q, Q + 56, 0xEE);
        // Positions are 16.16 fixed point: X is 100.0, the height 200.0 and the depth 16.0. A
        // point 72.0 up comes out as 128.0, so smaller heights are higher.
        f.put32(A + act::X, 0x00640000);
        f.put32(A + act::HEIGHT, 0x00C80000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 9);
        f.put16(A + act::HELD, 0x0004);
    }
};

TEST(St242KindBRecharge, Ticks) {
    struct row {
        const char *name;
        uint16_t held;
        int16_t points, maximum;
        uint8_t frame;
        uint16_t timer;
        int16_t points_after;
        bool stands;
        size_t sounds, particles;
    };
    // The step is the maximum divided by 256, but at least 1: 1000 gives 3 and 200 gives 1. The
    // limit is tested before the step and the sum is not clamped, hence 999 becomes 1002.
    const row rows[] = {
        {"step 3 of 1000, past the maximum", 0x0004, 999, 1000, 0, 0, 1002, false, 0, 0},
        {"below 256 the step is 1", 0x0004, 10, 200, 0, 0, 11, false, 0, 0},
        {"full: standing, the checks again", 0x0004, 20, 20, 0, 0, 20, true, 0, 0},
        {"released: standing", 0, 5, 20, 0, 0, 5, true, 0, 0},
        {"frame 3's first tick: the sound and a particle", 0x0004, 5, 20, 3, 0, 6, false, 1, 1},
        {"frame 3, an odd tick: nothing more", 0x0004, 5, 20, 3, 1, 6, false, 0, 0},
        {"frame 3, an even tick: a particle", 0x0004, 5, 20, 3, 2, 6, false, 0, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        recharge_rig h;
        h.f.put16(A + act::HELD, w.held);
        h.f.put16(A + act::GAUGE, (uint16_t)w.points);
        h.f.put16(A + act::GAUGE_MAX, (uint16_t)w.maximum);
        h.f.put8(A + act::FRAME, w.frame);
        h.f.put16(A + act::FRAME_TIMER, w.timer);
        h.f.c.r[4] = A;
        h.f.run(st242::F_0609D7E8);
        EXPECT_EQ((int16_t)h.f.get16(A + act::GAUGE), w.points_after);
        EXPECT_EQ(calls_to(h.f, game::F_0606AA00).size(), w.stands ? 1u : 0u);
        EXPECT_EQ(h.f.get8(A + act::RERUN), w.stands ? 1u : 0u);
        EXPECT_EQ(h.f.get8(A + act::CHECKS), w.stands ? 7u : 0u);
        EXPECT_EQ(calls_to(h.f, k0::F_060082B4).size(), w.sounds);
        const auto spawned = calls_to(h.f, game::F_06077FFC);
        // Stops the case on a wrong count, because the first record is indexed below.
        ASSERT_EQ(spawned.size(), w.particles);
        if (w.particles) {
            EXPECT_EQ(spawned[0].r[4], Q);
            EXPECT_EQ(h.f.get32(Q + 0), A);
            // Chest point: 8.0 ahead of X at facing 0, 72.0 up; offsets 5, 0x600000, 7 less 6.0.
            EXPECT_EQ(gt_hex(h.f.get32(Q + 28)), "006C0000");
            EXPECT_EQ(gt_hex(h.f.get32(Q + 32)), "00800000");
            EXPECT_EQ(gt_hex(h.f.get32(Q + 4)), gt_hex(0x006C0000u + 5 - 0x00600000u));
            EXPECT_EQ(gt_hex(h.f.get32(Q + 8)), gt_hex(0x00800000u));
            // The depth goes below zero and wraps: 16.0 plus 7 units less 6 times 16.0 is
            // 0xFFB00007.
            EXPECT_EQ(gt_hex(h.f.get32(Q + 12)), gt_hex(0x00100000u + 7 - 0x00600000u));
            for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(h.f.get32(Q + o), 0u);
            EXPECT_EQ(h.f.get16(Q + 42), 64u);
            EXPECT_EQ(h.f.get16(Q + 46), 9u);
            EXPECT_EQ(h.f.get16(Q + 50), 0x1850u);
            EXPECT_EQ(h.f.get8(Q + 52), 17u);
            EXPECT_EQ(h.f.get8(Q + 54), 19u);
            EXPECT_EQ(h.f.get16(Q + 40), 0xEEEEu) << "not written";
        }
    }
}

TEST(St242KindBRecharge, ParticleEntry) {
    recharge_rig h;
    h.f.put8(A + act::FACING, 1);
    // Nine longwords stand for the frame that the skipped beginning would have built. The return
    // address lies just under the top one, and the stack check at the end shows that all nine were
    // taken off.
    for (int k = 0; k < 7; ++k) h.f.push_arg(0xA5A50000u + k);
    h.f.push_arg(0x06001230u);
    h.f.push_arg(0x00000777u);
    // Registers the skipped beginning would have loaded: R9 is -6.0, R11 the 12.0 span of the
    // draws, R10 and R12 the draw and absolute value routines, R13 the request and R14 the actor.
    h.f.c.r[2] = 0x100, h.f.c.r[3] = 1, h.f.c.r[9] = 0xFFA00000u, h.f.c.r[10] = k0::F_06012336;
    h.f.c.r[11] = 0x00C00000u, h.f.c.r[12] = k0::F_0601BBBC, h.f.c.r[13] = Q, h.f.c.r[14] = A;
    EXPECT_EQ(gt_hex(h.f.run_raw(0x0609D8A0)), "06001230");
    EXPECT_EQ(gt_hex(h.f.get32(Q + 28)), "005C0000") << "8.0 ahead at facing 1";
    EXPECT_EQ(h.f.get8(Q + 55), 1u);
    EXPECT_EQ(calls_to(h.f, game::F_06077FFC).size(), 1u);
    EXPECT_EQ(gt_hex(h.f.c.r[15]), gt_hex(GT_STACK_TOP));
}

}  // namespace
