// The flying character kind written once against VS.BIN's kind of 0609FAB8 (its check dispatch and
// motion step, the starters, the take-off, flight, dive and shot modes, the checks and the computer
// control): the cases every stage that holds it runs at its own shift. The addresses below are the
// model's; each module's test names its module and shift.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_flyer_cases {

// Runs every routine of the kind by itself in a fixture and compares what it called and what it
// wrote. The records sit at fixed scratch addresses; a case fills them, stubs the routines below
// the one under test, passes A in R4 (REC for the computer control) and runs K.at(model address).
// Rows name the kind's routines by model address, mapped through K.at before comparing, while
// GAME.BIN and kernel addresses are used as they stand. The cases follow control down from the
// dispatch and motion step to the starters, modes and checks, and end with the computer control,
// which writes the pad words and command flags those routines read. Stubs must be in place before
// the run.
constexpr uint32_t A = 0x060C1000u;    // the actor
constexpr uint32_t B = 0x060C1400u;    // the opponent
constexpr uint32_t REC = 0x060C1800u;  // the computer-control record
constexpr uint32_t OBJ = 0x060D0000u;  // a projectile

// The model's routines.
constexpr uint32_t DISPATCH = 0x060A0C18u, MOTION_STEP = 0x060A0C7Eu;
constexpr uint32_t CHOOSER = 0x060A0792u, SPECIAL_A = 0x060A0B08u, SPECIAL_B = 0x060A0BBCu;
constexpr uint32_t GROUND_CHECK = 0x060A0978u, AIR_CHECK = 0x060A0A60u;
constexpr uint32_t TAKE_OFF = 0x0609FDACu, FALL = 0x0609FDD4u, FLIGHT = 0x060A0440u, AIMED = 0x0609FDF6u;
constexpr uint32_t STREAM = 0x060A0018u, GROUND_SHOT = 0x060A0234u, DIVE = 0x060A0394u;
constexpr uint32_t S23 = 0x0609FAC6u, S220 = 0x0609FAF8u, S221 = 0x0609FB2Au, S52 = 0x0609FB5Cu;
constexpr uint32_t S24 = 0x0609FB88u, S49 = 0x0609FBC2u, S216 = 0x0609FC24u, S217 = 0x0609FC50u;
// S224A and S224B start the same action 224 in mode 32 and differ in their speeds: 2.0 along x and
// 6.0 down for the first, 4.0 and 4.0 for the second, with a different vertical deceleration.
constexpr uint32_t S222 = 0x0609FC80u, S223 = 0x0609FCB6u, S224A = 0x0609FCECu, S224B = 0x0609FD34u;
constexpr uint32_t RECOGNISERS = 0x060A075Cu, CONTROL = 0x060A0D16u, CLOSE_RANGE = 0x060A0EE4u;
constexpr uint32_t FLIGHT_CHOICE = 0x060A11E2u;

