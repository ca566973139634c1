// The watch-and-engage control task and its close-range input choice, which ST011.BIN and ST012.BIN
// each bring at their own addresses with the same rules. Each module's test names its entries and runs
// these cases.
#pragma once
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

// Steps a control task once from a chosen state and checks the state, actor fields and calls that
// follow. `watch` builds the records, stubs the callees and runs `task`: states 0 and 1 lead to 16
// and 18; 16, 17 and 19 engage, 18 waits, 32 flees, and 48 and 49 end in freeing. There `close` is
// only a stub that records its call. `run_choice` instead runs the real `close` on records it lays
// out itself, with scripted random draws, and checks the pad words. Both entry addresses come from
// the module under test.
struct stage_watch {
    const sh2_module *m;
    uint32_t task, close;
};

namespace stage_watch_cases {

// Record layout used throughout: task +2 is the state, +8 the actor, +16 the opponent and +24 the
// timer; an actor's +124, +128 and +132 are X, height and depth in 16.16 fixed point, so
// 0x00600000 is 96.0.
constexpr uint32_t TASK = 0x060C0000u;
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t OPP = 0x060C2000u;
constexpr uint32_t P1 = 0x060C3000u, P2 = 0x060C4000u;
constexpr uint32_t NOTICE = 0x060C5000u;
constexpr uint32_t EDGE_L = 0x06097894u, EDGE_R = 0x06097898u;

// The stubs hold `this` and read `opponent`, `random_target` and `block` when called, so a test
// may set them between construction and `run()`, and the object must stay where it was built. `K`
// is a reference and must outlive it.
struct watch {
    const stage_watch &K;
    guest_fixture f;
    uint32_t opponent = OPP, random_target = OPP, block = NOTICE;
    watch(const stage_watch &k, uint16_t state, uint16_t actor_state = 1) : K(k), f(k.m) {
        // 0xEE marks fields that were not written. `pads_cleared()` and the rows that expect 0xEE
        // rest on this fill.
        f.fill(TASK, TASK + 128, 0xEE);
        f.fill(A, A + 440, 0xEE);
        f.fill(NOTICE, NOTICE + 212, 0xEE);
        f.put16(TASK + 2, state);
        f.put32(TASK + 8, A);
        f.put32(TASK + 12, 0);
        f.put16(TASK + 24, 5);
        // A nonzero word at +0 marks the actor's record as in use, and 1 at +2 marks the actor as
        // active; 0 at +0, or 2 and up at +2, means it is gone.
        f.put16(A + 0, 4);
        f.put16(A + 2, actor_state);
        f.put8(k0::STORY_EVENT, 0);
        f.put32(A + 124, 0x01000000);
        f.put32(A + 132, 0x00600000);
        f.put32(OPP + 124, 0x01000000);
        f.put32(OPP + 132, 0x00600000);
        f.put32(EDGE_L, 0x00800000);
        f.put32(EDGE_R, 0x02000000);
        f.put32(k0::STORY_ACTORS + 4, P1);
        f.put32(k0::STORY_ACTORS + 8, P2);
        f.put16(P1 + 254, 10);
        f.put16(P2 + 254, 20);
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606C8B4,
                           game::F_0606CBF8, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                           game::F_0606CD5C, K.close, k0::F_060093FA})
            f.stub(a);
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = opponent; });
        f.stub(game::F_0606ECF2, [this](sh2_ctx &c) { c.r[0] = random_target; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Rounds a size up to blocks of 128 bytes: 212 gives (212 + 127) / 128 = 2, the block
        // count the allocation must receive.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = block; });
    }
    void run() {
        f.c.r[4] = TASK;
        f.run(K.task);
    }
    std::vector<uint32_t> called(bool with_abs = false) const {
        std::vector<uint32_t> v;
        // Absolute-value calls are left out by default, so the expected lists do not depend on how
        // many distances a state measures.
        for (auto &k : f.calls)
            if (with_abs || k.addr != k0::F_0601BBBC) v.push_back(k.addr);
        return v;
    }
    uint32_t state() const { return f.get16(TASK + 2); }
    bool pads_cleared() const {
        return f.get16(A + 418) == 0 && f.get16(A + 420) == 0 && f.get16(A + 422) == 0;
    }
};

