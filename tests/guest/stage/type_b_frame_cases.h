// The per-frame routines of ST043.BIN's type B character, which ST043.BIN holds at the model's addresses
// and ST103.BIN (its type B) 0x42C higher, one body for both
// (guest/common/stage_held_st043_type_b_frame.cpp): the command recogniser, the movement, command, button and
// sequence checks, the check dispatcher, the motion step and the action step. Each module's test names its
// module and shift and runs these cases; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st043/st043.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_type_b_frame_cases {

// Each case zeroes the 440 bytes from here before it sets up a row, so a field the row does not
// write reads as 0 and nothing carries over.
constexpr uint32_t A = 0x060C6000u;  // the actor

// Joins the addresses of the recorded calls in call order, so one string compare checks which
// routines ran, how often and in what order, and a failure prints them readably. No calls give an
// empty string, which is what the rows that expect no call compare against.
inline std::string names(const std::vector<call_rec> &v) {
    std::string s;
    for (const call_rec &r : v) s += gt_hex(r.addr) + " ";
    return s;
}
// The same text for a list of expected addresses; the two overloads must format alike, down to the
// trailing space, or equal lists would compare as different.
inline std::string names(const std::vector<uint32_t> &v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}

// The recogniser must call F_0606CE6E once and then F_0606925C seven times, for slots 8 to 14.
// Both stubs overwrite R4, so the actor reaches the next call only if the code loads it again from
// a copy it kept.
inline void recogniser_slots(const stage_held_at &kind) {
    guest_fixture f(kind.m);
    f.fill(A, A + 440, 0);
    f.stub(game::F_0606CE6E, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });  // the argument register spent
    f.stub(game::F_0606925C, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
    f.c.r[4] = A;
    f.run(kind.at(0x060A363E));
    // The pairs are R6 (the slot) and R5 (an address), in call order. The addresses do not go
    // through kind.at, so both modules are expected to pass the very same values.
    const uint32_t want[][2] = {{8, 0x06092C50},  {9, 0x06092CFE},  {10, 0x06092CBC}, {11, 0x06092CD4},
                                {12, 0x06092FC2}, {13, 0x06092FE0}, {14, 0x06092CEC}};
    // This has to stop the case, because the loops below index calls 0 to 7 and would run past the
    // end of a shorter list.
    ASSERT_EQ(f.calls.size(), 8u);
    EXPECT_EQ(f.calls[0].addr, game::F_0606CE6E);
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(gt_hex(f.calls[i].r[4]), gt_hex(A));
    // Call 0 is F_0606CE6E, so row i of the table belongs to call i + 1.
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.calls[i + 1].addr, game::F_0606925C);
        EXPECT_EQ(f.calls[i + 1].r[6], want[i][0]);
        EXPECT_EQ(gt_hex(f.calls[i + 1].r[5]), gt_hex(want[i][1]));
    }
}