// A command slot takes 4 bytes and its completion byte is the third, so slot 8 is at COMMANDS +
// 34. The checks take a value of 1 as completed.
constexpr uint32_t flag(int slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// The calls in the order made, tail jumps and arithmetic helpers included, at the addresses the
// module used. Expected lists must therefore be mapped through K.at and must name helpers such as
// the absolute value.
inline std::vector<uint32_t> callees(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}
// Argument in R4, result in R0. The negation is done unsigned, so 0x80000000 gives itself back and
// does not overflow.
inline void abs_stub(guest_fixture &f) {
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
}
// The divisor comes in R0 and the dividend in R1, and the quotient goes back in R0, signed and
// rounded toward zero. A zero divisor gives 0 here so that the host does not trap.
inline void div_stub(guest_fixture &f) {
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
}

// The check dispatch: the five checks in the order 0, 2, 4, 1, 3 of +273, re-read before each test; a
// non-zero low byte of checks 2, 4 and 1 ends it, the chooser's result is not looked at; a pending
// reaction runs none.
inline void dispatch_runs_the_checks_in_order(const stage_held_at &K) {
    struct row {
        const char *name;
        uint8_t select, reaction;
        std::map<uint32_t, uint32_t> result;  // R0 each check returns (0 if not listed)
        // Makes the chooser's stub rewrite the selection while the dispatch is still going through
        // it.
        bool chooser_clears_bit2;
        std::vector<uint32_t> ran;
    };
    // The bits select the chooser 0x01, SPECIAL_A 0x04, SPECIAL_B 0x10, GROUND_CHECK 0x02 and
    // AIR_CHECK 0x08. 0x0A thus leaves the ground check and then the air check, and a result of
    // 0x100 does not stop between them because its low byte is 0.
    const row rows[] = {
        {"a pending reaction runs nothing", 0x1F, 1, {}, false, {}},
        {"none selected", 0x00, 0, {}, false, {}},
        {"bits 5-7 select nothing", 0xE0, 0, {}, false, {}},
        {"the chooser's result is not tested", 0x05, 0, {{CHOOSER, 1}}, false, {CHOOSER, SPECIAL_A}},
        {"all four in order", 0x1E, 0, {}, false, {SPECIAL_A, SPECIAL_B, GROUND_CHECK, AIR_CHECK}},
        {"bit 2 ends it", 0x1E, 0, {{SPECIAL_A, 1}}, false, {SPECIAL_A}},
        {"bit 4 ends it", 0x1E, 0, {{SPECIAL_B, 1}}, false, {SPECIAL_A, SPECIAL_B}},
        {"bit 1 ends it", 0x0A, 0, {{GROUND_CHECK, 1}}, false, {GROUND_CHECK}},
        {"only the low byte counts", 0x0A, 0, {{GROUND_CHECK, 0x100}}, false, {GROUND_CHECK, AIR_CHECK}},
        {"+273 is read afresh", 0x05, 0, {}, true, {CHOOSER}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(K.m);
        f.fill(A, A + 440, 0);
        f.put8(A + act::CHECKS, w.select);
        f.put8(A + act::REACTION, w.reaction);
        for (uint32_t a : {CHOOSER, SPECIAL_A, SPECIAL_B, GROUND_CHECK, AIR_CHECK}) {
            const uint32_t r0 = w.result.count(a) ? w.result.at(a) : 0;
            const bool clears = a == CHOOSER && w.chooser_clears_bit2;
            // r0 and clears belong to this pass of the loop and are captured by value; a reference
            // would dangle by the time the stub runs.
            f.stub(K.at(a), [&f, r0, clears](sh2_ctx &c) {
                c.r[0] = r0;
                // Turns 0x05 into 0x01, dropping bit 2 before its test comes. A dispatch working
                // from a copy of the byte would still run SPECIAL_A.
                if (clears) f.put8(A + act::CHECKS, 0x01);
            });
        }
        f.c.r[4] = A;
        f.run(K.at(DISPATCH));
        std::vector<uint32_t> want;
        for (uint32_t a : w.ran) want.push_back(K.at(a));
        EXPECT_EQ(callees(f), want);
        for (const call_rec &r : f.calls) {
            EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        }
    }
}

// The motion step: the mode read once picks one routine (26-32 the kind's, else the common step); then
// a re-check request of exactly 1 runs the dispatch and is cleared.
inline void motion_step_picks_one_routine_then_the_recheck(const stage_held_at &K) {
    struct row {
        const char *name;
        uint8_t mode, recheck;
        uint32_t routine;  // model address, or GAME.BIN's common step
        bool dispatch;
        uint8_t recheck_after;
    };
    // The common step is GAME.BIN's and is not shifted, so it is kept apart from the model
    // addresses when the expected call is mapped.
    const uint32_t COMMON = game::F_0606943C;
    // 25 and 33 lie just outside the kind's range and 255 shows the mode is not taken as negative.
    // Unlike the seven modes between, they end in the common step.
    const row rows[] = {
        {"mode 0", 0, 0, COMMON, false, 0},
        {"mode 25", 25, 0, COMMON, false, 0},
        {"take-off", 26, 0, TAKE_OFF, false, 0},
        {"fall", 27, 0, FALL, false, 0},
        {"flight", 28, 0, FLIGHT, false, 0},
        {"aimed shot", 29, 0, AIMED, false, 0},
        {"stream", 30, 0, STREAM, false, 0},
        {"ground shot", 31, 0, GROUND_SHOT, false, 0},
        {"dive", 32, 0, DIVE, false, 0},
        {"mode 33", 33, 0, COMMON, false, 0},
        {"mode 255", 255, 0, COMMON, false, 0},
        {"re-check 1", 28, 1, FLIGHT, true, 0},
        {"re-check 2 stays", 28, 2, FLIGHT, false, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(K.m);
        f.fill(A, A + 440, 0);
        f.put8(A + act::MOTION, w.mode);
        f.put8(A + act::RERUN, w.recheck);
        const uint32_t routine = w.routine == COMMON ? COMMON : K.at(w.routine);
        for (uint32_t a : {TAKE_OFF, FALL, FLIGHT, AIMED, STREAM, GROUND_SHOT, DIVE})
            f.stub(K.at(a), [&f](sh2_ctx &) { f.put8(A + act::MOTION, 29); });  // a new mode runs no second
        f.stub(COMMON);
        // The dispatch is stubbed whole, so the re-check shows as one call whatever the checks
        // byte holds.
        f.stub(K.at(DISPATCH));
        f.c.r[4] = A;
        f.run(K.at(MOTION_STEP));
        std::vector<uint32_t> want{routine};
        if (w.dispatch) want.push_back(K.at(DISPATCH));
        EXPECT_EQ(callees(f), want);
        EXPECT_EQ(f.get8(A + act::RERUN), w.recheck_after);
    }
}

// The starters: the two resets, then the action, the mode, the posture and their speeds; the carried
// speed cleared or kept, the shot phase cleared by the stream's starter.
inline void starters_write_their_actions(const stage_held_at &K) {
    // A value no starter writes, so a field that was left alone can be told from one that was
    // cleared.
    constexpr uint32_t JUNK = 0x5A5A5A5Au;
    struct row {
        uint32_t entry;
        uint8_t action, mode, posture;
        bool carry_kept, phase_cleared;
        std::vector<std::pair<uint32_t, uint32_t>> speeds;  // the rest stay as the resets left them (0)
    };
    // Heights grow downward: 220 starts with 0xFFF80000, which is -8.0 and rises, and 221 with
    // +8.0 and falls. A speed that a row does not list must still be 0 after the starter.
    const row rows[] = {
        {S23, 23, 19, 0, false, false, {{act::VX, 0x00080000u}}},
        {S220, 220, 26, 0, false, false, {{act::VHEIGHT, 0xFFF80000u}}},
        {S221, 221, 27, 0, false, false, {{act::VHEIGHT, 0x00080000u}}},
        {S52, 52, 28, 0, false, false, {}},
        {S24,
         24,
         21,
         0,
         true,
         false,
         {{act::VX, 0xFFFC0000u}, {act::VHEIGHT, 0xFFFD0000u}, {act::AHEIGHT, 0x3000u}}},
        {S49, 49, 1, 1, true, false, {{act::VX, 0x00018000u}}},
        {S217, 217, 30, 0, false, true, {}},
        {S222, 222, 31, 0, false, false, {{act::VX, 0x00028000u}}},
        {S223, 223, 31, 0, false, false, {{act::VX, 0x00048000u}}},
        {S224A,
         224,
         32,
         0,
         false,
         false,
         {{act::AX, 0x2000u},
          {act::AHEIGHT, 0xFFFFC000u},
          {act::VX, 0x00020000u},
          {act::VHEIGHT, 0x00060000u}}},
        {S224B,
         224,
         32,
         0,
         false,
         false,
         {{act::AX, 0x2000u},
          {act::AHEIGHT, 0xFFFFE000u},
          {act::VX, 0x00040000u},
          {act::VHEIGHT, 0x00040000u}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(K.at(w.entry)));
        guest_fixture f(K.m);
        f.fill(A, A + 440, 0);
        // The posture starts as the opposite of the one expected, so a starter that failed to
        // write it would be caught.
        f.put8(A + act::CROUCH, w.posture ? 0 : 1);
        f.put32(A + act::CARRY, JUNK);
        f.put16(A + act::MODE_TIMER, 0x5A5A);
        uint32_t carry_at_reset = 0;
        // The first reset's stub notes the carried speed as it stands at that moment, which tells
        // a clearing before the resets from one after them. The final value alone could not.
        f.stub(game::F_0606C5F0,
               [&f, &carry_at_reset](sh2_ctx &) { carry_at_reset = f.get32(A + act::CARRY); });
        // Neither reset does anything here, so the zeros in the unlisted speeds come from the fill
        // above.
        f.stub(game::F_0606C612);
        f.c.r[4] = A;
        f.run(K.at(w.entry));
        ASSERT_EQ(callees(f), (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), w.posture);
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry_kept ? JUNK : 0));
        // the ground shots and the dives clear the carried speed before the resets
        const bool early = w.entry == S222 || w.entry == S223 || w.entry == S224A || w.entry == S224B;
        // For 23 the reset still sees the junk value and the final speed is 0, so the clearing
        // comes later; for 222 it is already 0 at the reset. 24 and 49 show the junk value both
        // times.
        EXPECT_EQ(gt_hex(carry_at_reset), gt_hex(early ? 0 : JUNK));
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), w.phase_cleared ? 0u : 0x5A5Au);
        for (uint32_t off : {act::VX, act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD}) {
            uint32_t want = 0;
            for (const auto &s : w.speeds)
                if (s.first == off) want = s.second;
            EXPECT_EQ(gt_hex(f.get32(A + off)), gt_hex(want)) << off;
        }
    }
}

// The take-off: no height change on frames 0 and 1, the vertical speed from frame 2 on; the flight
// starter only for an end flag of exactly 1, after the last move.
inline void take_off_rises_from_frame_2_and_flies_at_the_end(const stage_held_at &K) {
    struct row {
        const char *name;
        uint8_t frame, end;
        int32_t height_after;
        bool flies;
    };
    // The height starts at 16.0 and the speed is -8.0, so a frame that moves ends at 8.0. Frame
    // 200 would be -56 as a signed byte and fail the test for 2. The end flag is looked at
    // separately from the frame, hence the flight started unmoved from frame 1.
    const row rows[] = {
        {"frame 0", 0, 0, 0x00100000, false},
        {"frame 1", 1, 0, 0x00100000, false},
        {"frame 2 rises", 2, 0, 0x00100000 - 0x80000, false},
        {"frame 200 (unsigned) rises", 200, 0, 0x00100000 - 0x80000, false},
        {"ended: rises once more, then flies", 3, 1, 0x00100000 - 0x80000, true},
        {"ended on frame 1: flies unmoved", 1, 1, 0x00100000, true},
        {"an end flag of 2 is no end", 3, 2, 0x00100000 - 0x80000, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(K.m);
        f.fill(A, A + 440, 0);
        f.put32(A + act::HEIGHT, 0x00100000);
        f.put32(A + act::VHEIGHT, 0xFFF80000u);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::ANIM_END, w.end);
        // The flight starter is a stub, so the height read afterwards is the take-off's own last
        // move.
        f.stub(K.at(S52));
        f.c.r[4] = A;
        f.run(K.at(TAKE_OFF));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex((uint32_t)w.height_after));
        EXPECT_EQ(callees(f), w.flies ? std::vector<uint32_t>{K.at(S52)} : std::vector<uint32_t>{});
    }
}

