// The screens answered with START (device not formatted, save data invalid): their set-up and frame
// loop, and their per-frame step machine.
#include <gtest/gtest.h>

#include <vector>

#include "guest/kesp_chk/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Gives the call addresses in order for comparison with a whole expected list. The unnamed
// namespace keeps it apart from functions of the same name in other test files.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

constexpr uint32_t FADE_IN = 0x060C1000u, FADE_OUT = 0x060C1100u;

// What differs between two screens that otherwise go through the same steps, so that one table of
// frames and one loop test serve both.
struct screen {
    const char *name;
    uint32_t entry, per_frame;
    uint32_t line1, line2;  // texts of lines 1 and 2 (device 1 for the unformatted screen)
    // Return addresses expected in PR at the two fade starts. A call that comes back through the
    // interpreter re-enters the guest code there, so they have to be exact.
    uint32_t fade_in_ret, fade_out_ret;
    bool device;
};
const screen SCREENS[] = {
    {"device not formatted", 0x06060198u, 0x0606029Cu, 0x06061700u, kesp_chk::UNFORMATTED_LINE2, 0x060602E6u,
     0x06060338u, true},
    {"save data invalid", 0x06060B9Cu, 0x06060CBAu, kesp_chk::INVALID_LINE1, kesp_chk::INVALID_LINE2,
     0x06060DA8u, 0x06060DFEu, false},
};

