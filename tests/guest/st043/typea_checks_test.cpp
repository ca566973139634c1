// Type A's input side: the command recognisers' order, the check dispatcher's order and stop rule, the
// command, guard, special and air checks' rules, and the reaction step.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/st043/st043.h"
#include "st043_rig.h"
#include "guest/st043/module.h"
#include "stage/game_checks_cases.h"

namespace {

// Drives the input checks one at a time, from the command recognisers through the dispatcher to
// the checks that start moves. The command, guard and special checks read the pad words and the
// completed bytes of the actor's command slots, pick at most one starter and clear the slot they
// used; R0 reports whether a move started, and the dispatcher stops on that. Starters are stubs
// that log the facing at the moment of the call, which shows whether a check turned the actor
// first.
constexpr uint32_t A = 0x060C6000u;

// A slot takes four bytes and its completed byte is the third, so slot 2 is at COMMANDS + 10 and
// slot 14 at COMMANDS + 58. The value 1 means completed; 2 and 0xFF are tried as values that must
// not count.
uint32_t done(uint32_t slot) {
    return A + act::COMMANDS + 4 * slot + 2;
}

// A type A actor with every starter and GAME.BIN callee stubbed; each stub logs the facing it saw.
struct checks_run {
    guest_fixture f{&st043_module};
    std::vector<uint32_t> facings;
    checks_run() {
        f.fill(A, A + 440, 0);
        // The 0xCC fill lets the command check test prove that the box request is left alone when
        // no box is due.
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xCC);
        // The stub lambdas hold this object's address, so a checks_run has to stay where it was
        // built: a copy's stubs would log into the original.
        for (uint32_t fn :
             {st043::F_0609A990, st043::F_0609A9C2, st043::F_0609A9F4, st043::F_0609AA26, st043::F_0609AA5A,
              st043::F_0609AAC4, st043::F_0609AAF6, st043::F_0609AB28, st043::F_0609AB5A, st043::F_0609AB8C,
              st043::F_0609ABBE, st043::F_0609AC00, st043::F_0609AC3C, st043::F_0609AC68, st043::F_0609ACA6,
              st043::F_0609ACE0, st043::F_0609AD12, st043::F_0609AD78, st043::F_0609ADA8, st043::F_0609ADDA,
              st043::F_0609AE0C, game::F_0606AFA2,  game::F_0606AED8,  game::F_0606B0BC,  game::F_0606B0DE,
              game::F_0606C55E,  game::F_0606E0E0,  game::F_0606B144,  game::F_06069540,  game::F_0606CE6E,
              game::F_0606925C})
            f.stub(fn, [this](sh2_ctx &) { facings.push_back(f.get8(A + act::FACING)); });
        // 7 is neither of the facings a check sets, 0 or 1, so a stub that saw 7 proves the check
        // did not touch the facing before the call.
        f.put8(A + act::FACING, 7);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
    uint32_t run(uint32_t addr) {
        f.c.r[4] = A;
        f.run(addr);
        return f.c.r[0];
    }
};

// After one call to F_0606CE6E the same routine runs seven times, with the actor in R4, a table in
// R5 and a slot number in R6. The slots rise from 8 to 14 but the table addresses do not: the last
// call pairs slot 14 with 0x06092CEC.
TEST(St043TypeaChecks, RecognisersInOrder) {
    checks_run r;
    r.run(0x0609CAC4);
    ASSERT_EQ(r.f.calls.size(), 8u);
    EXPECT_EQ(r.f.calls[0].addr, game::F_0606CE6E);
    const uint32_t tables[7] = {0x06092CBC, 0x06092CD4, 0x06092EC6, 0x06092ED8,
                                0x06092F1A, 0x06092F32, 0x06092CEC};
    for (uint32_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const call_rec &k = r.f.calls[1 + i];
        EXPECT_EQ(k.addr, game::F_0606925C);
        EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(k.r[5]), gt_hex(tables[i]));
        EXPECT_EQ(k.r[6], 8 + i);
    }
}

