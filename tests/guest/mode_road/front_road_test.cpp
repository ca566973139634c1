// The front end's road through the kernel's translated mode manager on a test-built disc, up to the
// game: KESP_CHK checks the saves on the machine's save library (an empty saves folder) and has the
// save block defaulted; the kernel's case table routes mode 2 to the publisher logo and mode 1 to the
// developer logo, so the manager runs MOVA (START held during its fade-in only: it runs to its end)
// and VNL (START held: skipped to the title); the title's prompt takes START and its menu's first item
// A; START.BIN's player 1 moves one character right and confirms; the stage selection (free selection
// off) gives the stage; the manager writes the save and loads GAME.BIN, whose stand-in entry ends the
// run. The disc holds synthetic KESP_CHK.BIN, MOVA.BIN, VNL.BIN, TITLE.BIN and START.BIN images of
// their full sizes (holding the module data their code reads), START's background and portraits, the
// stage-title images and a stand-in GAME.BIN. The modules are activated by the hash of the disc's own
// file. Kernel code runs as translated where it is (tasks, pads, key repeat, copies, object set-up,
// colour offset, display set-up, the loads of pictures and portraits); the frame end (with the pad
// script), the save read, defaults and write, fades, sounds, the font, drawing and text are native
// stand-ins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "disc/bv_disc.h"
#include "disc/disc.h"
#include "disc/disc_fixture.h"
#include "guest/kesp_chk/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/m_0krnl/module.h"
#include "guest/mova/module.h"
#include "guest/start/module.h"
#include "guest/title/module.h"
#include "guest/vnl/module.h"
#include "harness/guest_fixture.h"
#include "machine/hle_bios.h"
#include "machine/hle_file.h"
#include "machine/hle_hooks.h"
#include "machine/hle_mem.h"
#include "machine/hle_save.h"
#include "runtime/sh2_call.h"
#include "runtime/sh2_module.h"
#include "road_util.h"