inline void stage_watch_GoneActorScenesAndFreeing(const stage_watch &K) {
    struct {
        const char *name;
        // `run` is the actor's word +0 and `actor_state` its word +2. The rows fix the order of
        // the tests: a gone actor frees the task even during a scene and before the pads are
        // cleared, except in state 48, which waits for the scene to end and then clears the pads
        // first.
        uint16_t state, run, actor_state;
        uint8_t scene;
        bool freed, pads;
        uint16_t state_after;
    } rows[] = {
        {"actor freed: freed at once, even in a scene", 16, 0, 1, 1, true, false, 49},
        {"actor leaving", 18, 4, 2, 0, true, false, 49},
        {"actor state 0xFFFF counts as leaving", 0, 4, 0xFFFF, 0, true, false, 49},
        {"scene: nothing", 16, 4, 1, 1, false, false, 16},
        {"state 48 waits in a scene", 48, 4, 2, 1, false, false, 48},
        {"state 48 after the scene: pads, then freed", 48, 4, 2, 0, true, true, 49},
        {"state 49: freed", 49, 4, 1, 0, true, true, 49},
        {"state 0, actor not active: waits", 0, 4, 0, 0, false, true, 0},
        {"state 1, actor not active: waits", 1, 4, 0, 0, false, true, 1},
        {"unknown state", 20, 4, 1, 0, false, true, 20},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        watch w(K, r.state, r.actor_state);
        w.f.put16(A + 0, r.run);
        w.f.put8(k0::STORY_EVENT, r.scene);
        w.run();
        EXPECT_EQ(w.called(), r.freed ? std::vector<uint32_t>{k0::F_060093FA} : std::vector<uint32_t>{});
        if (r.freed) {
            EXPECT_EQ(gt_hex(w.f.calls[0].r[4]), gt_hex(TASK));
            // Freeing is a tail jump: PR already holds the return address of the task's caller, so
            // the free routine returns there and control does not come back to the task.
            EXPECT_EQ(gt_hex(w.f.calls[0].pr), gt_hex(w.f.entry.pr));
        }
        EXPECT_EQ(w.pads_cleared(), r.pads);
        EXPECT_EQ(w.state(), r.state_after);
    }
}

// A gone actor, scenes and the freeing (the walk-in tasks that leave a gone actor's record alone): the
// shared rows, but for state 48 after a removal, where the actor's record (task state 2, or freed, so
// perhaps another task's by now) keeps its pad words; a live actor's are cleared as in every other state.
inline void stage_watch_GoneActorPadsKept(const stage_watch &K) {
    // The two gone-actor rows of state 48 that end in freeing expect `pads` false, one with actor
    // state 2 and one with word +0 zero; the same state with a live actor expects true. A scene
    // still holds state 48 back first.
    struct {
        const char *name;
        uint16_t state, run, actor_state;
        uint8_t scene;
        bool freed, pads;
        uint16_t state_after;
    } rows[] = {
        {"actor freed: freed at once, even in a scene", 16, 0, 1, 1, true, false, 49},
        {"actor leaving", 18, 4, 2, 0, true, false, 49},
        {"actor state 0xFFFF counts as leaving", 0, 4, 0xFFFF, 0, true, false, 49},
        {"scene: nothing", 16, 4, 1, 1, false, false, 16},
        {"state 48 waits in a scene", 48, 4, 2, 1, false, false, 48},
        {"state 48 after a removal: the gone actor's pads kept, freed", 48, 4, 2, 0, true, false, 49},
        {"state 48 with the record freed: pads kept", 48, 0, 1, 0, true, false, 49},
        {"state 48, actor live: pads, then freed", 48, 4, 1, 0, true, true, 49},
        {"state 49: freed", 49, 4, 1, 0, true, true, 49},
        {"state 0, actor not active: waits", 0, 4, 0, 0, false, true, 0},
        {"state 1, actor not active: waits", 1, 4, 0, 0, false, true, 1},
        {"unknown state", 20, 4, 1, 0, false, true, 20},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        watch w(K, r.state, r.actor_state);
        w.f.put16(A + 0, r.run);
        w.f.put8(k0::STORY_EVENT, r.scene);
        w.run();
        EXPECT_EQ(w.called(), r.freed ? std::vector<uint32_t>{k0::F_060093FA} : std::vector<uint32_t>{});
        if (r.freed) {
            EXPECT_EQ(gt_hex(w.f.calls[0].r[4]), gt_hex(TASK));
            EXPECT_EQ(gt_hex(w.f.calls[0].pr), gt_hex(w.f.entry.pr));
        }
        EXPECT_EQ(w.pads_cleared(), r.pads);
        EXPECT_EQ(w.state(), r.state_after);
    }
}

