// The special fighter's input checks: movement, ground attacks, airborne attacks and command specials.
#include <gtest/gtest.h>

#include <vector>

#include "special_rig.h"

namespace {

using V = std::vector<uint32_t>;
constexpr uint32_t A = spec_rig::A;

// The routines that the movement rows can expect, so a wrong pick by the check is recorded as a
// call just as the right one is, and shows up in the comparison of the call list.
const std::initializer_list<uint32_t> MOVE_SETTERS = {game::F_0606C25C, game::F_0606ADC4, game::F_0606AE20,
                                                      game::F_0606AE7C, game::F_0606AB4E, game::F_0606AAAC,
                                                      game::F_0606AAF4, game::F_0606AA5C, game::F_0606AA84,
                                                      game::F_0606AB1C, game::F_0606AA00};

// The check is entered at its top with the record address in R4, and it reads the held word,
// action, facing and crouch byte from that record. Its decision is seen through which stubbed
// setter it jumps to and what it leaves in the facing byte.
TEST(St05vsSpecialChecks, Movement) {
    struct row {
        const char *name;
        // In these rows 0x0010 is up, 0x0020 down, 0x0040 toward smaller X, 0x0080 toward larger X
        // and 0x0002 guard. The bits 0x0800, 0x2000 and 0x8000 ask for the other depth plane.
        uint16_t held;
        uint8_t action, facing, crouch;
        uint32_t want;  // 0 = no setter
        // Facing 0 looks toward larger X and 1 toward smaller X; 2 fits neither, so no turn or
        // walk follows from it. The setters are stubbed, so a changed value here was written by
        // the check itself before its jump.
        uint8_t facing_after;
    };
    // Several rows set two bits to pin down which rule comes first. 0x8002 holds a plane bit and
    // the guard and must reach F_0606C25C; 0x0032 is guard, up and down and must take guard up.
    // The action byte then blocks repeats: 0x0020 crouches from action 16 but does nothing from
    // action 20.
    const row rows[] = {
        {"depth plane over the guard", 0x8002, 16, 0, 0, game::F_0606C25C, 0},
        {"depth plane 0x2000", 0x2000, 16, 0, 0, game::F_0606C25C, 0},
        {"depth plane 0x0800", 0x0800, 16, 0, 0, game::F_0606C25C, 0},
        {"guard up", 0x0012, 16, 0, 0, game::F_0606AE20, 0},
        {"guard down", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"guard up and down: up wins", 0x0032, 16, 0, 0, game::F_0606AE20, 0},
        {"guard", 0x0002, 16, 0, 0, game::F_0606ADC4, 0},
        {"jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"up while jumping: nothing", 0x0010, 25, 0, 0, 0, 0},
        {"up and down while jumping crouches", 0x0030, 25, 0, 0, game::F_0606AA5C, 0},
        {"turn toward larger X", 0x0080, 16, 1, 0, game::F_0606AAAC, 0},
        {"turn toward smaller X", 0x0040, 16, 0, 0, game::F_0606AAAC, 1},
        {"turning: no second turn", 0x0040, 17, 0, 0, 0, 0},
        {"turning, crouched, turns crouched", 0x0040, 17, 0, 1, game::F_0606AAF4, 1},
        {"crouched turn", 0x00A0, 20, 1, 1, game::F_0606AAF4, 0},
        {"crouched turn not again in 19", 0x00A0, 19, 1, 1, 0, 1},
        {"crouch", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"crouching: no second crouch", 0x0020, 20, 0, 0, 0, 0},
        {"rise", 0x0000, 20, 0, 1, game::F_0606AA84, 0},
        {"rising: no second rise", 0x0000, 21, 0, 1, 0, 0},
        {"walk facing larger X", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"walk facing smaller X", 0x0040, 16, 1, 0, game::F_0606AB1C, 1},
        {"walk from action 1", 0x0080, 1, 0, 0, game::F_0606AB1C, 0},
        {"no walk from action 18", 0x0080, 18, 0, 0, 0, 0},
        {"diagonal up is a jump", 0x0090, 16, 0, 0, game::F_0606AB4E, 0},
        {"facing 2 never turns or walks", 0x0080, 16, 2, 0, 0, 2},
        {"facing 2 never turns crouched", 0x0060, 16, 2, 1, 0, 2},
        {"walking, released: stand", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"walking on", 0x0080, 22, 0, 0, 0, 0},
        {"walking, the other way: turn", 0x0040, 22, 0, 0, game::F_0606AAAC, 1},
        {"walking, a button only: stand", 0x0101, 22, 0, 0, game::F_0606AA00, 0},
        {"crouch byte 2: no crouch rule", 0x0020, 16, 0, 2, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // A new rig for each row keeps the recorded calls and the record's bytes of one row out of
        // the next.
        spec_rig r;
        r.stubs(MOVE_SETTERS);
        r.f.put16(A + act::HELD, w.held);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::CROUCH, w.crouch);
        r.f.c.r[4] = A;
        r.f.run(st05vs::F_0609B47E);
        // The whole call list is compared, so a second setter after the right one fails the row as
        // well. A want of 0 stands for an empty list.
        EXPECT_EQ(r.called(), w.want ? V{w.want} : V{});
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        if (w.want) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
            // The check has to undo its push of R14 before it jumps, because the setter returns
            // straight to the check's caller and would otherwise run with a shifted stack.
            EXPECT_EQ(gt_hex(r.f.calls[0].r[15]), gt_hex(GT_STACK_TOP)) << "R14 popped before the jump";
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(r.f.c.pr)) << "a tail jump";
        }
    }
}

