// The versus start menu: the per-frame states with the kernel's services recorded, the input rules,
// and the title and row tasks' draw calls.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t TASKS = 0x06033000u;  // the task records handed out, 128 bytes apart
constexpr uint32_t FADE = 0x06034800u;   // the fade blocks

// Gives each register from R1 to R7 its own junk value, as a real callee may. A stub that reads
// its arguments must do so before calling this.
void scratch(sh2_ctx &c) {
    for (int r = 1; r <= 7; ++r) c.r[r] = 0xDEAD0000u + r;
}

// Runs the menu's step with the kernel's services replaced by recorders. These hold the address of
// the rig, so it must not be copied or moved.
struct menu_rig {
    guest_fixture f{&vstart_module};
    int allocs = 0;
    uint16_t pad_new = 0;                  // menu_pad +4 after the pad copy
    std::map<uint32_t, uint16_t> pressed;  // 06007F68 by player (12 = all)
    std::vector<uint32_t> sounds;
    menu_rig() {
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = TASKS + 128 * allocs++; });
        f.stub_ret(k0::F_06009AE2, FADE);
        // The fade-out block lies 32 bytes behind the fade-in block, so a test can end one without
        // the other and see which address was stored.
        f.stub_ret(k0::F_06009B70, FADE + 32);
        // callees may change R0 to R7: the recorders do, so every argument must be set for each call
        for (uint32_t a : {k0::F_0600626A, k0::F_06006276, k0::F_060080C4, k0::F_060080D8, k0::F_06007DBA})
            f.stub(a, scratch);
        // The pad block's address comes from the top of the stack, not from a register.
        f.stub(k0::F_06007EAC, [this](sh2_ctx &c) { f.put16(f.get32(c.r[15]) + 4, pad_new); });
        // A player missing from the map has nothing pressed. Entry 12 is not worked out from the
        // others, so a case must list it beside the players' own entries.
        f.stub(k0::F_06007F68, [this](sh2_ctx &c) {
            auto it = pressed.find(c.r[4]);
            c.r[0] = it == pressed.end() ? 0 : it->second;
        });
        f.stub(k0::F_060084E4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
    }
    // Picks one routine's calls in their order. The list grows over several runs until a test
    // clears f.calls, so a count can cover more than one frame.
    std::vector<call_rec> calls_to(uint32_t a) const {
        std::vector<call_rec> v;
        for (const call_rec &r : f.calls)
            if (r.addr == a) v.push_back(r);
        return v;
    }
};

