// The stage's two computer-control sub-task handlers: the frame prologue, the fighting state and its
// weakness test, the escape (flight, replacement, walk-off, hops after slot 8) and the yield.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"

namespace {

// REC is the control record, with its state at +2, the controlled actor's pointer at +8, a target
// at +12, the nearest opponent at +16 and a timer at +24. The timer word changes its use from
// state to state, so a test entering a state directly must set it to suit.
constexpr uint32_t REC = 0x060C3000u, A = 0x060C1000u, NEW = 0x060C4000u, S8 = 0x060C5000u,
                   PARAMS = 0x060C6000u, OTHER = 0x060C6800u;
// Entry addresses of the two handlers. They share the prologue and the fighting state and part
// ways once the actor is weak.
constexpr uint32_t ESCAPE = 0x0609BA6Au, YIELD = 0x0609BE40u;

// Builds a record in the given state with a running actor (state 1) at 100 of 100 hit points, so
// the weakness test stays false until a test lowers the points. The stubs log their calls, and
// order() gives the addresses in sequence.
struct task_rig {
    guest_fixture f{&st032_module};
    // What the spawn stub returns. Setting it to 0 plays the case where no actor is free.
    uint32_t spawned = NEW;
    task_rig(uint16_t state) {
        f.fill(REC, REC + 128, 0);
        f.fill(A, A + 440, 0);
        f.fill(NEW, NEW + 440, 0);
        f.fill(S8, S8 + 440, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.put16(REC + 0, 1);
        f.put16(REC + 2, state);
        f.put32(REC + 8, A);
        f.put16(A + 0, 3);
        f.put16(A + act::STATE, 1);
        f.put16(A + act::POINTS, 100);
        f.put16(A + act::POINTS_MAX, 100);
        for (uint32_t a : {game::F_0606C8B4, game::F_0606C70E, game::F_0606CBF8, game::F_060627F0,
                           game::F_0606C5F0, game::F_06062810, game::F_0606AB8A, k0::F_0600F0A8,
                           k0::F_060093FA, st032::F_060A4398, st032::F_060A0124})
            f.stub(a);
        f.stub_ret(game::F_0606ECF2, 0);
        f.stub_ret(game::F_0606EA28, 0);
        f.stub_ret(k0::F_06012336, 0x7FF);
        // Absolute value of a signed word in R4, which the flight uses for its speed limits. The
        // subtraction is unsigned, so the most negative value wraps and does not overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Signed division with the divisor in R0 and the dividend in R1, truncating toward zero.
        // The stub answers 0 for a zero divisor to keep the host from trapping.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(game::F_060620F6, [this](sh2_ctx &c) { c.r[0] = spawned; });
    }
    void run(uint32_t entry) {
        f.c.r[4] = REC;
        f.run(entry);
    }
    std::vector<uint32_t> order() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
    uint32_t state() const { return f.get16(REC + 2); }
};

TEST(St032Subtasks, PrologueOfBothHandlers) {
    for (uint32_t entry : {ESCAPE, YIELD}) {
        SCOPED_TRACE(gt_hex(entry));
        // A freed or ending actor frees the record at once.
        for (int freed = 0; freed < 2; ++freed) {
            task_rig r(1);
            if (freed)
                r.f.put16(A + 0, 0);
            else
                r.f.put16(A + act::STATE, 2);
            r.run(entry);
            ASSERT_EQ(r.order(), (std::vector<uint32_t>{k0::F_060093FA}));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(REC));
        }
        // The pause keeps the pad words; otherwise they are cleared and state 0 waits for the actor.
        task_rig p(1);
        p.f.put8(k0::STORY_PAUSE, 1);
        p.f.put16(A + act::HELD, 0x80);
        p.run(entry);
        EXPECT_TRUE(p.f.calls.empty());
        EXPECT_EQ(p.f.get16(A + act::HELD), 0x80u);
        task_rig w(0);
        w.f.put16(A + act::STATE, 0);
        w.f.put16(A + 0, 3);
        w.f.put16(A + act::PRESSED, 0x4);
        w.f.put16(A + act::HELD, 0x80);
        w.f.put16(A + act::CHANGED, 0x1000);
        w.run(entry);
        EXPECT_EQ(w.state(), 0u);
        EXPECT_EQ(w.f.get16(A + act::PRESSED), 0u);
        EXPECT_EQ(w.f.get16(A + act::HELD), 0u);
        EXPECT_EQ(w.f.get16(A + act::CHANGED), 0u);
        // A running actor moves state 0 on to state 1 in the same frame; a scene keeps it idle.
        task_rig s(0);
        // The move from state 0 to 1 still happens during a scene, but the empty call log shows
        // that neither targeting nor attack code runs.
        s.f.put8(k0::STORY_EVENT, 1);
        s.run(entry);
        EXPECT_EQ(s.state(), 1u);
        EXPECT_TRUE(s.f.calls.empty());
    }
}

TEST(St032Subtasks, FightingAndWeakness) {
    struct row {
        uint32_t entry;
        int16_t timer;
        uint32_t target, nearest;
        std::vector<uint32_t> calls;
        uint16_t timer_after;
    };
    const uint32_t PICK = game::F_0606ECF2, RND = k0::F_06012336, NEAR = game::F_0606EA28;
    // A timer of 0 or below picks a new target and draws a new time: the random stub's 0x7FF leads
    // to 0x4FF after this frame's tick. A positive timer keeps the target and just counts, 3 to 2.
    // The nearest opponent is looked up in both cases and, if there is one, brings in one
    // handler-specific call more.
    const row rows[] = {
        {ESCAPE, 0, 0, 0, {PICK, RND, NEAR}, 0x4FF},
        {ESCAPE, 3, 0x060C7000, 0x060C7000, {game::F_0606C8B4, NEAR, st032::F_060A4398}, 2},
        {YIELD, -5, 0, 0x060C7000, {PICK, RND, NEAR, st032::F_060A0124, game::F_0606CBF8}, 0x4FF},
        {YIELD, 2, 0x060C7000, 0, {game::F_0606C70E, NEAR}, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry) + " " + std::to_string(w.timer));
        task_rig r(1);
        r.f.put16(REC + 24, (uint16_t)w.timer);
        r.f.put32(REC + 12, w.target);
        r.f.stub_ret(game::F_0606EA28, w.nearest);
        r.run(w.entry);
        EXPECT_EQ(r.order(), w.calls);
        EXPECT_EQ(r.f.get16(REC + 24), w.timer_after);
        EXPECT_EQ(r.f.get32(REC + 16), w.nearest);
        EXPECT_EQ(r.state(), 1u);
    }
    // The quarter truncates toward zero: maximum 7 escapes at 1 hit point, not at 2.
    for (int16_t hp : {int16_t(2), int16_t(1)}) {
        task_rig e(1);
        e.f.put16(REC + 24, 5);
        e.f.put16(A + act::POINTS_MAX, 7);
        e.f.put16(A + act::POINTS, (uint16_t)hp);
        // Junk in the fields that the escape must clear, so an expected 0 proves a write.
        for (uint32_t at : {act::BOX_MASK, 260u, 279u, act::REACTION}) e.f.put8(A + at, 0x5A);
        for (uint32_t at : {act::VX, act::VDEPTH}) e.f.put32(A + at, 0x12345);
        e.run(ESCAPE);
        EXPECT_EQ(e.state(), hp == 1 ? 2u : 1u) << hp;
        if (hp != 1) continue;
        for (uint32_t at : {act::BOX_MASK, 260u, 279u, act::REACTION}) EXPECT_EQ(e.f.get8(A + at), 0u) << at;
        for (uint32_t at : {act::VX, act::VDEPTH}) EXPECT_EQ(e.f.get32(A + at), 0u) << at;
        // The starting pushes of the flight: 0.25 per frame along X and 0x2000, or 0.125, for the
        // depth, with a height speed of -8.0. Negative height values point up.
        EXPECT_EQ(e.f.get32(A + act::AX), 0x4000u);
        EXPECT_EQ(e.f.get32(A + act::AHEIGHT), 0x3000u);
        EXPECT_EQ(e.f.get8(A + act::ACTION), 27u);
        EXPECT_EQ(gt_hex(e.f.get32(A + act::VHEIGHT)), "FFF80000");
        EXPECT_EQ(e.f.get32(A + act::MOTION_WORD), 0x2000u);
        EXPECT_EQ(e.f.get16(REC + 24), 192u);
        task_rig y(1);
        y.f.put16(REC + 24, 5);
        y.f.put16(A + act::POINTS_MAX, 7);
        // -1 as a signed word. It must compare as below the quarter, and it is then replaced by
        // the quarter, 7 / 4 = 1.
        y.f.put16(A + act::POINTS, 0xFFFF);
        y.run(YIELD);
        EXPECT_EQ(y.state(), 2u);
        EXPECT_EQ(y.f.get16(A + act::POINTS), 1u) << "the hit points become the quarter";
        EXPECT_EQ(y.f.get8(A + act::BOX_MASK), 0xFFu);
        EXPECT_EQ(y.f.get16(REC + 24), 512u);
    }
}

