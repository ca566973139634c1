// Character kind C's sub-step pair and the checks of kinds C and D: the order of the checks, the motion
// dispatch and its re-check, the move checks, the attack and air attack checks, the command checks and
// kind D's recognisers.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "b_rig.h"

namespace {

// Base address of the actor under test. The tests reach its fields as decimal offsets from here,
// and each check or starter whose r4 is inspected must receive this same address.
constexpr uint32_t A = B_ACTOR;
// CheckOrder stubs these four checks to see who is called. The later tests run the entries
// 0x0609D528, 0x0609D91E, 0x0609D6EE and 0x0609D898 for real, so the dispatch and the checks are
// tested apart.
constexpr uint32_t MOVE = st061::F_0609D528, CMD = st061::F_0609D91E, ATK = st061::F_0609D6EE,
                   AIR = st061::F_0609D898;

TEST(St061KindCChecks, CheckOrder) {
    // Each row gives the flag byte at +273, the reaction byte at +275 and the r0 that the command
    // and attack stubs return. A non-zero low byte in r0 means the check acted, and the later ones
    // are skipped: 0x101 stops after CMD, while 0x100 has a zero low byte and goes on to ATK and
    // AIR. In the "air only" row both results are 1 but have no effect, because flags 0x08 never
    // call those two checks.
    struct {
        const char *name;
        uint8_t flags, reaction;
        uint32_t cmd_r0, atk_r0;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"all", 0x1F, 0, 0, 0, {MOVE, CMD, ATK, AIR}},
        {"a command ends it", 0x1F, 0, 0x101, 0, {MOVE, CMD}},
        {"only the low byte counts", 0x1F, 0, 0x100, 0, {MOVE, CMD, ATK, AIR}},
        {"an attack ends it", 0x0F, 0, 0, 1, {MOVE, CMD, ATK}},
        {"air only", 0x08, 0, 1, 1, {AIR}},
        {"bit 4 calls nothing", 0x10, 0, 0, 0, {}},
        {"a pending reaction", 0x1F, 5, 0, 0, {}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        b_rig g;
        // MOVE gets a stub with no chosen result, since it is followed by the other checks
        // whatever happened. CMD and ATK need one because their r0 decides whether the chain goes
        // on.
        g.f.stub(MOVE);
        g.f.stub_ret(CMD, r.cmd_r0);
        g.f.stub_ret(ATK, r.atk_r0);
        g.f.stub(AIR);
        g.f.put8(A + 273, r.flags);
        g.f.put8(A + 275, r.reaction);
        g.run(0x0609DC14);
        EXPECT_EQ(g.called(), r.calls);
        for (auto &k : g.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        // The dispatch itself must leave RAM alone. The list names the address ranges allowed to
        // change, and here it is empty.
        g.f.expect_ram_only({});
    }
}

// The flags are read again before each test: a check that clears them stops the later ones.
TEST(St061KindCChecks, FlagsReadAgain) {
    b_rig g;
    // The stub changes the flags while the dispatch is in the middle of its chain: 0x0F becomes
    // 0x01, so bits 1 to 3 are gone when MOVE returns. A routine that kept the first 0x0F in a
    // register would go on to call CMD, and the expected list of MOVE alone would fail.
    g.f.stub(MOVE, [&g](sh2_ctx &) { g.f.put8(A + 273, 0x01); });
    g.f.stub(CMD);
    g.f.stub(ATK);
    g.f.stub(AIR);
    g.f.put8(A + 273, 0x0F);
    g.f.put8(A + 275, 0);
    g.run(0x0609DC14);
    EXPECT_EQ(g.called(), std::vector<uint32_t>{MOVE});
}

TEST(St061KindCChecks, MotionDispatch) {
    // Indexed by mode minus 26, so the order matters: mode 26 is the first entry, mode 27 gives
    // F_0609C410 and mode 33 is the last one.
    const uint32_t modes[] = {st061::F_0609C3A4, st061::F_0609C410, st061::F_0609C520, st061::F_0609C6B6,
                              st061::F_0609C6EE, st061::F_0609C740, st061::F_0609C818, st061::F_0609CED6};
    // 25 and 34 sit just outside the table's range on either side, and 255 is the largest byte.
    // Those three, with 0 and 2, must take the fallback F_0606943C and not index the table.
    for (uint32_t mode : {0u, 2u, 25u, 26u, 27u, 28u, 29u, 30u, 31u, 32u, 33u, 34u, 255u})
        for (uint8_t rerun : {0, 1, 2}) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " rerun " + std::to_string(rerun));
            b_rig g;
            for (uint32_t m : modes) g.f.stub(m);
            g.f.stub(game::F_0606943C);
            // This is the check sequence that CheckOrder runs. Stubbing it here records the
            // re-check as one call and keeps the move, command and attack checks out of this test.
            g.f.stub(st061::F_0609DC14);
            g.f.put8(A + 263, mode);
            g.f.put8(A + 274, rerun);
            g.run(0x0609DC84);
            std::vector<uint32_t> want{mode >= 26 && mode <= 33 ? modes[mode - 26] : game::F_0606943C};
            // The re-check comes after the mode's handler, so a handler can ask for it by setting
            // +274 to 1. The value must be exactly 1: with 2 there is no second call.
            if (rerun == 1) want.push_back(st061::F_0609DC14);
            EXPECT_EQ(g.called(), want);
            // The request is used up: 1 becomes 0, so the re-check doesn't repeat by itself. A
            // value of 2 is neither acted on nor cleared.
            EXPECT_EQ(g.f.get8(A + 274), rerun == 1 ? 0u : rerun);
        }
}

