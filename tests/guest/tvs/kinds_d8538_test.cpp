// The fighter kinds of records 060D8538 and 060D8BB8 at TVS.BIN's addresses: the set-ups, the check
// runners, the checks (the sequence moves before the buttons, the dash strike's attack box), the
// reactions, the slot-1/slot-11 check, motion mode 26, the starters and the button sequences, each run
// at its TVS.BIN entry with its callees stubbed at their TVS.BIN addresses.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t O = GT_SCRATCH;
constexpr uint32_t BOX = 0x060E2390;  // the attack-box request

// Kind of record 060D8538.
constexpr uint32_t A_SETUP = 0x060CD458, A_REACT = 0x060CD02E, A_R184 = 0x060CCBCA, A_SEQ = 0x060CCC62,
                   A_RUNNER = 0x060CCBFE, A_MOVE = 0x060CCC68, A_CHECK1 = 0x060CCE0A, A_CHECK3 = 0x060CCF52,
                   A_ACTIONS = 0x060CCC40, A_DASH = 0x060CD080, A_BACK = 0x060CD0E4, A_FLAGS = 0x060CCFE8;
// Kind of record 060D8BB8.
constexpr uint32_t B_SETUP = 0x060CDBEC, B_SEQ = 0x060CD4EE, B_RUNNER = 0x060CD466, B_MOVE = 0x060CD510,
                   B_CHECK1 = 0x060CD600, B_CHECK3 = 0x060CD6E6, B_ACTIONS = 0x060CD4B4,
                   B_MODE26 = 0x060CD884, B_DASH = 0x060CD748, B_BACK = 0x060CD778, B_163 = 0x060CD7AC,
                   B_161 = 0x060CD7EA, B_217 = 0x060CD828, B_216 = 0x060CD856, B_REACT = 0x060CD722;
// Common code.
constexpr uint32_t RESTART = 0x0606DAC0, CLEAR = 0x0606DAE2, KEEP = 0x0606DAFE, FACING = 0x0606DB3E,
                   MOTION = 0x0606A90C, DISPATCH = 0x0606AA10, SEQUENCES = 0x0606E33E, MATCHER = 0x06069430,
                   BOX_LIST = 0x0606F5B0, LAND = 0x0606C190, DEPTH = 0x0606D72C, JUMP = 0x0606C01E,
                   TURN = 0x0606BF7C, WALK = 0x0606BFEC, STAND = 0x0606BED0;
constexpr uint32_t S160 = 0x0606C3DC, S162 = 0x0606C440, S168 = 0x0606C4A4, S170 = 0x0606C528,
                   S176 = 0x0606C58C, S177 = 0x0606C5AE, S178 = 0x0606C5D0, S192 = 0x0606C614,
                   S46 = 0x0606DA2E, S218 = 0x06082644;

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// Spends the scratch registers, so each call's own arguments are checked.
void spend(sh2_ctx &c) {
    for (int r = 0; r <= 7; ++r) c.r[r] = 0x0600DE00u + (uint32_t)r;
}

TEST(TvsKindsD8538, SetUpsTakeTheirRecords) {
    for (auto [entry, record] : {std::pair{A_SETUP, 0x060D8538u}, std::pair{B_SETUP, 0x060D8BB8u}}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&tvs_module);
        f.fill(O, O + 0x1C0, 0x5A);
        f.c.r[4] = O;
        f.run(entry);
        EXPECT_EQ(gt_hex(f.get32(O + act::PARAMS)), gt_hex(record));
        EXPECT_EQ(f.get16(O + act::SCALE), 0x100u);
        f.expect_ram_only({{O + act::PARAMS, O + act::PARAMS + 4}, {O + act::SCALE, O + act::SCALE + 2}});
    }
}

// Check 1 of both kinds: the sequence moves come before the buttons (slot 2 before slot 3, slot 2/3
// not in the dash, slot 4 not in the backward move), then the buttons by the direction group. The
// first kind answers R0 = 1 and files the dash strike's box only for exactly one horizontal direction;
// the second answers the done flag's offset and knows no 0x10 group.
struct check_case {
    const char *name;
    uint8_t action, slot2, slot3, slot4;
    uint16_t held, pressed;
    uint32_t starter;  // 0: none
    uint32_t r0;
    int facing;  // -1: kept (0x5A)
    bool box;
};

