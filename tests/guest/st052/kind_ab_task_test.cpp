// The computer-control tasks of actor kinds A and B: the end of the actor, the hold byte, the pad words
// cleared, the start state, the random re-targeting and the decision against the nearest opponent.
#include <gtest/gtest.h>

#include <algorithm>

#include "kind_ab_rig.h"

namespace {

using addrs = std::vector<uint32_t>;

struct task_kind {
    uint32_t entry, decide;
};
const task_kind KINDS[] = {{st052::F_0609D12C, st052::F_0609D240}, {st052::F_0609E576, st052::F_0609E6A0}};

// The rows fix the order of the task's tests: the actor's end, then the hold byte, then the
// clearing of the pads, then the state. So a held task still ends when its actor is in state 3,
// the early exits leave the pads at 0x7777, and state 48 frees with the pads cleared.
TEST(St052KindTask, FrameByStateAndActor) {
    struct row {
        const char *name;
        uint16_t state, actor_state, actor_run;
        uint8_t hold;
        int16_t countdown;
        uint32_t random, target, opponent;
        addrs want;  // with DECIDE standing for the kind's decision
        uint16_t state_after;
        int16_t countdown_after;
        bool pads_cleared;
    };
    constexpr uint32_t DECIDE = 1;
    // A countdown of 1 drops to 0 without a pick, while 0 or less picks a target and draws a new
    // count. The results agree with a draw cut to the bits 0x4FF: 0x1234 leaves 0x34 and 0x0700
    // leaves 0x400. Without a target the F_0606C70E call drops out; without an opponent the
    // decision and F_0606CBF8 do.
    const row rows[] = {
        {"counting down: no pick",
         16,
         1,
         1,
         0,
         1,
         0,
         0x060C1400,
         AB_O,
         {game::F_0606C70E, game::F_0606EA28, DECIDE, game::F_0606CBF8},
         16,
         0,
         true},
        {"run out: a pick",
         16,
         1,
         1,
         0,
         -5,
         0x1234,
         AB_O,
         AB_O,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28, DECIDE, game::F_0606CBF8},
         16,
         0x34,
         true},
        {"a pick of 1024 frames and no target",
         16,
         1,
         1,
         0,
         0,
         0x0700,
         0,
         AB_O,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606EA28, DECIDE, game::F_0606CBF8},
         16,
         0x400,
         true},
        {"no opponent", 16, 1, 1, 0, 3, 0, 0x060C1400, 0, {game::F_0606C70E, game::F_0606EA28}, 16, 2, true},
        {"actor state 1 with a run: alive", 17, 1, 4, 0, 0, 0, 0, 0, {}, 17, 0, true},
        {"actor state 2: the end", 16, 2, 4, 0, 0, 0, 0, 0, {k0::F_060093FA}, 49, 0, false},
        {"actor freed: the end", 0, 0, 0, 0, 0, 0, 0, 0, {k0::F_060093FA}, 49, 0, false},
        {"held, actor gone: the end still", 16, 3, 4, 1, 0, 0, 0, 0, {k0::F_060093FA}, 49, 0, false},
        {"held: nothing", 16, 1, 4, 1, 0, 0, 0, 0, {}, 16, 0, false},
        {"waiting actor: pads only", 0, 0, 4, 0, 0, 0, 0, 0, {}, 0, 0, true},
        {"48: freed", 48, 1, 4, 0, 0, 0, 0, 0, {k0::F_060093FA}, 49, 0, true},
    };
    for (const task_kind &k : KINDS)
        for (const row &w : rows) {
            SCOPED_TRACE(gt_hex(k.entry) + " " + w.name);
            // These stubs overwrite R1 to R7, so a task that counted on R4 surviving a call would
            // hand the next callee a wrong record.
            ab_rig r({game::F_0606C70E, game::F_0606CBF8, k0::F_060093FA, k.decide});
            r.f.stub_ret(game::F_0606ECF2, w.target);
            r.f.stub_ret(game::F_0606EA28, w.opponent);
            r.f.random_script({w.random});
            r.f.put16(AB_C + ctl::STATE, w.state);
            // -5 is stored as 0xFFFB. Taken as unsigned it would just count down, so the pick in
            // that row shows that the count is tested as signed.
            r.f.put16(AB_C + ctl::RETARGET, (uint16_t)w.countdown);
            r.f.put32(AB_C + ctl::TARGET, w.target);
            r.f.put16(AB_A + act::STATE, w.actor_state);
            r.f.put16(AB_A + act::RUN, w.actor_run);
            r.f.put8(k0::STORY_EVENT, w.hold);
            for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) r.f.put16(AB_A + p, 0x7777);
            r.run(k.entry, AB_C);
            addrs want = w.want;
            for (uint32_t &a : want)
                if (a == DECIDE) a = k.decide;
            addrs got = r.order();
            // The random routine is taken out of both lists, so the order compares the same
            // whether or not its calls are logged; the draw count at the end of the loop covers it
            // instead.
            got.erase(std::remove(got.begin(), got.end(), k0::F_06012336), got.end());
            want.erase(std::remove(want.begin(), want.end(), k0::F_06012336), want.end());
            EXPECT_EQ(got, want);
            for (const call_rec &c : r.f.calls) {
                const bool on_actor = c.addr == game::F_0606ECF2 || c.addr == game::F_0606EA28;
                if (c.addr != k0::F_06012336) {
                    EXPECT_EQ(gt_hex(c.r[4]), gt_hex(on_actor ? AB_A : AB_C));
                }
            }
            if (!r.f.calls.empty() && (want.back() == game::F_0606CBF8 || want.back() == k0::F_060093FA)) {
                EXPECT_EQ(r.f.calls.back().pr, SH2_SENTINEL_PR);  // a tail call
            }
            EXPECT_EQ(r.f.get16(AB_C + ctl::STATE), w.state_after);
            EXPECT_EQ((int16_t)r.f.get16(AB_C + ctl::RETARGET), w.countdown_after);
            EXPECT_EQ(r.f.get16(AB_A + act::HELD), w.pads_cleared ? 0u : 0x7777u);
            EXPECT_EQ(r.f.get16(AB_A + act::PRESSED), w.pads_cleared ? 0u : 0x7777u);
            EXPECT_EQ(r.f.get16(AB_A + act::CHANGED), w.pads_cleared ? 0u : 0x7777u);
            // The random value doubles as the flag for a draw, so a row that expects one needs a
            // value other than 0.
            EXPECT_EQ(r.f.draws(), w.random ? 1 : 0);
        }
}

