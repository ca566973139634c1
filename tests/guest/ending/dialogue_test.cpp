// The message window's dialogue and menu states, which no scene posts: a menu's lines, lock-out, cursor
// and result byte (with the hidden-line mask), and a queue of dialogue messages answered with C.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "guest/ending/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t REC = 0x060C4000u, TABLE = 0x060C6000u, LISTS = 0x060C6100u;

struct window_run {
    guest_fixture f{&ending_module};
    int frame = 0;
    std::function<uint32_t(int)> pressed = [](int) { return 0u; };   // newly pressed on pad 0
    std::function<uint32_t(int)> pressed1 = [](int) { return 0u; };  // and on pad 1
    uint32_t held0 = 0, held1 = 0;                                   // held on pads 0 and 1
    std::vector<uint32_t> loads;                                     // slot << 16 | glyph
    window_run() {
        f.stub(k0::F_06007F2C, [this](sh2_ctx &c) {
            c.r[0] = c.r[4] == 0 ? held0 : c.r[4] == 1 ? held1 : 0;
        });
        f.stub(k0::F_06007F68, [this](sh2_ctx &c) {
            c.r[0] = c.r[4] == 0 ? pressed(frame) : c.r[4] == 1 ? pressed1(frame) : 0;
        });
        f.stub(k0::F_06010690, [this](sh2_ctx &c) {
            loads.push_back(((f.get32(c.r[4] + 36) - 0x18000) / 64) << 16 | f.get16(c.r[4] + 8));
        });
        f.stub(k0::F_06010E68);
        f.stub(k0::F_0600F0A8);
        f.put16(REC + 132, 0xFFFF);
    }
    // Message n of the table var: the codes given.
    void message(uint32_t var, uint32_t n, const std::vector<uint16_t> &codes) {
        f.put32(var, TABLE);
        const uint32_t list = LISTS + 0x40 * n;
        f.put32(TABLE + 4 * n, list);
        for (size_t k = 0; k < codes.size(); ++k) f.put16(list + 2 * k, codes[k]);
    }
    void run(int frames) {
        for (int k = 0; k < frames; ++k) {
            ++frame;
            for (int r = 0; r < 8; ++r) f.c.r[r] = GT_CANARY + r;  // nothing carries over from the last frame
            f.c.r[4] = REC;
            f.run(ending::F_06060528);
        }
    }
};

