// The flying character's button sequences, action step, re-run routine and motion step.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

constexpr uint32_t A = 0x060C5000u;
// The four routines that the re-run may call, each selected by a bit of the check byte: MOVE by 1,
// ATTACK by 2, COMMAND by 4 and AIR by 8.
const uint32_t MOVE = st032::F_060A5B16, COMMAND = st032::F_060A5E7E, ATTACK = st032::F_060A5C92,
               AIR = st032::F_060A5E0C;

// Reduces the recorded calls to their addresses, so that one comparison covers which routines ran,
// how often and in what order.
std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
}

TEST(St032FlyerFrame, ButtonSequences) {
    guest_fixture f(&st032_module);
    actor(f);
    // Clearing R4 shows that the second call gets the actor from a saved copy and not from a
    // register that happened to survive.
    f.stub(game::F_0606CE6E, [](sh2_ctx &c) { c.r[4] = 0; });
    f.stub(game::F_0606925C);
    f.run(st032::F_060A5AFC);
    ASSERT_EQ(order(f), (std::vector<uint32_t>{game::F_0606CE6E, game::F_0606925C}));
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
    const call_rec &k = f.calls[1];
    EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));  // the saved actor
    EXPECT_EQ(gt_hex(k.r[5]), gt_hex(0x06092CFEu));
    EXPECT_EQ(k.r[6], 8u);
    EXPECT_EQ(gt_hex(k.pr), gt_hex(SH2_SENTINEL_PR));
    // The stack is already unwound when the second routine is entered, as a tail jump requires.
    EXPECT_EQ(gt_hex(k.r[15]), gt_hex(GT_STACK_TOP));
}

// calls lists the expected routines in order; its last entry is the one reached by the tail jump.
struct action_row {
    const char *name;
    uint32_t kernel_byte, action, ax, pressed, reaction;
    std::vector<uint32_t> calls;
};

void action_world(guest_fixture &f, const action_row &w) {
    actor(f);
    // Six halfwords with a different value each, such as 0x01F2 at offset 242, so that one left
    // alone or written to the wrong place is noticed.
    for (uint32_t o = 242; o <= 252; o += 2) f.put16(A + o, 0x0100 + o);
    f.put8(k0::STORY_PANELS, w.kernel_byte);
    f.put8(A + act::ACTION, w.action);
    f.put32(A + act::AX, w.ax);
    f.put16(A + act::PRESSED, w.pressed);
    f.put8(A + act::REACTION, w.reaction);
    for (uint32_t s : {game::F_0606B144, st032::F_060A56DE, game::F_06069540}) f.stub(s);
}

void action_checks(guest_fixture &f, const action_row &w, bool resets) {
    EXPECT_EQ(order(f), w.calls);
    for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));  // the tail keeps the caller's PR
    for (uint32_t o = 242; o <= 252; o += 2) {
        SCOPED_TRACE(o);
        // The halfwords at 250 and 252 are reset whatever the kernel byte holds, the four before
        // them only when it is 0.
        const bool reset = resets && (o >= 250 || w.kernel_byte == 0);
        EXPECT_EQ(f.get16(A + o), reset ? 9999u : 0x0100 + o);
    }
}

TEST(St032FlyerFrame, ActionStep) {
    const uint32_t FALL = game::F_0606B144, R184 = st032::F_060A56DE, COMMON = game::F_06069540;
    // The extra start needs three things at once: an action from 96 to 98, a negative acceleration
    // and button bit 4. Actions 95 and 99 test the range just outside both ends, and 0x0005 shows
    // that other buttons may be down as well. Reaction 184 then replaces the common routine as the
    // tail.
    const action_row rows[] = {
        {"96 slowing, button 4", 0, 96, 0xFFFF0000u, 0x0004, 0, {FALL, COMMON}},
        {"98 slowing, reaction 184 after the start", 1, 98, 0x80000000u, 0x0005, 184, {FALL, R184}},
        {"99 does not start 192", 0, 99, 0xFFFF0000u, 0x0004, 0, {COMMON}},
        {"95 does not start 192", 1, 95, 0xFFFF0000u, 0x0004, 0, {COMMON}},
        {"96 not slowing", 0, 96, 0, 0x0004, 0, {COMMON}},
        {"97 another button", 2, 97, 0xFFFF0000u, 0x0001, 7, {COMMON}},
    };
    for (const action_row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        action_world(f, w);
        f.run(st032::F_060A5F62);
        action_checks(f, w, true);
        // R14 has to be restored before the tail jump, since the routine jumped to returns past
        // this one.
        EXPECT_EQ(gt_hex(f.calls.back().r[14]), gt_hex(GT_CANARY + 14));
    }
}