TEST(VstartMenu, FirstFrameCreatesTheTasksAndStartsTheFade) {
    menu_rig m;
    // A value other than 0 shows that the first frame really turns the input off until the fade
    // ends.
    m.f.put16(vst::MENU_INPUT_ON, 0x5555);
    m.f.run(vst::F_060601DA);
    EXPECT_EQ(m.f.c.r[0], 0u);
    EXPECT_EQ(m.f.get16(vst::MENU_STATE), 2u);  // the fade has not ended
    EXPECT_EQ(m.f.get16(vst::MENU_INPUT_ON), 0u);
    EXPECT_EQ(m.f.get32(vst::MENU_FADE_IN), FADE);
    auto allocs = m.calls_to(k0::F_06009478);
    ASSERT_EQ(allocs.size(), 8u);
    EXPECT_EQ(allocs[0].r[7], vst::F_0606062C);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(allocs[i].r[4], 0u);
        EXPECT_EQ(allocs[i].r[5], 640u);
        EXPECT_EQ(allocs[i].r[6], 1u);
    }
    for (uint32_t i = 0; i < 7; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(allocs[i + 1].r[7], vst::F_060606D8);
        uint32_t t = TASKS + 128 * (i + 1);
        EXPECT_EQ(m.f.get16(t + 8), i);
        EXPECT_EQ(m.f.get16(t + 10), 160u);
        // Rows are 18 pixels apart, but row 6 stands 4 lower than that: 168 and not 56 + 18 * 6 =
        // 164. Its glyph address keeps to the rule: 0x10800 + 0x800 * 6 = 0x13800.
        EXPECT_EQ(m.f.get16(t + 12), i == 6 ? 168u : 56u + 18u * i);
        EXPECT_EQ(m.f.get32(t + 16), i == 6 ? 0x13800u : 0x10800u + 0x800u * i);
    }
    auto fade = m.calls_to(k0::F_06009AE2);
    ASSERT_EQ(fade.size(), 1u);
    EXPECT_EQ(fade[0].r[4], 16u);
    EXPECT_EQ(fade[0].r[5], 99u);
    EXPECT_EQ(fade[0].r[6], 0u);
    EXPECT_EQ(m.calls_to(k0::F_0600626A).size(), 1u);
    // the fade ends: the repeat set-up and the first input frame run in the next call
    m.f.put8(FADE + 8, 1);
    m.f.calls.clear();
    m.f.run(vst::F_060601DA);
    EXPECT_EQ(m.f.get16(vst::MENU_STATE), 4u);
    EXPECT_EQ(m.f.get16(vst::MENU_INPUT_ON), 1u);
    auto rep = m.calls_to(k0::F_060080C4);
    // The directions are split over two repeat blocks, 0x30 for UP and DOWN and 0xC0 for LEFT and
    // RIGHT, because the two pairs differ in R6: 4 against 2.
    ASSERT_EQ(rep.size(), 2u);
    EXPECT_EQ(rep[0].r[4], vst::MENU_REPEAT_UD);
    EXPECT_EQ(rep[0].r[5], 32u);
    EXPECT_EQ(rep[0].r[6], 4u);
    EXPECT_EQ(rep[0].r[7], 0x30u);
    EXPECT_EQ(rep[1].r[4], vst::MENU_REPEAT_LR);
    EXPECT_EQ(rep[1].r[5], 32u);
    EXPECT_EQ(rep[1].r[6], 2u);
    EXPECT_EQ(rep[1].r[7], 0xC0u);
    auto pad = m.calls_to(k0::F_06007EAC);
    ASSERT_EQ(pad.size(), 1u);
    EXPECT_EQ(pad[0].r[4], 12u);
    auto kr = m.calls_to(k0::F_060080D8);
    // Both blocks are then applied to the one pad block, so each pair gets its repeats in the same
    // frame.
    ASSERT_EQ(kr.size(), 2u);
    EXPECT_EQ(kr[0].r[4], vst::MENU_REPEAT_UD);
    EXPECT_EQ(kr[0].r[5], vst::MENU_PAD);
    EXPECT_EQ(kr[1].r[4], vst::MENU_REPEAT_LR);
}

struct input_case {
    const char *name;
    int16_t row, count;
    uint16_t pad_new;                      // newly pressed with repeats (menu_pad +4)
    std::map<uint32_t, uint16_t> pressed;  // 06007F68 by player, 12 = all
    int16_t row_after, count_after;
    std::vector<uint32_t> sounds;
    uint16_t state_after;
    int menu_player, row3_player, row4_player;  // -1: unchanged (0xEE)
    // Expected calls to 06007DBA: in these cases one for each confirming player on rows 0 and 1,
    // and none on the other rows.
    int rescans;
};

