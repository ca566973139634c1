// VS.BIN's character kind 060CB118: motion modes 26 and 27 (the pulses, the children, the move, the end)
// and 28 and 29 (the steered slide and its brake, the pull with its effect requests).
#include "guest/vs/vs.h"
#include "kindcb118_rig.h"

namespace {

// Runs the handlers of motion modes 26 to 29 one tick at a time and checks the object's fields,
// the calls made and, where one appears, the child or effect request. The tests share one pattern:
// build a rig, let mode_rig stub the outside routines, write the object at A, run one handler and
// read back memory and calls. A handler picks its pulse from the frame timer, animation frame or
// action, moves the object, and ends by jumping to STAND. RESET goes with a change of action
// inside modes 28 and 29.
const uint32_t STAND = vs::F_0606BAF8, RESET = vs::F_0606D6E8, PULSE = vs::F_060700D2;
// The order counts: the child test expects these calls in array order and pairs each with the
// offset of the same index.
const uint32_t SETUP[5] = {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0};

// Stubs what the mode handlers call, so that the calls are recorded and the tests stay on the
// handler itself. The pointer returned is the rig passed in, so it lives only as long as the
// caller's rig.
kindcb118_rig *mode_rig(kindcb118_rig &g) {
    for (uint32_t s : SETUP) g.f.stub(s);
    // 060094F4 and 06009478 are not stubbed here although the child tests expect them among the
    // services; the rig answers for those, and its room flag decides whether there is space for a
    // child.
    for (uint32_t s : {STAND, RESET, PULSE, vs::F_0607052C, k0::F_060082B4, vs::F_060790F4}) g.f.stub(s);
    return &g;
}

// Mode 26 by the frame timer: the pulse's divisor and phase step, a child on every fourth tick from 24,
// the stand once the timer passes 63.
TEST(VsKindCB118Modes, Mode26Phases) {
    struct row {
        // The timer is signed: -1 belongs to the first phase together with 0 to 15, so it must not
        // be compared as 65535.
        int16_t timer;
        int d;
        // From 0x10 the phase moves by 0x10 up to timer 15, by 0x26 from 16 to 23 and by 0x40
        // after that. Timer 24 drops the old phase and starts at 0x300, which gives 0x340 after
        // the step.
        uint32_t phase_before, phase_after;
        // From 24 on a child comes when the timer is a multiple of four: 24, 28 and 64 have one,
        // 25 and 63 do not. At 64 the child and the stand fall on the same tick.
        bool child, stand;
    } rows[] = {
        {-1, 128, 0x10, 0x20, false, false}, {15, 128, 0x10, 0x20, false, false},
        {16, 128, 0x10, 0x36, false, false}, {23, 128, 0x10, 0x36, false, false},
        {24, 512, 0x10, 0x340, true, false}, {25, 512, 0x10, 0x50, false, false},
        {28, 512, 0x10, 0x50, true, false},  {63, 512, 0x10, 0x50, false, false},
        {64, 512, 0x10, 0x50, true, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << "timer " << r.timer);
        kindcb118_rig g;
        mode_rig(g);
        // Three values, because one child of mode 26 draws three random numbers for its speeds.
        g.f.random_script({0x12345, 0x67, 0x89});
        g.f.put16(A + act::FRAME_TIMER, (uint16_t)r.timer);
        g.f.put32(A + act::MOTION_WORD, r.phase_before);
        g.f.put32(A + act::VX, 0x20000);
        g.f.put32(A + act::VHEIGHT, 0xFFFF0000u);
        g.f.put32(A + act::X, 0x100000);
        g.f.put32(A + act::HEIGHT, 0x200000);
        g.f.run(vs::F_060CB58C);
        // On tick 24 the restart comes before the sine, so the scale words already follow 0x300
        // and not the phase stored beforehand.
        const uint32_t a = r.timer == 24 ? 0x300 : r.phase_before;
        // tdiv drops the fraction toward zero, as the routine's division does: -300 over 128
        // counts as -2, where an arithmetic shift would give -3.
        EXPECT_EQ((int16_t)g.f.get16(A + act::STRETCH_X), (int16_t)(256 + tdiv(kindcb118_sine(a), r.d)));
        EXPECT_EQ((int16_t)g.f.get16(A + act::STRETCH_Y),
                  (int16_t)(256 + tdiv(kindcb118_sine(a + 512), r.d)));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::MOTION_WORD)), gt_hex(r.phase_after));
        // The sound call stands in for the child here, as it is the last step of making one; the
        // child's fields are checked in the Children test.
        EXPECT_EQ(g.calls_to(k0::F_060082B4).size(), r.child ? 1u : 0u);
        EXPECT_EQ(g.calls_to(STAND).size(), r.stand ? 1u : 0u);
        for (const call_rec &c : g.calls_to(STAND)) {
            EXPECT_EQ(c.r[4], A);
            // PR still holds the outer return address, so STAND is reached by a jump as the
            // handler's last act and not by a call that comes back into it.
            EXPECT_EQ(c.pr, SH2_SENTINEL_PR);
        }
        // the move: facing 0 adds the x speed
        EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), gt_hex(0x120000u));
        // Height speed -1.0 takes 32.0 down to 31.0. The move is the same in all rows, including
        // the one that ends in the stand.
        EXPECT_EQ(gt_hex(g.f.get32(A + act::HEIGHT)), gt_hex(0x1F0000u));
    }
}

