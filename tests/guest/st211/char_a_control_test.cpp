// The first stage character's computer-control task: its states, the pads, the hand-overs to the
// stage's state store, target pick and ending with the registers they take, and the guard reaction.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st211/module.h"
#include "guest/st211/st211.h"
#include "harness/guest_fixture.h"

namespace {

// CTL and A are filled before a run, 36 and 440 bytes long. FOE is just a value for the search
// stub to return, with nothing written at its address.
constexpr uint32_t CTL = 0x060C0000u, A = 0x060C1000u, FOE = 0x060C2000u;

TEST(St211CharAControl, States) {
    // The rows fix the order of the tests. The actor's end comes first and leaves the pads alone,
    // even with the hold flag set; the hold comes next and leaves them too; after that the pads
    // are cleared and the state is looked at. So hold 1 reaches the ending with actor state 2 and
    // does nothing with actor state 1.
    struct row {
        const char *name;
        uint16_t state, actor_state, run;
        uint8_t hold;
        int16_t countdown;
        // With both zero the search is the sole call; with both nonzero STEP comes before it, MORE
        // and GUARD after it.
        uint32_t target, nearest;
        bool pads_cleared;
        std::vector<uint32_t> calls;
        uint32_t r0 = 0;  // at the state store: the new state
        bool t = false;   // at the ending: state 48
    };
    const uint32_t RESET = game::F_0606C5F0, STORE = st211::F_0609BB8A, PICK = st211::F_0609BBBA,
                   STEP = game::F_0606C70E, NEAR = game::F_0606EA28, MORE = st211::F_0609BC14,
                   GUARD = game::F_0606CBF8, END = st211::F_0609BB5A;
    // clang-format off
    const row rows[] = {
        {"0 waits for the actor", 0, 0, 4, 0, 5, 0, 0, true, {}},
        {"0: standing, then the store of 16", 0, 1, 4, 0, 5, 0, 0, true, {RESET, STORE}, 16},
        {"16 run out: the pick", 16, 1, 4, 0, 0, 0, 0, true, {PICK}},
        {"16 counting, target and opponent", 16, 1, 4, 0, 3, 0x060C3000, FOE, true, {STEP, NEAR, MORE, GUARD}},
        {"16 counting, no target, no opponent", 16, 1, 4, 0, 3, 0, 0, true, {NEAR}},
        {"held: nothing", 16, 1, 4, 1, 3, 0, 0, false, {}},
        {"the actor ending, even held", 16, 2, 4, 1, 3, 0, 0, false, {END}, 0, true},
        {"the actor freed", 0, 1, 0, 0, 3, 0, 0, false, {END}, 0, true},
        {"49: the ending", 49, 1, 4, 0, 3, 0, 0, true, {END}, 0, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st211_module);
        f.fill(CTL, CTL + 36, 0);
        // Over this filler a pad word left alone reads 0x1111, which cannot be mistaken for a
        // cleared one.
        f.fill(A, A + 440, 0x11);
        f.put16(CTL + ctl::STATE, w.state);
        f.put32(CTL + ctl::ACTOR, A);
        f.put32(CTL + ctl::TARGET, w.target);
        f.put16(CTL + ctl::RETARGET, (uint16_t)w.countdown);
        f.put16(A + act::STATE, w.actor_state);
        f.put16(A + act::RUN, w.run);
        f.put8(k0::STORY_EVENT, w.hold);
        f.stub_ret(game::F_0606EA28, w.nearest);
        for (uint32_t a : {RESET, STORE, PICK, STEP, MORE, GUARD}) f.stub(a);
        bool end_t = false;
        uint32_t end_r0 = 0;
        // T is taken while the ending is being entered, as the checks below read it from here and
        // not from the call records.
        f.stub(END, [&](sh2_ctx &c) { end_t = c.t != 0, end_r0 = c.r[0]; });
        f.c.r[4] = CTL;
        f.run_raw(0x0609BB0A);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) got.push_back(c.addr);
        // Comparing the whole list catches a missing, an extra or a swapped call.
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(f.get16(A + act::HELD), w.pads_cleared ? 0u : 0x1111u);
        for (const call_rec &c : f.calls) {
            if (c.addr == STORE) {
                EXPECT_EQ(c.r[0], w.r0);
            }
            if (c.addr == PICK) {
                EXPECT_EQ(gt_hex(c.r[2]), gt_hex(game::F_0606ECF2)) << "the picker in R2";
            }
            if (c.addr == STORE || c.addr == PICK || c.addr == END) {
                EXPECT_EQ(gt_hex(c.r[14]), gt_hex(CTL));
                EXPECT_EQ(gt_hex(c.r[13]), gt_hex(A));
                // 16 bytes are four long words. The code handed to works on this frame and has to
                // pop it, as the ending does in the next test.
                EXPECT_EQ(gt_hex(c.r[15]), gt_hex(GT_STACK_TOP - 16)) << "the frame still pushed";
            }
            if (c.addr == GUARD) {
                EXPECT_EQ(gt_hex(c.pr), gt_hex(SH2_SENTINEL_PR)) << "a jump, the frame popped";
            }
        }
        EXPECT_EQ(end_t, w.t);
        if (!w.calls.empty() && w.calls.back() == END) {
            // In the T rows the record started at 16 or 0, so the 48 in R0 was put there by the
            // task; the row of 49 passes the state as it was read.
            EXPECT_EQ(end_r0, w.t ? 48u : w.state) << "R0 = the state at the ending";
        }
        // One pass takes one off the countdown, 3 to 2. At 0 the pick is taken instead, so that
        // row is left out.
        if (w.state == 16 && w.countdown > 0 && !w.hold && w.actor_state < 2) {
            EXPECT_EQ(f.get16(CTL + ctl::RETARGET), 2u);
        }
    }
}