TEST(St032Subtasks, EscapeFlightAndReplacement) {
    task_rig r(2);
    r.f.put16(REC + 24, 192);
    // The X speed already stands at its limit of 8.0, while the depth speed is one push short of
    // 5.0: 0x4E000 + 0x2000 = 0x50000. The depth push is turned in the frame that reaches the
    // limit, so the speed is added before the test.
    r.f.put32(A + act::VX, 0x80000);
    r.f.put32(A + act::AX, 0x4000);
    r.f.put32(A + act::VDEPTH, 0x4E000);
    r.f.put32(A + act::MOTION_WORD, 0x2000);
    // Larger heights are lower down, so 80.0 against a floor of 64.0 is below it. The falling
    // speed of 3.0 is then reversed to -3.0.
    r.f.put32(A + act::HEIGHT, 0x500000);
    r.f.put32(A + act::FLOOR, 0x400000);
    r.f.put32(A + act::VHEIGHT, 0x30000);
    r.f.put16(A + act::SCALE, 0x100);
    r.run(ESCAPE);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), "FFFFC000") << "|X speed| 8.0 turns the push";
    EXPECT_EQ(gt_hex(r.f.get32(A + act::VDEPTH)), "00050000");
    EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), "FFFFE000") << "|depth speed| 5.0 turns its push";
    EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), "FFFD0000") << "below the floor it rises";
    EXPECT_EQ(r.f.get16(A + act::SCALE), 0xFEu);
    EXPECT_EQ(r.f.get16(REC + 24), 191u);
    // The last flight frame: the actor is replaced by kind 34 in its slot.
    r.f.put16(REC + 24, 1);
    r.f.put8(A + act::SLOT, 6);
    r.f.put32(A + act::X, 0x01234567);
    r.f.put32(A + act::DEPTH, 0x300000);
    // Stale values in the spawn request. The replacement must be made with +1 and +8 cleared and
    // +6 set to 1, whatever the last spawn left there.
    r.f.put8(game::SPAWN + 6, 9);
    r.f.put8(game::SPAWN + 1, 0x80);
    r.f.put16(game::SPAWN + 8, 0x1234);
    r.run(ESCAPE);
    EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u);
    EXPECT_EQ(r.f.get16(game::SPAWN + 8), 0u);
    const call_rec *spawn = nullptr, *freed = nullptr;
    for (const call_rec &c : r.f.calls) {
        if (c.addr == game::F_060620F6) spawn = &c;
        if (c.addr == k0::F_060093FA) freed = &c;
    }
    ASSERT_NE(spawn, nullptr);
    EXPECT_EQ(spawn->r[4], 34u);
    EXPECT_EQ(spawn->r[5], 6u);
    EXPECT_EQ(gt_hex(spawn->r[6]), "01234567");
    EXPECT_EQ(gt_hex(spawn->r[7]), "00300000");
    EXPECT_EQ(r.f.get8(game::SPAWN + 6), 1u);
    // The record moves over to the new actor, which takes the old one's height, and then the old
    // actor is freed. The height has to be copied before that call, while the old memory still
    // belongs to the actor.
    EXPECT_EQ(gt_hex(r.f.get32(REC + 8)), gt_hex(NEW));
    EXPECT_EQ(gt_hex(r.f.get32(NEW + act::HEIGHT)), gt_hex(r.f.get32(A + act::HEIGHT)));
    EXPECT_EQ(r.f.get8(NEW + act::BOX_MASK), 0xFFu);
    ASSERT_NE(freed, nullptr);
    EXPECT_EQ(gt_hex(freed->r[4]), gt_hex(A));
    EXPECT_EQ(r.f.get16(REC + 24), 0x300u);
    EXPECT_EQ(r.state(), 3u);
    // No room for the replacement: the control ends, the old actor stays.
    task_rig n(2);
    n.spawned = 0;
    n.f.put16(REC + 24, 1);
    n.run(ESCAPE);
    EXPECT_EQ(n.f.calls.back().addr, k0::F_060093FA);
    EXPECT_EQ(gt_hex(n.f.calls.back().r[4]), gt_hex(REC));
    EXPECT_EQ(gt_hex(n.f.get32(REC + 8)), gt_hex(A));
}

