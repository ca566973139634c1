// The third character kind's decisions: the movement rules in their order (action 49 from the crouch and
// back), the ground specials (runs, directions), the air attacks from the held word's copy, the two
// sets of special commands, the dispatcher's order and stops and the command update's slots and tables.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st241/module.h"
#include "guest/st241/st241.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the routines that decide the actor's next action, one at a time, with everything they call
// replaced by logging stubs. Each table row builds a fresh decide_run, writes its words and bytes
// into the cleared actor, runs one routine, then compares the logged calls with the row. The stubs
// change no actor field, so a changed facing or command flag is the work of the routine under
// test. The last test goes one level up: there the decision routines are themselves stubs, and the
// R0 they answer steers the dispatcher.
constexpr uint32_t A = 0x060C1000u;

// Every callee but the routine under test logs its address (and checks R4 = the actor); `answers`
// give R0 (else one with a low byte 0).
struct decide_run {
    guest_fixture f{&st241_module};
    // Kept in call order and compared whole, so an extra, missing or swapped call fails the row.
    std::vector<uint32_t> called;
    // The stubs keep `this`, so the object has to be built where it is used and not copied or
    // moved afterwards.
    explicit decide_run(uint32_t under_test, std::vector<std::pair<uint32_t, uint32_t>> answers = {}) {
        for (uint32_t a :
             {st241::F_0609B7CE, st241::F_0609B800, st241::F_0609B832, st241::F_0609B890, st241::F_0609B8CA,
              st241::F_0609B988, st241::F_0609B9BE, st241::F_0609C49A, st241::F_0609C680, st241::F_0609C768,
              st241::F_0609C810, st241::F_0609C8C4, game::F_0606AF70,  game::F_0606AF0C,  game::F_0606AFA2,
              game::F_0606AED8,  game::F_0606B100,  game::F_0606B0DE,  game::F_0606B0BC,  game::F_0606CE6E,
              game::F_0606925C,  game::F_0606C25C,  game::F_0606AE20,  game::F_0606AE7C,  game::F_0606ADC4,
              game::F_0606AB4E,  game::F_0606AAAC,  game::F_0606AAF4,  game::F_0606AA5C,  game::F_0606AA84,
              game::F_0606AB1C,  game::F_0606AA00,  game::F_0606AA36}) {
            // The routine under test must keep its real code. The dispatcher and the command
            // update are not in the list, so for them every entry is stubbed.
            if (a == under_test) continue;
            // The non-zero upper bytes matter: a caller testing all of R0 would read this as an
            // action taken, one testing the low byte reads 0.
            uint32_t r0 = 0x5A5A5A00u;
            // There is no break, so if an address is listed twice the last answer wins.
            for (auto [at, v] : answers)
                if (at == a) r0 = v;
            f.stub(a, [this, a, r0](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], A);
                called.push_back(a);
                c.r[0] = r0;
            });
        }
        // Must come before a test's own writes; a field the row does not set then reads 0.
        f.fill(A, A + 440, 0);
        f.c.r[4] = A;
    }
};

