// The fighter kind's computer move chooser.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st082/st082.h"
#include "fkind_rig.h"

namespace {

// The move chooser is run on two actors placed by each row, with its random draws scripted, and
// its choice is read from what it writes. A choice shows up either as held and pressed pad bits or
// as a bit in the changed word together with one slot flag. The gates come first, namely the roll
// and the depth line, then height and distance pick the rule, and draws settle the rest when both
// stand on the ground. The turn check is counted as well, since only some choices make it.
constexpr uint32_t BLOCK = 0x060C5800u;  // the control record
// Heights grow downwards: an actor 0x200000 up has HEIGHT 0x600000, and equal values mean it
// stands on the floor.
constexpr uint32_t FLOOR = 0x00800000u;
constexpr uint32_t NONE = 0xFFFFu;  // a slot or word the row leaves alone

struct chooser_row {
    const char *name;
    int32_t dx;           // O.X - A.X
    uint32_t a_up, o_up;  // heights above the floors
    uint32_t dz, action, facing, roll;
    std::vector<uint32_t> randoms;
    uint32_t held, pressed, changed, slot;  // after the run (NONE: untouched)
    bool faces;                             // the facing check ran
};

void run_chooser(const chooser_row &w, uint32_t entry = 0x0609E7B0) {
    guest_fixture f(&st082_module);
    ka_actor(f, KA);
    ka_actor(f, KA_O);
    f.fill(BLOCK, BLOCK + 36, 0);
    f.put32(BLOCK + ctl::ACTOR, KA);
    f.put32(BLOCK + ctl::OPPONENT, KA_O);
    f.put32(KA + act::X, 0x04000000u);
    // The distance is signed and the addition wraps, so -0x900000 puts O at 0x03700000, on the
    // lower X side of A.
    f.put32(KA_O + act::X, 0x04000000u + (uint32_t)w.dx);
    f.put32(KA + act::FLOOR, FLOOR), f.put32(KA + act::HEIGHT, FLOOR - w.a_up);
    f.put32(KA_O + act::FLOOR, FLOOR), f.put32(KA_O + act::HEIGHT, FLOOR - w.o_up);
    f.put32(KA_O + act::DEPTH, w.dz);
    f.put8(KA + act::ACTION, w.action);
    f.put8(KA + act::FACING, w.facing);
    // Seeding with NONE lets one comparison cover both cases: a word the chooser leaves alone
    // still reads 0xFFFF, which is what the row expects.
    for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(KA + p, NONE);
    f.stub_ret(game::F_0606EF58, w.roll);
    // Stands in as an absolute value; negating as unsigned avoids signed overflow, and 0x80000000
    // stays itself.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(game::F_0606EEFE);
    size_t next = 0;
    // Draws are handed out in order from the row's list. One draw too many gets a filler value,
    // and the count at the end then fails, so a row fixes the number of draws as well as their
    // results.
    f.stub(k0::F_06012336,
           [&](sh2_ctx &c) { c.r[0] = next < w.randoms.size() ? w.randoms[next++] : 0xDEAD0001u; });
    f.c.r[4] = BLOCK;
    f.run(entry);
    EXPECT_EQ(gt_hex(f.get16(KA + act::HELD)), gt_hex(w.held));
    EXPECT_EQ(gt_hex(f.get16(KA + act::PRESSED)), gt_hex(w.pressed));
    EXPECT_EQ(gt_hex(f.get16(KA + act::CHANGED)), gt_hex(w.changed));
    // At most one of the four slot flags may be set; a row with slot 0 expects all of them clear.
    for (uint32_t s : {8u, 10u, 14u, 15u}) EXPECT_EQ(f.get8(KA + ka_done(s)), s == w.slot ? 1u : 0u) << s;
    size_t faced = 0, draws = 0;
    for (const call_rec &k : f.calls) {
        if (k.addr == game::F_0606EEFE) {
            ++faced;
            // The turn check must get the acting fighter first and the opponent second.
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(KA));
            EXPECT_EQ(gt_hex(k.r[5]), gt_hex(KA_O));
        }
        draws += k.addr == k0::F_06012336;
    }
    EXPECT_EQ(faced, w.faces ? 1u : 0u);
    EXPECT_EQ(draws, w.randoms.size()) << "every scripted draw is made";
}

