// The beam-charging fighter's per-frame hooks: the motion step by mode and the check request, the check
// sequencer by the check flags, the pre-step's cancel into action 192 and its reaction, and the command
// recognisers.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st272/module.h"
#include "harness/guest_fixture.h"
#include "runtime.h"

namespace {

// Checks the per-frame hooks of a guest module by running them at fixed entry addresses against a
// fighter record at this address. Each test zeroes the record's 440 bytes, replaces the routines a
// hook may reach with stubs, sets the few fields the hook reads and puts the record's address in
// R4. The fixture logs each stubbed call with its registers and PR, and the expectations compare
// that log, then the fields left in the record.
constexpr uint32_t A = 0x060C1004u;
constexpr uint32_t MODE17 = 0x060A0CF8u, MODE26 = 0x060A1014u, MODE27 = 0x060A15A2u, MODE28 = 0x060A16ACu;
// CHECKS plays two parts: the motion step test stubs it as a call target, and the sequencer test
// runs it as the entry.
constexpr uint32_t CHECKS = 0x060A2090u, GROUND = 0x060A1CD2u, COMMAND = 0x060A2036u, BUTTONS = 0x060A1E6Eu,
                   AIRBORNE = 0x060A1F8Au, OWN_REACTION = 0x060A0C2Eu;

// Comparing this list with a row's checks the targets, their order and their number at once; an
// empty list means nothing was called.
std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls) v.push_back(k.addr);
    return v;
}

TEST(St272BeamHooks, MotionStepByModeAndRequest) {
    struct {
        const char *name;
        uint8_t mode, request;
        std::vector<uint32_t> calls;
        // A request of 1 is used up: mode 28 runs its step, then CHECKS, and the byte reads 0. A
        // request of 2 runs no checks and stays 2.
        uint8_t request_after;
    } rows[] = {
        {"mode 17", 17, 0, {MODE17}, 0},
        {"mode 26", 26, 0, {MODE26}, 0},
        {"mode 27", 27, 0, {MODE27}, 0},
        {"mode 28, the checks asked for", 28, 1, {MODE28, CHECKS}, 0},
        {"mode 29: the common step", 29, 0, {game::F_0606943C}, 0},
        {"mode 2, request 2 stays", 2, 2, {game::F_0606943C}, 2},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st272_module);
        f.fill(A, A + 440, 0);
        // All the targets are stubbed for each row, so a wrong branch shows up as a wrong address
        // in the list.
        for (uint32_t s : {MODE17, MODE26, MODE27, MODE28, CHECKS, game::F_0606943C}) f.stub(s);
        f.put8(A + act::MOTION, r.mode);
        f.put8(A + act::RERUN, r.request);
        f.c.r[4] = A;
        f.run(0x060A2108u);
        EXPECT_EQ(order(f), r.calls);
        for (const call_rec &k : f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::RERUN), r.request_after);
    }
}

TEST(St272BeamHooks, CheckSequencerByFlags) {
    struct {
        const char *name;
        uint8_t reaction, flags;
        // Only the low byte of a check's result counts: 0x100 lets the run go on to the buttons,
        // while 1 ends it.
        uint32_t command_r0, buttons_r0;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"a pending reaction: none", 1, 0x0F, 0, 0, {}},
        {"every check", 0, 0x1F, 0x100, 0, {GROUND, COMMAND, BUTTONS, AIRBORNE}},
        {"the command check started a move", 0, 0x0F, 1, 0, {GROUND, COMMAND}},
        {"the button check started a move", 0, 0x0F, 0, 1, {GROUND, COMMAND, BUTTONS}},
        {"bit 4 alone: none", 0, 0x10, 0, 0, {}},
        {"bit 3 alone", 0, 0x08, 0, 0, {AIRBORNE}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st272_module);
        f.fill(A, A + 440, 0);
        // The ground check returns 1 in each row, yet the command check still follows it, so its
        // result must not end the run.
        f.stub_ret(GROUND, 1);
        f.stub_ret(COMMAND, r.command_r0);
        f.stub_ret(BUTTONS, r.buttons_r0);
        f.stub(AIRBORNE);
        f.put8(A + act::REACTION, r.reaction);
        f.put8(A + act::CHECKS, r.flags);
        f.c.r[4] = A;
        f.run(CHECKS);
        EXPECT_EQ(order(f), r.calls);
        for (const call_rec &k : f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
    }
}

