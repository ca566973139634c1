// Kind A's movement, attack and air-attack selections by the pad words.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st092/st092.h"
#include "runtime.h"
#include "stage/kind_a_attack_cases.h"

namespace {

// Sets a fighter's pad words, action, facing and stance or completion bytes, runs one selection
// routine, and looks at which setter it reached. The setters are stubs, so any change to the
// facing or to a completion byte comes from the selection itself. The last test skips the
// selection and enters its clearing tail directly, with the stack frame built by hand.
constexpr uint32_t A = 0x060C1000u;

// Command slots are four bytes apart and the completion byte is the third of each: slot 4's is at
// COMMANDS + 18.
constexpr uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

// The rows follow the order of the tests in the selection. Many hold more than one direction or
// start in a particular action, to show which test comes first or is skipped.
TEST(St092KindAChoices, MovementSelection) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, stance;
        // The setter expected, or 0 when the selection must return without calling one.
        uint32_t to;
        // The facing is checked even when no setter runs. A turn or a walk sets 0 for 0x0080 and 1
        // for 0x0040, while facing 2 must be left alone.
        uint8_t facing_after;
    };
    // clang-format off
    const row rows[] = {
        {"0x0800 wins", 0x08FF, 16, 0, 0, game::F_0606C25C, 0},
        {"0x0012: action 42 before the jump", 0x0012, 16, 0, 0, game::F_0606AE20, 0},
        {"0x0022: action 44", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"0x0002: action 40", 0x0002, 16, 0, 0, game::F_0606ADC4, 0},
        {"jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"0x0090 in a jump, facing 1: the turn", 0x0090, 25, 1, 0, game::F_0606AAAC, 0},
        {"turning with facing 1 and 0x80 in stance 0: nothing", 0x0080, 17, 1, 0, 0, 1},
        {"turning in stance 1: action 19", 0x0080, 17, 1, 1, game::F_0606AAF4, 0},
        {"action 19 skips the low turn: out of the stance", 0x0040, 19, 0, 1, game::F_0606AA84, 0},
        {"into the stance", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"0x00A0 facing 0 in stance 0: the stance, no walk", 0x00A0, 16, 0, 0, game::F_0606AA5C, 0},
        {"action 20 skips into the stance", 0x0020, 20, 0, 0, 0, 0},
        {"action 21: only the stop", 0x0000, 21, 0, 1, 0, 0},
        {"walk right", 0x0080, 1, 0, 0, game::F_0606AB1C, 0},
        {"walk left through the walk's tail", 0x0040, 16, 1, 0, game::F_0606AB1C, 1},
        {"walking: no new walk", 0x0080, 22, 0, 0, 0, 0},
        {"walking without a direction: stand", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"facing 2: no turn, no walk", 0x00C0, 16, 2, 0, 0, 2},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st092_module);
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, w.held);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::CROUCH, w.stance);
        // Every setter in the table is stubbed for each row, so a wrong choice is reported as a
        // wrong address.
        for (uint32_t a : {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4,
                           game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                           game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00})
            f.stub(a);
        f.c.r[4] = A;
        f.run(0x0609B30A);
        // Exactly one setter or none. An assertion is needed because the record is indexed next.
        ASSERT_EQ(f.calls.size(), w.to ? 1u : 0u);
        if (w.to) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.to));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a jump, returning to the caller";
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    }
}

TEST(St092KindAChoices, AttackSelectionHeld) {
    stage_kind_a_attack_cases::selection(stage_held_at{&st092_module, 0});
    stage_kind_a_attack_cases::air(stage_held_at{&st092_module, 0});
}