// Rows with several held bits fix the priority: 0x8002 has both 0x8000 and 0x0002 and only the
// plane change is called, and 0x0012 gives 42 although 0x0010 alone jumps. The current action
// counts too: 0x0020 starts 20 from action 16, does nothing in action 20 and leads from 49 back to
// 18.
TEST(St241CharCChecks, Movement) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, crouch;
        uint32_t to;  // 0: none
        // The movement routine stores the facing itself, since the turn's setter is only a stub
        // here: facing 1 with 0x0080 must end as 0, facing 0 with 0x0040 as 1.
        uint8_t facing_after;
    };
    // clang-format off
    const row rows[] = {
        {"0x8000: the plane change", 0x8002, 16, 0, 0, game::F_0606C25C, 0},
        {"0x0002 with 0x10: 42", 0x0012, 16, 0, 0, game::F_0606AE20, 0},
        {"0x0002 with 0x20: 44", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"0x0002: 40", 0x0002, 16, 0, 0, game::F_0606ADC4, 0},
        {"0x10: the jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"facing 1, 0x80: the turn to 0", 0x0080, 16, 1, 0, game::F_0606AAAC, 0},
        {"facing 0, 0x40: the turn to 1", 0x0040, 16, 0, 0, game::F_0606AAAC, 1},
        {"facing 3: no turn, no walk", 0x0040, 16, 3, 0, 0, 3},
        {"crouched, against: the crouched turn", 0x0080, 18, 1, 1, game::F_0606AAF4, 0},
        {"standing, 0x20: 20", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"action 20 held down: nothing", 0x0020, 20, 0, 0, 0, 0},
        {"crouched, released: 21", 0x0000, 18, 0, 1, game::F_0606AA84, 0},
        {"action 21 crouched, released: nothing", 0x0000, 21, 0, 1, 0, 0},
        {"action 1 forward: walking", 0x0080, 1, 0, 0, game::F_0606AB1C, 0},
        {"crouched in 18, down-forward: 49", 0x00A0, 18, 0, 1, st241::F_0609B8CA, 0},
        {"crouched in 18 facing 1, down-back: 49", 0x0060, 18, 1, 1, st241::F_0609B8CA, 1},
        {"walking, released: standing", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"49, down alone: back to 18", 0x0020, 49, 0, 1, game::F_0606AA36, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        decide_run t{st241::F_0609C49A};
        t.f.put16(A + act::HELD, w.held);
        t.f.put8(A + act::ACTION, w.action);
        t.f.put8(A + act::FACING, w.facing);
        t.f.put8(A + act::CROUCH, w.crouch);
        t.f.run(st241::F_0609C49A);
        // A `to` of 0 becomes an empty list, so such a row demands that no stub is reached.
        EXPECT_EQ(t.called, w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        EXPECT_EQ(t.f.get8(A + act::FACING), w.facing_after);
    }
}

// One table drives four routines. Slot n's completed flag is the byte at 290 + 4n: slot 2 is 298,
// slot 8 is 322, slot 11 is 334. A command that is taken clears its own flag and leaves a
// lower-ranked one waiting, so {298, 302} ends with only 302 set.
TEST(St241CharCChecks, SpecialsAndAttacks) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action;
        // `sel` is written to act::CHANGED. In set A, 5 lets slot 10 through and 4 lets slot 11
        // through, while 2 calls nothing and leaves flag 330 set.
        uint16_t held, press, sel;
        std::vector<uint32_t> done;  // completed flags set
        uint32_t to, r0;
        int face;                     // -1: unchanged
        std::vector<uint32_t> stays;  // flags left set
    };
    const uint32_t G = st241::F_0609C680, AIR = st241::F_0609C768, SA = st241::F_0609C810,
                   SB = st241::F_0609C8C4;
    // clang-format off
    const row rows[] = {
        {"slots 2 and 3: slot 2 wins", G, 16, 0, 0, 0, {298, 302}, st241::F_0609B7CE, 1, 0, {302}},
        {"slot 3: facing 1", G, 16, 0, 0, 0, {302}, st241::F_0609B7CE, 1, 1, {}},
        {"slot 2 in action 23: slot 4 instead", G, 23, 0, 0, 0, {298, 306}, st241::F_0609B890, 1, -1, {298}},
        {"slot 4 in action 24: waits", G, 24, 0, 0, 0, {306}, 0, 0, -1, {306}},
        {"no direction, 0x0001: 162", G, 16, 0, 1, 0, {}, game::F_0606AF70, 1, -1, {}},
        {"forward, 0x0004: 160", G, 16, 0x80, 4, 0, {}, game::F_0606AF0C, 1, -1, {}},
        {"back, 0x0001: 163", G, 16, 0x40, 1, 0, {}, game::F_0606AFA2, 1, -1, {}},
        {"0x90: nothing", G, 16, 0x90, 1, 0, {}, 0, 0, -1, {}},
        {"down, 0x0001: nothing on the ground", G, 16, 0x20, 1, 0, {}, 0, 0, -1, {}},
        {"air, 0x0002 held: 60", AIR, 52, 0x02, 1, 0, {}, game::F_0606AED8, 1, -1, {}},
        {"air, down, 0x0004: 177", AIR, 52, 0x20, 4, 0, {}, game::F_0606B0DE, 1, -1, {}},
        {"air, 0x0005: 178", AIR, 52, 0, 5, 0, {}, game::F_0606B100, 1, -1, {}},
        {"air, 0x0004: 176", AIR, 52, 0, 4, 0, {}, game::F_0606B0BC, 1, -1, {}},
        {"air, nothing pressed", AIR, 52, 0x20, 0, 0, {}, 0, 0, -1, {}},
        {"A: slot 8 first", SA, 16, 0, 0, 5, {322, 330}, st241::F_0609B800, 1, -1, {330}},
        {"A: sel 5, slot 10: 222 facing 0", SA, 16, 0, 0, 5, {330, 334}, st241::F_0609B988, 1, 0, {334}},
        {"A: sel 4, slot 11: 223 facing 1", SA, 16, 0, 0, 4, {334}, st241::F_0609B9BE, 1, 1, {}},
        {"A: no selector: kept", SA, 16, 0, 0, 2, {330}, 0, 0, -1, {330}},
        {"B: slot 8", SB, 16, 0, 0, 0, {322, 326}, st241::F_0609B800, 1, -1, {326}},
        {"B: slot 9", SB, 16, 0, 0, 0, {326}, st241::F_0609B832, 1, -1, {}},
        {"B: slots 10 and 11 are not its", SB, 16, 0, 0, 1, {330, 334}, 0, 0, -1, {330, 334}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        decide_run t{w.entry};
        t.f.put8(A + act::ACTION, w.action);
        // 7 is neither of the facings a command stores, so a written 0 or 1 shows up, and a row
        // with face -1 must still find 7.
        t.f.put8(A + act::FACING, 7);
        t.f.put16(A + act::HELD, w.held);
        t.f.put16(A + act::PRESSED, w.press);
        t.f.put16(A + act::CHANGED, w.sel);
        for (uint32_t d : w.done) t.f.put8(A + d, 1);
        t.f.run(w.entry);
        // The stubbed setters return 0x5A5A5A00, so the 1 expected after a call is set by the
        // routine itself and not passed on from its callee.
        EXPECT_EQ(t.f.c.r[0], w.r0);
        EXPECT_EQ(t.called, w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        EXPECT_EQ(t.f.get8(A + act::FACING), w.face < 0 ? 7u : (uint32_t)w.face);
        // All seven flags are checked in every row, so clearing a flag that belongs to another
        // routine fails as well.
        for (uint32_t d : {298u, 302u, 306u, 322u, 326u, 330u, 334u}) {
            bool stays = false, was = false;
            for (uint32_t s : w.stays) stays |= s == d;
            for (uint32_t s : w.done) was |= s == d;
            EXPECT_EQ(t.f.get8(A + d), was && stays ? 1u : 0u) << d;
        }
    }
}

// Taken together, the rows tie the bits of act::CHECKS to the routines: 0x01 movement, 0x04 set A,
// 0x10 set B, 0x02 ground, 0x08 air. The call order is therefore not the bit order. An action
// taken in A or B ends the pass, but movement's answer does not: 0x09 with movement answering 1
// still reaches the air attacks.
TEST(St241CharCChecks, DispatcherAndUpdate) {
    struct row {
        const char *name;
        uint8_t checks, reaction;
        // Pairs of a routine and the R0 it returns. {GROUND, 0x100} has a low byte of 0, so the
        // dispatcher goes on to AIR.
        std::vector<std::pair<uint32_t, uint32_t>> answers;
        std::vector<uint32_t> calls;
    };
    const uint32_t MOVE = st241::F_0609C49A, SA = st241::F_0609C810, SB = st241::F_0609C8C4,
                   GROUND = st241::F_0609C680, AIR = st241::F_0609C768;
    // clang-format off
    const row rows[] = {
        {"every bit, nothing taken: the order", 0x1F, 0, {}, {MOVE, SA, SB, GROUND, AIR}},
        {"a movement action does not stop", 0x09, 0, {{MOVE, 1}}, {MOVE, AIR}},
        {"A taken stops before B", 0x14, 0, {{SA, 1}}, {SA}},
        {"B taken stops before the ground", 0x12, 0, {{SB, 1}}, {SB}},
        {"only the low byte of R0 counts", 0x0A, 0, {{GROUND, 0x100}}, {GROUND, AIR}},
        {"a pending reaction holds the decisions", 0xFF, 1, {}, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        decide_run t{st241::F_0609C920, w.answers};
        t.f.put8(A + act::CHECKS, w.checks);
        // With 1 here even a checks byte of 0xFF must leave the log empty.
        t.f.put8(A + act::REACTION, w.reaction);
        t.f.run(st241::F_0609C920);
        EXPECT_EQ(t.called, w.calls);
    }
    decide_run t{st241::F_0609C464};
    t.f.run(st241::F_0609C464);
    // Stops the test before called[0] would index an empty vector.
    ASSERT_FALSE(t.called.empty());
    EXPECT_EQ(t.called[0], game::F_0606CE6E) << "the standard recognisers first";
    std::vector<std::pair<uint32_t, uint32_t>> slots;
    // `called` holds addresses only, so the arguments come from the fixture's own call records: R6
    // is the slot, R5 the address of its table.
    for (const call_rec &r : t.f.calls)
        if (r.addr == game::F_0606925C) slots.push_back({r.r[6], r.r[5]});
    // These four slots are the ones whose flags, 322 to 334, the two special sets test.
    EXPECT_EQ(slots, (std::vector<std::pair<uint32_t, uint32_t>>{
                         {8, 0x06092C38}, {9, 0x06092C50}, {10, 0x06092E96}, {11, 0x06092EAE}}));
}

}  // namespace
