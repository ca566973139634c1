// The third actor kind's per-frame entries (another module's kind held 0xC64 lower): the button
// sequences with GAME.BIN's command tables, the check runner by the check byte, the motion step through
// the overlay's mode table, and the action step's reactions.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st112/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1004u;
constexpr uint32_t SEQUENCES = 0x060A400Au, CHECKS = 0x060A4584u, MOTION = 0x060A45E6u, ACTION = 0x060A478Au;
constexpr uint32_t MOVE = 0x060A4058u, GROUND = 0x060A4206u, AIR = 0x060A43D4u, SPECIAL = 0x060A4446u;
// MODES lies two bytes past BLOCKS, and table entries are offsets from BLOCKS. The 22 halfword
// entries fill BLOCKS + 2 to BLOCKS + 46, so block 0 starts at offset 46, right behind the table.
constexpr uint32_t MODES = 0x060A460Cu, BLOCKS = 0x060A460Au;
constexpr uint32_t REACT_184 = 0x060A0832u, REACT_192 = 0x060A0866u, DEFEATED = 0x060A08BEu;

// Zeroes the 440 bytes from A and stubs the routines the entries call, so a test runs one entry
// and reads back which calls it made. A test that needs another return value or another callee
// adds its stub after construction.
struct rig {
    guest_fixture f{&st112_module};
    rig() {
        f.fill(A, A + 440, 0);
        for (uint32_t a : {game::F_0606CE6E, game::F_0606925C, game::F_0606943C, game::F_06069540, MOVE,
                           GROUND, AIR, SPECIAL, REACT_184, REACT_192, DEFEATED})
            f.stub_ret(a, 0);
        // The overlay's mode table: mode 26 + k to block k.
        for (uint32_t k = 0; k < 22; ++k) f.put16(MODES + 2 * k, (uint16_t)(46 + 10 * k));
    }
    // Keeps call order and repeats, so comparing it with an expected list also fails on an extra,
    // missing or swapped call.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
    // R4 carries the actor into the entry, and every recorded call must have received the same
    // pointer. An entry that loses R4 between two calls fails here in whichever test runs it.
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        for (auto &k : f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
    }
};

TEST(St112ThirdKindFrame, ButtonSequencesUseGameTables) {
    rig r;
    r.run(SEQUENCES);
    const uint32_t tables[7] = {0x06092C50, 0x06092CFE, 0x06092CBC, 0x06092CD4,
                                0x06092FC2, 0x06092FE0, 0x06092CEC};
    // ASSERT rather than EXPECT, because the loop below indexes calls 1 to 7 and must not run on a
    // shorter list.
    ASSERT_EQ(r.f.calls.size(), 8u);
    EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(game::F_0606CE6E));
    for (uint32_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const call_rec &k = r.f.calls[1 + i];
        EXPECT_EQ(gt_hex(k.addr), gt_hex(game::F_0606925C));
        EXPECT_EQ(gt_hex(k.r[5]), gt_hex(tables[i]));
        // The sequence number goes up with the table: 8 for the first, 14 for the seventh.
        EXPECT_EQ(k.r[6], 8 + i);
    }
}

TEST(St112ThirdKindFrame, CheckRunnerByTheCheckByte) {
    struct row {
        const char *name;
        uint8_t reaction, checks;
        // Only the low byte of the special check's R0 decides: 0x201 has low byte 0x01 and ends
        // the runner, while 0x100 has 0x00 and lets the ground check follow.
        uint32_t special_r0;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"a pending reaction: none", 5, 0x0F, 0, {}},
        {"every check in order", 0, 0x0F, 0, {MOVE, SPECIAL, GROUND, AIR}},
        {"a special move ends the runner", 0, 0x0F, 0x201, {MOVE, SPECIAL}},
        {"a zero low byte does not", 0, 0x06, 0x100, {SPECIAL, GROUND}},
        {"the air check alone", 0, 0x08, 0, {AIR}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        // Replaces the zero return set by the rig, so it has to come after the rig is built.
        r.f.stub_ret(SPECIAL, w.special_r0);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::CHECKS, w.checks);
        r.run(CHECKS);
        EXPECT_EQ(r.called(), w.calls);
    }
}

