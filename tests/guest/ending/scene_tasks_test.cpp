// The variants' scene tasks over whole runs with their motion flag set: the frame of arrival, the end
// position and where it is written (register shadow or draw record), and the draws.
#include <gtest/gtest.h>

#include <vector>

#include "guest/ending/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "quick_run.h"

namespace {

// Calls the ending module's scene tasks once per simulated frame with r4 at one task block in
// guest RAM, and reads back what they leave there. In that block the halfword at +2 is the task's
// state, the byte at +8 is its done byte and the draw records start at +20, with a pair's second
// record at +80. Layer tasks show their position in the register shadow, picture tasks in a record
// that they hand to the stubbed draw routine. Three tests cover whole moving runs, runs with the
// motion flag clear, and the record fields set on the first run.
constexpr uint32_t TASK = 0x060C4000u;
// At +0x74 and +0x84 lie the vertical scrolls of layers 0 and 1 as 16.16 values; the long four
// bytes below is the same layer's horizontal scroll, which the background tasks move at +0x70.
constexpr uint32_t SHADOW = 0x06028808u;

struct task_case {
    const char *name;
    uint32_t entry, flag;
    int frames;      // runs with the flag set
    int done_at;     // the run that sets the done byte (0: never)
    uint32_t out;    // where the position shows: a shadow register or a record field (u16)
    bool word;       // out is the integer part (u16) rather than the 16.16 value
    uint32_t first;  // out after the first run
    uint32_t last;   // out after the last run
};

TEST(EndingSceneTasks, Runs) {
    // The numbers follow from start, step and end. Variant 0's layer 0 starts at 256.0
    // (0x01000000) and loses 0x1000 a run: 0x00FFF000 after one run, 0 after 4096. Variant 1's
    // layer 0 loses 0x6000, which does not divide 256.0 evenly, so run 683 stops at 0 instead of
    // passing it. The background of variants 2 and 3 reaches 0 on run 512, and run 513 wraps to
    // 639.5 (0x027F8000).
    const task_case cases[] = {
        {"variant 0, layer 0: 256 lines in 4096 frames", ending::F_06061C60, ending::V0_SCROLL_ON, 4100, 4096,
         SHADOW + 0x74, false, 0x00FFF000u, 0},
        {"variant 0, layer 1: in 2048 frames", ending::F_06061CD8, ending::V0_SCROLL_ON, 2050, 2048,
         SHADOW + 0x84, false, 0x00FFE000u, 0},
        {"variant 1, layer 0: in 683 frames", ending::F_060621FA, ending::V1_SCROLL_ON, 700, 683,
         SHADOW + 0x74, false, 0x00FFA000u, 0},
        {"variant 1, layer 1: no move on the first run, then 1536", ending::F_0606217C, ending::V1_SCROLL_ON,
         1540, 1537, SHADOW + 0x84, false, 0x00C00000u, 0},
        {"variant 1, the descending picture: 1366 moving frames to 256", ending::F_0606224A,
         ending::V1_SCROLL_ON, 1370, 1367, TASK + 20 + 14, true, 0, 256},
        {"variants 2 and 3, the slide: 352 to 96 in 1024", ending::F_060629D4, ending::V23_SLIDE_ON, 1030,
         1025, TASK + 20 + 12, true, 352, 96},
        {"variant 4, the slide: -320 to -80 in 960", ending::F_06062EEC, ending::V4_SLIDE_ON, 970, 961,
         TASK + 20 + 12, true, 0xFEC0, 0xFFB0},
        {"variants 5 and 6, layer 1: 0 to 224 on the 1792nd", ending::F_060633FC, ending::V56_MOVE_ON, 1800,
         1792, SHADOW + 0x84, false, 0x2000, 0x00E00000u},
        {"variants 5 and 6, layer 0: 896 frames' delay, then 0.1875", ending::F_06063472, ending::V56_MOVE_ON,
         1793, 0, SHADOW + 0x74, false, 0, 897 * 0x3000u},
        {"variants 5 and 6, the rising picture: 1152 frames' delay, 641 moves", ending::F_060634C2,
         ending::V56_MOVE_ON, 1794, 0, TASK + 20 + 14, true, 224, 63},
        {"variants 2 and 3, the background: 0.5 down, wrapping below 0", ending::F_0606295C,
         ending::V23_SLIDE_ON, 513, 0, SHADOW + 0x70, false, 0x00FF8000u, 0x027F8000u},
        {"variant 4, the background: 0.5 up, wrapping at 640", ending::F_06062E72, ending::V4_SLIDE_ON, 768,
         0, SHADOW + 0x70, false, 0x01008000u, 0},
        {"variant 1, the first pair: 1280 moving frames", ending::F_06062300, ending::V1_SCROLL_ON, 1290,
         1281, TASK + 80 + 14, true, 0xFFC0, 256},
        {"variant 1, the second pair: 1127, the last step clamped", ending::F_060623D0, ending::V1_SCROLL_ON,
         1130, 1128, TASK + 80 + 14, true, 0xFFA0, 256},
    };
    for (const task_case &tc : cases) {
        SCOPED_TRACE(tc.name);
        // A new fixture per case keeps one task's state, done byte and flag from leaking into the
        // next.
        guest_fixture f(&ending_module);
        int draws = 0;
        f.stub(k0::F_06005CB2);
        f.stub(k0::F_06010E68, [&](sh2_ctx &) { ++draws; });
        // Set before the first run, so a task that moves on its set-up run already shows one step
        // in `first`.
        f.put16(tc.flag, 1);
        int done_at = 0;
        uint32_t first = 0;
        // Most cases run on past the arrival, so `last` also proves that the position stays put
        // after the done byte is set.
        for (int n = 1; n <= tc.frames; ++n) {
            // r4 is the task's argument and has to be loaded again for each call.
            f.c.r[4] = TASK;
            quick_run(f, tc.entry, n == 1);
            const uint32_t out = tc.word ? f.get16(tc.out) : f.get32(tc.out);
            if (n == 1) first = out;
            // Keeps only the first run that finds the done byte set; 0 stays for a task that never
            // reports arrival, matching done_at 0 in the table.
            if (!done_at && f.get8(TASK + 8)) done_at = n;
        }
        EXPECT_EQ(done_at, tc.done_at);
        EXPECT_EQ(gt_hex(first), gt_hex(tc.first));
        EXPECT_EQ(gt_hex(tc.word ? f.get16(tc.out) : f.get32(tc.out)), gt_hex(tc.last));
        // Arrival also moves the task to state 2.
        if (tc.done_at) {
            EXPECT_EQ(f.get16(TASK + 2), 2u);
        }
        // Only pictures have their position in a record, so the u16 cases are exactly the ones
        // that draw.
        const bool picture = tc.word;
        const bool pair = tc.entry == ending::F_06062300 || tc.entry == ending::F_060623D0;
        // Drawing does not depend on motion: a picture is drawn in runs before, during and after
        // its move, twice a run for a pair. Layer tasks must not draw at all.
        EXPECT_EQ(draws, picture ? tc.frames * (pair ? 2 : 1) : 0);
    }
}

// Without the motion flag nothing moves, but every task writes its position or draws.
TEST(EndingSceneTasks, StillWithoutTheFlag) {
    // These are the start positions. Variant 0's layer 0 stays at 256.0 where the moving run shows
    // 0x00FFF000 after one step, and the pairs' first records stay at 96.
    struct still_case {
        uint32_t entry, out;
        bool word;
        uint32_t value;
    } cases[] = {{ending::F_06061C60, SHADOW + 0x74, false, 0x01000000u},
                 {ending::F_060633FC, SHADOW + 0x84, false, 0},
                 {ending::F_06063472, SHADOW + 0x74, false, 0},
                 {ending::F_0606217C, SHADOW + 0x84, false, 0x00C00000u},
                 {ending::F_060629D4, TASK + 20 + 12, true, 352},
                 {ending::F_06062EEC, TASK + 20 + 12, true, 0xFEC0},
                 {ending::F_060634C2, TASK + 20 + 14, true, 224},
                 {ending::F_06062300, TASK + 20 + 14, true, 96},
                 {ending::F_060623D0, TASK + 20 + 14, true, 96}};
    for (const still_case &sc : cases) {
        SCOPED_TRACE(gt_hex(sc.entry));
        guest_fixture f(&ending_module);
        // Filled with a pattern so that a register the task never writes cannot pass as 0.
        f.fill(SHADOW + 0x70, SHADOW + 0x88, 0x77);
        f.stub(k0::F_06005CB2);
        f.stub(k0::F_06010E68);
        for (int n = 0; n < 5; ++n) {
            f.c.r[4] = TASK;
            // Five runs go through set-up and then the waiting state, so a step taken in either
            // would show.
            f.run(sc.entry);
        }
        EXPECT_EQ(sc.word ? f.get16(sc.out) : f.get32(sc.out), sc.value);
        // The layer tasks clear their layer's horizontal scroll on the first run.
        if (!sc.word) {
            EXPECT_EQ(f.get32(sc.out - 4), 0u);
        }
    }
}

// The pictures' draw records: the fields the first run sets, and the pair's draw order (B first, A below
// it by the pair's gap).
TEST(EndingSceneTasks, Records) {
    struct record_case {
        uint32_t entry, rec;
        uint16_t mode, w28, x;
        uint32_t pattern;
    } cases[] = {{ending::F_0606224A, TASK + 20, 0x28E0, 16, 0, 0x8000},
                 {ending::F_060629D4, TASK + 20, 0x24C0, 256, 352, 0x60000},
                 {ending::F_060634C2, TASK + 20, 0x1CC0, 16, 96, 0x60000},
                 {ending::F_06062300, TASK + 20, 0x2880, 32, 0, 0x20000},
                 {ending::F_06062300, TASK + 80, 0x28A0, 32, 0, 0x30000},
                 {ending::F_060623D0, TASK + 20, 0x2880, 48, 0, 0x40000},
                 {ending::F_060623D0, TASK + 80, 0x28C0, 48, 0, 0x50000}};
    for (const record_case &rc : cases) {
        SCOPED_TRACE(gt_hex(rc.entry) + " record at " + gt_hex(rc.rec - TASK));
        guest_fixture f(&ending_module);
        // A field the task leaves alone reads 0x1111. The range covers two records of 60 bytes, at
        // +20 and +80.
        f.fill(TASK, TASK + 140, 0x11);
        // The state must be 0 again after the fill, or the task would skip its set-up.
        f.put16(TASK + 2, 0);
        std::vector<uint32_t> set_up;
        f.stub(k0::F_06005CB2, [&](sh2_ctx &c) { set_up.push_back(c.r[4]); });
        std::vector<uint32_t> drawn;
        f.stub(k0::F_06010E68, [&](sh2_ctx &c) { drawn.push_back(c.r[4]); });
        f.c.r[4] = TASK;
        f.run(rc.entry);
        EXPECT_EQ(f.get16(rc.rec + 26), rc.mode);
        EXPECT_EQ(f.get16(rc.rec + 28), rc.w28);
        EXPECT_EQ(f.get32(rc.rec + 36), rc.pattern);
        EXPECT_EQ(f.get16(rc.rec + 24), 0u);
        EXPECT_EQ(f.get16(rc.rec + 34), 256u);
        // The fill's 0x1111 with bit 0x20 added: the task ors one bit into this halfword and must
        // keep the others.
        EXPECT_EQ(f.get16(rc.rec + 32), 0x1131u);
        EXPECT_EQ(f.get16(rc.rec + 12), rc.x);
        const bool pair = rc.entry == ending::F_06062300 || rc.entry == ending::F_060623D0;
        const std::vector<uint32_t> want =
            pair ? std::vector<uint32_t>{TASK + 80, TASK + 20} : std::vector<uint32_t>{TASK + 20};
        EXPECT_EQ(drawn, want);
        // Set-up goes through the records in ascending order, the reverse of the drawing order for
        // a pair.
        const std::vector<uint32_t> inits = pair ? std::vector<uint32_t>{TASK + 20, TASK + 80} : want;
        EXPECT_EQ(set_up, inits);
        // The second run shows that the drawing order holds outside set-up too.
        drawn.clear();
        f.c.r[4] = TASK;
        f.run(rc.entry);
        EXPECT_EQ(drawn, want);
        if (pair) {
            // Read as signed because the second record starts above the screen: 96 - (-64) = 160
            // for the first pair and 96 - (-96) = 192 for the second.
            EXPECT_EQ((int16_t)f.get16(TASK + 20 + 14) - (int16_t)f.get16(TASK + 80 + 14),
                      rc.entry == ending::F_06062300 ? 160 : 192);
        }
    }
}

}  // namespace
