// The command fighter's attack decisions: the pad words pressed or the command slot completed by the
// distances, the floors, the points and the draws, the turn after a press, and the inner entries.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

// fight's constructor ties the three records together: the word at REC+8 points to A and the one
// at REC+16 to O. They lie 0x400 bytes apart, so clearing 0x200 bytes of one fighter leaves the
// others untouched.
constexpr uint32_t REC = 0x060C1800u, A = 0x060C1000u, O = 0x060C1400u;
// Heights grow downward: a number below FLOOR is up in the air, which is why UP is negative.
constexpr uint32_t FLOOR = 0x01000000u;

// The rows fill this by position, so the order of the members matters: {0x100000, 0, 0, 0,
// 0x100001, 0x80} gives dx, ay, oy, dy_abs, dz and points, and leaves facing at 0.
struct scene {
    int32_t dx;          // A.x - O.x
    int32_t ay, oy;      // heights (FLOOR = on the floor)
    int32_t dy_abs = 0;  // unused when 0
    int32_t dz = 0;      // A.z - O.z
    int16_t points = 0x100;
    uint8_t facing = 0;
};

// The three halfwords expected at A+418, A+420 and A+422. E stands for a halfword left alone,
// while 0 means that 0 was written: {0, 1, E} clears the first, sets the second to 1 and does not
// touch the third.
struct want {
    uint16_t held, pressed, changed;
    int slot;  // the slot completed, -1 none
    bool turned;
};

// The stubs capture this, so a fight must stay where it was built; in a copy they would still
// count in the old object. One fight serves one run, because the draw and turn counts are not
// reset.
struct fight {
    guest_fixture f{&st222_module};
    std::vector<uint32_t> draws;
    unsigned next = 0;
    int turns = 0;

    explicit fight(const scene &s, std::vector<uint32_t> d) : draws(std::move(d)) {
        f.fill(A, A + 0x200, 0);
        f.fill(O, O + 0x200, 0);
        f.fill(REC, REC + 128, 0);
        f.put32(REC + 8, A);
        f.put32(REC + 16, O);
        // Only A carries the offset, so A.x minus O.x is exactly dx. The base 0x02000000 keeps x
        // positive even for a negative dx such as -0x900000.
        f.put32(A + 124, 0x02000000u + s.dx);
        f.put32(O + 124, 0x02000000u);
        f.put32(A + 120, FLOOR);
        f.put32(O + 120, FLOOR);
        f.put32(A + 128, FLOOR + s.ay);
        f.put32(O + 128, FLOOR + s.oy);
        f.put32(A + 132, (uint32_t)s.dz);
        f.put16(A + 246, (uint16_t)s.points);
        f.put8(A + 187, s.facing);
        // Written after the clear, so that an untouched halfword can be told from one set to 0.
        f.put16(A + 418, 0xEEEE);
        f.put16(A + 420, 0xEEEE);
        f.put16(A + 422, 0xEEEE);
        // The low byte is 1, which lets the decision go on. FailedSuccessRoll answers 0x100
        // instead, with the low byte 0.
        f.stub(game::F_0606EF58, [](sh2_ctx &c) { c.r[0] = 0x101; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
        // Deals the row's draws in order. Past the end it reports the failure and deals 0, so the
        // vector is not read out of bounds; next still counts on, and check sees the surplus.
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            EXPECT_LT(next, draws.size()) << "a draw too many";
            c.r[0] = next < draws.size() ? draws[next] : 0;
            ++next;
        });
        // The turn is only counted and its arguments checked; the facing byte in A does not change
        // here.
        f.stub(game::F_0606EEFE, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A);
            EXPECT_EQ(c.r[5], O);
            ++turns;
        });
    }
    // Comparing next with the number of draws also catches a draw that the decision should have
    // made and did not.
    void check(const want &w) {
        EXPECT_EQ(next, draws.size()) << "draws made";
        EXPECT_EQ(gt_hex(f.get16(A + 418)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(f.get16(A + 420)), gt_hex(w.pressed));
        EXPECT_EQ(gt_hex(f.get16(A + 422)), gt_hex(w.changed));
        // A slot's flag is the byte at A + 290 + 4 * s: +322 for slot 8, +350 for slot 15. All ten
        // are read, so a second slot completed by mistake fails as well, and with w.slot at -1
        // none may be set.
        for (int s : {8, 9, 10, 11, 14, 15, 16, 17, 20, 21})
            EXPECT_EQ(f.get8(A + 290 + 4 * s), s == w.slot ? 1u : 0u) << "slot " << s;
        EXPECT_EQ(turns, w.turned ? 1 : 0);
    }
};

constexpr uint16_t E = 0xEEEE;
constexpr int32_t UP = -0x400000;  // above the floor

