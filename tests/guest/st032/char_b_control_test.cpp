// The computer control of the second character and of the kind at 060A0742 (one handler body): its
// states, the retarget timer and the calls of a running frame, over both; the inner entries of the
// second.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

// CB is the control record, O the actor it drives, T what the stubbed PICK returns and N what the
// stubbed NEAREST returns. Distinct addresses let a check tell which one was stored or passed.
constexpr uint32_t CB = 0x060C1000u, O = 0x060C2000u, T = 0x060C3000u, N = 0x060C4000u;
const uint32_t RESET = game::F_0606C5F0, PICK = game::F_0606ECF2, WALK = game::F_0606C70E,
               NEAREST = game::F_0606EA28, GUARD = game::F_0606CBF8, FREE = k0::F_060093FA;

// The two handlers and their decision routines.
struct kind {
    uint32_t handler, decide;
};
// Both handlers must behave alike except for the decision routine they call, so the tests loop
// over this table and take that address from it.
const kind KINDS[] = {{0x060A0008u, st032::F_060A0124}, {0x060A162Eu, st032::F_060A1758}};

// state, timer and target belong to the control record; actor_state and actor_run belong to the
// actor. suppress goes to STORY_EVENT, and nearest is only the stub's result.
struct setup {
    uint32_t state, actor_state, actor_run, timer, suppress, target, nearest;
};

// The target is not stored in the record here, only returned by PICK. A test that expects no pick
// has to write ctl::TARGET itself.
void prepare(guest_fixture &f, const setup &s, const kind &k) {
    // The actor is filled with 0x11, so an untouched pad word reads 0x1111 and a cleared one 0.
    f.fill(CB, CB + 36, 0), f.fill(O, O + 440, 0x11);
    f.put16(CB + ctl::STATE, s.state);
    f.put32(CB + ctl::ACTOR, O);
    f.put16(CB + ctl::RETARGET, s.timer);
    f.put16(O + act::STATE, s.actor_state);
    f.put16(O + act::RUN, s.actor_run);
    f.put8(k0::STORY_EVENT, s.suppress);
    for (uint32_t a : {RESET, WALK, k.decide, GUARD, FREE}) f.stub(a);
    f.stub_ret(PICK, s.target);
    f.stub_ret(NEAREST, s.nearest);
    f.c.r[4] = CB;
}

// Drops the random generator from the list, so that the rows name just the calls that matter;
// draws are counted separately through f.draws().
std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (c.addr != k0::F_06012336) v.push_back(c.addr);
    return v;
}