struct child_case {
    const char *name;
    uint32_t entry;
    // The raw random values in the order the routine draws them; they are large so that the
    // reduction to a range shows in the expected speeds.
    std::vector<uint32_t> randoms;
    // Expected 16.16 values of the child. In mode 26 the x offset is 0x30 * 1024 = 0xC000, so x is
    // 0x640000 - 0xC000 = 0x634000, taken away because the parent has facing 1. The random
    // 0xFFFFFFFF leaves 0xFFFF after the remainder by 0x30000, which is vx.
    uint32_t x, y, vx, vy, vz;
};

// The child of modes 26 and 27: allocation, set-up sequence, fields, the copy and sound 29, in order.
TEST(VsKindCB118Modes, Children) {
    // parent: x 100.0, height 50.0, depth 96.0, words +166 = 0x30, +168 = 0x20, facing 1
    const child_case rows[] = {
        {"mode 26",
         vs::F_060CB58C,
         {0xFFFFFFFFu, 0x3FFFF, 0x12345},
         0x640000u - 0x30 * 1024u,
         0x320000u - 0x20 * 0x4800u,
         0xFFFFFFFFu % 0x30000u,
         0u - 0x40000u - 0x1FFFFu,
         0x2345u - 0x4000u},
        {"mode 27",
         vs::F_060CB8A0,
         {0x1FFFF},
         0x640000u - 0x30 * 0x1C00u,
         0x320000u - 0x20 * 0x3200u,
         0x80000u,
         0u - 0xFFFFu,
         0},
    };
    for (const child_case &r : rows) {
        SCOPED_TRACE(r.name);
        kindcb118_rig g;
        mode_rig(g);
        // Pads the script to three values; mode 27 draws only one, so its two zeros are filler.
        g.f.random_script(
            {r.randoms[0], r.randoms.size() > 1 ? r.randoms[1] : 0, r.randoms.size() > 2 ? r.randoms[2] : 0});
        if (r.entry == vs::F_060CB58C) {
            // 28 is a child tick without the phase restart that belongs to 24.
            g.f.put16(A + act::FRAME_TIMER, 28);
        } else {
            // Frame 1 with a timer other than 0: on timer 0 the phase would restart and the 0xC0
            // set below would be lost, and with it the step onto 256 that brings the child.
            g.f.put8(A + act::FRAME, 1);
            g.f.put16(A + act::FRAME_TIMER, 3);
            g.f.put32(A + act::MOTION_WORD, 0xC0);  // + 64 = 256
        }
        g.f.put32(A + act::X, 0x640000);
        g.f.put32(A + act::HEIGHT, 0x320000);
        g.f.put32(A + act::DEPTH, 0x600000);
        g.f.put16(A + act::SCALE_X, 0x30);
        g.f.put16(A + act::SCALE_Y, 0x20);
        g.f.put16(A + act::SCALE, 0xFFF5);  // -11: a quarter toward zero is -2, times 3
        g.f.put16(A + act::DEPTH_BIAS, 0x0041);
        g.f.put8(A + act::FACING, 1);
        g.f.put8(A + act::BIT, 5);
        g.f.put8(A + act::SAVED_SIDE, 2);
        // A background of 0x77 makes an unwritten field visible: the zeros expected in AX and
        // MOTION_WORD have to come from the set-up code or from the handler.
        g.f.fill(CHILD, CHILD + 320, 0x77);
        g.f.run(r.entry);
        // Stops the test if a service is missing or out of order, since the lines below take
        // element 0 of each call list without checking it.
        ASSERT_EQ(g.services(),
                  (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478, SETUP[0], SETUP[1], SETUP[2],
                                         SETUP[3], SETUP[4], vs::F_0607052C, k0::F_060082B4}));
        const auto alloc = g.calls_to(k0::F_06009478)[0];
        // The size given here, 320 bytes, is also the length of the area filled above.
        EXPECT_EQ(g.calls_to(k0::F_060094F4)[0].r[4], 320u);
        EXPECT_EQ(alloc.r[4], 176u);
        EXPECT_EQ(alloc.r[5], 528u);
        EXPECT_EQ(alloc.r[6], 3u);
        EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(vs::F_0607C6E2));
        const uint32_t offs[5] = {0, 76, 100, 120, 196};
        // Each set-up routine gets the address of its own part inside the child, not the child's
        // start, except the first, whose offset is 0.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(gt_hex(g.calls_to(SETUP[i])[0].r[4]), gt_hex(CHILD + offs[i]));
        const auto copy = g.calls_to(vs::F_0607052C)[0];
        // Parent in R4 and child in R5; swapping them would turn the copy round.
        EXPECT_EQ(copy.r[4], A);
        EXPECT_EQ(copy.r[5], CHILD);
        EXPECT_EQ(g.calls_to(k0::F_060082B4)[0].r[4], 29u);
        EXPECT_EQ(g.f.get8(CHILD + obj::KIND), 1u);
        EXPECT_EQ(g.f.get8(CHILD + act::ACTION), 7u);
        EXPECT_EQ(g.f.get8(CHILD + act::MOTION), 4u);
        EXPECT_EQ(g.f.get16(CHILD + act::COLOUR), 64u);
        EXPECT_EQ(gt_hex(g.f.get32(CHILD + act::X)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(g.f.get32(CHILD + act::HEIGHT)), gt_hex(r.y));
        EXPECT_EQ(gt_hex(g.f.get32(CHILD + act::DEPTH)), gt_hex(0x600000u));
        // The x speed stays positive even though the facing is 1: the direction is carried by the
        // facing copied to the child, not by the sign of the speed.
        EXPECT_EQ(gt_hex(g.f.get32(CHILD + act::VX)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(g.f.get32(CHILD + act::VHEIGHT)), gt_hex(r.vy));
        EXPECT_EQ(gt_hex(g.f.get32(CHILD + act::VDEPTH)), gt_hex(r.vz));
        EXPECT_EQ(g.f.get32(CHILD + act::AX), 0u);
        EXPECT_EQ(g.f.get32(CHILD + act::AHEIGHT), 0x1000u);
        EXPECT_EQ(g.f.get32(CHILD + act::MOTION_WORD), 0u);
        EXPECT_EQ(g.f.get8(CHILD + act::FACING), 1u);
        // One more than the parent's 0x41, unlike the effect request of mode 29, which passes the
        // bias on unchanged.
        EXPECT_EQ(g.f.get16(CHILD + act::DEPTH_BIAS), 0x42u);
        // The order of the sums matters: -11 / 4 is -2 and times 3 gives -6, while multiplying
        // first would give -33 / 4 = -8.
        EXPECT_EQ((int16_t)g.f.get16(CHILD + act::SCALE), -6);
        EXPECT_EQ(g.f.get16(CHILD + obj::LIFE), 0x3FFFu);
        EXPECT_EQ(g.f.get8(CHILD + act::BIT), 5u);
        EXPECT_EQ(g.f.get8(CHILD + act::SAVED_SIDE), 2u);
        EXPECT_EQ(gt_hex(g.f.get32(CHILD + obj::PARENT)), gt_hex(A));
    }
}

