// The fighter kind's frame routines: the command recognisers, the check sequence's order and stops, the
// motion dispatcher with its re-check, and the reaction step's action 192 and tail jumps.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

// The callees in call order, so one comparison checks which were called, how often and in what
// order.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

TEST(St242FighterFrame, CommandRecognisers) {
    guest_fixture f{&st242_module};
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C);
    f.c.r[4] = A;
    f.run(st242::F_060A22CA);
    // An ASSERT, since the loop reads calls 1 to 6 by index.
    ASSERT_EQ(f.calls.size(), 7u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606CE6E)) << "the standard slots first";
    // Runs parallel to slots below. The number in a table's name is not always the slot it is used
    // for: KIND_A_SLOT8 goes with slot 10, and slots 9 and 13 are not asked for here.
    const uint32_t tables[] = {game::CMD_A_SLOT8, game::KIND_A_SLOT8,  game::CMD_A_SLOT11,
                               game::SLOT8,       game::KIND_A_SLOT12, game::KIND_A_SLOT13};
    const uint32_t slots[] = {8, 10, 11, 12, 14, 15};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const call_rec &r = f.calls[i + 1];
        EXPECT_EQ(gt_hex(r.addr), gt_hex(game::F_0606925C));
        EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.r[5]), gt_hex(tables[i]));
        EXPECT_EQ(r.r[6], slots[i]);
    }
}

// The low five flag bits each enable one check, but the order of calls is not the bit order: bit 0
// movement, bit 2 command A, bit 4 command C, bit 1 attack, bit 3 command B. A pending reaction
// skips them all.
TEST(St242FighterFrame, CheckSequence) {
    const uint32_t MOVE = st242::F_060A2310, CA = st242::F_060A271A, CC = st242::F_060A28B6,
                   ATK = st242::F_060A24BE, CB = st242::F_060A2660;
    struct row {
        const char *name;
        uint8_t flags, reaction;
        // Only the low byte of an answer counts: 0x100 has a zero low byte and the sequence goes
        // on, while 0x1FF stops it.
        uint32_t stop_at, stop_r0;  // the check that answers stop_r0 (the others 0)
        std::vector<uint32_t> calls;
        // R0 at the end is whatever was loaded last, sign-extended from a byte: the reaction (9),
        // the flags (0xE0 gives 0xFFFFFFE0) or a check's answer (0x80 gives 0xFFFFFF80).
        uint32_t r0;
    };
    // clang-format off
    const row rows[] = {
        {"all five in their order", 0x1F, 0, 0, 0, {MOVE, CA, CC, ATK, CB}, 0},
        {"a reaction pending: none", 0x1F, 9, 0, 0, {}, 9},
        {"the movement check never stops", 0x03, 0, MOVE, 1, {MOVE, ATK}, 3},
        {"R0 = 0x100 does not stop", 0x07, 0, CA, 0x100, {MOVE, CA, ATK}, 7},
        {"command C stops", 0x1F, 0, CC, 0x1FF, {MOVE, CA, CC}, 0xFFFFFFFF},
        {"the attack check stops", 0x0A, 0, ATK, 2, {ATK}, 2},
        {"command B last, its byte sign-extended", 0x08, 0, CB, 0x80, {CB}, 0xFFFFFF80},
        {"bits 5 to 7 alone: none", 0xE0, 0, 0, 0, {}, 0xFFFFFFE0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st242_module};
        // The address is captured by value because the loop variable changes; the row by
        // reference, as it outlives the fixture.
        for (uint32_t a : {MOVE, CA, CC, ATK, CB})
            f.stub(a, [a, &w](sh2_ctx &c) { c.r[0] = a == w.stop_at ? w.stop_r0 : 0; });
        f.fill(A, A + 440, 0);
        f.put8(A + act::CHECKS, w.flags);
        f.put8(A + act::REACTION, w.reaction);
        f.c.r[4] = A;
        f.run(st242::F_060A29DA);
        EXPECT_EQ(addrs(f), w.calls);
        // Each check may rely on R4 holding the fighter, so it has to be set again between calls.
        for (const call_rec &r : f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(w.r0));
    }
}

