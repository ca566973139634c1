// ST041.BIN's second control task's input chooser, which ST041.BIN holds at the model's addresses and
// ST281.BIN 0x134C higher as its summoner's control decision (one body for both): the roll, the other
// plane, the ground cases by distance, draw parity and gauge, the height cases, the completed command
// bytes by facing, and the facing check after the outcomes that turn. Each module's test names its module
// and shift; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st041/st041.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"
#include "stage/kind37_cases.h"

namespace stage_kind37_choice_cases {

using stage_kind37_cases::k37_calls_to;

// Guest addresses of the control record R, the fighter A and the opponent O. run_case clears 128
// bytes at R and 440 at each of A and O, so the three must stay far enough apart for no clear to
// reach another record.
constexpr uint32_t R = 0x060C5000u;
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t O = 0x060C2000u;
// Base for both heights. It has to exceed the largest rise in the tables: a height offset of
// -0x800001 still gives 0x3FFFFF, a positive coordinate.
constexpr uint32_t FLOOR = 0x00C00000u;
// Planted in the pad words before the run, so that a word left alone can be told from one written
// as 0. Several rows expect held to be exactly 0, which zeroed memory could not prove.
constexpr uint32_t UNSET = 0xEEEE;
// One more than the widest depth gap that still counts as the same lane; both_grounded has the row
// at exactly 0x100000.
constexpr uint32_t FAR = 0x100001;  // depth apart: the far lane
constexpr int32_t M = 0x100000;     // 16.0

// Completed byte of command slot k.
constexpr uint32_t done(uint32_t k) {
    // Slots are four bytes each and the completed byte is the third, so slot 14 gives COMMANDS +
    // 58.
    return act::COMMANDS + 4 * k + 2;
}

// The absolute value as the kernel computes it, the facing check recorded, and the draws from a script
// (`next` counts those used).
inline void stub_callees(guest_fixture &f, const std::vector<uint32_t> &draws, size_t &next) {
    // The negation is unsigned, so 0x80000000 comes back unchanged instead of overflowing.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // Both argument registers are overwritten on return, so a body that still relied on r4 or r5
    // after the facing check would go wrong here.
    f.stub(game::F_0606EEFE, [](sh2_ctx &c) { c.r[4] = c.r[5] = 0xDEAD; });
    // The script and its counter are captured by reference and must outlive the run. A draw past
    // the end fails the test but leaves only this stub: r0 keeps its old value and the routine
    // carries on, so later mismatches may just follow from that.
    f.stub(k0::F_06012336, [&draws, &next](sh2_ctx &c) {
        ASSERT_LT(next, draws.size()) << "a draw beyond the script";
        c.r[0] = draws[next++];
    });
}

// The fighter's three pad words and its completed command bytes (only `slot_byte` set).
inline void expect_writes(const guest_fixture &f, uint32_t held, uint32_t pressed, uint32_t changed,
                          uint32_t slot_byte) {
    EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(held));
    EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(pressed));
    EXPECT_EQ(gt_hex(f.get16(A + act::CHANGED)), gt_hex(changed));
    // All 32 slots are checked, so a stray second completed byte fails as well. A slot_byte of 0
    // equals no slot's address and therefore demands that every completed byte is clear.
    for (uint32_t k = 0; k < 32; ++k)
        EXPECT_EQ(f.get8(A + done(k)), done(k) == slot_byte ? 1u : 0u) << "slot " << k;
}

// One row of input and expected outcome. Draws are listed in the order the routine asks for them:
// in these tables the values that hit are 0 or multiples of 0x10 and a miss is 1, while the parity
// draw uses 0 or 2 for even and 1 for odd. Completed slots come in pairs, the even one for facing
// 0 and the next for facing 1. A turn is expected exactly in the rows that write pressed or
// complete slot 10.
struct choice2_case {
    const char *name;
    int32_t dx;      // X(A) - X(O): positive puts the opponent at smaller X (T = 0x40)
    int32_t ha, ho;  // heights above the floor (negative = higher up)
    uint32_t dz;
    int16_t gauge;
    uint8_t facing;
    std::vector<uint32_t> draws;
    uint32_t held, pressed, changed;  // UNSET: not written
    uint32_t slot_byte;               // the completed byte set, 0 = none
    bool turned;
};

