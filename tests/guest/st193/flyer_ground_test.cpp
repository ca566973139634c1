// The flying fighter's ground input handler: the action it starts (by a tail jump, R14 back) from the
// held pad word, the action, the facing and the crouch flag, and the facing it writes.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st193/module.h"
#include "guest/st193/st193.h"
#include "harness/guest_fixture.h"

namespace {

// One table drives the flying fighter's ground handler. Each row sets the held pad word, action,
// facing and crouch flag in a fresh actor record, runs the handler once and expects either one
// tail jump or no call. The facing is compared in every row, since a turn writes it before jumping
// to its action.
constexpr uint32_t A = 0x060C1000u;

// The rows show an order of priority: 0x8010 takes the depth action although up is held too,
// attack with down comes before crouching, and a needed turn comes before the walk. 0x80 goes with
// facing 0 and 0x40 with facing 1, so 0x80 held at facing 1 turns first and leaves 0.
TEST(St193FlyerGround, Choices) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, crouch;
        uint32_t to;  // 0: nothing
        // Always compared, so a row without a turn repeats its starting facing; the one that
        // starts with 2 must keep it.
        uint8_t facing_after;
    };
    // clang-format off
    const row rows[] = {
        {"depth buttons win, even jumping", 0x8010, 25, 0, 0, game::F_0606C25C, 0},
        {"attack with up and down: 42", 0x32, 16, 0, 0, game::F_0606AE20, 0},
        {"attack with down: 44", 0x22, 16, 0, 0, game::F_0606AE7C, 0},
        {"up: the jump", 0x10, 16, 0, 0, game::F_0606AB4E, 0},
        {"jumping, up held: the turn", 0x50, 25, 0, 0, game::F_0606AAAC, 1},
        {"standing facing 1, 0x80: the turn first", 0x80, 16, 1, 0, game::F_0606AAAC, 0},
        {"in a turn, crouched: the crouching turn", 0x40, 17, 0, 1, game::F_0606AAF4, 1},
        {"in 19: straight to crouching down", 0x20, 19, 0, 0, game::F_0606AA5C, 0},
        {"in 20, down released: stand up", 0x00, 20, 0, 1, game::F_0606AA84, 0},
        {"in 21: no stand-up, no walk", 0x80, 21, 0, 1, 0, 0},
        {"standing, forward: the walk", 0x80, 16, 0, 0, game::F_0606AB1C, 0},
        {"a facing of 2: no turn, no walk", 0x80, 16, 2, 0, 0, 2},
        {"action 1 forward: the walk", 0x40, 1, 1, 0, game::F_0606AB1C, 1},
        {"crouching, down and forward: the crouch walk", 0x60, 18, 1, 1, st193::F_0609E8EE, 1},
        {"crouching, facing 0: 0xA0", 0xA0, 18, 0, 1, st193::F_0609E8EE, 0},
        {"crouching, down alone: nothing", 0x20, 18, 0, 1, 0, 0},
        {"walking, nothing held: stand", 0x00, 22, 0, 0, game::F_0606AA00, 0},
        {"crouch walk, down alone: crouch", 0x20, 49, 0, 0, game::F_0606AA5C, 0},
        {"crouch walk crouched, down alone: crouch", 0x20, 49, 0, 1, game::F_0606AA36, 0},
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
        // Only the expected routine is stubbed, and rows that expect nothing stub none.
        if (w.to) f.stub(w.to);
        f.c.r[4] = A;
        f.run(st193::F_0609F4BE);
        if (w.to) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.to));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
            // R14 must hold the caller's value again at the jump, because the handler doesn't get
            // control back to restore it.
            EXPECT_EQ(gt_hex(f.calls[0].r[14]), gt_hex(f.entry.r[14])) << "R14 back";
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    }
}

}  // namespace
