// Kind A's input step, its flag-0x01 check by the held word, the action and the posture, its four action
// starters, and the attack decision's last steps.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u, O = 0x060C2000u;

TEST(St251KindAInput, InputStep) {
    guest_fixture f{&st251_module};
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C);
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
    f.run(st251::F_0609D1CC);
    ASSERT_EQ(f.calls.size(), 3u);
    EXPECT_EQ(f.calls[0].addr, game::F_0606CE6E);
    const uint32_t tables[2] = {0x06092F4Au, 0x06092F68u}, slots[2] = {16, 17};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(f.calls[1 + k].addr, game::F_0606925C);
        EXPECT_EQ(f.calls[1 + k].r[4], A);
        EXPECT_EQ(gt_hex(f.calls[1 + k].r[5]), gt_hex(tables[k]));
        EXPECT_EQ(f.calls[1 + k].r[6], slots[k]);
    }
    EXPECT_EQ(f.calls[2].pr, f.entry.pr) << "slot 17 by a tail jump";
}

TEST(St251KindAInput, FlagCheck) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing;
        int8_t posture;
        uint32_t to;  // the setter jumped to; the walk rules' entry; 0 none
        uint8_t facing_after;
    };
    constexpr uint32_t RULES = st251::F_0609D2FA;
    const row rows[] = {
        {"a depth-plane bit with the button: the plane change", 0x0802, 16, 0, 0, game::F_0606C25C, 0},
        {"button with up and down: action 42", 0x0032, 16, 0, 0, game::F_0606AE20, 0},
        {"button with down: action 44", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"button alone: action 40", 0x0002, 16, 0, 0, game::F_0606ADC4, 0},
        {"up: the jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"up during the jump: no second jump", 0x0010, 25, 0, 0, RULES, 0},
        {"facing 0, toward -X: the turn", 0x0040, 16, 0, 0, game::F_0606AAAC, 1},
        {"facing 1, toward +X: the turn", 0x0080, 16, 1, 0, game::F_0606AAAC, 0},
        {"turning: no second turn, on to the rules", 0x0040, 17, 0, 0, RULES, 0},
        {"low, facing 0, toward -X: the low turn", 0x0060, 18, 0, 1, game::F_0606AAF4, 1},
        {"the turn action, low: the low turn still", 0x0080, 17, 1, 1, game::F_0606AAF4, 0},
        {"low, down let go: the rise", 0, 18, 0, 1, game::F_0606AA84, 0},
        {"action 20, low, down let go: the rise", 0, 20, 0, 1, game::F_0606AA84, 0},
        {"action 21, low, down let go: no rise, standing rules", 0, 21, 0, 1, 0, 0},
        {"facing 2: no turn; the rules", 0x0040, 16, 2, 0, RULES, 2},
        {"low walking, nothing held: standing", 0, 22, 0, 1, game::F_0606AA84, 0},
        {"posture 2, walking, nothing held: standing", 0, 22, 0, 2, game::F_0606AA00, 0},
        {"posture 2, walking on: nothing", 0x0080, 22, 0, 2, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st251_module};
        for (uint32_t s :
             {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4, game::F_0606AB4E,
              game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA84, game::F_0606AA00})
            f.stub(s);
        int t_seen = -1;  // T at the rules' entry
        f.stub(RULES, [&](sh2_ctx &c) { t_seen = c.t ? 1 : 0; });
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, w.held);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::CROUCH, (uint8_t)w.posture);
        f.c.r[4] = A;
        f.c.r[14] = 0x0A0B0C0Du;
        const uint32_t back = f.run_raw(st251::F_0609D1EE);
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
        if (!w.to) {
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(gt_hex(back), gt_hex(f.entry.pr));
            EXPECT_EQ(gt_hex(f.c.r[14]), "0A0B0C0D");
            continue;
        }
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.to));
        EXPECT_EQ(f.calls[0].r[4], A);
        if (w.to == RULES) {
            EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP - 4)) << "R14 left pushed for the rules";
            EXPECT_EQ(f.calls[0].r[14], w.action);
            EXPECT_EQ(f.calls[0].r[5], w.held);
            EXPECT_EQ(f.calls[0].r[6], (uint32_t)(int32_t)(int8_t)w.facing);
            EXPECT_EQ(f.calls[0].r[7], w.held & 0x20u);
            EXPECT_EQ(t_seen, (w.held & 0x20u) == 0 ? 1 : 0);
        } else {
            EXPECT_EQ(gt_hex(f.calls[0].r[14]), "0A0B0C0D") << "R14 popped before the setter";
            EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        }
    }
}

