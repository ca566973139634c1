// The event routine: the first call's set-up, the stage-clear trigger, the opening's fade and hold, and
// the closing sequence's handlers through the stage's case table. The scripted step is stubbed: it
// answers 1 for every slot but slot 10, whose answer each case gives.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/st141/st141.h"
#include "st141_rig.h"

namespace {

// run() hands REC to the routine in R4, and the rig makes DISPLAY_EFFECT_PTR point at EFFECT. The
// two must stay apart: the rig clears 192 bytes from REC.
constexpr uint32_t REC = 0x060C3000u, EFFECT = 0x060C3400u;
// SUB selects the step within a phase. STATES holds one byte per slot, so slot 13 is at REC + 25,
// still clear of the 32-bit COUNTER at REC + 52.
constexpr uint32_t PHASE = REC + 10, SUB = REC + 11, STATES = REC + 12, COUNTER = REC + 52;
// WORDS holds one 32-bit word per slot, at WORDS + 4 * slot: slot 8's is WORDS + 32 and slot 10's
// is WORDS + 40.
constexpr uint32_t CENTRE = REC + 56, CAMERA_X = REC + 68, WORDS = REC + 80;
// The closing sequence's handlers in sub-state order, as the stage's table is assumed to hold them.
constexpr int16_t CLOSING[16] = {72,  260, 290, 314, 384, 442, 490, 510,
                                 544, 592, 622, 670, 704, 774, 810, 888};

// One event record with the routine's callees stubbed. The stubs capture this and read the answer
// fields when they are called, so a test may set the fields after construction but before run(); a
// copied rig's stubs would still read the original's fields.
struct event_rig {
    guest_fixture f{&st141_module};
    // The closing handlers take a negative 32-bit answer as the slot being gone. 0xFFFFFF80 lets
    // sub-state 9 go on, while 0x80 is positive and keeps it waiting.
    uint32_t slot10 = 1;  // the scripted step's answer for slot 10
    // Zero lets a handler go on and nonzero holds it back; that goes for settled too, where 1
    // keeps sub-states 0 and 2 waiting. Sub-state 3 looks at the low 16 bits of queue: 0x00010000
    // passes as empty, 0x00010001 does not.
    uint32_t queue = 0, message = 0, settled = 0;
    // The phase goes to the record's PHASE byte and the mode to STORY_EVENT. The tests pair phase
    // 1 with mode 1 for the opening, phase 1 with mode 0 for play, and phase 3 with mode 2 for the
    // closing sequence.
    explicit event_rig(uint8_t phase, uint8_t mode, uint8_t sub = 0) {
        // The clearing has to come first, since PHASE and SUB lie inside the cleared range.
        f.fill(REC, REC + 192, 0);
        f.put8(PHASE, phase);
        f.put8(SUB, sub);
        f.put8(k0::STORY_EVENT, mode);
        f.put8(k0::STORY_WAVES, 0);
        f.put8(k0::DIFFICULTY, 0);
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        // The word at + 12 is the running ramp that the opening waits on; at 0 it does not hold
        // back the step from fade to hold.
        f.put16(EFFECT + 12, 0);
        // This rig loads no stage image, so the case table is written by hand. It has entries for
        // sub-states 0 to 15; 16 and negative values lie outside it and must return before the
        // look-up.
        for (int s = 0; s < 16; ++s) f.put16(st141::CLOSING_CASES + 2 * s, (uint16_t)CLOSING[s]);
        // R4 is the slot being stepped. Tests that need another answer stub this address again
        // after construction.
        f.stub(st141::F_06099B26, [this](sh2_ctx &c) { c.r[0] = c.r[4] == 10 ? slot10 : 1; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue; });
        f.stub(game::F_06064C3E, [this](sh2_ctx &c) { c.r[0] = message; });
        f.stub(game::F_060624B0, [this](sh2_ctx &c) { c.r[0] = settled; });
        // By default events are not suppressed and slots 8 to 31 count as empty, so in play the
        // wave count alone holds the stage-clear trigger back.
        f.stub_ret(game::F_06062568, 0);
        f.stub_ret(game::F_0606352A, 0);
        for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060625CC, game::F_06064B84,
                           game::F_06064BD6, game::F_060620F6, game::F_06063760, game::F_06063796,
                           game::F_060635E0, game::F_06062452, k0::F_060086D4})
            f.stub(a);
    }
    // Runs one frame. The counting checks look at the calls recorded on this fixture, so each case
    // builds a new rig and runs it once.
    void run() {
        f.c.r[4] = REC;
        f.run(st141::F_06099534);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
};

