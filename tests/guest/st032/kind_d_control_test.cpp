// The fourth kind's computer control: its states, the retarget timer, and the running frame's
// calls ending in the decision routine by a jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

// Feeds a control block and its actor to one handler and checks which routines it enters, with
// what argument, and what it writes to both records. A removed or freed actor is dealt with first,
// then suppression, then the actor's pad fields are cleared, and then the state does its work. In
// state 16 that is the retarget timer, the walk if there is a target, the search for the nearest
// opponent and, if one was found, the decision.
constexpr uint32_t CB = 0x060C1000u, O = 0x060C2000u, T = 0x060C3000u, N = 0x060C4000u;
constexpr uint32_t HANDLER = 0x060A42A2u;
const uint32_t RESET = game::F_0606C5F0, PICK = game::F_0606ECF2, WALK = game::F_0606C70E,
               NEAREST = game::F_0606EA28, DECIDE = st032::F_060A4398, FREE = k0::F_060093FA;

struct setup {
    uint32_t state, actor_state, actor_run, timer, suppress, target, nearest;
};

void prepare(guest_fixture &f, const setup &s) {
    // With 0x11 over the whole actor, an untouched pad field reads 0x1111 and can be told from a
    // cleared one.
    f.fill(CB, CB + 36, 0), f.fill(O, O + 440, 0x11);
    f.put16(CB + ctl::STATE, s.state);
    f.put32(CB + ctl::ACTOR, O);
    f.put16(CB + ctl::RETARGET, s.timer);
    f.put32(CB + ctl::TARGET, s.target);
    f.put16(O + act::STATE, s.actor_state);
    f.put16(O + act::RUN, s.actor_run);
    f.put8(k0::STORY_EVENT, s.suppress);
    for (uint32_t a : {RESET, WALK, DECIDE, FREE}) f.stub(a);
    // target serves twice: it is stored above as the current target and returned here as the new
    // pick.
    f.stub_ret(PICK, s.target);
    f.stub_ret(NEAREST, s.nearest);
    f.c.r[4] = CB;
}

std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (c.addr != k0::F_06012336) v.push_back(c.addr);
    return v;
}

TEST(St032KindDControl, States) {
    // pads_cleared is false where the handler leaves early, on removal or suppression. The row
    // with actor state 3 and suppression set still frees the block, which places the removal test
    // before the suppression test. State 17 clears the pads but calls nothing.
    struct row {
        const char *name;
        setup s;
        std::vector<uint32_t> calls;
        uint32_t state_after;
        bool pads_cleared;
    };
    // clang-format off
    const row rows[] = {
        {"waiting for the actor", {0, 0, 4, 0, 0, 0, 0}, {}, 0, true},
        {"the actor starts", {0, 1, 4, 0, 0, 0, 0}, {RESET}, 16, true},
        {"actor removed while running", {16, 2, 4, 0, 0, T, N}, {FREE}, 49, false},
        {"actor freed while waiting", {0, 1, 0, 0, 0, T, N}, {FREE}, 49, false},
        {"removal check despite suppression", {16, 3, 4, 0, 1, T, N}, {FREE}, 49, false},
        {"48 frees itself", {48, 1, 4, 0, 0, 0, 0}, {FREE}, 49, true},
        {"48 waits while suppressed", {48, 1, 4, 0, 1, 0, 0}, {}, 48, false},
        {"49 frees itself", {49, 1, 4, 0, 0, 0, 0}, {FREE}, 49, true},
        {"suppressed while running", {16, 1, 4, 0, 1, T, N}, {}, 16, false},
        {"another state", {17, 1, 4, 0, 0, T, N}, {}, 17, true},
        {"running: the decision last", {16, 1, 4, 5, 0, T, N}, {WALK, NEAREST, DECIDE}, 16, true},
        {"no nearest opponent: no decision", {16, 1, 4, 5, 0, T, 0}, {WALK, NEAREST}, 16, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        prepare(f, w.s);
        f.run(HANDLER);
        EXPECT_EQ(order(f), w.calls);
        for (const call_rec &c : f.calls) {
            // RESET and NEAREST are handed the actor in R4, the other routines in these rows the
            // control block.
            const bool on_actor = c.addr == RESET || c.addr == NEAREST;
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(on_actor ? O : CB));
            if (c.addr == DECIDE || c.addr == FREE) {
                EXPECT_EQ(gt_hex(c.pr), gt_hex(SH2_SENTINEL_PR));  // entered by a jump
                EXPECT_EQ(gt_hex(c.r[14]), gt_hex(GT_CANARY + 14));
            }
        }
        EXPECT_EQ(f.get16(CB + ctl::STATE), w.state_after);
        for (uint32_t pad : {act::HELD, act::PRESSED, act::CHANGED})
            EXPECT_EQ(f.get16(O + pad), w.pads_cleared ? 0u : 0x1111u) << pad;
    }
}

TEST(St032KindDControl, StartUp) {
    guest_fixture f(&st032_module);
    // The timer of 77 must end at 0, so that the first running frame picks a target at once. The
    // 0x11 background shows that the zero speeds were really written.
    prepare(f, {0, 1, 4, 77, 0, 0, 0});
    f.run(HANDLER);
    EXPECT_EQ(f.get8(O + act::ACTION), 16u);
    EXPECT_EQ(f.get8(O + act::MOTION), 2u);
    EXPECT_EQ(f.get32(O + act::VX), 0u);
    EXPECT_EQ(f.get32(O + act::VHEIGHT), 0u);
    EXPECT_EQ(f.get16(CB + ctl::RETARGET), 0u);
}

TEST(St032KindDControl, RetargetTimer) {
    struct row {
        const char *name;
        uint32_t timer, target, draw;
        bool picks;
        uint32_t timer_after;
        bool walks;
    };
    // The new timer is the draw masked with 0x4FF, whose bits 8 and 9 are clear: 0x0D00 gives
    // 0x0400 and 0x0305 gives 0x0005. A timer of 0xFFFF counts as -1 and picks just as 0 does.
    const row rows[] = {
        {"counts down", 5, T, 0, false, 4, true},
        {"0 picks: masked by 0x4FF", 0, T, 0xFFFFFFFFu, true, 0x4FF, true},
        {"negative picks", 0xFFFF, T, 0x0D00, true, 0x0400, true},
        {"no opponent: no walk, the timer still set", 0, 0, 0x0305, true, 0x0005, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        prepare(f, {16, 1, 4, w.timer, 0, w.target, N});
        // Differs from what PICK returns, so the later check proves that the pick was stored, even
        // when it is 0.
        if (w.picks) f.put32(CB + ctl::TARGET, 0x060C9000u);  // the last target, replaced
        if (w.picks)
            f.random_script({w.draw});
        else
            f.random_script({});
        f.run(HANDLER);
        EXPECT_EQ(f.draws(), w.picks ? 1 : 0);
        EXPECT_EQ(f.get16(CB + ctl::RETARGET), w.timer_after);
        EXPECT_EQ(gt_hex(f.get32(CB + ctl::TARGET)), gt_hex(w.target));
        const std::vector<uint32_t> calls = order(f);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), PICK), w.picks ? 1 : 0);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), WALK), w.walks ? 1 : 0);
        // The nearest opponent is stored even in the row without a target, so skipping the walk
        // does not end the frame.
        EXPECT_EQ(gt_hex(f.get32(CB + ctl::OPPONENT)), gt_hex(N));
    }
}

}  // namespace
