// The thrust fighter: ST03VS.BIN's fighter of parameter block 0x0609354C held 0xDAC lower: the shared
// cases at that shift (the movement check's inner entries are ST03VS.BIN's only), and the points ST161.BIN
// enters it at inside its special-command moves and its reaction step.
#include <gtest/gtest.h>

#include "guest/st161/module.h"
#include "stage/type_354c_cases.h"

namespace {

const stage_held_at K{&st161_module, 0u - 0xDACu};

TEST(St161ThrustFighter, MovementCheckPicksOneSetter) {
    stage_type_354c_cases::movement_check_picks_one_setter(K);
}
TEST(St161ThrustFighter, GroundAttackCheck) {
    stage_type_354c_cases::ground_attack_check(K);
}
TEST(St161ThrustFighter, AirAttackAndCommandChecks) {
    stage_type_354c_cases::air_attack_and_command_checks(K);
}
TEST(St161ThrustFighter, ReactionStep) {
    stage_type_354c_cases::reaction_step(K);
}
TEST(St161ThrustFighter, CheckSequenceAndMotionStep) {
    stage_type_354c_cases::check_sequence_and_motion_step(K);
}
TEST(St161ThrustFighter, RunAndBackStep) {
    stage_type_354c_cases::run_and_back_step(K);
}

// 0609AB8E (R14 pushed, R0 = slot 1's offset), 0609ABAA (R14 and PR pushed, slot 11's test) and
// 0609AC00 (the reaction dispatch, R0 = the reaction byte's offset), each from its own point.
TEST(St161ThrustFighter, InnerEntries) {
    using stage_type_354c_cases::A;
    struct row {
        const char *name;
        uint32_t entry;
        int words;  // the frame words already pushed; PR the last of them when 2
        uint32_t r0;
        uint8_t slot1, slot11, reaction;
        uint32_t callee;
        bool tail;
    };
    const row rows[] = {
        {"0609AB8E: slot 1 gives 46", 0x0609AB8Eu, 1, 294, 1, 1, 0, game::F_0606C55E, false},
        {"0609AB8E: slot 11 gives 218", 0x0609AB8Eu, 1, 294, 0, 1, 0, game::F_06081174, false},
        {"0609ABAA: slot 1 is not looked at", 0x0609ABAAu, 2, 0, 1, 1, 0, game::F_06081174, false},
        {"0609AC00: 184 lands", 0x0609AC00u, 2, act::REACTION, 0, 0, 184, 0x0609A76Au, true},
        {"0609AC00: others are GAME.BIN's", 0x0609AC00u, 2, act::REACTION, 0, 0, 7, game::F_06069540, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        stage_type_354c_cases::rig r(&st161_module, {0x0609A76Au});
        r.f.put8(A + stage_type_354c_cases::done_of(1), w.slot1);
        r.f.put8(A + stage_type_354c_cases::done_of(11), w.slot11);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.c.r[14] = A;
        r.f.c.r[0] = w.r0;
        const uint32_t sp = r.f.c.r[15];
        if (w.words == 1) r.f.push_arg(0);  // R14; the entry pushes PR itself
        if (w.words == 2) {
            r.f.push_arg(0);
            r.f.push_arg(r.f.c.pr);
        }
        const uint32_t pr = r.f.c.pr;
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), gt_hex(pr));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
        ASSERT_EQ(r.called(), (std::vector<uint32_t>{w.callee}));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        if (w.tail) {
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(pr));
        } else {
            EXPECT_EQ(r.f.c.r[0], 1u);
        }
    }
}

}  // namespace
