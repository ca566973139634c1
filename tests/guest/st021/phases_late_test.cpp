// The event routine's scene part, phases 7 to 5: phase 7's load completion and closing steps, phase 6's
// halt of the group and the arrival in slot 8, phase 5's arrival in slot 7 and its countdown.
#include <functional>

#include "phases_rig.h"

namespace {

using namespace ph;

// Guest address of phase 7's load poll. A run from here goes through the poll, then phase 7's step
// dispatch, and on into phase 6's head if the phase byte is not 7.
constexpr uint32_t LOAD_POLL = 0x06099B48u;

// Phase 7's step dispatch reached from its load poll with a read still pending (no file polled).
void phase7_frame(rig &r) {
    // A non-zero pending word blocks the completion path, which would otherwise store 0xFF in EV +
    // 8 and register the load. The tests can therefore set the load state themselves. A file count
    // of 0 keeps the poll callee from being called.
    r.f.put32(FRAME + 8, 1);
    r.f.put32(FRAME + 12, 0);
    r.f.put8(EV + 9, 0);
    r.run(LOAD_POLL);
}

// Each row scripts the poll results and enters at the poll. A pending file does not cut the loop
// short: with results 1, 0, 1 three polls are made, no file is closed and EV + 8 stays 1. Closing,
// the 0xFF mark, the registration and the track call happen together, in the frame where no read
// is pending.
TEST(St021Phase7, LoadPollClosesAndRegistersOnlyWhenEveryReadIsDone) {
    struct row {
        const char *name;
        uint8_t files;
        std::vector<uint32_t> polls;  // the poll results, in order
        bool complete;
    };
    const row rows[] = {
        {"no files: complete at once", 0, {}, true},
        {"a negative count: complete at once", 0xFF, {}, true},
        {"one of three pending: all polled, none closed", 3, {1, 0, 1}, false},
        {"the first pending: the others still polled", 3, {0, 1, 1}, false},
        {"all three done", 3, {1, 1, 1}, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        size_t n = 0;
        // Hands out the scripted results in order. Past the end it reports "done" rather than
        // reading outside the vector, so surplus polls show up as a wrong call count.
        r.f.stub(k0::F_060092C2, [&](sh2_ctx &c) { c.r[0] = n < w.polls.size() ? w.polls[n++] : 1; });
        // With phase 0 neither phase 7's steps nor a later head run, so the calls recorded come
        // from the poll.
        r.phase(0, 9);
        r.f.put8(EV + 8, 1);
        // The count is a signed byte: 0xFF is -1 and must behave like 0 files, not like 255.
        r.f.put8(EV + 9, w.files);
        r.f.put32(EV + 44, 0x00080808u);
        // One handle word per file from EV + 176 on. Distinct values let the poll and close checks
        // tell the files and their order apart.
        for (uint32_t i = 0; i < 3; ++i) r.f.put32(EV + 176 + 4 * i, 0x0600A000u + i);
        r.f.put32(FRAME + 8, 0);
        r.f.put32(FRAME + 12, 0);
        r.run(LOAD_POLL);
        const auto polls = calls_to(r.f, k0::F_060092C2);
        ASSERT_EQ(polls.size(), w.polls.size());
        for (size_t i = 0; i < polls.size(); ++i) {
            EXPECT_EQ(gt_hex(polls[i].r[4]), gt_hex(0x0600A000u + (uint32_t)i));
            EXPECT_EQ(polls[i].r[5], 0u);
        }
        const auto closes = calls_to(r.f, k0::F_06009362);
        EXPECT_EQ(closes.size(), w.complete ? w.polls.size() : 0u);
        for (size_t i = 0; i < closes.size(); ++i)
            EXPECT_EQ(gt_hex(closes[i].r[4]), gt_hex(0x0600A000u + (uint32_t)i));
        // 0xFF means that the load is done; step 1 of phase 7 waits for this value.
        EXPECT_EQ(r.f.get8(EV + 8), w.complete ? 0xFFu : 1u);
        const auto reg = calls_to(r.f, game::F_0606327A);
        ASSERT_EQ(reg.size(), w.complete ? 1u : 0u);
        if (w.complete) {
            EXPECT_EQ(gt_hex(reg[0].r[4]), gt_hex(EV));
            EXPECT_EQ(gt_hex(reg[0].r[5]), "00080808");
            const auto track = calls_to(r.f, k0::F_06008714);
            ASSERT_EQ(track.size(), 1u);
            EXPECT_EQ(track[0].r[4], 6u);
            EXPECT_EQ(track[0].r[5], 15u);
        }
    }
}

// Each row starts with a fresh rig at the given step, changes what it needs through set, runs one
// frame and checks the next step and the effects. Rows come in pairs where it matters, one that
// meets the condition and one that just misses it. Step 5 goes directly to 7, as step 6 has no
// code.
TEST(St021Phase7, StepMachine) {
    struct row {
        const char *name;
        int8_t step;
        std::function<void(rig &)> set;
        int8_t next;
        std::function<void(rig &)> check;
    };
    const auto none = [](rig &) {};
    const row rows[] = {
        {"0: a busy fixed actor waits", 0, [](rig &r) { r.busy = 3; }, 0,
         [](rig &r) { EXPECT_EQ(r.cmd(0), 0); }},
        {"0: the party gets command 7", 0, none, 1,
         [](rig &r) {
             for (uint32_t s : PARTY) EXPECT_EQ(r.cmd(s), 7) << s;
         }},
        {"1: the load still running", 1, [](rig &r) { r.f.put8(EV + 8, 1); }, 1,
         [](rig &r) { EXPECT_EQ(r.count(game::F_06062BC4), 0u); }},
        {"1: the load done: the party completed left of the screen", 1,
         [](rig &r) {
             r.f.put8(EV + 8, 0xFF);
             // The party is placed from the left screen edge: 768 - 512 = 256.0 is the X expected
             // in the call, well outside the view.
             r.f.put32(EDGE_L, 0x03000000u);
             r.f.put32(EV + 76, 5);
         },
         2,
         [](rig &r) {
             const auto c = calls_to(r.f, game::F_06062BC4);
             ASSERT_EQ(c.size(), 1u);
             EXPECT_EQ(gt_hex(c[0].r[4]), "01000000");
             EXPECT_EQ(gt_hex(c[0].r[5]), "00600000");
             EXPECT_EQ(r.ev32(76), 0u);
         }},
        {"2: camera there and member 1 done", 2, [](rig &r) { r.f.put32(FRAME + 64, 1); }, 3, none},
        {"2: camera there, member 1 not done", 2, [](rig &r) { r.f.put32(FRAME + 64, 2); }, 2, none},
        {"2: member 1 done, camera short", 2,
         [](rig &r) {
             // The word at FRAME + 64 is where the head keeps the command result of party member 1
             // (68 - 4 * 1). The step wants exactly 1 there, as the neighbouring row with 2 shows.
             r.f.put32(FRAME + 64, 1);
             // Overrides the camera position set for every row; 4 is a tiny fraction above 0.0,
             // far from the goal of 512.0.
             r.f.put32(EV + 68, 4);
         },
         2, none},
        {"3: messages 22 to 26", 3, none, 4,
         [](rig &r) {
             EXPECT_EQ(r.messages(), (std::vector<uint32_t>{22, 23, 24, 25, 26}));
         }},
        {"3: busy", 3, [](rig &r) { r.busy = 1; }, 3, [](rig &r) { EXPECT_TRUE(r.messages().empty()); }},
        {"4: queue not empty", 4, [](rig &r) { r.head = 22; }, 4,
         [](rig &r) { EXPECT_EQ(r.count(game::F_06064BD6), 0u); }},
        {"4: only the low 16 bits count", 4, [](rig &r) { r.head = 0x00050000u; }, 5,
         [](rig &r) {
             // The queue head 0x00050000 has zero low 16 bits and so counts as empty. A test of
             // the full word would wait here.
             const auto c = calls_to(r.f, game::F_06064BD6);
             ASSERT_EQ(c.size(), 1u);
             EXPECT_EQ(c[0].r[4], 3u);
             EXPECT_EQ(c[0].r[5], 24u);
         }},
        {"5: current message running", 5, [](rig &r) { r.current = 3; }, 5, none},
        {"5: next stage 4: message 27", 5, [](rig &r) { r.f.put8(k0::STORY_NEXT, 4); }, 7,
         [](rig &r) { EXPECT_EQ(r.messages(), std::vector<uint32_t>{27}); }},
        {"5: next stage 7: slots 2 and 1 command 31, message 28", 5,
         [](rig &r) { r.f.put8(k0::STORY_NEXT, 7); }, 7,
         [](rig &r) {
             // STORY_NEXT selects the closing message: 4 gives 27, 7 gives 28 and 10 gives 29.
             // With 7, slots 2 and 1 also get a command; a value such as 5 sends nothing, but the
             // step still goes on to 7.
             EXPECT_EQ(r.messages(), std::vector<uint32_t>{28});
             EXPECT_EQ(r.cmd(2), 31);
             EXPECT_EQ(r.cmd(1), 31);
         }},
        {"5: next stage 10: message 29", 5, [](rig &r) { r.f.put8(k0::STORY_NEXT, 10); }, 7,
         [](rig &r) { EXPECT_EQ(r.messages(), std::vector<uint32_t>{29}); }},
        {"5: next stage 5: no message", 5, [](rig &r) { r.f.put8(k0::STORY_NEXT, 5); }, 7,
         [](rig &r) { EXPECT_TRUE(r.messages().empty()); }},
        {"7: the queue empty: last commands", 7, none, 8,
         [](rig &r) {
             EXPECT_EQ(r.cmd(0), 23);
             for (int i = 1; i <= 5; ++i) EXPECT_EQ(r.cmd(PARTY[i]), 9) << i;
             // Loads the countdown that step 8 works off, one per frame.
             EXPECT_EQ(r.ev32(52), 160u);
         }},
        {"7: the queue busy", 7, [](rig &r) { r.head = 29; }, 7, none},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.phase(7, (uint8_t)w.step);
        // By default the camera stands at its goal, so a row that needs it elsewhere has to say
        // so. set runs after these stores for that reason.
        r.f.put32(EV + 56, 0x02000000u);
        r.f.put32(EV + 68, 0x02000000u);
        w.set(r);
        phase7_frame(r);
        EXPECT_EQ(r.step(), w.next);
        w.check(r);
        EXPECT_TRUE(r.stepped().empty()) << "the phase-6 head does not run in phase 7";
    }
}

// The timer is decremented before it is tested: after 159 frames it is 1 and nothing has happened,
// and the 160th frame writes the end byte and moves to step 9. The mark byte is preset to 0x55, so
// difficulty 0 is seen to leave it alone rather than to write 0.
TEST(St021Phase7, EndByteAfter160FramesAndTheMarkByDifficulty) {
    for (uint8_t difficulty : {0, 2}) {
        SCOPED_TRACE(difficulty);
        rig r;
        r.phase(7, 8);
        r.f.put32(EV + 52, 160);
        r.f.put8(k0::DIFFICULTY, difficulty);
        r.f.put8(k0::STORY_MARK_E6, 0x55);
        for (int n = 1; n < 160; ++n) phase7_frame(r);
        EXPECT_EQ(r.f.get8(k0::STORY_END), 0u);
        EXPECT_EQ(r.step(), 8);
        phase7_frame(r);
        EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
        EXPECT_EQ(r.f.get8(k0::STORY_MARK_E6), difficulty ? 1u : 0x55u);
        EXPECT_EQ(r.step(), 9);
    }
}

// Values that match no phase 7 step must fall out of its dispatch and reach phase 6's head, seen
// by its seven command steps. None of them is a working step of phase 6 either. 0x80 and 0xFF are
// negative as signed bytes, so they also cover the lower end of the comparison.
TEST(St021Phase7, StepsWithoutCodeGoOnToPhase6) {
    for (uint8_t step : {6, 9, 10, 0x80, 0xFF}) {
        SCOPED_TRACE((int)step);
        rig r;
        r.phase(6, step);
        r.f.put8(EV + 8, 0xFF);
        r.f.put32(FRAME + 8, 1);
        r.run(LOAD_POLL);
        EXPECT_EQ(r.step(), (int8_t)step);
        EXPECT_TRUE(r.order.empty()) << "no callee but the phase-6 head's command steps";
        EXPECT_EQ(r.stepped().size(), 7u);
    }
}

// Enters between the compare and the branch for step 7. The branch relies on T, and the compares
// after it on R0, not on a fresh read of the step byte. The second run continues from the first:
// step 7 loaded 160, and step 8 takes it to 159.
TEST(St021Phase7, EntryAtTheStep7TestUsesItsRegisters) {
    rig r;
    r.phase(7, 8);
    r.f.put32(EV + 52, 5);
    r.f.c.r[0] = 7;
    r.f.c.t = 1;
    r.run(0x06099BCAu);
    EXPECT_EQ(r.step(), 8) << "T set: step 7's code, whatever the byte";
    EXPECT_EQ(r.ev32(52), 160u);
    r.f.c.r[0] = 8;
    r.f.c.t = 0;
    r.run(0x06099BCAu);
    EXPECT_EQ(r.ev32(52), 159u) << "R0 = 8: step 8 counts";
}

// ---- Phase 6 -------------------------------------------------------------------------------------

TEST(St021Phase6, HeadRunsSevenCommandSteps) {
    rig r;
    r.phase(6, 9);
    // Results of 100 plus the slot make every frame word traceable: slot 8 returns 108, expected
    // at FRAME + 40, apart from the party's words at 68 down to 48.
    for (int i = 0; i < 32; ++i) r.slot_result[i] = 100 + i;
    r.frame_after7();
    EXPECT_EQ(r.stepped(), (std::vector<uint32_t>{0, PARTY[1], PARTY[2], PARTY[3], PARTY[4], PARTY[5], 8}));
    const auto steps = calls_to(r.f, st021::F_0609BA5E);
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(gt_hex(steps[i].r[5]), gt_hex(EV));
        // The third argument is the party index for the six members and 255 for slot 8, which is
        // not in the party.
        EXPECT_EQ(steps[i].r[6], i < 6 ? (uint32_t)i : 255u);
    }
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(r.fw(68 - 4 * i), 100u + PARTY[i]) << i;
    EXPECT_EQ(r.fw(40), 108u);
    EXPECT_TRUE(r.order.empty()) << "step 9 has no code";
}

// Step 0 looks through slots 9 to 13 and stops whoever is there. The timer for step 1 is 96 if a
// task was obtained for an actor and 16 otherwise, so a failed allocation waits no longer than an
// empty scene. The mark needs both an empty group and a difficulty other than 0.
TEST(St021Phase6, HaltTheGroup) {
    struct row {
        const char *name;
        std::vector<uint32_t> present;
        uint8_t difficulty;
        bool task_free;
        uint32_t timer;
        uint8_t mark;
    };
    const row rows[] = {
        {"nobody in 9 to 13: timer 16, the mark set", {}, 1, true, 16, 1},
        {"nobody, difficulty 0: no mark", {}, 0, true, 16, 0x55},
        {"slot 12 present: no mark, a task, timer 96", {12}, 1, true, 96, 0x55},
        {"slots 9 and 13 without free records: timer 16", {9, 13}, 2, false, 16, 0x55},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.phase(6, 0);
        r.f.put8(k0::DIFFICULTY, w.difficulty);
        r.f.put8(k0::STORY_MARK_E9, 0x55);
        const uint32_t task = 0x060CA000u;
        // 0xEE throughout the block shows which fields the set-up writes. The zeros expected below
        // must be real stores, and the word at task + 4 must still be 0xEEEEEEEE.
        r.f.fill(task, task + 384, 0xEE);
        r.f.put32(LIMIT_L, 0x00123000u);
        // The 3 returned here has to turn up as the allocator's third argument, which shows that
        // one call's result is passed on to the other.
        r.f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        r.f.stub(k0::F_06009478, [&](sh2_ctx &c) { c.r[0] = w.task_free ? task : 0; });
        for (uint32_t s : w.present) {
            r.place(s);
            const uint32_t a = actor(s);
            r.f.put32(a + act::X, 0x01230000u);
            r.f.put32(a + act::DEPTH, 0x00600000u);
            r.f.put8(a + act::FACING, 1);
            r.f.put16(a + act::DEPTH_BIAS, 0x1111);
            r.f.put16(a + act::SCALE, 0x0120);
            r.f.put8(a + act::BIT, 9);
        }
        r.frame_after7();
        EXPECT_EQ(r.step(), 1);
        EXPECT_EQ(r.ev32(52), w.timer);
        EXPECT_EQ(r.f.get32(LIMIT_L), 0u);
        // The halt opens the scene to both sides: the left limit goes to 0 and the right one to
        // 28672.0.
        EXPECT_EQ(gt_hex(r.f.get32(LIMIT_R)), "70000000");
        EXPECT_EQ(r.f.get8(k0::STORY_MARK_E9), w.mark);
        const auto stands = calls_to(r.f, game::F_0606AA00);
        ASSERT_EQ(stands.size(), w.present.size());
        for (size_t i = 0; i < w.present.size(); ++i) {
            const uint32_t a = actor(w.present[i]);
            EXPECT_EQ(gt_hex(stands[i].r[4]), gt_hex(a));
            EXPECT_EQ(r.f.get16(a + act::POINTS), 0xFFFFu);
            EXPECT_EQ(r.f.get8(a + act::REACTION), 22u);
            EXPECT_EQ(r.f.get8(a + act::BOX_MASK), 0xFFu);
        }
        if (!w.present.empty()) {
            // The stub gives out the same block for every request, so the contents checked below
            // are those of the last actor. With failed allocations the frame word is 0, yet the
            // actors were still halted above.
            EXPECT_EQ(gt_hex(r.fw(76)), gt_hex(w.task_free ? task : 0)) << "the last task in the frame";
            EXPECT_EQ(gt_hex(r.fw(92)), gt_hex(actor(w.present.back())));
        }
        const auto allocs = calls_to(r.f, k0::F_06009478);
        ASSERT_EQ(allocs.size(), w.present.size());
        for (const call_rec &c : allocs) {
            EXPECT_EQ(c.r[4], 176u);
            EXPECT_EQ(c.r[5], 528u);
            EXPECT_EQ(c.r[6], 3u);
            EXPECT_EQ(gt_hex(c.r[7]), gt_hex(game::F_0607D306));
        }
        if (w.task_free && !w.present.empty()) {
            const uint32_t a = actor(w.present.back());
            EXPECT_EQ(gt_hex(r.f.get32(task + 8)), gt_hex(a));
            EXPECT_EQ(gt_hex(r.f.get32(task + 124)), "01230000");
            EXPECT_EQ(r.f.get32(task + 128), 0u);
            // The depth is copied one unit of the 16.16 value smaller: 0x00600000 becomes
            // 0x005FFFFF. X, scale, depth bias, facing and the bit number are copied unchanged.
            EXPECT_EQ(gt_hex(r.f.get32(task + 132)), "005FFFFF");
            EXPECT_EQ(r.f.get16(task + 160), 5216u);
            EXPECT_EQ(r.f.get16(task + 164), 0x0120u);
            EXPECT_EQ(r.f.get16(task + 174), 0x1111u);
            EXPECT_EQ(r.f.get16(task + 176), 0u);
            EXPECT_EQ(r.f.get16(task + 180), 48u);
            EXPECT_EQ(r.f.get8(task + 187), 1u);
            EXPECT_EQ(r.f.get8(task + 259), 9u);
            EXPECT_EQ(r.f.get8(task + 261), 0u);
            EXPECT_EQ(r.f.get32(task + 4), 0xEEEEEEEEu) << "the run header is the allocator's";
        }
    }
}

// First the busy wait of step 0, then steps 1 to 4. The frames build on one another: the spawn
// sets the goal, reaching it sends the party and message 30, the empty queue sends slot 8 its
// command, and a negative result of that command switches the phase.
TEST(St021Phase6, ArrivalOfSlot8AndTheSwitchToPhase7) {
    rig r;
    r.phase(6, 0);
    r.busy = 2;
    r.f.put32(LIMIT_R, 0x00400000u);
    r.frame_after7();
    EXPECT_EQ(r.step(), 0) << "a busy fixed actor: no halt";
    EXPECT_EQ(gt_hex(r.f.get32(LIMIT_R)), "00400000");
    r.busy = 0;
    // The spawned actor ends up 1.0 to the right of the requested X. That separates code that
    // reads the actor's own position from code that reuses the request.
    r.spawn_dx = 0x00010000u;
    r.phase(6, 1);
    r.f.put32(EV + 52, 16);
    r.f.put32(EDGE_R, 0x02000000u);
    r.f.put8(game::SPAWN + 1, 0x77);
    r.f.put8(game::SPAWN + 6, 0x77);
    r.f.put16(game::SPAWN + 8, 0x7777);
    // The timer of 16 is counted down first and tested for zero after, so 15 frames bring no
    // spawn.
    for (int n = 1; n < 16; ++n) r.frame_after7();
    EXPECT_EQ(r.count(game::F_060620F6), 0u);
    r.frame_after7();
    const auto sp = calls_to(r.f, game::F_060620F6);
    ASSERT_EQ(sp.size(), 1u) << "the actor comes in the 16th frame";
    EXPECT_EQ(sp[0].r[4], 10u);
    EXPECT_EQ(sp[0].r[5], 8u);
    // The request lies 192.0 beyond the right screen edge: 512 + 192 = 704.0. The actor then
    // stands at 705.0, and the goal is 705 - 48 = 657.0, or 0x02910000.
    EXPECT_EQ(gt_hex(sp[0].r[6]), "02C00000");
    EXPECT_EQ(sp[0].r[7], 0u);
    EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u);
    EXPECT_EQ(r.f.get8(game::SPAWN + 6), 1u);
    EXPECT_EQ(r.f.get16(game::SPAWN + 8), 0u);
    EXPECT_EQ(r.f.get8(actor(8) + act::ACTION), 1u);
    EXPECT_EQ(r.f.get8(actor(8) + act::FACING), 1u);
    EXPECT_EQ(gt_hex(r.fw(92)), gt_hex(actor(8)));
    EXPECT_EQ(gt_hex(r.ev32(56)), "02910000") << "48.0 left of where the actor stands";
    EXPECT_EQ(r.step(), 2);

