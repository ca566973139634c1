// The story-mode entry and main loop: whole runs from the kernel's call with every callee recorded,
// a stage played by the task-runner recorder, and the reset combination as the way out of a run that
// goes on.
#include <gtest/gtest.h>

#include <algorithm>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Read after the routine has returned, which works because its stack memory keeps the last values.
// The offset has to follow the size of the routine's frame.
constexpr uint32_t FRAME = GT_STACK_TOP - 124;  // the routine's frame
constexpr uint32_t EFFECT = 0x06095C00;         // the display_effect_record of the runs

// What a run does: the stage plays by the task runner, the kernel's reset test ends it.
struct story {
    guest_fixture f{&game_module};
    int frames = 0;            // task runs so far
    int loop_heads = 0;        // reset tests so far
    int reset_at = 0;          // reset test number that answers 1 (0: never)
    int reset_after_flow = 0;  // answer 1 one frame after the n-th task-table clear after start-up
    int clears = 0;
    // Holds the reset-test count at the chosen clear. 0 means not reached yet, so that clear has
    // to come after at least one reset test.
    int flow_head = 0;
    int end_frame = 1;  // the task run that writes the end request
    uint8_t end_code = 0xFF;
    uint16_t held = 0, pressed = 0;  // player 0's pad words in the first running frame
    // Signed because 0 is a real stage number; a negative value leaves the routine's own choice in
    // place.
    int next_from_stage = -1;        // the stage's entry overwrites the next stage
    bool flag_3_1 = false;

    story() {
        for (uint32_t a :
             {k0::F_06004270,   k0::F_06009930,   k0::F_060060E8,   k0::F_060043DC,   k0::F_0600413A,
              k0::F_06006276,   k0::F_060071D4,   k0::F_0600626A,   k0::F_06005CB2,   k0::F_06010E68,
              k0::F_06008CE4,   k0::F_060086D4,   k0::F_060089BA,   k0::F_06008604,   game::F_06060C58,
              game::F_06062452, game::F_06062480, game::F_06060CDC, game::F_06091754, game::F_060638A8,
              game::F_06063B00, game::F_06063C20, game::F_0606F364})
            f.stub(a);
        f.stub(k0::F_0600938C, [this](sh2_ctx &) {
            // The first clear belongs to start-up, so the n-th one after it is number n + 1. With
            // reset_after_flow at 1 and the second clear seen after 61 reset tests, test 62 still
            // answers 0 and test 63 answers 1.
            if (++clears == reset_after_flow + 1 && reset_after_flow) flow_head = loop_heads;
        });
        f.stub(k0::F_06007FF4, [this](sh2_ctx &c) {
            // Counted before the comparison, so the first test is number 1 and a reset_at of 0
            // matches nothing.
            ++loop_heads;
            bool yes = loop_heads == reset_at || (flow_head && loop_heads >= flow_head + 2);
            c.r[0] = yes ? 1 : 0;
        });
        // The result plays the part of the next free address, 0x1000 past the destination, so the
        // following load shows whether the routine chained it.
        f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000; });
        f.stub(game::F_06062428, [this](sh2_ctx &c) { c.r[0] = flag_3_1 ? 1 : 0; });
        f.stub(game::F_06060F00, [this](sh2_ctx &) {
            if (next_from_stage >= 0) f.put8(k0::STORY_NEXT, (uint32_t)next_from_stage);
        });
        // The cast through int16_t sign-extends the pad word, so 0x8001 arrives as 0xFFFF8001.
        // After the first task run the pads read 0, which keeps a debug key from acting again in
        // later frames.
        f.stub(k0::F_06007F2C, [this](sh2_ctx &c) { c.r[0] = frames == 0 ? (uint32_t)(int16_t)held : 0; });
        f.stub(k0::F_06007F68, [this](sh2_ctx &c) { c.r[0] = frames == 0 ? (uint32_t)(int16_t)pressed : 0; });
        // Signed division with the divisor in r0 and the dividend in r1. The quotient goes to both
        // registers, so r1 is written last; a zero divisor yields 0 instead of stopping the host
        // program.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) {
            c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0;
            c.r[1] = c.r[0];
        });
        f.stub(k0::F_0600D730, [this](sh2_ctx &) {
            // Counting comes first, so end_frame 1 means the first task run and end_frame 0 means
            // that no end request is written.
            ++frames;
            if (frames == end_frame) f.put8(k0::STORY_END, end_code);
        });
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        party(1, 0xFF);
        f.put8(k0::STORY_PARTY, 0xFF);
    }
    void party(uint8_t p1, uint8_t p2) {
        f.put8(k0::STORY_PARTY + 1, p1);
        f.put8(k0::STORY_PARTY + 2, p2);
    }
    // The table holds one signed 16-bit offset per stage, hence the factor 2. The offset selects
    // the case the routine takes once the stage has ended.
    void flow(uint32_t stage, int16_t off) { f.put16(game::FLOW_TABLE + 2 * stage, (uint16_t)off); }
    uint32_t run() {
        f.run(game::F_06060000);
        return f.c.r[0];
    }
    // Returns copies in call order, so index 1 is the second call to that address.
    std::vector<call_rec> calls_to(uint32_t a) const {
        std::vector<call_rec> v;
        for (const call_rec &r : f.calls)
            if (r.addr == a) v.push_back(r);
        return v;
    }
};

