// Install folder queries: sizes, the folder an install uses, free space, version.json.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <functional>

#include "common/long_path.h"
#include "launcher/core/install_dir.h"
#include "launcher/core/shortcuts.h"
#include "apply_support.h"
#include "lc_support.h"

namespace {

// The unit is picked from the raw byte count and rounding happens afterwards, so a value just
// under a boundary stays in the smaller unit: 1048575 / 1024 is 1023.999, shown as "1024 KB", and
// one byte more gives "1.0 MB". KB carries no decimals, MB one and GB two. 1023 bytes must give "1
// KB", so cutting the fraction off would fail here.
TEST(InstallDir, FormatBytes) {
    struct row {
        uint64_t n;
        const char *want;
    };
    for (const row &r : std::vector<row>{{0, "0 KB"},
                                         {1023, "1 KB"},
                                         {1048575, "1024 KB"},
                                         {1048576, "1.0 MB"},
                                         {1073741823, "1024.0 MB"},
                                         {1073741824, "1.00 GB"},
                                         {1610612736, "1.50 GB"}}) {
        SCOPED_TRACE(r.n);
        EXPECT_EQ(FormatBytes(r.n), r.want);
    }
}

TEST(InstallDir, ResolveInstallDir) {
    temp_dir t("bv_launcher_resolve");
    bv_fs_mkdirs(t.at("empty").c_str());
    lc::put(t.at("full/other.txt"), "x");
    // The version record and the game together make this folder an installation, which is what
    // lets it resolve to itself although it is not empty.
    lc::put(t.at("inst/version.json"), "{\"game\":\"0.1.0\",\"pack\":null}\n");
    lc::put(t.at("inst/brimvale"), "g", 0755);
    // An empty file and a file with content resolve differently: the first keeps its own path, the
    // second gets the subfolder appended, just as a non-empty folder does.
    lc::put(t.at("emptyfile"), "");
    lc::put(t.at("file"), "data");
    // Stopped installs of this launcher, and folders of the player's that only look like one.
    const std::string marker = std::string(kInstallMarkerHead) + "brimvale\n";
    // The marker's text begins with kInstallMarkerHead, and that is what separates this folder
    // from not_ours, where a file of the same name holds other text.
    lc::put(t.at("stopped/" BV_INSTALL_MARKER), marker);
    lc::put(t.at("stopped/brimvale.new"), "half a program");
    // An install stopped this early has no finished marker, only an empty temporary file with a
    // six-character suffix. That file alone in the folder is enough for the folder to be taken
    // back.
    lc::put(t.at("stopped_in_marker/" BV_INSTALL_MARKER ".new.Ab12Cd"), "");
    lc::put(t.at("not_ours/" BV_INSTALL_MARKER), "my notes on installing\n");
    lc::put(t.at("not_ours/brimvale"), "g");
    lc::put(t.at("linked/brimvale"), "g");
    // The link leads to the valid marker in stopped, so reading through it would find the right
    // text. The row passes only if the marker itself has to be a real file.
    ASSERT_EQ(symlink(t.at("stopped/" BV_INSTALL_MARKER).c_str(), t.at("linked/" BV_INSTALL_MARKER).c_str()),
              0);
    // The same temporary name as in stopped_in_marker, now with another file next to it. The name
    // counts only when nothing foreign shares the folder.
    lc::put(t.at("temp_beside/" BV_INSTALL_MARKER ".new.Ab12Cd"), "");
    lc::put(t.at("temp_beside/mine.txt"), "x");
    struct row {
        const char *name;
        std::string in, want;
    };
    // Where want equals in, the install goes straight into the folder; in the other rows the name
    // "Brimvale HD Remaster" is added so that existing files are not mixed with the install.
    for (const row &r : std::vector<row>{
             {"new", t.at("new/deeper"), t.at("new/deeper")},
             {"empty folder", t.at("empty"), t.at("empty")},
             {"folder with files", t.at("full"), t.at("full/Brimvale HD Remaster")},
             {"installation", t.at("inst"), t.at("inst")},
             {"empty file", t.at("emptyfile"), t.at("emptyfile")},
             {"file with content", t.at("file"), t.at("file/Brimvale HD Remaster")},
             {"a stopped install", t.at("stopped"), t.at("stopped")},
             {"stopped while it wrote its marker", t.at("stopped_in_marker"), t.at("stopped_in_marker")},
             {"a file of the marker's name, not a marker", t.at("not_ours"),
              t.at("not_ours/Brimvale HD Remaster")},
             {"the marker a link", t.at("linked"), t.at("linked/Brimvale HD Remaster")},
             {"a marker's temporary file beside a file of the player's", t.at("temp_beside"),
              t.at("temp_beside/Brimvale HD Remaster")},
         }) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(ResolveInstallDir(r.in), r.want);
    }
}

