// The stage selection: the entry with and without the free selection, the value's wrap-around, the
// stage number and the companion's slot and record, and its two drawing tasks.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/start/module.h"
#include "harness/guest_fixture.h"

// Runs the routines of start_module on guest memory with the kernel calls stubbed, then compares
// registers, memory and the recorded calls. stage_run scripts a whole session: a stub at the top
// of each frame counts it, the pad stub answers for that frame number, and the task-run stub logs
// the value and finishes the fades. The key repeat is the exception, as its two stubs forward to
// the real kernel functions declared here. The two drawing tasks need no frame loop, so they run
// alone on a record placed at REC, whose halfword at +2 selects the state.
void m_0krnl_060080C4(sh2_ctx *c);
void m_0krnl_060080D8(sh2_ctx *c);

namespace {

constexpr uint16_t B_START = 0x0008, B_UP = 0x0010, B_LEFT = 0x0040, B_RIGHT = 0x0080, B_DOWN = 0x0020;
constexpr uint32_t FADE_IN = 0x060C6000u, FADE_OUT = 0x060C6100u, REC = 0x060C4000u;

// A whole run of the entry with the step live: each fade completes after 16 task runs.
struct stage_run {
    // Declared first because the member functions and stubs below write through it. The stubs
    // capture this, so a stage_run has to stay where it was built.
    guest_fixture f{&start_module};
    // frame is raised before it is compared, so the first frame is 1 and a reset_at of 0 never
    // fires.
    int frame = 0, reset_at = 0, in_runs = 0, out_runs = 0, step_calls = 0, frame_ends = 0;
    bool in_started = false, out_started = false;
    // Gives the buttons held and the buttons newly pressed for a frame. By default nothing is
    // touched.
    std::function<std::pair<uint16_t, uint16_t>(int)> pad = [](int) {
        return std::pair<uint16_t, uint16_t>{0, 0};
    };
    std::vector<uint32_t> sounds;
    std::vector<int> values;  // the value after each frame's step
    stage_run() {
        for (uint32_t a : {k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_06006314, k0::F_0600626A,
                           k0::F_06006276, k0::F_060071D4, k0::F_0600413A, k0::F_060094F4})
            f.stub(a);
        f.stub(k0::F_060043DC, [this](sh2_ctx &) { ++frame_ends; });
        // This call opens a frame, so it both advances the count and reports the reset combination
        // in the chosen frame.
        f.stub(k0::F_06007FF4, [this](sh2_ctx &c) { c.r[0] = ++frame == reset_at; });
        f.stub_ret(k0::F_06009478, REC);
        f.stub(k0::F_06009AE2, [this](sh2_ctx &c) {
            in_started = true;
            c.r[0] = FADE_IN;
        });
        f.stub(k0::F_06009B70, [this](sh2_ctx &c) {
            out_started = true;
            c.r[0] = FADE_OUT;
        });
        f.stub(k0::F_0600D730, [this](sh2_ctx &) {
            // Sampled before the fades are advanced, once a frame, so values[0] belongs to frame 1
            // and values[n] to frame n + 1.
            values.push_back((int16_t)f.get16(start::STAGE_VALUE));
            // The byte at +8 of a fade block is its completion flag. A fade is counted only once
            // it has been created; otherwise the closing fade would already be finished when it
            // starts.
            if (in_started && ++in_runs >= 16) f.put8(FADE_IN + 8, 1);
            if (out_started && ++out_runs >= 16) f.put8(FADE_OUT + 8, 1);
        });
        f.stub(k0::F_06007EAC, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 12u);
            auto p = pad(frame);
            // The guest passes the address of the pad record on the stack. Held buttons go to +2
            // and new presses to +4.
            f.put16(f.get32(c.r[15]) + 2, p.first);
            f.put16(f.get32(c.r[15]) + 4, p.second);
        });
        f.stub(k0::F_060080C4, [](sh2_ctx &c) { m_0krnl_060080C4(&c); });
        f.stub(k0::F_060080D8, [](sh2_ctx &c) { m_0krnl_060080D8(&c); });
        f.stub(k0::F_060084E4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        // The high byte AB is filler: entry 5 is AB05 and must give stage 5, which shows that only
        // the low byte is used.
        for (uint32_t n = 0; n < 30; ++n) f.put16(start::STAGE_TABLE + 2 * n, 0xAB00u + n);
        // A known pattern makes bytes the code leaves alone distinguishable from bytes it sets to
        // zero.
        f.fill(k0::CHAR_RECORDS, k0::CHAR_RECORDS + 36, 0xAA);
        // Neither of the two expected results, 0 and FF, so a missing write is noticed.
        f.put8(k0::MATCH_ID, 0x77);
    }
};