// No room for the child: no set-up, no sound; the mode moves on.
TEST(VsKindCB118Modes, ChildWithoutRoom) {
    for (uint32_t entry : {vs::F_060CB58C, vs::F_060CB8A0}) {
        SCOPED_TRACE(gt_hex(entry));
        kindcb118_rig g;
        mode_rig(g);
        g.room = false;
        // Both entries are put on a tick that would make a child, so the missing set-up calls come
        // from the lack of room and not from the timing.
        g.f.put16(A + act::FRAME_TIMER, entry == vs::F_060CB58C ? 24 : 3);
        g.f.put8(A + act::FRAME, entry == vs::F_060CB58C ? 0 : 1);
        g.f.put32(A + act::MOTION_WORD, 0xC0);
        g.f.put32(A + act::VX, 0x10000);
        g.f.run(entry);
        // The two calls are the attempt itself; nothing may follow them, because without room
        // there is no child to write to.
        EXPECT_EQ(g.services(), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
        // The parent must still move by its speed of 1.0 on a tick where the child failed.
        EXPECT_EQ(g.f.get32(A + act::X), 0x10000u);
    }
}

// Mode 27 by the animation frame: frame 0 squashes, frame 1 restarts the phase on its first tick and
// counts it by 64 (wrapping), frame 2 only moves (facing 1 subtracts) and checks the timer.
TEST(VsKindCB118Modes, Mode27Frames) {
    struct row {
        const char *name;
        uint8_t frame;
        int16_t timer;
        // Frame 0 steps by 0x20 and does not wrap, so 0x3F0 becomes 0x410. Frame 1 steps by 0x40
        // and wraps at 0x400, so 0x3F0 becomes 0x430 and is stored as 0x30.
        uint32_t phase, phase_after;
        bool pulsed, stand;
    } rows[] = {
        {"frame 0", 0, 5, 0x3F0, 0x410, true, false},
        {"frame 1, first tick", 1, 0, 0x3F0, 0x40, true, false},
        {"frame 1 wraps", 1, 7, 0x3F0, 0x30, true, false},
        {"frame 2", 2, 63, 0x3F0, 0x3F0, false, false},
        {"frame 2, timer 64", 2, 64, 0x3F0, 0x3F0, false, true},
        {"frame 0, timer 64: stands after the pulse", 0, 64, 0x3F0, 0x410, true, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kindcb118_rig g;
        mode_rig(g);
        g.f.put8(A + act::FRAME, r.frame);
        g.f.put16(A + act::FRAME_TIMER, (uint16_t)r.timer);
        g.f.put32(A + act::MOTION_WORD, r.phase);
        g.f.put8(A + act::FACING, 1);
        g.f.put32(A + act::X, 0x100000);
        g.f.put32(A + act::VX, 0x8000);
        // A marker value: frame 2 must leave the scale word alone, and 0x1111 shows any write to
        // it.
        g.f.put16(A + act::STRETCH_X, 0x1111);
        g.f.run(vs::F_060CB8A0);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::MOTION_WORD)), gt_hex(r.phase_after));
        if (r.frame == 0) {
            // In frame 0 the x word takes the sine 512 further on and the y word the plain phase,
            // the other way round from mode 26, and y rests at 224 instead of 256.
            EXPECT_EQ((int16_t)g.f.get16(A + act::STRETCH_X),
                      (int16_t)(256 + tdiv(kindcb118_sine(0x3F0 + 512), 256)));
            EXPECT_EQ((int16_t)g.f.get16(A + act::STRETCH_Y),
                      (int16_t)(224 + tdiv(kindcb118_sine(0x3F0), 256)));
        } else if (r.frame == 1) {
            // On the first tick the phase is set to 0 before the sine is taken, so the old 0x3F0
            // plays no part.
            const uint32_t a = r.timer == 0 ? 0 : 0x3F0;
            EXPECT_EQ((int16_t)g.f.get16(A + act::STRETCH_X), (int16_t)(256 + tdiv(kindcb118_sine(a), 256)));
        } else {
            EXPECT_EQ(g.f.get16(A + act::STRETCH_X), 0x1111u);
        }
        EXPECT_EQ(g.f.get32(A + act::X), 0xF8000u);
        // The end test looks at the timer and not at the frame: 63 goes on, and 64 stands in frame
        // 0 as well as in frame 2.
        EXPECT_EQ(g.calls_to(STAND).size(), r.stand ? 1u : 0u);
        for (const call_rec &c : g.calls_to(STAND)) {
            EXPECT_EQ(c.r[4], A);
            EXPECT_EQ(c.pr, SH2_SENTINEL_PR);
        }
    }
}

