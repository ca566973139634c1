// The third kind's computer-control task.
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

// Runs the computer-control task call by call and checks the state it leaves, the pads, the
// actor's fields and the order of its helper calls. The control record's state is the thread: 0
// leads to fighting in 16, 1 to watching in 18, a notice moves 18 to 17, low vitality moves 19 to
// flight in 32, and leaving the screen gives 48, which the next call turns into 49 as it frees the
// block. setup builds the records and stubs the helpers, so a test changes just the fields its
// case needs before it runs TASK.
constexpr uint32_t K = 0x060C6800u, A = 0x060C6900u, P = 0x060C6B00u, Q = 0x060C6D00u, E = 0x060C6F00u;
constexpr uint32_t TASK = 0x060A26EAu;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L, EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr int32_t M = 0x10000;
const uint32_t CHOOSER = st032::F_060A2C08;

// Drops the absolute-value and random helpers from the call log, so the expected lists show the
// task's larger steps; draws are counted apart.
std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (c.addr != k0::F_0601BBBC && c.addr != k0::F_06012336) v.push_back(c.addr);
    return v;
}

// A control record in `state` for an actor A in action `action` at X = 0x01800000 (the screen spans
// 0x01000000 to 0x02000000); P is the nearest opponent (0 when `nearest` is false), Q the random one.
void setup(guest_fixture &f, uint32_t state, uint32_t action, bool nearest = true, uint32_t effect = E) {
    f.fill(K, K + 36, 0);
    f.fill(A, A + 440, 0);
    f.fill(P, P + 440, 0);
    // The 0xEE pattern makes a byte the task leaves alone differ from one it sets to 0.
    f.fill(E, E + 212, 0xEE);
    f.put16(K + ctl::STATE, state);
    f.put32(K + ctl::ACTOR, A);
    // A non-zero RUN with actor state 1 keeps the task off the path that frees the block at once.
    f.put16(A + act::RUN, 4);
    f.put16(A + act::STATE, 1);
    f.put8(A + act::ACTION, action);
    f.put32(A + act::X, 0x01800000);
    f.put32(A + act::HEIGHT, 0x00200000);
    f.put32(A + act::DEPTH, 0x00600000);
    f.put16(A + act::HELD, 0x1111), f.put16(A + act::PRESSED, 0x2222), f.put16(A + act::CHANGED, 0x3333);
    f.put32(P + act::X, 0x01800000);
    f.put32(P + act::DEPTH, 0x00600000);
    f.put32(EDGE_L, 0x01000000);
    f.put32(EDGE_R, 0x02000000);
    f.put8(k0::STORY_EVENT, 0);
    for (uint32_t s :
         {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606C8B4, CHOOSER, game::F_0606CBF8,
          game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, k0::F_060093FA})
        f.stub(s);
    f.stub_ret(game::F_0606EA28, nearest ? P : 0);
    // Q differs from P, so the stored target shows which search supplied it. Its record is not
    // cleared here; a test that reads it must do that first.
    f.stub_ret(game::F_0606ECF2, Q);
    // NoticeMark expects the same 2 in R6 of the allocation call, so the two change together.
    f.stub_ret(k0::F_060094F4, 2);
    f.stub_ret(k0::F_06009478, effect);
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.c.r[4] = K;
}

bool pads_cleared(const guest_fixture &f) {
    // True needs the three words at 0; false tells that at least one is non-zero, not which.
    return f.get16(A + act::HELD) == 0 && f.get16(A + act::PRESSED) == 0 && f.get16(A + act::CHANGED) == 0;
}