// The rows fix the order of the checks. An actor state of 2 or 3, or a run word of 0, frees the
// record even under suppression. Suppression then stops everything else, so the pads keep 0x1111.
// Past that point the pads are cleared whatever the state, even for the unhandled 17, and only
// then does the state decide what happens.
TEST(St032CharBControl, States) {
    struct row {
        const char *name;
        setup s;
        std::vector<uint32_t> calls;
        uint32_t state_after;
        bool pads_cleared;
    };
    // clang-format off
    const row rows[] = {
        {"waiting for the actor", {0, 0, 4, 0, 0, 0, 0}, {}, 0, true},
        {"the actor starts", {0, 1, 4, 0, 0, 0, 0}, {RESET}, 16, true},
        {"actor removed while running", {16, 2, 4, 0, 0, T, N}, {FREE}, 49, false},
        {"actor freed while waiting", {0, 1, 0, 0, 0, T, N}, {FREE}, 49, false},
        {"removal check despite suppression", {16, 3, 4, 0, 1, T, N}, {FREE}, 49, false},
        {"48 frees itself", {48, 1, 4, 0, 0, 0, 0}, {FREE}, 49, true},
        {"48 waits while suppressed", {48, 1, 4, 0, 1, 0, 0}, {}, 48, false},
        {"49 frees itself", {49, 1, 4, 0, 0, 0, 0}, {FREE}, 49, true},
        {"suppressed while running", {16, 1, 4, 0, 1, T, N}, {}, 16, false},
        {"another state", {17, 1, 4, 0, 0, T, N}, {}, 17, true},
        {"running", {16, 1, 4, 5, 0, T, N}, {WALK, NEAREST, 0, GUARD}, 16, true},
        {"no nearest opponent", {16, 1, 4, 5, 0, T, 0}, {WALK, NEAREST}, 16, true},
    };
    // clang-format on
    for (const kind &k : KINDS)
        for (const row &w : rows) {
            SCOPED_TRACE(::testing::Message() << gt_hex(k.handler) << " " << w.name);
            guest_fixture f(&st032_module);
            prepare(f, w.s, k);
            // The running rows have the timer at 5, so no pick takes place and the target must
            // already be in the record; with 0 there, the walk would be skipped.
            f.put32(CB + ctl::TARGET, w.s.target);
            f.run(k.handler);
            std::vector<uint32_t> want = w.calls;
            // A 0 in a row's list stands for the decision routine, whose address differs between
            // the two kinds.
            for (uint32_t &a : want)
                if (a == 0) a = k.decide;  // the kind's decision routine
            EXPECT_EQ(order(f), want);
            for (const call_rec &c : f.calls) {
                // RESET and NEAREST work on the actor, while the other calls take the control
                // record.
                const bool on_actor = c.addr == RESET || c.addr == NEAREST;
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(on_actor ? O : CB));
                if (c.addr == GUARD || c.addr == FREE) {
                    // These two end the handler, so PR must already hold the caller's address
                    // again. An ordinary call would show a return address inside the handler.
                    EXPECT_EQ(gt_hex(c.pr), gt_hex(SH2_SENTINEL_PR));  // entered by a jump
                }
            }
            EXPECT_EQ(f.get16(CB + ctl::STATE), w.state_after);
            for (uint32_t pad : {act::HELD, act::PRESSED, act::CHANGED})
                EXPECT_EQ(f.get16(O + pad), w.pads_cleared ? 0u : 0x1111u) << pad;
        }
}

// Starting: action 16 in mode 2, no speeds, the timer 0 so that the first running frame picks a target.
TEST(St032CharBControl, StartUp) {
    for (const kind &k : KINDS) {
        SCOPED_TRACE(gt_hex(k.handler));
        guest_fixture f(&st032_module);
        // The timer starts at 77 and the actor's bytes at 0x11, so each 0 checked below has to be
        // written by the start-up step.
        prepare(f, {0, 1, 4, 77, 0, 0, 0}, k);
        f.run(k.handler);
        EXPECT_EQ(f.get8(O + act::ACTION), 16u);
        EXPECT_EQ(f.get8(O + act::MOTION), 2u);
        EXPECT_EQ(f.get32(O + act::VX), 0u);
        EXPECT_EQ(f.get32(O + act::VHEIGHT), 0u);
        EXPECT_EQ(f.get16(CB + ctl::RETARGET), 0u);
    }
}

TEST(St032CharBControl, RetargetTimer) {
    struct row {
        const char *name;
        uint32_t timer, target, draw;
        bool picks;
        uint32_t timer_after;
        bool walks;
    };
    // The drawn value is ANDed with 0x4FF, which is not a plain range limit: bits 8 and 9 are
    // dropped. So 0x0D00 gives 0x0400 and 0x0305 gives 0x0005. 0xFFFF counts as -1, so a timer
    // below zero picks just as 0 does.
    const row rows[] = {
        {"counts down", 5, T, 0, false, 4, true},
        {"0 picks: masked by 0x4FF", 0, T, 0xFFFFFFFFu, true, 0x4FF, true},
        {"negative picks", 0xFFFF, T, 0x0D00, true, 0x0400, true},
        {"no opponent: no walk, the timer still set", 0, 0, 0x0305, true, 0x0005, false},
    };
    for (const kind &k : KINDS)
        for (const row &w : rows) {
            SCOPED_TRACE(::testing::Message() << gt_hex(k.handler) << " " << w.name);
            guest_fixture f(&st032_module);
            prepare(f, {16, 1, 4, w.timer, 0, w.target, N}, k);
            // Written only when no pick is due. In the picking rows the record's target stays 0
            // beforehand, so T can only get there from PICK's result.
            if (!w.picks) f.put32(CB + ctl::TARGET, w.target);
            if (w.picks)
                f.random_script({w.draw});
            else
                f.random_script({});
            f.run(k.handler);
            // One draw per pick and none while counting down; an extra draw would shift the random
            // sequence for everything after it.
            EXPECT_EQ(f.draws(), w.picks ? 1 : 0);
            EXPECT_EQ(f.get16(CB + ctl::RETARGET), w.timer_after);
            EXPECT_EQ(gt_hex(f.get32(CB + ctl::TARGET)), gt_hex(w.target));
            const std::vector<uint32_t> calls = order(f);
            EXPECT_EQ(std::count(calls.begin(), calls.end(), PICK), w.picks ? 1 : 0);
            EXPECT_EQ(std::count(calls.begin(), calls.end(), WALK), w.walks ? 1 : 0);
            // Holds for the row without a target too: a missing target skips the walk but not the
            // search for the nearest opponent.
            EXPECT_EQ(gt_hex(f.get32(CB + ctl::OPPONENT)), gt_hex(N));
        }
}

