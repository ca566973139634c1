// The motion-mode bodies entered inside their frames (saved PR and R14 on the stack, R14 = the
// actor): each inner entry runs the rest of its mode with the registers the body has there.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000;
// Recognisable values for the caller's registers. Finding them back in place shows that an entry
// unwound the frame it was started in.
constexpr uint32_t SAVED_PR = 0x06012340u, SAVED_R14 = 0x14141414u;

// set runs after the common fields and the frame are in place, so it can override them; want runs
// after the return and the check of the calls.
struct mode_case {
    const char *name;
    uint32_t entry;
    std::function<void(guest_fixture &)> set;   // fields and registers
    std::function<void(guest_fixture &)> want;  // checks
    std::vector<uint32_t> calls;                // the callees reached, in order
};

TEST(VsMotionModes, InnerEntries) {
    // The lambdas below take these by reference. With the default speeds 0x30000 and 0x8000, one
    // step leads to X0 + 0x30000 and Y0 + 0x8000 while FACING is 0; a set FACING turns the X step
    // round.
    const uint32_t X0 = 0x00400000, Y0 = 0x00100000;
    mode_case rows[] = {
        {"mode 19 with T set: the effect, then the moves",
         vs::F_0606AA00,
         [](guest_fixture &f) { f.c.t = 1; },
         [&](guest_fixture &f) {
             // The request holds X from before the step, so the effect has to be requested first
             // and the actor moved after it.
             EXPECT_EQ(f.get32(vs::SPAWN_REQUEST + 4), X0);
             EXPECT_EQ(f.get32(A + act::X), X0 + 0x30000);
             EXPECT_EQ(f.get32(A + act::HEIGHT), Y0 + 0x8000);
         },
         {vs::F_06079660}},
        {"mode 19 with T clear: no effect",
         vs::F_0606AA00,
         [](guest_fixture &f) { f.c.t = 0; },
         [&](guest_fixture &f) { EXPECT_EQ(f.get32(A + act::X), X0 + 0x30000); },
         {}},
        {"mode 19: X moves by R4 against the facing",
         vs::F_0606AA36,
         [](guest_fixture &f) {
             // R0 is the offset of the speed field and R4 the speed already loaded. It differs
             // from the 0x30000 in memory, so X0 - 0x20000 proves that the register is used.
             f.put8(A + act::FACING, 1);
             f.c.r[0] = 136;
             f.c.r[4] = 0x20000;
         },
         [&](guest_fixture &f) {
             EXPECT_EQ(f.get32(A + act::X), X0 - 0x20000);
             EXPECT_EQ(f.get32(A + act::HEIGHT), Y0 + 0x8000);
         },
         {}},
        {"mode 19: the new height, then the end of the move",
         vs::F_0606AA5C,
         [](guest_fixture &f) {
             // This entry lies behind the X step, so X stays. R0 is the offset of the height and
             // R2 the finished sum. The ended animation then leads to the setter call, the rerun
             // flag and the checks value 7.
             f.put8(A + act::ANIM_END, 1);
             f.c.r[0] = 128;
             f.c.r[2] = 0x00123456;
         },
         [&](guest_fixture &f) {
             EXPECT_EQ(f.get32(A + act::HEIGHT), 0x00123456u);
             EXPECT_EQ(f.get32(A + act::X), X0);
             EXPECT_EQ(f.get8(A + act::RERUN), 1u);
             EXPECT_EQ(f.get8(A + act::CHECKS), 7u);
         },
         {vs::F_0606BAF8}},
        {"mode 20: the rest of the effect request",
         vs::F_0606AAF4,
         [](guest_fixture &f) {
             // R4 + R0 is the halfword that takes R2, here offset 42 of the request. The facing
             // and the depth bias follow from the actor's fields before the call, then the usual
             // step, to the left because FACING is set.
             f.put8(A + act::FACING, 1);
             f.put16(A + act::DEPTH_BIAS, 9);
             f.c.r[0] = 42;
             f.c.r[2] = 0x180;
             f.c.r[4] = vs::SPAWN_REQUEST;
         },
         [&](guest_fixture &f) {
             EXPECT_EQ(f.get16(vs::SPAWN_REQUEST + 42), 0x180u);
             EXPECT_EQ(f.get8(vs::SPAWN_REQUEST + 55), 1u);
             EXPECT_EQ(f.get16(vs::SPAWN_REQUEST + 46), 9u);
             EXPECT_EQ(f.get32(A + act::X), X0 - 0x30000);
             EXPECT_EQ(f.get32(A + act::HEIGHT), Y0 + 0x8000);
         },
         {vs::F_06079660}},
        {"mode 20: X from R2 and the speed at R3",
         vs::F_0606AB1C,
         [](guest_fixture &f) {
             // R2 stands for the X already read and R3 points at the speed: 0x00100000 + 0x30000 =
             // 0x00130000. X0 in memory must not enter the sum.
             f.c.r[0] = 124;
             f.c.r[2] = 0x00100000;
             f.c.r[3] = A + act::VX;
         },
         [&](guest_fixture &f) {
             EXPECT_EQ(f.get32(A + act::X), 0x00130000u);
             EXPECT_EQ(f.get32(A + act::HEIGHT), Y0 + 0x8000);
         },
         {}},
        {"mode 21: the landing on a held frame",
         vs::F_0606ABD6,
         [](guest_fixture &f) {
             // A frame length of 255, compared with R3, marks a held frame. Then the height snaps
             // to the floor, the frame goes from 2 to 3 with its timer restarted, and the phase
             // moves on to 1.
             f.put8(A + act::FRAME_LEN, 255);
             f.put8(A + act::FRAME, 2);
             f.put16(A + act::FRAME_TIMER, 5);
             f.c.r[0] = 92;
             f.c.r[3] = 255;
         },
         [&](guest_fixture &f) {
             EXPECT_EQ(f.get32(A + act::HEIGHT), 0x00200000u);
             EXPECT_EQ(f.get8(A + act::FRAME), 3u);
             EXPECT_EQ(f.get16(A + act::FRAME_TIMER), 0u);
             EXPECT_EQ(f.get8(A + act::PHASE), 1u);
         },
         {vs::F_06079724}},
        {"mode 21: no landing on a timed frame",
         vs::F_0606ABD6,
         [](guest_fixture &f) {
             // A length of 3 fails the same comparison, so height and phase keep their values.
             f.put8(A + act::FRAME_LEN, 3);
             f.c.r[0] = 92;
             f.c.r[3] = 255;
         },
         [&](guest_fixture &f) {
             EXPECT_EQ(f.get32(A + act::HEIGHT), Y0);
             EXPECT_EQ(f.get8(A + act::PHASE), 0u);
         },
         {}},
        {"mode 6: action 42 released",
         vs::F_0606ADC4,
         [](guest_fixture &f) { f.c.r[4] = 42; },
         [](guest_fixture &) {},
         {vs::F_0606BF46}},
        {"mode 6: action 40 with the guard and 0x0020 held",
         vs::F_0606ADC4,
         [](guest_fixture &f) {
             // Two bits are set: 0x0002 for the guard and 0x0020, which selects this setter.
             f.put16(A + act::HELD, 0x0022);
             f.c.r[4] = 40;
         },
         [](guest_fixture &) {},
         {vs::F_0606BF74}},
        {"mode 6: action 40 held, the animation running",
         vs::F_0606ADC4,
         [](guest_fixture &f) {
             // With the guard alone and ANIM_END still 0, the action simply goes on and no setter
             // is called.
             f.put16(A + act::HELD, 0x0002);
             f.c.r[4] = 40;
         },
         [](guest_fixture &) {},
         {}},
        {"mode 7: X from R2 and the speed at R3, the countdown",
         vs::F_0606AED8,
         [](guest_fixture &f) {
             // A count of 2 goes down to 1 and the slide continues; the next row starts with the
             // count at 0 and ends it.
             f.put8(A + act::STRENGTH, 2);
             f.c.r[0] = 124;
             f.c.r[2] = 0x00100000;
             f.c.r[3] = A + act::VX;
         },
         [&](guest_fixture &f) {
             EXPECT_EQ(f.get32(A + act::X), 0x00130000u);
             EXPECT_EQ(f.get32(A + act::HEIGHT), Y0 + 0x8000);
             EXPECT_EQ(f.get8(A + act::STRENGTH), 1u);
         },
         {}},
        {"mode 7: the slide's end",
         vs::F_0606AF0C,
         [](guest_fixture &f) { f.put8(A + act::CROUCH, 1); },
         [&](guest_fixture &f) {
             // The ending frame leaves X alone although the speed is still 0x30000, while the
             // height takes its step as before.
             EXPECT_EQ(f.get32(A + act::X), X0);
             EXPECT_EQ(f.get32(A + act::HEIGHT), Y0 + 0x8000);
             EXPECT_EQ(f.get8(A + act::RERUN), 1u);
         },
         {vs::F_0606BB2E}},
        {"mode 8: the low guard with 0x0020",
         vs::F_0606AF70,
         [](guest_fixture &f) {
             // The acceleration is applied before the move: 0x30000 - 0x10000 = 0x20000, and X
             // advances by this new speed. STRENGTH 1 leaves a count to go down, so the mode does
             // not end in this frame.
             f.put16(A + act::HELD, 0x0020);
             f.put32(A + act::AX, 0xFFFF0000u);
             f.put8(A + act::STRENGTH, 1);
         },
         [&](guest_fixture &f) {
             EXPECT_EQ(f.get8(A + act::ACTION), 110u);
             EXPECT_EQ(f.get32(A + act::VX), 0x20000u);
             EXPECT_EQ(f.get32(A + act::X), X0 + 0x20000);
         },
         {}},
        {"mode 8: the high guard, the speed stopped",
         vs::F_0606AF70,
         [](guest_fixture &f) {
             // The sum 0x30000 + 0x10000 = 0x40000 is above zero under a positive acceleration.
             // The speed has passed its stopping point, so it becomes 0 and X does not move.
             f.put32(A + act::AX, 0x10000);
             f.put8(A + act::STRENGTH, 1);
         },
         [&](guest_fixture &f) {
             EXPECT_EQ(f.get8(A + act::ACTION), 109u);
             EXPECT_EQ(f.get32(A + act::VX), 0u);
             EXPECT_EQ(f.get32(A + act::X), X0);
         },
         {}},
        {"mode 8: a negative new speed stops",
         vs::F_0606AFA2,
         [](guest_fixture &f) {
             // R4 is the new speed as a signed number, here -5, and R5 the zero it is compared
             // with.
             f.put8(A + act::STRENGTH, 1);
             f.c.r[4] = 0xFFFFFFFBu;
             f.c.r[5] = 0;
         },
         [&](guest_fixture &f) {
             EXPECT_EQ(f.get32(A + act::VX), 0u);
             EXPECT_EQ(f.get32(A + act::X), X0);
         },
         {}},
        {"mode 8: a positive new speed stays",
         vs::F_0606AFA2,
         [](guest_fixture &f) {
             // R4 only decides between stopping and going on. The distance comes from the speed
             // field, so X moves by 0x30000 and not by 5.
             f.put8(A + act::STRENGTH, 1);
             f.c.r[4] = 5;
             f.c.r[5] = 0;
         },
         [&](guest_fixture &f) { EXPECT_EQ(f.get32(A + act::X), X0 + 0x30000); },
         {}},
        {"mode 8: X from R2 less the speed at R14 + R3",
         vs::F_0606AFD4,
         [](guest_fixture &f) {
             // R0 is the offset of X and R3 that of the speed, both relative to the actor in R14:
             // 0x00100000 - 0x30000 = 0x000D0000. STRENGTH is 0 here, so the end of the mode
             // follows with its setter call.
             f.c.r[0] = 124;
             f.c.r[2] = 0x00100000;
             f.c.r[3] = 136;
         },
         [&](guest_fixture &f) {
             EXPECT_EQ(f.get32(A + act::X), 0x000D0000u);
             EXPECT_EQ(f.get8(A + act::RERUN), 1u);
             EXPECT_EQ(f.get8(A + act::CHECKS), 7u);
         },
         {vs::F_0606BAF8}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // The callees are stubbed for all rows alike. One that a row doesn't list shows up as a
        // difference in the comparison of the calls.
        for (uint32_t a : {vs::F_06079660, vs::F_06079724, vs::F_0606BAF8, vs::F_0606BB2E, vs::F_0606BEBC,
                           vs::F_0606BEEA, vs::F_0606BF18, vs::F_0606BF46, vs::F_0606BF74, vs::F_0606BFA2})
            f.stub(a);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, Y0);
        f.put32(A + act::FLOOR, 0x00200000);
        f.put32(A + act::VX, 0x30000);
        f.put32(A + act::VHEIGHT, 0x8000);
        const uint32_t top = f.c.r[15];
        // The frame as the mode's own start would have left it: R14 pushed first, PR after it and
        // therefore on top. The exit pops them in the opposite order, so swapping the two words
        // would return to the wrong place.
        f.c.r[15] -= 8;
        f.put32(f.c.r[15], SAVED_PR);
        f.put32(f.c.r[15] + 4, SAVED_R14);
        f.c.r[14] = A;
        r.set(f);
        // The run has to leave through the PR taken from the stack. The stack pointer must then be
        // back at its value from before the frame.
        EXPECT_EQ(gt_hex(f.run_raw(r.entry)), gt_hex(SAVED_PR));
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(SAVED_R14));
        std::vector<uint32_t> called;
        for (auto &k : f.calls) called.push_back(k.addr);
        EXPECT_EQ(called, r.calls);
        r.want(f);
    }
}

