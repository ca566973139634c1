// The motion routine that fills the gauge while a button is held: the step by the maximum, the standing
// path, frame 3's sound and effect object.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st291/st291.h"
#include "runtime.h"

namespace {

// Runs the routine at 0609CC18 on a prepared actor whose button bit 2 is held. One test varies the
// gauge, its maximum and the buttons on frame 2 to see the gauge either step or stay while the
// actor stands. The other uses frame 3, with a fixed random draw, to see when the sound plays and
// what is written into the spawn request. The rig stubs the outside calls and checks after each
// run that R8 to R15 are kept.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t DESC = game::SPAWN_REQUEST;

struct gauge_rig {
    guest_fixture f{&st291_module};
    uint32_t rnd = 0;
    gauge_rig() {
        st291_runtime(f);
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = rnd; });
        // Wrecks R4 on return, so the routine cannot count on it still holding the actor after one
        // of these calls.
        for (uint32_t s : {k0::F_060082B4, game::F_06077FFC, game::F_0606AA00})
            f.stub(s, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });
        f.fill(A, A + 440, 0);
        // The 0x66 fill makes it visible which parts of the request are written and which are
        // left.
        f.fill(DESC, DESC + 56, 0x66);
        f.put16(A + act::HELD, 4);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 9);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00300000);
    }
    void run() {
        f.c.r[4] = A;
        f.run_raw(0x0609CC18);
        EXPECT_EQ(gt_hex(f.c.next), gt_hex(SH2_SENTINEL_PR));
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(f.c.r[n]), gt_hex(f.entry.r[n])) << "R" << n;
    }
    size_t count(uint32_t addr) const { return calls_to(f, addr).size(); }
};

TEST(St291GaugeFill, StepsByTheMaximumOrStands) {
    struct row {
        const char *name;
        uint16_t held;
        int16_t gauge, max;
        int16_t after;
        bool stands;
    };
    // The step is the maximum divided by 256, rounded toward zero, with 1 used where that gives 0:
    // 511 gives 1, 512 gives 2, 1024 gives 4 and -512 gives -2. A maximum of -255 gives 0 and so
    // steps by 1. The step is not clamped, so 1023 goes to 1027. The comparison with the maximum
    // is signed, which is why -600 still steps under -512.
    const row rows[] = {
        {"maximum 255: step 1", 4, 10, 255, 11, false},
        {"maximum 511: step 1", 4, 10, 511, 11, false},
        {"maximum 512: step 2", 4, 10, 512, 12, false},
        {"one below a maximum of 1024: 3 past it", 4, 1023, 1024, 1027, false},
        {"other buttons with bit 2", 0xFFFF, 10, 512, 12, false},
        {"at the maximum: standing", 4, 512, 512, 512, true},
        {"past the maximum: standing", 4, 600, 512, 600, true},
        {"bit 2 clear: standing, the gauge kept", 0xFFFB, 10, 512, 10, true},
        {"a negative maximum -512 above a gauge of -600: step -2", 4, -600, -512, -602, false},
        {"a maximum of -255: step 1", 4, -600, -255, -599, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        gauge_rig r;
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        r.f.put16(A + act::GAUGE_MAX, (uint16_t)w.max);
        // Any effect belongs to frame 3, so frame 2 keeps the sound and the object out of this
        // test.
        r.f.put8(A + act::FRAME, 2);
        r.run();
        EXPECT_EQ((int16_t)r.f.get16(A + act::GAUGE), w.after);
        EXPECT_EQ(r.count(game::F_0606AA00), w.stands ? 1u : 0u);
        // Standing asks for the check chain to be run again and sets check flags 7, while the
        // gauge itself is kept.
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.stands ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), w.stands ? 7u : 0u);
        if (w.stands) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(r.count(game::F_06077FFC), 0u);
    }
}

