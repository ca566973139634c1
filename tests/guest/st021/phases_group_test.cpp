// The event routine's scene part, phases 4 and 3: the group set-up with its music fade, the hand-over,
// and the passing group.
#include "phases_rig.h"

namespace {

using namespace ph;

// The spawn request as each spawn saw it: level byte and sub-task halfword.
struct spawn_seen {
    uint32_t kind, slot, x, depth, level, subtask;
};
// Stands in for the spawn callee and records its requests in call order. A successful call also
// gives the actor its X and enters it in the story table under its slot, so later reads by slot
// find it. The stub holds references to the log and the rig, so both must outlive the frames that
// are run.
struct spawn_log {
    std::vector<spawn_seen> seen;
    void attach(rig &r) {
        r.f.stub(game::F_060620F6, [this, &r](sh2_ctx &c) {
            // Level and sub-task travel in the request record at SPAWN, not in registers, and
            // successive spawns reuse that record. They must be copied at the moment of the call;
            // read after the frame, the record would show the last request alone.
            seen.push_back(
                {c.r[4], c.r[5], c.r[6], c.r[7], r.f.get8(game::SPAWN + 6), r.f.get16(game::SPAWN + 8)});
            EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u) << "the flag byte";
            // Masking the slot to 0..31 keeps the table write below within 32 words. With
            // spawn_fails set the result is 0, and neither the actor nor the table is touched.
            c.r[0] = r.spawn_fails ? 0 : actor(c.r[5] & 31);
            if (c.r[0]) {
                r.f.put32(c.r[0] + act::X, c.r[6]);
                r.f.put32(k0::STORY_ACTORS + 4 * (c.r[5] & 31), c.r[0]);
            }
        });
    }
    void expect(const spawn_seen *want, size_t n) const {
        // A wrong count leaves expect() at once, which keeps the loop from reading past the end of
        // seen. Being in a helper, it does not stop the calling test, whose later checks still
        // run.
        ASSERT_EQ(seen.size(), n);
        for (size_t k = 0; k < n; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(seen[k].kind, want[k].kind);
            EXPECT_EQ(seen[k].slot, want[k].slot);
            EXPECT_EQ(gt_hex(seen[k].x), gt_hex(want[k].x));
            EXPECT_EQ(gt_hex(seen[k].depth), gt_hex(want[k].depth));
            EXPECT_EQ(seen[k].level, want[k].level);
            EXPECT_EQ(seen[k].subtask, want[k].subtask);
        }
    }
};

// ---- Phase 4 -------------------------------------------------------------------------------------

TEST(St021Phase4, HeadRunsTwelveCommandSteps) {
    rig r;
    r.phase(4, 6);
    // A different result per slot makes a swapped frame word visible: slot 10 returns 210, which
    // must land in the word at 36 - 4 * 2 = 28.
    for (int i = 0; i < 32; ++i) r.slot_result[i] = 200 + i;
    r.frame_after7();
    EXPECT_EQ(r.stepped(), (std::vector<uint32_t>{0, PARTY[1], PARTY[2], PARTY[3], PARTY[4], PARTY[5], 7, 9,
                                                  10, 11, 12, 13}));
    const uint32_t slots[6] = {7, 9, 10, 11, 12, 13};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(r.fw(36 - 4 * k), 200u + slots[k]) << slots[k];
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(r.fw(68 - 4 * i), 200u + PARTY[i]) << i;
    // order leaves out the head's command steps, which stepped() lists, so an empty order means
    // that the step itself called nothing.
    EXPECT_TRUE(r.order.empty()) << "step 6 has no code";
}

