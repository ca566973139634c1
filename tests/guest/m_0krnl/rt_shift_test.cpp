// Compiler run-time shifts: the variable shifts through their count tables and ladders, the ladder
// entries entered directly, and the constant-count routines.
#include <gtest/gtest.h>
#include <stdint.h>

#include <string>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t SHL = 0x0601B944, SHAR = 0x0601BA04, SHLR = 0x0601BB1C;

// The count tables as the kernel image holds them.
void shift_tables(guest_fixture &f) {
    const uint8_t plain[32] = {14, 12, 10, 8,  6,  4,  2,  0,  32, 30, 28, 26, 24, 22, 20, 18,
                               52, 50, 48, 46, 44, 42, 40, 38, 64, 62, 60, 58, 72, 86, 98, 108};
    for (uint32_t n = 0; n < 32; ++n) {
        f.put8(k0::SHL_TABLE + n, plain[n]);
        f.put8(k0::SHLR_TABLE + n, plain[n]);
        const uint8_t arith[8] = {0, 12, 34, 54, 72, 88, 102, 114};
        f.put8(k0::SHAR_TABLE + n, n < 24 ? (uint8_t)(-4 - 2 * (int)n) : arith[n - 24]);
    }
}

uint32_t ref_shar(uint32_t v, uint32_t n) {
    return (uint32_t)((int32_t)v >> n);
}

TEST(RuntimeShift, VariableShiftsOverEveryCount) {
    const uint32_t values[] = {0x9234567Bu, 0x7FFFFFFFu, 0x80000000u, 0x00000001u, 0xFFFFFFFFu, 0x5A5AA5A5u};
    guest_fixture f(&m_0krnl_module);
    shift_tables(f);
    for (uint32_t v : values)
        for (uint32_t n = 0; n < 32; ++n)
            for (uint32_t entry : {SHL, SHAR, SHLR}) {
                SCOPED_TRACE(gt_hex(entry) + " " + gt_hex(v) + " by " + std::to_string(n));
                f.c.r[2] = GT_CANARY + 2;
                f.c.r[15] = GT_STACK_TOP;
                f.c.pr = SH2_SENTINEL_PR;
                f.c.r[0] = v;
                f.c.r[1] = n;
                f.run(entry);
                uint32_t want = entry == SHL ? v << n : entry == SHLR ? v >> n : ref_shar(v, n);
                EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(want));
                EXPECT_EQ(f.c.r[2], GT_CANARY + 2) << "R2 kept";
                EXPECT_EQ(f.c.r[3], GT_CANARY + 3);
                // R1: the ladder entry used (the logical ladder for a non-negative value shifted
                // arithmetically by 9 or more), or the sign mask of the negative blocks 24 to 30.
                uint32_t table = entry == SHL    ? k0::SHL_TABLE
                                 : entry == SHLR ? k0::SHLR_TABLE
                                                 : k0::SHAR_TABLE;
                uint32_t base = entry == SHL    ? k0::SHL_LADDER
                                : entry == SHLR ? k0::SHLR_LADDER
                                                : k0::SHAR_LADDER;
                if (entry == SHAR && (int32_t)v >= 0 && n >= 9) {
                    table = k0::SHLR_TABLE;
                    base = k0::SHLR_LADDER;
                }
                uint32_t r1 = base + (uint32_t)(int32_t)(int8_t)f.get8(table + n);
                if (entry == SHAR && (int32_t)v < 0 && n >= 24 && n <= 30) r1 = 0xFFFFFFFFu << (31 - n);
                EXPECT_EQ(gt_hex(f.c.r[1]), gt_hex(r1));
                f.expect_ram_only({});
            }
}

