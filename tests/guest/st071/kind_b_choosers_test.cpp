// Kind B's input choosers.
#include <gtest/gtest.h>

#include <vector>

#include "kinds_bc_move_cases.h"

namespace {

// Checks how kind B turns its completed command slots and pads into a move: movement, ground
// attacks, air attacks and specials. Each row writes the slots, held directions and pressed
// buttons into the actor, stubs the starters and runs one chooser. It then compares the starter
// called, the answer in R0, the facing and the slot bytes that were used up. Markers of 0xEE show
// fields that had to stay untouched.
constexpr uint32_t A = BC_ACTOR;

TEST(St071KindB, MovementChooser) {
    bc_move_run(0x0609BF58, false);
}

// Enters the movement chooser's tail with a saved R14 on the stack. The turn routine must see that
// value back in R14 and the stack pointer 4 higher, so the pop is complete before the jump, and R4
// must still be the actor.
TEST(St071KindB, TurnTailPopsAndTurns) {
    bc_rig g;
    g.f.stub(game::F_0606AAAC);
    g.f.push_arg(0x11111111);
    const uint32_t sp = g.f.c.r[15];
    g.f.c.r[4] = A;
    g.f.run_raw(0x0609BFF4);
    ASSERT_EQ(bc_names(g.called()), bc_names({game::F_0606AAAC}));
    EXPECT_EQ(gt_hex(g.f.calls[0].r[14]), gt_hex(0x11111111));
    EXPECT_EQ(g.f.calls[0].r[15], sp + 4);
    EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
}

// Both are tried before the attack buttons, so a row in which one of them starts has no attack
// call even with a button pressed.
constexpr uint32_t RUN = st071::F_0609BBAE, HOP = st071::F_0609BBE4;

// Rows are tried in the chooser's order: slot 2, slot 3, slot 4, then the buttons. The first slot
// holding exactly 1 wins and is the one cleared; with all three set, slots 3 and 4 keep their 1.
// Action 23 blocks the runs and 24 the hop, and a blocked slot is not used up. Of the buttons, 1
// goes before 4, so a press of 5 starts 162. Held 0x30 with button 4 gives the same move as 0x60,
// while 0x90 starts nothing even with both buttons.
TEST(St071KindB, GroundAttackChooser) {
    struct {
        const char *name;
        uint8_t action, slot2, slot3, slot4;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
        uint32_t r0;
        uint8_t facing;  // after (0xEE before)
        uint8_t slot2_after, slot3_after, slot4_after;
    } rows[] = {
        {"slot 2 runs facing 0", 16, 1, 1, 1, 0, 1, {RUN}, 1, 0, 0, 1, 1},
        {"slot 3 runs facing 1", 16, 0, 1, 1, 0, 1, {RUN}, 1, 1, 0, 0, 1},
        {"slot 2 needs exactly 1", 16, 2, 0, 0, 0, 0, {}, 0, 0xEE, 2, 0, 0},
        {"no run while running", 23, 1, 1, 1, 0, 0, {HOP}, 1, 0xEE, 1, 1, 0},
        {"slot 4 hops", 16, 0, 0, 1, 0, 0, {HOP}, 1, 0xEE, 0, 0, 0},
        {"no hop while hopping", 24, 0, 0, 1, 0, 4, {game::F_0606AF0C}, 1, 0xEE, 0, 0, 1},
        {"162", 16, 0, 0, 0, 0, 5, {game::F_0606AF70}, 1, 0xEE, 0, 0, 0},
        {"160", 16, 0, 0, 0, 0, 4, {game::F_0606AF0C}, 1, 0xEE, 0, 0, 0},
        {"163", 16, 0, 0, 0, 0x80, 1, {game::F_0606AFA2}, 1, 0xEE, 0, 0, 0},
        {"161 with its box", 16, 0, 0, 0, 0x40, 4, {game::F_0606AF3E, game::F_0606E0E0}, 1, 0xEE, 0, 0, 0},
        {"170", 16, 0, 0, 0, 0x20, 1, {game::F_0606B058}, 1, 0xEE, 0, 0, 0},
        {"168", 16, 0, 0, 0, 0x20, 4, {st071::F_0609BD08}, 1, 0xEE, 0, 0, 0},
        {"171 down-forward", 16, 0, 0, 0, 0xA0, 1, {st071::F_0609BD40}, 1, 0xEE, 0, 0, 0},
        {"169 down-back", 16, 0, 0, 0, 0x60, 4, {st071::F_0609BD78}, 1, 0xEE, 0, 0, 0},
        {"down-up", 16, 0, 0, 0, 0x30, 4, {st071::F_0609BD78}, 1, 0xEE, 0, 0, 0},
        {"up-forward starts nothing", 16, 0, 0, 0, 0x90, 5, {}, 0, 0xEE, 0, 0, 0},
        {"down-forward without a button", 16, 0, 0, 0, 0xA0, 0, {}, 0, 0xEE, 0, 0, 0},
        {"no button", 16, 0, 0, 0, 0, 0x1000, {}, 0, 0xEE, 0, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        bc_rig g;
        g.stubs({RUN, HOP, game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606AF3E,
                 game::F_0606E0E0, game::F_0606B058, st071::F_0609BD08, st071::F_0609BD40,
                 st071::F_0609BD78});
        // The request is marked beforehand so that the rows without a box can show that nothing
        // was written into it.
        g.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::FACING, 0xEE);
        // The slot bytes are four apart, slot n at 290 + 4n: slot 2 is at 298 and slot 4 at 306.
        g.f.put8(A + 298, r.slot2);
        g.f.put8(A + 302, r.slot3);
        g.f.put8(A + 306, r.slot4);
        g.f.put16(A + act::HELD, r.held);
        g.f.put16(A + act::PRESSED, r.pressed);
        g.run(0x0609C0E4);
        EXPECT_EQ(bc_names(g.called()), bc_names(r.calls));
        EXPECT_EQ(g.f.c.r[0], r.r0);
        EXPECT_EQ(g.f.get8(A + act::FACING), r.facing);
        EXPECT_EQ(g.f.get8(A + 298), r.slot2_after);
        EXPECT_EQ(g.f.get8(A + 302), r.slot3_after);
        EXPECT_EQ(g.f.get8(A + 306), r.slot4_after);
        for (auto &k : g.logged()) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        // Two calls occur in one row, 161, whose second call takes the box request in R5.
        if (r.calls.size() == 2) {
            EXPECT_EQ(gt_hex(g.f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
            const uint32_t q = game::BOX_REQUEST;
            EXPECT_EQ(g.f.get8(q + 4), 184u);
            EXPECT_EQ(g.f.get8(q + 5), 26u);
            // Nine halfwords from offset 6 to the request's end at 24; 0xFFE2 is -30 as a signed
            // value.
            const uint16_t want[] = {8, 0xFFE2, 0, 32, 4, 8, 0, 0, 0};
            for (int i = 0; i < 9; ++i) EXPECT_EQ(g.f.get16(q + 6 + 2 * i), want[i]) << "+" << 6 + 2 * i;
        } else {
            EXPECT_EQ(g.f.get8(game::BOX_REQUEST + 4), 0xEEu);
        }
    }
}

// Button 1 goes before button 4 here too: with 0x20 held, 5 starts 179 and 4 starts 177. Without
// 0x20 the same buttons give 178 and 176. Button 2 alone starts nothing and answers 0.
TEST(St071KindB, AirAttackChooser) {
    struct {
        const char *name;
        uint16_t held, pressed;
        uint32_t call, r0;
    } rows[] = {
        {"179", 0x20, 5, game::F_0606B122, 1},
        {"177", 0x20, 4, game::F_0606B0DE, 1},
        {"178", 0x80, 1, game::F_0606B100, 1},
        {"176", 0, 4, game::F_0606B0BC, 1},
        {"nothing", 0x20, 2, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        bc_rig g;
        g.stubs({game::F_0606B122, game::F_0606B0DE, game::F_0606B100, game::F_0606B0BC});
        g.f.put16(A + act::HELD, r.held);
        g.f.put16(A + act::PRESSED, r.pressed);
        g.run(0x0609C270);
        EXPECT_EQ(bc_names(g.called()),
                  bc_names(r.call ? std::vector<uint32_t>{r.call} : std::vector<uint32_t>{}));
        EXPECT_EQ(g.f.c.r[0], r.r0);
    }
}

// Slot 8 is tried before slot 9, and just the slot that started the move is cleared, so a
// completed slot 9 survives the first row. Values such as 3 and 2 do not count as completed and
// are left in place.
TEST(St071KindB, SpecialCommandChooser) {
    struct {
        const char *name;
        uint8_t slot8, slot9;
        bool starts;
        uint8_t facing, slot8_after, slot9_after;
    } rows[] = {
        {"slot 8 faces 0", 1, 1, true, 0, 0, 1},
        {"slot 9 faces 1", 0, 1, true, 1, 0, 0},
        {"neither", 0, 0, false, 0xEE, 0, 0},
        {"only 1 counts", 3, 2, false, 0xEE, 3, 2},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        bc_rig g;
        // The stub writes action 216 during the call, so a read of the action after the starter
        // returns finds it changed.
        g.f.stub(st071::F_0609BDB6, [&g](sh2_ctx &) { g.f.put8(A + act::ACTION, 216); });
        g.f.put8(A + act::FACING, 0xEE);
        g.f.put8(A + 322, r.slot8);
        g.f.put8(A + 326, r.slot9);
        g.run(0x0609C2E2);
        EXPECT_EQ(g.called().size(), r.starts ? 1u : 0u);
        EXPECT_EQ(g.f.c.r[0], r.starts ? 1u : 0u);
        // Both slots lead to the same starter, so the facing, 0 for slot 8 and 1 for slot 9, is
        // what tells the two commands apart.
        EXPECT_EQ(g.f.get8(A + act::FACING), r.facing);
        EXPECT_EQ(g.f.get8(A + 322), r.slot8_after);
        EXPECT_EQ(g.f.get8(A + 326), r.slot9_after);
    }
}

}  // namespace