TEST(St291GaugeFill, FrameThreeSoundAndEffect) {
    struct row {
        const char *name;
        int16_t timer;
        bool sound, object;
    };
    // The object appears when the tick divides evenly by 2: 4 leaves 0, 5 leaves 1 and -3 leaves
    // -1, because the remainder takes the sign of the tick. The sound needs tick 0 itself.
    const row rows[] = {
        {"tick 0: the sound and the object", 0, true, true},
        {"tick 4: the object", 4, false, true},
        {"tick 5: nothing", 5, false, false},
        {"tick -3: the remainder -1, nothing", -3, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        gauge_rig r;
        // The draw is 0x00D00000; its remainder by 0x00C00000 is 0x00100000, or 16.0. Taking away
        // half the range, 96.0, gives -80.0.
        r.rnd = 0x00C00000 + 0x00100000;  // the draw by 0xC00000 leaves 16.0: an offset of -80.0
        r.f.put16(A + act::GAUGE_MAX, 1024);
        r.f.put8(A + act::FRAME, 3);
        r.f.put8(A + act::FACING, 1);
        r.f.put16(A + act::FRAME_TIMER, (uint16_t)w.timer);
        r.run();
        EXPECT_EQ(r.count(k0::F_060082B4), w.sound ? 1u : 0u);
        if (w.sound) {
            EXPECT_EQ(calls_to(r.f, k0::F_060082B4)[0].r[4], 42u);
        }
        EXPECT_EQ(r.f.get16(A + act::GAUGE), 4u) << "the gauge still steps";
        // Stops the test on a mismatch, as the lines below take the first recorded spawn.
        ASSERT_EQ(r.count(game::F_06077FFC), w.object ? 1u : 0u);
        if (!w.object) {
            EXPECT_EQ(r.f.get32(DESC + 4), 0x66666666u);
            continue;
        }
        const call_rec &spawn = calls_to(r.f, game::F_06077FFC)[0];
        EXPECT_EQ(gt_hex(spawn.r[4]), gt_hex(DESC));
        EXPECT_EQ(gt_hex(spawn.pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(spawn.r[n]), gt_hex(r.f.entry.r[n])) << "R" << n;
        // One draw for each of X, height and depth; the stub returns the same number each time, so
        // all three offsets are equal.
        EXPECT_EQ(r.count(k0::F_06012336), 3u);
        // The chest point: X less 8.0 x d (d = +1 facing 1), 72.0 up, each moved by -80.0.
        EXPECT_EQ(gt_hex(r.f.get32(DESC + 28)), "00F80000");
        // 0x00800000 less 72.0, which is 0x00480000. This point is stored without the random
        // offset, and the moved one goes to DESC + 4 to DESC + 12.
        EXPECT_EQ(gt_hex(r.f.get32(DESC + 32)), "00380000");
        EXPECT_EQ(gt_hex(r.f.get32(DESC + 36)), "00300000");
        EXPECT_EQ(gt_hex(r.f.get32(DESC + 4)), gt_hex(0x00F80000u - 0x00500000u));
        EXPECT_EQ(gt_hex(r.f.get32(DESC + 8)), gt_hex(0x00380000u - 0x00500000u));
        // The depth goes below zero here, 48.0 less 80.0, and is compared as the wrapped word
        // FFE00000.
        EXPECT_EQ(gt_hex(r.f.get32(DESC + 12)), gt_hex(0x00300000u - 0x00500000u));
        for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(r.f.get32(DESC + o), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(DESC + 0)), gt_hex(A));
        EXPECT_EQ(r.f.get16(DESC + 42), 64u);
        EXPECT_EQ(r.f.get8(DESC + 52), 17u);
        EXPECT_EQ(r.f.get8(DESC + 54), 19u);
        EXPECT_EQ(r.f.get16(DESC + 50), 0x1850u);
        EXPECT_EQ(r.f.get8(DESC + 55), 1u);
        EXPECT_EQ(r.f.get16(DESC + 46), 9u);
        EXPECT_EQ(r.f.get16(DESC + 40), 0x6666u) << "not written";
    }
    // Entered at the remainder's delay slot: R0 = 2, the return.
    gauge_rig e;
    // Nine marked words replace the saved registers, pushed from 8 down to 0 so that the number
    // tells the place: word 0 lies at the stack pointer and word 1 just above it. The return to
    // A5A50001 shows that PR is popped second, and 36 bytes are the whole frame.
    for (int k = 8; k >= 0; --k) e.f.push_arg(0xA5A50000u + k);
    const uint32_t sp = e.f.c.r[15];
    e.f.c.r[14] = A;
    e.f.run_raw(0x0609CCB0);
    EXPECT_TRUE(e.f.calls.empty());
    EXPECT_EQ(gt_hex(e.f.c.next), "A5A50001");
    EXPECT_EQ(gt_hex(e.f.c.r[15]), gt_hex(sp + 36));
    EXPECT_EQ(e.f.c.r[0], 2u);
}

}  // namespace
