// Kind 060C320C's computer player at TVS.BIN's addresses: the controller handler (suspension, opponents,
// start and end) and the choice of moves (which draws pass through the absolute value, the odd and even
// columns, the outcomes in flags and pads, the height regions at their distance edges).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// The controller record CTL reaches its fighter O through the pointer at +8 and the opponent E
// through the one at +16. The three records lie 0x400 apart, well beyond the highest offsets used
// here (+422 in a fighter), so a write to one cannot land in the next.
constexpr uint32_t O = GT_SCRATCH, E = GT_SCRATCH + 0x400, CTL = GT_SCRATCH + 0x800;
// CHOICE plays two parts: the handler test replaces it with a stub to check only that it is called
// and when, and the choice tests run it for real.
constexpr uint32_t HANDLER = 0x060C2C3C, CHOICE = 0x060C2D50;
// Routines outside the two under test, replaced by stubs so that a row fixes their answers: the
// first six serve the handler test, the last three the choice tests.
constexpr uint32_t RANDOM_OPPONENT = 0x060701C2, INPUT = 0x0606DBDE, NEAREST = 0x0606FEF8, GUARD = 0x0606E0C8,
                   RESTART = 0x0606DAC0, FREE = 0x060093FA, CHANCE = 0x06070428, FACE = 0x060703CE,
                   ABS = 0x0601BBBC;

