// Kind 060C0EA4's computer player at TVS.BIN's addresses: the controller handler (suspension, opponents,
// start and end) and the choice of moves (its draws through the absolute value, the odd and even
// columns, the height regions at their distance edges).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// Runs two guest routines, HANDLER and CHOICE, on a control record and two fighters laid out in
// scratch memory, and compares what they write and call with tables of expected results. The
// handler test stubs CHOICE and the other services, so it sees the call order and the record's
// state alone; the choice tests run CHOICE directly and stub its chance test, absolute value and
// facing correction. The two meet in the control record: the handler leaves the nearest opponent
// at +16, and the choice tests put E there by hand. In both, memory and R4 must be set before the
// run, and each table row gets a new fixture so that nothing carries over.
constexpr uint32_t O = GT_SCRATCH, E = GT_SCRATCH + 0x400, CTL = GT_SCRATCH + 0x800;
constexpr uint32_t HANDLER = 0x060C08A4, CHOICE = 0x060C09B8;
constexpr uint32_t RANDOM_OPPONENT = 0x060701C2, INPUT = 0x0606DBDE, NEAREST = 0x0606FEF8, GUARD = 0x0606E0C8,
                   RESTART = 0x0606DAC0, FREE = 0x060093FA, CHANCE = 0x06070428, FACE = 0x060703CE,
                   ABS = 0x0601BBBC;

// The handler over fighter O: the services stubbed and every call to them recorded in order.
struct handler_fixture {
    guest_fixture f{&tvs_module};
    std::vector<uint32_t> order;
    // The stubs capture this and write to the order member, so a handler_fixture has to stay where
    // it was built; copying or moving one would leave them pointing at the old object.
    handler_fixture(uint16_t state, uint32_t nearest) {
        f.put16(CTL + 2, state);
        f.put32(CTL + 8, O);
        f.put16(O + 0, 3);
        f.put16(O + 2, 1);
        // CHOICE is stubbed with the services, so pads, flags and draws of the choice of moves
        // can't blur what the handler itself does.
        for (uint32_t a : {RANDOM_OPPONENT, INPUT, NEAREST, GUARD, RESTART, FREE, CHOICE})
            f.stub(a, [this, a, nearest](sh2_ctx &c) {
                order.push_back(a);
                // Two kinds of R4 are expected: the services that look for opponents or restart
                // take the fighter, while INPUT, GUARD, FREE and CHOICE take the control record.
                EXPECT_EQ(c.r[4], a == RANDOM_OPPONENT || a == NEAREST || a == RESTART ? O : CTL);
                // The two opponent services return different things on purpose: this result must
                // end up at CTL+12 and the one of NEAREST at CTL+16, so a swap shows when nearest
                // is 0.
                if (a == RANDOM_OPPONENT) c.r[0] = E;
                if (a == NEAREST) c.r[0] = nearest;
            });
        // The value has bits 8 and 9 set, which the mask 0x4FF drops: 0x12345 & 0x4FF is 0x45,
        // whereas a plain 11-bit mask would give 0x345.
        f.random_script({0x12345});
        // 0xFFFF marks the words as untouched, so a cleared word (0) can be told from one the
        // handler never wrote.
        for (uint32_t w : {418u, 420u, 422u}) f.put16(O + w, 0xFFFF);
        f.c.r[4] = CTL;
    }
};

