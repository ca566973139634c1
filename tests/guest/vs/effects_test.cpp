// The colour tables, the display-effect task and its ramps under VS.BIN's addresses.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Runs three guest routines in a fixture: the colour copy at 06064424, the display-effect task at
// 060641F8 and the ramp step at 06063FDC. Each test seeds guest memory and registers, runs a
// routine, and then compares memory and the recorded calls with the expected values. The task
// tests share effect_task, which replaces the ramp and publish callees with recorders, so they
// check the arguments those callees receive; the last test runs the real ramp step on its own. The
// record at R is the state the task keeps from one run to the next.
constexpr uint32_t R = 0x060E3000;  // the display_effect_record
constexpr uint32_t SRC = 0x060A0000;

// R6 holds the number of words less one, and the low halves alone of R5 and R6 count: 0x10400 with
// 0 copies one word to entry 0x400 = 1024, and 0x100FF copies 0xFF + 1 = 256 words.
TEST(VsColours, InstallBothTables) {
    struct {
        const char *name;
        uint32_t first, count, entry, words;
    } rows[] = {
        {"high half of R5 ignored", 0x10400, 0, 1024, 1},
        {"32 words", 0x400, 0x1F, 1024, 32},
        {"high half of R6 ignored", 0x700, 0x100FF, 0x700, 256},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // 300 different words are more than the longest copy of 256, so a copy that starts or ends
        // at the wrong place shows a wrong value.
        for (uint32_t i = 0; i < 300; ++i) f.put16(SRC + 2 * i, 0x1000 + i);
        f.c.r[4] = SRC;
        f.c.r[5] = r.first;
        f.c.r[6] = r.count;
        f.run(vs::F_06064424);
        for (uint32_t t : {k0::COLOURS_BASE, k0::COLOURS}) {
            EXPECT_EQ(f.get16(t + 2 * r.entry), 0x1000u);
            EXPECT_EQ(f.get16(t + 2 * (r.entry + r.words - 1)), 0x1000u + r.words - 1);
        }
        // The source pointer moves on by one copy, not two, although two tables are filled: 32
        // words move it 64 bytes.
        EXPECT_EQ(f.c.r[4], SRC + 2 * r.words);
        // The first and last words would not betray a copy that runs too far; this limits the
        // writes to the two ranges.
        f.expect_ram_only({{k0::COLOURS_BASE + 2 * r.entry, k0::COLOURS_BASE + 2 * (r.entry + r.words)},
                           {k0::COLOURS + 2 * r.entry, k0::COLOURS + 2 * (r.entry + r.words)}});
    }
}

// The task with its callees recorded; the message probes answer `message`.
struct effect_task {
    guest_fixture f{&vs_module};
    uint32_t message = 0;
    effect_task(uint16_t state, uint16_t mode) {
        f.put16(R + 2, state);
        f.put16(R + 8, mode);
        f.put32(vs::DISPLAY_EFFECT, R);
        f.put16(vs::DIM_LEVEL, 0xFFC0);
        for (uint32_t k = 0; k < 3; ++k) {
            f.put16(k0::COLOUR_OFFSET_BASE + 2 * k, 4 + k);
            f.put16(k0::COLOUR_OFFSET_A + 2 * k, 0xFF01);
        }
        // The stub reads message when it is called, so a test may set it after construction. It
        // captures this, so the object must not be moved or copied.
        f.stub(vs::F_06065558, [this](sh2_ctx &c) { c.r[0] = message; });
        f.stub_ret(vs::F_06065562, 0);
        f.stub_ret(vs::F_06065568, 0);
        for (uint32_t a : {vs::F_06064084, vs::F_060640BA, vs::F_06063F04, vs::F_06063FDC}) f.stub(a);
    }
    void run() {
        f.c.r[4] = R;
        f.run(vs::F_060641F8);
    }
    // Gives the first recorded call to addr, or null if there was none. The pointer leads into
    // f.calls, so use it before the task runs again.
    const call_rec *call(uint32_t addr) const {
        for (auto &c : f.calls)
            if (c.addr == addr) return &c;
        return nullptr;
    }
};

