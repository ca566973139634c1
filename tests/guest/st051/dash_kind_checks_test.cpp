// The dash-charge kind's input checks: movement, commands, ground attacks and air attacks.
#include <gtest/gtest.h>

#include <vector>

#include "dash_kind_rig.h"

namespace {

using V = std::vector<uint32_t>;
// Runs the input checks one at a time on a fresh rig and looks at which routine each one picks. A
// row sets the held and pressed words, the action, the facing and the command slots, then calls
// the check with the actor in R4. The routines that would start a move are stubbed, so the list of
// calls shows the choice, and the actor's fields show what the check itself changed. The attack
// and command checks also report in R0 whether they started something.
constexpr uint32_t A = dashk_rig::A;

// A slot is four bytes and its completion byte is the third, so slot 8 is read at COMMANDS + 34.
// The value 1 means completed; the check that takes the command sets it back to 0.
constexpr uint32_t slot_done(uint32_t k) {
    return act::COMMANDS + 4 * k + 2;
}

// The rows fix the order of the tests: depth plane, guard, up, turn, crouch, rise, walk, stop.
// Held 0x8002 has both a depth bit and the guard bit and must reach F_0606C25C. Held 0x0060 with
// facing 1 already points the way of 0x40, so there is no turn, and down wins over walking.
TEST(St051DashKindChecks, MoveInput) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, crouch;
        uint32_t want;  // 0 = no setter
        // The setters are stubs, so a new facing can only come from the check itself: 0x80 with
        // facing 1 gives 0, 0x40 with facing 0 gives 1.
        uint8_t facing_after;
    };
    const row rows[] = {
        {"depth plane over the guard", 0x8002, 16, 0, 0, game::F_0606C25C, 0},
        {"depth plane 0x0800", 0x0800, 16, 0, 0, game::F_0606C25C, 0},
        {"depth plane 0x2000", 0x2000, 16, 0, 0, game::F_0606C25C, 0},
        {"guard up", 0x0012, 16, 0, 0, game::F_0606AE20, 0},
        {"guard down", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"guard", 0x0002, 16, 0, 0, game::F_0606ADC4, 0},
        {"jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"up while jumping falls to the crouch", 0x0030, 25, 0, 0, game::F_0606AA5C, 0},
        {"up while jumping: nothing", 0x0010, 25, 0, 0, 0, 0},
        {"turn", 0x0080, 16, 1, 0, game::F_0606AAAC, 0},
        {"turn the other way", 0x0040, 16, 0, 0, game::F_0606AAAC, 1},
        {"crouched turn", 0x00A0, 16, 1, 1, game::F_0606AAF4, 0},
        {"turning, crouched, turns crouched", 0x0040, 17, 0, 1, game::F_0606AAF4, 1},
        {"turning, standing: no second turn", 0x0040, 17, 0, 0, 0, 0},
        {"turning, standing, down crouches", 0x0060, 17, 0, 0, game::F_0606AA5C, 0},
        {"crouched turn not again in 19", 0x0040, 19, 0, 1, game::F_0606AA84, 0},
        {"diagonal crouches, never walks", 0x0060, 16, 1, 0, game::F_0606AA5C, 1},
        {"crouching action keeps crouched", 0x0020, 20, 0, 1, 0, 0},
        {"action 20 rises", 0x0000, 20, 0, 1, game::F_0606AA84, 0},
        {"rise", 0x0000, 16, 0, 1, game::F_0606AA84, 0},
        {"action 21 goes to the stop", 0x0000, 21, 0, 1, 0, 0},
        {"walk facing right", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"walk facing left", 0x0040, 16, 1, 0, game::F_0606AB1C, 1},
        {"no walk from action 1", 0x0080, 1, 0, 0, 0, 0},
        {"facing 2 never turns or walks", 0x0080, 16, 2, 0, 0, 2},
        {"stop", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"walking on", 0x0080, 22, 0, 0, 0, 0},
        {"a button bit does not stop", 0x0100, 22, 0, 0, game::F_0606AA00, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dashk_rig r;
        r.stubs({game::F_0606C25C, game::F_0606ADC4, game::F_0606AE20, game::F_0606AE7C, game::F_0606AB4E,
                 game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C, game::F_0606AA84, game::F_0606AB1C,
                 game::F_0606AA00});
        r.f.put16(A + act::HELD, w.held);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::CROUCH, w.crouch);
        r.f.c.r[4] = A;
        r.f.run(0x0609B0B4);
        // The whole call list is compared, so a second setter after the right one fails the row
        // too.
        EXPECT_EQ(r.called(), w.want ? V{w.want} : V{});
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        if (w.want) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[15]), gt_hex(GT_STACK_TOP)) << "R14 popped before the jump";
        }
    }
}