TEST(St032KindCControl, Starts) {
    {
        SCOPED_TRACE("state 0 waits for the actor");
        guest_fixture f(&st032_module);
        setup(f, 0, 0);
        // With actor state 0 the task makes no call and stays in state 0, yet it still clears the
        // pads.
        f.put16(A + act::STATE, 0);
        f.run(TASK);
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(f.get16(K + ctl::STATE), 0u);
        EXPECT_TRUE(pads_cleared(f));
    }
    {
        SCOPED_TRACE("state 0: standing, then fighting");
        guest_fixture f(&st032_module);
        setup(f, 0, 5);
        // The leftover 7 shows that the start resets the timer; at 0 the next fighting call
        // fetches a target at once, as the timer-out rows of Fighting show.
        f.put16(K + ctl::RETARGET, 7);
        f.run(TASK);
        EXPECT_EQ(order(f), (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}));
        // The recorded PR pins the call site inside the task, not just the helper it reached.
        EXPECT_EQ(gt_hex(f.calls[0].pr), "060A2798");
        EXPECT_EQ(f.get8(A + act::ACTION), 16u);
        EXPECT_EQ(f.get8(A + act::MOTION), 1u);
        EXPECT_EQ(f.get16(K + ctl::STATE), 16u);
        EXPECT_EQ(f.get16(K + ctl::RETARGET), 0u);
    }
    {
        SCOPED_TRACE("state 1: watching in action 64");
        guest_fixture f(&st032_module);
        setup(f, 1, 5);
        f.run(TASK);
        EXPECT_EQ(order(f), (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}));
        EXPECT_EQ(f.get8(A + act::ACTION), 64u);
        EXPECT_EQ(f.get8(A + act::MOTION), 1u);
        EXPECT_EQ(f.get8(A + 285), 1u);
        EXPECT_EQ(f.get8(A + act::BOUNDS_OFF), 1u);
        EXPECT_EQ(f.get16(K + ctl::STATE), 18u);
        EXPECT_TRUE(pads_cleared(f));
    }
}

