// Family 1: ST03VS.BIN's fighter of parameter block 0x0609354C held 0x1F90 lower: the shared cases at
// that shift (the movement check's inner entries are ST03VS.BIN's only), then the points of its own: the
// ground chooser at its run tests and at its attack part, the run's settings by R2, and the command
// check past its first push by the offset in R0.
#include <gtest/gtest.h>

#include "guest/st261/module.h"
#include "guest/st261/st261.h"
#include "stage/type_354c_cases.h"

namespace {

using stage_type_354c_cases::A;
using stage_type_354c_cases::done_of;
const stage_held_at K{&st261_module, 0u - 0x1F90u};

TEST(St261Family1, MovementCheckPicksOneSetter) {
    stage_type_354c_cases::movement_check_picks_one_setter(K);
}
TEST(St261Family1, GroundAttackCheck) {
    stage_type_354c_cases::ground_attack_check(K);
}
TEST(St261Family1, AirAttackAndCommandChecks) {
    stage_type_354c_cases::air_attack_and_command_checks(K);
}
TEST(St261Family1, ReactionStep) {
    stage_type_354c_cases::reaction_step(K);
}
TEST(St261Family1, CheckSequenceAndMotionStep) {
    stage_type_354c_cases::check_sequence_and_motion_step(K);
}
TEST(St261Family1, RunAndBackStep) {
    stage_type_354c_cases::run_and_back_step(K);
}

// The ground chooser's frame as its prologue leaves it (R14 to R12 and PR, then the held word and its
// direction nibble), entered at 060997F2 (R4 = the action, T = slot 2 completed) or 06099866 (the attack
// registers from the pressed word).
TEST(St261Family1, GroundChooserPoints) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action;
        bool t;
        uint8_t slot3, slot4;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
        uint32_t r0;
        uint8_t facing;
    };
    const uint32_t RUN = st261::F_06099A3C, BRAKE = st261::F_06099AA0;
    // clang-format off
    const row rows[] = {
        {"T: the run of slot 2, facing 0", 0x060997F2, 16, true, 1, 1, 0, 0, {RUN}, 1, 0},
        {"slot 3: the run facing 1", 0x060997F2, 16, false, 1, 1, 0, 0, {RUN}, 1, 1},
        {"slot 4: the brake", 0x060997F2, 16, false, 0, 1, 0, 0, {BRAKE}, 1, 2},
        {"no brake while braking: the attacks", 0x060997F2, 24, false, 0, 1, 0x80, 4, {game::F_0606AF0C, game::F_0606E0E0}, 1, 2},
        {"nothing: R0 = 0", 0x060997F2, 16, false, 0, 0, 0, 0, {}, 0, 2},
        {"one direction, 0x01: action 162", 0x06099866, 16, false, 0, 0, 0x40, 1, {game::F_0606AF70}, 1, 2},
        {"both directions, 0x04: action 160 without a box", 0x06099866, 16, false, 0, 0, 0xC0, 4, {game::F_0606AF0C}, 1, 2},
        {"down held, 0x04: action 168", 0x06099866, 16, false, 0, 0, 0xA0, 4, {game::F_0606AFD4}, 1, 2},
        {"down held, 0x05: action 170", 0x06099866, 16, false, 0, 0, 0x20, 5, {game::F_0606B058}, 1, 2},
        {"no direction, 0x01: action 162", 0x06099866, 16, false, 0, 0, 0x10, 1, {game::F_0606AF70}, 1, 2},
        {"no direction, 0x04 from the run tests: action 160 without a box", 0x060997F2, 16, false, 0, 0, 0, 4, {game::F_0606AF0C}, 1, 2},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        stage_type_354c_cases::rig r(&st261_module, {RUN, BRAKE});
        r.f.put8(A + act::FACING, 2);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + done_of(2), w.t ? 1 : 0);
        r.f.put8(A + done_of(3), w.slot3);
        r.f.put8(A + done_of(4), w.slot4);
        r.f.put16(A + act::PRESSED, w.pressed);
        const uint32_t sp = r.f.c.r[15];
        for (int k = 0; k < 3; ++k) r.f.push_arg(0xA5A50000u + k);  // R14, R13, R12
        r.f.push_arg(r.f.c.pr);
        r.f.c.r[15] -= 8;
        r.f.put16(r.f.c.r[15], w.held);
        r.f.put16(r.f.c.r[15] + 4, w.held & 0xF0u);
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[12] = 1;
        if (w.entry == 0x060997F2) {
            r.f.c.r[4] = w.action;
            r.f.c.r[5] = 0;  // the attack part sets its own
            r.f.c.t = w.t;
        } else {
            r.f.c.r[4] = w.pressed & 1u, r.f.c.r[5] = 4, r.f.c.r[6] = w.pressed, r.f.c.r[7] = w.held & 0xF0u;
            r.f.c.r[3] = 0x80, r.f.c.t = (w.held & 0xF0u) == 0x80u;
        }
        const uint32_t pr = r.f.c.pr;
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), gt_hex(pr));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A50000");
        EXPECT_EQ(r.called(), w.calls);
        for (const call_rec &k : r.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A)) << "R4 = the actor";
        EXPECT_EQ(r.f.c.r[0], w.r0);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        if (!w.calls.empty() && w.calls[0] == RUN) {
            EXPECT_EQ(r.f.get8(A + done_of(w.t ? 2 : 3)), 0u) << "the run's slot consumed";
        }
        if (!w.calls.empty() && w.calls[0] == BRAKE) {
            EXPECT_EQ(r.f.get8(A + done_of(4)), 0u);
        }
        if (w.calls.size() == 2) {
            EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 4), 184u);
            EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 5), 26u);
            EXPECT_EQ(r.f.get16(game::BOX_REQUEST + 8), 0xFFF8u);
        }
    }
}

