// Fighter kind B: ST012.BIN's fighter kind 0x844 higher (stage/fighter_kind_cases.h), then the inner
// entries of its own list.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/st101/module.h"
#include "guest/st101/st101.h"
#include "guest/game/game.h"
#include "harness/guest_fixture.h"
#include "stage/fighter_kind_cases.h"
#include "stage/fighter_movement_cases.h"

namespace {

namespace cases = stage_fighter_kind_cases;
// Runs the shared fighter-kind cases on st101_module through K, then enters guest routines
// part-way through, at fixed addresses. Such an entry has skipped its routine's prologue, so the
// test first builds what that prologue would have left: saved registers pushed on the guest stack,
// live registers set in f.c and an actor block in guest memory. Stubs take the place of the
// callees and log address, registers and PR in f.calls, which the expectations read together with
// memory. A new guest_fixture for each case keeps one case's memory and call log out of the next.
const stage_fighter_kind K{&st101_module, 0x844, false};  // its own missile action

TEST(St101KindB, SetUpHookAndDispatchers) {
    cases::SetUpHookAndDispatchers(K);
}
TEST(St101KindB, ReactionStepAndRecognisers) {
    cases::ReactionStepAndRecognisers(K);
}
TEST(St101KindB, ActionSetters) {
    cases::ActionSetters(K);
}
TEST(St101KindB, BasicMovementCheck) {
    cases::BasicMovementCheck(K);
}
// The movement input's labels: its button-0x0002 choice (R14 popped, action 44 by R7's 0x0020, else 40)
// and its facing-1 turn test.
TEST(St101KindB, MovementInputLabels) {
    // Both setters are stubbed in both passes, so a wrong branch shows up as a wrong address in
    // f.calls: R7 = 0x20 must reach F_0606AE7C and R7 = 0 must reach F_0606ADC4.
    for (uint32_t r7 : {0x20u, 0u}) {
        SCOPED_TRACE(r7);
        guest_fixture f{&st101_module};
        f.stub(game::F_0606AE7C);
        f.stub(game::F_0606ADC4);
        // The one word on the stack is the R14 that the entry pops. R14 holding it afterwards,
        // with R15 back at GT_STACK_TOP, shows that exactly this word was taken off.
        f.push_arg(0x060CAA00u);
        f.c.r[4] = fighter_movement::A, f.c.r[7] = r7;
        f.run_raw(0x0609B0E4);
        EXPECT_EQ(gt_hex(f.c.r[14]), "060CAA00");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(r7 ? game::F_0606AE7C : game::F_0606ADC4));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(fighter_movement::A));
    }
    fighter_movement::facing1_cases(&st101_module, 0x0609B138);
}
TEST(St101KindB, DashAttackAndAirChecks) {
    cases::DashAttackAndAirChecks(K);
}
TEST(St101KindB, SpecialCommandCheck) {
    cases::SpecialCommandCheck(K);
}
TEST(St101KindB, LeapMotion) {
    cases::LeapMotion(K);
}
TEST(St101KindB, RushMotion) {
    cases::RushMotion(K);
}
TEST(St101KindB, MissileMotion) {
    cases::MissileMotion(K);
}

// Base addresses of the actor and of the second object. They lie 0x1000 apart, so filling 440
// bytes at A and 320 at O cannot overlap.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t O = 0x060C2000u;

