// Fighter A's computer controller task at TVS.BIN's addresses, on VS.BIN's kind 1424 controller body
// under the map: the hold byte, the gone fighter, the states and their switches, the re-target timer,
// and the inner entries TVS.BIN's table lists. Callees stubbed at their TVS addresses.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t F = GT_SCRATCH, C = GT_SCRATCH + 0x400, OPP = GT_SCRATCH + 0x800;
constexpr uint32_t TASK = 0x060A583E;
constexpr uint32_t TARGET = 0x060701C2, NEAREST = 0x0606FEF8, STEER = 0x0606DBDE, GUARD = 0x0606E0C8,
                   STAND = 0x0606DAC0, ATTACK = 0x060A59BA, SPACING = 0x060A5DE0, HOLD = 0x0601DD73;
constexpr uint32_t CALLER_PR = 0x06071234u;

struct rig {
    guest_fixture f{&tvs_module};
    rig(uint16_t state, uint32_t nearest = OPP) {
        for (uint32_t a : {STEER, GUARD, STAND, ATTACK, SPACING, k0::F_060093FA}) f.stub(a);
        f.stub_ret(TARGET, OPP);
        f.stub_ret(NEAREST, nearest);
        f.random_script({0xFFFF});
        f.put32(C + 8, F);
        f.put16(C + 2, state);
        f.put16(F, 1);      // the fighter's run
        f.put16(F + 2, 1);  // its task state: running
        for (uint32_t k : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(F + k, 0x1111);
        f.c.r[4] = C;
    }
    std::vector<uint32_t> calls() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
    bool pads_cleared() const {
        return f.get16(F + act::HELD) == 0 && f.get16(F + act::PRESSED) == 0 &&
               f.get16(F + act::CHANGED) == 0;
    }
};

// The hold byte and the liveness test: held, nothing changes (in state 48 too); a gone fighter ends the
// controller at once, hold byte or not, pads untouched; states that name nothing only clear the pads.
TEST(TvsFighterACpu, HoldGoneAndIdleStates) {
    struct row {
        const char *name;
        uint16_t state, fighter_state, run;
        uint8_t hold;
        bool cleared;
        uint16_t next;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"held in state 16", 16, 1, 1, 1, false, 16, {}},
        {"held in state 48", 48, 1, 1, 1, false, 48, {}},
        {"gone: state 2", 16, 2, 1, 1, false, 49, {k0::F_060093FA}},
        {"gone: run freed", 0, 1, 0, 0, false, 49, {k0::F_060093FA}},
        {"state 49 frees", 49, 1, 1, 0, true, 49, {k0::F_060093FA}},
        {"state 1", 1, 1, 1, 0, true, 1, {}},
        {"state 20", 20, 1, 1, 0, true, 20, {}},
        {"state 50", 50, 1, 1, 0, true, 50, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.state);
        g.f.put16(F + 2, r.fighter_state);
        g.f.put16(F, r.run);
        g.f.put8(HOLD, r.hold);
        g.f.run(TASK);
        EXPECT_EQ(g.pads_cleared(), r.cleared);
        EXPECT_EQ(g.f.get16(C + 2), r.next);
        EXPECT_EQ(g.calls(), r.calls);
        EXPECT_EQ(g.f.draws(), 0);
        if (!r.calls.empty()) {
            EXPECT_EQ(g.f.calls.back().r[4], C);
        }
    }
}

// State 0 waits for the fighter's set-up, then the standing start; state 16's timer (signed, r & 0x4FF),
// target, steering, nearest opponent, attack choice and guard, and the switch to 17 in action 216 (also
// without an opponent); state 17's spacing and its way back to 16.
TEST(TvsFighterACpu, States) {
    struct row {
        const char *name;
        uint16_t state, fighter_state, timer;
        uint8_t action;
        uint32_t nearest;
        std::vector<uint32_t> calls;
        uint16_t next, next_timer;
    } rows[] = {
        {"0 waits", 0, 0, 7, 0, OPP, {}, 0, 7},
        {"0 stands", 0, 1, 7, 0, OPP, {STAND}, 16, 0},
        {"16 counts down", 16, 1, 5, 0, OPP, {STEER, NEAREST, ATTACK, GUARD}, 16, 4},
        {"16 re-targets at 0",
         16,
         1,
         0,
         0,
         OPP,
         {TARGET, k0::F_06012336, STEER, NEAREST, ATTACK, GUARD},
         16,
         0x4FF},
        {"16 re-targets at 0x8000",
         16,
         1,
         0x8000,
         0,
         OPP,
         {TARGET, k0::F_06012336, STEER, NEAREST, ATTACK, GUARD},
         16,
         0x4FF},
        {"16 without an opponent", 16, 1, 5, 0, 0, {STEER, NEAREST}, 16, 4},
        {"16 in action 216", 16, 1, 5, 216, 0, {STEER, NEAREST}, 17, 4},
        {"17 action 39", 17, 1, 5, 39, OPP, {NEAREST, SPACING}, 16, 5},
        {"17 action 40", 17, 1, 5, 40, OPP, {NEAREST, SPACING}, 17, 5},
        {"17 action 95", 17, 1, 5, 95, 0, {NEAREST}, 17, 5},
        {"17 action 96", 17, 1, 5, 96, OPP, {NEAREST, SPACING}, 16, 5},
        {"17 action 159", 17, 1, 5, 159, OPP, {NEAREST, SPACING}, 16, 5},
        {"17 action 160", 17, 1, 5, 160, OPP, {NEAREST, SPACING}, 17, 5},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.state, r.nearest);
        g.f.put16(F + 2, r.fighter_state);
        g.f.put16(C + 24, r.timer);
        const bool retarget = !r.calls.empty() && r.calls[0] == TARGET;
        g.f.put32(C + 12, retarget ? OPP + 0x100 : OPP);  // a re-target replaces the old target
        g.f.put8(F + act::ACTION, r.action);
        g.f.put32(F + act::VX, 0x1234);
        g.f.run(TASK);
        EXPECT_EQ(g.calls(), r.calls);
        EXPECT_EQ(g.f.get32(C + 12), OPP);
        EXPECT_EQ(g.f.get16(C + 2), r.next);
        EXPECT_EQ(g.f.get16(C + 24), r.next_timer);
        if (r.state == 0 && r.fighter_state == 1) {
            EXPECT_EQ(g.f.get8(F + act::ACTION), 16u);
            EXPECT_EQ(g.f.get8(F + act::MOTION), 2u);
            EXPECT_EQ(g.f.get32(F + act::VX), 0u);
        }
        if (r.state >= 16) {
            EXPECT_EQ(g.f.get32(C + 16), r.nearest);
        }
        for (const call_rec &c : g.f.calls)
            if (c.addr != k0::F_06012336) {
                const bool on_fighter = c.addr == STAND || c.addr == TARGET || c.addr == NEAREST;
                EXPECT_EQ(c.r[4], on_fighter ? F : C);
            }
    }
}

