// A computer-played fighter of kind 8C60 frame by frame in test-built guest memory, with the kernel's own
// task table, allocator and sine table. Each frame runs the fighter's controller task, its command chooser
// and its motion step, all native: the controller, in another depth lane than its opponent and with a
// full gauge, marks recogniser slot 8 with the changed word 0x1000; the chooser's group A starts the
// charged ring (action 223, 64 gauge points); motion mode 33 charges, builds the effect sized by the
// charge, rings sixteen objects and stands the fighter up when the animation ends. The animation step is
// the one stand-in: the test advances the frame and the timer and raises the end flag.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/m_0krnl/module.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "fighter_rig.h"
#include "runtime/sh2.h"

namespace {

using fighter_rig::put_fighter;

constexpr uint32_t P = GT_SCRATCH + 0x1000;  // the kind-8C60 fighter
constexpr uint32_t Q = GT_SCRATCH + 0x1400;  // its opponent, in the far depth lane
constexpr uint32_t CTL = GT_SCRATCH;         // P's controller record
constexpr uint32_t CONTROLLER = 0x0609AD60u, CHOOSER = 0x0609AC00u, MOTION_STEP = 0x0609AC66u;

int16_t sine(uint32_t a) {
    return (int16_t)std::lround(16384.0 *
                                std::sin(2.0 * 3.14159265358979323846 * (double)(a & 1023) / 1024.0));
}

// The state after a frame: what the controller left (slot 8's done flag, the changed and newly pressed
// words), then the fighter's action, motion mode, animation frame, gauge and charge, the runs of the
// task table (two-record effects, three-record ring objects) and the draws of the frame.
struct frame_state {
    uint32_t slot8, changed, pressed, action, mode, anim;
    int gauge;
    uint32_t charge;
    int effects, ring, draws;
    bool operator==(const frame_state &) const = default;
};

// The scenario, frame by frame for `frames` frames: the fighter P, its opponent Q and P's controller, the
// opponent stepping into P's lane in frame 12. The stubs it sets count into its own locals: nothing may
// run on the fixture after it.
std::vector<frame_state> play(guest_fixture &f, int frames) {
    sh2_test_install(&m_0krnl_module);
    for (uint32_t a = 0; a < 1024; ++a) f.put16(k0::SINE + 2 * a, (uint16_t)sine(a));
    put_fighter(f, P, 0x01000000, 0x00200000, 0);
    put_fighter(f, Q, 0x01600000, 0x00600000, 1);  // 96.0 to the right, 64.0 deeper
    f.put16(P + act::GAUGE, 130);
    f.put16(P + act::GAUGE_MAX, 256);
    f.put8(P + 273, 0x04);  // command group A only
    f.put8(P + 265, 255);   // the chance test always passes
    f.put8(P + 268, 255);   // and the charge grows 2.0 a tick
    f.put32(k0::STORY_ACTORS + 0, P);
    f.put32(k0::STORY_ACTORS + 4, Q);
    f.put8(k0::STORY_EVENT, 0);
    f.put16(CTL + ctl::RUN, 1);
    f.put16(CTL + ctl::STATE, 16);
    f.put32(CTL + ctl::HANDLER, CONTROLLER);
    f.put32(CTL + ctl::ACTOR, P);
    f.put16(CTL + ctl::RETARGET, 5);
    f.stub(k0::F_060082B4);  // sound requests
    int draws = 0;
    uint32_t next = 0x00123450;
    f.stub(k0::F_06012336, [&](sh2_ctx &c) {
        ++draws;
        c.r[0] = next;
        next += 0x10;  // low four bits always 0: every 1-in-16 roll passes
    });
    const int STEP_IN = 12;  // the frame the opponent steps into P's lane
    f.stub(0x0606A54Cu);     // the common standing motion, not native yet
    std::vector<frame_state> got;
    for (int frame = 0; frame < frames; ++frame) {
        SCOPED_TRACE(frame);
        draws = 0;
        if (frame == STEP_IN) {
            f.put32(Q + act::DEPTH, 0x00200000);
            f.put32(Q + act::X, 0x01300000);  // 48.0 to the right
            next |= 1;                        // odd draws from now on: the near presses
        }
        f.c.r[4] = CTL;
        f.run(CONTROLLER);
        frame_state st = {};
        st.slot8 = f.get8(P + 322);
        st.changed = f.get16(P + act::CHANGED);
        st.pressed = f.get16(P + act::PRESSED);
        for (uint32_t step : {CHOOSER, MOTION_STEP}) {
            f.c.r[4] = P;
            f.run(step);
        }
        st.action = f.get8(P + act::ACTION);
        st.mode = f.get8(P + act::MOTION);
        st.anim = f.get8(P + act::FRAME);
        st.gauge = (int16_t)f.get16(P + act::GAUGE);
        st.charge = f.get32(P + act::MOTION_WORD);
        for (uint32_t i = 0; i < 640;) {
            const uint32_t n = f.get16(k0::TASKS + 128 * i);
            if (n == 0) {
                ++i;
                continue;
            }
            EXPECT_GE(i, 176u);
            EXPECT_LE(i + n, 528u);
            st.effects += n == 2;
            if (n == 3) {
                ++st.ring;
                EXPECT_EQ(f.get32(k0::TASKS + 128 * i + tsk::HANDLER), vs::F_0607C6E2);
            }
            i += n;
        }
        st.draws = draws;
        got.push_back(st);
        // The animation stand-in: three ticks a frame, frame 2 held until the charge ends it, the end
        // flag with frame 5.
        const uint8_t fr = f.get8(P + act::FRAME);
        const int16_t t = (int16_t)f.get16(P + act::FRAME_TIMER);
        if (st.action != 223) continue;
        if (fr != 2 && t + 1 >= 3) {
            f.put8(P + act::FRAME, (uint8_t)(fr + 1));
            f.put16(P + act::FRAME_TIMER, 0);
            if (fr + 1 == 5) f.put8(P + act::ANIM_END, 1);
        } else {
            f.put16(P + act::FRAME_TIMER, (uint16_t)(t + 1));
        }
    }
    return got;
}

TEST(VsKind8C60EndToEnd, ControllerChargedRing) {
    guest_fixture f(&vs_module);
    const std::vector<frame_state> got = play(f, 22);
    // Frame 0: the controller marks slot 8 (the opponent is 64.0 deeper, the gauge 130 above 128) and the
    // chooser starts the ring at once (130 - 64 = 66 points, charge 144.0). Frames 1 and 2 of the
    // animation wait; frame 2 charges 2.0 a tick (attribute 255) for 1 point a tick, with an effect every
    // tick and a random one every second. In frame 12 the opponent is 48.0 away in the same lane: the
    // controller presses 0x04, which ends the charge; frame 3 keeps the sized effect; the first tick of
    // frame 4 rings sixteen objects; the end of the animation stands the fighter up.
    const frame_state want[] = {
        {1, 0x1000, 0, 223, 33, 0, 66, 0x00900000, 0, 0, 5},
        {0, 0x0, 0, 223, 33, 0, 66, 0x00900000, 0, 0, 3},
        {0, 0x0, 0, 223, 33, 0, 66, 0x00900000, 0, 0, 3},
        {0, 0x0, 0, 223, 33, 0, 66, 0x00900000, 0, 0, 3},
        {0, 0x0, 0, 223, 33, 1, 66, 0x00900000, 0, 0, 3},
        {0, 0x0, 0, 223, 33, 1, 66, 0x00900000, 0, 0, 8},
        {0, 0x0, 0, 223, 33, 1, 66, 0x00900000, 0, 0, 6},
        {0, 0x0, 0, 223, 33, 2, 65, 0x00B00000, 2, 0, 10},
        {0, 0x0, 0, 223, 33, 2, 64, 0x00D00000, 3, 0, 7},
        {0, 0x0, 0, 223, 33, 2, 63, 0x00F00000, 5, 0, 10},
        {0, 0x0, 0, 223, 33, 2, 62, 0x01100000, 6, 0, 7},
        {0, 0x0, 0, 223, 33, 2, 61, 0x01300000, 8, 0, 10},
        {0, 0x0, 4, 223, 33, 3, 60, 0x01500000, 9, 0, 7},
        {0, 0x0, 4, 223, 33, 3, 60, 0x01500000, 10, 0, 6},
        {0, 0x0, 4, 223, 33, 3, 60, 0x01500000, 11, 0, 6},
        {0, 0x0, 4, 223, 33, 3, 60, 0x01500000, 12, 0, 6},
        {0, 0x0, 4, 223, 33, 4, 60, 0x01500000, 12, 16, 6},
        {0, 0x0, 4, 223, 33, 4, 60, 0x01500000, 12, 16, 6},
        {0, 0x0, 4, 223, 33, 4, 60, 0x01500000, 12, 16, 6},
        {0, 0x0, 4, 16, 1, 0, 60, 0x00000000, 12, 16, 6},
        {0, 0x0, 4, 16, 1, 0, 60, 0x00000000, 12, 16, 6},
        {0, 0x0, 4, 16, 1, 0, 60, 0x00000000, 12, 16, 6},
    };
    ASSERT_EQ(got.size(), std::size(want));
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], want[i]) << "frame " << i;
    EXPECT_TRUE(f.misses.empty());
}

