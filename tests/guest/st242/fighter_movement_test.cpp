// The fighter kind's movement check: its priorities from the depth change to the walk's stop, the
// facing written before a turn, and the entry at the upright turn's test.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

// Each row holds a mix of buttons for which several moves could apply, and names the one that must
// win. Bit 0x40 asks for facing 1 and 0x80 for facing 0; held together they turn the fighter
// whichever way it stands. A facing of 2 matches neither, so it can only stop.
TEST(St242FighterMovement, Priorities) {
    struct row {
        const char *name;
        uint8_t action, facing, stance;
        uint16_t held;
        // The one routine expected to be called, or 0 if the check should leave the fighter as it
        // is.
        uint32_t setter;
        uint8_t facing_after;
    };
    // clang-format off
    const row rows[] = {
        {"depth change over a button", 16, 0, 0, 0x0802, game::F_0606C25C, 0},
        {"42: 0x10 over 0x20", 16, 0, 0, 0x0032, game::F_0606AE20, 0},
        {"44", 16, 0, 0, 0x0022, game::F_0606AE7C, 0},
        {"40", 16, 0, 0, 0x0002, game::F_0606ADC4, 0},
        {"the jump", 16, 0, 0, 0x0010, game::F_0606AB4E, 0},
        {"no jump in 25: the turn", 25, 0, 0, 0x0050, game::F_0606AAAC, 1},
        {"upright turn to 1", 16, 0, 0, 0x0040, game::F_0606AAAC, 1},
        {"facing 1 with 0x40 walks", 16, 1, 0, 0x0040, game::F_0606AB1C, 1},
        {"0xC0 turns facing 0", 16, 0, 0, 0x00C0, game::F_0606AAAC, 1},
        {"0xC0 turns facing 1", 16, 1, 0, 0x00C0, game::F_0606AAAC, 0},
        {"low turn", 18, 1, 1, 0x0080, game::F_0606AAF4, 0},
        {"in 17 only lowering", 17, 0, 0, 0x0060, game::F_0606AA5C, 0},
        {"in 17 no walk", 17, 0, 0, 0x0080, 0, 0},
        {"rising's action lowers", 21, 0, 0, 0x0020, game::F_0606AA5C, 0},
        {"rising", 20, 0, 1, 0x0000, game::F_0606AA84, 0},
        {"no low turn in 19: rising", 19, 0, 1, 0x0040, game::F_0606AA84, 0},
        {"walking: the other direction turns", 22, 0, 0, 0x0040, game::F_0606AAAC, 1},
        {"walking: the stop", 22, 0, 0, 0x0000, game::F_0606AA00, 0},
        {"walking on", 22, 0, 0, 0x0080, 0, 0},
        {"facing 2: no turn, no walk", 16, 2, 0, 0x00C0, 0, 2},
        {"facing 2: the stop still", 22, 2, 0, 0x0000, game::F_0606AA00, 2},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st242_module};
        for (uint32_t a : {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4,
                           game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                           game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00})
            f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::CROUCH, w.stance);
        f.put16(A + act::HELD, w.held);
        f.c.r[4] = A;
        f.run(st242::F_060A2310);
        // At most one move may start per check. It is an ASSERT because calls[0] is read next.
        ASSERT_EQ(f.calls.size(), w.setter ? 1u : 0u);
        if (w.setter) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.setter));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            // PR still holds the caller's return address, so the setter's own result goes straight
            // back to the caller.
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(f.c.pr)) << "a tail jump";
        }
        // Compared in every row, so a facing changed without a turn fails as well.
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    }
}

// 060A23C0: from the upright turn's test with the registers the head leaves.
TEST(St242FighterMovement, FromTheUprightTurn) {
    guest_fixture f{&st242_module};
    f.stub(game::F_0606AAAC);
    f.fill(A, A + 440, 0);
    // Taken before the push, as the exit has to remove the saved word again.
    const uint32_t sp = f.c.r[15];
    // Stands for the caller's R14, which the skipped head saves; a recognisable value shows
    // whether it is restored.
    f.push_arg(0x1414);
    // R4 is the fighter, R5 the held buttons, R14 the action 16. The record's own facing is 0 from
    // the fill, so a turn towards 0 has to come from these registers.
    f.c.r[4] = A, f.c.r[5] = 0x0080, f.c.r[6] = 1, f.c.r[7] = 0, f.c.r[14] = 16, f.c.t = 0;
    f.run_raw(0x060A23C0);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606AAAC));
    EXPECT_EQ(f.get8(A + act::FACING), 0u);
    EXPECT_EQ(f.c.r[14], 0x1414u);
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
}

}  // namespace
