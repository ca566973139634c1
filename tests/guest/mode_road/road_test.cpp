// The boot's road through the kernel's translated mode manager on a test-built disc: the kernel's file
// load (the machine's hook over the disc image) brings each module file to 0x06060000 and the runtime
// activates the translated modules by the hash of the disc's own file, as the wiring does. The disc
// holds synthetic KESP_CHK.BIN, DEMO.BIN and OPTION.BIN images of their full sizes (holding the module
// data their code reads), a stand-in TITLE.BIN (a native entry that reports) and a small movie.
// KESP_CHK checks the saves on the machine's save library (an empty saves folder); the manager goes on
// to mode 2, where DEMO plays the movie read through the kernel's stream open and the machine's vrn
// hooks; TITLE answers 4, so the manager runs OPTION, whose top menu and options screen change one row
// with a pad script; the second TITLE entry ends the run. Kernel code runs as translated where it is
// (the task table and its pass, the pad readers and key repeat, the stream open and close, the DMA copy
// on the machine's on-chip controller, the transfer list, the run-time helpers), and so do the
// machine's transfer-list kick and save library; the frame end (with the pad update from a script),
// the save read and defaults, fades, drawing and text and the routines of both modules' second halves
// are small native stand-ins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "disc/bv_disc.h"
#include "disc/disc.h"
#include "disc/disc_fixture.h"
#include "guest/demo/module.h"
#include "guest/kesp_chk/module.h"
#include "guest/m_0krnl/module.h"
#include "guest/option/module.h"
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

constexpr uint32_t DATA = 0x800;  // the movie header's length: the chunks follow
constexpr uint32_t FADES = 0x060C1000u;
constexpr uint16_t B_A = 0x0004, B_START = 0x0008, B_RIGHT = 0x0080;
const char *const MOVIE = "INTRO.FLM";
// Kernel data: the word that points at the sound driver's host area (its byte 3 is the output mode
// row 6 of the options screen shows), and a host area of our own.
constexpr uint32_t SOUND_AREA = 0x0604742Cu, SOUND_HOST = 0x060FD000u;

struct chunk {
    uint32_t size, stamp;  // stamp 0xFFFFFFFF: a PCM chunk
};
const std::vector<chunk> chunks = {{0x800, 0xFFFFFFFFu}, {0x400, 0}, {0x800, 0xFFFFFFFFu},
                                   {0x400, 1},           {0x400, 2}, {0x400, 3}};

// The movie file: header (magic, raw video, 320 x 224, 16-bit mono PCM at 22050 Hz, stamps in
// frames), chunk table, chunks (chunk i filled with 0xA0 + i).
std::vector<uint8_t> movie() {
    std::vector<uint8_t> f(DATA, 0);
    be32(f, 0, demo::MAGIC_FILM);
    be32(f, 4, DATA);
    be32(f, 24, demo::RAW_VIDEO);
    be32(f, 28, 224);
    be32(f, 32, 320);
    f[36] = 16;
    f[37] = 1;
    f[38] = 16;
    be32(f, 40, 22050u << 16);
    be32(f, 56, 60);
    be32(f, 60, (uint32_t)chunks.size());
    uint32_t off = 0;
    for (size_t i = 0; i < chunks.size(); ++i) {
        be32(f, 64 + 16 * (uint32_t)i, off);
        be32(f, 68 + 16 * (uint32_t)i, chunks[i].size);
        be32(f, 72 + 16 * (uint32_t)i, chunks[i].stamp);
        be32(f, 76 + 16 * (uint32_t)i, 1);
        off += chunks[i].size;
        f.resize(DATA + off, (uint8_t)(0xA0 + i));
    }
    return f;
}