// Motions 26 to 34 have their own routines, and the other values tried, 25, 35 and 255, go to the
// common one. Afterwards RERUN decides about the check sequence: exactly 1 runs it and is cleared
// to 0, while 2 is left as it is and runs nothing.
TEST(St242FighterFrame, MotionDispatcher) {
    struct row {
        uint8_t mode, rerun;
        uint32_t routine;
        uint8_t rerun_after;
        bool checks;
    };
    const row rows[] = {
        {25, 0, game::F_0606943C, 0, false},  {26, 1, st242::F_060A1614, 0, true},
        {27, 2, st242::F_060A190E, 2, false}, {28, 0, st242::F_060A196E, 0, false},
        {29, 0, st242::F_060A1C74, 0, false}, {30, 0, st242::F_060A1F7C, 0, false},
        {31, 0, st242::F_060A202E, 0, false}, {32, 0, st242::F_060A2112, 0, false},
        {33, 0, st242::F_060A2178, 0, false}, {34, 0, st242::F_060A220C, 0, false},
        {35, 1, game::F_0606943C, 0, true},   {255, 0, game::F_0606943C, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.mode);
        guest_fixture f{&st242_module};
        // The check sequence is stubbed too, so it appears as a single call after the motion's
        // routine.
        for (uint32_t a : {game::F_0606943C, st242::F_060A1614, st242::F_060A190E, st242::F_060A196E,
                           st242::F_060A1C74, st242::F_060A1F7C, st242::F_060A202E, st242::F_060A2112,
                           st242::F_060A2178, st242::F_060A220C, st242::F_060A29DA})
            f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::MOTION, w.mode);
        f.put8(A + act::RERUN, w.rerun);
        f.c.r[4] = A;
        f.run(st242::F_060A2A50);
        std::vector<uint32_t> want = {w.routine};
        if (w.checks) want.push_back(st242::F_060A29DA);
        EXPECT_EQ(addrs(f), want);
        for (const call_rec &r : f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::RERUN), w.rerun_after);
    }
}

// Action 192 is started only for actions 96 to 98 with a nonzero AX and bit 0x04 pressed; 95 and
// 99 pin both ends of the range. Whether or not that happens, the step ends in a jump to the
// reaction routine, where 184 picks the kind's own one and 183 still the common one.
TEST(St242FighterFrame, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        bool action_192;
        uint32_t tail;
    };
    const row rows[] = {
        {"96, falling, 0x04: action 192", 96, 0xFFFF0000, 0x0004, 0, true, game::F_06069540},
        {"98", 98, 0x80000000, 0x0007, 0, true, game::F_06069540},
        {"99 never", 99, 0xFFFF0000, 0x0004, 0, false, game::F_06069540},
        {"95 never", 95, 0xFFFF0000, 0x0004, 0, false, game::F_06069540},
        {"+148 = 0", 97, 0, 0x0004, 0, false, game::F_06069540},
        {"no 0x04", 97, 0xFFFF0000, 0x0003, 0, false, game::F_06069540},
        {"reaction 184: the kind's own", 10, 0, 0, 184, false, st242::F_060A1318},
        {"reaction 183: the common one", 10, 0, 0, 183, false, game::F_06069540},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st242_module};
        for (uint32_t a : {game::F_06069540, st242::F_060A1318}) f.stub(a);
        f.stub(game::F_0606B144, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });  // R4 is the callee's
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put32(A + act::AX, w.ax);
        f.put16(A + act::PRESSED, w.pressed);
        f.put8(A + act::REACTION, w.reaction);
        f.c.r[4] = A;
        f.run(st242::F_060A2B04);
        std::vector<uint32_t> want;
        if (w.action_192) want.push_back(game::F_0606B144);
        want.push_back(w.tail);
        EXPECT_EQ(addrs(f), want);
        // Action 192's stub leaves 0xDEAD in R4, so this holds only if the fighter is loaded again
        // before the jump.
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
        // PR is unchanged at the jump, so the callee returns straight to this routine's caller.
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(f.c.pr)) << "a tail jump";
    }
}

}  // namespace
