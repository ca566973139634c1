// Fixed-point routines on the on-chip divider, the cache-control routines and the vector length.
// A small device model stands in for the machine model's divider and cache-control register and logs
// every device write, so the register sequences show.
#include <gtest/gtest.h>
#include <stdint.h>

#include <cmath>
#include <string>
#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

// One logged device write. The size is in bytes, and equality compares all three fields so that
// whole sequences can be matched.
struct dev_write {
    uint32_t addr, value;
    int size;
    bool operator==(const dev_write &o) const { return addr == o.addr && value == o.value && size == o.size; }
};
// Every write that reaches dev_wr, in order, including those to addresses the model does not
// store.
std::vector<dev_write> g_writes;
// Indexed by (address - 0xFFFFFF00) / 4: 0 is the divisor, 1 the 32-bit dividend, 2 the control
// register, 4 and 5 the high and low dividend words, 6 and 7 further copies of the results.
uint32_t g_div[8];  // 0xFFFFFF00-0xFFFFFF1C
uint32_t g_ccr;

// Divides n by the stored divisor and leaves the quotient in words 1, 5 and 7 and the remainder in
// 4 and 6. The divisor must already be in g_div[0].
void divide64(int64_t n) {
    int32_t d = (int32_t)g_div[0];
    // The zero test here only keeps the host from dividing by zero; the next condition handles
    // that case as an overflow.
    int64_t q = d ? n / d : 0;
    if (d == 0 || q > INT32_MAX || q < INT32_MIN) {
        // Overflow sets bit 0 of the control word and saturates by the sign of the dividend:
        // 0x80000000 when negative, 0x7FFFFFFF otherwise.
        g_div[2] |= 1;
        g_div[5] = g_div[1] = g_div[7] = n < 0 ? 0x80000000u : 0x7FFFFFFFu;
        g_div[4] = g_div[6] = 0;
        return;
    }
    g_div[5] = g_div[1] = g_div[7] = (uint32_t)q;
    g_div[4] = g_div[6] = (uint32_t)(n - q * d);
}
// The divider answers only longword reads and the cache-control register only byte reads. Other
// reads give 0.
uint32_t dev_rd(uint32_t a, int size) {
    if (a >= 0xFFFFFF00u && a < 0xFFFFFF20u && size == 4) return g_div[(a - 0xFFFFFF00u) / 4];
    if (a == k0::CCR && size == 1) return g_ccr;
    return 0;
}
void dev_wr(uint32_t a, uint32_t v, int size) {
    // Logged before anything else, so writes the model ignores still count in the sequence checks.
    g_writes.push_back({a, v, size});
    if (a >= 0xFFFFFF00u && a < 0xFFFFFF20u && size == 4) {
        g_div[(a - 0xFFFFFF00u) / 4] = v;
        // Either dividend write starts a division at once. The 32-bit form extends the sign, while
        // the 64-bit form starts on the low word and takes the high word from g_div[4], so that
        // word must be written first.
        if (a == 0xFFFFFF04u) divide64((int32_t)v);
        if (a == 0xFFFFFF14u) divide64((int64_t)((uint64_t)g_div[4] << 32 | v));
    }
    if (a == k0::CCR && size == 1) g_ccr = v;
}

// The device model for one test.
struct devices {
    // Taken before the constructor body replaces the bus, so the destructor can put the previous
    // handlers back for the next test.
    sh2_bus_ops saved = bus;
    // Clears the log, the divider and the cache-control value, so a test that wants a starting
    // register value must set it after this object is built.
    devices() {
        g_writes.clear();
        for (uint32_t &w : g_div) w = 0;
        g_ccr = 0;
        bus = {dev_rd, dev_wr};
    }
    ~devices() { bus = saved; }
};

