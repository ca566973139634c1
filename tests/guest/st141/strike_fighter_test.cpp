// The strike fighter: ST012.BIN's fighter kind 0x21B4 higher (stage/fighter_kind_cases.h): its set-up,
// its own setters and reaction step, the held recogniser update, dispatchers and input checks, the shared
// movement check, its own leap and rushes, and the held gauge attack.
#include <gtest/gtest.h>

#include "guest/game/game.h"
#include "guest/st141/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"
#include "stage/fighter_kind_cases.h"

namespace {

namespace cases = stage_fighter_kind_cases;
const stage_fighter_kind K{&st141_module, 0x21B4};

TEST(St141StrikeFighter, SetUpHookAndDispatchers) {
    cases::SetUpHookAndDispatchers(K);
}
TEST(St141StrikeFighter, ReactionStepAndRecognisers) {
    cases::ReactionStepAndRecognisers(K);
}
TEST(St141StrikeFighter, ActionSetters) {
    cases::ActionSetters(K);
}
TEST(St141StrikeFighter, BasicMovementCheck) {
    cases::BasicMovementCheck(K);
}
TEST(St141StrikeFighter, DashAttackAndAirChecks) {
    cases::DashAttackAndAirChecks(K);
}
TEST(St141StrikeFighter, SpecialCommandCheck) {
    cases::SpecialCommandCheck(K);
}
TEST(St141StrikeFighter, LeapMotion) {
    cases::LeapMotion(K);
}
TEST(St141StrikeFighter, RushMotion) {
    cases::RushMotion(K);
}
TEST(St141StrikeFighter, MissileMotion) {
    cases::MissileMotion(K);
}

// 0609CCB0: the ground input check from its crouch-bit test on, inside the frame and its word (R14 the
// actor, R13 = 0, R11 = 1): with the crouch bit held, action 170 on the newly pressed 0x0001, else 168 on
// 0x0004, R0 = 1; otherwise R0 = 0 and no call. The frame is popped either way.
TEST(St141StrikeFighter, CrouchAttacksEntry) {
    constexpr uint32_t A = 0x060C1000u;
    struct {
        const char *name;
        uint16_t held, pressed;
        uint32_t to;  // 0: no call, R0 = 0
    } rows[] = {
        {"crouch, 0x0001: action 170", 0x20, 0x01, game::F_0606B058},
        {"crouch, both: 0x0001 first", 0x20, 0x05, game::F_0606B058},
        {"crouch, 0x0004: action 168", 0x20, 0x04, game::F_0606AFD4},
        {"crouch, no button", 0x20, 0x00, 0},
        {"no crouch bit", 0x80, 0x01, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&st141_module};
        f.stub(game::F_0606B058);
        f.stub(game::F_0606AFD4);
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, r.held);
        f.put16(A + act::PRESSED, r.pressed);
        const uint32_t sp = f.c.r[15];
        for (uint32_t v : {0x11110014u, 0x11110013u, 0x11110012u, 0x11110011u, 0xA5A50001u}) f.push_arg(v);
        f.push_arg(0x00);  // the held direction's word
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[11] = 1, f.c.r[4] = 0;
        f.run_raw(0x0609CCB0);
        EXPECT_EQ(f.c.r[0], r.to ? 1u : 0u);
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001");
        EXPECT_EQ(gt_hex(f.c.r[14]), "11110014");
        EXPECT_EQ(gt_hex(f.c.r[11]), "11110011");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        ASSERT_EQ(f.calls.size(), r.to ? 1u : 0u);
        if (!r.to) continue;
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(r.to));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(0x0609AADAu + 0x21B4u));
    }
}

}  // namespace
