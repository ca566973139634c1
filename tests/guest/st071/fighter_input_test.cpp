// The fighter's frame routines (reaction step, recognisers, input checks, motion step) and its input
// routines (attack buttons, guard and evade, command special).
#include <gtest/gtest.h>

#include <vector>

#include "fighter_rig.h"

namespace {

// Runs the fighter's input and frame routines one at a time and checks which callees they choose.
// Except for the recognisers, a table row gives the input fields, a fresh fighter_rig takes them,
// the callees are replaced by logging stubs, and the entry is run. What counts is the order of the
// logged calls, the value left in R0 and the bytes changed in guest memory. A routine tested on
// its own in one place can be a mere logged name in another, as the command special is for the
// input checks.
constexpr uint32_t AF70 = game::F_0606AF70, AF0C = game::F_0606AF0C, B058 = game::F_0606B058,
                   VOLLEY = st071::F_0609E00A, BOX = game::F_0606E0E0, BEAM = st071::F_0609E05E;

// The attack buttons by the held direction group and the two buttons (the first one wins).
TEST(St071FighterInput, AttackButtons) {
    // Held 0x80, 0x40 and 0x20 pick the group; pressed 0x01 and 0x04 are the two buttons, so 0x05
    // means both. Held 0x00A0 is 0x80 with 0x20: the first button then acts as in the crouch and
    // the second as with a direction, minus the box. Held 0x0010 or 0x00C0 matches no group, and
    // nothing is called even with both buttons.
    struct {
        const char *name;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
        uint32_t r0;
    } rows[] = {
        {"none, first", 0x0000, 0x01, {AF70}, 1},
        {"none, second", 0x0002, 0x04, {AF0C}, 1},
        {"none, both", 0x0000, 0x05, {AF70}, 1},
        {"none, no button", 0x0000, 0x02, {}, 0},
        {"+X, first", 0x0080, 0x01, {AF70}, 1},
        {"-X, second: the volley and its box", 0x0040, 0x04, {VOLLEY, BOX}, 1},
        {"crouch, first", 0x0020, 0x01, {B058}, 1},
        {"crouch, second", 0x0020, 0x04, {AF0C}, 1},
        {"crouch, no button", 0x0020, 0x00, {}, 0},
        {"+X crouched, first", 0x00A0, 0x01, {B058}, 1},
        {"+X crouched, second: no box", 0x00A0, 0x04, {VOLLEY}, 1},
        {"0x10 alone", 0x0010, 0x05, {}, 0},
        {"0xC0", 0x00C0, 0x05, {}, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fighter_rig g;
        g.stubs({AF70, AF0C, B058, VOLLEY, BOX});
        // The fill lets a byte the routine leaves alone be told from one it sets to zero.
        g.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        g.f.put16(FT + act::HELD, r.held);
        g.f.put16(FT + act::PRESSED, r.pressed);
        g.run(st071::F_0609F216);
        EXPECT_EQ(bc_names(g.called()), bc_names(r.calls));
        EXPECT_EQ(g.f.c.r[0], r.r0);
        for (auto &k : g.logged()) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(FT));
        const bool box = !r.calls.empty() && r.calls.back() == BOX;
        if (box) {
            EXPECT_EQ(gt_hex(g.logged()[1].r[5]), gt_hex(game::BOX_REQUEST));
            // The first four bytes keep the fill: the routine must not write them, while the other
            // twenty, zeros included, have to be written.
            const std::vector<uint8_t> want = {0xEE, 0xEE, 0xEE, 0xEE, 184, 26, 0, 8,  0xFF, 0xE0, 0, 0,
                                               0,    32,   0,    8,    0,   8,  0, 32, 0,    0,    0, 0};
            EXPECT_EQ(g.f.get_bytes(game::BOX_REQUEST, 24), want);
        } else {
            EXPECT_EQ(g.f.get8(game::BOX_REQUEST + 4), 0xEEu);
        }
    }
}

// Guard and evade: held guard first, then the first button, then the second.
TEST(St071FighterInput, GuardAndEvade) {
    // The guard looks at held 0x0002, the others at pressed 0x01 and 0x04. In the first row all
    // three are set and just the guard runs; in the last, pressed 0x0002 does nothing, because
    // that bit counts in the held word alone.
    struct {
        const char *name;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
        uint32_t r0;
    } rows[] = {
        {"guard wins", 0x0002, 0x05, {game::F_0606AED8}, 1},
        {"first button", 0x0000, 0x05, {game::F_0606B100}, 1},
        {"second button", 0x0080, 0x04, {st071::F_0609E03C}, 1},
        {"nothing", 0x00F0, 0x02, {}, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fighter_rig g;
        g.stubs({game::F_0606AED8, game::F_0606B100, st071::F_0609E03C});
        g.f.put16(FT + act::HELD, r.held);
        g.f.put16(FT + act::PRESSED, r.pressed);
        g.run(st071::F_0609F332);
        EXPECT_EQ(bc_names(g.called()), bc_names(r.calls));
        EXPECT_EQ(g.f.c.r[0], r.r0);
        for (auto &k : g.logged()) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(FT));
    }
}

// The command special: the trigger bit, then slot 16 (facing 0) before slot 17 (facing 1); the slot
// is cleared and R0 = 1 whatever the beam's starter decided.
TEST(St071FighterInput, CommandSpecial) {
    // Only 0x1000 in the changed word triggers, so 0x0FFF with both slots done starts nothing. A
    // slot counts as done at exactly 1: 2 and 3 are ignored and left in place. Facing 0xEE is the
    // rig's background and means that the field was not written.
    struct {
        const char *name;
        uint16_t changed;
        uint8_t done16, done17;
        bool starts;
        uint8_t facing, after16, after17;
    } rows[] = {
        {"no trigger", 0x0FFF, 1, 1, false, 0xEE, 1, 1},    {"slot 16", 0x1000, 1, 0, true, 0, 0, 0},
        {"slot 17", 0x1000, 0, 1, true, 1, 0, 0},           {"both: 16 first", 0x1000, 1, 1, true, 0, 0, 1},
        {"not exactly 1", 0x1000, 2, 3, false, 0xEE, 2, 3},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fighter_rig g;
        // The starter answers 0 here, yet R0 must come back as 1, so the routine cannot be passing
        // on the starter's result.
        g.f.stub_ret(BEAM, 0);
        g.f.put16(FT + act::CHANGED, r.changed);
        // The flags of slots 16 and 17 lie four bytes apart; with both at 1 just the first is used
        // up, and 17 keeps its 1.
        g.f.put8(FT + 354, r.done16);
        g.f.put8(FT + 358, r.done17);
        g.run(st071::F_0609F3DE);
        EXPECT_EQ(calls_to(g.f, BEAM).size(), r.starts ? 1u : 0u);
        EXPECT_EQ(g.f.c.r[0], r.starts ? 1u : 0u);
        EXPECT_EQ(g.f.get8(FT + act::FACING), r.facing);
        EXPECT_EQ(g.f.get8(FT + 354), r.after16);
        EXPECT_EQ(g.f.get8(FT + 358), r.after17);
    }
}

// The input checks: nothing while a reaction is pending; bits 0, 2, 1, 3 in that order; an action of
// the special or the buttons ends them; bit 4 runs nothing.
TEST(St071FighterInput, Checks) {
    constexpr uint32_t MOVE = st071::F_0609F07A, SPECIAL = st071::F_0609F3DE, BUTTONS = st071::F_0609F216,
                       GUARD = st071::F_0609F332;
    // Bit 0 runs MOVE, bit 2 SPECIAL, bit 1 BUTTONS and bit 3 GUARD. With checks 0x0A, bits 1 and
    // 3, BUTTONS returns 1 and GUARD is not reached. SPECIAL's answer is judged by its low byte:
    // 0x101 ends the checks, while 0x100 lets GUARD follow.
    struct {
        const char *name;
        uint8_t reaction, checks;
        uint32_t special_r0, buttons_r0;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"all", 0, 0x1F, 0, 0, {MOVE, SPECIAL, BUTTONS, GUARD}},
        {"pending reaction", 5, 0x1F, 0, 0, {}},
        {"special acted", 0, 0x0F, 0x101, 0, {MOVE, SPECIAL}},
        {"buttons acted", 0, 0x0A, 0, 1, {BUTTONS}},
        {"bit 4 alone", 0, 0x10, 0, 0, {}},
        {"special's high byte only", 0, 0x0C, 0x100, 0, {SPECIAL, GUARD}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fighter_rig g;
        // MOVE's non-zero result must not end the checks: the first row still goes on to SPECIAL.
        g.f.stub_ret(MOVE, 0x55);
        g.f.stub_ret(SPECIAL, r.special_r0);
        g.f.stub_ret(BUTTONS, r.buttons_r0);
        g.f.stub_ret(GUARD, 0);
        g.f.put8(FT + act::REACTION, r.reaction);
        g.f.put8(FT + act::CHECKS, r.checks);
        g.run(st071::F_0609F438);
        EXPECT_EQ(bc_names(g.called()), bc_names(r.calls));
    }
}

// The motion step: the kind's modes, the common step otherwise; the re-run only at exactly 1.
TEST(St071FighterInput, MotionStep) {
    // Modes 17, 26, 27 and 28 have their own step; 2 and 29 fall to the common one. A re-run flag
    // of 1 calls the input checks after the step and is cleared, while 2 is neither acted on nor
    // changed.
    struct {
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;
        uint8_t rerun_after;
    } rows[] = {
        {17, 0, {st071::F_0609E0A0}, 0},
        {26, 1, {st071::F_0609E3BC, st071::F_0609F438}, 0},
        {27, 2, {st071::F_0609E94A}, 2},
        {28, 0, {st071::F_0609EA54}, 0},
        {29, 1, {game::F_0606943C, st071::F_0609F438}, 0},
        {2, 0, {game::F_0606943C}, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE((int)r.mode);
        fighter_rig g;
        g.stubs({st071::F_0609E0A0, st071::F_0609E3BC, st071::F_0609E94A, st071::F_0609EA54, game::F_0606943C,
                 st071::F_0609F438});
        g.f.put8(FT + act::MOTION, r.mode);
        g.f.put8(FT + act::RERUN, r.rerun);
        g.run(st071::F_0609F4B0);
        EXPECT_EQ(bc_names(g.called()), bc_names(r.calls));
        EXPECT_EQ(g.f.get8(FT + act::RERUN), r.rerun_after);
    }
}

// The reaction step: 9999 in +250 and +252, the recovery of actions 96 to 98, then reaction 184 to
// the kind's starter and the others to GAME.BIN's dispatch.
TEST(St071FighterInput, ReactionStep) {
    // Recovery needs three things together: action 96 to 98, a negative AX and pressed bit 0x04.
    // The last three rows each lack one of them, and 0x05 in the second still contains the bit.
    // The reaction is dispatched in either case, after the recovery where there is one.
    struct {
        const char *name;
        uint8_t action;
        int32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"recovers, then 184", 97, -1, 0x04, 184, {game::F_0606B144, st071::F_0609DFD6}},
        {"98 recovers", 98, -5, 0x05, 0, {game::F_0606B144, game::F_06069540}},
        {"not negative", 96, 0, 0x04, 0, {game::F_06069540}},
        {"action 99", 99, -1, 0x04, 0, {game::F_06069540}},
        {"no press", 96, -1, 0x01, 3, {game::F_06069540}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fighter_rig g;
        g.stubs({game::F_0606B144, st071::F_0609DFD6, game::F_06069540});
        g.f.put8(FT + act::ACTION, r.action);
        g.f.put32(FT + act::AX, (uint32_t)r.ax);
        g.f.put16(FT + act::PRESSED, r.pressed);
        g.f.put8(FT + act::REACTION, r.reaction);
        g.run(st071::F_0609F512);
        EXPECT_EQ(bc_names(g.called()), bc_names(r.calls));
        EXPECT_EQ(g.f.get16(FT + act::STUN), 9999u);
        EXPECT_EQ(g.f.get16(FT + act::STUN_MAX), 9999u);
        for (auto &k : g.logged()) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(FT));
    }
}

// The recognisers: the standard ones, then slots 16 and 17 with GAME.BIN's tables.
TEST(St071FighterInput, Recognisers) {
    fighter_rig g;
    g.stubs({game::F_0606CE6E, game::F_0606925C});
    g.run(st071::F_0609F058);
    auto r = calls_to(g.f, game::F_0606925C);
    ASSERT_EQ(r.size(), 2u);
    // R5 carries the table's address and R6 the slot; these are the two slots whose flags the
    // command special consumes.
    EXPECT_EQ(gt_hex(r[0].r[5]), "06092F4A");
    EXPECT_EQ(r[0].r[6], 16u);
    EXPECT_EQ(gt_hex(r[1].r[5]), "06092F68");
    EXPECT_EQ(r[1].r[6], 17u);
    EXPECT_EQ(calls_to(g.f, game::F_0606CE6E).size(), 1u);
}

}  // namespace
