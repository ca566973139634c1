// The special fighter's attack choice: the head (success roll, distances, another depth plane) and the
// same-plane tree (both on their floors, then the height cases).
#include <gtest/gtest.h>

#include <vector>

#include "special_rig.h"

namespace {

using V = std::vector<uint32_t>;
constexpr uint32_t A = spec_rig::A, B = spec_rig::B, T = spec_rig::T;
// Positions are 16.16 fixed point, so this is X 1024.0. It is large enough that the opponent stays
// at a positive X on the rows with a negative distance.
constexpr uint32_t AX = 0x04000000u;
// Marks an expectation of no change. It lies outside both the 16-bit words and the slot numbers,
// so a row can still expect a word of 0 or name slot 0.
constexpr int NONE = -1;
// Three different nonzero values, so a cleared word, an untouched word and a value stored into the
// wrong word can be told apart.
constexpr uint16_t HELD0 = 0x7777, PRESSED0 = 0x6666, CHANGED0 = 0x5555;  // the words before the choice

// The defaults describe a pair at one spot, on the floor, in one plane, with a successful roll and
// nothing changed. A row names just what differs, in the order of the declarations, as designated
// initializers require.
struct choice_case {
    const char *name;
    int32_t dx = 0;          // B's X - A's X
    int32_t ah = 0, bh = 0;  // heights (both floors are 0: negative is above the floor)
    int32_t dz = 0;
    uint8_t facing = 0;
    int16_t points = 0;
    // The random values in the order they are drawn. The count is checked too, so a roll that
    // should have been skipped fails the row even when the outcome is the same.
    std::vector<uint32_t> randoms = {};
    int held = NONE, pressed = NONE, changed = NONE;
    int slot = NONE;  // the command-done byte set
    // Expects the turn-toward routine F_0606EEFE as the last call, with the fighter in R4 and the
    // opponent in R5.
    bool turn = false;
    uint32_t success = 1;
};

// Places the two actors, runs the choice on the control record and compares what it leaves behind:
// the three input words, the command-done bytes, the number of draws and the calls. The choice
// starts no move itself; it writes the input that the checks read.
void run_choice(const choice_case &w, uint32_t entry = st05vs::F_0609BC54) {
    SCOPED_TRACE(w.name);
    spec_rig r;
    r.randoms = w.randoms;
    // The success roll is replaced by the row's value, so it does not use up any of the row's
    // random numbers.
    r.f.stub_ret(game::F_0606EF58, w.success);
    r.f.stub(game::F_0606EEFE);
    r.f.put32(T + ctl::ACTOR, A);
    r.f.put32(T + ctl::OPPONENT, B);
    r.f.put32(A + act::X, AX);
    // A negative dx is added as an unsigned number and wraps around, which gives the same bits as
    // a signed sum.
    r.f.put32(B + act::X, AX + (uint32_t)w.dx);
    r.f.put32(A + act::HEIGHT, (uint32_t)w.ah);
    r.f.put32(B + act::HEIGHT, (uint32_t)w.bh);
    // Both stand at depth 64.0 before dz is added, so dz -0x200000 puts the opponent at 32.0.
    r.f.put32(A + act::DEPTH, 0x00400000u);
    r.f.put32(B + act::DEPTH, 0x00400000u + (uint32_t)w.dz);
    r.f.put8(A + act::FACING, w.facing);
    r.f.put16(A + act::GAUGE, (uint16_t)w.points);
    r.f.put16(A + act::HELD, HELD0);
    r.f.put16(A + act::PRESSED, PRESSED0);
    r.f.put16(A + act::CHANGED, CHANGED0);
    r.f.c.r[4] = T;
    r.f.run(entry);
    EXPECT_EQ(r.drawn, w.randoms.size()) << "random draws";
    EXPECT_EQ(gt_hex(r.f.get16(A + act::HELD)), gt_hex(w.held == NONE ? HELD0 : (uint32_t)w.held));
    EXPECT_EQ(gt_hex(r.f.get16(A + act::PRESSED)),
              gt_hex(w.pressed == NONE ? PRESSED0 : (uint32_t)w.pressed));
    EXPECT_EQ(gt_hex(r.f.get16(A + act::CHANGED)),
              gt_hex(w.changed == NONE ? CHANGED0 : (uint32_t)w.changed));
    // The loop covers 32 slots, not just the expected one, so a second completed command or a
    // neighbouring slot set by mistake is caught.
    for (int s = 0; s < 32; ++s)
        EXPECT_EQ(r.f.get8(A + spec_done(s)), s == w.slot ? 1u : 0u) << "command-done byte of slot " << s;
    // The success roll comes first in every row, and the turn follows it where a row expects one.
    // The whole list is compared, so an extra turn fails too.
    const V want = w.turn ? V{game::F_0606EF58, game::F_0606EEFE} : V{game::F_0606EF58};
    EXPECT_EQ(r.called(), want);
    if (w.turn) {
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.calls.back().r[5]), gt_hex(B));
    }
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A)) << "the success roll for the fighter";
    // The choice may write to the fighter's record alone; a store into the opponent or the control
    // record fails the row.
    r.f.expect_ram_only({{A, A + 440}});
}

