// The glider's computer-control task: the end test (also during the story event), the story event, the
// pad clear, the wait and start of state 0, the fight's timer, input step, nearest opponent, decision
// and guard reaction, the freeing, and its entries inside.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st121/module.h"
#include "guest/st121/st121.h"
#include "harness/guest_fixture.h"

namespace {

// Four separate records: R is the control task's own, A the glider's actor, O the opponent and TGT
// the target that the stubbed search returns. Distinct addresses show which one a call was given.
constexpr uint32_t R = 0x060C5000u, A = 0x060C1004u, O = 0x060C2004u, TGT = 0x060C3004u;
// Marks a pad word as untouched. The task writes 0 when it clears the pad, so a surviving 0x5555
// proves that it left before that step.
constexpr uint16_t KEEP = 0x5555;
constexpr uint32_t RND = k0::F_06012336, FREE = k0::F_060093FA, NEAREST = game::F_0606EA28;
constexpr uint32_t DECIDE = st121::F_0609D7F8, GUARD = game::F_0606CBF8;

// One frame of the control task with everything it calls stubbed. The constructor takes the state
// of the task and of the actor, and a row adjusts the rest before the run.
struct glider_world {
    guest_fixture f{&st121_module};
    // What the opponent search returns; 0 stands for no opponent found.
    uint32_t nearest = O;
    glider_world(uint16_t state, uint16_t actor_state) {
        f.fill(R, R + 36, 0);
        // Filled with 0x33 and not 0, so the zero speeds expected after the start can only come
        // from the task's own writes.
        f.fill(A, A + 440, 0x33);
        f.put16(R + ctl::STATE, state);
        f.put32(R + ctl::ACTOR, A);
        // A nonzero RUN marks the actor's record as in use. The row that sets it to 0 expects the
        // task to free itself even from state 0.
        f.put16(A + tsk::RUN, 4);
        f.put16(A + tsk::STATE, actor_state);
        f.put8(k0::STORY_EVENT, 0);
        for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + w, KEEP);
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C70E, DECIDE, GUARD, FREE}) f.stub(a);
        f.stub_ret(game::F_0606ECF2, TGT);
        // Reads the member when it is called, so a row may still change it after construction. A
        // fixed return value would be settled too early.
        f.stub(NEAREST, [this](sh2_ctx &c) { c.r[0] = nearest; });
        f.random_script({0x1734});
    }
    std::vector<uint32_t> calls() const {
        std::vector<uint32_t> v;
        for (const call_rec &k : f.calls) v.push_back(k.addr);
        return v;
    }
};

