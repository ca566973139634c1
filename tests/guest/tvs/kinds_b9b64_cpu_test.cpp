// The computer players of fighter kinds 060B9B64 and 060BADC4 at TVS.BIN's addresses: the control task
// (pad words cleared every frame, the input step toward a random target, the kind's own decision, the
// guard reaction for kind 060B9B64 only, start and end), and each kind's decision routine at the edges
// of its depth, distance and height bands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH, N = GT_SCRATCH + 0x400, CTL = GT_SCRATCH + 0x800;
constexpr uint32_t RANDOM_OPPONENT = 0x060701C2, NEAREST = 0x0606FEF8, GUARD = 0x0606E0C8,
                   CHANCE = 0x06070428, FACE = 0x060703CE, RESTART = 0x0606DAC0;
constexpr uint32_t HOLD = 0x0601DD73;

// Each kind's control task, its input step toward the random target, its decision routine and whether
// the guard reaction follows the decision.
const struct kind {
    const char *name;
    uint32_t control, input, decision;
    bool guard;
} KINDS[] = {{"kind 060B9B64", 0x060BA952, 0x0606DBDE, 0x060BAA7C, true},
             {"kind 060BADC4", 0x060BC93A, 0x0606DD84, 0x060BCA3A, false}};

// A control record in state `state` over fighter F (in play); every service stubbed and logged, both
// kinds' input steps and decisions among them, so that a call of the other kind's routine shows.
struct ctl_fixture {
    guest_fixture f{&tvs_module};
    std::vector<uint32_t> order;
    ctl_fixture(uint16_t state, uint32_t random_opponent, uint32_t nearest) {
        f.put16(CTL + 0, 1);
        f.put16(CTL + 2, state);
        f.put32(CTL + 8, F);
        f.put16(F + 0, 3);
        f.put16(F + 2, 1);
        std::vector<uint32_t> called = {RANDOM_OPPONENT, NEAREST, GUARD, RESTART};
        for (const kind &k : KINDS) called.insert(called.end(), {k.input, k.decision});
        for (uint32_t a : called)
            f.stub(a, [this, a, random_opponent, nearest](sh2_ctx &c) {
                order.push_back(a);
                if (a == RANDOM_OPPONENT) c.r[0] = random_opponent;
                if (a == NEAREST) c.r[0] = nearest;
            });
        f.stub(k0::F_060093FA);
        f.random_script({0x12345});
        for (uint32_t w : {418u, 420u, 422u}) f.put16(F + w, 0xFFFF);
        f.c.r[4] = CTL;
    }
    uint16_t pad(uint32_t w) { return (uint16_t)f.get16(F + w); }
};

// A playing frame: the pads cleared unless the hold byte is set, a new random target when the countdown
// has run out (then random & 0x4FF), the input step only toward a target, the decision and (kind
// 060B9B64) the guard reaction only against a nearest opponent, each with the record in R4.
TEST(TvsKindsB9b64Control, PlayingFrame) {
    struct {
        const char *name;
        uint8_t hold;
        int16_t timer;
        uint32_t random_opponent, nearest;
        bool cleared;
        int16_t timer_after;
        std::vector<int> calls;  // 0 random target, 1 input step, 2 nearest, 3 decision (4 guard)
    } rows[] = {
        {"countdown out: target, input, decision", 0, 0, N, N, true, 0x045, {0, 1, 2, 3}},
        {"countdown negative chooses too", 0, -3, N, N, true, 0x045, {0, 1, 2, 3}},
        {"countdown running, old target kept", 0, 5, N, N, true, 4, {1, 2, 3}},
        {"no target: no input step", 0, 0, 0, N, true, 0x045, {0, 2, 3}},
        {"no nearest opponent: no decision", 0, 0, N, 0, true, 0x045, {0, 1, 2}},
        {"hold byte set: nothing at all", 1, 0, N, N, false, 0, {}},
    };
    for (const kind &k : KINDS) {
        for (const auto &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            ctl_fixture s(16, r.random_opponent, r.nearest);
            s.f.put8(HOLD, r.hold);
            s.f.put16(CTL + 24, (uint16_t)r.timer);
            s.f.put32(CTL + 12, 0xDEAD0000);
            s.f.put32(CTL + 16, 0xDEAD0000);
            s.f.run(k.control);
            const uint32_t all[] = {RANDOM_OPPONENT, k.input, NEAREST, k.decision};
            std::vector<uint32_t> want;
            for (int i : r.calls) want.push_back(all[i]);
            if (k.guard && r.nearest && !r.calls.empty()) want.push_back(GUARD);
            EXPECT_EQ(s.order, want);
            for (uint32_t w : {418u, 420u, 422u}) EXPECT_EQ(s.pad(w), r.cleared ? 0u : 0xFFFFu);
            EXPECT_EQ((int16_t)s.f.get16(CTL + 24), r.timer_after);
            if (!r.calls.empty()) {
                EXPECT_EQ(s.f.get32(CTL + 16), r.nearest);
            }
            for (const call_rec &c : s.f.calls)
                if (c.addr == k.input || c.addr == k.decision || c.addr == GUARD) {
                    EXPECT_EQ(c.r[4], CTL);
                }
        }
    }
}

