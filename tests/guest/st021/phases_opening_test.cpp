// The event routine's scene part, phases 2 and 1: phase 2's arrivals in slots 7 and 16 to 18, phase 1's
// opening steps with its jump table, the music fade and the streamed load of four actor kinds.
#include "phases_rig.h"

namespace {

using namespace ph;

// ---- Phase 2 -------------------------------------------------------------------------------------

TEST(St021Phase2, HeadAndStepWithoutCode) {
    rig r;
    r.phase(2, 1);
    // Each slot returns a value of its own, 50 plus its number, so the 57 expected at frame offset
    // 44 can come from slot 7 and from no other slot.
    for (int i = 0; i < 32; ++i) r.slot_result[i] = 50 + i;
    r.frame_after7();
    EXPECT_EQ(r.stepped(),
              (std::vector<uint32_t>{0, PARTY[1], PARTY[2], PARTY[3], PARTY[4], PARTY[5], 7, 16, 17, 18}));
    EXPECT_EQ(r.fw(44), 57u);
    EXPECT_EQ(r.fw(40), 0u) << "slots 16 to 18: not kept";
    EXPECT_TRUE(r.order.empty()) << "step 1 has no code";
}

// Step 0 spawns kind 14 into slot 7 beyond the right edge, widens the right limit, and moves the
// camera goal at EV + 56 to a mean. Both expected goals fit the mean of the old goal and edge +
// 0x01800000: for the first row (0x01000000 + 0x03800000) / 2 = 0x02400000.
TEST(St021Phase2, ArrivalGoalIsTheTruncatedMean) {
    struct row {
        const char *name;
        uint32_t goal, edge;
        const char *want;
    };
    // The second row separates a signed division from a shift. The sum is 0xFB7FFFFF + 0x02800000
    // = 0xFDFFFFFF, or -0x02000001; dividing by 2 toward zero gives 0xFF000000, while an
    // arithmetic shift right would give 0xFEFFFFFF.
    const row rows[] = {
        {"positive", 0x01000000u, 0x02000000u, "02400000"},
        {"odd negative sum truncates toward zero", 0xFB7FFFFFu, 0x01000000u, "FF000000"},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.phase(2, 0);
        // With a fixed actor busy the step must neither advance nor spawn. The same rig then goes
        // on with busy at 0, so the spawn seen below belongs to the second frame.
        r.busy = 5;
        r.frame_after7();
        EXPECT_EQ(r.step(), 0) << "a busy fixed actor";
        EXPECT_EQ(r.count(game::F_060620F6), 0u);
        r.busy = 0;
        r.f.put32(EV + 56, w.goal);
        r.f.put32(EDGE_R, w.edge);
        r.frame_after7();
        const auto sp = calls_to(r.f, game::F_060620F6);
        ASSERT_EQ(sp.size(), 1u);
        EXPECT_EQ(sp[0].r[4], 14u);
        EXPECT_EQ(sp[0].r[5], 7u);
        EXPECT_EQ(gt_hex(sp[0].r[6]), gt_hex(w.edge + 0x01000000u));
        EXPECT_EQ(gt_hex(sp[0].r[7]), "00600000");
        EXPECT_EQ(gt_hex(r.f.get32(LIMIT_R)), gt_hex(w.edge + 0x03800000u));
        EXPECT_EQ(r.f.get8(actor(7) + act::FACING), 1u);
        // The first three slots are sent to the old goal, not the new one, so their parameters
        // have to be taken from EV + 56 before it is overwritten.
        for (uint32_t s : {0u, 1u, 2u}) {
            EXPECT_EQ(gt_hex(r.param(s)), gt_hex(w.goal)) << s;
            EXPECT_EQ(r.cmd(s), 8) << s;
        }
        // The old goal is kept at EV + 156 because step 6 puts it back into EV + 56 once slot 7
        // has emptied.
        EXPECT_EQ(gt_hex(r.ev32(156)), gt_hex(w.goal));
        EXPECT_EQ(gt_hex(r.ev32(56)), w.want);
        EXPECT_EQ(r.step(), 2);
    }
}

// Step 2 is held while EV + 68, the camera position, is 4 and runs once it is 0. It then queues
// messages 8 to 10 and fills slots 16 to 18 with kind 20, all in one frame.
TEST(St021Phase2, MessagesAndTheThreeOfKind20) {
    rig r;
    r.phase(2, 2);
    r.f.put32(EV + 68, 4);
    r.frame_after7();
    EXPECT_TRUE(r.messages().empty());
    r.f.put32(EV + 68, 0);
    // A timer value of 9 is planted so that the 0 expected at EV + 52 afterwards shows that the
    // step clears it.
    r.f.put32(EV + 52, 9);
    r.frame_after7();
    EXPECT_EQ(r.messages(), (std::vector<uint32_t>{8, 9, 10}));
    const auto sp = calls_to(r.f, game::F_060620F6);
    ASSERT_EQ(sp.size(), 3u);
    for (uint32_t k = 0; k < 3; ++k) {
        EXPECT_EQ(sp[k].r[4], 20u);
        EXPECT_EQ(sp[k].r[5], 16u + k);
        EXPECT_EQ(sp[k].r[6], 0u);
        EXPECT_EQ(gt_hex(sp[k].r[7]), "00600000");
    }
    // The spawn record keeps its last contents after the calls, so these two fields show what was
    // in place for the last of the three spawns.
    EXPECT_EQ(r.f.get8(game::SPAWN + 6), 3u);
    EXPECT_EQ(r.f.get16(game::SPAWN + 8), 0x1009u);
    for (uint32_t s : {16u, 17u, 18u}) EXPECT_EQ(r.cmd(s), 4) << s;
    EXPECT_EQ(r.ev32(52), 0u);
    EXPECT_EQ(r.step(), 3);
}

// Steps 3 and 4 each wait for one particular message to leave the head of the queue. Any other
// head value used here, 0 included, lets them pass, but step 4 also needs slot 16 to be standing.
TEST(St021Phase2, QueueHeadTests) {
    struct row {
        const char *name;
        int8_t step;
        uint32_t head;
        bool standing;
        bool advances;
    };
    // The comparison takes 16 bits: 0x00030008 still counts as message 8 because its upper half is
    // ignored. A full 32-bit comparison would let step 3 advance too early.
    const row rows[] = {
        {"3: message 8 still shown", 3, 8, true, false},
        {"3: an empty queue advances", 3, 0, true, true},
        {"3: another message advances", 3, 9, true, true},
        {"3: the low 16 bits are 8", 3, 0x00030008u, true, false},
        {"4: message 9 still shown", 4, 9, true, false},
        {"4: slot 16 not standing", 4, 0, false, false},
        {"4: slot 16 standing", 4, 10, true, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.phase(2, (uint8_t)w.step);
        r.place(16);
        // Action 16 is the standing state these steps look for; 40 merely stands for an action
        // that is not 16.
        r.f.put8(actor(16) + act::ACTION, w.standing ? 16 : 40);
        r.head = w.head;
        r.frame_after7();
        EXPECT_EQ(r.step(), w.advances ? w.step + 1 : w.step);
        if (w.advances && w.step == 3) {
            EXPECT_EQ(r.param(16), 1u);
            EXPECT_EQ(r.cmd(16), 14);
            EXPECT_EQ(r.cmd(7), 16);
        }
        if (w.advances && w.step == 4) {
            EXPECT_EQ(r.param(17), 8u);
            EXPECT_EQ(r.param(18), 64u);
            EXPECT_EQ(r.cmd(17), 14);
            EXPECT_EQ(r.cmd(18), 14);
            EXPECT_EQ(r.ev32(52), 128u);
            // Step 4 leaves slot 16's actor address at frame offset 92, so later code that reads
            // this frame word depends on the store as well as on the commands.
            EXPECT_EQ(gt_hex(r.fw(92)), gt_hex(actor(16)));
        }
    }
}

TEST(St021Phase2, Step4EntryIsTheSameStep) {
    rig r;
    // Phase 0 is neither of the two phases covered here, so the step's effects come from the
    // address entered and not from a dispatch on the phase byte.
    r.phase(0, 4);
    r.place(16);
    r.f.put8(actor(16) + act::ACTION, 16);
    r.run(0x0609B03Eu);
    EXPECT_EQ(r.step(), 5);
    EXPECT_EQ(r.cmd(18), 14);
}

TEST(St021Phase2, TimersAndTheEnd) {
    rig r;
    r.phase(2, 5);
    // The timer acts on the frame in which it reaches 0: 2 becomes 1 without a call, then 1
    // becomes 0 and the clearing call, the slot 7 command and the step change follow together.
    r.f.put32(EV + 52, 2);
    r.f.put32(EV + 108, 7);
    r.frame_after7();
    EXPECT_EQ(r.count(game::F_06064BAA), 0u);
    r.frame_after7();
    const auto clear = calls_to(r.f, game::F_06064BAA);
    ASSERT_EQ(clear.size(), 1u);
    EXPECT_EQ(clear[0].r[4], 0u);
    EXPECT_EQ(r.param(7), 0u);
    EXPECT_EQ(r.cmd(7), 17);
    EXPECT_EQ(r.step(), 6);

    r.frame_after7();
    EXPECT_EQ(r.step(), 6) << "slot 7 still there";
    // Slot 7 empty in the same frame: goal back, then the tail (timer 16, step 7) at once.
    r.slot_result[7] = -1;
    r.f.put32(EV + 156, 0x01000000u);
    r.frame_after7();
    EXPECT_EQ(gt_hex(r.ev32(56)), "01000000");
    EXPECT_EQ(r.ev32(52), 16u);
    EXPECT_EQ(r.step(), 7);

    // Step 7 counts only with the fixed actors idle and the camera at its goal.
    r.busy = 1;
    r.f.put32(EV + 68, 0x01000000u);
    // Each condition is tried without the other: 20 frames at the goal with an actor busy, then 20
    // idle frames away from it. Either run alone is longer than the timer's 16, so an ignored
    // condition would show.
    for (int n = 0; n < 20; ++n) r.frame_after7();
    r.busy = 0;
    r.f.put32(EV + 68, 0);
    for (int n = 0; n < 20; ++n) r.frame_after7();
    EXPECT_EQ(r.ev32(52), 16u);
    r.f.put32(EV + 68, 0x01000000u);
    // Fifteen counted frames take the timer from 16 to 1 and leave step 7 in place; the sixteenth
    // reaches 0 and issues both commands.
    for (int n = 0; n < 15; ++n) r.frame_after7();
    EXPECT_EQ(r.step(), 7);
    r.frame_after7();
    EXPECT_EQ(r.cmd(2), 20);
    EXPECT_EQ(r.cmd(1), 20);
    EXPECT_EQ(r.step(), 8);

    // Step 8 is held by message 3, although step 3 would let a head other than 8 pass. With the
    // queue empty it clears the phase byte and still moves the step on to 9.
    r.head = 3;
    r.frame_after7();
    EXPECT_EQ(r.step(), 8);
    r.head = 0;
    r.frame_after7();
    EXPECT_EQ(r.f.get8(PHASE), 0u);
    EXPECT_EQ(r.count(game::F_060625CC), 1u);
    EXPECT_EQ(r.step(), 9);
    // Ten slots are the six party slots and phase 2's own four. Had phase 1 also run after the
    // phase byte changed, its slots would have been stepped on top of these.
    EXPECT_EQ(r.stepped().size(), 10u) << "phase 1 does not run in that frame";
}

TEST(St021Phase2, StepSixTailEntryReadsTheRecordThroughR0) {
    rig r;
    r.phase(0, 6);
    // 96 is the frame offset of the pointer to the event record. The code at this entry expects it
    // in R0 already, so a caller that jumps here must load it first.
    r.f.c.r[0] = 96;
    r.run(0x0609B0E4u);
    EXPECT_EQ(r.ev32(52), 16u);
    EXPECT_EQ(r.step(), 7);
}

// ---- Phase 1 -------------------------------------------------------------------------------------

TEST(St021Phase1, DispatchThroughTheImagesTable) {
    {
        SCOPED_TRACE("values 14 and above, and negative ones, dispatch nothing");
        // 14 is the first value past the table's steps 0 to 13. 0x80 and 0xFF are negative as
        // signed bytes, so a check of the upper bound alone on a signed value would let them index
        // before the table.
        for (uint8_t step : {14, 0x7F, 0x80, 0xFF}) {
            rig r;
            r.phase(1, step);
            r.frame_after7();
            EXPECT_EQ(r.stepped().size(), 10u) << (int)step;
            EXPECT_TRUE(r.order.empty()) << (int)step;
        }
    }
    {
        SCOPED_TRACE("the table decides: step 0's entry holding step 4's offset");
        rig r;
        r.phase(1, 0);
        // Step 0's table word is replaced by the offset of step 4. The step byte still holds 0, so
        // ending at 5 also shows that the step stores its successor as a constant; adding one
        // would give 1.
        r.f.put16(st021::PHASE1_STEPS, 430);
        r.frame_after7();
        EXPECT_EQ(r.count(game::F_06062BC4), 0u);
        EXPECT_EQ(r.count(game::F_06064C34), 1u);
        EXPECT_EQ(r.step(), 5);
    }
    {
        SCOPED_TRACE("an offset the image does not hold goes to the guest code");
        rig r;
        r.phase(1, 3);
        // Table entries are 16 bits wide, so step 3's word lies at byte 6. Offset 100 is relative
        // to PHASE1_BASE, which gives the one target expected in the list of misses.
        r.f.put16(st021::PHASE1_STEPS + 6, 100);
        r.f.allow_miss(st021::PHASE1_BASE + 100);
        r.f.c.r[0] = 0xFFFFFFFFu;
        r.f.c.t = 0;
        // The raw run is given its registers by hand. R15 has to point at the frame, and the frame
        // needs the record pointer at offset 96, since the step is read through it.
        r.f.c.r[15] = FRAME;
        r.f.put32(FRAME + 96, EV);
        r.f.run_raw(AFTER_PHASE7);
        EXPECT_EQ(r.f.misses, std::vector<uint32_t>{st021::PHASE1_BASE + 100});
    }
}

TEST(St021Phase1, OpeningSteps) {
    rig r;
    const uint32_t fx = 0x060CC000u;
    r.f.put32(game::DISPLAY_EFFECT_PTR, fx);
    r.phase(1, 0);
    r.frame_after7();
    EXPECT_EQ(r.stepped(),
              (std::vector<uint32_t>{0, PARTY[1], PARTY[2], PARTY[3], PARTY[4], PARTY[5], 7, 9, 10, 11}));
    const auto cast = calls_to(r.f, game::F_06062BC4);
    ASSERT_EQ(cast.size(), 1u);
    EXPECT_EQ(cast[0].r[4], 0u);
    EXPECT_EQ(cast[0].r[5], 0u);
    for (uint32_t s : PARTY) EXPECT_EQ(r.cmd(s), 4) << s;
    EXPECT_EQ(r.ev32(52), 64u);
    EXPECT_EQ(r.step(), 1);

    // Step 1 waits while the display effect's first ramp runs.
    r.f.put16(fx + 12, 5);
    // Seventy frames are more than the timer's 64, so a timer that ran on during the ramp would
    // have expired and changed the step.
    for (int n = 0; n < 70; ++n) r.frame_after7();
    EXPECT_EQ(r.ev32(52), 64u);
    r.f.put16(fx + 12, 0);
    // Sixty-three frames bring 64 down to 1, and the next one fires. The count therefore starts in
    // full after the ramp has ended.
    for (int n = 0; n < 63; ++n) r.frame_after7();
    EXPECT_EQ(r.step(), 1);
    r.frame_after7();
    EXPECT_EQ(r.cmd(PARTY[1]), 9);
    EXPECT_EQ(r.ev32(52), 48u);
    EXPECT_EQ(r.step(), 2);

    for (int n = 0; n < 48; ++n) r.frame_after7();
    EXPECT_EQ(r.cmd(0), 10);
    EXPECT_EQ(r.param(0), 8u);
    EXPECT_EQ(r.cmd(PARTY[1]), 11);
    // The call log covers the latest frame and not the whole test, which is why message 1 stands
    // alone here and message 2 stands alone further down.
    EXPECT_EQ(r.messages(), std::vector<uint32_t>{1});
    EXPECT_EQ(r.step(), 3);

    // Step 3: slot 0's command done and the player standing.
    r.place(0);
    r.place(PARTY[1]);
    r.f.put32(actor(PARTY[1]) + act::X, 0x00A00000u);
    r.f.put8(actor(0) + act::ACTION, 16);
    r.frame_after7();
    EXPECT_EQ(r.step(), 3) << "slot 0's command is still 10";
    // This byte is slot 0's command. Changing it from 10 to 1 meets the first half of step 3's
    // condition; action 22 still fails the second half.
    r.f.put8(EV + 12, 1);
    r.f.put8(actor(0) + act::ACTION, 22);
    r.frame_after7();
    EXPECT_EQ(r.step(), 3) << "the player walks";
    r.f.put8(actor(0) + act::ACTION, 16);
    // The frame word is cleared first so that the address found there after the frame must have
    // been written by this step.
    r.f.put32(FRAME + 92, 0);
    r.frame_after7();
    EXPECT_EQ(gt_hex(r.fw(92)), gt_hex(actor(0)));
    EXPECT_EQ(gt_hex(r.fw(88)), gt_hex(actor(PARTY[1])));
    // The player's parameter is the actor's own X, read in this frame.
    EXPECT_EQ(gt_hex(r.param(PARTY[1])), "00A00000");
    EXPECT_EQ(r.cmd(0), 12);
    EXPECT_EQ(r.messages(), std::vector<uint32_t>{2});
    EXPECT_EQ(r.step(), 4);

    r.head = 2;
    r.frame_after7();
    EXPECT_EQ(r.step(), 4);
    r.head = 0;
    r.frame_after7();
    EXPECT_EQ(r.cmd(0), 1);
    EXPECT_EQ(r.ev32(52), 96u);
    EXPECT_EQ(r.step(), 5);
}

// Step 5 counts its 96 frames only while slot 0 stands, then gives that actor its side, queues
// three messages, spawns four actors and commands them, all in the frame that reaches 0.
TEST(St021Phase1, StepFiveCountsStandingFramesThenBringsTheGroup) {
    rig r;
    r.phase(1, 5);
    r.f.put32(EV + 52, 96);
    r.place(0);
    r.f.put8(game::KINDS + 1, 0x42);
    r.f.put8(actor(0) + act::ACTION, 40);
    for (int n = 0; n < 10; ++n) r.frame_after7();
    EXPECT_EQ(r.ev32(52), 96u);
    EXPECT_EQ(r.cmd(PARTY[1]), 0) << "not written while the player does not stand";
    r.f.put8(actor(0) + act::ACTION, 16);
    // Bytes 1 and 6 of the spawn record are filled with junk. Byte 1 must be 0 again at each spawn
    // and byte 6 must hold the new level, so neither may be left to earlier contents.
    r.f.put8(game::SPAWN + 1, 0x77);
    r.f.put8(game::SPAWN + 6, 0x77);
    std::vector<uint32_t> levels;
    // The record is shared by all four spawns and rewritten between them, so its fields are
    // sampled inside the stub; after the frame only the last set would be left. The stub returns
    // the slot's actor address, which the step stores at frame offset 92 for the first spawn.
    r.f.stub(game::F_060620F6, [&](sh2_ctx &c) {
        EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u);
        levels.push_back(r.f.get8(game::SPAWN + 6) << 16 | r.f.get16(game::SPAWN + 8));
        c.r[0] = actor(c.r[5] & 31);
    });
    for (int n = 0; n < 95; ++n) r.frame_after7();
    EXPECT_EQ(r.cmd(PARTY[1]), 1);
    EXPECT_EQ(r.step(), 5);
    r.frame_after7();
    EXPECT_EQ(r.messages(), (std::vector<uint32_t>{3, 4, 5}));
    EXPECT_EQ(r.f.get8(actor(0) + act::SIDE), 0x42u);
    EXPECT_EQ(r.f.get8(actor(0) + act::SAVED_SIDE), 0x42u);
    const auto sp = calls_to(r.f, game::F_060620F6);
    ASSERT_EQ(sp.size(), 4u);
    const uint32_t kinds[4] = {14, 15, 15, 15}, slots[4] = {7, 9, 10, 11};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(sp[k].r[4], kinds[k]);
        EXPECT_EQ(sp[k].r[5], slots[k]);
        EXPECT_EQ(sp[k].r[6], 0u);
        EXPECT_EQ(gt_hex(sp[k].r[7]), "00600000");
    }
    EXPECT_EQ(gt_hex(r.fw(92)), gt_hex(actor(7)));
    // The first spawn has level 1 and sub-task 0, the other three level 5 and sub-task 8: 5 << 16
    // | 8 is 0x50008.
    EXPECT_EQ(levels, (std::vector<uint32_t>{0x10000, 0x50008, 0x50008, 0x50008}))
        << "level << 16 | sub-task";
    EXPECT_EQ(r.f.get16(game::SPAWN + 8), 8u);
    for (uint32_t s : {11u, 10u, 9u, 7u}) EXPECT_EQ(r.cmd(s), 4) << s;
    EXPECT_EQ(r.step(), 6);
}

