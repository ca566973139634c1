// A boot through the translated mode manager: a test-built disc whose 0KRNL.BIN is a start-up stand-in
// (it resets the LZ batch list and calls the mode manager) with the mode table and the module names as
// kernel data, and two stand-in modules: KESP_CHK.BIN returns at once, DEMO.BIN (the case of mode
// word 2) ends one frame after another until the frame limit ends the program.
#include "disc/bv_disc.h"
#include "host/bv_start.h"
#include "host/host_fixture.h"
#include "machine/hle_file.h"
#include "runtime/sh2_module.h"

#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace host_test;

namespace {

// The start-up stand-in; the case table with the cases in code order (mode 2: the third case, DEMO);
// plain returns for the routines the frame end calls; the module names.
const char *const kernel_src = R"(
        .text
        .global _start
_start: mov.l   lz, r0
        jsr     @r0
        nop
        mov.l   mm, r0
        jsr     @r0
        nop
        rts
        nop
        .align 2
lz:     .long   0x06009724
mm:     .long   0x0600443C
        .org    0x498
        .short  0x0100, 0x0110, 0x0120, 0x0130, 0x0140, 0x0150, 0x0160
        .short  0x0170, 0x0180, 0x0190, 0x01A0, 0x01B0, 0x01C0
        .org    0x1B74
        rts
        nop
        .org    0x1F76
        rts
        nop
        .org    0x2094
        rts
        nop
        .org    0x18094
        .asciz  "KESP_CHK.BIN"
        .align  2
        .asciz  "MOVA.BIN"
        .align  2
        .asciz  "VNL.BIN"
        .align  2
        .asciz  "DEMO.BIN"
        .align  2
)";

// KESP_CHK.BIN: mov #0,r0; rts; nop. DEMO.BIN: sts.l pr,@-r15; loop: mov.l fe,r0; jsr @r0; nop;
// bra loop; nop; fe: .long 0x060043DC.
const std::vector<uint8_t> kesp = {0xE0, 0x00, 0x00, 0x0B, 0x00, 0x09};
const std::vector<uint8_t> demo = {0x4F, 0x22, 0xD0, 0x02, 0x40, 0x0B, 0x00, 0x09,
                                   0xAF, 0xFB, 0x00, 0x09, 0x06, 0x00, 0x43, 0xDC};

// The stand-ins registered by their hashes: no native code (they run in the interpreter), but their
// activation is traced, which shows each load.
const sh2_func_entry no_functions[] = {{0, 0, nullptr}};
sh2_module stand_ins[2];
const sh2_module *stand_in_list[3];
void (*wire_register)(void) = nullptr;
void register_with_stand_ins(void) {
    wire_register();
    stand_ins[0] = {"KESP_CHK.BIN", 0x06060000, (uint32_t)kesp.size(), sh2_fnv1a64(kesp.data(), kesp.size()),
                    no_functions};
    stand_ins[1] = {"DEMO.BIN", 0x06060000, (uint32_t)demo.size(), sh2_fnv1a64(demo.data(), demo.size()),
                    no_functions};
    stand_in_list[0] = &stand_ins[0];
    stand_in_list[1] = &stand_ins[1];
    stand_in_list[2] = nullptr;
    sh2_overlay_register(stand_in_list);
}

struct ModeBoot : ShellTest {
    fs::path dir;
    std::string cue;
    std::vector<uint8_t> kernel;
    bv_module_fact modules[2] = {{"0KRNL.BIN", 0}, {nullptr, 0}};
    bv_disc_facts facts = {"QT-40712", "V1.002", 0, nullptr, modules, 0};

    void SetUp() override {
        ShellTest::SetUp();
        sdlx_Quit();  // the run opens its own display
        dir = fs::path(testing::TempDir()) / ("modeboot_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "root");
    }
    void TearDown() override {
        bv_disc_facts_use(nullptr);
        hle_file_close_disc();
        fs::remove_all(dir);
        bv_host_ops_neutral();
        unsetenv("BV_FRAMES");
        unsetenv("BV_NOPACE");
        unsetenv("SH2_TRACE_OVERLAY");
    }
    void make_disc() {
        std::string d = dir.string();
        ASSERT_TRUE(assemble_kernel_code(kernel_src, d, "root/0KRNL.BIN", &kernel))
            << "sh-elf-as/sh-elf-ld (binutils-sh-elf) failed or missing";
        std::ofstream(dir / "root" / "KESP_CHK.BIN", std::ios::binary)
            .write((const char *)kesp.data(), (std::streamsize)kesp.size());
        std::ofstream(dir / "root" / "DEMO.BIN", std::ios::binary)
            .write((const char *)demo.data(), (std::streamsize)demo.size());
        std::vector<char> sys(16 * 2048, 0);
        memcpy(sys.data() + 0x20, "QT-40712  V1.002", 16);
        std::ofstream(dir / "sys.bin", std::ios::binary).write(sys.data(), (std::streamsize)sys.size());
        std::string cmd = "cd " + d + " && xorriso -as mkisofs -quiet -G sys.bin -o t.iso root 2>/dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << "xorriso failed or missing";
        cue = (dir / "t.cue").string();
        std::ofstream(cue) << "FILE \"t.iso\" BINARY\n  TRACK 01 MODE1/2048\n    INDEX 01 00:00:00\n";
        facts.data_sectors = (uint32_t)(fs::file_size(dir / "t.iso") / 2048);
        modules[0].hash = sh2_fnv1a64(kernel.data(), kernel.size());
        bv_disc_facts_use(&facts);
    }
    // In the child of the death test: the program's own exit at the frame limit.
    void run() {
        bv_host_wire();
        wire_register = bv_host_ops.modules_register;
        bv_host_ops.modules_register = register_with_stand_ins;
        bv_path_set_data_dir(dir.c_str());
        setenv("BV_PACK", "0", 1);
        setenv("BV_NOPACE", "1", 1);
        setenv("BV_FRAMES", "12", 1);
        setenv("SH2_TRACE_OVERLAY", "1", 1);
        bv_port_set_saves_dir((dir / "saves").c_str());
        bv_frame.exit_program = nullptr;
        char *argv[] = {(char *)"brimvale", (char *)"--disc", (char *)cue.c_str(), nullptr};
        bv_main(3, argv);
        fprintf(stderr, "the program went on past the frame limit\n");
        exit(3);
    }
};

TEST_F(ModeBoot, KespChkThenTheModeOfModeWordTwoFrameAfterFrame) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no X display: run the tests under xvfb-run";
    unsetenv("SDL_VIDEODRIVER");
    make_disc();
    if (HasFatalFailure()) return;
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0),
                "load KESP_CHK.BIN 06060000-06060006.*load DEMO.BIN 06060000-06060010.*frame limit of 12 "
                "frames reached");
}

}  // namespace
