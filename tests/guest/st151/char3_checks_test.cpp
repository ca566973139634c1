// Character 3's reaction step, recognisers, check routine and its ground, air and special selections.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st151/module.h"
#include "guest/st151/st151.h"
#include "harness/guest_fixture.h"

namespace {

// One actor record is enough here, since these routines receive it in R4 and the checks look at
// its fields and at the calls made.
constexpr uint32_t A = 0x060C1000u;

// Character 3's own action setters. They are stubbed, so a selection is visible as the setter it
// picks while the setter's writes stay out of the actor record.
constexpr uint32_t SETTERS[] = {st151::F_0609BCEA, st151::F_0609BD1C, st151::F_0609BD4A, st151::F_0609BD7E,
                                st151::F_0609BDB6, st151::F_0609BDE8, st151::F_0609BE48, st151::F_0609BE80,
                                st151::F_0609BEB8, st151::F_0609BEF0, st151::F_0609BF28};
// The same for the setters and services that are shared through the game module, including the box
// request F_0606E0E0 and the reaction service F_06069540.
constexpr uint32_t GAME_SETTERS[] = {game::F_0606AF0C, game::F_0606AF3E, game::F_0606AF70, game::F_0606AFA2,
                                     game::F_0606B058, game::F_0606B0BC, game::F_0606B100, game::F_0606B122,
                                     game::F_0606B144, game::F_0606E0E0, game::F_06069540};

// Fixture for the check routines: a zeroed actor and recording stubs for the setters. A test fills
// in the fields its rule reads, calls run() and compares the calls with R0. Routines of the module
// that are not stubbed run for real, so a test of one level must stub the levels below it.
struct checks_rig {
    guest_fixture f{&st151_module};
    checks_rig() {
        f.fill(A, A + 440, 0);
        for (uint32_t a : SETTERS) f.stub(a);
        for (uint32_t a : GAME_SETTERS) f.stub(a);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &c : f.calls) v.push_back(c.addr);
        return v;
    }
    // Calls an entry with the actor in R4 and returns R0. It also requires R4 to be the actor in
    // each recorded call, so a routine that lost the pointer before jumping to a setter fails
    // here.
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        for (auto &c : f.calls) EXPECT_EQ(c.r[4], A) << gt_hex(c.addr);
        return f.c.r[0];
    }
};

// Recovery needs three things together: an action from 96 to 98, a negative acceleration and a
// newly pressed 0x04. Actions 95 and 99 pin the range from both sides. The reaction is handled
// afterwards in either case, by F_0609BD4A for 184 and by the general service for 0.
TEST(St151Char3Checks, ReactionStep) {
    struct {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"98 with a new 0x04 recovers, then the service",
         98,
         0,
         0xFFFFFFFFu,
         4,
         {game::F_0606B144, game::F_06069540}},
        {"96 recovers, then reaction 184", 96, 184, 0x80000000u, 4, {game::F_0606B144, st151::F_0609BD4A}},
        {"95 does not", 95, 0, 0xFFFFFFFFu, 4, {game::F_06069540}},
        {"99 does not", 99, 0, 0xFFFFFFFFu, 4, {game::F_06069540}},
        {"a positive +148 does not", 97, 0, 1, 4, {game::F_06069540}},
        {"a held button does not", 97, 0, 0xFFFFFFFFu, 1, {game::F_06069540}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        checks_rig g;
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::REACTION, r.reaction);
        // Tested as a signed word: 0xFFFFFFFF and 0x80000000 count as negative, while 1 does not.
        g.f.put32(A + act::AX, r.ax);
        g.f.put16(A + act::PRESSED, r.pressed);
        g.run(0x0609CB94);
        EXPECT_EQ(g.called(), r.calls);
    }
}

