// The decisions of the computer control of character kinds D and E: what each writes into the actor's
// pad words and command flags for the distances, heights, gauge and draws, and whether it turns the
// actor toward the opponent.
#include <gtest/gtest.h>

#include <vector>

#include "b_rig.h"
#include "st061_rig.h"

namespace {

// Feeds one frame's geometry, gauge and random draws to a decision and compares what it leaves in
// the actor's pad words and command slots. The tables for kinds D and E share run_decision, which
// builds a new rig for each row, places actor and opponent, scripts the draws, runs the entry and
// checks the outputs, the number of draws and the turn call. The order of a row's draws matters,
// because each roll or parity test takes the next one. A last case puts the two characters on
// different floors.
constexpr uint32_t A = B_ACTOR, O = 0x060C2000u, CTL = 0x060C3000u;
constexpr uint32_t FLOOR = 0x01000000u, AX = 0x01000000u;
// KEEP is the 0xEE filler read as a word, so it means that the decision did not write that pad
// word; an expected 0 means that it wrote zero.
constexpr uint16_t KEEP = 0xEEEE;
// Draws: S passes every roll (low five bits 0, even), F fails them (odd), E = even but failing a roll.
constexpr uint32_t S = 0x40, F = 0x41, E = 0x42;

// a_up and o_up are heights above each character's own floor, and dz is the opponent's depth
// offset. held, pressed and changed are the expected words at A + 418, A + 420 and A + 422. roll
// is what EF58 returns; it defaults to 1, and the one row in each table that sets it to 0 expects
// no draw and no write.
struct decision_case {
    const char *name;
    int32_t dx;  // O's X - A's X
    uint32_t a_up, o_up, dz;
    uint8_t facing;
    int16_t gauge;
    std::vector<uint32_t> draws;
    uint16_t held, pressed, changed;
    std::vector<uint32_t> flags;  // command slots set to 1
    bool faces;
    uint32_t roll = 1;
};

// Callers leave o_floor out when both characters stand on the same floor. The opponent's height is
// measured from o_floor, so raising the floor moves the opponent along with it.
void run_decision(uint32_t entry, const decision_case &r, uint32_t o_floor = FLOOR) {
    SCOPED_TRACE(gt_hex(entry) + " " + r.name);
    b_rig g;
    st061_runtime(g.f);
    // The range covers the command slots and the three pad words together, so one filler value
    // marks whatever the decision leaves alone.
    g.f.fill(A + 288, A + 424, 0xEE);
    g.f.put32(CTL + 8, A);
    g.f.put32(CTL + 16, O);
    g.f.put32(A + 120, FLOOR);
    g.f.put32(O + 120, o_floor);
    g.f.put32(A + 124, AX);
    // The cast lets a negative dx wrap modulo 2^32: for dx = -0x1900000 the sum is 0xFF700000,
    // which is -0x900000 when read as signed. Code that compares X positions must therefore treat
    // them as signed.
    g.f.put32(O + 124, AX + (uint32_t)r.dx);
    // Y grows downward, so a height is subtracted from the floor: a_up = 0x200000 gives
    // 0x00E00000, and a value equal to the floor means standing.
    g.f.put32(A + 128, FLOOR - r.a_up);
    g.f.put32(O + 128, o_floor - r.o_up);
    g.f.put32(A + 132, 0x00200000);
    g.f.put32(O + 132, 0x00200000 + r.dz);
    g.f.put8(A + 187, r.facing);
    g.f.put16(A + 246, (uint16_t)r.gauge);
    g.f.stub_ret(game::F_0606EF58, r.roll);
    // GAME.BIN's turn toward the opponent, as it does it.
    g.f.stub(game::F_0606EEFE, [&g](sh2_ctx &x) {
        const int32_t ax = (int32_t)g.f.get32(x.r[4] + 124), ox = (int32_t)g.f.get32(x.r[5] + 124);
        const uint32_t f = g.f.get8(x.r[4] + 187);
        // The stub answers only when the facing is wrong for the opponent's side, and then it
        // replaces the press already written. With dx = 0x400000 and the even draw, kind D writes
        // 0x20 and 4; facing 0 keeps them, facing 1 ends with 0x80 and 0. Equal X changes nothing.
        if (ax < ox && f == 1) {
            g.f.put16(x.r[4] + 418, 0x80);
            g.f.put16(x.r[4] + 420, 0);
        } else if (ax > ox && f == 0) {
            g.f.put16(x.r[4] + 418, 0x40);
            g.f.put16(x.r[4] + 420, 0);
        }
    });
    // The script is passed as a braced list, so each length needs its own call. The default branch
    // passes exactly four draws; a row with five needs another case here.
    switch (r.draws.size()) {
    case 0: g.f.random_script({}); break;
    case 1: g.f.random_script({r.draws[0]}); break;
    case 2: g.f.random_script({r.draws[0], r.draws[1]}); break;
    case 3: g.f.random_script({r.draws[0], r.draws[1], r.draws[2]}); break;
    default: g.f.random_script({r.draws[0], r.draws[1], r.draws[2], r.draws[3]}); break;
    }
    g.f.c.r[4] = CTL;
    g.f.run(entry);
    // Counting the draws catches a roll that was skipped or added even if the output happens to
    // agree, for instance a gauge test made after its draw instead of before it.
    EXPECT_EQ(g.f.draws(), (int)r.draws.size());
    EXPECT_EQ(gt_hex(g.f.get16(A + 418)), gt_hex(r.held));
    EXPECT_EQ(gt_hex(g.f.get16(A + 420)), gt_hex(r.pressed));
    EXPECT_EQ(gt_hex(g.f.get16(A + 422)), gt_hex(r.changed));
    // Slots lie four bytes apart from A + 290, so slot 10 is A + 330 and slot 31 is A + 414, just
    // below the pad words. Checking all 32 also catches a command raised in a slot the row does
    // not list.
    for (uint32_t s = 0; s < 32; ++s) {
        bool set = false;
        for (uint32_t k : r.flags) set = set || k == s;
        EXPECT_EQ(g.f.get8(A + 290 + 4 * s), set ? 1u : 0xEEu) << "slot " << s;
    }
    auto turns = calls_to(g.f, game::F_0606EEFE);
    // The turn has to be counted separately: when the facing is already right it changes no
    // memory, so the pad words alone cannot show that it was called.
    EXPECT_EQ(turns.size(), r.faces ? 1u : 0u);
    if (!turns.empty()) {
        EXPECT_EQ(gt_hex(turns[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(O));
    }
    // Apart from this range the run may change no RAM, so positions, facing, gauge and the control
    // record have to come out as they went in.
    g.f.expect_ram_only({{A + 288, A + 424}});
}

// Each row isolates one branch of kind D. Limits are tested from the side that matters: a depth of
// 0x100000 still counts as the same plane and 0x100001 does not, and the long-range command passes
// with a gauge of 65 but takes no draw at 64. A jump of exactly 0x600000 falls between the low and
// the high answer and gets neither.
TEST(St061KindD, Decision) {
    // To read a row, follow its draws in order. At dx = 0x900000 with F then E, F fails the
    // step-in roll, E is even and selects the even branch, and the result is held 0xA0, the
    // direction 0x80 with 0x20, and pressed 4. With S first the step-in succeeds at once: held
    // 0x90 and no second draw. Rows with an empty list must decide without drawing at all.
    const decision_case rows[] = {
        {"a failed success roll writes nothing",
         0x100000,
         0,
         0,
         0,
         0,
         100,
         {},
         KEEP,
         KEEP,
         KEEP,
         {},
         false,
         0},
        {"another plane at 0x100001", 0x1000000, 0, 0, 0x100001, 0, 100, {}, KEEP, KEEP, KEEP, {}, false},
        {"the same plane at 0x100000",
         0x1000000,
         0,
         0,
         0x100000,
         0,
         100,
         {F, S},
         KEEP,
         KEEP,
         0x1000,
         {8},
         true},
        {"long range facing 0", 0x1900000, 0, 0, 0x400000, 0, 65, {S}, KEEP, KEEP, 0x1000, {12}, false},
        {"long range facing 1", -0x1900000, 0, 0, 0, 1, 65, {S}, KEEP, KEEP, 0x1000, {13}, false},
        {"long range needs more than 64", 0x1900000, 0, 0, 0x400000, 0, 64, {}, KEEP, KEEP, KEEP, {}, false},
        {"the step-in", 0x900000, 0, 0, 0, 0, 0, {S}, 0x90, KEEP, KEEP, {}, false},
        {"the step-in toward smaller X", -0x900000, 0, 0, 0, 1, 0, {S}, 0x50, KEEP, KEEP, {}, false},
        {"odd, close: the grab", 0x100000, 0, 0, 0, 0, 0, {F, S}, 0x80, KEEP, KEEP, {10}, false},
        {"odd, close: command 10 and the turn",
         0x100000,
         0,
         0,
         0,
         0,
         0,
         {F, F, S},
         KEEP,
         KEEP,
         KEEP,
         {10},
         true},
        {"odd, close: the press", 0x100000, 0, 0, 0, 0, 0, {F, F, F}, 0x80, 4, KEEP, {}, true},
        {"odd, equal X: toward is 0x40", 0, 0, 0, 0, 1, 0, {F, F, F}, 0x40, 4, KEEP, {}, true},
        {"odd at 0x200000", 0x200000, 0, 0, 0, 0, 0, {F, F, F}, 0, 1, KEEP, {}, true},
        {"odd at 0x300000", 0x300000, 0, 0, 0, 0, 0, {F, F}, 0x80, 1, KEEP, {}, true},
        {"odd at 0x400000", 0x400000, 0, 0, 0, 0, 0, {F, F}, 0x80, 4, KEEP, {}, true},
        {"odd at 0x580000: command 9", 0x580000, 0, 0, 0, 0, 0, {F, F, S}, KEEP, KEEP, 1, {9}, false},
        {"odd at 0x580000, then 0x1000000's roll",
         0x580000,
         0,
         0,
         0,
         0,
         65,
         {F, F, F, S},
         KEEP,
         KEEP,
         4,
         {9},
         false},
        {"odd at 0x1800000: command 8", 0x1800000, 0, 0, 0, 0, 65, {F, S}, KEEP, KEEP, 0x1000, {8}, true},
        {"even, close: the side command", 0x100000, 0, 0, 0, 1, 0, {E, S}, KEEP, KEEP, 4, {13}, false},
        {"even, close: the press", 0x100000, 0, 0, 0, 0, 0, {E, F}, 0, 4, KEEP, {}, true},
        {"even at 0x280000", 0x280000, 0, 0, 0, 0, 0, {E, F}, 0xA0, 1, KEEP, {}, true},
        {"even at 0x400000", 0x400000, 0, 0, 0, 0, 0, {E}, 0x20, 4, KEEP, {}, true},
        {"even at 0x600000", 0x600000, 0, 0, 0, 0, 0, {E}, KEEP, KEEP, 1, {12}, false},
        {"even at 0x900000 after the step-in", 0x900000, 0, 0, 0, 0, 0, {F, E}, 0xA0, 4, KEEP, {}, true},
        {"the press turned toward the opponent", 0x400000, 0, 0, 0, 1, 0, {E}, 0x80, 0, KEEP, {}, true},
        {"against a jump: close", 0x100000, 0, 0x100000, 0, 0, 0, {}, 0, 4, KEEP, {}, true},
        {"against a jump: command 8 with 1", 0x300000, 0, 0x100000, 0, 0, 0, {}, KEEP, KEEP, 1, {8}, true},
        {"against a high jump: command 8 with 4",
         0x100000,
         0,
         0x700000,
         0,
         0,
         0,
         {},
         KEEP,
         KEEP,
         4,
         {8},
         true},
        {"against a jump of exactly 0x600000",
         0x100000,
         0,
         0x600000,
         0,
         0,
         0,
         {},
         KEEP,
         KEEP,
         KEEP,
         {},
         false},
        {"above: close", 0x100000, 0x200000, 0, 0, 0, 0, {}, 0, 1, KEEP, {}, true},
        {"above: nearer", 0x400000, 0x550000, 0, 0, 0, 0, {}, 0x20, 4, KEEP, {}, true},
        {"below, both in the air", 0x400000, 0x100000, 0x600000, 0, 0, 0, {}, 0, 4, KEEP, {}, true},
        {"both in the air at one height",
         0x100000,
         0x100000,
         0x100000,
         0,
         0,
         0,
         {},
         KEEP,
         KEEP,
         KEEP,
         {},
         false},
    };
    for (auto &r : rows) run_decision(0x060A0254, r);
}

// Kind E differs from kind D in another plane, where it can still act at close range. Its gauge
// limits there are strict: 17 allows the roll for command 14 or 15, picked by the facing, and 129
// the one for command 18, while 16 and 128 draw nothing. With 129 points at close range both are
// tried in turn, hence the two failed draws.
TEST(St061KindE, Decision) {
    // The odd presses form distance bands with exclusive upper limits, so a new row should sit
    // clearly inside one band or exactly on an edge. At 0x1200000 with E, F, S the parity is even,
    // the first command roll fails and the next one passes, giving slot 10 instead of 8. Exactly
    // 0x800000 is an edge twice: on the ground it takes no step-in roll, and from above it lies
    // between the changed values 1 and 4.
    const decision_case rows[] = {
        {"a failed success roll writes nothing",
         0x100000,
         0,
         0,
         0,
         0,
         100,
         {},
         KEEP,
         KEEP,
         KEEP,
         {},
         false,
         0},
        {"another plane: command 14", 0x100000, 0, 0, 0x100001, 0, 17, {S}, KEEP, KEEP, 0x1000, {14}, false},
        {"another plane: command 15", 0x100000, 0, 0, 0x100001, 1, 17, {S}, KEEP, KEEP, 0x1000, {15}, false},
        {"another plane: 16 points are too few",
         0x100000,
         0,
         0,
         0x100001,
         0,
         16,
         {},
         KEEP,
         KEEP,
         KEEP,
         {},
         false},
        {"another plane: command 18", 0x900000, 0, 0, 0x200000, 0, 129, {S}, KEEP, KEEP, 0x1000, {18}, false},
        {"another plane: both rolls fail",
         0x100000,
         0,
         0,
         0x200000,
         1,
         129,
         {F, F},
         KEEP,
         KEEP,
         KEEP,
         {},
         false},
        {"another plane: 128 points are too few",
         0x900000,
         0,
         0,
         0x200000,
         0,
         128,
         {},
         KEEP,
         KEEP,
         KEEP,
         {},
         false},
        {"0x100000 in depth is the same plane", 0x100000, 0, 0, 0x100000, 0, 0, {F}, 0x80, 4, KEEP, {}, true},
        {"exactly 0x800000: no step-in", 0x800000, 0, 0, 0, 0, 0, {F, F}, KEEP, KEEP, KEEP, {}, false},
        {"the step-in", 0x900000, 0, 0, 0, 0, 0, {S}, 0x90, KEEP, KEEP, {}, false},
        {"the step-in failed: the parity", 0x900000, 0, 0, 0, 1, 0, {F, E, S}, KEEP, KEEP, 1, {15}, false},
        {"odd below 0x380000", 0x300000, 0, 0, 0, 0, 0, {F}, 0x80, 4, KEEP, {}, true},
        {"odd, equal X: 0x40", 0, 0, 0, 0, 1, 0, {F}, 0x40, 4, KEEP, {}, true},
        {"odd below 0x400000", 0x3C0000, 0, 0, 0, 0, 0, {F}, 0, 1, KEEP, {}, true},
        {"odd below 0x500000", 0x480000, 0, 0, 0, 0, 0, {F}, 0x80, 1, KEEP, {}, true},
        {"odd below 0x600000", 0x580000, 0, 0, 0, 0, 0, {F}, 0x80, 4, KEEP, {}, true},
        {"odd below 0x800000", 0x700000, 0, 0, 0, 0, 0, {F}, 0, 4, KEEP, {}, true},
        {"odd: command 14 with 4", 0x1000000, 0, 0, 0, 0, 0, {F, S}, KEEP, KEEP, 4, {14}, false},
        {"odd: rule P", 0x1000000, 0, 0, 0, 1, 65, {F, F, S}, KEEP, KEEP, 0x1000, {17}, false},
        {"odd: rule P needs more than 64", 0x1C00000, 0, 0, 0, 0, 64, {F}, KEEP, KEEP, KEEP, {}, false},
        {"even below 0x380000", 0x100000, 0, 0, 0, 1, 0, {E}, KEEP, KEEP, 4, {21}, false},
        {"even below 0x400000", 0x3C0000, 0, 0, 0, 0, 0, {E}, 0x20, 1, KEEP, {}, true},
        {"even below 0x600000", 0x500000, 0, 0, 0, 0, 0, {E}, 0x20, 4, KEEP, {}, true},
        {"even: command 10 with 1", 0x700000, 0, 0, 0, 0, 0, {E, S}, KEEP, KEEP, 1, {10}, true},
        {"even: the roll failed", 0x700000, 0, 0, 0, 0, 0, {E, F}, 0xA0, 4, KEEP, {}, true},
        {"even: command 14 with 1", 0xC00000, 0, 0, 0, 0, 0, {E, S}, KEEP, KEEP, 1, {14}, false},
        {"even: rule Q1", 0x1200000, 0, 0, 0, 0, 65, {E, S}, KEEP, KEEP, 0x1000, {8}, true},
        {"even: rule Q2", 0x1C00000, 0, 0, 0, 0, 65, {E, S}, KEEP, KEEP, 0x1000, {10}, true},
        {"even: Q1 fails into Q2", 0x1200000, 0, 0, 0, 0, 65, {E, F, S}, KEEP, KEEP, 0x1000, {10}, true},
        {"a press turned toward the opponent", 0x500000, 0, 0, 0, 1, 0, {E}, 0x80, 0, KEEP, {}, true},
        {"anti-air: the roll", 0x100000, 0, 0x100000, 0, 0, 65, {S}, KEEP, KEEP, 0x1000, {10}, true},
        {"anti-air: 64 points, command 8", 0x100000, 0, 0x100000, 0, 0, 64, {}, KEEP, KEEP, 1, {8}, true},
        {"anti-air: command 10 with 4", 0x500000, 0, 0x700000, 0, 0, 0, {}, KEEP, KEEP, 4, {10}, true},
        {"above: command 12", 0x100000, 0x300000, 0, 0, 0, 0, {S}, 0, KEEP, KEEP, {12}, false},
        {"above: the roll failed", 0x100000, 0x300000, 0, 0, 0, 0, {F}, 0x20, 1, KEEP, {}, true},
        {"above: rule V close", 0x400000, 0x300000, 0, 0, 0, 0, {}, 0x20, 4, KEEP, {}, true},
        {"above: rule V, command 4 with 1", 0x700000, 0x700000, 0, 0, 0, 0, {S}, KEEP, KEEP, 1, {4}, false},
        {"above: rule V, command 4 with 4", 0x900000, 0x900000, 0, 0, 0, 0, {S}, KEEP, KEEP, 4, {4}, false},
        {"above: exactly 0x800000 matches no roll",
         0x800000,
         0x900000,
         0,
         0,
         0,
         0,
         {},
         KEEP,
         KEEP,
         KEEP,
         {},
         false},
        {"below in the air: command 12",
         0x100000,
         0x100000,
         0x200000,
         0,
         0,
         0,
         {S},
         0,
         KEEP,
         KEEP,
         {12},
         false},
        {"below in the air: the roll failed",
         0x100000,
         0x100000,
         0x200000,
         0,
         0,
         0,
         {F},
         0,
         1,
         KEEP,
         {},
         true},
        {"below in the air: nearer", 0x500000, 0x100000, 0x600000, 0, 0, 0, {}, 0, 4, KEEP, {}, true},
        {"both in the air at one height",
         0x100000,
         0x100000,
         0x100000,
         0,
         0,
         0,
         {},
         KEEP,
         KEEP,
         KEEP,
         {},
         false},
    };
    for (auto &r : rows) run_decision(0x060A1724, r);
}

// An actor in the air below an opponent that stands on a higher floor: neither decision acts on it.
TEST(St061KindsDE, DecisionBelowAGroundedOpponent) {
    // The actor's Y is 0x00E00000 and the opponent's 0x00C00000, so the actor is lower although it
    // is the one in the air. On equal floors the same a_up would put it above the opponent and
    // lead to a press, which is why this needs its own floor.
    const decision_case r{
        "in the air, below", 0x100000, 0x200000, 0, 0, 0, 0, {}, KEEP, KEEP, KEEP, {}, false};
    for (uint32_t entry : {0x060A0254u, 0x060A1724u}) run_decision(entry, r, FLOOR - 0x400000);
}

}  // namespace
