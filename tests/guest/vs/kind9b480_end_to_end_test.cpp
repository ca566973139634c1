// A fighter of VS.BIN's kind 9B480 frame by frame in test-built guest memory, with the kernel's own task
// runner and allocator. The fighter is made by the kind's set-up; each frame the kernel's task runner runs
// the task table (the computer controller once it is handed out, and the objects the moves place), then
// the fighter's reaction step, move-input check, check runner and motion step run, all native. A pad
// script completes button-sequence slot 8 (down, forward, then 0x04); the special-move chooser starts
// action 56, whose motion routine places one growing object on animation frame 4 with a screen shake and
// stands the fighter up when the animation ends. Then the computer takes over: its controller task stands
// the fighter once, raises slot 8's done flag with the changed word 0x04, and the fighter's own chooser
// starts action 56 again; the controller follows it into its steering state. The animation step is the
// one stand-in: the test advances the frame byte and raises the end flag; the module's shared motion step
// (standing, whose jump table this image does not hold) is stubbed.
#include <gtest/gtest.h>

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

namespace {

using fighter_rig::put_fighter;
using fighter_rig::put_step;

constexpr uint32_t P = GT_SCRATCH + 0x1000;  // the kind-9B480 fighter
constexpr uint32_t Q = GT_SCRATCH + 0x1400;  // its opponent, standing 100.0 to the right in the same lane
constexpr uint32_t CTL_INDEX = 600;          // the controller's record, above the objects' range
constexpr uint32_t CTL = k0::TASKS + 128 * CTL_INDEX;
constexpr uint32_t SETUP = 0x0609B480u, REACTION_STEP = 0x0609F224u, MOVE_INPUT = 0x0609E818u,
                   CHECKS = 0x0609EF50u, MOTION_STEP = 0x0609EFBAu, CONTROLLER = 0x0609F282u,
                   OBJECT = 0x0607D16Cu, SHARED_MOTION = 0x0606A534u;
constexpr int CPU_FROM = 12;  // the frame the controller task is handed out
constexpr int CPU_PASS = 14;  // the frame whose controller call passes its 1-in-32 chances
constexpr int END_FRAME = 6;  // the animation frame that raises the end flag

// The VS image as far as this fighter reads it: slot 8's table (shared with slot 16) is down, forward,
// then 0x04 pressed, ten frames each; every other slot waits on a test that never holds; the motion
// table sends mode 38 to the body of the routine with one placed object (offset 148).
void put_image(guest_fixture &f) {
    const uint32_t never[] = {vs::COMMANDS_1,       vs::COMMANDS_2,        vs::COMMANDS_3,
                              vs::COMMANDS_4,       vs::COMMANDS_6,        vs::KIND3_COMMANDS_11,
                              vs::KIND4_COMMANDS_8, vs::KIND4_COMMANDS_9,  vs::COMMANDS_12,
                              vs::COMMANDS_13,      vs::KIND4_COMMANDS_18, vs::KIND4_COMMANDS_19};
    for (uint32_t t : never) put_step(f, t, 100, 99, 0);
    put_step(f, vs::KIND3_COMMANDS_8, 10, 3, 0x20);
    put_step(f, vs::KIND3_COMMANDS_8 + 6, 10, 3, 0x80);
    put_step(f, vs::KIND3_COMMANDS_8 + 12, 10, 1, 0x04);
    put_step(f, vs::KIND3_COMMANDS_8 + 18, 0, 0, 0);
    f.put16(vs::KIND9B480_MODES + 2 * (38 - 17), 148);
}

// The state after a frame: the controller's state word and the pad words it left; the fighter's slot-8
// and slot-16 done flags, action, motion mode, animation frame; the runs of the task table (three-record
// objects), the countdown and scale of the object last in the table, the shake's amplitude, the sound
// requested and the draws of the frame.
struct frame_state {
    uint32_t ctl_state, held, pressed, changed, slot8, slot16, action, mode, anim;
    int objects;
    int count;
    uint32_t scale, shake, sound;
    int draws;
    bool operator==(const frame_state &) const = default;
};

TEST(VsKind9B480EndToEnd, ScriptedSpecialThenComputerControl) {
    guest_fixture f(&vs_module);
    sh2_test_install(&m_0krnl_module);
    put_image(f);
    put_fighter(f, P, 0x01000000, 0x00600000, 0);
    put_fighter(f, Q, 0x01640000, 0x00600000, 1);  // 100.0 to the right of P
    f.put8(Q + act::FACING, 1);                    // Q looks toward P
    f.put8(P + act::CHECKS, 0x04);                 // the special-move chooser A only
    f.put8(P + 265, 255);                          // the computer's chance test always passes
    f.put8(P + 268, 255);
    f.put32(k0::STORY_ACTORS + 0, P);
    f.put32(k0::STORY_ACTORS + 4, Q);
    f.put8(k0::STORY_EVENT, 0);
    f.c.r[4] = P;
    f.run(SETUP);
    EXPECT_EQ(f.get32(P + act::PARAMS), 0x060D8C60u);
    EXPECT_EQ(f.get16(P + act::SCALE), 0x180u);

    uint32_t sound = 0;
    f.stub(k0::F_060082B4, [&](sh2_ctx &c) { sound = c.r[4]; });
    f.stub(SHARED_MOTION);
    int draws = 0;
    uint32_t roll = 1;  // low five bits not 0: no 1-in-32 chance passes
    f.stub(k0::F_06012336, [&](sh2_ctx &c) {
        ++draws;
        c.r[0] = roll;
    });
    // The pad script: down, forward, then 0x04 pressed (and changed); nothing after.
    const uint16_t held[] = {0x20, 0x80, 0x80};
    const uint16_t pressed[] = {0, 0, 0x04};
    std::vector<frame_state> got;
    for (int frame = 0; frame < 22; ++frame) {
        SCOPED_TRACE(frame);
        draws = 0;
        sound = 0;
        if (frame == CPU_FROM) {  // the kernel hands the controller out: one record, state 0
            f.put16(CTL + ctl::RUN, 1);
            f.put16(CTL + ctl::STATE, 0);
            f.put32(CTL + tsk::HANDLER, CONTROLLER);
            f.put32(CTL + ctl::ACTOR, P);
            f.put16(CTL + ctl::RETARGET, 0);
        }
        roll = frame == CPU_PASS ? 0x20 : 1;
        if (frame < CPU_FROM) {
            f.put16(P + act::HELD, frame < 3 ? held[frame] : 0);
            f.put16(P + act::PRESSED, frame < 3 ? pressed[frame] : 0);
            f.put16(P + act::CHANGED, frame < 3 ? pressed[frame] : 0);
        }
        f.run(k0::F_0600D730);
        roll = 1;
        frame_state st = {};
        st.ctl_state = f.get16(CTL + ctl::STATE);
        st.held = f.get16(P + act::HELD);
        st.pressed = f.get16(P + act::PRESSED);
        st.changed = f.get16(P + act::CHANGED);
        for (uint32_t step : {REACTION_STEP, MOVE_INPUT, CHECKS, MOTION_STEP}) {
            f.c.r[4] = P;
            f.run(step);
        }
        st.slot8 = f.get8(P + 322);
        st.slot16 = f.get8(P + 354);
        st.action = f.get8(P + act::ACTION);
        st.mode = f.get8(P + act::MOTION);
        st.anim = f.get8(P + act::FRAME);
        st.count = -2;  // no object
        for (uint32_t i = 0; i < 640;) {
            const uint32_t n = f.get16(k0::TASKS + 128 * i);
            if (n == 0) {
                ++i;
                continue;
            }
            const uint32_t at = k0::TASKS + 128 * i;
            if (i != CTL_INDEX) {
                EXPECT_GE(i, 176u);
                EXPECT_LE(i + n, 528u);
                EXPECT_EQ(n, 3u);
                EXPECT_EQ(f.get32(at + tsk::HANDLER), OBJECT);
                ++st.objects;
                st.count = (int16_t)f.get16(at + 182);
                st.scale = f.get16(at + act::SCALE);
                if (st.count == 32) {  // placed this frame: 64.0 in front of the fighter, in its lane
                    EXPECT_EQ(f.get32(at + act::X), 0x01400000u);
                    EXPECT_EQ(f.get32(at + act::HEIGHT), 0x00A00000u);
                    EXPECT_EQ(f.get32(at + act::DEPTH), 0x00600000u);
                    EXPECT_EQ(f.get8(at + act::MOTION), 27u);
                }
            }
            i += n;
        }
        st.shake = f.get32(vs::SHAKE + 4);
        st.sound = sound;
        st.draws = draws;
        got.push_back(st);
        // The animation stand-in for action 56: one animation frame per frame, shown from tick 0.
        if (st.action == 56) {
            const uint8_t fr = (uint8_t)(f.get8(P + act::FRAME) + 1);
            f.put8(P + act::FRAME, fr);
            f.put16(P + act::FRAME_TIMER, 0);
            if (fr == END_FRAME) f.put8(P + act::ANIM_END, 1);
        }
    }
    // Frames 0 to 2: the pad script walks slots 8 and 16 through down, forward and 0x04; in frame 2 both
    // complete, chooser A takes slot 8 with the changed bit 0x04 (its flag cleared, slot 16's left raised)
    // and starts action 56 in motion mode 38, which the table sends to the placing routine. On animation
    // frame 4 at tick 0 (frame 6) it places the object (32 frames, the fighter's scale 1.5, growing 0.25 a
    // frame from the next run of the task table) and starts a shake of strength 16 over 64 frames with
    // sound 27; the end flag (frame 8) stands the fighter up (action 18, mode 1). Each frame the motion
    // step draws its two crackle chances. Frame 12: the controller, handed out in state 0, stands the
    // fighter once (action 16, mode 2). Frame 13: it picks the opponent and, at 100.0 on the same ground
    // line, presses 0x04 with down held; the held down restarts slots 8 and 16 on their first step, so
    // slot 16's old flag is not timed out. Frame 14: its 1-in-32 chance raises slot 8's flag with the
    // changed word 0x04 and the fighter's chooser starts action 56 again. Frame 15: the controller sees
    // action 56 and goes to steering; its down-and-press completes both slots, but without a changed
    // 0x04 chooser A leaves slot 8 raised. Frames 16 to 20: steering only; the second object (frame 18);
    // the fighter stands in frame 20 and the controller returns to state 16 in frame 21.
    const frame_state want[] = {
        {0, 0x20, 0x0, 0x0, 0, 0, 16, 1, 0, 0, -2, 0x0, 0x0, 0, 2},
        {0, 0x80, 0x0, 0x0, 0, 0, 16, 1, 0, 0, -2, 0x0, 0x0, 0, 2},
        {0, 0x80, 0x4, 0x4, 0, 1, 56, 38, 0, 0, -2, 0x0, 0x0, 0, 2},
        {0, 0x0, 0x0, 0x0, 0, 1, 56, 38, 1, 0, -2, 0x0, 0x0, 0, 2},
        {0, 0x0, 0x0, 0x0, 0, 1, 56, 38, 2, 0, -2, 0x0, 0x0, 0, 2},
        {0, 0x0, 0x0, 0x0, 0, 1, 56, 38, 3, 0, -2, 0x0, 0x0, 0, 2},
        {0, 0x0, 0x0, 0x0, 0, 1, 56, 38, 4, 1, 32, 0x180, 0x80000, 27, 2},
        {0, 0x0, 0x0, 0x0, 0, 1, 56, 38, 5, 1, 31, 0x1C0, 0x80000, 0, 2},
        {0, 0x0, 0x0, 0x0, 0, 1, 18, 1, 0, 1, 30, 0x200, 0x80000, 0, 2},
        {0, 0x0, 0x0, 0x0, 0, 1, 18, 1, 0, 1, 29, 0x240, 0x80000, 0, 2},
        {0, 0x0, 0x0, 0x0, 0, 1, 18, 1, 0, 1, 28, 0x280, 0x80000, 0, 2},
        {0, 0x0, 0x0, 0x0, 0, 1, 18, 1, 0, 1, 27, 0x2C0, 0x80000, 0, 2},
        {16, 0x0, 0x0, 0x0, 0, 1, 16, 2, 0, 1, 26, 0x300, 0x80000, 0, 2},
        {16, 0x20, 0x4, 0x0, 0, 1, 16, 2, 0, 1, 25, 0x340, 0x80000, 0, 11},
        {16, 0x80, 0x0, 0x4, 0, 1, 56, 38, 0, 1, 24, 0x380, 0x80000, 0, 8},
        {17, 0x20, 0x4, 0x0, 1, 1, 56, 38, 1, 1, 23, 0x3C0, 0x80000, 0, 11},
        {17, 0x10, 0x0, 0x0, 1, 1, 56, 38, 2, 1, 22, 0x400, 0x80000, 0, 4},
        {17, 0x10, 0x0, 0x0, 1, 1, 56, 38, 3, 1, 21, 0x440, 0x80000, 0, 4},
        {17, 0x10, 0x0, 0x0, 1, 1, 56, 38, 4, 2, 32, 0x180, 0x80000, 27, 4},
        {17, 0x10, 0x0, 0x0, 1, 1, 56, 38, 5, 2, 31, 0x1C0, 0x80000, 0, 4},
        {17, 0x10, 0x0, 0x0, 1, 1, 18, 1, 0, 2, 30, 0x200, 0x80000, 0, 4},
        {16, 0x10, 0x0, 0x0, 1, 1, 18, 1, 0, 2, 29, 0x240, 0x80000, 0, 4},
    };
    ASSERT_EQ(got.size(), std::size(want));
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], want[i]) << "frame " << i;
    EXPECT_TRUE(f.misses.empty());
}

}  // namespace
