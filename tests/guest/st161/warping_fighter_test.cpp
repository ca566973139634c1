// The warping fighter: ST051.BIN's kind A held 0x2510 lower (its setters, warps, rising jump, recogniser
// update, air check, command decision, frame and reaction steps): the shared cases at that shift. The
// attack, special-command and flying-dash checks, the three-behaviour control and its attack decision
// are the stage's own (other frames), run with the shared cases too.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/game/game.h"
#include "guest/st051/st051.h"
#include "guest/st161/module.h"
#include "stage/kind_a_cases.h"
#include "stage/kind_a_moves_cases.h"

namespace {

using namespace stage_kind_a_cases;

const stage_kind_a KA{&st161_module,
                      0u - 0x2510u,
                      {st051::F_0609D55E, st051::F_0609D5C0, st051::F_0609D72C, st051::F_0609D824,
                       st051::F_0609D8A0, st051::F_0609DAF0, st051::F_0609DB04}};
const stage_kind_a_shared K{&st161_module, 0u - 0x2510u};

TEST(St161WarpingFighterMoves, SettersStoreTheirMove) {
    setters_store_their_move(KA);
}
TEST(St161WarpingFighterMoves, FloorReactionAndFloat) {
    floor_reaction_and_float(KA);
}
TEST(St161WarpingFighterMoves, WarpsLeaveAnEffectAndMoveXOnly) {
    teleports_leave_a_puff_and_move_x_only(KA);
}
TEST(St161WarpingFighterMoves, Mode27RisesSlowsAndTopsOut) {
    mode27_rises_slows_and_tops_out(KA);
}
TEST(St161WarpingFighterMoves, RecognisersRunTheStandardThenTheKindsSlots) {
    recognisers_run_the_standard_then_the_kinds_slots(KA);
}

TEST(St161WarpingFighter, MovementCheckPicksOneSetter) {
    kind_a_cases::movement_check_picks_one_setter(K);
}
TEST(St161WarpingFighter, AttackCheckCommandsThenButtons) {
    kind_a_cases::attack_check_commands_then_buttons(K);
}
TEST(St161WarpingFighter, LungeFillsTheBoxRequest) {
    kind_a_cases::dash_attack_fills_the_box_request(K);
}
TEST(St161WarpingFighter, AirCheck) {
    kind_a_cases::extra_attack_check(K);
}
TEST(St161WarpingFighter, CommandMovesBySlotAndButton) {
    kind_a_cases::command_moves_by_slot_and_button(K);
}
TEST(St161WarpingFighter, DecisionRunsTheFlaggedChecksInOrder) {
    kind_a_cases::dispatcher_runs_the_flagged_checks_in_order(K);
}
TEST(St161WarpingFighter, FrameStepPulseModeAndRerun) {
    kind_a_cases::motion_step_pulse_mode_and_rerun(K);
}
TEST(St161WarpingFighter, ReactionStepCutsTheKnockBackThenReacts) {
    kind_a_cases::reaction_step_cuts_the_knock_back_then_reacts(K);
}
TEST(St161WarpingFighter, ControlTaskStates) {
    kind_a_cases::control_task_states(K);
}
TEST(St161WarpingFighter, AttackDecision) {
    kind_a_cases::attack_choice_rows(K);
}

// 0609B138, the action-177 setter's end: the height speed from R3 and the carried speed from R4 at the
// offsets from R0, then the frame popped.
TEST(St161WarpingFighterMoves, SetterEndStoresTwoLongsAndPops) {
    guest_fixture f{&st161_module};
    constexpr uint32_t A = stage_kind_a_cases::A;
    f.fill(A, A + 440, 0xEE);
    f.push_arg(0xA5A5000E);  // R14
    f.push_arg(0xA5A50010);  // PR
    const uint32_t sp = f.c.r[15];
    f.c.r[14] = A, f.c.r[0] = act::VHEIGHT, f.c.r[3] = 0x60000, f.c.r[4] = 0;
    f.run_raw(0x0609B138);
    EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), "00060000");
    EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), "00000000");
    EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "EEEEEEEE") << "nothing else";
    EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
    EXPECT_EQ(gt_hex(f.c.next), "A5A50010");
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 8));
}

// 0609BCF2, the reaction step from its button test (R0 = the pressed word, the frame pushed): 0x04 starts
// action 192 whatever the action and the acceleration, then the pending reaction by a tail jump.
TEST(St161WarpingFighter, ReactionStepFromItsButtonTest) {
    struct row {
        const char *name;
        uint32_t r0;
        uint8_t reaction;
        bool quick;
        uint32_t to;
    };
    const row rows[] = {
        {"0x04 pressed", 0x0004, 3, true, game::F_06069540},
        {"another button", 0x0003, 3, false, game::F_06069540},
        {"0x04 pressed, reaction 184: the fighter's own setter", 0xFFFF, 184, true, 0x0609B064},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st161_module};
        constexpr uint32_t A = stage_kind_a_cases::A;
        f.fill(A, A + 440, 0);
        f.put8(A + act::REACTION, w.reaction);
        for (uint32_t a : {game::F_0606B144, game::F_06069540, 0x0609B064u}) f.stub(a);
        f.push_arg(0xA5A5000E);
        f.push_arg(0xA5A50010);
        f.c.r[14] = A, f.c.r[0] = w.r0;
        f.run_raw(0x0609BCF2);
        ASSERT_EQ(f.calls.size(), w.quick ? 2u : 1u);
        if (w.quick) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606B144));
            EXPECT_EQ(gt_hex(f.calls[0].pr), "0609BCFA");
        }
        EXPECT_EQ(gt_hex(f.calls.back().addr), gt_hex(w.to));
        EXPECT_EQ(gt_hex(f.calls.back().pr), "A5A50010") << "a tail jump through the popped frame";
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
    }
}