// 06099A48: the run's writes with the action from R2; 060999AA: the completed byte at R0 decides, and
// slot 1's byte is the one cleared.
TEST(St261Family1, RunSettingsAndCommandCheckByR0) {
    {
        stage_type_354c_cases::rig r(&st261_module);
        r.f.put32(A + act::CARRY, 0x1234);
        r.f.put32(A + act::VHEIGHT, 0x5678);
        const uint32_t sp = r.f.c.r[15];
        r.f.push_arg(0xA5A50000u);
        r.f.push_arg(r.f.c.pr);
        r.f.c.r[14] = A, r.f.c.r[2] = 23;
        const uint32_t pr = r.f.c.pr;
        EXPECT_EQ(gt_hex(r.f.run_raw(0x06099A48)), gt_hex(pr));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(r.f.get8(A + act::ACTION), 23u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 20u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "00040000");
        EXPECT_EQ(r.f.get32(A + act::VHEIGHT), 0u);
        EXPECT_EQ(r.f.get32(A + act::CARRY), 0u);
    }
    struct row {
        const char *name;
        uint32_t r0;
        uint8_t at_r0, slot11;
        uint32_t callee;
    };
    const row rows[] = {
        {"the byte at R0 completed: action 46", 300, 1, 0, game::F_0606C55E},
        {"not completed: slot 11's 218", 300, 2, 1, game::F_06081174},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        stage_type_354c_cases::rig r(&st261_module);
        r.f.put8(A + done_of(1), 1);
        r.f.put8(A + w.r0, w.at_r0);
        r.f.put8(A + done_of(11), w.slot11);
        const uint32_t sp = r.f.c.r[15];
        r.f.push_arg(0xA5A50000u);
        r.f.c.r[14] = A, r.f.c.r[0] = w.r0;
        const uint32_t pr = r.f.c.pr;
        EXPECT_EQ(gt_hex(r.f.run_raw(0x060999AA)), gt_hex(pr));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(r.called(), (std::vector<uint32_t>{w.callee}));
        EXPECT_EQ(r.f.c.r[0], 1u);
        EXPECT_EQ(r.f.get8(A + done_of(1)), w.callee == game::F_0606C55E ? 0u : 1u);
    }
}

}  // namespace
