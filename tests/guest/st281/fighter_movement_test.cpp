// The fighter kind's movement control: the first rule the held word, the action and the crouch flag
// select, by a tail jump with the facing written first; the guard choice's entry from its registers.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st281/module.h"
#include "guest/st281/st281.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

// Each target is stubbed, so a jump there is recorded instead of run. st281::F_060A10EE belongs to
// the module under test and is stubbed too, which stops the guard choice before that tail does its
// work.
const std::vector<uint32_t> SETTERS = {game::F_0606C25C, game::F_0606ADC4, game::F_0606AE20, game::F_0606AB4E,
                                       game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C, game::F_0606AA84,
                                       game::F_0606AB1C, game::F_0606AA00, st281::F_060A10EE};

TEST(St281FighterMovement, FirstRuleThatApplies) {
    struct row {
        const char *name;
        uint8_t action, crouch, facing;
        uint16_t held;
        uint32_t to;  // 0: nothing
        // Checked for the rows without a jump as well, so an unwanted write to the facing shows
        // even when nothing is selected.
        uint8_t facing_after;
    };
    // Several rows hold bits for more than one rule at once, which pins the order. Held 0x0060 in
    // action 17 has the turn's 0x40 and the crouch's 0x20: the turn is barred there, so F_0606AA5C
    // is reached and the facing stays 0. The same 0x40 in action 16 goes to F_0606AAAC and leaves
    // the facing at 1.
    const row rows[] = {
        {"depth change first", 16, 0, 0, 0x8012, game::F_0606C25C, 0},
        {"guard with jump: 42", 16, 0, 0, 0x0012, game::F_0606AE20, 0},
        {"guard with crouch: 44 through the tail", 16, 0, 0, 0x0022, st281::F_060A10EE, 0},
        {"guard alone: 40", 16, 0, 0, 0x0002, game::F_0606ADC4, 0},
        {"jump", 16, 0, 0, 0x0010, game::F_0606AB4E, 0},
        {"no jump again in 25: on to the turn", 25, 0, 0, 0x0050, game::F_0606AAAC, 1},
        {"standing facing 0 with 0x40 turns", 16, 0, 0, 0x0040, game::F_0606AAAC, 1},
        {"standing facing 1 with 0x80 turns", 16, 0, 1, 0x0080, game::F_0606AAAC, 0},
        {"0x80 alone walks", 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"0x80 with 0x20 crouches", 16, 0, 0, 0x00A0, game::F_0606AA5C, 0},
        {"turning (17) does not turn again; crouch next", 17, 0, 0, 0x0060, game::F_0606AA5C, 0},
        {"crouched facing 0 with 0x40: the crouching turn", 20, 1, 0, 0x0060, game::F_0606AAF4, 1},
        {"crouched facing 1 with 0x80: the crouching turn", 20, 1, 1, 0x00A0, game::F_0606AAF4, 0},
        {"crouched and released: stand up", 20, 1, 0, 0x0000, game::F_0606AA84, 0},
        {"in 19 no crouching turn again", 19, 1, 1, 0x00A0, 0, 1},
        {"in 21 the stand-up rule is skipped", 21, 1, 0, 0x0000, 0, 0},
        {"walking, nothing held: stand", 22, 0, 0, 0x0000, game::F_0606AA00, 0},
        {"walking on", 22, 0, 0, 0x0080, 0, 0},
        {"both directions: the turn, not the walk", 1, 0, 1, 0x00C0, game::F_0606AAAC, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // A new fixture for each row keeps the recorded calls and the actor's bytes of one case
        // out of the next.
        guest_fixture f{&st281_module};
        for (uint32_t a : SETTERS) f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::CROUCH, w.crouch);
        f.put8(A + act::FACING, w.facing);
        f.put16(A + act::HELD, w.held);
        const uint32_t sp = f.c.r[15], r14 = f.c.r[14];
        f.c.r[4] = A;
        f.run_raw(st281::F_060A10BE);
        // Fatal on a mismatch, because the checks below index the first recorded call.
        ASSERT_EQ(f.calls.size(), w.to ? 1u : 0u);
        if (w.to) {
            const call_rec &k = f.calls[0];
            EXPECT_EQ(gt_hex(k.addr), gt_hex(w.to));
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
            // PR unchanged since entry means the setter returns straight to the routine's own
            // caller.
            EXPECT_EQ(gt_hex(k.pr), gt_hex(f.entry.pr)) << "a tail jump";
            // This tail is entered with the saved R14 still on the stack, one long word below the
            // starting R15, and the stub does not pop it. The other targets must see both R15 and
            // R14 as they were at entry.
            if (w.to == st281::F_060A10EE) {
                EXPECT_EQ(k.r[15], sp - 4) << "R14 left for the tail";
            } else {
                EXPECT_EQ(k.r[15], sp);
                EXPECT_EQ(k.r[14], r14);
            }
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    }
}

// 060A10DE: R7 = R7 & R5, then 42 on R6, else 44 on R7, else 40; R14 pushed.
TEST(St281FighterMovement, GuardChoiceFromItsRegisters) {
    struct row {
        const char *name;
        uint32_t r5, r6, r7, to;
    };
    // R6 is tested before the masked R7: the first row goes to F_0606AE20 although 0x20 & 0x0000
    // is 0. In the second, 0x20 & 0x0020 is not 0 and selects the tail; in the third, 0x20 &
    // 0x0002 is 0 and leaves F_0606ADC4.
    const row rows[] = {
        {"R6 set: 42", 0x0000, 0x10, 0x20, game::F_0606AE20},
        {"R7 & R5: 44", 0x0020, 0, 0x20, st281::F_060A10EE},
        {"R7 not in R5: 40", 0x0002, 0, 0x20, game::F_0606ADC4},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st281_module};
        for (uint32_t a : SETTERS) f.stub(a);
        f.fill(A, A + 440, 0);
        // The entry lies after the point where R14 is saved, so the test has to supply that stack
        // word for the paths that pop it.
        f.push_arg(f.c.r[14]);
        f.c.r[4] = A, f.c.r[5] = w.r5, f.c.r[6] = w.r6, f.c.r[7] = w.r7;
        f.run_raw(0x060A10DEu);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.to));
    }
}

}  // namespace
