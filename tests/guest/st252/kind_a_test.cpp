// Fighter kind A: its action setters (the kind's shared setter cases), its check step, and its motion and
// reaction steps (ST013.BIN's first character kind's, 0x338 lower: the shared cases at this shift), with
// the two exits other modules have at their own addresses.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st252/module.h"
#include "guest/st252/st252.h"
#include "harness/guest_fixture.h"
#include "stage/char_cases.h"
#include "stage/char_checks_cases.h"
#include "stage/char_shot_cases.h"
#include "stage/kind_b_hooks_cases.h"
#include "stage/char_steps_cases.h"
#include "stage/leaper_cases.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t MOVE = 0x0609B2E6u, GROUND = 0x0609B496u, AIR = 0x0609B60Cu, COMMAND = 0x0609B6B6u;
constexpr uint32_t CHECKS = 0x0609B818u;

const stage_leaper SETTERS{&st252_module,
                           {0x0609A722, 0x0609A754, 0x0609A78E, 0x0609A7D6, 0x0609A80A, 0x0609A89C,
                            0x0609A8E6, 0x0609A91A, 0x0609A94E, 0x0609A97C},
                           0x0609A9E0,
                           0,
                           0x0609AB98};

const stage_char_steps STEPS{&st252_module,
                             -0x338,
                             {0x0609BBBCu, 0x0609BBD0u, 0x0609BBEEu, 0x0609BC20u, 0x0609BC36u, 0x0609BC52u,
                              0x0609B972u, 0x0609BA3Cu, 0x0609BA7Cu, 0x0609BABAu, 0x0609BAEAu, 0x0609BB1Au,
                              0x0609B7F8u, 0x0609B82Au, 0x0609B85Eu, 0x0609B88Au, 0x0609B8F8u}};

std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (auto &k : f.calls) v.push_back(k.addr);
    return v;
}

TEST(St252KindA, Setters) {
    stage_leaper_cases::stage_leaper_Setters(SETTERS);
}
TEST(St252KindA, ChargeShotSetterPaysOrChangesNothing) {
    stage_leaper_cases::stage_leaper_ChargedSetter(SETTERS);
}

TEST(St252KindA, MotionStep) {
    stage_char_steps_cases::MotionDispatch(STEPS);
    stage_char_steps_cases::MotionInner(STEPS);
}
TEST(St252KindA, CommandInputAndChecks) {
    stage_char_checks_cases::CommandInput(STEPS);
    stage_char_checks_cases::AirCheck(STEPS);
    stage_char_checks_cases::CommandCheck(STEPS);
    stage_char_checks_cases::CommandCheckInner(STEPS);
    stage_char_checks_cases::GroundCheck(STEPS);
    stage_char_checks_cases::GroundCheckInner(STEPS);
}
TEST(St252KindA, ReactionStep) {
    stage_char_steps_cases::ReactionStep(STEPS);
    stage_char_steps_cases::ReactionInner(STEPS);
}

