// The second stage kind's pad-driven action choice.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/st013/module.h"
#include "harness/guest_fixture.h"
#include "stage/char_cases.h"

namespace {

// Feeds held-pad words to one routine and checks which action setter it jumps to. The choice
// depends on the held word, the current action, the facing and the crouch flag, and at most one
// setter runs per call. Tests come in a fixed order, so a word that fits several goes to the
// first: depth change, attack, jump, turn, crouch or rise, then walk or stand.
constexpr uint32_t A = 0x060C1000u;

// For example, 0x8012 holds attack and jump bits as well, yet the depth change wins. At facing 0
// the turn bit is 0x0040 and at facing 1 it is 0x0080, so 0x00C0 at facing 0 is a turn.
TEST(St013Pad, ActionChoice) {
    struct {
        const char *name;
        uint16_t held;
        uint8_t action, facing, crouch;
        uint32_t setter;  // 0 = none
        uint8_t facing_after;
    } rows[] = {
        {"depth change first", 0x8012, 16, 0, 0, game::F_0606C25C, 0},
        {"depth change by 0x0800", 0x0800, 16, 0, 0, game::F_0606C25C, 0},
        {"attack", 0x0002, 16, 0, 0, game::F_0606ADC4, 0},
        {"attack with jump and crouch: 42", 0x0032, 16, 0, 0, game::F_0606AE20, 0},
        {"attack with crouch: 44", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"no jump during a jump, the turn still runs", 0x0050, 25, 0, 0, game::F_0606AAAC, 1},
        {"both directions standing at facing 0: a turn", 0x00C0, 16, 0, 0, game::F_0606AAAC, 1},
        {"facing 1 turns on 0x80", 0x0080, 16, 1, 0, game::F_0606AAAC, 0},
        {"walking reversed: a turn", 0x0040, 22, 0, 0, game::F_0606AAAC, 1},
        {"in a turn, standing: no second turn, walk test off", 0x0040, 17, 0, 0, 0, 0},
        {"crouched turn", 0x0040, 20, 0, 1, game::F_0606AAF4, 1},
        {"crouched turn from a turn", 0x0080, 17, 1, 1, game::F_0606AAF4, 0},
        {"in a crouched turn: the second half runs, crouch held", 0x0060, 19, 0, 1, 0, 0},
        {"in a crouched turn, crouch released: rise", 0x0040, 19, 0, 1, game::F_0606AA84, 0},
        {"crouch", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"walking, crouch pressed: crouch first", 0x0020, 22, 0, 0, game::F_0606AA5C, 0},
        {"crouched in action 20, held: nothing", 0x0020, 20, 0, 1, 0, 0},
        {"crouched, released: rise", 0x0000, 20, 0, 1, game::F_0606AA84, 0},
        {"rising: no rise and no walk", 0x0080, 21, 0, 1, 0, 0},
        {"walk from standing", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"walk from action 1, facing 1", 0x0040, 1, 1, 0, game::F_0606AB1C, 1},
        {"no walk with an extra direction bit", 0x00A0, 16, 0, 0, game::F_0606AA5C, 0},
        {"no walk on 0x90", 0x0090, 16, 0, 0, game::F_0606AB4E, 0},
        {"walking, direction released: stand", 0x0100, 22, 0, 0, game::F_0606AA00, 0},
        {"walking on: nothing", 0x0080, 22, 0, 0, 0, 0},
        {"nothing held", 0x0000, 16, 0, 0, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&st013_module};
        // Zero is used here rather than a marker byte, so fields that a row does not set read as
        // 0.
        f.fill(A, A + 440, 0);
        // Every setter named in the rows is stubbed for each row, so a wrong choice shows up as a
        // wrong address in the log.
        for (uint32_t s : {game::F_0606C25C, game::F_0606ADC4, game::F_0606AE20, game::F_0606AE7C,
                           game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                           game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00})
            f.stub(s);
        f.put16(A + 418, r.held);
        f.put8(A + 86, r.action);
        f.put8(A + 187, r.facing);
        f.put8(A + 272, r.crouch);
        f.c.r[4] = A;
        f.run(0x0609D1FE);
        if (r.setter) {
            // Stops the row when the count is off, since the lines below index the first call.
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(r.setter));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(f.entry.pr));  // a tail call
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        // The routine itself flips the facing on a turn; the setter is only a stub and cannot have
        // done it.
        EXPECT_EQ(f.get8(A + 187), r.facing_after);
        // Without a turn the choice must write no RAM at all.
        if (r.facing_after == r.facing) f.expect_ram_only({});
    }
}

// The rules the other stages' character kinds share, over this kind's choice.
TEST(St013Pad, SharedRules) {
    // Only the module and the pad entry are filled in; the remaining members keep their empty
    // initial values.
    stage_char K{};
    K.m = &st013_module;
    K.pad = 0x0609D1FE;
    stage_char_cases::stage_char_StarterByRule(K);
}

}  // namespace
