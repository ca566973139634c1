// The frame steps and checks of ST071.BIN's kind A, which ST071.BIN holds at the model's addresses and
// ST082.BIN (its fighter kind) 0x2FE8 higher, one body for both: the reaction step, the input checks, the
// motion step, the dash-and-attack check, the command step and the special-move check. Each module's test
// names its module and shift and runs these cases; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"
#include "runtime/sh2_mem.h"

using stage_kind_a_frame = stage_held_at;

namespace stage_kind_a_frame_cases {

constexpr uint32_t KA = 0x060C5000u;  // the actor

// Clears the whole record before a row writes its fields, so a field the row leaves out reads 0:
// no pending reaction, no completed command, no button. R4 is set because the routines take the
// actor there.
inline void ka_actor(guest_fixture &f) {
    f.fill(KA, KA + act::SIZE, 0);
    f.c.r[4] = KA;
}

// A command slot takes 4 bytes and its completed byte is the third, so slot 2 is at COMMANDS + 10
// and slot 15 at COMMANDS + 62.
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// Reduces the call log to its addresses in call order, so one comparison catches a missing, extra
// or misplaced call.
inline std::vector<uint32_t> ka_order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls) v.push_back(k.addr);
    return v;
}

// The rows fix two separate decisions. The fall comes first and needs an action from 96 to 98, a
// negative AX and button 4 in the pressed word; the rows for 95 and 99 hold the two ends. Then one
// reaction routine runs whether or not there was a fall: the kind's own for 184, the common one
// for 0, 7 and 183.
inline void reaction_step(const stage_kind_a_frame &kind) {
    struct row {
        const char *name;
        uint32_t action, ax, pressed, reaction;
        std::vector<uint32_t> calls;
    };
    // FALL and COMMON are GAME.BIN's and stay at one address for both modules, while OWN lies
    // inside the module and has to be moved by its shift.
    const uint32_t FALL = game::F_0606B144, OWN = kind.at(st071::F_0609A562), COMMON = game::F_06069540;
    const row rows[] = {
        {"96 slowing, button 4", 96, 0xFFFF0000u, 0x0004, 0, {FALL, COMMON}},
        {"98 slowing, reaction 184", 98, 0x80000000u, 0x0005, 184, {FALL, OWN}},
        {"99 does not fall", 99, 0xFFFF0000u, 0x0004, 0, {COMMON}},
        {"95 does not fall", 95, 0xFFFF0000u, 0x0004, 0, {COMMON}},
        {"97 not slowing", 97, 0, 0x0004, 184, {OWN}},
        {"97 another button", 97, 0xFFFF0000u, 0x0001, 7, {COMMON}},
        {"reaction 183 is shared", 16, 0, 0, 183, {COMMON}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        ka_actor(f);
        // With R4 spoilt here, the check of R4 below fails unless the step reloads the actor after
        // the fall.
        f.stub(FALL, [](sh2_ctx &c) { c.r[4] = 0x0BAD0000u; });  // the reaction gets the actor afresh
        for (uint32_t s : {OWN, COMMON}) f.stub(s);
        f.put8(KA + act::ACTION, w.action);
        f.put32(KA + act::AX, w.ax);
        f.put16(KA + act::PRESSED, w.pressed);
        f.put8(KA + act::REACTION, w.reaction);
        f.run(kind.at(st071::F_0609B668));
        EXPECT_EQ(ka_order(f), w.calls);
        for (const call_rec &k : f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(KA));
        // The last callee sees the return address the step itself was given, so it returns
        // straight to the step's caller.
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));  // a tail call
    }
}

