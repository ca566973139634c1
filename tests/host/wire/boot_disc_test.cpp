// A boot from a disc image made by the test: an ISO 9660 track whose system area carries the product
// code and version, holding a 0KRNL.BIN assembled at 0x06004000 that calls the frame end N times.
#include "disc/bv_disc.h"
#include "features/ft.h"
#include "hd/gfx_tex.h"
#include "host/bv_pad_hooks.h"
#include "host/bv_start.h"
#include "host/host_fixture.h"
#include "machine/hle.h"
#include "machine/hle_file.h"
#include "machine/hle_save.h"
#include "platform/fs/bv_fs.h"
#include "runtime/sh2_call.h"
#include "runtime/sh2_module.h"
#include "guest/bv_modules.h"
#include "guest/st011/module.h"
#include "update/rows/bv_upd_rows.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

namespace fs = std::filesystem;
using namespace host_test;

namespace {

const std::string kernel_src = std::string(frames_kernel_src) + R"(
        ! The kernel routines the frame end calls first: plain returns here.
        .org    0x1B74
        rts
        nop
        .org    0x1F76
        rts
        nop
        .org    0x2094
        rts
        nop
        .org    0x6C20
        rts
        nop
)";

struct BootDisc : ShellTest {
    fs::path dir;
    std::string cue;
    uint32_t sectors = 0;
    std::vector<uint8_t> kernel;
    bv_module_fact modules[3] = {{"0KRNL.BIN", 0}, {nullptr, 0}, {nullptr, 0}};
    bv_disc_facts facts = {"QT-40712", "V1.002", 0, nullptr, modules, 0};
    int (*saved_ask)(char *, size_t) = bv_ask_disc;
    std::string display;  // a test that takes the display away gives it back

    void SetUp() override {
        ShellTest::SetUp();
        if (const char *d = std::getenv("DISPLAY")) display = d;
        sdlx_Quit();
        dir = fs::path(testing::TempDir()) / ("bootdisc_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "root");
    }
    void TearDown() override {
        bv_disc_facts_use(nullptr);
        bv_ask_disc = saved_ask;
        hle_file_close_disc();
        fs::remove_all(dir);
        bv_host_ops_neutral();
        unsetenv("BV_FRAMES");
        unsetenv("BV_NOPACE");
        unsetenv("BV_NODIALOGS");
        if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    }
    // Assembles the kernel and writes the ISO and its sheet; the test's facts table describes them.
    void make_disc(int frames) {
        std::string d = dir.string();
        ASSERT_TRUE(assemble_kernel_code(kernel_src, d, "root/0KRNL.BIN", &kernel,
                                         "--defsym FRAMES=" + std::to_string(frames)))
            << "sh-elf-as/sh-elf-ld (binutils-sh-elf) failed or missing";
        // The system area: the product code and version in its header.
        std::vector<char> sys(16 * 2048, 0);
        memcpy(sys.data() + 0x20, "QT-40712  V1.002", 16);
        std::ofstream(dir / "sys.bin", std::ios::binary).write(sys.data(), (std::streamsize)sys.size());
        std::string cmd = "cd " + d + " && xorriso -as mkisofs -quiet -G sys.bin -o t.iso root 2>/dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << "xorriso failed or missing";
        sectors = (uint32_t)(fs::file_size(dir / "t.iso") / 2048);
        cue = (dir / "t.cue").string();
        std::ofstream(cue) << "FILE \"t.iso\" BINARY\n  TRACK 01 MODE1/2048\n    INDEX 01 00:00:00\n";
        facts.data_sectors = sectors;
        modules[0].hash = sh2_fnv1a64(kernel.data(), kernel.size());
        bv_disc_facts_use(&facts);
    }
    // wired: called once the areas are wired in, to put the test's own seams in.
    int run(bool with_disc = true, const std::function<void()> &wired = {}) {
        bv_host_wire();
        bv_host_ops.modules_register = [] {};  // no translated kernel: the assembled one is interpreted
        if (wired) wired();
        bv_path_set_data_dir(dir.c_str());
        setenv("BV_PACK", "0", 1);
        setenv("BV_NOPACE", "1", 1);
        bv_port_set_saves_dir((dir / "saves").c_str());
        char *argv[] = {(char *)"brimvale", (char *)"--disc", (char *)cue.c_str(), nullptr};
        if (!with_disc) argv[1] = nullptr;
        return bv_main(with_disc ? 3 : 1, argv);
    }
};

TEST_F(BootDisc, KernelRunsItsFramesThenTheGameReturnsToTheBios) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no X display: run the tests under xvfb-run";
    unsetenv("SDL_VIDEODRIVER");
    make_disc(6);
    if (HasFatalFailure()) return;
    setenv("BV_FRAMES", "100", 1);
    testing::internal::CaptureStderr();
    int rc = run();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 0) << err;
    EXPECT_EQ(bv_frame.frame, 6u) << err;
    EXPECT_EQ(hle_frame_count, 6u) << err;
    EXPECT_NE(err.find("[hle] the game returned to the BIOS"), std::string::npos) << err;
    // The resident kernel's frame end and the pad hooks stay in their slots after the start-up.
    EXPECT_EQ(sh2_slot_fn(k0::F_060043DC), (sh2_fn)k_frame_end);
    EXPECT_EQ(sh2_slot_fn(0x0600731A), (sh2_fn)k_pad_decode);
}

