// Fighter B's input groups 0x04 (the command moves), 0x02 (the standard commands and buttons) and 0x08
// (the held-button moves): the starter called, the facing, the box request, the completed bytes and R0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/st092/st092.h"
#include "runtime.h"

namespace {

// A is the fighter's record, and BOX is the shared request area that some moves fill before asking
// for a box.
constexpr uint32_t A = 0x060C1000u, BOX = game::BOX_REQUEST;
// The three groups read different pad words: the command moves take their buttons from CHANGED,
// the other two from PRESSED together with HELD.
constexpr uint32_t COMMANDS = 0x0609D802u, STANDARD = 0x0609D5D2u, HELD_BUTTONS = 0x0609D77Cu;

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// The rows also fix the priorities inside a group. With slot 18 completed and both 0x0001 and
// 0x0004 changed, the 0x0001 move, action 222, starts. Slot 1 wins over slot 8, and slot 8 stays
// completed because its move did not start.
TEST(St092FighterBGroups, StarterFacingBoxAndSlots) {
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> slots;  // completed before
        // The current action can bar a command: in action 23 slot 2 is passed over and keeps its
        // byte while slot 4 starts, and in action 24 slot 4 is passed over and the buttons decide.
        uint8_t action;
        uint16_t held, pressed, changed;
        // A starter of 0 can still go with a box, as for slots 14 and 15, where the box request is
        // the sole call.
        uint32_t starter;  // 0: none
        int facing;        // -1: kept (0x55)
        int box;           // 0: none, else the box's byte +4
        // A completed byte is cleared when its move starts and otherwise kept, so slot 8 without
        // its button is still there for a later pass.
        std::vector<uint32_t> slots_after;
        // R0 is 1 when a move was started and 0 when the group found nothing, which is the result
        // the move selection uses to stop.
        uint32_t r0;
    };
    // clang-format off
    const row rows[] = {
        {"commands: slot 1, action 46", COMMANDS, {1, 8}, 16, 0, 0, 1, game::F_0606C55E, -1, 0, {8}, 1},
        {"commands: slot 14, the box facing 0", COMMANDS, {14}, 16, 0, 0, 0, 0, 0, 186, {}, 1},
        {"commands: slot 15, the box facing 1", COMMANDS, {15}, 16, 0, 0, 0, 0, 1, 186, {}, 1},
        {"commands: slot 12, action 227 facing 0", COMMANDS, {12}, 16, 0, 0, 0, st092::F_0609C12C, 0, 0, {}, 1},
        {"commands: slot 13, action 227 facing 1", COMMANDS, {13}, 16, 0, 0, 0, st092::F_0609C12C, 1, 0, {}, 1},
        {"commands: slot 8 without a button: nothing", COMMANDS, {8}, 16, 0, 0, 0, 0, -1, 0, {8}, 0},
        {"commands: slot 8 with 0x0001, action 216", COMMANDS, {8}, 16, 0, 0, 1, st092::F_0609BFE2, 0, 0, {}, 1},
        {"commands: slot 11 with 0x0001, action 226 facing 1", COMMANDS, {11}, 16, 0, 0, 1, st092::F_0609C0B6, 1, 0, {}, 1},
        {"commands: slot 18 with 0x0001 and 0x0004: action 222", COMMANDS, {18}, 16, 0, 0, 5, st092::F_0609C160, -1, 0, {}, 1},
        {"commands: slot 9 with 0x0004, action 217 facing 1", COMMANDS, {9}, 16, 0, 0, 4, st092::F_0609C028, 1, 0, {}, 1},
        {"commands: slot 16 with 0x0004, action 218", COMMANDS, {16}, 16, 0, 0, 4, st092::F_0609C06E, 0, 0, {}, 1},
        {"commands: slot 18 with 0x0004, action 223", COMMANDS, {18}, 16, 0, 0, 4, st092::F_0609C19A, -1, 0, {}, 1},
        {"commands: slot 21 with 0x1000, action 224", COMMANDS, {21}, 16, 0, 0, 0x1000, st092::F_0609C1D4, 1, 0, {}, 1},
        {"commands: slot 18 with 0x1000, action 225", COMMANDS, {18}, 16, 0, 0, 0x1000, st092::F_0609C210, -1, 0, {}, 1},
        {"commands: slot 10 with 0x0004 only: nothing", COMMANDS, {10}, 16, 0, 0, 4, 0, -1, 0, {10}, 0},
        {"standard: slots 2 and 3, slot 2 wins", STANDARD, {2, 3}, 16, 0, 0, 0, st092::F_0609BE46, 0, 0, {3}, 1},
        {"standard: slot 3, facing 1", STANDARD, {3}, 16, 0, 0, 0, st092::F_0609BE46, 1, 0, {}, 1},
        {"standard: slot 2 in action 23, slot 4", STANDARD, {2, 4}, 23, 0, 0, 0, st092::F_0609BE78, -1, 0, {2}, 1},
        {"standard: slot 4 in action 24: the buttons", STANDARD, {4}, 24, 0, 1, 0, game::F_0606AF70, -1, 0, {4}, 1},
        {"standard: a side and 0x0001, action 163", STANDARD, {}, 16, 0x80, 1, 0, game::F_0606AFA2, -1, 0, {}, 1},
        {"standard: a side and 0x0004, action 161 with its box", STANDARD, {}, 16, 0x40, 4, 0, st092::F_0609BEB2, -1, 184, {}, 1},
        {"standard: down and 0x0001, action 170", STANDARD, {}, 16, 0x20, 1, 0, game::F_0606B058, -1, 0, {}, 1},
        {"standard: down and 0x0004, action 168", STANDARD, {}, 16, 0x20, 4, 0, game::F_0606AFD4, -1, 0, {}, 1},
        {"standard: no direction and 0x0004, action 160", STANDARD, {}, 16, 0, 4, 0, game::F_0606AF0C, -1, 0, {}, 1},
        {"standard: down and a side with 0x0004, action 169", STANDARD, {}, 16, 0xA0, 4, 0, st092::F_0609BEFA, -1, 0, {}, 1},
        {"standard: down and a side with 0x0001, action 170", STANDARD, {}, 16, 0x60, 1, 0, game::F_0606B058, -1, 0, {}, 1},
        {"standard: up and a side: nothing", STANDARD, {}, 16, 0x90, 5, 0, 0, -1, 0, {}, 0},
        {"held buttons: the guard", HELD_BUTTONS, {}, 16, 2, 5, 0, game::F_0606AED8, -1, 0, {}, 1},
        {"held buttons: 0x0001, action 178", HELD_BUTTONS, {}, 16, 0, 5, 0, game::F_0606B100, -1, 0, {}, 1},
        {"held buttons: down with 0x0004, action 177", HELD_BUTTONS, {}, 16, 0x20, 4, 0, game::F_0606B0DE, -1, 0, {}, 1},
        {"held buttons: 0x0004, action 176", HELD_BUTTONS, {}, 16, 0, 4, 0, game::F_0606B0BC, -1, 0, {}, 1},
        {"held buttons: nothing", HELD_BUTTONS, {}, 16, 0x80, 0, 0, 0, -1, 0, {}, 0},
    };
    // clang-format on
    const std::vector<uint32_t> starters = {
        game::F_0606C55E,  game::F_0606AF70,  game::F_0606AF0C,  game::F_0606AFA2,  game::F_0606B058,
        game::F_0606AFD4,  game::F_0606E0E0,  game::F_0606AED8,  game::F_0606B100,  game::F_0606B0DE,
        game::F_0606B0BC,  st092::F_0609BE46, st092::F_0609BE78, st092::F_0609BEB2, st092::F_0609BEFA,
        st092::F_0609BFE2, st092::F_0609C028, st092::F_0609C06E, st092::F_0609C0B6, st092::F_0609C12C,
        st092::F_0609C160, st092::F_0609C19A, st092::F_0609C1D4, st092::F_0609C210};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st092_module);
        // Stubbing the whole list in each row means a wrong choice is recorded as a call and fails
        // the comparison instead of running the real setter.
        for (uint32_t s : starters) f.stub(s);
        f.fill(A, A + 440, 0);
        // The 0xEE pattern makes an untouched request visible; 24 bytes reach exactly to the end
        // of the ninth word at +22.
        f.fill(BOX, BOX + 24, 0xEE);
        // The value 0x55 is neither facing, so a kept byte can be told from one written as 0 or 1.
        f.put8(A + act::FACING, 0x55);
        f.put8(A + act::ACTION, w.action);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.put16(A + act::CHANGED, w.changed);
        for (uint32_t s : w.slots) f.put8(A + done_of(s), 1);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(f.c.r[0], w.r0);
        std::vector<uint32_t> called;
        for (const call_rec &c : f.calls) {
            called.push_back(c.addr);
            // The box request is among these calls too, so the actor must still be in R4 after the
            // box has been filled in.
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        }
        // The comparison covers order as well as choice: for action 161 the starter comes first
        // and the box request second.
        std::vector<uint32_t> want;
        if (w.starter) want.push_back(w.starter);
        if (w.box) want.push_back(game::F_0606E0E0);
        EXPECT_EQ(called, want);
        EXPECT_EQ(f.get8(A + act::FACING), w.facing < 0 ? 0x55u : (uint32_t)w.facing);
        for (uint32_t s = 0; s < 32; ++s) {
            bool set = false;
            for (uint32_t t : w.slots_after) set = set || t == s;
            EXPECT_EQ(f.get8(A + done_of(s)), set ? 1u : 0u) << "slot " << s;
        }
        // The box call is last in the wanted list, so calls.back() is that call once the lists
        // agree.
        if (w.box) {
            const call_rec &b = f.calls.back();
            EXPECT_EQ(gt_hex(b.r[5]), gt_hex(BOX));
            EXPECT_EQ(f.get8(BOX + 4), (uint32_t)w.box);
            EXPECT_EQ(f.get8(BOX + 5), 26u);
            // The words are stored as 16 bits, so 0xFFC8 is -56 and 0xFFC4 is -60 when read as
            // signed.
            const std::vector<uint16_t> words =
                w.box == 186 ? std::vector<uint16_t>{24, 0xFFC8, 0, 24, 8, 16, 32, 0, 0}
                             : std::vector<uint16_t>{8, 0xFFC4, 0, 48, 4, 8, 32, 0, 0};
            for (unsigned k = 0; k < 9; ++k)
                EXPECT_EQ(f.get16(BOX + 6 + 2 * k), words[k]) << "+" << 6 + 2 * k;
        } else {
            // Without a box the request must not be written even in part; byte +4, which tells the
            // boxes apart, stands for the rest.
            EXPECT_EQ(f.get8(BOX + 4), 0xEEu);
        }
    }
}