TEST(FixedPoint, Multiply) {
    struct {
        uint32_t a, b, r0, r3;
    } cases[] = {{0x00018000u, 0x00020000u, 0x00030000u, 3},
                 {0xFFFFFFFFu, 1, 0xFFFFFFFFu, 0xFFFFFFFFu},
                 {0x7FFF0000u, 0x7FFF0000u, 0x00010000u, 0x3FFF0001u},
                 {0xFFFF0000u, 0x00028000u, 0xFFFD8000u, 0xFFFFFFFDu}};
    for (auto t : cases) {
        SCOPED_TRACE(gt_hex(t.a) + " x " + gt_hex(t.b));
        guest_fixture f(&m_0krnl_module);
        // Recognisable values for MACH and MACL show that the routine restores both after
        // multiplying, using R1 and R2 to hold them meanwhile.
        f.c.mach = 0x1111;
        f.c.macl = 0x2222;
        f.c.r[4] = t.a;
        f.c.r[5] = t.b;
        f.run(0x060162A0);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(t.r0));
        EXPECT_EQ(gt_hex(f.c.r[3]), gt_hex(t.r3));
        EXPECT_EQ(f.c.r[1], 0x1111u);
        EXPECT_EQ(f.c.r[2], 0x2222u);
        EXPECT_EQ(f.c.mach, 0x1111u);
        EXPECT_EQ(f.c.macl, 0x2222u);
    }
}

// The dividend is a times 65536, split into a >> 16 and a << 16. For 3.0 / 2.0 that is 0x300000000
// / 0x20000 = 0x18000, or 1.5. The last three cases end in the divider's saturated values.
TEST(FixedPoint, DivideOnTheDivider) {
    struct {
        const char *name;
        uint32_t a, b, r0;
    } cases[] = {{"3.0 / 2.0", 0x00030000u, 0x00020000u, 0x00018000u},
                 {"-1.0 / 4.0", 0xFFFF0000u, 0x00040000u, 0xFFFFC000u},
                 {"zero divisor, non-negative", 0x00050000u, 0, 0x7FFFFFFFu},
                 {"zero divisor, negative", 0xFFFB0000u, 0, 0x80000000u},
                 {"quotient beyond 32 bits", 0x40000000u, 0x00000001u, 0x7FFFFFFFu}};
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        devices d;
        f.c.r[4] = t.a;
        f.c.r[5] = t.b;
        f.run(0x060162B4);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(t.r0));
        EXPECT_EQ(gt_hex(f.c.r[2]), gt_hex((uint32_t)((int32_t)t.a >> 16)));
        EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(t.a << 16));
        EXPECT_EQ(f.c.r[5], t.b);
        // R1 and R3 must still hold their starting values, so callers may keep data there across a
        // division.
        for (int r : {1, 3}) EXPECT_EQ(f.c.r[r], GT_CANARY + r) << "R" << r;
        // The order matters: the low word has to come last, because writing it starts the division
        // with whatever divisor and high word are present.
        std::vector<dev_write> want = {{0xFFFFFF00u, t.b, 4},
                                       {0xFFFFFF10u, (uint32_t)((int32_t)t.a >> 16), 4},
                                       {0xFFFFFF14u, t.a << 16, 4}};
        EXPECT_TRUE(g_writes == want) << "divisor, high word, low word (starts the division)";
    }
}

TEST(FixedPoint, ConversionsAndDotProduct) {
    guest_fixture f(&m_0krnl_module);
    // Conversion to an integer is an arithmetic shift, so it rounds down and -0.5 becomes -1, not
    // 0.
    f.c.r[4] = 0xFFFF8000u;  // -0.5
    f.run(0x060162D0);
    EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(0xFFFFFFFFu));
    f.c.r[4] = 0x00001234u;
    // The first run used up the return address, so it is set again before the next routine runs on
    // the same fixture.
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x060162C8);
    EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(0x12340000u));
    EXPECT_EQ(f.c.r[1], GT_CANARY + 1);

    const uint32_t a = 0x06080000u, b = 0x06080100u;
    const uint32_t va[3] = {0x00010000u, 0x00020000u, 0xFFFF0000u},
                   vb[3] = {0x00030000u, 0x00008000u, 0x00020000u};
    for (int k = 0; k < 3; ++k) {
        f.put32(a + 4 * k, va[k]);
        f.put32(b + 4 * k, vb[k]);
    }
    // The S flag makes the SH-2's multiply-accumulate saturate at 48 bits. The total here is 2 <<
    // 32, well inside that range, so both settings must give the same answer.
    for (uint32_t s : {0u, 1u}) {
        SCOPED_TRACE("S " + std::to_string(s));
        f.c.r[4] = a;
        f.c.r[5] = b;
        f.c.s = s;
        f.c.mach = 0x77;
        f.c.macl = 0x88;
        f.c.pr = SH2_SENTINEL_PR;
        f.run(0x060162D8);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(0x00020000u));  // 3 + 1 - 2
        EXPECT_EQ(f.c.r[3], 2u) << "bits 32-63 of the sum";
        // The pointers advance by three words as the products are accumulated, and callers can see
        // that.
        EXPECT_EQ(f.c.r[4], a + 12);
        EXPECT_EQ(f.c.r[5], b + 12);
        EXPECT_EQ(f.c.r[1], 0x77u);
        EXPECT_EQ(f.c.r[2], 0x88u);
        EXPECT_EQ(f.c.mach, 0x77u);
        EXPECT_EQ(f.c.macl, 0x88u);
    }
}