// The action step's inner entries, with R14 and PR on the stack.
TEST(St032FlyerFrame, ActionStepInside) {
    // r0 to r4 hold what the skipped instructions would have left in the registers.
    struct row {
        action_row w;
        uint32_t entry, r0, r1, r2, r4;
        bool resets;
    };
    const uint32_t FALL = game::F_0606B144, R184 = st032::F_060A56DE, COMMON = game::F_06069540;
    // Entering behind the action test makes action 16 start the fall, although it lies outside 96
    // to 98. At the dispatch the decision comes from R0 alone: with 3 in R0 the common routine
    // runs even though the actor's own reaction byte is 184.
    const row rows[] = {
        {{"from the resets", 1, 97, 0xFFFF0000u, 0x0004, 0, {FALL, COMMON}},
         0x060A5F6C,
         0,
         0,
         k0::STORY_PANELS,
         9999,
         true},
        {{"from the acceleration test", 0, 16, 0xFFFF0000u, 0x0004, 184, {FALL, R184}},
         0x060A5F9E,
         148,
         0,
         0,
         0,
         false},
        {{"from the dispatch, reaction 184", 0, 16, 0, 0, 0, {R184}}, 0x060A5FBA, 184, 184, 0, 0, false},
        {{"from the dispatch, another reaction", 0, 16, 0, 0, 184, {COMMON}},
         0x060A5FBA,
         3,
         184,
         0,
         0,
         false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.w.name);
        guest_fixture f(&st032_module);
        action_world(f, r.w);
        // R14 is pushed before PR, so the routine pops them in the reverse order.
        f.push_arg(0x0600E000u), f.push_arg(0x06004440u);
        f.c.r[14] = A, f.c.r[0] = r.r0, f.c.r[1] = r.r1, f.c.r[2] = r.r2, f.c.r[4] = r.r4;
        EXPECT_EQ(gt_hex(f.run_raw(r.entry)), "06004440");
        EXPECT_EQ(order(f), r.w.calls);
        EXPECT_EQ(gt_hex(f.calls.back().pr), "06004440");
        EXPECT_EQ(gt_hex(f.calls.back().r[14]), "0600E000");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        for (uint32_t o = 242; o <= 252; o += 2)
            EXPECT_EQ(f.get16(A + o), r.resets && o >= 250 ? 9999u : 0x0100 + o) << o;
    }
}

