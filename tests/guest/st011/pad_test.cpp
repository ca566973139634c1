// The stage character's pad-input-to-action step: which starter each held word, action, facing and
// stance picks.
#include <gtest/gtest.h>

#include "guest/game/game.h"
#include "guest/st011/module.h"
#include "harness/guest_fixture.h"

namespace {

// The actor record handed over in R4; the fields used here are the held word, action, facing and
// stance.
constexpr uint32_t A = 0x060C1000u;

TEST(St011PadStep, StarterByRule) {
    struct {
        const char *name;
        // With facing 0, bit 0x80 walks and 0x40 turns; with facing 1 the two swap. Rows with
        // several bits show the priority: depth (0x0800, 0x8000), guard (0x0002), jump (0x0010),
        // turn, stance (0x0020), then walk. So 0x00C0 with facing 1 turns instead of walking.
        uint16_t held;
        // Some actions block rules. In 25 the jump is not started again, so 0x0050 falls through
        // to the turn; 17 allows only the stance-1 turn and 19 only the stance-0 one; 21 ends the
        // step before stance up.
        uint8_t action, facing, stance;
        uint32_t starter;  // 0: none
        // Differs from the starting value only when a turn is chosen, as 0 and 1 swap. Facings 2
        // and 0xFF match neither value, so they neither turn nor walk and come back as they were.
        uint8_t facing_after;
    } rows[] = {
        {"depth bit wins over guard", 0x0802, 16, 0, 0, game::F_0606C25C, 0},
        {"depth bit 0x8000", 0x8000, 25, 1, 1, game::F_0606C25C, 1},
        {"guard with jump", 0x0012, 16, 0, 0, game::F_0606AE20, 0},
        {"guard in stance", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"guard only, the rest never reached", 0x00C2, 16, 0, 0, game::F_0606ADC4, 0},
        {"jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"jump held in the jump: the turn applies", 0x0050, 25, 0, 0, game::F_0606AAAC, 1},
        {"turn from facing 1", 0x0080, 16, 1, 0, game::F_0606AAAC, 0},
        {"no turn toward the facing: walk", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"in action 17 only the stance-1 turn", 0x0040, 17, 0, 0, 0, 0},
        {"stance-1 turn", 0x0040, 16, 0, 1, game::F_0606AAF4, 1},
        {"stance-1 turn in action 17", 0x0080, 17, 1, 1, game::F_0606AAF4, 0},
        {"in action 19 the stance-0 form only (stance 1: none)", 0x0060, 19, 0, 1, 0, 0},
        {"in action 19, stance 0: the turn", 0x0040, 19, 0, 0, game::F_0606AAAC, 1},
        {"stance down", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"stance bit with the facing direction", 0x00A0, 16, 0, 0, game::F_0606AA5C, 0},
        {"stance down skipped in action 20", 0x0020, 20, 0, 0, 0, 0},
        {"action 21 ends the step", 0x0000, 21, 0, 1, 0, 0},
        {"stance up", 0x0000, 20, 0, 1, game::F_0606AA84, 0},
        {"stance held in stance 1: nothing", 0x0020, 20, 0, 1, 0, 0},
        {"walk facing 1", 0x0040, 16, 1, 0, game::F_0606AB1C, 1},
        {"both directions: the turn wins over the walk", 0x00C0, 16, 1, 0, game::F_0606AAAC, 0},
        {"bit 0x0010 of the walk mask in the jump: no walk", 0x0090, 25, 0, 0, 0, 0},
        {"walking, nothing held: stop", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"walking, facing direction held: nothing", 0x0080, 22, 0, 0, 0, 0},
        {"walking, opposite direction: turn first", 0x0040, 22, 0, 0, game::F_0606AAAC, 1},
        {"facing 2 never turns", 0x0040, 16, 2, 0, 0, 2},
        {"facing 0xFF never walks", 0x0080, 16, 0xFF, 0, 0, 0xFF},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st011_module);
        // Each starter the rules can choose is stubbed, so a wrong pick is reported by its address
        // instead of running guest code.
        for (uint32_t s : {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4,
                           game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                           game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00})
            f.stub(s);
        // The fill comes before the four inputs, which it would otherwise overwrite.
        f.fill(A, A + 440, 0xEE);
        f.put16(A + 418, r.held);
        f.put8(A + 86, r.action);
        f.put8(A + 187, r.facing);
        f.put8(A + 272, r.stance);
        f.c.r[4] = A;
        f.run(0x0609B0AC);
        if (r.starter == 0) {
            EXPECT_TRUE(f.calls.empty());
        } else {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(r.starter));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            // An unchanged PR means the step jumps to the starter as its last act, so nothing of
            // the step runs after it.
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(f.entry.pr)) << "the starter returns to the caller";
        }
        EXPECT_EQ(f.get8(A + 187), r.facing_after);
        // Apart from the facing byte the step writes no guest memory.
        f.expect_ram_only({{A + 187, A + 188}});
    }
}

}  // namespace