// What an uninstall that kept the saves leaves, a real saves folder holding only what the game writes
// there, is installed into; anything else of the player's beside it or in it, a link or something that
// is not a file keeps the install one folder deeper.
TEST(InstallDir, AFolderOfKeptSavesIsInstalledInto) {
    temp_dir t("bv_launcher_kept_saves");
    // Accepted shapes: a slot name with .bin or .dir, optionally numbered ~2 to ~999; a set-aside
    // .damaged copy, bare or numbered from 2 to 99; the settings file with its own set-aside
    // suffixes; and temporary files, which need a leading dot and .bvtmp, with or without six
    // letters or digits after it.
    const std::vector<std::string> ours = {"BRIMVALE_01.bin",
                                           "BRIMVALE_01.dir",
                                           "BRIMVALE_01~2.bin",
                                           "BRIMVALE_01~999.dir",
                                           "_.bin",
                                           "A-B_C.dir",
                                           ".BRIMVALE_01.bin.bvtmp.Ab12Cd",
                                           ".BRIMVALE_01~2.dir.bvtmp",
                                           "BRIMVALE_02.bin.damaged",
                                           "BRIMVALE_02.dir.damaged.2",
                                           "BRIMVALE_02.bin.damaged.99",
                                           "port.cfg",
                                           ".port.cfg.bvtmp.xY34zW",
                                           "port.cfg.unreadable",
                                           "port.cfg.too-large.7"};
    // These are near misses of the accepted shapes. Numbers fail at both ends and with a leading
    // zero (~1, ~02, ~1000, .1, .02, .100), BRIMVALE_001 is one character longer than BRIMVALE_01,
    // port.cfg does not take the .damaged suffix of the slots, and a temporary suffix of five
    // characters or with a hyphen is refused.
    const std::vector<std::string> foreign = {"notes.txt",
                                              "BRIMVALE_01 (copy).bin",
                                              "brimvale_01.bin",
                                              "BRIMVALE_001.bin",
                                              "BRIMVALE_01~1.bin",
                                              "BRIMVALE_01~02.bin",
                                              "BRIMVALE_01~1000.bin",
                                              "BRIMVALE_01~.bin",
                                              "~2.bin",
                                              ".bin",
                                              "BRIMVALE_01.sav",
                                              "BRIMVALE_01.bin.new",
                                              "BRIMVALE_01.bin.damaged.1",
                                              "BRIMVALE_01.bin.damaged.100",
                                              "BRIMVALE_01.bin.damaged.02",
                                              "a.b",
                                              "port.cfg.damaged",
                                              "port.cfg.unreadable.1",
                                              ".BRIMVALE_01.bin.bvtmp.Ab12C",
                                              ".BRIMVALE_01.bin.bvtmp.Ab12Cd.x",
                                              "BRIMVALE_01.bin.bvtmp.Ab12Cd",
                                              ".notes.txt.bvtmp.Ab12Cd",
                                              ".port.cfg.bvtmp.Ab-2Cd"};
    // make builds one case inside the folder path it is given. taken is the answer expected from
    // both queries: the folder is used as it is, and it holds nothing but kept saves.
    struct row {
        std::string name;
        std::function<void(const std::string &)> make;
        bool taken;
    };
    std::vector<row> rows = {
        {"the saves and settings an uninstall kept",
         [&](const std::string &d) {
             for (const std::string &n : ours) lc::put(d + "/saves/" + n, "bytes");
         },
         true},
        {"an empty saves folder", [](const std::string &d) { bv_fs_mkdirs((d + "/saves").c_str()); }, true},
        {"a file of the player's beside the saves",
         [](const std::string &d) {
             lc::put(d + "/saves/BRIMVALE_01.bin", "slot");
             lc::put(d + "/notes.txt", "mine");
         },
         false},
        {"an empty folder beside the saves",
         [](const std::string &d) {
             lc::put(d + "/saves/BRIMVALE_01.bin", "slot");
             bv_fs_mkdirs((d + "/mine").c_str());
         },
         false},
        {"saves a link to a folder of saves",
         [&](const std::string &d) {
             // The link's target holds a valid save, so the link itself is the only reason left
             // for refusing the folder.
             lc::put(t.at("elsewhere/BRIMVALE_01.bin"), "slot");
             bv_fs_mkdirs(d.c_str());
             // A failed ASSERT inside a lambda returns from the lambda only, so the loop below
             // would still run its checks on the half-built case.
             ASSERT_EQ(symlink(t.at("elsewhere").c_str(), (d + "/saves").c_str()), 0);
         },
         false},
        {"saves a file", [](const std::string &d) { lc::put(d + "/saves", "not a folder"); }, false},
        {"a save a link to a file",
         [&](const std::string &d) {
             lc::put(t.at("slot.bin"), "slot");
             bv_fs_mkdirs((d + "/saves").c_str());
             ASSERT_EQ(symlink(t.at("slot.bin").c_str(), (d + "/saves/BRIMVALE_01.bin").c_str()), 0);
         },
         false},
        {"a folder of a save's name in the saves",
         [](const std::string &d) { bv_fs_mkdirs((d + "/saves/BRIMVALE_01.bin").c_str()); }, false},
        {"a FIFO of a save's name in the saves",
         [](const std::string &d) {
             bv_fs_mkdirs((d + "/saves").c_str());
             // Opening a FIFO for reading normally blocks until a writer appears. The query
             // therefore has to judge the entry by its type; a plain blocking open would hang the
             // test instead of failing it.
             ASSERT_EQ(mkfifo((d + "/saves/BRIMVALE_01.dir").c_str(), 0644), 0);
         },
         false},
    };
    for (const std::string &n : foreign)
        rows.push_back({"a file of the player's in the saves: " + n,
                        [n](const std::string &d) {
                            // A valid save goes in beside each foreign name, so the folder would
                            // be accepted without that name and the refusal can only come from it.
                            lc::put(d + "/saves/BRIMVALE_01.bin", "slot");
                            lc::put(d + "/saves/" + n, "mine");
                        },
                        false});
    int i = 0;
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // The counter gives each row a fresh folder, so nothing built for one row can change the
        // answer for the next.
        const std::string d = t.at("case" + std::to_string(i++));
        r.make(d);
        // Counted after make has run, so a difference at the end can only come from the two
        // queries.
        const size_t open_before = lc::open_descriptors();
        EXPECT_EQ(ResolveInstallDir(d), r.taken ? d : d + "/Brimvale HD Remaster");
        // ResolveInstallDir and HoldsOnlyKeptSaves are checked on the same folder because they
        // must agree: a folder taken for its saves has to be recognised as such by both.
        EXPECT_EQ(HoldsOnlyKeptSaves(d), r.taken);
        EXPECT_EQ(lc::open_descriptors(), open_before) << "no descriptor left open";
        bv_fs_remove_tree(t.at("elsewhere").c_str());
    }
}

