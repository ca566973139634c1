// The computer control of fighter kinds 060B71E0 and 060B8210 at TVS.BIN's addresses: the task routines'
// gate and end, their start states, the fighting step, 060B71E0's walk-in, retreat and run-off, and the
// two attack steps (one rule set at two addresses).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"
#include "tvs/kernel_arith.h"

namespace {

constexpr uint32_t O = GT_SCRATCH, E = GT_SCRATCH + 0x200, C = GT_SCRATCH + 0x400, T = GT_SCRATCH + 0x800;
constexpr uint32_t KERNEL_EVENT = 0x0601DD73u, EDGE_L = 0x060E22E8u, EDGE_R = 0x060E22ECu;
constexpr uint32_t RESTART = 0x0606DAC0u, CLEAR = 0x0606DAE2u, PICK = 0x060701C2u, NEAREST = 0x0606FEF8u,
                   INPUT = 0x0606DBDEu, INPUT_NEAR = 0x0606DD84u, HOLD = 0x0606E0C8u, CHANCE = 0x06070428u,
                   TURN = 0x060703CEu;
constexpr uint32_t TASK_71E0 = 0x060B7A8Au, ATTACK_71E0 = 0x060B7F30u, TASK_8210 = 0x060B8B3Cu,
                   ATTACK_8210 = 0x060B8CA0u;

struct control_kind {
    const char *name;
    uint32_t task, attack;
};
const control_kind K71E0{"060B71E0", TASK_71E0, ATTACK_71E0};
const control_kind K8210{"060B8210", TASK_8210, ATTACK_8210};

std::vector<uint32_t> call_addrs(const guest_fixture &f) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls)
        if (c.addr != k0::F_06012336 && c.addr != k0::F_0601BBBC) out.push_back(c.addr);
    return out;
}

// A control record C for the fighter O (in play, run length 2) with the pads at 0x1234, the opponent E
// returned by the random pick and the nearest search unless `no_opponent`; every callee stubbed.
struct rig {
    guest_fixture f{&tvs_module};
    uint32_t nearest = E;
    explicit rig(const control_kind &k, uint16_t state) {
        tvs_stub_arith(f);
        // Each callee checks its R4 and leaves it changed, as a callee may.
        for (uint32_t a : {RESTART, CLEAR})
            f.stub(a, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], O);
                c.r[4] = 0;
            });
        f.stub(PICK, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], O);
            c.r[0] = E;
        });
        f.stub(NEAREST, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], O);
            c.r[0] = nearest;
        });
        for (uint32_t a : {INPUT, INPUT_NEAR, HOLD, k.attack, k0::F_060093FA})
            f.stub(a, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], C);
                c.r[4] = 0;
            });
        f.put16(C + 2, state);
        f.put32(C + 8, O);
        f.put16(O, 2);
        f.put16(O + 2, 1);
        for (uint32_t w : {418u, 420u, 422u}) f.put16(O + w, 0x1234);
        f.put32(O + 136, 0x11111111);
        f.put32(O + 140, 0x22222222);
        f.put32(O + 144, 0x33333333);
        f.c.r[4] = C;
    }
    void pads_cleared(bool cleared) {
        for (uint32_t w : {418u, 420u, 422u}) EXPECT_EQ(f.get16(O + w), cleared ? 0u : 0x1234u) << w;
    }
};

// The gate and the end, the same in both: the kernel's event byte keeps the pads and the state, but a
// gone fighter (task state 2 or more, or its run freed) still moves the record to 48 and on to 49 with
// the free as a tail call in the same frame; 49 frees; any other state only clears the pads.
TEST(TvsKindsB71e0Control, GateAndEnd) {
    struct row {
        const char *name;
        uint16_t state, o_run, o_state;
        uint8_t event;
        uint16_t state_after;
        bool free, cleared;
    };
    const row rows[] = {
        {"event byte: nothing", 16, 2, 1, 1, 16, false, false},
        {"gone by its state, event byte set", 16, 2, 2, 1, 49, true, false},
        {"gone by its freed run", 0, 0, 1, 0, 49, true, false},
        {"state 48 with the event byte: held", 48, 2, 1, 1, 48, false, false},
        {"state 48", 48, 2, 1, 0, 49, true, true},
        {"state 49, fighter gone", 49, 2, 3, 0, 49, true, true},
        {"state 20: the pads only", 20, 2, 1, 0, 20, false, true},
    };
    for (const control_kind *k : {&K71E0, &K8210})
        for (const row &r : rows) {
            SCOPED_TRACE(std::string(k->name) + " " + r.name);
            rig g(*k, r.state);
            g.f.put16(O, r.o_run);
            g.f.put16(O + 2, r.o_state);
            g.f.put8(KERNEL_EVENT, r.event);
            g.f.run(k->task);
            EXPECT_EQ(g.f.get16(C + 2), r.state_after);
            EXPECT_EQ(call_addrs(g.f),
                      r.free ? std::vector<uint32_t>{k0::F_060093FA} : std::vector<uint32_t>{});
            g.pads_cleared(r.cleared);
            EXPECT_EQ(g.f.get16(O + 2), r.o_state);
        }
}