TEST(FixedPoint, DivisionWithInterruptsMasked) {
    guest_fixture f(&m_0krnl_module);
    devices d;
    // The divisor goes in R0 and the dividend in R1. The quotient, returned in both, is cut toward
    // zero: -100 / 7 = -14.
    f.c.r[0] = 7;
    f.c.r[1] = (uint32_t)-100;
    // The status bits get a mix of set and clear values, so the checks below show that the mask
    // level and the flags come back as they were.
    f.c.t = 1;
    f.c.q = 1;
    f.c.m = 0;
    f.c.s = 1;
    f.c.i = 3;
    f.run(0x060162F4);
    EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex((uint32_t)-14));
    EXPECT_EQ(f.c.r[1], f.c.r[0]);
    EXPECT_EQ(f.c.r[2], GT_CANARY + 2);
    EXPECT_EQ(f.c.r[3], GT_CANARY + 3);
    EXPECT_EQ(f.c.t, 1u);
    EXPECT_EQ(f.c.q, 1u);
    EXPECT_EQ(f.c.m, 0u);
    EXPECT_EQ(f.c.s, 1u);
    EXPECT_EQ(f.c.i, 3u);
    // This routine uses the 32-bit dividend register, so two writes are enough and the second one
    // starts the division.
    std::vector<dev_write> want = {{0xFFFFFF00u, 7, 4}, {0xFFFFFF04u, (uint32_t)-100, 4}};
    EXPECT_TRUE(g_writes == want);
}

// Picks the values written to the cache-control register out of the log, in order.
std::vector<uint32_t> ccr_writes() {
    std::vector<uint32_t> v;
    for (const dev_write &w : g_writes)
        if (w.addr == k0::CCR) v.push_back(w.value);
    return v;
}
// Counts zero longword writes to the 1 KB address array, 64 lines of 16 bytes. The four ways share
// these addresses, so the way bits in the control register decide which one a write clears.
size_t array_writes() {
    size_t n = 0;
    for (const dev_write &w : g_writes)
        if (w.addr >= 0x60000000u && w.addr < 0x60000400u && w.value == 0 && w.size == 4) ++n;
    return n;
}

TEST(Cache, InitialiseWithAWayMode) {
    guest_fixture f(&m_0krnl_module);
    devices d;
    // Only the low byte is a mode. The upper half is filled in to show that it does not reach the
    // register.
    f.c.r[4] = 0xABCD0008u;
    f.run(0x06016318);
    // The cache is off while bits 6 and 7 step through the four ways: 0x00, 0x40, 0x80, 0xC0. Then
    // the two-way bit 0x08 is added, and the enable bit 0x01 comes last, giving 0xC9.
    EXPECT_EQ(ccr_writes(), (std::vector<uint32_t>{0x00, 0x00, 0x40, 0x80, 0xC0, 0xC8, 0xC8, 0xC8, 0xC9}));
    EXPECT_EQ(array_writes(), 256u) << "64 lines of each of the four ways";
    EXPECT_EQ(f.c.r[0], 0xC9u);
    EXPECT_EQ(g_ccr, 0xC9u);
}

