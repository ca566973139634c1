// The retreating fighters' computer control: both controllers over one table of frames by state.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st092/st092.h"
#include "runtime.h"

namespace {

// Guest addresses of the controller record, the actor it drives and the opponent the stubs answer
// with. The actor's 440 bytes end at 0x060C11B8, clear of the opponent.
constexpr uint32_t C = 0x060C3000u, A = 0x060C1000u, OPP = 0x060C1400u;

// What differs between the two controllers; the rest of the expectations are shared. r_decide is
// the return point of the call to decide, and random_rest selects the action expected when the
// fighter goes to rest, 65 instead of 9.
struct kind {
    const char *name;
    uint32_t entry, decide;
    uint32_t r_decide;
    bool random_rest;
};
const kind KINDS[] = {{"A", st092::F_0609A3CC, st092::F_060A0138, 0x0609A49A, false},
                      {"B", st092::F_0609A542, st092::F_060A1608, 0x0609A63C, true}};

// Sets up a controller in state 0 with a live actor at full points, an opponent to be found, no
// pause and no scene. A test changes only the fields its case is about and then calls run for one
// frame.
struct ctl_rig {
    guest_fixture f;
    const kind &k;
    explicit ctl_rig(const kind &kk) : f(&st092_module), k(kk) {
        f.fill(C, C + 36, 0);
        f.fill(A, A + 440, 0);
        f.put16(C + ctl::RUN, 1);
        f.put32(C + ctl::ACTOR, A);
        // RUN 4 with STATE 1 is the pair that keeps the controller alive; the free exit test shows
        // that RUN 0, or STATE 2 or 3, ends it.
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        f.put16(A + act::POINTS, 100);
        f.put16(A + act::POINTS_MAX, 100);
        // A nonzero mark in the three pad words, so that a frame that clears them can be told from
        // one that leaves them alone.
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, 0x1111);
        f.put8(k0::STORY_PAUSE, 0);
        f.put8(k0::STORY_EVENT, 0);
        f.stub_ret(game::F_0606ECF2, OPP);
        // A fixed answer makes the reload of the retarget count repeatable: the 0x4FF checked
        // below depends on it.
        f.stub_ret(k0::F_06012336, 0xFFFF);
        f.stub_ret(game::F_0606EA28, OPP);
        f.stub_ret(game::F_06063504, (uint32_t)-1);
        // This stub has to compute, since a fixed result would be wrong for some inputs: it gives
        // the absolute value of R4. Negating as unsigned avoids signed overflow, so 0x80000000
        // stays as it is.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // These only need to be recorded; the tests look at the order of the calls and their
        // registers.
        for (uint32_t a : {game::F_0606C70E, k.decide, game::F_0606CBF8, game::F_06062876, game::F_0606C5F0,
                           game::F_060627F0, k0::F_060093FA})
            f.stub(a);
    }
    void run() {
        f.c.r[4] = C;
        f.run(k.entry);
    }
    uint16_t state() { return f.get16(C + ctl::STATE); }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
};

