// The summoner: the cases of the row-37 kind and of its control decision it holds 0x134C higher, then the
// entries only this stage has: the starters entered past their calls, the bit-0x02 choice of the input
// routine, the volley's later throw frames, the leap (mode 26) with its rising step and the control
// decision's three continuations.
#include <gtest/gtest.h>

#include "st281_rig.h"
#include "stage/kind37_cases.h"
#include "stage/kind37_choice_cases.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
// The shared cases add 0x134C to the addresses they were written for, so the same cases serve this
// module too.
const stage_held_at K{&st281_module, 0x134C};

// The groups run in one test. A fatal assertion inside a group leaves only the function it stands
// in, so later groups still run and one run can report failures from several of them.
TEST(St281Summoner, SharedCases) {
    stage_kind37_cases::starters(K);
    stage_kind37_cases::recognisers(K);
    stage_kind37_cases::reaction_checks(K);
    stage_kind37_cases::motion_step(K);
    stage_kind37_cases::movement(K);
    stage_kind37_cases::ground_attacks(K);
    stage_kind37_cases::air_attacks(K);
    stage_kind37_cases::special_moves(K);
    stage_kind37_cases::volleys(K);
    stage_kind37_cases::summoning_end(K);
    stage_kind37_cases::summoning_children(K);
    stage_kind37_cases::summoning_registers(K);
    stage_kind37_choice_cases::failed_roll(K);
    stage_kind37_choice_cases::far_plane(K);
    stage_kind37_choice_cases::both_grounded(K);
    stage_kind37_choice_cases::heights(K);
}

// A routine entered inside its frame: R14 (the canary) and PR (the sentinel) pushed, R14 = the actor.
struct framed {
    guest_fixture f{&st281_module};
    uint32_t canary14 = 0, sp = 0;
    // Call it before R14 is given a test value, since it saves the R14 it finds and then replaces
    // it. With one word only R14 goes on the stack and the return address stays in the PR
    // register; with two, PR lies on top and is popped first.
    void push(int words) {
        canary14 = f.c.r[14];
        f.push_arg(canary14);
        if (words > 1) f.push_arg(SH2_SENTINEL_PR);
        sp = f.c.r[15];
        f.c.r[14] = A;
    }
    // words must equal the count given to push(): each longword moves R15 up by 4 when popped, so
    // two words expect sp + 8.
    void expect_popped(int words) {
        EXPECT_EQ(f.c.r[15], sp + 4u * words);
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(canary14));
    }
};

// The starters entered past their calls: only the stores from that point on.
TEST(St281Summoner, StartersPastTheirCalls) {
    constexpr uint32_t E = 0xEEEEEEEEu;
    struct row {
        const char *name;
        uint32_t entry;
        // The action starts as 0x66, the mode as 0x55 and the posture as 1, so those values in a
        // row mean no store.
        uint8_t action, mode, posture;
        uint32_t vx, vh, ax, ah, carry, height;
    };
    // clang-format off
    const row rows[] = {
        {"184 past its action: the floor", 0x0609BBE6, 0x66, 2, 0, E, E, E, E, 0, 0x00A00000},
        {"216 at its speeds", 0x0609BC2C, 0x66, 0x55, 1, 0x50000, 0xFFFB0000, 0xFFFFC000, 0x4000, E, 0x00400000},
        {"217 past its calls", 0x0609BC5C, 217, 26, 0, 0x80000, 0xFFF80000, 0xFFFFC000, 0x3800, E, 0x00400000},
        {"221 past its calls", 0x0609BD7C, 221, 29, 0, E, E, E, E, E, 0x00400000},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        framed r;
        r.f.fill(A, A + 440, 0);
        r.f.put8(A + act::ACTION, 0x66);
        r.f.put8(A + act::MOTION, 0x55);
        r.f.put8(A + act::CROUCH, 1);
        for (uint32_t o : {act::VX, act::VHEIGHT, act::AX, act::AHEIGHT, act::CARRY}) r.f.put32(A + o, E);
        r.f.put32(A + act::FLOOR, 0x00A00000);
        r.f.put32(A + act::HEIGHT, 0x00400000);
        r.push(2);
        // With 0 here, code that still reached for the actor through R4 would miss it; the 217 row
        // then expects R4 = A, which it can only take from R14.
        r.f.c.r[4] = 0;
        EXPECT_EQ(r.f.run_raw(w.entry), SH2_SENTINEL_PR);
        r.expect_popped(2);
        EXPECT_TRUE(r.f.calls.empty());
        if (w.entry == 0x0609BC5C) {
            EXPECT_EQ(gt_hex(r.f.c.r[4]), gt_hex(A)) << "R4 = R14 in the slot";
        }
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), w.posture);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height));
    }
}