// A notice needs an X distance below 0xA00000 and a depth distance below 0x300000: 0x9FFFFF with
// 0x2FFFFF passes, while 0xA00000 or 0x300000 alone fails. An actor knocked out of action 64 skips
// the distance test but still needs an opponent. Facing becomes 1 for an opponent at a smaller X,
// and 0 for an equal or greater one.
TEST(St032KindCControl, Watching) {
    struct row {
        const char *name;
        uint32_t action;
        int32_t px, pz;  // opponent X and depth
        bool nearest, notices;
        uint32_t facing;
    };
    // clang-format off
    const row rows[] = {
        {"close behind: notices, faces 1", 64, 0x01800000 - 0x9FFFFF, 0x00600000 + 0x2FFFFF, true, true, 1},
        {"close ahead: faces 0", 64, 0x01800000 + 0x9FFFFF, 0x00600000, true, true, 0},
        {"same X: faces 0", 64, 0x01800000, 0x00600000, true, true, 0},
        {"too far in X: keeps watching", 64, 0x01800000 + 0xA00000, 0x00600000, true, false, 0},
        {"too far in depth: keeps watching", 64, 0x01800000, 0x00600000 - 0x300000, true, false, 0},
        {"hit out of action 64: notices far away", 10, 0x01800000 + 0x3000000, 0x00600000, true, true, 0},
        {"no opponent: nothing", 10, 0, 0, false, false, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        setup(f, 18, w.action, w.nearest);
        // Both bytes are what state 1 sets on entering the watch; starting them at 1 makes their
        // clearing on a notice visible.
        f.put8(A + 285, 1), f.put8(A + act::BOUNDS_OFF, 1);
        f.put32(P + act::X, (uint32_t)w.px);
        f.put32(P + act::DEPTH, (uint32_t)w.pz);
        f.run(TASK);
        EXPECT_TRUE(pads_cleared(f));
        if (!w.notices) {
            EXPECT_EQ(order(f), std::vector<uint32_t>{game::F_0606EA28});
            EXPECT_EQ(f.get16(K + ctl::STATE), 18u);
            EXPECT_EQ(f.get8(A + act::ACTION), w.action);
            continue;
        }
        // The opponent search appears twice: first for the distance test, then again after
        // F_0606C5F0 and F_0606C612, before the mark is allocated. The whole move from state 18 to
        // 17 happens within this one call.
        EXPECT_EQ(order(f),
                  (std::vector<uint32_t>{game::F_0606EA28, game::F_0606C5F0, game::F_0606C612,
                                         game::F_0606EA28, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC,
                                         game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}));
        EXPECT_EQ(f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(f.get8(A + act::ACTION), 3u);
        EXPECT_EQ(f.get8(A + act::MOTION), 2u);
        EXPECT_EQ(f.get8(A + 285), 0u);
        EXPECT_EQ(f.get8(A + act::BOUNDS_OFF), 0u);
        EXPECT_EQ(f.get16(K + ctl::STATE), 17u);
        EXPECT_EQ(gt_hex(f.get32(K + ctl::TARGET)), gt_hex(P));
        EXPECT_EQ(f.get16(K + ctl::RETARGET), 256u);
    }
}

// The mark of the notice: an effect object 72.0 above the actor for 16 frames; none without records.
TEST(St032KindCControl, NoticeMark) {
    {
        guest_fixture f(&st032_module);
        setup(f, 18, 64);
        f.run(TASK);
        const call_rec *alloc = nullptr;
        for (const call_rec &c : f.calls)
            if (c.addr == k0::F_06009478) alloc = &c;
        // Ends the test before a null is read. The pointer goes into f.calls, so it holds while no
        // further run adds to that vector.
        ASSERT_NE(alloc, nullptr);
        EXPECT_EQ(alloc->r[4], 176u);
        EXPECT_EQ(alloc->r[5], 528u);
        EXPECT_EQ(alloc->r[6], 2u);
        EXPECT_EQ(gt_hex(alloc->r[7]), gt_hex(game::F_060776F8));
        std::vector<uint32_t> blocks;
        for (const call_rec &c : f.calls)
            if (c.addr == game::F_0606CCFC || c.addr == game::F_0606CD04 || c.addr == game::F_0606CD3A ||
                c.addr == game::F_0606CD5C)
                blocks.push_back(c.r[4]);
        // The helpers must receive the effect's base and its blocks at 76, 100 and 120, in that
        // order.
        EXPECT_EQ(blocks, (std::vector<uint32_t>{E, E + 76, E + 100, E + 120}));
        EXPECT_EQ(f.get8(E + act::KIND), 0u);
        EXPECT_EQ(f.get8(E + 91), 60u);
        EXPECT_EQ(f.get16(E + act::MODE_TIMER), 16u);
        EXPECT_EQ(f.get16(E + act::COLOUR), 144u);
        EXPECT_EQ(gt_hex(f.get32(E + act::X)), "01800000");
        // Up is negative: 32.0 minus 72.0 is -40.0, which the unsigned subtraction wraps to
        // 0xFFD80000.
        EXPECT_EQ(gt_hex(f.get32(E + act::HEIGHT)), gt_hex(0x00200000u - 0x00480000u));
        EXPECT_EQ(gt_hex(f.get32(E + act::DEPTH)), "00600000");
        // The block helpers are stubs, so these six zero words must come from the task itself,
        // written over the 0xEE fill.
        for (uint32_t off = 136; off <= 156; off += 4) EXPECT_EQ(f.get32(E + off), 0u) << off;
        EXPECT_EQ(f.get16(E + act::SCALE), 0x100u);
        EXPECT_EQ(f.get8(E + act::FACING), 0u);
        EXPECT_EQ(f.get16(E + act::DEPTH_BIAS), 4u);
        EXPECT_EQ(f.get8(E + 90), 0xEEu);
    }
    {
        guest_fixture f(&st032_module);
        // An allocation result of 0 skips the mark but not the notice: the state still becomes 17
        // and E keeps its fill.
        setup(f, 18, 64, true, 0);
        f.run(TASK);
        EXPECT_EQ(f.get16(K + ctl::STATE), 17u);
        for (const call_rec &c : f.calls) EXPECT_NE(c.addr, game::F_0606CCFC);
        EXPECT_EQ(f.get8(E + act::KIND), 0xEEu);
    }
}

// State 19 flees when vitality is below half, rounded down: 99 / 2 is 49, so 49 of 99 fights on,
// while 49 of 100 flees before the timer counts. Otherwise the timer drops by 1, or at 0 a random
// target is fetched and the timer becomes the draw's low ten bits plus 0x100: 0xFFFF gives 0x3FF +
// 0x100 = 0x4FF, and 0x0700 gives 0x300 + 0x100 = 0x400.
TEST(St032KindCControl, Fighting) {
    struct row {
        const char *name;
        uint32_t state;
        int32_t vitality, full;
        uint32_t timer, target;
        bool nearest;
        std::initializer_list<uint32_t> draws;
        std::vector<uint32_t> calls;
        uint32_t state_after, timer_after, target_after;
    };
    const uint32_t EA28 = game::F_0606EA28, ECF2 = game::F_0606ECF2, WALK = game::F_0606C70E,
                   WALK17 = game::F_0606C8B4, GUARD = game::F_0606CBF8;
    // clang-format off
    const row rows[] = {
        {"19 below half: flees", 19, 49, 100, 5, Q, true, {}, {}, 32, 5, Q},
        {"19 at half: fights", 19, 50, 100, 5, Q, true, {}, {WALK, EA28, CHOOSER, GUARD}, 19, 4, Q},
        {"19, odd full value: half is 49", 19, 49, 99, 5, Q, true, {}, {WALK, EA28, CHOOSER, GUARD}, 19, 4, Q},
        {"16, timer out: a random target", 16, 0, 0, 0, 0, true, {0xFFFF}, {ECF2, WALK, EA28, CHOOSER, GUARD}, 16, 0x4FF, Q},
        {"16, timer 0x300 from the mask", 16, 0, 0, 0, 0, true, {0x0700}, {ECF2, WALK, EA28, CHOOSER, GUARD}, 16, 0x400, Q},
        {"17: its own walking step", 17, 0, 0, 2, Q, true, {}, {WALK17, EA28, CHOOSER, GUARD}, 17, 1, Q},
        {"no target: no walking step", 16, 0, 0, 2, 0, true, {}, {EA28, CHOOSER, GUARD}, 16, 1, 0},
        {"no nearest opponent: no chooser, no guard", 16, 0, 0, 2, Q, false, {}, {WALK, EA28}, 16, 1, Q},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        setup(f, w.state, 16, w.nearest);
        f.put16(A + act::POINTS, (uint32_t)w.vitality);
        f.put16(A + act::POINTS_MAX, (uint32_t)w.full);
        f.put16(K + ctl::RETARGET, w.timer);
        f.put32(K + ctl::TARGET, w.target);
        f.random_script(w.draws);
        f.run(TASK);
        EXPECT_EQ(order(f), w.calls);
        EXPECT_EQ(f.draws(), (int)w.draws.size());
        // The walking steps, chooser and guard take the control record, while the two opponent
        // searches take the actor; a swapped argument fails here.
        for (const call_rec &c : f.calls) {
            if (c.addr == WALK || c.addr == WALK17 || c.addr == CHOOSER || c.addr == GUARD) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(K));
            } else if (c.addr == EA28 || c.addr == ECF2) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
        }
        if (!w.calls.empty() && w.calls.back() == GUARD) {
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));  // the guard as a tail call
            // R14 back at its canary shows that the frame was unwound before the jump to the
            // guard.
            EXPECT_EQ(gt_hex(f.calls.back().r[14]), gt_hex(GT_CANARY + 14));
        }
        EXPECT_EQ(f.get16(K + ctl::STATE), w.state_after);
        EXPECT_EQ(gt_hex(f.get16(K + ctl::RETARGET)), gt_hex(w.timer_after));
        EXPECT_EQ(gt_hex(f.get32(K + ctl::TARGET)), gt_hex(w.target_after));
        // The chooser and guard are stubs, so the zeros are the task's own clearing, which the
        // fleeing row gets too.
        EXPECT_TRUE(pads_cleared(f));
    }
}

