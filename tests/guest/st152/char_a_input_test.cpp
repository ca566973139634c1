// The character A's input steps: ground moves, button attacks, air attacks and command specials.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st152/module.h"
#include "guest/st152/st152.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"
#include "stage/kind_c_input_cases.h"
#include "stage/kind_c_steps_cases.h"

namespace {

// Drives character A's input steps on the emulated guest and checks which action starter a given
// pad word, action, facing and crouch byte lead to. The starters are stubbed, so a step's result
// is read from the call log, the registers at the call and the few bytes it writes. The table
// tests build a new fixture for each row, set up the actor, stub the starters, apply the row and
// then run. Whole routines go through run; entries in the middle of a routine go through run_raw,
// with the registers and stack words of that point laid out by hand first.
const stage_held_at ST152{&st152_module, 0u - 0x886Cu};
STAGE_KIND_C_INPUT_TESTS(St152CharAKindC, ST152)

constexpr uint32_t A = 0x060C5400u;
constexpr uint32_t DONE_2 = 298, DONE_3 = 302, DONE_4 = 306;

// Zeroes the 440 bytes of the actor record and passes its address in R4. Call it before the row's
// own puts, since the fill would wipe them; fields a row leaves out then read as 0.
void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
}

// Lists the logged call addresses in order. Tests compare the whole list, so an extra, missing or
// swapped call fails as much as a wrong one.
std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// Every starter these steps can reach, stubbed (R4 is the callee's to change).
void stub_starters(guest_fixture &f) {
    // Zeroing R4 exposes code that goes on using it as the actor after a call. The log holds the
    // registers as they were on entry to the stub, so the checks on R4 still see what the step
    // passed.
    for (uint32_t s :
         {game::F_0606C25C,  game::F_0606AE20,  game::F_0606AE7C,  game::F_0606ADC4,  game::F_0606AB4E,
          game::F_0606AAAC,  game::F_0606AAF4,  game::F_0606AA5C,  game::F_0606AA84,  game::F_0606AB1C,
          game::F_0606AA00,  game::F_0606AF70,  game::F_0606AF0C,  game::F_0606AFA2,  game::F_0606AF3E,
          game::F_0606B058,  game::F_0606E0E0,  game::F_0606B122,  game::F_0606B0DE,  game::F_0606B100,
          game::F_0606B0BC,  st152::F_0609951A, st152::F_06099550, st152::F_06099674, st152::F_060996AC,
          st152::F_060996E4, st152::F_06099722})
        f.stub(s, [](sh2_ctx &x) { x.r[4] = 0; });
}

// The rows pin down the precedence of the tests as well as their results. Held 0x2002 has both a
// plane bit and the guard bit 0x0002 and must reach the plane change; 0x0032 has guard, up and
// down and must take the up branch.
TEST(St152CharAInput, GroundMoves) {
    struct row {
        const char *name;
        uint32_t held, action, facing, crouch;
        uint32_t to;  // 0: none
        uint32_t facing_after;
    };
    // clang-format off
    const row rows[] = {
        {"guard and plane change: the plane wins", 0x2002, 16, 0, 0, game::F_0606C25C, 0},
        {"plane bit 0x8000", 0x8000, 16, 0, 0, game::F_0606C25C, 0},
        {"plane bit 0x0800", 0x0800, 16, 0, 0, game::F_0606C25C, 0},
        {"guard with up", 0x0012, 16, 0, 0, game::F_0606AE20, 0},
        {"guard with down", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"guard with up and down: up wins", 0x0032, 16, 0, 0, game::F_0606AE20, 0},
        {"guard alone", 0x0002, 16, 0, 0, game::F_0606ADC4, 0},
        {"jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"walking with up: jump first", 0x0090, 22, 0, 0, game::F_0606AB4E, 0},
        {"up in action 25: on to the turns", 0x0050, 25, 0, 0, game::F_0606AAAC, 1},
        {"turn to facing 0", 0x0080, 16, 1, 0, game::F_0606AAAC, 0},
        {"turn to facing 1", 0x0040, 16, 0, 0, game::F_0606AAAC, 1},
        {"both horizontal bits: turn", 0x00C0, 16, 0, 0, game::F_0606AAAC, 1},
        {"in action 17: no standing turn", 0x0040, 17, 0, 0, 0, 0},
        {"crouched turn", 0x0080, 20, 1, 1, game::F_0606AAF4, 0},
        {"crouched turn in action 19: none", 0x00A0, 19, 1, 1, 0, 1},
        {"crouch", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"crouch in action 20: none", 0x0020, 20, 0, 0, 0, 0},
        {"stand up", 0x0000, 20, 0, 1, game::F_0606AA84, 0},
        {"stand up in action 21: none", 0x0000, 21, 0, 1, 0, 0},
        {"walk facing 0", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"walk facing 1", 0x0040, 16, 1, 0, game::F_0606AB1C, 1},
        {"walk needs the whole nibble", 0x00C0, 16, 2, 0, 0, 2},
        {"facing 2: no turn, no walk", 0x0080, 16, 2, 0, 0, 2},
        {"walking, nothing held: stand", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"walking, direction held: keep on", 0x0080, 22, 0, 0, 0, 0},
        {"standing, nothing held: nothing", 0x0000, 16, 0, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // A new fixture per row keeps the record, the stubs and the call log of one row from
        // leaking into the next.
        guest_fixture f(&st152_module);
        actor(f);
        stub_starters(f);
        f.put16(A + act::HELD, w.held);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::CROUCH, w.crouch);
        f.run(st152::F_060998C4);
        EXPECT_EQ(order(f), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        for (const call_rec &c : f.calls) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(c.pr), gt_hex(SH2_SENTINEL_PR));  // a tail call
            // R14 must hold the fixture's canary again, so the step has already unwound its own
            // frame when it jumps to the starter.
            EXPECT_EQ(gt_hex(c.r[14]), gt_hex(GT_CANARY + 14));
        }
        // The starter is a stub, so a changed facing was written by the step itself: held 0x0040
        // with facing 0 ends with facing 1.
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
        f.expect_ram_only({{A + act::FACING, A + act::FACING + 1}});
    }
}