// The rig leaves the control record in state 0, and an actor in state 1 is enough to move it to 16
// in one step. The countdown goes from 9 to 0, so the next step in state 16 picks a target at
// once.
TEST(St052KindTask, StartStandsTheActor) {
    for (const task_kind &k : KINDS) {
        SCOPED_TRACE(gt_hex(k.entry));
        ab_rig r({game::F_0606C5F0});
        r.f.put16(AB_C + ctl::RETARGET, 9);
        r.f.put16(AB_A + act::STATE, 1);
        r.f.put8(AB_A + act::ACTION, 30);
        r.f.put8(AB_A + act::MOTION, 7);
        r.f.put32(AB_A + act::VX, 5);
        r.f.put32(AB_A + act::VHEIGHT, 6);
        r.run(k.entry, AB_C);
        EXPECT_EQ(r.order(), (addrs{game::F_0606C5F0}));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(AB_A));
        EXPECT_EQ(r.f.get16(AB_C + ctl::STATE), 16u);
        EXPECT_EQ(r.f.get16(AB_C + ctl::RETARGET), 0u);
        EXPECT_EQ(r.f.get8(AB_A + act::ACTION), 16u);
        EXPECT_EQ(r.f.get8(AB_A + act::MOTION), 2u);
        EXPECT_EQ(r.f.get32(AB_A + act::VX), 0u);
        EXPECT_EQ(r.f.get32(AB_A + act::VHEIGHT), 0u);
    }
    // Kind A's task entered past its nearest-opponent search.
    ab_rig r({st052::F_0609D240, game::F_0606CBF8});
    // Entering in the middle skips the code that loads these registers and saves the frame, so
    // both are built by hand. The return address is pushed last because it is popped first.
    r.f.c.r[14] = AB_C, r.f.c.r[13] = AB_A;
    for (uint32_t v : {0x5A5A0014u, 0x5A5A0013u, 0x5A5A0012u, SH2_SENTINEL_PR}) r.f.push_arg(v);
    EXPECT_EQ(r.f.run_raw(st052::F_0609D1E8), SH2_SENTINEL_PR);
    EXPECT_EQ(r.order(), (addrs{st052::F_0609D240, game::F_0606CBF8}));
    EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(AB_C));
    // R14 already holds the saved value when F_0606CBF8 is entered, so the frame is popped before
    // the jump.
    EXPECT_EQ(gt_hex(r.f.calls[1].r[14]), "5A5A0014");
}

}  // namespace