TEST(Cache, ClearAndEnableKeepsTheModeBits) {
    guest_fixture f(&m_0krnl_module);
    devices d;
    // Set after the device model is built, since building it zeroes the register.
    g_ccr = 0x0E;  // two-way, both fills disabled, cache off
    f.run(0x0601639C);
    // The mode bits 0x0E stay in place while the way bits count up, and only the final write turns
    // the cache on.
    EXPECT_EQ(ccr_writes(), (std::vector<uint32_t>{0x0E, 0x0E, 0x4E, 0x8E, 0xCE, 0xCF}));
    EXPECT_EQ(array_writes(), 256u);
    EXPECT_EQ(f.c.r[0], 0xCFu);
}

// Each entry lies one 2-byte instruction further on and so skips one more register push. The test
// does those pushes itself: for 2 it pushes the R13 and R12 values and enters at 0x0601631C.
TEST(Cache, ChainEntriesPushTheRest) {
    for (int pushed = 1; pushed <= 4; ++pushed) {
        SCOPED_TRACE("pushed " + std::to_string(pushed));
        guest_fixture f(&m_0krnl_module);
        devices d;
        const uint8_t order[5] = {13, 12, 11, 10, 9};
        for (int k = 0; k < pushed; ++k) f.push_arg(GT_CANARY + order[k]);
        f.run_raw(0x06016318 + 2 * pushed);
        EXPECT_EQ(f.c.next, SH2_SENTINEL_PR);
        // The stack pointer returns to the top only if the routine pops exactly what the test and
        // the entry pushed together.
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        for (int r = 9; r <= 13; ++r) EXPECT_EQ(f.c.r[r], GT_CANARY + r) << "R" << r;
    }
}

// Purging writes a zero to each 16-byte line in the 0x40000000 region. The start is rounded down
// to a line, the end is that address plus the count, and lines are written until the end is
// reached. With 17 bytes from 0x06004000 the end is 0x46004011, so two lines are written and R4
// stops at 0x46004020.
TEST(Cache, PurgeRange) {
    struct {
        const char *name;
        uint32_t start, count;
        std::vector<uint32_t> lines;
        uint32_t r4;
    } cases[] = {{"count 0 writes nothing", 0x06001008u, 0, {}, 0x46001000u},
                 {"unaligned start, one line's count", 0x06001008u, 16, {0x46001000u}, 0x46001010u},
                 {"three lines", 0x26004000u, 48, {0x46004000u, 0x46004010u, 0x46004020u}, 0x46004030u},
                 {"a part line at the end", 0x06004000u, 17, {0x46004000u, 0x46004010u}, 0x46004020u}};
    for (auto &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        devices d;
        f.c.r[4] = t.start;
        f.c.r[5] = t.count;
        f.run(0x060163F8);
        std::vector<uint32_t> lines;
        // Nothing is filtered out here, so a write to any other device register would fail the
        // comparison as well.
        for (const dev_write &w : g_writes) {
            EXPECT_EQ(w.value, 0u);
            EXPECT_EQ(w.size, 4);
            lines.push_back(w.addr);
        }
        EXPECT_EQ(lines, t.lines);
        EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(t.r4));
        EXPECT_EQ(f.c.r[0], GT_CANARY);
        EXPECT_EQ(f.c.r[2], 0x40000000u);
        EXPECT_EQ(f.c.r[3], 0x1FFFFFF0u);
        EXPECT_EQ(f.c.r[6], 0u);
        EXPECT_EQ(gt_hex(f.c.r[7]), gt_hex(((t.start & 0x1FFFFFF0u) | 0x40000000u) + t.count));
    }
}

// ---- Vector length ---------------------------------------------------------------------------------