// The five flag bytes record whether the difficulty is above 0, not its value: difficulty 2 must
// still give 1.
TEST(St141Event, FirstCallSetsUpThenOpens) {
    for (uint8_t difficulty : {0, 1, 2}) {
        SCOPED_TRACE(difficulty);
        event_rig r(0, 0);
        r.f.put8(k0::DIFFICULTY, difficulty);
        // A nonzero start makes the set-up's clearing of this word visible.
        r.f.put32(REC + 76, 0x00400000);
        r.run();
        for (uint32_t a = 0x0601D7F9; a <= 0x0601D7FD; ++a) EXPECT_EQ(r.f.get8(a), difficulty ? 1u : 0u);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u);
        EXPECT_EQ(r.count(game::F_060621BC), 1u);
        EXPECT_EQ(r.count(game::F_0606261A), 1u);
        EXPECT_EQ(r.f.get32(REC + 76), 0u);
        EXPECT_EQ(r.f.get8(PHASE), 1u);
        // The opening block in the same frame: six steps, then sub-state 0's stores.
        const auto steps = calls_to(r.f, st141::F_06099B26);
        // One step for slot 0 and one for each of the five characters. R6 carries the step's
        // position, 0 to 5, and R5 the record.
        ASSERT_EQ(steps.size(), 6u);
        for (uint32_t k = 0; k < 6; ++k) {
            EXPECT_EQ(steps[k].r[6], k);
            EXPECT_EQ(steps[k].r[5], REC);
        }
        for (uint32_t s = 0; s < 3; ++s) EXPECT_EQ(r.f.get8(STATES + s), 5u);
        EXPECT_EQ(r.f.get8(SUB), 1u);
    }
}

// The characters' steps take their slots from GAME.BIN's five slot words; an empty one is slot 0.
TEST(St141Event, CharacterStepsTakeTheirSlots) {
    // Sub-state 4 is what the opening leaves behind once it has handed over to play, so the six
    // steps can be looked at without the fade or the hold.
    event_rig r(1, 1, 4);
    // The numbers are out of order so that a step using its position as its slot would fail. The 0
    // stands for an empty word and must be passed on as slot 0, not skipped.
    const uint32_t slots[] = {3, 0, 7, 1, 2};
    for (uint32_t k = 0; k < 5; ++k) r.f.put32(game::FIXED_SLOTS + 4 * k, slots[k]);
    r.run();
    const auto steps = calls_to(r.f, st141::F_06099B26);
    ASSERT_EQ(steps.size(), 6u);
    // The first step is for slot 0 itself and takes nothing from the slot words, which start with
    // the second step.
    EXPECT_EQ(steps[0].r[4], 0u);
    for (uint32_t k = 1; k <= 5; ++k) {
        EXPECT_EQ(steps[k].r[4], slots[k - 1]);
        EXPECT_EQ(steps[k].r[6], k);
    }
}

