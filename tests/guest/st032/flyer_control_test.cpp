// The flying character's computer control task.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

// Guest addresses of the records a test frame uses: B is the control record, passed in R4; it
// points to the actor A and, at +20, to the leader L. T and N are what the stubbed opponent
// pickers return. They are spaced so that the 36 bytes cleared at B and the 440 cleared at the
// others never overlap.
constexpr uint32_t B = 0x060C4F00u, A = 0x060C5000u, L = 0x060C5400u, T = 0x060C5800u, N = 0x060C5C00u;
// Put in the actor's pad words beforehand, so that a frame which leaves them alone (0x7777) can be
// told from one which clears them (0).
constexpr uint32_t KEPT = 0x7777;
constexpr uint32_t CONTROL = 0x060A5FF8u;
// Both routines are stubbed in setup, so these tests see when they are reached and with which
// registers, not what they do.
const uint32_t DECIDE = st032::F_060A61E0, FOLLOW = st032::F_060A64A8;

// The calls in the order made, without two kernel helpers, so the expected lists hold only the
// steps that matter. F_0601BBBC, for one, is just the absolute value taken during the distance
// test.
std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (c.addr != k0::F_0601BBBC && c.addr != k0::F_06012336) v.push_back(c.addr);
    return v;
}

// The defaults describe an actor and a leader both present and running with the flag clear, so a
// row names only what differs. Designated initialisers must follow the declaration order of these
// fields.
struct world {
    uint32_t state, a_state = 1, a_run = 4, l_state = 1, l_run = 4, flag = 0;
    // Signed, because a row starts from -3; setup stores it as the halfword 0xFFFD.
    int16_t timer = 0;
    uint32_t target = T, nearest = N;
    int32_t ldx = 0, ldz = 0;  // leader - actor
};

// Clears the records first, then fills in the fields, so a field no row mentions reads as zero.
// Call it before f.run: it also installs the stubs and sets R4.
void setup(guest_fixture &f, const world &w) {
    f.fill(B, B + 36, 0);
    for (uint32_t r : {A, L, T, N}) f.fill(r, r + 440, 0);
    f.put16(B + ctl::STATE, w.state);
    f.put32(B + ctl::ACTOR, A);
    f.put32(B + 20, L);
    f.put16(B + ctl::RETARGET, (uint16_t)w.timer);
    f.put16(A + act::STATE, w.a_state), f.put16(A + act::RUN, w.a_run);
    f.put16(L + act::STATE, w.l_state), f.put16(L + act::RUN, w.l_run);
    f.put16(A + act::HELD, KEPT), f.put16(A + act::PRESSED, KEPT), f.put16(A + act::CHANGED, KEPT);
    // Three distinct values, none of them 0 or KEPT, so a copied pad word shows which leader field
    // it came from.
    f.put16(L + act::HELD, 0x0091), f.put16(L + act::PRESSED, 0x0004), f.put16(L + act::CHANGED, 0x0095);
    // The bases are large enough that a negative offset leaves the coordinate positive: ldx =
    // -0x300000 puts the leader at 0x00D00000.
    f.put32(A + act::X, 0x01000000u), f.put32(L + act::X, (uint32_t)(0x01000000 + w.ldx));
    f.put32(A + act::DEPTH, 0x00400000u), f.put32(L + act::DEPTH, (uint32_t)(0x00400000 + w.ldz));
    // Non-zero speeds, so that the start of fighting can be seen to clear them.
    f.put32(A + act::VX, 0x11111111u), f.put32(A + act::VHEIGHT, 0x22222222u);
    f.put8(k0::STORY_EVENT, w.flag);
    f.stub_ret(game::F_0606ECF2, w.target);
    f.stub_ret(game::F_0606EA28, w.nearest);
    f.stub(game::F_0606C70E);
    f.stub(game::F_0606C5F0);
    f.stub(k0::F_060093FA);
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(DECIDE);
    f.stub(FOLLOW);
    f.c.r[4] = B;
}