// Draws are listed in the order they are asked for. In {1, 1, 0} at 0xC00000 the odd first draw
// picks the branch, the second fails the roll for slot 14 and the third completes slot 16. An
// empty list also states that no draw may be made.
TEST(St222CommandDecide, Outcomes) {
    struct row {
        const char *name;
        scene s;
        std::vector<uint32_t> draws;
        want w;
    } rows[] = {
        {"far in depth, few points: nothing", {0x100000, 0, 0, 0, 0x100001, 0x80}, {}, {E, E, E, -1, false}},
        {"far in depth, far in x: nothing", {0x1000000, 0, 0, 0, -0x200000}, {}, {E, E, E, -1, false}},
        {"far in depth: the rare special", {0x100000, 0, 0, 0, 0x100001}, {0x30}, {E, E, 0x1000, 8, false}},
        {"far in depth, the roll fails", {0x100000, 0, 0, 0, 0x100001}, {0x31}, {E, E, E, -1, false}},
        {"both on the floor at 0x900000: the hop away from O's left",
         {0x900000, 0, 0},
         {0x10},
         {0x50, E, E, -1, false}},
        {"the hop from O's right", {-0x900000, 0, 0}, {0x20}, {0x90, E, E, -1, false}},
        {"0x300000, odd: the toward press with 4", {0x300000, 0, 0}, {1}, {0x40, 4, E, -1, true}},
        {"O to the right: toward is 0x80", {-0x300000, 0, 0}, {1}, {0x80, 4, E, -1, true}},
        {"exactly 0x380000: press(0, 1)", {0x380000, 0, 0}, {1}, {0, 1, E, -1, true}},
        {"0x400000: press(0, 4)", {0x400000, 0, 0}, {1}, {0, 4, E, -1, true}},
        {"0x500000: press(toward, 1)", {0x500000, 0, 0}, {1}, {0x40, 1, E, -1, true}},
        {"0x600000, the roll holds: slot 14", {0x600000, 0, 0}, {1, 0x10}, {E, E, 1, 14, false}},
        {"0x600000 facing 1: slot 15", {0x600000, 0, 0, 0, 0, 0x100, 1}, {1, 0}, {E, E, 1, 15, false}},
        {"0x600000, the roll fails: the toward press", {0x600000, 0, 0}, {1, 3}, {0x40, 4, E, -1, true}},
        {"0xA00000, the rolls hold: slot 14 with 1", {0xA00000, 0, 0}, {1, 0}, {E, E, 1, 14, false}},
        {"0xC00000: slot 14 with 4", {0xC00000, 0, 0}, {1, 0}, {E, E, 4, 14, false}},
        {"0xC00000, the roll fails: slots 16/17 from afar",
         {0xC00000, 0, 0},
         {1, 1, 0},
         {E, E, 0x1000, 16, false}},
        {"0x1000000, few points: on to the heights, nothing",
         {0x1000000, 0, 0, 0, 0, 0x40},
         {1},
         {E, E, E, -1, false}},
        {"0x2000000: nothing", {0x2000000, 0, 0}, {1}, {E, E, E, -1, false}},
        {"even, 0x300000, roll8: slot 20", {0x300000, 0, 0}, {2, 8}, {E, E, 4, 20, false}},
        {"even, roll8 fails: press(0x20, 1)", {0x300000, 0, 0}, {2, 9}, {0x20, 1, E, -1, true}},
        {"even, 0x400000: press(0x20, 4)", {0x400000, 0, 0}, {2}, {0x20, 4, E, -1, true}},
        {"even, 0x600000: slot 11 (A right of O)", {0x600000, 0, 0}, {2, 0}, {E, E, 0, 11, false}},
        {"even, 0x600000: slot 10 (A left of O)", {-0x600000, 0, 0}, {2, 0}, {E, E, 0, 10, false}},
        {"even, 0x1000000: slot 8 with 0x1000 and the turn",
         {0x1000000, 0, 0},
         {2, 0},
         {E, E, 0x1000, 8, true}},
        {"even, 0x1800000: slot 9 with 0x1000", {0x1800000, 0, 0}, {2, 0}, {E, E, 0x1000, 9, true}},
        {"even, 0x1800000 few points: nothing", {0x1800000, 0, 0, 0, 0, 0x40}, {2}, {E, E, E, -1, false}},
        {"O in the air, near, points: slot 9", {0x100000, 0, UP}, {0}, {E, E, 0x1000, 9, true}},
        {"O in the air, 0x300000: slot 8 with 1", {0x300000, 0, UP}, {}, {E, E, 1, 8, true}},
        {"O in the air, 0x700000: slot 8 with 4", {0x700000, 0, UP}, {}, {E, E, 4, 8, true}},
        {"A above O, near: press(0x20, 1)", {0x200000, UP, 0}, {}, {0x20, 1, E, -1, true}},
        {"A above O, 0x400000: press(0x20, 4)", {0x400000, UP, 0}, {}, {0x20, 4, E, -1, true}},
        {"A above O, 0x700000 roll: slot 14", {0x700000, UP, 0}, {0}, {E, E, 1, 14, false}},
        {"A above O, 0x700000 roll fails: nothing", {0x700000, UP, 0}, {5}, {E, E, E, -1, false}},
        {"both in the air, A lower: press(0, 1)", {0x200000, -0x100000, -0x400000}, {}, {0, 1, E, -1, true}},
        {"both in the air, A lower, far: slot 14 with 4",
         {0x900000, -0x100000, -0xA00000},
         {0},
         {E, E, 4, 14, false}},
        {"A in the air, O on the floor, A lower: nothing",
         {0x200000, -0x100000 + 0x800000, 0},
         {},
         {E, E, E, -1, false}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fight g(w.s, w.draws);
        // The row with ay = 0x700000 puts A at 0x01700000, below O's floor at 0x01000000. Its own
        // floor moves to 0x01800000, so A is still 0x100000 in the air.
        if (w.s.ay > 0) g.f.put32(A + 120, FLOOR + w.s.ay + 0x100000);  // A's floor under it
        g.f.c.r[4] = REC;
        g.f.run(st222::F_060A537C);
        g.check(w.w);
    }
}

// 0x100 differs from the constructor's 0x101 only in the low byte, so this also pins that a set
// high byte does not count as success. The empty draw list shows that the decision stops before
// its first draw.
TEST(St222CommandDecide, FailedSuccessRoll) {
    fight g({0x300000, 0, 0}, {});
    g.f.stub(game::F_0606EF58, [](sh2_ctx &c) { c.r[0] = 0x100; });
    g.f.c.r[4] = REC;
    g.f.run(st222::F_060A537C);
    g.check({E, E, E, -1, false});
}

// Enters the routine at addresses inside its body, so the test must supply the registers and the
// stack frame that the code before them would have left.
TEST(St222CommandDecide, InnerEntries) {
    struct row {
        const char *name;
        // What r0 and r3 mean depends on the entry: a draw already made for 060A53EE, which is why
        // its draw list is empty, an offset into A for 060A57C6 and 060A583E (350 is 290 + 4 *
        // 15), and for 060A5466 the offset in r0 with the value in r3.
        uint32_t entry, r0, r3, dx;
        std::vector<uint32_t> draws;
        want w;
    } rows[] = {
        {"060A53EE: draw 0x40 completes slot 8",
         0x060A53EEu,
         0x40,
         0,
         0x300000,
         {},
         {E, E, 0x1000, 8, false}},
        {"060A53EE: draw 3 does not", 0x060A53EEu, 3, 0, 0x300000, {}, {E, E, E, -1, false}},
        {"060A55C0: the roll holds, slot 16", 0x060A55C0u, 0, 0, 0x300000, {0}, {E, E, 0x1000, 16, false}},
        {"060A5622: dx 0x300000, press(0x20, 1)", 0x060A5622u, 0, 0, 0x300000, {}, {0x20, 1, E, -1, true}},
        {"060A57C6: R0 = 418, +420 = R13", 0x060A57C6u, 418, 0, 0, {}, {E, 1, E, -1, true}},
        {"060A583E: R0 = slot 15's flag", 0x060A583Eu, 350, 0, 0, {}, {E, E, 4, 15, false}},
        {"060A5466: halfword +418 = R3", 0x060A5466u, 418, 0x90, 0, {}, {0x90, E, E, -1, false}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fight g({0x100000, 0, UP}, w.draws);
        const uint32_t top = g.f.c.r[15];
        // Pushed in the order R14 down to R8 and then the return address, as the exit pops them in
        // reverse. Each register has its own value, so a swapped pop shows.
        for (uint32_t v : {0x0E0Eu, 0x0D0Du, 0x0C0Cu, 0x0B0Bu, 0x0A0Au, 0x0909u, 0x0808u, 0x06001234u})
            g.f.push_arg(v);
        // One more word on top of the saved registers; the exit must drop it before it pops the
        // return address.
        g.f.push_arg(0x40);
        g.f.c.r[14] = A, g.f.c.r[12] = O, g.f.c.r[11] = w.dx, g.f.c.r[8] = 0x100000;
        g.f.c.r[13] = 1, g.f.c.r[9] = 0x800000, g.f.c.r[10] = game::F_0606EEFE;
        // PR starts at 0, so finding 06001234 in it afterwards proves that it was popped from the
        // stack.
        g.f.c.r[0] = w.r0, g.f.c.r[3] = w.r3, g.f.c.pr = 0;
        g.f.run_raw(w.entry);
        g.check(w.w);
        EXPECT_EQ(g.f.c.r[15], top);
        EXPECT_EQ(gt_hex(g.f.c.pr), "06001234");
        EXPECT_EQ(g.f.c.r[14], 0x0E0Eu);
        EXPECT_EQ(g.f.c.r[8], 0x0808u);
    }
}

}  // namespace