// with_inner: the module has the entry past the pushes (the model's 060A3696) too.
inline void movement(const stage_held_at &kind, bool with_inner) {
    // A row gives the actor's state, the held word and the one routine the movement check may go
    // to. Targets written with kind.at lie in the module and shift with it; the game:: ones are
    // the same for both modules.
    struct row {
        const char *name;
        uint8_t action, facing, posture;
        uint16_t held;
        uint32_t to;  // 0 = returns
        uint8_t facing_after;
    };
    // The order of the tests shows in the rows with several bits. 0x0812 holds a lane bit along
    // with 0x0010 and 0x0002, and only the lane routine runs. 0x0032 holds 0x0002, 0x0010 and
    // 0x0020 and goes to the upward dash, so the dash test comes before jump and crouch, and up
    // comes before down.
    const row rows[] = {
        {"lane bit 0x0800 first", 0, 0, 0, 0x0812, kind.at(st043::F_0609FF40), 0},
        {"lane bit 0x2000", 0, 0, 0, 0x2000, kind.at(st043::F_0609FF40), 0},
        {"lane bit 0x8000", 0, 0, 0, 0x8000, kind.at(st043::F_0609FF40), 0},
        {"dash up", 0, 0, 0, 0x0032, game::F_0606AE20, 0},
        {"dash down", 0, 0, 0, 0x0022, game::F_0606AE7C, 0},
        {"dash", 0, 0, 0, 0x0002, game::F_0606ADC4, 0},
        {"jump", 0, 0, 0, 0x0010, game::F_0606AB4E, 0},
        {"no jump while jumping: turn", 25, 0, 0, 0x0050, game::F_0606AAAC, 1},
        {"upright turn to 1", 0, 0, 0, 0x0040, game::F_0606AAAC, 1},
        {"upright turn to 0", 0, 1, 0, 0x0080, game::F_0606AAAC, 0},
        {"no turn in 17: walk rules", 17, 0, 0, 0x0040, 0, 0},
        {"crouched turn to 1", 0, 0, 1, 0x0060, game::F_0606AAF4, 1},
        {"crouched turn to 0", 0, 1, 1, 0x00A0, game::F_0606AAF4, 0},
        {"no crouched turn in 19: rise test", 19, 0, 1, 0x0040, game::F_0606AA84, 0},
        {"crouch", 0, 0, 0, 0x0020, game::F_0606AA5C, 0},
        {"already crouching", 20, 0, 0, 0x0020, 0, 0},
        {"rise", 0, 0, 1, 0x0000, game::F_0606AA84, 0},
        {"stays crouched", 0, 0, 1, 0x0020, 0, 0},
        {"walk from 16, facing 0", 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"walk from 1, facing 1", 1, 1, 0, 0x0040, game::F_0606AB1C, 1},
        {"no walk from 0", 0, 0, 0, 0x0080, 0, 0},
        {"facing 2 neither turns nor walks", 16, 2, 0, 0x0040, 0, 2},
        {"stop walking", 22, 0, 0, 0x0100, game::F_0606AA00, 0},
        {"walking on", 22, 0, 0, 0x0080, 0, 0},
    };
    // The second pass repeats the rows from the inner entry, which has to choose the same routine
    // and leave the same facing as the full entry.
    for (int inner = 0; inner < (with_inner ? 2 : 1); ++inner) {
        for (const row &w : rows) {
            SCOPED_TRACE(std::string(w.name) + (inner ? " (060A3696)" : ""));
            guest_fixture f(kind.m);
            f.fill(A, A + 440, 0);
            f.put8(A + act::ACTION, w.action);
            f.put8(A + act::FACING, w.facing);
            f.put8(A + act::CROUCH, w.posture);
            // On the inner pass the word in memory is 0 and the row's value is only in R5, so code
            // that read the field again would fail the rows that depend on a held bit.
            f.put16(A + act::HELD, inner ? 0 : w.held);
            // Each possible target is stubbed, not just the expected one, so a wrong choice shows
            // up as a recorded address in the compare instead of running the real routine.
            for (uint32_t t : {kind.at(st043::F_0609FF40), game::F_0606AE20, game::F_0606AE7C,
                               game::F_0606ADC4, game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4,
                               game::F_0606AA5C, game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00})
                f.stub(t);
            f.c.r[4] = A;
            if (inner) {
                // This builds the state the skipped prologue would leave: R14 saved on the stack,
                // the held word in R5 and a constant in R3. The old R14 is kept so that the pop
                // can be checked afterwards.
                const uint32_t pr = f.c.pr, r14 = f.c.r[14];
                f.c.r[15] -= 4;
                f.put32(f.c.r[15], r14);
                // A junk value, so R14 can match the saved one at the end only if the code really
                // popped it.
                f.c.r[14] = 0x0E0E0E0Eu;
                f.c.r[5] = w.held;
                // The mask of the three lane bits, 0x8000 + 0x2000 + 0x0800. The prologue has it
                // loaded by this point, so the entry needs it from the caller.
                f.c.r[3] = 0xA800u;
                EXPECT_EQ(gt_hex(f.run_raw(kind.at(0x060A3696))), gt_hex(pr));
                EXPECT_EQ(f.c.r[14], r14);
            } else {
                f.run(kind.at(0x060A368C));
            }
            EXPECT_EQ(names(f.calls), w.to ? names(std::vector<uint32_t>{w.to}) : std::string());
            for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            // The stubs write nothing, so a changed facing comes from the movement check itself:
            // for a turn it stores the new facing as well as calling the turn routine.
            EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
            // The facing byte is the only actor field the check may change; a stray write
            // elsewhere fails here even when the right routine was called.
            f.expect_ram_only({{A + act::FACING, A + act::FACING + 1}});
        }
    }
}

