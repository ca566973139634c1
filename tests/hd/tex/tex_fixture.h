// Shared set-up of the HD art tests: a clean state, clean switches, temp texpack trees, real PNGs.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "hd/bvpack.h"
#include "hd/gfx_tex.h"

extern "C" unsigned char *stbi_write_png_to_mem(const unsigned char *pixels, int stride_bytes, int x, int y,
                                                int n, int *out_len);

namespace tt {

namespace fs = std::filesystem;

inline const char *const kSwitches[] = {"BV_TEX_OFF",       "BV_TEX_PACK",  "BV_TEX_DIR",    "BV_TEX_MODELS",
                                        "BV_TEX_MENU_FONT", "BV_TEX_DUMP",  "BV_TEX_LAYERS", "BV_TEX_SYNC",
                                        "BV_TEX_STATS",     "BV_TEXT_MONO", "BV_TEXT_TRACE", "BV_BG_CHECK"};

inline const char *const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline const char *const kDejaVuMono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// A PNG of w x h in one RGBA colour (red in the low byte), or the given pixels.
inline std::string png(int w, int h, uint32_t rgba, const std::vector<uint8_t> *pixels = nullptr) {
    std::vector<uint8_t> px((size_t)w * h * 4);
    for (size_t i = 0; i < (size_t)w * h; i++)
        for (int c = 0; c < 4; c++) px[4 * i + c] = (uint8_t)(rgba >> (8 * c));
    if (pixels) px = *pixels;
    int len = 0;
    unsigned char *p = stbi_write_png_to_mem(px.data(), w * 4, w, h, 4, &len);
    std::string out(reinterpret_cast<char *>(p), (size_t)len);
    free(p);
    return out;
}

inline std::string slurp(const std::string &path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void put(const fs::path &path, const std::string &bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

struct TexTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        gfx_tex_reset_for_tests();
        gfx_tex_layers = {};
        bvpack_unmount();
        for (const char *s : kSwitches) unsetenv(s);
        setenv("BV_TEX_SYNC", "2", 1);  // decode on the main thread unless a test wants the loaders
        char t[] = "/tmp/bv_tex_XXXXXX";
        ASSERT_NE(mkdtemp(t), nullptr);
        dir = t;
    }
    void TearDown() override {
        gfx_tex_reset_for_tests();
        gfx_tex_layers = {};
        bvpack_unmount();
        for (const char *s : kSwitches) unsetenv(s);
        std::error_code ec;
        fs::permissions(dir, fs::perms::all, ec);
        for (auto &p :
             fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied, ec))
            fs::permissions(p.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    // The scan over the tree at dir/root; returns the gfx: lines it logged.
    std::string scan(const std::string &root = "tp") {
        setenv("BV_TEX_DIR", (dir / root).c_str(), 1);
        testing::internal::CaptureStderr();
        gfx_tex_init();
        return testing::internal::GetCapturedStderr();
    }
    int model_of(int kind, const char *name) {
        for (int i = 0; i < tx.model_count; i++)
            if (tx.models[i].kind == kind && !strcmp(tx.models[i].name, name)) return i;
        return -1;
    }
};

// Counts the non-overlapping occurrences of what in text.
inline int count_of(const std::string &text, const std::string &what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) n++;
    return n;
}

}  // namespace tt
