// Character A's motion mode 29: the charge frames, the early release, the release with its projectile
// and slide, and the end of the move.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"

namespace {

// Character A's charge move runs one frame per call of 0x0609C71C, on a zeroed actor with its
// kernel and game calls stubbed. FRAME picks the phase: 1 charges, 2 launches the projectile and
// slides the actor, and 3 is set when the slide is over. Phase 1 builds the charge in MOTION_WORD
// and the speed in VX that phase 2 uses, so the release case runs charge frames first.
constexpr uint32_t A = 0x060C1000u, P = 0x060C3000u;
constexpr uint32_t DESC = game::SPAWN_REQUEST, LINE = game::EFFECT_REQUEST;

struct charge_rig {
    guest_fixture f{&st032_module};
    // What the stubbed allocation returns; 0 stands for no free record.
    uint32_t taken = P;
    int32_t sine = 0x200, cosine = -0x400;
    // Each request has one fixed address that is reused within a frame, so it has to be copied
    // during the call. Like `spent`, the lists keep growing over several runs.
    std::vector<std::vector<uint32_t>> effects, lines;  // the records as each call saw them
    int spent = 0;
    charge_rig() {
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub_ret(k0::F_06012336, 0x12345);
        // The stubs hold `this`, so a rig must not be copied or moved once built.
        f.stub(k0::F_06009764, [this](sh2_ctx &c) { c.r[0] = (uint32_t)sine; });
        f.stub(k0::F_06009772, [this](sh2_ctx &c) { c.r[0] = (uint32_t)cosine; });
        f.stub(game::F_060780CA, [this](sh2_ctx &) {
            effects.push_back({f.get32(DESC + 4), f.get32(DESC + 8), f.get32(DESC + 12), f.get16(DESC + 42),
                               f.get8(DESC + 52), f.get16(DESC + 46)});
        });
        f.stub(game::F_0606F9C2, [this](sh2_ctx &) {
            lines.push_back({f.get32(LINE + 0), f.get32(LINE + 4), f.get32(LINE + 12), f.get32(LINE + 16),
                             f.get16(LINE + 24), f.get16(LINE + 26)});
        });
        f.stub(game::F_0606D428, [this](sh2_ctx &) { ++spent; });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = taken; });
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, k0::F_060082B4, game::F_0606C4EC, game::F_0606AA00})
            f.stub(a);
        f.fill(A, A + 440, 0);
        f.fill(P, P + 320, 0xEE);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00400000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::DEPTH_BIAS, 5);
        f.put32(A + act::MOTION_WORD, 64);
        f.put8(A + act::FRAME, 1);
    }
    void run() {
        f.c.r[4] = A;
        f.run(0x0609C71C);
    }
    // The log covers the latest run only, so a launch counted in one frame is gone after the next.
    int count(uint32_t addr) const {
        int n = 0;
        for (const call_rec &c : f.calls) n += c.addr == addr;
        return n;
    }
};

TEST(St032CharACharge, ChargeFrame) {
    charge_rig r;
    r.run();
    // 60.0 ahead of the actor and 44.0 above it, since a smaller height is higher. The lines cross
    // at this point.
    const uint32_t F = 0x01000000 + 0x3C0000, H = 0x00400000 - 0x2C0000;  // facing right: ahead is +X
    ASSERT_EQ(r.effects.size(), 2u);
    EXPECT_EQ(r.effects[0], (std::vector<uint32_t>{F, H, 0x00300000, 64, 11, 4}));
    // sin 0x200 / 512 = 1 -> F + 64 * 256; cos -0x400 / 512 = -2 -> H + 2 * 64 * 256.
    EXPECT_EQ(r.effects[1], (std::vector<uint32_t>{F + 64 * 256, H + 2 * 64 * 256, 0x00300000, 64, 9, 5}));
    // Half the length of a line, the charge / 16 in 16.16: 64 gives 4.0. The flat and the upright
    // line are each sent twice, with 0x1852 and 0x1854.
    const uint32_t w = 64u << 12;
    EXPECT_EQ(r.lines, (std::vector<std::vector<uint32_t>>{{F + w, H, F - w, H, 0x1852, 4},
                                                           {F + w, H, F - w, H, 0x1854, 4},
                                                           {F, H - w, F, H + w, 0x1852, 4},
                                                           {F, H - w, F, H + w, 0x1854, 4}}));
    EXPECT_EQ(r.spent, 1);
    EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), 68u);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "FFFE0000");
    EXPECT_EQ(r.f.get8(A + act::FRAME), 1u);
    // The random angle is masked and made positive before the sine and cosine.
    for (const call_rec &c : r.f.calls) {
        if (c.addr == k0::F_0601BBBC) {
            // The stub's 0x12345 is cut down to its low bits.
            EXPECT_EQ(c.r[4], 0x345u);
        }
    }
}

