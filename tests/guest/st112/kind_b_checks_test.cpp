// Kind B's input checks: the movement check's second half, the ground attack check (commands first, then
// the attacks by direction and button, action 161's box), the air attack check, the special-move check
// (slots 1, 8, 14 and 15 by the changed buttons, its inner entries) and the air special check.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st112/module.h"
#include "guest/st112/st112.h"
#include "harness/guest_fixture.h"

namespace {

// Runs guest routines on a zeroed record at A and judges them by the stubbed callee they reach,
// the R0 they return and what they change in the record. Each table row gets a fresh check_world,
// so used-up slots and recorded calls do not carry over to the next. A whole routine is started
// with run and A in R4. An entry inside a routine goes through run_raw instead and needs the
// registers and pushed frame that the skipped code would have left; a frame that does not match
// shows up in R15 or in the restored registers.
constexpr uint32_t A = 0x060C1004u;
// Byte offsets in the record, spaced so that slot n lies at 290 + 4n: slot 8 is at 290 + 32 = 322
// and slot 15 at 290 + 60 = 350.
constexpr uint32_t SLOT_1 = 294, SLOT_2 = 298, SLOT_3 = 302, SLOT_4 = 306, SLOT_8 = 322, SLOT_14 = 346,
                   SLOT_15 = 350;

// The callee list given here covers a whole table, so a wrong turn to another row's callee is
// recorded as a call and fails the comparison.
struct check_world {
    guest_fixture f{&st112_module};
    std::vector<uint32_t> stubs;
    explicit check_world(std::initializer_list<uint32_t> callees) : stubs(callees) {
        // The 440 bytes reach past slot 15 at 350. With all of them zero, no slot, button or
        // direction is set until a row sets it.
        f.fill(A, A + 440, 0);
        // 0x77 is neither 0 nor 1, so an R0 of 1 afterwards proves that the routine set its own
        // answer after the call and did not hand on the callee's.
        for (uint32_t a : stubs) f.stub(a, [](sh2_ctx &c) { c.r[0] = 0x77; });
    }
    // Keeps only the addresses, in call order, so one comparison checks the callee, the number of
    // calls and their order.
    std::vector<uint32_t> calls() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
    // Runs an inner entry with R14 and PR (and `words` more) pushed as the routine's frame.
    uint32_t run_inside(uint32_t entry, std::initializer_list<uint32_t> saved, uint32_t locals) {
        // The first word pushed lies highest and is popped last, so the list starts with R14 and
        // ends with PR. The locals belong below these words, which is why R15 drops further only
        // after the pushes.
        for (uint32_t w : saved) f.push_arg(w);
        f.c.r[15] -= locals;
        return f.run_raw(entry);
    }
};

// Starts where the first half has already loaded its registers: R4 the record, R0 and R14 the
// action, R5 the held directions, R6 the facing and R7 the 0x0020 bit of R5. Only CROUCH is
// written to the record, whose own action and held fields stay 0.
TEST(St112KindBChecks, MovementSecondHalf) {
    struct row {
        const char *name;
        uint8_t action, stance;
        uint16_t held;
        int8_t facing;
        uint32_t to;  // 0: returns
    } rows[] = {
        {"crouch", 16, 0, 0x0020, 0, game::F_0606AA5C},
        {"crouching already: none", 20, 0, 0x0020, 0, 0},
        {"stand up", 20, 1, 0, 0, game::F_0606AA84},
        {"walk toward the facing", 16, 0, 0x0080, 0, game::F_0606AB1C},
        {"walk from action 1, facing 1", 1, 0, 0x0040, 1, game::F_0606AB1C},
        {"another direction bit too: none", 16, 0, 0x00C0, 0, 0},
        {"a facing of 2 never walks", 16, 0, 0x0080, 2, 0},
        {"stop walking", 22, 0, 0, 0, game::F_0606AA00},
        {"walking on: none", 22, 0, 0x0080, 0, 0},
    };
    // Walking needs the one direction bit that goes with the facing, 0x0080 for 0 and 0x0040 for
    // 1, and the other must be clear: 0x00C0 has both and starts nothing.
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        check_world s{{game::F_0606AA5C, game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00}};
        s.f.put8(A + act::CROUCH, w.stance);
        const uint32_t top = s.f.c.r[15];
        // The facing is sign-extended, as a byte load on the SH-2 leaves it.
        s.f.c.r[4] = A, s.f.c.r[0] = w.action, s.f.c.r[5] = w.held, s.f.c.r[6] = (uint32_t)(int32_t)w.facing;
        s.f.c.r[7] = w.held & 0x20u;
        // R14 is the only word on the stack at this entry. It must be popped on both ways out, the
        // jump and the return, or the R15 and R14 checks fail.
        s.f.push_arg(0x0A00000Eu);
        s.f.c.r[14] = w.action;
        const uint32_t next = s.f.run_raw(0x060A5BE2);
        EXPECT_EQ(gt_hex(s.f.c.r[15]), gt_hex(top));
        EXPECT_EQ(gt_hex(s.f.c.r[14]), "0A00000E");
        if (w.to) {
            EXPECT_EQ(s.calls(), std::vector<uint32_t>{w.to});
            EXPECT_EQ(gt_hex(s.f.calls[0].r[4]), gt_hex(A));
            // PR still holds the outer caller's address at the call, so the callee returns
            // straight there; an ordinary subroutine call would have replaced it with an address
            // inside the routine.
            EXPECT_EQ(gt_hex(s.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        } else {
            EXPECT_TRUE(s.calls().empty());
            EXPECT_EQ(gt_hex(next), gt_hex(SH2_SENTINEL_PR));
        }
    }
}

// The first four rows set command slots and no button, the others set no slot. In action 23 slot 2
// is passed over and slot 4 answers; in action 24 it is the other way round.
TEST(St112KindBChecks, GroundAttacks) {
    struct row {
        const char *name;
        uint8_t action, s2, s3, s4;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
        uint32_t r0;
        int facing;  // -1: not written
    } rows[] = {
        {"slot 2: the dash facing 0; slot 3 waits", 16, 1, 1, 0, 0, 0, {st112::F_060A5282}, 1, 0},
        {"slot 3: the dash facing 1", 16, 0, 1, 0, 0, 0, {st112::F_060A5282}, 1, 1},
        {"dashing: slot 4's back hop", 23, 1, 0, 1, 0, 0, {st112::F_060A52B4}, 1, -1},
        {"back-hopping: the dash still", 24, 1, 0, 1, 0, 0, {st112::F_060A5282}, 1, 0},
        {"no direction, 0x0001: action 162", 16, 0, 0, 0, 0, 1, {game::F_0606AF70}, 1, -1},
        {"no direction, both buttons: 0x0001 wins", 16, 0, 0, 0, 0, 5, {game::F_0606AF70}, 1, -1},
        {"no direction, 0x0004: action 160", 16, 0, 0, 0, 0, 4, {game::F_0606AF0C}, 1, -1},
        {"a direction, 0x0001: action 163", 16, 0, 0, 0, 0x0040, 1, {st112::F_060A5354}, 1, -1},
        {"a direction, 0x0004: action 161 and its box",
         16,
         0,
         0,
         0,
         0x0080,
         4,
         {st112::F_060A5322, game::F_0606E0E0},
         1,
         -1},
        {"down, 0x0004: action 168", 16, 0, 0, 0, 0x0020, 4, {game::F_0606AFD4}, 1, -1},
        {"direction and down, 0x0001: action 170", 16, 0, 0, 0, 0x00A0, 1, {game::F_0606B058}, 1, -1},
        {"up alone: none", 16, 0, 0, 0, 0x0010, 5, {}, 0, -1},
        {"no button: none", 16, 0, 0, 0, 0x0080, 0, {}, 0, -1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        check_world s{{st112::F_060A5282, st112::F_060A52B4, st112::F_060A5322, st112::F_060A5354,
                       game::F_0606AF70, game::F_0606AF0C, game::F_0606AFD4, game::F_0606B058,
                       game::F_0606E0E0}};
        s.f.put8(A + act::ACTION, w.action);
        s.f.put8(A + SLOT_2, w.s2);
        s.f.put8(A + SLOT_3, w.s3);
        s.f.put8(A + SLOT_4, w.s4);
        // The routine writes only 0 or 1 as a facing, so finding 0x7F again proves that the byte
        // was left alone.
        s.f.put8(A + act::FACING, 0x7F);
        s.f.put16(A + act::HELD, w.held);
        s.f.put16(A + act::PRESSED, w.pressed);
        // With 0xEE underneath, the zero words expected in the box pass only if the routine stored
        // them.
        s.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        s.f.c.r[4] = A;
        s.f.run(st112::F_060A5C62);
        EXPECT_EQ(s.calls(), w.calls);
        for (const call_rec &r : s.f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        EXPECT_EQ(s.f.c.r[0], w.r0);
        EXPECT_EQ(s.f.get8(A + act::FACING), w.facing < 0 ? 0x7Fu : (uint32_t)w.facing);
        // Slot 4 must be cleared where it was used. Of the rows above only the action 23 one
        // qualifies, even with slot 2 set as well; in the action 24 row slot 2 is the one taken.
        if (w.s4 && w.action != 24 && (w.action == 23 || !w.s2)) {
            EXPECT_EQ(s.f.get8(A + SLOT_4), 0u) << "slot 4 used up";
        }
        // Slot 3 is compared with its starting value: in the first row it must still be 1 after
        // slot 2 has answered, ready for a later run.
        if (w.s2 && w.action != 23) {
            EXPECT_EQ(s.f.get8(A + SLOT_2), 0u);
            EXPECT_EQ(s.f.get8(A + SLOT_3), w.s3) << "slot 3 waits";
        }
        // Action 161 is the only row with two calls, and the second one receives the box request
        // in R5.
        if (w.calls.size() == 2) {
            const uint32_t b = game::BOX_REQUEST;
            EXPECT_EQ(gt_hex(s.f.calls[1].r[5]), gt_hex(b));
            EXPECT_EQ(s.f.get8(b + 4), 184u);
            EXPECT_EQ(s.f.get8(b + 5), 28u);
            // Nine signed 16-bit values at +6 to +22, the last of them ending the 24 filled bytes;
            // 0xFFF0 is -16 and 0xFFE0 is -32.
            const uint16_t want[] = {8, 0xFFF0, 0, 32, 16, 8, 0, 0xFFE0, 0};
            for (uint32_t k = 0; k < 9; ++k) EXPECT_EQ(s.f.get16(b + 6 + 2 * k), want[k]) << "+" << 6 + 2 * k;
        }
    }
}

// 0x0001 reaches the same callee with or without 0x0020 held, while 0x0004 has one callee for each
// case. A held 0x0002 has its own callee even with both buttons pressed.
TEST(St112KindBChecks, AirAttacks) {
    struct row {
        uint16_t held, pressed;
        uint32_t to;
    } rows[] = {
        {0x0002, 5, game::F_0606AED8}, {0x0020, 1, game::F_0606B100}, {0x0020, 4, game::F_0606B0DE},
        {0, 1, game::F_0606B100},      {0, 4, game::F_0606B0BC},      {0x0020, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.held) + " " + gt_hex(w.pressed));
        check_world s{{game::F_0606AED8, game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC}};
        s.f.put16(A + act::HELD, w.held);
        s.f.put16(A + act::PRESSED, w.pressed);
        s.f.c.r[4] = A;
        s.f.run(st112::F_060A5DF4);
        EXPECT_EQ(s.calls(), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        EXPECT_EQ(s.f.c.r[0], w.to ? 1u : 0u);
    }
}

// The button bit and the slot choose the move together: slot 14 gives S218 with 0x0001 but S219
// with 0x0004. Slot 14 also sets facing 0 and slot 15 facing 1, while slots 1 and 8 leave the
// facing as it was.
TEST(St112KindBChecks, SpecialMoves) {
    constexpr uint32_t S218 = st112::F_060A5422, S216 = st112::F_060A538C, S219 = st112::F_060A544E,
                       S217 = st112::F_060A53F4, S222 = st112::F_060A54FA, S46 = game::F_0606C55E;
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t s1, s8, s14, s15;
        uint16_t changed;
        // A zero in cleared means that no slot is used up, which is free to use because no slot
        // lies at offset 0.
        uint32_t to, cleared;
        int facing;
    } rows[] = {
        {"slot 1 wins", 0, 1, 1, 1, 1, 0x1005, S46, SLOT_1, -1},
        {"0x0001: slot 14 before 15", 0, 0, 0, 1, 1, 0x0001, S218, SLOT_14, 0},
        {"0x0001: slot 15", 0, 0, 0, 0, 1, 0x0001, S218, SLOT_15, 1},
        {"0x0001: slot 8", 0, 0, 1, 0, 0, 0x0001, S216, SLOT_8, -1},
        {"0x0004: slot 8", 0, 0, 1, 0, 0, 0x0004, S217, SLOT_8, -1},
        {"0x1000 with slot 8 only: none", 0, 0, 1, 0, 0, 0x1000, 0, 0, -1},
        {"0x0001 and 0x1000, slot 15: action 218", 0, 0, 0, 0, 1, 0x1001, S218, SLOT_15, 1},
        {"0x0004 and 0x1000, slot 14: the 32-point move", 0, 0, 0, 1, 0, 0x1004, S219, SLOT_14, 0},
        {"0x0001 and 0x1000, slot 14: action 218", 0, 0, 0, 1, 0, 0x1001, S218, SLOT_14, 0},
        {"0x1000: slot 15's 64-point move", 0, 0, 0, 0, 1, 0x1000, S222, SLOT_15, 1},
        {"0x0004 unanswered: 0x1000 not looked at", 0, 0, 0, 0, 0, 0x1004, 0, 0, -1},
        {"no button: none", 0, 0, 1, 1, 1, 0, 0, 0, -1},
        {"entered at the 0x0004 tests", 0x060A5F3A, 0, 1, 0, 0, 0, S217, SLOT_8, -1},
        {"entered at slot 8's answer to 0x0004", 0x060A5F6C, 0, 0, 0, 0, 0, S217, SLOT_8, -1},
        {"entered at the 0x0001 tests", 0x060A5ED8, 0, 0, 0, 1, 0x0001, S218, SLOT_15, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        check_world s{{S218, S216, S219, S217, S222, S46}};
        s.f.put8(A + SLOT_1, w.s1);
        s.f.put8(A + SLOT_8, w.s8);
        s.f.put8(A + SLOT_14, w.s14);
        s.f.put8(A + SLOT_15, w.s15);
        s.f.put16(A + act::CHANGED, w.changed);
        s.f.put8(A + act::FACING, 0x7F);
        // An entry of 0 in the row stands for the whole routine; other values are addresses inside
        // it.
        if (w.entry == 0) {
            s.f.c.r[4] = A;
            s.f.run(st112::F_060A5E7A);
        } else {
            const uint32_t top = s.f.c.r[15];
            // R3 points 288 bytes into the record, 6 below slot 1, and R4, R6 and R7 hold slots
            // 15, 14 and 8. Two inner rows reach S217 with no changed button at all, because the
            // test of that bit lies before their entries.
            s.f.c.r[14] = A, s.f.c.r[13] = 0, s.f.c.r[12] = 1, s.f.c.r[3] = A + 288, s.f.c.r[5] = w.changed;
            s.f.c.r[4] = w.s15, s.f.c.r[6] = w.s14, s.f.c.r[7] = w.s8;
            // The address that comes back is the last word pushed, so the exit took its return
            // address from the stack, past the 12 bytes of locals.
            EXPECT_EQ(gt_hex(s.run_inside(w.entry, {0x0A00000Eu, 0x0A00000Du, 0x0A00000Cu, 0x06001230u}, 12)),
                      "06001230");
            EXPECT_EQ(gt_hex(s.f.c.r[15]), gt_hex(top));
            EXPECT_EQ(gt_hex(s.f.c.r[12]), "0A00000C");
        }
        EXPECT_EQ(s.calls(), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        EXPECT_EQ(s.f.c.r[0], w.to ? 1u : 0u);
        if (w.cleared) {
            EXPECT_EQ(s.f.get8(A + w.cleared), 0u);
        }
        EXPECT_EQ(s.f.get8(A + act::FACING), w.facing < 0 ? 0x7Fu : (uint32_t)w.facing);
    }
    // 060A5F08 and 060A5FBA: R0 = 1 and the exit, the exit with R0.
    for (uint32_t entry : {0x060A5F08u, 0x060A5FBAu}) {
        SCOPED_TRACE(gt_hex(entry));
        check_world s{std::initializer_list<uint32_t>{}};
        s.f.c.r[0] = 0x55;
        s.run_inside(entry, {1, 2, 3, 0x06001230u}, 12);
        EXPECT_EQ(s.f.c.r[0], entry == 0x060A5F08u ? 1u : 0x55u);
        EXPECT_EQ(s.f.c.r[14], 1u);
        EXPECT_TRUE(s.calls().empty());
    }
}

// Both moves need slot 8. With 0x0005 the 0x0001 move wins over the 0x0004 one, and 0x1000 has no
// answer here.
TEST(St112KindBChecks, AirSpecial) {
    struct row {
        uint8_t s8;
        uint16_t changed;
        uint32_t to;
        bool inside;
    } rows[] = {
        {1, 0x0005, st112::F_060A548C, false},
        {1, 0x0004, st112::F_060A54C2, false},
        {1, 0x1000, 0, false},
        {0, 0x0001, 0, false},
        {1, 0x0004, st112::F_060A54C2, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.changed) + (w.inside ? " inside" : ""));
        check_world s{{st112::F_060A548C, st112::F_060A54C2}};
        s.f.put8(A + SLOT_8, w.s8);
        // For the inner entry CHANGED stays 0 in the record and the buttons go into R5, so the
        // move can come only from the register.
        s.f.put16(A + act::CHANGED, w.inside ? 0 : w.changed);
        if (w.inside) {
            s.f.c.r[14] = A, s.f.c.r[3] = 1, s.f.c.r[5] = w.changed;
            s.run_inside(0x060A5FD2, {0x0A00000Eu, 0x06001230u}, 0);
        } else {
            s.f.c.r[4] = A;
            s.f.run(st112::F_060A5FC6);
        }
        EXPECT_EQ(s.calls(), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        EXPECT_EQ(s.f.c.r[0], w.to ? 1u : 0u);
        // The slot is spent only when a move starts; in the 0x1000 row it must still be 1.
        EXPECT_EQ(s.f.get8(A + SLOT_8), w.to ? 0u : w.s8);
    }
}

}  // namespace
