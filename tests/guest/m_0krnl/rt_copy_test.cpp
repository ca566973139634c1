// Compiler run-time block, byte and string copies.
#include <gtest/gtest.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t SRC = 0x06080000u, DST = 0x06090000u;

// The block-copy table as the kernel image holds it.
void copy_table(guest_fixture &f) {
    // Entry n leads n bytes before the end of the ladder. Each longword takes 4 bytes of ladder
    // code, so n = 12 runs the last three copies and n = 0 none.
    for (uint32_t n = 0; n <= 64; n += 4) f.put32(k0::COPY_TABLE + n, k0::COPY_LADDER_END - n);
}
void source_words(guest_fixture &f, uint32_t at, uint32_t bytes) {
    // The step 7 is odd, so any 256 bytes in a row are all different and a shifted copy cannot
    // match by chance.
    for (uint32_t i = 0; i < bytes; ++i) f.put8(at + i, 0x10 + i * 7);
}

// The count is rounded down to whole longwords: 7 bytes copy 1 longword and 70 copy 17. Counts up
// to 64 go through the ladder and larger ones through a loop, and the two paths leave different
// values in R0, R1 and T.
TEST(RuntimeCopy, LongwordBlockCopy) {
    struct {
        uint32_t count, longwords;
    } cases[] = {{0, 0},   {1, 0},   {3, 0},   {4, 1},   {5, 1},   {7, 1},
                 {64, 16}, {65, 16}, {67, 16}, {68, 17}, {70, 17}, {128, 32}};
    for (auto t : cases) {
        SCOPED_TRACE("count " + std::to_string(t.count));
        guest_fixture f(&m_0krnl_module);
        copy_table(f);
        source_words(f, SRC, 256);
        f.fill(DST - 16, DST + 256, 0xEE);
        f.c.r[0] = t.count;
        f.c.r[1] = DST;
        f.c.r[2] = SRC;
        f.run(0x0601BC88);
        EXPECT_EQ(f.get_bytes(DST, 4 * t.longwords), f.get_bytes(SRC, 4 * t.longwords));
        f.expect_ram_only({{DST, DST + 4 * t.longwords}});
        EXPECT_EQ(f.c.r[2], SRC) << "R2 kept";
        EXPECT_EQ(f.c.r[3], GT_CANARY + 3) << "R3 kept";
        if (t.count <= 64) {
            EXPECT_EQ(f.c.t, 1u);
            EXPECT_EQ(f.c.r[1], DST);
            // The ladder works from the highest offset down, so the longword at offset 0 is the
            // last one loaded and stays in R0. With nothing to copy R0 still holds the count, for
            // example 3.
            EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(t.longwords ? f.get32(SRC) : t.count))
                << "the longword at offset 0";
        } else {
            EXPECT_EQ(f.c.t, 0u);
            // The loop moves R1 by 8 for each pair of longwords, and an odd last one does not move
            // it: 17 longwords give 8 * 8 = 64.
            EXPECT_EQ(gt_hex(f.c.r[1]), gt_hex(DST + 8 * (t.longwords / 2)));
            // The loop has loaded one longword beyond the copied range by the time it ends, so the
            // source must be readable there; the 256 source bytes leave room for that after 128.
            EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(f.get32(SRC + 4 * t.longwords)))
                << "the longword after the range";
        }
    }
}

TEST(RuntimeCopy, LadderEntryCopiesFromItsOffsetDown) {
    guest_fixture f(&m_0krnl_module);
    source_words(f, SRC, 64);
    f.fill(DST, DST + 64, 0xEE);
    // The ladder ends by popping R3. A direct entry therefore needs one word on the stack, and R15
    // is back at the top afterwards.
    f.push_arg(0xBEEFu);
    f.c.r[1] = DST;
    f.c.r[2] = SRC;
    f.run_raw(k0::COPY_LADDER + 4 * 13);  // the last three longwords: offsets 8, 4, 0
    EXPECT_EQ(f.c.next, SH2_SENTINEL_PR);
    EXPECT_EQ(f.c.r[3], 0xBEEFu) << "R3 popped";
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    EXPECT_EQ(f.get_bytes(DST, 12), f.get_bytes(SRC, 12));
    f.expect_ram_only({{DST, DST + 12}});
}

