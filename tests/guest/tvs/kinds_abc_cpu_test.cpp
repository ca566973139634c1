// The computer players of fighter kinds A, B and C at TVS.BIN's addresses: the controller task (pad words
// cleared every frame, the kind's own decision routine, start and end) and kind A's decision routine at
// the edges of its depth and distance bands.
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
constexpr uint32_t RANDOM_OPPONENT = 0x060701C2, INPUT_STEP = 0x0606DBDE, NEAREST = 0x0606FEF8,
                   GUARD = 0x0606E0C8, CHANCE = 0x06070428, FACE = 0x060703CE, RESTART = 0x0606DAC0;

// Each kind's controller and the decision routine it calls.
const struct {
    const char *name;
    uint32_t controller, decision;
} KINDS[] = {{"kind A", 0x0608E5F2, 0x0608E704},
             {"kind B", 0x06091E8E, 0x06091FA0},
             {"kind C", 0x06094534, 0x06094640}};

// A controller record in state `state` over fighter F (in play), the services stubbed and every call to
// them recorded; the decision routines of all three kinds stubbed too, so that a call of the wrong one
// shows.
struct ctl_fixture {
    guest_fixture f{&tvs_module};
    std::vector<uint32_t> order;
    ctl_fixture(uint16_t state, uint32_t random_opponent, uint32_t nearest) {
        f.put16(CTL + 0, 1);
        f.put16(CTL + 2, state);
        f.put32(CTL + 8, F);
        f.put16(F + 0, 3);
        f.put16(F + 2, 1);
        std::vector<uint32_t> called = {RANDOM_OPPONENT, INPUT_STEP, NEAREST, GUARD, RESTART};
        for (const auto &k : KINDS) called.push_back(k.decision);
        for (uint32_t a : called)
            f.stub(a, [this, a, random_opponent, nearest](sh2_ctx &c) {
                order.push_back(a);
                if (a == RANDOM_OPPONENT) c.r[0] = random_opponent;
                if (a == NEAREST) c.r[0] = nearest;
            });
        f.random_script({0x12345});
        for (uint32_t w : {418u, 420u, 422u}) f.put16(F + w, 0xFFFF);
        f.c.r[4] = CTL;
    }
    uint16_t pad(uint32_t w) { return (uint16_t)f.get16(F + w); }
};

// An active controller: the pad words cleared unless the hold byte is set, a new random target when the
// re-choice timer has run out (then random & 0x4FF), the input step only toward a target, the kind's own
// decision and the guard reaction only against a nearest opponent.
TEST(TvsKindsAbcCpuController, ActiveFrame) {
    struct {
        const char *name;
        uint8_t hold;
        int16_t timer;
        uint32_t random_opponent, nearest;
        bool cleared;
        int16_t timer_after;
        std::vector<int> calls;  // 0 random target, 1 input step, 2 nearest, 3 decision, 4 guard
    } rows[] = {
        {"timer out: target, input, decision, guard", 0, 0, N, N, true, 0x045, {0, 1, 2, 3, 4}},
        {"timer running", 0, 5, N, N, true, 4, {2, 3, 4}},
        {"timer 1 runs out next frame", 0, 1, N, N, true, 0, {2, 3, 4}},
        {"no target: no input step", 0, 0, 0, N, true, 0x045, {0, 2, 3, 4}},
        {"no nearest opponent: no decision, no guard", 0, 0, N, 0, true, 0x045, {0, 1, 2}},
        {"held: nothing at all", 1, 0, N, N, false, 0, {}},
    };
    for (const auto &k : KINDS) {
        for (const auto &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            ctl_fixture s(16, r.random_opponent, r.nearest);
            s.f.put8(0x0601DD73, r.hold);
            s.f.put16(CTL + 24, (uint16_t)r.timer);
            s.f.put32(CTL + 12, 0);
            s.f.run(k.controller);
            const uint32_t all[] = {RANDOM_OPPONENT, INPUT_STEP, NEAREST, k.decision, GUARD};
            std::vector<uint32_t> want;
            for (int i : r.calls) want.push_back(all[i]);
            EXPECT_EQ(s.order, want);
            for (uint32_t w : {418u, 420u, 422u}) EXPECT_EQ(s.pad(w), r.cleared ? 0u : 0xFFFFu);
            EXPECT_EQ((int16_t)s.f.get16(CTL + 24), r.timer_after);
            if (r.nearest && r.cleared) {
                EXPECT_EQ(s.f.get32(CTL + 16), r.nearest);
            }
        }
    }
}

