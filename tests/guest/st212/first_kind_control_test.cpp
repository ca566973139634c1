// The first character kind's computer control: ST183.BIN's kind A task and close-range choice held
// 0x21B8 lower. The task's states shared with the other stages' control tasks and its push chain, its
// calls' return points here, the choice's rules at this module's addresses, and the choice entered at
// its roll's call, its far-depth branch, its end at the changed word and its second rule from above.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st212/module.h"
#include "stage/control_cases.h"
#include "stage/st183_kind_a_choice_cases.h"

namespace {

// Checks the computer control task and its close-range choice by running them at their own
// addresses in the module and comparing the calls made, the return points and the registers left.
// Shared case lists cover the states and the choice's rules, given the module and the addresses
// through K and HERE. The other tests enter the code past its start, so they first lay out by hand
// the stack words and registers that the skipped instructions would have left. Each row and each
// entry builds a fresh rig, so nothing carries over between them.
constexpr uint32_t TASK = 0x0609BEA4u, CHOICE = 0x0609BFDCu;
const stage_control K{&st212_module, TASK, CHOICE};
// The shift is negative but kept as 32 unsigned bits, 0xFFFFDE48, so adding it wraps round to a
// subtraction: 0x0609E194 plus the shift is 0x0609BFDC, the choice's address here.
const stage_held_at HERE{&st212_module, (uint32_t)-0x21B8};

TEST(St212FirstKindControl, States) {
    stage_control_cases::stage_control_StartStep(K);
    stage_control_cases::stage_control_LeavingAndOtherStates(K);
    stage_control_cases::stage_control_WorkingFrames(K);
}

TEST(St212FirstKindControl, ReturnPoints) {
    using namespace stage_control_cases;
    struct row {
        const char *name;
        uint16_t state;
        // The two lists run in parallel: rets[i] is the return address in PR when calls[i] was
        // made.
        std::vector<uint32_t> calls, rets;
    };
    // The sixth call of state 16 is expected with the sentinel in PR, the return address of the
    // task's own caller. The task has restored PR by then and leaves by a jump, so that routine
    // returns straight past it.
    const row rows[] = {
        {"state 0: the stand-up", 0, {game::F_0606C5F0}, {0x0609BF34u}},
        {"state 16: target, draw, steer, nearest, choice",
         16,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28, CHOICE, game::F_0606CBF8},
         {0x0609BF60u, 0x0609BF66u, 0x0609BF78u, 0x0609BF7Eu, 0x0609BF8Au, SH2_SENTINEL_PR}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        task_rig r(K);
        r.f.random_script({0x1234});
        r.task(w.state);
        std::vector<uint32_t> calls, rets;
        // Both lists grow together and are compared whole, so an extra, missing or reordered call
        // fails as well as a wrong address.
        for (const call_rec &c : r.f.calls) calls.push_back(c.addr), rets.push_back(c.pr);
        EXPECT_EQ(calls, w.calls);
        EXPECT_EQ(rets, w.rets);
    }
}

// The push chain: each entry pushes from its own register on (R4 = 48 set past R13's push).
TEST(St212FirstKindControl, PushChain) {
    using namespace stage_control_cases;
    const uint32_t entries[] = {0x0609BEA8u, 0x0609BEACu, 0x0609BEAEu};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        task_rig r(K);
        r.f.put16(A + act::STATE, 2);  // the actor leaving: the task ends
        const uint32_t words[] = {0x0A00000Eu, 0x0A00000Du, 0x0A00000Cu};
        // Entry k lies past the first k + 1 pushes, so those words are put on the stack here: one
        // for 0x0609BEA8, three for 0x0609BEAE.
        for (int i = 0; i <= k; ++i) r.f.push_arg(words[i]);
        // The first entry still runs the instruction that loads 48, so R4 starts at 0 to show that
        // the code loads it. The two later entries are past it and need 48 supplied.
        r.f.c.r[14] = R, r.f.c.r[4] = k == 0 ? 0 : 48;
        r.f.run_raw(entries[k]);
        EXPECT_EQ(r.f.get16(R + ctl::STATE), 49u) << "48 stored, then the free";
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A00000E");
        // The stack is back at its top only if the task pops exactly what was pushed, the words
        // laid out here included.
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

TEST(St212FirstKindControl, ChoiceRules) {
    st183_kind_a_choice_cases::st183_kind_a_choice_rules(HERE);
}

// The choice entered inside, its frame (the saves, the direction word 0x40) in place.
TEST(St212FirstKindControl, ChoiceEntriesInside) {
    using namespace st183_kind_a_choice_cases;
    struct row {
        const char *name;
        // R0, R3 and T as the skipped code would leave them; an entry that reads none of them gets
        // zeros.
        uint32_t entry, r0, r3;
        bool t;
        int32_t dx_rec, dz_rec;  // the records' distances (the roll's entry measures them)
        int32_t dx, dh;          // R11 and R8
        int16_t points;
        uint32_t roll;
        std::vector<uint32_t> draws;
        outcome want;
    };
    // In the last three rows the values are 16.16 fixed point. With R3 at 96.0, dx and dh of 80.0
    // both lie below and the rule applies; a dh of 112.0, or an R3 of 64.0 under a dx of 80.0,
    // goes to the draw instead, where 0 hits with slot 14 and 1 misses. A slot of -1 means none
    // was chosen. For the roll, 1 passes while 0x100, nonzero but with a clear low byte, fails.
    const row rows[] = {
        {"the roll by R3, passed: far in depth, slot 8",
         0x0609BFF4,
         0,
         game::F_0606EF58,
         false,
         64 * M,
         16 * M + 1,
         0,
         0,
         129,
         1,
         {0x10},
         {NONE, NONE, 0x1000, 8, false}},
        {"the roll by R3, failed: nothing",
         0x0609BFF4,
         0,
         game::F_0606EF58,
         false,
         64 * M,
         0,
         0,
         0,
         0,
         0x100,
         {},
         {NONE, NONE, NONE, -1, false}},
        {"far-depth branch, T: slot 8",
         0x0609C058,
         0,
         0,
         true,
         0,
         0,
         0,
         0,
         0,
         1,
         {},
         {NONE, NONE, 0x1000, 8, false}},
        {"far-depth branch, no T: nothing",
         0x0609C058,
         0,
         0,
         false,
         0,
         0,
         0,
         0,
         0,
         1,
         {},
         {NONE, NONE, NONE, -1, false}},
        {"the halfword R3 at R0",
         0x0609C24C,
         act::CHANGED,
         0x1000,
         false,
         0,
         0,
         0,
         0,
         0,
         1,
         {},
         {NONE, NONE, 0x1000, -1, false}},
        {"from above by R3: dx and dh below 96.0",
         0x0609C430,
         0,
         0x600000,
         false,
         0,
         0,
         0x500000,
         0x500000,
         0,
         1,
         {},
         {0x20, 4, NONE, -1, true}},
        {"from above, dh not below: the draw, hit",
         0x0609C430,
         0,
         0x600000,
         false,
         0,
         0,
         0x500000,
         0x700000,
         0,
         1,
         {0},
         {NONE, NONE, 1, 14, false}},
        {"from above, R3 smaller than dx: the draw, missed",
         0x0609C430,
         0,
         0x400000,
         false,
         0,
         0,
         0x500000,
         0x100000,
         0,
         1,
         {1},
         {NONE, NONE, NONE, -1, false}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        choice_rig r(&st212_module);
        r.f.stub_ret(game::F_0606EF58, w.roll);
        r.f.put32(A + act::X, X0 + (uint32_t)w.dx_rec);
        r.f.put32(A + act::DEPTH, (uint32_t)w.dz_rec);
        r.f.put16(A + act::GAUGE, (uint16_t)w.points);
        r.draws = w.draws;
        // The first word pushed is the last one popped, so 0x0A000000 must come back in R14. The
        // return address and the direction word lie above the seven saves, in the order the exit
        // takes them off.
        for (int i = 0; i < 7; ++i) r.f.push_arg(0x0A000000u + (uint32_t)i);
        r.f.push_arg(0x06001230u);
        r.f.push_arg(0x40);
        // Registers the body sets up before these entries. Starting inside skips that code, so
        // they must be given for every row.
        r.f.c.r[14] = A, r.f.c.r[12] = O, r.f.c.r[13] = 1, r.f.c.r[9] = 0x800000,
        r.f.c.r[10] = game::F_0606EEFE;
        r.f.c.r[11] = (uint32_t)w.dx, r.f.c.r[8] = (uint32_t)w.dh;
        r.f.c.r[0] = w.r0, r.f.c.r[3] = w.r3, r.f.c.t = w.t;
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), "06001230");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A000000");
        expect(r, w.want, HERE);
        // Only these rows make the roll's call. Its return point is four bytes past the entry, the
        // call and its delay slot, which shows that the run began on the call itself.
        if (w.entry == 0x0609BFF4) {
            const std::vector<call_rec> rolls = choice_calls_to(r.f, game::F_0606EF58);
            ASSERT_EQ(rolls.size(), 1u);
            EXPECT_EQ(gt_hex(rolls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(rolls[0].pr), "0609BFF8");
        }
    }
}

}  // namespace
