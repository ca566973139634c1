// The per-frame stage routine (the colour sets by the counter's bit 0, the clear by the waves, the empty
// slots 8 to 31 and the difficulty, once) and the scene-command routine (commands 2 and 3, an empty slot).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st241/module.h"
#include "guest/st241/st241.h"
#include "harness/guest_fixture.h"
#include "st241_rig.h"

namespace {

// Exercises the per-frame stage routine and the scene-command routine, each from its normal start
// and from points inside it. One fixture supplies a stage record, an actor, a cleared table of
// flags and a slot count the test can set. The frame routine loads two colour sets and then
// decides once whether the stage is cleared, while the command routine changes one actor and its
// command byte. A final test covers a shared exit that only unwinds its stack frame.
constexpr uint32_t REC = 0x060C6000u, ACTOR = 0x060C7000u;
constexpr uint32_t FLAGS = k0::AVAILABLE;

struct frame_run {
    guest_fixture f{&st241_module};
    uint32_t occupied = 0;  // what the slot count answers
    frame_run() {
        f.stub(game::F_06063B00);
        // The range is checked on each call, so a count over other slots fails even when the
        // answer would be the same.
        f.stub(game::F_0606352A, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 8u);
            EXPECT_EQ(c.r[5], 31u);
            c.r[0] = occupied;
        });
        f.stub(game::F_06062810);
        f.stub(game::F_0606C5F0);
        f.fill(REC, REC + 220, 0);
        f.fill(FLAGS, FLAGS + 80, 0);
        f.fill(ACTOR, ACTOR + 440, 0);
        f.put8(k0::STORY_END, 0);
    }
    // Returns the indices in ascending order, so the expected lists must be ascending too.
    std::vector<uint32_t> flags_set() const {
        std::vector<uint32_t> v;
        for (uint32_t n = 0; n < 80; ++n)
            if (f.get8(FLAGS + n) != 0) v.push_back(n);
        return v;
    }
};