TEST(VsDisplayEffect, Modes) {
    constexpr uint32_t O1 = k0::COLOUR_OFFSET_A, T1 = k0::COLOUR_OFFSET_TARGET, B1 = k0::COLOUR_OFFSET_BASE;
    // DIM and BLACK are the seeded words 0xFFC0 (-64) and 0xFF01 (-255) sign-extended to 32 bits,
    // as the publish call must receive them.
    constexpr uint32_t NO = 0xFFFFFFFFu, DIM = 0xFFFFFFC0u, BLACK = 0xFFFFFF01u;
    struct {
        uint16_t mode, control;
        uint32_t publish;  // R4 of the publish call (NO: not called); B1's words give 4, 5, 6
        uint32_t r1_frames, r1_from, r1_to;
        uint32_t r2_frames, r2_from, r2_to;  // r2_from NO: not started
    } rows[] = {
        {2, 35, NO, 60, O1, T1, 60, O1, T1},  {3, 99, BLACK, 50, O1, T1, 0, B1, B1},
        {4, 99, BLACK, 50, O1, T1, 0, NO, 0}, {5, 99, 4, 0, T1, T1, 0, B1, B1},
        {6, 35, DIM, 0, T1, T1, 0, T1, T1},   {7, 99, 4, 30, O1, T1, 0, B1, B1},
        {8, 35, DIM, 30, O1, T1, 30, O1, T1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.mode);
        effect_task t(0, r.mode);
        // 0x1234 is no row's control word, so the check below passes only if the run writes the
        // word.
        t.f.put16(k0::ZFX2_SHADOW + 0x110, 0x1234);
        t.run();
        EXPECT_EQ(t.f.get16(k0::ZFX2_SHADOW + 0x110), r.control);
        EXPECT_EQ(t.f.get16(R + 8), 0u);
        const call_rec *pub = t.call(vs::F_06064084), *r1 = t.call(vs::F_060640BA),
                       *r2 = t.call(vs::F_06063F04);
        if (r.publish == NO) {
            EXPECT_EQ(pub, nullptr);
        } else {
            ASSERT_NE(pub, nullptr);
            EXPECT_EQ(pub->r[4], r.publish);
            // The base words differ (4, 5, 6), so R4 is 4 and R6 is 6; the other levels are the
            // same in both registers.
            EXPECT_EQ(pub->r[6], r.publish == 4 ? 6u : r.publish);
        }
        ASSERT_NE(r1, nullptr);
        EXPECT_EQ(r1->r[5], r.r1_frames);
        EXPECT_EQ(r1->r[6], r.r1_from);
        EXPECT_EQ(r1->r[7], r.r1_to);
        if (r.r2_from == NO) {
            EXPECT_EQ(r2, nullptr);
        } else {
            ASSERT_NE(r2, nullptr);
            EXPECT_EQ(r2->r[4], r.r2_frames);
            EXPECT_EQ(r2->r[5], r.r2_from);
            EXPECT_EQ(r2->r[6], r.r2_to);
        }
        // the ramp-2 step of the module's own, with the ramp block
        const call_rec *step = t.call(vs::F_06063FDC);
        // The step is called in mode 4 too, where ramp 2 is not started.
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->r[4], R + 52);
    }
    // Values next to the handled range 2 to 8 start no ramp, yet the request word is still
    // cleared.
    for (uint16_t other : {0, 1, 9}) {
        SCOPED_TRACE(other);
        effect_task t(0, other);
        t.run();
        EXPECT_EQ(t.call(vs::F_060640BA), nullptr);
        EXPECT_EQ(t.f.get16(R + 8), 0u);
    }
}