// Bit 0x01 of the checks byte selects the movement check and 0x08 the guard attack; 0x02 and 0x04
// cover the special move and the dash. They run in that order until one other than the movement
// check reports a start. With 0x0E and a dash that starts, the calls are SPECIAL and DASH, and the
// guard attack is not reached. A reaction of 184 suppresses them even with the four bits set.
inline void input_checks(const stage_kind_a_frame &kind) {
    const uint32_t MOVE = kind.at(st071::F_0609B072), SPECIAL = kind.at(st071::F_0609B442),
                   DASH = kind.at(st071::F_0609B222), GUARD = kind.at(st071::F_0609B398);
    struct row {
        const char *name;
        uint32_t checks, reaction;
        std::vector<uint32_t> started;  // the checks that report a start
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"all bits, nothing starts", 0x0F, 0, {}, {MOVE, SPECIAL, DASH, GUARD}},
        {"a special move ends the chain", 0x0F, 0, {SPECIAL}, {MOVE, SPECIAL}},
        {"the movement result never stops it", 0x0F, 0, {MOVE}, {MOVE, SPECIAL, DASH, GUARD}},
        {"a dash ends it", 0x0E, 0, {DASH}, {SPECIAL, DASH}},
        {"the guard attack alone", 0x08, 0, {GUARD}, {GUARD}},
        {"bit 4 selects nothing", 0xF0, 0, {}, {}},
        {"a pending reaction: nothing", 0x0F, 184, {}, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        ka_actor(f);
        for (uint32_t s : {MOVE, SPECIAL, DASH, GUARD}) {
            bool starts = false;
            for (uint32_t t : w.started) starts |= t == s;
            // 0x100 is nonzero as a whole register but has a low byte of 0, so a step that tested
            // all of R0 would stop too early in the rows where nothing starts.
            f.stub_ret(s, starts ? 0x101u : 0x100u);  // only the low byte counts
        }
        f.put8(KA + act::CHECKS, w.checks);
        f.put8(KA + act::REACTION, w.reaction);
        f.run(kind.at(st071::F_0609B5A4));
        EXPECT_EQ(ka_order(f), w.calls);
        for (const call_rec &k : f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(KA));
    }
}

// A check that changes the flags is seen by the next test.
inline void input_checks_read_the_flags_again(const stage_kind_a_frame &kind) {
    const uint32_t MOVE = kind.at(st071::F_0609B072), GUARD = kind.at(st071::F_0609B398);
    guest_fixture f(kind.m);
    ka_actor(f);
    // The movement check swaps the flags from 0x07 to 0x08 while the step is running. Flags read
    // once at the start would lead on to the special move and the dash; read again, they skip both
    // and reach the guard attack, which was not selected at first.
    f.stub(MOVE, [&f](sh2_ctx &) { f.put8(KA + act::CHECKS, 0x08); });
    f.stub_ret(GUARD, 0);
    f.put8(KA + act::CHECKS, 0x07);
    f.run(kind.at(st071::F_0609B5A4));
    EXPECT_EQ(ka_order(f), (std::vector<uint32_t>{MOVE, GUARD}));
}

// Modes 26 to 29 go to the kind's own handlers and the neighbours 25 and 30 to GAME.BIN's common
// one. After the handler, a re-run flag of exactly 1 is set back to 0 and the input checks run
// once more; a flag of 2 neither runs them nor is cleared.
inline void motion_step(const stage_kind_a_frame &kind) {
    struct row {
        const char *name;
        uint32_t mode, rerun;
        std::vector<uint32_t> calls;
        uint32_t rerun_after;
    };
    const uint32_t CHECKS = kind.at(st071::F_0609B5A4);
    const row rows[] = {
        {"mode 26", 26, 0, {kind.at(st071::F_0609A7A8)}, 0},
        {"mode 27", 27, 1, {kind.at(st071::F_0609A8C0), CHECKS}, 0},
        {"mode 28", 28, 0, {kind.at(st071::F_0609A924)}, 0},
        {"mode 29", 29, 0, {kind.at(st071::F_0609ABAC)}, 0},
        {"mode 25 is common", 25, 1, {game::F_0606943C, CHECKS}, 0},
        {"mode 30 is common", 30, 0, {game::F_0606943C}, 0},
        {"a re-run flag of 2 is left", 2, 2, {game::F_0606943C}, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        ka_actor(f);
        // Every possible handler is stubbed for every row, so a wrong choice of mode appears in
        // the call order as the wrong address.
        for (uint32_t s : {kind.at(st071::F_0609A7A8), kind.at(st071::F_0609A8C0), kind.at(st071::F_0609A924),
                           kind.at(st071::F_0609ABAC), game::F_0606943C, CHECKS})
            f.stub(s);
        f.put8(KA + act::MOTION, w.mode);
        f.put8(KA + act::RERUN, w.rerun);
        f.run(kind.at(st071::F_0609B5FE));
        EXPECT_EQ(ka_order(f), w.calls);
        for (const call_rec &k : f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(KA));
        // The expected return point is the same for the four own handlers and the common one, so
        // the choice of handler must not change where the step resumes.
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(kind.at(0x0609B63Au)));
        // The flag is compared after the run because the call order alone would not show a 1 that
        // was left set, which would repeat the input checks on a later step.
        EXPECT_EQ(f.get8(KA + act::RERUN), w.rerun_after);
    }
}