void run_check(uint32_t entry, uint32_t end, const check_case &r) {
    SCOPED_TRACE(r.name);
    guest_fixture f(&tvs_module);
    for (uint32_t a : {A_DASH, A_BACK, B_DASH, B_BACK, B_163, B_161, S160, S162, S168, S170, BOX_LIST})
        f.stub(a, spend);
    f.fill(O, O + 0x1C0, 0x5A);
    f.fill(BOX, BOX + 24, 0xA5);
    f.put8(O + act::ACTION, r.action);
    f.put8(O + done_of(2), r.slot2);
    f.put8(O + done_of(3), r.slot3);
    f.put8(O + done_of(4), r.slot4);
    f.put16(O + act::HELD, r.held);
    f.put16(O + act::PRESSED, r.pressed);
    f.c.r[4] = O;
    f.run(entry);
    std::vector<uint32_t> want;
    if (r.starter) want.push_back(r.starter);
    if (r.box) want.push_back(BOX_LIST);
    EXPECT_EQ(addrs(f), want);
    for (const call_rec &c : f.calls) {
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(O));
        EXPECT_GT(c.pr, entry);
        EXPECT_LT(c.pr, end);
        if (c.addr == BOX_LIST) {
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(BOX));
        }
    }
    EXPECT_EQ(f.c.r[0], r.r0);
    EXPECT_EQ(f.get8(O + act::FACING), r.facing < 0 ? 0x5Au : (uint32_t)r.facing);
    const uint8_t box_bytes[24] = {0xA5, 0xA5, 0xA5, 0xA5, 184, 26, 0, 8,  0xFF, 0xF8, 0, 0,
                                   0,    24,   0,    8,    0,   8,  0, 32, 0,    0,    0, 0};
    for (uint32_t i = 0; i < 24; ++i)
        EXPECT_EQ(f.get8(BOX + i), r.box ? box_bytes[i] : 0xA5u) << "box byte " << i;
    // A flag acted on is cleared, the others stay.
    const bool acted2 = r.r0 != 0 && r.starter != 0 && r.slot2 == 1 && r.action != 23;
    EXPECT_EQ(f.get8(O + done_of(2)), acted2 ? 0u : r.slot2);
}

TEST(TvsKindsD8538, CheckOneOfRecord8538) {
    const check_case rows[] = {
        {"slot 2: the dash facing +x", 16, 1, 1, 1, 0x0080, 0x0005, A_DASH, 1, 0, false},
        {"slot 3: the dash facing -x", 16, 0, 1, 0, 0, 0, A_DASH, 1, 1, false},
        {"in the dash slots 2/3 wait, slot 4 steps back", 23, 1, 1, 1, 0, 0, A_BACK, 1, -1, false},
        {"in the backward move slot 4 waits", 24, 0, 0, 1, 0, 0x0001, S162, 1, -1, false},
        {"0x80 with 0x0004: the dash strike and its box", 16, 0, 0, 0, 0x0080, 0x0004, S160, 1, -1, true},
        {"0x40 with 0x0004: the box too", 16, 0, 0, 0, 0x0040, 0x0004, S160, 1, -1, true},
        {"0x40 with both buttons: 162 wins", 16, 0, 0, 0, 0x0040, 0x0005, S162, 1, -1, false},
        {"0xC0 with 0x0004: 160 without the box", 16, 0, 0, 0, 0x00C0, 0x0004, S160, 1, -1, false},
        {"0xA0 with 0x0004: 168 without the box", 16, 0, 0, 0, 0x00A0, 0x0004, S168, 1, -1, false},
        {"0x20 with 0x0001: 170", 16, 0, 0, 0, 0x0020, 0x0001, S170, 1, -1, false},
        {"0x80 and no button: nothing", 16, 0, 0, 0, 0x0080, 0x0002, 0, 0, -1, false},
    };
    for (const auto &r : rows) run_check(A_CHECK1, A_CHECK3, r);
}

