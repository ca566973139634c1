// The aura fighter's attack decision: the roll, the depth gate, the specials of slot 14 by their bands,
// the jump from afar, the two columns by the draw, the height rules, each with the turn toward the
// opponent where it ends so; the inner entries with the frame in place.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

// The decision receives REC and not the object: its word at 8 points to A, the deciding fighter,
// and the one at 16 to O, the opponent.
constexpr uint32_t REC = 0x060C3000u, A = 0x060C1000u, O = 0x060C2000u;
constexpr uint32_t DECIDE = st222::F_060A1248;
// A byte of the test's own by which a row tells the roll's stub to fail. It lies within the 0x200
// bytes cleared for O, so it returns to 0 before each row.
constexpr uint32_t ROLL_FAILS = O + 0x1F0;
using setup_fn = std::function<void(guest_fixture &)>;

// A and O on their floors at 8.0, O dx ahead (behind for negative dx).
setup_fn apart(int32_t dx) {
    // A negative dx wraps in the unsigned sum and still lands right: -0x900000 puts O at
    // 0x03700000, behind A at 0x04000000.
    return [=](guest_fixture &f) {
        f.put32(A + 124, 0x04000000u);
        f.put32(O + 124, 0x04000000u + (uint32_t)dx);
        for (uint32_t x : {A, O}) {
            // 128 is the height and 120 the floor, equal while standing. Smaller is higher, so a
            // row that lowers only 128 puts that fighter in the air: 0x400000 against a floor of
            // 0x800000.
            f.put32(x + 128, 0x00800000u);
            f.put32(x + 120, 0x00800000u);
        }
    };
}
// The order matters: apart writes both heights, so a row's own height has to be the second
// argument or it would be overwritten.
setup_fn then(setup_fn a, setup_fn b) {
    return [=](guest_fixture &f) {
        a(f);
        b(f);
    };
}
setup_fn put32(uint32_t a, uint32_t v) {
    return [=](guest_fixture &f) { f.put32(a, v); };
}
setup_fn put8(uint32_t a, uint32_t v) {
    return [=](guest_fixture &f) { f.put8(a, v); };
}

// Held, pressed and changed are the pad words the decision leaves at 418, 420 and 422. The flag is
// an offset of 290 + 4 * slot, so slot 8 is 322 and slot 14 is 346.
struct decide_case {
    const char *name;
    std::vector<uint32_t> draws;  // the random numbers in order; 1 after them
    setup_fn setup;
    bool turn;
    uint32_t held, pressed, changed;
    uint32_t flag;  // the completed flag's offset set to 1, 0 = none
};

