// Fighter B: its setters, the leap and the summoned pair (the shared cases of the kind other stages hold),
// its frame routines, the four decisions and the charged blast.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st081/module.h"
#include "guest/st081/st081.h"
#include "harness/guest_fixture.h"
#include "st081_rig.h"
#include "stage/leaper_cases.h"
#include "stage/kind_a_air_cases.h"
#include "stage/kind_a_commands_cases.h"
#include "stage/leaper_frame_cases.h"

namespace {

using stage_leaper_cases::A;
using stage_leaper_cases::O;

// Runs fighter B's routines by guest address on an actor at A and compares calls, registers and
// RAM with the expected ones. Some go through shared case sets, which take either this table of
// addresses or a shift of -0x1AC; the rest are tables of rows on a zeroed actor. The motion step
// calls a mode's routine and may then run the check dispatch, which calls the four decisions,
// which call the setters. The step, dispatch and decision tests stub the layer below, so they show
// whom a routine calls and in what state, not what the callee does.
const stage_leaper K{&st081_module,
                     {0x0609C7B2, 0x0609C7E4, 0x0609C81E, 0x0609C866, 0x0609C89A, 0x0609C92C, 0x0609C976,
                      0x0609C9AA, 0x0609C9DE, 0x0609CA0C},
                     0x0609CA70,
                     0x0609CAAC,
                     0x0609CC28};

TEST(St081FighterB, Setters) {
    stage_leaper_cases::stage_leaper_Setters(K);
}
// The address that stands alone after K's list, 0x0609CA70, is the setter the special decision
// picks for 0x1000.
TEST(St081FighterB, ChargedSetterPaysOrChangesNothing) {
    stage_leaper_cases::stage_leaper_ChargedSetter(K);
}
TEST(St081FighterB, LeapTicks) {
    stage_leaper_cases::stage_leaper_ArcTicks(K);
}
TEST(St081FighterB, CompanionsAtFramesFourAndSix) {
    stage_leaper_cases::stage_leaper_Throws(K);
}

// A zeroed actor with the given pad words, action and flags, every setter and decision outside stubbed.
struct fb : stage_leaper_cases::rig {
    // The fill runs after the base constructor, so whatever that put into these 440 bytes is gone.
    // Tests of scaled motion must therefore write SCALE themselves.
    fb() : stage_leaper_cases::rig(&st081_module) { f.fill(A, A + 440, 0); }
    void pad(uint16_t held, uint16_t pressed, uint16_t changed) {
        f.put16(A + act::HELD, held);
        f.put16(A + act::PRESSED, pressed);
        f.put16(A + act::CHANGED, changed);
    }
    // Command records are 4 bytes each and the done flag is the third byte: slot 8's flag is at
    // COMMANDS + 34. Tests set it by hand in place of the recognisers.
    void done(uint32_t slot) { f.put8(A + act::COMMANDS + 4 * slot + 2, 1); }
    uint8_t done_of(uint32_t slot) const { return f.get8(A + act::COMMANDS + 4 * slot + 2); }
};

constexpr uint32_t GAME_SETTERS[] = {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4,
                                     game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                                     game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00, game::F_0606AF70,
                                     game::F_0606AF0C, game::F_0606AFA2, game::F_0606B058, game::F_0606AFD4,
                                     game::F_0606AED8, game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC,
                                     game::F_0606C55E, game::F_0606E0E0};
// 0x0609C866 is left out because it is reached from the reaction step, whose test stubs it itself;
// no row of the decision tests expects it.
constexpr uint32_t OWN_SETTERS[] = {0x0609C7B2, 0x0609C7E4, 0x0609C81E, 0x0609C89A, 0x0609C92C,
                                    0x0609C976, 0x0609C9AA, 0x0609C9DE, 0x0609CA0C, 0x0609CA70};

// Stubbing the whole set, and not just the setter a row expects, lets a wrong choice show up as a
// wrong address in called(), without the real setter changing the actor first.
void stub_setters(fb &k) {
    for (uint32_t a : GAME_SETTERS) k.f.stub(a);
    for (uint32_t a : OWN_SETTERS) k.f.stub(a);
}

// The reaction step: action 192 only from actions 96 to 98 with a negative X acceleration and a new
// 0x0004; reaction 184 goes to the kind's own setter, every other one (0 too) to GAME.BIN's handler.
TEST(St081FighterB, ReactionStep) {
    // The step has two parts that do not exclude each other: first the test for action 192, then
    // the routing of the reaction. The row with action 98 and reaction 184 therefore expects two
    // calls. Actions 95 and 99 check the two ends of the range, and an acceleration of 0 checks
    // that the comparison is strictly below zero.
    struct row {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"action 96", 96, 0xFFFFF000u, 4, 0, {game::F_0606B144, game::F_06069540}},
        {"action 98, reaction 184", 98, 0x80000000u, 4, 184, {game::F_0606B144, 0x0609C866}},
        {"action 99", 99, 0xFFFFF000u, 4, 0, {game::F_06069540}},
        {"action 95", 95, 0xFFFFF000u, 4, 0, {game::F_06069540}},
        {"acceleration 0", 97, 0, 4, 0, {game::F_06069540}},
        {"button 0x0001", 97, 0xFFFFF000u, 1, 0, {game::F_06069540}},
        {"reaction 184", 16, 0, 0, 184, {0x0609C866}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fb k;
        k.stub_all({game::F_06069540, 0x0609C866});
        k.f.stub(game::F_0606B144, [](sh2_ctx &c) { c.r[4] = 0; });  // a callee leaves R4 changed
        k.f.put8(A + act::ACTION, r.action);
        k.f.put32(A + act::AX, r.ax);
        k.f.put16(A + act::PRESSED, r.pressed);
        k.f.put8(A + act::REACTION, r.reaction);
        k.run(0x0609D96C);
        EXPECT_EQ(k.called(), r.calls);
        // Only the last call is checked because it is the one that can follow the stub that zeroes
        // R4; it gets A only if the step loads R4 again.
        EXPECT_EQ(k.f.calls.back().r[4], A);
    }
}

// The input step: the standard recognisers, then slots 8 and 10 to 15 with their tables.
TEST(St081FighterB, InputStepFeedsSevenSlots) {
    fb k;
    k.stub_all({game::F_0606CE6E, game::F_0606925C});
    k.run(0x0609D328);
    const auto steps = calls_to(k.f, game::F_0606925C);
    // Each pair is a table address for R5 and a slot for R6. There is no step for slot 9, so the
    // slot is listed and not derived from the index.
    const uint32_t want[7][2] = {{0x06092C50, 8},  {0x06092CEC, 10}, {0x06092CFE, 11}, {0x06092D52, 12},
                                 {0x06092D82, 13}, {0x06092E96, 14}, {0x06092EAE, 15}};
    // This has to be an ASSERT: with fewer than seven steps the loop would read past the end of
    // the vector.
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_EQ(k.f.calls.front().addr, game::F_0606CE6E);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(steps[i].r[4], A);
        EXPECT_EQ(gt_hex(steps[i].r[5]), gt_hex(want[i][0]));
        EXPECT_EQ(steps[i].r[6], want[i][1]);
    }
}