// Expects one preparatory call and then the same recogniser six times, with a different command
// table in R5 and slots 8 to 13 in R6. SpecialSelection reads the flags of those same slots, so
// table order and slot numbers must stay in step.
TEST(St151Char3Checks, RecognisersRunTheSixSlots) {
    checks_rig g;
    g.f.stub(game::F_0606CE6E);
    g.f.stub(game::F_0606925C);
    g.f.c.r[4] = A;
    g.f.run(0x0609C52C);
    const uint32_t tables[] = {0x06092CEC, 0x06092CFE, 0x06092E96, 0x06092EAE, 0x06092EEA, 0x06092F02};
    // Must stop the test on failure, because the lines below index seven entries.
    ASSERT_EQ(g.f.calls.size(), 7u);
    EXPECT_EQ(g.f.calls[0].addr, game::F_0606CE6E);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(g.f.calls[1 + i].addr, game::F_0606925C);
        EXPECT_EQ(g.f.calls[1 + i].r[4], A);
        EXPECT_EQ(gt_hex(g.f.calls[1 + i].r[5]), gt_hex(tables[i]));
        EXPECT_EQ(g.f.calls[1 + i].r[6], 8u + i);
    }
}

// 0609C572: the common ground-movement check, GAME.BIN's own code held here: each rule leaves by a
// tail jump to GAME.BIN's setter (R4 = the actor, the caller's PR), or returns R0 = the action.
TEST(St151Char3Checks, MovementCheckJumpsToGameSetters) {
    struct {
        const char *name;
        uint16_t held;
        uint8_t action, facing;
        uint32_t to;  // 0: returns
        uint8_t facing_after;
    } rows[] = {
        {"a plane-change bit", 0x0800, 16, 0, game::F_0606C25C, 0},
        {"the guard bit with the jump bit", 0x0012, 16, 0, game::F_0606AE20, 0},
        {"the jump bit", 0x0010, 16, 0, game::F_0606AB4E, 0},
        {"toward +X while facing -X turns", 0x0080, 16, 1, game::F_0606AAAC, 0},
        {"down", 0x0020, 16, 0, game::F_0606AA5C, 0},
        {"the walk's release", 0x0000, 22, 0, game::F_0606AA00, 0},
        {"nothing: R0 = the action", 0x0000, 5, 1, 0, 1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        checks_rig g;
        // These six are not in the rig's list, so without stubs the jumps would run the game's
        // real code and change the actor.
        for (uint32_t a : {game::F_0606C25C, game::F_0606AE20, game::F_0606AB4E, game::F_0606AAAC,
                           game::F_0606AA5C, game::F_0606AA00})
            g.f.stub(a);
        g.f.put16(A + act::HELD, r.held);
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::FACING, r.facing);
        const uint32_t r0 = g.run(st151::F_0609C572);
        EXPECT_EQ(g.called(), r.to ? std::vector<uint32_t>{r.to} : std::vector<uint32_t>{});
        if (r.to) {
            // The sentinel in PR shows a jump, not a call: the setter returns straight to the
            // caller of the check, and its R0 becomes the check's result.
            EXPECT_EQ(g.f.calls.at(0).pr, SH2_SENTINEL_PR);
        } else {
            EXPECT_EQ(r0, r.action);
        }
        // The turning row expects facing 0 from 1, and as the setter is a stub, the change must
        // have been made by the check itself before it jumped.
        EXPECT_EQ(g.f.get8(A + act::FACING), r.facing_after);
    }
}

// The flags byte selects which checks run, in the fixed order movement, special, ground, air.
// Dropping 0x01 removes the movement check, and 0x0A, which lacks 0x04, removes the special one. A
// non-zero low byte in R0 from the special or ground check ends the routine, so 0x101 stops it
// while 0x100 and 0x200 do not.
TEST(St151Char3Checks, CheckRoutineOrder) {
    struct {
        const char *name;
        uint8_t flags, reaction;
        uint32_t special_r0, ground_r0;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"every check",
         0x0F,
         0,
         0,
         0,
         {st151::F_0609C572, st151::F_0609C928, st151::F_0609C720, st151::F_0609C892}},
        {"a special ends it (low byte)", 0x0F, 0, 0x101, 0, {st151::F_0609C572, st151::F_0609C928}},
        {"the low byte only",
         0x0E,
         0,
         0x100,
         0x200,
         {st151::F_0609C928, st151::F_0609C720, st151::F_0609C892}},
        {"a ground move ends it", 0x0A, 0, 0, 1, {st151::F_0609C720}},
        {"bit 0x10 runs nothing", 0x10, 0, 0, 0, {}},
        {"a pending reaction runs nothing", 0x0F, 3, 0, 0, {}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        checks_rig g;
        g.f.stub(st151::F_0609C572);
        g.f.stub(st151::F_0609C892);
        // Returns the row's value in full, upper bits included, so that a test of the whole
        // register would give a different list of calls.
        g.f.stub(st151::F_0609C928, [&](sh2_ctx &c) { c.r[0] = r.special_r0; });
        g.f.stub(st151::F_0609C720, [&](sh2_ctx &c) { c.r[0] = r.ground_r0; });
        g.f.put8(A + act::CHECKS, r.flags);
        g.f.put8(A + act::REACTION, r.reaction);
        g.run(0x0609CA60);
        EXPECT_EQ(g.called(), r.calls);
    }
}