// The row wraps over 0 to 6 and the count, changed on row 1 only, over 1 to 99. UP and DOWN act
// before LEFT and RIGHT look at the row: 0xA0 on row 0 moves to 1 and then raises 5 to 6, while
// 0x50 on row 1 moves to 0 and leaves the count. A confirm skips the directions. When two players
// confirm together, rows 0 and 4 keep the higher number and row 3 the lower.
const input_case input_cases[] = {
    {"UP from 0 gives 6", 0, 5, 0x10, {}, 6, 5, {0}, 4, -1, -1, -1, 0},
    {"DOWN from 6 gives 0", 6, 5, 0x20, {}, 0, 5, {0}, 4, -1, -1, -1, 0},
    {"UP and DOWN", 3, 5, 0x30, {}, 3, 5, {0, 0}, 4, -1, -1, -1, 0},
    {"LEFT on row 1 at 1 gives 99", 1, 1, 0x40, {}, 1, 99, {0}, 4, -1, -1, -1, 0},
    {"RIGHT on row 1 at 99 gives 1", 1, 99, 0x80, {}, 1, 1, {0}, 4, -1, -1, -1, 0},
    {"LEFT on row 2 does nothing", 2, 5, 0x40, {}, 2, 5, {}, 4, -1, -1, -1, 0},
    {"DOWN onto row 1 then RIGHT", 0, 5, 0xA0, {}, 1, 6, {0, 0}, 4, -1, -1, -1, 0},
    {"UP off row 1 then LEFT", 1, 5, 0x50, {}, 0, 5, {0}, 4, -1, -1, -1, 0},
    {"confirm beats a direction", 2, 5, 0x10, {{12, 0x08}, {0, 0x08}}, 2, 5, {1}, 5, -1, -1, -1, 0},
    {"row 0: the highest player", 0, 5, 0, {{12, 0x04}, {1, 0x04}, {4, 0x02}}, 0, 5, {1}, 5, 4, -1, -1, 2},
    {"row 1: one player", 1, 5, 0, {{12, 0x08}, {5, 0x08}}, 1, 5, {1}, 5, 5, -1, -1, 1},
    {"row 4: the highest player", 4, 5, 0, {{12, 0x04}, {0, 0x04}, {3, 0x04}}, 4, 5, {1}, 5, -1, -1, 3, 0},
    {"row 3: the lowest player", 3, 5, 0, {{12, 0x04}, {2, 0x04}, {5, 0x08}}, 3, 5, {1}, 5, -1, 2, -1, 0},
    {"B is no confirm", 3, 5, 0, {{12, 0x01}, {2, 0x01}}, 3, 5, {}, 4, -1, -1, -1, 0},
};

TEST(VstartMenu, InputState) {
    for (const input_case &ic : input_cases) {
        SCOPED_TRACE(ic.name);
        menu_rig m;
        m.f.put16(vst::MENU_STATE, 4);
        m.f.put16(k0::VS_MENU_ROW, (uint16_t)ic.row);
        m.f.put16(k0::OPT_TIME_LIMIT, (uint16_t)ic.count);
        // No player has the number 0xEE, so a byte left alone can be told from one that received
        // player 0.
        for (uint32_t a : {k0::CONFIRM_PAD, k0::MAPPING_PLAYER, vst::MENU_ROW4_PLAYER}) m.f.put8(a, 0xEE);
        m.pad_new = ic.pad_new;
        m.pressed = ic.pressed;
        m.f.run(vst::F_060601DA);
        EXPECT_EQ(m.f.c.r[0], 0u);
        EXPECT_EQ((int16_t)m.f.get16(k0::VS_MENU_ROW), ic.row_after);
        EXPECT_EQ((int16_t)m.f.get16(k0::OPT_TIME_LIMIT), ic.count_after);
        EXPECT_EQ(m.sounds, ic.sounds);
        EXPECT_EQ(m.f.get16(vst::MENU_STATE), ic.state_after);
        EXPECT_EQ(m.f.get8(k0::CONFIRM_PAD), ic.menu_player < 0 ? 0xEEu : (uint32_t)ic.menu_player);
        EXPECT_EQ(m.f.get8(k0::MAPPING_PLAYER), ic.row3_player < 0 ? 0xEEu : (uint32_t)ic.row3_player);
        EXPECT_EQ(m.f.get8(vst::MENU_ROW4_PLAYER), ic.row4_player < 0 ? 0xEEu : (uint32_t)ic.row4_player);
        EXPECT_EQ((int)m.calls_to(k0::F_06007DBA).size(), ic.rescans);
        // The input flag and the two fade addresses are not in this list, so the input state must
        // leave them as they are.
        m.f.expect_ram_only({{k0::VS_MENU_ROW, k0::VS_MENU_ROW + 2},
                             {k0::OPT_TIME_LIMIT, k0::OPT_TIME_LIMIT + 2},
                             {vst::MENU_STATE, vst::MENU_STATE + 2},
                             {vst::MENU_PAD, vst::MENU_PAD + 8},
                             {k0::CONFIRM_PAD, k0::CONFIRM_PAD + 1},
                             {k0::MAPPING_PLAYER, k0::MAPPING_PLAYER + 1},
                             {vst::MENU_ROW4_PLAYER, vst::MENU_ROW4_PLAYER + 1}});
    }
}

