// The computer control's main routine: its start states, the engagement step, the watch and its
// alert, the retreat and the end of the task.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st052/st052.h"

namespace {

constexpr uint32_t CTL = 0x060C3000u, A = 0x060C3400u, OPP = 0x060C3800u, OBJ = 0x060C3C00u;
using calls = std::vector<std::pair<uint32_t, uint32_t>>;

struct control_rig {
    guest_fixture f{&st052_module};
    uint32_t opponent = OPP, random_opp = OPP;
    control_rig(uint16_t state, uint16_t actor_state = 1) {
        f.fill(CTL, CTL + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(OPP, OPP + 440, 0);
        f.fill(OBJ, OBJ + 212, 0);
        f.put16(CTL + ctl::STATE, state);
        f.put32(CTL + ctl::ACTOR, A);
        f.put16(A + 0, 4);
        f.put16(A + act::STATE, actor_state);
        f.put8(k0::STORY_EVENT, 0);
        f.put32(game::CAMERA + cam::EDGE_L, 0x01000000);
        f.put32(game::CAMERA + cam::EDGE_R, 0x03000000);
        f.put32(A + act::X, 0x02000000);
        f.put32(OPP + act::X, 0x02000000);
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606C8B4,
                           game::F_0606CBF8, st052::F_0609C528, k0::F_060093FA, game::F_0606CCFC,
                           game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            f.stub(a);
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = opponent; });
        f.stub(game::F_0606ECF2, [this](sh2_ctx &c) { c.r[0] = random_opp; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, OBJ);
    }
    void run() {
        f.calls.clear();
        f.c.r[4] = CTL;
        f.run(0x0609C082u);
    }
    uint16_t state() const { return f.get16(CTL + ctl::STATE); }
    calls order() const {
        calls v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_0601BBBC) v.push_back({c.addr, c.pr});
        return v;
    }
};

TEST(St052Control, StartStatesAndTheEnd) {
    struct row {
        const char *name;
        uint16_t state, actor_state;
        uint16_t after;
        uint8_t action;
        calls want;
    };
    // clang-format off
    const row rows[] = {
        {"0 before the set-up: waits", 0, 0, 0, 0, {}},
        {"0: standing, engage", 0, 1, 16, 16, {{game::F_0606C5F0, 0x0609C14E}, {game::F_0606C612, 0x0609C152}}},
        {"1: watch first", 1, 1, 18, 64, {{game::F_0606C5F0, 0x0609C172}, {game::F_0606C612, 0x0609C176}}},
        {"the actor in removal: the end at once", 16, 2, 49, 0, {{k0::F_060093FA, SH2_SENTINEL_PR}}},
        {"48: freed", 48, 1, 49, 0, {{k0::F_060093FA, SH2_SENTINEL_PR}}},
        {"7: nothing", 7, 1, 7, 0, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(w.state, w.actor_state);
        r.f.put16(CTL + ctl::RETARGET, 9);
        r.f.put16(A + act::HELD, 0xFFFF);
        r.run();
        EXPECT_EQ(r.state(), w.after);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.order(), w.want);
        if (w.after == 16 || w.after == 18) {
            EXPECT_EQ(r.f.get16(CTL + ctl::RETARGET), 0u) << "the first engagement draws a target";
        }
        if (w.after == 18) {
            EXPECT_EQ(r.f.get8(A + 285), 1u);
            EXPECT_EQ(r.f.get8(A + 280), 1u);
        }
        if (!w.want.empty() && w.want.back().first == k0::F_060093FA) {
            EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(CTL));
        }
        EXPECT_EQ(r.f.get16(A + act::HELD), w.actor_state >= 2 ? 0xFFFFu : 0u) << "the pad words cleared";
    }
    // In a scene nothing is written; a departed actor still ends the task.
    control_rig s(16);
    s.f.put8(k0::STORY_EVENT, 1);
    s.f.put16(A + act::HELD, 0x40);
    s.run();
    EXPECT_TRUE(s.f.calls.empty());
    EXPECT_EQ(s.f.get16(A + act::HELD), 0x40u);
    s.f.put16(A + 0, 0);
    s.run();
    EXPECT_EQ(s.state(), 49u);
}

