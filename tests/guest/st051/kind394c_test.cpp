// The fighter kind of parameter block 0609394C: its set-up, action step, command recognisers, check
// step, motion step, input checks and action starters.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "stage/kind394c_cases.h"
#include "st051_rig.h"

namespace {

constexpr uint32_t A = 0x060C6000u;
constexpr uint32_t P = SH2_SENTINEL_PR;
// The starters, the command recognisers and check, the motion and reaction steps are held bodies (ST082.BIN
// holds them 0xA234 higher): their cases run at both shifts.
const stage_kind394c KIND{&st051_module, 0};

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

const uint32_t STUBBED[] = {
    game::F_0606AF70,  game::F_0606AF0C,  game::F_0606AFA2,  game::F_0606AF3E,  game::F_0606B058,
    game::F_0606B122,  game::F_0606B0DE,  game::F_0606B100,  game::F_0606B0BC,  game::F_0606E0E0,
    game::F_0606B144,  game::F_06069540,  game::F_0606AA00,  game::F_0606AA36,  game::F_0606943C,
    game::F_0606C25C,  game::F_0606ADC4,  game::F_0606AE20,  game::F_0606AE7C,  game::F_0606AB4E,
    game::F_0606AAAC,  game::F_0606AAF4,  game::F_0606AA5C,  game::F_0606AA84,  game::F_0606AB1C,
    st051::F_06099CDA, st051::F_06099D10, st051::F_06099D4A, st051::F_06099D7C, st051::F_06099DB0,
    st051::F_06099E20, st051::F_06099E58, st051::F_06099E96};

// A standing actor with no reaction, flags or slots; every callee stubbed and leaving R4 changed, as a
// routine may: the callers hand on the actor afresh.
guest_fixture &actor(guest_fixture &f) {
    st051_runtime(f);
    f.fill(A, A + act::SIZE, 0);
    f.put8(A + act::ACTION, 16);
    f.put8(k0::STORY_EVENT, 0);
    for (uint32_t s : STUBBED) f.stub(s, [](sh2_ctx &c) { c.r[4] = 0x0BAD0000u; });
    f.c.r[4] = A;
    return f;
}

std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls) v.push_back(k.addr);
    return v;
}

// ---- The move-input check (bit 0): the first rule that applies, each a tail jump to its setter.

TEST(St051Kind394c, MoveInput) {
    struct row {
        const char *name;
        uint32_t action, crouch, facing, held;
        uint32_t setter;  // 0: nothing
        uint32_t facing_after;
    };
    const row rows[] = {
        {"depth plane beats the guard", 16, 0, 0, 0x8002, game::F_0606C25C, 0},
        {"guard with up", 16, 0, 0, 0x0012, game::F_0606AE20, 0},
        {"guard with down", 16, 0, 0, 0x0022, game::F_0606AE7C, 0},
        {"guard", 16, 0, 0, 0x0002, game::F_0606ADC4, 0},
        {"jump", 16, 0, 0, 0x0010, game::F_0606AB4E, 0},
        {"up during the jump: turning instead", 25, 0, 0, 0x0050, game::F_0606AAAC, 1},
        {"turning again is skipped: crouch", 17, 0, 1, 0x00A0, game::F_0606AA5C, 1},
        {"turn while crouched", 20, 1, 0, 0x0040, game::F_0606AAF4, 1},
        {"a diagonal crouches, never walks", 16, 0, 1, 0x0060, game::F_0606AA5C, 1},
        {"rise from the crouch", 20, 1, 0, 0x0000, game::F_0606AA84, 0},
        {"walk", 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"facing 2 never turns or walks", 16, 0, 2, 0x0080, 0, 2},
        {"stand from walking", 22, 0, 0, 0x0000, game::F_0606AA00, 0},
        {"action 21 goes to the stand test", 21, 1, 0, 0x0000, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st051_module);
        actor(f);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::CROUCH, w.crouch);
        f.put8(A + act::FACING, w.facing);
        f.put16(A + act::HELD, w.held);
        f.run(st051::F_0609A036);
        if (w.setter == 0) {
            EXPECT_TRUE(f.calls.empty());
        } else {
            ASSERT_EQ(order(f), std::vector<uint32_t>{w.setter});
            EXPECT_EQ(f.calls[0].r[4], A);
            EXPECT_EQ(f.calls[0].pr, P);  // the setter returns to the caller
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    }
}