// The Newton square root of the kernel (translated elsewhere), as its contract describes it, with the
// divider's fixed-point quotient.
int32_t fixed_div(int32_t v, int32_t x) {
    // The 16.16 quotient v * 65536 / x, saturated by the sign of v on a zero divisor or an
    // overflow, as in divide64.
    int64_t n = (int64_t)v * 65536;
    if (x == 0) return v < 0 ? INT32_MIN : INT32_MAX;
    int64_t q = n / x;
    if (q > INT32_MAX || q < INT32_MIN) return n < 0 ? INT32_MIN : INT32_MAX;
    return (int32_t)q;
}
// Takes a 16.16 value in R4 and returns its root in R0, or -1.0 for a negative input. R2 is
// cleared on all paths.
void newton_sqrt(sh2_ctx &c) {
    int32_t v = (int32_t)c.r[4];
    c.r[2] = 0;
    if (v == 0) {
        c.r[0] = 0;
        return;
    }
    if (v < 0) {
        c.r[0] = 0xFFFF0000u;
        return;
    }
    // Starting at the larger of v and 1.0 puts the first guess at or above the root, so the
    // guesses fall until they settle. For 4.0 they run 4.0, 2.5, 2.05 and on toward 2.0.
    int32_t x = v > 0x10000 ? v : 0x10000, l;
    do {
        l = x;
        int32_t q = fixed_div(v, x);
        // Adding as unsigned lets the sum wrap in 32 bits, where a signed overflow would be
        // undefined in C++.
        x = (int32_t)((uint32_t)q + (uint32_t)x) / 2;
    } while (x < l);
    // Returns the guess before the last step, the one that no longer got smaller.
    c.r[0] = (uint32_t)l;
}

TEST(VectorLength, KnownLengths) {
    // The lengths are exact to the last bit, including what truncation loses: (0.3, 0.4) gives
    // 0x7FFF, one unit under 0.5. The length of (30000, 30000) is about 42426, above the signed
    // 16.16 limit of 32768, so its word has the top bit set.
    struct {
        const char *name;
        uint32_t x, y, len;
    } cases[] = {{"(3, 4)", 0x00030000u, 0x00040000u, 0x00050000u},
                 {"(-3, 4)", 0xFFFD0000u, 0x00040000u, 0x00050000u},
                 {"(0, 0)", 0, 0, 0},
                 {"(1, 0) small path", 0x00010000u, 0, 0x00010000u},
                 {"(1 + 1/65536, 0) large path", 0x00010001u, 0, 0x00010000u},
                 {"(1, 1)", 0x00010000u, 0x00010000u, 0x00016A09u},
                 {"(0.3, 0.4)", 0x00004CCDu, 0x00006666u, 0x00007FFFu},
                 {"tiny (5, 0)", 5, 0, 4},
                 {"tiny (1, 1)", 1, 1, 1},
                 {"(0x7FFF0000, 0)", 0x7FFF0000u, 0, 0x7FFF0000u},
                 {"(INT_MIN, 0)", 0x80000000u, 0, 1},
                 {"(0, INT_MIN)", 0, 0x80000000u, 1},
                 {"(30000, 30000) wraps", 0x75300000u, 0x75300000u, 0xA5B9FEB0u}};
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        devices d;
        f.stub(k0::F_06011554, newton_sqrt);
        f.c.r[4] = t.x;
        f.c.r[5] = t.y;
        f.c.mach = 0x1234;
        f.c.macl = 0x5678;
        f.run(0x060115A6);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(t.len));
        EXPECT_EQ(f.c.mach, 0x1234u);
        EXPECT_EQ(f.c.macl, 0x5678u);
        EXPECT_EQ(f.c.r[1], f.c.mach) << "R1 ends equal to MACH";
        for (int r = 6; r <= 7; ++r) EXPECT_EQ(f.c.r[r], GT_CANARY + r) << "R" << r;
        // The root is taken once for every input, the zero vector included.
        ASSERT_EQ(f.calls.size(), 1u) << "one square root per call";
        f.expect_ram_only({});
    }
}

// ---- Spline curves --------------------------------------------------------------------------

constexpr uint32_t WS = 0x06070000u, PTS = 0x06071000u, OUT = 0x06072000u, TAN = 0x06073000u;

