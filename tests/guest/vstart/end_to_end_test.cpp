// The versus start module end to end: a synthetic VSTART.BIN loaded at 0x06060000 and activated by
// its hash, the kernel's task table, task runner, pad-record, key-repeat, random and run-time routines
// native, the pads scripted and the fades lasting 16 frames; the main routine runs the menu, the slot
// selection, the point distribution and the stage choice to a match set-up of the first kind, with
// no call reaching the interpreter.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/m_0krnl/module.h"
#include "guest/vstart/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2.h"

namespace {

constexpr uint32_t FADES = 0x060A8000u;   // fade blocks, 32 bytes apart
constexpr uint32_t PARAMS = 0x060A0000u;  // the characters' parameter blocks
constexpr uint32_t FILE = 0x00200000u;    // the selection data file
constexpr uint32_t START = 0x0008, A = 0x0004, RIGHT = 0x0080;

uint32_t row(uint32_t r) {
    return k0::SLOT_SELECTION + 12 * r;
}
uint32_t cursor_field(const guest_fixture &f, uint32_t player, uint32_t off) {
    return f.get16(f.get32(vst::SELECT_SLOTS + 4 * player) + off);
}

// One scripted press: when `ready` holds at a frame end, `player` has `buttons` newly pressed for the
// next frame (and held in it).
struct press {
    const char *what;
    std::function<bool(const guest_fixture &)> ready;
    uint32_t player;
    uint16_t buttons;
};

struct e2e_rig {
    guest_fixture f{nullptr};
    sh2_module vstart = vstart_module;
    std::vector<press> script;
    size_t step = 0;
    int frames = 0, fades = 0;
    std::vector<int> fade_start;
    uint16_t newly[6] = {};

    // The module image: zeros but for the data the routines read by address.
    void load_image() {
        std::vector<uint8_t> image(vstart.size, 0);
        auto put16i = [&](uint32_t a, uint32_t v) {
            image[a - vst::IMAGE] = (uint8_t)(v >> 8);
            image[a - vst::IMAGE + 1] = (uint8_t)v;
        };
        auto put32i = [&](uint32_t a, uint32_t v) {
            put16i(a, v >> 16);
            put16i(a + 2, v & 0xFFFF);
        };
        const uint32_t targets[13] = {0x06060B4A, 0x06060BA8, 0x06060BC0, 0x06060BD4, 0x06060BDE,
                                      0x06060C30, 0x06060C36, 0x06060CCC, 0x06060CD6, 0x06060E5C,
                                      0x06060E70, 0x06060E8A, 0x0606128E};
        for (uint32_t s = 0; s < 13; ++s)
            put16i(vst::SELECT_SWITCH + 2 * s, targets[s] - vst::SELECT_SWITCH_BASE);
        const uint16_t edit[10] = {28, 38, 172, 182, 584, 594, 730, 740, 946, 956};
        for (uint32_t k = 0; k < 10; ++k) put16i(0x06061C54u + 2 * k, edit[k]);
        for (uint32_t id = 0; id < 64; ++id) {
            put32i(vst::CHAR_PARAMS + 4 * id, PARAMS + 64 * id);
            put32i(vst::ID_FILE_NAMES + 4 * id, 0x06072800u + 16 * id);
            image[vst::ID_CPU_BYTE + id - vst::IMAGE] = (uint8_t)(0x40 + id);
        }
        vstart.hash = sh2_fnv1a64(image.data(), image.size());
        f.put_bytes(vst::IMAGE, image);
        const sh2_module *list[] = {&vstart, nullptr};
        sh2_overlay_register(list);
        sh2_overlay_loaded("VSTART.BIN", vst::IMAGE, vstart.size);
    }

