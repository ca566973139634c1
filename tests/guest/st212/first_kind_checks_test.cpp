// The first character kind's checks: ST183.BIN's fighter kind A's rules at this stage's shift (0x21B8
// lower) and the entries inside them: the movement check past its held word's load, at its low turn's
// facing store, its walk's facing test and its stop's branch; the attack check's direction-0x0020
// rules; the command check's later moves and the reduced check's button moves.
#include <gtest/gtest.h>

#include "guest/st183/st183.h"
#include "guest/st212/module.h"
#include "stage/fighter_checks_cases.h"
#include "stage/fighter_movement_cases.h"

namespace {

// The shift is kept as a 32-bit two's complement value, 0xFFFFDE48, so that adding it to an
// address wraps around and moves it down: 0x0609DAD0 + D gives 0x0609B918.
constexpr uint32_t D = (uint32_t)-0x21B8;

// Runs the shared case tables against this stage's module. A failure here but not in the tests
// below points at a path from a routine's normal entry, since the tests below start in the middle
// of the routines.
TEST(St212FirstKindChecks, Shared) {
    fighter_checks::attack_cases(&st212_module, D);
    fighter_checks::air_cases(&st212_module, D);
    fighter_checks::command_cases(&st212_module, D);
    // The two movement tables take the address of the entry itself, where the three above take the
    // shift D. If the overlay's layout changes, these two literals have to be changed apart from
    // D.
    fighter_movement::movement_cases(&st212_module, 0x0609B632);
    fighter_movement::facing1_cases(&st212_module, 0x0609B704);
}

// The movement check inside, R14 pushed: R3, R5 (and T, R6, R14) as each entry finds them.
TEST(St212FirstKindChecks, MovementInside) {
    using namespace fighter_movement;
    // One start state and its expected end. The registers are given apart from the record's bytes
    // so that a row can make the two disagree and show which one the code uses at that entry.
    struct row {
        const char *name;
        uint32_t entry, r3, r5, r2;
        // The SH-2 T flag as the compare or test just before the entry would have left it. The
        // entries at a conditional branch depend on it alone to choose a side.
        bool t;
        uint8_t action, facing, low;  // the record's; R14 = the action, R6 = the facing
        // The setter the run has to end in, or 0 when none may be called.
        uint32_t setter;
        uint8_t facing_after;
    };
    // R5 carries stray high bits in the first rows: 0x30012 has to count as 0x0012 once cut to 16
    // bits. The mask in R3 decides what is stopped before the walk: 0xA800 includes 0x2000, but
    // 0x2080 & 0x0800 is 0, so with R3 = 0x0800 the word gets through and its 0x80 starts the
    // walk. The walk rows pair facing 0 with 0x80 and facing 1 with 0x40, and both bits together,
    // 0xC0, start nothing.
    const row rows[] = {
        {"the mask in R3: 0x0800 alone passes", 0x0609B63A, 0x0800, 0x10800, 0, false, 16, 0, 0,
         game::F_0606C25C, 0},
        {"R5 made 16-bit: 0x12 is action 42", 0x0609B63A, 0xA800, 0x30012, 0, false, 16, 0, 0,
         game::F_0606AE20, 0},
        {"the action read here: 25 holds the jump", 0x0609B63A, 0xA800, 0x10, 0, false, 25, 0, 0, 0, 0},
        {"the low posture, R7 its 0x0020", 0x0609B63A, 0xA800, 0x10020, 0, false, 16, 0, 0, game::F_0606AA5C,
         0},
        {"another mask lets 0x2000 through to the walk", 0x0609B63A, 0x0800, 0x2080, 0, false, 16, 0, 0,
         game::F_0606AB1C, 0},
        {"the low turn writes R2", 0x0609B744, 0, 0, 1, false, 19, 0, 1, game::F_0606AAF4, 1},
        {"walk, T (facing 0) and 0x80", 0x0609B7B2, 0, 0x80, 0, true, 16, 0, 0, game::F_0606AB1C, 0},
        {"walk, facing 1 and 0x40", 0x0609B7B2, 0, 0x40, 0, false, 16, 1, 0, game::F_0606AB1C, 1},
        {"walk, T but 0xC0: nothing", 0x0609B7B2, 0, 0xC0, 0, true, 16, 0, 0, 0, 0},
        {"no walk, action 22 and no direction: stop", 0x0609B7B2, 0, 0, 0, false, 22, 0, 0, game::F_0606AA00,
         0},
        {"stop by T", 0x0609B7E2, 0, 0x80, 0, true, 22, 0, 0, game::F_0606AA00, 0},
        {"T clear: the return", 0x0609B7E2, 0, 0, 0, false, 22, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // A new rig for each row, so that no record byte, logged call or stack word from one row
        // can reach the next.
        move_rig r(&st212_module);
        // Stands for the caller's R14, which the routine pushed before the point where the run
        // starts. Without it the closing pop would read a foreign word and leave the stack four
        // bytes off.
        r.f.push_arg(0x0A00000E);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::CROUCH, w.low);
        r.f.c.r[3] = w.r3, r.f.c.r[5] = w.r5, r.f.c.r[2] = w.r2, r.f.c.t = w.t;
        // For the first entry R14 gets 16 whatever the record holds. In the row with action 25 the
        // two differ, and the expected outcome of no call is reached only if the action is loaded
        // from the record after the entry.
        r.f.c.r[6] = w.facing, r.f.c.r[14] = w.entry == 0x0609B63A ? 16 : w.action;  // loaded there
        r.f.run_raw(w.entry);
        // R7 has to hold the 0x0020 bit of the held word: 0x10020 gives 0x20, and 0x30012 gives 0.
        // The row that ends in the 0x0800 setter is left out of this comparison.
        if (w.entry == 0x0609B63A && w.setter != game::F_0606C25C) {
            EXPECT_EQ(r.f.c.r[7], w.r5 & 0x20u);
        }
        EXPECT_EQ(gt_hex(r.outcome()), gt_hex(w.setter));
        // Only the low turn row changes the facing, from 0 to the 1 given in R2; in the others
        // this shows that no stray store took place.
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        // The marker pushed before the run has to come back in R14, and the next check has the
        // stack pointer where it was before that push. Together they show that each path leaves
        // through a balanced return.
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A00000E");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

// The attack check's direction-0x0020 rules, its frame and longword in place (R0 = the group, R6 = the
// held word, R5 and R4 the buttons 0x0001 and 0x0004).
TEST(St212FirstKindChecks, AttackDownRules) {
    using namespace fighter_checks;
    // The direction group and the whole held word are separate inputs because they arrive in
    // different registers, and the two buttons come already masked: b1 is 1 or 0 and b4 is 4 or 0.
    struct row {
        const char *name;
        uint32_t group, held, b1, b4, setter, result;
    };
    // The first two rows reach a setter in two ways: a group of exactly 0x20 with the first
    // button, and 0xA0, where 0x20 is only one of two directions, with the second. The last has a
    // button but lacks 0x20 (0x10 & 0x20 is 0), so it must return 0 without a call.
    const row rows[] = {
        {"down exactly, 0x0001", 0x20, 0x20, 1, 4, game::F_0606B058, 1},
        {"down with forward, 0x0004", 0xA0, 0xA0, 0, 4, game::F_0606AFD4, 1},
        {"up alone: nothing", 0x10, 0x10, 1, 0, NONE, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        check_rig r(&st212_module, D);
        // Rebuilds the frame in the order the routine pushes it: R14, R13, R12, R11, PR, then its
        // one local longword. The last value pushed is the first released, so a changed order
        // would put a register marker into PR. The local is 0 here, as the group is handed over in
        // R0.
        for (uint32_t v : {0x0A00000Eu, 0x0A00000Du, 0x0A00000Cu, 0x0A00000Bu, 0x0A000010u, 0u})
            r.f.push_arg(v);
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[11] = 1;
        r.f.c.r[0] = w.group, r.f.c.r[6] = w.held, r.f.c.r[5] = w.b1, r.f.c.r[4] = w.b4;
        r.f.run_raw(0x0609B918);
        // The result tells the caller whether a move was started: 1 goes with a setter call and 0
        // with NONE.
        EXPECT_EQ(r.f.c.r[0], w.result);
        EXPECT_EQ(gt_hex(r.first()), gt_hex(w.setter));
        // The return address has to come from the pushed frame, not from whatever the setter call
        // left in PR.
        EXPECT_EQ(gt_hex(r.f.c.pr), "0A000010");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

// The attack check inside, its frame and longword (the direction group) in place, R14 = the actor, R13
// = 0, R11 = 1; and the air attack check inside, PR pushed (its longword too from 0609B9A4 on).
TEST(St212FirstKindChecks, AttackEntriesInside) {
    using namespace fighter_checks;
    // One start inside the attack check. Registers an entry does not depend on are left 0 in its
    // row.
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t group, pressed;  // the longword's halfword, the record's newly pressed word
        std::vector<uint32_t> slots;
        uint32_t r0, r3, r4, r5, r6, r7, r12;
        bool t;
        // The return address seen by the setter tells apart call sites that share a setter:
        // F_0606AFD4 is reached once with 0x0609B934 and elsewhere with 0x0609B982, so the
        // setter's address alone would not prove which path ran.
        uint32_t result, setter, ret;
    };
    // Q is the request record that the box rows fill in, and E0 the routine that is given it in
    // R5, with the actor in R4.
    const uint32_t Q = game::BOX_REQUEST, E0 = game::F_0606E0E0;
    // The first rows step through the slot rules by R4: at 16 slots 2 and 3 are taken, at 23 slot
    // 2 is passed over and slot 4 taken, and at 24 slot 4 is passed over too and the buttons
    // decide. In the rows with no direction R4 & R7 is the test: 4 & 4 starts a move, 4 & 1 is 0
    // and starts none, and a set R5 wins before either is looked at.
    const row rows[] = {
        {"slots by R4 = 16: slot 2",
         0x0609B80E,
         0,
         0,
         {2},
         0,
         0,
         16,
         0,
         0,
         0,
         0,
         false,
         1,
         0x06099F36u,
         0x0609B828},
        {"slots by R4 = 16: slot 3",
         0x0609B80E,
         0,
         0,
         {3},
         0,
         0,
         16,
         0,
         0,
         0,
         0,
         false,
         1,
         0x06099F36u,
         0x0609B842},
        {"slots by R4 = 23: slot 2 waits, slot 4",
         0x0609B80E,
         0,
         0,
         {2, 4},
         0,
         0,
         23,
         0,
         0,
         0,
         0,
         false,
         1,
         0x06099F68u,
         0x0609B87C},
        {"slots by R4 = 24: the buttons, one direction",
         0x0609B80E,
         0x40,
         1,
         {4},
         0,
         0,
         24,
         0,
         0,
         0,
         0,
         false,
         1,
         game::F_0606AFA2,
         0x0609B8CC},
        {"the buttons by the longword",
         0x0609B884,
         0x40,
         1,
         {},
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         false,
         1,
         game::F_0606AFA2,
         0x0609B8CC},
        {"no direction: R4 & R7",
         0x0609B898,
         0,
         0,
         {},
         0,
         0,
         4,
         0,
         0,
         4,
         0,
         false,
         1,
         game::F_0606AF0C,
         0x0609B8B2},
        {"no direction: 0x0001 first",
         0x0609B898,
         0,
         0,
         {},
         0,
         0,
         4,
         1,
         0,
         4,
         0,
         false,
         1,
         game::F_0606AF70,
         0x0609B8A4},
        {"no direction: R4 & R7 empty", 0x0609B898, 0, 0, {}, 0, 0, 4, 0, 0, 1, 0, false, 0, NONE, 0},
        {"one direction: the swing",
         0x0609B8B6,
         0,
         0,
         {},
         0,
         0,
         4,
         0,
         0,
         0,
         0x80,
         false,
         1,
         0x06099FD6u,
         0x0609B8DA},
        {"two directions: step 5, nothing",
         0x0609B8B6,
         0,
         0,
         {},
         0,
         0,
         4,
         1,
         0xC0,
         0,
         0xC0,
         false,
         0,
         NONE,
         0},
        {"the box words", 0x0609B8E8, 0, 0, {}, 0, 0, Q, 8, 0, 0, 0, false, 1, E0, 0x0609B912},
        {"the last words from R0", 0x0609B8FE, 0, 0, {}, 8, E0, Q, 0, 0, 0, 0, false, 1, E0, 0x0609B912},
        {"down by T, 0x0001",
         0x0609B91A,
         0,
         0,
         {},
         0x20,
         0,
         0,
         1,
         0x20,
         0,
         0,
         true,
         1,
         game::F_0606B058,
         0x0609B926},
        {"no T, held 0x0020, 0x0004",
         0x0609B91A,
         0,
         0,
         {},
         0xA0,
         0,
         4,
         0,
         0xA0,
         0,
         0,
         false,
         1,
         game::F_0606AFD4,
         0x0609B982},
        {"no T, no held 0x0020", 0x0609B91A, 0, 0, {}, 0x10, 0, 4, 1, 0x10, 0, 0, false, 0, NONE, 0},
        {"down at 0x0004",
         0x0609B92A,
         0,
         0,
         {},
         0x20,
         0,
         4,
         0,
         0x20,
         0,
         0,
         false,
         1,
         game::F_0606AFD4,
         0x0609B934},
        {"down, no 0x0004: the held word's rules",
         0x0609B92A,
         0,
         0,
         {},
         0x20,
         0,
         0,
         1,
         0x20,
         0,
         0,
         false,
         1,
         game::F_0606B058,
         0x0609B974},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        check_rig r(&st212_module, D);
        // 9 is neither of the facings the code stores, so a store of 0 or 1 can be told from no
        // store at all.
        r.f.put8(A + act::FACING, 9);
        // The record's action stays 16 even in the rows with R4 = 23 or 24. Their different
        // outcomes therefore show that R4 is what chooses the rule at that entry, not the byte in
        // the record.
        r.f.put8(A + act::ACTION, 16);
        r.f.put16(A + act::PRESSED, w.pressed);
        for (uint32_t s : w.slots) r.done(s);
        for (uint32_t v : {0x0A00000Eu, 0x0A00000Du, 0x0A00000Cu, 0x0A00000Bu, 0x0A000010u}) r.f.push_arg(v);
        // The SH-2 is big-endian, so the halfword at the stack pointer is the upper half of the
        // longword: a group of 0x40 is pushed as 0x00400000 and read back as 0x0040.
        r.f.push_arg((uint32_t)w.group << 16);
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[11] = 1;
        r.f.c.r[0] = w.r0, r.f.c.r[3] = w.r3, r.f.c.r[4] = w.r4, r.f.c.r[5] = w.r5, r.f.c.r[6] = w.r6,
        r.f.c.r[7] = w.r7, r.f.c.r[12] = w.r12, r.f.c.t = w.t;
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.f.c.r[0], w.result);
        // Covers the rows where slot 2 or slot 3 alone is set. Slot 2 turns the actor to facing 0
        // and slot 3 to facing 1, although both end in the same setter.
        if (w.entry == 0x0609B80E && w.slots.size() == 1 && w.slots[0] != 4) {
            EXPECT_EQ(r.f.get8(A + act::FACING), w.slots[0] == 2 ? 0u : 1u);
        }
        // The box record as each entry leaves it: from the swing all of it, from its words +6 on, or
        // from +16 on.
        const uint32_t box_from = w.entry == 0x0609B8B6 ? 4 : w.entry == 0x0609B8E8 ? 6 : 16;
        // Picks the rows that end in a box request: those that call E0 first, and the swing row,
        // whose first call is the swing's own setter.
        if (w.setter == E0 || (w.entry == 0x0609B8B6 && w.setter)) {
            // The E0 calls are filtered out of the log because in the swing row the box request is
            // not the first call.
            std::vector<call_rec> boxes;
            for (const call_rec &k : r.f.calls)
                if (k.addr == E0) boxes.push_back(k);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(gt_hex(boxes[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(boxes[0].r[5]), gt_hex(Q));
            // 0xEE is what the record holds where nothing was written. Only the swing entry starts
            // early enough to store these two bytes; the later entries must leave them alone.
            EXPECT_EQ(r.f.get8(Q + 4), box_from == 4 ? 184u : 0xEEu);
            EXPECT_EQ(r.f.get8(Q + 5), box_from == 4 ? 28u : 0xEEu);
            // Nine halfwords from +6 to +22; 0xFFD0 and 0xFFC0 are -48 and -64 as signed words.
            // With box_from = 16 the first five, +6 to +14, must still read 0xEEEE, and the checks
            // against real values begin at index 5, since 6 + 2 * 5 = 16.
            const uint16_t words[] = {8, 0xFFD0, 0, 32, 16, 8, 2, 0xFFC0, 0};
            for (uint32_t i = 0; i < 9; ++i)
                EXPECT_EQ(r.f.get16(Q + 6 + 2 * i), 6 + 2 * i >= box_from ? words[i] : 0xEEEEu) << i;
        }
        // The setter field serves as a truth value here, so NONE has to stay zero for the rows
        // without a call to take the other branch.
        if (w.setter) {
            // Stops the test before calls[0] is read from an empty log.
            ASSERT_FALSE(r.f.calls.empty());
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.setter));
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(w.ret));
        } else {
            EXPECT_TRUE(r.f.calls.empty());
        }
        if (w.entry == 0x0609B8B6 && w.setter) {
            EXPECT_EQ(r.f.calls.size(), 2u) << "the swing, then its box";
        }
        // PR, R14 and the stack pointer all have to match the hand-built frame, which proves that
        // this exit released the local longword and the five saved registers.
        EXPECT_EQ(gt_hex(r.f.c.pr), "0A000010");
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A00000E");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

// Starts the air attack check at its beginning, after its test of the held word and at its last
// button test. The later entries are given T or R6 directly, so the rows can contradict memory.
TEST(St212FirstKindChecks, AirEntriesInside) {
    using namespace fighter_checks;
    struct row {
        const char *name;
        uint32_t entry;
        bool local;  // the longword made before the entry
        uint16_t held, pressed;
        uint32_t r6;
        bool t;
        uint32_t result, setter, ret;
    };
    // The first row holds 0x22, and its 0x0002 bit leads to the guard before the new button
    // counts. At 0x0609B9A4 that test is already done: T clear means the bit was found, so the
    // guard follows even with a held word of 0. The last row has 0x0004 newly pressed in the
    // record but R6 = 0, and must do nothing, because the button is not read again there.
    const row rows[] = {
        {"held 0x0002: the guard", 0x0609B998, false, 0x22, 1, 0, false, 1, game::F_0606AED8, 0x0609B9ACu},
        {"held 0x0020, 0x0004", 0x0609B998, false, 0x20, 4, 0, false, 1, game::F_0606B0DE, 0x0609B9E6u},
        {"T clear: the guard whatever is held", 0x0609B9A4, true, 0, 1, 0, false, 1, game::F_0606AED8,
         0x0609B9ACu},
        {"T set, 0x0001", 0x0609B9A4, true, 0, 1, 0, true, 1, game::F_0606B100, 0x0609B9F8u},
        {"T set, nothing new", 0x0609B9A4, true, 0, 0, 0, true, 0, NONE, 0},
        {"R6 set: action 177", 0x0609B9DC, true, 0, 0, 4, false, 1, game::F_0606B0DE, 0x0609B9E6u},
        {"R6 clear: nothing", 0x0609B9DC, true, 0, 4, 0, false, 0, NONE, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        check_rig r(&st212_module, D);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.push_arg(0x0A000010u);
        // The first entry makes this longword itself. Pushed for that entry as well, it would be
        // popped as the return address; left out for the later ones, the PR marker would be
        // released as the local.
        if (w.local) r.f.push_arg((uint32_t)w.held << 16);
        r.f.c.r[6] = w.r6, r.f.c.t = w.t;
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.f.c.r[0], w.result);
        if (w.setter) {
            // Exactly one call: once a rule has started its move, no later rule may start another.
            ASSERT_EQ(r.f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.setter));
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(w.ret));
        } else {
            EXPECT_TRUE(r.f.calls.empty());
        }
        EXPECT_EQ(gt_hex(r.f.c.pr), "0A000010");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

// The command checks inside their frames (R14 = the actor, R13 = 0, R12 = 1): the full check's later
// moves by T and the bytes it read before (R4, R6, R7 = slots 8, 14 and 15; R5 = the changed word),
// the slot-12 move's return point, the last pop into the reduced check; the reduced check's button
// moves by T and its registers (R0 or R5 = slot 14's byte, R6 = slot 15's, R4 = the changed word).
TEST(St212FirstKindChecks, CommandEntriesInside) {
    using namespace fighter_checks;
    // One start inside the full or the reduced command check, with the slot flags in memory given
    // apart from the copies of them held in registers.
    struct row {
        const char *name;
        uint32_t entry;
        int locals;  // longwords below the saves; -1: R14 pushed only (the last pop)
        std::vector<uint32_t> slots;
        uint32_t r0, r4, r5, r6, r7;
        bool t;
        uint32_t result, setter;
        uint8_t facing;
        // Slots whose flag must outlive the run. A slot that was used is cleared, while one that
        // was passed over stays set for a later check.
        std::vector<uint32_t> still;
    };
    // The rows set either a slot's flag in memory or its copy in a register, to show which one is
    // read. With R6 = 1 and no flag set, slot 14's move still starts. In the reduced check, R4 = 5
    // holds both buttons: R0 and R6 are 0, so 0x0001 finds no slot, and then 0x0004 succeeds
    // through R5 = 1. With R4 = 1 there is no second button, so nothing starts and slot 14 keeps
    // its flag.
    const row rows[] = {
        {"T clear: slot 21 by memory",
         0x0609BB1C,
         3,
         {21},
         0,
         0,
         4,
         0,
         0,
         false,
         1,
         st183::F_0609C3A6,
         1,
         {}},
        {"T clear: slot 13 by memory",
         0x0609BB1C,
         3,
         {13},
         0,
         0,
         4,
         0,
         0,
         false,
         1,
         st183::F_0609C314,
         1,
         {}},
        {"T clear: slot 14 by R6, not memory",
         0x0609BB1C,
         3,
         {},
         0,
         0,
         4,
         1,
         0,
         false,
         1,
         st183::F_0609C2DC,
         0,
         {}},
        {"T clear: slot 8 by R4", 0x0609BB1C, 3, {}, 0, 1, 4, 0, 0, false, 1, st183::F_0609C25A, 9, {}},
        {"T set: slot 20 waits, slot 9 by 0x1000",
         0x0609BB1C,
         3,
         {20, 9},
         0,
         0,
         0x1000,
         0,
         0,
         true,
         1,
         st183::F_0609C3E8,
         9,
         {20}},
        {"T set: slot 8 by R4 and 0x1000",
         0x0609BB1C,
         3,
         {},
         0,
         1,
         0x1000,
         0,
         0,
         true,
         1,
         st183::F_0609C422,
         9,
         {}},
        {"T set, no 0x1000: nothing", 0x0609BB1C, 3, {9}, 0, 1, 4, 1, 1, true, 0, NONE, 9, {9}},
        {"slot 14's move of 0x0001 at its facing store",
         0x0609BADC,
         3,
         {14},
         187,
         0,
         0,
         0,
         0,
         false,
         1,
         st183::F_0609C2A4,
         0,
         {}},
        {"slot 14's move of 0x0004 at its facing store",
         0x0609BB5A,
         3,
         {14},
         187,
         0,
         0,
         0,
         0,
         false,
         1,
         st183::F_0609C2DC,
         0,
         {}},
        {"slot 12's setter returned: its slot cleared",
         0x0609BBBA,
         3,
         {12, 13},
         0,
         0,
         0,
         0,
         0,
         false,
         1,
         NONE,
         9,
         {13}},
        {"the last pop, then the reduced check",
         0x0609BC2C,
         -1,
         {11},
         0,
         0,
         0,
         0,
         0,
         false,
         1,
         st183::F_0609C370,
         1,
         {}},
        {"reduced: T, slot 11", 0x0609BC5C, 1, {11}, 0, 0, 0, 0, 0, true, 1, st183::F_0609C370, 1, {}},
        {"reduced: 0x0001, slot 15 by memory",
         0x0609BC5C,
         1,
         {15},
         0,
         0,
         0,
         0,
         0,
         false,
         1,
         st183::F_0609C2A4,
         1,
         {}},
        {"reduced: 0x0001 by R0", 0x0609BCC0, 1, {}, 1, 1, 0, 0, 0, false, 1, st183::F_0609C2A4, 0, {}},
        {"reduced: 0x0001 missed, 0x0004 by R5",
         0x0609BCC0,
         1,
         {},
         0,
         5,
         1,
         0,
         0,
         false,
         1,
         st183::F_0609C2DC,
         0,
         {}},
        {"reduced: 0x0001 missed, no 0x0004", 0x0609BCC0, 1, {14}, 0, 1, 1, 0, 0, false, 0, NONE, 9, {14}},
        {"reduced: T clear, slot 15 by R6",
         0x0609BCF2,
         1,
         {},
         0,
         0,
         0,
         1,
         0,
         false,
         1,
         st183::F_0609C2DC,
         1,
         {}},
        {"reduced: T set, nothing", 0x0609BCF2, 1, {}, 0, 0, 1, 1, 0, true, 0, NONE, 9, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        check_rig r(&st212_module, D);
        // As in the attack rows, 9 marks the facing as untouched; rows that expect 9 afterwards
        // are those whose path must not store a facing.
        r.f.put8(A + act::FACING, 9);
        for (uint32_t s : w.slots) r.done(s);
        // The reduced check's own read of the changed word: 0x0001 unless T takes slot 11 first.
        if (w.entry == 0x0609BC5C && !w.t) r.f.put16(A + act::CHANGED, 1);
        r.f.push_arg(0x0A00000E);
        if (w.locals >= 0) {
            // The rest of the saved frame lies below R14: R13, R12 and then PR. The local
            // longwords come under it, three for the full check and one for the reduced one; a
            // wrong number would make the exit pop a local as PR.
            for (uint32_t v : {0x0A00000Du, 0x0A00000Cu, 0x0A000010u}) r.f.push_arg(v);
            for (int i = 0; i < w.locals; ++i) r.f.push_arg(0);
            r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[12] = 1;
        } else {
            // After the last pop the full check's frame is gone and R14 belongs to the caller
            // again, so the actor is handed on in R4, where the reduced check takes it as its
            // argument.
            r.f.c.r[4] = A;
        }
        // Skipped for the last-pop row, whose r4 of 0 would otherwise overwrite the actor pointer
        // just placed in R4.
        if (w.locals >= 0) r.f.c.r[4] = w.r4;
        r.f.c.r[0] = w.r0, r.f.c.r[5] = w.r5, r.f.c.r[6] = w.r6, r.f.c.r[7] = w.r7, r.f.c.t = w.t;
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.f.c.r[0], w.result);
        // For the row that starts after slot 12's setter has returned, NONE is right although the
        // result is 1: the call lies before the entry, and only the clearing of the slot and the
        // return are left to run.
        EXPECT_EQ(gt_hex(r.first()), gt_hex(w.setter));
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        // Goes through the slots used in the rows, not just the one taken, so that a path that
        // clears a neighbour's flag fails as well. In the slot 12 row, for example, 12 must be
        // cleared and 13 must stay set.
        for (uint32_t s : {8u, 9u, 11u, 12u, 13u, 14u, 15u, 20u, 21u}) {
            const bool set = std::find(w.still.begin(), w.still.end(), s) != w.still.end();
            EXPECT_EQ(r.pending(s), set ? 1u : 0u) << "slot " << s;
        }
        // R14 and the stack pointer are compared in every row, the last-pop one included, where
        // the single pushed longword is the caller's R14.
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A00000E");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

}  // namespace