TEST(VstartMenu, FadeOutAndFinish) {
    menu_rig m;
    // State 5 is what a confirm leaves behind. It starts the fade and stores its block; state 6
    // waits for the block's byte at +8, and the frame that sees it returns 1 and goes on to 8.
    m.f.put16(vst::MENU_STATE, 5);
    m.f.run(vst::F_060601DA);
    EXPECT_EQ(m.f.c.r[0], 0u);
    EXPECT_EQ(m.f.get16(vst::MENU_STATE), 6u);
    EXPECT_EQ(m.f.get32(vst::MENU_FADE_OUT), FADE + 32);
    auto fade = m.calls_to(k0::F_06009B70);
    ASSERT_EQ(fade.size(), 1u);
    EXPECT_EQ(fade[0].r[4], 16u);
    EXPECT_EQ(fade[0].r[5], 99u);
    EXPECT_EQ(fade[0].r[6], 0u);
    EXPECT_TRUE(m.calls_to(k0::F_06006276).empty());
    m.f.put8(FADE + 32 + 8, 1);
    m.f.run(vst::F_060601DA);
    EXPECT_EQ(m.f.c.r[0], 1u);
    EXPECT_EQ(m.f.get16(vst::MENU_STATE), 8u);
    EXPECT_EQ(m.calls_to(k0::F_06006276).size(), 1u);
    // A finished menu and states without a meaning behave alike: no call, no change and 0
    // returned. The 1 is thus seen in one frame only, and a caller must act on it then.
    for (uint16_t s : {8, 9, 0xFFFF}) {
        SCOPED_TRACE(s);
        m.f.put16(vst::MENU_STATE, s);
        m.f.calls.clear();
        m.f.run(vst::F_060601DA);
        EXPECT_EQ(m.f.c.r[0], 0u);
        EXPECT_TRUE(m.f.calls.empty());
        EXPECT_EQ(m.f.get16(vst::MENU_STATE), s);
    }
}

constexpr uint32_t T = 0x06033100u;

// A text call as it stood when it was made. The record's address in rec tells the number, at T +
// 40, from the label, at T + 20.
struct text_log {
    uint32_t rec;
    int16_t x, y;
    uint32_t glyph, str;
    std::vector<uint16_t> codes;  // the string's codes up to 0xFFFF (number records)
};

