// port.cfg: defaults, every field through a file and back, clamping, bad lines, broken files, saving.
#include "settings/bv_port.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/fs/bv_fs.h"
#include "platform/text/bv_text.h"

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
    EXPECT_EQ(err.find(":1:"), std::string::npos) << "a comment is no bad line: " << err;
    EXPECT_EQ(err.find("future_setting"), std::string::npos) << err;
}

// A bad byte costs its line only, in a setting as in a comment: the line is named once, every other
// line is read, and the settings read are the ones saved.
TEST_F(PortFile, ABadByteCostsOnlyItsLine) {
    const std::string bad[] = {std::string("language=\xC3\x28"),              // bad UTF-8
                               std::string("hd_text=0\0", 10),                // a zero byte
                               std::string("# \xED\xA0\x80"),                 // a surrogate
                               std::string("vsync=\xC0\xAF"),                 // an overlong form
                               std::string("# r\xE9glages de l'\xE9t\xE9")};  // Latin-1 in a comment
    for (const std::string &line : bad) {
        SCOPED_TRACE(bv_text_shown(line));
        write_cfg("scale=3\n" + line + "\nlanguage=2\r\nfullscreen=1\n");
        testing::internal::CaptureStderr();
        EXPECT_EQ(bv_port_load(), 0);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(bv_port.scale, 3);
        EXPECT_EQ(bv_port.language, 2);
        EXPECT_EQ(bv_port.fullscreen, 1);
        EXPECT_EQ(bv_port.hd_text, 1);
        EXPECT_EQ(bv_port.vsync, 1);
        size_t at = err.find("port.cfg:2: ");
        EXPECT_NE(at, std::string::npos) << err;
        EXPECT_EQ(err.find("port.cfg:", at + 1), std::string::npos) << "said more than once: " << err;
        EXPECT_EQ(err.find("default settings"), std::string::npos) << err;
        ASSERT_EQ(bv_port_save(), 0);
        std::string t = read_text(dir / "saves" / "port.cfg");
        EXPECT_NE(t.find("\nscale=3\nresolution=2\n"), std::string::npos) << t;
        EXPECT_NE(t.find("\nlanguage=2\n"), std::string::npos) << t;
        EXPECT_NE(t.find("\nfullscreen=1\n"), std::string::npos) << t;
    }
    // A file of bad lines names the first 20 and counts the rest in one line.
    std::string many;
    for (int i = 0; i < 30; ++i) many += "\xFF\n";
    write_cfg(many + "scale=9\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(bv_port_load(), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(bv_port.scale, 9);
    EXPECT_NE(err.find("port.cfg:20: not UTF-8 text; ignored\n"), std::string::npos) << err;
    EXPECT_EQ(err.find("port.cfg:21:"), std::string::npos) << err;
    EXPECT_NE(err.find("port.cfg: 10 more bad lines ignored\n"), std::string::npos) << err;
}

// A file larger than any settings file: the whole lines of its first MiB are read (a line the limit
// cuts is not), the whole file is kept aside under a name that says so (never over an earlier copy),
// and the settings read are saved at once.
TEST_F(PortFile, ATooLargeFileIsReadInPartAndKeptAside) {
    const size_t limit = 1u << 20;
    std::string head = "scale=3\nlanguage=2\nfullscreen=1\n# ";
    // The limit falls just before the line feed of "scale=10": that line is not whole within it.
    std::string text = head + std::string(limit - 8 - head.size() - 1, 'x') + "\nscale=10\nwidescreen=2\n";
    text += std::string(limit, 'y') + "\n";
    ASSERT_EQ(text.find("scale=10\n"), limit - 8);
    const fs::path saves = dir / "saves";
    for (const char *aside : {"port.cfg.too-large", "port.cfg.too-large.2"}) {
        SCOPED_TRACE(aside);
        write_cfg(text);
        testing::internal::CaptureStderr();
        EXPECT_EQ(bv_port_load(), 0);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(bv_port.scale, 3);
        EXPECT_EQ(bv_port.language, 2);
        EXPECT_EQ(bv_port.fullscreen, 1);
        EXPECT_EQ(bv_port.widescreen, 0);
        EXPECT_EQ(read_text(saves / aside), text);
        EXPECT_NE(err.find("the whole file is kept as " + (saves / aside).string() + "\n"), std::string::npos)
            << err;
        std::string t = read_text(saves / "port.cfg");
        EXPECT_NE(t.find("\nscale=3\n"), std::string::npos) << t;
        EXPECT_NE(t.find("\nlanguage=2\n"), std::string::npos) << t;
    }
    EXPECT_EQ(read_text(saves / "port.cfg.too-large"), text) << "an earlier copy was overwritten";
}

// A port.cfg that cannot be read at all (a folder, a FIFO, a link that leads nowhere) gives the
// defaults and is renamed aside under a name that says so, never over an earlier copy, before the
// new file is written; the line says where.
TEST_F(PortFile, AnUnreadableFileIsKeptAside) {
    const fs::path saves = dir / "saves", cfg = saves / "port.cfg";
    fs::create_directories(saves);
    struct {
        const char *what;
        std::function<void()> plant;
        fs::file_type type;
        const char *aside, *why;
    } cases[] = {
        {"a folder",
         [&] {
             fs::create_directory(cfg);
             std::ofstream(cfg / "inside") << "kept";
         },
         fs::file_type::directory, "port.cfg.unreadable", "not a regular file"},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(cfg.c_str(), 0644), 0); }, fs::file_type::fifo,
         "port.cfg.unreadable.2", "not a regular file"},
        {"a link that leads nowhere", [&] { fs::create_symlink(dir / "gone", cfg); }, fs::file_type::symlink,
         "port.cfg.unreadable.3", "a link that leads nowhere"},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.plant();
        testing::internal::CaptureStderr();
        EXPECT_EQ(bv_port_load(), -1);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(bv_port.scale, 4);
        EXPECT_NE(err.find("cannot read " + cfg.string() + " (" + c.why + "); using the default settings"),
                  std::string::npos)
            << err;
        EXPECT_NE(err.find("the file is kept as " + (saves / c.aside).string() + "\n"), std::string::npos)
            << err;
        EXPECT_EQ(fs::symlink_status(saves / c.aside).type(), c.type);
        EXPECT_FALSE(fs::exists(fs::symlink_status(cfg)));
        ASSERT_EQ(bv_port_save(), 0);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(cfg)));
        fs::remove(cfg);
    }
    EXPECT_EQ(read_text(saves / "port.cfg.unreadable" / "inside"), "kept");
}

