// Two fighters of the versus module frame by frame in test-built guest memory: a kind-8820 fighter played
// from a pad script and a kind-83A0 fighter played by its control task. The 8820 fighter's frame runs its
// reaction step, move-input check (the common recognisers and the kind's eight slots against command
// tables written by the test), checks dispatcher and motion step, all native; the control task's front,
// roaming step, searches, decision and guard step are native too. The animation step is the one
// stand-in: the test advances the frame byte and raises the end flag.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "fighter_rig.h"

namespace {

using fighter_rig::put_step;

constexpr uint32_t P = GT_SCRATCH + 0x1000;  // the kind-8820 fighter
constexpr uint32_t Q = GT_SCRATCH + 0x1400;  // the computer-played kind-83A0 fighter
constexpr uint32_t CTL = GT_SCRATCH;         // Q's control task record
constexpr uint32_t RANDOM = 0x06012336u;
constexpr uint32_t REACTION_STEP = 0x0608E1B8u, MOVE_INPUT = 0x0608D710u, CHECKS = 0x0608E008u,
                   MOTION_STEP = 0x0608E084u, FRONT_83A0 = 0x0608A41Au;
constexpr int END_FRAME = 12;  // the frame whose animation step raises the end flag

// The tables the kind's move-input check reads: slot 14 is down, forward, 0x04 within ten frames each;
// every other slot waits on a test that never holds.
void put_tables(guest_fixture &f) {
    const uint32_t never[] = {vs::COMMANDS_1, vs::COMMANDS_2, vs::COMMANDS_3, vs::COMMANDS_4,
                              vs::COMMANDS_6, 0x060D7880u,    0x060D77E4u,    0x060D7A2Au,
                              0x060D7A42u,    0x060D779Cu,    0x060D7AAEu,    0x060D7AC6u};
    for (uint32_t t : never) put_step(f, t, 100, 99, 0);
    put_step(f, 0x060D776C, 10, 3, 0x20);
    put_step(f, 0x060D776C + 6, 10, 3, 0x80);
    put_step(f, 0x060D776C + 12, 10, 1, 0x04);
    put_step(f, 0x060D776C + 18, 0, 0, 0);
    // The motion step's jump table: one call stub per motion mode 26 to 40.
    for (int i = 0; i < 15; ++i) f.put16(0x0608E0A8 + 2 * i, (uint16_t)(34 + 10 * i));
}

void put_fighter(guest_fixture &f, uint32_t a, uint32_t x, uint8_t side) {
    f.put16(a + act::RUN, 3);
    f.put16(a + act::STATE, 1);
    f.put32(a + act::X, x);
    f.put32(a + act::FLOOR, 0x00A00000);
    f.put32(a + act::HEIGHT, 0x00A00000);
    f.put32(a + act::DEPTH, 0x00200000);
    f.put8(a + act::SAVED_SIDE, side);
    f.put8(a + act::SIDE, side);
    f.put16(a + act::POINTS, 100);
    f.put16(a + act::GAUGE, 10);
    f.put8(a + act::ACTION, 16);
    f.put8(a + act::MOTION, 1);
}

// The state at the end of a frame: P's action, motion mode, slot-14 step and done flag and X; Q's held and
// newly pressed words; the draws of the frame; the control record's guard and retarget timers.
struct frame_state {
    uint32_t p_action, p_mode, p_step, p_done, p_x, q_held, q_pressed;
    int draws;
    uint32_t guard, retarget;
    bool operator==(const frame_state &) const = default;
};

TEST(VsKindsEndToEnd, ScriptedCommandAndComputerControl) {
    guest_fixture f(&vs_module);
    put_tables(f);
    put_fighter(f, P, 0x01000000, 0);
    put_fighter(f, Q, 0x01580000, 1);  // 88.0 to the right of P
    f.put8(Q + act::FACING, 1);        // Q looks toward P
    f.put8(Q + 265, 255);              // Q's chance test always passes
    f.put8(Q + 268, 255);
    f.put8(P + act::CHECKS, 0x04);
    f.put32(k0::STORY_ACTORS + 0, P);
    f.put32(k0::STORY_ACTORS + 4, Q);
    f.put8(k0::DIFFICULTY, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.put16(CTL + ctl::STATE, 16);
    f.put32(CTL + ctl::ACTOR, Q);
    f.put16(CTL + ctl::RETARGET, 0);
    // The kernel's run-time routines (absolute value, unsigned remainder) and the common motion step, whose
    // jump table is module data this image does not hold.
    f.stub(0x0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(0x0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
    f.stub(vs::F_0606A534);
    int draws = 0;
    f.stub(RANDOM, [&](sh2_ctx &c) {
        ++draws;
        c.r[0] = 0x0401;  // no 1-in-N rule fires; odd; timer 1025; chance 1; 1025 % 3 = 2
    });

    // The pad script: down, forward, then 0x04; nothing after.
    const uint16_t held[] = {0x20, 0x80, 0x80};
    const uint16_t pressed[] = {0, 0, 0x04};
    std::vector<frame_state> got;
    for (int frame = 0; frame < 14; ++frame) {
        SCOPED_TRACE(frame);
        draws = 0;
        f.put16(P + act::HELD, frame < 3 ? held[frame] : 0);
        f.put16(P + act::PRESSED, frame < 3 ? pressed[frame] : 0);
        for (uint32_t step : {REACTION_STEP, MOVE_INPUT, CHECKS, MOTION_STEP}) {
            f.c.r[4] = P;
            f.run(step);
        }
        f.c.r[4] = CTL;
        f.run(FRONT_83A0);
        got.push_back({f.get8(P + act::ACTION), f.get8(P + act::MOTION), f.get8(P + 344), f.get8(P + 346),
                       f.get32(P + act::X), f.get16(Q + act::HELD), f.get16(Q + act::PRESSED), draws,
                       f.get16(CTL + ctl::GUARD), f.get16(CTL + ctl::RETARGET)});
        EXPECT_EQ(f.get32(CTL + ctl::TARGET), P);
        EXPECT_EQ(f.get32(CTL + ctl::OPPONENT), P);
        // The animation stand-in: one frame per frame, the end at END_FRAME.
        f.put8(P + act::FRAME, (uint8_t)(f.get8(P + act::FRAME) + 1));
        if (frame + 1 == END_FRAME) f.put8(P + act::ANIM_END, 1);
    }
    // P: the third input completes slot 14 and check 0x04 starts action 220 (mode 33) at once; it moves
    // 6.0 a frame, 16.0 on animation frame 7, stands still after it and stands up when the animation
    // ends. Q: its control task picks P once (timer 1025), presses 0x04 at 88.0 (the odd ladder), holds
    // the guard from the frame after P's action starts until 8 frames after its frame 1, then presses
    // again with the direction toward P at 30.0.
    const frame_state want[] = {
        {16, 1, 3, 0, 0x01000000, 0, 4, 8, 0, 0x401},    {16, 1, 6, 0, 0x01000000, 0, 4, 6, 0, 0x400},
        {220, 33, 0, 0, 0x01060000, 0, 4, 6, 8, 0x3FF},  {220, 33, 0, 0, 0x010C0000, 2, 0, 6, 8, 0x3FE},
        {220, 33, 0, 0, 0x01120000, 2, 0, 6, 7, 0x3FD},  {220, 33, 0, 0, 0x01180000, 2, 0, 6, 6, 0x3FC},
        {220, 33, 0, 0, 0x011E0000, 2, 0, 6, 5, 0x3FB},  {220, 33, 0, 0, 0x01240000, 2, 0, 6, 4, 0x3FA},
        {220, 33, 0, 0, 0x012A0000, 2, 0, 6, 3, 0x3F9},  {220, 33, 0, 0, 0x013A0000, 2, 0, 6, 2, 0x3F8},
        {220, 33, 0, 0, 0x013A0000, 2, 0, 6, 1, 0x3F7},  {220, 33, 0, 0, 0x013A0000, 2, 0, 6, 0, 0x3F6},
        {16, 1, 0, 0, 0x013A0000, 0x40, 4, 6, 0, 0x3F5}, {16, 1, 0, 0, 0x013A0000, 0x40, 4, 6, 0, 0x3F4},
    };
    ASSERT_EQ(got.size(), std::size(want));
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], want[i]) << "frame " << i;
    EXPECT_TRUE(f.misses.empty());
}

}  // namespace
