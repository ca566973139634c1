// The fighting kind's ground input: the action each held word starts from each action, stance and
// facing, and the turn's new facing.
#include <gtest/gtest.h>

#include <vector>

#include "st282_rig.h"

namespace {

// Runs the ground input routine at F_0609B012 on a zeroed actor record and checks which single
// setter it picks, if any. The choice depends on the held word, the current action, the stance and
// the facing, all written into the record before the run. The setters are stubbed, so the action
// byte does not change and only the facing can. The second test enters the same code part-way,
// with its working values already in registers.
constexpr uint32_t A = 0x060C1000;

TEST(St282FighterGround, TheActionByHeldWordActionStanceAndFacing) {
    struct row {
        const char *name;
        // The rows fix the order of the bits: plane first, then guard, jump, turn, low, and last
        // walking or stopping. Under guard, jump (0x10) beats low (0x20), so 0x0032 gives action
        // 42 and 0x0022 gives 44.
        uint16_t held;
        uint8_t action;
        // Facing 0 walks on 0x80 and turns on 0x40; facing 1 is the reverse. Any other facing
        // matches neither, and a stance other than 0 or 1 starts nothing, as the rows with 2 show.
        int8_t stance, facing;
        uint32_t setter;  // 0: none
        // A turn flips the facing at once, in the input routine itself, because the stubbed setter
        // cannot have done it. When the turn is already running, the facing must stay as it was.
        int8_t facing_after;
    };
    // clang-format off
    const row rows[] = {
        {"a plane bit wins over the guard", 0x0802, 16, 0, 0, game::F_0606C25C, 0},
        {"guard with jump: 42", 0x0032, 16, 0, 0, game::F_0606AE20, 0},
        {"guard low: 44", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"guard: 40", 0x0002, 16, 0, 0, game::F_0606ADC4, 0},
        {"jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"no jump while jumping: on to the turn", 0x0050, 25, 0, 0, game::F_0606AAAC, 1},
        {"turn from facing 0", 0x0040, 16, 0, 0, game::F_0606AAAC, 1},
        {"both directions: the turn", 0x00C0, 16, 0, 0, game::F_0606AAAC, 1},
        {"turn from facing 1", 0x0080, 16, 0, 1, game::F_0606AAAC, 0},
        {"turning already: nothing", 0x0040, 17, 0, 0, 0, 0},
        {"low turn", 0x0060, 20, 1, 0, game::F_0606AAF4, 1},
        {"low turning already: stays low", 0x0060, 19, 1, 0, 0, 0},
        {"going low", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"going low already: nothing", 0x0020, 20, 0, 0, 0, 0},
        {"rising", 0x0000, 20, 1, 0, game::F_0606AA84, 0},
        {"rising already", 0x0000, 21, 1, 0, 0, 0},
        {"walking from standing", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"walking from action 1", 0x0040, 1, 0, 1, game::F_0606AB1C, 1},
        {"walking needs the direction alone", 0x00A0, 16, 0, 0, game::F_0606AA5C, 0},
        {"walking: a jump first", 0x0050, 16, 0, 1, game::F_0606AB4E, 1},
        {"stopping", 0x0100, 22, 0, 0, game::F_0606AA00, 0},
        {"walking on", 0x0080, 22, 0, 0, 0, 0},
        {"facing 2: never turns nor walks", 0x0040, 16, 0, 2, 0, 2},
        {"stance 2: nothing", 0x0040, 16, 2, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st282_module};
        f.fill(A, A + 440, 0);
        for (uint32_t s : {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4,
                           game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                           game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00})
            f.stub(s);
        f.put16(A + act::HELD, w.held);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::CROUCH, (uint8_t)w.stance);
        f.put8(A + act::FACING, (uint8_t)w.facing);
        f.c.r[4] = A;
        // A mark for the caller's R14. It must be back both when the setter is entered and after
        // the return, since the setter is reached by a tail jump with the frame already popped.
        f.c.r[14] = 0x0600E000;
        const uint32_t sp = f.c.r[15];
        f.run(st282::F_0609B012);
        // Exactly one setter or none: two matching conditions must not start two actions in one
        // step.
        ASSERT_EQ(f.calls.size(), w.setter ? 1u : 0u);
        if (w.setter) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.setter));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].r[14]), "0600E000") << "R14 popped before the setter";
        }
        EXPECT_EQ((int8_t)f.get8(A + act::FACING), w.facing_after);
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    }
}

// Entered past going low (R14 = the action, R5 = the held word, R6 = the facing, R7 = the crouch bit, the
// caller's R14 pushed): the stance read from the record.
TEST(St282FighterGround, FromPastGoingLow) {
    struct row {
        const char *name;
        uint32_t action, held;
        int8_t stance;
        uint32_t setter;
    } rows[] = {{"low: rising", 20, 0, 1, game::F_0606AA84},
                {"standing, toward the facing: walking", 16, 0x80, 0, game::F_0606AB1C},
                {"walking, no direction: stopping", 22, 0, 0, game::F_0606AA00}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st282_module};
        // The record's action and held word stay 0 here, so the walking and stopping rows pass
        // only if the code takes those values from R14 and R5. The stance alone is written to the
        // record.
        f.fill(A, A + 440, 0);
        for (uint32_t s : {game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00}) f.stub(s);
        f.put8(A + act::CROUCH, (uint8_t)w.stance);
        f.push_arg(0x0600E000);
        f.c.r[4] = A;
        f.c.r[14] = w.action;
        f.c.r[5] = w.held;
        f.c.r[6] = 0;
        // The crouch bit is masked out of the held word, and it is 0 in all three rows, as the
        // path past going low requires.
        f.c.r[7] = w.held & 0x20;
        f.run_raw(0x0609B138);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.setter));
        EXPECT_EQ(gt_hex(f.calls[0].r[14]), "0600E000");
    }
}

}  // namespace
