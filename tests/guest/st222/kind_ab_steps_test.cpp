// The per-frame steps of kinds A and B: the check step's order and stops, the motion steps by mode with
// the re-run, and the reaction steps' button and pending reaction.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the per-frame steps of actor kinds A and B with their callees stubbed and compares the
// addresses called, in order, with tables. A case zeroes the actor record, writes the bytes the
// step decides on, puts the actor in R4 and runs the entry; called() then turns the fixture's call
// log into a plain list. Some stubs also steer the run, by returning a result in R0 or by
// rewriting actor bytes while the step is still going.
constexpr uint32_t ACTOR = 0x060C1000u;

// Also fails the test when a callee was entered with R4 not pointing at the actor, so a step that
// loses R4 across one call is caught at the next.
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) {
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(ACTOR)) << gt_hex(c.addr);
        v.push_back(c.addr);
    }
    return v;
}

struct check_case {
    const char *name;
    uint8_t reaction, flags;
    uint32_t command_r0, button_r0;
    std::vector<int> want;  // the inputs called: 0 basic, 1 command, 2 button, 3 velocity-keeping
};

// Kind A's check step and kind B's check routine: the same order and stops over their own inputs.
TEST(St222KindAB, CheckRunsTheFlaggedInputsInOrder) {
    struct kind {
        uint32_t entry, inputs[4];
    };
    const kind kinds[] = {
        {0x0609BB00u, {st222::F_0609B5CE, st222::F_0609B99E, st222::F_0609B77E, st222::F_0609B8F4}},
        {0x0609D56Cu, {st222::F_0609D1AE, st222::F_0609D512, st222::F_0609D34A, st222::F_0609D466}},
    };
    // The flag bits do not follow the call order: bit 0 selects the basic input, bit 2 the
    // command, bit 1 the button and bit 3 the velocity-keeping one. So 0x0A with a button result
    // of 1 calls input 2 and stops before input 3.
    const check_case cases[] = {
        {"a pending reaction takes no input", 5, 0x0F, 0, 0, {}},
        {"all four in order", 0, 0x1F, 0, 0, {0, 1, 2, 3}},
        {"the command input stops the rest", 0, 0x1F, 1, 0, {0, 1}},
        {"only R0's low byte counts", 0, 0x0E, 0x100, 0, {1, 2, 3}},
        {"the button input stops the last", 0, 0x0A, 0, 0x01, {2}},
        {"bit 4 selects nothing", 0, 0x10, 0, 0, {}},
    };
    for (const kind &kd : kinds)
        for (const check_case &k : cases) {
            SCOPED_TRACE(gt_hex(kd.entry) + " " + k.name);
            guest_fixture f(&st222_module);
            f.fill(ACTOR, ACTOR + 440, 0);
            f.put8(ACTOR + act::REACTION, k.reaction);
            f.put8(ACTOR + act::CHECKS, k.flags);
            f.stub(kd.inputs[0], [](sh2_ctx &c) { c.r[0] = 1; });  // its result is not looked at
            f.stub(kd.inputs[1], [&](sh2_ctx &c) { c.r[0] = k.command_r0; });
            f.stub(kd.inputs[2], [&](sh2_ctx &c) { c.r[0] = k.button_r0; });
            f.stub(kd.inputs[3], [](sh2_ctx &c) { c.r[0] = 1; });
            f.c.r[4] = ACTOR;
            f.run(kd.entry);
            std::vector<uint32_t> want;
            for (int i : k.want) want.push_back(kd.inputs[i]);
            EXPECT_EQ(called(f), want);
        }
}

// An input routine that rewrites the check flags changes which later ones run.
TEST(St222KindA, CheckStepRereadsTheFlagsAfterEachInput) {
    guest_fixture f(&st222_module);
    f.fill(ACTOR, ACTOR + 440, 0);
    f.put8(ACTOR + act::CHECKS, 0x07);
    // The starting 0x07 asks for basic, command and button. A step that kept its first reading
    // would go on to the command input and miss the velocity-keeping one.
    f.stub(st222::F_0609B5CE, [&](sh2_ctx &) { f.put8(ACTOR + act::CHECKS, 0x08); });
    f.stub(st222::F_0609B8F4, [](sh2_ctx &) {});
    f.c.r[4] = ACTOR;
    f.run(st222::F_0609BB00);
    EXPECT_EQ(called(f), (std::vector<uint32_t>{st222::F_0609B5CE, st222::F_0609B8F4}));
}

struct motion_case {
    const char *name;
    uint32_t entry;
    uint8_t mode, rerun;
    uint32_t routine, check;
    uint8_t rerun_after;
};