TEST(St032CharACharge, EarlyReleaseNeedsTimerTwo) {
    struct row {
        int16_t timer;
        uint16_t pressed;
        bool released;
    };
    // Bits 0x0001 and 0x1000 each release from timer 2 on; 0x0002 does not, even at timer 5.
    const row rows[] = {{1, 0x0001, false}, {2, 0x0001, true}, {2, 0x1000, true}, {5, 0x0002, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.timer);
        charge_rig r;
        r.f.put16(A + act::FRAME_TIMER, (uint16_t)w.timer);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run();
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.released ? 2u : 1u);
        // From -1 one step brings the timer to 0, the value at which phase 2 launches.
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), w.released ? 0xFFFFu : (uint16_t)w.timer);
        EXPECT_EQ(r.count(k0::F_060082B4), 0) << "the release itself comes on the next call";
    }
}

TEST(St032CharACharge, ReleaseSlidesAndLaunches) {
    // Three charge frames: 76, a slide of 2.0 decaying by 0.25 over 8 frames (9.0 in all).
    charge_rig r;
    // Each charge frame adds 4, so 64 becomes 76, which the projectile then takes as its scale.
    for (int i = 0; i < 3; ++i) r.run();
    EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), 76u);
    r.f.put8(A + act::FRAME, 2);
    r.f.put16(A + act::FRAME_TIMER, 0);
    r.run();
    EXPECT_EQ(r.count(k0::F_060082B4), 1);
    for (const call_rec &c : r.f.calls) {
        if (c.addr == k0::F_060082B4) {
            EXPECT_EQ(c.r[4], 29u);
        }
    }
    EXPECT_EQ(r.f.get16(P + act::SCALE), 76u);
    EXPECT_EQ(r.f.get8(P + act::ACTION), 15u);
    EXPECT_EQ(r.f.get8(P + act::MOTION), 43u);
    EXPECT_EQ(r.f.get16(P + act::COLOUR), 0x1850u);
    // Measured from the actor's X before this frame's slide, which moves the actor back by 2.0 in
    // the same call.
    EXPECT_EQ(gt_hex(r.f.get32(P + act::X)), gt_hex(0x01000000u + 0x3C0000));
    EXPECT_EQ(gt_hex(r.f.get32(P + act::AX)), "00001000");
    EXPECT_EQ(r.f.get16(P + act::DEPTH_BIAS), 6u);
    EXPECT_EQ(r.f.get16(P + 182), 0x80u);
    EXPECT_EQ(gt_hex(r.f.get32(P + 8)), gt_hex(A));
    // The launch frame slid 2.0, and these seven add 1.75 down to 0.25, which makes 9.0 or
    // 0x90000. A timer above 0 must not launch again.
    for (int i = 1; i < 8; ++i) {
        r.f.put16(A + act::FRAME_TIMER, (uint16_t)i);
        r.run();
    }
    EXPECT_EQ(r.count(k0::F_060082B4), 0);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(0x01000000u - 0x90000));
    EXPECT_EQ(r.f.get8(A + act::FRAME), 3u);
    EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
    // No room for the projectile: the slide all the same.
    charge_rig n;
    n.taken = 0;
    n.f.put8(A + act::FRAME, 2);
    // The first frame moves by the full -1.0, so the decay comes after the move.
    n.f.put32(A + act::VX, 0xFFFF0000u);
    n.f.put8(A + act::FACING, 1);
    n.run();
    EXPECT_EQ(n.count(k0::F_060082B4), 0);
    EXPECT_EQ(gt_hex(n.f.get32(A + act::X)), gt_hex(0x01000000u + 0x10000)) << "facing left slides right";
}

TEST(St032CharACharge, EndOfTheMove) {
    // -1 and 0 lie on either side of the limit that picks the way out. The single logged call
    // shows that the end skips the charge work, although FRAME is still 1.
    for (int16_t points : {int16_t(-1), int16_t(0)}) {
        SCOPED_TRACE(points);
        charge_rig r;
        r.f.put8(A + act::ANIM_END, 1);
        r.f.put16(A + act::GAUGE, (uint16_t)points);
        r.run();
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(r.f.calls[0].addr, points < 0 ? game::F_0606C4EC : game::F_0606AA00);
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
    }
}

}  // namespace