TEST(St121GliderControl, Frames) {
    struct row {
        const char *name;
        uint16_t state, actor_state;
        std::function<void(glider_world &)> set;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        // Whether the pad words were zeroed. The clear comes after the end test and the story
        // event test but before the state is looked at, so state 17 and a waiting state 0 clear
        // too, while a frame that leaves early does not.
        bool cleared;
    } rows[] = {
        {"state 0 waits", 0, 0, nullptr, {}, 0, true},
        {"state 0 stands the glider up",
         0,
         1,
         [](glider_world &w) { w.f.put16(R + ctl::RETARGET, 9); },
         {game::F_0606C5F0},
         16,
         true},
        {"the story event: nothing",
         16,
         1,
         [](glider_world &w) { w.f.put8(k0::STORY_EVENT, 0x80); },
         {},
         16,
         false},
        {"ended during the story event: freed at once",
         16,
         2,
         [](glider_world &w) { w.f.put8(k0::STORY_EVENT, 1); },
         {FREE},
         49,
         false},
        {"its record freed: freed",
         0,
         1,
         [](glider_world &w) { w.f.put16(A + tsk::RUN, 0); },
         {FREE},
         49,
         false},
        {"state 49 during the story event: waits",
         49,
         3,
         [](glider_world &w) { w.f.put8(k0::STORY_EVENT, 1); },
         {},
         49,
         false},
        {"state 49 frees", 49, 3, nullptr, {FREE}, 49, true},
        {"another state: nothing", 17, 1, nullptr, {}, 17, true},
        {"the timer out: the target before the draw",
         16,
         1,
         nullptr,
         {game::F_0606ECF2, RND, game::F_0606C70E, NEAREST, DECIDE, GUARD},
         16,
         true},
        {"the timer counting, no target",
         16,
         1,
         [](glider_world &w) { w.f.put16(R + ctl::RETARGET, 2); },
         {NEAREST, DECIDE, GUARD},
         16,
         true},
        {"no opponent: no decision, no guard",
         16,
         1,
         [](glider_world &w) {
             // A timer of 1 is still counting, so no new target is searched and no number drawn.
             // The target already stored is enough for the call to F_0606C70E.
             w.f.put16(R + ctl::RETARGET, 1), w.f.put32(R + ctl::TARGET, TGT);
             // Without an opponent the frame must stop after the search, before the decision and
             // the guard reaction.
             w.nearest = 0;
         },
         {game::F_0606C70E, NEAREST},
         16,
         true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        glider_world w(r.state, r.actor_state);
        // Runs after the constructor's defaults, so a row's writes win over them.
        if (r.set) r.set(w);
        w.f.c.r[4] = R;
        w.f.run(st121::F_0609D6CE);
        EXPECT_EQ(w.calls(), r.calls);
        EXPECT_EQ(w.f.get16(R + ctl::STATE), r.state_after);
        EXPECT_EQ(w.f.get16(A + act::PRESSED), r.cleared ? 0u : KEEP);
        for (const call_rec &k : w.f.calls) {
            if (k.addr == RND) continue;  // the random number takes no argument
            // Three of the routines work on the glider's actor and get A in R4; the others, the
            // freeing among them, get the control record R.
            const bool on_glider =
                k.addr == NEAREST || k.addr == game::F_0606ECF2 || k.addr == game::F_0606C5F0;
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(on_glider ? A : R));
        }
        // Only the row with the counting timer and no target has exactly this call list. It starts
        // with 2, so one frame leaves 1.
        if (r.calls == std::vector<uint32_t>{NEAREST, DECIDE, GUARD}) {
            EXPECT_EQ(w.f.get16(R + ctl::RETARGET), 1u) << "counted down";
        }
        // Picks the row with the timer out, where the target search comes first and the draw
        // second. The new wait is the draw masked with 0x4FF: 0x1734 becomes 0x434.
        if (r.calls.size() > 1 && r.calls[1] == RND) {
            EXPECT_EQ(w.f.get16(R + ctl::RETARGET), 0x1734u & 0x4FFu);
        }
        // The start row set the timer to 9 beforehand, so 0 here shows that it is reset. The
        // speeds were 0x33333333 from the fill and must be 0 as well.
        if (r.state == 0 && r.state_after == 16) {
            EXPECT_EQ(w.f.get16(R + ctl::RETARGET), 0u);
            EXPECT_EQ(w.f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(w.f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(w.f.get32(A + act::VX), 0u);
            EXPECT_EQ(w.f.get32(A + act::VHEIGHT), 0u);
        }
    }
}

// Past the head's two pushes (R14, R13 pushed: the rest pushed there) and at the story-event test (the
// whole frame pushed, R1 the event byte).
TEST(St121GliderControl, EnteredInside) {
    // The event byte in memory stays 0 in both rounds; only R1 differs. The entry lies behind the
    // load, so the register has to decide.
    for (uint32_t event : {0u, 1u}) {
        SCOPED_TRACE(event);
        glider_world w(16, 1);
        w.f.put16(R + ctl::RETARGET, 1);
        // Pushed in the order R14, R13, R12, PR, which leaves PR on top to be popped first.
        for (uint32_t v : {0xC0DE000Eu, 0xC0DE000Du, 0xC0DE000Cu, 0x0C0FFEE0u}) w.f.push_arg(v);
        sh2_ctx &c = w.f.c;
        c.r[14] = R, c.r[13] = A, c.r[12] = 0, c.r[1] = event;
        // The run must end at the return address taken from the stack, and the next check wants
        // the stack pointer back at its start.
        EXPECT_EQ(gt_hex(w.f.run_raw(0x0609D718)), "0C0FFEE0");
        EXPECT_EQ(gt_hex(c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(c.r[14]), "C0DE000E");
        EXPECT_EQ(gt_hex(c.r[12]), "C0DE000C");
        const std::vector<uint32_t> want =
            event ? std::vector<uint32_t>{} : std::vector<uint32_t>{NEAREST, DECIDE, GUARD};
        EXPECT_EQ(w.calls(), want);
        // With the event set the frame leaves before the pad clear, and the held word keeps its
        // marker.
        EXPECT_EQ(w.f.get16(A + act::HELD), event ? KEEP : 0u);
    }
    glider_world w(0, 1);
    w.f.push_arg(0xC0DE000Eu), w.f.push_arg(0xC0DE000Du);
    sh2_ctx &c = w.f.c;
    // Here R12 and PR are still in their registers, because the code pushes them itself after this
    // entry. R14 and R13 hold junk on purpose: they must be loaded anew for the work, and their
    // old values have to come back from the stack.
    c.r[4] = R, c.r[12] = 0xC0DE000Cu, c.pr = 0x0C0FFEE0u, c.r[14] = 0x1111, c.r[13] = 0x2222;
    EXPECT_EQ(gt_hex(w.f.run_raw(0x0609D6D2)), "0C0FFEE0");
    EXPECT_EQ(gt_hex(c.r[15]), gt_hex(GT_STACK_TOP));
    EXPECT_EQ(gt_hex(c.r[14]), "C0DE000E");
    EXPECT_EQ(gt_hex(c.r[13]), "C0DE000D");
    EXPECT_EQ(gt_hex(c.r[12]), "C0DE000C");
    // Going from 0 to 16 proves that the whole start ran and not just the pushes and pops.
    EXPECT_EQ(w.f.get16(R + ctl::STATE), 16u);
}

// The attack decision: the world of the glider A, its opponent O (both on the floor G unless a row lifts
// them) and the record R; the success roll of GAME.BIN and the random draws come from each row.
struct glider_decision_world {
    guest_fixture f{&st121_module};
    // The random numbers in the order the decision asks for them, with one extra value appended by
    // the constructor.
    std::vector<uint32_t> draws;
    size_t next = 0;
    glider_decision_world(uint32_t own_x, uint32_t own_h, uint32_t opp_x, uint32_t opp_h, uint32_t dz,
                          int16_t points, uint8_t facing, std::initializer_list<uint32_t> d)
        : draws(d) {
        // Positions are 16.16 fixed point, so the floor lies at 256.0. Heights grow downward: a
        // smaller value is higher up, and 0x900000 is 112.0 above the floor.
        constexpr uint32_t G = 0x01000000u;
        f.fill(R, R + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put32(R + ctl::OPPONENT, O);
        f.put32(A + act::X, own_x), f.put32(A + act::HEIGHT, own_h), f.put32(A + act::FLOOR, G);
        f.put32(O + act::X, opp_x), f.put32(O + act::HEIGHT, opp_h), f.put32(O + act::FLOOR, G);
        // The glider's own depth stays 0 from the fill, so this value is the distance between the
        // two planes.
        f.put32(O + act::DEPTH, dz);
        f.put16(A + act::GAUGE, (uint16_t)points);
        f.put8(A + act::FACING, facing);
        for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + w, KEEP);
        // Returns the absolute value as a working replacement. The distances are built from its
        // result, so a plain stub would send every row into the wrong range.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606EEFE);
        // 1 lets the success roll pass; the block after the table replaces it with 0x100 to make
        // it fail.
        f.stub_ret(game::F_0606EF58, 1);
        // A spare nonzero value for a draw too many. Since taking it still advances the index, a
        // row with one scripted draw would end with 2 instead of 1 and fail the count, instead of
        // reading past the list.
        draws.push_back(0xDEAD);
        f.stub(RND, [this](sh2_ctx &c) { c.r[0] = draws[next < draws.size() ? next++ : draws.size() - 1]; });
    }
    // Counts the turns toward the opponent and checks on the way that each was asked for with the
    // glider in R4 and the opponent in R5.
    int faces() const {
        int n = 0;
        for (const call_rec &k : f.calls)
            if (k.addr == game::F_0606EEFE) {
                EXPECT_EQ(k.r[4], A);
                EXPECT_EQ(k.r[5], O);
                ++n;
            }
        return n;
    }
    // The one completed slot (+290 + 4n, set to 1), -1 when none is, -2 when more than one is, -3 when
    // a completed byte is not 1.
    int slot() const {
        int found = -1;
        // Covers slots 1 to 21, the bytes from +294 to +374 in steps of 4.
        for (int n = 1; n <= 21; ++n) {
            const uint32_t v = f.get8(A + 290 + 4 * n);
            if (v != 0 && v != 1) return -3;
            // The first hit stores its number; a second one turns the result into -2, where it
            // stays for further hits, so a doubled command cannot pass as a single one.
            if (v != 0) found = found == -1 ? n : -2;
        }
        return found;
    }
};

TEST(St121GliderControl, AttackDecision) {
    constexpr uint32_t G = 0x01000000u;
    struct row {
        const char *name;
        // Positions of the glider and the opponent plus the depth distance. The rows sit around
        // the limits: a depth of 0x100000 (16.0) still counts as one plane, while 0x100001 is
        // already apart.
        uint32_t own_x, own_h, opp_x, opp_h, dz;
        // Goes into the gauge. Rows stand on both sides of the limits: 17 allows the near draw
        // across the planes and 16 does not, and on the floor 65 allows the second draw of the far
        // range while 64 does not.
        int16_t points;
        uint8_t facing;
        // A 0 takes the command on offer and a 1 refuses it; with both on the floor, one draw
        // picks list B with 0 or list A with 1. At 144.0 the jump is drawn first, so {1, 1, 0}
        // reads as no jump, list A, slot 14.
        std::initializer_list<uint32_t> draws;
        // KEEP means the decision must not write that word. A plain attack writes held and
        // pressed, while a completed slot comes with its button in changed and leaves pressed
        // alone.
        uint16_t held, pressed, changed;
        int slot;
        // Whether the glider must be turned toward the opponent, exactly once.
        bool face;
    } rows[] = {
        // Across the depth planes.
        {"planes apart, near, many points: slot 14 ends it",
         0,
         G,
         0x700000,
         G,
         0x100001,
         200,
         0,
         {0},
         KEEP,
         KEEP,
         0x1000,
         14,
         false},
        {"planes apart, near: slot 14",
         0,
         G,
         0x700000,
         G,
         0x100001,
         17,
         0,
         {0},
         KEEP,
         KEEP,
         0x1000,
         14,
         false},
        {"planes apart, near, facing 1: slot 15",
         0,
         G,
         0x700000,
         G,
         0x100001,
         17,
         1,
         {0},
         KEEP,
         KEEP,
         0x1000,
         15,
         false},
        {"planes apart, near, the draw failed: the far command's draw, slot 18",
         0,
         G,
         0x700000,
         G,
         0x100001,
         200,
         0,
         {1, 0},
         KEEP,
         KEEP,
         0x1000,
         18,
         false},
        {"planes apart, 16 points: no draw near, too few for far",
         0,
         G,
         0x700000,
         G,
         0x100001,
         16,
         0,
         {},
         KEEP,
         KEEP,
         KEEP,
         -1,
         false},
        {"planes apart at 256.0: nothing",
         0,
         G,
         0x1000000,
         G,
         0x100001,
         200,
         0,
         {},
         KEEP,
         KEEP,
         KEEP,
         -1,
         false},
        {"planes 16.0 apart count as one", 0, G, 0x300000, G, 0x100000, 0, 0, {1}, 0x80, 4, KEEP, -1, true},
        // Both on their floors.
        {"between 128.0 and 160.0: the jump toward",
         0,
         G,
         0x900000,
         G,
         0,
         0,
         0,
         {0},
         0x90,
         KEEP,
         KEEP,
         -1,
         false},
        {"list A's slot 14 with points ends it",
         0x900000,
         G,
         0,
         G,
         0,
         65,
         0,
         {1, 1, 0},
         KEEP,
         KEEP,
         4,
         14,
         false},
        {"the jump's draw failed: list A's slot 14 by a draw",
         0x900000,
         G,
         0,
         G,
         0,
         0,
         0,
         {1, 1, 0},
         KEEP,
         KEEP,
         4,
         14,
         false},
        {"list A below 56.0, toward -X", 0x300000, G, 0, G, 0, 0, 0, {1}, 0x40, 4, KEEP, -1, true},
        {"list A below 64.0", 0, G, 0x3C0000, G, 0, 0, 0, {1}, 0, 1, KEEP, -1, true},
        {"list A below 80.0", 0, G, 0x4C0000, G, 0, 0, 0, {1}, 0x80, 1, KEEP, -1, true},
        {"list A below 96.0", 0, G, 0x5C0000, G, 0, 0, 0, {1}, 0x80, 4, KEEP, -1, true},
        {"list A below 128.0", 0, G, 0x700000, G, 0, 0, 0, {1}, 0, 4, KEEP, -1, true},
        {"list A below 384.0, both draws failed: slot 16",
         0,
         G,
         0x1000000,
         G,
         0,
         65,
         0,
         {1, 1, 0},
         KEEP,
         KEEP,
         0x1000,
         16,
         false},
        {"list A below 384.0, 64 points: no second draw, nothing",
         0,
         G,
         0x1000000,
         G,
         0,
         64,
         0,
         {1, 1},
         KEEP,
         KEEP,
         KEEP,
         -1,
         false},
        {"list A from 512.0: nothing", 0, G, 0x2000000, G, 0, 100, 0, {1}, KEEP, KEEP, KEEP, -1, false},
        {"list B below 56.0: slot 21 facing 1", 0, G, 0x300000, G, 0, 0, 1, {0}, KEEP, KEEP, 4, 21, false},
        {"list B below 64.0", 0, G, 0x3C0000, G, 0, 0, 0, {0}, 0x20, 1, KEEP, -1, true},
        {"list B below 96.0", 0, G, 0x5C0000, G, 0, 0, 0, {0}, 0x20, 4, KEEP, -1, true},
        {"list B below 128.0 by a draw: slot 10",
         0,
         G,
         0x700000,
         G,
         0,
         0,
         0,
         {0, 0},
         KEEP,
         KEEP,
         1,
         10,
         true},
        {"list B below 128.0 without: low toward",
         0,
         G,
         0x700000,
         G,
         0,
         0,
         0,
         {0, 1},
         0xA0,
         4,
         KEEP,
         -1,
         true},
        {"list B below 256.0: slot 14 by a draw",
         0,
         G,
         0xC00000,
         G,
         0,
         0,
         0,
         {0, 0},
         KEEP,
         KEEP,
         1,
         14,
         false},
        {"list B below 256.0 with points: slot 14 ends it",
         0,
         G,
         0xC00000,
         G,
         0,
         65,
         0,
         {0, 0},
         KEEP,
         KEEP,
         1,
         14,
         false},
        {"list B below 384.0: slot 8", 0, G, 0x1400000, G, 0, 65, 0, {0, 0}, KEEP, KEEP, 0x1000, 8, false},
        {"list B below 512.0: slot 10 and the turn",
         0,
         G,
         0x1C00000,
         G,
         0,
         65,
         0,
         {0, 0},
         KEEP,
         KEEP,
         0x1000,
         10,
         true},
        // The opponent in the air over the glider on its floor.
        {"the opponent up close: the special by a draw",
         0,
         G,
         0x100000,
         0xC00000,
         0,
         65,
         0,
         {0},
         KEEP,
         KEEP,
         0x1000,
         10,
         true},
        {"the opponent up close, few points: slot 9 facing 1",
         0,
         G,
         0x100000,
         0xC00000,
         0,
         64,
         1,
         {},
         KEEP,
         KEEP,
         1,
         9,
         false},
        {"the opponent in the air near: slot 10 with 0x04",
         0,
         G,
         0x700000,
         0x900000,
         0,
         0,
         0,
         {},
         KEEP,
         KEEP,
         4,
         10,
         true},
        {"the opponent in the air, far up: nothing",
         0,
         G,
         0x700000,
         0x700000,
         0,
         0,
         0,
         {},
         KEEP,
         KEEP,
         KEEP,
         -1,
         false},
        // Both in the air with the glider lower, or the glider above.
        {"lower in the air, near: slot 12 by a draw",
         0,
         0xF00000,
         0x200000,
         0xB00000,
         0,
         0,
         0,
         {0},
         0,
         KEEP,
         KEEP,
         12,
         false},
        {"lower in the air, near, no draw: button 1",
         0,
         0xF00000,
         0x200000,
         0xB00000,
         0,
         0,
         0,
         {1},
         0,
         1,
         KEEP,
         -1,
         true},
        {"lower in the air, 64.0 away: button 4",
         0,
         0xF00000,
         0x400000,
         0xB00000,
         0,
         0,
         0,
         {},
         0,
         4,
         KEEP,
         -1,
         true},
        {"lower in the air, far in both: no draw",
         0,
         0xF00000,
         0x900000,
         0x600000,
         0,
         0,
         0,
         {},
         KEEP,
         KEEP,
         KEEP,
         -1,
         false},
        {"lower in the air, far: nothing",
         0,
         0xF00000,
         0x900000,
         0xB00000,
         0,
         0,
         0,
         {},
         KEEP,
         KEEP,
         KEEP,
         -1,
         false},
        {"level in the air: nothing",
         0,
         0xE00000,
         0x200000,
         0xE00000,
         0,
         0,
         0,
         {},
         KEEP,
         KEEP,
         KEEP,
         -1,
         false},
        {"above, near: low button 1", 0, 0xC00000, 0x200000, G, 0, 0, 0, {1}, 0x20, 1, KEEP, -1, true},
        {"above at 80.0: low button 4", 0, 0xB00000, 0x500000, G, 0, 0, 0, {}, 0x20, 4, KEEP, -1, true},
        {"above, both within 128.0: slot 4 with 0x01",
         0,
         0x900000,
         0x700000,
         G,
         0,
         0,
         0,
         {0},
         KEEP,
         KEEP,
         1,
         4,
         false},
        {"above, both past 128.0: slot 4 with 0x04",
         0,
         0x700000,
         0x900000,
         G,
         0,
         0,
         0,
         {0},
         KEEP,
         KEEP,
         4,
         4,
         false},
        {"above at exactly 128.0 across: no draw",
         0,
         0x700000,
         0x800000,
         G,
         0,
         0,
         0,
         {},
         KEEP,
         KEEP,
         KEEP,
         -1,
         false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        glider_decision_world w(r.own_x, r.own_h, r.opp_x, r.opp_h, r.dz, r.points, r.facing, r.draws);
        w.f.c.r[4] = R;
        w.f.run(DECIDE);
        // Both too few and too many draws fail here. This matters for rows with an empty list,
        // whose point is that a range or the points rule the command out before any chance is
        // taken.
        EXPECT_EQ(w.next, r.draws.size()) << "draws";
        EXPECT_EQ(gt_hex(w.f.get16(A + act::HELD)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(w.f.get16(A + act::PRESSED)), gt_hex(r.pressed));
        EXPECT_EQ(gt_hex(w.f.get16(A + act::CHANGED)), gt_hex(r.changed));
        // -1 is expected where no command is completed, so a stray completed byte fails those rows
        // as well.
        EXPECT_EQ(w.slot(), r.slot);
        EXPECT_EQ(w.faces(), r.face ? 1 : 0);
    }
    {
        SCOPED_TRACE("the success roll failed: no distances");
        // At 48.0 on the floor either list would attack, so the silence that follows can only come
        // from the failed roll.
        glider_decision_world w(0, G, 0x300000, G, 0, 0, 0, {});
        w.f.stub_ret(game::F_0606EF58, 0x100);
        w.f.c.r[4] = R;
        w.f.run(DECIDE);
        // The single call is the roll itself: neither the distance helper nor the random draw may
        // be reached.
        EXPECT_EQ(w.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(w.f.get16(A + act::HELD)), gt_hex(KEEP));
    }
}

// The decision's continuations, entered by a jump with its registers and its frame of eight words: each
// ends it, popping R14 to R8 and PR.
TEST(St121GliderControl, DecisionContinuations) {
    constexpr uint32_t G = 0x01000000u;
    struct row {
        uint32_t entry;
        // The distances across and up as the earlier part of the decision would leave them in R12
        // and R9.
        uint32_t dx, dy;
        uint8_t facing;
        int slot;
        uint16_t changed;
    } rows[] = {
        {0x0609D8A0, 0x700000, 0, 1, 19, 0x1000},
        {0x0609DD10, 0x700000, 0x700000, 0, 4, 1},
        {0x0609DD10, 0x900000, 0x900000, 0, 4, 4},
    };
    for (const row &e : rows) {
        SCOPED_TRACE(gt_hex(e.entry));
        // The records place the two 0x900000 apart in height in every row, yet the second row
        // passes 0x700000 in R9 and expects button 0x01. The continuation must therefore use the
        // register and not measure again.
        glider_decision_world w(0, 0x700000, e.dx, G, 0, 0, e.facing, {0});
        // Seven marked words for R14 down to R8, 0xC0DE000E to 0xC0DE0008, and then PR on top,
        // which makes the eight words that the exit pops.
        for (uint32_t i = 0; i < 7; ++i) w.f.push_arg(0xC0DE000Eu - i);
        w.f.push_arg(0x0C0FFEE0u);
        sh2_ctx &c = w.f.c;
        // R8 holds the limit 128.0 that R12 and R9 are compared with: 112.0 both ways gives button
        // 0x01, and 144.0 both ways gives 0x04. R10 holds the address of the turning routine.
        c.r[14] = A, c.r[11] = O, c.r[12] = e.dx, c.r[9] = e.dy, c.r[13] = 1, c.r[8] = 0x800000;
        c.r[10] = game::F_0606EEFE;
        EXPECT_EQ(gt_hex(w.f.run_raw(e.entry)), "0C0FFEE0");
        EXPECT_EQ(gt_hex(c.r[15]), gt_hex(GT_STACK_TOP));
        // Each register must get back its own marker, so a pop in the wrong order fails even when
        // the stack pointer ends up right.
        for (uint32_t i = 0; i < 7; ++i) EXPECT_EQ(gt_hex(c.r[14 - i]), gt_hex(0xC0DE000Eu - i));
        // The single 0 has to be drawn by the continuation itself, since the entry lies before the
        // chance is taken.
        EXPECT_EQ(w.next, 1u);
        EXPECT_EQ(w.slot(), e.slot);
        EXPECT_EQ(gt_hex(w.f.get16(A + act::CHANGED)), gt_hex(e.changed));
    }
}

}  // namespace
