// ST091.BIN's kind B's computer decisions at a holder's shift (ST091.BIN in place, ST092.BIN's fighter C's
// attack chooser 0x38 higher): the pad words, the command flags and the turn, by the distances, the
// floors, the gauge, the facing and the draws (the random numbers scripted).
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace kind_b_decide_cases {

// Runs the kind's computer decision routine on scripted positions and random draws, and checks
// what it writes into the actor's input fields. The control record at C points to the actor A and
// the opponent O, and the routine gets C alone as its argument. A decision shows up as pad words,
// a flagged command slot with or without a CHANGED word, or a call that turns A towards O. The
// random source is a stub that hands out each row's list in order, so the number and order of
// draws are part of what is checked.
inline std::vector<call_rec> decide_calls(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &c : f.calls)
        if (c.addr == addr) v.push_back(c);
    return v;
}

constexpr uint32_t C = 0x060C3000u, A = 0x060C1000u, O = 0x060C1400u;
constexpr uint32_t DECIDE = 0x060A0100u;
// F is one unit in 16.16 fixed point, so 40 * F is 0x00280000, and GROUND is 128 units. Heights
// grow downwards: GROUND - 50 * F is 50 units up in the air.
constexpr int32_t F = 0x10000, GROUND = 0x00800000;

// Sets up the two fighters and the services around the decision. The records start as zeros, so
// the heights, floors and positions are left for the case to fill in.
struct decide_rig {
    guest_fixture f;
    explicit decide_rig(const sh2_module *m) : f(m) {
        // Stands for the absolute value: 0xFFFF0000 comes back as 0x00010000. Subtracting from 0u
        // keeps the negation unsigned, so 0x80000000 gives itself instead of a signed overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.fill(C, C + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(C + ctl::ACTOR, A);
        f.put32(C + ctl::OPPONENT, O);
        f.stub(game::F_0606EEFE);
        // A result of 1 passes the success roll, so the rows reach the decision proper.
        f.stub_ret(game::F_0606EF58, 1);
    }
};