TEST(St052Control, EngagementStep) {
    struct row {
        const char *name;
        uint16_t state;
        int16_t timer;
        uint32_t random_opp, opponent;
        uint16_t timer_after;
        calls want;
    };
    // clang-format off
    const row rows[] = {
        {"16, timer run out: a new target", 16, 0, OPP, OPP, 0x23,
         {{game::F_0606ECF2, 0x0609C19C}, {k0::F_06012336, 0x0609C1A2}, {game::F_0606C70E, 0x0609C1B4},
          {game::F_0606EA28, 0x0609C1B8}, {st052::F_0609C528, 0x0609C1C8}, {game::F_0606CBF8, SH2_SENTINEL_PR}}},
        {"16, timer running, no target kept: no input step", 16, 5, OPP, OPP, 4,
         {{game::F_0606EA28, 0x0609C1B8}, {st052::F_0609C528, 0x0609C1C8}, {game::F_0606CBF8, SH2_SENTINEL_PR}}},
        {"17: the second input step", 17, 0, OPP, 0, 0x23,
         {{game::F_0606ECF2, 0x0609C1EE}, {k0::F_06012336, 0x0609C1F4}, {game::F_0606C8B4, 0x0609C206},
          {game::F_0606EA28, 0x0609C20A}}},
        {"16, no opponent for the target", 16, -1, 0, 0, 0x23,
         {{game::F_0606ECF2, 0x0609C19C}, {k0::F_06012336, 0x0609C1A2}, {game::F_0606EA28, 0x0609C1B8}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(w.state);
        r.random_opp = w.random_opp, r.opponent = w.opponent;
        r.f.put16(CTL + ctl::RETARGET, (uint16_t)w.timer);
        r.f.random_script({0xFFFFF123u});
        r.run();
        EXPECT_EQ(r.order(), w.want);
        EXPECT_EQ(r.f.get16(CTL + ctl::RETARGET), w.timer_after) << "the draw masked with 0x4FF";
        EXPECT_EQ(gt_hex(r.f.get32(CTL + ctl::OPPONENT)), gt_hex(w.opponent));
        for (const call_rec &c : r.f.calls)
            if (c.addr == game::F_0606C70E || c.addr == st052::F_0609C528 || c.addr == game::F_0606CBF8) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(CTL)) << gt_hex(c.addr);
            }
    }
    // State 19: below half the maximum the retreat; exactly half keeps engaging; actor state 0 skips
    // the test.
    struct half {
        int16_t v, m;
        uint16_t actor_state, after;
    };
    const half halves[] = {{49, 99, 1, 19}, {48, 99, 1, 32}, {0, 1, 1, 19}, {-1, 1, 1, 32}, {-5, 100, 0, 19}};
    for (const half &w : halves) {
        SCOPED_TRACE(std::to_string(w.v) + " of " + std::to_string(w.m));
        control_rig r(19, w.actor_state);
        r.opponent = 0;
        r.f.put16(CTL + ctl::RETARGET, 3);
        r.f.put16(A + act::POINTS, (uint16_t)w.v);
        r.f.put16(A + act::POINTS_MAX, (uint16_t)w.m);
        r.run();
        EXPECT_EQ(r.state(), w.after);
        EXPECT_EQ(calls_to(r.f, game::F_0606EA28).size(), w.after == 19 ? 1u : 0u);
    }
}

TEST(St052Control, WatchAlertAndRetreat) {
    struct row {
        const char *name;
        int32_t x, ox, oz;
        uint8_t action;
        uint16_t after;
        bool object;
    };
    const row rows[] = {
        {"close in X and depth: the alert", 0x02000000, 0x02900000, 0x2F0000, 64, 17, true},
        {"too far in X: watching on", 0x02000000, 0x02A00000, 0, 64, 18, false},
        {"too deep: watching on", 0x02000000, 0x02000000, 0x300000, 64, 18, false},
        {"no longer in action 64: the alert", 0x02000000, 0x05000000, 0, 3, 17, true},
        {"beyond the left edge: gone", 0x00000000 - 1, 0x02000000, 0, 64, 48, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(18);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::X, (uint32_t)w.x);
        r.f.put32(A + act::HEIGHT, 0x00800000);
        r.f.put32(OPP + act::X, (uint32_t)w.ox);
        r.f.put32(OPP + act::DEPTH, (uint32_t)w.oz);
        r.run();
        EXPECT_EQ(r.state(), w.after);
        EXPECT_EQ(calls_to(r.f, k0::F_06009478).size(), w.object ? 1u : 0u);
        if (w.after == 48) {
            EXPECT_EQ(r.f.get16(A + act::STATE), 2u);
        }
        if (w.object) {
            EXPECT_EQ(r.f.get8(A + act::ACTION), 3u);
            EXPECT_EQ(r.f.get8(A + act::FACING), w.x > w.ox ? 1u : 0u);
            EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_06009478)[0].r[7]), gt_hex(game::F_060776F8));
            EXPECT_EQ(r.f.get8(OBJ + 91), 60u);
            EXPECT_EQ(r.f.get16(OBJ + act::COLOUR), 144u);
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::HEIGHT)), "00380000");
            EXPECT_EQ(r.f.get16(OBJ + act::DEPTH_BIAS), 4u);
            EXPECT_EQ(r.f.get16(OBJ + act::SCALE), 0x100u);
        }
    }
    // The retreat: the start in action 16, then away from a close opponent, gone past an edge.
    control_rig q(32);
    q.f.put8(A + act::ACTION, 16);
    q.f.stub(game::F_0606C612, [&](sh2_ctx &c) { q.f.put8(c.r[4] + act::ACTION, 65); });
    q.f.put32(OPP + act::X, 0x02100000);
    q.run();
    EXPECT_EQ(q.f.get8(A + act::MOTION), 1u);
    EXPECT_EQ(q.f.get8(A + 280), 1u);
    EXPECT_EQ(gt_hex(q.f.get32(A + act::VX)), "00030000");
    EXPECT_EQ(q.f.get8(A + act::FACING), 1u) << "away from the opponent on the right";
    q.f.put32(A + act::X, 0x04000001);
    q.run();
    EXPECT_EQ(q.state(), 48u);
    EXPECT_EQ(q.f.get16(A + act::STATE), 2u);
}

}  // namespace