TEST(St043TypeaChecks, DispatcherOrderAndStops) {
    struct row {
        const char *name;
        uint8_t flags, reaction;
        uint32_t stop_at;  // the check that reports a started move (0: none)
        std::vector<uint32_t> calls;
    };
    const uint32_t MV = st043::F_0609CB12, SP = st043::F_0609CF2A, AIR = st043::F_0609D1C4,
                   CMD = st043::F_0609CCC4, GRD = st043::F_0609CE4A;
    // The rows pin down one bit for each check, tried in this order: 0x01 movement, 0x04 special,
    // 0x10 air, 0x02 command, 0x08 guard. With 0x1A the air check reports a start, so the command
    // and guard checks behind it are not called. A non-zero reaction suppresses all five.
    const row rows[] = {
        {"pending reaction: nothing", 0x1F, 5, 0, {}},
        {"all bits, nothing starts", 0x1F, 0, 0, {MV, SP, AIR, CMD, GRD}},
        {"special stops the command check", 0x06, 0, SP, {SP}},
        {"movement never stops", 0x03, 0, MV, {MV, CMD}},
        {"air special stops", 0x1A, 0, AIR, {AIR}},
        {"command stops the guard check", 0x0A, 0, CMD, {CMD}},
        {"guard only", 0x08, 0, 0, {GRD}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        checks_run r;
        for (uint32_t fn : {MV, SP, AIR, CMD, GRD})
            r.f.stub(fn, [fn, &w](sh2_ctx &c) {
                // Only the low byte is the answer: 0x100 is a non-zero word that has to read as
                // nothing started.
                c.r[0] = fn == w.stop_at ? 0x101u : 0x100u;
                c.r[4] = 0xBAD0u;  // each check is handed the actor anew
            });
        r.f.put8(A + act::CHECKS, w.flags);
        r.f.put8(A + act::REACTION, w.reaction);
        r.run(0x0609D27C);
        EXPECT_EQ(r.called(), w.calls);
        for (const call_rec &k : r.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
    }
}

TEST(St043TypeaChecks, CommandCheck) {
    struct row {
        const char *name;
        uint8_t action;
        uint16_t held, pressed;
        std::vector<uint32_t> slots;  // completed slots
        uint32_t called;              // 0: none
        int facing;                   // the facing the starter saw (-1: unchanged)
        uint32_t cleared;             // slot cleared (0: none)
        bool box;
    };
    // Slots 2, 3 and 4 are tried before the buttons, and only the one used is cleared. Actions 23
    // and 24 rule out the slots that would restart them: F_0609A990 writes action 23 and
    // F_0609A9F4 action 24. Button 1 wins over button 4, as held 0x80 with pressed 5 shows. Held
    // 0x22 gives the same starter family as down alone, so bit 0x02 does not enter the direction.
    const row rows[] = {
        {"slot 2: facing 0", 16, 0, 0, {2, 3}, st043::F_0609A990, 0, 2, false},
        {"slot 3: facing 1", 16, 0, 0, {3}, st043::F_0609A990, 1, 3, false},
        {"action 23 ignores slots 2 and 3", 23, 0, 0, {2, 3}, 0, -1, 0, false},
        {"slot 4", 16, 0, 0, {4}, st043::F_0609A9F4, -1, 4, false},
        {"action 24 ignores slot 4, not 2", 24, 0, 0, {2, 4}, st043::F_0609A990, 0, 2, false},
        {"action 24 with slot 4 only: the buttons", 24, 0, 1, {4}, st043::F_0609AAF6, -1, 0, false},
        {"no direction, button 1", 16, 0, 1, {}, st043::F_0609AAF6, -1, 0, false},
        {"no direction, button 4", 16, 0, 4, {}, st043::F_0609AA5A, -1, 0, false},
        {"toward 0, button 1", 16, 0x80, 5, {}, game::F_0606AFA2, -1, 0, false},
        {"toward 1, button 4: the box", 16, 0x40, 4, {}, st043::F_0609AAC4, -1, 0, true},
        {"down, button 1", 16, 0x20, 1, {}, st043::F_0609AB8C, -1, 0, false},
        {"down, button 4", 16, 0x22, 4, {}, st043::F_0609AB28, -1, 0, false},
        {"diagonal down, button 4", 16, 0x60, 4, {}, st043::F_0609AB5A, -1, 0, false},
        {"diagonal down, button 1", 16, 0xA0, 1, {}, st043::F_0609AB8C, -1, 0, false},
        {"two directions, no down", 16, 0xC0, 5, {}, 0, -1, 0, false},
        {"completed byte 2 is not completed", 16, 0, 0, {}, 0, -1, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        checks_run r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        for (uint32_t s : w.slots) r.f.put8(done(s), 1);
        // In rows with no completed slot, slot 2 gets the value 2, so each button row also shows
        // the check passing over it.
        if (w.slots.empty()) r.f.put8(done(2), 2);
        const uint32_t before[3] = {r.f.get8(done(2)), r.f.get8(done(3)), r.f.get8(done(4))};
        const uint32_t r0 = r.run(0x0609CCC4);
        EXPECT_EQ(r0, w.called ? 1u : 0u);
        std::vector<uint32_t> want;
        if (w.called) want.push_back(w.called);
        if (w.box) want.push_back(game::F_0606E0E0);
        EXPECT_EQ(r.called(), want);
        if (w.called) {
            EXPECT_EQ((int)r.facings[0], w.facing < 0 ? 7 : w.facing);
        }
        for (uint32_t s : {2u, 3u, 4u})
            EXPECT_EQ(r.f.get8(done(s)), s == w.cleared ? 0u : before[s - 2]) << s;
        if (w.box) {
            const uint32_t b = game::BOX_REQUEST;
            EXPECT_EQ(r.f.get8(b + 4), 184u);
            EXPECT_EQ(r.f.get8(b + 5), 28u);
            // These nine halfwords fill the request from byte 6 to byte 23, the end of the area
            // marked with 0xCC; 0xFFC0 is -64 when read as signed.
            const uint32_t halves[9] = {16, 0xFFC0, 0, 48, 32, 32, 16, 0xFFC0, 0};
            for (uint32_t i = 0; i < 9; ++i) EXPECT_EQ(r.f.get16(b + 6 + 2 * i), halves[i]) << i;
            EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(b));
        } else {
            EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 4), 0xCCu);
        }
    }
}

