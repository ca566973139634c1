// Fighter A's checks: the movement check's starters by the held word, action, facing and stance; the
// ground attacks with the back hop; the air attacks; the special moves of the command slots.
#include <gtest/gtest.h>

#include <string>

#include "fighter_a_rig.h"

namespace {

// A slot is 4 bytes wide and its completion byte lies at offset 2, so slot 4 gives COMMANDS + 18
// and slot 14 gives COMMANDS + 58.
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// Each row sets the held word, action, facing and stance on a fresh rig, runs the movement check
// once and expects at most one starter. Nothing carries over from one row to the next.
TEST(St081FighterAChecks, Movement) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, stance;
        uint32_t starter;  // 0: a plain return
        int facing_after;  // -1: unchanged
    };
    // The rows fix the order in which the rules are tried: depth change, jump, turn, then crouch,
    // stand up and walk. A rule that the action blocks lets the later ones have their turn. With
    // 0x0050 held in action 25 the jump bit 0x0010 is refused, but 0x0040 still turns facing 0 to
    // 1. With 0x0060 in action 17 the turn is refused and 0x0020 crouches.
    const row rows[] = {
        {"depth change wins over the jump", 0x8010, 16, 0, 0, game::F_0606C25C, -1},
        {"depth 0x0800", 0x0800, 25, 0, 1, game::F_0606C25C, -1},
        {"jump", 0x0010, 16, 0, 0, game::F_0606AB4E, -1},
        {"no jump in the jump", 0x0010, 25, 0, 0, 0, -1},
        {"jump goes on to the turn", 0x0050, 25, 0, 0, game::F_0606AAAC, 1},
        {"turn from facing 1", 0x0080, 16, 1, 0, game::F_0606AAAC, 0},
        {"turn from facing 0", 0x0040, 16, 0, 0, game::F_0606AAAC, 1},
        {"both bits, facing 0", 0x00C0, 16, 0, 0, game::F_0606AAAC, 1},
        {"both bits, facing 1", 0x00C0, 16, 1, 0, game::F_0606AAAC, 0},
        {"no turn in the turn, crouch", 0x0060, 17, 0, 0, game::F_0606AA5C, -1},
        {"no walk in the turn", 0x0080, 17, 0, 0, 0, -1},
        {"crouched turn", 0x00A0, 20, 1, 1, game::F_0606AAF4, 0},
        {"crouched turn to 1", 0x0040, 16, 0, 1, game::F_0606AAF4, 1},
        {"action 19 no second turn, stands up", 0x0040, 19, 0, 1, game::F_0606AA84, -1},
        {"action 19 down held", 0x0060, 19, 0, 1, 0, -1},
        {"action 20 down held", 0x0020, 20, 0, 1, 0, -1},
        {"action 20 released", 0x0000, 20, 0, 1, game::F_0606AA84, -1},
        {"action 20 upright", 0x0080, 20, 0, 0, 0, -1},
        {"crouch", 0x0020, 16, 0, 0, game::F_0606AA5C, -1},
        {"stand up", 0x0000, 16, 0, 1, game::F_0606AA84, -1},
        {"no stand up in 21", 0x0000, 21, 0, 1, 0, -1},
        {"walk facing 0", 0x0080, 16, 0, 0, game::F_0606AB1C, -1},
        {"walk facing 1 from 1", 0x0040, 1, 1, 0, game::F_0606AB1C, -1},
        {"no walk with up", 0x0090, 16, 0, 0, game::F_0606AB4E, -1},
        {"no walk with down and direction", 0x00A0, 1, 0, 0, game::F_0606AA5C, -1},
        {"walk kept", 0x0080, 22, 0, 0, 0, -1},
        {"walk stops", 0x0001, 22, 0, 0, game::F_0606AA00, -1},
        {"no walk from 23", 0x0080, 23, 0, 0, 0, -1},
        {"facing 2 turns nowhere", 0x00C0, 16, 2, 0, 0, -1},
        {"stand still", 0x0000, 16, 0, 0, 0, -1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fa_rig r;
        r.f.put16(FA + act::HELD, w.held);
        r.f.put8(FA + act::ACTION, w.action);
        r.f.put8(FA + act::FACING, w.facing);
        r.f.put8(FA + act::CROUCH, w.stance);
        r.run(st081::F_0609BAEA);
        std::vector<uint32_t> want;
        if (w.starter) want.push_back(w.starter);
        // The whole call list is compared, so a row without a starter also proves that nothing was
        // called, and a second starter after the right one fails.
        EXPECT_EQ(r.callees(), want);
        for (const call_rec &c : r.f.calls) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(FA));
            // PR must still hold the sentinel on entry to the starter: the check jumps there with
            // its own return address restored, so the starter returns straight to the check's
            // caller.
            EXPECT_EQ(c.pr, SH2_SENTINEL_PR);  // tail calls
        }
        // A row with -1 expects the facing it began with, which also covers facing 2, a value that
        // neither direction bit may change.
        EXPECT_EQ(r.f.get8(FA + act::FACING), w.facing_after < 0 ? w.facing : (uint32_t)w.facing_after);
    }
}

