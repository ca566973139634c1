// Palette colours: the clamped shift, the weighted blend (with its carries), the push chain of the
// blend, and the work-area copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

// The blocks are 0x1000 bytes apart, far more than the colour tests write to each, so they cannot
// overlap.
constexpr uint32_t PARAMS = 0x06070000u, SRC = 0x06071000u, SRC_B = 0x06072000u, DST = 0x06073000u;

// Red is in bits 0-4, green in 5-9 and blue in 10-14. Each signed delta is divided by 8, rounding
// down, and the sum is held within 0 to 31. For 0x4210 (16, 16, 16), the deltas -8, 8, -256 become
// -1, +1, -32, which gives 15, 17, 0 = 0x022F. A delta of -1 also rounds down to -1, not to 0.
TEST(ColourShift, Components) {
    struct {
        const char *name;
        int16_t dr, dg, db;
        uint16_t in, out;
    } cases[] = {
        {"white stays white", 8, 8, 8, 0x7FFF, 0x7FFF},
        {"black stays black", -8, -8, -8, 0x0000, 0x0000},
        {"red down, green up, blue floored", -8, 8, -256, 0x4210, 0x022F},
        {"-1 lowers green by one step", 255, -1, 0, 0x4210, 0x41FF},
        {"bit 15 is dropped", 0, 0, 0, 0x8000, 0x0000},
    };
    for (const auto &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        f.put16(PARAMS + 0, (uint16_t)t.dr);
        f.put16(PARAMS + 2, (uint16_t)t.dg);
        f.put16(PARAMS + 4, (uint16_t)t.db);
        // The record holds three deltas, a count at +6, the source at +8 and the destination at
        // +12. A count of 2 makes the loop go round once more.
        f.put16(PARAMS + 6, 2);
        f.put32(PARAMS + 8, SRC);
        f.put32(PARAMS + 12, DST);
        f.put16(SRC, t.in);
        f.put16(SRC + 2, t.in);
        f.c.r[4] = PARAMS;
        f.run(0x0600D692);
        EXPECT_EQ(gt_hex(f.get16(DST)), gt_hex(t.out));
        EXPECT_EQ(gt_hex(f.get16(DST + 2)), gt_hex(t.out));
        // R0 is left holding the red component of the last colour, and T is set on return.
        EXPECT_EQ(f.c.r[0], (uint32_t)(t.out & 0x1F));
        EXPECT_EQ(f.c.t, 1u);
        f.expect_ram_only({{DST, DST + 4}});
    }
}

TEST(ColourShift, InPlaceEveryComponentValue) {
    guest_fixture f(&m_0krnl_module);
    // All three fields of colour i hold i, so one pass takes each component through its whole
    // range.
    for (uint32_t i = 0; i < 32; ++i) f.put16(SRC + 2 * i, i | i << 5 | i << 10);
    f.put16(PARAMS + 0, (uint16_t)-40);
    f.put16(PARAMS + 2, 17);
    f.put16(PARAMS + 4, (uint16_t)-256);
    f.put16(PARAMS + 6, 32);
    f.put32(PARAMS + 8, SRC);
    // Source and destination are the same address, so each colour has to be read before its result
    // is stored.
    f.put32(PARAMS + 12, SRC);
    f.c.r[4] = PARAMS;
    f.run(0x0600D692);
    auto clamp = [](int v) { return v < 0 ? 0 : v > 31 ? 31 : v; };
    for (int i = 0; i < 32; ++i) {
        // -40 / 8 = -5, 17 / 8 rounds down to 2, and -256 / 8 = -32, which floors blue for every
        // i. For i = 3 the result is 0, 5, 0 = 0x00A0.
        int r = clamp(i - 5), g = clamp(i + 2), b = clamp(i - 32);
        ASSERT_EQ(gt_hex(f.get16(SRC + 2 * i)), gt_hex((uint32_t)(r | g << 5 | b << 10))) << i;
    }
}