// Mode 28: the wind-up, the steering in 0.25 steps within +-6.0, the countdown, the brake, the stand.
TEST(VsKindCB118Modes, Mode28) {
    struct row {
        const char *name;
        uint8_t action, end;
        // 0x40 steers toward smaller x and 0x80 toward larger x, and both may be held at once.
        uint16_t held;
        int16_t timer;
        // Speeds are 16.16, with 0x4000 as one steering step. 0x40 is handled before 0x80: at -6.0
        // with both held the limit blocks the first and the second still adds, which leaves
        // 0xFFFA4000 or -5.75. In the other order the result would be -6.0 again.
        uint32_t vx, vx_after;
        uint8_t action_after;
        // The countdown is tested before it is lowered, and only a negative value ends action 217:
        // 0 becomes -1 and the slide goes on, then -1 is left as it is and the action turns to
        // 218.
        int16_t timer_after;
        bool reset, stand;
        uint32_t amplitude;
    } rows[] = {
        {"216 held", 216, 0, 0, 5, 0, 0, 216, 5, false, false, 16},
        {"216 ends", 216, 1, 0, 5, 0, 0, 217, 5, true, false, 16},
        {"217 toward -x", 217, 0, 0x40, 5, 0, 0xFFFFC000u, 217, 4, false, false, 32},
        {"217 at -6.0", 217, 0, 0x40, 5, 0xFFFA0000u, 0xFFFA0000u, 217, 4, false, false, 32},
        {"217 at 6.0", 217, 0, 0x80, 5, 0x60000u, 0x60000u, 217, 4, false, false, 32},
        {"217 both cancel", 217, 0, 0xC0, 5, 0x10000u, 0x10000u, 217, 4, false, false, 32},
        {"217 at -6.0, both", 217, 0, 0xC0, 5, 0xFFFA0000u, 0xFFFA4000u, 217, 4, false, false, 32},
        {"217 countdown 0 goes on", 217, 0, 0, 0, 0, 0, 217, -1, false, false, 32},
        {"217 countdown out", 217, 0, 0, -1, 0x8000, 0x8000, 218, -1, true, false, 32},
        {"218 speed 1.0 stops", 218, 0, 0, 0, 0x10000u, 0, 218, 0, false, false, 16},
        {"218 negative stops", 218, 0, 0, 0, 0xFFFFC000u, 0, 218, 0, false, false, 16},
        {"218 0.5 to 0.25", 218, 0, 0, 0, 0x8000u, 0x4000u, 218, 0, false, false, 16},
        {"218 0.25 to 0", 218, 0, 0, 0, 0x4000u, 0, 218, 0, false, false, 16},
        {"218 below 0.25 kept", 218, 0, 0, 0, 0x2000u, 0x2000u, 218, 0, false, false, 16},
        {"218 ends", 218, 1, 0, 0, 0, 0, 218, 0, false, true, 16},
        {"other action", 219, 1, 0xC0, 0, 0x8000u, 0x8000u, 219, 0, false, false, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kindcb118_rig g;
        mode_rig(g);
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::ANIM_END, r.end);
        g.f.put16(A + act::HELD, r.held);
        g.f.put16(A + act::MODE_TIMER, (uint16_t)r.timer);
        g.f.put32(A + act::VX, r.vx);
        g.f.put32(A + act::X, 0x1000000);
        g.f.put8(A + act::FACING, 1);  // the slide moves in world x
        g.f.run(vs::F_060CBB08);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VX)), gt_hex(r.vx_after));
        // RESET goes with the change of action, from 216 to 217 when the animation ends and from
        // 217 to 218 when the countdown is out; without a change there is no reset.
        EXPECT_EQ(g.f.get8(A + act::ACTION), r.action_after);
        EXPECT_EQ((int16_t)g.f.get16(A + act::MODE_TIMER), r.timer_after);
        EXPECT_EQ(g.calls_to(RESET).size(), r.reset ? 1u : 0u);
        EXPECT_EQ(g.calls_to(STAND).size(), r.stand ? 1u : 0u);
        for (const call_rec &c : g.calls_to(STAND)) {
            EXPECT_EQ(c.r[4], A);
            EXPECT_EQ(c.pr, SH2_SENTINEL_PR);
        }
        const auto pulses = g.calls_to(PULSE);
        // Asserted because pulses[0] is read next; amplitude 0 means that no pulse may be called
        // at all, as for action 219.
        ASSERT_EQ(pulses.size(), r.amplitude ? 1u : 0u);
        if (r.amplitude) {
            EXPECT_EQ(pulses[0].r[4], A + 120);
            EXPECT_EQ(pulses[0].r[5], r.amplitude);
            EXPECT_EQ(pulses[0].r[6], 64u);
        }
        // 217 moves by the steered speed, 218 by the speed before its brake
        const uint32_t moved = r.action == 217 ? r.vx_after : r.action == 218 ? r.vx : 0;
        // The sum wraps in 32 bits, so a negative speed works too: 0x1000000 + 0xFFFFC000 is
        // 0xFFC000. In the row from 0.5 to 0.25 the object still moves by the full 0x8000, since
        // the brake comes after the move.
        EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), gt_hex(0x1000000u + moved));
    }
}