// The flight: steering inside +-4.0, the uneven decay, the bounds, the landing and the action by speed.
struct flight_rig {
    guest_fixture f;
    explicit flight_rig(const stage_held_at &K) : f(K.m) {
        abs_stub(f);
        f.stub(game::F_0606ACC0);
        for (uint32_t a : {S224A, S224B, S216, S217}) f.stub(K.at(a));
        f.fill(A, A + 440, 0);
        f.put32(A + act::FLOOR, 0x01000000);
        // -256.0 lies between the upper bound of -384.0 and the floor at 256.0, so a steering case
        // meets neither the clamp nor the landing unless it sets its own height.
        f.put32(A + act::HEIGHT, 0xFF000000u);
        // A non-zero byte here makes the flight ignore the held keys, so it is cleared unless a
        // row wants that.
        f.put8(k0::STORY_EVENT, 0);
    }
    void run(const stage_held_at &K) {
        f.c.r[4] = A;
        f.run(K.at(FLIGHT));
    }
};

// One steering pass per row. The positions start from known values, so the speed fields show the
// new speeds and the positions show that the move used them and not the old ones.
inline void flight_steers_decays_and_bounds(const stage_held_at &K) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t idle;
        int32_t vx, vh, vd;
        int32_t ax, ah, ad;
        uint8_t facing;
    };
    // One step of steering or decay, 0.25.
    const int32_t Q = 0x4000;
    // The decay is not symmetric. 0x10000 less a step is 0xC000 and is then stored as 0; -0x10000
    // climbs to -0xC000 and keeps that; 0x1000 less a step is -0x3000 and stays negative. In the
    // suppressed row the held word 0x8040 counts as 0x20, so x decays to 0x1C000, the height speed
    // gains 0x4000 and the depth speed stays 0.
    const row rows[] = {
        {"3.75 plus a step is 4.0", 0x0080, 0, 0x3C000, 0, 0, 0x40000, 0, 0, 0},
        {"4.0 goes no further, the facing kept", 0x0080, 0, 0x40000, 0, 0, 0x40000, 0, 0, 1},
        {"0x40 from rest faces 1", 0x0040, 0, 0, 0, 0, -Q, 0, 0, 1},
        {"both directions: facing 0", 0x00C0, 0, 0x10000, 0, 0, 0x10000, 0, 0, 0},
        {"up and down together: no decay", 0x0030, 0, 0, 0x8000, 0, 0, 0x8000, 0, 0},
        {"the depth keys", 0x8000, 0, 0, 0, 0, 0, 0, -Q, 0},
        {"0x0800", 0x0800, 0, 0, 0, 0x3C000, 0, 0, 0x40000, 0},
        {"1.0 decays and is cleared", 0, 0, 0x10000, 0x10000, 0x10000, 0, 0, 0, 0},
        {"-1.0 climbs by a step", 0, 0, -0x10000, -0x10000, -0x10000, -0xC000, -0xC000, -0xC000, 0},
        {"0 stays 0", 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"0x1000 goes negative first", 0, 0, 0x1000, 0x1000, 0x1000, -0x3000, -0x3000, -0x3000, 0},
        {"beyond 4.0 decays", 0, 0, 0x50000, 0, 0, 0x50000 - Q, 0, 0, 0},
        {"suppressed: held becomes 0x20 and sinks", 0x8040, 1, 0x20000, 0, 0, 0x20000 - Q, Q, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        flight_rig r(K);
        r.f.put8(k0::STORY_EVENT, w.idle);
        r.f.put16(A + act::HELD, w.held);
        r.f.put32(A + act::VX, w.vx);
        r.f.put32(A + act::VHEIGHT, w.vh);
        r.f.put32(A + act::VDEPTH, w.vd);
        // The facing starts as the opposite of what the key would write: 1 under 0x80, which
        // writes 0, and 0 under 0x40, which writes 1. At the limit of 4.0 the 1 survives, so the
        // facing is written only along with a speed step.
        r.f.put8(A + act::FACING, w.held & 0x80 ? 1 : 0);
        r.run(K);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex((uint32_t)w.ax));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex((uint32_t)w.ah));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VDEPTH)), gt_hex((uint32_t)w.ad));
        if (w.held & 0xC0) {
            EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        }
        // the move by the new speeds
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex((uint32_t)w.ax));
        // The height started at -256.0, so the new vertical speed is what was added to it.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(0xFF000000u + (uint32_t)w.ah));
    }
}

// One pass at the edges of the flight space. No keys are held, so each speed decays by one step
// before the move, and the expected positions and actions follow from the decayed speed.
inline void flight_bounds_landing_and_action(const stage_held_at &K) {
    struct row {
        const char *name;
        int32_t height, depth, floor, vx, vd;
        int32_t height_after, depth_after;
        bool lands;
        uint8_t action;
    };
    // With the decay, -0x24000 becomes -0x20000, whose size of 2.0 already counts for action 53.
    // The depth limit is strict: 0x28000 becomes 0x24000 and gives 54, while 0x24000 becomes
    // exactly 0x20000 and leaves 52. In the clamped row the height is raised from -512.0 to
    // -384.0, which equals the floor there, so it lands.
    const row rows[] = {
        {"above -384.0 is held there", (int32_t)0xFE000000, 0, 0x01000000, 0, 0, (int32_t)0xFE800000, 0,
         false, 52},
        {"depth below -256.0", 0, (int32_t)0xFE000000, 0x01000000, 0, 0, 0, (int32_t)0xFF000000, false, 52},
        {"depth above 1024.0", 0, 0x05000000, 0x01000000, 0, 0, 0, 0x04000000, false, 52},
        {"at the floor: landing", 0x00100000, 0, 0x00100000, 0, 0, 0x00100000, 0, true, 0},
        {"the clamped height is tested", (int32_t)0xFE000000, 0, (int32_t)0xFE800000, 0, 0,
         (int32_t)0xFE800000, 0, true, 0},
        {"|x speed| 2.0 is action 53", 0, 0, 0x01000000, -0x24000, 0, 0, 0, false, 53},
        {"depth speed above 2.0 is 54", 0, 0x100000, 0x01000000, 0, 0x28000, 0, 0x100000 + 0x24000, false,
         54},
        {"depth speed 2.0 exactly is 52", 0, 0x100000, 0x01000000, 0, 0x24000, 0, 0x100000 + 0x20000, false,
         52},
        {"depth speed below -2.0 is 55", 0, 0x100000, 0x01000000, 0, -0x28000, 0, 0x100000 - 0x24000, false,
         55},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        flight_rig r(K);
        r.f.put32(A + act::HEIGHT, w.height);
        r.f.put32(A + act::DEPTH, w.depth);
        r.f.put32(A + act::FLOOR, w.floor);
        r.f.put32(A + act::VX, w.vx);
        r.f.put32(A + act::VDEPTH, w.vd);
        // Action 0 is none of the flight's own, so 52 must have been written by this pass.
        r.f.put8(A + act::ACTION, 0);
        // a completed command this frame: landing still wins
        r.f.put16(A + act::CHANGED, 1);
        r.f.put8(A + flag(2), 1);
        r.run(K);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex((uint32_t)w.height_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::DEPTH)), gt_hex((uint32_t)w.depth_after));
        if (w.lands) {
            // The landing is the only call: even the absolute value taken for the action is not
            // reached.
            EXPECT_EQ(callees(r.f), (std::vector<uint32_t>{game::F_0606ACC0}));
            EXPECT_EQ(r.f.get8(A + flag(2)), 1u);
        } else {
            EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        }
    }
}