TEST(StoryLoop, EndingCasesReturnOneWithTheEndingNumber) {
    // Starting from 9 tells the cases apart: setting gives 0, 1 or 4, adding gives 9 + 2 = 11 and
    // 9 + 5 = 14, and a 9 that stays shows that the number was not touched.
    struct {
        const char *name;
        int16_t off;
        uint8_t ending_before, ending, exit;
    } rows[] = {{"140: ending 0", 140, 9, 0, 1},     {"148: ending 1", 148, 9, 1, 1},
                {"156: ending += 2", 156, 9, 11, 1}, {"168: ending 4", 168, 9, 4, 1},
                {"178: ending += 5", 178, 9, 14, 1}, {"136: exit 2, no ending", 136, 9, 9, 2}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        story s;
        s.f.put8(k0::STORY_STAGE, 7);
        s.f.put8(k0::ENDING, r.ending_before);
        s.flow(7, r.off);
        EXPECT_EQ(s.run(), (uint32_t)r.exit);
        EXPECT_EQ(s.f.get8(k0::ENDING), r.ending);
        // The first task run, which writes the end request, is already one of the 60.
        EXPECT_EQ(s.frames, 60) << "the stage's tasks run through the whole countdown";
        EXPECT_EQ(s.calls_to(game::F_06063C20).size(), 1u) << "leaving: line scrolling off";
        EXPECT_EQ(s.calls_to(k0::F_0600413A).size(), 1u) << "variant A set-up before the return";
        if (r.off != 136) {
            EXPECT_EQ(s.f.get8(k0::STORY_STAGE), 0u) << "the next stage was reset to 0 and became current";
            EXPECT_EQ(s.f.get8(k0::STORY_NEXT), 1u);
            EXPECT_EQ(s.f.get8(k0::STORY_PARTY), 0xFFu) << "stage 0: companion absent";
        }
        // Countdown: the CD-DA level falls from 7 to 0 with the counter 60..1.
        auto lv = s.calls_to(k0::F_060086D4);
        ASSERT_EQ(lv.size(), 60u);
        EXPECT_EQ(lv.front().r[4], 7u);
        EXPECT_EQ(lv.front().r[5], 7u);
        EXPECT_EQ(lv.back().r[4], 0u);
        EXPECT_EQ(s.calls_to(k0::F_060089BA).size(), 1u);
        EXPECT_EQ(s.calls_to(k0::F_06008604).size(), 1u);
    }
}

