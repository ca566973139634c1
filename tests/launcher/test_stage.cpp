// Game update staging with the real tar program and packages served by the loopback server, the
// member checks against hostile packages, the clean-up, the hand-over, and HD pack installs.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstring>

#include "lc_support.h"
#include "tests/hd/pack_writer.h"
#include "update/bv_download.h"
#include "update/bv_net.h"
#include "update/bv_pack_install.h"
#include "update/bv_pending_pack.h"
#include "update/bv_stage.h"
#include "update/bv_tar_scan.h"
#include "update/bv_version.h"
#include "update_support.h"

namespace {

// The staging tests build a package in a temporary folder, publish it under the loopback server's
// root with a manifest whose size and hash fit its bytes, run the real staging call, and judge it
// by the return value, the root buffer, the task's error and the files left under install/update.
// The fixture gives each test its own temporary folder and server folder, while the server and the
// language, pause and free-space settings are shared. One task serves a whole test, so it is reset
// before it is used again. The member reader, tree checks, clean-up and hand-over are called
// directly, without the server.
struct StageTest : ::testing::Test {
    test_world *w = nullptr;
    temp_dir t{"bv_launcher_stage"};
    std::string data, sub;
    BvTask task;
    // Errors are compared as English text, so the language switch goes to 0 here; with 1 they are
    // Spanish, as OnlyTarGzPackagesAreTaken checks. The server folder carries the test's name, so
    // packages with the same file name in two tests do not share a URL.
    void SetUp() override {
        w = &world();
        bv_net_es = 0;
        bv_dl_pause_step_ms = 1;
        bv_task_init(&task);
        data = t.at("install");
        bv_fs_mkdirs(data.c_str());
        sub = std::string("/st_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        bv_fs_mkdirs((w->https1.root + sub).c_str());
    }
    // Frees the task and sets the shared language and pause back for the tests that follow. The
    // free-space hook is not restored here: a test that sets it has to clear it itself.
    void TearDown() override {
        bv_task_free(&task);
        bv_net_es = 1;
        bv_dl_pause_step_ms = 100;
    }
    // Publishes a package file and returns its manifest (query appended to the URL).
    BvGameManifest publish(const std::string &local, const std::string &name, const std::string &query = "") {
        // Size and hash are taken from the same bytes that are served, so a refusal comes from
        // what the test did to the package and not from a mismatch. The query goes into the URL
        // only, not into the served file's name.
        std::string bytes = file_text(local);
        write_file(w->https1.root + sub + "/" + name, bytes);
        BvGameManifest m{};
        std::snprintf(m.version, sizeof m.version, "0.2.0");
        std::snprintf(m.url, sizeof m.url, "%s", w->https1.url(sub + "/" + name + query).c_str());
        m.size = static_cast<int64_t>(bytes.size());
        std::snprintf(m.sha256, sizeof m.sha256, "%s", sha256_hex(bytes).c_str());
        return m;
    }
    // tar czf of the folder src's children.
    std::string tar_of(const std::string &src, const std::string &out) {
        // The archive is made from ".", so the folder itself is a member, which the room check
        // counts as well. EXPECT is used because a function that returns a value cannot hold an
        // ASSERT; if tar fails, the path is still returned and the test goes on.
        EXPECT_EQ(run_program({BV_TEST_TAR, "czf", out, "-C", src, "."}), 0);
        return out;
    }
    // Reads a snapshot of the task and returns the text as a string of its own, so it stays valid
    // after the task is reset.
    std::string error() {
        BvTaskInfo info;
        bv_task_get(&task, &info);
        return info.error;
    }
    int state() {
        BvTaskInfo info;
        bv_task_get(&task, &info);
        return info.state;
    }
};

TEST_F(StageTest, FindsTheNewBuild) {
    struct row {
        const char *name;
        std::string game_dir;  // where brimvale lies in the package
        std::string query;
        bool ok;
    };
    // The search goes four folders below staging and no deeper: a/b/c/d/brimvale is found,
    // a/b/c/d/e/brimvale is not. The last row's URL ends in .zip, so the type has to be read from
    // the path before the query.
    const std::vector<row> rows = {
        {"top folder is the root", "release-0.2.0", "", true},
        {"flat package", ".", "", true},
        {"four levels down", "a/b/c/d", "", true},
        {"five levels down", "a/b/c/d/e", "", false},
        {"tar.gz before a query", "r", "?v=2&x=.zip", true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        bv_task_reset(&task);
        // The row's index names its source folder, which keeps one row's files out of another's
        // archive. The subtraction needs r to refer to the vector's own element; with r as a copy
        // the index would be meaningless.
        std::string src = t.at(std::string("src_") + std::to_string(&r - &rows[0]));
        lc::put(src + "/" + r.game_dir + "/brimvale", "new game", 0755);
        lc::put(src + "/" + r.game_dir + "/readme.txt", "notes");
        // A second folder at the top, so the game has to be searched for even when it lies in a
        // top folder of its own.
        lc::put(src + "/zzz/other.txt", "x");
        BvGameManifest m = publish(tar_of(src, t.at("p.tar.gz")), "pkg.tar.gz", r.query);
        // Filled beforehand so that the empty string expected after a failure proves the call
        // cleared the buffer.
        char root[4096] = "junk";
        // All rows share one install folder, so staging has to start empty each time: the flat row
        // leaves staging/brimvale, and if that stayed, the five-level row would find it and
        // succeed. The last row also runs with the package the failed row kept still in place.
        int got = bv_stage_game_update(&m, data.c_str(), &task, root, sizeof root);
        EXPECT_EQ(got, r.ok ? 1 : 0);
        if (r.ok) {
            std::string want = data + "/update/staging" + (r.game_dir == "." ? "" : "/" + r.game_dir);
            EXPECT_EQ(std::string(root), want);
            EXPECT_EQ(file_text(want + "/brimvale"), "new game");
            EXPECT_EQ(state(), BV_TASK_DONE);
            EXPECT_FALSE(lc::exists(data + "/update/package.tar.gz")) << "deleted once unpacked";
        } else {
            EXPECT_EQ(std::string(root), "");
            EXPECT_EQ(error(), "the package has no game executable");
            EXPECT_TRUE(lc::exists(data + "/update/package.tar.gz")) << "kept for inspection";
        }
    }
}

TEST_F(StageTest, OnlyTarGzPackagesAreTaken) {
    lc::put(t.at("src/brimvale"), "g", 0755);
    // The bytes are a good tar.gz and only the name in the URL says .zip, so the refusal has to
    // come from the name.
    BvGameManifest m = publish(tar_of(t.at("src"), t.at("p.tar.gz")), "pkg.zip");
    // The server outlives a test, so earlier requests may still be in its log. Publishing writes
    // straight to the server's folder and adds no request.
    w->https1.clear_log();
    char root[4096];
    EXPECT_EQ(bv_stage_game_update(&m, data.c_str(), &task, root, sizeof root), 0);
    EXPECT_EQ(error(), "could not unpack the update");
    EXPECT_TRUE(w->https1.log_lines().empty()) << "refused before downloading";
    EXPECT_FALSE(lc::exists(data + "/update/package.zip"));
    bv_net_es = 1;
    bv_task_reset(&task);
    EXPECT_EQ(bv_stage_game_update(&m, data.c_str(), &task, root, sizeof root), 0);
    EXPECT_EQ(error(), "no se pudo descomprimir la actualización");
}

// A package with room to download but not to unpack: its members are counted before tar runs (the
// folder "./" and a 3 MiB program: 3,149,824 bytes in blocks of 4 KiB), the sizes are named, nothing
// is unpacked and the package goes; with exactly that much free it unpacks.
TEST_F(StageTest, RoomToDownloadButNotToUnpack) {
    // Static because the hook is a plain function pointer: a lambda that captured a local variable
    // could not be assigned to it.
    static int64_t free_bytes;
    // Zero bytes compress to almost nothing, which gives a package far smaller than what it
    // unpacks to.
    lc::put(t.at("src/brimvale"), std::string(3u << 20, '\0'), 0755);
    BvGameManifest m = publish(tar_of(t.at("src"), t.at("p.tar.gz")), "pkg.tar.gz");
    ASSERT_LT(m.size, 1 << 20) << "the package itself fits";
    bv_fs_free_bytes_hook = [](const char *) { return free_bytes; };
    // One byte short of the 4,096 for the folder plus 3,145,728 for the program.
    free_bytes = 3149824 - 1;
    char root[4096];
    EXPECT_EQ(bv_stage_game_update(&m, data.c_str(), &task, root, sizeof root), 0);
    // A MB here is 1,048,576 bytes. The need, 3.004, is rounded up to 3.1 and the free room, also
    // 3.004, is cut to 3.0, so the two figures differ although a single byte is missing.
    EXPECT_EQ(error(), "no room on the disk: unpacking the update needs 3.1 MB free in " + data +
                           "/update, and 3.0 MB are free; the downloaded package was removed");
    EXPECT_FALSE(lc::exists(data + "/update/package.tar.gz"));
    EXPECT_FALSE(lc::exists(data + "/update/staging")) << "nothing unpacked";
    free_bytes = 3149824;
    bv_task_reset(&task);
    EXPECT_EQ(bv_stage_game_update(&m, data.c_str(), &task, root, sizeof root), 1) << error();
    // TearDown leaves the hook alone, so without this line later tests would be told the made-up
    // free space.
    bv_fs_free_bytes_hook = nullptr;
    EXPECT_EQ(file_text(data + "/update/staging/brimvale").size(), 3u << 20);
}

// A disk that fills while tar unpacks (another program takes the room after the check; tar's writes
// stop at a file size limit of 1 MiB here): what tar had still to write (about 2 MiB of the 3 MiB
// program) does not fit in the room left, so the text is the room check's, with the room left then.
// A tar that fails where the rest would still fit (less room than the whole, more than the rest, or
// room to spare) is not called a full disk.
TEST_F(StageTest, ADiskThatFillsWhileUnpackingIsNamedAsNoRoom) {
    static std::string written;
    static bool filled;
    static int64_t left;  // the room once tar has written part of the program
    lc::put(t.at("src/brimvale"), std::string(3u << 20, '\0'), 0755);
    BvGameManifest m = publish(tar_of(t.at("src"), t.at("p.tar.gz")), "pkg.tar.gz");
    ASSERT_LT(m.size, 1 << 20) << "the package itself fits";
    written = data + "/update/staging/brimvale";
    // Answers 1 TiB until tar has created the program file, so the check before unpacking passes.
    // From then on filled stays set, and the answer remains left even after staging has been
    // removed.
    bv_fs_free_bytes_hook = [](const char *) -> int64_t {
        filled = filled || lc::exists(written);
        return filled ? left : 1ll << 40;
    };
    struct rlimit old_limit;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    struct rlimit limit = old_limit;
    // Only the soft limit is lowered, so it can be raised again without privileges. The tar
    // process inherits it.
    limit.rlim_cur = 1u << 20;
    // An ignored signal stays ignored in a program started from here, so tar's write past the
    // limit fails with an error that tar can report, instead of the signal ending it.
    void (*old_handler)(int) = signal(SIGXFSZ, SIG_IGN);
    // The need named is that of the whole package, not of the rest. The 200,000 bytes left are
    // 0.19 of 1,048,576 and are shown cut to 0.1.
    const std::string no_room = "no room on the disk: unpacking the update needs 3.1 MB free in " + data +
                                "/update, and 0.1 MB are free; the downloaded package was removed";
    // When tar stops at 1 MiB, about 2,097,152 bytes are still to come. 200,000 is less than that,
    // so the disk counts as full; 5 << 19 is 2,621,440, too little for the whole 3,149,824 but
    // enough for the rest, so the plain unpacking error is expected.
    struct {
        const char *what;
        int64_t left;
        std::string error;
    } cases[] = {
        {"filled", 200000, no_room},
        {"room for the rest", 5 << 19, "could not unpack the update"},
        {"room to spare", 1ll << 40, "could not unpack the update"},
    };
    for (auto &k : cases) {
        SCOPED_TRACE(k.what);
        left = k.left;
        // The flag stays set once raised, so it has to be lowered for each case or the check
        // before unpacking would already see the small figure.
        filled = false;
        bv_task_reset(&task);
        char root[4096];
        // The limit binds this process too, so the package it downloads must stay under 1 MiB; the
        // ASSERT_LT above makes sure of that. It is lifted straight after the call, before
        // anything else is written.
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        const int staged = bv_stage_game_update(&m, data.c_str(), &task, root, sizeof root);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old_limit), 0);
        EXPECT_EQ(staged, 0);
        EXPECT_EQ(error(), k.error);
        EXPECT_FALSE(lc::exists(data + "/update/package.tar.gz"));
        EXPECT_FALSE(lc::exists(data + "/update/staging"));
    }
    signal(SIGXFSZ, old_handler);
    bv_fs_free_bytes_hook = nullptr;
}

// Hostile packages written with Python's tarfile, each with a good game program beside the bad member.
TEST_F(StageTest, HostilePackagesAreRefused) {
    // The bad members aim at two files. From install/update/staging, ../../canary.txt is the
    // install folder's canary and ../../../outside is this folder, so a member that escaped would
    // overwrite one of them with "evil" or add a file here.
    std::string outside = t.at("outside");
    lc::put(outside + "/canary.txt", "canary");
    lc::put(data + "/canary.txt", "install canary");
    std::string script = t.at("mk.py");
    // The game is the first member of each archive, so a refusal cannot be due to a missing
    // executable, which has another error text. The two long names exceed the 100 bytes of a plain
    // header's name field, so the real path lies in a pax record or a GNU long-name member, and
    // the check has to read it there.
    lc::put(script, R"PY(
import io, sys, tarfile
kind, out, outside = sys.argv[1], sys.argv[2], sys.argv[3]
def add_file(tf, name, data=b"evil"):
    ti = tarfile.TarInfo(name); ti.size = len(data); ti.mode = 0o755; tf.addfile(ti, io.BytesIO(data))
def add_link(tf, name, target, t=tarfile.SYMTYPE):
    ti = tarfile.TarInfo(name); ti.type = t; ti.linkname = target; tf.addfile(ti)
with tarfile.open(out, "w:gz", format=tarfile.PAX_FORMAT if kind.startswith("pax") else tarfile.GNU_FORMAT) as tf:
    add_file(tf, "brimvale", b"game")
    if kind == "dotdot": add_file(tf, "../../canary.txt")
    elif kind == "dotdot-inner": add_file(tf, "a/../../../canary.txt")
    elif kind == "absolute": add_file(tf, outside + "/canary.txt")
    elif kind == "link-then-file":
        add_link(tf, "l", outside); add_file(tf, "l/canary.txt")
    elif kind == "relative-link-then-file":
        add_link(tf, "l", "../../../outside"); add_file(tf, "l/canary.txt")
    elif kind == "hardlink": add_link(tf, "h", outside + "/canary.txt", tarfile.LNKTYPE)
    elif kind == "hardlink-relative": add_link(tf, "h", "../../canary.txt", tarfile.LNKTYPE)
    elif kind == "fifo":
        ti = tarfile.TarInfo("p"); ti.type = tarfile.FIFOTYPE; tf.addfile(ti)
    elif kind == "folder-link": add_link(tf, "d", outside)
    elif kind == "pax-long-absolute": add_file(tf, outside + "/" + "n" * 120 + ".txt")
    elif kind == "gnu-long-dotdot": add_file(tf, "x" * 120 + "/../../../canary.txt")
)PY");
    for (const char *kind :
         {"dotdot", "dotdot-inner", "absolute", "link-then-file", "relative-link-then-file", "hardlink",
          "hardlink-relative", "fifo", "folder-link", "pax-long-absolute", "gnu-long-dotdot"}) {
        SCOPED_TRACE(kind);
        bv_task_reset(&task);
        std::string pkg = t.at(std::string(kind) + ".tar.gz");
        ASSERT_EQ(run_program({BV_TEST_PYTHON, script, kind, pkg, outside}), 0);
        BvGameManifest m = publish(pkg, std::string(kind) + ".tar.gz");
        char root[4096];
        EXPECT_EQ(bv_stage_game_update(&m, data.c_str(), &task, root, sizeof root), 0);
        EXPECT_EQ(error(), "could not unpack the update");
        EXPECT_FALSE(lc::exists(data + "/update/staging")) << "staging goes";
        EXPECT_EQ(file_text(outside + "/canary.txt"), "canary");
        EXPECT_EQ(file_text(data + "/canary.txt"), "install canary");
        // The canaries alone would not show a new file, such as the one pax-long-absolute tries to
        // create, so the outside folder must still list exactly one name.
        std::vector<std::string> names;
        bv_fs_enumerate(
            outside.c_str(),
            [](void *u, const char *, const char *n) {
                static_cast<std::vector<std::string> *>(u)->push_back(n);
                return 0;
            },
            &names);
        EXPECT_EQ(names, std::vector<std::string>{"canary.txt"});
    }
}

// The member reader on packages made byte by byte: odd but valid forms pass, broken ones fail fast.
TEST_F(StageTest, MemberReaderOnHandMadePackages) {
    std::string script = t.at("raw.py");
    // A pax record starts with its own length in bytes: "17 path=brimvale" and its newline are 3 +
    // 5 + 8 + 1 = 17. The bad ones claim 99, more than the data holds, or 0, which would never
    // move a reader on. A pax path replaces the header's harmless x, so ../escape must be refused
    // by the replaced name. The checksum is summed with its own field filled with spaces, as the
    // format asks.
    lc::put(script, R"PY(
import gzip, sys
kind, out = sys.argv[1], sys.argv[2]
def hdr(name, size, typ, size_field=None):
    h = bytearray(512)
    h[0:len(name)] = name
    h[100:108] = b"0000644\0"; h[108:116] = b"0000000\0"; h[116:124] = b"0000000\0"
    h[124:136] = size_field if size_field is not None else ("%011o\0" % size).encode()
    h[136:148] = b"00000000000\0"; h[156] = ord(typ); h[257:263] = b"ustar\0"; h[263:265] = b"00"
    h[148:156] = b" " * 8
    h[148:156] = ("%06o\0 " % sum(h)).encode()
    return bytes(h)
def data(b): return b + b"\0" * ((512 - len(b) % 512) % 512)
def pax(records): return hdr(b"pax", len(records), "x") + data(records)
body = b""
if kind == "good": body = hdr(b"brimvale", 4, "0") + data(b"game")
elif kind == "base256-size": body = hdr(b"brimvale", 4, "0", bytes([0x80] + [0] * 10 + [4])) + data(b"game")
elif kind == "spaces-in-size": body = hdr(b"brimvale", 4, "0", b"         4\0 ") + data(b"game")
elif kind == "pax-path": body = pax(b"17 path=brimvale\n") + hdr(b"x", 4, "0") + data(b"game")
elif kind == "pax-path-dotdot": body = pax(b"18 path=../escape\n") + hdr(b"x", 4, "0") + data(b"game")
elif kind == "pax-bad-length": body = pax(b"99 path=brimvale\n") + hdr(b"x", 4, "0") + data(b"game")
elif kind == "pax-zero-length": body = pax(b"0 path=brimvale\n") + hdr(b"x", 4, "0") + data(b"game")
elif kind == "pax-linkpath": body = pax(b"20 linkpath=/etc/x\n") + hdr(b"x", 4, "0") + data(b"game")
elif kind == "pax-global-path": body = hdr(b"g", 13, "g") + data(b"13 path=/abs\n") + hdr(b"x", 4, "0") + data(b"game")
elif kind == "huge-longname": body = hdr(b"././@LongLink", 2 << 20, "L") + data(b"a" * (2 << 20))
elif kind == "no-end": body = hdr(b"brimvale", 4, "0") + data(b"game")
elif kind == "truncated": body = hdr(b"brimvale", 4000, "0") + b"abc"
elif kind == "device": body = hdr(b"dev", 0, "3")
end = b"" if kind in ("no-end", "truncated") else b"\0" * 1024
open(out, "wb").write(gzip.compress(body + end))
)PY");
    struct row {
        const char *kind;
        int safe;
    };
    // base256-size stores 4 in binary, marked by the high bit of the first byte, and
    // spaces-in-size pads an octal 4. no-end holds one whole, harmless member and is still
    // refused, as the closing zero blocks are absent. truncated promises 4,000 bytes and delivers
    // three.
    for (const row &r : std::vector<row>{{"good", 1},
                                         {"base256-size", 1},
                                         {"spaces-in-size", 1},
                                         {"pax-path", 1},
                                         {"pax-path-dotdot", 0},
                                         {"pax-bad-length", 0},
                                         {"pax-zero-length", 0},
                                         {"pax-linkpath", 0},
                                         {"pax-global-path", 0},
                                         {"huge-longname", 0},
                                         {"no-end", 0},
                                         {"truncated", 0},
                                         {"device", 0}}) {
        SCOPED_TRACE(r.kind);
        std::string pkg = t.at(std::string(r.kind) + ".tar.gz");
        ASSERT_EQ(run_program({BV_TEST_PYTHON, script, r.kind, pkg}), 0);
        EXPECT_EQ(bv_tar_members_safe(pkg.c_str()), r.safe);
    }
    // A package that cannot be opened counts as not safe, the same answer as for a bad member.
    EXPECT_EQ(bv_tar_members_safe(t.at("missing.tar.gz").c_str()), 0);
}

TEST_F(StageTest, StagingCheckAndGameSearchOnTrees) {
    std::string s = t.at("tree");
    // Two places hold a game. The search follows listing order and enters a before it reaches the
    // file brimvale, so the deeper one is returned.
    lc::put(s + "/a/brimvale", "g");
    lc::put(s + "/brimvale", "g");
    EXPECT_EQ(bv_staging_check(s.c_str()), 1);
    char root[4096];
    ASSERT_EQ(bv_find_game_root(s.c_str(), root, sizeof root), 1);
    EXPECT_EQ(std::string(root), s + "/a") << "first in listing order";
    // A folder named like the game is not the game.
    std::string s2 = t.at("tree2");
    bv_fs_mkdirs((s2 + "/brimvale").c_str());
    lc::put(s2 + "/x/brimvale", "g");
    ASSERT_EQ(bv_find_game_root(s2.c_str(), root, sizeof root), 1);
    EXPECT_EQ(std::string(root), s2 + "/x");
    std::string s3 = t.at("tree3");
    // Five folders down, one more than the search allows, so nothing is found and the earlier
    // content of root is cleared.
    lc::put(s3 + "/a/b/c/d/e/brimvale", "g");
    std::snprintf(root, sizeof root, "junk");
    EXPECT_EQ(bv_find_game_root(s3.c_str(), root, sizeof root), 0);
    EXPECT_EQ(std::string(root), "");
    ASSERT_EQ(symlink("/", (s + "/root").c_str()), 0);
    EXPECT_EQ(bv_staging_check(s.c_str()), 0);
    // The symbolic link has to go first, or the next check would fail because of it and prove
    // nothing about hard links.
    bv_fs_remove((s + "/root").c_str());
    ASSERT_EQ(link((s + "/brimvale").c_str(), (s + "/twin").c_str()), 0);
    EXPECT_EQ(bv_staging_check(s.c_str()), 0) << "a file with two links";
}

TEST_F(StageTest, CleanupKeepsPartialDownloadsAndFollowsNoLink) {
    std::string u = data + "/update";
    lc::put(t.at("outside/canary.txt"), "canary");
    lc::put(u + "/staging/r/brimvale", "g");
    // A removal that followed this link would empty the outside folder; the link itself has to be
    // removed and its target left alone.
    ASSERT_EQ(symlink(t.at("outside").c_str(), (u + "/staging/r/planted").c_str()), 0);
    lc::put(u + "/backup/brimvale", "old");
    lc::put(u + "/aplicar/BVLauncher", "l");
    lc::put(u + "/package.zip", "z");
    lc::put(u + "/package.tar.gz", "t");
    lc::put(u + "/package.tar.gz.part", "partial");
    lc::put(u + "/package.tar.gz.part.map", "map");
    lc::put(u + "/instalados.txt", "brimvale\n");
    bv_cleanup_update_leftovers(data.c_str());
    for (const char *gone : {"staging", "backup", "aplicar", "package.zip", "package.tar.gz"})
        EXPECT_FALSE(lc::exists(u + "/" + gone)) << gone;
    for (const char *kept : {"package.tar.gz.part", "package.tar.gz.part.map", "instalados.txt"})
        EXPECT_TRUE(lc::exists(u + "/" + kept)) << kept;
    EXPECT_EQ(file_text(t.at("outside/canary.txt")), "canary");
}

TEST_F(StageTest, HandOverStartsTheHelperCopy) {
    std::string out = t.at("rec");
    setenv("BV_ECHO_OUT", out.c_str(), 1);
    std::string d = data + "/";  // passed on exactly as the caller has it
    bv_fs_copy(BV_TEST_ECHO, (data + "/BVLauncher").c_str());
    lc::put(data + "/lib/libx.so.1", "lib");
    lc::put(data + "/lib/SDL3.dll", "not ours");
    std::string root = data + "/update/staging/r";
    lc::put(root + "/brimvale", "g", 0755);
    // Left from an earlier hand-over; it must be gone afterwards, so the helper's folder is
    // emptied before it is filled.
    lc::put(data + "/update/aplicar/stale", "old");
    std::vector<std::string> extra;
    for (int i = 0; i < 16; i++) extra.push_back("--x" + std::to_string(i));
    // Filled only once extra is complete: growing extra moves its strings, and short ones hold
    // their characters inside the object, so pointers taken earlier would dangle. The list ends
    // with a null pointer.
    std::vector<const char *> ex;
    for (auto &e : extra) ex.push_back(e.c_str());
    ex.push_back(nullptr);
    char err[256] = "junk";
    ASSERT_EQ(bv_launch_apply_helper(d.c_str(), root.c_str(), "0.2.0", 4242, ex.data(), err, sizeof err), 1);
    // The launch returns without waiting for the helper, so the test waits up to five seconds for
    // the record before it reads it.
    ASSERT_TRUE(lc::wait_for(out, 5000));
    unsetenv("BV_ECHO_OUT");
    std::string helper = data + "/update/aplicar/BVLauncher";
    std::vector<std::string> want = {helper, "--aplicar", "--pid", "4242",      "--origen",
                                     root,   "--carpeta", d,       "--version", "0.2.0"};
    // Ten arguments are fixed, counting the program's name, and at most 14 more are passed on. Of
    // the 16 given, --x14 and --x15 are dropped and the launch still succeeds.
    for (int i = 0; i < 14; i++) want.push_back(extra[static_cast<size_t>(i)]);
    EXPECT_EQ(lc::echo_values(out, "arg"), want);
    EXPECT_EQ(lc::echo_values(out, "cwd")[0], data + "/update/aplicar");
    EXPECT_FALSE(lc::exists(data + "/update/aplicar/stale")) << "a fresh folder";
    EXPECT_EQ(file_text(data + "/update/aplicar/lib/libx.so.1"), "lib");

    // A new build that brings its own launcher: that one is the helper.
    std::string marker = t.at("new_launcher_ran");
    // Written whole and then renamed, so that the wait below never sees a file the shell has only
    // just created.
    lc::put(root + "/BVLauncher",
            "#!/bin/sh\necho \"$@\" > '" + marker + ".tmp' && mv '" + marker + ".tmp' '" + marker + "'\n",
            0755);
    // Extra arguments may be null as a whole. The script writes its arguments without its own
    // name, so the expected text starts at --aplicar.
    ASSERT_EQ(bv_launch_apply_helper(d.c_str(), root.c_str(), "0.2.0", 1, nullptr, err, sizeof err), 1);
    ASSERT_TRUE(lc::wait_for(marker, 5000));
    EXPECT_EQ(file_text(marker),
              "--aplicar --pid 1 --origen " + root + " --carpeta " + d + " --version 0.2.0\n");

    bv_net_es = 0;
    bv_fs_remove((root + "/BVLauncher").c_str());
    // With no launcher in the new build or in the installation there is nothing to copy, so the
    // call fails before it starts anything.
    bv_fs_remove((data + "/BVLauncher").c_str());
    EXPECT_EQ(bv_launch_apply_helper(d.c_str(), root.c_str(), "0.2.0", 1, nullptr, err, sizeof err), 0);
    EXPECT_EQ(std::string(err), "could not prepare the updater");
    // This file can be copied but is neither executable nor a program, so the preparation succeeds
    // and the start itself fails, with a different text.
    lc::put(data + "/BVLauncher", "not a program", 0644);
    EXPECT_EQ(bv_launch_apply_helper(d.c_str(), root.c_str(), "0.2.0", 1, nullptr, err, sizeof err), 0);
    EXPECT_EQ(std::string(err), "could not start the updater");
}

// A whole HD pack (one stored file of random bytes) of exactly the size given, with the header's
// content version: a pending pack must mount before it replaces the old one.
std::string pack_bytes(size_t size, uint32_t version, uint32_t seed) {
    // These 129 bytes come on top of the content: for a pack of 300,000 the random data is 299,871
    // bytes long. A size under 129 would wrap around, as the type is unsigned.
    const size_t overhead = 96 + 32 + 1;  // header, one index entry, a one-letter name
    tw_pack p = tw_build({{"a", random_bytes(size - overhead, seed), false}}, version);
    std::string b = tw_bytes(p);
    // Checks the sum above against the pack writer; the two-part split in PackInstall relies on
    // the exact size.
    EXPECT_EQ(b.size(), size);
    return b;
}

TEST_F(StageTest, PackInstall) {
    std::string bytes = pack_bytes(300000, 9, 3);
    BvPackManifest m{};
    m.version = 7;  // differs from the header, so the two paths can be told apart
    m.size = static_cast<int64_t>(bytes.size());
    std::snprintf(m.sha256, sizeof m.sha256, "%s", sha256_hex(bytes).c_str());
    m.part_count = 2;
    // Each half has its own hash and size, while the manifest's hash covers both joined, so a part
    // can be right on its own and the whole still wrong.
    for (int i = 0; i < 2; i++) {
        std::string part = bytes.substr(static_cast<size_t>(i) * 150000, 150000);
        std::string name = sub + "/part" + std::to_string(i);
        write_file(w->https1.root + name, part);
        std::snprintf(m.parts[i].url, sizeof m.parts[i].url, "%s", w->https1.url(name).c_str());
        m.parts[i].size = 150000;
        std::snprintf(m.parts[i].sha256, sizeof m.parts[i].sha256, "%s", sha256_hex(part).c_str());
    }
    // The game has its pack open: the new one waits beside it, nothing else changes.
    lc::put(data + "/packs/hd.bvp", "old pack");
    lc::put(data + "/version.json", "{\"game\":\"0.1.5\",\"pack\":2}\n");
    // The 1 stands for a game that is running; with 0, further down, the pack replaces hd.bvp at
    // once.
    ASSERT_EQ(bv_install_pack(&m, data.c_str(), 1, &task), 1);
    EXPECT_EQ(file_text(data + "/packs/hd_nuevo.bvp"), bytes);
    EXPECT_EQ(file_text(data + "/packs/hd.bvp"), "old pack");
    EXPECT_EQ(file_text(data + "/version.json"), "{\"game\":\"0.1.5\",\"pack\":2}\n");
    // The next start moves it into place and records the header's version.
    ASSERT_EQ(bv_apply_pending_pack(data.c_str()), 1);
    // The pending pack is applied without a manifest, so the 9 can only come from the file's
    // header.
    EXPECT_EQ(file_text(data + "/version.json"), "{\"game\":\"0.1.5\",\"pack\":9}\n");
    // Direct install: the manifest's version, the game version kept.
    bv_task_reset(&task);
    ASSERT_EQ(bv_install_pack(&m, data.c_str(), 0, &task), 1);
    EXPECT_EQ(file_text(data + "/packs/hd.bvp"), bytes);
    EXPECT_EQ(file_text(data + "/version.json"), "{\"game\":\"0.1.5\",\"pack\":7}\n");
    // Without version.json the record gets the first game version.
    std::string other = t.at("other");
    bv_task_reset(&task);
    // The folder was not made beforehand, so the install creates it along with packs and the
    // record.
    ASSERT_EQ(bv_install_pack(&m, other.c_str(), 0, &task), 1);
    EXPECT_EQ(file_text(other + "/version.json"), "{\"game\":\"0.1.0\",\"pack\":7}\n");
    // A failed download leaves the installed pack and the record alone.
    bv_task_reset(&task);
    // Swaps the first hex digit for one that surely differs. The parts still match their own
    // hashes, so it is the check of the whole file that has to stop the install.
    m.sha256[0] = m.sha256[0] == 'a' ? 'b' : 'a';
    lc::put(other + "/packs/hd.bvp", "kept");
    EXPECT_EQ(bv_install_pack(&m, other.c_str(), 0, &task), 0);
    EXPECT_EQ(state(), BV_TASK_FAILED);
    EXPECT_EQ(file_text(other + "/packs/hd.bvp"), "kept");
    EXPECT_EQ(file_text(other + "/version.json"), "{\"game\":\"0.1.0\",\"pack\":7}\n");
}

}  // namespace