// box22: the last word of the box of action 161 (8 in the model; a copy may write another); with_inner:
// the module has the entry past the five pushes (the model's 060A384C) too.
inline void commands(const stage_held_at &kind, uint16_t box22 = 8, bool with_inner = false) {
    // Outside the values 0 and 1 that the check writes as facing, so it cannot be mistaken for an
    // expected one.
    constexpr uint32_t NONE = 0xFF;
    // s2, s3 and s4 are the completed bytes of slots 2, 3 and 4 before the call, and the _after
    // fields are what must be left. Only the slot that was acted on is cleared; the others keep
    // their value for a later frame.
    struct row {
        const char *name;
        uint8_t action;
        uint8_t s2, s3, s4;
        uint16_t held, pressed;
        int16_t gauge, max;
        std::vector<uint32_t> calls;
        uint32_t result;
        uint32_t facing;  // NONE = unchanged (9)
        uint8_t s2_after, s3_after, s4_after;
    };
    // The two step starters are named because the slot-clearing test further down compares against
    // them. BOX is a game routine and takes no module shift.
    const uint32_t FE02 = kind.at(st043::F_0609FE02), FE34 = kind.at(st043::F_0609FE34),
                   BOX = game::F_0606E0E0;
    // With slots 2, 3 and 4 all complete, only slot 2 is used and the after values are 0, 1, 1. A
    // byte of 2 does not count, since the test is for exactly 1. Pressed 0x0005 holds both buttons
    // and takes the 0x0001 routine. Held 0x00A0 is 0x0080 + 0x0020: with 0x0001 it picks the same
    // routine as 0x0080 alone, but with 0x0004 a diagonal has a routine of its own.
    const row rows[] = {
        {"slot 2: facing 0, step", 0, 1, 1, 1, 0, 0, 0, 0, {FE02}, 1, 0, 0, 1, 1},
        {"slot 3: facing 1, step", 0, 0, 1, 1, 0, 0, 0, 0, {FE02}, 1, 1, 0, 0, 1},
        {"slot 4: step back", 0, 0, 0, 1, 0, 0, 0, 0, {FE34}, 1, NONE, 0, 0, 0},
        {"in 23: slots 2 and 3 ignored, 4 taken", 23, 1, 1, 1, 0, 0, 0, 0, {FE34}, 1, NONE, 1, 1, 0},
        {"in 24: slot 4 ignored",
         24,
         0,
         0,
         1,
         0,
         0x0001,
         0,
         0,
         {kind.at(st043::F_060A006C)},
         1,
         NONE,
         0,
         0,
         1},
        {"in 24: slot 2 taken", 24, 1, 0, 1, 0, 0, 0, 0, {FE02}, 1, 0, 0, 0, 1},
        {"completed 2 is not completed", 0, 2, 2, 2, 0, 0, 0, 0, {}, 0, NONE, 2, 2, 2},
        {"no direction, 0x0001", 0, 0, 0, 0, 0, 0x0005, 0, 0, {kind.at(st043::F_060A006C)}, 1, NONE, 0, 0, 0},
        {"no direction, 0x0004", 0, 0, 0, 0, 0, 0x0004, 0, 0, {kind.at(st043::F_0609FFE6)}, 1, NONE, 0, 0, 0},
        {"toward 0, 0x0001",
         0,
         0,
         0,
         0,
         0x0080,
         0x0001,
         0,
         0,
         {kind.at(st043::F_060A009C)},
         1,
         NONE,
         0,
         0,
         0},
        {"toward 1, 0x0004: the box",
         0,
         0,
         0,
         0,
         0x0040,
         0x0004,
         0,
         0,
         {kind.at(st043::F_060A0016), BOX},
         1,
         NONE,
         0,
         0,
         0},
        {"down, 0x0001", 0, 0, 0, 0, 0x0020, 0x0001, 0, 0, {kind.at(st043::F_060A006C)}, 1, NONE, 0, 0, 0},
        {"down, 0x0004", 0, 0, 0, 0, 0x0020, 0x0004, 0, 0, {kind.at(st043::F_060A00CC)}, 1, NONE, 0, 0, 0},
        {"down diagonal, 0x0001",
         0,
         0,
         0,
         0,
         0x00A0,
         0x0001,
         0,
         0,
         {kind.at(st043::F_060A009C)},
         1,
         NONE,
         0,
         0,
         0},
        {"down diagonal, 0x0004",
         0,
         0,
         0,
         0,
         0x0060,
         0x0004,
         0,
         0,
         {kind.at(st043::F_060A00FC)},
         1,
         NONE,
         0,
         0,
         0},
        {"up: no button rule", 0, 0, 0, 0, 0x0010, 0x0005, 0, 0, {}, 0, NONE, 0, 0, 0},
        {"short gauge, 0x0004 held",
         0,
         0,
         0,
         0,
         0x0004,
         0,
         5,
         6,
         {kind.at(st043::F_0609FEC6)},
         1,
         NONE,
         0,
         0,
         0},
        {"full gauge, 0x0004 held", 0, 0, 0, 0, 0x0004, 0, 6, 6, {}, 0, NONE, 0, 0, 0},
        {"negative gauge below a positive max",
         0,
         0,
         0,
         0,
         0x0004,
         0,
         -1,
         1,
         {kind.at(st043::F_0609FEC6)},
         1,
         NONE,
         0,
         0,
         0},
        {"gauge above a negative max", 0, 0, 0, 0, 0x0004, 0, 1, -1, {}, 0, NONE, 0, 0, 0},
    };
    for (int inner = 0; inner < (with_inner ? 2 : 1); ++inner)
        for (const row &w : rows) {
            SCOPED_TRACE(std::string(w.name) + (inner ? " (060A384C)" : ""));
            guest_fixture f(kind.m);
            f.fill(A, A + 440, 0);
            // A pattern over the whole request, so that a row which must not build a box can tell
            // an untouched byte from one written as 0.
            f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0x5A);
            f.put8(A + act::ACTION, w.action);
            // Neither 0 nor 1, so a write of either facing shows, and a row that expects no write
            // must find the 9 again.
            f.put8(A + act::FACING, 9);
            // The completed byte of a slot is at 4 * slot + 2 from COMMANDS, so slots 2, 3 and 4
            // are at 10, 14 and 18.
            f.put8(A + act::COMMANDS + 10, w.s2);
            f.put8(A + act::COMMANDS + 14, w.s3);
            f.put8(A + act::COMMANDS + 18, w.s4);
            f.put16(A + act::HELD, w.held);
            f.put16(A + act::PRESSED, w.pressed);
            // Both gauge words are signed. The row with gauge -1 and max 1 stores 0xFFFF and
            // 0x0001: compared as signed the gauge is short and the routine runs, compared as
            // unsigned it would look full.
            f.put16(A + act::GAUGE, (uint16_t)w.gauge);
            f.put16(A + act::GAUGE_MAX, (uint16_t)w.max);
            std::vector<uint8_t> at_call;
            for (uint32_t t :
                 {FE02, FE34, kind.at(st043::F_0609FEC6), kind.at(st043::F_0609FFE6),
                  kind.at(st043::F_060A0016), kind.at(st043::F_060A006C), kind.at(st043::F_060A009C),
                  kind.at(st043::F_060A00CC), kind.at(st043::F_060A00FC)})
                f.stub(t, [&](sh2_ctx &c) {
                    // Nine bytes from slot 2's completed byte reach slot 4's, so indexes 0, 4 and
                    // 8 are the three slots as they stood when the starter was entered.
                    at_call = f.get_bytes(A + act::COMMANDS + 10, 9);
                    c.r[4] = 0xDEADBEEFu;  // the argument register spent
                });
            std::vector<uint8_t> box;
            // Copied during the call, because what matters is the request as the box routine sees
            // it. The copy starts 4 bytes in, so the first four bytes are not compared.
            f.stub(BOX, [&](sh2_ctx &) { box = f.get_bytes(game::BOX_REQUEST + 4, 20); });
            f.c.r[4] = A;
            if (inner) {
                // The five registers pushed, R14 = the actor, R13 = 0, R10 = 1, R0 = 418.
                const uint32_t pr = f.c.pr, sp = f.c.r[15];
                // Saved in push order: kept[0] is R14, pushed first, and kept[4] is R10, which
                // ends on top of the stack. The inner entry's epilogue pops them the other way
                // round.
                uint32_t kept[5];
                for (int i = 0; i < 5; ++i) {
                    kept[i] = f.c.r[14 - i];
                    f.c.r[15] -= 4;
                    f.put32(f.c.r[15], kept[i]);
                }
                f.c.r[14] = A;
                f.c.r[13] = 0;
                f.c.r[10] = 1;
                // The inner entry takes the offset of the held word from R0, not the word itself,
                // so on this pass the field in memory still has to hold the row's value.
                f.c.r[0] = act::HELD;
                // Junk, since the actor must come from R14 here; a starter called with R4 left as
                // it was would fail the argument check.
                f.c.r[4] = 0x0E0E0E0Eu;
                EXPECT_EQ(gt_hex(f.run_raw(kind.at(0x060A384C))), gt_hex(pr));
                // Matching registers alone would not prove a balanced epilogue, so the stack
                // pointer is compared as well.
                for (int i = 0; i < 5; ++i) EXPECT_EQ(gt_hex(f.c.r[14 - i]), gt_hex(kept[i]));
                EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
            } else {
                f.run(kind.at(0x060A383A));
            }
            EXPECT_EQ(names(f.calls), names(w.calls));
            EXPECT_EQ(f.c.r[0], w.result);
            for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            // The starters are stubs, so a facing of 0 or 1 was stored by the command check
            // itself.
            EXPECT_EQ(f.get8(A + act::FACING), w.facing == NONE ? 9u : w.facing);
            EXPECT_EQ(f.get8(A + act::COMMANDS + 10), w.s2_after);
            EXPECT_EQ(f.get8(A + act::COMMANDS + 14), w.s3_after);
            EXPECT_EQ(f.get8(A + act::COMMANDS + 18), w.s4_after);
            if (!w.calls.empty() && (w.calls[0] == FE02 || w.calls[0] == FE34)) {
                // The slot is cleared after the starter returns.
                ASSERT_EQ(at_call.size(), 9u);
                EXPECT_EQ(at_call[0], w.s2);
                EXPECT_EQ(at_call[4], w.s3);
                EXPECT_EQ(at_call[8], w.s4);
            }
            // Only the row that goes to F_060A0016 expects a second call, the box request, which
            // must come after the starter and get the request's address in R5.
            if (w.calls.size() == 2) {
                EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
                // The last two bytes are box22 with the high byte first, as the SH-2 stores a
                // word: the default 8 gives 0, 8. They are bytes 18 and 19 of the copy, which puts
                // the word at offset 22 of the request.
                const std::vector<uint8_t> want = {184,
                                                   26,
                                                   0,
                                                   8,
                                                   0xFF,
                                                   0xC4,
                                                   0,
                                                   0,
                                                   0,
                                                   32,
                                                   0,
                                                   4,
                                                   0,
                                                   8,
                                                   0,
                                                   32,
                                                   0,
                                                   0,
                                                   (uint8_t)(box22 >> 8),
                                                   (uint8_t)box22};
                EXPECT_EQ(box, want);
            } else {
                // For rows without a box, the first byte of the copied range must still hold the
                // fill pattern.
                EXPECT_EQ(f.get8(game::BOX_REQUEST + 4), 0x5Au);
            }
        }
}

