// The message window task: set-up, request intake, typing, pages and the queue, the portrait, choice
// lists and captions.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Apart from the set-up test, the tests run the window task frame by frame on a record in guest
// memory, with the pad and drawing routines stubbed, so they check what the task asks for and not
// the picture. A request goes in with bit 15 set; the frame that takes it clears the bit, and the
// number stays until the window is done with it. State 1 types a message page, 2 waits at its end,
// 9 is a choice list, 16 to 19 are a caption's stages and 20 is finished.
constexpr uint32_t W = k0::TASKS + 0x265 * k0::TASK_SIZE;  // the window's record
constexpr uint32_t MESSAGES = 0x060C1000, CHOICES = 0x060C1100, CAPTIONS = 0x060C1200;
constexpr uint32_t TEXT = 0x060C2000;  // text n at TEXT + 0x100 x n

struct window {
    guest_fixture f{&game_module};
    uint16_t held = 0, pressed = 0;
    int frames = 0;
    window() {
        // All three tables point at the same eight texts, so text n serves as message, choice list
        // or caption n. A text has room for 128 halfwords before it runs into the next.
        f.put32(game::MESSAGE_TABLE, MESSAGES);
        f.put32(game::CHOICE_TABLE, CHOICES);
        f.put32(game::CAPTION_TABLE, CAPTIONS);
        for (uint32_t n = 0; n < 8; ++n) {
            f.put32(MESSAGES + 4 * n, TEXT + 0x100 * n);
            f.put32(CHOICES + 4 * n, TEXT + 0x100 * n);
            f.put32(CAPTIONS + 4 * n, TEXT + 0x100 * n);
        }
        f.put8(W + 139, 4);
        f.put16(W + 132, 0xFFFF);
        // Held buttons of player 0 only, presses of player 1 only: the window ORs the two pads.
        f.stub(k0::F_06007F2C, [this](sh2_ctx &c) { c.r[0] = c.r[4] == 0 ? held : 0; });
        f.stub(k0::F_06007F68, [this](sh2_ctx &c) { c.r[0] = c.r[4] == 1 ? pressed : 0; });
        for (uint32_t a : {game::F_0606538C, game::F_060653B4, game::F_060653F0, game::F_06065510,
                           game::F_06065622, game::F_06063B00})
            f.stub(a);
    }
    void text(uint32_t n, std::vector<uint16_t> words) {
        for (size_t i = 0; i < words.size(); ++i) f.put16(TEXT + 0x100 * n + 2 * i, words[i]);
    }
    void frame() {
        // The call list covers just the latest frame, so a test that needs a longer record gathers
        // it after each frame.
        f.calls.clear();
        f.c.r[4] = W;
        f.run(game::F_06064C58);
        ++frames;
    }
    uint32_t state() const { return f.get16(W + 2); }
    std::vector<call_rec> calls_to(uint32_t a) const {
        std::vector<call_rec> out;
        for (const call_rec &c : f.calls)
            if (c.addr == a) out.push_back(c);
        return out;
    }
    uint32_t cell(uint32_t i) const { return f.get16(W + 156 + 2 * i); }
};

