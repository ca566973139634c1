// The selection screen's overlays: the cursor markers, the message box, the confirmation prompt and
// the panel, with every kernel draw call logged with its arguments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/module.h"
#include "harness/guest_fixture.h"

namespace {

// The blocks cannot overlap: six cursor records and six row records, 128 bytes apart, take 0x300
// bytes each and end before the next base address.
constexpr uint32_t CURSORS = 0x06033000u, ROWS = 0x06033800u, TASK = 0x06034000u;
constexpr uint32_t STRINGS = 0x06040000u;

// The stubbed kernel calls append one string each to a shared log, so the tests check the order of
// the calls as well as their arguments. A run does not clear the log; a test that runs a routine
// again has to do so itself.
struct overlay_rig {
    guest_fixture f{&vstart_module};
    std::vector<std::string> log;
    std::string rect(uint32_t r) const {
        // The cast keeps the sign, so a coordinate of -1 prints as -1 and not as 65535.
        auto s = [&](uint32_t o) { return std::to_string((int16_t)f.get16(r + o)); };
        return s(0) + "," + s(2) + "-" + s(4) + "," + s(6);
    }
    // The two text calls take records of different length. Both have x, y, two halfwords and a
    // 32-bit value at +8, but only the longer one goes on with a string address at +12 and a
    // halfword at +16, so the ascii form must stop after +8.
    std::string text(uint32_t r, bool ascii) const {
        std::string s = (ascii ? "ascii " : "text ") + std::to_string((int16_t)f.get16(r)) + "," +
                        std::to_string((int16_t)f.get16(r + 2)) + " p" + std::to_string(f.get16(r + 4)) +
                        " b" + std::to_string(f.get16(r + 6)) + " ";
        if (ascii) return s + gt_hex(f.get32(r + 8));
        return s + gt_hex(f.get32(r + 8)) + " " + gt_hex(f.get32(r + 12)) + " r" +
               std::to_string(f.get16(r + 16));
    }
    overlay_rig() {
        // Row i lies at y 48 + 24 * i, which puts row 2 at 96 and row 5 at 168; the marker
        // coordinates below follow from these.
        for (uint32_t i = 0; i < 6; ++i) {
            f.put32(vst::SELECT_SLOTS + 4 * i, CURSORS + 128 * i);
            f.put32(vst::SELECT_ROWS + 4 * i, ROWS + 128 * i);
            f.put16(ROWS + 128 * i + vst::ROW_X, 16);
            f.put16(ROWS + 128 * i + vst::ROW_Y, 48 + 24 * i);
            f.put32(vst::PLAYER_TAGS + 4 * i, STRINGS + 0x10 * i);
        }
        for (uint32_t n = 0; n < 3; ++n) {
            f.put32(vst::MESSAGES + 4 * n, STRINGS + 0x100 + 0x40 * n);
            // The messages get 3, 5 and 7 characters, so that a wrong pointer or an assumed length
            // shows in the centred x. With its end code the longest takes 16 of the 0x40 bytes.
            for (uint32_t k = 0; k < 3 + 2 * n; ++k) f.put16(STRINGS + 0x100 + 0x40 * n + 2 * k, 'a');
            f.put16(STRINGS + 0x100 + 0x40 * n + 2 * (3 + 2 * n), 0xFFFF);
        }
        // Counts the halfwords before the first one of 0x8000 or more, so 0xFFFF ends a string and
        // is not counted.
        f.stub(k0::F_0600A19A, [this](sh2_ctx &c) {
            uint32_t n = 0;
            while (f.get16(c.r[4] + 2 * n) < 0x8000) ++n;
            c.r[0] = n;
            log.push_back("len");
        });
        f.stub(k0::F_0600A076, [this](sh2_ctx &c) { log.push_back(text(c.r[4], false)); });
        f.stub(k0::F_0600A422, [this](sh2_ctx &c) { log.push_back(text(c.r[4], true)); });
        f.stub(k0::F_06005E26, [this](sh2_ctx &c) {
            log.push_back("fill " + rect(c.r[4]) + " p" + std::to_string(c.r[5]) + " c" +
                          std::to_string(c.r[6]));
        });
        f.stub(k0::F_06005DC6, [this](sh2_ctx &c) {
            log.push_back("line " + rect(c.r[4]) + " p" + std::to_string(c.r[5]) + " c" +
                          std::to_string(c.r[6]));
        });
        f.stub(k0::F_06005E98,
               [this](sh2_ctx &c) { log.push_back("back " + rect(c.r[4]) + " p" + std::to_string(c.r[5])); });
        f.stub(k0::F_06005D4C, [this](sh2_ctx &c) {
            log.push_back("boxed " + rect(c.r[4]) + " p" + std::to_string(c.r[5]) + " c" +
                          std::to_string(c.r[6]));
        });
    }
    // Calls the handler directly with its task in R4. State 0 takes the set-up path, which sets
    // the state to 1 and can draw in the same call; state 1 is a later frame.
    void run(uint32_t entry, uint32_t state = 1) {
        f.put16(TASK + 2, state);
        f.c.r[4] = TASK;
        f.run(entry);
    }
};

// The frame runs from 4 above the row's y to 20 below it, and the tag sits 2 above: row 2 at y 96
// gives 92 to 116 and 94. Phases 0 and 3 draw nothing.
TEST(VstartOverlays, Markers) {
    struct marker_case {
        const char *name;
        int phase, row;
        std::vector<std::string> log;
    } cases[] = {
        {"waiting to join", 0, 2, {}},
        {"ready", 3, 2, {}},
        {"choosing on row 2", 1, 2, {"line 14,92-306,116 p256 c19", "ascii 288,94 p128 b16 06040030"}},
        {"editing on row 5", 2, 5, {"line 14,164-306,188 p256 c19", "ascii 288,166 p128 b16 06040030"}},
    };
    for (const marker_case &mc : cases) {
        SCOPED_TRACE(mc.name);
        overlay_rig k;
        // Player 3 selects both the cursor record filled below and the tag string at 06040030.
        k.f.put16(TASK + 8, 3);
        k.f.put16(CURSORS + 128 * 3 + vst::CUR_PHASE, mc.phase);
        k.f.put16(CURSORS + 128 * 3 + vst::CUR_ROW, mc.row);
        k.run(vst::F_060620D8, 0);
        EXPECT_EQ(k.f.get16(TASK + 2), 1u);
        EXPECT_EQ(k.log, mc.log);
    }
    overlay_rig k;  // a state past 1 leaves at once
    // Phase 1 would draw a marker in task state 1, so the empty log comes from the task state
    // alone.
    k.f.put16(CURSORS + vst::CUR_PHASE, 1);
    k.run(vst::F_060620D8, 2);
    EXPECT_TRUE(k.log.empty());
    k.f.expect_ram_only({});
}

TEST(VstartOverlays, MessageBox) {
    overlay_rig k;
    // Garbage that the set-up has to clear. Messages are numbered from 1, so 0 names none of them.
    k.f.put16(TASK + 8, 0x5555);
    k.f.put16(TASK + 10, 160);
    k.f.put16(TASK + 12, 200);
    k.f.put32(TASK + 16, 0x1D000);
    k.f.put16(vst::SELECT_STATE, 5);
    k.run(0x0606218A, 0);  // the set-up; nothing shown outside state 6
    EXPECT_EQ(k.f.get16(TASK + 2), 1u);
    EXPECT_EQ(k.f.get16(TASK + 8), 0u);
    EXPECT_TRUE(k.log.empty());
    for (uint32_t n = 1; n <= 3; ++n) {
        SCOPED_TRACE("message " + std::to_string(n));
        k.log.clear();
        k.f.put16(vst::SELECT_STATE, 6);
        k.f.put16(TASK + 8, n);
        k.f.put16(TASK + 36, 0);
        k.run(0x0606218A, 1);
        // A character is 8 wide, so half the text is 4 * len: message 1 has 3 characters and
        // starts at 160 - 12 = 148, message 3 has 7 and starts at 132.
        uint32_t len = 1 + 2 * n, x = 160 - 4 * len;
        EXPECT_EQ(k.log, (std::vector<std::string>{"len",
                                                   "text " + std::to_string(x) + ",200 p256 b0 0001D000 " +
                                                       gt_hex(STRINGS + 0x40 * (n + 3)) + " r1",
                                                   "len", "len",
                                                   "back " + std::to_string(x - 2) + ",198-" +
                                                       std::to_string(160 + 4 * len + 2) + ",218 p0"}));
    }
}

TEST(VstartOverlays, Prompt) {
    overlay_rig k;
    k.f.put16(TASK + 8, 160);
    k.f.put16(TASK + 10, 200);
    k.f.put32(TASK + 12, 0x1D800);
    k.run(vst::F_06062284, 0);
    EXPECT_TRUE(k.log.empty());  // not in state 8
    // The texts keep fixed distances from the task's x of 160: -104, +32 and +80. Their glyph
    // addresses are the task's base plus 0, 0x500 and 0x600.
    const std::vector<std::string> texts = {"text 56,200 p256 b0 0001D800 060695F4 r1",
                                            "text 192,200 p256 b0 0001DD00 06069610 r1",
                                            "text 240,200 p256 b0 0001DE00 06069618 r1"};
    k.f.put16(vst::SELECT_STATE, 8);
    // Going back to 0 at the end shows that the bar follows the choice in each frame and does not
    // stick to the last one.
    for (uint32_t no : {0u, 1u, 0u}) {
        SCOPED_TRACE("no " + std::to_string(no));
        k.log.clear();
        k.f.put16(vst::SELECT_CONFIRM_NO, no);
        k.run(vst::F_06062284, 1);
        std::vector<std::string> want = {no ? "fill 230,200-266,216 p64 c19"
                                            : "fill 186,200-222,216 p64 c19"};
        want.insert(want.end(), texts.begin(), texts.end());
        // The backing comes after the bar and the texts and reaches from 2 above the task's y to
        // 18 below it.
        want.push_back("back 46,198-274,218 p0");
        EXPECT_EQ(k.log, want);
    }
}

TEST(VstartOverlays, Panel) {
    const std::vector<std::string> draws = {
        "boxed 12,20-308,189 p0 c2", "line 12,20-308,44 p0 c2", "text 96,24 p256 b0 00010800 0606961E r1",
        "text 200,24 p256 b0 00010B00 0606963C r1", "text 256,24 p256 b0 00010D00 06069632 r1"};
    overlay_rig k;
    // These 60 bytes hold three text records of 20 bytes. The garbage makes the test fail if the
    // set-up leaves out a field that is drawn.
    k.f.fill(TASK + 8, TASK + 68, 0xEE);
    k.run(vst::F_060623B2, 0);
    EXPECT_EQ(k.log, draws);
    EXPECT_EQ(k.f.get16(TASK + 2), 1u);
    k.log.clear();
    k.f.put16(vst::SELECT_STATE, 0x1234);  // every frame, whatever the screen's state
    k.run(vst::F_060623B2, 1);
    EXPECT_EQ(k.log, draws);
}

}  // namespace
