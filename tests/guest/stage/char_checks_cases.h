// The first character kind's command recognisers, air button check and command check
// (guest/common/stage_held_st013_char_checks.cpp), which ST013.BIN has at its own addresses and ST252.BIN
// 0x338 lower: one set of cases at each holder's shift. Each module's test names its shift and the inner
// entries it has (stage/char_steps_cases.h's record), and runs these cases.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "stage/char_steps_cases.h"

namespace stage_char_checks_cases {

using stage_char_steps_cases::A;
using stage_char_steps_cases::CALLER;
using stage_char_steps_cases::has;
using stage_char_steps_cases::rig;

// Canonical addresses of the routines under test; they go through k.at to become the tested
// module's own address before a run or a comparison. stage_command hands stub_all the canonical
// form, and expect_command shifts the wanted starter to match what the rig recorded.
constexpr uint32_t INPUT = 0x0609B5D0u, AIR = 0x0609B944u, COMMAND = 0x0609B9EEu;
constexpr uint32_t S216 = 0x0609AB42u, S217 = 0x0609ABD4u, S218 = 0x0609AC1Eu, S219 = 0x0609AC52u;
constexpr uint32_t SLOW = 0x0609AC86u, FAST = 0x0609ACB4u, CHARGE = 0x0609AD18u;

// GAME.BIN's standard recognisers, then the kind's seven tables in slot order.
inline void CommandInput(const stage_char_steps &K) {
    rig k(K);
    // With both callees stubbed, the run records the calls and their registers without matching
    // any command, so this case covers the order and the arguments alone.
    k.stub_all({}, {game::F_0606CE6E, game::F_0606925C});
    k.f.c.r[4] = A;
    k.f.run(k.at(INPUT));
    const uint32_t tables[7] = {0x06092C50, 0x06092CEC, 0x06092CFE, 0x06092D52,
                                0x06092D82, 0x06092E96, 0x06092EAE};
    // Slot 9 has no table here, so the numbers jump from 8 to 10. The slot number is passed in R6,
    // the table address in R5 and the actor in R4.
    const uint32_t slots[7] = {8, 10, 11, 12, 13, 14, 15};
    // A hard stop on the count, because the loop below indexes calls 1 to 7 and would read past
    // the end if fewer had been recorded.
    ASSERT_EQ(k.f.calls.size(), 8u);
    EXPECT_EQ(k.f.calls[0].addr, game::F_0606CE6E);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const auto &c = k.f.calls[1 + i];
        EXPECT_EQ(c.addr, game::F_0606925C);
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        // Tables are compared without k.at, so their addresses are expected to be the same
        // whichever module runs.
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(tables[i]));
        EXPECT_EQ(c.r[6], slots[i]);
    }
}

