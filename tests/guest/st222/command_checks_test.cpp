// The command fighter's checks: which sequence or button starts which action, the facing written before
// the starter, the sequence consumed after it, the special attack's hit box, and the inner entries.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "guest/game/game.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

// The actor under test, and the request through which the special attack passes its hit box.
constexpr uint32_t A = 0x060C1000u, BOX = game::BOX_REQUEST;

// The starters and other routines that the checks may call. With all of them stubbed, a wrong
// choice shows up in the recorded calls instead of running real code.
const uint32_t CALLEES[] = {0x060A32D6u,      0x060A3308u,      0x060A3376u,      0x060A3558u,
                            0x060A348Cu,      0x060A33F8u,      0x060A358Eu,      0x060A34C4u,
                            0x060A34FCu,      0x060A3442u,      0x060A35D0u,      0x060A360Au,
                            game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606B058,
                            game::F_0606AFD4, game::F_0606E0E0, game::F_0606C55E, game::F_0606AED8,
                            game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC};

struct outcome {
    std::vector<uint32_t> calls;
    // The actor starts with facing 7, a value no check writes, so 7 here means that the facing was
    // not set before the starter was called.
    int facing = 7;       // the facing the first callee saw
    int consumed = -1;    // the slot whose flag went 1 -> 0
    uint32_t r0 = 0xAAu;  // the result
};

// The fixture with every callee stubbed (each sees R4 = the actor, then clobbers R4).
void stub_all(guest_fixture &f, outcome &o) {
    for (uint32_t a : CALLEES)
        f.stub(a, [&f, &o](sh2_ctx &c) {
            // The checks keep the actor in a saved register. Overwriting R4 makes sure that a
            // second call, or the clearing of a sequence flag, does not rely on R4 surviving the
            // first call.
            EXPECT_EQ(c.r[4], A);
            if (o.facing == 7) o.facing = (int)f.get8(A + 187);
            c.r[4] = 0x1234u;
        });
}

void prepare(guest_fixture &f, std::initializer_list<int> slots, uint16_t held, uint16_t pressed,
             uint16_t changed, uint8_t action) {
    f.fill(A, A + 440, 0);
    f.put8(A + 187, 7);
    // A completed sequence is a flag byte at 290 + 4 * slot, so slot 10 is at 330. The three
    // button words follow the same order as the parameters: held, pressed, changed.
    for (int s : slots) f.put8(A + 290 + 4 * s, 1);
    f.put16(A + 418, held);
    f.put16(A + 420, pressed);
    f.put16(A + 422, changed);
    f.put8(A + 86, action);
}

void finish(guest_fixture &f, outcome &o, std::initializer_list<int> slots, uint32_t top) {
    for (const call_rec &k : f.calls) o.calls.push_back(k.addr);
    // A later cleared slot replaces an earlier one. With slots 2 and 3 both set, a result of 2
    // therefore also proves that 3 was left standing.
    for (int s : slots)
        if (f.get8(A + 290 + 4 * s) == 0) o.consumed = s;
    o.r0 = f.c.r[0];
    EXPECT_EQ(f.c.r[15], top);
    EXPECT_EQ(f.c.r[14], 0x0E0Eu);
    EXPECT_EQ(f.c.r[13], 0x0D0Du);
    EXPECT_EQ(f.c.r[12], 0x0C0Cu);
    EXPECT_EQ(f.c.r[11], 0x0B0Bu);
}

struct row {
    const char *name;
    std::initializer_list<int> slots;
    uint16_t held, pressed, changed;
    uint8_t action;
    std::vector<uint32_t> calls;
    int facing, consumed;
};

// Runs one check over its rows, with a new fixture for each. R0 must be 1 when something was
// started and 0 when nothing was, and the caller's registers and stack must come back intact.
void walk(uint32_t entry, const std::vector<row> &rows) {
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st222_module);
        outcome o;
        stub_all(f, o);
        prepare(f, w.slots, w.held, w.pressed, w.changed, w.action);
        f.c.r[14] = 0x0E0Eu, f.c.r[13] = 0x0D0Du, f.c.r[12] = 0x0C0Cu, f.c.r[11] = 0x0B0Bu, f.c.r[4] = A;
        const uint32_t top = f.c.r[15];
        f.run(entry);
        finish(f, o, w.slots, top);
        EXPECT_EQ(o.calls, w.calls);
        EXPECT_EQ(o.r0, w.calls.empty() ? 0u : 1u);
        EXPECT_EQ(o.facing, w.calls.empty() ? 7 : w.facing);
        EXPECT_EQ(o.consumed, w.consumed);
    }
}

