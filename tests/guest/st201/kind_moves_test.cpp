// The own kind's command moves (completed dash and hop commands, then the ground attacks by the held
// directions and the newly pressed word, the close attack with its box) and its special request (the
// completed special commands by the changed word). R0 = 1 when a move started.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st201/module.h"
#include "guest/st201/st201.h"
#include "harness/guest_fixture.h"

namespace {

// Guest address where the tests place the actor record. They clear 440 bytes from here, and the
// offsets in act:: and the completed bytes are all added to it.
constexpr uint32_t A = 0x060C1000u;

// One case for either entry: what the actor record holds before the run, and which setter, facing
// and completed byte are expected after it.
struct move_row {
    const char *name;
    uint8_t action;
    uint16_t held, word;  // word: newly pressed (command moves) or changed (specials)
    uint32_t done;        // completed byte set (0: none)
    uint32_t done2;       // a second completed byte set (0: none)
    uint32_t setter;      // 0: nothing started
    int facing;           // facing after, -1: left at 7
    uint32_t cleared;     // completed byte cleared (0: none)
};

// Runs each row through the entry on a new fixture, so neither RAM nor recorded calls carry over
// to the next row. The entry also decides which input word the row's word goes to.
void run_rows(uint32_t entry, const move_row *rows, size_t n) {
    // The callees for both entries together. With them stubbed, a row sees only the choice the
    // entry makes, and a wrong choice shows up as a recorded address instead of running a real
    // setter.
    const uint32_t setters[] = {st201::F_06099EE6, st201::F_06099F18, st201::F_06099F52, st201::F_06099FCE,
                                st201::F_0609A060, st201::F_0609A0AA, st201::F_0609A0DE, st201::F_0609A112,
                                st201::F_0609A140, st201::F_0609A1A4, game::F_0606AF0C,  game::F_0606AF70,
                                game::F_0606AFA2,  game::F_0606AFD4,  game::F_0606B058,  game::F_0606C55E,
                                game::F_0606E0E0};
    for (size_t i = 0; i < n; ++i) {
        const move_row &w = rows[i];
        SCOPED_TRACE(w.name);
        guest_fixture f{&st201_module};
        for (uint32_t s : setters) f.stub(s);
        // Completed bytes that the row does not name must read 0, or an earlier rule would win.
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        // 7 is neither facing 0 nor facing 1, so a facing that was never written can be told from
        // one that was set.
        f.put8(A + act::FACING, 7);
        f.put16(A + act::HELD, w.held);
        // The specials read the changed word and the command moves read the newly pressed word;
        // the other word stays 0 from the fill.
        f.put16(A + (entry == st201::F_0609AE7A ? act::CHANGED : act::PRESSED), w.word);
        if (w.done) f.put8(A + w.done, 1);
        if (w.done2) f.put8(A + w.done2, 1);
        // Four distinct values, 0x110B to 0x110E, so a register that is lost or restored from the
        // wrong stack slot fails the check after the run.
        for (int r : {11, 12, 13, 14}) f.c.r[r] = 0x1100u + (uint32_t)r;
        const uint32_t sp = f.c.r[15];
        f.c.r[4] = A;
        f.run(entry);
        EXPECT_EQ(f.c.r[0], w.setter != 0 ? 1u : 0u);
        EXPECT_EQ(f.c.r[15], sp);
        for (int r : {11, 12, 13, 14}) EXPECT_EQ(f.c.r[r], 0x1100u + (uint32_t)r) << "R" << r;
        // The close attack makes two calls, its setter and then the box registration. Only the
        // first is compared here; CloseAttackRegistersItsBox looks at the second.
        const size_t calls = w.setter == 0 ? 0u : w.setter == st201::F_06099F52 ? 2u : 1u;
        // Being an ASSERT, a wrong count leaves run_rows before calls[0] is read, and the
        // remaining rows are not run.
        ASSERT_EQ(f.calls.size(), calls);
        if (calls != 0) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.setter));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing < 0 ? 7u : (uint32_t)w.facing);
        if (w.cleared) {
            EXPECT_EQ(f.get8(A + w.cleared), 0u);
        }
        // A move uses up only its own completed byte. In the first dash row 298 and 302 are both
        // armed: 298 must be cleared and 302 must still be 1.
        for (uint32_t d : {w.done, w.done2}) {
            if (d && d != w.cleared) {
                EXPECT_EQ(f.get8(A + d), 1u) << "armed byte " << d << " kept";
            }
        }
    }
}

// The completed byte of slot n is at 290 + 4 * n, so slot 2 is at 298 and slot 15 at 350.
constexpr uint32_t D1 = 294, D2 = 298, D3 = 302, D4 = 306, D8 = 322, D10 = 330, D14 = 346, D15 = 350;