// The start states: nothing until the fighter's task state is not 0; then 060B71E0 stands it (16 in
// mode 1) or walks it in (64, +285 and +280 set, state 18), 060B8210 stands it in mode 2 clearing only
// the x and height speeds, or starts action 12 with the speeds cleared; the pick timer +24 is reset.
TEST(TvsKindsB71e0Control, StartStates) {
    struct row {
        const control_kind *k;
        uint16_t state, o_state;
        std::vector<uint32_t> calls;
        uint8_t action, mode;
        uint16_t state_after;
        bool speeds_zero;
        uint8_t b285, b280;
    };
    const row rows[] = {
        {&K71E0, 0, 0, {}, 7, 9, 0, false, 5, 5},
        {&K71E0, 1, 0, {}, 7, 9, 1, false, 5, 5},
        {&K71E0, 0, 1, {RESTART, CLEAR}, 16, 1, 16, false, 5, 5},
        {&K71E0, 1, 1, {RESTART, CLEAR}, 64, 1, 18, false, 1, 1},
        {&K8210, 0, 0, {}, 7, 9, 0, false, 5, 5},
        {&K8210, 0, 1, {RESTART}, 16, 2, 16, true, 5, 5},
        {&K8210, 1, 1, {RESTART, CLEAR}, 12, 2, 16, false, 5, 5},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(std::string(r.k->name) + " state " + std::to_string(r.state) + " fighter state " +
                     std::to_string(r.o_state));
        rig g(*r.k, r.state);
        g.f.put16(O + 2, r.o_state);
        g.f.put16(C + 24, 77);
        g.f.put8(O + 86, 7);
        g.f.put8(O + 263, 9);
        g.f.put8(O + 285, 5);
        g.f.put8(O + 280, 5);
        g.f.run(r.k->task);
        EXPECT_EQ(call_addrs(g.f), r.calls);
        EXPECT_EQ(g.f.get8(O + 86), r.action);
        EXPECT_EQ(g.f.get8(O + 263), r.mode);
        EXPECT_EQ(g.f.get16(C + 2), r.state_after);
        EXPECT_EQ(g.f.get16(C + 24), r.calls.empty() ? 77u : 0u);
        EXPECT_EQ(g.f.get32(O + 136), r.speeds_zero ? 0u : 0x11111111u);
        EXPECT_EQ(g.f.get32(O + 140), r.speeds_zero ? 0u : 0x22222222u);
        EXPECT_EQ(g.f.get32(O + 144), 0x33333333u);
        EXPECT_EQ(g.f.get8(O + 285), r.b285);
        EXPECT_EQ(g.f.get8(O + 280), r.b280);
        g.pads_cleared(true);
    }
}

