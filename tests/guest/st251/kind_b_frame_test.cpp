// Kind B's per-frame routines: the recognisers, the reaction step, the check runner, check 1 (depth,
// flight, turns, walks, stand), check 2 (commands and buttons) and the motion dispatcher.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "harness/guest_fixture.h"

namespace {

// Checks the routines that decide what the actor at A does next, with the routines they call
// replaced by stubs. The dispatcher picks a routine by the motion mode and may then call the check
// runner, which calls checks 1 and 2 by flag bits unless a reaction is pending. Both checks are
// also run alone against tables of inputs. A rig logs the stubbed calls in order, and the tests
// compare that list, registers at the calls and bytes of the record.
constexpr uint32_t A = 0x060C1000u;

struct rig {
    guest_fixture f{&st251_module};
    std::vector<uint32_t> order;
    // Only the listed addresses are stubbed. Each stub spoils R4, so a later call that still
    // receives the actor shows that the routine reloaded it.
    explicit rig(std::initializer_list<uint32_t> stubs) {
        f.fill(A, A + 440, 0);
        for (uint32_t a : stubs) f.stub(a, [this, a](sh2_ctx &c) { order.push_back(a), c.r[4] = 0xDEAD; });
    }
    // For a callee whose R0 matters: it logs like the others but leaves R4 alone.
    void result(uint32_t a, uint32_t r0) {
        f.stub(a, [this, a, r0](sh2_ctx &c) { order.push_back(a), c.r[0] = r0; });
    }
};

TEST(St251KindBFrame, RecognisersAndReaction) {
    rig r({game::F_0606CE6E, game::F_0606925C});
    r.f.c.r[4] = A;
    r.f.run(0x0609F5AC);
    const uint32_t REC = game::F_0606925C;
    ASSERT_EQ(r.order, (std::vector<uint32_t>{game::F_0606CE6E, REC, REC}));
    for (const call_rec &k : r.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A)) << "R4 = the actor";
    EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), "06092F4A");
    EXPECT_EQ(r.f.calls[1].r[6], 8u);
    EXPECT_EQ(gt_hex(r.f.calls[2].r[5]), "06092F68");
    EXPECT_EQ(r.f.calls[2].r[6], 9u);
    EXPECT_EQ(gt_hex(r.f.calls[2].pr), gt_hex(SH2_SENTINEL_PR)) << "slot 9's by a tail call";

    // The rows that end have action 96 or 98, a negative AX and bit 0x04 pressed; further pressed
    // bits do not matter, as 0x07 shows. Action 99 meets the other two conditions and still does
    // not end.
    struct row {
        const char *name;
        uint8_t action;
        int32_t ax;
        uint16_t pressed;
        bool ends;
    };
    const row rows[] = {{"96 toward -X with 0x04", 96, -1, 0x04, true},
                        {"98", 98, -5, 0x07, true},
                        {"99", 99, -1, 0x04, false},
                        {"not moving", 97, 0, 0x04, false},
                        {"without 0x04", 96, -1, 0x01, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig q({st251::F_0609DEBA, game::F_06069540});
        q.f.put8(A + act::ACTION, w.action);
        q.f.put32(A + act::AX, (uint32_t)w.ax);
        q.f.put16(A + act::PRESSED, w.pressed);
        // Bit 7 is set so that the sign extension shows: 0x85 has to arrive in R0 as 0xFFFFFF85.
        q.f.put8(A + act::REACTION, 0x85);
        q.f.c.r[4] = A;
        q.f.run(0x0609F93A);
        // F_06069540 runs in either case; ending the action comes before it and does not replace
        // it.
        const std::vector<uint32_t> want = w.ends ? std::vector<uint32_t>{st251::F_0609DEBA, game::F_06069540}
                                                  : std::vector<uint32_t>{game::F_06069540};
        EXPECT_EQ(q.order, want);
        // Both stun fields are refilled whether or not the action ends.
        EXPECT_EQ(q.f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(q.f.get16(A + act::STUN_MAX), 9999u);
        const call_rec &d = q.f.calls.back();
        EXPECT_EQ(gt_hex(d.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(d.r[0]), "FFFFFF85") << "R0 = the reaction, sign-extended";
    }
}

TEST(St251KindBFrame, CheckRunnerAndDispatcher) {
    const uint32_t C1 = st251::F_0609F5CE, C2 = st251::F_0609F6DC;
    // Bit 0x01 asks for check 1 and bit 0x02 for check 2, in that order. A nonzero reaction
    // suppresses both even though their flags are set.
    struct row {
        const char *name;
        uint8_t flags, reaction;
        std::vector<uint32_t> calls;
    };
    const std::vector<row> rows = {{"both", 0x03, 0, {C1, C2}},
                                   {"a reaction pending", 0x03, 2, {}},
                                   {"0x1C starts nothing", 0x1C, 0, {}},
                                   {"check 2 alone", 0x02, 0, {C2}}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r({C1});
        r.result(C2, 1);
        r.f.put8(A + act::CHECKS, w.flags);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.c.r[4] = A;
        r.f.run(st251::F_0609F83C);
        EXPECT_EQ(r.order, w.calls);
    }
    struct mode_row {
        uint8_t mode, rerun;
        uint32_t routine;
    };
    // Modes 19 and 41 go to the shared routine in game, the other rows to one of the stage's own.
    const mode_row modes[] = {
        {17, 0, st251::F_0609E13C}, {28, 1, st251::F_0609E440}, {32, 0, st251::F_0609E8F0},
        {34, 2, st251::F_0609EC02}, {35, 0, st251::F_0609ED70}, {37, 0, st251::F_0609E64C},
        {40, 1, st251::F_0609F070}, {19, 0, game::F_0606943C},  {41, 1, game::F_0606943C}};
    for (const mode_row &w : modes) {
        SCOPED_TRACE(w.mode);
        rig r({w.routine, st251::F_0609F83C});
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, w.rerun);
        r.f.c.r[4] = A;
        r.f.run(0x0609F8B0);
        // Only a rerun value of exactly 1 calls the check runner after the motion routine, and it
        // is then cleared. Mode 34 with a value of 2 gets no second call and keeps its 2.
        const std::vector<uint32_t> want = w.rerun == 1 ? std::vector<uint32_t>{w.routine, st251::F_0609F83C}
                                                        : std::vector<uint32_t>{w.routine};
        EXPECT_EQ(r.order, want);
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun == 1 ? 0u : w.rerun);
    }
}