TEST(St05vsSpecialChoice, Head) {
    // Another plane means |dz| above 16.0: 0x100001 counts, 0x100000 does not. The first roll
    // there needs more than 16 points and |dx| below 128.0, the far one more than 128 points and
    // |dx| below 256.0. In these rows a roll holds on numbers ending in hex 0 and fails on 1, 3
    // and 5. With 200 points and draws 1 and 0x20 the first fails, the second holds, and slot 18
    // is set; facing smaller X takes the odd slot of a pair.
    const choice_case rows[] = {
        {.name = "a failed success roll does nothing", .dx = 0x300000, .success = 0},
        {.name = "only the success roll's low byte counts", .dx = 0x300000, .success = 0x100},
        {.name = "another plane: slot 14",
         .dx = 0x100000,
         .dz = 0x100001,
         .points = 17,
         .randoms = {0x10},
         .changed = 0x1000,
         .slot = 14},
        {.name = "another plane: slot 15 facing smaller X",
         .dx = -0x7FFFFF,
         .dz = -0x200000,
         .facing = 1,
         .points = 17,
         .randoms = {0x12345670},
         .changed = 0x1000,
         .slot = 15},
        {.name = "another plane: the first roll fails, the far one holds",
         .dx = 0x100000,
         .dz = 0x100001,
         .points = 200,
         .randoms = {1, 0x20},
         .changed = 0x1000,
         .slot = 18},
        {.name = "another plane: points 16 skip the first roll",
         .dx = 0x100000,
         .dz = 0x100001,
         .points = 16},
        {.name = "another plane: dx 128.0 skips the first roll",
         .dx = 0x800000,
         .dz = 0x100001,
         .facing = 1,
         .points = 129,
         .randoms = {0x60},
         .changed = 0x1000,
         .slot = 19},
        {.name = "another plane: the far roll needs points above 128",
         .dx = 0x800000,
         .dz = 0x100001,
         .points = 128},
        {.name = "another plane: dx just under 256.0",
         .dx = 0xFFFFFF,
         .dz = 0x100001,
         .points = 129,
         .randoms = {0x60},
         .changed = 0x1000,
         .slot = 18},
        {.name = "another plane: dx 256.0 is too far", .dx = 0x1000000, .dz = 0x100001, .points = 129},
        {.name = "another plane: both rolls fail",
         .dx = 0x100000,
         .dz = 0x100001,
         .points = 129,
         .randoms = {3, 5}},
        {.name = "dz 16.0 is the same plane",
         .dx = 0x300000,
         .dz = 0x100000,
         .randoms = {1},
         .held = 0x80,
         .pressed = 4,
         .turn = true},
    };
    for (const choice_case &w : rows) run_choice(w);
}

