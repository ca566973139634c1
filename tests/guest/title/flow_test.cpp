// The title screen over whole runs: the module entry with its frame loop and state machine against
// recorded kernel services (fades that complete after 256 / step task runs, a scripted pad, the
// kernel's own key repeat), counting frames to the result.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/title/module.h"
#include "harness/guest_fixture.h"

void m_0krnl_060080C4(sh2_ctx *c);
void m_0krnl_060080D8(sh2_ctx *c);

namespace {

constexpr uint32_t FADE_IN = 0x060C1000u, FADE_OUT = 0x060C1100u, RECORDS = 0x060C2000u;
constexpr uint16_t B_START = 0x0008, B_UP = 0x0010, B_DOWN = 0x0020, B_A = 0x0004;

struct pad_frame {
    uint16_t held, pressed;
};

// One run of the screen: frames counted by the state machine's calls.
struct title_run {
    guest_fixture f{&title_module};
    int frame = 0;  // the frame being run, from 1
    int reset_at = 0;
    std::function<pad_frame(int)> pad = [](int) { return pad_frame{0, 0}; };
    std::function<uint16_t(int, int)> pad_of = [](int, int) { return (uint16_t)0; };  // (pad, frame)
    int fade_in_start = 0, fade_out_start = 0, fade_in_step = 0, fade_out_step = 0, runs = 0;
    int fade_in_runs = 0, fade_out_runs = 0;
    int first_pad_read = 0;
    std::vector<int> cursor_moves;  // frames in which the cursor changed
    std::vector<uint32_t> sounds;
    uint32_t records = RECORDS;

    title_run() {
        for (uint32_t a :
             {k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_0600A3E0, k0::F_06006314, k0::F_0600626A,
              k0::F_06006276, k0::F_060071D4, k0::F_0600413A, k0::F_06008714, k0::F_06007DBA})
            f.stub(a);
        f.stub(k0::F_060043DC);
        f.stub(k0::F_06007FF4, [this](sh2_ctx &c) {
            ++frame;
            c.r[0] = frame == reset_at;
        });
        f.stub_ret(k0::F_060094F4, 1);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            c.r[0] = records;
            records += 0x80;
        });
        f.stub(k0::F_06009AE2, [this](sh2_ctx &c) {
            fade_in_step = (int)c.r[4];
            fade_in_runs = 0;
            f.put8(FADE_IN + 8, 0);
            c.r[0] = FADE_IN;
        });
        f.stub(k0::F_06009B70, [this](sh2_ctx &c) {
            fade_out_step = (int)c.r[4];
            fade_out_runs = 0;
            fade_out_start = frame;
            f.put8(FADE_OUT + 8, 0);
            c.r[0] = FADE_OUT;
        });
        f.stub(k0::F_0600D730, [this](sh2_ctx &) {
            if (fade_in_step && ++fade_in_runs >= 256 / fade_in_step) f.put8(FADE_IN + 8, 1);
            if (fade_out_step && ++fade_out_runs >= 256 / fade_out_step) f.put8(FADE_OUT + 8, 1);
            int16_t cur = (int16_t)f.get16(k0::TITLE_CURSOR);
            if (cur != last_cursor) cursor_moves.push_back(frame);
            last_cursor = cur;
        });
        f.stub(k0::F_06007EAC, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 12u);
            if (!first_pad_read) first_pad_read = frame;
            pad_frame p = pad(frame);
            uint32_t rec = f.get32(c.r[15]);
            f.put16(rec + 2, p.held);
            f.put16(rec + 4, p.pressed);
        });
        f.stub(k0::F_06007F68, [this](sh2_ctx &c) { c.r[0] = pad_of((int)c.r[4], frame); });
        f.stub(k0::F_060080C4, [](sh2_ctx &c) { m_0krnl_060080C4(&c); });
        f.stub(k0::F_060080D8, [](sh2_ctx &c) { m_0krnl_060080D8(&c); });
        f.stub(k0::F_060084E4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
    }
    int16_t last_cursor = 0;
    int16_t go(uint32_t kind) {
        last_cursor = (int16_t)f.get16(k0::TITLE_CURSOR);
        f.c.r[4] = kind;
        f.run(0x06060000);
        return (int16_t)f.c.r[0];
    }
};

