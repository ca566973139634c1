// The joining screen: the fresh character record of the joining slot, the screen's frame loop, and the
// cursor tasks' choice of a position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exp_kernel.h"

namespace {

// Runs the joining screen's guest code on simulated memory and checks what it leaves there. A test
// fills the records and words the code reads, scripts the kernel calls it depends on, enters at a
// fixed guest address, then compares memory, registers and the logged calls. The record test
// enters the state step directly at state 7, the screen tests enter at the top and let the set-up
// create its own tasks, and the cursor tests call a task's handler frame by frame. The set-up test
// also covers the experience screen's entry.
constexpr uint32_t BLOCK = 0x060C2000u;  // the chosen character's parameter block
constexpr uint32_t FADE_REC = 0x060C1000u;

// A parameter block for character 4 at cursor position 2, and the cursor tasks at the first records.
void join_data(guest_fixture &f) {
    // Position and character differ by 2 here, so code that stored the position instead of the
    // character would be caught: position 2 must give character 4.
    for (uint32_t k = 0; k < 5; ++k) f.put16(xp::POSITION_CHARS + 2 * k, k + 2);  // position k: char k + 2
    // The table holds one 32-bit pointer per character, so character 4's entry lies 16 bytes in.
    f.put32(xp::PARAMS + 4 * 4, BLOCK);
    // The first word is wider than a byte. The record keeps its low byte, 0x11 = 17, so a copy
    // that took another byte of the word would fail.
    const uint32_t words[6] = {0x1234511u, 7, 8, 9, 10, 11};
    for (uint32_t i = 0; i < 6; ++i) f.put32(BLOCK + 36 + 4 * i, words[i]);
    f.put32(xp::CURSOR_TASKS, k0::TASKS);
    f.put32(xp::CURSOR_TASKS + 4, k0::TASKS + 128);
    // Both tasks stand at position 2, so the chosen character is 4 whichever pad is joining.
    f.put16(k0::TASKS + 12, 2);
    f.put16(k0::TASKS + 128 + 12, 2);
}

// State 7 writes the joining slot's record: base attributes from the block, half the other slot's
// level, experience 16 L^2, values 20 x attribute + 10 L; the other slot's record is not touched.
TEST(ExpJoin, FreshRecordOfTheJoiningSlot) {
    // v is expected in the two halfwords at +4 and +6 of the new record, w in the two at +8 and
    // +10.
    struct row {
        const char *name;
        uint16_t pad;
        uint8_t other_level;
        uint32_t experience, level, v, w;
    };
    // With the other slot at level 9 the new level is 9 / 2 = 4, rounded down, and the experience
    // 16 * 4 * 4 = 256. The values come from base attributes 1 and 3, which are 7 and 9: 20 * 7 +
    // 10 * 4 = 180 and 20 * 9 + 10 * 4 = 220. Level 255 halves to 127; read as a signed byte it
    // would be -1.
    const row rows[] = {
        {"pad 1 joining writes slot 2's record; other at level 9", 1, 9, 256, 4, 180, 220},
        {"pad 0 joining writes slot 1's record", 0, 9, 256, 4, 180, 220},
        {"other at level 1: level 0, experience 0, values 20 x attribute", 1, 1, 0, 0, 140, 180},
        {"other at level 255: the level byte read unsigned", 0, 255, 16 * 127 * 127, 127, 140 + 1270,
         180 + 1270},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&exp_module);
        join_data(f);
        // Records are 36 bytes and indexed by slot number, which is the pad plus 1. Pad 1 gives
        // mine = record 2 and other = record 1; pad 0 swaps them.
        const uint32_t mine = k0::CHARS + 36 * (r.pad + 1), other = k0::CHARS + 36 * (2 - r.pad);
        // The pattern makes a byte that was cleared differ from one that was never written. It has
        // to go in before the other slot's level, which it would overwrite.
        f.fill(k0::CHARS, k0::CHARS + 3 * 36, 0xAA);
        f.put8(other + 14, r.other_level);
        f.put8(k0::STORY_PARTY + 1, 0xFF);
        f.put8(k0::STORY_PARTY + 2, 0xFF);
        f.put16(xp::JOINING_PAD, r.pad);
        f.put16(xp::JOIN_STATE, 7);
        // Taken after the last set-up write and before the run, so a later difference can come
        // from the guest code alone.
        const auto other_before = f.get_bytes(other, 36);
        // This enters the state step by itself, without the screen's loop, so one call carries out
        // one visit to state 7.
        f.run(0x060615F8);
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_EQ(f.get16(xp::JOIN_STATE), 8u);
        EXPECT_EQ(f.get8(k0::STORY_PARTY + 1 + r.pad), 4u);
        // The other slot's party byte must stay 0xFF: pad 1 writes byte 2 and leaves byte 1, pad 0
        // the reverse.
        EXPECT_EQ(f.get8(k0::STORY_PARTY + 2 - r.pad), 0xFFu);
        EXPECT_EQ(f.get32(mine), r.experience);
        EXPECT_EQ(f.get16(mine + 4), r.v);
        EXPECT_EQ(f.get16(mine + 6), r.v);
        EXPECT_EQ(f.get16(mine + 8), r.w);
        EXPECT_EQ(f.get16(mine + 10), r.w);
        EXPECT_EQ(f.get16(mine + 12), 0u);
        EXPECT_EQ(f.get8(mine + 14), r.level);
        const uint8_t base[6] = {0x11, 7, 8, 9, 10, 11};
        for (uint32_t i = 0; i < 6; ++i) EXPECT_EQ(f.get8(mine + 15 + i), base[i]) << i;
        // These twelve bytes are the six assigned points at +21 and the six further addends at
        // +27. A fresh record starts with both sets at zero, although the pattern was there
        // before.
        for (uint32_t off = 21; off <= 32; ++off) EXPECT_EQ(f.get8(mine + off), 0u) << off;
        EXPECT_EQ(f.get8(mine + 33), 0xAAu) << "the record's last bytes are not written";
        EXPECT_EQ(f.get_bytes(other, 36), other_before);
        // The ranges exclude their end address. The record's range therefore stops before +33, in
        // line with the pattern byte checked above.
        f.expect_ram_only({{mine, mine + 33},
                           {k0::STORY_PARTY + 1 + r.pad, k0::STORY_PARTY + 2 + r.pad},
                           {xp::JOIN_STATE, xp::JOIN_STATE + 2}});
    }
}

