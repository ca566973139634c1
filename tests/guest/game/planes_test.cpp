// Background plane set-up.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Checks the routines that switch line scrolling on and off and the one that fills the plane
// records from four layer descriptors. Switching on takes two table addresses from the shadow
// registers, stores them in the plane records and clears both tables; switching off clears two
// shadow halfwords and leaves the rest. Memory is filled with 0xEE first, so a missed or extra
// write shows up.
TEST(BackgroundPlanes, LineScrollingOnAndOff) {
    guest_fixture f(&game_module);
    const uint32_t t0 = 0x060D0000, t1 = 0x060D4000, s = k0::ZFX2_SHADOW;
    f.put32(s + 0x13C, t0);
    f.put32(s + 0x14C, t1);
    // The 4 bytes past the 8192 of the table are a guard against clearing too far.
    f.fill(t0, t0 + 8196, 0xEE);
    f.fill(t1, t1 + 8192, 0xEE);
    for (uint32_t o : {0x70u, 0x74u, 0x80u, 0x84u}) f.put32(s + o, 0x12345678);
    f.c.r[4] = 0x0E00;
    f.run(game::F_06063BAC);
    EXPECT_EQ(f.get16(s + 0x98), 0x0101u);
    EXPECT_EQ(f.get16(s + 0x9A), 0x0E00u);
    EXPECT_EQ(f.get32(s + 0xA0), 0x12F3D800u);
    EXPECT_EQ(f.get32(s + 0xA4), 0x12F3D800u);
    for (uint32_t o : {0x70u, 0x74u, 0x80u, 0x84u}) EXPECT_EQ(f.get32(s + o), 0u);
    EXPECT_EQ(f.get32(game::PLANE0), t0);
    EXPECT_EQ(f.get32(game::PLANE1), t1);
    for (uint32_t i = 0; i < 2048; ++i) {
        ASSERT_EQ(f.get32(t0 + 4 * i), 0u) << i;
        ASSERT_EQ(f.get32(t1 + 4 * i), 0u) << i;
    }
    EXPECT_EQ(f.get8(t0 + 8192), 0xEEu) << "2048 entries, not more";
    f.run(game::F_06063C20);
    EXPECT_EQ(f.get16(s + 0x98), 0u);
    EXPECT_EQ(f.get16(s + 0x9A), 0u);
    EXPECT_EQ(f.get32(s + 0xA0), 0x12F3D800u) << "left as it was";
    EXPECT_EQ(f.get32(game::PLANE0), t0);
}

TEST(BackgroundPlanes, LayerParts) {
    guest_fixture f(&game_module);
    const uint32_t d[4] = {0x060F0100, 0x060F0200, 0x060F0300, 0x060F0400};
    // Each field gets its own range plus k, so a value found later tells both its field and its
    // descriptor.
    for (uint32_t k = 0; k < 4; ++k) {
        f.put32(d[k] + 0, 0x11110000 + k);
        f.put16(d[k] + 4, 0x20 + k);
        f.put16(d[k] + 6, 0x30 + k);
        f.put16(d[k] + 8, 0x40 + k);
        f.put16(d[k] + 10, 0x50 + k);
    }
    // Covers two records of 48 bytes, each an 8-byte head and two 20-byte parts.
    f.fill(game::PLANE0, game::PLANE0 + 96, 0xEE);
    f.c.r[4] = d[0];
    f.c.r[5] = d[1];
    f.c.r[6] = d[2];
    f.c.r[7] = d[3];
    f.run(game::F_06063B64);
    // The head takes its halfword from the first descriptor of each pair, d[0] and d[2].
    EXPECT_EQ(f.get16(game::PLANE0 + 4), 0x20u);
    EXPECT_EQ(f.get16(game::PLANE1 + 4), 0x22u);
    const uint32_t parts[4] = {game::PLANE0 + 8, game::PLANE0 + 28, game::PLANE1 + 8, game::PLANE1 + 28};
    for (uint32_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(f.get16(parts[k] + 0), 0x30u + k);
        EXPECT_EQ(f.get16(parts[k] + 2), 0xEEEEu) << "not written";
        EXPECT_EQ(f.get16(parts[k] + 4), 0u);
        EXPECT_EQ(f.get16(parts[k] + 6), 0u);
        EXPECT_EQ(f.get16(parts[k] + 8), 0x40u + k);
        EXPECT_EQ(f.get16(parts[k] + 10), 0x50u + k);
        EXPECT_EQ(f.get32(parts[k] + 12), 0xEEEEEEEEu);
        EXPECT_EQ(f.get32(parts[k] + 16), 0x11110000u + k);
    }
}

}  // namespace