TEST(St222KindAB, MotionStepsByModeThenTheRerun) {
    // Modes without a routine of the kind's own go to the shared F_0606943C. The same number can
    // differ by kind: 29 has its own routine in A but is shared in B.
    const uint32_t A = st222::F_0609BB5A, B = 0x0609D5E4u, GM = game::F_0606943C;
    const motion_case cases[] = {
        {"A mode 26", A, 26, 0, st222::F_0609AD04, 0, 0},
        {"A mode 27", A, 27, 0, st222::F_0609AE1C, 0, 0},
        {"A mode 28", A, 28, 0, st222::F_0609AE80, 0, 0},
        {"A mode 29 with the re-run", A, 29, 1, st222::F_0609B108, st222::F_0609BB00, 0},
        {"A mode 30", A, 30, 2, GM, 0, 2},
        {"A mode 255", A, 255, 0, GM, 0, 0},
        {"B mode 17", B, 17, 0, st222::F_0609C1D4, 0, 0},
        {"B mode 26", B, 26, 0, st222::F_0609C4F0, 0, 0},
        {"B mode 27", B, 27, 0, st222::F_0609CA7E, 0, 0},
        {"B mode 28 with the re-run", B, 28, 1, st222::F_0609CB88, st222::F_0609D56C, 0},
        {"B mode 16", B, 16, 2, GM, 0, 2},
        {"B mode 29", B, 29, 0, GM, 0, 0},
    };
    for (const motion_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&st222_module);
        f.fill(ACTOR, ACTOR + 440, 0);
        f.put8(ACTOR + act::MOTION, k.mode);
        f.put8(ACTOR + act::RERUN, k.rerun);
        // With both kinds' routines stubbed, a wrong dispatch shows up as a wrong address in the
        // list.
        for (uint32_t r : {st222::F_0609AD04, st222::F_0609AE1C, st222::F_0609AE80, st222::F_0609B108,
                           st222::F_0609C1D4, st222::F_0609C4F0, st222::F_0609CA7E, st222::F_0609CB88, GM,
                           st222::F_0609BB00, st222::F_0609D56C})
            f.stub(r, [](sh2_ctx &) {});
        f.c.r[4] = ACTOR;
        f.run(k.entry);
        std::vector<uint32_t> want = {k.routine};
        if (k.check) want.push_back(k.check);
        EXPECT_EQ(called(f), want);
        // A flag of 1 is used up and reads 0 afterwards; 2 brings no check and stays 2, so the
        // step tests for the value 1 and not for nonzero.
        EXPECT_EQ(f.get8(ACTOR + act::RERUN), k.rerun_after);
    }
}

// A motion routine that sets the re-run flag gets the check in the same frame.
TEST(St222KindAB, MotionThatSetsTheRerunGetsTheCheck) {
    guest_fixture f(&st222_module);
    f.fill(ACTOR, ACTOR + 440, 0);
    f.put8(ACTOR + act::MOTION, 5);
    // The flag is 0 on entry, so the step has to read it after the motion routine returns.
    f.stub(game::F_0606943C, [&](sh2_ctx &) { f.put8(ACTOR + act::RERUN, 1); });
    f.stub(st222::F_0609D56C, [](sh2_ctx &) {});
    f.c.r[4] = ACTOR;
    f.run(0x0609D5E4u);
    EXPECT_EQ(called(f), (std::vector<uint32_t>{game::F_0606943C, st222::F_0609D56C}));
    EXPECT_EQ(f.get8(ACTOR + act::RERUN), 0u);
}

struct reaction_case {
    const char *name;
    uint8_t action;
    uint32_t ax;
    uint16_t pressed;
    uint8_t reaction;
    bool action192;
};

TEST(St222KindAB, ReactionStepsTakeTheButtonThenThePendingReaction) {
    // F_0606B144 is called when the action is in range, AX is negative and PRESSED has bit 0x0004.
    // The second to fifth rows break one condition each: 95 and 99 lie outside the range, AX 0 is
    // not negative, and 0xFFFB has the other fifteen bits set.
    const reaction_case cases[] = {
        {"action 96, negative acceleration, button", 96, 0xFFFFFFFFu, 0x0004, 0, true},
        {"action 98 needs a negative acceleration", 98, 0, 0x0004, 0, false},
        {"action 99", 99, 0xFFFFFFFFu, 0x0004, 0, false},
        {"action 95", 95, 0x80000000u, 0x0004, 0, false},
        {"every other button", 97, 0xFFFFFFFFu, 0xFFFB, 0, false},
        {"reaction 184 after action 192", 97, 0xFFFFFFFFu, 0x0004, 184, true},
        {"reaction 184 alone", 10, 0, 0, 184, false},
    };
    struct kind {
        uint32_t entry, starter;
        bool keeps_9999;
    };
    for (const kind &kd :
         {kind{0x0609BBC4u, st222::F_0609AABE, false}, kind{0x0609D646u, st222::F_0609C10A, true}}) {
        for (const reaction_case &k : cases) {
            SCOPED_TRACE(gt_hex(kd.entry) + " " + k.name);
            guest_fixture f(&st222_module);
            f.fill(ACTOR, ACTOR + 440, 0);
            f.put8(ACTOR + act::ACTION, k.action);
            f.put32(ACTOR + act::AX, k.ax);
            f.put16(ACTOR + act::PRESSED, k.pressed);
            f.put8(ACTOR + act::REACTION, k.reaction);
            // Zeroes R4, so the step must reload the actor pointer before its second call;
            // called() checks that.
            f.stub(game::F_0606B144, [](sh2_ctx &c) { c.r[4] = 0; });
            f.stub(game::F_06069540, [](sh2_ctx &) {});
            f.stub(kd.starter, [](sh2_ctx &) {});
            f.c.r[4] = ACTOR;
            f.run(kd.entry);
            std::vector<uint32_t> want;
            if (k.action192) want.push_back(game::F_0606B144);
            want.push_back(k.reaction == 184 ? kd.starter : game::F_06069540);
            EXPECT_EQ(called(f), want);
            // The record starts zeroed and the stubs do not touch it, so 9999 comes from kind B's
            // step, which writes it whatever the case.
            EXPECT_EQ(f.get16(ACTOR + act::STUN), kd.keeps_9999 ? 9999u : 0u);
            EXPECT_EQ(f.get16(ACTOR + act::STUN_MAX), kd.keeps_9999 ? 9999u : 0u);
        }
    }
}

}  // namespace