TEST(St021Phase1, StepFiveEntriesAfterTheFirstSpawn) {
    for (uint32_t entry : {0x0609B480u, 0x0609B48Eu}) {
        SCOPED_TRACE(gt_hex(entry));
        rig r;
        r.phase(0, 5);
        // These registers stand for the state after the first spawn: R0 its result, R1 where that
        // result goes, R2 the address of the level byte, and R5 to R7 arguments for the next spawn
        // in slot 9. Three spawns remain from either entry.
        r.f.c.r[0] = 0x060C7777u;
        r.f.c.r[1] = FRAME + 92;
        r.f.c.r[2] = game::SPAWN + 6;
        r.f.c.r[5] = 9;
        r.f.c.r[6] = 0;
        r.f.c.r[7] = 0x00600000u;
        r.run(entry);
        EXPECT_EQ(r.count(game::F_060620F6), 3u);
        EXPECT_EQ(r.f.get8(game::SPAWN + 6), 5u);
        for (uint32_t s : {11u, 10u, 9u, 7u}) EXPECT_EQ(r.cmd(s), 4) << s;
        EXPECT_EQ(r.step(), 6);
    }
    rig r;
    r.phase(0, 5);
    r.f.c.r[3] = EV;
    // A normal pass gives these slots command 4. Using 6 shows that this entry takes the command
    // from R8 and does not load it again.
    r.f.c.r[8] = 6;
    r.f.c.r[9] = 23;
    r.run(0x0609B4C0u);
    for (uint32_t s : {11u, 10u, 9u, 7u}) EXPECT_EQ(r.cmd(s), 6) << "the command in R8: " << s;
}