// A fresh press is also held in its frame, so the button appears in both halves.
std::pair<uint16_t, uint16_t> press(uint16_t b) {
    return {b, b};
}

TEST(StartStage, Runs) {
    struct run_case {
        const char *name;
        bool free;
        uint16_t table0;  // entry 0 of the stage table, 0 = as filled
        // A null function keeps the silent pad of stage_run.
        std::function<std::pair<uint16_t, uint16_t>(int)> pad;
        int reset_at;
        int16_t result;
        // Counted from 0, so the stage shown as 30 is value 29.
        int value;
        // In order: 0 for a move and 1 for the confirmation.
        std::vector<uint32_t> sounds;
        int frames;  // frame ends after the set-up's
    } cases[] = {
        {"no free selection: no frame, entry 0", false, 0x0002, nullptr, 0, 0, 0, {}, 0},
        {"no free selection, entry 0 at stage 3", false, 0x0103, nullptr, 0, 0, 0, {}, 0},
        {"LEFT at 1 gives 30, START confirms",
         true,
         0,
         [](int n) { return n == 17   ? press(B_LEFT)
                            : n == 18 ? press(B_START)
                                      : press(0); },
         0,
         0,
         29,
         {0, 1},
         18 + 17 - 1},
        {"RIGHT twice, UP once",
         true,
         0,
         [](int n) {
             // RIGHT adds one and UP takes one away: 0, 1, 2, then 1 again. Three moves give three
             // sounds before the confirming one.
             return n == 17 || n == 18 ? press(B_RIGHT)
                    : n == 19          ? press(B_UP)
                    : n == 20          ? press(B_START)
                                       : press(0);
         },
         0,
         0,
         1,
         {0, 0, 0, 1},
         20 + 17 - 1},
        {"LEFT and DOWN in one frame: two sounds, back to 0",
         true,
         0,
         [](int n) { return n == 17   ? press(B_LEFT | B_DOWN)
                            : n == 18 ? press(B_START)
                                      : press(0); },
         0,
         0,
         0,
         {0, 0, 1},
         18 + 17 - 1},
        {"the reset combination: -1, the results all the same",
         true,
         0,
         [](int n) { return n == 17 ? press(B_RIGHT) : press(0); },
         20,
         -1,
         1,
         {0},
         20},
    };
    // A new stage_run for each case keeps counters, fades and guest memory from leaking into the
    // next.
    for (const run_case &rc : cases) {
        SCOPED_TRACE(rc.name);
        stage_run s;
        s.f.put8(k0::FREE_SELECT, rc.free);
        if (rc.table0) s.f.put16(start::STAGE_TABLE, rc.table0);
        if (rc.pad) s.pad = rc.pad;
        s.reset_at = rc.reset_at;
        // A stale value that the entry has to replace, with or without the free selection.
        s.f.put16(start::STAGE_VALUE, 0x55);
        s.f.run(0x06060A78u);
        EXPECT_EQ((int16_t)s.f.c.r[0], rc.result);
        EXPECT_EQ((int16_t)s.f.get16(start::STAGE_VALUE), rc.value);
        EXPECT_EQ(s.sounds, rc.sounds);
        // One frame end belongs to the set-up and is taken off. With START in frame 18 the closing
        // fade brings the rest to 18 + 17 - 1 = 34.
        EXPECT_EQ(s.frame_ends - 1, rc.frames);
        // An overridden entry 0 counts by its low byte, so 0103 means stage 3. Elsewhere the
        // filled table makes stage and value equal.
        const uint32_t stage = rc.value == 0 && rc.table0 ? rc.table0 & 0xFF : rc.value;
        EXPECT_EQ(s.f.get8(k0::STAGE_NUMBER), stage);
        // The limit lies between 2 and 3: stage 2 gives FF, stage 3 gives 0. The number is
        // compared as a signed byte.
        EXPECT_EQ(s.f.get8(k0::MATCH_ID), (int8_t)stage >= 3 ? 0u : 0xFFu);
        const uint32_t r = k0::CHAR_RECORDS;
        // The first four bytes, like byte 33 below, must keep the fill pattern, which bounds the
        // part of the record that is written.
        EXPECT_EQ(s.f.get32(r), 0xAAAAAAAAu);
        EXPECT_EQ(s.f.get8(r + 14), 50u);
        for (uint32_t k = 15; k <= 20; ++k) EXPECT_EQ(s.f.get8(r + k), 0u);
        EXPECT_EQ(s.f.get8(r + 21), 10u);
        for (uint32_t k = 22; k <= 26; ++k) EXPECT_EQ(s.f.get8(r + k), 8u);
        for (uint32_t k = 27; k <= 32; ++k) EXPECT_EQ(s.f.get8(r + k), 0u);
        EXPECT_EQ(s.f.get8(r + 33), 0xAAu);
        EXPECT_EQ(s.f.get16(k0::ZFX2_MODE_COPY), 1u);
    }
}