TEST(St141Event, FadeThenHoldThenPlay) {
    struct row {
        const char *name;
        uint8_t sub;
        int32_t counter;
        uint32_t slot0;  // the scripted step's answer for slot 0
        uint16_t ramp;
        int32_t level;  // the CD-DA level sent, -1 for none
        int32_t counter_after;
        uint8_t sub_after;
    };
    // While fading, the level is the new counter divided by 16: 1 gives 0, 16 gives 1 and 112
    // gives 7. A frame that begins at 112 sends no level; it starts the hold at 80 if slot 0
    // answers 1 and the ramp word is 0, and otherwise leaves the counter at 112.
    const row rows[] = {
        {"the fade's first frame", 1, 0, 1, 0, 0, 1, 1},  {"level 1 after 16 frames", 1, 15, 1, 0, 1, 16, 1},
        {"level 7 at 112", 1, 111, 1, 0, 7, 112, 1},      {"the hold starts", 1, 112, 1, 0, -1, 80, 2},
        {"slot 0 not resting", 1, 112, 5, 0, -1, 112, 1}, {"slot 0 empty", 1, 112, 0xFFFFFFFF, 0, -1, 112, 1},
        {"a ramp running", 1, 112, 1, 3, -1, 112, 1},     {"the hold counts", 2, 80, 1, 0, -1, 79, 2},
        {"the hold ends", 2, 1, 1, 0, -1, 0, 3},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        event_rig r(1, 1, w.sub);
        r.f.put32(COUNTER, (uint32_t)w.counter);
        r.f.put16(EFFECT + 12, w.ramp);
        // Testing R4 alone would not do: a character whose slot word is 0 is stepped as slot 0
        // too. R6 == 0 picks out the first step, whose answer ends the fade.
        r.f.stub(st141::F_06099B26, [&](sh2_ctx &c) { c.r[0] = c.r[4] == 0 && c.r[6] == 0 ? w.slot0 : 1; });
        r.run();
        const auto level = calls_to(r.f, k0::F_060086D4);
        if (w.level < 0) {
            EXPECT_TRUE(level.empty());
        } else {
            ASSERT_EQ(level.size(), 1u);
            EXPECT_EQ(level[0].r[4], (uint32_t)w.level);
            EXPECT_EQ(level[0].r[5], (uint32_t)w.level);
        }
        EXPECT_EQ((int32_t)r.f.get32(COUNTER), w.counter_after);
        EXPECT_EQ(r.f.get8(SUB), w.sub_after);
        // The end of the hold sets slots 1 and 2 to state 3 and leaves slot 0's state as it was.
        if (w.sub_after == 3) {
            EXPECT_EQ(r.f.get8(STATES + 1), 3u);
            EXPECT_EQ(r.f.get8(STATES + 2), 3u);
            EXPECT_EQ(r.f.get8(STATES + 0), 0u);
        }
    }
    // Sub-state 3 hands over to play.
    event_rig r(1, 1, 3);
    // The wave count of 0xFF left here is one the stage-clear trigger refuses, so the change to
    // mode 0 does not set off the closing sequence at once.
    r.run();
    EXPECT_EQ(r.count(game::F_060625CC), 1u);
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
    EXPECT_EQ(r.f.get8(k0::STORY_WAVES), 0xFFu);
    EXPECT_EQ(r.f.get8(SUB), 4u);
}

TEST(St141Event, StageClearTrigger) {
    struct row {
        const char *name;
        uint32_t suppressed, occupied;
        uint8_t waves, difficulty;
        bool fires;
    };
    // The wave count is compared as a signed byte and must be above 3: 4 and 127 fire, 3 does not,
    // and 0xFF counts as -1.
    const row rows[] = {
        {"events suppressed", 1, 0, 4, 0, false},      {"three waves", 0, 0, 3, 0, false},
        {"the opening's 0xFF", 0, 0, 0xFF, 0, false},  {"slots 8 to 31 occupied", 0, 1, 4, 0, false},
        {"cleared at difficulty 0", 0, 0, 4, 0, true}, {"cleared at difficulty 2", 0, 0, 127, 2, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        event_rig r(1, 0, 16);
        r.f.put8(k0::STORY_WAVES, w.waves);
        r.f.put8(k0::DIFFICULTY, w.difficulty);
        r.f.stub_ret(game::F_06062568, w.suppressed);
        r.f.stub_ret(game::F_0606352A, w.occupied);
        r.run();
        EXPECT_EQ(r.f.get8(PHASE), w.fires ? 3u : 1u);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.fires ? 2u : 0u);
        // The mark needs both the trigger and a difficulty above 0.
        EXPECT_EQ(r.f.get8(k0::STORY_MARK_800), w.fires && w.difficulty ? 1u : 0u);
        // The closing block in the same frame: slot 0, the five characters, slots 8 to 13.
        const auto steps = calls_to(r.f, st141::F_06099B26);
        // 12 is slot 0, five characters and six more slots. From the seventh step on the slot is k
        // + 2, so k = 6 gives slot 8 and k = 11 gives slot 13, and R6 is 255 instead of a
        // position.
        ASSERT_EQ(steps.size(), w.fires ? 12u : 0u);
        for (uint32_t k = 6; k < steps.size(); ++k) {
            EXPECT_EQ(steps[k].r[4], k + 2);
            EXPECT_EQ(steps[k].r[6], 255u);
        }
    }
}