// Takes each row through one decision. In the row for odd, 40, a hit, the first draw of 1 picks
// the odd branch and the 0x10 hits a one-in-16; HELD becomes 0x80, or 0x40 with facing 1, and slot
// 10 is flagged, while PRESSED and CHANGED keep their fill. Other rows sit on the limits: a depth
// of exactly 0x100000 still counts, but 0x100001 leads to no draw and no write.
inline void decisions(const sh2_module *mod, uint32_t shift) {
    // For held and pressed, 0 is a real result that differs from -1: the routine wrote an empty
    // pad word. The draws must list every random number used, including those that miss.
    struct row {
        const char *name;
        int32_t dx;
        uint32_t dz;
        int32_t a_h, o_h;  // heights; the floors are at GROUND
        int16_t gauge;
        uint8_t facing;
        std::vector<uint32_t> draws;
        int32_t held, pressed;  // -1: not written
        int slot;               // the flagged command slot, -1: none
        int32_t changed;        // -1: not written
        bool turn;
    };
    const int32_t G = GROUND;
    // A at X = 0x01000000, O at greater X: dir = 0x80, dirS = 0xA0. Draws: 0x10 hits a one-in-16 and
    // misses a one-in-32, 0x20 hits both, 1 misses both and is odd, 2 is even.
    // clang-format off
    const row rows[] = {
        {"far, another plane: the gauge move", 400 * F, 0x400000, G, G, 100, 0, {0x10}, -1, -1, 12, 0x1000, false},
        {"far, facing 1: slot 13", 400 * F, 0x400000, G, G, 100, 1, {0x10}, -1, -1, 13, 0x1000, false},
        {"far, gauge 64: no draw", 400 * F, 0x400000, G, G, 64, 0, {}, -1, -1, -1, -1, false},
        {"far, the draw missed, near plane: the odd gauge rule", 400 * F, 0, G, G, 100, 0, {1, 1, 0x10}, -1, -1, 8, 0x1000, true},
        {"too far in depth", 10 * F, 0x100001, G, G, 100, 0, {}, -1, -1, -1, -1, false},
        {"16.0 in depth counts", 10 * F, 0x100000, G, G, 100, 0, {1, 1, 0x10}, 0x80, 4, -1, -1, true},
        {"the jump at 140", 140 * F, 0, G, G, 100, 0, {0x10}, 0x90, -1, -1, -1, false},
        {"the jump missed, odd at 140: slot 9 with 4", 140 * F, 0, G, G, 100, 0, {1, 1, 0x20}, -1, -1, 9, 4, false},
        {"odd, 40, a hit: the held side and slot 10", 40 * F, 0, G, G, 100, 0, {1, 0x10}, 0x80, -1, 10, -1, false},
        {"odd, 40, a hit facing 1", 40 * F, 0, G, G, 100, 1, {1, 0x10}, 0x40, -1, 10, -1, false},
        {"odd, 100, a one-in-32: slot 10 and the turn", 100 * F, 0, G, G, 100, 0, {1, 0x20}, -1, -1, 10, -1, true},
        {"odd, 31", 31 * F, 0, G, G, 100, 0, {1, 1, 0x10}, 0x80, 4, -1, -1, true},
        {"odd, 40", 40 * F, 0, G, G, 100, 0, {1, 1, 0x10}, 0, 1, -1, -1, true},
        {"odd, 50", 50 * F, 0, G, G, 100, 0, {1, 0x10}, 0x80, 1, -1, -1, true},
        {"odd, 70", 70 * F, 0, G, G, 100, 0, {1, 0x10}, 0x80, 4, -1, -1, true},
        {"odd, 100: slot 9 with 1", 100 * F, 0, G, G, 100, 0, {1, 0x10, 0x20}, -1, -1, 9, 1, false},
        {"odd, 100, all missed: slot 8's gauge move", 100 * F, 0, G, G, 100, 0, {1, 0x10, 0x10, 0x10, 0x10}, -1, -1, 8, 0x1000, true},
        {"odd, 200, all missed", 200 * F, 0, G, G, 100, 0, {1, 0x10, 1}, -1, -1, -1, -1, false},
        {"odd, 300, gauge 64", 300 * F, 0, G, G, 64, 0, {1}, -1, -1, -1, -1, false},
        {"odd, 512 (the far draw first)", 512 * F, 0, G, G, 100, 0, {1, 1}, -1, -1, -1, -1, false},
        {"even, 40, a hit: slot 12 with 4", 40 * F, 0, G, G, 100, 0, {2, 0x10}, -1, -1, 12, 4, false},
        {"even, 20", 20 * F, 0, G, G, 100, 0, {2, 1}, 0, 4, -1, -1, true},
        {"even, 40", 40 * F, 0, G, G, 100, 0, {2, 1}, 0xA0, 1, -1, -1, true},
        {"even, 60", 60 * F, 0, G, G, 100, 0, {2}, 0x20, 4, -1, -1, true},
        {"even, 100: slot 12 with 1", 100 * F, 0, G, G, 100, 0, {2}, -1, -1, 12, 1, false},
        {"even, 100 facing 1: slot 13", 100 * F, 0, G, G, 100, 1, {2}, -1, -1, 13, 1, false},
        {"even, 140, the jump missed", 140 * F, 0, G, G, 100, 0, {1, 2}, 0xA0, 4, -1, -1, true},
        {"even, 200", 200 * F, 0, G, G, 100, 0, {2}, -1, -1, -1, -1, false},
        {"O in the air, 20 and 50 high", 20 * F, 0, G, G - 50 * F, 100, 0, {}, 0, 4, -1, -1, true},
        {"O in the air, 50 and 50 high: slot 8 with 1", 50 * F, 0, G, G - 50 * F, 100, 0, {}, -1, -1, 8, 1, true},
        {"O in the air, 90 and 100 high: slot 8 with 4", 90 * F, 0, G, G - 100 * F, 100, 0, {}, -1, -1, 8, 4, true},
        {"O in the air, 90 and 96 high", 90 * F, 0, G, G - 96 * F, 100, 0, {}, -1, -1, -1, -1, false},
        {"A higher, 40", 40 * F, 0, G - 16 * F, G, 100, 0, {}, 0, 1, -1, -1, true},
        {"A higher, 70", 70 * F, 0, G - 16 * F, G, 100, 0, {}, 0x20, 4, -1, -1, true},
        {"A higher, 90", 90 * F, 0, G - 16 * F, G, 100, 0, {}, -1, -1, -1, -1, false},
        {"both in the air, A lower, 40", 40 * F, 0, G - 8 * F, G - 16 * F, 100, 0, {}, 0, 1, -1, -1, true},
        {"both in the air, A lower, 70", 70 * F, 0, G - 8 * F, G - 16 * F, 100, 0, {}, 0, 4, -1, -1, true},
        {"A below its floor", 40 * F, 0, G + 8 * F, G, 100, 0, {}, -1, -1, -1, -1, false},
    };
    // clang-format on
    const uint32_t slots[] = {8, 9, 10, 12, 13};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        decide_rig r(mod);
        r.f.put32(A + act::X, 0x01000000);
        r.f.put32(O + act::X, 0x01000000 + w.dx);
        r.f.put32(A + act::DEPTH, 0x00200000);
        // O is placed deeper by dz, from a base of 0x00200000, so a row gives just the difference
        // between the two.
        r.f.put32(O + act::DEPTH, 0x00200000 + w.dz);
        r.f.put32(A + act::FLOOR, GROUND);
        r.f.put32(O + act::FLOOR, GROUND);
        r.f.put32(A + act::HEIGHT, (uint32_t)w.a_h);
        r.f.put32(O + act::HEIGHT, (uint32_t)w.o_h);
        r.f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        r.f.put8(A + act::FACING, w.facing);
        // The three words start as 0x7777, which no row expects as a result, so a word left alone
        // can be told from one written as 0.
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) r.f.put16(A + p, 0x7777);
        size_t next = 0;
        // The counter lives outside the stub and is captured by reference, so it can be compared
        // after the run. The bound is tested before the index, so the list is never read past its
        // end. A failed ASSERT leaves only this lambda: the run goes on with R0 as it was, but the
        // test is marked as failed.
        r.f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            ASSERT_LT(next, w.draws.size()) << "a draw beyond the script";
            c.r[0] = w.draws[next++];
        });
        r.f.c.r[4] = C;
        r.f.run(DECIDE + shift);
        // The stub catches a draw too many and this line a draw too few; together they fix the
        // exact count.
        EXPECT_EQ(next, w.draws.size()) << "every scripted draw made";
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held < 0 ? 0x7777u : (uint32_t)w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed < 0 ? 0x7777u : (uint32_t)w.pressed);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.changed < 0 ? 0x7777u : (uint32_t)w.changed);
        // All five slots are looked at, so a flag on the wrong one fails too. With w.slot at -1 no
        // slot matches and each must be 0.
        for (uint32_t s : slots)
            EXPECT_EQ(r.f.get8(A + act::COMMANDS + 4 * s + 2), (int)s == w.slot ? 1u : 0u) << "slot " << s;
        const auto turns = decide_calls(r.f, game::F_0606EEFE);
        // The turn is made once or not at all. The check is fatal because turns[0] is read next.
        ASSERT_EQ(turns.size(), w.turn ? 1u : 0u);
        if (w.turn) {
            EXPECT_EQ(gt_hex(turns[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(O));
        }
    }
}

// A failed success roll decides nothing.
inline void failed_roll(const sh2_module *mod, uint32_t shift) {
    decide_rig n(mod);
    // 0x100 is nonzero but has a zero low byte, and it must count as a failed roll: the result is
    // judged by that byte alone.
    n.f.stub_ret(game::F_0606EF58, 0x100);
    n.f.c.r[4] = C;
    n.f.run(DECIDE + shift);
    // The roll is the single recorded call, so neither a random draw nor a turn comes before or
    // after it.
    ASSERT_EQ(n.f.calls.size(), 1u);
    EXPECT_EQ(n.f.calls[0].addr, game::F_0606EF58);
}

}  // namespace kind_b_decide_cases