TEST(TvsKindsD8538, CheckOneOfRecord8BB8) {
    const check_case rows[] = {
        {"slot 2: the dash facing +x, R0 = 298", 16, 1, 1, 0, 0, 0x0001, B_DASH, 298, 0, false},
        {"slot 3: R0 = 302", 16, 0, 1, 0, 0, 0, B_DASH, 302, 1, false},
        {"in the dash slot 4 hops back: R0 = 306", 23, 1, 0, 1, 0, 0, B_BACK, 306, -1, false},
        {"in the hop slot 4 waits", 24, 0, 0, 1, 0, 0x0004, S160, 1, -1, false},
        {"0x20 alone with 0x0001: 162", 16, 0, 0, 0, 0x0020, 0x0001, S162, 1, -1, false},
        {"0x10 with a button: nothing", 16, 0, 0, 0, 0x0010, 0x0005, 0, 0, -1, false},
        {"0x90 with 0x0004: 161", 16, 0, 0, 0, 0x0090, 0x0004, B_161, 1, -1, false},
        {"0x60 with both: 163", 16, 0, 0, 0, 0x0060, 0x0005, B_163, 1, -1, false},
    };
    for (const auto &r : rows) run_check(B_CHECK1, B_CHECK3, r);
}

// Check 3 of both kinds: 0x0001 wins; the first kind's 0x0004 gives 177 with 0x20 held, else 176.
TEST(TvsKindsD8538, CheckThree) {
    const struct {
        const char *name;
        uint32_t entry;
        uint16_t held, pressed;
        uint32_t starter;
    } rows[] = {
        {"8538: both buttons", A_CHECK3, 0x0020, 0x0005, S178},
        {"8538: 0x0004 low", A_CHECK3, 0x0020, 0x0004, S177},
        {"8538: 0x0004", A_CHECK3, 0x00C0, 0x0004, S176},
        {"8538: no button", A_CHECK3, 0x0020, 0x0002, 0},
        {"8BB8: 0x0004 with 0x20", B_CHECK3, 0x0020, 0x0004, S176},
        {"8BB8: 0x0001", B_CHECK3, 0, 0x0001, S178},
        {"8BB8: no button", B_CHECK3, 0, 0x0010, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {S176, S177, S178}) f.stub(a, spend);
        f.put16(O + act::HELD, r.held);
        f.put16(O + act::PRESSED, r.pressed);
        f.c.r[4] = O;
        f.run(r.entry);
        EXPECT_EQ(addrs(f), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0], r.starter ? 1u : 0u);
    }
}

// The input-check runners: nothing with a reaction pending; checks 0, 1 and 3 by bits 0, 1 and 3 of
// +273; a low byte of check 1's R0 that is not 0 stops the runner (0x100 does not).
TEST(TvsKindsD8538, CheckRunners) {
    const struct {
        uint32_t runner, move, check1, check3;
    } kinds[] = {{A_RUNNER, A_MOVE, A_CHECK1, A_CHECK3}, {B_RUNNER, B_MOVE, B_CHECK1, B_CHECK3}};
    for (const auto &k : kinds) {
        const struct {
            const char *name;
            uint8_t reaction, checks;
            uint32_t check1_r0;
            std::vector<uint32_t> calls;
        } rows[] = {
            {"a reaction pending: nothing", 2, 0x0F, 0, {}},
            {"all three", 0, 0x0B, 0x100, {k.move, k.check1, k.check3}},
            {"check 1 started a move", 0, 0x0B, 0x2A, {k.move, k.check1}},
            {"bit 2 selects nothing", 0, 0x04, 0, {}},
        };
        for (const auto &r : rows) {
            SCOPED_TRACE(testing::Message() << gt_hex(k.runner) << ": " << r.name);
            guest_fixture f(&tvs_module);
            f.stub(k.move, spend);
            f.stub_ret(k.check1, r.check1_r0);
            f.stub(k.check3, spend);
            f.put8(O + act::REACTION, r.reaction);
            f.put8(O + act::CHECKS, r.checks);
            f.c.r[4] = O;
            f.run(k.runner);
            EXPECT_EQ(addrs(f), r.calls);
            for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(O));
        }
    }
}