// One closing frame per row, from the sub-state the row names: the handler's condition, its writes and
// the next sub-state.
TEST(St141Event, ClosingHandlers) {
    // The rows are filled by position, so the order of these fields matters. Each row's name
    // starts with its handler's offset in CLOSING, or with the sub-state where no handler runs.
    struct row {
        const char *name;
        uint8_t sub;
        uint32_t queue, message, settled, slot10;
        uint8_t answer;
        int32_t counter;
        uint8_t sub_after;
        std::function<void(event_rig &)> more;
    };
    const auto states = [](event_rig &r, std::initializer_list<uint32_t> slots, uint32_t v) {
        for (uint32_t s : slots) EXPECT_EQ(r.f.get8(STATES + s), v) << "slot " << s;
    };
    // Handlers 442, 544 and 622, one on each answer's path, must leave the same three words and
    // states.
    const auto released = [&](event_rig &r) {
        EXPECT_EQ(r.f.get32(WORDS + 32), 24u);
        EXPECT_EQ(r.f.get32(WORDS + 36), 8u);
        EXPECT_EQ(r.f.get32(WORDS + 40), 48u);
        states(r, {8, 9, 10}, 10);
    };
    // The ASSERT leaves this lambda, not the test: it keeps m[0] from being read on an empty list,
    // and the remaining rows still run.
    const auto message_n = [](event_rig &r, uint32_t n) {
        const auto m = calls_to(r.f, game::F_06064B84);
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].r[4], n);
    };
    // Together the rows trace three paths from sub-state 4. Answer 0x26 goes 5, 6, 7, 15; 0x29
    // goes 8, 9, 15; both end with exit 0xFF. Answer 0x2C goes 10, 11, 12, 13, 14 and ends with
    // exit 0xFE. Another answer waits in 4, though slot 1 is already put in state 9.
    const row rows[] = {
        {"72 waits for the actors", 0, 0, 0, 1, 1, 0, 0, 0,
         [](event_rig &r) { EXPECT_EQ(r.count(game::F_060620F6), 0u); }},
        {"260 waits for the camera", 1, 0, 0, 0, 1, 0, 0, 1, nullptr},
        {"260 the camera arrived", 1, 0, 0, 0, 1, 0, 0, 2,
         [&](event_rig &r) {
             states(r, {0, 1, 2}, 7);
         }},
        {"290 queues message 1", 2, 0, 0, 0, 1, 0, 0, 3, [&](event_rig &r) { message_n(r, 1); }},
        {"290 waits for the actors", 2, 0, 0, 1, 1, 0, 0, 2, nullptr},
        {"314 makes message 9 current", 3, 0, 0, 0, 1, 0, 0, 4,
         [](event_rig &r) {
             const auto m = calls_to(r.f, game::F_06064BD6);
             ASSERT_EQ(m.size(), 1u);
             EXPECT_EQ(m[0].r[4], 9u);
             EXPECT_EQ(m[0].r[5], 0x18u);
         }},
        {"314 waits for the queue (low half only)", 3, 0x00010001, 0, 0, 1, 0, 0, 3, nullptr},
        {"314 sees an empty queue past bit 15", 3, 0x00010000, 0, 0, 1, 0, 0, 4, nullptr},
        {"384 answer 0x26", 4, 0, 0, 0, 1, 0x26, 0, 5, [&](event_rig &r) { states(r, {1}, 9); }},
        {"384 answer 0x29", 4, 0, 0, 0, 1, 0x29, 0, 8, nullptr},
        {"384 answer 0x2C", 4, 0, 0, 0, 1, 0x2C, 0, 10, nullptr},
        {"384 another answer stays", 4, 0, 0, 0, 1, 0x27, 0, 4, [&](event_rig &r) { states(r, {1}, 9); }},
        {"384 waits for the message", 4, 0, 1, 0, 1, 0x26, 0, 4, [&](event_rig &r) { states(r, {1}, 0); }},
        {"442 releases slots 8 to 10", 5, 0, 0, 0, 1, 0, 0, 6, released},
        {"544 releases them too", 8, 0, 0, 0, 1, 0, 0, 9, released},
        {"622 releases them too", 10, 0, 0, 0, 1, 0, 0, 11, released},
        {"442 waits for the queue", 5, 1, 0, 0, 1, 0, 0, 5, nullptr},
        {"490 waits for slot 10", 6, 0, 0, 0, 1, 0, 0, 6, nullptr},
        {"490 message 7", 6, 0, 0, 0, 0xFFFFFFFF, 0, 0, 7, [&](event_rig &r) { message_n(r, 7); }},
        {"510 the three leave", 7, 0, 0, 0, 1, 0, 0, 15,
         [&](event_rig &r) {
             states(r, {0, 1, 2}, 11);
         }},
        {"592 once slot 10 is gone", 9, 1, 0, 0, 0x80, 0, 0, 9, nullptr},
        {"592 the three leave", 9, 1, 0, 0, 0xFFFFFF80, 0, 0, 15,
         [&](event_rig &r) { EXPECT_EQ(r.f.get32(COUNTER), 64u); }},
        {"670 message 8 and the countdown", 11, 0, 0, 0, 0xFFFFFFFF, 0, 0, 12,
         [&](event_rig &r) {
             message_n(r, 8);
             EXPECT_EQ(r.f.get32(COUNTER), 64u);
         }},
        {"704 counts down", 12, 0, 0, 0, 1, 0, 2, 12,
         [](event_rig &r) { EXPECT_EQ(r.f.get32(COUNTER), 1u); }},
        {"704 starts the ramps at 0", 12, 0, 0, 0, 1, 0, 1, 13,
         [](event_rig &r) {
             EXPECT_EQ(r.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
             const auto a = calls_to(r.f, game::F_06063796);
             ASSERT_EQ(a.size(), 1u);
             EXPECT_EQ(a[0].r[5], 60u);
             // at(0) throws if the call is absent, which fails the test instead of reading past an
             // empty list.
             EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06062452).at(0).r[4]), "00030000");
             EXPECT_EQ(calls_to(r.f, game::F_060635E0).size(), 1u);
         }},
        {"774 the second ramp", 13, 0, 0, 0, 1, 0, 0, 14,
         [](event_rig &r) {
             const auto a = calls_to(r.f, game::F_06063760);
             ASSERT_EQ(a.size(), 1u);
             EXPECT_EQ(a[0].r[6], 230u);
             EXPECT_EQ(calls_to(r.f, game::F_06063796).at(0).r[5], 15u);
         }},
        {"810 fills the colours, exit 0xFE", 14, 0, 0, 0, 1, 0, 0, 16,
         [&](event_rig &r) {
             states(r, {1, 2}, 4);
             EXPECT_EQ(r.f.get16(k0::COLOURS), 0x5210u);
             // The last of the 2048 two-byte entries, at byte 4094; with the first it shows that
             // the fill reaches both ends.
             EXPECT_EQ(r.f.get16(k0::COLOURS + 2 * 2047), 0x5210u);
             EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFEu);
         }},
        {"888 counts down", 15, 0, 0, 0, 1, 0, 64, 15,
         [](event_rig &r) { EXPECT_EQ(r.f.get8(k0::STORY_END), 0u); }},
        {"888 exit 0xFF at 0", 15, 0, 0, 0, 1, 0, 1, 16,
         [](event_rig &r) { EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu); }},
        {"16 returns at once", 16, 0, 0, 0, 1, 0, 0, 16,
         [](event_rig &r) { EXPECT_EQ(r.count(game::F_06064C34), 0u); }},
        {"a negative sub-state returns", 0x80, 0, 0, 0, 1, 0, 0, 0x80, nullptr},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        event_rig r(3, 2, w.sub);
        r.queue = w.queue, r.message = w.message, r.settled = w.settled, r.slot10 = w.slot10;
        r.f.put8(k0::STORY_NEXT, w.answer);
        r.f.put8(k0::STORY_END, 0);
        r.f.put32(COUNTER, (uint32_t)w.counter);
        r.f.put32(CENTRE, 0x01000000);
        // The camera has arrived when it equals the centre. The row that waits for it gets
        // 0x00F00000, short of 0x01000000; the others start with the two equal.
        r.f.put32(CAMERA_X, w.sub == 1 && w.sub_after == 1 ? 0x00F00000 : 0x01000000);
        r.f.fill(k0::COLOURS, k0::COLOURS + 4096, 0);
        r.run();
        EXPECT_EQ(r.f.get8(SUB), w.sub_after);
        // Rows with nullptr check the next sub-state alone.
        if (w.more) w.more(r);
    }
}