TEST(RuntimeShift, CountsOutOfRange) {
    struct {
        uint32_t entry, value, count, r0, t;
    } cases[] = {
        {SHL, 0x9234567Bu, 32, 0, 1},
        {SHL, 0x9234567Bu, 33, 0, 1},
        {SHL, 0x9234567Bu, 0x7FFFFFFF, 0, 1},
        {SHLR, 0x9234567Bu, 32, 0, 1},
        {SHLR, 0xFFFFFFFFu, 0x7FFFFFFF, 0, 1},
        {SHAR, 0x9234567Bu, 32, 0xFFFFFFFFu, 1},
        {SHAR, 0x1234567Bu, 33, 0, 0},
        {SHAR, 0x80000000u, 0x7FFFFFFF, 0xFFFFFFFFu, 1},
        {SHL, 0x9234567Bu, 0xFFFFFFFFu, 0x9234567Bu, 0},
        {SHL, 0x9234567Bu, 0x80000000u, 0x9234567Bu, 0},
        {SHLR, 0x9234567Bu, 0xFFFFFFFFu, 0x9234567Bu, 0},
        {SHAR, 0x9234567Bu, 0x80000000u, 0x9234567Bu, 0},
    };
    for (auto t : cases) {
        SCOPED_TRACE(gt_hex(t.entry) + " " + gt_hex(t.value) + " by " + gt_hex(t.count));
        guest_fixture f(&m_0krnl_module);
        shift_tables(f);
        f.c.r[0] = t.value;
        f.c.r[1] = t.count;
        f.c.t = 1 - t.t;
        f.run(t.entry);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(t.r0));
        EXPECT_EQ(f.c.t, t.t);
        EXPECT_EQ(f.c.r[1], t.count) << "R1 kept";
        EXPECT_EQ(f.c.r[2], GT_CANARY + 2);
    }
}

// T after the ladders: the last bit a single-bit shift moved out; the counts 0, 8, 16 and 24 of the
// left and logical shifts keep the 0 of the range test.
TEST(RuntimeShift, LadderT) {
    struct {
        uint32_t entry, value, count, t;
    } cases[] = {{SHL, 0x40000000u, 1, 0},  {SHL, 0x80000000u, 1, 1},  {SHL, 0x02000000u, 7, 1},
                 {SHL, 0xFFFFFFFFu, 8, 0},  {SHL, 0xFFFFFFFFu, 16, 0}, {SHL, 0xFFFFFFFFu, 24, 0},
                 {SHL, 0x00000001u, 0, 0},  {SHLR, 0x00000001u, 1, 1}, {SHLR, 0x00000040u, 7, 1},
                 {SHLR, 0xFFFFFFFFu, 8, 0}, {SHAR, 0x80000001u, 1, 1}, {SHAR, 0x00000100u, 9, 0}};
    for (auto t : cases) {
        SCOPED_TRACE(gt_hex(t.entry) + " " + gt_hex(t.value) + " by " + std::to_string(t.count));
        guest_fixture f(&m_0krnl_module);
        shift_tables(f);
        f.c.r[0] = t.value;
        f.c.r[1] = t.count;
        f.run(t.entry);
        EXPECT_EQ(f.c.t, t.t);
    }
}

// A table byte that selects no ladder entry is jumped to like any computed jump.
TEST(RuntimeShift, UnknownLadderTargetIsJumpedTo) {
    guest_fixture f(&m_0krnl_module);
    shift_tables(f);
    f.put8(k0::SHL_TABLE + 3, 1);  // odd: inside an instruction
    f.stub(k0::SHL_LADDER + 1, [](sh2_ctx &x) {
        x.r[2] = sh2_bus_rd32(x.r[15]);
        x.r[15] += 4;
    });
    f.c.r[0] = 5;
    f.c.r[1] = 3;
    f.run(SHL);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(k0::SHL_LADDER + 1));
    EXPECT_EQ(f.calls[0].r[2], 1u) << "R2 = the table byte at the jump";
}

TEST(RuntimeShift, LadderEntriesEnteredDirectly) {
    struct {
        uint32_t entry, value, r0;
    } cases[] = {{0x0601B96E, 0x0000000Fu, 0x00000780u}, {0x0601BA7C, 0x80000002u, 0xC0000001u},
                 {0x0601BA7E, 0x80000002u, 0x80000002u}, {0x0601BA82, 0x80000000u, 0xFFFFFF80u},
                 {0x0601BB46, 0x00000780u, 0x0000000Fu}, {0x0601BB5C, 0x80000000u, 0x00040000u},
                 {0x0601BB5E, 0x80000000u, 0x00080000u}};
    for (auto t : cases) {
        SCOPED_TRACE(gt_hex(t.entry));
        guest_fixture f(&m_0krnl_module);
        f.push_arg(0x0000BEEFu);
        f.c.r[0] = t.value;
        f.run_raw(t.entry);
        EXPECT_EQ(f.c.next, SH2_SENTINEL_PR);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(t.r0));
        EXPECT_EQ(f.c.r[2], 0xBEEFu) << "R2 popped";
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    }
}