// In the air: action 60 on the held guard bit whatever the buttons, else 178 on a newly pressed 0x0001,
// 177 or 176 on 0x0004 by the held bit 0x20; R0 = 1 when one started. `inner`: from the button tests with
// the frame pushed (R0 = the held word, R5 = the newly pressed word, R6 = 4, R7 = its bit 0x0001).
inline void AirCheck(const stage_char_steps &K) {
    // The rows fix the priority as well as the choice. With held 0x0020 and pressed 0x0005, 0x0001
    // is tested first and F_0606B100 starts, although the 0x0004 test would have picked
    // F_0606B0DE. The first row has the same buttons pressed, but its held bit 0x0002 wins over
    // them.
    struct {
        const char *name;
        uint16_t held, pressed;
        uint32_t starter;  // 0: none
    } rows[] = {
        {"guard bit", 0x0002, 0x0005, game::F_0606AED8},
        {"0x0001", 0x0000, 0x0001, game::F_0606B100},
        {"0x20 and 0x0004", 0x0020, 0x0004, game::F_0606B0DE},
        {"0x0004", 0x0080, 0x0004, game::F_0606B0BC},
        {"both buttons: 0x0001 wins", 0x0020, 0x0005, game::F_0606B100},
        {"nothing", 0x00F0, 0x0000, 0},
    };
    for (bool inner : {false, true}) {
        // A module whose record lacks this inner entry runs only the pass from the head.
        if (inner && !has(K, 0x0609B972u)) continue;
        for (auto &r : rows) {
            // The inner entry lies behind the guard test, so a row that relies on the held bit
            // 0x0002 cannot give its result from there.
            if (inner && (r.held & 0x0002u)) continue;
            SCOPED_TRACE(r.name);
            SCOPED_TRACE(inner ? "from the button tests" : "from the head");
            rig k(K);
            k.stub_all({}, {game::F_0606AED8, game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC});
            k.f.put16(A + act::HELD, r.held);
            k.f.put16(A + act::PRESSED, r.pressed);
            k.f.c.r[4] = A;
            if (inner) {
                // Builds by hand the frame the routine's head would have left: the return address
                // first, then the held word on top. The order matters, since the routine's exit
                // takes both off again.
                k.f.push_arg(CALLER);
                k.f.push_arg(r.held);
                const uint32_t top = k.f.c.r[15];
                // The registers must agree with the words stored in the actor, because code
                // entered here uses what the head had already loaded. For pressed 0x0005, R5 is 5
                // and R7 is 1.
                k.f.c.r[0] = r.held, k.f.c.r[5] = r.pressed, k.f.c.r[6] = 4, k.f.c.r[7] = r.pressed & 1u;
                k.f.run_raw(k.at(0x0609B972u));
                EXPECT_EQ(gt_hex(k.f.c.next), gt_hex(CALLER));
                // Two longs of 4 bytes each were pushed, so a balanced exit leaves R15 8 above the
                // value taken after the pushes.
                EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(top + 8));
            } else {
                k.f.run(k.at(AIR));
            }
            // The whole list is compared, so a second starter after the first fails the row just
            // as a wrong one does.
            EXPECT_EQ(k.called(), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
            EXPECT_EQ(k.f.c.r[0], r.starter ? 1u : 0u);
        }
    }
}

// One command-check case: the completed slots, the changed word, the setter started and what is left.
struct command_row {
    const char *name;
    // Completion bytes of slots 1, 8, 10, 14 and 15, where nonzero means the command has been
    // entered. The matching _after fields tell a consumed slot (0) from one left waiting (1).
    uint8_t s1, s8, s10, s14, s15;
    uint16_t changed;
    uint32_t starter;  // canonical, or GAME.BIN's action 46; 0: none
    int facing;        // -1: kept
    uint8_t s8_after, s10_after, s14_after, s15_after;
};

