// The stage's frame hook (the end by the camera or by the empty field of the last event step, then the
// closing flags one frame later) and the turn of an event actor toward its target X.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st101/st101.h"
#include "st101_rig.h"

namespace {

constexpr uint32_t TASK = 0x060C3000u;
constexpr uint32_t FLAGS = k0::AVAILABLE;
constexpr uint32_t ACTOR = 0x060C1000u;
// State 1 sets these six together or not at all: with difficulty 0 the state still goes on to 2,
// but all six stay 0.
const uint8_t CLOSING[] = {43, 42, 41, 40, 39, 30};

struct watch_row {
    const char *name;
    uint8_t state;
    // Signed, since the hook compares it as signed: -0x10000000 is 0xF0000000 in memory, which an
    // unsigned test would put past the end at 0x0EC00000.
    int32_t camera_x;
    // Read as a signed byte: 4 and 5 lead to the count, 3 does not, and 255 is -1 and so falls
    // below them.
    uint8_t step;       // the event step byte
    uint32_t occupied;  // the count 0606352A answers
    uint8_t difficulty;
    // What the frame leaves: the state, the end byte, flag 45, the closing flags, the count asked.
    uint8_t state_after, end;
    // flag45 tells the two endings apart: the empty field sets it, the camera alone does not. With
    // both at once the field is still counted, so reaching the camera's end does not skip the
    // second test.
    bool flag45, closing, counted;
};

TEST(St101EndWatch, EndsByTheCameraOrTheEmptyFieldThenSetsTheFlags) {
    // clang-format off
    const watch_row rows[] = {
        {"camera at the end", 0, 0x0EC00000, 0, 0, 1, 1, 0xFF, false, false, false},
        {"one step short of it", 0, 0x0EBFFFFF, 0, 0, 1, 0, 0, false, false, false},
        {"a negative camera X", 0, -0x10000000, 0, 0, 1, 0, 0, false, false, false},
        {"event step 4, the field empty", 0, 0, 4, 0, 1, 1, 0xFF, true, false, true},
        {"event step 4, one actor left", 0, 0, 4, 1, 1, 0, 0, false, false, true},
        {"event step 3", 0, 0, 3, 0, 1, 0, 0, false, false, false},
        {"a step byte of 255 counts as -1", 0, 0, 255, 0, 1, 0, 0, false, false, false},
        {"both at once", 0, 0x0F000000, 5, 0, 1, 1, 0xFF, true, false, true},
        {"ended: the closing flags", 1, 0x0F000000, 5, 0, 1, 2, 0, false, true, false},
        {"ended at difficulty 0: no flags", 1, 0, 0, 0, 0, 2, 0, false, false, false},
        {"done: nothing", 2, 0x0F000000, 5, 0, 2, 2, 0, false, false, false},
        {"state 7 behaves as done", 7, 0x0F000000, 5, 0, 2, 7, 0, false, false, false},
    };
    // clang-format on
    for (const watch_row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st101_module};
        f.stub_ret(game::F_0606352A, w.occupied);
        f.fill(TASK, TASK + 64, 0);
        f.fill(FLAGS, FLAGS + 64, 0);
        f.put8(TASK + 10, w.state);
        f.put32(game::CAMERA + cam::X, (uint32_t)w.camera_x);
        f.put8(k0::STORY_WAVES, w.step);
        f.put8(k0::DIFFICULTY, w.difficulty);
        f.put8(k0::STORY_END, 0);
        f.c.r[4] = TASK;
        f.run(st101::F_06099534);
        EXPECT_EQ(f.get8(TASK + 10), w.state_after);
        EXPECT_EQ(f.get8(k0::STORY_END), w.end);
        EXPECT_EQ(f.get8(FLAGS + 45), w.flag45 ? 1u : 0u);
        for (uint8_t n : CLOSING) EXPECT_EQ(f.get8(FLAGS + n), w.closing ? 1u : 0u) << "flag " << (int)n;
        const auto counts = calls_to(f, game::F_0606352A);
        ASSERT_EQ(counts.size(), w.counted ? 1u : 0u);
        if (w.counted) {
            EXPECT_EQ(counts[0].r[4], 8u);
            EXPECT_EQ(counts[0].r[5], 31u);
        }
        f.expect_ram_only({{TASK + 10, TASK + 11}, {k0::STORY_END, k0::STORY_END + 1}, {FLAGS, FLAGS + 64}});
    }
}

