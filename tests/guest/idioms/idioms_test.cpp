// The guest idioms: what each hands its callees, in which order, with which return points, and that
// a callee that ends elsewhere ends the routine at once.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/idioms.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2.h"

namespace {

constexpr uint32_t ENTRY = 0x06002000u;     // the routine under test, written into its slot
constexpr uint32_t CALLEE = 0x06003000u;    // a plain callee
constexpr uint32_t STEP = 0x06003100u;      // a screen's step
constexpr uint32_t RESULT = 0x060C1000u;    // a screen's result word
constexpr uint32_t BOUND_AT = 0x060C1004u;  // a bound the random routine moves
constexpr uint32_t ELSEWHERE = 0x06004000u;
constexpr uint32_t RET = 0x06002100u;  // the first return point of each idiom below

// Set after an idiom by the routines below: the routine went on natively.
bool g_after = false;

// Each routine keeps PR on the guest stack around its idiom, as a guest routine that calls does.
void enter(sh2_ctx *c) {
    g_after = false;
    push(c, c->pr);
}
void leave(sh2_ctx *c) {
    g_after = true;
    c->pr = pop(c);
    sh2_return(c);
}

void args_routine(sh2_ctx *c) {
    enter(c);
    GCALL_ARGS(c, CALLEE, RET, 7, c->r[4] + 1, c->r[5] * 2, c->r[6] + c->r[4]);
    leave(c);
}
void random_routine(sh2_ctx *c) {
    enter(c);
    GRANDOM_MOD_ABS(c, rd32(BOUND_AT), RET, RET + 8, RET + 14);
    leave(c);
}
void random_mask_routine(sh2_ctx *c) {
    enter(c);
    GRANDOM_MASK_ABS(c, rd32(BOUND_AT), RET, RET + 6);
    leave(c);
}
// R1 = 1 where the gate passed, 0 where the routine went on.
void gate_routine(sh2_ctx *c) {
    enter(c);
    c->r[1] = 0;
    GDIFFICULTY_GATE(c, RET, yes);
    leave(c);
    return;
yes:
    c->r[1] = 1;
    leave(c);
}
void random_mod_routine(sh2_ctx *c) {
    enter(c);
    GRANDOM_MOD(c, 45, RET, RET + 8);
    leave(c);
}
void task_routine(sh2_ctx *c) {
    enter(c);
    GNEW_TASK_ANY(c, 300, CALLEE, RET, RET + 14);
    leave(c);
}
void pad_routine(sh2_ctx *c) {
    enter(c);
    GPAD_READ(c, k0::PAD_ALL, RESULT, RET);
    leave(c);
}
void screen_routine(sh2_ctx *c) {
    enter(c);
    c->r[14] = 0;
    GSCREEN_LOOP(c, STEP, RESULT, RET);
    leave(c);
}
bool helper(sh2_ctx *c) {
    GCALL_BOOL(c, CALLEE, RET);
    return true;
}
void bool_routine(sh2_ctx *c) {
    enter(c);
    if (!helper(c)) return;
    leave(c);
}

class Idioms : public ::testing::Test {
protected:
    void install(sh2_fn fn) { sh2_ftab_h[sh2_slot_index(ENTRY)] = fn; }
    // The callees' addresses and return points in call order.
    std::vector<std::pair<uint32_t, uint32_t>> trail() const {
        std::vector<std::pair<uint32_t, uint32_t>> t;
        for (const call_rec &r : f.calls) t.push_back({r.addr, r.pr});
        return t;
    }
    guest_fixture f;
};

TEST_F(Idioms, ArgumentsGoToR4OnInOrderEachSeeingTheOnesBefore) {
    install(args_routine);
    f.stub(CALLEE);
    f.c.r[4] = 100;
    f.run(ENTRY);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].pr, RET);
    EXPECT_EQ(f.calls[0].r[4], 7u);
    EXPECT_EQ(f.calls[0].r[5], 8u);
    EXPECT_EQ(f.calls[0].r[6], 16u);
    EXPECT_EQ(f.calls[0].r[7], 23u);
}