// Mode 29's wind-up and the end of the pull.
TEST(VsKindCB118Modes, Mode29Actions) {
    struct row {
        const char *name;
        uint8_t action, end;
        int16_t timer;
        uint8_t action_after;
        // The wind-up of 220 does not touch the timer, not even on the tick that changes to 221.
        // In 221 it drops by one until it is negative, and the tick that finds it negative leaves
        // it at -1 and stands.
        int16_t timer_after;
        bool reset, stand;
    } rows[] = {
        {"220 held", 220, 0, 3, 220, 3, false, false},
        {"220 ends", 220, 1, 3, 221, 3, true, false},
        {"221 counts", 221, 0, 3, 221, 2, false, false},
        {"221 at 0 goes on", 221, 0, 1, 221, 0, false, false},
        {"221 out: stand", 221, 0, -1, 221, -1, false, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kindcb118_rig g;
        mode_rig(g);
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::ANIM_END, r.end);
        g.f.put16(A + act::MODE_TIMER, (uint16_t)r.timer);
        // Phase 0x100 puts the y word's sine at 0x100 + 512 = 0x300, the argument used below.
        g.f.put32(A + act::MOTION_WORD, 0x100);
        g.f.run(vs::F_060CBC84);
        EXPECT_EQ(g.f.get8(A + act::ACTION), r.action_after);
        EXPECT_EQ((int16_t)g.f.get16(A + act::MODE_TIMER), r.timer_after);
        EXPECT_EQ(g.calls_to(RESET).size(), r.reset ? 1u : 0u);
        EXPECT_EQ(g.calls_to(STAND).size(), r.stand ? 1u : 0u);
        for (const call_rec &c : g.calls_to(STAND)) {
            EXPECT_EQ(c.r[4], A);
            EXPECT_EQ(c.pr, SH2_SENTINEL_PR);
        }
        // The action before the tick decides: the row that changes from 220 to 221 still pulses
        // with divisor 256 and step 0x20. The last row shows that the pulse is also done on the
        // tick that stands.
        const int d = r.action == 220 ? 256 : 512;
        EXPECT_EQ((int16_t)g.f.get16(A + act::STRETCH_X), (int16_t)(256 + tdiv(kindcb118_sine(0x100), d)));
        EXPECT_EQ((int16_t)g.f.get16(A + act::STRETCH_Y), (int16_t)(256 + tdiv(kindcb118_sine(0x300), d)));
        EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), r.action == 220 ? 0x120u : 0x140u);
    }
}