    r.f.put32(EV + 76, 5);
    r.frame_after7();
    EXPECT_EQ(r.step(), 2) << "the camera on its way";
    EXPECT_EQ(r.ev32(76), 5u);
    r.f.put32(EV + 68, 0x02910000u);  // the camera arrives
    // Clears the actor word left by the previous step. Step 2 must fetch slot 8's actor again, as
    // a frame word does not reliably last from one frame to the next.
    r.f.put32(FRAME + 92, 0);
    r.frame_after7();
    EXPECT_EQ(gt_hex(r.fw(92)), gt_hex(actor(8)));
    EXPECT_EQ(r.ev32(76), 0u);
    for (uint32_t s : {0u, 1u, 2u}) {
        EXPECT_EQ(gt_hex(r.param(s)), "02C10000") << s;
        EXPECT_EQ(r.cmd(s), 2) << s;
    }
    EXPECT_EQ(r.messages(), std::vector<uint32_t>{30});
    EXPECT_EQ(r.step(), 3);
    r.head = 30;
    r.frame_after7();
    EXPECT_EQ(r.step(), 3);
    r.head = 0;
    r.frame_after7();
    EXPECT_EQ(r.cmd(8), 18);
    EXPECT_EQ(r.step(), 4);
    // A result of 0 or 1 keeps the phase at 6; the negative one below ends it.
    for (int32_t res : {0, 1}) {
        r.slot_result[8] = res;
        r.frame_after7();
        EXPECT_EQ(r.f.get8(PHASE), 6u) << res;
    }
    r.slot_result[8] = -1;
    r.frame_after7();
    EXPECT_EQ(r.f.get8(PHASE), 7u);
    // Phases 6 and 7 share the step byte, so phase 7 is entered at its own step 5, the choice of
    // the closing message, and not at step 0.
    EXPECT_EQ(r.step(), 5);
    EXPECT_EQ(r.stepped().size(), 7u) << "phase 5's head does not run in the frame of the switch";
}

