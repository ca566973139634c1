// The recogniser update, command, attack, check and motion steps of ST032.BIN's first character, as every
// stage that holds them runs them (guest/common/stage_held_st032_fighter_steps.cpp): the checks in their
// order and their stops, the reaction that stops them all, the motion by mode and the re-run. Each holder
// runs them at its shift.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace st032_fighter_steps_cases {

// Puts single steps of the fighter's frame logic through tables of inputs and compares what they
// call and leave behind. A case builds a fresh guest_fixture, stubs callees, zeroes the 440-byte
// actor record at A, sets the few fields that matter and enters the step with R4 = A. The stubs
// log their calls in f.calls, and results are read from there, from R0 and from the record. The
// steps nest: the motion step may call the check step, which calls the command, attack and
// speed-keeping steps.
constexpr uint32_t A = 0x060C1000u;

// Keeps only the addresses, in call order; arguments and return points have to be checked on
// f.calls itself.
inline std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// GAME.BIN's standard recognisers, then the seven own slots with their tables, each call returning
// inside the routine at the holder's shift.
inline void recognisers_in_their_order(const stage_held_at &H) {
    guest_fixture f(H.m);
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C);
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
    f.run(H.at(0x0609CB94));
    // Fatal, because the lines below index f.calls up to 7, which a shorter list would not hold.
    ASSERT_EQ(f.calls.size(), 8u);
    EXPECT_EQ(f.calls[0].addr, game::F_0606CE6E);
    // On the SH-2, PR holds the address just past the calling instruction's delay slot, so a match
    // pins the call site and not merely the callee.
    EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(H.at(0x0609CB9E)));
    // The columns are the slot passed in R6, the table passed in R5 and the return point. Only the
    // return point goes through H.at; the table addresses do not move with the holder. Slot 9 is
    // skipped, so the slot cannot be computed from the row index.
    const uint32_t want[7][3] = {{8, 0x06092C50, 0x0609CBAE},  {10, 0x06092CEC, 0x0609CBB8},
                                 {11, 0x06092CFE, 0x0609CBC2}, {12, 0x06092D52, 0x0609CBCC},
                                 {13, 0x06092D82, 0x0609CBD6}, {14, 0x06092E96, 0x0609CBE0},
                                 {15, 0x06092EAE, 0x0609CBE6}};
    for (int i = 0; i < 7; ++i) {
        const call_rec &c = f.calls[1 + i];
        EXPECT_EQ(c.addr, game::F_0606925C);
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(want[i][1]));
        EXPECT_EQ(c.r[6], want[i][0]);
        EXPECT_EQ(gt_hex(c.pr), gt_hex(H.at(want[i][2])));
    }
}

// The guard while 0x0002 is held, else button A's attack, else button B's by 0x0020 held; R0 = 1 when
// one started, 0 (and no call) without a button.
inline void speed_keeping_step(const stage_held_at &H) {
    struct row {
        uint16_t held, pressed;
        uint32_t result, call, ret;
    };
    // Pressed 0x0005 holds both button bits, 0x0001 for A and 0x0004 for B, yet the first row
    // guards and the second starts A's attack: the order is guard, A, B. The last row presses
    // 0x0002 without holding it and gets 0, so the guard is read from the held word.
    const row rows[] = {{0x0002, 0x0005, 1, game::F_0606AED8, 0x0609CF1A},
                        {0x0000, 0x0005, 1, game::F_0606B100, 0x0609CF2A},
                        {0x0020, 0x0004, 1, game::F_0606B0DE, 0x0609CF40},
                        {0x0010, 0x0004, 1, game::F_0606B0BC, 0x0609CF4A},
                        {0x00F0, 0x0002, 0, 0, 0}};
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.call));
        guest_fixture f(H.m);
        for (uint32_t a : {game::F_0606AED8, game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC}) f.stub(a);
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.c.r[4] = A;
        f.run(H.at(0x0609CF08));
        EXPECT_EQ(f.c.r[0] & 0xFF, w.result);
        EXPECT_EQ(order(f), w.call ? std::vector<uint32_t>{w.call} : std::vector<uint32_t>{});
        if (w.call) {
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(H.at(w.ret)));
        }
    }
}

