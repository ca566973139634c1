// Character 1's recognisers, check sequence, button, airborne and command-move checks, motion step and
// reaction step.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st151/module.h"
#include "guest/st151/st151.h"
#include "harness/guest_fixture.h"

namespace {

// Runs character 1's check and step routines one at a time against a zeroed fighter at A, with the
// moves they can start replaced by recorders. The rows set command slots, buttons, action or mode,
// then compare the ordered call list, R0 and the bytes changed. The checks form a chain: the
// sequence calls the command, button and airborne checks, and the motion step can run the sequence
// again. Each link is therefore tested with the next one stubbed.
constexpr uint32_t A = 0x060C1000u;

// These are stubbed in every rig. A routine under test must stay out of the list, or its own test
// would run the stub; the checks that call one another are stubbed locally instead.
constexpr uint32_t STUBS[] = {
    st151::F_060994DE, st151::F_06099510, st151::F_06099542, st151::F_06099576, st151::F_060995BC,
    st151::F_06099640, st151::F_06099672, st151::F_060996A4, st151::F_060996D0, st151::F_06099706,
    st151::F_06099814, st151::F_060998F8, st151::F_060999E0, game::F_0606AF0C,  game::F_0606AF3E,
    game::F_0606AF70,  game::F_0606AFA2,  game::F_0606AFD4,  game::F_0606B058,  game::F_0606B0BC,
    game::F_0606B0DE,  game::F_0606B100,  game::F_0606AED8,  game::F_0606B144,  game::F_0606E0E0,
    game::F_06069540,  game::F_0606C55E,  game::F_0606943C,  game::F_0606CE6E,  game::F_0606925C};

// A command slot takes four bytes and its completed byte is the third, so slot 8's lies at
// act::COMMANDS + 34.
constexpr uint32_t done(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

struct rig {
    guest_fixture f{&st151_module};
    rig() {
        // The record starts as zeros, so a row sets just what it needs and the remaining slots
        // count as not completed.
        f.fill(A, A + 440, 0);
        for (uint32_t a : STUBS) f.stub(a);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &c : f.calls) v.push_back(c.addr);
        return v;
    }
    // Besides returning R0, this checks two rules for the routines under test: the stack pointer
    // comes back unchanged, and each callee receives the fighter in R4. The second holds for later
    // calls as well, so R4 must be reloaded after a callee that spoils it.
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        const uint32_t sp = f.c.r[15];
        f.run(entry);
        EXPECT_EQ(f.c.r[15], sp);
        for (auto &c : f.calls) EXPECT_EQ(c.r[4], A) << gt_hex(c.addr);
        return f.c.r[0];
    }
};

TEST(St151Char1Checks, RecognisersStepTheSevenSlots) {
    rig g;
    g.run(st151::F_06099CD0);
    // The tables and slots are paired by position, in call order and not in address order: the
    // fifth is 0x06092EAE and the sixth 0x06092D3A. Slot 11 is skipped, so the slot cannot be
    // derived from the loop index.
    const uint32_t tables[] = {0x06092CBC, 0x06092CD4, 0x06092CEC, 0x06092E96,
                               0x06092EAE, 0x06092D3A, 0x06092D2E};
    const uint32_t slots[] = {8, 9, 10, 12, 13, 14, 15};
    // Eight calls are one shared step and then seven recognisers; the loop indexes up to 7, so a
    // shorter list must end the test here.
    ASSERT_EQ(g.f.calls.size(), 8u);
    EXPECT_EQ(g.f.calls[0].addr, game::F_0606CE6E);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g.f.calls[1 + i].addr, game::F_0606925C);
        EXPECT_EQ(gt_hex(g.f.calls[1 + i].r[5]), gt_hex(tables[i]));
        EXPECT_EQ(g.f.calls[1 + i].r[6], slots[i]);
    }
}