// The inner entries start at their rules with the loaded registers, whatever the record says.
TEST(St05vsSpecialChecks, MovementInnerEntries) {
    // The last four inputs travel in registers here: held in R5, action in R6, facing in R7 and
    // the crouch byte in R14.
    struct row {
        const char *name;
        uint32_t entry, held, action, facing, crouch, want;
    };
    // The inputs are picked so that a skipped rule would have answered differently. With held
    // 0x0002 the full check would guard, but entered at F_0609B526 with action 22 it must reach
    // the stand setter F_0606AA00. At F_0609B604 held 0x0020 no longer crouches, so nothing is
    // called.
    const row rows[] = {
        {"with R14 pushed", st05vs::F_0609B480, 0x0010, 16, 0, 0, game::F_0606AB4E},
        {"standing turn", st05vs::F_0609B526, 0x0040, 16, 0, 0, game::F_0606AAAC},
        {"standing turn skips the guard", st05vs::F_0609B526, 0x0002, 22, 0, 0, game::F_0606AA00},
        {"crouched turn", st05vs::F_0609B552, 0x0040, 16, 0, 1, game::F_0606AAF4},
        {"crouched turn skips the standing one", st05vs::F_0609B552, 0x0040, 16, 0, 0, 0},
        {"walk", st05vs::F_0609B604, 0x0080, 16, 0, 0, game::F_0606AB1C},
        {"walk skips the crouch", st05vs::F_0609B604, 0x0020, 22, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        spec_rig r;
        r.stubs(MOVE_SETTERS);
        // The record holds what the registers do not: only the entry at R14 pushed reads it.
        r.f.put16(A + act::HELD, w.entry == st05vs::F_0609B480 ? w.held : 0);
        // For the later entries the record says action 0 and nothing held, so code that went back
        // to the record instead of using its registers would pick another setter and fail the row.
        r.f.put8(A + act::ACTION, w.entry == st05vs::F_0609B480 ? w.action : 0);
        // These entries lie behind the push of R14, so the test makes that push itself. The canary
        // in the slot is what the check must pop back into R14 on its way out.
        r.f.c.r[15] -= 4;
        r.f.put32(r.f.c.r[15], GT_CANARY + 14);
        r.f.c.r[4] = A, r.f.c.r[5] = w.held, r.f.c.r[6] = w.action, r.f.c.r[7] = w.facing,
        r.f.c.r[14] = w.crouch;
        // The stack and registers were laid out by hand above, so the entry is started as it
        // stands through run_raw, not with the plain call used for the routine's top.
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.called(), w.want ? V{w.want} : V{});
        // One longword was pushed, so R15 must end exactly at the top of the stack, also on the
        // rows where no setter is called and the check returns by itself.
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), gt_hex(GT_CANARY + 14));
    }
}