// The whole screen with the tasks not running (their choice states stay 0): set-up, fades at once,
// the record in the frame of state 7, the loop's end in the next; the combination ends it with -1 and
// no record.
TEST(ExpJoin, ScreenRun) {
    // combo_at is the number of the head call that reports the combination as pressed. Counting
    // starts at 1, so 0 means it is not pressed at all.
    struct row {
        const char *name;
        int combo_at;
        uint32_t r0;
        bool record;
    };
    const row rows[] = {
        {"fades at once, nobody choosing: the record in the first frame, R0 = 0", 0, 0, true},
        {"combination during the fade-in: -1, record untouched", 1, 0xFFFFFFFFu, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&exp_module);
        quiet_kernel(f);
        join_data(f);
        int heads = 0, frames = 0;
        // The counter goes up before it is compared, so combo_at = 1 answers 1 to the very first
        // test in the loop.
        f.stub(k0::F_06007FF4, [&](sh2_ctx &c) { c.r[0] = ++heads == r.combo_at ? 1 : 0; });
        f.stub(k0::F_060043DC, [&](sh2_ctx &) { ++frames; });
        // Records are handed out one after another from the third on. The two cursor tasks
        // prepared by join_data are therefore not reused, and the screen must store the new
        // pointers itself.
        uint32_t next = k0::TASKS + 2 * 128;
        std::vector<uint32_t> handlers;
        // R7 carries the handler of the task being created. Logging it gives the order of
        // creation, and returning a fresh record each time lets the later checks tell the tasks
        // apart.
        f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            handlers.push_back(c.r[7]);
            c.r[0] = next;
            next += 128;
        });
        // Byte 8 of a fade record is its done flag. In the combination row it stays 0, which holds
        // the screen in state 2 while the combination ends the loop.
        f.stub(k0::F_06009AE2, [&](sh2_ctx &c) {
            f.put8(FADE_REC + 8, r.record ? 1 : 0);
            c.r[0] = FADE_REC;
        });
        // The fade-out gets a record of its own, 32 bytes after the first, so its done flag is at
        // 32 + 8 = 40. It is set at once, and the wait for it takes no extra frame.
        f.stub(k0::F_06009B70, [&](sh2_ctx &c) {
            f.put8(FADE_REC + 40, 1);
            c.r[0] = FADE_REC + 32;
        });
        f.put8(k0::CHARS + 36 + 14, 9);
        f.put8(k0::STORY_PARTY + 2, 0xFF);
        f.c.r[4] = 0x0101;  // the low byte, sign-extended: pad 1
        f.run(0x060614F0);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(r.r0));
        EXPECT_EQ(f.get16(xp::JOINING_PAD), 1u);
        // The order is two cursor tasks, the title task and two panel tasks. The five lengths
        // checked next follow the same grouping, 32 three times and 120 twice.
        EXPECT_EQ(handlers, (std::vector<uint32_t>{xp::F_06061A56, xp::F_06061A56, xp::F_06061990,
                                                   xp::F_06061CA6, xp::F_06061CA6}));
        EXPECT_EQ(args_of(f, k0::F_060094F4), (std::vector<uint32_t>{32, 32, 32, 120, 120}));
        EXPECT_EQ(args_of(f, k0::F_06007128), std::vector<uint32_t>{xp::JOIN_PICTURE});
        EXPECT_EQ(args_of(f, k0::F_06009124), std::vector<uint32_t>{xp::PORTRAIT_SET});
        // The portraits lie 0x6200 bytes apart; the one at position 2, for example, is at
        // 0x25C6C400.
        for (uint32_t k = 0; k < 5; ++k) EXPECT_EQ(f.get32(xp::PORTRAITS + 4 * k), 0x25C60000u + 0x6200 * k);
        const uint32_t panel0 = f.get32(xp::PANEL_TASKS), panel1 = f.get32(xp::PANEL_TASKS + 4);
        EXPECT_EQ(f.get16(panel0 + 8), 0u);
        EXPECT_EQ(f.get16(panel1 + 8), 1u);
        EXPECT_EQ(f.get16(panel0 + 10), 88u);
        EXPECT_EQ(f.get16(panel1 + 10), 232u);
        EXPECT_EQ(f.get32(panel0 + 16), 0x10800u);
        EXPECT_EQ(f.get32(panel1 + 16), 0x11000u);
        EXPECT_EQ(f.get32(f.get32(xp::TITLE_TASK) + 8), 0x10000u);
        // Halfword 8 of a cursor task is its pad number, which the handler later passes on when it
        // reads the pad.
        EXPECT_EQ(f.get16(f.get32(xp::CURSOR_TASKS + 4) + 8), 1u);
        EXPECT_EQ(f.get16(xp::JOIN_INPUT), 0u);
        // One end-of-frame call belongs to the set-up, before the loop starts, hence the 1 taken
        // off.
        EXPECT_EQ(args_of(f, k0::F_0600D730).size(), (size_t)frames - 1) << "every loop frame ran the tasks";
        EXPECT_EQ(heads, 1) << "the loop ends at the next head, before the combination test";
        if (r.record) {
            EXPECT_EQ(f.get16(xp::JOIN_STATE), 8u);
            // The task the screen created starts at position 0, not at the 2 that join_data put in
            // the old records, so the table gives character 0 + 2 = 2.
            EXPECT_EQ(f.get8(k0::STORY_PARTY + 2), 2u) << "new cursor task at position 0: character 2";
            EXPECT_EQ(f.get8(k0::CHARS + 72 + 14), 4u);
        } else {
            EXPECT_EQ(f.get16(xp::JOIN_STATE), 2u) << "waiting for the fade-in";
            EXPECT_EQ(args_of(f, k0::F_06006276).size(), 1u);
            EXPECT_EQ(f.get8(k0::STORY_PARTY + 2), 0xFFu);
            EXPECT_EQ(f.get8(k0::CHARS + 72 + 14), 0u);
        }
    }
}

