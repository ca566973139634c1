// The differential verifier on the sample module: its SH-2 image (tests/guest/asm/tsam_ref.s) against
// its native functions, as the correct table, with one routine broken at a time, with routines that
// never return, and as the program on a disc image written here.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "disc/disc_fixture.h"
#include "runtime/sh2_unit.h"
#include "tools/tool_run.h"
#include "tools/verify/verify.h"

extern const sh2_module tsam_module;
extern const sh2_func_entry tsam_funcs[];
void tsam_06060000(sh2_ctx *c);
void m_0krnl_06009764(sh2_ctx *c);

namespace {

constexpr uint32_t kBase = 0x06060000u;

std::vector<uint8_t> sample_image() {
    std::vector<uint8_t> img = read_bytes(TSAM_REF_BIN);
    EXPECT_EQ(img.size(), tsam_module.size)
        << "\"" << TSAM_REF_BIN << "\": the image of tests/guest/asm/tsam_ref.s, "
        << "built with the SH-2 cross tools that scripts/setup.sh installs";
    return img;
}

// Runs the verifier over a table with the sample image loaded; the report in *text.
vf_result check(const sh2_func_entry *table, std::string *text, uint32_t time_limit_ms = 1000) {
    std::vector<uint8_t> img = sample_image();
    vf_result r;
    if (img.size() != tsam_module.size) return r;
    vf_image im = {"TSAM.BIN", kBase, img.data(), (uint32_t)img.size()};
    vf_options o;
    o.time_limit_ms = time_limit_ms;
    char *buf = nullptr;
    size_t len = 0;
    o.out = open_memstream(&buf, &len);
    EXPECT_EQ(vf_check_module("TSAM.BIN", table, &im, 1, &o, &r), 0);
    fclose(o.out);
    *text = std::string(buf, len);
    free(buf);
    return r;
}

// The sample table with one row's function replaced.
std::vector<sh2_func_entry> with_row(uint32_t addr, sh2_fn fn) {
    std::vector<sh2_func_entry> t;
    for (const sh2_func_entry *e = tsam_funcs; e->addr || e->fn; ++e) {
        t.push_back(*e);
        if (e->addr == addr) t.back().fn = fn;
    }
    t.push_back({0, 0, nullptr});
    return t;
}

// --- Native variants, each with one fault ---------------------------------------------------------

// R0 = R4 + R4: one wrong register.
void sum_wrong_operand(sh2_ctx *c) {
    c->r[0] = c->r[4] + c->r[4];
    RTS(c);
}
// Right result, and a stray byte written below the stack pointer.
void sum_stray_byte(sh2_ctx *c) {
    wr8(c->r[15] - 3, 0x77);
    c->r[0] = c->r[4] + c->r[5];
    RTS(c);
}
// The push chain taking its operand from R4 after the call, which the callee may change (the guest
// keeps it in R13).
void chain_trusts_r4(sh2_ctx *c) {
    push(c, c->r[14]);
    push(c, c->r[13]);
    push(c, c->pr);
    c->r[13] = c->r[4];
    GCALL(c, 0x06060000u, 0x0606010Cu);
    c->r[0] += c->r[4];
    c->pr = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}
// The push chain keeping T over the call, where the guest gets the callee's.
void chain_keeps_t(sh2_ctx *c) {
    const uint32_t t = c->t;
    push(c, c->r[14]);
    push(c, c->r[13]);
    push(c, c->pr);
    c->r[13] = c->r[4];
    GCALL(c, 0x06060000u, 0x0606010Cu);
    c->t = t;
    c->r[0] += c->r[13];
    c->pr = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}
// A host fault inside the native function (a table indexed past its end, say).
void sum_crashes(sh2_ctx *c) {
    raise(SIGSEGV);
    c->r[0] = c->r[4] + c->r[5];
    RTS(c);
}
// The shifted copy calling the canonical copy's callee: an address the map should have moved.
void shifted_wrong_callee(sh2_ctx *c) {
    push(c, c->pr);
    c->r[0] = rd32(0x060D9D58u);
    GCALL(c, 0x06070100u, 0x0606EF12u);
    c->r[1] = 0x0606EF28u;
    c->pr = pop(c);
    RTS(c);
}
// The sine copy leaving T set.
void sine_wrong_t(sh2_ctx *c) {
    m_0krnl_06009764(c);
    c->t = 1;
}
// The return point of the shared body forgetting to move R15 past the frame it pops.
void resume_keeps_frame(sh2_ctx *c) {
    c->r[1] = 0x0606EF28u;
    c->pr = rd32(c->r[15]);
    RTS(c);
}

struct broken_case {
    uint32_t addr;
    sh2_fn fn;
    const char *first_difference;  // the start of the reported difference
    const char *code_line;         // a line of the entry's disassembly
};
const broken_case kBroken[] = {
    {0x06060000u, sum_wrong_operand, "R0: native ", "06060004  305C  add r5,r0"},
    {0x06060000u, sum_stray_byte, "byte 060FDFFD (stack, entry R15 - 3): native 77",
     "06060000  6043  mov r4,r0"},
    {0x06060100u, chain_trusts_r4, "R0: native ", "0606010C  30DC  add r13,r0"},
    {0x06060100u, chain_keeps_t, "T: native ", "0606010A  0009  nop"},
    {0x06060000u, sum_crashes, "native crashed on the host (Segmentation fault), interpreter returned",
     "06060002  000B  rts"},
    {0x0606EF08u, shifted_wrong_callee, "call 1: native to 06070100, interpreter to 0606F008",
     "0606EF0A  D004  mov.l 0x0606EF1C,r0  ! 0x060D9D58"},
    {0x06098000u, sine_wrong_t, "T: native 00000001, interpreter 00000000",
     "06098002  9304  mov.w 0x0609800E,r3  ! 0x000003FF"},
    {0x0606EF12u, resume_keeps_frame, "R15: native ", "0606EF14  4F26  lds.l @r15+,pr"},
};

TEST(Verifier, TheSampleModuleAgreesWithItsImage) {
    std::string text;
    vf_result r = check(tsam_funcs, &text);
    EXPECT_EQ(r.entries, 6);
    EXPECT_EQ(r.run, 6);
    EXPECT_EQ(r.differ, 0);
    EXPECT_EQ(r.skipped, 0);
    EXPECT_EQ(text, "TSAM.BIN     06060000  6 entries: 6 run, 0 differ, 0 skipped\n");
}

TEST(Verifier, NamesTheOneBrokenRoutineWithItsFirstDifferenceAndCode) {
    for (const broken_case &k : kBroken) {
        SCOPED_TRACE(k.first_difference);
        std::vector<sh2_func_entry> table = with_row(k.addr, k.fn);
        std::string text;
        vf_result r = check(table.data(), &text);
        EXPECT_EQ(r.run, 6);
        EXPECT_EQ(r.differ, 1);
        EXPECT_EQ(r.differing, std::vector<uint32_t>{k.addr});
        char head[128];
        snprintf(head, sizeof head,
                 "TSAM.BIN     06060000  6 entries: 6 run, 1 differ, 0 skipped\n  %08X differs (state ",
                 k.addr);
        EXPECT_EQ(text.rfind(head, 0), 0u) << text;
        EXPECT_NE(text.find(std::string("): ") + k.first_difference), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("      ") + k.code_line + "\n"), std::string::npos) << text;
    }
}