// The attack step: the dash commands of slots 2 and 3 (waiting in action 23), slot 4's back hop (waiting
// in action 24), then the attack by the held direction, A before B; the hop attack's box request.
inline void attack_step(const stage_held_at &H) {
    const uint32_t DASH = H.at(0x0609C01E), HOP = H.at(0x0609C050), HOP_ATTACK = H.at(0x0609C08A),
                   BOX = game::F_0606E0E0;
    // The flags, cleared and kept lists are byte offsets from A. The completed flag of slot n is
    // at 290 + 4n, so 298, 302 and 306 belong to slots 2, 3 and 4. A facing of -1 means that the
    // step must leave that byte alone.
    struct row {
        const char *name;
        uint8_t action;
        std::vector<uint32_t> flags;
        uint16_t held, pressed;
        uint32_t result;
        std::vector<uint32_t> calls;
        int facing;
        std::vector<uint32_t> cleared, kept;
    };
    // clang-format off
    const row rows[] = {
        {"slot 2 faces right", 16, {298, 302}, 0, 0, 1, {DASH}, 0, {298}, {302}},
        {"slot 3 faces left", 16, {302}, 0, 0, 1, {DASH}, 1, {302}, {}},
        {"in action 23 slots 2 and 3 wait", 23, {298, 302, 306}, 0, 0, 1, {HOP}, -1, {306}, {298, 302}},
        {"slot 4", 16, {306}, 0, 0, 1, {HOP}, -1, {306}, {}},
        {"in action 24 slot 4 waits", 24, {306}, 0, 0x0001, 1, {game::F_0606AF70}, -1, {}, {306}},
        {"in action 24 a dash still starts", 24, {302, 306}, 0, 0, 1, {DASH}, 1, {302}, {306}},
        {"standing A", 16, {}, 0, 0x0001, 1, {game::F_0606AF70}, -1, {}, {}},
        {"standing B", 16, {}, 0, 0x0004, 1, {game::F_0606AF0C}, -1, {}, {}},
        {"forward A", 16, {}, 0x0080, 0x0005, 1, {game::F_0606AFA2}, -1, {}, {}},
        {"forward B adds a box", 16, {}, 0x0040, 0x0004, 1, {HOP_ATTACK, BOX}, -1, {}, {}},
        {"forward alone", 16, {}, 0x0080, 0, 0, {}, -1, {}, {}},
        {"down A", 16, {}, 0x0020, 0x0001, 1, {game::F_0606B058}, -1, {}, {}},
        {"down B", 16, {}, 0x0020, 0x0004, 1, {game::F_0606AFD4}, -1, {}, {}},
        {"down-forward falls to the held test", 16, {}, 0x00A0, 0x0004, 1, {game::F_0606AFD4}, -1, {}, {}},
        {"down-forward A", 16, {}, 0x00A0, 0x0001, 1, {game::F_0606B058}, -1, {}, {}},
        {"up B: nothing", 16, {}, 0x0010, 0x0004, 0, {}, -1, {}, {}},
        {"up A: nothing", 16, {}, 0x0010, 0x0001, 0, {}, -1, {}, {}},
        {"both horizontals A: nothing", 16, {}, 0x00C0, 0x0001, 0, {}, -1, {}, {}},
        {"nothing", 16, {}, 0, 0, 0, {}, -1, {}, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        // Held 0x00A0 is 0x0080 plus 0x0020 and starts the same attacks as 0x0020 alone, while
        // 0x00C0, both horizontals, starts none. Forward with pressed 0x0005 takes F_0606AFA2
        // because A is tested before B.
        SCOPED_TRACE(w.name);
        guest_fixture f(H.m);
        for (uint32_t a : {DASH, HOP, HOP_ATTACK, game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2,
                           game::F_0606B058, game::F_0606AFD4, BOX})
            f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        // 0x55 is neither of the two facings the step writes, 0 and 1, so an untouched byte can be
        // told from both.
        f.put8(A + act::FACING, 0x55);
        for (uint32_t at : w.flags) f.put8(A + at, 1);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        f.c.r[4] = A;
        f.run(H.at(0x0609CD92));
        EXPECT_EQ(f.c.r[0] & 0xFF, w.result);
        EXPECT_EQ(order(f), w.calls);
        EXPECT_EQ(f.get8(A + act::FACING), w.facing < 0 ? 0x55u : (uint32_t)w.facing);
        for (uint32_t at : w.cleared) EXPECT_EQ(f.get8(A + at), 0u) << at;
        for (uint32_t at : w.kept) EXPECT_EQ(f.get8(A + at), 1u) << at;
        if (w.calls.size() == 2) {
            EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
            EXPECT_EQ(gt_hex(f.calls[1].pr), gt_hex(H.at(0x0609CEBA)))
                << "ahead of the low direction's tests";
            const uint32_t b = game::BOX_REQUEST;
            EXPECT_EQ(f.get8(b + 4), 184u);
            EXPECT_EQ(f.get8(b + 5), 26u);
            EXPECT_EQ(f.get16(b + 6), 8u);
            EXPECT_EQ(f.get16(b + 8), 0xFFD0u);
            EXPECT_EQ(f.get16(b + 12), 32u);
            EXPECT_EQ(f.get16(b + 14), 8u);
            EXPECT_EQ(f.get16(b + 18), 32u);
            EXPECT_EQ(f.get16(b + 22), 0u);
            EXPECT_EQ(f.get8(b + 0), 0xEEu);
        }
    }
}

// The command step: slot 1 needs no button and wins; slots 8 and 10 by A (first) or B; slots 14 and 15
// set the facing, then the throw by A or B or the beam by the beam button; a flag without its button
// stays set.
inline void command_step(const stage_held_at &H) {
    // The offsets follow 290 + 4n here too: 322 is slot 8 and 350 is slot 15. The buttons come
    // from the CHANGED word, not from PRESSED as in the attack step.
    struct row {
        const char *name;
        std::vector<uint32_t> flags;  // completed flags set to 1
        uint16_t changed;
        uint32_t result;
        uint32_t starter;  // 0: none
        int facing;        // -1: unchanged (0x55)
        std::vector<uint32_t> cleared, kept;
    };
    // clang-format off
    const row rows[] = {
        {"slot 1 needs no button and wins", {294, 322}, 0, 1, game::F_0606C55E, -1, {294}, {322}},
        {"slot 8 with A", {322}, 0x0001, 1, H.at(0x0609C106u), -1, {322}, {}},
        {"slot 8 with both: A wins", {322}, 0x0005, 1, H.at(0x0609C106u), -1, {322}, {}},
        {"slot 8 with B", {322}, 0x0004, 1, H.at(0x0609C198u), -1, {322}, {}},
        {"slot 8 without a button stays", {322}, 0x1000, 0, 0, -1, {}, {322}},
        {"slot 10 with B", {330}, 0x0004, 1, H.at(0x0609C216u), -1, {330}, {}},
        {"slot 14 with A faces right", {346}, 0x0001, 1, H.at(0x0609C24Au), 0, {346}, {}},
        {"slot 14 with B, through the shared epilogue", {346}, 0x0004, 1, H.at(0x0609C278u), 0, {346}, {}},
        {"slot 15 with A faces left", {350}, 0x0001, 1, H.at(0x0609C24Au), 1, {350}, {}},
        {"slots 14 and 15: 14 first", {346, 350}, 0x0001, 1, H.at(0x0609C24Au), 0, {346}, {350}},
        {"slots 14 and 15 with B: 14 faces right", {346, 350}, 0x0004, 1, H.at(0x0609C278u), 0, {346}, {350}},
        {"slot 14 with C and A: the throw", {346}, 0x1001, 1, H.at(0x0609C24Au), 0, {346}, {}},
        {"C with slot 14", {346}, 0x1000, 1, H.at(0x0609C2DCu), 0, {346}, {}},
        {"C with slot 15", {350}, 0x1000, 1, H.at(0x0609C2DCu), 1, {350}, {}},
        {"C alone", {}, 0x1000, 0, 0, -1, {}, {}},
        {"slots 2 to 4 are not this step's", {298, 302, 306}, 0x0005, 0, 0, -1, {}, {298, 302, 306}},
    };
    // clang-format on
    const std::vector<uint32_t> starters = {game::F_0606C55E,  H.at(0x0609C106u), H.at(0x0609C198u),
                                            H.at(0x0609C1E2u), H.at(0x0609C216u), H.at(0x0609C24Au),
                                            H.at(0x0609C278u), H.at(0x0609C2DCu)};
    // The rows fix the priorities: changed 0x1001 with slot 14 gives 0x0609C24A, so A is tested
    // before 0x1000, and with 346 and 350 both set slot 14 wins, writes facing 0 and leaves 350
    // waiting.
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(H.m);
        for (uint32_t a : starters) f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::FACING, 0x55);
        for (uint32_t at : w.flags) f.put8(A + at, 1);
        f.put16(A + act::CHANGED, w.changed);
        f.c.r[4] = A;
        f.run(H.at(0x0609CFB2));
        EXPECT_EQ(f.c.r[0] & 0xFF, w.result);
        EXPECT_EQ(order(f), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.get8(A + act::FACING), w.facing < 0 ? 0x55u : (uint32_t)w.facing);
        // A started command uses up its flag, so one completed input does not start it twice.
        for (uint32_t at : w.cleared) EXPECT_EQ(f.get8(A + at), 0u) << at;
        for (uint32_t at : w.kept) EXPECT_EQ(f.get8(A + at), 1u) << at;
    }
}