TEST(St032Subtasks, EscapeWalkOffAndHops) {
    // The walk-off: at least a sixteenth of the hit points, a jump toward 1792.0 from standing.
    task_rig r(3);
    r.f.put16(REC + 24, 2);
    // A sixteenth of the maximum is 100 / 16 = 6, so 3 hit points are raised to 6.
    r.f.put16(A + act::POINTS, 3);
    r.f.put8(A + act::ACTION, 16);
    r.f.put32(A + act::DEPTH, 0x100000);
    r.run(ESCAPE);
    EXPECT_EQ(r.f.get16(A + act::POINTS), 6u);
    EXPECT_EQ(r.order(),
              (std::vector<uint32_t>{game::F_06062810, game::F_0606C5F0, game::F_060627F0, k0::F_0601B6A0}));
    EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), "07000000");
    EXPECT_EQ(r.f.get8(A + act::MOTION), 18u);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "00020000");
    EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), "FFFA0000");
    // The depth speed spreads the way to 96.0 over 40 parts: (0x600000 - 0x100000) / 40 = 0x20000,
    // or 2.0. The goal itself is kept in the motion word, 0x00600000.
    EXPECT_EQ(gt_hex(r.f.get32(A + act::VDEPTH)), gt_hex(0x500000u / 40));
    EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), "00600000");
    r.f.put8(A + act::BOX_MASK, 0xFF);
    // Action 27 is not standing, so the second run starts no further jump and just lets the timer
    // go from 1 to 0, which ends the walk-off.
    r.f.put8(A + act::ACTION, 27);
    r.run(ESCAPE);
    EXPECT_EQ(r.state(), 4u);
    EXPECT_EQ(r.f.get8(A + act::BOX_MASK), 0u);
    // Slot 8 empty before it was ever occupied: the actor waits.
    r.f.put16(REC + 24, 0);
    r.run(ESCAPE);
    EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
    // Occupied: the floor by distance and the target's height, the hop from standing.
    struct row {
        const char *name;
        int32_t dx, height, param_h;
        int32_t floor;
    };
    // The top of the target is half its height parameter above it: 0x200000 / 2 gives -0x100000.
    // An actor at -0x200000 is above that and gets the top as its floor; one at 0x100000 is below
    // and keeps its own height. At a distance of 8.0 the target plays no part.
    const row rows[] = {{"far: floor 0", 0x80000, 0x100000, 0x200000, 0},
                        {"close, above the top: the top", 0x10000, -0x200000, 0x200000, -0x100000},
                        {"close, below the top: its own height", 0x10000, 0x100000, 0x200001, 0x100000}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        task_rig h(4);
        h.f.put32(k0::STORY_ACTORS + 4 * 8, S8);
        h.f.put32(S8 + act::X, 0x01000000);
        h.f.put32(S8 + act::PARAMS, PARAMS);
        h.f.put32(PARAMS + 28, (uint32_t)w.param_h);
        h.f.put32(A + act::X, 0x01000000 + (uint32_t)w.dx);
        h.f.put32(A + act::HEIGHT, (uint32_t)w.height);
        h.f.put8(A + act::ACTION, 16);
        h.run(ESCAPE);
        EXPECT_EQ(gt_hex(h.f.get32(A + act::FLOOR)), gt_hex((uint32_t)w.floor));
        EXPECT_EQ(h.f.get16(REC + 24), 1u);
        EXPECT_EQ(gt_hex(h.f.get32(A + act::VX)), "0001C000");
        EXPECT_EQ(gt_hex(h.f.get32(A + act::VHEIGHT)), "FFFA0000");
        EXPECT_EQ(gt_hex(h.f.get32(A + act::AHEIGHT)), "00006000");
        // Slot 8 gone after it was there: the actor ends.
        h.f.put32(k0::STORY_ACTORS + 4 * 8, 0);
        h.run(ESCAPE);
        EXPECT_EQ(h.f.get16(A + act::STATE), 2u);
    }
}

