// The fighter kind's control task.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st082/st082.h"
#include "fkind_rig.h"

namespace {

// One run of the control task is made per row, with its helpers stubbed, and the calls, the record
// and the actor's pad words are checked afterwards. The record leads to the actor through a
// pointer and goes from state 0 to 16 at the start, then to 49 when the actor is gone. In state 16
// the order is retarget if due, steer, search for the nearest opponent, then choose a move and
// react only if one was found.
constexpr uint32_t BLOCK = 0x060C5800u;  // the control record
// Marker addresses, compared only as pointers; the test sets up no actor at either.
constexpr uint32_t TARGET = 0x060C6000u, NEAREST = 0x060C6400u;

struct control_row {
    const char *name;
    uint32_t state, a_run, a_state, event, retarget, target;
    uint32_t opponent;  // what the nearest-opponent search answers
    std::vector<uint32_t> calls;
    uint32_t state_after, retarget_after;
    bool pads_cleared;
};

TEST(St082FighterControl, ControlTask) {
    const uint32_t RESET = game::F_0606C5F0, PICK = game::F_0606ECF2, RND = k0::F_06012336,
                   STEER = game::F_0606C70E, NEAR = game::F_0606EA28, CHOOSE = st082::F_0609E7B0,
                   GUARD = game::F_0606CBF8, FREE = k0::F_060093FA;
    // The timer is tested before it counts: 5 becomes 4, but 0 or 0xFFFF, which is -1 as a signed
    // word, picks a target and restarts at 0x4FF for a draw of all ones. An ending actor is
    // handled even during a scene, with the state set to 49 and the record freed in the same run,
    // whereas a record already in state 49 waits for the scene to end.
    const control_row rows[] = {
        {"waiting for the set-up", 0, 1, 0, 0, 5, 0, 0, {}, 0, 5, true},
        {"the start", 0, 1, 1, 0, 5, 0, 0, {RESET}, 16, 0, true},
        {"running, the timer counts",
         16,
         1,
         1,
         0,
         5,
         TARGET,
         NEAREST,
         {STEER, NEAR, CHOOSE, GUARD},
         16,
         4,
         true},
        {"a new target",
         16,
         1,
         1,
         0,
         0,
         0,
         NEAREST,
         {PICK, RND, STEER, NEAR, CHOOSE, GUARD},
         16,
         0x4FF,
         true},
        {"a negative timer picks too", 16, 1, 1, 0, 0xFFFF, 0, 0, {PICK, RND, STEER, NEAR}, 16, 0x4FF, true},
        {"no nearest opponent", 16, 1, 1, 0, 2, TARGET, 0, {STEER, NEAR}, 16, 1, true},
        {"a scene: nothing at all", 16, 1, 1, 1, 5, TARGET, NEAREST, {}, 16, 5, false},
        {"the actor ending", 16, 1, 2, 1, 5, 0, 0, {FREE}, 49, 5, false},
        {"a free record counts as gone", 0, 0, 1, 0, 5, 0, 0, {FREE}, 49, 5, false},
        {"state 49 in a scene waits", 49, 1, 1, 1, 5, 0, 0, {}, 49, 5, false},
        {"state 49", 49, 1, 1, 0, 5, 0, 0, {FREE}, 49, 5, true},
        {"another state", 17, 1, 1, 0, 5, 0, 0, {}, 17, 5, true},
    };
    for (const control_row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        ka_actor(f, KA);
        f.fill(BLOCK, BLOCK + 36, 0);
        f.put16(BLOCK + ctl::STATE, w.state);
        f.put32(BLOCK + ctl::ACTOR, KA);
        f.put16(BLOCK + ctl::RETARGET, w.retarget);
        f.put32(BLOCK + ctl::TARGET, w.target);
        f.put16(KA + act::RUN, w.a_run);
        f.put16(KA + act::STATE, w.a_state);
        f.put8(KA + act::ACTION, 40);
        f.put8(KA + act::MOTION, 9);
        f.put32(KA + act::VX, 0x10000);
        // A nonzero seed tells cleared pads from untouched ones: a scene or an ending actor must
        // leave 0x1234 in all three words.
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(KA + p, 0x1234);
        f.put8(k0::STORY_EVENT, w.event);
        f.stub(RESET);
        // The pick answers TARGET only in rows that begin with none, so finding TARGET in the
        // record later proves that the answer was stored.
        f.stub_ret(PICK, w.target == 0 ? TARGET : 0);
        f.stub_ret(RND, 0xFFFFFFFFu);
        for (uint32_t s : {STEER, GUARD, FREE}) f.stub(s);
        f.stub(CHOOSE, [](sh2_ctx &c) { c.r[4] = 0x0BAD0000u; });  // the guard reaction gets the block afresh
        f.stub_ret(NEAR, w.opponent);
        f.c.r[4] = BLOCK;
        f.run(0x0609E6A4);
        EXPECT_EQ(ka_order(f), w.calls);
        for (const call_rec &k : f.calls) {
            // These four take the control record in R4; the others, the random draw included, are
            // expected to see the actor there.
            const bool on_block = k.addr == STEER || k.addr == CHOOSE || k.addr == GUARD || k.addr == FREE;
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(on_block ? BLOCK : KA)) << gt_hex(k.addr);
        }
        if (!w.calls.empty() && (w.calls.back() == GUARD || w.calls.back() == FREE)) {
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        }
        EXPECT_EQ(f.get16(BLOCK + ctl::STATE), w.state_after);
        EXPECT_EQ(f.get16(BLOCK + ctl::RETARGET), w.retarget_after);
        EXPECT_EQ(f.get16(KA + act::HELD), w.pads_cleared ? 0u : 0x1234u);
        EXPECT_EQ(f.get16(KA + act::PRESSED), w.pads_cleared ? 0u : 0x1234u);
        EXPECT_EQ(f.get16(KA + act::CHANGED), w.pads_cleared ? 0u : 0x1234u);
        // Only the start row matches. The reset is a stub, so the change from the seeds 40, 9 and
        // 0x10000 to 16, 2 and 0 must be the task's own work.
        if (w.calls == std::vector<uint32_t>{RESET}) {
            EXPECT_EQ(f.get8(KA + act::ACTION), 16u);
            EXPECT_EQ(f.get8(KA + act::MOTION), 2u);
            EXPECT_EQ(f.get32(KA + act::VX), 0u);
        }
        for (const call_rec &k : f.calls) {
            if (k.addr == PICK) {
                EXPECT_EQ(gt_hex(f.get32(BLOCK + ctl::TARGET)), gt_hex(TARGET));
            }
        }
        // The search result has to be in the record, because the chooser is given only the record
        // and reads the opponent from it.
        if (w.opponent != 0 && !w.calls.empty() && w.calls.back() == GUARD) {
            EXPECT_EQ(gt_hex(f.get32(BLOCK + ctl::OPPONENT)), gt_hex(NEAREST));
        }
    }
}

}  // namespace