// The check dispatch: nothing with a pending reaction; the decisions in the order movement, specials,
// attacks, air, a specials or attack result of 1 ending the run.
TEST(St081FighterB, CheckDispatch) {
    // 0x0E is 0x0F without bit 0, which drops the movement decision, and 0x08 leaves only the air
    // decision. In that last row both results are 1 but have no effect, as the decisions that
    // would return them are not called. A result of 0x100 has a zero low byte and does not end the
    // run.
    struct row {
        const char *name;
        uint8_t reaction, flags;
        uint32_t special_r0, attack_r0;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"pending reaction", 5, 0x0F, 0, 0, {}},
        {"no flags", 0, 0, 0, 0, {}},
        {"all, none starts", 0, 0x0F, 0, 0, {0x0609D376, 0x0609D746, 0x0609D526, 0x0609D69C}},
        {"special starts", 0, 0x0F, 1, 0, {0x0609D376, 0x0609D746}},
        {"special's high bits ignored", 0, 0x0F, 0x100, 0, {0x0609D376, 0x0609D746, 0x0609D526, 0x0609D69C}},
        {"attack starts", 0, 0x0E, 0, 1, {0x0609D746, 0x0609D526}},
        {"air only", 0, 0x08, 1, 1, {0x0609D69C}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fb k;
        k.f.stub(0x0609D376);
        k.f.stub_ret(0x0609D746, r.special_r0);
        k.f.stub_ret(0x0609D526, r.attack_r0);
        k.f.stub(0x0609D69C);
        k.f.put8(A + act::REACTION, r.reaction);
        k.f.put8(A + act::CHECKS, r.flags);
        k.run(0x0609D8A8);
        EXPECT_EQ(k.called(), r.calls);
    }
}

