// The dash fighter: ST021.BIN's kind C held 0x5930 lower (its setters, recognisers, ground and air
// decisions, dash commands, check, motion and reaction steps): the shared cases at that shift.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st161/module.h"
#include "stage/kind_c_setters_cases.h"
#include "stage/kind_cd_attacks_cases.h"
#include "stage/kind_cd_checks_cases.h"
#include "stage/kind_cd_frame_cases.h"

namespace {

constexpr int32_t SHIFT = -0x5930;
const stage_kind_c_setters SETTERS{&st161_module, (uint32_t)SHIFT, false};
const stage_kind_cd_checks CHECKS{&st161_module, (uint32_t)SHIFT, false, true};

TEST(St161DashFighterSetters, ReturnPoints) {
    stage_kind_c_setters_cases::return_points(SETTERS);
}
TEST(St161DashFighterSetters, EndRegisters) {
    stage_kind_c_setters_cases::end_registers(SETTERS);
}
TEST(St161DashFighterSetters, PastThePush) {
    stage_kind_c_setters_cases::pushed_169(SETTERS);
}
TEST(St161DashFighterChecks, Recognisers) {
    stage_kind_cd_checks_cases::recognisers(CHECKS);
}
TEST(St161DashFighterChecks, AirChecks) {
    stage_kind_cd_checks_cases::air_checks(CHECKS);
}
TEST(St161DashFighterChecks, Specials) {
    stage_kind_cd_checks_cases::specials(CHECKS);
}
TEST(St161DashFighter, GroundDecision) {
    stage_kind_cd_attacks_cases::ground_attacks(&st161_module, SHIFT, false, 1, true);
}
TEST(St161DashFighter, CheckMotionAndReactionSteps) {
    stage_kind_cd_frame_cases::dispatch(&st161_module, SHIFT, 1);
    stage_kind_cd_frame_cases::motion(&st161_module, SHIFT, 1);
    stage_kind_cd_frame_cases::reaction(&st161_module, SHIFT, 1);
    stage_kind_cd_frame_cases::reaction_call(&st161_module, SHIFT);
}

// Motion modes 26 and 27 entered at their moves: 060997F2 moves whatever the frame (the frame test lies
// behind it), 06099866 writes X from R5 and R6 (the facing read past R0 = 136), not from the record;
// then the end test.
TEST(St161DashFighter, ModesFromTheirMoves) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t facing, end;
        uint32_t x;
        uint32_t tail;  // 0: a return
    };
    constexpr uint32_t X0 = 0x00500000, V = 0x00038000, R5 = 0x00200000;
    const row rows[] = {
        {"mode 26 at frame 0, facing +X, the end: standing", 0x060997F2u, 0, 1, X0 + V, game::F_0606AA00},
        {"mode 26, facing -X", 0x060997F2u, 1, 0, X0 - V, 0},
        {"mode 27 from R5, facing -X", 0x06099866u, 1, 0, R5 - V, 0},
        {"mode 27 from R5, facing +X, the end: action 18", 0x06099866u, 0, 1, R5 + V, game::F_0606AA36},
    };
    constexpr uint32_t A = 0x060C6000u;
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st161_module};
        f.fill(A, A + 440, 0);
        f.put32(A + act::X, X0);
        f.put32(A + act::VX, w.entry == 0x060997F2u ? V : 0xEEEEu);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::ANIM_END, w.end);
        for (uint32_t a : {game::F_0606AA00, game::F_0606AA36}) f.stub(a);
        f.c.r[4] = A, f.c.r[0] = act::VX, f.c.r[5] = R5, f.c.r[6] = V;
        f.run(w.entry);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x));
        ASSERT_EQ(f.calls.size(), w.tail ? 1u : 0u);
        if (w.tail) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.tail));
        }
        f.expect_ram_only({{A + act::X, A + act::X + 4}});
    }
}

}  // namespace

// 06099BCA, the ground decision at action 161's box words (its bytes written before): the nine words
// through R4, then the call of R3 with the actor and the request, R0 = 1 from R11, the frame popped.
TEST(St161DashFighter, GroundDecisionAtTheBoxWords) {
    constexpr uint32_t A = 0x060C1000u, BOX = game::BOX_REQUEST;
    const std::vector<uint8_t> WORDS = {0, 8, 0xFF, 0xE2, 0, 0, 0, 32, 0, 4, 0, 8, 0, 0, 0, 0, 0, 0};
    struct row {
        const char *name;
        uint32_t r3;
    };
    const row rows[] = {{"the box service", game::F_0606E0E0}, {"whatever R3 holds", game::F_0606AF3E}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st161_module};
        f.fill(A, A + 440, 0);
        f.fill(BOX, BOX + 24, 0xEE);
        for (uint32_t a : {game::F_0606E0E0, game::F_0606AF3E}) f.stub(a);
        const uint32_t sp = f.c.r[15];
        for (uint32_t r : {14u, 13u, 12u, 11u}) f.push_arg(0xA5A50000u + r);
        f.push_arg(0xA5A50010u);
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[11] = 1;
        f.c.r[0] = 8, f.c.r[5] = 8, f.c.r[3] = w.r3, f.c.r[4] = BOX;
        f.run_raw(0x06099BCA);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.r3));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(BOX));
        EXPECT_EQ(f.get8(BOX + 4), 0xEEu) << "the bytes are written before the entry";
        EXPECT_EQ(f.get8(BOX + 5), 0xEEu);
        EXPECT_EQ(f.get_bytes(BOX + 6, 18), WORDS);
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_EQ(gt_hex(f.c.next), "A5A50010");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[11]), "A5A5000B");
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
    }
}
