// The leaping fighter's ground movement check: the GAME.BIN action it starts (by a tail jump, R14
// back) from the held pad word, the action, the facing and the crouch flag, and the facing it writes.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st193/module.h"
#include "guest/st193/st193.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the ground check once per row and compares the single action it jumps to, or none, and the
// facing left behind. The tests have a priority: depth change, guard, jump, turn, crouch and walk
// are tried so that an earlier match ends the check. The current action and the crouch flag rule
// some of them out.
constexpr uint32_t A = 0x060C1000u;

TEST(St193LeaperGround, Choices) {
    struct row {
        const char *name;
        // Held 0x32 combines guard, up and down: the guard comes before the jump, and up comes
        // before down, so the row gets 42. For a walking actor 0x90 jumps and 0xA0 crouches,
        // though both also hold the walking key.
        uint16_t held;
        uint8_t action, facing, crouch;
        // The turn is barred in action 17 unless the crouch flag is set, and action 21 starts no
        // walk.
        uint32_t to;  // 0: nothing
        // A turn goes by the key for the other side, so facing 0 with both keys turns to 1. The
        // facing is compared with 0 and 1 exactly: with 2 nothing matches and 2 stays.
        uint8_t facing_after;
    };
    // clang-format off
    const row rows[] = {
        {"depth change", 0x2000, 16, 0, 0, game::F_0606C25C, 0},
        {"guard and up: 42, even crouching", 0x32, 18, 0, 1, game::F_0606AE20, 0},
        {"guard and down: 44", 0x22, 16, 0, 0, game::F_0606AE7C, 0},
        {"guard: 40", 0x02, 16, 0, 0, game::F_0606ADC4, 0},
        {"up: the jump", 0x10, 16, 0, 0, game::F_0606AB4E, 0},
        {"jumping with up: no new jump, a turn", 0x50, 25, 0, 0, game::F_0606AAAC, 1},
        {"facing 1, toward 0: the turn", 0x80, 16, 1, 0, game::F_0606AAAC, 0},
        {"facing 0 with both: the turn", 0xC0, 16, 0, 0, game::F_0606AAAC, 1},
        {"in a turn: the crouched turn only", 0x40, 17, 0, 1, game::F_0606AAF4, 1},
        {"in a turn, standing: nothing turns", 0x40, 17, 0, 0, 0, 0},
        {"crouched turn", 0x40, 18, 0, 1, game::F_0606AAF4, 1},
        {"in 19, no standing turn: crouch down", 0x20, 19, 0, 0, game::F_0606AA5C, 0},
        {"down: crouch down", 0x20, 16, 0, 0, game::F_0606AA5C, 0},
        {"in 20, down released: stand up", 0x00, 20, 0, 1, game::F_0606AA84, 0},
        {"in 21 standing: no walk, the stop test", 0x80, 21, 0, 0, 0, 0},
        {"crouching, down released: stand up", 0x00, 18, 0, 1, game::F_0606AA84, 0},
        {"forward: the walk", 0x80, 16, 0, 0, game::F_0606AB1C, 0},
        {"forward for facing 1", 0x40, 1, 1, 0, game::F_0606AB1C, 1},
        {"walking, nothing held: stop", 0x00, 22, 0, 0, game::F_0606AA00, 0},
        {"walking diagonally up: the jump", 0x90, 22, 0, 0, game::F_0606AB4E, 0},
        {"walking diagonally down: crouch", 0xA0, 22, 0, 0, game::F_0606AA5C, 0},
        {"facing 2: no turn, no walk", 0x80, 16, 2, 0, 0, 2},
        {"crouch flag 2: no crouch test", 0x20, 16, 0, 2, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st193_module);
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, w.held);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::CROUCH, w.crouch);
        // The target does nothing here, so a changed facing comes from the check and not from the
        // action it starts.
        if (w.to) f.stub(w.to);
        f.c.r[4] = A;
        f.run(0x0609AD2Au);
        if (w.to) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.to));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            // The routine uses R14 itself, so it must restore the caller's value before it jumps
            // away; the target will not do it.
            EXPECT_EQ(gt_hex(f.calls[0].r[14]), gt_hex(f.entry.r[14])) << "R14 back";
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    }
}

}  // namespace