// The states: 0 waits for the fighter's state word, then stands the fighter (action 16, mode 2, no x or
// y speed, countdown 0) and plays; a fighter whose state word is 2 or more, or whose run is free, ends
// the record in the same call (48, 49, the run freed) even while the hold byte is set; any other state
// only clears the pads.
TEST(TvsKindsB9b64Control, States) {
    struct {
        const char *name;
        uint16_t state, fighter_state, fighter_run;
        uint8_t hold;
        uint16_t state_after;
        bool stood, freed, cleared;
    } rows[] = {
        {"0, fighter not yet in play", 0, 0, 3, 0, 0, false, false, true},
        {"0, fighter in play", 0, 1, 3, 0, 16, true, false, true},
        {"fighter state 2 ends", 16, 2, 3, 0, 49, false, true, false},
        {"fighter state 3 ends", 0, 3, 3, 0, 49, false, true, false},
        {"fighter run freed ends", 16, 1, 0, 0, 49, false, true, false},
        {"fighter gone ends while held", 16, 2, 3, 1, 49, false, true, false},
        {"held: state 0 waits untouched", 0, 1, 3, 1, 0, false, false, false},
        {"48 goes on to 49", 48, 1, 3, 0, 49, false, true, true},
        {"49 frees", 49, 1, 3, 0, 49, false, true, true},
        {"state 17 stays idle", 17, 1, 3, 0, 17, false, false, true},
    };
    for (const kind &k : KINDS) {
        for (const auto &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            ctl_fixture s(r.state, 0, 0);
            s.f.put8(HOLD, r.hold);
            s.f.put16(F + 0, r.fighter_run);
            s.f.put16(F + 2, r.fighter_state);
            s.f.put8(F + 86, 40);
            s.f.put8(F + 263, 7);
            s.f.put32(F + 136, 0x10000);
            s.f.put32(F + 140, 0x20000);
            s.f.put16(CTL + 24, 99);
            s.f.run(k.control);
            EXPECT_EQ(s.f.get16(CTL + 2), r.state_after);
            EXPECT_EQ(s.f.get8(F + 86), r.stood ? 16u : 40u);
            EXPECT_EQ(s.f.get8(F + 263), r.stood ? 2u : 7u);
            EXPECT_EQ(s.f.get32(F + 136), r.stood ? 0u : 0x10000u);
            EXPECT_EQ(s.f.get32(F + 140), r.stood ? 0u : 0x20000u);
            EXPECT_EQ(s.f.get16(CTL + 24), r.stood ? 0u : 99u);
            for (uint32_t w : {418u, 420u, 422u}) EXPECT_EQ(s.pad(w), r.cleared ? 0u : 0xFFFFu);
            std::vector<uint32_t> want;
            if (r.stood) want.push_back(RESTART);
            EXPECT_EQ(s.order, want);
            bool freed = false;
            for (const call_rec &c : s.f.calls)
                if (c.addr == k0::F_060093FA && c.r[4] == CTL) freed = true;
            EXPECT_EQ(freed, r.freed);
        }
    }
}

