// The fifth character kind's control task: the front routine's states, the fighting decision, the
// approach to the partner and the partner decision, run from GAME.BIN's table with the kernel's
// services and the common control steps stubbed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// Four blocks 0x200 bytes apart: C holds the control record, A the actor it drives, P the partner
// and O an opponent. The highest offset used is the word at 422, so blocks laid out this way never
// overlap; a field at 512 or beyond would land in the next block.
constexpr uint32_t C = GT_SCRATCH, A = GT_SCRATCH + 0x200, P = GT_SCRATCH + 0x400, O = GT_SCRATCH + 0x600;
constexpr uint32_t FRONT = 0x0608A24C, FIGHT = 0x0608A434, APPROACH = 0x0608A6FC, PARTNER = 0x0608A846;
// These are guest routines that the tests stub or look for in the call log, except SUPPRESS, which
// is a byte in guest memory that FrontStates sets to 0 or 1.
constexpr uint32_t RESET = 0x0606C5F0, CLEAR = 0x0606C612, RANDOM_OPPONENT = 0x0606ECF2, COMMON = 0x0606C70E,
                   NEAREST = 0x0606EA28, ROLL = 0x0606EF58, TURN = 0x0606EEFE, FREE = 0x060093FA,
                   ABS = 0x0601BBBC, SUPPRESS = 0x0601DD73;
// Any value works as long as no row expects it as a result. It lets a check tell a pad word that
// was cleared to 0 from one that was never written.
constexpr uint16_t U = 0x5555;  // a pad word left alone

// Reduces the call log to the order of the control steps. Calls to ABS and 0x06012336 are dropped
// so the expected lists stay short; tests that check those arguments read f.calls directly.
std::vector<uint32_t> targets(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (auto &k : f.calls)
        if (k.addr != ABS && k.addr != 0x06012336) v.push_back(k.addr);
    return v;
}

// The three words are separate outputs: the decisions write 418 as held and 420 as pressed, while
// 422 is only cleared by the front routine or copied from the partner.
void pads(guest_fixture &f, uint32_t actor, uint16_t v) {
    for (uint32_t off : {418u, 420u, 422u}) f.put16(actor + off, v);
}

// A record in `state` controlling actor A (in play) with partner P (in play).
void record(guest_fixture &f, uint16_t state) {
    // The fill spans all four blocks, so it has to come before every other write. Fields a test
    // doesn't set, such as the countdown at C + 24 or all of O, therefore start at zero, and
    // callers must apply their own values after record().
    f.fill(C, C + 0x800, 0);
    f.put16(C + 2, state);
    f.put32(C + 8, A);
    f.put32(C + 20, P);
    // A nonzero word at +0 together with 1 at +2 makes a character count as in play. FrontStates
    // breaks one of the two at a time, with 0 at +0 or 2 at +2, to reach the ending paths.
    f.put16(A + 0, 3);
    f.put16(A + 2, 1);
    f.put16(P + 0, 3);
    f.put16(P + 2, 1);
    pads(f, A, U);
    // The routines under test take the record's address in r4.
    f.c.r[4] = C;
}

void abs_service(guest_fixture &f) {
    // The negation is done on unsigned values, so it is defined for every input: 0xFFFE0000 gives
    // 0x20000, and 0x80000000 comes back unchanged.
    f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
}