// The cursor tasks: a frame (or a few) of one task with its pad's newly pressed word scripted; the
// joining pad is pad 0, position k shows character k + 1, the other task (pad 1) is given.
TEST(ExpJoinCursor, ChoosingAPosition) {
    constexpr uint16_t A = 0x0004, START = 0x0008, UP = 0x0010, DOWN = 0x0020, LEFT = 0x0040, RIGHT = 0x0080;
    // choice is 1 while the player is choosing and 2 once the choice is fixed. The other task's
    // choice and position matter because a position it holds has to be skipped.
    struct row {
        const char *name;
        uint8_t extras;
        int unavailable;  // a position whose character cannot be chosen (-1: none)
        uint16_t pad;     // the task that runs: 0 joining, 1 the other pad
        uint16_t state, pos, choice, other_choice, other_pos;
        std::vector<uint16_t> frames;
        uint16_t want_state, want_pos, want_choice;
        std::vector<uint32_t> sounds;
    };
    // Skipping repeats until a position is free. In the row with an unavailable character, RIGHT
    // from 1 meets 2 (unavailable) and 3 (the other slot's) and ends on 4, still with a single
    // sound. With LEFT and RIGHT together the steps do not cancel: 2 becomes 1, and both sounds
    // play. Sound 0 goes with a move, sound 1 with START or A.
    const row rows[] = {
        {"RIGHT steps on", 0, -1, 0, 4, 1, 1, 2, 3, {RIGHT}, 4, 2, 1, {0}},
        {"DOWN steps on too", 0, -1, 0, 4, 1, 1, 2, 3, {DOWN}, 4, 2, 1, {0}},
        {"LEFT at 0 wraps to 4", 0, -1, 0, 4, 0, 1, 2, 3, {LEFT}, 4, 4, 1, {0}},
        {"UP onto the other slot's character steps past it", 0, -1, 0, 4, 4, 1, 2, 3, {UP}, 4, 2, 1, {0}},
        {"LEFT and RIGHT in one frame: back one, two sounds",
         0,
         -1,
         0,
         4,
         2,
         1,
         2,
         3,
         {LEFT | RIGHT},
         4,
         1,
         1,
         {0, 0}},
        {"RIGHT skips the other slot's character", 0, -1, 0, 4, 2, 1, 2, 3, {RIGHT}, 4, 4, 1, {0}},
        {"RIGHT skips an unavailable character and the other's",
         0,
         2,
         0,
         4,
         1,
         1,
         2,
         3,
         {RIGHT},
         4,
         4,
         1,
         {0}},
        {"extras flag: availability not read", 1, 2, 0, 4, 1, 1, 2, 3, {RIGHT}, 4, 2, 1, {0}},
        {"other task in choice state 0 does not block", 0, -1, 0, 4, 2, 1, 0, 3, {RIGHT}, 4, 3, 1, {0}},
        {"A with RIGHT: the confirmation wins", 0, -1, 0, 4, 1, 1, 2, 3, {A | RIGHT}, 5, 1, 1, {1}},
        {"START confirms, then the choice is fixed", 0, -1, 0, 4, 1, 1, 2, 3, {START, 0}, 6, 1, 2, {1}},
        {"first frames: position 0 unavailable, the choice starts at 1",
         0,
         0,
         0,
         0,
         0,
         0,
         2,
         3,
         {0, 0},
         4,
         1,
         1,
         {}},
        {"first frames with the extras flag: choosing from task state 3",
         1,
         -1,
         0,
         0,
         0,
         0,
         0,
         0,
         {0, 0},
         4,
         0,
         1,
         {}},
        {"normalising skips the other slot's character", 0, -1, 0, 3, 3, 1, 2, 3, {0}, 4, 4, 1, {}},
        {"task states 1 and 2: waiting for START, then choosing",
         0,
         -1,
         0,
         1,
         1,
         1,
         2,
         3,
         {0, START},
         3,
         1,
         0,
         {1}},
        {"other pad: its slot's character, fixed at once", 0, -1, 1, 0, 0, 0, 1, 0, {0}, 5, 3, 2, {}},
        {"other pad with the extras flag: fixed one frame later",
         1,
         -1,
         1,
         0,
         0,
         0,
         1,
         0,
         {0, 0},
         6,
         3,
         2,
         {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&exp_module);
        quiet_kernel(f);
        const uint32_t me = k0::TASKS + 128 * r.pad, other = k0::TASKS + 128 * (1 - r.pad);
        f.put32(xp::CURSOR_TASKS, k0::TASKS);
        f.put32(xp::CURSOR_TASKS + 4, k0::TASKS + 128);
        for (uint32_t k = 0; k < 5; ++k) f.put16(xp::POSITION_CHARS + 2 * k, k + 1);
        for (uint32_t ch = 1; ch <= 5; ++ch) {
            // This is the inverse of the table above and is indexed by character, from 1. The two
            // must agree: character 4 is at position 3, where the other pad's rows expect their
            // task to land.
            f.put16(xp::CHAR_POSITIONS + 2 * ch, ch - 1);
            // Availability is indexed by character while the row names a position, hence ch - 1.
            // That runs from 0 to 4, so -1 matches nothing and leaves all five available.
            f.put8(k0::AVAILABLE + ch, (int)ch - 1 == r.unavailable ? 0 : 1);
        }
        f.put8(k0::FREE_SELECT, r.extras);
        f.put8(k0::STORY_PARTY + 2, 4);  // slot 2 (pad 1): character 4, position 3
        f.put16(xp::JOINING_PAD, 0);
        // The word must not be 0, or the handler would clear its pad copy and skip the pad read,
        // and the scripted presses would never arrive.
        f.put16(xp::JOIN_INPUT, 1);
        f.put16(me + 8, r.pad);
        f.put16(me + 2, r.state);
        f.put16(me + 12, r.pos);
        f.put16(me + 10, r.choice);
        f.put16(other + 8, 1 - r.pad);
        f.put16(other + 10, r.other_choice);
        f.put16(other + 12, r.other_pos);
        size_t frame = 0;
        // The fifth argument is on the guest stack and points to the pad copy at +14 of the task.
        // The newly pressed word is 4 bytes into that copy, which gives +18. The lambda holds
        // frame by reference, so it follows the loop below.
        f.stub(k0::F_06007EAC, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], r.pad);
            EXPECT_EQ(f.get32(c.r[15]), me + 14);
            f.put16(me + 18, r.frames.at(frame));
        });
        std::vector<uint32_t> sounds;
        for (frame = 0; frame < r.frames.size(); ++frame) {
            f.c.r[4] = me;
            f.run(0x06061A56);
            // Each run starts a new call log, so the sounds must be gathered here, after every
            // frame.
            for (uint32_t s : args_of(f, k0::F_060084E4)) sounds.push_back(s);
        }
        EXPECT_EQ(f.get16(me + 2), r.want_state);
        EXPECT_EQ(f.get16(me + 12), r.want_pos);
        EXPECT_EQ(f.get16(me + 10), r.want_choice);
        EXPECT_EQ(sounds, r.sounds);
    }
}

