// Fighter kind C's basic move chooser: one setter by the pad, the action, the posture and the facing,
// and its inner entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"

namespace {

// Runs kind C's move chooser on a zeroed 440-byte fighter record at A and checks which setter it
// reaches. The setters are stubs, so a row tests the choice and not what the setter then does. One
// test goes in by the front entry, with the inputs stored in the record; the other enters
// part-way, with the inputs already in registers and a saved R14 on the stack.
constexpr uint32_t A = 0x060C1000u;
const uint32_t PLANE = game::F_0606C25C, G42 = game::F_0606AE20, G44 = game::F_0606AE7C,
               G40 = game::F_0606ADC4, JUMP = game::F_0606AB4E, TURN = game::F_0606AAAC,
               CTURN = game::F_0606AAF4, CROUCH = game::F_0606AA5C, RISE = game::F_0606AA84,
               WALK = game::F_0606AB1C, STAND = game::F_0606AA00;

TEST(St12vsKindCMoves, OneSetter) {
    struct row {
        const char *name;
        uint8_t action, crouched, facing;
        // Held bits combine: 0x0032 is 0x0002, 0x0010 and 0x0020, and picks G42, while 0x0022
        // picks G44 and 0x0002 alone picks G40.
        uint16_t pad;
        // Zero means that no setter may be called for this row.
        uint32_t setter;
        // A turn flips the facing: 0x0080 with facing 1 ends at 0, and 0x0050 (0x0040 with 0x0010)
        // with facing 0 ends at 1. The other rows must leave it as it was.
        uint8_t facing_after;
    };
    // clang-format off
    const row rows[] = {
        {"the depth plane", 16, 0, 0, 0x2000, PLANE, 0},
        {"0x0002 with 0x0010 and 0x0020: 42", 16, 0, 0, 0x0032, G42, 0},
        {"0x0022: 44", 16, 0, 0, 0x0022, G44, 0},
        {"0x0002: 40", 16, 0, 0, 0x0002, G40, 0},
        {"no jump while jumping: the turn", 25, 0, 0, 0x0050, TURN, 1},
        {"turning: 0x0020 crouches", 17, 0, 0, 0x0060, CROUCH, 0},
        {"facing 1, 0x0080: the turn", 16, 0, 1, 0x0080, TURN, 0},
        {"low, 0x0040 with facing 0: the low turn", 20, 1, 0, 0x0060, CTURN, 1},
        {"low, 0x0080 with facing 1", 20, 1, 1, 0x00A0, CTURN, 0},
        {"low with 0x0020 held: nothing", 20, 1, 0, 0x0020, 0, 0},
        {"low, released: rise", 20, 1, 0, 0, RISE, 0},
        {"0x00A0 standing facing 0: the crouch", 16, 0, 0, 0x00A0, CROUCH, 0},
        {"rising: nothing", 21, 0, 0, 0x0080, 0, 0},
        {"walk facing 0", 16, 0, 0, 0x0080, WALK, 0},
        {"walk facing 1 from action 1", 1, 0, 1, 0x0040, WALK, 1},
        {"stop", 22, 0, 1, 0, STAND, 1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st12vs_module);
        // Every candidate is stubbed, not just the expected one, so a wrong choice is recorded as
        // a call. The 0x0050 row during action 25 relies on this to show TURN was taken and not
        // JUMP.
        for (uint32_t a : {PLANE, G42, G44, G40, JUMP, TURN, CTURN, CROUCH, RISE, WALK, STAND}) f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::CROUCH, w.crouched);
        f.put8(A + act::FACING, w.facing);
        f.put16(A + act::HELD, w.pad);
        f.c.r[4] = A;
        f.run(st12vs::F_0609BA4E);
        // A fatal check, because calls[0] is read below. A failure here ends the whole test, so
        // later rows do not run.
        ASSERT_EQ(f.calls.size(), w.setter ? 1u : 0u);
        if (w.setter) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.setter));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            // The setter must see the PR the run began with, which means it is reached by a tail
            // jump and returns straight to the chooser's caller. For the same reason R14 must
            // already be restored by then.
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
            EXPECT_EQ(gt_hex(f.calls[0].r[14]), gt_hex(f.entry.r[14]));
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    }
}

TEST(St12vsKindCMoves, InnerEntries) {
    struct row {
        uint32_t entry;
        uint32_t action, pad, facing, crouched;
        uint32_t setter;
    };
    const row rows[] = {
        {0x0609BB1C, 16, 0x0080, 1, 0, TURN},  {0x0609BB1C, 16, 0x0040, 1, 0, WALK},
        {0x0609BB5A, 20, 0x0080, 1, 1, CTURN}, {0x0609BB5A, 20, 0, 1, 1, RISE},
        {0x0609BBBA, 22, 0, 0, 0, STAND},      {0x0609BBE6, 16, 0x0040, 1, 0, WALK},
        {0x0609BBE6, 22, 0, 0, 0, STAND},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st12vs_module);
        for (uint32_t a : {TURN, CTURN, RISE, WALK, STAND}) f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::CROUCH, w.crouched);
        f.put8(A + act::FACING, w.facing);
        // Stands for the caller's R14, saved by the part of the routine that this entry skips. The
        // last check expects it back in R14 when the setter is reached.
        f.push_arg(0xA5A5000Eu);
        // This entry also expects the action on the stack, above the saved R14, so it is pushed
        // second. Without it the pops would be one word out.
        if (w.entry == 0x0609BBBA) f.push_arg(w.action);
        // The action travels in R14 here and is not stored in the record, whose action byte stays
        // zero from the fill.
        f.c.r[4] = A, f.c.r[14] = w.action, f.c.r[5] = w.pad, f.c.r[6] = w.facing, f.c.r[7] = w.crouched;
        f.run_raw(w.entry);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.setter));
        EXPECT_EQ(gt_hex(f.calls[0].r[14]), "A5A5000E");
    }
}

}  // namespace