// Runs one row in a fresh fixture, so nothing carries over between rows. A fatal assertion leaves
// only this function, and the caller's loop goes on to the next row.
inline void run_case(const stage_held_at &K, const choice2_case &w, uint32_t roll = 1) {
    SCOPED_TRACE(w.name);
    guest_fixture f{K.m};
    f.stub_ret(game::F_0606EF58, roll);
    size_t next = 0;
    stub_callees(f, w.draws, next);
    f.fill(R, R + 128, 0);
    f.put32(R + ctl::ACTOR, A);
    f.put32(R + ctl::OPPONENT, O);
    // The clear has to come before the individual fields, since it covers them. It also leaves the
    // opponent's depth at 0, which makes dz the signed depth difference.
    for (uint32_t a : {A, O}) {
        f.fill(a, a + 440, 0);
        f.put32(a + act::FLOOR, FLOOR);
        f.put16(a + act::HELD, UNSET);
        f.put16(a + act::PRESSED, UNSET);
        f.put16(a + act::CHANGED, UNSET);
    }
    // The opponent's X is large enough that the most negative dx, -0x1800000, still leaves the
    // fighter at a positive 0x800000.
    f.put32(A + act::X, 0x02000000u + (uint32_t)w.dx);
    f.put32(O + act::X, 0x02000000u);
    f.put32(A + act::HEIGHT, FLOOR + (uint32_t)w.ha);
    f.put32(O + act::HEIGHT, FLOOR + (uint32_t)w.ho);
    f.put32(A + act::DEPTH, w.dz);
    f.put16(A + act::GAUGE, (uint16_t)w.gauge);
    f.put8(A + act::FACING, w.facing);
    f.c.r[4] = R;
    // K.at turns the model's address into the one where the module under test holds the body; the
    // stubs keep their own addresses.
    f.run(K.at(st041::F_0609B834));
    const auto rolls = k37_calls_to(f, game::F_0606EF58);
    // Fatal because the next line indexes the first recorded call.
    ASSERT_EQ(rolls.size(), 1u);
    EXPECT_EQ(gt_hex(rolls[0].r[4]), gt_hex(A)) << "the roll is the fighter's";
    // The stub catches draws beyond the script and this catches unused ones, so together they fix
    // the exact number of draws on each path.
    EXPECT_EQ(next, w.draws.size()) << "every scripted draw used";
    expect_writes(f, w.held, w.pressed, w.changed, w.slot_byte);
    const auto turns = k37_calls_to(f, game::F_0606EEFE);
    ASSERT_EQ(turns.size(), w.turned ? 1u : 0u);
    // The facing check must receive the fighter first and the opponent second.
    if (w.turned) {
        EXPECT_EQ(gt_hex(turns[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(O));
    }
}

// A roll of 0x100 is nonzero as a whole register but zero in its low byte, so a test of the full
// word would wrongly let it through. The script is empty, so any draw fails too.
inline void failed_roll(const stage_held_at &K) {
    run_case(K, {"roll with a zero low byte", M, 0, 0, 0, 200, 0, {}, UNSET, UNSET, UNSET, 0, false}, 0x100);
}

// Distance and gauge gate two draws in turn. The first needs less than 0x800000 and a gauge above
// 16; the second needs less than 0x1000000 and a gauge above 128. At gauge 129 the script {1,
// 0x20} misses the first and hits the second, completing slot 18, while at 128 the same miss ends
// the choice.
inline void far_plane(const stage_held_at &K) {
    // clang-format off
    const choice2_case rows[] = {
        {"close, gauge 17, hit: slot 14", M, 0, 0, FAR, 17, 0, {0x10}, UNSET, UNSET, 0x1000, done(14), false},
        {"facing 1: slot 15", M, 0, 0, FAR, 17, 1, {0x30}, UNSET, UNSET, 0x1000, done(15), false},
        {"the fighter at the smaller depth is far too", M, 0, 0, 0u - FAR, 17, 0, {0}, UNSET, UNSET, 0x1000, done(14), false},
        {"gauge 16: no draw at all", M, 0, 0, FAR, 16, 0, {}, UNSET, UNSET, UNSET, 0, false},
        {"first misses, second hits with gauge 129", M, 0, 0, FAR, 129, 0, {1, 0x20}, UNSET, UNSET, 0x1000, done(18), false},
        {"second draw, facing 1: slot 19", M, 0, 0, FAR, 129, 1, {1, 0}, UNSET, UNSET, 0x1000, done(19), false},
        {"gauge 128: one draw only", M, 0, 0, FAR, 128, 0, {1}, UNSET, UNSET, UNSET, 0, false},
        {"0x800000 apart: straight to the second draw", 0x800000, 0, 0, FAR, 200, 0, {0}, UNSET, UNSET, 0x1000, done(18), false},
        {"0x1000000 apart: nothing", 0x1000000, 0, 0, FAR, 200, 0, {}, UNSET, UNSET, UNSET, 0, false},
    };
    // clang-format on
    for (const auto &w : rows) run_case(K, w);
}

// Rows sit on either side of each distance limit. Between 0x800000 and 0xA00000 a jump draw
// precedes the parity draw, so at 0x9FFFFF the script {1, 1, 0} reads as jump missed, odd, then a
// hit completing slot 14. At exactly 0x800000 there is no jump draw and the same script reads as
// odd, miss, gauge hit. Held combines T with other bits: T | 0x10 is 0x50 or 0x90 for a jump, T |
// 0x20 is 0x60 or 0xA0.
inline void both_grounded(const stage_held_at &K) {
    // clang-format off
    const choice2_case rows[] = {
        {"depth 0x100000 is the same lane: jump, T = 0x40", 0x800001, 0, 0, 0x100000, 0, 0, {0}, 0x50, UNSET, UNSET, 0, false},
        {"jump toward larger X", -0x9FFFFF, 0, 0, 0, 0, 0, {0x10}, 0x90, UNSET, UNSET, 0, false},
        {"jump misses, odd, the row draw hits", 0x9FFFFF, 0, 0, 0, 0, 0, {1, 1, 0}, UNSET, UNSET, 4, done(14), false},
        {"0x800000: no jump draw; odd, miss, gauge draw hits", 0x800000, 0, 0, 0, 65, 0, {1, 1, 0}, UNSET, UNSET, 0x1000, done(16), false},
        {"gauge pair, facing 1", 0x1800000, 0, 0, 0, 65, 1, {1, 0}, UNSET, UNSET, 0x1000, done(17), false},
        {"gauge pair, gauge 100 toward larger X", -0x1800000, 0, 0, 0, 100, 0, {1, 0}, UNSET, UNSET, 0x1000, done(16), false},
        {"odd below 0x380000: T, 4", 0x37FFFF, 0, 0, 0, 0, 0, {1}, 0x40, 4, UNSET, 0, true},
        {"odd below 0x400000: 0, 1", 0x380000, 0, 0, 0, 0, 0, {1}, 0, 1, UNSET, 0, true},
        {"odd below 0x500000, T = 0x80: T, 1", -0x400000, 0, 0, 0, 0, 0, {1}, 0x80, 1, UNSET, 0, true},
        {"equal X gives T = 0x40", 0, 0, 0, 0, 0, 0, {1}, 0x40, 4, UNSET, 0, true},
        {"odd below 0x600000: T, 4", 0x500000, 0, 0, 0, 0, 0, {1}, 0x40, 4, UNSET, 0, true},
        {"odd below 0x800000: 0, 4", 0x600000, 0, 0, 0, 0, 0, {1}, 0, 4, UNSET, 0, true},
        {"odd, gauge 64: nothing after the parity", 0x1800000, 0, 0, 0, 64, 0, {1}, UNSET, UNSET, UNSET, 0, false},
        {"odd, 0x2000000: no gauge draw", 0x2000000, 0, 0, 0, 100, 0, {1}, UNSET, UNSET, UNSET, 0, false},
        {"even below 0x380000: slot 20", M, 0, 0, 0, 0, 0, {0}, UNSET, UNSET, 4, done(20), false},
        {"even below 0x380000, facing 1: slot 21", M, 0, 0, 0, 0, 1, {0}, UNSET, UNSET, 4, done(21), false},
        {"even below 0x400000: 0x20, 1", 0x380000, 0, 0, 0, 0, 0, {2}, 0x20, 1, UNSET, 0, true},
        {"even below 0x600000: 0x20, 4", 0x400000, 0, 0, 0, 0, 0, {2}, 0x20, 4, UNSET, 0, true},
        {"even below 0x800000, hit: slot 10", 0x600000, 0, 0, 0, 0, 0, {2, 0}, UNSET, UNSET, 1, done(10), true},
        {"even below 0x800000, miss: T | 0x20, 4", -0x7FFFFF, 0, 0, 0, 0, 0, {2, 1}, 0xA0, 4, UNSET, 0, true},
        {"the same toward smaller X", 0x7FFFFF, 0, 0, 0, 0, 0, {2, 1}, 0x60, 4, UNSET, 0, true},
        {"even 0x800000, hit: slot 14", 0x800000, 0, 0, 0, 0, 0, {2, 0}, UNSET, UNSET, 1, done(14), false},
        {"even, miss, gauge 65 hit: slot 8", 0x800000, 0, 0, 0, 65, 0, {2, 1, 0}, UNSET, UNSET, 0x1000, done(8), false},
        {"even, gauge 65 hit, facing 1: slot 9", 0x1000000, 0, 0, 0, 65, 1, {2, 0}, UNSET, UNSET, 0x1000, done(9), false},
        {"even, three misses", 0x800000, 0, 0, 0, 65, 0, {2, 1, 1, 1}, UNSET, UNSET, UNSET, 0, false},
        {"even, gauge 64: nothing", 0x1000000, 0, 0, 0, 64, 0, {2}, UNSET, UNSET, UNSET, 0, false},
        {"even 0x1800000, hit: slot 10 and turn", 0x1800000, 0, 0, 0, 65, 0, {2, 0}, UNSET, UNSET, 0x1000, done(10), true},
        {"even 0x2000000: nothing", 0x2000000, 0, 0, 0, 65, 0, {2}, UNSET, UNSET, UNSET, 0, false},
    };
    // clang-format on
    for (const auto &w : rows) run_case(K, w);
}

// Offsets are negative upward, so -2 * M is higher than -M. No parity draw happens here: the
// scripts hold one draw at most, and some outcomes take none. When the close draw misses, held is
// 0x20 with only the fighter up but 0 with the opponent higher still, which is where the UNSET
// filler matters.
inline void heights(const stage_held_at &K) {
    // clang-format off
    const choice2_case rows[] = {
        {"opponent up, close, gauge 65, hit: slot 10", M, 0, -M, 0, 65, 0, {0}, UNSET, UNSET, 0x1000, done(10), true},
        {"that draw misses: slot 8", M, 0, -M, 0, 65, 0, {1}, UNSET, UNSET, 1, done(8), false},
        {"gauge 64: slot 9 for facing 1, no draw", M, 0, -M, 0, 64, 1, {}, UNSET, UNSET, 1, done(9), false},
        {"dy 0x600000: slot 10, 4", M, 0, -0x600000, 0, 0, 0, {}, UNSET, UNSET, 4, done(10), true},
        {"0x800000 apart, fighter below: nothing", 0x800000, 0, -M, 0, 0, 0, {}, UNSET, UNSET, UNSET, 0, false},
        {"fighter up, close, hit: slot 12, held 0", M, -M, 0, 0, 0, 0, {0}, 0, UNSET, UNSET, done(12), false},
        {"fighter up, close, miss: 0x20, 1", M, -M, 0, 0, 0, 0, {1}, 0x20, 1, UNSET, 0, true},
        {"fighter up, 0x300000: 0x20, 4", 0x300000, -M, 0, 0, 0, 0, {}, 0x20, 4, UNSET, 0, true},
        {"fighter up, below 0x800000, hit: slot 4, 1", 0x600000, -0x600000, 0, 0, 0, 0, {0}, UNSET, UNSET, 1, done(4), false},
        {"fighter up, 0x800000 each: nothing", 0x800000, -0x800000, 0, 0, 0, 0, {}, UNSET, UNSET, UNSET, 0, false},
        {"fighter up, beyond 0x800000, hit: slot 4, 4", 0x800001, -0x800001, 0, 0, 0, 0, {0x40}, UNSET, UNSET, 4, done(4), false},
        {"both up, opponent higher, hit: slot 12", M, -M, -2 * M, 0, 0, 0, {0}, 0, UNSET, UNSET, done(12), false},
        {"both up, opponent higher, miss: 0, 1", M, -M, -2 * M, 0, 0, 0, {1}, 0, 1, UNSET, 0, true},
        {"both up, opponent higher, 0x300000: 0, 4", 0x300000, -M, -2 * M, 0, 0, 0, {}, 0, 4, UNSET, 0, true},
        {"both up at one height: nothing", M, -M, -M, 0, 0, 0, {}, UNSET, UNSET, UNSET, 0, false},
    };
    // clang-format on
    for (const auto &w : rows) run_case(K, w);
}

// Entries inside the routine, with its frame built (eight saves, then T and T | 0x20) and the registers
// their callers leave.
}  // namespace stage_kind37_choice_cases