// The decision entered past its pushes (R14 = the fighter): 0609BBE6 at the flag tests (R0 = 273), the
// checks by the flag byte in order; 0609BC2C at the extra check's call, made when T is clear.
TEST(St161WarpingFighter, DecisionEnteredInside) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t flags;
        bool t;
        std::vector<std::pair<uint32_t, uint32_t>> calls;
    };
    const std::vector<row> rows = {
        {"flag tests: movement, then air",
         0x0609BBE6,
         0x09,
         false,
         {{0x0609B65C, 0x0609BBEC}, {0x0609B93A, 0x0609BC34}}},
        {"flag tests: none", 0x0609BBE6, 0x00, false, {}},
        {"extra call, T clear", 0x0609BC2C, 0x00, false, {{0x0609B93A, 0x0609BC34}}},
        {"extra call, T set", 0x0609BC2C, 0x08, true, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st161_module};
        constexpr uint32_t A = stage_kind_a_cases::A;
        f.fill(A, A + 440, 0);
        f.put8(A + act::CHECKS, w.flags);
        for (uint32_t a : {0x0609B65Cu, 0x0609B93Au}) f.stub_ret(a, 0);
        f.push_arg(0xA5A5000E);
        f.push_arg(0xA5A50010);
        f.c.r[14] = A, f.c.r[0] = 273, f.c.t = w.t;
        f.run_raw(w.entry);
        std::vector<std::pair<uint32_t, uint32_t>> got;
        for (const call_rec &c : f.calls) got.push_back({c.addr, c.pr});
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(gt_hex(f.c.next), "A5A50010");
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
    }
}

// The setters entered inside (R4 = the fighter, R14 and PR pushed): 0609B03E calls R3 first, then the
// speed clear and action 24's stores; 0609B0E4 skips the reset's call and goes on with the clear and
// action 176's.
TEST(St161WarpingFighterMoves, SettersEnteredInside) {
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<std::pair<uint32_t, uint32_t>> calls;
        uint8_t action, mode;
        uint32_t vx, vh;
    };
    const uint32_t R = 0x06071230;
    const std::vector<row> rows = {
        {"the stop's first call",
         0x0609B03E,
         {{R, 0x0609B042}, {game::F_0606C612, 0x0609B048}},
         24,
         2,
         0xEEEEEEEE,
         0xEEEEEEEE},
        {"the first leap past its reset",
         0x0609B0E4,
         {{game::F_0606C612, 0x0609B0EC}},
         176,
         26,
         0x40000,
         0x40000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st161_module};
        constexpr uint32_t A = stage_kind_a_cases::A;
        f.fill(A, A + 440, 0xEE);
        for (uint32_t a : {R, game::F_0606C612}) f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        f.push_arg(0xA5A5000E);
        f.push_arg(0xA5A50010);
        f.c.r[14] = 0, f.c.r[4] = A, f.c.r[3] = R;
        f.run_raw(w.entry);
        std::vector<std::pair<uint32_t, uint32_t>> got;
        for (const call_rec &c : f.calls) got.push_back({c.addr, c.pr});
        EXPECT_EQ(got, w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), "00000000");
        EXPECT_EQ(gt_hex(f.c.next), "A5A50010");
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
    }
}

// The flying dash (motion mode 28) entered inside: 0609B526 reads the frame at R0's offset, 0609B552 is
// inside animation step 5 at its sink test with the held word in R0 (the record's word and the frame are
// not read again): the steering, the move, a contact's next frame, the floor clamp and the end test.
TEST(St161WarpingFighterMoves, FlyingDashEnteredInside) {
    struct row {
        const char *name;
        uint32_t entry, r0;
        uint8_t frame, contacts, end;
        uint32_t vh, x, h;
        uint8_t frame_after;
        uint32_t tail;
    };
    constexpr uint32_t X0 = 0x00500000, VX = 0x00020000, H0 = 0x00600000, FLOOR = 0x00800000;
    const row rows[] = {
        {"frame read at R0: step 5 climbs", 0x0609B526u, act::FRAME, 5, 0, 0, 0xFFFF8000u, X0 + VX,
         H0 - 0x8000, 5, 0},
        {"frame read at R0: step 4 only clamps", 0x0609B526u, act::FRAME, 4, 0, 0, 0, X0, H0, 4, 0},
        {"frame read at R0 (another offset)", 0x0609B526u, act::ACTION, 4, 0, 0, 0xFFFF8000u, X0 + VX,
         H0 - 0x8000, 4, 0},
        {"sink test, R0 = 0x20: sinks", 0x0609B552u, 0x20, 3, 0, 0, 0x8000, X0 + VX, H0 + 0x8000, 3, 0},
        {"sink test, R0 = 0: moves at frame 3", 0x0609B552u, 0, 3, 0, 0, 0, X0 + VX, H0, 3, 0},
        {"sink test, a contact: next frame, landing", 0x0609B552u, 0, 5, 0x04, 1, 0, X0 + VX, H0, 6,
         game::F_0606AD8C},
    };
    constexpr uint32_t A = stage_kind_a_cases::A;
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st161_module};
        f.fill(A, A + 440, 0);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::ACTION, 5);  // read as the frame at another offset
        f.put8(A + act::CONTACTS, w.contacts);
        f.put8(A + act::ANIM_END, w.end);
        f.put16(A + act::FRAME_TIMER, 7);
        f.put16(A + act::HELD, 0x0010);
        f.put32(A + act::X, X0);
        f.put32(A + act::VX, VX);
        f.put32(A + act::HEIGHT, H0);
        f.put32(A + act::FLOOR, FLOOR);
        for (uint32_t a : {game::F_0606AD8C, game::F_0606ACC0}) f.stub(a);
        f.c.r[4] = A, f.c.r[0] = w.r0;
        f.run(w.entry);
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.h));
        EXPECT_EQ(f.get8(A + act::FRAME), w.frame_after);
        EXPECT_EQ(f.get16(A + act::FRAME_TIMER), w.contacts ? 0u : 7u);
        ASSERT_EQ(f.calls.size(), w.tail ? 1u : 0u);
        if (w.tail) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.tail));
        }
    }
}