TEST_F(Idioms, RandomRemainderTakesTheBoundAfterTheDrawAndHandsItOn) {
    install(random_routine);
    f.put32(BOUND_AT, 1);
    f.stub(k0::F_06012336, [this](sh2_ctx &x) {
        x.r[0] = 0xFFFFFFF3u;
        f.put32(BOUND_AT, 10);  // the guest reads the bound after the draw
    });
    f.stub(k0::F_0601B86C, [](sh2_ctx &x) { x.r[0] = x.r[1] % x.r[0]; });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &x) { x.r[0] = (int32_t)x.r[4] < 0 ? 0u - x.r[4] : x.r[4]; });
    f.run(ENTRY);
    using t = std::vector<std::pair<uint32_t, uint32_t>>;
    EXPECT_EQ(trail(), (t{{k0::F_06012336, RET}, {k0::F_0601B86C, RET + 8}, {k0::F_0601BBBC, RET + 14}}));
    ASSERT_EQ(f.calls.size(), 3u);
    EXPECT_EQ(f.calls[1].r[1], 0xFFFFFFF3u) << "R1 = the random number";
    EXPECT_EQ(f.calls[1].r[0], 10u) << "R0 = the bound read after the draw";
    EXPECT_EQ(f.calls[2].r[4], 0xFFFFFFF3u % 10u);
    EXPECT_EQ(f.c.r[0], 0xFFFFFFF3u % 10u);
}

TEST_F(Idioms, RandomMaskHandsTheLowBitsToTheAbsoluteValue) {
    install(random_mask_routine);
    f.put32(BOUND_AT, 0x0Fu);
    f.stub(k0::F_06012336, [this](sh2_ctx &x) {
        x.r[0] = 0x8000002Du;
        f.put32(BOUND_AT, 0x3Fu);  // the mask is read after the draw
    });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &x) { x.r[0] = x.r[4] + 0x100u; });
    f.run(ENTRY);
    using t = std::vector<std::pair<uint32_t, uint32_t>>;
    EXPECT_EQ(trail(), (t{{k0::F_06012336, RET}, {k0::F_0601BBBC, RET + 6}}));
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(0x2Du)) << "R4 = random & the mask read after the draw";
    EXPECT_EQ(gt_hex(f.calls[1].r[0]), gt_hex(0x8000002Du)) << "R0 keeps the draw for the callee";
    EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(0x12Du)) << "R0 = what the absolute value returned";
    EXPECT_TRUE(g_after);
}