// The dash-and-attack check: the completed commands of slots 2 to 4 by action, then the newly pressed
// buttons by the held directions (action 161 with its hit box); R0 = 1 when it started an action.
inline void dash_and_attack(const stage_kind_a_frame &kind) {
    // The held word uses 0x80 for forward, 0x40 for back, 0x20 for down and 0x10 for up, and the
    // attack buttons are 1 and 4 in the pressed word. Pressed 5 with no direction gives button 1's
    // routine, so button 1 is tested before 4. The d fields are the completed bytes of slots 2 to
    // 4 before the run, and the matching _after fields show which one was used up.
    struct row {
        const char *name;
        uint32_t action, held, pressed, d2, d3, d4;
        std::vector<uint32_t> calls;
        uint32_t result, facing_after, d2_after, d3_after, d4_after;
    };
    // DASH serves slots 2 and 3, which differ in the facing stored, 0 or 1; BACK serves slot 4 and
    // leaves the facing alone. Action 23 shuts out slots 2 and 3, and action 24 shuts out slot 4.
    const uint32_t DASH = kind.at(st071::F_0609A4AE), BACK = kind.at(st071::F_0609A4E0),
                   A161 = kind.at(st071::F_0609A51A), BOX = game::F_0606E0E0;
    const row rows[] = {
        {"slot 2 wins, a button pressed too", 16, 0, 1, 1, 1, 1, {DASH}, 1, 0, 0, 1, 1},
        {"slot 3 faces 1", 16, 0, 0, 0, 1, 0, {DASH}, 1, 1, 0, 0, 0},
        {"slot 4", 16, 0, 0, 0, 0, 1, {BACK}, 1, 9, 0, 0, 0},
        {"in action 23 only slot 4", 23, 0, 0, 1, 1, 1, {BACK}, 1, 9, 1, 1, 0},
        {"in action 24 not slot 4", 24, 0, 0, 0, 0, 1, {}, 0, 9, 0, 0, 1},
        {"in action 24 the dash", 24, 0, 0, 0, 1, 1, {DASH}, 1, 1, 0, 0, 1},
        {"a completed byte of 2 is no command", 16, 0, 0, 2, 0, 0, {}, 0, 9, 2, 0, 0},
        {"no direction, button 1", 16, 0, 5, 0, 0, 0, {game::F_0606AF70}, 1, 9, 0, 0, 0},
        {"no direction, button 4", 16, 0, 4, 0, 0, 0, {game::F_0606AF0C}, 1, 9, 0, 0, 0},
        {"forward, button 1", 16, 0x80, 1, 0, 0, 0, {game::F_0606AFA2}, 1, 9, 0, 0, 0},
        {"back, button 4: action 161 and its box", 16, 0x40, 4, 0, 0, 0, {A161, BOX}, 1, 9, 0, 0, 0},
        {"down, button 1", 16, 0x20, 1, 0, 0, 0, {game::F_0606B058}, 1, 9, 0, 0, 0},
        {"down-forward, button 1", 16, 0xA0, 1, 0, 0, 0, {game::F_0606B058}, 1, 9, 0, 0, 0},
        {"down-back, button 4", 16, 0x60, 4, 0, 0, 0, {game::F_0606AFD4}, 1, 9, 0, 0, 0},
        {"up and a button: nothing", 16, 0x10, 1, 0, 0, 0, {}, 0, 9, 0, 0, 0},
        {"forward, no button", 16, 0x80, 0x1000, 0, 0, 0, {}, 0, 9, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        ka_actor(f);
        for (uint32_t s : {game::F_0606AF0C, game::F_0606AF70, game::F_0606AFA2, game::F_0606AFD4,
                           game::F_0606B058, game::F_0606E0E0, DASH, BACK, A161})
            f.stub(s, [](sh2_ctx &c) { c.r[4] = 0x0BAD0000u; });  // the callers hand on the actor afresh
        f.put8(KA + act::ACTION, w.action);
        // 9 is neither of the facings a dash stores, so a row that expects 9 afterwards proves
        // that the facing was not written.
        f.put8(KA + act::FACING, 9);
        f.put16(KA + act::HELD, w.held);
        f.put16(KA + act::PRESSED, w.pressed);
        f.put8(KA + done_of(2), w.d2);
        f.put8(KA + done_of(3), w.d3);
        f.put8(KA + done_of(4), w.d4);
        // The request is filled with a marker first, so the bytes the routine leaves alone can be
        // told from those it sets to 0.
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        f.run(kind.at(st071::F_0609B222));
        EXPECT_EQ(ka_order(f), w.calls);
        for (const call_rec &k : f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(KA));
        // The stubs change R4 and not R0, so the 1 has to come from the check itself and not from
        // the action it started.
        EXPECT_EQ(f.c.r[0], w.result);
        EXPECT_EQ(f.get8(KA + act::FACING), w.facing_after);
        EXPECT_EQ(f.get8(KA + done_of(2)), w.d2_after);
        EXPECT_EQ(f.get8(KA + done_of(3)), w.d3_after);
        EXPECT_EQ(f.get8(KA + done_of(4)), w.d4_after);
        // The action 161 row is the one with two calls. Its request keeps the marker in bytes 0 to
        // 3 and has bytes 4 to 23 written, and the box routine receives the request's address in
        // R5.
        if (w.calls.size() == 2) {
            EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
            EXPECT_EQ(f.get_bytes(game::BOX_REQUEST, 24),
                      (std::vector<uint8_t>{0xEE, 0xEE, 0xEE, 0xEE, 184, 26, 0, 8,  0xFF, 0xD0, 0, 0,
                                            0,    32,   0,    8,    0,   8,  0, 32, 0,    0,    0, 0}));
        } else {
            // Byte 4 is the first one the action 161 path writes, so the marker still standing
            // there shows that no request was filled in.
            EXPECT_EQ(f.get8(game::BOX_REQUEST + 4), 0xEEu);
        }
    }
}

// The command step: GAME.BIN's standard recognisers, then the kind's slots 8 and 10 to 15 with their
// tables, each call returning past the step's start.
inline void command_step(const stage_kind_a_frame &kind) {
    // The three arrays run in parallel: entry 3 means slot 12 with table 0x06092D52, returning to
    // 0x0609B054.
    const uint32_t slots[] = {8, 10, 11, 12, 13, 14, 15};
    const uint32_t tables[] = {0x06092C50, 0x06092CEC, 0x06092CFE, 0x06092D52,
                               0x06092D82, 0x06092E96, 0x06092EAE};
    // These return points lie in the module and are shifted before comparison; the table addresses
    // above are compared as they stand, because both modules pass the same ones. The last entry is
    // a point inside the step too, so slot 15's call is an ordinary call and not a tail jump.
    const uint32_t rets[] = {0x0609B038, 0x0609B044, 0x0609B04C, 0x0609B054,
                             0x0609B05C, 0x0609B064, 0x0609B06A};
    guest_fixture f(kind.m);
    ka_actor(f);
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C);
    f.run(kind.at(st071::F_0609B024));
    // This has to stop the test on failure, since the loop below indexes calls 1 to 7.
    ASSERT_EQ(f.calls.size(), 8u);
    EXPECT_EQ(f.calls[0].addr, game::F_0606CE6E);
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(KA));
    EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(kind.at(0x0609B02E)));
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(slots[i]);
        const call_rec &k = f.calls[1 + i];
        EXPECT_EQ(k.addr, game::F_0606925C);
        EXPECT_EQ(gt_hex(k.r[4]), gt_hex(KA));
        EXPECT_EQ(gt_hex(k.r[5]), gt_hex(tables[i]));
        EXPECT_EQ(k.r[6], slots[i]);
        EXPECT_EQ(gt_hex(k.pr), gt_hex(kind.at(rets[i])));
    }
}