// While the freeze byte is set nothing advances: the requested mode waits, ramp 1 stands still.
TEST(VsDisplayEffect, FreezeStopsRamps) {
    effect_task t(0, 2);
    t.f.put16(R + 12, 5);
    // 16.16 fixed point: 16.0 plus a step of 1.0 gives 17.0, whose whole part 0x11 is what reaches
    // the shadow word.
    t.f.put32(R + 28, 0x00100000);
    t.f.put32(R + 40, 0x00010000);
    t.f.put8(k0::STORY_PAUSE, 1);
    t.run();
    EXPECT_TRUE(t.f.calls.empty());
    t.f.expect_ram_only({});
    t.f.put8(k0::STORY_PAUSE, 0);
    // The ramp start is only recorded here, so the seeded count of 5 survives the mode request and
    // the same run steps it to 4.
    t.run();
    EXPECT_NE(t.call(vs::F_060640BA), nullptr);
    EXPECT_EQ(t.f.get16(R + 12), 4u);
    EXPECT_EQ(t.f.get32(R + 28), 0x00110000u);
    EXPECT_EQ(t.f.get16(k0::ZFX2_SHADOW + 0x114), 0x11u);
}

// A mode requested while a message is shown returns the task to state 0 and runs at once; the next
// frame finds the window busy and dims (mode 8).
TEST(VsDisplayEffect, ModeDuringMessage) {
    effect_task t(1, 5);
    t.message = 3;
    t.run();
    EXPECT_EQ(t.f.get16(R + 2), 0u);
    EXPECT_EQ(t.f.get16(k0::ZFX2_SHADOW + 0x110), 99u);
    EXPECT_EQ(t.f.get16(R + 10), 7u);
    // The message is still 3 and no mode is pending, so this run takes the state 0 path into
    // dimming.
    t.run();
    EXPECT_EQ(t.f.get16(R + 2), 1u);
    EXPECT_EQ(t.f.get16(k0::ZFX2_SHADOW + 0x110), 35u);
}

// The colour-shift ramp takes +16 as a signed byte offset into both tables (not an entry number);
// the last step lands on the targets and resets the range, but its own job still uses the old range.
TEST(VsDisplayEffect, ColourShiftRampStep) {
    constexpr uint32_t P = R + 52, B = 0x060E0200;
    struct {
        const char *name;
        uint16_t count, offset;
        uint32_t source, shift_r, count_after, offset_after;
    } rows[] = {
        {"running, offset 0x400", 3, 0x400, k0::COLOURS_BASE + 0x400, 0x0012, 2, 0x400},
        {"negative offset", 3, 0xFFFE, k0::COLOURS_BASE - 2, 0x0012, 2, 0xFFFE},
        {"last step", 1, 0x400, k0::COLOURS_BASE + 0x400, 0xFFF0, 0, 1088},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.put16(P, r.count);
        f.put16(P + 2, 0x400);
        f.put16(P + 16, r.offset);
        f.put16(P + 10, 0xFFF0);  // target red
        // 0x00100000 + 0x00028000 = 0x00128000, and the job gets the whole part 0x0012. On the
        // last step it gets the target 0xFFF0 instead of this sum.
        f.put32(P + 20, 0x00100000);
        f.put32(P + 32, 0x00028000);
        uint32_t job = 0;
        // The job block is checked inside the stub, at the moment of the call. If the call never
        // comes, job stays 0 and the check after the run fails.
        f.stub(k0::F_06005B54, [&](sh2_ctx &c) {
            job = c.r[4];
            EXPECT_EQ(c.r[5], B);
            EXPECT_EQ(c.r[6], 0u);
            EXPECT_EQ(c.r[7], 0u);
            EXPECT_EQ(f.get32(B + 8), r.source);
            // Both pointers lie at the same distance from their tables. For offset -2 the unsigned
            // difference wraps to 0xFFFFFFFE, and adding COLOURS gives COLOURS - 2.
            EXPECT_EQ(f.get32(B + 12), r.source - k0::COLOURS_BASE + k0::COLOURS);
            EXPECT_EQ(f.get16(B + 6), 0x400u);
            EXPECT_EQ(f.get16(B + 0), r.shift_r);
        });
        f.c.r[4] = P;
        f.run(vs::F_06063FDC);
        EXPECT_EQ(job, k0::F_0600D692);
        EXPECT_EQ(f.get16(P), r.count_after);
        EXPECT_EQ(f.get16(P + 16), r.offset_after);
    }
    guest_fixture f(&vs_module);
    f.c.r[4] = P;
    f.run(vs::F_06063FDC);
    EXPECT_TRUE(f.calls.empty()) << "an idle ramp queues nothing";
}

}  // namespace
