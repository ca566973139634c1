// Character C's action starters by their rows, their inner entries, and its motion modes 26 and 32.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st231/st231.h"
#include "st231_rig.h"
#include "stage/char_c_actions_cases.h"

namespace {

// Binds the shared cases to this stage's module. The three tests below only forward to them, so
// their expectations are changed in stage/char_c_actions_cases.h.
constexpr stage_held_at CHAR_C{&st231_module, 0};

TEST(St231CharCActions, StartersByTheirRows) {
    stage_char_c_actions_cases::starters_by_their_rows(CHAR_C);
}
TEST(St231CharCActions, StarterInnerEntries) {
    stage_char_c_actions_cases::starter_inner_entries(CHAR_C);
}
TEST(St231CharCActions, RiseAndSwoop) {
    stage_char_c_actions_cases::rise_and_swoop(CHAR_C);
}

using stage_char_c_actions_cases::A;
using stage_char_c_actions_cases::K;
// Gives the shared fixture a default constructor with this module, so that each row can build a
// fresh one and no flag or recorded call carries over to the next row.
struct c_fixture : stage_char_c_actions_cases::c_fixture {
    c_fixture() : stage_char_c_actions_cases::c_fixture(&st231_module) {}
};

// Character C's check routine by the check flags, and its recognisers.
TEST(St231CharCActions, ChecksAndRecognisers) {
    struct row {
        const char *name;
        // The check flags choose which inputs are tried; 0x1F enables all five and 0x08 only the
        // air input. A nonzero reaction stops the routine before the first of them.
        uint8_t checks, reaction;
        uint32_t started_by;  // the input that returns 1 (0: none)
        std::vector<uint32_t> calls;
    };
    // Listed in the order the routine must try them. That isn't the order of the flag bits: AIR
    // answers to 0x08 yet comes last, after GROUND.
    const uint32_t MOVE = st231::F_0609C0D2, SPEC = st231::F_0609C448, SLOT89 = st231::F_0609C4FC,
                   GROUND = st231::F_0609C2B8, AIR = st231::F_0609C3A0;
    const row rows[] = {
        {"every input", 0x1F, 0, 0, {MOVE, SPEC, SLOT89, GROUND, AIR}},
        {"a started special ends it", 0x1F, 0, SPEC, {MOVE, SPEC}},
        {"a started ground attack ends it", 0x1F, 0, GROUND, {MOVE, SPEC, SLOT89, GROUND}},
        {"a pending reaction: nothing", 0x1F, 2, 0, {}},
        {"the air input alone", 0x08, 0, 0, {AIR}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        c_fixture t;
        // An input that starts nothing returns 0x100 rather than 0. The first row still expects
        // all five calls, so the routine must not take any nonzero register for success; a return
        // of 1 does end the chain.
        for (uint32_t a : {MOVE, SPEC, SLOT89, GROUND, AIR}) t.f.stub_ret(a, a == w.started_by ? 1 : 0x100);
        t.f.put8(A + act::CHECKS, w.checks);
        t.f.put8(A + act::REACTION, w.reaction);
        t.f.run(st231::F_0609C558);
        std::vector<uint32_t> got;
        for (const call_rec &r : t.f.calls) got.push_back(r.addr);
        EXPECT_EQ(got, w.calls);
    }
    // The air attack input: guard first, then button 1, then button 2 by the down key.
    for (const auto &[held, pressed, to] :
         {std::tuple{0x0002u, 0x0001u, game::F_0606AED8}, std::tuple{0x0020u, 0x0005u, game::F_0606B100},
          std::tuple{0x0020u, 0x0004u, game::F_0606B0DE}, std::tuple{0u, 0x0004u, game::F_0606B0BC},
          std::tuple{0u, 0u, 0u}}) {
        SCOPED_TRACE(gt_hex(held) + " " + gt_hex(pressed));
        c_fixture t;
        for (uint32_t a : {game::F_0606AED8, game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC})
            t.f.stub(a);
        // Pressed 0x0005 holds both buttons and must reach F_0606B100, so 0x0001 is tested before
        // 0x0004. For 0x0004 alone, held 0x0020 picks F_0606B0DE and no key picks F_0606B0BC.
        t.f.put16(A + act::HELD, held);
        t.f.put16(A + act::PRESSED, pressed);
        t.f.run(0x0609C3A0);
        // With no call recorded the address counts as 0, which matches the rows whose target is 0.
        EXPECT_EQ(t.f.calls.empty() ? 0u : t.f.calls[0].addr, to);
        EXPECT_EQ(t.f.c.r[0], to ? 1u : 0u);
    }
    // The slot 8/9 special input: slot 8 before slot 9, the flag cleared.
    for (const auto &[s8, s9, to] : {std::tuple{1u, 1u, st231::F_0609B438},
                                     std::tuple{2u, 1u, st231::F_0609B46A}, std::tuple{0u, 0u, 0u}}) {
        SCOPED_TRACE(s8 * 10 + s9);
        c_fixture t;
        t.f.stub(st231::F_0609B438);
        t.f.stub(st231::F_0609B46A);
        // A flag counts only when it is exactly 1. In the second row slot 8 holds 2, so it is
        // passed over and keeps its 2 while slot 9 starts.
        t.f.put8(A + 322, s8);
        t.f.put8(A + 326, s9);
        t.f.run(0x0609C4FC);
        EXPECT_EQ(t.f.calls.empty() ? 0u : t.f.calls[0].addr, to);
        EXPECT_EQ(t.f.c.r[0], to ? 1u : 0u);
        // Only the flag of the started slot is cleared. With both at 1, slot 8 starts and drops to
        // 0 while slot 9 keeps its 1 for a later call.
        EXPECT_EQ(t.f.get8(A + 322), to == st231::F_0609B438 ? 0u : s8);
        EXPECT_EQ(t.f.get8(A + 326), to == st231::F_0609B46A ? 0u : s9);
    }
    // The ground attack and ground special inputs: flags before buttons.
    struct input_row {
        const char *name;
        uint32_t entry;
        uint8_t action;
        uint16_t held, pressed, changed;
        // Slot flags lie four bytes apart, at 290 + 4 * slot: slot 2 is at 298, slot 8 at 322 and
        // slot 11 at 334.
        uint32_t flag;  // the flag set to 1 (0: none)
        uint32_t to, r0;
        int8_t facing;  // -1: not written
    };
    // Slots 10 and 11 need their flag and also 0x0001 or 0x0004 in the changed word; slot 8 starts
    // on its flag alone. Held 0x00A0 is 0x0080 with 0x0020, a diagonal, and blocks the plain
    // button attacks.
    const input_row inputs[] = {
        {"ground: slot 3 runs facing 1", 0x0609C2B8, 16, 0, 0, 0, 302, st231::F_0609B406, 1, 1},
        {"ground: in action 23 slot 2 waits", 0x0609C2B8, 23, 0, 0, 0, 298, 0, 0, -1},
        {"ground: slot 4 steps back", 0x0609C2B8, 16, 0, 0, 0, 306, st231::F_0609B4C8, 1, -1},
        {"ground: one direction, button 1: 163", 0x0609C2B8, 16, 0x0040, 0x0001, 0, 0, game::F_0606AFA2, 1,
         -1},
        {"ground: nothing held, button 2: 160", 0x0609C2B8, 16, 0, 0x0004, 0, 0, game::F_0606AF0C, 1, -1},
        {"ground: a diagonal: nothing", 0x0609C2B8, 16, 0x00A0, 0x0001, 0, 0, 0, 0, -1},
        {"special: slot 8 rises", 0x0609C448, 16, 0, 0, 0, 322, st231::F_0609B438, 1, -1},
        {"special: slot 11 with 0x0001: 222 facing 1", 0x0609C448, 16, 0, 0, 0x0001, 334, st231::F_0609B5C0,
         1, 1},
        {"special: slot 10 with 0x0004: 223 facing 0", 0x0609C448, 16, 0, 0, 0x0004, 330, st231::F_0609B5F6,
         1, 0},
        {"special: a flag without a bit: nothing", 0x0609C448, 16, 0, 0, 0x0002, 330, 0, 0, -1},
    };
    for (const input_row &w : inputs) {
        SCOPED_TRACE(w.name);
        c_fixture t;
        // F_0606AF70 is stubbed though no row expects it, so a wrong choice of that starter shows
        // up as a mismatch in the recorded address.
        for (uint32_t a : {st231::F_0609B406, st231::F_0609B4C8, game::F_0606AFA2, game::F_0606AF0C,
                           game::F_0606AF70, st231::F_0609B438, st231::F_0609B5C0, st231::F_0609B5F6})
            t.f.stub(a);
        t.f.put8(A + act::ACTION, w.action);
        // 0x7F is neither facing, so a row marked -1 can prove that the routine left the field
        // alone.
        t.f.put8(A + act::FACING, 0x7F);
        t.f.put16(A + act::HELD, w.held);
        t.f.put16(A + act::PRESSED, w.pressed);
        t.f.put16(A + act::CHANGED, w.changed);
        if (w.flag) t.f.put8(A + w.flag, 1);
        t.f.run(w.entry);
        EXPECT_EQ(t.f.calls.empty() ? 0u : t.f.calls[0].addr, w.to);
        EXPECT_EQ(t.f.c.r[0], w.r0);
        // A flag is used up only when its action starts. If the action or the buttons refuse it,
        // it stays at 1 and can still be taken on a later frame.
        if (w.flag) {
            EXPECT_EQ(t.f.get8(A + w.flag), w.to ? 0u : 1u);
        }
        EXPECT_EQ((int8_t)t.f.get8(A + act::FACING), w.facing == -1 ? 0x7F : w.facing);
    }
    // The movement input: the rules character C adds to the basic ones.
    struct move_row {
        const char *name;
        uint8_t action;
        // The low value is written to the CROUCH field. Together with the action number it decides
        // whether the down key starts a crouch, action 18 or the crouching 49.
        int8_t facing, low;
        uint16_t held;
        uint32_t to;
        int8_t facing_after;
    };
    // Forward is 0x0080 at facing 0 and 0x0040 at facing 1. So held 0x0040 from a stand turns the
    // actor at facing 0 but walks at facing 1.
    const move_row moves[] = {
        {"depth keys first", 16, 0, 0, 0x2012, game::F_0606C25C, 0},
        {"guard with down: 44", 16, 0, 0, 0x0022, game::F_0606AE7C, 0},
        {"backward from a stand: the turn", 16, 0, 0, 0x0040, game::F_0606AAAC, 1},
        {"low and backward in action 17: the low turn", 17, 1, 1, 0x0080, game::F_0606AAF4, 0},
        {"crouch from a stand", 16, 0, 0, 0x0020, game::F_0606AA5C, 0},
        {"action 21 low without down: no rising, the 49 test", 21, 0, 1, 0, 0, 0},
        {"action 18 low, down and forward: the crouch 49", 18, 0, 1, 0x00A0, st231::F_0609B502, 0},
        {"action 18 low facing 1, down and forward: 49", 18, 1, 1, 0x0060, st231::F_0609B502, 1},
        {"walking from a stand, facing 1", 16, 1, 0, 0x0040, game::F_0606AB1C, 1},
        {"walking forward", 1, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"upright in 49 with down: the crouch 20 first", 49, 0, 0, 0x0020, game::F_0606AA5C, 0},
        {"low in 49 with down alone: action 18", 49, 0, 1, 0x0020, game::F_0606AA36, 0},
        {"walking, nothing held: standing", 22, 0, 0, 0, game::F_0606AA00, 0},
    };
    for (const move_row &w : moves) {
        SCOPED_TRACE(w.name);
        c_fixture t;
        for (uint32_t a :
             {game::F_0606C25C, game::F_0606AE7C, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
              game::F_0606AB1C, game::F_0606AA00, game::F_0606AA36, game::F_0606AA84, st231::F_0609B502})
            t.f.stub(a);
        t.f.put8(A + act::ACTION, w.action);
        t.f.put8(A + act::FACING, (uint8_t)w.facing);
        t.f.put8(A + act::CROUCH, (uint8_t)w.low);
        t.f.put16(A + act::HELD, w.held);
        t.f.run(0x0609C0D2);
        EXPECT_EQ(t.f.calls.empty() ? 0u : t.f.calls[0].addr, w.to);
        // The starters are stubbed, so a changed facing comes from the movement input itself: the
        // turn rows expect 0 to become 1 and 1 to become 0.
        EXPECT_EQ((int8_t)t.f.get8(A + act::FACING), w.facing_after);
    }
    // The motion routine by the mode, then the check routine again on the re-run flag.
    for (const auto &[mode, step] : {std::pair{26u, st231::F_0609B6EC}, std::pair{28u, st231::F_0609BD80},
                                     std::pair{32u, st231::F_0609BCD4}, std::pair{33u, game::F_0606943C}}) {
        SCOPED_TRACE(mode);
        c_fixture t;
        t.f.stub(step);
        t.f.stub(st231::F_0609C558);
        t.f.put8(A + act::MOTION, mode);
        // The flag asks for another pass of the check routine after the motion step. It must be
        // cleared again, or every later frame would repeat the checks.
        t.f.put8(A + act::RERUN, 1);
        t.f.run(st231::F_0609C5BE);
        // Must be an ASSERT, because the next lines index both calls and would read past the end
        // if one were absent.
        ASSERT_EQ(t.f.calls.size(), 2u);
        EXPECT_EQ(gt_hex(t.f.calls[0].addr), gt_hex(step));
        EXPECT_EQ(gt_hex(t.f.calls[1].addr), gt_hex(st231::F_0609C558));
        EXPECT_EQ(t.f.get8(A + act::RERUN), 0u);
    }
    c_fixture t;
    t.f.stub(game::F_0606CE6E);
    t.f.stub(game::F_0606925C);
    t.f.run(st231::F_0609C09C);
    const uint32_t tables[] = {0x06092C38, 0x06092C50, 0x06092E96, 0x06092EAE};
    ASSERT_EQ(t.f.calls.size(), 5u);
    // The loop starts at the second call; the first is covered only by the count of five. The four
    // recogniser calls take the numbers 8 to 11 in r6, in the same order as their tables.
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(gt_hex(t.f.calls[1 + n].r[5]), gt_hex(tables[n]));
        EXPECT_EQ(t.f.calls[1 + n].r[6], 8u + n);
        EXPECT_EQ(gt_hex(t.f.calls[1 + n].r[4]), gt_hex(A));
    }
}

}  // namespace
