// The row-4 kind's input checks: the ground input's priorities, the move input's command slots and
// attacks by direction and button, the air attacks and the special command.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/st041/st041.h"

namespace {

// The tests feed held and pressed buttons, the current action, the facing and the command flags
// into the check routines, and see which starter routine is chosen. The starters are stubbed, so
// what is tested is the decision and not the action it begins. Most rows combine inputs that would
// satisfy several branches, which makes the order of the branches the real subject. Each row gets
// its own check_rig, because the routines change the facing and consume flags in the record.
constexpr uint32_t A = 0x060C1000u;
// The 24-byte request block that is handed in R5 to F_0606E0E0. It lies in the module's memory and
// not in the actor record, so the rig's fill doesn't clear it.
constexpr uint32_t BOX = 0x0609793Cu;

// Stubs the given starters and clears the record. The list should name the starters a wrong
// decision could also reach, so that a mistake appears as a different address in called().
struct check_rig {
    guest_fixture f{&st041_module};
    explicit check_rig(const std::vector<uint32_t> &starters) {
        // The stub wrecks R0, R4 and R5. A check that reports 1 must therefore set R0 after its
        // starter returns, and one that makes a second call must load the actor again.
        for (uint32_t s : starters) f.stub(s, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[0] = 0xDEAD; });
        f.fill(A, A + 440, 0);
    }
    // Returns R0, in which the move, air and special checks report whether they started something.
    // The ground input test ignores it.
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        return f.c.r[0];
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

TEST(St041Checks, GroundInput) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, posture;
        uint32_t starter;  // 0: none
        uint8_t facing_after;
    };
    // clang-format off
    const row rows[] = {
        {"a depth bit wins over all", 0x8012, 16, 0, 0, game::F_0606C25C, 0},
        {"0x0800 too", 0x0800, 25, 0, 0, game::F_0606C25C, 0},
        {"0x2000 too", 0x2000, 16, 0, 0, game::F_0606C25C, 0},
        {"0x1000 is not one", 0x1000, 16, 0, 0, 0, 0},
        {"attack with jump: 42, not a jump", 0x12, 16, 0, 0, game::F_0606AE20, 0},
        {"attack with jump and low: 42", 0x32, 16, 0, 0, game::F_0606AE20, 0},
        {"attack low: 44", 0x22, 16, 0, 0, game::F_0606AE7C, 0},
        {"attack: 40", 0x02, 16, 0, 0, game::F_0606ADC4, 0},
        {"jump", 0x10, 16, 0, 0, game::F_0606AB4E, 0},
        {"jumping: on to the turn", 0x50, 25, 0, 0, game::F_0606AAAC, 1},
        {"standing, 0x80 facing 1: the turn", 0x80, 16, 1, 0, game::F_0606AAAC, 0},
        {"standing, 0x80 facing 0: the walk", 0x80, 16, 0, 0, game::F_0606AB1C, 0},
        {"standing, 0x40 facing 1: the walk", 0x40, 16, 1, 0, game::F_0606AB1C, 1},
        {"0x90 jumps", 0x90, 16, 0, 0, game::F_0606AB4E, 0},
        {"turning already: no second turn", 0x40, 17, 0, 0, 0, 0},
        {"facing 2 turns neither way", 0xC0, 16, 2, 0, 0, 2},
        {"low turn", 0x40, 18, 0, 1, game::F_0606AAF4, 1},
        {"low turn the other way", 0xA0, 18, 1, 1, game::F_0606AAF4, 0},
        {"action 19 skips the low turn", 0x60, 19, 0, 1, 0, 0},
        {"into low posture", 0x20, 16, 0, 0, game::F_0606AA5C, 0},
        {"walking with 0x20 goes low first", 0x20, 22, 0, 0, game::F_0606AA5C, 0},
        {"action 21 returns", 0x00, 21, 0, 1, 0, 0},
        {"out of low posture", 0x00, 18, 0, 1, game::F_0606AA84, 0},
        {"action 20 goes straight to the way out", 0x00, 20, 0, 1, game::F_0606AA84, 0},
        {"walking, nothing held: stands", 0x00, 22, 0, 0, game::F_0606AA00, 0},
        {"walking on: nothing", 0x80, 22, 0, 0, 0, 0},
        {"standing, nothing held: nothing", 0x00, 16, 0, 0, 0, 0},
        {"standing, 0x81: the direction part is still 0x80", 0x81, 16, 0, 0, game::F_0606AB1C, 0},
        {"standing low with 0x80 facing 0: no walk", 0xA0, 16, 0, 1, 0, 0},
    };
    // clang-format on
    const std::vector<uint32_t> all = {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4,
                                       game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                                       game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        check_rig r(all);
        r.f.put16(A + act::HELD, w.held);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        // The row's posture goes to the crouch field, and it alone doesn't decide the branch: with
        // posture 1 and nothing held, action 18 calls the way out and action 21 does nothing.
        r.f.put8(A + act::CROUCH, w.posture);
        r.run(st041::F_06099A00);
        if (w.starter) {
            // Comparing the whole list also rejects a second call. It has to be fatal, as calls[0]
            // is read next.
            ASSERT_EQ(r.called(), std::vector<uint32_t>{w.starter});
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        } else {
            EXPECT_TRUE(r.f.calls.empty());
        }
        // Checked for rows without a starter as well, so a turn that is refused must not have
        // changed the facing on the way.
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
    }
}