// The program's own registration installs the translated kernel at once, over the slots the hooks
// were put into before it: the hooks must win.
TEST_F(BootDisc, HooksKeepTheirSlotsThroughTheModuleRegistration) {
    make_disc(1);
    if (HasFatalFailure()) return;
    bv_host_wire();
    ASSERT_EQ(sh2_init(), 0);
    testing::internal::CaptureStderr();
    int rc = bv_host_ops.hle_init(cue.c_str(), 0);
    bv_pad_hooks_install();
    bv_host_ops.modules_register();
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(rc, 0) << err;
    EXPECT_EQ(sh2_slot_fn(k0::F_060043DC), (sh2_fn)k_frame_end);
    EXPECT_EQ(sh2_slot_fn(k0::F_0600731A), (sh2_fn)k_pad_decode);
    EXPECT_EQ(sh2_slot_fn(k0::F_060072F4), (sh2_fn)k_pad_collect);
    EXPECT_EQ(sh2_slot_fn(k0::F_06015428), (sh2_fn)k_per_init);
    // The PC features: the font hooks of the translations (installed with or without a language), the
    // text-ROM window, the camera and the movie in the shell's table.
    EXPECT_EQ(sh2_slot_fn(k0::F_0600A3E0), (sh2_fn)k_asc_load);
    EXPECT_EQ(sh2_slot_fn(k0::F_06010690), (sh2_fn)k_glyph);
    EXPECT_EQ(hle_text_rom.rd, hle_text_rom_rd);
    EXPECT_EQ(bv_host_ops.hle_wide_install, hle_wide_install);
    EXPECT_EQ(bv_host_ops.hle_movie_frame, hle_movie_frame);
    // The start's clean-up of the saves folder removes the save library's own temporaries.
    EXPECT_EQ(bv_host_ops.saves_tidy, hle_save_remove_stale);
    // The translations' glyph and text tags reach the HD art.
    EXPECT_EQ(ft_hd.glyph_tag, gfx_hd_glyph_tag);
    EXPECT_EQ(ft_hd.text_tag, gfx_hd_text_tag);
    // The PC page's update rows are the update client's.
    EXPECT_EQ(ft_upd.check, bv_upd_check);
    EXPECT_EQ(ft_upd.start, bv_upd_start);
    EXPECT_EQ(ft_upd.language_changed, bv_upd_language_changed);
    ft_upd_status st{};
    ft_upd.status(0, &st);
    struct bv_upd_status raw {};
    bv_upd_status(0, &raw);
    EXPECT_EQ(st.state, raw.state);
    bv_host_ops.hle_shutdown();
}

