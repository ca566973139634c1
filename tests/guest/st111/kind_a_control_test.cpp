// The first stage kind's computer-control tasks: the states, the pad words cleared each frame, the
// target choice and its countdown, the pursuit calls in order, the points floor and the end steps.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st111/module.h"
#include "guest/st111/st111.h"
#include "harness/guest_fixture.h"

namespace {

// Runs two guest control tasks for one frame at a time and compares the calls they make, in order,
// with the state they leave. build() turns a world into the task record R, the actor A it points
// at and the further record H reached from the actor, then stubs the routines the tasks call.
// check() compares the calls, their R4, the next state, two pad words and the stack pointer for
// both forms. The blocks after the first table look at the stored values that the rows leave out,
// and the last test enters the second form in the middle.
constexpr uint32_t A = 0x060C1000u, O = 0x060C2000u, R = 0x060C3000u, H = 0x060C4000u;
constexpr uint32_t FREE = k0::F_060093FA, PICK = game::F_0606ECF2, STEER = game::F_0606C70E,
                   NEAREST = game::F_0606EA28, CHOICE = st111::F_0609BC78, GUARD = game::F_0606CBF8,
                   RESET = game::F_0606C5F0;

struct world {
    // The defaults describe an actor in control with nothing paused, no countdown and full points,
    // so a row names just what differs; state has no default of its own and is set in each row.
    uint16_t state, run = 4, actor_state = 1;
    uint8_t pause = 0, event = 0;
    int16_t countdown = 0;
    // The target already held, then the answers of the PICK and NEAREST stubs; 0 stands for no
    // opponent in all three.
    uint32_t target = 0, picked = O, nearest = O;
    int16_t points = 100, max = 100;
    uint8_t action = 16;
};

void build(guest_fixture &f, const world &w) {
    f.fill(A, A + 440, 0);
    f.fill(R, R + 36, 0);
    f.fill(H, H + 300, 0);
    f.put32(R + 8, A);
    f.put16(R + 2, w.state);
    f.put16(R + 24, (uint16_t)w.countdown);
    f.put32(R + 12, w.target);
    f.put16(A + 0, w.run);
    f.put16(A + 2, w.actor_state);
    f.put8(A + 86, w.action);
    f.put16(A + 242, (uint16_t)w.points);
    f.put16(A + 244, (uint16_t)w.max);
    f.put8(A + 286, 3);
    f.put32(A + 204, H);
    f.put16(H + 254, 50);
    // A nonzero pattern, so that the clearing of the pad words is visible and a frame that leaves
    // them alone is told apart.
    for (uint32_t p : {418u, 420u, 422u}) f.put16(A + p, 0x0F0F);
    f.put8(k0::STORY_PAUSE, w.pause);
    f.put8(k0::STORY_EVENT, w.event);
    f.stub_ret(PICK, w.picked);
    f.stub_ret(NEAREST, w.nearest);
    for (uint32_t a : {FREE, STEER, CHOICE, GUARD, RESET}) f.stub(a);
    // One draw is enough for a frame, since it is used when a new target's countdown is set.
    f.random_script({0x1634});
}

// Leaves out F_06012336, so the expected lists in the rows do not name it; check() skips it as
// well, because its R4 is not bound to the actor or the record.
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls)
        if (k.addr != k0::F_06012336) v.push_back(k.addr);
    return v;
}

struct expect_row {
    const char *name;
    world w;
    std::vector<uint32_t> calls;
    uint16_t state;
    bool cleared;
};

void check(guest_fixture &f, const expect_row &e) {
    EXPECT_EQ(called(f), e.calls);
    for (const call_rec &k : f.calls) {
        if (k.addr == k0::F_06012336) continue;
        // The target searches and the reset work on the actor itself, while the other routines are
        // handed the task record.
        const bool on_actor = k.addr == PICK || k.addr == NEAREST || k.addr == RESET;
        EXPECT_EQ(gt_hex(k.r[4]), gt_hex(on_actor ? A : R)) << gt_hex(k.addr);
    }
    EXPECT_EQ(f.get16(R + 2), e.state);
    // Joins +418 and +420 into one value, with +420 in the upper half. The word at +422 is not
    // part of it and is checked separately below.
    EXPECT_EQ(gt_hex(f.get16(A + 418) | f.get16(A + 420) << 16), e.cleared ? "00000000" : "0F0F0F0F");
    // Holds whether the task returns normally or leaves through a tail call, since its frame must
    // be popped in both cases.
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
}