// The routines are tried in the order MOVE, COMMAND, ATTACK, AIR, which is not the order of their
// bits: with 0x06 both COMMAND and ATTACK are asked for, and COMMAND goes first. A start by
// COMMAND or ATTACK ends the run, a start by MOVE does not, and a nonzero reaction prevents
// everything.
TEST(St032FlyerFrame, RerunRoutine) {
    struct row {
        const char *name;
        uint32_t checks, reaction;
        std::vector<uint32_t> started;  // the routines that report a start
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"all four, none starts", 0x0F, 0, {}, {MOVE, COMMAND, ATTACK, AIR}},
        {"a pending reaction runs none", 0xFF, 5, {}, {}},
        {"the command move wins over the attack", 0x06, 0, {COMMAND}, {COMMAND}},
        {"a started attack skips the air", 0x0A, 0, {ATTACK}, {ATTACK}},
        {"the movement's result is not looked at", 0x09, 0, {MOVE}, {MOVE, AIR}},
        {"other bits select nothing", 0xF0, 0, {}, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f);
        for (uint32_t s : {MOVE, COMMAND, ATTACK, AIR}) {
            bool starts = false;
            for (uint32_t x : w.started) starts |= x == s;
            // Only the low byte carries the answer. The 0x5A above it is there so that a test of
            // the whole register would take 0x5A00 for a start.
            f.stub(s, [starts](sh2_ctx &c) { c.r[0] = starts ? 0x5A01u : 0x5A00u; });
        }
        f.put8(A + act::CHECKS, w.checks);
        f.put8(A + act::REACTION, w.reaction);
        f.run(st032::F_060A5EAA);
        EXPECT_EQ(order(f), w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
}

// Each test reads the check byte afresh: a routine that changes it changes the later tests.
TEST(St032FlyerFrame, RerunReadsTheChecksAfresh) {
    guest_fixture f(&st032_module);
    actor(f);
    // The check byte goes from 0x07 to 0x08 during the first routine: COMMAND and ATTACK lose
    // their bits before their turn, and AIR runs although it was not asked for at first.
    f.stub(MOVE, [&](sh2_ctx &) { f.put8(A + act::CHECKS, 0x08); });
    for (uint32_t s : {COMMAND, ATTACK, AIR}) f.stub(s, [](sh2_ctx &c) { c.r[0] = 0; });
    f.put8(A + act::CHECKS, 0x07);
    f.run(st032::F_060A5EAA);
    EXPECT_EQ(order(f), (std::vector<uint32_t>{MOVE, AIR}));
}

TEST(St032FlyerFrame, RerunFromTheAttackTest) {
    guest_fixture f(&st032_module);
    actor(f);
    for (uint32_t s : {MOVE, COMMAND, ATTACK, AIR}) f.stub(s, [](sh2_ctx &c) { c.r[0] = 0; });
    f.put8(A + act::CHECKS, 0x0F);
    f.push_arg(0x0600E000u), f.push_arg(0x06004440u);
    // This entry expects the offset of the check byte in R0. MOVE and COMMAND are already behind
    // it, so they stay out although 0x0F asks for them.
    f.c.r[14] = A, f.c.r[0] = act::CHECKS;
    EXPECT_EQ(gt_hex(f.run_raw(0x060A5ED8)), "06004440");
    EXPECT_EQ(order(f), (std::vector<uint32_t>{ATTACK, AIR}));
    EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
}

TEST(St032FlyerFrame, MotionStep) {
    struct row {
        const char *name;
        uint32_t motion, rerun;
        std::vector<uint32_t> calls;
        uint32_t rerun_after;
    };
    const uint32_t HOVER = st032::F_060A578A, FLIGHT = st032::F_060A585A, COMMON = game::F_0606943C,
                   RERUN = st032::F_060A5EAA;
    // Modes 26 and 27 have steps of their own; 2 and 28 fall to the common one. The re-run follows
    // the step only when its flag is exactly 1, and the flag is then cleared. A flag of 2 starts
    // nothing and is kept.
    const row rows[] = {
        {"hover", 26, 0, {HOVER}, 0},
        {"flight, re-run asked", 27, 1, {FLIGHT, RERUN}, 0},
        {"mode 28 is the common step", 28, 0, {COMMON}, 0},
        {"mode 2, re-run flag 2 is not a request", 2, 2, {COMMON}, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f);
        for (uint32_t s : {HOVER, FLIGHT, COMMON, RERUN}) f.stub(s);
        f.put8(A + act::MOTION, w.motion);
        f.put8(A + act::RERUN, w.rerun);
        f.run(st032::F_060A5F1C);
        EXPECT_EQ(order(f), w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::RERUN), w.rerun_after);
    }
    // From the call of mode 27, with R14 and PR on the stack.
    guest_fixture f(&st032_module);
    actor(f);
    for (uint32_t s : {HOVER, FLIGHT, COMMON, RERUN}) f.stub(s);
    // The byte says hover, yet the flight step must run: past the dispatch the mode is no longer
    // looked at. The re-run flag is still read after the step.
    f.put8(A + act::MOTION, 26);
    f.put8(A + act::RERUN, 1);
    f.push_arg(0x0600E000u), f.push_arg(0x06004440u);
    f.c.r[14] = A;
    EXPECT_EQ(gt_hex(f.run_raw(0x060A5F3A)), "06004440");
    EXPECT_EQ(order(f), (std::vector<uint32_t>{FLIGHT, RERUN}));
    EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
}

}  // namespace