// Action 168's call returns into the shared return-1 exit at 0609D718.
TEST(St092FighterBGroups, Action168ReturnsIntoTheSharedExit) {
    guest_fixture f(&st092_module);
    f.stub(game::F_0606AFD4);
    f.fill(A, A + 440, 0);
    // Down held with 0x0004 pressed picks action 168, as in the matching row of the table above.
    f.put16(A + act::HELD, 0x20);
    f.put16(A + act::PRESSED, 4);
    f.c.r[4] = A;
    f.run(STANDARD);
    // This has to stop the test, because the next line reads calls[0].
    ASSERT_EQ(f.calls.size(), 1u);
    // The return address is the exit itself, so the code after the call is the shared one that
    // sets R0 to 1; moving that exit or the call would change this value.
    EXPECT_EQ(gt_hex(f.calls[0].pr), "0609D718");
}

// The reaction step: action 192 on a hit's rise with 0x0004 newly pressed, then the reaction by a jump.
TEST(St092FighterBGroups, ReactionStep) {
    // Each of the first four rows alters one of the conditions for action 192: the action number,
    // a nonzero +148, and the 0x0004 button. The last three rows vary the reaction and show that
    // 184 and 186 go to setters of this stage while 185, between them, does not.
    struct row {
        const char *name;
        uint8_t action, reaction;
        // This is the long at +148; 0xFFFF0000 is -1.0 in 16.16, a nonzero value for the rise.
        uint32_t ax;
        uint16_t pressed;
        bool rise;
        uint32_t to;
    };
    const row rows[] = {
        {"action 97 rising, 0x0004: action 192, then GAME.BIN's", 97, 0, 0xFFFF0000u, 4, true,
         game::F_06069540},
        {"action 99: no action 192", 99, 0, 0xFFFF0000u, 4, false, game::F_06069540},
        {"action 96 with +148 at 0: no action 192", 96, 0, 0, 4, false, game::F_06069540},
        {"action 98 without the button", 98, 0, 0xFFFF0000u, 1, false, game::F_06069540},
        {"reaction 184: fighter B's setter", 16, 184, 0, 0, false, st092::F_0609BF32},
        {"reaction 186: fighter B's setter", 16, 186, 0, 0, false, st092::F_0609BFA8},
        {"reaction 185: GAME.BIN's", 16, 185, 0, 0, false, game::F_06069540},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st092_module);
        for (uint32_t s : {game::F_06069540, st092::F_0609BF32, st092::F_0609BFA8}) f.stub(s);
        // With R4 ruined here, the check of R4 on the following call passes only if the step loads
        // the actor again before it jumps.
        f.stub(game::F_0606B144, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });  // R4 spoilt by the setter
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::REACTION, w.reaction);
        f.put32(A + act::AX, w.ax);
        f.put16(A + act::PRESSED, w.pressed);
        f.c.r[4] = A;
        f.run(0x0609DC28u);
        // Action 192 does not replace the reaction: the reaction routine is still called after it,
        // so a rising row expects two calls.
        std::vector<uint32_t> want;
        if (w.rise) want.push_back(game::F_0606B144);
        want.push_back(w.to);
        std::vector<uint32_t> called;
        for (const call_rec &c : f.calls) {
            called.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        }
        EXPECT_EQ(called, want);
        // A jump leaves PR as the caller set it, so the reaction routine returns straight to the
        // caller; a normal call would have put an address inside the step there.
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the reaction by a jump";
        EXPECT_EQ(f.get8(A + act::REACTION), w.reaction) << "kept";
    }
}

}  // namespace
