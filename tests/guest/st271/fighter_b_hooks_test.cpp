// Fighter B's reaction step, command recogniser and check routine: the range test and the two tail
// jumps, the twelve slots in order, and the checks by the flags with their stops.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st271/st271.h"
#include "runtime.h"
#include "stage/game_checks_cases.h"

namespace {

// Runs fighter B's routines on an SH-2 context with their callees stubbed, and checks which calls
// are made, with which registers, and what is stored in the actor. Tests here build a fresh rig,
// set fields in the block at B, run one address and compare the recorded calls in order; the
// movement check goes to shared cases instead. The rig's stubs overwrite R4, so a later call that
// still sees B there proves that the routine reloads the actor before each callee.
constexpr uint32_t B = 0x060C3000u;
constexpr uint32_t SCRAMBLED = 0x0BADBAD0u;

struct hooks_rig {
    guest_fixture f{&st271_module};
    hooks_rig() {
        // The fill is non-zero on purpose: a test has to set every field its path reads. REACTION
        // left at 0x5A would count as pending and silence the check routine.
        f.fill(B, B + 448, 0x5A);
        for (uint32_t a : {game::F_0606B144, game::F_06069540, st271::F_060A20C2, game::F_0606CE6E,
                           game::F_0606925C, st271::F_060A41AE, st271::F_060A44E6})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = SCRAMBLED; });
        f.c.r[4] = B;
    }
    std::vector<uint32_t> addrs() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

TEST(St271FighterBHooks, ReactionStep) {
    struct row {
        const char *name;
        uint32_t action, ax, pressed, reaction;
        bool starts;
        uint32_t tail;
    };
    // The rows hold the action range 96 to 98 from both sides, then drop one condition at a time:
    // AX at zero, or PRESSED without bit 0x04 (0x0007 has it, 0x0001 does not). REACTION 183 and
    // 184 are the two sides of the choice of tail.
    const row rows[] = {
        {"action 96: 192", 96, 0xFFFF0000, 0x0004, 0, true, game::F_06069540},
        {"action 98: 192", 98, 0x80000000, 0x0007, 0, true, game::F_06069540},
        {"action 95", 95, 0xFFFF0000, 0x0004, 0, false, game::F_06069540},
        {"action 99", 99, 0xFFFF0000, 0x0004, 0, false, game::F_06069540},
        {"acceleration 0", 97, 0, 0x0004, 0, false, game::F_06069540},
        {"no new 0x04", 97, 0xFFFF0000, 0x0001, 0, false, game::F_06069540},
        {"reaction 184 after 192: the fighter's own", 96, 0xFFFF0000, 0x0004, 184, true, st271::F_060A20C2},
        {"reaction 183: GAME.BIN's", 16, 0, 0, 183, false, game::F_06069540},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hooks_rig g;
        g.f.put8(B + act::ACTION, w.action);
        g.f.put32(B + act::AX, w.ax);
        g.f.put16(B + act::PRESSED, w.pressed);
        g.f.put8(B + act::REACTION, w.reaction);
        g.f.run(0x060A52CCu);
        std::vector<uint32_t> want;
        // The start is an ordinary call that returns, so the tail still follows it in the list.
        if (w.starts) want.push_back(game::F_0606B144);
        want.push_back(w.tail);
        ASSERT_EQ(g.addrs(), want);
        for (const call_rec &r : g.f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(B));
        EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        // Both words began as 0x5A5A, so 9999 here shows that they are stored on every row,
        // whether or not an action starts.
        EXPECT_EQ(g.f.get16(B + act::STUN), 9999u);
        EXPECT_EQ(g.f.get16(B + act::STUN_MAX), 9999u);
    }
}