namespace {

using namespace road_util;

constexpr uint16_t B_A = 0x0004, B_START = 0x0008, B_RIGHT = 0x0080;
constexpr uint32_t FADES = 0x060C1000u;
constexpr uint32_t SAVE_DIR_REC = 0x060FF800u;  // the save write's directory record
constexpr uint32_t LOGO_COLOURS = 0x0602943Cu;  // where the logos put their colours
constexpr uint32_t LOGO_VRAM = 0x25C20000u;     // where the logos put their patterns
const uint8_t CHARACTER_IDS[5] = {3, 1, 4, 0, 2};
const uint8_t AVAILABLE[5] = {1, 1, 1, 0, 1};  // by character id: 3 may not be chosen
constexpr uint32_t STAGE_FIRST = 1;            // the stage table's value 0
constexpr uint32_t PORTRAIT = 25088;           // bytes of one portrait
const char *const BACKGROUND = "STBACK.BIN";
const char *const PORTRAITS = "STFACE.BIN";
const char *const STAGE_TITLES = "STTITLE.BIN";

// A text of 16-bit codes (the characters' codes), ended by 0.
void text16(std::vector<uint8_t> &b, uint32_t at, const char *s) {
    for (; *s != 0; ++s, at += 2) be16(b, at, (uint8_t)*s);
    be16(b, at, 0);
}

std::vector<uint8_t> pattern_image(uint32_t size, uint32_t mul, uint32_t add) {
    std::vector<uint8_t> b(size);
    for (size_t k = 0; k < b.size(); ++k) b[k] = (uint8_t)(k * mul + add);
    return b;
}

// KESP_CHK.BIN: its code reads no module data here (no screen shows); a pattern stands for the code.
std::vector<uint8_t> kesp_image() {
    return pattern_image(kesp_chk::IMAGE_END - kesp_chk::IMAGE, 3, 7);
}

// The logos: pattern and colours (colour k = base + k) at their places.
std::vector<uint8_t> logo_image(uint32_t size, uint32_t colours, uint32_t count, uint32_t base,
                                uint32_t mul) {
    std::vector<uint8_t> b = pattern_image(size, mul, 1);
    for (uint32_t k = 0; k < count; ++k) be16(b, colours - 0x06060000u + 2 * k, base + k);
    return b;
}

// TITLE.BIN: prompt, bottom line, the last item's labels, the items' texts, the stage names, the
// picture's pattern, frames and colours.
std::vector<uint8_t> title_image() {
    std::vector<uint8_t> b = pattern_image(title::IMAGE_END - title::IMAGE, 11, 3);
    auto at = [](uint32_t a) { return a - title::IMAGE; };
    text(b, at(title::PROMPT_TEXT), "PRESS START");
    text(b, at(title::BOTTOM_TEXT), "(C) 2026");
    text(b, at(title::CONTINUE_LABEL1), "ST");
    text(b, at(title::CONTINUE_LABEL2), "CR");
    const char *items[4] = {"STORY", "VERSUS", "OPTION", "CONTINUE"};
    for (uint32_t n = 0; n < 4; ++n) {
        be32(b, at(title::ITEM_TEXTS) + 4 * n, 0x06060A20u + 16 * n);
        text(b, 0x0A20 + 16 * n, items[n]);
    }
    for (uint32_t s = 0; s < 30; ++s) be32(b, at(title::STAGE_NAMES) + 4 * s, 0x06060B48u);
    text(b, 0x0B48, "STAGE");
    return b;
}

// START.BIN: character ids, file names, texts, the names' and parameter blocks' tables (base value k
// of character id = 16 x id + k + 1), the stage table (value v: stage v + 1).
std::vector<uint8_t> start_image() {
    std::vector<uint8_t> b = pattern_image(start::IMAGE_END - start::IMAGE, 5, 9);
    auto at = [](uint32_t a) { return a - start::IMAGE; };
    for (uint32_t p = 0; p < 5; ++p) be16(b, at(start::CHARACTER_IDS) + 2 * p, CHARACTER_IDS[p]);
    text(b, at(start::BACKGROUND_NAME), BACKGROUND);
    text(b, at(start::PORTRAIT_NAME), PORTRAITS);
    text16(b, at(start::CAPTION_TEXT), "SELECT");
    text16(b, at(start::JOIN_PROMPT), "PUSH START");
    text16(b, at(start::STAGE_CAPTION), "STAGE");
    text16(b, at(start::STAGE_LABEL), "NO");
    for (uint32_t v = 0; v < 30; ++v) be16(b, at(start::STAGE_TABLE) + 2 * v, 0x0100 + STAGE_FIRST + v);
    for (uint32_t i = 0; i < 2; ++i) {
        be32(b, at(start::PANEL_LABELS) + 4 * i, 0x06061900u + 16 * i);
        text16(b, 0x1900 + 16 * i, i == 0 ? "1P" : "2P");
    }
    for (uint32_t id = 0; id < 5; ++id) {
        be32(b, at(start::CHARACTER_NAMES) + 4 * id, 0x06061800u + 16 * id);
        text16(b, 0x1800 + 16 * id, "NAME");
        be32(b, at(start::PARAM_BLOCKS) + 4 * id, 0x06061A00u + 64 * id);
        for (uint32_t k = 0; k < 6; ++k) be32(b, 0x1A00 + 64 * id + 36 + 4 * k, 0xAB00 + 16 * id + k + 1);
    }
    return b;
}

// The portraits: five offsets, then portrait i filled with 0x10 + i.
std::vector<uint8_t> portraits() {
    std::vector<uint8_t> f(20, 0);
    for (uint32_t i = 0; i < 5; ++i) {
        be32(f, 4 * i, (uint32_t)f.size());
        f.resize(f.size() + PORTRAIT, (uint8_t)(0x10 + i));
    }
    return f;
}

// "mov #0,r0; rts; nop" and a byte of its own.
const std::vector<uint8_t> game_img = {0xE0, 0x00, 0x00, 0x0B, 0x00, 0x09, 0x03};

struct load_rec {
    std::string name;
    uint32_t r0, mode, title_arg, menu_reached;
};

struct front_road;
front_road *g_front = nullptr;
void game_entry(sh2_ctx *c);
const sh2_func_entry game_funcs[] = {{0x06060000, 0, game_entry}, {0, 0, nullptr}};

struct front_road {
    guest_fixture f{&m_0krnl_module};
    std::string dir, saves, saved_save_dir;
    disc_image img{};
    bv_module_fact facts_modules[6] = {{"KESP_CHK.BIN", 0}, {"MOVA.BIN", 0},  {"VNL.BIN", 0},
                                       {"TITLE.BIN", 0},    {"START.BIN", 0}, {nullptr, 0}};
    bv_disc_facts facts = {"QT-40712", "V1.002", 0, nullptr, facts_modules, 0};
    sh2_module descs[6];
    const sh2_module *desc_list[7];