TEST(MessageWindow, SetUp) {
    guest_fixture f(&game_module);
    f.put32(game::STARTUP_MESSAGES + 4, 0x060F9000);
    f.put32(game::STARTUP_MESSAGES + 12, 0x060F9100);
    f.put32(game::STARTUP_MESSAGES + 16, 0x060F9200);
    // The requests, the cell count, cell 0 and W + 136 start nonzero, so the zeros checked below
    // must come from the set-up.
    for (uint32_t i = 0; i < 5; ++i) f.put16(game::MESSAGE_QUEUE + 2 * i, 0x8001 + i);
    f.put16(game::CHOICE_REQUEST, 0x8003);
    f.put16(game::CAPTION_REQUEST, 0x8004);
    f.put16(W + 148, 9);
    f.put16(W + 156, 0x1234);
    f.put8(W + 136, 1);
    // The record set-ups fill their record; the window's own fields are written after them.
    auto fill = [&f](sh2_ctx &c) {
        // The two records are 60 bytes each, W + 8 to W + 67 and W + 68 to W + 127, so the fill
        // stops short of the window's fields from W + 128. A record field written before the fill
        // would end as 0xEEEE and fail below.
        for (uint32_t o = 0; o < 60; o += 2) f.put16(c.r[4] + o, 0xEEEE);
    };
    f.stub(k0::F_06005C04, fill);
    f.stub(k0::F_06005CB2, fill);
    f.c.r[4] = W;
    f.run(game::F_06064AE4);
    EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(W));
    EXPECT_EQ(gt_hex(f.get32(game::GLYPH_TABLE)), gt_hex(0x060F9000));
    EXPECT_EQ(gt_hex(f.get32(game::CHOICE_TABLE)), gt_hex(0x060F9100));
    EXPECT_EQ(gt_hex(f.get32(game::CAPTION_TABLE)), gt_hex(0x060F9200));
    for (uint32_t i = 0; i < 5; ++i) EXPECT_EQ(f.get16(game::MESSAGE_QUEUE + 2 * i), 0u) << "entry " << i;
    EXPECT_EQ(f.get16(game::CHOICE_REQUEST), 0u);
    EXPECT_EQ(f.get16(game::CAPTION_REQUEST), 0u);
    EXPECT_EQ(f.get16(W + 148), 0u);
    EXPECT_EQ(f.get16(W + 156), 0u) << "cell array entry 0";
    EXPECT_EQ(f.get8(W + 136), 0u);
    EXPECT_EQ(f.get8(W + 138), 0u);
    EXPECT_EQ(f.get8(W + 139), 4u);
    EXPECT_EQ(f.get16(W + 132), 0xFFFFu);
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(W + 8));
    EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(W + 68));
    struct field {
        uint32_t off, value;
    } want[] = {{8 + 2, 1},     {8 + 24, 10},   {8 + 28, 511},    {68 + 24, 5},
                {68 + 28, 511}, {68 + 32, 128}, {68 + 18, 0x100}, {68 + 16, 0x100},
                {68 + 20, 0},   {68 + 6, 0},    {68 + 26, 0x110}};
    for (const field &w : want)
        EXPECT_EQ(gt_hex(f.get16(W + w.off)), gt_hex(w.value)) << "record field +" << w.off;
    EXPECT_EQ(f.get16(W + 8 + 4), 0xEEEEu) << "other fields as the set-up left them";
}

// Message 1: no portrait; glyph 0x10, a line break, expression 2 with speed 3, glyphs 0x11 and 0x12,
// the page end and the message end.
const std::vector<uint16_t> PAGE = {0, 57, 0x11, 0xFFFF, 0x8203, 0x12, 0x13, 0, 0};

