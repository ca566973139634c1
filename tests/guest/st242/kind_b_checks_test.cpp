// Kind B's command recognisers and input checks: the recognisers in order; the ground attack check by
// the commands, the held direction and the buttons, its hit box and the recharge; the air attack check;
// the two special-move checks' rows in order.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
// Offset from the actor to a command slot's flag: the slots are four bytes each and the flag is
// byte 2, so slot 2 has it at COMMANDS + 10. The checks consume a command by clearing this byte.
uint32_t flag(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// Stubs for the starters the checks can reach, so a test sees which one was chosen without the
// action being started. The caller sets R4 to the actor before each run.
struct check_rig {
    guest_fixture f{&st242_module};
    check_rig() {
        for (uint32_t s :
             {st242::F_0609CC1E, st242::F_0609CC50, st242::F_0609CCB6, st242::F_0609CCE2, st242::F_0609CD50,
              st242::F_0609CD94, st242::F_0609CDCA, st242::F_0609CE38, st242::F_0609CF12, st242::F_0609CF42,
              st242::F_0609CF9E, st242::F_0609CFE4, st242::F_0609D014, st242::F_0609D046, st242::F_0609D078,
              st242::F_0609D0AA, st242::F_0609D0DC, st242::F_0609D134, st242::F_0609D16C, game::F_0606E0E0,
              game::F_0606AED8,  game::F_0606B122,  game::F_0606B0BC,  game::F_0606CE6E,  game::F_0606925C})
            f.stub(s);
        f.fill(A, A + 440, 0);
        // Neither 0 nor 1, so a check that leaves the facing alone can be told from one that
        // writes either value. Rows with facing -1 expect it to survive.
        f.put8(A + act::FACING, 0xEE);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

TEST(St242KindBChecks, Recognisers) {
    check_rig h;
    h.f.c.r[4] = A;
    h.f.run(st242::F_0609FFA8);
    // Pairs of R5 and R6 for the nine calls in order. R6 is the command slot, 8 to 16, the same
    // slots the special-move checks read. Slots 8 and 16 are given the same R5.
    const uint32_t want[9][2] = {{0x06092C50, 8},  {0x06092CFE, 9},  {0x06092CBC, 10},
                                 {0x06092CD4, 11}, {0x06092E96, 12}, {0x06092EAE, 13},
                                 {0x06092FC2, 14}, {0x06092FE0, 15}, {0x06092C50, 16}};
    // Nine recognisers after one opening call; stopping here keeps the indexing below within the
    // list.
    ASSERT_EQ(h.f.calls.size(), 10u);
    EXPECT_EQ(gt_hex(h.f.calls[0].addr), gt_hex(game::F_0606CE6E));
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(want[k][1]);
        EXPECT_EQ(gt_hex(h.f.calls[1 + k].r[5]), gt_hex(want[k][0]));
        EXPECT_EQ(h.f.calls[1 + k].r[6], want[k][1]);
        EXPECT_EQ(h.f.calls[1 + k].r[4], A);
    }
}

TEST(St242KindBChecks, GroundAttackCheck) {
    struct row {
        const char *name;
        uint8_t action;
        std::vector<uint32_t> slots;
        uint16_t held, pressed;
        int16_t points, maximum;
        std::vector<uint32_t> calls;
        int facing;
        // Zero can stand for none because no row uses slot 0.
        uint32_t used;  // the slot cleared (0: none)
    };
    // The commands come before the buttons. Slot 2 is tried before slot 3, so with both set just
    // slot 2 is cleared and the facing becomes 0. Action 23 shuts out slots 2 and 3, and action 24
    // slot 4; a slot shut out keeps its flag, and the check goes on to the buttons. Of the
    // buttons, 0x0001 wins over 0x0004: 0x0005 with no direction gives action 162. The recharge
    // asks for 0x0004 held, not pressed, with points below the maximum, such as 10 of 20.
    const row rows[] = {
        {"slot 2: the dash right", 16, {2, 3}, 0, 0, 0, 0, {st242::F_0609CC1E}, 0, 2},
        {"slot 3: the dash left", 16, {3}, 0, 0, 0, 0, {st242::F_0609CC1E}, 1, 3},
        {"in the dash slots 2 and 3 wait, slot 4 not", 23, {2, 3, 4}, 0, 0, 0, 0, {st242::F_0609CC50}, -1, 4},
        {"in the back dash slot 4 waits", 24, {4}, 0, 0x0001, 0, 0, {st242::F_0609CD94}, -1, 0},
        {"no direction, 0x0001: action 162", 16, {}, 0, 0x0005, 0, 0, {st242::F_0609CD94}, -1, 0},
        {"no direction, 0x0004: action 160", 16, {}, 0, 0x0004, 0, 0, {st242::F_0609CCE2}, -1, 0},
        {"toward, 0x0001: action 163", 16, {}, 0x0040, 0x0001, 0, 0, {st242::F_0609CDCA}, -1, 0},
        {"toward, 0x0004: action 161 and its hit box",
         16,
         {},
         0x0080,
         0x0004,
         0,
         0,
         {st242::F_0609CD50, game::F_0606E0E0},
         -1,
         0},
        {"down, 0x0004: action 168", 16, {}, 0x0020, 0x0004, 0, 0, {st242::F_0609CE38}, -1, 0},
        {"down and toward, 0x0001: action 163", 16, {}, 0x00A0, 0x0001, 0, 0, {st242::F_0609CDCA}, -1, 0},
        {"held 0x0004 below full points: the recharge",
         16,
         {},
         0x0004,
         0,
         10,
         20,
         {st242::F_0609CCB6},
         -1,
         0},
        {"held 0x0004 at full points: nothing", 16, {}, 0x0004, 0, 20, 20, {}, -1, 0},
        {"nothing", 16, {}, 0x0090, 0x0001, 0, 0, {}, -1, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        check_rig h;
        h.f.put8(A + act::ACTION, w.action);
        for (uint32_t s : w.slots) h.f.put8(A + flag(s), 1);
        h.f.put16(A + act::HELD, w.held);
        h.f.put16(A + act::PRESSED, w.pressed);
        h.f.put16(A + act::GAUGE, (uint16_t)w.points);
        h.f.put16(A + act::GAUGE_MAX, (uint16_t)w.maximum);
        h.f.c.r[4] = A;
        h.f.run(st242::F_060A01BC);
        EXPECT_EQ(h.called(), w.calls);
        // R0 tells the caller whether anything was started: 1 with a call, 0 without.
        EXPECT_EQ(h.f.c.r[0], w.calls.empty() ? 0u : 1u);
        EXPECT_EQ(h.f.get8(A + act::FACING), w.facing < 0 ? 0xEEu : (uint32_t)w.facing);
        // A command is used up by the row that takes it; the other flags must stay set so that
        // they can still be honoured later.
        for (uint32_t s : w.slots) EXPECT_EQ(h.f.get8(A + flag(s)), s == w.used ? 0u : 1u) << s;
    }
    // Action 161's hit box.
    check_rig h;
    // The opposite direction bit from the 0x0080 of the row above, so both sides are seen to lead
    // to action 161.
    h.f.put16(A + act::HELD, 0x0040);
    h.f.put16(A + act::PRESSED, 0x0004);
    h.f.c.r[4] = A;
    h.f.run(st242::F_060A01BC);
    const uint32_t b = game::BOX_REQUEST;
    EXPECT_EQ(h.f.get8(b + 4), 184u);
    EXPECT_EQ(h.f.get8(b + 5), 26u);
    // Nine halfwords from +6 to +22 of the request. The second, 0xFFE0, is -32 as a signed value.
    const uint16_t box[9] = {0, 0xFFE0, 0, 48, 32, 16, 32, 0, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(h.f.get16(b + 6 + 2 * i), box[i]) << i;
    // The starter is called first and the hit box last, with the request's address in R5.
    EXPECT_EQ(gt_hex(h.f.calls.back().r[5]), gt_hex(b));
}

TEST(St242KindBChecks, AirAttackCheck) {
    // The guard bit is tested first, so it wins even with both buttons pressed. Then down chooses
    // between two pairs of attacks, and within each pair 0x0001 goes before 0x0004. A direction
    // without a button starts nothing.
    const struct {
        const char *name;
        uint16_t held, pressed;
        uint32_t to;
    } rows[] = {
        {"guard held: action 60", 0x0002, 0x0005, game::F_0606AED8},
        {"down, 0x0001: action 179", 0x0020, 0x0005, game::F_0606B122},
        {"down, 0x0004: action 177", 0x0020, 0x0004, st242::F_0609CF12},
        {"down, no button", 0x0020, 0, 0},
        {"0x0001: action 178", 0, 0x0001, st242::F_0609CF42},
        {"0x0004: action 176", 0, 0x0004, game::F_0606B0BC},
        {"nothing", 0x0080, 0, 0},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        check_rig h;
        h.f.put16(A + act::HELD, w.held);
        h.f.put16(A + act::PRESSED, w.pressed);
        h.f.c.r[4] = A;
        h.f.run(st242::F_060A0358);
        // Exactly one starter or none: a second call after the first match would fail here.
        EXPECT_EQ(h.called(), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        EXPECT_EQ(h.f.c.r[0], w.to ? 1u : 0u);
    }
}

TEST(St242KindBChecks, SpecialMoveChecks) {
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> slots;
        uint16_t changed;
        uint32_t setter;
        uint32_t used;
        int facing;
    };
    const uint32_t one = st242::F_060A0404, two = st242::F_060A05E0;
    // A row needs both its slot's flag and its button bit. With slots 8 and 9 set and 0x0001
    // changed, slot 8 lacks its 0x0004 and stays set while slot 9 is taken. The two checks read a
    // slot differently: slot 13 goes with 0x0004 in the first and with 0x0001 in the second. Slots
    // 10 to 13 also set the facing: 0 for 10 and 12, 1 for 11 and 13.
    const row rows[] = {
        {"slot 8 with 0x0004: action 56", one, {8, 9}, 0x0004, st242::F_0609CF9E, 8, -1},
        {"slot 8 without its bit waits; slot 9: action 220", one, {8, 9}, 0x0001, st242::F_0609D0DC, 9, -1},
        {"0x0002 with slot 11: action 216, facing 1", one, {11}, 0x0002, st242::F_0609CFE4, 11, 1},
        {"0x0001 with slot 12: action 218 at 8.0", one, {12}, 0x0005, st242::F_0609D078, 12, 0},
        {"0x0004 with slot 10: action 216 variant 2", one, {10}, 0x0004, st242::F_0609D046, 10, 0},
        {"0x0004 with slot 13: action 218 at 16.0", one, {13}, 0x0004, st242::F_0609D0AA, 13, 1},
        {"nothing", one, {14, 15, 16}, 0x0007, 0, 0, -1},
        {"second: 0x0001 with slot 13", two, {13}, 0x0001, st242::F_0609D078, 13, 1},
        {"second: 0x0001 with slot 16: action 224, facing kept",
         two,
         {16},
         0x0001,
         st242::F_0609D134,
         16,
         -1},
        {"second: 0x0004 with slot 16", two, {16}, 0x0004, st242::F_0609D16C, 16, -1},
        {"second: slot 10 is not its", two, {10}, 0x0007, 0, 0, -1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        check_rig h;
        for (uint32_t s : w.slots) h.f.put8(A + flag(s), 1);
        // These checks are fed through CHANGED, where the ground and air attack checks take their
        // buttons from PRESSED.
        h.f.put16(A + act::CHANGED, w.changed);
        h.f.c.r[4] = A;
        h.f.run(w.entry);
        EXPECT_EQ(h.called(), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        EXPECT_EQ(h.f.c.r[0], w.setter ? 1u : 0u);
        for (uint32_t s : w.slots) EXPECT_EQ(h.f.get8(A + flag(s)), s == w.used ? 0u : 1u) << s;
        EXPECT_EQ(h.f.get8(A + act::FACING), w.facing < 0 ? 0xEEu : (uint32_t)w.facing);
    }
}

// The movement check from its head (GAME.BIN's standing checks of bit 0, held at 060A0006): the held
// word +418 picks the first starter that fits, by a jump with R14 popped and R4 = the actor, else R0 = the
// action.
TEST(St242KindBChecks, MovementCheck) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t facing, action, stance;
        uint32_t to;  // 0: none
        uint8_t facing_after;
    };
    // Several rows hold more than one condition to fix the order. 0x0802 has the depth-plane bit
    // and 0x0002, and the plane change wins; 0x0012 goes to action 42 and not to the jump. The low
    // turn row shows the check writing the facing itself, since the starter it jumps to is a stub.
    const row rows[] = {
        {"a depth-plane bit: the plane change", 0x0802, 0, 16, 0, game::F_0606C25C, 0},
        {"0x0002 with up: action 42", 0x0012, 0, 16, 0, game::F_0606AE20, 0},
        {"0x0002 with down: action 44", 0x0022, 0, 16, 0, game::F_0606AE7C, 0},
        {"0x0002 alone: action 40", 0x0002, 0, 16, 0, game::F_0606ADC4, 0},
        {"up: the jump", 0x0010, 0, 16, 0, game::F_0606AB4E, 0},
        {"up in action 25: no jump", 0x0010, 0, 25, 0, 0, 0},
        {"facing 1, toward +X: the turn to facing 0", 0x0080, 1, 16, 0, game::F_0606AAAC, 0},
        {"facing 0, toward -X in the low stance: the low turn to facing 1", 0x0040, 0, 18, 1,
         game::F_0606AAF4, 1},
        {"down standing: the low stance", 0x0020, 0, 16, 0, game::F_0606AA5C, 0},
        {"down let go in the stance: the rise", 0, 0, 18, 1, game::F_0606AA84, 0},
        {"facing 0, toward +X: walking", 0x0080, 0, 16, 0, game::F_0606AB1C, 0},
        {"walking with nothing held: standing", 0, 0, 22, 0, game::F_0606AA00, 0},
        {"standing with nothing held: nothing", 0, 0, 16, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Built on the plain fixture because the movement starters are a different set from those
        // the attack checks call.
        guest_fixture f{&st242_module};
        for (uint32_t s : {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4,
                           game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                           game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00})
            f.stub(s);
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, w.held);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::CROUCH, w.stance);
        f.c.r[4] = A;
        f.run(st242::F_060A0006);
        // The starter is entered by a jump as the last step, so one call at most can appear; the
        // check also keeps the list from being indexed when it is empty.
        ASSERT_EQ(f.calls.size(), w.to ? 1u : 0u);
        if (w.to) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.to));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        } else {
            // With nothing started, R0 brings back the action unchanged, unlike the attack checks,
            // which return 0.
            EXPECT_EQ(f.c.r[0], w.action);
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    }
}

// The movement check's rest from the low stance's second turn test (R5 = the held word, R6 = the facing,
// R7 = the held word's 0x0020, R14 = the action, the caller's R14 pushed): the first starter that fits by
// a jump, else R0 = the action.
TEST(St242KindBChecks, MovementCheckRest) {
    struct row {
        const char *name;
        uint32_t held, facing, action;
        uint8_t stance;
        uint32_t to;  // 0: none
        uint8_t facing_after;
    };
    // The action limits each step. Down in action 20 does not start the low stance again, yet the
    // rise still works from there; action 21 skips both the rise and the walk. Walking needs one
    // direction alone, so 0xC0 starts nothing, and action 22 with a direction still held goes on
    // as it is.
    const row rows[] = {
        {"facing 1, toward +X held: the low turn to facing 0", 0x80, 1, 19, 1, game::F_0606AAF4, 0},
        {"facing 0, toward +X held: no turn here; walking", 0x80, 0, 16, 0, game::F_0606AB1C, 0},
        {"down held standing: the low stance", 0x20, 0, 16, 0, game::F_0606AA5C, 0},
        {"down held in action 20: no second low stance", 0x20, 0, 20, 0, 0, 0},
        {"down let go in the stance: the rise", 0, 0, 18, 1, game::F_0606AA84, 0},
        {"the rise in action 20 too", 0, 0, 20, 1, game::F_0606AA84, 0},
        {"action 21 skips the rise and the walk", 0x40, 1, 21, 1, 0, 1},
        {"facing 1, toward -X alone in action 1: walking", 0x40, 1, 1, 0, game::F_0606AB1C, 1},
        {"two directions: no walk", 0xC0, 0, 16, 0, 0, 0},
        {"walking with nothing held: standing", 0, 0, 22, 0, game::F_0606AA00, 0},
        {"walking on: nothing", 0x80, 0, 22, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st242_module};
        for (uint32_t s :
             {game::F_0606AAF4, game::F_0606AA5C, game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00})
            f.stub(s);
        f.fill(A, A + 440, 0);
        f.put8(A + act::CROUCH, w.stance);
        f.put8(A + act::FACING, (uint8_t)w.facing);
        // The run begins in the middle of the routine, past the point where R14 is saved, so the
        // saved value is put on the stack by hand. Without it the closing pop would read the wrong
        // word and leave the stack off by one.
        f.push_arg(0x0A0B0C0Du);
        // R7 is derived from the same held word as R5, because the code entered here expects the
        // down bit to be already split off. For 0x20 held R7 is 0x20, for 0x80 it is 0.
        f.c.r[4] = A, f.c.r[5] = w.held, f.c.r[6] = w.facing, f.c.r[7] = w.held & 0x20u, f.c.r[14] = w.action;
        // Both ways out must end at the caller's return address: the plain return, and the jump to
        // a starter, which returns there in the routine's place.
        EXPECT_EQ(gt_hex(f.run_raw(0x060A0104u)), gt_hex(SH2_SENTINEL_PR));
        // Together these two show that R14 was popped exactly once, whichever way the routine
        // left.
        EXPECT_EQ(gt_hex(f.c.r[14]), "0A0B0C0D");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        ASSERT_EQ(f.calls.size(), w.to ? 1u : 0u);
        if (w.to) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.to));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].r[14]), "0A0B0C0D") << "R14 popped before the jump";
        } else {
            EXPECT_EQ(f.c.r[0], w.action);
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    }
}

}  // namespace