// The set-up calls of both screens, in order, with their arguments, up to the first frame end.
TEST(ExpScreens, SetUpCalls) {
    struct call {
        uint32_t addr, r4, r5, r6;
    };
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<call> want;
    };
    const uint32_t X = 0xEEEEEEEEu;  // not looked at
    const row rows[] = {
        {"experience screen",
         0x06060040,
         {{k0::F_06004270, X, X, X},
          {k0::F_060060E8, 3, X, X},
          {k0::F_0600938C, X, X, X},
          {k0::F_06005BE0, 0x00070000, 0x00080000, X},
          {k0::F_0600A048, k0::TEXT_FONT, X, X},
          {k0::F_06006314, 0x25E7FFFE, 0, 0},
          {k0::F_060043DC, X, X, X}}},
        {"joining screen",
         0x060614F0,
         {{k0::F_06004270, X, X, X},
          {k0::F_060060E8, 3, X, X},
          {k0::F_0600938C, X, X, X},
          {k0::F_0600A048, k0::TEXT_FONT, X, X},
          {k0::F_06007128, xp::JOIN_PICTURE, 320, 224},
          {k0::F_06006314, 0x25E7FFFE, 0, 0},
          {k0::F_06009124, xp::PORTRAIT_SET, xp::PORTRAIT_LOAD, X},
          {k0::F_060043DC, X, X, X}}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&exp_module);
        quiet_kernel(f);
        // The combination is reported at the first test, so the loop is left early and the result
        // is -1. The calls of interest have all been logged by then.
        f.stub_ret(k0::F_06007FF4, 1);
        // All tasks share one record here. That is enough because the test compares calls and not
        // what the tasks contain.
        f.stub_ret(k0::F_06009478, k0::TASKS);
        f.stub_ret(k0::F_06009AE2, FADE_REC);
        // The same value must come back as R4 of the F_06006314 call, which shows that the pointer
        // is read from memory.
        f.put32(k0::BACK_TABLE_PTR, 0x25E7FFFE);
        f.put8(k0::STORY_PARTY + 1, 0xFF);
        f.put8(k0::STORY_PARTY + 2, 0xFF);
        put_state_table(f);
        f.c.r[4] = 0;
        f.run(r.entry);
        // A fatal check: with a shorter log the loop below would index past its end.
        ASSERT_GE(f.calls.size(), r.want.size());
        for (size_t k = 0; k < r.want.size(); ++k) {
            SCOPED_TRACE("call " + std::to_string(k));
            const call_rec &got = f.calls[k];
            EXPECT_EQ(gt_hex(got.addr), gt_hex(r.want[k].addr));
            const uint32_t want[3] = {r.want[k].r4, r.want[k].r5, r.want[k].r6};
            for (int g = 0; g < 3; ++g) {
                if (want[g] != X) {
                    EXPECT_EQ(gt_hex(got.r[4 + g]), gt_hex(want[g])) << "R" << 4 + g;
                }
            }
        }
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(0xFFFFFFFFu));
        EXPECT_EQ(f.calls.back().addr, k0::F_0600413A) << "the exit set-up last";
        EXPECT_EQ(f.get16(k0::LAYER_ENABLE), 1u);
    }
}