TEST_F(Idioms, DifficultyGatePassesAtTwoAndOnALowDrawAtOne) {
    struct row {
        const char *name;
        uint32_t difficulty, draw;
        bool drawn, passes;
    } rows[] = {
        {"difficulty 0", 0, 0, false, false},
        {"difficulty 1, low bits 0", 1, 0x12340, true, true},
        {"difficulty 1, low bits set", 1, 0x12348, true, false},
        {"difficulty 2", 2, 0x1, false, true},
        {"a negative byte", 0xFE, 0, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture g;
        sh2_ftab_h[sh2_slot_index(ENTRY)] = gate_routine;
        g.put8(k0::DIFFICULTY, r.difficulty);
        g.stub(k0::F_06012336, [&](sh2_ctx &x) { x.r[0] = r.draw; });
        g.run(ENTRY);
        ASSERT_EQ(g.calls.size(), r.drawn ? 1u : 0u);
        if (r.drawn) {
            EXPECT_EQ(gt_hex(g.calls[0].pr), gt_hex(RET));
        }
        EXPECT_EQ(g.c.r[1], r.passes ? 1u : 0u);
        EXPECT_TRUE(g_after);
    }
}

TEST_F(Idioms, ScreenLoopLeavesOnTheStepsLowHalfwordOrAfterTheCombinationsFrame) {
    using trail_t = std::vector<std::pair<uint32_t, uint32_t>>;
    const trail_t check = {{k0::F_06007FF4, RET}};
    const trail_t quit = {{k0::F_06006276, RET + 0x08}};
    const trail_t step = {{STEP, RET + 0x16}};
    const trail_t draw = {
        {k0::F_0600D730, RET + 0x20}, {k0::F_060071D4, RET + 0x28}, {k0::F_060043DC, RET + 0x2E}};
    auto cat = [](std::initializer_list<trail_t> parts) {
        trail_t t;
        for (const trail_t &p : parts) t.insert(t.end(), p.begin(), p.end());
        return t;
    };
    struct row {
        const char *name;
        std::vector<uint32_t> steps;  // the step's R0 frame by frame
        int combination;              // the frame in which the combination fires, -1 never
        trail_t want;
    };
    const row rows[] = {
        {"the step leaves in frame 1", {0, 1}, -1, cat({check, step, draw, check, step})},
        {"a high halfword alone stays", {0x10000u, 1}, -1, cat({check, step, draw, check, step})},
        {"the combination ends frame 1", {0, 0, 0}, 1, cat({check, step, draw, check, quit, step, draw})},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture g;
        sh2_ftab_h[sh2_slot_index(ENTRY)] = screen_routine;
        int n = 0;  // the frame
        g.stub(k0::F_06007FF4, [&](sh2_ctx &x) { x.r[0] = n == r.combination ? 1 : 0; });
        g.stub(k0::F_06006276);
        g.stub(STEP, [&](sh2_ctx &x) { x.r[0] = r.steps.at(n); });
        g.stub(k0::F_0600D730);
        g.stub(k0::F_060071D4, [](sh2_ctx &x) { EXPECT_EQ(x.r[4], k0::COLOURS); });
        g.stub(k0::F_060043DC, [&](sh2_ctx &) { ++n; });
        g.may_change = 1u << 14;
        g.run(ENTRY);
        trail_t got;
        for (const call_rec &c : g.calls) got.push_back({c.addr, c.pr});
        EXPECT_EQ(got, r.want);
        EXPECT_EQ(g.get16(RESULT), r.combination >= 0 ? 0xFFFFu : 0u);
        EXPECT_EQ(g.c.r[14], r.combination >= 0 ? 1u : 0u);
        EXPECT_TRUE(g_after);
    }
}

// Every idiom's first callee returns elsewhere: nothing of the idiom or the routine runs after it,
// and the routine goes on from where the callee left it.
TEST_F(Idioms, ACalleeThatEndsElsewhereEndsTheRoutine) {
    struct row {
        const char *name;
        sh2_fn routine;
        uint32_t first;
    };
    const row rows[] = {
        {"call with arguments", args_routine, CALLEE},
        {"random remainder", random_mod_routine, k0::F_06012336},
        {"random under a mask", random_mask_routine, k0::F_06012336},
        {"difficulty gate", gate_routine, k0::F_06012336},
        {"new task", task_routine, k0::F_060094F4},
        {"pad read", pad_routine, k0::F_06007EAC},
        {"screen loop", screen_routine, k0::F_06007FF4},
        {"call from a helper", bool_routine, CALLEE},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture g;
        sh2_ftab_h[sh2_slot_index(ENTRY)] = r.routine;
        g.stub(r.first, [](sh2_ctx &x) { x.next = ELSEWHERE; });
        g.put8(k0::DIFFICULTY, 1);  // the difficulty gate draws
        g.run_raw(ENTRY);
        ASSERT_EQ(g.calls.size(), 1u) << "only the first callee ran";
        EXPECT_EQ(g.calls[0].addr, r.first);
        EXPECT_EQ(g.resumes, std::vector<uint32_t>{ELSEWHERE});
        EXPECT_FALSE(g_after);
    }
}

}  // namespace