// The spawns beyond the right edge, read again for each; the centre's move and the camera's steps.
TEST(St141Event, ClosingSpawnsSixBeyondTheEdge) {
    event_rig r(3, 2, 0);
    r.f.put32(game::CAMERA + cam::EDGE_R, 0x00800000);
    // Each spawn moves the edge by 0x10000, so a routine that read the edge once would put the six
    // at the same place. The expected positions are the edge plus 0x02000000: 0x02800000 for the
    // first, 0x02850000 for the sixth.
    r.f.stub(game::F_060620F6, [&](sh2_ctx &) {
        r.f.put32(game::CAMERA + cam::EDGE_R, r.f.get32(game::CAMERA + cam::EDGE_R) + 0x10000);
    });
    r.f.put32(CENTRE, 0x01000000);
    r.f.put32(REC + 76, 0x00400000);
    r.run();
    const auto spawns = calls_to(r.f, game::F_060620F6);
    ASSERT_EQ(spawns.size(), 6u);
    for (uint32_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(spawns[k].r[4], k < 3 ? 19u : 15u);
        EXPECT_EQ(spawns[k].r[5], 8 + k);
        EXPECT_EQ(gt_hex(spawns[k].r[6]), gt_hex(0x02800000 + 0x10000 * k));
        EXPECT_EQ(spawns[k].r[7], 0u);
    }
    EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::LIMIT_R)), "70000000");
    EXPECT_EQ(r.f.get8(game::SPAWN + 6), 15u);
    // The edge stands at 0x00860000 after the six spawns, so the centre's 0x02800000 is not taken
    // from the moved edge. The words of slots 0 to 2 get the same value.
    EXPECT_EQ(gt_hex(r.f.get32(CENTRE)), "02800000");
    for (uint32_t s = 0; s < 3; ++s) EXPECT_EQ(gt_hex(r.f.get32(WORDS + 4 * s)), "02800000");
    for (uint32_t s = 0; s < 3; ++s) EXPECT_EQ(r.f.get8(STATES + s), 2u);
    for (uint32_t s = 8; s <= 13; ++s) EXPECT_EQ(r.f.get8(STATES + s), 5u);
    EXPECT_EQ(r.f.get32(REC + 76), 0u);
    EXPECT_EQ(gt_hex(r.f.get32(REC + 60)), "00020000");
    EXPECT_EQ(r.f.get8(SUB), 1u);
}