TEST(St271FighterBHooks, CommandRecogniser) {
    hooks_rig g;
    g.f.run(0x060A4160u);
    // The order is that of the calls, not of the addresses: the last table lies between the second
    // and the third. Index k goes with R6 = k + 8, so the slots run from 8 to 14.
    const uint32_t tables[7] = {0x06092CBC, 0x06092CD4, 0x06092EC6, 0x06092ED8,
                                0x06092F1A, 0x06092F32, 0x06092CEC};
    ASSERT_EQ(g.f.calls.size(), 8u);
    EXPECT_EQ(g.f.calls[0].addr, game::F_0606CE6E);
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(gt_hex(g.f.calls[i].r[4]), gt_hex(B)) << i;
    for (uint32_t k = 0; k < 7; ++k) {
        SCOPED_TRACE(k + 8);
        const call_rec &r = g.f.calls[k + 1];
        EXPECT_EQ(r.addr, game::F_0606925C);
        EXPECT_EQ(gt_hex(r.r[5]), gt_hex(tables[k]));
        EXPECT_EQ(r.r[6], k + 8);
    }
    g.f.expect_ram_only({});
}

TEST(St271FighterBHooks, CheckRoutine) {
    const uint32_t MOVE = st271::F_060A41AE, CMD = st271::F_060A45C6, LIM = st271::F_060A4860,
                   ATK = st271::F_060A4360, AIR = st271::F_060A44E6;
    struct row {
        const char *name;
        uint32_t reaction, flags;
        uint32_t started;  // the check whose R0 says it started an action (its low byte), 0 = none
        uint32_t r0;
        std::vector<uint32_t> calls;
    };
    // 0x0A asks for the attack check (0x02) and the air check (0x08); the attack check answers
    // 0xFF, so the air check is not reached. An answer of 0x100 has a zero low byte and stops
    // nothing.
    const row rows[] = {
        {"a pending reaction: nothing", 1, 0x1F, 0, 0, {}},
        {"no flags: nothing", 0, 0, 0, 0, {}},
        {"all five in order", 0, 0x1F, 0, 0, {MOVE, CMD, LIM, ATK, AIR}},
        {"the command check started one", 0, 0x1F, CMD, 1, {MOVE, CMD}},
        {"only the low byte is a start", 0, 0x1F, CMD, 0x100, {MOVE, CMD, LIM, ATK, AIR}},
        {"the limited check started one", 0, 0x1F, LIM, 1, {MOVE, CMD, LIM}},
        {"the attack check started one", 0, 0x0A, ATK, 0xFF, {ATK}},
        {"the air check alone", 0, 0x08, 0, 0, {AIR}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hooks_rig g;
        // The address is captured by value because the loop variable is gone by the time the stub
        // runs. MOVE and AIR keep the rig's stubs, which leave R0 alone.
        for (uint32_t a : {CMD, LIM, ATK})
            g.f.stub(a, [&w, a](sh2_ctx &c) {
                c.r[0] = a == w.started ? w.r0 : 0;
                c.r[4] = SCRAMBLED;
            });
        g.f.put8(B + act::REACTION, w.reaction);
        g.f.put8(B + act::CHECKS, w.flags);
        g.f.run(st271::F_060A4918);
        EXPECT_EQ(g.addrs(), w.calls);
        for (const call_rec &r : g.f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(B));
        g.f.expect_ram_only({});
    }
    // The flags are read afresh: a check that clears them stops the ones after it.
    hooks_rig g;
    // The entry flags 0x07 lack the air bit, and this stub swaps them for 0x08 during the first
    // check. A copy of the flags taken at entry would run the wrong checks and miss AIR.
    g.f.stub(MOVE, [&g](sh2_ctx &) { g.f.put8(B + act::CHECKS, 0x08); });
    g.f.put8(B + act::REACTION, 0);
    g.f.put8(B + act::CHECKS, 0x07);
    g.f.run(st271::F_060A4918);
    EXPECT_EQ(g.addrs(), (std::vector<uint32_t>{MOVE, AIR}));
}

// The movement check (check flag bit 0) is GAME.BIN's standing checks of bit 0 at this stage's address:
// each start a tail jump to GAME.BIN's setter with the actor in R4, R0 = the action when none starts.
TEST(St271FighterBHooks, MovementCheck) {
    stage_game_checks_cases::standing_checks(&st271_module, st271::F_060A41AE);
}

}  // namespace