TEST(StoryLoop, ContinuingCasesAndStagesAbove63) {
    // For the large stages the offset 192 is planted where a masked index would land: 64 & 63 = 0
    // and 255 & 63 = 63. A masked lookup would then reload the party and give two F_06008CE4 calls
    // instead of one.
    struct {
        const char *name;
        uint8_t stage;
        int16_t off;
        bool reload;
    } rows[] = {{"192 reloads the party", 7, 192, true},
                {"198 loads the next stage only", 7, 198, false},
                {"stage 64 skips the table: 198", 64, 192, false},
                {"stage 255 skips the table: 198", 255, 192, false}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        story s;
        s.f.put8(k0::STORY_STAGE, r.stage);
        s.flow(r.stage & 63, r.off);  // a table entry a large stage number must not use
        s.reset_after_flow = 1;
        EXPECT_EQ(s.run(), 0xFFFFFFFFu) << "ended by the reset combination";
        // The stage number is a byte: after 255 the current stage is 0 and the next one 1.
        uint8_t now = (uint8_t)(r.stage + 1);
        EXPECT_EQ(s.f.get8(k0::STORY_STAGE), now);
        EXPECT_EQ(s.f.get8(k0::STORY_NEXT), (uint8_t)(now + 1));
        EXPECT_EQ(s.f.get32(FRAME + 12), 2u) << "no opening card after a stage change";
        EXPECT_EQ(s.calls_to(k0::F_06008CE4).size(), r.reload ? 2u : 1u);
        auto loads = s.calls_to(game::F_06060CDC);
        ASSERT_EQ(loads.size(), 2u);
        EXPECT_EQ(loads[1].r[5], (uint32_t)(int8_t)now) << "the new stage's overlay";
        EXPECT_EQ(gt_hex(loads[1].r[4]), gt_hex(game::STAGE));
        // Second stage entry: colours from 1024 on are cleared; the ramp covers them.
        EXPECT_EQ(s.f.get16(EFFECT + 54), 0x0400u);
        EXPECT_EQ(s.f.get16(EFFECT + 68), 0x0400u);
    }
}

TEST(StoryLoop, CompanionAbsentAfterSomeStages) {
    // The first six stages are the ones without the companion. Several of the others are direct
    // neighbours, such as 4 and 6 around 5 or 27 and 29 around 28, to catch a range test in place
    // of single values.
    for (int stage : {0, 1, 2, 5, 11, 28, 3, 4, 6, 12, 27, 29, 63}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        story s;
        s.f.put8(k0::STORY_STAGE, 40);
        s.flow(40, 198);
        // Stage 40 would lead to 41 by itself. The stub's value has to survive until the stage
        // change, which lets one table entry reach every stage in the list.
        s.next_from_stage = stage;  // the stage branches
        s.reset_after_flow = 1;
        s.run();
        EXPECT_EQ(s.f.get8(k0::STORY_STAGE), (uint32_t)stage);
        bool absent = stage <= 2 || stage == 5 || stage == 11 || stage == 28;
        // The slot starts at 0xFF, so a 0 here shows that the stage change brought the companion
        // back.
        EXPECT_EQ(s.f.get8(k0::STORY_PARTY), absent ? 0xFFu : 0u);
        auto res0 = s.calls_to(game::F_06060DFE);
        ASSERT_FALSE(res0.empty());
        EXPECT_NE(gt_hex(res0[0].r[4]), gt_hex(game::PARTY_RESOURCES)) << "absent at the first loading";
    }
}

