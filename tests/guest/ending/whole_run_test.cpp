// Whole runs of the module entry into a variant: the module's own routines throughout (set-up, frame
// loop, script, scene tasks, palette fades, staff roll), the kernel's services recorded, its task runner
// running the tasks the scene created, its fades finishing after 256 / step + 1 runs.
#include <gtest/gtest.h>

#include <vector>

#include "guest/ending/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_link.h"

namespace {

constexpr uint32_t TABLE = 0x060C0000u, CAPTION = 0x060CF000u;

struct whole_run {
    guest_fixture f{&ending_module};
    struct task {
        uint32_t block, handler;
        int kernel_runs;  // a kernel fade: runs until its done byte, else -1
    };
    std::vector<task> tasks;
    uint32_t next = TABLE;
    int frames = 0, off_at = 0;
    explicit whole_run(bool epilogue_stubbed = true) {
        for (uint32_t a :
             {k0::F_06004270, k0::F_060060E8, k0::F_06009124, k0::F_06009908, k0::F_06006314, k0::F_06009976,
              k0::F_0600A048, k0::F_060071D4, k0::F_0600413A, k0::F_06008714, k0::F_060087F4, k0::F_0600626A,
              k0::F_06005CB2, k0::F_06010E68, k0::F_0600D692, k0::F_0600A24C, k0::F_0600A274, k0::F_06007F68,
              k0::F_06005C04, k0::F_06010690, k0::F_06007F2C, k0::F_0600A076})
            f.stub(a);
        // Every caption of the scenes' tables: one page of one code, delay 0, hold 1 (36 frames).
        static const uint16_t caption[] = {16, 16, 0, 5, 0xFF00, 1, 0xFF00};
        for (size_t k = 0; k < 7; ++k) f.put16(CAPTION + 2 * k, caption[k]);
        for (uint32_t t : {ending::V0_CAPTIONS, ending::V23_CAPTIONS, ending::V56_CAPTIONS})
            for (uint32_t n = 0; n < 5; ++n) f.put32(t + 4 * n, CAPTION);
        f.stub_ret(k0::F_06007FF4, 0);
        f.stub_ret(k0::F_0600A1D4, 16);
        f.stub(k0::F_06006276, [this](sh2_ctx &) { off_at = frames + 1; });
        f.stub(k0::F_0600938C, [this](sh2_ctx &) { tasks.clear(); });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = alloc(c.r[6], c.r[7], -1); });
        for (uint32_t a : {k0::F_06009AE2, k0::F_06009B1C, k0::F_06009B70, k0::F_06009BAA})
            f.stub(a, [this](sh2_ctx &c) { c.r[0] = alloc(1, 0, 256 / (int)c.r[4] + 1); });
        f.stub(k0::F_060043DC, [this](sh2_ctx &) { ++frames; });
        f.stub(k0::F_0600D730, [this](sh2_ctx &c) {
            for (size_t k = 0; k < tasks.size(); ++k) {
                task &t = tasks[k];
                if (t.kernel_runs >= 0) {
                    if (t.kernel_runs > 0 && --t.kernel_runs == 0) f.put8(t.block + 8, 1);
                    continue;
                }
                const sh2_ctx saved = c;
                c.r[4] = t.block;
                c.pr = 0x0600D75Cu;
                sh2_call(&c, t.handler);
                EXPECT_EQ(c.next, 0x0600D75Cu) << gt_hex(t.handler);
                c = saved;
            }
        });
        if (epilogue_stubbed) f.stub_ret(ending::F_060610B4, 0x1234);
    }
    uint32_t alloc(uint32_t records, uint32_t handler, int kernel_runs) {
        const uint32_t b = next;
        next += 128 * records;
        f.put16(b, records);
        f.put16(b + 2, 0);
        f.put32(b + 4, handler);
        tasks.push_back({b, handler, kernel_runs});
        return b;
    }
};

TEST(EndingWholeRun, Variants) {
    struct run_case {
        const char *name;
        uint8_t variant, difficulty;
        int frames;  // frame ends, the set-up's included
    } cases[] = {
        // Variant 4: the palette fade-in done on frame 258 and seen on 259; the slide starts 256 frames
        // later (frame 515) and arrives after 960 moves (1474); the final fade starts on 1476 and is seen
        // done on 1605, the last frame; plus the set-up's frame end.
        {"variant 4, difficulty 0", 4, 0, 1 + 1605},
        // Variant 0: the layers start on frame 258 and move from 290; layer 1 arrives after 2048 moves
        // (2337) and is seen on 2338; the final fade from 2339 is seen done on 2468.
        {"variant 0, difficulty 0", 0, 0, 1 + 2468},
        // Variant 2: caption 1 over on frame 37, seen on 38 (the fade-in's start, done on 294, seen on
        // 295: caption 2, over on 330, seen on 331: caption 3 and the slide, arrived on 1354, seen on
        // 1355); the final fade from 1356 is seen done on 1485.
        {"variant 2, difficulty 0", 2, 0, 1 + 1485},
        // Variant 6: caption 1 seen over on 38 (the layers' start), the motion from 70; layer 1 arrives
        // after 1792 moves (1861), seen on 1862; the final fade from 1863 is seen done on 1992.
        {"variant 6, difficulty 0", 6, 0, 1 + 1992},
        // Variant 1 at difficulty 2: the motion from 34, layer 1 arrived after 1536 moves (1569) and seen
        // on 1570; the roll 256 frames after 1571 (1827, done after 21 runs); the palette fade-out 1024
        // frames later (2851, done on 3107, seen on 3108); the final fade 256 frames after that (3364),
        // seen done on 3493.
        {"variant 1, difficulty 2", 1, 2, 1 + 3493},
    };
    for (const run_case &rc : cases) {
        SCOPED_TRACE(rc.name);
        whole_run w;
        w.f.put8(k0::ENDING, rc.variant);
        w.f.put8(k0::DIFFICULTY, rc.difficulty);
        w.f.run(0x06060004u);
        EXPECT_EQ(w.f.c.r[0], 0x1234u);
        EXPECT_EQ(w.frames, rc.frames);
        EXPECT_EQ(w.off_at, w.frames);
        EXPECT_EQ(w.f.get8(k0::SEEN + rc.variant), 1u);
    }
}

// The epilogue after an ending number that plays no variant: its pages, closing text and holds over
// the kernel's fades (65 runs for step 4, 17 for 16, 129 for 2); the closing text of one line is done
// on its 21st run.
TEST(EndingWholeRun, Epilogue) {
    struct epi_case {
        const char *name;
        uint8_t difficulty;
        int frames;
    } cases[] = {
        // Four pages (the first held 386 frames after its fade-in, the others 322), the closing text
        // from 1869 (done on 1889, seen on 1890), two pages, the music's fade, 130 dark frames, the
        // final page: the last fade seen done on 4029.
        {"difficulty 0", 0, 1 + 4029},
        // The final page from state 43: the hold from frame 2, the page's fade-in on 131, its hold, the
        // last fade seen done on 646.
        {"difficulty 2", 2, 1 + 646},
    };
    for (const epi_case &ec : cases) {
        SCOPED_TRACE(ec.name);
        whole_run w(false);
        w.f.put8(k0::ENDING, 7);
        w.f.put8(k0::DIFFICULTY, ec.difficulty);
        w.f.run(0x06060004u);
        EXPECT_EQ(w.f.c.r[0], 0u);
        EXPECT_EQ(w.frames, ec.frames);
        EXPECT_EQ(w.off_at, w.frames);
        EXPECT_EQ(w.f.get8(k0::OPT_UNLOCK), 1u);
    }
}

}  // namespace