// Fighting: the random pick and a new timer r & 0x4FF when +24 has run out, else the count down; the
// common input while +12 holds an opponent (the nearer form in 060B71E0's state 17); the nearest
// opponent, then the attack step and the hold step as a tail call; no nearest: nothing further.
// 060B71E0's state 19 first turns to the retreat once +242 is below +244 halved toward zero.
TEST(TvsKindsB71e0Control, Fighting) {
    struct row {
        const char *name;
        const control_kind *k;
        uint16_t state;
        int16_t timer;
        uint32_t target;
        bool nearest;
        int16_t points, max;
        uint16_t o_state;
        std::vector<uint32_t> calls;
        int16_t timer_after;
        uint16_t state_after;
    };
    const uint32_t A71 = ATTACK_71E0, A82 = ATTACK_8210;
    const row rows[] = {
        {"16, a new pick", &K71E0, 16, 0, 0, true, 0, 0, 1, {PICK, INPUT, NEAREST, A71, HOLD}, 0x434, 16},
        {"16, the timer counts down", &K71E0, 16, 5, E, true, 0, 0, 1, {INPUT, NEAREST, A71, HOLD}, 4, 16},
        {"16, no target: no input", &K71E0, 16, 5, 0, true, 0, 0, 1, {NEAREST, A71, HOLD}, 4, 16},
        {"16, no nearest", &K71E0, 16, 5, E, false, 0, 0, 1, {INPUT, NEAREST}, 4, 16},
        {"17, the nearer input", &K71E0, 17, 5, E, true, 0, 0, 1, {INPUT_NEAR, NEAREST, A71, HOLD}, 4, 17},
        {"19, 3 of 9: retreat", &K71E0, 19, 5, E, true, 3, 9, 1, {}, 5, 32},
        {"19, 4 of 9: fight", &K71E0, 19, 5, E, true, 4, 9, 1, {INPUT, NEAREST, A71, HOLD}, 4, 19},
        {"19, -5 of -9: retreat", &K71E0, 19, 5, E, true, -5, -9, 1, {}, 5, 32},
        {"19, -4 of -9: fight", &K71E0, 19, 5, E, true, -4, -9, 1, {INPUT, NEAREST, A71, HOLD}, 4, 19},
        {"19, 0 of 1 needs a negative", &K71E0, 19, 5, E, true, 0, 1, 1, {INPUT, NEAREST, A71, HOLD}, 4, 19},
        {"19, not in play: no retreat", &K71E0, 19, 5, E, true, 0, 9, 0, {INPUT, NEAREST, A71, HOLD}, 4, 19},
        {"8210 16, a new pick",
         &K8210,
         16,
         -1,
         0,
         true,
         0,
         0,
         1,
         {PICK, INPUT, NEAREST, A82, HOLD},
         0x434,
         16},
        {"8210 16, no nearest", &K8210, 16, 1, E, false, 0, 0, 1, {INPUT, NEAREST}, 0, 16},
        {"8210 17: the pads only", &K8210, 17, 5, E, true, 0, 0, 1, {}, 5, 17},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(*r.k, r.state);
        g.nearest = r.nearest ? E : 0;
        g.f.random_script({0x7D34});
        g.f.put16(C + 24, (uint16_t)r.timer);
        g.f.put32(C + 12, r.target);
        g.f.put32(C + 16, 0xDEAD);
        g.f.put16(O + 2, r.o_state);
        g.f.put16(O + 242, (uint16_t)r.points);
        g.f.put16(O + 244, (uint16_t)r.max);
        g.f.run(r.k->task);
        EXPECT_EQ(call_addrs(g.f), r.calls);
        EXPECT_EQ((int16_t)g.f.get16(C + 24), r.timer_after);
        EXPECT_EQ(g.f.get16(C + 2), r.state_after);
        if (!r.calls.empty()) {
            EXPECT_EQ(g.f.get32(C + 16), r.nearest ? E : 0u);
        }
        if (r.timer <= 0) {
            EXPECT_EQ(g.f.get32(C + 12), E);
        }
    }
}