// The flight's attacks: a changed bit with a completed slot 2 or 3 dives (0x0001 before 0x0004, slot 2
// before slot 3, the flag cleared after the starter), else a new press shoots (0x0001 before 0x0004).
inline void flight_dives_before_shots(const stage_held_at &K) {
    struct row {
        const char *name;
        uint16_t changed, pressed;
        uint8_t slot2, slot3;
        uint32_t started;  // model address, 0 = none
        uint8_t facing, slot2_after, slot3_after;
    };
    // Slot 2 turns the actor to 0 and slot 3 to 1 before the dive, and the button alone picks the
    // starter. With changed 5 and slot 3 done, 0x0001 is looked at first, so S224A starts with
    // facing 1. A flag of 2 is neither taken nor cleared.
    const row rows[] = {
        {"slot 2 with 0x0001", 1, 0, 1, 1, S224A, 0, 0, 1},
        {"slot 3 with 0x0001", 1, 0, 0, 1, S224A, 1, 0, 0},
        {"slot 2 with 0x0004", 4, 0, 1, 0, S224B, 0, 0, 0},
        {"0x0001 before 0x0004", 5, 5, 0, 1, S224A, 1, 0, 0},
        {"a changed bit without a flag: the press", 1, 1, 0, 0, S216, 9, 0, 0},
        {"a flag of 2 does not count", 1, 0, 2, 0, 0, 9, 2, 0},
        {"new 0x0001 before 0x0004", 0, 5, 0, 0, S216, 9, 0, 0},
        {"new 0x0004", 0, 4, 0, 0, S217, 9, 0, 0},
        {"nothing", 0, 0, 1, 1, 0, 9, 1, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        flight_rig r(K);
        // 9 is no real facing, so it shows in the rows where none is written.
        r.f.put8(A + act::FACING, 9);
        r.f.put16(A + act::CHANGED, w.changed);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put8(A + flag(2), w.slot2);
        r.f.put8(A + flag(3), w.slot3);
        uint32_t flag_at_call = 0xFF;
        // The slot the flight should consume, since slot 2 is tested first. Its flag is read
        // inside the starter's stub to show it is still 1 there and cleared only afterwards.
        const int slot = w.slot2 == 1 ? 2 : 3;
        for (uint32_t a : {S224A, S224B})
            r.f.stub(K.at(a),
                     [&r, &flag_at_call, slot](sh2_ctx &) { flag_at_call = r.f.get8(A + flag(slot)); });
        // the single shot's starter pops the R14 and PR pushed for it
        r.f.stub(K.at(S216), [&r](sh2_ctx &c) {
            // PR is on top of the stack with R14 above it, 8 bytes in all. Without these pops the
            // run would go on with the stack pointer 8 bytes too low and the wrong return address.
            c.pr = r.f.get32(c.r[15]);
            c.r[14] = r.f.get32(c.r[15] + 4);
            c.r[15] += 8;
        });
        r.run(K);
        // The action by speed is chosen before the attacks, so its absolute-value call comes first
        // in every row.
        std::vector<uint32_t> want{k0::F_0601BBBC};
        if (w.started) want.push_back(K.at(w.started));
        EXPECT_EQ(callees(r.f), want);
        if (w.started) {
            EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
        }
        if (w.started == S224A || w.started == S224B) {
            EXPECT_EQ(flag_at_call, 1u);
        }
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(r.f.get8(A + flag(2)), w.slot2_after);
        EXPECT_EQ(r.f.get8(A + flag(3)), w.slot3_after);
    }
}

// The dive: the speeds by the accelerations, x in the facing direction; landing at the floor (also
// exactly on it), flight again only below -4.0.
inline void dive_lands_or_flies_again(const stage_held_at &K) {
    struct row {
        const char *name;
        uint8_t facing;
        int32_t vh, ah, height;
        uint32_t exit;  // 0 = returns
    };
    // The acceleration is added before the tests. 0x000F0000 + 0x10000 gives exactly the floor,
    // 0x00100000, and lands. A speed of -0x3C000 with -0x4000 added is -4.0 and dives on; one unit
    // less gives -0x40001 and goes back to flight.
    const row rows[] = {
        {"falling: nothing", 0, 0x10000, 0, 0, 0},
        {"exactly on the floor lands", 0, 0x10000, 0, 0x00100000 - 0x10000, game::F_0606ACC0},
        {"-4.0 exactly keeps diving", 1, -0x40000 + 0x4000, -0x4000, 0, 0},
        {"one unit past -4.0 flies", 1, -0x40000 + 0x4000 - 1, -0x4000, 0, S52},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(K.m);
        f.fill(A, A + 440, 0);
        f.stub(game::F_0606ACC0);
        f.stub(K.at(S52));
        f.put8(A + act::FACING, w.facing);
        f.put32(A + act::X, 0x00500000);
        f.put32(A + act::VX, 0x20000);
        f.put32(A + act::AX, 0x2000);
        f.put32(A + act::VHEIGHT, w.vh);
        f.put32(A + act::AHEIGHT, w.ah);
        f.put32(A + act::HEIGHT, w.height);
        f.put32(A + act::FLOOR, 0x00100000);
        f.c.r[4] = A;
        f.run(K.at(DIVE));
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(0x22000u));
        // The x speed has already grown from 0x20000 to 0x22000 when it is applied, and facing 1
        // moves the actor toward smaller x.
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.facing ? 0x00500000u - 0x22000u : 0x00522000u));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex((uint32_t)(w.height + w.vh + w.ah)));
        const uint32_t exit = w.exit == S52 ? K.at(S52) : w.exit;
        EXPECT_EQ(callees(f), exit ? std::vector<uint32_t>{exit} : std::vector<uint32_t>{});
    }
}

// The shots: the shot frame's first tick only (mode 30: every fourth tick, the remainder signed), the
// aimed shot's one draw before the allocation, the end flag first (modes 29, 31) or last (mode 30).
struct shot_rig {
    guest_fixture f;
    // The address the allocation stub hands out. It is read at call time, so a case could change
    // it after the rig is built.
    uint32_t object = OBJ;
    explicit shot_rig(const stage_held_at &K) : f(K.m) {
        div_stub(f);
        // The remainder keeps the dividend's sign, as in C: -4 by 4 gives 0 and fires, -1 by 4
        // gives -1 and does not.
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        // The two angle routines return 0 and 0x100, so the speed that comes out shows which of
        // the results was used for it.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = 0; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0x100; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = object; });
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, k0::F_060082B4, game::F_06077FFC, game::F_0606AA00, K.at(S52)})
            f.stub(a);
        // A single value is scripted, as the aimed shot makes one draw and the other shots none.
        f.random_script({0x12345});
        f.fill(A, A + 440, 0);
        f.fill(OBJ, OBJ + 320, 0);
        // 0x0100 is a scale of 1.0, which makes the projectiles' factors readable: 0x0140 is 1.25
        // and 0x0180 is 1.5.
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
    }
    // Runs one mode once and counts the allocations, which stand for the shots fired.
    uint32_t run(const stage_held_at &K, uint32_t model) {
        f.c.r[4] = A;
        f.run(K.at(model));
        uint32_t allocs = 0;
        for (const call_rec &r : f.calls) allocs += r.addr == k0::F_06009478;
        return allocs;
    }
};