// Modes 26 to 47 go through the table, and the rows for 25 and 48 pin both edges. Mode 42 is k =
// 16: its entry is 46 + 160 = 206, and the call in that block returns 6 bytes further on, at
// BLOCKS + 212.
TEST(St112ThirdKindFrame, MotionStepByTheModeTable) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;
        // Zero skips the check, as in the shared step rows.
        uint32_t ret;  // the first call's return point
        uint8_t rerun_after;
    } rows[] = {
        {"mode 25: the shared step", 25, 0, {game::F_0606943C}, 0, 0},
        {"mode 48: the shared step", 48, 0, {game::F_0606943C}, 0, 0},
        {"mode 26: block 0", 26, 0, {0x060A0D82}, BLOCKS + 52, 0},
        {"mode 42: block 16", 42, 0, {0x060A25C0}, BLOCKS + 212, 0},
        {"mode 47: block 21", 47, 0, {0x060A2ECC}, BLOCKS + 262, 0},
        {"the re-run byte 1: the runner again, cleared", 30, 1, {0x060A1140, MOVE}, BLOCKS + 92, 0},
        {"the re-run byte 2 stays", 30, 2, {0x060A1140}, BLOCKS + 92, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        // The block callees are not among the rig's stubs, so each row adds its own.
        for (uint32_t a : w.calls) r.f.stub_ret(a, 0);
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, w.rerun);
        // With check bit 0x01 alone, a second pass of the runner shows up as exactly one MOVE
        // call; with no bit set it would leave no trace.
        r.f.put8(A + act::CHECKS, 0x01);
        r.run(MOTION);
        EXPECT_EQ(r.called(), w.calls);
        if (w.ret) {
            EXPECT_EQ(gt_hex(r.f.calls.at(0).pr), gt_hex(w.ret));
        }
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun_after);
    }
}

// Reaction 184 turns into the defeated routine only when points are negative and the actor is on
// the floor; the rows change one condition at a time. The 192 call does not replace the pending
// reaction, which is still handled after it.
TEST(St112ThirdKindFrame, ActionStepReactions) {
    struct row {
        const char *name;
        uint8_t action;
        // Only the sign matters to the rows: -1 is stored as 0xFFFFFFFF and counts as backwards, 0
        // as forwards.
        int32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        int16_t points;
        bool on_floor;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"no reaction: the shared dispatch", 10, 0, 0, 0, 5, true, {game::F_06069540}},
        {"reaction 184", 10, 0, 0, 184, 5, true, {REACT_184}},
        {"184 while defeated on the floor: defeated", 10, 0, 0, 184, -1, true, {DEFEATED}},
        {"defeated in the air: 184", 10, 0, 0, 184, -1, false, {REACT_184}},
        {"another reaction", 10, 0, 0, 7, 5, true, {game::F_06069540}},
        {"action 97 backwards with 0x04: 192 first, then the reaction",
         97,
         -1,
         0x04,
         184,
         5,
         true,
         {REACT_192, REACT_184}},
        {"action 99: no 192", 99, -1, 0x04, 0, 5, true, {game::F_06069540}},
        {"action 96 forwards: no 192", 96, 0, 0x04, 0, 5, true, {game::F_06069540}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::AX, (uint32_t)w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put16(A + act::POINTS, (uint16_t)w.points);
        r.f.put32(A + act::FLOOR, 0x00A00000u);
        // On the floor means height equal to the floor value; the other height differs from it and
        // puts the actor in the air.
        r.f.put32(A + act::HEIGHT, w.on_floor ? 0x00A00000u : 0x00500000u);
        r.run(ACTION);
        EXPECT_EQ(r.called(), w.calls);
    }
}

// The air attack check (held): button 0x01 first, then 0x04; R0 = 1 when a starter was called.
TEST(St112ThirdKindFrame, AirAttackCheckByTheNewButtons) {
    constexpr uint32_t SHOT = 0x060A0BCCu, DIVE = 0x060A0B88u;
    struct row {
        const char *name;
        uint16_t pressed;
        std::vector<uint32_t> calls;
        uint32_t r0;
    } rows[] = {
        {"none", 0x0000, {}, 0},           {"0x01", 0x0001, {SHOT}, 1},
        {"0x04", 0x0004, {DIVE}, 1},       {"both: 0x01 wins", 0x0005, {SHOT}, 1},
        {"the other bits", 0x00FA, {}, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // A bare fixture, because the rig stubs AIR, the very entry run here.
        guest_fixture f{&st112_module};
        f.fill(A, A + 440, 0);
        // The starters return 0x77, so an R0 of 1 must come from the check itself and not be left
        // over from the call.
        f.stub_ret(SHOT, 0x77);
        f.stub_ret(DIVE, 0x77);
        f.put16(A + act::PRESSED, w.pressed);
        f.c.r[4] = A;
        f.run(AIR);
        std::vector<uint32_t> got;
        for (auto &k : f.calls) got.push_back(k.addr);
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(f.c.r[0], w.r0);
    }
}

}  // namespace
