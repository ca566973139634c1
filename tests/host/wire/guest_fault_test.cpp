// A damaged module on a disc that passes the check: guest code that runs into an instruction no SH-2
// has ends the game with one line naming the disc file whose bytes hold the address, the message and
// the register dump in the log, status 1 and no abort.
#include "disc/bv_disc.h"
#include "host/bv_start.h"
#include "host/host_fixture.h"
#include "machine/hle_file.h"
#include "platform/os/bv_log.h"
#include "runtime/sh2_module.h"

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

TEST(GuestFault, ADamagedKernelEndsWithItsNameAndStatusOne) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no X display: run the tests under xvfb-run";
    const fs::path dir = fs::path(testing::TempDir()) / ("guest_fault_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "root");
    std::vector<uint8_t> kernel;
    ASSERT_TRUE(assemble_kernel_code(damaged_kernel_src, dir.string(), "root/0KRNL.BIN", &kernel))
        << "sh-elf-as/sh-elf-ld (binutils-sh-elf) failed or missing";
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
        bv_host_ops.modules_register = [] {};  // no translated kernel: the disc's bytes are interpreted
        bv_path_set_data_dir(dir.c_str());
        bv_port_set_saves_dir((dir / "saves").c_str());
        bv_frame.exit_program = nullptr;
        char *argv[] = {(char *)"brimvale", (char *)"--disc", (char *)cue.c_str(), nullptr};
        _exit(bv_main(3, argv) + 100);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    const std::string err = text_of(terminal), log = text_of(dir / "state/brimvale/brimvale.log");
    ASSERT_TRUE(WIFEXITED(st)) << "ended by signal " << (WIFSIGNALED(st) ? WTERMSIG(st) : 0) << "\n" << err;
    EXPECT_EQ(WEXITSTATUS(st), 1) << err;
    const std::string line =
        "[sh2] 0KRNL.BIN from the disc does not run at 06004004: the image may be damaged\n";
    ASSERT_GE(err.size(), line.size()) << err;
    EXPECT_EQ(err.substr(err.size() - line.size()), line) << "the last line on the terminal:\n" << err;
    EXPECT_EQ(err.find("[sh2] r0 "), std::string::npos) << "the dump is for the log:\n" << err;
    EXPECT_NE(log.find("[sh2] illegal instruction FFFD at 06004004"), std::string::npos) << log;
    EXPECT_NE(log.find("[sh2] r0 "), std::string::npos) << log;
    EXPECT_NE(log.find("[sh2] => 06004004"), std::string::npos) << log;
    EXPECT_NE(log.find(line), std::string::npos) << log;
    fs::remove_all(dir);
}

}  // namespace