TEST_F(BootDisc, AWrongKernelIsRefusedWithItsLine) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no X display: run the tests under xvfb-run";
    unsetenv("SDL_VIDEODRIVER");
    setenv("BV_NODIALOGS", "1", 1);  // the refusal's message box must not wait for anyone
    make_disc(1);
    if (HasFatalFailure()) return;
    modules[0].hash ^= 1;
    testing::internal::CaptureStderr();
    int rc = run();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(rc, 0) << err;
    EXPECT_NE(err.find("[hle] 0KRNL.BIN does not match the translated kernel"), std::string::npos) << err;
    EXPECT_EQ(err.find("returned to the BIOS"), std::string::npos) << err;
}

// A stage file of the right size on a disc that passes the check, its hash unknown and so taken from
// the disc: it activates its translation only when its bytes hold SH-2 code from the translation's rows;
// otherwise one line names the file and its code is interpreted.
TEST_F(BootDisc, AStageWithNoCodeAtItsRowsIsLeftToTheInterpreter) {
    const uint32_t size = st011::IMAGE_END - st011::IMAGE;
    const sh2_func_entry *first = st011_funcs;
    while (first->addr < st011::IMAGE) ++first;
    char line[400];
    const char *const form =
        "[sh2 overlay] ST011.BIN on the disc does not hold the code it was translated from: its routine at "
        "%08X runs into %s at %08X, which no SH-2 runs there; the file may be damaged, and its code runs in "
        "the interpreter\n";
    struct stage_case {
        const char *what;
        int fill;  // a byte, -1 random, -2 nops ending in a return
        bool translated;
        uint32_t extra = 0;  // bytes past the module's range: a file that never matches, and no line
    } cases[] = {{"all zero", 0x00, false},
                 {"all FF", 0xFF, false},
                 {"random", -1, false},
                 {"nops", -2, true},
                 {"a longer file", 0x00, false, 2}};
    std::mt19937 gen(180);
    for (const stage_case &k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<uint8_t> stage(size + k.extra);
        for (size_t i = 0; i < stage.size(); ++i)
            stage[i] = k.fill >= 0 ? (uint8_t)k.fill : k.fill == -1 ? (uint8_t)gen() : i % 2 ? 0x09 : 0x00;
        if (k.fill == -2) stage[size - 3] = 0x0B;  // rts ; nop at the end: every row's walk ends there
        std::ofstream(dir / "root/ST011.BIN", std::ios::binary)
            .write((const char *)stage.data(), (std::streamsize)stage.size());
        modules[1] = {"ST011.BIN", 0};
        make_disc(1);
        if (HasFatalFailure()) return;
        sh2_test_reset();
        bv_host_wire();
        ASSERT_EQ(sh2_init(), 0);
        testing::internal::CaptureStderr();
        ASSERT_EQ(bv_host_ops.hle_init(cue.c_str(), 0), 0);
        bv_host_ops.modules_register();
        memcpy(sh2_wramh + (st011::IMAGE & 0xFFFFFu), stage.data(), stage.size());
        sh2_overlay_loaded("ST011.BIN;1", st011::IMAGE, (uint32_t)stage.size());
        const std::string err = testing::internal::GetCapturedStderr();
        int translated = 0, rows = 0;
        for (const sh2_func_entry *e = first; e->addr && e->addr < st011::IMAGE_END; ++e, ++rows)
            translated += sh2_slot_fn(e->addr) == e->fn;
        const char *at = err.c_str() + std::min(err.find("[sh2 overlay] ST011.BIN"), err.size());
        if (k.translated || k.extra) {
            EXPECT_EQ(translated, k.translated ? rows : 0) << err;
            EXPECT_EQ(*at, 0) << "no line for a file that holds code or is not the module's:\n" << err;
        } else {
            EXPECT_EQ(translated, 0) << err;
            if (k.fill >= 0) {
                snprintf(line, sizeof line, form, first->addr, k.fill ? "FFFF" : "0000", first->addr);
                EXPECT_EQ(std::string(at, strcspn(at, "\n") + 1), line) << err;
            } else {
                EXPECT_EQ(
                    std::string(at).rfind("[sh2 overlay] ST011.BIN on the disc does not hold the code it was "
                                          "translated from: its routine at ",
                                          0),
                    0u)
                    << err;
            }
        }
        bv_host_ops.hle_shutdown();
        fs::remove(dir / "t.iso");
    }
}