TEST(EndingDialogue, Menu) {
    struct menu_case {
        const char *name;
        std::vector<uint16_t> codes;
        uint16_t mask;
        std::function<uint32_t(int)> pressed;  // on pad 0, or on pad 1 for a name ending in "(pad 1)"
        int8_t last_line;
        std::vector<uint32_t> loads;
        uint8_t choice;
        int chosen_at;
    } cases[] = {
        {"a hidden second line is not skipped in the result",
         {5, 0, 6, 0, 7, 0, 0xFFFF, 0x11, 0x22, 0x33},
         0x2,
         [](int n) { return n == 2    ? 0x20u
                            : n >= 40 ? 0x02u
                                      : 0u; },
         1,
         {0x00004, 0x20006},
         0x22,
         46},
        {"a hidden first line shifts the result",
         {5, 0, 6, 0, 7, 0, 0xFFFF, 0x11, 0x22, 0x33},
         0x1,
         [](int n) { return n >= 46 ? 0x02u : 0u; },
         1,
         {0x00005, 0x20006},
         0x22,
         46},
        {"UP from the first line wraps to the last",
         {5, 0, 6, 0, 0xFFFF, 0x11, 0x22},
         0,
         [](int n) { return n == 3    ? 0x10u
                            : n == 60 ? 0x02u
                                      : 0u; },
         1,
         {0x00004, 0x20005},
         0x22,
         60},
        {"DOWN from the last line wraps to the first (pad 1)",
         {5, 0, 6, 0, 0xFFFF, 0x11, 0x22},
         0,
         [](int n) { return n == 3 || n == 4 ? 0x20u
                            : n == 60        ? 0x02u
                                             : 0u; },
         1,
         {0x00004, 0x20005},
         0x11,
         60},
        {"an empty menu: the first result code",
         {0xFFFF, 0x44},
         0,
         [](int n) { return n == 50 ? 0x02u : 0u; },
         -1,
         {},
         0x44,
         50},
    };
    for (const menu_case &mc : cases) {
        SCOPED_TRACE(mc.name);
        window_run w;
        w.message(ending::MENU_TABLE, 0, mc.codes);
        (std::string(mc.name).ends_with("(pad 1)") ? w.pressed1 : w.pressed) = mc.pressed;
        // What an earlier message left in the fields the menu's set-up starts afresh.
        w.f.put16(REC + 150, 3);
        w.f.put16(REC + 148, 4);
        w.f.put8(REC + 140, 2);
        w.f.put8(REC + 141, 1);
        w.f.put16(ending::MENU_REQUEST, 0x8000);
        w.f.put16(ending::MENU_MASK, mc.mask);
        w.f.put8(k0::STORY_NEXT, 0xEE);
        int chosen_at = 0;
        for (int n = 0; n < 80 && !chosen_at; ++n) {
            w.run(1);
            if (w.f.get8(k0::STORY_NEXT) != 0xEE) chosen_at = w.frame;
        }
        EXPECT_EQ((int8_t)w.f.get8(REC + 140), mc.last_line);
        EXPECT_EQ(w.loads, mc.loads);
        EXPECT_EQ(w.f.get8(k0::STORY_NEXT), mc.choice);
        EXPECT_EQ(chosen_at, mc.chosen_at);
        EXPECT_EQ(w.f.get16(ending::MENU_REQUEST), 0u);
        EXPECT_EQ(w.f.get16(REC + 2), 20u);
    }
}

// A newly posted request takes the window over and clears what the other two kinds had posted or
// were showing: a dialogue message the menu and caption, a menu the queue and caption, a caption the
// queue and menu.
TEST(EndingDialogue, RequestIntake) {
    struct intake_case {
        const char *name;
        std::vector<uint16_t> queue_before;
        uint16_t menu_before, caption_before;
        std::vector<uint16_t> queue_after;
        uint16_t menu_after, caption_after, state;
    } cases[] = {
        {"a dialogue message", {0x8001, 2, 0, 0, 0}, 0x0003, 0x0002, {1, 2, 0, 0, 0}, 0, 0, 1},
        {"a menu", {1, 2, 0, 0, 0}, 0x8000, 0x0002, {0, 0, 0, 0, 0}, 0, 0, 9},
        {"a caption", {1, 2, 0, 0, 0}, 0x0003, 0x8003, {0, 0, 0, 0, 0}, 0, 3, 17},
    };
    for (const intake_case &ic : cases) {
        SCOPED_TRACE(ic.name);
        window_run w;
        w.message(ending::DIALOGUE_TABLE, 1, {0, 57, 5, 0, 1});
        w.message(ending::MENU_TABLE, 0, {5, 0, 0xFFFF, 0x11});
        w.message(ending::CAPTION_TABLE, 3, {40, 100, 1, 5, 0xFF00, 0});
        for (uint32_t d : {ending::F_06060CC0, ending::F_06060DE0, ending::F_06060EF2}) w.f.stub(d);
        for (uint32_t k = 0; k < 5; ++k) w.f.put16(ending::DIALOGUE_QUEUE + 2 * k, ic.queue_before[k]);
        w.f.put16(ending::MENU_REQUEST, ic.menu_before);
        w.f.put16(ending::CAPTION_REQUEST, ic.caption_before);
        w.f.put16(REC + 2, 19);
        w.run(1);
        for (uint32_t k = 0; k < 5; ++k)
            EXPECT_EQ(w.f.get16(ending::DIALOGUE_QUEUE + 2 * k), ic.queue_after[k]) << "queue " << k;
        EXPECT_EQ(w.f.get16(ending::MENU_REQUEST), ic.menu_after);
        EXPECT_EQ(w.f.get16(ending::CAPTION_REQUEST), ic.caption_after);
        EXPECT_EQ(w.f.get16(REC + 2), ic.state);
    }
}