// One case for a move check. The first four values go into the actor, the last two are what must
// come out. For a row with no turn, facing_after repeats facing. In held, 0x0080 and 0x0040 are
// the two directions, 0x0020 is down, 0x0010 is jump and 0x0002 is guard.
struct move_row {
    const char *name;
    uint8_t action, facing, stance;
    uint16_t held;
    uint32_t setter;  // 0: nothing
    uint8_t facing_after;
};

// Every setter named in the two move tables is stubbed for each row, so a wrong choice shows up as
// a wrong address in the call list and doesn't run real code. A row with a new setter needs that
// setter added here too.
const uint32_t MOVE_SETTERS[] = {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4,
                                 game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                                 game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00};

// Shared by kinds C and D, which read the same actor fields; entry selects whose check runs.
void run_move(uint32_t entry, const move_row &r) {
    SCOPED_TRACE(r.name);
    b_rig g;
    for (uint32_t s : MOVE_SETTERS) g.f.stub(s);
    g.f.put8(A + 86, r.action);
    g.f.put8(A + 187, r.facing);
    g.f.put8(A + 272, r.stance);
    g.f.put16(A + 418, r.held);
    g.run(entry);
    // Comparing the whole call list proves that one setter at most is chosen, even when several
    // keys are held.
    EXPECT_EQ(g.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
    if (r.setter) {
        EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
        // On the SH-2 a subroutine call overwrites pr with its own return address. Finding the
        // entry value still there means the check jumped to the setter, which then returns
        // straight to the check's caller.
        EXPECT_EQ(gt_hex(g.f.calls[0].pr), gt_hex(g.f.entry.pr));  // a tail call
    }
    EXPECT_EQ(g.f.get8(A + 187), r.facing_after);
    // Only the facing byte may differ afterwards. The action and the stance are left to the
    // setters, which are stubs here.
    g.f.expect_ram_only({{A + 187, A + 188}});
}

TEST(St061KindDChecks, MovementChoice) {
    // The rows follow the priority: depth keys, guard, jump, turn, crouch, rise, walk, stop.
    // 0x2012 holds a depth key, jump and guard together, and the depth key wins. In action 25 the
    // jump bit of 0x0050 is passed over, so the 0x0040 left turns facing 0 to 1. A turn writes the
    // new facing as well as calling its setter, and at facing 0 the key 0x0080 walks, while at
    // facing 1 it turns.
    const move_row rows[] = {
        {"depth keys win", 16, 0, 0, 0x2012, game::F_0606C25C, 0},
        {"guard high", 16, 0, 0, 0x0012, game::F_0606AE20, 0},
        {"guard low", 16, 0, 0, 0x0022, game::F_0606AE7C, 0},
        {"guard", 16, 0, 0, 0x0002, game::F_0606ADC4, 0},
        {"jump", 16, 0, 0, 0x0010, game::F_0606AB4E, 0},
        {"no jump while jumping: the turn still applies", 25, 0, 0, 0x0050, game::F_0606AAAC, 1},
        {"turn to 0", 16, 1, 0, 0x0080, game::F_0606AAAC, 0},
        {"no turn in 17", 17, 0, 0, 0x0040, 0, 0},
        {"crouched turn", 16, 1, 1, 0x0080, game::F_0606AAF4, 0},
        {"no crouched turn in 19: rise", 19, 0, 1, 0x0040, game::F_0606AA84, 0},
        {"crouch", 16, 0, 0, 0x0020, game::F_0606AA5C, 0},
        {"no crouch in 20: nothing", 20, 0, 0, 0x0020, 0, 0},
        {"rise", 20, 0, 1, 0x0000, game::F_0606AA84, 0},
        {"no rise in 21", 21, 0, 1, 0x0000, 0, 0},
        {"walk facing 0", 1, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"walk facing 1", 16, 1, 0, 0x0040, game::F_0606AB1C, 1},
        {"no walk crouched", 16, 0, 1, 0x00A0, 0, 0},
        {"stop walking", 22, 0, 0, 0x0000, game::F_0606AA00, 0},
        {"keep walking", 22, 0, 0, 0x0040, game::F_0606AAAC, 1},
    };
    for (auto &r : rows) run_move(0x0609F93C, r);
}

TEST(St061KindCChecks, MoveCheck) {
    // Kind C differs in details that a change must keep. Its depth key here is 0x8000, where kind
    // D's row uses 0x2000. Action 17 blocks the standing turn but not the crouched one. Action 19
    // blocks the crouched turn, so the check falls through to the rise. A facing of 2 matches
    // neither turn, even with both directions held, and is kept. In action 22 holding 0x0080 at
    // facing 0 calls nothing, and letting go calls the stop setter.
    const move_row rows[] = {
        {"depth keys win", 16, 0, 0, 0x8012, game::F_0606C25C, 0},
        {"guard high", 16, 0, 0, 0x0012, game::F_0606AE20, 0},
        {"guard low", 16, 0, 0, 0x0022, game::F_0606AE7C, 0},
        {"guard", 16, 0, 0, 0x0002, game::F_0606ADC4, 0},
        {"jump", 16, 0, 0, 0x0010, game::F_0606AB4E, 0},
        {"no jump while jumping", 25, 0, 0, 0x0010, 0, 0},
        {"turn to 0", 16, 1, 0, 0x0080, game::F_0606AAAC, 0},
        {"turn to 1", 16, 0, 0, 0x0040, game::F_0606AAAC, 1},
        {"no turn in action 17", 17, 0, 0, 0x0040, 0, 0},
        {"crouched turn", 16, 0, 1, 0x0060, game::F_0606AAF4, 1},
        {"crouched turn in action 17", 17, 1, 1, 0x00A0, game::F_0606AAF4, 0},
        {"no crouched turn in 19", 19, 0, 1, 0x0040, game::F_0606AA84, 0},
        {"other facing never turns", 16, 2, 0, 0x00C0, 0, 2},
        {"crouch", 16, 0, 0, 0x0020, game::F_0606AA5C, 0},
        {"no crouch in 20, and no rise while down", 20, 0, 1, 0x0020, 0, 0},
        {"rise in 20", 20, 0, 1, 0x0000, game::F_0606AA84, 0},
        {"21 skips the rise and the walk", 21, 0, 1, 0x0000, 0, 0},
        {"rise", 16, 0, 1, 0x0000, game::F_0606AA84, 0},
        {"walk facing 0", 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"walk in action 1", 1, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"walk facing 1 through the tail", 16, 1, 0, 0x0040, game::F_0606AB1C, 1},
        {"the walk ignores bits above the directions", 16, 0, 0, 0x0180, game::F_0606AB1C, 0},
        {"no walk in 23", 23, 0, 0, 0x0080, 0, 0},
        {"stop walking", 22, 0, 0, 0x0000, game::F_0606AA00, 0},
        {"keep walking", 22, 0, 0, 0x0080, 0, 0},
    };
    for (auto &r : rows) run_move(0x0609D528, r);
}

// These are command slots 2, 3 and 4 in the numbering used further down, where slot n is at +290 +
// 4 * n: slot 2 is at 290 + 8 = 298.
constexpr uint32_t F2 = A + 298, F3 = A + 302, F4 = A + 306;

TEST(St061KindCChecks, AttackCheck) {
    // Completed commands come before plain buttons, and a command that is used is cleared while
    // the others stay set. With slots 2, 3 and 4 all set in action 16, slot 2 wins, facing becomes
    // 0, and 3 and 4 remain. Action 23 goes to slot 4 instead, and action 24 passes over slot 4
    // and takes the plain attack. With 0x0005 pressed, button 1 beats button 4. r0 is 1 when
    // something started, which is what ends the chain in CheckOrder.
    struct {
        const char *name;
        uint8_t action, f2, f3, f4;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
        uint32_t r0;
        uint8_t facing, f2_after, f3_after, f4_after;
    } rows[] = {
        {"23 uses command 4", 23, 1, 1, 1, 0, 1, {st061::F_0609BF94}, 1, 9, 1, 1, 0},
        {"23 ignores 2 and 3", 23, 1, 1, 0, 0, 0, {}, 0, 9, 1, 1, 0},
        {"command 2 before 3", 16, 1, 1, 1, 0, 1, {st061::F_0609BF62}, 1, 0, 0, 1, 1},
        {"command 3", 16, 0, 1, 1, 0, 1, {st061::F_0609BF62}, 1, 1, 0, 0, 1},
        {"command 4", 16, 0, 0, 1, 0, 1, {st061::F_0609BF94}, 1, 9, 0, 0, 0},
        {"24 ignores command 4", 24, 0, 0, 1, 0, 1, {game::F_0606AF70}, 1, 9, 0, 0, 1},
        {"1 alone", 16, 0, 0, 0, 0, 5, {game::F_0606AF70}, 1, 9, 0, 0, 0},
        {"4 alone", 16, 0, 0, 0, 0, 4, {game::F_0606AF0C}, 1, 9, 0, 0, 0},
        {"1 with a direction", 16, 0, 0, 0, 0x0080, 1, {game::F_0606AFA2}, 1, 9, 0, 0, 0},
        {"4 with a direction: the boxed rise",
         16,
         0,
         0,
         0,
         0x0040,
         4,
         {st061::F_0609BFCE, game::F_0606E0E0},
         1,
         9,
         0,
         0,
         0},
        {"1 down", 16, 0, 0, 0, 0x0020, 1, {game::F_0606B058}, 1, 9, 0, 0, 0},
        {"4 down", 16, 0, 0, 0, 0x0020, 4, {game::F_0606AFD4}, 1, 9, 0, 0, 0},
        {"4 down forward", 16, 0, 0, 0, 0x00A0, 4, {st061::F_0609C016}, 1, 9, 0, 0, 0},
        {"1 down forward", 16, 0, 0, 0, 0x00A0, 1, {game::F_0606B058}, 1, 9, 0, 0, 0},
        {"both directions", 16, 0, 0, 0, 0x00C0, 4, {}, 0, 9, 0, 0, 0},
        {"nothing pressed", 16, 0, 0, 0, 0x0020, 0, {}, 0, 9, 0, 0, 0},
    };
    // Kind D's check: the same rules with its own starters.
    const std::map<uint32_t, uint32_t> to_d = {{st061::F_0609BF94, st061::F_0609E3E8},
                                               {st061::F_0609BF62, st061::F_0609E3B6},
                                               {st061::F_0609BFCE, st061::F_0609E422},
                                               {st061::F_0609C016, st061::F_0609E46A}};
    for (auto &r : rows)
        for (bool d : {false, true}) {
            SCOPED_TRACE(std::string(r.name) + (d ? " (kind D)" : " (kind C)"));
            b_rig g;
            // Both kinds' starters are stubbed in both passes, so a check that reaches for the
            // other kind's starter is caught as a wrong call.
            for (uint32_t s : {st061::F_0609BF94, st061::F_0609BF62, st061::F_0609BFCE, st061::F_0609C016,
                               st061::F_0609E3E8, st061::F_0609E3B6, st061::F_0609E422, st061::F_0609E46A,
                               game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606B058,
                               game::F_0606AFD4, game::F_0606E0E0})
                g.f.stub(s);
            std::vector<uint32_t> want;
            // Starters missing from the map are the game's common ones, which both kinds call at
            // the same address, so they pass through unchanged.
            for (uint32_t k : r.calls) want.push_back(d && to_d.count(k) ? to_d.at(k) : k);
            g.f.put8(A + 86, r.action);
            // 9 is neither of the facings the check writes, so a 9 afterwards proves the byte was
            // left alone, and a 0 or 1 proves it was written.
            g.f.put8(A + 187, 9);
            g.f.put8(F2, r.f2);
            g.f.put8(F3, r.f3);
            g.f.put8(F4, r.f4);
            g.f.put16(A + 418, r.held);
            g.f.put16(A + 420, r.pressed);
            // A known filler over the 24 bytes of the box request shows which bytes get written.
            g.f.fill(st061::BOX_REQUEST, st061::BOX_REQUEST + 24, 0x77);
            g.run(d ? 0x0609FAEA : 0x0609D6EE);
            EXPECT_EQ(g.called(), want);
            EXPECT_EQ(g.f.c.r[0], r.r0);
            EXPECT_EQ(g.f.get8(A + 187), r.facing);
            EXPECT_EQ(g.f.get8(F2), r.f2_after);
            EXPECT_EQ(g.f.get8(F3), r.f3_after);
            EXPECT_EQ(g.f.get8(F4), r.f4_after);
            for (auto &k : g.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
            // The row with two calls is the boxed rise: first the starter, then F_0606E0E0, which
            // receives the box request's address in r5.
            if (r.calls.size() == 2) {
                EXPECT_EQ(gt_hex(g.f.calls[1].r[5]), gt_hex(st061::BOX_REQUEST));
                const uint32_t B = st061::BOX_REQUEST;
                EXPECT_EQ(g.f.get8(B + 4), 0xB8u);
                EXPECT_EQ(g.f.get8(B + 5), 26u);
                // Nine 16-bit words from +6 to +23, right up to the end of the filled area. 0xFFC4
                // is -60 as a signed word; get16 is compared here with the unsigned form.
                const uint16_t words[9] = {8, 0xFFC4, 0, 48, 4, 8, 32, 0, 0};
                for (int i = 0; i < 9; ++i) EXPECT_EQ(g.f.get16(B + 6 + 2 * i), words[i]) << i;
                // The first byte is not part of what the check fills in, so the filler must
                // survive there.
                EXPECT_EQ(g.f.get8(B + 0), 0x77u);
            } else {
                // With no box, the facing and the three command bytes are the only places that may
                // change, so a stray write to the box request fails too.
                g.f.expect_ram_only({{A + 187, A + 188}, {F2, F2 + 1}, {F3, F3 + 1}, {F4, F4 + 1}});
            }
        }
}

TEST(St061KindCChecks, AirAttackCheck) {
    // Guard held with both buttons pressed gives F_0606AED8. Without guard, button 1 beats button
    // 4 and ignores down, while button 4 has one setter with down held and another without. Down
    // alone starts nothing.
    struct {
        uint16_t held, pressed;
        uint32_t setter;
    } rows[] = {
        {0x0002, 0x0005, game::F_0606AED8}, {0x0000, 0x0005, game::F_0606B100},
        {0x0020, 0x0001, game::F_0606B100}, {0x0020, 0x0004, game::F_0606B0DE},
        {0x0000, 0x0004, game::F_0606B0BC}, {0x0020, 0x0000, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.held) + " " + gt_hex(r.pressed));
        b_rig g;
        for (uint32_t s : {game::F_0606AED8, game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC})
            g.f.stub(s);
        g.f.put16(A + 418, r.held);
        g.f.put16(A + 420, r.pressed);
        g.run(0x0609D898);
        EXPECT_EQ(g.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
        // The result follows the same rule as the ground attack check: 1 when a setter was called,
        // 0 otherwise.
        EXPECT_EQ(g.f.c.r[0], r.setter ? 1u : 0u);
        g.f.expect_ram_only({});
    }
}

TEST(St061KindCChecks, CommandCheck) {
    // Slots 1, 14, 15, 12 and 13 are tried first; the last four need no pad bit. The pad groups
    // follow in the order 1, 4, 0x1000, each with its own slots. A group without a matching slot
    // falls through: with pad 0x1001 and slots 16 and 20 set, group 1 finds nothing and 0x1000
    // starts slot 20. In the pairs 14/15, 12/13, 8/9, 10/11, 16/17 and 20/21, the first slot sets
    // facing 0 and the second facing 1. Slots 1 and 18 keep the facing.
    struct {
        const char *name;
        std::vector<uint32_t> set;  // completed slots
        uint16_t pad;
        uint32_t starter;  // 0: nothing
        int facing;        // -1 kept
        uint32_t used;     // the slot cleared
    } rows[] = {
        {"1 first", {1, 14, 8}, 0x0001, game::F_0606C55E, -1, 1},
        {"14 the rush", {14, 15}, 0, game::F_0606E0E0, 0, 14},
        {"15 the rush", {15, 12}, 0, game::F_0606E0E0, 1, 15},
        {"12", {12, 13}, 0, st061::F_0609C248, 0, 12},
        {"13", {13}, 0, st061::F_0609C248, 1, 13},
        {"nothing without the pad", {8, 9, 10, 18, 20}, 0, 0, -1, 0},
        {"8 on 1", {8, 9, 18}, 0x1005, st061::F_0609C0FE, 0, 8},
        {"9 on 1", {9, 18}, 0x0001, st061::F_0609C0FE, 1, 9},
        {"10 on 1", {10, 11, 18}, 0x0001, st061::F_0609C1D2, 0, 10},
        {"11 on 1", {11, 18}, 0x0001, st061::F_0609C1D2, 1, 11},
        {"18 on 1", {18}, 0x1005, st061::F_0609C27C, -1, 18},
        {"8 on 4", {8, 16}, 0x0004, st061::F_0609C144, 0, 8},
        {"9 on 4", {9}, 0x0004, st061::F_0609C144, 1, 9},
        {"16 on 4", {16, 10}, 0x0004, st061::F_0609C18A, 0, 16},
        {"17 on 4", {17}, 0x0004, st061::F_0609C18A, 1, 17},
        {"18 on 4", {18}, 0x0004, st061::F_0609C2B6, -1, 18},
        {"10 not on 4", {10}, 0x0004, 0, -1, 0},
        {"20 on 0x1000", {20, 21}, 0x1000, st061::F_0609C2F0, 0, 20},
        {"21 on 0x1000", {21, 18}, 0x1000, st061::F_0609C2F0, 1, 21},
        {"18 on 0x1000", {18}, 0x1000, st061::F_0609C32C, -1, 18},
        {"16 falls to 0x1000", {16, 20}, 0x1001, st061::F_0609C2F0, 0, 20},
    };
    const uint32_t starters[] = {game::F_0606C55E,  game::F_0606E0E0,  st061::F_0609C248, st061::F_0609C0FE,
                                 st061::F_0609C1D2, st061::F_0609C27C, st061::F_0609C144, st061::F_0609C18A,
                                 st061::F_0609C2B6, st061::F_0609C2F0, st061::F_0609C32C};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        b_rig g;
        for (uint32_t s : starters) g.f.stub(s);
        int cleared_at_call = -1;
        // This stub looks at the slot during the call, since a check made after the run couldn't
        // tell whether it was cleared before or after F_0606E0E0. The starting -1 means the stub
        // was never entered.
        g.f.stub(game::F_0606E0E0, [&g, &cleared_at_call, &r](sh2_ctx &) {
            cleared_at_call = (int)g.f.get8(A + 290 + 4 * r.used);
        });
        // Slots 1 to 21 are zeroed first, so the ones set by the row are the only completed
        // commands.
        for (uint32_t n = 1; n <= 21; ++n) g.f.put8(A + 290 + 4 * n, 0);
        for (uint32_t n : r.set) g.f.put8(A + 290 + 4 * n, 1);
        g.f.put8(A + 187, 9);
        // The command check takes its buttons from +422, not from the +418 and +420 words that the
        // attack checks read.
        g.f.put16(A + 422, r.pad);
        g.run(0x0609D91E);
        EXPECT_EQ(g.called(), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(g.f.c.r[0], r.starter ? 1u : 0u);
        EXPECT_EQ(g.f.get8(A + 187), r.facing < 0 ? 9u : (uint32_t)r.facing);
        for (uint32_t n = 1; n <= 21; ++n) {
            bool was = false;
            for (uint32_t s : r.set) was |= s == n;
            // Just the slot that was used may be cleared. A losing slot stays set: with 14 and 15
            // both completed, 15 is still 1 afterwards. In rows that start nothing, used is 0,
            // which matches no slot in the loop.
            EXPECT_EQ(g.f.get8(A + 290 + 4 * n), was && n != r.used ? 1u : 0u) << "slot " << n;
        }
        if (r.starter == game::F_0606E0E0) {
            EXPECT_EQ(cleared_at_call, 0);  // cleared before the box
            EXPECT_EQ(gt_hex(g.f.calls[0].r[5]), gt_hex(st061::BOX_REQUEST));
            EXPECT_EQ(g.f.get8(st061::BOX_REQUEST + 4), 0xBAu);
            const uint16_t words[9] = {24, 0xFFC8, 0, 24, 8, 16, 32, 0, 0};
            for (int i = 0; i < 9; ++i) EXPECT_EQ(g.f.get16(st061::BOX_REQUEST + 6 + 2 * i), words[i]) << i;
        }
    }
}

// F_0606CE6E is called first, then F_0606925C five times with the actor, a data address and a
// number. Those numbers, 8, 9, 10, 12 and 13, are slots that SpecialMoveChoice sets by hand, so a
// change to one list has to be matched in the other.
TEST(St061KindDChecks, Recognisers) {
    b_rig g;
    g.f.stub(game::F_0606CE6E);
    g.f.stub(game::F_0606925C);
    g.run(0x0609F8FE);
    const uint32_t want[5][2] = {
        {0x06092C50, 8}, {0x06092CEC, 9}, {0x06092CFE, 10}, {0x06092E96, 12}, {0x06092EAE, 13}};
    // ASSERT, not EXPECT: the lines below index six recorded calls, so the test must stop here if
    // the count is different.
    ASSERT_EQ(g.f.calls.size(), 6u);
    EXPECT_EQ(g.f.calls[0].addr, game::F_0606CE6E);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(want[i][1]);
        EXPECT_EQ(g.f.calls[1 + i].addr, game::F_0606925C);
        EXPECT_EQ(gt_hex(g.f.calls[1 + i].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(g.f.calls[1 + i].r[5]), gt_hex(want[i][0]));
        EXPECT_EQ(g.f.calls[1 + i].r[6], want[i][1]);
    }
}

TEST(St061KindDChecks, SpecialMoveChoice) {
    // Slot 1 goes first, then slot 10, then the pad groups 1, 4 and 0x1000. Slot 10 depends on the
    // held direction: 0x0080 grabs with facing 0, 0x0040 grabs with facing 1, and both together
    // (0x00C0) count as no direction, so F_0609E69C starts and the facing is kept. Inside a group
    // slots 12 and 13 come before 9: with 9 and 12 set and pad 0x1004, group 4 starts slot 12.
    // Slot 9 has no starter on 0x1000 and stays set.
    struct {
        const char *name;
        std::vector<uint32_t> set;
        uint16_t held, pad;
        uint32_t starter;  // 0: nothing
        int facing;        // -1 kept
        uint32_t used;
    } rows[] = {
        {"1 first", {1, 10, 8}, 0x0080, 0x0001, game::F_0606C55E, -1, 1},
        {"10 grabs forward", {10, 8}, 0x0080, 0x0001, game::F_0606E0E0, 0, 10},
        {"10 grabs back", {10}, 0x0040, 0, game::F_0606E0E0, 1, 10},
        {"10 without a direction", {10, 8}, 0x00C0, 0x0001, st061::F_0609E69C, -1, 10},
        {"8 on 1", {8, 12, 9}, 0, 0x1005, st061::F_0609E552, -1, 8},
        {"12 on 1", {12, 13}, 0, 0x0001, st061::F_0609E626, 0, 12},
        {"13 on 1", {13, 9}, 0, 0x0001, st061::F_0609E626, 1, 13},
        {"9 on 1", {9}, 0, 0x0001, st061::F_0609E6D0, -1, 9},
        {"8 on 4 through the register call", {8}, 0, 0x0004, st061::F_0609E598, -1, 8},
        {"12 on 4", {12}, 0, 0x0004, st061::F_0609E5DE, 0, 12},
        {"13 on 4", {13}, 0, 0x0004, st061::F_0609E5DE, 1, 13},
        {"9 on 4", {9}, 0, 0x0004, st061::F_0609E70A, -1, 9},
        {"8 on 0x1000", {8}, 0, 0x1000, st061::F_0609E744, -1, 8},
        {"12 on 0x1000", {12}, 0, 0x1000, st061::F_0609E780, 0, 12},
        {"13 on 0x1000", {13}, 0, 0x1000, st061::F_0609E780, 1, 13},
        {"9 has nothing on 0x1000", {9}, 0, 0x1000, 0, -1, 0},
        {"no pad bit keeps them", {8, 9, 12, 13}, 0, 0, 0, -1, 0},
        {"the 4 group before the 0x1000 one", {9, 12}, 0, 0x1004, st061::F_0609E5DE, 0, 12},
    };
    const uint32_t starters[] = {game::F_0606C55E,  game::F_0606E0E0,  st061::F_0609E69C, st061::F_0609E552,
                                 st061::F_0609E626, st061::F_0609E6D0, st061::F_0609E598, st061::F_0609E5DE,
                                 st061::F_0609E70A, st061::F_0609E744, st061::F_0609E780};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        b_rig g;
        for (uint32_t s : starters) g.f.stub(s);
        for (uint32_t n = 1; n <= 21; ++n) g.f.put8(A + 290 + 4 * n, 0);
        for (uint32_t n : r.set) g.f.put8(A + 290 + 4 * n, 1);
        // As in the attack test, 9 marks a facing that wasn't written; rows with facing -1 expect
        // to find it again.
        g.f.put8(A + 187, 9);
        g.f.put16(A + 418, r.held);
        g.f.put16(A + 422, r.pad);
        g.f.fill(st061::BOX_REQUEST, st061::BOX_REQUEST + 24, 0x77);
        g.run(0x0609FD1E);
        EXPECT_EQ(g.called(), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(g.f.c.r[0], r.starter ? 1u : 0u);
        EXPECT_EQ(g.f.get8(A + 187), r.facing < 0 ? 9u : (uint32_t)r.facing);
        for (uint32_t n = 1; n <= 21; ++n) {
            bool was = false;
            for (uint32_t s : r.set) was |= s == n;
            EXPECT_EQ(g.f.get8(A + 290 + 4 * n), was && n != r.used ? 1u : 0u) << "slot " << n;
        }
        if (r.starter) {
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
        }
        // The grab fills the same nine words as the rush in kind C's command check, written here
        // in hexadecimal: 0x18 is 24 and 0xFFC8 is -56. Here r6 and r7 are checked as well.
        if (r.starter == game::F_0606E0E0) {
            const call_rec &k = g.f.calls[0];
            EXPECT_EQ(gt_hex(k.r[5]), gt_hex(st061::BOX_REQUEST));
            EXPECT_EQ(k.r[6], 1u);
            EXPECT_EQ(k.r[7], 24u);
            EXPECT_EQ(g.f.get8(st061::BOX_REQUEST + 4), 0xBAu);
            EXPECT_EQ(g.f.get8(st061::BOX_REQUEST + 5), 0x1Au);
            const uint16_t words[9] = {0x18, 0xFFC8, 0, 0x18, 8, 0x10, 0x20, 0, 0};
            for (int i = 0; i < 9; ++i) EXPECT_EQ(g.f.get16(st061::BOX_REQUEST + 6 + 2 * i), words[i]) << i;
        } else {
            // For the other starters, and when nothing starts, the filler must still be there: the
            // box request may be filled in only on the grab's path.
            EXPECT_EQ(g.f.get8(st061::BOX_REQUEST + 4), 0x77u);
        }
    }
}

}  // namespace