TEST(InstallDir, InstallationAndContentQueries) {
    temp_dir t("bv_launcher_isinst");
    lc::put(t.at("a/version.json"), "{}");
    lc::put(t.at("b/brimvale"), "g");
    lc::put(t.at("c/version.json"), "{}");
    lc::put(t.at("c/brimvale"), "g");
    // The game file is present in d too, so only the type of version.json can make the answer
    // false. A check that merely asks whether the name exists would let this folder through.
    bv_fs_mkdirs(t.at("d/version.json").c_str());
    lc::put(t.at("d/brimvale"), "g");
    // The sheet datos/bv.cue is enough for HasDiscData to say yes; no track files are needed
    // beside it.
    lc::put(t.at("c/datos/bv.cue"), "FILE");
    lc::put(t.at("c/packs/hd.bvp"), "BVPK");
    EXPECT_FALSE(IsInstalledDir(t.at("a"))) << "version.json without the game";
    EXPECT_FALSE(IsInstalledDir(t.at("b"))) << "the game without version.json";
    EXPECT_TRUE(IsInstalledDir(t.at("c")));
    EXPECT_FALSE(IsInstalledDir(t.at("d"))) << "version.json a folder";
    EXPECT_TRUE(HasDiscData(t.at("c")));
    EXPECT_FALSE(HasDiscData(t.at("a")));
    EXPECT_TRUE(HasPack(t.at("c")));
    EXPECT_EQ(PackPath(t.at("c")), t.at("c/packs/hd.bvp"));
}