// Entries inside the rising jump, the recogniser update and the frame step (R14 = the fighter, the frame
// pushed): each goes on from its own step with what its registers hold, never from an earlier one.
struct frame_words {
    guest_fixture &f;
    uint32_t sp;
    explicit frame_words(guest_fixture &g, int words) : f(g), sp(g.c.r[15]) {
        for (int i = 0; i < words; ++i) f.push_arg(i == words - 1 ? 0xA5A50010u : 0xA5A50000u + 14 - i);
    }
    void run(uint32_t entry) {
        f.run_raw(entry);
        EXPECT_EQ(gt_hex(f.c.next), "A5A50010");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
    }
};

TEST(St161WarpingFighterMoves, RisingJumpEnteredInside) {
    struct row {
        const char *name;
        uint32_t entry;
        bool t;
        uint32_t r0, r3, r4;
        uint32_t vx, x, vh, h;
        bool top;
    };
    constexpr uint32_t X0 = 0x00500000, H0 = 0x00600000, VH = 0xFFFF0000u, AH = 0x800, VX = 0x8000,
                       AX = 0xFFFFC000u;
    const row rows[] = {
        {"frame test, T clear: nothing", 0x0609B480u, false, 0, 0, 0, VX, X0, VH, H0, false},
        {"frame test, T set: the rise", 0x0609B480u, true, 0, 0, 0, 0x4000, X0 + 0x4000, VH + AH,
         H0 + VH + AH, false},
        {"bleed from R4 = 0x2000: backwards", 0x0609B48Eu, false, 0, 0, 0x2000, 0xFFFFE000u, X0 - 0x2000,
         VH + AH, H0 + VH + AH, false},
        {"bleed from R4 = 0: stops", 0x0609B48Eu, false, 0, 0, 0, 0, X0, VH + AH, H0 + VH + AH, false},
        {"X store from R4 at R0", 0x0609B4C0u, false, act::X, 0, 0x00123456, VX, 0x00123456, VH + AH,
         H0 + VH + AH, false},
        {"gravity from R3", 0x0609B4F2u, false, 152, 0x1000, 0, VX, X0, VH + 0x1000, H0 + VH + 0x1000, false},
    };
    constexpr uint32_t A = stage_kind_a_cases::A;
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st161_module};
        f.fill(A, A + 440, 0);
        f.put8(A + act::FRAME, 0);  // the frame is not read again
        f.put32(A + act::X, X0);
        f.put32(A + act::VX, VX);
        f.put32(A + act::AX, AX);
        f.put32(A + act::HEIGHT, H0);
        f.put32(A + act::VHEIGHT, VH);
        f.put32(A + act::AHEIGHT, AH);
        frame_words fw(f, 2);
        f.c.r[14] = A, f.c.t = w.t, f.c.r[0] = w.r0, f.c.r[3] = w.r3, f.c.r[4] = w.r4;
        fw.run(w.entry);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.h));
        EXPECT_TRUE(f.calls.empty());
    }
}

TEST(St161WarpingFighterMoves, RecognisersFromSlot11) {
    guest_fixture f{&st161_module};
    constexpr uint32_t A = stage_kind_a_cases::A;
    f.fill(A, A + 440, 0);
    f.stub(game::F_0606925C, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = 0xDEAD; });
    frame_words fw(f, 3);
    f.c.r[14] = A, f.c.r[13] = game::F_0606925C, f.c.r[5] = game::KIND_A_SLOT11, f.c.r[6] = 11;
    fw.run(0x0609B604u);
    const std::vector<std::pair<uint32_t, uint32_t>> want = {
        {game::KIND_A_SLOT11, 11}, {game::KIND_A_SLOT12, 12}, {game::KIND_A_SLOT13, 13}};
    ASSERT_EQ(f.calls.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(gt_hex(f.calls[i].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[i].r[5]), gt_hex(want[i].first));
        EXPECT_EQ(f.calls[i].r[6], want[i].second);
    }
}

TEST(St161WarpingFighter, FrameStepEnteredInside) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t rerun;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"pulse call, then mode, no re-run", 0x0609BC5Cu, 0, {game::F_0606EFDA, game::F_0606943C}},
        {"pulse call, then mode and re-run",
         0x0609BC5Cu,
         1,
         {game::F_0606EFDA, game::F_0606943C, 0x0609BBD6u}},
        {"re-run test, set", 0x0609BC8Eu, 1, {0x0609BBD6u}},
        {"re-run test, 2 is not set", 0x0609BC8Eu, 2, {}},
    };
    constexpr uint32_t A = stage_kind_a_cases::A;
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st161_module};
        f.fill(A, A + 440, 0);
        f.put8(A + act::RERUN, w.rerun);
        f.put16(A + act::STRETCH_X, 0x0123);
        f.put8(A + act::ACTION, 16);  // not the float: the head would write 1.0
        for (uint32_t a : {game::F_0606EFDA, game::F_0606943C, 0x0609BBD6u}) f.stub(a);
        frame_words fw(f, 2);
        f.c.r[14] = A, f.c.r[2] = game::F_0606EFDA, f.c.r[6] = 64;
        fw.run(w.entry);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) got.push_back(c.addr);
        ASSERT_EQ(got, w.calls);
        if (w.entry == 0x0609BC5Cu) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A + act::POS));
            EXPECT_EQ(f.calls[0].r[5], 16u);
            EXPECT_EQ(f.calls[0].r[6], 64u);
        }
        EXPECT_EQ(f.get16(A + act::STRETCH_X), 0x0123u) << "the scales are the pulse's";
        EXPECT_EQ(f.get8(A + act::RERUN), w.rerun == 1 ? 0u : w.rerun);
    }
}