// The clear needs at least 3 waves, no occupied slot and a phase byte that is not yet 2. The waves
// byte is signed: 0x80 is -128 and refuses the clear, though as unsigned it would pass. Difficulty
// 0 opens entry 64 alone; 1 and 2 open all five.
TEST(St241Frame, ColoursThenTheClearOnce) {
    struct row {
        const char *name;
        uint32_t frames;
        uint8_t phase, waves, difficulty;
        uint32_t occupied;
        std::vector<uint32_t> flags;
        bool clears;
    };
    // clang-format off
    const row rows[] = {
        {"difficulty 0: entry 64", 1, 0, 3, 0, 0, {64}, true},
        {"difficulty 2: five entries", 2, 0, 5, 2, 0, {25, 30, 35, 45, 64}, true},
        {"waves 2: no clear", 1, 0, 2, 1, 0, {}, false},
        {"waves negative: no clear", 1, 0, 0x80, 1, 0, {}, false},
        {"an actor in slots 8 to 31", 1, 0, 3, 1, 1, {}, false},
        {"already cleared", 1, 2, 3, 1, 0, {}, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        frame_run t;
        t.f.put32(k0::STORY_FRAMES, w.frames);
        t.f.put8(REC + 10, w.phase);
        t.f.put8(k0::STORY_WAVES, w.waves);
        t.f.put8(k0::DIFFICULTY, w.difficulty);
        t.occupied = w.occupied;
        t.f.c.r[4] = REC;
        t.f.run(st241::F_0609949C);
        // The two colour loads come first, clear or not; the assert protects the indexing below.
        ASSERT_GE(t.f.calls.size(), 2u);
        // An odd frame counter selects set A and an even one set B.
        const bool a = (w.frames & 1) != 0;
        EXPECT_EQ(t.f.calls[0].r[4], a ? st241::COLOURS_A1 : st241::COLOURS_B1);
        EXPECT_EQ(t.f.calls[0].r[5], 0x1CAu);
        EXPECT_EQ(t.f.calls[1].r[4], a ? st241::COLOURS_A2 : st241::COLOURS_B2);
        EXPECT_EQ(t.f.calls[1].r[5], 0x287u);
        EXPECT_EQ(t.f.calls[1].r[6], 4u) << "five colours";
        EXPECT_EQ(t.flags_set(), w.flags);
        EXPECT_EQ(t.f.get8(k0::STORY_END), w.clears ? 255u : 0u);
        // Phase 2 marks the clear as done, which keeps later frames from repeating it.
        EXPECT_EQ(t.f.get8(REC + 10), w.clears ? 2u : w.phase);
    }
}

// R0 returns the command byte as it stands afterwards, sign-extended, so 0xF0 comes back as
// 0xFFFFFFF0. A missing actor returns -1 and leaves the command alone. Command 2 stays pending
// until the actor is in action 16, whereas command 3 becomes 1 whether or not it applied.
TEST(St241Frame, SceneCommands) {
    struct row {
        const char *name;
        bool actor;
        uint8_t command, action;
        uint32_t r0;
        uint8_t command_after, action_after;
        std::vector<uint32_t> calls;
    };
    // clang-format off
    const row rows[] = {
        {"no actor", false, 2, 16, 0xFFFFFFFF, 2, 16, {}},
        {"2, standing: turned, then 1", true, 2, 16, 1, 1, 16, {game::F_06062810}},
        {"2, not standing: waits", true, 2, 5, 2, 2, 5, {}},
        {"3 in action 1: action 3", true, 3, 1, 1, 1, 3, {game::F_0606C5F0}},
        {"3 in another action: only 1", true, 3, 7, 1, 1, 7, {}},
        {"another command", true, 0xF0, 16, 0xFFFFFFF0, 0xF0, 16, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        frame_run t;
        t.f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        // Slot 9 is used throughout: a pointer in the actor table, a command byte at record offset
        // 12 + 9 and a word at 80 + 4 * 9, which the turning call receives in R5.
        if (w.actor) t.f.put32(k0::STORY_ACTORS + 4 * 9, ACTOR);
        t.f.put8(ACTOR + act::ACTION, w.action);
        // Non-zero beforehand, so the zero expected after command 3 has to come from the routine.
        t.f.put8(ACTOR + act::CPU_PHASE, 7);
        t.f.put8(REC + 12 + 9, w.command);
        t.f.put32(REC + 80 + 4 * 9, 0x01230000);
        t.f.c.r[4] = 9, t.f.c.r[5] = REC;
        t.f.run(st241::F_0609953A);
        EXPECT_EQ(gt_hex(t.f.c.r[0]), gt_hex(w.r0));
        EXPECT_EQ(t.f.get8(REC + 12 + 9), w.command_after);
        EXPECT_EQ(t.f.get8(ACTOR + act::ACTION), w.action_after);
        std::vector<uint32_t> seen;
        for (const call_rec &r : t.f.calls) {
            seen.push_back(r.addr);
            EXPECT_EQ(r.r[4], ACTOR);
            if (r.addr == game::F_06062810) {
                EXPECT_EQ(gt_hex(r.r[5]), "01230000");
            }
        }
        EXPECT_EQ(seen, w.calls);
        if (w.action_after == 3) {
            EXPECT_EQ(t.f.get8(ACTOR + act::CPU_PHASE), 0u);
            EXPECT_EQ(t.f.get8(ACTOR + act::MOTION), 2u);
        }
    }
}

// Entered inside the two routines with their frames pushed: the set-B loads whatever the counter says,
// then the clear test; the clear actions alone; command 2's handling.
TEST(St241Frame, InnerEntries) {
    {
        SCOPED_TRACE("060994C4: set B with bit 0 at 1, then the clear");
        frame_run t;
        // Bit 0 is set, which would choose set A from the normal start; entering past that test
        // must still give set B.
        t.f.put32(k0::STORY_FRAMES, 1);
        t.f.put8(k0::STORY_WAVES, 3);
        t.f.c.r[14] = REC;
        st241_enter_inside(t.f, 0x060994C4u, {W14, WPR});
        ASSERT_EQ(t.f.calls.size(), 3u);
        EXPECT_EQ(t.f.calls[0].r[4], st241::COLOURS_B1);
        EXPECT_EQ(t.f.calls[1].r[4], st241::COLOURS_B2);
        EXPECT_EQ(t.f.calls[1].r[5], 0x287u);
        EXPECT_EQ(t.f.calls[2].addr, game::F_0606352A);
        EXPECT_EQ(t.f.get8(REC + 10), 2u);
    }
    for (uint8_t difficulty : {0, 1}) {
        SCOPED_TRACE("060994FE: the clear actions, no test");
        frame_run t;
        // Phase 2 and 0 waves would each refuse the clear, so flags appearing here show that this
        // entry skips both tests.
        t.f.put8(REC + 10, 2);
        t.f.put8(k0::STORY_WAVES, 0);
        t.f.put8(k0::DIFFICULTY, difficulty);
        t.f.c.r[14] = REC;
        st241_enter_inside(t.f, 0x060994FEu, {W14, WPR});
        EXPECT_TRUE(t.f.calls.empty());
        const std::vector<uint32_t> all{25, 30, 35, 45, 64}, only{64};
        EXPECT_EQ(t.flags_set(), difficulty ? all : only);
        EXPECT_EQ(t.f.get8(k0::STORY_END), 255u);
        EXPECT_EQ(t.f.get8(REC + 10), 2u);
    }
    for (uint8_t action : {16, 5}) {
        SCOPED_TRACE("0609956C: command 2, whatever the record says");
        frame_run t;
        t.f.put8(ACTOR + act::ACTION, action);
        // The record says 3 while the code entered handles 2. If the actor is not standing, the
        // byte is not rewritten and R0 returns that 3, which shows the result is read from the
        // record.
        t.f.put8(REC + 12 + 9, 3);
        t.f.put32(REC + 80 + 4 * 9, 0x01230000);
        t.f.c.r[14] = ACTOR, t.f.c.r[13] = REC, t.f.c.r[12] = 9;
        st241_enter_inside(t.f, 0x0609956Cu, {W14, W13, W12, WPR});
        EXPECT_EQ(gt_hex(t.f.c.r[13]), gt_hex(W13));
        EXPECT_EQ(t.f.calls.size(), action == 16 ? 1u : 0u);
        if (action == 16) {
            EXPECT_EQ(t.f.calls[0].r[4], ACTOR);
            EXPECT_EQ(gt_hex(t.f.calls[0].r[5]), "01230000");
        }
        EXPECT_EQ(t.f.c.r[0], action == 16 ? 1u : 3u);
        EXPECT_EQ(t.f.get8(ACTOR + act::ACTION), action) << "command 3's action change not run";
    }
}

}  // namespace

namespace {

// 0609B526, the shared exit: MACL, PR, R12, R13 and R14 popped in this order, back to the popped PR,
// nothing called or written.
TEST(St241SharedExit, PopsItsFrameAndReturns) {
    guest_fixture f{&st241_module};
    // The last value pushed is popped first, so 0x4D4D4D4D goes to MACL and 0x06001234 to PR. Five
    // distinct words make any swap visible.
    for (uint32_t v : {0x0E0E0E0Eu, 0x0D0D0D0Du, 0x0C0C0C0Cu, 0x06001234u, 0x4D4D4D4Du}) f.push_arg(v);
    EXPECT_EQ(gt_hex(f.run_raw(0x0609B526u)), "06001234");
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(gt_hex(f.c.r[14]), "0E0E0E0E");
    EXPECT_EQ(gt_hex(f.c.r[13]), "0D0D0D0D");
    EXPECT_EQ(gt_hex(f.c.r[12]), "0C0C0C0C");
    EXPECT_EQ(gt_hex(f.c.macl), "4D4D4D4D");
    // Back at the top, so exactly the five pushed words were removed.
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
}

}  // namespace