// Suspension keeps the pads; a running frame redraws the opponent (countdown random & 0x4FF) and plays
// the nearest one; state 0 stands the fighter; an ended fighter ends the record in the same frame, even
// while suspended.
TEST(TvsKindC0ea4Cpu, Handler) {
    struct {
        const char *name;
        // The fighter's own state at O+2: 0 keeps the record waiting in state 0, 1 lets it start
        // or run, and 2 takes a record in state 16 to 49 and frees it.
        uint16_t state, fighter_state;
        uint8_t hold;
        uint32_t nearest;
        // The whole sequence is compared, so a missing, extra or reordered call fails the row;
        // with nearest 0 it ends after NEAREST, without CHOICE or GUARD.
        std::vector<uint32_t> calls;
        uint16_t state_after;
        bool cleared;
    } rows[] = {
        {"suspended: nothing", 16, 1, 1, E, {}, 16, false},
        {"running", 16, 1, 0, E, {RANDOM_OPPONENT, INPUT, NEAREST, CHOICE, GUARD}, 16, true},
        {"no nearest opponent", 16, 1, 0, 0, {RANDOM_OPPONENT, INPUT, NEAREST}, 16, true},
        {"state 0 waits for the fighter", 0, 0, 0, E, {}, 0, true},
        {"state 0 stands the fighter", 0, 1, 0, E, {RESTART}, 16, true},
        {"fighter ended while suspended", 16, 2, 1, E, {FREE}, 49, false},
        {"state 49 frees itself", 49, 1, 0, E, {FREE}, 49, true},
        {"state 17 only clears", 17, 1, 0, E, {}, 17, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        handler_fixture s(r.state, r.nearest);
        // Replaces the 1 that the constructor stored, so it has to come after the fixture is built
        // and before the run.
        s.f.put16(O + 2, r.fighter_state);
        s.f.put8(0x0601DD73, r.hold);
        // 99 is a value the handler doesn't leave when it stands the fighter, so the 16 expected
        // below must have been written by it.
        s.f.put8(O + 86, 99);
        s.f.run(HANDLER);
        EXPECT_EQ(s.order, r.calls);
        EXPECT_EQ(s.f.get16(CTL + 2), r.state_after);
        for (uint32_t w : {418u, 420u, 422u}) EXPECT_EQ(s.f.get16(O + w), r.cleared ? 0u : 0xFFFFu);
        // More than one call picks out the two running rows; the suspended row makes none and the
        // ended row makes one, FREE, and neither redraws the opponent.
        if (r.state == 16 && r.calls.size() > 1) {
            EXPECT_EQ(s.f.get16(CTL + 24), 0x12345u & 0x4FFu);
            EXPECT_EQ(s.f.get32(CTL + 12), E);
            // The result is stored even when it is 0, so the record doesn't keep an opponent from
            // an earlier frame.
            EXPECT_EQ(s.f.get32(CTL + 16), r.nearest);
        }
        if (r.state == 0 && r.state_after == 16) {
            EXPECT_EQ(s.f.get8(O + 86), 16u);
            EXPECT_EQ(s.f.get8(O + 263), 2u);
        }
    }
}

// A fighter: position x, y, z and ground.
struct spot {
    // Coordinates are 16.16 fixed point, so 0x1900000 is 400.0. Height grows as y falls: a fighter
    // is in the air when y is below ground in value, and G - 0x100000 is 16.0 up.
    int32_t x, y, z, ground;
};

// The choice of moves between O and E. `draws`: the random numbers; `masked`: the values handed to the
// absolute value after the three distances (one per draw that passes through it).
TEST(TvsKindC0ea4Cpu, Choice) {
    constexpr int32_t G = 0x1000000;  // the ground of both
    struct {
        const char *name;
        spot o, e;
        // The far move needs more than 64 here: at distance 400.0, 65 takes a draw and sets slot
        // 18, while 64 does nothing.
        int16_t gauge;
        uint8_t facing;
        // In the ground rows up to 200.0 that aren't the aiming one, the first draw picks the
        // column by its parity, as 1 for odd and 2 for even; later draws decide whether a move is
        // hit or missed.
        std::vector<uint32_t> draws;
        uint32_t pressed_held, pressed_new;  // 0xFFFF: untouched
        // Slot n has its done byte at 290 + 4 * n, so slot 8 is 322, slot 14 is 346 and slot 18 is
        // 362. Rows that set one leave both pressed words untouched.
        uint32_t flag;                       // the done byte set to 1 (0: none)
        uint32_t changed;                    // word +422 (0xFFFF: untouched)
        bool face;                           // the facing correction called
        // A masked value of 0 takes the move and any other misses it. At 100.0 the draws 1, 0x1F,
        // 0x20 give 0x1F (missed), then 0 (slot 18); the leading 1 tests parity and isn't passed
        // on.
        std::vector<uint32_t> masked;
    } rows[] = {
        {"beyond 384.0 with gauge 65: slot 18 with 0x1000, corrected",
         {0, G, 0, G},
         {0x1900000, G, 0x200000, G},
         65,
         0,
         {0x30},
         0xFFFF,
         0xFFFF,
         362,
         0x1000,
         true,
         {0}},
        {"gauge 64: nothing, another depth line",
         {0, G, 0, G},
         {0x1900000, G, 0x200000, G},
         64,
         0,
         {},
         0xFFFF,
         0xFFFF,
         0,
         0xFFFF,
         false,
         {}},
        {"aim between 128.0 and 160.0 (no absolute value, no correction)",
         {0, G, 0, G},
         {0x900000, G, 0, G},
         0,
         0,
         {0x20},
         0x90,
         0xFFFF,
         0,
         0xFFFF,
         false,
         {}},
        {"odd within 48.0: slot 14 alone",
         {0, G, 0, G},
         {0x100000, G, 0, G},
         0,
         0,
         {1, 0x10},
         0xFFFF,
         0xFFFF,
         346,
         0xFFFF,
         false,
         {0}},
        {"odd within 48.0 facing 1: slot 15",
         {0, G, 0, G},
         {0x100000, G, 0, G},
         0,
         1,
         {1, 0x10},
         0xFFFF,
         0xFFFF,
         350,
         0xFFFF,
         false,
         {0}},
        {"odd, both draws missed within 48.0: 0 with 1",
         {0x250000, G, 0, G},
         {0, G, 0, G},
         0,
         0,
         {1, 3, 5},
         0,
         1,
         0,
         0xFFFF,
         true,
         {3, 5}},
        {"odd at 100.0: slot 18 with 1",
         {0, G, 0, G},
         {0x640000, G, 0, G},
         0,
         0,
         {1, 0x1F, 0x20},
         0xFFFF,
         0xFFFF,
         362,
         1,
         false,
         {0x1F, 0}},
        {"even at 100.0: slot 10 with 1, no draw",
         {0, G, 0, G},
         {0x640000, G, 0, G},
         0,
         0,
         {2},
         0xFFFF,
         0xFFFF,
         330,
         1,
         false,
         {}},
        {"even within 48.0 missed: toward and up with 1",
         {0, G, 0, G},
         {0x280000, G, 0, G},
         0,
         0,
         {2, 1},
         0xA0,
         1,
         0,
         0xFFFF,
         true,
         {1}},
        {"even within 48.0: slot 16 with 4",
         {0, G, 0, G},
         {0x100000, G, 0, G},
         0,
         0,
         {2, 0x10},
         0xFFFF,
         0xFFFF,
         354,
         4,
         false,
         {0}},
        {"even at 200.0: nothing",
         {0, G, 0, G},
         {0xC80000, G, 0, G},
         0,
         0,
         {2},
         0xFFFF,
         0xFFFF,
         0,
         0xFFFF,
         false,
         {}},
        {"E in the air within 32.0 and 96.0: 0 with 4",
         {0, G, 0, G},
         {0x100000, G - 0x100000, 0, G},
         0,
         0,
         {},
         0,
         4,
         0,
         0xFFFF,
         true,
         {}},
        {"E in the air at 48.0: slot 8 with 1",
         {0, G, 0, G},
         {0x300000, G - 0x100000, 0, G},
         0,
         0,
         {},
         0xFFFF,
         0xFFFF,
         322,
         1,
         false,
         {}},
        {"both up, E higher within 48.0 and 80.0: 0 with 1",
         {0, G - 0x100000, 0, G},
         {0x100000, G - 0x200000, 0, G},
         0,
         0,
         {},
         0,
         1,
         0,
         0xFFFF,
         true,
         {}},
        {"even within 32.0 missed: 0 with 4",
         {0, G, 0, G},
         {0x100000, G, 0, G},
         0,
         0,
         {2, 1},
         0,
         4,
         0,
         0xFFFF,
         true,
         {1}},
        {"E in the air at 80.0, 96.0 above: nothing",
         {0, G, 0, G},
         {0x500000, G - 0x600000, 0, G},
         0,
         0,
         {},
         0xFFFF,
         0xFFFF,
         0,
         0xFFFF,
         false,
         {}},
        {"E in the air at 112.0: nothing",
         {0, G, 0, G},
         {0x700000, G - 0x700000, 0, G},
         0,
         0,
         {},
         0xFFFF,
         0xFFFF,
         0,
         0xFFFF,
         false,
         {}},
        {"O higher at 64.0: 0x20 with 4",
         {0, G - 0x200000, 0, G},
         {0x400000, G - 0x100000, 0, G},
         0,
         0,
         {},
         0x20,
         4,
         0,
         0xFFFF,
         true,
         {}},
        {"both up, E 96.0 higher at 64.0: nothing",
         {0, G - 0x100000, 0, G},
         {0x400000, G - 0x700000, 0, G},
         0,
         0,
         {},
         0xFFFF,
         0xFFFF,
         0,
         0xFFFF,
         false,
         {}},
        {"air, distance 0x80000000: region A's last test, slot 8 with 4",
         {0, G, 0, G},
         {(int32_t)0x80000000, G - 0x700000, 0, G},
         0,
         0,
         {},
         0xFFFF,
         0xFFFF,
         322,
         4,
         false,
         {}},
        {"O higher within 48.0 and 80.0: 0 with 1",
         {0, G - 0x200000, 0, G},
         {0x100000, G - 0x100000, 0, G},
         0,
         0,
         {},
         0,
         1,
         0,
         0xFFFF,
         true,
         {}},
        {"both up, E higher at 64.0: 0 with 4",
         {0, G - 0x100000, 0, G},
         {0x400000, G - 0x200000, 0, G},
         0,
         0,
         {},
         0,
         4,
         0,
         0xFFFF,
         true,
         {}},
        {"both up, E higher at 80.0: nothing",
         {0, G - 0x100000, 0, G},
         {0x500000, G - 0x200000, 0, G},
         0,
         0,
         {},
         0xFFFF,
         0xFFFF,
         0,
         0xFFFF,
         false,
         {}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        std::vector<uint32_t> masked;
        int faces = 0;
        // The high byte is noise: the choice must look at the low byte alone, which is 1 here and
        // lets it go on.
        f.stub_ret(CHANCE, 0x100 | 1);
        f.stub(ABS, [&masked](sh2_ctx &c) {
            masked.push_back(c.r[4]);
            // Negating as unsigned avoids signed overflow and keeps 0x80000000 as it is. Read as
            // signed it is still negative, so it passes "less than" distance tests, which the row
            // with that distance relies on.
            c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4];
        });
        f.stub(FACE, [&faces](sh2_ctx &c) {
            ++faces;
            EXPECT_EQ(c.r[4], O);
            EXPECT_EQ(c.r[5], E);
        });
        const std::vector<uint32_t> &d = r.draws;
        // Each script length has its own branch, and a row without draws scripts nothing. A row
        // with more than three draws would run unscripted until a branch is added for it.
        if (d.size() == 1) f.random_script({d[0]});
        if (d.size() == 2) f.random_script({d[0], d[1]});
        if (d.size() == 3) f.random_script({d[0], d[1], d[2]});
        for (const auto &[a, s] : {std::pair{O, r.o}, std::pair{E, r.e}}) {
            f.put32(a + 124, (uint32_t)s.x);
            f.put32(a + 128, (uint32_t)s.y);
            f.put32(a + 132, (uint32_t)s.z);
            f.put32(a + 120, (uint32_t)s.ground);
            // Both fighters get the marker, though the checks below read O's words.
            for (uint32_t w : {418u, 420u, 422u}) f.put16(a + w, 0xFFFF);
        }
        f.put16(O + 246, (uint16_t)r.gauge);
        f.put8(O + 187, r.facing);
        f.put32(CTL + 8, O);
        f.put32(CTL + 16, E);
        f.c.r[4] = CTL;
        f.run(CHOICE);
        // An exact count catches a draw too many as well as one left over, either of which would
        // shift the random sequence for whatever runs next.
        EXPECT_EQ(f.draws(), (int)r.draws.size());
        // Has to be an ASSERT: with fewer than three entries, begin() + 3 on the next line would
        // run past the end of the vector.
        ASSERT_GE(masked.size(), 3u);
        EXPECT_EQ(std::vector<uint32_t>(masked.begin() + 3, masked.end()), r.masked);
        EXPECT_EQ(f.get16(O + 418), r.pressed_held);
        EXPECT_EQ(f.get16(O + 420), r.pressed_new);
        EXPECT_EQ(f.get16(O + 422), r.changed);
        // Scans the 14 done bytes of slots 8 to 21, so a second flag set beside the expected one
        // fails too; a flag of 0 matches none of them, and all must then be 0.
        for (uint32_t b = 322; b <= 374; b += 4) EXPECT_EQ(f.get8(O + b), b == r.flag ? 1u : 0u) << b;
        EXPECT_EQ(faces, r.face ? 1 : 0);
    }
}

// The chance test refuses (low byte 0, even with higher bits): no distances, nothing written.
TEST(TvsKindC0ea4Cpu, ChoiceRefused) {
    guest_fixture f(&tvs_module);
    f.stub_ret(CHANCE, 0x100);
    // Stubbed so that a stray call would land in the call list, where the loop after the run looks
    // for it.
    f.stub(ABS);
    f.put32(CTL + 8, O);
    f.put32(CTL + 16, E);
    // The positions are left unset because a refused choice must return before it measures any
    // distance; this marker shows the pad word wasn't written.
    f.put16(O + 418, 0xFFFF);
    f.c.r[4] = CTL;
    f.run(CHOICE);
    for (const call_rec &c : f.calls) EXPECT_NE(c.addr, ABS);
    EXPECT_EQ(f.get16(O + 418), 0xFFFFu);
}

}  // namespace