TEST(StoryLoop, ResetInTheCountdownReturnsMinusOneWithoutFlow) {
    story s;
    s.f.put8(k0::STORY_STAGE, 7);
    s.flow(7, 140);
    // The end request comes in task run 1 and the countdown lasts 60 runs, so test 20 falls inside
    // it. Offset 140 would have reset the stage to 0; a stage still at 7 shows that the case was
    // not reached.
    s.reset_at = 20;  // in the middle of the countdown
    EXPECT_EQ(s.run(), 0xFFFFFFFFu);
    EXPECT_EQ(s.f.get8(k0::STORY_STAGE), 7u) << "no stage flow";
    EXPECT_EQ(s.calls_to(k0::F_060089BA).size(), 0u) << "the countdown never finished";
    EXPECT_EQ(s.clears, 1) << "the task table is cleared only at start-up";
    EXPECT_EQ(s.calls_to(k0::F_06006276).size(), 1u) << "display off at the reset";
}

TEST(StoryLoop, DebugStageSelect) {
    // The low held bits choose the step: 1 gives 3, 2 gives 4, 4 gives 2, none gives 0, and the
    // mix 3 gives 1; 0x0800 makes it negative. A result outside 0 to 63 goes to the opposite end
    // and is not masked: 62 + 3 = 65 becomes 0, where a mask would give 1, and 1 - 3 = -2 becomes
    // 63, where a mask would give 62.
    struct {
        const char *name;
        uint8_t stage;
        uint16_t held, pressed;
        uint8_t now;
    } rows[] = {{"62 + 3 wraps to 0, not 1", 62, 0x8001, 0x0008, 0},
                {"1 - 3 wraps to 63", 1, 0x8801, 0x0008, 63},
                {"step 4", 10, 0x8002, 0x0008, 14},
                {"step 2", 10, 0x8004, 0x0008, 12},
                {"step 0 stays", 10, 0x9000, 0x0008, 10},
                {"other bits: step 1", 10, 0x8003, 0x0008, 11},
                {"other pressed bits too", 10, 0x8001, 0x0009, 13}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        story s;
        s.f.put8(k0::DEBUG_SWITCH, 1);
        s.f.put8(k0::STORY_STAGE, r.stage);
        // Offset 198 moves on to the next stage, which makes the selected number visible in
        // STORY_STAGE.
        s.flow(r.stage, 198);
        s.end_frame = 0;  // the stage itself never ends
        s.held = r.held;
        s.pressed = r.pressed;
        s.reset_after_flow = 1;
        s.run();
        EXPECT_EQ(s.f.get8(k0::STORY_STAGE), r.now);
        auto cmd = s.calls_to(game::F_060638A8);
        ASSERT_GE(cmd.size(), 2u);
        EXPECT_EQ(cmd[1].r[4], 4u) << "a skip fades with display-effect command 4";
    }
    story s;  // the switch off: the same pad words do nothing
    s.f.put8(k0::STORY_STAGE, 62);
    // Reset test 5 comes long before task run 100, so the stage sends no end request. The next
    // stage then keeps its default 62 + 1 = 63; a step of 3 would have made it 0.
    s.end_frame = 100;
    s.held = 0x8001;
    s.pressed = 0x0008;
    s.reset_at = 5;
    s.run();
    EXPECT_EQ(s.f.get8(k0::STORY_END), 0xFFu) << "only the reset wrote the end byte";
    EXPECT_EQ(s.f.get8(k0::STORY_NEXT), 63u);
}