// The checks in the order of bits 0, 2, 1, 3, none with a reaction pending; a started action (the low
// byte of R0) of the command or the ground button check ends the step; the flag byte read afresh.
TEST(St252KindA, CheckStep) {
    struct {
        const char *name;
        uint8_t reaction, bits;
        uint32_t r0_command, r0_ground;
        bool move_clears_bits;  // the movement check clears the flag byte
        std::vector<uint32_t> calls;
    } rows[] = {
        {"pending reaction: none", 1, 0x0F, 0, 0, false, {}},
        {"order 0, 2, 1, 3", 0, 0x0F, 0, 0, false, {MOVE, COMMAND, GROUND, AIR}},
        {"command started: stop", 0, 0x0F, 1, 0, false, {MOVE, COMMAND}},
        {"only the low byte counts", 0, 0x0F, 0x100, 0x200, false, {MOVE, COMMAND, GROUND, AIR}},
        {"ground started: no bit 3", 0, 0x0A, 0, 0x80, false, {GROUND}},
        {"bit 4 alone: none", 0, 0x10, 0, 0, false, {}},
        {"the byte read afresh", 0, 0x0F, 0, 0, true, {MOVE}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st252_module);
        f.fill(A, A + 440, 0xEE);
        if (r.move_clears_bits)
            f.stub(MOVE, [&f](sh2_ctx &) { f.put8(A + act::CHECKS, 0); });
        else
            f.stub_ret(MOVE, 1);
        f.stub_ret(COMMAND, r.r0_command);
        f.stub_ret(GROUND, r.r0_ground);
        f.stub(AIR);
        f.put8(A + act::REACTION, r.reaction);
        f.put8(A + act::CHECKS, r.bits);
        f.c.r[4] = A;
        f.run(CHECKS);
        EXPECT_EQ(called(f), r.calls);
        for (auto &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        for (auto &c : f.calls)
            if (c.addr == GROUND) {
                EXPECT_EQ(gt_hex(c.pr), "0609B854") << "the ground check returns at its entry";
            }
    }
}

// The check step's two inner entries with its frame pushed: the ground check's result sign-extended from
// its low byte and tested, the air check only when it is 0.
TEST(St252KindA, CheckStepInnerEntries) {
    struct {
        const char *name;
        uint32_t entry, r0;
        bool air;
        uint32_t r0_after;
    } rows[] = {
        {"return point: low byte 0", st252::F_0609B854, 0x1200, true, 0},
        {"return point: low byte 0x80", st252::F_0609B854, 0x80, false, 0xFFFFFF80},
        {"zero test: 0", st252::F_0609B858, 0, true, 0},
        {"zero test: 0x100", st252::F_0609B858, 0x100, false, 0x100},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st252_module);
        f.fill(A, A + 440, 0xEE);
        f.stub(AIR, [](sh2_ctx &c) { c.r[0] = 0; });
        f.put8(A + act::CHECKS, 0x08);
        f.push_arg(0x5A5A0014u);
        f.push_arg(0x06010000u);
        const uint32_t top = f.c.r[15];
        f.c.r[14] = A;
        f.c.r[0] = r.r0;
        f.run_raw(r.entry);
        EXPECT_EQ(called(f), r.air ? std::vector<uint32_t>{AIR} : std::vector<uint32_t>{});
        if (!r.air) {
            EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(r.r0_after));
        }
        if (r.entry == st252::F_0609B854) {
            EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(A));
        }
        EXPECT_EQ(gt_hex(f.c.next), "06010000");
        EXPECT_EQ(gt_hex(f.c.r[14]), "5A5A0014");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top + 8));
    }
}

// The motion step's return pops PR and R14; the reaction step's common exit pops R14 and jumps to GAME.BIN's
// reaction dispatch with R4 and PR as they are.
TEST(St252KindA, StepExits) {
    {
        guest_fixture f(&st252_module);
        f.push_arg(0x5A5A0014u);
        f.push_arg(0x06010000u);
        const uint32_t top = f.c.r[15];
        f.run_raw(0x0609B8CA);
        EXPECT_EQ(gt_hex(f.c.next), "06010000");
        EXPECT_EQ(gt_hex(f.c.r[14]), "5A5A0014");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top + 8));
    }
    {
        guest_fixture f(&st252_module);
        f.stub(game::F_06069540);
        f.push_arg(0x5A5A0014u);
        const uint32_t top = f.c.r[15];
        f.c.r[4] = A;
        f.c.pr = 0x06010000u;
        f.run_raw(0x0609B92A);
        EXPECT_EQ(called(f), std::vector<uint32_t>{game::F_06069540});
        EXPECT_EQ(gt_hex(f.calls[0].pr), "06010000");
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.c.r[14]), "5A5A0014");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top + 4));
    }
}

// The movement check keeps the rules of the other stages' characters (ST013.BIN's ground input).
TEST(St252KindA, MovementCheckSharedRules) {
    stage_char K{};
    K.m = &st252_module;
    K.pad = MOVE;
    stage_char_cases::stage_char_StarterByRule(K);
}

