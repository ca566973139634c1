// Kind B's computer control: ST183.BIN's kind A task and close-range choice held 0x335C higher. The
// task's states shared with the other stages' control tasks, its calls' return points here, the
// choice's rules at this module's addresses, and the task entered further in (the state dispatch, the
// end step, the running step and past the nearest opponent's search).
#include <gtest/gtest.h>

#include <vector>

#include "guest/st171/module.h"
#include "stage/control_cases.h"
#include "stage/st183_kind_a_choice_cases.h"

namespace {

// Checks one control task and the close-range choice it calls, by the order of the calls, the
// addresses they return to and the words left in the task record. The common states and the
// choice's rules come from shared case lists, which are told where this module holds the code. The
// tests written out here add the return points and the entries part-way through the task, where R0
// or the T flag carries a decision already made and may disagree with the record.
constexpr uint32_t TASK = 0x060A13B8u, CHOICE = 0x060A14F0u;
const stage_control K{&st171_module, TASK, CHOICE};
// The same module described by a shift instead of two addresses, the form the choice's rules take.
const stage_held_at HERE{&st171_module, 0x335C};

TEST(St171KindBControl, StartStep) {
    stage_control_cases::stage_control_StartStep(K);
}
TEST(St171KindBControl, LeavingAndOtherStates) {
    stage_control_cases::stage_control_LeavingAndOtherStates(K);
}
TEST(St171KindBControl, WorkingFrames) {
    stage_control_cases::stage_control_WorkingFrames(K);
}

TEST(St171KindBControl, ReturnPoints) {
    using namespace stage_control_cases;
    struct row {
        const char *name;
        uint16_t state;
        // Matched by index: rets[i] is PR at the time of calls[i], the address that callee returns
        // to.
        std::vector<uint32_t> calls, rets;
    };
    // In state 16 the last return is the sentinel: F_0606CBF8 is reached by a tail call and goes
    // back to the task's own caller.
    const row rows[] = {
        {"state 0: the stand-up", 0, {game::F_0606C5F0}, {0x060A1448u}},
        {"state 16: target, draw, steer, nearest, choice",
         16,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28, CHOICE, game::F_0606CBF8},
         {0x060A1474u, 0x060A147Au, 0x060A148Cu, 0x060A1492u, 0x060A149Eu, SH2_SENTINEL_PR}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        task_rig r(K);
        r.f.random_script({0x1234});
        r.task(w.state);
        std::vector<uint32_t> calls, rets;
        for (const call_rec &c : r.f.calls) calls.push_back(c.addr), rets.push_back(c.pr);
        EXPECT_EQ(calls, w.calls);
        EXPECT_EQ(rets, w.rets);
    }
}

TEST(St171KindBControl, ChoiceRules) {
    st183_kind_a_choice_cases::st183_kind_a_choice_rules(HERE);
}

// Further in, the frame pushed (R14 = the task, R13 = the actor, R12 = 0).
TEST(St171KindBControl, EntriesInside) {
    using namespace stage_control_cases;
    struct row {
        const char *name;
        // Its meaning depends on the entry: the state at 0x060A1424, the retarget timer at
        // 0x060A1464, the opponent found at 0x060A1496.
        uint32_t entry, r0;
        // The SH-2 T flag, set by a compare before the entry. At 0x060A1432 a set T frees the
        // task; at 0x060A1496 it makes the task return.
        bool t;
        // The record can disagree with R0 on purpose. With R0 = 3 and a stored timer of 9 the
        // result is 2, counted down from R0; the record would have given 8.
        uint16_t state, timer;
        std::vector<uint32_t> calls;
        uint16_t state_after, timer_after;
    };
    const row rows[] = {
        {"dispatch by R0, not the record: 0", 0x060A1424, 0, false, 16, 5, {game::F_0606C5F0}, 16, 0},
        {"dispatch by R0: 48 frees", 0x060A1424, 48, false, 0, 5, {k0::F_060093FA}, 49, 5},
        {"dispatch by R0: 49 frees", 0x060A1424, 49, false, 0, 5, {k0::F_060093FA}, 0, 5},
        {"dispatch by R0: another state returns", 0x060A1424, 7, false, 49, 5, {}, 49, 5},
        {"end step, T set: freed", 0x060A1432, 0, true, 16, 5, {k0::F_060093FA}, 16, 5},
        {"end step, T clear: the return", 0x060A1432, 49, false, 16, 5, {}, 16, 5},
        {"running by R0 = 3: the timer 2, no new target",
         0x060A1464,
         3,
         false,
         16,
         9,
         {game::F_0606C70E, game::F_0606EA28, CHOICE, game::F_0606CBF8},
         16,
         2},
        {"running by R0 = 0: a new target",
         0x060A1464,
         0,
         false,
         16,
         9,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28, CHOICE, game::F_0606CBF8},
         16,
         0x0034},  // 0x1234 & 0x4FF
        {"past the search, T set: the return", 0x060A1496, 0, true, 16, 5, {}, 16, 5},
        {"past the search, T clear: choice and guard",
         0x060A1496,
         O,
         false,
         16,
         5,
         {CHOICE, game::F_0606CBF8},
         16,
         5},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        task_rig r(K);
        // Fixes the draw, which matters when R0 = 0 asks for a new target and the masked value
        // becomes the timer.
        r.f.random_script({0x1234});
        // Saved R14, R13, R12 and PR, as the skipped opening leaves them; the exit pops them, so
        // the order has to match.
        for (uint32_t v : {0x0A00000Eu, 0x0A00000Du, 0x0A00000Cu, 0x0A000010u}) r.f.push_arg(v);
        r.f.put16(R + ctl::STATE, w.state);
        r.f.put16(R + ctl::RETARGET, w.timer);
        r.f.put32(R + ctl::TARGET, A);
        r.f.c.r[14] = R, r.f.c.r[13] = A, r.f.c.r[12] = 0, r.f.c.r[0] = w.r0, r.f.c.t = w.t;
        r.f.run_raw(w.entry);
        std::vector<uint32_t> calls;
        // F_0601BBBC is left out of the comparison, so the rows need not say when it is called.
        for (const call_rec &c : r.f.calls)
            if (c.addr != k0::F_0601BBBC) calls.push_back(c.addr);
        EXPECT_EQ(calls, w.calls);
        EXPECT_EQ(r.f.get16(R + ctl::STATE), w.state_after);
        EXPECT_EQ(r.f.get16(R + ctl::RETARGET), w.timer_after);
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A00000E");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        if (w.entry == 0x060A1496 && !w.t) {
            // With T clear, R0 counts as the search's result, and the task must have stored that
            // actor in its record.
            EXPECT_EQ(gt_hex(r.f.get32(R + ctl::OPPONENT)), gt_hex(O));
        }
    }
}

}  // namespace