// The action runners: the second kind's mode 26 is its own; the checks run again once with +274 = 1.
TEST(TvsKindsD8538, ActionRunners) {
    const struct {
        const char *name;
        uint32_t entry, runner;
        uint8_t motion, rerun;
        std::vector<uint32_t> calls;
        uint8_t rerun_after;
    } rows[] = {
        {"8538: mode 26 is the shared step", A_ACTIONS, A_RUNNER, 26, 1, {MOTION, A_RUNNER}, 0},
        {"8538: +274 = 2 stays", A_ACTIONS, A_RUNNER, 2, 2, {MOTION}, 2},
        {"8BB8: mode 26", B_ACTIONS, B_RUNNER, 26, 0, {B_MODE26}, 0},
        {"8BB8: mode 25 and the re-run", B_ACTIONS, B_RUNNER, 25, 1, {MOTION, B_RUNNER}, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {MOTION, B_MODE26, r.runner}) f.stub(a, spend);
        f.put8(O + act::MOTION, r.motion);
        f.put8(O + act::RERUN, r.rerun);
        f.c.r[4] = O;
        f.run(r.entry);
        EXPECT_EQ(addrs(f), r.calls);
        EXPECT_EQ(f.get8(O + act::RERUN), r.rerun_after);
    }
}

// The first kind's reactions: 192 needs actions 96 to 98, a negative x acceleration and a new 0x0004;
// then reaction 184 continues in its own answer (the object onto its ground), any other in the common
// dispatch. The second kind's reactions only jump to the dispatch.
TEST(TvsKindsD8538, Reactions) {
    const struct {
        const char *name;
        uint32_t entry;
        uint8_t action, reaction;
        int32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"falling hit with 0x0004: 192", A_REACT, 98, 0, -1, 0x0004, {S192, DISPATCH}},
        {"action 99: no 192", A_REACT, 99, 0, -1, 0x0004, {DISPATCH}},
        {"x acceleration 0: no 192", A_REACT, 96, 0, 0, 0x0004, {DISPATCH}},
        {"0x0001 only: no 192", A_REACT, 97, 0, -1, 0x0001, {DISPATCH}},
        {"reaction 184: the kind's answer", A_REACT, 16, 184, 0, 0, {RESTART, CLEAR}},
        {"8BB8: the dispatch at once", B_REACT, 98, 184, -1, 0x0004, {DISPATCH}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {S192, DISPATCH, RESTART, CLEAR}) f.stub(a, spend);
        f.fill(O, O + 0x1C0, 0x5A);
        f.put8(O + act::ACTION, r.action);
        f.put8(O + act::REACTION, r.reaction);
        f.put32(O + act::AX, (uint32_t)r.ax);
        f.put16(O + act::PRESSED, r.pressed);
        f.put32(O + act::FLOOR, 0x00C00000);
        f.put32(O + act::HEIGHT, 0x00900000);
        f.c.r[4] = O;
        f.run(r.entry);
        EXPECT_EQ(addrs(f), r.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(O));
        if (r.reaction == 184 && r.entry == A_REACT) {
            EXPECT_EQ(f.get8(O + act::ACTION), 184u);
            EXPECT_EQ(f.get8(O + act::MOTION), 2u);
            EXPECT_EQ(gt_hex(f.get32(O + act::HEIGHT)), gt_hex(0x00C00000));
            EXPECT_EQ(f.get8(O + act::CROUCH), 0u);
            EXPECT_EQ(f.get32(O + act::CARRY), 0u);
        }
    }
}

// The first kind's slot-1/slot-11 check: slot 1 before slot 11, the flag acted on cleared; with
// neither R0 = 0 through the shared end.
TEST(TvsKindsD8538, SequenceFlags) {
    const struct {
        const char *name;
        uint8_t slot1, slot11;
        uint32_t starter, r0;
    } rows[] = {
        {"both: slot 1's 46", 1, 1, S46, 1},
        {"slot 11: 218", 0, 1, S218, 1},
        {"a flag of 2 is not done", 2, 0, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {S46, S218}) f.stub(a, spend);
        f.put8(O + done_of(1), r.slot1);
        f.put8(O + done_of(11), r.slot11);
        f.c.r[4] = O;
        f.run(A_FLAGS);
        EXPECT_EQ(addrs(f), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0], r.r0);
        EXPECT_EQ(f.get8(O + done_of(1)), r.starter == S46 ? 0u : r.slot1);
        EXPECT_EQ(f.get8(O + done_of(11)), r.starter == S218 ? 0u : r.slot11);
    }
}

