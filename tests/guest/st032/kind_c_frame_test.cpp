// The third kind's button sequences, action step, re-run routine and motion step.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"
#include "stage/kind_c_steps_cases.h"

namespace {

// Tests the kind's per-frame routines apart from each other. The button sequences and the action
// step go through the shared stage_kind_c_cases, the re-run and motion steps through tables here
// that zero an actor, stub the routines below, set the bytes under test and compare the calls and
// their R4. The motion step can call the re-run routine, so that one is stubbed in the motion test
// and run for real in its own. Two tests enter a routine midway on a hand-pushed stack.
const stage_kind_c KIND_C{&st032_module, 0};

constexpr uint32_t A = 0x060C5400u, OTHER = 0x060C5800u;
constexpr uint32_t RERUN = 0x060A2520u, MOTION = 0x060A25ECu;
const uint32_t MOVE = st032::F_060A2130, COMMAND = st032::F_060A24BA, ATTACK = st032::F_060A22BC,
               AIR = st032::F_060A2448;
const uint32_t R32 = st032::F_060A1DF6, R11 = st032::F_060A1E28, R64 = st032::F_060A1E54;

// Random draws stay in this list, so RerunRoutine has to remove them itself.
std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// Call this before setting a field, since it clears the whole 440-byte record.
void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
}

// The button sequences and the action step are held bodies: their cases run at both holders' shifts.
TEST(St032KindCFrame, ButtonSequences) {
    stage_kind_c_cases::command_recognisers(KIND_C);
}

TEST(St032KindCFrame, ActionStep) {
    stage_kind_c_cases::reaction_step(KIND_C);
}

// Entered with a reaction pending: R0 is the action tested first, the byte itself afterwards.
TEST(St032KindCFrame, ActionStepReacting) {
    // The action byte is 10 in both passes, so the score loss at R0 = 64 shows that the first test
    // reads R0. The loss is 4: 0 minus 4 in 16 bits is 0xFFFC.
    for (uint32_t r0 : {64u, 10u}) {
        guest_fixture f(&st032_module);
        actor(f);
        f.fill(OTHER, OTHER + 440, 0);
        f.stub(game::F_06069540);
        f.put8(A + act::ACTION, 10);
        f.put32(A + act::HITTER, OTHER);
        // The saved R14 lies under PR; the recorded call sees both restored, so it is made after
        // the frame is dropped.
        f.push_arg(0x0600E000u), f.push_arg(0x06004440u);
        f.c.r[14] = A, f.c.r[0] = r0, f.c.r[4] = 0;
        f.run_raw(0x060A265E);
        EXPECT_EQ(f.get16(OTHER + act::SCORE), r0 == 64 ? 0xFFFCu : 0u);
        EXPECT_EQ(order(f), std::vector<uint32_t>{game::F_06069540});
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[0].pr), "06004440");
        EXPECT_EQ(gt_hex(f.calls[0].r[14]), "0600E000");
    }
}

