// The ISO 9660 root of the data track and the guest's name rules.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "disc/disc.h"
#include "disc/disc_fixture.h"

namespace {

std::vector<uint8_t> pattern(size_t n, uint8_t seed) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; i++) v[i] = (uint8_t)(i * 7 + seed + (i >> 11));
    return v;
}

TEST(IsoRoot, ListsEntriesWithoutDotAndDotDot) {
    std::vector<uint8_t> iso =
        iso_build({{"GAME.BIN;1", pattern(3000, 1)}, {"README.", pattern(10, 2)}, {"SUB", {}, 1}}, "", 0);
    disc_image img = {};
    ASSERT_EQ(disc_parse_root(&img, iso.data(), iso.size()), 0);
    ASSERT_EQ(img.nentries, 3);
    EXPECT_STREQ(img.entries[0].name, "GAME.BIN");
    EXPECT_EQ(img.entries[0].size, 3000u);
    EXPECT_STREQ(img.entries[1].name, "README");
    EXPECT_EQ(img.entries[2].dir, 1);
    free(img.entries);
}

TEST(IsoRoot, NamesMatchByTheGuestRules) {
    std::vector<uint8_t> iso = iso_build(
        {{"GAME.BIN;1", {1}}, {"ST011.BIN;1", {2}}, {"NOEXT.;1", {3}}, {std::string(70, 'L') + ";1", {4}}},
        "", 0);
    disc_image img = {};
    ASSERT_EQ(disc_parse_root(&img, iso.data(), iso.size()), 0);
    struct {
        std::string name;
        int want;
    } cases[] = {
        {"GAME.BIN", 0},
        {"game.bin", 0},
        {"Game.Bin;1", 0},
        {"GAME.BIN;2", 0},
        {"GAME.BIN.", 0},
        {"st011.bin", 1},
        {"NOEXT", 2},
        {"noext.", 2},
        {"NOEXT.;1", 2},
        {std::string(63, 'L'), 3},
        {std::string(64, 'L'), 3},  // characters past the 63rd are not used
        {std::string(62, 'L'), -1},
        {"GAME", -1},
        {"GAME.BI", -1},
        {"", -1},
        {"../GAME.BIN", -1},
        {"/GAME.BIN", -1},
        {";1", -1},
    };
    for (auto &c : cases) EXPECT_EQ(disc_find(&img, c.name.c_str()), c.want) << c.name;
    free(img.entries);
}

