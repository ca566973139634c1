// The movement, attack, airborne and command-move input routines of the kind at 060A0742.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

// Runs four input routines on an actor record in guest memory and checks which action starter each
// one picks. The starters are stubs, so a pick shows up as an entry in the call list, next to the
// facing byte, the command slot bytes and R0. Each table row gets a fresh fixture, then the actor
// is laid out, then fields are adjusted and stubs replaced, and last the routine runs. The
// inner-entry tests start partway through a routine, so they must supply by hand the registers and
// stack words its beginning would have left.
constexpr uint32_t A = 0x060C3400u;
constexpr uint32_t MOVE = 0x060A0F82u;

// Everything here is stubbed by actor(), so a starter's own writes cannot blur what the input
// routine itself did to the record.
const std::vector<uint32_t> STARTERS = {
    game::F_0606C25C,  game::F_0606ADC4,  game::F_0606AE20,  game::F_0606AE7C,  game::F_0606AB4E,
    game::F_0606AAAC,  game::F_0606AAF4,  game::F_0606AA5C,  game::F_0606AA84,  game::F_0606AB1C,
    game::F_0606AA00,  game::F_0606AF0C,  game::F_0606AF70,  game::F_0606AFA2,  game::F_0606AFD4,
    game::F_0606AF3E,  game::F_0606B058,  game::F_0606AED8,  game::F_0606B0BC,  game::F_0606B0DE,
    game::F_0606B100,  game::F_0606E0E0,  game::F_0606C55E,  st032::F_060A0742, st032::F_060A0774,
    st032::F_060A07DA, st032::F_060A0820, st032::F_060A08A4, st032::F_060A08D6, st032::F_060A0908,
    st032::F_060A0934};

// Flattens the recorded calls to their addresses in call order. The tests compare the whole list,
// so an extra, missing or swapped call fails, not just a wrong one.
std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// Must run before a test sets further fields or replaces a stub: it zeroes all 440 bytes, which
// leaves the pressed and changed words and the slot bytes clear, and it installs plain stubs for
// the starters. R4 is the routine's argument, the actor's address.
void actor(guest_fixture &f, uint32_t action, uint32_t held, int facing, int crouch) {
    for (uint32_t s : STARTERS) f.stub(s);
    f.fill(A, A + 440, 0);
    f.put8(A + act::ACTION, action);
    f.put16(A + act::HELD, held);
    f.put8(A + act::FACING, (uint32_t)facing);
    f.put8(A + act::CROUCH, (uint32_t)crouch);
    f.c.r[4] = A;
}

TEST(St032KindA0742Input, Movement) {
    struct row {
        const char *name;
        // In the held word the rows use 0x02 for guard, 0x10 for up, 0x20 for down, and 0x40 and
        // 0x80 for the two directions. 0x40 turns facing 0 to 1 and 0x80 turns facing 1 to 0, so
        // 0x80 at facing 0 is already forward and walks.
        uint32_t action, held;
        int facing, crouch;
        uint32_t starter;  // 0: none
        int new_facing;    // -1: unchanged
    };
    const uint32_t NONE = 0;
    // clang-format off
    const row rows[] = {
        {"depth change wins over the guard", 16, 0x8002, 0, 0, game::F_0606C25C, -1},
        {"guard with up", 16, 0x0012, 0, 0, game::F_0606AE20, -1},
        {"guard with down", 16, 0x0022, 0, 0, game::F_0606AE7C, -1},
        {"guard with both", 16, 0x0032, 0, 0, game::F_0606AE20, -1},
        {"guard", 16, 0x0002, 0, 0, game::F_0606ADC4, -1},
        {"jump", 16, 0x0010, 0, 0, game::F_0606AB4E, -1},
        {"no jump while jumping: turn", 25, 0x0050, 0, 0, game::F_0606AAAC, 1},
        {"turn to facing 1, no walk", 16, 0x0040, 0, 0, game::F_0606AAAC, 1},
        {"turn to facing 0", 16, 0x0080, 1, 0, game::F_0606AAAC, 0},
        {"turning does not turn again", 17, 0x0040, 0, 0, NONE, -1},
        {"crouched turn", 20, 0x0060, 0, 1, game::F_0606AAF4, 1},
        {"crouched turn to facing 0", 16, 0x00A0, 1, 1, game::F_0606AAF4, 0},
        {"crouched turning does not turn again", 19, 0x0060, 0, 1, NONE, -1},
        {"walk", 16, 0x0080, 0, 0, game::F_0606AB1C, -1},
        {"walk from action 1 facing 1", 1, 0x0040, 1, 0, game::F_0606AB1C, -1},
        {"direction and crouch: crouch", 16, 0x00A0, 0, 0, game::F_0606AA5C, -1},
        {"walking with nothing held stands", 22, 0x0000, 0, 0, game::F_0606AA00, -1},
        {"walking keeps walking", 22, 0x0080, 0, 0, NONE, -1},
        {"crouching with nothing held rises", 16, 0x0000, 0, 1, game::F_0606AA84, -1},
        {"crouched in 20 holding down", 20, 0x0020, 0, 1, NONE, -1},
        {"standing up: no walk", 21, 0x0080, 0, 0, NONE, -1},
        {"standing up: the turn", 21, 0x0080, 1, 0, game::F_0606AAAC, 0},
        {"facing 2: no turn", 16, 0x0040, 2, 0, NONE, -1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f, w.action, w.held, w.facing, w.crouch);
        f.run(MOVE);
        EXPECT_EQ(order(f), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
        // The starter must receive the same actor in R4, since that register is how it finds the
        // record to change.
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        // A row's -1 stands for the facing the actor was given, so the turns that must not happen
        // are checked as well as those that must.
        EXPECT_EQ((int)f.get8(A + act::FACING), w.new_facing < 0 ? w.facing : w.new_facing);
        // R14 belongs to the caller and has to come back with the fixture's canary, whichever path
        // the routine took.
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(GT_CANARY + 14));
    }
}