// Check 1, each start a tail jump with R14 popped; 0609F65A past the first turn test.
TEST(St251KindBFrame, CheckOne) {
    const uint32_t DEPTH = game::F_0606C25C, FLY = st251::F_0609DEE6, TURN = game::F_0606AAAC,
                   WALK = game::F_0606AB1C, STAND = game::F_0606AA00;
    // The field "jumps" is the one routine entered, or 0. The inputs have a fixed priority: 0x2010
    // takes the depth move over the flight, and 0x50 the flight over the turn. The direction
    // against the current facing is tried before the walk, so 0xC0 at facing 0 turns to 1. Action
    // 25 bars the flight but not the turn, and action 17 bars a new turn.
    struct row {
        const char *name;
        uint8_t action, facing, sub;
        uint16_t held;
        uint32_t jumps;
        uint8_t facing_after;
    };
    const row rows[] = {
        {"a depth bit", 16, 0, 0, 0x2000 | 0x10, DEPTH, 0},
        {"0x10: action 52", 16, 0, 0, 0x50, FLY, 0},
        {"0x10 in action 25: the turn", 25, 0, 0, 0x50, TURN, 1},
        {"facing +X, 0x40 and 0x80: toward -X", 16, 0, 0, 0xC0, TURN, 1},
        {"facing -X, 0x80: toward +X", 16, 1, 0, 0x80, TURN, 0},
        {"facing -X, 0x40: the walk", 16, 1, 0, 0x40, WALK, 1},
        {"action 1, facing +X, 0x80: the walk", 1, 0, 0, 0x80, WALK, 0},
        {"facing 2 turns and walks nowhere", 16, 2, 0, 0x40, 0, 2},
        {"turning: no new turn", 17, 0, 0, 0x40, 0, 0},
        {"walking, released: stand", 22, 0, 0, 0x00, STAND, 0},
        {"walking with the sub-state set: still stands", 22, 0, 1, 0x00, STAND, 0},
        {"the sub-state set: no turn", 16, 0, 1, 0x40, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r({DEPTH, FLY, TURN, WALK, STAND});
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::CROUCH, w.sub);
        r.f.put16(A + act::HELD, w.held);
        r.f.c.r[4] = A;
        r.f.run(st251::F_0609F5CE);
        EXPECT_EQ(r.order, w.jumps ? std::vector<uint32_t>{w.jumps} : std::vector<uint32_t>{});
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        if (w.jumps) {
            // PR still holds the fixture's own return address, so the target returns straight to
            // the check's caller.
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
    }
    rig e({TURN, WALK});
    e.f.put8(A + act::FACING, 1);
    e.f.push_arg(0x14141414u);
    // The record's held word is 0, so the turn has to come from the 0x80 in R5. The word pushed
    // above is the one the entry pops back into R14 before its jump.
    e.f.c.r[4] = A, e.f.c.r[5] = 0x80, e.f.c.r[6] = 1, e.f.c.r[14] = 16;
    e.f.run_raw(0x0609F65A);
    EXPECT_EQ(e.order, std::vector<uint32_t>{TURN});
    EXPECT_EQ(gt_hex(e.f.c.r[14]), "14141414");
    EXPECT_EQ(e.f.get8(A + act::FACING), 0u);
}

// Check 2: the commands first (not the slot-2 and -3 ones in action 23, not slot 4's in action 24), then
// the buttons by the direction held.
TEST(St251KindBFrame, CheckTwo) {
    const uint32_t S23 = st251::F_0609DE56, S24 = st251::F_0609DE88, B8 = st251::F_0609DF34,
                   B16 = st251::F_0609DFB4, A170 = st251::F_0609DF12, A160 = game::F_0606AF0C,
                   A161 = game::F_0606AF3E;
    // Commands come before buttons, and only the slot taken is cleared: with slots 3 and 4 both
    // set, 3 starts its action and 4 stays set. Among the buttons 0x01 outranks 0x04, and a side
    // direction outranks down, so 0x60 with 0x05 gives the 16.0 beam. Up is not the same as
    // nothing held: with 0x01 it starts nothing.
    struct row {
        const char *name;
        uint8_t action, s2, s3, s4;
        uint16_t held, pressed;
        uint32_t starts;
        uint8_t facing;
        uint8_t s2_after, s3_after, s4_after;
    };
    // clang-format off
    const row rows[] = {
        {"slot 2: 23 facing +X", 16, 1, 0, 0, 0, 0, S23, 0, 0, 0, 0},
        {"slot 3: 23 facing -X, slot 4 kept", 16, 0, 1, 1, 0, 0, S23, 1, 0, 0, 1},
        {"slot 4: 24", 16, 0, 0, 1, 0, 0, S24, 9, 0, 0, 0},
        {"in 23: slot 2 not taken, slot 4 is", 23, 1, 0, 1, 0, 0, S24, 9, 1, 0, 0},
        {"in 24: slot 4 not taken", 24, 0, 0, 1, 0, 0x01, B8, 9, 0, 0, 1},
        {"nothing held, 0x01: the 8.0 beam", 16, 0, 0, 0, 0, 0x05, B8, 9, 0, 0, 0},
        {"nothing held, 0x04: 160", 16, 0, 0, 0, 0, 0x04, A160, 9, 0, 0, 0},
        {"toward -X, 0x01: the 16.0 beam", 16, 0, 0, 0, 0x40, 0x01, B16, 9, 0, 0, 0},
        {"toward +X, 0x04: 161", 16, 0, 0, 0, 0x80, 0x04, A161, 9, 0, 0, 0},
        {"down, 0x01: 170", 16, 0, 0, 0, 0x20, 0x01, A170, 9, 0, 0, 0},
        {"down, 0x04: 160", 16, 0, 0, 0, 0x20, 0x04, A160, 9, 0, 0, 0},
        {"0x60, both: the 16.0 beam", 16, 0, 0, 0, 0x60, 0x05, B16, 9, 0, 0, 0},
        {"0xA0, 0x04: 161", 16, 0, 0, 0, 0xA0, 0x04, A161, 9, 0, 0, 0},
        {"up, 0x01: nothing", 16, 0, 0, 0, 0x10, 0x01, 0, 9, 0, 0, 0},
        {"nothing pressed", 16, 0, 0, 0, 0x80, 0x02, 0, 9, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r({S23, S24, B8, B16, A170, A160, A161});
        r.f.put8(A + act::ACTION, w.action);
        // No path writes 9, so it shows that only slots 2 and 3 set the facing, to 0 and 1.
        r.f.put8(A + act::FACING, 9);
        r.f.put8(A + 298, w.s2);
        r.f.put8(A + 302, w.s3);
        r.f.put8(A + 306, w.s4);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.c.r[4] = A;
        r.f.run(st251::F_0609F6DC);
        // The stubs do not touch R0, so the 1 is the routine's own report that something was
        // started.
        EXPECT_EQ(r.f.c.r[0], w.starts ? 1u : 0u);
        EXPECT_EQ(r.order, w.starts ? std::vector<uint32_t>{w.starts} : std::vector<uint32_t>{});
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(r.f.get8(A + 298), w.s2_after);
        EXPECT_EQ(r.f.get8(A + 302), w.s3_after);
        EXPECT_EQ(r.f.get8(A + 306), w.s4_after);
    }
}

}  // namespace