constexpr uint32_t DASH = 0x060A32D6u, SLIDE = 0x060A3308u, SPECIAL = 0x060A3376u, E0 = game::F_0606E0E0;

// Sequences come first: slots 2 and 3, which action 23 skips, then slot 4, which action 24 skips.
// After them the held direction bits choose a group and the pressed button chooses the attack,
// button 1 ahead of button 4. A skipped sequence keeps its flag.
TEST(St222CommandChecks, Directions) {
    // Held 0x80 or 0x40 counts as a group when it stands alone in the 0xF0 bits. Otherwise bit
    // 0x20 decides, so 0x60 and 0xA0 go to the crouch, while 0xC0 and 0x10 match nothing. Bits
    // outside 0xF0, such as 0x0100, do not matter.
    walk(st222::F_060A4B8E,
         {
             {"slot 2: the dash facing 0", {2}, 0, 0, 0, 0, {DASH}, 0, 2},
             {"slot 3: facing 1", {3}, 0, 0, 0, 0, {DASH}, 1, 3},
             {"slots 2 and 3: slot 2 wins, 3 stays", {2, 3}, 0, 0, 0, 0, {DASH}, 0, 2},
             {"action 23 skips slots 2 and 3, not 4", {2, 3, 4}, 0, 0, 0, 23, {SLIDE}, 7, 4},
             {"action 24 tests slot 2", {2, 4}, 0, 0, 0, 24, {DASH}, 0, 2},
             {"action 24 skips slot 4", {4}, 0, 1, 0, 24, {game::F_0606AF70}, 7, -1},
             {"slot 4", {4}, 0, 1, 0, 0, {SLIDE}, 7, 4},
             {"no direction, button 1", {}, 0x0100, 1, 0, 0, {game::F_0606AF70}, 7, -1},
             {"no direction, button 4", {}, 0, 4, 0, 0, {game::F_0606AF0C}, 7, -1},
             {"no direction, buttons 1 and 4: 1 wins", {}, 0, 5, 0, 0, {game::F_0606AF70}, 7, -1},
             {"0x80, button 1", {}, 0x80, 1, 0, 0, {game::F_0606AFA2}, 7, -1},
             {"0x40, button 4: the special attack", {}, 0x40, 4, 0, 0, {SPECIAL, E0}, 7, -1},
             {"0x20, button 1", {}, 0x20, 1, 0, 0, {game::F_0606B058}, 7, -1},
             {"0x20, button 4", {}, 0x20, 4, 0, 0, {game::F_0606AFD4}, 7, -1},
             {"0xC0: no group, nothing", {}, 0xC0, 5, 0, 0, {}, 7, -1},
             {"0x60 with button 1: the crouch's", {}, 0x60, 1, 0, 0, {game::F_0606B058}, 7, -1},
             {"0xA0 with button 4", {}, 0xA0, 4, 0, 0, {game::F_0606AFD4}, 7, -1},
             {"0x60 without buttons", {}, 0x60, 2, 0, 0, {}, 7, -1},
             {"0x10 with button 1: bit 0x20 clear", {}, 0x10, 1, 0, 0, {}, 7, -1},
             {"0x80 without buttons", {}, 0x80, 0x1002, 0, 0, {}, 7, -1},
         });
}

// The special attack fills a hit box request after its starter and passes it on in R5. The
// replaced stub inspects the request during the call, when the check has just finished writing it.
TEST(St222CommandChecks, SpecialAttackBox) {
    guest_fixture f(&st222_module);
    outcome o;
    stub_all(f, o);
    f.stub(game::F_0606E0E0, [&f](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], A);
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(BOX));
        // Nine consecutive halfwords from +6 to +22. The large ones are negative numbers: 0xFFD0
        // is -48 and 0xFFC0 is -64.
        const uint32_t want[] = {8, 0xFFD0, 0, 32, 16, 8, 2, 0xFFC0, 0};
        EXPECT_EQ(f.get8(BOX + 4), 0xB8u);
        EXPECT_EQ(f.get8(BOX + 5), 28u);
        for (unsigned k = 0; k < 9; ++k) EXPECT_EQ(f.get16(BOX + 6 + 2 * k), want[k]) << "+" << 6 + 2 * k;
        EXPECT_EQ(f.get32(BOX), 0x11223344u) << "bytes +0..+3 kept";
    });
    prepare(f, {}, 0x80, 4, 0, 0);
    // Any byte the check failed to write would still read 0x55. The first four bytes get a pattern
    // of their own, because the check must leave them as they are.
    f.fill(BOX, BOX + 24, 0x55);
    f.put32(BOX, 0x11223344u);
    f.c.r[4] = A;
    f.run(st222::F_060A4B8E);
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(f.calls[0].addr, SPECIAL);
    EXPECT_EQ(f.c.r[0], 1u);
}