// ---- The ground-attack check (bit 1): the run and back-jump commands, then the button table.

TEST(St051Kind394c, GroundAttack) {
    stage_kind394c_cases::ground_attack(KIND);
}

// Action 161 from a side and 0x0004: the attack box written over an old one (its longword +0 kept),
// then the box service.
TEST(St051Kind394c, GroundAttackBox) {
    stage_kind394c_cases::ground_attack_box(KIND);
}

TEST(St051Kind394c, AirAttack) {
    stage_kind394c_cases::air_check(KIND);
}

TEST(St051Kind394c, CommandCheck) {
    stage_kind394c_cases::command_check(KIND);
}

// ---- The check step: the pending reaction, the idle draw, then the checks by flag.

TEST(St051Kind394c, CheckStep) {
    stage_kind394c_cases::check_step(KIND);
}

// The continuation at the command check's return, and the flags read afresh before each test.
TEST(St051Kind394c, CheckStepAfterCommandAndFreshFlags) {
    {
        SCOPED_TRACE("continuation, R0 = 0: ground, then air");
        guest_fixture f(&st051_module);
        actor(f);
        f.put8(A + act::CHECKS, 0x0F);
        f.stub(st051::F_0609A1CC, [](sh2_ctx &c) { c.r[0] = 0; });
        f.stub(st051::F_0609A350, [](sh2_ctx &c) { c.r[0] = 0; });
        // The frame of R14 and PR as the step pushed it.
        f.push_arg(A);
        f.push_arg(P);
        f.c.r[14] = A;
        f.c.r[0] = 0x100;  // only the low byte counts
        EXPECT_EQ(f.run_raw(0x0609A488), P);
        EXPECT_EQ(order(f), (std::vector<uint32_t>{st051::F_0609A1CC, st051::F_0609A350}));
    }
    {
        SCOPED_TRACE("a check that clears the flags");
        guest_fixture f(&st051_module);
        actor(f);
        f.put8(A + act::CHECKS, 0x0F);
        f.stub(st051::F_0609A036, [&f](sh2_ctx &) { f.put8(A + act::CHECKS, 0x08); });
        f.stub(st051::F_0609A350, [](sh2_ctx &c) { c.r[0] = 0; });
        f.run(st051::F_0609A40C);
        EXPECT_EQ(order(f), (std::vector<uint32_t>{st051::F_0609A036, st051::F_0609A350}));
    }
}

// ---- The motion step: the mode's routine, then the asked-for second check step.

TEST(St051Kind394c, MotionStep) {
    stage_kind394c_cases::motion_step(KIND);
}

// The four modes through the motion step (the other stages' code at this stage's addresses): X moves
// along the facing on their frames, and the end of the animation starts the next action.
TEST(St051Kind394c, ModesTwentySixToTwentyNine) {
    stage_kind394c_cases::modes_26_to_29(KIND);
}

// ---- The action step, the command recognisers and the set-up.

TEST(St051Kind394c, ActionStep) {
    stage_kind394c_cases::reaction_step(KIND);
}

TEST(St051Kind394c, CommandRecognisers) {
    stage_kind394c_cases::command_recognisers(KIND);
}

TEST(St051Kind394c, SetUp) {
    guest_fixture f(&st051_module);
    f.fill(A, A + 440, 0x11);
    f.c.r[4] = A;
    f.run(st051::F_06099CCC);
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(f.get32(A + act::PARAMS), 0x0609394Cu);
    EXPECT_EQ(f.get16(A + act::SCALE), 0x0100u);
    f.expect_ram_only({{A + act::PARAMS, A + act::PARAMS + 4}, {A + act::SCALE, A + act::SCALE + 2}});
}

// ---- The starters: the calls in order with their return points, the action, mode, crouch flag and
// speeds; only action 216 clears +212 before the reset.

TEST(St051Kind394c, Starters) {
    stage_kind394c_cases::starters(KIND);
}

}  // namespace