std::string chosen;
int ask_chosen(char *out, size_t size) {
    snprintf(out, size, "%s", chosen.c_str());
    return 1;
}
int ask_cancel(char *, size_t) {
    return 0;
}

// The very first start: no imported image beside the program, so the chosen sheet is imported into
// datos/ and the game boots from the copy.
TEST_F(BootDisc, FirstStartImportsTheChosenDiscAndBootsFromTheCopy) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no X display: run the tests under xvfb-run";
    unsetenv("SDL_VIDEODRIVER");
    make_disc(3);
    if (HasFatalFailure()) return;
    chosen = cue;
    bv_ask_disc = ask_chosen;
    unsetenv("BV_DISC");
    setenv("BV_FRAMES", "100", 1);
    testing::internal::CaptureStderr();
    int rc = run(false);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 0) << err;
    EXPECT_TRUE(fs::exists(dir / "datos" / "bv.cue")) << err;
    EXPECT_TRUE(fs::exists(dir / "datos" / "track01.iso")) << err;
    EXPECT_NE(err.find("[disc] import 100%"), std::string::npos) << err;
    EXPECT_EQ(bv_frame.frame, 3u) << err;
    EXPECT_NE(err.find("[hle] the game returned to the BIOS"), std::string::npos) << err;
    // A second start finds the copy and asks nothing.
    bv_ask_disc = ask_cancel;
    testing::internal::CaptureStderr();
    rc = run(false);
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 0) << err;
    EXPECT_EQ(err.find("[disc] import"), std::string::npos) << err;
}

// An import over an earlier one that ends right after the exchange (a kill, a power cut at that point),
// before the earlier disc is removed.
int exchange_then_end(const char *a, const char *b) {
    if (renameat2(AT_FDCWD, a, AT_FDCWD, b, RENAME_EXCHANGE) == 0) _exit(0);
    return -1;
}

// Such a replacement leaves the earlier disc in datos_importando: the next start removes it with one
// line and plays the new disc, and the start after says nothing; a start while an import holds that
// folder leaves it alone.
TEST_F(BootDisc, AStartRemovesWhatAStoppedDiscReplacementLeft) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no X display: run the tests under xvfb-run";
    unsetenv("SDL_VIDEODRIVER");
    make_disc(3);
    if (HasFatalFailure()) return;
    const std::string datos = (dir / "datos").string(), tmp = datos + "_importando";
    testing::internal::CaptureStderr();
    ASSERT_EQ(bv_disc_import_ex(cue.c_str(), datos.c_str(), nullptr, nullptr, nullptr, &facts), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        bv_disc_exchange = exchange_then_end;
        bv_disc_import_ex(cue.c_str(), datos.c_str(), nullptr, nullptr, nullptr, &facts);
        _exit(3);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the replacement reached its exchange";
    ASSERT_TRUE(fs::exists(tmp + "/bv.cue"));
    bv_ask_disc = ask_cancel;
    unsetenv("BV_DISC");
    setenv("BV_FRAMES", "100", 1);

    const int held = bv_fs_lock_folder(tmp.c_str());
    ASSERT_GE(held, 0);
    testing::internal::CaptureStderr();
    int rc = run(false);
    std::string err = testing::internal::GetCapturedStderr();
    bv_fs_unlock_folder(held);
    EXPECT_EQ(rc, 0) << err;
    EXPECT_TRUE(fs::exists(tmp + "/bv.cue")) << "an import at work keeps its folder";
    EXPECT_EQ(err.find("[disc] removed"), std::string::npos) << err;

    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        testing::internal::CaptureStderr();
        rc = run(false);
        err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(rc, 0) << err;
        EXPECT_EQ(err.find("[disc] removed " + tmp + " (") != std::string::npos, start == 0) << err;
        EXPECT_FALSE(fs::exists(tmp));
        EXPECT_TRUE(fs::exists(dir / "datos" / "track01.iso"));
        EXPECT_EQ(bv_frame.frame, 3u) << err;
    }
}