// Each row is one frame, run for both controllers from a new rig, so nothing carries over from row
// to row.
TEST(St092RetreatControl, FramesByState) {
    struct row {
        const char *name;
        uint16_t state, actor_state;
        uint8_t pause, event, action;
        // retarget is the frame count until the target is picked again: 0 picks at once, 5 is only
        // counted down to 4.
        int16_t points, max, retarget;
        uint16_t after;
        bool cleared;                // the pad words cleared
        std::vector<uint32_t> want;  // calls besides the decision's
        int16_t points_after;
    };
    const uint32_t RT = game::F_0606ECF2, DR = k0::F_06012336, ST = game::F_0606C70E, NE = game::F_0606EA28,
                   GU = game::F_0606CBF8, JU = game::F_06062876, RS = game::F_0606C5F0, SP = game::F_060627F0;
    // The retreat limit is an eighth of the maximum, rounded toward zero. For 100 it is 12, so 12
    // points retreat and 13 do not. For -9 it is -1, so -1 point retreats; rounding down would
    // give -2 and keep the fighter in. State 2 then holds the points at that limit, raising 5 to
    // 12, except in a scene, where they stay 5.
    const row rows[] = {
        {"0: the actor not set up", 0, 0, 0, 0, 16, 100, 100, 0, 0, true, {}, 100},
        {"0 to 1 in one frame", 0, 1, 0, 0, 16, 100, 100, 5, 1, true, {ST, NE, GU}, 100},
        {"1: retarget at 0", 1, 1, 0, 0, 16, 100, 100, 0, 1, true, {RT, DR, ST, NE, GU}, 100},
        {"1: paused: nothing", 1, 1, 1, 0, 16, 100, 100, 0, 1, false, {}, 100},
        {"1: a scene: frozen", 1, 1, 0, 1, 16, 100, 100, 0, 1, false, {}, 100},
        {"1: at an eighth: retreats", 1, 1, 0, 0, 16, 12, 100, 5, 2, true, {ST, NE, GU}, 12},
        {"1: above an eighth", 1, 1, 0, 0, 16, 13, 100, 5, 1, true, {ST, NE, GU}, 13},
        {"1: a maximum of -9: limit -1", 1, 1, 0, 0, 16, -1, -9, 5, 2, true, {ST, NE, GU}, -1},
        {"1: negative points", 1, 1, 0, 0, 16, -5, 100, 5, 2, true, {ST, NE, GU}, -5},
        {"2: not standing: points held", 2, 1, 0, 0, 3, 5, 100, 0, 2, true, {}, 12},
        {"2: standing: the jump", 2, 1, 0, 0, 16, 5, 100, 0, 3, true, {JU}, 12},
        {"2: a scene: frozen", 2, 1, 0, 1, 16, 5, 100, 0, 2, false, {}, 5},
        {"3: not standing", 3, 1, 0, 0, 3, 5, 100, 0, 3, true, {}, 5},
        {"3: standing: the rest, in a scene too", 3, 1, 0, 1, 16, 5, 100, 0, 4, true, {RS, SP}, 5},
        {"4: no scene", 4, 1, 0, 0, 9, 5, 100, 0, 4, true, {}, 5},
        {"4: a scene: standing again", 4, 1, 0, 2, 9, 5, 100, 0, 0, true, {RS}, 5},
        {"5: nothing", 5, 1, 0, 0, 9, 5, 100, 0, 5, true, {}, 5},
    };
    for (const kind &k : KINDS)
        for (const row &w : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + w.name);
            ctl_rig r(k);
            r.f.put16(C + ctl::STATE, w.state);
            r.f.put16(A + act::STATE, w.actor_state);
            r.f.put8(k0::STORY_PAUSE, w.pause);
            r.f.put8(k0::STORY_EVENT, w.event);
            r.f.put8(A + act::ACTION, w.action);
            r.f.put16(A + act::POINTS, (uint16_t)w.points);
            r.f.put16(A + act::POINTS_MAX, (uint16_t)w.max);
            r.f.put16(C + ctl::RETARGET, (uint16_t)w.retarget);
            // A target is present from the start, so the rows that do not pick one in this frame
            // still have something to steer toward.
            r.f.put32(C + ctl::TARGET, OPP);
            r.run();
            EXPECT_EQ(r.state(), w.after);
            std::vector<uint32_t> got;
            // The decision has a different address for each controller, and these two helpers are
            // not part of what the table describes; leaving them out lets both share one list,
            // still compared in order.
            for (const call_rec &c : r.f.calls)
                if (c.addr != k.decide && c.addr != game::F_06063504 && c.addr != k0::F_0601BBBC)
                    got.push_back(c.addr);
            EXPECT_EQ(got, w.want);
            // Only the paused and scene-frozen rows expect the mark to survive; the other frames
            // clear the pad, whatever the state.
            for (uint32_t pad : {act::HELD, act::PRESSED, act::CHANGED})
                EXPECT_EQ(r.f.get16(A + pad), w.cleared ? 0u : 0x1111u) << "+" << pad;
            EXPECT_EQ((int16_t)r.f.get16(A + act::POINTS), w.points_after);
            // The move into retreat also changes the actor's side, and the saved copy with it.
            if (w.after == 2 && w.state == 1) {
                EXPECT_EQ(r.f.get8(A + act::SIDE), 0xFFu);
                EXPECT_EQ(r.f.get8(A + act::SAVED_SIDE), 0xFFu);
            }
            // Pause and scene are excluded because those frames stop before the count is looked
            // at.
            if (w.state == 1 && w.after == 1 && w.retarget == 0 && w.pause == 0 && w.event == 0) {
                EXPECT_EQ(r.f.get16(C + ctl::RETARGET), 0x4FFu);
                EXPECT_EQ(r.f.get32(C + ctl::TARGET), OPP);
            }
            if (w.state == 1 && w.retarget == 5) {
                EXPECT_EQ(r.f.get16(C + ctl::RETARGET), 4u);
            }
            // The jump is made once, on the change from state 2 to 3, and only from standing
            // (action 16).
            if (w.state == 2 && w.after == 3) {
                const call_rec j = calls_to(r.f, game::F_06062876).at(0);
                EXPECT_EQ(j.r[6], 0x01200000u);
                EXPECT_EQ(j.r[7], 64u);
            }
            if (w.state == 3 && w.after == 4) {
                EXPECT_EQ(r.f.get8(A + act::ACTION), k.random_rest ? 65u : 9u);
            }
            // Action 16 is the standing action that states 2 and 3 wait for, so the cycle can
            // start again from state 0.
            if (w.state == 4 && w.after == 0) {
                EXPECT_EQ(r.f.get8(A + act::ACTION), 16u);
            }
        }
}