TEST(MessageWindow, TypingPaceByButtons) {
    // The page has six items: three glyphs, a break, a control code and the page end, hence 6
    // frames at one per frame. At normal pace the first glyph accounts for 5 frames at speed 4,
    // the other two for 4 each at the new speed 3, and the remaining items for one each: 5 + 4 + 4
    // + 3 = 16.
    struct {
        const char *name;
        uint16_t held;
        bool confirm_first;  // confirm pressed on the first frame
        int frames;          // frames until the page end
    } rows[] = {
        {"no button: a glyph every speed + 1 frames", 0, false, 16},
        {"0x8000: the whole page at once", 0x8000, false, 1},
        {"0x0001: a cell per frame", 0x0001, false, 6},
        {"0x0004: a cell per frame", 0x0004, false, 6},
        {"0x0002 before any confirm: normal pace", 0x0002, false, 16},
        {"0x0002 after a confirm on this page", 0x0002, true, 6},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        window t;
        t.text(1, PAGE);
        t.f.put16(game::MESSAGE_QUEUE, 0x8001);
        t.held = r.held;
        std::vector<call_rec> uploads;
        while (t.state() != 2 && t.frames < 40) {
            // The press lasts one frame and the held value does the rest; the row without it shows
            // that holding 0x0002 alone changes nothing.
            t.pressed = r.confirm_first && t.frames == 0 ? 2 : 0;
            t.frame();
            for (const call_rec &c : t.calls_to(game::F_0606538C)) uploads.push_back(c);
            if (t.state() == 2) {
                ASSERT_EQ(t.calls_to(game::F_060653B4).size(), 1u);
                EXPECT_EQ(t.calls_to(game::F_060653B4)[0].r[4], 4u) << "the end mark after the four cells";
                EXPECT_EQ(gt_hex(t.calls_to(game::F_060653B4)[0].r[5]), gt_hex(W + 68));
            }
        }
        EXPECT_EQ(t.frames, r.frames);
        // The break counts as a cell and the control code does not: four cells, but three uploads.
        EXPECT_EQ(t.f.get16(W + 148), 4u);
        EXPECT_EQ(t.cell(0), 0x10u);
        EXPECT_EQ(t.cell(1), 0xFFFFu);
        EXPECT_EQ(t.cell(2), 0x11u);
        EXPECT_EQ(t.cell(3), 0x12u);
        EXPECT_EQ(t.cell(4), 0u);
        ASSERT_EQ(uploads.size(), 3u);
        EXPECT_EQ(uploads[0].r[4], 0u);
        EXPECT_EQ(uploads[0].r[5], 0x10u);
        EXPECT_EQ(gt_hex(uploads[0].r[6]), gt_hex(W + 68));
        EXPECT_EQ(uploads[1].r[4], 2u) << "the line break keeps its slot";
        EXPECT_EQ(uploads[2].r[4], 3u);
        EXPECT_EQ(uploads[2].r[5], 0x12u);
        EXPECT_EQ(t.f.get8(W + 139), 3u) << "the control code's speed";
        EXPECT_EQ(t.f.get8(W + 128), 2u) << "the control code's expression";
        EXPECT_EQ(t.f.get8(W + 129), 2u);
        EXPECT_EQ(t.f.get8(W + 130), 15u) << "the talk countdown ran in the page's last frame";
        EXPECT_EQ(t.f.get16(game::MESSAGE_QUEUE), 1u) << "bit 15 taken";
        // The page end waits for a confirm press; then the message ends.
        t.pressed = 0;
        t.frame();
        EXPECT_EQ(t.state(), 2u);
        t.pressed = 2;
        t.frame();
        EXPECT_EQ(t.state(), 20u);
        EXPECT_EQ(t.f.get16(game::MESSAGE_QUEUE), 0u);
        EXPECT_EQ(t.f.get16(W + 132), 0xFFFFu);
        EXPECT_EQ(t.f.get16(W + 148), 0u);
        EXPECT_EQ(t.f.get8(W + 136), 0u);
    }
}

TEST(MessageWindow, ReadsBothPads) {
    window t;
    // With no request pending the pads are still read, held buttons before presses.
    t.frame();
    std::vector<std::pair<uint32_t, uint32_t>> pads;
    for (const call_rec &c : t.f.calls)
        if (c.addr == k0::F_06007F2C || c.addr == k0::F_06007F68) pads.push_back({c.addr, c.r[4]});
    const std::vector<std::pair<uint32_t, uint32_t>> want = {
        {k0::F_06007F2C, 0}, {k0::F_06007F2C, 1}, {k0::F_06007F68, 0}, {k0::F_06007F68, 1}};
    EXPECT_EQ(pads, want);
}

TEST(MessageWindow, PagesAndQueuedMessages) {
    window t;
    t.text(1, {0, 57, 0x11, 0, 0xFFFF, 0x12, 0x13, 0, 0});
    t.text(2, {0, 57, 0x14, 0, 0});
    t.f.put16(game::MESSAGE_QUEUE, 0x8001);
    t.f.put16(game::MESSAGE_QUEUE + 2, 0x8002);
    t.f.put16(game::MESSAGE_QUEUE + 4, 0x8003);
    t.f.put16(game::MESSAGE_QUEUE + 6, 0x8004);
    t.f.put16(game::MESSAGE_QUEUE + 8, 0x8005);
    // 0x8000 fills a page within one frame, so each frame below is one step: type, confirm, type,
    // confirm.
    t.held = 0x8000;
    t.frame();
    EXPECT_EQ(t.state(), 2u);
    EXPECT_EQ(t.f.get16(W + 148), 1u);
    t.pressed = 2;
    t.frame();
    EXPECT_EQ(t.state(), 1u) << "a negative halfword after the page end: another page";
    EXPECT_EQ(t.f.get16(W + 148), 0u) << "the window is emptied";
    t.pressed = 0;
    t.frame();
    EXPECT_EQ(t.state(), 2u);
    EXPECT_EQ(t.f.get16(W + 148), 2u);
    EXPECT_EQ(t.cell(0), 0x11u);
    EXPECT_EQ(t.cell(1), 0x12u);
    EXPECT_EQ(t.calls_to(game::F_060653F0).size(), 1u) << "the message is drawn";
    t.pressed = 2;
    t.frame();
    EXPECT_EQ(t.state(), 20u);
    // Bit 15 has to survive the move, since it is what makes the next frame take the entry as new.
    EXPECT_EQ(t.f.get16(game::MESSAGE_QUEUE), 0x8002u) << "the next message moved to the head, still new";
    const uint32_t shifted[4] = {0x8003, 0x8004, 0x8005, 0};
    for (uint32_t i = 0; i < 4; ++i)
        EXPECT_EQ(t.f.get16(game::MESSAGE_QUEUE + 2 + 2 * i), shifted[i]) << "entry " << i + 1;
    t.pressed = 0;
    t.frame();
    EXPECT_EQ(t.f.get16(W + 146), 2u) << "it starts at the next frame";
    EXPECT_EQ(t.state(), 2u);
    EXPECT_EQ(t.cell(0), 0x13u);
}

