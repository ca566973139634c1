// Cases of the computer-control task of ST092.BIN's kind A, which ST092.BIN holds at the model's
// addresses and ST162.BIN (its kind A) 0xB68 lower (guest/common/stage_held_st092_kind_a_control.cpp):
// the end once the actor is gone (also while the event holds the task), the standstill while the event
// runs, the cleared pad words, the start, the retarget countdown and the hand-over to the attack chooser
// and the guard reaction. Each module's test names its module and shift; the addresses are the model's.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_kind_a_control_cases {

// `task` and `chooser`: the model's addresses of the task and of the attack chooser it calls (another
// kind's task of the same family names its own).
inline void states(const stage_held_at &kind, uint32_t task = 0x0609B954u, uint32_t chooser = 0x0609BA60u) {
    constexpr uint32_t C = 0x060C3000u, A = 0x060C1000u, T = 0x060C1400u, O = 0x060C1800u;
    struct row {
        const char *name;
        uint16_t state, run, actor_state, retarget;
        uint8_t event;
        uint32_t target, nearest;  // what the random and nearest opponent searches find
        uint16_t new_state, new_retarget;
        bool cleared;                 // the pad words cleared
        std::vector<uint32_t> calls;  // in order, the tail jump last
    };
    const uint32_t FREE = k0::F_060093FA, RESET = game::F_0606C5F0, RANDOM_OPP = game::F_0606ECF2,
                   DRAW = k0::F_06012336, STEER = game::F_0606C70E, NEAREST = game::F_0606EA28,
                   DECIDE = kind.at(chooser), GUARD = game::F_0606CBF8;
    // The draw is 0x1634: the countdown becomes 0x0434.
    // clang-format off
    const row rows[] = {
        {"actor's record free: ending, freed", 16, 0, 1, 9, 0, 0, 0, 49, 9, false, {FREE}},
        {"actor ending while the event holds: freed all the same", 16, 4, 2, 9, 1, 0, 0, 49, 9, false, {FREE}},
        {"actor state 3 from the start state", 0, 4, 3, 9, 0, 0, 0, 49, 9, false, {FREE}},
        {"ending while the event holds: nothing", 48, 0, 1, 9, 1, 0, 0, 48, 9, false, {}},
        {"ending: freed, the pad words cleared", 48, 4, 1, 9, 0, 0, 0, 49, 9, true, {FREE}},
        {"freeing", 49, 4, 1, 9, 0, 0, 0, 49, 9, true, {FREE}},
        {"event running: nothing", 16, 4, 1, 9, 0x80, T, O, 16, 9, false, {}},
        {"start waits for the actor", 0, 4, 0, 9, 0, 0, 0, 0, 9, true, {}},
        {"start", 0, 4, 1, 9, 0, 0, 0, 16, 0, true, {RESET}},
        {"run down: new target, steered, no opponent near", 16, 4, 1, 0, 0, T, 0, 16, 0x0434, true,
         {RANDOM_OPP, DRAW, STEER, NEAREST}},
        {"negative countdown is run down; no target found", 16, 4, 1, 0xFFFF, 0, 0, O, 16, 0x0434, true,
         {RANDOM_OPP, DRAW, NEAREST, DECIDE, GUARD}},
        {"counting down, no target kept", 16, 4, 1, 5, 0, 0, O, 16, 4, true, {NEAREST, DECIDE, GUARD}},
        {"other state idles", 17, 4, 1, 5, 0, T, O, 17, 5, true, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{kind.m};
        f.fill(C, C + 36, 0);
        f.fill(A, A + 440, 0);
        f.put32(C + ctl::ACTOR, A);
        f.put16(C + ctl::STATE, w.state);
        f.put16(C + ctl::RETARGET, w.retarget);
        f.put32(C + ctl::TARGET, 0);
        f.put32(C + ctl::OPPONENT, 0x5555);
        f.put16(A + act::RUN, w.run);
        f.put16(A + act::STATE, w.actor_state);
        f.put8(A + act::ACTION, 0x77);
        f.put8(A + act::MOTION, 0x77);
        f.put32(A + act::VX, 0x77);
        f.put32(A + act::VHEIGHT, 0x77);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, 0x7777);
        f.put8(k0::STORY_EVENT, w.event);
        f.random_script({0x1634});
        f.stub(game::F_0606C5F0);
        f.stub_ret(game::F_0606ECF2, w.target);
        f.stub(game::F_0606C70E);
        f.stub_ret(game::F_0606EA28, w.nearest);
        f.stub(kind.at(chooser), [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });  // the argument spent
        f.stub(game::F_0606CBF8);
        f.stub(k0::F_060093FA);
        f.c.r[4] = C;
        f.run(kind.at(task));
        std::vector<uint32_t> seen;
        for (const call_rec &c : f.calls) {
            seen.push_back(c.addr);
            if (c.addr == STEER || c.addr == DECIDE || c.addr == GUARD || c.addr == FREE) {
                EXPECT_EQ(c.r[4], C);
            }
            if (c.addr == RESET || c.addr == RANDOM_OPP || c.addr == NEAREST) {
                EXPECT_EQ(c.r[4], A);
            }
        }
        EXPECT_EQ(seen, w.calls);
        EXPECT_EQ(f.get16(C + ctl::STATE), w.new_state);
        EXPECT_EQ(f.get16(C + ctl::RETARGET), w.new_retarget);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED})
            EXPECT_EQ(f.get16(A + p), w.cleared ? 0u : 0x7777u);
        const bool searched = std::find(w.calls.begin(), w.calls.end(), NEAREST) != w.calls.end();
        EXPECT_EQ(f.get32(C + ctl::OPPONENT), searched ? w.nearest : 0x5555u);
        const bool retargeted = std::find(w.calls.begin(), w.calls.end(), RANDOM_OPP) != w.calls.end();
        EXPECT_EQ(f.get32(C + ctl::TARGET), retargeted ? w.target : 0u);
        const bool started = w.calls == std::vector<uint32_t>{RESET};
        EXPECT_EQ(f.get8(A + act::ACTION), started ? 16u : 0x77u);
        EXPECT_EQ(f.get8(A + act::MOTION), started ? 2u : 0x77u);
        EXPECT_EQ(f.get32(A + act::VX), started ? 0u : 0x77u);
        EXPECT_EQ(f.get32(A + act::VHEIGHT), started ? 0u : 0x77u);
    }
}

}  // namespace stage_kind_a_control_cases
