// The control routines' close-range attack decision (ST051.BIN's, held by the stages that have it): the
// roll, the depth test, the jump chance of two standing actors, the odd and even answers by distance and
// the height situations. Each holder's test names the module and the decision's entry.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

// Pairs a module image with the decision's entry in it. The cases run the entry exactly as given,
// with no shift applied, so each holder has to supply its own address.
struct attack_choice {
    const sh2_module *m;
    uint32_t entry;
};

namespace attack_choice_cases {

constexpr uint32_t A = 0x060C6000u;  // the controlled actor
constexpr uint32_t O = 0x060C6400u;  // the nearest opponent
constexpr uint32_t R = 0x060C6C00u;  // the control record
// One whole unit in 16.16 fixed point. The limits in the rows are multiples of it, so 16 * U + 1
// is the smallest possible step past 16.0.
constexpr int32_t U = 0x00010000;
constexpr int32_t FLOOR = 0x00800000;
// No row expects 0x7777 as a real answer, so finding it afterwards shows the word was left alone.
// A start value of 0 could not show that, because 0 is a valid held answer.
constexpr uint16_t UNSET = 0x7777;  // the pad words before the decision
// This is 1024.0, far enough from zero that an opponent at -140.0 still has a positive X,
// 0x03740000.
constexpr uint32_t AX = 0x04000000;

struct placing {
    int32_t dx;      // the opponent's X - the actor's
    int32_t ah, oh;  // heights above the common floor (positive = higher up)
    int32_t dz;
};

// Heights are stored growing downward, so a raised actor gets a smaller number: 60.0 up is
// 0x00800000 - 0x003C0000 = 0x00440000. A height of 0 stores exactly the floor value, which is how
// an actor stands. The fills have to come first, since they would wipe the fields set after them.
inline void rig(guest_fixture &f, const placing &p, uint32_t roll) {
    f.fill(A, A + 440, 0);
    f.fill(O, O + 440, 0);
    f.fill(R, R + 36, 0);
    f.put32(R + ctl::ACTOR, A);
    f.put32(R + ctl::OPPONENT, O);
    f.put32(A + act::FLOOR, FLOOR);
    f.put32(O + act::FLOOR, FLOOR);
    f.put32(A + act::X, AX);
    f.put32(O + act::X, AX + (uint32_t)p.dx);
    f.put32(A + act::HEIGHT, (uint32_t)(FLOOR - p.ah));
    f.put32(O + act::HEIGHT, (uint32_t)(FLOOR - p.oh));
    f.put32(A + act::DEPTH, 0x00400000);
    f.put32(O + act::DEPTH, 0x00400000u + (uint32_t)p.dz);
    f.put16(A + act::HELD, UNSET);
    f.put16(A + act::PRESSED, UNSET);
    f.c.r[4] = R;
    // Works as the absolute value, from R4 to R0. The unsigned negation stays defined for
    // 0x80000000, where a signed one would overflow.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub_ret(game::F_0606EF58, roll);
    f.stub(game::F_0606EEFE);
}

// Picks out the calls to one address in call order, so counts and arguments can be checked
// whatever other services were called in between.
inline std::vector<call_rec> hits(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

inline void decision(const attack_choice &K) {
    struct row {
        const char *name;
        placing p;
        uint32_t roll;
        // Handed out in order. The length is also the exact number of draws expected, so an empty
        // list means that none may be made.
        std::vector<uint32_t> draws;
        uint16_t held, pressed;  // UNSET: not written
        bool turn;
    };
    const uint16_t N = UNSET;
    // With both actors standing and the distance strictly between 128.0 and 160.0, the first draw
    // decides the jump: 0x30 jumps, holding 0x80 | 0x10 = 0x90 toward an opponent on the right,
    // while 1 refuses and the next draw, 0, picks the even answers. At other distances the first
    // draw is already the odd or even pick. Once either actor is off the floor no draw is made and
    // the heights and distance decide.
    const row rows[] = {
        {"roll's low byte 0: nothing", {10 * U, 0, 0, 0}, 0x100, {}, N, N, false},
        {"depth 16.0 plus one: nothing", {10 * U, 0, 0, 16 * U + 1}, 1, {}, N, N, false},
        {"depth exactly 16.0 decides", {10 * U, 0, 0, 16 * U}, 1, {1}, 0, 1, true},
        {"odd, below 32.0: (0, 1)", {31 * U, 0, 0, 0}, 1, {1}, 0, 1, true},
        {"odd, 40.0: (0, 4)", {40 * U, 0, 0, 0}, 1, {3}, 0, 4, true},
        {"odd, 60.0 right: (toward, 1)", {60 * U, 0, 0, 0}, 1, {1}, 0x80, 1, true},
        {"odd, 60.0 left: (toward, 1)", {-60 * U, 0, 0, 0}, 1, {1}, 0x40, 1, true},
        {"odd, 79.0: (toward, 4)", {79 * U, 0, 0, 0}, 1, {1}, 0x80, 4, true},
        {"odd, exactly 80.0: nothing", {80 * U, 0, 0, 0}, 1, {1}, N, N, false},
        {"even, below 32.0: (down, 1)", {-31 * U, 0, 0, 0}, 1, {0}, 0x20, 1, true},
        {"even, 40.0: (toward-down, 1)", {40 * U, 0, 0, 0}, 1, {2}, 0xA0, 1, true},
        {"even, 40.0 left: (toward-down, 1)", {-40 * U, 0, 0, 0}, 1, {2}, 0x60, 1, true},
        {"even, 63.0: (down, 4)", {63 * U, 0, 0, 0}, 1, {0}, 0x20, 4, true},
        {"even, 64.0: (toward-down, 4)", {64 * U, 0, 0, 0}, 1, {0}, 0xA0, 4, true},
        {"dx exactly 128.0: no jump draw, nothing", {128 * U, 0, 0, 0}, 1, {0}, N, N, false},
        {"dx 140.0, a jump", {140 * U, 0, 0, 0}, 1, {0x30}, 0x90, N, false},
        {"dx 140.0 left, a jump", {-140 * U, 0, 0, 0}, 1, {0x30}, 0x50, N, false},
        {"dx 140.0, no jump, nothing", {140 * U, 0, 0, 0}, 1, {1, 0}, N, N, false},
        {"dx exactly 160.0: no jump draw", {160 * U, 0, 0, 0}, 1, {0}, N, N, false},
        {"opponent 60.0 up, 20.0 away: (toward-down, 1)", {20 * U, 0, 60 * U, 0}, 1, {}, 0xA0, 1, true},
        {"opponent 100.0 up, 20.0 away: (0, 4)", {20 * U, 0, 100 * U, 0}, 1, {}, 0, 4, true},
        {"opponent 100.0 up, 60.0 away: (0, 4)", {60 * U, 0, 100 * U, 0}, 1, {}, 0, 4, true},
        {"opponent 200.0 up, 90.0 away: (down, 4)", {90 * U, 0, 200 * U, 0}, 1, {}, 0x20, 4, true},
        {"opponent exactly 96.0 up, 80.0 away: nothing", {80 * U, 0, 96 * U, 0}, 1, {}, N, N, false},
        {"actor 40.0 above, 40.0 away: (down, 1)", {40 * U, 40 * U, 0, 0}, 1, {}, 0x20, 1, true},
        {"actor 90.0 above, 90.0 away: (down, 4)", {90 * U, 90 * U, 0, 0}, 1, {}, 0x20, 4, true},
        {"actor 96.0 above: nothing", {40 * U, 96 * U, 0, 0}, 1, {}, N, N, false},
        {"both up, actor lower, close: (0, 1)", {40 * U, 10 * U, 50 * U, 0}, 1, {}, 0, 1, true},
        {"both up, actor lower, farther: (0, 4)", {90 * U, 10 * U, 60 * U, 0}, 1, {}, 0, 4, true},
        {"both up, exactly 96.0 apart: nothing", {96 * U, 10 * U, 60 * U, 0}, 1, {}, N, N, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(K.m);
        rig(f, r.p, r.roll);
        // The script always holds two values, padded with 0. The padding cannot hide an extra
        // draw, because the count is compared with the row's own list.
        const uint32_t d0 = r.draws.size() > 0 ? r.draws[0] : 0, d1 = r.draws.size() > 1 ? r.draws[1] : 0;
        f.random_script({d0, d1});
        f.run(K.entry);
        EXPECT_EQ(f.draws(), (int)r.draws.size());
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(r.pressed));
        const std::vector<call_rec> t = hits(f, game::F_0606EEFE);
        // This has to stop the test on a mismatch, because t[0] is read next.
        ASSERT_EQ(t.size(), r.turn ? 1u : 0u);
        if (r.turn) {
            EXPECT_EQ(t[0].r[4], A);
            EXPECT_EQ(t[0].r[5], O);
        }
        // The roll is expected in every row, even those where the depth or the distance leads to
        // nothing, and it is asked for the controlled actor.
        EXPECT_EQ(gt_hex(hits(f, game::F_0606EF58)[0].r[4]), gt_hex(A));
        // The allowed range runs from the held word through the whole 16-bit pressed word, hence
        // the + 2. The actors' positions and the control record must come out unchanged.
        f.expect_ram_only({{A + act::HELD, A + act::PRESSED + 2}});
    }
}

}  // namespace attack_choice_cases
