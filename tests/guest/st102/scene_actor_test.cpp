// The scene actor step: each command's work on one slot, its result, and the two inner entries.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "guest/common/records.h"
#include "guest/st102/st102.h"
#include "st102_rig.h"

namespace {

// Each actor is filled for 440 bytes, and the two stand 1024 bytes apart, so a write to one cannot
// land in the other.
constexpr uint32_t REC = 0x060C3000u, ACTOR = 0x060C1000u, COMPANION = 0x060C1400u;
constexpr uint32_t C = 0x02000000u;  // the window centre

// The constructor lays out one slot: its command byte, its longword and its actor, with slot,
// record and character in R4, R5 and R6. A test may change memory or head_message before go(),
// which runs the step once and returns R0.
struct scene_run {
    guest_fixture f{&st102_module};
    uint32_t head_message = 0;
    scene_run(uint32_t slot, int8_t command, uint32_t character, uint8_t action = 16, uint32_t word = 0) {
        st102_runtime(f);
        for (uint32_t a :
             {game::F_06062810, game::F_0606C5F0, game::F_060627F0, game::F_06062876, game::F_06064B84})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD; });
        // The stub reads head_message when it is called, not when it is installed, so a value set
        // after construction still counts.
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = head_message; });
        f.fill(REC, REC + 256, 0);
        // The actor starts as 0x11 bytes rather than zeros, so a field the step clears can be told
        // from one it never touched.
        f.fill(ACTOR, ACTOR + 440, 0x11);
        f.fill(COMPANION, COMPANION + 440, 0);
        f.put32(REC + 56, C);
        // Commands are bytes from REC + 12 and the slot words are longwords from REC + 80. For
        // slot 7 that is REC + 19 and REC + 108.
        f.put8(REC + 12 + slot, (uint8_t)command);
        f.put32(REC + 80 + 4 * slot, word);
        f.put8(ACTOR + act::ACTION, action);
        f.put32(ACTOR + act::X, 0x01234567);
        f.put32(ACTOR + act::DEPTH, 0x00345678);
        // The leave jump is measured from this edge: 0x03000000 + 0x01000000 gives the 0x04000000
        // expected in the table.
        f.put32(game::CAMERA + 412, 0x03000000);
        f.put32(k0::STORY_ACTORS + 4 * slot, ACTOR);
        f.c.r[4] = slot, f.c.r[5] = REC, f.c.r[6] = character;
    }
    uint32_t go() {
        f.run(0x06099876);
        return f.c.r[0];
    }
};