    std::vector<std::string> loads;       // every file the kernel's load brought in, in order
    std::vector<load_rec> modules;        // the loads to 0x06060000 with what the manager held then
    std::vector<int> module_frames;       // frame ends while each module was the loaded one
    int saves_at_start = -1;              // files in the saves folder when START.BIN was loaded
    std::vector<uint32_t> logo_vram;      // at TITLE.BIN's load: the patterns' bytes 0, 5119, 5120, 17919
    std::vector<uint32_t> logo_colours;   // at TITLE.BIN's load: colours 0, 15, 16, 255
    std::vector<uint32_t> saved_devices;  // the save write's device
    std::vector<std::string> sounds;      // the sound requests: module and sound number
    std::vector<std::string> fades;       // the fades: module, in or out, step
    bool game_entered = false;
    uint32_t game_type = 0xFFFFFFFFu, game_mode = 0xFFFFFFFFu;
    uint32_t next_fade = FADES;
    bool moved = false;

    front_road() {
        g_front = this;
        hle_machine_reset();
        hle_hooks_install();
        f.allow_any_miss();  // untranslated zfx2 set-up: nothing the road depends on
        make_disc();
        for (const name_at &n : names)
            f.put_bytes(n.at, std::vector<uint8_t>(n.name, n.name + strlen(n.name) + 1));
        f.put_bytes(k0::NAME_TITLE_IMAGES,
                    std::vector<uint8_t>(STAGE_TITLES, STAGE_TITLES + strlen(STAGE_TITLES) + 1));
        // The case table: mode 2 the publisher logo, mode 1 the developer logo, mode 0 the intro; the
        // other modes in code order.
        const uint16_t offs[3] = {0x0460, 0x0430, 0x0400};
        for (uint32_t m = 0; m < 13; ++m)
            f.put16(k0::MODE_CASES + 2 * m, m < 3 ? offs[m] : 0x0400 + 0x30 * m);
        f.put8(k0::PAD_PLAYERS_BYTE, 1);
        for (uint32_t k = 0; k < 3; ++k) f.put16(k0::RESET_MASKS + 2 * k, 0x0700);
        f.put8(k0::TITLE_INDEX + STAGE_FIRST, 2);  // the first stage shows title picture 2
        // Old contents of the three character records.
        for (uint32_t k = 0; k < 3 * k0::CHAR_RECORD_SIZE; ++k) f.put8(k0::CHAR_RECORDS + k, 0xEE);
        // The save check on the machine's library with an empty saves folder; the save read (nothing
        // read), the defaults and the save write are stand-ins, the write through the library.
        dir = tmp_dir("frontroad");
        saves = dir + "/saves";
        run("mkdir -p '" + saves + "'");
        saved_save_dir = hle_save_dir;
        snprintf(hle_save_dir, sizeof hle_save_dir, "%s", saves.c_str());
        hle_save_install();
        f.put32(k0::BIOS_KESP_INIT, HLE_BIOS_KESP_INIT);
        f.put32(k0::BIOS_TO_BIOS, HLE_BIOS_TO_BIOS);
        f.stub(HLE_BIOS_TO_BIOS);
        const char *save_name = "BRIMVALE_01";
        for (uint32_t i = 0; i <= 11; ++i) f.put8(k0::SAVE_FILE_NAME + i, i < 11 ? (uint8_t)save_name[i] : 0);
        f.stub_ret(k0::F_06009DCC, 1);
        f.stub(k0::F_06004B1C, [this](sh2_ctx &) {
            for (uint32_t k = 0; k < 1160; ++k) f.put8(k0::SAVE_BLOCK + k, k == 1159 ? 0x5A : 0);
            f.put8(k0::DIFFICULTY, 1);
            for (uint32_t id = 0; id < 5; ++id) f.put8(k0::AVAILABLE + id, AVAILABLE[id]);
        });
        f.stub_ret(k0::F_06004E4C, 0);
        f.stub(k0::F_06009E40, [this](sh2_ctx &c) {
            for (uint32_t k = 0; k < KESP_DIR_SIZE; ++k) f.put8(SAVE_DIR_REC + k, 0);
            for (uint32_t k = 0; k < 11; ++k) f.put8(SAVE_DIR_REC + k, f.get8(k0::SAVE_FILE_NAME + k));
            f.put32(SAVE_DIR_REC + 28, 1160);
            saved_devices.push_back(f.get8(k0::SAVE_DEVICE));
            const sh2_ctx saved = c;
            c.r[4] = f.get8(k0::SAVE_DEVICE);
            c.r[5] = SAVE_DIR_REC;
            c.r[6] = k0::SAVE_BLOCK;
            c.r[7] = 0;
            sh2_run_guest(&c, f.get32(f.get32(k0::BIOS_KESP_TABLE) + 4 * KESP_SVC_WRITE));
            EXPECT_EQ(c.r[0], KESP_OK) << "the save write";
            c = saved;
        });
        f.stub(k0::F_060057F8);
        // The kernel's load, recorded around the machine's own hook.
        f.stub(k0::F_06009124, [this](sh2_ctx &c) {
            char name[64];
            hle_guest_name(c.r[4], name);
            loads.push_back(name);
            if (c.r[5] == k0::MODE_MODULE) {
                modules.push_back({name, c.r[0], f.get16(k0::MODE_WORD), f.get16(k0::TITLE_ARG),
                                   f.get8(k0::TITLE_MENU_REACHED)});
                module_frames.push_back(0);
                if (loads.back() == "START.BIN")
                    saves_at_start = run("test -z \"$(ls -A '" + saves + "')\"") == 0 ? 0 : 1;
                if (loads.back() == "TITLE.BIN")
                    for (uint32_t k : {0u, 5119u, 5120u, 17919u}) {
                        logo_vram.push_back(hle_raw_rd(LOGO_VRAM + k, 1));
                        logo_colours.push_back(f.get16(LOGO_COLOURS + 2 * (k == 5119   ? 15
                                                                           : k == 5120 ? 16
                                                                           : k         ? 255
                                                                                       : 0)));
                    }
            }
            k_loadfile(&c);
        });
        // Fades that finish at once, drawing and text as plain returns.
        for (uint32_t a : {k0::F_06009AE2, k0::F_06009B70})
            f.stub(a, [this, a](sh2_ctx &c) {
                fades.push_back(modules.back().name + (a == k0::F_06009AE2 ? " in " : " out ") +
                                std::to_string(c.r[4]));
                f.put8(next_fade + 8, 1);
                c.r[0] = next_fade;
                next_fade += 32;
            });
        for (uint32_t a : {k0::F_06005CCA, k0::F_06005D4C, k0::F_06005DC6, k0::F_06005E26, k0::F_06005E98,
                           k0::F_0600A076, k0::F_0600A19A, k0::F_0600A1EE, k0::F_0600A3E0, k0::F_0600A422,
                           k0::F_0600A49C, k0::F_0600A048, k0::F_06008714})
            f.stub(a);
        f.stub(k0::F_060084E4,
               [this](sh2_ctx &c) { sounds.push_back(modules.back().name + " " + std::to_string(c.r[4])); });
        f.stub(k0::F_060043DC, [this](sh2_ctx &) { frame_end(); });
    }
    ~front_road() {
        snprintf(hle_save_dir, sizeof hle_save_dir, "%s", saved_save_dir.c_str());
        hle_file_close_disc();
        run("rm -rf '" + dir + "'");
        g_front = nullptr;
    }