// The distances sit on or near the bands' edges, and the draws show the path. At dx 0x400000 the
// draws 1, 0 fail the first band and pass the second, giving 0x02. At 0x480000 two bands fail and
// the third draw, 1, picks the X column; a 0 there would pick Y. Slots come in pairs by facing: 8
// or 9, 10 or 11, 12 or 13, the even one for facing 0.
TEST(St222AuraDecide, Rules) {
    // clang-format off
    const decide_case cases[] = {
        {"the roll failing: nothing", {}, then(apart(0x200000), put8(ROLL_FAILS, 1)), false, 0, 0, 0, 0},
        {"dz 0x100001: nothing", {}, then(apart(0x200000), put32(O + 132, 0x100001)), false, 0, 0, 0, 0},
        {"dz 0x100000: no specials, the columns", {1}, then(apart(0x200000), put32(O + 132, 0x100000)), true, 0x80, 4, 0, 0},
        {"a special below 0x800000: slot 14 with 0x1000", {0x10}, apart(0x200000), true, 0, 0, 0x1000, 346},
        {"dx 0x300000: the band's draw fails, no more specials", {1, 1}, apart(0x300000), true, 0x80, 4, 0, 0},
        {"dx 0x400000: the second band, 0x02", {1, 0}, apart(0x400000), true, 0, 0, 2, 346},
        {"dx 0xC00000: the third band, 0x01", {0}, apart(0xC00000), true, 0, 0, 1, 346},
        {"dx 0x1400000: the fourth band, 0x04", {0}, apart(0x1400000), true, 0, 0, 4, 346},
        {"dx 0x900000, the jump draw, A behind: 0x90", {0x20}, apart(0x900000), false, 0x90, 0, 0, 0},
        {"dx 0x900000, the jump draw, A ahead: 0x50", {0}, apart(-0x900000), false, 0x50, 0, 0, 0},
        {"X column, dx 0x480000: 0x01 alone", {1, 1, 1}, apart(0x480000), true, 0, 1, 0, 0},
        {"X column, dx 0x700000: toward with 0x01", {1, 1}, apart(-0x700000), true, 0x40, 1, 0, 0},
        {"X column, dx 0x800000: slot 10 with 0x01", {1}, apart(0x800000), false, 0, 0, 1, 330},
        {"X column, dx 0x1800000, facing 1: slot 11 with 0x04", {1}, then(apart(0x1800000), put8(A + 187, 1)), false, 0, 0, 4, 334},
        {"Y column, dx 0x200000: low with 0x01", {1, 0}, apart(0x200000), true, 0x20, 1, 0, 0},
        {"Y column, dx 0x800000: toward-low with 0x04", {0}, apart(0x800000), true, 0xA0, 4, 0, 0},
        {"Y column, dx 0xE00000: slot 8 with 0x04", {0}, apart(0xE00000), false, 0, 0, 4, 322},
        {"Y column, dx 0x1800000: low with 0x04", {0}, apart(0x1800000), true, 0x20, 4, 0, 0},
        {"in the air in action 221, above O: 0x20", {}, then(apart(0x200000), then(put32(A + 128, 0x400000), put8(A + 86, 221))), false, 0x20, 0, 0, 0},
        {"in the air in action 221, below O: 0x10", {},
         then(apart(0x200000), then(put32(A + 128, 0x700000), then(put32(O + 128, 0x200000), put8(A + 86, 221)))), false, 0x10, 0, 0, 0},
        {"O in the air, dy 0x700000: slot 9 with 0x01", {1},
         then(apart(0x200000), then(put32(O + 128, 0x100000), put8(A + 187, 1))), false, 0, 0, 1, 326},
        {"A above O, dx and dy 0x400000: low with 0x01", {}, then(apart(0x400000), put32(A + 128, 0x400000)), true, 0x20, 1, 0, 0},
        {"A above O, dx 0x900000 falling: slot 12 with 0x01", {},
         then(apart(0x900000), then(put32(A + 128, 0x400000), put32(A + 140, 1))), false, 0, 0, 1, 338},
        {"A above O, dx 0x1100000 falling, facing 1: slot 13 with 0x04", {},
         then(apart(0x1100000), then(put32(A + 128, 0x400000), then(put32(A + 140, 1), put8(A + 187, 1)))), false, 0, 0, 4, 342},
        {"A above O, dx 0x900000 rising: nothing", {}, then(apart(0x900000), put32(A + 128, 0x400000)), false, 0, 0, 0, 0},
        {"both in the air, O above, close: 0x01", {},
         then(apart(0x200000), then(put32(A + 128, 0x700000), put32(O + 128, 0x400000))), true, 0, 1, 0, 0},
        {"both in the air, O above, dx 0x600000: 0x04", {},
         then(apart(0x600000), then(put32(A + 128, 0x700000), put32(O + 128, 0x400000))), true, 0, 4, 0, 0},
        {"both in the air, O above, dx 0x800000: nothing", {},
         then(apart(0x800000), then(put32(A + 128, 0x700000), put32(O + 128, 0x400000))), false, 0, 0, 0, 0},
    };
    // clang-format on
    for (const decide_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&st222_module);
        for (uint32_t x : {A, O}) f.fill(x, x + 0x200, 0);
        f.fill(REC, REC + 128, 0);
        f.put32(REC + 8, A);
        f.put32(REC + 16, O);
        size_t next = 0;
        // Hands out the row's draws in order. The count goes on past the end of the list, so a
        // draw too many shows in the comparison at the end just as a missing one does.
        f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            c.r[0] = next < k.draws.size() ? k.draws[next] : 1;
            ++next;
        });
        // The absolute value, negated as unsigned so that 0x80000000 wraps to itself without
        // signed overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Failure is 0x100, whose low byte is 0, so the decision has to judge the roll by the low
        // byte; testing the full register would take it for a success.
        f.stub(game::F_0606EF58, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A);
            c.r[0] = f.get8(ROLL_FAILS) ? 0x100u : 1u;
        });
        // The turn takes the deciding fighter in R4 and the opponent in R5. The stub changes
        // nothing, so facing stays as the row set it.
        f.stub(game::F_0606EEFE, [](sh2_ctx &c) {
            EXPECT_EQ((std::vector<uint32_t>{c.r[4], c.r[5]}), (std::vector<uint32_t>{A, O}));
        });
        // Last of the preparations, since the fills above would erase what the row writes.
        k.setup(f);
        f.c.r[4] = REC;
        f.run(DECIDE);
        int turns = 0;
        // The draws, the roll and the absolute value are recorded as calls as well, so the turns
        // have to be picked out.
        for (const call_rec &r : f.calls) turns += r.addr == game::F_0606EEFE;
        EXPECT_EQ(turns, k.turn ? 1 : 0);
        EXPECT_EQ(gt_hex(f.get16(A + 418)), gt_hex(k.held));
        EXPECT_EQ(gt_hex(f.get16(A + 420)), gt_hex(k.pressed));
        EXPECT_EQ(gt_hex(f.get16(A + 422)), gt_hex(k.changed));
        for (uint32_t s : {322u, 326u, 330u, 334u, 338u, 342u, 346u})
            EXPECT_EQ(f.get8(A + s), s == k.flag ? 1u : 0u) << s;
        // Pins down how many decisions took a random number, which the pad words alone would not
        // show.
        EXPECT_EQ(next, k.draws.size()) << "the draws made";
    }
}