TEST(St102SceneActor, CommandsByTable) {
    struct row {
        const char *what;
        uint32_t slot;
        int8_t command;
        uint32_t character;
        uint8_t action;
        // word is the slot's longword before the step. Its use depends on the command: the place
        // to turn to for command 2, a frame countdown for command 7. head is what the message
        // queue reports.
        uint32_t word, head;
        int8_t after;
        std::vector<uint32_t> calls;  // the services called, in order
        std::vector<uint32_t> r5;     // their R5
        int32_t x, depth;             // the actor's place after the step (x = -1: unchanged)
        uint32_t word_after;
    };
    // These repeat the place the constructor gives the actor, so a row that expects them says that
    // the step did not move it.
    const uint32_t X0 = 0x01234567, Z0 = 0x00345678;
    // The rows also show how commands chain. Command 5 starts a jump, stores the window centre in
    // the slot's word and becomes 2; command 2 waits while the action is 9, then turns the actor
    // to that word and becomes 1. Command 7 counts its word down, 48 to 47, and when 1 reaches 0
    // it jumps and becomes 8. Command 4 stays 4, so the hold is applied again on each step.
    const row rows[] = {
        {"moving, still in the air", 1, 2, 1, 9, C, 0, 2, {}, {}, (int32_t)X0, (int32_t)Z0, C},
        {"moving, standing: turned",
         1,
         2,
         1,
         16,
         0x01000000,
         0,
         1,
         {game::F_06062810},
         {0x01000000},
         (int32_t)X0,
         (int32_t)Z0,
         0x01000000},
        {"release, not in action 1", 7, 3, 255, 16, 0, 0, 1, {}, {}, (int32_t)X0, (int32_t)Z0, 0},
        {"release from action 1",
         7,
         3,
         255,
         1,
         0,
         0,
         1,
         {game::F_0606C5F0, game::F_060627F0},
         {},
         (int32_t)X0,
         (int32_t)Z0,
         0},
        {"hold slot 0", 0, 4, 0, 16, 0, 0, 4, {}, {}, (int32_t)(C - 0x01800000), 0, 0},
        {"hold slot 1", 1, 4, 1, 16, 0, 0, 4, {}, {}, (int32_t)(C - 0x01800000), 0, 0},
        {"hold slot 2", 2, 4, 2, 16, 0, 0, 4, {}, {}, (int32_t)(C - 0x01800000), 0x00600000, 0},
        {"hold slot 7",
         7,
         4,
         255,
         16,
         0,
         0,
         4,
         {game::F_0606C5F0, game::F_060627F0},
         {},
         (int32_t)(C + 0x00600000),
         0,
         0},
        {"hold slot 5: no place", 5, 4, 4, 16, 0, 0, 4, {}, {}, (int32_t)X0, (int32_t)Z0, 0},
        {"go slot 0",
         0,
         5,
         0,
         16,
         0,
         0,
         2,
         {game::F_06062876},
         {C - 0x00800000},
         (int32_t)X0,
         (int32_t)Z0,
         C},
        {"go slot 1",
         1,
         5,
         1,
         16,
         0,
         0,
         2,
         {game::F_06062876},
         {C - 0x00400000},
         (int32_t)X0,
         (int32_t)Z0,
         C},
        {"go slot 2",
         2,
         5,
         2,
         16,
         0,
         0,
         2,
         {game::F_06062876},
         {C - 0x00400000},
         (int32_t)X0,
         (int32_t)Z0,
         C},
        {"go slot 7",
         7,
         5,
         255,
         16,
         0,
         0,
         2,
         {game::F_06062876},
         {C + 0x00600000},
         (int32_t)X0,
         (int32_t)Z0,
         C},
        {"go slot 5: no mark", 5, 5, 4, 16, 0, 0, 2, {}, {}, (int32_t)X0, (int32_t)Z0, C},
        {"speak, character 1",
         1,
         6,
         1,
         16,
         0,
         0,
         1,
         {game::F_06064C34, game::F_06064B84, game::F_06064B84, game::F_06064B84},
         {},
         (int32_t)X0,
         (int32_t)Z0,
         0},
        {"speak, character 255",
         7,
         6,
         255,
         16,
         0,
         0,
         1,
         {game::F_06064C34, game::F_06064B84, game::F_06064B84},
         {},
         (int32_t)X0,
         (int32_t)Z0,
         0},
        {"speak, queue busy",
         1,
         6,
         1,
         16,
         0,
         0x12340005,
         1,
         {game::F_06064C34},
         {},
         (int32_t)X0,
         (int32_t)Z0,
         0},
        {"leave, waiting", 1, 7, 1, 16, 48, 0, 7, {}, {}, (int32_t)X0, (int32_t)Z0, 47},
        {"leave, last frame",
         1,
         7,
         1,
         16,
         1,
         0,
         8,
         {game::F_06062876},
         {0x04000000},
         (int32_t)X0,
         (int32_t)Z0,
         0},
        {"done stays", 1, 1, 1, 16, 0, 0, 1, {}, {}, (int32_t)X0, (int32_t)Z0, 0},
        {"gone stays", 1, 8, 1, 16, 0, 0, 8, {}, {}, (int32_t)X0, (int32_t)Z0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.what);
        scene_run s(w.slot, w.command, w.character, w.action, w.word);
        s.head_message = w.head;
        EXPECT_EQ((int32_t)s.go(), w.after) << "the result is the command byte";
        EXPECT_EQ((int8_t)s.f.get8(REC + 12 + w.slot), w.after);
        // The loop below indexes the recorded calls, so a different count has to end the test
        // here.
        ASSERT_EQ(s.f.calls.size(), w.calls.size());
        for (size_t i = 0; i < w.calls.size(); ++i) {
            EXPECT_EQ(gt_hex(s.f.calls[i].addr), gt_hex(w.calls[i]));
            // The speech service takes a line number in R4 and the queue query is not checked for
            // arguments; the other services must receive the actor.
            if (w.calls[i] != game::F_06064C34 && w.calls[i] != game::F_06064B84) {
                EXPECT_EQ(gt_hex(s.f.calls[i].r[4]), gt_hex(ACTOR));
            }
            // The r5 list may be shorter than the call list. An empty one leaves R5 unchecked, as
            // in the release rows.
            if (i < w.r5.size()) {
                EXPECT_EQ(gt_hex(s.f.calls[i].r[5]), gt_hex(w.r5[i]));
            }
        }
        EXPECT_EQ(gt_hex(s.f.get32(ACTOR + act::X)), gt_hex((uint32_t)w.x));
        EXPECT_EQ(gt_hex(s.f.get32(ACTOR + act::DEPTH)), gt_hex((uint32_t)w.depth));
        EXPECT_EQ(gt_hex(s.f.get32(REC + 80 + 4 * w.slot)), gt_hex(w.word_after));
        // R15 is part of the range, so an unbalanced stack fails here as well as a lost saved
        // register.
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(s.f.c.r[n]), gt_hex(s.f.entry.r[n])) << "R" << n;
    }
}