// The decision routine is called with the controller in R4 and the guard reaction is the tail call with
// the controller in R4.
TEST(TvsKindsAbcCpuController, DecisionAndGuardTakeTheController) {
    for (const auto &k : KINDS) {
        SCOPED_TRACE(k.name);
        ctl_fixture s(16, N, N);
        s.f.put16(CTL + 24, 3);
        s.f.run(k.controller);
        std::vector<uint32_t> r4;
        for (const call_rec &c : s.f.calls)
            if (c.addr == k.decision || c.addr == GUARD) r4.push_back(c.r[4]);
        EXPECT_EQ(r4, (std::vector<uint32_t>{CTL, CTL}));
    }
}

// The states: 0 waits for the fighter's state word, then stands the fighter (action 16, mode 2, no x or y
// speed) and becomes 16; a controller spawned in state 16 decides at once; a fighter whose state word
// is 2 (or whose run is free) ends the controller in the same run (48, 49, the record freed) with the
// pads left; any other state does nothing after the pad clearing.
TEST(TvsKindsAbcCpuController, States) {
    struct {
        const char *name;
        uint16_t state, fighter_state, fighter_run;
        uint16_t state_after;
        bool stood, freed, cleared;
    } rows[] = {
        {"0, fighter not yet in play", 0, 0, 3, 0, false, false, true},
        {"0, fighter in play", 0, 1, 3, 16, true, false, true},
        {"fighter state 2 ends", 16, 2, 3, 49, false, true, false},
        {"fighter run freed ends", 0, 1, 0, 49, false, true, false},
        {"48 goes on to 49", 48, 1, 3, 49, false, true, true},
        {"49 frees", 49, 1, 3, 49, false, true, true},
        {"state 20 stays idle", 20, 1, 3, 20, false, false, true},
    };
    for (const auto &k : KINDS) {
        for (const auto &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            ctl_fixture s(r.state, 0, 0);
            s.f.stub(k0::F_060093FA);
            s.f.put16(F + 0, r.fighter_run);
            s.f.put16(F + 2, r.fighter_state);
            s.f.put8(F + 86, 40);
            s.f.put8(F + 263, 7);
            s.f.put32(F + 136, 0x10000);
            s.f.put32(F + 140, 0x20000);
            s.f.put16(CTL + 24, 99);
            s.f.run(k.controller);
            EXPECT_EQ(s.f.get16(CTL + 2), r.state_after);
            EXPECT_EQ(s.f.get8(F + 86), r.stood ? 16u : 40u);
            EXPECT_EQ(s.f.get8(F + 263), r.stood ? 2u : 7u);
            EXPECT_EQ(s.f.get32(F + 136), r.stood ? 0u : 0x10000u);
            EXPECT_EQ(s.f.get32(F + 140), r.stood ? 0u : 0x20000u);
            if (r.stood) {
                EXPECT_EQ(s.f.get16(CTL + 24), 0u);
            }
            for (uint32_t w : {418u, 420u, 422u}) EXPECT_EQ(s.pad(w), r.cleared ? 0u : 0xFFFFu);
            bool freed = false;
            for (const call_rec &c : s.f.calls)
                if (c.addr == k0::F_060093FA && c.r[4] == CTL) freed = true;
            EXPECT_EQ(freed, r.freed);
            bool decided = false;
            for (uint32_t a : s.order)
                if (a == k.decision) decided = true;
            EXPECT_FALSE(decided);
        }
    }
}

