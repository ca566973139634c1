// Shared set-up of the shell tests: neutral areas, a fake clock, SDL's dummy video for events.
#pragma once
#include "host/bv_frame.h"
#include "host/bv_host.h"
#include "host/bv_input.h"
#include "platform/sdlx/sdlx.h"
#include "runtime/sh2_runtime.h"
#include "settings/bv_port.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace host_test {

inline uint64_t fake_now_ns;
inline std::vector<uint64_t> fake_sleeps;
inline uint64_t fake_work_ns = 1000000;  // what each frame's own work costs on the fake clock
inline int exits;
inline uint64_t fake_now() {
    return fake_now_ns;
}
inline void fake_sleep(uint64_t t) {
    fake_sleeps.push_back(t);
    if (t > fake_now_ns) fake_now_ns = t;
}
inline void fake_exit(int) {
    ++exits;
}

// Assembles src (GNU as syntax, big-endian SH-2) in dir, linked at 0x06004000 where the kernel
// runs, and writes the code to dir/bin (a path inside dir) and into *code. as_flags go to the
// assembler. False when a tool fails or is missing (binutils-sh-elf).
inline bool assemble_kernel_code(const std::string &src, const std::string &dir, const std::string &bin,
                                 std::vector<uint8_t> *code, const std::string &as_flags = "") {
    std::ofstream(dir + "/k.s") << src;
    std::string cmd = "cd " + dir + " && sh-elf-as --big --isa=sh2 " + as_flags +
                      " -o k.o k.s && sh-elf-ld -EB -Ttext=0x06004000 -e _start -o k.elf k.o"
                      " && sh-elf-objcopy -O binary -j .text k.elf " +
                      bin;
    if (std::system(cmd.c_str()) != 0) return false;
    std::ifstream f(dir + "/" + bin, std::ios::binary);
    code->assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return true;
}

// A kernel for 0x06004000 that calls the frame end FRAMES times (set with --defsym FRAMES=n) and
// returns to the BIOS.
inline const char *const frames_kernel_src = R"(
        .text
        .global _start
_start: sts.l   pr, @-r15
        mov     #FRAMES, r8
loop:   mov.l   fe, r0
        jsr     @r0
        nop
        dt      r8
        bf      loop
        lds.l   @r15+, pr
        rts
        nop
        .align 2
fe:     .long   0x060043DC
)";

struct ShellTest : ::testing::Test {
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        unsetenv("BV_FRAMES");
        unsetenv("BV_NOPACE");
        unsetenv("BV_KELDAR");
        ASSERT_TRUE(sdlx_Init(SDLX_INIT_VIDEO | SDLX_INIT_EVENTS)) << sdlx_GetError();
        sdlx_event e;
        while (sdlx_PollEvent(&e)) {}
        sh2_test_reset();
        bv_host_ops_neutral();
        bv_input_shutdown();
        bv_port_defaults(&bv_port);
        bv_port_take_changed();
        bv_port_set_saves_dir((testing::TempDir() + "shell_saves_" + std::to_string(getpid())).c_str());
        fake_now_ns = 5000;
        fake_sleeps.clear();
        exits = 0;
        bv_frame.now = fake_now;
        bv_frame.sleep_until = fake_sleep;
        bv_frame.exit_program = fake_exit;
        bv_frame_init();
        sh2_wide_x = 0;
    }
    void TearDown() override {
        bv_input_shutdown();
        sdlx_Quit();
    }
    static void push_key(uint32_t sc, bool down) {
        sdlx_event e{};
        e.type = down ? SDLX_EVENT_KEY_DOWN : SDLX_EVENT_KEY_UP;
        e.key.scancode = sc;
        e.key.down = down;
        ASSERT_TRUE(sdlx_PushEvent(&e));
    }
};

}  // namespace host_test