TEST(St041Checks, MoveInput) {
    struct row {
        const char *name;
        uint8_t action;
        uint8_t slot2, slot3, slot4;
        uint16_t held, pressed;
        uint32_t starter;  // 0: none
        uint8_t facing;
        uint8_t slot2_after, slot3_after, slot4_after;
    };
    const uint32_t DASH = st041::F_06099656, HOP = st041::F_0609968C;
    // clang-format off
    const row rows[] = {
        {"slot 2: dash facing 0", 16, 1, 0, 0, 0, 0, DASH, 0, 0, 0, 0},
        {"slot 3: dash facing 1", 16, 0, 1, 0, 0, 0, DASH, 1, 0, 0, 0},
        {"slots 2 and 3: slot 2 acts, 3 stays", 16, 1, 1, 0, 0, 0, DASH, 0, 0, 1, 0},
        {"slot 4: the back hop", 16, 0, 0, 1, 0, 0, HOP, 9, 0, 0, 0},
        {"a flag of 2 is not completed", 16, 2, 0, 0, 0, 0, 0, 9, 2, 0, 0},
        {"dashing: slots 2 and 3 not looked at, slot 4 acts", 23, 1, 1, 1, 0, 0, HOP, 9, 1, 1, 0},
        {"back hop: slot 4 not looked at", 24, 0, 0, 1, 0, 0, 0, 9, 0, 0, 1},
        {"b1, nothing held: 162", 16, 0, 0, 0, 0, 0x01, game::F_0606AF70, 9, 0, 0, 0},
        {"b4, nothing held: 160", 16, 0, 0, 0, 0, 0x04, game::F_0606AF0C, 9, 0, 0, 0},
        {"both buttons: b1 wins", 16, 0, 0, 0, 0, 0x05, game::F_0606AF70, 9, 0, 0, 0},
        {"0x80 with b1: 163", 16, 0, 0, 0, 0x80, 0x01, game::F_0606AFA2, 9, 0, 0, 0},
        {"0x20 with b1: 170", 16, 0, 0, 0, 0x20, 0x01, game::F_0606B058, 9, 0, 0, 0},
        {"0x20 with b4: 168", 16, 0, 0, 0, 0x20, 0x04, st041::F_060997B0, 9, 0, 0, 0},
        {"0xA0 with b1: 171", 16, 0, 0, 0, 0xA0, 0x01, st041::F_060997E8, 9, 0, 0, 0},
        {"0x60 with b4: 169", 16, 0, 0, 0, 0x60, 0x04, st041::F_06099820, 9, 0, 0, 0},
        {"0x90 with a button: nothing", 16, 0, 0, 0, 0x90, 0x01, 0, 9, 0, 0, 0},
        {"0x50 with a button: nothing", 16, 0, 0, 0, 0x50, 0x04, 0, 9, 0, 0, 0},
        {"no button: nothing", 16, 0, 0, 0, 0x20, 0x02, 0, 9, 0, 0, 0},
    };
    // clang-format on
    const std::vector<uint32_t> all = {DASH,
                                       HOP,
                                       game::F_0606AF70,
                                       game::F_0606AF0C,
                                       game::F_0606AFA2,
                                       game::F_0606AF3E,
                                       game::F_0606B058,
                                       st041::F_060997B0,
                                       st041::F_060997E8,
                                       st041::F_06099820,
                                       game::F_0606E0E0};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        check_rig r(all);
        r.f.put8(A + act::ACTION, w.action);
        // A value that neither dash writes. It stays 9 unless slot 2 sets 0 or slot 3 sets 1, so
        // an unwanted store to the facing is seen.
        r.f.put8(A + act::FACING, 9);
        // The flag byte of slot n is at 290 + 4n: 298, 302 and 306 for slots 2, 3 and 4. The
        // special command below uses the same rule.
        r.f.put8(A + 298, w.slot2);
        r.f.put8(A + 302, w.slot3);
        r.f.put8(A + 306, w.slot4);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        const uint32_t r0 = r.run(st041::F_06099B8C);
        EXPECT_EQ(r0, w.starter ? 1u : 0u);
        if (w.starter) {
            ASSERT_EQ(r.called(), std::vector<uint32_t>{w.starter});
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        } else {
            EXPECT_TRUE(r.f.calls.empty());
        }
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(r.f.get8(A + 298), w.slot2_after);
        EXPECT_EQ(r.f.get8(A + 302), w.slot3_after);
        EXPECT_EQ(r.f.get8(A + 306), w.slot4_after);
    }
    // 0x40 with b4: 161 and the attack area request, bytes 0..3 left as they were.
    check_rig r(all);
    // Filling with 0xEE separates bytes the routine stores as 0 from bytes it never touches. The
    // first four must still be 0xEE afterwards, while the zeros from byte 4 on must have been
    // written.
    r.f.fill(BOX, BOX + 24, 0xEE);
    r.f.put16(A + act::HELD, 0x40);
    r.f.put16(A + act::PRESSED, 0x04);
    EXPECT_EQ(r.run(st041::F_06099B8C), 1u);
    ASSERT_EQ(r.called(), (std::vector<uint32_t>{game::F_0606AF3E, game::F_0606E0E0}));
    // The first starter's stub has overwritten R4, so finding A here shows that the actor was
    // reloaded for the request.
    EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(BOX));
    const uint8_t want[24] = {0xEE, 0xEE, 0xEE, 0xEE, 184, 26, 0, 8, 0xFF, 0xE2, 0, 0,
                              0,    32,   0,    4,    0,   8,  0, 0, 0,    0,    0, 0};
    for (uint32_t i = 0; i < 24; ++i) EXPECT_EQ(r.f.get8(BOX + i), want[i]) << "byte " << i;
}