TEST(St021Phase1, CameraStepsAndTheLastCommands) {
    rig r;
    r.phase(1, 6);
    r.place(9);
    r.place(PARTY[1]);
    r.f.put32(actor(9) + act::X, 0x03000000u);
    r.f.put32(actor(PARTY[1]) + act::X, 0x00800000u);
    // Message 5 is the last of the three queued by step 5, so the camera does not move on until
    // that conversation has left the queue head.
    r.head = 5;
    r.frame_after7();
    EXPECT_EQ(r.step(), 6);
    r.head = 0;
    r.frame_after7();
    // The goal is copied from actor 9's X. Step 7 then compares the camera position at EV + 68
    // with it, and step 9 does the same for the player's X.
    EXPECT_EQ(gt_hex(r.ev32(56)), "03000000");
    EXPECT_EQ(r.step(), 7);
    r.frame_after7();
    EXPECT_EQ(r.step(), 7) << "the camera not there";
    r.f.put32(EV + 68, 0x03000000u);
    r.frame_after7();
    EXPECT_EQ(r.cmd(7), 15);
    EXPECT_EQ(r.messages(), std::vector<uint32_t>{6});
    r.head = 6;
    r.frame_after7();
    EXPECT_EQ(r.step(), 8) << "message 6 shown";
    r.head = 0;
    r.f.put32(FRAME + 92, 0);
    r.frame_after7();
    EXPECT_EQ(gt_hex(r.ev32(56)), "00800000");
    EXPECT_EQ(gt_hex(r.fw(92)), gt_hex(actor(PARTY[1])));
    EXPECT_EQ(r.step(), 9);
    r.frame_after7();
    EXPECT_EQ(r.step(), 9) << "the camera on its way";
    r.f.put32(EV + 68, 0x00800000u);
    r.frame_after7();
    EXPECT_EQ(r.messages(), std::vector<uint32_t>{7});
    EXPECT_EQ(r.step(), 10);
    r.head = 7;
    r.frame_after7();
    EXPECT_EQ(r.step(), 10) << "message 7 shown";
    r.head = 0;
    r.frame_after7();
    EXPECT_EQ(r.param(7), 1u);
    EXPECT_EQ(r.cmd(7), 32);
    // The loop starts at 1: the five party slots after the first get command 13, and slot 0 is not
    // part of this check.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(r.cmd(PARTY[i]), 13) << i;
    // Step 10 loads the fade count that step 11 consumes. 112 is 7 times 16, one block of 16 for
    // each volume level.
    EXPECT_EQ(r.f.get8(EV + 9), 112u);
    EXPECT_EQ(r.step(), 11);
}

