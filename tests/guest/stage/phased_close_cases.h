// The phased control task's close-range decision that ST091.BIN holds at its own addresses and ST152.BIN
// (its character A) 0x24A4 lower, one body for both (guest/common/stage_held_phased_control.cpp): the
// roll and the depth gate, the jump chance, the ground choices by the draw's low bit, the distance and
// the difficulty, and the choices by height. Each module's test names its module and shift and
// runs these cases; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"
#include "stage/held_at.h"

namespace stage_phased_close_cases {

// The calls to `addr`, in order, with the registers they were entered with.
inline std::vector<call_rec> held_calls_to(const guest_fixture &f, uint32_t addr) {
    // The result holds copies of the matching records, so an index counts calls to this address
    // alone: element 0 is the first such call even when division or random draws were recorded
    // before it. An empty vector means the address was not called.
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

// The control record, its actor and the opponent. The two actors must not overlap: A plus the 440
// bytes the rig clears ends at 0x060C11B8, below OPP.
constexpr uint32_t R = 0x060C2000u, A = 0x060C1000u, OPP = 0x060C1400u;
// 128.0 with 16 fraction bits. Heights shrink upwards, so a row puts a fighter 95.0 above the
// floor with F - 0x5F0000; the highest one used, F - 0x7F0000, still leaves a positive 1.0.
constexpr int32_t F = 0x00800000;  // a floor level

struct rig {
    guest_fixture f;
    explicit rig(const stage_held_at &k) : f(k.m) {
        // Signed quotient and, below, remainder: the dividend comes in R1, the divisor in R0, and
        // the result goes back in R0. A zero divisor gives 0, since dividing by it on the host
        // would be undefined.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        f.fill(R, R + 36, 0);
        for (uint32_t a : {A, OPP}) f.fill(a, a + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put32(R + ctl::OPPONENT, OPP);
        // Absolute value of R4. The negation is done unsigned, so 0x80000000 wraps to itself
        // instead of overflowing.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // The turn writes no memory here, so the pad words checked afterwards are those of the
        // press itself. It spoils R4, so code that went on using R4 as the actor after this call
        // would miss the actor.
        f.stub(game::F_0606EEFE, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
        // Marker values, not real input: a row that expects 0x1111 and 0x2222 afterwards shows
        // that neither word was written, which a cleared word could not tell from a written 0.
        f.put16(A + act::HELD, 0x1111);
        f.put16(A + act::PRESSED, 0x2222);
    }
};

// One case: the positions and random draws going in, and the press and pad words expected out.
// Distances have 16 fraction bits, so 0x1F0000 is 31.0.
struct row {
    const char *name;
    uint8_t level;  // the difficulty byte
    uint32_t roll;
    // Only the actor gets a depth; the opponent's stays 0 from the rig, so dz is the whole
    // difference in depth.
    int32_t ax, ah, ox, oh, dz;  // both floors at F
    std::vector<uint32_t> draws;
    // This follows the call to the turn, not the held word: the jump rows change held and still
    // have false here.
    bool pressed;  // a press (and the turn) happened
    uint16_t held, newly;
};

inline void check(const stage_held_at &k, const row &w) {
    SCOPED_TRACE(w.name);
    rig g(k);
    g.f.put8(k0::DIFFICULTY, w.level);
    g.f.stub_ret(game::F_0606EF58, w.roll);
    // The script is spelled out by count, and the last case passes exactly three values, so a row
    // may list at most three draws; a fourth would need a case of its own.
    switch (w.draws.size()) {
    case 0: g.f.random_script({}); break;
    case 1: g.f.random_script({w.draws[0]}); break;
    case 2: g.f.random_script({w.draws[0], w.draws[1]}); break;
    default: g.f.random_script({w.draws[0], w.draws[1], w.draws[2]}); break;
    }
    g.f.put32(A + act::X, (uint32_t)w.ax);
    g.f.put32(A + act::HEIGHT, (uint32_t)w.ah);
    g.f.put32(A + act::FLOOR, (uint32_t)F);
    g.f.put32(A + act::DEPTH, (uint32_t)w.dz);
    g.f.put32(OPP + act::X, (uint32_t)w.ox);
    g.f.put32(OPP + act::HEIGHT, (uint32_t)w.oh);
    g.f.put32(OPP + act::FLOOR, (uint32_t)F);
    g.f.c.r[4] = R;
    // k.at moves the model's address to the module under test; the kernel and GAME.BIN addresses
    // are used unshifted.
    g.f.run(k.at(st091::F_0609C840));
    // The count must match exactly, so a row also fixes which branches draw: an extra draw fails
    // as much as one left unused.
    EXPECT_EQ(g.f.draws(), (int)w.draws.size());
    EXPECT_EQ(g.f.get16(A + act::HELD), w.held);
    EXPECT_EQ(g.f.get16(A + act::PRESSED), w.newly);
    const std::vector<call_rec> turn = held_calls_to(g.f, game::F_0606EEFE);
    // A fatal check, because turn[0] is read below. It leaves only this function, so the caller's
    // remaining rows still run.
    ASSERT_EQ(turn.size(), w.pressed ? 1u : 0u);
    if (w.pressed) {
        EXPECT_EQ(turn[0].r[4], A);
        EXPECT_EQ(turn[0].r[5], OPP);
    }
    // The roll is expected in every row, also where it fails or the depth gate stops the decision;
    // at(0) throws if it was never made.
    EXPECT_EQ(held_calls_to(g.f, game::F_0606EF58).at(0).r[4], A);
    // The span runs from the held word to the end of the 16-bit pressed word; a write elsewhere in
    // the records fails the case.
    g.f.expect_ram_only({{A + act::HELD, A + act::PRESSED + 2}});
}

inline void gates_and_jump(const stage_held_at &k) {
    // A roll of 0x100 fails and 1 passes, so the low byte counts. The jump draw comes only between
    // 128.0 and 160.0, both excluded: at 144.0 a draw of 0x10 jumps, holding 0x80 (toward +X) with
    // 0x10, while 0x11 does not and a second draw goes to the ground choices. At exactly 128.0 the
    // single draw is already the ground one.
    const row rows[] = {
        {"a failed roll draws nothing", 2, 0x100, 0, F, 0x100000, F, 0, {}, false, 0x1111, 0x2222},
        {"beyond 16.0 in depth", 2, 1, 0, F, 0x100000, F, 0x00100001, {}, false, 0x1111, 0x2222},
        {"16.0 in depth decides", 2, 1, 0, F, 0x100000, F, 0x00100000, {1}, true, 0, 1},
        {"128.0 exactly: no jump draw", 0, 1, 0, F, 0x800000, F, 0, {1}, false, 0x1111, 0x2222},
        {"the jump toward +X holds only", 0, 1, 0, F, 0x900000, F, 0, {0x10}, false, 0x0090, 0x2222},
        {"the jump toward -X", 0, 1, 0x9FFFFF, F, 0, F, 0, {0x20}, false, 0x0050, 0x2222},
        {"no jump, then nothing", 0, 1, 0, F, 0x900000, F, 0, {0x11, 1}, false, 0x1111, 0x2222},
        {"160.0 exactly: no jump draw", 0, 1, 0xA00000, F, 0, F, 0, {0}, false, 0x1111, 0x2222},
    };
    for (const row &w : rows) check(k, w);
}

inline void ground_choices(const stage_held_at &k) {
    // The first draw picks the side: 1 is odd, 2 even. The odd side needs no more draws; at 63.0
    // it gives 0x80 and button 1. On the even side level 0 acts only below 32, level 2 acts up to
    // 80 without drawing, and level 1 draws again: at 47.0, {2, 0x30} takes the first chance,
    // while {2, 1, 0x10} misses it and takes the second, 0x20 with button 4.
    const row rows[] = {
        {"odd, close", 0, 1, 0, F, 0x1F0000, F, 0, {1}, true, 0, 1},
        {"odd, below 48", 0, 1, 0, F, 0x2F0000, F, 0, {1}, true, 0, 4},
        {"odd, below 64, toward +X", 0, 1, 0, F, 0x3F0000, F, 0, {1}, true, 0x80, 1},
        {"odd, below 80, toward -X", 0, 1, 0x4F0000, F, 0, F, 0, {1}, true, 0x40, 4},
        {"odd, 80: nothing", 0, 1, 0, F, 0x500000, F, 0, {1}, false, 0x1111, 0x2222},
        {"even, close, any level", 0, 1, 0, F, 0x1F0000, F, 0, {2}, true, 0x20, 1},
        {"even, level 0, below 80: nothing", 0, 1, 0, F, 0x4F0000, F, 0, {2}, false, 0x1111, 0x2222},
        {"even, level 0, 32 on one floor: nothing", 0, 1, 0, F, 0x200000, F, 0, {2}, false, 0x1111, 0x2222},
        {"even, level 2, 32", 2, 1, 0, F, 0x200000, F, 0, {2}, true, 0xA0, 1},
        {"even, level 2, 48, toward -X", 2, 1, 0x300000, F, 0, F, 0, {2}, true, 0x20, 4},
        {"even, level 2, below 80", 2, 1, 0x4FFFFF, F, 0, F, 0, {2}, true, 0x60, 4},
        {"even, level 2, 80: nothing", 2, 1, 0, F, 0x500000, F, 0, {2}, false, 0x1111, 0x2222},
        {"even, level 1, below 48, first chance", 1, 1, 0, F, 0x2F0000, F, 0, {2, 0x30}, true, 0xA0, 1},
        {"even, level 1, below 48, then the crouch", 1, 1, 0, F, 0x2F0000, F, 0, {2, 1, 0x10}, true, 0x20, 4},
        {"even, level 1, below 64, crouch", 1, 1, 0, F, 0x3F0000, F, 0, {2, 0}, true, 0x20, 4},
        {"even, level 1, below 64, crouch toward", 1, 1, 0, F, 0x3F0000, F, 0, {2, 1, 0x20}, true, 0xA0, 4},
        {"even, level 1, below 64, nothing", 1, 1, 0, F, 0x3F0000, F, 0, {2, 1, 1}, false, 0x1111, 0x2222},
        {"even, level 1, below 80, chance", 1, 1, 0, F, 0x4F0000, F, 0, {2, 0x40}, true, 0xA0, 4},
        {"even, level 1, below 80, nothing", 1, 1, 0, F, 0x4F0000, F, 0, {2, 1}, false, 0x1111, 0x2222},
    };
    for (const row &w : rows) check(k, w);
}

// Ground choices that give nothing fall to the choices by height; either off its floor skips them.
inline void by_height(const stage_held_at &k) {
    // No row has a draw, so with either fighter off the floor the decision is fixed by distance
    // and height. At 31.0 apart an opponent 95.0 up gives 0xA0 and button 1, but one 96.0 up gives
    // 0 and button 4. With both airborne their heights are compared with each other, and equal
    // heights give nothing.
    const row rows[] = {
        {"opponent airborne, close", 0, 1, 0, F, 0x1F0000, F - 0x5F0000, 0, {}, true, 0xA0, 1},
        {"opponent airborne, close and 96 high", 0, 1, 0, F, 0x1F0000, F - 0x600000, 0, {}, true, 0, 4},
        {"opponent airborne, below 64 and 128", 0, 1, 0, F, 0x3F0000, F - 0x7F0000, 0, {}, true, 0, 4},
        {"opponent high, below 96", 0, 1, 0, F, 0x5F0000, F - 0x610000, 0, {}, true, 0x20, 4},
        {"opponent 96 high exactly, 64 apart: nothing",
         0,
         1,
         0,
         F,
         0x400000,
         F - 0x600000,
         0,
         {},
         false,
         0x1111,
         0x2222},
        {"fighter higher, close", 0, 1, 0, F - 0x4F0000, 0x2F0000, F, 0, {}, true, 0x20, 1},
        {"fighter higher, below 96", 0, 1, 0, F - 0x5F0000, 0x5F0000, F, 0, {}, true, 0x20, 4},
        {"both airborne, opponent higher", 0, 1, 0, F - 0x100000, 0x2F0000, F - 0x200000, 0, {}, true, 0, 1},
        {"both airborne, level: nothing",
         0,
         1,
         0,
         F - 0x100000,
         0x2F0000,
         F - 0x100000,
         0,
         {},
         false,
         0x1111,
         0x2222},
    };
    for (const row &w : rows) check(k, w);
}

// A press that the turn replaces: facing away, the turn leaves a pure turn.
inline void facing_away_ends_as_a_turn(const stage_held_at &k) {
    rig g(k);
    // Takes the place of the rig's turn, and unlike it writes the pad words, but only for an actor
    // that faces 1 with the opponent toward +X.
    g.f.stub(game::F_0606EEFE, [&](sh2_ctx &c) {
        if (g.f.get8(c.r[4] + act::FACING) == 1 &&
            (int32_t)g.f.get32(c.r[4] + act::X) < (int32_t)g.f.get32(c.r[5] + act::X)) {
            g.f.put16(c.r[4] + act::HELD, 0x0080);
            g.f.put16(c.r[4] + act::PRESSED, 0);
        }
    });
    g.f.stub_ret(game::F_0606EF58, 1);
    g.f.random_script({1});
    g.f.put8(A + act::FACING, 1);
    // 63.0 apart with an odd draw would press 0x80 and button 1. Both heights and floors stay 0,
    // so both fighters stand on the floor.
    g.f.put32(OPP + act::X, 0x3F0000);
    g.f.c.r[4] = R;
    g.f.run(k.at(st091::F_0609C840));
    EXPECT_EQ(g.f.get16(A + act::HELD), 0x0080u);
    // This shows the order: had the turn come before the press, the pressed word would be 1. The
    // held word is 0x0080 either way and could not tell.
    EXPECT_EQ(g.f.get16(A + act::PRESSED), 0u);
}

}  // namespace stage_phased_close_cases

// The cases as tests of one suite for module k.
#define STAGE_PHASED_CLOSE_TESTS(suite, k)                                                                   \
    TEST(suite, GatesAndJump) {                                                                              \
        stage_phased_close_cases::gates_and_jump(k);                                                         \
    }                                                                                                        \
    TEST(suite, GroundChoices) {                                                                             \
        stage_phased_close_cases::ground_choices(k);                                                         \
    }                                                                                                        \
    TEST(suite, ByHeight) {                                                                                  \
        stage_phased_close_cases::by_height(k);                                                              \
    }                                                                                                        \
    TEST(suite, FacingAwayEndsAsATurn) {                                                                     \
        stage_phased_close_cases::facing_away_ends_as_a_turn(k);                                             \
    }