// Every exit leaves with the task runner's registers: the ones a callee saw at a tail jump too.
void tail_checks(const guest_fixture &f, uint32_t to) {
    // Passes when the routine was not called at all; the order() comparison beside it is what
    // proves the call. The sentinel PR shows a jump, not a call: the callee returns straight to
    // the runner, so R10 to R14 and the stack must already be restored.
    for (const call_rec &c : f.calls) {
        if (c.addr != to) continue;
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(B));
        EXPECT_EQ(gt_hex(c.pr), gt_hex(SH2_SENTINEL_PR));
        for (int r = 10; r <= 14; ++r) EXPECT_EQ(gt_hex(c.r[r]), gt_hex(GT_CANARY + r)) << r;
        EXPECT_EQ(gt_hex(c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

TEST(St032FlyerControl, WaitingAndStart) {
    struct row {
        const char *name;
        world w;
        uint32_t state_after, pads;
        bool started;
    };
    // The flag is tested before the pads are cleared: with it set, even a started actor keeps
    // 0x7777 and the record stays in state 0.
    const row rows[] = {
        {"actor not started: pads cleared, still waiting", {.state = 0, .a_state = 0}, 0, 0, false},
        {"flag set: nothing written", {.state = 0, .a_state = 1, .flag = 1, .timer = 9}, 0, KEPT, false},
        {"actor started: standing, fighting", {.state = 0, .a_state = 1, .timer = 9}, 16, 0, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st032_module);
        setup(f, r.w);
        f.run(CONTROL);
        EXPECT_EQ(f.get16(B + ctl::STATE), r.state_after);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) EXPECT_EQ(f.get16(A + o), r.pads) << o;
        EXPECT_EQ(order(f), r.started ? std::vector<uint32_t>{game::F_0606C5F0} : std::vector<uint32_t>{});
        if (r.started) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(f.get32(A + act::VX), 0u);
            EXPECT_EQ(f.get32(A + act::VHEIGHT), 0u);
            // The timer of 9 is zeroed on the start, so the first fighting frame picks a target at
            // once.
            EXPECT_EQ(f.get16(B + ctl::RETARGET), 0u);
        } else {
            EXPECT_EQ(f.get16(B + ctl::RETARGET), (uint16_t)r.w.timer);
        }
    }
}

TEST(St032FlyerControl, Fighting) {
    struct row {
        const char *name;
        world w;
        std::initializer_list<uint32_t> draws;
        std::vector<uint32_t> calls;
        uint32_t timer_after, target_after, nearest_after;
    };
    const uint32_t RANDOM = game::F_0606ECF2, WALK = game::F_0606C70E, NEAREST = game::F_0606EA28;
    // The new timer matches the draw masked with 0x4FF: 0xFFFF gives 0x4FF, 0x0300 gives 0 and
    // 0x1234 gives 0x034. A timer of 1 only counts down to 0; choosing waits for a frame that
    // begins at 0 or below. The draw is spent even when no target is found.
    const row rows[] = {
        {"timer 0: a target and a new timer",
         {.state = 16, .timer = 0},
         {0xFFFF},
         {RANDOM, WALK, NEAREST, DECIDE},
         0x4FF,
         T,
         N},
        {"negative timer chooses too",
         {.state = 16, .timer = -3},
         {0x0300},
         {RANDOM, WALK, NEAREST, DECIDE},
         0x000,
         T,
         N},
        {"timer counts down", {.state = 16, .timer = 5}, {}, {NEAREST, DECIDE}, 4, 0, N},
        {"no random opponent: no walk",
         {.state = 16, .timer = 0, .target = 0},
         {0x1234},
         {RANDOM, NEAREST, DECIDE},
         0x034,
         0,
         N},
        {"no nearest opponent: no decisions",
         {.state = 16, .timer = 1, .nearest = 0},
         {},
         {NEAREST},
         0,
         0,
         0},
        {"flag set: nothing", {.state = 16, .flag = 1, .timer = 7}, {}, {}, 7, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st032_module);
        setup(f, r.w);
        f.random_script(r.draws);
        f.run(CONTROL);
        EXPECT_EQ(order(f), r.calls);
        EXPECT_EQ(f.draws(), (int)r.draws.size());
        EXPECT_EQ(f.get16(B + ctl::RETARGET), r.timer_after);
        EXPECT_EQ(gt_hex(f.get32(B + ctl::TARGET)), gt_hex(r.target_after));
        // The result is stored even when it is 0, and that 0 is what keeps the decision from
        // running.
        EXPECT_EQ(gt_hex(f.get32(B + ctl::OPPONENT)), gt_hex(r.nearest_after));
        EXPECT_EQ(f.get16(A + act::HELD), r.w.flag ? KEPT : 0u);
        tail_checks(f, DECIDE);
        for (const call_rec &c : f.calls) {
            if (c.addr == WALK) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(B));
            }
        }
        EXPECT_EQ(f.get16(B + ctl::STATE), 16u);
    }
}