inline void shots_fire_on_their_frame(const stage_held_at &K) {
    struct row {
        const char *name;
        uint32_t mode;
        uint8_t frame, end;
        int16_t timer;
        uint32_t shots;
        int draws;
        uint32_t exit;
    };
    // The order of the end test shows in the ended rows: the aimed and ground shots leave with no
    // allocation even on their firing tick, while the stream at timer 8 still fires, 8 being a
    // multiple of 4, and then leaves for the flight.
    const row rows[] = {
        {"aimed: frame 2, tick 1", AIMED, 2, 0, 1, 0, 0, 0},
        {"aimed: frame 2, tick 0", AIMED, 2, 0, 0, 1, 1, game::F_06077FFC},
        {"aimed: ended leaves first", AIMED, 2, 1, 0, 0, 0, S52},
        {"stream: -4 fires", STREAM, 6, 0, -4, 1, 0, 0},
        {"stream: -1 does not", STREAM, 6, 0, -1, 0, 0, 0},
        {"stream: shot, then the end", STREAM, 6, 1, 8, 1, 0, S52},
        {"stream: frame 5", STREAM, 5, 0, 0, 0, 0, 0},
        {"ground: frame 3, tick 0", GROUND_SHOT, 3, 0, 0, 1, 0, k0::F_060082B4},
        {"ground: ended stands", GROUND_SHOT, 3, 1, 0, 0, 0, game::F_0606AA00},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        shot_rig r(K);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put16(A + act::FRAME_TIMER, (uint16_t)w.timer);
        EXPECT_EQ(r.run(K, w.mode), w.shots);
        EXPECT_EQ(r.f.draws(), w.draws);
        const uint32_t exit = w.exit == S52 ? K.at(S52) : w.exit;
        // An exit of 0 means the row makes no claim about the last call.
        if (exit) {
            ASSERT_FALSE(r.f.calls.empty());
            EXPECT_EQ(gt_hex(r.f.calls.back().addr), gt_hex(exit));
        }
        // The timer is signed here, so -4 counts as a multiple of 4 just as 8 does. The phase
        // starts from the fill's 0.
        if (w.mode == STREAM && w.frame == 6 && (w.timer % 4) == 0) {
            EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), 32u) << "the phase moves on by 32 per try";
        }
    }
}

// The projectiles' fields: the aimed shot's angle from the draw, the placement ahead and above, the
// scales (1.25 for the stream, 1.5 toward zero for the ground shot) and the owner.
inline void projectiles_take_their_fields(const stage_held_at &K) {
    {
        SCOPED_TRACE("aimed shot");
        shot_rig r(K);
        r.f.put8(A + act::FRAME, 2);
        r.f.put32(A + act::X, 0x00500000);
        r.f.put32(A + act::HEIGHT, 0x00800000);
        r.f.put16(A + act::DEPTH_BIAS, 7);
        r.run(K, AIMED);
        // (0x12345 & 0x3F) | 0x140 = 0x145 for the sine and the cosine
        for (const call_rec &c : r.f.calls)
            if (c.addr == k0::F_06009764 || c.addr == k0::F_06009772) {
                // Only the low 10 bits are compared, so what stands above them in R4 does not
                // matter. Here 0x12345 & 0x3F is 0x05, and the draw can change no more than those
                // six bits of the angle.
                EXPECT_EQ(gt_hex(c.r[4] & 0x3FF), gt_hex(0x145));
            }
        EXPECT_EQ(r.f.get8(OBJ + act::ACTION), 7u);
        EXPECT_EQ(r.f.get8(OBJ + act::MOTION), 4u);
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::X)), gt_hex(0x00500000u + 0x140000u));  // 20.0 ahead (facing 0)
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::HEIGHT)), gt_hex(0x00800000u - 0x380000u));  // 56.0 up
        // The value 0x100 from the second angle stub times 32 is 0x2000, negated because up is
        // negative. The first stub's 0 would have left no vertical speed.
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::VHEIGHT)), gt_hex((uint32_t) - (0x100 * 32)));
        // One more than the actor's bias of 7.
        EXPECT_EQ(r.f.get16(OBJ + act::DEPTH_BIAS), 8u);
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + 8)), gt_hex(A));
    }
    // The scale -3 tells the rounding: -3 times 1.5 is -4.5, which is -4 (0xFFFC) toward zero,
    // where a plain arithmetic shift would give -5 (0xFFFB).
    for (int16_t scale : {(int16_t)0x0100, (int16_t)-3}) {
        SCOPED_TRACE(scale);
        shot_rig r(K);
        r.f.put8(A + act::FRAME, 3);
        r.f.put16(A + act::SCALE, (uint16_t)scale);
        r.f.put32(A + act::VX, 0x28000);
        r.run(K, GROUND_SHOT);
        EXPECT_EQ(r.f.get8(OBJ + act::ACTION), 10u);
        EXPECT_EQ(r.f.get8(OBJ + act::MOTION), 35u);
        // The ground shot takes over the actor's own x speed, which is how its speed depends on
        // the starter that ran before.
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::VX)), gt_hex(0x28000u));
        EXPECT_EQ(r.f.get16(OBJ + act::SCALE), scale == 0x0100 ? 0x0180u : 0xFFFCu);
        EXPECT_EQ(r.f.get16(OBJ + 176), 0x03C0u);
    }
    {
        SCOPED_TRACE("stream");
        shot_rig r(K);
        r.f.put8(A + act::FRAME, 6);
        r.run(K, STREAM);
        EXPECT_EQ(r.f.get8(OBJ + act::ACTION), 1u);
        EXPECT_EQ(r.f.get8(OBJ + act::MOTION), 10u);
        EXPECT_EQ(r.f.get16(OBJ + act::SCALE), 0x0140u);
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + 8)), gt_hex(0)) << "no owner";
    }
}

// The recognisers: GAME.BIN's standard slots, then slots 8, 9, 10, 11 with their tables.
inline void recognisers_step_the_kinds_slots(const stage_held_at &K) {
    guest_fixture f(K.m);
    f.fill(A, A + 440, 0);
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C);
    f.c.r[4] = A;
    f.run(K.at(RECOGNISERS));
    ASSERT_EQ(f.calls.size(), 5u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606CE6E));
    // The tables lie at absolute addresses that do not move with the module, so they are compared
    // without K.at.
    const uint32_t tables[4] = {0x06092C38u, 0x06092C50u, 0x06092E96u, 0x06092EAEu};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(gt_hex(f.calls[1 + i].addr), gt_hex(game::F_0606925C));
        EXPECT_EQ(gt_hex(f.calls[1 + i].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[1 + i].r[5]), gt_hex(tables[i]));
        EXPECT_EQ(f.calls[1 + i].r[6], 8u + i);
    }
}

