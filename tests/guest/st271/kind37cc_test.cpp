// Kind 37CC: ST021.BIN's fighter kind D held 0x62C4 lower, the shared cases of the kind
// (stage/fighter_d_*_cases.h): its setters, recognisers, checks, motion step, modes and computer control;
// then the entry this stage names inside mode 31.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st271/module.h"
#include "stage/fighter_d_bursts_cases.h"
#include "stage/fighter_d_control_cases.h"
#include "stage/fighter_d_frame_cases.h"
#include "stage/fighter_d_modes_cases.h"
#include "stage/fighter_d_placed_cases.h"
#include "stage/fighter_d_volley_cases.h"

namespace {

const stage_held_at ST271{&st271_module, 0u - 0x62C4u};

STAGE_FIGHTER_D_FRAME_TESTS(St271Kind37cc, ST271)
STAGE_FIGHTER_D_BURSTS_TESTS(St271Kind37ccBursts, ST271)
STAGE_FIGHTER_D_MODES_TESTS(St271Kind37ccModes, ST271)
STAGE_FIGHTER_D_PLACED_TESTS(St271Kind37ccPlaced, ST271)
STAGE_FIGHTER_D_VOLLEY_TESTS(St271Kind37ccVolley, ST271)

TEST(St271Kind37ccControl, Task) {
    fighter_d_control::ControlTask(ST271);
}
TEST(St271Kind37ccControl, Decision) {
    fighter_d_control::ControlDecision(ST271);
}
TEST(St271Kind37ccControl, Slot8Case) {
    fighter_d_control::ControlSlot8Case(ST271);
}

// 0609D1E8: mode 31's object from its height speed on (R13 the owner, R14 the object, R4 = 0), inside the
// mode's frame (R14, R13, PR, MACL): the speed from R4, the owner's facing, +174 and identity bytes, and
// nothing before them.
TEST(St271Kind37ccModes, Mode31LastFieldsEntry) {
    constexpr uint32_t A = 0x060C1000u, O = 0x060C2000u;
    guest_fixture f(&st271_module);
    f.fill(A, A + 440, 0);
    f.fill(O, O + 320, 0x55);
    f.put8(A + act::FACING, 1);
    f.put16(A + act::DEPTH_BIAS, 0x21);
    f.put8(A + act::BIT, 3);
    f.put8(A + act::SAVED_SIDE, 9);
    for (uint32_t w : {0x0600E000u, 0x0600E004u, SH2_SENTINEL_PR, 0x00001234u}) f.push_arg(w);
    const uint32_t sp = f.c.r[15] + 16;
    f.c.r[13] = A, f.c.r[14] = O, f.c.r[4] = 0, f.c.r[0] = 144;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609D1E8u)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
    EXPECT_EQ(gt_hex(f.c.r[13]), "0600E004");
    EXPECT_EQ(gt_hex(f.c.macl), "00001234");
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(f.get32(O + act::VHEIGHT), 0u);
    EXPECT_EQ(f.get8(O + act::FACING), 1u);
    EXPECT_EQ(f.get16(O + act::DEPTH_BIAS), 0x21u);
    EXPECT_EQ(f.get8(O + act::BIT), 3u);
    EXPECT_EQ(f.get8(O + act::SAVED_SIDE), 9u);
    EXPECT_EQ(gt_hex(f.get32(O + act::VDEPTH)), "55555555") << "written before the entry";
    EXPECT_EQ(gt_hex(f.get32(O + act::X)), "55555555");
}

// 0609D718: the movement decision's walk and stand tests (R4 the actor, T = the action is 16, R14 the
// action, R5 the held word, R6 the facing), inside its frame (R14 alone): the walk toward the facing from
// action 16 (T) or 1 when upright, the stand from action 22 with no direction, else nothing.
TEST(St271Kind37cc, MovementWalkAndStandEntry) {
    constexpr uint32_t A = 0x060C1000u;
    struct {
        const char *name;
        bool t;
        uint32_t action, held, facing;
        uint8_t crouch;
        uint32_t to;  // 0: a return
    } rows[] = {
        {"T, facing 0, 0x80: walk", true, 16, 0x80, 0, 0, game::F_0606AB1C},
        {"action 1, facing 1, 0x40: walk", false, 1, 0x40, 1, 0, game::F_0606AB1C},
        {"T but crouched: nothing", true, 16, 0x80, 0, 1, 0},
        {"T, facing 0, 0x40: nothing", true, 16, 0x40, 0, 0, 0},
        {"not T, action 16 in R14: nothing", false, 16, 0x80, 0, 0, 0},
        {"action 22, no direction: stand", false, 22, 0x01, 0, 0, game::F_0606AA00},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st271_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::CROUCH, r.crouch);
        f.stub(game::F_0606AB1C);
        f.stub(game::F_0606AA00);
        f.push_arg(0x0600E000u);
        const uint32_t sp = f.c.r[15] + 4;
        f.c.pr = SH2_SENTINEL_PR;
        f.c.r[4] = A, f.c.t = r.t, f.c.r[14] = r.action, f.c.r[5] = r.held, f.c.r[6] = r.facing;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609D718u)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        ASSERT_EQ(f.calls.size(), r.to ? 1u : 0u);
        if (r.to) {
            EXPECT_EQ(f.calls[0].addr, r.to);
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
    }
}

}  // namespace