    void make_disc() {
        const std::vector<uint8_t> mova =
            logo_image(mova::IMAGE_END - mova::IMAGE, mova::COLOURS, 256, 0x1000, 3);
        const std::vector<uint8_t> vnl = logo_image(vnl::IMAGE_END - vnl::IMAGE, vnl::COLOURS, 16, 0x2000, 7);
        std::vector<uint8_t> titles(2 * k0::TITLE_PICTURE_SIZE);
        for (size_t k = 0; k < titles.size(); ++k) titles[k] = (uint8_t)(0x60 + k / k0::TITLE_PICTURE_SIZE);
        const std::vector<iso_entry> files = {
            {"KESP_CHK.BIN;1", kesp_image()},
            {"MOVA.BIN;1", mova},
            {"VNL.BIN;1", vnl},
            {"TITLE.BIN;1", title_image()},
            {"START.BIN;1", start_image()},
            {std::string(BACKGROUND) + ";1", std::vector<uint8_t>(320 * 224 * 2, 0x77)},
            {std::string(PORTRAITS) + ";1", portraits()},
            {std::string(STAGE_TITLES) + ";1", titles},
            {"GAME.BIN;1", game_img},
        };
        write_bytes(dir + "/data.bin", wrap_2352(iso_build(files, "SYS QT-40712 V1.002")));
        write_text(dir + "/disc.cue", "FILE data.bin BINARY\n TRACK 01 MODE1/2352\n  INDEX 01 00:00:00\n");
        ASSERT_EQ(disc_open(&img, (dir + "/disc.cue").c_str()), 0);
        ASSERT_EQ(disc_read_root(&img), 0);
        hle_file_use_image(&img);
        hle_file_install();
        const sh2_module *translated[5] = {&kesp_chk_module, &mova_module, &vnl_module, &title_module,
                                           &start_module};
        for (int i = 0; i < 5; ++i) {
            uint64_t h = 0;
            int from_disc = 0;
            ASSERT_EQ(bv_disc_module_hash(&hle_disc, &facts, translated[i]->name, &h, &from_disc), 0);
            EXPECT_EQ(from_disc, 1);
            descs[i] = *translated[i];
            descs[i].hash = h;
        }
        descs[5] = {"GAME.BIN", 0x06060000, (uint32_t)game_img.size(),
                    sh2_fnv1a64(game_img.data(), game_img.size()), game_funcs};
        for (int i = 0; i < 6; ++i) desc_list[i] = &descs[i];
        desc_list[6] = nullptr;
        sh2_overlay_register(desc_list);
    }