// The CHECKS bits pick inputs in a fixed order: 0x01 movement, 0x04 command, 0x02 attack, 0x08
// airborne. A started command or attack ends the pass; a started movement does not. Actions 22 and
// 23 draw first, unless suppressed. On a hit such as 0x400 the second draw's remainder by 3 picks
// the action: 3 gives 0 and action 32, 4 gives 1 and action 11, 0xFFFFFFFE gives 2 when unsigned
// and action 64.
TEST(St032KindCFrame, RerunRoutine) {
    struct row {
        const char *name;
        uint32_t action, checks, reaction, suppress;
        std::initializer_list<uint32_t> draws;
        std::vector<uint32_t> started;  // input routines that report a start
        std::vector<uint32_t> calls;
    };
    const uint32_t MOD = k0::F_0601B86C;
    // clang-format off
    const row rows[] = {
        {"a pending reaction: nothing", 22, 0x0F, 1, 0, {}, {}, {}},
        {"walking, draw misses: the inputs", 22, 0x0F, 0, 0, {0x100}, {}, {MOVE, COMMAND, ATTACK, AIR}},
        {"walking, draw hits: action 32", 22, 0x0F, 0, 0, {0x400, 3}, {}, {MOD, R32}},
        {"dashing, draw hits: action 11", 23, 0x0F, 0, 0, {0, 4}, {}, {MOD, R11}},
        {"draw hits, unsigned remainder: action 64", 22, 0x0F, 0, 0, {0, 0xFFFFFFFEu}, {}, {MOD, R64}},
        {"suppressed: no draw", 22, 0x01, 0, 1, {}, {}, {MOVE}},
        {"standing: no draw", 16, 0x01, 0, 0, {}, {}, {MOVE}},
        {"movement result ignored, command move ends it", 16, 0x07, 0, 0, {}, {MOVE, COMMAND}, {MOVE, COMMAND}},
        {"attack fails: airborne", 16, 0x0A, 0, 0, {}, {}, {ATTACK, AIR}},
        {"attack starts: no airborne", 16, 0x0A, 0, 0, {}, {ATTACK}, {ATTACK}},
        {"airborne alone", 16, 0x08, 0, 0, {}, {}, {AIR}},
        {"other bits: nothing", 16, 0xF0, 0, 0, {}, {}, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f);
        // The kernel's generator leaves its seed's address in R4.
        std::vector<uint32_t> draws(w.draws);
        size_t next = 0;
        // The script is captured by reference, so it must outlive the run; a failed ASSERT leaves
        // the lambda, not the test.
        f.stub(k0::F_06012336, [&](sh2_ctx &x) {
            ASSERT_LT(next, draws.size());
            x.r[0] = draws[next++];
            // Spoiling R4 makes the routine load the actor again before its later calls, which the
            // R4 check below relies on.
            x.r[4] = 0x0601D6A0u;
        });
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::CHECKS, w.checks);
        f.put8(A + act::REACTION, w.reaction);
        f.put8(k0::STORY_EVENT, w.suppress);
        // The divisor arrives in R0 and the dividend in R1; the remainder goes back in R0.
        f.stub(MOD, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        for (uint32_t s : {MOVE, COMMAND, ATTACK, AIR, R32, R11, R64}) {
            const bool starts = std::find(w.started.begin(), w.started.end(), s) != w.started.end();
            // The low byte alone says started, so 0x0100 means no. The flag is copied in because
            // the stub runs after this loop pass has ended.
            f.stub(s, [starts](sh2_ctx &x) { x.r[0] = starts ? 0x0101u : 0x0100u; });
        }
        f.run(RERUN);
        std::vector<uint32_t> got;
        for (uint32_t a : order(f))
            if (a != k0::F_06012336) got.push_back(a);
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(next, draws.size());
        for (const call_rec &c : f.calls) {
            if (c.addr == MOD) {
                EXPECT_EQ(gt_hex(c.r[1]), gt_hex(*(w.draws.begin() + 1)));
                EXPECT_EQ(c.r[0], 3u);
            } else if (c.addr != k0::F_06012336) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
        }
        if (!w.calls.empty() && w.calls.back() == R64) {
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));  // action 64 as a tail call
        }
    }
}

// Modes 26 to 29 have their own routines; 25 and 30 check that the neighbours on both sides fall
// to the common one. A re-run value of 1 is used up, giving one call and a cleared byte, while 2
// calls nothing and stays.
TEST(St032KindCFrame, MotionStep) {
    struct row {
        const char *name;
        uint32_t mode, rerun;
        std::vector<uint32_t> calls;
        uint32_t rerun_after;
    };
    const uint32_t COMMON = game::F_0606943C;
    const row rows[] = {
        {"mode 25", 25, 0, {COMMON}, 0},
        {"mode 26", 26, 0, {st032::F_060A1FC4}, 0},
        {"mode 27", 27, 0, {st032::F_060A2038}, 0},
        {"mode 28", 28, 0, {st032::F_060A206E}, 0},
        {"mode 29, re-run asked", 29, 1, {st032::F_060A20D0, RERUN}, 0},
        {"mode 30, re-run flag 2", 30, 2, {COMMON}, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f);
        for (uint32_t s :
             {COMMON, st032::F_060A1FC4, st032::F_060A2038, st032::F_060A206E, st032::F_060A20D0, RERUN})
            f.stub(s);
        f.put8(A + act::MOTION, w.mode);
        f.put8(A + act::RERUN, w.rerun);
        f.run(MOTION);
        EXPECT_EQ(order(f), w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::RERUN), w.rerun_after);
    }
}

// The re-run routine's attack and airborne part, entered with its frame built.
TEST(St032KindCFrame, RerunAttackEntry) {
    for (uint32_t checks : {0x02u, 0x0Au}) {
        guest_fixture f(&st032_module);
        actor(f);
        f.stub(ATTACK);
        f.stub(AIR);
        f.put8(A + act::CHECKS, checks);
        // R14 goes in first, then R13, with PR on top, so the exit can take them back in reverse.
        for (uint32_t v : {0x0600E000u, 0x0600D000u, 0x06004440u}) f.push_arg(v);
        f.c.r[14] = A;
        EXPECT_EQ(gt_hex(f.run_raw(0x060A25B6)), "06004440");
        EXPECT_EQ(order(f),
                  checks == 0x0A ? (std::vector<uint32_t>{ATTACK, AIR}) : std::vector<uint32_t>{ATTACK});
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        EXPECT_EQ(gt_hex(f.c.r[13]), "0600D000");
    }
}

}  // namespace
