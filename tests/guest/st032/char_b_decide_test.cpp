// The second character's decision routine: the pads and completed sequences it writes for one frame.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

// CB is the control record; O is the actor it drives, whose pads are written, and P is the
// opponent it reacts to.
constexpr uint32_t CB = 0x060C1000u, O = 0x060C2000u, P = 0x060C3000u;
constexpr uint32_t DECIDE = 0x060A0124u;
// Heights grow downward: a smaller value is higher up, and an actor at exactly this value stands
// on the floor.
constexpr uint32_t FLOOR = 0x00800000u;
constexpr uint32_t K = 0x1111u;  // a pad word left as it was

struct where {
    uint32_t x, height, depth;
};

// o and p place the two actors, and the draws are the random results in the order they must be
// used. K in a pad column means that the word must not be written at all, which differs from an
// expected 0.
struct row {
    const char *name;
    where o, p;
    uint32_t action, gauge, facing;
    std::vector<uint32_t> draws;
    uint32_t held, pressed, changed;  // after the call
    int done;                         // the slot completed, 0: none
    bool turn;
};

// Runs one decision on fresh records and compares the pads, the slots and the turn call. roll is
// the result of the first gate, F_0606EF58; with 0 the routine must leave everything as it was.
void check(const row &w, uint32_t roll = 1) {
    SCOPED_TRACE(w.name);
    guest_fixture f(&st032_module);
    f.fill(CB, CB + 36, 0), f.fill(O, O + 440, 0), f.fill(P, P + 440, 0);
    f.put32(CB + ctl::ACTOR, O), f.put32(CB + ctl::OPPONENT, P);
    for (uint32_t a : {O, P}) f.put32(a + act::FLOOR, FLOOR);
    f.put32(O + act::X, w.o.x), f.put32(O + act::HEIGHT, w.o.height), f.put32(O + act::DEPTH, w.o.depth);
    f.put32(P + act::X, w.p.x), f.put32(P + act::HEIGHT, w.p.height), f.put32(P + act::DEPTH, w.p.depth);
    f.put8(O + act::ACTION, w.action);
    f.put16(O + 246, w.gauge);
    f.put8(O + act::FACING, w.facing);
    // All three pads start at 0x1111, so a skipped write and a write of 0 can be told apart.
    f.put16(O + act::HELD, K), f.put16(O + act::PRESSED, K), f.put16(O + act::CHANGED, K);
    f.stub_ret(game::F_0606EF58, roll);
    f.stub(game::F_0606EEFE);
    // Stands in for the absolute value, which the distance tests need: with P at X0 - 0x300000 the
    // difference is negative and has to count as 0x300000.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    size_t drawn = 0;
    // Hands out the scripted draws one by one. A draw too many fails here and leaves R0 as it was.
    f.stub(k0::F_06012336, [&](sh2_ctx &c) {
        ASSERT_LT(drawn, w.draws.size()) << "a draw beyond the script";
        c.r[0] = w.draws[drawn++];
    });
    f.c.r[4] = CB;
    f.run(DECIDE);
    // Together with the check in the stub this demands the exact number of draws, so a row also
    // proves which random tests were skipped.
    EXPECT_EQ(drawn, w.draws.size());
    EXPECT_EQ(gt_hex(f.get16(O + act::HELD)), gt_hex(w.held));
    EXPECT_EQ(gt_hex(f.get16(O + act::PRESSED)), gt_hex(w.pressed));
    EXPECT_EQ(gt_hex(f.get16(O + act::CHANGED)), gt_hex(w.changed));
    // Goes over all 21 slots, so a second slot completed by mistake fails too. With done at 0, all
    // must stay clear.
    for (int s = 1; s <= 21; ++s)
        EXPECT_EQ(f.get8(O + 290 + 4 * (uint32_t)s), s == w.done ? 1u : 0u) << "slot " << s;
    std::vector<call_rec> turns;
    for (const call_rec &c : f.calls)
        if (c.addr == game::F_0606EEFE) turns.push_back(c);
    // At most one turn toward the opponent. In these tables the plain attacks and slots 8 and 10
    // turn the actor, while slots 4, 12 and the left and right pairs do not.
    ASSERT_EQ(turns.size(), w.turn ? 1u : 0u);
    if (w.turn) {
        EXPECT_EQ(gt_hex(turns[0].r[4]), gt_hex(O));
        EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(P));
    }
}

// Large enough that P can stand 0x900000 to the left and still have a positive X (0x700000).
constexpr uint32_t X0 = 0x01000000u;  // O's X; P stands dx to its right unless said otherwise

where floor_at(uint32_t x, uint32_t depth = 0) {
    return {x, FLOOR, depth};
}
where air_at(uint32_t x, uint32_t height) {
    return {x, height, 0};
}

