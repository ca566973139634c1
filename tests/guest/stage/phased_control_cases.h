// The phased computer-control task that ST091.BIN holds at its own addresses and ST152.BIN (its
// character A) 0x24A4 lower, one body for both (guest/common/stage_held_phased_control.cpp): its liveness
// test and pad clearing, the set-up states, the fighting step, the waiting and opening, the running
// away, the leaving with its credits and the end. Each module's test names its module and shift and
// runs these cases; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"
#include "stage/held_at.h"

namespace stage_phased_control_cases {

// The calls to `addr`, in order, with the registers they were entered with.
inline std::vector<call_rec> held_calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

// The records sit at least 0x400 bytes apart and an actor record is cleared over 440 bytes, so a
// write that runs over the end of one lands in unused memory instead of in its neighbour.
constexpr uint32_t R = 0x060C2000u, A = 0x060C1000u, OPP = 0x060C1400u, TGT = 0x060C1800u;
constexpr uint32_t NOTE = 0x060C3000u;  // the display object's record
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L, EDGE_R = game::CAMERA + cam::EDGE_R;
// The return address the routine itself is entered with. A callee that sees this value in PR was
// reached by a tail jump, since an ordinary call would leave an address inside the routine there.
constexpr uint32_t P = SH2_SENTINEL_PR;

// One run's machine with its records and stubs. Three stubs capture this and read nearest, target
// and note when they are called, so a case can change those fields after construction, but a rig
// must not be copied or moved. It keeps a reference to the module description, which has to
// outlive it.
struct rig {
    const stage_held_at &k;
    guest_fixture f;
    uint32_t nearest = OPP, target = TGT, note = NOTE;
    // close: the close-range decision stubbed (for the sub-task's own tests).
    explicit rig(const stage_held_at &at, bool close = true) : k(at), f(at.m) {
        f.fill(R, R + 36, 0);
        for (uint32_t a : {A, OPP, TGT}) f.fill(a, a + 440, 0);
        // The non-zero filling shows which bytes the opening writes: a field expected to be 0 must
        // have been stored, and a byte still 0xEE was left alone.
        f.fill(NOTE, NOTE + 212, 0xEE);
        f.put32(R + ctl::ACTOR, A);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        // These stubs overwrite R4, as a real callee may. The routine therefore has to load R4
        // again before its next call, and the argument checks in the cases fail if it relies on
        // the old value.
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606C8B4,
                           game::F_0606CBF8, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                           game::F_0606CD5C, game::F_0606EEFE, k0::F_060093FA})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
        // The decision lies inside the module, so its address goes through k.at, while the game
        // and kernel addresses are the same for both modules.
        if (close) f.stub(k.at(st091::F_0609C840), [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = nearest; });
        f.stub(game::F_0606ECF2, [this](sh2_ctx &c) { c.r[0] = target; });
        // Rounds a byte count up to records of 128 bytes: 212 gives (212 + 127) / 128 = 2, the
        // count the allocation is expected to receive.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = note; });
        // Absolute value of a signed distance. Negating as unsigned keeps 0x80000000 defined in
        // C++; it comes back unchanged.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // In 16.16 fixed point the view runs from 256.0 to 576.0. The leaving tests allow 128.0
        // more, so the limits used in the rows are 0x00800000 on the left and 0x02C00000 on the
        // right.
        f.put32(EDGE_L, 0x01000000);
        f.put32(EDGE_R, 0x02400000);
        f.put8(k0::STORY_EVENT, 0);
        // Three different non-zero values, so that clearing the pads can be told from not touching
        // them.
        f.put16(A + act::HELD, 0x1111);
        f.put16(A + act::PRESSED, 0x2222);
        f.put16(A + act::CHANGED, 0x3333);
    }
    // Runs one frame of the task from the given state. The call log is emptied first, but memory
    // is kept, so a case can run a second frame on what the first one left behind.
    void run(uint16_t state) {
        f.put16(R + ctl::STATE, state);
        f.calls.clear();
        f.c.r[4] = R;
        f.run(k.at(st091::F_0609C322));
    }
    size_t count(uint32_t a) const { return held_calls_to(f, a).size(); }
    // The addresses called, in order, without the absolute value helper: how often that runs
    // depends on how far the distance tests get, which the cases check through their results
    // instead.
    std::vector<uint32_t> callees() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_0601BBBC) v.push_back(c.addr);
        return v;
    }
    // True once the three pad words are 0. They start non-zero, so false means that at least one
    // still holds something.
    bool pads_cleared() const {
        return f.get16(A + act::HELD) == 0 && f.get16(A + act::PRESSED) == 0 &&
               f.get16(A + act::CHANGED) == 0;
    }
};

