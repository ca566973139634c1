// The computer-control tasks of character kinds D and E: the same steps, each with its own decision.
#include <gtest/gtest.h>

#include <vector>

#include "b_rig.h"

namespace {

// Runs each row through both control tasks with their callees stubbed, then compares the order of
// calls, R4 at each call and the memory left behind. A row's fields go into the control record at
// CTL and the actor record at A, the task is entered with R4 = CTL, and filler bytes show which
// words it left alone. The second test enters kind E's task at inner addresses, so it must first
// build the registers and the stack that the task's head would have left there.
constexpr uint32_t A = B_ACTOR, CTL = 0x060C3000u, TARGET = 0x060C4000u, NEAREST = 0x060C5000u;

// Everything before calls is input, the rest is expected. old_target is already in the record,
// while random_target and nearest are what ECF2 and EA28 return, with 0 for none. A running timer
// keeps old_target; an expired one replaces it by random_target, even when that is 0.
struct control_case {
    const char *name;
    uint16_t state, actor_state, actor_run;
    int16_t timer;
    uint8_t story;
    uint32_t old_target, random_target, nearest;
    std::vector<uint32_t> calls;  // GAME.BIN's and the kernel's; DECIDE = the kind's decision
    uint16_t state_after;
    int16_t timer_after;
    bool pads_cleared;
};
// The value 1 equals none of the addresses here, so the check can swap it for the decision of the
// entry being run.
constexpr uint32_t DECIDE = 1, C5F0 = game::F_0606C5F0, ECF2 = game::F_0606ECF2, C70E = game::F_0606C70E,
                   EA28 = game::F_0606EA28, RND = k0::F_06012336, CBF8 = game::F_0606CBF8,
                   FREE = k0::F_060093FA;

TEST(St061KindsDE, ControlTasks) {
    const control_case rows[] = {
        {"waiting for the first run", 0, 0, 4, 7, 0, 0, 0, 0, {}, 0, 7, true},
        {"the first run starts control", 0, 1, 4, 7, 0, 0, 0, 0, {C5F0}, 16, 0, true},
        {"gone before the first run", 0, 0, 0, 7, 0, 0, 0, 0, {FREE}, 49, 7, false},
        {"removal requested", 16, 2, 4, 7, 0, TARGET, 0, 0, {FREE}, 49, 7, false},
        {"suspended: nothing", 16, 1, 4, 7, 1, TARGET, 0, 0, {}, 16, 7, false},
        {"suspended, the actor gone: ended", 16, 1, 0, 7, 1, TARGET, 0, 0, {FREE}, 49, 7, false},
        {"suspended in 48: not ended", 48, 1, 0, 7, 1, TARGET, 0, 0, {}, 48, 7, false},
        {"ending: freed", 48, 1, 4, 7, 0, TARGET, 0, 0, {FREE}, 49, 7, true},
        {"ended: freed", 49, 1, 4, 7, 0, TARGET, 0, 0, {FREE}, 49, 7, true},
        {"another state returns", 17, 1, 4, 7, 0, TARGET, 0, 0, {}, 17, 7, true},
        {"the timer counts", 16, 1, 4, 7, 0, TARGET, 0, NEAREST, {C70E, EA28, DECIDE, CBF8}, 16, 6, true},
        {"expired: a new target",
         16,
         1,
         4,
         0,
         0,
         0,
         TARGET,
         NEAREST,
         {ECF2, RND, C70E, EA28, DECIDE, CBF8},
         16,
         0x423,
         true},
        {"negative counts as expired",
         16,
         1,
         4,
         -1,
         0,
         TARGET,
         0,
         NEAREST,
         {ECF2, RND, EA28, DECIDE, CBF8},
         16,
         0x423,
         true},
        {"no opponent: no decision", 16, 1, 4, 7, 0, TARGET, 0, 0, {C70E, EA28}, 16, 6, true},
        {"no target: no input step", 16, 1, 4, 7, 0, 0, 0, NEAREST, {EA28, DECIDE, CBF8}, 16, 6, true},
    };
    for (uint32_t entry : {0x060A0140u, 0x060A1610u}) {
        const uint32_t decision = entry == 0x060A0140u ? st061::F_060A0254 : st061::F_060A1724;
        for (auto &r : rows) {
            SCOPED_TRACE(gt_hex(entry) + " " + r.name);
            b_rig g;
            // With 0xCC everywhere first, a field the task has to store, such as CTL + 16, cannot
            // pass by already holding the expected value, zero included.
            g.f.fill(CTL, CTL + 128, 0xCC);
            g.f.put16(CTL + 2, r.state);
            g.f.put32(CTL + 8, A);
            g.f.put32(CTL + 12, r.old_target);
            g.f.put16(CTL + 24, (uint16_t)r.timer);
            g.f.put16(A + 0, r.actor_run);
            g.f.put16(A + 2, r.actor_state);
            g.f.put8(k0::STORY_EVENT, r.story);
            // The draw has its high bits set, so the expected timer of 0x423 shows that just the
            // low byte 0x23 is kept, together with 0x400.
            g.f.random_script({0xFFFFFF23u});
            for (uint32_t s : {C5F0, C70E, CBF8, FREE, decision}) g.f.stub(s);
            g.f.stub_ret(ECF2, r.random_target);
            g.f.stub_ret(EA28, r.nearest);
            g.f.c.r[4] = CTL;
            g.f.run(entry);
            std::vector<uint32_t> want;
            for (uint32_t k : r.calls) want.push_back(k == DECIDE ? decision : k);
            EXPECT_EQ(g.called(), want);
            for (auto &k : g.f.calls) {
                // R4 alternates between the two records during a frame: these four take the
                // control record, while C5F0, ECF2, EA28 and the random draw are entered with the
                // actor in R4.
                const bool on_record =
                    k.addr == C70E || k.addr == CBF8 || k.addr == FREE || k.addr == decision;
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(on_record ? CTL : A)) << gt_hex(k.addr);
            }
            EXPECT_EQ(g.f.get16(CTL + 2), r.state_after);
            EXPECT_EQ((int16_t)g.f.get16(CTL + 24), r.timer_after);
            // The pads are zeroed even in frames without a decision, as while waiting for the
            // first run. A suspended frame, or one that finds the actor gone or being removed,
            // must leave the 0xEEEE filler.
            for (uint32_t o : {418u, 420u, 422u}) EXPECT_EQ(g.f.get16(A + o), r.pads_cleared ? 0u : 0xEEEEu);
            // One row goes from state 0 to 16, and it alone may initialise the actor; in the
            // others the action byte at A + 86 keeps its filler.
            if (r.state_after == 16 && r.state == 0) {
                EXPECT_EQ(g.f.get8(A + 86), 16u);
                EXPECT_EQ(g.f.get8(A + 263), 2u);
                EXPECT_EQ(g.f.get32(A + 136), 0u);
                EXPECT_EQ(g.f.get32(A + 140), 0u);
            } else {
                EXPECT_EQ(g.f.get8(A + 86), 0xEEu);
            }
            if (!want.empty() && want[0] == ECF2) {
                EXPECT_EQ(gt_hex(g.f.get32(CTL + 12)), gt_hex(r.random_target));
            }
            // The result of EA28 is stored even when it is 0, so no earlier opponent stays in the
            // record when none is found.
            if (r.state == 16 && r.state_after == 16 && r.story == 0) {
                EXPECT_EQ(gt_hex(g.f.get32(CTL + 16)), gt_hex(r.nearest));
            }
        }
    }
}