// On one floor and plane the horizontal distance selects the row, after row 1 has had its own
// roll. The lowest bit of the next number then decides between the odd group, rows 3 to 9, and the
// even group, rows 10 to 16.
TEST(St05vsSpecialChoice, BothOnTheirFloors) {
    // For dx 0x9FFFFF and draws 1, 1, 0x10 the first 1 fails row 1, the second 1 is odd and leads
    // to rows 3 to 9, and 0x10 lets row 8 hold, which gives slot 15 because of facing 1. Distances
    // such as 0x37FFFF and 0x380000 sit on both sides of a limit, here 56.0 between rows 3 and 4.
    // The direction follows the sign of dx: the failed roll of row 13 holds 0x60 toward smaller X
    // and 0xA0 toward larger X.
    const choice_case rows[] = {
        {.name = "row 1: jump toward larger X", .dx = 0x900000, .randoms = {0x30}, .held = 0x90},
        {.name = "row 1: jump toward smaller X", .dx = -0x9FFFFF, .randoms = {0x60}, .held = 0x50},
        {.name = "dx 128.0 is outside row 1", .dx = 0x800000, .randoms = {1, 0x60}, .changed = 4, .slot = 14},
        {.name = "row 1 fails, then the odd rows",
         .dx = 0x9FFFFF,
         .facing = 1,
         .randoms = {1, 1, 0x10},
         .changed = 4,
         .slot = 15},
        {.name = "row 3", .dx = 0x37FFFF, .randoms = {0x80000001u}, .held = 0x80, .pressed = 4, .turn = true},
        {.name = "row 3 toward smaller X",
         .dx = -0x100000,
         .randoms = {1},
         .held = 0x40,
         .pressed = 4,
         .turn = true},
        {.name = "row 4", .dx = 0x380000, .randoms = {1}, .held = 0, .pressed = 1, .turn = true},
        {.name = "row 5", .dx = 0x4FFFFF, .randoms = {1}, .held = 0x80, .pressed = 1, .turn = true},
        {.name = "row 6", .dx = -0x500000, .randoms = {1}, .held = 0x40, .pressed = 4, .turn = true},
        {.name = "row 7", .dx = 0x7FFFFF, .randoms = {1}, .held = 0, .pressed = 4, .turn = true},
        {.name = "row 8 fails, row 9",
         .dx = 0x1000000,
         .facing = 1,
         .points = 65,
         .randoms = {1, 1, 0x20},
         .changed = 0x1000,
         .slot = 17},
        {.name = "row 9 beyond row 8's reach",
         .dx = 0x1800000,
         .points = 65,
         .randoms = {1, 0x40},
         .changed = 0x1000,
         .slot = 16},
        {.name = "row 9 needs points above 64", .dx = 0x1800000, .points = 64, .randoms = {1}},
        {.name = "rows 8 and 9 fail", .dx = 0x1000000, .points = 100, .randoms = {1, 1, 1}},
        {.name = "odd rows end at 512.0", .dx = 0x2000000, .points = 100, .randoms = {1}},
        {.name = "row 10", .dx = 0x100000, .randoms = {2}, .changed = 4, .slot = 20},
        {.name = "row 10 facing smaller X",
         .dx = 0x37FFFF,
         .facing = 1,
         .randoms = {2},
         .changed = 4,
         .slot = 21},
        {.name = "row 11", .dx = 0x3FFFFF, .randoms = {2}, .held = 0x20, .pressed = 1, .turn = true},
        {.name = "row 12", .dx = 0x5FFFFF, .randoms = {2}, .held = 0x20, .pressed = 4, .turn = true},
        {.name = "row 13: the roll",
         .dx = 0x700000,
         .randoms = {2, 0x80000000u},
         .changed = 1,
         .slot = 10,
         .turn = true},
        {.name = "row 13: the failed roll",
         .dx = -0x600000,
         .randoms = {2, 3},
         .held = 0x60,
         .pressed = 4,
         .turn = true},
        {.name = "row 13: the failed roll toward larger X",
         .dx = 0x7FFFFF,
         .randoms = {0x10, 0x11},
         .held = 0xA0,
         .pressed = 4,
         .turn = true},
        {.name = "row 14", .dx = 0xFFFFFF, .randoms = {2, 0xFFFFFFF0u}, .changed = 1, .slot = 14},
        {.name = "row 14 facing smaller X",
         .dx = 0xA00000,
         .facing = 1,
         .randoms = {2, 0x60},
         .changed = 1,
         .slot = 15},
        {.name = "row 14 fails, row 15: slot 8",
         .dx = 0xA00000,
         .points = 65,
         .randoms = {2, 1, 0x30},
         .changed = 0x1000,
         .slot = 8},
        {.name = "row 15 facing smaller X: slot 9",
         .dx = 0x1000000,
         .facing = 1,
         .points = 65,
         .randoms = {2, 0x7FFFFFF0},
         .changed = 0x1000,
         .slot = 9},
        {.name = "row 16",
         .dx = 0x1800000,
         .points = 65,
         .randoms = {2, 0x10},
         .changed = 0x1000,
         .slot = 10,
         .turn = true},
        {.name = "rows 15 and 16 need points above 64", .dx = 0x1000000, .points = 64, .randoms = {2}},
        {.name = "rows 15 and 16 fail", .dx = 0x1000000, .points = 65, .randoms = {2, 1, 1}},
        {.name = "even rows end at 512.0", .dx = 0x2000000, .points = 100, .randoms = {2}},
    };
    for (const choice_case &w : rows) run_choice(w);
}