// One decision case: the fighter F at x 0x1000000 (or the opponent on its smaller side), the heights
// relative to each one's ground 0, and what the routine writes.
struct decision_case {
    const char *name;
    uint8_t chance, action, facing;
    uint32_t dx, dz;
    int32_t own_y, opp_y;  // below 0: in the air
    bool opp_left;         // the opponent at the smaller x
    std::vector<uint32_t> draws;
    uint16_t held, pressed, changed;
    uint32_t slot;  // the done byte set to 1 (0: none)
    bool faces;
};

void run_decision(uint32_t entry, const decision_case &r) {
    SCOPED_TRACE(r.name);
    guest_fixture f(&tvs_module);
    tvs_stub_arith(f);
    f.stub_ret(CHANCE, r.chance);
    f.stub(FACE);
    std::vector<uint32_t> v = r.draws;
    v.resize(4, 0);
    f.random_script({v[0], v[1], v[2], v[3]});
    f.put32(CTL + 8, F);
    f.put32(CTL + 16, N);
    f.put32(F + 124, 0x1000000);
    f.put32(N + 124, r.opp_left ? 0x1000000 - r.dx : 0x1000000 + r.dx);
    f.put32(F + 128, (uint32_t)r.own_y);
    f.put32(N + 128, (uint32_t)r.opp_y);
    f.put32(N + 132, r.dz);
    f.put8(F + 187, r.facing);
    f.put8(F + 86, r.action);
    for (uint32_t w : {418u, 420u, 422u}) f.put16(F + w, 0xFFFF);
    f.c.r[4] = CTL;
    f.run(entry);
    EXPECT_EQ(f.get16(F + 418), r.held);
    EXPECT_EQ(f.get16(F + 420), r.pressed);
    EXPECT_EQ(f.get16(F + 422), r.changed);
    for (uint32_t slot : {322u, 326u, 330u, 334u}) EXPECT_EQ(f.get8(F + slot), slot == r.slot ? 1u : 0u);
    int faced = 0;
    for (const call_rec &c : f.calls)
        if (c.addr == FACE) {
            ++faced;
            EXPECT_EQ(c.r[4], F);
            EXPECT_EQ(c.r[5], N);
        }
    EXPECT_EQ(faced, r.faces ? 1 : 0);
    EXPECT_EQ(f.draws(), (int)r.draws.size());
}

constexpr uint16_t K = 0xFFFF;  // a pad word left as it was