TEST(St032Subtasks, Yield) {
    task_rig r(2);
    // Two frames: the first puts the standing actor into action 5 and leaves 1 on the timer, the
    // second runs it out. Being in action 5 at that moment is what lets the yield go on to action
    // 9.
    r.f.put16(REC + 24, 2);
    r.f.put8(A + act::ACTION, 16);
    r.run(YIELD);
    EXPECT_EQ(r.f.get8(A + act::ACTION), 5u);
    EXPECT_EQ(r.f.get16(REC + 24), 1u);
    r.f.put8(A + act::BOX_MASK, 0xFF);
    r.run(YIELD);
    EXPECT_EQ(r.f.get8(A + act::ACTION), 9u);
    EXPECT_EQ(r.f.get8(A + act::FACING), 0u);
    EXPECT_EQ(r.f.get8(A + act::BOX_MASK), 0u);
    EXPECT_EQ(r.state(), 3u);
    // Caught in action 114: action 101 at 0 hit points, the catcher's score lowered.
    task_rig c(2);
    // 100 frames are still left, so the jump to state 3 comes from action 114 and not from the
    // timer.
    c.f.put16(REC + 24, 100);
    c.f.put8(A + act::ACTION, 114);
    c.f.put32(A + act::HITTER, OTHER);
    c.f.fill(OTHER, OTHER + 440, 0);
    // The catcher loses 20 points, 50 to 30. It is found through the actor's hitter pointer, which
    // therefore has to be valid whenever action 114 is set.
    c.f.put16(OTHER + act::SCORE, 50);
    c.f.put8(A + act::BOX_MASK, 0xFF);
    c.run(YIELD);
    EXPECT_EQ(c.f.get8(A + act::ACTION), 101u);
    EXPECT_EQ(c.f.get8(A + act::MOTION), 1u);
    EXPECT_EQ(c.f.get8(A + act::BOX_MASK), 0u);
    EXPECT_EQ(c.f.get16(A + act::POINTS), 0u);
    EXPECT_EQ(c.f.get16(OTHER + act::SCORE), 30u);
    EXPECT_EQ(c.state(), 3u);
    // The timer ran out while not in action 5: the test repeats, the timer keeps falling.
    task_rig t(2);
    t.f.put16(REC + 24, 0);
    t.f.put8(A + act::ACTION, 22);
    t.run(YIELD);
    EXPECT_EQ(t.state(), 2u);
    // The timer passes below 0 without being stopped there, 0 to 0xFFFF, which is -1 signed. Its
    // end must be tested as a signed value of 0 or less; a test for exactly 0 would miss the later
    // frames.
    EXPECT_EQ(t.f.get16(REC + 24), 0xFFFFu);
}

}  // namespace