// The command-special step is ST032.BIN's third kind's, 0x886C lower.
TEST(St152CharAInput, CommandSpecials) {
    // The displacement wraps modulo 2^32: 0 - 0x886C is 0xFFFF7794, and adding that to a guest
    // address gives the one 0x886C lower.
    stage_kind_c_cases::command_specials(stage_kind_c{&st152_module, 0u - 0x886Cu});
}

// The inner entries with the ground attacks' frame built: the buttons of an empty direction part, the
// rest of action 161's box, and the exit with an action started.
TEST(St152CharAInput, GroundAttackInnerEntries) {
    struct row {
        const char *name;
        uint32_t entry, r2, r3, r4, r5;
        std::vector<uint32_t> calls;
        uint32_t r0;
    };
    // R2 to R5 are whatever the skipped instructions would have left there. The last row enters
    // beyond the starter call, so it expects R0 of 1 with an empty call list.
    const row rows[] = {
        {"no direction, button 1", 0x06099AF0, 1, 0, 4, 1, {game::F_0606AF70}, 1},
        {"no direction, button 4", 0x06099AF0, 4, 0, 4, 0, {game::F_0606AF0C}, 1},
        {"no direction, no button", 0x06099AF0, 2, 0, 4, 0, {}, 0},
        {"the box's rest", 0x06099B48, 0, game::F_0606E0E0, game::BOX_REQUEST, 8, {game::F_0606E0E0}, 1},
        {"the exit with a start", 0x06099BCA, 0, 0, 0, 0, {}, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st152_module);
        actor(f);
        stub_starters(f);
        // The 0xEE fill makes a stored zero visible: the halfword at +22 would still read 0xEEEE
        // if the routine did not clear it.
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        // Pushed in the order R14, R13, R12, R11, PR, so PR is on top and comes off first. Each
        // word is distinct, which lets the checks below tell a correct pop from a shifted one.
        for (uint32_t v : {0x0600E000u, 0x0600D000u, 0x0600C000u, 0x0600B000u, 0x06004440u}) f.push_arg(v);
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[11] = 1, f.c.r[7] = 0;
        f.c.r[2] = w.r2, f.c.r[3] = w.r3, f.c.r[4] = w.r4, f.c.r[5] = w.r5;
        // run_raw gives the address the routine returned to, which must be the PR word pushed
        // last.
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), "06004440");
        EXPECT_EQ(order(f), w.calls);
        // The rows enter with something else in R4, such as 4 for button 1, so the routine has to
        // reload the actor from R14 before the call.
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        if (w.entry == 0x06099B48) {
            EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(game::BOX_REQUEST));
            // 0xFFE2 is -30 as a signed halfword.
            EXPECT_EQ(f.get16(game::BOX_REQUEST + 8), 0xFFE2u);
            EXPECT_EQ(f.get16(game::BOX_REQUEST + 22), 0u);
        }
        EXPECT_EQ(f.c.r[0], w.r0);
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        EXPECT_EQ(gt_hex(f.c.r[11]), "0600B000");
    }
}

// 0609996C: the movement selector at the standing turn of an actor facing 1, with its registers.
TEST(St152CharAInput, MovementSelectorFromTheTurnOfFacingOne) {
    struct row {
        const char *name;
        uint32_t held, action, crouch;
        uint32_t to, facing_after;
    };
    const row rows[] = {
        {"back toward facing 0: the turn", 0x0080, 16, 0, game::F_0606AAAC, 0},
        {"nothing held, walking: the stop", 0x0000, 22, 0, game::F_0606AA00, 1},
        {"action 19, down held: crouch down", 0x0020, 19, 0, game::F_0606AA5C, 1},
        {"facing's direction held, standing: the walk", 0x0040, 16, 0, game::F_0606AB1C, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st152_module);
        actor(f);
        stub_starters(f);
        f.put16(A + act::HELD, 0xFFFF);  // the selector takes the held word from R5 here
        // No row uses action 99, so a selector that read the action from the record rather than
        // from R6 would not see the row's value.
        f.put8(A + act::ACTION, 99);
        f.put8(A + act::FACING, 1);
        f.put8(A + act::CROUCH, w.crouch);
        f.push_arg(0x0600E000u);
        // R14 carries the down bit already masked out: held 0x0020 gives 0x20 and the crouch,
        // while 0x0080, 0x0040 and 0 give 0.
        f.c.r[3] = 0x80, f.c.r[5] = w.held, f.c.r[6] = w.action, f.c.r[7] = 1, f.c.r[14] = w.held & 0x20;
        // PR stays in the register here and is not pushed; the one word on the stack is the
        // caller's R14, which has to come off before the tail call.
        f.c.pr = 0x06004440u;
        f.run_raw(0x0609996C);
        EXPECT_EQ(order(f), std::vector<uint32_t>{w.to});
        EXPECT_EQ(gt_hex(f.calls[0].pr), "06004440") << "a tail call";
        EXPECT_EQ(gt_hex(f.calls[0].r[14]), "0600E000") << "R14 popped";
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    }
}

}  // namespace