// DEMO.BIN as the code reads it: the intro states' offsets, the movie's name, the library's text and
// the slots' bit masks; the rest is a pattern standing for the code.
std::vector<uint8_t> demo_image() {
    std::vector<uint8_t> b(demo::IMAGE_END - demo::IMAGE);
    for (size_t k = 0; k < b.size(); ++k) b[k] = (uint8_t)(k * 7 + 1);
    const uint16_t offs[10] = {30, 54, 74, 120, 140, 220, 236, 368, 374, 398};
    for (uint32_t k = 0; k < 10; ++k) be16(b, demo::STATE_TABLE - demo::IMAGE + 2 * k, offs[k]);
    memset(&b[demo::MOVIE_NAME - demo::IMAGE], 0, 12);
    text(b, demo::MOVIE_NAME - demo::IMAGE, MOVIE);
    memset(&b[demo::LIB_TEXT_SRC - demo::IMAGE], 0, 32);
    text(b, demo::LIB_TEXT_SRC - demo::IMAGE, "movie library");
    for (uint32_t i = 0; i < 32; ++i) be32(b, demo::SLOT_BITS - demo::IMAGE + 4 * i, 1u << i);
    return b;
}

// OPTION.BIN: its code reads nothing on this road but the texts it hands to the (stand-in) drawing.
std::vector<uint8_t> option_image() {
    std::vector<uint8_t> b(opt::IMAGE_END - opt::IMAGE);
    for (size_t k = 0; k < b.size(); ++k) b[k] = (uint8_t)(k * 13 + 5);
    text(b, opt::MENU_FOOTER - opt::IMAGE, "SELECT");
    text(b, opt::SCREEN_FOOTER - opt::IMAGE, "OPTIONS");
    text(b, opt::LEAVE_LABEL - opt::IMAGE, "EXIT");
    return b;
}

struct road;
road *g_road = nullptr;
void title_entry(sh2_ctx *c);
const sh2_func_entry title_funcs[] = {{0x06060000, 0, title_entry}, {0, 0, nullptr}};
// "mov #0,r0; rts; nop" and a byte of its own.
const std::vector<uint8_t> title_img = {0xE0, 0x00, 0x00, 0x0B, 0x00, 0x09, 0x02};

// KESP_CHK.BIN: its code reads no module data; a pattern stands for the code.
std::vector<uint8_t> kesp_image() {
    std::vector<uint8_t> b(kesp_chk::IMAGE_END - kesp_chk::IMAGE);
    for (size_t k = 0; k < b.size(); ++k) b[k] = (uint8_t)(k * 3 + 7);
    return b;
}

struct road {
    guest_fixture f{&m_0krnl_module};
    std::string dir;
    disc_image img{};
    bv_module_fact facts_modules[4] = {{"OPTION.BIN", 0}, {"DEMO.BIN", 0}, {"KESP_CHK.BIN", 0}, {nullptr, 0}};
    bv_disc_facts facts = {"QT-40712", "V1.002", 0, nullptr, facts_modules, 0};
    sh2_module descs[4];
    const sh2_module *desc_list[5];

    // What the road saw.
    std::vector<std::string> loads;    // files the kernel's load brought in, in order
    std::vector<uint32_t> results;     // R0 the manager held at each load after the first (the result before)
    std::vector<uint32_t> title_args;  // R4 of each TITLE entry
    std::string saves, saved_save_dir;
    uint32_t samples_written = 0;  // the intro's PCM count when the title followed it

    // DEMO's stand-ins' records.
    uint32_t vblank_in = 0;
    int frames = 0;
    std::vector<int> picture_frames;
    std::vector<uint32_t> due_times, copied;
    std::vector<int32_t> offsets;
    int pcm_starts = 0, pcm_stops = 0;
    std::vector<std::vector<uint32_t>> shown;   // video memory's first, last and next byte of the picture
    std::vector<bool> kicked;                   // list A emptied by the kick
    std::vector<std::vector<uint32_t>> queued;  // transfer list A: destination, source, bytes

    std::vector<uint32_t> allocated;  // handlers of the task runs the kernel's allocator handed out
    sh2_fn kernel_alloc = nullptr;

    // OPTION's stand-ins' records.
    std::vector<uint16_t> script;
    size_t script_at = 0;
    uint32_t next_fade = FADES;
    int option_frames = 0;