// The motion step: the kind's modes 26 to 29, GAME.BIN's for the rest; a re-run flag of exactly 1 runs
// the check dispatch after it and is cleared.
TEST(St081FighterB, MotionStep) {
    // Modes 25 and 30 lie just outside the kind's own range of 26 to 29 and must fall through to
    // GAME.BIN. A flag of 2 neither starts the check dispatch nor is cleared, so the test has to
    // be for equality with 1, not for non-zero.
    struct row {
        const char *name;
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;
        uint8_t rerun_after;
    } rows[] = {
        {"mode 26", 26, 0, {0x0609CAAC}, 0},
        {"mode 27", 27, 0, {0x0609CBC4}, 0},
        {"mode 28", 28, 0, {0x0609CC28}, 0},
        {"mode 29", 29, 0, {0x0609CEB0}, 0},
        {"mode 25", 25, 0, {game::F_0606943C}, 0},
        {"mode 30", 30, 0, {game::F_0606943C}, 0},
        {"re-run", 2, 1, {game::F_0606943C, 0x0609D8A8}, 0},
        {"re-run 2", 2, 2, {game::F_0606943C}, 2},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fb k;
        k.stub_all({0x0609CAAC, 0x0609CBC4, 0x0609CC28, 0x0609CEB0, game::F_0606943C, 0x0609D8A8});
        k.f.put8(A + act::MOTION, r.mode);
        k.f.put8(A + act::RERUN, r.rerun);
        k.run(0x0609D902);
        EXPECT_EQ(k.called(), r.calls);
        EXPECT_EQ(k.f.get8(A + act::RERUN), r.rerun_after);
    }
}

