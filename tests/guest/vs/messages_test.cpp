// VS.BIN's message requests and message window: the queue, the typing pace, button R, the choice
// menu's hidden choices and its layout after a line break.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t Q = vs::MESSAGE_QUEUE;
constexpr uint32_t W = k0::TASKS + 0x265 * k0::TASK_SIZE;  // the window's record
constexpr uint32_t TS = W + 136;                           // its text state
// Entry n of either table lies at 4 * n. The tests use entry 1 of both and point it at the same
// TEXT, as each test opens either a message or a menu.
constexpr uint32_t MESSAGES = 0x060C1000, CHOICES = 0x060C1100, TEXT = 0x060C2000;

TEST(VsMessageQueue, QueueReplaceAndHead) {
    // Bit 15 marks a request and is not part of the number: 7 is stored as 0x8007 and read back as
    // 7. A new request goes into the first zero halfword, so message 0 still takes up an entry, as
    // 0x8000. Replacing writes the first entry and clears the other four.
    struct {
        const char *name;
        uint32_t entry, r4;
        std::vector<uint16_t> before, after;
        uint32_t head;  // 06065558 afterwards
    } rows[] = {
        {"queue into an empty queue", vs::F_060654A8, 7, {0, 0, 0, 0, 0}, {0x8007, 0, 0, 0, 0}, 7},
        {"queue behind two", vs::F_060654A8, 7, {3, 0x8004, 0, 0, 0}, {3, 0x8004, 0x8007, 0, 0}, 3},
        {"a sixth message is dropped", vs::F_060654A8, 7, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, 1},
        {"message 0 into an empty queue is a bare request",
         vs::F_060654A8,
         0,
         {0, 0, 0, 0, 0},
         {0x8000, 0, 0, 0, 0},
         0},
        {"replace by 0 ends the shown message",
         vs::F_060654CE,
         0,
         {0x0003, 4, 5, 6, 7},
         {0x8000, 0, 0, 0, 0},
         0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t i = 0; i < 5; ++i) f.put16(Q + 2 * i, r.before[i]);
        f.c.r[4] = r.r4;
        f.run(r.entry);
        for (uint32_t i = 0; i < 5; ++i) EXPECT_EQ(gt_hex(f.get16(Q + 2 * i)), gt_hex(r.after[i])) << i;
        f.expect_ram_only({{Q, Q + 10}});
        f.run(vs::F_06065558);
        EXPECT_EQ(f.c.r[0], r.head);
    }
}

// The stubs hold a pointer to this object, so a window must not be copied or moved after its
// construction.
struct window {
    guest_fixture f{&vs_module};
    uint16_t held = 0, pressed = 0;
    std::vector<int> glyph_frames;  // the frame of every glyph upload
    int frames = 0;
    window() {
        f.put32(vs::MESSAGE_TABLE, MESSAGES);
        f.put32(vs::CHOICE_TABLE, CHOICES);
        f.put32(MESSAGES + 4, TEXT);
        f.put32(CHOICES + 4, TEXT);
        // The typing speed. Once a choice menu opens, the same byte holds the menu's input delay.
        f.put8(TS + 3, 4);
        f.put16(W + 132, 0xFFFF);
        // The two button queries are answered for one R4 each, held for 0 and pressed for 1; other
        // values read as no button.
        f.stub(k0::F_06007F2C, [this](sh2_ctx &c) { c.r[0] = c.r[4] == 0 ? held : 0; });
        f.stub(k0::F_06007F68, [this](sh2_ctx &c) { c.r[0] = c.r[4] == 1 ? pressed : 0; });
        f.stub(vs::F_06065CB0, [this](sh2_ctx &) { glyph_frames.push_back(frames); });
        for (uint32_t a : {vs::F_06065CD8, vs::F_06065D14, vs::F_06065E34, vs::F_06065F46, vs::F_06064424})
            f.stub(a);
    }
    void text(std::vector<uint16_t> words) {
        for (size_t i = 0; i < words.size(); ++i) f.put16(TEXT + 2 * i, words[i]);
    }
    void frame() {
        // R4 is set again for each frame because the run may change it. The counter goes up after
        // the run, so glyphs of the first frame are noted as frame 0.
        f.c.r[4] = W;
        f.run(vs::F_0606557C);
        ++frames;
    }
    uint32_t state() const { return f.get16(W + 2); }
};

// Message 1 without a portrait: four glyphs, the page end and the message end.
const std::vector<uint16_t> PAGE = {0, 57, 0x11, 0x12, 0x13, 0x14, 0, 0};

TEST(VsMessageWindow, SpeedFourTypesEveryFiveFrames) {
    window w;
    w.text(PAGE);
    w.f.put16(Q, 0x8001);
    while (w.state() != 2 && w.frames < 40) w.frame();
    // Speed 4 means four waiting frames between two codes. The page end is the fifth code and is
    // read in frame 20, the 21st run. The limit of 40 ends the loop if state 2 is never reached.
    EXPECT_EQ(w.glyph_frames, (std::vector<int>{0, 5, 10, 15}));
    EXPECT_EQ(w.frames, 21) << "the page end is read one wait after the last glyph";
}