    // The frame end: the pad update leaves player 0's record with the script's word for the next frame
    // (held, newly pressed and changed alike). MOVA: START held for its first 20 frames (its fade-in);
    // VNL: START held; the title: START while the prompt blinks, A on the menu; START.BIN: RIGHT once
    // player 1 chooses, then START.
    void frame_end() {
        if (module_frames.empty()) return;
        const int n = module_frames.back()++;
        const std::string &m = modules.back().name;
        uint16_t w = 0;
        if (m == "MOVA.BIN") {
            w = n < 20 ? B_START : 0;
        } else if (m == "VNL.BIN") {
            w = B_START;
        } else if (m == "TITLE.BIN") {
            const uint32_t s = f.get16(title::STATE);
            w = s == 6 ? B_START : s == 12 ? B_A : 0;
        } else if (m == "START.BIN") {
            const uint32_t p1 = f.get32(start::PLAYER_TASKS);
            if (f.get16(start::INPUT_ON) == 1 && f.get16(p1 + 2) == 4) {
                w = moved ? B_START : B_RIGHT;
                moved = true;
            }
        }
        f.put8(k0::PAD_RAW_TABLE, 1);
        for (uint32_t off : {2u, 4u, 6u}) f.put16(k0::PAD_RAW_TABLE + off, w);
    }
};

// GAME.BIN's stand-in: records what the manager set and ends the run.
void game_entry(sh2_ctx *c) {
    g_front->game_entered = true;
    g_front->game_type = g_front->f.get8(k0::GAME_TYPE);
    g_front->game_mode = g_front->f.get16(k0::MODE_WORD);
    c->next = GT_BAD_RETURN;  // the manager hands NEXT on and returns
}

TEST(ModeRoad, SaveCheckLogosTitleAndCharacterUpToTheGame) {
    front_road t;
    if (testing::Test::HasFatalFailure()) return;
    t.f.run_raw(0x0600443C);
    ASSERT_TRUE(t.game_entered);

    EXPECT_EQ(t.loads,
              (std::vector<std::string>{"KESP_CHK.BIN", "MOVA.BIN", "VNL.BIN", "TITLE.BIN", "START.BIN",
                                        BACKGROUND, PORTRAITS, STAGE_TITLES, "GAME.BIN"}));
    // The mode words the manager held at each module's load, and the result before it: mode 2 after
    // the save check, MOVA's 0 gives mode 1, VNL's 1 the title with argument 1, the title's first item
    // (1) mode 8, START.BIN's two 0s mode 9.
    ASSERT_EQ(t.modules.size(), 6u);
    constexpr uint32_t ANY =
        0xFFFFFFFFu;  // the save check's result is not kept, nor R0 after the kernel calls
    const uint32_t want[6][4] = {{0, ANY, 0, 0}, {2, ANY, 0, 0}, {1, 0, 0, 0},
                                 {3, 1, 1, 0},   {8, 1, 1, 1},   {9, ANY, 1, 1}};
    for (size_t i = 1; i < 6; ++i) {
        const load_rec &r = t.modules[i];
        EXPECT_EQ(r.mode, want[i][0]) << r.name;
        if (want[i][1] != ANY) {
            EXPECT_EQ(r.r0, want[i][1]) << r.name << ": the result before";
        }
        EXPECT_EQ(r.title_arg, want[i][2]) << r.name;
        EXPECT_EQ(r.menu_reached, want[i][3]) << r.name;
    }
    EXPECT_EQ(t.game_mode, 9u);
    EXPECT_EQ(t.game_type, 0u);

    // The save check: no screen, nothing read, the defaults; the device and the save kept on.
    std::vector<uint32_t> kesp_calls;
    for (const call_rec &k : t.f.calls)
        if (k.addr == k0::F_06009DCC || k.addr == k0::F_06004B1C || k.addr == k0::F_06004E4C ||
            k.addr == HLE_BIOS_TO_BIOS)
            kesp_calls.push_back(k.addr);
    EXPECT_EQ(kesp_calls, (std::vector<uint32_t>{k0::F_06009DCC, k0::F_06004B1C}));
    EXPECT_EQ(t.f.get8(k0::SAVE_DEVICE), 0u);
    EXPECT_EQ(t.f.get8(k0::SAVE_ENABLED), 1u);

    // The logos: MOVA ran its whole course (START in its fade-in not looked at), VNL ended its hold on
    // START (the frames of the screens and the two of the display set-up before the return); each left
    // its colours and pattern (VNL's over MOVA's start).
    ASSERT_EQ(t.module_frames.size(), 6u);
    EXPECT_EQ(t.module_frames[1], 199 + 2) << "MOVA's frames";
    EXPECT_EQ(t.module_frames[2], 56 + 2) << "VNL's frames";
    EXPECT_EQ(t.logo_colours, (std::vector<uint32_t>{0x2000, 0x200F, 0x1010, 0x10FF}));
    auto byte_of = [](uint32_t off, uint32_t mul) {
        return (uint32_t)(uint8_t)((vnl::PATTERN - vnl::IMAGE + off) * mul + 1);
    };
    const uint32_t mova_at = mova::PATTERN - mova::IMAGE;
    EXPECT_EQ(t.logo_vram,
              (std::vector<uint32_t>{byte_of(0, 7), byte_of(5119, 7), (uint8_t)((mova_at + 5120) * 3 + 1),
                                     (uint8_t)((mova_at + 17919) * 3 + 1)}));

    // The sounds: the title's START and confirm, the selection's move and confirm.
    EXPECT_EQ(t.sounds,
              (std::vector<std::string>{"TITLE.BIN 1", "TITLE.BIN 1", "START.BIN 0", "START.BIN 1"}));
    // The fades: the title's quick fade-in (entry kind 1) and its fade after a choice, the selection's.
    EXPECT_EQ(t.fades, (std::vector<std::string>{"TITLE.BIN in 16", "TITLE.BIN out 16", "START.BIN in 16",
                                                 "START.BIN out 16"}));
    // The title: the first item confirmed on pad 0; its picture over the logos' in VRAM.
    EXPECT_EQ(t.f.get8(k0::CONFIRM_PAD), 0u);
    EXPECT_EQ(t.f.get16(k0::TITLE_CURSOR), 0u);
    EXPECT_EQ(hle_raw_rd(LOGO_VRAM, 1), (uint8_t)((title::PICTURE_PATTERN - title::IMAGE) * 11 + 3));

    // START.BIN: player 1 started on position 1 (id 3 may not be chosen), moved right to id 4 and
    // confirmed; player 2 never joined; the stage selection (free selection off) took the first stage,
    // leaving the companion's slot unused and its record at level 50.
    EXPECT_EQ(t.f.get_bytes(k0::MATCH_ID, 3), (std::vector<uint8_t>{0xFF, 4, 0xFF}));
    EXPECT_EQ(t.f.get8(k0::STAGE_NUMBER), STAGE_FIRST);
    std::vector<uint8_t> rec1(k0::CHAR_RECORD_SIZE, 0xEE), rec0(k0::CHAR_RECORD_SIZE, 0xEE);
    for (uint32_t k = 0; k < 4; ++k) rec1[k] = 0;
    rec1[14] = 1;
    for (uint32_t k = 0; k < 6; ++k) rec1[15 + k] = (uint8_t)(16 * 4 + k + 1);
    for (uint32_t k = 21; k <= 32; ++k) rec1[k] = 0;
    rec0[14] = 50;
    for (uint32_t k = 15; k <= 20; ++k) rec0[k] = 0;
    rec0[21] = 10;
    for (uint32_t k = 22; k <= 26; ++k) rec0[k] = 8;
    for (uint32_t k = 27; k <= 32; ++k) rec0[k] = 0;
    EXPECT_EQ(t.f.get_bytes(k0::CHAR_RECORDS, k0::CHAR_RECORD_SIZE), rec0) << "record 0";
    EXPECT_EQ(t.f.get_bytes(k0::CHAR_RECORDS + k0::CHAR_RECORD_SIZE, k0::CHAR_RECORD_SIZE), rec1)
        << "record 1";
    EXPECT_EQ(t.f.get_bytes(k0::CHAR_RECORDS + 2 * k0::CHAR_RECORD_SIZE, k0::CHAR_RECORD_SIZE),
              std::vector<uint8_t>(k0::CHAR_RECORD_SIZE, 0xEE))
        << "record 2";
    EXPECT_EQ(t.f.get8(k0::CONTINUES_LEFT), 9u) << "difficulty 1";
    // The module's files: the portraits back to back in VRAM, the stage's title picture 2.
    for (uint32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(t.f.get32(start::PORTRAIT_VRAM + 4 * i), 0x25C60000u + PORTRAIT * i);
        EXPECT_EQ(hle_raw_rd(0x25C60000u + PORTRAIT * i, 1), 0x10 + i);
        EXPECT_EQ(hle_raw_rd(0x25C60000u + PORTRAIT * i + PORTRAIT - 1, 1), 0x10 + i);
    }
    EXPECT_EQ(hle_raw_rd(k0::TITLE_PICTURE, 1), 0x61u);
    EXPECT_EQ(hle_raw_rd(k0::TITLE_PICTURE + k0::TITLE_PICTURE_SIZE - 1, 1), 0x61u);

    // The save file: none while the front end ran; the manager's write before the game holds the
    // defaulted block, read back through the library.
    EXPECT_EQ(t.saves_at_start, 0);
    EXPECT_EQ(t.saved_devices, std::vector<uint32_t>{0});
    EXPECT_TRUE(file_exists(t.saves + "/BRIMVALE_01.bin"));
    const std::vector<uint8_t> block = t.f.get_bytes(k0::SAVE_BLOCK, 1160);
    EXPECT_EQ(block[1159], 0x5A);
    for (uint32_t k = 0; k < 1160; ++k) t.f.put8(0x060F0000u + k, 0);
    sh2_ctx r = t.f.c;
    r.r[4] = 0;
    r.r[5] = k0::SAVE_FILE_NAME;
    r.r[6] = 0x060F0000u;
    sh2_run_guest(&r, t.f.get32(t.f.get32(k0::BIOS_KESP_TABLE) + 4 * KESP_SVC_READ));
    EXPECT_EQ(r.r[0], KESP_OK);
    EXPECT_EQ(t.f.get_bytes(0x060F0000u, 1160), block);
}

}  // namespace
