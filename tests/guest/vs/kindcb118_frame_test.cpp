// VS.BIN's character kind 060CB118: the motion step (pulse by action, mode dispatch, re-run) and the
// five scale pulses.
#include "guest/vs/vs.h"
#include "kindcb118_rig.h"

namespace {

// Runs the motion step at 060CC312 and the pulse routines on a character object at A, then checks
// the calls they make and the fields they leave. One motion step first picks a pulse by the
// action, then goes to the handler of the motion mode or to SHARED, and last runs CHECKS when the
// re-run byte asks for it. Every case builds its own rig, fills the fields it depends on, runs one
// entry and compares the recorded addresses in call order, so calls from an earlier row cannot
// leak into a later one.
const uint32_t PULSE = vs::F_060700D2, SHARED = vs::F_0606A534, CHECKS = vs::F_060CC2C8;

TEST(VsKindCB118Frame, PulseByAction) {
    struct row {
        uint8_t action;
        // The rows stand on both sides of the range edges: 16 and 22 give 8 and 32, 23 gives 16
        // and 64, while 15 and 24 give no pulse. A row names a shared pulse, an own pulse or
        // neither, but not both.
        uint32_t amplitude, step;  // the shared pulse, 0 = none
        uint32_t own;              // the kind's own pulse, 0 = none
    } rows[] = {
        {15, 0, 0, 0},
        {16, 8, 32, 0},
        {22, 8, 32, 0},
        {23, 16, 64, 0},
        {24, 0, 0, 0},
        {25, 0, 0, vs::F_060CB274},
        {26, 0, 0, vs::F_060CB2E4},
        {27, 16, 64, 0},
        {29, 16, 64, 0},
        {30, 0, 0, 0},
        {50, 16, 64, 0},
        {51, 16, 64, 0},
        {95, 0, 0, 0},
        {96, 32, 64, 0},
        {100, 32, 64, 0},
        {101, 0, 0, vs::F_060CB464},
        {102, 32, 64, 0},
        {105, 32, 64, 0},
        {106, 0, 0, 0},
        {107, 0, 0, vs::F_060CB4E8},
        {111, 32, 64, 0},
        {112, 0, 0, vs::F_060CB368},
        {113, 32, 64, 0},
        {162, 32, 64, 0},
        {163, 0, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << "action " << (int)r.action);
        kindcb118_rig g(
            {PULSE, SHARED, vs::F_060CB274, vs::F_060CB2E4, vs::F_060CB464, vs::F_060CB4E8, vs::F_060CB368});
        g.f.put8(A + act::ACTION, r.action);
        g.f.run(vs::F_060CC312);
        std::vector<uint32_t> want;
        if (r.amplitude) want.push_back(PULSE);
        if (r.own) want.push_back(r.own);
        want.push_back(SHARED);
        // This must be an assertion because calls[0] is read below; once the lists match, a row
        // with an amplitude has PULSE as its first call.
        ASSERT_EQ(addrs(g.f), want);
        if (r.amplitude) {
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A + 120));
            EXPECT_EQ(g.f.calls[0].r[5], r.amplitude);
            EXPECT_EQ(g.f.calls[0].r[6], r.step);
        }
        for (const call_rec &c : g.f.calls) {
            // PULSE is left out because its R4 is A + 120, not the object's own address.
            if (c.addr != PULSE) {
                EXPECT_EQ(c.r[4], A);
            }
        }
    }
}

// Action 114: the second scale word counted down to 0, one per step, no pulse.
TEST(VsKindCB118Frame, Shrink114) {
    for (int16_t y : {2, 1, 0, -3}) {
        SCOPED_TRACE(y);
        // The second address enters the countdown directly, so the step's later jump to SHARED is
        // not reached and no call is expected.
        for (uint32_t entry : {vs::F_060CC312, 0x060CB55Eu}) {
            kindcb118_rig g({PULSE, SHARED});
            g.f.put8(A + act::ACTION, 114);
            g.f.put16(A + act::STRETCH_Y, (uint16_t)y);
            g.f.run(entry);
            EXPECT_EQ((int16_t)g.f.get16(A + act::STRETCH_Y), y > 0 ? y - 1 : y);
            EXPECT_EQ(addrs(g.f),
                      entry == vs::F_060CC312 ? std::vector<uint32_t>{SHARED} : std::vector<uint32_t>{});
        }
    }
}

