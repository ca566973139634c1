// Family 4: ST03VS.BIN's fighter of parameter block 0x0609364C held 0x624 lower (the shared cases at
// that shift); and the computer controls of families 1 and 4 (ST03VS.BIN's control tasks C and B with
// their choices) by the shared control cases.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/st03vs/st03vs.h"
#include "guest/st261/module.h"
#include "harness/guest_fixture.h"
#include "stage/control_cases.h"
#include "stage/type_364c_cases.h"

namespace {

const stage_type_364c K{&st261_module, 0u - 0x624u};

TEST(St261Family4, SharedCases) {
    using namespace stage_type_364c_cases;
    starters_write_their_row(K);
    check_sequence_order(K);
    motion_step_shakes_modes_and_rerun(K);
    reaction_step(K);
    ground_check(K);
    special_sequences(K);
}

// The fighter's routines land at ST261.BIN's own addresses.
TEST(St261Family4, ModelAddressesMapToTheStage) {
    EXPECT_EQ(gt_hex(K.at(st03vs::F_0609D2F2)), "0609CCCE");
    EXPECT_EQ(gt_hex(K.at(st03vs::F_0609DB7A)), "0609D556");
    EXPECT_EQ(gt_hex(K.at(st03vs::F_0609E19C)), "0609DB78");
}

// The points of family 4 the model does not name: action 216's setter past its carry (0609CDD6), action
// 218's at its first reset's delay slot (0609CE74), the
// motion step at action 161's shake call (0609DAD0, R5 = 8 set there) and at action 168's timer test
// (0609DAF0, R0 = the timer), each in its routine's frame (R14 and PR pushed, R14 = the actor).
TEST(St261Family4, PointsOfItsOwn) {
    using stage_type_364c_cases::A;
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"216 past its carry: the resets, the row, the facing",
         0x0609CDD6,
         0,
         {game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
        {"218 at its first reset's delay slot: the second reset, the row, the facing",
         0x0609CE74,
         0,
         {game::F_0606C612, game::F_0606C66E}},
        {"161's shake, then the motion", 0x0609DAD0, 0, {game::F_0606F06C, game::F_0606943C}},
        {"168's timer 7: the shake, then the motion", 0x0609DAF0, 7, {game::F_0606F06C, game::F_0606943C}},
        {"168's timer 6: only the motion", 0x0609DAF0, 6, {game::F_0606943C}},
        {"mode 29 at its trail test, 4.0 forward: the trail", 0x0609D2FA, 0, {game::F_06078568}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st261_module);
        f.fill(A, A + 440, 0);
        for (uint32_t a : {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E,
                           game::F_0606F06C, game::F_0606943C})
            f.stub(a);
        const uint32_t sp = f.c.r[15];
        f.push_arg(0xA5A50000u);
        f.push_arg(f.c.pr);
        f.c.r[14] = A, f.c.r[0] = w.r0, f.c.r[4] = 0x060978B0u, f.c.r[6] = 16;
        f.stub(game::F_06078568);
        f.put32(A + act::VX, 0x00040000u);
        const uint32_t pr = f.c.pr;
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        std::vector<uint32_t> got;
        for (const call_rec &k : f.calls) got.push_back(k.addr);
        EXPECT_EQ(got, w.calls);
        for (const call_rec &k : f.calls)
            if (k.addr == game::F_0606F06C) {
                EXPECT_EQ(gt_hex(k.r[4]), "060978B0");
                EXPECT_EQ(k.r[5], 8u);
                EXPECT_EQ(k.r[6], 16u);
            }
        if (w.entry == 0x0609D2FA) {
            EXPECT_EQ(gt_hex(f.get32(A + act::X)), "00040000") << "then the slide by the speed";
            EXPECT_EQ(f.get32(A + act::AX), 1u) << "the call counter counts";
        }
        if (w.entry == 0x0609CDD6) {
            EXPECT_EQ(f.get8(A + act::ACTION), 216u);
            EXPECT_EQ(f.get8(A + act::MOTION), 28u);
        }
        if (w.entry == 0x0609CE74) {
            EXPECT_EQ(f.get8(A + act::ACTION), 218u);
            EXPECT_EQ(f.get8(A + act::MOTION), 29u);
            EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "00080000");
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A)) << "the second reset on the actor";
        }
    }
}