TEST(St041Checks, AirAttacksAndSpecialCommand) {
    struct air {
        const char *name;
        uint16_t held, pressed;
        uint32_t starter;
    };
    // Held bit 0x20 chooses the low pair and other directions make no difference, as 0x80 shows.
    // In the third row 0x05 presses both buttons and b1 wins. Pressing 0x02 alone returns 0 and
    // starts nothing, even with 0x20 held.
    const air airs[] = {
        {"low, b1: 179", 0x20, 0x01, game::F_0606B122},
        {"low, b4: 177", 0x20, 0x04, game::F_0606B0DE},
        {"b1: 178", 0x80, 0x05, game::F_0606B100},
        {"b4: 176", 0x00, 0x04, game::F_0606B0BC},
        {"no button", 0x20, 0x02, 0},
    };
    for (const air &w : airs) {
        SCOPED_TRACE(w.name);
        check_rig r({game::F_0606B122, game::F_0606B0DE, game::F_0606B100, game::F_0606B0BC});
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        EXPECT_EQ(r.run(st041::F_06099D18), w.starter ? 1u : 0u);
        EXPECT_EQ(r.called(), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
    }
    struct special {
        const char *name;
        uint8_t slot8, slot9;
        bool started;
        uint8_t facing, slot8_after, slot9_after;
    };
    // Both slots lead to the same starter and differ in the facing they set first. Slot 8 wins
    // when both are set and leaves slot 9 at 1. A flag of 3 is not a completed command, so it is
    // neither acted on nor cleared.
    const special specials[] = {
        {"slot 8: facing 0", 1, 0, true, 0, 0, 0},
        {"slot 9: facing 1", 0, 1, true, 1, 0, 0},
        {"both: slot 8 acts, 9 stays", 1, 1, true, 0, 0, 1},
        {"neither", 0, 3, false, 5, 0, 3},
    };
    for (const special &w : specials) {
        SCOPED_TRACE(w.name);
        check_rig r({st041::F_0609985E});
        // 5 is neither of the two facings the command can set, so the row that starts nothing also
        // proves that the field was left alone.
        r.f.put8(A + act::FACING, 5);
        // Slots 8 and 9 by the rule 290 + 4n: 322 and 326.
        r.f.put8(A + 322, w.slot8);
        r.f.put8(A + 326, w.slot9);
        EXPECT_EQ(r.run(st041::F_06099D8A), w.started ? 1u : 0u);
        EXPECT_EQ(r.called().size(), w.started ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(r.f.get8(A + 322), w.slot8_after);
        EXPECT_EQ(r.f.get8(A + 326), w.slot9_after);
    }
}

}  // namespace
