// Computer control of an actor: the simulated pad words of the three control steps, the guard reaction
// and the count of an actor's side on its depth line, run from GAME.BIN's table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t TABLE = 0x0601DE48;
constexpr uint32_t REC = GT_SCRATCH;        // the control record
constexpr uint32_t A = GT_SCRATCH + 0x200;  // the controlled actor
constexpr uint32_t B = GT_SCRATCH + 0x400;  // the target, or the watched opponent
// Written into the pad words beforehand; finding it afterwards shows that a step left the word
// alone, which a 0 could not tell from a cleared word.
constexpr uint32_t UNTOUCHED = 0x5555;

void kernel_helpers(guest_fixture &f) {
    // The absolute value is formed by unsigned subtraction, so 0x80000000 maps to itself without
    // signed overflow.
    f.stub(0x0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // Remainder of R1 by R0, unsigned, with 0 for a zero divisor.
    f.stub(0x0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
}

struct step_case {
    const char *name;
    uint32_t entry;
    uint32_t ax, bx, az, bz;
    uint8_t a_action, b_action, b_facing;
    // The exact list of draws the step must make, no more and no fewer; a changed order or number
    // of draws fails the row even when the pad word is right.
    std::vector<uint32_t> randoms;
    // Only the low byte counts: 0x101 passes and 0x100 fails.
    uint32_t roll;   // R0 of the success roll
    // The low byte is the count, so 0x104 means four actors. Both crowd rows draw the same 0x40;
    // four on the line lead to the switch and three do not, and the extra draw picks 0x2000 or
    // 0x2020 by its parity.
    uint32_t crowd;  // R0 of the line count
    uint32_t held, pressed;
    // One byte for each command slot: slot 2 is raised when the target lies toward larger X, slot
    // 3 when it lies toward smaller X.
    uint8_t slot2, slot3;
};

// C1 and C2 differ in their command distance: beyond 0x1800000 for C1 and beyond 0xC00000 for C2.
// C3 shares the shorter distance but measures it from an aim point and makes no draw for a random
// line switch.
constexpr uint32_t C1 = 0x0606C70E, C2 = 0x0606C8B4, C3 = 0x0606CA68;

// Held 0x80 walks toward larger X and 0x40 toward smaller X. On one line the walk needs a gap of
// 0x300000, yet with the target 0x600000 away in depth even 0x10000 is walked once every draw for
// a line step has failed.
TEST(ComputerControl, PadWordsOfTheThreeSteps) {
    // The line step normally follows the depth difference: 0x8000 toward the front, which is the
    // smaller depth, and 0x800 toward the back. A target outside 0 to 0xC00000 gives 0x800 even
    // when it is nearer the front, as the rows with 0xFFF00000 and 0xC00001 show.
    const uint32_t U = UNTOUCHED;
    // C3 aims 0x600000 away from the target on the side it faces. With the target at 0, an actor
    // at 0x580000 is close enough to stand, one at 0x4F0000 is 0x110000 short and walks, and one
    // at 0x1200001 is 0xC00001 away and gets the command.
    const step_case rows[] = {
        {"0x2FFFFF away on the same line: no walk", C1, 0, 0x2FFFFF, 0, 0, 0, 0, 0, {1, 1}, 0, 0, U, U, 0, 0},
        {"0x300000 away: walk toward larger X", C1, 0, 0x300000, 0, 0, 0, 0, 0, {1, 1}, 0, 0, 0x80, U, 0, 0},
        {"0x300000 away: walk toward smaller X", C1, 0x300000, 0, 0, 0, 0, 0, 0, {1, 1}, 0, 0, 0x40, U, 0, 0},
        {"exactly 0x1800000: no command", C1, 0, 0x1800000, 0, 0, 0, 0, 0, {1, 1}, 0, 0, 0x80, U, 0, 0},
        {"0x1800001: command of slot 2", C1, 0, 0x1800001, 0, 0, 0, 0, 0, {1, 1}, 0, 0, 0x80, U, 1, 0},
        {"0x1800001 at smaller X: command of slot 3",
         C1,
         0x1800001,
         0,
         0,
         0,
         0,
         0,
         0,
         {1, 1},
         0,
         0,
         0x40,
         U,
         0,
         1},
        {"0xC00001: no command from the first step",
         C1,
         0,
         0xC00001,
         0,
         0,
         0,
         0,
         0,
         {1, 1},
         0,
         0,
         0x80,
         U,
         0,
         0},
        {"0xC00001: command from the second step",
         C2,
         0,
         0xC00001,
         0,
         0,
         0,
         0,
         0,
         {1, 1},
         0,
         0,
         0x80,
         U,
         1,
         0},
        {"random low byte 0, odd draw: 0x2000",
         C1,
         0,
         0x300000,
         0,
         0,
         0,
         0,
         0,
         {0x100, 1},
         0,
         0,
         0x2000,
         U,
         0,
         0},
        {"random low byte 0, even draw: 0x2020",
         C2,
         0,
         0x300000,
         0,
         0,
         0,
         0,
         0,
         {0x100, 2},
         0,
         0,
         0x2020,
         U,
         0,
         0},
        {"crowd of 4: line switch", C1, 0, 0x300000, 0, 0, 0, 0, 0, {1, 0x40, 3}, 0, 0x104, 0x2000, U, 0, 0},
        {"crowd of 3: no switch", C1, 0, 0x300000, 0, 0, 0, 0, 0, {1, 0x40}, 0, 0x103, 0x80, U, 0, 0},
        {"action 100, roll passes: the button", C1, 0, 0, 0, 0, 100, 0, 0, {1, 1}, 0x101, 0, U, 1, 0, 0},
        {"action 113, roll fails: no button", C1, 0, 0, 0, 0, 113, 0, 0, {1, 1}, 0x100, 0, U, U, 0, 0},
        {"action 105: no roll, no button", C1, 0, 0, 0, 0, 105, 0, 0, {1, 1}, 1, 0, U, U, 0, 0},
        {"dz 0x80000 on the same X: no line step, no walk",
         C1,
         0,
         0,
         0x80000,
         0,
         0,
         0,
         0,
         {1, 1},
         0,
         0,
         U,
         U,
         0,
         0},
        {"dz 0x100000, target jumping lines: no draws there",
         C1,
         0,
         0,
         0x100000,
         0,
         0,
         50,
         0,
         {1, 1},
         0,
         0,
         U,
         U,
         0,
         0},
        {"target in action 51: no draws there",
         C1,
         0,
         0x300000,
         0x100000,
         0,
         0,
         51,
         0,
         {1, 1},
         0,
         0,
         0x80,
         U,
         0,
         0},
        {"near in X, even draw: line step to the front",
         C1,
         0,
         0,
         0xC00000,
         0,
         0,
         0,
         0,
         {1, 1, 2},
         0,
         0,
         0x8000,
         U,
         0,
         0},
        {"target below the first line: step back",
         C1,
         0,
         0,
         0x600000,
         0xFFF00000,
         0,
         0,
         0,
         {1, 1, 2},
         0,
         0,
         0x800,
         U,
         0,
         0},
        {"target beyond the last line: step back",
         C1,
         0,
         0,
         0xD00000,
         0xC00001,
         0,
         0,
         0,
         {1, 1, 2},
         0,
         0,
         0x800,
         U,
         0,
         0},
        {"target on the last line: step to the front",
         C1,
         0,
         0,
         0xD00000,
         0xC00000,
         0,
         0,
         0,
         {1, 1, 2},
         0,
         0,
         0x8000,
         U,
         0,
         0},
        {"actor nearer the front: step back",
         C1,
         0,
         0,
         0,
         0x600000,
         0,
         0,
         0,
         {1, 1, 2},
         0,
         0,
         0x800,
         U,
         0,
         0},
        {"near in X, odd then 0x10: line step",
         C1,
         0,
         0x10000,
         0,
         0x600000,
         0,
         0,
         0,
         {1, 1, 1, 0x10},
         0,
         0,
         0x800,
         U,
         0,
         0},
        {"middle distance: two draws",
         C1,
         0,
         0x80000,
         0,
         0x600000,
         0,
         0,
         0,
         {1, 1, 1, 0x40},
         0,
         0,
         0x800,
         U,
         0,
         0},
        {"far in X: one draw", C1, 0, 0x800000, 0, 0x600000, 0, 0, 0, {1, 1, 0x40}, 0, 0, 0x800, U, 0, 0},
        {"every draw fails: the walk",
         C1,
         0,
         0x10000,
         0,
         0x600000,
         0,
         0,
         0,
         {1, 1, 1, 1, 1},
         0,
         0,
         0x80,
         U,
         0,
         0},
        {"in front of a target facing larger X: at the aim",
         C3,
         0x580000,
         0,
         0,
         0,
         0,
         0,
         0,
         {},
         0,
         0,
         U,
         U,
         0,
         0},
        {"0x110000 short of the aim: walk", C3, 0x4F0000, 0, 0, 0, 0, 0, 0, {}, 0, 0, 0x80, U, 0, 0},
        {"target facing smaller X: aim behind it", C3, 0, 0, 0, 0, 0, 0, 1, {}, 0, 0, 0x40, U, 0, 0},
        {"beyond 0xC00000 of the aim: command", C3, 0x1200001, 0, 0, 0, 0, 0, 0, {}, 0, 0, 0x40, U, 0, 1},
        {"no random line switch, line step draws",
         C3,
         0x600000,
         0,
         0xC00000,
         0,
         0,
         0,
         0,
         {2},
         0,
         0,
         0x8000,
         U,
         0,
         0},
    };
    for (const step_case &r : rows) {
        SCOPED_TRACE(std::string(r.name) + " " + gt_hex(r.entry));
        guest_fixture f(&game_module);
        kernel_helpers(f);
        f.stub_ret(0x0606EF58, r.roll);
        // The count is scripted here; the routine behind this address is run for real in the
        // LineCount test.
        f.stub_ret(0x0606C692, r.crowd);
        // The filling must come before the fields are set. It leaves a nonzero pattern in every
        // other byte of the actor, so a step that reads a field not prepared here is less likely
        // to pass by luck.
        f.fill(A, A + 0x200, 0x77);
        f.put32(REC + 8, A);
        f.put32(REC + 12, B);
        f.put32(A + 124, r.ax);
        f.put32(B + 124, r.bx);
        f.put32(A + 132, r.az);
        f.put32(B + 132, r.bz);
        f.put8(A + 86, r.a_action);
        f.put8(B + 86, r.b_action);
        f.put8(B + 187, r.b_facing);
        f.put16(A + 418, UNTOUCHED);
        f.put16(A + 420, UNTOUCHED);
        // Cleared after the filling so that a 1 can only come from the step itself.
        f.put8(A + 298, 0);
        f.put8(A + 302, 0);
        size_t next = 0;
        int draws = 0;
        std::vector<uint32_t> script = r.randoms;
        // Counts each draw and hands out the row's values in order. A draw beyond the script is
        // reported at once, and one too few shows when the count is compared after the run.
        f.stub(0x06012336, [&](sh2_ctx &c) {
            ++draws;
            if (next < script.size())
                c.r[0] = script[next++];
            else
                ADD_FAILURE() << "draw " << draws << " beyond the script";
        });
        f.c.r[4] = REC;
        f.run(r.entry);
        EXPECT_EQ(draws, (int)script.size());
        for (auto &k : f.calls)
            if (k.addr == 0x0606EF58 || k.addr == 0x0606C692) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A)) << "for the actor";
            }
        EXPECT_EQ(gt_hex(f.get16(A + 418)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(f.get16(A + 420)), gt_hex(r.pressed));
        EXPECT_EQ(f.get8(A + 298), r.slot2);
        EXPECT_EQ(f.get8(A + 302), r.slot3);
        // The target, the control record and the rest of the actor must stay unwritten; a step
        // acts through the two pad words and the two command bytes.
        f.expect_ram_only({{A + 298, A + 299}, {A + 302, A + 303}, {A + 418, A + 422}});
    }
}

