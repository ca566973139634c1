// The fourth character kind's decisions: the special commands by slot and selector, the movement rules in
// their order, the ground attacks (runs, direction, stance, action 161's box), the air attacks, the
// dispatcher's order and stops, the reaction step's tail and the command update's slots and tables.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st241/module.h"
#include "guest/st241/st241.h"
#include "harness/guest_fixture.h"

namespace {

// Every field offset in these tests is added to this address, and the stubs compare it with R4, so
// a callee handed another record fails the test at the call itself.
constexpr uint32_t A = 0x060C1000u;

// Every callee of the decisions but the routine under test logs its address (and checks R4 = the actor);
// `answers` give R0.
struct decide_run {
    guest_fixture f{&st241_module};
    // Filled in call order, so comparing it with a row's list checks the order of the calls as
    // well as which were made, and an extra call fails too.
    std::vector<uint32_t> called;
    // Passing 0 as the routine under test matches no address in the list, so every listed routine
    // becomes a stub. The same happens when the address passed is not in the list, as with the
    // dispatcher, whose four decisions then answer from `answers`.
    explicit decide_run(uint32_t under_test, std::vector<std::pair<uint32_t, uint32_t>> answers = {}) {
        for (uint32_t a :
             {st241::F_0609D13A, st241::F_0609D16C, st241::F_0609D19A, st241::F_0609D1CE, st241::F_0609D206,
              st241::F_0609D238, st241::F_0609D298, st241::F_0609D2D0, st241::F_0609D308, st241::F_0609D340,
              st241::F_0609D378, st241::F_0609D9C2, st241::F_0609DB70, st241::F_0609DCE2, st241::F_0609DD78,
              game::F_0606AF70,  game::F_0606AF0C,  game::F_0606AFA2,  game::F_0606AF3E,  game::F_0606B058,
              game::F_0606E0E0,  game::F_0606B122,  game::F_0606B100,  game::F_0606B0BC,  game::F_0606B144,
              game::F_06069540,  game::F_0606CE6E,  game::F_0606925C,  game::F_0606C25C,  game::F_0606AE20,
              game::F_0606AE7C,  game::F_0606ADC4,  game::F_0606AB4E,  game::F_0606AAAC,  game::F_0606AAF4,
              game::F_0606AA5C,  game::F_0606AA84,  game::F_0606AB1C,  game::F_0606AA00}) {
            // The routine under test must keep its real code. Stubbing it would only log its own
            // address and run nothing.
            if (a == under_test) continue;
            // The value is nonzero as a word but zero in its low byte. A caller that tested all of
            // R0 would take an unanswered callee as having accepted, and the dispatcher rows would
            // then stop too early.
            uint32_t r0 = 0x5A5A5A00u;  // a low byte 0 unless answered
            for (auto [at, v] : answers)
                if (at == a) r0 = v;
            // The stubs capture `this` and append to `called`, so the object must stay where it
            // was built. Each test makes it as a local and does not copy or move it. Since a stub
            // writes no guest memory, any field that changes during a run was changed by the
            // routine under test.
            f.stub(a, [this, a, r0](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], A);
                called.push_back(a);
                c.r[0] = r0;
                // A caller that makes a second call without loading R4 again passes this value on,
                // and the next stub's check of R4 reports it.
                c.r[4] = 0xDEAD0004u;  // a callee's R4 is not the caller's to keep
            });
        }
        f.fill(A, A + 440, 0);
        // A filler other than zero lets the box test tell a halfword written as 0 from one that
        // was not written at all.
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        f.c.r[4] = A;
    }
};