// Takes each screen through one unbroken run from step 0 to 7. The rows depend on each other: each
// begins at the step the previous one ended on, so a row can't be moved or dropped alone.
TEST(KespScreen, StepsFromLinesToDone) {
    for (const screen &sc : SCREENS) {
        SCOPED_TRACE(sc.name);
        guest_fixture f(&kesp_chk_module);
        f.put32(kesp_chk::UNFORMATTED_LINE1, 0x06061600u);
        // The unformatted screen's first line comes from a table with one pointer per device.
        // Device 1 takes the entry at +4, which is why that screen expects 0x06061700; using entry
        // 0 would give 0x06061600.
        f.put32(kesp_chk::UNFORMATTED_LINE1 + 4, 0x06061700u);
        f.put8(kesp_chk::SCREEN_DEVICE, 1);
        // Fills the three line records with junk, so each field checked at the end must have been
        // written by step 0.
        f.fill(kesp_chk::TEXT_LINES, kesp_chk::TEXT_LINES + 3 * kesp_chk::TEXT_LINE_SIZE, 0xAA);
        std::vector<std::vector<uint16_t>> boxes;
        uint16_t pressed = 0;
        f.stub(k0::F_06005D4C, [&](sh2_ctx &c) {
            std::vector<uint16_t> b;
            // The coordinates are copied during the call, because R4 points into the step's stack
            // frame, which no longer exists after the run.
            for (uint32_t o = 0; o < 8; o += 2) b.push_back((uint16_t)f.get16(c.r[4] + o));
            boxes.push_back(b);
        });
        f.stub(k0::F_0600A076);
        f.stub_ret(k0::F_06009AE2, FADE_IN);
        f.stub_ret(k0::F_06009B70, FADE_OUT);
        f.stub(k0::F_0600626A);
        f.stub(k0::F_06006276);
        f.stub(k0::F_06007EAC, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 12u);
            // The word at R15 is the address of the pad record, and the buttons go to its halfword
            // at +4. Frames that don't read the pad never see the pressed value.
            f.put16(f.get32(c.r[15]) + 4, pressed);
        });
        // Each frame ends with these four calls, finished or waiting. There is no highlight, as
        // these screens offer nothing to choose.
        const uint32_t DRAW[] = {k0::F_06005D4C, k0::F_0600A076, k0::F_0600A076, k0::F_0600A076};
        auto with_draw = [&](std::vector<uint32_t> v) {
            v.insert(v.end(), std::begin(DRAW), std::end(DRAW));
            return v;
        };
        struct frame {
            const char *name;
            uint8_t fade_in_done, fade_out_done;
            uint16_t pressed;
            std::vector<uint32_t> calls;  // before the drawing
            uint16_t step_after;
            // It is 1 only in the frame that switches the display off. The next frame, still at
            // step 7, returns 0 again, so the caller has to act on it at once.
            uint32_t r0;
        } frames[] = {
            {"step 0 fills the lines", 0, 0, 0, {}, 1, 0},
            {"step 1 starts the fade-in", 0, 0, 0, {k0::F_06009AE2, k0::F_0600626A}, 2, 0},
            {"step 2 waits", 0, 0, 0x0008, {}, 2, 0},
            {"fade-in done: steps 3 and 4 in the frame, A is not START",
             1,
             0,
             0x0004,
             {k0::F_06007EAC},
             4,
             0},
            {"START", 1, 0, 0x0008, {k0::F_06007EAC}, 5, 0},
            {"step 5 starts the fade-out", 1, 0, 0, {k0::F_06009B70}, 6, 0},
            {"fade-out done: display off, done", 1, 1, 0, {k0::F_06006276}, 7, 1},
            {"step 7 only draws", 1, 1, 0, {}, 7, 0},
        };
        f.put16(kesp_chk::SCREEN_STEP, 0);
        for (const frame &fr : frames) {
            SCOPED_TRACE(fr.name);
            f.put8(FADE_IN + 8, fr.fade_in_done);
            f.put8(FADE_OUT + 8, fr.fade_out_done);
            pressed = fr.pressed;
            f.calls.clear();
            boxes.clear();
            f.run(sc.per_frame);
            EXPECT_EQ(addrs(f), with_draw(fr.calls));
            EXPECT_EQ(f.c.r[0], fr.r0);
            EXPECT_EQ(f.get16(kesp_chk::SCREEN_STEP), fr.step_after);
            // Guards the index below. Being in the test body itself, a failure here ends the whole
            // test, including the screen that has not run yet.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0], (std::vector<uint16_t>{12, 12, 308, 196}));
            for (const call_rec &r : f.calls) {
                if (r.addr == k0::F_06005D4C) {
                    EXPECT_EQ(r.r[5], 0u);
                    EXPECT_EQ(r.r[6], 2u);
                }
                if (r.addr == k0::F_06009AE2) {
                    EXPECT_EQ(gt_hex(r.pr), gt_hex(sc.fade_in_ret));
                }
                if (r.addr == k0::F_06009B70) {
                    EXPECT_EQ(gt_hex(r.pr), gt_hex(sc.fade_out_ret));
                }
                if (r.addr == k0::F_06009AE2 || r.addr == k0::F_06009B70) {
                    EXPECT_EQ(r.r[4], 16u);
                    EXPECT_EQ(r.r[5], 99u);
                    EXPECT_EQ(r.r[6], 0u);
                }
            }
            std::vector<uint32_t> lines;
            for (const call_rec &r : f.calls)
                if (r.addr == k0::F_0600A076) lines.push_back(r.r[4]);
            EXPECT_EQ(lines, (std::vector<uint32_t>{0x06061530u, 0x06061544u, 0x06061558u}));
        }
        EXPECT_EQ(f.get32(kesp_chk::FADE_IN_TASK), FADE_IN);
        EXPECT_EQ(f.get32(kesp_chk::FADE_OUT_TASK), FADE_OUT);
        // Big-endian order puts the halfword at +4 in the upper half of this word. It still holds
        // START because the later frames don't read the pad, and finding it here shows that the
        // pointer on the stack was PAD_RECORD.
        EXPECT_EQ(f.get32(kesp_chk::PAD_RECORD + 4) >> 16, 0x0008u);
        struct line {
            uint32_t addr;
            uint16_t x, y;
            uint32_t glyph, text;
        } want[] = {{0x06061530u, 32, 32, 0x10000u, sc.line1},
                    {0x06061544u, 32, 80, 0x12000u, sc.line2},
                    {0x06061558u, 32, 144, 0x14000u, kesp_chk::PRESS_START_LINE}};
        // Checked after the last frame, so this also shows that the waiting and fading steps leave
        // the lines as step 0 made them.
        for (const line &l : want) {
            SCOPED_TRACE(gt_hex(l.addr));
            EXPECT_EQ(f.get16(l.addr), l.x);
            EXPECT_EQ(f.get16(l.addr + 2), l.y);
            EXPECT_EQ(f.get16(l.addr + 4), 256u);
            EXPECT_EQ(f.get16(l.addr + 6), 0u);
            EXPECT_EQ(f.get32(l.addr + 8), l.glyph);
            EXPECT_EQ(f.get32(l.addr + 12), l.text);
            EXPECT_EQ(f.get16(l.addr + 16), 1u);
        }
    }
}

