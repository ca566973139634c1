// The stage's two computer-control tasks (the first one's and the barrage fighter's, each with its own
// move chooser): their states from the head, and the barrage fighter's from its fighter's test past the
// state's (the state below 48, R4 = 48, T = the fighter's task state is 2 or more, its frame pushed).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/module.h"
#include "harness/guest_fixture.h"
#include "runtime.h"

namespace {

// The task under test is given BLOCK and reaches A through the pointer stored in it. TARGET and
// NEAREST are what the stubbed PICK and NEAR return, kept distinct so that a mix-up of the two
// result fields shows.
constexpr uint32_t BLOCK = 0x060C5800u, A = 0x060C1004u;  // the control record, its fighter
constexpr uint32_t TARGET = 0x060C6000u, NEAREST = 0x060C6400u;
constexpr uint32_t CHOOSER = 1;  // in the rows: the task's own move chooser
constexpr uint32_t HEAD = 0, INSIDE = 1;
struct control_task {
    const char *name;
    uint32_t head, inside, chooser;  // inside 0: no such entry
};
const control_task TASKS[] = {
    {"the barrage fighter's task", 0x060A073Cu, 0x060A075Cu, 0x060A0848u},
    {"the first task", 0x0609D3BAu, 0, 0x0609D4CCu},
};
// Marker values for the caller's R14 and PR in the hand-built frame. They differ from the live
// registers, so a match afterwards means that they were popped.
constexpr uint32_t OWN_R14 = 0x0600E000u, OWN_PR = 0x06004440u;

// Each row sets up the control record, the fighter and the event byte, runs one entry once with
// the callees stubbed, then compares the calls and the memory left behind. The head rows run for
// both tasks, the inner rows only where a task has such an entry.
TEST(St272ControlTasks, StatesFromTheHeadAndPastTheStateTest) {
    const uint32_t RESET = game::F_0606C5F0, PICK = game::F_0606ECF2, RND = k0::F_06012336,
                   STEER = game::F_0606C70E, NEAR = game::F_0606EA28, GUARD = game::F_0606CBF8,
                   FREE = k0::F_060093FA;
    // The ending row also sets the event byte and still expects FREE and state 49, which pins the
    // ending test ahead of the event test. The row with T set keeps the fighter's state at 0, so
    // only the passed T can lead to the release.
    struct {
        const char *name;
        uint32_t entry;
        bool t;  // the inner entry's T
        uint16_t state, a_run, a_state;
        uint8_t event;
        uint16_t retarget;
        std::vector<uint32_t> calls;
        uint16_t state_after, retarget_after;
        bool pads_cleared;
    } rows[] = {
        {"head: waiting for the set-up", HEAD, false, 0, 1, 0, 0, 5, {}, 0, 5, true},
        {"head: the start", HEAD, false, 0, 1, 1, 0, 5, {RESET}, 16, 0, true},
        {"head: running, a new target",
         HEAD,
         false,
         16,
         1,
         1,
         0,
         0,
         {PICK, RND, STEER, NEAR, CHOOSER, GUARD},
         16,
         0x4FF,
         true},
        {"head: running, the timer counts", HEAD, false, 16, 1, 1, 0, 5, {NEAR, CHOOSER, GUARD}, 16, 4, true},
        {"head: an event frame does nothing", HEAD, false, 16, 1, 1, 1, 5, {}, 16, 5, false},
        {"head: the fighter ending", HEAD, false, 16, 1, 2, 1, 5, {FREE}, 49, 5, false},
        {"inside, T set: gone", INSIDE, true, 16, 1, 0, 0, 5, {FREE}, 49, 5, false},
        {"inside, a free record: gone", INSIDE, false, 0, 0, 1, 0, 5, {FREE}, 49, 5, false},
        {"inside, T clear: the start", INSIDE, false, 0, 1, 1, 0, 5, {RESET}, 16, 0, true},
        {"inside, T clear, an event frame", INSIDE, false, 16, 1, 1, 1, 5, {}, 16, 5, false},
    };
    for (const control_task &task : TASKS)
        for (auto &w : rows) {
            if (w.entry == INSIDE && task.inside == 0) continue;
            SCOPED_TRACE(task.name);
            SCOPED_TRACE(w.name);
            guest_fixture f(&st272_module);
            f.fill(A, A + 440, 0);
            f.fill(BLOCK, BLOCK + 36, 0);
            f.put16(BLOCK + ctl::STATE, w.state);
            f.put32(BLOCK + ctl::ACTOR, A);
            f.put16(BLOCK + ctl::RETARGET, w.retarget);
            f.put16(A + act::RUN, w.a_run);
            f.put16(A + act::STATE, w.a_state);
            // A non-zero pattern tells pads that were cleared from pads that were left alone.
            for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, 0x1234);
            // Both speeds start non-zero so that the start state's clearing of them can be seen.
            f.put32(A + act::VX, 0x10000);
            f.put32(A + act::VHEIGHT, 0x20000);
            f.put8(k0::STORY_EVENT, w.event);
            f.stub(RESET);
            f.stub_ret(PICK, TARGET);
            // All bits set fixes the random roll, so the new-target row can expect exactly 0x4FF
            // in the timer.
            f.stub_ret(RND, 0xFFFFFFFFu);
            for (uint32_t s : {STEER, GUARD, FREE}) f.stub(s);
            // GUARD runs next and must still receive BLOCK, so the task has to load R4 again after
            // its chooser.
            f.stub(task.chooser, [](sh2_ctx &c) { c.r[4] = 0; });  // the chooser leaves R4 changed
            f.stub_ret(NEAR, NEAREST);
            uint32_t back = SH2_SENTINEL_PR;
            if (w.entry == HEAD) {
                f.c.r[4] = BLOCK;
                f.run(task.head);
            } else {
                // Pushed in the order R14, R13, R12, PR, so PR lies on top and is popped first.
                for (uint32_t v : {OWN_R14, OWN_R14 - 4, OWN_R14 - 8, OWN_PR}) f.push_arg(v);
                f.c.r[14] = BLOCK, f.c.r[13] = A, f.c.r[12] = 0, f.c.r[4] = 48, f.c.t = w.t;
                back = OWN_PR;
                EXPECT_EQ(gt_hex(f.run_raw(task.inside)), gt_hex(back));
                EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
                EXPECT_EQ(gt_hex(f.c.r[12]), gt_hex(OWN_R14 - 8));
            }
            std::vector<uint32_t> order;
            // The chooser's address differs per task; mapping it to CHOOSER lets both share the
            // same expected lists.
            for (const call_rec &k : f.calls) order.push_back(k.addr == task.chooser ? CHOOSER : k.addr);
            EXPECT_EQ(order, w.calls);
            for (const call_rec &k : f.calls) {
                // These four take the control record in R4; RESET, PICK and NEAR take the fighter.
                // The random routine's R4 is not checked.
                const bool on_block =
                    k.addr == STEER || k.addr == task.chooser || k.addr == GUARD || k.addr == FREE;
                if (k.addr != RND) {
                    EXPECT_EQ(gt_hex(k.r[4]), gt_hex(on_block ? BLOCK : A)) << gt_hex(k.addr);
                }
            }
            // The empty test must come first, as back() on an empty vector is undefined. A last
            // call to GUARD or FREE must carry the task's own return address in PR, so that it
            // returns straight to the task's caller.
            if (!w.calls.empty() && (w.calls.back() == GUARD || w.calls.back() == FREE)) {
                EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(back)) << "a tail call";
            }
            EXPECT_EQ(f.get16(BLOCK + ctl::STATE), w.state_after);
            EXPECT_EQ(f.get16(BLOCK + ctl::RETARGET), w.retarget_after);
            EXPECT_EQ(f.get16(A + act::HELD), w.pads_cleared ? 0u : 0x1234u);
            EXPECT_EQ(f.get16(A + act::CHANGED), w.pads_cleared ? 0u : 0x1234u);
            EXPECT_EQ(f.get16(A + act::PRESSED), w.pads_cleared ? 0u : 0x1234u);
            // Only the start rows have RESET as their sole call; there the fighter's action,
            // motion and speeds are checked too.
            if (w.calls == std::vector<uint32_t>{RESET}) {
                EXPECT_EQ(f.get8(A + act::ACTION), 16u);
                EXPECT_EQ(f.get8(A + act::MOTION), 2u);
                EXPECT_EQ(f.get32(A + act::VX), 0u);
                EXPECT_EQ(f.get32(A + act::VHEIGHT), 0u);
            }
            // The size test guards calls[0], and the match selects the row whose timer was 0. With
            // the timer at 5 the task skips PICK, RND and STEER and just counts down to 4.
            if (w.calls.size() > 2 && w.calls[0] == PICK) {
                EXPECT_EQ(gt_hex(f.get32(BLOCK + ctl::TARGET)), gt_hex(TARGET));
                EXPECT_EQ(gt_hex(f.get32(BLOCK + ctl::OPPONENT)), gt_hex(NEAREST));
            }
        }
}

}  // namespace
