// The first stage kind's ground attacks: the commands of slots 2 to 4 by the action, then the button rules
// by the held direction, the box of action 161; then the entries inside.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st111/module.h"
#include "guest/st111/st111.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the ground attack routine at 0x0609B58C, and entries inside it, with the action starters
// stubbed, and judges the choice by which starters were called. The flags at +298, +302 and +306
// are tried first; one that is taken starts a command, is cleared and ends the routine. Otherwise
// the pressed word at +420 and the held word at +418 pick a button attack. actor() has to run
// before a test sets the flags or registers, because it clears the record and loads R4.
constexpr uint32_t A = 0x060C1000u, BOX = game::BOX_REQUEST;
constexpr uint32_t CMD_A = st111::F_0609A65A, CMD_B = st111::F_0609A68C, A160 = game::F_0606AF0C,
                   A161 = game::F_0606AF3E, A162 = game::F_0606AF70, A163 = game::F_0606AFA2,
                   A168 = game::F_0606AFD4, A169 = game::F_0606B006, A170 = game::F_0606B058,
                   FILE_BOX = game::F_0606E0E0;

void actor(guest_fixture &f, uint8_t action, uint16_t held, uint16_t pressed) {
    f.fill(A, A + 440, 0);
    // The pattern makes any byte the routine writes stand out from those it must leave alone.
    f.fill(BOX, BOX + 24, 0x11);
    f.put8(A + act::ACTION, action);
    // Slot 2 writes 0 and slot 3 writes 1, so 7 shows that the facing was not touched.
    f.put8(A + act::FACING, 7);
    f.put16(A + 418, held);
    f.put16(A + 420, pressed);
    for (uint32_t a : {CMD_A, CMD_B, A160, A161, A162, A163, A168, A169, A170, FILE_BOX}) f.stub(a);
    f.c.r[4] = A;
}
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) {
        v.push_back(r.addr);
        // The check sits in the helper, so reading the list back also verifies the argument of
        // each call in it.
        EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A)) << "each call with R4 = the actor";
    }
    return v;
}

