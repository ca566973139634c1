// The second fighter kind's input steps: ground moves, button attacks, air attacks and command specials.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st091/module.h"
#include "guest/st091/st091.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"
#include "stage/kind_c_steps_cases.h"

namespace {

// Runs the fighter's ground, button and air steps on emulated guest memory and checks which
// starter an input leads to; the command specials go through shared cases. For a table row,
// actor() zeroes the record, stub_starters() replaces the callees, the row's fields are written,
// the step runs, and order() turns the call log into addresses to compare. The last test enters
// the button step part-way, so it builds the stack frame and registers itself.
constexpr uint32_t A = 0x060C5400u;
// Byte offsets in the actor record of three request flags read by the button step: the first leads
// to the dash with facing 0, the second to the dash with facing 1, the third to the back dash. The
// flag that is acted on is cleared.
constexpr uint32_t DONE_2 = 298, DONE_3 = 302, DONE_4 = 306;

// Call this before writing a row's fields, since it zeroes the record. It also leaves R4 pointing
// at the actor, which is how the steps receive it.
void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
}

std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// Every starter these steps can reach, stubbed (R4 is the callee's to change).
void stub_starters(guest_fixture &f) {
    // The stubs wipe R4, so a step that makes two calls must load the actor again for the second
    // one; had it counted on R4 surviving, that call would see 0.
    for (uint32_t s :
         {game::F_0606C25C,  game::F_0606AE20,  game::F_0606AE7C,  game::F_0606ADC4,  game::F_0606AB4E,
          game::F_0606AAAC,  game::F_0606AAF4,  game::F_0606AA5C,  game::F_0606AA84,  game::F_0606AB1C,
          game::F_0606AA00,  game::F_0606AF70,  game::F_0606AF0C,  game::F_0606AFA2,  game::F_0606AF3E,
          game::F_0606B058,  game::F_0606E0E0,  game::F_0606B122,  game::F_0606B0DE,  game::F_0606B100,
          game::F_0606B0BC,  st091::F_0609B9BE, st091::F_0609B9F4, st091::F_0609BB18, st091::F_0609BB50,
          st091::F_0609BB88, st091::F_0609BBC6})
        f.stub(s, [](sh2_ctx &x) { x.r[4] = 0; });
}

TEST(St091Fighter2Input, GroundMoves) {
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
        guest_fixture f(&st091_module);
        actor(f);
        stub_starters(f);
        f.put16(A + act::HELD, w.held);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::CROUCH, w.crouch);
        f.run(st091::F_0609BD68);
        // At most one starter runs per pass, so a row with several matching inputs also fixes the
        // priority: 0x2002 holds both a guard and a plane bit, yet the list must contain
        // F_0606C25C alone.
        EXPECT_EQ(order(f), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        for (const call_rec &c : f.calls) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(c.pr), gt_hex(SH2_SENTINEL_PR));  // a tail call
            EXPECT_EQ(gt_hex(c.r[14]), gt_hex(GT_CANARY + 14));
        }
        // Turning writes the new direction as well as calling the starter: held 0x0080 with facing
        // 1 ends at 0. With facing 2 neither a turn nor a walk matches and the byte stays 2.
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
        f.expect_ram_only({{A + act::FACING, A + act::FACING + 1}});
    }
}