// Five queued messages, C held: each runs three frames (a glyph, the page's end, C), and the next one
// starts on the following frame.
TEST(EndingDialogue, Queue) {
    window_run w;
    for (uint32_t n = 1; n <= 5; ++n) w.message(ending::DIALOGUE_TABLE, n, {0, 57, (uint16_t)(n + 1), 0, 1});
    for (uint32_t k = 0; k < 5; ++k) w.f.put16(ending::DIALOGUE_QUEUE + 2 * k, 0x8001 + k);
    w.pressed = [](int) { return 0x02u; };
    std::vector<int> drawn;  // frames in which the dialogue window is drawn
    w.f.stub(ending::F_06060CC0, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], REC);
        drawn.push_back(w.frame);
    });
    std::vector<int> starts;
    uint32_t shown = 0;
    for (int n = 0; n < 20; ++n) {
        w.run(1);
        if (w.f.get16(REC + 146) != shown) {
            shown = w.f.get16(REC + 146);
            starts.push_back(w.frame);
        }
    }
    EXPECT_EQ(starts, (std::vector<int>{1, 4, 7, 10, 13}));
    std::vector<int> want_drawn;
    for (int n = 1; n <= 14; ++n) want_drawn.push_back(n);
    EXPECT_EQ(drawn, want_drawn) << "every frame while a message is queued, not after the last one";
    // The glyph into slot 0, the end-of-page marker's two cells into slots 1 and 2.
    std::vector<uint32_t> want;
    for (uint32_t n = 1; n <= 5; ++n) want.insert(want.end(), {n, 0x1000E, 0x2000F});
    EXPECT_EQ(w.loads, want);
    for (uint32_t k = 0; k < 5; ++k) EXPECT_EQ(w.f.get16(ending::DIALOGUE_QUEUE + 2 * k), 0u);
    EXPECT_EQ(w.f.get16(REC + 2), 20u);
    EXPECT_EQ((int16_t)w.f.get16(REC + 132), -1);
}

