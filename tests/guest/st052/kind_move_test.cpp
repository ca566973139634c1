// The movement check of the stage's own kind: which of GAME.BIN's movement setters the held pad word
// picks for an action, a facing and a posture.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/st052/st052.h"

namespace {

// Checks the order of precedence in the movement check by giving it a held pad word, an action, a
// facing and a posture and seeing which one setter it jumps to. A depth change comes first, then
// bit 0x0002 with its variants, the jump, turning, lowering or raising, and last walking or
// standing. The check flips the facing itself before it jumps to a turn setter, which is why the
// facing can be tested although the setters are stubs.
constexpr uint32_t A = 0x060C1000u;

TEST(St052KindMove, PicksOneMovementAction) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, posture;
        uint32_t setter;  // 0: none
        uint8_t facing_after;
    };
    // clang-format off
    const row rows[] = {
        {"depth change wins, even jumping", 0x2012, 25, 0, 0, game::F_0606C25C, 0},
        {"0x0800 alone", 0x0800, 16, 1, 1, game::F_0606C25C, 1},
        {"0x0002: action 40", 0x0082, 16, 0, 0, game::F_0606ADC4, 0},
        {"0x0002 and the jump: 42", 0x0032, 16, 0, 0, game::F_0606AE20, 0},
        {"0x0002 and low: 44", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"the jump", 0x0010, 22, 0, 0, game::F_0606AB4E, 0},
        {"no new jump in the jump: the turn", 0x0050, 25, 0, 0, game::F_0606AAAC, 1},
        {"facing 1, both directions: turns to 0", 0x00C0, 16, 1, 0, game::F_0606AAAC, 0},
        {"facing 0, both directions: turns to 1", 0x00C0, 16, 0, 0, game::F_0606AAAC, 1},
        {"facing 2 turns nothing, walks nothing", 0x0080, 16, 2, 0, 0, 2},
        {"in action 17 no upright turn", 0x0040, 17, 0, 0, 0, 0},
        {"in action 17 the low turn", 0x0040, 17, 0, 1, game::F_0606AAF4, 1},
        {"low, facing 1 toward +X", 0x00A0, 18, 1, 1, game::F_0606AAF4, 0},
        {"in action 19 no low turn: raising", 0x0040, 19, 0, 1, game::F_0606AA84, 0},
        {"lowering", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"raising", 0x0000, 18, 0, 1, game::F_0606AA84, 0},
        {"no raising in action 21", 0x0000, 21, 0, 1, 0, 0},
        {"action 20 skips the lowering test", 0x0020, 20, 0, 0, 0, 0},
        {"walking from standing, facing 0", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"walking from standing, facing 1", 0x0040, 16, 1, 0, game::F_0606AB1C, 1},
        {"a direction with 0x0100 still walks", 0x0180, 16, 0, 0, game::F_0606AB1C, 0},
        {"walking on: nothing", 0x0080, 22, 0, 0, 0, 0},
        {"walking, released: standing", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"walking, the other way: turns", 0x0040, 22, 0, 0, game::F_0606AAAC, 1},
        {"standing, nothing held: nothing", 0x0000, 16, 0, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st052_module};
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, w.held);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, w.facing);
        // A non-zero posture means the actor is low, which selects the low turn and allows
        // raising.
        f.put8(A + act::CROUCH, w.posture);
        for (uint32_t s : {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4,
                           game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                           game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00})
            f.stub(s);
        f.c.r[4] = A;
        f.run(st052::F_0609BB42);
        if (w.setter) {
            // At most one setter may run for each check. The assertion also protects the reads of
            // the first call below.
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.setter));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "the setter returns for the check";
            EXPECT_EQ(gt_hex(f.calls[0].r[14]), gt_hex(f.entry.r[14])) << "R14 restored first";
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        // Checked in every row, so a facing changed without a turn would show as well.
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    }
}

}  // namespace
