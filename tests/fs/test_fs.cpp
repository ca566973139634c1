// The shared file layer: atomic saves and copies, moves, sorted listings, folder creation and
// removal that never follows a link.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/in_time.h"
#include "common/temp_dir.h"
#include "platform/fs/bv_fs.h"

namespace {

bool put(const std::string &path, const std::string &bytes) {
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

TEST(FsSave, WritesAndReplacesWhole) {
    temp_dir d{"bvfs_test"};
    std::string f = d.at("record.txt");
    ASSERT_EQ(bv_fs_save(f.c_str(), "first", 5), 1);
    EXPECT_EQ(file_text(f), "first");
    ASSERT_EQ(bv_fs_save(f.c_str(), "second, longer", 14), 1);
    EXPECT_EQ(file_text(f), "second, longer");
    ASSERT_EQ(bv_fs_save(f.c_str(), "", 0), 1);
    EXPECT_EQ(file_text(f), "");
    EXPECT_EQ(bv_fs_exists((f + ".new").c_str()), 0);
}

TEST(FsSave, FailureKeepsTheOldFile) {
    temp_dir d{"bvfs_test"};
    std::string f = d.at("record.txt");
    ASSERT_TRUE(put(f, "old"));
    // The temporary file cannot be made: its name would be longer than a name may be.
    std::string longest = d.at(std::string(250, 'n'));
    ASSERT_TRUE(put(longest, "old"));
    EXPECT_EQ(bv_fs_save(longest.c_str(), "new", 3), 0);
    EXPECT_EQ(errno, ENAMETOOLONG);
    EXPECT_EQ(file_text(longest), "old");
    // A folder with something in it at the bare temporary name is no obstacle, and stays.
    ASSERT_EQ(mkdir((f + ".new").c_str(), 0755), 0);
    ASSERT_TRUE(put(f + ".new/keep", "k"));
    EXPECT_EQ(bv_fs_save(f.c_str(), "new", 3), 1);
    EXPECT_EQ(file_text(f), "new");
    EXPECT_EQ(file_text(f + ".new/keep"), "k");

    // The rename cannot happen: the target is a folder. The temporary file goes away.
    std::string target = d.at("target");
    ASSERT_EQ(mkdir(target.c_str(), 0755), 0);
    EXPECT_EQ(bv_fs_save(target.c_str(), "x", 1), 0);
    EXPECT_EQ(bv_fs_is_dir(target.c_str()), 1);
    EXPECT_EQ(bv_fs_exists((target + ".new").c_str()), 0);

    EXPECT_EQ(bv_fs_save(d.at("missing/dir/f").c_str(), "x", 1), 0);
}

TEST(FsSave, ALinkPlantedAsTheTemporaryFileIsNotWrittenThrough) {
    temp_dir d{"bvfs_test"};
    std::string canary = d.at("canary");
    ASSERT_TRUE(put(canary, "untouched"));
    std::string f = d.at("record.txt");
    ASSERT_EQ(symlink(canary.c_str(), (f + ".new").c_str()), 0);
    ASSERT_EQ(bv_fs_save(f.c_str(), "data", 4), 1);
    EXPECT_EQ(file_text(f), "data");
    EXPECT_EQ(file_text(canary), "untouched");
}

// The one atomic write with a temporary name of the caller's choosing: what the fill writes replaces
// the target whole; a fill that fails leaves the old file and no temporary file; a link at the
// temporary name is replaced, not written through; a temporary name equal to the target is refused.
int fill_text(void *user, int fd) {
    const std::string *t = static_cast<const std::string *>(user);
    return bv_fs_write_all(fd, t->data(), t->size());
}
int fill_half_then_fail(void *user, int fd) {
    const std::string *t = static_cast<const std::string *>(user);
    bv_fs_write_all(fd, t->data(), t->size() / 2);
    return 0;
}

TEST(FsSave, WriteAtomicThroughTheCallersTemporaryName) {
    temp_dir d{"bvfs_test"};
    std::string f = d.at("SAVE.bin"), tmp = d.at("SAVE.bin.tmp"), canary = d.at("canary");
    std::string data = "the new save";
    ASSERT_TRUE(put(f, "old save"));
    ASSERT_TRUE(put(canary, "untouched"));
    struct {
        const char *what;
        int (*fill)(void *, int);
        bool link_at_tmp;
        const char *tmp_name;  // null: tmp
        int result;
        const char *after;
    } cases[] = {
        {"fill fails", fill_half_then_fail, false, nullptr, 0, "old save"},
        {"temporary name is the target", fill_text, false, "SAVE.bin", 0, "old save"},
        {"link planted at the temporary name", fill_text, true, nullptr, 1, "the new save"},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.link_at_tmp) {
            ASSERT_EQ(symlink(canary.c_str(), tmp.c_str()), 0);
        }
        std::string t = c.tmp_name ? d.at(c.tmp_name) : tmp;
        EXPECT_EQ(bv_fs_write_atomic(f.c_str(), t.c_str(), 0644, c.fill, &data), c.result);
        EXPECT_EQ(file_text(f), c.after);
        EXPECT_EQ(file_text(canary), "untouched");
        struct stat st;
        EXPECT_EQ(lstat(f.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(bv_fs_exists(tmp.c_str()), 0);
    }
}

// The folder's names, sorted.
std::vector<std::string> names_in(const std::string &dir) {
    std::vector<std::string> names;
    bv_fs_enumerate(
        dir.c_str(),
        [](void *user, const char *, const char *name) {
            static_cast<std::vector<std::string> *>(user)->push_back(name);
            return static_cast<int>(BV_FS_ENUM_CONTINUE);
        },
        &names);
    return names;
}

// Two programs saving the same file through the same temporary name at once (two copies of the game
// on one saves folder): each write has a temporary file of its own, so every save either lands whole
// or reports its failure, a reader sees one writer's whole file or the other's, never a mix or an
// empty file, and no temporary file stays behind.
TEST(FsSave, TwoWritersOfOneFileNeverPublishEachOthersUnfinishedBytes) {
    temp_dir d{"bvfs_race"};
    const std::string f = d.at("SAVE.bin"), tmp = d.at("SAVE.bin.tmp");
    const int kWrites = 300;
    auto content = [](int who) { return std::string(8192, static_cast<char>('a' + who)); };
    ASSERT_EQ(bv_fs_save_via(f.c_str(), tmp.c_str(), content(0).data(), content(0).size()), 1);
    pid_t pids[2];
    for (int who = 0; who < 2; ++who) {
        pids[who] = fork();
        ASSERT_GE(pids[who], 0);
        if (pids[who] == 0) {
            const std::string mine = content(who);
            int failed = 0;
            for (int i = 0; i < kWrites; ++i)
                if (bv_fs_save_via(f.c_str(), tmp.c_str(), mine.data(), mine.size()) != 1) ++failed;
            _exit(failed > 200 ? 200 : failed);
        }
    }
    int bad_reads = 0;
    std::string bad;
    int status[2] = {-1, -1};
    while (status[0] == -1 || status[1] == -1) {
        const std::string now = file_text(f);
        if (now != content(0) && now != content(1)) {
            ++bad_reads;
            bad = now.substr(0, 16);
        }
        for (int who = 0; who < 2; ++who) {
            int st = 0;
            if (status[who] == -1 && waitpid(pids[who], &st, WNOHANG) == pids[who])
                status[who] = WIFEXITED(st) ? WEXITSTATUS(st) : 255;
        }
    }
    EXPECT_EQ(status[0], 0) << "saves reported as failed by the first writer";
    EXPECT_EQ(status[1], 0) << "saves reported as failed by the second writer";
    EXPECT_EQ(bad_reads, 0) << "e.g. \"" << bad << "\"";
    EXPECT_TRUE(file_text(f) == content(0) || file_text(f) == content(1));
    EXPECT_EQ(names_in(d.path), std::vector<std::string>{"SAVE.bin"});
}

TEST(FsCopyMove, CopyKeepsBytesAndModeAndMoveReplaces) {
    temp_dir d{"bvfs_test"};
    std::string src = d.at("src.bin"), dst = d.at("dst.bin");
    std::string big(300000, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 31);
    ASSERT_TRUE(put(src, big));
    ASSERT_EQ(chmod(src.c_str(), 0750), 0);
    ASSERT_TRUE(put(dst, "old target"));
    ASSERT_EQ(bv_fs_copy(src.c_str(), dst.c_str()), 1);
    EXPECT_EQ(file_text(dst), big);
    struct stat st;
    ASSERT_EQ(stat(dst.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0750u);
    EXPECT_EQ(bv_fs_exists((dst + ".new").c_str()), 0);

    EXPECT_EQ(bv_fs_copy(d.at("nothing").c_str(), dst.c_str()), 0);
    EXPECT_EQ(bv_fs_copy(d.path.c_str(), dst.c_str()), 0);  // a folder is no file to copy
    EXPECT_EQ(file_text(dst), big);

    std::string moved = d.at("moved.bin");
    ASSERT_TRUE(put(moved, "old"));
    ASSERT_EQ(bv_fs_move(src.c_str(), moved.c_str()), 1);
    EXPECT_EQ(file_text(moved), big);
    EXPECT_EQ(bv_fs_exists(src.c_str()), 0);
    EXPECT_EQ(bv_fs_move(src.c_str(), moved.c_str()), 0);
}

// A rename that must not replace: to a free name it moves the file; a file, a link that leads nowhere
// or a folder at the new name stops it with EEXIST, and both stay as they were.
TEST(FsCopyMove, RenameNoReplaceNeverTakesAName) {
    temp_dir d{"bvfs_test"};
    const std::string from = d.at("save.bin"), to = d.at("save.bin.kept");
    ASSERT_TRUE(put(from, "damaged"));
    ASSERT_EQ(bv_fs_rename_noreplace(from.c_str(), to.c_str()), 1);
    EXPECT_EQ(file_text(to), "damaged");
    EXPECT_EQ(bv_fs_exists(from.c_str()), 0);
    ASSERT_TRUE(put(from, "new"));
    const std::string file = d.at("file"), link = d.at("link"), folder = d.at("folder");
    ASSERT_TRUE(put(file, "mine"));
    ASSERT_EQ(symlink(d.at("gone").c_str(), link.c_str()), 0);
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    for (const std::string &taken : {to, file, link, folder}) {
        SCOPED_TRACE(taken);
        errno = 0;
        EXPECT_EQ(bv_fs_rename_noreplace(from.c_str(), taken.c_str()), 0);
        EXPECT_EQ(errno, EEXIST);
        EXPECT_EQ(file_text(from), "new");
    }
    EXPECT_EQ(file_text(to), "damaged");
    EXPECT_EQ(file_text(file), "mine");
    struct stat st;
    EXPECT_TRUE(lstat(link.c_str(), &st) == 0 && S_ISLNK(st.st_mode));
    EXPECT_EQ(bv_fs_is_dir(folder.c_str()), 1);
}

TEST(FsCopyMove, MoveAcrossFileSystems) {
    // /dev/shm is a separate memory file system on Linux; the move must copy there.
    struct stat a, b;
    ASSERT_EQ(stat("/tmp", &a), 0);
    ASSERT_EQ(stat("/dev/shm", &b), 0);
    if (a.st_dev == b.st_dev) GTEST_SKIP() << "/tmp and /dev/shm are one file system here";
    temp_dir d{"bvfs_test"};
    std::string src = d.at("src"), dst = "/dev/shm/bvfs_move_" + std::to_string(getpid());
    ASSERT_TRUE(put(src, "across"));
    ASSERT_EQ(bv_fs_move(src.c_str(), dst.c_str()), 1);
    EXPECT_EQ(file_text(dst), "across");
    EXPECT_EQ(bv_fs_exists(src.c_str()), 0);
    unlink(dst.c_str());
}

struct names {
    std::vector<std::string> got;
    std::string dirname;
};

int collect(void *user, const char *dirname, const char *name) {
    names *n = static_cast<names *>(user);
    n->dirname = dirname;
    n->got.emplace_back(name);
    return n->got.size() == 3 && n->dirname.find("stop") != std::string::npos ? BV_FS_ENUM_FAILURE
                                                                              : BV_FS_ENUM_CONTINUE;
}

TEST(FsListing, SortedByteOrderAndCallbackResults) {
    temp_dir d{"bvfs_test"};
    for (const char *n : {"b.png", "a.png", "C.png", "_x", "a.PNG", "sub"}) ASSERT_TRUE(put(d.at(n), n));
    names all;
    ASSERT_TRUE(bv_fs_enumerate(d.path.c_str(), collect, &all));
    EXPECT_EQ(all.got, (std::vector<std::string>{"C.png", "_x", "a.PNG", "a.png", "b.png", "sub"}));
    EXPECT_EQ(all.dirname, d.path + "/");
    names with_slash;
    ASSERT_TRUE(bv_fs_enumerate((d.path + "/").c_str(), collect, &with_slash));
    EXPECT_EQ(with_slash.dirname, d.path + "/");

    std::string stop = d.at("stop");
    ASSERT_EQ(mkdir(stop.c_str(), 0755), 0);
    for (const char *n : {"1", "2", "3", "4"}) ASSERT_TRUE(put(stop + "/" + n, n));
    names stopped;
    EXPECT_FALSE(bv_fs_enumerate(stop.c_str(), collect, &stopped));
    EXPECT_EQ(stopped.got.size(), 3u);

    names none;
    EXPECT_FALSE(bv_fs_enumerate(d.at("missing").c_str(), collect, &none));
    EXPECT_TRUE(none.got.empty());
}

TEST(FsFolders, MkdirsAndTypes) {
    temp_dir d{"bvfs_test"};
    std::string deep = d.at("a/b//c/");
    ASSERT_EQ(bv_fs_mkdirs(deep.c_str()), 1);
    EXPECT_EQ(bv_fs_is_dir(d.at("a/b/c").c_str()), 1);
    EXPECT_EQ(bv_fs_mkdirs(deep.c_str()), 1);
    ASSERT_TRUE(put(d.at("file"), "x"));
    EXPECT_EQ(bv_fs_mkdirs(d.at("file/sub").c_str()), 0);
    EXPECT_EQ(bv_fs_is_file(d.at("file").c_str()), 1);
    EXPECT_EQ(bv_fs_size(d.at("file").c_str()), 1);
    EXPECT_EQ(bv_fs_size(d.at("a").c_str()), -1);
    ASSERT_EQ(symlink("nowhere", d.at("dangling").c_str()), 0);
    EXPECT_EQ(bv_fs_exists(d.at("dangling").c_str()), 1);
    EXPECT_EQ(bv_fs_is_file(d.at("dangling").c_str()), 0);
}

TEST(FsRemove, TreeRemovalNeverFollowsLinks) {
    temp_dir d{"bvfs_test"};
    // A canary folder outside the tree, reached from inside it by links.
    std::string canary = d.at("canary");
    ASSERT_EQ(mkdir(canary.c_str(), 0755), 0);
    ASSERT_TRUE(put(canary + "/alive.txt", "alive"));
    std::string tree = d.at("staging");
    ASSERT_EQ(bv_fs_mkdirs((tree + "/x/y/z").c_str()), 1);
    ASSERT_TRUE(put(tree + "/x/y/z/f", "f"));
    ASSERT_TRUE(put(tree + "/top", "t"));
    ASSERT_EQ(symlink(canary.c_str(), (tree + "/x/link_to_dir").c_str()), 0);
    ASSERT_EQ(symlink((canary + "/alive.txt").c_str(), (tree + "/x/y/link_to_file").c_str()), 0);
    ASSERT_EQ(symlink("gone", (tree + "/dangling").c_str()), 0);

    ASSERT_EQ(bv_fs_remove_tree(tree.c_str()), 1);
    EXPECT_EQ(bv_fs_exists(tree.c_str()), 0);
    EXPECT_EQ(file_text(canary + "/alive.txt"), "alive");

    // The tree itself a link: only the link goes.
    std::string link = d.at("link");
    ASSERT_EQ(symlink(canary.c_str(), link.c_str()), 0);
    ASSERT_EQ(bv_fs_remove_tree(link.c_str()), 1);
    EXPECT_EQ(bv_fs_exists(link.c_str()), 0);
    EXPECT_EQ(file_text(canary + "/alive.txt"), "alive");

    EXPECT_EQ(bv_fs_remove_tree(d.at("never").c_str()), 1);
}

TEST(FsRemove, SingleRemoval) {
    temp_dir d{"bvfs_test"};
    std::string canary = d.at("canary");
    ASSERT_EQ(mkdir(canary.c_str(), 0755), 0);
    ASSERT_TRUE(put(canary + "/alive.txt", "alive"));
    std::string link = d.at("link");
    ASSERT_EQ(symlink(canary.c_str(), link.c_str()), 0);
    EXPECT_EQ(bv_fs_remove(link.c_str()), 1);
    EXPECT_EQ(bv_fs_exists(link.c_str()), 0);
    EXPECT_EQ(file_text(canary + "/alive.txt"), "alive");
    EXPECT_EQ(bv_fs_remove(canary.c_str()), 0);  // not empty
    EXPECT_EQ(bv_fs_remove((canary + "/alive.txt").c_str()), 1);
    EXPECT_EQ(bv_fs_remove(canary.c_str()), 1);
    EXPECT_EQ(bv_fs_remove(canary.c_str()), 1);  // already gone
}

TEST(FsJoin, FolderAndName) {
    const struct {
        const char *folder;
        const char *want;
    } cases[] = {
        {"/data", "/data/version.json"},
        {"/data/", "/data/version.json"},
        {"C:\\Games\\", "C:\\Games\\version.json"},
        {"", "/version.json"},
    };
    for (const auto &c : cases) {
        char out[64];
        EXPECT_EQ(bv_fs_join(out, sizeof out, c.folder, "version.json"), 1);
        EXPECT_STREQ(out, c.want);
    }
    char small[8];
    EXPECT_EQ(bv_fs_join(small, sizeof small, "/data", "version.json"), 0);
    EXPECT_STREQ(small, "");
}

TEST(FsLoad, AddsANulAndFailsOnMissingFiles) {
    temp_dir d{"bvfs_test"};
    ASSERT_TRUE(put(d.at("f"), std::string("a\0b", 3)));
    uint64_t size = 0;
    char *data = bv_fs_load(d.at("f").c_str(), 3, &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(data[3], 0);
    std::free(data);
    size = 99;
    EXPECT_EQ(bv_fs_load(d.at("none").c_str(), 3, &size), nullptr);
    EXPECT_EQ(size, 99u);
}

// What is at a path that should be a folder, in words: a link to a folder is a folder, a link is
// named with its target, a missing path is nothing, and a path through a file cannot be looked at.
TEST(FsFolders, NotAFolderSaysWhatIsThere) {
    temp_dir d{"bvfs_test"};
    ASSERT_TRUE(put(d.at("file"), "x"));
    ASSERT_EQ(mkfifo(d.at("fifo").c_str(), 0644), 0);
    ASSERT_EQ(mkdir(d.at("folder").c_str(), 0755), 0);
    ASSERT_EQ(symlink(d.at("gone").c_str(), d.at("dangling").c_str()), 0);
    ASSERT_EQ(symlink("/dev/null", d.at("null").c_str()), 0);
    ASSERT_EQ(symlink("folder", d.at("to_folder").c_str()), 0);
    ASSERT_EQ(symlink("file", d.at("to_file").c_str()), 0);
    ASSERT_EQ(symlink("loop", d.at("loop").c_str()), 0);
    int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    struct sockaddr_un addr = {};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", d.at("socket").c_str());
    ASSERT_EQ(bind(sock, (struct sockaddr *)&addr, sizeof addr), 0);
    close(sock);
    struct row {
        const char *name;
        int want;
        std::string what;
    };
    const row rows[] = {
        {"file", 1, "a regular file"},
        {"fifo", 1, "a FIFO (named pipe)"},
        {"socket", 1, "a socket"},
        {"dangling", 1, "a link to " + d.at("gone") + ", which leads nowhere (nothing is there)"},
        {"null", 1, "a link to /dev/null, a character device"},
        {"to_file", 1, "a link to file, a regular file"},
        {"loop", 1, "a link to loop, which cannot be followed (Too many levels of symbolic links)"},
        {"folder", 0, ""},
        {"to_folder", 0, ""},
        {"missing", 0, ""},
        {"file/below", -1, "a path that cannot be looked at (Not a directory)"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        char what[512] = "untouched";
        EXPECT_EQ(bv_fs_not_a_folder(d.at(r.name).c_str(), what, sizeof what), r.want);
        EXPECT_EQ(std::string(what), r.what);
    }
}

// Only the writer's own temporaries go: regular files named "<tmp>.XXXXXX" (six letters or digits)
// whose <tmp> the caller knows; links (their targets untouched), folders, FIFOs, other tails and
// files below the folder stay.
TEST(FsTemporaries, OnlyTheWritersOwnRegularFilesGo) {
    temp_dir d{"bvfs_test"};
    ASSERT_EQ(mkdir(d.at("f").c_str(), 0755), 0);
    ASSERT_TRUE(put(d.at("target"), "keep me"));
    const std::string f = d.at("f") + "/";
    const char *gone[] = {"a.tmp.Ab3dE9", "b.tmp.zzzzzz", "a.tmp.000000"};
    const char *kept[] = {"a.tmp",        "a.tmp.abcde",  "a.tmp.abcdefg", "a.tmp.ab-de9",
                          "a.tmp.ab.de9", "a.new.Ab3dE9", "tmp.Ab3dE9",    "a.tmpx.Ab3dE9"};
    for (const char *n : gone) ASSERT_TRUE(put(f + n, "12345"));
    for (const char *n : kept) ASSERT_TRUE(put(f + n, "x"));
    ASSERT_EQ(symlink(d.at("target").c_str(), (f + "l.tmp.Ab3dE9").c_str()), 0);
    ASSERT_EQ(mkdir((f + "d.tmp.Ab3dE9").c_str(), 0755), 0);
    ASSERT_TRUE(put(f + "d.tmp.Ab3dE9/c.tmp.Ab3dE9", "below"));
    ASSERT_EQ(mkfifo((f + "p.tmp.Ab3dE9").c_str(), 0644), 0);
    int fd = open(d.at("f").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    uint64_t bytes = 3;
    auto is_tmp = [](const char *tmp, size_t len) {
        return len > 4 && std::memcmp(tmp + len - 4, ".tmp", 4) == 0;
    };
    EXPECT_EQ(bv_fs_remove_temporaries(fd, is_tmp, &bytes), 3);
    EXPECT_EQ(bytes, 3u + 15u);
    close(fd);
    for (const char *n : gone) EXPECT_EQ(bv_fs_exists((f + n).c_str()), 0) << n;
    for (const char *n : kept) EXPECT_EQ(file_text(f + n), "x") << n;
    for (const char *n : {"l.tmp.Ab3dE9", "d.tmp.Ab3dE9", "d.tmp.Ab3dE9/c.tmp.Ab3dE9", "p.tmp.Ab3dE9"})
        EXPECT_EQ(bv_fs_exists((f + n).c_str()), 1) << n;
    EXPECT_EQ(file_text(d.at("target")), "keep me");
}

// Whole-file loads and copies take regular files only, up to the limit, and never wait: a FIFO
// without a writer and a link to /dev/zero are refused at once (each case runs in a child that is
// stopped after five seconds).
TEST(FsLoad, OnlyRegularFilesWithinTheLimitAndNothingThatBlocks) {
    temp_dir d{"bvfs_test"};
    ASSERT_TRUE(put(d.at("ten"), "0123456789"));
    ASSERT_TRUE(put(d.at("empty"), ""));
    ASSERT_EQ(symlink(d.at("ten").c_str(), d.at("link").c_str()), 0);
    ASSERT_EQ(symlink("/dev/zero", d.at("zero").c_str()), 0);
    ASSERT_EQ(mkfifo(d.at("fifo").c_str(), 0644), 0);
    ASSERT_EQ(mkdir(d.at("folder").c_str(), 0755), 0);
    struct row {
        const char *name;
        uint64_t limit;
        const char *want;  // the bytes, or null for a refusal
        int err;           // errno of a refusal
        bool copies;       // bv_fs_copy takes it (regular files, whatever their size)
    };
    const row rows[] = {
        {"ten", 10, "0123456789", 0, true},   {"ten", 9, nullptr, EFBIG, true},
        {"ten", 1000, "0123456789", 0, true}, {"empty", 0, "", 0, true},
        {"link", 10, "0123456789", 0, true},  {"zero", 1u << 30, nullptr, EINVAL, false},
        {"fifo", 10, nullptr, EINVAL, false}, {"folder", 10, nullptr, EINVAL, false},
        {"none", 10, nullptr, ENOENT, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(std::string(r.name) + " within " + std::to_string(r.limit));
        std::string path = d.at(r.name);
        int code = exit_code_in_time(5, [&] {
            uint64_t size = 7;
            errno = 0;
            char *data = bv_fs_load(path.c_str(), r.limit, &size);
            if (!r.want) return data == nullptr && errno == r.err ? 0 : 10;
            bool same = data && size == std::strlen(r.want) && std::memcmp(data, r.want, size + 1) == 0;
            std::free(data);
            return same ? 0 : 11;
        });
        EXPECT_EQ(code, 0)
            << "-1: blocked or ran out of memory; 10: not refused as it should be; 11: other bytes";
        code = exit_code_in_time(5, [&] {
            int copied = bv_fs_copy(path.c_str(), d.at("copy").c_str());
            std::string want = r.copies ? file_text(d.at("ten")) : "<none>";
            if (std::string(r.name) == "empty") want = "";
            return copied == (r.copies ? 1 : 0) && file_text(d.at("copy")) == want ? 0 : 12;
        });
        EXPECT_EQ(code, 0) << "the copy";
        bv_fs_remove(d.at("copy").c_str());
    }
}

}  // namespace

// The room check asks the nearest folder that exists (the write makes the rest), takes an unknown
// room as enough, and the megabyte text rounds the room needed up and the room free down.
TEST(FsRoom, NearestFolderAndMegabytes) {
    temp_dir d{"bvfs_room"};
    ASSERT_EQ(bv_fs_mkdirs(d.at("a").c_str()), 1);
    static std::string asked;
    static int64_t free_bytes;
    bv_fs_free_bytes_hook = [](const char *path) {
        asked = path;
        return free_bytes;
    };
    struct row {
        std::string path, asked;
    };
    const row rows[] = {
        {d.at("a"), d.at("a")},        {d.at("a/b/c/d"), d.at("a")}, {d.at("a/b/c/"), d.at("a")},
        {d.at("x") + "//y//", d.path}, {"no_such_name_here", "."},
    };
    free_bytes = 100;
    for (const row &r : rows) {
        SCOPED_TRACE(r.path);
        asked.clear();
        int64_t room = 0;
        EXPECT_EQ(bv_fs_room_for(r.path.c_str(), 100, &room), 1);
        EXPECT_EQ(asked, r.asked);
        EXPECT_EQ(bv_fs_room_for(r.path.c_str(), 101, &room), 0);
        EXPECT_EQ(room, 100);
    }
    free_bytes = -1;  // cannot be told
    int64_t room = 0;
    EXPECT_EQ(bv_fs_room_for(d.at("a").c_str(), 1ll << 50, &room), 1);
    EXPECT_EQ(room, -1);
    asked.clear();
    room = 5;
    EXPECT_EQ(bv_fs_room_for("", 1, &room), 1);
    EXPECT_EQ(room, -1);
    EXPECT_EQ(bv_fs_room_for(nullptr, 1, nullptr), 1);
    EXPECT_EQ(asked, "") << "nothing to ask";
    bv_fs_free_bytes_hook = nullptr;

    struct mb {
        int64_t bytes;
        const char *up, *down;
    };
    const mb texts[] = {
        {0, "0.0 MB", "0.0 MB"},
        {-(3ll << 20), "0.0 MB", "0.0 MB"},
        {1, "0.1 MB", "0.0 MB"},
        {1 << 20, "1.0 MB", "1.0 MB"},
        {(1 << 20) + 1, "1.1 MB", "1.0 MB"},
        {34ll << 30, "34816.0 MB", "34816.0 MB"},
    };
    for (const mb &t : texts) {
        char out[32];
        bv_fs_megabytes(out, sizeof out, t.bytes, 1);
        EXPECT_STREQ(out, t.up) << t.bytes;
        bv_fs_megabytes(out, sizeof out, t.bytes, 0);
        EXPECT_STREQ(out, t.down) << t.bytes;
    }
    char small[4] = "xyz";
    bv_fs_megabytes(small, sizeof small, 1 << 20, 1);
    EXPECT_STREQ(small, "1.0") << "cut to the buffer";
}
