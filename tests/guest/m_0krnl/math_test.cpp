// Sine, cosine, direction angle, digits, copies, fill and run-length decoding.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

// Synthetic kernel tables: distinct entries, so a wrong index, a missing wrap or a missing sign
// extension shows.
int32_t sine_entry(uint32_t i) {
    // Entries below 500 are negative, for example entry 255 is -735, and entry 1023 is 1569.
    return 3 * (int32_t)i - 1500;
}
void sine_table(guest_fixture &f) {
    // 1280 entries are one circle of 1024 plus a quarter, so an index that failed to wrap still
    // reads a distinct value: entry 1024 holds 1572, where entry 0 holds -1500.
    for (uint32_t i = 0; i < 1280; ++i) f.put16(k0::SINE + 2 * i, (uint32_t)sine_entry(i));
}
// A ratio of 128 reads 4096, and the expected angles then lie 64 steps from an axis, which is the
// entry divided by 64.
uint32_t atan_entry(uint32_t i) {
    return 32 * i;
}
void atan_table(guest_fixture &f) {
    for (uint32_t i = 0; i < 256; ++i) f.put16(k0::ATAN + 2 * i, atan_entry(i));
}

// The angle is reduced modulo 1024 before the lookup: 1024 reads entry 0 and 0xFFFFFFFF reads
// entry 1023. The registers left behind are checked too, because code that runs afterwards may
// depend on them.
TEST(Trig, SineIndexAndRegistersLeft) {
    struct {
        uint32_t angle, index;
    } cases[] = {{0, 0}, {255, 255}, {256, 256}, {1023, 1023}, {1024, 0}, {0xFFFFFFFF, 1023}};
    for (auto t : cases) {
        SCOPED_TRACE("angle " + gt_hex(t.angle));
        guest_fixture f(&m_0krnl_module);
        sine_table(f);
        f.c.r[4] = t.angle;
        // T starts at 1 so that the later check for 0 proves the routine cleared it.
        f.c.t = 1;
        f.run(0x06009764);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex((uint32_t)sine_entry(t.index))) << "angle " << t.angle;
        EXPECT_EQ(f.c.r[1], k0::SINE);
        // R2 must still hold its canary here, whereas the cosine routine leaves the mask 1023 in
        // it.
        EXPECT_EQ(f.c.r[2], GT_CANARY + 2);
        EXPECT_EQ(f.c.r[3], 1023u);
        EXPECT_EQ(f.c.r[4], t.angle);
        EXPECT_EQ(f.c.t, 0u);
        f.expect_ram_only({});
    }
}

// Cosine is the sine table read a quarter circle (256) further on, with the wrap applied after the
// addition: 768 + 256 = 1024 gives entry 0, and 1034 + 256 = 1290 gives entry 266.
TEST(Trig, CosineIndexAndRegistersLeft) {
    struct {
        uint32_t angle, index;
    } cases[] = {{0, 256}, {768, 0}, {767, 1023}, {0xFFFFFF00, 0}, {1024 + 10, 266}};
    for (auto t : cases) {
        SCOPED_TRACE("angle " + gt_hex(t.angle));
        guest_fixture f(&m_0krnl_module);
        sine_table(f);
        f.c.r[4] = t.angle;
        f.run(0x06009772);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex((uint32_t)sine_entry(t.index))) << "angle " << t.angle;
        EXPECT_EQ(f.c.r[1], k0::SINE);
        EXPECT_EQ(f.c.r[2], 1023u);
        EXPECT_EQ(f.c.r[3], 256u);
        EXPECT_EQ(f.c.r[4], t.angle) << "R4 unchanged";
        EXPECT_EQ(f.c.t, 0u);
    }
}

// Angles run 1024 to the circle: 0 points to negative y, 256 to positive x, 512 to positive y and
// 768 to negative x. The divides flag is false for points on an axis or an exact diagonal, which
// get their angle without a division.
struct dir_case {
    uint32_t x, y, want;
    bool divides;
};
const dir_case dir_cases[] = {
    {0, 5, 512, false},
    {0, 0xFFFFFFFB, 0, false},
    {0, 0, 0, false},
    {5, 0, 256, false},
    {0xFFFFFFFB, 0, 768, false},
    {3, 0xFFFFFFFD, 128, false},
    {3, 3, 384, false},
    {0xFFFFFFFD, 3, 640, false},
    {0xFFFFFFFD, 0xFFFFFFFD, 896, false},
    {0xFFFFFFFF, (uint32_t)-300, 1024, true},  // not masked: T[0] = 0 gives 1024
    {100, (uint32_t)-50, 192, true},
    {50, (uint32_t)-100, 64, true},
    {100, 50, 320, true},
    {50, 100, 448, true},
    {(uint32_t)-100, 50, 704, true},
    {(uint32_t)-50, 100, 576, true},
    {(uint32_t)-100, (uint32_t)-50, 832, true},
    {(uint32_t)-50, (uint32_t)-100, 960, true},
    {0x00010064, 0x7FFFFFCE, 192, true},  // only the low 16 bits count: (100, -50)
};