// The word at EV + 52 is the fade timer. In the rows where it is above zero, the level is its
// value before the decrement divided by 16: 20 gives 1, 112 gives 7 and 1 gives 0. The frame that
// reaches zero goes straight on to the idle test, and the group comes only if no fixed actor is
// busy.
TEST(St021Phase4, MusicFadeBeforeTheGroup) {
    struct row {
        const char *name;
        uint32_t timer;
        uint32_t busy;
        int level;  // -1: no level call
        bool pause, idle_test, group;
        uint32_t timer_after;
    };
    // 0xFFFFFFF0 is -16 as a signed word, so it counts as run out: no level call and no pause, but
    // the idle test at once. Taken as unsigned it would be a very long fade.
    const row rows[] = {
        {"20: level 1, nothing more", 20, 0, 1, false, false, false, 19},
        {"112: level 7", 112, 0, 7, false, false, false, 111},
        {"1: level 0, the pause and the group in one frame", 1, 0, 0, true, true, true, 0},
        {"0: no level, no pause", 0, 0, -1, false, true, true, 0},
        {"negative: as 0", 0xFFFFFFF0u, 0, -1, false, true, true, 0xFFFFFFF0u},
        {"fade over, a fixed actor busy", 0, 2, -1, false, true, false, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.phase(4, 0);
        r.busy = w.busy;
        r.f.put32(EV + 52, w.timer);
        r.frame_after7();
        const auto lv = calls_to(r.f, k0::F_060086D4);
        ASSERT_EQ(lv.size(), w.level < 0 ? 0u : 1u);
        if (w.level >= 0) {
            EXPECT_EQ(lv[0].r[4], (uint32_t)w.level);
            EXPECT_EQ(lv[0].r[5], (uint32_t)w.level);
            EXPECT_EQ(r.fw(12), (uint32_t)w.level);
        }
        EXPECT_EQ(r.count(k0::F_060089BA), w.pause ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_060624B0), w.idle_test ? 1u : 0u);
        // Six spawns stand for the complete group. In the busy row the idle test runs but no spawn
        // follows, and the step stays 0 so that a later frame can try again.
        EXPECT_EQ(r.count(game::F_060620F6), w.group ? 6u : 0u);
        EXPECT_EQ(r.step(), w.group ? 1 : 0);
        if (!w.group) {
            EXPECT_EQ(r.ev32(52), w.timer_after);
        }
    }
}

// The actors are placed from the goal as it was on entry, 256.0: slot 7 at 256 + 512 = 768.0,
// slots 9 and 13 at 256 + 336 = 592.0, slot 12 at 256 - 336 = -80.0, which is 0xFFB00000. Then the
// goal is raised to its minimum of 384.0, and the right limit follows from the raised goal: 384 +
// 384 = 768.0.
TEST(St021Phase4, GroupSetUpAroundTheGoal) {
    rig r;
    spawn_log log;
    log.attach(r);
    r.phase(4, 0);
    r.f.put32(EV + 56, 0x01000000u);  // 256.0: placed from there, then raised to 384.0
    r.f.put32(EV + 76, 7);
    r.f.put32(LIMIT_L, 0x00555000u);
    r.f.put8(game::SPAWN + 1, 0x77);
    // The work blocks of slots 12 and 13 start as 0x33 so that a written byte can be told from an
    // untouched one: slot 12 must keep 0x33 as its facing, while slot 13 gets 1.
    r.f.fill(actor(12), actor(14), 0x33);
    r.frame_after7();
    const spawn_seen want[6] = {
        {30, 7, 0x03000000u, 0x00600000u, 15, 12},
        {15, 9, 0x02500000u, 0x00600000u, 5, 0},
        {15, 10, 0x02800000u, 0, 5, 0},
        {15, 11, 0x02800000u, 0x00C00000u, 5, 0},
        {23, 12, 0xFFB00000u, 0x00600000u, 10, 0},
        {23, 13, 0x02500000u, 0x00600000u, 10, 0},
    };
    log.expect(want, 6);
    EXPECT_EQ(r.f.get8(actor(7) + act::FACING), 1u);
    for (uint32_t s : {12u, 13u}) {
        EXPECT_EQ(r.f.get32(actor(s) + 12), 0u) << s;
        EXPECT_EQ(r.f.get8(actor(s) + act::SIDE), 0xFFu) << s;
        EXPECT_EQ(r.f.get8(actor(s) + act::SAVED_SIDE), 0xFFu) << s;
    }
    EXPECT_EQ(r.f.get8(actor(12) + act::FACING), 0x33u);
    EXPECT_EQ(r.f.get8(actor(13) + act::FACING), 1u);
    EXPECT_EQ(gt_hex(r.fw(92)), gt_hex(actor(13)));
    for (uint32_t s : {11u, 10u, 9u, 7u}) EXPECT_EQ(r.cmd(s), 5) << s;
    EXPECT_EQ(gt_hex(r.ev32(56)), "01800000");
    // The goal is kept twice. EV + 56 is the one in force; EV + 156 is the copy that step 3 brings
    // back after steps 1 and 2 have moved the goal to slots 12 and 13.
    EXPECT_EQ(gt_hex(r.ev32(156)), "01800000");
    EXPECT_EQ(r.ev32(76), 0u);
    EXPECT_EQ(r.f.get32(LIMIT_L), 0u);
    EXPECT_EQ(gt_hex(r.f.get32(LIMIT_R)), "03000000");
    const auto track = calls_to(r.f, k0::F_06008714);
    ASSERT_EQ(track.size(), 1u);
    EXPECT_EQ(track[0].r[4], 4u);
    EXPECT_EQ(track[0].r[5], 15u);
    EXPECT_EQ(r.step(), 1);
}