TEST(IsoRoot, BrokenDirectoriesAreRefusedOrHarmless) {
    // A subdirectory pointing back at the root: only the root is read, so the loop is never walked.
    std::vector<uint8_t> loop = iso_build({{"LOOP", {}, 1, (int)ISO_ROOT_SECTOR}, {"A.BIN;1", {9}}}, "", 0);
    disc_image img = {};
    ASSERT_EQ(disc_parse_root(&img, loop.data(), loop.size()), 0);
    EXPECT_EQ(img.nentries, 2);
    EXPECT_EQ(disc_find(&img, "A.BIN"), 1);
    free(img.entries);
    img = {};

    // A record whose name runs past the record and its sector.
    std::vector<uint8_t> past2 = iso_build({{"A.BIN;1", {9}}}, "", 0);
    uint8_t *r2 = past2.data() + ISO_ROOT_SECTOR * 2048 + 68;
    r2[0] = 40;
    r2[32] = 200;  // name longer than the record
    testing::internal::CaptureStderr();
    EXPECT_EQ(disc_parse_root(&img, past2.data(), past2.size()), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("runs past its sector"), std::string::npos) << err;

    // A root extent outside the track.
    std::vector<uint8_t> far = iso_build({{"A.BIN;1", {9}}}, "", 0);
    uint8_t *pvd_root = far.data() + 16 * 2048 + 156;
    pvd_root[2] = 0xFF;
    pvd_root[3] = 0xFF;
    testing::internal::CaptureStderr();
    EXPECT_EQ(disc_parse_root(&img, far.data(), far.size()), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[disc]"), std::string::npos);

    // No volume descriptor at all.
    std::vector<uint8_t> blank(40 * 2048, 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(disc_parse_root(&img, blank.data(), blank.size()), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not ISO 9660"), std::string::npos);

    // Names with path separators are skipped, never matched.
    std::vector<uint8_t> sep = iso_build({{"A/B;1", {1}}, {"C\\D;1", {2}}, {"OK.BIN;1", {3}}}, "", 0);
    testing::internal::CaptureStderr();
    ASSERT_EQ(disc_parse_root(&img, sep.data(), sep.size()), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(img.nentries, 1);
    EXPECT_EQ(disc_find(&img, "A/B"), -1);
    free(img.entries);
}

// xorriso's image, wrapped to MODE1/2352, read through a sheet: the root and ragged file reads.
TEST(IsoRoot, ReadsAnXorrisoTrack) {
    ASSERT_TRUE(have_tool("xorriso")) << "xorriso is installed by scripts/setup.sh";
    std::string dir = tmp_dir("iso_xorriso");
    run("mkdir -p '" + dir + "/root'");
    std::vector<uint8_t> big = pattern(5000, 3), one = pattern(1, 4), full = pattern(2048, 5);
    write_bytes(dir + "/root/BIG.BIN", big);
    write_bytes(dir + "/root/ONE.BIN", one);
    write_bytes(dir + "/root/FULL.BIN", full);
    write_bytes(dir + "/root/EMPTY.BIN", {});
    write_text(dir + "/sys.bin", "PRODUCT QT-00001 V9.999");
    ASSERT_EQ(
        run("cd '" + dir + "' && xorriso -as mkisofs -quiet -V TEST -G sys.bin -o data.iso root 2>/dev/null"),
        0);
    std::vector<uint8_t> iso = read_bytes(dir + "/data.iso");
    write_bytes(dir + "/data.bin", wrap_2352(iso));
    write_text(dir + "/d.cue", "FILE \"data.bin\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n");
    disc_image img;
    ASSERT_EQ(disc_open(&img, (dir + "/d.cue").c_str()), 0);
    ASSERT_EQ(disc_read_root(&img), 0);
    EXPECT_EQ(img.nentries, 4);
    struct {
        const char *name;
        const std::vector<uint8_t> *data;
    } files[] = {{"big.bin", &big}, {"ONE.BIN", &one}, {"Full.bin;1", &full}};
    for (auto &f : files) {
        int i = disc_find(&img, f.name);
        ASSERT_GE(i, 0) << f.name;
        const disc_file *df = &img.entries[i];
        ASSERT_EQ(df->size, f.data->size());
        std::vector<uint8_t> got(df->size);
        ASSERT_EQ(disc_read_file(&img, df, 0, df->size, got.data()), 0);
        EXPECT_EQ(got, *f.data) << f.name;
    }
    int b = disc_find(&img, "BIG.BIN");
    std::vector<uint8_t> part(2953);
    ASSERT_EQ(disc_read_file(&img, &img.entries[b], 2047, 2953, part.data()), 0);
    EXPECT_EQ(0, memcmp(part.data(), big.data() + 2047, 2953));
    EXPECT_EQ(disc_read_file(&img, &img.entries[b], 4000, 1001, part.data()), -1);
    int e = disc_find(&img, "EMPTY.BIN");
    ASSERT_GE(e, 0);
    EXPECT_EQ(img.entries[e].size, 0u);
    uint8_t s0[2048];
    ASSERT_EQ(disc_read_data(&img, &img.tracks[0], 0, 1, s0), 0);
    EXPECT_EQ(memcmp(s0, "PRODUCT QT-00001 V9.999", 23), 0);
    disc_close(&img);
    run("rm -rf '" + dir + "'");
}

}  // namespace
