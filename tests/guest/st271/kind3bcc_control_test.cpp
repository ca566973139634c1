// Kind 3BCC's computer control: ST013.BIN's second kind's task and attack choice 0x1D7C higher
// (stage/kind2_control_cases.h), then the task's exit test entered from the leaving state.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st271/module.h"
#include "stage/kind2_control_cases.h"

namespace {

const stage_held_at KIND{&st271_module, 0x1D7Cu};

TEST(St271Kind3bccControl, StartAndEnd) {
    stage_kind2_control_cases::start_and_end(KIND);
}
TEST(St271Kind3bccControl, Fighting) {
    stage_kind2_control_cases::fighting(KIND);
}
TEST(St271Kind3bccControl, Leaving) {
    stage_kind2_control_cases::leaving(KIND);
}
TEST(St271Kind3bccControl, AttackChoice) {
    stage_kind2_control_cases::attack_choice(KIND);
}
TEST(St271Kind3bccControl, SpecialMoveAndTurn) {
    stage_kind2_control_cases::special_move_and_turn(KIND);
}

using stage_kind2_control_cases::A;
using stage_kind2_control_cases::T;

// 0609F5FC: the exit test, with the task's frame pushed (R14 down to R8, PR) and R13 = the task, R14 = the
// actor, R10 = 2, R11 = 48: 128 units or more left of the screen's left edge retires the task and the actor,
// anything else returns; no call either way.
TEST(St271Kind3bccControl, ExitTest) {
    constexpr uint32_t OWN_R14 = 0x0600E000u, OWN_PR = 0x06004440u;
    struct {
        const char *name;
        uint32_t x;
        bool retires;
    } rows[] = {
        {"exactly 128 units left of the edge stays", 0x00800000, false},
        {"one unit further retires", 0x007FFFFF, true},
        {"left of 0 (signed) retires", 0xFF000000, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st271_module);
        f.fill(T, T + 128, 0);
        f.fill(A, A + 440, 0);
        f.put16(T + 2, 17);
        f.put32(T + 8, A);
        f.put16(A + 2, 1);
        f.put8(A + 86, 107);
        f.put32(A + 124, r.x);
        f.put32(stage_kind2_control_cases::LEFT, 0x01000000);
        for (int i = 0; i < 7; ++i) f.push_arg(OWN_R14 - 4u * (uint32_t)i);
        f.push_arg(OWN_PR);
        const uint32_t sp = f.c.r[15] + 32;
        f.c.r[13] = T, f.c.r[14] = A, f.c.r[10] = 2, f.c.r[11] = 48;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609F5FCu)), gt_hex(OWN_PR));
        EXPECT_TRUE(f.calls.empty()) << "action 107 is not looked at from here";
        EXPECT_EQ(f.get8(A + 86), 107u);
        EXPECT_EQ(f.get16(T + 2), r.retires ? 48u : 17u);
        EXPECT_EQ(f.get16(A + 2), r.retires ? 2u : 1u);
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
        EXPECT_EQ(gt_hex(f.c.r[8]), gt_hex(OWN_R14 - 24));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    }
}

}  // namespace