// Two of the stage's own moves, the GAME.BIN attack setters and, last, the box service F_0606E0E0.
// The box service is listed because the boxed attack makes two calls, and the rows compare both in
// order.
const std::initializer_list<uint32_t> GROUND_MOVES = {
    st05vs::F_0609AC3E, st05vs::F_0609AC70, game::F_0606AF0C, game::F_0606AF3E, game::F_0606AF70,
    game::F_0606AFA2,   game::F_0606AFD4,   game::F_0606B058, game::F_0606E0E0};

// The check looks first at the command-done bytes of slots 2 to 4, then at the held directions
// together with the pressed buttons. R0 reports whether an attack was started.
TEST(St05vsSpecialChecks, GroundAttack) {
    struct row {
        const char *name;
        uint8_t action;
        // The done bytes of command slots 2, 3 and 4 before the run. A byte of exactly 1 means the
        // command is complete; the row with 2 shows that other nonzero values are neither accepted
        // nor cleared.
        uint8_t d2, d3, d4;
        uint16_t held, pressed;
        V want;
        uint32_t r0;
        // Facing starts at 5, a value the check does not write, so 5 afterwards means untouched.
        // Slot 2 must leave 0 and slot 3 must leave 1, while slot 4 and the button attacks keep
        // the 5.
        uint8_t facing_after, d2_after, d3_after, d4_after;
    };
    const uint32_t AC3E = st05vs::F_0609AC3E, AC70 = st05vs::F_0609AC70;
    // The action decides which slots count. In 23 slots 2 and 3 are passed over and keep their 1,
    // and slot 4 is consumed. In 24 it is the other way round: with slot 4 complete and button
    // 0x01 pressed, the slot stays 1 and the button attack F_0606AF70 starts. Down outranks the
    // horizontals, so 0xA0 acts like 0x20, and 0xC0, both horizontals at once, matches no rule.
    const row rows[] = {
        {"slot 2 before slot 3", 16, 1, 1, 0, 0, 0, {AC3E}, 1, 0, 0, 1, 0},
        {"slot 3 turns to smaller X", 16, 0, 1, 0, 0, 0, {AC3E}, 1, 1, 0, 0, 0},
        {"slot 4", 16, 0, 0, 1, 0, 0, {AC70}, 1, 5, 0, 0, 0},
        {"in action 23: slots 2 and 3 kept, slot 4 taken", 23, 1, 1, 1, 0, 0, {AC70}, 1, 5, 1, 1, 0},
        {"in action 24: slot 2 taken", 24, 1, 0, 1, 0, 0, {AC3E}, 1, 0, 0, 0, 1},
        {"in action 24: slot 4 not looked at", 24, 0, 0, 1, 0, 1, {game::F_0606AF70}, 1, 5, 0, 0, 1},
        {"a done byte of 2 is not consumed", 16, 2, 0, 0, 0, 0, {}, 0, 5, 2, 0, 0},
        {"no direction, 0x01", 16, 0, 0, 0, 0, 1, {game::F_0606AF70}, 1, 5, 0, 0, 0},
        {"no direction, 0x04", 16, 0, 0, 0, 0, 4, {game::F_0606AF0C}, 1, 5, 0, 0, 0},
        {"no direction, both: 0x01 wins", 16, 0, 0, 0, 0, 5, {game::F_0606AF70}, 1, 5, 0, 0, 0},
        {"no direction, no button", 16, 0, 0, 0, 0, 0, {}, 0, 5, 0, 0, 0},
        {"a button held, not pressed", 16, 0, 0, 0, 0x0001, 0, {}, 0, 5, 0, 0, 0},
        {"toward, 0x01", 16, 0, 0, 0, 0x80, 1, {game::F_0606AFA2}, 1, 5, 0, 0, 0},
        {"away, 0x04: the boxed attack",
         16,
         0,
         0,
         0,
         0x40,
         4,
         {game::F_0606AF3E, game::F_0606E0E0},
         1,
         5,
         0,
         0,
         0},
        {"down, 0x01", 16, 0, 0, 0, 0x20, 1, {game::F_0606B058}, 1, 5, 0, 0, 0},
        {"down, 0x04", 16, 0, 0, 0, 0x20, 4, {game::F_0606AFD4}, 1, 5, 0, 0, 0},
        {"down and toward, 0x01", 16, 0, 0, 0, 0xA0, 1, {game::F_0606B058}, 1, 5, 0, 0, 0},
        {"down and up, 0x04", 16, 0, 0, 0, 0x30, 4, {game::F_0606AFD4}, 1, 5, 0, 0, 0},
        {"up alone, 0x01", 16, 0, 0, 0, 0x10, 1, {}, 0, 5, 0, 0, 0},
        {"up and toward, 0x01", 16, 0, 0, 0, 0x90, 1, {}, 0, 5, 0, 0, 0},
        {"both horizontals, 0x01", 16, 0, 0, 0, 0xC0, 1, {}, 0, 5, 0, 0, 0},
        {"down, no button", 16, 0, 0, 0, 0x20, 0, {}, 0, 5, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        spec_rig r;
        r.stubs(GROUND_MOVES);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, 5);
        r.f.put8(A + spec_done(2), w.d2);
        r.f.put8(A + spec_done(3), w.d3);
        r.f.put8(A + spec_done(4), w.d4);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        // The request area starts as 0xEE, not zero, so that a write of zero would also be a
        // visible change.
        r.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        r.f.c.r[4] = A;
        r.f.run(st05vs::F_0609B63E);
        EXPECT_EQ(r.f.c.r[0], w.r0);
        EXPECT_EQ(r.called(), w.want);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        EXPECT_EQ(r.f.get8(A + spec_done(2)), w.d2_after);
        EXPECT_EQ(r.f.get8(A + spec_done(3)), w.d3_after);
        EXPECT_EQ(r.f.get8(A + spec_done(4)), w.d4_after);
        // The absolute value routine takes a plain number in R4, so it is left out; the moves and
        // the box service must get the fighter's record there.
        for (const call_rec &k : r.f.calls)
            if (k.addr != k0::F_0601BBBC) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
            }
        // Writes are allowed in the fighter's 440-byte record and the 24-byte box request. A store
        // anywhere else in RAM fails the row.
        r.f.expect_ram_only({{A, A + 440}, {game::BOX_REQUEST, game::BOX_REQUEST + 24}});
    }
}

