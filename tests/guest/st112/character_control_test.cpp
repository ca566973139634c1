// The stage character's computer-control task: the end once the actor leaves or is freed, the story-event
// byte, the pad clear, the wait and the start-up of state 0, the running step's target, approach, input
// rules and guard reaction, and the task's inner entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/module.h"
#include "guest/st112/st112.h"
#include "harness/guest_fixture.h"

namespace {

// R is the control record the task is entered with, A the actor that record points to, O the
// answer to the nearest-opponent search and TGT the answer to the target search. The four
// addresses differ, so a wrong pointer in R4 or in a record field shows in the comparison.
constexpr uint32_t R = 0x060C5000u, A = 0x060C1004u, O = 0x060C2004u, TGT = 0x060C3004u;

// A guest memory with one control record and its actor, and with the services the task calls
// replaced by recording stubs, so a run shows only the task's own decisions. The record starts
// cleared. The actor starts as 0x5A bytes, so a field the task never wrote still reads 0x5A5A,
// while a cleared one reads 0.
struct control_world {
    guest_fixture f{&st112_module};
    // RUN is 4 for a live actor and 0 for a freed one. Both fills must come before the single
    // stores, which they would otherwise overwrite.
    control_world(uint16_t state, uint16_t actor_state, int16_t run = 4) {
        f.fill(R, R + 36, 0);
        f.fill(A, A + 440, 0x5A);
        f.put16(R + ctl::STATE, state);
        f.put32(R + ctl::ACTOR, A);
        f.put16(A + tsk::RUN, (uint16_t)run);
        f.put16(A + tsk::STATE, actor_state);
        f.put8(k0::STORY_EVENT, 0);
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C70E, game::F_0606CBF8, k0::F_060093FA}) f.stub(a);
        // Spoiling R4 here forces the task to load the record again before it goes on to
        // F_0606CBF8; Frames checks that call's R4 against R.
        f.stub(st112::F_060A6288, [](sh2_ctx &c) { c.r[4] = 0x5A5A5A5Au; });  // R4 is the rules' scratch
        f.stub_ret(game::F_0606ECF2, TGT);
        f.stub_ret(game::F_0606EA28, O);
    }
    // Comparing this list with an expected one checks the order and the number of calls as well as
    // which routines ran.
    std::vector<uint32_t> calls() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

