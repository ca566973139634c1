// The flow task (the phase step, the cast slots of its first run, the flow hook) and the camera window
// of marked actors as the versus module runs them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// R is the task record: every record offset in these tests counts from it, and it is handed over
// in R4. HOOK is the address that flow_test.cpp runs directly as the match flow; here it is
// stubbed, so just the call to it is seen.
constexpr uint32_t R = 0x06033000u, CAM = vs::CAMERA, HOOK = 0x06062528u;
// Positions are 16.16 fixed point: X(1) is 0x10000. The product is formed in int before the cast,
// so v has to stay below 0x8000 or the multiplication overflows.
constexpr uint32_t X(int v) {
    return (uint32_t)(v * 0x10000);
}
// Actors lie 0x200 apart, which leaves room for the highest offset used here, +262. The numbers
// count from 1, so the table entry of actor n is at index n - 1.
uint32_t actor(uint32_t n) {  // the actor of table number n (1-based)
    return 0x060C0000u + 0x200 * n;
}

// Runs the flow task with its three callees replaced by recorders, so a test sees which were
// called, in what order and with which R4. The stubs capture `this`, so a rig must stay where it
// was built.
struct flow_rig {
    guest_fixture f{&vs_module};
    std::vector<std::pair<uint32_t, uint32_t>> log;  // callee, R4
    flow_rig() {
        for (uint32_t a : {vs::F_06063E6E, vs::F_06061F9E, HOOK})
            f.stub(a, [this, a](sh2_ctx &c) { log.push_back({a, c.r[4]}); });
        f.put32(vs::FLOW_HOOK, HOOK);
        // The 0x33 filler makes stray writes visible: the cast test expects R + 12 and R + 18, the
        // bytes on either side of the five slots, to keep it.
        f.fill(R + 12, R + 36, 0x33);
    }
    // R4 carries the record address and is set again before each run, because guest code is free
    // to change the register.
    void run() {
        f.c.r[4] = R;
        f.run(vs::F_06061AAC);
    }
    std::vector<uint32_t> cast() const {
        std::vector<uint32_t> out;
        for (uint32_t k = 0; k < 5; ++k) out.push_back(f.get32(vs::CAST_SLOTS + 4 * k));
        return out;
    }
};