// Suspension keeps the pads; a running frame redraws the opponent and plays the nearest one through the
// kind's choice, then the guard; state 0 stands the fighter (R0 = 16); an ended fighter ends the record in
// the same frame, even while suspended.
TEST(TvsKindC320cCpu, Handler) {
    struct {
        const char *name;
        // State 16 is the running state, 0 the start and 49 the end. The fighter's run word is the
        // input that ends the record: 0 takes state 16 to 49, while 3 leaves it running. The
        // fighter's own state is 1 in every row.
        uint16_t state, fighter_state, run;
        uint8_t hold;
        // 0 means that no opponent was found; the handler must then stop before both CHOICE and
        // GUARD, since there is nobody to play against.
        uint32_t nearest;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        // Whether the three pad words are zeroed. Suspension alone decides it in these rows: state
        // 49 still clears them, while the fighter freed under suspension keeps them.
        bool cleared;
    } rows[] = {
        {"suspended: nothing", 16, 1, 3, 1, E, {}, 16, false},
        {"running", 16, 1, 3, 0, E, {RANDOM_OPPONENT, INPUT, NEAREST, CHOICE, GUARD}, 16, true},
        {"no nearest opponent", 16, 1, 3, 0, 0, {RANDOM_OPPONENT, INPUT, NEAREST}, 16, true},
        {"state 0 stands the fighter", 0, 1, 3, 0, E, {RESTART}, 16, true},
        {"fighter freed while suspended", 16, 1, 0, 1, E, {FREE}, 49, false},
        {"state 49 frees itself", 49, 1, 3, 0, E, {FREE}, 49, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        std::vector<uint32_t> order;
        // CHOICE is stubbed too, so no distance or draw of the move choice can disturb this test.
        // All stubs append to one list, which makes the comparison below check the order of the
        // calls as well as their presence.
        for (uint32_t a : {RANDOM_OPPONENT, INPUT, NEAREST, GUARD, RESTART, FREE, CHOICE})
            f.stub(a, [&order, a, &r](sh2_ctx &c) {
                order.push_back(a);
                // The routines that look for opponents or stand the fighter take the fighter in
                // R4; input, choice, guard and the freeing take the controller record.
                EXPECT_EQ(c.r[4], a == RANDOM_OPPONENT || a == NEAREST || a == RESTART ? O : CTL);
                if (a == RANDOM_OPPONENT) c.r[0] = E;
                if (a == NEAREST) c.r[0] = r.nearest;
            });
        f.random_script({0x12345});
        f.put16(CTL + 2, r.state);
        f.put32(CTL + 8, O);
        f.put16(O + 0, r.run);
        f.put16(O + 2, r.fighter_state);
        // Filled with ones so that a cleared word (0) can be told from one the handler never
        // touched.
        for (uint32_t w : {418u, 420u, 422u}) f.put16(O + w, 0xFFFF);
        f.put8(0x0601DD73, r.hold);
        f.c.r[4] = CTL;
        f.run(HANDLER);
        EXPECT_EQ(order, r.calls);
        EXPECT_EQ(f.get16(CTL + 2), r.state_after);
        for (uint32_t w : {418u, 420u, 422u}) EXPECT_EQ(f.get16(O + w), r.cleared ? 0u : 0xFFFFu);
        // More than one call means that the row took the running path, where the draw is masked
        // and kept in the record: 0x12345 & 0x4FF = 0x045, so bits 8 and 9 must be dropped while
        // bit 10 would pass.
        if (r.calls.size() > 1) {
            EXPECT_EQ(f.get16(CTL + 24), 0x12345u & 0x4FFu);
        }
        // The stub of RESTART writes nothing, neither to the fighter nor to R0, so these two bytes
        // and the returned 16 must come from the handler itself.
        if (r.state == 0) {
            EXPECT_EQ(f.get8(O + 86), 16u);
            EXPECT_EQ(f.get8(O + 263), 2u);
            EXPECT_EQ(f.c.r[0], 16u);
        }
    }
}

// A fighter: position x, y, z and ground.
struct spot {
    // Coordinates are 16.16 fixed point, so 0x200000 is 32.0. A smaller y is higher up, and a
    // fighter stands when y equals its own ground value, even if that ground is raised.
    int32_t x, y, z, ground;
};

// The choice of moves between O (facing `facing`) and E. `draws`: the random numbers; `masked`: the values
// handed to the absolute value after the three distances (one per draw that passes through it).
TEST(TvsKindC320cCpu, Choice) {
    constexpr int32_t G = 0x1000000;  // the ground of both
    // The same value as the fill of the pad words below, so a row with KEEP passes only if the
    // word was left alone.
    constexpr uint32_t KEEP = 0xFFFF;
    struct {
        const char *name;
        spot o, e;
        // Compared from above 64: 65 allows the 0x1000 move at 400.0 and 64 does not. The row with
        // 64 also lists no draw, so on that path the gauge must be tested before a random number
        // is taken.
        int16_t gauge;
        uint8_t facing;
        // In order of use. On level ground the first draw's parity picks the odd or even column,
        // as 0x01 and 0x02 do, unless the distance asks for an aim draw first: in {0x21, 0x01,
        // 0x40} the aim misses, 0x01 picks odd and 0x40 decides the move. Rows with a fighter in
        // the air take no draws.
        std::vector<uint32_t> draws;
        // In the held word 0x80 points toward larger x and 0x40 toward smaller x. With O at 40.0
        // and E at 0, toward E is 0x40, and 0x20 added to it gives the 0x60 of that row.
        uint32_t held, pressed, changed;  // KEEP: untouched
        uint32_t flag;                    // the done byte set to 1 (0: none)
        bool face;                        // the facing correction called
        // The values are already masked when they arrive: a draw of 0x30 shows up as 0 and 0x21 as
        // 1. Draws used for the aim or the parity must not appear here.
        std::vector<uint32_t> masked;
    } rows[] = {
        {"beyond 384.0, gauge 65, facing 1: slot 13 with 0x1000, another line",
         {0, G, 0, G},
         {0x1900000, G, 0x200000, G},
         65,
         1,
         {0x30},
         KEEP,
         KEEP,
         0x1000,
         342,
         false,
         {0}},
        {"gauge 64: nothing on another line",
         {0, G, 0, G},
         {0x1900000, G, 0x200000, G},
         64,
         0,
         {},
         KEEP,
         KEEP,
         KEEP,
         0,
         false,
         {}},
        {"aim between 128.0 and 160.0: no absolute value",
         {0x900000, G, 0, G},
         {0, G, 0, G},
         0,
         0,
         {0x20},
         0x50,
         KEEP,
         KEEP,
         0,
         false,
         {}},
        {"aim missed: the odd draw, slot 9 with 0x0004",
         {0, G, 0, G},
         {0x900000, G, 0, G},
         0,
         0,
         {0x21, 0x01, 0x40},
         KEEP,
         KEEP,
         4,
         326,
         false,
         {0x00}},
        {"odd within 48.0: slot 10 held toward the facing, not E",
         {0x200000, G, 0, G},
         {0, G, 0, G},
         0,
         0,
         {0x01, 0x30},
         0x80,
         KEEP,
         KEEP,
         330,
         false,
         {0}},
        {"odd within 128.0: slot 10 corrected",
         {0, G, 0, G},
         {0x400000, G, 0, G},
         0,
         0,
         {0x01, 0x20},
         KEEP,
         KEEP,
         KEEP,
         330,
         true,
         {0}},
        {"odd 48.0 (0x300000) is not the 48.0 row: toward, 1",
         {0, G, 0, G},
         {0x300000, G, 0, G},
         0,
         0,
         {0x01, 0x21},
         0x80,
         1,
         KEEP,
         0,
         true,
         {1}},
        {"odd 96.0: slot 9 with 0x0001",
         {0, G, 0, G},
         {0x600000, G, 0, G},
         0,
         0,
         {0x01, 0x21, 0x20},
         KEEP,
         KEEP,
         1,
         326,
         false,
         {1, 0}},
        {"odd 200.0, gauge 65: slot 8 with 0x1000 corrected",
         {0, G, 0, G},
         {0xC80000, G, 0, G},
         65,
         0,
         {0x01, 0x21, 0x30},
         KEEP,
         KEEP,
         0x1000,
         322,
         true,
         {1, 0}},
        {"even within 48.0, facing 1: slot 13 with 0x0004",
         {0, G, 0, G},
         {0x100000, G, 0, G},
         0,
         1,
         {0x02, 0x10},
         KEEP,
         KEEP,
         4,
         342,
         false,
         {0}},
        {"even 40.0 missed: toward and up, 1",
         {0x280000, G, 0, G},
         {0, G, 0, G},
         0,
         0,
         {0x02, 0x01},
         0x60,
         1,
         KEEP,
         0,
         true,
         {1}},
        {"even 112.0: slot 12 with 0x0001",
         {0, G, 0, G},
         {0x700000, G, 0, G},
         0,
         0,
         {0x02},
         KEEP,
         KEEP,
         1,
         338,
         false,
         {}},
        {"O on the ground, E up 40.0 at 32.0: slot 8 with 0x0001 corrected",
         {0, G, 0, G},
         {0x200000, G - 0x200000, 0, G},
         0,
         1,
         {},
         KEEP,
         KEEP,
         1,
         322,
         true,
         {}},
        {"O on the ground, E up 112.0 at 80.0: slot 8 with 0x0004 corrected",
         {0, G, 0, G},
         {0x500000, G - 0x700000, 0, G},
         0,
         0,
         {},
         KEEP,
         KEEP,
         4,
         322,
         true,
         {}},
        {"O above E by 88.0 at 16.0: 0x20, 4",
         {0, G - 0x580000, 0, G},
         {0x100000, G, 0, G},
         0,
         0,
         {},
         0x20,
         4,
         KEEP,
         0,
         true,
         {}},
        {"both up, E higher at 64.0: 0, 4",
         {0, G - 0x100000, 0, G},
         {0x400000, G - 0x200000, 0, G},
         0,
         0,
         {},
         0,
         4,
         KEEP,
         0,
         true,
         {}},
        {"O above E by 32.0 at 16.0: 0, 1",
         {0, G - 0x200000, 0, G},
         {0x100000, G, 0, G},
         0,
         0,
         {},
         0,
         1,
         KEEP,
         0,
         true,
         {}},
        {"odd 72.0: toward, 4",
         {0, G, 0, G},
         {0x480000, G, 0, G},
         0,
         0,
         {0x01, 0x21},
         0x80,
         4,
         KEEP,
         0,
         true,
         {1}},
        {"O on the ground, E up 32.0 at 16.0: 0, 4",
         {0, G, 0, G},
         {0x100000, G - 0x200000, 0, G},
         0,
         0,
         {},
         0,
         4,
         KEEP,
         0,
         true,
         {}},
        {"O on the ground, E up 80.0 at 80.0: the last test fails, nothing",
         {0, G, 0, G},
         {0x500000, G - 0x500000, 0, G},
         0,
         0,
         {},
         KEEP,
         KEEP,
         KEEP,
         0,
         false,
         {}},
        {"O up, E standing higher: no region",
         {0, G - 0x100000, 0, G},
         {0x100000, G - 0x300000, 0, G - 0x300000},
         0,
         0,
         {},
         KEEP,
         KEEP,
         KEEP,
         0,
         false,
         {}},
        {"odd at 272.0 without gauge: nothing",
         {0, G, 0, G},
         {0x1100000, G, 0, G},
         0,
         0,
         {0x01},
         KEEP,
         KEEP,
         KEEP,
         0,
         false,
         {}},
        {"even at 160.0: nothing",
         {0, G, 0, G},
         {0xA00000, G, 0, G},
         0,
         0,
         {0x02},
         KEEP,
         KEEP,
         KEEP,
         0,
         false,
         {}},
        {"O on the ground, E up 112.0 at the most negative distance: the last test",
         {(int32_t)0x80000000, G, 0, G},
         {0, G - 0x700000, 0, G},
         0,
         0,
         {},
         KEEP,
         KEEP,
         4,
         322,
         true,
         {}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        std::vector<uint32_t> masked;
        int faces = 0;
        // Only the low byte counts as the answer: 0x101 lets the choice go on, whereas the
        // refusing test returns 0x100.
        f.stub_ret(CHANCE, 0x100 | 1);
        f.stub(ABS, [&masked](sh2_ctx &c) {
            masked.push_back(c.r[4]);
            // Negated as unsigned, so 0x80000000 comes back unchanged without signed overflow. The
            // last row needs this: its distance stays the most negative number and still has to
            // pass the distance test as a signed value.
            c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4];
        });
        f.stub(FACE, [&faces](sh2_ctx &c) {
            ++faces;
            EXPECT_EQ(c.r[4], O);
            EXPECT_EQ(c.r[5], E);
            // One return point for every row that corrects the facing: all those outcomes must
            // reach the correction through the same call.
            EXPECT_EQ(c.pr, 0x060C2FFCu);
        });
        const std::vector<uint32_t> &d = r.draws;
        // The script is given as a braced list, so the vector is unpacked by its size. A row with
        // no draws sets no script, and a row with four or more would get none either; extend this
        // chain before adding one.
        if (d.size() == 1) f.random_script({d[0]});
        if (d.size() == 2) f.random_script({d[0], d[1]});
        if (d.size() == 3) f.random_script({d[0], d[1], d[2]});
        for (const auto &[a, s] : {std::pair{O, r.o}, std::pair{E, r.e}}) {
            f.put32(a + 124, (uint32_t)s.x);
            f.put32(a + 128, (uint32_t)s.y);
            f.put32(a + 132, (uint32_t)s.z);
            f.put32(a + 120, (uint32_t)s.ground);
            // Must stay equal to KEEP, or the rows that expect an untouched word fail.
            for (uint32_t w : {418u, 420u, 422u}) f.put16(a + w, 0xFFFF);
        }
        f.put16(O + 246, (uint16_t)r.gauge);
        f.put8(O + 187, r.facing);
        f.put32(CTL + 8, O);
        f.put32(CTL + 16, E);
        f.c.r[4] = CTL;
        f.run(CHOICE);
        // Catches a draw too many or too few, which the outcome alone could hide when the extra
        // number changes nothing.
        EXPECT_EQ(f.draws(), (int)r.draws.size());
        // The first three calls are the distances and are skipped below. This has to stop the test
        // when there are fewer, since begin() + 3 would then run past the end of the vector.
        ASSERT_GE(masked.size(), 3u);
        EXPECT_EQ(std::vector<uint32_t>(masked.begin() + 3, masked.end()), r.masked);
        EXPECT_EQ(f.get16(O + 418), r.held);
        EXPECT_EQ(f.get16(O + 420), r.pressed);
        EXPECT_EQ(f.get16(O + 422), r.changed);
        // The done bytes of slots 8 to 13, at 290 + 4 x slot: slot 8 is 322 and slot 13 is 342.
        // Exactly the row's byte may be 1, and with flag 0 none may be. The setup writes none of
        // them, so they must start at 0.
        for (uint32_t b = 322; b <= 342; b += 4) EXPECT_EQ(f.get8(O + b), b == r.flag ? 1u : 0u) << b;
        EXPECT_EQ(faces, r.face ? 1 : 0);
    }
}

// The chance test refuses (low byte 0, even with higher bits): no distances, nothing written.
TEST(TvsKindC320cCpu, ChoiceRefused) {
    guest_fixture f(&tvs_module);
    f.stub_ret(CHANCE, 0x100);
    // Stubbed only so that a call would be recorded: the loop below looks for its address to prove
    // that the refusal comes before any distance is measured.
    f.stub(ABS);
    f.put32(CTL + 8, O);
    f.put32(CTL + 16, E);
    f.put16(O + 418, 0xFFFF);
    f.c.r[4] = CTL;
    f.run(CHOICE);
    for (const call_rec &c : f.calls) EXPECT_NE(c.addr, ABS);
    EXPECT_EQ(f.get16(O + 418), 0xFFFFu);
}

}  // namespace
