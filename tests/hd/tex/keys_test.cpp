// Content keys against an independent reading of the hash (fold_hash.py, run at test time), the key
// maps' growth and shared zero slot, and the entry lookup.
#include <stdio.h>

#include <sstream>

#include "tex_fixture.h"

using namespace tt;

namespace {

// Compares the key functions with cases printed by a Python script, then checks the maps and the
// entry lookup that use such keys. python_cases() returns the script's output lines, and the first
// test picks the function to call by a line's leading word, with from_hex() turning hex data into
// bytes. The map tests need no files: they fill a gfx_tex_map or the model table in tx directly.
// Maps put into m are freed by the TexMaps fixture.
std::vector<uint8_t> from_hex(const std::string &h) {
    std::vector<uint8_t> out;
    // "-" stands for empty data, because reading a field with >> cannot return an empty one.
    if (h == "-") return out;
    for (size_t i = 0; i + 1 < h.size(); i += 2)
        out.push_back((uint8_t)std::stoul(h.substr(i, 2), nullptr, 16));
    return out;
}

std::vector<std::string> python_cases() {
    const std::string cmd = "python3 " BV_TEX_TEST_DIR "/fold_hash.py";
    FILE *p = popen(cmd.c_str(), "r");
    std::vector<std::string> lines;
    // Without a pipe the list stays empty, which the caller's check for at least 40 lines turns
    // into a failure.
    if (!p) return lines;
    // A line has to fit into 4095 characters with its newline, or fgets would deliver it in two
    // pieces and the second would be parsed as a case of its own.
    char buf[4096];
    while (fgets(buf, sizeof buf, p)) lines.emplace_back(buf);
    EXPECT_EQ(pclose(p), 0) << "python3 " << BV_TEX_TEST_DIR << "/fold_hash.py failed";
    return lines;
}

TEST(TexKeys, MatchAnIndependentFoldHash) {
    std::vector<std::string> lines = python_cases();
    ASSERT_GE(lines.size(), 40u) << "the Python reference printed nothing";
    int hashes = 0, banks = 0, glyphs = 0, texts = 0;
    for (const std::string &l : lines) {
        SCOPED_TRACE(l);
        std::istringstream in(l);
        std::string what;
        in >> what;
        if (what == "hash") {
            uint64_t n;
            std::string seed, data, key;
            in >> n >> seed >> data >> key;
            std::vector<uint8_t> bytes = from_hex(data);
            // from_hex() drops an odd last digit, so the length is compared before the hash reads
            // n bytes.
            ASSERT_EQ(bytes.size(), n);
            EXPECT_EQ(gfx_tex_hash(bytes.data(), n, std::stoull(seed, nullptr, 16)),
                      std::stoull(key, nullptr, 16));
            hashes++;
        } else if (what == "bank") {
            std::string bank, mix;
            in >> bank >> mix;
            uint64_t m = gfx_tex_bank_mix((uint32_t)std::stoul(bank, nullptr, 16));
            EXPECT_EQ(m, std::stoull(mix, nullptr, 16));
            EXPECT_EQ(m & 1, 1u) << "odd, so a banked key never equals its plain key";
            banks++;
        } else if (what == "glyph") {
            std::string code, key;
            int size, prop;
            in >> code >> size >> prop >> key;
            EXPECT_EQ(gfx_tex_glyph_key((uint32_t)std::stoul(code, nullptr, 16), (uint32_t)size, prop),
                      std::stoull(key, nullptr, 16));
            glyphs++;
        } else if (what == "text") {
            std::string words, key;
            in >> words >> key;
            // The words are separated by commas and start with the header, so the count passed on
            // is one less than the number of words.
            std::vector<uint32_t> w;
            std::stringstream ws(words);
            for (std::string item; std::getline(ws, item, ',');)
                w.push_back((uint32_t)std::stoul(item, nullptr, 16));
            EXPECT_EQ(gfx_tex_text_key(w.data(), (uint32_t)w.size() - 1), std::stoull(key, nullptr, 16));
            texts++;
        }
    }
    // A line with an unknown leading word is passed over in silence above. The exact totals, 46
    // cases together, catch a script that prints fewer cases or renames them.
    EXPECT_EQ(hashes, 36);
    EXPECT_EQ(banks, 3);
    EXPECT_EQ(glyphs, 5);
    EXPECT_EQ(texts, 2);
}

TEST(TexKeys, TheSeedSplitsEqualBytesOfAnotherShape) {
    // The two seeds swap their 12-bit fields, 0x8010 against 0x10008, so 64 equal bytes read as 8
    // by 16 and as 16 by 8 get different keys.
    uint8_t bytes[64] = {};
    EXPECT_NE(gfx_tex_hash(bytes, 64, 0u << 24 | 8 << 12 | 16),
              gfx_tex_hash(bytes, 64, 0u << 24 | 16 << 12 | 8));
    EXPECT_NE(gfx_tex_glyph_key(0x41, 16, 0), gfx_tex_glyph_key(0x41, 16, 1));
}

struct TexMaps : TexTest {
    gfx_tex_map m = {};
    void TearDown() override {
        // The map's arrays come from the C heap and this test owns them. In tests that leave m
        // empty both pointers are null, which free() accepts.
        free(m.keys);
        free(m.values);
        TexTest::TearDown();
    }
};

// The limit is half of 1024 slots. The extra key makes 512 in the first row, exactly half, and 513
// in the second, which doubles the table.
TEST_F(TexMaps, GrowWhenFullerThanHalfAndShareTheZeroSlot) {
    struct row {
        const char *name;
        uint32_t held;
        uint32_t capacity_after;
    } rows[] = {{"511 keys held: no growth", 511, 1024}, {"512 keys held: 2,048 slots", 512, 2048}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        free(m.keys);
        free(m.values);
        m = {};
        // The keys start at 1000 and lie 7919 apart, so they are distinct and cannot collide with
        // the key 5 added below.
        for (uint32_t i = 0; i < r.held; i++) map_put(&m, 1000 + i * 7919ull, (int32_t)i);
        EXPECT_EQ(m.capacity, 1024u);
        map_put(&m, 5, 99);
        EXPECT_EQ(m.capacity, r.capacity_after);
        EXPECT_EQ(m.used, r.held + 1);
        for (uint32_t i = 0; i < r.held; i += 37) {
            int32_t v = -1;
            ASSERT_TRUE(map_get(&m, 1000 + i * 7919ull, &v));
            EXPECT_EQ(v, (int32_t)i) << "keys survive the growth";
        }
    }
    // Key 0 and TEX_KEY_ZERO share a slot: 11 written through one is read through the other, and
    // 12 the other way round.
    map_put(&m, 0, 11);
    int32_t v = 0;
    ASSERT_TRUE(map_get(&m, TEX_KEY_ZERO, &v));
    EXPECT_EQ(v, 11) << "key 0 is stored as 0x1234567";
    map_put(&m, TEX_KEY_ZERO, 12);
    ASSERT_TRUE(map_get(&m, 0, &v));
    EXPECT_EQ(v, 12);
    EXPECT_FALSE(map_get(&m, 77, &v));
    gfx_tex_map empty = {};
    EXPECT_FALSE(map_get(&empty, 0, &v));
}

TEST_F(TexMaps, FindEntryPrefersTheBankAndFallsBackToThePlainKey) {
    tx.model_count = 1;
    tx.models[0].kind = 0;
    for (int k = 0; k < 4; k++) tx.chosen_model[k] = -1;
    EXPECT_EQ(find_entry(0, 0x42, 3, 1), -1) << "no chosen model";
    tx.chosen_model[0] = 0;
    EXPECT_EQ(find_entry(0, 0x42, 3, 1), -1) << "an empty map: nothing, without looking further";
    EXPECT_EQ(find_entry(0, 0x42, 3, 0), -1);
    // A banked file is stored under its plain key XORed with the bank's mix. Bank 0x1F therefore
    // finds 9, while 0x7F0 has no file of its own and a second lookup with the plain key gives 7.
    map_put(&tx.models[0].map, 0x42, 7);
    map_put(&tx.models[0].map, 0x42 ^ gfx_tex_bank_mix(0x1F), 9);
    // Key 0x50 exists for bank 0 alone. Asking without a bank finds nothing, so bank 0 is not the
    // same as no bank.
    map_put(&tx.models[0].map, 0x50 ^ gfx_tex_bank_mix(0), 4);
    struct row {
        const char *name;
        uint64_t key;
        uint32_t bank;
        int use_bank;
        int32_t want;
    } rows[] = {
        {"banked file for its bank", 0x42, 0x1F, 1, 9},
        {"another bank falls back to the plain file", 0x42, 0x7F0, 1, 7},
        {"bank not asked for", 0x42, 0x1F, 0, 7},
        {"bank 0 differs from the plain key", 0x50, 0, 0, -1},
        {"bank 0 found under its mix", 0x50, 0, 1, 4},
        {"unknown key", 0x43, 0, 1, -1},
        {"kind 4 and up", 0x42, 0, 0, -1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // The row has no field for the kind, so it is taken from the row's name. Renaming that row
        // would turn it into a lookup of kind 0, which finds 7.
        uint32_t kind = std::string(r.name) == "kind 4 and up" ? 4 : 0;
        EXPECT_EQ(find_entry(kind, r.key, r.bank, r.use_bank), r.want);
    }
}

TEST_F(TexMaps, EntriesKeepTheirAddressesWhileTheTableGrows) {
    tx.model_count = 1;
    // No font is loaded. The number just has to turn up again in the entries made for this model.
    tx.models[0].font = 2;
    int32_t first = add_glyph_entry(0, 0x99, 0x41, 16);
    ASSERT_EQ(first, 0);
    gfx_tex_entry *e = tex_entry(first);
    // Together with the first entry this makes 5001, with indices 0 to 5000, so the last key
    // added, 0x100 + 4999, is found at 5000.
    for (int i = 0; i < 5000; i++) ASSERT_GE(add_glyph_entry(0, 0x100 + i, 0x42, 8), 0);
    EXPECT_EQ(tex_entry(first), e) << "the first entry did not move";
    EXPECT_GE(tx.entry_cap, 5001);
    EXPECT_EQ(e->key, 0x99u);
    EXPECT_EQ(e->base_key, 0x99u);
    EXPECT_EQ(e->cls, 1);
    EXPECT_EQ(e->glyph_code, 0x41);
    EXPECT_EQ(e->glyph_size, 16);
    EXPECT_EQ(e->font, 2);
    EXPECT_EQ(e->slot, -1);
    // Lookups go through the chosen model of a kind, so without this line the entries would exist
    // but not be found.
    tx.chosen_model[3] = 0;
    EXPECT_EQ(find_entry(3, 0x99, 0, 0), 0);
    EXPECT_EQ(find_entry(3, 0x100 + 4999, 0, 0), 5000);
}

}  // namespace
