// The first stage kind's command moves: the completed sequence slots against the changed pad word, the
// facing each slot gives, the flag consumed only with its move; then the entries inside the routine.
#include <gtest/gtest.h>

#include "guest/game/game.h"
#include "guest/st111/module.h"
#include "guest/st111/st111.h"
#include "harness/guest_fixture.h"

namespace {

// Checks which move starter the guest routine calls, if any, for a given set of completed flags,
// pad words and action. The starters are stubbed, so a row sees the call, the facing stored for it
// and the flags left over, but none of the move itself. Slots enters at the routine's start with
// the actor in R4; EntriesInside jumps into the middle with hand-set registers that disagree with
// memory, which shows where each value is read from. put_flags() and get_flags() carry the five
// flags as a short string, so that one comparison covers both the consumed flag and the untouched
// ones.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t A46 = game::F_0606C55E, FOLLOW = st111::F_0609A756, B1_TURN = st111::F_0609A84A,
                   B1_KEEP = st111::F_0609A7A8, B4_TURN = st111::F_0609A87C, B4_KEEP = st111::F_0609A7E2,
                   B1000_TURN = st111::F_0609A974;
// Each offset is 290 + 4 times the slot number: slot 6 gives 314 and slot 15 gives 350.
constexpr uint32_t DONE_1 = 294, DONE_6 = 314, DONE_8 = 322, DONE_14 = 346, DONE_15 = 350;
constexpr uint32_t FLAGS[] = {DONE_1, DONE_6, DONE_8, DONE_14, DONE_15};

void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.put8(A + 187, 7);  // a facing no row writes
    for (uint32_t a : {A46, FOLLOW, B1_TURN, B1_KEEP, B4_TURN, B4_KEEP, B1000_TURN}) f.stub(a);
}
// The flags of slots 1, 6, 8, 14 and 15 as a five-digit pattern, slot 1 first.
void put_flags(guest_fixture &f, const char *flags) {
    // The digit itself is stored, so the pattern 22222 puts a 2 in each flag; that row expects no
    // move, which shows that a flag must equal 1 and not merely be nonzero.
    for (int k = 0; k < 5; ++k) f.put8(A + FLAGS[k], (uint32_t)(flags[k] - '0'));
}
std::string get_flags(const guest_fixture &f) {
    std::string s;
    // Undoes put_flags(), so a consumed flag reads back as '0' in its slot's position and a flag
    // of 2 stays '2'.
    for (uint32_t a : FLAGS) s += (char)('0' + f.get8(A + a));
    return s;
}

struct row {
    const char *name;
    const char *flags;  // slots 1, 6, 8, 14, 15
    // low goes to the byte at +284. The follow-up starts with 4 there but not with 8, so it takes
    // a set bit among the low three.
    uint8_t action, low;
    // held goes to +418 and changed to +422. A direction in held turns the follow-up into slot
    // 14's move, while slot 1 starts its move with changed at 0.
    uint16_t held, changed;
    // 0 means that no starter may run; the test then also expects R0 to be 0.
    uint32_t call;
    uint8_t facing;
    const char *after;
};
// clang-format off
const row ROWS[] = {
    {"slot 1 needs no change", "11111", 0, 0, 0x0080, 0, A46, 7, "01111"},
    {"the follow-up of action 162", "01000", 162, 4, 0, 0x0001, FOLLOW, 7, "00000"},
    {"the follow-up with a direction held", "01010", 162, 4, 0x0080, 0x0001, B1_TURN, 0, "01000"},
    {"the follow-up with the low bits clear", "01010", 162, 8, 0, 0x0001, B1_TURN, 0, "01000"},
    {"the follow-up outside action 162", "01000", 163, 7, 0, 0x0001, 0, 7, "01000"},
    {"slots 14 and 15 with 1: 14 wins", "00011", 0, 0, 0, 0x0001, B1_TURN, 0, "00001"},
    {"slot 15 with 1", "00001", 0, 0, 0, 0x0001, B1_TURN, 1, "00000"},
    {"slot 8 with 1 keeps the facing", "00100", 0, 0, 0, 0x0001, B1_KEEP, 7, "00000"},
    {"slot 8 with 4 keeps the facing", "00100", 0, 0, 0, 0x0004, B4_KEEP, 7, "00000"},
    {"slot 14 with 4", "00010", 0, 0, 0, 0x0004, B4_TURN, 0, "00000"},
    {"slot 15 with 4 (a release)", "00001", 0, 0, 0, 0x0004, B4_TURN, 1, "00000"},
    {"slot 8 with 1 and 4: button 1", "00100", 0, 0, 0, 0x0005, B1_KEEP, 7, "00000"},
    {"slot 15 with 1 and 4: button 1", "00001", 0, 0, 0, 0x0005, B1_TURN, 1, "00000"},
    {"slot 14 with 0x1000", "00010", 0, 0, 0, 0x1000, B1000_TURN, 0, "00000"},
    {"slot 15 with 0x1000", "00001", 0, 0, 0, 0x1000, B1000_TURN, 1, "00000"},
    {"slot 8 with 0x1000: nothing", "00100", 0, 0, 0, 0x1000, 0, 7, "00100"},
    {"slot 8 with 4 and 0x1000 after button 1 failed", "00100", 0, 0, 0, 0x1005, B1_KEEP, 7, "00000"},
    {"slots completed, nothing changed", "01111", 0, 0, 0, 0x0002, 0, 7, "01111"},
    {"flags of 2 do not count", "22222", 162, 7, 0, 0x1005, 0, 7, "22222"},
};
// clang-format on