TEST(StoryLoop, DebugDefeatAndRevive) {
    constexpr uint32_t P1 = 0x060C1000, P2 = 0x060C2000;
    // The low byte of the held word does not count, so 0x70F0 works like 0x7000, while 0x7100 does
    // not. The pressed word has to match exactly: 0x0030 contains both keys and triggers neither.
    struct {
        const char *name;
        uint16_t held, pressed;
        uint16_t hp;
        uint8_t r275;
    } rows[] = {{"0x20 defeats", 0x7000, 0x0020, 0xFFFF, 12},
                {"0x10 revives", 0x70F0, 0x0010, 300, 0},
                {"other held bits: nothing", 0x7100, 0x0020, 50, 0},
                {"pressed not exact: nothing", 0x7000, 0x0030, 50, 0}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        story s;
        s.party(1, 2);
        s.f.put8(k0::DEBUG_SWITCH, 1);
        for (uint32_t a : {P1, P2}) {
            // The word at 242 is the one under test, and the word at 244 supplies the 300 that a
            // revive puts there. A 50 that stays marks the rows where nothing may happen; a defeat
            // leaves 0xFFFF, which is -1 as a signed word.
            s.f.put16(a + 242, 50);
            s.f.put16(a + 244, 300);
        }
        s.f.put32(k0::STORY_ACTORS + 4, P1);
        s.f.put32(k0::STORY_ACTORS + 8, P2);
        s.end_frame = 0;
        s.held = r.held;
        s.pressed = r.pressed;
        // This leaves the stage entry and one running frame, enough for a single key press to act
        // on both characters.
        s.reset_at = 3;
        s.run();
        for (uint32_t a : {P1, P2}) {
            EXPECT_EQ(s.f.get16(a + 242), r.hp);
            EXPECT_EQ(s.f.get8(a + 275), r.r275);
        }
    }
}

TEST(StoryLoop, PartyLoadingAndSoundSet) {
    // The res column lists the r5 values of the loads in order. Codes 1, 2, 4 and 5 load their own
    // number, 3 loads 6 as well, and 2 loads 7 instead when the flag stub answers 1. Swapping 1
    // and 5 changes the load order but not the sound set.
    struct {
        const char *name;
        uint8_t p1, p2;
        bool flag;
        std::vector<uint32_t> res;
        uint32_t set;
    } rows[] = {{"one character", 1, 0xFF, false, {1}, 4},
                {"1 and 5: lo 2, hi 4 -> 13", 1, 5, false, {1, 5}, 13},
                {"5 and 1: the same", 5, 1, false, {5, 1}, 13},
                {"2 and 3: 0 becomes 1 + 4", 2, 3, false, {2, 3, 6}, 5},
                {"3 and 3: 1 becomes 1 + 7", 3, 3, false, {3, 6, 3, 6}, 8},
                {"4 and 4: 3 becomes 3 + 10", 4, 4, false, {4, 4}, 13},
                {"2 with the flag: resource 7", 0xFF, 2, true, {7}, 0},
                {"both empty: -1 unchanged", 0xFF, 0xFF, false, {}, 0xFFFFFFFFu},
                {"codes 0 and 6 load nothing", 0, 6, false, {}, 0xFFFFFFFFu}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        story s;
        s.party(r.p1, r.p2);
        s.flag_3_1 = r.flag;
        s.reset_at = 2;
        s.run();
        auto loads = s.calls_to(game::F_06060DFE);
        ASSERT_EQ(loads.size(), r.res.size());
        for (size_t i = 0; i < loads.size(); ++i) {
            EXPECT_EQ(loads[i].r[5], r.res[i]) << i;
            // The load stub returns its destination plus 0x1000, so for 3 and 3 the fourth load is
            // expected at LOW_RAM + 0x3000.
            EXPECT_EQ(gt_hex(loads[i].r[4]), gt_hex(k0::LOW_RAM + 0x1000 * (uint32_t)i)) << "chained loads";
        }
        auto snd = s.calls_to(k0::F_06008CE4);
        ASSERT_EQ(snd.size(), 1u);
        EXPECT_EQ(gt_hex(snd[0].r[5]), gt_hex(r.set));
        EXPECT_EQ(gt_hex(snd[0].r[4]), gt_hex(k0::SOUND_BUFFER));
        EXPECT_EQ(s.f.get8(k0::STORY_NEXT), 1u) << "next stage = current + 1";
    }
}