// Command slots come before buttons: slot 2 wins over 3 and 4, and a dash sets the facing. During
// action 23 a new dash is refused but slot 4 still gives the back-step; during 24 neither happens.
// Otherwise the held direction and the pressed button choose the attack.
TEST(St151Char3Checks, GroundSelection) {
    struct {
        const char *name;
        uint8_t action, slot2, slot3, slot4;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
        uint32_t r0;
        uint8_t facing;
    } rows[] = {
        {"slot 2 dashes facing 0", 16, 1, 1, 1, 0, 0, {st151::F_0609BCEA}, 1, 0},
        {"slot 3 dashes facing 1", 16, 0, 1, 0, 0, 0, {st151::F_0609BCEA}, 1, 1},
        {"no dash while dashing: the back-step", 23, 1, 0, 1, 0, 0, {st151::F_0609BD1C}, 1, 0xEE},
        {"nothing while stepping back", 24, 0, 0, 1, 0, 0, {}, 0, 0xEE},
        {"162", 16, 0, 0, 0, 0, 1, {game::F_0606AF70}, 1, 0xEE},
        {"160", 16, 0, 0, 0, 0, 4, {game::F_0606AF0C}, 1, 0xEE},
        {"163", 16, 0, 0, 0, 0x40, 5, {game::F_0606AFA2}, 1, 0xEE},
        {"161 with its box", 16, 0, 0, 0, 0x80, 4, {game::F_0606AF3E, game::F_0606E0E0}, 1, 0xEE},
        {"down: 170", 16, 0, 0, 0, 0x20, 1, {game::F_0606B058}, 1, 0xEE},
        {"down: 168", 16, 0, 0, 0, 0x20, 4, {st151::F_0609BD7E}, 1, 0xEE},
        {"down-forward: 168", 16, 0, 0, 0, 0xA0, 4, {st151::F_0609BD7E}, 1, 0xEE},
        {"up-forward: nothing", 16, 0, 0, 0, 0x90, 4, {}, 0, 0xEE},
        {"no button: nothing", 16, 0, 0, 0, 0x80, 0, {}, 0, 0xEE},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        checks_rig g;
        g.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        g.f.put8(A + act::ACTION, r.action);
        // Not a valid facing, so 0xEE afterwards means that the selection never wrote the field.
        g.f.put8(A + act::FACING, 0xEE);
        // The completion flags of slots 2, 3 and 4, four bytes apart like the ones
        // SpecialSelection sets.
        g.f.put8(A + 298, r.slot2);
        g.f.put8(A + 302, r.slot3);
        g.f.put8(A + 306, r.slot4);
        g.f.put16(A + act::HELD, r.held);
        g.f.put16(A + act::PRESSED, r.pressed);
        EXPECT_EQ(g.run(0x0609C720), r.r0);
        EXPECT_EQ(g.called(), r.calls);
        EXPECT_EQ(g.f.get8(A + act::FACING), r.facing);
        if (r.calls.size() == 1 && r.calls[0] == st151::F_0609BCEA) {
            // The flag behind the dash must be cleared, or the same command would start another
            // dash on a later check. Facing 0 came from slot 2 at +298 and facing 1 from slot 3 at
            // +302.
            EXPECT_EQ(g.f.get8(A + (r.facing == 0 ? 298 : 302)), 0u);
        }
        // The one row with two calls is action 161, whose setter is followed by a box request. The
        // request is compared word for word; 0xFFE8 is -24 and 0xFFF0 is -16 as signed words.
        if (r.calls.size() == 2) {
            const uint32_t q = game::BOX_REQUEST;
            EXPECT_EQ(g.f.get8(q + 4), 184u);
            EXPECT_EQ(g.f.get8(q + 5), 28u);
            const uint16_t want[] = {16, 0xFFE8, 0, 16, 24, 8, 48, 0xFFF0, 0};
            for (int i = 0; i < 9; ++i) EXPECT_EQ(g.f.get16(q + 6 + 2 * i), want[i]) << i;
            EXPECT_EQ(g.f.calls[1].r[5], q);
        }
    }
}