TEST(MessageWindow, EmptyPageShowsOnlyTheEndMark) {
    window t;
    t.text(1, {0, 57, 0, 0});
    t.f.put16(game::MESSAGE_QUEUE, 0x8001);
    // With the page end first no typing delay applies: the frame that takes the message also
    // reaches state 2, and the mark goes to slot 0.
    t.frame();
    EXPECT_EQ(t.state(), 2u);
    EXPECT_EQ(t.f.get16(W + 148), 0u);
    ASSERT_EQ(t.calls_to(game::F_060653B4).size(), 1u);
    EXPECT_EQ(t.calls_to(game::F_060653B4)[0].r[4], 0u);
    EXPECT_TRUE(t.calls_to(game::F_0606538C).empty());
}

TEST(MessageWindow, SpeakerPortraitAndTalk) {
    window t;
    // The message's first halfword, 2, picks this X. Its second, 5, is the speaker and picks the
    // 14-byte KINDS entry, whose slot 7 leads to the 16-byte directory entry and the address
    // expected at W + 48.
    t.f.put16(game::PORTRAIT_X + 2 * 2, 200);
    t.f.put16(game::KINDS + 14 * 5 + 2, 7);  // directory slot
    t.f.put16(game::KINDS + 14 * 5 + 4, 3);  // palette
    t.f.put32(game::RES_DIR + 16 * 7, 0x060D0000);
    // Values of 0x50 plus the index let the halfword at W + 16 tell which table entry was used.
    for (uint32_t k = 0; k < 9; ++k) t.f.put16(game::EXPRESSION_FRAMES + 2 * k, 0x50 + k);
    std::vector<uint16_t> words = {2, 5};
    // Six glyphs at speed 4 take 30 frames, so typing goes on through the 15 frames checked below.
    for (int k = 0; k < 6; ++k) words.push_back(0x20);
    words.push_back(0);
    words.push_back(0);
    t.text(1, words);
    t.f.put16(game::MESSAGE_QUEUE, 0x8001);
    t.f.put8(W + 128, 1);
    t.frame();
    EXPECT_EQ(t.f.get16(W + 20), 200u);
    EXPECT_EQ(t.f.get16(W + 22), 96u);
    EXPECT_EQ(t.f.get16(W + 132), 5u);
    EXPECT_EQ(gt_hex(t.f.get16(W + 134)), gt_hex(0x100));
    EXPECT_EQ(gt_hex(t.f.get32(W + 48)), gt_hex(0x060D0000));
    EXPECT_EQ(t.f.get8(W + 128), 0u) << "expression reset on a new speaker";
    EXPECT_EQ(t.f.get16(W + 14) & 1u, 1u) << "the portrait is read again";
    auto pal = t.calls_to(game::F_06063B00);
    ASSERT_EQ(pal.size(), 1u);
    EXPECT_EQ(gt_hex(pal[0].r[4]), gt_hex(k0::COLOURS_BASE + 2 * 0x403));
    EXPECT_EQ(gt_hex(pal[0].r[5]), gt_hex(0x420));
    EXPECT_EQ(pal[0].r[6], 15u);
    // The talk frames over the first frames at speed 4: step 0, five frames of 1, five of 2, 0 again
    // with half the countdown, then 1.
    const int want[] = {0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 0, 0, 0, 1};
    for (int i = 0; i < 15; ++i) {
        if (i) t.frame();
        EXPECT_EQ(t.f.get16(W + 16), 0x50u + want[i]) << "frame " << i + 1;
    }
    // The same speaker again: no new palette, the grow counter left alone.
    t.f.put16(W + 134, 0);
    t.f.put16(game::MESSAGE_QUEUE, 0x8001);
    t.frame();
    EXPECT_TRUE(t.calls_to(game::F_06063B00).empty());
    EXPECT_EQ(t.f.get16(W + 134), 0u);
    // Speaker 57: no portrait.
    t.text(2, {2, 57, 0, 0});
    // This request arrives while message 1 is still being typed and is taken at once, without a
    // confirm.
    t.f.put16(game::MESSAGE_QUEUE, 0x8002);
    t.frame();
    EXPECT_EQ(t.f.get16(W + 132), 0xFFFFu);
    EXPECT_TRUE(t.calls_to(game::F_06063B00).empty());
}

