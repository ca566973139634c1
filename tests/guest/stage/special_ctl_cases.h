// The control task of ST051.BIN's special fighter and ST05VS.BIN's kind B (one routine at each module's
// addresses): its states, the end and suspension tests, the pad clear and the running step, over both
// modules. Each module's test names its handler and attack choice and runs these cases.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

struct special_ctl {
    const sh2_module *m;
    uint32_t handler;
    uint32_t choice;
};

namespace special_ctl_cases {

constexpr uint32_t A = 0x060C1000u;  // the fighter
constexpr uint32_t T = 0x060C1800u;  // the control task
constexpr uint32_t TARGET = 0x060C2000u, OPP = 0x060C2400u;
constexpr uint32_t WORD = 0xEEEEu;  // the pad words before the call

// A running fighter with old pad words, a task in `state`; the callees stubbed: the random opponent
// and the nearest answer `target` and `opp`, the random numbers `randoms`.
struct rig {
    guest_fixture f;
    const special_ctl &k;
    std::vector<uint32_t> randoms;
    size_t drawn = 0;
    rig(const special_ctl &k_, uint16_t state, uint32_t target = TARGET, uint32_t opp = OPP)
        : f(k_.m), k(k_) {
        f.fill(A, A + 440, 0x11);
        f.fill(T, T + 128, 0);
        f.put16(A + act::RUN, 3);
        f.put16(A + act::STATE, 1);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + o, WORD);
        f.put16(T + ctl::RUN, 1);
        f.put16(T + ctl::STATE, state);
        f.put32(T + ctl::ACTOR, A);
        f.put8(k0::STORY_EVENT, 0);
        f.stub_ret(game::F_0606ECF2, target);
        f.stub_ret(game::F_0606EA28, opp);
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            if (drawn >= randoms.size()) ADD_FAILURE() << "random draw " << drawn + 1 << " beyond the script";
            c.r[0] = drawn < randoms.size() ? randoms[drawn] : 0;
            ++drawn;
        });
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C70E, k.choice, game::F_0606CBF8, k0::F_060093FA})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_06012336) v.push_back(c.addr);
        return v;
    }
    const call_rec &call(uint32_t addr) const {
        for (const call_rec &c : f.calls)
            if (c.addr == addr) return c;
        static call_rec none{};
        ADD_FAILURE() << "no call to " << gt_hex(addr);
        return none;
    }
    void run() {
        f.c.r[4] = T;
        f.run(k.handler);
    }
    bool pads_cleared() const {
        return f.get16(A + act::HELD) == 0 && f.get16(A + act::PRESSED) == 0 &&
               f.get16(A + act::CHANGED) == 0;
    }
    bool pads_kept() const {
        return f.get16(A + act::HELD) == WORD && f.get16(A + act::PRESSED) == WORD &&
               f.get16(A + act::CHANGED) == WORD;
    }
};

using V = std::vector<uint32_t>;

// The end of the control: a fighter gone or past running, in any state below 48, frees the record in the
// same call (state 49 first) without touching the fighter; 48 and 49 free it too.
inline void ending(const special_ctl &k) {
    struct row {
        const char *name;
        uint16_t state, run, astate;
        uint8_t event;
    };
    const row rows[] = {
        {"a freed fighter on the first call", 0, 0, 0, 0},
        {"a fighter leaving while running", 16, 3, 2, 0},
        {"task state 3 of the fighter", 16, 3, 3, 0},
        {"the end test runs while suspended", 16, 3, 2, 1},
        {"an unknown state ends as well", 5, 0, 1, 0},
        {"state 48", 48, 3, 1, 0},
        {"state 49", 49, 3, 1, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k, w.state);
        r.f.put16(A + act::RUN, w.run);
        r.f.put16(A + act::STATE, w.astate);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.run();
        EXPECT_EQ(r.called(), V{k0::F_060093FA});
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(T));
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(r.f.get16(T + ctl::STATE), 49u);
        if (w.state < 48) {
            EXPECT_TRUE(r.pads_kept());
        } else {
            EXPECT_TRUE(r.pads_cleared());
        }
    }
}

