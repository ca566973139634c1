/*
 * Turns SH-2 assembly text into a flat memory image by running the external assembler, linker and
 * objcopy in a temporary folder. The loading function calls the assembling one and copies the
 * image to guest memory only if it is not empty. Failures are recorded as test failures and passed
 * on as an empty image or false.
 */
#include "sh2_asm.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "machine/hle_mem.h"

static bool run(const std::string &cmd, std::string *log) {
    // Error output is merged into the pipe, so the tools' messages end up in the log.
    std::string full = cmd + " 2>&1";
    FILE *p = popen(full.c_str(), "r");
    if (!p) return false;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) *log += buf;
    return pclose(p) == 0;
}

std::vector<uint8_t> sh2_assemble(const std::string &src, uint32_t addr) {
    char dir[] = "/tmp/bv_sh2asm_XXXXXX";
    if (!mkdtemp(dir)) {
        ADD_FAILURE() << "cannot make a temporary folder";
        return {};
    }
    std::string d = dir;
    {
        std::ofstream f(d + "/t.s");
        f << "\t.text\n\t.global _start\n_start:\n" << src << "\n";
    }
    char org[32];
    snprintf(org, sizeof org, "0x%08X", addr);
    std::string log;
    // The steps stop at the first failure. Linking at addr fixes the absolute addresses of labels.
    bool ok = run("sh-elf-as --big --isa=sh2 -o " + d + "/t.o " + d + "/t.s", &log) &&
              run(std::string("sh-elf-ld -EB -Ttext=") + org + " -e _start -o " + d + "/t.elf " + d + "/t.o",
                  &log) &&
              run("sh-elf-objcopy -O binary -j .text " + d + "/t.elf " + d + "/t.bin", &log);
    std::vector<uint8_t> out;
    if (ok) {
        std::ifstream f(d + "/t.bin", std::ios::binary);
        out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    } else {
        ADD_FAILURE() << "SH-2 assembly failed (binutils-sh-elf is installed by scripts/setup.sh):\n" << log;
    }
    run("rm -rf " + d, &log);
    return out;
}

bool sh2_load_asm(const std::string &src, uint32_t addr) {
    std::vector<uint8_t> img = sh2_assemble(src, addr);
    if (img.empty()) return false;
    hle_write_guest(addr, img.data(), (uint32_t)img.size());
    return true;
}
