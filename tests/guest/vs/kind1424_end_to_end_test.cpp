// A fighter of VS.BIN's kind of 060A1424 frame by frame in test-built guest memory, with the kernel's own
// task runner and allocator: set up by the kind's set-up and put into free flight (mode 41) with slot 12
// done, the changed word 0x1000 starts the charge and release (action 226 in mode 47, 64 points); its
// charge places the ring of effect pieces and spends one point per call, a press of 0x01 ends the charge,
// the release makes six children, and the animation's end hands the fighter back to free flight. Then a
// display child made from an effect request places, draws and frees itself. Each frame: the task
// runner, then the fighter's reaction step, move-input check, check step and motion step, all through the
// function table. The animation step is the one stand-in: the test advances the frame byte and the
// timer and raises the end flag; the shared motion step is stubbed.
#include <gtest/gtest.h>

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

constexpr uint32_t P = GT_SCRATCH + 0x1000;  // the fighter
constexpr uint32_t REQUEST = 0x060E1F2Cu;    // the effect request
constexpr uint32_t CHILD_HANDLER = 0x0607C6E2u, DISPLAY_HANDLER = 0x060A5BE2u, DISPLAY_SPAWN = 0x060A5DE8u;
// Every button-sequence table of the kind waits on a test that never holds (the done flags are set by
// the test); the motion table holds the module's block offsets.
void put_image(guest_fixture &f) {
    const uint32_t tables[] = {vs::COMMANDS_1,        vs::COMMANDS_2,        vs::COMMANDS_3,
                               vs::COMMANDS_4,        vs::COMMANDS_6,        vs::KIND3_COMMANDS_8,
                               vs::KIND3_COMMANDS_11, vs::KIND4_COMMANDS_8,  vs::KIND4_COMMANDS_9,
                               vs::KIND4_COMMANDS_18, vs::KIND4_COMMANDS_19, vs::COMMANDS_8};
    for (uint32_t t : tables) put_step(f, t, 100, 99, 0);
    for (uint32_t i = 0; i < 22; ++i) f.put16(vs::KIND1424_MODES + 2 * i, (uint16_t)(46 + 10 * i));
    // The effect objects' behaviour table: every behaviour is the plain place-and-draw (offset 260).
    for (uint32_t i = 0; i < 33; ++i) f.put16(vs::EFFECT_STEPS + 2 * i, 260);
}

// The runs of the task table with a given handler; `first` gets the first one's record.
int runs_with(const guest_fixture &f, uint32_t handler, uint32_t *first = nullptr) {
    int n = 0;
    for (uint32_t i = 0; i < 640;) {
        const uint32_t len = f.get16(k0::TASKS + 128 * i);
        if (len == 0) {
            ++i;
            continue;
        }
        if (f.get32(k0::TASKS + 128 * i + tsk::HANDLER) == handler) {
            if (first && n == 0) *first = k0::TASKS + 128 * i;
            ++n;
        }
        i += len;
    }
    return n;
}

struct frame_state {
    uint32_t action, mode, anim;
    int gauge;
    int children;
    bool operator==(const frame_state &) const = default;
};