TEST(St032CharBDecide, FailedRollWritesNothing) {
    // Uses action 52, which would otherwise put 0x0002 in PRESSED, so the unchanged word shows
    // that the roll is tested before that write.
    check({"roll failed", floor_at(X0), floor_at(X0 + 0x300000), 52, 0, 0, {}, K, K, K, 0, false}, 0);
}

// Reached when the depths differ by more than 0x100000; 0x100001 is already enough. A draw of 0
// passes. With gauge 129 and dx 0x700000, the first draw of 1 refuses slot 14 and the second draw
// of 0 grants slot 18. At dx 0x800000 the first test is out of range, so a single draw decides.
// Facing 1 takes the odd slot of each pair.
TEST(St032CharBDecide, DepthBranch) {
    // clang-format off
    const row rows[] = {
        {"near, a special", floor_at(X0), floor_at(X0 + 0x700000, 0x200000), 0, 17, 0, {0}, K, K, 0x1000, 14, false},
        {"near, facing 1", floor_at(X0), floor_at(X0 + 0x700000, 0x200000), 0, 17, 1, {0}, K, K, 0x1000, 15, false},
        {"near, low gauge: no draw", floor_at(X0), floor_at(X0 + 0x700000, 0x200000), 0, 16, 0, {}, K, K, K, 0, false},
        {"dx 0x800000: one draw only", floor_at(X0), floor_at(X0 + 0x800000, 0x100001), 0, 129, 1, {0}, K, K, 0x1000, 19, false},
        {"two draws in one frame", floor_at(X0), floor_at(X0 + 0x700000, 0x200000), 0, 129, 0, {1, 0}, K, K, 0x1000, 18, false},
        {"far: nothing", floor_at(X0), floor_at(X0 + 0x1000000, 0x200000), 0, 200, 0, {}, K, K, K, 0, false},
        {"action 52 gets 0x0002", floor_at(X0), floor_at(X0 + 0x1000000, 0x200000), 52, 0, 0, {}, K, 2, K, 0, false},
    };
    // clang-format on
    for (const row &w : rows) check(w);
}

// An odd or even draw chooses between two tables ordered by distance, whose upper bounds are
// exclusive: 0x5FFFFF is still odd row 4 and 0x600000 is row 5. At dx 0x900000 a draw for stepping
// in comes first, so {1, 1, 0} means no step, the odd table, then slot 15 granted. Held words
// combine bits: 0x90 is toward 0x80 plus 0x10, and 0xA0 is 0x80 plus 0x20.
TEST(St032CharBDecide, BothOnTheFloor) {
    // clang-format off
    const row rows[] = {
        {"dz 0x100000 is the same line: odd row 1", floor_at(X0), floor_at(X0 + 0x300000, 0x100000), 0, 0, 0, {1}, 0x80, 4, K, 0, true},
        {"equal X: toward 0x40", floor_at(X0), floor_at(X0), 0, 0, 0, {1}, 0x40, 4, K, 0, true},
        {"P to the left: toward 0x40", floor_at(X0), floor_at(X0 - 0x300000), 0, 0, 0, {1}, 0x40, 4, K, 0, true},
        {"action 52: a later press wins", floor_at(X0), floor_at(X0 + 0x380000), 52, 0, 0, {1}, 0, 1, K, 0, true},
        {"odd row 3", floor_at(X0), floor_at(X0 + 0x400000), 0, 0, 0, {3}, 0x80, 1, K, 0, true},
        {"odd row 4", floor_at(X0), floor_at(X0 + 0x5FFFFF), 0, 0, 0, {3}, 0x80, 4, K, 0, true},
        {"odd row 5", floor_at(X0), floor_at(X0 + 0x600000), 0, 0, 0, {3}, 0, 4, K, 0, true},
        {"step in", floor_at(X0), floor_at(X0 + 0x900000), 0, 0, 0, {0x10}, 0x90, K, K, 0, false},
        {"step in, P left", floor_at(X0), floor_at(X0 - 0x900000), 0, 0, 0, {0}, 0x50, K, K, 0, false},
        {"no step in at 0x800000", floor_at(X0), floor_at(X0 + 0x800000), 0, 0, 0, {1, 0}, K, K, 4, 14, false},
        {"odd row 6", floor_at(X0), floor_at(X0 + 0x900000), 0, 0, 1, {1, 1, 0}, K, K, 4, 15, false},
        {"odd row 7", floor_at(X0), floor_at(X0 + 0x900000), 0, 65, 0, {1, 1, 1, 0}, K, K, 0x1000, 16, false},
        {"odd row 7, gauge 64: on to the rest", floor_at(X0), floor_at(X0 + 0x900000), 0, 64, 0, {1, 1, 1}, K, K, K, 0, false},
        {"even row 1", floor_at(X0), floor_at(X0 + 0x200000), 0, 0, 0, {0}, K, K, 4, 20, false},
        {"even row 1, facing 1", floor_at(X0), floor_at(X0 + 0x200000), 0, 0, 1, {0}, K, K, 4, 21, false},
        {"even row 2", floor_at(X0), floor_at(X0 + 0x380000), 0, 0, 0, {2}, 0x20, 1, K, 0, true},
        {"even row 3", floor_at(X0), floor_at(X0 + 0x500000), 0, 0, 0, {2}, 0x20, 4, K, 0, true},
        {"even row 4 passes", floor_at(X0), floor_at(X0 + 0x7FFFFF), 0, 0, 0, {2, 0}, K, K, 1, 10, true},
        {"even row 4 fails: toward+", floor_at(X0), floor_at(X0 + 0x7FFFFF), 0, 0, 0, {2, 1}, 0xA0, 4, K, 0, true},
        {"even row 5", floor_at(X0), floor_at(X0 + 0xF00000), 0, 0, 0, {2, 0}, K, K, 1, 14, false},
        {"even row 6", floor_at(X0), floor_at(X0 + 0x1700000), 0, 65, 0, {2, 0}, K, K, 0x1000, 8, true},
        {"even row 7", floor_at(X0), floor_at(X0 + 0x1F00000), 0, 65, 0, {2, 0}, K, K, 0x1000, 10, true},
        {"even, far", floor_at(X0), floor_at(X0 + 0x2000000), 0, 65, 0, {2}, K, K, K, 0, false},
    };
    // clang-format on
    for (const row &w : rows) check(w);
}

