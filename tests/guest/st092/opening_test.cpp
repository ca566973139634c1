// The opening scene's steps, each entered as the director's shared exit hands over to it.
#include <gtest/gtest.h>

#include "scene_rig.h"

namespace {

using namespace scene;

// Entered with slot 8's script result already in hand, the routine must run the scripts of slots 9
// to 14 in that order before it looks at the step. Step 20 matches no step, so those six calls are
// the whole count.
TEST(St092Opening, ScriptsOfTheGroupThenTheStep) {
    rig r(20, 1);  // a step past the scene's: nothing but the scripts
    std::vector<uint32_t> slots;
    // The stub takes the place of the script runner and notes the slot in R4; R5 must be the
    // director and R6 255 on each call.
    r.f.stub(st092::F_06099D64, [&](sh2_ctx &c) {
        slots.push_back(c.r[4]);
        EXPECT_EQ(c.r[6], 255u);
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(D));
    });
    r.enter(st092::F_06099A48, 77, 0, 0);
    r.expect_returned();
    EXPECT_EQ(slots, (std::vector<uint32_t>{9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(r.f.get32(r.sp - 12), 77u) << "slot 8's result kept in the frame";
    EXPECT_EQ(r.f.calls.size(), 6u);
}

// Checks the spawn requests, the commands and the move to step 1 in one frame, then the same frame
// with the spawns failing.
TEST(St092Opening, StepZeroBringsInTheThreeOpponents) {
    rig r(0, 1);
    std::vector<std::vector<uint32_t>> spawns;
    r.f.stub(game::F_060620F6, [&](sh2_ctx &c) {
        const uint32_t q = game::SPAWN_REQUEST;
        // The request is one shared block that each spawn fills again, so its bytes have to be
        // copied at the moment of the call; afterwards only the last request would be left.
        spawns.push_back(
            {c.r[4], c.r[5], c.r[6], c.r[7], r.f.get8(q + 1), r.f.get8(q + 6), r.f.get16(q + 8)});
        c.r[0] = SPAWNED;
    });
    // A nonzero byte beforehand makes the expected 0 at +1 meaningful: the step has to clear it
    // itself before the first spawn.
    r.f.put8(game::SPAWN_REQUEST + 1, 0x55);
    r.enter(st092::F_06099A48, 0, 0, 0);
    r.expect_returned();
    // The columns are R4 to R7, then the request's bytes +1 and +6 and its word +8. R5 is the
    // slot: 7, 8 and 9.
    const std::vector<std::vector<uint32_t>> want = {{27, 7, 0x06000000, 0, 0, 40, 18},
                                                     {10, 8, 0x06000000, 0, 0, 40, 14},
                                                     {28, 9, 0x06000000, 0, 0, 30, 49}};
    EXPECT_EQ(spawns, want);
    ASSERT_EQ(r.count(game::F_06061B94), 1u);
    EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06061B94)[0].r[4]), gt_hex(SPAWNED)) << "slot 9's display task";
    for (uint32_t s : {9u, 7u, 8u, 2u, 1u, 0u}) EXPECT_EQ(r.command(s), 6u) << s;
    EXPECT_EQ(r.step(), 1u);
    // A failed third spawn gets no display task.
    rig n(0, 1);
    // The stub fails all three spawns, and the scene still moves on to step 1 instead of trying
    // again.
    n.f.stub_ret(game::F_060620F6, 0);
    n.enter(st092::F_06099A48, 0, 0, 0);
    EXPECT_EQ(n.count(game::F_06061B94), 0u);
    EXPECT_EQ(n.step(), 1u);
}