TEST(St021Phase1, MusicFadeOver112Frames) {
    rig r;
    r.phase(1, 11);
    r.f.put8(EV + 9, 112);
    // A busy actor keeps the idle test from passing, so the step stays at 11 and no file is opened
    // while the fade is being measured.
    r.busy = 1;
    std::vector<uint32_t> levels;
    for (int n = 0; n < 112; ++n) {
        r.frame_after7();
        for (const call_rec &c : calls_to(r.f, k0::F_060086D4)) levels.push_back(c.r[4]);
        if (n < 111) {
            EXPECT_EQ(r.count(k0::F_060089BA), 0u) << n;
            EXPECT_EQ(r.count(game::F_060624B0), 0u) << n;
        }
    }
    // The level is the count before its decrement, divided by 16. 112 gives 7 for a single frame,
    // 111 to 96 give 6, and so on down to 31 to 16 for 1; 15 to 1 give 0 for 15 frames. That makes
    // 1 + 96 + 15 = 112 calls.
    std::vector<uint32_t> want{7};
    for (uint32_t l = 6; l >= 1; --l) want.insert(want.end(), 16, l);
    want.insert(want.end(), 15, 0);
    EXPECT_EQ(levels, want);
    EXPECT_EQ(r.count(k0::F_060089BA), 1u) << "the pause with the last decrement";
    EXPECT_EQ(r.count(game::F_060624B0), 1u) << "and the idle test in the same frame";
    r.frame_after7();
    EXPECT_EQ(r.count(k0::F_060086D4), 0u) << "the count at 0: only the idle test";
    EXPECT_EQ(r.count(game::F_060624B0), 1u);
    EXPECT_EQ(r.step(), 11);
}