// The air check past its reads (PR pushed): the action, the pressed and the held word come from R3, R5
// and R7 (the record's words are not read again), 178 from R2.
TEST(St161WarpingFighter, AirCheckPastItsReads) {
    struct row {
        const char *name;
        uint32_t r3, r5, r7;
        uint32_t setter;  // 0: none, R0 = 0
    };
    const row rows[] = {
        {"0x01 outside 178: float", 16, 0x01, 0, 0x0609B178u},
        {"0x01 in 178: nothing", 178, 0x01, 0, 0},
        {"0x01 in 178 with 0x04 and down: straight dive", 178, 0x05, 0x20, 0x0609B112u},
        {"0x04: dive", 16, 0x04, 0x10, 0x0609B0DCu},
        {"nothing in R5 (the record's word is 0x05)", 16, 0, 0x20, 0},
    };
    constexpr uint32_t A = stage_kind_a_cases::A;
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st161_module};
        f.fill(A, A + 440, 0);
        f.put16(A + act::PRESSED, 0x05);
        f.put8(A + act::ACTION, 16);
        for (uint32_t a : {0x0609B178u, 0x0609B112u, 0x0609B0DCu}) f.stub(a);
        const uint32_t sp = f.c.r[15];
        f.push_arg(0xA5A50010u);
        f.c.r[4] = A, f.c.r[2] = 178, f.c.r[3] = w.r3, f.c.r[5] = w.r5, f.c.r[7] = w.r7;
        f.run_raw(0x0609B94Cu);
        EXPECT_EQ(gt_hex(f.c.next), "A5A50010");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(f.c.r[0], w.setter ? 1u : 0u);
        ASSERT_EQ(f.calls.size(), w.setter ? 1u : 0u);
        if (w.setter) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.setter));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
    }
}

// The ground-movement check entered inside (R14 pushed): 0609B704 at its crouch test and 0609B744 at its
// rise test (T = crouched), the action in R14, the held word in R5 and the facing in R6, the stance
// read from the record; each ends in one setter's jump with R14 popped, or returns.
TEST(St161WarpingFighter, MovementCheckEnteredInside) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t action, held, facing;
        uint8_t crouch;
        bool t;
        uint32_t to;  // 0: a return
    };
    const row rows[] = {
        {"crouch test: down held standing", 0x0609B704u, 16, 0x20, 0, 0, false, game::F_0606AA5C},
        {"crouch test: action 21 ends it", 0x0609B704u, 21, 0, 0, 1, false, 0},
        {"crouch test: crouched, down released: rise", 0x0609B704u, 16, 0, 0, 1, false, game::F_0606AA84},
        {"crouch test: right while facing 0: walk", 0x0609B704u, 16, 0x80, 0, 0, false, game::F_0606AB1C},
        {"crouch test: action 22, no direction: stand", 0x0609B704u, 22, 0, 0, 0, false, game::F_0606AA00},
        {"crouch test: R5 empty (the record holds down)", 0x0609B704u, 1, 0, 1, 0, false, 0},
        {"rise test: T set, the record standing: rise", 0x0609B744u, 16, 0, 0, 0, true, game::F_0606AA84},
        {"rise test: T clear, left while facing 1: walk", 0x0609B744u, 1, 0x40, 1, 0, false,
         game::F_0606AB1C},
        {"rise test: T set, down held, action 22: nothing", 0x0609B744u, 22, 0x20, 0, 1, true, 0},
    };
    constexpr uint32_t A = stage_kind_a_cases::A;
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st161_module};
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, 0x20);
        f.put8(A + act::ACTION, 17);
        f.put8(A + act::CROUCH, w.crouch);
        for (uint32_t a : {game::F_0606AA5C, game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00}) f.stub(a);
        const uint32_t sp = f.c.r[15];
        const uint32_t pr = f.c.pr;
        f.push_arg(0xA5A5000Eu);
        f.c.r[4] = A, f.c.r[14] = w.action, f.c.r[5] = w.held, f.c.r[6] = w.facing, f.c.t = w.t;
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.next), gt_hex(pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
        ASSERT_EQ(f.calls.size(), w.to ? 1u : 0u);
        if (w.to) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.to));
            EXPECT_EQ(gt_hex(f.calls[0].r[14]), "A5A5000E") << "R14 popped before the jump";
        }
    }
}

}  // namespace

