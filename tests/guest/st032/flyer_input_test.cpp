// The flying character's movement, attack, command-move and airborne inputs.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

// Runs guest input routines by address on an actor record at A, with the routines they may start
// replaced by stubs. Each case builds a fresh fixture, zeroes the record, pokes the fields that
// matter and runs one entry, so no state passes between table rows. The stubs record each call
// with its registers, and the assertions compare the call order and the bytes or result register
// left behind. The record has to be cleared before the pokes, or they would be lost.
constexpr uint32_t A = 0x060C5000u;

std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// Clears the 440-byte record and passes its address in R4, so a row's result depends on the fields
// it sets itself.
void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
}

// All eight are stubbed for each row, even where one or none is expected, so a wrong choice shows
// up as a wrong address in the call order.
const std::vector<uint32_t> MOVE_STARTERS = {game::F_0606C25C, game::F_0606AB4E, game::F_0606AAAC,
                                             game::F_0606AAF4, game::F_0606AA5C, game::F_0606AA84,
                                             game::F_0606AB1C, game::F_0606AA00};

TEST(St032FlyerInput, Movement) {
    struct row {
        const char *name;
        uint32_t action, held, facing, crouch;
        uint32_t started;  // 0 = none
        uint32_t facing_after;
    };
    const uint32_t DEPTH = game::F_0606C25C, JUMP = game::F_0606AB4E, TURN = game::F_0606AAAC,
                   CTURN = game::F_0606AAF4, DOWN = game::F_0606AA5C, UP = game::F_0606AA84,
                   WALK = game::F_0606AB1C, STAND = game::F_0606AA00;
    // The rows pin the priority of the tests. With held 0x80F1 the bits 0x10, 0x20, 0x40 and 0x80
    // are set too, yet the depth move alone starts, so it comes before jump, crouch and turn. With
    // held 0x0060, facing 0 and the crouch byte set, action 20 turns and facing becomes 1, while
    // action 19 starts nothing.
    const row rows[] = {
        {"depth bit 0x8000 wins", 22, 0x80F1, 0, 0, DEPTH, 0},
        {"depth bit 0x2000", 16, 0x2000, 0, 0, DEPTH, 0},
        {"depth bit 0x0800", 16, 0x0810, 0, 1, DEPTH, 0},
        {"jump", 16, 0x0010, 0, 0, JUMP, 0},
        {"no jump in a jump", 25, 0x0010, 0, 0, 0, 0},
        {"turn from facing 0", 16, 0x0040, 0, 0, TURN, 1},
        {"turn from facing 1", 16, 0x0080, 1, 0, TURN, 0},
        {"no turn while turning", 17, 0x0040, 0, 0, 0, 0},
        {"crouched turn from facing 0", 20, 0x0060, 0, 1, CTURN, 1},
        {"crouched turn from facing 1", 20, 0x00A0, 1, 1, CTURN, 0},
        {"no crouched turn in 19, crouch held", 19, 0x0060, 0, 1, 0, 0},
        {"crouched, bit 0x20 released: rise", 19, 0x0040, 0, 1, UP, 0},
        {"crouch", 16, 0x0020, 0, 0, DOWN, 0},
        {"no crouch again in 20", 20, 0x0020, 0, 0, 0, 0},
        {"rise not tested in 21", 21, 0x0000, 0, 1, 0, 0},
        {"21 stops at the walk test", 21, 0x0080, 0, 0, 0, 0},
        {"walk facing 0", 16, 0x0080, 0, 0, WALK, 0},
        {"walk facing 1 from action 1", 1, 0x0040, 1, 0, WALK, 1},
        {"no walk from 22", 22, 0x0080, 0, 0, 0, 0},
        {"no walk with two directions", 16, 0x00C0, 2, 0, 0, 2},
        {"stop from 22", 22, 0x0000, 0, 0, STAND, 0},
        {"facing 2 turns nowhere", 16, 0x0040, 2, 0, 0, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f);
        for (uint32_t s : MOVE_STARTERS) f.stub(s);
        f.put8(A + act::ACTION, w.action);
        f.put16(A + act::HELD, w.held);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::CROUCH, w.crouch);
        f.run(0x060A5B16);
        EXPECT_EQ(order(f), w.started ? std::vector<uint32_t>{w.started} : std::vector<uint32_t>{});
        if (!f.calls.empty()) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));  // tail calls
            // R14 must have its caller's value back before the jump, because after a tail call no
            // code of this routine runs to restore it.
            EXPECT_EQ(gt_hex(f.calls[0].r[14]), gt_hex(GT_CANARY + 14));
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
        f.expect_ram_only({{A + act::FACING, A + act::FACING + 1}});
    }
}