// The entry at state 1's display-on delay slot keeps the fade-in task and goes on from state 2.
TEST(ExpJoin, FadeInKeptEntry) {
    guest_fixture f(&exp_module);
    quiet_kernel(f);
    f.put16(xp::JOIN_STATE, 1);
    // The entry is in the middle of a routine, so the nine stack words that its exit will pop have
    // to be built by hand. A wrong number would show in the final R15 check.
    f.push_arg(0);
    for (int k = 0; k < 8; ++k) f.push_arg(0);
    // R0 stands for the result of the call that started the fade, and R2 for the address where it
    // is to be kept. The instruction at the entry uses both.
    f.c.r[0] = FADE_REC;
    f.c.r[2] = xp::JOIN_FADE_IN;
    f.run_raw(0x06061778);
    EXPECT_EQ(f.get32(xp::JOIN_FADE_IN), FADE_REC);
    EXPECT_EQ(f.get16(xp::JOIN_STATE), 2u);
    EXPECT_EQ(f.c.r[0], 0u) << "the fade-in is not done";
    EXPECT_TRUE(f.calls.empty()) << "no display-on call";
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP) << "the frame popped";
}

// While the input is closed the task's pad copy is cleared and its pad is not read.
TEST(ExpJoinCursor, ClosedInputClearsThePadCopy) {
    guest_fixture f(&exp_module);
    quiet_kernel(f);
    const uint32_t me = k0::TASKS;
    f.put32(xp::CURSOR_TASKS, me);
    f.put32(xp::CURSOR_TASKS + 4, me + 128);
    // Eight bytes are set, the flags and port halfword at +14 and the three after it, so that
    // clearing too much or too little would show.
    f.fill(me + 14, me + 22, 0xFF);
    f.put16(me + 2, 6);
    f.put16(xp::JOIN_INPUT, 0);
    f.c.r[4] = me;
    f.run(0x06061A56);
    EXPECT_TRUE(args_of(f, k0::F_06007EAC).empty());
    for (uint32_t off = 16; off < 22; off += 2) EXPECT_EQ(f.get16(me + off), 0u) << off;
    EXPECT_EQ(f.get16(me + 14), 0xFFFFu) << "the flags and port stay";
    f.expect_ram_only({{me + 16, me + 22}});
}

}  // namespace
