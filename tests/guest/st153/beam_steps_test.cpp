// The beam fighter's recogniser step, decision dispatch and motion step, ST032.BIN's first character's 0x1974
// lower: the shared cases at this stage's shift, then the entries inside the two routines.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st153/module.h"
#include "harness/guest_fixture.h"
#include "stage/st032_fighter_steps_cases.h"

namespace {

using st032_fighter_steps_cases::A;
using st032_fighter_steps_cases::order;

TEST(St153BeamSteps, Recognisers) {
    st032_fighter_steps_cases::recognisers_in_their_order({&st153_module, 0u - 0x1974u});
}

TEST(St153BeamSteps, GroundAttackAndGuard) {
    st032_fighter_steps_cases::speed_keeping_step({&st153_module, 0u - 0x1974u});
    // Entered at the button tests with the registers: R7 (A) before R5 & R6 (B), then R0's 0x0020.
    struct row {
        uint32_t r0, r5, r7, call;
    };
    const row rows[] = {{0, 4, 1, game::F_0606B100},
                        {0x20, 4, 0, game::F_0606B0DE},
                        {0, 4, 0, game::F_0606B0BC},
                        {0x20, 1, 0, 0}};
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.call));
        guest_fixture f(&st153_module);
        for (uint32_t a : {game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC}) f.stub(a);
        f.fill(A, A + 440, 0);
        f.push_arg(0xA5A50001u);
        f.push_arg(0x12345678u);
        const uint32_t sp = f.c.r[15];
        f.c.r[4] = A, f.c.r[0] = w.r0, f.c.r[5] = w.r5, f.c.r[6] = 4, f.c.r[7] = w.r7;
        f.run_raw(0x0609B5C0);
        EXPECT_EQ(order(f), w.call ? std::vector<uint32_t>{w.call} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0], w.call ? 1u : 0u);
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 8));
    }
}

TEST(St153BeamSteps, SpecialMoveDecision) {
    st032_fighter_steps_cases::command_step({&st153_module, 0u - 0x1974u});
}

TEST(St153BeamSteps, DashHopAndJumpAttackDecision) {
    st032_fighter_steps_cases::attack_step({&st153_module, 0u - 0x1974u});
    // Entered at the back-hop test with the slot-4 flag in R0 (R11 = 1, R13 = 0, the held direction in
    // the local word): the flag byte itself is not read again.
    struct row {
        const char *name;
        uint32_t r0;
        uint16_t direction, pressed;
        std::vector<uint32_t> calls;
        uint8_t flag_after;
    };
    const std::vector<uint32_t> HOP = {0x0609A6DC};
    const row rows[] = {
        {"R0 = 1 starts the back hop", 1, 0, 0x0001, HOP, 0},
        {"R0 = 0: the attack by the held direction", 0, 0, 0x0001, {game::F_0606AF70}, 1},
        {"R0 = 0, a lone direction with B", 0, 0x0080, 0x0004, {0x0609A716, game::F_0606E0E0}, 1}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st153_module);
        for (uint32_t a : {0x0609A6DCu, 0x0609A716u, game::F_0606AF70, game::F_0606E0E0}) f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + 306, 1);
        f.put16(A + act::PRESSED, w.pressed);
        const uint32_t sp = f.c.r[15];
        for (uint32_t v : {0x11110014u, 0x11110013u, 0x11110012u, 0x11110011u, 0xA5A50001u}) f.push_arg(v);
        f.push_arg((uint32_t)w.direction << 16);
        f.c.r[14] = A, f.c.r[0] = w.r0, f.c.r[11] = 1, f.c.r[13] = 0;
        f.run_raw(0x0609B480);
        EXPECT_EQ(order(f), w.calls);
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_EQ(f.get8(A + 306), w.flag_after);
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "11110014");
        EXPECT_EQ(gt_hex(f.c.r[11]), "11110011");
    }
}