inline void stage_watch_StartingStates(const stage_watch &K) {
    {
        SCOPED_TRACE("state 0 engages");
        watch w(K, 0);
        w.run();
        EXPECT_EQ(w.called(), (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}));
        // Taking the timer from 5 to 0 makes the first step in state 16 ask for a target and draw
        // a new timer at once.
        EXPECT_EQ(w.f.get16(TASK + 24), 0u);
        EXPECT_EQ(w.f.get8(A + 86), 16u);
        EXPECT_EQ(w.f.get8(A + 263), 1u);
        EXPECT_EQ(w.state(), 16u);
    }
    {
        SCOPED_TRACE("state 1 lies in wait");
        watch w(K, 1);
        w.run();
        EXPECT_EQ(w.f.get8(A + 86), 64u);
        EXPECT_EQ(w.f.get8(A + 263), 1u);
        EXPECT_EQ(w.f.get8(A + 285), 1u);
        EXPECT_EQ(w.f.get8(A + 280), 1u);
        EXPECT_EQ(w.state(), 18u);
    }
}

// A positive timer only counts down. At 0 or below, read as signed so that 0xFFFF is -1, the task
// asks for a random opponent and draws a new timer, then calls F_0606C70E in state 16 or
// F_0606C8B4 in state 17. A random opponent of 0 skips that call, and no opponent from F_0606EA28
// skips `close` and F_0606CBF8.
inline void stage_watch_EngagedSteps(const stage_watch &K) {
    struct {
        const char *name;
        uint16_t state;
        uint16_t timer;
        uint32_t random_target, opponent;
        uint16_t timer_after;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"16, timer 1 counts down to 0", 16, 1, OPP, OPP, 0, {game::F_0606EA28, K.close, game::F_0606CBF8}},
        {"16, timer 0: new target and timer",
         16,
         0,
         OPP,
         OPP,
         0x4FF,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28, K.close, game::F_0606CBF8}},
        {"16, negative timer, no random opponent, no opponent",
         16,
         0xFFFF,
         0,
         0,
         0x4FF,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606EA28}},
        {"17, timer 0",
         17,
         0,
         OPP,
         OPP,
         0x4FF,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606C8B4, game::F_0606EA28, K.close, game::F_0606CBF8}},
        {"17, timer 3, no opponent", 17, 3, OPP, 0, 2, {game::F_0606EA28}},
        {"19, points kept: as 16", 19, 2, OPP, OPP, 1, {game::F_0606EA28, K.close, game::F_0606CBF8}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        watch w(K, r.state);
        w.random_target = r.random_target;
        w.opponent = r.opponent;
        w.f.random_script({0xFFFFFFFFu});
        w.f.put16(TASK + 24, r.timer);
        // Full points, 10 of 10, keep state 19 from turning to flight, so it steps like 16.
        w.f.put16(A + 242, 10);
        w.f.put16(A + 244, 10);
        w.run();
        EXPECT_EQ(w.called(), r.calls);
        EXPECT_EQ(w.f.get16(TASK + 24), r.timer_after);
        EXPECT_EQ(gt_hex(w.f.get32(TASK + 16)), gt_hex(r.opponent));
        EXPECT_TRUE(w.pads_cleared());
        for (auto &k : w.f.calls) {
            const bool on_task = k.addr == game::F_0606C70E || k.addr == game::F_0606C8B4 ||
                                 k.addr == K.close || k.addr == game::F_0606CBF8;
            if (k.addr != k0::F_06012336) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(on_task ? TASK : A)) << gt_hex(k.addr);
            }
        }
        // F_0606CBF8 is reached by a tail jump too, so PR and the saved registers must already be
        // restored when it is entered.
        if (!r.calls.empty() && r.calls.back() == game::F_0606CBF8) {
            EXPECT_EQ(gt_hex(w.f.calls.back().pr), gt_hex(w.f.entry.pr));
            for (int i = 8; i <= 14; ++i) EXPECT_EQ(w.f.calls.back().r[i], w.f.entry.r[i]) << "R" << i;
        }
    }
}

