// The first stage kind's air checks: the attacks by held and pressed buttons, the command moves of slots
// 8 and 12 with their completed flags; then the entries inside them.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st111/module.h"
#include "guest/st111/st111.h"
#include "harness/guest_fixture.h"

namespace {

// Checks two routines that choose a move for the actor in the air, one from the held and pressed
// buttons and one from completed command moves. Both start at most one move, by a call with the
// actor in R4, and answer 1 in R0 if they did and 0 if not. The moves are stubbed, so a test sees
// the choice alone. The last test enters both routines midway, with registers that disagree with
// memory.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t A60 = game::F_0606AED8, A176 = game::F_0606B0BC, A177 = game::F_0606B0DE,
                   A178 = game::F_0606B100, A225 = game::F_06081302, SWOOP_A = st111::F_0609A8AE,
                   SWOOP_B = st111::F_0609A91C;

// Must run before a test sets anything else in the actor, because it zeroes all 440 bytes first.
void actor(guest_fixture &f, uint16_t held, uint16_t pressed, uint16_t changed) {
    f.fill(A, A + 440, 0);
    f.put16(A + 418, held);
    f.put16(A + 420, pressed);
    f.put16(A + 422, changed);
    for (uint32_t a : {A60, A176, A177, A178, A225, SWOOP_A, SWOOP_B}) f.stub(a);
    f.c.r[4] = A;
}
// The one call made (0 for none), checked to carry R4 = the actor.
uint32_t started(const guest_fixture &f) {
    EXPECT_LE(f.calls.size(), 1u);
    if (f.calls.empty()) return 0;
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
    return f.calls[0].addr;
}

// The rows fix the order of choice: held 2 comes before the buttons, and button 1 before button 4.
// Crouching, 0x20 in the held word, matters to button 4 alone: 0x00A0 contains it and gives A177,
// 0x0040 does not and gives A176.
TEST(St111KindAAirChecks, Attacks) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t call;
    };
    // clang-format off
    const row rows[] = {
        {"held 2 wins over the buttons", 0x0022, 0x0005, A60},
        {"button 1", 0x0000, 0x0001, A178},
        {"button 1 crouching", 0x0020, 0x0001, A178},
        {"buttons 1 and 4: button 1", 0x0080, 0x0005, A178},
        {"button 4", 0x0040, 0x0004, A176},
        {"button 4 crouching", 0x00A0, 0x0004, A177},
        {"nothing pressed", 0x0020, 0x0000, 0},
        {"other buttons only", 0x0000, 0x1010, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        actor(f, w.held, w.pressed, 0);
        f.run(0x0609B6FE);
        EXPECT_EQ(gt_hex(started(f)), gt_hex(w.call));
        EXPECT_EQ(f.c.r[0], w.call != 0 ? 1u : 0u);
    }
}

// A completed flag is used up by the move it starts and is kept otherwise. With both flags at 1
// and a change of 0x1000, slot 8 finds no button of its own and stays 1, while slot 12 starts its
// move and drops to 0. A held direction stops slot 12 but not slot 8.
TEST(St111KindAAirChecks, CommandMoves) {
    struct row {
        const char *name;
        uint8_t done8, done12;
        uint16_t held, changed;
        uint32_t call;
        uint8_t done8_after, done12_after;
    };
    // clang-format off
    const row rows[] = {
        {"slot 8 with a change of 1", 1, 1, 0, 0x0005, SWOOP_A, 0, 1},
        {"slot 8 with a change of 4", 1, 0, 0x0080, 0x0004, SWOOP_B, 0, 0},
        {"slot 8 without: slot 12 next", 1, 1, 0, 0x1000, A225, 1, 0},
        {"slot 12 with a direction held: nothing", 0, 1, 0x0010, 0, 0, 0, 1},
        {"slot 12 with buttons held only", 0, 1, 0x0003, 0, A225, 0, 0},
        {"flags of 2 do not count", 2, 2, 0, 0x0001, 0, 2, 2},
        {"none completed", 0, 0, 0, 0x0005, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        // The pressed word stays 0 here, since the command moves go by the changed word.
        actor(f, w.held, 0, w.changed);
        f.put8(A + 322, w.done8);
        f.put8(A + 338, w.done12);
        f.run(0x0609B93A);
        EXPECT_EQ(gt_hex(started(f)), gt_hex(w.call));
        EXPECT_EQ(f.c.r[0], w.call != 0 ? 1u : 0u);
        EXPECT_EQ(f.get8(A + 322), w.done8_after);
        EXPECT_EQ(f.get8(A + 338), w.done12_after);
    }
}

// Each entry inside takes its registers, not the pad words: the words say otherwise.
TEST(St111KindAAirChecks, EntriesInside) {
    struct row {
        const char *name;
        uint32_t entry, r0, r5, r6;
        bool t;
        uint32_t call;
    };
    // clang-format off
    const row rows[] = {
        {"the held word at R4 + R0", 0x0609B704, 416, 0, 0, false, A178},
        {"crouching, R6 set", 0x0609B744, 0, 0, 4, false, A177},
        {"crouching, R6 clear", 0x0609B744, 0, 0, 0, false, 0},
        {"standing, T clear: button 1", 0x0609B782, 0, 0, 0, false, A178},
        {"standing, T set, R6 set", 0x0609B782, 0, 0, 4, true, A176},
        {"standing, T set, R6 clear", 0x0609B782, 0, 0, 0, true, 0},
        {"slot 8's flag at R14 + R0", 0x0609B94C, 338, 0, 0, false, SWOOP_A},
        {"slot 12 from R0, R5 clear", 0x0609B9A4, 1, 0, 0, false, A225},
        {"slot 12 from R0, R5 set", 0x0609B9A4, 1, 0x40, 0, false, 0},
        {"slot 12 from R0 = 0", 0x0609B9A4, 0, 0, 0, false, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        // With R0 = 416 the first entry must read the 1 at +416, which leaves the choice to button
        // 1. Reading +418 instead would find held 2 and start A60.
        actor(f, 0x0002, 0x0001, 0x0001);  // held 2 at +418, 1 at +416
        f.put16(A + 416, 0x0001);
        // Just slot 12's flag is set, so the entry given R0 = 338 starts slot 8's move only if it
        // reads the flag through R0.
        f.put8(A + 338, 1);
        f.put8(A + 322, 0);
        const bool air = w.entry < 0x0609B93Au;
        f.push_arg(0xA5A5000Eu);
        if (!air) f.push_arg(0xA5A5000Du), f.push_arg(0xA5A50001u);
        // The attack routine has one saved word on the stack and the command routine three, so the
        // stack must end 4 or 12 bytes higher.
        const uint32_t top = f.c.r[15] + (air ? 4 : 12);
        f.c.r[14] = A, f.c.r[0] = w.r0, f.c.r[5] = w.r5, f.c.r[6] = w.r6, f.c.t = w.t;
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top));
        EXPECT_EQ(f.c.r[0], w.call != 0 ? 1u : 0u);
        ASSERT_EQ(f.calls.size(), w.call != 0 ? 1u : 0u);
        if (w.call != 0) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.call));
        }
    }
}

}  // namespace