// Action 161's box: the request filled after the setter and before the box service, its longword +0
// left alone.
TEST(St05vsSpecialChecks, GroundAttackBox) {
    spec_rig r;
    // Copies of the request taken inside the two stubs. Looking at it once after the run could not
    // tell whether it was filled before or after the setter.
    std::vector<uint8_t> at_setter, at_box;
    r.f.stub(game::F_0606AF3E, [&](sh2_ctx &) { at_setter = r.f.get_bytes(game::BOX_REQUEST, 24); });
    r.f.stub(game::F_0606E0E0, [&](sh2_ctx &c) {
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(game::BOX_REQUEST));
        at_box = r.f.get_bytes(game::BOX_REQUEST, 24);
    });
    r.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
    // Larger X is held here and smaller X in the table's boxed row; with button 0x04 both must
    // lead to F_0606AF3E and the box.
    r.f.put16(A + act::HELD, 0x80);
    r.f.put16(A + act::PRESSED, 4);
    r.f.c.r[4] = A;
    r.f.run(st05vs::F_0609B63E);
    EXPECT_EQ(r.f.c.r[0], 1u);
    // Still the fill pattern at the time of the setter, so the request has to be written after the
    // setter has run.
    EXPECT_EQ(at_setter, std::vector<uint8_t>(24, 0xEE));
    // Words are stored high byte first, so 0xFF, 0xF8 at offset 8 reads as -8 and 0, 24 at offset
    // 12 as 24. The first four bytes keep 0xEE because they are not written, and the zeros at the
    // end must be stored explicitly to replace the pattern.
    const std::vector<uint8_t> want = {0xEE, 0xEE, 0xEE, 0xEE, 184, 26, 0, 8,  0xFF, 0xF8, 0, 0,
                                       0,    24,   0,    8,    0,   8,  0, 32, 0,    0,    0, 0};
    EXPECT_EQ(at_box, want);
}