// Mode 9 inside its frame (R14, R13 and PR saved) and the hurt voice inside its own (R14 and PR).
TEST(VsMotionModes, FlightAndVoiceEntries) {
    // frame is the number of saved words, 3 for mode 9 and 2 for the voice, and below it also
    // tells the two kinds of row apart. For a voice row x, vx and ax have no meaning; sound is the
    // expected R4 of the sound call.
    struct {
        const char *name;
        uint32_t entry;
        int frame;  // saved words
        uint32_t r0, r2, r3;
        bool t;
        uint32_t x, vx, ax, sound;  // sound 0: none
    } rows[] = {
        {"mode 9: the magnitude below 1.0 drops the acceleration", vs::F_0606B122, 3, 0xFFFF, 0, 0, false,
         0x00430000, 0x00030000, 0, 0},
        {"mode 9: the magnitude 1.0 keeps it", vs::F_0606B122, 3, 0x10000, 0, 0, false, 0x00430000,
         0x00032000, 0x2000, 0},
        {"mode 9: X = R2 + R3, then the gravity", vs::F_0606B144, 3, 124, 0x00100000, 0x8000, false,
         0x00108000, 0x00032000, 0x2000, 0},
        {"voice: type 28 from the second lookup", vs::F_0606B058, 2, 28, 0, 0, false, 0, 0, 0, 156},
        {"voice: a type without a sound", vs::F_0606B058, 2, 29, 0, 0, false, 0, 0, 0, 0},
        {"voice: 214 when T is set", vs::F_0606B08A, 2, 0, 0, 0, true, 0, 0, 0, 214},
        {"voice: nothing when T is clear", vs::F_0606B08A, 2, 0, 0, 0, false, 0, 0, 0, 0},
        {"voice: 207", vs::F_0606B0DE, 2, 0, 0, 0, false, 0, 0, 0, 207},
        {"voice: 237", vs::F_0606B100, 2, 0, 0, 0, false, 0, 0, 0, 237},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(k0::F_060082B4);
        f.put32(A + act::X, 0x00400000);
        f.put32(A + act::HEIGHT, 0x00100000);
        f.put32(A + act::FLOOR, 0x00200000);
        f.put32(A + act::VX, 0x30000);
        f.put32(A + act::AX, 0x2000);
        f.put32(A + act::VHEIGHT, 0x8000);
        f.put16(A + act::MODE_TIMER, 1);
        const uint32_t top = f.c.r[15];
        // Registers go first and PR last: with three words the stack gets SAVED_R14, SAVED_R14 + 1
        // for R13, then SAVED_PR. The differing values would reveal registers restored in the
        // wrong order.
        for (int k = 0; k < r.frame; ++k) {
            f.c.r[15] -= 4;
            f.put32(f.c.r[15], k == r.frame - 1 ? SAVED_PR : SAVED_R14 + k);
        }
        const bool voice = r.frame == 2;
        // The voice body keeps the address of the sound routine in R14 and calls through it, so an
        // actor's address there would send the call astray.
        f.c.r[14] = voice ? k0::F_060082B4 : A;
        f.c.r[0] = r.r0;
        f.c.r[2] = r.r2;
        f.c.r[3] = r.r3;
        f.c.r[4] = voice ? 0 : 0x30000;
        f.c.t = r.t;
        EXPECT_EQ(gt_hex(f.run_raw(r.entry)), gt_hex(SAVED_PR));
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(SAVED_R14));
        if (voice) {
            // A type without a sound must make no call at all, not a call with number 0.
            ASSERT_EQ(f.calls.size(), r.sound ? 1u : 0u);
            if (r.sound) {
                EXPECT_EQ(f.calls[0].r[4], r.sound);
            }
            continue;
        }
        // X moves by the old speed and the acceleration counts from the next frame: 0x00400000 +
        // 0x30000 = 0x00430000, then 0x30000 + 0x2000 = 0x32000. A magnitude of 0xFFFF, just below
        // 1.0, clears the acceleration instead and the speed stays at 0x30000.
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(r.ax));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), "00003000") << "the gravity of a falling object";
        // For the height the order is the other way round: the gravity is added to the speed
        // first, 0x8000 + 0x3000 = 0xB000, and then the height moves. The result is still short of
        // the floor at 0x00200000, so no landing comes in between.
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(0x00100000u + 0xB000u));
    }
}