TEST(Kind5Task, FrontStates) {
    struct {
        const char *name;
        uint16_t state;
        // In states 0 and 16 a set byte skips the frame's work and leaves the pads alone. States
        // 17 and 18 use it to switch: 17 moves to 18 when it is set, 18 moves to 17 when it is
        // clear, and the switching frame makes no calls.
        bool suppressed;
        // Signed, because a countdown at or below zero counts as run out: 0 and -3 both draw a new
        // target, while 5 just drops to 4.
        int16_t timer;
        uint16_t actor_state, actor_len, partner_state;
        uint32_t random_opponent, nearest;
        std::vector<uint32_t> want;
        // The record ends at 49 whenever FREE is called, whether from 0, 16, 48 or 49. State 50 is
        // left alone even with an ended actor.
        uint16_t state_after, pad_after;
        bool tail;                   // the last call is a tail jump
        bool drops_partner = false;  // the approach clears the partner
    } rows[] = {
        {"0: waits for the actor", 0, false, 0, 0, 3, 1, 0, 0, {}, 0, 0, false},
        {"0: stands the actor", 0, false, 7, 1, 3, 1, 0, 0, {RESET}, 16, 0, false},
        {"0 suppressed: the pads stay", 0, true, 0, 1, 3, 1, 0, 0, {}, 0, U, false},
        {"16: a new target, the common input, the decision",
         16,
         false,
         0,
         1,
         3,
         1,
         P,
         O,
         {RANDOM_OPPONENT, COMMON, NEAREST, FIGHT},
         16,
         0,
         true},
        {"16: a negative countdown also draws",
         16,
         false,
         -3,
         1,
         3,
         1,
         0,
         O,
         {RANDOM_OPPONENT, NEAREST, FIGHT},
         16,
         0,
         true},
        {"16: counting down, no target, no opponent", 16, false, 5, 1, 3, 1, 0, 0, {NEAREST}, 16, 0, false},
        {"16 suppressed: the pads stay", 16, true, 0, 1, 3, 1, 0, O, {}, 16, U, false},
        {"17: the approach, then the partner decision",
         17,
         false,
         0,
         1,
         3,
         1,
         0,
         0,
         {APPROACH, PARTNER},
         17,
         0,
         true},
        {"17: no partner left after the approach",
         17,
         false,
         0,
         1,
         3,
         1,
         0,
         0,
         {APPROACH},
         17,
         0,
         false,
         true},
        {"17 suppressed: switches to 18", 17, true, 0, 1, 3, 1, 0, 0, {}, 18, U, false},
        {"18 clear: switches to 17", 18, false, 0, 1, 3, 1, 0, 0, {}, 17, U, false},
        {"18: only the approach", 18, true, 0, 1, 3, 1, 0, 0, {APPROACH}, 18, 0, true},
        {"17: the partner ended", 17, false, 0, 1, 3, 2, 0, 0, {}, 17, U, false},
        {"16: the actor ended: freed in this frame", 16, true, 0, 2, 3, 1, 0, 0, {FREE}, 49, U, true},
        {"0: the actor's run freed", 0, false, 0, 1, 0, 1, 0, 0, {FREE}, 49, U, true},
        {"48", 48, false, 0, 1, 3, 1, 0, 0, {FREE}, 49, U, true},
        {"49", 49, false, 0, 1, 3, 1, 0, 0, {FREE}, 49, U, true},
        {"50 with the actor ended: nothing", 50, false, 0, 2, 3, 1, 0, 0, {}, 50, U, false},
        {"20: nothing", 20, false, 0, 1, 3, 1, 0, 0, {}, 20, U, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        record(f, r.state);
        f.put8(SUPPRESS, r.suppressed ? 1 : 0);
        f.put16(C + 24, (uint16_t)r.timer);
        f.put16(A + 2, r.actor_state);
        f.put16(A + 0, r.actor_len);
        f.put16(P + 2, r.partner_state);
        // The fields the routine should overwrite start with junk, so that a zero or a null
        // opponent found afterwards must have been stored by the routine and is not left over from
        // the fill.
        f.put8(A + 86, 0x77);
        f.put32(A + 136, 0x12345678);
        f.put32(A + 140, 0x12345678);
        f.put32(C + 16, 0xDDDD);
        for (uint32_t a : {RESET, COMMON, FIGHT, PARTNER, FREE}) f.stub(a);
        // Wrecking r4 imitates a callee that doesn't preserve it. The front routine has to reload
        // C before it goes on to PARTNER, or the argument check below sees 0xBAD.
        f.stub(APPROACH, [&r](sh2_ctx &c) {
            c.r[4] = 0xBAD;
            // Clearing the partner in the middle of the frame proves that C + 20 is read again
            // after the approach; with a value kept from before, PARTNER would still be called.
            if (r.drops_partner) sh2_bus_wr32(C + 20, 0);
        });
        f.stub_ret(RANDOM_OPPONENT, r.random_opponent);
        f.stub_ret(NEAREST, r.nearest);
        f.random_script({0x1234567});
        f.run(FRONT);
        EXPECT_EQ(targets(f), r.want);
        for (auto &k : f.calls) {
            if (k.addr == 0x06012336) continue;
            // RESET and the two searches work on the actor, while the other steps and FREE take
            // the control record.
            bool actor_arg = k.addr == RESET || k.addr == RANDOM_OPPONENT || k.addr == NEAREST;
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(actor_arg ? A : C)) << gt_hex(k.addr);
        }
        if (r.tail) {
            // The return address is still the one the fixture started with, so the callee returns
            // straight to the front routine's caller. A plain call would have put an address
            // inside the routine there.
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR) << "a tail jump";
        }
        EXPECT_EQ(f.get16(C + 2), r.state_after);
        for (uint32_t off : {418u, 420u, 422u}) EXPECT_EQ(f.get16(A + off), r.pad_after) << "+" << off;
        // Only the row that stands the actor up has RESET as its sole call. It puts the actor in
        // action 16, which ApproachDecision later needs for a join, and zeroes the countdown that
        // was 7.
        if (r.want == std::vector<uint32_t>{RESET}) {
            EXPECT_EQ(f.get8(A + 86), 16u);
            EXPECT_EQ(f.get8(A + 263), 2u);
            EXPECT_EQ(f.get32(A + 136), 0u);
            EXPECT_EQ(f.get32(A + 140), 0u);
            EXPECT_EQ(f.get16(C + 24), 0u);
        }
        if (!r.want.empty() && r.want[0] == RANDOM_OPPONENT) {
            // The drawn opponent is stored even when it is null, as in the row with the countdown
            // at -3.
            EXPECT_EQ(f.get32(C + 12), r.random_opponent);
            // The mask has a gap at bits 8 and 9 of the range below 0x400, so it isn't a plain
            // modulo: 0x567 & 0x4FF gives 0x467. The new countdown can be 0 to 0xFF or 0x400 to
            // 0x4FF.
            EXPECT_EQ(f.get16(C + 24), 0x1234567u & 0x4FFu);
        } else if (r.state == 16 && r.want == std::vector<uint32_t>{NEAREST}) {
            EXPECT_EQ(f.get16(C + 24), 4u);
        }
        // The nearest opponent is stored before the decision is taken, and a null result replaces
        // the old 0xDDDD too. Frames that are suppressed or that free the record never reach the
        // search.
        if (r.state == 16 && !r.want.empty() && r.want.back() != FREE) {
            EXPECT_EQ(f.get32(C + 16), r.nearest);
        }
        if (!r.want.empty() && r.want[0] == APPROACH) {
            // The partner is copied to C + 12 as the approach's target. This holds in the row
            // where the approach clears C + 20 as well, so the copy doesn't depend on that field
            // afterwards.
            EXPECT_EQ(f.get32(C + 12), P);
        }
        EXPECT_EQ(f.get16(A + 2), r.partner_state >= 2 ? 2u : r.actor_state)
            << "a lost partner ends the actor";
    }
}