// In action 65 an opponent nearer than 0x800000 in X and 0x300000 in depth turns the actor away: 1
// when it is at the greater X, 0 at the smaller, the reverse of the notice. Removal needs more
// than 0x800000 beyond an edge: with the right edge at 0x02000000, 0x02800000 stays and 0x02800001
// goes.
TEST(St032KindCControl, Fleeing) {
    struct row {
        const char *name;
        uint32_t action;
        int32_t x, px, pz;
        bool restarts, removed;
        uint32_t facing;
    };
    // clang-format off
    const row rows[] = {
        {"standing: the flight starts", 16, 0x01800000, 0x01800000 + 0x900000, 0x00600000, true, false, 9},
        {"not standing: no restart", 10, 0x01800000, 0x01800000 + 0x100000, 0x00600000, false, false, 9},
        {"in flight, near ahead: faces away to 1", 65, 0x01800000, 0x01800000 + 0x7FFFFF, 0x00600000 + 0x2FFFFF, false, false, 1},
        {"in flight, near behind: faces 0", 65, 0x01800000, 0x01800000 - 0x100000, 0x00600000, false, false, 0},
        {"in flight, too far in X", 65, 0x01800000, 0x01800000 + 0x800000, 0x00600000, false, false, 9},
        {"in flight, too far in depth", 65, 0x01800000, 0x01800000, 0x00600000 + 0x300000, false, false, 9},
        {"past the right edge", 65, 0x02800001, 0x01800000, 0x00600000, false, true, 9},
        {"at the right edge's limit", 65, 0x02800000, 0x01800000, 0x00600000, false, false, 9},
        {"past the left edge", 65, 0x007FFFFF, 0x01800000, 0x00600000, false, true, 9},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        setup(f, 32, w.action);
        f.put32(A + act::X, (uint32_t)w.x);
        f.put32(P + act::X, (uint32_t)w.px);
        f.put32(P + act::DEPTH, (uint32_t)w.pz);
        // 9 is neither facing value, so a row that expects 9 shows that the facing was not
        // written.
        f.put8(A + act::FACING, 9);
        // Entry 1 holds Q and entry 2 is empty, so a removal scores 8 in Q and has to step over
        // the null entry.
        f.put32(k0::STORY_ACTORS + 4, Q);
        f.put32(k0::STORY_ACTORS + 8, 0);
        f.fill(Q, Q + 440, 0);
        f.run(TASK);
        if (w.restarts) {
            EXPECT_EQ(f.get8(A + act::ACTION), 65u);
            EXPECT_EQ(f.get8(A + act::MOTION), 1u);
            EXPECT_EQ(f.get8(A + act::BOUNDS_OFF), 1u);
            EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "00030000");
        } else {
            EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        }
        EXPECT_EQ(f.get16(K + ctl::STATE), w.removed ? 48u : 32u);
        EXPECT_EQ(f.get16(A + act::STATE), w.removed ? 2u : 1u);
        EXPECT_EQ(f.get16(Q + act::SCORE), w.removed ? 8u : 0u);
        EXPECT_EQ(f.get8(A + act::FACING), w.facing);
    }
}

