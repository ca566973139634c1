// The profile screen: the main routine's order of work and result, the phase sequence, the set-up's
// tasks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/module.h"
#include "harness/guest_fixture.h"

namespace {

struct logged : guest_fixture {
    std::vector<std::string> log;
    logged() : guest_fixture(&option_module) {}
    // Stubs a call so that it logs its name, with r4 as a signed number when asked, and then
    // returns r0. The value matters for calls whose result steers the caller, such as the
    // combination test and the phase routine.
    void rec(uint32_t addr, const char *name, uint32_t r0 = 0, bool show_r4 = false) {
        stub(addr, [this, name, r0, show_r4](sh2_ctx &c) {
            log.push_back(show_r4 ? std::string(name) + " " + std::to_string((int32_t)c.r[4])
                                  : std::string(name));
            c.r[0] = r0;
        });
    }
};

// Checks the whole call order: the preparation, one pass of the loop, then the closing calls,
// which are the same for both ways out. The combination gives 0xFFFFFFFF after finishing its pass,
// while a phase result ends the pass at once and gives 0.
TEST(OptionProfile, MainRoutine) {
    struct row {
        const char *name;
        uint32_t combination, phase_result;
        std::vector<std::string> loop;
        uint32_t result;
    };
    const row rows[] = {
        {"the combination: the rest of the iteration still runs",
         1,
         0,
         {"combination", "display off", "phase", "tasks", "colours", "frame"},
         0xFFFFFFFFu},
        {"the phase ends the screen: no tasks, no frame end", 0, 0x10001, {"combination", "phase"}, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        logged f;
        f.rec(k0::F_06004270, "display B");
        f.rec(k0::F_060060E8, "zfx2", 0, true);
        f.rec(k0::F_0600938C, "clear");
        f.rec(k0::F_06006314, "back colour");
        f.rec(k0::F_060043DC, "frame");
        f.rec(k0::F_06007FF4, "combination", r.combination);
        f.rec(k0::F_06006276, "display off");
        f.rec(opt::F_06062F58, "phase", r.phase_result);
        f.rec(k0::F_0600D730, "tasks");
        f.rec(k0::F_060071D4, "colours");
        f.rec(k0::F_060081E0, "key map", 0, true);
        f.rec(k0::F_0600413A, "display A");
        f.put32(k0::BACK_TABLE_PTR, 0x25E7FFFE);
        f.c.r[4] = 0x12340005;  // only the low byte counts
        f.run(0x06062EB4);
        std::vector<std::string> want = {"display B", "zfx2 3", "clear", "back colour", "frame"};
        want.insert(want.end(), r.loop.begin(), r.loop.end());
        want.insert(want.end(), {"key map 5", "display A"});
        EXPECT_EQ(f.log, want);
        EXPECT_EQ(f.c.r[0], r.result);
        // The low byte of 0x12340005 is 5. It is stored as the screen's player and also reaches
        // the key-map call on the way out.
        EXPECT_EQ(f.get16(opt::PROFILE_PLAYER), 5u);
        EXPECT_EQ(f.get16(k0::LAYER_ENABLE), 1u);
    }
}

TEST(OptionProfile, PhaseSequence) {
    // One fixture serves the whole sequence because the state word carries over; each entry is a
    // single call that starts where the last one ended.
    logged f;
    constexpr uint32_t FADE_IN = 0x06071000u, FADE_OUT = 0x06071100u, CURSOR = 0x06072000u;
    f.rec(opt::F_06063078, "set-up");
    // The two fade calls return task addresses, which the phase routine keeps and polls: the byte
    // at +8 of each tells it that the fade is done.
    f.rec(k0::F_06009AE2, "fade in", FADE_IN);
    f.rec(k0::F_06009B70, "fade out", FADE_OUT);
    f.rec(k0::F_0600626A, "display on");
    f.rec(k0::F_06006276, "display off");
    f.put32(opt::PROFILE_CURSOR_TASK, CURSOR);
    struct frame {
        const char *name;
        uint32_t fade_in_done, mode, fade_out_done;
        std::vector<std::string> log;
        uint32_t state, input, r0;
    };
    // Input stays 0 until the fade in is done, so the cursor task ignores the pad before state 4.
    // Mode 5 moves 4 to 5, and the fade out starts one call later. The result is 1 only in the
    // call that reaches state 7; the next returns 0.
    const frame frames[] = {
        {"first frame: set-up, fade in, display on", 0, 0, 0, {"set-up", "fade in", "display on"}, 2, 0, 0},
        {"fading in", 0, 0, 0, {}, 2, 0, 0},
        {"faded in: input on, waiting", 1, 0, 0, {}, 4, 1, 0},
        {"the cursor task finished", 1, 5, 0, {}, 5, 1, 0},
        {"fade out started", 1, 5, 0, {"fade out"}, 6, 1, 0},
        {"faded out: over", 1, 5, 1, {"display off"}, 7, 1, 1},
        {"after the end", 1, 5, 1, {}, 7, 1, 0},
    };
    for (const frame &fr : frames) {
        SCOPED_TRACE(fr.name);
        f.log.clear();
        f.put8(FADE_IN + 8, fr.fade_in_done);
        f.put8(FADE_OUT + 8, fr.fade_out_done);
        f.put16(CURSOR + 8, fr.mode);
        f.run(0x06062F58);
        EXPECT_EQ(f.log, fr.log);
        EXPECT_EQ(f.get16(opt::PROFILE_STATE), fr.state);
        EXPECT_EQ(f.get16(opt::PROFILE_INPUT), fr.input);
        EXPECT_EQ(f.c.r[0], fr.r0);
    }
    EXPECT_EQ(f.get32(opt::PROFILE_FADE_IN), FADE_IN);
    EXPECT_EQ(f.get32(opt::PROFILE_FADE_OUT), FADE_OUT);
}

TEST(OptionProfile, SetUpTasks) {
    logged f;
    uint32_t next = 0x06080000u;
    std::vector<std::pair<uint32_t, uint32_t>> allocs;  // records, handler
    // Rounds a size in bytes up to 128-byte records: 128 gives 1 and 129 gives 2.
    f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
    // Hands out consecutive addresses, moving on by 128 bytes per record requested, so a task's
    // address follows from the order of allocation.
    f.stub(k0::F_06009478, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], 0u);
        EXPECT_EQ(c.r[5], 640u);
        allocs.push_back({c.r[6], c.r[7]});
        c.r[0] = next;
        next += 128 * c.r[6];
    });
    f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
    f.run(0x06063078);
    // One frame, one cursor, six rows, sixteen cells and three panels make 27. This is an
    // assertion that stops the test, since the indexing below would otherwise run past the list.
    ASSERT_EQ(allocs.size(), 27u);
    // Correct only while every task before number k takes one record. The two-record tally task is
    // the last, so it shifts no other address.
    auto task = [](uint32_t k) { return 0x06080000u + 128 * k; };
    EXPECT_EQ(allocs[0], (std::pair<uint32_t, uint32_t>{1, 0x06063A40}));
    EXPECT_EQ(allocs[1], (std::pair<uint32_t, uint32_t>{1, 0x060633F6}));
    EXPECT_EQ(f.get32(opt::PROFILE_CURSOR_TASK), task(1));
    // Rows fill two columns of three: row 4 is at x 184, y 72, with glyphs at 0x11800. Six areas
    // of 0x400 end at 0x12000, exactly where the cells' glyphs begin.
    for (uint32_t i = 0; i < 6; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const uint32_t t = task(2 + i);
        EXPECT_EQ(allocs[2 + i].second, 0x06063B44u);
        EXPECT_EQ(f.get16(t + 8), i);
        EXPECT_EQ(f.get32(t + 12), 0x10800u + 0x400 * i);
        EXPECT_EQ(f.get16(t + 16), i < 3 ? 56u : 184u);
        EXPECT_EQ(f.get16(t + 18), 56u + 16 * (i % 3));
    }
    // The variable is overwritten for each row, so it ends up holding the last one, task 2 + 5 =
    // 7.
    EXPECT_EQ(f.get32(opt::PROFILE_ROW_TASK), task(7));
    // Cell 5 comes out at x 128, y 132. Sixteen glyph areas of 0x800 from 0x12000 end at 0x1A000,
    // where the choice panel's glyphs start, so a larger cell area would run into the panels.
    for (uint32_t n = 0; n < 16; ++n) {
        SCOPED_TRACE("cell " + std::to_string(n));
        const uint32_t t = task(8 + n);
        EXPECT_EQ(allocs[8 + n].second, 0x06063C54u);
        EXPECT_EQ(f.get16(t + 8), n);
        EXPECT_EQ(f.get16(t + 10), 64u + 64 * (n % 4));
        EXPECT_EQ(f.get16(t + 12), 116u + 16 * (n / 4));
        EXPECT_EQ(f.get32(t + 16), 0x12000u + 0x800 * n);
    }
    EXPECT_EQ(f.get32(opt::PROFILE_CELL_TASK), task(23));
    struct panel {
        uint32_t records, handler, var, x, glyphs;
    };
    const panel panels[] = {{1, 0x06063F5A, opt::PROFILE_CHOICE_TASK, 32, 0x1A000},
                            {1, 0x06064118, opt::PROFILE_ERASE_TASK, 48, 0x1A800},
                            {2, 0x06064266, opt::PROFILE_TALLY_TASK, 32, 0x1B000}};
    for (uint32_t k = 0; k < 3; ++k) {
        SCOPED_TRACE("panel " + std::to_string(k));
        const panel &p = panels[k];
        EXPECT_EQ(allocs[24 + k], (std::pair<uint32_t, uint32_t>{p.records, p.handler}));
        const uint32_t t = task(24 + k);
        EXPECT_EQ(f.get32(p.var), t);
        EXPECT_EQ(f.get16(t + 8), p.x);
        EXPECT_EQ(f.get16(t + 10), 192u);
        EXPECT_EQ(f.get32(t + 12), p.glyphs);
    }
}

}  // namespace
