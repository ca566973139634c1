// Fighter kind A's close-range input choice of ST183.BIN (guest/common/stage_held_st183_kind_a_control.cpp),
// which ST242.BIN holds 0x1B6C lower: the roll, the far-in-depth rule, the jump-in, the parity blocks'
// distance bands and draws, the common tail's groups; the rig and the outcome check that the holders'
// own entry tests use.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace st183_kind_a_choice_cases {

// Returns copies in call order, so the registers and return point of a particular call can be
// checked by index.
inline std::vector<call_rec> choice_calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

// The opponent stands at X 512.0, so a fighter placed to its left, at most 144.0 away in these
// rows, still has a positive X.
constexpr uint32_t A = 0x060C1000u, O = 0x060C2000u, REC = 0x060C3000u, X0 = 0x02000000u;
// A marker for an input word that was not written. Zero could not serve, because some rules store
// 0: tail C1 writes 0 to HELD, and slot 11 goes with 0 in CHANGED.
constexpr uint32_t NONE = 0xEEEEu;
constexpr int32_t M = 0x10000;  // 1.0

// The draw stub captures this, so a rig must stay where it was built; a copy's stub would still
// read the first rig's script. Fill draws before running, since the stub consumes them in order.
struct choice_rig {
    guest_fixture f;
    std::vector<uint32_t> draws;
    size_t drawn = 0;
    explicit choice_rig(const sh2_module *m) : f(m) {
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.fill(REC, REC + 32, 0);
        f.put32(REC + ctl::ACTOR, A);
        f.put32(REC + ctl::OPPONENT, O);
        f.put32(O + act::X, X0);
        for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + w, NONE);
        // The opening roll passes by default, so a row exercises the rules behind it.
        f.stub_ret(game::F_0606EF58, 1);
        f.stub(game::F_0606EEFE);
        // Works as a signed absolute value, since the distance rules compare sizes whatever the
        // side.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            // On an overrun the assertion leaves the stub at once, so the script is not read past
            // its end and the test is marked as failed.
            ASSERT_LT(drawn, draws.size()) << "a draw beyond the script";
            c.r[0] = draws[drawn++];
        });
        f.c.r[4] = REC;
    }
};

// The first three are the input words after the choice, with NONE for one left alone. The slot is
// the command slot marked as completed.
struct outcome {
    uint32_t held, pressed, changed;
    int slot;  // -1 none
    bool turned;
};

inline void expect(choice_rig &r, const outcome &w, const stage_held_at &h) {
    // Every scripted draw must have been taken. Together with the stub's overrun check this fixes
    // the exact number of draws for a rule.
    EXPECT_EQ(r.drawn, r.draws.size());
    EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
    EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
    EXPECT_EQ(r.f.get16(A + act::CHANGED), w.changed);
    // Each slot takes four bytes and its completed flag is the third. Checking all of 8 to 21
    // catches a second slot set by mistake; with slot -1 every flag must be 0.
    for (int s = 8; s <= 21; ++s)
        EXPECT_EQ(r.f.get8(A + act::COMMANDS + 4 * s + 2), s == w.slot ? 1u : 0u) << s;
    const std::vector<call_rec> turns = choice_calls_to(r.f, game::F_0606EEFE);
    ASSERT_EQ(turns.size(), w.turned ? 1u : 0u);
    if (w.turned) {
        // The turn must come from the one call site whose return point this is, moved to the
        // holder's address.
        EXPECT_EQ(gt_hex(turns[0].pr), gt_hex(h.at(0x0609E6DEu)));
    }
}