// The three-behaviour control entered inside its frame (R14 and R13 to R9 and PR pushed): past the
// held word's clearing (R13 = the actor, R12 = 0; neither the suspension test nor the held word again),
// at the start's end (R0 = the start state; the actor's reset is not made again) and at the common exit.
TEST(St161WarpingFighter, ControlEnteredInside) {
    struct row {
        const char *name;
        uint32_t entry, r0;
        uint16_t state;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        uint8_t bounds_off;  // the actor's +280 after (starts at 7)
        bool rest_cleared;   // +420 and +422
    };
    constexpr uint32_t A = kind_a_cases::A, T = kind_a_cases::T, N = kind_a_cases::N;
    const row rows[] = {
        {"pads' rest, reactive, while scripted",
         0x0609BD7Cu,
         act::HELD,
         17,
         {game::F_0606EA28, 0x0609BEFEu},
         17,
         7,
         true},
        {"pads' rest, ending frees", 0x0609BD7Cu, act::HELD, 48, {k0::F_060093FA}, 49, 7, true},
        {"start's end from 0", 0x0609BDEAu, 0, 0, {}, 16, 7, false},
        {"start's end from 1", 0x0609BDEAu, 1, 0, {}, 17, 7, false},
        {"start's end from 2 frees the bounds", 0x0609BDEAu, 2, 0, {}, 18, 1, false},
        {"common exit", 0x0609BDB4u, 0, 16, {}, 16, 7, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st161_module};
        f.fill(A, A + 440, 0);
        f.fill(T, T + 36, 0);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        f.put8(A + act::ACTION, 99);
        f.put8(A + act::BOUNDS_OFF, 7);
        f.put8(k0::STORY_EVENT, 1);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + o, 0x1111);
        f.put16(T + ctl::STATE, w.state);
        f.put32(T + ctl::ACTOR, 0xDEAD0000u);  // not read again: R13 is the actor
        f.stub_ret(game::F_0606EA28, N);
        for (uint32_t a : {0x0609BEFEu, k0::F_060093FA, game::F_0606C5F0}) f.stub(a);
        frame_words fw(f, 7);
        f.c.r[14] = T, f.c.r[13] = A, f.c.r[12] = 0, f.c.r[0] = w.r0, f.c.r[4] = 0xDEAD;
        fw.run(w.entry);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) got.push_back(c.addr);
        ASSERT_EQ(got, w.calls);
        for (const call_rec &c : f.calls) {
            if (c.addr != game::F_0606EA28) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(T));
            }
        }
        EXPECT_EQ(f.get16(T + ctl::STATE), w.state_after);
        EXPECT_EQ(f.get8(A + act::BOUNDS_OFF), w.bounds_off);
        EXPECT_EQ(f.get8(A + act::ACTION), 99u);
        EXPECT_EQ(f.get16(A + act::HELD), 0x1111u);
        for (uint32_t o : {act::PRESSED, act::CHANGED})
            EXPECT_EQ(f.get16(A + o), w.rest_cleared ? 0u : 0x1111u);
    }
}

// The three-behaviour control past its first push (R14 = the record, pushed by the caller side): the same
// frame built below it and popped, the record taken from R14, not R4.
TEST(St161WarpingFighter, ControlPastItsFirstPush) {
    constexpr uint32_t A = kind_a_cases::A, T = kind_a_cases::T;
    guest_fixture f{&st161_module};
    f.fill(A, A + 440, 0);
    f.fill(T, T + 36, 0);
    f.put16(A + act::RUN, 4);
    f.put16(A + act::STATE, 1);
    f.put16(A + act::PRESSED, 0x1111);
    f.put16(T + ctl::STATE, 2);
    f.put32(T + ctl::ACTOR, A);
    f.stub(game::F_0606C5F0);
    const uint32_t sp = f.c.r[15];
    f.push_arg(0xA5A5000Eu);
    f.c.r[14] = T, f.c.r[4] = 0xDEAD, f.c.pr = 0x06001234u;
    f.c.r[9] = 9, f.c.r[10] = 10, f.c.r[11] = 11, f.c.r[12] = 12, f.c.r[13] = 13;
    f.run_raw(0x0609BD24u);
    EXPECT_EQ(gt_hex(f.c.next), "06001234");
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
    EXPECT_EQ(f.c.r[9] + f.c.r[10] + f.c.r[11] + f.c.r[12] + f.c.r[13], 55u);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(f.get16(T + ctl::STATE), 18u);
    EXPECT_EQ(f.get8(A + act::BOUNDS_OFF), 1u);
    EXPECT_EQ(f.get16(A + act::PRESSED), 0u);
}

// The command checks' exits entered in their frames (the words below PR dropped first): R0 and slot 8's
// completed flag as each leaves them.
TEST(St161WarpingFighter, CommandChecksExitInTheirFrames) {
    struct row {
        const char *name;
        uint32_t entry;
        int pushes, words;
        uint32_t r0;
        uint8_t slot_8;  // its completed flag after (starts at 1)
    };
    const row rows[] = {
        {"special: a move started", 0x0609B9DCu, 6, 4, 1, 1},
        {"special: a warp started", 0x0609BA12u, 6, 4, 1, 0},
        {"special: the epilogue keeps R0", 0x0609BB1Cu, 6, 4, 5, 1},
        {"flying dash: no move", 0x0609BBBAu, 4, 1, 0, 1},
        {"attack: no move", 0x0609B92Au, 5, 1, 0, 1},
    };
    constexpr uint32_t A = stage_kind_a_cases::A;
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st161_module};
        f.fill(A, A + 440, 0);
        f.put8(A + act::COMMANDS + 4 * 8 + 2, 1);
        frame_words fw(f, w.pushes);
        for (int i = 0; i < w.words; ++i) f.push_arg(0x5A5A0000u + i);
        f.c.r[14] = A, f.c.r[0] = 5;
        fw.run(w.entry);
        EXPECT_EQ(f.c.r[0], w.r0);
        EXPECT_EQ(gt_hex(f.c.r[13]), "A5A5000D");
        EXPECT_EQ(gt_hex(f.c.r[12]), "A5A5000C");
        if (w.pushes >= 5) {
            EXPECT_EQ(gt_hex(f.c.r[11]), "A5A5000B");
        }
        if (w.pushes == 6) {
            EXPECT_EQ(gt_hex(f.c.r[9]), "A5A5000A");
        }
        EXPECT_EQ(f.get8(A + act::COMMANDS + 4 * 8 + 2), w.slot_8);
    }
}