// The setters entered inside their frames (R14 = the actor).
TEST(VsSetters, InnerEntries) {
    constexpr uint32_t PARAMS = 0x060C2000, OTHER = 0x06012000;
    // R2, R4 and R13 are what the body holds at the entry. R13 separates the landings, 200 for
    // heavy and 5 for light. R2 is the routine called in the fall row. The last row passes a
    // useless R4 on purpose: its callees must still get the actor, so the code behind the entry
    // has to load R4 itself.
    struct {
        const char *name;
        uint32_t entry;
        int frame;
        uint32_t r2, r4, r13;
        uint32_t action, mode, crouch;
        std::vector<uint32_t> calls;
        std::vector<uint32_t> r4_of_calls;
    } rows[] = {
        {"air jump, button 0x40 with the facing set", vs::F_0606BD60, 2, 0, 0, 0, 28, 5, 0, {}, {}},
        {"landing of a heavy actor after the sound",
         vs::F_0606BE0A,
         3,
         0,
         0,
         200,
         26,
         2,
         0,
         {vs::F_06070164, vs::F_0606D6E8, vs::F_0606D70A},
         {vs::SHAKE, A, A}},
        {"landing of a light actor",
         vs::F_0606BE0A,
         3,
         0,
         0,
         5,
         26,
         2,
         0,
         {vs::F_0606D6E8, vs::F_0606D70A},
         {A, A}},
        {"fall through the routine at R2", vs::F_0606BE90, 2, OTHER, 0, 0, 27, 5, 0, {OTHER}, {A}},
        {"action 162 from the speed clear",
         vs::F_0606C078,
         2,
         0,
         A,
         0,
         162,
         2,
         0,
         {vs::F_0606D70A, vs::F_0606D766},
         {A, A}},
        {"action 170 from the speed clear, R4 set there",
         vs::F_0606C15E,
         2,
         0,
         0x1234,
         0,
         170,
         2,
         1,
         {vs::F_0606D70A, vs::F_0606D766},
         {A, A}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t a : {vs::F_06070164, vs::F_0606D6E8, vs::F_0606D70A, vs::F_0606D766, OTHER}) f.stub(a);
        // The setters read the actor's speeds through this pointer: offset 8 gives the jump's X
        // speed and offset 20 the acceleration of the fall.
        f.put32(A + act::PARAMS, PARAMS);
        f.put32(PARAMS + 8, 0x40000);
        f.put32(PARAMS + 20, 0x5000);
        f.put8(A + act::FACING, 1);
        f.put8(A + act::AIR_JUMPS, 2);
        // The start value 7 is neither of the expected results 0 and 1, so each row proves a
        // store.
        f.put8(A + act::CROUCH, 7);
        const uint32_t top = f.c.r[15];
        for (int k = 0; k < r.frame; ++k) {
            f.c.r[15] -= 4;
            f.put32(f.c.r[15], k == r.frame - 1 ? SAVED_PR : SAVED_R14 + k);
        }
        f.c.r[14] = A;
        f.c.r[2] = r.r2;
        f.c.r[4] = r.r4;
        f.c.r[13] = r.r13;
        EXPECT_EQ(gt_hex(f.run_raw(r.entry)), gt_hex(SAVED_PR));
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(SAVED_R14));
        std::vector<uint32_t> called, r4s;
        // R4 is collected beside the address because it carries the object a callee works on:
        // SHAKE for the heavy landing's first call, otherwise the actor.
        for (auto &k : f.calls) {
            called.push_back(k.addr);
            r4s.push_back(k.r[4]);
        }
        EXPECT_EQ(called, r.calls);
        EXPECT_EQ(r4s, r.r4_of_calls);
        EXPECT_EQ(f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(f.get8(A + act::MOTION), r.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), r.crouch);
        if (r.entry == vs::F_0606BD60) {
            // The jump takes its speed from the parameters with a positive sign and uses up one of
            // the two air jumps.
            EXPECT_EQ(f.get32(A + act::VX), 0x40000u);
            EXPECT_EQ(f.get8(A + act::AIR_JUMPS), 1u);
        }
        if (r.entry == vs::F_0606BE0A && r.r13 == 200) {
            // Only the heavy landing reaches this call, with 3 and 16 as its further arguments.
            EXPECT_EQ(f.calls[0].r[5], 3u);
            EXPECT_EQ(f.calls[0].r[6], 16u);
        }
        if (r.entry == vs::F_0606BE90) {
            EXPECT_EQ(f.get8(A + act::FRAME), 1u);
            EXPECT_EQ(f.get32(A + act::AHEIGHT), 0x5000u);
        }
    }
}