// Falling behind the left edge while watching removes the actor; table entries 1 and 2 gain 8 each
// (an empty entry is skipped), the block is freed on the next call.
TEST(St032KindCControl, RemovalAndFreeing) {
    guest_fixture f(&st032_module);
    setup(f, 18, 64);
    f.put32(A + act::X, 0x01000000 - 0x800001);
    f.fill(Q, Q + 440, 0);
    // 0xFFFC plus 8 is 0x10004, of which the 16-bit field keeps 4.
    f.put16(Q + act::SCORE, 0xFFFC);
    // P sits in entry 0, which gains nothing; its score is checked to stay 0.
    f.put32(k0::STORY_ACTORS, P);
    f.put32(k0::STORY_ACTORS + 4, 0);
    f.put32(k0::STORY_ACTORS + 8, Q);
    f.run(TASK);
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(f.get16(K + ctl::STATE), 48u);
    EXPECT_EQ(f.get16(A + act::STATE), 2u);
    EXPECT_EQ(f.get16(Q + act::SCORE), 4u);
    EXPECT_EQ(f.get16(P + act::SCORE), 0u);

    // The next call: the block already ending clears the pads (it no longer looks at the actor) and is
    // freed.
    f.put16(A + act::HELD, 0x1111);
    f.run(TASK);
    ASSERT_EQ(order(f), std::vector<uint32_t>{k0::F_060093FA});
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(K));
    EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
    // Registers already restored at the call mean the free routine was reached by a jump, so no
    // step of the task runs after its record is freed.
    for (int r = 8; r <= 14; ++r) EXPECT_EQ(gt_hex(f.calls[0].r[r]), gt_hex(GT_CANARY + (uint32_t)r));
    EXPECT_EQ(f.get16(K + ctl::STATE), 49u);
    EXPECT_EQ(f.get16(A + act::HELD), 0u);
}