// Failed spawns do not hold up the phase: the six requests are still made, the frame word for the
// last actor is 0 and the step advances. The goal of 512.0 is already above the 384.0 minimum and
// stays, so the right limit is 512 + 384 = 896.0.
TEST(St021Phase4, GroupWithoutFreeWorkBlocksWritesNoActor) {
    rig r;
    r.spawn_fails = true;
    r.phase(4, 0);
    r.f.put32(EV + 56, 0x02000000u);
    r.frame_after7();
    EXPECT_EQ(r.count(game::F_060620F6), 6u);
    EXPECT_EQ(r.fw(92), 0u);
    EXPECT_EQ(r.step(), 1);
    EXPECT_EQ(gt_hex(r.f.get32(LIMIT_R)), "03800000");
}

// Step 1 aims the camera 128.0 to the right of slot 12, 256 + 128 = 384.0, and sends that actor
// its command. Step 2 waits for the command's result, then does the same for slot 13 from the
// other side, 768 - 128 = 640.0, and gives the rest of the group command 27.
TEST(St021Phase4, SlotsTwelveAndThirteenComeForward) {
    rig r;
    r.phase(4, 1);
    r.place(12);
    r.place(13);
    r.f.put32(actor(12) + act::X, 0x01000000u);
    r.f.put32(actor(13) + act::X, 0x03000000u);
    // Stale 9s in the parameter words of slots 12 and 13, so that the zeros read back below prove
    // a store.
    r.f.put32(EV + 128, 9);
    r.f.put32(EV + 132, 9);
    r.frame_after7();
    EXPECT_EQ(gt_hex(r.fw(92)), gt_hex(actor(12)));
    EXPECT_EQ(r.cmd(12), 24);
    EXPECT_EQ(r.param(12), 0u);
    EXPECT_EQ(gt_hex(r.ev32(56)), "01800000");
    EXPECT_EQ(r.step(), 2);
    // Step 2 needs a result of exactly 1 from slot 12. A test for non-zero or for "at least 1"
    // would let 2 through and move the goal too early.
    for (int32_t res : {0, 2, -1}) {
        r.slot_result[12] = res;
        r.frame_after7();
        EXPECT_EQ(r.step(), 2) << res;
    }
    r.slot_result[12] = 1;
    r.frame_after7();
    EXPECT_EQ(r.cmd(13), 24);
    EXPECT_EQ(r.param(13), 0u);
    for (uint32_t s : {11u, 10u, 9u, 7u}) EXPECT_EQ(r.cmd(s), 27) << s;
    EXPECT_EQ(gt_hex(r.ev32(56)), "02800000") << "128.0 left of the slot-13 actor";
    EXPECT_EQ(r.step(), 3);
}