// R0 carries the offset of the coordinate to compare. Offset 124 would find the actor at larger X
// and give 0x40, while 128 finds the target at the larger height and gives 0x80, so the pad word
// tells which field was read.
TEST(ComputerControl, ChainEntriesReadTheOffsetTheyAreGiven) {
    // Entry 0606C710 + 2k is entered with R14 down to R(15 - k) pushed and pushes the rest; with R0 =
    // 128 the heights stand in for X.
    for (uint32_t k = 0; k < 8; ++k) {
        const uint32_t entry = 0x0606C710 + 2 * k;
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&game_module);
        kernel_helpers(f);
        f.stub_ret(0x0606EF58, 0);
        f.random_script({1, 1});
        f.put32(REC + 8, A);
        f.put32(REC + 12, B);
        f.put32(A + 124, 0x300000);
        f.put32(B + 128, 0x300000);
        // Taken before the pushes, because the routine's exit has to remove the caller's words as
        // well as its own.
        const uint32_t top = f.c.r[15];
        // Entry k skips the first k pushes, so the caller supplies them in the same order, R14
        // first. With k = 2 the words 0x1000 and 0x1001 stand for R14 and R13.
        for (uint32_t j = 0; j < k; ++j) f.push_arg(0x1000u + j);
        f.c.r[0] = 128;
        f.c.r[4] = REC;
        f.run_raw(entry);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top)) << "the chain's frame is popped whole";
        for (uint32_t j = 0; j < 7; ++j) {
            // Registers pushed by the caller come back with the caller's words, the others with
            // the values they held on entry; a mismatch would mean the frame is popped in a
            // different layout.
            const uint32_t want = j < k ? 0x1000u + j : GT_CANARY + 14 - j;
            EXPECT_EQ(gt_hex(f.c.r[14 - j]), gt_hex(want)) << "R" << 14 - j;
        }
        EXPECT_EQ(gt_hex(f.get16(A + 418)), gt_hex(0x80u));
        EXPECT_EQ(f.draws(), 2);
    }
}

