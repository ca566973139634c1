// The leaping fighter's and the caster fighter's ground checks (dashes, hop back, ground attacks and action
// 161's attack box), the flying fighter's (run, hop back, ground attacks) and both air checks: the setter a
// completed slot or a pad word starts, the facing, the slots cleared and R0.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st193/module.h"
#include "guest/st193/st193.h"
#include "harness/guest_fixture.h"

namespace {

// Each test here is a table of cases run one by one through run_check against one guest routine. A
// case puts an actor record at A, sets its action, completed slots and pad words, and stubs the
// routines it expects to be reached. After the run it compares the calls, the slot bytes, the
// facing, R0 and the box request. The tests differ in table, entry address and expected box
// values. A new fixture is built for each case, so the order of rows has no effect.
constexpr uint32_t A = 0x060C1000u;
// Byte offsets from the actor's base, four apart, of the completed flags of slots 2, 3 and 4. Rows
// use these offsets directly, not slot numbers.
constexpr uint32_t S2 = 298, S3 = 302, S4 = 306;

// One case: the state before the run and what must hold after it. At most one slot can be named as
// cleared, so a row with several completed slots also shows which one wins and that the others
// stay set.
struct check_row {
    const char *name;
    uint8_t action;
    std::vector<uint32_t> completed;
    uint16_t held, pressed;
    // When the last entry is game::F_0606E0E0, run_check also compares the box request in memory.
    std::vector<uint32_t> to;  // the calls in order; empty: nothing
    // Zero can stand for none because the offsets compared with it start at 298.
    uint32_t cleared;          // 0: none
    int facing;                // -1: untouched
};

// Action 161's box request past its reaction number: byte +5, then halfwords +6 .. +22.
struct box_values {
    uint8_t b5;
    // Compared as raw 16-bit values, so a negative number is written in two's complement: 0xFFD0
    // is -48.
    uint16_t words[9];
};
constexpr box_values CASTER_BOX{28, {8, 0xFFD0, 0, 32, 16, 8, 2, 0xFFC0, 0}};
// Differs from the caster's box in byte +5 (26 against 28) and in words 4, 6 and 7, counted from
// 0; the other six words are equal.
constexpr box_values LEAPER_BOX{26, {8, 0xFFD0, 0, 32, 8, 8, 32, 0, 0}};

// The box values matter only to rows that end in the box call, so the tables without one leave the
// default in place.
void run_check(const check_row &w, uint32_t entry, const box_values &bv = CASTER_BOX) {
    SCOPED_TRACE(w.name);
    guest_fixture f(&st193_module);
    f.fill(A, A + 440, 0);
    // A non-zero pattern over all 24 bytes shows which ones the routine wrote; zeros would hide a
    // write of 0.
    f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
    f.put8(A + act::ACTION, w.action);
    // 7 is neither of the facings the rows expect to be written (0 and 1), so a facing left alone
    // can be told from one written.
    f.put8(A + act::FACING, 7);
    for (uint32_t s : w.completed) f.put8(A + s, 1);
    f.put16(A + act::HELD, w.held);
    f.put16(A + act::PRESSED, w.pressed);
    // The stub spoils R0 and R4: the routine must set R0 to 1 itself, and must load the actor into
    // R4 again before a second call.
    for (uint32_t t : w.to) f.stub(t, [](sh2_ctx &c) { c.r[0] = 0x55, c.r[4] = 0xDEAD; });
    f.c.r[4] = A;
    f.run(entry);
    // Stops the case on a wrong count, since the loop below indexes f.calls by the expected list.
    ASSERT_EQ(f.calls.size(), w.to.size());
    for (size_t i = 0; i < w.to.size(); i++) {
        EXPECT_EQ(gt_hex(f.calls[i].addr), gt_hex(w.to[i]));
        EXPECT_EQ(gt_hex(f.calls[i].r[4]), gt_hex(A));
    }
    // Looks at all three slots, not just the cleared one. With slots 2 and 3 completed and slot 2
    // taken, the bytes must read 0, 1, 0.
    for (uint32_t s : {S2, S3, S4}) {
        bool was = false;
        for (uint32_t x : w.completed) was |= x == s;
        EXPECT_EQ(f.get8(A + s), s == w.cleared ? 0u : was ? 1u : 0u) << s;
    }
    EXPECT_EQ(f.get8(A + act::FACING), w.facing < 0 ? 7u : (uint32_t)w.facing);
    // R0 reports whether an action was started: 1 if so, 0 if the row expects no call.
    EXPECT_EQ(f.c.r[0], w.to.empty() ? 0u : 1u);
    const bool box = !w.to.empty() && w.to.back() == game::F_0606E0E0;
    if (box) {
        EXPECT_EQ(gt_hex(f.calls.back().r[5]), gt_hex(game::BOX_REQUEST));
        const uint32_t q = game::BOX_REQUEST;
        // The first four bytes of the request must keep the fill pattern; the routine writes from
        // byte +4 on.
        EXPECT_EQ(f.get32(q), 0xEEEEEEEEu);
        EXPECT_EQ(f.get8(q + 4), 184u);
        EXPECT_EQ(f.get8(q + 5), bv.b5);
        // Nine halfwords from +6 to +22 end at byte +23, the last byte of the filled area.
        for (int i = 0; i < 9; i++) EXPECT_EQ(f.get16(q + 6 + 2 * i), bv.words[i]) << i;
    } else {
        // A row without the box call must leave the request untouched; byte +4 is the probe.
        EXPECT_EQ(f.get8(game::BOX_REQUEST + 4), 0xEEu);
    }
}

// The rows fix the order of decisions: completed slots come before the pressed buttons, and slot 2
// before slot 3. Action 23 skips the two dash slots and action 24 skips slot 4, leaving them set,
// so a row with all three completed in action 23 takes slot 4.
TEST(St193CasterChecks, Ground) {
    // Action 161 takes two calls, the setter and then the box request, and both must get the actor
    // in R4.
    const uint32_t BOX[] = {st193::F_0609C1F6, game::F_0606E0E0};
    // clang-format off
    const check_row rows[] = {
        {"slot 2: the dash facing 0", 16, {S2}, 0, 0x01, {st193::F_0609C156}, S2, 0},
        {"slots 2 and 3: slot 2 wins", 16, {S2, S3}, 0, 0, {st193::F_0609C156}, S2, 0},
        {"slot 3: the dash facing 1", 16, {S3, S4}, 0, 0, {st193::F_0609C156}, S3, 1},
        {"dashing: slots 2 and 3 kept, slot 4 hops", 23, {S2, S3, S4}, 0, 0, {st193::F_0609C188}, S4, -1},
        {"hopping back: slot 4 kept, the attack", 24, {S4}, 0, 0x04, {game::F_0606AF0C}, 0, -1},
        {"dashing, slots kept, nothing pressed", 23, {S2, S3}, 0x80, 0, {}, 0, -1},
        {"standing, 0x01: 162", 16, {}, 0, 0x01, {game::F_0606AF70}, 0, -1},
        {"standing, both: the 0x01 attack", 16, {}, 0x0F, 0x05, {game::F_0606AF70}, 0, -1},
        {"forward, 0x01: 163", 16, {}, 0x80, 0x01, {game::F_0606AFA2}, 0, -1},
        {"back, 0x04: action 161 and its box", 16, {}, 0x40, 0x04, {BOX[0], BOX[1]}, 0, -1},
        {"forward, nothing pressed", 16, {}, 0x80, 0x02, {}, 0, -1},
        {"down, 0x04: 168", 16, {}, 0x20, 0x04, {game::F_0606AFD4}, 0, -1},
        {"forward and down, 0x01: 170", 16, {}, 0xA0, 0x01, {game::F_0606B058}, 0, -1},
        {"up and down, 0x04: 168", 16, {}, 0x30, 0x04, {game::F_0606AFD4}, 0, -1},
        {"up only: nothing", 16, {}, 0x10, 0x05, {}, 0, -1},
        {"both sides: nothing", 16, {}, 0xC0, 0x05, {}, 0, -1},
    };
    // clang-format on
    for (const check_row &w : rows) run_check(w, st193::F_0609DA0E);
}

TEST(St193CasterChecks, Air) {
    // clang-format off
    const check_row rows[] = {
        {"guard held: 60, the press ignored", 25, {}, 0x22, 0x05, {game::F_0606AED8}, 0, -1},
        {"guard held alone: 60", 25, {}, 0x02, 0, {game::F_0606AED8}, 0, -1},
        {"down, 0x01: 178", 25, {}, 0x20, 0x01, {game::F_0606B100}, 0, -1},
        {"down, 0x04: 177", 25, {}, 0x20, 0x04, {game::F_0606B0DE}, 0, -1},
        {"0x01: 178", 25, {}, 0x80, 0x05, {game::F_0606B100}, 0, -1},
        {"0x04: 176", 25, {}, 0x10, 0x04, {game::F_0606B0BC}, 0, -1},
        {"nothing pressed", 25, {S2}, 0x20, 0x08, {}, 0, -1},
    };
    // clang-format on
    for (uint32_t entry : {st193::F_0609DBB6, st193::F_0609F78C, st193::F_0609B050}) {
        // One table serves three entry points, so the fighters' air checks must agree in every
        // row. None of these rows asks for a box, so the request must stay filled.
        for (const check_row &w : rows) run_check(w, entry);
    }
}

// Here action 24 still lets slot 3 start a dash although slot 4 is completed too. Held down
// decides before the sideways bits: 0xA0 with 0x04 pressed gives 168, not 161.
TEST(St193LeaperChecks, Ground) {
    const uint32_t BOX[] = {st193::F_0609A1D2, game::F_0606E0E0};
    // clang-format off
    const check_row rows[] = {
        {"slots 2 and 3: the dash facing 0, slot 3 kept", 16, {S2, S3}, 0, 0x01, {st193::F_0609A166}, S2, 0},
        {"slot 3: the dash facing 1", 16, {S3, S4}, 0, 0, {st193::F_0609A166}, S3, 1},
        {"dashing: the dashes kept, slot 4 hops", 23, {S2, S3, S4}, 0, 0, {st193::F_0609A198}, S4, -1},
        {"hopping back: the dash taken", 24, {S3, S4}, 0, 0, {st193::F_0609A166}, S3, 1},
        {"hopping back: slot 4 kept, the attack", 24, {S4}, 0, 0x04, {game::F_0606AF0C}, 0, -1},
        {"standing, both: 162", 16, {}, 0x0F, 0x05, {game::F_0606AF70}, 0, -1},
        {"forward, 0x01: 163", 16, {}, 0x80, 0x01, {game::F_0606AFA2}, 0, -1},
        {"back, 0x04: action 161 and its box", 16, {}, 0x40, 0x04, {BOX[0], BOX[1]}, 0, -1},
        {"forward and down, 0x04: 168, not 161", 16, {}, 0xA0, 0x04, {game::F_0606AFD4}, 0, -1},
        {"down, 0x01: 170", 16, {}, 0x2F, 0x01, {game::F_0606B058}, 0, -1},
        {"up and down, 0x01: 170", 16, {}, 0x30, 0x01, {game::F_0606B058}, 0, -1},
        {"forward, nothing pressed", 16, {}, 0x80, 0x1000, {}, 0, -1},
        {"both sides: nothing", 16, {}, 0xC0, 0x05, {}, 0, -1},
    };
    // clang-format on
    for (const check_row &w : rows) run_check(w, st193::F_0609AEDA, LEAPER_BOX);
}

// Unlike the other two ground checks, held down or a diagonal gives no attack here, and both
// sideways bits lead to 163 with 0x01.
TEST(St193FlyerChecks, Ground) {
    // clang-format off
    const check_row rows[] = {
        {"slots 2 and 3: the run facing 0", 16, {S2, S3}, 0x40, 0x01, {st193::F_0609E7F2}, S2, 0},
        {"slot 3: the run facing 1", 16, {S3}, 0, 0, {st193::F_0609E7F2}, S3, 1},
        {"running: run kept, hop back taken", 23, {S2, S4}, 0, 0, {st193::F_0609E8B4}, S4, -1},
        {"hopping back: hop kept, the attack", 24, {S4}, 0x80, 0x04, {game::F_0606AF0C}, 0, -1},
        {"sideways, 0x01: 163", 16, {}, 0x40, 0x05, {game::F_0606AFA2}, 0, -1},
        {"none, 0x01: 162", 16, {}, 0x0F, 0x01, {game::F_0606AF70}, 0, -1},
        {"none, 0x04: 160", 16, {}, 0, 0x04, {game::F_0606AF0C}, 0, -1},
        {"down: nothing", 16, {}, 0x20, 0x05, {}, 0, -1},
        {"diagonal: nothing", 16, {}, 0x90, 0x05, {}, 0, -1},
        {"nothing pressed", 16, {}, 0x80, 0x02, {}, 0, -1},
    };
    // clang-format on
    for (const check_row &w : rows) run_check(w, st193::F_0609F6A4);
}

}  // namespace