// The entries of kind E's task inside it: past the first pushes, at the pad clearing, at the count-down
// (R0 = the timer) and at the decision.
TEST(St061KindsDE, ControlTaskInside) {
    // pre counts the registers the skipped head has already pushed: 2 means R14 and R13, 4 adds
    // R12 and PR.
    struct {
        const char *name;
        uint32_t entry;
        int pre;
        uint32_t r0;
        std::vector<uint32_t> calls;
        int16_t timer_after;
    } rows[] = {
        {"past the first pushes", 0x060A1616, 2, 0, {EA28, st061::F_060A1724, CBF8}, 8},
        {"at the pads", 0x060A1646, 4, 0, {EA28, st061::F_060A1724, CBF8}, 8},
        {"at the count-down", 0x060A169C, 4, 3, {EA28, st061::F_060A1724, CBF8}, 2},
        {"at the decision", 0x060A16CC, 4, 0, {st061::F_060A1724, CBF8}, 9},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        b_rig g;
        g.f.put16(CTL + 2, 16);
        g.f.put32(CTL + 8, A);
        g.f.put32(CTL + 12, 0);
        g.f.put16(CTL + 24, 9);
        g.f.put16(A + 0, 4);
        g.f.put16(A + 2, 1);
        g.f.put8(k0::STORY_EVENT, 0);
        for (uint32_t s : {CBF8, st061::F_060A1724}) g.f.stub(s);
        g.f.stub_ret(EA28, NEAREST);
        const uint32_t saves[4] = {g.f.c.r[14], g.f.c.r[13], g.f.c.r[12], g.f.c.pr};
        for (int k = 0; k < r.pre; ++k) g.f.push_arg(saves[k]);
        g.f.c.r[14] = CTL;
        g.f.c.r[13] = A;
        g.f.c.r[12] = 0;
        // The count-down works on R0 and not on the record: with R0 = 3 and 9 in memory, 2 is
        // stored. The decision entry lies past that store, so its 9 stays.
        g.f.c.r[0] = r.r0;
        g.f.c.r[4] = CTL;
        // Once PR counts as pushed, the live register is zeroed, so the final return to the
        // sentinel has to come from the copy on the stack.
        if (r.pre == 4) g.f.c.pr = 0;
        g.f.run_raw(r.entry);
        EXPECT_EQ(g.called(), r.calls);
        EXPECT_EQ((int16_t)g.f.get16(CTL + 24), r.timer_after);
        EXPECT_EQ(gt_hex(g.f.c.r[14]), gt_hex(saves[0]));
        EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(g.f.c.next), gt_hex(SH2_SENTINEL_PR));
    }
}

}  // namespace