struct fight_case {
    const char *name;
    uint32_t roll;
    // Positions are 16.16 fixed point, so 0x100000 is 16.0. A depth difference of exactly 16.0
    // still counts as the same line, and one unit more does not.
    int32_t dx, dz;                      // O's X and depth minus A's
    // Smaller values are higher up: -0x500000 is 80.0 above a floor at 0. With either character
    // off its floor the choice comes from distance and height alone and draws no random numbers.
    int32_t a_h, a_floor, o_h, o_floor;  // heights and floors
    // The number of values is checked as well as their effect. Between 128.0 and 160.0 a first
    // draw decides on the hold when its low four bits are zero, as with 0x30; a miss such as 1 is
    // followed by the parity draw.
    std::vector<uint32_t> randoms;
    // In held, 0x80 points towards larger X and 0x40 towards smaller X, combined with other bits:
    // the hold is 0x90 with the opponent at +144.0 and 0x50 just under 160.0 the other way.
    uint16_t held, pressed;  // U: not written
    bool turn;
};

TEST(Kind5Task, FightingDecision) {
    const fight_case rows[] = {
        {"a failed roll decides nothing", 0x100, 0x100000, 0, 0, 0, 0, 0, {}, U, U, false},
        {"another depth line", 1, 0x100000, 0x100001, 0, 0, 0, 0, {}, U, U, false},
        {"16.0 in depth is the same line", 1, 0x100000, -0x100000, 0, 0, 0, 0, {0}, 0x20, 0x01, true},
        {"between 128.0 and 160.0, one in 16: hold only", 1, 0x900000, 0, 0, 0, 0, 0, {0x30}, 0x90, U, false},
        {"the hold towards smaller X", 1, -0x9FFFFF, 0, 0, 0, 0, 0, {0x10}, 0x50, U, false},
        {"exactly 128.0: no hold draw, nothing", 1, 0x800000, 0, 0, 0, 0, 0, {0}, U, U, false},
        {"160.0: the parity draw only", 1, 0xA00000, 0, 0, 0, 0, 0, {0}, U, U, false},
        {"the hold draw missed, the ladder has nothing", 1, 0x9FFFFF, 0, 0, 0, 0, 0, {1, 0}, U, U, false},
        {"below 32.0, even", 1, 0x1FFFFF, 0, 0, 0, 0, 0, {2}, 0x20, 0x01, true},
        {"below 32.0, odd", 1, 0x100000, 0, 0, 0, 0, 0, {3}, 0x00, 0x01, true},
        {"below 48.0, even", 1, 0x200000, 0, 0, 0, 0, 0, {0}, 0xA0, 0x01, true},
        {"below 48.0, odd", 1, 0x2FFFFF, 0, 0, 0, 0, 0, {1}, 0x00, 0x04, true},
        {"below 64.0, even", 1, 0x300000, 0, 0, 0, 0, 0, {0}, 0x20, 0x04, true},
        {"below 64.0, odd, towards smaller X", 1, -0x3FFFFF, 0, 0, 0, 0, 0, {1}, 0x40, 0x01, true},
        {"level in X counts as smaller", 1, 0, 0, 0, 0, 0, 0, {1}, 0x00, 0x01, true},
        {"below 80.0, even", 1, 0x400000, 0, 0, 0, 0, 0, {0}, 0xA0, 0x04, true},
        {"below 80.0, odd", 1, 0x4FFFFF, 0, 0, 0, 0, 0, {1}, 0x80, 0x04, true},
        {"opponent above, close and low: the rising attack",
         1,
         0x100000,
         0,
         0,
         0,
         -0x500000,
         0,
         {},
         0xA0,
         0x01,
         true},
        {"opponent above, close, higher", 1, 0x100000, 0, 0, 0, -0x700000, 0, {}, 0x00, 0x04, true},
        {"opponent above, close, very high", 1, 0x100000, 0, 0, 0, -0x900000, 0, {}, 0x20, 0x04, true},
        {"opponent above, below 64.0", 1, 0x300000, 0, 0, 0, -0x7FFFFF, 0, {}, 0x00, 0x04, true},
        {"opponent above, below 64.0, very high", 1, 0x300000, 0, 0, 0, -0x800000, 0, {}, 0x20, 0x04, true},
        {"opponent above, below 96.0, high", 1, 0x500000, 0, 0, 0, -0x600001, 0, {}, 0x20, 0x04, true},
        {"opponent above, below 96.0, 96.0 up: nothing", 1, 0x500000, 0, 0, 0, -0x600000, 0, {}, U, U, false},
        {"opponent above, far: nothing", 1, 0x600000, 0, 0, 0, -0x700000, 0, {}, U, U, false},
        {"own higher, close", 1, 0x2FFFFF, 0, -0x4FFFFF, 0, 0, 0, {}, 0x20, 0x01, true},
        {"own higher, farther", 1, 0x300000, 0, -0x100000, 0, 0, 0, {}, 0x20, 0x04, true},
        {"own higher, too far", 1, 0x600000, 0, -0x100000, 0, 0, 0, {}, U, U, false},
        {"both up, own lower, close", 1, 0x100000, 0, -0x100000, 0, -0x500000, 0, {}, 0x00, 0x01, true},
        {"both up, own lower, farther", 1, 0x500000, 0, -0x100000, 0, -0x600000, 0, {}, 0x00, 0x04, true},
        {"own up, opponent on a higher floor: nothing",
         1,
         0x100000,
         0,
         -0x100000,
         0,
         -0x200000,
         -0x200000,
         {},
         U,
         U,
         false},
        {"own below its floor, opponent on its floor", 1, 0x100000, 0, 0x100000, 0, 0, 0, {}, U, U, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        record(f, 16);
        f.put32(C + 16, O);
        f.put32(A + 124, 0x01000000);
        // The actor sits at X 256.0 and depth 64.0, so the negative differences in the rows still
        // give the opponent positive coordinates.
        f.put32(O + 124, 0x01000000 + (uint32_t)r.dx);
        f.put32(A + 132, 0x00400000);
        f.put32(O + 132, 0x00400000 + (uint32_t)r.dz);
        f.put32(A + 128, (uint32_t)r.a_h);
        f.put32(A + 120, (uint32_t)r.a_floor);
        f.put32(O + 128, (uint32_t)r.o_h);
        f.put32(O + 120, (uint32_t)r.o_floor);
        abs_service(f);
        f.stub_ret(ROLL, r.roll);
        f.stub(TURN);
        f.random_script(std::initializer_list<uint32_t>{});
        // The script takes a braced list, so the vector is unpacked by size. Only one or two
        // values are handled; a row with three would need another branch here.
        if (r.randoms.size() == 1) f.random_script({r.randoms[0]});
        if (r.randoms.size() == 2) f.random_script({r.randoms[0], r.randoms[1]});
        f.run(FIGHT);
        EXPECT_EQ(f.calls[0].r[4], A) << "the roll of the actor";
        EXPECT_EQ(f.draws(), (int)r.randoms.size());
        EXPECT_EQ(f.get16(A + 418), r.held);
        EXPECT_EQ(f.get16(A + 420), r.pressed);
        EXPECT_EQ(f.get16(A + 422), U);
        bool turned = !f.calls.empty() && f.calls.back().addr == TURN;
        EXPECT_EQ(turned, r.turn);
        if (turned) {
            EXPECT_EQ(f.calls.back().r[4], A);
            EXPECT_EQ(f.calls.back().r[5], O);
        }
        if (r.roll == 0x100) {
            EXPECT_EQ(f.calls.size(), 1u) << "no distances after a failed roll";
        }
        // The end of a range is exclusive, so just the words at 418 and 420 may change. A write to
        // the record or to the opponent fails the row.
        f.expect_ram_only({{A + 418, A + 422}});
    }
}

TEST(Kind5Task, ApproachDecision) {
    struct {
        const char *name;
        uint8_t a_action, p_action;
        // Below 800000 raw units (0xC3500, about 12.2) the actor counts as level in X and a far
        // partner gets the depth step without a draw. From there on a draw with its low six bits
        // zero picks the step: 0x40 does, 0x41 walks. Depth counts as far above 24.0, so 0x180000
        // walks and 0x180001 draws.
        int32_t dx;         // the partner's X minus the actor's
        // The step is 0x8000 towards a smaller depth and 0x0800 towards a larger one, but only for
        // a partner between 0 and 192.0 inclusive. Outside that range it is 0x0800 even when the
        // partner's depth is smaller, as from 0xF00001 to 0xC00001.
        uint32_t a_z, p_z;  // depths
        std::vector<uint32_t> randoms;
        uint16_t held;    // U: not written
        // A distance above 128.0 in X sets a byte beside the walk direction: 298 towards larger X,
        // 302 towards smaller.
        uint32_t marked;  // the slot byte set to 1, 0: none
    } rows[] = {
        {"close on both axes: nothing", 16, 0, 0x2FFFFF, 0x400000, 0x6FFFFF, {}, U, 0},
        {"joins the partner's action 1", 16, 1, 0x100000, 0x400000, 0x400000, {}, U, 0},
        {"nearly level in X, far in depth: the depth step", 0, 0, 0xC34FF, 0x700000, 0x400000, {}, 0x8000, 0},
        {"level from 800000 on: one in 64 the depth step",
         0,
         0,
         -0xC3500,
         0x700000,
         0x400000,
         {0x40},
         0x8000,
         0},
        {"otherwise the walk, towards smaller X", 0, 0, -0xC3500, 0x700000, 0x400000, {0x41}, 0x40, 0},
        {"48.0 away, near in depth: the walk", 0, 0, 0x300000, 0x400000, 0x580000, {}, 0x80, 0},
        {"more than 128.0 away: the dash towards larger X",
         0,
         0,
         0x800001,
         0x400000,
         0x400000,
         {},
         0x80,
         298},
        {"more than 128.0 towards smaller X", 0, 0, -0x800001, 0x400000, 0x400000, {}, 0x40, 302},
        {"exactly 128.0: no dash", 0, 0, -0x800000, 0x400000, 0x400000, {}, 0x40, 0},
        {"far in depth too: the draw", 0, 0, 0x300000, 0x400000, 0x580001, {0x80}, 0x0800, 0},
        {"the depth step to a larger depth", 0, 0, 0, 0x100000, 0x400000, {}, 0x0800, 0},
        {"to depth 0", 0, 0, 0, 0x300000, 0, {}, 0x8000, 0},
        {"to a negative depth", 0, 0, 0, 0x300000, 0xFFFFFFFF, {}, 0x0800, 0},
        {"to depth 192.0", 0, 0, 0, 0xF00000, 0xC00000, {}, 0x8000, 0},
        {"beyond 192.0", 0, 0, 0, 0xF00001, 0xC00001, {}, 0x0800, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        record(f, 17);
        f.put32(C + 12, P);
        f.put8(A + 86, r.a_action);
        f.put8(P + 86, r.p_action);
        f.put8(A + 272, 0x55);
        f.put32(A + 124, 0x01000000);
        f.put32(P + 124, 0x01000000 + (uint32_t)r.dx);
        f.put32(A + 132, r.a_z);
        f.put32(P + 132, r.p_z);
        f.put32(A + 128, 0x10000);
        f.put32(P + 128, 0x30000);
        abs_service(f);
        // Both stubs spoil r4, so the join has to load the actor again for CLEAR and can't rely on
        // r4 for its own writes.
        f.stub(RESET, [](sh2_ctx &c) { c.r[4] = 0xBAD; });
        f.stub(CLEAR, [](sh2_ctx &c) { c.r[4] = 0xBAD; });
        if (r.randoms.size() == 1) f.random_script({r.randoms[0]});
        f.run(APPROACH);
        std::vector<uint32_t> abs_args;
        for (auto &k : f.calls) {
            if (k.addr == ABS) abs_args.push_back(k.r[4]);
            if (k.addr == RESET || k.addr == CLEAR) {
                EXPECT_EQ(k.r[4], A);
            }
        }
        // Guards the three indexed reads below. The distances are taken actor minus partner in the
        // order X, height, depth; the heights 1.0 and 3.0 give -2.0, or 0xFFFE0000.
        ASSERT_GE(abs_args.size(), 3u);
        EXPECT_EQ(gt_hex(abs_args[0]), gt_hex(0u - (uint32_t)r.dx));
        EXPECT_EQ(gt_hex(abs_args[1]), gt_hex(0xFFFE0000u));
        EXPECT_EQ(gt_hex(abs_args[2]), gt_hex(r.a_z - r.p_z));
        EXPECT_EQ(f.draws(), (int)r.randoms.size());
        EXPECT_EQ(f.get16(A + 418), r.held);
        EXPECT_EQ(f.get16(A + 420), U);
        // Starts with the held word alone, since the approach never presses anything, and grows by
        // exactly the bytes the row's outcome should write.
        std::vector<ram_range> allowed{{A + 418, A + 420}};
        if (r.marked) {
            EXPECT_EQ(f.get8(A + r.marked), 1u);
            allowed.push_back({A + r.marked, A + r.marked + 1});
        }
        bool joins = r.p_action == 1;
        // The order matters here: RESET comes before CLEAR, and rows without a join call neither.
        EXPECT_EQ(targets(f), joins ? (std::vector<uint32_t>{RESET, CLEAR}) : std::vector<uint32_t>{});
        if (joins) {
            EXPECT_EQ(f.get8(A + 86), 1u);
            EXPECT_EQ(f.get8(A + 263), 1u);
            EXPECT_EQ(f.get8(A + 272), 0u);
            allowed.push_back({A + 86, A + 87});
            allowed.push_back({A + 263, A + 264});
            allowed.push_back({A + 272, A + 273});
        }
        f.expect_ram_only(allowed);
    }
}

// The join needs the actor standing in action 16 and a partner in action 1.
TEST(Kind5Task, ApproachJoinsOnlyFromStanding) {
    // The values on either side of 16 catch a range test used in place of an equality. Both
    // characters stand at the same zero position, so distance can't be what stops the join.
    for (uint8_t a_action : {15, 17}) {
        SCOPED_TRACE(a_action);
        guest_fixture f(&game_module);
        record(f, 17);
        f.put32(C + 12, P);
        f.put8(A + 86, a_action);
        f.put8(P + 86, 1);
        abs_service(f);
        f.run(APPROACH);
        EXPECT_EQ(f.get8(A + 86), a_action);
    }
}

TEST(Kind5Task, PartnerDecision) {
    struct {
        const char *name;
        // The actor stays at zero from record(), so these differences are also the partner's
        // coordinates. X and depth must both be under 48.0 to copy the pads; height is measured
        // but doesn't count, which the first row shows with 1792.0.
        int32_t dx, dh, dz;
        uint32_t nearest;
        bool copies;
        std::vector<uint32_t> want;
    } rows[] = {
        {"close: the partner's pads, however high", 0x2FFFFF, 0x7000000, -0x2FFFFF, 0, true, {}},
        {"48.0 away in X: the nearest opponent is fought", 0x300000, 0, 0, O, false, {NEAREST, FIGHT}},
        {"48.0 away in depth, no opponent", 0, 0, 0x300000, 0, false, {NEAREST}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        record(f, 17);
        f.put32(C + 16, 0xDDDD);
        f.put32(P + 124, (uint32_t)r.dx);
        f.put32(P + 128, (uint32_t)r.dh);
        f.put32(P + 132, (uint32_t)r.dz);
        // Three different values, so a swapped or repeated copy among the pad words shows up.
        f.put16(P + 418, 0x0080);
        f.put16(P + 420, 0x0004);
        f.put16(P + 422, 0x1000);
        abs_service(f);
        f.stub_ret(NEAREST, r.nearest);
        f.stub(FIGHT);
        f.run(PARTNER);
        EXPECT_EQ(targets(f), r.want);
        // The first three calls are the distance measurements in X, height and depth, which puts
        // the search at index 3 when the partner is too far away.
        ASSERT_GE(f.calls.size(), 3u);
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(0u - (uint32_t)r.dx));
        EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(0u - (uint32_t)r.dh));
        EXPECT_EQ(gt_hex(f.calls[2].r[4]), gt_hex(0u - (uint32_t)r.dz));
        EXPECT_EQ(f.get16(A + 418), r.copies ? 0x0080u : U);
        EXPECT_EQ(f.get16(A + 420), r.copies ? 0x0004u : U);
        EXPECT_EQ(f.get16(A + 422), r.copies ? 0x1000u : U);
        if (!r.copies) {
            EXPECT_EQ(f.calls[3].r[4], A) << "the search from the actor";
            // The search result replaces 0xDDDD even when it is null, and only a nonnull one leads
            // on to FIGHT.
            EXPECT_EQ(f.get32(C + 16), r.nearest);
        }
        if (r.want.size() == 2) {
            EXPECT_EQ(f.calls.back().r[4], C);
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR) << "a tail jump";
        }
    }
}

}  // namespace