TEST(St082FighterChooser, Choices) {
    const uint32_t N = NONE, U = 0x200000;  // up in the air
    // Tracing the far slot 10 row: draw 1 misses the one-in-64 chance, draw 2 is even and so takes
    // the Q rules, and 0x20 passes the last draw, giving changed bit 4. An odd second draw takes
    // the P rules instead, where facing 0 uses slot 14 and facing 1 slot 15. Rows with a fighter
    // in the air script no draws at all. Distances sit on or just under the limits, such as
    // 0x2FFFFF and 0x7FFFFF, to pin the comparisons.
    const chooser_row rows[] = {
        {"the roll fails", 0x100000, 0, 0, 0, 16, 0, 0x100, {}, N, N, N, 0, false},
        {"another depth line", 0x100000, 0, 0, 0x100001, 16, 0, 1, {}, N, N, N, 0, false},
        {"depth 16.0 is the same line", 0x100000, 0, 0, 0x100000, 16, 0, 1, {1, 0}, 0x20, 1, N, 0, true},
        {"the window: one in sixteen", 0x900000, 0, 0, 0, 16, 0, 1, {0x10}, 0x90, N, N, 0, false},
        {"the window from the right", -0x900000, 0, 0, 0, 16, 0, 1, {0x30}, 0x50, N, N, 0, false},
        {"action 221 far: nothing", 0x900000, 0, 0, 0, 221, 0, 1, {1}, N, N, N, 0, false},
        {"action 221 near", 0x7FFFFF, 0, 0, 0, 221, 0, 1, {}, N, 0x1000, N, 0, false},
        {"one in 64, facing 0", 0x200000, 0, 0, 0, 16, 0, 1, {0x40}, N, N, 0x1000, 14, false},
        {"one in 64, facing 1", 0x2000000, 0, 0, 0, 16, 1, 1, {0x80}, N, N, 0x1000, 15, false},
        {"Q: close", 0x2FFFFF, 0, 0, 0, 16, 0, 1, {1, 2}, 0x20, 1, N, 0, true},
        {"Q: below 0x500000", 0x400000, 0, 0, 0, 16, 0, 1, {1, 2}, 0x20, 4, N, 0, true},
        {"Q: slot 10", 0x700000, 0, 0, 0, 16, 0, 1, {1, 2}, N, N, 1, 10, false},
        {"Q: far slot 10", 0xF00000, 0, 0, 0, 16, 0, 1, {1, 2, 0x20}, N, N, 4, 10, false},
        {"Q: far, the draw fails", 0xF00000, 0, 0, 0, 16, 0, 1, {1, 2, 3}, N, N, N, 0, false},
        {"P: close, toward O", 0x100000, 0, 0, 0, 16, 0, 1, {1, 1}, 0x80, 4, N, 0, true},
        {"P: equal X is 0x40", 0, 0, 0, 0, 16, 0, 1, {1, 1}, 0x40, 4, N, 0, true},
        {"P: below 0x400000", 0x380000, 0, 0, 0, 16, 0, 1, {1, 1}, 0, 1, N, 0, true},
        {"P: below 0x500000", -0x480000, 0, 0, 0, 16, 0, 1, {1, 1}, 0, 4, N, 0, true},
        {"P: below 0x600000", -0x580000, 0, 0, 0, 16, 0, 1, {1, 1}, 0x40, 1, N, 0, true},
        {"P: below 0x800000", 0x7FFFFF, 0, 0, 0, 16, 0, 1, {1, 1}, 0x80, 4, N, 0, true},
        {"P: slot 14 with 1", 0xF00000, 0, 0, 0, 16, 0, 1, {1, 1, 0x10}, N, N, 1, 14, false},
        {"P: slot 15 with 4 after a failed draw",
         0xF00000,
         0,
         0,
         0,
         16,
         1,
         1,
         {1, 1, 1, 0x10},
         N,
         N,
         4,
         15,
         false},
        {"P: below 0x2000000", 0x1800000, 0, 0, 0, 16, 0, 1, {1, 1, 0}, N, N, 4, 14, false},
        {"P: far: the chain finds nothing", 0x2000000, 0, 0, 0, 16, 0, 1, {1, 1}, N, N, N, 0, false},
        {"O in the air, close", 0x500000, 0, 0x500000, 0, 16, 0, 1, {}, N, N, 1, 8, false},
        {"O in the air, farther", 0x700000, 0, 0x700000, 0, 16, 0, 1, {}, N, N, 4, 8, false},
        {"A higher", 0x300000, U, 0, 0, 16, 0, 1, {}, 0x20, 1, N, 0, true},
        {"A higher, farther", 0x700000, U + 0x300000, 0, 0, 16, 0, 1, {}, 0x20, 4, N, 0, true},
        {"both up, O higher", 0x300000, U, U + 0x100000, 0, 16, 0, 1, {}, 0, 1, N, 0, true},
        {"both up, O higher, farther", 0x500000, U, U + 0x500000, 0, 16, 0, 1, {}, 0, 4, N, 0, true},
        {"both up, too far", 0x600000, U, U + 0x100000, 0, 16, 0, 1, {}, N, N, N, 0, false},
    };
    for (const chooser_row &w : rows) {
        SCOPED_TRACE(w.name);
        run_chooser(w);
    }
}

}  // namespace