TEST(MessageWindow, RequestIntakeOrder) {
    // Only a value with bit 15 set is new, and a message goes before a choice and a choice before
    // a caption. 0x0001 in the queue is a message already taken, so a new choice or caption may
    // push it out. The winner keeps its number without bit 15, and the other requests go to 0.
    struct {
        const char *name;
        uint16_t queue, choice, caption;
        uint32_t state, queue_after, choice_after, caption_after;
    } rows[] = {
        {"a message cancels a choice and a caption", 0x8001, 0x8002, 0x8003, 2, 1, 0, 0},
        {"a choice cancels a caption and the queue", 0x0001, 0x8002, 0x8003, 9, 0, 2, 0},
        {"a caption alone empties the queue", 0x0001, 0x0002, 0x8003, 17, 0, 0, 3},
        {"nothing new: finished stays", 0x0000, 0x0000, 0x0000, 20, 0, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        window t;
        t.text(1, {0, 57, 0, 0});
        t.text(2, {0x11, 0, 0xFFFF, 1});
        t.text(3, {10, 20, 0, 0x11, 0xFF00, 5, 0xFF00});
        t.f.put16(W + 2, 20);
        t.f.put16(game::MESSAGE_QUEUE, r.queue);
        t.f.put16(game::MESSAGE_QUEUE + 2, r.queue ? 0x0004 : 0);
        t.f.put16(game::CHOICE_REQUEST, r.choice);
        t.f.put16(game::CAPTION_REQUEST, r.caption);
        t.frame();
        EXPECT_EQ(t.state(), r.state);
        EXPECT_EQ(t.f.get16(game::MESSAGE_QUEUE), r.queue_after);
        EXPECT_EQ(t.f.get16(game::CHOICE_REQUEST), r.choice_after);
        EXPECT_EQ(t.f.get16(game::CAPTION_REQUEST), r.caption_after);
        // The request that is left picks the one drawing routine called; with none left, none of
        // the three runs.
        EXPECT_EQ(t.calls_to(game::F_060653F0).size(), r.queue_after ? 1u : 0u);
        EXPECT_EQ(t.calls_to(game::F_06065510).size(), r.choice_after ? 1u : 0u);
        EXPECT_EQ(t.calls_to(game::F_06065622).size(), r.caption_after ? 1u : 0u);
    }
}

// Choice list 2: three options ("0x21, 0x8022", "0x23", "0x24"), then the answers 0x0A, 0x0B, 0x0C.
const std::vector<uint16_t> CHOICE = {0x21, 0x8022, 0, 0x23, 0, 0x24, 0, 0xFFFF, 0x0A, 0x0B, 0x0C};

TEST(ChoiceList, OfferedOptionsAndAnswers) {
    // Bit n of the mask hides option n. With something offered, the answer index is the cursor
    // plus the hidden options ahead of the first offered one: mask 0x0001 with cursor 0 gives 0 +
    // 1, and mask 0x0002 with cursor 1 gives 1 + 0, both 0x0B.
    struct {
        const char *name;
        uint16_t mask;
        int downs;
        int last;
        uint32_t answer;
    } rows[] = {
        {"all offered, the second", 0x0000, 1, 2, 0x0B},
        {"first hidden, its first offered is the second", 0x0001, 0, 1, 0x0B},
        {"first two hidden: the third", 0x0003, 0, 0, 0x0C},
        {"second hidden, cursor on the third: the hidden second's answer", 0x0002, 1, 1, 0x0B},
        {"last hidden, the second", 0x0004, 1, 1, 0x0B},
        {"all hidden: nothing offered, the cursor stays 0", 0x0007, 0, -1, 0x0C},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        window t;
        t.text(2, CHOICE);
        t.f.put16(W + 2, 20);
        t.f.put16(game::CHOICE_REQUEST, 0x8002);
        t.f.put16(game::CHOICE_HIDDEN, r.mask);
        t.f.put8(k0::STORY_NEXT, 0x77);
        t.f.put16(W + 150, 7);
        t.frame();
        EXPECT_EQ(t.state(), 9u);
        EXPECT_EQ((int8_t)t.f.get8(W + 140), r.last);
        // The byte that is the typing speed in messages and captions counts down the lock-out
        // here.
        EXPECT_EQ(t.f.get8(W + 139), 45u);
        EXPECT_EQ(t.f.get16(game::CHOICE_REQUEST), 2u);
        if (r.mask == 0) {
            // Cells keep the text's halfwords as they are; only the upload drops bit 15 and takes
            // one off, so 0x8022 loads glyph 0x21. The option end in cell 2 uses up slot 2, which
            // puts 0x23 in slot 3.
            const uint32_t cells[] = {0x21, 0x8022, 0, 0x23, 0, 0x24, 0};
            EXPECT_EQ(t.f.get16(W + 148), 7u);
            for (uint32_t i = 0; i < 7; ++i) EXPECT_EQ(t.cell(i), cells[i]) << "cell " << i;
            auto up = t.calls_to(game::F_0606538C);
            ASSERT_EQ(up.size(), 4u);
            EXPECT_EQ(up[1].r[4], 1u);
            EXPECT_EQ(up[1].r[5], 0x21u) << "the new-line bit is not part of the glyph";
            EXPECT_EQ(gt_hex(up[1].r[6]), gt_hex(W + 68));
            EXPECT_EQ(up[2].r[4], 3u);
            EXPECT_EQ(up[2].r[5], 0x22u);
        }
        if (r.mask == 0x0001) {
            // A hidden option leaves no cells behind: 0x23, 0, 0x24, 0 make the 4.
            EXPECT_EQ(t.f.get16(W + 148), 4u);
            EXPECT_EQ(t.cell(0), 0x23u);
        }
        // Cursor moves count during the lock-out; a confirm press does not.
        for (int i = 0; i < r.downs; ++i) {
            t.pressed = 0x20;
            t.frame();
        }
        t.pressed = 2;
        t.frame();
        EXPECT_EQ(t.state(), 9u) << "confirm ignored during the lock-out";
        // The button is released while the lock-out runs down, so the next press is a fresh one at
        // count 0.
        t.pressed = 0;
        while (t.f.get8(W + 139) != 0) t.frame();
        EXPECT_EQ(t.f.get8(W + 141), (uint32_t)(r.last < 0 ? 0 : r.downs));
        t.pressed = 2;
        t.frame();
        EXPECT_EQ(t.state(), 20u);
        EXPECT_EQ(gt_hex(t.f.get8(k0::STORY_NEXT)), gt_hex(r.answer));
        EXPECT_EQ(t.f.get16(game::CHOICE_REQUEST), 0u);
    }
}

TEST(ChoiceList, CursorWraps) {
    window t;
    t.text(2, CHOICE);
    t.f.put16(game::CHOICE_REQUEST, 0x8002);
    t.frame();
    // All three options are offered, so the cursor runs from 0 to 2: 0x10 at 0 wraps to 2 and 0x20
    // at 2 wraps to 0. 0x30 presses both ways at once and leaves the cursor where it was.
    struct {
        uint16_t pressed;
        uint32_t cursor;
    } steps[] = {{0x10, 2}, {0x20, 0}, {0x20, 1}, {0x30, 1}};
    for (const auto &s : steps) {
        t.pressed = s.pressed;
        t.frame();
        EXPECT_EQ(t.f.get8(W + 141), s.cursor) << "pressed " << gt_hex(s.pressed);
    }
}

TEST(Caption, LayoutRevealHoldAndFade) {
    window t;
    // X 40, Y 50, speed 1; page 1: 0x30, a gap, a new line, 0x31, hold 3; page 2: 0x32, hold 0; end.
    t.text(3, {40, 50, 0x0101, 0x30, 0, 0xFFFF, 0x31, 0xFF00, 0x0003, 0x32, 0xFF00, 0x0000, 0xFF00});
    t.f.put16(W + 2, 20);
    t.f.put16(game::CAPTION_REQUEST, 0x8003);
    t.frame();
    EXPECT_EQ(t.state(), 17u);
    EXPECT_EQ(t.f.get16(W + 142), 40u);
    EXPECT_EQ(t.f.get16(W + 144), 50u);
    EXPECT_EQ(t.f.get8(W + 139), 1u);
    EXPECT_EQ(t.f.get8(W + 137), 3u);
    // The first frame lays out the whole page and uploads its glyphs; the count at W + 148 then
    // grows frame by frame to reveal it.
    const uint32_t cells[] = {0x30, 0, 0xFFFF, 0x31, 0xFF00};
    for (uint32_t i = 0; i < 5; ++i) EXPECT_EQ(t.cell(i), cells[i]) << "cell " << i;
    auto up = t.calls_to(game::F_0606538C);
    ASSERT_EQ(up.size(), 2u);
    EXPECT_EQ(up[0].r[4], 0u);
    EXPECT_EQ(up[0].r[5], 0x30u) << "caption glyphs as they are";
    EXPECT_EQ(up[1].r[4], 1u) << "consecutive slots for the drawn glyphs";
    auto tail = t.calls_to(game::F_06065622);
    ASSERT_EQ(tail.size(), 1u);
    EXPECT_EQ(gt_hex(tail[0].r[4]), gt_hex(W));
    EXPECT_EQ(gt_hex(tail[0].pr), gt_hex(SH2_SENTINEL_PR)) << "entered as a tail call";
    EXPECT_EQ(gt_hex(tail[0].r[14]), gt_hex(GT_CANARY + 14));
    // State changes by frame.
    std::vector<std::pair<int, uint32_t>> seen;
    std::vector<uint32_t> ratios;
    uint32_t last = t.state();
    while (t.state() != 20 && t.frames < 400) {
        t.frame();
        // The frame that leaves the fade is kept too, because it still writes a level. Frame 13
        // enters the fade, frame 14 writes 0 and frame 45 writes 31, which makes 33 entries for
        // the first fade.
        if (t.state() == 19 || (last == 19 && t.state() != 19)) ratios.push_back(t.f.get8(k0::SPRITE_RATIO));
        if (t.state() != last) seen.push_back({t.frames, t.state()});
        if (t.frames == 5) {
            EXPECT_EQ(t.f.get16(W + 148), 2u) << "a cell every speed + 1 frames";
        }
        last = t.state();
    }
    // Page 1 reveals four cells at 2 frames each plus one more, frames 1 to 10; its hold of 3 runs
    // to 13 and the fade takes 32 frames, to 45. State 16 lasts one frame before page 2, whose
    // single cell needs 2 + 1 frames. A hold of 0 lasts 256 frames, 49 to 305, and the last fade
    // ends at 337.
    const std::vector<std::pair<int, uint32_t>> want = {{10, 18}, {13, 19},  {45, 16}, {46, 17},
                                                        {49, 18}, {305, 19}, {337, 20}};
    EXPECT_EQ(seen, want);
    ASSERT_GE(ratios.size(), 33u);
    EXPECT_EQ(ratios[0], 0u);
    EXPECT_EQ(ratios[1], 0u) << "the first fade frame writes level 0";
    EXPECT_EQ(ratios[32], 31u);
    EXPECT_EQ(t.f.get16(game::CAPTION_REQUEST), 0u);
    EXPECT_EQ(t.f.get8(W + 141), 1u) << "still fading when it ends";
}

}  // namespace
