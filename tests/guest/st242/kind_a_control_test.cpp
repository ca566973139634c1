// Kind A's computer control: the task's states shared with the other stages' control tasks, its calls'
// return points here, the close-range choice's rules at this module's addresses, and the choice entered
// inside its ground-to-air rule.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "stage/control_cases.h"
#include "stage/st183_kind_a_choice_cases.h"

namespace {

constexpr uint32_t TASK = 0x0609C4F0u, CHOICE = 0x0609C628u, AIR_RULE = 0x0609C9FEu;
const stage_control K{&st242_module, TASK, CHOICE};
const stage_held_at HERE{&st242_module, (uint32_t)-0x1B6C};

TEST(St242KindAControl, StartStep) {
    stage_control_cases::stage_control_StartStep(K);
}
TEST(St242KindAControl, LeavingAndOtherStates) {
    stage_control_cases::stage_control_LeavingAndOtherStates(K);
}
TEST(St242KindAControl, WorkingFrames) {
    stage_control_cases::stage_control_WorkingFrames(K);
}

// The calls of a working frame and of the stand-up return inside this module's copy.
TEST(St242KindAControl, ReturnPoints) {
    using namespace stage_control_cases;
    struct row {
        const char *name;
        uint16_t state;
        std::vector<uint32_t> calls, rets;
    };
    const row rows[] = {
        {"state 0: the stand-up", 0, {game::F_0606C5F0}, {0x0609C580u}},
        {"state 16: target, draw, steer, nearest, choice",
         16,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28, CHOICE, game::F_0606CBF8},
         {0x0609C5ACu, 0x0609C5B2u, 0x0609C5C4u, 0x0609C5CAu, 0x0609C5D6u, SH2_SENTINEL_PR}},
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

TEST(St242KindAControl, ChoiceRules) {
    st183_kind_a_choice_cases::st183_kind_a_choice_rules(HERE);
}

// Entered at the ground-to-air rule's second test with the choice's frame and registers: R14 = the
// actor, R12 = the opponent, R11 = dx, R8 = dy, R13 = 1, R9 = 128.0, R10 = the turn routine, the direction
// word below the saves; rules 3b and 3c, then the rules of the actor higher or lower than the opponent.
TEST(St242KindAControl, GroundToAirEntry) {
    using namespace st183_kind_a_choice_cases;
    struct row {
        const char *name;
        int32_t dx, dy, oh, of;  // the actor on its floor at 0, the opponent above its own
        std::vector<uint32_t> draws;
        outcome want;
    };
    const row rows[] = {
        {"below 64.0 and 96.0: slot 8 with 1", 48 * M, 80 * M, -8 * M, 0, {}, {NONE, NONE, 1, 8, true}},
        {"64.0, below 128.0: slot 8 with 4", 64 * M, 120 * M, -8 * M, 0, {}, {NONE, NONE, 4, 8, true}},
        {"past 128.0 both ways, the actor higher: slot 14 with 4",
         200 * M,
         150 * M,
         50 * M,
         100 * M,
         {0},
         {NONE, NONE, 4, 14, false}},
        {"that draw missed: nothing", 200 * M, 150 * M, 50 * M, 100 * M, {1}, {NONE, NONE, NONE, -1, false}},
        {"past 128.0 in X only: no draw", 200 * M, 8 * M, 50 * M, 100 * M, {}, {NONE, NONE, NONE, -1, false}},
        {"the actor lower: nothing", 200 * M, 150 * M, -8 * M, 0, {}, {NONE, NONE, NONE, -1, false}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        choice_rig r(&st242_module);
        r.f.put32(A + act::X, X0 + (uint32_t)w.dx);
        r.f.put32(O + act::HEIGHT, (uint32_t)w.oh);
        r.f.put32(O + act::FLOOR, (uint32_t)w.of);
        r.draws = w.draws;
        for (int i = 0; i < 7; ++i) r.f.push_arg(0x0A000000u + (uint32_t)i);
        r.f.push_arg(0x06001230u);
        r.f.push_arg(0x40);
        r.f.c.r[14] = A, r.f.c.r[12] = O, r.f.c.r[13] = 1, r.f.c.r[9] = 0x800000,
        r.f.c.r[10] = game::F_0606EEFE;
        r.f.c.r[11] = (uint32_t)(w.dx < 0 ? -w.dx : w.dx), r.f.c.r[8] = (uint32_t)w.dy;
        EXPECT_EQ(gt_hex(r.f.run_raw(AIR_RULE)), "06001230");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A000000");
        expect(r, w.want, HERE);
    }
}

}  // namespace