TEST_F(BootDisc, FirstStartWithTheChoiceCancelledEndsWithOne) {
    unsetenv("DISPLAY");
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    bv_ask_disc = ask_cancel;
    unsetenv("BV_DISC");
    testing::internal::CaptureStderr();
    int rc = run(false);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 1);
    EXPECT_NE(err.find("[hle] no disc image chosen"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(dir / "datos"));
}

}  // namespace

namespace {

std::vector<std::string> disc_steps;
void record_step(const char *s) {
    disc_steps.push_back(s);
}

std::vector<std::string> disc_boxes;

// A disc that cannot be used ends the program before any window, with what was wrong and what to do
// on the terminal (the wrong disc with the digest computed); the box's first paragraph is the cause.
TEST_F(BootDisc, DiscErrorsSayWhatAndWhatToDoBeforeAnyWindow) {
    unsetenv("BV_NODIALOGS");
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    void (*old_box)(const char *) = bv_error_box;
    bv_error_box = [](const char *t) { disc_boxes.push_back(t); };
    make_disc(1);
    if (HasFatalFailure()) return;
    std::string good = cue;
    std::ofstream(dir / "empty.cue") << "\n  \n";
    fs::create_directories(dir / "images");
    struct row {
        std::string name, cue, cause;
        bool wrong_disc;
        uint32_t sectors = 0;    // the facts' data track sectors; 0: the disc's own
        std::string box = "";    // the box's cause, its lines joined
        std::string shown = "";  // the sheet's path as the lines show it; "": as given
    };
    const std::string d = dir.string();
    const std::vector<row> rows = {
        {"missing", d + "/nope.cue",
         "[disc] cannot open the sheet \"" + d +
             "/nope.cue\": no such file; pass the .cue of your disc image, e.g. "
             "--disc ~/Games/game.cue\n",
         false},
        {"empty", d + "/empty.cue",
         "[disc] the sheet \"" + d +
             "/empty.cue\" is empty; pass the .cue that came with your disc image's .bin files",
         false},
        {"folder", d + "/images",
         "[disc] \"" + d +
             "/images\" is a folder, not a CUE sheet; refused: it holds no .cue; pass the .cue sheet that "
             "came "
             "with your disc image's .bin files\n",
         false},
        {"wrong disc", good,
         "[disc] this is not the supported disc (QT-40799 V1.002): its data track does not name QT-40799 "
         "V1.002 in its first sector\n",
         true, 0,
         "This is not the supported disc (QT-40799 V1.002): its data track does not name QT-40799 V1.002 in "
         "its first sector"},
        // Bytes that are not UTF-8 are shown escaped, in the line and in the box: the name is the
        // file's, not one without them.
        {"not UTF-8", d + "/bad\xff\xfename.cue",
         "[disc] cannot open the sheet \"" + d +
             "/bad\\xFF\\xFEname.cue\": no such file; pass the .cue of your disc image, e.g. --disc "
             "~/Games/game.cue\n",
         false, 0,
         "Cannot open the sheet \"" + d +
             "/bad\\xFF\\xFEname.cue\": no such file; pass the .cue of your disc image, e.g. --disc "
             "~/Games/game.cue",
         d + "/bad\\xFF\\xFEname.cue"},
        {"wrong size", good,
         "[disc] this is not the supported disc (QT-40712 V1.002): its track 1 has " +
             std::to_string(sectors) +
             " sectors, the supported disc's data track 32,934 (a cut or other "
             "image)\n",
         false, 32934,
         "This is not the supported disc (QT-40712 V1.002): its track 1 has " + std::to_string(sectors) +
             " sectors, the supported disc's data track 32,934 (a cut or other image)"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        facts.product = r.wrong_disc ? "QT-40799" : "QT-40712";
        facts.data_sectors = r.sectors ? r.sectors : sectors;
        cue = r.cue;
        disc_boxes.clear();
        disc_steps.clear();
        bv_start_step = record_step;
        testing::internal::CaptureStderr();
        int rc = run();
        std::string err = testing::internal::GetCapturedStderr();
        bv_start_step = nullptr;
        EXPECT_EQ(rc, 1);
        EXPECT_NE(err.find(r.cause), std::string::npos) << err;
        EXPECT_NE(err.find("[hle] the disc image \"" + (r.shown.empty() ? r.cue : r.shown) +
                           "\" cannot be used (the line above says why); "
                           "the game needs your own image of the US release (QT-40712 V1.002): start it with "
                           "--disc <its .cue sheet>"),
                  std::string::npos)
            << err;
        if (r.wrong_disc) {
            EXPECT_NE(err.find("[disc] data track SHA-256 "), std::string::npos) << err;
        }
        if (!r.box.empty()) {
            ASSERT_EQ(disc_boxes.size(), 1u) << err;
            std::string flat = disc_boxes[0].substr(0, disc_boxes[0].find("\n\n"));
            std::replace(flat.begin(), flat.end(), '\n', ' ');
            EXPECT_EQ(flat, r.box) << disc_boxes[0];
        }
        for (const std::string &s : disc_steps)
            EXPECT_NE(s.rfind("window", 0), 0u) << "a window before the check";
        EXPECT_NE(std::find(disc_steps.begin(), disc_steps.end(), "disc"), disc_steps.end());
    }
    bv_error_box = old_box;
}

}  // namespace

namespace {

// A slow drive: every read of a track file waits 10 ms and returns at most 16 sectors. The first read
// that starts past the first 16 sectors (the check looks at the first sector alone before its digest
// of the whole track) leaves the file slow_reading, so that the test knows the digest is under way.
std::string slow_reading;
struct slow_track {
    int fd;
    off64_t at;
};
ssize_t slow_read(void *cookie, char *buf, size_t n) {
    slow_track *t = (slow_track *)cookie;
    if (!slow_reading.empty() && t->at >= 16 * 2048) {
        std::ofstream(slow_reading) << "1";
        slow_reading.clear();
    }
    usleep(10000);
    ssize_t r = pread(t->fd, buf, std::min<size_t>(n, 16 * 2048), t->at);
    if (r > 0) t->at += r;
    return r;
}
int slow_seek(void *cookie, off64_t *off, int whence) {
    slow_track *t = (slow_track *)cookie;
    const off64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? t->at : lseek(t->fd, 0, SEEK_END);
    t->at = base + *off;
    *off = t->at;
    return 0;
}
int slow_close(void *cookie) {
    slow_track *t = (slow_track *)cookie;
    close(t->fd);
    delete t;
    return 0;
}
FILE *slowed(FILE *fp) {
    slow_track *t = new slow_track{dup(fileno(fp)), 0};
    fclose(fp);
    cookie_io_functions_t io = {slow_read, nullptr, slow_seek, slow_close};
    return fopencookie(t, "r", io);
}
// The start-up's disc check with the image's track files on the slow drive.
int slow_disc_open(const char *cue, int imported) {
    static disc_image img;
    hle_file_close_disc();
    if (disc_open(&img, cue) != 0) return -1;
    for (int i = 0; i < img.nfiles; ++i) img.fp[i] = slowed(img.fp[i]);
    hle_file_use_image(&img);
    return hle_file_check_disc(cue, imported);
}

std::string read_all(int fd) {
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) out.append(buf, (size_t)n);
    close(fd);
    return out;
}

// SIGTERM or SIGINT during the disc check on a slow drive (the check alone would take 10 s here): the
// check stops within a few reads, and the game ends at once with 0 and a line that says it was asked
// to end during the check; it makes no window, runs none of the later steps and leaves no saves
// folder behind.
TEST_F(BootDisc, ASignalDuringTheDiscCheckEndsTheGameAtOnceWithoutAWindow) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("BV_NODIALOGS", "1", 1);
    make_disc(1);
    if (HasFatalFailure()) return;
    facts.data_sectors = 16384;
    fs::resize_file(dir / "t.iso", (uintmax_t)facts.data_sectors * 2048);
    const fs::path reading = dir / "reading";
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        fs::remove(reading);
        fflush(stdout);
        fflush(stderr);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        if (pid == 0) {
            dup2(fds[1], 2);
            close(fds[0]);
            slow_reading = reading.string();
            _exit(run(true,
                      [] {
                          bv_host_ops.disc_open = slow_disc_open;
                          bv_start_step = [](const char *step) { fprintf(stderr, "[step] %s\n", step); };
                          bv_window_made = [](sdlx_window *) {
                              fprintf(stderr, "[step] a window was made\n");
                          };
                      }) +
                  100);
        }
        close(fds[1]);
        bool reads = false;
        for (int ms = 0; ms < 60000 && !(reads = fs::exists(reading)); ms += 10) usleep(10000);
        const auto t0 = std::chrono::steady_clock::now();
        kill(pid, sig);
        int st = 0;
        bool ended = false;
        for (int ms = 0; ms < 3000 && !(ended = waitpid(pid, &st, WNOHANG) == pid); ms += 5) usleep(5000);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (!ended) kill(pid, SIGKILL), waitpid(pid, &st, 0);
        const std::string err = read_all(fds[0]);
        ASSERT_TRUE(reads) << "the check never began its digest of the disc: " << err;
        ASSERT_TRUE(ended) << "the game went on for 3 s after the signal: " << err;
        EXPECT_LT(took, 1.0) << err;
        ASSERT_TRUE(WIFEXITED(st)) << err;
        EXPECT_EQ(WEXITSTATUS(st), 100) << err;
        EXPECT_NE(err.find("[disc] the check stopped in the digest of the data track: the program was asked "
                           "to end\n[hle] asked to end (signal " +
                           std::to_string(sig) + ") during the disc check of \"" + cue +
                           "\"; the game ends\n"),
                  std::string::npos)
            << err;
        for (const char *later : {"[step] window", "[step] a window", "[step] pack", "[step] run",
                                  "cannot be used", "SHA-256", "caught in a loop"})
            EXPECT_EQ(err.find(later), std::string::npos) << later << " in:\n" << err;
        EXPECT_FALSE(fs::exists(dir / "saves")) << err;
    }
}