// The smaller magnitude times 256, divided by the larger, indexes the table, and the result is
// added to or subtracted from the nearest axis. For (100, -50), 50 * 256 / 100 = 128 gives an
// offset of 64, and 256 - 64 = 192. For (100, 50) it is 256 + 64 = 320.
TEST(Trig, DirectionAngle) {
    for (const dir_case &t : dir_cases) {
        SCOPED_TRACE("x " + gt_hex(t.x) + ", y " + gt_hex(t.y));
        guest_fixture f(&m_0krnl_module);
        atan_table(f);
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &x) { x.r[0] = x.r[1] = (uint32_t)((int32_t)x.r[1] / (int32_t)x.r[0]); });
        f.c.r[4] = t.x;
        f.c.r[5] = t.y;
        f.run(0x06009784);
        EXPECT_EQ(f.c.r[0], t.want) << "(" << (int32_t)t.x << ", " << (int32_t)t.y << ")";
        // This has to be an ASSERT, since the checks below index the first recorded call.
        ASSERT_EQ(f.calls.size(), t.divides ? 1u : 0u);
        if (t.divides) {
            // Narrowing to 16 bits first mirrors the routine's view of its arguments, and widening
            // again lets -32768 be negated without overflow.
            int32_t a = (int16_t)t.x, b = (int16_t)t.y;
            a = a < 0 ? -a : a;
            b = b < 0 ? -b : b;
            EXPECT_EQ(f.calls[0].r[1], (uint32_t)(b < a ? b : a) * 256) << "dividend: smaller x 256";
            EXPECT_EQ(f.calls[0].r[0], (uint32_t)(b < a ? a : b)) << "divisor: larger";
        }
        f.expect_ram_only({});
    }
}

constexpr uint32_t BUF = 0x06070100u;
constexpr uint32_t F = 0xFFFF;

// A positive width aligns right with fillers in front, a negative one aligns left with fillers
// behind. R0 returns the number of digits without fillers; zero still counts as one digit, and
// width 0 writes nothing and returns 0.
TEST(Digits, AlignmentFillersAndCount) {
    struct {
        uint32_t number;
        int16_t width;
        std::vector<uint32_t> words;
        uint32_t r0;
    } cases[] = {
        {0, 3, {F, F, 0}, 1},
        {12345, 3, {3, 4, 5}, 3},
        {7, -3, {7, F, F}, 1},
        {12345, -7, {1, 2, 3, 4, 5, F, F}, 5},
        {123, 5, {F, F, 1, 2, 3}, 3},
        {1000000000, 10, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 10},
        {42, 0, {}, 0},
    };
    for (auto &t : cases) {
        SCOPED_TRACE("number " + std::to_string(t.number) + ", width " + std::to_string(t.width));
        guest_fixture f(&m_0krnl_module);
        f.fill(BUF - 16, BUF + 48, 0x77);  // digit 0 and the fillers show against it
        f.c.r[4] = t.number;
        f.c.r[5] = BUF;
        // Width 3 is passed as 0xABCD0003, while a negative width keeps its sign-extended upper
        // half.
        f.c.r[6] = (uint32_t)(int32_t)t.width | 0xABCD0000u * (t.width >= 0);  // only the low half counts
        f.run(0x060099FA);
        EXPECT_EQ(f.c.r[0], t.r0) << t.number << " width " << t.width;
        std::vector<uint32_t> got;
        for (size_t i = 0; i < t.words.size(); ++i) got.push_back(f.get16(BUF + 2 * (uint32_t)i));
        EXPECT_EQ(got, t.words) << t.number << " width " << t.width;
        // For width 0 the range is empty, so no RAM write is allowed.
        f.expect_ram_only({{BUF, BUF + 2 * (uint32_t)t.words.size()}});
    }
}

// A test bus for copies into VRAM: records every write.
struct bus_write {
    uint32_t a, v;
    int size;
    // Lets whole vectors of writes be compared, order included.
    bool operator==(const bus_write &) const = default;
};
// Shared by the plain function rec_wr and the test, which must clear it before a run.
std::vector<bus_write> g_writes;
void rec_wr(uint32_t a, uint32_t v, int size) {
    g_writes.push_back({a, v, size});
}
// A source read that came through here would show up as zeros among the recorded values.
uint32_t rec_rd(uint32_t, int) {
    return 0;
}