// The frame loop: the set-up once, then frames until the per-frame step reports done (that frame runs
// no tasks and no frame end), or after the frame in which the reset combination was pressed.
TEST(KespScreen, FrameLoop) {
    for (const screen &sc : SCREENS) {
        SCOPED_TRACE(sc.name);
        const uint32_t SETUP[] = {k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_060062C0,
                                  k0::F_0600A048, k0::F_06007128, k0::F_06006314, k0::F_060043DC};
        // The order of an ordinary frame. The reset poll stands first, and the expected list below
        // is built from the second element on so that the reset's extra call can go between them.
        const uint32_t FRAME[] = {k0::F_06007FF4, sc.per_frame, k0::F_0600D730, k0::F_060071D4,
                                  k0::F_060043DC};
        struct loop_case {
            const char *name;
            int done_at, reset_at;  // frame numbers from 1, 0 = never
            int frames;
            // A reset gives 0xFFFF even if the step reports done in the same frame. The choice
            // screens settle that tie the other way and return the cursor.
            uint16_t result;
        } cases[] = {{"done on frame 3", 3, 0, 3, 0},
                     {"reset on frame 2", 0, 2, 2, 0xFFFF},
                     {"reset and done in one frame", 2, 2, 2, 0xFFFF}};
        for (const loop_case &lc : cases) {
            SCOPED_TRACE(lc.name);
            guest_fixture f(&kesp_chk_module);
            // A recognisable value that must turn up as the first argument of F_06006314, which
            // shows that the set-up passes the pointer's contents and not its address.
            f.put32(k0::BACK_TABLE_PTR, 0x25E7FFFEu);
            for (uint32_t a : SETUP) f.stub(a);
            // Clears R4 during the set-up, so the device number passed there has to survive by
            // some other route than R4 as this call leaves it.
            f.stub(k0::F_0600938C, [](sh2_ctx &c) { c.r[4] = 0; });
            int frame = 0;
            // Counts the frames, since the poll opens each of them. The comparison uses the number
            // after the increment, so 0 in the table never matches.
            f.stub(k0::F_06007FF4, [&](sh2_ctx &c) { c.r[0] = ++frame == lc.reset_at; });
            f.put8(kesp_chk::SCREEN_DEVICE, 0x55);
            f.stub(sc.per_frame, [&](sh2_ctx &c) { c.r[0] = frame == lc.done_at; });
            f.stub(k0::F_06006276);
            f.stub(k0::F_0600D730);
            f.stub(k0::F_060071D4);
            f.stub(k0::F_0600413A);
            // The unformatted screen keeps only the low byte, 1; the other one must leave the 0x55
            // in place.
            f.c.r[4] = 0x101;
            f.run(sc.entry);
            std::vector<uint32_t> want(std::begin(SETUP), std::end(SETUP));
            for (int n = 1; n <= lc.frames; ++n) {
                want.push_back(k0::F_06007FF4);
                if (n == lc.reset_at) want.push_back(k0::F_06006276);
                // The done frame stops after its step, without the three closing calls. A reset
                // alone lets its frame finish first.
                if (n == lc.done_at) {
                    want.push_back(sc.per_frame);
                    break;
                }
                want.insert(want.end(), std::begin(FRAME) + 1, std::end(FRAME));
            }
            want.push_back(k0::F_0600413A);
            EXPECT_EQ(addrs(f), want);
            EXPECT_EQ(f.get8(kesp_chk::SCREEN_DEVICE), sc.device ? 1u : 0x55u);
            EXPECT_EQ(f.get16(kesp_chk::SCREEN_RESULT), lc.result);
            // The stub never advances the step, so the word still has its starting value.
            EXPECT_EQ(f.get16(kesp_chk::SCREEN_STEP), 0u);
            EXPECT_EQ(f.get16(k0::ZFX2_MODE_COPY), 1u);
            // Checks the arguments of each recorded call, so calls that repeat, such as
            // F_060071D4, are checked in every frame in which they occur.
            for (const call_rec &r : f.calls) {
                SCOPED_TRACE(gt_hex(r.addr));
                if (r.addr == k0::F_060060E8) {
                    EXPECT_EQ(r.r[4], 3u);
                }
                if (r.addr == k0::F_060062C0) {
                    EXPECT_EQ(r.r[4], 0u);
                }
                if (r.addr == k0::F_0600A048) {
                    EXPECT_EQ(r.r[4], 0x060E4000u);
                }
                if (r.addr == k0::F_06007128) {
                    EXPECT_EQ(r.r[4], kesp_chk::PICTURE_NAME);
                    EXPECT_EQ(r.r[5], 320u);
                    EXPECT_EQ(r.r[6], 224u);
                }
                if (r.addr == k0::F_06006314) {
                    EXPECT_EQ(r.r[4], 0x25E7FFFEu);
                    EXPECT_EQ(r.r[5], 0u);
                    EXPECT_EQ(r.r[6], 0u);
                }
                if (r.addr == k0::F_060071D4) {
                    EXPECT_EQ(r.r[4], k0::COLOURS);
                }
            }
        }
    }
}

}  // namespace
