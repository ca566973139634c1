// The stage's per-frame routine (the stage end by the wave counter, the occupied slots and the
// difficulty) and the per-slot request step.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "harness/guest_fixture.h"

namespace {

// Checks two routines of the stage on hand-made memory. The per-frame routine reads the wave
// counter, asks a stubbed count whether late slots are occupied, and then marks the end in the
// task block and the story. The request step takes a slot number and a request block, finds the
// slot's actor through STORY_ACTORS and answers with the slot's state. The callees are stubs, so
// the bytes that change are written by the routines under test.
constexpr uint32_t TASK = 0x060C4000u;

TEST(St251Stage, EndsOnceTheCounterIsThreeAndTheLateSlotsAreEmpty) {
    struct row {
        const char *name;
        uint8_t end_state, counter;
        uint32_t occupied;  // what the slot count answers
        uint8_t difficulty;
        bool ends, flags;
        size_t counts;
    };
    // The counter is a signed byte: 0x83 is -125 and so below 3, while 4 still ends the stage. A
    // counts of 0 means that the slots are not even counted, because the counter is too low or the
    // stage has already ended.
    const row rows[] = {
        {"counter 2", 0, 2, 0, 1, false, false, 0},
        {"counter negative", 0, 0x83, 0, 1, false, false, 0},
        {"an actor left in slots 8 to 31", 0, 3, 1, 1, false, false, 1},
        {"difficulty 0: no flags", 0, 3, 0, 0, true, false, 1},
        {"difficulty 2: the flags", 0, 4, 0, 2, true, true, 1},
        {"already ended", 2, 3, 0, 1, false, false, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st251_module};
        f.stub(game::F_0606352A, [&w](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 8u);
            EXPECT_EQ(c.r[5], 31u);
            c.r[0] = w.occupied;
        });
        f.fill(TASK, TASK + 128, 0);
        f.fill(k0::AVAILABLE, k0::AVAILABLE + 64, 0);
        f.put8(TASK + 10, w.end_state);
        f.put8(k0::STORY_WAVES, w.counter);
        f.put8(k0::DIFFICULTY, w.difficulty);
        f.put8(k0::STORY_END, 0);
        f.c.r[4] = TASK;
        f.run(st251::F_060994AC);
        EXPECT_EQ(f.calls.size(), w.counts);
        EXPECT_EQ(f.get8(TASK + 10), w.ends ? 2u : w.end_state);
        EXPECT_EQ(f.get8(k0::STORY_END), w.ends ? 0xFFu : 0u);
        for (uint32_t n : {21u, 23u, 26u, 44u}) EXPECT_EQ(f.get8(k0::AVAILABLE + n), w.flags ? 1u : 0u) << n;
        // 22 lies between 21 and 23, so a write to the whole range instead of the single flags
        // would show here.
        EXPECT_EQ(f.get8(k0::AVAILABLE + 22), 0u);
    }
}

constexpr uint32_t REQ = 0x060C5000u, ACTOR = 0x060C1000u;

TEST(St251Stage, SlotRequests) {
    // State 2 asks for a turn, which is served in action 16 and left waiting in action 5. State 3
    // becomes 1 in both its rows, but only action 1 is replaced by 3. R0 is the state after the
    // step, sign-extended, so 0xF0 comes back as 0xFFFFFFF0; an empty slot answers -1.
    struct row {
        const char *name;
        uint32_t entry;
        bool occupied;
        uint8_t state, action;
        uint32_t r0;
        uint8_t state_after, action_after, motion_after;
        uint32_t call;  // the one callee (0: none)
    };
    const uint32_t TURN = game::F_06062810, RESET = game::F_0606C5F0;
    const row rows[] = {
        {"an empty slot", 0x06099504, false, 2, 16, 0xFFFFFFFF, 2, 16, 9, 0},
        {"a turn while standing", 0x06099504, true, 2, 16, 1, 1, 16, 9, TURN},
        {"a turn waits for standing", 0x06099504, true, 2, 5, 2, 2, 5, 9, 0},
        {"action 3 forced from action 1", 0x06099504, true, 3, 1, 1, 1, 3, 2, RESET},
        {"action 3 not forced from action 7", 0x06099504, true, 3, 7, 1, 1, 7, 9, 0},
        {"another state stays", 0x06099504, true, 5, 1, 5, 5, 1, 9, 0},
        {"a negative state", 0x06099504, true, 0xF0, 1, 0xFFFFFFF0, 0xF0, 1, 9, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st251_module};
        f.stub(TURN);
        f.stub(RESET);
        const uint32_t i = 6;
        f.fill(REQ, REQ + 208, 0);
        f.fill(ACTOR, ACTOR + 440, 0);
        // For slot 6 the actor pointer is at 4 x 6 = +24, the state byte at 12 + 6 = +18 of the
        // request block, and the turn's argument at 80 + 24 = +104.
        f.put32(k0::STORY_ACTORS + 4 * i, w.occupied ? ACTOR : 0);
        f.put8(REQ + 12 + i, w.state);
        f.put32(REQ + 80 + 4 * i, 0x00640000);
        f.put8(ACTOR + act::ACTION, w.action);
        f.put8(ACTOR + act::MOTION, 9);
        f.put8(ACTOR + act::CPU_PHASE, 7);
        f.c.r[4] = i;
        f.c.r[5] = REQ;
        f.run(w.entry);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(w.r0));
        EXPECT_EQ(f.get8(REQ + 12 + i), w.state_after);
        EXPECT_EQ(f.get8(ACTOR + act::ACTION), w.action_after);
        EXPECT_EQ(f.get8(ACTOR + act::MOTION), w.motion_after);
        EXPECT_EQ(f.get8(ACTOR + act::CPU_PHASE), w.call == RESET ? 0u : 7u);
        ASSERT_EQ(f.calls.size(), w.call ? 1u : 0u);
        if (!w.call) continue;
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.call));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(ACTOR));
        if (w.call == TURN) {
            EXPECT_EQ(gt_hex(f.calls[0].r[5]), "00640000");
        }
    }
}

}  // namespace
