// The blaster fighter's charged blast: the charging tick (the charge point, the sparks' scale and draw
// order, the cross of spark effects, the gauge point, the counter and the recoil, the release buttons
// from the third tick), the release tick (the blast scaled by the charge, the slide that runs out) and
// the end (standing, or exhaustion with a negative gauge).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st093/module.h"
#include "guest/st093/st093.h"
#include "harness/guest_fixture.h"

namespace {

// One tick of the charged blast is run at a time from a prepared fighter, and the effects, speed
// and spawned blast are checked. The frame number chooses the phase: 1 charges, 2 releases and 3
// ends. The charge counter set by the rig gives the sparks' scale, the length of the cross, the
// recoil and the size of the blast. Request records are read inside the stubs, at the moment of
// each call, and the tests compare those copies.
constexpr uint32_t A = 0x060C1000u, BLAST = 0x060C2000u, BLAST_MODE = 0x0609D7ACu;
constexpr uint32_t DESC = game::SPAWN_REQUEST, FX = game::EFFECT_REQUEST;

// The two lists borrow call_rec as a plain container: its r[] slots hold fields of the request,
// not registers. The stubs capture this, so a rig must stay where it was built.
struct blast_rig {
    guest_fixture f{&st093_module};
    std::vector<call_rec> sparks, streaks;
    explicit blast_rig(uint8_t frame, uint16_t timer, uint32_t counter) {
        f.fill(A, A + 440, 0);
        // The blast's record starts as 0x5A bytes, so a field expected to be zero, such as its
        // speed, must really have been written.
        f.fill(BLAST, BLAST + 320, 0x5A);
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, timer);
        f.put32(A + act::MOTION_WORD, counter);
        f.put16(A + act::SCALE, 0x0100);
        f.put32(A + act::X, 0x01000000u);
        f.put32(A + act::HEIGHT, 0x00800000u);
        f.put32(A + act::DEPTH, 0x00600000u);
        // 500 is the reference for the draw order: the sparks use 499 and 500, the blast 501.
        f.put16(A + act::DEPTH_BIAS, 500);
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, k0::F_060082B4, game::F_0606AA00, game::F_0606C4EC, game::F_0606D428})
            f.stub(a);
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub_ret(k0::F_06012336, 0x1234);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
        // These two fixed answers, 1024 and -512, place the second spark. At counter 64 it lies
        // 0.5 further along X and 0.25 along the other axis, where the sign of the answer is
        // reversed.
        f.stub_ret(k0::F_06009764, 0x0400);
        f.stub_ret(k0::F_06009772, 0xFFFFFE00u);
        // The same request record is filled again for the next spark, so its fields are copied
        // during the call; afterwards only the last one would remain.
        f.stub(game::F_060780CA, [this](sh2_ctx &c) {
            call_rec k{};
            k.r[0] = f.get32(DESC + 4), k.r[1] = f.get32(DESC + 8), k.r[2] = f.get16(DESC + 42);
            k.r[3] = f.get16(DESC + 46), k.r[5] = f.get8(DESC + 52);
            (void)c;
            sparks.push_back(k);
        });
        f.stub(game::F_0606F9C2, [this](sh2_ctx &) {
            call_rec k{};
            k.r[0] = f.get32(FX + 0), k.r[1] = f.get32(FX + 4), k.r[2] = f.get32(FX + 12),
            k.r[3] = f.get32(FX + 16);
            k.r[4] = f.get16(FX + 24);
            streaks.push_back(k);
        });
        f.stub_ret(k0::F_060094F4, 3);
        // By default a record is available for the blast; an answer of 0 means there is no room.
        f.stub_ret(k0::F_06009478, BLAST);
    }
    void run() {
        f.c.r[4] = A;
        f.run(BLAST_MODE);
    }
    size_t count(uint32_t a) const {
        size_t n = 0;
        for (const call_rec &k : f.calls) n += k.addr == a;
        return n;
    }
};

TEST(St093BlasterBlast, ChargingTick) {
    // Frame 1, timer 5, counter 64, with no button pressed.
    blast_rig r(1, 5, 64);
    r.run();
    // The charge point: 60.0 ahead, 44.0 above; the sparks at the counter before this tick's increment.
    ASSERT_EQ(r.sparks.size(), 2u);
    // The fighter is at X 256.0 and height 128.0, so the charge point is 316.0 (0x013C) and 84.0
    // (0x0054). Up is towards smaller values.
    EXPECT_EQ(gt_hex(r.sparks[0].r[0]), "013C0000");
    EXPECT_EQ(gt_hex(r.sparks[0].r[1]), "00540000");
    EXPECT_EQ(r.sparks[0].r[2], 64u);
    EXPECT_EQ(r.sparks[0].r[3], 499u);
    EXPECT_EQ(r.sparks[0].r[5], 11u);
    EXPECT_EQ(gt_hex(r.sparks[1].r[0]), gt_hex(0x013C0000u + 64 * 2 * 256));
    EXPECT_EQ(gt_hex(r.sparks[1].r[1]), gt_hex(0x00540000u + 64 * 256));
    EXPECT_EQ(r.sparks[1].r[3], 500u);
    EXPECT_EQ(r.sparks[1].r[5], 9u);
    // The cross: d = 64 << 12, two kinds each.
    ASSERT_EQ(r.streaks.size(), 4u);
    // The arm d is 0x40000, or 4.0. Streaks 0 and 1 share the horizontal arm and differ in kind; 2
    // and 3 are the vertical one.
    EXPECT_EQ(gt_hex(r.streaks[0].r[0]), gt_hex(0x013C0000u + 0x40000u));
    EXPECT_EQ(gt_hex(r.streaks[0].r[2]), gt_hex(0x013C0000u - 0x40000u));
    EXPECT_EQ(r.streaks[0].r[4], 0x1852u);
    EXPECT_EQ(r.streaks[1].r[4], 0x1854u);
    EXPECT_EQ(gt_hex(r.streaks[2].r[1]), gt_hex(0x00540000u - 0x40000u));
    EXPECT_EQ(gt_hex(r.streaks[2].r[3]), gt_hex(0x00540000u + 0x40000u));
    EXPECT_EQ(r.count(game::F_0606D428), 1u);
    EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), 68u);
    // The counter is 68 after the tick, and 68 / 32 = 2 gives a recoil of -2.0.
    EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "FFFE0000");
    EXPECT_EQ(r.f.get8(A + act::FRAME), 1u);
}