// The inner entries read the held word, the facing and the action from R5, R6 and R14 (the actor's
// fields say otherwise), the stance from the actor; 060A10EE pops R14 first and takes it as the action.
TEST(St032KindA0742Input, MovementInnerEntries) {
    struct row {
        const char *name;
        // The entries differ in what they still test: 060A1056 can turn, crouch or walk, 060A10DE
        // starts at the rise and stop checks, and 060A10EE comes after R14 has been saved on the
        // stack.
        uint32_t entry, r5, r6, r14;
        int crouch;
        uint32_t starter;
        int new_facing;
        uint32_t r14_after;  // the pushed word
    };
    const uint32_t CALLER = 0x06001234u;
    // clang-format off
    const row rows[] = {
        {"turn to facing 0", 0x060A1056, 0x0080, 1, 16, 0, game::F_0606AAAC, 0, CALLER},
        {"facing 0: the crouch", 0x060A1056, 0x00A0, 0, 16, 0, game::F_0606AA5C, 9, CALLER},
        {"facing 0 walking: walk", 0x060A1056, 0x0080, 0, 16, 0, game::F_0606AB1C, 9, CALLER},
        {"rise", 0x060A10DE, 0x0000, 0, 20, 1, game::F_0606AA84, 9, CALLER},
        {"no rise while held down", 0x060A10DE, 0x0020, 0, 20, 1, 0, 9, CALLER},
        {"walking stops", 0x060A10DE, 0x0000, 0, 22, 0, game::F_0606AA00, 9, CALLER},
        {"popped action 22 stops", 0x060A10EE, 0x0000, 0, 16, 0, game::F_0606AA00, 9, 22},
        {"popped action 16 walks", 0x060A10EE, 0x0040, 1, 22, 0, game::F_0606AB1C, 9, 16},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        // Action 99, held 0xFFFF and facing 9 contradict the registers on purpose. An entry that
        // read the record again would choose differently, and a facing still at 9 afterwards means
        // that it was not written.
        actor(f, 99, 0xFFFF, 9, w.crouch);
        // R7 carries the down bit already cut out of the held word, for example 0x20 from 0x00A0
        // and 0 from 0x0080.
        f.c.r[5] = w.r5, f.c.r[6] = w.r6, f.c.r[7] = w.r5 & 0x20u, f.c.r[14] = w.r14;
        // For most rows this is the caller's R14, restored on the way out. For 060A10EE it is also
        // the action: with R14 at 22 and 16 pushed, the expected walk comes from the 16, since
        // action 22 with a direction held calls nothing in the Movement table.
        f.push_arg(w.r14_after);
        f.run_raw(w.entry);
        EXPECT_EQ(order(f), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
        EXPECT_EQ((int)f.get8(A + act::FACING), w.new_facing);
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(w.r14_after));
    }
}