TEST(St021Phase1, FourFilesBackToBack) {
    rig r;
    r.phase(1, 11);
    const uint32_t names[4] = {game::VARIANT_NAMES + 80, game::KIND_NAMES + 120, game::KIND_NAMES + 80,
                               game::KIND_NAMES + 92};
    // Each name table entry is a pointer, and the open call must receive the word stored there
    // rather than the address of the entry.
    for (uint32_t k = 0; k < 4; ++k) r.f.put32(names[k], 0x06090000u + 0x10 * k);
    // Each read returns its size and the next file starts right behind it, without rounding. The
    // odd sizes show this: 0x00258000 + 0x1001 = 0x00259001, and adding 0x2003 gives 0x0025B004.
    const uint32_t sizes[4] = {0x1001, 0x2003, 0x300, 0x4444};
    int opened = 0, read = 0;
    r.f.stub(k0::F_0600920C, [&](sh2_ctx &c) { c.r[0] = 0x0600B000u + (uint32_t)opened++; });
    r.f.stub(k0::F_06009262, [&](sh2_ctx &c) { c.r[0] = sizes[read++]; });
    r.frame_after7();
    const auto opens = calls_to(r.f, k0::F_0600920C);
    const auto reads = calls_to(r.f, k0::F_06009262);
    ASSERT_EQ(opens.size(), 4u);
    ASSERT_EQ(reads.size(), 4u);
    const uint32_t at[4] = {0x00258000u, 0x00259001u, 0x0025B004u, 0x0025B304u};
    for (uint32_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(gt_hex(opens[k].r[4]), gt_hex(0x06090000u + 0x10 * k));
        EXPECT_EQ(gt_hex(reads[k].r[4]), gt_hex(0x0600B000u + k));
        EXPECT_EQ(gt_hex(reads[k].r[5]), gt_hex(at[k]));
        EXPECT_EQ(reads[k].r[6], 0u);
        // Step 12 relies on both arrays: the handles from EV + 176 for polling and closing, the
        // load addresses from EV + 208 for registering.
        EXPECT_EQ(gt_hex(r.ev32(176 + 4 * k)), gt_hex(0x0600B000u + k));
        EXPECT_EQ(gt_hex(r.ev32(208 + 4 * k)), gt_hex(at[k]));
    }
    EXPECT_EQ(r.step(), 12);
}