// The special-move check: slot 1, then slots 8, 10, 14 and 15 on a changed attack button (0x0001 before
// 0x0004), then slots 14 and 15 on a changed 0x1000; the slot consumed, R0 = 1.
inline void special_move_check(const stage_kind_a_frame &kind) {
    // The rows put several completed slots side by side to fix the priority. With changed 5 and
    // slots 8 and 10 complete, button 1 and slot 8 win, so F_0609A596 starts, slot 8's byte goes
    // to 0 and slot 10 stays complete for a later check. Slots 14 and 15 share their starters and
    // differ in the facing stored, 0 or 1. Under 0x1000 slots 8 and 10 are passed over without
    // being used up.
    struct row {
        const char *name;
        uint32_t changed;
        std::vector<uint32_t> done;  // completed bytes of slots 1, 8, 10, 14, 15
        uint32_t starter;            // canonical; 0: none
        std::vector<uint32_t> done_after;
        uint32_t facing_after;
    };
    // Slot 1's starter belongs to GAME.BIN, unlike the others, so it is stubbed and compared
    // without the shift.
    const uint32_t A46 = game::F_0606C55E;
    const row rows[] = {
        {"slot 1 needs no button", 0, {1, 1, 0, 0, 0}, A46, {0, 1, 0, 0, 0}, 9},
        {"slot 8, button 1 wins", 5, {0, 1, 1, 0, 0}, st071::F_0609A596, {0, 0, 1, 0, 0}, 9},
        {"slot 8, button 4", 4, {0, 1, 0, 0, 0}, st071::F_0609A628, {0, 0, 0, 0, 0}, 9},
        {"slot 10, button 1", 1, {0, 0, 1, 1, 1}, st071::F_0609A672, {0, 0, 0, 1, 1}, 9},
        {"slot 10, button 4", 4, {0, 0, 1, 0, 0}, st071::F_0609A6A6, {0, 0, 0, 0, 0}, 9},
        {"slot 14 faces 0", 1, {0, 0, 0, 1, 1}, st071::F_0609A6DA, {0, 0, 0, 0, 1}, 0},
        {"slot 14 fast", 4, {0, 0, 0, 1, 0}, st071::F_0609A708, {0, 0, 0, 0, 0}, 0},
        {"slot 15 faces 1", 1, {0, 0, 0, 0, 1}, st071::F_0609A6DA, {0, 0, 0, 0, 0}, 1},
        {"slot 15 fast", 4, {0, 0, 0, 2, 1}, st071::F_0609A708, {0, 0, 0, 2, 0}, 1},
        {"0x1000 with slot 14", 0x1000, {0, 1, 1, 1, 1}, st071::F_0609A76C, {0, 1, 1, 0, 1}, 0},
        {"0x1000 with slot 15", 0x1000, {0, 0, 0, 0, 1}, st071::F_0609A76C, {0, 0, 0, 0, 0}, 1},
        {"0x1000 with slots 8 and 10 only", 0x1000, {0, 1, 1, 0, 0}, 0, {0, 1, 1, 0, 0}, 9},
        {"no button", 0, {0, 1, 1, 1, 1}, 0, {0, 1, 1, 1, 1}, 9},
        {"a completed byte of 2 is none", 1, {2, 2, 2, 2, 2}, 0, {2, 2, 2, 2, 2}, 9},
    };
    // Position i in a row's lists means slot done_slots[i], not slot i: the fifth value goes to
    // slot 15.
    const uint32_t done_slots[] = {1, 8, 10, 14, 15};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        ka_actor(f);
        f.stub(A46);
        for (uint32_t s : {st071::F_0609A596, st071::F_0609A628, st071::F_0609A672, st071::F_0609A6A6,
                           st071::F_0609A6DA, st071::F_0609A708, st071::F_0609A76C})
            f.stub(kind.at(s));
        f.put16(KA + act::CHANGED, w.changed);
        f.put8(KA + act::FACING, 9);
        for (size_t i = 0; i < 5; ++i) f.put8(KA + done_of(done_slots[i]), w.done[i]);
        f.run(kind.at(st071::F_0609B442));
        // Two values must not be shifted: A46, which has one address for both modules, and 0,
        // which has to stay 0 because the next line reads it as no call expected.
        const uint32_t want = w.starter == 0 || w.starter == A46 ? w.starter : kind.at(w.starter);
        EXPECT_EQ(ka_order(f), want ? std::vector<uint32_t>{want} : std::vector<uint32_t>{});
        for (const call_rec &k : f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(KA));
        EXPECT_EQ(f.c.r[0], w.starter ? 1u : 0u);
        std::vector<uint32_t> after;
        // Reading back all five bytes shows that the winning slot was cleared and also that the
        // losing ones were kept, including a byte of 2, which does not count as completed.
        for (uint32_t s : done_slots) after.push_back(f.get8(KA + done_of(s)));
        EXPECT_EQ(after, w.done_after);
        EXPECT_EQ(f.get8(KA + act::FACING), w.facing_after);
    }
}

}  // namespace stage_kind_a_frame_cases