// The attack input: slots 2 to 4 (skipped in actions 23 and 24), then the direction and the buttons.
TEST(St032KindA0742Input, Attack) {
    struct row {
        const char *name;
        uint32_t action, held, pressed;
        // The completed flags of slots 2, 3 and 4, at 298, 302 and 306 in the record, which is 290
        // + 4 * n for slot n.
        uint8_t done2, done3, done4;
        uint32_t starter;  // 0: none
        int facing;        // the facing at the call, -1: not written
        // Just the slot that was used is cleared. When slot 2 wins over slot 3, the flags go from
        // 1, 1 to 0, 1, so the loser remains for a later pass.
        uint8_t after2, after3, after4;
    };
    const uint32_t NONE = 0;
    // clang-format off
    const row rows[] = {
        {"slot 2 wins over slot 3", 16, 0, 0, 1, 1, 0, st032::F_060A0742, 0, 0, 1, 0},
        {"slot 3", 16, 0, 0, 0, 1, 1, st032::F_060A0742, 1, 0, 0, 1},
        {"in 23 slots 2 and 3 wait: slot 4", 23, 0, 0, 1, 1, 1, st032::F_060A0774, -1, 1, 1, 0},
        {"in 23 without slot 4: the buttons", 23, 0, 1, 1, 1, 0, game::F_0606AF70, -1, 1, 1, 0},
        {"in 24 slot 4 waits", 24, 0, 4, 0, 0, 1, game::F_0606AF0C, -1, 0, 0, 1},
        {"slot 4", 16, 0, 0, 0, 0, 1, st032::F_060A0774, -1, 0, 0, 0},
        {"button 1 before button 4", 16, 0, 5, 0, 0, 0, game::F_0606AF70, -1, 0, 0, 0},
        {"toward, button 1", 16, 0x80, 1, 0, 0, 0, game::F_0606AFA2, -1, 0, 0, 0},
        {"down, button 1", 16, 0x20, 1, 0, 0, 0, game::F_0606B058, -1, 0, 0, 0},
        {"down, button 4", 16, 0x20, 4, 0, 0, 0, game::F_0606AFD4, -1, 0, 0, 0},
        {"down and away, button 4", 16, 0x60, 4, 0, 0, 0, game::F_0606AFD4, -1, 0, 0, 0},
        {"down and away, button 1", 16, 0xA0, 1, 0, 0, 0, game::F_0606B058, -1, 0, 0, 0},
        {"up: nothing", 16, 0x10, 5, 0, 0, 0, NONE, -1, 0, 0, 0},
        {"both directions: nothing", 16, 0xC0, 5, 0, 0, 0, NONE, -1, 0, 0, 0},
        {"no button", 16, 0x00, 0, 0, 0, 0, NONE, -1, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        // Facing 9 is neither of the values the routine writes, so any write to the byte is
        // visible.
        actor(f, w.action, w.held, 9, 0);
        f.put16(A + act::PRESSED, w.pressed);
        f.put8(A + 298, w.done2), f.put8(A + 302, w.done3), f.put8(A + 306, w.done4);
        // Starts at a value no facing byte can have, so the check below fails if the stub was
        // never entered.
        int facing_at_call = -2;
        // Replaces the plain stub to read the facing at the moment of the call. Looking after the
        // run would not show that the facing was set before the starter began, which matters
        // because the starter works with the actor as it finds it.
        for (uint32_t s : {st032::F_060A0742})
            f.stub(s, [&facing_at_call](sh2_ctx &c) { facing_at_call = sh2_bus_rd8(c.r[4] + act::FACING); });
        f.run(0x060A1142);
        EXPECT_EQ(order(f), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
        // R0 tells the caller whether an attack was begun: 1 with a starter, 0 without.
        EXPECT_EQ(f.c.r[0], w.starter ? 1u : 0u);
        if (w.starter == st032::F_060A0742) {
            EXPECT_EQ(facing_at_call, w.facing);
        }
        if (w.facing < 0) {
            EXPECT_EQ(f.get8(A + act::FACING), 9u);
        }
        EXPECT_EQ(f.get8(A + 298), w.after2);
        EXPECT_EQ(f.get8(A + 302), w.after3);
        EXPECT_EQ(f.get8(A + 306), w.after4);
    }
}

// Action 161 with a sideways direction and button 4: GAME.BIN's starter, then one box entry.
TEST(St032KindA0742Input, AttackBox) {
    guest_fixture f(&st032_module);
    actor(f, 16, 0x40, 9, 0);
    f.put16(A + act::PRESSED, 4);
    // The entry is 24 bytes: a long, two bytes and nine words, 4 + 2 + 18. The 0x77 fill shows
    // which of them are written; the leading long has to keep it.
    f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0x77);
    f.run(0x060A1142);
    // Order matters here: the starter comes first, then the box call, which takes the request's
    // address in R5.
    EXPECT_EQ(order(f), (std::vector<uint32_t>{game::F_0606AF3E, game::F_0606E0E0}));
    EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
    EXPECT_EQ(f.c.r[0], 1u);
    const uint32_t b = game::BOX_REQUEST;
    EXPECT_EQ(f.get8(b + 4), 184u);
    EXPECT_EQ(f.get8(b + 5), 26u);
    // The words sit at offsets 6 to 22. 0xFFF8 is -8 as a signed word.
    const uint16_t words[9] = {8, 0xFFF8, 0, 24, 8, 8, 32, 0, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(f.get16(b + 6 + 2 * i), words[i]) << i;
    EXPECT_EQ(f.get32(b), 0x77777777u);
}

TEST(St032KindA0742Input, Airborne) {
    struct row {
        const char *name;
        // Pressed 5 is buttons 1 and 4 together, where button 1 wins. Down changes the starter for
        // button 4 but not for button 1, and pressed 2 belongs to neither button.
        uint32_t held, pressed, starter;
    };
    // clang-format off
    const row rows[] = {
        {"guard", 0x0022, 5, game::F_0606AED8},
        {"down, button 1", 0x0020, 5, game::F_0606B100},
        {"down, button 4", 0x0020, 4, game::F_0606B0DE},
        {"button 1", 0x0000, 5, game::F_0606B100},
        {"button 4", 0x0080, 4, game::F_0606B0BC},
        {"down, no button", 0x0020, 0, 0},
        {"no button", 0x0000, 2, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f, 25, w.held, 0, 0);
        f.put16(A + act::PRESSED, w.pressed);
        f.run(0x060A12DA);
        EXPECT_EQ(order(f), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0], w.starter ? 1u : 0u);
    }
}

// The command moves: the slots completed (a bit per slot), the changed word, the move and what is left.
TEST(St032KindA0742Input, CommandMoves) {
    struct row {
        const char *name;
        uint32_t changed, done;  // done: bit n = slot n completed
        uint32_t starter;        // 0: none
        // Slots come in pairs, the even one for facing 0 and the odd one for facing 1: 8 and 9, 12
        // and 13, 14 and 15. The same pair gives different moves by button, so slot 8 is action
        // 216 with button 1 and 217 with button 4.
        int facing;              // at the call; -1: not written
        uint32_t left;           // the completed slots afterwards
    };
    const uint32_t NONE = 0;
    auto bit = [](int n) { return 1u << n; };
    // clang-format off
    const row rows[] = {
        {"slot 1 even with nothing changed", 0, bit(1) | bit(8), game::F_0606C55E, -1, bit(8)},
        {"button 1 list first", 0x0005, bit(8) | bit(14), st032::F_060A07DA, 0, bit(14)},
        {"216 facing 1", 0x0001, bit(9), st032::F_060A07DA, 1, 0},
        {"218 facing 0", 0x0001, bit(12) | bit(13), st032::F_060A08A4, 0, bit(13)},
        {"218 facing 1", 0x0001, bit(13), st032::F_060A08A4, 1, 0},
        {"button 1 without a slot, no button 4", 0x0001, bit(14), NONE, -1, bit(14)},
        {"button 1 without a slot falls to button 4", 0x0005, bit(15), st032::F_060A0908, 1, 0},
        {"220 facing 0 before 217", 0x0004, bit(14) | bit(8), st032::F_060A0908, 0, bit(8)},
        {"217 facing 0", 0x0004, bit(8), st032::F_060A0820, 0, 0},
        {"217 facing 1", 0x0004, bit(9), st032::F_060A0820, 1, 0},
        {"219 facing 0", 0x0004, bit(12), st032::F_060A08D6, 0, 0},
        {"219 facing 1", 0x0004, bit(13), st032::F_060A08D6, 1, 0},
        {"missiles", 0x1000, bit(10), st032::F_060A0934, -1, 0},
        {"missiles after the other lists", 0x1005, bit(10), st032::F_060A0934, -1, 0},
        {"missiles need the button", 0x0004, bit(10), NONE, -1, bit(10)},
        {"button without its slot", 0x1000, bit(8), NONE, -1, bit(8)},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f, 16, 0, 9, 0);
        f.put16(A + act::CHANGED, w.changed);
        // Spreads the mask over the flag bytes, slot 1 at 294 up to slot 15 at 350, and writes
        // zero for a slot not in the mask.
        for (int n = 1; n <= 15; ++n) f.put8(A + 290 + 4 * n, (w.done >> n) & 1u);
        int facing_at_call = -2;
        // These stubs must go in after actor(), which would otherwise put the plain ones back over
        // them.
        for (uint32_t s : {st032::F_060A07DA, st032::F_060A08A4, st032::F_060A0908, st032::F_060A0820,
                           st032::F_060A08D6, st032::F_060A0934, game::F_0606C55E})
            f.stub(s, [&facing_at_call](sh2_ctx &c) { facing_at_call = sh2_bus_rd8(c.r[4] + act::FACING); });
        f.run(0x060A1360);
        EXPECT_EQ(order(f), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0], w.starter ? 1u : 0u);
        if (w.starter) {
            EXPECT_EQ(facing_at_call, w.facing < 0 ? 9 : w.facing);
        }
        // Gathers the flags into a mask again. In the row with slots 8 and 14 the mask goes from
        // 0x4100 to 0x4000: slot 8 was used up and slot 14 kept, although both were complete.
        uint32_t left = 0;
        for (int n = 1; n <= 15; ++n) left |= (uint32_t)f.get8(A + 290 + 4 * n) << n;
        EXPECT_EQ(gt_hex(left), gt_hex(w.left));
    }
}