// Kind A's decision: the chance test, the depth-line band (16.0) with its gauge limits, and the ground
// ladder of an odd draw by distance; a press turns the fighter toward the opponent.
TEST(TvsKindsAbcCpuDecision, KindABands) {
    struct {
        const char *name;
        uint8_t chance;
        uint32_t dx, dz;
        int16_t gauge;
        uint8_t facing, action;
        std::vector<uint32_t> draws;  // the random value (repeated at every draw), none: no draw
        uint16_t held, pressed, changed;
        uint32_t slot;  // done byte set (0: none)
        bool faces;
    } rows[] = {
        {"chance test fails", 0, 0x100000, 0, 200, 0, 16, {}, 0xFFFF, 0xFFFF, 0xFFFF, 0, false},
        {"action 52 presses 2 before returning",
         1,
         0x900000,
         0x100001,
         0,
         0,
         52,
         {},
         0xFFFF,
         2,
         0xFFFF,
         0,
         false},
        {"other line, gauge 17: slot 12",
         1,
         0x7FFFFF,
         0x100001,
         17,
         0,
         16,
         {0x10},
         0xFFFF,
         0xFFFF,
         0x1000,
         338,
         false},
        {"other line, facing left: slot 13",
         1,
         0x7FFFFF,
         0x100001,
         17,
         1,
         16,
         {0x10},
         0xFFFF,
         0xFFFF,
         0x1000,
         342,
         false},
        {"other line, gauge 16: no slot",
         1,
         0x7FFFFF,
         0x100001,
         16,
         0,
         16,
         {},
         0xFFFF,
         0xFFFF,
         0xFFFF,
         0,
         false},
        {"other line, 128.0, gauge 129: slot 8",
         1,
         0x800000,
         0x100001,
         129,
         0,
         16,
         {0x10},
         0xFFFF,
         0xFFFF,
         0x1000,
         322,
         true},
        {"other line, 256.0: nothing",
         1,
         0x1000000,
         0x100001,
         200,
         0,
         16,
         {},
         0xFFFF,
         0xFFFF,
         0xFFFF,
         0,
         false},
        {"dz 16.0 is the same line: below 48.0",
         1,
         0x2FFFFF,
         0x100000,
         0,
         0,
         16,
         {1},
         0x80,
         4,
         0xFFFF,
         0,
         true},
        {"48.0", 1, 0x300000, 0, 0, 0, 16, {1}, 0, 1, 0xFFFF, 0, true},
        {"just below 64.0", 1, 0x3FFFFF, 0, 0, 0, 16, {1}, 0, 1, 0xFFFF, 0, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        tvs_stub_arith(f);
        f.stub_ret(CHANCE, r.chance);
        f.stub(FACE);
        const uint32_t v = r.draws.empty() ? 0 : r.draws[0];
        f.random_script({v, v, v, v});
        f.put32(CTL + 8, F);
        f.put32(CTL + 16, N);
        f.put32(F + 124, 0x1000000);
        f.put32(N + 124, 0x1000000 + r.dx);
        f.put32(N + 132, r.dz);
        f.put16(F + 246, (uint16_t)r.gauge);
        f.put8(F + 187, r.facing);
        f.put8(F + 86, r.action);
        for (uint32_t w : {418u, 420u, 422u}) f.put16(F + w, 0xFFFF);
        f.c.r[4] = CTL;
        f.run(0x0608E704);
        EXPECT_EQ(f.get16(F + 418), r.held);
        EXPECT_EQ(f.get16(F + 420), r.pressed);
        EXPECT_EQ(f.get16(F + 422), r.changed);
        if (r.slot) {
            EXPECT_EQ(f.get8(F + r.slot), 1u);
        }
        bool faced = false;
        for (const call_rec &c : f.calls)
            if (c.addr == FACE) {
                faced = true;
                EXPECT_EQ(c.r[4], F);
                EXPECT_EQ(c.r[5], N);
            }
        EXPECT_EQ(faced, r.faces);
        if (r.draws.empty()) {
            EXPECT_EQ(f.draws(), 0);
        }
    }
}

}  // namespace

