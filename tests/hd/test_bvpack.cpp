// Mounting HD packs, loads and listings through "bvp:" paths, and reads from many threads.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "hd/bv_vfs.h"
#include "hd/bvpack.h"
#include "hd/pack_writer.h"
#include "common/temp_dir.h"
#include "platform/fs/bv_fs.h"

namespace {

// Mounts and returns the result with everything the mount printed.
int mount_capturing(const std::string &path, std::string *log) {
    // The capture surrounds the mount alone, so the log can be compared as a whole with the
    // expected line.
    testing::internal::CaptureStderr();
    int r = bvpack_mount(path.c_str());
    *log = testing::internal::GetCapturedStderr();
    return r;
}

// The first file gives the pack a texpack/sprites folder, so its mount line lacks "(no sprites)".
// The second, notes.txt, has the last name in the name table, which the cases about the table's
// end rely on.
std::vector<tw_file> small_files() {
    return {{"texpack/sprites/a.png", "sprite bytes", true}, {"notes.txt", "plain", false}};
}

// Writes a sparse pack whose index (all zero bytes, so no files) has the given size.
bool write_sparse_pack(const std::string &path, uint64_t index_size) {
    tw_pack p = tw_build({});
    p.index_offset = 96;
    p.index_size = index_size;
    if (!tw_write(path, p)) return false;
    // Growing the file with truncate makes the added part read as zeros, so an index of 64 MiB
    // needs no buffer of that size. The file ends exactly where the index does, so only the index
    // size itself can decide the result.
    return truncate(path.c_str(), static_cast<off_t>(96 + index_size)) == 0;
}

// make puts something at the path and returns false only when the set-up itself fails, which ends
// the test. result is what bvpack_mount must return.
struct mount_case {
    const char *label;
    std::function<bool(const std::string &path)> make;
    int result;
    const char *message;  // printed after "[bvpack] <path>: "; null: nothing at all
};

// The mounted pack is global state, so it is dropped after each test, and before dir is destroyed.
class BvpackMount : public testing::Test {
protected:
    void TearDown() override { bvpack_unmount(); }
    temp_dir dir{"bvpack_test"};
};

// Each case mounts one pack and checks the return value, bvpack_present and the exact log. Most
// cases sit in pairs around a limit: the last value accepted and the first one refused.
TEST_F(BvpackMount, TableOfPacks) {
    // Gives back a make function that builds a correct pack of version 7 and then applies the
    // change. Offsets and sizes are already computed by then, so they don't follow the change. The
    // captures are copies because the returned function outlives this call.
    auto edit = [](std::function<void(tw_pack &)> change, std::vector<tw_file> files = small_files()) {
        return [=](const std::string &path) {
            tw_pack p = tw_build(files, 7);
            change(p);
            return tw_write(path, p);
        };
    };
    const uint64_t k64m = 64ull * 1024 * 1024;
    // The numbers behind some cases: 0x08000000 entries x 32 is 2 to the 32nd, which is 0 in 32
    // bits. Three entries need 96 bytes, but the index of the two small files has only 64 + 30 =
    // 94. The 10 bytes of z.bin fill 96 to 105 with the index at 106, so moving them by one
    // overlaps it. A data offset of 2 to the 64th less 5, plus 10, wraps to 5, which would look
    // like an end well before the index.
    const std::vector<mount_case> cases = {
        {"good pack", edit([](tw_pack &) {}), 0, "HD pack v7, 2 files"},
        {"no sprites folder", edit([](tw_pack &) {}, {{"texpack/tiles/t.png", "x", true}}), 0,
         "HD pack v7, 1 files (no sprites)"},
        {"a file named like the sprites folder is no folder",
         edit([](tw_pack &) {}, {{"texpack/sprites", "x", false}}), 0, "HD pack v7, 1 files (no sprites)"},
        {"count 0", edit([](tw_pack &) {}, {}), 0, "HD pack v7, 0 files (no sprites)"},
        {"index of exactly 64 MiB", [&](const std::string &p) { return write_sparse_pack(p, k64m); }, 0,
         "HD pack v1, 0 files (no sprites)"},
        {"index one byte over 64 MiB", [&](const std::string &p) { return write_sparse_pack(p, k64m + 1); },
         -1, "damaged header"},
        {"bytes after the index are ignored", edit([](tw_pack &p) { p.tail = "xyz"; }), 0,
         "HD pack v7, 2 files"},
        {"index past the file end", edit([](tw_pack &p) { p.index_size += 1; }), -1, "damaged header"},
        {"index offset wraps", edit([](tw_pack &p) { p.index_offset = ~0ull - 10; }), -1, "damaged header"},
        {"32 x count wraps in 32 bits", edit([](tw_pack &p) { p.file_count = 0x08000000u; }), -1,
         "damaged header"},
        {"more entries than the index holds", edit([](tw_pack &p) { p.file_count = 3; }), -1,
         "damaged header"},
        {"name ends exactly at the table end", edit([](tw_pack &p) {
             // The table has 30 bytes and notes.txt 9, so the name starts at 21 and ends at 30,
             // the last end allowed. The next case makes the length 10, which ends at 31.
             p.entries[1].name_offset = static_cast<uint32_t>(p.names.size() - p.entries[1].name_length);
         }),
         0, "HD pack v7, 2 files"},
        {"name one byte past the table end", edit([](tw_pack &p) { p.entries[1].name_length += 1; }), -1,
         "damaged index"},
        {"name offset far outside", edit([](tw_pack &p) { p.entries[0].name_offset = 0xFFFFFFF0u; }), -1,
         "damaged index"},
        {"names sharing bytes beyond the names buffer",
         edit(
             [](tw_pack &p) {
                 // Each name now covers the whole table. Each is in range by itself, but the three
                 // together are three times as long as the table.
                 for (tw_entry &e : p.entries) {
                     e.name_offset = 0;
                     e.name_length = static_cast<uint16_t>(p.names.size());
                 }
             },
             {{"aaaaaaaaaaaaaaaaaaaa", "1", false}, {"b", "2", false}, {"c", "3", false}}),
         -1, "damaged index"},
        {"data ending exactly at the index", edit([](tw_pack &) {}, {{"z.bin", "0123456789", false}}), 0,
         "HD pack v7, 1 files (no sprites)"},
        {"data one byte into the index",
         edit([](tw_pack &p) { p.entries[0].data_offset += 1; }, {{"z.bin", "0123456789", false}}), -1,
         "damaged index"},
        {"data offset that wraps 64 bits",
         edit([](tw_pack &p) { p.entries[0].data_offset = ~0ull - 4; }, {{"z.bin", "0123456789", false}}), -1,
         "damaged index"},
        {"content size over the file cap", edit([](tw_pack &p) { p.entries[0].content_size = 0x10000001u; }),
         -1, "damaged index"},
        {"bad magic", edit([](tw_pack &p) { p.magic[3] = 'X'; }), -1, "not a BVPK v1 pack"},
        {"format version 2", edit([](tw_pack &p) { p.format = 2; }), -1, "not a BVPK v1 pack"},
        {"header cut short",
         [](const std::string &p) { return tw_write_file(p, std::string("BVPK\1\0\0\0", 8)); }, -1,
         "not a BVPK v1 pack"},
        {"empty file", [](const std::string &p) { return tw_write_file(p, ""); }, -1, "not a BVPK v1 pack"},
        {"missing file", [](const std::string &) { return true; }, -1, nullptr},
        {"a folder", [](const std::string &p) { return mkdir(p.c_str(), 0755) == 0; }, -1, nullptr},
    };
    int n = 0;
    for (const mount_case &c : cases) {
        SCOPED_TRACE(c.label);
        // Each case has a path of its own, so the case of the missing file really finds nothing
        // there.
        std::string path = dir.at("pack" + std::to_string(n++) + ".bvp");
        ASSERT_TRUE(c.make(path));
        std::string log;
        EXPECT_EQ(mount_capturing(path, &log), c.result);
        EXPECT_EQ(bvpack_present(), c.result == 0 ? 1 : 0);
        std::string want = c.message ? "[bvpack] " + path + ": " + c.message + "\n" : "";
        EXPECT_EQ(log, want);
        // Unmounting here keeps one case's pack from showing up in the bvpack_present check of the
        // next.
        bvpack_unmount();
    }
}

// The versions 3 and 4 tell which pack is mounted, and the loads show that the files of the first
// are gone, not merged with those of the second.
TEST_F(BvpackMount, SecondMountReplacesTheFirstAndAFailedOneLeavesNothing) {
    std::string a = dir.at("a.bvp"), b = dir.at("b.bvp"), bad = dir.at("bad.bvp");
    ASSERT_TRUE(tw_write(a, tw_build({{"one.txt", "first", true}}, 3)));
    ASSERT_TRUE(tw_write(b, tw_build({{"two.txt", "second", true}}, 4)));
    tw_pack broken = tw_build({{"x", "y", false}});
    broken.format = 9;
    ASSERT_TRUE(tw_write(bad, broken));
    std::string log;
    ASSERT_EQ(mount_capturing(a, &log), 0);
    EXPECT_EQ(bvpack_version(), 3u);
    ASSERT_EQ(mount_capturing(b, &log), 0);
    EXPECT_EQ(bvpack_version(), 4u);
    uint64_t size = 0;
    char *two = bv_vfs_load("bvp:two.txt", BVPACK_MAX_FILE_SIZE, &size);
    ASSERT_NE(two, nullptr);
    EXPECT_STREQ(two, "second");
    free(two);
    EXPECT_EQ(bv_vfs_load("bvp:one.txt", BVPACK_MAX_FILE_SIZE, nullptr), nullptr);

    // The second pack is still mounted at this point, so the checks below show that a failed mount
    // also drops the pack before it. Without a pack the version is 0 and not even the root counts
    // as a folder.
    EXPECT_EQ(mount_capturing(bad, &log), -1);
    EXPECT_EQ(bvpack_present(), 0);
    EXPECT_EQ(bvpack_version(), 0u);
    EXPECT_EQ(bvpack_has_dir(""), 0);
}

// Lookups ignore case, so both names match the same path. The mount must count two files, and the
// load may give either one, since the test fixes no order between them.
TEST_F(BvpackMount, NamesDifferingOnlyInCaseBothStay) {
    std::string p = dir.at("case.bvp");
    ASSERT_TRUE(tw_write(p, tw_build({{"Same.txt", "upper", false}, {"same.txt", "lower", false}})));
    std::string log;
    ASSERT_EQ(mount_capturing(p, &log), 0);
    EXPECT_EQ(log, "[bvpack] " + p + ": HD pack v1, 2 files (no sprites)\n");
    char *got = bv_vfs_load("bvp:SAME.TXT", BVPACK_MAX_FILE_SIZE, nullptr);
    ASSERT_NE(got, nullptr);
    EXPECT_TRUE(std::string(got) == "upper" || std::string(got) == "lower");
    free(got);
}

// A file name in the pack reaches the log escaped: control bytes and bytes that are not UTF-8 as \xHH.
TEST(BvpackNames, ANameInThePackIsEscapedInTheLog) {
    temp_dir dir("bvpack_names");
    // 0x1B and 0x07 are control bytes, and 0xFF can't occur in UTF-8, so the name meets both
    // reasons for escaping. The printable characters between them must come out unchanged.
    const std::string name = "\x1b]0;owned\x07\xff.bin";
    tw_pack p = tw_build({{name, "named with control bytes", false}});
    // The file is stored without compression, so its two sizes must agree; here they are 24 and
    // 25. The mount accepts this, and only the load finds it.
    p.entries[0].content_size += 1;  // damaged: its load fails with a line
    std::string path = dir.at("hd.bvp");
    ASSERT_TRUE(tw_write(path, p));
    std::string log;
    ASSERT_EQ(mount_capturing(path, &log), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(bv_vfs_load(("bvp:" + name).c_str(), BVPACK_MAX_FILE_SIZE, nullptr), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[bvpack] \\x1B]0;owned\\x07\\xFF.bin: cannot read (damaged pack?)\n");
    bvpack_unmount();
}

// A pack with one of everything a load can meet.
class BvpackLoad : public testing::Test {
protected:
    // The damage below picks its files by their position in this list, 7, 8 and 9, so a file
    // inserted before them would shift it onto others. The two names under long/ lie on either
    // side of the longest child name a listing gives, 511 characters.
    void SetUp() override {
        tw_pack p = tw_build({
            {"texpack/sprites/Hero.png", std::string(5000, 'h') + "end", true},
            {"texpack/sprites/model/a.png", "model a", true},
            {"texpack/sprites/model/b.png", "model b", false},
            {"texpack/tiles/t.bin", "tile", false},
            {"Readme.txt", "read me", false},
            {"empty.txt", "", false},
            {"empty.zst", "", true},
            {"damaged.zst", "the real content", true},
            {"short.zst", "short content", true},
            {"mismatch.bin", "0123456789", false},
            {"long/" + std::string(511, 'a'), "longest child", false},
            {"long/" + std::string(512, 'b') + "/x", "child too long to list", false},
        });
        // Break three of them the ways a damaged pack can be broken.
        p.data[p.entries[7].data_offset - 96] ^= 0x55;  // no longer a zstd frame
        // The frame is intact and unpacks to 13 bytes, but the index now says 14.
        p.entries[8].content_size += 1;
        // Ten bytes are stored without compression, but the index now says 8.
        p.entries[9].content_size -= 2;
        path = dir.at("hd.bvp");
        ASSERT_TRUE(tw_write(path, p));
        std::string log;
        ASSERT_EQ(mount_capturing(path, &log), 0);
        // The mount reports all 12 files without complaint: damage to a single file's content
        // shows up only when that file is loaded.
        ASSERT_EQ(log, "[bvpack] " + path + ": HD pack v1, 12 files\n");
    }
    void TearDown() override { bvpack_unmount(); }
    temp_dir dir{"bvpack_test"};
    std::string path;
};

// Covers the spellings that reach the same file: other case, backslashes, and repeated, leading or
// trailing slashes. A path that is missing or names a folder fails silently; only a file that is
// in the pack but can't be read prints a line.
TEST_F(BvpackLoad, TableOfLoads) {
    struct load_case {
        const char *path;
        const char *content;  // null: the load fails
        const char *message;  // null: silently
    };
    const std::string hero = std::string(5000, 'h') + "end";
    const load_case cases[] = {
        {"bvp:texpack/sprites/Hero.png", hero.c_str(), nullptr},
        {"BVP:TEXPACK/SPRITES/hero.PNG", hero.c_str(), nullptr},
        {"bVp:texpack\\sprites\\Hero.png", hero.c_str(), nullptr},
        {"bvp://texpack//sprites///Hero.png//", hero.c_str(), nullptr},
        {"bvp:\\texpack/sprites\\/model/a.png", "model a", nullptr},
        {"bvp:texpack/sprites/model/b.png", "model b", nullptr},
        {"bvp:readme.TXT", "read me", nullptr},
        {"bvp:empty.txt", "", nullptr},
        {"bvp:empty.zst", "", nullptr},
        {"bvp:texpack/sprites", nullptr, nullptr},
        {"bvp:texpack/sprites/Hero.png/x", nullptr, nullptr},
        {"bvp:texpack/sprites/Hero.pn", nullptr, nullptr},
        {"bvp:", nullptr, nullptr},
        {"bvp:nothing.png", nullptr, nullptr},
        {"bvp:damaged.zst", nullptr, "[bvpack] damaged.zst: cannot read (damaged pack?)\n"},
        {"bvp:short.zst", nullptr, "[bvpack] short.zst: cannot read (damaged pack?)\n"},
        {"bvp:mismatch.bin", nullptr, "[bvpack] mismatch.bin: cannot read (damaged pack?)\n"},
    };
    for (const load_case &c : cases) {
        SCOPED_TRACE(c.path);
        // A value no file here has, so the check below shows that a failed load leaves size alone.
        uint64_t size = 12345;
        testing::internal::CaptureStderr();
        char *got = bv_vfs_load(c.path, BVPACK_MAX_FILE_SIZE, &size);
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(log, c.message ? c.message : "");
        if (!c.content) {
            EXPECT_EQ(got, nullptr);
            EXPECT_EQ(size, 12345u);
            continue;
        }
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(size, std::strlen(c.content));
        // Built from the returned size and not up to the first zero, so a wrong size can't go
        // unnoticed.
        EXPECT_EQ(std::string(got, size), c.content);
        // The buffer has one zero byte after the content, not counted in size, so text can be used
        // as a C string.
        EXPECT_EQ(got[size], 0);
        free(got);
    }
    // The pack stays usable after a damaged file.
    EXPECT_EQ(bvpack_present(), 1);
    char *again = bv_vfs_load("bvp:readme.txt", BVPACK_MAX_FILE_SIZE, nullptr);
    ASSERT_NE(again, nullptr);
    free(again);
}

// The pack lists only files, so a folder exists when some file name continues after it with a
// slash. "bvp:tex" is only part of a folder's name and gives 0, and a trailing slash doesn't turn
// a file into a folder.
TEST_F(BvpackLoad, DirectoryTests) {
    const struct {
        const char *path;
        int dir;
    } cases[] = {
        {"bvp:", 1},
        {"bvp:///", 1},
        {"bvp:texpack", 1},
        {"BVP:TexPack\\Sprites\\", 1},
        {"bvp:texpack//sprites/model", 1},
        {"bvp:texpack/sprites/Hero.png", 0},
        {"bvp:texpack/sprite", 0},
        {"bvp:tex", 0},
        {"bvp:missing", 0},
        {"bvp:texpack/sprites/model/a.png/", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(bv_vfs_is_dir(c.path), c.dir);
    }
    // This call takes the path inside the pack, without "bvp:", and answers 0 for null.
    EXPECT_EQ(bvpack_has_dir("texpack/sprites"), 1);
    EXPECT_EQ(bvpack_has_dir("texpack/nothing"), 0);
    EXPECT_EQ(bvpack_has_dir(nullptr), 0);
    // A path of 1,023 characters after normalising can be no folder.
    std::string longest = "bvp:" + std::string(1023, 'a');
    EXPECT_EQ(bv_vfs_is_dir(longest.c_str()), 0);
}

// What one enumeration delivered, passed to collect as its user pointer. dirnames gets one element
// per child, so it stays empty when nothing is listed. The default answer_at of -1 matches no
// child.
struct listing {
    std::vector<std::string> dirnames, names;
    int answer_at = -1;  // the index of the child that gets `answer`
    int answer = BV_FS_ENUM_CONTINUE;
};

int collect(void *user, const char *dirname, const char *name) {
    listing *l = static_cast<listing *>(user);
    l->dirnames.emplace_back(dirname);
    l->names.emplace_back(name);
    // The child was just added, so size - 1 is its index: with answer_at 1, the second call has
    // size 2 and returns answer.
    return static_cast<int>(l->names.size()) - 1 == l->answer_at ? l->answer : BV_FS_ENUM_CONTINUE;
}

// Children come sorted without regard to case, so Readme.txt stands between mismatch.bin and
// short.zst, and a folder appears once however many files it holds. The dirname has its slashes
// tidied but keeps the caller's case. A missing folder, or a file, gives an empty listing and
// still succeeds.
TEST_F(BvpackLoad, Listings) {
    const struct {
        const char *dir;
        const char *dirname;
        std::vector<std::string> names;
    } cases[] = {
        {"bvp:",
         "bvp:",
         {"damaged.zst", "empty.txt", "empty.zst", "long", "mismatch.bin", "Readme.txt", "short.zst",
          "texpack"}},
        {"BVP:\\",
         "bvp:",
         {"damaged.zst", "empty.txt", "empty.zst", "long", "mismatch.bin", "Readme.txt", "short.zst",
          "texpack"}},
        {"bvp:texpack", "bvp:texpack/", {"sprites", "tiles"}},
        {"bvp:TEXPACK//Sprites/", "bvp:TEXPACK/Sprites/", {"Hero.png", "model"}},
        {"bvp:texpack/sprites/model", "bvp:texpack/sprites/model/", {"a.png", "b.png"}},
        {"bvp:long", "bvp:long/", {std::string(511, 'a')}},
        {"bvp:missing", "", {}},
        {"bvp:texpack/sprites/Hero.png", "", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dir);
        listing l;
        EXPECT_TRUE(bv_vfs_enumerate(c.dir, collect, &l));
        EXPECT_EQ(l.names, c.names);
        for (const std::string &d : l.dirnames) EXPECT_EQ(d, c.dirname);
    }
    // The listing above succeeded for this path, so only this call tells a missing folder from an
    // empty one.
    EXPECT_EQ(bv_vfs_is_dir("bvp:missing"), 0);

    listing stop;
    stop.answer_at = 0;
    // Both answers end the listing at once; they differ in the result. FAILURE at the first child
    // makes the enumeration return false after one name, SUCCESS at the second makes it return
    // true after two.
    stop.answer = BV_FS_ENUM_FAILURE;
    EXPECT_FALSE(bv_vfs_enumerate("bvp:", collect, &stop));
    EXPECT_EQ(stop.names.size(), 1u);

    listing done;
    done.answer_at = 1;
    done.answer = BV_FS_ENUM_SUCCESS;
    EXPECT_TRUE(bv_vfs_enumerate("bvp:", collect, &done));
    EXPECT_EQ(done.names.size(), 2u);
}

// The pack stays mounted here, so it is the lack of the "bvp:" prefix that sends these paths to
// the disk.
TEST_F(BvpackLoad, OtherPathsGoToTheFileSystem) {
    std::string loose = dir.at("loose.txt");
    ASSERT_TRUE(tw_write_file(loose, "loose bytes"));
    uint64_t size = 0;
    char *got = bv_vfs_load(loose.c_str(), BVPACK_MAX_FILE_SIZE, &size);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(std::string(got, size), "loose bytes");
    free(got);
    EXPECT_EQ(bv_vfs_is_dir(dir.path.c_str()), 1);
    EXPECT_EQ(bv_vfs_is_dir(loose.c_str()), 0);
    listing l;
    EXPECT_TRUE(bv_vfs_enumerate(dir.path.c_str(), collect, &l));
    // hd.bvp is the pack SetUp wrote into the same folder.
    EXPECT_EQ(l.names, (std::vector<std::string>{"hd.bvp", "loose.txt"}));
    EXPECT_EQ(l.dirnames[0], dir.path + "/");
    EXPECT_EQ(bv_vfs_load(nullptr, BVPACK_MAX_FILE_SIZE, &size), nullptr);
    EXPECT_EQ(bv_vfs_is_dir(nullptr), 0);
}

// With no pack mounted, a "bvp:" path is an ordinary relative path.
TEST(BvpackNoPack, PackPathsGoUnchangedToTheFileSystem) {
    // An earlier test may have ended with its pack still mounted, and this one depends on there
    // being none.
    bvpack_unmount();
    temp_dir dir{"bvpack_test"};
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    // The paths below are relative, so the working folder must be the temporary one for
    // "bvp:texpack" to name a folder in it.
    ASSERT_EQ(chdir(dir.path.c_str()), 0);
    ASSERT_EQ(mkdir("bvp:texpack", 0755), 0);
    ASSERT_TRUE(tw_write_file("bvp:texpack/f.txt", "on disk"));
    char *got = bv_vfs_load("bvp:texpack/f.txt", BVPACK_MAX_FILE_SIZE, nullptr);
    int is_dir = bv_vfs_is_dir("bvp:texpack");
    // With a pack mounted this spelling would mean the same folder. On disk the backslash is part
    // of the name, so the 0 expected below shows that the path was not normalised.
    int normalised_dir = bv_vfs_is_dir("bvp:\\texpack");
    listing l;
    bool listed = bv_vfs_enumerate("bvp:texpack", collect, &l);
    // The results are collected first and checked only after the old working folder is back,
    // because a failing ASSERT leaves the test at once.
    ASSERT_EQ(chdir(old), 0);
    ASSERT_NE(got, nullptr);
    EXPECT_STREQ(got, "on disk");
    free(got);
    EXPECT_EQ(is_dir, 1);
    EXPECT_EQ(normalised_dir, 0);
    EXPECT_TRUE(listed);
    EXPECT_EQ(l.names, std::vector<std::string>{"f.txt"});
    // This call looks only in the pack, so the folder on disk doesn't count.
    EXPECT_EQ(bvpack_has_dir("texpack"), 0);
}

// Threads load random files from one mounted pack and compare each with the content it was built
// from. The seeds are fixed, so the files and each thread's choices repeat from run to run, though
// the interleaving may not.
TEST(BvpackThreads, EightThreadsLoadByteEqual) {
    temp_dir dir{"bvpack_test"};
    std::mt19937 rng(1234);
    std::vector<tw_file> files;
    for (int i = 0; i < 24; ++i) {
        std::string content(1000 + rng() % 60000, '\0');
        // About six bytes in seven are the file's own letter and the rest random, so the content
        // compresses but isn't trivial. With 24 files no letter repeats, so bytes from a wrong
        // file would differ.
        for (char &c : content) c = static_cast<char>(rng() % 7 == 0 ? rng() : 'a' + i % 26);
        // Files with even numbers are compressed and odd ones stored, so the threads use both ways
        // of reading at the same time.
        files.push_back({"texpack/tiles/f" + std::to_string(i) + ".bin", content, i % 2 == 0});
    }
    std::string path = dir.at("hd.bvp");
    ASSERT_TRUE(tw_write(path, tw_build(files)));
    std::string log;
    ASSERT_EQ(mount_capturing(path, &log), 0);
    // One counter per thread, so counting needs no lock; they are read only after the joins.
    std::vector<int> bad(8, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // t is copied because the loop changes it while the threads run. The rest is shared by
        // reference and stays alive until the joins.
        threads.emplace_back([&, t] {
            std::mt19937 pick(t);
            for (int k = 0; k < 500; ++k) {
                const tw_file &f = files[pick() % files.size()];
                uint64_t size = 0;
                char *got = bv_vfs_load(("bvp:" + f.name).c_str(), BVPACK_MAX_FILE_SIZE, &size);
                // The order matters: null is ruled out first, then a differing size, so memcmp
                // never reads past the expected content.
                if (!got || size != f.content.size() || std::memcmp(got, f.content.data(), size) != 0)
                    ++bad[t];
                free(got);
            }
        });
    }
    // All loads must be over before the counters are read and the pack is unmounted.
    for (std::thread &th : threads) th.join();
    for (int t = 0; t < 8; ++t) EXPECT_EQ(bad[t], 0) << "thread " << t;
    bvpack_unmount();
}

}  // namespace
