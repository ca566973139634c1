// The stage kind's input handling: the recognisers' calls and slots, the basic ground actions by rule
// (each setter stubbed and recording the facing it found), and the reaction step.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st301/st301.h"

namespace {

// The tests call each routine directly on one actor record, its address in R4, and look at which
// stubs it reaches and what the record holds at that moment. The ground-action rows also fix the
// priority of the rules: the depth change comes before the guard, the guard before the jump, and
// the jump before the walk. The reaction step has two independent parts, an optional cut and then
// one of two tail calls.
constexpr uint32_t A = 0x060C1000u;

TEST(St301Input, RecognisersInOrder) {
    guest_fixture f{&st301_module};
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C);
    f.c.r[4] = A;
    f.run(st301::F_0609BE78);
    // Order matters here, since each table is tied to its slot, 8 to 14; the last table lies below
    // the four before it, so the list cannot be replaced by sorted addresses.
    const uint32_t tables[] = {0x06092CBC, 0x06092CD4, 0x06092EC6, 0x06092ED8,
                               0x06092F1A, 0x06092F32, 0x06092CEC};
    ASSERT_EQ(f.calls.size(), 8u);
    EXPECT_EQ(f.calls[0].addr, game::F_0606CE6E);
    EXPECT_EQ(f.calls[0].r[4], A);
    for (unsigned i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.calls[1 + i].addr, game::F_0606925C);
        EXPECT_EQ(f.calls[1 + i].r[4], A);
        EXPECT_EQ(gt_hex(f.calls[1 + i].r[5]), gt_hex(tables[i]));
        EXPECT_EQ(f.calls[1 + i].r[6], 8 + i);
    }
}

// At facing 0 the bit 0x40 turns and 0x80 walks; at facing 1 they swap, and facing 2 matches
// neither. Adding 0x20 takes the low posture instead: 0x60 from action 17 goes to LOW, while an
// actor already low turns with LOW_TURN from action 21 and keeps still in action 19.
TEST(St301Input, GroundActionsByRule) {
    struct row {
        const char *name;
        uint8_t action, crouch, facing;
        uint16_t held;
        uint32_t setter;  // 0: a plain return
        uint8_t facing_after;
    };
    const uint32_t DEPTH = game::F_0606C25C, TURN = game::F_0606AAAC, LOW_TURN = game::F_0606AAF4,
                   LOW = game::F_0606AA5C, RISE = game::F_0606AA84, WALK = game::F_0606AB1C,
                   STAND = game::F_0606AA00, JUMP = game::F_0606AB4E;
    // clang-format off
    const std::vector<row> rows = {
        {"0x8000: depth change", 25, 1, 0, 0x8000, DEPTH, 0},
        {"0x2000: depth change", 0, 0, 1, 0x2000, DEPTH, 1},
        {"0x0800: depth change", 0, 0, 0, 0x0812, DEPTH, 0},
        {"guard with 0x10: 42, not the jump", 16, 0, 0, 0x12, game::F_0606AE20, 0},
        {"guard with 0x20: 44", 16, 0, 0, 0x22, game::F_0606AE7C, 0},
        {"guard alone: 40", 16, 0, 0, 0x02, game::F_0606ADC4, 0},
        {"jumping: no second jump", 25, 0, 0, 0x10, 0, 0},
        {"a=16 0x90: the jump wins", 16, 0, 0, 0x90, JUMP, 0},
        {"a=16 f=0 0x40: turn to 1", 16, 0, 0, 0x40, TURN, 1},
        {"a=22 f=1 0x80: turn to 0", 22, 0, 1, 0x80, TURN, 0},
        {"a=17 0x40: no second turn", 17, 0, 0, 0x40, 0, 0},
        {"a=17 0x60: low posture", 17, 0, 0, 0x60, LOW, 0},
        {"a=19 low 0x40: rises", 19, 1, 0, 0x40, RISE, 0},
        {"a=19 low 0x60: no change", 19, 1, 0, 0x60, 0, 0},
        {"a=21 low f=0 0x60: low turn", 21, 1, 0, 0x60, LOW_TURN, 1},
        {"low f=1 0xA0: low turn to 0", 16, 1, 1, 0xA0, LOW_TURN, 0},
        {"a=16 0xA0: low posture", 16, 0, 0, 0xA0, LOW, 0},
        {"a=20 0x20: no change", 20, 0, 0, 0x20, 0, 0},
        {"a=21 low, 0x20 released: no rise", 21, 1, 0, 0x00, 0, 0},
        {"a=16 f=0 0x80: walk", 16, 0, 0, 0x80, WALK, 0},
        {"a=1 f=1 0x40: walk", 1, 0, 1, 0x40, WALK, 1},
        {"a=16 f=0 0x81: walk", 16, 0, 0, 0x81, WALK, 0},
        {"a=16 low 0xA0: no walk", 16, 1, 0, 0xA0, 0, 0},
        {"a=16 nothing held", 16, 0, 0, 0, 0, 0},
        {"a=22 0x01: stand", 22, 0, 0, 0x01, STAND, 0},
        {"a=22 f=0 0x80: walk goes on", 22, 0, 0, 0x80, 0, 0},
        {"facing 2 takes no turn or walk", 16, 0, 2, 0xC0, 0, 2},
        {"other action, nothing", 30, 0, 0, 0x01, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st301_module};
        f.fill(A, A + 440, 0);
        std::vector<std::pair<uint32_t, uint32_t>> set;
        // Each stub copies s because it runs after the loop variable is gone, while f and set are
        // captured by reference and outlive the run.
        for (uint32_t s : {DEPTH, TURN, LOW_TURN, LOW, RISE, WALK, STAND, JUMP, game::F_0606AE20,
                           game::F_0606AE7C, game::F_0606ADC4})
            f.stub(s, [&f, &set, s](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], A);
                set.push_back({s, f.get8(A + act::FACING)});
            });
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::CROUCH, w.crouch);
        f.put8(A + act::FACING, w.facing);
        f.put16(A + act::HELD, w.held);
        f.c.r[4] = A;
        f.run(st301::F_0609BEC6);
        // At most one rule may act per run: a row with 0 allows no setter, the others exactly one.
        if (w.setter == 0) {
            EXPECT_TRUE(set.empty());
        } else {
            ASSERT_EQ(set.size(), 1u);
            EXPECT_EQ(gt_hex(set[0].first), gt_hex(w.setter));
        }
        // The stubs do not write the facing, so a change from 0 to 1 in a turn row is the
        // routine's own work.
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    }
}