TEST(St151Char1Checks, CheckSequenceOrderAndResult) {
    // The flag bits do not follow the call order: bit 0 runs the first routine, bit 2 the command
    // moves, bit 1 the buttons and bit 3 the airborne check. With 0x0E the first is skipped and
    // the other three run. Just the low byte of a check's result counts, sign-extended: 0x100 is 0
    // and lets the sequence go on, 0x80 ends it as 0xFFFFFF80. When bit 3 is clear the flags
    // themselves are returned, 0x92 as 0xFFFFFF92. A non-zero reaction returns before any check.
    struct {
        const char *name;
        uint8_t flags, reaction;
        uint32_t move_r0, button_r0, air_r0;
        std::vector<uint32_t> calls;
        uint32_t r0;
    } rows[] = {
        {"every check, none starts",
         0x0F,
         0,
         0,
         0,
         0x1FF,
         {st151::F_06099D1E, st151::F_0609A0FC, st151::F_06099EDE, st151::F_0609A076},
         0xFFFFFFFFu},
        {"a command move ends it", 0x0F, 0, 0x101, 0, 0, {st151::F_06099D1E, st151::F_0609A0FC}, 1},
        {"the low byte only",
         0x0E,
         0,
         0x100,
         0x200,
         0,
         {st151::F_0609A0FC, st151::F_06099EDE, st151::F_0609A076},
         0},
        {"a button move ends it", 0x0A, 0, 0, 0x80, 0, {st151::F_06099EDE}, 0xFFFFFF80u},
        {"no airborne check: the flags", 0x92, 0, 0, 0, 0, {st151::F_06099EDE}, 0xFFFFFF92u},
        {"a pending reaction", 0x0F, 0x90, 0, 0, 0, {}, 0xFFFFFF90u},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        // The first routine returns 7 here, and the sequence must go on regardless, since its
        // result does not end the chain.
        g.f.stub(st151::F_06099D1E, [](sh2_ctx &c) { c.r[0] = 7; });
        g.f.stub(st151::F_0609A0FC, [&](sh2_ctx &c) { c.r[0] = r.move_r0; });
        g.f.stub(st151::F_06099EDE, [&](sh2_ctx &c) { c.r[0] = r.button_r0; });
        g.f.stub(st151::F_0609A076, [&](sh2_ctx &c) { c.r[0] = r.air_r0; });
        g.f.put8(A + act::CHECKS, r.flags);
        g.f.put8(A + act::REACTION, r.reaction);
        EXPECT_EQ(gt_hex(g.run(st151::F_0609A2AC)), gt_hex(r.r0));
        EXPECT_EQ(g.called(), r.calls);
    }
}