// The effect request of mode 29 on every fourth count, in full.
TEST(VsKindCB118Modes, Mode29Request) {
    const uint32_t Q = vs::SPAWN_REQUEST;
    // The test is on the count before it is lowered, since 8 makes a request though it becomes 7.
    // A negative multiple of four, -4, counts as well, and 6 does not.
    for (int16_t timer : {8, -4, 6}) {
        SCOPED_TRACE(timer);
        kindcb118_rig g;
        mode_rig(g);
        // The values are reduced by the remainder of 0xC00000, or 192.0, in the order x, height,
        // depth: 0xC00005 leaves 5, 0x17 stays, and 0xFFFFFFFF leaves 0x3FFFFF.
        g.f.random_script({0xC00005u, 0x17u, 0xFFFFFFFFu});
        g.f.put8(A + act::ACTION, 221);
        g.f.put16(A + act::MODE_TIMER, (uint16_t)timer);
        g.f.put32(A + act::X, 0x1000000);
        g.f.put32(A + act::HEIGHT, 0x800000);
        g.f.put32(A + act::DEPTH, 0x600000);
        g.f.put16(A + act::SCALE, 0x100);
        g.f.put16(A + act::SCALE_X, 0x20);
        g.f.put16(A + act::SCALE_Y, 0x10);
        g.f.put16(A + act::DEPTH_BIAS, 0x33);
        g.f.put8(A + act::FACING, 0);
        g.f.put16(Q + 44, 0xBEEF);  // not written
        g.f.run(vs::F_060CBC84);
        const auto spawns = g.calls_to(vs::F_060790F4);
        if (timer == 6) {
            EXPECT_TRUE(spawns.empty());
            continue;
        }
        ASSERT_EQ(spawns.size(), 1u);
        EXPECT_EQ(spawns[0].r[4], Q);
        // Taking 0x600000 (96.0) off a random value under 192.0 spreads the point from -96.0 up to
        // just under 96.0 around its centre. For x that is 0x1000000 + 0x200000 + 5 - 0x600000 =
        // 0xC00005.
        EXPECT_EQ(gt_hex(g.f.get32(Q + 4)), gt_hex(0x1000000u + 0x20 * 0x10000u + 5u - 0x600000u));
        EXPECT_EQ(gt_hex(g.f.get32(Q + 8)), gt_hex(0x800000u - 0x100 * 0x3000u + 0x17u - 0x600000u));
        EXPECT_EQ(gt_hex(g.f.get32(Q + 12)), gt_hex(0x600000u + 0xFFFFFFFFu % 0xC00000u - 0x600000u));
        for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(g.f.get32(Q + o), 0u);
        EXPECT_EQ(g.f.get32(Q + 28), 0x1000000u);
        // The second point is the object's own place without any random part; only its height is
        // raised, by 0x10 * 0x4400 = 0x44000, to 0x7BC000.
        EXPECT_EQ(gt_hex(g.f.get32(Q + 32)), gt_hex(0x800000u - 0x10 * 0x4400u));
        EXPECT_EQ(g.f.get32(Q + 36), 0x600000u);
        EXPECT_EQ(g.f.get16(Q + 40), 128u);
        EXPECT_EQ(g.f.get16(Q + 42), 0x100u);
        EXPECT_EQ(g.f.get16(Q + 44), 0xBEEFu);
        EXPECT_EQ(g.f.get16(Q + 46), 0x33u);
        EXPECT_EQ(g.f.get16(Q + 50), 392u);
        EXPECT_EQ(g.f.get8(Q + 52), 75u);
        EXPECT_EQ(g.f.get8(Q + 54), 20u);
        EXPECT_EQ(g.f.get8(Q + 55), 0u);
        // The first long names the object that made the request.
        EXPECT_EQ(gt_hex(g.f.get32(Q)), gt_hex(A));
    }
}