// The inner entries of the hooks, each with its frame (R14 and PR) pushed and the registers it finds.
TEST(St101KindB, HookInnerEntries) {
    // r0 and t are the register state handed to the entry, flags and rerun go into the actor's
    // CHECKS and RERUN bytes, and calls is the expected call list in order.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0;
        bool t;
        uint8_t flags, rerun;
        std::vector<uint32_t> calls;
    };
    // T stands for a bit test already made: SH-2's tst sets it when the tested bit is zero. The
    // first row therefore skips 0609B062 although flags has bit 0, and bits 1 to 3 give the other
    // three calls. With T clear and flags 0x01 only 0609B062 runs.
    const row rows[] = {
        {"the check step from its first test, T set: bit 0 skipped",
         0x0609B604,
         0x0F,
         true,
         0x0F,
         0,
         {0x0609B440, 0x0609B222, 0x0609B3BA}},
        {"the check step from its first test, T clear", 0x0609B604, 0x01, false, 0x01, 0, {0x0609B062}},
        {"the last check", 0x0609B63A, 273, false, 0x08, 0, {0x0609B3BA}},
        {"the last check, bit 3 clear", 0x0609B63A, 273, false, 0x07, 0, {}},
        {"the motion step's re-run test, R0 = 1", 0x0609B6A8, 1, false, 0, 1, {0x0609B5F0}},
        {"the re-run test, R0 = 2", 0x0609B6A8, 2, false, 0, 2, {}},
        {"the reaction step's way to GAME.BIN's", 0x0609B704, 0, false, 0, 0, {game::F_06069540}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st101_module};
        for (uint32_t a : {0x0609B062u, 0x0609B3BAu, 0x0609B5F0u, game::F_06069540}) f.stub(a);
        // These two answer 0, and the first row still expects 0609B3BA after them.
        for (uint32_t a : {0x0609B440u, 0x0609B222u}) f.stub_ret(a, 0);
        f.fill(A, A + 440, 0);
        f.put8(A + act::CHECKS, w.flags);
        f.put8(A + act::RERUN, w.rerun);
        f.push_arg(0x0E0E0E0E);
        // PR is pushed last because the epilogue pops it first. The made-up address turning up in
        // c.next proves that the entry returned through this frame.
        f.push_arg(0xA5A50001);
        f.c.r[14] = A, f.c.r[0] = w.r0, f.c.t = w.t;
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001");
        std::vector<uint32_t> got;
        for (const call_rec &k : f.calls) got.push_back(k.addr);
        EXPECT_EQ(got, w.calls);
        // A count of 1 runs 0609B5F0 again and must be used up, leaving 0. With 2 there is no
        // call, and the byte is not checked.
        if (w.rerun == 1) {
            EXPECT_EQ(f.get8(A + act::RERUN), 0u);
        }
    }
}