TEST(St043TypeaChecks, GuardAndButtonCheck) {
    struct row {
        const char *name;
        uint8_t action;
        uint16_t held, pressed;
        uint32_t slot;  // completed slot (0: none)
        uint32_t called;
        int facing;
    };
    // The first two rows also hold 2 and press 1, and the slot's starter still goes first. With
    // action 23 the slot is skipped and held 2 decides. Held 0x20 sends button 4 to a different
    // routine.
    const row rows[] = {
        {"slot 2: facing 0, cleared", 16, 2, 1, 2, st043::F_0609A9C2, 0},
        {"slot 3: facing 1, cleared", 16, 2, 1, 3, st043::F_0609A9C2, 1},
        {"action 23 ignores slot 2: the guard", 23, 2, 0, 2, game::F_0606AED8, -1},
        {"button 1", 16, 0, 1, 0, st043::F_0609ABBE, -1},
        {"button 4", 16, 0, 4, 0, game::F_0606B0BC, -1},
        {"button 4 with down", 16, 0x20, 4, 0, game::F_0606B0DE, -1},
        {"nothing", 16, 0x10, 0, 0, 0, -1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        checks_run r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        if (w.slot) r.f.put8(done(w.slot), 1);
        EXPECT_EQ(r.run(0x0609CE4A), w.called ? 1u : 0u);
        EXPECT_EQ(r.called(), w.called ? std::vector<uint32_t>{w.called} : std::vector<uint32_t>{});
        if (w.called) {
            EXPECT_EQ((int)r.facings[0], w.facing < 0 ? 7 : w.facing);
        }
        // A completed slot is spent only by the starter it leads to; when the guard is chosen
        // instead, its byte stays 1.
        if (w.slot) {
            EXPECT_EQ(r.f.get8(done(w.slot)), w.called == st043::F_0609A9C2 ? 0u : 1u);
        }
    }
}

TEST(St043TypeaChecks, SpecialChecks) {
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t third;
        std::vector<uint32_t> slots;
        uint32_t called;
        int facing;
        uint32_t cleared;
    };
    const uint32_t SP = 0x0609CF2A, AIR = 0x0609D1C4;
    // Slot 1 comes first, then slot 14, where bit 4 beats bit 1 and bit 1 beats bit 2. Slots 8 to
    // 13 work in pairs, the even one giving facing 0 and the odd one facing 1, and the bit 0x0001
    // group is tried before the 0x0004 group. So slot 10 with 0x0005 starts F_0609AC00 and not
    // F_0609AC3C. Slot 14 leaves the facing as it is, and bit 0x1000 needs slot 14 as well.
    const row rows[] = {
        {"slot 1 first", SP, 0x1005, {1, 14, 8}, game::F_0606C55E, -1, 1},
        {"slot 14, bit 4 before 1 and 2", SP, 0x0007, {14}, st043::F_0609ADDA, -1, 14},
        {"slot 14, bit 1", SP, 0x0003, {14}, st043::F_0609ADA8, -1, 14},
        {"slot 14, bit 2", SP, 0x0002, {14}, st043::F_0609AD78, -1, 14},
        {"slot 14 without a bit stays", SP, 0x0000, {14}, 0, -1, 0},
        {"slots 8 and 12 with bit 1: slot 8 only", SP, 0x0001, {8, 12}, st043::F_0609AC68, 0, 8},
        {"slot 9 with bit 1", SP, 0x0001, {9}, st043::F_0609AC68, 1, 9},
        {"slot 13 with bit 1", SP, 0x0001, {13, 10}, st043::F_0609ACE0, 1, 13},
        {"slot 11 with bit 1", SP, 0x0001, {11}, st043::F_0609AC00, 1, 11},
        {"slot 10 with bit 4", SP, 0x0004, {10}, st043::F_0609AC3C, 0, 10},
        {"slot 12 with bit 4", SP, 0x0004, {12}, st043::F_0609AD12, 0, 12},
        {"slot 9 with bit 4", SP, 0x0004, {9}, st043::F_0609ACA6, 1, 9},
        {"slot 10 with bit 1 and 4: bit 1's", SP, 0x0005, {10}, st043::F_0609AC00, 0, 10},
        {"bit 0x1000 with slot 14 and no other bit", SP, 0x1000, {14}, st043::F_0609AE0C, -1, 14},
        {"bit 0x1000 without slot 14", SP, 0x1000, {8}, 0, -1, 0},
        {"air: slot 12 bit 1", AIR, 0x0001, {12, 13}, st043::F_0609ACE0, 0, 12},
        {"air: slot 13 bit 1", AIR, 0x0001, {13}, st043::F_0609ACE0, 1, 13},
        {"air: slot 12 bit 4", AIR, 0x0004, {12}, st043::F_0609AD12, 0, 12},
        {"air: slot 13 bit 4", AIR, 0x0004, {13}, st043::F_0609AD12, 1, 13},
        {"air: bit 1 without slots, bit 4's slot 13", AIR, 0x0005, {13}, st043::F_0609ACE0, 1, 13},
        {"air: slot 8 is not its slot", AIR, 0x0005, {8}, 0, -1, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        checks_run r;
        r.f.put16(A + act::CHANGED, w.third);
        // This must precede the loop below, which overwrites it with 1 in rows that complete slot
        // 10. In the slot 11 row the check has to pass over the 0xFF in slot 10 first.
        r.f.put8(done(10), 0xFF);  // a negative completed byte is not completed
        for (uint32_t s : w.slots) r.f.put8(done(s), 1);
        EXPECT_EQ(r.run(w.entry), w.called ? 1u : 0u);
        EXPECT_EQ(r.called(), w.called ? std::vector<uint32_t>{w.called} : std::vector<uint32_t>{});
        if (w.called) {
            EXPECT_EQ((int)r.facings[0], w.facing < 0 ? 7 : w.facing);
        }
        for (uint32_t s : w.slots) EXPECT_EQ(r.f.get8(done(s)), s == w.cleared ? 0u : 1u) << s;
    }
}

TEST(St043TypeaChecks, SpecialCheckFromSlotTen) {
    // Entered inside the bit 0x0001 group with its locals: slot 10, then slot 11, then the 0x0004 group.
    struct row {
        const char *name;
        uint16_t third;
        uint32_t slot, called;
        int facing;
    };
    // Slot 8 with 0x0005 shows that the entry lies past slot 8's test for bit 0x0001 but ahead of
    // the 0x0004 group, which then takes it. Slot 12 with bit 0x0001 alone finds nothing, since
    // its test also lies behind the entry.
    const row rows[] = {
        {"slot 10", 0x0001, 10, st043::F_0609AC00, 0},
        {"slot 11", 0x0001, 11, st043::F_0609AC00, 1},
        {"slot 8 is behind: bit 4's starter", 0x0005, 8, st043::F_0609ACA6, 0},
        {"nothing", 0x0001, 12, 0, -1},
        {"bit 0x1000 with slot 14", 0x1000, 14, st043::F_0609AE0C, -1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        checks_run r;
        r.f.put8(done(w.slot), 1);
        // The frame as pushed: R14 to R8 (the canaries), then PR; the locals below it.
        for (int n = 14; n >= 8; --n) {
            r.f.c.r[15] -= 4;
            r.f.put32(r.f.c.r[15], r.f.c.r[n]);
        }
        r.f.c.r[15] -= 4;
        r.f.put32(r.f.c.r[15], r.f.c.pr);
        // Seven registers and PR make 32 bytes, and 32 bytes of locals go below them, so the exit
        // has to give back 64 bytes in all.
        r.f.c.r[15] -= 32;
        // The first six locals are pointers to completed bytes, pair by pair; 12 and 13 stand
        // before 10 and 11, which fits slot 13 winning over slot 10 in the test above.
        const uint32_t slots[6] = {8, 9, 12, 13, 10, 11};
        for (uint32_t j = 0; j < 6; ++j) r.f.put32(r.f.c.r[15] + 4 * j, done(slots[j]));
        r.f.c.r[12] = 0;
        r.f.c.r[13] = w.third;
        r.f.c.r[14] = A;
        r.f.c.r[4] = 0xBAD0u;  // not the actor: each call loads it
        const uint32_t pr = r.f.c.pr, sp = r.f.c.r[15] + 32 + 4 * 8;
        EXPECT_EQ(r.f.run_raw(0x0609D088), pr);
        EXPECT_EQ(r.f.c.r[0], w.called ? 1u : 0u);
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(r.called(), w.called ? std::vector<uint32_t>{w.called} : std::vector<uint32_t>{});
        if (w.called) {
            EXPECT_EQ((int)r.facings[0], w.facing < 0 ? 7 : w.facing);
            EXPECT_EQ(r.f.get8(done(w.slot)), 0u);
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
    }
}

TEST(St043TypeaChecks, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    };
    const uint32_t B = game::F_0606B144, D = game::F_06069540, S = st043::F_0609AA26;
    // F_0606B144 runs when the action is 96 to 98, AX is negative and pressed has bit 4; rows that
    // break one of these, such as action 99 or AX zero, drop it. Either way the step goes on to
    // F_06069540, or to F_0609AA26 when the reaction is 184.
    const row rows[] = {
        {"action 96, falling, pressed", 96, 0, 0xFFFF0000u, 4, {B, D}},
        {"action 98", 98, 3, 0xFFFFFFFFu, 5, {B, D}},
        {"action 99", 99, 0, 0xFFFF0000u, 4, {D}},
        {"action 95", 95, 0, 0xFFFF0000u, 4, {D}},
        {"+148 zero", 97, 0, 0, 4, {D}},
        {"not pressed", 97, 0, 0xFFFF0000u, 1, {D}},
        {"reaction 184: the stage's starter", 96, 184, 0xFFFF0000u, 4, {B, S}},
        {"reaction 184 alone", 16, 184, 0, 0, {S}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        checks_run r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(0x0609DC30);
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
        // Both stun fields end at 9999 in every row, also when reaction 184 takes the other
        // branch.
        EXPECT_EQ(r.f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(r.f.get16(A + act::STUN_MAX), 9999u);
    }
}

// The movement check: GAME.BIN's standing checks, held through the module's map.
TEST(St043TypeaChecks, MovementCheckIsGameBins) {
    stage_game_checks_cases::standing_checks(&st043_module, st043::F_0609CB12);
}

}  // namespace