// A routine that polls a device register for a value no generated state gives, and one that spins
// waiting for an interrupt: both listed as skipped with the reason, and counted.
void poll_device(sh2_ctx *c) {
    c->r[1] = 0x25FE00A0u;
    c->r[2] = 0x5A5A5A5Au;
    do {
        c->r[0] = rd32(c->r[1]);
    } while (c->r[0] != c->r[2]);
    RTS(c);
}
void spin_for_interrupt(sh2_ctx *c) {
    volatile int waiting = 1;
    while (waiting) {}
    RTS(c);
}

TEST(Verifier, ListsRoutinesThatNeverReturnAsSkipped) {
    const sh2_func_entry table[] = {{0x06060000u, 0, tsam_06060000},
                                    {0x06060200u, 0, poll_device},
                                    {0x06060300u, 0, spin_for_interrupt},
                                    {0, 0, nullptr}};
    std::string text;
    vf_result r = check(table, &text, 500);
    EXPECT_EQ(r.entries, 3);
    EXPECT_EQ(r.run, 1);
    EXPECT_EQ(r.differ, 0);
    EXPECT_EQ(r.skipped_at, (std::vector<uint32_t>{0x06060200u, 0x06060300u}));
    EXPECT_NE(text.find("3 entries: 1 run, 0 differ, 2 skipped\n"), std::string::npos) << text;
    EXPECT_NE(
        text.find(
            "  06060200 skipped: native made more than 100000 accesses outside work RAM (first 25FE00A0); "
            "interpreter made more than 100000 accesses"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("  06060300 skipped: native did not return within 500 ms; interpreter did not return "
                        "within 500 ms"),
              std::string::npos)
        << text;
}

// --- The program ----------------------------------------------------------------------------------

// Runs a command; its exit status, and standard output and error together in *out.
int run_capture(const std::string &cmd, std::string *out) {
    return tool_run(cmd + " 2>&1", out);
}

// A one-track disc image (MODE1/2352) with the files given; the sheet's path.
std::string write_disc(const std::string &dir, const std::vector<iso_entry> &files) {
    run("mkdir -p '" + dir + "'");
    write_bytes(dir + "/disc.bin", wrap_2352(iso_build(files, "SAMPLE DISC")));
    write_text(dir + "/disc.cue", "FILE \"disc.bin\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n");
    return dir + "/disc.cue";
}

TEST(VerifierProgram, RunsTheSampleModuleFromADiscImage) {
    std::vector<uint8_t> img = sample_image();
    ASSERT_EQ(img.size(), tsam_module.size);
    std::string dir = tmp_dir("verify");
    std::string cue = write_disc(dir, {{"TSAM.BIN;1", img}});
    std::string out;
    EXPECT_EQ(run_capture(std::string(BV_VERIFY_TSAM) + " --no-progress " + cue, &out), 0) << out;
    EXPECT_EQ(out, "TSAM.BIN     06060000  6 entries: 6 run, 0 differ, 0 skipped\n"
                   "1 module, 6 entries: 6 run, 0 differ, 0 skipped\n");
    EXPECT_EQ(
        run_capture(std::string(BV_VERIFY_TSAM) + " --no-progress --entry 06060100 --states 2 " + cue, &out),
        0)
        << out;
    EXPECT_NE(out.find("TSAM.BIN     06060000  1 entries: 1 run, 0 differ, 0 skipped\n"), std::string::npos)
        << out;
    EXPECT_EQ(run_capture(std::string(BV_VERIFY_TSAM) + " --help", &out), 0);
    EXPECT_NE(out.find("usage: bv_verify [options] DISC.cue"), std::string::npos);
    EXPECT_NE(out.find("Exit status: 0"), std::string::npos);
    run("rm -rf '" + dir + "'");
}

TEST(VerifierProgram, RefusesAMissingOrWrongDiscWithStatus2) {
    std::vector<uint8_t> img = sample_image();
    ASSERT_EQ(img.size(), tsam_module.size);
    std::string dir = tmp_dir("verify");
    const std::string good = write_disc(dir + "/good", {{"TSAM.BIN;1", img}});
    const std::string other = write_disc(dir + "/other", {{"OTHER.BIN;1", img}});
    const std::string shorter =
        write_disc(dir + "/short", {{"TSAM.BIN;1", std::vector<uint8_t>(img.begin(), img.end() - 2)}});
    write_text(dir + "/sheet.cue", "not a sheet\n");
    struct bad_case {
        std::string program, args, message;
    };
    const bad_case cases[] = {
        {BV_VERIFY_TSAM, dir + "/missing.cue", "cannot open the disc image " + dir + "/missing.cue"},
        {BV_VERIFY_TSAM, dir + "/sheet.cue", "cannot open the disc image"},
        {BV_VERIFY_TSAM, other, "TSAM.BIN is not on the disc"},
        {BV_VERIFY_TSAM, shorter, "TSAM.BIN on the disc has 262142 bytes; the translated module has 262144"},
        {BV_VERIFY_TSAM, "", "no disc image given"},
        {BV_VERIFY_TSAM, "--states 0 " + good, "bad --states"},
        {BV_VERIFY_TSAM, "--frobnicate " + good, "unknown option"},
        {BV_VERIFY_TSAM, "--module GAME.BIN " + good, "no translated module has this file name"},
        {BV_VERIFY, good, "0KRNL.BIN is not on the disc"},
    };
    for (const bad_case &k : cases) {
        SCOPED_TRACE(k.args);
        std::string out;
        EXPECT_EQ(run_capture(k.program + " --no-progress " + k.args, &out), 2) << out;
        EXPECT_NE(out.find(k.message), std::string::npos) << out;
    }
    run("rm -rf '" + dir + "'");
}

// The module files' sizes are checked against what the modules, the work-RAM bank and the data track
// allow before anything is read, whatever size a directory record claims: each refusal names the file
// and its size, with status 2 (and no allocation of the claimed size: the run is limited to 2 GiB).
TEST(VerifierProgram, RefusesModuleFilesOfTheWrongSizeBeforeReadingThem) {
    std::string dir = tmp_dir("verify_size");
    const std::vector<uint8_t> kernel(104100, 0x09);
    // A directory record whose size says more than the image holds.
    auto claiming = [](std::vector<uint8_t> iso, const std::string &name, uint32_t size) {
        const uint8_t *root = iso.data() + (size_t)ISO_ROOT_SECTOR * 2048;
        const uint8_t *at = std::search(root, root + 2048, name.begin(), name.end());
        EXPECT_NE(at, root + 2048) << name;
        uint8_t *rec = iso.data() + (at - iso.data()) - 33;
        for (int i = 0; i < 4; i++) {
            rec[10 + i] = (uint8_t)(size >> (8 * i));
            rec[17 - i] = (uint8_t)(size >> (8 * i));
        }
        return iso;
    };
    struct size_case {
        const char *what;
        std::vector<uint8_t> iso;
        const char *module;  // --module, or null
        std::string message;
    };
    const size_case cases[] = {
        {"an empty stage overlay", iso_build({{"0KRNL.BIN;1", kernel}, {"ST031.BIN;1", {}}}, "SAMPLE DISC"),
         "ST031.BIN", "bv_verify: ST031.BIN on the disc is empty\n"},
        {"an empty kernel", iso_build({{"0KRNL.BIN;1", {}}}, "SAMPLE DISC"), nullptr,
         "bv_verify: 0KRNL.BIN on the disc is empty\n"},
        {"a kernel of 2 MiB",
         iso_build({{"0KRNL.BIN;1", std::vector<uint8_t>(2u << 20, 0x09)}}, "SAMPLE DISC"), nullptr,
         "bv_verify: 0KRNL.BIN is 2097152 bytes; the module has 104100\n"},
        {"a kernel record claiming 4 GiB",
         claiming(iso_build({{"0KRNL.BIN;1", kernel}}, "SAMPLE DISC"), "0KRNL.BIN", 0xFFFFFFFFu), nullptr,
         "bv_verify: 0KRNL.BIN is 4294967295 bytes; the module has 104100\n"},
        {"a stage overlay past the end of its bank",
         iso_build({{"0KRNL.BIN;1", kernel}, {"ST031.BIN;1", std::vector<uint8_t>(425985, 0x09)}},
                   "SAMPLE DISC"),
         "ST031.BIN", "bv_verify: ST031.BIN is 425985 bytes; from 06098000 its work-RAM bank holds 425984\n"},
        {"a stage overlay record claiming more than the track holds",
         claiming(iso_build({{"0KRNL.BIN;1", kernel}, {"ST031.BIN;1", {1, 2, 3}}}, "SAMPLE DISC"),
                  "ST031.BIN", 400000),
         "ST031.BIN",
         "bv_verify: ST031.BIN is 400000 bytes from sector 77; the data track that holds it has 78 "
         "sectors\n"},
    };
    for (const size_case &k : cases) {
        SCOPED_TRACE(k.what);
        const std::string d = dir + "/" + std::to_string(&k - cases);
        run("mkdir -p '" + d + "'");
        write_bytes(d + "/disc.bin", wrap_2352(k.iso));
        write_text(d + "/disc.cue",
                   "FILE \"disc.bin\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n");
        std::string out;
        const std::string only = k.module ? std::string(" --module ") + k.module : "";
        EXPECT_EQ(run_capture("ulimit -v 2097152; " + std::string(BV_VERIFY) + " --no-progress" + only + " " +
                                  d + "/disc.cue",
                              &out),
                  2)
            << out;
        EXPECT_EQ(out.rfind(k.message, 0), 0u) << out;
        EXPECT_NE(out.find("is not the disc the modules were translated from"), std::string::npos) << out;
    }
    run("rm -rf '" + dir + "'");
}

}  // namespace
