// Scene 8's steps 20 to 30 and the entries inside steps 25 and 28: track 4 brought up with the colours,
// the messages, the current message, track 12 and the outcome's messages, the camera to actor 0 and
// halfway back, the outcome's state or scene, and the scene's end.
#include "event_rig.h"
#include "guest/m_0krnl/m_0krnl.h"

namespace {

using namespace st103_event;

// Callee addresses that the expected call lists compare with, so a step is judged by the guest
// routines it calls as well as by the fields it leaves behind.
constexpr uint32_t MUTED = k0::F_060087F4, CURRENT = game::F_06064BD6, CURRENT_IS = game::F_06064C3E;
// A0 and TASK are places in guest memory where the tests write records themselves: A0 is entered
// as actor 0, and TASK is what the COMPANION stub returns. A step that follows either pointer
// therefore reads known values.
constexpr uint32_t MARK = game::F_060625CC, COMPANION = game::F_06061B94, A0 = 0x060C2000u;
constexpr uint32_t TASK = 0x060C2400u;

// Builds a setup that puts the outcome in STORY_NEXT and then runs more, which may still overwrite
// it. The captures are by value because the setup is called later, when the parameters no longer
// exist.
std::function<void(rig &)> outcome(uint8_t v, std::function<void(rig &)> more = nullptr) {
    return [=](rig &r) {
        r.f.put8(k0::STORY_NEXT, v);
        if (more) more(r);
    };
}
// Sets the wanted position at REC + 56 and the reached one at REC + 68. The two differ by a single
// unit when there is false, so the waiting rows prove that the steps want exact equality and not a
// near match.
std::function<void(rig &)> camera(bool there, std::function<void(rig &)> more = nullptr) {
    return [=](rig &r) {
        r.f.put32(REC + 56, 0x00500000);
        r.f.put32(REC + 68, there ? 0x00500000 : 0x00500001);
        if (more) more(r);
    };
}

// Step 23 depends on two slots: an answer of 0 from slot 8 holds it even with slot 7 at 1, while
// 0xFFFFFFFF from slot 8 lets it count. Step 21 sends its four messages in one frame, and slot 7's
// parameter is copied from slot 8's X.
TEST(St103Scene8, TrackFourAndMessages) {
    // Clears the music counter at REC + 48 before more runs, because step 20 lowers the music
    // first; with the counter at 0 the row reaches the colours. Action 16 is the standing one.
    auto standing = [](uint8_t action, std::function<void(rig &)> more = nullptr) {
        return [=](rig &r) {
            r.f.put8(B + act::ACTION, action);
            r.f.put32(REC + 48, 0);
            if (more) more(r);
        };
    };
    // A row gives the step, its setup, the expected calls, the step handed to ADV (0 when the list
    // ends in END instead) and fields as address, width and value. Step 20 shifts the colours by
    // the counter before lowering it: 255 is used while 254 is stored. Its level is (256 -
    // counter) / 16 rounded down, so a counter of 1 gives 255 / 16 = 15.
    run_rows({
        {"20: the music counter runs, actor 7 not standing",
         20,
         [](rig &r) {
             // 17 / 16 rounds down to level 1 and the counter drops to 16. Action 15 is not
             // standing, so the step ends without touching the colours.
             r.f.put32(REC + 48, 17);
             r.f.put8(B + act::ACTION, 15);
         },
         {LEVEL, END},
         0,
         {{REC + 48, 4, 16}, {FRAME + 68, 4, 1}}},
        {"20: at 255: track 4 muted, no level",
         20,
         standing(16, counter(255)),
         {MUTED, SHIFT, SHIFT, END},
         0,
         cat(block(255, 256, BASE + 2 * 1792, OUT + 2 * 1792), {{REC + 52, 4, 254}})},
        {"20: the level from 256 - the counter; at 0 64 frames",
         20,
         standing(16, counter(1)),
         {LEVEL, SHIFT, SHIFT, ADV},
         21,
         {{FRAME + 68, 4, 15}, {REC + 52, 4, 64}}},
        {"21: counting", 21, counter(2), {END}, 0, {{REC + 52, 4, 1}}},
        {"21: messages 19 to 22, slot 7 at slot 8's X",
         21,
         counter(1, [](rig &r) { r.f.put32(S8 + act::X, 0x00654321); }),
         {MSG, MSG, MSG, MSG, END},
         0,
         {param_of(7, 0x00654321), {REC + 11, 1, 22}}},
        {"22: message 21 heads the queue: slot 7 at 2, waiting",
         22,
         [](rig &r) { r.queued = 21; },
         {QUEUE, QUEUE, END},
         0,
         {command_of(7, 2)}},
        {"22: empty: slots 7 and 8 cued",
         22,
         [](rig &) {},
         {QUEUE, QUEUE, ADV},
         23,
         {param_of(7, 16), command_of(7, 47), param_of(8, 0), command_of(8, 48), {REC + 52, 4, 64}}},
        {"23: slot 8 answering 0 never goes on",
         23,
         results(0, 0, 0, 1, [](rig &r) { r.result[8] = 0; }),
         {END},
         0,
         {{REC + 52, 4, 0x11111111}}},
        {"23: negative and slot 7 at 1: message 23",
         23,
         results(0, 0, 0, 1, counter(1, [](rig &r) { r.result[8] = 0xFFFFFFFF; })),
         {MSG, END},
         0,
         {{REC + 52, 4, 112}, {REC + 11, 1, 24}}},
        {"24: the level before the count; at 0 paused, current message 7",
         24,
         counter(1),
         {QUEUE, LEVEL, PAUSE, CURRENT, ADV},
         25,
         {{FRAME + 68, 4, 0}, command_of(0, 19)}},
    });
}

TEST(St103Scene8, OutcomeMessages) {
    struct row2 {
        uint8_t outcome;
        std::vector<uint32_t> messages;
    };
    // Outcome 37 sends two messages and must keep their order. Outcome 33 has none, yet the step
    // still has to start track 12 and move on to 26.
    const row2 rows[] = {{30, {24}}, {31, {28}}, {32, {31}}, {35, {34}}, {37, {36, 37}}, {33, {}}};
    for (const row2 &w : rows) {
        SCOPED_TRACE(int(w.outcome));
        rig r;
        scene8_at(r, 25, D[25]);
        r.f.put8(k0::STORY_NEXT, w.outcome);
        r.run();
        std::vector<uint32_t> msgs;
        // R4 carries the message number, so this list checks number and order together.
        for (const call_rec &k : r.f.calls)
            if (k.addr == MSG) msgs.push_back(k.r[4]);
        EXPECT_EQ(msgs, w.messages);
        // Twelve calls come before the step's own when the routine runs from its start. Index 12
        // is the CURRENT_IS query, which makes 13 the first call after the wait is over.
        EXPECT_EQ(r.f.calls[13].addr, TRACK) << "track 12 before the messages";
        EXPECT_EQ(r.f.calls[13].r[4], 12u);
        EXPECT_EQ(r.f.get8(REC + 11), 26u);
    }
    {  // the current message still set: waits
        rig r;
        scene8_at(r, 25, D[25]);
        // With this value the step asks CURRENT_IS and ends, so neither track 12 nor a message is
        // started early.
        r.current = 0x8007;
        r.run();
        EXPECT_EQ(step_calls(r), (std::vector<uint32_t>{CURRENT_IS, END}));
    }
}

TEST(St103Scene8, CameraAndOutcome) {
    // Step 26 must save the old target, 0x00500000, at REC + 136 before it writes actor 0's X over
    // REC + 56; step 28 needs the saved value to come halfway back.
    auto actor0 = [](rig &r) {
        r.f.put32(k0::STORY_ACTORS, A0);
        r.f.put32(A0 + act::X, 0x00900000);
        r.f.put32(REC + 56, 0x00500000);
    };
    // Slot 0 answering 1 releases step 28. REC + 76 becomes (kept - target) / 2 and REC + 56 the
    // midpoint. For 5 and 8 that is -3 / 2 = -1, where an arithmetic shift would give -2, and 13 /
    // 2 = 6.
    auto halfway = [](int32_t kept, int32_t target) {
        return [=](rig &r) {
            r.result[0] = 1;
            r.f.put32(REC + 136, (uint32_t)kept);
            r.f.put32(REC + 56, (uint32_t)target);
        };
    };
    // In step 29 outcomes 30, 31 and 32 choose state 4, 5 or 6 at REC + 10 and go on to step 30,
    // while 35 and 37 leave the state at 7 and change STORY_EVENT to 16 or 17. Outcome 36 changes
    // neither, although the counter is still set to 32.
    run_rows({
        {"26: the target kept and moved to actor 0",
         26,
         actor0,
         {QUEUE, END},
         0,
         {{REC + 136, 4, 0x00500000}, {REC + 56, 4, 0x00900000}, {REC + 52, 4, 48}, {REC + 11, 1, 27}}},
        {"27: the camera not there: no count", 27, camera(false, counter(1)), {END}, 0, {{REC + 52, 4, 1}}},
        {"27: there, at 0: slot 0 cued",
         27,
         camera(true, counter(1)),
         {END},
         0,
         {command_of(0, 49), {REC + 11, 1, 28}}},
        {"28: slot 0 not at 1 waits", 28, [](rig &) {}, {END}, 0, {command_of(2, 0x11)}},
        {"28: halves truncate toward zero",
         28,
         outcome(31, halfway(5, 8)),
         {MSG, END},
         0,
         {command_of(2, 50),
          command_of(1, 50),
          command_of(P, 50),
          {REC + 76, 4, 0xFFFFFFFF},
          {REC + 56, 4, 6},
          {REC + 60, 4, 0x20000},
          {REC + 11, 1, 29}}},
        {"28: another outcome: no message",
         28,
         outcome(33, halfway(0, 5)),
         {END},
         0,
         {{REC + 76, 4, 0xFFFFFFFE}, {REC + 56, 4, 2}}},
        {"29: the camera not there waits",
         29,
         outcome(30, camera(false)),
         {QUEUE, END},
         0,
         {{REC + 10, 1, 7}, {REC + 52, 4, 0x11111111}}},
        {"29: 30: state 4 and step 30",
         29,
         outcome(30, camera(true)),
         {QUEUE, ADV},
         30,
         {{REC + 10, 1, 4}, {REC + 52, 4, 32}}},
        {"29: 31: state 5",
         29,
         outcome(31, camera(true)),
         {QUEUE, END},
         0,
         {{REC + 10, 1, 5}, {REC + 11, 1, 30}}},
        {"29: 32: state 6",
         29,
         outcome(32, camera(true)),
         {QUEUE, END},
         0,
         {{REC + 10, 1, 6}, {REC + 11, 1, 30}}},
        {"29: 35: scene 16",
         29,
         outcome(35, camera(true)),
         {QUEUE, CLEAR, FRAMING, END},
         0,
         {{REC + 10, 1, 7}, {k0::STORY_EVENT, 1, 16}}},
        {"29: 37: scene 17",
         29,
         outcome(37, camera(true)),
         {QUEUE, CLEAR, FRAMING, END},
         0,
         {{k0::STORY_EVENT, 1, 17}}},
        {"29: another outcome repeats",
         29,
         outcome(36, camera(true)),
         {QUEUE, END},
         0,
         {{REC + 10, 1, 7}, {k0::STORY_EVENT, 1, 8}, {REC + 52, 4, 32}}},
    });
}

TEST(St103Scene8, SceneEnd) {
    auto companion = [](rig &r) {
        r.f.stub(COMPANION, [](sh2_ctx &c) { c.r[0] = TASK; });
        // The low two bits are set so that clearing them shows: 0xABCF must become 0xABCC with the
        // other bits kept. The LIMITS byte, by contrast, is cleared whole.
        r.f.put16(TASK + 128, 0xABCF);
        r.f.put8(B + act::LIMITS, 0x80);
    };
    // The ending happens on the frame in which the counter goes from 1 to 0; from 2 to 1 the event
    // number stays 8 and the actor is left alone.
    run_rows({
        {"30: counting", 30, counter(2, companion), {END}, 0, {{REC + 52, 4, 1}, {k0::STORY_EVENT, 1, 8}}},
        {"30: the end",
         30,
         counter(1, companion),
         {MARK, COMPANION, END},
         0,
         {{k0::STORY_EVENT, 1, 0},
          {FRAME + 140, 4, TASK},
          {TASK + 128, 2, 0xABCC},
          {B + act::CAMERA_MARK, 1, 1},
          {B + act::LIMITS, 1, 0},
          {REC + 11, 1, 31}}},
    });
}

// The entries inside steps 25 and 28, each from its own address.
TEST(St103Scene8, ClosingEntries) {
    {
        rig r;
        // An inner entry skips the routine's opening, so the test builds the stack frame itself
        // with r.frame(). The opening's calls are then missing too, and the step's own calls start
        // at index 0.
        scene8_at(r, 0, 0);
        r.frame();
        r.run(0x0609AC66);
        EXPECT_EQ(step_calls(r), (std::vector<uint32_t>{END})) << "no message from the delay slot";
        // On the SH-2 the instruction after a taken delayed branch still executes. It leaves 37 in
        // R4 although the message call is jumped over, and the value is still there at END.
        EXPECT_EQ(r.f.calls.back().r[4], 37u);
        EXPECT_EQ(r.f.get8(REC + 11), 26u);
    }
    {
        rig r;
        scene8_at(r, 0, 0);
        r.frame();
        r.f.put32(REC + 136, 10), r.f.put32(REC + 56, 2);
        r.run(0x0609AD60);
        EXPECT_EQ(step_calls(r), (std::vector<uint32_t>{MSG, END}));
        EXPECT_EQ(r.f.calls[0].r[4], 25u);
        // PR is the return address the guest call would leave: the call at 0x0609AD74 plus 4, past
        // its delay slot.
        EXPECT_EQ(r.f.calls[0].pr, 0x0609AD78u);
        // From 10 and 2, half the difference is 4 and the midpoint is 6.
        EXPECT_EQ(r.f.get32(REC + 76), 4u);
        EXPECT_EQ(r.f.get32(REC + 56), 6u);
        EXPECT_EQ(r.f.get8(REC + 11), 29u);
    }
}

// The arguments of step 20's muted start of track 4 and of step 30's marking of the listed actors.
TEST(St103Scene8, TrackFourStartAndMarkArguments) {
    {
        rig r;
        scene8_at(r, 20, D[20]);
        r.f.put8(B + act::ACTION, 16);
        r.f.put32(REC + 48, 0);
        r.f.put32(REC + 52, 255);
        r.run();
        const call_rec &k = r.f.calls[12];
        // A failed ASSERT leaves the test here, since the register checks below mean nothing for a
        // different call.
        ASSERT_EQ(gt_hex(k.addr), gt_hex(MUTED));
        EXPECT_EQ(k.r[4], 4u);
        EXPECT_EQ(k.r[5], 15u);
        EXPECT_EQ(k.r[6], 1350u);
        EXPECT_EQ(k.pr, 0x0609A9E4u);
    }
    {
        rig r;
        scene8_at(r, 30, D[30]);
        r.f.put32(REC + 52, 1);
        r.run();
        const call_rec &k = r.f.calls[12];
        ASSERT_EQ(gt_hex(k.addr), gt_hex(MARK));
        // MARK receives the scene record itself; the next call, at index 13, receives the actor.
        EXPECT_EQ(gt_hex(k.r[4]), gt_hex(REC));
        EXPECT_EQ(gt_hex(r.f.calls[13].r[4]), gt_hex(B)) << "slot 7's actor gets the companion task";
    }
}

}  // namespace