TEST(St251KindAInput, Starters) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t spend;  // the spend's answer
        std::vector<uint32_t> calls;
        uint8_t action, motion;
        int8_t posture;
    };
    const row rows[] = {
        {"0609C14A: action 184 on the floor",
         st251::F_0609C14A,
         0,
         {game::F_0606C5F0, game::F_0606C612},
         184,
         2,
         0},
        {"0609C17E: action 161, the facing from the pad by a jump",
         st251::F_0609C17E,
         0,
         {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E},
         161,
         26,
         0},
        {"0609C1B0: action 176, the speeds kept", st251::F_0609C1B0, 0, {game::F_0606C5F0}, 176, 27, 0},
        {"0609C1D2: paid, action 216 with the charge",
         st251::F_0609C1D2,
         0,
         {game::F_0606D428, game::F_0606C5F0, game::F_0606C612},
         216,
         28,
         1},
        {"0609C1D2: too few points: nothing", st251::F_0609C1D2, 1, {game::F_0606D428}, 99, 99, 9},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st251_module};
        for (uint32_t s : {game::F_0606C5F0, game::F_0606C612, game::F_0606C62E, game::F_0606C66E}) f.stub(s);
        f.stub_ret(game::F_0606D428, w.spend);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, 99);
        f.put8(A + act::MOTION, 99);
        f.put8(A + act::CROUCH, 9);
        f.put32(A + act::FLOOR, 0x00500000);
        f.put32(A + act::CARRY, 0x1234);
        f.put32(A + act::VX, 0x5678);
        f.c.r[4] = A;
        f.run(w.entry);
        std::vector<uint32_t> calls;
        for (const call_rec &c : f.calls) {
            calls.push_back(c.addr);
            EXPECT_EQ(c.r[4], A);
        }
        EXPECT_EQ(calls, w.calls);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ((int8_t)f.get8(A + act::CROUCH), w.posture);
        if (w.entry == st251::F_0609C14A) {
            EXPECT_EQ(f.get32(A + act::HEIGHT), 0x00500000u);
            EXPECT_EQ(f.get32(A + act::CARRY), 0u);
        }
        if (w.entry == st251::F_0609C1D2 && !w.spend) {
            EXPECT_EQ(f.get32(A + act::MOTION_WORD), 0x00800000u);
            EXPECT_EQ(f.get32(A + act::CARRY), 0u);
            EXPECT_EQ(f.calls[0].r[5], 64u);
        }
        if (w.entry == st251::F_0609C17E) {
            EXPECT_EQ(f.calls.back().pr, f.entry.pr) << "the facing by a tail jump";
        }
    }
}

// The attack decision's last steps with its frame (R14 to R8, PR, two words below).
TEST(St251KindAInput, DecisionEnd) {
    for (uint32_t entry : {0x0609BFF4u, 0x0609C058u}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f{&st251_module};
        f.stub(game::F_0606EEFE);
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, 0x80);
        f.put16(A + act::PRESSED, 1);
        for (int i = 0; i < 7; ++i) f.push_arg(0x0A000000u + (uint32_t)i);
        f.push_arg(0x06001230u);
        f.push_arg(0);
        f.push_arg(0);
        f.c.r[11] = game::F_0606EEFE, f.c.r[13] = O, f.c.r[14] = A;
        EXPECT_EQ(gt_hex(f.run_raw(entry)), "06001230");
        EXPECT_EQ(gt_hex(f.c.r[14]), "0A000000");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(f.calls[0].r[5], O);
        EXPECT_EQ(gt_hex(f.calls[0].pr), "0609C11E");
        const bool pressed = entry == 0x0609C058u;
        EXPECT_EQ(f.get16(A + act::HELD), pressed ? 0u : 0x80u);
        EXPECT_EQ(f.get16(A + act::PRESSED), pressed ? 4u : 1u);
    }
}

}  // namespace