// Kind 060B9B64's decision: action 220's slot-8 roll before the depth test, the depth line, the jump
// band, the odd and even ground ladders with their slot rolls, and the reach regions.
TEST(TvsKindsB9b64Decision, Kind060B9B64) {
    const decision_case rows[] = {
        {"chance test fails", 0, 16, 0, 0x300000, 0, 0, 0, false, {}, K, K, K, 0, false},
        {"action 220, roll hits: slot 8", 1, 220, 0, 0x300000, 0, 0, 0, false, {4}, K, K, 0x1000, 322, true},
        {"action 220 misses, other line hits: slot 9",
         1,
         220,
         0,
         0x300000,
         0x100001,
         0,
         0,
         false,
         {1, 0x10},
         K,
         K,
         0x1000,
         326,
         true},
        {"other line misses: nothing", 1, 16, 0, 0x300000, 0x100001, 0, 0, false, {1}, K, K, K, 0, false},
        {"dz 16.0 is the same line: 4 below 64.0",
         1,
         16,
         0,
         0x3FFFFF,
         0x100000,
         0,
         0,
         false,
         {1},
         0,
         4,
         K,
         0,
         true},
        {"jump band hit", 1, 16, 0, 0x800001, 0, 0, 0, false, {0x10}, 0x90, K, K, 0, false},
        {"jump band hit, opponent on the smaller side",
         1,
         16,
         0,
         0x9FFFFF,
         0,
         0,
         0,
         true,
         {0x10},
         0x50,
         K,
         K,
         0,
         false},
        {"128.0 is not the jump band: odd, slot 10",
         1,
         16,
         0,
         0x800000,
         0,
         0,
         0,
         false,
         {1, 0x10},
         K,
         K,
         4,
         330,
         false},
        {"odd below 192.0, facing 1: slot 11",
         1,
         16,
         1,
         0xBFFFFF,
         0,
         0,
         0,
         false,
         {1, 0x10},
         K,
         K,
         4,
         334,
         false},
        {"odd below 192.0, roll misses: nothing",
         1,
         16,
         0,
         0xA00000,
         0,
         0,
         0,
         false,
         {1, 1},
         K,
         K,
         K,
         0,
         false},
        {"odd 64.0: toward with 4, uncorrected",
         1,
         16,
         0,
         0x400000,
         0,
         0,
         0,
         false,
         {1},
         0x80,
         4,
         K,
         0,
         false},
        {"odd 64.0, smaller side: toward is 0x40",
         1,
         16,
         0,
         0x400000,
         0,
         0,
         0,
         true,
         {1},
         0x40,
         4,
         K,
         0,
         false},
        {"same x: odd presses 4", 1, 16, 0, 0, 0, 0, 0, false, {1}, 0, 4, K, 0, true},
        {"even above 64.0: slot 9 roll hits",
         1,
         16,
         0,
         0x400001,
         0,
         0,
         0,
         false,
         {2, 0x10},
         K,
         K,
         0x1000,
         326,
         true},
        {"even exactly 64.0 skips slot 9: slot 8 hits",
         1,
         16,
         0,
         0x400000,
         0,
         0,
         0,
         false,
         {2, 0x10},
         K,
         K,
         0x1000,
         322,
         true},
        {"even 80.0, both rolls miss: down with 4",
         1,
         16,
         0,
         0x500000,
         0,
         0,
         0,
         false,
         {2, 1, 1},
         0x20,
         4,
         K,
         0,
         true},
        {"even 96.0: slot 10 with 1", 1, 16, 0, 0x600000, 0, 0, 0, false, {2, 1, 0x10}, K, K, 1, 330, false},
        {"even 128.0: rolls miss, on the ground nothing",
         1,
         16,
         0,
         0x800000,
         0,
         0,
         0,
         false,
         {2, 1},
         K,
         K,
         K,
         0,
         false},
        {"opponent up close: slot 8",
         1,
         16,
         0,
         0x5FFFFF,
         0,
         0,
         -0x7FFFFF,
         false,
         {},
         K,
         K,
         0x1000,
         322,
         true},
        {"opponent up at 128.0 height: below it nothing",
         1,
         16,
         0,
         0x5FFFFF,
         0,
         0,
         -0x800000,
         false,
         {},
         K,
         K,
         K,
         0,
         false},
        {"own higher, close: down with 1",
         1,
         16,
         0,
         0x2FFFFF,
         0,
         -0x4FFFFF,
         0,
         false,
         {},
         0x20,
         1,
         K,
         0,
         true},
        {"own higher, 48.0: down with 4",
         1,
         16,
         0,
         0x300000,
         0,
         -0x4FFFFF,
         0,
         false,
         {},
         0x20,
         4,
         K,
         0,
         true},
        {"both up, own lower: 4", 1, 16, 0, 0x400000, 0, -0x100000, -0x500000, false, {}, 0, 4, K, 0, true},
        {"both up, own lower, close: 1",
         1,
         16,
         0,
         0x200000,
         0,
         -0x100000,
         -0x500000,
         false,
         {},
         0,
         1,
         K,
         0,
         true},
    };
    for (const auto &r : rows) run_decision(0x060BAA7C, r);
}