// The missiles' slot is cleared even when the starter finds too few points; the inner entries go on
// with the bytes read before (R7, R1, R5, R6) and R0, not with the actor's.
TEST(St032KindA0742Input, CommandInnerEntries) {
    struct row {
        const char *name;
        // For 060A1464 R0 is the record offset of the next flag to test, 350 for slot 15. For
        // 060A1432 the outcome of the slot 13 test arrives in T instead.
        uint32_t entry, changed, r0;
        bool t;
        // Flags loaded earlier: R7 leads to action 217 at facing 0 and R6 to 219 at facing 1, the
        // results slots 8 and 13 give in the full routine.
        uint32_t r7, r6, starter;
        int facing;
    };
    // clang-format off
    const row rows[] = {
        {"slot 13 by T", 0x060A1432, 0x0001, 0, true, 0, 0, st032::F_060A08A4, 1},
        {"no T: the button-4 list", 0x060A1432, 0x0005, 0, false, 1, 0, st032::F_060A0908, 1},
        {"R7 after slot 15", 0x060A1464, 0x0004, 290 + 4 * 14, false, 1, 0, st032::F_060A0820, 0},
        {"slot 15 at R0", 0x060A1464, 0x0004, 290 + 4 * 15, false, 0, 0, st032::F_060A0908, 1},
        {"R6 after slot 15", 0x060A1464, 0x0004, 290 + 4 * 15 - 4, false, 0, 1, st032::F_060A08D6, 1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f, 16, 0, 9, 0);
        // With slot 15 set and slot 14 clear, R0 alone decides: 350 finds a completed slot, while
        // 346 finds none and lets R7 or R6 choose.
        f.put8(A + 290 + 4 * 15, 1);
        f.put8(A + 290 + 4 * 14, 0);
        for (uint32_t s : {st032::F_060A08A4, st032::F_060A0908, st032::F_060A0820, st032::F_060A08D6})
            f.stub(s);
        // Rebuilds the routine's stack: saved R14, R13 and R12, then PR, then four words of locals
        // on top. With a word too few or too many, the exit would pop the wrong values into PR and
        // R14.
        f.push_arg(0x0600100Eu), f.push_arg(0x0600100Du), f.push_arg(0x0600100Cu), f.push_arg(0x06004440u);
        for (int i = 0; i < 4; ++i) f.push_arg(0);
        // Registers the skipped beginning would have set. R4 no longer holds the actor at these
        // entries but the changed word, so the actor is reached through R14.
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[12] = 1;
        f.c.r[4] = w.changed, f.c.r[0] = w.r0, f.c.t = w.t;
        f.c.r[7] = w.r7, f.c.r[1] = 0, f.c.r[5] = 0, f.c.r[6] = w.r6;
        // The run ends at the popped PR, which shows that the stack was unwound to the right
        // depth.
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), "06004440");
        EXPECT_EQ(order(f), std::vector<uint32_t>{w.starter});
        EXPECT_EQ(f.get8(A + act::FACING), (uint32_t)w.facing);
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600100E");
    }
    {
        guest_fixture f(&st032_module);
        actor(f, 16, 0, 9, 0);
        f.put16(A + act::CHANGED, 0x1000);
        // Slot 10's flag, 290 + 4 * 10.
        f.put8(A + 330, 1);
        f.stub(st032::F_060A0934);  // too few points: the stub starts nothing
        f.run(0x060A1360);
        EXPECT_EQ(f.get8(A + 330), 0u);
        // R0 is 1 although the action is still 16, so a caller cannot read it as proof that the
        // action changed.
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_EQ(f.get8(A + act::ACTION), 16u);
    }
}

}  // namespace