// The registration of the game's modules reads a module's file from the disc for every hash or size
// the program does not know: it looks at the request to end before each module and, asked, registers
// no further one.
int module_looks, module_stop_at;
int module_stop_asked(void) {
    return ++module_looks == module_stop_at;
}

TEST_F(BootDisc, TheModuleRegistrationStopsAtTheRequestToEnd) {
    make_disc(1);
    if (HasFatalFailure()) return;
    int overlays = 0;
    while (bv_overlay_modules[overlays]) ++overlays;
    for (int at : {0, 1}) {
        SCOPED_TRACE(at);
        sh2_test_reset();
        bv_host_wire();
        ASSERT_EQ(sh2_init(), 0);
        testing::internal::CaptureStderr();
        const int rc = bv_host_ops.hle_init(cue.c_str(), 0);
        module_looks = 0;
        module_stop_at = at;
        bv_disc_stop_asked = module_stop_asked;
        bv_host_ops.modules_register();
        bv_disc_stop_asked = nullptr;
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_EQ(rc, 0) << err;
        EXPECT_EQ(module_looks, at ? at : overlays);
        EXPECT_EQ(sh2_overlay_find(st011::IMAGE) != nullptr, at == 0) << err;
        bv_host_ops.hle_shutdown();
    }
}

}  // namespace