// R0 is again 128 on entry, but this entry must replace it. The heights would give 0x40 and the X
// values give 0x80, the reverse of the chain entries.
TEST(ComputerControl, FirstEntryReadsX) {
    guest_fixture f(&game_module);
    kernel_helpers(f);
    f.stub_ret(0x0606EF58, 0);
    f.random_script({1, 1});
    f.put32(REC + 8, A);
    f.put32(REC + 12, B);
    f.put32(B + 124, 0x300000);
    f.put32(A + 128, 0x300000);  // the height is not read
    f.c.r[0] = 128;
    f.c.r[4] = REC;
    f.run(0x0606C70E);
    EXPECT_EQ(gt_hex(f.get16(A + 418)), gt_hex(0x80u));
}

// A positive timer is counted down and forces the pad words; a trigger then reloads it with 8. So
// 5 and 1 both end at 8 with the words forced, while a trigger at 0 sets 8 and leaves the words
// for a later call. Zero and negative timers are not counted.
TEST(GuardReaction, TimerAndTrigger) {
    struct {
        const char *name;
        int16_t timer;
        uint32_t roll, random;
        uint8_t action, frame;
        uint32_t dx, dz;
        int16_t timer_after;
        bool forced;
        // The draw is made once the roll has passed and before the opponent is judged, so a failed
        // roll costs none and an opponent in action 159 still costs one.
        int draws;
    } rows[] = {
        {"timer 1, roll fails: forced once", 1, 0, 0, 0, 0, 0, 0, 0, true, 0},
        {"timer 0, roll fails: nothing", 0, 0, 0, 0, 0, 0, 0, 0, false, 0},
        {"timer -3: nothing forced", -3, 0, 0, 0, 0, 0, 0, -3, false, 0},
        {"trigger at the limits", 0, 0x101, 1, 160, 1, 0xFFFFFF, 0x2FFFFF, 8, false, 1},
        {"trigger while the timer runs", 5, 1, 2, 200, 0, 0, 0, 8, true, 1},
        {"timer 1 and a trigger: 8", 1, 1, 2, 200, 0, 0, 0, 8, true, 1},
        {"draw divisible by 3", 0, 1, 3, 160, 0, 0, 0, 0, false, 1},
        {"opponent in action 159", 0, 1, 1, 159, 0, 0, 0, 0, false, 1},
        {"opponent at its frame 2", 0, 1, 1, 160, 2, 0, 0, 0, false, 1},
        {"0x1000000 away in X", 0, 1, 1, 160, 0, 0x1000000, 0, 0, false, 1},
        {"0x300000 away in depth", 0, 1, 1, 160, 0, 0, 0x300000, 0, false, 1},
        {"roll with a zero low byte fails", 0, 0x100, 1, 160, 0, 0, 0, 0, false, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        kernel_helpers(f);
        f.stub_ret(0x0606EF58, r.roll);
        f.random_script({r.random});
        f.fill(REC, REC + 0x40, 0x66);
        f.put32(REC + 8, A);
        f.put32(REC + 16, B);
        f.put16(REC + 26, (uint16_t)r.timer);
        f.put32(A + 124, 0x100000);
        // The opponent may end up at a negative X: 0x100000 - 0xFFFFFF wraps below zero. The
        // distance has to come out as dx all the same, which needs signed arithmetic.
        f.put32(B + 124, 0x100000 - r.dx);
        f.put32(A + 132, 0x200000 + r.dz);
        f.put32(B + 132, 0x200000);
        f.put8(B + 86, r.action);
        f.put8(B + 87, r.frame);
        for (uint32_t o : {418u, 420u, 422u}) f.put16(A + o, UNTOUCHED);
        f.c.r[4] = REC;
        f.run(0x0606CBF8);
        for (auto &k : f.calls)
            if (k.addr == 0x0606EF58) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A)) << "the roll of the actor";
            }
        EXPECT_EQ((int16_t)f.get16(REC + 26), r.timer_after);
        EXPECT_EQ(f.draws(), r.draws);
        // Forcing writes 2 to the first word and zeroes the next two, so earlier input does not
        // remain beside it.
        EXPECT_EQ(gt_hex(f.get16(A + 418)), gt_hex(r.forced ? 2u : UNTOUCHED));
        EXPECT_EQ(gt_hex(f.get16(A + 420)), gt_hex(r.forced ? 0u : UNTOUCHED));
        EXPECT_EQ(gt_hex(f.get16(A + 422)), gt_hex(r.forced ? 0u : UNTOUCHED));
        f.expect_ram_only({{REC + 26, REC + 28}, {A + 418, A + 424}});
    }
}