// Once one of the two is off the floor, the distance, the height difference and who is higher
// select the case. There is no odd or even draw here, so a number is used up only where a case has
// its own roll.
TEST(St05vsSpecialChoice, Heights) {
    // The height difference dy is taken between the two actors, not from the floor. With the
    // fighter at -0x500000 and the opponent at -0x100000 it is 64.0, which stays under the 80.0
    // limit, so the roll is made; its draw of 1 fails and leaves down with button 0x01. In group A
    // the roll needs more than 64 points, so the row with exactly 64 draws nothing and goes
    // directly to slot 8.
    const choice_case rows[] = {
        // The fighter on its floor, the opponent above its floor.
        {.name = "A: the roll",
         .dx = 0x1FFFFF,
         .bh = -0x100000,
         .points = 65,
         .randoms = {0xF0},
         .changed = 0x1000,
         .slot = 10,
         .turn = true},
        {.name = "A: points 64, slot 8",
         .dx = 0x100000,
         .bh = -0x100000,
         .points = 64,
         .changed = 1,
         .slot = 8},
        {.name = "A: the failed roll, slot 9 facing smaller X",
         .dx = 0x100000,
         .bh = -0x5FFFFF,
         .facing = 1,
         .points = 65,
         .randoms = {0x11},
         .changed = 1,
         .slot = 9},
        {.name = "A: the third row", .dx = 0x7FFFFF, .bh = -0x7FFFFF, .changed = 4, .slot = 10, .turn = true},
        {.name = "A: dy 96.0 goes to the third row",
         .dx = 0x100000,
         .bh = -0x600000,
         .changed = 4,
         .slot = 10,
         .turn = true},
        {.name = "A: nothing farther", .dx = 0x800000, .bh = -0x100000},
        // The fighter higher up than the opponent.
        {.name = "B: the roll, slot 12 with the held word cleared",
         .dx = 0x200000,
         .ah = -0x400000,
         .randoms = {0x30},
         .held = 0,
         .slot = 12},
        {.name = "B: the failed roll",
         .dx = -0x200000,
         .ah = -0x400000,
         .randoms = {1},
         .held = 0x20,
         .pressed = 1,
         .turn = true},
        {.name = "B: dy 80.0", .dx = 0x200000, .ah = -0x500000, .held = 0x20, .pressed = 4, .turn = true},
        {.name = "B: dx 48.0", .dx = 0x300000, .ah = -0x5FFFFF, .held = 0x20, .pressed = 4, .turn = true},
        {.name = "B: close but dy 96.0: the near far roll",
         .dx = 0x2FFFFF,
         .ah = -0x600000,
         .randoms = {0x60},
         .changed = 1,
         .slot = 4},
        {.name = "B: dx 96.0: the near far roll",
         .dx = 0x600000,
         .ah = -0x100000,
         .randoms = {0x40},
         .changed = 1,
         .slot = 4},
        {.name = "B: the far roll",
         .dx = 0x800001,
         .ah = -0x800001,
         .randoms = {0x70},
         .changed = 4,
         .slot = 4},
        {.name = "B: dx 128.0 matches neither roll", .dx = 0x800000, .ah = -0x900000},
        {.name = "B: dy 128.0 matches neither roll", .dx = 0x900000, .ah = -0x800000},
        {.name = "B: the far roll fails", .dx = 0x700000, .ah = -0x700000, .randoms = {1}},
        {.name = "B: the opponent above its floor too",
         .dx = 0x200000,
         .ah = -0x500000,
         .bh = -0x100000,
         .randoms = {1},
         .held = 0x20,
         .pressed = 1,
         .turn = true},
        // Both above their floors, the fighter lower down.
        {.name = "C: the roll",
         .dx = 0x200000,
         .ah = -0x100000,
         .bh = -0x500000,
         .randoms = {0x50},
         .held = 0,
         .slot = 12},
        {.name = "C: the failed roll",
         .dx = 0x200000,
         .ah = -0x100000,
         .bh = -0x500000,
         .randoms = {7},
         .held = 0,
         .pressed = 1,
         .turn = true},
        {.name = "C: dy 80.0",
         .dx = 0x200000,
         .ah = -0x100000,
         .bh = -0x600000,
         .held = 0,
         .pressed = 4,
         .turn = true},
        {.name = "C: dx 80.0",
         .dx = -0x500000,
         .ah = -0x100000,
         .bh = -0x600000,
         .held = 0,
         .pressed = 4,
         .turn = true},
        {.name = "C: dy 96.0", .dx = 0x200000, .ah = -0x100000, .bh = -0x700000},
        {.name = "C: dx 96.0", .dx = 0x600000, .ah = -0x100000, .bh = -0x200000},
        {.name = "both in the air at one height", .dx = 0x200000, .ah = -0x100000, .bh = -0x100000},
    };
    for (const choice_case &w : rows) run_choice(w);
}