// datos_anterior comes back only as a real folder holding a disc, and only into a datos that holds
// nothing (missing or an empty folder); once datos holds a disc, DropPreviousDisc removes it.
TEST(InstallDir, APreviousDiscComesBackOnlyWhereNoDiscIs) {
    temp_dir t("bv_launcher_previous");
    // The target of the link in the last row. Its text is compared again after the loop, which
    // shows that neither recovering nor dropping reached through the link to files outside the
    // install.
    lc::put(t.at("outside/bv.cue"), "not ours");
    struct row {
        const char *name;
        std::function<void(const std::string &)> make;
        bool back;
    };
    auto previous = [](const std::string &d) { lc::put(d + "/datos_anterior/bv.cue", "old sheet"); };
    const std::vector<row> rows = {
        {"no datos", previous, true},
        {"an empty datos folder",
         [&](const std::string &d) {
             previous(d);
             bv_fs_mkdirs((d + "/datos").c_str());
         },
         true},
        {"files in datos but no sheet",
         [&](const std::string &d) {
             previous(d);
             // There is no sheet here, so HasDiscData is false, yet recovery must still be
             // refused: putting the old disc back would displace or mix with this file.
             lc::put(d + "/datos/mine.txt", "a file of the player's");
         },
         false},
        {"a disc in datos",
         [&](const std::string &d) {
             previous(d);
             lc::put(d + "/datos/bv.cue", "newer sheet");
         },
         false},
        {"no sheet in datos_anterior",
         [](const std::string &d) { lc::put(d + "/datos_anterior/track01.iso", "half"); }, false},
        {"datos_anterior a link",
         [&](const std::string &d) {
             bv_fs_mkdirs(d.c_str());
             ASSERT_EQ(symlink(t.at("outside").c_str(), (d + "/datos_anterior").c_str()), 0);
         },
         false},
    };
    int n = 0;
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        std::string d = t.at("inst" + std::to_string(n++));
        r.make(d);
        // The snapshot is taken between building the case and recovering, so a refused recovery
        // can be shown to have left names and contents as they were.
        std::map<std::string, std::string> before = lc::tree(d);
        EXPECT_EQ(RecoverPreviousDisc(d), r.back);
        if (r.back) {
            EXPECT_EQ(file_text(d + "/datos/bv.cue"), "old sheet");
            EXPECT_FALSE(lc::exists(d + "/datos_anterior"));
        } else {
            EXPECT_EQ(lc::tree(d), before);
        }
        DropPreviousDisc(d);
        // Two ways for datos_anterior to be gone: it was moved back into datos, or datos already
        // held a disc and the drop removed it. In the other rows, such as files in datos without a
        // sheet, it must survive the drop, since it may be the only copy of the disc.
        EXPECT_EQ(lc::exists(d + "/datos_anterior"), !HasDiscData(d) && !r.back) << "dropped beside a disc";
    }
    EXPECT_EQ(file_text(t.at("outside/bv.cue")), "not ours");
}

