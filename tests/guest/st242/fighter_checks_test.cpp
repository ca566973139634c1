// The fighter kind's attack check and command checks A, B and C: the completed slots they use (and
// clear), the mirrored facings, the button rules by the held directions, the box of the attack after
// action 161, and R0.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"

namespace {

// Checks which action setter each of the fighter's check routines picks from the current action,
// the button words and the completed command slots. Every table row goes through run_rows, which
// builds a fresh actor, stubs all the setters, runs one check and then compares the setter called,
// the facing, the slot flags and R0. The attack that also fills a box request has a test of its
// own, because run_rows leaves that second call out of its comparison.
constexpr uint32_t A = 0x060C1000u;

// A slot takes 4 bytes and its completed flag is the byte at +2, so slot 3's flag is at COMMANDS +
// 14.
constexpr uint32_t done_at(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

struct row {
    const char *name;
    uint32_t entry;
    uint8_t action;
    // The rows for the attack check and check B give their buttons in `pressed`, those for checks
    // A and C in `changed`. A button put in the wrong word would test nothing.
    uint16_t held, pressed, changed;
    std::vector<uint32_t> slots;  // completed slots
    uint32_t setter;              // 0: none
    int facing;                   // the facing written (-1: kept)
    int cleared;                  // the slot cleared (-1: none)
};

void run_rows(const std::vector<row> &rows) {
    // Every setter a row may name has to be listed here, as only stubbed addresses are replaced. A
    // new row with a new setter needs its address added.
    const std::vector<uint32_t> all = {
        game::F_0606AF70,  game::F_0606AF0C,  game::F_0606AFA2,  game::F_0606B058,  game::F_0606AFD4,
        game::F_0606AED8,  game::F_0606B100,  game::F_0606B0DE,  game::F_0606B0BC,  game::F_0606C55E,
        game::F_0606E0E0,  st242::F_060A1282, st242::F_060A12B4, st242::F_060A12E6, st242::F_060A134C,
        st242::F_060A13A4, st242::F_060A13E8, st242::F_060A142C, st242::F_060A1464, st242::F_060A149C,
        st242::F_060A1542, st242::F_060A1574};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st242_module};
        for (uint32_t a : all) f.stub(a);
        f.fill(A, A + 440, 0);
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0x5C);
        // Neither 0 nor 1, so a facing that was left alone can be told from one that was written.
        f.put8(A + act::FACING, 7);
        f.put8(A + act::ACTION, w.action);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.put16(A + act::CHANGED, w.changed);
        // Rows often complete two slots: the order of the checks then shows in the setter called,
        // and the slot that lost must keep its flag. Slot 9 must stay out of `slots`, since the
        // next line overwrites its flag.
        for (uint32_t s : w.slots) f.put8(A + done_at(s), 1);
        f.put8(A + done_at(9), 2);  // a flag of 2 is not completed
        f.c.r[4] = A;
        f.run(w.entry);
        std::vector<uint32_t> got;
        for (const call_rec &r : f.calls)
            if (r.addr != game::F_0606E0E0) got.push_back(r.addr);
        EXPECT_EQ(got, w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        for (const call_rec &r : f.calls)
            if (r.addr != game::F_0606E0E0) {
                EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
            }
        // R0 tells the caller whether an action was set: 1 with a setter, 0 without.
        EXPECT_EQ(f.c.r[0], w.setter ? 1u : 0u);
        EXPECT_EQ((int)f.get8(A + act::FACING), w.facing < 0 ? 7 : w.facing);
        // At most one slot is used up by a run; the others stay at 1 for a later check.
        for (uint32_t s : w.slots)
            EXPECT_EQ(f.get8(A + done_at(s)), (int)s == w.cleared ? 0u : 1u) << "slot " << s;
        EXPECT_EQ(f.get8(A + done_at(9)), 2u);
    }
}

TEST(St242FighterChecks, AttackCheck) {
    // Slots come before buttons, and 2 before 3 before 4. Action 23 passes over slot 2 but takes
    // slot 4, while action 24 passes over slot 4. Held 0x20 wins over 0x40 and 0x80: 0x60 with
    // 0x01 gives the same setter as 0x20 alone.
    const uint32_t E = st242::F_060A24BE;
    // clang-format off
    run_rows({
        {"slot 2 faces 0", E, 16, 0, 0, 0, {2, 3}, st242::F_060A1282, 0, 2},
        {"slot 3 faces 1", E, 16, 0, 0, 0, {3, 4}, st242::F_060A1282, 1, 3},
        {"slot 4", E, 16, 0, 0, 0, {4}, st242::F_060A12E6, -1, 4},
        {"slot 4 not in 24; the buttons", E, 24, 0, 1, 0, {4}, game::F_0606AF70, -1, -1},
        {"23: slot 4", E, 23, 0, 0, 0, {2, 4}, st242::F_060A12E6, -1, 4},
        {"23: slot 2 not used", E, 23, 0, 4, 0, {2}, game::F_0606AF0C, -1, -1},
        {"0x80 with 0x05: 163", E, 16, 0x80, 5, 0, {}, game::F_0606AFA2, -1, -1},
        {"0x20 with 0x01: 170", E, 16, 0x20, 1, 0, {}, game::F_0606B058, -1, -1},
        {"0x20 with 0x04: 168", E, 16, 0x20, 4, 0, {}, game::F_0606AFD4, -1, -1},
        {"0x60 with 0x01: the low rule's 170", E, 16, 0x60, 1, 0, {}, game::F_0606B058, -1, -1},
        {"0xA0 with 0x04: the low rule's 168", E, 16, 0xA0, 4, 0, {}, game::F_0606AFD4, -1, -1},
        {"0xC0 with 0x01: nothing", E, 16, 0xC0, 1, 0, {}, 0, -1, -1},
        {"no button", E, 16, 0x00, 2, 0, {}, 0, -1, -1},
    });
    // clang-format on
}