const stage_control CONTROLS[] = {
    {&st261_module, 0x06099ACEu, 0x06099BE2u},  // family 1's
    {&st261_module, 0x0609DBCAu, 0x0609DCD4u},  // family 4's
};

TEST(St261Controls, StartLeavingAndWorkingFrames) {
    for (const stage_control &k : CONTROLS) {
        SCOPED_TRACE(gt_hex(k.task));
        stage_control_cases::stage_control_StartStep(k);
        stage_control_cases::stage_control_LeavingAndOtherStates(k);
        stage_control_cases::stage_control_WorkingFrames(k);
    }
}

// 0609D718: the ground check past its prologue reads the held word at R0 under the mask R3: a direction
// with 0x04 pressed starts action 161 (with its box) only when R3 lets the direction through.
TEST(St261Family4, GroundCheckBodyByR0AndR3) {
    using stage_type_364c_cases::A;
    for (const uint32_t mask : {0xF0u, 0x0Fu}) {
        SCOPED_TRACE(mask);
        guest_fixture f(&st261_module);
        f.fill(A, A + 440, 0);
        for (uint32_t a : {game::F_0606AF3E, game::F_0606E0E0, game::F_0606AF0C, game::F_0606AF70}) f.stub(a);
        f.put8(A + act::ACTION, 16);
        f.put16(A + act::HELD, 0x0080);
        f.put16(A + act::PRESSED, 0x0004);
        const uint32_t sp = f.c.r[15];
        for (int i = 0; i < 5; ++i) f.push_arg(i == 4 ? f.c.pr : 0xA5A50000u + i);
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[11] = 1, f.c.r[3] = mask, f.c.r[0] = act::HELD;
        const uint32_t pr = f.c.pr;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609D718)), gt_hex(pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(f.c.r[0], 1u);
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(mask == 0xF0u ? game::F_0606AF3E : game::F_0606AF0C));
    }
}

// 0609D4C8: mode 30's last step: with T the kept object's heading drops by 2, without it nothing; then
// the frame (R14, R13, PR, MACL) popped.
TEST(St261Family4, ModeThirtyHeadingByT) {
    constexpr uint32_t O = 0x060C6000u;
    for (const bool t : {true, false}) {
        SCOPED_TRACE(t);
        guest_fixture f(&st261_module);
        f.fill(O, O + 440, 0);
        f.put16(O + obj::HEADING, 0x0180);
        const uint32_t sp = f.c.r[15];
        f.push_arg(0xA5A5000Eu);  // R14
        f.push_arg(0xA5A5000Du);  // R13
        f.push_arg(f.c.pr);
        f.push_arg(0x12345678u);  // MACL
        f.c.r[4] = O, f.c.r[14] = 0x060C5400u, f.c.t = t;
        const uint32_t pr = f.c.pr;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609D4C8)), gt_hex(pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
        EXPECT_EQ(gt_hex(f.c.macl), "12345678");
        EXPECT_EQ(f.get16(O + obj::HEADING), t ? 0x017Eu : 0x0180u);
        EXPECT_TRUE(f.calls.empty());
    }
}