// The walk-stop rule entered with R14 = the action and the caller's R14 pushed, and the tail that pops
// it and jumps through R3.
TEST(St252KindA, MovementCheckWalkStop) {
    struct {
        const char *name;
        uint32_t action, held;
        uint32_t starter;
    } rows[] = {
        {"walking, no direction: standing", 22, 0x0000, game::F_0606AA00},
        {"walking, a direction held", 22, 0x0040, 0},
        {"standing: nothing", 16, 0x0000, 0},
        {"walking, the other bits do not count", 22, 0x0F02, game::F_0606AA00},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st252_module);
        f.stub(game::F_0606AA00);
        f.push_arg(0x5A5A0014u);
        const uint32_t top = f.c.r[15];
        f.c.r[4] = A, f.c.r[5] = r.held, f.c.r[14] = r.action;
        f.c.pr = 0x06010000u;
        f.run_raw(0x0609B480);
        EXPECT_EQ(called(f), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        if (r.starter) {
            EXPECT_EQ(gt_hex(f.calls[0].pr), "06010000");
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        } else {
            EXPECT_EQ(gt_hex(f.c.next), "06010000");
        }
        EXPECT_EQ(gt_hex(f.c.r[14]), "5A5A0014");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top + 4));
    }
    guest_fixture f(&st252_module);
    f.stub(game::F_0606AB1C);
    f.push_arg(0x5A5A0014u);
    f.c.r[3] = game::F_0606AB1C;
    f.c.pr = 0x06010000u;
    f.run_raw(0x0609B48E);
    EXPECT_EQ(called(f), std::vector<uint32_t>{game::F_0606AB1C});
    EXPECT_EQ(gt_hex(f.c.r[14]), "5A5A0014");
}

// The double shot: the kind's shared throw cases, then its three inner entries with the frame pushed
// (R14, R13, R12, PR, MACL), R12 = 0, R13 = the shot and R14 = the actor facing 1 at X 0x1000000.
TEST(St252KindA, DoubleShot) {
    stage_leaper_cases::stage_leaper_Throws(SETTERS);
    constexpr uint32_t O = 0x060C2000u;
    struct {
        const char *name;
        uint32_t entry, r0, r1, r3;
        bool typed;  // the type byte and the colour word written
        uint32_t x;  // 0: not written
        uint16_t turn;
        bool end;
    } rows[] = {
        {"first shot from its type byte", 0x0609AC00, 186, 0, 10, true, 0x00D00000, 0x80, false},
        {"first shot from its height acceleration", 0x0609AC66, 152, 128, 0, false, 0, 128, false},
        {"second shot from its colour word, then standing", 0x0609AD60, 263, 0, 0x1880, false, 0x00C00000,
         0x380, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st252_module);
        f.fill(A, A + 440, 0xEE);
        f.fill(O, O + 320, 0x55);
        for (uint32_t a : {game::F_0606F434, k0::F_060082B4, game::F_0606AA00}) f.stub(a);
        f.put8(A + act::FRAME, 4);
        f.put16(A + act::FRAME_TIMER, 1);
        f.put8(A + act::ANIM_END, r.end ? 1 : 0);
        f.put8(A + act::FACING, 1);
        f.put32(A + act::X, 0x1000000);
        f.put16(A + act::SCALE, 0x100);
        for (uint32_t v : {0x5A5A0014u, 0x5A5A0013u, 0x5A5A0012u, 0x06010000u, 0u}) f.push_arg(v);
        const uint32_t top = f.c.r[15];
        f.c.r[12] = 0, f.c.r[13] = O, f.c.r[14] = A, f.c.r[0] = r.r0, f.c.r[1] = r.r1, f.c.r[3] = r.r3;
        f.run_raw(r.entry);
        std::vector<uint32_t> want{game::F_0606F434, k0::F_060082B4};
        if (r.end) want.push_back(game::F_0606AA00);
        EXPECT_EQ(called(f), want);
        EXPECT_EQ(f.calls[1].r[4], 34u);
        EXPECT_EQ(f.get8(O + 186), r.typed ? 1u : 0x55u);
        EXPECT_EQ(f.get16(O + 160), r.typed || r.x ? 0x1880u : 0x5555u);
        EXPECT_EQ(gt_hex(f.get32(O + 124)), gt_hex(r.x ? r.x : 0x55555555u));
        EXPECT_EQ(f.get32(O + 152), 0u);
        EXPECT_EQ(f.get16(O + 176), r.turn);
        EXPECT_EQ(gt_hex(f.get32(O + 8)), gt_hex(A));
        EXPECT_EQ(gt_hex(f.c.r[14]), "5A5A0014");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top + 20));
        if (!r.end) {
            EXPECT_EQ(gt_hex(f.c.next), "06010000");
        }
    }
}