// The waiting steps: their conditions, what each writes and the step after.
TEST(St092Opening, StepsWaitForTheirConditions) {
    // One frame of one step: what the step finds on entry, then the step, messages and countdown
    // it must leave.
    struct row {
        const char *name;
        uint8_t step;
        // l0 is slot 8's script result and l4 is slot 7's. A result of 1 means done; the step 5
        // row with 2 keeps waiting.
        uint32_t l0, l4, countdown;
        uint32_t pending, flag;  // game_06064C34's and game_06062428's answers
        int16_t ramp;
        uint8_t after;
        std::vector<uint32_t> messages;
        uint32_t countdown_after;
    };
    // Step 3 shows the chain. A countdown of 5 with slot 7 done becomes 4 and the step stays. A
    // countdown of 1 becomes 0, the messages go out and step 4 runs in the same frame: with
    // nothing pending the result is step 5, with a message pending it stops at 4.
    const row rows[] = {
        {"1: the ramp still counts", 1, 0, 0, 0, 0, 0, 3, 1, {}, 0},
        {"1: the ramp done: message 1", 1, 0, 0, 0, 0, 0, 0, 2, {1}, 0},
        {"2: a message pending", 2, 0, 0, 0, 5, 0, 0, 2, {}, 0},
        {"2: none pending", 2, 0, 0, 0, 0, 0, 0, 3, {}, 32},
        {"3: slot 7 not done: no count", 3, 0, 0, 5, 0, 0, 0, 3, {}, 5},
        {"3: slot 7 done, counting", 3, 0, 1, 5, 0, 0, 0, 3, {}, 4},
        {"3: the count ends, flag clear: 2 and 4, then step 4 at once", 3, 0, 1, 1, 0, 0, 0, 5, {2, 4}, 0},
        {"3: the count ends, flag set: 3 and 4; a message pends", 3, 0, 1, 1, 1, 1, 0, 4, {3, 4}, 0},
        {"4: none pending", 4, 0, 0, 0, 0, 0, 0, 5, {}, 0},
        {"5: slot 8 not done", 5, 2, 0, 0, 0, 0, 0, 5, {}, 0},
        {"5: slot 8 done", 5, 1, 0, 0, 0, 0, 0, 6, {}, 0},
        {"7: slot 8 done, counting", 7, 1, 0, 3, 0, 0, 0, 7, {}, 2},
        {"7: the count ends", 7, 1, 0, 1, 0, 0, 0, 8, {}, 32},
        {"8: counting", 8, 0, 0, 2, 0, 0, 0, 8, {}, 1},
        {"9: past the scene", 9, 1, 1, 1, 0, 0, 0, 9, {}, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(w.step, 1);
        // Step 1 finds its ramp through this pointer, as the word at +12 of the display task.
        r.f.put32(game::DISPLAY_EFFECT_PTR, TASK);
        r.f.put16(TASK + 12, (uint16_t)w.ramp);
        r.f.put32(D + 52, w.countdown);
        r.f.stub_ret(game::F_06064C34, w.pending);
        r.f.stub_ret(game::F_06062428, w.flag);
        // A recognisable right edge, which step 2 must hand to slots 8, 2, 1 and 0 as their
        // parameter.
        r.f.put32(game::CAMERA + cam::EDGE_R, 0x00AB0000);
        r.enter(st092::F_06099A48, w.l0, w.l4, 0);
        r.expect_returned();
        EXPECT_EQ(r.step(), w.after);
        EXPECT_EQ(r.messages(), w.messages);
        EXPECT_EQ(r.f.get32(D + 52), w.countdown_after);
        // Slot 7 gets a position of its own, while the others share the camera's edge; slot 0
        // differs from them only in its command, 2 against 3.
        if (w.step == 2 && w.after == 3) {
            EXPECT_EQ(r.param(7), 0x00700000u);
            EXPECT_EQ(r.command(7), 7u);
            for (uint32_t s : {8u, 2u, 1u, 0u}) EXPECT_EQ(r.param(s), 0x00AB0000u) << s;
            EXPECT_EQ(r.command(0), 2u);
            for (uint32_t s : {8u, 2u, 1u}) EXPECT_EQ(r.command(s), 3u) << s;
        }
        // Slot 8 is ordered on the way into step 5, from step 3 or step 4 alike. The row that
        // starts in step 5 and waits there is left out, since the order was given earlier.
        if (w.after == 5 && w.step != 5) {
            EXPECT_EQ(r.param(8), 0x00400000u);
            EXPECT_EQ(r.command(8), 7u);
        }
        // The flag is asked for only in the frame the count ends; its answer picks message 2
        // (clear) or 3 (set) ahead of message 4.
        if (w.step == 3 && w.after >= 4) {
            EXPECT_EQ(calls_to(r.f, game::F_06062428).at(0).r[4], 0x00040003u);
        }
        // Slot 8 is not in this list: it had its own command in step 6.
        if (w.step == 7 && w.after == 8) {
            for (uint32_t s : {14u, 13u, 12u, 11u, 10u, 7u, 2u, 1u}) EXPECT_EQ(r.command(s), 4u) << s;
        }
    }
    // 06099B48: step 2 from the edge's read, R2 its address.
    rig e(2, 1);
    // The value differs from the camera's edge in the rows above, so the parameters must come from
    // the address in R2.
    e.f.put32(0x060C5000, 0x00120000);
    e.f.c.r[2] = 0x060C5000;
    e.enter(0x06099B48, 0, 0, 0);
    e.expect_returned();
    EXPECT_EQ(e.param(0), 0x00120000u);
    EXPECT_EQ(e.param(7), 0u) << "slot 7 was before the entry";
    EXPECT_EQ(e.step(), 3u);
}

// Two separate frames: step 6 creates the five actors of slots 10 to 14, and step 8 at the end of
// its count hands over to free play.
TEST(St092Opening, StepSixBringsTheGroupStepEightStartsFreePlay) {
    rig r(6, 1);
    r.f.put32(D + 56, 0x02000000);
    std::vector<uint32_t> slots, xs;
    uint32_t next = SPAWNED;
    r.f.stub(game::F_060620F6, [&](sh2_ctx &c) {
        slots.push_back(c.r[5]);
        xs.push_back(c.r[6]);
        EXPECT_EQ(c.r[4], 29u);
        EXPECT_EQ(r.f.get8(game::SPAWN_REQUEST + 6), 25u);
        EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 8), 50u);
        c.r[0] = next;
        // Each spawn gets a record of its own, 0x200 apart, so the action byte can be checked
        // actor by actor; one shared address would hide a missed write.
        next += 0x200;
    });
    r.enter(st092::F_06099A48, 1, 0, 0);
    r.expect_returned();
    EXPECT_EQ(slots, (std::vector<uint32_t>{10, 11, 12, 13, 14}));
    EXPECT_EQ(xs, std::vector<uint32_t>(5, 0x01000000));
    for (uint32_t k = 0; k < 5; ++k) EXPECT_EQ(r.f.get8(SPAWNED + 0x200 * k + act::ACTION), 1u);
    EXPECT_EQ(r.count(game::F_06061B94), 5u);
    for (uint32_t s : {14u, 13u, 12u, 11u, 10u}) EXPECT_EQ(r.command(s), 6u) << s;
    EXPECT_EQ(r.command(7), 4u);
    EXPECT_EQ(r.command(8), 8u);
    // The count that step 7 runs down once slot 8 is done.
    EXPECT_EQ(r.f.get32(D + 52), 16u);
    EXPECT_EQ(r.step(), 7u);

    rig f(8, 1);
    // A count of 1 ends in this frame; with 2 the step would only count, as the row for step 8
    // above shows.
    f.f.put32(D + 52, 1);
    // A nonzero value in advance, so that the 0 expected below shows the step clearing it.
    f.f.put8(A7 + act::LIMITS, 9);
    f.enter(st092::F_06099A48, 0, 0, 0);
    f.expect_returned();
    EXPECT_EQ(f.f.get8(k0::STORY_EVENT), 0u) << "free play";
    EXPECT_EQ(gt_hex(calls_to(f.f, game::F_060625CC).at(0).r[4]), gt_hex(D));
    const auto tasks = calls_to(f.f, game::F_06061B94);
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(gt_hex(tasks[0].r[4]), gt_hex(A7));
    EXPECT_EQ(gt_hex(tasks[1].r[4]), gt_hex(A8));
    for (uint32_t a : {A7, A8}) {
        EXPECT_EQ(f.f.get8(a + act::CAMERA_MARK), 1u);
        EXPECT_EQ(f.f.get8(a + act::LIMITS), 0u);
    }
    EXPECT_EQ(gt_hex(f.f.get16(TASK + 128)), "0000FFFD") << "the display task's bit 1 cleared";
    EXPECT_EQ(f.step(), 9u);
}

}  // namespace