// A message with a portrait: its place, pattern table and colour load; the typing speed by the delay,
// by B or C held (one code a frame) and by R held (the whole page at once), on either pad; the
// portrait's animation over its row.
TEST(EndingDialogue, PortraitAndSpeed) {
    struct speed_case {
        const char *name;
        uint32_t held0, held1;
        std::vector<int> codes_at;  // frames in which +148 grows
        int page_end_at;
    } cases[] = {
        {"delay 2: a code every third frame", 0, 0, {1, 4, 7, 10, 13}, 16},
        {"B held on pad 1: a code a frame", 0, 0x0001, {1, 2, 3, 4, 5}, 6},
        {"B held on pad 0: a code a frame", 0x0001, 0, {1, 2, 3, 4, 5}, 6},
        {"R held: the page at once", 0, 0x8000, {1}, 1},
    };
    for (const speed_case &sc : cases) {
        SCOPED_TRACE(sc.name);
        window_run w;
        w.message(ending::DIALOGUE_TABLE, 1, {1, 3, 2, 3, 4, 5, 6, 0, 1});
        w.f.put16(ending::PORTRAIT_X + 2, 200);
        w.f.put16(ending::PORTRAIT_CODES + 14 * 3 + 2, 2);
        w.f.put16(ending::PORTRAIT_CODES + 14 * 3 + 4, 5);
        w.f.put32(ending::PORTRAIT_PATTERNS + 16 * 2, 0x06051234u);
        for (uint32_t k = 0; k < 3; ++k) w.f.put16(ending::PORTRAIT_FRAMES + 2 * k, 10 + k);
        w.f.put8(REC + 139, 2);
        w.f.put16(ending::DIALOGUE_QUEUE, 0x8001);
        w.held0 = sc.held0;
        w.held1 = sc.held1;
        w.f.put8(REC + 128, 5);  // an earlier portrait's animation row and phase
        w.f.put8(REC + 129, 2);
        // The glyph routine may leave anything in R0: the code stored is read again.
        w.f.stub(ending::F_06060C5C, [](sh2_ctx &c) { c.r[0] = 0x5555; });
        std::vector<uint32_t> colour_loads;
        w.f.stub(ending::F_06060000, [&](sh2_ctx &c) {
            if (c.r[5] == 0x420) colour_loads.push_back(c.r[4]);
        });
        std::vector<int> codes_at, frames;
        int page_end_at = 0;
        uint32_t revealed = 0;
        for (int n = 0; n < 18; ++n) {
            w.run(1);
            if (w.f.get16(REC + 148) != revealed) {
                revealed = w.f.get16(REC + 148);
                codes_at.push_back(w.frame);
            }
            if (!page_end_at && w.f.get16(REC + 2) == 2) page_end_at = w.frame;
            frames.push_back((int)w.f.get16(REC + 8 + 8));
        }
        EXPECT_EQ(codes_at, sc.codes_at);
        EXPECT_EQ(page_end_at, sc.page_end_at);
        EXPECT_EQ(w.f.get16(REC + 8 + 12), 200u);
        EXPECT_EQ(w.f.get16(REC + 8 + 14), 96u);
        EXPECT_EQ(w.f.get16(REC + 134), 256u);
        EXPECT_EQ(w.f.get16(REC + 132), 3u);
        EXPECT_EQ(w.f.get32(REC + 8 + 40), 0x06051234u);
        EXPECT_EQ(w.f.get16(REC + 8 + 6) & 1, 1u);
        EXPECT_EQ(colour_loads, (std::vector<uint32_t>{k0::COLOURS_BASE + 2 * (1024 + 5)}));
        EXPECT_EQ(w.f.get_bytes(REC + 156, 6), (std::vector<uint8_t>{0, 1, 0, 2, 0, 3}))
            << "the codes less 1";
        if (sc.held0 == 0 && sc.held1 == 0) {
            EXPECT_EQ(frames, (std::vector<int>{10, 11, 11, 11, 12, 12, 12, 10, 10, 11, 11, 11, 12, 12, 12,
                                                12, 12, 12}));
        }
    }
}

// A message of two pages with a line break: -1 takes a reveal step, a negative code after the page's
// end goes on with the next page, whose codes start again from slot 0.
TEST(EndingDialogue, Pages) {
    window_run w;
    w.message(ending::DIALOGUE_TABLE, 1, {0, 57, 5, 0xFFFF, 6, 0, 0xFFFF, 7, 0, 0});
    w.f.put16(ending::DIALOGUE_QUEUE, 0x8001);
    w.pressed = [](int n) { return n == 6 || n == 9 ? 0x02u : 0u; };
    std::vector<int> states;
    for (int n = 0; n < 10; ++n) {
        w.run(1);
        states.push_back((int)w.f.get16(REC + 2));
        if (n == 3) {
            EXPECT_EQ(w.f.get16(REC + 148), 3u);
            EXPECT_EQ(w.f.get16(REC + 156 + 2), 0xFFFFu);
            EXPECT_EQ(w.f.get16(REC + 156 + 4), 5u);
        }
    }
    // Codes at frames 1 to 3, the page's end at 4, C at 6: the next page, its code at 7, its end at 8,
    // C at 9: the message is over.
    EXPECT_EQ(states, (std::vector<int>{1, 1, 1, 2, 2, 1, 1, 2, 20, 20}));
    EXPECT_EQ(w.loads,
              (std::vector<uint32_t>{0x00004, 0x20005, 0x3000E, 0x4000F, 0x00006, 0x1000E, 0x2000F}));
    EXPECT_EQ(w.f.get16(ending::DIALOGUE_QUEUE), 0u);
}

}  // namespace