// The ground-movement decision: the first rule that applies, the facing written before a turn.
TEST(St081FighterB, GroundMovement) {
    // Several rows hold bits for two rules to fix their order. 0x2002 contains the guard bit
    // 0x0002 yet goes to the depth plane, and 0x0082 guards instead of walking. 0x0050 during
    // action 25 skips the jump and turns. Holding 0x0040 wants facing 1 and 0x0080 wants facing 0,
    // so a turn happens only when the current facing differs. Stance selects the low turn and the
    // rise. A setter of 0 means that no rule applies.
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, stance;
        uint32_t setter;
        uint8_t facing_after;
    } rows[] = {
        {"depth plane over guard", 0x2002, 16, 0, 0, game::F_0606C25C, 0},
        {"guard high", 0x0012, 16, 0, 0, game::F_0606AE20, 0},
        {"guard low", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"guard blocks the walk", 0x0082, 16, 0, 0, game::F_0606ADC4, 0},
        {"jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"no jump in the jump, turn", 0x0050, 25, 0, 0, game::F_0606AAAC, 1},
        {"turn to facing 0", 0x0080, 16, 1, 0, game::F_0606AAAC, 0},
        {"no turn while turning", 0x0040, 17, 0, 0, 0, 0},
        {"low turn", 0x0040, 20, 0, 1, game::F_0606AAF4, 1},
        {"crouch", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"rise", 0x0000, 20, 0, 1, game::F_0606AA84, 0},
        {"walk from 16", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"walk from 1", 0x0040, 1, 1, 0, game::F_0606AB1C, 1},
        {"no walk with down-forward", 0x00A0, 20, 0, 0, 0, 0},
        {"stand from the walk", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"keep walking", 0x0080, 22, 0, 0, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fb k;
        stub_setters(k);
        k.pad(r.held, 0, 0);
        k.f.put8(A + act::ACTION, r.action);
        k.f.put8(A + act::FACING, r.facing);
        // Stance is set apart from the action because the decision reads both: action 20 with
        // stance 1 and nothing held rises, while action 20 with stance 0 and 0x00A0 held does
        // nothing.
        k.f.put8(A + act::CROUCH, r.stance);
        k.run(0x0609D376);
        EXPECT_EQ(k.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
        EXPECT_EQ(k.f.get8(A + act::FACING), r.facing_after);
    }
}

// The walk test from its own entry: T = stance 0, R14 pushed.
TEST(St081FighterB, WalkTestEntry) {
    for (bool t : {true, false}) {
        SCOPED_TRACE(t);
        fb k;
        stub_setters(k);
        k.pad(0x0080, 0, 0);
        // This entry lies inside the decision, after its prologue. The exit pops R14, so the test
        // has to push it first or the stack would be one word off. PR is not pushed here, unlike
        // at the air decision's branches.
        k.f.push_arg(k.f.c.r[14]);  // R14, pushed by the decision
        // T carries the result of a comparison made before this entry: set lets the walk start,
        // clear must call nothing even though 0x0080 is held.
        k.f.c.t = t;
        k.f.c.r[4] = A;
        EXPECT_EQ(gt_hex(k.f.run_raw(0x0609D4C8)), gt_hex(k.f.c.pr));
        EXPECT_EQ(k.called(), t ? std::vector<uint32_t>{game::F_0606AB1C} : std::vector<uint32_t>{});
    }
}

// The attack decision: the dash and back-hop commands, then the buttons by the held directions.
TEST(St081FighterB, AttackDecision) {
    // slots lists the done flags set beforehand and kept those that must survive. With 2 and 3
    // both done, slot 2 wins: facing becomes 0 and slot 3 stays set. During action 23 the dash is
    // refused without using up slot 2, and slot 4 gives the hop; during action 24 slot 4 stays set
    // and the button decides. Pressing 5 holds both 0x0001 and 0x0004, and 0x0001 takes
    // precedence.
    struct row {
        const char *name;
        uint8_t action;
        std::vector<uint32_t> slots;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
        uint32_t r0;
        int facing;                  // -1: unchanged (0x55)
        std::vector<uint32_t> kept;  // flags still set
    } rows[] = {
        {"dash facing 0", 16, {2, 3}, 0, 0, {0x0609C7B2}, 1, 0, {3}},
        {"dash facing 1", 16, {3}, 0, 0, {0x0609C7B2}, 1, 1, {}},
        {"no dash while dashing, hop", 23, {2, 4}, 0, 0, {0x0609C7E4}, 1, -1, {2}},
        {"no hop while hopping", 24, {4}, 0, 1, {game::F_0606AF70}, 1, -1, {4}},
        {"hop", 16, {4}, 0, 0, {0x0609C7E4}, 1, -1, {}},
        {"162", 16, {}, 0, 5, {game::F_0606AF70}, 1, -1, {}},
        {"160", 16, {}, 0, 4, {game::F_0606AF0C}, 1, -1, {}},
        {"163 toward 0", 16, {}, 0x80, 5, {game::F_0606AFA2}, 1, -1, {}},
        {"161 with the box", 16, {}, 0x40, 4, {0x0609C81E, game::F_0606E0E0}, 1, -1, {}},
        {"170 down", 16, {}, 0x20, 1, {game::F_0606B058}, 1, -1, {}},
        {"168 down", 16, {}, 0x20, 4, {game::F_0606AFD4}, 1, -1, {}},
        {"170 down-forward", 16, {}, 0xA0, 1, {game::F_0606B058}, 1, -1, {}},
        {"nothing up", 16, {}, 0x10, 1, {}, 0, -1, {}},
        {"no button", 16, {}, 0x80, 0, {}, 0, -1, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fb k;
        stub_setters(k);
        k.f.put8(A + act::ACTION, r.action);
        // 0x55 is neither facing 0 nor 1, so even a dash that writes 0 is visible, and a row with
        // -1 proves that the byte was not written.
        k.f.put8(A + act::FACING, 0x55);
        for (uint32_t s : r.slots) k.done(s);
        k.pad(r.held, r.pressed, 0);
        // The pattern marks the first word of the box request, which the decision must not touch;
        // its own fields begin at offset 4.
        k.f.put32(game::BOX_REQUEST, 0xA5A5A5A5u);
        k.run(0x0609D526);
        EXPECT_EQ(k.called(), r.calls);
        for (const call_rec &c : k.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(k.f.c.r[0], r.r0);
        EXPECT_EQ(k.f.get8(A + act::FACING), r.facing < 0 ? 0x55 : r.facing);
        for (uint32_t s : {2u, 3u, 4u}) {
            const bool kept = std::find(r.kept.begin(), r.kept.end(), s) != r.kept.end();
            const bool set = std::find(r.slots.begin(), r.slots.end(), s) != r.slots.end();
            // The conditional operator binds last, so the whole || expression chooses between 1
            // and 0. Slots a row never set are checked too and must read 0.
            EXPECT_EQ(k.done_of(s), kept || (set && r.calls.empty()) ? 1 : 0) << "slot " << s;
        }
        if (!r.calls.empty() && r.calls.back() == game::F_0606E0E0) {
            const uint32_t b = game::BOX_REQUEST;
            EXPECT_EQ(k.f.get32(b), 0xA5A5A5A5u);
            EXPECT_EQ(k.f.get8(b + 4), 184);
            EXPECT_EQ(k.f.get8(b + 5), 26);
            // The nine words fill offsets 6 to 22 of the request. 0xFFD0 is -48 as a signed word.
            const uint16_t words[9] = {8, 0xFFD0, 0, 32, 8, 8, 32, 0, 0};
            for (int i = 0; i < 9; ++i) EXPECT_EQ(k.f.get16(b + 6 + 2 * i), words[i]) << i;
            EXPECT_EQ(k.f.calls.back().r[4], A);
            EXPECT_EQ(gt_hex(k.f.calls.back().r[5]), "0609793C");
        }
    }
}

// The air decision and its two branch entries.
TEST(St081FighterB, AirDecision) {
    // The two branch rows hold a word that contradicts their entry: the down branch runs with 0
    // held and still picks the down attack, and the other runs with 0x0020 held and still picks
    // the level one. The direction is thus settled before these entries and not tested again. In
    // the guard row 0x0001 is pressed as well, and the guard wins.
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t held, pressed;
        uint32_t setter;
    } rows[] = {
        {"guard", 0x0609D69C, 0x0022, 1, game::F_0606AED8},
        {"down 178", 0x0609D69C, 0x0020, 5, game::F_0606B100},
        {"down 177", 0x0609D69C, 0x0020, 4, game::F_0606B0DE},
        {"level 176", 0x0609D69C, 0x0080, 4, game::F_0606B0BC},
        {"nothing", 0x0609D69C, 0x0080, 0, 0},
        {"branch with down", 0x0609D6D2, 0, 4, game::F_0606B0DE},
        {"branch without", 0x0609D718, 0x0020, 4, game::F_0606B0BC},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fb k;
        stub_setters(k);
        k.pad(r.held, r.pressed, 0);
        if (r.entry != 0x0609D69C) {
            // The branches start with the decision's stack frame already built, so it is made by
            // hand in the same order: PR first, then the held word on top. Swapped or left out,
            // the exit would return to a wrong address.
            k.f.push_arg(k.f.c.pr);  // PR, pushed by the decision
            k.f.push_arg(r.held);    // its word: the held word
            k.f.c.r[4] = A;
            k.f.run_raw(r.entry);
        } else {
            k.run(r.entry);
        }
        EXPECT_EQ(k.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
        // R0 is the result the caller sees: 1 when a setter was called, 0 otherwise.
        EXPECT_EQ(k.f.c.r[0], r.setter ? 1u : 0u);
    }
}

// The special-move decision: slot 1, then 8, 10, 14, 15 on a changed button (0x0001 first), then the
// charged move on 0x1000; the facing written before the setter, the flag cleared after it.
TEST(St081FighterB, SpecialDecision) {
    // Slot 1 needs no particular button, while the others wait for one and keep their flag until
    // it comes: with 8 and 10 done, a changed word of 0x1000 starts nothing and clears nothing.
    // With 0x0004 instead, slot 8 is taken before 10. The charged move uses the flags of 14 and
    // 15, so 0x1000 without either of them does nothing. Slot 14 gives facing 0 and slot 15 facing
    // 1.
    struct row {
        const char *name;
        std::vector<uint32_t> slots;
        uint16_t changed;
        uint32_t setter;
        int facing;
        std::vector<uint32_t> cleared;
    } rows[] = {
        {"slot 1", {1, 8}, 1, game::F_0606C55E, -1, {1}},
        {"slot 8 both buttons", {8}, 5, 0x0609C89A, -1, {8}},
        {"slot 8 button 4", {8}, 4, 0x0609C92C, -1, {8}},
        {"slot 8 waits, slot 10", {8, 10}, 0x1000, 0, -1, {}},
        {"slot 10", {8, 10}, 4, 0x0609C92C, -1, {8}},
        {"slot 10 alone", {10}, 1, 0x0609C976, -1, {10}},
        {"slot 14 over 15", {14, 15}, 4, 0x0609CA0C, 0, {14}},
        {"slot 15", {15}, 1, 0x0609C9DE, 1, {15}},
        {"charged 14", {14, 15}, 0x1000, 0x0609CA70, 0, {14}},
        {"charged 15", {15}, 0x1000, 0x0609CA70, 1, {15}},
        {"nothing", {}, 0x1005, 0, -1, {}},
        {"slot 14 waits for a button", {14}, 0x0002, 0, -1, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fb k;
        stub_setters(k);
        k.f.put8(A + act::FACING, 0x55);
        for (uint32_t s : r.slots) k.done(s);
        k.pad(0, 0, r.changed);
        // 0xFF is no facing used here, so a setter that is never reached cannot pass the later
        // comparison by chance.
        uint8_t facing_at_call = 0xFF;
        // This replaces the plain stub set earlier for the same address. Facing is sampled inside
        // the call because its value after the run could not tell whether it was written before or
        // after the setter.
        if (r.setter) k.f.stub(r.setter, [&](sh2_ctx &) { facing_at_call = k.f.get8(A + act::FACING); });
        k.run(0x0609D746);
        EXPECT_EQ(k.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
        EXPECT_EQ(k.f.c.r[0], r.setter ? 1u : 0u);
        if (r.setter) {
            EXPECT_EQ(facing_at_call, r.facing < 0 ? 0x55 : r.facing);
        }
        for (uint32_t s : r.slots) {
            const bool cl = std::find(r.cleared.begin(), r.cleared.end(), s) != r.cleared.end();
            EXPECT_EQ(k.done_of(s), cl ? 0 : 1) << "slot " << s;
        }
    }
}

// Mode 29's first charging call at scale 1.0: the particles at the charge point, four streaks, a point
// spent, the charge 68 and the backward speed -2.0; a press on a later tick releases.
TEST(St081FighterB, BlastCharging) {
    // Release needs both a timer of at least 2 and a press: buttons at timers 0 and 1 are ignored,
    // and at timer 2 the bit 0x0002 does not count while 0x1000 does. Everything before the last
    // two checks must be the same in all four rows, so a release tick still charges.
    struct row {
        const char *name;
        uint16_t timer, pressed;
        bool release;
    } rows[] = {{"timer 0 press", 0, 1, false},
                {"timer 1 press", 1, 4, false},
                {"timer 2 no press", 2, 2, false},
                {"timer 2 press", 2, 0x1000, true}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fb k;
        st081_runtime(k.f);
        k.f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0 - c.r[4] : c.r[4]; });
        // One scripted draw serves both trigonometric calls: 0x12345 masked with 0x3FF is 0x345,
        // the angle each of them must receive.
        k.f.random_script({0x12345});
        k.f.stub_ret(k0::F_06009764, 0x3FF);  // 1023 / 512 = 1, truncated
        // 0xFFFFFE00 is -512, so the division by 512 gives exactly -1 and tests the signed path.
        k.f.stub_ret(k0::F_06009772, 0xFFFFFE00u);
        k.stub_all({game::F_0606F9C2, game::F_0606D428});
        std::vector<std::vector<uint32_t>> made;  // each particle's X, height, depth, size, action
        // The fields are copied at the moment of the call, because the request area read after the
        // run shows only the second particle's values.
        k.f.stub(game::F_060780CA, [&](sh2_ctx &c) {
            made.push_back({k.f.get32(c.r[4] + 4), k.f.get32(c.r[4] + 8), k.f.get32(c.r[4] + 12),
                            k.f.get16(c.r[4] + 42), k.f.get8(c.r[4] + 52), k.f.get16(c.r[4] + 46)});
        });
        k.f.put8(A + act::FRAME, 1);
        k.f.put16(A + act::FRAME_TIMER, r.timer);
        k.f.put16(A + act::SCALE, 0x100);
        k.f.put8(A + act::FACING, 0);
        k.f.put32(A + act::X, 0x01000000);
        k.f.put32(A + act::HEIGHT, 0x00800000);
        k.f.put32(A + act::DEPTH, 0x00300000);
        // The charge before the tick. Particles and streaks are sized from this 64; the 68 checked
        // below is stored by the same call, 4 more.
        k.f.put32(A + act::MOTION_WORD, 64);
        k.f.put16(A + act::DEPTH_BIAS, 10);
        k.f.put16(A + act::PRESSED, r.pressed);
        k.run(0x0609CEB0);
        ASSERT_EQ(made.size(), 2u);
        EXPECT_EQ(made[0], (std::vector<uint32_t>{0x013C0000, 0x00540000, 0x00300000, 64, 11, 9}));
        EXPECT_EQ(made[1], (std::vector<uint32_t>{0x013C4000, 0x00544000, 0x00300000, 64, 9, 10}));
        EXPECT_EQ(calls_to(k.f, game::F_0606F9C2).size(), 4u);
        for (const call_rec &e : calls_to(k.f, game::F_0606F9C2))
            EXPECT_EQ(gt_hex(e.r[4]), gt_hex(game::EFFECT_REQUEST));
        ASSERT_EQ(calls_to(k.f, k0::F_06009764).size(), 1u);
        EXPECT_EQ(calls_to(k.f, k0::F_06009764)[0].r[4], 0x345u);  // the draw's low 10 bits
        EXPECT_EQ(calls_to(k.f, k0::F_06009772)[0].r[4], 0x345u);
        // The charge acts as a scale in 1/256: 64/256 x 16.0 is 4.0. The charge point's height is
        // 128 - 44 = 84, or 0x54, and 4 more is 0x58, greater heights being lower on screen. X
        // stays at 256 + 60 = 316, or 0x13C.
        EXPECT_EQ(gt_hex(k.f.get32(game::EFFECT_REQUEST + 12)), "013C0000");  // the last streak: vertical
        EXPECT_EQ(gt_hex(k.f.get32(game::EFFECT_REQUEST + 16)), "00580000");  // P + r x 16.0 below
        EXPECT_EQ(k.f.get16(game::EFFECT_REQUEST + 24), 0x1854);
        const auto spend = calls_to(k.f, game::F_0606D428);
        ASSERT_EQ(spend.size(), 1u);
        EXPECT_EQ(spend[0].r[5], 1u);
        const uint32_t d = game::SPAWN_REQUEST;
        // P = X + 60.0 (facing 0), height - 44.0; r = 64; the second particle at P + r x (sin/512) x 256 in X
        // and P - r x (cos/512) x 256 in height (cos -512 gives -1: 64 x 256 lower).
        EXPECT_EQ(k.f.get16(d + 42), 64);
        EXPECT_EQ(k.f.get8(d + 52), 9);
        EXPECT_EQ(k.f.get16(d + 46), 10);
        EXPECT_EQ(gt_hex(k.f.get32(d + 4)), "013C4000");
        EXPECT_EQ(gt_hex(k.f.get32(d + 8)), "00544000");
        EXPECT_EQ(k.f.get32(A + act::MOTION_WORD), 68u);
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), "FFFE0000");
        // A release moves on to frame 2 and sets the timer to 0xFFFF, one below the 0 at which the
        // next test expects the blast. Without a release both fields stay as they were.
        EXPECT_EQ(k.f.get8(A + act::FRAME), r.release ? 2 : 1);
        EXPECT_EQ(k.f.get16(A + act::FRAME_TIMER), r.release ? 0xFFFF : r.timer);
    }
}

// Mode 29's release and ending: the blast on the first tick of frame 2, the braked slide, the next frame
// once the speed is in [0, 1.0); at the end action 9 with negative points, else standing.
TEST(St081FighterB, BlastReleaseAndEnd) {
    // Braking adds 0x4000, or 0.25, on each tick of frame 2: -2.0 becomes -1.75 and the frame
    // stays, while -0.25 becomes 0 and frame 3 follows. A speed of 0 becomes 0.25, which is still
    // below 1.0, so it moves on as well. In frame 3 the speed is left alone, as the 0x100 row
    // shows. When no object can be had, the blast is dropped but the slide goes on.
    struct row {
        const char *name;
        uint8_t frame, end;
        uint16_t timer;
        uint32_t vx, alloc;
        int16_t points;
        std::vector<uint32_t> calls;
        uint32_t vx_after;
        uint8_t frame_after;
    } rows[] = {
        {"release with room", 2, 0, 0, 0xFFFE0000u, O, 0, {game::F_0606F434, k0::F_060082B4}, 0xFFFE4000u, 2},
        {"no room", 2, 0, 0, 0xFFFE0000u, 0, 0, {}, 0xFFFE4000u, 2},
        {"later tick, stops", 2, 0, 3, 0xFFFFC000u, O, 0, {}, 0, 3},
        {"no charge", 2, 0, 5, 0, O, 0, {}, 0x4000, 3},
        {"frame 3 waits", 3, 0, 0, 0x100, O, 0, {}, 0x100, 3},
        {"end, points 0", 3, 1, 0, 0, O, 0, {game::F_0606AA00}, 0, 3},
        {"end, negative points", 3, 1, 0, 0, O, -1, {game::F_0606C4EC}, 0, 3},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fb k;
        st081_runtime(k.f);
        k.f.stub_ret(k0::F_060094F4, 3);
        // O stands for a newly allocated object and 0 for a full pool; in the latter case nothing
        // may be set up or started.
        k.f.stub_ret(k0::F_06009478, r.alloc);
        k.stub_all({game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
                    game::F_0606F434, k0::F_060082B4, game::F_0606AA00, game::F_0606C4EC});
        k.f.put8(A + act::FRAME, r.frame);
        k.f.put8(A + act::ANIM_END, r.end);
        k.f.put16(A + act::FRAME_TIMER, r.timer);
        k.f.put16(A + act::GAUGE, (uint16_t)r.points);
        k.f.put16(A + act::SCALE, 0x100);
        k.f.put32(A + act::MOTION_WORD, 68);
        k.f.put32(A + act::X, 0x01000000);
        k.f.put32(A + act::VX, r.vx);
        k.f.put8(A + act::FACING, 1);
        k.run(0x0609CEB0);
        // The list is built in the order of the loop, not of the calls, and holds each callee
        // once. It shows which of the four were reached, not their sequence or number.
        std::vector<uint32_t> got;
        for (uint32_t a : {game::F_0606F434, k0::F_060082B4, game::F_0606AA00, game::F_0606C4EC})
            if (!calls_to(k.f, a).empty()) got.push_back(a);
        EXPECT_EQ(got, r.calls);
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), gt_hex(r.vx_after));
        EXPECT_EQ(k.f.get8(A + act::FRAME), r.frame_after);
        // These checks apply only to the row where a blast was made; the others never start the
        // sound-side callee or fill O.
        if (!calls_to(k.f, k0::F_060082B4).empty()) {
            EXPECT_EQ(calls_to(k.f, k0::F_060082B4)[0].r[4], 29u);
            ASSERT_EQ(calls_to(k.f, game::F_0606CDB8).size(), 1u);
            EXPECT_EQ(calls_to(k.f, game::F_0606CDB8)[0].r[4], O + 196);
            EXPECT_EQ(k.f.get8(O + act::ACTION), 15);
            EXPECT_EQ(k.f.get8(O + act::MOTION), 43);
            // The blast takes its scale from the stored charge, so 68 here means 68/256 of full
            // size.
            EXPECT_EQ(k.f.get16(O + act::SCALE), 68);
            EXPECT_EQ(gt_hex(k.f.get32(O + 8)), gt_hex(A));
            // Facing 1 moves X by -v: the slide goes toward greater X.
            EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), "01020000");
        }
    }
}

