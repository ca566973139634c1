// Standard library routines of the kernel and the uncalled short entries after them.
#include <gtest/gtest.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs small library routines of the guest program by address and compares the registers and
// memory they leave with tables of expected values. A case loads its arguments from R4 on, runs
// one entry and reads the result from R0. The checks also fix what each entry leaves in its
// working registers, and GT_CANARY plus the register number marks a register that must come back
// unchanged. A and B are two buffers 64 KB apart, so a run on one cannot touch the other. The last
// test shares one fixture among its runs and therefore reloads the inputs before each of them.
constexpr uint32_t A = 0x06080000u, B = 0x06090000u;

// The terminator is written separately because the size of s does not count it; "hello" at B + 1
// takes B + 1 to B + 5 and its zero lands at B + 6.
void put_str(guest_fixture &f, uint32_t at, const std::string &s) {
    f.put_bytes(at, std::vector<uint8_t>(s.begin(), s.end()));
    f.put8(at + (uint32_t)s.size(), 0);
}

// T comes back as 1 only for inputs above zero, so 0 and -5 both leave 0. The most negative value
// has no positive counterpart: negating 0x80000000 in 32 bits gives 0x80000000 again.
TEST(StdLib, AbsoluteValue) {
    struct {
        uint32_t in, out, t;
    } cases[] = {{0, 0, 0},
                 {(uint32_t)-5, 5, 0},
                 {5, 5, 1},
                 {0x80000000u, 0x80000000u, 0},
                 {0x7FFFFFFFu, 0x7FFFFFFFu, 1}};
    for (auto t : cases) {
        SCOPED_TRACE(gt_hex(t.in));
        guest_fixture f(&m_0krnl_module);
        f.c.r[4] = t.in;
        f.run(0x0601BBBC);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(t.out));
        EXPECT_EQ(f.c.t, t.t);
        // R4 must still hold the input, so the result is built in R0 without using up the
        // argument.
        for (int r = 1; r <= 7; ++r) EXPECT_EQ(f.c.r[r], r == 4 ? t.in : GT_CANARY + r) << "R" << r;
    }
}