// The source is always 2 bytes off a longword boundary and the destination 0, 1 or 3, so neither
// side can count on alignment.
TEST(RuntimeCopy, ByteBlockCopy) {
    for (uint32_t count : {0u, 1u, 4u, 5u, 33u})
        for (uint32_t skew : {0u, 1u, 3u}) {
            SCOPED_TRACE("count " + std::to_string(count) + " skew " + std::to_string(skew));
            guest_fixture f(&m_0krnl_module);
            source_words(f, SRC, 64);
            f.put8(SRC + count - 1 + (count == 0), 0x9C);  // the last byte negative
            f.fill(DST - 8, DST + 64, 0xEE);
            f.c.r[0] = count;
            f.c.r[1] = DST + skew;
            f.c.r[2] = SRC + 2;
            f.run(0x0601BD48);
            EXPECT_EQ(f.get_bytes(DST + skew, count), f.get_bytes(SRC + 2, count));
            f.expect_ram_only({{DST + skew, DST + skew + count}});
            // R1 moves only with full groups of four: 33 bytes advance it by 32 and 5 bytes by 4,
            // while the remaining bytes are stored without moving it.
            EXPECT_EQ(gt_hex(f.c.r[1]), gt_hex(DST + skew + 4 * (count / 4)));
            // R0 is left with the last byte copied, sign-extended as SH-2 byte loads do, or with
            // the count 0 when there is nothing to copy.
            EXPECT_EQ(gt_hex(f.c.r[0]),
                      gt_hex(count ? (uint32_t)(int32_t)(int8_t)f.get8(SRC + 1 + count) : 0));
            EXPECT_EQ(f.c.t, count == 0 ? 1u : 0u);
            for (int r : {2, 3, 4}) EXPECT_EQ(f.c.r[r], r == 2 ? SRC + 2 : GT_CANARY + r) << "R" << r;
        }
}

// When both addresses are longword-aligned the copy goes by longwords, otherwise by bytes. The
// lengths put the zero at each kind of place in a longword: length 8 makes it the first byte, 5
// the second, 3 the fourth.
TEST(RuntimeCopy, StringCopyBothPaths) {
    struct {
        const char *name;
        uint32_t dst_skew, src_skew, length;
    } cases[] = {{"empty, aligned", 0, 0, 0},       {"31 characters, aligned", 0, 0, 31},
                 {"zero as the 4th byte", 0, 0, 3}, {"zero as the 1st byte of a longword", 0, 0, 8},
                 {"zero as the 2nd byte", 0, 0, 5}, {"unaligned destination", 1, 0, 31},
                 {"unaligned source", 0, 2, 6},     {"empty, unaligned", 3, 1, 0}};
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        uint32_t src = SRC + t.src_skew, dst = DST + t.dst_skew;
        // Non-zero bytes all around the string mean that only the zero written below can end the
        // copy.
        f.fill(SRC, SRC + 64, 0x41);
        for (uint32_t i = 0; i < t.length; ++i) f.put8(src + i, 'a' + i % 26);
        f.put8(src + t.length, 0);
        f.fill(DST - 8, DST + 64, 0xEE);
        f.c.r[0] = dst;
        f.c.r[1] = src;
        f.run(0x0601BD80);
        EXPECT_EQ(f.get_bytes(dst, t.length + 1), f.get_bytes(src, t.length + 1));
        f.expect_ram_only({{dst, dst + t.length + 1}});
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(dst));
        // R1 ends one past the zero, while R0 still holds the start of the destination.
        EXPECT_EQ(gt_hex(f.c.r[1]), gt_hex(src + t.length + 1));
        for (int r = 2; r <= 7; ++r) EXPECT_EQ(f.c.r[r], GT_CANARY + r) << "R" << r;
        if (t.dst_skew == 0 && t.src_skew == 0) {
            // T is 0 only if the zero was the fourth byte of its longword, as with lengths 3 and
            // 31. Lengths 0, 5 and 8 leave it 1.
            EXPECT_EQ(f.c.t, t.length % 4 == 3 ? 0u : 1u) << "T after the longword-wise copy";
        }
    }
}

// The longword-wise copy never reads past the longword that holds the zero: a device register
// just after it would see the read.
TEST(RuntimeCopy, WordCopyReadsNoFurther) {
    guest_fixture f(&m_0krnl_module);
    f.put_bytes(SRC, {'a', 'b', 'c', 'd', 'e', 0, 'X', 'X'});
    f.put32(SRC + 8, 0x41414141u);
    f.c.r[0] = DST;
    f.c.r[1] = SRC;
    f.run(0x0601BFAC);
    // The two X bytes share a longword with the zero but must not arrive: their places in the
    // destination read 0. R1 stops at SRC + 6, one past the zero at offset 5.
    EXPECT_EQ(f.get_bytes(DST, 8), (std::vector<uint8_t>{'a', 'b', 'c', 'd', 'e', 0, 0, 0}));
    EXPECT_EQ(f.c.r[1], SRC + 6);
    for (int r = 2; r <= 7; ++r) EXPECT_EQ(f.c.r[r], GT_CANARY + r) << "R" << r;
}

}  // namespace