// Each row is one frame from the task's entry: the calls in order, the state left in the record
// and whether the pad words were cleared. Rows with the same state differ in one input, such as
// the event byte or the counter, to show which test comes first.
TEST(St112CharacterControl, Frames) {
    constexpr uint32_t RND = k0::F_06012336;
    struct row {
        const char *name;
        uint16_t state, actor_state;
        int16_t run, counter;
        uint8_t event;
        // What F_0606EA28 answers; 0 stands for no opponent, which ends the frame before the rules
        // and the guard step.
        uint32_t nearest;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        bool cleared;
    } rows[] = {
        {"state 0, the actor not started: waits", 0, 0, 4, 0, 0, O, {}, 0, true},
        {"state 0: the start-up", 0, 1, 4, 0, 0, O, {game::F_0606C5F0}, 16, true},
        {"the story event: nothing", 16, 1, 4, 3, 1, O, {}, 16, false},
        {"the actor leaving: freed at once, even in the event",
         16,
         2,
         4,
         3,
         1,
         O,
         {k0::F_060093FA},
         49,
         false},
        {"the actor freed: freed", 0, 1, 0, 3, 0, O, {k0::F_060093FA}, 49, false},
        {"state 49: freed again", 49, 1, 4, 3, 0, O, {k0::F_060093FA}, 49, true},
        {"state 20: nothing more", 20, 1, 4, 3, 0, O, {}, 20, true},
        {"running, the counter on",
         16,
         1,
         4,
         3,
         0,
         O,
         {game::F_0606EA28, st112::F_060A6288, game::F_0606CBF8},
         16,
         true},
        {"running, the counter out: a new target",
         16,
         1,
         4,
         0,
         0,
         O,
         {game::F_0606ECF2, RND, game::F_0606C70E, game::F_0606EA28, st112::F_060A6288, game::F_0606CBF8},
         16,
         true},
        {"running, no nearest opponent: no rules, no guard", 16, 1, 4, 3, 0, 0, {game::F_0606EA28}, 16, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_world s{w.state, w.actor_state, w.run};
        s.f.put16(R + ctl::RETARGET, (uint16_t)w.counter);
        s.f.put8(k0::STORY_EVENT, w.event);
        // Replaces the constructor's answer O, so a row can have no opponent.
        s.f.stub_ret(game::F_0606EA28, w.nearest);
        // The one random number a frame may draw, used only when the counter has run out.
        s.f.random_script({0x1F2F});
        s.f.c.r[4] = R;
        s.f.run(st112::F_060A6174);
        EXPECT_EQ(s.calls(), w.calls);
        EXPECT_EQ(s.f.get16(R + ctl::STATE), w.state_after);
        // The OR is 0 only if all three pad words are 0. Untouched words give 0x5A5A, as in the
        // story-event row, where the frame ends before the clear.
        EXPECT_EQ(s.f.get16(A + act::HELD) | s.f.get16(A + act::PRESSED) | s.f.get16(A + act::CHANGED),
                  w.cleared ? 0u : 0x5A5Au);
        for (const call_rec &r : s.f.calls) {
            // These four callees take the control record in R4, the others the actor. The random
            // routine is left out, since its R4 carries no argument worth fixing.
            const bool on_record = r.addr == game::F_0606C70E || r.addr == st112::F_060A6288 ||
                                   r.addr == game::F_0606CBF8 || r.addr == k0::F_060093FA;
            if (r.addr != RND) {
                EXPECT_EQ(gt_hex(r.r[4]), gt_hex(on_record ? R : A)) << gt_hex(r.addr);
            }
            // PR still holding the harness's return address means the task had already dropped its
            // frame and jumped, so the callee returns straight to the task's caller.
            if (r.addr == game::F_0606CBF8 || r.addr == k0::F_060093FA) {
                EXPECT_EQ(gt_hex(r.pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
            }
        }
        // After the start-up the counter is 0, so the next running frame picks a target at once,
        // as in the row with the counter out.
        if (w.state == 0 && w.state_after == 16) {
            EXPECT_EQ(s.f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(s.f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(s.f.get32(A + act::VX) | s.f.get32(A + act::VHEIGHT), 0u);
            EXPECT_EQ(s.f.get16(R + ctl::RETARGET), 0u);
        }
        // Only frames that reach the running step. A counter of 3 becomes 2 and the target stays 0
        // from the fill. A counter of 0 is reloaded with 0x1F2F & 0x4FF = 0x42F and the target
        // becomes TGT. The opponent field is stored either way, even when it is 0.
        if (w.state == 16 && w.event == 0 && w.actor_state < 2) {
            EXPECT_EQ(s.f.get16(R + ctl::RETARGET),
                      w.counter > 0 ? (uint32_t)w.counter - 1 : 0x1F2Fu & 0x4FFu);
            EXPECT_EQ(gt_hex(s.f.get32(R + ctl::TARGET)), gt_hex(w.counter > 0 ? 0u : TGT));
            EXPECT_EQ(gt_hex(s.f.get32(R + ctl::OPPONENT)), gt_hex(w.nearest));
        }
    }
}

// Each row enters the routine part-way, so the test must supply the registers and the stack the
// skipped instructions would have left.
TEST(St112CharacterControl, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"the last pad store, then state 16's step",
         0x060A61B4u,
         {game::F_0606EA28, st112::F_060A6288, game::F_0606CBF8}},
        {"the dispatch of state 16", 0x060A61C0u, {game::F_0606EA28, st112::F_060A6288, game::F_0606CBF8}},
        {"the end of the start-up", 0x060A61E0u, {}},
        {"the approach step's call",
         0x060A621Eu,
         {game::F_0606C70E, game::F_0606EA28, st112::F_060A6288, game::F_0606CBF8}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_world s{16, 1};
        s.f.put16(R + ctl::RETARGET, 3);
        const uint32_t top = s.f.c.r[15];
        // The saved R14, R13, R12 and PR in push order, so PR is popped first. The marked value
        // 0x0A00000E must end in R14 and R15 must return to top, which fails if a path pops too
        // few or too many words.
        for (uint32_t v : {0x0A00000Eu, 0x0A00000Du, 0x0A00000Cu, 0x06001230u}) s.f.push_arg(v);
        s.f.c.r[14] = R, s.f.c.r[13] = A, s.f.c.r[12] = 0, s.f.c.r[0] = 422, s.f.c.r[4] = 16;
        // The approach entry calls through R3. That is why its row begins with F_0606C70E although
        // the counter, at 3, asks for no new target.
        s.f.c.t = 1, s.f.c.r[3] = game::F_0606C70E;
        // The dispatch entry expects the state number in R0, not the 422 given to the others.
        if (w.entry == 0x060A61C0u) s.f.c.r[0] = 16;
        s.f.run_raw(w.entry);
        EXPECT_EQ(s.calls(), w.calls);
        EXPECT_EQ(gt_hex(s.f.c.r[15]), gt_hex(top));
        EXPECT_EQ(gt_hex(s.f.c.r[14]), "0A00000E");
        if (w.entry == 0x060A61B4u) {
            EXPECT_EQ(s.f.get16(A + act::CHANGED), 0u);
            EXPECT_EQ(s.f.get16(A + act::HELD), 0x5A5Au) << "only the last store";
        }
        if (w.entry == 0x060A61E0u) {
            EXPECT_EQ(s.f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(s.f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(s.f.get32(A + act::VX), 0u);
            EXPECT_EQ(s.f.get16(R + ctl::STATE), 16u);
        }
    }
    // 060A6178: R14 pushed and set to the record by the start.
    control_world s{16, 1};
    s.f.put16(R + ctl::RETARGET, 3);
    const uint32_t top = s.f.c.r[15];
    // Only R14 is on the stack here, because this entry still pushes the other registers itself.
    s.f.push_arg(0x0A00000Eu);
    s.f.c.r[14] = R;
    s.f.run_raw(0x060A6178u);
    EXPECT_EQ(s.calls(), (std::vector<uint32_t>{game::F_0606EA28, st112::F_060A6288, game::F_0606CBF8}));
    EXPECT_EQ(gt_hex(s.f.c.r[15]), gt_hex(top));
}

}  // namespace
