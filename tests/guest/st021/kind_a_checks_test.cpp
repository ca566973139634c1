// The first stage kind's input checks: the movement check, the two attack checks, the command
// recognisers and the command-move check.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "kind_rig.h"
#include "stage/kind_a_air_cases.h"
#include "stage/kind_a_commands_cases.h"
#include "stage/leaper_frame_cases.h"

namespace {

constexpr uint32_t A = KIND_ACTOR;

TEST(St021KindAChecks, MovementCheckPicksTheFirstBasicAction) {
    const move_row rows[] = {
        {"a depth bit wins over the guard", 16, 0, 0, 0x0802, game::F_0606C25C, 0},
        {"depth bit 0x2000", 22, 1, 1, 0x2000, game::F_0606C25C, 1},
        {"depth bit 0x8000", 16, 0, 0, 0x8000, game::F_0606C25C, 0},
        {"guard with up and down: up first", 16, 0, 0, 0x0032, game::F_0606AE20, 0},
        {"guard with down", 16, 0, 0, 0x0022, game::F_0606AE7C, 0},
        {"guard with a direction", 16, 0, 0, 0x0042, game::F_0606ADC4, 0},
        {"up jumps", 16, 0, 0, 0x0010, game::F_0606AB4E, 0},
        {"no second jump during the jump", 25, 0, 0, 0x0010, 0, 0},
        {"the jump still turns", 25, 0, 0, 0x0050, game::F_0606AAAC, 1},
        {"upright facing -X turns to +X", 16, 1, 0, 0x0080, game::F_0606AAAC, 0},
        {"upright facing +X turns to -X", 16, 0, 0, 0x0040, game::F_0606AAAC, 1},
        {"a running turn is not restarted, nor walks", 17, 0, 0, 0x0040, 0, 0},
        {"low facing +X turns low", 20, 0, 1, 0x0060, game::F_0606AAF4, 1},
        {"low facing -X turns low", 20, 1, 1, 0x00A0, game::F_0606AAF4, 0},
        {"a running low turn rises without down", 19, 1, 1, 0x0080, game::F_0606AA84, 1},
        {"a running low turn with down held", 19, 0, 1, 0x0060, 0, 0},
        {"down crouches", 16, 0, 0, 0x0020, game::F_0606AA5C, 0},
        {"a running crouch is not restarted", 20, 0, 0, 0x0020, 0, 0},
        {"low without down rises", 20, 0, 1, 0x0000, game::F_0606AA84, 0},
        {"a running rise is left alone", 21, 0, 1, 0x0000, 0, 0},
        {"a running rise does not walk", 21, 0, 0, 0x0080, 0, 0},
        {"standing facing +X walks", 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"action 1 facing -X walks", 1, 1, 0, 0x0040, game::F_0606AB1C, 1},
        {"two directions do not walk", 16, 0, 0, 0x00C0, game::F_0606AAAC, 1},
        {"walking needs action 16 or 1", 22, 0, 0, 0x0080, 0, 0},
        {"walking stops when nothing is held", 22, 0, 0, 0x0001, game::F_0606AA00, 0},
        {"nothing held in another action", 16, 0, 0, 0x0000, 0, 0},
        {"facing 2 neither turns nor walks", 16, 2, 0, 0x0080, 0, 2},
        {"stance 2 neither turns nor crouches", 16, 0, 2, 0x0060, 0, 0},
    };
    for (auto &r : rows) run_movement(0x0609D522, r);
}

TEST(St021KindAChecks, GroundAttackCheck) {
    constexpr uint32_t DASH = 0x0609C95E, A24 = 0x0609C990, A161 = 0x0609C9CA;
    struct {
        const char *name;
        uint8_t action, s2, s3, s4;
        uint16_t held, pressed;
        uint32_t setter;  // 0: nothing, R0 = 0
        int facing;       // -1: unchanged
        uint8_t s2_after, s3_after, s4_after;
    } rows[] = {
        {"slot 2 dashes toward +X", 16, 1, 1, 1, 0, 1, DASH, 0, 0, 1, 1},
        {"slot 3 dashes toward -X", 16, 0, 1, 1, 0, 1, DASH, 1, 0, 0, 1},
        {"slot 4 is action 24", 16, 0, 0, 1, 0, 1, A24, -1, 0, 0, 0},
        {"slot 4 ignored during action 24", 24, 0, 0, 1, 0, 0, 0, -1, 0, 0, 1},
        {"during the dash slot 2 and 3 are ignored", 23, 1, 1, 0, 0, 1, game::F_0606AF70, -1, 1, 1, 0},
        {"during the dash slot 4 gives action 24", 23, 1, 1, 1, 0, 0, A24, -1, 1, 1, 0},
        {"flag values other than 1 count nothing", 16, 2, 2, 2, 0, 4, game::F_0606AF0C, -1, 2, 2, 2},
        {"no direction, button 1", 16, 0, 0, 0, 0, 1, game::F_0606AF70, -1, 0, 0, 0},
        {"both buttons count as button 1", 16, 0, 0, 0, 0, 5, game::F_0606AF70, -1, 0, 0, 0},
        {"no direction, button 4", 16, 0, 0, 0, 0x0002, 4, game::F_0606AF0C, -1, 0, 0, 0},
        {"a direction, button 1", 16, 0, 0, 0, 0x0080, 1, game::F_0606AFA2, -1, 0, 0, 0},
        {"a direction, button 4: action 161 and its box", 16, 0, 0, 0, 0x0040, 4, A161, -1, 0, 0, 0},
        {"down, button 1", 16, 0, 0, 0, 0x0020, 1, game::F_0606B058, -1, 0, 0, 0},
        {"down with a direction, button 4", 16, 0, 0, 0, 0x00A0, 4, game::F_0606AFD4, -1, 0, 0, 0},
        {"up alone gives nothing", 16, 0, 0, 0, 0x0010, 1, 0, -1, 0, 0, 0},
        {"up with a direction gives nothing", 16, 0, 0, 0, 0x0090, 4, 0, -1, 0, 0, 0},
        {"both directions give nothing", 16, 0, 0, 0, 0x00C0, 4, 0, -1, 0, 0, 0},
        {"no button newly pressed", 16, 0, 0, 0, 0, 0x0002, 0, -1, 0, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_rig g;
        g.f.fill(0x06097938, 0x06097958, 0xEE);
        g.f.put8(A + 86, r.action);
        g.f.put8(A + 187, 0x55);
        g.f.put8(A + 298, r.s2);
        g.f.put8(A + 302, r.s3);
        g.f.put8(A + 306, r.s4);
        g.f.put16(A + 418, r.held);
        g.f.put16(A + 420, r.pressed);
        for (uint32_t s : {DASH, A24, A161, game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2,
                           game::F_0606B058, game::F_0606AFD4, game::F_0606E0E0})
            g.f.stub(s, [](sh2_ctx &c) { c.r[4] = c.r[5] = 0; });
        g.run(0x0609D6D2);
        std::vector<uint32_t> want;
        if (r.setter) want.push_back(r.setter);
        if (r.setter == A161) want.push_back(game::F_0606E0E0);
        EXPECT_EQ(g.called(), want);
        for (auto &call : g.f.calls) EXPECT_EQ(gt_hex(call.r[4]), gt_hex(A));
        EXPECT_EQ(g.f.c.r[0], r.setter ? 1u : 0u);
        EXPECT_EQ(g.f.get8(A + 187), r.facing < 0 ? 0x55u : (uint32_t)r.facing);
        EXPECT_EQ(g.f.get8(A + 298), r.s2_after);
        EXPECT_EQ(g.f.get8(A + 302), r.s3_after);
        EXPECT_EQ(g.f.get8(A + 306), r.s4_after);
        if (r.setter == A161) {
            EXPECT_EQ(gt_hex(g.f.calls[1].r[5]), "0609793C");
            const uint32_t box[11] = {184, 26, 8, 0xFFD0, 0, 32, 8, 8, 32, 0, 0};
            EXPECT_EQ(g.f.get8(0x06097940), box[0]);
            EXPECT_EQ(g.f.get8(0x06097941), box[1]);
            for (int i = 0; i < 9; ++i) EXPECT_EQ(g.f.get16(0x06097942 + 2 * i), box[2 + i]) << i;
            EXPECT_EQ(g.f.get32(0x0609793C), 0xEEEEEEEEu);
            g.f.expect_ram_only({{0x06097940, 0x06097954}});
        } else {
            g.f.expect_ram_only(
                {{A + 187, A + 188}, {A + 298, A + 299}, {A + 302, A + 303}, {A + 306, A + 307}});
        }
    }
}

TEST(St021KindAChecks, GroundAttackSlot3Branch) {
    // Entered at the slot-3 branch: T chooses the dash toward -X; else slot 4 unless R4 = action 24.
    struct {
        uint32_t t, action;
        uint8_t s4;
        uint32_t setter;
    } rows[] = {{1, 16, 1, 0x0609C95E}, {0, 16, 1, 0x0609C990}, {0, 24, 1, 0}, {0, 16, 0, 0}};
    for (auto &r : rows) {
        SCOPED_TRACE(std::to_string(r.t) + " " + std::to_string(r.action));
        kind_rig g;
        g.stubs({0x0609C95E, 0x0609C990});
        g.f.put8(A + 306, r.s4);
        g.f.put16(A + 420, 0);
        const uint32_t pr = g.f.c.pr;
        for (int k : {14, 13, 12, 11}) g.f.push_arg(g.f.c.r[k]);
        g.f.push_arg(pr);
        g.f.push_arg(0);
        g.f.c.t = r.t;
        g.f.c.r[4] = r.action;
        g.f.c.r[14] = A;
        g.f.c.r[13] = 0;
        g.f.c.r[11] = 1;
        g.f.run_raw(0x0609D718);
        EXPECT_EQ(g.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
        EXPECT_EQ(g.f.c.r[0], r.setter ? 1u : 0u);
        EXPECT_EQ(gt_hex(g.f.c.pr), gt_hex(pr));
        if (r.t) {
            EXPECT_EQ(g.f.get8(A + 187), 1u);
        }
    }
}

TEST(St021KindAChecks, SecondAttackCheck) {
    stage_kind_a_air_cases::air_check(&st021_module, 0, false);
}

// The recognisers are a held body too: GAME.BIN's standard ones, then the seven slots, each call
// returning past itself.
TEST(St021KindAChecks, RecognisersStandardFirstThenSevenSlots) {
    stage_kind_a_commands_cases::recognisers(&st021_module, 0);
}

// The command-move check is a held body; its case table runs at every holder's shift, here at ST021.BIN's
// own addresses.
TEST(St021KindAChecks, CommandMoveCheck) {
    stage_kind_a_commands_cases::special_check(&st021_module, 0);
}

// The held bodies' shared cases at the model's own addresses.
TEST(St021KindAChecks, HeldFrameRoutinesGroundCheckAndControl) {
    const stage_held_at H{&st021_module, 0};
    stage_leaper_frame_cases::check_dispatch(H);
    stage_leaper_frame_cases::motion_step(H);
    stage_leaper_frame_cases::reaction_step(H);
    stage_leaper_frame_cases::ground_check(H);
    stage_leaper_frame_cases::control_task(H);
}

}  // namespace
