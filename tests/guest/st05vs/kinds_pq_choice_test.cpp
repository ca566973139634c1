// The computer attack choices of fighter kinds P and Q: the success roll and the depth limit, the jump
// toward the opponent, the close bands by the draw's parity (kind P's gated by the difficulty), the
// height rules, and kind Q's inner entries.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kinds_pq_rig.h"

namespace {

using namespace pq;

constexpr uint32_t FLOOR = 0x01000000u, X0 = 0x02000000u;
constexpr uint32_t KEEP_H = 0x1111u, KEEP_P = 0x2222u;  // the pad words before the choice
enum : uint8_t { KP = 1, KQ = 2, BOTH = 3 };

struct row {
    const char *name;
    uint8_t kinds;
    uint32_t roll;                // the success roll's R0
    int32_t dx;                   // O.X - A.X
    uint32_t dz;                  // O.depth - A.depth
    int32_t a_up, o_up;           // height above the floor (positive: higher)
    int32_t o_floor;              // O's floor offset from A's (positive: lower)
    uint32_t difficulty;          // kind P only
    std::vector<uint32_t> draws;  // the random numbers, all of which must be drawn
    uint32_t held, pressed;       // after (KEEP_*: not written)
    bool turn;                    // game_0606EEFE called
};

// Distances: 1.0 = 0x100000 here (the choice's bands are whole multiples).
constexpr int32_t U = 0x00100000;

const row ROWS[] = {
    {"a failed roll", BOTH, 0, U, 0, 0, 0, 0, 0, {}, KEEP_H, KEEP_P, false},
    {"only the roll's low byte counts", BOTH, 0x100, U, 0, 0, 0, 0, 0, {}, KEEP_H, KEEP_P, false},
    {"depth beyond 16.0", BOTH, 1, U, 0x00100001u, 0, 0, 0, 0, {}, KEEP_H, KEEP_P, false},
    {"depth of exactly 16.0 goes on", BOTH, 1, U, 0x00100000u, 0, 0, 0, 0, {1}, 0, 1, true},
    {"jump toward, right of A", BOTH, 1, 9 * U, 0, 0, 0, 0, 0, {0x10}, 0x90, KEEP_P, false},
    {"jump toward, left of A", BOTH, 1, -9 * U, 0, 0, 0, 0, 0, {0x20}, 0x50, KEEP_P, false},
    {"jump roll missed, then the parity", BOTH, 1, 9 * U, 0, 0, 0, 0, 0, {1, 1}, KEEP_H, KEEP_P, false},
    {"8.0 draws no jump roll", BOTH, 1, 8 * U, 0, 0, 0, 0, 0, {0}, KEEP_H, KEEP_P, false},
    {"10.0 draws no jump roll", BOTH, 1, 10 * U, 0, 0, 0, 0, 0, {0}, KEEP_H, KEEP_P, false},
    {"odd, below 2.0", BOTH, 1, U, 0, 0, 0, 0, 0, {1}, 0, 1, true},
    {"odd, exactly 2.0: second band", BOTH, 1, 2 * U, 0, 0, 0, 0, 0, {3}, 0, 4, true},
    {"odd, 3.0: toward and 0x01", BOTH, 1, 3 * U, 0, 0, 0, 0, 0, {5}, 0x80, 1, true},
    {"odd, 4.0 left: toward and 0x04", BOTH, 1, -4 * U, 0, 0, 0, 0, 0, {7}, 0x40, 4, true},
    {"odd, 5.0: nothing", BOTH, 1, 5 * U, 0, 0, 0, 0, 0, {1}, KEEP_H, KEEP_P, false},
    {"even, below 2.0: down and 0x01", BOTH, 1, U, 0, 0, 0, 0, 0, {2}, 0x20, 1, true},
    {"kind Q even, 2.0", KQ, 1, 2 * U, 0, 0, 0, 0, 0, {0}, 0xA0, 1, true},
    {"kind Q even, 3.0", KQ, 1, 3 * U, 0, 0, 0, 0, 0, {0}, 0x20, 4, true},
    {"kind Q even, 4.0 left", KQ, 1, -4 * U, 0, 0, 0, 0, 0, {0}, 0x60, 4, true},
    {"kind P even, difficulty 2, 2.5", KP, 1, 5 * U / 2, 0, 0, 0, 0, 2, {0}, 0xA0, 1, true},
    {"kind P even, difficulty 2, 3.5", KP, 1, 7 * U / 2, 0, 0, 0, 0, 2, {0}, 0x20, 4, true},
    {"kind P even, difficulty 2, 4.5", KP, 1, 9 * U / 2, 0, 0, 0, 0, 2, {0}, 0xA0, 4, true},
    {"kind P even, difficulty 0: nothing", KP, 1, 5 * U / 2, 0, 0, 0, 0, 0, {0}, KEEP_H, KEEP_P, false},
    {"kind P even, difficulty 3: nothing", KP, 1, 5 * U / 2, 0, 0, 0, 0, 3, {0}, KEEP_H, KEEP_P, false},
    {"kind P difficulty 1: first band taken", KP, 1, 5 * U / 2, 0, 0, 0, 0, 1, {0, 0x30}, 0xA0, 1, true},
    {"kind P difficulty 1: passed on to the second",
     KP,
     1,
     5 * U / 2,
     0,
     0,
     0,
     0,
     1,
     {0, 1, 0x10},
     0x20,
     4,
     true},
    {"kind P difficulty 1: passed on to the third",
     KP,
     1,
     5 * U / 2,
     0,
     0,
     0,
     0,
     1,
     {0, 1, 8, 0},
     0xA0,
     4,
     true},
    {"kind P difficulty 1: none taken", KP, 1, 2 * U, 0, 0, 0, 0, 1, {0, 1, 2, 4}, KEEP_H, KEEP_P, false},
    {"kind P difficulty 1: from the band of dX",
     KP,
     1,
     9 * U / 2,
     0,
     0,
     0,
     0,
     1,
     {0, 1},
     KEEP_H,
     KEEP_P,
     false},
    // Step 6a: A on its floor, O above its floor.
    {"same X, O above: toward-down the left way", BOTH, 1, 0, 0, 0, 5 * U, 0, 0, {}, 0x60, 1, true},
    {"O above, 3.0 by 7.0", BOTH, 1, 3 * U, 0, 0, 7 * U, 0, 0, {}, 0, 4, true},
    {"O above, 5.0 by 7.0", BOTH, 1, 5 * U, 0, 0, 7 * U, 0, 0, {}, 0x20, 4, true},
    {"O above, 5.0 by 6.0: nothing", BOTH, 1, 5 * U, 0, 0, 6 * U, 0, 0, {}, KEEP_H, KEEP_P, false},
    // Step 6b: A higher up.
    {"A higher, 2.0 by 4.0", BOTH, 1, 2 * U, 0, 4 * U, 0, 0, 0, {}, 0x20, 1, true},
    {"A higher, 5.0 by 5.0", BOTH, 1, 5 * U, 0, 5 * U, 0, 0, 0, {}, 0x20, 4, true},
    {"A higher, 5.0 by 6.0: nothing", BOTH, 1, 5 * U, 0, 6 * U, 0, 0, 0, {}, KEEP_H, KEEP_P, false},
    {"A higher on a higher floor: parity first", BOTH, 1, 5 * U, 0, 0, 0, 5 * U, 0, {1}, 0x20, 4, true},
    // Step 6c: both above their floors, A lower down.
    {"both up, A lower, 2.0 by 4.0", BOTH, 1, 2 * U, 0, U, 5 * U, 0, 0, {}, 0, 1, true},
    {"both up, A lower, 5.0 by 5.0", BOTH, 1, 5 * U, 0, U, 6 * U, 0, 0, {}, 0, 4, true},
    {"both up, A lower, 5.0 by 6.0: nothing", BOTH, 1, 5 * U, 0, U, 7 * U, 0, 0, {}, KEEP_H, KEEP_P, false},
    {"both up, same height: nothing", BOTH, 1, U, 0, U, U, 0, 0, {}, KEEP_H, KEEP_P, false},
};

guest_fixture &choice(guest_fixture &f, const row &w) {
    actor(f);
    f.fill(O, O + 440, 0);
    f.fill(T, T + 32, 0);
    f.put32(T + ctl::ACTOR, A);
    f.put32(T + ctl::OPPONENT, O);
    f.put32(A + act::X, X0);
    f.put32(O + act::X, X0 + (uint32_t)w.dx);
    f.put32(A + act::DEPTH, 0x00400000);
    f.put32(O + act::DEPTH, 0x00400000 + w.dz);
    f.put32(A + act::FLOOR, FLOOR);
    f.put32(A + act::HEIGHT, FLOOR - (uint32_t)w.a_up);
    f.put32(O + act::FLOOR, FLOOR + (uint32_t)w.o_floor);
    f.put32(O + act::HEIGHT, FLOOR + (uint32_t)w.o_floor - (uint32_t)w.o_up);
    f.put16(A + act::HELD, KEEP_H);
    f.put16(A + act::PRESSED, KEEP_P);
    f.put8(k0::DIFFICULTY, w.difficulty);
    f.stub_ret(game::F_0606EF58, w.roll);
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(game::F_0606EEFE, [](sh2_ctx &c) { c.r[4] = BAD; });
    return f;
}

// The random numbers `v` in turn (a draw beyond them fails); returns the count of draws made.
std::shared_ptr<size_t> script(guest_fixture &f, const std::vector<uint32_t> &v) {
    auto n = std::make_shared<size_t>(0);
    f.stub(k0::F_06012336, [v, n](sh2_ctx &c) {
        if (*n < v.size())
            c.r[0] = v[*n];
        else
            ADD_FAILURE() << "random draw " << *n + 1 << " beyond the script";
        ++*n;
    });
    return n;
}

TEST(St05vsKindsPQ, AttackChoice) {
    for (const kind *k : KINDS)
        for (const row &w : ROWS) {
            if (!(w.kinds & (k->q ? KQ : KP))) continue;
            SCOPED_TRACE(std::string(k->name) + ": " + w.name);
            guest_fixture f(&st05vs_module);
            choice(f, w);
            const auto drawn = script(f, w.draws);
            f.c.r[4] = T;
            f.run(k->choice);
            EXPECT_EQ(*drawn, w.draws.size());
            EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(w.held));
            EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(w.pressed));
            std::vector<call_rec> turns;
            for (const call_rec &c : f.calls)
                if (c.addr == game::F_0606EEFE) turns.push_back(c);
            ASSERT_EQ(turns.size(), w.turn ? 1u : 0u);
            if (w.turn) {
                EXPECT_EQ(turns[0].r[4], A);
                EXPECT_EQ(turns[0].r[5], O);
            }
            ASSERT_FALSE(f.calls.empty());
            EXPECT_EQ(f.calls[0].addr, game::F_0606EF58);
            EXPECT_EQ(f.calls[0].r[4], A);
        }
}