// 0609C3CC: the input routine's bit-0x02 choice from R6 (the jump bit) and R7 (the low bit), R14
// pushed: 42, else 44 through the shared tail, else 40; each a tail jump with R4 = the actor.
TEST(St281Summoner, InputChoiceOfBitTwo) {
    // The first row sets both bits and expects 42, which fixes the order of the tests: the jump
    // bit wins over the low bit.
    struct row {
        const char *name;
        uint32_t r6, r7, setter;
    };
    const row rows[] = {
        {"jump bit: 42", 0x10, 0x20, game::F_0606AE20},
        {"low bit: 44", 0, 0x20, game::F_0606AE7C},
        {"neither: 40", 0, 0, game::F_0606ADC4},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        framed r;
        // All three setters are stubbed, so a wrong choice is recorded as a call and fails the
        // address check instead of running real code.
        for (uint32_t s : {game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4}) r.f.stub(s);
        r.f.fill(A, A + 440, 0);
        r.push(1);
        // push() left the actor in R14; here that register holds something else, so the actor
        // handed to the setter has to come from R4.
        r.f.c.r[14] = 25;  // the action
        r.f.c.r[4] = A, r.f.c.r[6] = w.r6, r.f.c.r[7] = w.r7;
        EXPECT_EQ(r.f.run_raw(0x0609C3CC), SH2_SENTINEL_PR);
        r.expect_popped(1);
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.setter));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        // With PR still the sentinel the setter returns straight to the caller, so the frame must
        // be popped before the jump.
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
    }
}

// 0609BFF4: the four-object volley's throw frames after the first (R4 = the frame, the walk done): a
// throw on the first tick of frames 5, 9 and 13 only.
TEST(St281Summoner, VolleyLaterThrowFrames) {
    // The rows pair a throw frame with its first tick and with a later one, and add frames that
    // must stay quiet. Frame 1 belongs to them because this entry lies past the test for the first
    // throw.
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t tick;
        bool throws;
    };
    const row rows[] = {
        {"frame 5", 5, 0, true},
        {"frame 9", 9, 0, true},
        {"frame 13", 13, 0, true},
        {"frame 5, second tick", 5, 2, false},
        {"frame 1 is not tested here", 1, 0, false},
        {"frame 3", 3, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        framed r;
        r.f.stub(game::F_06077FFC);
        r.f.fill(A, A + 440, 0);
        r.f.put32(A + act::X, 0x01000000);
        // A speed of 4.0 makes a repeated walk visible: X would move off 0x01000000 by 0x40000.
        r.f.put32(A + act::VX, 0x40000);
        r.f.put16(A + act::FRAME_TIMER, w.tick);
        r.f.put16(A + act::DEPTH_BIAS, 0x0123);
        r.push(2);
        r.f.c.r[4] = w.frame;
        EXPECT_EQ(r.f.run_raw(0x0609BFF4), SH2_SENTINEL_PR);
        r.expect_popped(2);
        EXPECT_EQ(r.f.get32(A + act::X), 0x01000000u) << "no second walk";
        ASSERT_EQ(r.f.calls.size(), w.throws ? 1u : 0u);
        if (!w.throws) continue;
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(game::SPAWN_REQUEST));
        // The request takes its X from the actor at +4 and its depth bias at +46, which is why
        // both were given recognisable values.
        EXPECT_EQ(r.f.get32(game::SPAWN_REQUEST + 4), 0x01000000u);
        EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 46), 0x0123u);
        EXPECT_EQ(r.f.get8(game::SPAWN_REQUEST + 55), 1u);
    }
}