// The floor is an eighth of the maximum: with 20 it is 2, so 2 points end the pursuit with state 2
// and 3 points do not. A countdown above 0 leaves out PICK, and without a target STEER is left out
// too. State 0 passes into the pursuit within the same frame.
TEST(St111KindAControl, FirstForm) {
    // clang-format off
    const std::vector<expect_row> rows = {
        {"actor freed", {.state = 1, .run = 0}, {FREE}, 1, false},
        {"actor leaving, even paused", {.state = 1, .actor_state = 2, .pause = 1}, {FREE}, 1, false},
        {"paused", {.state = 1, .pause = 1}, {}, 1, false},
        {"waiting", {.state = 0, .actor_state = 0}, {}, 0, false},
        {"started and in control the same frame", {.state = 0}, {PICK, STEER, NEAREST, CHOICE, GUARD}, 1, true},
        {"a scene runs", {.state = 1, .event = 1}, {}, 1, false},
        {"counting down, no target, no opponent", {.state = 1, .countdown = 5, .nearest = 0}, {NEAREST}, 1, true},
        {"no opponent to pick", {.state = 1, .picked = 0, .nearest = 0}, {PICK, NEAREST}, 1, true},
        {"the points floor", {.state = 1, .countdown = 1, .target = O, .nearest = 0, .points = 2, .max = 20}, {STEER, NEAREST}, 2, true},
        {"above the floor", {.state = 1, .countdown = 1, .nearest = 0, .points = 3, .max = 20}, {NEAREST}, 1, true},
        {"a negative maximum", {.state = 1, .countdown = 1, .nearest = 0, .points = -3, .max = -20}, {NEAREST}, 2, true},
        {"beaten, standing", {.state = 2}, {RESET}, 2, false},
        {"beaten in action 114", {.state = 2, .action = 114}, {RESET}, 3, false},
        {"finished", {.state = 3}, {}, 3, false},
    };
    // clang-format on
    for (const expect_row &e : rows) {
        SCOPED_TRACE(e.name);
        guest_fixture f{&st111_module};
        build(f, e.w);
        f.c.r[4] = R;
        f.run(0x0609A4B8);
        check(f, e);
    }
    // The values behind the rows above.
    {
        guest_fixture f{&st111_module};
        build(f, {.state = 1});
        f.c.r[4] = R;
        f.run(0x0609A4B8);
        EXPECT_EQ(gt_hex(f.get32(R + 12)), gt_hex(O));
        // 0x1634 & 0x4FF is 0x434. The mask has gaps, so bit 0x200 of the draw is lost and the
        // result is not a plain remainder.
        EXPECT_EQ(gt_hex(f.get16(R + 24)), "00000434") << "the draw & 0x4FF";
        EXPECT_EQ(gt_hex(f.get32(R + 16)), gt_hex(O));
    }
    {
        guest_fixture f{&st111_module};
        // Points of -20 lie below the floor of -2, so they are raised to it. An arithmetic shift
        // by 3 would round down and give -3, or 0xFFFD.
        build(f, {.state = 1, .countdown = 5, .nearest = 0, .points = -20, .max = -20});
        f.c.r[4] = R;
        f.run(0x0609A4B8);
        EXPECT_EQ(f.get16(R + 24), 4u);
        EXPECT_EQ(f.get16(A + 242), 0xFFFEu) << "-20 / 8 truncated toward zero";
        EXPECT_EQ(f.get8(A + 286), 0u);
        EXPECT_EQ(f.get16(A + 422), 0u);
    }
    {
        guest_fixture f{&st111_module};
        // Action 114 is what lets state 2 go on to 3; the values below belong to that step, with
        // the 50 that build() put at H + 254 turning into 30.
        build(f, {.state = 2, .action = 114});
        f.c.r[4] = R;
        f.run(0x0609A4B8);
        EXPECT_EQ(f.get8(A + 86), 101u);
        EXPECT_EQ(f.get8(A + 263), 1u);
        EXPECT_EQ(f.get16(A + 242), 0u);
        EXPECT_EQ(f.get16(H + 254), 30u);
    }
}