// 0609BB5A, the ending, on the task's frame (R14 = the record; R0 = the state, T = it is 48): 48 becomes
// 49 and the record is freed by a jump with R4 = it; 49 is freed; another state only returns.
TEST(St211CharAControl, Ending) {
    struct row {
        const char *name;
        uint32_t r0;
        bool t;
        bool freed;
        uint16_t state_after;
    };
    const row rows[] = {
        {"T: 49 and freed", 48, true, true, 49},
        {"R0 = 49: freed", 49, false, true, 49},
        {"another state: back to the caller", 16, false, false, 16},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st211_module);
        f.fill(CTL, CTL + 36, 0);
        f.put16(CTL + ctl::STATE, (uint16_t)w.r0);
        f.stub(k0::F_060093FA);
        // The return address is pushed last and so popped first; the R14 to restore lies deepest.
        for (uint32_t v : {0x0600E00Eu, 0x0600E00Du, 0x0600E00Cu, 0x06001230u}) f.push_arg(v);
        f.c.r[14] = CTL, f.c.r[0] = w.r0, f.c.t = w.t;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609BB5Au)), "06001230");
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E00E");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(f.get16(CTL + ctl::STATE), w.state_after);
        // Fatal on a mismatch, since the check below indexes the first call.
        ASSERT_EQ(f.calls.size(), w.freed ? 1u : 0u);
        if (w.freed) {
            EXPECT_EQ(f.calls[0].r[4], CTL);
        }
    }
}

// The rows that are other stages' code: the kinds' set-ups give their parameter blocks and scales.
TEST(St211CharAControl, SharedSetUps) {
    // Entry address, expected parameter block, expected scale.
    const uint32_t rows[][3] = {{0x060996C0u, 0x06093C4Cu, 0x100u},
                                {0x0609AC00u, 0x0609364Cu, 0x180u},
                                {0x0609C028u, 0x0609354Cu, 0x100u},
                                {0x0609C8C4u, 0x06093BCCu, 0x180u},
                                {0x0609E5D0u, 0x0609374Cu, 0x100u}};
    for (const auto &w : rows) {
        SCOPED_TRACE(gt_hex(w[0]));
        guest_fixture f(&st211_module);
        // The record starts at zero and no expected value is zero, so a set-up that stored nothing
        // would fail both checks.
        f.fill(A, A + 440, 0);
        f.c.r[4] = A;
        f.run(w[0]);
        EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), gt_hex(w[1]));
        EXPECT_EQ(f.get16(A + act::SCALE), w[2]);
    }
}

}  // namespace