TEST(VstartMenu, TitleTask) {
    guest_fixture f(&vstart_module);
    // With 0xEE over the record and only the state put to 0, a field that the set-up forgets
    // stands out.
    f.fill(T, T + 128, 0xEE);
    f.put16(T + 2, 0);
    std::vector<std::vector<int16_t>> rects;
    for (uint32_t a : {k0::F_06005DC6, k0::F_06005E26, k0::F_06005D4C})
        f.stub(a, [&](sh2_ctx &c) {
            std::vector<int16_t> r;
            // The corners are copied during the call, since the memory behind R4 need not hold the
            // same rectangle once the run is over.
            for (int i = 0; i < 4; ++i) r.push_back((int16_t)f.get16(c.r[4] + 2 * i));
            rects.push_back(r);
            scratch(c);
        });
    f.stub(k0::F_0600A076);
    // Nine codes of 8 pixels are 72 wide, so the centred title must start at 160 - 36 = 124.
    f.stub_ret(k0::F_0600A19A, 9);
    f.c.r[4] = T;
    f.run(vst::F_0606062C);
    std::vector<uint32_t> order;
    for (const call_rec &r : f.calls) order.push_back(r.addr);
    // The length has to be known before the title's x can be set, so measuring comes first. The
    // text is last, so that no fill or frame covers it.
    EXPECT_EQ(order, (std::vector<uint32_t>{k0::F_0600A19A, k0::F_06005DC6, k0::F_06005E26, k0::F_06005D4C,
                                            k0::F_0600A076}));
    EXPECT_EQ(f.calls[0].r[4], vst::MENU_TITLE);
    EXPECT_EQ(f.calls[1].r[5], 256u);
    EXPECT_EQ(f.calls[1].r[6], 2u);
    EXPECT_EQ(f.calls[2].r[5], 0u);
    EXPECT_EQ(f.calls[2].r[6], 20u);
    EXPECT_EQ(f.calls[3].r[5], 0u);
    EXPECT_EQ(f.calls[3].r[6], 2u);
    EXPECT_EQ(f.calls[4].r[4], T + 8);
    EXPECT_EQ(rects,
              (std::vector<std::vector<int16_t>>{{64, 12, 256, 36}, {64, 12, 256, 36}, {16, 52, 304, 188}}));
    EXPECT_EQ(f.get16(T + 2), 1u);
    EXPECT_EQ(f.get16(T + 8), 160u - 36u);
    EXPECT_EQ(f.get16(T + 10), 16u);
    EXPECT_EQ(f.get16(T + 12), 256u);
    EXPECT_EQ(f.get16(T + 14), 0u);
    EXPECT_EQ(f.get32(T + 16), 0x10000u);
    EXPECT_EQ(f.get32(T + 20), vst::MENU_TITLE);
    EXPECT_EQ(f.get16(T + 24), 1u);
    // The text record takes 18 bytes, from +8 up to +26; what lies behind it stays untouched.
    f.expect_ram_only({{T + 2, T + 4}, {T + 8, T + 26}});
}

struct row_case {
    const char *name;
    uint16_t index, state, menu_row;
    int16_t count;
    uint32_t digits;  // what the number routine reports
    bool highlight, number, label;
    int16_t label_x, number_x;
};

// A label of 7 codes is centred on 160, at 160 - 7 * 4 = 132. On row 1 number and label are
// centred as one: two digits make 9 codes, which start at 160 - 36 = 124, with the label 16 pixels
// on at 140. That is worked out again in state 1, as the count can change, while row 3 then keeps
// the x it had, here 0x7777.
const row_case row_cases[] = {
    {"row 3, set-up, not current", 3, 0, 0, 5, 1, false, false, true, 160 - 28, 0},
    {"row 3 current", 3, 1, 3, 5, 1, true, false, true, 0x7777, 0},
    {"row 1, one digit", 1, 0, 0, 7, 1, false, true, true, 160 + 8 - 4 * 8, 160 - 4 * 8},
    {"row 1 current, two digits", 1, 0, 1, 42, 2, true, true, true, 160 + 16 - 4 * 9, 160 - 4 * 9},
    {"state 2 draws nothing", 1, 2, 1, 42, 2, false, false, false, 0x7777, 0},
};

