// The title screen's display tasks: the picture's set-up and drawing, the prompt's blinking, the
// bottom line, the menu items' colours and the last item's continue details, the box task.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/title/module.h"
#include "harness/guest_fixture.h"

namespace {

// Address of the task record under test. Every test passes it in R4 and puts the sub-state in the
// halfword at REC + 2; the first run is sub-state 0, and the rows labelled "another sub-state"
// show that an unknown value leaves the task idle.
constexpr uint32_t REC = 0x060C3000u;
// Both routines are stubbed. LEN takes a string address in R4 and its stub supplies the length
// used for centring; TEXT takes the address of a text record in R4 and draws it.
constexpr uint32_t TEXT = k0::F_0600A422, LEN = k0::F_0600A49C;

// Keeps the order of the calls, so comparing the result with an expected list fails on a missing,
// an extra and a swapped call alike.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

// Stops at the zero byte or after 16 characters, so a pointer to unterminated memory gives a wrong
// string and not an endless loop.
std::string cstr(const guest_fixture &f, uint32_t a) {
    std::string s;
    for (uint32_t c; (c = f.get8(a)) != 0 && s.size() < 16; ++a) s += (char)c;
    return s;
}

TEST(TitleTasks, Picture) {
    struct pic_case {
        const char *name;
        uint16_t sub, kind;
        std::vector<uint32_t> calls;
        uint16_t x;  // 0: no set-up
    } cases[] = {
        {"first run", 0, 0, {k0::F_06009908, k0::F_060098F4, k0::F_06005C82, k0::F_06005CCA}, 160},
        {"first run, straight to the menu",
         0,
         2,
         {k0::F_06009908, k0::F_060098F4, k0::F_06005C82, k0::F_06005CCA},
         96},
        {"later frames draw", 1, 0, {k0::F_06005CCA}, 0},
        {"another sub-state does nothing", 2, 0, {}, 0},
    };
    for (const pic_case &pc : cases) {
        SCOPED_TRACE(pc.name);
        // A fresh fixture for each row keeps the recorded calls, the stubs and the guest memory of
        // one row out of the next.
        guest_fixture f(&title_module);
        // The pattern marks what the task leaves alone: a halfword that still reads 0xAAAA after
        // the run was not written. The check for rows without set-up relies on this.
        f.fill(REC, REC + 68, 0xAA);
        f.put16(REC + 2, pc.sub);
        f.put16(title::ENTRY_KIND, pc.kind);
        for (uint32_t a : {k0::F_06009908, k0::F_060098F4, k0::F_06005C82, k0::F_06005CCA}) f.stub(a);
        f.c.r[4] = REC;
        // The stubs must be in place and R4 set before this call, since the routine runs to its
        // end here and the checks below only read what it left behind.
        f.run(0x060605BAu);
        EXPECT_EQ(addrs(f), pc.calls);
        for (const call_rec &r : f.calls) {
            SCOPED_TRACE(gt_hex(r.addr));
            if (r.addr == k0::F_06009908) {
                EXPECT_EQ(gt_hex(r.r[4]), gt_hex(0x0602983Cu));
                EXPECT_EQ(gt_hex(r.r[5]), gt_hex(0x06065804u));
                EXPECT_EQ(r.r[6], 256u);
            }
            if (r.addr == k0::F_060098F4) {
                EXPECT_EQ(gt_hex(r.r[4]), gt_hex(0x25C20000u));
                EXPECT_EQ(gt_hex(r.r[5]), gt_hex(0x06060BC8u));
                EXPECT_EQ(r.r[6], 0x1380u);
            }
            // The display routines get the object embedded 8 bytes into the record, not the record
            // itself, so the offsets from o below are relative to REC + 8.
            if (r.addr == k0::F_06005C82 || r.addr == k0::F_06005CCA) {
                EXPECT_EQ(gt_hex(r.r[4]), gt_hex(REC + 8));
            }
        }
        // The x column doubles as the flag for set-up. A first run is expected to move the
        // sub-state from 0 to 1 and to draw in the same run; x depends on the entry kind, 96 for
        // kind 2 and 160 for kind 0.
        if (pc.x) {
            const uint32_t o = REC + 8;
            EXPECT_EQ(f.get16(REC + 2), 1u);
            EXPECT_EQ(f.get32(o + 40), 0x060653C8u);
            EXPECT_EQ(f.get16(o + 2), 1u);
            EXPECT_EQ(f.get16(o + 32), 0xAAAAu | 0x20u);
            EXPECT_EQ(f.get16(o + 34), 0x200u);
            EXPECT_EQ(f.get32(o + 36), 0x20000u);
            EXPECT_EQ(f.get16(o + 8), 0u);
            EXPECT_EQ(f.get16(o + 28), 0u);
            EXPECT_EQ(f.get16(o + 12), pc.x);
            EXPECT_EQ(f.get16(o + 14), 112u);
            EXPECT_EQ(f.get16(o + 16), 256u);
            EXPECT_EQ(f.get16(o + 18), 256u);
        } else {
            // REC + 20 is o + 12, the x position that the set-up would have written, so the
            // surviving pattern shows that the set-up did not run again.
            EXPECT_EQ(f.get16(REC + 20), 0xAAAAu);
        }
    }
}

// The prompt: set up on the first run, then blinking from state 6 while START has not been pressed.
TEST(TitleTasks, Prompt) {
    // Bit 6 of the counter decides visibility: 0 to 63 is shown, 64 to 127 is hidden, and 128 is
    // shown again. The test uses the value before the increment, so 63 is still drawn and leaves
    // 64. Counting stops together with drawing when the state is below 6 or the entry kind is 2,
    // but goes on through the hidden half.
    struct prompt_case {
        const char *name;
        uint16_t sub, kind, state;
        uint32_t counter;
        bool drawn;
        uint32_t counter_after;
    } cases[] = {
        {"first run during the fade-in: set up, not drawn", 0, 0, 1, 0x77, false, 0},
        {"first run in the prompt state: drawn", 0, 0, 6, 0x77, true, 1},
        {"state 5: not drawn, not counted", 2, 0, 5, 5, false, 5},
        {"counter 63: drawn", 2, 0, 6, 63, true, 64},
        {"counter 64: hidden", 2, 1, 6, 64, false, 65},
        {"counter 127: hidden", 2, 0, 12, 127, false, 128},
        {"counter 128: drawn again", 2, 0, 13, 128, true, 129},
        {"START pressed: not drawn", 2, 2, 8, 10, false, 10},
        {"another sub-state does nothing", 1, 0, 6, 10, false, 10},
    };
    for (const prompt_case &pc : cases) {
        SCOPED_TRACE(pc.name);
        guest_fixture f(&title_module);
        f.fill(REC, REC + 28, 0xAA);
        f.put16(REC + 2, pc.sub);
        // For a first run the leftover 0x77 is 119, which lies in the hidden half. The prompt can
        // be drawn in that run only if the set-up clears the counter before visibility is decided.
        f.put32(REC + 8, pc.counter);
        f.put16(title::ENTRY_KIND, pc.kind);
        f.put16(title::STATE, pc.state);
        // A length of 18 gives the start x checked below: 4 pixels per character to the left of
        // 160, so 160 - 18 * 4 = 88.
        f.stub_ret(LEN, 18);
        f.stub(TEXT);
        f.c.r[4] = REC;
        f.run(0x06060670u);
        std::vector<uint32_t> want;
        // The length is asked for in the set-up alone, and before any drawing, because the start x
        // of the text record depends on it.
        if (pc.sub == 0) want.push_back(LEN);
        if (pc.drawn) want.push_back(TEXT);
        EXPECT_EQ(addrs(f), want);
        EXPECT_EQ(f.get32(REC + 8), pc.counter_after);
        if (pc.sub == 0) {
            EXPECT_EQ(f.calls[0].r[4], 0x060609A4u);
            EXPECT_EQ(f.get16(REC + 2), 2u);
            EXPECT_EQ(f.get16(REC + 12), 160u - 72);
            EXPECT_EQ(f.get16(REC + 14), 12u);
            EXPECT_EQ(f.get16(REC + 16), 256u);
            EXPECT_EQ(f.get16(REC + 18), 0u);
            EXPECT_EQ(f.get32(REC + 20), 0x060609A4u);
        }
        if (pc.drawn) {
            // The text record starts at REC + 12 here, since the long at REC + 8 holds the blink
            // counter. The bottom line has no counter and keeps its text record at REC + 8.
            EXPECT_EQ(f.calls.back().r[4], REC + 12);
        }
    }
}

TEST(TitleTasks, BottomLine) {
    // Drawing depends on the entry kind alone: kinds 0 and 1 show the line and kind 2 hides it.
    // The set-up does not depend on it, so the last row still expects the length call and a filled
    // record without a draw.
    struct line_case {
        const char *name;
        uint16_t sub, kind;
        bool drawn;
    } cases[] = {{"first run", 0, 0, true},
                 {"later frames", 2, 1, true},
                 {"after START", 2, 2, false},
                 {"first run straight to the menu", 0, 2, false}};
    for (const line_case &lc : cases) {
        SCOPED_TRACE(lc.name);
        guest_fixture f(&title_module);
        f.fill(REC, REC + 24, 0xAA);
        f.put16(REC + 2, lc.sub);
        f.put16(title::ENTRY_KIND, lc.kind);
        // With 69 characters the half width is 69 * 4 = 276, which puts the start left of the
        // screen's edge at 160 - 276 = -116.
        f.stub_ret(LEN, 69);
        f.stub(TEXT);
        f.c.r[4] = REC;
        f.run(0x06060730u);
        std::vector<uint32_t> want;
        if (lc.sub == 0) want.push_back(LEN);
        if (lc.drawn) want.push_back(TEXT);
        EXPECT_EQ(addrs(f), want);
        if (lc.sub == 0) {
            EXPECT_EQ(f.calls[0].r[4], 0x060609B7u);
            EXPECT_EQ(f.get16(REC + 2), 2u);
            // The cast is needed because the halfword is read back unsigned: -116 is stored as
            // 0xFF8C and would compare as 65420.
            EXPECT_EQ((int16_t)f.get16(REC + 8), 160 - 276);
            EXPECT_EQ(f.get16(REC + 10), 204u);
            EXPECT_EQ(f.get16(REC + 12), 256u);
            EXPECT_EQ(f.get16(REC + 14), 0u);
            EXPECT_EQ(f.get32(REC + 16), 0x060609B7u);
        }
        if (lc.drawn) {
            EXPECT_EQ(f.calls.back().r[4], REC + 8);
        }
    }
}

// The menu items: colour by the cursor and the continues, and the last item's four detail lines with
// the count in one or two digits.
TEST(TitleTasks, MenuItem) {
    // Colour 32 marks the item under the cursor, 0 the others and 16 the last item without
    // continues; 16 wins over 32, as that row has the cursor on it. An expected 0xAAAA means that
    // the colour was not written, so it belongs to the drawing and not to the set-up. With
    // continues the last item makes five draws: its own text and four detail parts.
    struct item_case {
        const char *name;
        uint16_t sub, index, menu_on;
        int16_t cursor;
        int8_t continues;
        int draws;  // text draws
        uint16_t colour;
        const char *number;  // the details' count, nullptr: no details
    } cases[] = {
        {"first run, menu off: set up only", 0, 1, 0, 1, 1, 0, 0xAAAA, nullptr},
        {"first run, menu on, under the cursor", 0, 1, 1, 1, 1, 1, 32, nullptr},
        {"not under the cursor", 1, 2, 1, 1, 1, 1, 0, nullptr},
        {"another sub-state does nothing", 2, 2, 1, 2, 1, 0, 0xAAAA, nullptr},
        {"last item, no continues: unavailable, no details", 1, 3, 1, 3, 0, 1, 16, nullptr},
        {"last item, one continue", 1, 3, 1, 0, 1, 5, 0, "1"},
        {"last item, nine continues, under the cursor", 1, 3, 1, 3, 9, 5, 32, "9"},
        {"last item, ten continues", 1, 3, 1, 0, 10, 5, 0, "10"},
        {"last item, 99 continues", 1, 3, 1, 0, 99, 5, 0, "99"},
        {"last item, 120 continues: the tens of the value modulo 100", 1, 3, 1, 0, 120, 5, 0, "20"},
    };
    for (const item_case &ic : cases) {
        SCOPED_TRACE(ic.name);
        guest_fixture f(&title_module);
        f.fill(REC, REC + 32, 0xAA);
        f.put16(REC + 2, ic.sub);
        f.put16(REC + 8, ic.index);
        // The item's own position. The set-up copies it to the text record at REC + 16, and the
        // detail positions expected below are offsets from it, such as 192 + 8 = 200 and 136 + 8 =
        // 144.
        f.put16(REC + 10, 192);
        f.put16(REC + 12, 136);
        f.put16(title::MENU_ON, ic.menu_on);
        f.put16(k0::TITLE_CURSOR, ic.cursor);
        f.put8(k0::CONTINUES_LEFT, ic.continues);
        // Stage 2 selects the third pointer of the name table, which is why the name is planted at
        // STAGE_NAMES + 8.
        f.put8(k0::CONTINUE_STAGE, 2);
        for (uint32_t n = 0; n < 4; ++n) f.put32(title::ITEM_TEXTS + 4 * n, 0x06061000u + 0x10 * n);
        f.put32(title::STAGE_NAMES + 8, 0x06061100u);
        // This stub and the next stand in for signed remainder and quotient with the dividend in
        // R1 and the divisor in R0. The digits come from them: 120 % 100 = 20, then 20 / 10 = 2
        // and 20 % 10 = 0 give "20".
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        struct drawn {
            uint16_t x, y, w, colour;
            uint32_t text;
            std::string s;
        };
        std::vector<drawn> texts;
        // The record and its string are copied while the call is running, because memory read
        // after the run would show just its final contents.
        f.stub(TEXT, [&](sh2_ctx &c) {
            uint32_t r = c.r[4];
            texts.push_back({(uint16_t)f.get16(r), (uint16_t)f.get16(r + 2), (uint16_t)f.get16(r + 4),
                             (uint16_t)f.get16(r + 6), f.get32(r + 8), cstr(f, f.get32(r + 8))});
        });
        f.c.r[4] = REC;
        f.run(0x06060792u);
        // This must stop the row on a mismatch, since the detail checks below index texts[1] to
        // texts[4].
        ASSERT_EQ((int)texts.size(), ic.draws);
        if (ic.sub == 0) {
            EXPECT_EQ(f.get16(REC + 2), 1u);
            EXPECT_EQ(f.get16(REC + 16), 192u);
            EXPECT_EQ(f.get16(REC + 18), 136u);
            EXPECT_EQ(f.get16(REC + 20), 256u);
            EXPECT_EQ(f.get32(REC + 24), 0x06061000u + 0x10u * ic.index);
        }
        EXPECT_EQ(f.get16(REC + 22), ic.colour);
        if (ic.draws) {
            EXPECT_EQ(f.calls[0].r[4], REC + 16);
        }
        if (ic.number) {
            struct want {
                uint16_t x, y;
                uint32_t text;
            } w[] = {
                {200, 144, 0x060609FDu}, {248, 144, 0x06061100u}, {200, 152, 0x06060A03u}, {272, 152, 0}};
            for (int n = 0; n < 4; ++n) {
                SCOPED_TRACE(n);
                EXPECT_EQ(texts[1 + n].x, w[n].x);
                EXPECT_EQ(texts[1 + n].y, w[n].y);
                EXPECT_EQ(texts[1 + n].w, 256u);
                EXPECT_EQ(texts[1 + n].colour, ic.colour);
                if (w[n].text) {
                    EXPECT_EQ(texts[1 + n].text, w[n].text);
                }
            }
            EXPECT_EQ(texts[4].s, ic.number);
        }
    }
}

TEST(TitleTasks, BoxNeverInstalled) {
    // The first run only moves the sub-state to 1, even with the menu on, so the box can appear
    // from the second run at the earliest.
    struct box_case {
        const char *name;
        uint16_t sub, menu_on;
        bool drawn;
        uint16_t sub_after;
    } cases[] = {{"first run advances only", 0, 1, false, 1},
                 {"menu on", 1, 1, true, 1},
                 {"menu off", 1, 0, false, 1}};
    for (const box_case &bc : cases) {
        SCOPED_TRACE(bc.name);
        guest_fixture f(&title_module);
        f.put16(REC + 2, bc.sub);
        f.put16(title::MENU_ON, bc.menu_on);
        std::vector<uint16_t> box;
        // The four halfwords are collected during the call. A second draw in one run would append
        // four more and fail the comparison below, and the register checks inside take effect only
        // when the box is drawn.
        f.stub(k0::F_06005D4C, [&](sh2_ctx &c) {
            for (uint32_t o = 0; o < 8; o += 2) box.push_back((uint16_t)f.get16(c.r[4] + o));
            EXPECT_EQ(c.r[5], 0u);
            EXPECT_EQ(c.r[6], 2u);
        });
        f.c.r[4] = REC;
        f.run(0x0606091Eu);
        const std::vector<uint16_t> want =
            bc.drawn ? std::vector<uint16_t>{184, 80, 288, 152} : std::vector<uint16_t>{};
        EXPECT_EQ(box, want);
        EXPECT_EQ(f.get16(REC + 2), bc.sub_after);
    }
}

}  // namespace