// 060B71E0's walk-in (state 18): retired 256.0 past the left bound; engaged by an opponent within
// 160.0 across and 48.0 in depth, or once the walk-in action has been replaced: it faces the opponent,
// starts action 3 (state 17) and the entrance effect rises 72.0 above it.
TEST(TvsKindsB71e0Control, WalkIn) {
    struct row {
        const char *name;
        int32_t ox, ex, dz;
        uint8_t action;
        bool nearest, free_run;
        uint16_t state_after;
        int facing;  // -1: kept (5)
        bool effect;
    };
    const row rows[] = {
        {"close: engage, facing 0", 0x01000000, 0x01000000 + 0x9FFFFF, 0x2FFFFF, 64, true, true, 17, 0, true},
        {"close behind: facing 1", 0x01000000, 0x01000000 - 0x9FFFFF, 0, 64, true, true, 17, 1, true},
        {"160.0 across: wait", 0x01000000, 0x01000000 + 0xA00000, 0, 64, true, true, 18, -1, false},
        {"48.0 in depth: wait", 0x01000000, 0x01000000, 0x300000, 64, true, true, 18, -1, false},
        {"the action replaced: engage far", 0x01000000, 0x05000000, 0x300000, 16, true, true, 17, 0, true},
        {"no free run: engaged without the effect", 0x01000000, 0x01000000, 0, 64, true, false, 17, 0, false},
        {"no nearest", 0x01000000, 0x01000000, 0, 64, false, true, 18, -1, false},
        {"256.0 past the left bound: retire", 0x00FFFFFF - 0x01000000, 0, 0, 64, true, true, 48, -1, false},
        {"just at the bound less 256.0", 0, 0x05000000, 0, 64, true, true, 18, -1, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(K71E0, 18);
        g.nearest = r.nearest ? E : 0;
        g.f.put32(EDGE_L, 0x01000000);
        g.f.put32(EDGE_R, 0x08000000);
        g.f.put32(O + 124, (uint32_t)r.ox);
        g.f.put32(O + 128, 0x00500000);
        g.f.put32(O + 132, 0x00100000 + (uint32_t)r.dz);
        g.f.put32(E + 124, (uint32_t)r.ex);
        g.f.put32(E + 132, 0x00100000);
        g.f.put8(O + 86, r.action);
        g.f.put8(O + 187, 5);
        g.f.put8(O + 285, 5);
        g.f.stub(k0::F_060094F4, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4] & 0xFFFF, 212u);
            c.r[0] = 2;
        });
        g.f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 176u);
            EXPECT_EQ(c.r[5], 528u);
            EXPECT_EQ(c.r[6], 2u);
            EXPECT_EQ(c.r[7], 0x06078BC8u);
            c.r[0] = r.free_run ? T : 0;
        });
        const uint32_t resets[] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C};
        for (uint32_t a : resets) g.f.stub(a);
        g.f.fill(T, T + 256, 0xA5);
        g.f.run(TASK_71E0);
        EXPECT_EQ(g.f.get16(C + 2), r.state_after);
        EXPECT_EQ(g.f.get16(O + 2), r.state_after == 48 ? 2u : 1u);
        EXPECT_EQ(g.f.get8(O + 187), r.facing < 0 ? 5u : (uint32_t)r.facing);
        if (r.state_after == 17) {
            EXPECT_EQ(g.f.get8(O + 86), 3u);
            EXPECT_EQ(g.f.get8(O + 263), 2u);
            EXPECT_EQ(g.f.get8(O + 285), 0u);
        }
        if (!r.effect) {
            EXPECT_EQ(g.f.get32(T + 124), 0xA5A5A5A5u);
            continue;
        }
        EXPECT_EQ(g.f.calls.size() >= 4 ? g.f.calls[g.f.calls.size() - 4].r[4] : 0u, T);
        EXPECT_EQ(g.f.get8(T + 186), 0u);
        EXPECT_EQ(g.f.get8(T + 91), 60u);
        EXPECT_EQ(g.f.get16(T + 180), 16u);
        EXPECT_EQ(g.f.get16(T + 160), 144u);
        EXPECT_EQ(g.f.get32(T + 124), (uint32_t)r.ox);
        EXPECT_EQ(g.f.get32(T + 128), 0x00500000u - 0x00480000u);
        EXPECT_EQ(g.f.get32(T + 132), 0x00100000u + (uint32_t)r.dz);
        for (uint32_t off = 136; off <= 156; off += 4) EXPECT_EQ(g.f.get32(T + off), 0u) << off;
        EXPECT_EQ(g.f.get16(T + 164), 0x100u);
        EXPECT_EQ(g.f.get8(T + 187), 0u);
        EXPECT_EQ(g.f.get16(T + 174), 4u);
    }
}