// Held 0x02 is tested before the presses, and button 1 before button 4. Held 0x20 changes the
// routine for button 4 but not the one for button 1.
TEST(St222CommandChecks, Buttons) {
    walk(st222::F_060A4D36,
         {
             {"held 0x02 wins over every press", {}, 0x22, 5, 0, 0, {game::F_0606AED8}, 7, -1},
             {"held 0x20, button 1", {}, 0x20, 1, 0, 0, {game::F_0606B100}, 7, -1},
             {"held 0x20, button 4", {}, 0x20, 4, 0, 0, {game::F_0606B0DE}, 7, -1},
             {"button 1", {}, 0, 5, 0, 0, {game::F_0606B100}, 7, -1},
             {"button 4", {}, 0x40, 4, 0, 0, {game::F_0606B0BC}, 7, -1},
             {"nothing", {}, 0xF1, 0x1002, 0, 0, {}, 7, -1},
         });
}

constexpr uint32_t S_DASH = 0x060A3558u, RISE = 0x060A348Cu, LOW = 0x060A34C4u;

// Slots 1, 10 and 11 need no button. The others are tried under a changed bit, in the order
// 0x0001, 0x0004, 0x1000, and a bit whose slots are all empty passes on to the next one. In each
// left and right pair the lower slot sets facing 0 and the higher sets 1.
TEST(St222CommandChecks, Sequences) {
    // The same slot starts different actions under different bits: 14 gives RISE with 0x0001 and
    // LOW with 0x0004, and slot 8 has a separate starter for each of the three bits. The value
    // 0x0EFA has none of those bits, so its completed sequences stay unused.
    walk(st222::F_060A4DBC,
         {
             {"slot 1 before everything", {1, 10, 14}, 0, 0, 1, 0, {game::F_0606C55E}, 7, 1},
             {"slot 10", {10, 11}, 0, 0, 0, 0, {S_DASH}, 0, 10},
             {"slot 11", {11}, 0, 0, 0, 0, {S_DASH}, 1, 11},
             {"0x0001, slot 14", {14, 15, 8}, 0, 0, 1, 0, {RISE}, 0, 14},
             {"0x0001, slot 15", {15, 8}, 0, 0, 1, 0, {RISE}, 1, 15},
             {"0x0001, slot 8", {8}, 0, 0, 1, 0, {0x060A33F8u}, 7, 8},
             {"0x0001 without its slots: 0x0004's rules", {20}, 0, 0, 5, 0, {0x060A358Eu}, 0, 20},
             {"0x0004, slot 21", {21, 14}, 0, 0, 4, 0, {0x060A358Eu}, 1, 21},
             {"0x0004, slot 14", {14, 12}, 0, 0, 4, 0, {LOW}, 0, 14},
             {"0x0004, slot 15", {15}, 0, 0, 4, 0, {LOW}, 1, 15},
             {"0x0004, slot 12", {12, 13}, 0, 0, 4, 0, {0x060A34FCu}, 0, 12},
             {"0x0004, slot 13", {13, 8}, 0, 0, 4, 0, {0x060A34FCu}, 1, 13},
             {"0x0004, slot 8", {8, 9}, 0, 0, 4, 0, {0x060A3442u}, 7, 8},
             {"0x1000, slot 9", {9, 8}, 0, 0, 0x1000, 0, {0x060A35D0u}, 7, 9},
             {"0x1000, slot 8", {8}, 0, 0, 0x1000, 0, {0x060A360Au}, 7, 8},
             {"0x1005 with slot 9 only", {9}, 0, 0, 0x1005, 0, {0x060A35D0u}, 7, 9},
             {"slot 8 without a bit stays", {8, 9, 12, 20}, 0, 0, 0x0EFA, 0, {}, 7, -1},
             {"nothing completed", {}, 0, 0, 0xFFFF, 0, {}, 7, -1},
         });
}