// First the check step runs over its stubbed callees, then the motion step runs with the check
// step itself stubbed, so a motion row tells only which mode routine ran and whether a re-run
// followed. In the CHECKS byte, 0x02 gates the attack step and 0x08 the speed-keeping step: 0x0A
// reaches ATTACK, 0x08 goes straight to KEEP.
inline void check_and_motion_steps(const stage_held_at &H) {
    const uint32_t BASIC = H.at(0x0609CBE2), CMD = H.at(0x0609CFB2), ATTACK = H.at(0x0609CD92),
                   KEEP = H.at(0x0609CF08), CHECK = H.at(0x0609D114), MOTION = H.at(0x0609D16E);
    struct row {
        const char *name;
        uint8_t checks, reaction;
        uint32_t cmd_result, attack_result;
        std::vector<uint32_t> calls;
    };
    // A callee is judged by the low byte of R0: 0x101 ends in 1 and stops the chain after CMD,
    // 0x100 ends in 0 and lets ATTACK and KEEP follow. REACTION is tested ahead of the first
    // check, hence the empty list with all four bits set.
    const row rows[] = {
        {"all four in their order", 0x0F, 0, 0, 0, {BASIC, CMD, ATTACK, KEEP}},
        {"a command stops the rest", 0x0F, 0, 0x101, 0, {BASIC, CMD}},
        {"only the low byte counts", 0x0F, 0, 0x100, 0, {BASIC, CMD, ATTACK, KEEP}},
        {"an attack stops the speed step", 0x0A, 0, 0, 1, {ATTACK}},
        {"the speed step alone", 0x08, 0, 0, 0, {KEEP}},
        {"a pending reaction stops everything", 0x0F, 3, 0, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(H.m);
        // BASIC returns 1 in these rows and the chain still goes on to CMD, so its result must not
        // be taken as a stop.
        f.stub(BASIC, [](sh2_ctx &c) { c.r[0] = 1; });
        f.stub_ret(CMD, w.cmd_result);
        f.stub_ret(ATTACK, w.attack_result);
        f.stub(KEEP);
        f.fill(A, A + 440, 0);
        f.put8(A + act::CHECKS, w.checks);
        f.put8(A + act::REACTION, w.reaction);
        f.c.r[4] = A;
        f.run(CHECK);
        EXPECT_EQ(order(f), w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
    // A check that clears the byte stops the tests after it.
    guest_fixture g(H.m);
    g.fill(A, A + 440, 0);
    g.put8(A + act::CHECKS, 0x0F);
    // The step has to load CHECKS again after BASIC returns: the old 0x0F would lead on to CMD,
    // but the new 0x08 leaves only KEEP.
    g.stub(BASIC, [&](sh2_ctx &) { g.put8(A + act::CHECKS, 0x08); });
    g.stub(KEEP);
    g.c.r[4] = A;
    g.run(CHECK);
    EXPECT_EQ(order(g), (std::vector<uint32_t>{BASIC, KEEP}));

    struct mrow {
        uint8_t mode;
        int8_t rerun;
        uint32_t call;
        bool checks;
    };
    // Modes 26 to 29 have their own routines; 5 and 30 go to F_0606943C. Only a RERUN of exactly 1
    // brings the check step, after the mode's routine: 0, 2 and -1 do not, so a plain non-zero
    // test would be wrong.
    const mrow mrows[] = {{26, 0, H.at(0x0609C318), false}, {27, 0, H.at(0x0609C430), false},
                          {28, 1, H.at(0x0609C494), true},  {29, 2, H.at(0x0609C71C), false},
                          {5, 1, game::F_0606943C, true},   {30, 0, game::F_0606943C, false},
                          {26, -1, H.at(0x0609C318), false}};
    for (const mrow &w : mrows) {
        SCOPED_TRACE(w.mode);
        guest_fixture f(H.m);
        for (uint32_t a : {H.at(0x0609C318), H.at(0x0609C430), H.at(0x0609C494), H.at(0x0609C71C),
                           game::F_0606943C, CHECK})
            f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::MOTION, w.mode);
        f.put8(A + act::RERUN, (uint8_t)w.rerun);
        f.c.r[4] = A;
        f.run(MOTION);
        std::vector<uint32_t> want{w.call};
        if (w.checks) want.push_back(CHECK);
        EXPECT_EQ(order(f), want);
        // A RERUN of 1 is used up by its one re-run; 2 and -1, stored as 0xFF, stay as they were.
        EXPECT_EQ(f.get8(A + act::RERUN), w.rerun == 1 ? 0u : (uint8_t)w.rerun);
    }
}

}  // namespace st032_fighter_steps_cases