// The basic-move chooser: the first rule that holds starts its action; the turn writes the facing first.
inline void chooser_starts_the_first_rule(const stage_held_at &K) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t act, face, low;
        uint32_t started;  // 0 = none
        uint8_t face_after;
    };
    // The low walk is the one action here that the kind starts itself; the others are GAME.BIN's
    // and need no mapping.
    const uint32_t LOW_WALK = S49;
    // 0x40 asks for facing 1 and 0x80 for facing 0. From action 16, 0x40 with facing 0 turns and
    // writes 1, while 0x80 with facing 0 already agrees and walks. A facing of 2 matches neither
    // the turn nor the walk, so nothing starts. The rows with two or more keys show the order:
    // depth, low attacks of the 0x02 key, jump, turn, walk.
    const row rows[] = {
        {"the depth plane wins", 0x0802, 0, 0, 0, game::F_0606C25C, 0},
        {"0x12 is 42", 0x12, 25, 0, 0, game::F_0606AE20, 0},
        {"0x22 is 44", 0x22, 0, 0, 0, game::F_0606AE7C, 0},
        {"0x02 is 40", 0x02, 0, 1, 1, game::F_0606ADC4, 1},
        {"jump", 0x10, 16, 0, 0, game::F_0606AB4E, 0},
        {"no new jump in 25; the turn", 0x50, 25, 0, 0, game::F_0606AAAC, 1},
        {"turn back to 0", 0x80, 16, 1, 0, game::F_0606AAAC, 0},
        {"in 17 no upright turn", 0x40, 17, 0, 0, 0, 0},
        {"low turn", 0x40, 18, 0, 1, game::F_0606AAF4, 1},
        {"lowering", 0x20, 16, 0, 0, game::F_0606AA5C, 0},
        {"21 returns", 0x00, 21, 0, 0, 0, 0},
        {"raising", 0x00, 18, 0, 1, game::F_0606AA84, 0},
        {"walk from 16", 0x80, 16, 0, 0, game::F_0606AB1C, 0},
        {"walk from 1 facing 1", 0x40, 1, 1, 0, game::F_0606AB1C, 1},
        {"the jump before the walk", 0x90, 16, 0, 0, game::F_0606AB4E, 0},
        {"the low walk", 0xA0, 18, 0, 1, LOW_WALK, 0},
        {"stop walking", 0x00, 22, 0, 0, game::F_0606AA00, 0},
        {"still walking", 0x80, 22, 0, 0, 0, 0},
        {"low walk back to low", 0x20, 49, 0, 1, game::F_0606AA36, 0},
        {"low walk goes on", 0xA0, 49, 0, 1, 0, 0},
        {"a facing of 2 turns nowhere", 0x40, 16, 2, 0, 0, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(K.m);
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, w.held);
        f.put8(A + act::ACTION, w.act);
        f.put8(A + act::FACING, w.face);
        f.put8(A + act::CROUCH, w.low);
        uint32_t face_at_start = 0xFF;
        for (uint32_t a :
             {game::F_0606C25C, game::F_0606ADC4, game::F_0606AE20, game::F_0606AE7C, game::F_0606AB4E,
              game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C, game::F_0606AA84, game::F_0606AB1C,
              game::F_0606AA00, game::F_0606AA36, K.at(LOW_WALK)})
            f.stub(a, [&f, &face_at_start](sh2_ctx &) { face_at_start = f.get8(A + act::FACING); });
        f.c.r[4] = A;
        f.run(K.at(CHOOSER));
        const uint32_t want = w.started == LOW_WALK ? K.at(LOW_WALK) : w.started;
        EXPECT_EQ(callees(f), want ? std::vector<uint32_t>{want} : std::vector<uint32_t>{});
        EXPECT_EQ(f.get8(A + act::FACING), w.face_after);
        if (want) {
            EXPECT_EQ(face_at_start, w.face_after);
        }
    }
}

// The attack and special-command checks: their priorities, R0 = 1 with a start, the flag cleared after
// the starter, the facing written before it.
inline void checks_start_by_priority(const stage_held_at &K) {
    struct row {
        const char *name;
        uint32_t check;
        uint8_t act;
        uint16_t held, pressed, changed;
        std::vector<int> slots;  // completed
        uint32_t started;        // 0 = none
        int consumed;            // slot cleared, -1 = none
        uint8_t facing;          // 9 = untouched
    };
    // Action 23 leaves slot 2 completed and takes slot 4; action 24 leaves slot 4 and goes on to
    // the press of 0x01. The slots listed but not consumed must still be 1 afterwards, so a check
    // may clear only the command it used.
    const row rows[] = {
        {"bit 2: slot 8 first", SPECIAL_A, 0, 0, 0, 1, {8, 10}, S220, 8, 9},
        {"bit 2: slot 10 with 0x01, facing 0", SPECIAL_A, 0, 0, 0, 1, {10, 11}, S222, 10, 0},
        {"bit 2: slot 11 with 0x04, facing 1", SPECIAL_A, 0, 0, 0, 4, {11}, S223, 11, 1},
        {"bit 2: no changed bit, no shot", SPECIAL_A, 0, 0, 0, 0, {10}, 0, -1, 9},
        {"bit 4: slot 8", SPECIAL_B, 0, 0, 0, 0, {8, 9}, S220, 8, 9},
        {"bit 4: slot 9", SPECIAL_B, 0, 0, 0, 0, {9}, S221, 9, 9},
        {"ground: slot 2 faces 0", GROUND_CHECK, 0, 0, 1, 0, {2, 3, 4}, S23, 2, 0},
        {"ground: slot 3 faces 1", GROUND_CHECK, 0, 0, 0, 0, {3}, S23, 3, 1},
        {"ground: 23 skips 2 and 3, takes 4", GROUND_CHECK, 23, 0, 0, 0, {2, 4}, S24, 4, 9},
        {"ground: 24 takes 2, not 4", GROUND_CHECK, 24, 0, 1, 0, {4}, game::F_0606AF70, -1, 9},
        {"ground: no direction, 0x01", GROUND_CHECK, 0, 0, 5, 0, {}, game::F_0606AF70, -1, 9},
        {"ground: forward, 0x01", GROUND_CHECK, 0, 0x40, 1, 0, {}, game::F_0606AFA2, -1, 9},
        {"ground: 0x04", GROUND_CHECK, 0, 0x80, 4, 0, {}, game::F_0606AF0C, -1, 9},
        {"ground: a vertical bit blocks", GROUND_CHECK, 0, 0x90, 1, 0, {}, 0, -1, 9},
        {"air: held 0x02 wins", AIR_CHECK, 0, 0x02, 1, 0, {}, game::F_0606AED8, -1, 9},
        {"air: 0x01", AIR_CHECK, 0, 0x20, 5, 0, {}, game::F_0606B100, -1, 9},
        {"air: low 0x04 is 177", AIR_CHECK, 0, 0x20, 4, 0, {}, game::F_0606B0DE, -1, 9},
        {"air: 0x04 is 176", AIR_CHECK, 0, 0x00, 4, 0, {}, game::F_0606B0BC, -1, 9},
        {"air: nothing", AIR_CHECK, 0, 0x00, 0, 0, {}, 0, -1, 9},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(K.m);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.act);
        f.put8(A + act::FACING, 9);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.put16(A + act::CHANGED, w.changed);
        for (int s : w.slots) f.put8(A + flag(s), 1);
        // Stays 0xFF if no stub ran, so the later comparison with 1 also proves that the starter
        // was entered.
        uint32_t flag_at_start = 0xFF;
        const int consumed = w.consumed;
        for (uint32_t a : {K.at(S220), K.at(S221), K.at(S222), K.at(S223), K.at(S23), K.at(S24),
                           game::F_0606AF0C, game::F_0606AF70, game::F_0606AFA2, game::F_0606AED8,
                           game::F_0606B0BC, game::F_0606B0DE, game::F_0606B100})
            f.stub(a, [&f, &flag_at_start, consumed](sh2_ctx &c) {
                if (consumed >= 0) flag_at_start = f.get8(A + flag(consumed));
                c.r[0] = 0x5A;  // what a starter leaves is not the check's result
            });
        f.c.r[4] = A;
        f.run(K.at(w.check));
        // The kind's own starters move with the module and are mapped; GAME.BIN's attack starters
        // are not.
        const bool own = w.started == S220 || w.started == S221 || w.started == S222 || w.started == S223 ||
                         w.started == S23 || w.started == S24;
        const uint32_t want = own ? K.at(w.started) : w.started;
        EXPECT_EQ(callees(f), want ? std::vector<uint32_t>{want} : std::vector<uint32_t>{});
        // The stubs leave 0x5A in R0, so a 1 must have been set by the check itself after the
        // starter returned. The dispatch above relies on this low byte to stop.
        EXPECT_EQ(f.c.r[0] & 0xFF, want ? 1u : 0u);
        EXPECT_EQ(f.get8(A + act::FACING), w.facing);
        for (int s : w.slots) {
            EXPECT_EQ(f.get8(A + flag(s)), s == consumed ? 0u : 1u) << s;
        }
        if (consumed >= 0) {
            EXPECT_EQ(flag_at_start, 1u);
        }
    }
}

