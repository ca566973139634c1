// The fighter kind's basic-move chooser: which GAME.BIN starter the held buttons, the action, the facing
// and the stance pick (a tail jump with R4 = the actor), the facing written before a turn, or no change.
#include <gtest/gtest.h>

#include "guest/st291/st291.h"
#include "runtime.h"

namespace {

// Runs the chooser at 0609B17C once per table row and checks which starter it jumps to and which
// facing it leaves. Several rows hold two buttons at once to fix the priority: a depth-plane
// button or button 2 beats up. The action and the low stance then decide whether the same buttons
// turn, walk, rise or change nothing.
constexpr uint32_t A = 0x060C1000u;

TEST(St291BasicMoves, Choice) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, low;
        uint32_t to;  // 0: a return
        uint8_t facing_after;
    };
    // Left is 0x40, right 0x80, down 0x20 and up 0x10. Left against facing 0 turns to 1, unless
    // action 17 is already turning; 0x0060 then still leaves its down bit to pick action 20. In
    // the low stance, left without down gives the low turn, but from action 19 it rises instead.
    const row rows[] = {
        {"a depth-plane button wins, also in a jump", 0x0810, 25, 0, 0, game::F_0606C25C, 0},
        {"0x8000 and 0x2000 too", 0xA000, 16, 1, 1, game::F_0606C25C, 1},
        {"button 2 with up: action 42, not a jump", 0x0012, 16, 0, 0, game::F_0606AE20, 0},
        {"button 2 with down: action 44", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"button 2 alone: action 40", 0x0002, 16, 0, 0, game::F_0606ADC4, 0},
        {"up: the jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"up while jumping: on to the later rules", 0x0010, 25, 0, 0, 0, 0},
        {"facing 0, left: the turn", 0x0040, 16, 0, 0, game::F_0606AAAC, 1},
        {"facing 1, right: the turn", 0x0080, 16, 1, 0, game::F_0606AAAC, 0},
        {"facing 0, right: the walk", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"facing 1, left, from action 1: the walk", 0x0040, 1, 1, 0, game::F_0606AB1C, 1},
        {"already turning: no turn, no walk", 0x0040, 17, 0, 0, 0, 0},
        {"already turning, down: action 20", 0x0060, 17, 0, 0, game::F_0606AA5C, 0},
        {"low, facing 0, left: the low turn", 0x0040, 16, 0, 1, game::F_0606AAF4, 1},
        {"low, already in 19: up from low (action 21)", 0x0040, 19, 0, 1, game::F_0606AA84, 0},
        {"low, holding down: no change", 0x0020, 16, 0, 1, 0, 0},
        {"down while standing: action 20", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"down in action 20: no change", 0x0020, 20, 0, 0, 0, 0},
        {"action 21 low without down: nothing after it", 0x0000, 21, 0, 1, 0, 0},
        {"walking, nothing held: stand", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"walking, still right: no change", 0x0080, 22, 0, 0, 0, 0},
        {"facing 2: neither turn nor walk", 0x0040, 16, 2, 0, 0, 2},
        {"two directions: no walk", 0x00C0, 16, 1, 0, game::F_0606AAAC, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st291_module};
        if (w.to) f.stub(w.to);
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, w.held);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::CROUCH, w.low);
        f.c.r[4] = A;
        f.run(0x0609B17C);
        if (w.to) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.to));
            // The starter returns straight to the chooser's caller, so PR and R14 must hold the
            // caller's values before the jump.
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(f.entry.pr)) << "a tail jump";
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].r[14]), gt_hex(f.entry.r[14]));
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        // The starter is only a stub, so a changed facing seen here was written by the chooser
        // itself.
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    }
}

}  // namespace