// The leap (mode 26) and its rising step 0609BDB4 (R5 = 0, R6 = the X speed).
TEST(St281Summoner, Leap) {
    // Speeds and positions are 16.16 fixed point, and a negative height speed moves up. A rising
    // step adds the acceleration first and then moves by the new speed: 0x50000 - 0x4000 =
    // 0x4C000, or 4.75, is both the stored X speed and the distance moved.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, landings, marker, facing, end;
        int32_t vx, vh, height, r6;
        // In the falling rows the height acceleration is replaced by 0x3000 before it is added, so
        // a speed of 0x10000 becomes 0x13000, while the X speed and X stay as they were.
        int32_t vx_after, vh_after, ah_after, x_after, height_after;
        uint32_t tail;  // 0: a return
    };
    constexpr int32_t X0 = 0x01000000, FLOOR = 0x00800000;
    // clang-format off
    const row rows[] = {
        {"216 from the floor: rises 4.75, moves 4.75", 0x0609BD92, 3, 0, 0, 0, 0, 0x50000, -0x50000, FLOOR, 0,
         0x4C000, -0x4C000, 0x4000, X0 + 0x4C000, FLOOR - 0x4C000, 0},
        {"facing 1 moves toward -X", 0x0609BD92, 3, 0, 0, 1, 0, 0x50000, -0x50000, FLOOR, 0,
         0x4C000, -0x4C000, 0x4000, X0 - 0x4C000, FLOOR - 0x4C000, 0},
        {"falling: gravity 0.1875, X kept", 0x0609BD92, 4, 0, 0, 0, 0, 0x20000, 0, 0x00700000, 0,
         0x20000, 0x3000, 0x3000, X0, 0x00703000, 0},
        {"below the floor on an unmarked frame: sinks on", 0x0609BD92, 4, 0, 0, 0, 0, 0, 0x10000, FLOOR, 0,
         0, 0x13000, 0x3000, X0, FLOOR + 0x13000, 0},
        {"a marked frame lands", 0x0609BD92, 4, 0, 255, 0, 0, 0, 0x10000, FLOOR, 0,
         0, 0x13000, 0x3000, X0, FLOOR, game::F_0607862C},
        {"landed once: only the end", 0x0609BD92, 5, 1, 255, 0, 1, 0, 0x10000, FLOOR, 0,
         0, 0x10000, 0x4000, X0, FLOOR, game::F_0606AA00},
        {"the end before step 3: no flight", 0x0609BD92, 2, 0, 0, 0, 1, 0x50000, -0x50000, FLOOR, 0,
         0x50000, -0x50000, 0x4000, X0, FLOOR, game::F_0606AA00},
        {"rising step from R6", 0x0609BDB4, 3, 0, 0, 0, 0, 0x7777, -0x50000, FLOOR, 0x10000,
         0x0C000, -0x4C000, 0x4000, X0 + 0x0C000, FLOOR - 0x4C000, 0},
        {"rising step, R6 not above 0: R5", 0x0609BDB4, 3, 0, 0, 0, 0, 0x7777, -0x50000, FLOOR, -1,
         0, -0x4C000, 0x4000, X0, FLOOR - 0x4C000, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st281_module};
        for (uint32_t s : {game::F_0607862C, game::F_0606AA00}) f.stub(s);
        f.fill(A, A + 440, 0);
        f.put8(A + act::FRAME, w.frame);
        // In the rows a landing count of 1 leaves out the flight, and a marker of 255 lets the
        // fall end on the floor, where a marker of 0 lets it sink through.
        f.put8(A + 282, w.landings);
        f.put8(A + 92, w.marker);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::ANIM_END, w.end);
        f.put32(A + act::X, X0);
        f.put32(A + act::FLOOR, FLOOR);
        f.put32(A + act::HEIGHT, (uint32_t)w.height);
        f.put32(A + act::VX, (uint32_t)w.vx);
        f.put32(A + act::VHEIGHT, (uint32_t)w.vh);
        f.put32(A + act::AX, 0xFFFFC000u);
        f.put32(A + act::AHEIGHT, 0x4000);
        // For the entry at 0609BDB4, R6 = 0x10000 gives 0x10000 - 0x4000 = 0xC000, and -1 gives
        // way to R5, so the X speed ends at 0. Either way the stored 0x7777 is not used.
        f.c.r[4] = A, f.c.r[5] = 0, f.c.r[6] = (uint32_t)w.r6;
        f.run(w.entry);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex((uint32_t)w.vx_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex((uint32_t)w.vh_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex((uint32_t)w.ah_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex((uint32_t)w.x_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex((uint32_t)w.height_after));
        ASSERT_EQ(f.calls.size(), w.tail ? 1u : 0u);
        if (!w.tail) continue;
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.tail));
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        // A landing does more than stop the fall: the frame advances by one, the landing is
        // counted, and a spawn request is passed in R4 with the floor as its height at +8.
        if (w.tail == game::F_0607862C) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(game::SPAWN_REQUEST));
            EXPECT_EQ(f.get8(A + act::FRAME), w.frame + 1u);
            EXPECT_EQ(f.get8(A + 282), 1u);
            EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 8)), gt_hex((uint32_t)FLOOR));
        }
    }
}