// Entered at the attack by the held direction (0609B48E), with a direction held (0609B4C0) and inside the
// hop attack's box fill (0609B526), the frame in place (R11 = 1, R13 = 0, the held direction in the local
// word): the attack by the direction, the pressed word read again; the box's eleven fields and its call.
TEST(St153BeamSteps, AttackChoiceEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t direction, pressed;
        std::vector<uint32_t> calls;
        uint32_t r0;
    };
    const row rows[] = {
        {"0609B48E: no direction, A", 0x0609B48E, 0, 0x0001, {game::F_0606AF70}, 1},
        {"0609B48E: a lone direction, B: the hop and its box",
         0x0609B48E,
         0x0040,
         0x0004,
         {0x0609A716, game::F_0606E0E0},
         1},
        {"0609B48E: up: nothing", 0x0609B48E, 0x0010, 0x0001, {}, 0},
        {"0609B4C0: a lone direction, A", 0x0609B4C0, 0x0080, 0x0001, {game::F_0606AFA2}, 1},
        {"0609B4C0: low, B", 0x0609B4C0, 0x0020, 0x0004, {game::F_0606AFD4}, 1},
        {"0609B526: the box alone", 0x0609B526, 0x0040, 0, {game::F_0606E0E0}, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st153_module);
        for (uint32_t a : {0x0609A716u, game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2,
                           game::F_0606B058, game::F_0606AFD4, game::F_0606E0E0})
            f.stub(a);
        f.fill(A, A + 440, 0);
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        f.put16(A + act::HELD, w.direction);
        f.put16(A + act::PRESSED, w.pressed);
        const uint32_t sp = f.c.r[15];
        for (uint32_t v : {0x11110014u, 0x11110013u, 0x11110012u, 0x11110011u, 0xA5A50001u}) f.push_arg(v);
        f.push_arg((uint32_t)w.direction << 16);
        f.c.r[14] = A, f.c.r[11] = 1, f.c.r[13] = 0, f.c.r[4] = f.c.r[5] = 0x5555u;
        f.run_raw(w.entry);
        EXPECT_EQ(order(f), w.calls);
        EXPECT_EQ(f.c.r[0], w.r0);
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "11110014");
        if (!w.calls.empty() && w.calls.back() == game::F_0606E0E0) {
            const uint32_t b = game::BOX_REQUEST;
            EXPECT_EQ(gt_hex(f.calls.back().r[5]), gt_hex(b));
            EXPECT_EQ(f.get8(b + 4), 184u);
            EXPECT_EQ(f.get8(b + 5), 26u);
            EXPECT_EQ(f.get16(b + 8), 0xFFD0u);
            EXPECT_EQ(f.get16(b + 18), 32u);
            EXPECT_EQ(f.get16(b + 22), 0u);
            EXPECT_EQ(f.get8(b + 0), 0xEEu);
        }
        for (const call_rec &k : f.calls) EXPECT_GT(k.pr, w.entry) << "returns past the entry";
    }
}

// The special-move decision's inner entries, its frame and local in place: slot 10 with A, slot 14
// without A (its B test, then slot 15 and the beam), slot 15 with B past its facing; the flags read from
// the actor, each consumed flag cleared, R0 = 1, and each starter returning past the entry.
TEST(St153BeamSteps, SpecialMoveEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> flags;
        uint16_t changed;
        uint32_t starter, r0;
        uint32_t cleared;
        int facing;  // -1: left as it was (0x55)
    };
    const row rows[] = {
        {"0609B6A8: slot 10 with A", 0x0609B6A8, {330}, 0x0001, 0x0609A86E, 1, 330, -1},
        {"0609B704: slot 14 with B", 0x0609B704, {346}, 0x0004, 0x0609A904, 1, 346, 0},
        {"0609B704: no button: slot 15 and the beam pass, nothing",
         0x0609B704,
         {346, 350},
         0x0000,
         0,
         0,
         0,
         -1},
        {"0609B704: slot 14 and the beam", 0x0609B704, {346}, 0x1000, 0x0609A968, 1, 346, 0},
        {"0609B744: slot 15 with B", 0x0609B744, {350}, 0x0004, 0x0609A904, 1, 350, -1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st153_module);
        for (uint32_t a : {0x0609A86Eu, 0x0609A8D6u, 0x0609A904u, 0x0609A968u}) f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::FACING, 0x55);
        for (uint32_t at : w.flags) f.put8(A + at, 1);
        f.put16(A + act::CHANGED, w.changed);
        const uint32_t sp = f.c.r[15];
        for (uint32_t v : {0x11110014u, 0x11110013u, 0x11110012u, 0x11110011u, 0xA5A50001u}) f.push_arg(v);
        f.push_arg(0);
        f.c.r[14] = A, f.c.r[12] = 1, f.c.r[13] = w.changed;
        f.run_raw(w.entry);
        EXPECT_EQ(order(f), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0], w.r0);
        if (w.cleared) {
            EXPECT_EQ(f.get8(A + w.cleared), 0u);
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing < 0 ? 0x55u : (uint32_t)w.facing);
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "11110014");
        for (const call_rec &k : f.calls) EXPECT_GT(k.pr, w.entry) << "returns past the entry";
    }
}

