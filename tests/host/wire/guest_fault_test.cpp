// A damaged module on a disc that passes the check: guest code that runs into an instruction no SH-2
// has ends the game with one line naming the disc file whose bytes hold the address (or saying that
// nothing was loaded there), a box that says what to do, the message and the register dump in the log,
// status 1 and no abort.
#include "disc/bv_disc.h"
#include "host/bv_start.h"
#include "host/host_fixture.h"
#include "machine/hle_file.h"
#include "platform/os/bv_log.h"
#include "runtime/sh2_module.h"
#include "runtime/sh2_runtime.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;
using namespace host_test;

namespace {

// A kernel whose third instruction is the damage.
const char *const damaged_kernel_src = R"(
        .text
        .global _start
_start: nop
        nop
        .word   0xFFFD
        rts
        nop
)";

std::string text_of(const fs::path &p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// A kernel that jumps to TARGET (set with --defsym TARGET=...).
const char *const jumping_kernel_src = R"(
        .text
        .global _start
_start: mov.l   to, r0
        jmp     @r0
        nop
        .align 2
to:     .long   TARGET
)";

// A translated module's range over the address the kernel jumps to, with nothing ever loaded there.
const sh2_func_entry game_rows[] = {{0x06060000, 0, [](sh2_ctx *c) { sh2_return(c); }}, {0, 0, nullptr}};
const sh2_module game_range = {"GAME.BIN", 0x06060000, 0x40000, 1, game_rows};

struct fault_run {
    int status = -1;
    std::string terminal, log;
    uint32_t kernel_size = 0;
};

// Boots a disc whose kernel is src (assembled with as_flags) in a child and collects what it said.
void run_fault(const fs::path &dir, const char *src, const std::string &as_flags, bool with_range,
               fault_run *out) {
    fs::remove_all(dir);
    fs::create_directories(dir / "root");
    std::vector<uint8_t> kernel;
    ASSERT_TRUE(assemble_kernel_code(src, dir.string(), "root/0KRNL.BIN", &kernel, as_flags))
        << "sh-elf-as/sh-elf-ld (binutils-sh-elf) failed or missing";
    out->kernel_size = (uint32_t)kernel.size();
    std::vector<char> sys(16 * 2048, 0);
    memcpy(sys.data() + 0x20, "QT-40712  V1.002", 16);
    std::ofstream(dir / "sys.bin", std::ios::binary).write(sys.data(), (std::streamsize)sys.size());
    const std::string cmd =
        "cd " + dir.string() + " && xorriso -as mkisofs -quiet -G sys.bin -o t.iso root 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << "xorriso failed or missing";
    const std::string cue = (dir / "t.cue").string();
    std::ofstream(cue) << "FILE \"t.iso\" BINARY\n  TRACK 01 MODE1/2048\n    INDEX 01 00:00:00\n";
    // Any image of the right size and product text passes while the digests are unknown.
    static bv_module_fact modules[2] = {{"0KRNL.BIN", 0}, {nullptr, 0}};
    static bv_disc_facts facts = {"QT-40712", "V1.002", 0, nullptr, modules, 0};
    facts.data_sectors = (uint32_t)(fs::file_size(dir / "t.iso") / 2048);

    const fs::path terminal = dir / "terminal.txt";
    fflush(stdout);
    fflush(stderr);
    pid_t pid = fork();
    if (pid == 0) {
        if (!std::freopen(terminal.c_str(), "w", stderr)) _exit(9);
        alarm(60);
        setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);
        setenv("BV_NODIALOGS", "1", 1);
        setenv("BV_PACK", "0", 1);
        setenv("BV_NOPACE", "1", 1);
        unsetenv("SDL_VIDEODRIVER");
        bv_log_start("brimvale", nullptr, 0);
        bv_disc_facts_use(&facts);
        bv_host_wire();
        // No translated kernel: the disc's bytes are interpreted.
        if (with_range)
            bv_host_ops.modules_register = [] {
                static const sh2_module *const list[] = {&game_range, nullptr};
                sh2_overlay_register(list);
            };
        else
            bv_host_ops.modules_register = [] {};
        bv_path_set_data_dir(dir.c_str());
        bv_port_set_saves_dir((dir / "saves").c_str());
        bv_frame.exit_program = nullptr;
        char *argv[] = {(char *)"brimvale", (char *)"--disc", (char *)cue.c_str(), nullptr};
        _exit(bv_main(3, argv) + 100);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    out->terminal = text_of(terminal);
    out->log = text_of(dir / "state/brimvale/brimvale.log");
    ASSERT_TRUE(WIFEXITED(st)) << "ended by signal " << (WIFSIGNALED(st) ? WTERMSIG(st) : 0) << "\n"
                               << out->terminal;
    out->status = WEXITSTATUS(st);
}