// The charge shot: ST013.BIN's charged-shot cases at this shift, then its two inner entries with the
// frame pushed (R14 to R8, PR, MACL and the local), R8 = 0, R9 = 256, R14 = the actor.
TEST(St252KindA, ChargeShot) {
    const stage_char_control K{&st252_module, -0x338};
    stage_char_shot_cases::ChargeTick(K);
    stage_char_shot_cases::ChargeAdvanceNeedsTimerAbove1AndAButton(K);
    stage_char_shot_cases::ReleaseFiresOnceAndSlides(K);
    stage_char_shot_cases::EndByGauge(K);
    constexpr uint32_t O = 0x060C2000u, REQ = 0x06097908u, DESC = 0x060978D0u;
    for (uint32_t entry : {0x0609AFD8u, 0x0609B138u}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&st252_module);
        stage_char_shot_cases::runtime_division(f);
        std::vector<uint32_t> starts;
        f.stub(game::F_0606F9C2, [&](sh2_ctx &) { starts.push_back(f.get32(REQ + 4)); });
        for (uint32_t a :
             {game::F_0606D428, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4})
            f.stub(a);
        f.fill(A, A + 440, 0xEE);
        f.fill(O, O + 320, 0x55);
        f.put8(A + act::FRAME, entry == 0x0609AFD8u ? 1 : 2);
        f.put16(A + act::FRAME_TIMER, 0);
        f.put16(A + act::PRESSED, 0);
        f.put8(A + act::FACING, 0);
        f.put32(A + act::X, 0x1000000);
        f.put32(A + act::HEIGHT, 0x500000);
        f.put32(A + act::VX, 0xFFFD0000u);
        f.put32(A + act::MOTION_WORD, 64);
        f.put16(A + act::SCALE, 0x100);
        f.put16(DESC + 42, 0x40);
        for (uint32_t v : {0x5A5A0014u, 0x5A5A0013u, 0x5A5A0012u, 0x5A5A0011u, 0x5A5A0010u, 0x5A5A0009u,
                           0x5A5A0008u, 0x06010000u, 0u, 0u})
            f.push_arg(v);
        const uint32_t top = f.c.r[15];
        f.c.r[8] = 0, f.c.r[9] = 256, f.c.r[14] = A;
        f.c.r[10] = 0x300000, f.c.r[11] = 0x1200000, f.c.r[12] = REQ,
        f.c.r[13] = entry == 0x0609AFD8u ? DESC : O;
        f.run_raw(entry);
        if (entry == 0x0609AFD8u) {
            EXPECT_EQ(called(f), (std::vector<uint32_t>{game::F_0606F9C2, game::F_0606F9C2, game::F_0606F9C2,
                                                        game::F_0606F9C2, game::F_0606D428}));
            EXPECT_EQ(starts, (std::vector<uint32_t>{0x300000u, 0x300000u, 0x300000u - 0x40000u,
                                                     0x300000u - 0x40000u}));
            EXPECT_EQ(f.get32(A + act::MOTION_WORD), 68u);
            EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "FFFE0000");
        } else {
            EXPECT_EQ(called(f), (std::vector<uint32_t>{game::F_0606CD5C, game::F_0606CDB8, k0::F_0601B6A0,
                                                        game::F_0606F434, k0::F_060082B4}));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(O + 120));
            EXPECT_EQ(f.get8(O + 186), 1u);
            EXPECT_EQ(f.get8(O + 86), 15u);
            EXPECT_EQ(f.get8(O + 263), 43u);
            EXPECT_EQ(f.get16(O + 164), 64u) << "the size from the charge";
            EXPECT_EQ(gt_hex(f.get32(O + 8)), gt_hex(A));
            EXPECT_EQ(f.calls[4].r[4], 29u);
            EXPECT_EQ(gt_hex(f.get32(A + act::X)), "00FD0000") << "the recoil";
        }
        EXPECT_EQ(gt_hex(f.c.next), "06010000");
        EXPECT_EQ(gt_hex(f.c.r[14]), "5A5A0014");
        EXPECT_EQ(gt_hex(f.c.r[8]), "5A5A0008");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top + 40));
    }
}

// Fighter kind C's setters, command input, check-flag step and motion step: ST021.BIN's second stage
// kind's, 0x1A4 lower (the shared cases at this shift).
TEST(St252KindC, SettersAndHooks) {
    const stage_char_steps K{&st252_module, -0x1A4, {}};
    stage_kind_b_hooks_cases::Setters(K);
    stage_kind_b_hooks_cases::Recognisers(K);
    stage_kind_b_hooks_cases::Steps(K);
    stage_kind_b_hooks_cases::Checks(K);
}

}  // namespace