// The cut needs three things at once: action 96 to 98, a negative word at +148 and 0x04 among the
// pressed bits, where a held 0x04 does not count. The reaction byte alone picks the tail call, so
// action 97 with 184 does both the cut and OWN.
TEST(St301Input, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed, held;
        uint8_t reaction;
        bool cut;
        uint32_t tail;
    };
    const uint32_t GAME_R = game::F_06069540, OWN = st301::F_06099DDA;
    // clang-format off
    const std::vector<row> rows = {
        {"95 never cut", 95, 0xFFFF0000, 0x04, 0, 0, false, GAME_R},
        {"96 cut", 96, 0xFFFF0000, 0x04, 0, 0, true, GAME_R},
        {"97 cut, reaction 184 too", 97, 0x80000000, 0x04, 0, 184, true, OWN},
        {"98 cut", 98, 0xFFFFFFFF, 0x05, 0, 3, true, GAME_R},
        {"99 never cut", 99, 0xFFFF0000, 0x04, 0, 0, false, GAME_R},
        {"+148 = 0 not cut", 96, 0, 0x04, 0, 0, false, GAME_R},
        {"+148 positive not cut", 96, 0x10000, 0x04, 0, 0, false, GAME_R},
        {"0x04 held, not pressed", 96, 0xFFFF0000, 0x01, 0x04, 0, false, GAME_R},
        {"184 through the stage's setter", 16, 0, 0, 0, 184, false, OWN},
        {"another reaction", 16, 0, 0, 0, 185, false, GAME_R},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st301_module};
        // Makes each stun halfword start as 0x2222, so the 9999 seen by the stubs must have been
        // written by the step.
        f.fill(A, A + 440, 0x22);
        f.put8(A + act::ACTION, w.action);
        f.put32(A + act::AX, w.ax);
        f.put16(A + act::PRESSED, w.pressed);
        f.put16(A + act::HELD, w.held);
        f.put8(A + act::REACTION, w.reaction);
        for (uint32_t s : {game::F_0606B144, GAME_R, OWN})
            f.stub(s, [&f, s](sh2_ctx &c) {
                // After the cut's stub has zeroed R4, the tail call must still receive the actor,
                // so the step has to keep the address elsewhere.
                EXPECT_EQ(c.r[4], A);
                if (s == game::F_0606B144) c.r[4] = 0;  // the setter may leave R4 changed
                EXPECT_EQ(f.get16(A + act::STUN), 9999u);
                EXPECT_EQ(f.get16(A + act::STUN_MAX), 9999u);
            });
        f.c.r[4] = A;
        f.run(st301::F_0609CFE4);
        std::vector<uint32_t> want;
        if (w.cut) want.push_back(game::F_0606B144);
        want.push_back(w.tail);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, want);
        f.expect_ram_only({{A + act::STUN, A + act::STUN_MAX + 2}});
    }
}

}  // namespace
