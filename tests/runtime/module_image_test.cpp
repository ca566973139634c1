// The check of a module image whose true hash is unknown (code at the translation's rows), and what the
// runtime keeps of the disc files loaded into guest RAM.
#include "runtime/sh2_fault.h"
#include "runtime/sh2_isa.h"
#include "runtime/sh2_module.h"
#include "runtime/sh2_runtime.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

void row_fn(sh2_ctx *c) {
    sh2_return(c);
}

constexpr uint32_t BASE = 0x06098000u;
constexpr uint16_t NOP = sh2_encode(SH2_NOP), RTS = sh2_encode(SH2_RTS), BT = sh2_encode(SH2_BT, 0, 0, 4),
                   PUSH_PR = sh2_encode(SH2_STSL_PR, 15), MOV_I = sh2_encode(SH2_MOV_I, 1, 0, 5),
                   JSR = sh2_encode(SH2_JSR, 0, 2), BRA = sh2_encode(SH2_BRA, 0, 0, 8);

struct image_case {
    const char *what;
    std::vector<uint16_t> words;  // the image from BASE, big-endian words
    bool plausible;
    uint32_t row, at;  // the row and the code address named when not
};

std::vector<uint8_t> bytes_of(const std::vector<uint16_t> &w) {
    std::vector<uint8_t> b;
    for (uint16_t v : w) {
        b.push_back((uint8_t)(v >> 8));
        b.push_back((uint8_t)v);
    }
    return b;
}

// Rows at BASE, BASE + 8 and BASE + 0x20, and one outside the image (a row of another module's range).
const sh2_func_entry table[] = {{BASE, 0, row_fn},
                                {BASE + 8, 0, row_fn},
                                {BASE + 0x20, 0, row_fn},
                                {0x06004000, 0, row_fn},
                                {0, 0, nullptr}};

TEST(ModuleImage, RowsMustStartSh2Code) {
    // The rows' routines: a call (with its slot) at BASE, a conditional branch at BASE + 8 (the walk
    // ends there, whatever follows), a return at BASE + 0x20; data between them matters not.
    std::vector<uint16_t> good(0x12, 0xFFFF);
    const std::vector<uint16_t> routines[] = {{PUSH_PR, MOV_I, JSR, NOP}, {BT}, {RTS, MOV_I}};
    const size_t starts[] = {0, 8, 0x20};
    for (int r = 0; r < 3; ++r)
        for (size_t i = 0; i < routines[r].size(); ++i) good[starts[r] / 2 + i] = routines[r][i];
    std::vector<uint16_t> third = good;  // the third routine runs out of the image
    third.back() = MOV_I;
    third[0x20 / 2] = MOV_I;

    auto with = [&](std::vector<uint16_t> w, size_t at, std::vector<uint16_t> put) {
        for (size_t i = 0; i < put.size(); ++i) w[at / 2 + i] = put[i];
        return w;
    };
    std::vector<uint16_t> random(0x12);
    std::mt19937 gen(180);
    for (uint16_t &w : random) w = (uint16_t)gen();

    const image_case cases[] = {
        {"code at every row", good, true, 0, 0},
        {"a routine that runs out of the image", third, false, BASE + 0x20, BASE + 0x24},
        {"nops everywhere", std::vector<uint16_t>(0x12, NOP), false, BASE, BASE + 0x24},
        {"a slot past the image's end", std::vector<uint16_t>(good.begin(), good.end() - 1), false,
         BASE + 0x20, BASE + 0x22},
        {"all zero", std::vector<uint16_t>(0x12, 0x0000), false, BASE, BASE},
        {"all FF", std::vector<uint16_t>(0x12, 0xFFFF), false, BASE, BASE},
        {"random bytes", random, false, 0, 0},
        {"an undefined code before the first branch", with(good, 2, {0xFFFD}), false, BASE, BASE + 2},
        {"the second row damaged", with(good, 8, {0x0000}), false, BASE + 8, BASE + 8},
        {"a branch in a delay slot", with(good, 0x20, {RTS, BRA}), false, BASE + 0x20, BASE + 0x22},
        {"an undefined code in a delay slot", with(good, 4, {JSR, 0xFFFF}), false, BASE, BASE + 6},
    };
    const sh2_module m{"ST011.BIN", BASE, 0, 1, table};
    for (const image_case &k : cases) {
        const std::vector<uint8_t> b = bytes_of(k.words);
        uint32_t row = 0, at = 0;
        EXPECT_EQ(sh2_module_image_plausible(&m, b.data(), (uint32_t)b.size(), &row, &at), k.plausible)
            << k.what;
        if (!k.plausible && k.row) {
            EXPECT_EQ(row, k.row) << k.what;
            EXPECT_EQ(at, k.at) << k.what;
        }
    }
    // The descriptor's size bounds the image: a row past it is not the module's.
    const std::vector<uint8_t> b = bytes_of(with(good, 0x20, {0x0000}));
    const sh2_module cut{"ST011.BIN", BASE | 0x20000000u, 0x20, 1, table};
    EXPECT_TRUE(sh2_module_image_plausible(&cut, b.data(), (uint32_t)b.size(), nullptr, nullptr));
    const sh2_module whole{"ST011.BIN", BASE | 0x20000000u, 0x24, 1, table};
    EXPECT_FALSE(sh2_module_image_plausible(&whole, b.data(), (uint32_t)b.size(), nullptr, nullptr))
        << "a cache-through descriptor address is the same image";
    // Bytes past the size given are not the image's, even where they would end its routines.
    std::vector<uint16_t> past(0x12, NOP);
    past[0x10] = BT;
    const std::vector<uint8_t> p = bytes_of(past);
    EXPECT_FALSE(sh2_module_image_plausible(&m, p.data(), 0x20, nullptr, nullptr));
}