// The shared standing turn, entered by the check's jump (R0 = 187, R3 = 1, R14 pushed).
TEST(St081FighterAChecks, SharedTurn) {
    fa_rig r;
    r.f.put8(FA + act::FACING, 0);
    r.f.put16(FA + act::HELD, 0x0040);
    r.f.put8(FA + act::ACTION, 16);
    r.run(st081::F_0609BAEA);
    // Asserted rather than expected, because calls[0] below would read past the end of an empty
    // list.
    ASSERT_EQ(r.f.calls.size(), 1u);
    EXPECT_EQ(r.f.calls[0].addr, game::F_0606AAAC);
    EXPECT_EQ(r.f.get8(FA + act::FACING), 1u);
}

// The completion byte of slot 4 arms the back hop, which is tried before the ordinary attacks. The
// rest of the choice depends on the held directions and the newly pressed buttons.
TEST(St081FighterAChecks, GroundAttacks) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint8_t action, hop;
        uint32_t starter;
        uint8_t hop_after;
    };
    // Only the value 1 arms the hop, and starting it clears the byte; in action 24 the byte stays
    // 1 and the press 0x0004 starts its normal attack. When both buttons are pressed 0x0001 wins,
    // as with 0x0005 while 0x00A0 is held. Holding both horizontal bits starts nothing, yet adding
    // down (0x00E0) gives the same starter as 0x00A0.
    const row rows[] = {
        {"back hop", 0x0080, 0x0001, 16, 1, st081::F_0609A788, 0},
        {"no back hop in 24", 0x0000, 0x0004, 24, 1, game::F_0606AF0C, 1},
        {"hop byte 2 is not set", 0x0000, 0x0000, 16, 2, 0, 2},
        {"none: 0x0001", 0x0000, 0x0005, 16, 0, game::F_0606AFA2, 0},
        {"none: 0x0004", 0x0000, 0x0004, 16, 0, game::F_0606AF0C, 0},
        {"toward: 0x0001", 0x0080, 0x0001, 16, 0, game::F_0606AFA2, 0},
        {"toward: 0x0004", 0x0040, 0x0004, 16, 0, game::F_0606AF3E, 0},
        {"down: 0x0001", 0x0020, 0x0001, 16, 0, game::F_0606B08A, 0},
        {"down: 0x0004", 0x0020, 0x0004, 16, 0, game::F_0606AFD4, 0},
        {"down no press", 0x0020, 0x0002, 16, 0, 0, 0},
        {"up starts nothing", 0x0010, 0x0005, 16, 0, 0, 0},
        {"down-forward 0x0004", 0x00A0, 0x0004, 16, 0, game::F_0606B006, 0},
        {"down-forward 0x0001", 0x00A0, 0x0005, 16, 0, game::F_0606B08A, 0},
        {"both horizontal", 0x00C0, 0x0005, 16, 0, 0, 0},
        {"down with both horizontal", 0x00E0, 0x0004, 16, 0, game::F_0606B006, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fa_rig r({st081::F_0609A788});
        r.f.put16(FA + act::HELD, w.held);
        r.f.put16(FA + act::PRESSED, w.pressed);
        r.f.put8(FA + act::ACTION, w.action);
        r.f.put8(FA + done_of(4), w.hop);
        const uint32_t r0 = r.run(st081::F_0609BC7A);
        std::vector<uint32_t> want;
        if (w.starter) want.push_back(w.starter);
        EXPECT_EQ(r.callees(), want);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(FA));
        // R0 reports the result to the caller: 1 when an attack or the hop was started, 0 when
        // nothing was.
        EXPECT_EQ(r0, w.starter ? 1u : 0u);
        EXPECT_EQ(r.f.get8(FA + done_of(4)), w.hop_after);
    }
}

// Button 0x0001 is tried first and ignores the held word. Button 0x0004 has two starters, picked
// by the down bit alone: 0x00A0 contains 0x0020 and takes the down one, 0x0080 does not.
TEST(St081FighterAChecks, AirAttacks) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t starter;
    };
    const row rows[] = {
        {"0x0001 wins", 0x0000, 0x0005, game::F_0606B100},
        {"0x0001 down", 0x0020, 0x0001, game::F_0606B100},
        {"0x0004", 0x0080, 0x0004, game::F_0606B0BC},
        {"0x0004 down", 0x00A0, 0x0004, game::F_0606B0DE},
        {"none", 0x0020, 0x0002, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fa_rig r;
        r.f.put16(FA + act::HELD, w.held);
        r.f.put16(FA + act::PRESSED, w.pressed);
        const uint32_t r0 = r.run(st081::F_0609BD7C);
        std::vector<uint32_t> want;
        if (w.starter) want.push_back(w.starter);
        EXPECT_EQ(r.callees(), want);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(FA));
        EXPECT_EQ(r0, w.starter ? 1u : 0u);
    }
}