TEST(St021Phase6, StepsFiveAndAboveRunOnlyTheHead) {
    rig r;
    r.phase(6, 5);
    r.frame_after7();
    EXPECT_TRUE(r.order.empty());
    EXPECT_EQ(r.stepped().size(), 7u);
}

// ---- Phase 5 -------------------------------------------------------------------------------------

TEST(St021Phase5, ArrivalOfSlot7) {
    rig r;
    r.phase(5, 0);
    r.busy = 6;
    r.frame_after7();
    EXPECT_EQ(r.step(), 0);
    EXPECT_EQ(r.count(game::F_060620F6), 0u);
    EXPECT_EQ(r.stepped(), (std::vector<uint32_t>{0, PARTY[1], PARTY[2], PARTY[3], PARTY[4], PARTY[5], 7}));

    r.busy = 0;
    // As in phase 6, the actor stands 1.0 right of the request, so the party's target of 769.0 can
    // only come from the actor itself.
    r.spawn_dx = 0x00010000u;
    r.f.put32(EDGE_R, 0x02000000u);
    // This goal of 384.0 has to be saved in EV + 156 before the new one is stored; step 3 brings
    // it back.
    r.f.put32(EV + 56, 0x01800000u);
    r.f.put8(game::SPAWN + 1, 0x77);
    r.f.put8(game::SPAWN + 6, 0x77);
    r.f.put16(game::SPAWN + 8, 0x7777);
    r.frame_after7();
    EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u);
    EXPECT_EQ(r.f.get8(game::SPAWN + 6), 1u);
    EXPECT_EQ(r.f.get16(game::SPAWN + 8), 0u);
    EXPECT_EQ(gt_hex(r.fw(92)), gt_hex(actor(7)));
    const auto sp = calls_to(r.f, game::F_060620F6);
    ASSERT_EQ(sp.size(), 1u);
    EXPECT_EQ(sp[0].r[4], 14u);
    EXPECT_EQ(sp[0].r[5], 7u);
    // The request is 512 + 256 = 768.0, beyond the right screen edge. The actor stands at 769.0,
    // and the new goal is 769 - 64 = 705.0, or 0x02C10000.
    EXPECT_EQ(gt_hex(sp[0].r[6]), "03000000");
    EXPECT_EQ(sp[0].r[7], 0u);
    EXPECT_EQ(r.f.get8(actor(7) + act::FACING), 1u);
    for (uint32_t s : PARTY) {
        EXPECT_EQ(gt_hex(r.param(s)), "03010000") << "where the actor stands: " << s;
        EXPECT_EQ(r.cmd(s), 2) << s;
    }
    EXPECT_EQ(gt_hex(r.ev32(156)), "01800000");
    EXPECT_EQ(gt_hex(r.f.get32(LIMIT_R)), "04800000");
    EXPECT_EQ(gt_hex(r.ev32(56)), "02C10000");
    EXPECT_EQ(r.step(), 1);

    r.frame_after7();
    EXPECT_TRUE(r.messages().empty()) << "the camera is not there yet";
    r.f.put32(EV + 68, 0x02C10000u);
    r.frame_after7();
    EXPECT_EQ(r.messages(), std::vector<uint32_t>{21});
    r.head = 21;
    // A stale parameter for slot 7; the 0 expected below proves that the step clears it before the
    // actor acts on command 22.
    r.f.put32(EV + 108, 9);
    r.frame_after7();
    EXPECT_EQ(r.step(), 2) << "message 21 still shown";
    EXPECT_EQ(r.cmd(7), 0);
    r.head = 0;
    r.frame_after7();
    EXPECT_EQ(r.cmd(7), 22);
    EXPECT_EQ(r.param(7), 0u);
    EXPECT_EQ(r.ev32(52), 64u);
    EXPECT_EQ(r.step(), 3);
}

