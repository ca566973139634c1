// Cases of the control routine with a rest, a wake-up object and a retreat, which ST051.BIN runs at the
// model's addresses and ST153.BIN (its control task B) 0x4300 higher
// (guest/common/stage_held_st051_rest_control.cpp). Each module's test names its module, shift and values
// and runs these cases; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_rest_control_cases {

// A holder: where it runs the routine, the object its wake-up spawns, and whether its fighting states
// search through the routine's tail (0609A8F0) rather than right after the input step.
struct holder {
    // at turns the model's addresses into the holder's. pattern, count and colour are the values
    // expected at offsets 91, 180 and 160 of the object, the part of the wake-up in which the
    // holders differ.
    stage_held_at at;
    uint8_t pattern;
    uint16_t count, colour;
    bool search_in_tail;
};

constexpr uint32_t A = 0x060C6000u;  // the controlled actor
constexpr uint32_t O = 0x060C6400u;  // the nearest opponent
constexpr uint32_t T = 0x060C6800u;  // the random target
constexpr uint32_t R = 0x060C6C00u;  // the control record
constexpr uint32_t M = 0x060C7000u;  // the object's records
// Model addresses inside the module, which must go through the holder's at before they are run,
// stubbed or compared. The game and kernel addresses below need no shift.
constexpr uint32_t HEAD = 0x0609A576u, TAIL = 0x0609A8F0u, DECIDE = 0x0609AA1Cu;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L, EDGE_R = game::CAMERA + cam::EDGE_R;
// 1.0 in the 16.16 fixed point of the positions, so 160 * U is a distance of 160.0 and 160 * U - 1
// the largest one below it.
constexpr int32_t U = 0x00010000;
// Short names for the expected call lists: AP serves states 16 and 19, AP2 state 17, RS and SP are
// the pair called when an action is set up, FR frees the task.
constexpr uint32_t EC = game::F_0606ECF2, EA = game::F_0606EA28, AP = game::F_0606C70E,
                   AP2 = game::F_0606C8B4, GU = game::F_0606CBF8, RS = game::F_0606C5F0,
                   SP = game::F_0606C612, FR = k0::F_060093FA;