// 060B71E0's run-off (state 32): a standing fighter starts action 65 at 3.0; retired 256.0 beyond either
// bound; while running, an opponent within 48.0 in depth and 128.0 across turns it away.
TEST(TvsKindsB71e0Control, RunOff) {
    struct row {
        const char *name;
        uint8_t action;
        int32_t ox, ex, dz;
        uint8_t action_after;
        uint16_t state_after;
        int facing;
    };
    const row rows[] = {
        {"standing: starts running, turns away", 16, 0x04000000, 0x04000000 + 0x7FFFFF, 0, 65, 32, 1},
        {"running, opponent behind", 65, 0x04000000, 0x04000000 - 0x10000, 0x2FFFFF, 65, 32, 0},
        {"128.0 across: kept", 65, 0x04000000, 0x04800000, 0, 65, 32, -1},
        {"48.0 in depth: kept", 65, 0x04000000, 0x04000000, 0x300000, 65, 32, -1},
        {"another action: watched only", 3, 0x04000000, 0x04000000, 0, 3, 32, -1},
        {"past the right bound", 65, 0x09000001, 0, 0, 65, 48, -1},
        {"at the right bound plus 256.0", 65, 0x09000000, 0x09000000, 0, 65, 32, 1},
        {"past the left bound", 65, -1, 0, 0, 65, 48, -1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(K71E0, 32);
        g.f.put32(EDGE_L, 0x01000000);
        g.f.put32(EDGE_R, 0x08000000);
        g.f.put32(O + 124, (uint32_t)r.ox);
        g.f.put32(O + 132, (uint32_t)r.dz);
        g.f.put32(E + 124, (uint32_t)r.ex);
        g.f.put8(O + 86, r.action);
        g.f.put8(O + 187, 5);
        g.f.run(TASK_71E0);
        EXPECT_EQ(g.f.get8(O + 86), r.action_after);
        EXPECT_EQ(g.f.get16(C + 2), r.state_after);
        EXPECT_EQ(g.f.get16(O + 2), r.state_after == 48 ? 2u : 1u);
        EXPECT_EQ(g.f.get8(O + 187), r.facing < 0 ? 5u : (uint32_t)r.facing);
        std::vector<uint32_t> want;
        if (r.action == 16) want = {RESTART, CLEAR};
        if (r.state_after == 32) want.push_back(NEAREST);
        EXPECT_EQ(call_addrs(g.f), want);
        if (r.action == 16) {
            EXPECT_EQ(g.f.get32(O + 136), 0x30000u);
            EXPECT_EQ(g.f.get8(O + 263), 1u);
            EXPECT_EQ(g.f.get8(O + 280), 1u);
        }
    }
}

// The attack steps (060B71E0's and 060B8210's, one rule set): the chance test, the depth limit, the hop
// band on the ground, the parity bands, the air rules, and the turn toward the opponent after a press.
TEST(TvsKindsB71e0Control, AttackStep) {
    constexpr int32_t GROUND = 0x00800000;
    struct row {
        const char *name;
        uint32_t chance;
        int32_t dx, oy, ey, dz;  // dx = E.x - O.x; heights (the ground is GROUND for both)
        std::vector<uint32_t> draws;
        int held, pressed;  // -1: kept (0x1234)
        bool turn;
        int n_draws;
    };
    const int32_t AIR = GROUND - 0x00100000;  // 16.0 up
    const row rows[] = {
        {"chance refused", 0, 0x100000, GROUND, GROUND, 0, {}, -1, -1, false, 0},
        {"16.0 apart in depth acts", 1, 0x100000, GROUND, GROUND, 0x100000, {1}, 0, 1, true, 1},
        {"one more unit stops", 1, 0x100000, GROUND, GROUND, 0x100001, {}, -1, -1, false, 0},
        {"128.0: no hop draw, too far", 1, 0x800000, GROUND, GROUND, 0, {0}, -1, -1, false, 1},
        {"128.0 and a bit: the hop", 1, 0x800001, GROUND, GROUND, 0, {0x10}, 0x90, -1, false, 1},
        {"the hop toward smaller x", 1, -0x9FFFFF, GROUND, GROUND, 0, {0x20}, 0x50, -1, false, 1},
        {"no hop: the parity draw", 1, 0x9FFFFF, GROUND, GROUND, 0, {1, 1}, -1, -1, false, 2},
        {"160.0: no hop draw", 1, 0xA00000, GROUND, GROUND, 0, {0}, -1, -1, false, 1},
        {"below 32.0 odd", 1, 0x1FFFFF, GROUND, GROUND, 0, {1}, 0, 1, true, 1},
        {"below 32.0 even", 1, -0x1FFFFF, GROUND, GROUND, 0, {2}, 0x20, 1, true, 1},
        {"32.0 odd", 1, 0x200000, GROUND, GROUND, 0, {3}, 0, 4, true, 1},
        {"32.0 even", 1, 0x200000, GROUND, GROUND, 0, {4}, 0xA0, 1, true, 1},
        {"48.0 odd", 1, -0x300000, GROUND, GROUND, 0, {5}, 0x40, 1, true, 1},
        {"48.0 even", 1, 0x300000, GROUND, GROUND, 0, {6}, 0x20, 4, true, 1},
        {"64.0 odd", 1, 0x4FFFFF, GROUND, GROUND, 0, {7}, 0x80, 4, true, 1},
        {"64.0 even", 1, -0x400000, GROUND, GROUND, 0, {8}, 0x60, 4, true, 1},
        {"80.0: nothing on the ground", 1, 0x500000, GROUND, GROUND, 0, {9}, -1, -1, false, 1},
        {"opponent up close, low", 1, 0x1FFFFF, GROUND, GROUND - 0x5FFFFF, 0, {}, 0xA0, 1, true, 0},
        {"opponent up close, higher", 1, 0x1FFFFF, GROUND, GROUND - 0x7FFFFF, 0, {}, 0, 4, true, 0},
        {"opponent up at 32.0", 1, 0x3FFFFF, GROUND, GROUND - 0x7FFFFF, 0, {}, 0, 4, true, 0},
        {"opponent high at 80.0", 1, 0x5FFFFF, GROUND, GROUND - 0x600001, 0, {}, 0x20, 4, true, 0},
        {"opponent at 96.0 up: nothing", 1, 0x5FFFFF, GROUND, GROUND - 0x600000, 0, {}, -1, -1, false, 0},
        {"above the opponent, close", 1, 0x2FFFFF, AIR, GROUND, 0, {}, 0x20, 1, true, 0},
        {"above the opponent, far", 1, 0x5FFFFF, GROUND - 0x5FFFFF, GROUND, 0, {}, 0x20, 4, true, 0},
        {"both up, opponent higher", 1, 0x2FFFFF, AIR, AIR - 0x4FFFFF, 0, {}, 0, 1, true, 0},
        {"both up, opponent higher, far", 1, 0x5FFFFF, AIR, AIR - 0x5FFFFF, 0, {}, 0, 4, true, 0},
        {"both up at one height: nothing", 1, 0x100000, AIR, AIR, 0, {}, -1, -1, false, 0},
    };
    for (const control_kind *k : {&K71E0, &K8210})
        for (const row &r : rows) {
            SCOPED_TRACE(std::string(k->name) + " " + r.name);
            guest_fixture f(&tvs_module);
            tvs_stub_arith(f);
            f.stub(CHANCE, [&](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], O);
                c.r[0] = r.chance | 0x100;
            });
            f.stub(TURN, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], O);
                EXPECT_EQ(c.r[5], E);
            });
            size_t drawn = 0;
            f.stub(k0::F_06012336, [&](sh2_ctx &c) {
                ASSERT_LT(drawn, r.draws.size());
                c.r[0] = r.draws[drawn++];
            });
            f.put32(C + 8, O);
            f.put32(C + 16, E);
            f.put32(O + 124, 0x02000000);
            f.put32(E + 124, 0x02000000 + (uint32_t)r.dx);
            f.put32(O + 120, GROUND);
            f.put32(E + 120, GROUND);
            f.put32(O + 128, (uint32_t)r.oy);
            f.put32(E + 128, (uint32_t)r.ey);
            f.put32(O + 132, 0x00400000);
            f.put32(E + 132, 0x00400000 + (uint32_t)r.dz);
            f.put16(O + 418, 0x1234);
            f.put16(O + 420, 0x1234);
            f.c.r[4] = C;
            f.run(k->attack);
            EXPECT_EQ(f.get16(O + 418), r.held < 0 ? 0x1234u : (uint32_t)r.held);
            EXPECT_EQ(f.get16(O + 420), r.pressed < 0 ? 0x1234u : (uint32_t)r.pressed);
            std::vector<uint32_t> want = {CHANCE};
            if (r.turn) want.push_back(TURN);
            EXPECT_EQ(call_addrs(f), want);
            EXPECT_EQ(drawn, (size_t)r.n_draws);
        }
}

}  // namespace