// The slide reactions of kinds 64 to 66 entered inside their frames (R14 = the actor).
TEST(VsSlideReactions, InnerEntries) {
    // R0, R2 and R3 stand for offsets and values that the body has already loaded; the entries
    // that compute them again are given 0. The markers 0x33, 0x44 and 0x55 are the start values of
    // mode, crouch and action, so a row that expects them says that the field is not written
    // behind its entry.
    struct {
        const char *name;
        uint32_t entry;
        int frame;
        uint32_t r0, r2, r3;
        uint32_t vx, ax, mode, crouch, action;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"kind 64: the speed and the brake",
         vs::F_0606C4EC,
         2,
         136,
         0xA000,
         0xFFFC0000u,
         0xFFFC0000u,
         0xA000,
         0x33,
         0x44,
         0x55,
         {}},
        {"kind 65: strength 9 halved",
         vs::F_0606C528,
         2,
         276,
         0,
         0,
         0xFFFC0000u,
         0xA000,
         0x33,
         0x44,
         0x55,
         {}},
        {"kind 66 with R14 pushed",
         vs::F_0606C55E,
         1,
         0,
         0,
         0,
         0xFFFC0000u,
         0xA000,
         8,
         1,
         110,
         {vs::F_0606D6E8, vs::F_0606D70A}},
        {"kind 66: the mode, the flag and the push",
         vs::F_0606C582,
         2,
         263,
         8,
         0,
         0xFFFC0000u,
         0xA000,
         8,
         1,
         0x55,
         {}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606D6E8);
        f.stub(vs::F_0606D70A);
        // An odd strength shows the rounding: 9 halved is 4, and the push is -4 * 0x10000 =
        // 0xFFFC0000. Rounding up to 5 would give 0xFFFB0000.
        f.put8(A + act::STRENGTH, 9);
        f.put8(A + act::MOTION, 0x33);
        f.put8(A + act::CROUCH, 0x44);
        f.put8(A + act::ACTION, 0x55);
        const uint32_t top = f.c.r[15];
        for (int k = 0; k < r.frame; ++k) {
            f.c.r[15] -= 4;
            // With one saved word that word is R14, not PR; hence the extra test of the frame's
            // size.
            f.put32(f.c.r[15], k == r.frame - 1 && r.frame == 2 ? SAVED_PR : SAVED_R14 + k);
        }
        // This entry sits between the two pushes: R14 is saved, PR is not. So PR must still be in
        // its register, R14 still holds the caller's value, and the actor is found through R4.
        if (r.frame == 1) f.c.pr = SAVED_PR;
        f.c.r[14] = r.frame == 1 ? SAVED_R14 : A;
        f.c.r[4] = A;
        f.c.r[0] = r.r0;
        f.c.r[2] = r.r2;
        f.c.r[3] = r.r3;
        EXPECT_EQ(gt_hex(f.run_raw(r.entry)), gt_hex(SAVED_PR));
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(SAVED_R14));
        std::vector<uint32_t> called;
        for (auto &k : f.calls) called.push_back(k.addr);
        EXPECT_EQ(called, r.calls);
        // All four rows end with the same push and brake. In the first row they come straight from
        // R3 and R2, in the others the push is worked out from the strength.
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(r.ax));
        EXPECT_EQ(f.get8(A + act::MOTION), r.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), r.crouch);
        // Only the row that enters kind 66 at its start gets action 110. The later entry lies
        // behind that store and keeps 0x55, though it still sets mode and crouch.
        EXPECT_EQ(f.get8(A + act::ACTION), r.action);
    }
}

}  // namespace