// The rows fit a signed test of points < max / 2 with the division rounding toward zero: 9 / 2 is
// 4, so 4 stays and 3 flees; -3 / 2 is -1, so -2 flees and -1 stays. An actor in state 3 frees the
// task before this test is reached.
inline void stage_watch_FleeTest(const stage_watch &K) {
    struct {
        int16_t points, max;
        uint16_t actor_state;
        bool flees;
    } rows[] = {{4, 9, 1, false}, {3, 9, 1, true}, {-2, -3, 1, true}, {-1, -3, 1, false}, {0, 10, 3, false}};
    for (auto &r : rows) {
        SCOPED_TRACE(testing::Message() << r.points << " of " << r.max << ", actor state " << r.actor_state);
        watch w(K, 19);
        w.f.put16(A + 242, (uint16_t)r.points);
        w.f.put16(A + 244, (uint16_t)r.max);
        w.f.put16(A + 2, r.actor_state);
        w.opponent = 0;
        if (r.actor_state >= 2) {
            w.run();
            EXPECT_EQ(w.state(), 49u);
            continue;
        }
        w.run();
        EXPECT_EQ(w.state(), r.flees ? 32u : 19u);
        EXPECT_EQ(w.called().empty(), r.flees);
    }
}

// Removal measures from the left edge, 128.0 here: X = 0 is exactly 128.0 beyond it and stays,
// 0xFFFFFFFF is one unit more and goes. Notice needs |dx| below 160.0 and |dz| below 48.0, or
// action 20 in place of 64, which counts at any distance.
inline void stage_watch_WaitingRemovalAndNotice(const stage_watch &K) {
    struct {
        const char *name;
        uint32_t x, opp_x, opp_z;
        uint8_t action;
        bool removed, notice;
        uint8_t facing;
    } rows[] = {
        {"exactly 128.0 left of the edge stays, opponent far", 0, 0x02000000, 0x00600000, 64, false, false,
         0xEE},
        {"one unit further: removed", 0xFFFFFFFF, 0x02000000, 0x00600000, 64, true, false, 0xEE},
        {"dx exactly 160.0: not near", 0x01000000, 0x01A00000, 0x00600000, 64, false, false, 0xEE},
        {"dx just under 160.0: near", 0x01000000, 0x019FFFFF, 0x00600000, 64, false, true, 0},
        {"dz exactly 48.0: not near", 0x01000000, 0x01000000, 0x00900000, 64, false, false, 0xEE},
        {"near, actor right of the opponent: faces 1", 0x01100000, 0x01000000, 0x00600000, 64, false, true,
         1},
        {"equal X faces 0", 0x01000000, 0x01000000, 0x00600000, 64, false, true, 0},
        {"hit out of waiting: notices at any distance", 0x03000000, 0x00100000, 0x00F00000, 20, false, true,
         1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        watch w(K, 18);
        w.f.put32(A + 124, r.x);
        w.f.put32(OPP + 124, r.opp_x);
        w.f.put32(OPP + 132, r.opp_z);
        w.f.put8(A + 86, r.action);
        w.run();
        EXPECT_EQ(w.state(), r.removed ? 48u : r.notice ? 17u : 18u);
        // Removal marks the actor as leaving (2), adds 8 to word +254 of both story actors and
        // goes to state 48, from which a later step frees the task.
        EXPECT_EQ(w.f.get16(A + 2), r.removed ? 2u : 1u);
        EXPECT_EQ(w.f.get16(P1 + 254), r.removed ? 18u : 10u);
        EXPECT_EQ(w.f.get16(P2 + 254), r.removed ? 28u : 20u);
        EXPECT_EQ(w.f.get8(A + 187), r.facing);
        if (!r.notice) continue;
        EXPECT_EQ(w.f.get8(A + 86), 3u);
        EXPECT_EQ(w.f.get8(A + 263), 2u);
        EXPECT_EQ(w.f.get8(A + 285), 0u);
        EXPECT_EQ(w.f.get8(A + 280), 0u);
        EXPECT_EQ(gt_hex(w.f.get32(TASK + 12)), gt_hex(OPP));
        EXPECT_EQ(w.f.get16(TASK + 24), 256u);
    }
}

inline void stage_watch_NoticeTask(const stage_watch &K) {
    watch w(K, 18);
    w.f.put8(A + 86, 20);
    w.f.put32(A + 128, 0x00200000);
    w.run();
    const std::vector<uint32_t> want{game::F_0606EA28, game::F_0606C5F0, game::F_0606C612, game::F_0606EA28,
                                     k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC, game::F_0606CD04,
                                     game::F_0606CD3A, game::F_0606CD5C};
    // ASSERT stops here on a wrong list, since the checks below pick calls by their distance from
    // the end: the allocation is fifth from last, the size count sixth.
    ASSERT_EQ(w.called(), want);
    const call_rec &alloc = w.f.calls[w.f.calls.size() - 5];
    EXPECT_EQ(alloc.r[4], 0xB0u);
    EXPECT_EQ(alloc.r[5], 0x210u);
    EXPECT_EQ(alloc.r[6], 2u);
    EXPECT_EQ(gt_hex(alloc.r[7]), "060776F8");
    EXPECT_EQ(w.f.calls[w.f.calls.size() - 6].r[4], 212u);
    const uint32_t setups[] = {NOTICE, NOTICE + 76, NOTICE + 100, NOTICE + 120};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(gt_hex(w.f.calls[w.f.calls.size() - 4 + i].r[4]), gt_hex(setups[i]));
    // X and depth equal the actor's, but the height is 72.0 less, which is higher up: 0x00200000
    // (32.0) becomes 0xFFD80000 (-40.0).
    struct {
        uint32_t off, width, value;
    } fields[] = {{186, 1, 0},          {91, 1, 60},          {180, 2, 16},         {160, 2, 144},
                  {124, 4, 0x01000000}, {128, 4, 0xFFD80000}, {132, 4, 0x00600000}, {136, 4, 0},
                  {140, 4, 0},          {144, 4, 0},          {148, 4, 0},          {152, 4, 0},
                  {156, 4, 0},          {164, 2, 0x0100},     {187, 1, 0},          {174, 2, 4}};
    for (auto &fd : fields) {
        SCOPED_TRACE(fd.off);
        uint32_t v = fd.width == 1   ? w.f.get8(NOTICE + fd.off)
                     : fd.width == 2 ? w.f.get16(NOTICE + fd.off)
                                     : w.f.get32(NOTICE + fd.off);
        EXPECT_EQ(gt_hex(v), gt_hex(fd.value));
    }
    // No free work blocks: the notice is complete without the task.
    watch n(K, 18);
    n.f.put8(A + 86, 20);
    n.block = 0;
    n.run();
    // The failed allocation leaves the state change in place, and the next check shows that none
    // of the four set-up calls follows a null block.
    EXPECT_EQ(n.state(), 17u);
    EXPECT_EQ(n.called().back(), k0::F_06009478);
}

// Facing is the reverse of the notice: an actor right of the opponent gets 0, one at equal X gets
// 1. The turn needs |dx| below 128.0, |dz| below 48.0 and action 65, which action 16 becomes
// first. Here both edges remove: 0x02000000 + 128.0 is 0x02800000 and stays, one unit more goes.
inline void stage_watch_Fleeing(const stage_watch &K) {
    struct {
        const char *name;
        uint8_t action;
        uint32_t x, opp_x, opp_z;
        bool removed;
        uint8_t facing;
    } rows[] = {
        {"flight starts, opponent close: turns away", 16, 0x01000000, 0x01000000, 0x00600000, false, 1},
        {"actor right of a near opponent: faces 0", 65, 0x01100000, 0x01000000, 0x00600000, false, 0},
        {"opponent 128.0 away: no turn", 65, 0x01800000, 0x01000000, 0x00600000, false, 0xEE},
        {"opponent 48.0 deep: no turn", 65, 0x01000000, 0x01000000, 0x00900000, false, 0xEE},
        {"other action: no turn", 20, 0x01000000, 0x01000000, 0x00600000, false, 0xEE},
        {"exactly 128.0 right of the edge stays", 65, 0x02800000, 0x0, 0x0, false, 0xEE},
        {"one unit further: removed", 65, 0x02800001, 0x0, 0x0, true, 0xEE},
        {"off the left edge: removed", 65, 0xFFFFFFFF, 0x0, 0x0, true, 0xEE},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        watch w(K, 32);
        w.f.put8(A + 86, r.action);
        w.f.put32(A + 124, r.x);
        w.f.put32(OPP + 124, r.opp_x);
        w.f.put32(OPP + 132, r.opp_z);
        w.f.put32(OPP + 124 + 4, 0);
        w.run();
        if (r.action == 16) {
            EXPECT_EQ(w.f.get8(A + 86), 65u);
            EXPECT_EQ(w.f.get8(A + 263), 1u);
            EXPECT_EQ(w.f.get8(A + 280), 1u);
            EXPECT_EQ(gt_hex(w.f.get32(A + 136)), "00030000");
        }
        EXPECT_EQ(w.state(), r.removed ? 48u : 32u);
        EXPECT_EQ(w.f.get8(A + 187), r.facing);
    }
    {
        SCOPED_TRACE("empty slots earn nothing");
        watch w(K, 32);
        w.f.put8(A + 86, 65);
        w.f.put32(A + 124, 0x7FFFFFFF);
        w.f.put32(k0::STORY_ACTORS + 4, 0);
        w.f.put32(k0::STORY_ACTORS + 8, 0);
        // A reward written through an empty slot would land at 0 + 254, inside this cleared range,
        // and not in P1.
        w.f.fill(0, 0x100, 0);
        w.run();
        EXPECT_EQ(w.state(), 48u);
        EXPECT_EQ(w.f.get16(P1 + 254), 10u);
    }
}

constexpr uint32_t FLOOR = 0x00A00000u;

struct pose {
    uint32_t x;
    int32_t above_floor;  // 0: on the floor; > 0 in the air; < 0 below the floor
};

struct choice {
    const char *name;
    pose actor, opp;
    uint32_t dz;
    int8_t difficulty;
    // The draws in the order they are taken. Their number is checked too, so a row also fixes
    // which random tests are reached.
    std::vector<uint32_t> randoms;
    int held, pressed;  // -1: not written
    bool turn;          // game_0606EEFE called
};

// A roll whose low byte is 0 ends the choice before any draw, which is why the default is 1.
inline void run_choice(const stage_watch &K, const choice &r, uint32_t roll = 1) {
    SCOPED_TRACE(r.name);
    guest_fixture f(K.m);
    f.fill(A, A + 440, 0xEE);
    f.fill(OPP, OPP + 440, 0xEE);
    f.put32(TASK + 8, A);
    f.put32(TASK + 16, OPP);
    for (auto [a, ps] : {std::pair{A, r.actor}, std::pair{OPP, r.opp}}) {
        f.put32(a + 124, ps.x);
        f.put32(a + 120, FLOOR);
        // Heights grow downward, so the distance above the floor is subtracted: 0x00500000 above
        // FLOOR (0x00A00000) is stored as 0x00500000, and a negative distance lands below the
        // floor.
        f.put32(a + 128, FLOOR - (uint32_t)ps.above_floor);
        f.put32(a + 132, 0x00400000);
    }
    f.put32(OPP + 132, 0x00400000 + r.dz);
    f.put8(k0::DIFFICULTY, (uint8_t)r.difficulty);
    f.stub_ret(game::F_0606EF58, roll);
    f.stub(game::F_0606EEFE);
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    switch (r.randoms.size()) {
    case 0: break;
    case 1: f.random_script({r.randoms[0]}); break;
    case 2: f.random_script({r.randoms[0], r.randoms[1]}); break;
    case 3: f.random_script({r.randoms[0], r.randoms[1], r.randoms[2]}); break;
    default: f.random_script({r.randoms[0], r.randoms[1], r.randoms[2], r.randoms[3]}); break;
    }
    f.c.r[4] = TASK;
    f.run(K.close);
    EXPECT_EQ(f.draws(), (int)r.randoms.size());
    // A -1 in the row means the word still holds the 0xEEEE fill, which differs from a written 0.
    EXPECT_EQ(f.get16(A + 418), r.held < 0 ? 0xEEEEu : (uint32_t)r.held);
    EXPECT_EQ(f.get16(A + 420), r.pressed < 0 ? 0xEEEEu : (uint32_t)r.pressed);
    const call_rec *turn = nullptr;
    for (auto &k : f.calls)
        if (k.addr == game::F_0606EEFE) turn = &k;
    // In the tables the turn goes with a written pressed word; a hit in the 128-160 window writes
    // only the held word and does not turn.
    EXPECT_EQ(turn != nullptr, r.turn);
    if (turn) {
        EXPECT_EQ(gt_hex(turn->r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(turn->r[5]), gt_hex(OPP));
    }
}

constexpr uint32_t X = 0x01000000u;
constexpr uint32_t ODD = 1, EVEN = 2, HIT = 0x10, MISS = 0x11;

// Depth may differ by 16.0 and no more: 0x00100001 stops before any draw, 0x00100000 still takes
// one. Row names count small dx and dh in steps of 0x00100000, so dx 2.0 is 0x00200000, whereas
// 128.0 is 0x00800000.
inline void stage_close_NothingWritten(const stage_watch &K) {
    const choice rows[] = {
        {"depth just over 16.0", {X, 0}, {X + 0x100000, 0}, 0x00100001, 0, {}, -1, -1, false},
        {"even roll, difficulty 0, dx 2.0 on: nothing",
         {X, 0},
         {X + 0x00200000, 0},
         0,
         0,
         {EVEN},
         -1,
         -1,
         false},
        {"odd roll, dx 5.0 on, both on the floor",
         {X, 0},
         {X + 0x00500000, 0},
         0x00100000,
         0,
         {ODD},
         -1,
         -1,
         false},
    };
    for (auto &r : rows) run_choice(K, r);
    SCOPED_TRACE("success roll 0x100: low byte 0");
    run_choice(K, {"roll", {X, 0}, {X, 0}, 0, 0, {}, -1, -1, false}, 0x100);
}

// A dx inside the window takes a chance draw first, and a miss goes on to the parity draw. An odd
// draw picks by dx alone, below 5.0. An even one has a fixed answer below 2.0; from there
// difficulty 2 takes the first fitting case of E2 to E4, difficulty 1 needs a hit for each, and
// difficulty 0 does nothing.
inline void stage_close_BothOnTheFloor(const stage_watch &K) {
    // Held bit 0x80 points right and 0x40 left. With difficulty 1 and dx 0x00200000 the cases E2,
    // E3 and E4 all fit, so three misses use three draws after the parity one; a hit on the last
    // gives held 0xA0 with 4 pressed, where a hit on E2 gives 0xA0 with 1.
    const choice rows[] = {
        {"window 128-160, hit: held only toward the right",
         {X, 0},
         {X + 0x00900000, 0},
         0,
         0,
         {HIT},
         0x90,
         -1,
         false},
        {"window, opponent at the left", {X, 0}, {X - 0x00900000, 0}, 0, 0, {0x20}, 0x50, -1, false},
        {"dx exactly 128.0: no window draw", {X, 0}, {X + 0x00800000, 0}, 0, 0, {ODD}, -1, -1, false},
        {"window miss, then the parity draw", {X, 0}, {X + 0x00900000, 0}, 0, 2, {MISS, ODD}, -1, -1, false},
        {"odd, dx < 2.0", {X, 0}, {X + 0x001FFFFF, 0}, 0, 0, {ODD}, 0, 1, true},
        {"odd, dx < 3.0", {X, 0}, {X + 0x00200000, 0}, 0, 0, {ODD}, 0, 4, true},
        {"odd, dx < 4.0: toward the right", {X, 0}, {X + 0x00300000, 0}, 0, 0, {ODD}, 0x80, 1, true},
        {"odd, dx < 5.0: toward the left", {X, 0}, {X - 0x00400000, 0}, 0, 0, {ODD}, 0x40, 4, true},
        {"equal X counts as the left", {X, 0}, {X, 0}, 0, 0, {EVEN}, 0x20, 1, true},
        {"even, difficulty 2, E2", {X, 0}, {X + 0x00200000, 0}, 0, 2, {EVEN}, 0xA0, 1, true},
        {"even, difficulty 2, E3", {X, 0}, {X + 0x00300000, 0}, 0, 2, {EVEN}, 0x20, 4, true},
        {"even, difficulty 2, E4", {X, 0}, {X - 0x00400000, 0}, 0, 2, {EVEN}, 0x60, 4, true},
        {"even, difficulty 1, E2 hit", {X, 0}, {X + 0x00200000, 0}, 0, 1, {EVEN, HIT}, 0xA0, 1, true},
        {"even, difficulty 1, E2-E4 miss: three draws",
         {X, 0},
         {X + 0x00200000, 0},
         0,
         1,
         {EVEN, MISS, MISS, MISS},
         -1,
         -1,
         false},
        {"even, difficulty 1, E4 hit",
         {X, 0},
         {X + 0x00200000, 0},
         0,
         1,
         {EVEN, MISS, MISS, HIT},
         0xA0,
         4,
         true},
    };
    for (auto &r : rows) run_choice(K, r);
}

// With either fighter off the floor no random draw is taken: dx, the height difference and which
// of the two is higher settle the answer. Only the last row, with both on the floor, draws for
// parity and then finds no height case that fits.
inline void stage_close_HeightCases(const stage_watch &K) {
    // An opponent 0x00100000 below its floor has height 0x00A00000 + 0x00100000 = 0x00B00000, the
    // greater number, so an actor on the floor counts as higher up and H2 applies. At dx 3.0 a
    // difference of 0x007FFFFF gives held 0, one unit more gives 0x20.
    const choice rows[] = {
        {"H1: opponent in the air, close and low",
         {X, 0},
         {X + 0x00100000, 0x00500000},
         0,
         0,
         {},
         0xA0,
         1,
         true},
        {"H1b: dh 6.0", {X, 0}, {X + 0x00100000, 0x00600000}, 0, 0, {}, 0, 4, true},
        {"H1b: dx 3.0, dh just under 8.0", {X, 0}, {X + 0x00300000, 0x007FFFFF}, 0, 0, {}, 0, 4, true},
        {"H1c: dh 8.0 and over 6.0", {X, 0}, {X + 0x00300000, 0x00800000}, 0, 0, {}, 0x20, 4, true},
        {"H1c: dx 5.0, dh exactly 6.0: nothing",
         {X, 0},
         {X + 0x00500000, 0x00600000},
         0,
         0,
         {},
         -1,
         -1,
         false},
        {"H2: actor higher up, close", {X, 0x00400000}, {X + 0x00200000, 0}, 0, 0, {}, 0x20, 1, true},
        {"H2: actor higher up, farther", {X, 0x00500000}, {X + 0x00500000, 0}, 0, 0, {}, 0x20, 4, true},
        {"H2 only for an opponent below its floor",
         {X, 0},
         {X + 0x00100000, -0x00100000},
         0,
         0,
         {},
         0x20,
         1,
         true},
        {"H3: both in the air, actor lower",
         {X, 0x00100000},
         {X + 0x00200000, 0x00400000},
         0,
         0,
         {},
         0,
         1,
         true},
        {"H3: farther", {X, 0x00100000}, {X + 0x00500000, 0x00600000}, 0, 0, {}, 0, 4, true},
        {"H3: too far", {X, 0x00100000}, {X + 0x00600000, 0x00600000}, 0, 0, {}, -1, -1, false},
        {"floor case falls to H: odd, dx 5.0, opponent higher",
         {X, 0},
         {X + 0x00500000, 0},
         0,
         0,
         {ODD},
         -1,
         -1,
         false},
    };
    for (auto &r : rows) run_choice(K, r);
}

}  // namespace stage_watch_cases