// The computer-control task: the end test before the suppression byte, the pad clearing, the waits,
// the re-target timer and the switches between the ground and flight cycles.
struct control_rig {
    guest_fixture f;
    explicit control_rig(const stage_held_at &K) : f(K.m) {
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606CBF8,
                           k0::F_060093FA, K.at(CLOSE_RANGE), K.at(FLIGHT_CHOICE)})
            f.stub(a);
        // Both target searches give B, so the opponent field shows that a search result was
        // stored, and the call list shows which search ran.
        f.stub_ret(game::F_0606ECF2, B);
        f.stub_ret(game::F_0606EA28, B);
        // The one value drawn when the re-target timer has run out.
        f.random_script({0x1234});
        f.fill(A, A + 440, 0);
        f.fill(B, B + 440, 0);
        f.fill(REC, REC + 128, 0);
        // A record and an actor that are both running: the rows need change only the field they
        // are about. An actor run word of 0 counts as gone.
        f.put16(REC + ctl::RUN, 1);
        f.put32(REC + ctl::ACTOR, A);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        // Three non-zero pad words, so that a pass which returns before the clearing can be told
        // from one that did it.
        f.put16(A + act::HELD, 0x1111);
        f.put16(A + act::PRESSED, 0x2222);
        f.put16(A + act::CHANGED, 0x3333);
        f.put8(k0::STORY_EVENT, 0);
    }
    void run(const stage_held_at &K) {
        f.c.r[4] = REC;
        f.run(K.at(CONTROL));
    }
    bool pads_cleared() const {
        return f.get16(A + act::HELD) == 0 && f.get16(A + act::PRESSED) == 0 &&
               f.get16(A + act::CHANGED) == 0;
    }
};

inline void control_task_states(const stage_held_at &K) {
    struct row {
        const char *name;
        uint16_t state, actor_state, actor_run;
        uint8_t idle, action;
        int16_t timer;
        uint16_t state_after;
        bool cleared, freed;
        std::vector<uint32_t> calls;  // model addresses are mapped below
    };
    // 16 is the ground cycle, 17 the flight cycle, 48 waits for the end and 49 is left once the
    // task is freed. From 17 the actions 39 and 96 go back to 16, and 40 and 160 stay. Under
    // suppression the pads are left alone, but an actor that is gone is still noticed and the task
    // freed.
    const row rows[] = {
        {"suppressed: nothing", 16, 1, 4, 1, 0, 5, 16, false, false, {}},
        {"gone while suppressed: freed", 16, 1, 0, 1, 0, 5, 49, false, true, {k0::F_060093FA}},
        {"task state 2: freed", 0, 2, 4, 0, 0, 5, 49, false, true, {k0::F_060093FA}},
        {"48 found waits for the suppression", 48, 1, 4, 1, 0, 5, 48, false, false, {}},
        {"waiting for the actor", 0, 0, 4, 0, 0, 5, 0, true, false, {}},
        {"standing up", 0, 1, 4, 0, 0, 5, 16, true, false, {game::F_0606C5F0}},
        {"launched", 1, 1, 4, 0, 0, 5, 17, true, false, {game::F_0606C5F0, game::F_0606C612}},
        {"ground: timer 5, no target, flight action",
         16,
         1,
         4,
         0,
         53,
         5,
         17,
         true,
         false,
         {game::F_0606EA28, CLOSE_RANGE, game::F_0606CBF8}},
        {"ground: timer 0 picks",
         16,
         1,
         4,
         0,
         16,
         0,
         16,
         true,
         false,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28, CLOSE_RANGE,
          game::F_0606CBF8}},
        {"flight: 40 keeps it", 17, 1, 4, 0, 40, 5, 17, true, false, {game::F_0606EA28, FLIGHT_CHOICE}},
        {"flight: 39 grounds", 17, 1, 4, 0, 39, 5, 16, true, false, {game::F_0606EA28, FLIGHT_CHOICE}},
        {"flight: 96 grounds", 17, 1, 4, 0, 96, 5, 16, true, false, {game::F_0606EA28, FLIGHT_CHOICE}},
        {"flight: 160 keeps it", 17, 1, 4, 0, 160, 5, 17, true, false, {game::F_0606EA28, FLIGHT_CHOICE}},
        {"state 5 does nothing", 5, 1, 4, 0, 0, 5, 5, true, false, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(K);
        r.f.put16(REC + ctl::STATE, w.state);
        r.f.put16(REC + ctl::RETARGET, (uint16_t)w.timer);
        r.f.put16(A + act::STATE, w.actor_state);
        r.f.put16(A + act::RUN, w.actor_run);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(k0::STORY_EVENT, w.idle);
        r.run(K);
        std::vector<uint32_t> want;
        // Only the two move choices belong to the module; the other callees are at fixed
        // addresses.
        for (uint32_t a : w.calls) want.push_back(a == CLOSE_RANGE || a == FLIGHT_CHOICE ? K.at(a) : a);
        EXPECT_EQ(callees(r.f), want);
        EXPECT_EQ(r.f.get16(REC + ctl::STATE), w.state_after);
        EXPECT_EQ(r.pads_cleared(), w.cleared);
        // Just these rows reach the ground cycle's timer. 5 counts down to 4; at 0 a new time is
        // drawn, 0x1234 & 0x4FF = 0x34, and is stored without being counted down in the same pass.
        if (w.state == 16 && w.actor_state == 1 && !w.idle) {
            EXPECT_EQ(r.f.get16(REC + ctl::RETARGET),
                      w.timer > 0 ? (uint32_t)w.timer - 1 : (0x1234u & 0x4FF));
            EXPECT_EQ(gt_hex(r.f.get32(REC + ctl::OPPONENT)), gt_hex(B));
        }
        // A launched actor is put straight into flight, action 52 in mode 28 at a height of
        // -128.0, without going through the take-off.
        if (w.state == 1 && w.state_after == 17) {
            EXPECT_EQ(r.f.get8(A + act::ACTION), 52u);
            EXPECT_EQ(r.f.get8(A + act::MOTION), 28u);
            EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(0xFF800000u));
        }
        if (w.state == 0 && w.state_after == 16) {
            EXPECT_EQ(r.f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
        }
    }
}

// The two move choices of the computer control: a few paths with their draws and pad words.
struct choice_rig {
    // Both choices first ask a GAME.BIN routine for a roll, which is fixed per row: 1 lets the
    // choice go on, 0 ends it. The random draws that follow are scripted separately.
    guest_fixture f;
    explicit choice_rig(const stage_held_at &K, uint32_t roll) : f(K.m) {
        (void)K;
        abs_stub(f);
        div_stub(f);
        f.stub_ret(game::F_0606EF58, roll);
        f.stub(game::F_0606EEFE);
        f.fill(A, A + 440, 0);
        f.fill(B, B + 440, 0);
        f.fill(REC, REC + 128, 0);
        f.put32(REC + ctl::ACTOR, A);
        f.put32(REC + ctl::OPPONENT, B);
    }
};