// Who is higher picks the branch, then both distances narrow it. With O 0x400000 above P and dx
// 0x200000 there is a draw between slot 12 and an attack; at 0x500000 above there is none. The
// slot 12 rows expect HELD to be 0, since the extra command routine passes over that slot while a
// direction is held.
TEST(St032CharBDecide, InTheAir) {
    // Works out to 0x00400000, halfway between height 0 and the floor.
    const uint32_t UP = FLOOR - 0x400000;  // P above O's floor
    // clang-format off
    const row rows[] = {
        {"P up: row 1", floor_at(X0), air_at(X0 + 0x100000, UP), 0, 65, 0, {0}, K, K, 0x1000, 10, true},
        {"P up: row 2, no draw", floor_at(X0), air_at(X0 + 0x300000, UP), 0, 0, 0, {}, K, K, 1, 8, true},
        {"P up: row 3", floor_at(X0), air_at(X0 + 0x700000, FLOOR - 0x700000), 0, 0, 0, {}, K, K, 4, 10, true},
        {"O higher: slot 12", air_at(X0, FLOOR - 0x400000), floor_at(X0 + 0x200000), 0, 0, 0, {0}, 0, K, K, 12, false},
        {"O higher: down and 1", air_at(X0, FLOOR - 0x400000), floor_at(X0 + 0x200000), 0, 0, 0, {1}, 0x20, 1, K, 0, true},
        {"O higher: down and 4", air_at(X0, FLOOR - 0x500000), floor_at(X0 + 0x200000), 0, 0, 0, {}, 0x20, 4, K, 0, true},
        {"O higher, dx 0x500000: down and 4", air_at(X0, FLOOR - 0x500000), floor_at(X0 + 0x500000), 0, 0, 0, {}, 0x20, 4, K, 0, true},
        {"O higher, near: slot 4 with 1", air_at(X0, FLOOR - 0x700000), floor_at(X0 + 0x700000), 0, 0, 0, {0}, K, K, 1, 4, false},
        {"O higher, far: slot 4 with 4", air_at(X0, FLOOR - 0x900000), floor_at(X0 + 0x900000), 0, 0, 0, {0}, K, K, 4, 4, false},
        {"O higher, in between: no test", air_at(X0, FLOOR - 0x900000), floor_at(X0 + 0x800000), 0, 0, 0, {}, K, K, K, 0, false},
        {"both up, O lower: 4", air_at(X0, 0x300000), air_at(X0 + 0x400000, 0x200000), 0, 0, 0, {}, 0, 4, K, 0, true},
        {"both up, O lower, near: slot 12", air_at(X0, 0x300000), air_at(X0 + 0x200000, 0x200000), 0, 0, 0, {0}, 0, K, K, 12, false},
        {"both up, O lower, near: 1", air_at(X0, 0x300000), air_at(X0 + 0x200000, 0x200000), 0, 0, 0, {1}, 0, 1, K, 0, true},
        {"both up, O lower, dy 0x550000: 4", air_at(X0, 0x750000), air_at(X0 + 0x200000, 0x200000), 0, 0, 0, {}, 0, 4, K, 0, true},
        {"both up, O lower, far: nothing", air_at(X0, 0x300000), air_at(X0 + 0x600000, 0x200000), 0, 0, 0, {}, K, K, K, 0, false},
        {"O up, P on the floor below: nothing", air_at(X0 + 0x2000000, FLOOR - 0x100000), floor_at(X0), 0, 0, 0, {}, K, K, K, 0, false},
    };
    // clang-format on
    for (const row &w : rows) check(w);
}

}  // namespace