TEST(St091Fighter2Input, ButtonAttacks) {
    // The calls are a list because one attack makes two: its starter, then the box routine. r0 is
    // the step's report, 1 when something was started and 0 when nothing was.
    struct row {
        const char *name;
        uint32_t held, pressed, action, done2, done3, done4;
        std::vector<uint32_t> calls;
        uint32_t r0, facing_after, done2_after, done3_after, done4_after;
    };
    const uint32_t DASH = st091::F_0609B9BE, BACK = st091::F_0609B9F4, BOX = game::F_0606E0E0;
    // clang-format off
    const row rows[] = {
        {"slot 2: dash facing 0", 0, 0, 16, 1, 0, 0, {DASH}, 1, 0, 0, 0, 0},
        {"slots 2 and 3: slot 2 only", 0, 0, 16, 1, 1, 0, {DASH}, 1, 0, 0, 1, 0},
        {"slot 3: dash facing 1", 0, 0, 16, 0, 1, 0, {DASH}, 1, 1, 0, 0, 0},
        {"slot 2 in action 23: kept, slot 4 acts", 0, 0, 23, 1, 0, 1, {BACK}, 1, 7, 1, 0, 0},
        {"slot 4 in action 24: kept", 0, 1, 24, 0, 0, 1, {game::F_0606AF70}, 1, 7, 0, 0, 1},
        {"no direction, button 1", 0, 1, 16, 0, 0, 0, {game::F_0606AF70}, 1, 7, 0, 0, 0},
        {"no direction, both buttons: 1 wins", 0, 5, 16, 0, 0, 0, {game::F_0606AF70}, 1, 7, 0, 0, 0},
        {"no direction, button 4", 0, 4, 16, 0, 0, 0, {game::F_0606AF0C}, 1, 7, 0, 0, 0},
        {"forward, button 1", 0x80, 1, 16, 0, 0, 0, {game::F_0606AFA2}, 1, 7, 0, 0, 0},
        {"back, button 4: the box", 0x40, 4, 16, 0, 0, 0, {game::F_0606AF3E, BOX}, 1, 7, 0, 0, 0},
        {"down, button 1", 0x20, 1, 16, 0, 0, 0, {game::F_0606B058}, 1, 7, 0, 0, 0},
        {"down, button 4", 0x20, 4, 16, 0, 0, 0, {st091::F_0609BB18}, 1, 7, 0, 0, 0},
        {"down forward, button 1", 0xA0, 1, 16, 0, 0, 0, {st091::F_0609BB50}, 1, 7, 0, 0, 0},
        {"down back, button 4", 0x60, 4, 16, 0, 0, 0, {st091::F_0609BB88}, 1, 7, 0, 0, 0},
        {"down forward, both: 1 wins", 0xA0, 5, 16, 0, 0, 0, {st091::F_0609BB50}, 1, 7, 0, 0, 0},
        {"up, button 1: nothing", 0x10, 1, 16, 0, 0, 0, {}, 0, 7, 0, 0, 0},
        {"down, no button", 0x20, 2, 16, 0, 0, 0, {}, 0, 7, 0, 0, 0},
        {"nothing", 0, 0, 16, 0, 0, 0, {}, 0, 7, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st091_module);
        actor(f);
        stub_starters(f);
        // A nonzero filler shows which bytes get written; several of the expected box values are
        // 0, and a zeroed record would pass for them even if they were not stored.
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.put8(A + act::ACTION, w.action);
        // No row expects the step to write 7, so the attacks must leave it alone while the forward
        // dashes replace it with 0 or 1.
        f.put8(A + act::FACING, 7);
        // Flags 2 and 3 both set use up only the first, leaving the other at 1. Flag 2 is passed
        // over in action 23 and flag 4 in action 24, and a passed-over flag stays set.
        f.put8(A + DONE_2, w.done2);
        f.put8(A + DONE_3, w.done3);
        f.put8(A + DONE_4, w.done4);
        f.run(st091::F_0609BEF4);
        EXPECT_EQ(order(f), w.calls);
        EXPECT_EQ(f.c.r[0], w.r0);
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
        EXPECT_EQ(f.get8(A + DONE_2), w.done2_after);
        EXPECT_EQ(f.get8(A + DONE_3), w.done3_after);
        EXPECT_EQ(f.get8(A + DONE_4), w.done4_after);
        for (const call_rec &c : f.calls) {
            if (c.addr == BOX) {
                EXPECT_EQ(gt_hex(c.r[5]), gt_hex(game::BOX_REQUEST));
                EXPECT_EQ(f.get8(game::BOX_REQUEST + 4), 184u);
                EXPECT_EQ(f.get8(game::BOX_REQUEST + 5), 26u);
                // These nine halfwords at offsets 6 to 22 complete the 24-byte record after the
                // bytes at 4 and 5; 0xFFE2 is -30 as a signed 16-bit value.
                const uint16_t want[9] = {8, 0xFFE2, 0, 32, 4, 8, 0, 0, 0};
                for (int i = 0; i < 9; i++) EXPECT_EQ(f.get16(game::BOX_REQUEST + 6 + 2 * i), want[i]) << i;
            }
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        }
        if (w.calls.empty() || w.calls.back() != BOX) {
            EXPECT_EQ(f.get8(game::BOX_REQUEST + 4), 0xEEu);  // the box record only for action 161
        }
    }
}

TEST(St091Fighter2Input, AirAttacks) {
    struct row {
        const char *name;
        uint32_t held, pressed, to, r0;
    };
    // Bit 0x20 picks between two pairs of attacks; 0x80 with button 1 still gives the attack
    // without down.
    const row rows[] = {
        {"down, button 1", 0x20, 1, game::F_0606B122, 1},
        {"down, both: 1 wins", 0x20, 5, game::F_0606B122, 1},
        {"down, button 4", 0x20, 4, game::F_0606B0DE, 1},
        {"button 1", 0x80, 1, game::F_0606B100, 1},
        {"button 4", 0, 4, game::F_0606B0BC, 1},
        {"down, other button", 0x20, 2, 0, 0},
        {"nothing", 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st091_module);
        actor(f);
        stub_starters(f);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.run(st091::F_0609C080);
        EXPECT_EQ(order(f), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(f.c.r[0], w.r0);
        f.expect_ram_only({});
    }
}

// The command-special step is ST032.BIN's third kind's, 0x63C8 lower.
TEST(St091Fighter2Input, CommandSpecials) {
    // 0u - 0x63C8u wraps to 0xFFFF9C38; adding it to a 32-bit address takes 0x63C8 away.
    stage_kind_c_cases::command_specials(stage_kind_c{&st091_module, 0u - 0x63C8u});
}

// The inner entries with the button-attack frame built: the box part and the crouching exit.
TEST(St091Fighter2Input, ButtonInnerEntries) {
    struct row {
        const char *name;
        uint32_t entry, held, pressed;
        std::vector<uint32_t> calls;
        uint32_t r0;
    };
    // Where the step is entered changes the outcome: held 0x20 with button 4 gives F_0609BB18
    // through the normal entry, but from 0x0609C058 it gives F_0609BB88.
    const row rows[] = {
        {"box part", 0x0609BFF4, 0, 0, {game::F_0606E0E0}, 1},
        {"crouching exit, down, button 4", 0x0609C058, 0x20, 4, {st091::F_0609BB88}, 1},
        {"crouching exit, nothing", 0x0609C058, 0, 5, {}, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st091_module);
        actor(f);
        stub_starters(f);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        // The frame is popped in reverse order, so the return address goes on last and the word
        // for R14 first. The values all differ, so R14 or R11 restored from the wrong slot shows
        // up below.
        for (uint32_t v : {0x0600E000u, 0x0600D000u, 0x0600C000u, 0x0600B000u, 0x06004440u}) f.push_arg(v);
        // R14 carries the actor here. R4 is 0, so a callee that receives A can only have got it
        // through R14.
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[11] = 1, f.c.r[4] = 0;
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), "06004440");
        EXPECT_EQ(order(f), w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(f.c.r[0], w.r0);
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        EXPECT_EQ(gt_hex(f.c.r[11]), "0600B000");
    }
}

}  // namespace