// The count is in units, not bytes: 3 longwords make 12 bytes, 3 halfwords make 6. A count of 0
// must write nothing and leave the pointers alone.
TEST(Copies, LongwordsHalfwordsAndFill) {
    struct {
        uint32_t entry, count, bytes;
    } cases[] = {{0x060098F4, 3, 12}, {0x06009908, 3, 6}, {0x06009930, 3, 12},
                 {0x060098F4, 0, 0},  {0x06009908, 0, 0}, {0x06009930, 0, 0}};
    for (auto t : cases) {
        SCOPED_TRACE(gt_hex(t.entry) + ", count " + std::to_string(t.count));
        guest_fixture f(&m_0krnl_module);
        for (uint32_t i = 0; i < 16; ++i) f.put8(0x06071000 + i, 0x10 + i);
        f.c.r[4] = 0x06072000;
        // The fill takes its pattern in R5, where the copies take a source address.
        f.c.r[5] = t.entry == 0x06009930 ? 0xCAFEF00D : 0x06071000;
        f.c.r[6] = t.count;
        f.run(t.entry);
        for (uint32_t i = 0; i < t.bytes; ++i) {
            // The pattern lands big-endian: byte 0 is 0xCA, byte 1 is 0xFE, repeating every four
            // bytes.
            uint32_t want = t.entry == 0x06009930 ? (0xCAFEF00Du >> (24 - 8 * (i % 4))) & 0xFF : 0x10 + i;
            EXPECT_EQ(f.get8(0x06072000 + i), want) << gt_hex(t.entry) << " byte " << i;
        }
        f.expect_ram_only({{0x06072000, 0x06072000 + t.bytes}});
        // The halfword copy leaves both pointers just past the words copied; the others keep them.
        uint32_t moved = t.entry == 0x06009908 ? t.bytes : 0;
        EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(0x06072000 + moved)) << gt_hex(t.entry);
        EXPECT_EQ(gt_hex(f.c.r[5]), gt_hex(f.entry.r[5] + moved)) << gt_hex(t.entry);
    }
}

TEST(Copies, HalfwordCopyIntoVramGoesThroughTheBus) {
    guest_fixture f(&m_0krnl_module);
    bus = {rec_rd, rec_wr};
    g_writes.clear();
    f.put32(0x00200000, 0x11223344);
    f.c.r[4] = 0x25C1B800;
    f.c.r[5] = 0x00200000;
    f.c.r[6] = 2;
    f.run(0x06009908);
    // Two separate 2-byte writes at rising addresses are required; one merged longword write would
    // fail.
    EXPECT_EQ(g_writes, (std::vector<bus_write>{{0x25C1B800, 0x1122, 2}, {0x25C1B802, 0x3344, 2}}));
}

// A control byte of 0 ends the stream. From 1 to 0x7F, the next byte is repeated control + 1
// times; with bit 7 set, the low seven bits + 1 bytes are copied. So 0x82 copies three bytes, and
// 0x02, 9 gives three nines.
TEST(RunLength, RepeatsAndCopies) {
    struct {
        std::vector<uint8_t> in, out;
    } cases[] = {
        {{0x00}, {}},
        {{0x01, 0xAA, 0x00}, {0xAA, 0xAA}},
        {{0x80, 0x55, 0x00}, {0x55}},
        {{0x82, 1, 2, 3, 0x02, 9, 0x00}, {1, 2, 3, 9, 9, 9}},
    };
    for (auto &t : cases) {
        SCOPED_TRACE("stream of " + std::to_string(t.in.size()) + " bytes, " + std::to_string(t.out.size()) +
                     " out");
        guest_fixture f(&m_0krnl_module);
        f.put_bytes(0x06071000, t.in);
        f.c.r[4] = 0x06072000;
        f.c.r[5] = 0x06071000;
        f.run(0x06009976);
        EXPECT_EQ(f.get_bytes(0x06072000, (uint32_t)t.out.size()), t.out);
        f.expect_ram_only({{0x06072000, 0x06072000 + (uint32_t)t.out.size()}});
    }
    // The longest runs: 127 -> 128 copies of one byte, 0xFF -> 128 bytes copied.
    guest_fixture f(&m_0krnl_module);
    std::vector<uint8_t> in = {0x7F, 0x5C, 0xFF};
    // The copied bytes begin with 0, which must be taken as data and not as the end of the stream.
    for (int i = 0; i < 128; ++i) in.push_back((uint8_t)i);
    in.push_back(0);
    f.put_bytes(0x06071000, in);
    f.c.r[4] = 0x06072000;
    f.c.r[5] = 0x06071000;
    f.run(0x06009976);
    std::vector<uint8_t> out(128, 0x5C);
    for (int i = 0; i < 128; ++i) out.push_back((uint8_t)i);
    EXPECT_EQ(f.get_bytes(0x06072000, 256), out);
    f.expect_ram_only({{0x06072000, 0x06072100}});
}

}  // namespace