// Kind 060BADC4's decision: no decision on another depth line, the jump band, the odd and even ground
// ladders (slot 8 with held 0, slot 9 with changed 2 between 288.0 and 352.0 or changed 1 below
// 192.0), and its reach regions.
TEST(TvsKindsB9b64Decision, Kind060BADC4) {
    const decision_case rows[] = {
        {"chance test fails", 0, 16, 0, 0x300000, 0, 0, 0, false, {}, K, K, K, 0, false},
        {"other depth line: nothing, no draw",
         1,
         16,
         0,
         0x300000,
         0x100001,
         0,
         0,
         false,
         {},
         K,
         K,
         K,
         0,
         false},
        {"dz 16.0 is the same line", 1, 16, 0, 0x3FFFFF, 0x100000, 0, 0, false, {1}, 0, 1, K, 0, true},
        {"jump band hit, smaller side", 1, 16, 0, 0x800001, 0, 0, 0, true, {0x10}, 0x50, K, K, 0, false},
        {"jump band miss, odd: slot 8", 1, 16, 0, 0x9FFFFF, 0, 0, 0, false, {1, 1}, 0, K, K, 322, true},
        {"odd 64.0: holds 4", 1, 16, 0, 0x400000, 0, 0, 0, false, {1}, 4, K, K, 0, true},
        {"odd 96.0: holds toward with 4", 1, 16, 0, 0x600000, 0, 0, 0, false, {1}, 0x84, K, K, 0, true},
        {"odd 128.0 is not the jump band: slot 8",
         1,
         16,
         0,
         0x800000,
         0,
         0,
         0,
         false,
         {1},
         0,
         K,
         K,
         322,
         true},
        {"odd 192.0: nothing", 1, 16, 0, 0xC00000, 0, 0, 0, false, {1}, K, K, K, 0, false},
        {"odd exactly 288.0: nothing", 1, 16, 0, 0x1200000, 0, 0, 0, false, {1}, K, K, K, 0, false},
        {"odd above 288.0: slot 9 with 2", 1, 16, 0, 0x1200001, 0, 0, 0, false, {1}, K, K, 2, 326, true},
        {"odd 352.0: nothing", 1, 16, 0, 0x1600000, 0, 0, 0, false, {1}, K, K, K, 0, false},
        {"even, same x: toward is 0x40, down with 1", 1, 16, 0, 0, 0, 0, 0, false, {2}, 0x60, 1, K, 0, true},
        {"even 64.0: toward and down with 4", 1, 16, 0, 0x400000, 0, 0, 0, false, {2}, 0xA0, 4, K, 0, true},
        {"even below 192.0: slot 9 with 1", 1, 16, 0, 0xBFFFFF, 0, 0, 0, false, {2}, K, K, 1, 326, true},
        {"even 192.0: nothing", 1, 16, 0, 0xC00000, 0, 0, 0, false, {2}, K, K, K, 0, false},
        {"opponent up, close: toward and down with 1",
         1,
         16,
         0,
         0x1FFFFF,
         0,
         0,
         -0x5FFFFF,
         false,
         {},
         0xA0,
         1,
         K,
         0,
         true},
        {"opponent up, close but 96.0 above: 4",
         1,
         16,
         0,
         0x1FFFFF,
         0,
         0,
         -0x600000,
         false,
         {},
         0,
         4,
         K,
         0,
         true},
        {"opponent up above 96.0 at 80.0: down with 4",
         1,
         16,
         0,
         0x500000,
         0,
         0,
         -0x800000,
         false,
         {},
         0x20,
         4,
         K,
         0,
         true},
        {"opponent up exactly 96.0 at 80.0: nothing",
         1,
         16,
         0,
         0x500000,
         0,
         0,
         -0x600000,
         false,
         {},
         K,
         K,
         K,
         0,
         false},
        {"own higher, close: down with 1",
         1,
         16,
         0,
         0x2FFFFF,
         0,
         -0x4FFFFF,
         0,
         false,
         {},
         0x20,
         1,
         K,
         0,
         true},
        {"own higher, 80.0 above: down with 4",
         1,
         16,
         0,
         0x2FFFFF,
         0,
         -0x500000,
         0,
         false,
         {},
         0x20,
         4,
         K,
         0,
         true},
        {"both up, own lower: 4", 1, 16, 0, 0x400000, 0, -0x100000, -0x500000, false, {}, 0, 4, K, 0, true},
        {"both up, own lower, close: 1",
         1,
         16,
         0,
         0x2FFFFF,
         0,
         -0x100000,
         -0x5FFFFF,
         false,
         {},
         0,
         1,
         K,
         0,
         true},
        {"both up, own lower, far: nothing",
         1,
         16,
         0,
         0x600000,
         0,
         -0x100000,
         -0x500000,
         false,
         {},
         K,
         K,
         K,
         0,
         false},
    };
    for (const auto &r : rows) run_decision(0x060BCA3A, r);
}

}  // namespace