// The workspace with nine arrays of `cap` words, and the library-word address table of the image.
void spline_workspace(guest_fixture &f, uint32_t cap) {
    // The workspace starts with its capacity, followed by nine array pointers. The arrays lie
    // 0x100 bytes apart, room for 64 words each, whatever capacity a test claims.
    f.put32(WS, cap);
    for (uint32_t k = 0; k < 9; ++k) {
        f.put32(WS + 4 + 4 * k, 0x06074000u + 0x100 * k);
        f.put32(k0::SPL_WORD_TABLE + 4 * k, k0::SPL_INTERVALS + 4 * k);
    }
}
// Rounds to the nearest 1/65536. The value must lie within the signed 16.16 range.
uint32_t fx(double v) {
    return (uint32_t)(int32_t)std::lround(v * 65536.0);
}
double un(uint32_t v) {
    return (int32_t)v / 65536.0;
}

const double kPts[5][2] = {{0, 0}, {2, 1}, {3, 3}, {4, 1}, {7, 0}};

// A third coordinate is always 0, so the three-dimensional samplers must trace the same X and Y as
// the two-dimensional ones.
void control_points(guest_fixture &f, int dims) {
    for (int i = 0; i < 5; ++i)
        for (int d = 0; d < dims; ++d) f.put32(PTS + 4 * (dims * i + d), d < 2 ? fx(kPts[i][d]) : 0);
}

// Runs a sampler with the output pointers on the stack.
void sample(guest_fixture &f, uint32_t entry, uint32_t n, uint32_t m, bool tangents) {
    // The tangent pointer is pushed first, which leaves the output pointer on top of the stack in
    // both forms of the call.
    f.c.r[15] = GT_STACK_TOP;
    if (tangents) f.push_arg(TAN);
    f.push_arg(OUT);
    uint32_t top = f.c.r[15];
    f.c.r[4] = WS;
    f.c.r[5] = PTS;
    f.c.r[6] = n;
    f.c.r[7] = m;
    f.c.pr = SH2_SENTINEL_PR;
    f.run_raw(entry);
    EXPECT_EQ(f.c.next, SH2_SENTINEL_PR);
    // The stack pointer must match its value after the pushes: the arguments are the caller's to
    // remove.
    EXPECT_EQ(f.c.r[15], top);
    for (int r = 8; r <= 14; ++r) EXPECT_EQ(f.c.r[r], GT_CANARY + r) << "R" << r;
}

TEST(Spline, FitAndSamplesOfTheExample) {
    for (uint32_t entry : {0x06011E78u, 0x06011F80u, 0x0601209Cu, 0x060121D8u}) {
        SCOPED_TRACE(gt_hex(entry));
        // The four entries are two and three dimensions, each without and with tangents.
        bool three = entry >= 0x0601209Cu, tangents = entry == 0x06011F80u || entry == 0x060121D8u;
        int dims = three ? 3 : 2;
        guest_fixture f(&m_0krnl_module);
        devices d;
        f.stub(k0::F_06011554, newton_sqrt);
        spline_workspace(f, 5);
        control_points(f, dims);
        f.c.macl = 0x4444;
        sample(f, entry, 5, 9, tangents);
        EXPECT_EQ(f.c.r[0], 9u);
        EXPECT_EQ(f.c.macl, 0x4444u);
        // Parameters are the running chord lengths divided by the total. The chords are three of
        // 2.236 and one of 3.162, so the first step is 2.236 / 9.870 = 0.2265.
        const double t[5] = {0, 0.2265, 0.4531, 0.6796, 1.0};
        // These are a sixth of the second derivatives at each point, with zeros at both ends as in
        // a natural cubic spline.
        const double dx[5] = {0, -4.8965, 0.0984, 4.5042, 0}, dy[5] = {0, 11.0827, -24.8466, 10.3633, 0};
        double tol = three ? 0.01 : 0.0015;
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(un(f.get32(0x06074500u + 4 * i)), t[i], tol) << "t" << i;
            EXPECT_NEAR(un(f.get32(0x06074600u + 4 * i)), dx[i], 40 * tol) << "X's D" << i;
            EXPECT_NEAR(un(f.get32(0x06074700u + 4 * i)), dy[i], 40 * tol) << "Y's D" << i;
        }
        EXPECT_EQ(f.get32(0x06074500u + 16), 0x10000u) << "the last parameter is exactly 1.0";
        // Samples are packed with dims words each. They are evenly spaced in the parameter, so
        // sample 4 of 9 lies at 0.5, inside the third segment.
        auto out = [&](int i, int c) { return un(f.get32(OUT + 4 * (dims * i + c))); };
        EXPECT_EQ(f.get32(OUT), 0u) << "sample 0 is the first point";
        EXPECT_EQ(f.get32(OUT + 4), 0u);
        EXPECT_NEAR(out(1, 0), 1.2000, tol);
        EXPECT_NEAR(out(1, 1), 0.3335, tol);
        EXPECT_NEAR(out(4, 0), 3.1598, tol);
        EXPECT_NEAR(out(4, 1), 2.8557, tol);
        EXPECT_NEAR(out(8, 0), 7.0, 0.001) << "the last sample at the far end of the last segment";
        EXPECT_NEAR(out(8, 1), 0.0, 0.001);
        if (tangents) {
            auto tan = [&](int i, int c) { return un(f.get32(TAN + 4 * (dims * i + c))); };
            // Tangents have unit length: 0.9821 and 0.1881 have squares that sum to 1.
            EXPECT_NEAR(tan(0, 0), 0.9821, 2 * tol);
            EXPECT_NEAR(tan(0, 1), 0.1881, 2 * tol);
            EXPECT_NEAR(tan(4, 0), 0.5116, 2 * tol);
            EXPECT_NEAR(tan(4, 1), -0.8592, 2 * tol);
        }
    }
}

