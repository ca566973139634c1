// Kind C's reactions: the movement reaction's rules, the attack reaction's completed slots and buttons,
// the special move and the air attacks.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st052/st052.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t NONE = 0;

// The record starts as zeros, action included, so a field that a test does not set is 0.
struct react_rig {
    guest_fixture f{&st052_module};
    react_rig() { f.fill(A, A + 440, 0); }
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        return f.run(entry);
    }
};

// At most one setter is reached, and the order of the rules decides when several apply: button 2
// with both up and down (0x0032) gives 42, as up comes before down. With facing 0, 0x0080 walks
// and 0x0040 turns; with 0x00C0 the turn wins for facing 0 and for facing 1.
TEST(St052KindCReact, MovementRules) {
    struct row {
        const char *name;
        uint8_t action, posture, facing;
        uint16_t held;
        uint32_t to;  // the setter jumped to (NONE: a return)
        // The setters are stubs, so a facing that changes from 0 to 1 or back was flipped by the
        // reaction itself before the jump. Facing 2 is neither, and 0x0040 then neither turns nor
        // walks.
        uint8_t facing_after;
    };
    // clang-format off
    const row rows[] = {
        {"a plane change while jumping", 25, 1, 0, 0x0800, game::F_0606C25C, 0},
        {"button 2 with up: 42", 16, 0, 0, 0x0012, game::F_0606AE20, 0},
        {"button 2 with down: 44", 16, 0, 0, 0x0022, game::F_0606AE7C, 0},
        {"button 2 with both: 42", 16, 0, 0, 0x0032, game::F_0606AE20, 0},
        {"button 2 alone: 40", 16, 0, 0, 0x0002, game::F_0606ADC4, 0},
        {"up: the jump", 16, 0, 0, 0x0010, game::F_0606AB4E, 0},
        {"up while jumping: nothing", 25, 0, 0, 0x0010, NONE, 0},
        {"facing 0, 0x40: the turn", 16, 0, 0, 0x0040, game::F_0606AAAC, 1},
        {"turning, upright: no turn", 17, 0, 1, 0x0080, NONE, 1},
        {"turning, low: the low turn", 17, 1, 1, 0x0080, game::F_0606AAF4, 0},
        {"action 19 upright: the crouch", 19, 0, 0, 0x0020, game::F_0606AA5C, 0},
        {"standing up, low, nothing held: nothing", 21, 1, 0, 0x0000, NONE, 0},
        {"low, nothing held: stand up", 20, 1, 0, 0x0000, game::F_0606AA84, 0},
        {"standing, facing 0, 0x80: walk", 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"standing, facing 0, 0xC0: the turn", 16, 0, 0, 0x00C0, game::F_0606AAAC, 1},
        {"standing, facing 1, 0xC0: the turn", 16, 0, 1, 0x00C0, game::F_0606AAAC, 0},
        {"walking, nothing held: stand", 22, 0, 0, 0x0000, game::F_0606AA00, 0},
        {"walking facing 0, 0x40: the turn", 22, 0, 0, 0x0040, game::F_0606AAAC, 1},
        {"facing 2: no turn, no walk", 16, 0, 2, 0x0040, NONE, 2},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        react_rig r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::CROUCH, w.posture);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::HELD, w.held);
        if (w.to != NONE) r.f.stub(w.to);
        r.run(st052::F_0609F078);
        ASSERT_EQ(r.f.calls.size(), w.to == NONE ? 0u : 1u);
        if (w.to != NONE) {
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.to));
            EXPECT_EQ(r.f.calls[0].pr, SH2_SENTINEL_PR);
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
    }
}

// Completed slots come before buttons: with slot 2 done and button 1 pressed, the dash starts and
// the button is ignored. Slot 2 sets facing 0, slot 3 sets facing 1, and slot 4 leaves facing
// alone. During action 23 slot 2 is passed over, and during action 24 slot 4 is, so a button can
// still act.
TEST(St052KindCReact, AttackSlotsThenButtons) {
    struct row {
        const char *name;
        uint8_t action, done2, done3, done4;
        // The held direction and the pressed button together pick the attack; with both buttons
        // (5) button 1 wins. Both sides at once (0x00C0) or up alone match no direction pattern,
        // so nothing starts.
        uint16_t held, pressed;
        uint32_t to;  // NONE: R0 = 0
        // A facing of 9 means untouched, since the test presets 9. A done flag is cleared only
        // when its slot is used: in the first row slot 2 goes to 0 while slot 3 stays 1.
        uint8_t facing, done2_after, done3_after, done4_after;
    };
    const uint32_t D23 = st052::F_0609ECCE, D24 = st052::F_0609ED04;
    // clang-format off
    const row rows[] = {
        {"slots 2 and 3: slot 2 wins", 16, 1, 1, 0, 0, 1, D23, 0, 0, 1, 0},
        {"slot 3", 16, 0, 1, 0, 0, 0, D23, 1, 0, 0, 0},
        {"dashing: slot 2 kept, slot 4 taken", 23, 1, 0, 1, 0, 0, D24, 9, 1, 0, 0},
        {"back-dashing: slot 4 kept, a button", 24, 0, 0, 1, 0, 1, game::F_0606AF70, 9, 0, 0, 1},
        {"no direction, B1: 162", 16, 0, 0, 0, 0, 1, game::F_0606AF70, 9, 0, 0, 0},
        {"no direction, both: B1 wins", 16, 0, 0, 0, 0, 5, game::F_0606AF70, 9, 0, 0, 0},
        {"no direction, B4: 160", 16, 0, 0, 0, 0, 4, game::F_0606AF0C, 9, 0, 0, 0},
        {"one direction, B1: 163", 16, 0, 0, 0, 0x80, 1, game::F_0606AFA2, 9, 0, 0, 0},
        {"down, B1: 170", 16, 0, 0, 0, 0x20, 1, game::F_0606B058, 9, 0, 0, 0},
        {"down, B4: 168", 16, 0, 0, 0, 0x20, 4, st052::F_0609EE28, 9, 0, 0, 0},
        {"down and a side, B1: 171", 16, 0, 0, 0, 0xA0, 1, st052::F_0609EE60, 9, 0, 0, 0},
        {"down and a side, B4: 169", 16, 0, 0, 0, 0xA0, 4, st052::F_0609EE98, 9, 0, 0, 0},
        {"both sides, B1: nothing", 16, 0, 0, 0, 0xC0, 1, NONE, 9, 0, 0, 0},
        {"up, B1: nothing", 16, 0, 0, 0, 0x10, 1, NONE, 9, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        react_rig r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, 9);
        // The flag of slot n sits at offset 290 + 4n, which gives 298, 302 and 306 for slots 2, 3
        // and 4.
        r.f.put8(A + 298, w.done2);
        r.f.put8(A + 302, w.done3);
        r.f.put8(A + 306, w.done4);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        if (w.to != NONE) r.f.stub(w.to);
        r.run(st052::F_0609F204);
        // R0 tells the dispatcher whether an attack began; a 1 makes it skip the air attack.
        EXPECT_EQ(r.f.c.r[0], w.to == NONE ? 0u : 1u);
        ASSERT_EQ(r.f.calls.size(), w.to == NONE ? 0u : 1u);
        if (w.to != NONE) {
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.to));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(r.f.get8(A + 298), w.done2_after);
        EXPECT_EQ(r.f.get8(A + 302), w.done3_after);
        EXPECT_EQ(r.f.get8(A + 306), w.done4_after);
    }
}