// The object modes 27 and 28 entered inside, in their frame (R14, R13, PR, MACL pushed; R13 = the actor,
// facing 0 at X 256.0 with the X scale 1.0): mode 27 at the object's run call (R0 = the count, R4, R5,
// R7 set; R6 = R0 in the call's delay slot), mode 28 at the last clearing call (R4 = 196, R14 added) and
// at the object's +156 (stored from R5); each writes the rest of the object and ends in the shake.
TEST(St261Family4, ObjectModesFromInside) {
    using stage_type_364c_cases::A;
    constexpr uint32_t O = 0x060C6000u;
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0, r4, r5, r7;
        std::vector<uint32_t> calls;
        uint32_t depth, strength;
        bool x_written;  // the object's X and the fields before +156
    };
    const uint32_t RUN = k0::F_06009478, LAST = game::F_0606CDB8, SHAKE = game::F_0606F06C;
    const row rows[] = {
        {"27 at the run's call",
         0x0609D088,
         3,
         176,
         528,
         game::F_0607C074,
         {RUN, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, LAST, SHAKE},
         64,
         16,
         true},
        {"28 at the last clearing call", 0x0609D1E8, 0, 196, 0, 0, {LAST, SHAKE}, 32, 8, true},
        {"28 at +156, R5 = 32", 0x0609D24C, 156, 0, 32, 0, {SHAKE}, 32, 8, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st261_module);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 320, 0xEE);
        f.put32(A + act::X, 0x01000000);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE, 0x180);
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, LAST, SHAKE})
            f.stub(a);
        f.stub_ret(RUN, O);
        const uint32_t sp = f.c.r[15], pr = f.c.pr;
        for (uint32_t v : {0xA5A5000Eu, 0xA5A5000Du, pr, 0x12345678u}) f.push_arg(v);
        f.c.r[13] = A, f.c.r[14] = O;
        f.c.r[0] = w.r0, f.c.r[4] = w.r4, f.c.r[5] = w.r5, f.c.r[7] = w.r7, f.c.r[6] = 0;
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
        EXPECT_EQ(gt_hex(f.c.r[13]), "A5A5000D");
        std::vector<uint32_t> got;
        for (const call_rec &k : f.calls) got.push_back(k.addr);
        EXPECT_EQ(got, w.calls);
        for (const call_rec &k : f.calls) {
            if (k.addr == RUN) {
                EXPECT_EQ(k.r[4] * 1000 + k.r[5], 176u * 1000 + 528);
                EXPECT_EQ(k.r[6], 3u) << "the count from R0";
                EXPECT_EQ(gt_hex(k.r[7]), gt_hex(game::F_0607C074));
            }
            if (k.addr == LAST) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(O + 196));
            }
        }
        EXPECT_EQ(f.calls.back().r[5], w.strength);
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), "060978B0");
        EXPECT_EQ(f.get32(O + 156), w.depth);
        EXPECT_EQ(f.get8(O + 187), 0u);
        EXPECT_EQ(f.get16(O + 164), 0x180u);
        EXPECT_EQ(gt_hex(f.get32(O + 124)), w.x_written ? "01100000" : "EEEEEEEE") << "16.0 toward larger X";
    }
}

// 0609D6D2: the movement check's tail (ST151.BIN's code): R0 = the action; walking with no direction
// held stands by a jump, anything else returns; R14 popped either way.
TEST(St261Family4, MovementTail) {
    struct row {
        const char *name;
        uint32_t action, held;
        bool stands;
    };
    const row rows[] = {
        {"walking, nothing held: stands", 22, 0x0000, true},
        {"walking, only non-direction bits: stands", 22, 0x0F0F, true},
        {"walking with a direction: stays", 22, 0x0080, false},
        {"standing: stays", 16, 0x0000, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st261_module);
        f.stub(game::F_0606AA00);
        const uint32_t sp = f.c.r[15];
        f.push_arg(0xA5A50000u);
        f.c.r[4] = 0x060C5400u, f.c.r[5] = w.held, f.c.r[14] = w.action;
        const uint32_t pr = f.c.pr;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609D6D2)), gt_hex(pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A50000");
        EXPECT_EQ(f.calls.size(), w.stands ? 1u : 0u);
        if (!w.stands) {
            EXPECT_EQ(f.c.r[0], w.action);
        }
    }
}