TEST(St05vsSpecialChecks, GroundAttackInnerEntries) {
    struct row {
        const char *name;
        // The held directions are passed in R13, while the pressed word still comes from the
        // record.
        uint32_t entry, held_r13, pressed;
        V want;
    };
    const row rows[] = {
        {"direction rules skip the done bytes", st05vs::F_0609B704, 0x00, 1, {game::F_0606AF70}},
        {"down rules", st05vs::F_0609B744, 0x20, 4, {game::F_0606AFD4}},
        {"down rules without down", st05vs::F_0609B744, 0x80, 1, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        spec_rig r;
        r.stubs(GROUND_MOVES);
        // Slot 2 is complete in every row. From the routine's top that would start the slot's move
        // and clear the byte; these entries lie past that test, so the byte must still be 1 at the
        // end.
        r.f.put8(A + spec_done(2), 1);
        r.f.put16(A + act::PRESSED, w.pressed);
        // The frame as the routine's own start would have pushed it: R14 first, R11 and then the
        // return address last. Each register slot holds its own canary, so a pop in the wrong
        // order shows.
        const uint32_t frame[5] = {GT_CANARY + 14, GT_CANARY + 13, GT_CANARY + 12, GT_CANARY + 11,
                                   SH2_SENTINEL_PR};
        for (uint32_t v : frame) r.f.c.r[15] -= 4, r.f.put32(r.f.c.r[15], v);
        // One more longword below the saved PR, which the routine drops before it pops the frame.
        // R12 and R11 then stand for the constants 0 and 1 that the code after these entries
        // relies on.
        r.f.c.r[15] -= 4;
        r.f.c.r[14] = A, r.f.c.r[13] = w.held_r13, r.f.c.r[12] = 0, r.f.c.r[11] = 1;
        // With PR at 0 the routine can get back to the test only through the return address saved
        // in the frame.
        r.f.c.pr = 0;
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.called(), w.want);
        EXPECT_EQ(r.f.c.r[0], w.want.empty() ? 0u : 1u);
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(r.f.get8(A + spec_done(2)), 1u);
        EXPECT_EQ(gt_hex(r.f.c.r[11]), gt_hex(GT_CANARY + 11));
    }
}

TEST(St05vsSpecialChecks, Airborne) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t want;
    };
    // Guard is tested first and in the held word: 0x0002 in the pressed word starts nothing.
    // Button 0x01 beats 0x04, and down matters to 0x04 alone, which changes from F_0606B0BC to
    // F_0606B0DE; 0x01 gives F_0606B100 either way.
    const row rows[] = {
        {"guard", 0x0002, 0x0001, game::F_0606AED8},
        {"guard with down", 0x0022, 0x0000, game::F_0606AED8},
        {"down, 0x01: the same as without", 0x0020, 0x0001, game::F_0606B100},
        {"down, 0x04", 0x0020, 0x0004, game::F_0606B0DE},
        {"down, both: 0x01 wins", 0x0020, 0x0005, game::F_0606B100},
        {"0x01", 0x0000, 0x0001, game::F_0606B100},
        {"0x04", 0x0080, 0x0004, game::F_0606B0BC},
        {"down, nothing pressed", 0x0020, 0x0000, 0},
        {"nothing pressed", 0x0000, 0x0002, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        spec_rig r;
        r.stubs({game::F_0606AED8, game::F_0606B0BC, game::F_0606B0DE, game::F_0606B100});
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.c.r[4] = A;
        r.f.run(st05vs::F_0609B7D6);
        EXPECT_EQ(r.f.c.r[0], w.want ? 1u : 0u);
        EXPECT_EQ(r.called(), w.want ? V{w.want} : V{});
        if (w.want) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
    }
}

