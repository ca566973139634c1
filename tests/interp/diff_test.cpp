// Three-way differential test: the compiled C programs of tests/sh2prog run in the interpreter,
// under qemu-sh4eb and as host executables, and must leave the same result words.
#include <gtest/gtest.h>
#include <stdio.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/file_bytes.h"
#include "runtime/sh2.h"

namespace {

constexpr uint32_t kLoad = 0x06004000;
constexpr uint32_t kResults = 0x06080000;

std::vector<std::string> program_names() {
    std::vector<std::string> names;
    std::stringstream list(SH2PROG_LIST);
    for (std::string n; std::getline(list, n, ',');) names.push_back(n);
    return names;
}

// Runs a command and returns its standard output as big-endian words; false when it fails.
bool run_words(const std::string &cmd, std::vector<uint32_t> &words) {
    FILE *p = popen(cmd.c_str(), "r");
    if (!p) return false;
    std::vector<uint8_t> bytes;
    uint8_t buf[256];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    int status = pclose(p);
    if (status != 0 || bytes.size() % 4) return false;
    for (size_t i = 0; i < bytes.size(); i += 4)
        words.push_back((uint32_t)bytes[i] << 24 | bytes[i + 1] << 16 | bytes[i + 2] << 8 | bytes[i + 3]);
    return true;
}

// Loads the flat image at 0x06004000 and runs it as a guest routine returning to the host.
bool run_interpreted(const std::string &image, std::vector<uint32_t> &words) {
    std::vector<uint8_t> bytes;
    if (!read_file_bytes(image, &bytes) || bytes.empty() || bytes.size() > 0x70000) return false;
    sh2_test_reset();
    memcpy(sh2_wramh + (kLoad & 0xFFFFF), bytes.data(), bytes.size());
    sh2_ctx c{};
    c.r[4] = kResults;
    c.r[15] = 0x060FFF00;  // crt0 moves to its own stack
    sh2_run_guest(&c, kLoad);
    if (c.next != SH2_SENTINEL_PR || c.r[0] > 64) return false;
    for (uint32_t i = 0; i < c.r[0]; ++i) words.push_back(sh2_bus_rd32(kResults + 4 * i));
    return true;
}

std::string hex(const std::vector<uint32_t> &w) {
    std::string s;
    char b[12];
    for (uint32_t v : w) {
        snprintf(b, sizeof b, "%08X ", v);
        s += b;
    }
    return s;
}

TEST(Differential, ToolsArePresent) {
    ASSERT_STREQ(SH2PROG_MISSING_TOOLS, "")
        << "the SH-2 test programs were not built: install the cross tools "
           "(scripts/setup.sh) and configure again";
    ASSERT_STRNE(SH2PROG_QEMU_PATH, "") << "qemu-sh4eb-static is missing: run scripts/setup.sh";
    ASSERT_EQ(access(SH2PROG_QEMU_PATH, X_OK), 0) << SH2PROG_QEMU_PATH << " is not executable";
}

TEST(Differential, ProgramsAgreeThreeWays) {
    ASSERT_STREQ(SH2PROG_MISSING_TOOLS, "") << "SH-2 cross tools missing (scripts/setup.sh)";
    ASSERT_STRNE(SH2PROG_QEMU_PATH, "") << "qemu-sh4eb-static missing (scripts/setup.sh)";
    const std::string dir = SH2PROG_DIR;
    std::vector<std::string> names = program_names();
    ASSERT_GE(names.size(), 5u);
    for (const std::string &name : names) {
        SCOPED_TRACE(name);
        std::vector<uint32_t> host, qemu, interp;
        ASSERT_TRUE(run_words("'" + dir + "/" + name + ".host'", host))
            << "host build of " << name << " failed";
        std::string qemu_cmd = "'" SH2PROG_QEMU_PATH "' '";
        qemu_cmd += dir + "/" + name + ".qemu.elf'";
        ASSERT_TRUE(run_words(qemu_cmd, qemu)) << "qemu run of " << name << " failed";
        ASSERT_FALSE(host.empty());
        // Where the host and qemu disagree, the compiler (not the interpreter) is at fault.
        ASSERT_EQ(hex(host), hex(qemu)) << name << ": host and qemu disagree, the program is no reference";
        ASSERT_TRUE(run_interpreted(dir + "/" + name + ".bin", interp))
            << name << " did not return to the host";
        EXPECT_EQ(hex(interp), hex(host));
    }
    sh2_test_reset();
}

}  // namespace