    e2e_rig() {
        sh2_test_install(&m_0krnl_module);
        load_image();
        // kernel data: the grid's ids (cell g holds id 50 - g), all available, every stage open
        for (uint32_t g = 0; g < 45; ++g) {
            f.put16(k0::SOUND_SET_INDEX + 2 * g, 50 - g);
            f.put16(k0::ENTRY_INVERSE + 2 * (50 - g), g);
            f.put8(k0::AVAILABLE + 50 - g, 1);
        }
        for (uint32_t i = 0; i < 9; ++i) f.put8(k0::STAGE_AVAILABLE + i, 1);
        for (uint32_t id = 0; id < 64; ++id)
            for (uint32_t i = 0; i < 6; ++i) f.put32(PARAMS + 64 * id + 36 + 4 * i, 2 + i);
        // the mode manager's reset of the per-slot arrays
        for (uint32_t s = 0; s < 32; ++s) f.put8(k0::MATCH_ID + s, 0xFF);
        // the stored selection: row 0 random cell, automatic letter, random kind, level 13; row 2 cell
        // 3, letter B, even kind, level 20; the other rows out
        f.put16(row(0) + vst::SEL_GRID, 47);
        f.put16(row(0) + vst::SEL_VARIANT, 1);
        f.put16(row(0) + vst::SEL_LETTER, 6);
        f.put8(row(0) + vst::SEL_KIND, 1);
        f.put16(row(0) + vst::SEL_LEVEL, 13);
        f.put16(row(2) + vst::SEL_MODE, 2);  // joining sets mode 1
        f.put16(row(2) + vst::SEL_GRID, 3);
        f.put16(row(2) + vst::SEL_LETTER, 1);
        f.put8(row(2) + vst::SEL_KIND, 0);
        f.put16(row(2) + vst::SEL_LEVEL, 20);
        for (uint32_t r : {1u, 3u, 4u, 5u}) f.put16(row(r) + vst::SEL_GRID, 47);

        // display, loading and drawing services: nothing to model
        for (uint32_t a :
             {k0::F_0600A3E0, k0::F_0600A048, k0::F_06007128, k0::F_06004270, k0::F_060060E8, k0::F_06006314,
              k0::F_0600626A, k0::F_06006276, k0::F_060071D4, k0::F_0600413A, k0::F_060098F4, k0::F_06009908,
              k0::F_06005E26, k0::F_06005DC6, k0::F_06005D4C, k0::F_06005E98, k0::F_0600A076, k0::F_0600A422,
              k0::F_06005C82, k0::F_06005C04, k0::F_06005CCA, k0::F_06007DBA, k0::F_060084E4, k0::F_06005BE0})
            f.stub(a);
        f.stub_ret(k0::F_0600A19A, 4);
        f.stub_ret(k0::F_0600A1EE, 1);
        f.stub_ret(k0::F_06007FF4, 0);
        f.stub_ret(k0::F_060090D2, 0x20000);
        f.stub(k0::F_06009124, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[5], FILE);
            f.put32(FILE, 0x100);
            f.put32(FILE + 4, 0x200);
            f.put32(FILE + 8, 0x40);
            c.r[0] = 0x1000;
        });
        auto fade = [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 16u);
            c.r[0] = FADES + 32 * fades++;
            fade_start.push_back(frames);
        };
        f.stub(k0::F_06009AE2, fade);
        f.stub(k0::F_06009B70, fade);
        f.stub(k0::F_06007EAC, [this](sh2_ctx &c) {
            uint32_t buf = f.get32(c.r[15]), held = 0;
            if (c.r[4] >= 12)
                for (uint16_t w : newly) held |= w;
            else
                held = newly[c.r[4]];
            f.put16(buf, 0x0100);
            f.put16(buf + 2, held);
            f.put16(buf + 4, held);
            f.put16(buf + 6, held);
        });
        f.stub(k0::F_06007F68, [this](sh2_ctx &c) {
            uint32_t v = 0;
            if (c.r[4] >= 12)
                for (uint16_t w : newly) v |= w;
            else
                v = newly[c.r[4]];
            c.r[0] = v;
        });
        f.stub(k0::F_060043DC, [this](sh2_ctx &) { frame_end(); });
        f.put16(k0::VS_MENU_ROW, 0);
    }

    void frame_end() {
        ++frames;
        for (int k = 0; k < fades; ++k)
            if (frames - fade_start[k] >= 16) f.put8(FADES + 32 * k + 8, 1);
        for (uint16_t &w : newly) w = 0;
        if (step < script.size() && script[step].ready(f)) {
            newly[script[step].player] = script[step].buttons;
            ++step;
        }
    }
};