// The second kind's movement check: the depth line, the jump, the turn, the walk and the stop, each a
// jump; +272 set neither turns nor walks; held 0x0002 and 0x0020 start nothing.
TEST(TvsKindsD8538, MovementOfRecord8BB8) {
    const struct {
        const char *name;
        uint8_t action, crouch, facing;
        uint16_t held;
        uint32_t to;
        uint8_t facing_after;
    } rows[] = {
        {"0x0800: the depth line", 25, 0, 0, 0x0810, DEPTH, 0},
        {"0x10 outside the jump", 16, 0, 0, 0x0010, JUMP, 0},
        {"facing 0 with 0x40 turns", 22, 0, 0, 0x0040, TURN, 1},
        {"with +272 no turn", 16, 1, 0, 0x0040, 0, 0},
        {"standing, 0x80 alone walks", 16, 0, 0, 0x0080, WALK, 0},
        {"0x80 and 0x20 does not walk", 1, 0, 0, 0x00A0, 0, 0},
        {"walking with no direction stands", 22, 0, 1, 0x0002, STAND, 1},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {DEPTH, JUMP, TURN, WALK, STAND}) f.stub(a, spend);
        f.put8(O + act::ACTION, r.action);
        f.put8(O + act::CROUCH, r.crouch);
        f.put8(O + act::FACING, r.facing);
        f.put16(O + act::HELD, r.held);
        f.c.r[4] = O;
        f.run(B_MOVE);
        EXPECT_EQ(addrs(f), r.to ? std::vector<uint32_t>{r.to} : std::vector<uint32_t>{});
        for (const call_rec &c : f.calls) {
            EXPECT_EQ(c.pr, SH2_SENTINEL_PR);
            EXPECT_EQ(c.r[15], GT_STACK_TOP);
        }
        EXPECT_EQ(f.get8(O + act::FACING), r.facing_after);
    }
}