TEST(St102SceneActor, ActorFieldsAndLines) {
    // Release from action 1: motion 2, +285 cleared, action 3, control 0xFF.
    {
        scene_run s(7, 3, 255, 1);
        s.go();
        EXPECT_EQ(s.f.get8(ACTOR + act::MOTION), 2u);
        EXPECT_EQ(s.f.get8(ACTOR + 285), 0u);
        EXPECT_EQ(s.f.get8(ACTOR + act::ACTION), 3u);
        EXPECT_EQ(s.f.get8(ACTOR + 116), 0xFFu);
    }
    // Hold of slot 7: action 1, facing left, every frame.
    {
        // The actor starts in action 16, so finding action 1 afterwards shows that the hold forces
        // it.
        scene_run s(7, 4, 255, 16);
        s.go();
        EXPECT_EQ(s.f.get8(ACTOR + act::ACTION), 1u);
        EXPECT_EQ(s.f.get8(ACTOR + act::FACING), 1u);
    }
    // The leave jump: to the right edge + 0x01000000 at the actor's depth, in no set frame count.
    {
        // A word of 1 runs out in this very step, so the jump is made at once and is the first
        // recorded call.
        scene_run s(2, 7, 2, 16, 1);
        s.go();
        const call_rec &j = s.f.calls.at(0);
        EXPECT_EQ(gt_hex(j.r[6]), "00345678");
        EXPECT_EQ(j.r[7], 0u);
        EXPECT_EQ(s.f.get8(ACTOR + act::MOTION), 0u);
        EXPECT_EQ(s.f.get8(ACTOR + 280), 1u);
    }
    // The go jumps' depths: slot 2 goes to depth 0x00600000, slot 7 to 0.
    for (uint32_t slot : {2u, 7u}) {
        scene_run s(slot, 5, slot, 16);
        s.go();
        EXPECT_EQ(gt_hex(s.f.calls.at(0).r[6]), slot == 2 ? "00600000" : "00000000");
        EXPECT_EQ(s.f.calls.at(0).r[7], 0u);
    }
    // Speech lines by character: 1, the character's own line (character + 1) for 1 to 5, then 7.
    for (uint32_t ch : {0u, 1u, 3u, 5u, 6u, 255u}) {
        SCOPED_TRACE(ch);
        scene_run s(1, 6, ch);
        s.go();
        std::vector<uint32_t> lines;
        for (const call_rec &r : calls_to(s.f, game::F_06064B84)) lines.push_back(r.r[4]);
        std::vector<uint32_t> want = {1};
        if (ch >= 1 && ch <= 5) want.push_back(ch + 1);
        want.push_back(7);
        EXPECT_EQ(lines, want);
    }
    // A head message whose low half is 0 counts as an empty queue (the read is a halfword).
    {
        // The table's busy case, 0x12340005, has 5 in its low half and blocks the speech. Here
        // only the upper half is set, so character 2 still gets its three lines: 1, 3 and 7.
        scene_run s(1, 6, 2);
        s.head_message = 0x00050000;
        s.go();
        EXPECT_EQ(calls_to(s.f, game::F_06064B84).size(), 3u);
    }
    // Character 3 carries slot 6's actor to the held place; an empty slot 6 is skipped.
    for (bool companion : {true, false}) {
        scene_run s(2, 4, 3);
        // Slot 6's pointer lies at 6 * 4 = 24. The companion must land at X 0x00800000 and depth
        // 0x00600000, the place slot 2 itself is held at. Without it, the step must still report
        // command 4.
        if (companion) s.f.put32(k0::STORY_ACTORS + 24, COMPANION);
        EXPECT_EQ(s.go(), 4u);
        if (companion) {
            EXPECT_EQ(gt_hex(s.f.get32(COMPANION + act::X)), gt_hex(C - 0x01800000));
            EXPECT_EQ(gt_hex(s.f.get32(COMPANION + act::DEPTH)), "00600000");
        }
    }
    // An empty slot reports -1 and touches nothing.
    {
        scene_run s(3, 5, 3);
        // Slot 3's pointer is at + 12 and its command at REC + 15. That command must still be 5
        // after the step, so an empty slot does not use up its order.
        s.f.put32(k0::STORY_ACTORS + 12, 0);
        EXPECT_EQ(s.go(), 0xFFFFFFFFu);
        EXPECT_EQ(s.f.get8(REC + 15), 5u);
        EXPECT_TRUE(s.f.calls.empty());
    }
}