TEST(St111KindAGroundAttacks, CommandsAndButtons) {
    // The direction is the held word's 0xF0 bits: 0x80 is toward +X, 0x40 toward -X, 0x20
    // crouching, 0x10 jump. They must match a rule as a whole, so 0x90 and 0xC0 start nothing,
    // while 0x0003 counts as no direction. Button 1 beats button 4 when both are pressed: 0x0005
    // with no direction gives action 162, not 160.
    struct row {
        const char *name;
        uint8_t action, done2, done3, done4;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
        uint8_t facing, done2_after, done3_after, done4_after;
    };
    // clang-format off
    const row rows[] = {
        {"slot 2: facing 0", 0, 1, 0, 0, 0, 1, {CMD_A}, 0, 0, 0, 0},
        {"slots 2 and 3: slot 2 wins", 5, 1, 1, 1, 0, 0, {CMD_A}, 0, 0, 1, 1},
        {"slot 3: facing 1", 0, 0, 1, 0, 0, 0, {CMD_A}, 1, 0, 0, 0},
        {"action 23 ignores slots 2 and 3, slot 4 works", 23, 1, 1, 1, 0, 0, {CMD_B}, 7, 1, 1, 0},
        {"action 24 ignores slot 4", 24, 0, 0, 1, 0, 1, {A162}, 7, 0, 0, 1},
        {"action 24 takes slot 3", 24, 0, 1, 1, 0, 0, {CMD_A}, 1, 0, 0, 1},
        {"a flag of 2 is no command", 0, 2, 0, 0, 0, 4, {A160}, 7, 2, 0, 0},
        {"no direction, button 1", 0, 0, 0, 0, 0x0003, 0x0005, {A162}, 7, 0, 0, 0},
        {"no direction, button 4", 0, 0, 0, 0, 0, 0x0004, {A160}, 7, 0, 0, 0},
        {"toward +X, buttons 1 and 4: 163, no box", 0, 0, 0, 0, 0x0080, 0x0005, {A163}, 7, 0, 0, 0},
        {"toward -X, button 4: 161 and its box", 0, 0, 0, 0, 0x0040, 0x0004, {A161, FILE_BOX}, 7, 0, 0, 0},
        {"toward +X, button 4: 161 and its box", 0, 0, 0, 0, 0x0080, 0x0004, {A161, FILE_BOX}, 7, 0, 0, 0},
        {"crouching, button 1", 0, 0, 0, 0, 0x0020, 0x0001, {A170}, 7, 0, 0, 0},
        {"crouching, button 4", 0, 0, 0, 0, 0x0020, 0x0004, {A168}, 7, 0, 0, 0},
        {"crouching toward +X, button 1", 0, 0, 0, 0, 0x00A0, 0x0001, {A170}, 7, 0, 0, 0},
        {"crouching toward -X, button 4", 0, 0, 0, 0, 0x0060, 0x0004, {A169}, 7, 0, 0, 0},
        {"toward +X and jump: no rule", 0, 0, 0, 0, 0x0090, 0x0005, {}, 7, 0, 0, 0},
        {"jump only: no rule", 0, 0, 0, 0, 0x0010, 0x0001, {}, 7, 0, 0, 0},
        {"both ways: no rule", 0, 0, 0, 0, 0x00C0, 0x0001, {}, 7, 0, 0, 0},
        {"no button", 0, 0, 0, 0, 0x0020, 0x1002, {}, 7, 0, 0, 0},
        {"no button, no direction", 0, 0, 0, 0, 0, 0, {}, 7, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        actor(f, w.action, w.held, w.pressed);
        // A flag counts only when it is exactly 1, and only the one taken is cleared: with all
        // three set in action 5, slot 2 goes to 0 and the others stay 1.
        f.put8(A + 298, w.done2);
        f.put8(A + 302, w.done3);
        f.put8(A + 306, w.done4);
        f.run(0x0609B58C);
        EXPECT_EQ(addrs(f), w.calls);
        // R0 tells the caller whether an attack was started, by a command or by a button.
        EXPECT_EQ(f.c.r[0], w.calls.empty() ? 0u : 1u);
        EXPECT_EQ(f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(f.get8(A + 298), w.done2_after);
        EXPECT_EQ(f.get8(A + 302), w.done3_after);
        EXPECT_EQ(f.get8(A + 306), w.done4_after);
        // Two calls occur only in the rows of action 161, where the box routine follows the
        // starter.
        const bool box = w.calls.size() == 2;
        if (box) {
            EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(BOX));
            EXPECT_EQ(f.get8(BOX + 4), 184u);
            EXPECT_EQ(f.get8(BOX + 5), 26u);
            // Nine halfwords from +6 to +22, the last ending at the request's byte +23. 0xFFC8 is
            // -56 as a signed halfword.
            const uint16_t words[] = {8, 0xFFC8, 0, 36, 8, 8, 48, 0, 0};
            for (uint32_t k = 0; k < 9; ++k) EXPECT_EQ(f.get16(BOX + 6 + 2 * k), words[k]) << k;
        } else {
            EXPECT_EQ(f.get8(BOX + 4), 0x11u);
        }
        EXPECT_EQ(gt_hex(f.get32(BOX)), "11111111") << "bytes +0 to +3 untouched";
    }
}

// The entries inside take their registers, not the pad words: the words say otherwise.
TEST(St111KindAGroundAttacks, EntriesInside) {
    struct row {
        const char *name;
        uint32_t entry, r12, r4, r5, r11, r0;
        bool t;
        std::vector<uint32_t> calls;
    };
    // clang-format off
    const row rows[] = {
        {"slot 2 with the facing as it is", 0x0609B5C0, 0, 0, 0, 0, 0, false, {CMD_A}},
        {"rules: R12 no direction, R11 the mask 1", 0x0609B604, 0, 4, 0, 1, 0, false, {A162}},
        {"rules: R4 the mask 4, R11 none", 0x0609B604, 0, 4, 0, 0, 0, false, {A160}},
        {"rules: R12 crouching", 0x0609B604, 0x20, 4, 0, 1, 0, false, {A170}},
        {"T set: the sideways rules", 0x0609B63A, 0x20, 4, 0, 0, 0, true, {A161, FILE_BOX}},
        {"T set, R5 set", 0x0609B63A, 0x20, 0, 1, 0, 0, true, {A163}},
        {"T clear: crouching from R12", 0x0609B63A, 0x20, 4, 0, 0, 0, false, {A168}},
        {"crouching from R0 with R4", 0x0609B6A8, 0, 4, 0, 0, 0x30, false, {A169}},
        {"R0 without 0x20", 0x0609B6A8, 0x20, 4, 1, 0, 0x40, false, {}},
        {"R0 = 0x20, nothing in R4 or R5", 0x0609B6A8, 0, 0, 0, 0, 0x20, false, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        actor(f, 0, 0x0080, 0x0005);  // the words would give action 163
        // Set so that an entry past the command tests shows it leaves the flag alone; only
        // 0x0609B5C0, inside slot 2's branch, clears it.
        f.put8(A + 298, 1);
        for (uint32_t k = 0; k < 5; ++k) f.push_arg(0xA5A50000u + k);
        // Five words were pushed, hence 20 bytes; the routine must pop them all.
        const uint32_t top = f.c.r[15] + 20;
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[6] = 0x0080;
        // Each row loads the values the code before the entry would have worked out: R12 the
        // direction, R4 the mask of button 4, R5 or R11 that of button 1.
        f.c.r[12] = w.r12, f.c.r[4] = w.r4, f.c.r[5] = w.r5, f.c.r[11] = w.r11, f.c.r[0] = w.r0, f.c.t = w.t;
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top));
        // The first word pushed lies highest, so it is popped last, into R14.
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A50000");
        EXPECT_EQ(addrs(f), w.calls);
        EXPECT_EQ(f.c.r[0], w.calls.empty() ? 0u : 1u);
        EXPECT_EQ(f.get8(A + 298), w.entry == 0x0609B5C0 ? 0u : 1u);
        // The entry at 0x0609B5C0 lies after the write of the facing, so even a slot 2 command
        // keeps the 7 here; the full routine would store 0.
        EXPECT_EQ(f.get8(A + act::FACING), 7u) << "the facing as it was";
    }
}

}  // namespace