TEST(StoryLoop, FirstStageSetsTheStoryFlagsAndLoadsTheCompanion) {
    story s;
    // Overrides the constructor's 0xFF. The companion's resource 0 then has to be the first load,
    // at its own address and ahead of the chain in LOW_RAM.
    s.f.put8(k0::STORY_PARTY, 0);
    s.reset_at = 2;
    s.run();
    auto set = s.calls_to(game::F_06062452), clr = s.calls_to(game::F_06062480);
    ASSERT_EQ(set.size(), 1u);
    ASSERT_EQ(clr.size(), 1u);
    EXPECT_EQ(gt_hex(set[0].r[4]), gt_hex(0x00030001));
    EXPECT_EQ(gt_hex(clr[0].r[4]), gt_hex(0x00030002));
    auto loads = s.calls_to(game::F_06060DFE);
    ASSERT_GE(loads.size(), 1u);
    EXPECT_EQ(gt_hex(loads[0].r[4]), gt_hex(game::PARTY_RESOURCES));
    EXPECT_EQ(loads[0].r[5], 0u);
}

TEST(StoryLoop, PartyLostAndQuit) {
    struct {
        const char *name;
        uint8_t p1, end_code;
        uint32_t exit;
        bool saves_status;
    } rows[] = {{"party lost: exit 0", 0xFF, 0, 0, false}, {"quit: exit 3", 1, 0xFD, 3, true}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        story s;
        s.party(r.p1, 0xFF);
        s.f.put32(k0::STORY_ACTORS + 4, 0x060C1000);
        s.f.put32(k0::STORY_SUBTASKS + 4, 0x060C3000);  // slot 1's actor is on its way out
        s.end_code = r.end_code;
        // An end code of 0 stands for no request: the task stub writes nothing, and the loop
        // itself has to notice that both party slots are empty.
        s.end_frame = r.end_code ? 1 : 0;
        // The rising pattern gives slot 0 a first byte of 0x40 and the copied range, 36 bytes in,
        // a first byte of 0x64. A 0 at the start of SAVED_CHARS therefore shows that slot 0 was
        // left out.
        for (uint32_t i = 0; i < 3 * k0::CHAR_SIZE; ++i) s.f.put8(k0::CHARS + i, 0x40 + i);
        EXPECT_EQ(s.run(), r.exit);
        EXPECT_EQ(s.f.get_bytes(k0::SAVED_CHARS + 36, 72), s.f.get_bytes(k0::CHARS + 36, 72));
        EXPECT_EQ(s.f.get8(k0::SAVED_CHARS), 0u) << "slot 0's record is not copied";
        EXPECT_EQ(s.calls_to(game::F_0606F364).size(), r.saves_status ? 1u : 0u);
        auto cmd = s.calls_to(game::F_060638A8);
        ASSERT_EQ(cmd.size(), 2u);
        EXPECT_EQ(cmd[1].r[4], 3u);
        EXPECT_EQ(s.f.get8(k0::STORY_STAGE), 0u) << "no stage flow";
    }
}

TEST(StoryLoop, ScrollValuesFromTheCamera) {
    story s;
    // The camera words are 16.16 fixed point. 0xFFFE8000 is -1.5 and ends as -1, or 0xFFFF, where
    // rounding down would give -2. The words at 392 and 396 are 3.0 and 5.0 and arrive negated, as
    // 0xFFFD and 0xFFFB; the half unit in SHAKE does not change these whole numbers.
    s.f.put32(game::CAMERA + 388, 0xFFFE8000);  // -1.5: truncates toward zero to -1
    s.f.put32(game::CAMERA + 392, 0x00030000);
    s.f.put32(game::SHAKE, 0x00008000);
    s.f.put32(game::CAMERA + 396, 0x00050000);
    // The starting values differ from the expected results, so a scroll word that was not replaced
    // would show.
    s.f.put16(game::SCROLL_A, 11);
    s.f.put16(game::SCROLL_B, 12);
    s.f.put16(game::SCROLL_C, 13);
    s.end_frame = 0;
    s.reset_at = 4;  // frames 1-2 of state 2
    s.run();
    // The slave job sees the copied values in the first frame, the camera's from the second.
    EXPECT_EQ(s.f.get16(game::SCROLL_A), 0xFFFFu);
    EXPECT_EQ(s.f.get16(game::SCROLL_B), 0xFFFDu);
    EXPECT_EQ(s.f.get16(game::SCROLL_C), 0xFFFBu);
    EXPECT_EQ(s.f.get32(k0::STORY_FRAMES), 2u);
}

}  // namespace