TEST(St093BlasterBlast, ReleaseButtons) {
    // At timer 1 the button 0x0004 is still ignored; at timer 2 either 0x0004 or 0x1000 releases,
    // but 0x0002 does not.
    const struct {
        uint16_t timer, pressed;
        uint8_t frame;
    } rows[] = {{1, 0x0004, 1}, {2, 0x0004, 2}, {2, 0x1000, 2}, {2, 0x0002, 1}, {0, 0x0001, 1}};
    for (const auto &k : rows) {
        // Timer and button are packed into one number for the trace: timer 2 with 0x1000 reads
        // 135168.
        SCOPED_TRACE(k.timer * 65536 + k.pressed);
        blast_rig r(1, k.timer, 96);
        r.f.put16(A + 420, k.pressed);
        r.run();
        EXPECT_EQ(r.f.get8(A + act::FRAME), k.frame);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "FFFD0000");  // 100 / 32 = 3
        if (k.frame == 2) {
            // 0xFFFF is -1 in 16 bits, so one increment brings the timer to 0, the value at which
            // the release tick fires the blast.
            EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
        }
    }
}

TEST(St093BlasterBlast, ReleaseTick) {
    // The slide moves by the old speed and then slows by 0.25: from 256.0 at -2.0 it reaches 254.0
    // and leaves -1.75 (0xFFFE4000). From -0.25 the speed becomes 0 and the frame moves on to 3.
    // The third row has room for a blast but timer 3, so none is fired.
    const struct {
        const char *name;
        uint16_t timer;
        uint32_t room, vx;
        bool blast;
        uint32_t x_after, vx_after;
        uint8_t frame_after;
    } rows[] = {
        {"the blast and the first slide", 0, BLAST, 0xFFFE0000u, true, 0x00FE0000u, 0xFFFE4000u, 2},
        {"no room: the slide alone", 0, 0, 0xFFFE0000u, false, 0x00FE0000u, 0xFFFE4000u, 2},
        {"the last slide", 3, BLAST, 0xFFFFC000u, false, 0x00FFC000u, 0, 3},
    };
    for (const auto &k : rows) {
        SCOPED_TRACE(k.name);
        blast_rig r(2, k.timer, 128);
        r.f.stub_ret(k0::F_06009478, k.room);
        r.f.put32(A + act::VX, k.vx);
        r.run();
        EXPECT_EQ(r.count(k0::F_060082B4), k.blast ? 1u : 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(k.x_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(k.vx_after));
        EXPECT_EQ(r.f.get8(A + act::FRAME), k.frame_after);
        if (!k.blast) continue;
        EXPECT_EQ(r.f.get16(BLAST + act::SCALE), 0x0080u);
        // 316.0 is 60.0 ahead of the X before the slide; measured after it, the blast would start
        // at 314.0.
        EXPECT_EQ(gt_hex(r.f.get32(BLAST + act::X)), "013C0000");
        EXPECT_EQ(gt_hex(r.f.get32(BLAST + act::AX)), "00001000");
        // The blast starts at rest and gains speed through its acceleration of 0x1000, a sixteenth
        // per step.
        EXPECT_EQ(r.f.get32(BLAST + act::VX), 0u);
        EXPECT_EQ(r.f.get8(BLAST + act::MOTION), 43u);
        EXPECT_EQ(r.f.get8(BLAST + act::ACTION), 15u);
        EXPECT_EQ(r.f.get16(BLAST + act::DEPTH_BIAS), 501u);
        EXPECT_EQ(r.f.get16(BLAST + 182), 128u);
        // The record at +8 points back to the fighter.
        EXPECT_EQ(gt_hex(r.f.get32(BLAST + 8)), gt_hex(A));
    }
}

TEST(St093BlasterBlast, End) {
    // The sign of the gauge alone decides, so 0 still counts as standing. Exactly one call is
    // allowed in either case.
    for (int16_t gauge : {-1, 0}) {
        SCOPED_TRACE(gauge);
        blast_rig r(3, 0, 64);
        r.f.put8(A + act::ANIM_END, 1);
        r.f.put16(A + act::GAUGE, (uint16_t)gauge);
        r.run();
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(r.f.calls[0].addr, gauge < 0 ? game::F_0606C4EC : game::F_0606AA00);
    }
}

}  // namespace
