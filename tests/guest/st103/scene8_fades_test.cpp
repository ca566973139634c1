// Scene 8's steps 7 to 19 and the two entries inside them: the music fades, the colour fades through
// the kernel's colour shift, the pictures, the spawns, the tracks, the messages and the cues.
#include "event_rig.h"

namespace {

using namespace st103_event;

TEST(St103Scene8, MusicFadeAndDarkening) {
    const uint32_t S = game::SPAWN;
    // Step 7 takes the level from the counter before lowering it: 128 / 16 is 8, while the stored
    // 127 would give 7. Step 8 counts the other way and uses the raised value, so 10 becomes 11
    // and the shift is by 11. At 256 the picture is changed after the two shifts. The four spawns
    // share one SPAWN record, so its fields show what remains after the last of them.
    run_rows({
        {"7: slot 7 not at 1 waits", 7, results(0, 0, 0, 0xFFFFFFFF), {END}, 0, {}},
        {"7: the level from the counter",
         7,
         results(0, 0, 0, 1, counter(128)),
         {LEVEL, END},
         0,
         {{REC + 52, 4, 127}, {FRAME + 68, 4, 8}}},
        {"7: a counter of 1: level 0, paused, cued",
         7,
         results(0, 0, 0, 1, counter(1)),
         {LEVEL, PAUSE, ADV},
         8,
         {{REC + 52, 4, 0},
          {FRAME + 68, 4, 0},
          command_of(8, 5),
          command_of(2, 5),
          command_of(1, 5),
          command_of(P, 5),
          {REC + 76, 4, 0},
          {REC + 64, 4, 0x10000}}},
        {"8: darker by one",
         8,
         counter(10),
         {SHIFT, SHIFT, END},
         0,
         cat(block(11, 256, BASE + 2 * 1792, OUT + 2 * 1792), {{REC + 52, 4, 11}, command_of(8, 0x11)})},
        {"8: at 256: black, then picture, spawns, cues and track 6",
         8,
         counter(255,
                 [](rig &r) {
                     // The entry is an offset from the start of the PICTURES table itself, so 0x40
                     // must come out as PICTURES + 0x40 in the frame.
                     r.f.put32(st103::PICTURES + 4, 0x40);
                     r.f.put32(REC + 56, 0x00280000);
                 }),
         {SHIFT, SHIFT, DECODE, SPAWN, SPAWN, SPAWN, SPAWN, TRACK, ADV},
         9,
         cat(block(256, 256, BASE + 2 * 1792, OUT + 2 * 1792), {command_of(8, 28),
                                                                command_of(2, 28),
                                                                command_of(1, 28),
                                                                command_of(P, 28),
                                                                {FRAME + 60, 4, 32},
                                                                {FRAME + 64, 4, st103::PICTURES + 0x40},
                                                                {S + 1, 1, 0},
                                                                {S + 6, 1, 1},
                                                                {S + 8, 2, 0},
                                                                command_of(9, 30),
                                                                command_of(10, 30),
                                                                command_of(11, 30),
                                                                command_of(12, 30),
                                                                {REC + 52, 4, 256}})},
    });
}

TEST(St103Scene8, SecondColoursAndMessages) {
    // Enters A as actor 1 and B as actor 2, or zero pointers for both. The action bytes are
    // written either way, which lets a row combine an absent actor with an action that would
    // otherwise make step 9 wait.
    auto actors = [](uint8_t a1, uint8_t a2, bool present) {
        return [=](rig &r) {
            r.f.put32(k0::STORY_ACTORS + 4, present ? A : 0);
            r.f.put32(k0::STORY_ACTORS + 8, present ? B : 0);
            r.f.put8(A + act::ACTION, a1);
            r.f.put8(B + act::ACTION, a2);
        };
    };
    // Step 9 lowers its counter and shifts by the new value, 5 giving 4, but it does so only once
    // neither actor holds it up; until then the counter stays at 5 and REC + 44 is untouched. In
    // the results calls the second argument answers for slot 11, the third for slot 10 and the
    // fourth for slot 7. Step 11 counts up, so a counter of 255 is one frame short of the full
    // shift at which the second picture is decoded.
    run_rows({
        {"9: actor 1 in action 15 waits",
         9,
         counter(5, actors(15, 16, true)),
         {END},
         0,
         {{REC + 52, 4, 5}, {REC + 44, 4, 0x11111111}}},
        {"9: both standing: brighter, the picture shown",
         9,
         counter(5, actors(16, 16, true)),
         {SHIFT, END},
         0,
         cat(block(4, 256, LAST_SRC, LAST_DST), {{REC + 44, 4, 1}})},
        {"9: both absent, at 0: the base colours replaced, message 13, cues",
         9,
         counter(1,
                 [&](rig &r) {
                     // Action 0 is not the standing 16, so the step can go on here only because
                     // the two actor entries are empty.
                     actors(0, 0, false)(r);
                     // These are the first and last of 256 two-byte colours. Entries 1536 to 1791
                     // of SECOND replace entries 1792 to 2047 of BASE, and checking both ends
                     // catches a copy that is one too short or starts one off.
                     r.f.put16(SECOND + 2 * 1536, 0x1234);
                     r.f.put16(SECOND + 2 * 1791, 0x4321);
                 }),
         {SHIFT, MSG, END},
         0,
         {{BASE + 2 * 1792, 2, 0x1234},
          {BASE + 2 * 2047, 2, 0x4321},
          {FRAME + 60, 4, 256},
          param_of(12, 1),
          param_of(11, 2),
          command_of(11, 32),
          command_of(12, 32),
          {REC + 11, 1, 10}}},
        {"10: slot 11 not at 1 waits", 10, results(1, 0xFFFFFFFF, 0, 0), {END}, 0, {}},
        {"10: message 14, cues",
         10,
         results(1, 1, 0, 0),
         {QUEUE, MSG, END},
         0,
         {param_of(11, 4), command_of(12, 34), command_of(11, 31), {REC + 11, 1, 11}}},
        {"11: at 256: the second picture",
         11,
         results(1, 1, 0, 0, counter(255, [](rig &r) { r.f.put32(st103::PICTURES + 8, 0x80); })),
         {QUEUE, SHIFT, DECODE, END},
         0,
         cat(block(256, 256, LAST_SRC, LAST_DST), {{FRAME + 64, 4, st103::PICTURES + 0x80},
                                                   command_of(11, 30),
                                                   command_of(12, 30),
                                                   {REC + 11, 1, 12}})},
        {"13: cued, 112 frames of music",
         13,
         results(1, 1, 0, 0),
         {QUEUE, ADV},
         14,
         {param_of(12, 6), param_of(11, 8), command_of(12, 31), command_of(11, 32), {REC + 48, 4, 112}}},
    });
}

TEST(St103Scene8, ThirdPictureAndCopy) {
    // The music has its own counter at REC + 48, apart from the colour counter at REC + 52, so the
    // two fades can end on different frames.
    auto fade = [](uint32_t v) { return [=](rig &r) { r.f.put32(REC + 48, v); }; };
    // Step 14 moves both counters in one frame: the music goes from 1 to 0 and is paused while the
    // colours go from 3 to 4. A music counter already at 0 stays there and makes no level call.
    // Step 15 counts down from above 256 and leaves the colours alone until the lowered value is
    // 256, so 258 only counts and 257 starts the fade. In step 17 the counter of 1 must survive
    // unchanged while slot 10 is not at 1, or its message would come too early.
    run_rows({
        {"14: the music's last frame: level 0 and paused",
         14,
         results(1, 1, 0, 0, counter(3, fade(1))),
         {LEVEL, PAUSE, SHIFT, END},
         0,
         {{REC + 48, 4, 0}, {FRAME + 68, 4, 0}, {REC + 52, 4, 4}}},
        {"14: the music done: no level call",
         14,
         results(1, 1, 0, 0, counter(3, fade(0))),
         {SHIFT, END},
         0,
         {{REC + 48, 4, 0}}},
        {"14: at 256: picture 3, slot 12, track 24",
         14,
         results(1, 1, 0, 0,
                 counter(255,
                         [](rig &r) {
                             // Clearing the music counter keeps LEVEL and PAUSE out of the
                             // expected calls, leaving just what the colour counter causes at 256.
                             r.f.put32(REC + 48, 0);
                             r.f.put32(st103::PICTURES + 12, 0xC0);
                         })),
         {SHIFT, DECODE, TRACK, ADV},
         15,
         {{FRAME + 64, 4, st103::PICTURES + 0xC0}, command_of(12, 30)}},
        {"15: 258 -> 257 waits", 15, counter(258), {END}, 0, {{REC + 52, 4, 257}}},
        {"15: 257 -> 256 fades", 15, counter(257), {SHIFT, END}, 0, block(256, 256, LAST_SRC, LAST_DST)},
        {"15: at 0: message 17, cues",
         15,
         counter(1),
         {SHIFT, MSG, END},
         0,
         {param_of(12, 0),
          param_of(11, 1),
          param_of(10, 0),
          command_of(11, 38),
          command_of(12, 38),
          command_of(10, 39),
          {REC + 11, 1, 16}}},
        {"16: 64 frames, cues",
         16,
         results(0, 0, 1, 0),
         {QUEUE, END},
         0,
         {param_of(11, 10),
          param_of(12, 10),
          command_of(11, 31),
          command_of(12, 31),
          command_of(10, 40),
          {REC + 52, 4, 64},
          {REC + 11, 1, 17}}},
        {"17: slot 10 not at 1 keeps the counter",
         17,
         results(0, 0, 5, 0, counter(1)),
         {END},
         0,
         {{REC + 52, 4, 1}}},
        {"17: at 0: message 18, cues",
         17,
         results(0, 0, 1, 0, counter(1)),
         {MSG, END},
         0,
         {param_of(9, 128), command_of(9, 41), param_of(7, 0), command_of(7, 44), {REC + 11, 1, 18}}},
        {"18: slot 7 cued", 18, results(0, 0, 0, 1), {QUEUE, ADV}, 19, {command_of(7, 45)}},
    });
}

// The two steps that hand over to an entry: 12 to 0609A488 with the counter lowered in R3, 19 to
// 0609A860 with the block's registers.
TEST(St103Scene8, HandOvers) {
    {
        rig r;
        scene8_at(r, 12, D[12]);
        // With the entry stubbed, the jump to it is recorded as the last call, so the registers
        // can be read just as the entry would receive them.
        r.f.stub(st103::F_0609A488);
        r.f.put32(REC + 52, 300);
        r.run();
        const call_rec &j = r.f.calls.back();
        EXPECT_EQ(gt_hex(j.addr), gt_hex(st103::F_0609A488));
        EXPECT_EQ(j.r[0], 152u);
        EXPECT_EQ(gt_hex(j.r[2]), gt_hex(REC));
        // The lowered counter has to be both in R3 and in the record. The entry can also be run
        // from its own address, where StepEntries sets up the counter in the record and R0 as 152.
        EXPECT_EQ(j.r[3], 299u);
        EXPECT_EQ(r.f.get32(REC + 52), 299u);
    }
    {
        rig r;
        scene8_at(r, 19, D[19]);
        r.f.stub(st103::F_0609A860);
        // Step 19 waits for slot 7, so the answer 1 is needed to reach the hand-over at all.
        r.result[7] = 1;
        r.f.put32(REC + 52, 9);
        r.run();
        const call_rec &j = r.f.calls.back();
        EXPECT_EQ(gt_hex(j.addr), gt_hex(st103::F_0609A860));
        EXPECT_EQ(j.r[0], 128u);
        // R2 carries the shift amount negated: a counter of 9 is handed over as -10, the amount
        // for a fade that has gone one step further.
        EXPECT_EQ(gt_hex(j.r[2]), gt_hex(0u - 10));
        EXPECT_EQ(j.r[3], 256u);
        EXPECT_EQ(gt_hex(j.r[4]), gt_hex(BLOCK));
    }
}

// 0609A488 and 0609A860 from their own addresses.
TEST(St103Scene8, StepEntries) {
    // An adv of 0 means that no ADV is expected, and the step number is then not checked.
    struct entry_row {
        const char *name;
        uint32_t entry, counter;
        std::vector<uint32_t> calls;
        uint32_t adv;
        std::vector<field> fields;
    };
    // The entry of step 12 does nothing while the counter is above 256, so the word at BLOCK + 6
    // keeps the fill. At 256 the entry of step 19 copies the colours, then leaves 112 in the music
    // counter and 255 in the colour counter for step 20, where 255 is the value at which track 4
    // is started. BASE entry 1791 lies just below the copied range and must keep 0x5555.
    const entry_row rows[] = {
        {"12's rest above 256: nothing", st103::F_0609A488, 300, {END}, 0, {{BLOCK + 6, 2, 0x3333}}},
        {"12's rest at 0: unchanged colours, messages 15 and 16",
         st103::F_0609A488,
         0,
         {SHIFT, MSG, MSG, ADV},
         13,
         cat(block(0, 256, LAST_SRC, LAST_DST),
             {param_of(12, 0), param_of(11, 128), command_of(12, 36), command_of(11, 37)})},
        {"19's rest below 256: the shift only",
         st103::F_0609A860,
         100,
         {SHIFT, END},
         0,
         cat(block(0x77, 256, LAST_SRC, LAST_DST), {{REC + 11, 1, 0}})},
        {"19's rest at 256: the copy and the cues",
         st103::F_0609A860,
         256,
         {SHIFT, END},
         0,
         {{BASE + 2 * 1792, 2, 0x2468},
          {BASE + 2 * 1791, 2, 0x5555},
          {FRAME + 60, 4, 256},
          command_of(7, 46),
          command_of(8, 46),
          command_of(2, 46),
          command_of(1, 46),
          command_of(P, 46),
          param_of(9, 4),
          param_of(12, 4),
          command_of(9, 54),
          command_of(12, 54),
          {REC + 48, 4, 112},
          {REC + 44, 4, 0},
          {REC + 52, 4, 255},
          {REC + 11, 1, 20}}},
    };
    for (const entry_row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        scene8_at(r, 0, 0);
        // The entries lie inside the routine, so the frame that its opening would have built has
        // to exist before the run.
        r.frame();
        // A known pattern in the frame makes a word that the entry did not write show up as
        // 0x3333.
        r.f.fill(FRAME + 60, FRAME + 140, 0x33);
        r.f.put32(REC + 52, w.counter);
        r.f.put16(SECOND + 2 * 1792, 0x2468);
        r.f.put16(BASE + 2 * 1791, 0x5555);
        // R0 must match what the handing-over step leaves there, 152 for step 12 and 128 for step
        // 19, as HandOvers checks.
        r.f.c.r[0] = w.entry == st103::F_0609A488 ? 152 : 128;
        // 0xFF89 is -0x77 in sixteen bits, which is why the row below 256 expects a shift by 0x77.
        // The record's counter is 100 in that row, so the amount is shown to come from R2 and not
        // from the counter.
        r.f.c.r[2] = 0xFF89, r.f.c.r[3] = 256, r.f.c.r[4] = BLOCK;
        r.run(w.entry);
        EXPECT_EQ(step_calls(r), w.calls);
        if (w.adv != 0) {
            // ADV takes the number of the next step in R0.
            EXPECT_EQ(r.f.calls.back().r[0], w.adv);
        }
        expect_fields(r.f, w.fields);
    }
}

}  // namespace