// A curve needs at least 3 points, 2 samples and a capacity of n or more. On success the call
// returns m, otherwise 0. Accepting 0xFFFFFFFF shows that the capacity is compared unsigned, since
// as a signed number it would be -1.
TEST(Spline, CountAndCapacityChecks) {
    struct {
        const char *name;
        uint32_t cap, n, m, r0;
    } cases[] = {{"n = 2", 5, 2, 9, 0},
                 {"m = 1", 5, 5, 1, 0},
                 {"capacity n - 1", 4, 5, 9, 0},
                 {"capacity n", 5, 5, 2, 2},
                 {"capacity 0xFFFFFFFF", 0xFFFFFFFFu, 3, 2, 2}};
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        devices d;
        f.stub(k0::F_06011554, newton_sqrt);
        spline_workspace(f, t.cap);
        control_points(f, 2);
        // The fill values reveal any write to the output or to the interval words when a count is
        // refused.
        f.fill(OUT, OUT + 64, 0xEE);
        f.fill(k0::SPL_INTERVALS, k0::SPL_INTERVALS + 36, 0xEE);
        sample(f, 0x06011E78, t.n, t.m, false);
        EXPECT_EQ(f.c.r[0], t.r0);
        if (t.r0 == 0) {
            EXPECT_EQ(f.get32(OUT), 0xEEEEEEEEu) << "nothing written";
            EXPECT_EQ(f.get32(k0::SPL_INTERVALS), 0xEEEEEEEEu);
        } else {
            EXPECT_EQ(f.get32(OUT), 0u);
            // The curve ends at the last point in use, so n = 3 must finish at (3, 3) and n = 5 at
            // (7, 0). With m = 2 the samples are just the two ends.
            uint32_t last = t.n - 1;
            EXPECT_NEAR(un(f.get32(OUT + 8 * (t.m - 1))), kPts[last][0], 0.001);
            EXPECT_NEAR(un(f.get32(OUT + 8 * (t.m - 1) + 4)), kPts[last][1], 0.001);
        }
    }
}

// R3 is left with the limit that was checked last: 3 when the point count fails, 2 once the sample
// count has been tested too.
TEST(Spline, CountCheckRegisters) {
    guest_fixture f(&m_0krnl_module);
    f.c.r[4] = 3;
    f.c.r[5] = 2;
    f.run(0x06011DF8);
    EXPECT_EQ(f.c.r[0], 2u);
    EXPECT_EQ(f.c.r[3], 2u);
    f.c.r[4] = 2;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x06011DF8);
    EXPECT_EQ(f.c.r[0], 0u);
    EXPECT_EQ(f.c.r[3], 3u);
}

}  // namespace