// The ring as mode 33 places it on the first tick of animation frame 4 (frame 16 of the scenario, the
// charge 0x150.0): sixteen three-record runs under the large-object handler, in creation order at the
// angles 0, 64, ..., 960, each on the ellipse around the point 28.0 behind the fighter facing larger x:
// m = 0x150 x 512 / 256 = 672, x = X + 28.0 + m x (256 x sine / 256), z = Z - m x (256 x cosine / 256),
// the fighter's height, action 72 in motion mode 6 with word +160 = 0x1840, no speeds, and the scale
// word (charge / 256) / 256 = 336.
TEST(VsKind8C60EndToEnd, RingOnItsEllipse) {
    guest_fixture f(&vs_module);
    const std::vector<frame_state> got = play(f, 17);
    ASSERT_EQ(got.back().ring, 16);
    std::vector<uint32_t> ring;
    for (uint32_t i = 176; i < 528;) {
        const uint32_t n = f.get16(k0::TASKS + 128 * i);
        if (n == 3) ring.push_back(k0::TASKS + 128 * i);
        i += n ? n : 1;
    }
    ASSERT_EQ(ring.size(), 16u);
    const int32_t m = 672;
    for (uint32_t k = 0; k < 16; ++k) {
        SCOPED_TRACE(k);
        const uint32_t o = ring[k];
        const int32_t s = sine(64 * k), c = sine(64 * k + 256);
        EXPECT_EQ(gt_hex(f.get32(o + tsk::HANDLER)), gt_hex(vs::F_0607C6E2));
        EXPECT_EQ(f.get8(o + act::ACTION), 72u);
        EXPECT_EQ(f.get8(o + act::MOTION), 6u);
        EXPECT_EQ(f.get16(o + 160), 0x1840u);
        EXPECT_EQ(gt_hex(f.get32(o + act::X)), gt_hex(0x01000000u + 0x1C0000u + (uint32_t)(m * s)));
        EXPECT_EQ(gt_hex(f.get32(o + act::HEIGHT)), gt_hex(0x00A00000u));
        EXPECT_EQ(gt_hex(f.get32(o + act::DEPTH)), gt_hex(0x00200000u - (uint32_t)(m * c)));
        for (uint32_t at : {136u, 140u, 144u, 148u, 152u, 156u}) EXPECT_EQ(f.get32(o + at), 0u) << at;
        EXPECT_EQ(f.get16(o + act::SCALE), 336u);
        EXPECT_EQ(f.get8(o + act::FACING), 0u);
    }
}

}  // namespace
