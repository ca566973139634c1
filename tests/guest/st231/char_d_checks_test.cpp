// Character D's checks: the ground movement's rules in order (and its two inner entries), the command
// moves by slot and changed bit, the ground attacks with the runs, the buttons by direction and the hit
// box, and the air attacks.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st231/st231.h"
#include "st231_rig.h"

namespace {

// Runs the routines that choose an actor's next action and checks which starter each situation
// leads to. Starters are stubs, so the last recorded call names the choice and nothing of the move
// itself runs. Each table row gets its own fixture: it zeroes the actor and loads R4, the test
// writes keys, action and command flags, then runs one routine. The command, ground attack and air
// attack routines also answer in R0, 1 when something started and 0 when not. The last test covers
// a tiny routine that just returns 0.
constexpr uint32_t A = 0x060C1000;
constexpr uint32_t NONE = 0;

struct d_fixture {
    guest_fixture f{&st231_module};
    // The list must hold each starter that the routine under test can reach with the rows given,
    // since these are the calls that get recorded instead of run.
    explicit d_fixture(std::initializer_list<uint32_t> stubs) {
        for (uint32_t a : stubs) f.stub(a);
        f.fill(A, A + 440, 0);
        f.c.r[4] = A;
    }
    // Takes the last call, not the first, because the attack with a hit box calls its starter and
    // then the box routine. An empty list gives 0, which is no routine's address.
    uint32_t target() const { return f.calls.empty() ? NONE : f.calls.back().addr; }
};

TEST(St231CharDChecks, GroundMovement) {
    struct row {
        const char *name;
        uint16_t held;
        // low goes to the crouch field. It selects the low turn and the release to 21 in place of
        // the standing turn.
        uint8_t action, facing, low;
        uint32_t to;
        uint8_t facing_after;
    };
    // clang-format off
    const row rows[] = {
        {"a depth-plane bit first", 0x0812, 16, 0, 0, game::F_0606C25C, 0},
        {"guard with jump: 42, not a jump", 0x0012, 16, 0, 0, game::F_0606AE20, 0},
        {"guard with down: 44", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"guard: 40", 0x0002, 16, 0, 0, game::F_0606ADC4, 0},
        {"jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"in the jump 25: no jump, stop rules", 0x0010, 25, 0, 0, NONE, 0},
        {"facing 1 holding 0x80 in 16: the turn", 0x0080, 16, 1, 0, game::F_0606AAAC, 0},
        {"facing 0 holding 0x40: the turn", 0x0040, 16, 0, 0, game::F_0606AAAC, 1},
        {"in the turn 17: no turn again, no walk", 0x0040, 17, 0, 0, NONE, 0},
        {"low, facing 1 holding 0x80: the low turn", 0x0080, 18, 1, 1, game::F_0606AAF4, 0},
        {"low in 19: no low turn; down held: stays", 0x00A0, 19, 1, 1, NONE, 1},
        {"low, down released: 21", 0x0000, 18, 0, 1, game::F_0606AA84, 0},
        {"low in 21, released: nothing", 0x0000, 21, 0, 1, NONE, 0},
        {"down: 20", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"in 20 holding down: nothing", 0x0020, 20, 0, 0, NONE, 0},
        {"16 facing 0 holding 0x80: the walk", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"1 facing 1 holding 0x40: the walk", 0x0040, 1, 1, 0, game::F_0606AB1C, 1},
        {"18 facing 0 holding 0x80: no walk", 0x0080, 18, 0, 0, NONE, 0},
        {"22 without a direction: 16", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"22 low, released: 21 before the stop", 0x0000, 22, 0, 1, game::F_0606AA84, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        d_fixture t({game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4, game::F_0606AB4E,
                     game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA84, game::F_0606AA5C, game::F_0606AB1C,
                     game::F_0606AA00});
        t.f.put16(A + act::HELD, w.held);
        t.f.put8(A + act::ACTION, w.action);
        t.f.put8(A + act::FACING, w.facing);
        t.f.put8(A + act::CROUCH, w.low);
        // The rules run in order and the first match ends the routine. Held 0x0812 has a depth
        // bit, guard and jump together and takes the depth starter; 0x0012 takes the guard, and
        // the jump is reached with 0x0010 alone. The turn comes before down and the walk, and the
        // stop is last.
        t.f.run(st231::F_0609D5FA);
        EXPECT_EQ(gt_hex(t.target()), gt_hex(w.to));
        if (w.to != NONE) {
            EXPECT_EQ(gt_hex(t.f.calls.back().r[4]), gt_hex(A));
            // The starter is entered with PR unchanged, so it returns directly to the routine's
            // caller.
            EXPECT_EQ(gt_hex(t.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "by a jump";
        }
        // A turn flips the facing before its starter runs: facing 1 with 0x80 held gives 0, facing
        // 0 with 0x40 gives 1. In action 17 or 19 the turn is skipped and the facing stays.
        EXPECT_EQ(t.f.get8(A + act::FACING), w.facing_after);
    }
    // The inner entries take the action, the held word, the facing and held & 0x20 in registers.
    struct inner {
        uint32_t entry, action, held, facing;
        uint8_t low;
        uint32_t to;
    };
    const inner inners[] = {
        {0x0609D6D2, 16, 0x0040, 0, 1, game::F_0606AAF4},
        {0x0609D6D2, 16, 0x0080, 0, 0, game::F_0606AB1C},
        {0x0609D718, 16, 0x0020, 0, 0, game::F_0606AA5C},
        {0x0609D718, 22, 0x0000, 0, 0, game::F_0606AA00},
    };
    for (const inner &w : inners) {
        SCOPED_TRACE(gt_hex(w.entry));
        d_fixture t({game::F_0606AAF4, game::F_0606AB1C, game::F_0606AA5C, game::F_0606AA00});
        t.f.put8(A + act::CROUCH, w.low);
        const uint32_t r14 = t.f.c.r[14];
        // R14 is the one register saved at these entries, so a single word stands in for the
        // frame.
        t.f.push_arg(r14);
        // The action is expected in R0 and R14 both, so they are loaded with the same value.
        t.f.c.r[0] = t.f.c.r[14] = w.action;
        // R7 is derived from the held word and must agree with it: 0x0020 gives 0x20 and leads to
        // the down starter, 0x0000 gives 0 and lets action 22 stop.
        t.f.c.r[5] = w.held, t.f.c.r[6] = w.facing, t.f.c.r[7] = w.held & 0x20;
        t.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(t.target()), gt_hex(w.to));
        // Read from the call record, so R14 has to be restored before the jump to the starter, not
        // merely by the end.
        EXPECT_EQ(gt_hex(t.f.calls.back().r[14]), gt_hex(r14));
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

TEST(St231CharDChecks, CommandMoves) {
    struct row {
        const char *name;
        uint32_t flag;  // the completed slot's flag, 0: none
        uint16_t changed;
        uint8_t facing_before;
        uint32_t to;
        uint8_t facing;
        bool flag_cleared;
    };
    // Flag offsets are 290 + 4 * slot: slot 8 gives 322 and slot 13 gives 342.
    const uint32_t S8 = 322, S9 = 326, S10 = 330, S11 = 334, S12 = 338, S13 = 342;
    // clang-format off
    const row rows[] = {
        {"slot 8, both bits: 216", S8, 0x0005, 7, st231::F_0609CE70, 7, true},
        {"slot 8, 0x0004: 217", S8, 0x0004, 7, st231::F_0609CE3E, 7, true},
        {"slot 8 without a bit keeps its flag", S8, 0x0000, 7, NONE, 7, false},
        {"slot 9 on no bit: 222", S9, 0x0000, 7, st231::F_0609CFB0, 7, true},
        {"slot 10, 0x0001: 218 facing 0", S10, 0x0001, 7, st231::F_0609CF08, 0, true},
        {"slot 11, 0x0004: 219 facing 1", S11, 0x0004, 7, st231::F_0609CED0, 1, true},
        {"slot 12, 0x0001: 220 facing 0", S12, 0x0001, 7, st231::F_0609CF78, 0, true},
        {"slot 13, 0x0004: 221 facing 1", S13, 0x0004, 7, st231::F_0609CF40, 1, true},
        {"slot 13, 0x0002: nothing", S13, 0x0002, 7, NONE, 7, false},
        {"no slot", 0, 0x0005, 7, NONE, 7, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        d_fixture t({st231::F_0609CE70, st231::F_0609CE3E, st231::F_0609CFB0, st231::F_0609CF08,
                     st231::F_0609CED0, st231::F_0609CF78, st231::F_0609CF40});
        // Offset 0 means that no slot is completed; writing it would change the actor's first
        // byte.
        if (w.flag) t.f.put8(A + w.flag, 1);
        t.f.put8(A + act::FACING, w.facing_before);
        t.f.put16(A + act::CHANGED, w.changed);
        t.f.run(st231::F_0609D9B0);
        EXPECT_EQ(gt_hex(t.target()), gt_hex(w.to));
        // R0 tells the caller whether a move started, so it has to be 0 also when a flag is set
        // but its button bit is missing.
        EXPECT_EQ(t.f.c.r[0], w.to == NONE ? 0u : 1u);
        // Slots 10 and 12 force facing 0, slots 11 and 13 force facing 1; slots 8 and 9 leave the
        // 7 in place.
        EXPECT_EQ(t.f.get8(A + act::FACING), w.facing);
        if (w.flag) {
            // A flag is used up just when its move starts. A slot still waiting for its button
            // keeps the 1.
            EXPECT_EQ(t.f.get8(A + w.flag), w.flag_cleared ? 0u : 1u);
        }
    }
    // Slot 8 without a bit lets slot 9 act.
    d_fixture t({st231::F_0609CFB0});
    // The changed word is 0 from the fill, so slot 8 lacks its button while slot 9 needs none.
    t.f.put8(A + S8, 1), t.f.put8(A + S9, 1);
    t.f.run(st231::F_0609D9B0);
    EXPECT_EQ(gt_hex(t.target()), gt_hex(st231::F_0609CFB0));
    EXPECT_EQ(t.f.get8(A + S8), 1u);
    EXPECT_EQ(t.f.get8(A + S9), 0u);
}

TEST(St231CharDChecks, GroundAttacks) {
    struct row {
        const char *name;
        // The flags of slots 2, 3 and 4. Slots 2 and 3 start a run from action 16, slot 4 belongs
        // to action 23 and goes before them there.
        uint8_t action, s2, s3, s4;
        uint16_t held, pressed;
        uint32_t to;
        uint8_t facing;
    };
    // clang-format off
    const row rows[] = {
        {"slot 2: the run, facing 0", 16, 1, 1, 1, 0, 0, st231::F_0609CD72, 0},
        {"slot 3: the run, facing 1", 16, 0, 1, 0, 0, 0, st231::F_0609CD72, 1},
        {"in 23: slot 4", 23, 1, 1, 1, 0, 0, st231::F_0609CDA4, 7},
        {"in 24: slot 4 not looked at", 24, 0, 0, 1, 0, 0x0001, game::F_0606AF70, 7},
        {"no direction, 1: 162", 16, 0, 0, 0, 0, 0x0005, game::F_0606AF70, 7},
        {"no direction, 2: 160", 16, 0, 0, 0, 0, 0x0004, game::F_0606AF0C, 7},
        {"one direction, 1: 163", 16, 0, 0, 0, 0x0040, 0x0001, game::F_0606AFA2, 7},
        {"one direction, 2: 161 with its box", 16, 0, 0, 0, 0x0080, 0x0004, game::F_0606E0E0, 7},
        {"down, 1: 170", 16, 0, 0, 0, 0x0020, 0x0001, game::F_0606B058, 7},
        {"down, 2: 168", 16, 0, 0, 0, 0x0020, 0x0004, st231::F_0609CE06, 7},
        {"down and a direction, 1: 170", 16, 0, 0, 0, 0x0060, 0x0001, game::F_0606B058, 7},
        {"up and a direction, 1: nothing", 16, 0, 0, 0, 0x0050, 0x0001, NONE, 7},
        {"down, no button: nothing", 16, 0, 0, 0, 0x0020, 0x0000, NONE, 7},
    };
    // clang-format on
    const int16_t box[] = {16, -24, 0, 16, 24, 8, 48, -16, 0};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        d_fixture t({st231::F_0609CD72, st231::F_0609CDA4, game::F_0606AF70, game::F_0606AF0C,
                     game::F_0606AFA2, game::F_0606AF3E, game::F_0606E0E0, game::F_0606B058,
                     st231::F_0609CE06});
        // Filled with 0xEE so that a request left alone can be told from one written with zeros.
        // The 24 bytes end exactly after the nine words: 6 + 2 * 9.
        t.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        t.f.put8(A + act::ACTION, w.action);
        t.f.put8(A + act::FACING, 7);
        t.f.put8(A + 298, w.s2), t.f.put8(A + 302, w.s3), t.f.put8(A + 306, w.s4);
        t.f.put16(A + act::HELD, w.held);
        t.f.put16(A + act::PRESSED, w.pressed);
        t.f.run(st231::F_0609D7A8);
        // Button bit 0x0001 goes before 0x0004, so pressed 0x0005 gives the first button's attack.
        // Down decides before the sideways keys: 0x0060 acts like 0x0020, while up with a
        // direction (0x0050) starts nothing.
        EXPECT_EQ(gt_hex(t.target()), gt_hex(w.to));
        EXPECT_EQ(t.f.c.r[0], w.to == NONE ? 0u : 1u);
        EXPECT_EQ(t.f.get8(A + act::FACING), w.facing);
        // The flag a run used is cleared, the others kept.
        const bool run = w.to == st231::F_0609CD72, back = w.to == st231::F_0609CDA4;
        // Slot 2 is tried before slot 3, so slot 3's flag is cleared just when slot 2 was 0. Flags
        // 1, 1, 1 in action 16 end as 0, 1, 1; in action 23 they end as 1, 1, 0.
        EXPECT_EQ(t.f.get8(A + 298), run && w.s2 ? 0u : w.s2);
        EXPECT_EQ(t.f.get8(A + 302), run && !w.s2 ? 0u : w.s3);
        EXPECT_EQ(t.f.get8(A + 306), back ? 0u : w.s4);
        const bool boxed = w.to == game::F_0606E0E0;
        if (boxed) {
            // An ASSERT, because the next lines index both calls and must not run on a shorter
            // list.
            ASSERT_EQ(t.f.calls.size(), 2u);
            EXPECT_EQ(gt_hex(t.f.calls[0].addr), gt_hex(game::F_0606AF3E));
            // The box routine takes the request's address in R5 beside the actor in R4, so the
            // request must be filled before this second call.
            EXPECT_EQ(gt_hex(t.f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
            EXPECT_EQ(t.f.get8(game::BOX_REQUEST + 4), 184u);
            EXPECT_EQ(t.f.get8(game::BOX_REQUEST + 5), 28u);
            for (int k = 0; k < 9; ++k)
                EXPECT_EQ((int16_t)t.f.get16(game::BOX_REQUEST + 6 + 2 * k), box[k]) << k;
        } else {
            EXPECT_EQ(t.f.get16(game::BOX_REQUEST + 6), 0xEEEEu);
        }
        for (const call_rec &r : t.f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
    }
}

TEST(St231CharDChecks, AirAttacks) {
    struct row {
        uint16_t held, pressed;
        uint32_t to;
    };
    // Down matters for bit 0x0001 alone: it swaps F_0606B100 for F_0606B122. Bit 0x0004 gives the
    // same attack with or without down, and 0x0005 counts as the first button.
    const row rows[] = {
        {0x0020, 0x0005, game::F_0606B122},
        {0x0000, 0x0001, game::F_0606B100},
        {0x0020, 0x0004, game::F_0606B0BC},
        {0x0000, 0x0004, game::F_0606B0BC},
        {0x0020, 0x0002, NONE},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.held) + " " + gt_hex(w.pressed));
        d_fixture t({game::F_0606B122, game::F_0606B100, game::F_0606B0BC});
        t.f.put16(A + act::HELD, w.held);
        t.f.put16(A + act::PRESSED, w.pressed);
        t.f.run(st231::F_0609D91A);
        EXPECT_EQ(gt_hex(t.target()), gt_hex(w.to));
        EXPECT_EQ(t.f.c.r[0], w.to == NONE ? 0u : 1u);
    }
}

}  // namespace

namespace {

// Past the command moves: the kernel's one-instruction return routine, R0 = 0 and nothing else.
TEST(St231CharDChecks, ZeroReturnPastTheCommandMoves) {
    guest_fixture f(&st231_module);
    // Each register gets its own pattern, so a copy from one register to another would show as
    // well as a plain overwrite.
    for (int r = 0; r < 8; ++r) f.c.r[r] = 0xA5A50000u + (uint32_t)r;
    f.run(0x0609DAE4);
    EXPECT_EQ(f.c.r[0], 0u);
    for (int r = 1; r < 8; ++r) EXPECT_EQ(f.c.r[r], 0xA5A50000u + (uint32_t)r) << "R" << r;
    // The empty list allows no write to RAM at all.
    f.expect_ram_only({});
}

}  // namespace