// Every entry a count table selects, entered directly with R2 on the stack: the shift of its count, R2
// popped and the return; T kept where the ladder moves no single bit (the left and logical counts 0, 8,
// 16 and 24, the arithmetic count 0).
TEST(RuntimeShift, EveryLadderEntryEnteredDirectly) {
    const int8_t plain[32] = {14, 12, 10, 8,  6,  4,  2,  0,  32, 30, 28, 26, 24, 22, 20, 18,
                              52, 50, 48, 46, 44, 42, 40, 38, 64, 62, 60, 58, 72, 86, 98, 108};
    const int8_t arith_blocks[8] = {0, 12, 34, 54, 72, 88, 102, 114};
    for (int kind = 0; kind < 3; ++kind)
        for (uint32_t n = 0; n < 32; ++n) {
            const uint32_t entry =
                kind == 0 ? k0::SHL_LADDER + (uint32_t)(int32_t)plain[n]
                : kind == 1
                    ? k0::SHLR_LADDER + (uint32_t)(int32_t)plain[n]
                    : k0::SHAR_LADDER + (uint32_t)(int32_t)(n < 24 ? -4 - 2 * (int)n : arith_blocks[n - 24]);
            for (uint32_t v : {0x9234567Bu, 0xC3A5F00Fu}) {
                SCOPED_TRACE(gt_hex(entry) + " by " + std::to_string(n) + " of " + gt_hex(v));
                guest_fixture f(&m_0krnl_module);
                f.push_arg(0x0000BEEFu);
                f.c.r[0] = v;
                f.c.t = 1;
                f.run_raw(entry);
                EXPECT_EQ(f.c.next, SH2_SENTINEL_PR);
                const uint32_t want = kind == 0 ? v << n : kind == 1 ? v >> n : ref_shar(v, n);
                EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(want));
                EXPECT_EQ(f.c.r[2], 0xBEEFu) << "R2 popped";
                EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
                if ((kind < 2 && n % 8 == 0 && n < 28) || (kind == 2 && n == 0)) {
                    EXPECT_EQ(f.c.t, 1u) << "T kept";
                }
            }
        }
}

// T at every ladder entry, entered directly with T 0 and 1: the bit a shift moved out that it ends as
// (the last single-bit shift's: bit 32 - k of a left shift and bit k - 1 of a logical one whose run has
// k single-bit shifts, bit n - 1 of an arithmetic one by n), or kept (-1) where the entry moves no single
// bit; the blocks of their own as the ladders choose: left 28 to 31 bits 28, 2, 1, 0, logical 28 to 31
// bits 3, 29, 30, 31, arithmetic 24 kept, 25 to 30 bit n, 31 the sign.
TEST(RuntimeShift, LadderTAtEveryEntry) {
    const int8_t plain[32] = {14, 12, 10, 8,  6,  4,  2,  0,  32, 30, 28, 26, 24, 22, 20, 18,
                              52, 50, 48, 46, 44, 42, 40, 38, 64, 62, 60, 58, 72, 86, 98, 108};
    const int8_t arith_blocks[8] = {0, 12, 34, 54, 72, 88, 102, 114};
    const int left_blocks[4] = {28, 2, 1, 0}, logical_blocks[4] = {3, 29, 30, 31};
    for (int kind = 0; kind < 3; ++kind)
        for (int n = 0; n < 32; ++n) {
            const int k = n % 8;
            int tbit;  // the input bit T ends as, -1: kept
            uint32_t entry;
            if (kind == 2) {
                entry = k0::SHAR_LADDER + (uint32_t)(int32_t)(n < 24 ? -4 - 2 * n : arith_blocks[n - 24]);
                tbit = n == 0 || n == 24 ? -1 : n < 24 ? n - 1 : n == 31 ? 31 : n;
            } else {
                entry = (kind == 0 ? k0::SHL_LADDER : k0::SHLR_LADDER) + (uint32_t)(int32_t)plain[n];
                tbit = n >= 28     ? (kind == 0 ? left_blocks : logical_blocks)[n - 28]
                       : k == 0    ? -1
                       : kind == 0 ? 32 - k
                                   : k - 1;
            }
            for (uint32_t v : {0x9234567Bu, 0xEDCBA984u})
                for (uint32_t t_in : {0u, 1u}) {
                    SCOPED_TRACE(gt_hex(entry) + " by " + std::to_string(n) + " of " + gt_hex(v) + ", T " +
                                 std::to_string(t_in));
                    guest_fixture f(&m_0krnl_module);
                    f.push_arg(0x0000BEEFu);
                    f.c.r[0] = v;
                    f.c.t = t_in;
                    f.run_raw(entry);
                    EXPECT_EQ(f.c.t, tbit < 0 ? t_in : (v >> tbit & 1));
                }
        }
}

