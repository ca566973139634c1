// Pictures, colours and the font loaded into VRAM and the kernel's tables.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

struct bus_write {
    uint32_t a, v;
    int size;
};
std::map<uint32_t, uint32_t> g_vram;  // address -> last u16 written
int g_vram_writes = 0;
// Writes of every size are counted, but only 16-bit ones are stored. A write of the wrong size
// therefore leaves its address missing from the map, where it reads as 0.
void rec_wr(uint32_t a, uint32_t v, int size) {
    if (size == 2) g_vram[a] = v;
    g_vram_writes += 1;
}
uint32_t rec_rd(uint32_t, int) {
    return 0;
}

// A loader that writes `bytes` at R5 and answers their count.
void loader(guest_fixture &f, std::vector<uint8_t> bytes, std::vector<uint32_t> *names = nullptr,
            std::vector<uint32_t> *dests = nullptr) {
    // The stub stands in for the file loader and returns the byte count in R0. It owns a copy of
    // the bytes but reaches f by reference and the two vectors by pointer, so those must outlive
    // the run.
    f.stub(k0::F_06009124, [&f, bytes, names, dests](sh2_ctx &x) {
        if (names) names->push_back(x.r[4]);
        if (dests) dests->push_back(x.r[5]);
        f.put_bytes(x.r[5], bytes);
        x.r[0] = (uint32_t)bytes.size();
    });
}

TEST(Bitmap, RowsOfFiveHundredTwelveWordsFilledWithZero) {
    guest_fixture f(&m_0krnl_module);
    bus = {rec_rd, rec_wr};
    g_vram.clear();
    g_vram_writes = 0;
    std::vector<uint8_t> file;
    // Guest words are big-endian, high byte first, so the file holds 0x8001 to 0x8006.
    for (uint32_t k = 0; k < 6; ++k) {  // 3 words per row, 2 rows
        file.push_back(0x80);
        file.push_back((uint8_t)(k + 1));
    }
    std::vector<uint32_t> names, dests;
    loader(f, file, &names, &dests);
    // R4 is the file name, R5 the picture's width in words and R6 its number of rows.
    f.c.r[4] = 0x0601C300;
    f.c.r[5] = 3;
    f.c.r[6] = 2;
    f.run(0x06007128);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], 0x0601C300u);
    EXPECT_EQ(dests[0], 0x00240000u);
    // 1024 writes, of which 6 carry picture words and 1018 are the zero fill.
    EXPECT_EQ(g_vram_writes, 2 * 512) << "two whole rows";
    for (uint32_t r = 0; r < 2; ++r)
        for (uint32_t k = 0; k < 512; ++k) {
            // Rows are 1024 bytes apart in VRAM but packed in the file, so row 1 starts with file
            // word 3, which is 0x8004.
            uint32_t want = k < 3 ? 0x8001 + 3 * r + k : 0;
            ASSERT_EQ(gt_hex(g_vram[0x25E00000 + 1024 * r + 2 * k]), gt_hex(want))
                << "row " << r << " word " << k;
        }
    f.expect_ram_only({{0x00240000, 0x00240000 + 12}});  // the loaded file only
}

TEST(ColourUpload, QueuesFourKilobytesInListA) {
    guest_fixture f(&m_0krnl_module);
    std::vector<uint32_t> regs;
    f.stub(k0::F_06009570, [&regs](sh2_ctx &x) { regs = {x.r[4], x.r[5], x.r[6], x.pr}; });
    // The caller passes the source in R4. The routine has to move it to R5 and put the VRAM
    // address in R4 before it jumps on.
    f.c.r[4] = 0x06028C3C;
    f.run(0x060071D4);
    EXPECT_EQ(regs, (std::vector<uint32_t>{0x25F00000, 0x06028C3C, 4096, SH2_SENTINEL_PR}))
        << "destination, source, bytes; a tail jump keeps the caller's PR";
}

TEST(Font, PointersFromTheFileAndItsPalette) {
    guest_fixture f(&m_0krnl_module);
    // The file starts with two big-endian offsets from its own start. Setting bytes 3 and 7 gives
    // 0x20 and 0x40, which the routine must turn into addresses by adding AT.
    std::vector<uint8_t> file(0x100, 0);
    file[3] = 0x20;  // glyph table at +0x20
    file[7] = 0x40;  // palette at +0x40
    // One colour more than the font uses, so that copying 33 would overwrite the 0x99 filler
    // behind the table.
    for (uint32_t k = 0; k < 33; ++k) {
        file[0x40 + 2 * k] = 0x7C;
        file[0x41 + 2 * k] = (uint8_t)k;
    }
    std::vector<uint32_t> names, dests;
    loader(f, file, &names, &dests);
    constexpr uint32_t AT = 0x060E4000u;
    f.fill(k0::FONT_COLOURS - 4, k0::FONT_COLOURS + 72, 0x99);
    f.c.r[4] = AT;
    f.run(0x0600A048);
    EXPECT_EQ(names, std::vector<uint32_t>{k0::NAME_FONT});
    EXPECT_EQ(dests, std::vector<uint32_t>{AT});
    EXPECT_EQ(gt_hex(f.get32(k0::GLYPH_TABLE_PTR)), gt_hex(AT + 0x20));
    EXPECT_EQ(gt_hex(f.get32(k0::FONT_PALETTE_PTR)), gt_hex(AT + 0x40));
    for (uint32_t k = 0; k < 32; ++k) EXPECT_EQ(f.get16(k0::FONT_COLOURS + 2 * k), 0x7C00u + k) << k;
    EXPECT_EQ(f.get16(k0::FONT_COLOURS + 64), 0x9999u) << "32 colours only";
    f.expect_ram_only({{AT, AT + 0x100},
                       {k0::GLYPH_TABLE_PTR, k0::FONT_PALETTE_PTR + 4},
                       {k0::FONT_COLOURS, k0::FONT_COLOURS + 64}});
}

// The low byte of R4, sign-extended, indexes a byte table of picture numbers that start at 1.
// Pictures are 3584 bytes each, or 1792 words, which is the count passed on. Picture 3 therefore
// starts at 0x00200000 + 2 * 3584 = 0x00201C00.
TEST(StageTitle, TheStagesPictureIntoZfx1Vram) {
    struct row {
        const char *name;
        uint32_t r4, index_at, n;
    } rows[] = {
        {"stage 4, picture 3", 4, 4, 3},
        {"the low byte counts, signed: -2", 0x1FE, 0xFFFFFFFE, 2},
        {"picture 1 is the first", 0, 0, 1},
    };
    for (const row &t : rows) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        // For the row with -2, the addition wraps round in 32 bits and lands two bytes before the
        // table.
        f.put8(k0::TITLE_INDEX + t.index_at, t.n);
        std::vector<uint32_t> names, dests, copy;
        loader(f, {1, 2, 3, 4}, &names, &dests);
        // The copy to VRAM is only recorded, so the four bytes from the loader stub are the sole
        // change to RAM.
        f.stub(k0::F_06009908, [&copy](sh2_ctx &x) { copy = {x.r[4], x.r[5], x.r[6]}; });
        f.c.r[4] = t.r4;
        f.run(0x06005AA0);
        EXPECT_EQ(names, std::vector<uint32_t>{k0::NAME_TITLE_IMAGES});
        EXPECT_EQ(dests, std::vector<uint32_t>{0x00200000});
        EXPECT_EQ(copy, (std::vector<uint32_t>{0x25C1B800, 0x00200000 + (t.n - 1) * 3584, 1792}));
        f.expect_ram_only({{0x00200000, 0x00200004}});
    }
}

}  // namespace