// Inside the movement input at the crouched turn for facing 1 (R14 pushed, R14 = the action).
TEST(St032FlyerInput, MovementCrouchedTurnContinuation) {
    struct row {
        const char *name;
        uint32_t held, started, facing_after;
    };
    const row rows[] = {
        {"turns", 0x00A0, game::F_0606AAF4, 0},
        {"released crouch: rise", 0x0000, game::F_0606AA84, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f);
        for (uint32_t s : MOVE_STARTERS) f.stub(s);
        f.put8(A + act::ACTION, 18);
        f.put8(A + act::FACING, 1);
        f.put8(A + act::CROUCH, 1);
        f.put16(A + act::HELD, w.held);
        // This entry lies past the push of R14, so the test supplies the saved value itself and
        // expects it back in R14 at the end.
        f.push_arg(0x0600E000u);
        // R14 is the action and R5 the held pad, as the skipped code would have loaded them. With
        // 0x00A0 the bits 0x80 and 0x20 are both held and facing 1 turns to 0; with 0 the released
        // 0x20 leads to the rise and facing stays 1.
        f.c.r[14] = 18, f.c.r[5] = w.held, f.c.r[6] = 1, f.c.r[7] = 0, f.c.r[0] = 1, f.c.t = 1;
        f.run_raw(0x060A5BE2);
        EXPECT_EQ(order(f), std::vector<uint32_t>{w.started});
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    }
}

TEST(St032FlyerInput, Attack) {
    struct row {
        const char *name;
        uint32_t action, held, pressed, d2, d3, d4;
        std::vector<uint32_t> calls;
        uint32_t result, facing, d2_after, d3_after, d4_after;
    };
    const uint32_t S23 = st032::F_060A5672, S24 = st032::F_060A56A4, A160 = game::F_0606AF0C,
                   A162 = game::F_0606AF70, BOX = game::F_0606E0E0;
    // A completed slot is taken before the buttons, and the byte of the one that starts is cleared
    // while the others stay: with slots 2, 3 and 4 at 1 in action 16, slot 2 starts, its byte goes
    // to 0 and facing becomes 0. In action 23 slots 2 and 3 are passed over and keep their 1, so
    // slot 4 starts. Among the buttons 0x0001 comes before 0x0004, as pressed 0x0005 shows.
    const row rows[] = {
        {"slot 2 wins over slot 3", 16, 0, 0x0005, 1, 1, 1, {S23}, 1, 0, 0, 1, 1},
        {"slot 3 faces 1", 16, 0, 0, 0, 1, 0, {S23}, 1, 1, 0, 0, 0},
        {"in 23 neither slot 2 nor 3", 23, 0, 0, 1, 1, 1, {S24}, 1, 2, 1, 1, 0},
        {"in 24 slot 4 not looked at", 24, 0, 0x0004, 0, 0, 1, {A160}, 1, 2, 0, 0, 1},
        {"slot 4", 16, 0, 0, 0, 0, 1, {S24}, 1, 2, 0, 0, 0},
        {"no direction, 0x0001", 16, 0x0000, 0x0005, 0, 0, 0, {A162}, 1, 2, 0, 0, 0},
        {"no direction, 0x0004", 16, 0x0000, 0x0004, 0, 0, 0, {A160}, 1, 2, 0, 0, 0},
        {"pure direction, 0x0001", 16, 0x0080, 0x0001, 0, 0, 0, {A162}, 1, 2, 0, 0, 0},
        {"pure direction, 0x0004 enters the box", 16, 0x0040, 0x0004, 0, 0, 0, {A160, BOX}, 1, 2, 0, 0, 0},
        {"crouch alone, 0x0004", 16, 0x0020, 0x0004, 0, 0, 0, {A160}, 1, 2, 0, 0, 0},
        {"crouch with a direction attacks late", 16, 0x00A0, 0x0004, 0, 0, 0, {A160}, 1, 2, 0, 0, 0},
        {"crouch with jump attacks late", 16, 0x0030, 0x0001, 0, 0, 0, {A162}, 1, 2, 0, 0, 0},
        {"jump bit alone: none", 16, 0x0010, 0x0005, 0, 0, 0, {}, 0, 2, 0, 0, 0},
        {"two directions: none", 16, 0x00C0, 0x0005, 0, 0, 0, {}, 0, 2, 0, 0, 0},
        {"no button", 16, 0x0080, 0x0002, 0, 0, 0, {}, 0, 2, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f);
        for (uint32_t s : {S23, S24, A160, A162, BOX}) f.stub(s);
        // The filler tells written bytes from untouched ones: the first four of the request keep
        // 0x55 even when the box is entered.
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0x55);
        f.put8(A + act::ACTION, w.action);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        // Slot 2 writes facing 0 and slot 3 writes 1, so a facing still at 2 afterwards shows that
        // neither was stored.
        f.put8(A + act::FACING, 2);
        f.put8(A + 298, w.d2), f.put8(A + 302, w.d3), f.put8(A + 306, w.d4);
        f.run(0x060A5C92);
        EXPECT_EQ(order(f), w.calls);
        EXPECT_EQ(f.c.r[0], w.result);
        EXPECT_EQ(f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(f.get8(A + 298), w.d2_after);
        EXPECT_EQ(f.get8(A + 302), w.d3_after);
        EXPECT_EQ(f.get8(A + 306), w.d4_after);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        if (w.calls.size() == 2) {
            EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
            EXPECT_EQ(f.get_bytes(game::BOX_REQUEST, 24),
                      (std::vector<uint8_t>{0x55, 0x55, 0x55, 0x55, 0xB8, 26, 0, 0,  0xFF, 0xF8, 0, 0,
                                            0,    8,    0,    8,    0,    8,  0, 32, 0,    0,    0, 0}));
        } else {
            EXPECT_EQ(f.get8(game::BOX_REQUEST + 4), 0x55u);
        }
    }
}