// The common start of the cases below: a zeroed actor, passed in R4.
inline void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
}
// The address of a slot's completed byte, counted in four-byte slots: slot 8 gives 4 * 8 + 2 = 34
// past COMMANDS.
inline uint32_t done(uint32_t slot) {
    return A + act::COMMANDS + 4 * slot + 2;
}

// Drives the dispatcher with stubbed checks, so the rows fix which flag bit selects which check,
// the order of the calls and which results end the frame's checks early.
inline void flag_checks_order(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint8_t reaction, checks;
        uint32_t seq_r0, attack_r0;
        std::vector<uint32_t> calls;
    };
    // Listed in the order they run, which is not the order of their bits. 0x05 selects MOVE and
    // SEQ and 0x08 selects BTN, which leaves 0x02 for ATK, and ATK still runs after SEQ.
    const uint32_t MOVE = kind.at(st043::F_060A368C), SEQ = kind.at(st043::F_060A3A7A),
                   ATK = kind.at(st043::F_060A383A), BTN = kind.at(st043::F_060A3A08);
    const row rows[] = {
        {"a pending reaction runs nothing", 5, 0x0F, 0, 0, {}},
        {"all four when none starts", 0, 0x0F, 0, 0, {MOVE, SEQ, ATK, BTN}},
        {"a taken sequence ends the checks", 0, 0x0F, 1, 0, {MOVE, SEQ}},
        {"an attack started ends the checks", 0, 0x0F, 0, 1, {MOVE, SEQ, ATK}},
        {"only the low byte of a result counts", 0, 0x0F, 0x100, 0x100, {MOVE, SEQ, ATK, BTN}},
        {"bits 4-7 select nothing", 0, 0xF0, 1, 1, {}},
        {"the button check alone", 0, 0x08, 0, 0, {BTN}},
        {"the movement result is not looked at", 0, 0x05, 0, 0, {MOVE, SEQ}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(kind.m);
        actor(f);
        f.put8(A + act::REACTION, r.reaction);
        f.put8(A + act::CHECKS, r.checks);
        // Each check spends the argument register.
        const uint32_t results[][2] = {{MOVE, 1}, {SEQ, r.seq_r0}, {ATK, r.attack_r0}, {BTN, 1}};
        for (const auto &k : results)
            f.stub(k[0], [v = k[1]](sh2_ctx &c) {
                c.r[0] = v;
                c.r[4] = 0xDEADBEEFu;
            });
        f.run(kind.at(0x060A3BB8));
        EXPECT_EQ(names(f.calls), names(r.calls));
        for (const call_rec &k : f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        // The dispatcher itself only reads the actor; any write is left to the checks, which are
        // stubs here.
        f.expect_ram_only({});
    }
}

// The button check tests 0x0001 before 0x0004 in the pressed word and starts at most one routine.
// Its result says that a button was seen, not that the starter accepted it.
inline void button_check(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint16_t pressed, held;
        uint32_t to, r0;  // to 0 = none
    };
    // The last row holds 0x0025, which includes both button bits, but has neither in the pressed
    // word, so a button that is merely held down starts nothing.
    const row rows[] = {
        {"button 0x0001", 0x0001, 0, kind.at(st043::F_060A0200), 1},
        {"button 0x0004", 0x0004, 0, kind.at(st043::F_060A01BC), 1},
        {"both: only the first", 0x0005, 0, kind.at(st043::F_060A0200), 1},
        {"held 0x0020 changes nothing", 0x0004, 0x0020, kind.at(st043::F_060A01BC), 1},
        {"no button", 0x0002, 0x0025, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(kind.m);
        actor(f);
        f.put16(A + act::PRESSED, r.pressed);
        f.put16(A + act::HELD, r.held);
        f.stub_ret(kind.at(st043::F_060A0200), 0);  // a starter declining still counts
        f.stub_ret(kind.at(st043::F_060A01BC), 0);
        f.run(kind.at(0x060A3A08));
        EXPECT_EQ(f.c.r[0], r.r0);
        EXPECT_EQ(names(f.calls), r.to ? names(std::vector<uint32_t>{r.to}) : "");
    }
}

// The sequence check walks the completed slots in a fixed order and takes the first that
// qualifies: it writes a facing where the slot has one, calls the starter, clears the slot and
// returns 1.
inline void sequence_check(const stage_held_at &kind) {
    struct row {
        const char *name;
        std::vector<uint32_t> slots;  // completed (1), or 2 in `twos`
        std::vector<uint32_t> twos;
        uint16_t third;
        uint32_t to;                 // 0 = none
        uint32_t taken;              // the slot cleared
        int facing;                  // written before the starter; -1 = unchanged (stays 0x55)
        std::vector<uint32_t> kept;  // slots that stay complete
    };
    // Most rows complete two slots to fix the order of neighbours, which gives 1, 8, 9, 12, 13,
    // 10, 11, 14. Slot 8 also needs bit 2 (0x0004) of the CHANGED word and is passed over without
    // it, staying complete. Slots 12, 13, 10, 11 and 14 need bit 12 (0x1000).
    const row rows[] = {
        {"slot 1", {1, 9}, {}, 0, game::F_0606C55E, 1, -1, {9}},
        {"slot 8 with bit 2", {8, 9}, {}, 0x0004, kind.at(st043::F_060A0270), 8, -1, {9}},
        {"slot 8 without bit 2: slot 9", {8, 9}, {}, 0x1000, kind.at(st043::F_060A0298), 9, -1, {8}},
        {"slot 8 without bit 2 alone", {8}, {}, 0x1000, 0, 0, -1, {8}},
        {"slots 12 and 13: 12 first", {12, 13}, {}, 0x1000, kind.at(st043::F_060A0344), 12, 0, {13}},
        {"slot 13", {13, 10}, {}, 0x1000, kind.at(st043::F_060A0344), 13, 1, {10}},
        {"slot 10", {10, 11}, {}, 0x1000, kind.at(st043::F_060A030E), 10, 0, {11}},
        {"slot 11", {11, 14}, {}, 0x1000, kind.at(st043::F_060A030E), 11, 1, {14}},
        {"slot 14", {14}, {}, 0x1000, kind.at(st043::F_060A02D8), 14, -1, {}},
        {"no bit 12: rows 4-8 not looked at",
         {12, 13, 10, 11, 14},
         {},
         0x0004,
         0,
         0,
         -1,
         {12, 13, 10, 11, 14}},
        {"a completed byte of 2 is not taken", {}, {1, 9, 12}, 0x1004, 0, 0, -1, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(kind.m);
        actor(f);
        f.put8(A + act::FACING, 0x55);
        for (uint32_t s : r.slots) f.put8(done(s), 1);
        for (uint32_t s : r.twos) f.put8(done(s), 2);
        f.put16(A + act::CHANGED, r.third);
        // Both start at a value no byte can hold, so a starter that never ran cannot pass for one
        // that saw the right state.
        uint32_t facing_at_call = 0xFFFF, done_at_call = 0xFFFF;
        for (uint32_t to :
             {game::F_0606C55E, kind.at(st043::F_060A0270), kind.at(st043::F_060A0298),
              kind.at(st043::F_060A0344), kind.at(st043::F_060A030E), kind.at(st043::F_060A02D8)})
            f.stub(to, [&, to](sh2_ctx &c) {
                // Read inside the stub because the order matters: the facing must already be
                // stored when the starter runs, while the slot must still be complete.
                facing_at_call = f.get8(A + act::FACING);
                done_at_call = f.get8(done(r.taken));
                c.r[0] = 0;  // a starter declining still counts
                c.r[12] = 0x77;
            });
        f.run(kind.at(0x060A3A7A));
        // The stub returned 0, so a 1 here was set by the check itself after the call.
        EXPECT_EQ(f.c.r[0], r.to ? 1u : 0u);
        EXPECT_EQ(names(f.calls), r.to ? names(std::vector<uint32_t>{r.to}) : "");
        if (r.to) {
            EXPECT_EQ(f.calls[0].r[4], A);
            EXPECT_EQ(facing_at_call, r.facing < 0 ? 0x55u : (uint32_t)r.facing);
            EXPECT_EQ(done_at_call, 1u) << "cleared after the starter";
            EXPECT_EQ(f.get8(done(r.taken)), 0u);
        }
        EXPECT_EQ(f.get8(A + act::FACING), r.facing < 0 ? 0x55u : (uint32_t)r.facing);
        // Slots that were complete but not taken must stay so, or a second command finished in the
        // same frame would be lost.
        for (uint32_t s : r.kept) EXPECT_EQ(f.get8(done(s)), 1u) << s;
        for (uint32_t s : r.twos) EXPECT_EQ(f.get8(done(s)), 2u) << s;
    }
}

// Modes 26 to 47 look up an offset in the table and run the case at that distance from 060A3C3E;
// modes outside the range take the common step. Either way the re-run flag is tested afterwards.
inline void motion_step(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint8_t mode;
        int16_t off;  // written at the mode's table slot (modes 26-47)
        uint8_t rerun;
        // The recorded PR shows which call site was used, not just which routine. It is 6 bytes
        // past the start of the case: case 46 starts at 060A3C6C and its call returns to 060A3C72.
        uint32_t to;   // the routine called
        uint32_t ret;  // its return point
        bool checks;   // the flag-bit checks run again
    };
    const row rows[] = {
        {"mode 26, case 46", 26, 46, 0, kind.at(st043::F_060A03B6), kind.at(0x060A3C3Eu) + 46 + 6, false},
        {"mode 47, case 256", 47, 256, 0, kind.at(st043::F_060A2500), kind.at(0x060A3C3Eu) + 256 + 6, false},
        {"the gauge charge", 30, 86, 0, kind.at(st043::F_060A0774), kind.at(0x060A3C3Eu) + 86 + 6, false},
        {"case 156 through R3", 33, 156, 0, kind.at(st043::F_060A1180), kind.at(0x060A3CE0u), false},
        {"mode 25: the common step", 25, 46, 0, game::F_0606943C, kind.at(0x060A3D52u), false},
        {"mode 48: the common step", 48, 46, 0, game::F_0606943C, kind.at(0x060A3D52u), false},
        {"re-run flag 1", 26, 66, 1, kind.at(st043::F_060A0568), kind.at(0x060A3C3Eu) + 66 + 6, true},
        {"re-run flag 2 stays", 26, 66, 2, kind.at(st043::F_060A0568), kind.at(0x060A3C3Eu) + 66 + 6, false},
        {"re-run after the common step", 2, 0, 1, game::F_0606943C, kind.at(0x060A3D52u), true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(kind.m);
        actor(f);
        f.put8(A + act::MOTION, r.mode);
        f.put8(A + act::RERUN, r.rerun);
        // The 22 entries are given an offset that belongs to no case, so a wrong index, or a table
        // read for mode 25 or 48, cannot reach the expected routine by luck.
        for (uint32_t m = 0; m < 22; ++m) f.put16(kind.at(st043::SEQ_MODES) + 2 * m, 0x7FF0);  // no case
        if (r.mode >= 26 && r.mode <= 47)
            f.put16(kind.at(st043::SEQ_MODES) + 2 * (r.mode - 26u), (uint16_t)r.off);
        f.stub(r.to, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
        f.stub(kind.at(st043::F_060A3BB8), [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
        f.run(kind.at(0x060A3C1A));
        // The checks come after the step's own routine, and only when the flag is exactly 1.
        std::vector<uint32_t> want{r.to};
        if (r.checks) want.push_back(kind.at(st043::F_060A3BB8));
        EXPECT_EQ(names(f.calls), names(want));
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(r.ret));
        if (r.checks) {
            EXPECT_EQ(f.calls[1].r[4], A);
        }
        // A flag of 1 is used up and cleared, so the checks run again once; a 2 neither triggers
        // them nor is changed.
        EXPECT_EQ(f.get8(A + act::RERUN), r.rerun == 1 ? 0u : r.rerun);
    }
}

// An offset the table holds that is none of the cases goes on at its address, as a jump.
inline void motion_step_unknown_case(const stage_held_at &kind) {
    guest_fixture f(kind.m);
    actor(f);
    f.put8(A + act::MOTION, 40);
    // Mode 40 is index 14, since 40 - 26 = 14. The entry is read as a signed word, so 0xFFF0 moves
    // back 16 bytes, to 060A3C2E in the model, and not forward by 65520.
    f.put16(kind.at(st043::SEQ_MODES) + 2 * 14, 0xFFF0);  // -16
    const uint32_t at = kind.at(0x060A3C3Eu) - 16;
    f.stub(at);
    // Taken before the run, because the jump leaves without popping: at the target R15 must be 8
    // lower, for the two registers pushed.
    const uint32_t sp = f.c.r[15];
    f.run_raw(kind.at(0x060A3C1A));
    ASSERT_EQ(names(f.calls), names(std::vector<uint32_t>{at}));
    EXPECT_EQ(f.calls[0].r[14], A);
    EXPECT_EQ(gt_hex(f.calls[0].r[15]), gt_hex(sp - 8)) << "entered with the step's frame still pushed";
}

// The action step may first start an air dash, then ends in one tail call chosen from the
// reaction, the points and the height. The dash does not replace the tail call, so a dash row
// records two calls.
inline void action_step(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        int16_t points;
        bool in_air;
        bool dash;      // 0609FE9A called first
        uint32_t tail;  // the tail call
    };
    const uint32_t R = game::F_06069540;
    // The dash needs an action from 96 to 98 (95 and 99 are refused), a nonzero AX and button
    // 0x0004. For the tail, a nonzero reaction with negative points on the floor wins even over
    // reaction 184; in the air, or with points left, 184 goes to its own routine, and anything
    // else falls to R.
    const row rows[] = {
        {"air dash from action 96", 96, 0xFFFF0000u, 0x0004, 0, 0, true, true, R},
        {"air dash from action 98", 98, 0x80000000u, 0x0005, 0, 0, true, true, R},
        {"action 99: none", 99, 0xFFFF0000u, 0x0004, 0, 0, true, false, R},
        {"action 95: none", 95, 0xFFFF0000u, 0x0004, 0, 0, true, false, R},
        {"acceleration 0: none", 97, 0, 0x0004, 0, 0, true, false, R},
        {"button 0x0001: none", 97, 0xFFFF0000u, 0x0001, 0, 0, true, false, R},
        {"beaten on the floor", 16, 0, 0, 3, -1, false, false, kind.at(st043::F_0609FEF2)},
        {"beaten on the floor, own reaction", 16, 0, 0, 184, -1, false, false, kind.at(st043::F_0609FEF2)},
        {"own reaction beaten in the air", 16, 0, 0, 184, -1, true, false, kind.at(st043::F_0609FE66)},
        {"own reaction", 16, 0, 0, 184, 10, false, false, kind.at(st043::F_0609FE66)},
        {"another reaction", 16, 0, 0, 183, 10, false, false, R},
        {"beaten, no reaction", 16, 0, 0, 0, -1, false, false, R},
        {"dash, then the reaction", 96, 0xFFFF0000u, 0x0004, 184, 1, true, true, kind.at(st043::F_0609FE66)},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(kind.m);
        actor(f);
        f.put8(A + act::ACTION, r.action);
        f.put32(A + act::AX, r.ax);
        f.put16(A + act::PRESSED, r.pressed);
        f.put8(A + act::REACTION, r.reaction);
        f.put16(A + act::POINTS, (uint16_t)r.points);
        f.put32(A + act::FLOOR, 0x00800000u);
        // The rows count as on the floor when HEIGHT equals FLOOR, and as in the air when it is
        // the smaller value.
        f.put32(A + act::HEIGHT, r.in_air ? 0x00700000u : 0x00800000u);
        for (uint32_t to :
             {kind.at(st043::F_0609FE9A), kind.at(st043::F_0609FEF2), kind.at(st043::F_0609FE66), R})
            f.stub(to, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
        // The caller's return address; the last call must be made with this same PR, which is what
        // sets a tail jump apart from a call followed by a return.
        const uint32_t pr = f.c.pr;
        f.run(kind.at(0x060A3DBE));
        std::vector<uint32_t> want;
        if (r.dash) want.push_back(kind.at(st043::F_0609FE9A));
        want.push_back(r.tail);
        EXPECT_EQ(names(f.calls), names(want));
        for (const call_rec &k : f.calls) EXPECT_EQ(k.r[4], A);
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(pr)) << "a tail call";
        // R14 is compared with its value after the run: were the frame still pushed at the jump,
        // the target would see the step's own R14 and nothing would pop it later.
        EXPECT_EQ(f.calls.back().r[14], f.c.r[14]) << "the frame popped before the jump";
    }
}

// The movement check's stand test (the model's 060A382C: R14 pushed, R4 the actor, R5 the held word, R2 =
// 0xF0): only a walking actor with no direction held stands.
inline void stand_test(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint8_t action;
        // A full register, not a word, because the entry is given R5 as already loaded.
        uint32_t held;
        bool stands;
    };
    // The test is R5 & 0xF0. 0x0F0F and 0xFFFF8000 both give 0, so bits outside that mask, sign
    // extension included, do not stop the stand; 0x0080 and 0x0020 leave a bit set and do.
    const row rows[] = {
        {"walking, no direction", 22, 0x0F0F, true},
        {"walking, sign-extended word", 22, 0xFFFF8000u, true},
        {"walking toward 0", 22, 0x0080, false},
        {"walking, down held", 22, 0x0020, false},
        {"standing", 16, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        actor(f);
        f.put8(A + act::ACTION, w.action);
        f.stub(game::F_0606AA00);
        const uint32_t pr = f.c.pr, r14 = f.c.r[14];
        f.c.r[15] -= 4;
        f.put32(f.c.r[15], r14);
        f.c.r[14] = 0x0E0E0E0Eu;
        f.c.r[5] = w.held;
        f.c.r[2] = 0x00F0u;
        EXPECT_EQ(gt_hex(f.run_raw(kind.at(0x060A382C))), gt_hex(pr));
        EXPECT_EQ(f.c.r[14], r14);
        // The refused rows return straight to the caller, so the pop of R14 checked above covers
        // both ways out.
        EXPECT_EQ(names(f.calls), w.stands ? names(std::vector<uint32_t>{game::F_0606AA00}) : std::string());
        if (w.stands) {
            EXPECT_EQ(f.calls[0].r[4], A);
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(pr)) << "a tail jump";
            EXPECT_EQ(f.calls[0].r[14], r14) << "R14 popped before the jump";
        }
        f.expect_ram_only({});
    }
}

// The check dispatcher from its bit-0x08 test (the model's 060A3C04: R0 = the flags, R14 the actor, R14
// and PR pushed): the button check on the flags in R0, not on a fresh read.
inline void dispatcher_tail(const stage_held_at &kind) {
    // 0x0F and 0x07 differ only in bit 0x08, so the three lower bits are shown to have no say from
    // this entry on.
    for (uint32_t flags : {0x08u, 0x0Fu, 0x07u, 0x00u}) {
        SCOPED_TRACE(flags);
        guest_fixture f(kind.m);
        actor(f);
        // Set to the opposite of the flag in R0, so code that read the byte again would get each
        // row wrong, not just some of them.
        f.put8(A + act::CHECKS, flags & 0x08u ? 0 : 0x08);  // the byte itself is not read again
        const uint32_t BTN = kind.at(st043::F_060A3A08);
        f.stub(BTN, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
        const uint32_t pr = f.c.pr, r14 = f.c.r[14];
        // R14 was pushed first and PR second, so PR lies on top and R14 four bytes above it.
        f.c.r[15] -= 8;
        f.put32(f.c.r[15] + 4, r14);
        f.put32(f.c.r[15], pr);
        // Junk in the live PR, so the run can end at the right address only by popping the saved
        // one.
        f.c.pr = 0x0B0B0B0Bu;
        f.c.r[14] = A;
        f.c.r[0] = flags;
        EXPECT_EQ(gt_hex(f.run_raw(kind.at(0x060A3C04))), gt_hex(pr));
        EXPECT_EQ(f.c.r[14], r14);
        EXPECT_EQ(names(f.calls), flags & 0x08u ? names(std::vector<uint32_t>{BTN}) : std::string());
        if (!f.calls.empty()) {
            EXPECT_EQ(f.calls[0].r[4], A);
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(kind.at(0x060A3C0Eu)));
        }
    }
}

// The motion step entered in two stubs' delay slots (R14 the actor, R14 and PR pushed): the model's
// 060A3CF2 runs no routine, 060A3D32 case 246's; then the re-run test of the tail.
inline void motion_step_slots(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t rerun;
        std::vector<uint32_t> calls;
    };
    const uint32_t CHECKS = kind.at(st043::F_060A3BB8), MODE46 = kind.at(st043::F_060A22D4);
    const row rows[] = {
        {"case 176's slot: the tail", kind.at(0x060A3CF2u), 0, {}},
        {"case 176's slot: the checks again", kind.at(0x060A3CF2u), 1, {CHECKS}},
        {"case 236's slot: case 246", kind.at(0x060A3D32u), 0, {MODE46}},
        {"case 236's slot: case 246, the checks again", kind.at(0x060A3D32u), 1, {MODE46, CHECKS}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(kind.m);
        actor(f);
        f.put8(A + act::MOTION, 30);  // not looked at
        f.put8(A + act::RERUN, r.rerun);
        // This routine spends R4, so the checks that may follow get the actor only if the tail
        // reloads it from R14.
        f.stub(MODE46, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
        f.stub(CHECKS, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
        const uint32_t pr = f.c.pr, r14 = f.c.r[14];
        // The same two-register frame as the step's own prologue leaves, with R14 below the
        // caller's stack top and PR under it, because the tail pops both.
        f.c.r[15] -= 8;
        f.put32(f.c.r[15] + 4, r14);
        f.put32(f.c.r[15], pr);
        f.c.pr = 0x0B0B0B0Bu;
        f.c.r[14] = A;
        EXPECT_EQ(gt_hex(f.run_raw(r.entry)), gt_hex(pr));
        EXPECT_EQ(f.c.r[14], r14);
        EXPECT_EQ(names(f.calls), names(r.calls));
        for (const call_rec &k : f.calls) EXPECT_EQ(k.r[4], A);
        // Only the second entry makes this call; its return point, 060A3D3A, shows that the call
        // came from case 246's own site.
        if (!r.calls.empty() && r.calls[0] == MODE46) {
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(kind.at(0x060A3D3Au)));
        }
        // Holds for both flag values used here: a 0 is left as it is, and a 1 is cleared once the
        // checks are run again.
        EXPECT_EQ(f.get8(A + act::RERUN), 0u);
    }
}

}  // namespace stage_type_b_frame_cases