// Inner entries with the frame pushed (R14 the record, R13 the fighter, R12 = 0, R11 = 16): 060A585A
// the fighter's test on R0; 060A58A0 the last two pad words; 060A58C8 state 0's test on R0; 060A5906
// the new timer from R0; 060A5938 R3 against R2; 060A5980 R4 against R3; 060A598A on T; 060A59A4 the
// pops and the jump through R3.
TEST(TvsFighterACpu, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t state;
        uint32_t r0, r2, r3, r4;
        bool t;
        uint16_t next;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"fighter gone by R0", 0x060A585A, 16, 2, 0, 0, 0, false, 49, {k0::F_060093FA}},
        {"fighter alive by R0", 0x060A585A, 20, 1, 0, 0, 0, false, 20, {}},
        {"last two pads", 0x060A58A0, 20, 418, 0, 0, 0, false, 20, {}},
        {"state 0, R0 = 0", 0x060A58C8, 0, 0, 0, 0, 0, false, 0, {}},
        {"state 0, R0 = 1", 0x060A58C8, 0, 1, 0, 0, 0, false, 16, {STAND}},
        {"the new timer", 0x060A5906, 16, 0x1234, 0, 0, 0, false, 16, {STEER, NEAREST, ATTACK, GUARD}},
        {"R3 = R2", 0x060A5938, 16, 0, 216, 216, 0, false, 17, {}},
        {"R3 != R2", 0x060A5938, 16, 0, 216, 215, 0, false, 16, {}},
        {"R4 below R3", 0x060A5980, 17, 0, 0, 96, 95, false, 17, {}},
        {"R4 at R3", 0x060A5980, 17, 0, 0, 96, 96, false, 16, {}},
        {"T set", 0x060A598A, 17, 0, 0, 0, 0, true, 17, {}},
        {"T clear", 0x060A598A, 17, 0, 0, 0, 0, false, 16, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.state);
        g.f.put16(F + 2, 1);
        g.f.put32(C + 12, OPP);
        for (uint32_t k = 0; k < 4; ++k) g.f.push_arg(GT_CANARY + 14 - k);
        g.f.push_arg(CALLER_PR);
        g.f.c.r[14] = C;
        g.f.c.r[13] = F;
        g.f.c.r[12] = 0;
        g.f.c.r[11] = 16;
        g.f.c.r[0] = r.r0;
        g.f.c.r[2] = r.r2;
        g.f.c.r[3] = r.r3;
        g.f.c.r[4] = r.r4;
        g.f.c.t = r.t;
        EXPECT_EQ(g.f.run_raw(r.entry), CALLER_PR);
        EXPECT_EQ(g.f.get16(C + 2), r.next);
        EXPECT_EQ(g.calls(), r.calls);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(g.f.c.r[11], GT_CANARY + 11);
        EXPECT_EQ(g.f.c.r[14], GT_CANARY + 14);
        if (r.entry == 0x060A58A0) {
            EXPECT_EQ(g.f.get16(F + act::HELD), 0x1111u);
            EXPECT_EQ(g.f.get16(F + act::PRESSED), 0u);
            EXPECT_EQ(g.f.get16(F + act::CHANGED), 0u);
        }
        if (r.entry == 0x060A5906) {
            EXPECT_EQ(g.f.get16(C + 24), 0x1234u & 0x4FFu);
        }
    }

    rig g(49);
    for (uint32_t k = 0; k < 3; ++k) g.f.push_arg(GT_CANARY + 14 - k);
    g.f.c.r[3] = k0::F_060093FA;
    g.f.c.r[4] = C;
    g.f.run_raw(0x060A59A4);
    EXPECT_EQ(g.calls(), std::vector<uint32_t>{k0::F_060093FA});
    EXPECT_EQ(g.f.calls[0].r[12], GT_CANARY + 12);
    EXPECT_EQ(g.f.calls[0].r[4], C);
    EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
}

}  // namespace
