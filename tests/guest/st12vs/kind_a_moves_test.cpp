// Fighter kind A's basic move chooser: the pad word, the action, the posture and the facing choose one
// starter, its tail call; a turn sets the facing first.
#include <gtest/gtest.h>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

// Each row prepares one actor, runs the chooser once and checks which starter it jumped to. The
// rows also fix the precedence: the depth line, jump and turn are tried before crouching and
// walking.
TEST(St12vsKindAMoves, OneStarterByPadActionPostureAndFacing) {
    struct row {
        const char *name;
        uint8_t action, crouched, facing;
        // Bit 0x0010 asks for a jump, 0x0020 for a crouch, and 0x0040 and 0x0080 are the two
        // horizontal directions. Facing 1 turns on 0x0080 and facing 0 on 0x0040, so with 0x00C0
        // held either facing turns.
        uint16_t pad;
        uint32_t starter;  // 0: none
        // Differs from facing only in the turn rows. The starters are stubbed, so the new value
        // must come from the chooser.
        uint8_t facing_after;
    };
    const uint32_t LINE = st12vs::F_0609C8AE, JUMP = game::F_0606AB4E, TURN = game::F_0606AAAC,
                   CTURN = game::F_0606AAF4, CROUCH = game::F_0606AA5C, RISE = game::F_0606AA84,
                   WALK = game::F_0606AB1C, STAND = game::F_0606AA00;
    // clang-format off
    const row rows[] = {
        {"a depth-line button with a direction, jumping", 25, 0, 1, 0x0840, LINE, 1},
        {"0x8000 and 0x2000 too", 16, 0, 1, 0x2000, LINE, 1},
        {"jump", 16, 0, 1, 0x0010, JUMP, 1},
        {"no jump while jumping: the turn still runs", 25, 0, 1, 0x0090, TURN, 0},
        {"facing 0 turns on 0x0040", 16, 0, 0, 0x0040, TURN, 1},
        {"both directions upright: the turn", 16, 0, 1, 0x00C0, TURN, 0},
        {"no turn while turning: walk", 17, 0, 1, 0x0040, 0, 1},
        {"crouched turn", 20, 1, 1, 0x00A0, CTURN, 0},
        {"crouched turn to 1, through the shared pop", 20, 1, 0, 0x0060, CTURN, 1},
        {"crouching with the bit held: stays", 20, 1, 1, 0x0020, 0, 1},
        {"crouching, the bit released: rise", 20, 1, 1, 0, RISE, 1},
        {"crouch", 16, 0, 1, 0x0020, CROUCH, 1},
        {"rising with the bit held: crouch again", 21, 0, 1, 0x0020, CROUCH, 1},
        {"rising: nothing", 21, 0, 1, 0x0040, 0, 1},
        {"walk, facing 1", 16, 0, 1, 0x0040, WALK, 1},
        {"walk from action 1, facing 0", 1, 0, 0, 0x0080, WALK, 0},
        {"walking without a direction: stand", 22, 0, 1, 0, STAND, 1},
        {"walking on: nothing", 22, 0, 1, 0x0040, 0, 1},
        {"a facing of 2 matches no turn", 16, 0, 2, 0x00C0, 0, 2},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st12vs_module);
        // Stubbing all eight lets a wrong choice show up as a wrong address.
        for (uint32_t a : {LINE, JUMP, TURN, CTURN, CROUCH, RISE, WALK, STAND}) f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::CROUCH, w.crouched);
        f.put8(A + act::FACING, w.facing);
        f.put16(A + act::HELD, w.pad);
        f.c.r[4] = A;
        f.run(st12vs::F_0609DF0E);
        // Stops the test here on a wrong count, since the first call record is read below.
        ASSERT_EQ(f.calls.size(), w.starter ? 1u : 0u);
        if (w.starter) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.starter));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
            // The chooser saves R14 and gets no control back after the jump, so it has to restore
            // the register beforehand or its caller would lose it.
            EXPECT_EQ(gt_hex(f.calls[0].r[14]), gt_hex(f.entry.r[14])) << "R14 popped first";
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    }
}

}  // namespace