// A held RIGHT: one step on the press, the next 36 frames later, then every 4 frames.
TEST(StartStage, HeldRightRepeats) {
    stage_run s;
    s.f.put8(k0::FREE_SELECT, 1);
    s.pad = [](int n) {
        if (n == 20) return press(B_RIGHT);
        // Held without a new press, so any further move can come only from the key repeat. The
        // hold includes frame 64, the last expected repeat.
        if (n > 20 && n <= 64) return std::pair<uint16_t, uint16_t>{B_RIGHT, 0};
        // No reset is scripted here, so this START is what brings the run to its end.
        return n == 70 ? press(B_START) : press(0);
    };
    s.f.run(0x06060A78u);
    std::vector<int> moves;
    for (size_t n = 1; n < s.values.size(); ++n)
        if (s.values[n] != s.values[n - 1]) moves.push_back((int)n + 1);
    EXPECT_EQ(moves, (std::vector<int>{20, 56, 60, 64}));
    // Four moves from 0.
    EXPECT_EQ((int16_t)s.f.get16(start::STAGE_VALUE), 4);
}

TEST(StartStage, CaptionTask) {
    for (uint16_t state : {0, 1, 2}) {
        SCOPED_TRACE(state);
        guest_fixture f(&start_module);
        f.put16(REC + 2, state);
        std::vector<uint32_t> calls;
        std::vector<std::vector<uint16_t>> rects;
        for (uint32_t a : {k0::F_06005E26, k0::F_06005DC6, k0::F_06005D4C})
            f.stub(a, [&, a](sh2_ctx &c) {
                std::vector<uint16_t> r{(uint16_t)c.r[5], (uint16_t)c.r[6]};
                // The corners are read during the call, while the guest's rectangle is certain to
                // hold this call's values.
                for (uint32_t o = 0; o < 8; o += 2) r.push_back((uint16_t)f.get16(c.r[4] + o));
                rects.push_back(r);
            });
        f.stub(k0::F_0600A076);
        // With 10 returned, the caption starts at 160 - 10 * 4 = 120, which centres it on x 160.
        f.stub_ret(k0::F_0600A19A, 10);
        f.c.r[4] = REC;
        f.run(0x06060DA8u);
        if (state == 2) {
            EXPECT_TRUE(rects.empty());
            continue;
        }
        // Compared in drawing order, each row being R5, R6 and then the rectangle's four
        // halfwords.
        EXPECT_EQ(rects, (std::vector<std::vector<uint16_t>>{
                             {0, 20, 64, 12, 256, 36}, {256, 2, 64, 12, 256, 36}, {0, 2, 16, 60, 304, 172}}));
        EXPECT_EQ(f.calls.back().r[4], REC + 8);
        // Holds from both states: the first run moves 0 to 1, and 1 stays.
        EXPECT_EQ(f.get16(REC + 2), 1u);
        // Only the first run fills in the text object. For state 1 the test leaves those fields
        // unset, so there is nothing to compare.
        if (state == 0) {
            EXPECT_EQ(f.get16(REC + 8), 120u);
            EXPECT_EQ(f.get16(REC + 10), 16u);
            EXPECT_EQ(f.get32(REC + 16), 0x00010000u);
            EXPECT_EQ(f.get32(REC + 20), start::STAGE_CAPTION);
            EXPECT_EQ(f.get16(REC + 24), 1u);
        }
    }
}

