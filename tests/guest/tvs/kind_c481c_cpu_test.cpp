// Kind 060C481C's computer player at TVS.BIN's addresses: the controller handler (suspension, opponents,
// start and end) and the choice of moves (another depth line, the direct aim and parity draws, the odd and
// even columns, the height regions at their edges, the draws whose masked value passes through the
// absolute value).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// The records sit 0x400 bytes apart in scratch memory. The highest field these tests touch is the
// word at +422, so their fields do not overlap; any offset added later has to stay below 0x400.
constexpr uint32_t O = GT_SCRATCH, E = GT_SCRATCH + 0x400, CTL = GT_SCRATCH + 0x800;
// CHOICE plays two parts: the handler test stubs it and only checks when it is called, while the
// choice tests run it for real.
constexpr uint32_t HANDLER = 0x060C410C, CHOICE = 0x060C4220;
constexpr uint32_t RANDOM_OPPONENT = 0x060701C2, INPUT = 0x0606DBDE, NEAREST = 0x0606FEF8, GUARD = 0x0606E0C8,
                   RESTART = 0x0606DAC0, FREE = 0x060093FA, CHANCE = 0x06070428, FACE = 0x060703CE,
                   ABS = 0x0601BBBC;

// Suspension keeps the pads; a running frame redraws the opponent (countdown random & 0x4FF) and plays the
// nearest one; a running countdown only counts down; state 0 stands the fighter; an ended fighter ends the
// record in the same frame, even while suspended.
TEST(TvsKindC481cCpu, Handler) {
    // Each row gives the handler's starting state and what one call must leave behind. `hold` goes
    // to the suspension byte, `nearest` is what the NEAREST stub returns, `calls` lists the
    // callees in their required order, and `cleared` tells whether the pad words went from 0xFFFF
    // to 0.
    struct {
        const char *name;
        uint16_t state, fighter_state, countdown;
        uint8_t hold;
        uint32_t nearest;
        std::vector<uint32_t> calls;
        uint16_t state_after, countdown_after;
        bool cleared;
    } rows[] = {
        {"suspended: nothing", 16, 1, 0, 1, E, {}, 16, 0, false},
        {"running", 16, 1, 0, 0, E, {RANDOM_OPPONENT, INPUT, NEAREST, CHOICE, GUARD}, 16, 0x45, true},
        {"counting down, no opponent chosen", 16, 1, 5, 0, E, {NEAREST, CHOICE, GUARD}, 16, 4, true},
        {"no nearest opponent", 16, 1, 0, 0, 0, {RANDOM_OPPONENT, INPUT, NEAREST}, 16, 0x45, true},
        {"state 0 waits for the fighter", 0, 0, 9, 0, E, {}, 0, 9, true},
        {"state 0 stands the fighter", 0, 1, 9, 0, E, {RESTART}, 16, 0, true},
        {"fighter ended while suspended", 16, 2, 0, 1, E, {FREE}, 49, 0, false},
        {"state 48 frees itself", 48, 1, 0, 0, E, {FREE}, 49, 0, true},
        {"state 17 only clears", 17, 1, 0, 0, E, {}, 17, 0, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        std::vector<uint32_t> order;
        // CHOICE is stubbed along with the callees, so a row tests the handler's sequence without
        // depending on which move would be chosen.
        for (uint32_t a : {RANDOM_OPPONENT, INPUT, NEAREST, GUARD, RESTART, FREE, CHOICE})
            f.stub(a, [&order, a, &r](sh2_ctx &c) {
                order.push_back(a);
                // The condition groups as (a or b or c) ? O : CTL: the opponent draw, the nearest
                // search and the restart get the fighter, and the other callees get the controller
                // record.
                EXPECT_EQ(c.r[4], a == RANDOM_OPPONENT || a == NEAREST || a == RESTART ? O : CTL);
                if (a == RANDOM_OPPONENT) c.r[0] = E;
                if (a == NEAREST) c.r[0] = r.nearest;
            });
        // The mask 0x4FF has bits 8 and 9 clear, so the countdown is 0 to 255 or 1024 to 1279.
        // Here 0x12345 & 0x4FF = 0x045, the countdown_after of the rows that draw. It is stored
        // without being decremented in the same frame, whereas the row starting at 5 ends at 4.
        f.random_script({0x12345});
        f.put16(CTL + 2, r.state);
        f.put16(CTL + 24, r.countdown);
        f.put32(CTL + 8, O);
        // 0xDEAD is a stale opponent that the redraw must replace with E. With a countdown running
        // the field holds 0 instead, and the state 16 row of that kind expects no INPUT call.
        f.put32(CTL + 12, r.countdown ? 0 : 0xDEAD);
        f.put16(O + 0, 3);
        f.put16(O + 2, r.fighter_state);
        f.put8(0x0601DD73, r.hold);
        // The values 99 here and 0x10000 at +136 differ from what standing the fighter writes (16
        // and 0), so the checks below cannot pass on untouched memory.
        f.put8(O + 86, 99);
        f.put32(O + 136, 0x10000);
        // Filling the pad words with 0xFFFF lets one check tell a clear (0) from no write at all,
        // which is what separates a suspended frame from a running one.
        for (uint32_t w : {418u, 420u, 422u}) f.put16(O + w, 0xFFFF);
        f.c.r[4] = CTL;
        f.run(HANDLER);
        // Comparing whole vectors checks the order too: a missing, extra or swapped call fails the
        // row.
        EXPECT_EQ(order, r.calls);
        EXPECT_EQ(f.get16(CTL + 2), r.state_after);
        EXPECT_EQ(f.get16(CTL + 24), r.countdown_after);
        for (uint32_t w : {418u, 420u, 422u}) EXPECT_EQ(f.get16(O + w), r.cleared ? 0u : 0xFFFFu);
        // The opponent returned by the random draw must be stored at +12, replacing 0xDEAD.
        if (r.calls.size() > 1 && r.calls[0] == RANDOM_OPPONENT) {
            EXPECT_EQ(f.get32(CTL + 12), E);
        }
        // The nearest fighter is stored at +16 even when it is 0, the case in which CHOICE and
        // GUARD are not called. The condition leaves out the suspended row and the row whose
        // fighter has ended, since neither searches for the nearest.
        if (r.state == 16 && !r.calls.empty() && r.calls[0] != FREE) {
            EXPECT_EQ(f.get32(CTL + 16), r.nearest);
        }
        // Only the row that goes from state 0 to 16 stands the fighter: action 16, mode 2 and no x
        // speed. RESTART is a stub here, so these values have to come from the handler itself.
        if (r.state_after == 16 && r.state == 0) {
            EXPECT_EQ(f.get8(O + 86), 16u);
            EXPECT_EQ(f.get8(O + 263), 2u);
            EXPECT_EQ(f.get32(O + 136), 0u);
        }
    }
}

// A fighter: position x, y, z and ground.
struct spot {
    // Coordinates are 16.16 fixed point: 0x700000 is 112.0 and 0x37FFFF is just under 56.0. Y
    // grows downward, so G - 0x400000 is 64.0 above the ground. A fighter counts as grounded in
    // these rows when y equals ground.
    int32_t x, y, z, ground;
};

constexpr int32_t G = 0x1000000;  // the ground of both
// The value doubles as the filler written before each run, so expecting KEPT means the word was
// not changed. It must stay a value that no move stores.
constexpr uint32_t KEPT = 0xFFFF;

// The choice of moves between O and E. `draws`: the random numbers; `masked`: the values handed to the
// absolute value after the three distances (one per draw that passes through it).
TEST(TvsKindC481cCpu, Choice) {
    // Rows come in pairs around the limits of the choice: a z distance of 0x100000 (16.0) is still
    // the same line, while 0x100001 is another one. When a limit moves, the rows on both sides of
    // it need to change together.
    struct {
        const char *name;
        spot o, e;
        int16_t gauge;
        uint8_t facing;
        // The draws are used in order. In "aim missed, odd at 144.0" the first 1 misses the aim,
        // the second 1 is odd and picks the odd column, and 0x20 goes through the mask to become
        // 0, a hit. The aim and parity draws do not pass through the absolute value.
        std::vector<uint32_t> draws;
        // The direction toward E is 0x80 when E has the larger x and 0x40 when it has the smaller.
        // The aim adds 0x10 (0x90 or 0x50), and "toward and up" adds 0x20, giving 0x60 for an E on
        // the left.
        uint32_t held, pressed;  // KEPT: untouched
        // This is the byte's offset within O, and slot n lies at 290 + 4n: slot 4 is 306, slot 14
        // is 346 and slot 21 is 374.
        uint32_t flag;           // the done byte set to 1 (0: none)
        // Slot moves put their button value here and leave the held and pressed words alone. Slot
        // 12 is the exception: it keeps this word and sets the held word to 0.
        uint32_t changed;        // word +422 (KEPT: untouched)
        bool face;               // the turn check called
        // A masked value of 0 is a hit and anything else a miss: draws of 0x10, 0x20 and 0x30
        // arrive as 0, while 3 and 5 arrive unchanged and fail.
        std::vector<uint32_t> masked;
    } rows[] = {
        // Another depth line.
        {"other line within 128.0, gauge 17: slot 14 with 0x1000",
         {0, G, 0, G},
         {0x700000, G, 0x100001, G},
         17,
         0,
         {0x30},
         KEPT,
         KEPT,
         346,
         0x1000,
         false,
         {0}},
        {"other line, gauge 16 and 128: no draw",
         {0, G, 0, G},
         {0x700000, G, 0x100001, G},
         16,
         0,
         {},
         KEPT,
         KEPT,
         0,
         KEPT,
         false,
         {}},
        {"other line, gauge 128: no second draw",
         {0, G, 0, G},
         {0xF00000, G, 0x100001, G},
         128,
         0,
         {},
         KEPT,
         KEPT,
         0,
         KEPT,
         false,
         {}},
        {"other line at 240.0, gauge 129, facing 1: slot 19",
         {0, G, 0, G},
         {0xF00000, G, 0x100001, G},
         129,
         1,
         {0x10},
         KEPT,
         KEPT,
         366,
         0x1000,
         false,
         {0}},
        {"other line at 256.0: nothing",
         {0, G, 0, G},
         {0x1000000, G, 0x100001, G},
         129,
         0,
         {},
         KEPT,
         KEPT,
         0,
         KEPT,
         false,
         {}},
        // Both on the ground on one line (dz 16.0 is the same line).
        {"dz 16.0, odd at 112.0: 0 with 4",
         {0, G, 0, G},
         {0x700000, G, 0x100000, G},
         0,
         0,
         {1},
         0,
         4,
         0,
         KEPT,
         true,
         {}},
        {"aim at 144.0 (direct draw)",
         {0, G, 0, G},
         {0x900000, G, 0, G},
         0,
         0,
         {0x10},
         0x90,
         KEPT,
         0,
         KEPT,
         false,
         {}},
        {"aim from above x", {0x900000, G, 0, G}, {0, G, 0, G}, 0, 0, {0x20}, 0x50, KEPT, 0, KEPT, false, {}},
        {"aim missed, odd at 144.0: slot 14 with 4",
         {0, G, 0, G},
         {0x900000, G, 0, G},
         0,
         0,
         {1, 1, 0x20},
         KEPT,
         KEPT,
         346,
         4,
         false,
         {0}},
        {"odd within 56.0: toward with 4",
         {0, G, 0, G},
         {0x37FFFF, G, 0, G},
         0,
         0,
         {1},
         0x80,
         4,
         0,
         KEPT,
         true,
         {}},
        {"odd at 56.0: 0 with 1", {0x380000, G, 0, G}, {0, G, 0, G}, 0, 0, {1}, 0, 1, 0, KEPT, true, {}},
        {"odd at 64.0: toward with 1",
         {0, G, 0, G},
         {0x400000, G, 0, G},
         0,
         0,
         {1},
         0x80,
         1,
         0,
         KEPT,
         true,
         {}},
        {"odd at 80.0: toward with 4",
         {0, G, 0, G},
         {0x500000, G, 0, G},
         0,
         0,
         {1},
         0x80,
         4,
         0,
         KEPT,
         true,
         {}},
        {"odd at 96.0: 0 with 4", {0, G, 0, G}, {0x600000, G, 0, G}, 0, 0, {1}, 0, 4, 0, KEPT, true, {}},
        {"odd at 384.0, gauge 65: slot 17 with 0x1000",
         {0, G, 0, G},
         {0x1800000, G, 0, G},
         65,
         1,
         {1, 0},
         KEPT,
         KEPT,
         358,
         0x1000,
         false,
         {0}},
        {"odd at 256.0, gauge 64: one draw, then the heights",
         {0, G, 0, G},
         {0x1000000, G, 0, G},
         64,
         0,
         {1, 1},
         KEPT,
         KEPT,
         0,
         KEPT,
         false,
         {1}},
        {"even within 56.0, facing 1: slot 21 with 4",
         {0, G, 0, G},
         {0x200000, G, 0, G},
         0,
         1,
         {0},
         KEPT,
         KEPT,
         374,
         4,
         false,
         {}},
        {"even at 56.0: 0x20 with 1",
         {0, G, 0, G},
         {0x380000, G, 0, G},
         0,
         0,
         {0},
         0x20,
         1,
         0,
         KEPT,
         true,
         {}},
        {"even at 64.0: 0x20 with 4",
         {0, G, 0, G},
         {0x400000, G, 0, G},
         0,
         0,
         {0},
         0x20,
         4,
         0,
         KEPT,
         true,
         {}},
        {"even at 100.0 hit: slot 10 with 1",
         {0, G, 0, G},
         {0x640000, G, 0, G},
         0,
         0,
         {0, 0x10},
         KEPT,
         KEPT,
         330,
         1,
         true,
         {0}},
        {"even at 100.0 missed: toward and up with 4",
         {0x640000, G, 0, G},
         {0, G, 0, G},
         0,
         0,
         {0, 3},
         0x60,
         4,
         0,
         KEPT,
         true,
         {3}},
        {"even at 200.0: slot 14 with 1",
         {0, G, 0, G},
         {0xC80000, G, 0, G},
         0,
         0,
         {0, 0},
         KEPT,
         KEPT,
         346,
         1,
         false,
         {0}},
        {"even at 300.0, gauge 65: slot 8 with 0x1000",
         {0, G, 0, G},
         {0x12C0000, G, 0, G},
         65,
         0,
         {0, 0},
         KEPT,
         KEPT,
         322,
         0x1000,
         true,
         {0}},
        {"even at 500.0, gauge 65: slot 10 with 0x1000",
         {0, G, 0, G},
         {0x1F40000, G, 0, G},
         65,
         0,
         {0, 0},
         KEPT,
         KEPT,
         330,
         0x1000,
         true,
         {0}},
        {"even at 500.0, gauge 64: nothing",
         {0, G, 0, G},
         {0x1F40000, G, 0, G},
         64,
         0,
         {0},
         KEPT,
         KEPT,
         0,
         KEPT,
         false,
         {}},
        // Heights: A (O on the ground, E in the air).
        {"A within 32.0, gauge 65: slot 10 with 0x1000",
         {0, G, 0, G},
         {0x100000, G - 0x100000, 0, G},
         65,
         0,
         {0x10},
         KEPT,
         KEPT,
         330,
         0x1000,
         true,
         {0}},
        {"A at 48.0: slot 8 with 1",
         {0, G, 0, G},
         {0x300000, G - 0x500000, 0, G},
         0,
         0,
         {},
         KEPT,
         KEPT,
         322,
         1,
         true,
         {}},
        {"A at 100.0, 120.0 high: slot 10 with 4",
         {0, G, 0, G},
         {0x640000, G - 0x780000, 0, G},
         0,
         0,
         {},
         KEPT,
         KEPT,
         330,
         4,
         true,
         {}},
        // B (O higher than E).
        {"B within 48.0 and 80.0 hit: slot 12, nothing held",
         {0, G - 0x400000, 0, G},
         {0x200000, G, 0, G},
         0,
         0,
         {0x10},
         0,
         KEPT,
         338,
         KEPT,
         false,
         {0}},
        {"B within 48.0 and 80.0 missed: 0x20 with 1",
         {0, G - 0x400000, 0, G},
         {0x200000, G, 0, G},
         0,
         0,
         {5},
         0x20,
         1,
         0,
         KEPT,
         true,
         {5}},
        {"B within 48.0, 88.0 high: 0x20 with 4",
         {0, G - 0x580000, 0, G},
         {0x200000, G, 0, G},
         0,
         0,
         {},
         0x20,
         4,
         0,
         KEPT,
         true,
         {}},
        {"B at 0x80000000 across, 88.0 high: 0x20 with 4",
         {(int32_t)0x80000000, G - 0x580000, 0, G},
         {0, G, 0, G},
         0,
         0,
         {},
         0x20,
         4,
         0,
         KEPT,
         true,
         {}},
        {"B at 64.0, 88.0 high: 0x20 with 4",
         {0, G - 0x580000, 0, G},
         {0x400000, G, 0, G},
         0,
         0,
         {},
         0x20,
         4,
         0,
         KEPT,
         true,
         {}},
        {"B at 112.0, 112.0 high: slot 4 with 1",
         {0, G - 0x700000, 0, G},
         {0x700000, G, 0, G},
         0,
         0,
         {0x10},
         KEPT,
         KEPT,
         306,
         1,
         false,
         {0}},
        {"B at 144.0, 144.0 high: slot 4 with 4",
         {0, G - 0x900000, 0, G},
         {0x900000, G, 0, G},
         0,
         0,
         {0x10},
         KEPT,
         KEPT,
         306,
         4,
         false,
         {0}},
        {"B at 128.0, 144.0 high: no draw",
         {0, G - 0x900000, 0, G},
         {0x800000, G, 0, G},
         0,
         0,
         {},
         KEPT,
         KEPT,
         0,
         KEPT,
         false,
         {}},
        // C (both in the air, E higher).
        {"C within 48.0 and 80.0 missed: 0 with 1",
         {0, G - 0x100000, 0, G},
         {0x100000, G - 0x500000, 0, G},
         0,
         0,
         {1},
         0,
         1,
         0,
         KEPT,
         true,
         {1}},
        {"C within 48.0 and 80.0 hit: slot 12",
         {0, G - 0x100000, 0, G},
         {0x100000, G - 0x500000, 0, G},
         0,
         0,
         {0},
         0,
         KEPT,
         338,
         KEPT,
         false,
         {0}},
        {"C at 64.0, 64.0 high: 0 with 4",
         {0, G - 0x100000, 0, G},
         {0x400000, G - 0x500000, 0, G},
         0,
         0,
         {},
         0,
         4,
         0,
         KEPT,
         true,
         {}},
        {"C at 96.0: nothing",
         {0, G - 0x100000, 0, G},
         {0x600000, G - 0x500000, 0, G},
         0,
         0,
         {},
         KEPT,
         KEPT,
         0,
         KEPT,
         false,
         {}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        std::vector<uint32_t> masked;
        int faces = 0;
        // The low byte 1 lets the choice go ahead. The extra 0x100 shows that higher bits do no
        // harm; ChoiceRefused returns 0x100 alone and is turned away.
        f.stub_ret(CHANCE, 0x100 | 1);
        f.stub(ABS, [&masked](sh2_ctx &c) {
            // The argument is recorded before its sign is removed, so the list shows what the
            // routine passed in, not the result.
            masked.push_back(c.r[4]);
            // Unsigned subtraction keeps 0x80000000 defined: it comes back as itself, still
            // negative when read as signed. The row "B at 0x80000000 across" depends on this and
            // expects the same move as a close opponent.
            c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4];
        });
        f.stub(FACE, [&faces](sh2_ctx &c) {
            ++faces;
            EXPECT_EQ(c.r[4], O);
            EXPECT_EQ(c.r[5], E);
        });
        // Rows use at most three draws, and a row without draws scripts nothing. A row with four
        // needs another branch here, or its numbers would not be loaded.
        const std::vector<uint32_t> &d = r.draws;
        if (d.size() == 1) f.random_script({d[0]});
        if (d.size() == 2) f.random_script({d[0], d[1]});
        if (d.size() == 3) f.random_script({d[0], d[1], d[2]});
        // Both fighters get the same fields, so a row can swap their positions to test the other
        // direction. The pad words are checked on O only.
        for (const auto &[a, s] : {std::pair{O, r.o}, std::pair{E, r.e}}) {
            f.put32(a + 124, (uint32_t)s.x);
            f.put32(a + 128, (uint32_t)s.y);
            f.put32(a + 132, (uint32_t)s.z);
            f.put32(a + 120, (uint32_t)s.ground);
            for (uint32_t w : {418u, 420u, 422u}) f.put16(a + w, 0xFFFF);
        }
        f.put16(O + 246, (uint16_t)r.gauge);
        f.put8(O + 187, r.facing);
        f.put32(CTL + 8, O);
        // CHOICE takes its opponent from +16, the field where the handler stores the nearest
        // fighter, not from the random opponent at +12.
        f.put32(CTL + 16, E);
        f.c.r[4] = CTL;
        f.run(CHOICE);
        // The count has to match exactly, so a row also fails when the routine draws a number
        // whose result it would ignore.
        EXPECT_EQ(f.draws(), (int)r.draws.size());
        // This has to be an ASSERT: with fewer than three entries, begin() + 3 below would point
        // past the end. A failure here leaves the test, and the remaining rows do not run.
        ASSERT_GE(masked.size(), 3u);
        // The first three entries are the distances and are skipped; what remains are the masked
        // draws.
        EXPECT_EQ(std::vector<uint32_t>(masked.begin() + 3, masked.end()), r.masked);
        EXPECT_EQ(f.get16(O + 418), r.held);
        EXPECT_EQ(f.get16(O + 420), r.pressed);
        EXPECT_EQ(f.get16(O + 422), r.changed);
        // The loop covers the done bytes of slots 4 to 21, so setting a second or wrong slot fails
        // as well. A flag of 0 matches no offset in the loop, and such a row expects all of them
        // to be 0.
        for (uint32_t b = 306; b <= 374; b += 4) EXPECT_EQ(f.get8(O + b), b == r.flag ? 1u : 0u) << b;
        // The turn check must run exactly once or not at all. Its stub also checks that it gets O
        // first and E second.
        EXPECT_EQ(faces, r.face ? 1 : 0);
    }
}

// The chance test refuses (low byte 0, even with higher bits): no distances, nothing written.
TEST(TvsKindC481cCpu, ChoiceRefused) {
    guest_fixture f(&tvs_module);
    // Only the low byte counts: 0x100 is not zero as a whole, yet it must refuse. A test of the
    // full register would let the choice go ahead.
    f.stub_ret(CHANCE, 0x100);
    f.stub(ABS);
    f.put32(CTL + 8, O);
    f.put32(CTL + 16, E);
    f.put16(O + 418, 0xFFFF);
    f.c.r[4] = CTL;
    f.run(CHOICE);
    // An accepted choice begins with three calls to ABS for the distances, so finding none shows
    // that the refusal comes before any measuring.
    for (const call_rec &c : f.calls) EXPECT_NE(c.addr, ABS);
    EXPECT_EQ(f.get16(O + 418), 0xFFFFu);
}

}  // namespace