// The completed flags lie four bytes apart, slot n at 290 + 4n, so slot 8 is 322 and slot 13 is
// 342. The rows pin down two things: a slot whose selector does not match is passed over with its
// flag kept, and the first slot taken clears its own flag only. With 330 and 338 set and selector
// 0x0001, slot 10 is taken and 338 stays.
TEST(St241CharDChecks, SpecialCommands) {
    struct row {
        const char *name;
        uint16_t sel;
        std::vector<uint32_t> done;  // completed flags set
        // A `to` of 0 means that no callee may run, and it goes with a returned 0. Every row that
        // takes a command returns 1, the answer on which the dispatcher stops.
        uint32_t to, r0;
        int face;                     // -1: unchanged
        std::vector<uint32_t> stays;  // flags left set
    };
    // clang-format off
    const row rows[] = {
        {"slot 8 by 0x0001: 216", 0x1, {322}, st241::F_0609D238, 1, -1, {}},
        {"slot 8 by 0x0005: 0x0001 first", 0x5, {322}, st241::F_0609D238, 1, -1, {}},
        {"slot 8 by 0x0004: 217", 0x4, {322}, st241::F_0609D206, 1, -1, {}},
        {"slot 8 without a selector: kept, slot 9 taken", 0x0, {322, 326}, st241::F_0609D378, 1, -1, {322}},
        {"slot 9 whatever the selector", 0x2, {326}, st241::F_0609D378, 1, -1, {}},
        {"slot 10 by 0x0001: 218 facing 0", 0x1, {330, 338}, st241::F_0609D2D0, 1, 0, {338}},
        {"slot 11 by 0x0004: 219 facing 1", 0x4, {334}, st241::F_0609D298, 1, 1, {}},
        {"slot 12 by 0x0004: 221 facing 0", 0x4, {338, 342}, st241::F_0609D308, 1, 0, {342}},
        {"slot 13 by 0x0001: 220 facing 1", 0x1, {342}, st241::F_0609D340, 1, 1, {}},
        {"slots 10 to 13 without a selector: nothing", 0x2, {330, 334, 338, 342}, 0, 0, -1, {330, 334, 338, 342}},
        {"no flag: nothing", 0x5, {}, 0, 0, -1, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        decide_run t{st241::F_0609DD78};
        t.f.put16(A + act::CHANGED, w.sel);
        // 7 is a facing that no row expects to be written, so an untouched byte can be told from
        // one set to 0 or 1. The stubs do not write it, so a new facing comes from the decision
        // itself.
        t.f.put8(A + act::FACING, 7);
        for (uint32_t d : w.done) t.f.put8(A + d, 1);
        t.f.run(st241::F_0609DD78);
        EXPECT_EQ(t.f.c.r[0], w.r0);
        EXPECT_EQ(t.called, w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        EXPECT_EQ(t.f.get8(A + act::FACING), w.face < 0 ? 7u : (uint32_t)w.face);
        // All six flags are looked at, not just those the row set. A flag must read 1 only when it
        // was set and is listed in `stays`; one that started at 0 must still be 0.
        for (uint32_t d : {322u, 326u, 330u, 334u, 338u, 342u}) {
            bool stays = false, was = false;
            for (uint32_t s : w.stays) stays |= s == d;
            for (uint32_t s : w.done) was |= s == d;
            EXPECT_EQ(t.f.get8(A + d), was && stays ? 1u : 0u) << d;
        }
    }
}

// Several rows hold bits for more than one rule, to fix which is tested first. 0x0812 contains
// 0x0800, 0x0010 and 0x0002, yet only the plane change may run. 0x0030 holds both the jump and the
// crouch bit, and the jump wins.
TEST(St241CharDChecks, Movement) {
    struct row {
        const char *name;
        uint16_t held;
        // Stance is a byte of its own and is not derived from the action: action 21 is tested both
        // with and without it, and action 20 with it set is expected to go on to 21.
        uint8_t action, facing, crouch;
        uint32_t to;  // 0: none
        // Given in full instead of as a -1 marker, because the starting facing matters here. With
        // 0xC0 held both direction bits are set, so either facing finds the one against it and
        // turns: 1 becomes 0 and 0 becomes 1. Facing 2 is neither and stays.
        uint8_t facing_after;
    };
    // clang-format off
    const row rows[] = {
        {"0x0800: the plane change", 0x0812, 16, 0, 0, game::F_0606C25C, 0},
        {"0x0002 with 0x10: 42", 0x0012, 16, 0, 0, game::F_0606AE20, 0},
        {"0x0002 with 0x20: 44", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"0x0002 alone: 40", 0x0002, 25, 0, 0, game::F_0606ADC4, 0},
        {"0x30 on the ground: the jump before crouching", 0x0030, 16, 0, 0, game::F_0606AB4E, 0},
        {"0x10 in the jump: nothing new", 0x0010, 25, 0, 0, 0, 0},
        {"facing 1, 0xC0: the turn to 0", 0x00C0, 16, 1, 0, game::F_0606AAAC, 0},
        {"facing 0, 0xC0: the turn to 1", 0x00C0, 16, 0, 0, game::F_0606AAAC, 1},
        {"facing 2 never turns", 0x0040, 16, 2, 0, 0, 2},
        {"crouched, against: the crouched turn", 0x0040, 18, 0, 1, game::F_0606AAF4, 1},
        {"action 19, crouched, against: no second turn", 0x0060, 19, 0, 1, 0, 0},
        {"standing, down: 20", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"action 21: unchanged", 0x0000, 21, 0, 0, 0, 0},
        {"action 21 crouched, released: unchanged", 0x0000, 21, 0, 1, 0, 0},
        {"crouched, down released: 21", 0x0000, 18, 0, 1, game::F_0606AA84, 0},
        {"action 20 crouched, down released: 21", 0x0000, 20, 0, 1, game::F_0606AA84, 0},
        {"action 16, forward: walking", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"action 1, forward while facing 1: walking", 0x0040, 1, 1, 0, game::F_0606AB1C, 1},
        {"walking, nothing held: standing", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"walking forward: nothing new", 0x0080, 22, 0, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        decide_run t{st241::F_0609D9C2};
        t.f.put16(A + act::HELD, w.held);
        t.f.put8(A + act::ACTION, w.action);
        t.f.put8(A + act::FACING, w.facing);
        t.f.put8(A + act::CROUCH, w.crouch);
        t.f.run(st241::F_0609D9C2);
        // R0 is not checked for this routine, since the dispatcher goes on to the other decisions
        // whatever movement answers.
        EXPECT_EQ(t.called, w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        EXPECT_EQ(t.f.get8(A + act::FACING), w.facing_after);
    }
}

// Entered past the decision's early rules: at the action-21 rule's pop of R14 (the popped word taken as
// the action, the rules from the action-20 test on, R14 popped again at the exit) and at the rising
// rule with the action in R14 (R14 popped at the exit). The held word, facing and stance come from the
// actor; the action byte in memory is not read.
TEST(St241CharDChecks, MovementEnteredAtItsLastRules) {
    struct row {
        const char *name;
        // The action is a full word here because it arrives in R14 or on the stack, not as a byte.
        // 0x116 has the low byte 0x16, which is 22, so a comparison of the low byte alone would
        // wrongly take it as walking.
        uint32_t entry, action;
        uint16_t held;
        uint8_t facing, crouch;
        uint32_t to;
    };
    // Both addresses lie inside the movement routine F_0609D9C2, past its first instruction, so
    // the state its earlier code would have left in registers and on the stack has to be set up by
    // hand.
    constexpr uint32_t AT_POP = 0x0609DAD0u, AT_RISE = 0x0609DAF0u;
    const row rows[] = {
        {"popped 20, crouched, released: 21", AT_POP, 20, 0x0000, 0, 1, game::F_0606AA84},
        {"popped 20, standing, down: the crouch is skipped", AT_POP, 20, 0x0020, 0, 0, 0},
        {"popped 16, standing, down: 20", AT_POP, 16, 0x0020, 0, 0, game::F_0606AA5C},
        {"popped 21: unchanged", AT_POP, 21, 0x0000, 0, 1, 0},
        {"popped 22, nothing held: standing", AT_POP, 22, 0x0000, 0, 0, game::F_0606AA00},
        {"popped 0x116 (not 22): nothing", AT_POP, 0x116, 0x0000, 0, 0, 0},
        {"at the rising rule, R14 = 16 forward: walking", AT_RISE, 16, 0x0080, 0, 0, game::F_0606AB1C},
        {"at the rising rule, down held: no crouch test", AT_RISE, 16, 0x0020, 0, 0, 0},
        {"at the rising rule, R14 = 21 crouched, released: 21", AT_RISE, 21, 0x0000, 0, 1, game::F_0606AA84},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        decide_run t{0};
        t.f.put16(A + act::HELD, w.held);
        // A decoy: 22 with nothing held leads to the standing call, as the Movement table shows.
        // If the rules read this byte instead of R14, the row with 0x116 would call F_0606AA00 and
        // fail.
        t.f.put8(A + act::ACTION, 22);
        t.f.put8(A + act::FACING, w.facing);
        t.f.put8(A + act::CROUCH, w.crouch);
        // This goes first because it is popped last, at the exit, as the caller's R14. The action
        // is pushed on top of it, but only for the entry that begins with a pop.
        t.f.push_arg(0x060CAA00u);
        if (w.entry == AT_POP) t.f.push_arg(w.action);
        // Taken after the pushes. The pop entry removes two longwords, the action and the saved
        // R14, so the stack must end 8 bytes higher; the rising rule removes only the saved R14,
        // which makes 4.
        const uint32_t sp = t.f.c.r[15];
        t.f.c.r[4] = A;
        if (w.entry == AT_RISE) t.f.c.r[14] = w.action;
        // Reaching the sentinel shows that a run begun in the middle still leaves by an ordinary
        // return to its caller and does not run on into other code.
        EXPECT_EQ(gt_hex(t.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(t.f.c.r[14]), "060CAA00");
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(sp + (w.entry == AT_POP ? 8u : 4u)));
        EXPECT_EQ(t.called, w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
    }
}

// One table serves both the ground and the air routine, with `entry` saying which is run. Down is
// looked at before forward: 0xA0 is 0x80 with 0x20 and gives the low attack 168, while 0x90 is
// 0x80 with 0x10 and gives none. Pressing 0x0005 without a direction has an attack of its own on
// the ground and in the air.
TEST(St241CharDChecks, Attacks) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action;
        uint16_t held, press;
        // Offset of the one completed flag to set, or 0 for none. Slots 2, 3 and 4 follow the same
        // spacing as the special commands: 290 + 4 * 2 is 298.
        uint32_t done;
        std::vector<uint32_t> calls;
        uint32_t r0;
        int face;  // -1: unchanged
    };
    const uint32_t G = st241::F_0609DB70, AIR = st241::F_0609DCE2;
    // clang-format off
    const row rows[] = {
        {"slot 2: the run facing 0", G, 16, 0, 0, 298, {st241::F_0609D13A}, 1, 0},
        {"slot 3: the run facing 1", G, 16, 0, 0, 302, {st241::F_0609D13A}, 1, 1},
        {"slot 2 in action 23: waits", G, 23, 0, 0, 298, {}, 0, -1},
        {"slot 4 in action 24: waits", G, 24, 0, 0, 306, {}, 0, -1},
        {"slot 4: action 24", G, 16, 0, 0, 306, {st241::F_0609D16C}, 1, -1},
        {"dir 0, press 5: 162", G, 16, 0, 5, 0, {game::F_0606AF70}, 1, -1},
        {"dir 0, press 4: 160", G, 16, 0, 4, 0, {game::F_0606AF0C}, 1, -1},
        {"forward 0x0001: 163", G, 16, 0x80, 1, 0, {game::F_0606AFA2}, 1, -1},
        {"back 0x0004: 161 and its box", G, 16, 0x40, 4, 0, {game::F_0606AF3E, game::F_0606E0E0}, 1, -1},
        {"down 0x0001: 170", G, 16, 0x20, 1, 0, {game::F_0606B058}, 1, -1},
        {"down 0x0004: 168", G, 16, 0x20, 4, 0, {st241::F_0609D1CE}, 1, -1},
        {"0xA0 with 0x0004: 168", G, 16, 0xA0, 4, 0, {st241::F_0609D1CE}, 1, -1},
        {"0x90 with 0x0004: nothing", G, 16, 0x90, 4, 0, {}, 0, -1},
        {"forward, no press: nothing", G, 16, 0x80, 0, 0, {}, 0, -1},
        {"air down 0x0001: 179", AIR, 25, 0x20, 1, 0, {game::F_0606B122}, 1, -1},
        {"air down 0x0004: 176", AIR, 25, 0x20, 4, 0, {game::F_0606B0BC}, 1, -1},
        {"air 0x0005: 178", AIR, 25, 0, 5, 0, {game::F_0606B100}, 1, -1},
        {"air 0x0004: 176", AIR, 25, 0, 4, 0, {game::F_0606B0BC}, 1, -1},
        {"air down, no press: nothing", AIR, 25, 0x20, 0, 0, {}, 0, -1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        decide_run t{w.entry};
        t.f.put8(A + act::ACTION, w.action);
        // 7 again marks an unchanged facing. With it the rows expect 0x80 to be forward and 0x40
        // back, so the direction rows do not need a facing of their own.
        t.f.put8(A + act::FACING, 7);
        t.f.put16(A + act::HELD, w.held);
        t.f.put16(A + act::PRESSED, w.press);
        if (w.done) t.f.put8(A + w.done, 1);
        t.f.run(w.entry);
        EXPECT_EQ(t.f.c.r[0], w.r0);
        EXPECT_EQ(t.called, w.calls);
        EXPECT_EQ(t.f.get8(A + act::FACING), w.face < 0 ? 7u : (uint32_t)w.face);
        if (w.done) {
            // The flag is used up exactly when the routine returns 1. In actions 23 and 24 the
            // command waits, so the flag must survive for a later run to take.
            EXPECT_EQ(t.f.get8(A + w.done), w.r0 ? 0u : 1u);
        }
        // Action 161 is the only row with two calls, the second being F_0606E0E0, for which the
        // box request is filled in.
        if (w.calls.size() == 2) {
            const uint32_t b = game::BOX_REQUEST;
            EXPECT_EQ(t.f.get8(b + 4), 184u);
            EXPECT_EQ(t.f.get8(b + 5), 28u);
            // The nine halfwords run from +6 to +23, the end of the filled area. 0xFFE8 and 0xFFF0
            // are -24 and -16 when read as signed.
            const uint16_t want[] = {16, 0xFFE8, 0, 16, 24, 8, 48, 0xFFF0, 0};
            for (uint32_t k = 0; k < 9; ++k) EXPECT_EQ(t.f.get16(b + 6 + 2 * k), want[k]) << k;
            EXPECT_EQ(t.f.get8(b + 3), 0xEEu) << "bytes +0 to +3 are not written";
        }
    }
}

// The rows fix each check bit: 1 is movement, 2 the ground attacks, 4 the special commands and 8
// the air attacks. The calls do not follow the bit order, because the special commands come before
// the ground attacks. So 0x0A skips the special commands and stops at a ground attack that answers
// 1.
TEST(St241CharDChecks, DispatcherReactionAndUpdate) {
    struct row {
        const char *name;
        uint8_t checks, reaction;
        std::vector<std::pair<uint32_t, uint32_t>> answers;
        std::vector<uint32_t> calls;
    };
    const uint32_t MOVE = st241::F_0609D9C2, SPECIAL = st241::F_0609DD78, GROUND = st241::F_0609DB70,
                   AIR = st241::F_0609DCE2;
    // clang-format off
    const row rows[] = {
        {"all bits, nothing taken: every decision in order", 0x0F, 0, {}, {MOVE, SPECIAL, GROUND, AIR}},
        {"a movement action does not stop", 0x09, 0, {{MOVE, 1}}, {MOVE, AIR}},
        {"a special command stops", 0x0E, 0, {{SPECIAL, 1}}, {SPECIAL}},
        {"only the low byte of R0 counts", 0x0E, 0, {{SPECIAL, 0x100}}, {SPECIAL, GROUND, AIR}},
        {"a ground attack stops before the air's", 0x0A, 0, {{GROUND, 1}}, {GROUND}},
        {"bit 4 is not this kind's", 0x10, 0, {}, {}},
        {"a pending reaction holds the decisions", 0xFF, 3, {}, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // The dispatcher is not in the stub list, so all four decisions are stubs here and
        // `answers` alone settles where it stops.
        decide_run t{st241::F_0609DEB0, w.answers};
        t.f.put8(A + act::CHECKS, w.checks);
        t.f.put8(A + act::REACTION, w.reaction);
        t.f.run(st241::F_0609DEB0);
        EXPECT_EQ(t.called, w.calls);
    }
    struct reaction_row {
        const char *name;
        uint8_t action;
        // Only the sign matters to these rows: 0xFFFFFFFF is -1, drifting back, and 0 is not.
        uint32_t ax;
        uint16_t press;
        uint8_t reaction;
        // Action 192 does not end the step. With action 98, AX at -1, 0x0004 pressed and reaction
        // 184, F_0606B144 runs first and the reaction's own routine still follows; with another
        // reaction GAME.BIN's routine takes that second place.
        std::vector<uint32_t> calls;
    };
    // clang-format off
    const reaction_row reactions[] = {
        {"drifting back in 97 with 0x0004: 192, then GAME.BIN's", 97, 0xFFFFFFFF, 4, 0, {game::F_0606B144, game::F_06069540}},
        {"reaction 184: the kind's own", 98, 0xFFFFFFFF, 4, 184, {game::F_0606B144, st241::F_0609D19A}},
        {"action 99: no 192", 99, 0xFFFFFFFF, 4, 0, {game::F_06069540}},
        {"not drifting back: no 192", 96, 0, 4, 184, {st241::F_0609D19A}},
        {"no 0x0004: no 192", 96, 0xFFFFFFFF, 1, 0, {game::F_06069540}},
    };
    // clang-format on
    for (const reaction_row &w : reactions) {
        SCOPED_TRACE(w.name);
        decide_run t{st241::F_0609DFE4};
        t.f.put8(A + act::ACTION, w.action);
        t.f.put32(A + act::AX, w.ax);
        t.f.put16(A + act::PRESSED, w.press);
        t.f.put8(A + act::REACTION, w.reaction);
        t.f.run(st241::F_0609DFE4);
        EXPECT_EQ(t.called, w.calls);
    }
    decide_run t{st241::F_0609D97C};
    t.f.run(st241::F_0609D97C);
    // An assertion and not an expectation, because reading the first element of an empty vector is
    // undefined and the test must stop before it.
    ASSERT_FALSE(t.called.empty());
    EXPECT_EQ(t.called[0], game::F_0606CE6E) << "the standard recognisers first";
    // `called` holds addresses only, so the arguments come from the fixture's call records: R6 is
    // the slot and R5 its table. Comparing the whole list also fails on a missing, repeated or
    // reordered slot.
    std::vector<std::pair<uint32_t, uint32_t>> slots;
    for (const call_rec &r : t.f.calls)
        if (r.addr == game::F_0606925C) slots.push_back({r.r[6], r.r[5]});
    EXPECT_EQ(slots, (std::vector<std::pair<uint32_t, uint32_t>>{{8, 0x06092CEC},
                                                                 {9, 0x06092CFE},
                                                                 {10, 0x06092E96},
                                                                 {11, 0x06092EAE},
                                                                 {12, 0x06092EEA},
                                                                 {13, 0x06092F02}}));
}

}  // namespace