// The inner entries of the kind at 060A0742, with the four saves pushed, R14 = the record, R13 = the
// actor, R12 = 0: the actor check, the exit, the running state from R0 (the timer then counts from the
// record's value) and the store of the nearest opponent from R0.
TEST(St032KindA0742Control, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        setup s;
        uint32_t r0;
        std::vector<uint32_t> calls;
        uint32_t state_after, timer_after, opponent_after;
    };
    // The second kind only, since the entry addresses in the rows lie inside its handler.
    const kind &k = KINDS[1];
    // clang-format off
    const row rows[] = {
        {"actor check: removed", 0x060A1646, {0, 2, 4, 9, 0, T, N}, 0, {FREE}, 49, 9, 0},
        {"actor check: present, waiting", 0x060A1646, {0, 0, 4, 9, 0, T, N}, 0, {}, 0, 9, 0},
        {"exit", 0x060A169C, {16, 1, 4, 9, 0, T, N}, 0, {}, 16, 9, 0},
        {"running, R0 above 0", 0x060A16CC, {16, 1, 4, 9, 0, T, N}, 3, {WALK, NEAREST, k.decide, GUARD}, 16, 8, N},
        {"running, R0 = 0 picks", 0x060A16CC, {16, 1, 4, 9, 0, T, N}, 0, {PICK, WALK, NEAREST, k.decide, GUARD}, 16, 5, N},
        {"nearest opponent from R0", 0x060A16FC, {16, 1, 4, 9, 0, T, 0}, N, {k.decide, GUARD}, 16, 9, N},
        {"no nearest opponent", 0x060A16FC, {16, 1, 4, 9, 0, T, N}, 0, {}, 16, 9, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        // In the last two rows the NEAREST stub returns the opposite of R0 (0 against N, then N
        // against 0), so the stored opponent shows that R0 was used. In the 060A16CC rows R0 only
        // decides whether to pick: R0 = 3 with a record timer of 9 leaves 8, not 2.
        prepare(f, w.s, k);
        f.put32(CB + ctl::TARGET, w.s.target);
        f.random_script({0x0305});
        // Pushed in the order R14, R13, R12, return address, which the exit undoes. The handler
        // keeps no locals below them, so R15 needs no further change.
        f.push_arg(0x0600100Eu), f.push_arg(0x0600100Du), f.push_arg(0x0600100Cu), f.push_arg(0x06004440u);
        // Replaces the R4 that prepare() set; from these entries on, the record is reached through
        // R14.
        f.c.r[14] = CB, f.c.r[13] = O, f.c.r[12] = 0, f.c.r[0] = w.r0, f.c.r[4] = 48;
        // The rows that end in a jump to GUARD or FREE must come back to this address as well, so
        // the saved registers have to be popped before the jump.
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), "06004440");
        EXPECT_EQ(order(f), w.calls);
        EXPECT_EQ(f.get16(CB + ctl::STATE), w.state_after);
        EXPECT_EQ(f.get16(CB + ctl::RETARGET), w.timer_after);
        EXPECT_EQ(gt_hex(f.get32(CB + ctl::OPPONENT)), gt_hex(w.opponent_after));
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600100E");
        EXPECT_EQ(gt_hex(f.c.r[12]), "0600100C");
    }
}

}  // namespace
