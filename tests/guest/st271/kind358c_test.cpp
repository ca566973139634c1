// Kind 358C: ST011.BIN's stage character 0x15B8 lower. Its action starters and decisions are that
// character's held bodies and its movement decision and modes the shared plain bodies: the shared cases of
// the per-frame steps, the modes, the idle actions, reaction 184, the starters, the pad step's rules and the
// decisions (stage/char_cases.h), and the two inner entries only this stage names.
#include "guest/st271/module.h"
#include "runtime.h"
#include "stage/char_cases.h"

namespace {

// The character's addresses at this stage; those of the cases run here are rows.
const stage_char K{&st271_module, 0x0609973C, 0x06099988, 0x060999FC, 0x06099A32, 0x06099A94,
                   0x06099FB0,    0x06099EE4, 0x060997BA, 0x060997EC, 0x06099818, 0x06099844,
                   0x0609A00E,    0x06099AD2, 0x06099AF4, 0x06099E7E, 0x06099C80, 0x06099E0C,
                   0x0609974A,    0x06099780, 0x060998A4, 0x060998DC, 0x06099914, 0x06099952};

TEST(St271Kind358c, MotionModes) {
    stage_char_cases::stage_char_MotionModes(K);
}
TEST(St271Kind358c, MotionStepDispatchAndExtraChecks) {
    stage_char_cases::stage_char_MotionStepDispatchAndExtraChecks(K);
}
TEST(St271Kind358c, InputChecks) {
    stage_char_cases::stage_char_InputChecks(K);
}
TEST(St271Kind358c, ReactionStep) {
    stage_char_cases::stage_char_ReactionStep(K);
}
TEST(St271Kind358c, CommandRecognisers) {
    stage_char_cases::stage_char_CommandRecognisers(K);
}
TEST(St271Kind358c, IdleActionsAndReaction184) {
    stage_char_cases::stage_char_IdleActionsAndReaction184(K);
}
TEST(St271Kind358c, ActionStarters) {
    stage_char_cases::stage_char_ActionStarters(K);
}
TEST(St271Kind358c, StarterByRule) {
    stage_char_cases::stage_char_StarterByRule(K);
}
TEST(St271Kind358c, CommandMovesAndAttacks) {
    stage_char_cases::stage_char_CommandMovesAndAttacks(K);
}
TEST(St271Kind358c, Action161MakesItsBox) {
    stage_char_cases::stage_char_Action161MakesItsBox(K);
}
TEST(St271Kind358c, Slot8And9AndVelocityKeepingAttacks) {
    stage_char_cases::stage_char_Slot8And9AndVelocityKeepingAttacks(K);
}

// Past the pushes of R14 and PR: action 11's body with its reset in R3, and action 216 from its action byte
// (R0 = 86, R14 the actor).
TEST(St271Kind358c, StarterEntriesPastThePushes) {
    constexpr uint32_t A = 0x060C1000u, RESET = 0x06070000u, SAVED_PR = 0x0606F000u;
    const struct {
        const char *name;
        uint32_t entry;
        uint8_t action, mode;
        uint32_t vx;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"action 11 through the reset in R3", 0x060997F2u, 11, 2, 0xEEEEEEEE, {RESET, game::F_0606C612}},
        {"action 216 from its action byte", 0x0609996Cu, 216, 29, 0x80000, {}},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st271_module};
        f.fill(A, A + 440, 0xEE);
        for (uint32_t a : {RESET, game::F_0606C5F0, game::F_0606C612}) f.stub(a);
        const uint32_t sp = f.c.r[15];
        for (uint32_t v : {0x1111EEEEu, SAVED_PR}) f.push_arg(v);
        f.c.pr = 0x0F0F0F0Fu;
        f.c.r[3] = RESET;
        f.c.r[4] = A;
        f.c.r[14] = A;
        f.c.r[0] = act::ACTION;
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "1111EEEE");
        EXPECT_EQ(gt_hex(f.c.next), gt_hex(SAVED_PR));
        std::vector<uint32_t> got;
        for (const call_rec &r : f.calls) got.push_back(r.addr);
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), w.entry == 0x060997F2u ? "00000000" : "EEEEEEEE");
    }
}

// 06099B48: the movement decision's guard tail, R14 = held & 0x20 over its pushed value: action 44 with
// the stance bit, else 40, R14 popped and the starter entered by a jump; nothing of the pad word is read.
TEST(St271Kind358c, MovementGuardTail) {
    constexpr uint32_t A = 0x060C1000u;
    for (uint32_t stance : {0x20u, 0u}) {
        SCOPED_TRACE(stance);
        guest_fixture f(&st271_module);
        f.fill(A, A + 448, 0);
        f.put16(A + act::HELD, 0x0012);  // with 0x0010: the decision itself would pick action 42
        f.stub(game::F_0606AE7C);
        f.stub(game::F_0606ADC4);
        f.push_arg(0x0600E000u);
        const uint32_t sp = f.c.r[15] + 4;
        f.c.pr = SH2_SENTINEL_PR;
        f.c.r[4] = A, f.c.r[14] = stance;
        EXPECT_EQ(gt_hex(f.run_raw(0x06099B48u)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, stance ? game::F_0606AE7C : game::F_0606ADC4);
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[0].r[14]), "0600E000");
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
    }
}

}  // namespace
