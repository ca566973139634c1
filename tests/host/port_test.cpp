// port.cfg: defaults, every field through a file and back, clamping, bad lines, broken files, saving.
#include "settings/bv_port.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/fs/bv_fs.h"

namespace fs = std::filesystem;

namespace {

std::string read_text(const fs::path &p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

struct PortFile : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::path(testing::TempDir()) / ("port_" + std::to_string(getpid()) + "_" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        bv_port_set_saves_dir((dir / "saves").c_str());
        bv_port_set_scale_override(0);
        setenv("LANG", "C.UTF-8", 1);
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
    }
    void TearDown() override { fs::remove_all(dir); }
    void write_cfg(const std::string &text) {
        fs::create_directories(dir / "saves");
        std::ofstream(dir / "saves" / "port.cfg", std::ios::binary) << text;
    }
};

TEST_F(PortFile, MissingFileGivesTheDefaults) {
    EXPECT_EQ(bv_port_load(), 1);
    EXPECT_EQ(bv_port.resolution, 2);
    EXPECT_EQ(bv_port.scale, 4);
    EXPECT_EQ(bv_port.widescreen, 0);
    EXPECT_EQ(bv_port.language, 0);
    EXPECT_EQ(bv_port.hd_textures, 1);
    EXPECT_EQ(bv_port.hd_text, 1);
    EXPECT_EQ(bv_port.hd_characters, 1);
    EXPECT_EQ(bv_port.fullscreen, 0);
    EXPECT_EQ(bv_port.vsync, 1);
    EXPECT_STREQ(bv_port.tex_sprites, "");
    EXPECT_STREQ(bv_port.tex_font_menu, "");
    EXPECT_FALSE(fs::exists(dir / "saves"));  // reading never creates anything
}

TEST(PortLanguage, SystemLocaleChoosesTheDefaultLanguage) {
    struct {
        const char *loc;
        int lang;
    } cases[] = {{"es_ES.UTF-8", 1}, {"fr_CA", 2}, {"de", 3}, {"it_IT@euro", 4}, {"en_GB.UTF-8", 0},
                 {"ja_JP.UTF-8", 0}, {"C", 0},     {"", 0},   {"esperanto", 0},  {"ES_MX", 1}};
    for (auto &c : cases) EXPECT_EQ(bv_port_language_from_locale(c.loc), c.lang) << c.loc;
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "de_DE.UTF-8", 1);
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(bv_port_system_language(), 3);  // the first non-empty of LC_ALL, LC_MESSAGES, LANG
    unsetenv("LC_MESSAGES");
}

TEST_F(PortFile, EveryFieldSurvivesASaveAndALoad) {
    bv_port_defaults(&bv_port);
    bv_port.scale = 7;
    bv_port.resolution = 6;
    bv_port.widescreen = 2;
    bv_port.language = 5;
    bv_port.hd_textures = 0;
    bv_port.hd_text = 0;
    bv_port.hd_characters = 0;
    bv_port.fullscreen = 1;
    bv_port.vsync = 0;
    strcpy(bv_port.tex_sprites, "acuarela");
    strcpy(bv_port.tex_tiles, "pixel art");
    strcpy(bv_port.tex_portraits, "óleo");
    strcpy(bv_port.tex_font, "serif=bold");  // '=' inside a value stays part of it
    strcpy(bv_port.tex_font_menu, "original");
    bv_port_settings want = bv_port;
    ASSERT_EQ(bv_port_save(), 0);
    EXPECT_FALSE(fs::exists(dir / "saves" / "port.cfg.new"));
    bv_port_defaults(&bv_port);
    ASSERT_EQ(bv_port_load(), 0);
    EXPECT_EQ(std::memcmp(&bv_port, &want, sizeof want), 0) << read_text(dir / "saves" / "port.cfg");
}