TEST(VsKind1424EndToEnd, ChargeAndReleaseFromFreeFlightThenDisplayChild) {
    guest_fixture f(&vs_module);
    sh2_test_install(&m_0krnl_module);
    put_image(f);
    put_fighter(f, P, 0x01000000, 0x00600000, 0);
    f.put32(P + act::HEIGHT, 0x00600000);  // 64.0 above its floor
    f.put8(k0::STORY_EVENT, 0);
    f.c.r[4] = P;
    f.run(vs::F_060A1424);
    EXPECT_EQ(f.get32(P + act::PARAMS), vs::KIND1424_PARAMS);
    f.c.r[4] = P;
    f.run(vs::F_060A1874);  // free flight: action 53, mode 41
    f.put16(P + act::GAUGE, 100);
    f.put16(P + act::GAUGE_MAX, 100);
    // Level 20 with no experience: the spending's experience gives no level rise, so the gauge moves by
    // the spending alone.
    f.put8(P + act::LEVEL, 20);
    f.put32(P + act::EXP, 0);
    f.put8(P + act::CHECKS, 0);
    f.put8(P + act::COMMANDS + 4 * 12 + 2, 1);  // slot 12 done
    f.stub(vs::F_0606A534);
    f.stub(k0::F_060082B4);

    std::vector<frame_state> got;
    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE(frame);
        f.put16(P + act::CHANGED, frame == 0 ? 0x1000 : 0);
        f.put16(P + act::PRESSED, frame == 5 ? 0x01 : 0);
        f.put16(P + act::HELD, 0);
        f.run(k0::F_0600D730);
        for (uint32_t step : {vs::F_060A53EE, vs::F_060A4C6E, vs::F_060A51E8, vs::F_060A524A}) {
            f.c.r[4] = P;
            f.run(step);
        }
        got.push_back({f.get8(P + act::ACTION), f.get8(P + act::MOTION), f.get8(P + act::FRAME),
                       (int16_t)f.get16(P + act::GAUGE), runs_with(f, CHILD_HANDLER)});
        // The animation stand-in for action 226: frame 2 (the charge) from frame 1 on, timer counting;
        // the release frame 3 starts at timer 0; frame 4 ends the animation.
        if (f.get8(P + act::ACTION) == 226) {
            const uint8_t fr = f.get8(P + act::FRAME);
            const int16_t timer = (int16_t)f.get16(P + act::FRAME_TIMER);
            if (fr < 2) {
                f.put8(P + act::FRAME, 2);
                f.put16(P + act::FRAME_TIMER, 0);
            } else if (fr == 3 && timer >= 0) {
                f.put8(P + act::FRAME, 4);
                f.put8(P + act::ANIM_END, 1);
            } else {
                f.put16(P + act::FRAME_TIMER, (uint16_t)(timer + 1));
            }
        }
    }
    // Frame 0: the flight serves slot 12 with the changed 0x1000 (facing 0) and starts 226/47 for 64
    // points. Frames 1 to 5: the charge spends a point a call; the press of 0x01 after the timer passed 1
    // moves to frame 3 with the timer at -1. Frame 6: the release at timer 0 makes six children. Frame 7:
    // the end flag hands the fighter back to free flight.
    ASSERT_GE(got.size(), 8u);
    EXPECT_EQ(got[0], (frame_state{226, 47, 0, 36, 0}));
    EXPECT_EQ(f.get8(P + act::COMMANDS + 4 * 12 + 2), 0u);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].anim, 2u);
        EXPECT_EQ(got[i].gauge, 36 - i);
    }
    EXPECT_EQ(got[5].anim, 3u);
    EXPECT_EQ(got[6].children, 6);
    EXPECT_EQ(got[7].action, 53u);
    EXPECT_EQ(got[7].mode, 41u);

    // The display child: a filled request becomes a 212-byte run under its own handler that places and
    // draws itself each frame and frees itself after its animation ends.
    int draws = 0;
    f.stub(k0::F_0600F0A8, [&](sh2_ctx &) { ++draws; });
    f.put32(REQUEST + 0, P);
    f.put32(REQUEST + 4, 0x00A00000);
    f.put32(REQUEST + 8, 0x00800000);
    f.put32(REQUEST + 12, 0x00600000);
    f.put16(REQUEST + 42, 0x100);
    f.put8(REQUEST + 52, 0);
    f.c.r[4] = REQUEST;
    f.run(DISPLAY_SPAWN);
    ASSERT_EQ(runs_with(f, DISPLAY_HANDLER), 1);
    // The animation stand-in: the child's animation ends after its fourth frame.
    int frames = 0, end_seen = -1;
    uint32_t child = 0;
    while (runs_with(f, DISPLAY_HANDLER, &child) && frames < 16) {
        if (frames == 4) {
            f.put8(child + obj::ANIM_END, 1);
            end_seen = frames;
        }
        f.run(k0::F_0600D730);
        ++frames;
    }
    EXPECT_EQ(runs_with(f, DISPLAY_HANDLER), 0);
    EXPECT_GT(end_seen, 0);
    EXPECT_LE(frames, end_seen + 2) << "freed a frame after its animation's end";
    EXPECT_GE(draws, 4);
}

}  // namespace