TEST(StdLib, StringCopyCallsTheRuntimeCopy) {
    guest_fixture f(&m_0krnl_module);
    put_str(f, B + 1, "hello");
    f.c.r[4] = A;
    f.c.r[5] = B + 1;
    f.run(0x0601BBCC);
    EXPECT_EQ(f.get_bytes(A, 6), (std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o', 0}));
    EXPECT_EQ(f.c.r[0], A);
    EXPECT_EQ(f.c.r[4], A);
    EXPECT_EQ(f.c.r[5], B + 1);
    // R1 ends one past the copied terminator: five letters from B + 1, the zero at B + 6, hence B
    // + 7.
    EXPECT_EQ(f.c.r[1], B + 7);
    EXPECT_EQ(f.c.r[3], k0::F_0601BD80);
    EXPECT_EQ(f.c.r[2], GT_CANARY + 2);
}

// R0 is the difference of the first unequal pair taken as unsigned bytes, so 0x80 against 0x01
// gives 128 - 1 = 127. R4 stops being a pointer and ends as the number of equal bytes passed: 1,
// 2, 0xFF against 1, 2, 0 gives R0 = 255 and R4 = 2.
TEST(StdLib, MemoryCompare) {
    struct {
        const char *name;
        std::vector<uint8_t> a, b;
        uint32_t n;
        int32_t r0;
        uint32_t equal;  // R4 afterwards
    } cases[] = {{"0x80 against 0x01 is unsigned", {0x80}, {0x01}, 1, 127, 0},
                 {"0x01 against 0x80", {0x01}, {0x80}, 1, -127, 0},
                 {"equal areas", {1, 2, 3}, {1, 2, 3}, 3, 0, 3},
                 {"difference after the count", {1, 2, 3}, {1, 2, 4}, 2, 0, 2},
                 {"difference at the last byte", {1, 2, 0xFF}, {1, 2, 0}, 3, 255, 2}};
    for (auto &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        f.put_bytes(A, t.a);
        f.put_bytes(B, t.b);
        f.c.r[4] = A;
        f.c.r[5] = B;
        f.c.r[6] = t.n;
        f.run(0x0601BF1C);
        EXPECT_EQ((int32_t)f.c.r[0], t.r0);
        EXPECT_EQ(f.c.r[4], t.equal);
        EXPECT_EQ(f.c.r[6], t.n);
        EXPECT_EQ(f.c.r[1], GT_CANARY + 1);
    }
    // With count 0 the entry leaves early: R4 is still the pointer A and not a count of equal
    // bytes, which is why this case stands outside the table. R5 is not set for it.
    guest_fixture f(&m_0krnl_module);
    f.c.r[4] = A;
    f.c.r[6] = 0;
    f.run(0x0601BF1C);
    EXPECT_EQ(f.c.r[0], 0u);
    EXPECT_EQ(f.c.r[7], A);
    EXPECT_EQ(f.c.t, 1u);
    EXPECT_EQ(f.c.r[4], A);
}

// The two overlaps need opposite copy directions. With the destination 3 above, an ascending copy
// would overwrite A + 3 with 0x30 before reading it as the fourth source byte, 0x33; with the
// destination 3 below, a descending copy would spoil source bytes in the same way.
TEST(StdLib, MemoryMoveOverlapping) {
    struct {
        const char *name;
        uint32_t dst, src, n;
    } cases[] = {{"destination 3 above the source", A + 3, A, 8},
                 {"destination 3 below", A, A + 3, 8},
                 {"apart", B, A, 16},
                 {"same address", A, A, 8},
                 {"count 0", B, A, 0}};
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        for (uint32_t i = 0; i < 32; ++i) {
            f.put8(A + i, 0x30 + i);
            f.put8(B + i, 0xEE);
        }
        // Taken before the run, because an overlapping move changes part of its own source.
        std::vector<uint8_t> before = f.get_bytes(t.src, t.n);
        f.c.r[4] = t.dst;
        f.c.r[5] = t.src;
        f.c.r[6] = t.n;
        f.run(0x0601BF50);
        EXPECT_EQ(f.get_bytes(t.dst, t.n), before);
        f.expect_ram_only({{t.dst, t.dst + t.n}});
        EXPECT_EQ(f.c.r[0], t.dst);
        EXPECT_EQ(f.c.r[4], t.dst);
        EXPECT_EQ(f.c.r[6], t.n);
        EXPECT_EQ(f.c.r[2], GT_CANARY + 2);
        // Equal addresses take a shortcut that leaves R7 alone. Count 0 with different addresses
        // does not, and ends with R7 = 0 and R5 = 0.
        if (t.dst != t.src) {
            EXPECT_EQ(f.c.r[7], 0u);
            EXPECT_EQ(f.c.r[5], t.n) << "R5 = the bytes moved";
        } else {
            EXPECT_EQ(f.c.r[7], GT_CANARY + 7);
        }
    }
}

TEST(StdLib, MemoryFillUsesTheLowByte) {
    for (uint32_t n : {0u, 1u, 7u}) {
        SCOPED_TRACE("count " + std::to_string(n));
        guest_fixture f(&m_0krnl_module);
        // The background 0xEE differs from the fill byte 0x20, so a store just outside the area
        // would show. The area starts at an odd address to cover an unaligned start.
        f.fill(A, A + 16, 0xEE);
        f.c.r[4] = A + 1;
        f.c.r[5] = 0x12345620u;
        f.c.r[6] = n;
        f.run(0x0601BF94);
        EXPECT_EQ(f.get_bytes(A + 1, n), std::vector<uint8_t>(n, 0x20));
        f.expect_ram_only({{A + 1, A + 1 + n}});
        EXPECT_EQ(f.c.r[0], A + 1);
        EXPECT_EQ(f.c.r[3], 0u);
        EXPECT_EQ(f.c.r[7], n);
        EXPECT_EQ(f.c.r[5], 0x12345620u);
        EXPECT_EQ(f.c.r[1], GT_CANARY + 1);
    }
}

// R0 is the difference of the deciding characters as unsigned values, and R5 ends as the number of
// equal characters before them. For "ab" against "abc" the zero meets 'c', so R0 = 0 - 99 and R5 =
// 2. The terminator itself is not counted.
TEST(StdLib, BoundedStringCompare) {
    struct {
        const char *name, *a, *b;
        uint32_t n;
        int32_t r0;
        uint32_t passed;  // R5 afterwards
    } cases[] = {{"equal, stops at the zero", "ab", "ab", 9, 0, 2},
                 {"last character differs beyond the count", "abc", "abd", 2, 0, 2},
                 {"last character differs", "abc", "abd", 3, -1, 2},
                 {"unsigned characters", "\xF0", "a", 5, 0xF0 - 'a', 0},
                 {"shorter first string", "ab", "abc", 9, -'c', 2},
                 {"count 0 compares nothing", "a", "b", 0, 0, B}};
    for (auto &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        put_str(f, A, t.a);
        put_str(f, B, t.b);
        f.c.r[4] = A;
        f.c.r[5] = B;
        f.c.r[6] = t.n;
        // T is cleared first so that the 1 expected for count 0 must come from the routine.
        f.c.t = 0;
        f.run(0x0601C014);
        EXPECT_EQ((int32_t)f.c.r[0], t.r0);
        EXPECT_EQ(f.c.r[5], t.passed);
        if (t.n == 0) {
            EXPECT_EQ(f.c.t, 1u) << "T = (R6 == 0)";
            EXPECT_EQ(f.c.r[7], B);
            EXPECT_EQ(f.c.r[4], A);
        }
        EXPECT_EQ(f.c.r[6], t.n);
        EXPECT_EQ(f.c.r[1], GT_CANARY + 1);
    }
}

// Exactly n bytes are written in each case. A source shorter than n is padded with zeros, while
// one of n or more characters leaves the result unterminated. R1 stops at the source's zero or
// after n characters: for "x" with n = 5 it is B + 1, although R7 reaches A + 5.
TEST(StdLib, BoundedStringCopy) {
    struct {
        const char *name, *src;
        uint32_t n;
        std::vector<uint8_t> want;
        uint32_t src_reached;
    } cases[] = {{"short source is zero-filled", "x", 5, {'x', 0, 0, 0, 0}, 1},
                 {"long source gets no zero", "abcdefg", 3, {'a', 'b', 'c'}, 3},
                 {"exact length gets no zero", "abc", 3, {'a', 'b', 'c'}, 3},
                 {"count 0", "abc", 0, {}, 0}};
    for (auto &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        put_str(f, B, t.src);
        f.fill(A, A + 16, 0xEE);
        f.c.r[4] = A;
        f.c.r[5] = B;
        f.c.r[6] = t.n;
        f.run(0x0601C054);
        EXPECT_EQ(f.get_bytes(A, t.n), t.want);
        f.expect_ram_only({{A, A + t.n}});
        EXPECT_EQ(f.c.r[0], A);
        EXPECT_EQ(f.c.r[1], B + t.src_reached);
        EXPECT_EQ(f.c.r[5], t.n);
        EXPECT_EQ(f.c.r[7], A + t.n);
        EXPECT_EQ(f.c.r[13], GT_CANARY + 13);
    }
}

TEST(StdLib, UncalledShortEntries) {
    guest_fixture f(&m_0krnl_module);
    f.put8(A, 0x85);
    f.put16(A, 0x8567);
    // The inputs of A / 2 show that these entries double the address before loading: 2 x
    // 0x03040000 = 0x06080000. Bytes and words come back sign-extended, 0x85 as 0xFFFFFF85 and
    // 0x8567 as 0xFFFF8567. The three entries given R0 = 7 return MACH and ignore R0.
    struct {
        uint32_t addr, r0, mach, want;
    } cases[] = {{0x0601C258, 0, A / 2, 0xFFFFFF85u}, {0x0601C260, 0, A / 2, 0xFFFF8567u},
                 {0x0601C304, 7, 0x1234, 0x1234},     {0x0601C30C, 7, 0x1234, 0x1234},
                 {0x0601C314, 7, 0x1234, 0x1234},     {0x0601C32C, A / 2, 0, 0xFFFFFF85u},
                 {0x0601C334, A / 2, 0, 0xFFFFFF85u}, {0x0601C33E, A / 2, 0, 0xFFFFFF85u},
                 {0x0601C346, A / 2, 0, 0xFFFF8567u}, {0x0601C34E, A / 2, 0, 0x8567F000u}};
    // Completes the long at A for the last entry: 0x85, 0x67, 0xF0 and an untouched 0 read
    // big-endian as 0x8567F000.
    f.put8(A + 2, 0xF0);
    for (auto t : cases) {
        SCOPED_TRACE(gt_hex(t.addr));
        f.c.r[0] = t.r0;
        f.c.mach = t.mach;
        f.c.pr = SH2_SENTINEL_PR;
        f.run(t.addr);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(t.want));
    }
    for (uint32_t a : {0x0601C386u, 0x0601C38Eu, 0x0601C396u}) {
        SCOPED_TRACE(gt_hex(a));
        f.c.gbr = 0x25FE0000u;
        f.c.pr = SH2_SENTINEL_PR;
        f.run(a);
        EXPECT_EQ(f.c.r[0], 0x25FE0000u);
    }
    for (uint32_t a : {0x0601C356u, 0x0601C35Eu, 0x0601C366u}) {
        SCOPED_TRACE(gt_hex(a));
        f.put32(B, 3);
        f.put32(B + 4, 0xFFFFFFFEu);
        f.c.r[0] = B;
        // S = 0 selects the full 64-bit accumulate without saturation. MACH and MACL are both
        // preset because the product is added to them, and R0 moves on 8 bytes over the two
        // operands.
        f.c.s = 0;
        f.c.mach = 0;
        f.c.macl = 10;
        f.c.pr = SH2_SENTINEL_PR;
        f.run(a);
        EXPECT_EQ(f.c.r[0], B + 8);
        EXPECT_EQ(f.c.macl, 4u);  // 10 + 3 x -2
        EXPECT_EQ(f.c.mach, 0u);
    }
    // Twice the signed byte load: from 2 x R0, then from twice the byte found.
    f.put8(0x06000010u, 0x11);
    // Doubling this gives 0x06000010, where the byte 0x11 was put; doubling that gives 0x22, the
    // address of the second load. The test does not choose the byte at 0x22, so the expectation
    // reads it over the same bus.
    f.c.r[0] = 0x03000008u;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x0601C3C6);
    EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex((uint32_t)(int32_t)(int8_t)sh2_bus_rd8(0x22)));
}

}  // namespace