// The freeing exit entered with PR popped: R4 = the record from R13, R8 to R14 popped, the kernel's
// free routine as a tail jump.
TEST(St032KindCControl, FreeingExit) {
    guest_fixture f(&st032_module);
    f.stub(k0::F_060093FA);
    // R14 is pushed first so that R8 lies on top for the pops; the unsigned counter stops at 7,
    // well short of wrapping.
    for (uint32_t r = 14; r >= 8; --r) f.push_arg(0x06000000u + r);
    // R4 starts at 0, so the K seen in the recorded call must have come from R13.
    f.c.r[13] = K, f.c.r[4] = 0;
    f.c.pr = 0x06004440u;
    f.run_raw(0x060A2BE2);
    ASSERT_EQ(order(f), std::vector<uint32_t>{k0::F_060093FA});
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(K));
    EXPECT_EQ(gt_hex(f.calls[0].pr), "06004440");
    for (uint32_t r = 8; r <= 14; ++r) EXPECT_EQ(gt_hex(f.calls[0].r[r]), gt_hex(0x06000000u + r));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
}

// The rows fix the order of the checks. A missing or departing actor frees the block first, even
// under suppression, and leaves the pads as they were. Suppression then returns with nothing
// changed, even in state 48. Past both, the pads are cleared and the state is acted on.
TEST(St032KindCControl, GoneAndSuppressed) {
    struct row {
        const char *name;
        uint32_t state, run, actor_state, suppress;
        bool freed, pads_clear;
        uint32_t state_after;
    };
    // clang-format off
    const row rows[] = {
        {"actor gone: freed at once", 16, 0, 1, 0, true, false, 49},
        {"actor gone while suppressed: freed", 18, 0, 1, 1, true, false, 49},
        {"actor being removed: freed", 0, 4, 3, 0, true, false, 49},
        {"suppressed: nothing, pads kept", 16, 4, 1, 1, false, false, 16},
        {"ending while suppressed waits", 48, 4, 1, 1, false, false, 48},
        {"a start value of 49 frees", 49, 4, 1, 0, true, true, 49},
        {"an unknown state only clears the pads", 7, 4, 1, 0, false, true, 7},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        setup(f, w.state, 16);
        f.put16(A + act::RUN, w.run);
        f.put16(A + act::STATE, w.actor_state);
        f.put8(k0::STORY_EVENT, w.suppress);
        f.run(TASK);
        EXPECT_EQ(order(f), w.freed ? std::vector<uint32_t>{k0::F_060093FA} : std::vector<uint32_t>{});
        EXPECT_EQ(pads_cleared(f), w.pads_clear);
        EXPECT_EQ(f.get16(K + ctl::STATE), w.state_after);
    }
}

}  // namespace