// Enters step 3 behind the head with R2 as slot 7's command result. A negative R2 means that the
// slot is empty, and only then does the timer run; 0 and 1 both leave it alone, even at 1. The
// frame that takes 1 to 0 also copies the saved goal back and moves to step 4.
TEST(St021Phase5, CountdownRunsOnlyWhileSlot7IsEmpty) {
    struct row {
        const char *name;
        uint32_t r2, timer;
        uint32_t timer_after;
        int8_t step_after;
    };
    const row rows[] = {
        {"slot 7 present (0)", 0, 5, 5, 3},
        {"slot 7 present (1)", 1, 1, 1, 3},
        {"empty: counts", 0xFFFFFFFFu, 5, 4, 3},
        {"empty: the last frame restores the goal", 0xFFFFFFFFu, 1, 0, 4},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.phase(0, 3);
        r.f.put32(EV + 52, w.timer);
        r.f.put32(EV + 56, 0x05000000u);
        r.f.put32(EV + 156, 0x01000000u);
        r.f.c.r[2] = w.r2;
        r.run(0x0609A488u);
        EXPECT_EQ(r.ev32(52), w.timer_after);
        EXPECT_EQ(r.step(), w.step_after);
        EXPECT_EQ(gt_hex(r.ev32(56)), w.step_after == 4 ? "01000000" : "05000000");
        EXPECT_TRUE(r.stepped().empty()) << "phase 0: no later head";
    }
}

TEST(St021Phase5, StepThreeCountsOnTheHeadsResultAndStepFourSwitches) {
    rig r;
    r.phase(5, 3);
    r.f.put32(EV + 52, 2);
    r.f.put32(EV + 156, 0x01000000u);
    r.f.put32(EV + 68, 0x01000000u);
    r.slot_result[7] = -1;
    r.frame_after7();
    r.frame_after7();
    EXPECT_EQ(r.step(), 4);
    EXPECT_EQ(r.f.get8(PHASE), 5u);
    r.f.put32(EV + 68, 0x01100000u);
    r.frame_after7();
    EXPECT_EQ(r.f.get8(PHASE), 5u) << "the camera short of the goal";
    r.f.put32(EV + 68, 0x01000000u);
    r.frame_after7();
    EXPECT_EQ(r.f.get8(PHASE), 7u) << "the restored goal is where the camera already is";
    EXPECT_EQ(r.step(), 5);
}

}  // namespace