// The inner entries with the choice's frame on the stack (the eight saves, then the two locals) and the
// tree's registers: R14 = the fighter, R11 = the opponent, R12 = dx, R9 = dy, R10 = the turn-toward
// routine, R13 = 1, R3 = the changed word of 0609BFF4.
TEST(St05vsSpecialChoice, InnerEntries) {
    struct row {
        const char *name;
        // What the entry finds in R0: a distance already made absolute, or another intermediate
        // value of the choice. The fields dx and dy are loaded into R12 and R9.
        uint32_t entry, r0, dx, dy;
        std::vector<uint32_t> randoms;
        int held, pressed, changed, slot;
        bool turn;
    };
    // The first row has dx 0 in R12 and in the positions, but 0x380000 in R0. Its draw of 2 must
    // lead to row 11, held 0x20 and pressed 1; a distance of 0 would have led to row 10 and slot
    // 20. In the rows past |dz|, R0 alone decides the plane, as both depths are the same.
    const row rows[] = {
        {"past |dx|: R0 is dx", st05vs::F_0609BC8E, 0x380000, 0, 0, {2}, 0x20, 1, NONE, NONE, true},
        {"past |dy|: R0 is dy", st05vs::F_0609BCC0, 0x400000, 0x380000, 0, {2}, 0x20, 1, NONE, NONE, true},
        {"past |dz|: another plane",
         st05vs::F_0609BCF2,
         0x100001,
         0x100000,
         0,
         {},
         NONE,
         NONE,
         NONE,
         NONE,
         false},
        {"past |dz|: the same plane", st05vs::F_0609BCF2, 0, 0x100000, 0, {1}, 0x80, 4, NONE, NONE, true},
        {"the far changed word", st05vs::F_0609BD24, 0, 0, 0, {}, NONE, NONE, 0x1000, NONE, false},
        {"both on their floors", st05vs::F_0609BD7C, 120, 0x100000, 0, {2}, NONE, NONE, 4, 20, false},
        {"the height cases", st05vs::F_0609C058, 0, 0x100000, 0, {}, NONE, NONE, NONE, NONE, false},
        {"the tail", st05vs::F_0609C24C, 0, 0, 0, {}, NONE, NONE, NONE, NONE, true},
        {"the branch to the tail", st05vs::F_0609BDEA, 0, 0, 0, {}, NONE, NONE, NONE, NONE, true},
        {"the changed word from R3", st05vs::F_0609BFF4, 0, 0, 0, {}, NONE, NONE, 0x0ABC, NONE, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        spec_rig r;
        r.randoms = w.randoms;
        // The success roll is not stubbed, because these entries lie behind it and the expected
        // call list has room for the turn alone.
        r.f.stub(game::F_0606EEFE);
        r.f.put32(A + act::X, AX);
        r.f.put32(B + act::X, AX + w.dx);
        r.f.put16(A + act::HELD, HELD0);
        r.f.put16(A + act::PRESSED, PRESSED0);
        r.f.put16(A + act::CHANGED, CHANGED0);
        // Seven registers from R14 down to R8, each with its own canary, and then the return
        // address: the eight saves in the order the routine makes them.
        for (int n = 14; n >= 8; --n) r.f.c.r[15] -= 4, r.f.put32(r.f.c.r[15], GT_CANARY + n);
        r.f.c.r[15] -= 4, r.f.put32(r.f.c.r[15], SH2_SENTINEL_PR);
        // The two locals are the held words toward the opponent, 0x80 plain and 0xA0 with down
        // added (0x80 + 0x20). They fit these rows because dx is not negative in any of them.
        r.f.c.r[15] -= 8, r.f.put32(r.f.c.r[15], 0x80), r.f.put32(r.f.c.r[15] + 4, 0xA0);
        // R8 holds the distance limit 128.0, which the tree keeps in a register.
        r.f.c.r[14] = A, r.f.c.r[11] = B, r.f.c.r[12] = w.dx, r.f.c.r[9] = w.dy, r.f.c.r[8] = 0x800000;
        // The 0x0ABC in R3 is used by no other rule, so finding it in the changed word proves that
        // F_0609BFF4 stores R3 and not a constant of its own.
        r.f.c.r[10] = game::F_0606EEFE, r.f.c.r[13] = 1, r.f.c.r[3] = 0x0ABC, r.f.c.r[0] = w.r0;
        // A cleared PR means that the return has to take the address from the stack; the check of
        // c.next below confirms that it did.
        r.f.c.pr = 0;
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.drawn, w.randoms.size());
        EXPECT_EQ(gt_hex(r.f.get16(A + act::HELD)), gt_hex(w.held == NONE ? HELD0 : (uint32_t)w.held));
        EXPECT_EQ(gt_hex(r.f.get16(A + act::PRESSED)),
                  gt_hex(w.pressed == NONE ? PRESSED0 : (uint32_t)w.pressed));
        EXPECT_EQ(gt_hex(r.f.get16(A + act::CHANGED)),
                  gt_hex(w.changed == NONE ? CHANGED0 : (uint32_t)w.changed));
        // Some entries write the changed word without completing a command, so the done byte is
        // checked just where a row names a slot.
        if (w.slot != NONE) {
            EXPECT_EQ(r.f.get8(A + spec_done(w.slot)), 1u);
        }
        EXPECT_EQ(r.called(), w.turn ? V{game::F_0606EEFE} : V{});
        EXPECT_EQ(gt_hex(r.f.c.next), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        // The seven registers must come back from their own slots, whichever path through the tree
        // the row took.
        for (int n = 8; n <= 14; ++n) EXPECT_EQ(gt_hex(r.f.c.r[n]), gt_hex(GT_CANARY + n)) << "R" << n;
    }
}

// The chain entry: R14 to R11 already pushed by the caller side, the rest pushed here.
TEST(St05vsSpecialChoice, ChainEntry) {
    spec_rig r;
    // A failed success roll ends the choice in its head, which leaves the pushes and pops of the
    // frame as the thing under test.
    r.f.stub_ret(game::F_0606EF58, 0);
    r.f.put32(T + ctl::ACTOR, A);
    r.f.put32(T + ctl::OPPONENT, B);
    // Four of the seven registers are saved before this entry is reached. The routine has to push
    // R10 to R8 and PR itself, and its exit pops the full frame, these four included.
    for (int n = 14; n >= 11; --n) r.f.c.r[15] -= 4, r.f.put32(r.f.c.r[15], GT_CANARY + n);
    r.f.c.r[4] = T;
    r.f.run_raw(st05vs::F_0609BC5C);
    EXPECT_EQ(r.called(), V{game::F_0606EF58});
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    // R8 to R10 are not touched by the test, so they show that the entry's own pushes are undone;
    // R11 to R14 show that it also pops the ones made before it.
    for (int n = 8; n <= 14; ++n) EXPECT_EQ(gt_hex(r.f.c.r[n]), gt_hex(GT_CANARY + n)) << "R" << n;
}

}  // namespace