TEST(St151Char1Checks, ButtonCheck) {
    // Completed slots come before the buttons, and the action picks the slots: 23 looks at slot 4
    // even with 2 and 3 complete, while 24 ignores slot 4. With both buttons pressed, 5, the
    // 0x0001 move wins. facing 9 means untouched.
    struct {
        const char *name;
        uint8_t action, slot2, slot3, slot4;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
        uint32_t r0;
        uint8_t facing;
        uint32_t cleared;  // the completed byte cleared, 0: none
    } rows[] = {
        {"slot 2 with facing 0", 16, 1, 1, 1, 0, 0, {st151::F_060994DE}, 1, 0, done(2)},
        {"slot 3 with facing 1", 16, 0, 1, 1, 0, 0, {st151::F_060994DE}, 1, 1, done(3)},
        {"in 23 slot 4", 23, 1, 1, 1, 0, 0, {st151::F_06099510}, 1, 9, done(4)},
        {"in 24 not slot 4", 24, 0, 0, 1, 0, 1, {game::F_0606AF70}, 1, 9, 0},
        {"both buttons: 0x0001", 16, 0, 0, 0, 0, 5, {game::F_0606AF70}, 1, 9, 0},
        {"0x0004 alone", 16, 0, 0, 0, 0, 4, {game::F_0606AF0C}, 1, 9, 0},
        {"forward and 0x0001", 16, 0, 0, 0, 0x40, 1, {game::F_0606AFA2}, 1, 9, 0},
        {"forward and 0x0004: the box", 16, 0, 0, 0, 0x80, 4, {game::F_0606AF3E, game::F_0606E0E0}, 1, 9, 0},
        {"0x00A0 and 0x0001", 16, 0, 0, 0, 0xA0, 1, {game::F_0606B058}, 1, 9, 0},
        {"0x0020 and 0x0004", 16, 0, 0, 0, 0x20, 4, {game::F_0606AFD4}, 1, 9, 0},
        {"0x0010 starts nothing", 16, 0, 0, 0, 0x10, 5, {}, 0, 9, 0},
        {"both horizontal bits start nothing", 16, 0, 0, 0, 0xC0, 5, {}, 0, 9, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::FACING, 9);
        g.f.put8(A + done(2), r.slot2);
        g.f.put8(A + done(3), r.slot3);
        g.f.put8(A + done(4), r.slot4);
        g.f.put16(A + act::HELD, r.held);
        g.f.put16(A + act::PRESSED, r.pressed);
        // The 24 bytes of the request are filled first, so the check below can show that its first
        // four are left as they were.
        for (uint32_t q = game::BOX_REQUEST; q < game::BOX_REQUEST + 24; ++q) g.f.put8(q, 0x5A);
        EXPECT_EQ(g.run(st151::F_06099EDE), r.r0);
        EXPECT_EQ(g.called(), r.calls);
        EXPECT_EQ(g.f.get8(A + act::FACING), r.facing);
        // 0 can mean none because the smallest completed-byte offset is above it.
        if (r.cleared) {
            EXPECT_EQ(g.f.get8(A + r.cleared), 0);
        }
        // Two calls occur in the forward and 0x0004 row alone, where a box request follows the
        // starter. Bytes 4 and 5 are followed by nine words at 6 to 22, which fill the request to
        // its end at 24; 0xFFF8 is -8.
        if (r.calls.size() == 2) {
            EXPECT_EQ(g.f.calls[1].r[5], game::BOX_REQUEST);
            const uint32_t q = game::BOX_REQUEST;
            EXPECT_EQ(g.f.get32(q), 0x5A5A5A5Au);
            EXPECT_EQ(g.f.get8(q + 4), 184);
            EXPECT_EQ(g.f.get8(q + 5), 26);
            const uint16_t words[] = {8, 0xFFF8, 0, 24, 8, 8, 32, 0, 0};
            for (int i = 0; i < 9; ++i) EXPECT_EQ(g.f.get16(q + 6 + 2 * i), words[i]) << i;
        }
    }
}