// The attack check entered inside: past its first three pushes (the held directions from R0 and R3,
// kept in R12 and in the word below PR), at the slot 3 test, at the tests by direction (R2, R4, R5 and
// R6 as they stand, not the pad words), after the lunge's setter, at action 170 and at the 0x04 test
// of a group holding down (R4). R0 = 1 after a start, 0 otherwise; the frame and its word popped.
TEST(St161WarpingFighter, AttackCheckEnteredInside) {
    constexpr uint32_t BOX = game::BOX_REQUEST;
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, slot_3, slot_4;
        uint16_t held, pressed;
        uint32_t r3, r12, r2, r4, r5, r6;  // r3 only past the pushes, the rest inside the frame
        std::vector<std::pair<uint32_t, uint32_t>> calls;
        uint32_t r0;
        uint8_t facing, slot_3_after;
    };
    constexpr uint32_t RUN = 0x0609B006, LUNGE = 0x0609B098;
    // clang-format off
    const std::vector<row> rows = {
        {"past the pushes: a side through R3 = 0xF0", 0x0609B7B2, 16, 0, 0, 0x0840, 1, 0xF0, 0, 0, 0, 0, 0,
         {{game::F_0606AFA2, 0x0609B878}}, 1, 5, 0},
        {"past the pushes: R3 masks the side out", 0x0609B7B2, 16, 0, 0, 0x0080, 1, 0x70, 0, 0, 0, 0, 0,
         {{game::F_0606AF70, 0x0609B850}}, 1, 5, 0},
        {"slot 3 test: the run facing 1", 0x0609B7E2, 16, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0,
         {{RUN, 0x0609B7FA}}, 1, 1, 0},
        {"slot 3 test, action 24: the buttons, slot 4 kept", 0x0609B7E2, 24, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0,
         {{game::F_0606AF70, 0x0609B850}}, 1, 5, 0},
        {"slot 3 test, nothing: slot 4 stops the run", 0x0609B7E2, 16, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0,
         {{0x0609B038, 0x0609B81C}}, 1, 5, 0},
        {"by direction: R12 = R2, R5", 0x0609B866, 16, 0, 0, 0, 0, 0, 0x80, 0x80, 0, 1, 0,
         {{game::F_0606AFA2, 0x0609B878}}, 1, 5, 0},
        {"by direction: R2 is the side compared", 0x0609B866, 16, 0, 0, 0, 0, 0, 0x10, 0x10, 0, 1, 0,
         {{game::F_0606AFA2, 0x0609B878}}, 1, 5, 0},
        {"by direction: the other side, R4: the lunge", 0x0609B866, 16, 0, 0, 0, 0, 0, 0x40, 0x80, 4, 0, 0,
         {{LUNGE, 0x0609B884}, {game::F_0606E0E0, 0x0609B8C4}}, 1, 5, 0},
        {"by direction: down, R5: action 170", 0x0609B866, 16, 0, 0, 0, 0, 0, 0x20, 0x80, 4, 1, 0,
         {{game::F_0606B058, 0x0609B8D2}}, 1, 5, 0},
        {"by direction: down, R4", 0x0609B866, 16, 0, 0, 0, 0, 0, 0x20, 0x80, 4, 0, 0,
         {{game::F_0606AFD4, 0x0609B8F2}}, 1, 5, 0},
        {"by direction: R6 holds down, R4", 0x0609B866, 16, 0, 0, 0, 0, 0, 0x90, 0x80, 4, 0, 0x30,
         {{game::F_0606AFD4, 0x0609B924}}, 1, 5, 0},
        {"by direction: neither R12 nor R6 down", 0x0609B866, 16, 0, 0, 0x20, 5, 0, 0x90, 0x80, 0, 0, 0x90,
         {}, 0, 5, 0},
        {"after the lunge: the box and its service", 0x0609B884, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
         {{game::F_0606E0E0, 0x0609B8C4}}, 1, 5, 0},
        {"action 170", 0x0609B8CA, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {{game::F_0606B058, 0x0609B8D2}}, 1, 5, 0},
        {"down group, R4 set", 0x0609B91A, 16, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, {{game::F_0606AFD4, 0x0609B924}}, 1, 5, 0},
        {"down group, R4 clear, 0x04 in the word", 0x0609B91A, 16, 0, 0, 0x20, 4, 0, 0, 0, 0, 0, 0, {}, 0, 5, 0},
    };
    // clang-format on
    constexpr uint32_t A = stage_kind_a_cases::A;
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st161_module};
        f.fill(A, A + 440, 0);
        f.fill(BOX, BOX + 24, 0xEE);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, 5);
        const bool past_pushes = w.entry == 0x0609B7B2u;
        f.put8(A + act::COMMANDS + 4 * 2 + 2, past_pushes ? 0 : 1);  // tested before the inner entries
        f.put8(A + act::COMMANDS + 4 * 3 + 2, w.slot_3);
        f.put8(A + act::COMMANDS + 4 * 4 + 2, w.slot_4);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        for (uint32_t a : {RUN, 0x0609B038u, LUNGE, game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2,
                           game::F_0606B058, game::F_0606AFD4, game::F_0606E0E0})
            f.stub(a);
        const uint32_t sp = f.c.r[15];
        for (uint32_t r : {14u, 13u, 12u}) f.push_arg(0xA5A50000u + r);
        if (past_pushes) {
            f.c.pr = 0xA5A50010u;
            f.c.r[0] = act::HELD, f.c.r[3] = w.r3;
        } else {
            f.push_arg(0xA5A5000Bu);
            f.push_arg(0xA5A50010u);
            f.push_arg(0x5A5A5A5Au);
            f.c.r[13] = 0, f.c.r[11] = 1, f.c.r[12] = w.r12;
            f.c.r[2] = w.r2, f.c.r[4] = w.r4, f.c.r[5] = w.r5, f.c.r[6] = w.r6;
        }
        f.c.r[14] = A;
        f.run_raw(w.entry);
        std::vector<std::pair<uint32_t, uint32_t>> got;
        for (const call_rec &c : f.calls) got.push_back({c.addr, c.pr});
        EXPECT_EQ(got, w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(f.c.r[0], w.r0);
        EXPECT_EQ(f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(f.get8(A + act::COMMANDS + 4 * 3 + 2), w.slot_3_after);
        EXPECT_EQ(f.get8(A + act::COMMANDS + 4 * 4 + 2),
                  w.calls.size() == 1 && w.calls[0].first == 0x0609B038u ? 0 : w.slot_4);
        EXPECT_EQ(f.get8(A + act::COMMANDS + 4 * 2 + 2), past_pushes ? 0u : 1u);
        EXPECT_EQ(gt_hex(f.c.next), "A5A50010");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
        EXPECT_EQ(gt_hex(f.c.r[13]), "A5A5000D");
        EXPECT_EQ(gt_hex(f.c.r[12]), "A5A5000C");
        if (past_pushes) {
            EXPECT_EQ(gt_hex(f.get32(sp - 24)), gt_hex(w.held & w.r3)) << "the word below PR";
        } else {
            EXPECT_EQ(gt_hex(f.c.r[11]), "A5A5000B");
        }
        const bool boxed = !w.calls.empty() && w.calls.back().first == game::F_0606E0E0;
        if (boxed) {
            const call_rec &c = f.calls.back();
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(BOX));
            const std::vector<uint8_t> want = {0xEE, 0xEE, 0xEE, 0xEE, 184, 26, 0, 8,  0xFF, 0xE0, 0, 0,
                                               0,    16,   0,    16,   0,   8,  0, 32, 0,    0,    0, 0};
            EXPECT_EQ(f.get_bytes(BOX, 24), want);
        } else {
            EXPECT_EQ(f.get8(BOX + 4), 0xEEu);
        }
    }
}