// A side held together with button 4 starts the action first and then registers a box, passing the
// request block in R5.
TEST(St052KindCReact, Action161RegistersItsBox) {
    react_rig r;
    r.f.put16(A + act::HELD, 0x40);
    r.f.put16(A + act::PRESSED, 4);
    // The 0xEE filler exposes bytes the routine does not write: the first four keep it, and the
    // remaining twenty must match the list, zeros included.
    r.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
    r.f.stub(game::F_0606AF3E);
    r.f.stub(game::F_0606E0E0);
    r.run(st052::F_0609F204);
    EXPECT_EQ(r.f.c.r[0], 1u);
    ASSERT_EQ(r.f.calls.size(), 2u);
    EXPECT_EQ(r.f.calls[0].addr, game::F_0606AF3E);
    EXPECT_EQ(r.f.calls[1].addr, game::F_0606E0E0);
    EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
    const std::vector<uint8_t> want = {0xEE, 0xEE, 0xEE, 0xEE, 184, 26, 0, 8, 0xFF, 0xE2, 0, 0,
                                       0,    32,   0,    4,    0,   8,  0, 0, 0,    0,    0, 0};
    EXPECT_EQ(r.f.get_bytes(game::BOX_REQUEST, 24), want);
}

// Both entries share one table because they report alike: R0 is 1 after starting an action and 0
// otherwise. Slot 8 is taken before slot 9, which then stays set, and the two start the same
// action with facing 0 and 1.
TEST(St052KindCReact, SpecialMoveAndAirAttacks) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t done8, done9;
        // In the air, holding down chooses 179 or 177 instead of 178 or 176, and button 1 wins
        // when both are pressed: 5 gives 178.
        uint16_t held, pressed;
        uint32_t to;
        uint8_t facing, done8_after, done9_after;
    };
    const uint32_t SP = st052::F_0609F402, AIR = st052::F_0609F390;
    // clang-format off
    const row rows[] = {
        {"slots 8 and 9: slot 8 wins", SP, 1, 1, 0, 0, st052::F_0609EED6, 0, 0, 1},
        {"slot 9: facing 1", SP, 0, 1, 0, 0, st052::F_0609EED6, 1, 0, 0},
        {"no slot: nothing", SP, 0, 0, 0, 0, NONE, 9, 0, 0},
        {"air, down, B1: 179", AIR, 0, 0, 0x20, 1, game::F_0606B122, 9, 0, 0},
        {"air, down, B4: 177", AIR, 0, 0, 0x20, 4, game::F_0606B0DE, 9, 0, 0},
        {"air, B1: 178", AIR, 0, 0, 0x80, 5, game::F_0606B100, 9, 0, 0},
        {"air, B4: 176", AIR, 0, 0, 0, 4, game::F_0606B0BC, 9, 0, 0},
        {"air, down, no button: nothing", AIR, 0, 0, 0x20, 0, NONE, 9, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        react_rig r;
        r.f.put8(A + act::FACING, 9);
        // The same 290 + 4n rule puts slots 8 and 9 at 322 and 326, the offsets that kind D's
        // airborne steering sets.
        r.f.put8(A + 322, w.done8);
        r.f.put8(A + 326, w.done9);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        if (w.to != NONE) r.f.stub(w.to);
        r.run(w.entry);
        EXPECT_EQ(r.f.c.r[0], w.to == NONE ? 0u : 1u);
        ASSERT_EQ(r.f.calls.size(), w.to == NONE ? 0u : 1u);
        if (w.to != NONE) {
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.to));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(r.f.get8(A + 322), w.done8_after);
        EXPECT_EQ(r.f.get8(A + 326), w.done9_after);
    }
}

}  // namespace
