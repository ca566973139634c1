// The computer-control tasks of the leaping and the caster fighter: their states, the pad words cleared and
// written, the ending and the free.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st193/module.h"
#include "guest/st193/st193.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t CTL = 0x060C0000u, A = 0x060C1000u, FOE = 0x060C2000u, TARGET = 0x060C3000u;

TEST(St193Control, States) {
    struct row {
        const char *name;
        uint16_t state, actor_state, run;
        uint8_t hold;
        int16_t countdown;
        uint32_t target, nearest, random;
        uint16_t state_after;
        int16_t countdown_after;
        bool pads_cleared;
        std::vector<uint32_t> calls;
    };
    const uint32_t RESET = game::F_0606C5F0, PICK = game::F_0606ECF2, RND = k0::F_06012336,
                   STEP = game::F_0606C70E, NEAR = game::F_0606EA28, CLOSE = st193::F_0609B480,
                   GUARD = game::F_0606CBF8, FREE = k0::F_060093FA;
    // clang-format off
    const row rows[] = {
        {"0: the actor not started: waits", 0, 0, 4, 0, 5, 0, 0, 0, 0, 5, true, {}},
        {"0: started: standing, state 16", 0, 1, 4, 0, 5, 0, 0, 0, 16, 0, true, {RESET}},
        {"16: a new target, the whole frame", 16, 1, 4, 0, 0, TARGET, FOE, 0x12345, 16, 0x045, true,
         {PICK, RND, STEP, NEAR, CLOSE, GUARD}},
        {"16: a negative countdown is expired too", 16, 1, 4, 0, -3, TARGET, FOE, 0xFC00, 16, 0x400, true,
         {PICK, RND, STEP, NEAR, CLOSE, GUARD}},
        {"16: counting, no target, no opponent", 16, 1, 4, 0, 7, 0, 0, 0, 16, 6, true, {NEAR}},
        {"16: a target but no opponent", 16, 1, 4, 0, 0, TARGET, 0, 0x5FF, 16, 0x4FF, true, {PICK, RND, STEP, NEAR}},
        {"16: input held: nothing", 16, 1, 4, 1, 7, 0, 0, 0, 16, 7, false, {}},
        {"the actor ending: freed at once", 16, 2, 4, 0, 7, 0, 0, 0, 49, 7, false, {FREE}},
        {"the actor freed, input held: still freed", 16, 1, 0, 1, 7, 0, 0, 0, 49, 7, false, {FREE}},
        {"the actor ending before it started", 0, 2, 4, 0, 7, 0, 0, 0, 49, 7, false, {FREE}},
        {"49: freed again", 49, 1, 4, 0, 7, 0, 0, 0, 49, 7, true, {FREE}},
        {"another state: the pads only", 20, 1, 4, 0, 7, 0, 0, 0, 20, 7, true, {}},
    };
    // clang-format on
    // The leaping fighter's task and the caster fighter's: the same rules, each with its close-range
    // decisions.
    for (const auto &[task, close] :
         {std::pair{0x0609B374u, st193::F_0609B480}, std::pair{0x0609E0C4u, st193::F_0609E1FC}})
        for (const row &w : rows) {
            SCOPED_TRACE(gt_hex(task) + ": " + w.name);
            guest_fixture f(&st193_module);
            f.fill(CTL, CTL + 36, 0);
            f.fill(A, A + 440, 0x11);
            f.put16(CTL + ctl::STATE, w.state);
            f.put32(CTL + ctl::ACTOR, A);
            f.put16(CTL + ctl::RETARGET, (uint16_t)w.countdown);
            f.put16(A + act::STATE, w.actor_state);
            f.put16(A + act::RUN, w.run);
            f.put8(k0::STORY_EVENT, w.hold);
            f.stub_ret(game::F_0606ECF2, w.target);
            f.stub_ret(game::F_0606EA28, w.nearest);
            f.stub_ret(k0::F_06012336, w.random);
            for (uint32_t a : {game::F_0606C5F0, game::F_0606C70E, close, game::F_0606CBF8, k0::F_060093FA})
                f.stub(a);
            f.c.r[4] = CTL;
            f.run(task);
            std::vector<uint32_t> got;
            for (const call_rec &c : f.calls) got.push_back(c.addr == close ? CLOSE : c.addr);
            EXPECT_EQ(got, w.calls);
            for (const call_rec &c : f.calls) {
                const bool on_actor = c.addr == RESET || c.addr == PICK || c.addr == NEAR;
                if (c.addr != RND) {
                    EXPECT_EQ(gt_hex(c.r[4]), gt_hex(on_actor ? A : CTL));
                }
                if (c.addr == GUARD || c.addr == FREE) {
                    EXPECT_EQ(gt_hex(c.pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
                }
            }
            EXPECT_EQ(f.get16(CTL + ctl::STATE), w.state_after);
            EXPECT_EQ((int16_t)f.get16(CTL + ctl::RETARGET), w.countdown_after);
            EXPECT_EQ(f.get16(A + act::HELD), w.pads_cleared ? 0u : 0x1111u);
            EXPECT_EQ(f.get16(A + act::CHANGED), w.pads_cleared ? 0u : 0x1111u);
            if (w.calls.size() > 1 && w.calls[0] == PICK) {
                EXPECT_EQ(gt_hex(f.get32(CTL + ctl::TARGET)), gt_hex(w.target));
                EXPECT_EQ(gt_hex(f.get32(CTL + ctl::OPPONENT)), gt_hex(w.nearest));
            }
            if (w.state == 0 && w.state_after == 16) {
                EXPECT_EQ(f.get8(A + act::ACTION), 16u);
                EXPECT_EQ(f.get8(A + act::MOTION), 2u);
                EXPECT_EQ(f.get32(A + act::VX), 0u);
                EXPECT_EQ(f.get32(A + act::VHEIGHT), 0u);
            }
        }
}

}  // namespace