    uint32_t S() const { return f.get32(demo::SLOT_TABLE); }
    uint32_t C() const { return S() + demo::CONTROL; }

    road() {
        g_road = this;
        hle_machine_reset();
        f.allow_any_miss();  // untranslated drawing and text: nothing the road depends on
        make_disc();
        for (const name_at &n : names)
            f.put_bytes(n.at, std::vector<uint8_t>(n.name, n.name + strlen(n.name) + 1));
        for (uint32_t m = 0; m < 13; ++m) f.put16(k0::MODE_CASES + 2 * m, 0x0400 + 0x30 * m);  // code order
        // Kernel data the translated kernel code reads: the copy ladder's table, the sound driver's
        // host area, one player in use, the soft-reset masks.
        for (uint32_t n = 0; n <= 64; n += 4) f.put32(k0::COPY_TABLE + n, k0::COPY_LADDER_END - n);
        f.put32(SOUND_AREA, SOUND_HOST);
        f.put8(k0::PAD_PLAYERS_BYTE, 1);
        for (uint32_t k = 0; k < 3; ++k) f.put16(k0::RESET_MASKS + 2 * k, 0x0700);  // X, Y, Z with START
        // The save check: the machine's save library on an empty saves folder of the test; the save
        // read (nothing read) and the defaults are stand-ins.
        saves = dir + "/saves";
        run("mkdir -p '" + saves + "'");
        saved_save_dir = hle_save_dir;
        snprintf(hle_save_dir, sizeof hle_save_dir, "%s", saves.c_str());
        hle_save_install();
        f.put32(k0::BIOS_KESP_INIT, HLE_BIOS_KESP_INIT);
        f.put32(k0::BIOS_TO_BIOS, HLE_BIOS_TO_BIOS);
        f.stub(HLE_BIOS_TO_BIOS);
        f.stub_ret(k0::F_06009DCC, 1);
        f.stub(k0::F_06004B1C);
        f.stub_ret(k0::F_06004E4C, 0);
        const char *save_name = "BRIMVALE_01";
        for (uint32_t i = 0; i <= 11; ++i) f.put8(k0::SAVE_FILE_NAME + i, i < 11 ? (uint8_t)save_name[i] : 0);
        sh2_override(k0::F_060095D8, k_dma_kick);  // the machine's transfer-list kick
        // The kernel's task allocator (a leaf), recorded around it; the task table, its clear and the
        // per-frame task pass are the kernel's own.
        kernel_alloc = sh2_slot_fn(k0::F_06009478);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            allocated.push_back(c.r[7]);
            kernel_alloc(&c);
        });
        // The kernel's load, recorded around the machine's own hook.
        f.stub(k0::F_06009124, [this](sh2_ctx &c) {
            char name[64];
            hle_guest_name(c.r[4], name);
            if (!loads.empty()) results.push_back(c.r[0]);
            loads.push_back(name);
            k_loadfile(&c);
        });
        demo_stand_ins();
    }
    ~road() {
        snprintf(hle_save_dir, sizeof hle_save_dir, "%s", saved_save_dir.c_str());
        hle_file_close_disc();
        run("rm -rf '" + dir + "'");
        g_road = nullptr;
    }

    // The disc: one MODE1/2352 data track with the four module files and the movie. The translated
    // modules' hashes come from their files on it.
    void make_disc() {
        dir = tmp_dir("moderoad");
        const std::vector<iso_entry> files = {
            {"KESP_CHK.BIN;1", kesp_image()},     {"DEMO.BIN;1", demo_image()},
            {"TITLE.BIN;1", title_img},           {"OPTION.BIN;1", option_image()},
            {std::string(MOVIE) + ";1", movie()},
        };
        write_bytes(dir + "/data.bin", wrap_2352(iso_build(files, "SYS QT-40712 V1.002")));
        write_text(dir + "/disc.cue", "FILE data.bin BINARY\n TRACK 01 MODE1/2352\n  INDEX 01 00:00:00\n");
        ASSERT_EQ(disc_open(&img, (dir + "/disc.cue").c_str()), 0);
        ASSERT_EQ(disc_read_root(&img), 0);
        hle_file_use_image(&img);
        hle_file_install();
        uint64_t h_option = 0, h_demo = 0, h_kesp = 0;
        int from_disc = 0;
        ASSERT_EQ(bv_disc_module_hash(&hle_disc, &facts, "OPTION.BIN", &h_option, &from_disc), 0);
        EXPECT_EQ(from_disc, 1);
        ASSERT_EQ(bv_disc_module_hash(&hle_disc, &facts, "DEMO.BIN", &h_demo, &from_disc), 0);
        ASSERT_EQ(bv_disc_module_hash(&hle_disc, &facts, "KESP_CHK.BIN", &h_kesp, &from_disc), 0);
        descs[0] = option_module;
        descs[0].hash = h_option;
        descs[1] = demo_module;
        descs[1].hash = h_demo;
        descs[2] = kesp_chk_module;
        descs[2].hash = h_kesp;
        descs[3] = {"TITLE.BIN", 0x06060000, (uint32_t)title_img.size(),
                    sh2_fnv1a64(title_img.data(), title_img.size()), title_funcs};
        for (int i = 0; i < 4; ++i) desc_list[i] = &descs[i];
        desc_list[4] = nullptr;
        sh2_overlay_register(desc_list);
    }

    // The intro's kernel services and its second half: the BIOS calls that set the interrupt handlers,
    // the device and display set-up, the slave, CD status and CD-DA level, the drawing, the frame end,
    // the colour offset and the routines from 0x06063572 on. The stream open and close, the vrn reads,
    // the transfer lists, the DMA copy, the run-time division and copies and the bounded text copy are
    // the kernel's and the machine's own.
    void demo_stand_ins() {
        f.put32(k0::BIOS_SET_ORIX, 0x06000A00);
        f.put32(k0::BIOS_CHG_MASK, 0x06000A10);
        f.stub(0x06000A00, [this](sh2_ctx &c) {
            if (c.r[4] == 0x40) vblank_in = c.r[5];
        });
        f.stub(0x06000A10);
        for (uint32_t a :
             {k0::F_06004130,   k0::F_060072B6,   k0::F_06005AF0,   k0::F_06005EFC,   k0::F_060060E8,
              k0::F_06006314,   k0::F_0600626A,   k0::F_06006276,   k0::F_060071D4,   k0::F_0600413A,
              k0::F_060086D4,   k0::F_06005CB2,   k0::F_06005CCA,   k0::F_06005F30,   k0::F_0600731A,
              demo::F_060644C8, demo::F_060646B4, demo::F_06064568, demo::F_06063E70, demo::F_06063EDE})
            f.stub(a);
        f.stub_ret(k0::F_06013F82, 0x07C1);
        f.stub(k0::F_060071E4, [this](sh2_ctx &c) { offsets.push_back((int32_t)c.r[6]); });
        // The frame end: transfer list A's entries recorded (with the frame and the movie time), the
        // frame finished, then the vertical blank with the intro's own handler, whose DMA kick (the
        // machine's own) moves the list's transfers and empties it; what video memory then shows at
        // the picture's place is recorded for the frames that queued a picture.
        f.stub(k0::F_060043DC, [this](sh2_ctx &c) {
            bool queued_now = false;
            for (uint32_t e = k0::LIST_A; e < f.get32(k0::LIST_A_WP); e += 12) {
                queued.push_back({f.get32(e + 4), f.get32(e + 8), f.get32(e)});
                picture_frames.push_back(frames);
                due_times.push_back(f.get32(demo::FRAME_COUNT) - f.get32(C() + 264));
                queued_now = true;
            }
            ++frames;
            f.put8(k0::FRAME_FLAGS, f.get8(k0::FRAME_FLAGS) | 2);
            if (vblank_in != 0) {
                const sh2_ctx saved = c;
                c.i = 15;
                sh2_run_guest(&c, vblank_in);
                c = saved;
            }
            if (queued_now) {
                shown.push_back({hle_raw_rd(demo::PICTURE_VRAM, 1),
                                 hle_raw_rd(demo::PICTURE_VRAM + 0x22FFF, 1),
                                 hle_raw_rd(demo::PICTURE_VRAM + 0x23000, 1)});
                kicked.push_back(f.get32(k0::LIST_A_WP) == k0::LIST_A);
            }
        });
        f.stub(demo::F_06063572, [](sh2_ctx &c) {
            sh2_set_sr(&c, (sh2_get_sr(&c) & c.r[2]) | c.r[0]);
            c.r[0] = c.r[4];
        });
        f.stub(demo::F_06063590, [this](sh2_ctx &) { f.put32(C() + 164, f.get32(demo::FRAME_COUNT)); });
        f.stub(demo::F_060636E8, [this](sh2_ctx &c) {
            const uint32_t t = f.get32(C() + 4) == 4 || f.get32(C() + 4) == 5
                                   ? f.get32(demo::FRAME_COUNT) - f.get32(C() + 264)
                                   : 0xFFFFFFFFu;
            f.put32(c.r[5], t);
            f.put32(c.r[6], t);
        });
        f.stub(demo::F_06063C82, [this](sh2_ctx &c) { f.put32(c.r[6], f.get32(C() + 152)); });
        f.stub(demo::F_06064014, [this](sh2_ctx &) { ++pcm_starts; });
        f.stub(demo::F_060641D8, [this](sh2_ctx &) { ++pcm_stops; });
        f.stub(demo::F_060643A4, [this](sh2_ctx &c) {
            const uint32_t write = f.get32(C() + 136), end = f.get32(C() + 132);
            f.put32(c.r[5], write);
            f.put32(c.r[6], write + (f.get32(C() + 128) & ~1u));
            f.put32(c.r[7], end - write);
            f.put32(f.get32(c.r[15]), f.get32(C() + 128));  // the sound plays as fast as it comes
        });
        f.stub(demo::F_060642A8);
        f.stub(demo::F_06064448, [this](sh2_ctx &c) {
            f.put32(C() + 152, f.get32(C() + 152) + c.r[5] / 2);
            uint32_t w = f.get32(C() + 136) + (c.r[5] & ~1u);
            if (w >= f.get32(C() + 132)) w -= f.get32(C() + 128) & ~1u;
            f.put32(C() + 136, w);
        });
        f.stub(demo::F_06064590);
        // The raw picture copier: the picture buffer filled with the chunk's byte.
        f.stub(demo::F_06065674, [this](sh2_ctx &c) {
            copied.push_back(c.r[4]);
            const std::vector<uint8_t> picture(0x23000, (uint8_t)hle_raw_rd(c.r[4], 1));
            hle_write_guest(demo::PICTURE, picture.data(), (uint32_t)picture.size());
            c.r[0] = 0;
        });
    }

    // The options module's kernel services: fades that finish at once, the frame end's pad update from
    // the script (the kernel's own pad readers and key repeat read it), drawing and text as plain
    // returns.
    void option_stand_ins() {
        for (uint32_t a :
             {k0::F_0600A3E0, k0::F_0600A048, k0::F_06007128, k0::F_06004270, k0::F_060060E8, k0::F_06006314,
              k0::F_06006276, k0::F_0600626A, k0::F_060071D4, k0::F_060084E4, k0::F_0600413A, 0x06005D4Cu,
              0x06005DC6u, 0x06005E26u, 0x06005E98u, 0x0600A076u, 0x0600A19Au, 0x0600A422u, 0x0600A49Cu})
            f.stub(a);
        // The frame end: the pad update leaves player 0's record with the script's word for the next
        // frame (held, newly pressed and changed alike: each press lasts one frame).
        f.stub(k0::F_060043DC, [this](sh2_ctx &) {
            ++option_frames;
            const uint16_t w = script_at < script.size() ? script[script_at] : 0;
            ++script_at;
            f.put8(k0::PAD_RAW_TABLE, 1);
            for (uint32_t off : {2u, 4u, 6u}) f.put16(k0::PAD_RAW_TABLE + off, w);
        });
        for (uint32_t a : {k0::F_06009AE2, k0::F_06009B70})
            f.stub(a, [this](sh2_ctx &c) {
                f.put8(next_fade + 8, 1);
                c.r[0] = next_fade;
                next_fade += 32;
            });
    }
};

