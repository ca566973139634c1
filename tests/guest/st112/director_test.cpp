// The stage's director: the stage states by the record's state byte, the scene byte each sets, the
// watched actors, and the blocks the frame goes on with; then the entries inside the states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "director_rig.h"

namespace {

using namespace director;

// Runs the director's head on the world built by director_rig.h, where the stubs for the routine's
// rest pop its frame and so end the run. StageStates enters at the top with a state byte and
// compares the next state, the scene byte, the exact call order and the changes to actors 8, 9 and
// A. EntriesInsideTheStates enters at addresses within the states, with a hand-built frame and
// preset registers, to pin what the code from each point on does by itself.
struct outcome {
    uint8_t state, scene;
    std::vector<uint32_t> calls;  // the calls of the frame, in order (the rest last)
};

// Reduces the recorded calls to their targets, so one vector comparison checks number, order and
// destination together.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

TEST(St112Director, StageStates) {
    const uint32_t CLEAR = game::F_060621BC, FRAME = game::F_0606261A, APPLY = game::F_060626F0,
                   WAIT = game::F_06062568, RESET = game::F_0606C5F0, SUB = game::F_06061C5E,
                   STEP = st112::F_0609CA50, OTHERS = st112::F_0609AEA0, LIST = st112::F_06099AF0;
    struct row {
        const char *name;
        uint8_t state, scene;
        // Zero lets states 1, 3, 4 and 5 go on; another value, such as 1 or 0xFFFFFFFD, holds them
        // for this frame.
        uint32_t wait;       // the wait test's R0
        // State 1 triggers when the hit points are at or below the maximum divided by 8, truncated
        // toward zero: 100 gives 12, so 12 triggers and 13 does not; -20 gives -2, so -1 does not.
        int16_t hit9, max9;  // actor 9's hit points and maximum
        bool subtask;        // party actor A has a sub-task
        // Bit 7 is what counts: 0x80 brings A back once the sub-task is gone, 0x7F does not.
        uint8_t status;      // its slot's status byte
        uint8_t action8;     // actor 8's action
        outcome want;
        int16_t hit9_after;
    };
    // clang-format off
    const row rows[] = {
        {"state 0: scene 1, the window at once", 0, 0, 0, 50, 100, false, 0, 0, {1, 1, {CLEAR, FRAME, APPLY, OTHERS}}, 50},
        {"state 1 waiting on the test", 1, 0, 1, 5, 100, false, 0, 0, {1, 0, {WAIT, OTHERS}}, 5},
        {"state 1 above an eighth", 1, 0, 0, 13, 100, false, 0, 0, {1, 0, {WAIT, OTHERS}}, 13},
        {"state 1 at an eighth", 1, 0, 0, 12, 100, false, 0, 0, {2, 2, {WAIT, CLEAR, FRAME, OTHERS}}, 12},
        {"state 1 below: held at the eighth", 1, 0, 0, 5, 100, false, 0, 0, {2, 2, {WAIT, CLEAR, FRAME, OTHERS}}, 12},
        {"state 1, a negative maximum truncates toward zero", 1, 0, 0, -2, -20, false, 0, 0, {2, 2, {WAIT, CLEAR, FRAME, OTHERS}}, -2},
        {"state 1, just above the truncated eighth", 1, 0, 0, -1, -20, false, 0, 0, {1, 0, {WAIT, OTHERS}}, -1},
        {"state 2 waits for scene 8", 2, 2, 0, 0, 0, false, 0, 0, {2, 2, {OTHERS}}, 0},
        {"state 2 in scene 8: reset, then scene 8's list", 2, 8, 0, 0, 0, false, 0, 0, {6, 8, {CLEAR, FRAME, APPLY, STEP, STEP, LIST}}, 0},
        {"state 3 waiting on the test", 3, 0, 0xFFFFFFFD, 0, 0, false, 0x80, 114, {3, 0, {WAIT, OTHERS}}, 0},
        {"state 3, a sub-task: A kept full", 3, 0, 0, 0, 0, true, 0x80, 0, {3, 0, {WAIT, OTHERS}}, 0},
        {"state 3, no sub-task, bit 7: A back", 3, 0, 0, 0, 0, false, 0x80, 0, {3, 0, {WAIT, RESET, SUB, OTHERS}}, 0},
        {"state 3, no sub-task, status 0x7F: not back", 3, 0, 0, 0, 0, false, 0x7F, 0, {3, 0, {WAIT, OTHERS}}, 0},
        {"state 3, actor 8 at 114: scene 13", 3, 0, 0, 0, 0, true, 0, 114, {6, 13, {WAIT, RESET, CLEAR, FRAME, OTHERS}}, 0},
        {"state 4, actor 8 at 114: scene 14", 4, 0, 0, 0, 0, true, 0, 114, {6, 14, {WAIT, RESET, CLEAR, FRAME, OTHERS}}, 0},
        {"state 5, A back and actor 8 at 114: scene 15", 5, 0, 0, 0, 0, false, 0x80, 114, {6, 15, {WAIT, RESET, SUB, RESET, CLEAR, FRAME, OTHERS}}, 0},
        {"state 6: nothing", 6, 8, 0, 0, 0, false, 0x80, 114, {6, 8, {STEP, STEP, LIST}}, 0},
        {"state 200: nothing", 200, 0, 0, 0, 0, false, 0x80, 114, {200, 0, {OTHERS}}, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st112_module};
        world(f, w.state, w.scene);
        // Replaces the plain stub from world(), which leaves R0 alone, with one that returns the
        // row's result.
        f.stub_ret(WAIT, w.wait);
        // The table reset clears what the state keeps.
        f.stub(CLEAR, [&f](sh2_ctx &c) {
            f.fill(RECORD + 36, RECORD + 44, 0);
            // R4 is spoiled on return, so the state must load the record again before the next
            // call; the R4 checks below would catch a stale value.
            c.r[4] = 0xDEAD0004;
        });
        // Known words in the range the reset stub wipes. State 2 has to save them before the reset
        // and write them back after it for the checks below to hold.
        f.put32(RECORD + 36, 0x01020304);
        f.put32(RECORD + 40, 0x05060000);
        f.put32(RECORD + 44, 9);
        f.put32(RECORD + 52, 7);
        f.put32(RECORD + 76, 0x00400000);
        f.put16(NINE + 242, (uint16_t)w.hit9);
        f.put16(NINE + 244, (uint16_t)w.max9);
        // Each maximum sits two bytes after its current value and has its own number, 0x1A0 at 162
        // and 0x1F2 at 244, so a copy from the wrong field shows.
        for (uint32_t o : {160u, 242u, 246u, 250u}) f.put16(PA + o + 2, 0x100 + o);
        f.put8(PA + 260, 1);
        if (w.subtask) f.put32(k0::STORY_SUBTASKS + 4 * PA_SLOT, 0x060C5000);
        f.put8(k0::STORY_PARTY + PA_SLOT, w.status);
        f.put8(B + act::ACTION, w.action8);
        f.c.r[4] = RECORD;
        f.run(0x060994BC);
        EXPECT_EQ(f.get8(RECORD + 10), w.want.state);
        EXPECT_EQ(f.get8(k0::STORY_EVENT), w.want.scene);
        EXPECT_EQ(addrs(f), w.want.calls);
        for (const call_rec &r : f.calls)
            if (r.addr == CLEAR || r.addr == FRAME || r.addr == APPLY) {
                EXPECT_EQ(gt_hex(r.r[4]), gt_hex(RECORD));
            }
        EXPECT_EQ((int16_t)f.get16(NINE + 242), w.hit9_after);
        // The next lines work out the expected changes from the row's inputs, so the table needs
        // no column for each field. State 5 with no sub-task, status 0x80 and action 114 makes
        // both back and out true, hence its two resets.
        const bool wait_ok = w.wait == 0;
        const bool watch = w.state >= 3 && w.state <= 5 && wait_ok;
        const bool back = watch && !w.subtask && (w.status & 0x80);
        // A running sub-task refills the hit points alone; the other fields change when A comes
        // back.
        EXPECT_EQ(f.get16(PA + 242), watch && (w.subtask || back) ? 0x100u + 242 : 0u) << "A's hit points";
        EXPECT_EQ(f.get16(PA + 160), back ? 0x100u + 160 : 0u);
        EXPECT_EQ(f.get16(PA + 250), back ? 0x100u + 250 : 0u);
        EXPECT_EQ(f.get8(PA + 260), back ? 0u : 1u);
        EXPECT_EQ(f.get8(PA + act::ACTION), back ? 105u : 0u);
        EXPECT_EQ(f.get8(PA + act::MOTION), back ? 9u : 0u);
        EXPECT_EQ(f.get16(PA_TASK + 2), back ? 2u : 1u) << "the display task's state";
        for (const call_rec &r : f.calls) {
            if (r.addr == RESET) {
                // The reset serves A's return and actor 8's exit alike, so either actor is
                // accepted here; the call order above tells which step ran.
                EXPECT_TRUE(r.r[4] == PA || r.r[4] == B) << gt_hex(r.r[4]);
            }
        }
        for (const call_rec &r : f.calls)
            if (r.addr == SUB) {
                EXPECT_EQ(gt_hex(r.r[4]), gt_hex(PA));
                EXPECT_EQ(r.r[5], 2u);
            }
        // Actor 8 leaves when its action reads 114 in a watched state, whether or not A came back
        // in the same frame.
        const bool out = watch && w.action8 == 114;
        EXPECT_EQ(f.get8(B + act::ACTION), out ? 101u : w.action8);
        EXPECT_EQ(f.get16(B + 242), out ? 0xFFFFu : 0u);
        EXPECT_EQ(f.get8(B + act::MOTION), out ? 1u : 0u);
        // States 3 and 4 start the timer at 112 on the way out; state 5 leaves the 7 set above.
        EXPECT_EQ(f.get32(RECORD + 52), out && w.state != 5 ? 112u : 7u) << "the timer";
        if (w.state == 0) {
            EXPECT_EQ(gt_hex(f.get32(RECORD + 56)), "02800000");
            // No stub writes this word, so the zero comes from state 0 itself, whereas state 2
            // must leave it as it was.
            EXPECT_EQ(f.get32(RECORD + 76), 0u);
        }
        if (w.state == 2 && w.scene == 8) {
            EXPECT_EQ(gt_hex(f.get32(RECORD + 36)), "01020304") << "the flagged list kept";
            EXPECT_EQ(gt_hex(f.get32(RECORD + 40)), "05060000");
            EXPECT_EQ(f.get32(RECORD + 44), 0u) << "the picture flag cleared";
            EXPECT_EQ(gt_hex(f.get32(RECORD + 76)), "00400000") << "the target width kept";
        }
        if (w.want.scene == 8) {
            // Scene 8's first two command-list calls: slot 0 as role 0, party actor A's slot as role 1.
            std::vector<std::string> steps;
            for (const call_rec &r : f.calls)
                if (r.addr == STEP)
                    steps.push_back(std::to_string(r.r[4]) + "/" + std::to_string(r.r[6]) + "/" +
                                    gt_hex(r.r[5]) + "/" + gt_hex(r.pr));
            EXPECT_EQ(steps, (std::vector<std::string>{"0/0/" + gt_hex(RECORD) + "/06099AE0",
                                                       "3/1/" + gt_hex(RECORD) + "/06099AF0"}));
            // The step stub returns 0x100 plus the role in R6, so the two results are 0x100 and
            // 0x101. The first has to be saved at +120 in the frame before the second call
            // overwrites R0.
            EXPECT_EQ(f.calls.back().r[0], 0x101u) << "the list goes on with the second result";
            EXPECT_EQ(gt_hex(f.get32(f.calls.back().r[15] + 120)), "00000100");
        }
    }
}

// The entries inside the states, each entered in the routine's frame (+152 the record, +148 the actor
// worked on) with the registers it finds.
TEST(St112Director, EntriesInsideTheStates) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t state;
        // What the skipped code would have left behind. In the first row R2 points at the scene
        // byte and R3 is 7, so the scene becomes 7 instead of the usual 1.
        uint32_t r0, r2, r3, t, at148;
        uint8_t state_after, scene_after;
        uint8_t pa_action;  // party actor A's action after
        uint8_t b_action;   // actor 8's action after
    };
    // Values that differ from a full run show what lies before an entry: past its reset, state 1
    // still moves to 2 but the scene stays 0, and actor 8 takes 77 from R3 where the whole path
    // gives 101.
    const row rows[] = {
        {"state 0 from its write: R3 at R2", 0x060994FE, 0, 0, k0::STORY_EVENT, 7, 0, 0, 1, 7, 0, 0},
        {"state 1's trigger: held at the eighth", 0x0609956C, 1, 0, 0, 0, 0, NINE, 2, 2, 0, 0},
        {"state 1 past its reset", 0x06099594, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0},
        {"state 3 looked up, T: A back", 0x06099670, 3, 0, 0, 0, 1, PA, 3, 0, 105, 0},
        {"state 3 looked up, no T: A kept", 0x06099670, 3, 0, 0, 0, 0, PA, 3, 0, 0, 0},
        {"state 3, actor 8 out with R3 as its action", 0x06099770, 3, 0, 0, 77, 0, B, 6, 13, 0, 77},
        {"state 4 from the fourth copy", 0x06099866, 4, 0, 0, 0, 0, PA, 4, 0, 105, 0},
        {"state 5 kept, R0 = 148", 0x0609996C, 5, 148, 0, 0, 0, PA, 5, 0, 0, 0},
        {"state 5 from the sub-task", 0x06099A48, 5, 0, 0, 0, 0, PA, 5, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st112_module};
        world(f, w.state, 0);
        f.put16(NINE + 242, 3);
        f.put16(NINE + 244, 100);
        for (uint32_t o : {160u, 242u, 246u, 250u}) f.put16(PA + o + 2, 0x100 + o);
        f.put8(k0::STORY_PARTY + PA_SLOT, 0x80);
        // Same layout as pop_frame reads: PR lowest, then R8, R9 and R10, with the 156 bytes of
        // locals below them.
        for (uint32_t v : {10u, 9u, 8u}) f.push_arg(0xA5A50000u + v);
        f.push_arg(0xA5A50001u);
        const uint32_t sp = f.c.r[15];
        f.c.r[15] -= 156;
        // The record pointer fills the last word of the locals, since 152 + 4 = 156.
        f.put32(f.c.r[15] + 152, RECORD);
        f.put32(f.c.r[15] + 148, w.at148);
        f.c.r[0] = w.r0, f.c.r[2] = w.r2, f.c.r[3] = w.r3, f.c.t = w.t;
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001") << "returns through the frame's PR";
        // The four saved words take 16 bytes, so the stack must end that far above the saved PR.
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 16));
        EXPECT_EQ(f.get8(RECORD + 10), w.state_after);
        EXPECT_EQ(f.get8(k0::STORY_EVENT), w.scene_after);
        EXPECT_EQ(f.get8(PA + act::ACTION), w.pa_action);
        EXPECT_EQ(f.get8(B + act::ACTION), w.b_action);
        if (w.entry == 0x0609956C) {
            EXPECT_EQ(f.get16(NINE + 242), 12u);
        }
        if (w.entry == 0x0609996C || (w.entry == 0x06099670 && !w.t)) {
            // 0x1F2, the maximum at 244, copied down although A is not brought back on these
            // paths.
            EXPECT_EQ(f.get16(PA + 242), 0x100u + 242);
        }
        if (w.entry == 0x06099866) {
            // The pairs are copied in the order 160, 242, 246, 250, so from the fourth on the
            // field at 250 is filled and the one at 160 stays 0.
            EXPECT_EQ(f.get16(PA + 250), 0x100u + 250) << "from the fourth copy";
            EXPECT_EQ(f.get16(PA + 160), 0u) << "not before it";
        }
        if (w.entry == 0x06099A48) {
            EXPECT_EQ(f.get16(PA_TASK + 2), 2u);
            EXPECT_EQ(f.get8(PA + act::ACTION), 0u) << "past the action";
        }
    }
}

}  // namespace