// A settings save killed before its rename leaves a temporary file only the writer makes, which the
// start's clean-up removes; the player's files beside it stay, whatever they are called.
TEST_F(PortFile, OnlyTheWritersOwnTemporariesAreRemoved) {
    const fs::path saves = dir / "saves";
    fs::create_directories(saves);
    const char *mine[] = {"port.cfg.new",           "port.cfg.new.backup",   "port.cfg.new.AbC123",
                          ".port.cfg.bvtmp.abc",    "port.cfg.bvtmp.AbC123", ".port.cfg.bvtmp.AbC123.old",
                          "BRIMVALE_01.bin.tmp.bak"};
    for (const char *n : mine) std::ofstream(saves / n) << n;
    pid_t pid = fork();
    if (pid == 0) {
        bv_fs_write_fn = [](int fd, const void *buf, size_t n) -> ssize_t {
            ssize_t w = ::write(fd, buf, n / 2);
            raise(SIGKILL);
            return w;
        };
        _exit(bv_port_save() == 0 ? 1 : 0);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    ASSERT_TRUE(WIFSIGNALED(st));
    std::vector<std::string> left;
    for (const auto &e : fs::directory_iterator(saves)) {
        std::string n = e.path().filename().string();
        if (n.rfind(".port.cfg.bvtmp.", 0) == 0 && n.size() == 22) left.push_back(n);
    }
    ASSERT_EQ(left.size(), 1u) << "the killed save left no temporary file of the writer's own";
    ASSERT_EQ(bv_port_save(), 0);
    int fd = open(saves.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    uint64_t bytes = 0;
    EXPECT_EQ(bv_port_remove_stale(fd, &bytes), 1);
    close(fd);
    EXPECT_GT(bytes, 0u);
    EXPECT_FALSE(fs::exists(saves / left[0]));
    for (const char *n : mine) EXPECT_EQ(read_text(saves / n), n) << n;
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
