// ST092.BIN's kind A's computer decisions at a holder's shift (ST092.BIN's fighter A's attack chooser in
// place, ST162.BIN's kind A 0xB68 lower): the pad words, the command requests and the turn, by the
// distances, the floors, the action, the facing and the draws (the random numbers scripted).
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace kind_a_decide_cases {

// The records lie 0x400 or more apart and at most 440 bytes of each are cleared, so they can't
// overlap.
constexpr uint32_t C = 0x060C3000u, A = 0x060C1000u, O = 0x060C1400u;
constexpr uint32_t DECIDE = 0x0609BA60u;  // ST092.BIN's address
// F is 1.0 in 16.16 fixed point and G the floor under both fighters. Smaller heights are higher
// up: G - 60 * F is 60 above the floor.
constexpr int32_t F = 0x10000, G = 0x00800000;

// Runs the chooser once per row on fresh records and compares all it may leave behind: the pad
// words, the command flags, the turn and the number of draws. A holder at lower addresses passes
// its shift as a wrapped unsigned value, and the sum with DECIDE wraps back to the right address.
inline void decisions(const sh2_module *mod, uint32_t shift) {
    // In the rows on the ground the first draw decides the charged request, or the jump at 140,
    // and the second picks odd or even. So {1, 1, 1, 0x10} at 200 reads: no charged request, odd,
    // the first 1-in-16 missed, the second hit, which gives slot 14 with button 4.
    struct row {
        const char *name;
        int32_t dx;
        // The depth limit is 16.0 inclusive: 0x100000 still acts, while 0x100001 ends before any
        // draw.
        uint32_t dz;
        int32_t a_h, o_h;
        uint8_t action, facing;
        std::vector<uint32_t> draws;
        // -1 and 0 differ: 0 means the word was written as empty, as in "odd, 60", where nothing
        // is held but button 1 is pressed.
        int32_t held, pressed;  // -1: not written
        int slot;               // the requested command slot, -1: none
        int32_t changed;        // -1: not written
        bool turn;
    };
    // A at X 0x01000000, O at greater X: toward = 0x80. Draws: 0x40 hits a 1-in-16 and the 1-in-64 and
    // is even, 0x10 hits a 1-in-16 only, 1 misses and is odd, 2 misses and is even.
    // clang-format off
    const row rows[] = {
        {"too far in depth", 10 * F, 0x100001, G, G, 16, 0, {}, -1, -1, -1, -1, false},
        {"the jump at 140", 140 * F, 0x100000, G, G, 16, 0, {0x10}, 0x90, -1, -1, -1, false},
        {"charging: the release below 128", 100 * F, 0, G, G, 221, 0, {}, -1, 0x1000, -1, -1, false},
        {"charging: nothing at 140 once the jump missed", 140 * F, 0, G, G, 221, 0, {1}, -1, -1, -1, -1, false},
        {"the charged request, facing 0", 100 * F, 0, G, G, 16, 0, {0x40}, -1, -1, 14, 0x1000, false},
        {"the charged request, facing 1", 100 * F, 0, G, G, 16, 1, {0x40}, -1, -1, 15, 0x1000, false},
        {"odd, 40", 40 * F, 0, G, G, 16, 0, {1, 1}, 0x80, 4, -1, -1, true},
        {"odd, 60", 60 * F, 0, G, G, 16, 0, {1, 1}, 0, 1, -1, -1, true},
        {"odd, 70", 70 * F, 0, G, G, 16, 0, {1, 1}, 0, 4, -1, -1, true},
        {"odd, 90", 90 * F, 0, G, G, 16, 0, {1, 1}, 0x80, 1, -1, -1, true},
        {"odd, 100", 100 * F, 0, G, G, 16, 0, {1, 1}, 0x80, 4, -1, -1, true},
        {"odd, 200: slot 14 with 1", 200 * F, 0, G, G, 16, 0, {1, 1, 0x10}, -1, -1, 14, 1, false},
        {"odd, 200, missed: slot 14 with 4", 200 * F, 0, G, G, 16, 0, {1, 1, 1, 0x10}, -1, -1, 14, 4, false},
        {"odd, 300 facing 1: slot 15 with 4", 300 * F, 0, G, G, 16, 1, {1, 1, 0x10}, -1, -1, 15, 4, false},
        {"odd, 300, missed", 300 * F, 0, G, G, 16, 0, {1, 1, 1}, -1, -1, -1, -1, false},
        {"even, 40", 40 * F, 0, G, G, 16, 0, {1, 2}, 0x20, 1, -1, -1, true},
        {"even, 60", 60 * F, 0, G, G, 16, 0, {1, 2}, 0x20, 4, -1, -1, true},
        {"even, 100: slot 10 with 1", 100 * F, 0, G, G, 16, 0, {1, 2}, -1, -1, 10, 1, false},
        {"even, 200: slot 10 with 4", 200 * F, 0, G, G, 16, 0, {1, 2, 0x10}, -1, -1, 10, 4, false},
        {"even, 300", 300 * F, 0, G, G, 16, 0, {1, 2}, -1, -1, -1, -1, false},
        {"O in the air, 60 and 60 high: slot 8 with 1", 60 * F, 0, G, G - 60 * F, 16, 0, {}, -1, -1, 8, 1, false},
        {"O in the air, 60 and 100 high: slot 8 with 4", 60 * F, 0, G, G - 100 * F, 16, 0, {}, -1, -1, 8, 4, false},
        {"O in the air, 100 and 100 high: slot 8 with 4", 100 * F, 0, G, G - 100 * F, 16, 0, {}, -1, -1, 8, 4, false},
        {"A higher, 40 and 60 high", 40 * F, 0, G - 60 * F, G, 16, 0, {}, 0x20, 1, -1, -1, true},
        {"A higher, 40 and 90 high", 40 * F, 0, G - 90 * F, G, 16, 0, {}, 0x20, 4, -1, -1, true},
        {"A higher, 100 and 90 high", 100 * F, 0, G - 90 * F, G, 16, 0, {}, 0x20, 4, -1, -1, true},
        {"both in the air, O higher, 40", 40 * F, 0, G - 10 * F, G - 50 * F, 16, 0, {}, 0, 1, -1, -1, true},
        {"both in the air, O higher, 90", 90 * F, 0, G - 10 * F, G - 50 * F, 16, 0, {}, 0, 4, -1, -1, true},
    };
    // clang-format on
    const uint32_t slots[] = {8, 10, 14, 15};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{mod};
        f.fill(C, C + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(C + ctl::ACTOR, A);
        f.put32(C + ctl::OPPONENT, O);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606EEFE);
        f.stub_ret(game::F_0606EF58, 1);
        f.put32(A + act::X, 0x01000000);
        f.put32(O + act::X, 0x01000000 + w.dx);
        f.put32(A + act::DEPTH, 0x00200000);
        f.put32(O + act::DEPTH, 0x00200000 + w.dz);
        f.put32(A + act::FLOOR, G);
        f.put32(O + act::FLOOR, G);
        f.put32(A + act::HEIGHT, (uint32_t)w.a_h);
        f.put32(O + act::HEIGHT, (uint32_t)w.o_h);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, w.facing);
        // 0x7777 is none of the expected pad values, so a word still holding it was not written.
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, 0x7777);
        size_t next = 0;
        f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            // A failed ASSERT leaves only this lambda, not the test: the run goes on with R0 as it
            // was, and the script is not read past its end.
            ASSERT_LT(next, w.draws.size()) << "a draw beyond the script";
            c.r[0] = w.draws[next++];
        });
        f.c.r[4] = C;
        f.run(DECIDE + shift);
        // With the check in the stub this fixes the exact number of draws, so an added or dropped
        // one fails even if the decision comes out the same.
        EXPECT_EQ(next, w.draws.size()) << "every scripted draw made";
        EXPECT_EQ(f.get16(A + act::HELD), w.held < 0 ? 0x7777u : (uint32_t)w.held);
        EXPECT_EQ(f.get16(A + act::PRESSED), w.pressed < 0 ? 0x7777u : (uint32_t)w.pressed);
        EXPECT_EQ(f.get16(A + act::CHANGED), w.changed < 0 ? 0x7777u : (uint32_t)w.changed);
        // Each slot takes 4 bytes and its flag is the third, so slot 14 is at 4 x 14 + 2 = 58.
        // Looking at all four slots also catches a request in the wrong one; -1 matches none.
        for (uint32_t s : slots)
            EXPECT_EQ(f.get8(A + act::COMMANDS + 4 * s + 2), (int)s == w.slot ? 1u : 0u) << "slot " << s;
        size_t turns = 0;
        for (const call_rec &c : f.calls)
            if (c.addr == game::F_0606EEFE) {
                ++turns;
                EXPECT_EQ(c.r[4], A);
                EXPECT_EQ(c.r[5], O);
            }
        // The turn goes with the rows that write both HELD and PRESSED. The jump, the release and
        // the command requests must leave the facing alone.
        EXPECT_EQ(turns, w.turn ? 1u : 0u);
    }
}

}  // namespace kind_a_decide_cases