// Enters the check midway, at its turn test. 0x80 and 16 are the held word and action of the
// "turn" row above, and the outcome must be the same: F_0606AAAC and facing 0.
TEST(St051DashKindChecks, MoveInputFromTheTurn) {
    dashk_rig r;
    r.stubs({game::F_0606AAAC});
    r.f.put8(A + act::CROUCH, 0);
    // The entry lies past the point where R14 is saved, so its old value goes on the stack by
    // hand. This must come before R14 is overwritten below, or the return would restore the wrong
    // value.
    r.f.c.r[15] -= 4;
    r.f.put32(r.f.c.r[15], r.f.c.r[14]);
    r.f.c.r[4] = A, r.f.c.r[5] = 0x80, r.f.c.r[6] = 16, r.f.c.r[7] = 1, r.f.c.r[14] = 0;
    EXPECT_EQ(gt_hex(r.f.run_raw(0x0609B138)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(r.called(), V{game::F_0606AAAC});
    EXPECT_EQ(r.f.get8(A + act::FACING), 0u);
}

// Slot 8 is tested first and only the slot that is taken is cleared: with both at 1, slot 9 keeps
// its 1 and is still there for a later call. A completion byte of 2 neither starts anything nor
// gets cleared.
TEST(St051DashKindChecks, CommandsOfSlots8And9) {
    struct row {
        const char *name;
        uint8_t s8, s9;
        uint32_t r0;
        uint8_t facing, s8_after, s9_after;
    };
    const row rows[] = {
        {"slot 8 faces right", 1, 0, 1, 0, 0, 0},
        {"slot 9 faces left", 0, 1, 1, 1, 0, 0},
        {"slot 8 wins, 9 stays", 1, 1, 1, 0, 0, 1},
        {"2 is not completed", 2, 2, 0, 7, 2, 2},
        {"none", 0, 0, 0, 7, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dashk_rig r;
        // No row expects 99, so a starter that never ran cannot pass the facing check.
        uint32_t facing_at_call = 99;
        r.f.stub(st051::F_0609AF12, [&](sh2_ctx &) { facing_at_call = r.f.get8(A + act::FACING); });
        // Neither right (0) nor left (1), so an untouched facing is recognisable.
        r.f.put8(A + act::FACING, 7);
        r.f.put8(A + slot_done(8), w.s8);
        r.f.put8(A + slot_done(9), w.s9);
        r.f.c.r[4] = A;
        r.f.run(0x0609B43E);
        EXPECT_EQ(r.f.c.r[0], w.r0);
        EXPECT_EQ(r.called(), w.r0 ? V{st051::F_0609AF12} : V{});
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        if (w.r0) {
            EXPECT_EQ(facing_at_call, w.facing) << "the facing is set before the starter";
        }
        EXPECT_EQ(r.f.get8(A + slot_done(8)), w.s8_after);
        EXPECT_EQ(r.f.get8(A + slot_done(9)), w.s9_after);
    }
}

// Completed commands come before the buttons: slot 2, then 3, then 4, even with 0x01 pressed.
// Action 23 skips slots 2 and 3 and action 24 skips slot 4; a skipped slot keeps its 1. Among the
// buttons 0x01 beats 0x04, so pressed 5 acts like 1.
TEST(St051DashKindChecks, GroundAttacks) {
    struct row {
        const char *name;
        uint8_t action, s2, s3, s4;
        // The direction bits pick the attack as a combination: 0xA0 (down and 0x80) with 4 gives
        // F_0609AED4, while 0x90 has up in place of down and gives nothing. Other bits are
        // ignored, so 0x0100 counts as no direction.
        uint16_t held, pressed;
        uint32_t want;
        uint8_t facing, s2_after, s3_after, s4_after;
    };
    const row rows[] = {
        {"slot 2 runs right", 16, 1, 0, 0, 0x80, 1, st051::F_0609AD0A, 0, 0, 0, 0},
        {"slot 3 runs left", 16, 0, 1, 0, 0, 0, st051::F_0609AD0A, 1, 0, 0, 0},
        {"slot 2 wins, 3 stays", 16, 1, 1, 0, 0, 0, st051::F_0609AD0A, 0, 0, 1, 0},
        {"running ignores slots 2 and 3", 23, 1, 1, 0, 0, 0, 0, 7, 1, 1, 0},
        {"running takes slot 4", 23, 1, 0, 1, 0, 0, st051::F_0609AD40, 7, 1, 0, 0},
        {"slot 4 jumps back", 16, 0, 0, 1, 0, 1, st051::F_0609AD40, 7, 0, 0, 0},
        {"back jumping ignores slot 4", 24, 0, 0, 1, 0, 1, game::F_0606AF70, 7, 0, 0, 1},
        {"no direction, 0x01", 16, 0, 0, 0, 0x0100, 1, game::F_0606AF70, 7, 0, 0, 0},
        {"both buttons: 0x01 wins", 16, 0, 0, 0, 0, 5, game::F_0606AF70, 7, 0, 0, 0},
        {"no direction, 0x04", 16, 0, 0, 0, 0, 4, game::F_0606AF0C, 7, 0, 0, 0},
        {"forward, 0x01", 16, 0, 0, 0, 0x80, 1, game::F_0606AFA2, 7, 0, 0, 0},
        {"back, 0x01", 16, 0, 0, 0, 0x40, 5, game::F_0606AFA2, 7, 0, 0, 0},
        {"down, 0x01", 16, 0, 0, 0, 0x20, 1, game::F_0606B058, 7, 0, 0, 0},
        {"down, 0x04", 16, 0, 0, 0, 0x20, 4, st051::F_0609AE64, 7, 0, 0, 0},
        {"down-back, 0x01", 16, 0, 0, 0, 0x60, 1, st051::F_0609AE9C, 7, 0, 0, 0},
        {"down-forward, 0x04", 16, 0, 0, 0, 0xA0, 4, st051::F_0609AED4, 7, 0, 0, 0},
        {"down-back, nothing pressed", 16, 0, 0, 0, 0x60, 2, 0, 7, 0, 0, 0},
        {"up-forward lacks down", 16, 0, 0, 0, 0x90, 1, 0, 7, 0, 0, 0},
        {"forward, nothing pressed", 16, 0, 0, 0, 0x80, 0, 0, 7, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dashk_rig r;
        // F_0606AF3E and F_0606E0E0 belong to no row here; with stubs for them a wrong branch
        // still shows up as a wrong call list.
        r.stubs({st051::F_0609AD0A, st051::F_0609AD40, st051::F_0609AE64, st051::F_0609AE9C,
                 st051::F_0609AED4, game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606AF3E,
                 game::F_0606B058, game::F_0606E0E0});
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, 7);
        r.f.put8(A + slot_done(2), w.s2);
        r.f.put8(A + slot_done(3), w.s3);
        r.f.put8(A + slot_done(4), w.s4);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.c.r[4] = A;
        r.f.run(0x0609B240);
        EXPECT_EQ(r.called(), w.want ? V{w.want} : V{});
        EXPECT_EQ(r.f.c.r[0], w.want ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(r.f.get8(A + slot_done(2)), w.s2_after);
        EXPECT_EQ(r.f.get8(A + slot_done(3)), w.s3_after);
        EXPECT_EQ(r.f.get8(A + slot_done(4)), w.s4_after);
    }
}

// The 0x04 button with either horizontal direction makes two calls: the action's setter, then
// F_0606E0E0 with the request in R5. The request has to be filled by the time of the second call.
TEST(St051DashKindChecks, Action161FillsTheBoxRequest) {
    for (uint16_t dir : {0x80, 0x40}) {
        SCOPED_TRACE(dir);
        dashk_rig r;
        r.stubs({game::F_0606AF3E, game::F_0606E0E0});
        const uint32_t q = game::BOX_REQUEST;
        // The fill covers the 4 bytes that must stay untouched, the 2 single bytes and the 9
        // words: 4 + 2 + 18 = 24. A zero word that was never written would read 0xCCCC.
        r.f.fill(q, q + 24, 0xCC);
        r.f.put16(A + act::HELD, dir);
        r.f.put16(A + act::PRESSED, 4);
        r.f.c.r[4] = A;
        r.f.run(0x0609B240);
        // Stops the test on a mismatch, because the second call is indexed right below.
        ASSERT_EQ(r.called(), (V{game::F_0606AF3E, game::F_0606E0E0}));
        EXPECT_EQ(r.f.c.r[0], 1u);
        EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(q));
        EXPECT_EQ(r.f.get32(q), 0xCCCCCCCCu);
        EXPECT_EQ(r.f.get8(q + 4), 184u);
        EXPECT_EQ(r.f.get8(q + 5), 26u);
        // 0xFFE2 is -30 as a signed word.
        const uint16_t words[9] = {8, 0xFFE2, 0, 32, 4, 8, 0, 0, 0};
        for (uint32_t i = 0; i < 9; ++i) EXPECT_EQ(r.f.get16(q + 6 + 2 * i), words[i]) << i;
    }
}

// Down chooses between two pairs and the button within the pair, 0x01 again before 0x04. The
// horizontal bits do not matter: 0x60 with both buttons gives the same routine as 0x20 with 0x01.
TEST(St051DashKindChecks, AirAttacks) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t want;
    };
    const row rows[] = {
        {"down, 0x01", 0x20, 1, game::F_0606B122}, {"down, both", 0x60, 5, game::F_0606B122},
        {"down, 0x04", 0x20, 4, game::F_0606B0DE}, {"0x01", 0x80, 1, game::F_0606B100},
        {"0x04", 0x00, 4, game::F_0606B0BC},       {"nothing pressed", 0x20, 2, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dashk_rig r;
        r.stubs({game::F_0606B122, game::F_0606B0DE, game::F_0606B100, game::F_0606B0BC});
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.c.r[4] = A;
        r.f.run(0x0609B3CC);
        EXPECT_EQ(r.called(), w.want ? V{w.want} : V{});
        EXPECT_EQ(r.f.c.r[0], w.want ? 1u : 0u);
    }
}

}  // namespace