const std::initializer_list<uint32_t> SPECIALS = {game::F_0606C55E,   st05vs::F_0609ACD6, st05vs::F_0609AD1C,
                                                  st05vs::F_0609ADA0, st05vs::F_0609ADD2, st05vs::F_0609AE04,
                                                  st05vs::F_0609AE30};

// A special needs a completed command slot and, apart from slot 1, its button in the changed word.
// The check starts at most one special and clears the done byte of the slot it used.
TEST(St05vsSpecialChecks, CommandSpecial) {
    struct row {
        const char *name;
        uint16_t changed;
        std::vector<uint32_t> set;  // the slots whose done byte is 1
        uint32_t want;              // 0 = none
        // The paired slots carry the direction: 8, 12 and 14 set facing 0, while 9, 13 and 15 set
        // 1. Slots 1 and 10 leave the byte as it was.
        int facing;                 // -1: unchanged (5)
        uint32_t consumed;          // the slot cleared
    };
    // The groups are tried in the order 0x01, 0x04, 0x1000, and a group without a completed slot
    // falls through to the next. With 0x0005 and slot 14, the 0x01 group finds nothing and the
    // 0x04 group starts F_0609AE04. The slots are shared but ranked differently: 0x01 tries 8, 9,
    // 12, 13, while 0x04 tries 14 and 15 before those four.
    const row rows[] = {
        {"slot 1 before everything", 0x0001, {1, 8}, game::F_0606C55E, -1, 1},
        {"0x01: slot 8", 0x0001, {8, 9, 12}, st05vs::F_0609ACD6, 0, 8},
        {"0x01: slot 9", 0x0001, {9, 12}, st05vs::F_0609ACD6, 1, 9},
        {"0x01: slot 12", 0x0001, {12, 13}, st05vs::F_0609ADA0, 0, 12},
        {"0x01: slot 13", 0x0001, {13}, st05vs::F_0609ADA0, 1, 13},
        {"0x01 without a slot goes on to 0x04", 0x0005, {14}, st05vs::F_0609AE04, 0, 14},
        {"0x04: slot 14", 0x0004, {14, 15, 8}, st05vs::F_0609AE04, 0, 14},
        {"0x04: slot 15", 0x0004, {15, 8}, st05vs::F_0609AE04, 1, 15},
        {"0x04: slot 8 starts 217, not 216", 0x0004, {8, 9}, st05vs::F_0609AD1C, 0, 8},
        {"0x04: slot 9", 0x0004, {9, 12}, st05vs::F_0609AD1C, 1, 9},
        {"0x04: slot 12", 0x0004, {12, 13}, st05vs::F_0609ADD2, 0, 12},
        {"0x04: slot 13", 0x0004, {13}, st05vs::F_0609ADD2, 1, 13},
        {"0x1000: slot 10", 0x1000, {10}, st05vs::F_0609AE30, -1, 10},
        {"0x1000 with the others empty", 0x1005, {10}, st05vs::F_0609AE30, -1, 10},
        {"slot 10 needs 0x1000", 0x0004, {10}, 0, -1, 0},
        {"slot 14 needs 0x04", 0x0001, {14, 15}, 0, -1, 0},
        {"0x1000 does not take slot 8", 0x1000, {8}, 0, -1, 0},
        {"nothing changed", 0x0000, {8, 9, 12, 13, 14, 15, 10}, 0, -1, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        spec_rig r;
        std::vector<uint32_t> facing_at_call;
        // Each stub notes the facing byte at the moment of the call, since a special that starts
        // with the old facing would be wrong even if the byte were corrected afterwards.
        for (uint32_t fn : SPECIALS)
            r.f.stub(fn, [&](sh2_ctx &) { facing_at_call.push_back(r.f.get8(A + act::FACING)); });
        r.f.put8(A + act::FACING, 5);
        r.f.put16(A + act::CHANGED, w.changed);
        for (uint32_t s : w.set) r.f.put8(A + spec_done(s), 1);
        r.f.c.r[4] = A;
        r.f.run(st05vs::F_0609B85C);
        EXPECT_EQ(r.f.c.r[0], w.want ? 1u : 0u);
        EXPECT_EQ(r.called(), w.want ? V{w.want} : V{});
        if (w.want) {
            EXPECT_EQ(facing_at_call, V{w.facing < 0 ? 5u : (uint32_t)w.facing})
                << "facing set before the call";
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        // Of the completed slots just the consumed one may be cleared. With {14, 15, 8} and
        // 0x0004, slot 14 drops to 0 while 15 and 8 stay complete for a later check.
        for (uint32_t s : w.set)
            EXPECT_EQ(r.f.get8(A + spec_done(s)), s == w.consumed ? 0u : 1u) << "slot " << s;
        r.f.expect_ram_only({{A, A + 440}});
    }
}

// The inner entries of the button groups take the changed word in R4, not from the record.
TEST(St05vsSpecialChecks, CommandSpecialInnerEntries) {
    struct row {
        const char *name;
        uint32_t entry, r4;
        std::vector<uint32_t> set;
        uint32_t want;
    };
    // Most rows also complete a slot that lies before the entry. Entered at slot 12 with 9 and 12
    // set, the code must start F_0609ADA0; had it looked at slot 9 it would have started
    // F_0609ACD6. The first row has no button at all, because slot 1 does not ask for one.
    const row rows[] = {
        {"slot 1 test", st05vs::F_0609B866, 0, {1}, game::F_0606C55E},
        {"0x01 group", st05vs::F_0609B8B6, 0x0001, {8}, st05vs::F_0609ACD6},
        {"0x01 group from slot 9", st05vs::F_0609B8CA, 0x0001, {8, 9}, st05vs::F_0609ACD6},
        {"0x01 group from slot 12", st05vs::F_0609B8E8, 0x0001, {9, 12}, st05vs::F_0609ADA0},
        {"0x01 group from slot 13", st05vs::F_0609B8FE, 0x0001, {12, 13}, st05vs::F_0609ADA0},
        {"0x04 group", st05vs::F_0609B91A, 0x0004, {14}, st05vs::F_0609AE04},
        {"0x04 group from slot 15", st05vs::F_0609B92A, 0x0004, {14, 15}, st05vs::F_0609AE04},
        {"0x04 group from slot 8", st05vs::F_0609B94C, 0x0004, {15, 8}, st05vs::F_0609AD1C},
        {"0x1000 test", st05vs::F_0609B9A4, 0x1000, {14, 10}, st05vs::F_0609AE30},
        {"0x1000 test, nothing", st05vs::F_0609B9A4, 0x0004, {14}, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        spec_rig r;
        r.stubs(SPECIALS);
        for (uint32_t s : w.set) r.f.put8(A + spec_done(s), 1);
        // Three saved registers and the return address, pushed in the routine's own order; the 16
        // bytes taken below them are its locals, which must be released before the pops.
        const uint32_t frame[4] = {GT_CANARY + 14, GT_CANARY + 13, GT_CANARY + 12, SH2_SENTINEL_PR};
        for (uint32_t v : frame) r.f.c.r[15] -= 4, r.f.put32(r.f.c.r[15], v);
        r.f.c.r[15] -= 16;
        // The code after these entries uses R13 as 0 and R12 as 1, so both must be loaded along
        // with the record in R14.
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[12] = 1, r.f.c.r[4] = w.r4;
        r.f.c.pr = 0;
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.called(), w.want ? V{w.want} : V{});
        EXPECT_EQ(r.f.c.r[0], w.want ? 1u : 0u);
        // Whether a special starts or not, the locals and the four saved longwords must be gone
        // and R14 back to the caller's value.
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), gt_hex(GT_CANARY + 14));
    }
}

}  // namespace