// Weights are held within 0 to 256, where 256 means all B. The expected values fit adding each
// difference cut to its own field. White half way to black gives red 31 - 16 = 15, green 0x3E0 +
// 0x200 = 0x5E0 and blue 0x7C00 + 0x4000 = 0xBC00, and their sum is 0xC1EF. A fix-up that masks
// these carries away would change the result, so the tests pin them.
TEST(ColourBlend, WeightsAndCarries) {
    struct {
        const char *name;
        int16_t w;
        uint16_t a, b, out;
    } cases[] = {
        {"weight 0 copies A without bit 15", 0, 0x8123, 0x7FFF, 0x0123},
        {"weight -5 counts as 0", -5, 0x0123, 0x7FFF, 0x0123},
        {"weight 300 counts as 256", 300, 0x0123, 0x7FFF, 0x7FFF},
        {"half way from black to white", 128, 0x0000, 0x7FFF, 0x3DEF},
        {"red falls to 0", 256, 0x001F, 0x0000, 0x0000},
        {"falling green carries into blue", 256, 0x03E0, 0x0000, 0x0400},
        {"falling blue carries into bit 15", 256, 0x7C00, 0x0000, 0x8000},
        {"white half way to black", 128, 0x7FFF, 0x0000, 0xC1EF},
    };
    for (const auto &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        // This record differs from the shift's: weight at +0, count at +2, then colours A, colours
        // B and the destination as longwords.
        f.put16(PARAMS + 0, (uint16_t)t.w);
        f.put16(PARAMS + 2, 1);
        f.put32(PARAMS + 4, SRC);
        f.put32(PARAMS + 8, SRC_B);
        f.put32(PARAMS + 12, DST);
        f.put16(SRC, t.a);
        f.put16(SRC_B, t.b);
        f.c.r[4] = PARAMS;
        f.run(0x0600D600);
        EXPECT_EQ(gt_hex(f.get16(DST)), gt_hex(t.out));
        f.expect_ram_only({{DST, DST + 2}});
    }
}

TEST(ColourBlend, InnerEntryPushesTheRest) {
    guest_fixture f(&m_0krnl_module);
    f.put16(PARAMS + 0, 256);
    f.put16(PARAMS + 2, 1);
    f.put32(PARAMS + 4, SRC);
    f.put32(PARAMS + 8, SRC_B);
    f.put32(PARAMS + 12, DST);
    f.put16(SRC_B, 0x1234);
    // The inner entry starts behind the pushes of R8 to R11 but still returns through the pops, so
    // the test has to supply those four words.
    for (int r = 8; r <= 11; ++r) f.push_arg(GT_CANARY + r);  // R8..R11 pushed by the fall-through
    // Taken after the pushes, so the stack pointer must come back 4 * 4 = 16 bytes higher.
    const uint32_t top = f.c.r[15];
    f.c.r[4] = PARAMS;
    uint32_t next = f.run_raw(0x0600D608);
    EXPECT_EQ(next, SH2_SENTINEL_PR);
    EXPECT_EQ(gt_hex(f.get16(DST)), "00001234");
    EXPECT_EQ(f.c.r[15], top + 16);
    for (int r = 8; r <= 14; ++r) EXPECT_EQ(f.c.r[r], GT_CANARY + r) << "R" << r;
}

TEST(WorkAreaCopy, EightKilobytes) {
    guest_fixture f(&m_0krnl_module);
    std::vector<uint8_t> bytes(8192);
    // The pattern repeats only every 256 bytes and neighbouring bytes differ, so a copy shifted by
    // a few bytes shows.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = (uint8_t)(i * 7 + 3);
    f.put_bytes(k0::COPY_SRC, bytes);
    f.run(0x0600D5DC);
    EXPECT_EQ(f.get_bytes(k0::COPY_DST, 8192), bytes);
    // Both pointers end one past the last byte copied.
    EXPECT_EQ(gt_hex(f.c.r[1]), gt_hex(k0::COPY_SRC + 8192));
    EXPECT_EQ(gt_hex(f.c.r[2]), gt_hex(k0::COPY_DST + 8192));
    f.expect_ram_only({{k0::COPY_DST, k0::COPY_DST + 8192}});
}

}  // namespace