TEST(St242FighterChecks, AttackAfterAction161WritesTheBox) {
    guest_fixture f{&st242_module};
    f.stub(st242::F_060A134C);
    f.stub(game::F_0606E0E0);
    f.fill(A, A + 440, 0);
    f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0x5C);
    f.put8(A + act::ACTION, 16);
    f.put16(A + act::HELD, 0x80);
    f.put16(A + act::PRESSED, 4);
    f.c.r[4] = A;
    f.run(st242::F_060A24BE);
    // Stops here on a wrong count, as the lines below index the second call. The setter comes
    // first, the box request after it.
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(f.calls[1].addr), gt_hex(game::F_0606E0E0));
    EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
    // The first four bytes keep the 0x5C fill, so the routine starts writing at +4. Read as
    // big-endian 16-bit values, +8 is -32, +12 is 32 and +18 is 48. The actor faces 0 here.
    const std::vector<uint8_t> want = {0x5C, 0x5C, 0x5C, 0x5C, 184, 26, 0, 8,    0xFF, 0xE0, 0, 0,
                                       0,    0x20, 0,    8,    0,   8,  0, 0x30, 0,    0,    0, 8};
    EXPECT_EQ(f.get_bytes(game::BOX_REQUEST, 24), want);
    EXPECT_EQ(f.c.r[0], 1u);
}

TEST(St242FighterChecks, CommandChecks) {
    // Check A tries slot 1, then 11, then 12. Slot 12 needs no direction held: with 0x40 it keeps
    // its flag and slot 8 with 0x04 is used instead. For 0x04, slot 10 comes before 14. Check C
    // passes over slots 1 and 8. In B's action 23 row, slot 3 stays completed although a setter is
    // called.
    const uint32_t B = st242::F_060A2660, CA = st242::F_060A271A, CC = st242::F_060A28B6;
    // clang-format off
    run_rows({
        {"B: slot 2 faces 0", B, 16, 0, 0, 0, {2}, st242::F_060A12B4, 0, 2},
        {"B: slot 3 faces 1", B, 16, 0, 0, 0, {3}, st242::F_060A12B4, 1, 3},
        {"B: 23 with slot 3 and 0x02: 60", B, 23, 0x02, 0, 0, {3}, game::F_0606AED8, -1, -1},
        {"B: low 0x01", B, 16, 0x20, 1, 0, {}, game::F_0606B100, -1, -1},
        {"B: low 0x04", B, 16, 0x20, 4, 0, {}, game::F_0606B0DE, -1, -1},
        {"B: 0x04", B, 16, 0x00, 4, 0, {}, game::F_0606B0BC, -1, -1},
        {"B: nothing", B, 16, 0x00, 2, 0, {}, 0, -1, -1},
        {"A: slot 1", CA, 16, 0, 0, 0, {1, 11}, game::F_0606C55E, -1, 1},
        {"A: slot 11", CA, 16, 0, 0, 0, {11, 12}, st242::F_060A149C, -1, 11},
        {"A: slot 12 with no direction", CA, 16, 0, 0, 0, {12}, st242::F_060A1542, -1, 12},
        {"A: slot 12 with 0x40 kept", CA, 16, 0x40, 0, 4, {12, 8}, st242::F_060A13E8, -1, 8},
        {"A: 0x05 and slot 8: the rise", CA, 16, 0, 0, 5, {8}, st242::F_060A13A4, -1, 8},
        {"A: 0x01 and slot 14 faces 0", CA, 16, 0, 0, 1, {14, 15}, st242::F_060A142C, 0, 14},
        {"A: 0x01 and slot 15 faces 1", CA, 16, 0, 0, 1, {15}, st242::F_060A142C, 1, 15},
        {"A: 0x01 and slot 10 only: nothing", CA, 16, 0, 0, 1, {10}, 0, -1, -1},
        {"A: 0x04 and slot 10", CA, 16, 0, 0, 4, {10, 14}, st242::F_060A1574, -1, 10},
        {"A: 0x04 and slot 15", CA, 16, 0, 0, 4, {15}, st242::F_060A1464, 1, 15},
        {"C: slot 11", CC, 16, 0, 0, 0, {11}, st242::F_060A149C, -1, 11},
        {"C: slot 1 not used", CC, 16, 0, 0, 0, {1}, 0, -1, -1},
        {"C: slot 8 not used", CC, 16, 0, 0, 5, {8}, 0, -1, -1},
        {"C: 0x04 and slot 14", CC, 16, 0, 0, 4, {14}, st242::F_060A1464, 0, 14},
        {"C: slot 12 with no direction", CC, 16, 0, 0, 0, {12}, st242::F_060A1542, -1, 12},
    });
    // clang-format on
}

}  // namespace