TEST(St032FlyerControl, EndingAndFreeing) {
    struct row {
        const char *name;
        world w;
        bool freed;
        uint32_t state_after;
    };
    // The actor's end is tested before the flag and before the state, so it frees the record even
    // with the flag set or in the otherwise idle state 1. State 48 moves to 49 in the same frame
    // that it frees.
    const row rows[] = {
        {"actor freed while fighting, flag set", {.state = 16, .a_run = 0, .flag = 1}, true, 49},
        {"actor being removed while waiting", {.state = 0, .a_state = 2}, true, 49},
        {"actor removed in a follower state", {.state = 17, .a_state = 3}, true, 49},
        {"state 49 frees", {.state = 49}, true, 49},
        {"state 48 frees", {.state = 48}, true, 49},
        {"state 1 does nothing", {.state = 1}, false, 1},
        {"state 1 with the actor gone frees", {.state = 1, .a_run = 0}, true, 49},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st032_module);
        setup(f, r.w);
        f.run(CONTROL);
        EXPECT_EQ(order(f), r.freed ? std::vector<uint32_t>{k0::F_060093FA} : std::vector<uint32_t>{});
        tail_checks(f, k0::F_060093FA);
        EXPECT_EQ(f.get16(B + ctl::STATE), r.state_after);
        EXPECT_EQ(f.get16(A + act::HELD), KEPT);  // the pads are not touched
    }
}

TEST(St032FlyerControl, Follower) {
    struct row {
        const char *name;
        world w;
        std::vector<uint32_t> calls;
        uint32_t state_after, a_state_after, held, pressed, changed;
    };
    const uint32_t NEAREST = game::F_0606EA28;
    // Close means under 0x300000 on both axes, whatever the sign: 0x2FFFFF copies the leader's
    // pads, 0x300000 on either axis clears them and looks for an opponent. A lost leader is tested
    // before the flag: the control state stays and the actor's state becomes 2, which a later
    // frame takes as the actor's end. Changing between 17 and 18 uses up the frame, with no
    // following in it.
    const row rows[] = {
        {"close: the leader's pads",
         {.state = 17, .ldx = 0x2FFFFF, .ldz = -0x2FFFFF},
         {FOLLOW},
         17,
         1,
         0x0091,
         0x0004,
         0x0095},
        {"0x300000 in X: fights",
         {.state = 17, .ldx = -0x300000, .ldz = 0},
         {FOLLOW, NEAREST, DECIDE},
         17,
         1,
         0,
         0,
         0},
        {"0x300000 in depth: fights",
         {.state = 17, .ldx = 0, .ldz = 0x300000},
         {FOLLOW, NEAREST, DECIDE},
         17,
         1,
         0,
         0,
         0},
        {"far, no opponent", {.state = 17, .nearest = 0, .ldx = 0x400000}, {FOLLOW, NEAREST}, 17, 1, 0, 0, 0},
        {"flag set: state 18", {.state = 17, .flag = 1}, {}, 18, 1, KEPT, KEPT, KEPT},
        {"leader being removed", {.state = 17, .l_state = 2}, {}, 17, 2, KEPT, KEPT, KEPT},
        {"leader freed", {.state = 17, .l_run = 0, .flag = 1}, {}, 17, 2, KEPT, KEPT, KEPT},
        {"18, flag clear: back to 17", {.state = 18}, {}, 17, 1, KEPT, KEPT, KEPT},
        {"18, flag set: only the following",
         {.state = 18, .flag = 1, .ldx = 0x800000},
         {FOLLOW},
         18,
         1,
         0,
         0,
         0},
        {"18, leader freed", {.state = 18, .l_run = 0, .flag = 1}, {}, 18, 2, KEPT, KEPT, KEPT},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st032_module);
        setup(f, r.w);
        f.run(CONTROL);
        EXPECT_EQ(order(f), r.calls);
        EXPECT_EQ(f.get16(B + ctl::STATE), r.state_after);
        EXPECT_EQ(f.get16(A + act::STATE), r.a_state_after);
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(r.pressed));
        EXPECT_EQ(gt_hex(f.get16(A + act::CHANGED)), gt_hex(r.changed));
        // In the rows that make calls, the leader becomes the target; the others return before
        // that store, so it is not checked for them.
        if (!r.calls.empty()) {
            EXPECT_EQ(gt_hex(f.get32(B + ctl::TARGET)), gt_hex(L));
        }
        for (const call_rec &c : f.calls) {
            if (c.addr == FOLLOW) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(B));
            }
            // The opponent search takes the actor, while the following routine takes the control
            // record.
            if (c.addr == NEAREST) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
        }
        tail_checks(f, DECIDE);
        // In state 18 following is the last step, so it is reached by a jump. In state 17 the
        // distance test comes after it, so there it is an ordinary call and these register checks
        // would not hold.
        if (r.w.state == 18) tail_checks(f, FOLLOW);
    }
}

}  // namespace