// The pre-step from its head and from its action test (R14 = the fighter, R3 = 96, the frame pushed).
TEST(St272BeamHooks, PreStepCancelAndReaction) {
    struct {
        const char *name;
        uint32_t entry;
        uint8_t action, reaction;
        // The cancel needs an action from 96 to 98, button bit 0x0004 and a nonzero value here.
        // The nonzero rows have a clear low half, so a test of the low 16 bits alone would miss
        // them.
        uint32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"action 96 cancels", 0x060A216Au, 96, 0, 0xFFFF0000u, 0x0004, {game::F_0606B144, game::F_06069540}},
        {"action 98, reaction 184: the kind's own",
         0x060A216Au,
         98,
         184,
         0x80000000u,
         0x0004,
         {game::F_0606B144, OWN_REACTION}},
        {"action 99 does not", 0x060A216Au, 99, 0, 0xFFFF0000u, 0x0004, {game::F_06069540}},
        {"action 95 does not", 0x060A216Au, 95, 0, 0xFFFF0000u, 0x0004, {game::F_06069540}},
        {"+148 of 0 does not", 0x060A216Au, 96, 0, 0, 0x0004, {game::F_06069540}},
        {"another button does not", 0x060A216Au, 97, 0, 0xFFFF0000u, 0x0001, {game::F_06069540}},
        {"from the action test", 0x060A217Cu, 97, 184, 0xFFFF0000u, 0x0004, {game::F_0606B144, OWN_REACTION}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st272_module);
        f.fill(A, A + 440, 0);
        f.stub(game::F_0606B144);
        f.stub(game::F_06069540);
        f.stub(OWN_REACTION);
        f.put8(A + act::ACTION, r.action);
        f.put8(A + act::REACTION, r.reaction);
        f.put32(A + act::AX, r.ax);
        f.put16(A + act::PRESSED, r.pressed);
        // The return address the last call must carry: the fixture's own for a run from the head,
        // the pushed one for a run from the action test.
        uint32_t back = SH2_SENTINEL_PR;
        if (r.entry == 0x060A216Au) {
            f.c.r[4] = A;
            f.run(r.entry);
            EXPECT_EQ(f.get16(A + 250), 9999u);
            EXPECT_EQ(f.get16(A + 252), 9999u);
        } else {
            back = 0x06004440u;
            // R14 goes on the stack first and PR last, so the routine pops PR before R14.
            f.push_arg(0x0600E000u);
            f.push_arg(back);
            f.c.r[14] = A, f.c.r[3] = 96;
            f.run_raw(r.entry);
            EXPECT_EQ(f.get16(A + 250), 0u) << "the pair is not set again";
            EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        }
        EXPECT_EQ(order(f), r.calls);
        for (const call_rec &k : f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        // A jump leaves PR alone, so the reaction sees the caller's return address; a call would
        // have put an address inside the pre-step there.
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(back)) << "the reaction by a tail jump";
    }
}

TEST(St272BeamHooks, CommandRecognisers) {
    guest_fixture f(&st272_module);
    f.fill(A, A + 440, 0);
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C);
    f.c.r[4] = A;
    f.run(0x060A1CB0u);
    // This must stop the test on a mismatch, because the lines below index the second and third
    // calls.
    ASSERT_EQ(order(f), (std::vector<uint32_t>{game::F_0606CE6E, game::F_0606925C, game::F_0606925C}));
    for (const call_rec &k : f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
    // Both calls go to the same routine, so only the sequence table in R5 and the slot in R6 tell
    // them apart.
    EXPECT_EQ(gt_hex(f.calls[1].r[5]), "06092F4A");
    EXPECT_EQ(f.calls[1].r[6], 16u);
    EXPECT_EQ(gt_hex(f.calls[2].r[5]), "06092F68");
    EXPECT_EQ(f.calls[2].r[6], 17u);
    EXPECT_EQ(gt_hex(f.calls[2].pr), gt_hex(SH2_SENTINEL_PR)) << "the last one by a tail jump";
}

}  // namespace