// The special-command and flying-dash checks build their own frames: six registers (R14, R13, then R12,
// R11, R9 and PR) and four words, and four registers (R14, R13, R12, PR) and one word. Entered past
// the first two pushes the pending flag is read at R14 + R0; entered after that read, R0 is the flag.
TEST(St161WarpingFighter, CommandChecksBuildTheirFrames) {
    struct row {
        const char *name;
        uint32_t entry;
        int pushed;  // registers pushed before the entry (R14 and R13 for the chain step)
        uint32_t r0;
        uint8_t slot_1, slot_8, slot_12;
        uint16_t changed;
        uint32_t callee, ret;         // 0: none
        uint32_t depth;               // the frame's bytes below the caller's stack at the call
        std::vector<uint32_t> saved;  // the frame's register words, from the top
        uint32_t r0_after;
        uint8_t slot_1_after;
    };
    constexpr uint32_t C55E = game::F_0606C55E, DASH = 0x0609B24E;
    const std::vector<uint32_t> SIX = {0xA5A5000E, 0xA5A5000D, 0xA5A5000C,
                                       0xA5A5000B, 0xA5A50009, 0xA5A50010};
    // clang-format off
    const std::vector<row> rows = {
        {"special: the pending end", 0x0609B990, 0, 0, 1, 0, 0, 0, C55E, 0x0609B9D4, 40, SIX, 1, 0},
        {"special past R14 and R13: the flag at R14 + R0", 0x0609B998, 2, act::COMMANDS + 4 * 8 + 2, 0, 1, 0, 0,
         C55E, 0x0609B9D4, 40, SIX, 1, 0},
        {"special past R14 and R13: R0 on another byte", 0x0609B998, 2, act::COMMANDS + 4 * 8 + 2, 1, 0, 0, 1,
         0, 0, 0, {}, 0, 1},
        {"special after the read: R0 = 1", 0x0609B9A4, 6, 1, 0, 0, 0, 0, C55E, 0x0609B9D4, 40, {}, 1, 0},
        {"special after the read: R0 = 0, the slots", 0x0609B9A4, 6, 0, 1, 0, 1, 1, DASH, 0x0609BA8E, 40, {}, 1, 1},
        {"special after the read: a flag of 2 is not completed, R0 = 0", 0x0609B9A4, 6, 2, 2, 0, 0, 0, 0, 0, 0, {}, 0, 2},
        {"special after the read: only R0's low byte", 0x0609B9A4, 6, 0x101, 0, 0, 0, 0, C55E, 0x0609B9D4, 40, {}, 1, 0},
        {"flying dash: slot 12, 0x01", 0x0609BB2C, 0, 0, 1, 1, 1, 1, DASH, 0x0609BB6A, 20,
         {0xA5A5000E, 0xA5A5000D, 0xA5A5000C, 0xA5A50010}, 1, 1},
    };
    // clang-format on
    constexpr uint32_t A = stage_kind_a_cases::A;
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st161_module};
        f.fill(A, A + 440, 0);
        f.put8(A + act::FACING, 5);
        f.put8(A + act::COMMANDS + 4 * 1 + 2, w.slot_1);
        f.put8(A + act::COMMANDS + 4 * 8 + 2, w.slot_8);
        f.put8(A + act::COMMANDS + 4 * 12 + 2, w.slot_12);
        f.put16(A + act::CHANGED, w.changed);
        const uint32_t sp = f.c.r[15];
        uint32_t depth = 0;
        std::vector<uint32_t> saved;
        for (uint32_t a : {C55E, DASH}) {
            f.stub(a, [&](sh2_ctx &c) {
                depth = sp - c.r[15];
                for (size_t i = 0; i < w.saved.size(); ++i)
                    saved.push_back(f.get32(sp - 4 * (uint32_t)(i + 1)));
            });
        }
        const int order[6] = {14, 13, 12, 11, 9, 16};
        for (int i = 0; i < w.pushed; ++i) f.push_arg(0xA5A50000u + order[i]);
        if (w.pushed == 6) f.c.r[15] -= 16;
        if (w.pushed > 0) f.c.r[14] = A;
        f.c.r[4] = A, f.c.r[0] = w.r0;
        for (int r : {9, 11, 12, 13}) f.c.r[r] = 0xA5A50000u + r;
        if (w.pushed < 2) f.c.r[14] = w.pushed ? A : 0xA5A5000Eu;
        if (w.pushed < 6) f.c.pr = 0xA5A50010u;
        f.run_raw(w.entry);
        if (w.callee) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.callee));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(w.ret));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(depth, w.depth);
            std::vector<std::string> got, want;
            for (uint32_t v : saved) got.push_back(gt_hex(v));
            for (uint32_t v : w.saved) want.push_back(gt_hex(v));
            EXPECT_EQ(got, want);
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        EXPECT_EQ(f.c.r[0], w.r0_after);
        EXPECT_EQ(f.get8(A + act::COMMANDS + 4 * 1 + 2), w.slot_1_after);
        EXPECT_EQ(gt_hex(f.c.next), "A5A50010");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
        EXPECT_EQ(gt_hex(f.c.r[13]), "A5A5000D");
        EXPECT_EQ(gt_hex(f.c.r[12]), "A5A5000C");
    }
}

