// The control tasks' rig: a task record driving one actor against one opponent, GAME.BIN's steps stubbed
// (the random and nearest opponent as set), the absolute value as the kernel computes it, the draws
// scripted, and the task's choice stubbed (0: run natively).
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "st241_rig.h"

constexpr uint32_t CONTROL_TASK = 0x060C3000u, CONTROL_ACTOR = 0x060C1000u, CONTROL_FOE = 0x060C2000u;

struct st241_control_rig {
    guest_fixture f{&st241_module};
    uint32_t target = CONTROL_FOE, nearest = CONTROL_FOE;
    std::vector<uint32_t> draws;  // the random numbers, in order; one more draw fails
    size_t drawn = 0;
    explicit st241_control_rig(uint32_t choice) {
        f.fill(CONTROL_TASK, CONTROL_TASK + 128, 0);
        f.fill(CONTROL_ACTOR, CONTROL_ACTOR + 440, 0xEE);
        f.fill(CONTROL_FOE, CONTROL_FOE + 440, 0);
        f.put32(CONTROL_TASK + ctl::ACTOR, CONTROL_ACTOR);
        f.put32(CONTROL_TASK + ctl::OPPONENT, CONTROL_FOE);
        f.put16(CONTROL_ACTOR + act::RUN, 4);
        f.put16(CONTROL_ACTOR + act::STATE, 1);
        f.put8(k0::STORY_EVENT, 0);
        for (uint32_t s :
             {game::F_0606C5F0, game::F_0606C70E, game::F_0606CBF8, k0::F_060093FA, game::F_0606EEFE})
            f.stub(s);
        if (choice) f.stub(choice, [](sh2_ctx &c) { c.r[4] = 0; });  // R4 not kept
        f.stub(game::F_0606ECF2, [this](sh2_ctx &c) { c.r[0] = target; });
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = nearest; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            if (drawn < draws.size()) {
                c.r[0] = draws[drawn++];
            } else {
                ADD_FAILURE() << "a draw past the script";
                c.r[0] = 0;
            }
        });
        f.c.r[4] = CONTROL_TASK;
    }
    std::vector<uint32_t> order() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_06012336 && c.addr != k0::F_0601BBBC) v.push_back(c.addr);
        return v;
    }
};