// Every real module's rows are routine entries: a random image of a stage's size passes the check of a
// table of its row count only by chance. With 20 rows, no draw of a thousand passes.
TEST(ModuleImage, RandomImagesFailWithTwentyRows) {
    std::vector<sh2_func_entry> rows;
    for (uint32_t i = 0; i < 20; ++i) rows.push_back({BASE + 0x100 * i, 0, row_fn});
    rows.push_back({0, 0, nullptr});
    const sh2_module m{"ST011.BIN", BASE, 0, 1, rows.data()};
    std::mt19937 gen(181);
    std::vector<uint8_t> image(0x2000);
    int passed = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        for (uint8_t &b : image) b = (uint8_t)gen();
        passed += sh2_module_image_plausible(&m, image.data(), (uint32_t)image.size(), nullptr, nullptr);
    }
    EXPECT_EQ(passed, 0);
}

TEST(LoadedFiles, TheLatestLoadNamesItsBytes) {
    sh2_test_reset();
    EXPECT_EQ(sh2_last_loaded_file(nullptr, nullptr), nullptr);
    EXPECT_EQ(sh2_loaded_file_at(BASE), nullptr);
    sh2_overlay_loaded("GAME.BIN;1", 0x06060000, 0x40000);
    sh2_overlay_loaded("ST011.BIN;1", BASE, 0x800);  // a short stage over part of it
    EXPECT_STREQ(sh2_loaded_file_at(BASE + 0x7FE), "ST011.BIN");
    EXPECT_STREQ(sh2_loaded_file_at(BASE + 0x800), "GAME.BIN") << "past the short file: the older bytes";
    EXPECT_STREQ(sh2_loaded_file_at(0x26060000), "GAME.BIN");
    EXPECT_EQ(sh2_loaded_file_at(0x060A0000), nullptr);
    EXPECT_EQ(sh2_loaded_file_at(0x00000000), nullptr);
    uint32_t start = 0, end = 0;
    EXPECT_STREQ(sh2_last_loaded_file(&start, &end), "ST011.BIN");
    EXPECT_EQ(start, BASE);
    EXPECT_EQ(end, BASE + 0x800);
    sh2_test_reset();
    EXPECT_EQ(sh2_last_loaded_file(nullptr, nullptr), nullptr);
}

}  // namespace
