// The colour tables.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Checks two colour routines: one copies a run of 16-bit colours into the base and the current
// table, the other hands a block of parameters to a kernel routine. Both take colour numbers and
// turn them into byte offsets by doubling. The tests look at the ends of the copied run, at the
// memory written and at the block as the callee sees it.
TEST(ColourTables, InstallIntoBaseAndCurrent) {
    struct {
        const char *name;
        uint32_t first, count_minus_1, entry;
    } rows[] = {{"one colour", 0x20, 0, 0x20}, {"256 at 0x700, high half ignored", 0x10700, 255, 0x700}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        const uint32_t src = 0x060A0000, n = r.count_minus_1 + 1;
        // The source holds one colour more than requested, so a copy that runs one too far would
        // write it to the tables and break the memory check below.
        for (uint32_t i = 0; i < n + 1; ++i) f.put16(src + 2 * i, 0x1000 + i);
        f.c.r[4] = src;
        f.c.r[5] = r.first;
        f.c.r[6] = r.count_minus_1;
        f.run(0x06063B00);
        for (uint32_t t : {k0::COLOURS_BASE, k0::COLOURS}) {
            EXPECT_EQ(f.get16(t + 2 * r.entry), 0x1000u);
            EXPECT_EQ(f.get16(t + 2 * (r.entry + n - 1)), 0x1000u + n - 1);
        }
        f.expect_ram_only({{k0::COLOURS_BASE + 2 * r.entry, k0::COLOURS_BASE + 2 * (r.entry + n)},
                           {k0::COLOURS + 2 * r.entry, k0::COLOURS + 2 * (r.entry + n)}});
    }
}

TEST(ColourTables, BlendBlock) {
    guest_fixture f(&game_module);
    std::vector<uint32_t> block;
    // The block is copied out while the call is in progress, so the check does not rely on that
    // memory after the return.
    f.stub(k0::F_0600D600, [&](sh2_ctx &c) {
        block = {f.get16(c.r[4]), f.get16(c.r[4] + 2), f.get32(c.r[4] + 4), f.get32(c.r[4] + 8),
                 f.get32(c.r[4] + 12)};
    });
    f.c.r[4] = 128;
    f.c.r[5] = 16;
    f.c.r[6] = 0x400;
    f.c.r[7] = 0x410;
    f.run(0x06063AC8);
    // Two halfwords come first, then three addresses: colour 0x400 becomes offset 0x800 in the
    // base and third tables, and 0x410 becomes 0x820 in the current one.
    EXPECT_EQ(block, (std::vector<uint32_t>{128, 16, k0::COLOURS_BASE + 0x800, k0::COLOURS_THIRD + 0x800,
                                            k0::COLOURS + 0x820}));
}

}  // namespace