// The count includes the actor itself: 2 means both were counted, 1 the actor alone. Depth must
// match exactly, as 0x600001 against 0x600000 already fails.
TEST(LineCount, SideDepthAndAction) {
    struct {
        const char *name;
        uint32_t depth;
        uint8_t side, action;
        bool counted;
    } others[] = {
        {"same line and side", 0x600000, 1, 0, true}, {"another depth", 0x600001, 1, 0, false},
        {"another side", 0x600000, 2, 0, false},      {"action 101", 0x600000, 1, 101, false},
        {"action 100", 0x600000, 1, 100, true},
    };
    for (auto &o : others) {
        SCOPED_TRACE(o.name);
        guest_fixture f(&game_module);
        f.put32(TABLE + 4 * 9, A);
        f.put32(A + 132, 0x600000);
        f.put8(A + 262, 1);
        // Slot 31 is far from the actor's slot 9, so the search cannot stop at the actor or at the
        // empty slots between them.
        f.put32(TABLE + 4 * 31, B);
        f.put32(B + 132, o.depth);
        f.put8(B + 262, o.side);
        f.put8(B + 86, o.action);
        f.c.r[4] = A;
        f.run(0x0606C692);
        EXPECT_EQ(f.c.r[0], o.counted ? 2u : 1u);
    }
    {
        SCOPED_TRACE("side 255 counts no one, itself included");
        guest_fixture f(&game_module);
        f.put32(TABLE, A);
        f.put32(TABLE + 4, B);
        f.put8(A + 262, 255);
        f.put8(B + 262, 255);
        f.c.r[4] = A;
        f.run(0x0606C692);
        EXPECT_EQ(f.c.r[0], 0u);
    }
    {
        SCOPED_TRACE("an actor missing from the table is not counted");
        guest_fixture f(&game_module);
        f.put32(TABLE + 4, B);
        f.c.r[4] = A;
        f.run(0x0606C692);
        // The 1 is the other actor, whose side, depth and action match; the asking actor adds
        // nothing because the count comes from the table.
        EXPECT_EQ(f.c.r[0], 1u);
    }
}

}  // namespace