TEST(St151Char1Checks, AirborneCheck) {
    // Held 0x0002 comes first, even with 0x0020 and both buttons, and needs no button to win.
    // After it 0x0001 goes before 0x0004, so 5 gives the 0x0001 move. Held 0x0020 changes the move
    // for 0x0004 but not for 0x0001.
    struct {
        const char *name;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
        uint32_t r0;
    } rows[] = {
        {"0x0002", 0x22, 5, {game::F_0606AED8}, 1},
        {"0x0020 and 0x0001", 0x20, 5, {game::F_0606B100}, 1},
        {"0x0020 and 0x0004", 0x20, 4, {game::F_0606B0DE}, 1},
        {"0x0001", 0, 1, {game::F_0606B100}, 1},
        {"0x0004", 0x80, 4, {game::F_0606B0BC}, 1},
        {"nothing", 0x20, 2, {}, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.put16(A + act::HELD, r.held);
        g.f.put16(A + act::PRESSED, r.pressed);
        EXPECT_EQ(g.run(st151::F_0609A076), r.r0);
        EXPECT_EQ(g.called(), r.calls);
    }
}

TEST(St151Char1Checks, CommandMoveCheck) {
    // cleared is a slot number here, not a byte offset as in the button check. Slots 1 and 10
    // leave the facing at 9, slots 8 and 12 set 0, and slots 9, 13 and 15 set 1.
    struct {
        const char *name;
        std::vector<uint32_t> slots;  // completed
        uint16_t changed;
        std::vector<uint32_t> calls;
        uint32_t r0;
        uint8_t facing;
        uint32_t cleared;
    } rows[] = {
        {"slot 1 first", {1, 8}, 1, {game::F_0606C55E}, 1, 9, 1},
        {"slot 8 with both bits", {8}, 5, {st151::F_06099576}, 1, 0, 8},
        {"slot 9 and 0x0001", {9, 12}, 1, {st151::F_06099576}, 1, 1, 9},
        {"slot 13 and 0x0001", {13}, 1, {st151::F_06099640}, 1, 1, 13},
        {"slot 14 with 0x0001 alone", {14}, 1, {}, 0, 9, 0},
        {"slot 15 before 8 with 0x0004", {8, 15}, 4, {st151::F_060996A4}, 1, 1, 15},
        {"slot 9 and 0x0004", {9}, 4, {st151::F_060995BC}, 1, 1, 9},
        {"slot 12 and 0x0004", {12}, 4, {st151::F_06099672}, 1, 0, 12},
        {"slot 10 and 0x1000", {10}, 0x1000, {st151::F_060996D0}, 1, 9, 10},
        {"slot 10 without 0x1000", {10}, 5, {}, 0, 9, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.put8(A + act::FACING, 9);
        for (uint32_t n : r.slots) g.f.put8(A + done(n), 1);
        g.f.put16(A + act::CHANGED, r.changed);
        EXPECT_EQ(g.run(st151::F_0609A0FC), r.r0);
        EXPECT_EQ(g.called(), r.calls);
        EXPECT_EQ(g.f.get8(A + act::FACING), r.facing);
        // The slot that started a move is used up; another completed slot keeps its 1, such as
        // slot 8 when slot 1 or 15 went first.
        for (uint32_t n : r.slots) EXPECT_EQ(g.f.get8(A + done(n)), n == r.cleared ? 0 : 1) << n;
    }
}

TEST(St151Char1Checks, MotionAndReactionSteps) {
    // Modes 26 to 29 have their own motions, and the modes just outside, 25 and 30, take the
    // common one. The checks run again only for a re-run byte of exactly 1, which is then cleared;
    // 2 and 0xFF stay as they are and come back sign-extended in R0.
    struct {
        const char *name;
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;
        uint32_t r0;
        uint8_t rerun_after;
    } rows[] = {
        {"mode 26", 26, 0, {st151::F_06099706}, 0, 0},
        {"mode 27", 27, 0, {st151::F_06099814}, 0, 0},
        {"mode 28", 28, 0, {st151::F_060998F8}, 0, 0},
        {"mode 29 and the re-run", 29, 1, {st151::F_060999E0, st151::F_0609A2AC}, 274, 0},
        {"mode 25 and a re-run of 2", 25, 2, {game::F_0606943C}, 2, 2},
        {"mode 30", 30, 0xFF, {game::F_0606943C}, 0xFFFFFFFFu, 0xFF},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        // The sequence is stubbed locally because the test of the sequence itself has to run the
        // real one.
        g.f.stub(st151::F_0609A2AC);
        g.f.stub(st151::F_060999E0, [](sh2_ctx &c) { c.r[4] = 0; });  // R4 is not kept by a callee
        g.f.put8(A + act::MOTION, r.mode);
        g.f.put8(A + act::RERUN, r.rerun);
        EXPECT_EQ(g.run(st151::F_0609A31A), r.r0);
        EXPECT_EQ(g.called(), r.calls);
        EXPECT_EQ(g.f.get8(A + act::RERUN), r.rerun_after);
    }
    // Recovery needs an action from 96 to 98, a negative word at act::AX and button 0x0004; the
    // rows for 95 and 99 hold the edges. It does not end the step: reaction 184 then leads to its
    // own routine, and the other values tried, 0 and 3, to the common service.
    struct {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    } steps[] = {
        {"96 recovers, then 184", 96, 184, 0x80000000u, 4, {game::F_0606B144, st151::F_06099542}},
        {"98 recovers, then the service", 98, 0, 0xFFFFFFFFu, 4, {game::F_0606B144, game::F_06069540}},
        {"95 does not", 95, 0, 0xFFFFFFFFu, 4, {game::F_06069540}},
        {"99 does not", 99, 184, 0xFFFFFFFFu, 4, {st151::F_06099542}},
        {"a positive +148 does not", 97, 0, 1, 4, {game::F_06069540}},
        {"another button does not", 97, 3, 0xFFFFFFFFu, 1, {game::F_06069540}},
    };
    for (auto &r : steps) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::REACTION, r.reaction);
        g.f.put32(A + act::AX, r.ax);
        g.f.put16(A + act::PRESSED, r.pressed);
        g.run(st151::F_0609A378);
        EXPECT_EQ(g.called(), r.calls);
    }
}

}  // namespace