// The held frame routines' and attack decision's shared cases 0x1AC lower.
TEST(St081FighterB, HeldFrameRoutines) {
    // The subtraction wraps to 0xFFFFFE54, and adding that to a 32-bit address takes 0x1AC off
    // again: 0x0609DA54 becomes 0x0609D8A8, this fighter's check dispatch.
    const stage_held_at H{&st081_module, 0u - 0x1ACu};
    stage_leaper_frame_cases::check_dispatch(H);
    stage_leaper_frame_cases::ground_check(H, false, true);
    stage_leaper_frame_cases::control_task(H);
    stage_leaper_frame_cases::motion_step(H);
    stage_leaper_frame_cases::reaction_step(H);
}

}  // namespace

// The air decision and its branches are ST021.BIN's kind A's airborne attack check held 0x1AC lower.
TEST(St081FighterB, AirDecisionHeld) {
    stage_kind_a_air_cases::air_check(&st081_module, -0x1AC, true);
}

// The special decision is ST021.BIN's kind A's check held 0x1AC lower.
TEST(St081FighterB, SpecialDecisionHeld) {
    stage_kind_a_commands_cases::special_check(&st081_module, -0x1AC);
}

// The shift is written as a signed -0x1AC here and as a wrapped unsigned value above; in 32-bit
// address arithmetic both move an address by the same amount.
TEST(St081FighterB, RecognisersHeld) {
    stage_kind_a_commands_cases::recognisers(&st081_module, -0x1AC);
}