// The air version keeps slots 10 and 11 and the pair 14 and 15. Bit 0x0001 still goes before
// 0x0004, so a changed word of 5 with slot 14 gives RISE. Slots 1, 8 and 20 are ignored and stay
// set.
TEST(St222CommandChecks, Air) {
    walk(st222::F_060A4FCE, {
                                {"slot 10", {10, 14}, 0, 0, 1, 0, {S_DASH}, 0, 10},
                                {"slot 11", {11}, 0, 0, 0, 0, {S_DASH}, 1, 11},
                                {"0x0001, slot 14", {14, 15}, 0, 0, 5, 0, {RISE}, 0, 14},
                                {"0x0001, slot 15", {15}, 0, 0, 1, 0, {RISE}, 1, 15},
                                {"0x0004, slot 14", {14}, 0, 0, 4, 0, {LOW}, 0, 14},
                                {"0x0004, slot 15", {15}, 0, 0, 4, 0, {LOW}, 1, 15},
                                {"slot 1 is not this check's", {1, 8, 20}, 0, 0, 0x1005, 0, {}, 7, -1},
                                {"slot 14 without a bit", {14}, 0, 0, 0x1002, 0, {}, 7, -1},
                            });
}

// Enters two of the checks part-way, with the stack and registers as the skipped code would leave
// them. The rows show which decisions are already made at the entry and are then read from
// registers.
TEST(St222CommandChecks, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        // Counts the return address together with the saved registers: 5 is R14 to R11 plus PR,
        // and 4 is R14 to R12 plus PR.
        unsigned saves, locals;
        uint32_t r3, r4, r5, r6;
        std::initializer_list<int> slots;
        std::vector<uint32_t> calls;
        uint32_t r0;
    } rows[] = {
        {"060A4C6E: button 4 set", 0x060A4C6Eu, 5, 4, 0, 4, 0, 0x80, {}, {SPECIAL, E0}, 1},
        {"060A4C6E: no button, held 0x20 in R6, R5 set",
         0x060A4C6Eu,
         5,
         4,
         0,
         0,
         1,
         0x20,
         {},
         {game::F_0606B058},
         1},
        {"060A4C6E: nothing", 0x060A4C6Eu, 5, 4, 0, 0, 1, 0x80, {}, {}, 0},
        {"060A5046: R4 = 0x0004, slot 15", 0x060A5046u, 4, 4, 288, 4, 0, 0, {15, 10}, {LOW}, 1},
        {"060A5046: R4 = 0x0001, slot 14", 0x060A5046u, 4, 4, 288, 1, 0, 0, {14}, {RISE}, 1},
        {"060A5046: R4 = 0 with slot 14", 0x060A5046u, 4, 4, 288, 0, 0, 0, {14}, {}, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st222_module);
        outcome o;
        stub_all(f, o);
        // Held and pressed are zero in memory and changed is 0xFFFF, the opposite of what several
        // rows carry in registers. R4 = 0 with slot 14 therefore starts nothing, although memory
        // has all the bits set.
        prepare(f, w.slots, 0, 0, 0xFFFF, 0);
        const uint32_t top = f.c.r[15];
        const uint32_t saved[] = {0x0E0Eu, 0x0D0Du, 0x0C0Cu, 0x0B0Bu};
        for (unsigned k = 0; k + 1 < w.saves; ++k) f.push_arg(saved[k]);
        f.push_arg(0x06001234u);
        f.c.r[15] -= w.locals;
        // R12 holds a constant that differs between the two routines: 0x80 for the direction check
        // and 1 for the air check.
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[12] = w.entry == 0x060A4C6Eu ? 0x80 : 1, f.c.r[11] = 1;
        // At 060A4C6E the registers hold tested bits: R4 is button 4, R5 button 1 and R6 the held
        // direction. At 060A5046, R4 is the changed bit that chooses between RISE and LOW.
        f.c.r[0] = 1, f.c.r[3] = w.r3, f.c.r[7] = w.r3, f.c.r[4] = w.r4, f.c.r[5] = w.r5, f.c.r[6] = w.r6;
        f.c.pr = 0;
        f.run_raw(w.entry);
        std::vector<uint32_t> calls;
        for (const call_rec &k : f.calls) calls.push_back(k.addr);
        EXPECT_EQ(calls, w.calls);
        EXPECT_EQ(f.c.r[0], w.r0);
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(gt_hex(f.c.pr), "06001234");
        EXPECT_EQ(f.c.r[14], 0x0E0Eu);
        EXPECT_EQ(f.c.r[13], 0x0D0Du);
        EXPECT_EQ(f.c.r[12], 0x0C0Cu);
        // The air check does not save R11, so it is compared just for the routine that has it in
        // its frame.
        if (w.saves == 5) {
            EXPECT_EQ(f.c.r[11], 0x0B0Bu);
        }
        // One row has two slots, 15 and 10. Its entry lies past the tests for slots 10 and 11, so
        // flag 10 must still be set although slot 15 started an action.
        EXPECT_EQ(f.get8(A + 290 + 4 * 10), w.slots.size() == 2 ? 1u : 0u) << "slot 10 left alone";
    }
}

}  // namespace