// Frames of a run without input: the fade-in (32 or 16), the wait (128 or none), the prompt (2560 or
// 256) and the closing fade of step 8 with its end frame (33), after the set-up frame.
TEST(TitleFlow, NoInputTimesOut) {
    struct timeout_case {
        const char *name;
        uint32_t kind;
        bool fast, start_early;
        int frames, fade_in;
    } cases[] = {
        {"slow entry", 0, false, false, 1 + 32 + 128 + 2560 + 33, 8},
        {"fast entry", 1, false, false, 1 + 16 + 128 + 2560 + 33, 16},
        {"fast title flag", 0, true, false, 1 + 32 + 1 + 256 + 33, 8},
        {"START during the fade-in and the wait is ignored", 0, false, true, 1 + 32 + 128 + 2560 + 33, 8},
    };
    for (const timeout_case &tc : cases) {
        SCOPED_TRACE(tc.name);
        title_run t;
        t.f.put8(k0::FAST_TITLE, tc.fast);
        t.f.put8(k0::TITLE_MENU_REACHED, 0);
        if (tc.start_early)
            t.pad = [](int n) { return n < 162 ? pad_frame{B_START, B_START} : pad_frame{0, 0}; };
        EXPECT_EQ(t.go(tc.kind), 0);
        EXPECT_EQ(t.frame, tc.frames);
        EXPECT_EQ(t.fade_in_step, tc.fade_in);
        EXPECT_EQ(t.fade_out_step, 8);
        EXPECT_EQ(t.first_pad_read, 1 + 256 / tc.fade_in + (tc.fast ? 1 : 128) + 1);
        EXPECT_EQ(t.f.get8(k0::TITLE_MENU_REACHED), 0u);
        EXPECT_TRUE(t.sounds.empty());
        EXPECT_EQ(t.f.get16(title::ENTRY_KIND), tc.kind);
        // The colours of the menu texts.
        EXPECT_EQ(t.f.get16(k0::COLOURS + 2 * 1026), 0x7FBDu);
        EXPECT_EQ(t.f.get16(k0::COLOURS + 2 * 1041), 0x1800u);
        EXPECT_EQ(t.f.get16(k0::COLOURS + 2 * 1058), 0x11BFu);
    }
}

// The menu, entered straight (kind 2: set-up frame, fade-in of 16, the menu from frame 18) or through
// the prompt. Results by item, the first item only from pad 0 or 1, the cursor over three or four
// items, the key repeat, the reset in the closing fade.
TEST(TitleFlow, Menu) {
    struct menu_case {
        const char *name;
        uint32_t kind;
        int16_t cursor;
        int8_t continues;
        std::function<pad_frame(int)> pad;
        std::function<uint16_t(int, int)> pad_of;
        int reset_at;
        int16_t result;
        int frames;              // 0: not checked
        std::vector<int> moves;  // frames in which the cursor changed
        int16_t cursor_after;
        int confirm_pad;  // -1: not written
    };
    auto press = [](int at, uint16_t b) {
        return [at, b](int n) { return n == at ? pad_frame{b, b} : pad_frame{0, 0}; };
    };
    auto none = [](int, int) { return (uint16_t)0; };
    const menu_case cases[] = {
        {"item 1 gives 3", 2, 1, 1, press(20, B_A), none, 0, 3, 20 + 17, {}, 1, -1},
        {"item 2 gives 4", 2, 2, 1, press(20, B_START), none, 0, 4, 20 + 17, {}, 2, -1},
        {"item 3 gives 2", 2, 3, 1, press(20, 0x0002), none, 0, 2, 20 + 17, {}, 3, -1},
        {"item 0 from pad 0",
         2,
         0,
         1,
         press(20, B_A),
         [](int p, int n) { return (uint16_t)(p == 0 && n == 20 ? B_A : 0); },
         0,
         1,
         20 + 17,
         {},
         0,
         0},
        {"item 0 from pad 1",
         2,
         0,
         1,
         press(20, B_A),
         [](int p, int n) { return (uint16_t)(p == 1 && n == 20 ? B_START : 0); },
         0,
         1,
         20 + 17,
         {},
         0,
         1},
        {"item 0 not from a third pad",
         2,
         0,
         1,
         [](int n) {
             return n == 20 ? pad_frame{B_A, B_A} : n == 30 ? pad_frame{B_DOWN, B_DOWN} : pad_frame{0, 0};
         },
         none,
         0,
         0,
         0,
         {30},
         1,
         -1},
        {"no continues: item 3 is skipped both ways",
         2,
         0,
         0,
         [](int n) {
             return n == 20 ? pad_frame{B_UP, B_UP} : n == 22 ? pad_frame{B_DOWN, B_DOWN} : pad_frame{0, 0};
         },
         none,
         0,
         0,
         0,
         {20, 22},
         0,
         -1},
        {"no continues: a cursor left on item 3 goes to 0", 2, 3, 0, press(0, 0), none, 0, 0, 0, {18}, 0, -1},
        {"with continues: up from 0 is item 3", 2, 0, 2, press(20, B_UP), none, 0, 0, 0, {20}, 3, -1},
        {"a held DOWN repeats at 36, then every 4 frames",
         2,
         0,
         1,
         [](int n) {
             return n == 20             ? pad_frame{B_DOWN, B_DOWN}
                    : n > 20 && n <= 64 ? pad_frame{B_DOWN, 0}
                                        : pad_frame{0, 0};
         },
         none,
         0,
         0,
         0,
         {20, 56, 60, 64},
         0,
         -1},
        {"each move restarts the time-out",
         2,
         0,
         1,
         press(1000, B_DOWN),
         none,
         0,
         0,
         1000 + 2559 + 33,
         {1000},
         1,
         -1},
        {"no move: the time-out", 2, 0, 1, press(0, 0), none, 0, 0, 17 + 2560 + 33, {}, 0, -1},
        {"reset in the closing fade gives -1", 2, 1, 1, press(20, B_A), none, 25, -1, 25, {}, 1, -1},
        {"through the prompt: START, the slide, item 0",
         0,
         2,
         1,
         press(162, B_START),
         [](int p, int n) { return (uint16_t)(p == 0 && n == 175 ? B_A : 0); },
         0,
         1,
         175 + 17,
         {163},
         0,
         0},
    };
    for (const menu_case &mc : cases) {
        SCOPED_TRACE(mc.name);
        title_run t;
        t.f.put16(k0::TITLE_CURSOR, mc.cursor);
        t.f.put8(k0::CONTINUES_LEFT, mc.continues);
        t.f.put8(k0::CONFIRM_PAD, 0x55);
        t.f.put16(RECORDS + 20, 160);  // the picture object's x, as its task sets it
        t.pad = mc.pad;
        t.pad_of = mc.pad_of;
        t.reset_at = mc.reset_at;
        EXPECT_EQ(t.go(mc.kind), mc.result);
        if (mc.frames) {
            EXPECT_EQ(t.frame, mc.frames);
        }
        EXPECT_EQ(t.cursor_moves, mc.moves);
        EXPECT_EQ((int16_t)t.f.get16(k0::TITLE_CURSOR), mc.cursor_after);
        EXPECT_EQ(t.f.get8(k0::CONFIRM_PAD), mc.confirm_pad < 0 ? 0x55u : (uint32_t)mc.confirm_pad);
        EXPECT_EQ(t.f.get16(title::MENU_ON), 1u);
        EXPECT_EQ(t.f.get16(title::ENTRY_KIND), 2u);
        if (mc.kind != 2) {
            EXPECT_EQ(t.f.get8(k0::TITLE_MENU_REACHED), 1u);
            EXPECT_EQ(t.f.get16(RECORDS + 20), 96u);
        }
        EXPECT_EQ(t.fade_out_step, mc.result != 0 ? 16 : 8);
    }
}