inline void close_range_choice_paths(const stage_held_at &K) {
    struct row {
        const char *name;
        uint32_t roll;
        int32_t ax, bx, az, ah, bh, afloor, bfloor;
        std::vector<uint32_t> script;
        int draws;
        uint16_t held, pressed, changed;
        int flag_slot;  // -1 none
        bool turned;
    };
    // B is to the right when bx is larger, and then the toward key is 0x80, otherwise 0x40. At
    // 48.0 the draw's bit 0 decides: 1 presses with nothing held, 0 presses while holding toward.
    // At 100.0 that bit leads to a second draw, 0x10, which completes slot 10 with changed 4. An
    // opponent 64.0 higher is answered without a draw by 0x80 | 0x20.
    const row rows[] = {
        {"a failed roll writes nothing",
         0,
         0,
         0x100000,
         0,
         0,
         0,
         0,
         0,
         {},
         0,
         0x7777,
         0x7777,
         0x7777,
         -1,
         false},
        {"too deep apart", 1, 0, 0x100000, 0x110000, 0, 0, 0, 0, {}, 0, 0x7777, 0x7777, 0x7777, -1, false},
        {"near, bit 0 set: press (0, 1)", 1, 0, 0x300000, 0, 0, 0, 0, 0, {1}, 1, 0, 1, 0x7777, -1, true},
        {"near, bit 0 clear: toward, 1", 1, 0, 0x300000, 0, 0, 0, 0, 0, {0}, 1, 0x80, 1, 0x7777, -1, true},
        {"toward from the right", 1, 0x300000, 0, 0, 0, 0, 0, 0, {0}, 1, 0x40, 1, 0x7777, -1, true},
        {"200.0: the held step", 1, 0, 0xC80000, 0, 0, 0, 0, 0, {0x10}, 1, 0x90, 0x7777, 0x7777, -1, false},
        {"300.0: slot 8", 1, 0, 0x12C0000, 0, 0, 0, 0, 0, {0x10}, 1, 0x7777, 0x7777, 0x7777, 8, false},
        {"192.0: no held step, slot 8",
         1,
         0,
         0xC00000,
         0,
         0,
         0,
         0,
         0,
         {0x20},
         1,
         0x7777,
         0x7777,
         0x7777,
         8,
         false},
        {"100.0 bit 0: slot 10, changed 4",
         1,
         0,
         0x640000,
         0,
         0,
         0,
         0,
         0,
         {1, 0x10},
         2,
         0x7777,
         0x7777,
         4,
         10,
         false},
        {"opponent above: toward-low",
         1,
         0,
         0x100000,
         0,
         0,
         (int32_t)0xFFC00000,
         0,
         0,
         {},
         0,
         0xA0,
         1,
         0x7777,
         -1,
         true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        choice_rig r(K, w.roll);
        r.f.put32(A + act::X, w.ax);
        r.f.put32(B + act::X, w.bx);
        r.f.put32(A + act::DEPTH, w.az);
        r.f.put32(A + act::HEIGHT, w.ah);
        r.f.put32(B + act::HEIGHT, w.bh);
        r.f.put32(A + act::FLOOR, w.afloor);
        r.f.put32(B + act::FLOOR, w.bfloor);
        // 0x7777 marks a pad word as untouched, which differs from one written as 0, as in the
        // press with nothing held.
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) r.f.put16(A + p, 0x7777);
        std::vector<uint32_t> s = w.script;
        // Four values are always scripted, so a row may list at most four. The padding lets an
        // unexpected extra draw go ahead and be caught by the draw count.
        s.resize(4, 0xFFFF);
        r.f.random_script({s[0], s[1], s[2], s[3]});
        r.f.c.r[4] = REC;
        r.f.run(K.at(CLOSE_RANGE));
        EXPECT_EQ(r.f.draws(), w.draws);
        EXPECT_EQ(gt_hex(r.f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(r.f.get16(A + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(gt_hex(r.f.get16(A + act::CHANGED)), gt_hex(w.changed));
        // All three shot slots are looked at, so a flag set on a neighbouring slot is caught too.
        for (int s2 : {8, 10, 11}) {
            EXPECT_EQ(r.f.get8(A + flag(s2)), s2 == w.flag_slot ? 1u : 0u) << s2;
        }
        bool turned = false;
        // The turn routine's call goes with the rows that press, and its absence is checked in the
        // others.
        for (const call_rec &c : r.f.calls) turned = turned || c.addr == game::F_0606EEFE;
        EXPECT_EQ(turned, w.turned);
    }
}

// The same scheme for the flight. Its steering goes into the held word first, and the later rules
// either leave it, as with a dive command, or replace it with 0 for a press.
inline void flight_choice_paths(const stage_held_at &K) {
    struct row {
        const char *name;
        uint32_t roll;
        int16_t points, max;
        int32_t ax, bx, ah, bh, az;
        std::vector<uint32_t> script;
        int draws;
        uint16_t held, pressed, changed;
        int flag_slot;
        bool turned;
    };
    // The opponent is to the right. At 16.0 the steering is 0x40, away from it, and at 256.0 it is
    // 0x80, toward it; 0x10 climbs when the heights are equal. The far row scripts nothing yet
    // expects one draw, which takes the padding 0xFFFF and starts no dive. Slot 2 with changed 1
    // is the pair that the flight's own dive test reads.
    const row rows[] = {
        {"low points: 0x20 only", 1, 0, 7, 0, 0x100000, 0, 0, 0, {}, 0, 0x20, 0x7777, 0x7777, -1, false},
        {"a failed roll keeps the steering",
         0,
         10,
         10,
         0,
         0x100000,
         0,
         0,
         0,
         {},
         0,
         0x40 | 0x10,
         0x7777,
         0x7777,
         -1,
         false},
        {"too deep: the depth bit",
         1,
         10,
         10,
         0,
         0x100000,
         0,
         0,
         0x110000,
         {},
         0,
         0x40 | 0x10 | 0x8000,
         0x7777,
         0x7777,
         -1,
         false},
        {"first roll: slot 2, changed 1",
         1,
         10,
         10,
         0,
         0x100000,
         0,
         0,
         0,
         {0x10},
         1,
         0x40 | 0x10,
         0x7777,
         1,
         2,
         false},
        {"near: the press of 4", 1, 10, 10, 0, 0x100000, 0, 0, 0, {1, 1}, 2, 0, 4, 0x7777, -1, true},
        {"96.0: the press of 1", 1, 10, 10, 0, 0x600000, 0, 0, 0, {1, 1}, 2, 0, 1, 0x7777, -1, true},
        {"far: steering only",
         1,
         10,
         10,
         0,
         0x1000000,
         0,
         0,
         0,
         {},
         1,
         0x80 | 0x10,
         0x7777,
         0x7777,
         -1,
         false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        choice_rig r(K, w.roll);
        r.f.put16(A + act::GAUGE, (uint16_t)w.points);
        r.f.put16(A + act::GAUGE_MAX, (uint16_t)w.max);
        r.f.put32(A + act::X, w.ax);
        r.f.put32(B + act::X, w.bx);
        r.f.put32(A + act::HEIGHT, w.ah);
        r.f.put32(B + act::HEIGHT, w.bh);
        r.f.put32(A + act::DEPTH, w.az);
        r.f.put16(A + act::HELD, 0);
        r.f.put16(A + act::PRESSED, 0x7777);
        r.f.put16(A + act::CHANGED, 0x7777);
        // True only for the first row, where 0 is below 7 / 4 = 1. The held word then starts as
        // 0x7777, so the expected 0x20 shows that the whole word is replaced and no old key
        // survives.
        if (w.roll == 1 && w.points < w.max / 4) r.f.put16(A + act::HELD, 0x7777);
        std::vector<uint32_t> s = w.script;
        s.resize(4, 0xFFFF);
        r.f.random_script({s[0], s[1], s[2], s[3]});
        r.f.c.r[4] = REC;
        r.f.run(K.at(FLIGHT_CHOICE));
        EXPECT_EQ(r.f.draws(), w.draws);
        EXPECT_EQ(gt_hex(r.f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(r.f.get16(A + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(gt_hex(r.f.get16(A + act::CHANGED)), gt_hex(w.changed));
        // The two dive commands. Either flag left set by a row that expects none would start a
        // dive in the next flight step.
        for (int s2 : {2, 3}) {
            EXPECT_EQ(r.f.get8(A + flag(s2)), s2 == w.flag_slot ? 1u : 0u) << s2;
        }
        bool turned = false;
        for (const call_rec &c : r.f.calls) turned = turned || c.addr == game::F_0606EEFE;
        EXPECT_EQ(turned, w.turned);
    }
}

}  // namespace stage_flyer_cases