// Enters step 2 near its end, with the registers the code there expects: R0 is the frame offset of
// the actor word, R1 the -128.0 to add, R3 the event record. The goal becomes 1024 - 128 = 896.0.
// Phase 0 keeps the later phase code from running after the step.
TEST(St021Phase4, StepTwoEndEntryTakesTheActorFromTheFrameWord) {
    rig r;
    r.phase(0, 2);
    r.f.put32(actor(13) + act::X, 0x04000000u);
    r.f.put32(FRAME + 92, actor(13));
    r.f.c.r[0] = 92;
    r.f.c.r[1] = 0xFF800000u;
    r.f.c.r[3] = EV;
    r.run(0x0609A860u);
    EXPECT_EQ(gt_hex(r.ev32(56)), "03800000");
    EXPECT_EQ(r.step(), 3);
}

// Follows steps 3 to 5 in one run, because each leaves the timer and goal that the next one uses:
// step 3 restores the goal and loads 48, step 4 counts that at the goal and loads 8, step 5 counts
// that while the actors are quiet and then hands over.
TEST(St021Phase4, HandOverWaitsForTheCameraAndTheStandingActor) {
    rig r;
    r.phase(4, 3);
    r.f.put32(EV + 156, 0x01000000u);
    r.f.put32(EV + 56, 0x02000000u);
    r.f.put32(EV + 68, 0x00800000u);
    for (int32_t res : {2, -1}) {
        r.slot_result[13] = res;
        r.frame_after7();
        EXPECT_EQ(r.step(), 3) << res;
    }
    r.slot_result[13] = 1;
    r.frame_after7();
    EXPECT_EQ(r.cmd(9), 28);
    for (uint32_t s : {11u, 10u, 7u}) EXPECT_EQ(r.cmd(s), 1) << s;
    for (uint32_t s : {2u, 1u, 0u}) EXPECT_EQ(r.cmd(s), 30) << s;
    EXPECT_EQ(gt_hex(r.ev32(56)), "01000000");
    EXPECT_EQ(r.ev32(52), 48u);
    EXPECT_EQ(r.step(), 4);

    // The 48 frames count only while the camera is at its goal.
    for (int n = 0; n < 20; ++n) r.frame_after7();
    EXPECT_EQ(r.ev32(52), 48u) << "camera away";
    r.f.put32(EV + 68, 0x01000000u);
    // 30 frames at the goal take the timer from 48 to 18, and five frames at 240.0 take nothing.
    // 17 more leave 1, and the frame after that reaches 0 and sends command 29. Leaving the goal
    // holds the count; it does not restart it.
    for (int n = 0; n < 30; ++n) r.frame_after7();
    r.f.put32(EV + 68, 0x00F00000u);
    for (int n = 0; n < 5; ++n) r.frame_after7();
    EXPECT_EQ(r.ev32(52), 18u);
    r.f.put32(EV + 68, 0x01000000u);
    for (int n = 0; n < 17; ++n) r.frame_after7();
    EXPECT_EQ(r.step(), 4);
    r.frame_after7();
    EXPECT_EQ(r.cmd(7), 29);
    EXPECT_EQ(r.ev32(52), 8u);
    EXPECT_EQ(r.step(), 5);

    // Step 5: only frames with the fixed actors idle and the slot-7 actor standing count.
    r.frame_after7();
    EXPECT_EQ(r.ev32(52), 8u) << "slot 7 empty";
    r.place(7);
    r.f.put8(actor(7) + act::ACTION, 22);
    r.frame_after7();
    EXPECT_EQ(r.ev32(52), 8u) << "walking";
    r.f.put8(actor(7) + act::ACTION, 16);
    r.busy = 4;
    r.frame_after7();
    EXPECT_EQ(r.ev32(52), 8u) << "a fixed actor busy";
    r.busy = 0;
    // Seven frames take the timer from 8 to 1. The next frame is the one that hands over, so the
    // stubs it needs are set up before it runs.
    for (int n = 0; n < 7; ++n) r.frame_after7();
    EXPECT_EQ(r.ev32(52), 1u);

    const uint32_t task = 0x060CB000u;
    // With every bit set beforehand, the expected 0xFFFD shows that exactly bit 1 is cleared and
    // that the other flags of the display task survive.
    r.f.put16(task + 128, 0xFFFF);
    // 0xFF is no phase used here, so the check also fails if the hand-back callee is not reached.
    uint32_t phase_at_handover = 0xFF;
    r.f.stub(game::F_060625CC, [&](sh2_ctx &) { phase_at_handover = r.f.get8(PHASE); });
    r.f.stub(game::F_06061B94, [&](sh2_ctx &c) { c.r[0] = task; });
    r.f.put8(actor(7) + act::LIMITS, 0x80);
    r.frame_after7();
    EXPECT_EQ(r.f.get8(PHASE), 0u);
    EXPECT_EQ(phase_at_handover, 0u) << "the phase byte is 0 before the actors are handed back";
    const auto hand = calls_to(r.f, game::F_060625CC);
    ASSERT_EQ(hand.size(), 1u);
    EXPECT_EQ(gt_hex(hand[0].r[4]), gt_hex(EV));
    const auto disp = calls_to(r.f, game::F_06061B94);
    ASSERT_EQ(disp.size(), 1u);
    EXPECT_EQ(gt_hex(disp[0].r[4]), gt_hex(actor(7)));
    EXPECT_EQ(gt_hex(r.fw(72)), gt_hex(task));
    EXPECT_EQ(r.f.get16(task + 128), 0xFFFDu);
    EXPECT_EQ(r.f.get8(actor(7) + act::CAMERA_MARK), 1u);
    EXPECT_EQ(r.f.get8(actor(7) + act::LIMITS), 0u);
    EXPECT_EQ(r.ev32(52), 112u);
    EXPECT_EQ(r.step(), 6);
}