// Prepares the actor for one row; the caller sets the registers afterwards. Slot n's completion
// byte is at A + 290 + 4 * n, so slot 8 is at 322 and slot 15 at 350. The starters are stubbed,
// which leaves the clearing of slots and the facing to be done by the check itself.
inline void stage_command(rig &k, const command_row &r) {
    k.stub_all({S216, S217, S218, S219, SLOW, FAST, CHARGE}, {game::F_0606C55E});
    k.f.put8(A + 294, r.s1);
    k.f.put8(A + 322, r.s8);
    k.f.put8(A + 330, r.s10);
    k.f.put8(A + 346, r.s14);
    k.f.put8(A + 350, r.s15);
    k.f.put16(A + act::CHANGED, r.changed);
    // 0xEE is neither of the facings 0 and 1 that the check writes, so a facing that was left
    // alone can be told from one that was set.
    k.f.put8(A + act::FACING, 0xEE);
}
// Compares everything a row predicts after the run, and serves both the full and the inner cases.
// At most one starter is wanted, and R0 must say whether there was one.
inline void expect_command(const rig &k, const command_row &r) {
    std::vector<uint32_t> want;
    // F_0606C55E belongs to GAME.BIN and has one address for both modules; the other starters are
    // the kind's own and move with the module's shift.
    if (r.starter) want.push_back(r.starter == game::F_0606C55E ? r.starter : k.at(r.starter));
    EXPECT_EQ(k.called(), want);
    EXPECT_EQ(k.f.c.r[0], r.starter ? 1u : 0u);
    EXPECT_EQ(k.f.get8(A + act::FACING), r.facing < 0 ? 0xEEu : (uint32_t)r.facing);
    EXPECT_EQ(k.f.get8(A + 322), r.s8_after);
    EXPECT_EQ(k.f.get8(A + 330), r.s10_after);
    EXPECT_EQ(k.f.get8(A + 346), r.s14_after);
    EXPECT_EQ(k.f.get8(A + 350), r.s15_after);
    for (auto &c : k.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
}

// The tests in order, the first started action ending the routine; a slot whose button is not in the
// changed word stays completed.
inline void CommandCheck(const stage_char_steps &K) {
    // Row order follows the order of the tests. With slots 14 and 15 both completed and 0x0001
    // changed, slot 14 starts SLOW with facing 0 and is cleared, while slot 15 stays at 1. With
    // slot 15 alone and 0x1001 changed, 0x0001 is tested before 0x1000, so SLOW starts and not
    // CHARGE.
    const command_row rows[] = {
        {"nothing completed", 0, 0, 0, 0, 0, 0x1005, 0, -1, 0, 0, 0, 0},
        {"slot 1 needs no button", 1, 1, 0, 0, 0, 0, game::F_0606C55E, -1, 1, 0, 0, 0},
        {"slot 8 with 0x0001", 0, 1, 0, 0, 0, 0x0001, S216, -1, 0, 0, 0, 0},
        {"slot 8 with 0x0004", 0, 1, 0, 0, 0, 0x0004, S217, -1, 0, 0, 0, 0},
        {"slots 8 and 10 without their bits stay", 0, 1, 1, 0, 0, 0x0000, 0, -1, 1, 1, 0, 0},
        {"slot 8 before slot 10", 0, 1, 1, 0, 0, 0x0001, S216, -1, 0, 1, 0, 0},
        {"slot 10 with 0x0004", 0, 0, 1, 0, 0, 0x0004, S219, -1, 0, 0, 0, 0},
        {"slots 14 and 15 with 0x0001: 14 wins", 0, 0, 0, 1, 1, 0x0001, SLOW, 0, 0, 0, 0, 1},
        {"slot 14 with 0x0004", 0, 0, 0, 1, 0, 0x0004, FAST, 0, 0, 0, 0, 0},
        {"slot 15 with 0x0001 and 0x1000: the slow shot", 0, 0, 0, 0, 1, 0x1001, SLOW, 1, 0, 0, 0, 0},
        {"slot 15 with 0x0004", 0, 0, 0, 0, 1, 0x0004, FAST, 1, 0, 0, 0, 0},
        {"0x1000 with slot 14", 0, 0, 0, 1, 1, 0x1000, CHARGE, 0, 0, 0, 0, 1},
        {"0x1000 with slot 15", 0, 0, 0, 0, 1, 0x1000, CHARGE, 1, 0, 0, 0, 0},
        {"0x1000 without a slot", 0, 0, 0, 0, 0, 0x1000, 0, -1, 0, 0, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        // A new rig for each row keeps cleared slots and recorded calls from leaking into the next
        // one.
        rig k(K);
        stage_command(k, r);
        k.f.c.r[4] = A;
        k.f.run(k.at(COMMAND));
        expect_command(k, r);
    }
}

// The command check's inner entries with its frame pushed (R14 to R11, PR, the local): R14 = the actor,
// R13 = 0, R12 = 1, R4 = the changed bit 0x0001, R5 its bit 0x0004, R6 the changed word.
inline void CommandCheckInner(const stage_char_steps &K) {
    // Each row gives an entry and the registers that earlier code would have left for it. Skipping
    // the earlier tests changes the outcome: slots 8 and 10 with 0x0001 give S216 from the head,
    // but from 0x0609BA3C slot 8's 0x0001 test is already past, so slot 8 stays completed and slot
    // 10 starts S218. R3 = A + 344 is two bytes below slot 14's completion byte, and R7 = 1 stands
    // for slot 14 being completed.
    struct {
        uint32_t entry;
        uint32_t r0, r3, r7, r11;
        command_row r;
    } rows[] = {
        {0x0609BA3Cu, 0, 0, 0, 0, {"slot 8's 0x0004 test", 0, 1, 0, 0, 0, 0x0004, S217, -1, 0, 0, 0, 0}},
        {0x0609BA3Cu,
         0,
         0,
         0,
         0,
         {"slot 8's 0x0004 test, on to slot 10", 0, 1, 1, 0, 0, 0x0001, S218, -1, 1, 0, 0, 0}},
        {0x0609BA7Cu,
         0,
         A + 344,
         0,
         0,
         {"the far slots: 14 with 0x0004", 0, 1, 1, 1, 0, 0x0004, FAST, 0, 1, 1, 0, 0}},
        {0x0609BA7Cu,
         0,
         A + 344,
         0,
         0,
         {"the far slots: 15 with 0x1000", 0, 1, 0, 0, 1, 0x1000, CHARGE, 1, 1, 0, 0, 0}},
        {0x0609BABAu,
         act::FACING,
         0,
         0,
         0,
         {"slot 14 with 0x0004", 0, 0, 0, 1, 1, 0x0004, FAST, 0, 0, 0, 0, 1}},
        {0x0609BAEAu,
         0,
         0,
         0,
         1,
         {"slot 15 without 0x0001: 0x0004", 0, 0, 0, 0, 1, 0x0004, FAST, 1, 0, 0, 0, 0}},
        {0x0609BAEAu,
         0,
         0,
         1,
         1,
         {"slot 15 without 0x0001: 0x1000 takes slot 14 by R7", 0, 0, 0, 1, 1, 0x1000, CHARGE, 0, 0, 0, 0,
          1}},
        {0x0609BAEAu, 0, 0, 0, 1, {"slot 15 without its bits", 0, 0, 0, 0, 1, 0x0000, 0, -1, 0, 0, 0, 1}},
        {0x0609BB1Au, 0, 0, 0, 1, {"slot 15 with 0x1000", 0, 0, 0, 0, 1, 0x1000, CHARGE, 1, 0, 0, 0, 0}},
    };
    for (auto &e : rows) {
        // Entries the module's record does not name are passed over, so one table serves both
        // holders.
        if (!has(K, e.entry)) continue;
        SCOPED_TRACE(e.r.name);
        rig k(K);
        stage_command(k, e.r);
        // The order is that of the routine's own pushes, R14 first and R11 last. The marker values
        // let the checks below see that the exit restores each register from its own place.
        for (uint32_t v : {0x5A5A0014u, 0x5A5A0013u, 0x5A5A0012u, 0x5A5A0011u}) k.f.push_arg(v);
        k.f.push_arg(CALLER);
        k.f.push_arg(0);
        const uint32_t top = k.f.c.r[15];
        const uint32_t ch = e.r.changed;
        k.f.c.r[14] = A, k.f.c.r[13] = 0, k.f.c.r[12] = 1;
        // R4 and R5 hold the masked bits, not 0 or 1 flags: a changed word of 0x0004 gives R4 = 0
        // and R5 = 4.
        k.f.c.r[4] = ch & 1u, k.f.c.r[5] = ch & 4u, k.f.c.r[6] = ch;
        k.f.c.r[0] = e.r0, k.f.c.r[3] = e.r3, k.f.c.r[7] = e.r7, k.f.c.r[11] = e.r11;
        k.f.run_raw(k.at(e.entry));
        expect_command(k, e.r);
        EXPECT_EQ(gt_hex(k.f.c.next), gt_hex(CALLER));
        // R14 and R11 are the first and last of the four saved registers, so a frame popped out of
        // step shows in at least one of them.
        EXPECT_EQ(gt_hex(k.f.c.r[14]), "5A5A0014");
        EXPECT_EQ(gt_hex(k.f.c.r[11]), "5A5A0011");
        // Four saved registers, the return address and the local make six longs, so 24 bytes must
        // have been released.
        EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(top + 24));
    }
}

// One ground-check case: the action, the completed slots 2, 3 and 4, the held and newly pressed words,
// the callees in order (canonical where the kind's, else GAME.BIN's) and what is left.
struct ground_row {
    const char *name;
    uint8_t action, s2, s3, s4;
    uint16_t held, pressed;
    // An empty list means no action and R0 = 0. In the inner rows a single 0 is a marker for an
    // entry that makes no call yet still returns 1; GroundCheckInner handles it before
    // expect_ground could take it for an address.
    std::vector<uint32_t> calls;
    int facing;  // -1: kept
    uint8_t s2_after, s3_after, s4_after;
};

constexpr uint32_t GROUND = 0x0609B7CEu, DASH = 0x0609AA5Au, HOP = 0x0609AA8Cu, A161 = 0x0609AAC6u;

// Prepares one row like stage_command, with slots 2, 3 and 4 at A + 298, 302 and 306. The
// registers are left to the caller.
inline void stage_ground(rig &k, const ground_row &r) {
    k.stub_all({DASH, HOP, A161}, {game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606B058,
                                   game::F_0606AFD4, game::F_0606E0E0});
    // The box area is filled with 0x77 so that the zero words expected later prove they were
    // written and were not simply there from the start.
    k.f.fill(0x0609793Cu, 0x0609793Cu + 24, 0x77);
    k.f.put8(A + act::ACTION, r.action);
    k.f.put8(A + 298, r.s2);
    k.f.put8(A + 302, r.s3);
    k.f.put8(A + 306, r.s4);
    k.f.put16(A + act::HELD, r.held);
    k.f.put16(A + act::PRESSED, r.pressed);
    k.f.put8(A + act::FACING, 0xEE);
}
inline void expect_ground(const rig &k, const ground_row &r) {
    std::vector<uint32_t> want;
    // The bound separates the two address ranges: the kind's routines at 0x0609Axxx are shifted by
    // k.at, while GAME.BIN's at 0x0606xxxx are compared as they stand.
    for (uint32_t a : r.calls) want.push_back(a >= 0x06098000u ? k.at(a) : a);
    EXPECT_EQ(k.called(), want);
    // R0 is 1 however many calls were made, so the row with both A161 and F_0606E0E0 still expects
    // 1.
    EXPECT_EQ(k.f.c.r[0], r.calls.empty() ? 0u : 1u);
    EXPECT_EQ(k.f.get8(A + act::FACING), r.facing < 0 ? 0xEEu : (uint32_t)r.facing);
    EXPECT_EQ(k.f.get8(A + 298), r.s2_after);
    EXPECT_EQ(k.f.get8(A + 302), r.s3_after);
    EXPECT_EQ(k.f.get8(A + 306), r.s4_after);
    for (auto &c : k.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    for (auto &c : k.f.calls) {
        // Only the row for action 161 reaches this call; the box is checked through the pointer
        // passed in R5.
        if (c.addr != game::F_0606E0E0) continue;
        EXPECT_EQ(gt_hex(c.r[5]), "0609793C");
        const uint32_t b = 0x0609793Cu;
        EXPECT_EQ(k.f.get8(b + 4), 0xB8u);
        EXPECT_EQ(k.f.get8(b + 5), 26u);
        // Nine consecutive words from offset 6 to offset 22. 0xFFD0 is -48 as a signed word.
        const uint16_t words[] = {8, 0xFFD0, 0, 32, 8, 8, 32, 0, 0};
        for (int i = 0; i < 9; ++i) EXPECT_EQ(k.f.get16(b + 6 + 2 * i), words[i]) << 6 + 2 * i;
    }
}

// The dash and hop commands first (slots 2 and 3 not in action 23, slot 4 not in action 24), then the
// newly pressed buttons by the held direction, 0x0001 before 0x0004; R0 = 1 when an action started.
inline void GroundCheck(const stage_char_steps &K) {
    // Action 16 is neither 23 nor 24, so it blocks no slot. Slot 2 is tested before slot 3: with
    // both completed, the dash starts with facing 0, slot 3 stays at 1 and the pressed 0x0001 is
    // not used. Only the held bits 0xF0 count as direction, so held 0x0002 still picks the action
    // for no direction. Held 0x00A0 has both 0x80 and 0x20, and the 0x20 rule decides, giving
    // F_0606B058 where 0x0080 alone gives F_0606AFA2.
    const ground_row rows[] = {
        {"nothing", 16, 0, 0, 0, 0x0000, 0x0000, {}, -1, 0, 0, 0},
        {"slot 2: facing 0, the dash", 16, 1, 1, 0, 0x0000, 0x0001, {DASH}, 0, 0, 1, 0},
        {"slot 3: facing 1, the dash", 16, 0, 1, 1, 0x0000, 0x0000, {DASH}, 1, 0, 0, 1},
        {"action 23 keeps slots 2 and 3, serves slot 4", 23, 1, 1, 1, 0x0000, 0x0000, {HOP}, -1, 1, 1, 0},
        {"action 23 with slots 2 and 3 only", 23, 1, 1, 0, 0x0000, 0x0000, {}, -1, 1, 1, 0},
        {"action 24 keeps slot 4", 24, 0, 0, 1, 0x0000, 0x0004, {game::F_0606AF0C}, -1, 0, 0, 1},
        {"no direction, 0x0001", 16, 0, 0, 0, 0x0000, 0x0001, {game::F_0606AF70}, -1, 0, 0, 0},
        {"no direction, both buttons: 0x0001", 16, 0, 0, 0, 0x0002, 0x0005, {game::F_0606AF70}, -1, 0, 0, 0},
        {"one direction, 0x0001", 16, 0, 0, 0, 0x0080, 0x0001, {game::F_0606AFA2}, -1, 0, 0, 0},
        {"one direction, 0x0004: action 161 and its box",
         16,
         0,
         0,
         0,
         0x0040,
         0x0004,
         {A161, game::F_0606E0E0},
         -1,
         0,
         0,
         0},
        {"one direction, no button", 16, 0, 0, 0, 0x0040, 0x0000, {}, -1, 0, 0, 0},
        {"direction and 0x20, 0x0001: action 170",
         16,
         0,
         0,
         0,
         0x00A0,
         0x0001,
         {game::F_0606B058},
         -1,
         0,
         0,
         0},
        {"0x20, 0x0004: action 168", 16, 0, 0, 0, 0x0020, 0x0004, {game::F_0606AFD4}, -1, 0, 0, 0},
        {"0x10 alone: nothing", 16, 0, 0, 0, 0x0010, 0x0001, {}, -1, 0, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k(K);
        stage_ground(k, r);
        k.f.c.r[4] = A;
        k.f.run(k.at(GROUND));
        expect_ground(k, r);
    }
}

// The ground check's inner entries with its frame pushed (R14 to R11, PR, the direction nibble):
// R14 = the actor, R13 = 0.
inline void GroundCheckInner(const stage_char_steps &K) {
    // The registers and T carry decisions already made before the entry, and the actor is set to
    // disagree where that matters. Its action byte is 0xEE while R4 is 24, so slot 4 staying
    // completed shows that the action is taken from R4. At 0x0609B82A, T set means slot 4 is
    // skipped. At 0x0609B8F8 the actor's button words are 0 and the choice comes from registers:
    // R6 = 0x10 against the mask 0x20 in R11 gives 0, so nothing starts.
    struct {
        uint32_t entry;
        uint32_t r0, r4, r5, r6, r11;
        bool t;
        ground_row r;
    } rows[] = {
        {0x0609B7F8u,
         298,
         16,
         0,
         0,
         1,
         false,
         {"slot 2 test", 0xEE, 1, 0, 0, 0x0000, 0x0000, {DASH}, 0, 0, 0, 0}},
        {0x0609B7F8u,
         298,
         24,
         0,
         0,
         1,
         false,
         {"slot 2 test, action 24 in R4", 0xEE, 0, 0, 1, 0x0000, 0x0000, {}, -1, 0, 0, 1}},
        {0x0609B82Au,
         0,
         0,
         0,
         0,
         1,
         true,
         {"slot 4 skipped", 0xEE, 0, 0, 1, 0x0000, 0x0001, {game::F_0606AF70}, -1, 0, 0, 1}},
        {0x0609B82Au,
         0,
         0,
         0,
         0,
         1,
         false,
         {"slot 4 served", 0xEE, 0, 0, 1, 0x0000, 0x0001, {HOP}, -1, 0, 0, 0}},
        {0x0609B85Eu,
         0,
         0,
         0,
         0,
         1,
         false,
         {"delay slot of action 162", 0xEE, 0, 0, 0, 0x0000, 0x0001, {0}, -1, 0, 0, 0}},
        {0x0609B88Au,
         0,
         0,
         0,
         0,
         1,
         false,
         {"delay slot of action 163", 0xEE, 0, 0, 0, 0x0080, 0x0001, {0}, -1, 0, 0, 0}},
        {0x0609B8F8u,
         0,
         0,
         1,
         0x20,
         0x20,
         false,
         {"0x20 rule, 0x0001", 0xEE, 0, 0, 0, 0x0000, 0x0000, {game::F_0606B058}, -1, 0, 0, 0}},
        {0x0609B8F8u,
         0,
         4,
         0,
         0x20,
         0x20,
         true,
         {"0x20 rule, 0x0004", 0xEE, 0, 0, 0, 0x0000, 0x0000, {game::F_0606AFD4}, -1, 0, 0, 0}},
        {0x0609B8F8u,
         0,
         0,
         1,
         0x10,
         0x20,
         false,
         {"0x20 rule without the bit", 0xEE, 0, 0, 0, 0x0000, 0x0000, {}, -1, 0, 0, 0}},
    };
    for (auto &e : rows) {
        if (!has(K, e.entry)) continue;
        SCOPED_TRACE(e.r.name);
        rig k(K);
        stage_ground(k, e.r);
        for (uint32_t v : {0x5A5A0014u, 0x5A5A0013u, 0x5A5A0012u, 0x5A5A0011u}) k.f.push_arg(v);
        k.f.push_arg(CALLER);
        // The local is a long with the direction nibble in its upper word: held 0x0080 is pushed
        // as 0x00800000. In big-endian memory that word lies at the long's own address, where a
        // 16-bit read finds it.
        k.f.push_arg((uint32_t)(e.r.held & 0xF0u) << 16);
        const uint32_t top = k.f.c.r[15];
        k.f.c.r[14] = A, k.f.c.r[13] = 0;
        k.f.c.r[0] = e.r0, k.f.c.r[4] = e.r4, k.f.c.r[5] = e.r5, k.f.c.r[6] = e.r6, k.f.c.r[11] = e.r11;
        // T has to be set here as well, since some entries begin at a branch that depends on a
        // comparison made before them.
        k.f.c.t = e.t;
        k.f.run_raw(k.at(e.entry));
        ground_row want = e.r;
        // These entries start on the instruction after a call, its delay slot, so the call itself
        // is never executed and none is recorded. What remains to check is that R4 was given the
        // actor and that the exit returns 1.
        if (!want.calls.empty() && want.calls[0] == 0) {
            want.calls.clear();
            EXPECT_EQ(k.f.c.r[0], 1u);
            EXPECT_EQ(gt_hex(k.f.c.r[4]), gt_hex(A));
            EXPECT_TRUE(k.f.calls.empty());
        } else {
            expect_ground(k, want);
        }
        // The frame checks apply to both branches above: the marker rows also have to leave
        // through the normal exit, with the saved registers restored and 24 bytes released.
        EXPECT_EQ(gt_hex(k.f.c.next), gt_hex(CALLER));
        EXPECT_EQ(gt_hex(k.f.c.r[14]), "5A5A0014");
        EXPECT_EQ(gt_hex(k.f.c.r[11]), "5A5A0011");
        EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(top + 24));
    }
}

}  // namespace stage_char_checks_cases
