// The stage fighter's close-range computer control: the pad words by the distances, the draws and the
// difficulty, and its inner entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/module.h"
#include "guest/st122/st122.h"
#include "harness/guest_fixture.h"
#include "pad_rig.h"

namespace {

// Each case runs the close-range control on a fresh rig and checks the two pad words, the turn
// count and the number of draws used. The draws come from the row's list, so the branch taken
// depends on the row alone. T is the control task passed in R4, A the actor whose pad words are
// read back and O its opponent. The second test enters the routine past its start.
constexpr uint32_t T = pad_rig::T, A = pad_rig::A, O = pad_rig::O;
using close_rig = pad_rig;

TEST(St122CloseControl, Rows) {
    struct row {
        const char *name;
        uint32_t ah, oh;
        // Opponent's X minus the actor's, signed 16.16 fixed point. -0x4F0000 puts the opponent
        // 79.0 towards smaller X, where the toward bit is 0x40 instead of 0x80.
        int32_t dx;
        uint32_t dz;
        uint8_t difficulty, facing;
        // Values handed out in order. The first one's low bit picks the odd or even set of moves,
        // except where a jump roll comes before it.
        std::vector<uint32_t> draws;
        uint16_t held, pressed;
        bool turn;
    };
    // A smaller height value is higher up: G, the floor, is 128.0, UP 64.0, UP2 32.0 and HIGH
    // 16.0.
    const uint32_t G = 0x00800000, UP = 0x00400000, UP2 = 0x00200000, HIGH = 0x00100000;
    // clang-format off
    const row rows[] = {
        {"too deep", G, G, 0x100000, 0x100001, 0, 0, {}, 0x77, 0x77, false},
        {"odd, close: 0 / 1", G, G, 0x100000, 0x100000, 0, 0, {1}, 0, 1, true},
        {"odd at 32.0: 0 / 4", G, G, 0x200000, 0, 0, 0, {1}, 0, 4, true},
        {"odd below 64.0: toward / 1", G, G, 0x300000, 0, 0, 0, {1}, 0x80, 1, true},
        {"odd below 80.0, the opponent at smaller X: toward / 4", G, G, -0x4F0000, 0, 0, 1, {1}, 0x40, 4, true},
        {"the jump toward, no turn", G, G, 0x900000, 0, 0, 0, {0x10}, 0x90, 0x77, false},
        {"no jump: odd, far, both on the floor: nothing", G, G, 0x900000, 0, 0, 0, {0x11, 1}, 0x77, 0x77, false},
        {"at 160.0 no jump roll", G, G, 0xA00000, 0, 0, 0, {1}, 0x77, 0x77, false},
        {"even, close: 0x20 / 1", G, G, 0x100000, 0, 0, 0, {2}, 0x20, 1, true},
        {"even at 40.0, difficulty 2: toward-low / 1", G, G, 0x280000, 0, 2, 0, {2}, 0xA0, 1, true},
        {"even at 40.0, difficulty 0: nothing", G, G, 0x280000, 0, 0, 0, {2}, 0x77, 0x77, false},
        {"even at 40.0, difficulty 1: three rolls", G, G, 0x280000, 0, 1, 0, {2, 1, 1, 0x10}, 0xA0, 4, true},
        {"even at 56.0, difficulty 1: 0x20 / 4", G, G, 0x380000, 0, 1, 0, {2, 0x20}, 0x20, 4, true},
        {"the opponent in the air, close", G, UP, 0x100000, 0, 0, 0, {}, 0xA0, 1, true},
        {"the opponent exactly above", G, G - 0x700000, 0, 0, 0, 0, {}, 0, 4, true},
        {"the opponent far above: 0x20 / 4", G, HIGH - 0x100000, 0x300000, 0, 0, 0, {}, 0x20, 4, true},
        {"the opponent high, 80.0 away: 0x20 / 4", G, HIGH, 0x500000, 0, 0, 0, {}, 0x20, 4, true},
        {"higher than the opponent", UP2, UP, 0x100000, 0, 0, 0, {}, 0x20, 1, true},
        {"higher, far: no turn", UP2, UP, 0x700000, 0, 0, 0, {}, 0x77, 0x77, false},
        {"both in the air, lower", UP, UP2, 0x500000, 0, 0, 0, {}, 0, 4, true},
        {"facing away: the turn wins", G, G, 0x100000, 0, 0, 1, {1}, 0x80, 0, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        close_rig r;
        r.draws = w.draws;
        r.f.put8(k0::DIFFICULTY, w.difficulty);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put32(A + act::HEIGHT, w.ah);
        r.f.put32(O + act::HEIGHT, w.oh);
        r.f.put32(A + act::X, 0x01000000);
        r.f.put32(O + act::X, 0x01000000 + (uint32_t)w.dx);
        r.f.put32(O + act::DEPTH, w.dz);
        r.f.c.r[4] = T;
        r.f.run(st122::F_060A572C);
        EXPECT_EQ(gt_hex(r.f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(r.turns(), w.turn ? 1u : 0u);
        // An exact count also proves that nothing is drawn too early: the "too deep" row lists no
        // draws, so the depth must rule the move out first.
        EXPECT_EQ(r.drawn, w.draws.size());
    }
    close_rig z;
    // With this roll the routine must stop at once: the roll is the only call and the held word
    // keeps 0x77, as in the rows named "nothing".
    z.roll = 0x100;
    z.f.c.r[4] = T;
    z.f.run(st122::F_060A572C);
    EXPECT_EQ(z.f.calls.size(), 1u) << "a failed chance roll";
    EXPECT_EQ(z.f.get16(A + act::HELD), 0x77u);
}

TEST(St122CloseControl, InnerEntries) {
    struct row {
        uint32_t entry;
        std::vector<uint32_t> draws;
        uint16_t held, pressed;
    };
    const row rows[] = {
        {0x060A57C6, {1}, 0x80, 1},
        {0x060A57C6, {2}, 0x20, 4},
        {0x060A583E, {}, 0, 4},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        close_rig r;
        r.draws = w.draws;
        r.f.put8(k0::DIFFICULTY, 2);
        // 48.0 apart at equal height, so the first entry with draw 1 must give the same 0x80 / 1
        // as the row "odd below 64.0".
        r.f.put32(O + act::X, 0x00300000);
        for (uint32_t a : {A, O}) r.f.put32(a + act::HEIGHT, 0x00800000);
        EXPECT_EQ(gt_hex(r.run_inside(w.entry, 0x00300000, 0)), "A5A50010");
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(r.turns(), 1u);
        EXPECT_EQ(r.drawn, w.draws.size());
    }
}

}  // namespace