TEST(RuntimeShift, ConstantCounts) {
    struct {
        uint32_t entry;
        int kind;  // 0 left, 1 logical, 2 arithmetic
        int n, tbit;
    } cases[] = {
        {0x0601BDD4, 0, 6, -1},  {0x0601BDDC, 0, 7, 25},  {0x0601BDE6, 0, 14, -1}, {0x0601BDF0, 0, 15, 25},
        {0x0601BDFC, 0, 22, -1}, {0x0601BE06, 0, 23, 25}, {0x0601BE12, 0, 27, 29}, {0x0601BE1C, 0, 28, -1},
        {0x0601BE26, 0, 29, 2},  {0x0601BE30, 0, 30, 1},  {0x0601BE38, 0, 31, 0},  {0x0601BE3E, 1, 6, -1},
        {0x0601BE46, 1, 7, 6},   {0x0601BE50, 1, 14, -1}, {0x0601BE5A, 1, 15, 6},  {0x0601BE66, 1, 22, -1},
        {0x0601BE70, 1, 23, 6},  {0x0601BE7C, 1, 28, -1}, {0x0601BE86, 1, 27, 2},  {0x0601BE90, 1, 29, 29},
        {0x0601BE9A, 1, 30, 30}, {0x0601BEA2, 1, 31, 31}, {0x0601BEA8, 2, 23, 6},  {0x0601BEBC, 2, 15, 14},
        {0x0601BECA, 2, 8, 7},   {0x0601BEDC, 2, 28, 3},  {0x0601BEEC, 2, 29, 29}, {0x0601BF02, 2, 30, 30},
        {0x0601BF14, 2, 31, 31},
    };
    for (auto t : cases)
        for (uint32_t v : {0x9234567Bu, 0x6DCBA984u, 0x80000000u, 0x40000000u}) {
            SCOPED_TRACE(gt_hex(t.entry) + " of " + gt_hex(v));
            for (uint32_t t_in : {0u, 1u}) {
                guest_fixture f(&m_0krnl_module);
                f.c.r[0] = v;
                f.c.t = t_in;
                f.run(t.entry);
                uint32_t want = t.kind == 0 ? v << t.n : t.kind == 1 ? v >> t.n : ref_shar(v, (uint32_t)t.n);
                EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(want));
                EXPECT_EQ(f.c.t, t.tbit < 0 ? t_in : (v >> t.tbit & 1));
                EXPECT_EQ(f.c.r[1], GT_CANARY + 1);
            }
        }
}

TEST(RuntimeShift, ConstantNegativeTails) {
    guest_fixture f(&m_0krnl_module);
    f.c.r[0] = 0x80000000u;
    f.run(0x0601BEBC);
    EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(0xFFFF0000u));
    f.c.r[0] = 0x40000000u;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x0601BF02);
    EXPECT_EQ(f.c.r[0], 1u);
    // The tails take the value rotated left by one (the sign in bit 0).
    for (auto t : {std::pair<uint32_t, uint32_t>{0x0601BEF8, 0xFFFFFFFDu}, {0x0601BF0C, 0xFFFFFFFEu}}) {
        SCOPED_TRACE(gt_hex(t.first));
        f.c.r[0] = 0x40000001u;  // 0xA0000000 rotated left by one
        f.c.pr = SH2_SENTINEL_PR;
        f.run(t.first);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(t.second));
    }
    // T = bit 30 (0601BEF8) or bit 31 (0601BF0C) of R0 as entered, whatever T was before.
    struct {
        uint32_t entry, r0, t_before, t_after;
    } tails[] = {{0x0601BEF8, 0x40000001u, 0, 1},
                 {0x0601BEF8, 0x80000001u, 1, 0},
                 {0x0601BF0C, 0xC0000001u, 0, 1},
                 {0x0601BF0C, 0x40000001u, 1, 0}};
    for (auto t : tails) {
        SCOPED_TRACE(gt_hex(t.entry) + " from " + gt_hex(t.r0));
        f.c.r[0] = t.r0;
        f.c.t = t.t_before;
        f.c.pr = SH2_SENTINEL_PR;
        f.run(t.entry);
        EXPECT_EQ(f.c.t, t.t_after);
    }
}

}  // namespace
