// The sequence-move kind's control task: its states, the close-combat step and the engagement chooser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/st043/st043.h"
#include "st043_rig.h"

#include "stage/type_b_control_cases.h"

namespace {

const stage_held_at KIND{&st043_module, 0};

TEST(St043SequenceKindControl, Handler) {
    stage_type_b_control_cases::handler(KIND);
}
TEST(St043SequenceKindControl, CloseCombat) {
    stage_type_b_control_cases::close_combat(KIND);
}
TEST(St043SequenceKindControl, Chooser) {
    stage_type_b_control_cases::chooser(KIND);
}

constexpr uint32_t A = 0x060C6000u;  // the controlled actor
constexpr uint32_t O = 0x060C6400u;  // the nearest opponent
constexpr uint32_t T = 0x060C6800u;  // the random target
constexpr uint32_t R = 0x060C6C00u;  // the control record
constexpr uint32_t FLOOR = 0x00800000u;

// The record in `state`, its actor in task state `actor_state`, the pads holding marks.
void rig(guest_fixture &f, uint16_t state, uint16_t actor_state) {
    f.fill(A, A + 440, 0);
    f.fill(O, O + 440, 0);
    f.fill(R, R + 36, 0);
    f.put16(R + tsk::RUN, 1);
    f.put16(R + ctl::STATE, state);
    f.put32(R + ctl::ACTOR, A);
    f.put16(A + tsk::RUN, 4);
    f.put16(A + tsk::STATE, actor_state);
    f.put16(A + act::HELD, 0x1111);
    f.put16(A + act::PRESSED, 0x2222);
    f.put16(A + act::CHANGED, 0x3333);
    f.put8(k0::STORY_EVENT, 0);
    f.c.r[4] = R;
}

// State 16's continuation takes the approach from T, not from the target field.
TEST(St043SequenceKindControl, RoamFollowsT) {
    for (int t : {0, 1}) {
        SCOPED_TRACE(t);
        guest_fixture f(&st043_module);
        rig(f, 16, 1);
        f.stub_ret(game::F_0606EA28, 0);
        f.stub(game::F_0606C70E);
        const uint32_t sp = f.c.r[15], pr = f.c.pr;
        f.c.r[15] -= 20;
        f.put32(f.c.r[15], pr);
        f.c.pr = 0x06001234u;
        f.c.r[13] = A;
        f.c.r[14] = R;
        f.c.t = (uint32_t)t;
        EXPECT_EQ(gt_hex(f.run_raw(0x060A3F08)), gt_hex(pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(calls_to(f, game::F_0606C70E).size(), t ? 0u : 1u);
    }
}
}  // namespace