namespace {

TEST(StoryLoop, StartUpAndOpeningCard) {
    story s;
    s.reset_at = 2;
    std::vector<std::vector<uint32_t>> cards;
    // Takes the place of the constructor's stub for this address. The fields are read during the
    // call because the guest may reuse the record's memory for the next card.
    s.f.stub(k0::F_06010E68, [&](sh2_ctx &c) {
        std::vector<uint32_t> v;
        // Positions in v follow this list: index 3 is the halfword at offset 14, and index 11 is
        // the 32-bit word at 36 added after the loop. The checks on cards[1] rely on that.
        for (uint32_t o : {2u, 6u, 12u, 14u, 16u, 18u, 20u, 24u, 26u, 28u, 34u})
            v.push_back(s.f.get16(c.r[4] + o));
        v.push_back(s.f.get32(c.r[4] + 36));
        cards.push_back(v);
    });
    s.run();
    std::vector<uint32_t> first;
    for (const call_rec &c : s.f.calls) {
        // Start-up is taken to end at the first F_06060C58 call; what comes before it has to match
        // in order and number.
        if (c.addr == game::F_06060C58) break;
        first.push_back(c.addr);
    }
    EXPECT_EQ(first, (std::vector<uint32_t>{k0::F_06004270, k0::F_06009930, k0::F_060060E8, k0::F_0600938C,
                                            k0::F_060043DC, k0::F_060043DC, k0::F_060043DC}));
    // Goes through the whole run, so a later call to either routine would have to carry the same
    // arguments.
    for (const call_rec &c : s.f.calls) {
        if (c.addr == k0::F_06009930) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(0x25E00000));
            EXPECT_EQ(c.r[5], 0u);
            EXPECT_EQ(c.r[6], 0x20000u);
        }
        if (c.addr == k0::F_060060E8) {
            EXPECT_EQ(c.r[4], 1u);
        }
    }
    ASSERT_GE(cards.size(), 2u);
    EXPECT_EQ(cards[0],
              (std::vector<uint32_t>{0, 0, 0x30, 0x60, 0x100, 0x100, 0, 9, 0x1C10, 0x1FF, 0, 0x1B800}));
    EXPECT_EQ(cards[1][3], 0x80u);
    EXPECT_EQ(cards[1][11], 0x1BFu);
    // The stage entry uploads the palette; every running frame queues the slave's job.
    auto uploads = s.calls_to(k0::F_060071D4);
    ASSERT_GE(uploads.size(), 2u);
    EXPECT_EQ(gt_hex(uploads[1].r[4]), gt_hex(k0::COLOURS));
}

TEST(StoryLoop, PartyLostNeedsNoLiveActorWithoutSubTask) {
    story s;
    s.party(0xFF, 0xFF);
    // The sub-task word of slot 1 is not set here. With it set, PartyLostAndQuit expects the same
    // empty slots to end the run with exit 0, so empty slots and an actor alone do not count as a
    // loss.
    s.f.put32(k0::STORY_ACTORS + 4, 0x060C1000);  // player 1's actor alive, no sub-task
    s.end_frame = 0;
    s.reset_at = 4;
    s.run();
    EXPECT_EQ(s.calls_to(game::F_060638A8).size(), 1u) << "only the stage entry's command: no party loss";
    EXPECT_EQ(s.calls_to(game::F_06091754).size(), 3u) << "at the stage entry and in each running frame";
}

}  // namespace