TEST(St032FlyerInput, CommandMoveAndAirborne) {
    struct row {
        const char *name;
        uint32_t entry, held, pressed, done8;
        std::vector<uint32_t> calls;
        uint32_t result, done8_after;
    };
    const uint32_t HOVER = st032::F_060A5712, A176 = game::F_0606B0BC, A178 = game::F_0606B100;
    // The slot byte must be exactly 1: a 2 starts nothing and is left at 2. In the air 0x0001 is
    // tested before 0x0004, so pressed 0x0005 starts A178, and that entry leaves a slot byte of 1
    // alone.
    const row rows[] = {
        {"slot 8 starts the hover whatever the pad", 0x060A5E7E, 0xFFFF, 0xFFFF, 1, {HOVER}, 1, 0},
        {"no sequence", 0x060A5E7E, 0, 0x0005, 0, {}, 0, 0},
        {"done byte 2 is not a sequence", 0x060A5E7E, 0, 0, 2, {}, 0, 2},
        {"air 0x0001 wins", 0x060A5E0C, 0x0020, 0x0005, 0, {A178}, 1, 0},
        {"air 0x0004", 0x060A5E0C, 0x0000, 0x0004, 0, {A176}, 1, 0},
        {"air 0x0004 crouched", 0x060A5E0C, 0x0020, 0x0004, 0, {A176}, 1, 0},
        {"air nothing", 0x060A5E0C, 0x0020, 0x0002, 1, {}, 0, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f);
        // The order can be seen from inside the stub, since after the run the byte reads 0 whether
        // it was cleared before or after the call.
        f.stub(HOVER, [&](sh2_ctx &) { EXPECT_EQ(f.get8(A + 322), 1u); });  // consumed after the start
        f.stub(A176), f.stub(A178);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.put8(A + 322, w.done8);
        f.run(w.entry);
        EXPECT_EQ(order(f), w.calls);
        EXPECT_EQ(f.c.r[0], w.result);
        EXPECT_EQ(f.get8(A + 322), w.done8_after);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
}

}  // namespace