// The closing handlers' inner entries, each in the routine's frame with its closing registers (R14 = the
// record, R8 = 2, R9 = 4, R11 = 0, R12 = 1, R13 = 255, R4 = 16, R5 = the exit code, R10 = the queue
// test): the spawns from the request's fields, the spawning's tail past the centre's move, handler 442's
// tail and the colour fill, each from its step's start.
TEST(St141Event, ClosingEntriesInside) {
    struct row {
        const char *name;
        uint32_t entry;
        size_t spawns;
        uint32_t centre_after;
        uint8_t sub_after;
    };
    const row rows[] = {
        {"060997F2: the six spawns, the centre's move, the tail", 0x060997F2u, 6, 0x02800000, 1},
        {"06099866: the tail past the centre's move", 0x06099866u, 0, 0x01000000, 1},
        {"0609996C: handler 442's release", 0x0609996Cu, 0, 0x01000000, 6},
        {"06099AF0: the colour fill from its first entry, exit 0xFE", 0x06099AF0u, 0, 0x01000000, 16},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Starting from sub-state 5 shows that the spawning tail stores 1 and the colour fill 16
        // whatever was there before.
        event_rig r(3, 2, 5);
        r.f.put32(CENTRE, 0x01000000);
        r.f.put32(REC + 76, 0x00400000);
        r.f.put8(k0::STORY_END, 0);
        r.f.fill(k0::COLOURS, k0::COLOURS + 4096, 0);
        // The upper half, from entry 1024 on, starts as 0x5252, which differs from the fill's
        // 0x5210, so an entry left untouched shows up in either half.
        r.f.fill(k0::COLOURS + 2048, k0::COLOURS + 4096, 0x52);  // a fill half done
        // These entries skip the routine's prologue, so the words it would have saved are pushed
        // here: R14 down to R8, then the return address 0x06001230 and one more word on top. An
        // entry that left the stack uneven would return elsewhere or bring back another R14.
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u, 0x30u, 0x77u}) r.f.push_arg(0x06001200u + v);
        r.f.c.r[14] = REC, r.f.c.r[8] = 2, r.f.c.r[9] = 4, r.f.c.r[11] = 0, r.f.c.r[12] = 1;
        r.f.c.r[13] = 255, r.f.c.r[4] = 16, r.f.c.r[5] = k0::STORY_END, r.f.c.r[10] = game::F_06064C34;
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), "06001230");
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0600120E");
        EXPECT_EQ(r.f.get8(SUB), w.sub_after);
        EXPECT_EQ(gt_hex(r.f.get32(CENTRE)), gt_hex(w.centre_after));
        const auto spawns = calls_to(r.f, game::F_060620F6);
        EXPECT_EQ(spawns.size(), w.spawns);
        for (const call_rec &k : spawns) {
            EXPECT_GT(k.pr, 0x060997F2u) << "a spawn returns past the spawns' entry";
            EXPECT_LT(k.pr, 0x06099866u) << "and ahead of the tail's";
        }
        if (w.sub_after == 1) {
            for (uint32_t s = 0; s < 3; ++s) EXPECT_EQ(r.f.get8(STATES + s), 2u);
            for (uint32_t s = 8; s <= 13; ++s) EXPECT_EQ(r.f.get8(STATES + s), 5u);
            EXPECT_EQ(r.f.get32(REC + 76), 0u);
            EXPECT_EQ(gt_hex(r.f.get32(REC + 60)), "00020000");
        }
        if (w.sub_after == 6) {
            EXPECT_EQ(r.f.get32(WORDS + 32), 24u);
            EXPECT_EQ(r.f.get32(WORDS + 40), 48u);
            for (uint32_t s = 8; s <= 10; ++s) EXPECT_EQ(r.f.get8(STATES + s), 10u);
            // The release makes no calls from this entry, so the queue test must lie ahead of it.
            EXPECT_TRUE(r.f.calls.empty());
        }
        if (w.sub_after == 16) {
            // The stride of 511 samples entries 0, 511, 1022, 1533 and 2044, on both sides of the
            // half-way mark; entry 2047 is checked separately because the stride misses it.
            for (uint32_t k = 0; k < 2048; k += 511) EXPECT_EQ(r.f.get16(k0::COLOURS + 2 * k), 0x5210u) << k;
            EXPECT_EQ(r.f.get16(k0::COLOURS + 2 * 2047), 0x5210u);
            EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFEu);
        }
    }
}

}  // namespace