// 0609D5C0: the movement check at its standing turn toward facing 1 (R1 = 0x40, R6 = the facing 0, R7 =
// the held 0x20, R14 = the action, the caller's R14 pushed): the turn when 0x40 is held, else the rules
// after it by the action and the posture read afresh; every setter is a tail call with R14 popped.
TEST(St261Family4, MovementCheckFromTheStandingTurn) {
    constexpr uint32_t A = 0x060C5400u;
    struct row {
        const char *name;
        uint32_t action, held;
        int8_t posture;
        uint32_t setter;  // 0: returns with R0 = the action
        uint8_t facing;
    };
    const row rows[] = {
        {"0x40 held: the turn, facing 1 first", 16, 0x0040, 0, game::F_0606AAAC, 1},
        {"0x40 with 0x20 held: still the turn", 16, 0x0060, 0, game::F_0606AAAC, 1},
        {"0x20 held standing: goes low", 16, 0x0020, 0, game::F_0606AA5C, 0},
        {"0x20 held in 20: no new low, no walk", 20, 0x0020, 0, 0, 0},
        {"0x20 held in 19: goes low", 19, 0x0020, 0, game::F_0606AA5C, 0},
        {"low with 0x20 released: rises", 16, 0x0000, 1, game::F_0606AA84, 0},
        {"low in 19 with 0x20 released: rises", 19, 0x0000, 1, game::F_0606AA84, 0},
        {"low in 20 with 0x20 released: rises", 20, 0x0000, 1, game::F_0606AA84, 0},
        {"low in 21 with 0x20 released: the end only", 21, 0x0000, 1, 0, 0},
        {"low with 0x80 and 0x20 held: no crouched turn by facing 0", 16, 0x00A0, 1, 0, 0},
        {"0x80 alone from 16: walks", 16, 0x0080, 0, game::F_0606AB1C, 0},
        {"0x80 alone from 1: walks", 1, 0x0080, 0, game::F_0606AB1C, 0},
        {"0x80 alone in 21: no walk", 21, 0x0080, 0, 0, 0},
        {"0x80 with 0x10 held from 16: no walk", 16, 0x0090, 0, 0, 0},
        {"0x80 alone in 22: keeps walking", 22, 0x0080, 0, 0, 0},
        {"nothing held in 22: stands", 22, 0x0000, 0, game::F_0606AA00, 0},
        {"nothing held in 21: stays", 21, 0x0000, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st261_module);
        uint32_t facing_at_call = 0xFF;  // the facing the setter finds
        for (uint32_t s : {game::F_0606AAAC, game::F_0606AA5C, game::F_0606AA84, game::F_0606AB1C,
                           game::F_0606AA00, game::F_0606AAF4})
            f.stub(s, [&](sh2_ctx &) { facing_at_call = f.get8(A + act::FACING); });
        f.fill(A, A + 440, 0);
        f.put8(A + act::CROUCH, (uint8_t)w.posture);
        const uint32_t sp = f.c.r[15];
        f.push_arg(0xA5A50000u);
        f.c.r[1] = 0x40, f.c.r[4] = A, f.c.r[5] = w.held, f.c.r[6] = 0, f.c.r[7] = w.held & 0x20u;
        f.c.r[14] = w.action;
        const uint32_t pr = f.c.pr;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609D5C0)), gt_hex(pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A50000");
        EXPECT_EQ(f.get8(A + act::FACING), w.facing);
        if (w.setter) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.setter));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].r[14]), "A5A50000");
            EXPECT_EQ(facing_at_call, w.facing);
        } else {
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(f.c.r[0], w.action);
        }
    }
}

// 0609DFD6: the decision's far even completion, in its frame of eight words and two locals: slot 12's
// completed byte (facing 0) or slot 13's, the changed word from R9, then the frame dropped.
TEST(St261Family4, DecisionFarEvenCompletion) {
    constexpr uint32_t S = 0x060C1000u;
    for (const uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        guest_fixture f(&st261_module);
        f.fill(S, S + 440, 0);
        f.put8(S + act::FACING, facing);
        const uint32_t sp = f.c.r[15], pr = f.c.pr;
        // R14, R13, R12, R11, R10, R9, R8, PR, then the two locals
        for (uint32_t w : {0xA5A5000Eu, 0xA5A5000Du, 0xA5A5000Cu, 0xA5A5000Bu, 0xA5A5000Au, 0xA5A50009u,
                           0xA5A50008u, pr, 0x80u, 0x00100000u})
            f.push_arg(w);
        f.c.r[14] = S, f.c.r[9] = 4, f.c.r[0] = act::FACING;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609DFD6)), gt_hex(pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
        EXPECT_EQ(gt_hex(f.c.r[8]), "A5A50008");
        EXPECT_EQ(f.get8(S + act::COMMANDS + 4 * 12 + 2), facing ? 0u : 1u);
        EXPECT_EQ(f.get8(S + act::COMMANDS + 4 * 13 + 2), facing ? 1u : 0u);
        EXPECT_EQ(f.get16(S + act::CHANGED), 4u);
        EXPECT_EQ(f.get16(S + act::HELD), 0u);
        EXPECT_TRUE(f.calls.empty());
    }
}