// Inside, the frame of R8 to R14, PR and the three locals (dy 0x100000, toward 0x80, toward-low 0xA0),
// R14 = A, R11 = O, R13 = dx, R8 = 0x800000, R9 = 4, R10 = the turn, R12 = 1.
TEST(St222AuraDecide, InnerEntries) {
    // One entry in the middle of the decision. The regs function supplies what the skipped code
    // would have left in registers, such as a value still to be stored at the pad offset in R0.
    struct row {
        const char *name;
        uint32_t entry;
        std::function<void(guest_fixture &)> regs;
        bool turn;
        uint32_t held, pressed, changed, flag;
    };
    // The first row puts in R0 what a draw of 1 would leave, and gets the 0x80 and 4 that the full
    // routine gives for the X column at dx 0x200000. Rows that enter at a store show the value
    // going to its offset before the rest runs: R9 = 4 lands at 422, then the Y column adds 0x20
    // and 1.
    const row rows[] = {
        {"060A1432: R0 = 1, the X column", 0x060A1432u,
         [](guest_fixture &f) { f.c.r[0] = 1, f.c.r[13] = 0x200000; }, true, 0x80, 4, 0, 0},
        {"060A1464: R2 at R0, R12 after", 0x060A1464u,
         [](guest_fixture &f) { f.c.r[0] = 418, f.c.r[2] = 0x40; }, true, 0x40, 1, 0, 0},
        {"060A1496: R12 at R0 = 422", 0x060A1496u, [](guest_fixture &f) { f.c.r[0] = 422; }, false, 0, 0, 1,
         0},
        {"060A14CA: R9 at R0, then the Y column", 0x060A14CAu,
         [](guest_fixture &f) { f.c.r[0] = 422, f.c.r[13] = 0x200000; }, true, 0x20, 1, 4, 0},
        {"060A1522: slot 8 and R9", 0x060A1522u, nullptr, false, 0, 0, 4, 322},
        {"060A1570: R3 at R0, then O in the air", 0x060A1570u,
         [](guest_fixture &f) {
             // The word at R15 is the local dy, replaced with 0x800000 - 0x100000 = 0x700000 to
             // agree with O's new height, because the code that computes it has been skipped.
             f.c.r[0] = 420, f.c.r[3] = 7, f.c.r[13] = 0x200000, f.put32(O + 128, 0x100000),
             f.put32(f.c.r[15], 0x700000);
         },
         false, 0, 7, 1, 322},
        {"060A1616: R5 and R6, falling, facing 0", 0x060A1616u,
         [](guest_fixture &f) {
             // The flags to set lie 2 past these pointers: A + 336 leads to 338, slot 12 for
             // facing 0, and A + 340 to 342, slot 13 for facing 1.
             f.c.r[5] = A + 340, f.c.r[6] = A + 336, f.c.r[13] = 0x900000, f.put32(A + 140, 1);
         },
         false, 0, 0, 1, 338},
        {"060A1646: R0 = 187, facing 1", 0x060A1646u,
         [](guest_fixture &f) { f.c.r[0] = 187, f.c.r[5] = A + 340, f.c.r[6] = A + 336, f.put8(A + 187, 1); },
         false, 0, 0, 4, 342},
        {"060A169C: R1 at R0, R9 after", 0x060A169Cu,
         [](guest_fixture &f) { f.c.r[0] = 418, f.c.r[1] = 0x33; }, true, 0x33, 4, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st222_module);
        for (uint32_t x : {A, O}) f.fill(x, x + 0x200, 0);
        // Gives the positions that match R13 = 0x200000 below. A row that wants another distance
        // changes R13 alone, since dx is already in the register at these entries.
        apart(0x200000)(f);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606EEFE, nullptr);
        const uint32_t top = f.c.r[15];
        // Pushed from R14 down to R8, then PR, then the three locals, so that from R15 upward lie
        // dy, toward 0x80, toward-low 0xA0, PR and R8 to R14. The epilogue pops by this layout, so
        // a word missing or out of place would upset PR and R14.
        for (uint32_t v : {0x0E0Eu, 0x0D0Du, 0x0C0Cu, 0x0B0Bu, 0x0A0Au, 0x0909u, 0x0808u, 0x06001234u, 0xA0u,
                           0x80u, 0x100000u})
            f.push_arg(v);
        f.c.r[14] = A, f.c.r[11] = O, f.c.r[13] = 0x200000, f.c.r[8] = 0x800000, f.c.r[9] = 4;
        f.c.r[10] = game::F_0606EEFE, f.c.r[12] = 1;
        // Runs after the pushes and the default registers, so a row can override either, including
        // the locals through R15.
        if (w.regs) w.regs(f);
        f.c.pr = 0;
        f.run_raw(w.entry);
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(gt_hex(f.c.pr), "06001234");
        EXPECT_EQ(f.c.r[14], 0x0E0Eu);
        // Counts all calls, unlike the rules test: from these entries the turn is the one call
        // expected, or none.
        EXPECT_EQ(f.calls.size(), w.turn ? 1u : 0u);
        EXPECT_EQ(gt_hex(f.get16(A + 418)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(f.get16(A + 420)), gt_hex(w.pressed));
        EXPECT_EQ(gt_hex(f.get16(A + 422)), gt_hex(w.changed));
        for (uint32_t s : {322u, 326u, 330u, 334u, 338u, 342u, 346u})
            EXPECT_EQ(f.get8(A + s), s == w.flag ? 1u : 0u) << s;
    }
}

}  // namespace
