// Stage graphics loaders.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t C = 0x00258000;

// Replaces three callees of the guest loaders with recorders, so a test compares argument
// registers instead of moved data. Parts, palettes and file loads go to separate lists: order is
// checked within one kind, not between kinds. The stubs capture this, so an object has to stay
// where it was built.
struct loader {
    guest_fixture f{&game_module};
    std::vector<std::vector<uint32_t>> parts, palettes;
    std::vector<std::pair<uint32_t, uint32_t>> loads;
    loader() {
        // The stubbed load writes nothing, so the offset table is planted at C beforehand. Entry 2
        // holds 0x300, which puts its data at 0x00258300, the value e(2) gives.
        for (uint32_t e = 0; e < 15; ++e) f.put32(C + 4 * e, 0x100 * (e + 1));
        f.stub(k0::F_06009124, [this](sh2_ctx &c) {
            loads.push_back({c.r[4], c.r[5]});
            c.r[0] = 0x40;
        });
        f.stub(game::F_06060A2C, [this](sh2_ctx &c) { parts.push_back({c.r[4], c.r[5], c.r[6], c.r[7]}); });
        f.stub(game::F_06063B00, [this](sh2_ctx &c) { palettes.push_back({c.r[4], c.r[5], c.r[6]}); });
    }
};
uint32_t e(uint32_t n) {
    return C + 0x100 * (n + 1);
}

TEST(StageLoaders, ThreeLayers) {
    // The two addresses lie on either side of 0x25E40000, where the second argument of the third
    // palette call changes from 256 to 768.
    for (uint32_t layer2 : {0x25E3F800u, 0x25E40000u}) {
        SCOPED_TRACE(gt_hex(layer2));
        loader l;
        l.f.c.r[4] = 0x06099000;
        l.f.c.r[5] = 0x06099010;
        l.f.c.r[6] = layer2;
        l.f.run(0x06060A58);
        EXPECT_EQ(l.f.c.r[0], 0x40u) << "the screen data file's bytes";
        ASSERT_EQ(l.loads.size(), 2u);
        EXPECT_EQ(l.loads[0], (std::pair<uint32_t, uint32_t>{0x06099000, C}));
        EXPECT_EQ(l.loads[1], (std::pair<uint32_t, uint32_t>{0x06099010, 0x060F0000}));
        EXPECT_EQ(gt_hex(l.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR))
            << "the screen data load returns to our caller";
        // A layer takes three consecutive table entries: two for its part call, higher index
        // first, and one for its palette. The second layer has 3, 4 and 5.
        std::vector<std::vector<uint32_t>> parts = {
            {0x25E00000, C, 1, 0}, {0x25E40000, C, 4, 3}, {layer2, C, 7, 6}};
        EXPECT_EQ(l.parts, parts);
        uint32_t base = layer2 >= 0x25E40000 ? 768 : 256;
        std::vector<std::vector<uint32_t>> pals = {{e(2), 0, 255}, {e(5), 512, 255}, {e(8), base, 255}};
        EXPECT_EQ(l.palettes, pals);
    }
}

TEST(StageLoaders, TwoPartsAndPalettes) {
    {
        SCOPED_TRACE("two parts, ST061's offsets");
        loader l;
        l.f.push_arg(0x25E70000);  // the second stack word first
        l.f.push_arg(0x25E60000);
        l.f.c.r[4] = 0x06099000;
        l.f.c.r[5] = 0x06099010;
        // r6 and r7 count in units of 256 bytes: 0x25E00000 + 0x1A0 * 0x100 = 0x25E1A000, and 0xE0
        // leads to 0x25E4E000. The third layer takes both addresses from the stack.
        l.f.c.r[6] = 0x1A0;
        l.f.c.r[7] = 0xE0;
        l.f.run(0x06060B7A);
        std::vector<std::vector<uint32_t>> parts = {{0x25E00000, C, 1, 0}, {0x25E1A000, C, 3, 2},
                                                    {0x25E40000, C, 6, 5}, {0x25E60000, C, 11, 10},
                                                    {0x25E4E000, C, 8, 7}, {0x25E70000, C, 13, 12}};
        EXPECT_EQ(l.parts, parts);
        std::vector<std::vector<uint32_t>> pals = {{e(4), 0, 255}, {e(9), 512, 255}, {e(14), 768, 255}};
        EXPECT_EQ(l.palettes, pals);
        EXPECT_EQ(l.f.get32(GT_STACK_TOP - 8), 0x25E60000u) << "the caller's words stay";
    }
    {
        SCOPED_TRACE("palettes only");
        loader l;
        l.f.c.r[4] = 0x06099000;
        l.f.c.r[5] = 0x06099010;
        l.f.c.r[6] = 0x25E00000;
        l.f.run(0x06060B1C);
        EXPECT_TRUE(l.parts.empty());
        // Without parts the palettes are entries 0, 1 and 2 instead of 2, 5 and 8.
        std::vector<std::vector<uint32_t>> pals = {{e(0), 0, 255}, {e(1), 512, 255}, {e(2), 256, 255}};
        EXPECT_EQ(l.palettes, pals);
        EXPECT_EQ(l.loads.back(), (std::pair<uint32_t, uint32_t>{0x06099010, 0x060F0000}));
    }
}

TEST(StageLoaders, SpriteCharactersAndPlainLoad) {
    loader l;
    // The answer is taken off the fixed end address: 0x25C48000 - 0x3000 = 0x25C45000.
    l.f.stub_ret(k0::F_060090D2, 0x3000);
    l.f.c.r[4] = 0x06099000;
    l.f.c.r[5] = 0x060A0000;
    l.f.c.r[6] = 0x060A8000;
    l.f.run(0x060609EE);
    EXPECT_EQ(gt_hex(l.f.get32(game::CHARSET_VRAM)), gt_hex(0x25C45000)) << "ends at 0x25C48000";
    EXPECT_EQ(l.loads[0], (std::pair<uint32_t, uint32_t>{0x06099000, 0x25C45000}));
    EXPECT_EQ(l.f.get32(game::CHARSET_TABLE), 0x060A0000u);
    EXPECT_EQ(l.f.get32(game::CHARSET_PALETTE), 0x060A8000u);
    EXPECT_EQ(l.palettes, (std::vector<std::vector<uint32_t>>{{0x060A8000, 0x700, 0xFF}}));

    // With 2 nothing is loaded and the count itself stays in r0; 3 is the first count that loads,
    // and r0 is then the load's 0x40.
    for (uint32_t records : {2u, 3u}) {
        SCOPED_TRACE(records);
        loader p;
        p.f.stub_ret(k0::F_060090A8, records);
        p.f.c.r[4] = 0x06099000;
        p.f.c.r[5] = 0x060B0000;
        p.f.run(0x060609BC);
        EXPECT_EQ(p.loads.size(), records > 2 ? 1u : 0u);
        EXPECT_EQ(p.f.c.r[0], records > 2 ? 0x40u : records);
    }
}

}  // namespace
