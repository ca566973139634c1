// The rush fighter: another stage's fighter kind of parameter block 0609394C, held 0x4300 higher (its
// starters, command recognisers, decisions, dispatcher, motion and reaction steps): the cases every holder
// runs at this stage's shift.
#include <gtest/gtest.h>

#include "guest/st153/module.h"
#include "stage/kind394c_cases.h"

namespace {

const stage_kind394c K{&st153_module, 0x4300u};

TEST(St153RushFighter, Starters) {
    stage_kind394c_cases::starters(K);
}
TEST(St153RushFighter, RecognisersAndCommandMove) {
    stage_kind394c_cases::command_recognisers(K);
    stage_kind394c_cases::command_check(K);
}
TEST(St153RushFighter, AttackAndAirDecisions) {
    stage_kind394c_cases::ground_attack(K);
    stage_kind394c_cases::ground_attack_box(K);
    stage_kind394c_cases::air_check(K);
}
TEST(St153RushFighter, DispatcherMotionAndReaction) {
    stage_kind394c_cases::check_step(K);
    stage_kind394c_cases::motion_step(K);
    stage_kind394c_cases::modes_26_to_29(K);
    stage_kind394c_cases::reaction_step(K);
}

// The movement decision entered past its depth and guard tests (R0 = the action, R5 = the held word, R7 and
// R14 its 0x10 and 0x20 bits, R14's own value pushed): the rest of the decision from those registers.
TEST(St153RushFighter, MovementPastItsGuardTests) {
    using stage_kind394c_cases::A;
    constexpr uint32_t OWN_R14 = 0x0600E000u;
    struct row {
        const char *name;
        uint32_t action, held;
        uint8_t facing;
        uint32_t to;  // 0: a plain return
        uint8_t facing_after;
    };
    const row rows[] = {
        {"up, not jumping: the jump", 16, 0x0010, 0, game::F_0606AB4E, 0},
        {"against the facing: the turn", 25, 0x0050, 0, game::F_0606AAAC, 1},
        {"walking, nothing held: standing", 22, 0x0000, 1, game::F_0606AA00, 1},
        {"standing, nothing held", 16, 0x0000, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st153_module);
        stage_kind394c_cases::actor(f, K);
        f.put8(A + act::ACTION, 99);  // the action comes from R0, not from the record
        f.put8(A + act::FACING, w.facing);
        f.push_arg(OWN_R14);
        f.c.r[0] = w.action, f.c.r[5] = w.held, f.c.r[7] = w.held & 0x10u, f.c.r[14] = w.held & 0x20u;
        f.c.r[4] = A;
        f.run_raw(0x0609E3AE);
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        ASSERT_EQ(f.calls.size(), w.to ? 1u : 0u);
        if (w.to) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.to));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    }
}

}  // namespace