TEST(VstartMenu, RowTask) {
    for (const row_case &rc : row_cases) {
        SCOPED_TRACE(rc.name);
        guest_fixture f(&vstart_module);
        f.fill(T, T + 128, 0xEE);
        f.put16(T + 2, rc.state);
        f.put16(T + 8, rc.index);
        f.put16(T + 10, 160);
        f.put16(T + 12, 56 + 18 * rc.index);
        f.put32(T + 16, 0x10800 + 0x800 * rc.index);
        f.put16(T + 20, 0x7777);  // the label record as an earlier frame's set-up left it
        f.put16(T + 22, 56 + 18 * rc.index);
        f.put32(T + 28, 0x10800 + 0x800 * rc.index);
        f.put32(T + 32, 0x06071000u + rc.index);
        // The table and the record name the same label, so set-up and later frames can be checked
        // against one address.
        f.put32(vst::MENU_LABELS + 4 * rc.index, 0x06071000u + rc.index);
        f.put16(k0::VS_MENU_ROW, rc.menu_row);
        f.put16(k0::OPT_TIME_LIMIT, (uint16_t)rc.count);
        std::vector<int16_t> bar;
        f.stub(k0::F_06005E26, [&](sh2_ctx &c) {
            for (int i = 0; i < 4; ++i) bar.push_back((int16_t)f.get16(c.r[4] + 2 * i));
        });
        std::vector<text_log> texts;
        f.stub(k0::F_0600A076, [&](sh2_ctx &c) {
            text_log t{c.r[4],
                       (int16_t)f.get16(c.r[4]),
                       (int16_t)f.get16(c.r[4] + 2),
                       f.get32(c.r[4] + 8),
                       f.get32(c.r[4] + 12),
                       {}};
            // Only the number's string is real; the label addresses are mere tags, odd for rows 1
            // and 3, with no codes behind them. The limit of 8 bytes, or 4 codes, ends the loop
            // when no 0xFFFF turns up.
            if (c.r[4] == T + 40)
                for (uint32_t a = t.str; a < t.str + 8; a += 2) {
                    t.codes.push_back((uint16_t)f.get16(a));
                    if (t.codes.back() == 0xFFFF) break;
                }
            texts.push_back(t);
        });
        f.stub(k0::F_0600A1EE, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], (uint32_t)rc.count);
            EXPECT_EQ(c.r[6], 0xFFFFFFFEu);
            // The codes are fixed, whatever the count, and no end mark is written: with one digit
            // the second code is 0. The 0xFFFF expected further down must therefore come from the
            // task, placed by the digit count in R0.
            f.put16(c.r[5], 0x30 + 1);
            f.put16(c.r[5] + 2, rc.digits == 2 ? 0x32 : 0);
            c.r[0] = rc.digits;
        });
        std::vector<uint32_t> measured;
        f.stub(k0::F_0600A19A, [&](sh2_ctx &c) {
            measured.push_back(c.r[4]);
            c.r[0] = 7;
        });
        f.c.r[4] = T;
        f.run(vst::F_060606D8);
        for (uint32_t a : measured) EXPECT_EQ(a, 0x06071000u + rc.index);  // the label, every time
        const uint32_t top = 56 + 18 * rc.index;
        if (rc.highlight) {
            EXPECT_EQ(bar, (std::vector<int16_t>{16, (int16_t)top, 304, (int16_t)(top + 16)}));
        } else {
            EXPECT_TRUE(bar.empty());
        }
        // The number is drawn before the label. k counts the texts expected so far, and the size
        // check at the end catches any beyond them.
        size_t k = 0;
        if (rc.number) {
            ASSERT_GT(texts.size(), k);
            EXPECT_EQ(texts[k].rec, T + 40);
            EXPECT_EQ(texts[k].x, rc.number_x);
            EXPECT_EQ(texts[k].y, (int16_t)top);
            // The number's glyphs start halfway into the row's 0x800 bytes, apart from the label's
            // at the beginning.
            EXPECT_EQ(texts[k].glyph, 0x10800u + 0x800u * rc.index + 0x400u);
            EXPECT_EQ(f.get16(T + 44), 256u);
            EXPECT_EQ(f.get16(T + 56), 1u);
            std::vector<uint16_t> want = {0x31};
            if (rc.digits == 2) want.push_back(0x32);
            want.push_back(0xFFFF);
            EXPECT_EQ(texts[k].codes, want);
            ++k;
        }
        if (rc.label) {
            ASSERT_GT(texts.size(), k);
            EXPECT_EQ(texts[k].rec, T + 20);
            EXPECT_EQ(texts[k].x, rc.label_x);
            EXPECT_EQ(texts[k].y, (int16_t)top);
            EXPECT_EQ(texts[k].glyph, 0x10800u + 0x800u * rc.index);
            EXPECT_EQ(texts[k].str, 0x06071000u + rc.index);
            ++k;
        }
        EXPECT_EQ(texts.size(), k);
        // Set-up moves the state from 0 to 1 in the same run that draws; states 1 and 2 stay as
        // they were.
        EXPECT_EQ(f.get16(T + 2), rc.state == 0 ? 1u : rc.state);
    }
}

}  // namespace