TEST(VsKindCB118Frame, ModeDispatchAndRerun) {
    struct row {
        uint8_t mode, rerun;
        uint32_t target;
        bool checks;
        uint8_t rerun_after;
    } rows[] = {
        {26, 0, vs::F_060CB58C, false, 0}, {27, 1, vs::F_060CB8A0, true, 0},
        {28, 0, vs::F_060CBB08, false, 0}, {29, 2, vs::F_060CBC84, false, 2},
        {25, 1, SHARED, true, 0},          {30, 0, SHARED, false, 0},
        {0, 0, SHARED, false, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << (int)r.mode << " re-run " << (int)r.rerun);
        kindcb118_rig g({SHARED, CHECKS, vs::F_060CB58C, vs::F_060CB8A0, vs::F_060CBB08, vs::F_060CBC84});
        // Action 200 brings no pulse, which leaves the mode's handler as the first call in the
        // list.
        g.f.put8(A + act::ACTION, 200);
        g.f.put8(A + act::MOTION, r.mode);
        g.f.put8(A + act::RERUN, r.rerun);
        g.f.run(vs::F_060CC312);
        std::vector<uint32_t> want{r.target};
        if (r.checks) want.push_back(CHECKS);
        EXPECT_EQ(addrs(g.f), want);
        // Only the value 1 is used up and cleared; 2 stays 2 and does not bring in CHECKS.
        EXPECT_EQ(g.f.get8(A + act::RERUN), r.rerun_after);
    }
}

// The pulses: both scale words from the sine of the phase word (truncated toward zero), the phase long
// advanced by the step.
TEST(VsKindCB118Frame, Pulses) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        // Both scale words share the divisor d but have their own phase offset and resting value:
        // action 101 swings x about 384 and y about 128.
        int off1, off2, d, base1, base2;
        uint32_t step;
    } rows[] = {
        {"25", vs::F_060CB274, 0, 0, 512, 128, 256, 256, 64},
        {"26", vs::F_060CB2E4, 0, 0, 512, 128, 256, 256, 32},
        {"112 frame 0", vs::F_060CB368, 0, 0, 512, 128, 256, 256, 64},
        {"112 frame 1", vs::F_060CB368, 1, 0, 512, 1024, 256, 256, 64},
        {"101", vs::F_060CB464, 0, 0, 512, 2048, 384, 128, 16},
        {"107", vs::F_060CB4E8, 0, 256, 768, 128, 256, 256, 8},
    };
    for (const row &r : rows)
        for (uint32_t phase : {0x0001F005u, 0x000012A3u, 0xFFFF0345u}) {
            SCOPED_TRACE(testing::Message() << r.name << " phase " << gt_hex(phase));
            kindcb118_rig g;
            g.f.put8(A + act::FRAME, r.frame);
            g.f.put32(A + act::MOTION_WORD, phase);
            g.f.run(r.entry);
            // The sine takes only the low half of the long: phase 0x0001F005 gives 0xF005.
            const uint32_t a = phase & 0xFFFFu;
            EXPECT_EQ((int16_t)g.f.get16(A + act::STRETCH_X),
                      (int16_t)(r.base1 + tdiv(kindcb118_sine(a + r.off1), r.d)));
            EXPECT_EQ((int16_t)g.f.get16(A + act::STRETCH_Y),
                      (int16_t)(r.base2 + tdiv(kindcb118_sine(a + r.off2), r.d)));
            // The step is added to the whole long, so the upper half survives: 0xFFFF0345 with
            // step 64 becomes 0xFFFF0385.
            EXPECT_EQ(gt_hex(g.f.get32(A + act::MOTION_WORD)), gt_hex(phase + r.step));
            // One call per scale word, each with an argument already brought below 1024 although
            // the phase here goes up to 0xF005.
            EXPECT_EQ(g.f.calls.size(), 2u);
            for (const call_rec &c : g.f.calls) EXPECT_LT(c.r[4], 1024u);
        }
}

}  // namespace
