// The own kind's movement request (the first rule that applies, by the held word, the action, the facing
// and the crouch flag) and its attack request (by the held and newly pressed words, R0 = started).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st201/module.h"
#include "guest/st201/st201.h"
#include "harness/guest_fixture.h"

namespace {

// Guest address of the actor record under test; each row clears 440 bytes from it before setting
// its own fields.
constexpr uint32_t A = 0x060C1000u;

// Several rows meet more than one rule, and that fixes the order. Held 0x8002 has the attack bit
// 0x0002 too, yet the depth change is taken; held 0x0050 in action 25 passes over the jump and
// turns.
TEST(St201KindRequests, MovementTakesTheFirstRuleThatApplies) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, crouch;
        uint32_t setter;  // 0: none
        // The facing is checked even where no setter is expected, so a row also fails if the
        // request turns the actor without starting anything.
        uint8_t facing_after;
    };
    // clang-format off
    const row rows[] = {
        {"the depth change before the attack", 0x8002, 16, 0, 0, game::F_0606C25C, 0},
        {"the attack with the jump bit", 0x0012, 16, 0, 0, game::F_0606AE20, 0},
        {"the attack crouching", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"the attack", 0x0002, 16, 0, 0, game::F_0606ADC4, 0},
        {"the jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"no new jump while jumping: the turn", 0x0050, 25, 0, 0, game::F_0606AAAC, 1},
        {"the turn upright to face 0", 0x0080, 16, 1, 0, game::F_0606AAAC, 0},
        {"no turn while turning", 0x0040, 17, 0, 0, 0, 0},
        {"the turn crouching", 0x0040, 20, 0, 1, game::F_0606AAF4, 1},
        {"crouching down", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"action 21: nothing more", 0x0000, 21, 0, 1, 0, 0},
        {"rising", 0x0000, 20, 0, 1, game::F_0606AA84, 0},
        {"the walk facing 0", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"the walk facing 1 from action 1", 0x0040, 1, 1, 0, game::F_0606AB1C, 1},
        {"both directions: no walk", 0x00C0, 16, 1, 0, game::F_0606AAAC, 0},
        {"the stand once the walk has no direction", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"walking on", 0x0080, 22, 0, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st201_module};
        // With the setters stubbed, a changed facing comes from the request itself, which writes
        // it in the turn rows.
        for (uint32_t s : {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4,
                           game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                           game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00})
            f.stub(s);
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, w.held);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::CROUCH, w.crouch);
        f.c.r[4] = A;
        f.run(st201::F_0609AAAA);
        if (w.setter == 0) {
            EXPECT_TRUE(f.calls.empty());
        } else {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.setter));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            // The setter must see the request's own return address. A plain call would put an
            // address inside the request into PR instead.
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a jump with R14 popped";
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    }
}

// The held attack bit 0x0002 wins over any pressed button here. Otherwise pressed bit 1 is tried
// before bit 4, and held 0x0020 picks the crouching form of bit 4. Held 0x00F0 with pressed 0x0008
// starts nothing.
TEST(St201KindRequests, AttackByTheWords) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t setter;
    };
    const row rows[] = {
        {"held attack", 0x0002, 0x0005, game::F_0606AED8},
        {"pressed 1 before 4", 0x0000, 0x0005, game::F_0606B100},
        {"pressed 4 crouching", 0x0020, 0x0004, game::F_0606B0DE},
        {"pressed 4", 0x0000, 0x0004, game::F_0606B0BC},
        {"nothing", 0x00F0, 0x0008, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st201_module};
        for (uint32_t s : {game::F_0606AED8, game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC}) f.stub(s);
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.c.r[4] = A;
        f.run(st201::F_0609ADD0);
        // R0 tells the caller whether an attack started, so it must agree with whether a setter
        // was called.
        EXPECT_EQ(f.c.r[0], w.setter != 0 ? 1u : 0u);
        // Stops the test on a wrong count, before calls[0] is read.
        ASSERT_EQ(f.calls.size(), w.setter != 0 ? 1u : 0u);
        if (w.setter != 0) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.setter));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
        // The empty list names no RAM that the request may leave changed: it only reads the two
        // words and passes the actor on.
        f.expect_ram_only({});
    }
}

}  // namespace