// The decision entered inside (its eight words and two locals pushed; R8 = the absolute value, R9 = 4,
// R10 = the turn, R11 = dx, R12 = 1; both fighters standing, S at X 0 facing 0, O 2.0 deeper): in dh's
// delay slot (R0 = dh stored, only dz still computed), at the odd table's far case by T, and in the even
// table's first chance's delay slot by R0 (the random number: its low six bits 0 complete slot 12).
TEST(St261Family4, DecisionFromInside) {
    constexpr uint32_t S = 0x060C1000u, O = 0x060C1800u;
    struct row {
        const char *name;
        uint32_t entry, r0, dx;
        bool t;
        uint32_t held, pressed, changed;
        int slot;                 // the completed slot, -1: none
        unsigned randoms, turns;  // the random numbers drawn, the turns called
        unsigned abs_calls;
    };
    const row rows[] = {
        {"dh's slot: dz, then r odd under 48.0: toward and 4", 0x0609DD10, 0x100000, 0x200000, false, 0x80, 4,
         0, -1, 2, 1, 2},
        {"odd far, T clear: slot 10, changed 1", 0x0609DEA8, 0, 0x700000, false, 0, 0, 1, 10, 0, 0, 0},
        {"odd far, T set: three chances missed, nothing", 0x0609DEA8, 0, 0x900000, true, 0, 0, 0, -1, 3, 0,
         3},
        {"even first chance hit: slot 12, changed 1", 0x0609DF96, 0x40, 0x900000, false, 0, 0, 1, 12, 0, 0,
         1},
        {"even first chance missed, the second too: nothing", 0x0609DF96, 0x41, 0x900000, false, 0, 0, 0, -1,
         1, 0, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st261_module);
        f.fill(S, S + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(O + act::X, w.dx);
        f.put32(O + act::DEPTH, 0x20000);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06012336, [](sh2_ctx &c) { c.r[0] = 0x0101; });
        f.stub(game::F_0606EEFE);
        const uint32_t sp = f.c.r[15], pr = f.c.pr;
        for (uint32_t v : {0xA5A5000Eu, 0xA5A5000Du, 0xA5A5000Cu, 0xA5A5000Bu, 0xA5A5000Au, 0xA5A50009u,
                           0xA5A50008u, pr, 0x80u, 0x77777777u})
            f.push_arg(v);
        f.c.r[14] = S, f.c.r[13] = O, f.c.r[8] = k0::F_0601BBBC, f.c.r[9] = 4, f.c.r[10] = game::F_0606EEFE;
        f.c.r[11] = w.dx, f.c.r[12] = 1, f.c.r[0] = w.r0, f.c.t = w.t;
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[8]), "A5A50008");
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
        EXPECT_EQ(f.get16(S + act::HELD), w.held);
        EXPECT_EQ(f.get16(S + act::PRESSED), w.pressed);
        EXPECT_EQ(f.get16(S + act::CHANGED), w.changed);
        for (int slot : {10, 11, 12, 13}) {
            EXPECT_EQ(f.get8(S + act::COMMANDS + 4 * slot + 2), slot == w.slot ? 1u : 0u) << slot;
        }
        unsigned randoms = 0, turns = 0, abs_calls = 0;
        for (const call_rec &k : f.calls) {
            randoms += k.addr == k0::F_06012336;
            turns += k.addr == game::F_0606EEFE;
            abs_calls += k.addr == k0::F_0601BBBC;
        }
        EXPECT_EQ(randoms, w.randoms);
        EXPECT_EQ(turns, w.turns);
        EXPECT_EQ(abs_calls, w.abs_calls);
        if (w.entry == 0x0609DD10) {
            EXPECT_EQ(gt_hex(f.get32(sp - 40 + 4)), "00100000") << "dh stored from R0";
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), "FFFE0000") << "dz's difference first";
        }
    }
}

}  // namespace
