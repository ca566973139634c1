// The text ROM: reads and writes through the bus, the language slots and the allocation cursor.
#include "ft_fixture.h"
#include "runtime/sh2.h"

namespace {

// Checks the 4 MiB text images seen by the guest at 0x02000000, one per loaded language. A test
// loads language JSON with lang(), then calls rom(), and after that reads and writes through the
// bus or reserves space in the images. bv_port.language picks the image at the moment of a read,
// so one address can be compared across languages without rebuilding anything.
const char *kSpanish = R"({"entries": {"GAME:06070000:001": "Hola"}})";

TEST(TextRom, NothingLoadedReadsOnesAndIgnoresWrites) {
    ft_env f;
    // With no images present a read gives all ones cut to the access size, and the write below
    // leaves no trace.
    EXPECT_EQ(f.rd(0x02000010, 4), 0xFFFFFFFFu);
    EXPECT_EQ(f.rd(0x02000010, 2), 0xFFFFu);
    EXPECT_EQ(f.rd(0x02000010, 1), 0xFFu);
    sh2_bus_wr8(0x023FF000, 0x12);
    EXPECT_EQ(f.rd(0x023FF000, 1), 0xFFu);
    EXPECT_EQ(hle_text_lang_available(0), 1);
    EXPECT_EQ(hle_text_lang_available(1), 0);
}

TEST(TextRom, ReadWriteTable) {
    struct row {
        const char *name;
        uint32_t wr_addr, wr_value;
        int wr_size;
        uint32_t rd_addr;
        int rd_size;
        uint32_t want;
    } rows[] = {
        {"scratch word read back in halves", 0x023FF000, 0x11223344, 4, 0x023FF002, 2, 0x3344},
        {"last readable byte", 0x023FFFFC, 0xA1B2C3D4, 4, 0x023FFFFC, 1, 0xA1},
        {"byte past the readable end", 0x023FFFFC, 0xA1B2C3D4, 4, 0x023FFFFD, 1, 0xFF},
        {"write below the scratch window", 0x023FEFFC, 0x55667788, 4, 0x023FEFFC, 4, 0},
        {"write past the window's last word", 0x023FFFFD, 0x99, 1, 0x023FFFFC, 4, 0},
        {"never allocated start", 0, 0, 0, 0x02000000, 4, 0},
        {"beyond the 4 MiB images", 0, 0, 0, 0x02400000, 4, 0xFFFFFFFF},
        {"unaligned three bytes into the scratch", 0x023FF004, 0xCAFEBABE, 4, 0x023FF005, 1, 0xFE},
    };
    // A fresh environment per row keeps one row's write from satisfying the next. Bytes lie high
    // first: 0xCAFEBABE written at 0x023FF004 gives 0xFE at 0x023FF005.
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        ft_env f;
        ASSERT_EQ(f.lang(1, kSpanish), 1);
        f.rom();
        if (r.wr_size == 4)
            sh2_bus_wr32(r.wr_addr, r.wr_value);
        else if (r.wr_size == 1)
            sh2_bus_wr8(r.wr_addr, r.wr_value);
        // One write must show under both settings, since the scratch window is the same whichever
        // language is selected.
        for (int lang : {0, 1}) {
            bv_port.language = lang;
            EXPECT_EQ(f.rd(r.rd_addr, r.rd_size), r.want) << "language " << lang;
        }
    }
}

TEST(TextRom, LanguageSlotChoice) {
    ft_env f;
    ASSERT_EQ(f.lang(1, kSpanish), 1);
    f.rom();
    uint32_t off = ft_rom_reserve(4);
    ft_rom_put32(0, off, 0x000000EE);
    ft_rom_put32(1, off, 0x000000E5);
    struct {
        int setting;
        uint32_t want;
    } rows[] = {{0, 0xEE}, {1, 0xE5}, {3, 0xEE}, {5, 0xEE}, {9, 0xEE}};
    // Settings 3 and 5 have no image and 9 is past the six languages, so all three fall back to
    // slot 0.
    for (auto &r : rows) {
        bv_port.language = r.setting;
        EXPECT_EQ(f.rd(FT_ROM_BASE | off, 4), r.want) << "setting " << r.setting;
    }
    EXPECT_EQ(hle_text_lang_available(1), 1);
    EXPECT_EQ(hle_text_lang_available(3), 0);
    EXPECT_EQ(hle_text_lang_available(6), 0);
    EXPECT_STREQ(hle_text_lang_name(1), "ESPA\\OL");
    EXPECT_STREQ(hle_text_lang_name(6), "?");
    EXPECT_EQ(hle_text_lang_count(), 6);
}

TEST(TextRom, AllocationStopsBeforeTheScratchWindow) {
    ft_env f;
    // The cursor is rounded up to 4 first: 0x3FEFF9 becomes 0x3FEFFC, so 8 bytes would end at
    // 0x3FF004, past the scratch start at 0x3FF000, while 4 bytes end exactly on it.
    ft_rom_top = 0x3FEFF9;
    EXPECT_EQ(ft_rom_reserve(8), 0u);
    EXPECT_EQ(ft_rom_top, 0x3FEFF9u) << "a failed request leaves the cursor";
    EXPECT_EQ(ft_rom_reserve(4), 0x3FEFFCu);
    EXPECT_EQ(ft_rom_top, 0x3FF000u);
    // Offset 0 means failure, so an empty request still succeeds on a full ROM and returns the
    // cursor.
    EXPECT_EQ(ft_rom_reserve(0), 0x3FF000u);
    EXPECT_EQ(ft_rom_reserve(1), 0u);
    err_capture e;
    const uint16_t w[2] = {1, 2};
    EXPECT_EQ(rom_words(w, 2), 0u);
    EXPECT_NE(e.take().find("[text] text ROM full"), std::string::npos);
}

TEST(TextRom, WordsGoIntoEveryImage) {
    ft_env f;
    ASSERT_EQ(f.lang(2, R"({"entries": {"A:1": "x"}})"), 1);
    f.rom();
    const uint16_t w[3] = {0x1234, 0xABCD, 0xFFFF};
    uint32_t a = rom_words(w, 3);
    // The first block starts at offset 0x10, which keeps a valid offset distinct from the failure
    // value 0.
    ASSERT_EQ(a, 0x02000010u);
    for (int lang : {0, 2}) {
        bv_port.language = lang;
        EXPECT_EQ(f.rd(a + 2, 2), 0xABCDu);
    }
    EXPECT_EQ(ft_rom[1], nullptr) << "no image for a language that did not load";
}

}  // namespace