TEST(St021Phase1, OpenEntriesUseTheirRegisters) {
    const struct {
        uint32_t entry, name, handle;
        // Offset 180 is the second handle's place, 176 + 4, so three files remain from that entry;
        // 184 leaves two and 188 leaves one.
        size_t files;
    } rows[] = {{0x0609B704u, 0x06092B3Cu, 180, 3},
                {0x0609B744u, 0x06092B14u, 184, 2},
                {0x0609B782u, 0x06092B20u, 188, 1}};
    for (const auto &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        rig r;
        r.phase(0, 11);
        r.f.put32(w.name, 0x06091234u);
        r.f.stub(k0::F_0600920C, [](sh2_ctx &c) { c.r[0] = 0x0600B0B0u; });
        r.f.c.r[0] = 96;
        r.f.c.r[3] = EV;
        // The entries expect the name entry's address in R4 and the handle's offset within the
        // record in R8, with the record itself in R3.
        r.f.c.r[4] = w.name;
        r.f.c.r[8] = w.handle;
        r.run(w.entry);
        const auto opens = calls_to(r.f, k0::F_0600920C);
        ASSERT_EQ(opens.size(), w.files);
        EXPECT_EQ(gt_hex(opens[0].r[4]), "06091234");
        EXPECT_EQ(gt_hex(r.ev32(w.handle)), "0600B0B0");
        EXPECT_EQ(r.step(), 12);
    }
}