// Down changes the result for button 1 only, F_0606B122 against F_0606B100. Button 4 leads to
// F_0606B0BC under both directions tried, and 0x02 selects nothing and returns 0.
TEST(St151Char3Checks, AirSelection) {
    struct {
        uint16_t held, pressed;
        uint32_t call, r0;
    } rows[] = {
        {0x20, 1, game::F_0606B122, 1},
        {0x20, 4, game::F_0606B0BC, 1},
        {0x00, 1, game::F_0606B100, 1},
        {0x80, 4, game::F_0606B0BC, 1},
        {0x20, 2, 0, 0},
    };
    for (auto &r : rows) {
        // Packs both inputs into one label: held 0x20 with pressed 1 prints as 513, which is
        // 0x201.
        SCOPED_TRACE(r.held * 16 + r.pressed);
        checks_rig g;
        g.f.put16(A + act::HELD, r.held);
        g.f.put16(A + act::PRESSED, r.pressed);
        EXPECT_EQ(g.run(0x0609C892), r.r0);
        EXPECT_EQ(g.called(), r.call ? std::vector<uint32_t>{r.call} : std::vector<uint32_t>{});
    }
}

// A completed slot fires only when the CHANGED word has a matching bit, except slot 9, which needs
// none. The bit chooses the move and the slot chooses the facing: slots 10 and 12 give 0, 11 and
// 13 give 1, and 8 and 9 leave it alone.
TEST(St151Char3Checks, SpecialSelection) {
    struct {
        const char *name;
        uint32_t slot;  // the completed slot (0: none)
        uint16_t changed;
        uint32_t call;
        uint8_t facing, flag_after;
    } rows[] = {
        {"8 with 0x01: 216", 8, 1, st151::F_0609BDE8, 0xEE, 0},
        {"8 with 0x04: 217", 8, 4, st151::F_0609BDB6, 0xEE, 0},
        {"8 without its bits stays", 8, 2, 0, 0xEE, 1},
        {"9: 222 whatever the word", 9, 0, st151::F_0609BF28, 0xEE, 0},
        {"10 with 0x01: 218 facing 0", 10, 1, st151::F_0609BE80, 0, 0},
        {"11 with 0x04: 219 facing 1", 11, 4, st151::F_0609BE48, 1, 0},
        {"12 with 0x01: 220 facing 0", 12, 1, st151::F_0609BEF0, 0, 0},
        {"13 with 0x04: 221 facing 1", 13, 4, st151::F_0609BEB8, 1, 0},
        {"13 with 0x01: 220 facing 1", 13, 1, st151::F_0609BEF0, 1, 0},
        {"12 without its bits stays", 12, 2, 0, 0xEE, 1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        checks_rig g;
        g.f.put8(A + act::FACING, 0xEE);
        // Slots are four bytes long with the completion flag at +2, so slot 8 has its flag 34
        // bytes into the command area.
        if (r.slot) g.f.put8(A + act::COMMANDS + 4 * r.slot + 2, 1);
        g.f.put16(A + act::CHANGED, r.changed);
        EXPECT_EQ(g.run(0x0609C928), r.call ? 1u : 0u);
        EXPECT_EQ(g.called(), r.call ? std::vector<uint32_t>{r.call} : std::vector<uint32_t>{});
        EXPECT_EQ(g.f.get8(A + act::FACING), r.facing);
        // The flag is consumed only when a move starts. Without its bits it stays 1, so the
        // command can still fire on a later check once the button arrives.
        EXPECT_EQ(g.f.get8(A + act::COMMANDS + 4 * r.slot + 2), r.flag_after);
    }
}

}  // namespace