// Players claim their slots first and the remaining kinds take the free slots in ascending order.
// In the first row player 1 holds kind 3 and player 2 kind 1, so kind 3 gets slot 1 and kind 1
// slot 2; kinds 2, 4 and 5 then get 3, 4 and 5. When both hold kind 2, player 1 keeps it and slot
// 2 goes to kind 1, the lowest kind left.
TEST(VsFlowTask, CastSlotsOfTheFirstRun) {
    struct {
        const char *name;
        int p1, p2;
        std::vector<uint32_t> cast;  // slots of kinds 1..5
    } rows[] = {
        {"players hold kinds 3 and 1", 3, 1, {2, 3, 1, 4, 5}},
        {"both players hold kind 2", 2, 2, {2, 1, 3, 4, 5}},
        {"player 2 holds no cast kind", 5, 9, {2, 3, 4, 5, 1}},
        {"player 2 alone holds kind 1", -1, 1, {2, 1, 3, 4, 5}},
        {"no player in play", -1, -1, {1, 2, 3, 4, 5}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        flow_rig g;
        // The mask turns -1 into the byte 0xFF, which marks a player as not in play.
        g.f.put8(k0::MATCH_ID + 1, r.p1 & 0xFF);
        g.f.put8(k0::MATCH_ID + 2, r.p2 & 0xFF);
        // A nonzero seed, so that the zero expected below proves the first run clears this byte.
        g.f.put8(R + 10, 7);
        g.run();
        EXPECT_EQ(g.cast(), r.cast);
        // The record holds the inverse of the cast table: the byte at R + 12 + slot names the
        // kind. In the first row kind 1 has slot 2, so R + 14 must hold 1.
        for (uint32_t k = 1; k <= 5; ++k) EXPECT_EQ(g.f.get8(R + 12 + r.cast[k - 1]), k) << k;
        EXPECT_EQ(g.f.get8(R + 12), 0x33u);
        EXPECT_EQ(g.f.get8(R + 18), 0x33u);
        EXPECT_EQ(g.f.get8(R + 10), 0u);
        EXPECT_EQ(g.f.get16(R + 2), 1u);
        EXPECT_EQ(g.log, (std::vector<std::pair<uint32_t, uint32_t>>{{HOOK, R}}));
    }
}

// The phase step (positive phase only, before everything else) and the states.
TEST(VsFlowTask, PhaseStepStatesAndHook) {
    // The phase is a signed byte, so 0x80 is negative and skips the phase step just as 0 does.
    // State 0 casts, calls the hook if there is one and becomes 1; state 1 calls the hook alone;
    // state 5 reaches neither cast nor hook.
    struct {
        const char *name;
        uint32_t phase, state, hook;
        std::vector<uint32_t> calls;
        uint32_t state_after;
        bool cast;
    } rows[] = {
        {"first run in the opening", 1, 0, HOOK, {vs::F_06063E6E, vs::F_06061F9E, HOOK}, 1, true},
        {"negative phase: no pad clearing", 0x80, 0, HOOK, {HOOK}, 1, true},
        {"no hook: the state still becomes 1", 0, 0, 0, {}, 1, true},
        {"running: the hook alone", 0, 1, HOOK, {HOOK}, 1, false},
        {"other state: the phase step alone", 3, 5, HOOK, {vs::F_06063E6E, vs::F_06061F9E}, 5, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        flow_rig g;
        g.f.put8(k0::STORY_EVENT, r.phase);
        g.f.put16(R + 2, r.state);
        // A hook of 0 means there is none: the task has to skip the call and still move the state
        // on to 1.
        g.f.put32(vs::FLOW_HOOK, r.hook);
        g.f.put8(k0::MATCH_ID + 1, 0xFF);
        g.f.put8(k0::MATCH_ID + 2, 0xFF);
        g.run();
        std::vector<uint32_t> calls;
        for (auto &[a, r4] : g.log) {
            calls.push_back(a);
            // The record is expected in R4 for F_06061F9E and for the hook. For F_06063E6E the
            // test leaves the argument open.
            if (a != vs::F_06063E6E) {
                EXPECT_EQ(r4, R);
            }
        }
        EXPECT_EQ(calls, r.calls);
        EXPECT_EQ(g.f.get16(R + 2), r.state_after);
        // Rows without a cast also keep their state, so the task has nothing to write and the list
        // of permitted changes is empty.
        if (!r.cast) g.f.expect_ram_only({});
    }
}

// Marking walks the list in step with the table.
TEST(VsCameraWindow, Marking) {
    // One pass over the table with one position in the list: the list moves on when its current
    // number is found. With list 2, 1 the pass goes by actor 1 while looking for 2, marks 2, and
    // does not come back for 1. With list 1, 2 and no actor 1 the list stays on 1, so actor 2 is
    // not marked either.
    struct {
        const char *name;
        std::vector<uint32_t> present;
        std::vector<uint8_t> list;
        std::vector<uint32_t> marked;
    } rows[] = {
        {"list 2, 1: only actor 2", {1, 2}, {2, 1, 0}, {2}},
        {"ascending list", {1, 3, 4}, {1, 4, 0}, {1, 4}},
        {"an empty entry first: nothing", {2, 3}, {1, 2, 0}, {}},
        {"empty list", {1}, {0}, {}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t n : r.present) {
            f.put32(k0::STORY_ACTORS + 4 * (n - 1), actor(n));
            // A different value for each actor, so that the copy expected at +261 is known to come
            // from the same actor's +262.
            f.put8(actor(n) + 262, 10 + n);
        }
        f.put_bytes(R + 36, r.list);
        f.c.r[4] = R;
        f.run(vs::F_06061E40);
        for (uint32_t n : r.present) {
            SCOPED_TRACE(n);
            // These two writes are expected for each actor present, marked or not; only the flag
            // at +260 depends on the list.
            EXPECT_EQ(f.get8(actor(n) + 116), 0xFFu);
            EXPECT_EQ(f.get8(actor(n) + 261), 10 + n);
            bool want = false;
            for (uint32_t m : r.marked) want = want || m == n;
            EXPECT_EQ(f.get8(actor(n) + 260), want ? 1u : 0u);
        }
    }
}

TEST(VsCameraWindow, Framing) {
    // The half-width is half the spread of the camera and the marked actors together. For actors
    // at 100 and 300 with the camera at 160 the spread is 200 and the half-width 100. The centre
    // stays on the camera, so the limits become 60 and 260. Odd raw spreads of 3 and -3 both give
    // 1.
    struct {
        const char *name;
        int camera;
        std::vector<std::pair<uint32_t, uint32_t>> marked;  // number, X
        uint32_t half;
        std::vector<uint8_t> list;
    } rows[] = {
        {"none marked", 160, {}, 0, {5, 0, 0}},
        {"one actor right of the camera", 160, {{3, X(200)}}, X(20), {5, 3, 0}},
        {"one actor left of the camera", 160, {{3, X(100)}}, X(30), {5, 3, 0}},
        {"odd spread rounds toward zero", 0, {{2, 3}}, 1, {5, 2, 0}},
        {"odd spread below the camera", 0, {{2, 0xFFFFFFFDu}}, 1, {5, 2, 0}},
        {"two actors", 160, {{2, X(100)}, {7, X(300)}}, X(100), {5, 2, 7}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.put32(CAM + cam::X, X(r.camera));
        f.put32(CAM + 132, 9);
        f.put32(CAM + 136, 9);
        for (auto [n, x] : r.marked) {
            f.put32(k0::STORY_ACTORS + 4 * (n - 1), actor(n));
            f.put32(actor(n) + 124, x);
            f.put8(actor(n) + 260, 1);
        }
        // This entry must neither widen the window nor enter the list, although the table walk
        // comes across it.
        f.put32(k0::STORY_ACTORS + 4 * 9, actor(10));  // present, not marked
        // The first list byte is seeded because framing must keep it: the marked numbers go in
        // behind it from R + 37, as in 5, 2, 7.
        f.put8(R + 36, 5);
        f.c.r[4] = R;
        f.run(vs::F_06061E8E);
        // The target at +56 and the current centre at +68 both start on the camera, and likewise
        // both half-widths are equal, so a following step has no distance to cover. The steps get
        // their defaults, 8.0 for the centre and 2.0 for the half-width.
        EXPECT_EQ(f.get32(R + 56), X(r.camera));
        EXPECT_EQ(f.get32(R + 68), X(r.camera));
        EXPECT_EQ(f.get32(R + 60), 0x00080000u);
        EXPECT_EQ(f.get32(R + 64), 0x00020000u);
        EXPECT_EQ(gt_hex(f.get32(R + 72)), gt_hex(r.half));
        EXPECT_EQ(gt_hex(f.get32(R + 76)), gt_hex(r.half));
        EXPECT_EQ(gt_hex(f.get32(CAM + 4)), gt_hex(X(r.camera) - r.half));
        EXPECT_EQ(gt_hex(f.get32(CAM + 8)), gt_hex(X(r.camera) + r.half));
        EXPECT_EQ(f.get32(CAM + 132), 0u);
        EXPECT_EQ(f.get32(CAM + 136), 0u);
        EXPECT_EQ(f.get8(CAM), 2u);
        EXPECT_EQ(f.get_bytes(R + 36, 3), r.list);
        // Framing uses the marks up, so actors have to be marked again before the next framing.
        for (auto [n, x] : r.marked) EXPECT_EQ(f.get8(actor(n) + 260), 0u) << n;
    }
}

// One step: the centre by its step, the half-width by its own, each landing on its target when closer.
TEST(VsCameraWindow, Steps) {
    // A value snaps when its distance is less than the step, and the snap puts the step back to
    // its default. From 50 to 58 by 8 the distance equals the step, so the first call moves and
    // the second, at distance 0, resets. In the last row the centre goes 50, 42, 34 and then lands
    // on 30, as 4 is less than 8. No distance is less than a step of 0, so that row neither moves
    // nor resets.
    struct {
        const char *name;
        uint32_t target_x, step_x, cur_x, target_w, step_w, cur_w;
        std::vector<uint32_t> cur_x_after, step_x_after, cur_w_after, step_w_after;  // three calls
    } rows[] = {
        {"at the targets: both snap, steps reset",
         X(50),
         X(3),
         X(50),
         X(9),
         X(1),
         X(9),
         {X(50), X(50), X(50)},
         {0x80000, 0x80000, 0x80000},
         {X(9), X(9), X(9)},
         {0x20000, 0x20000, 0x20000}},
        {"step 0 never moves",
         X(60),
         0,
         X(50),
         X(20),
         0,
         X(10),
         {X(50), X(50), X(50)},
         {0, 0, 0},
         {X(10), X(10), X(10)},
         {0, 0, 0}},
        {"a difference of one step: moves, then resets",
         X(58),
         X(8),
         X(50),
         X(8),
         X(2),
         X(10),
         {X(58), X(58), X(58)},
         {X(8), 0x80000, 0x80000},
         {X(8), X(8), X(8)},
         {X(2), 0x20000, 0x20000}},
        {"toward smaller values",
         X(30),
         X(8),
         X(50),
         X(5),
         X(2),
         X(10),
         {X(42), X(34), X(30)},
         {X(8), X(8), 0x80000},
         {X(8), X(6), X(5)},
         {X(2), X(2), 0x20000}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // The kernel routine is replaced by a plain absolute value of the signed R4; negating as
        // unsigned avoids overflow for 0x80000000.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.put32(R + 56, r.target_x);
        f.put32(R + 60, r.step_x);
        f.put32(R + 68, r.cur_x);
        f.put32(R + 76, r.target_w);
        f.put32(R + 64, r.step_w);
        f.put32(R + 72, r.cur_w);
        // Unlike the snap, a step must leave CAM + 132 and the camera's X alone, which the seeds 9
        // and 7 show.
        f.put32(CAM + 132, 9);
        f.put32(CAM + cam::X, 7);
        // The record is not set up again between calls, so each call goes on from the centre,
        // half-width and steps the last one left.
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            f.c.r[4] = R;
            f.run(vs::F_06061F9E);
            EXPECT_EQ(gt_hex(f.get32(R + 68)), gt_hex(r.cur_x_after[k]));
            EXPECT_EQ(gt_hex(f.get32(R + 60)), gt_hex(r.step_x_after[k]));
            EXPECT_EQ(gt_hex(f.get32(R + 72)), gt_hex(r.cur_w_after[k]));
            EXPECT_EQ(gt_hex(f.get32(R + 64)), gt_hex(r.step_w_after[k]));
            EXPECT_EQ(gt_hex(f.get32(CAM + 4)), gt_hex(r.cur_x_after[k] - r.cur_w_after[k]));
            EXPECT_EQ(gt_hex(f.get32(CAM + 8)), gt_hex(r.cur_x_after[k] + r.cur_w_after[k]));
            EXPECT_EQ(f.get8(CAM), 2u);
            EXPECT_EQ(f.get32(CAM + 132), 9u);
            EXPECT_EQ(f.get32(CAM + cam::X), 7u);
        }
    }
}

// The snap takes both targets over at once, without steps: centre 120 and half-width 30 give
// limits of 90 and 150. It also moves the camera's X and clears CAM + 132 and + 136, which a step
// does not do.
TEST(VsCameraWindow, Snap) {
    guest_fixture f(&vs_module);
    f.put32(R + 56, X(120));
    f.put32(R + 76, X(30));
    f.put32(R + 68, X(1));
    f.put32(R + 72, X(2));
    f.put32(CAM + 132, 9);
    f.put32(CAM + 136, 9);
    f.c.r[4] = R;
    f.run(vs::F_06061F64);
    EXPECT_EQ(f.get32(R + 68), X(120));
    EXPECT_EQ(f.get32(R + 72), X(30));
    EXPECT_EQ(f.get32(CAM + cam::X), X(120));
    EXPECT_EQ(f.get32(CAM + 4), X(90));
    EXPECT_EQ(f.get32(CAM + 8), X(150));
    EXPECT_EQ(f.get32(CAM + 132), 0u);
    EXPECT_EQ(f.get32(CAM + 136), 0u);
    EXPECT_EQ(f.get8(CAM), 2u);
    // The value left in R4 on return is held fixed too, so a rewrite of the routine has to leave
    // the register the same.
    EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(CAM + 132));
}

}  // namespace