// The control decision's continuations, entered with its frame (two direction words, the caller's PR
// pushed last), R14 = own, R11 = other, R12 = dx = 16.0, R9 = dy = 16.0, R8 = 128.0, R13 = 1.
TEST(St281Summoner, ControlDecisionContinuations) {
    using namespace stage_kind37_choice_cases;
    struct row {
        const char *name;
        uint32_t entry;
        // The T bit at entry. At 0609CCB0 it separates the rows: clear goes on to compare heights,
        // set goes on to the coin.
        bool t;
        int16_t points;
        int32_t own_height;  // above the floor (negative = higher up)
        // The values the stubbed draws hand out in order; the run must use up all of them, so one
        // draw too few fails as well.
        std::vector<uint32_t> draws;
        uint32_t held, pressed, changed, slot_byte;
        bool turned;
    };
    // clang-format off
    const row rows[] = {
        {"same plane, own not on the floor: the heights, own higher", 0x0609CCB0, false, 0, -0x100000, {0},
         0, UNSET, UNSET, done(12), false},
        {"same plane, both on the floor, odd coin: toward the other", 0x0609CCB0, true, 0, 0, {1},
         0x40, 4, UNSET, 0, true},
        {"same plane, both on the floor, even coin: slot 21", 0x0609CCB0, true, 0, 0, {0},
         UNSET, UNSET, 4, done(21), false},
        {"the slot 16/17 draw hits", 0x0609CDD6, false, 100, 0, {0},
         UNSET, UNSET, 0x1000, done(17), false},
        {"the slot 16/17 draw misses: the heights", 0x0609CDD6, false, 100, 0, {1},
         UNSET, UNSET, UNSET, 0, false},
        {"the shared press", 0x0609D088, false, 0, 0, {},
         0x20, 4, UNSET, 0, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st281_module};
        size_t next = 0;
        stub_callees(f, w.draws, next);
        for (uint32_t a : {A, O}) {
            f.fill(a, a + 440, 0);
            f.put32(a + act::FLOOR, FLOOR);
            f.put32(a + act::HEIGHT, FLOOR);
            f.put16(a + act::HELD, UNSET);
            f.put16(a + act::PRESSED, UNSET);
            f.put16(a + act::CHANGED, UNSET);
        }
        // The unsigned addition wraps, so -0x100000 puts the actor 16.0 above the floor, since
        // smaller heights are higher up.
        f.put32(A + act::HEIGHT, FLOOR + (uint32_t)w.own_height);
        f.put16(A + act::GAUGE, (uint16_t)w.points);
        f.put8(A + act::FACING, 1);
        // The whole frame is 40 bytes: the two direction words and the PR fill the lowest 12, and
        // the popped R15 must end 40 above this point.
        f.c.r[15] -= 40;
        f.put32(f.c.r[15], 0x40);
        f.put32(f.c.r[15] + 4, 0x60);
        f.put32(f.c.r[15] + 8, 0x06001234u);  // the caller's PR, pushed last
        f.c.r[14] = A, f.c.r[11] = O;
        f.c.r[12] = f.c.r[9] = M;
        f.c.r[8] = 0x800000;
        f.c.r[10] = game::F_0606EEFE;
        f.c.r[13] = 1;
        f.c.t = w.t;
        const uint32_t sp = f.c.r[15];
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(0x06001234u)) << "back to the popped PR";
        EXPECT_EQ(next, w.draws.size()) << "every scripted draw used";
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 40)) << "the frame popped";
        expect_writes(f, w.held, w.pressed, w.changed, w.slot_byte);
        EXPECT_EQ(calls_to(f, game::F_0606EEFE).size(), w.turned ? 1u : 0u);
    }
}

}  // namespace