TEST(St092KindAChoices, AttackAndAirSelection) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action;
        // Slots marked complete before the run. Listing two shows the priority: with 2 and 3 both
        // complete, slot 2 is used up and slot 3 stays complete.
        std::vector<uint32_t> done;
        uint16_t held, pressed;
        uint32_t to;
        // The one slot whose byte must go back to 0. Here 0 means none, which works because no row
        // marks slot 0 complete.
        uint32_t cleared;
        // The facing the selection must write, or -1 when it must not touch it.
        int facing;
    };
    // The ground selection and the air selection; both take the fighter in R4 and return 1 in R0
    // when a move was started.
    const uint32_t AT = 0x0609B4BA, AIR = 0x0609B630;
    // clang-format off
    const row rows[] = {
        {"slots 2 and 3: only slot 2, facing 0", AT, 16, {2, 3}, 0, 0, st092::F_0609A746, 2, 0},
        {"slot 3: facing 1", AT, 16, {3}, 0, 0, st092::F_0609A746, 3, 1},
        {"in action 23 slot 4 still", AT, 23, {2, 4}, 0, 0, st092::F_0609A778, 4, -1},
        {"in action 24: slot 4 skipped, the buttons", AT, 24, {4}, 0, 1, game::F_0606AF70, 0, -1},
        {"no direction, both buttons: the first", AT, 16, {}, 0, 5, game::F_0606AF70, 0, -1},
        {"no direction, second", AT, 16, {}, 0, 4, game::F_0606AF0C, 0, -1},
        {"a direction, first", AT, 16, {}, 0x40, 1, game::F_0606AFA2, 0, -1},
        {"the stance direction, first", AT, 16, {}, 0x20, 1, game::F_0606B058, 0, -1},
        {"the stance direction, second", AT, 16, {}, 0x20, 4, game::F_0606AFD4, 0, -1},
        {"0x00A0, second: the stance's buttons", AT, 16, {}, 0xA0, 4, game::F_0606AFD4, 0, -1},
        {"0x0090 with a button: nothing", AT, 16, {}, 0x90, 1, 0, 0, -1},
        {"nothing pressed", AT, 16, {}, 0, 0, 0, 0, -1},
        {"air: the 0x0002 group wins", AIR, 16, {}, 0x22, 1, game::F_0606AED8, 0, -1},
        {"air, stance, first", AIR, 16, {}, 0x20, 5, game::F_0606B100, 0, -1},
        {"air, stance, second", AIR, 16, {}, 0x20, 4, game::F_0606B0DE, 0, -1},
        {"air, second", AIR, 16, {}, 0, 4, game::F_0606B0BC, 0, -1},
        {"air, nothing", AIR, 16, {}, 0x20, 0, 0, 0, -1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st092_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        // No row expects 7 to be written, so finding it afterwards proves the facing was left
        // alone.
        f.put8(A + act::FACING, 7);
        for (uint32_t n : w.done) f.put8(A + done_of(n), 1);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        if (w.to) f.stub(w.to);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(f.c.r[0], w.to ? 1u : 0u);
        ASSERT_EQ(f.calls.size(), w.to ? 1u : 0u);
        if (w.to) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.to));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
        // Slots that were complete but not used must stay complete, so a skipped command is not
        // lost.
        for (uint32_t n : w.done) EXPECT_EQ(f.get8(A + done_of(n)), n == w.cleared ? 0u : 1u) << "slot " << n;
        EXPECT_EQ((int)f.get8(A + act::FACING), w.facing < 0 ? 7 : w.facing);
    }
    // Action 161 with a direction and the second button: the setter, then one box for the actor.
    guest_fixture b(&st092_module);
    b.fill(A, A + 440, 0);
    // The 24 bytes cover the whole request up to its last word, and the fill makes unwritten ones
    // stand out.
    b.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
    b.put16(A + act::HELD, 0x80);
    b.put16(A + act::PRESSED, 4);
    b.stub(st092::F_0609A7B2);
    b.stub(game::F_0606E0E0);
    b.c.r[4] = A;
    b.run(0x0609B4BA);
    // Two calls in order: the move's setter, then the box request, whose arguments are checked at
    // index 1.
    ASSERT_EQ(b.calls.size(), 2u);
    EXPECT_EQ(gt_hex(b.calls[1].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(b.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
    const uint32_t q = game::BOX_REQUEST;
    EXPECT_EQ(b.get8(q + 4), 184u);
    EXPECT_EQ(b.get8(q + 5), 26u);
    const uint16_t words[] = {8, 0xFFD0, 0, 32, 8, 8, 32, 0, 0};
    // Nine words from +6 to +22, ending exactly at the 24 bytes filled above. The second, 0xFFD0,
    // is -48 as a signed word.
    for (unsigned k = 0; k < 9; ++k) EXPECT_EQ(b.get16(q + 6 + 2 * k), words[k]) << "+" << 6 + 2 * k;
    EXPECT_EQ(b.c.r[0], 1u);
}

// 0609B526: the selection's tail entered by a jump (R14 = the actor, R13 = 0, R0 = a completion byte's
// offset, the frame and its word pushed): only that byte cleared, R0 = 1, the frame dropped and popped.
TEST(St092KindAChoices, ClearTail) {
    for (uint32_t slot : {4u, 2u, 15u}) {
        SCOPED_TRACE(slot);
        guest_fixture f(&st092_module);
        // Fills with 1 so that all the completion bytes start set and a stray clear in a
        // neighbouring slot would be seen.
        f.fill(A, A + 440, 1);
        // Taken before the pushes, so the stack must end exactly here once the tail has dropped
        // the direction word and popped the five saved values.
        const uint32_t sp = f.c.r[15];
        // Pushes R14 first and R11 last, each value ending in its register's number; the return
        // address and the direction word then go on top.
        for (uint32_t r = 14; r >= 11; --r) f.push_arg(0x11110000u + r);
        f.push_arg(SH2_SENTINEL_PR);
        f.push_arg(0x0080);  // the direction bits
        f.c.r[14] = A;
        f.c.r[13] = 0;
        f.c.r[0] = done_of(slot);
        f.run_raw(0x0609B526u);
        // Looks at 24 slots, not just the one named in R0, to show that a single byte was cleared.
        for (uint32_t n = 0; n < 24; ++n)
            EXPECT_EQ(f.get8(A + done_of(n)), n == slot ? 0u : 1u) << "slot " << n;
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_EQ(gt_hex(f.c.next), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "1111000E");
        EXPECT_EQ(gt_hex(f.c.r[11]), "1111000B");
        // The tail runs after the setter, so it must not start a move of its own.
        EXPECT_TRUE(f.calls.empty());
    }
}

}  // namespace