// The number: one digit directly followed by the end code, or two.
TEST(StartStage, NumberTask) {
    struct num_case {
        const char *name;
        uint16_t state;
        int16_t value;
        std::vector<uint16_t> codes;  // up to the end code; empty: nothing drawn
    } cases[] = {{"set-up, value 0 shows 1", 0, 0, {49, 0xFFFF}},
                 {"value 8 shows 9", 1, 8, {57, 0xFFFF}},
                 {"value 9 shows 10", 1, 9, {49, 48, 0xFFFF}},
                 {"value 29 shows 30", 1, 29, {51, 48, 0xFFFF}},
                 {"another state draws nothing", 2, 3, {}}};
    for (const num_case &nc : cases) {
        SCOPED_TRACE(nc.name);
        guest_fixture f(&start_module);
        f.put16(REC + 2, nc.state);
        // The place and the longword at +12 are inputs; the first run derives both text objects
        // from them.
        f.put16(REC + 8, 160);
        f.put16(REC + 10, 104);
        f.put32(REC + 12, 0x00010800u);
        f.put16(start::STAGE_VALUE, nc.value);
        // The kernel's digit writer, left-aligned in two positions.
        f.stub(k0::F_0600A1EE, [&f](sh2_ctx &c) {
            // The width argument is -2 as a 32-bit word.
            EXPECT_EQ(c.r[6], 0xFFFFFFFEu);
            const uint32_t v = c.r[4];
            if (v >= 10) {
                f.put16(c.r[5], 48 + v / 10);
                f.put16(c.r[5] + 2, 48 + v % 10);
                c.r[0] = 2;
            } else {
                f.put16(c.r[5], 48 + v);
                // The padding blank sits where the end code is expected, so the task must write
                // the end code at the returned length, not after both positions.
                f.put16(c.r[5] + 2, 32);
                c.r[0] = 1;
            }
        });
        std::vector<uint16_t> codes;
        std::vector<uint32_t> drawn;
        f.stub(k0::F_0600A076, [&](sh2_ctx &c) {
            drawn.push_back(c.r[4]);
            // The label's object at +16 is drawn through the same call, and only the number's
            // object at +36 is to be decoded.
            if (c.r[4] != REC + 36) return;
            EXPECT_EQ(f.get16(c.r[4] + 16), 1u);
            for (uint32_t a = f.get32(c.r[4] + 12);; a += 2) {
                codes.push_back((uint16_t)f.get16(a));
                // The size limit stops the walk if the end code is absent, and the comparison then
                // fails instead of running on through memory.
                if (codes.back() == 0xFFFF || codes.size() > 4) break;
            }
        });
        f.c.r[4] = REC;
        f.run(0x06060E54u);
        EXPECT_EQ(codes, nc.codes);
        if (nc.codes.empty()) {
            EXPECT_TRUE(drawn.empty());
            continue;
        }
        // The label is drawn before the number.
        EXPECT_EQ(drawn, (std::vector<uint32_t>{REC + 16, REC + 36}));
        EXPECT_EQ(f.get16(REC + 2), 1u);
        if (nc.state == 0) {
            // The label starts 32 left of the record's x, 160 - 32 = 128, and the number 32 right
            // of it, at 192.
            EXPECT_EQ(f.get16(REC + 16), 128u);
            EXPECT_EQ(f.get16(REC + 18), 104u);
            EXPECT_EQ(f.get16(REC + 20), 256u);
            EXPECT_EQ(f.get32(REC + 24), 0x00010800u);
            EXPECT_EQ(f.get32(REC + 28), start::STAGE_LABEL);
            EXPECT_EQ(f.get16(REC + 32), 1u);
            EXPECT_EQ(f.get16(REC + 36), 192u);
            EXPECT_EQ(f.get16(REC + 38), 104u);
            EXPECT_EQ(f.get16(REC + 40), 256u);
            // The label keeps the record's longword, while the number's is 400 hex higher: 10800
            // becomes 10C00.
            EXPECT_EQ(f.get32(REC + 44), 0x00010C00u);
        }
    }
}

}  // namespace