// The folder's length as the game will see it: absolute, its links followed; refused over the limit
// and with a name over 255 bytes, with both lengths in the message.
TEST(InstallDir, FolderPathsLongerThanTheGameHoldsAreRefused) {
    temp_dir t("bv_launcher_length");
    const std::string base = long_path(t.path, t.path.size(), false);
    const std::string at_limit = long_path(base, BV_INSTALL_DIR_MAX, false);
    // A short link to a real folder that is long: the path the game sees is the long one.
    const std::string real = long_path(base, BV_INSTALL_DIR_MAX - 10, true);
    ASSERT_EQ(symlink(real.c_str(), t.at("link").c_str()), 0);
    const std::string too_long =
        "The folder's path is 2049 bytes long, and the limit is 2048: choose a folder with a shorter path.";
    struct row {
        const char *name;
        std::string dir, seen, problem;
    };
    // Each limit is tried on both sides: 2048 and 2049 bytes for the path, 255 and 256 for one
    // name. A separator at the end is removed before measuring. The 5000-byte row is longer than
    // system calls accept as a path, yet its full length must still be reported.
    const std::vector<row> rows = {
        {"at the limit", at_limit, at_limit, ""},
        {"at the limit with a separator at the end", at_limit + "/", at_limit, ""},
        {"one byte over", at_limit + "d", at_limit + "d", too_long},
        {"over PATH_MAX", long_path(base, 5000, false), long_path(base, 5000, false),
         "The folder's path is 5000 bytes long, and the limit is 2048: choose a folder with a shorter path."},
        {"a name of 255 bytes", base + "/" + std::string(255, 'n'), base + "/" + std::string(255, 'n'), ""},
        {"a name of 256 bytes", base + "/" + std::string(256, 'n'), base + "/" + std::string(256, 'n'),
         "A name in the folder's path is 256 bytes long, and the limit is 255: choose shorter names."},
        {"through a link", t.at("link") + "/abcdefghi", real + "/abcdefghi", ""},
        {"through a link, one byte over", t.at("link") + "/abcdefghij", real + "/abcdefghij", too_long},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(InstallPathSeen(r.dir), r.seen);
        // An empty string means the folder can be used; otherwise the text is the message for the
        // player.
        EXPECT_EQ(InstallFolderProblem(r.dir), r.problem);
    }
    // g_es switches the messages to Spanish. It is global state, so it has to go back to 0 below
    // or later tests in this process would get Spanish text. EXPECT rather than ASSERT in between
    // makes sure that line is reached.
    g_es = 1;
    EXPECT_EQ(InstallFolderProblem(at_limit + "d"),
              "La ruta de la carpeta mide 2049 bytes y el límite es de 2048: elige una carpeta de ruta más "
              "corta.");
    g_es = 0;
    // A relative folder counts from the working folder.
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    // None of these folders needs to exist: the path is still made absolute from the working
    // folder and the missing names are kept.
    EXPECT_EQ(InstallPathSeen("no/such/folder"), std::string(cwd) + "/no/such/folder");
}

TEST(InstallDir, FreeSpace) {
    temp_dir t("bv_launcher_space");
    struct statvfs vs;
    ASSERT_EQ(statvfs(t.path.c_str(), &vs), 0);
    // f_bavail counts the blocks an ordinary user may still fill, in units of f_frsize. The cast
    // comes before the multiplication so that the product is computed in 64 bits.
    uint64_t want = static_cast<uint64_t>(vs.f_bavail) * vs.f_frsize;
    // None of these folders exist, as with an install folder not made yet, so the answer has to
    // come from the disk of a folder above them.
    uint64_t deep = FreeSpace(t.at("a/b/c/d/e"));
    // Other programs write on the same disk meanwhile; allow a little movement.
    uint64_t slack = 64ull << 20;
    EXPECT_LE(deep, want + slack);
    // The slack is added to deep rather than taken from want: the values are unsigned, and with
    // less than 64 MiB free the subtraction would wrap to a huge number.
    EXPECT_GE(deep + slack, want);
    EXPECT_GT(deep, 0u);
    EXPECT_EQ(FreeSpace(""), 0u);
}

TEST(InstallDir, DefaultInstallDirFollowsXdgDataHome) {
    lc::temp_home h;
    EXPECT_EQ(DefaultInstallDir(), h.data + "/Brimvale HD Remaster");
    h.set("XDG_DATA_HOME", "relative/share");
    EXPECT_EQ(DefaultInstallDir(), h.home + "/.local/share/Brimvale HD Remaster")
        << "a relative value is ignored";
    // An empty value counts as no value; taken literally it would put the install folder directly
    // under the root.
    h.set("XDG_DATA_HOME", "");
    EXPECT_EQ(DefaultInstallDir(), h.home + "/.local/share/Brimvale HD Remaster");
}