TEST(VsMessageWindow, ButtonRCompletesThePageWhenNewlyPressed) {
    // The page has five codes, four glyphs and its end: one code per frame takes 5 frames, the
    // normal pace 4 * 5 + 1 = 21.
    struct {
        const char *name;
        uint16_t held, pressed;
        int frames;  // frames until the page end
    } rows[] = {{"R newly pressed: the whole page at once", 0, 0x8000, 1},
                {"R only held: the normal pace", 0x8000, 0, 21},
                {"A held: a code per frame", 0x0004, 0, 5}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        window w;
        w.text(PAGE);
        w.f.put16(Q, 0x8001);
        w.held = r.held;
        w.pressed = r.pressed;
        while (w.state() != 2 && w.frames < 40) w.frame();
        EXPECT_EQ(w.frames, r.frames);
        EXPECT_EQ(w.f.get16(W + 148), 4u) << "four glyphs in the line buffer";
    }
}

TEST(VsMessageWindow, HiddenChoicesCorrectOnlyLeadingOnes) {
    // Three choices of one glyph each, then the results 0x11, 0x22, 0x33 from halfword 7.
    const std::vector<uint16_t> SET = {0x41, 0, 0x42, 0, 0x43, 0, 0xFFFF, 0x11, 0x22, 0x33};
    // Bit n of the mask hides choice n. The answer's index is 7 plus the cursor plus the number of
    // hidden choices before the first shown one: mask 3 with cursor 0 gives 7 + 0 + 2 = 9. Mask 2
    // hides no leading choice, so cursor 1 gives 7 + 1 = 8.
    struct {
        const char *name;
        uint16_t mask;
        int8_t cursor;
        int highest;      // TS+4: the shown choices minus 1
        uint32_t answer;  // the kernel's menu result byte
        uint32_t index;   // the read index the answer is taken from
    } rows[] = {{"mask 1, cursor 0: the second result", 1, 0, 1, 0x22, 8},
                {"mask 3, cursor 0: the third result", 3, 0, 0, 0x33, 9},
                {"mask 2, cursor 1: the hidden second choice's result", 2, 1, 1, 0x22, 8},
                {"no mask, cursor 2", 0, 2, 2, 0x33, 9}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        window w;
        w.text(SET);
        w.f.put16(vs::CHOICE_REQUEST, 0x8001);
        w.f.put16(vs::CHOICE_HIDDEN, r.mask);
        w.frame();
        ASSERT_EQ(w.state(), 9u);
        EXPECT_EQ((int8_t)w.f.get8(TS + 4), r.highest);
        EXPECT_EQ(w.f.get8(TS + 3), 45u) << "the input delay";
        // With the delay at 0 the next frame accepts the press at once; the cursor is put straight
        // on the wanted choice.
        w.f.put8(TS + 3, 0);
        w.f.put8(TS + 5, (uint8_t)r.cursor);
        w.pressed = 2;
        w.frame();
        EXPECT_EQ(w.state(), 20u);
        EXPECT_EQ(gt_hex(w.f.get8(k0::STORY_NEXT)), gt_hex(r.answer));
        EXPECT_EQ(w.f.get16(TS + 14), r.index) << "the read index keeps the answer's place";
        EXPECT_EQ(w.f.get16(vs::CHOICE_REQUEST), 0u) << "the menu closes";
    }
}

TEST(VsMessageWindow, ChoiceAfterALineBreakStartsOneStepBelowItsEnd) {
    // The window helper can't be used here, since it stubs the very routine that this test runs.
    guest_fixture f(&vs_module);
    std::vector<std::pair<int, int>> drawn;
    f.stub(k0::F_06010E68, [&](sh2_ctx &c) {
        drawn.push_back({(int16_t)f.get16(c.r[4] + 12), (int16_t)f.get16(c.r[4] + 14)});
    });
    // Two choices (h = 1: first y 96, step 80); the first has a second line.
    const uint16_t buffer[] = {0x41, 0x8042, 0, 0x43, 0};
    for (uint32_t i = 0; i < 5; ++i) f.put16(TS + 20 + 2 * i, buffer[i]);
    f.put8(TS + 4, 1);
    f.put8(TS + 5, 1);
    f.c.r[4] = W;
    f.run(vs::F_06065E34);
    // Bit 15 of 0x8042 starts a new line, 16 below: 96 + 16 = 112. The next choice counts its step
    // from there, 112 + 80 = 192, where a one-line choice would have led to 96 + 80 = 176. X
    // returns to 48 for each line.
    EXPECT_EQ(drawn, (std::vector<std::pair<int, int>>{{48, 96}, {48, 112}, {48, 192}}));
    EXPECT_EQ(f.get16(W + 68 + 16), 0x120u) << "the cursor's choice is drawn last, larger";
    EXPECT_EQ(f.get16(W + 68 + 24), 5u);
}

}  // namespace