// The attack decision keeps the direction toward N in a word below its eight registers: the turn test
// sees it there. Entered inside: the jump over N from R2 and R3 (signed), and the press of R1 and R10
// through the turn test in R9.
TEST(St161WarpingFighter, AttackDecisionFrameAndInnerEntries) {
    constexpr uint32_t A = kind_a_cases::A, N = kind_a_cases::N, T = kind_a_cases::T;
    struct row {
        const char *name;
        uint32_t entry;
        int32_t nx;  // N's X (A stands at 16.0), head only
        uint32_t r1, r2, r3, r9;
        uint16_t held, pressed;  // after (0x1111 kept)
        uint32_t turn;           // the turn test called, 0: none
        uint32_t word;           // the direction's word at the turn (head only)
    };
    constexpr uint32_t TURN = game::F_0606EEFE, OTHER = game::F_0606C70E;
    const row rows[] = {
        {"head: N toward larger X", 0x0609BEFE, 0x01100000, 0, 0, 0, 0, 0x80, 4, TURN, 0x80},
        {"head: N at A's X", 0x0609BEFE, 0x01000000, 0, 0, 0, 0, 0x40, 4, TURN, 0x40},
        {"jump over: A left of N", 0x0609BFF4, 0, 0, 0x100000, 0x200000, 0, 0x90, 0x1111, 0, 0},
        {"jump over: level", 0x0609BFF4, 0, 0, 0x200000, 0x200000, 0, 0x50, 0x1111, 0, 0},
        {"jump over: signed", 0x0609BFF4, 0, 0, 0xFFFF0000u, 0x10000, 0, 0x90, 0x1111, 0, 0},
        {"press: R1, R10, through R9", 0x0609C058, 0, 0x40, 0, 0, TURN, 0x40, 4, TURN, 0},
        {"press: the turn test is R9's", 0x0609C058, 0, 0x20, 0, 0, OTHER, 0x20, 4, OTHER, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st161_module};
        for (uint32_t a : {A, N}) {
            f.fill(a, a + 440, 0);
            f.put32(a + act::FLOOR, 0x00800000);
            f.put32(a + act::HEIGHT, 0x00800000);
        }
        f.fill(T, T + 36, 0);
        f.put32(T + ctl::ACTOR, A);
        f.put32(T + ctl::OPPONENT, N);
        f.put32(A + act::X, 0x01000000);
        f.put32(N + act::X, w.nx);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + o, 0x1111);
        f.stub_ret(game::F_0606EF58, 1);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.random_script({1});
        const uint32_t sp = f.c.r[15];
        uint32_t depth = 0, word = 0;
        for (uint32_t a : {TURN, OTHER})
            f.stub(a, [&](sh2_ctx &c) { depth = sp - c.r[15], word = f.get32(c.r[15]); });
        const bool head = w.entry == 0x0609BEFEu;
        if (head) {
            f.c.r[4] = T;
        } else {
            for (uint32_t r : {14u, 13u, 12u, 11u, 10u, 9u, 8u}) f.push_arg(0xA5A50000u + r);
            f.push_arg(0xA5A50010u);
            f.push_arg(0x5A5A5A5Au);
            f.c.r[14] = A, f.c.r[13] = N, f.c.r[10] = 4;
            f.c.r[1] = w.r1, f.c.r[2] = w.r2, f.c.r[3] = w.r3, f.c.r[9] = w.r9;
            f.c.pr = 0;
        }
        if (head)
            f.run(w.entry);
        else
            f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(f.get16(A + act::CHANGED), 0x1111u);
        const call_rec *turn = nullptr;
        for (const call_rec &c : f.calls)
            if (c.addr == TURN || c.addr == OTHER) turn = &c;
        if (w.turn) {
            ASSERT_NE(turn, nullptr);
            EXPECT_EQ(gt_hex(turn->addr), gt_hex(w.turn));
            EXPECT_EQ(gt_hex(turn->r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(turn->r[5]), gt_hex(N));
            EXPECT_EQ(depth, 36u);
            if (head) {
                EXPECT_EQ(gt_hex(word), gt_hex(w.word));
            }
        } else {
            EXPECT_EQ(turn, nullptr);
        }
        if (!head) {
            EXPECT_EQ(gt_hex(f.c.next), "A5A50010");
            EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
            for (uint32_t r : {14u, 13u, 12u, 11u, 10u, 9u, 8u})
                EXPECT_EQ(gt_hex(f.c.r[r]), gt_hex(0xA5A50000u + r));
        }
    }
}
