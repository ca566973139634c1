// Kind C's CPU controller at TVS.BIN's addresses: the pad words cleared at the head, the points its
// table enters inside the routine (after the random opponent, the draw's delay slot, the countdown,
// after the nearest opponent, its stored test and after the decision), each call's return point and
// kind C's own decision routine.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH, N = GT_SCRATCH + 0x400, CTL = GT_SCRATCH + 0x800;
constexpr uint32_t HEAD = 0x06094534, RANDOM_OPPONENT = 0x060701C2, INPUT_STEP = 0x0606DBDE,
                   NEAREST = 0x0606FEF8, GUARD = 0x0606E0C8, DECISION_C = 0x06094640, DECISION_A = 0x0608E704,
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