// A completed slot starts its move only if the button condition is met as well; otherwise the
// check goes on to the later slots. Starting a move uses up its slot.
TEST(St081FighterAChecks, SpecialMoves) {
    struct row {
        const char *name;
        std::vector<uint32_t> slots;  // completed
        uint16_t changed;
        uint8_t facing;
        uint32_t setter;
        // 0 stands for no slot cleared, which works because no row lists slot 0.
        uint32_t cleared;  // the slot cleared
        uint8_t facing_after;
    };
    // Slots 14 and 15 need both 0x0001 and 0x0004, so with 0x0001 alone the first row passes over
    // 14 and starts slot 8's move. Slots 10, 12 and 14 leave the fighter at facing 0, slots 11, 13
    // and 15 at facing 1, and slot 8 keeps the facing. Slots 10 and 11 need no button; 8, 12 and
    // 13 choose their setter by button, 0x0001 first.
    const row rows[] = {
        {"14 needs both bits", {14, 8}, 0x0001, 1, st081::F_0609A7C0, 8, 1},
        {"14", {14}, 0x0005, 1, st081::F_0609A932, 14, 0},
        {"15", {15}, 0x0005, 0, st081::F_0609A932, 15, 1},
        {"14 before 15", {14, 15}, 0x0005, 1, st081::F_0609A932, 14, 0},
        {"8 with 0x0001", {8}, 0x0005, 1, st081::F_0609A7C0, 8, 1},
        {"8 with 0x0004", {8}, 0x0004, 0, st081::F_0609A7F6, 8, 0},
        {"8 without buttons goes on", {8, 10}, 0x0000, 1, st081::F_0609A82C, 10, 0},
        {"11 needs no button", {11}, 0x0000, 0, st081::F_0609A82C, 11, 1},
        {"12 with 0x0001", {12}, 0x0001, 1, st081::F_0609A8A0, 12, 0},
        {"12 with 0x0004", {12}, 0x0004, 1, st081::F_0609A8E8, 12, 0},
        {"13 with 0x0001", {13}, 0x0005, 0, st081::F_0609A8A0, 13, 1},
        {"13 with 0x0004", {13}, 0x0004, 0, st081::F_0609A8E8, 13, 1},
        {"12 without buttons", {12, 13}, 0x0002, 0, 0, 0, 0},
        {"none", {}, 0x0005, 1, 0, 0, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fa_rig r({st081::F_0609A932, st081::F_0609A7C0, st081::F_0609A7F6, st081::F_0609A82C,
                  st081::F_0609A8A0, st081::F_0609A8E8});
        for (uint32_t s : w.slots) r.f.put8(FA + done_of(s), 1);
        r.f.put8(FA + done_of(9), 1);  // no rule reads slot 9
        r.f.put16(FA + act::CHANGED, w.changed);
        r.f.put8(FA + act::FACING, w.facing);
        // No row expects 0xFF, so a setter that is never reached fails the comparison below.
        uint8_t facing_at_call = 0xFF;
        if (w.setter)
            r.f.stub(w.setter, [&](sh2_ctx &) { facing_at_call = (uint8_t)r.f.get8(FA + act::FACING); });
        const uint32_t r0 = r.run(st081::F_0609BE10);
        std::vector<uint32_t> want;
        if (w.setter) want.push_back(w.setter);
        EXPECT_EQ(r.callees(), want);
        EXPECT_EQ(r0, w.setter ? 1u : 0u);
        if (w.setter) {
            // The facing is sampled inside the stub because the turn must be stored before the
            // setter runs; the check after the run alone would also accept a turn made too late.
            EXPECT_EQ(facing_at_call, w.facing_after);
        }
        EXPECT_EQ(r.f.get8(FA + act::FACING), w.facing_after);
        for (uint32_t s : w.slots) {
            SCOPED_TRACE(s);
            // Only the slot that started the move is cleared. In the row with 14 and 15 both
            // complete, 14 goes to 0 and 15 stays 1 for a later run.
            EXPECT_EQ(r.f.get8(FA + done_of(s)), s == w.cleared ? 0u : 1u);
        }
        EXPECT_EQ(r.f.get8(FA + done_of(9)), 1u);
    }
}

}  // namespace