// The suspension byte: nothing, not even the pad clear; other states clear the pads and do nothing else.
inline void idle_states(const special_ctl &k) {
    {
        SCOPED_TRACE("suspended");
        rig r(k, 16);
        r.f.put8(k0::STORY_EVENT, 2);
        r.run();
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_TRUE(r.pads_kept());
        EXPECT_EQ(r.f.get16(T + ctl::STATE), 16u);
    }
    for (uint16_t state : {1, 15, 17, 47}) {
        SCOPED_TRACE(state);
        rig r(k, state);
        r.run();
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_TRUE(r.pads_cleared());
        EXPECT_EQ(r.f.get16(T + ctl::STATE), state);
    }
    {
        SCOPED_TRACE("state 0 waits for the fighter's start");
        rig r(k, 0);
        r.f.put16(A + act::STATE, 0);
        r.f.put16(T + ctl::RETARGET, 7);
        r.run();
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_TRUE(r.pads_cleared());
        EXPECT_EQ(r.f.get16(T + ctl::STATE), 0u);
        EXPECT_EQ(r.f.get16(T + ctl::RETARGET), 7u);
    }
}

// State 0 with the fighter started: the take-over (standing, mode 2, still) and state 16.
inline void take_over(const special_ctl &k) {
    rig r(k, 0);
    r.f.put16(T + ctl::RETARGET, 7);
    r.run();
    EXPECT_EQ(r.called(), V{game::F_0606C5F0});
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
    EXPECT_TRUE(r.pads_cleared());
    EXPECT_EQ(r.f.get8(A + act::ACTION), 16u);
    EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
    EXPECT_EQ(r.f.get32(A + act::VX), 0u);
    EXPECT_EQ(r.f.get32(A + act::VHEIGHT), 0u);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::VDEPTH)), gt_hex(0x11111111u));
    EXPECT_EQ(r.f.get16(T + ctl::RETARGET), 0u);
    EXPECT_EQ(r.f.get16(T + ctl::STATE), 16u);
}

// The running state: the countdown or a new target with a new countdown, the steering toward a target,
// the nearest opponent, the attack choice and the guard reaction by a tail jump.
inline void running(const special_ctl &k) {
    struct row {
        const char *name;
        uint16_t countdown;
        uint32_t old_target, target, opp;
        std::vector<uint32_t> randoms;
        V calls;
        uint32_t target_after;
        uint16_t countdown_after;
    };
    const uint32_t C = k.choice;
    const row rows[] = {
        {"the first frame draws at once",
         0,
         0,
         TARGET,
         OPP,
         {0x1634},
         {game::F_0606ECF2, game::F_0606C70E, game::F_0606EA28, C, game::F_0606CBF8},
         TARGET,
         0x0434},
        {"a countdown of 0 drawn",
         0,
         0,
         TARGET,
         OPP,
         {0xB00},
         {game::F_0606ECF2, game::F_0606C70E, game::F_0606EA28, C, game::F_0606CBF8},
         TARGET,
         0},
        {"the countdown runs",
         5,
         TARGET,
         0,
         OPP,
         {},
         {game::F_0606C70E, game::F_0606EA28, C, game::F_0606CBF8},
         TARGET,
         4},
        {"a negative countdown draws",
         0xFFFF,
         TARGET,
         0,
         OPP,
         {0x4FF},
         {game::F_0606ECF2, game::F_0606EA28, C, game::F_0606CBF8},
         0,
         0x4FF},
        {"no target: no steering", 1, 0, TARGET, OPP, {}, {game::F_0606EA28, C, game::F_0606CBF8}, 0, 0},
        {"no opponent: steering only", 3, TARGET, 0, 0, {}, {game::F_0606C70E, game::F_0606EA28}, TARGET, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k, 16, w.target, w.opp);
        r.randoms = w.randoms;
        r.f.put16(T + ctl::RETARGET, w.countdown);
        r.f.put32(T + ctl::TARGET, w.old_target);
        r.f.put32(T + ctl::OPPONENT, 0x12345678u);
        r.run();
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(r.drawn, w.randoms.size());
        EXPECT_TRUE(r.pads_cleared());
        EXPECT_EQ(gt_hex(r.f.get32(T + ctl::TARGET)), gt_hex(w.target_after));
        EXPECT_EQ(r.f.get16(T + ctl::RETARGET), w.countdown_after);
        EXPECT_EQ(gt_hex(r.f.get32(T + ctl::OPPONENT)), gt_hex(w.opp));
        for (const call_rec &c : r.f.calls) {
            const bool on_actor = c.addr == game::F_0606ECF2 || c.addr == game::F_0606EA28;
            if (c.addr != k0::F_06012336) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(on_actor ? A : T)) << gt_hex(c.addr);
            }
        }
        if (w.opp) {
            EXPECT_EQ(gt_hex(r.f.calls.back().pr),
                      gt_hex(SH2_SENTINEL_PR));  // the guard reaction returns for it
        }
        EXPECT_EQ(r.f.get16(T + ctl::STATE), 16u);
    }
}

}  // namespace special_ctl_cases