TEST(St021Phase1, PollsThenClosesRegistersAndInstalls) {
    for (int pending = 0; pending < 4; ++pending) {
        SCOPED_TRACE(testing::Message()
                     << "read " << pending + 1 << " running: the polls stop there, nothing closed");
        rig r;
        r.phase(1, 12);
        int n = 0;
        // A result of 1 means that a read has finished. Despite its name, pending counts the
        // finished reads: with 2, the first two polls return 1, the third returns 0 and the fourth
        // is never made.
        r.f.stub(k0::F_060092C2, [&](sh2_ctx &c) { c.r[0] = n++ < pending ? 1 : 0; });
        r.frame_after7();
        EXPECT_EQ(r.count(k0::F_060092C2), (size_t)pending + 1);
        EXPECT_EQ(r.count(k0::F_06009362), 0u);
        EXPECT_EQ(r.step(), 12);
    }
    rig r;
    r.phase(1, 12);
    r.f.stub(k0::F_060092C2, [](sh2_ctx &c) { c.r[0] = 1; });
    for (uint32_t k = 0; k < 4; ++k) {
        r.f.put32(EV + 176 + 4 * k, 0x0600C000u + k);
        r.f.put32(EV + 208 + 4 * k, 0x00258000u + 0x1000 * k);
    }
    // Distinct directory slots per kind entry, and distinct palette sources per directory entry.
    for (uint32_t kind : {10u, 30u, 20u, 23u})
        for (uint32_t n = 0; n < 3; ++n)
            r.f.put16(game::KINDS + 14 * kind + 2 + 4 * n, 0xFF00u + 4 * kind + n);
    for (uint32_t e : {28u, 29u, 26u, 19u, 20u, 32u, 33u})
        r.f.put32(game::RES_DIR + 16 * e + 12, 0x06080000u + 0x100 * e);
    r.frame_after7();
    const auto polls = calls_to(r.f, k0::F_060092C2);
    const auto closes = calls_to(r.f, k0::F_06009362);
    ASSERT_EQ(polls.size(), 4u);
    ASSERT_EQ(closes.size(), 4u);
    for (uint32_t k = 0; k < 4; ++k) {
        EXPECT_EQ(gt_hex(polls[k].r[4]), gt_hex(0x0600C000u + k));
        EXPECT_EQ(gt_hex(closes[k].r[4]), gt_hex(0x0600C000u + k));
    }
    const auto track = calls_to(r.f, k0::F_06008714);
    ASSERT_EQ(track.size(), 1u);
    EXPECT_EQ(track[0].r[4], 5u);
    EXPECT_EQ(track[0].r[5], 15u);
    const auto reg = calls_to(r.f, game::F_06060CFE);
    ASSERT_EQ(reg.size(), 4u);
    const uint32_t kinds[4] = {10, 30, 20, 23};
    for (uint32_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(kinds[k]);
        EXPECT_EQ(gt_hex(reg[k].r[4]), gt_hex(0x00258000u + 0x1000 * k));
        for (uint32_t n = 0; n < 3; ++n)
            EXPECT_EQ(gt_hex(reg[k].r[5 + n]), gt_hex(0xFFFFFF00u + 4 * kinds[k] + n))
                << "sign-extended slot " << n;
    }
    struct colours {
        uint32_t entry, add, first;
    };
    // The first colour is 1024 plus a running palette offset that grows by 16: 656 gives 1680 and
    // 752 gives 1776. Entries 32 and 33 take their colours 96 bytes into the data.
    const colours pal[7] = {{28, 0, 1680}, {29, 0, 1696},  {26, 0, 1712}, {19, 0, 1728},
                            {20, 0, 1744}, {32, 96, 1760}, {33, 96, 1776}};
    const auto pals = calls_to(r.f, game::F_06063B00);
    ASSERT_EQ(pals.size(), 7u);
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(pal[k].entry);
        EXPECT_EQ(gt_hex(pals[k].r[4]), gt_hex(0x06080000u + 0x100 * pal[k].entry + pal[k].add));
        EXPECT_EQ(pals[k].r[5], pal[k].first);
        EXPECT_EQ(pals[k].r[6], 15u);
    }
    const auto params = calls_to(r.f, game::F_060620D0);
    ASSERT_EQ(params.size(), 4u);
    // Each row is a kind followed by its palette offsets. Kind 30 has a single palette, so its
    // second offset is 0, and kind 20 carries on directly at 704.
    const uint32_t want[4][4] = {{10, 656, 672, 0}, {30, 688, 0, 0}, {20, 704, 720, 0}, {23, 736, 752, 0}};
    for (int k = 0; k < 4; ++k)
        for (int n = 0; n < 4; ++n) EXPECT_EQ(params[k].r[4 + n], want[k][n]) << k << " R" << 4 + n;
    // 752 + 16 = 768: the offset is advanced after the last palette as well.
    EXPECT_EQ(r.f.get16(FRAME + 2), 768u) << "the last offset kept";
    // The calls in their order: registrations after the track, palettes before each kind's parameters.
    std::vector<uint32_t> seq;
    for (uint32_t a : r.order)
        if (a != k0::F_060092C2 && a != k0::F_06009362) seq.push_back(a);
    const uint32_t P = game::F_06063B00, K = game::F_060620D0, R = game::F_06060CFE;
    EXPECT_EQ(seq, (std::vector<uint32_t>{k0::F_06008714, R, R, R, R, P, P, K, P, K, P, P, K, P, P, K}));
    EXPECT_EQ(r.step(), 13);
}