// Motion mode 26: x along the facing, gravity into the y speed, the new speed into y; only a y past
// the ground lands (a jump to the landing).
TEST(TvsKindsD8538, ModeTwentySix) {
    const struct {
        const char *name;
        uint8_t facing;
        int32_t y, vy;
        bool lands;
    } rows[] = {
        {"rising facing +x", 0, 0x00800000, -0x30000, false},
        {"exactly on the ground: no landing", 1, 0x00BF0000, 0xC000, false},
        {"one unit past it lands", 1, 0x00BF0001, 0xC000, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(LAND, spend);
        f.put8(O + act::FACING, r.facing);
        f.put32(O + act::X, 0x01000000);
        f.put32(O + act::VX, 0x30000);
        f.put32(O + act::VHEIGHT, (uint32_t)r.vy);
        f.put32(O + act::AHEIGHT, 0x4000);
        f.put32(O + act::HEIGHT, (uint32_t)r.y);
        f.put32(O + act::FLOOR, 0x00C00000);
        f.c.r[4] = O;
        f.run(B_MODE26);
        EXPECT_EQ(gt_hex(f.get32(O + act::X)), gt_hex(r.facing ? 0x00FD0000 : 0x01030000));
        EXPECT_EQ(gt_hex(f.get32(O + act::VHEIGHT)), gt_hex((uint32_t)(r.vy + 0x4000)));
        EXPECT_EQ(gt_hex(f.get32(O + act::HEIGHT)), gt_hex((uint32_t)(r.y + r.vy + 0x4000)));
        EXPECT_EQ(addrs(f), r.lands ? std::vector<uint32_t>{LAND} : std::vector<uint32_t>{});
    }
}

// The starters at TVS.BIN's addresses: the calls in order (return points inside the starter), the
// fields they write, and what they keep (0x5A background).
TEST(TvsKindsD8538, Starters) {
    constexpr uint32_t K = 0xA5A5A5A5u;  // kept
    const struct {
        const char *name;
        uint32_t entry, end;
        std::vector<uint32_t> calls;
        uint8_t action, motion, crouch;
        uint32_t vx, vy, ay, carry;
        uint16_t gauge;  // from 10
    } rows[] = {
        {"8538 dash 23", A_DASH, A_BACK, {RESTART}, 23, 20, 0, 0x40000, 0, K, 0, 10},
        {"8538 backward move 24", A_BACK, 0x060CD112, {RESTART}, 24, 19, 1, 0xFFFD0000, 0, K, K, 10},
        {"8BB8 dash 23", B_DASH, B_BACK, {RESTART}, 23, 19, 0, 0x40000, 0, K, 0, 10},
        {"8BB8 hop 24", B_BACK, B_163, {RESTART}, 24, 21, 0, 0xFFFC8000, 0xFFFC0000, 0x4000, K, 10},
        {"8BB8 163", B_163, B_161, {KEEP, RESTART, FACING}, 163, 26, 0, 0x30000, 0xFFFD0000, 0x4000, K, 10},
        {"8BB8 161", B_161, B_217, {KEEP, RESTART, FACING}, 161, 26, 0, 0x40000, 0xFFFC0000, 0x4000, K, 10},
        {"8BB8 217: gauge below zero", B_217, B_216, {RESTART}, 217, 5, 0, K, K, K, K, 0xFFF6},
        {"8BB8 216", B_216, B_MODE26, {RESTART}, 216, 5, 0, K, K, K, K, 0xFFFA},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {RESTART, KEEP, FACING}) f.stub(a, spend);
        f.fill(O, O + 0x1C0, 0xA5);
        f.put16(O + act::GAUGE, 10);
        f.c.r[4] = O;
        f.run(r.entry);
        EXPECT_EQ(addrs(f), r.calls);
        for (const call_rec &c : f.calls) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(O));
            if (c.addr == FACING) continue;  // the jump
            EXPECT_GT(c.pr, r.entry);
            EXPECT_LT(c.pr, r.end);
        }
        EXPECT_EQ(f.get8(O + act::ACTION), r.action);
        EXPECT_EQ(f.get8(O + act::MOTION), r.motion);
        EXPECT_EQ(f.get8(O + act::CROUCH), r.crouch);
        EXPECT_EQ(gt_hex(f.get32(O + act::VX)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(f.get32(O + act::VHEIGHT)), gt_hex(r.vy));
        EXPECT_EQ(gt_hex(f.get32(O + act::AHEIGHT)), gt_hex(r.ay));
        EXPECT_EQ(gt_hex(f.get32(O + act::CARRY)), gt_hex(r.carry));
        EXPECT_EQ(f.get16(O + act::GAUGE), r.gauge);
        EXPECT_EQ(f.get8(O + act::AIR_JUMPS), r.entry == B_216 || r.entry == B_217 ? 0u : 0xA5u);
    }
}

// The button sequences: the first kind's only the common slots (a jump); the second kind's the common
// slots, then its slots 8 and 9 with their step tables at TVS.BIN's addresses, the last by a jump.
TEST(TvsKindsD8538, ButtonSequences) {
    {
        guest_fixture f(&tvs_module);
        f.stub(SEQUENCES, spend);
        f.c.r[4] = O;
        f.run(A_SEQ);
        ASSERT_EQ(addrs(f), std::vector<uint32_t>{SEQUENCES});
        EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(O));
    }
    guest_fixture f(&tvs_module);
    f.stub(SEQUENCES, spend);
    f.stub(MATCHER, spend);
    f.c.r[4] = O;
    f.run(B_SEQ);
    ASSERT_EQ(addrs(f), (std::vector<uint32_t>{SEQUENCES, MATCHER, MATCHER}));
    EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(0x060D7BF8));
    EXPECT_EQ(f.calls[1].r[6], 8u);
    EXPECT_EQ(gt_hex(f.calls[2].r[5]), gt_hex(0x060D7C10));
    EXPECT_EQ(f.calls[2].r[6], 9u);
    EXPECT_EQ(f.calls[2].pr, SH2_SENTINEL_PR);
    for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(O));
    for (int i = 0; i < 2; ++i) {
        EXPECT_GT(f.calls[i].pr, B_SEQ);
        EXPECT_LT(f.calls[i].pr, B_MOVE);
    }
}

}  // namespace