// State 0's tasks: the picture, prompt, bottom-line and four menu item tasks, with their sizes,
// handlers and the items' index and place.
TEST(TitleFlow, TheTasks) {
    title_run t;
    t.reset_at = 1;
    std::vector<uint32_t> sizes;
    t.f.stub(k0::F_060094F4, [&](sh2_ctx &c) {
        sizes.push_back(c.r[4]);
        c.r[0] = 1 + c.r[4] / 128;
    });
    std::vector<uint32_t> handlers;
    t.f.stub(k0::F_06009478, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], 0u);
        EXPECT_EQ(c.r[5], 640u);
        EXPECT_EQ(c.r[6], 1u);
        handlers.push_back(c.r[7]);
        c.r[0] = t.records;
        t.records += 0x80;
    });
    EXPECT_EQ(t.go(0), -1);
    EXPECT_EQ(sizes, (std::vector<uint32_t>{68, 28, 24, 32, 32, 32, 32}));
    EXPECT_EQ(handlers, (std::vector<uint32_t>{0x060605BAu, 0x06060670u, 0x06060730u, 0x06060792u,
                                               0x06060792u, 0x06060792u, 0x06060792u}));
    EXPECT_EQ(t.f.get32(title::PICTURE_TASK), RECORDS);
    for (uint32_t n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        const uint32_t r = RECORDS + 0x80 * (3 + n);
        EXPECT_EQ(t.f.get16(r + 8), n);
        EXPECT_EQ(t.f.get16(r + 10), 192u);
        EXPECT_EQ(t.f.get16(r + 12), 88 + 16 * n);
    }
    EXPECT_EQ(t.f.get16(title::STATE), 1u);
}

}  // namespace

namespace {

// The entry inside the picture runs whatever bytes lie there, interpreted from memory, and returns as
// that code does; its own slot (the native entry itself) is not handed over to.
TEST(TitleFlow, TheEntryInsideThePictureRunsItsBytes) {
    guest_fixture f(&title_module);
    const std::vector<uint8_t> code = {0xE0, 0x05,   // mov #5,r0
                                       0x71, 0x03,   // add #3,r1
                                       0x00, 0x0B,   // rts
                                       0x00, 0x09};  // nop
    f.put_bytes(0x06060E5C, code);
    f.c.r[1] = 10;
    f.run(0x06060E5C);
    EXPECT_EQ(f.c.r[0], 5u);
    EXPECT_EQ(f.c.r[1], 13u);
}

}  // namespace