// The box's text: the cause, a blank line, what to do and where the log is.
std::string box_of(const fs::path &dir, const std::string &cause) {
    bv_path_set_data_dir(dir.c_str());
    const std::string todo =
        "Import the disc again from your own copy of the US release (QT-40712 V1.002) with " +
        bv_launcher_hint(bv_path_data_dir()) +
        ", or start the game with --disc and the .cue sheet of an image you know is good. "
        "What the game was doing is in " +
        (dir / "state/brimvale/brimvale.log").string() + ".";
    return bv_wrap_text(cause, BV_BOX_WIDTH) + "\n\n" + bv_wrap_text(todo, BV_BOX_WIDTH);
}

TEST(GuestFault, ADamagedKernelEndsWithItsNameAndStatusOne) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no X display: run the tests under xvfb-run";
    const fs::path dir = fs::path(testing::TempDir()) / ("guest_fault_" + std::to_string(getpid()));
    fault_run r;
    run_fault(dir, damaged_kernel_src, "", false, &r);
    if (HasFatalFailure()) return;
    const std::string &err = r.terminal, &log = r.log;
    EXPECT_EQ(r.status, 1) << err;
    const std::string line =
        "[sh2] 0KRNL.BIN from the disc does not run at 06004004: the image may be damaged\n";
    const std::string box =
        box_of(dir, "The game stopped: the code of 0KRNL.BIN, from the disc image, does not "
                    "run (at 06004004). The file is probably damaged in the image.") +
        "\n";
    ASSERT_GE(err.size(), line.size() + box.size()) << err;
    EXPECT_EQ(err.substr(err.size() - line.size() - box.size()), line + box) << "the end of the terminal:\n"
                                                                             << err;
    EXPECT_EQ(err.find("[sh2] r0 "), std::string::npos) << "the dump is for the log:\n" << err;
    EXPECT_NE(log.find("[sh2] illegal instruction FFFD at 06004004"), std::string::npos) << log;
    EXPECT_NE(log.find("[sh2] r0 "), std::string::npos) << log;
    EXPECT_NE(log.find("[sh2] => 06004004"), std::string::npos) << log;
    EXPECT_NE(log.find(line), std::string::npos) << log;
    fs::remove_all(dir);
}

// Code that goes where no load put anything says so, whatever module's range holds the address, and
// names the file loaded last.
TEST(GuestFault, CodeWhereNothingWasLoadedSaysSoAndNamesTheLastFile) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no X display: run the tests under xvfb-run";
    const fs::path dir = fs::path(testing::TempDir()) / ("guest_fault_none_" + std::to_string(getpid()));
    const struct {
        const char *target;
        bool with_range;
    } cases[] = {{"0x060609EE", true}, {"0x060609EE", false}, {"0x00000000", false}};
    for (const auto &k : cases) {
        SCOPED_TRACE(std::string(k.target) + (k.with_range ? " in GAME.BIN's range" : ""));
        fault_run r;
        run_fault(dir, jumping_kernel_src, std::string("--defsym TARGET=") + k.target, k.with_range, &r);
        if (HasFatalFailure()) return;
        EXPECT_EQ(r.status, 1) << r.terminal;
        char at[16], last[40], line[300];
        snprintf(at, sizeof at, "%08X", (uint32_t)strtoul(k.target, nullptr, 16));
        snprintf(last, sizeof last, "06004000-%08X", 0x06004000u + r.kernel_size - 1);
        snprintf(
            line, sizeof line,
            "[sh2] the game's code reached %s, where nothing was loaded from the disc (the last file loaded "
            "was 0KRNL.BIN, at %s): the disc image may be damaged\n",
            at, last);
        const std::string box = box_of(dir, std::string("The game stopped: its code went to ") + at +
                                                ", where nothing from the disc was loaded, after it loaded "
                                                "0KRNL.BIN. A file of the disc image is probably damaged or "
                                                "cut short.") +
                                "\n";
        const std::string &err = r.terminal;
        ASSERT_GE(err.size(), box.size()) << err;
        EXPECT_EQ(err.substr(err.size() - box.size()), box) << err;
        EXPECT_NE(err.find(line), std::string::npos) << err;
        EXPECT_EQ(err.find("GAME.BIN"), std::string::npos) << "nothing of GAME.BIN was loaded:\n" << err;
        EXPECT_NE(r.log.find(std::string("[sh2] => ") + at), std::string::npos) << r.log;
    }
    fs::remove_all(dir);
}

}  // namespace