// Kind C's CPU controller: the pad words cleared at the head, the points its table enters inside the
// routine (after the random opponent, the draw's delay slot, the countdown, after the nearest opponent,
// its stored test and after the decision), each call's return point and kind C's own decision routine.
namespace {

constexpr uint32_t HEAD = 0x06094534, DECISION_C = 0x06094640, DECISION_A = 0x0608E704,
                   DECISION_B = 0x06091FA0;

// The calls a run makes, with the return point each one got (the guard reaction is the tail jump, its
// PR the controller's caller's).
struct call {
    uint32_t addr, pr;
    bool operator==(const call &o) const { return addr == o.addr && pr == o.pr; }
};
void PrintTo(const call &c, std::ostream *os) {
    *os << std::hex << c.addr << "<-" << c.pr;
}

struct fixture {
    guest_fixture f{&tvs_module};
    explicit fixture(uint32_t nearest) {
        f.put16(CTL + 0, 1);
        f.put16(CTL + 2, 16);
        f.put32(CTL + 8, F);
        f.put32(CTL + 12, N);
        f.put32(CTL + 16, 0xDEAD);
        f.put16(CTL + 24, 7);
        f.put16(F + 0, 3);
        f.put16(F + 2, 1);
        for (uint32_t w : {418u, 420u, 422u}) f.put16(F + w, 0xFFFF);
        f.stub_ret(RANDOM_OPPONENT, N);
        f.stub_ret(NEAREST, nearest);
        for (uint32_t a : {INPUT_STEP, GUARD, DECISION_A, DECISION_B, DECISION_C}) f.stub(a);
        f.random_script({0x12345});
    }
    // The controller's frame as its head pushes it (R14, R13, R12, PR), the registers its points take.
    void inside(uint32_t r0, uint32_t r2, bool t) {
        for (uint32_t w : {0xE14u, 0xE13u, 0xE12u, (uint32_t)SH2_SENTINEL_PR}) f.push_arg(w);
        f.c.r[14] = CTL;
        f.c.r[13] = F;
        f.c.r[12] = 0;
        f.c.r[0] = r0;
        f.c.r[2] = r2;
        f.c.t = t;
    }
    std::vector<call> calls() const {
        std::vector<call> v;
        for (const call_rec &c : f.calls)
            if (c.addr != 0) v.push_back({c.addr, c.pr});
        return v;
    }
};

const call DRAW{k0::F_06012336, 0x060945F0}, INPUT{INPUT_STEP, 0x06094602}, SEARCH{NEAREST, 0x06094608},
    DECIDE{DECISION_C, 0x06094616}, GUARDS{GUARD, (uint32_t)SH2_SENTINEL_PR};

// Each point run to its end: the target, the countdown and the nearest opponent it leaves, and the calls
// with their return points: kind C's decision only, the input step only toward a target, the decision
// and the guard reaction only against a nearest opponent.
TEST(TvsKindCController, InnerPoints) {
    struct {
        const char *name;
        uint32_t entry, r0, r2;
        bool t;
        uint32_t nearest;
        uint32_t target;
        uint16_t countdown;
        uint32_t opponent;
        std::vector<call> calls;
    } rows[] = {
        {"060945EA: target stored, then the draw",
         0x060945EA,
         N,
         0,
         false,
         N,
         N,
         0x045,
         N,
         {DRAW, INPUT, SEARCH, DECIDE, GUARDS}},
        {"060945EA: no target, no input step",
         0x060945EA,
         0,
         0,
         false,
         N,
         0,
         0x045,
         N,
         {DRAW, SEARCH, DECIDE, GUARDS}},
        {"060945EE: the countdown from the target, no draw",
         0x060945EE,
         N,
         0,
         false,
         N,
         N,
         (uint16_t)(N & 0x4FF),
         N,
         {INPUT, SEARCH, DECIDE, GUARDS}},
        {"060945F2: the countdown = R0 & R2",
         0x060945F2,
         0x1234,
         0xFF,
         false,
         N,
         N,
         0x34,
         N,
         {INPUT, SEARCH, DECIDE, GUARDS}},
        {"060945F2: no nearest opponent, no decision",
         0x060945F2,
         0x1634,
         0x4FF,
         false,
         0,
         N,
         0x434,
         0,
         {INPUT, SEARCH}},
        {"06094608: nearest opponent, the decision", 0x06094608, N, 0, false, 0, N, 7, N, {DECIDE, GUARDS}},
        {"06094608: none, return", 0x06094608, 0, 0, false, 0, N, 7, 0, {}},
        {"0609460C: T set returns with R0 stored", 0x0609460C, N, 0, true, 0, N, 7, N, {}},
        {"0609460C: T clear decides", 0x0609460C, N, 0, false, 0, N, 7, N, {DECIDE, GUARDS}},
        {"06094616: the guard reaction only", 0x06094616, 0, 0, false, 0, N, 7, 0xDEAD, {GUARDS}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x(r.nearest);
        const uint32_t top = x.f.c.r[15];
        x.inside(r.r0, r.r2, r.t);
        EXPECT_EQ(x.f.run_raw(r.entry), (uint32_t)SH2_SENTINEL_PR);
        EXPECT_EQ(x.calls(), r.calls);
        EXPECT_EQ(x.f.get32(CTL + 12), r.target);
        EXPECT_EQ(x.f.get16(CTL + 24), r.countdown);
        EXPECT_EQ(x.f.get32(CTL + 16), r.opponent);
        for (const call_rec &c : x.f.calls)
            if (c.addr == DECISION_C || c.addr == GUARD || c.addr == INPUT_STEP) {
                EXPECT_EQ(c.r[4], CTL);
            } else if (c.addr == NEAREST) {
                EXPECT_EQ(c.r[4], F);
            }
        for (uint32_t w : {418u, 420u, 422u}) EXPECT_EQ(x.f.get16(F + w), 0xFFFFu);  // only the head clears
        EXPECT_EQ(x.f.c.r[15], top);
        EXPECT_EQ(x.f.c.r[14], 0xE14u);
        EXPECT_EQ(x.f.c.r[13], 0xE13u);
        EXPECT_EQ(x.f.c.r[12], 0xE12u);
    }
}

// A whole frame from the head: the pad words cleared, then the same return points as the inner points
// take, and kind C's decision.
TEST(TvsKindCController, HeadFrameReturnPoints) {
    fixture x(N);
    x.f.put16(CTL + 24, 0);
    x.f.c.r[4] = CTL;
    x.f.run(HEAD);
    const call PICK{RANDOM_OPPONENT, 0x060945EA};
    EXPECT_EQ(x.calls(),
              (std::vector<call>{PICK, DRAW, INPUT, SEARCH, DECIDE, {GUARD, (uint32_t)SH2_SENTINEL_PR}}));
    for (uint32_t w : {418u, 420u, 422u}) EXPECT_EQ(x.f.get16(F + w), 0u);
    EXPECT_EQ(x.f.get16(CTL + 24), 0x045u);
}

}  // namespace
