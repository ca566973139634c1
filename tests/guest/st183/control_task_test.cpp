// The programmed computer control task: its behaviour programs by state (the stand-ups of states 0 and 1,
// the fights of 16, 17 and 19 with the choice by difficulty and the guard reaction, the switch to running
// at half points, the waiting in action 64 with its display task, the run and the end beyond a screen
// edge, the free in 48 and 49).
#include <gtest/gtest.h>

#include <vector>

#include "st183_rig.h"

namespace {

constexpr uint32_t T = 0x060C3000u, A = 0x060C1000u, FOE = 0x060C2000u, POP = 0x060C4000u;
constexpr uint32_t E1 = 0x060C5000u, X0 = 0x01000000u;
constexpr int32_t M = 0x10000;

struct task_rig {
    guest_fixture f{&st183_module};
    uint32_t nearest = FOE, block = POP;
    task_rig(uint16_t state) {
        f.fill(T, T + 128, 0);
        f.fill(A, A + 440, 0);
        f.fill(FOE, FOE + 440, 0);
        // The display task's block starts as 0xEE, so the height, colour and depth bias checked
        // after the engage must have been written by it.
        f.fill(POP, POP + 212, 0xEE);
        f.fill(E1, E1 + 440, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        // Entry 1 of the table points to an actor and the entries around it are zero, so the end
        // state has to step over empty ones to reach it and go on after it.
        f.put32(k0::STORY_ACTORS + 4, E1);
        f.put32(T + ctl::ACTOR, A);
        f.put16(T + ctl::STATE, state);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        f.put32(A + act::X, X0);
        f.put32(FOE + act::X, X0);
        // The edges lie 64.0 to either side of X0, which is 256.0. The two end rows put the actor
        // one unit more than 192.0 from X0, so just over 128.0 past the edge.
        f.put32(game::CAMERA + cam::EDGE_L, X0 - 0x400000);
        f.put32(game::CAMERA + cam::EDGE_R, X0 + 0x400000);
        f.put8(k0::STORY_EVENT, 0);
        for (uint32_t s : {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606C8B4,
                           game::F_0606CBF8, k0::F_060093FA, st183::F_060A0480, game::F_0606CCFC,
                           game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            f.stub(s);
        f.stub_ret(game::F_0606ECF2, FOE);
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = nearest; });
        // Stands in for an absolute value; the unsigned 0u - R4 avoids signed overflow for
        // 0x80000000, which comes back unchanged.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub_ret(k0::F_060094F4, 2);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = block; });
        f.random_script({0xFFFF});
        f.c.r[4] = T;
    }
    std::vector<uint32_t> order() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_06012336 && c.addr != k0::F_0601BBBC) v.push_back(c.addr);
        return v;
    }
};

TEST(St183ControlTask, StandUpsAndFights) {
    // State 0 leads to the fight of state 16; state 1 leads to the waiting of state 18, in action
    // 64 and with the byte at +280 set to 1.
    for (uint16_t state : {0, 1}) {
        SCOPED_TRACE(state);
        task_rig r(state);
        r.f.run(st183::F_0609FF62);
        EXPECT_EQ(r.order(), (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}));
        EXPECT_EQ(r.f.get8(A + act::ACTION), state == 0 ? 16u : 64u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 1u);
        EXPECT_EQ(r.f.get8(A + 280), state == 0 ? 0u : 1u);
        EXPECT_EQ(r.f.get16(T + ctl::STATE), state == 0 ? 16u : 18u);
    }
    for (uint16_t state : {16, 17, 19}) {
        SCOPED_TRACE(state);
        task_rig r(state);
        r.f.put16(A + act::POINTS, 4);
        r.f.put16(A + act::POINTS_MAX, 7);  // half of 7 is 3: still fighting
        r.f.run(st183::F_0609FF62);
        // State 17, entered from the waiting, steers through another routine than 16 and 19; the
        // rest of the sequence is the same.
        const uint32_t steer = state == 17 ? game::F_0606C8B4 : game::F_0606C70E;
        EXPECT_EQ(r.order(), (std::vector<uint32_t>{game::F_0606ECF2, steer, game::F_0606EA28,
                                                    st183::F_060A0480, game::F_0606CBF8}));
        EXPECT_EQ(gt_hex(calls_to(r.f, st183::F_060A0480).at(0).pr), "060A0100");
        EXPECT_EQ(r.f.get16(T + ctl::RETARGET), 0x4FFu);
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(T));
    }
    // State 19 below half of +244 (2 < 3): running away; a counting-down fight with no opponent stops early.
    task_rig h(19);
    // Half of 7 is 3 in whole numbers and 2 is below it, so state 19 becomes 32. The switch uses
    // up the frame: the running itself starts with the next call.
    h.f.put16(A + act::POINTS, 2);
    h.f.put16(A + act::POINTS_MAX, 7);
    h.f.random_script({});
    h.f.run(st183::F_0609FF62);
    EXPECT_TRUE(h.f.calls.empty());
    EXPECT_EQ(h.f.get16(T + ctl::STATE), 32u);
    task_rig n(16);
    // 3 counts down to 2 without a new target. OPPONENT is 0 from the fill, so there is no
    // steering either, and without a nearest opponent the choice and the guard are not reached.
    n.f.put16(T + ctl::RETARGET, 3);
    n.nearest = 0;
    n.f.random_script({});
    n.f.run(st183::F_0609FF62);
    EXPECT_EQ(n.order(), std::vector<uint32_t>{game::F_0606EA28});
    EXPECT_EQ(n.f.get16(T + ctl::RETARGET), 2u);
}

