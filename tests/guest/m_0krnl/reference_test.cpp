// The translated routines against hand-assembled SH-2 versions of the same contracts, run in the
// interpreter: the same registers and the same bytes over many generated inputs.
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>

#include <random>
#include <vector>

#include "guest/m_0krnl/module.h"
#include "common/file_bytes.h"
#include "harness/guest_fixture.h"

namespace {

// One image is loaded at this address and holds both routines under test: the allocator at its
// start and the LZ shell 0x1754 bytes in, at 0x0600ABCC.
constexpr uint32_t kRefBase = 0x06009478u;
constexpr uint32_t kLiteral = 0x0600B866u;

std::vector<uint8_t> ref_image() {
    return file_bytes(KERNEL_REF_BIN);
}

// Runs guest code at addr in the interpreter (no slot, no test hooks) until it returns to the host.
void run_interpreted(sh2_ctx &c, uint32_t addr) {
    auto miss = sh2_test_on_miss;
    auto resume = sh2_test_on_resume;
    // With the hooks cleared the interpreter runs without the tests' handling of misses and
    // resumes. They are put back below because later fixture runs use the same two pointers.
    sh2_test_on_miss = nullptr;
    sh2_test_on_resume = nullptr;
    sh2_run_guest(&c, addr);
    sh2_test_on_miss = miss;
    sh2_test_on_resume = resume;
}

class Reference : public ::testing::Test {
protected:
    void SetUp() override {
        image = ref_image();
        // A fatal failure in SetUp makes the framework skip the test body, so no test goes on with
        // an empty image.
        ASSERT_FALSE(image.empty()) << "the SH-2 reference image is missing (" << KERNEL_REF_BIN
                                    << "): install the cross tools with scripts/setup.sh";
    }
    std::vector<uint8_t> image;
};

// Each round runs the translated allocator, puts RAM and registers back, then interprets the
// reference from the same state. The fixed seed gives the same tables on every run, so a reported
// round number can be reproduced.
TEST_F(Reference, AllocatorMatchesOverGeneratedTables) {
    std::mt19937 rng(12345);
    for (int round = 0; round < 120; ++round) {
        guest_fixture f(&m_0krnl_module);
        // Runs of 1-6 records with gaps of 0-3 free records over the first 100 records.
        for (uint32_t i = 0; i < 100;) {
            i += rng() % 4;
            uint32_t len = 1 + rng() % 6;
            if (i >= 100) break;
            // Only the first record of a run holds its length. A run of 4 at record 10 puts 4
            // there and random words in records 11 to 13, and the next gap starts at 14; code that
            // took those inner words for lengths would go astray.
            f.put16(k0::TASKS + 128 * i, len);
            for (uint32_t k = 1; k < len && i + k < 640; ++k)
                f.put16(k0::TASKS + 128 * (i + k), rng() & 0xFFFF);
            i += len;
        }
        // The ranges reach past the 100 generated records and include zero, so the edges of the
        // table and empty requests are tried as well.
        uint32_t r4 = rng() % 110, r5 = rng() % 120, r6 = rng() % 8;
        if (round % 10 == 0) r4 |= 0x30000;  // upper halves do not count
        f.c.r[4] = r4;
        f.c.r[5] = r5;
        f.c.r[6] = r6;
        f.c.r[7] = 0x06060000 + round;
        // RAM and registers are both saved before the native run, because that run changes them
        // and the reference has to start from the same state.
        ram_snapshot start = f.snap();
        sh2_ctx regs = f.c;
        f.run(0x06009478);
        sh2_ctx native = f.c;
        std::vector<uint8_t> native_table = f.get_bytes(k0::TASKS, 128 * 130);

        // This undoes the native run's writes. It has to come before the image is loaded, as it
        // would otherwise wipe the image out again.
        memcpy(sh2_wramh, start.hi.data(), start.hi.size());
        f.put_bytes(kRefBase, image);
        *sh2_slot(0x06009478) = nullptr;
        f.c = regs;
        run_interpreted(f.c, 0x06009478);
        // Reaching the sentinel return address shows that the routine came back to the host and
        // did not stop somewhere inside.
        ASSERT_EQ(f.c.next, SH2_SENTINEL_PR);
        EXPECT_EQ(gt_hex(native.r[0]), gt_hex(f.c.r[0]))
            << "round " << round << ": R4 " << r4 << " R5 " << r5 << " R6 " << r6;
        // R8 to R15 are the registers a callee keeps under the SH calling convention, R15 being
        // the stack pointer. R1 to R7 are scratch and are not compared here.
        for (int r = 8; r <= 15; ++r) EXPECT_EQ(native.r[r], f.c.r[r]) << "round " << round << " R" << r;
        EXPECT_EQ(native_table, f.get_bytes(k0::TASKS, 128 * 130)) << "round " << round;
    }
}

// Stands in for the literal handler in the native run. R0 holds the stream code times four, which
// is also its offset in the table, so R0 = 12 copies 3 bytes from R6 to R7 and leaves both
// pointers just past the data.
void native_literal(sh2_ctx *c) {
    for (uint32_t n = c->r[0] >> 2; n; --n) sh2_bus_wr8(c->r[7]++, sh2_bus_rd8(c->r[6]++));
    c->next = c->pr;
}

// A stream is a series of codes 1 to 32, each followed by that many literal bytes, and ends with
// code 0. The longest one gives 40 * 32 = 1280 bytes of output, which fits the 2048 compared.
TEST_F(Reference, LzShellMatchesOverGeneratedStreams) {
    std::mt19937 rng(777);
    for (int round = 0; round < 50; ++round) {
        guest_fixture f(&m_0krnl_module);
        sh2_override(kLiteral, native_literal);
        // Code 0 goes to the end handler through entry 0; the 32 literal codes share one handler.
        f.put32(k0::LZ_STREAM_TABLE, k0::F_0600AC10);
        for (int code = 1; code <= 32; ++code) f.put32(k0::LZ_STREAM_TABLE + 4 * code, kLiteral);
        std::vector<uint8_t> s;
        int ops = 1 + rng() % 40;
        for (int i = 0; i < ops; ++i) {
            int n = 1 + rng() % 32;
            s.push_back((uint8_t)n);
            for (int k = 0; k < n; ++k) s.push_back((uint8_t)rng());
        }
        s.push_back(0);
        f.put_bytes(0x06080000, s);
        f.c.r[4] = 0x06090000;
        f.c.r[5] = 0x06080000;
        ram_snapshot start = f.snap();
        sh2_ctx regs = f.c;
        f.run(0x0600ABCC);
        sh2_ctx native = f.c;
        std::vector<uint8_t> out = f.get_bytes(0x06090000, 2048);

        memcpy(sh2_wramh, start.hi.data(), start.hi.size());
        f.put_bytes(kRefBase, image);
        f.put32(k0::LZ_STREAM_TABLE, k0::F_0600AC10);
        for (int code = 1; code <= 32; ++code) f.put32(k0::LZ_STREAM_TABLE + 4 * code, kLiteral);
        // An empty slot makes the interpreter execute the image's bytes at that address; a filled
        // one would lead back to the translated routine, and the test would compare it with
        // itself.
        for (uint32_t a : {0x0600ABCCu, 0x0600AC10u, 0x0600AC54u}) *sh2_slot(a) = nullptr;
        // The image's literal loop spans the kernel's own short literal entries: none may take over.
        for (uint32_t a = kLiteral; a < kLiteral + 16; a += 2) *sh2_slot(a) = nullptr;
        f.c = regs;
        run_interpreted(f.c, 0x0600ABCC);
        ASSERT_EQ(f.c.next, SH2_SENTINEL_PR);
        EXPECT_EQ(out, f.get_bytes(0x06090000, 2048)) << "round " << round;
        // All sixteen registers must agree here, scratch ones included, unlike in the allocator
        // test.
        for (int r : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
            EXPECT_EQ(gt_hex(native.r[r]), gt_hex(f.c.r[r])) << "round " << round << " R" << r;
        EXPECT_EQ(native.pr, f.c.pr);
    }
}

}  // namespace