// Every rule, at the module `h` holding the choice at its shift.
inline void st183_kind_a_choice_rules(const stage_held_at &h) {
    // dx and dz are the fighter's offsets from the opponent, in 16.16. sh and sf are its height
    // and floor, oh and of the opponent's. The floors are 0 in every row, and a negative height is
    // up in the air.
    struct row {
        const char *name;
        int32_t dx, dz, sh, sf, oh, of;
        int16_t points;
        uint8_t facing;
        std::vector<uint32_t> draws;
        outcome want;
    };
    // Rows sit on the edges of the rules: a depth of 16.0 is still close while one unit more is
    // far, and 129 points pass where 128 do not. In the rows named odd or even the first draw
    // picks the block, 1 or 0x11 for odd and 2 for even, and later draws decide hits: after 2, an
    // 8 hits E1 and a 1 misses it. A negative dx puts the opponent toward larger X, so the
    // direction is 0x80 and not 0x40, and a jump-in adds 0x10, giving 0x90 or 0x50.
    const row rows[] = {
        {"far in depth, points above 128: slot 8",
         64 * M,
         16 * M + 1,
         0,
         0,
         0,
         0,
         129,
         0,
         {0x10},
         {NONE, NONE, 0x1000, 8, false}},
        {"far in depth, points 128: nothing",
         64 * M,
         16 * M + 1,
         0,
         0,
         0,
         0,
         128,
         0,
         {},
         {NONE, NONE, NONE, -1, false}},
        {"16.0 in depth is close; jump-in at equal-side X",
         144 * M,
         16 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         {0x20},
         {0x50, NONE, NONE, -1, false}},
        {"jump-in toward larger X", -144 * M, 0, 0, 0, 0, 0, 0, 0, {0x30}, {0x90, NONE, NONE, -1, false}},
        {"odd, below 56.0: the direction and 4",
         -32 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {1},
         {0x80, 4, NONE, -1, true}},
        {"odd, 80.0 to 96.0: the direction and 1",
         88 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {1},
         {0x40, 1, NONE, -1, true}},
        {"odd, 96.0 to 128.0: O5's draw misses, O6",
         112 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {1, 1},
         {0x40, 4, NONE, -1, true}},
        {"odd, 128.0 to 192.0: O5 hits slot 15 by the facing",
         160 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         {0x11, 0x10},
         {NONE, NONE, 1, 15, false}},
        {"odd, 192.0 to 256.0: O7 hits slot 14",
         224 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {1, 0x20},
         {NONE, NONE, 4, 14, false}},
        {"odd, 256.0 to 512.0, points 64: no draw, the tail finds nothing",
         300 * M,
         0,
         0,
         0,
         0,
         0,
         64,
         0,
         {1},
         {NONE, NONE, NONE, -1, false}},
        {"odd, 256.0 to 512.0, points 65: O9 hits slot 16",
         300 * M,
         0,
         0,
         0,
         0,
         0,
         65,
         0,
         {1, 0x10},
         {NONE, NONE, 0x1000, 16, false}},
        {"even, below 64.0: E1 hits slot 21 by the facing",
         40 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         {2, 8},
         {NONE, NONE, 4, 21, false}},
        {"even, below 56.0, E1 misses: crouch and 1",
         40 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {2, 1},
         {0x20, 1, NONE, -1, true}},
        {"even, 56.0 to 64.0, E1 misses: E2", 60 * M, 0, 0, 0, 0, 0, 0, 0, {2, 1}, {0x20, 4, NONE, -1, true}},
        {"even, 80.0 to 128.0 at equal X side: slot 11",
         100 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {2, 0},
         {NONE, NONE, 0, 11, false}},
        {"even, toward larger X: slot 10", -100 * M, 0, 0, 0, 0, 0, 0, 0, {2, 0}, {NONE, NONE, 0, 10, false}},
        {"even, E3 misses, points 65: E4 hits slot 8 and turns",
         100 * M,
         0,
         0,
         0,
         0,
         0,
         65,
         0,
         {2, 1, 0},
         {NONE, NONE, 0x1000, 8, true}},
        {"even, 384.0 to 512.0, points 65: E5 hits slot 9",
         400 * M,
         0,
         0,
         0,
         0,
         0,
         65,
         0,
         {2, 0x10},
         {NONE, NONE, 0x1000, 9, true}},
        {"tail A: slot 9 close under an airborne opponent",
         16 * M,
         0,
         0,
         0,
         -64 * M,
         0,
         65,
         0,
         {0},
         {NONE, NONE, 0x1000, 9, true}},
        {"tail A2: slot 8 with 1", 48 * M, 0, 0, 0, -64 * M, 0, 0, 0, {}, {NONE, NONE, 1, 8, true}},
        {"tail A3: slot 8 with 4", 100 * M, 0, 0, 0, -100 * M, 0, 0, 0, {}, {NONE, NONE, 4, 8, true}},
        {"tail B1: crouch and 1 from above",
         32 * M,
         0,
         -64 * M,
         0,
         0,
         0,
         0,
         0,
         {},
         {0x20, 1, NONE, -1, true}},
        {"tail B at 128.0 each: neither draw, C not met",
         128 * M,
         0,
         -128 * M,
         0,
         0,
         0,
         0,
         0,
         {},
         {NONE, NONE, NONE, -1, false}},
        {"tail B4: slot 14 with 4", 144 * M, 0, -144 * M, 0, 0, 0, 0, 0, {0}, {NONE, NONE, 4, 14, false}},
        {"tail C1: 0 and 1 under a higher opponent",
         32 * M,
         0,
         -16 * M,
         0,
         -80 * M,
         0,
         0,
         0,
         {},
         {0, 1, NONE, -1, true}},
        {"tail C3: slot 15 with 1",
         112 * M,
         0,
         -16 * M,
         0,
         -128 * M,
         0,
         0,
         1,
         {0},
         {NONE, NONE, 1, 15, false}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // A new rig for each row, so that flags, input words and the draw position do not carry
        // over.
        choice_rig r(h.m);
        // The sum is unsigned and wraps, so a negative dx works: -144.0 gives 368.0.
        r.f.put32(A + act::X, X0 + (uint32_t)w.dx);
        r.f.put32(A + act::DEPTH, (uint32_t)w.dz);
        r.f.put32(A + act::HEIGHT, (uint32_t)w.sh);
        r.f.put32(A + act::FLOOR, (uint32_t)w.sf);
        r.f.put32(O + act::HEIGHT, (uint32_t)w.oh);
        r.f.put32(O + act::FLOOR, (uint32_t)w.of);
        r.f.put16(A + act::GAUGE, (uint16_t)w.points);
        r.f.put8(A + act::FACING, w.facing);
        // The script must be in place before the run below; an empty one makes any draw a failure.
        r.draws = w.draws;
        // The entry is given as ST183's address and moved by the holder's shift.
        r.f.run(h.at(0x0609E194u));
        expect(r, w.want, h);
    }
    // A failed roll: nothing, no draw.
    choice_rig r(h.m);
    // Answers 0x100 where the rig's default answers 1. The choice must then stop before its first
    // draw, leaving the three words at NONE and no slot set.
    r.f.stub_ret(game::F_0606EF58, 0x100);
    r.f.run(h.at(0x0609E194u));
    expect(r, {NONE, NONE, NONE, -1, false}, h);
}

}  // namespace st183_kind_a_choice_cases