// The setters' and motions' inner entries: the back-step's second reset, the recognisers from slot 12,
// mode 27's trail from its scale word and the second missile's last fields.
TEST(St101KindB, MoveInnerEntries) {
    {
        guest_fixture f{&st101_module};
        f.stub(game::F_0606C612);
        f.fill(A, A + 440, 0);
        f.push_arg(14), f.push_arg(0xA5A50001);
        // R2 holds the callee because the entry is the jsr itself: the logged PR, 0609A864, is the
        // entry plus 4, just past the delay slot. Action and speed are checked after that call;
        // FFFE0000 is -2.0 as signed 16.16.
        f.c.r[14] = A, f.c.r[2] = game::F_0606C612;
        f.run_raw(0x0609A860);
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001");
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].pr), "0609A864");
        EXPECT_EQ(f.get8(A + act::ACTION), 24u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "FFFE0000");
    }
    {
        guest_fixture f{&st101_module};
        f.stub(game::F_0606925C);
        f.fill(A, A + 440, 0);
        f.push_arg(14), f.push_arg(13), f.push_arg(0xA5A50001);
        // The loop is joined with its registers already loaded: R13 is the routine called on each
        // pass and R6 the slot number, which must go from 12 up to 15.
        f.c.r[14] = A, f.c.r[13] = game::F_0606925C, f.c.r[5] = 0x06092E96, f.c.r[6] = 12;
        f.run_raw(0x0609B03E);
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001");
        ASSERT_EQ(f.calls.size(), 4u) << "slots 12 to 15";
        const uint32_t slots[] = {12, 13, 14, 15};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(f.calls[i].r[6], slots[i]);
    }
    {
        guest_fixture f{&st101_module};
        f.stub(game::F_06077FFC);
        f.fill(A, A + 440, 0);
        // The 0xEE fill marks the request's bytes, so a field that this entry leaves alone still
        // reads EE, as the one at +4 must.
        f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xEE);
        f.put16(A + act::SCALE, 0x120);
        f.put8(A + act::FACING, 1);
        f.push_arg(14), f.push_arg(0xA5A50001);
        f.c.r[14] = A, f.c.r[4] = game::SPAWN_REQUEST, f.c.r[0] = act::SCALE, f.c.r[2] = 65, f.c.r[5] = 0;
        f.run_raw(0x0609AC00);
        // The scale is stored doubled: 0x120 in the actor becomes 0x240 in the request. The 65 at
        // +52 comes from R2, and facing 1 is turned into 0 at +55.
        EXPECT_EQ(f.get16(game::SPAWN_REQUEST + 42), 0x240u);
        EXPECT_EQ(f.get8(game::SPAWN_REQUEST + 52), 65u);
        EXPECT_EQ(f.get8(game::SPAWN_REQUEST + 55), 0u) << "the opposite facing";
        EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 4)), "EEEEEEEE") << "the position written before";
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(game::SPAWN_REQUEST));
    }
    {
        // 0609AD0C, mode 28's trail at its facing store (R4 = the request, R0 = 55, R2 = the facing):
        // +55 and +46 (the actor's +174), PR and R14 popped, the effect object by the tail jump.
        guest_fixture f{&st101_module};
        f.stub(game::F_06077FFC);
        f.fill(A, A + 440, 0);
        f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xEE);
        f.put16(A + 174, 0x0123);
        f.push_arg(14), f.push_arg(0xA5A50001);
        f.c.r[14] = A, f.c.r[4] = game::SPAWN_REQUEST, f.c.r[0] = 55, f.c.r[2] = 1;
        f.run_raw(0x0609AD0C);
        // The tail jump leaves the popped PR in place, so the stub's own return leads to the
        // pushed address.
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001");
        EXPECT_EQ(f.get8(game::SPAWN_REQUEST + 55), 1u);
        EXPECT_EQ(f.get16(game::SPAWN_REQUEST + 46), 0x0123u);
        EXPECT_EQ(f.get8(game::SPAWN_REQUEST + 52), 0xEEu) << "the fields written before";
        EXPECT_EQ(f.c.r[14], 14u);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_06077FFC));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(game::SPAWN_REQUEST));
    }
    {
        guest_fixture f{&st101_module};
        f.stub(game::F_0606F434);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 320, 0);
        f.put8(A + act::BIT, 5);
        // Seven saved registers, then PR, then two zero words for the frame's local space. Those 8
        // bytes must be released before PR can be popped, or the tail call would not carry
        // A5A50001.
        for (uint32_t r : {14u, 13u, 12u, 11u, 10u, 9u, 8u, 0xA5A50001u, 0u, 0u}) f.push_arg(r);
        f.c.r[14] = A, f.c.r[13] = O, f.c.r[0] = 176;
        f.run_raw(0x0609AFD8);
        // R0 = 176 is the offset of this store from R13, which points at O. The object also takes
        // over the actor's BIT value and keeps a pointer to the actor at +8.
        EXPECT_EQ(f.get16(O + 176), 256u);
        EXPECT_EQ(f.get8(O + act::BIT), 5u);
        EXPECT_EQ(gt_hex(f.get32(O + 8)), gt_hex(A));
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(O));
        EXPECT_EQ(gt_hex(f.calls[0].pr), "A5A50001") << "a tail call with the frame popped";
    }
}

// Mode 29's end with the points below zero leaves through the shared exit with R2 = action 9's setter.
TEST(St101KindB, MissileEndsThroughTheExit) {
    // The two values sit on either side of the sign test: -1 leaves through F_0606C4EC, while 0
    // does not count as below zero and goes to F_0606AA00.
    for (int16_t points : {-1, 0}) {
        SCOPED_TRACE(points);
        guest_fixture f{&st101_module};
        f.stub(game::F_0606C4EC);
        f.stub(game::F_0606AA00);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ANIM_END, 1);
        // -1 is stored as 0xFFFF, so the guest code has to read this word as signed to take the
        // first branch.
        f.put16(A + 246, (uint16_t)points);
        f.c.r[4] = A;
        f.run(0x0609AD24);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(points < 0 ? game::F_0606C4EC : game::F_0606AA00));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
    }
}

}  // namespace