// Unlike the first form, the start takes a frame of its own: state 0 becomes 16 with RESET alone
// and the pursuit waits for the next frame. The pad words are cleared in the waiting state too,
// but not while a scene runs or when the actor is found gone.
TEST(St111KindAControl, SecondForm) {
    // clang-format off
    const std::vector<expect_row> rows = {
        {"actor freed while waiting", {.state = 0, .run = 0}, {FREE}, 49, false},
        {"actor leaving", {.state = 16, .actor_state = 2}, {FREE}, 49, false},
        {"a scene runs", {.state = 16, .event = 1}, {}, 16, false},
        {"ending waits out a scene", {.state = 48, .event = 1}, {}, 48, false},
        {"waiting", {.state = 0, .actor_state = 0}, {}, 0, true},
        {"the start", {.state = 0}, {RESET}, 16, true},
        {"the pursuit", {.state = 16}, {PICK, STEER, NEAREST, CHOICE, GUARD}, 16, true},
        {"the pursuit, no nearest", {.state = 16, .countdown = 3, .target = O, .nearest = 0}, {STEER, NEAREST}, 16, true},
        {"49 frees", {.state = 49}, {FREE}, 49, true},
        {"another state", {.state = 7}, {}, 7, true},
    };
    // clang-format on
    for (const expect_row &e : rows) {
        SCOPED_TRACE(e.name);
        guest_fixture f{&st111_module};
        build(f, e.w);
        // Set to nonzero after build(), so that the start row can show both words being cleared.
        f.put32(A + 136, 9), f.put32(A + 140, 9),
            f.put16(R + 24, (uint16_t)(e.w.countdown ? e.w.countdown : 0));
        f.c.r[4] = R;
        f.run(0x0609BB64);
        check(f, e);
        // Picks out the start row by its state and its single RESET call; the waiting row has
        // state 0 as well but calls nothing.
        if (e.w.state == 0 && e.calls.size() == 1 && e.calls[0] == RESET) {
            EXPECT_EQ(f.get8(A + 86), 16u);
            EXPECT_EQ(f.get8(A + 263), 2u);
            EXPECT_EQ(f.get32(A + 136) | f.get32(A + 140), 0u);
        }
        if (!f.calls.empty() && f.calls.back().addr == GUARD) {
            // At the call PR already holds the outer return address, so GUARD returns straight to
            // the task's caller.
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR))
                << "the guard reaction is tail-called";
        }
    }
}

// Inside the second form: the end test by T, and the state stored from R0 before the pursuit.
TEST(St111KindAControl, SecondFormInside) {
    struct row {
        const char *name;
        uint32_t entry, r0;
        bool t;
        std::vector<uint32_t> calls;
        uint16_t state;
    };
    const std::vector<row> rows = {
        {"T set: the end", 0x0609BB8A, 0, true, {FREE}, 49},
        {"T clear: the state switch", 0x0609BB8A, 0, false, {PICK, STEER, NEAREST, CHOICE, GUARD}, 16},
        {"R0 stored, the pursuit", 0x0609BBE6, 5, false, {PICK, STEER, NEAREST, CHOICE, GUARD}, 5},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        build(f, {.state = 16});
        // The marks count down with the registers: R14 gets 0xA5A5000E, R13 the one ending in 0D
        // and R12 the one ending in 0C, with PR pushed last.
        for (uint32_t k = 0; k < 3; ++k) f.push_arg(0xA5A5000Eu - k);
        f.push_arg(SH2_SENTINEL_PR);
        // T and R0 overrule memory, where the state is 16: T set leads to the end and state 49,
        // and R0 = 5 is stored as the state before the pursuit runs.
        f.c.r[14] = R, f.c.r[13] = A, f.c.r[12] = 0, f.c.r[4] = 48, f.c.r[0] = w.r0, f.c.t = w.t;
        f.run_raw(w.entry);
        EXPECT_EQ(called(f), w.calls);
        EXPECT_EQ(f.get16(R + 2), w.state);
        // R14 is back to the caller's mark when the last call is made, which shows that FREE and
        // GUARD are both reached after the frame is popped.
        EXPECT_EQ(gt_hex(f.calls.back().r[14]), "A5A5000E");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

}  // namespace
