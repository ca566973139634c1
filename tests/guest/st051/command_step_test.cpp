// The scenes' actor command step: the commands by index, their transitions and the walk's targets.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "st051_rig.h"

namespace {

constexpr uint32_t REC = 0x060C4000u;    // the event record
constexpr uint32_t ACTOR = 0x060C5000u;  // the stepped actor
constexpr uint32_t T7 = 0x060C5400u;     // the slot-7 actor
constexpr uint32_t BASE = 0x02000000u;   // the record's base X (512.0)
constexpr uint32_t TX = 0x03000000u;     // the slot-7 actor's X
// The same pattern as the actor's 0x55 fill, so OLD means untouched both for the actor's X and
// depth and for the record's stored words.
constexpr uint32_t OLD = 0x55555555u;

// The target handed to the walking routine, X in R5 and depth in R6.
struct walk {
    uint32_t x, z;
};

// Puts one actor and one command into an otherwise empty scene. The record holds a command byte
// per index from +12, the base X at +56 and a stored X per index from +80. The routines the step
// calls are stubs, so changes in memory come from the step itself, apart from the walk stub's move
// of slot 7.
struct step_rig {
    guest_fixture f{&st051_module};
    std::vector<walk> walks;
    uint32_t walk_result = 0;

    // The actor in table index `i` (none when `present` is false), the slot-7 actor at TX and depth tz.
    step_rig(uint32_t i, int8_t command, bool present = true, uint32_t tz = 0) {
        st051_runtime(f);
        f.fill(REC, REC + 240, 0);
        f.fill(ACTOR, ACTOR + act::SIZE, 0x55);
        f.fill(T7, T7 + act::SIZE, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.put32(REC + 56, BASE);
        for (uint32_t k = 0; k < 24; ++k) f.put32(REC + 80 + 4 * k, OLD);
        f.put8(REC + 12 + i, (uint8_t)command);
        // Index 7 is left to the slot-7 actor, which is always entered; present has no effect for
        // it.
        if (present && i != 7) f.put32(k0::STORY_ACTORS + 4 * i, ACTOR);
        f.put32(k0::STORY_ACTORS + 4 * 7, T7);
        f.put32(T7 + act::X, TX);
        f.put32(T7 + act::DEPTH, tz);
        // Action 16 is the standing one, the only action in these rows that lets the turn command
        // finish.
        f.put8(ACTOR + act::ACTION, 16);
        f.stub(game::F_06062810);
        // The stub notes the target before it shifts slot 7 by 1.0. An arrival that stored the X
        // read before the call would give 768.0 instead of 769.0.
        f.stub(game::F_06062970, [this](sh2_ctx &c) {
            walks.push_back({c.r[5], c.r[6]});
            c.r[0] = walk_result;
            f.put32(T7 + act::X, TX + 0x10000);  // it moves meanwhile: the arrival reads it again
        });
        f.stub(game::F_0606C5F0);
        f.stub(game::F_0606C612);
        f.c.r[4] = i;
        f.c.r[5] = REC;
        f.c.r[6] = 0x77;
    }
    uint32_t command(uint32_t i) const { return f.get8(REC + 12 + i); }
    // A continuation entry for index i: the frame (R14 to R9, PR) pushed, the step's registers set.
    void run_inside(uint32_t addr, uint32_t i, uint32_t r10 = 1) {
        // R14 is pushed first and PR last, so PR ends up at the lowest address. Each register gets
        // a value made from its own number, which shows a swapped or skipped pop.
        for (uint32_t r = 14; r >= 9; --r) f.push_arg(0x0A000000u + r);
        f.push_arg(SH2_SENTINEL_PR);
        f.c.r[14] = ACTOR;
        f.c.r[13] = i;
        f.c.r[12] = REC;
        f.c.r[11] = 4 * i;
        f.c.r[9] = 0;
        f.c.r[10] = r10;
        f.c.r[6] = 0x00600000u;
        // A continuation must leave as the whole step would: return through the pushed PR, with
        // the stack level and R9 to R14 restored.
        EXPECT_EQ(f.run_raw(addr), SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        for (uint32_t r = 9; r <= 14; ++r) EXPECT_EQ(f.c.r[r], 0x0A000000u + r) << r;
    }
};

TEST(St051CommandStep, EmptyIndexWaits) {
    step_rig g(1, 3, false);
    g.f.run(st051::F_06099938);
    // An index without an actor gives -1 and leaves both the command byte and R6 as they were.
    EXPECT_EQ(g.f.c.r[0], 0xFFFFFFFFu);
    EXPECT_EQ(g.f.c.r[6], 0x77u);
    EXPECT_EQ(g.command(1), 3u);
    EXPECT_TRUE(g.f.calls.empty());
}

// Commands 0, 1, 6 and negative ones do nothing; the result is the byte, sign-extended.
TEST(St051CommandStep, OtherBytesAreLeft) {
    // The byte -1 returns FFFFFFFF, the same result as an index without an actor. The empty list
    // below demands that no RAM changes at all.
    for (int8_t b : {0, 1, 6, -1}) {
        SCOPED_TRACE(b);
        step_rig g(0, b);
        g.f.run(st051::F_06099938);
        EXPECT_EQ(g.f.c.r[0], (uint32_t)(int32_t)b);
        EXPECT_TRUE(g.f.calls.empty());
        g.f.expect_ram_only({});
    }
}

TEST(St051CommandStep, TurnOnceStanding) {
    struct row {
        const char *name;
        uint32_t action;
        uint32_t after;
        bool turned;
    };
    // Only action 16 lets the turn happen. The command then becomes 1, which the step leaves
    // alone, so the turn is made once; until then it stays 2 and is tried again at the next step.
    const row rows[] = {
        {"still walking", 22, 2, false}, {"attacking", 160, 2, false}, {"standing", 16, 1, true}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        step_rig g(2, 2);
        g.f.put8(ACTOR + act::ACTION, w.action);
        // The stored X of index 2, at +80 + 4 * 2, is what the turn receives in R5.
        g.f.put32(REC + 80 + 8, 0x01230000u);
        g.f.run(st051::F_06099938);
        EXPECT_EQ(g.f.c.r[0], w.after);
        EXPECT_EQ(g.command(2), w.after);
        ASSERT_EQ(calls_to(g.f, game::F_06062810).size(), w.turned ? 1u : 0u);
        if (w.turned) {
            EXPECT_EQ(g.f.calls[0].r[4], ACTOR);
            EXPECT_EQ(gt_hex(g.f.calls[0].r[5]), "01230000");
        }
    }
}

TEST(St051CommandStep, PlaceOnStartMarks) {
    struct row {
        uint32_t i;
        uint32_t x, z;  // OLD: unchanged
    };
    // The base is 512.0, so index 0 lands at 352.0 and indices 1 and 2 at 416.0, index 2 with
    // depth 96.0. Index 5 has no mark: its actor stays where it is, but the command still ends as
    // 1.
    const row rows[] = {
        {0, BASE - 0x00A00000u, 0},
        {1, BASE - 0x00600000u, 0},
        {2, BASE - 0x00600000u, 0x00600000u},
        {5, OLD, OLD},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.i);
        step_rig g(w.i, 3);
        g.f.run(st051::F_06099938);
        EXPECT_EQ(g.f.c.r[0], 1u);
        EXPECT_EQ(g.command(w.i), 1u);
        EXPECT_EQ(gt_hex(g.f.get32(ACTOR + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(g.f.get32(ACTOR + act::DEPTH)), gt_hex(w.z));
        EXPECT_TRUE(g.f.calls.empty());
    }
}

TEST(St051CommandStep, WalkUpToSlotSeven) {
    struct row {
        const char *name;
        uint32_t i, tz, result;
        walk target;
        uint32_t after, turn_x;  // the byte and the stored X (OLD: unchanged)
    };
    // A walk result of 3 keeps command 4 and stores nothing; 0 means arrival, which turns the
    // command into 2 and stores slot 7's X for the turn to use. Index 0 aims 32.0 to the left and
    // 96.0 deeper than slot 7, so depth 96.0 gives 192.0. Indices 1 and 2 keep slot 7's depth and
    // aim 64.0 to its right and left.
    const row rows[] = {
        {"index 0, slot 7 at 96.0: depth 192.0", 0, 0x00600000u, 3, {TX - 0x00200000u, 0x00C00000u}, 4, OLD},
        {"index 0, slot 7 at 0: depth 96.0", 0, 0, 3, {TX - 0x00200000u, 0x00600000u}, 4, OLD},
        {"index 1 arrives", 1, 0x00C00000u, 0, {TX + 0x00400000u, 0x00C00000u}, 2, TX + 0x10000},
        {"index 2 jumps there", 2, 0x00600000u, 0, {TX - 0x00400000u, 0x00600000u}, 2, TX + 0x10000},
        {"index 5 walks toward the record", 5, 0, 3, {REC, 0x00600000u}, 4, OLD},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        step_rig g(w.i, 4, true, w.tz);
        g.walk_result = w.result;
        g.f.run(st051::F_06099938);
        ASSERT_EQ(g.walks.size(), 1u);
        EXPECT_EQ(gt_hex(g.walks[0].x), gt_hex(w.target.x));
        EXPECT_EQ(gt_hex(g.walks[0].z), gt_hex(w.target.z));
        EXPECT_EQ(g.f.calls[0].r[4], ACTOR);
        EXPECT_EQ(g.f.c.r[0], w.after);
        EXPECT_EQ(g.command(w.i), w.after);
        EXPECT_EQ(gt_hex(g.f.get32(REC + 80 + 4 * w.i)), gt_hex(w.turn_x));
    }
}

// With slot 7 empty there is no one to walk to: the command waits.
TEST(St051CommandStep, WalkWaitsForSlotSeven) {
    step_rig g(0, 4);
    // The stepped actor is present, so only the missing slot 7 can hold the command back.
    g.f.put32(k0::STORY_ACTORS + 4 * 7, 0);
    g.f.run(st051::F_06099938);
    EXPECT_EQ(g.f.c.r[0], 4u);
    EXPECT_TRUE(g.f.calls.empty());
}

TEST(St051CommandStep, ResetIntoAction114) {
    step_rig g(0, 5);
    g.f.run(st051::F_06099938);
    ASSERT_EQ(g.f.calls.size(), 2u);
    EXPECT_EQ(g.f.calls[0].addr, game::F_0606C5F0);
    EXPECT_EQ(g.f.calls[1].addr, game::F_0606C612);
    for (const call_rec &k : g.f.calls) EXPECT_EQ(k.r[4], ACTOR);
    EXPECT_EQ(g.f.get8(ACTOR + act::ACTION), 114u);
    EXPECT_EQ(g.f.get8(ACTOR + act::MOTION), 17u);
    EXPECT_EQ(g.f.get8(ACTOR + act::CROUCH), 0u);
    EXPECT_EQ(g.f.c.r[0], 1u);
    // Both resets are stubs here, so these four bytes are the step's own writes: three in the
    // actor and the command byte, which goes from 5 to 1.
    g.f.expect_ram_only({{ACTOR + act::ACTION, ACTOR + act::ACTION + 1},
                         {ACTOR + act::MOTION, ACTOR + act::MOTION + 1},
                         {ACTOR + act::CROUCH, ACTOR + act::CROUCH + 1},
                         {REC + 12, REC + 13}});
}

TEST(St051CommandStep, ContinuationEntries) {
    {
        SCOPED_TRACE("0609996C: command 3 for index 1");
        step_rig g(1, 3);
        // This entry expects the command already read into R0.
        g.f.c.r[0] = 3;
        g.run_inside(0x0609996C, 1);
        EXPECT_EQ(gt_hex(g.f.get32(ACTOR + act::X)), gt_hex(BASE - 0x00600000u));
        EXPECT_EQ(g.command(1), 1u);
        EXPECT_EQ(g.f.c.r[0], 1u);
    }
    {
        SCOPED_TRACE("06099A48: the walk's end for index 2");
        step_rig g(2, 4);
        g.f.c.r[2] = REC + 80;
        // R10 carries the slot-7 actor at this point. The walk stub has not run, so the X stored
        // at +88, index 2's word, is the unshifted TX.
        g.run_inside(0x06099A48, 2, T7);
        EXPECT_EQ(gt_hex(g.f.get32(REC + 88)), gt_hex(TX));
        EXPECT_EQ(g.command(2), 2u);
        EXPECT_EQ(g.f.c.r[0], 2u);
    }
}

}  // namespace