// The inner entries, inside the frame (only its two longwords pushed): the hold at 0609996C takes
// R0/T/R4 as found; the speech at 06099A48 takes R0.
TEST(St102SceneActor, InnerEntries) {
    // r0, t and r4 are the values the code finds at the inner address; x, depth and lines are what
    // must come of them.
    struct row {
        uint32_t entry, slot, r0;
        bool t;
        uint32_t r4;
        int32_t x, depth;
        size_t lines;
    };
    // With T set, or with R0 at 2, the hold takes X from R4 as given. With R0 at 7 it ignores R4
    // and uses the window centre, 0x02600000. For the speech, R0 = 0 lets three lines through and
    // 0xFFFFFFFF lets none.
    const row rows[] = {
        {0x0609996C, 1, 1, true, 0x00ABC000, 0x00ABC000, 0, 0},
        {0x0609996C, 2, 2, false, 0x00ABC000, 0x00ABC000, 0x00600000, 0},
        {0x0609996C, 7, 7, false, 0x00ABC000, (int32_t)(C + 0x00600000), 0, 0},
        {0x06099A48, 1, 0, false, 0, 0x01234567, 0x00345678, 3},
        {0x06099A48, 1, 0xFFFFFFFF, false, 0, 0x01234567, 0x00345678, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        scene_run s(w.slot, w.entry == 0x06099A48 ? 1 : 4, 1);
        // Entering in the middle skips the code that would build the frame, so its two longwords
        // are pushed by hand, the slot word's address last.
        s.f.push_arg(1);
        s.f.push_arg(REC + 80 + 4 * w.slot);
        sh2_ctx &c = s.f.c;
        // The registers the routine keeps through its body are loaded by hand for the same reason:
        // the actor, the record and the slot, then the jump service and the depth 0x00600000 that
        // the code uses from R9 and R8.
        c.r[14] = ACTOR, c.r[13] = REC, c.r[12] = w.slot, c.r[11] = 1, c.r[10] = 0;
        c.r[9] = game::F_06062876, c.r[8] = 0x00600000;
        c.r[0] = w.r0, c.t = w.t, c.r[4] = w.r4;
        s.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(s.f.get32(ACTOR + act::X)), gt_hex((uint32_t)w.x));
        EXPECT_EQ(gt_hex(s.f.get32(ACTOR + act::DEPTH)), gt_hex((uint32_t)w.depth));
        EXPECT_EQ(calls_to(s.f, game::F_06064B84).size(), w.lines);
    }
}

}  // namespace