TEST(St183ControlTask, WaitingRunningAndEnd) {
    struct row {
        const char *name;
        uint16_t state;
        uint8_t action;
        int32_t dx, dz;  // the actor from the opponent
        int32_t x;       // the actor's X from X0
        bool opponent;
        uint16_t want_state;
        uint8_t want_action;
    };
    // While action 64 lasts, the engage needs the opponent close in both X and depth: 100.0 and
    // 10.0 engages, 100.0 and 48.0 does not. Once the action is something else the distance stops
    // mattering, as the row at 300.0 shows.
    const row rows[] = {
        {"waiting, the opponent far: still waiting", 18, 64, 200 * M, 0, 0, true, 18, 64},
        {"waiting, the opponent close: engage", 18, 64, -100 * M, 10 * M, 0, true, 17, 3},
        {"waiting, close in X but 48.0 in depth", 18, 64, 100 * M, 48 * M, 0, true, 18, 64},
        {"waiting, the action changed: engage from afar", 18, 16, 300 * M, 0, 0, true, 17, 3},
        {"waiting, no opponent", 18, 64, 0, 0, 0, false, 18, 64},
        {"waiting beyond the left edge: the end", 18, 64, 0, 0, -0xC00001, true, 48, 64},
        {"running from standing", 32, 16, 200 * M, 0, 0, true, 32, 65},
        {"running beyond the right edge: the end", 32, 65, 0, 0, 0xC00001, true, 48, 65},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        task_rig r(w.state);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::X, X0 + (uint32_t)w.x);
        // The opponent is placed from the actor: its X is the actor's less dx, and its depth is
        // -dz against the actor's 0, so dx and dz keep the sign of actor minus opponent.
        r.f.put32(FOE + act::X, X0 + (uint32_t)w.x - (uint32_t)w.dx);
        r.f.put32(FOE + act::DEPTH, (uint32_t)-w.dz);
        r.nearest = w.opponent ? FOE : 0;
        r.f.random_script({});
        r.f.run(st183::F_0609FF62);
        EXPECT_EQ(r.f.get16(T + ctl::STATE), w.want_state);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.want_action);
        if (w.want_state == 48) {
            EXPECT_EQ(r.f.get16(A + act::STATE), 2u);
            EXPECT_EQ(r.f.get16(E1 + 254), 8u);  // entry 2 is empty
        }
        if (w.want_state == 17) {
            // An actor to the right of the opponent (dx above 0) gets facing 1, one to the left
            // gets 0. The running actor further down gets the opposite values, so it turns its
            // back.
            EXPECT_EQ(r.f.get8(A + act::FACING), w.dx > 0 ? 1u : 0u);
            EXPECT_EQ(r.f.get16(T + ctl::RETARGET), 256u);
            // 0xFFB80000 is -72.0 in 16.16.
            EXPECT_EQ(gt_hex(r.f.get32(POP + act::HEIGHT)), "FFB80000");
            EXPECT_EQ(r.f.get16(POP + act::COLOUR), 144u);
            EXPECT_EQ(r.f.get16(POP + act::DEPTH_BIAS), 4u);
            EXPECT_EQ(r.f.get8(A + 280), 0u);
        }
        if (w.want_action == 65 && w.want_state == 32) {
            EXPECT_EQ(r.f.get32(A + act::VX), 0x30000u);
        }
    }
    // Running: from standing the action fields are reset first; in action 65 a close opponent (within
    // 48.0 in depth and 128.0 in X) turns the actor away, a farther one does not.
    {
        task_rig r(32);
        r.f.put8(A + act::ACTION, 16);
        r.nearest = 0;
        r.f.random_script({});
        r.f.run(st183::F_0609FF62);
        EXPECT_EQ(r.order(), (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612, game::F_0606EA28}));
    }
    // 128.0 exactly is already too far, so the 0xEE put in FACING must survive. 100.0 on either
    // side is inside the limit, and the depth of 47.0 is just under 48.0.
    for (const auto &[dx, facing] : {std::pair{100 * M, 0u}, {-100 * M, 1u}, {128 * M, 0xEEu}}) {
        SCOPED_TRACE(dx);
        task_rig r(32);
        r.f.put8(A + act::ACTION, 65);
        r.f.put8(A + act::FACING, 0xEE);
        r.f.put32(FOE + act::X, X0 - (uint32_t)dx);
        r.f.put32(FOE + act::DEPTH, 47 * M);
        r.f.random_script({});
        r.f.run(st183::F_0609FF62);
        EXPECT_EQ(r.f.get8(A + act::FACING), facing);
    }
    // Outside the event mode and with the actor still there, both states free the task in one
    // call; 48 moves on to 49 on the way.
    for (uint16_t state : {48, 49}) {
        task_rig r(state);
        r.f.random_script({});
        r.f.run(st183::F_0609FF62);
        EXPECT_EQ(r.order(), std::vector<uint32_t>{k0::F_060093FA});
        EXPECT_EQ(r.f.get16(T + ctl::STATE), 49u);
    }
}

}  // namespace