// The inner entries with the choice's registers and frame: kind P's 0609AC00 (0, 0x04) and kind Q's
// 0609D088 (two fighters on their floors beyond 8.0), 0609D1E8 (from the fighter higher up) and
// 0609D24C (both above their floors, the fighter lower down).
TEST(St05vsKindsPQ, AttackChoiceInnerEntries) {
    struct entry_row {
        const char *name;
        uint32_t entry;
        uint32_t dx, dy;
        int32_t a_up, o_up;
        std::vector<uint32_t> draws;
        uint32_t held, pressed;
    };
    const entry_row rows[] = {
        {"0609AC00", st05vs::F_0609AC00, 0, 0, 0, 0, {}, 0, 4},
        {"0609D088 jumps", st05vs::F_0609D088, 9 * U, 0, 0, 0, {0}, 0x90, KEEP_P},
        {"0609D088 beyond 10.0: the parity only", st05vs::F_0609D088, 11 * U, 0, 0, 0, {1}, KEEP_H, KEEP_P},
        {"0609D1E8, A higher", st05vs::F_0609D1E8, 2 * U, 4 * U, 4 * U, 0, {}, 0x20, 1},
        {"0609D1E8, both up and A lower", st05vs::F_0609D1E8, 2 * U, 4 * U, U, 5 * U, {}, 0, 1},
        {"0609D24C", st05vs::F_0609D24C, 5 * U, 5 * U, 0, 0, {}, 0, 4},
    };
    for (const entry_row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st05vs_module);
        const row base{"", BOTH, 1, 9 * U, 0, w.a_up, w.o_up, 0, 0, {}, 0, 0, false};
        choice(f, base);
        const auto drawn = script(f, w.draws);
        for (uint32_t r = 14; r >= 8; --r) f.push_arg(0xC0DE0000u + r);
        f.push_arg(PR);
        f.push_arg(0x0080);  // toward
        f.push_arg(0x00A0);  // toward and down
        f.c.r[14] = A;
        f.c.r[13] = O;
        f.c.r[12] = w.dx;
        f.c.r[10] = w.dy;
        f.c.r[8] = 1;
        f.c.r[9] = 4;
        f.c.r[11] = game::F_0606EEFE;
        EXPECT_EQ(f.run_raw(w.entry), PR);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], 0xC0DE000Eu);
        EXPECT_EQ(*drawn, w.draws.size());
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(w.pressed));
    }
}

}  // namespace

namespace {

// Kind P's tree ends its last case in 0609AC00 (the turn returns there); kind Q writes it in place.
TEST(St05vsKindsPQ, AttackChoiceLastCaseP) {
    for (const kind *k : KINDS) {
        SCOPED_TRACE(k->name);
        guest_fixture f(&st05vs_module);
        choice(f, {"", BOTH, 1, 5 * U, 0, U, 6 * U, 0, 0, {}, 0, 4, true});
        f.c.r[4] = T;
        f.run(k->choice);
        EXPECT_EQ(f.get16(A + act::PRESSED), 4u);
        ASSERT_EQ(order(f).back(), game::F_0606EEFE);
        EXPECT_EQ(f.calls.back().pr == 0x0609AC0Cu, !k->q);
    }
}

}  // namespace