// The decision and the guard only with a nearest opponent; the steering only with a target; the free
// exit for a gone or leaving actor, whatever else holds.
TEST(St092RetreatControl, DecisionOnlyWithAnOpponentAndTheFreeExit) {
    // Three cases for each controller: no opponent at all, an opponent present, and an actor that
    // is gone or leaving.
    for (const kind &k : KINDS) {
        SCOPED_TRACE(k.name);
        ctl_rig r(k);
        r.f.put16(C + ctl::STATE, 1);
        r.f.put16(C + ctl::RETARGET, 0);
        // With both searches answering 0 there is neither a target to steer toward nor an opponent
        // to decide about, so all three calls must be missing and the opponent field stays 0.
        r.f.stub_ret(game::F_0606ECF2, 0);
        r.f.stub_ret(game::F_0606EA28, 0);
        r.run();
        EXPECT_EQ(r.count(game::F_0606C70E), 0u);
        EXPECT_EQ(r.count(k.decide), 0u);
        EXPECT_EQ(r.count(game::F_0606CBF8), 0u);
        EXPECT_EQ(r.f.get32(C + ctl::OPPONENT), 0u);
        ctl_rig d(k);
        d.f.put16(C + ctl::STATE, 1);
        d.run();
        // The decision gets the controller record in R4, not the actor.
        const call_rec dc = calls_to(d.f, k.decide).at(0);
        EXPECT_EQ(gt_hex(dc.r[4]), gt_hex(C));
        EXPECT_EQ(gt_hex(dc.pr), gt_hex(k.r_decide));
        for (const uint16_t run : {0, 4})
            for (const uint16_t st : {1, 2, 3}) {
                // RUN 4 with STATE 1 is the living actor, so it is skipped; the five pairs left
                // must all free the controller.
                if (run == 4 && st == 1) continue;
                ctl_rig g(k);
                g.f.put16(A + act::RUN, run);
                g.f.put16(A + act::STATE, st);
                // Pause is on to show the order of the tests: the exit comes before the pause
                // check that would otherwise freeze the frame.
                g.f.put8(k0::STORY_PAUSE, 1);
                g.run();
                ASSERT_EQ(g.f.calls.size(), 1u);
                EXPECT_EQ(gt_hex(g.f.calls[0].addr), gt_hex(k0::F_060093FA));
                EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(C));
                // The sentinel as return address shows that the free routine is reached by a jump,
                // with the controller's own frame already dropped.
                EXPECT_EQ(gt_hex(g.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
            }
    }
    // 0609A488: controller A's search call through R2 with the frame pushed.
    ctl_rig e(KINDS[0]);
    // Pushed from 4 down to 1, so A5A50001 is on top and is popped as the return address; the four
    // words account for the 16 bytes checked below.
    for (int k = 4; k >= 1; --k) e.f.push_arg(0xA5A50000u + k);
    const uint32_t sp = e.f.c.r[15];
    // R2 carries the search routine because this entry lies after the point that loads it. The
    // rig's stub finds an opponent, so the decision must follow once.
    e.f.c.r[13] = C, e.f.c.r[14] = A, e.f.c.r[2] = game::F_0606EA28, e.f.c.r[4] = A;
    e.f.run_raw(0x0609A488);
    EXPECT_EQ(gt_hex(e.f.c.next), "A5A50001");
    EXPECT_EQ(gt_hex(e.f.c.r[15]), gt_hex(sp + 16));
    EXPECT_EQ(e.count(st092::F_060A0138), 1u);
}

}  // namespace