TEST(St021Phase1, MidStepTwelveEntries) {
    struct row {
        uint32_t entry;
        size_t closes, registers, palettes, params;
        uint32_t p;  // the palette offset in the frame at the entry
    };
    // Each row counts the calls still to come from its entry. The first entry lies behind the
    // first close, so 3 of 4 remain; the last one has all palettes behind it and only kind 23's
    // parameter call ahead.
    const row rows[] = {
        {0x0609B854u, 3, 4, 7, 4, 0},   {0x0609B858u, 2, 4, 7, 4, 0},   {0x0609B866u, 1, 4, 7, 4, 0},
        {0x0609B884u, 0, 4, 7, 4, 0},   {0x0609B898u, 0, 3, 7, 4, 0},   {0x0609B8B6u, 0, 2, 7, 4, 0},
        {0x0609B8CAu, 0, 1, 7, 4, 0},   {0x0609B8E8u, 0, 0, 7, 4, 656}, {0x0609B8FEu, 0, 0, 6, 4, 656},
        {0x0609B91Au, 0, 0, 5, 3, 656}, {0x0609B998u, 0, 0, 4, 3, 688}, {0x0609B9A4u, 0, 0, 4, 2, 688},
        {0x0609B9DCu, 0, 0, 2, 1, 704}, {0x0609BA12u, 0, 0, 0, 1, 736},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        rig r;
        r.phase(0, 12);
        r.f.put16(FRAME + 2, w.p);
        // Skipped code would have left values in registers, so they are supplied per entry: R0 an
        // offset, R3 the next routine to call, and R4 to R6 its arguments. A changed register use
        // in step 12 has to be matched here.
        r.f.c.r[0] = w.entry == 0x0609B854u   ? 180
                     : w.entry == 0x0609BA12u ? 736
                     : w.entry == 0x0609B91Au ? 656
                                              : 96;
        r.f.c.r[2] = game::F_06063B00;
        r.f.c.r[3] = w.entry == 0x0609BA12u   ? game::F_060620D0
                     : w.entry >= 0x0609B884u ? game::F_06060CFE
                                              : k0::F_06009362;
        r.f.c.r[4] = w.entry == 0x0609B854u ? EV : game::RES_DIR + 16 * 29;
        r.f.c.r[5] = w.entry == 0x0609B8B6u ? game::KINDS + 14 * 20 + 2 : 1024;
        r.f.c.r[6] = w.entry == 0x0609B8CAu ? game::KINDS + 14 * 23 + 6 : w.entry == 0x0609BA12u ? 736 : 15;
        r.f.c.r[7] = 0;
        r.run(w.entry);
        EXPECT_EQ(r.count(k0::F_06009362), w.closes);
        EXPECT_EQ(r.count(game::F_06060CFE), w.registers);
        EXPECT_EQ(r.count(game::F_06063B00), w.palettes);
        EXPECT_EQ(r.count(game::F_060620D0), w.params);
        const auto params = calls_to(r.f, game::F_060620D0);
        ASSERT_FALSE(params.empty());
        // Whatever the entry, the run must end with kind 23 at offsets 736 and 752, which shows
        // that the frame's palette offset was picked up correctly on the way.
        EXPECT_EQ(params.back().r[4], 23u);
        EXPECT_EQ(params.back().r[5], 736u);
        EXPECT_EQ(params.back().r[6], 752u);
        EXPECT_EQ(r.step(), 13);
    }
}

TEST(St021Phase1, StepThirteenEndsThePhase) {
    rig r;
    r.phase(1, 13);
    r.frame_after7();
    EXPECT_EQ(r.f.get8(PHASE), 0u);
    EXPECT_EQ(r.count(game::F_060625CC), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(LIMIT_L)), "01800000");
    EXPECT_EQ(gt_hex(r.f.get32(LIMIT_R)), "06000000");
    EXPECT_EQ(r.step(), 14);
    // The phase byte is set to 1 again while the step stays at 14, just past the table, so a phase
    // that has ended does not start over by itself.
    r.f.put8(PHASE, 1);
    r.frame_after7();
    EXPECT_TRUE(r.order.empty()) << "step 14: nothing";
}

}  // namespace