// The inner entries: the empty field's test from its registers, and state 1 from its difficulty test.
TEST(St101EndWatch, InnerEntries) {
    for (uint32_t occupied : {0u, 2u}) {
        SCOPED_TRACE(occupied);
        guest_fixture f{&st101_module};
        f.stub_ret(game::F_0606352A, occupied);
        f.fill(TASK, TASK + 64, 0);
        f.put8(k0::STORY_WAVES, 4);
        f.put8(k0::STORY_END, 0);
        f.put8(FLAGS + 45, 0);
        // Pushed last, the return address lies on top; the entry pops all four words, hence SP +
        // 16 at the end.
        for (uint32_t r : {14u, 13u, 12u, 0xA5A50001u}) f.push_arg(r);  // the hook's frame
        const uint32_t sp = f.c.r[15];
        f.c.r[1] = 4, f.c.r[2] = k0::STORY_WAVES, f.c.r[13] = TASK, f.c.r[12] = 1, f.c.r[14] = FLAGS;
        f.run_raw(0x0609956C);
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001");
        EXPECT_EQ(f.c.r[15], sp + 16);
        EXPECT_EQ(f.get8(FLAGS + 45), occupied ? 0u : 1u);
        EXPECT_EQ(f.get8(TASK + 10), occupied ? 0u : 1u);
    }
    for (uint32_t t : {0u, 1u}) {
        SCOPED_TRACE(t);
        guest_fixture f{&st101_module};
        f.fill(TASK, TASK + 64, 0);
        f.fill(FLAGS, FLAGS + 64, 0);
        for (uint32_t r : {14u, 13u, 12u, 0xA5A50001u}) f.push_arg(r);
        f.c.r[13] = TASK, f.c.r[12] = 1, f.c.r[14] = FLAGS, f.c.t = t;
        // Entered after the comparison, so T alone carries the difficulty and the difficulty byte
        // is not set up here.
        f.run_raw(0x06099594);
        EXPECT_EQ(f.get8(TASK + 10), 2u);
        EXPECT_EQ(f.get8(FLAGS + 30), t ? 0u : 1u) << "T set: difficulty 0, no flags";
    }
}

// Slot 5 picks one entry from three arrays: the actor pointer at STORY_ACTORS + 20, the state byte
// at TASK + 17 and the target X at TASK + 100. A turn needs a present actor, state 2 and action 16
// together, and it leaves state 1.
TEST(St101EndWatch, TurnsAStandingActorTowardItsTarget) {
    struct row {
        const char *name;
        bool present;
        int8_t state;
        uint8_t action;
        // The state after the call, sign-extended to 32 bits (-2 gives 0xFFFFFFFE), or -1 for an
        // empty slot, whose state byte keeps its 2.
        uint32_t r0;
        int8_t state_after;
        bool turned;
    };
    const row rows[] = {
        {"an empty slot", false, 2, 16, 0xFFFFFFFF, 2, false},
        {"state 2, standing: turned", true, 2, 16, 1, 1, true},
        {"state 2, not standing", true, 2, 17, 2, 2, false},
        {"another state", true, 3, 16, 3, 3, false},
        {"a negative state, sign-extended", true, -2, 16, 0xFFFFFFFE, -2, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st101_module};
        f.stub(game::F_06062810);
        f.fill(TASK, TASK + 256, 0);
        f.put32(k0::STORY_ACTORS + 4 * 5, w.present ? ACTOR : 0);
        f.put8(ACTOR + act::ACTION, w.action);
        f.put8(TASK + 12 + 5, (uint8_t)w.state);
        f.put32(TASK + 80 + 4 * 5, 0x01230000);
        f.c.r[4] = 5;
        f.c.r[5] = TASK;
        f.run(st101::F_060995CC);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(w.r0));
        EXPECT_EQ((int8_t)f.get8(TASK + 12 + 5), w.state_after);
        const auto turns = calls_to(f, game::F_06062810);
        ASSERT_EQ(turns.size(), w.turned ? 1u : 0u);
        if (w.turned) {
            EXPECT_EQ(gt_hex(turns[0].r[4]), gt_hex(ACTOR));
            EXPECT_EQ(gt_hex(turns[0].r[5]), "01230000");
        }
        f.expect_ram_only({{TASK + 17, TASK + 18}});
    }
}

}  // namespace