TEST(VstartEndToEnd, MatchOfTheFirstKind) {
    e2e_rig k;
    auto sel = [](uint32_t s) {
        return [s](const guest_fixture &f) { return f.get16(vst::SELECT_STATE) == s; };
    };
    auto cur = [](uint32_t p, uint32_t off, uint32_t v) {
        return [p, off, v](const guest_fixture &f) {
            return f.get16(vst::SELECT_STATE) == 4 && cursor_field(f, p, off) == v;
        };
    };
    k.script = {
        {"player 2 confirms row 0", [](const guest_fixture &f) { return f.get16(vst::MENU_STATE) == 4; }, 2,
         START},
        {"player 2 to column 1", cur(2, vst::CUR_STATE, 4), 2, RIGHT},
        {"player 2 opens the grid", cur(2, vst::CUR_COLUMN, 1), 2, A},
        {"player 2 picks cell 3", cur(2, vst::CUR_STATE, 6), 2, A},
        {"player 0 joins", cur(2, vst::CUR_STATE, 4), 0, START},
        {"player 0 ready", cur(0, vst::CUR_STATE, 4), 0, START},
        {"player 2 ready", cur(0, vst::CUR_STATE, 8), 2, START},
        {"yes", sel(8), 1, A},
        {"stage: RIGHT", [](const guest_fixture &f) { return f.get16(vst::CHOICE_STATE) == 4; }, 1, RIGHT},
        {"stage: RIGHT again", [](const guest_fixture &f) { return f.get16(vst::CHOICE_CURSOR) == 1; }, 1,
         RIGHT},
        {"stage: confirm", [](const guest_fixture &f) { return f.get16(vst::CHOICE_CURSOR) == 2; }, 1, A},
    };
    // the random character (cell 100 % 45 = 10: id 40), then the random kind's five draws (m = 5)
    k.f.random_script({100, 7, 9, 5, 14, 3});
    k.f.run(0x06060000);
    EXPECT_EQ(k.step, k.script.size())
        << "stalled before: " << (k.step < k.script.size() ? k.script[k.step].what : "");
    EXPECT_EQ(k.f.c.r[0], 1u);
    EXPECT_EQ(k.f.draws(), 6);
    EXPECT_EQ(k.f.get8(k0::CONFIRM_PAD), 2u);
    EXPECT_EQ(k.f.get8(k0::STAGE_NUMBER), 2u);
    EXPECT_EQ(k.f.get16(row(2) + vst::SEL_VARIANT), 2u);  // A
    EXPECT_EQ(k.f.get16(row(0) + vst::SEL_MODE), 1u);
    EXPECT_EQ(k.f.get16(row(2) + vst::SEL_MODE), 1u);
    const uint32_t ids[6] = {40, 0xFF, 47, 0xFF, 0xFF, 0xFF};
    const uint32_t letters[6] = {4, 0, 2, 0, 0, 0};  // slot 0's automatic letter after B: D
    const uint32_t palettes[6] = {16, 0, 32, 0, 0, 0};
    for (uint32_t s = 0; s < 6; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        EXPECT_EQ(k.f.get8(k0::MATCH_ID + s), ids[s]);
        EXPECT_EQ(k.f.get8(k0::MATCH_LETTER + s), letters[s]);
        EXPECT_EQ(k.f.get16(k0::MATCH_PALETTE + 2 * s), palettes[s]);
        EXPECT_EQ(k.f.get8(k0::MATCH_CPU + s), 0u);
    }
    EXPECT_EQ(k.f.get8(k0::CHAR_RECORDS + 14), 13u);
    EXPECT_EQ(k.f.get8(k0::CHAR_RECORDS + 72 + 14), 20u);
    // slot 0 random: 7 % 5, 9 % 5, 5 % 5, 14 % 5, 3 % 5 (only 3 left), then the rest
    EXPECT_EQ(k.f.get_bytes(k0::CHAR_RECORDS + 21, 6), (std::vector<uint8_t>{2, 4, 0, 4, 3, 0}));
    // slot 2 even: 20 / 6 = 3 on five, 5 on the last
    EXPECT_EQ(k.f.get_bytes(k0::CHAR_RECORDS + 72 + 21, 6), (std::vector<uint8_t>{3, 3, 3, 3, 3, 5}));
    EXPECT_EQ(k.f.get_bytes(k0::CHAR_RECORDS + 72 + 15, 6), (std::vector<uint8_t>{2, 3, 4, 5, 6, 7}));
}

}  // namespace

namespace {

int g_vs_calls = 0;
void vs_routine(sh2_ctx *c) {
    ++g_vs_calls;
    sh2_return(c);
}

TEST(VstartEndToEnd, ActiveByHashAndTheTallyRoutineDespiteAVersusOverride) {
    e2e_rig k;
    EXPECT_TRUE(sh2_overlay_is_active(&k.vstart));
    sh2_override_module("VS.BIN", vst::F_060653F0, vs_routine);
    g_vs_calls = 0;
    k.f.put16(vst::TALLY_STATE, 12);  // the idle state: R0 = 0
    k.f.run(vst::F_060653F0);
    EXPECT_EQ(g_vs_calls, 0);
    EXPECT_EQ(k.f.c.r[0], 0u);
}

}  // namespace