// Entered at the low direction's B test, its frame in place (R11 = 1, R13 = 0, the held direction 0x20 in
// the local word): B starts action 168, else nothing; A is behind it.
TEST(St153BeamSteps, LowDirectionBTest) {
    struct row {
        const char *name;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {{"B: action 168", 0x0004, {game::F_0606AFD4}},
                        {"A and B: still 168, A lies behind", 0x0005, {game::F_0606AFD4}},
                        {"no B: nothing", 0, {}}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st153_module);
        for (uint32_t a : {game::F_0606AFD4, game::F_0606B058}) f.stub(a);
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, 0x0020);
        f.put16(A + act::PRESSED, w.pressed);
        const uint32_t sp = f.c.r[15];
        for (uint32_t v : {0x11110014u, 0x11110013u, 0x11110012u, 0x11110011u, 0xA5A50001u}) f.push_arg(v);
        f.push_arg(0x0020u << 16);
        f.c.r[14] = A, f.c.r[11] = 1, f.c.r[13] = 0;
        f.run_raw(0x0609B552);
        EXPECT_EQ(order(f), w.calls);
        EXPECT_EQ(f.c.r[0], w.calls.empty() ? 0u : 1u);
        for (const call_rec &r : f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "11110014");
    }
}

TEST(St153BeamSteps, DispatchAndMotionStep) {
    st032_fighter_steps_cases::check_and_motion_steps({&st153_module, 0u - 0x1974u});
}

// Entered inside its frame (R14 and PR pushed): the dispatch past its reaction test by R0, past the
// dash decision's call by T, and the motion step past modes 26 and 27 by R0.
TEST(St153BeamSteps, EntriesInsideTheRoutines) {
    const uint32_t MOVE = 0x0609B26E, SPECIAL = 0x0609B63E, DASH = 0x0609B41E, GROUND = 0x0609B594;
    struct row {
        const char *name;
        uint32_t entry, r0;
        bool t;
        uint8_t checks, mode;
        std::vector<uint32_t> calls;
    };
    // clang-format off
    const row rows[] = {
        {"the checks by R0, not the byte", 0x0609B7B2, 0x01, false, 0x0E, 0, {MOVE, SPECIAL, DASH, GROUND}},
        {"R0 without bit 0x01", 0x0609B7B2, 0x00, false, 0x08, 0, {GROUND}},
        {"past the dash decision: it started one", 0x0609B7E2, 0, false, 0x08, 0, {}},
        {"past the dash decision: nothing started", 0x0609B7E2, 0, true, 0x08, 0, {GROUND}},
        {"past the dash decision, no bit 0x08", 0x0609B7E2, 0, true, 0x00, 0, {}},
        {"mode 28 by R0", 0x0609B80E, 28, false, 0, 26, {0x0609AB20}},
        {"mode 29", 0x0609B80E, 29, false, 0, 0, {0x0609ADA8}},
        {"mode 26 in R0 goes to the common step", 0x0609B80E, 26, false, 0, 0, {game::F_0606943C}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st153_module);
        for (uint32_t a : {MOVE, SPECIAL, DASH, GROUND, 0x0609AB20u, 0x0609ADA8u, game::F_0606943C})
            f.stub_ret(a, 0);
        f.fill(A, A + 440, 0);
        f.put8(A + act::CHECKS, w.checks);
        f.put8(A + act::MOTION, w.mode);
        f.push_arg(0xA5A50000u);
        f.push_arg(0xA5A50001u);
        const uint32_t sp = f.c.r[15];
        f.c.r[14] = A, f.c.r[0] = w.r0, f.c.t = w.t;
        f.run_raw(w.entry);
        EXPECT_EQ(order(f), w.calls);
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001");
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A50000");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 8));
    }
}

}  // namespace