TEST(St111KindACommandMoves, Slots) {
    // The rows also fix the priority. With 00011 and button 1, slot 14 is taken and slot 15 stays,
    // so 00001 is left; with changed 0x0005, button 1 is served before button 4.
    for (const row &w : ROWS) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        actor(f);
        put_flags(f, w.flags);
        f.put8(A + 86, w.action);
        f.put8(A + 284, w.low);
        f.put16(A + 418, w.held);
        f.put16(A + 422, w.changed);
        f.c.r[4] = A;
        f.run(0x0609B7AE);
        // An exact count, because two completed slots or two changed buttons must still start a
        // single move.
        ASSERT_EQ(f.calls.size(), w.call != 0 ? 1u : 0u);
        if (w.call != 0) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.call));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(f.get8(A + 187), w.facing) << "the facing is set before the starter runs";
        }
        // R0 tells the caller whether a move started; the rows pin it as zero or nonzero, not as a
        // particular value.
        EXPECT_EQ(f.c.r[0] != 0, w.call != 0);
        EXPECT_EQ(get_flags(f), w.after);
    }
}

// Each entry inside takes its registers (the pad words and flags in memory say otherwise) and the frame:
// four saves above three locals, all popped at the end.
TEST(St111KindACommandMoves, EntriesInside) {
    struct inside {
        const char *name;
        uint32_t entry, r0, r4, r5, r6, r7;
        bool t;
        uint32_t call;
        uint32_t r0_after;
        const char *after;  // the flags of slots 1, 6, 8, 14, 15 after (all 1 before)
    };
    // clang-format off
    const inside rows[] = {
        {"the follow-up from R3 = R2, R4 = 0", 0x0609B7E2, 0, 0, 0, 0, 0, false, FOLLOW, 1, "10111"},
        {"the changed word at R14 + R0", 0x0609B80E, 420, 0, 0, 0, 0, false, B4_TURN, 1, "11101"},
        {"button 1, slot 15 from R0", 0x0609B854, 1, 0, 0, 1, 0, false, B1_TURN, 1, "11110"},
        {"button 1, slot 15 clear, slot 8 from R7", 0x0609B854, 0, 1, 1, 1, 1, false, B1_KEEP, 1, "11011"},
        {"button 1, slot 8 from R7 clear, then R6's 4", 0x0609B858, 0, 1, 0, 5, 0, false, B4_TURN, 1, "11110"},
        {"button 4, slot 14 from R5", 0x0609B8B6, 0, 0, 1, 4, 0, false, B4_TURN, 1, "11101"},
        {"button 4 not in R6", 0x0609B8B6, 0, 1, 1, 1, 1, false, 0, 0, "11111"},
        {"button 4, slot 8 from R0", 0x0609B8E8, 1, 0, 0, 4, 0, false, B4_KEEP, 1, "11011"},
        {"button 0x1000 by T clear", 0x0609B8FE, 0, 1, 0, 0, 0, false, B1000_TURN, 1, "11110"},
        {"button 0x1000 by T set", 0x0609B91A, 0, 1, 1, 0x1000, 0, true, 0, 0, "11111"},
        {"slot 15 cleared from R13, R0 = R12", 0x0609B866, 0, 0, 0, 0, 0, false, 0, 5, "11110"},
        {"the exit with a move", 0x0609B8CA, 0, 0, 0, 0, 0, false, 0, 1, "11111"},
        {"the exit without", 0x0609B92A, 9, 0, 0, 0, 0, false, 0, 0, "11111"},
    };
    // clang-format on
    for (const inside &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        actor(f);
        put_flags(f, "11111");
        // Action 9 is not the 162 that the follow-up needs, so the first row can reach FOLLOW only
        // through the equal values in R2 and R3.
        f.put8(A + 86, 9);
        f.put8(A + 284, 1);
        // The two words differ so that the source shows: with R0 = 420 the entry reads 0x0004 and
        // starts button 4's move, where the 0x0001 at +422 would have started button 1's.
        f.put16(A + 420, 0x0004);
        f.put16(A + 422, 0x0001);
        for (uint32_t k = 0; k < 4; ++k) f.push_arg(0xA5A50000u + k);
        // The stack pointer as it was before the four saves; the routine's exit has to return to
        // it from below the three locals.
        const uint32_t top = f.c.r[15] + 16;
        for (uint32_t k = 0; k < 3; ++k) f.push_arg(0x77u);
        // R13 is the 0 that clears a consumed flag, and R12 = 5 is a result no ordinary exit
        // gives, so the entry that copies R12 to R0 can be recognised.
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[12] = 5, f.c.r[3] = 9, f.c.r[2] = 9;
        f.c.r[0] = w.r0, f.c.r[4] = w.r4, f.c.r[5] = w.r5, f.c.r[6] = w.r6, f.c.r[7] = w.r7, f.c.t = w.t;
        if (w.entry == 0x0609B80E) f.c.r[3] = 288;
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top));
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A50000");
        EXPECT_EQ(gt_hex(f.c.r[12]), "A5A50002");
        ASSERT_EQ(f.calls.size(), w.call != 0 ? 1u : 0u);
        if (w.call != 0) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.call));
        }
        EXPECT_EQ(f.c.r[0] != 0, w.r0_after != 0);
        // These three entries reach no starter, so their R0 is compared exactly: 5 copied from
        // R12, 1 from the exit with a move, and 0 from the other exit even though R0 came in as 9.
        if (w.entry == 0x0609B866 || w.entry == 0x0609B8CA || w.entry == 0x0609B92A) {
            EXPECT_EQ(f.c.r[0], w.r0_after);
        }
        EXPECT_EQ(get_flags(f), w.after);
    }
}

}  // namespace