// The pull: who is pulled and which way. The object at x 1000.0 facing +x: the reach is the open
// interval (1000.0, 1768.0) in x, under 128.0 in height and depth.
TEST(VsKindCB118Modes, Mode29Pull) {
    struct row {
        const char *name;
        uint8_t side;
        int32_t dx, dy, dz;  // from the object, whole units
        // The pull is 4.0 per tick toward the object, whatever the distance: 1 and 767 units in
        // front get the same step as 100, while 0 and 768 get none.
        int32_t moved;       // x change, 16.16
    } rows[] = {
        {"in front", 1, 100, 0, 0, -0x40000},
        {"just in front", 1, 1, 127, -127, -0x40000},
        {"level", 1, 0, 0, 0, 0},
        {"768.0 in front", 1, 768, 0, 0, 0},
        {"767.0 in front", 1, 767, 0, 0, -0x40000},
        {"behind", 1, -5, 0, 0, 0},
        {"too high", 1, 100, -128, 0, 0},
        {"too deep", 1, 100, 0, 128, 0},
        {"same side", 0, 100, 0, 0, 0},
        {"no side", 255, 100, 0, 0, 0},
    };
    constexpr uint32_t E = GT_SCRATCH + 0x400;
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kindcb118_rig g;
        mode_rig(g);
        g.f.put8(A + act::ACTION, 221);
        // 5 is no multiple of four, so no effect request mixes into this test, and it is not
        // negative, so the pull does not end.
        g.f.put16(A + act::MODE_TIMER, 5);
        g.f.put32(A + act::X, 1000u << 16);
        g.f.put8(A + act::SAVED_SIDE, 0);
        // The object stands in the list it scans and must pass over itself; the check on its own x
        // below proves that it did.
        g.f.put32(k0::STORY_ACTORS + 4 * 3, A);  // the object itself: same side
        // A high entry with unset ones before it, so the scan has to step over empty entries and
        // reach at least this one.
        g.f.put32(k0::STORY_ACTORS + 4 * 31, E);
        g.f.put8(E + act::SAVED_SIDE, r.side);
        g.f.put32(E + act::X, (uint32_t)(1000 + r.dx) << 16);
        // The cast comes before the shift because dy and dz can be negative; -128 becomes
        // 0xFF800000, which is -128.0 in 16.16.
        g.f.put32(E + act::HEIGHT, (uint32_t)r.dy << 16);
        g.f.put32(E + act::DEPTH, (uint32_t)r.dz << 16);
        g.f.run(vs::F_060CBC84);
        EXPECT_EQ(gt_hex(g.f.get32(E + act::X)), gt_hex(((uint32_t)(1000 + r.dx) << 16) + (uint32_t)r.moved));
        EXPECT_EQ(g.f.get32(A + act::X), 1000u << 16);
    }
}

// Facing -x: the reach lies toward smaller x, and an opponent there is pulled toward larger x.
TEST(VsKindCB118Modes, Mode29PullFacingBack) {
    constexpr uint32_t E = GT_SCRATCH + 0x400;
    for (int32_t dx : {-100, 100}) {
        SCOPED_TRACE(dx);
        kindcb118_rig g;
        mode_rig(g);
        g.f.put8(A + act::ACTION, 221);
        g.f.put16(A + act::MODE_TIMER, 5);
        g.f.put8(A + act::FACING, 1);
        g.f.put32(A + act::X, 1000u << 16);
        // Entry 0 this time, so the start of the list is covered as well as the high entry of the
        // test before.
        g.f.put32(k0::STORY_ACTORS, E);
        g.f.put8(E + act::SAVED_SIDE, 1);
        g.f.put32(E + act::X, (uint32_t)(1000 + dx) << 16);
        g.f.run(vs::F_060CBC84);
        // At 900.0 the opponent moves to 904.0; at 1100.0 it is behind the object and stays.
        EXPECT_EQ(g.f.get32(E + act::X), ((uint32_t)(1000 + dx) << 16) + (dx < 0 ? 0x40000u : 0u));
    }
}

}  // namespace