inline void start_and_set_up_states(const stage_held_at &k) {
    // Besides the outcome, a row gives what decides it: the task's state, the actor's state and
    // run word, and the scene byte. The field waits is the actor's byte 285 and unclamped is
    // BOUNDS_OFF.
    struct row {
        const char *name;
        uint16_t state, actor_state, run;
        uint8_t event;
        uint16_t state_after;
        bool cleared, freed;
        uint8_t action, motion, waits, unclamped;
    };
    // The rows fix the order of the tests. A retired or freed actor ends the task first, even
    // during a scene and with the pads untouched; then a scene stops the step; then the pads are
    // cleared; and last the state is acted on. States 48 and 49 skip the first test, which is why
    // state 49 with actor state 2 still clears the pads.
    const row rows[] = {
        {"actor state 2 ends at once", 16, 2, 4, 0, 49, false, true, 0, 0, 0, 0},
        {"actor freed ends at once", 0, 1, 0, 0, 49, false, true, 0, 0, 0, 0},
        {"the end also during a scene", 18, 3, 4, 1, 49, false, true, 0, 0, 0, 0},
        {"a scene stops everything else", 0, 1, 4, 1, 0, false, false, 0, 0, 0, 0},
        {"state 48 clears the pads and frees", 48, 1, 4, 0, 49, true, true, 0, 0, 0, 0},
        {"state 49 clears the pads of a retired actor", 49, 2, 4, 0, 49, true, true, 0, 0, 0, 0},
        {"state 48 waits for the scene", 48, 1, 4, 1, 48, false, false, 0, 0, 0, 0},
        {"state 0 waits for its actor", 0, 0, 4, 0, 0, true, false, 0, 0, 0, 0},
        {"state 0 starts the fighting", 0, 1, 4, 0, 16, true, false, 16, 1, 0, 0},
        {"state 1 waits for its actor", 1, 0, 4, 0, 1, true, false, 0, 0, 0, 0},
        {"state 1 waits in action 64", 1, 1, 4, 0, 18, true, false, 64, 1, 1, 1},
        {"an unnamed state", 20, 1, 4, 0, 20, true, false, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g(k);
        g.f.put16(A + act::STATE, w.actor_state);
        g.f.put16(A + act::RUN, w.run);
        g.f.put8(k0::STORY_EVENT, w.event);
        // A timer other than 0 beforehand shows that setting up resets it. With 0 there, the first
        // fighting step picks a target at once instead of counting down.
        g.f.put16(R + ctl::RETARGET, 9);
        g.run(w.state);
        EXPECT_EQ(g.f.get16(R + ctl::STATE), w.state_after);
        EXPECT_EQ(g.pads_cleared(), w.cleared);
        EXPECT_EQ(g.count(k0::F_060093FA), w.freed ? 1u : 0u);
        // Freeing is the last thing done: a tail jump with the record in R4. The actor's own state
        // stays as it was, because the task ends itself here and does not retire the actor.
        if (w.freed) {
            EXPECT_EQ(g.f.calls.back().addr, k0::F_060093FA);
            EXPECT_EQ(g.f.calls.back().r[4], R);
            EXPECT_EQ(g.f.calls.back().pr, P);
            EXPECT_EQ(g.f.get16(A + act::STATE), w.actor_state);
        }
        EXPECT_EQ(g.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(g.f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(g.f.get8(A + 285), w.waits);
        EXPECT_EQ(g.f.get8(A + act::BOUNDS_OFF), w.unclamped);
        // The actor record starts zeroed and both set-ups choose a non-zero action, 16 or 64, so
        // the action tells whether a set-up took place.
        const bool set_up = w.action != 0;
        EXPECT_EQ(g.f.get16(R + ctl::RETARGET), set_up ? 0u : 9u);
        if (set_up) {
            // The whole call list is compared, so a set-up frame may do nothing else: the fighting
            // or the waiting begins on the next frame.
            EXPECT_EQ(g.callees(), (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}));
            for (const call_rec &c : g.f.calls) EXPECT_EQ(c.r[4], A);
        }
    }
}

// The fighting steps: the timer, the target and its steering, the nearest opponent, the close-range
// decision and the guard reaction; state 19's life test.
inline void fighting(const stage_held_at &k) {
    // timer, life and max are signed because the routine compares them as signed words; the
    // negative rows depend on it. calls is the full expected sequence, without absolute values.
    struct row {
        const char *name;
        uint16_t state, actor_state;
        int16_t timer, life, max;
        uint32_t target, nearest;
        uint16_t state_after;
        int16_t timer_after;
        std::vector<uint32_t> calls;
    };
    // Short names for the callees in the order lists. S16 is the steering of states 16 and 19, S17
    // that of state 17; the two differ in nothing else here.
    const uint32_t T = game::F_0606ECF2, RND = k0::F_06012336, N = game::F_0606EA28,
                   C = k.at(st091::F_0609C840), G = game::F_0606CBF8, S16 = game::F_0606C70E,
                   S17 = game::F_0606C8B4;
    // The timer test is signed: -3 is stored as 0xFFFD and still counts as run out, where an
    // unsigned test would go on counting. The life test halves toward 0. For 3 the half is 1, so
    // life 1 fights and 0 runs away; for -3 it is -1, so life -2 runs away, while a plain right
    // shift would give -2 and keep it fighting. Running away takes up the whole frame: no calls,
    // and the timer stays at 5.
    const row rows[] = {
        {"16: the timer runs out", 16, 1, 0, 0, 0, TGT, OPP, 16, 0x4FF, {T, RND, S16, N, C, G}},
        {"16: a negative timer", 16, 1, -3, 0, 0, TGT, OPP, 16, 0x4FF, {T, RND, S16, N, C, G}},
        {"16: counting down", 16, 1, 5, 0, 0, TGT, OPP, 16, 4, {S16, N, C, G}},
        {"17: its own steering", 17, 1, 5, 0, 0, TGT, OPP, 17, 4, {S17, N, C, G}},
        {"no target: no steering", 16, 1, 0, 0, 0, 0, OPP, 16, 0x4FF, {T, RND, N, C, G}},
        {"no opponent: nothing more", 16, 1, 5, 0, 0, TGT, 0, 16, 4, {S16, N}},
        {"19: above half fights", 19, 1, 5, 2, 3, TGT, OPP, 19, 4, {S16, N, C, G}},
        {"19: 1 of 3 is not below half", 19, 1, 5, 1, 3, TGT, OPP, 19, 4, {S16, N, C, G}},
        {"19: 0 of 3 runs away", 19, 1, 5, 0, 3, TGT, OPP, 32, 5, {}},
        {"19: a negative maximum halves toward 0", 19, 1, 5, -2, -3, TGT, OPP, 32, 5, {}},
        {"19: an inactive actor has no life test", 19, 0, 5, 0, 100, TGT, OPP, 19, 4, {S16, N, C, G}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g(k);
        g.target = w.target;
        g.nearest = w.nearest;
        // Fixes the draw, so that the new timer has one known value, 0x4FF, in the rows where it
        // has run out.
        g.f.random_script({0xFFFF});
        g.f.put16(A + act::STATE, w.actor_state);
        g.f.put16(R + ctl::RETARGET, (uint16_t)w.timer);
        // A target is already held, so the rows that merely count down have something to steer at.
        // In the row without a target the search replaces it with 0, and the steering is left out
        // although the timer is still renewed.
        g.f.put32(R + ctl::TARGET, TGT);
        g.f.put16(A + act::POINTS, (uint16_t)w.life);
        g.f.put16(A + act::POINTS_MAX, (uint16_t)w.max);
        g.run(w.state);
        EXPECT_EQ(g.f.get16(R + ctl::STATE), w.state_after);
        EXPECT_EQ(g.f.get16(R + ctl::RETARGET), (uint16_t)w.timer_after);
        ASSERT_EQ(g.callees(), w.calls);
        // The searches take the actor, while the steering, the decision and the guard reaction
        // take the control record. The random draw is passed over, as it has no argument to check.
        for (const call_rec &c : g.f.calls) {
            const bool on_actor = c.addr == T || c.addr == N;
            const bool on_record = c.addr == S16 || c.addr == S17 || c.addr == C || c.addr == G;
            if (on_actor || on_record) {
                EXPECT_EQ(c.r[4], on_actor ? A : R);
            }
        }
        // The guard reaction ends the step by a tail jump, so it has to stay the last call and
        // needs the routine's frame taken down before it.
        if (!w.calls.empty() && w.calls.back() == G) {
            EXPECT_EQ(g.f.calls.back().pr, P);
        }
        // The search's result is stored as it comes, 0 included; a later frame then steers at
        // nothing until the timer runs out again.
        if (!w.calls.empty() && w.calls.front() == T) {
            EXPECT_EQ(g.f.get32(R + ctl::TARGET), w.target);
        }
        if (!w.calls.empty()) {
            EXPECT_EQ(g.f.get32(R + ctl::OPPONENT), w.nearest);
        }
    }
}

// The waiting of state 18 and its opening.
inline void waiting_and_opening(const stage_held_at &k) {
    // depth is also the distance in depth, since the opponent's record is zeroed. opens tells
    // whether the actor leaves its waiting in this frame.
    struct row {
        const char *name;
        int32_t x, opp_x, depth;
        uint8_t action;
        uint32_t nearest, note;
        uint16_t state_after, actor_state_after;
        bool opens;
    };
    // Both ranges are exclusive. 0x01900000 against 0x01000000 is 144.0 in X, which with 47.0 in
    // depth opens; exactly 160.0 or exactly 48.0 waits on. An actor out of action 64 opens at any
    // distance. Just the left limit ends the waiting, so an actor far to the right stays.
    const row rows[] = {
        {"far beyond the right edge: waits on", 0x7F000000, 0x01000000, 0, 64, OPP, NOTE, 18, 1, false},
        {"just past the left edge margin: leaves", 0x007FFFFF, 0x01000000, 0, 64, OPP, NOTE, 48, 2, false},
        {"at the left margin: no opponent", 0x00800000, 0x01000000, 0, 64, 0, NOTE, 18, 1, false},
        {"near: opens toward smaller X", 0x01900000, 0x01000000, 0x002F0000, 64, OPP, NOTE, 17, 1, true},
        {"160.0 in X exactly: waits on", 0x01A00000, 0x01000000, 0, 64, OPP, NOTE, 18, 1, false},
        {"48.0 in depth exactly: waits on", 0x01100000, 0x01000000, 0x00300000, 64, OPP, NOTE, 18, 1, false},
        {"out of action 64: opens at any range", 0x01000000, 0x02000000, 0x00800000, 3, OPP, NOTE, 17, 1,
         true},
        {"no display object: opens anyway", 0x01100000, 0x01000000, 0, 64, OPP, 0, 17, 1, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g(k);
        g.nearest = w.nearest;
        g.note = w.note;
        g.f.put8(A + act::ACTION, w.action);
        // Byte 285 and BOUNDS_OFF begin as state 1 leaves them, so the opening must be seen to
        // clear both. Facing 7 is neither direction and shows when no turn was made.
        g.f.put8(A + 285, 1);
        g.f.put8(A + act::BOUNDS_OFF, 1);
        g.f.put8(A + act::FACING, 7);
        g.f.put32(A + act::X, (uint32_t)w.x);
        g.f.put32(A + act::HEIGHT, 0x00400000);
        g.f.put32(A + act::DEPTH, (uint32_t)w.depth);
        g.f.put32(OPP + act::X, (uint32_t)w.opp_x);
        g.run(18);
        EXPECT_EQ(g.f.get16(R + ctl::STATE), w.state_after);
        EXPECT_EQ(g.f.get16(A + act::STATE), w.actor_state_after);
        // Without an opening the actor keeps its action and facing, and no records are asked for,
        // whether it waits on or leaves.
        if (!w.opens) {
            EXPECT_EQ(g.f.get8(A + act::ACTION), w.action);
            EXPECT_EQ(g.f.get8(A + act::FACING), 7u);
            EXPECT_EQ(g.count(k0::F_06009478), 0u);
            continue;
        }
        EXPECT_EQ(g.f.get8(A + act::ACTION), 3u);
        EXPECT_EQ(g.f.get8(A + act::MOTION), 2u);
        EXPECT_EQ(g.f.get8(A + 285), 0u);
        EXPECT_EQ(g.f.get8(A + act::BOUNDS_OFF), 0u);
        // The actor turns toward the opponent; 1 faces smaller X. An opponent at 256.0 with the
        // actor at 400.0 gives 1.
        EXPECT_EQ(g.f.get8(A + act::FACING), w.opp_x < w.x ? 1u : 0u);
        // The opening hands state 17 a target and a timer of 256, so the next frame steers
        // straight away and draws no new target until the timer has run down.
        EXPECT_EQ(g.f.get32(R + ctl::TARGET), w.nearest);
        EXPECT_EQ(g.f.get16(R + ctl::RETARGET), 256u);
        // The opponent is searched for twice, once for the range test and again while opening. The
        // calls in between may have changed R4, so the second search must be given the actor anew.
        ASSERT_EQ(g.count(game::F_0606EA28), 2u);
        EXPECT_EQ(held_calls_to(g.f, game::F_0606EA28)[1].r[4], A);
        for (uint32_t s : {game::F_0606EA28, game::F_0606C5F0, game::F_0606C612})
            EXPECT_EQ(held_calls_to(g.f, s).at(0).r[4], A);
        const std::vector<call_rec> alloc = held_calls_to(g.f, k0::F_06009478);
        ASSERT_EQ(alloc.size(), 1u);
        EXPECT_EQ(alloc[0].r[4], 0xB0u);
        EXPECT_EQ(alloc[0].r[5], 0x210u);
        EXPECT_EQ(alloc[0].r[6], 2u);  // 212 bytes: two records
        EXPECT_EQ(alloc[0].r[7], game::F_060776F8);
        EXPECT_EQ(held_calls_to(g.f, k0::F_060094F4).at(0).r[4], 212u);
        // When no records are free the actor has opened all the same; just the display object is
        // left out, and nothing may be written through the 0 that came back.
        if (w.note == 0) {
            EXPECT_EQ(g.count(game::F_0606CCFC), 0u);
            continue;
        }
        // The display object is made of four parts at offsets 0, 76, 100 and 120, each cleared by
        // its own routine. These are stubs here, so what the checks below find was written by the
        // opening itself.
        const uint32_t clear[4] = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C};
        const uint32_t base[4] = {NOTE, NOTE + 76, NOTE + 100, NOTE + 120};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(held_calls_to(g.f, clear[i]).at(0).r[4], base[i]);
        EXPECT_EQ(g.f.get8(NOTE + 186), 0u);
        EXPECT_EQ(g.f.get8(NOTE + 91), 60u);
        EXPECT_EQ(g.f.get16(NOTE + 180), 16u);
        EXPECT_EQ(g.f.get16(NOTE + 160), 144u);
        EXPECT_EQ(g.f.get32(NOTE + 124), (uint32_t)w.x);
        // Adding 0xFFB80000 is subtracting 72.0: the object stands at 64.0 - 72.0 = -8.0, stored
        // as 0xFFF80000.
        EXPECT_EQ(g.f.get32(NOTE + 128), 0x00400000u + 0xFFB80000u);
        EXPECT_EQ(g.f.get32(NOTE + 132), (uint32_t)w.depth);
        for (uint32_t off = 136; off <= 156; off += 4) EXPECT_EQ(g.f.get32(NOTE + off), 0u) << off;
        EXPECT_EQ(g.f.get16(NOTE + 164), 0x0100u);
        EXPECT_EQ(g.f.get8(NOTE + 187), 0u);
        EXPECT_EQ(g.f.get16(NOTE + 174), 4u);
        // The byte after the last one written, still holding its filling: the store at 187 must be
        // a byte store.
        EXPECT_EQ(g.f.get8(NOTE + 188), 0xEEu);
    }
}

// The running away of state 32.
inline void running_away(const stage_held_at &k) {
    // facing_after is 7 where no turn is expected, since the actor starts with that value.
    struct row {
        const char *name;
        uint8_t action;
        int32_t x, opp_x, depth;
        uint32_t nearest;
        uint16_t state_after;
        uint8_t action_after, facing_after;
    };
    // Here the actor turns away, the reverse of the opening: an opponent at smaller X gives 0, one
    // at larger X gives 1. The ranges are again exclusive, 128.0 in X and 48.0 in depth. Leaving
    // does not depend on the action, but the turn needs action 65, which the run from action 16
    // already has within the same frame. The right limit itself, 0x02C00000, still stays.
    const row rows[] = {
        {"standing starts the run", 16, 0x01800000, 0x01C00000, 0, OPP, 32, 65, 1},
        {"running from an opponent at smaller X", 65, 0x01800000, 0x01100000, 0x002F0000, OPP, 32, 65, 0},
        {"128.0 in X exactly: no turn", 65, 0x01800000, 0x01000000, 0, OPP, 32, 65, 7},
        {"48.0 in depth exactly: no turn", 65, 0x01800000, 0x01700000, 0x00300000, OPP, 32, 65, 7},
        {"no opponent", 65, 0x01800000, 0x01700000, 0, 0, 32, 65, 7},
        {"another action: no run, no turn", 3, 0x01800000, 0x01700000, 0, OPP, 32, 3, 7},
        {"another action beyond the right edge leaves", 3, 0x02C00001, 0x01700000, 0, OPP, 48, 3, 7},
        {"beyond the left edge leaves", 65, 0x007FFFFF, 0x01700000, 0, OPP, 48, 65, 7},
        {"at the right margin: stays", 65, 0x02C00000, 0x02C80000, 0, OPP, 32, 65, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g(k);
        g.nearest = w.nearest;
        g.f.put8(A + act::ACTION, w.action);
        g.f.put8(A + act::FACING, 7);
        g.f.put32(A + act::X, (uint32_t)w.x);
        g.f.put32(A + act::DEPTH, (uint32_t)w.depth);
        g.f.put32(OPP + act::X, (uint32_t)w.opp_x);
        g.run(32);
        EXPECT_EQ(g.f.get16(R + ctl::STATE), w.state_after);
        // Leaving sets two states together: the task goes to 48, which frees it on a later frame,
        // and the actor to 2.
        EXPECT_EQ(g.f.get16(A + act::STATE), w.state_after == 48 ? 2u : 1u);
        for (const call_rec &c : g.f.calls) {
            if (c.addr != k0::F_0601BBBC) {
                EXPECT_EQ(c.r[4], A);
            }
        }
        EXPECT_EQ(g.f.get8(A + act::ACTION), w.action_after);
        EXPECT_EQ(g.f.get8(A + act::FACING), w.facing_after);
        // Starting the run also sets BOUNDS_OFF, as the actor has to get 128.0 past the view
        // before it can leave. The speed 0x00030000 is 3.0.
        if (w.action == 16) {
            EXPECT_EQ(g.f.get8(A + act::MOTION), 1u);
            EXPECT_EQ(g.f.get8(A + act::BOUNDS_OFF), 1u);
            EXPECT_EQ(g.f.get32(A + act::VX), 0x00030000u);
            // The two reset calls come before the opponent search. They are made just when the run
            // starts; repeating them on later frames would restart it, which the other branch
            // rules out.
            const std::vector<uint32_t> reset{game::F_0606C5F0, game::F_0606C612};
            const std::vector<uint32_t> got = g.callees();
            ASSERT_GE(got.size(), 2u);
            EXPECT_EQ(std::vector<uint32_t>(got.begin(), got.begin() + 2), reset);
        } else {
            EXPECT_EQ(g.count(game::F_0606C5F0), 0u);
        }
    }
}

// Leaving (from the waiting and from the running away): the actor retired and the actor-table entries
// 1 and 2 credited with 8, each only when it is set.
inline void leaving_credits(const stage_held_at &k) {
    constexpr uint32_t E1 = 0x060C3400u, E2 = 0x060C3800u;
    struct row {
        const char *name;
        uint16_t state;
        uint32_t first, second;
    };
    const row rows[] = {
        {"waiting: both credited", 18, E1, E2},
        {"running: entry 1 empty, only entry 2", 32, 0, E2},
        {"waiting: entry 2 empty", 18, E1, 0},
        {"running: neither", 32, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g(k);
        for (uint32_t e : {E1, E2}) {
            g.f.fill(e, e + 440, 0);
            // 0xFFFE + 8 is 0x10006, of which a 16-bit score keeps 6: the credit wraps and is not
            // held at a maximum.
            g.f.put16(e + act::SCORE, 0xFFFE);
        }
        // Entry 0 points to E1 as well. A credit given to entry 0 by mistake would show in E1, as
        // 6 where entry 1 is empty and as 14 where it is set.
        g.f.put32(k0::STORY_ACTORS, E1);
        g.f.put32(k0::STORY_ACTORS + 4, w.first);
        g.f.put32(k0::STORY_ACTORS + 8, w.second);
        // Action 3 starts no run in state 32, and X = 0 is beyond the left limit, so both states
        // leave at once. In state 18 that action would otherwise open; the empty call list shows
        // that the edge is tested before the search.
        g.f.put8(A + act::ACTION, 3);
        g.f.put32(A + act::X, 0);
        g.run(w.state);
        EXPECT_EQ(g.f.get16(R + ctl::STATE), 48u);
        EXPECT_EQ(g.f.get16(A + act::STATE), 2u);
        EXPECT_EQ(g.f.get16(E1 + act::SCORE), w.first ? 6u : 0xFFFEu);
        EXPECT_EQ(g.f.get16(E2 + act::SCORE), w.second ? 6u : 0xFFFEu);
        EXPECT_TRUE(g.callees().empty());
        // The next frame frees the sub-task.
        g.run(48);
        EXPECT_EQ(g.callees(), std::vector<uint32_t>{k0::F_060093FA});
    }
}

}  // namespace stage_phased_control_cases

// The cases as tests of one suite for module k.
#define STAGE_PHASED_CONTROL_TESTS(suite, k)                                                                 \
    TEST(suite, StartAndSetUpStates) {                                                                       \
        stage_phased_control_cases::start_and_set_up_states(k);                                              \
    }                                                                                                        \
    TEST(suite, Fighting) {                                                                                  \
        stage_phased_control_cases::fighting(k);                                                             \
    }                                                                                                        \
    TEST(suite, WaitingAndOpening) {                                                                         \
        stage_phased_control_cases::waiting_and_opening(k);                                                  \
    }                                                                                                        \
    TEST(suite, RunningAway) {                                                                               \
        stage_phased_control_cases::running_away(k);                                                         \
    }                                                                                                        \
    TEST(suite, LeavingCredits) {                                                                            \
        stage_phased_control_cases::leaving_credits(k);                                                      \
    }
