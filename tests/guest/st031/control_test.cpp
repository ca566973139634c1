// Kind E's computer control: the liveness test, the starting states, the fighting states, the walk
// off, the end, and the decision routine's bands.
#include <gtest/gtest.h>

#include <string>

#include "actor_rig.h"
#include "guest/st031/st031.h"
#include "stage/kind_e_control_cases.h"

namespace {

using stage_kind_e_control_cases::A;
using stage_kind_e_control_cases::T;

using stage_kind_e_control_cases::control_rig;
// Runs the shared cases for kind E's computer control on this module, then checks one short entry
// that they are not asked to cover here. That entry, F_0609B4BE, sets up R0 and the stack and
// carries on into F_0609B4C2, which is stubbed to look at what it receives.
const stage_held_at ST031_KIND_E{&st031_module, 0};

TEST(St031Control, LivenessAndTheEventByte) {
    stage_kind_e_control_cases::liveness_and_the_event_byte(ST031_KIND_E);
}

TEST(St031Control, StartingStatesBringTheActorIn) {
    stage_kind_e_control_cases::starting_states(ST031_KIND_E);
}

TEST(St031Control, FightingOnTheGroundAndInTheAir) {
    stage_kind_e_control_cases::fighting_on_the_ground_and_in_the_air(ST031_KIND_E);
}

TEST(St031Control, WalkingOffTheLeftEdge) {
    stage_kind_e_control_cases::walking_off_the_left_edge(ST031_KIND_E);
}

TEST(St031Control, DecisionBands) {
    stage_kind_e_control_cases::decision_bands(ST031_KIND_E);
}

TEST(St031Control, ChainPastTheRecord) {
    stage_kind_e_control_cases::chain_past_the_record(ST031_KIND_E);
}

TEST(St031Control, AirborneControlCallEntersWithR0124) {
    control_rig r(ST031_KIND_E, 17, true);
    r.f.stub(st031::F_0609B4C2, [&r](sh2_ctx &c) {
        EXPECT_EQ(c.r[0], 124u);
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(T));
        // The entry has pushed R14 by this point, and the stub replaces the code that would pop
        // it. Without this pop the run would end with R14 and the stack pointer off.
        c.r[14] = r.f.get32(c.r[15]);
        c.r[15] += 4;
    });
    r.f.put32(T + 8, A);
    r.f.c.r[4] = T;
    r.f.run(st031::F_0609B4BE);
    EXPECT_EQ(calls_to(r.f, st031::F_0609B4C2).size(), 1u);
}

}  // namespace