// The title: its first entry (after the intro) chooses the options (4); its second ends the run.
void title_entry(sh2_ctx *c) {
    g_road->title_args.push_back(c->r[4]);
    c->next = c->pr;
    if (g_road->title_args.size() == 1) {
        g_road->samples_written = g_road->f.get32(g_road->C() + 152);
        g_road->option_stand_ins();
        c->r[0] = 4;
    } else {
        c->next = GT_BAD_RETURN;  // the manager hands NEXT on and returns
    }
}

TEST(ModeRoad, IntroThenTitleThenOptionsFromTheDisc) {
    road t;
    if (testing::Test::HasFatalFailure()) return;
    t.f.put8(k0::DIFFICULTY, 0);  // the options screen's row 0
    t.f.put16(k0::MENU_CURSOR, 0);
    // Per frame: A on the menu's item 0; on the options screen RIGHT on row 0, then START; on the menu
    // again START.
    t.script = {B_A, 0, B_RIGHT, B_START, 0, B_START};
    t.f.run_raw(0x0600443C);

    // The road: KESP_CHK first, the intro (mode 2), the title with argument 0, the options (TITLE's
    // 4), the title at its menu (argument 2) after the options' 0.
    EXPECT_EQ(t.loads,
              (std::vector<std::string>{"KESP_CHK.BIN", "DEMO.BIN", "TITLE.BIN", "OPTION.BIN", "TITLE.BIN"}));
    // The save check on the machine's library with an empty saves folder: no screen, the save read
    // (a stand-in reporting nothing read), then the defaults.
    std::vector<uint32_t> kesp_calls;
    for (const call_rec &k : t.f.calls)
        if (k.addr == k0::F_06009DCC || k.addr == k0::F_06004B1C || k.addr == k0::F_06004E4C ||
            k.addr == HLE_BIOS_TO_BIOS)
            kesp_calls.push_back(k.addr);
    EXPECT_EQ(kesp_calls, (std::vector<uint32_t>{k0::F_06009DCC, k0::F_06004B1C}));
    EXPECT_EQ(t.f.get8(k0::SAVE_DEVICE), 0u);
    EXPECT_EQ(t.f.get8(k0::SAVE_ENABLED), 1u);
    ASSERT_EQ(t.results.size(), 4u);
    EXPECT_EQ(t.results[1], 0u) << "DEMO's result";
    EXPECT_EQ(t.results[3], 0u) << "OPTION's result";
    EXPECT_EQ(t.title_args, (std::vector<uint32_t>{0, 2}));
    EXPECT_EQ(t.f.get16(k0::MODE_WORD), 3u);
    EXPECT_EQ(t.f.get8(k0::TITLE_MENU_REACHED), 1u);
    EXPECT_FALSE(sh2_overlay_is_active(&t.descs[0])) << "OPTION.BIN was replaced by TITLE.BIN";

    // The intro: every picture copied out of the ring in file order and queued on transfer list A to
    // video memory on its due frame, one a frame.
    EXPECT_EQ(t.f.get32(demo::LAST_ERROR), 0u);
    std::vector<uint32_t> want;
    for (uint32_t off : {0x800u, 0x1400u, 0x1800u, 0x1C00u}) want.push_back(demo::RING + DATA + off);
    EXPECT_EQ(t.copied, want);
    EXPECT_EQ(t.due_times, (std::vector<uint32_t>{1, 2, 3, 4}));
    for (size_t k = 1; k < t.picture_frames.size(); ++k)
        EXPECT_EQ(t.picture_frames[k], t.picture_frames[k - 1] + 1);
    ASSERT_EQ(t.queued.size(), 4u);
    for (const std::vector<uint32_t> &q : t.queued)
        EXPECT_EQ(q, (std::vector<uint32_t>{demo::PICTURE_VRAM, demo::PICTURE, 0x23000u}));
    // The machine's DMA kick moved each picture whole into video memory in its frame: the chunks 1,
    // 3, 4 and 5 in turn.
    const std::vector<std::vector<uint32_t>> shown = {
        {0xA1, 0xA1, 0}, {0xA3, 0xA3, 0}, {0xA4, 0xA4, 0}, {0xA5, 0xA5, 0}};
    EXPECT_EQ(t.shown, shown);
    EXPECT_EQ(t.kicked, std::vector<bool>(4, true));
    // Both PCM chunks reach the PCM ring in sound RAM through the kernel's DMA copy on the machine's
    // on-chip controller, one after the other.
    for (uint32_t k = 0; k < 0x1000; ++k) {
        const uint32_t want_byte = k < 0x800 ? 0xA0 : 0xA2;  // chunks 0 and 2, by the kernel's DMA
        if (hle_raw_rd(demo::PCM_RING + k, 1) != want_byte) {
            ADD_FAILURE() << "PCM ring byte " << gt_hex(k) << " is " << hle_raw_rd(demo::PCM_RING + k, 1);
            break;
        }
    }
    EXPECT_EQ(hle_raw_rd(demo::PCM_RING + 0x1000, 1), 0u);
    EXPECT_EQ(t.samples_written, 0x800u);  // 16-bit samples
    EXPECT_EQ(t.pcm_starts, 1);
    EXPECT_EQ(t.pcm_stops, 1);
    // Shown from black, the fade to black in steps of 8, then black.
    std::vector<int32_t> fade;
    for (int32_t v = 0; v > -256; v -= 8) fade.push_back(v);
    fade.push_back(-256);
    ASSERT_GE(t.offsets.size(), fade.size());
    EXPECT_EQ(std::vector<int32_t>(t.offsets.end() - (long)fade.size(), t.offsets.end()), fade);
    EXPECT_EQ(t.offsets.front(), -256);
    // The picture sprite ran from the kernel's task table and was drawn in the frames of the pictures.
    EXPECT_EQ(std::count(t.allocated.begin(), t.allocated.end(), demo::F_06060354), 1);
    int sprite_draws = 0;
    for (const call_rec &k : t.f.calls) sprite_draws += k.addr == k0::F_06005CCA;
    EXPECT_GE(sprite_draws, 4);
    EXPECT_EQ(t.f.get32(demo::LIB_MAGIC), 0xFFFFFFFFu);
    EXPECT_EQ(t.f.get32(demo::SLOT_MASK), 0u);
    for (int s = 0; s < HLE_VRN_SLOTS; ++s)
        EXPECT_EQ(hle_vrn_slots[s].in_use, 0) << "the movie file was closed";

    // The options: the setting changed once, the screens by their first task (the menu's title, the
    // options frame, the menu's title again), START on the leave entry and on the menu.
    EXPECT_EQ(t.f.get8(k0::DIFFICULTY), 1u);
    std::vector<uint32_t> firsts;
    for (uint32_t h : t.allocated)
        if (h == opt::F_060604B0 || h == opt::F_06060C48) firsts.push_back(h);
    EXPECT_EQ(firsts, (std::vector<uint32_t>{opt::F_060604B0, opt::F_06060C48, opt::F_060604B0}));
    EXPECT_EQ(t.f.get16(opt::CURSOR), 10u);
    EXPECT_EQ(t.f.get16(k0::MENU_CURSOR), 5u);
    EXPECT_GT(t.option_frames, 5);
}

}  // namespace
