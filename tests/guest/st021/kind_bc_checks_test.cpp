// The second and third stage kinds' input checks and the third kind's command recognisers.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "kind_rig.h"

namespace {

// Drives the input checks of two stage kinds with tables of cases. A row sets a few fields of the
// actor record and the held or pressed buttons. The action setters are stubbed, so a check's
// choice shows up as a recorded call while the setter's own work does not run. Movement rows go
// through run_movement and attack rows through run_attack, which also compares the facing byte,
// the slot flags and the result in R0. A new rig is built for each row, so no state passes from
// one row to the next and rows may be reordered freely.
constexpr uint32_t A = KIND_ACTOR;

// The rows pin the priority of the tests as well as their results. A depth bit is tried first,
// then the jump, the turn, the walk and the stop, and at most one setter is called per run.
TEST(St021KindBChecks, MovementCheck) {
    // In the held word 0x0010 is up, 0x0020 down, 0x0040 toward -X and 0x0080 toward +X; 0x0002 is
    // the guard bit that this kind ignores. So 0x0012 is up plus guard and still jumps. Facing is
    // 0 for +X and 1 for -X, and a turn writes the new value itself: facing 1 with 0x0080 ends as
    // 0.
    const move_row rows[] = {
        {"a depth bit wins in every action", 25, 0, 1, 0x8012, game::F_0606C25C, 0},
        {"no guard in this kind", 16, 0, 0, 0x0002, 0, 0},
        {"up jumps", 16, 0, 0, 0x0012, game::F_0606AB4E, 0},
        {"no second jump", 25, 0, 0, 0x0010, 0, 0},
        {"facing -X turns to +X", 16, 1, 0, 0x0080, game::F_0606AAAC, 0},
        {"facing +X turns to -X", 22, 0, 0, 0x0040, game::F_0606AAAC, 1},
        {"no turn nor walk during the turn", 17, 0, 0, 0x0040, 0, 0},
        {"stance 1 neither turns nor walks", 16, 0, 1, 0x0040, 0, 0},
        {"standing facing +X walks", 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"action 1 facing -X walks", 1, 1, 0, 0x0040, game::F_0606AB1C, 1},
        {"down with the direction does not walk", 16, 0, 0, 0x00A0, 0, 0},
        {"the walk stops with nothing held", 22, 0, 0, 0x0000, game::F_0606AA00, 0},
        {"the walk stops in stance 1 too", 22, 0, 1, 0x0001, game::F_0606AA00, 0},
        {"down alone is nothing", 16, 0, 0, 0x0020, 0, 0},
        {"facing 2 matches nothing", 16, 2, 0, 0x0080, 0, 2},
    };
    for (auto &r : rows) run_movement(0x0609E5FE, r);
}

TEST(St021KindCChecks, MovementCheck) {
    // Unlike the second kind, this one uses the guard bit and has crouch, rise and low turn. A
    // refused test falls through to the next one: 0x0090 in action 25 cannot jump, yet bit 0x0080
    // against facing 1 still turns. With 0x00C0 and facing 1 the turn is also taken, because only
    // the opposite direction's bit has to be present. The walk wants exactly one direction and no
    // down bit.
    const move_row rows[] = {
        {"a depth bit wins over the guard", 16, 0, 0, 0x2002, game::F_0606C25C, 0},
        {"guard with up and down", 16, 0, 0, 0x0032, game::F_0606AE20, 0},
        {"guard with down", 16, 0, 1, 0x0022, game::F_0606AE7C, 0},
        {"guard alone", 25, 0, 0, 0x0002, game::F_0606ADC4, 0},
        {"up jumps", 16, 0, 0, 0x0010, game::F_0606AB4E, 0},
        {"no second jump; the turn still runs", 25, 1, 0, 0x0090, game::F_0606AAAC, 0},
        {"facing +X turns to -X", 16, 0, 0, 0x0040, game::F_0606AAAC, 1},
        {"facing -X turns to +X", 16, 1, 0, 0x0080, game::F_0606AAAC, 0},
        {"during the turn, down crouches", 17, 0, 0, 0x0060, game::F_0606AA5C, 0},
        {"the low turn", 20, 0, 1, 0x0060, game::F_0606AAF4, 1},
        {"the low turn back", 16, 1, 1, 0x00A0, game::F_0606AAF4, 0},
        {"during the low turn it is not tested: the rise", 19, 0, 1, 0x0040, game::F_0606AA84, 0},
        {"during the low turn with down held", 19, 0, 1, 0x0060, 0, 0},
        {"in action 20 only the rise", 20, 0, 1, 0x0000, game::F_0606AA84, 0},
        {"in action 20 down held: nothing", 20, 0, 1, 0x0020, 0, 0},
        {"in action 20 upright: no walk, no crouch", 20, 0, 0, 0x00A0, 0, 0},
        {"down crouches", 16, 0, 0, 0x0020, game::F_0606AA5C, 0},
        {"stance 1 rises", 16, 0, 1, 0x0000, game::F_0606AA84, 0},
        {"a running rise is left", 21, 0, 1, 0x0000, 0, 0},
        {"a running rise does not walk", 21, 0, 0, 0x0080, 0, 0},
        {"standing facing +X walks", 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"action 1 does not walk here", 1, 0, 0, 0x0080, 0, 0},
        {"two directions do not walk", 16, 1, 0, 0x00C0, game::F_0606AAAC, 0},
        {"the walk stops", 22, 0, 0, 0x0000, game::F_0606AA00, 0},
        {"facing 2 neither turns nor walks", 16, 2, 0, 0x0080, 0, 2},
    };
    for (auto &r : rows) run_movement(0x0609F27C, r);
}

// These entries lie inside the movement check, so the registers that its earlier part would have
// loaded must be supplied by hand.
TEST(St021KindCChecks, MovementCheckInnerEntries) {
    // 0609F282 with a mask of its own in R3; 0609F328 the turn; 0609F392 on the registers it is given.
    struct {
        const char *name;
        // R6 carries the action and R7 the facing for the second half. The record's action byte
        // keeps the rig's 0xEE background and its facing is 0x55, so rows with action 16 and
        // facing 1 pass only if the code takes both from the registers.
        uint32_t entry, r0, r3, r5, r6, r7, r14;
        uint8_t stance;
        uint32_t setter;
        uint8_t facing_after;
    } rows[] = {
        {"the held word through R0, the mask in R3", 0x0609F282, 418, 0x0002, 0x0002, 0, 0, 0, 0,
         game::F_0606C25C, 0x55},
        {"the turn from facing 1", 0x0609F328, 0, 0, 0, 0, 0, 0, 0, game::F_0606AAAC, 0},
        {"the second half: R14 is the down bit", 0x0609F392, 0, 0, 0, 16, 0, 0x20, 0, game::F_0606AA5C, 0x55},
        {"the second half: the walk from R5 to R7", 0x0609F392, 0, 0, 0x0040, 16, 1, 0, 0, game::F_0606AB1C,
         0x55},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_rig g;
        for (uint32_t s : BASIC) g.f.stub(s);
        g.f.put16(A + 418, 0x0002);
        g.f.put8(A + 272, r.stance);
        // 0x55 is neither facing, so a facing that was not written can be told from one that was
        // set to 0 or 1.
        g.f.put8(A + 187, 0x55);
        const uint32_t r14 = g.f.c.r[14];
        // The check's exit pops R14, so the word it will pop has to be on the stack before the
        // jump into the middle. R14 then gets the row's own value, and the setter must see the
        // saved one again.
        g.f.push_arg(r14);
        g.f.c.r[0] = r.r0, g.f.c.r[3] = r.r3, g.f.c.r[5] = r.r5, g.f.c.r[6] = r.r6, g.f.c.r[7] = r.r7;
        g.f.c.r[14] = r.r14;
        g.f.c.r[4] = A;
        g.f.run_raw(r.entry);
        EXPECT_EQ(g.called(), std::vector<uint32_t>{r.setter});
        // Proves that the frame was unwound before the setter was reached: the row's R14, such as
        // 0x20, must be gone by then.
        EXPECT_EQ(gt_hex(g.f.calls[0].r[14]), gt_hex(r14));
        EXPECT_EQ(g.f.get8(A + 187), r.facing_after);
    }
}

// One attack case: the state before the check, the setter it should choose and the flags it should
// leave. s1 to s4 are the command slot flags at +294, +298, +302 and +306, four bytes apart; held
// is the word at +418 and pressed the one at +420.
struct attack_row {
    const char *name;
    uint8_t action, s1, s2, s3, s4;
    uint16_t held, pressed;
    uint32_t setter;             // 0: nothing, R0 = 0
    int facing;                  // -1: unchanged
    uint8_t s1a, s2a, s3a, s4a;  // the flags after
};

// Runs the check at the given entry over one row. The setters list has to hold each setter that
// the table can reach, since the comparison is made on the calls recorded by the stubs. 0606E0E0
// is stubbed here because it follows only the action 161 setter.
void run_attack(uint32_t entry, const attack_row &r, std::initializer_list<uint32_t> setters) {
    SCOPED_TRACE(r.name);
    kind_rig g;
    // Gives the box's memory a known background, eight bytes before the box and four after it, so
    // that the values read back later must have been written by the check.
    g.f.fill(0x06097938, 0x06097958, 0xEE);
    g.f.put8(A + 86, r.action);
    g.f.put8(A + 187, 0x55);
    g.f.put8(A + 294, r.s1);
    g.f.put8(A + 298, r.s2);
    g.f.put8(A + 302, r.s3);
    g.f.put8(A + 306, r.s4);
    g.f.put16(A + 418, r.held);
    g.f.put16(A + 420, r.pressed);
    // The stubs destroy R4 and R5, as a real callee may. When a second call follows, the check has
    // to load the actor and the box pointer anew, which the R4 and R5 comparisons below confirm.
    for (uint32_t s : setters) g.f.stub(s, [](sh2_ctx &c) { c.r[4] = c.r[5] = 0; });
    g.f.stub(game::F_0606E0E0);
    g.run(entry);
    std::vector<uint32_t> want;
    if (r.setter) want.push_back(r.setter);
    if (r.setter == game::F_0606AF3E) want.push_back(game::F_0606E0E0);
    EXPECT_EQ(g.called(), want);
    for (auto &call : g.f.calls) EXPECT_EQ(gt_hex(call.r[4]), gt_hex(A));
    // R0 tells the caller whether an attack started. The stubs above do not set it, so the 1 is
    // the check's own result and not something left by the setter.
    EXPECT_EQ(g.f.c.r[0], r.setter ? 1u : 0u);
    EXPECT_EQ(g.f.get8(A + 187), r.facing < 0 ? 0x55u : (uint32_t)r.facing);
    EXPECT_EQ(g.f.get8(A + 294), r.s1a);
    EXPECT_EQ(g.f.get8(A + 298), r.s2a);
    EXPECT_EQ(g.f.get8(A + 302), r.s3a);
    EXPECT_EQ(g.f.get8(A + 306), r.s4a);
    if (r.setter == game::F_0606AF3E) {
        // The pointer passed on is four bytes below the first byte written: 0x0609793C against
        // 0x06097940.
        EXPECT_EQ(gt_hex(g.f.calls[1].r[5]), "0609793C");
        // The box is two bytes followed by nine 16-bit words, 20 bytes in all, which ends it at
        // 0x06097954. 0xFFE2 is -30 as a signed word.
        const uint32_t box[11] = {184, 26, 8, 0xFFE2, 0, 32, 4, 8, 0, 0, 0};
        EXPECT_EQ(g.f.get8(0x06097940), box[0]);
        EXPECT_EQ(g.f.get8(0x06097941), box[1]);
        for (int i = 0; i < 9; ++i) EXPECT_EQ(g.f.get16(0x06097942 + 2 * i), box[2 + i]) << i;
        // Ranges are half open, so A + 187 to A + 188 is one byte. The slot flags are absent here
        // because the action 161 path must leave them alone.
        g.f.expect_ram_only({{A + 187, A + 188}, {0x06097940, 0x06097954}});
    } else {
        g.f.expect_ram_only({{A + 187, A + 188},
                             {A + 294, A + 295},
                             {A + 298, A + 299},
                             {A + 302, A + 303},
                             {A + 306, A + 307}});
    }
}

// Three entries are covered: the ground attacks, the air attacks and the command move. They share
// one setter list, so a choice belonging to another entry would be recorded and fail the
// comparison.
TEST(St021KindBChecks, AttackAndCommandChecks) {
    constexpr uint32_t A24 = 0x0609E08A, A163 = 0x0609E0BC;
    const std::initializer_list<uint32_t> setters = {
        A24, A163, game::F_0606AF70, game::F_0606B100, game::F_0606B0DE, game::F_0606C55E};
    // Slot 4 is looked at before the buttons and its flag is cleared when used, unless action 24
    // is already running; then the flag stays 1 and the buttons decide. Buttons 1 and 4 are
    // equivalent here and the held directions choose: none or down alone gives 162, one direction
    // gives 163 with or without down, and up or both directions give nothing.
    const attack_row ground[] = {
        {"slot 4 is action 24", 16, 1, 1, 1, 1, 0x0080, 1, A24, -1, 1, 1, 1, 0},
        {"slot 4 not examined during action 24", 24, 0, 0, 0, 1, 0, 0, 0, -1, 0, 0, 0, 1},
        {"a direction: action 163", 24, 0, 0, 0, 1, 0x0040, 4, A163, -1, 0, 0, 0, 1},
        {"both buttons: the same", 16, 0, 0, 0, 0, 0x0080, 5, A163, -1, 0, 0, 0, 0},
        {"nothing held: action 162", 16, 0, 0, 0, 0, 0, 4, game::F_0606AF70, -1, 0, 0, 0, 0},
        {"down: action 162", 16, 0, 0, 0, 0, 0x0020, 1, game::F_0606AF70, -1, 0, 0, 0, 0},
        {"down with a direction: action 163", 16, 0, 0, 0, 0, 0x00A0, 1, A163, -1, 0, 0, 0, 0},
        {"up gives nothing", 16, 0, 0, 0, 0, 0x0010, 1, 0, -1, 0, 0, 0, 0},
        {"both directions give nothing", 16, 0, 0, 0, 0, 0x00C0, 1, 0, -1, 0, 0, 0, 0},
        {"no button", 16, 0, 0, 0, 0, 0x0080, 2, 0, -1, 0, 0, 0, 0},
    };
    for (auto &r : ground) run_attack(0x0609E6FA, r, setters);
    // In the air the button alone decides, and button 1 is tested before button 4: pressed 5 holds
    // both bits and gives action 178. The held word has no influence, as the two rows for action
    // 177 show.
    const attack_row air[] = {
        {"button 1: action 178", 16, 0, 0, 0, 0, 0x0020, 5, game::F_0606B100, -1, 0, 0, 0, 0},
        {"button 4 with down: action 177", 16, 0, 0, 0, 0, 0x0020, 4, game::F_0606B0DE, -1, 0, 0, 0, 0},
        {"button 4: action 177", 16, 0, 0, 0, 0, 0x0000, 4, game::F_0606B0DE, -1, 0, 0, 0, 0},
        {"no button", 16, 0, 0, 0, 0, 0x00FF, 0x1002, 0, -1, 0, 0, 0, 0},
    };
    for (auto &r : air) run_attack(0x0609E7E6, r, setters);
    // The flag must be exactly 1 to count. It is then cleared while slot 2 keeps its value; a flag
    // of 2 is neither accepted nor cleared.
    const attack_row command[] = {
        {"slot 1: action 46", 16, 1, 1, 0, 0, 0, 0, game::F_0606C55E, -1, 0, 1, 0, 0},
        {"no command", 16, 2, 1, 1, 1, 0, 5, 0, -1, 2, 1, 1, 1},
    };
    for (auto &r : command) run_attack(0x0609E858, r, setters);
}

// The third kind has more setters of its own, and here the button matters as well as the
// direction. The local addresses are those whose stores are checked by the action setter rows in
// kind_setters_test.cpp.
TEST(St021KindCChecks, AttackChecks) {
    constexpr uint32_t DASH = 0x0609EED2, A24 = 0x0609EF08;
    const std::initializer_list<uint32_t> setters = {DASH,
                                                     A24,
                                                     0x0609F02C,
                                                     0x0609F064,
                                                     0x0609F09C,
                                                     game::F_0606AF70,
                                                     game::F_0606AF0C,
                                                     game::F_0606AFA2,
                                                     game::F_0606AF3E,
                                                     game::F_0606B058,
                                                     game::F_0606B122,
                                                     game::F_0606B100,
                                                     game::F_0606B0DE,
                                                     game::F_0606B0BC};
    // Slots are tried in the order 2, 3, 4 and only the one used is cleared, so in the first row
    // slots 3 and 4 remain pending. The dash also fixes the facing: 0 from slot 2, 1 from slot 3.
    // While action 23 runs, slots 2 and 3 are passed over with their flags kept; action 24 does
    // the same for slot 4. With no slot taken, the held directions and the button select the
    // attack.
    const attack_row ground[] = {
        {"slot 2 wins: the dash toward +X", 16, 0, 1, 1, 1, 0, 0, DASH, 0, 0, 0, 1, 1},
        {"slot 3: the dash toward -X", 16, 0, 0, 1, 1, 0, 0, DASH, 1, 0, 0, 0, 1},
        {"slot 4: action 24", 16, 0, 0, 0, 1, 0, 0, A24, -1, 0, 0, 0, 0},
        {"during the dash slots 2 and 3 stay: slot 4", 23, 0, 1, 1, 1, 0, 0, A24, -1, 0, 1, 1, 0},
        {"during action 24 slot 4 stays", 24, 0, 0, 0, 1, 0, 1, game::F_0606AF70, -1, 0, 0, 0, 1},
        {"nothing held, button 1", 16, 0, 0, 0, 0, 0, 5, game::F_0606AF70, -1, 0, 0, 0, 0},
        {"nothing held, button 4", 16, 0, 0, 0, 0, 0x0002, 4, game::F_0606AF0C, -1, 0, 0, 0, 0},
        {"a direction, button 1", 16, 0, 0, 0, 0, 0x0040, 1, game::F_0606AFA2, -1, 0, 0, 0, 0},
        {"a direction, button 4: action 161 and its box", 16, 0, 0, 0, 0, 0x0080, 4, game::F_0606AF3E, -1, 0,
         0, 0, 0},
        {"down, button 1", 16, 0, 0, 0, 0, 0x0020, 1, game::F_0606B058, -1, 0, 0, 0, 0},
        {"down, button 4", 16, 0, 0, 0, 0, 0x0020, 4, 0x0609F02C, -1, 0, 0, 0, 0},
        {"down with a direction, button 1", 16, 0, 0, 0, 0, 0x00A0, 1, 0x0609F064, -1, 0, 0, 0, 0},
        {"both directions and down, button 4", 16, 0, 0, 0, 0, 0x00E0, 4, 0x0609F09C, -1, 0, 0, 0, 0},
        {"both directions without down", 16, 0, 0, 0, 0, 0x00C0, 1, 0, -1, 0, 0, 0, 0},
        {"up alone", 16, 0, 0, 0, 0, 0x0010, 1, 0, -1, 0, 0, 0, 0},
        {"no button", 16, 0, 0, 0, 0, 0x0020, 0, 0, -1, 0, 0, 0, 0},
    };
    for (auto &r : ground) run_attack(0x0609F408, r, setters);
    // Down and the button together give four outcomes. Button 1 still goes first, so pressed 5
    // with down is action 179, and a direction held besides down, as in 0x0060, changes nothing.
    const attack_row air[] = {
        {"down, button 1: action 179", 16, 0, 0, 0, 0, 0x0020, 5, game::F_0606B122, -1, 0, 0, 0, 0},
        {"down, button 4: action 177", 16, 0, 0, 0, 0, 0x0060, 4, game::F_0606B0DE, -1, 0, 0, 0, 0},
        {"button 1: action 178", 16, 0, 0, 0, 0, 0x0080, 1, game::F_0606B100, -1, 0, 0, 0, 0},
        {"button 4: action 176", 16, 0, 0, 0, 0, 0x0000, 4, game::F_0606B0BC, -1, 0, 0, 0, 0},
        {"no button: the common exit", 16, 0, 0, 0, 0, 0x0020, 2, 0, -1, 0, 0, 0, 0},
    };
    for (auto &r : air) run_attack(0x0609F594, r, setters);
}

TEST(St021KindCChecks, RecognisersStandardFirstThenSlots8And9) {
    // The final argument asks for a tail call: the slot 9 recogniser must receive the PR that this
    // entry was given, so it returns straight to the caller.
    check_recognisers(0x0609F25A, {{0x06092E1E, 8}, {0x06092E42, 9}}, true);
}

}  // namespace