// Call lists are compared as text, so a failing case prints the addresses in hex and in order.
inline std::string names(const std::vector<uint32_t> &v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}
// The calls but the random draws and the absolute values, the decision as the model's address.
inline std::string called(const guest_fixture &f, const holder &h) {
    // Turning the decision's address back into the model's lets one expected list serve every
    // holder. Random draws and absolute values are left out here; the return point case checks
    // them.
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls)
        if (k.addr != k0::F_06012336 && k.addr != k0::F_0601BBBC)
            v.push_back(k.addr == h.at.at(DECIDE) ? DECIDE : k.addr);
    return names(v);
}
inline std::vector<call_rec> calls_at(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

// Puts the machine into a state in which nothing special happens; a case then changes what its row
// is about. It has to come first in a case, because it fills whole records and sets the default
// stubs that a row may replace.
inline void rig(guest_fixture &f, const holder &h, uint16_t state, uint16_t actor_state) {
    // The actor and the object get non-zero fillings, 0x11 and 0x22, so a byte that was not
    // written can be told from one set to 0 or 1. The control record starts at 0.
    f.fill(A, A + 440, 0x11);
    f.fill(O, O + 440, 0);
    f.fill(R, R + 36, 0);
    f.fill(M, M + 256, 0x22);
    f.put16(R + tsk::RUN, 1);
    f.put16(R + ctl::STATE, state);
    f.put32(R + ctl::ACTOR, A);
    // A running timer and a held target: a fighting state counts 5 down to 4 and steers without
    // searching for a new target.
    f.put16(R + ctl::RETARGET, 5);
    f.put32(R + ctl::TARGET, T);
    f.put16(A + act::RUN, 4);
    f.put16(A + act::STATE, actor_state);
    // The actor stands at 1024.0 in a view from 768.0 to 1088.0 and the opponent at 1536.0. At
    // 512.0 apart they are outside both the wake-up and the turning range until a row moves one of
    // them.
    f.put32(A + act::X, 0x04000000);
    f.put32(A + act::HEIGHT, 0x00800000);
    f.put32(A + act::DEPTH, 0x00200000);
    f.put16(A + act::POINTS, 100);
    f.put16(A + act::POINTS_MAX, 100);
    f.put8(A + act::ACTION, 64);
    f.put16(A + act::HELD, 0x1111);
    f.put16(A + act::PRESSED, 0x2222);
    f.put16(A + act::CHANGED, 0x3333);
    f.put32(O + act::X, 0x06000000);
    f.put32(O + act::DEPTH, 0x00200000);
    f.put32(EDGE_L, 0x03000000);
    f.put32(EDGE_R, 0x04400000);
    f.put8(k0::STORY_EVENT, 0);
    f.c.r[4] = R;
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub_ret(EC, T);
    f.stub_ret(EA, O);
    // The record count is fixed at 2 whatever size is asked for, so the wake-up case checks the
    // size passed in separately.
    f.stub_ret(k0::F_060094F4, 2);
    f.stub_ret(k0::F_06009478, M);
    // These return nothing of use and are here to be logged. The decision is stubbed at the
    // holder's address, since it moves with the module.
    for (uint32_t s : {AP, AP2, GU, h.at.at(DECIDE), RS, SP, FR, game::F_0606CCFC, game::F_0606CD04,
                       game::F_0606CD3A, game::F_0606CD5C})
        f.stub(s);
}

// The states, the scene byte and the release.
inline void states(const holder &h) {
    // calls is the complete expected sequence apart from the random draws. pads_cleared tells
    // whether the step got past the liveness and scene tests.
    struct row {
        const char *name;
        uint16_t state, actor_state, actor_run;
        uint8_t scene;
        int16_t timer, points, points_max;
        uint32_t opponent;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        int16_t timer_after;
        bool pads_cleared;
    };
    // A retired or freed actor ends the task even during a scene and keeps its pads, but a task
    // already in state 48 waits until the scene is over. The life test of state 19 is life below
    // half, halved toward 0: 7 gives 3, so 3 stays and 2 retreats; -7 gives -3, so -4 retreats,
    // where a right shift would give -4 and let it stay. States without a step of their own clear
    // the pads and do nothing more.
    const row rows[] = {
        {"scene: a running actor left alone", 16, 1, 4, 1, 5, 100, 100, O, {}, 16, 5, false},
        {"scene: an actor gone by itself freed at once", 16, 2, 4, 1, 5, 100, 100, O, {FR}, 49, 5, false},
        {"scene: freed run, freed at once", 18, 1, 0, 1, 5, 100, 100, O, {FR}, 49, 5, false},
        {"scene: state 48 waits", 48, 2, 4, 1, 5, 100, 100, O, {}, 48, 5, false},
        {"state 48 freed once the scene is over", 48, 2, 4, 0, 5, 100, 100, O, {FR}, 49, 5, true},
        {"state 0 waits", 0, 0, 4, 0, 5, 100, 100, O, {}, 0, 5, true},
        {"state 1 waits", 1, 0, 4, 0, 5, 100, 100, O, {}, 1, 5, true},
        {"state 0: fight start", 0, 1, 4, 0, 5, 100, 100, O, {RS, SP}, 16, 0, true},
        {"state 1: rest start", 1, 1, 4, 0, 5, 100, 100, O, {RS, SP}, 18, 0, true},
        {"state 16: timer counted", 16, 1, 4, 0, 5, 100, 100, O, {AP, EA, DECIDE, GU}, 16, 4, true},
        {"state 16: timer 0, retarget",
         16,
         1,
         4,
         0,
         0,
         100,
         100,
         O,
         {EC, AP, EA, DECIDE, GU},
         16,
         0x4FF,
         true},
        {"state 16: no opponent, no decision, no guard", 16, 1, 4, 0, 5, 100, 100, 0, {AP, EA}, 16, 4, true},
        {"state 17: the second service", 17, 1, 4, 0, 5, 100, 100, O, {AP2, EA, DECIDE, GU}, 17, 4, true},
        {"state 17: no opponent", 17, 1, 4, 0, 5, 100, 100, 0, {AP2, EA}, 17, 4, true},
        {"state 19: 50 of 100 stays", 19, 1, 4, 0, 5, 50, 100, O, {AP, EA, DECIDE, GU}, 19, 4, true},
        {"state 19: 49 of 100 retreats", 19, 1, 4, 0, 5, 49, 100, O, {}, 32, 5, true},
        {"state 19: 3 of 7 stays", 19, 1, 4, 0, 5, 3, 7, O, {AP, EA, DECIDE, GU}, 19, 4, true},
        {"state 19: 2 of 7 retreats", 19, 1, 4, 0, 5, 2, 7, O, {}, 32, 5, true},
        {"state 19: -4 of -7 retreats", 19, 1, 4, 0, 5, -4, -7, O, {}, 32, 5, true},
        {"state 19: -3 of -7 stays", 19, 1, 4, 0, 5, -3, -7, O, {AP, EA, DECIDE, GU}, 19, 4, true},
        {"state 19, actor not yet running: fights",
         19,
         0,
         4,
         0,
         5,
         2,
         7,
         O,
         {AP, EA, DECIDE, GU},
         19,
         4,
         true},
        {"state 2: the pads only", 2, 1, 4, 0, 5, 100, 100, O, {}, 2, 5, true},
        {"state 20: the pads only", 20, 1, 4, 0, 5, 100, 100, O, {}, 20, 5, true},
        {"state 33: the pads only", 33, 1, 4, 0, 5, 100, 100, O, {}, 33, 5, true},
        {"state 50: the pads only", 50, 1, 4, 0, 5, 100, 100, O, {}, 50, 5, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(h.at.m);
        rig(f, h, r.state, r.actor_state);
        f.put16(A + act::RUN, r.actor_run);
        f.put8(k0::STORY_EVENT, r.scene);
        f.put16(R + ctl::RETARGET, (uint16_t)r.timer);
        if (r.timer == 0) f.put32(R + ctl::TARGET, 0);  // the new target alone starts the input service
        f.put16(A + act::POINTS, (uint16_t)r.points);
        f.put16(A + act::POINTS_MAX, (uint16_t)r.points_max);
        // Replaces the default opponent, so a row can have none. An opponent of 0 ends the
        // fighting step after the search, before the decision and the guard reaction.
        f.stub_ret(game::F_0606EA28, r.opponent);
        // Fixes the draw, which makes the renewed timer 0x4FF in the row that starts with 0.
        f.random_script({0xFFFF});
        f.run(h.at.at(HEAD));
        EXPECT_EQ(called(f, h), names(r.calls));
        // The searches and the two set-up calls take the actor; the input services, the decision,
        // the guard reaction and the release take the control record.
        for (const call_rec &k : f.calls) {
            if (k.addr == k0::F_06012336) continue;
            const bool on_actor = k.addr == EC || k.addr == EA || k.addr == RS || k.addr == SP;
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(on_actor ? A : R)) << gt_hex(k.addr);
        }
        EXPECT_EQ(f.get16(R + ctl::STATE), r.state_after);
        EXPECT_EQ((int16_t)f.get16(R + ctl::RETARGET), r.timer_after);
        // Where the step stopped early the three words must still hold their own values, so a
        // partial clearing fails as well.
        EXPECT_EQ(f.get16(A + act::HELD), r.pads_cleared ? 0u : 0x1111u);
        EXPECT_EQ(f.get16(A + act::PRESSED), r.pads_cleared ? 0u : 0x2222u);
        EXPECT_EQ(f.get16(A + act::CHANGED), r.pads_cleared ? 0u : 0x3333u);
        if (r.timer == 0) {
            EXPECT_EQ(f.get32(R + ctl::TARGET), T);
        }
        // More than two calls means a fighting step that found an opponent. The set-up and release
        // rows make fewer and leave OPPONENT alone; the tail case covers a search that finds
        // nobody.
        if (r.calls.size() > 2) {
            EXPECT_EQ(gt_hex(f.get32(R + ctl::OPPONENT)), gt_hex(r.opponent));
        }
        // The fight start leaves byte 285 as it found it, here the filling 0x11, while the rest
        // start below sets it to 1.
        if (r.state_after == 16 && r.state == 0) {
            EXPECT_EQ(f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(f.get8(A + act::MOTION), 1u);
            EXPECT_EQ(f.get8(A + 285), 0x11u);
        }
        // A resting actor gets action 64 together with the two flags. The wake-up clears byte 285
        // again.
        if (r.state_after == 18) {
            EXPECT_EQ(f.get8(A + act::ACTION), 64u);
            EXPECT_EQ(f.get8(A + act::MOTION), 1u);
            EXPECT_EQ(f.get8(A + 285), 1u);
            EXPECT_EQ(f.get8(A + act::BOUNDS_OFF), 1u);
        }
        // Whatever path a row takes, the step may write to the actor and the control record and
        // nowhere else in RAM, so the opponent's record in particular stays as it was.
        f.expect_ram_only({{A, A + 440}, {R, R + 36}});
    }
}

// The rest: the end behind the left edge (the right edge does not count), the wake-up test, the turn
// and the object over the actor with the holder's values.
inline void wake_up(const holder &h) {
    // dz is the opponent's depth relative to the actor's. marker is what the allocation returns, 0
    // standing for no free records.
    struct row {
        const char *name;
        int32_t x, ox, dz;
        uint8_t action;
        uint32_t opponent, marker;
        uint16_t state_after, actor_state_after;
        bool woken;
        uint8_t facing_after;
    };
    // 768.0 - 256.0 = 512.0, the last X at which a resting actor is kept; one unit less, 1/65536,
    // ends it.
    const int32_t X = 0x04000000, edge_end = 0x03000000 - 256 * U;
    // The limits 160.0 and 48.0 are exclusive. Any action but 64 counts as disturbed and wakes the
    // actor at any distance, though not without an opponent, for there would be nobody to turn to.
    // In the row past the edge the opponent is one unit away and the actor still ends, so the edge
    // is tested before the wake-up.
    const row rows[] = {
        {"far away: keeps resting", X, X + 200 * U, 0, 64, O, M, 18, 1, false, 0x11},
        {"exactly 160.0 in X: not near", X, X + 160 * U, 0, 64, O, M, 18, 1, false, 0x11},
        {"near in X, exactly 48.0 in depth: not near", X, X + 100 * U, 48 * U, 64, O, M, 18, 1, false, 0x11},
        {"near: wakes facing right", X, X + 100 * U, 47 * U, 64, O, M, 17, 1, true, 0},
        {"just within 160.0 and 48.0: wakes", X, X + 160 * U - 1, 48 * U - 1, 64, O, M, 17, 1, true, 0},
        {"near on the left: faces left", X, X - 159 * U, 0, 64, O, M, 17, 1, true, 1},
        {"at the same X: faces right", X, X, 0, 64, O, M, 17, 1, true, 0},
        {"disturbed far away: wakes", X, X - 300 * U, 0, 50, O, M, 17, 1, true, 1},
        {"no opponent: nothing", X, X, 0, 50, 0, M, 18, 1, false, 0x11},
        {"no free records: woken, no marker", X, X + 10 * U, 0, 64, O, 0, 17, 1, true, 0},
        {"exactly 256.0 behind the edge stays", edge_end, edge_end + 300 * U, 0, 64, O, M, 18, 1, false,
         0x11},
        {"past 256.0 behind the edge: ended", edge_end - 1, edge_end, 0, 64, O, M, 48, 2, false, 0x11},
        {"far past the right edge: rests on", 0x04400000 + 300 * U, 0x06000000 + 300 * U, 0, 64, O, M, 18, 1,
         false, 0x11},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(h.at.m);
        rig(f, h, 18, 1);
        f.put32(A + act::X, (uint32_t)r.x);
        f.put32(O + act::X, (uint32_t)r.ox);
        f.put32(O + act::DEPTH, 0x00200000u + (uint32_t)r.dz);
        f.put8(A + act::ACTION, r.action);
        // Byte 285 as the rest start leaves it, so that waking must be seen to clear it.
        f.put8(A + 285, 1);
        f.stub_ret(game::F_0606EA28, r.opponent);
        f.stub_ret(k0::F_06009478, r.marker);
        f.run(h.at.at(HEAD));
        EXPECT_EQ(f.get16(R + ctl::STATE), r.state_after);
        EXPECT_EQ(f.get16(A + act::STATE), r.actor_state_after);
        EXPECT_EQ(f.get8(A + act::FACING), r.facing_after);
        // Waking asks for records once, whether or not it gets them.
        EXPECT_EQ(calls_at(f, k0::F_06009478).size(), r.woken ? 1u : 0u);
        // With no opponent there is no record to read a position from, so the step has to stop
        // before it measures a distance.
        if (!r.opponent) {
            EXPECT_TRUE(calls_at(f, k0::F_0601BBBC).empty()) << "no distance without an opponent";
        }
        // An ended rest makes no calls at all, since the edge test comes first; one that goes on
        // makes the single opponent search.
        if (!r.woken) {
            EXPECT_EQ(f.get8(A + act::ACTION), r.action);
            EXPECT_EQ(f.get8(A + 285), 1u);
            EXPECT_EQ(called(f, h), r.state_after == 48 ? "" : names({EA}));
            continue;
        }
        EXPECT_EQ(f.get8(A + act::ACTION), 3u);
        EXPECT_EQ(f.get8(A + act::MOTION), 2u);
        EXPECT_EQ(f.get8(A + 285), 0u);
        // One search serves the range test and the stored opponent: the call lists below have it
        // just once.
        EXPECT_EQ(f.get32(R + ctl::OPPONENT), O);
        // The object needs 0xD4 = 212 bytes, passed to the size routine, whose answer of 2 goes on
        // to the allocation as its record count.
        const call_rec alloc = calls_at(f, k0::F_06009478)[0];
        EXPECT_EQ(calls_at(f, k0::F_060094F4)[0].r[4], 0xD4u);
        EXPECT_EQ(alloc.r[4], 0xB0u);
        EXPECT_EQ(alloc.r[5], 0x210u);
        EXPECT_EQ(alloc.r[6], 2u);
        EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(game::F_060776F8));
        // With no records free the actor still wakes, but none of the clearing calls follow and
        // nothing is written outside the actor and the control record.
        if (r.marker == 0) {
            EXPECT_EQ(called(f, h), names({EA, RS, SP, k0::F_060094F4, k0::F_06009478}));
            f.expect_ram_only({{A, A + 440}, {R, R + 36}});
            continue;
        }
        EXPECT_EQ(called(f, h), names({EA, RS, SP, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC,
                                       game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}));
        // The object's four parts begin at offsets 0, 76, 100 and 120, and each clearing routine
        // gets the address of its own part. They must run before the fields are filled in, or they
        // could wipe them.
        EXPECT_EQ(calls_at(f, game::F_0606CCFC)[0].r[4], M);
        EXPECT_EQ(calls_at(f, game::F_0606CD04)[0].r[4], M + 76);
        EXPECT_EQ(calls_at(f, game::F_0606CD3A)[0].r[4], M + 100);
        EXPECT_EQ(calls_at(f, game::F_0606CD5C)[0].r[4], M + 120);
        EXPECT_EQ(f.get8(M + 186), 0u);
        EXPECT_EQ(f.get8(M + 91), h.pattern);
        EXPECT_EQ(f.get16(M + 180), h.count);
        EXPECT_EQ(f.get16(M + 160), h.colour);
        EXPECT_EQ(f.get32(M + 124), (uint32_t)r.x);
        // The object is placed 72.0 from the actor's height: 128.0 - 72.0 = 56.0, which is
        // 0x00380000. X and depth are the actor's own.
        EXPECT_EQ(gt_hex(f.get32(M + 128)), gt_hex(0x00800000u - 72u * U));
        EXPECT_EQ(f.get32(M + 132), 0x00200000u);
        for (uint32_t o = 136; o <= 156; o += 4) EXPECT_EQ(f.get32(M + o), 0u) << o;
        EXPECT_EQ(f.get16(M + 164), 0x0100u);
        EXPECT_EQ(f.get8(M + 187), 0u);
        EXPECT_EQ(f.get16(M + 174), 4u);
        // Byte 185 lies inside the range allowed below, so it needs a check of its own: it keeps
        // the filling, because the fields around it are written at their own widths.
        EXPECT_EQ(f.get8(M + 185), 0x22u);
        // The ends of the ranges are exclusive. In the object just byte 91 and bytes 124 to 187
        // may change while the clearing routines are stubbed.
        f.expect_ram_only({{A, A + 440}, {R, R + 36}, {M + 91, M + 92}, {M + 124, M + 188}});
    }
}

// The retreat: the run away (re)started from action 16, the ends 256.0 past either edge, the turn
// away from a near opponent only while running.
inline void retreat(const holder &h) {
    // action_after is 65 once the run is on. facing_after is the filling 0x11 where no turn is
    // expected.
    struct row {
        const char *name;
        uint8_t action;
        int32_t x, ox, dz;
        uint32_t opponent;
        uint16_t state_after;
        uint8_t action_after, facing_after;
    };
    // An actor is kept up to 1088.0 + 256.0 = 1344.0 on the right and down to 512.0 on the left,
    // both included. Unlike the rest, the retreat ends past either edge.
    const int32_t X = 0x04000000, right_end = 0x04400000 + 256 * U, left_end = 0x03000000 - 256 * U;
    // The turn needs action 65 and an opponent nearer than 128.0 in X and 48.0 in depth. An
    // opponent at smaller X gives facing 0, otherwise 1, so the same X gives 1, whereas the
    // wake-up gives 0 there. An actor in action 40 is not turned even with the opponent 10.0 away.
    const row rows[] = {
        {"from action 16: the run starts", 16, X, X + 200 * U, 0, O, 32, 65, 0x11},
        {"running, near on the right: faces left", 65, X, X + 127 * U, 47 * U, O, 32, 65, 1},
        {"running, near on the left: faces right", 65, X, X - 100 * U, 0, O, 32, 65, 0},
        {"running, same X: faces left", 65, X, X, 0, O, 32, 65, 1},
        {"exactly 128.0 in X: no turn", 65, X, X + 128 * U, 0, O, 32, 65, 0x11},
        {"exactly 48.0 in depth: no turn", 65, X, X + 10 * U, 48 * U, O, 32, 65, 0x11},
        {"hit reaction: no turn", 40, X, X + 10 * U, 0, O, 32, 40, 0x11},
        {"no opponent", 65, X, X, 0, 0, 32, 65, 0x11},
        {"exactly 256.0 past the right edge stays", 65, right_end, X, 0, 0, 32, 65, 0x11},
        {"past the right edge: ended", 65, right_end + 1, X, 0, O, 48, 65, 0x11},
        {"past the left edge: ended", 65, left_end - 1, X, 0, O, 48, 65, 0x11},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(h.at.m);
        rig(f, h, 32, 1);
        f.put8(A + act::ACTION, r.action);
        f.put32(A + act::X, (uint32_t)r.x);
        f.put32(O + act::X, (uint32_t)r.ox);
        f.put32(O + act::DEPTH, 0x00200000u + (uint32_t)r.dz);
        f.stub_ret(game::F_0606EA28, r.opponent);
        f.run(h.at.at(HEAD));
        EXPECT_EQ(f.get16(R + ctl::STATE), r.state_after);
        // The task's state 48 and the actor's state 2 are set in the same step; the release
        // follows on a later frame.
        EXPECT_EQ(f.get16(A + act::STATE), r.state_after == 48 ? 2u : 1u);
        EXPECT_EQ(f.get8(A + act::ACTION), r.action_after);
        EXPECT_EQ(f.get8(A + act::FACING), r.facing_after);
        EXPECT_EQ(calls_at(f, game::F_0606C5F0).size(), r.action == 16 ? 1u : 0u);
        if (!r.opponent) {
            EXPECT_TRUE(calls_at(f, k0::F_0601BBBC).empty()) << "no distance without an opponent";
        }
        // The speed is 3.0. These fields belong to the start of the run, so an actor already in
        // action 65 must keep its BOUNDS_OFF, seen as the filling 0x11.
        if (r.action == 16) {
            EXPECT_EQ(f.get8(A + act::MOTION), 1u);
            EXPECT_EQ(f.get8(A + act::BOUNDS_OFF), 1u);
            EXPECT_EQ(f.get32(A + act::VX), 0x00030000u);
        } else {
            EXPECT_EQ(f.get8(A + act::BOUNDS_OFF), 0x11u);
        }
    }
}

// Every call's return point, at the holder's shift: each path of the routine once.
inline void return_points(const holder &h) {
    // A row's position and action are chosen so that the step goes as far as it can. prs has one
    // entry for each logged call, here including random draws and absolute values.
    struct row {
        const char *name;
        uint16_t state;
        int16_t timer;
        uint8_t action;
        int32_t ox;
        std::vector<uint32_t> prs;  // the model's return points of the calls, in order (0: a tail jump)
    };
    // The same two calls are made from different places: a holder that searches in the tail
    // returns to 0609A8F8 and 0609A904, the other to addresses right after the input step.
    const uint32_t search = h.search_in_tail ? 0x0609A8F8u : 0x0609A6FAu;
    const uint32_t decide = h.search_in_tail ? 0x0609A904u : 0x0609A706u;
    // State 16 with timer 0 gives six calls: target search, draw, input service, opponent search,
    // decision and guard reaction. The woken row has the opponent at the actor's own X, so both
    // distances are measured and all eleven calls up to the fourth clearing are made. State 32
    // from action 16 starts the run and measures both distances in the same frame.
    const row rows[] = {
        {"state 0", 0, 5, 64, 0x06000000, {0x0609A61C, 0x0609A622}},
        {"state 1", 1, 5, 64, 0x06000000, {0x0609A64E, 0x0609A654}},
        {"state 16, retarget",
         16,
         0,
         64,
         0x06000000,
         {0x0609A6D2, 0x0609A6DC, 0x0609A6F2, search, decide, 0}},
        {"state 17", 17, 5, 64, 0x06000000, {0x0609A6F2, search, decide, 0}},
        {"state 19", 19, 5, 64, 0x06000000, {0x0609A6F2, search, decide, 0}},
        {"state 18, woken",
         18,
         5,
         64,
         0x04000000,
         {0x0609A746, 0x0609A75C, 0x0609A770, 0x0609A79E, 0x0609A7A4, 0x0609A7C0, 0x0609A7CA, 0x0609A7D8,
          0x0609A7E0, 0x0609A7E8, 0x0609A7F0}},
        {"state 32, the run and the turn",
         32,
         5,
         16,
         0x04000000,
         {0x0609A836, 0x0609A83C, 0x0609A878, 0x0609A892, 0x0609A8A2}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(h.at.m);
        rig(f, h, r.state, 1);
        f.put16(R + ctl::RETARGET, (uint16_t)r.timer);
        f.put8(A + act::ACTION, r.action);
        f.put32(O + act::X, (uint32_t)r.ox);
        f.random_script({0xFFFF});
        f.run(h.at.at(HEAD));
        // The sizes must agree before the loop, which indexes the logged calls by the expected
        // ones.
        ASSERT_EQ(f.calls.size(), r.prs.size());
        // An expected 0 stands for the routine's own return address: the last call is a tail jump
        // made after the frame was popped. The others move with the module.
        for (size_t i = 0; i < r.prs.size(); ++i)
            EXPECT_EQ(gt_hex(f.calls[i].pr), gt_hex(r.prs[i] ? h.at.at(r.prs[i]) : SH2_SENTINEL_PR))
                << i << " " << gt_hex(f.calls[i].addr);
    }
}

// The tail (0609A8F0), entered with the frame pushed: R10 searches, R13 is the record; the decision
// and the guard reaction by a tail jump, the frame popped.
inline void tail(const holder &h) {
    // An address of no special meaning with a stub behind it. It shows that the tail calls
    // whatever R10 holds and has no search of its own built in.
    constexpr uint32_t SEARCH = 0x06061230u;
    // The registers in the order the routine's entry pushes them, PR last. The tail pops this same
    // set, so the two lists have to agree.
    const sh2_saves s{14, 13, 12, 11, 10, 9, 8, SH2_PR};
    for (uint32_t opponent : {O, 0u}) {
        SCOPED_TRACE(opponent ? "an opponent" : "no opponent");
        guest_fixture f(h.at.m);
        rig(f, h, 19, 1);
        f.stub_ret(SEARCH, opponent);
        // Builds the frame by hand, as the tail is entered halfway through the routine. The eight
        // registers take 32 bytes; the first one pushed, R14, lies highest at offset 28, and PR
        // lowest at offset 0 with the return address that ends the run.
        f.c.r[15] -= 4 * s.n;
        for (int i = 0; i < s.n; ++i)
            f.put32(f.c.r[15] + 4 * (s.n - 1 - i), s.code[i] == SH2_PR ? SH2_SENTINEL_PR : 0);
        f.c.r[13] = R, f.c.r[14] = A, f.c.r[10] = SEARCH;
        f.run_raw(h.at.at(TAIL));
        // Without an opponent the tail returns after its search; with one it goes on to the
        // decision and then the guard reaction.
        EXPECT_EQ(called(f, h), opponent ? names({SEARCH, DECIDE, GU}) : names({SEARCH}));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(h.at.at(0x0609A8F8u)));
        // The stack pointer is back at the top on both ways out, so the early return has to pop
        // the frame just as the tail jump does.
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(f.get32(R + ctl::OPPONENT)), gt_hex(opponent));
        if (!opponent) continue;
        // The search was given the actor, but both later calls take the control record, which the
        // tail has in R13.
        EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(R));
        EXPECT_EQ(gt_hex(f.calls[1].pr), gt_hex(h.at.at(0x0609A904u)));
        EXPECT_EQ(gt_hex(f.calls[2].r[4]), gt_hex(R));
        EXPECT_EQ(gt_hex(f.calls[2].pr), gt_hex(SH2_SENTINEL_PR)) << "the guard reaction by a tail jump";
    }
}

}  // namespace stage_rest_control_cases