// An absolute XDG_DATA_HOME is where the default folder goes (the fixture's own value is the fallback's,
// so it is set elsewhere here); without one the fallback under HOME holds.
TEST(InstallDir, DefaultInstallDirIsUnderAnAbsoluteXdgDataHome) {
    lc::temp_home h;
    const std::string elsewhere = h.root.at("elsewhere/share");
    struct row {
        const char *name;
        bool set;
        std::string value, want;
    };
    // A separator at the end of the value must not be doubled, and the root is the edge case: "/"
    // gives "/Brimvale HD Remaster", so stripping the separator and adding one again still has to
    // yield an absolute path.
    const std::vector<row> rows = {
        {"absolute", true, elsewhere, elsewhere + "/Brimvale HD Remaster"},
        {"ending in a separator", true, elsewhere + "/", elsewhere + "/Brimvale HD Remaster"},
        {"the root", true, "/", "/Brimvale HD Remaster"},
        {"unset", false, "", h.home + "/.local/share/Brimvale HD Remaster"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // Unset and empty are different states of the environment, so the row needs its own flag;
        // the test above covers the empty value.
        if (r.set)
            h.set("XDG_DATA_HOME", r.value);
        else
            unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(DefaultInstallDir(), r.want);
    }
}

// Each folder on the way is opened without following a link and its descriptor let go once the next
// one is open, on every path out: the parent comes back (the only descriptor left open), or nothing
// does with the cause in errno.
TEST(InstallDir, OpenParentNoFollowKeepsOnlyTheParentOpen) {
    temp_dir t("bv_launcher_parent");
    bv_fs_mkdirs(t.at("a/b/c").c_str());
    lc::put(t.at("file"), "x");
    ASSERT_EQ(symlink(t.at("a").c_str(), t.at("link").c_str()), 0);
    // A second link, below a real folder, shows that the refusal holds at each step of the way and
    // not just for the first name.
    ASSERT_EQ(symlink(t.at("a/b").c_str(), t.at("a/inner").c_str()), 0);
    // Opened before the loop, so this descriptor is part of each row's starting count and is not
    // mistaken for a leak.
    const int top = open(t.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(top, 0);
    struct row {
        const char *rel;
        bool create;
        const char *parent;  // the folder opened, relative to the top; null: refused with err
        int err;             // 0: any cause
    };
    // The order matters for a/new/newer: the row that must fail with ENOENT runs first, because
    // the next one creates those folders. Link rows ask for folders to be made, so that creating
    // them cannot become a way past the link. A ".." and an empty path are refused with EINVAL.
    const std::vector<row> rows = {
        {"x", false, "", 0},
        {"a/b/c/x", false, "a/b/c", 0},
        {"a/b/c/x", true, "a/b/c", 0},
        {"a/new/newer/x", false, nullptr, ENOENT},
        {"a/new/newer/x", true, "a/new/newer", 0},
        {"link/b/x", true, nullptr, 0},
        {"a/inner/c/x", true, nullptr, 0},
        {"a/b/c/x/y", false, nullptr, ENOENT},
        {"file/x", true, nullptr, 0},
        {"a/../x", false, nullptr, EINVAL},
        {"", false, nullptr, EINVAL},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(std::string(r.rel) + (r.create ? " (folders made)" : ""));
        const size_t before = lc::open_descriptors();
        std::string leaf;
        // Cleared first so that an old value cannot satisfy the check, and copied right after the
        // call because later library calls may overwrite it.
        errno = 0;
        const int fd = OpenParentNoFollow(top, r.rel, r.create, &leaf);
        const int err = errno;
        if (r.parent) {
            ASSERT_GE(fd, 0) << strerror(err);
            struct stat got, want;
            ASSERT_EQ(fstat(fd, &got), 0);
            ASSERT_EQ(stat((t.path + "/" + r.parent).c_str(), &want), 0);
            // Device and inode together identify a folder whatever path led to it, so this proves
            // that the descriptor is the expected parent and not merely some open folder.
            EXPECT_TRUE(got.st_dev == want.st_dev && got.st_ino == want.st_ino) << "not " << r.parent;
            EXPECT_EQ(leaf, "x");
            // One more descriptor even for the plain "x", whose parent is the top itself: the
            // caller gets a descriptor of its own to close, and top stays usable for the next row.
            EXPECT_EQ(lc::open_descriptors(), before + 1);
            close(fd);
        } else {
            EXPECT_LT(fd, 0);
            if (r.err) {
                EXPECT_EQ(err, r.err) << strerror(err);
            }
        }
        EXPECT_EQ(lc::open_descriptors(), before) << "a descriptor was left open";
    }
    close(top);

    // The check for links on the way lets go of what it opened too, whatever it finds.
    struct check {
        std::string dir;
        const char *rel;
        bool none;
    };
    // A missing folder counts as no link, whether it is on the way (a/none) or the starting folder
    // itself, so true does not mean that the path exists.
    for (const check &c : std::vector<check>{{t.path, "a/b/c/x", true},
                                             {t.path, "a/none/x", true},
                                             {t.path, "link/b/x", false},
                                             {t.path, "a/inner/x", false},
                                             {t.at("missing"), "a/x", true}}) {
        SCOPED_TRACE(c.dir + " " + c.rel);
        const size_t before = lc::open_descriptors();
        EXPECT_EQ(NoLinkOnTheWay(c.dir, c.rel), c.none);
        EXPECT_EQ(lc::open_descriptors(), before) << "a descriptor was left open";
    }
}

TEST(InstallDir, ExePathIsThisProgram) {
    std::string p = ExePath();
    // The expected name is that of the test program's own binary, so renaming the build target
    // means changing it here.
    EXPECT_EQ(p.substr(p.rfind('/') + 1), "test_launcher");
    EXPECT_EQ(ExeDir(), p.substr(0, p.rfind('/')));
}

TEST(InstallDir, ReadVersionJson) {
    temp_dir t("bv_launcher_vj");
    struct row {
        const char *name;
        const char *text;  // null: no file
        bool ok;
        std::string game;
        int pack;
    };
    // A pack that is null, negative, absent or too large for an int reads as -1 and the record is
    // still accepted. A missing game rejects the whole record: the row with pack 5 must leave 7 in
    // place, so nothing may be stored before the game has been found.
    const std::vector<row> rows = {
        {"plain", "{\"game\":\"0.1.0\",\"pack\":3}\n", true, "0.1.0", 3},
        {"pack null", "{\"game\":\"0.2.0\",\"pack\":null}\n", true, "0.2.0", -1},
        {"pack negative", "{\"game\":\"0.2.0\",\"pack\":-4}", true, "0.2.0", -1},
        {"line break before the number", "{\"game\":\"1.0.0\",\"pack\":\n\r\t 12}", true, "1.0.0", 12},
        {"no pack member", "{\"game\":\"1.0.0\"}", true, "1.0.0", -1},
        {"no game keeps the record", "{\"pack\":5}", false, "old", 7},
        {"no file keeps the record", nullptr, false, "old", 7},
        {"long game cut to 31 bytes", "{\"game\":\"0123456789012345678901234567890123456789\",\"pack\":1}",
         true, "0123456789012345678901234567890", 1},
        {"pack beyond int", "{\"game\":\"1.0.0\",\"pack\":99999999999}", true, "1.0.0", -1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // Without this the "no file" row would read the version.json written for the row before
        // it.
        bv_fs_remove(t.at("version.json").c_str());
        if (r.text) lc::put(t.at("version.json"), r.text);
        Installed in;
        // Recognisable values from before the call: they must still be there after a failed read
        // and be replaced after a successful one.
        in.game = "old";
        in.pack = 7;
        EXPECT_EQ(ReadVersionJson(t.path, &in), r.ok);
        EXPECT_EQ(in.game, r.game);
        EXPECT_EQ(in.pack, r.pack);
    }
}

TEST(InstallDir, WriteVersionJson) {
    temp_dir t("bv_launcher_vjw");
    Installed in;
    in.game = "0.1.0";
    // pack has not been set here, so this also pins that a fresh Installed is written with a null
    // pack rather than a number.
    EXPECT_TRUE(WriteVersionJson(t.path, in));
    EXPECT_EQ(file_text(t.at("version.json")), "{\"game\":\"0.1.0\",\"pack\":null}\n");
    in.pack = 4;
    // The second write goes over an existing file, so replacing has to work as well as creating,
    // with no rest of the longer first text left at the end.
    EXPECT_TRUE(WriteVersionJson(t.path, in));
    EXPECT_EQ(file_text(t.at("version.json")), "{\"game\":\"0.1.0\",\"pack\":4}\n");
    // The temporary name must be gone once the write has succeeded; a leftover would lie in the
    // install folder beside the real record.
    EXPECT_FALSE(lc::exists(t.at("version.json.new")));
    Installed back;
    EXPECT_TRUE(ReadVersionJson(t.path, &back));
    EXPECT_EQ(back.pack, 4);
    // A folder that cannot take the file leaves nothing half-written.
    EXPECT_FALSE(WriteVersionJson(t.at("missing/dir"), in));
}

}  // namespace