TEST_F(PortFile, ValuesAreClampedAndBadLinesIgnored) {
    write_cfg("\xEF\xBB\xBF# comment\r\n"
              "scale=0\r\n"
              "resolution = 99\n"
              "  widescreen\t=\t-4  \n"
              "language=12\n"
              "hd_textures=5\n"
              "vsync=abc\n"
              "fullscreen=99999999999999999999\n"
              "this line has no equals sign\n"
              "future_setting=1\n"
              "=3\n"
              "hd_characters=-99999999999999999999\n"
              "tex_sprites=" +
              std::string(80, 'x') +
              "\n"
              "tex_tiles=ok\n"
              "hd_text=0");  // no newline at the end
    testing::internal::CaptureStderr();
    EXPECT_EQ(bv_port_load(), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(bv_port.scale, 1);
    EXPECT_EQ(bv_port.resolution, 7);
    EXPECT_EQ(bv_port.widescreen, 0);
    EXPECT_EQ(bv_port.language, 5);
    EXPECT_EQ(bv_port.hd_textures, 1);
    EXPECT_EQ(bv_port.vsync, 1);  // not a number: the default stays
    EXPECT_EQ(bv_port.fullscreen, 1);
    EXPECT_EQ(bv_port.hd_characters, 0);    // far below the range: the low end, not the high one
    EXPECT_STREQ(bv_port.tex_sprites, "");  // too long: ignored, not cut
    EXPECT_STREQ(bv_port.tex_tiles, "ok");
    EXPECT_EQ(bv_port.hd_text, 0);
    EXPECT_NE(err.find(":7: vsync is not a number"), std::string::npos) << err;
    EXPECT_NE(err.find(":9: not a key=value line"), std::string::npos) << err;
    EXPECT_EQ(err.find("future_setting"), std::string::npos) << err;
}

TEST_F(PortFile, ABrokenFileReadsAsDefaultsWithALine) {
    const std::string broken[] = {std::string("scale=7\nlanguage=\xC3\x28\n", 20),  // bad UTF-8
                                  std::string("scale=7\n\0\n", 10),                 // a zero byte
                                  std::string("scale=7\n\xED\xA0\x80\n"),           // a surrogate
                                  std::string("scale=7\n\xC0\xAF\n")};              // an overlong form
    for (const std::string &t : broken) {
        write_cfg(t);
        testing::internal::CaptureStderr();
        EXPECT_EQ(bv_port_load(), -1);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(bv_port.scale, 4);
        EXPECT_NE(err.find("using the default settings"), std::string::npos) << err;
    }
}

TEST_F(PortFile, AFailedSaveLeavesTheOldFileWhole) {
    write_cfg("scale=9\n");
    // A full disk makes the write fail before the rename.
    bv_fs_write_fn = [](int, const void *, size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    bv_port_defaults(&bv_port);
    testing::internal::CaptureStderr();
    EXPECT_NE(bv_port_save(), 0);
    bv_fs_write_fn = write;
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[hle] cannot write " +
                                                          (dir / "saves" / "port.cfg").string() +
                                                          " (no room left on the device)\n"),
              std::string::npos);
    EXPECT_EQ(read_text(dir / "saves" / "port.cfg"), "scale=9\n");
}

// A save that fails says why without a line of its own, for a caller that cannot use stderr.
TEST_F(PortFile, AFailedWriteSaysWhy) {
    static int fail_with;
    struct {
        int error;
        const char *why;
    } cases[] = {{ENOSPC, "no room left on the device"},
                 {EDQUOT, "the disk quota is used up"},
                 {EFBIG, "the file would pass the size limit for files"},
                 {EIO, strerror(EIO)}};
    bv_port_defaults(&bv_port);
    for (auto &c : cases) {
        fail_with = c.error;
        bv_fs_write_fn = [](int, const void *, size_t) -> ssize_t {
            errno = fail_with;
            return -1;
        };
        const char *why = nullptr;
        testing::internal::CaptureStderr();
        EXPECT_EQ(bv_port_write(&why), -1);
        bv_fs_write_fn = write;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_STREQ(why, c.why);
    }
    const char *why = nullptr;
    EXPECT_EQ(bv_port_write(&why), 0);
    EXPECT_NE(read_text(dir / "saves" / "port.cfg").find("\nscale="), std::string::npos);
}

TEST_F(PortFile, SaveCreatesTheSavesFolderAndNeverWritesTheScaleOverride) {
    bv_port_defaults(&bv_port);
    bv_port_set_scale_override(9);
    EXPECT_EQ(bv_port_scale(), 9);
    ASSERT_EQ(bv_port_save(), 0);
    std::string t = read_text(dir / "saves" / "port.cfg");
    EXPECT_NE(t.find("\nscale=4\n"), std::string::npos) << t;
    bv_port_set_scale_override(0);
    EXPECT_EQ(bv_port_scale(), 4);
}

// A name with a line break (it comes from an HD pack) must not write a second key into the file.
TEST_F(PortFile, ANameWithALineBreakIsNotSaved) {
    bv_port_defaults(&bv_port);
    strcpy(bv_port.tex_sprites, "acuarela\nscale=10");
    strcpy(bv_port.tex_tiles, "pixel");
    ASSERT_EQ(bv_port_save(), 0);
    bv_port_defaults(&bv_port);
    EXPECT_EQ(bv_port_load(), 0);
    EXPECT_EQ(bv_port.scale, 4) << read_text(dir / "saves" / "port.cfg");
    EXPECT_STREQ(bv_port.tex_sprites, "");
    EXPECT_STREQ(bv_port.tex_tiles, "pixel");
}

TEST(PortChanged, TheMarkIsTakenOnce) {
    bv_port_take_changed();
    bv_port_changed();
    EXPECT_TRUE(bv_port_take_changed());
    EXPECT_FALSE(bv_port_take_changed());
}

TEST(Resolution, TableAndClamping) {
    EXPECT_EQ(bv_res_count(), 8);
    const int32_t scales[] = {1, 3, 4, 4, 5, 5, 7, 10};
    const int32_t sizes[][2] = {{0, 0},      {640, 480},   {1280, 720},  {1280, 800},
                                {1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(bv_res_scale(i), scales[i]) << i;
        int32_t w = -1, h = -1;
        bv_res_size(i, &w, &h);
        EXPECT_EQ(w, sizes[i][0]) << i;
        EXPECT_EQ(h, sizes[i][1]) << i;
    }
    EXPECT_EQ(bv_res_scale(-3), 1);
    EXPECT_EQ(bv_res_scale(8), 10);
    int32_t w, h;
    bv_res_size(100, &w, &h);
    EXPECT_EQ(w, 3840);
    bv_res_size(-1, &w, &h);
    EXPECT_EQ(w, 0);
}

}  // namespace