// The timer starts at 1, so a single frame ends step 5. The display callee yields 0 here, which
// goes into the frame word; the actor's camera mark and the step change must not depend on having
// got a task.
TEST(St021Phase4, HandOverWithoutADisplayTaskStillMarksTheActor) {
    rig r;
    r.phase(4, 5);
    r.f.put32(EV + 52, 1);
    r.place(7);
    r.f.put8(actor(7) + act::ACTION, 16);
    r.frame_after7();
    EXPECT_EQ(r.f.get8(actor(7) + act::CAMERA_MARK), 1u);
    EXPECT_EQ(r.fw(72), 0u);
    EXPECT_EQ(r.step(), 6);
}

// ---- Phase 3 -------------------------------------------------------------------------------------

TEST(St021Phase3, SceneSetUpPastTheRightLimit) {
    rig r;
    spawn_log log;
    log.attach(r);
    r.phase(3, 0);
    r.busy = 1;
    r.frame_after7();
    EXPECT_EQ(r.step(), 0);
    EXPECT_TRUE(log.seen.empty());
    EXPECT_EQ(r.stepped(),
              (std::vector<uint32_t>{0, PARTY[1], PARTY[2], PARTY[3], PARTY[4], PARTY[5], 7, 8, 12, 13, 14}))
        << "the head runs while the step waits";

    r.busy = 0;
    // The scene is built beyond the old right limit of 512.0. The new goal is 512 + 512 = 1024.0
    // and the new limit 512 + 768 = 1280.0. The spawns stand around the new goal, slot 7 at 1024 -
    // 32 = 992.0 and slot 8 at 1024 + 128 = 1152.0. The old goal, 320.0, is saved in EV + 156 and
    // sent to slots 0 to 2 as their parameter.
    r.f.put32(EV + 56, 0x01400000u);
    r.f.put32(EV + 76, 3);
    r.f.put32(LIMIT_R, 0x02000000u);
    r.frame_after7();
    for (uint32_t s : {2u, 1u, 0u}) {
        EXPECT_EQ(gt_hex(r.param(s)), "01400000") << s;
        EXPECT_EQ(r.cmd(s), 8) << s;
    }
    EXPECT_EQ(gt_hex(r.ev32(156)), "01400000");
    EXPECT_EQ(gt_hex(r.ev32(56)), "04000000");
    EXPECT_EQ(r.ev32(76), 0u);
    EXPECT_EQ(gt_hex(r.f.get32(LIMIT_R)), "05000000");
    const spawn_seen want[5] = {
        {14, 7, 0x03E00000u, 0x00600000u, 1, 0},  {10, 8, 0x04800000u, 0x00600000u, 1, 0},
        {15, 12, 0x03800000u, 0x00600000u, 5, 8}, {15, 13, 0x03A00000u, 0, 5, 8},
        {15, 14, 0x03A00000u, 0x00C00000u, 5, 8},
    };
    log.expect(want, 5);
    EXPECT_EQ(gt_hex(r.fw(88)), gt_hex(actor(7)));
    EXPECT_EQ(gt_hex(r.fw(92)), gt_hex(actor(14)));
    EXPECT_EQ(r.f.get8(actor(8) + act::ACTION), 1u);
    EXPECT_EQ(r.f.get8(actor(8) + act::FACING), 1u);
    const auto disp = calls_to(r.f, game::F_06061B94);
    ASSERT_EQ(disp.size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(gt_hex(disp[k].r[4]), gt_hex(actor(12 + k)));
    EXPECT_EQ(r.step(), 1);
}

// The display callee takes an actor pointer, so a spawn that returned 0 must not reach it. The
// five requests are made all the same, and the step advances without the actors.
TEST(St021Phase3, FailedSpawnsGetNoDisplayTask) {
    rig r;
    r.spawn_fails = true;
    r.phase(3, 0);
    r.frame_after7();
    EXPECT_EQ(r.count(game::F_060620F6), 5u);
    EXPECT_EQ(r.count(game::F_06061B94), 0u);
    EXPECT_EQ(r.step(), 1);
}

// Enters at the last spawn with its registers preset. R6 holds the goal and R3 the offset, and the
// code must add them before the call: 1024 - 96 = 928.0, or 0x03A00000. R4 is not preset, so kind
// 15 has to come from the code itself.
TEST(St021Phase3, LastSpawnEntryAddsItsOffset) {
    rig r;
    r.phase(0, 0);
    r.f.c.r[2] = game::F_060620F6;
    r.f.c.r[3] = 0xFFA00000u;
    r.f.c.r[5] = 14;
    r.f.c.r[6] = 0x04000000u;
    r.f.c.r[7] = 0x00C00000u;
    r.run(0x0609AC00u);
    const auto sp = calls_to(r.f, game::F_060620F6);
    ASSERT_EQ(sp.size(), 1u);
    EXPECT_EQ(sp[0].r[4], 15u);
    EXPECT_EQ(sp[0].r[5], 14u);
    EXPECT_EQ(gt_hex(sp[0].r[6]), "03A00000");
    EXPECT_EQ(r.count(game::F_06061B94), 1u);
    EXPECT_EQ(r.step(), 1);
}

// Plays the phase from step 1 to step 7. The test supplies what the rest of the game would: head
// is the message queue, slot_result the outcome of an actor's command, and EV + 68 the camera
// position, which does not move by itself here.
TEST(St021Phase3, StepsToTheEnd) {
    rig r;
    r.phase(3, 1);
    r.f.put32(EV + 56, 0x04000000u);
    r.f.put32(EV + 68, 0x04000000u);
    r.f.put32(EV + 156, 0x01000000u);
    r.f.put32(LIMIT_L, 0x00400000u);
    r.frame_after7();
    EXPECT_EQ(r.messages(), (std::vector<uint32_t>{16, 17, 18, 19})) << "the camera there in the first frame";
    r.head = 16;
    r.frame_after7();
    EXPECT_EQ(r.step(), 2);
    r.head = 0;
    r.frame_after7();
    EXPECT_EQ(r.cmd(8), 18);
    EXPECT_EQ(r.step(), 3);
    // This wait ends on a negative result, not on 1 as in phase 4, so 0 and positive results must
    // all leave step 3 alone.
    for (int32_t res : {1, 0, 5}) {
        r.slot_result[8] = res;
        r.frame_after7();
        EXPECT_EQ(r.step(), 3) << res;
    }
    r.slot_result[8] = -1;
    r.frame_after7();
    EXPECT_EQ(r.messages(), std::vector<uint32_t>{20});
    EXPECT_EQ(gt_hex(r.param(7)), "00400000");
    EXPECT_EQ(r.cmd(7), 21);
    EXPECT_EQ(r.step(), 4);
    r.head = 20;
    r.frame_after7();
    EXPECT_EQ(r.step(), 4) << "message 20 shown";
    r.head = 0;
    r.frame_after7();
    // The three are sent to the left limit, 64.0, as slot 7 was one step earlier, and the goal
    // saved in EV + 156 is put back in the same frame.
    for (uint32_t s : {14u, 13u, 12u}) {
        EXPECT_EQ(gt_hex(r.param(s)), "00400000") << s;
        EXPECT_EQ(r.cmd(s), 2) << s;
    }
    EXPECT_EQ(gt_hex(r.ev32(56)), "01000000");
    EXPECT_EQ(r.step(), 5);
    r.frame_after7();
    EXPECT_EQ(r.step(), 5) << "the camera on its way back";
    r.f.put32(EV + 68, 0x01000000u);
    r.frame_after7();
    EXPECT_EQ(r.param(7), 1u);
    EXPECT_EQ(r.cmd(7), 32);
    EXPECT_EQ(r.step(), 6);
    r.frame_after7();
    EXPECT_EQ(r.step(), 6) << "slot 7 still there";
    r.slot_result[7] = -1;
    r.f.put8(PHASE, 3);
    r.frame_after7();
    EXPECT_EQ(r.f.get8(PHASE), 0u);
    EXPECT_EQ(r.count(game::F_060625CC), 1u);
    EXPECT_EQ(r.step(), 7);
    EXPECT_EQ(r.stepped().size(), 11u) << "phase 2 does not run in the frame the phase ends";
    // The phase byte was just cleared, so it is set to 3 again to reach step 7 at all.
    r.f.put8(PHASE, 3);
    r.frame_after7();
    EXPECT_TRUE(r.order.empty()) << "step 7: only the head";
}

TEST(St021Phase3, EntriesInsideTheSteps) {
    {
        SCOPED_TRACE("the camera test's T");
        // The code at this entry branches on the T flag left by the camera comparison. Phase 0
        // keeps other phase code out, so the messages and the step depend on T alone.
        for (uint32_t t : {0u, 1u}) {
            rig r;
            r.phase(0, 1);
            r.f.c.t = t;
            r.run(0x0609AC66u);
            EXPECT_EQ(r.messages().size(), t ? 4u : 0u);
            EXPECT_EQ(r.step(), t ? 2 : 1);
        }
    }
    {
        SCOPED_TRACE("the group sent, R3 = the record, R8 = slot 14's command byte");
        rig r;
        r.phase(0, 4);
        r.f.put32(LIMIT_L, 0x00200000u);
        // The saved goal, 144.0, must come back into EV + 56 on this entry too, since step 5
        // compares the camera with it.
        r.f.put32(EV + 156, 0x00900000u);
        r.f.c.r[1] = r.f.c.r[2] = r.f.c.r[3] = EV;
        r.f.c.r[8] = 26;
        r.run(0x0609AD0Cu);
        for (uint32_t s : {14u, 13u, 12u}) EXPECT_EQ(r.cmd(s), 2) << s;
        EXPECT_EQ(gt_hex(r.ev32(56)), "00900000");
        EXPECT_EQ(r.step(), 5);
    }
    {
        SCOPED_TRACE("the step store");
        rig r;
        r.phase(0, 5);
        r.f.c.r[0] = 6;
        r.f.c.r[3] = EV;
        r.run(0x0609AD60u);
        EXPECT_EQ(r.step(), 6);
    }
}

}  // namespace