// Rows that satisfy two rules fix the order: slot 2 goes before slot 3 and before a pressed
// button, and with no direction the word 0x0005 takes bit 1, not bit 4.
TEST(St201KindMoves, CommandMovesTakeTheFirstRuleThatApplies) {
    // clang-format off
    const move_row rows[] = {
        {"slot 2: the dash facing 0", 16, 0x0000, 0x0001, D2, D3, st201::F_06099EE6, 0, D2},
        {"slot 3: the dash facing 1", 16, 0x0000, 0x0000, D3, 0, st201::F_06099EE6, 1, D3},
        {"dashing: slots 2 and 3 ignored, slot 4 the hop", 23, 0x0000, 0, D2, D4, st201::F_06099F18, -1, D4},
        {"hopping: slot 4 ignored", 24, 0x0000, 0x0000, D4, 0, 0, -1, 0},
        {"no direction, 1 before 4", 16, 0x0000, 0x0005, 0, 0, game::F_0606AF70, -1, 0},
        {"no direction, 4", 16, 0x0000, 0x0004, 0, 0, game::F_0606AF0C, -1, 0},
        {"no direction, nothing pressed", 16, 0x0000, 0x0002, 0, 0, 0, -1, 0},
        {"direction 0x80, 1", 16, 0x0080, 0x0001, 0, 0, game::F_0606AFA2, -1, 0},
        {"direction 0x40, 1", 16, 0x0040, 0x0001, 0, 0, game::F_0606AFA2, -1, 0},
        {"direction 0x40, 4: the close attack", 16, 0x0040, 0x0004, 0, 0, st201::F_06099F52, -1, 0},
        {"direction 0x80, nothing", 16, 0x0080, 0x0000, 0, 0, 0, -1, 0},
        {"direction 0x40, nothing", 16, 0x0040, 0x0000, 0, 0, 0, -1, 0},
        {"low, 1", 16, 0x0020, 0x0001, 0, 0, game::F_0606B058, -1, 0},
        {"low, 4", 16, 0x0020, 0x0004, 0, 0, game::F_0606AFD4, -1, 0},
        {"low and 0x40, 1", 16, 0x0060, 0x0001, 0, 0, game::F_0606B058, -1, 0},
        {"low and 0x80, 4", 16, 0x00A0, 0x0004, 0, 0, game::F_0606AFD4, -1, 0},
        {"low, nothing", 16, 0x0020, 0x0000, 0, 0, 0, -1, 0},
        {"up and down, 4: no rule", 16, 0x0090, 0x0004, 0, 0, 0, -1, 0},
    };
    // clang-format on
    run_rows(st201::F_0609AC5A, rows, std::size(rows));
}

// The slot order is fixed by arming two at once: 1 before 8, 8 before 10, 10 before 14, 14 before
// 15. A completed slot whose button is absent is not used up: slot 8 with 0x1000 starts nothing
// and keeps its byte.
TEST(St201KindMoves, SpecialsByTheChangedWord) {
    // clang-format off
    const move_row rows[] = {
        {"slot 1 wins over slot 8", 16, 0, 0x0001, D1, D8, game::F_0606C55E, -1, D1},
        {"slot 8, 1", 16, 0, 0x0005, D8, D10, st201::F_06099FCE, -1, D8},
        {"slot 8, 4", 16, 0, 0x0004, D8, 0, st201::F_0609A060, -1, D8},
        {"slot 8 without a bit goes on", 16, 0, 0x1000, D8, 0, 0, -1, 0},
        {"slot 10, 1", 16, 0, 0x0001, D10, 0, st201::F_0609A0AA, -1, D10},
        {"slot 10, 4", 16, 0, 0x0004, D10, D14, st201::F_0609A0DE, -1, D10},
        {"slot 14, 1: facing 0", 16, 0, 0x0001, D14, 0, st201::F_0609A112, 0, D14},
        {"slot 14, 4: facing 0", 16, 0, 0x0004, D14, 0, st201::F_0609A140, 0, D14},
        {"slot 15, 1: facing 1", 16, 0, 0x0001, D15, 0, st201::F_0609A112, 1, D15},
        {"slot 15, 4: facing 1", 16, 0, 0x0004, D15, 0, st201::F_0609A140, 1, D15},
        {"slot 14, charge", 16, 0, 0x1000, D14, D15, st201::F_0609A1A4, 0, D14},
        {"slot 15, charge", 16, 0, 0x1000, D15, 0, st201::F_0609A1A4, 1, D15},
        {"charge without a slot", 16, 0, 0x1000, D8, D10, 0, -1, 0},
        {"nothing completed", 16, 0, 0x1005, 0, 0, 0, -1, 0},
    };
    // clang-format on
    run_rows(st201::F_0609AE7A, rows, std::size(rows));
}

// Takes the close attack with direction 0x80, where the table above uses 0x40, and checks the
// request block handed to the second call.
TEST(St201KindMoves, CloseAttackRegistersItsBox) {
    guest_fixture f{&st201_module};
    f.stub(st201::F_06099F52);
    f.stub(game::F_0606E0E0);
    f.fill(A, A + 440, 0);
    // The 0xEE pattern shows which bytes get written, even where the written value is 0. The 24
    // bytes are the 4 left alone, 2 single bytes and 9 half-words.
    f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
    f.put8(A + act::ACTION, 16);
    f.put16(A + act::HELD, 0x0080);
    f.put16(A + act::PRESSED, 0x0004);
    f.c.r[4] = A;
    f.run(st201::F_0609AC5A);
    EXPECT_EQ(f.c.r[0], 1u);
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(f.calls[1].addr), gt_hex(game::F_0606E0E0));
    EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
    const uint32_t b = game::BOX_REQUEST;
    EXPECT_EQ(f.get32(b), 0xEEEEEEEEu) << "bytes 0..3 untouched";
    EXPECT_EQ(f.get8(b + 4), 184u);
    EXPECT_EQ(f.get8(b + 5), 26u);
    // Half-words from +6 to +22 in steps of two; 0xFFD0 is -48 as a signed value.
    const uint16_t halves[] = {8, 0xFFD0, 0, 32, 8, 8, 32, 0, 0};
    for (unsigned k = 0; k < 9; ++k) EXPECT_EQ(f.get16(b + 6 + 2 * k), halves[k]) << "+" << 6 + 2 * k;
}

}  // namespace
