// Installing the program files from a setup folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include "launcher/core/install_dir.h"
#include "launcher/core/program_copy.h"
#include "launcher/core/uninstall.h"
#include "apply_support.h"
#include "lc_support.h"

namespace {

struct CopyTest : ::testing::Test {
    temp_dir t{"bv_launcher_copy"};
    BvTask task;
    std::string setup, inst;
    void SetUp() override {
        bv_task_init(&task);
        setup = t.at("setup");
        inst = t.at("games/Brimvale");
        lc::put(setup + "/brimvale", "game program", 0755);
        lc::put(setup + "/BVLauncher", "launcher program", 0755);
        lc::put(setup + "/icon.png", "png");
        lc::put(setup + "/LEEME.txt", "es");
        lc::put(setup + "/readme.txt", "en");
        lc::put(setup + "/lib/libfoo.so.1", "lib", 0755);
        lc::put(setup + "/LICENSES/x/a.txt", "licence a");
        lc::put(setup + "/LICENSES/b.txt", "licence b");
        // Not part of the program.
        lc::put(setup + "/BVLauncher (1)", "old download", 0755);
        lc::put(setup + "/notes.txt", "n");
        lc::put(setup + "/release.tar.gz", "z");
        lc::put(setup + "/other/c.txt", "c");
    }
    void TearDown() override { bv_task_free(&task); }
    std::vector<std::string> listed() { return ReadInstalledList(inst); }
};

TEST_F(CopyTest, CopiesTheProgramAndRecordsIt) {
    ASSERT_TRUE(CopyProgramFilesFrom(setup, inst, &task));
    std::vector<std::string> want = {"BVLauncher", "LEEME.txt", "LICENSES/b.txt",  "LICENSES/x/a.txt",
                                     "brimvale",   "icon.png",  "lib/libfoo.so.1", "readme.txt"};
    EXPECT_EQ(listed(), want);
    for (const std::string &n : want) {
        SCOPED_TRACE(n);
        EXPECT_EQ(file_text(inst + "/" + n), file_text(setup + "/" + n));
    }
    struct stat st;
    ASSERT_EQ(stat((inst + "/brimvale").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u) << "mode bits kept";
    ASSERT_EQ(stat((inst + "/lib/libfoo.so.1").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    for (const char *n : {"BVLauncher (1)", "notes.txt", "release.tar.gz", "other"}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(lc::exists(inst + "/" + n));
    }
    for (const char *d : {"saves", "packs", "update"})
        EXPECT_TRUE(bv_fs_is_dir((inst + "/" + d).c_str())) << d;
    EXPECT_EQ(file_text(inst + "/version.json"), "{\"game\":\"0.1.0\",\"pack\":null}\n");
    EXPECT_EQ(file_text(inst + "/update/instalados.txt"),
              "BVLauncher\nLEEME.txt\nLICENSES/b.txt\nLICENSES/x/a.txt\nbrimvale\nicon.png\nlib/"
              "libfoo.so.1\nreadme.txt\n");
    BvTaskInfo info;
    bv_task_get(&task, &info);
    EXPECT_EQ(info.done, info.total);
    EXPECT_GT(info.total, 0);
    EXPECT_EQ(std::string(info.phase), "Copying the program");
    EXPECT_TRUE(IsInstalledDir(inst));
}

TEST_F(CopyTest, ReinstallKeepsUserDataAndMergesTheList) {
    ASSERT_TRUE(CopyProgramFilesFrom(setup, inst, &task));
    lc::put(inst + "/saves/slot1.sav", "save");
    lc::put(inst + "/datos/bv.cue", "cue");
    lc::put(inst + "/packs/hd.bvp", "BVPK pack");
    lc::put(inst + "/version.json", "{\"game\":\"0.0.9\",\"pack\":6}\n");
    // A list written by hand, out of order and with a repeat and an empty line.
    lc::put(inst + "/update/instalados.txt", "zz/old.txt\r\nbrimvale\n\nbrimvale\naa.txt\n");
    lc::put(setup + "/brimvale", "new game program", 0755);
    ASSERT_TRUE(CopyProgramFilesFrom(setup, inst, &task));
    EXPECT_EQ(file_text(inst + "/brimvale"), "new game program");
    EXPECT_EQ(file_text(inst + "/saves/slot1.sav"), "save");
    EXPECT_EQ(file_text(inst + "/datos/bv.cue"), "cue");
    EXPECT_EQ(file_text(inst + "/packs/hd.bvp"), "BVPK pack");
    EXPECT_EQ(file_text(inst + "/version.json"), "{\"game\":\"0.1.0\",\"pack\":6}\n")
        << "the pack version stays";
    std::vector<std::string> l = listed();
    EXPECT_TRUE(std::is_sorted(l.begin(), l.end()));
    EXPECT_EQ(std::adjacent_find(l.begin(), l.end()), l.end()) << "no duplicates";
    EXPECT_EQ(l.front(), "BVLauncher");
    EXPECT_EQ(l.back(), "zz/old.txt");
    EXPECT_NE(std::find(l.begin(), l.end(), "aa.txt"), l.end());
    // Without the pack file the recorded pack goes.
    bv_fs_remove((inst + "/packs/hd.bvp").c_str());
    ASSERT_TRUE(CopyProgramFilesFrom(setup, inst, &task));
    EXPECT_EQ(file_text(inst + "/version.json"), "{\"game\":\"0.1.0\",\"pack\":null}\n");
}

// The marker of a stopped run names what that run was writing; an install run again lists only those
// of its names that the program copy itself writes, so a marker edited by hand (or damaged) puts
// nothing else (the saves above all) into the list the uninstall deletes from.
TEST_F(CopyTest, AStoppedRunsMarkerCarriesOverOnlyTheProgramsNames) {
    ASSERT_TRUE(CopyProgramFilesFrom(setup, inst, &task));
    lc::put(inst + "/saves/BRIMVALE_01.bin", "slot");
    lc::put(inst + "/mine.txt", "mine");
    lc::put(inst + "/" BV_INSTALL_MARKER,
            std::string(kInstallMarkerHead) +
                "saves/BRIMVALE_01.bin\nsaves/BRIMVALE_01.dir\nmine.txt\ndatos/bv.cue\nlib/sub/x.so\n"
                "LICENSES/old.txt\nlib/libold.so.2\nBVLAUNCHER\n");
    bv_task_reset(&task);
    ASSERT_TRUE(CopyProgramFilesFrom(setup, inst, &task));
    EXPECT_EQ(listed(),
              (std::vector<std::string>{"BVLAUNCHER", "BVLauncher", "LEEME.txt", "LICENSES/b.txt",
                                        "LICENSES/old.txt", "LICENSES/x/a.txt", "brimvale", "icon.png",
                                        "lib/libfoo.so.1", "lib/libold.so.2", "readme.txt"}));
    EXPECT_EQ(file_text(inst + "/saves/BRIMVALE_01.bin"), "slot");
    EXPECT_EQ(file_text(inst + "/mine.txt"), "mine");
    EXPECT_FALSE(lc::exists(inst + "/" BV_INSTALL_MARKER));
}

TEST_F(CopyTest, SetupFolderIsTheInstallFolder) {
    ASSERT_TRUE(CopyProgramFilesFrom(setup, setup, &task));
    BvTaskInfo info;
    bv_task_get(&task, &info);
    EXPECT_EQ(info.done, info.total);
    EXPECT_GT(info.total, 0);
    EXPECT_EQ(file_text(setup + "/version.json"), "{\"game\":\"0.1.0\",\"pack\":null}\n");
    EXPECT_NE(file_text(setup + "/update/instalados.txt").find("brimvale\n"), std::string::npos);
    EXPECT_FALSE(lc::exists(setup + "/brimvale.new"));
}

TEST_F(CopyTest, LinksAreNeitherFollowedNorCopied) {
    lc::put(t.at("outside/canary.txt"), "canary");
    bv_fs_remove_tree((setup + "/LICENSES").c_str());
    ASSERT_EQ(symlink(t.at("outside").c_str(), (setup + "/LICENSES").c_str()), 0);
    bv_fs_remove((setup + "/icon.png").c_str());
    ASSERT_EQ(symlink(t.at("outside/canary.txt").c_str(), (setup + "/icon.png").c_str()), 0);
    lc::put(setup + "/lib/libfoo.so.1.2", "real lib", 0755);
    bv_fs_remove((setup + "/lib/libfoo.so.1").c_str());
    ASSERT_EQ(symlink("libfoo.so.1.2", (setup + "/lib/libfoo.so.1").c_str()), 0);
    ASSERT_TRUE(CopyProgramFilesFrom(setup, inst, &task));
    EXPECT_FALSE(lc::exists(inst + "/LICENSES")) << "a LICENSES link is not followed";
    // A file beside the launcher that is a link is copied as the file it names.
    EXPECT_EQ(file_text(inst + "/icon.png"), "canary");
    EXPECT_EQ(file_text(inst + "/lib/libfoo.so.1"), "real lib");
    EXPECT_EQ(file_text(inst + "/lib/libfoo.so.1.2"), "real lib");
    struct stat st;
    ASSERT_EQ(lstat((inst + "/icon.png").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    // Inside a real LICENSES folder a link is neither followed nor copied.
    bv_fs_remove((setup + "/LICENSES").c_str());
    lc::put(setup + "/LICENSES/own.txt", "own");
    ASSERT_EQ(symlink(t.at("outside").c_str(), (setup + "/LICENSES/dir").c_str()), 0);
    ASSERT_EQ(symlink(t.at("outside/canary.txt").c_str(), (setup + "/LICENSES/file").c_str()), 0);
    ASSERT_TRUE(CopyProgramFilesFrom(setup, inst, &task));
    EXPECT_EQ(file_text(inst + "/LICENSES/own.txt"), "own");
    EXPECT_FALSE(lc::exists(inst + "/LICENSES/dir"));
    EXPECT_FALSE(lc::exists(inst + "/LICENSES/file"));
    std::vector<std::string> names = listed();
    for (const std::string &n : names) EXPECT_EQ(n.find("canary"), std::string::npos) << n;
    EXPECT_EQ(std::count(names.begin(), names.end(), "LICENSES/dir"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "LICENSES/file"), 0);
    EXPECT_EQ(file_text(t.at("outside/canary.txt")), "canary");
}

// A repair over an installation whose folders lead out of it: nothing is written through the link,
// and nothing is copied at all (the program files stay as they were).
TEST_F(CopyTest, RepairWritesNothingThroughAFolderThatIsALink) {
    g_es = 0;
    ASSERT_TRUE(CopyProgramFilesFrom(setup, inst, &task));
    lc::put(setup + "/brimvale", "new game program", 0755);
    for (const char *d : {"lib", "LICENSES", "update", "saves"}) {
        SCOPED_TRACE(d);
        std::string out = t.at(std::string("outside_") + d);
        lc::put(out + "/canary.txt", "canary");
        ASSERT_EQ(rename((inst + "/" + d).c_str(), (inst + "/" + d + ".real").c_str()), 0);
        ASSERT_EQ(symlink(out.c_str(), (inst + "/" + d).c_str()), 0);
        bv_task_reset(&task);
        EXPECT_FALSE(CopyProgramFilesFrom(setup, inst, &task));
        BvTaskInfo info;
        bv_task_get(&task, &info);
        EXPECT_EQ(std::string(info.error),
                  inst + "/" + d + " is a link or cannot be opened: nothing is installed through it");
        std::vector<std::string> left;
        bv_fs_enumerate(
            out.c_str(),
            [](void *user, const char *, const char *name) {
                static_cast<std::vector<std::string> *>(user)->push_back(name);
                return static_cast<int>(BV_FS_ENUM_CONTINUE);
            },
            &left);
        EXPECT_EQ(left, std::vector<std::string>{"canary.txt"});
        EXPECT_EQ(file_text(inst + "/brimvale"), "game program");
        ASSERT_EQ(unlink((inst + "/" + d).c_str()), 0);
        ASSERT_EQ(rename((inst + "/" + d + ".real").c_str(), (inst + "/" + d).c_str()), 0);
    }
    bv_task_reset(&task);
    EXPECT_TRUE(CopyProgramFilesFrom(setup, inst, &task));
    EXPECT_EQ(file_text(inst + "/brimvale"), "new game program");
}

TEST_F(CopyTest, Failures) {
    g_es = 0;
    bv_fs_remove((setup + "/brimvale").c_str());
    EXPECT_FALSE(CopyProgramFilesFrom(setup, inst, &task));
    BvTaskInfo info;
    bv_task_get(&task, &info);
    EXPECT_EQ(info.state, BV_TASK_FAILED);
    EXPECT_EQ(std::string(info.error), "brimvale is missing next to the setup (unpack the whole package)");
    EXPECT_FALSE(lc::exists(inst)) << "the folder the run made is gone";

    bv_task_reset(&task);
    lc::put(setup + "/brimvale", "g", 0755);
    lc::put(t.at("blocker"), "a file where the install folder's parent should be");
    EXPECT_FALSE(CopyProgramFilesFrom(setup, t.at("blocker/inst"), &task));
    bv_task_get(&task, &info);
    EXPECT_EQ(std::string(info.error), "cannot create the install folder: Not a directory");

    bv_task_reset(&task);
    // A folder in the way of one file: that copy fails and names it; the list is not written.
    bv_fs_mkdirs((inst + "/readme.txt").c_str());
    lc::put(inst + "/readme.txt/keep", "k");
    EXPECT_FALSE(CopyProgramFilesFrom(setup, inst, &task));
    bv_task_get(&task, &info);
    EXPECT_EQ(std::string(info.error), "could not copy readme.txt");
    EXPECT_FALSE(lc::exists(inst + "/update/instalados.txt"));
    EXPECT_FALSE(lc::exists(inst + "/version.json"));
}

// A full disk, played through the file layer's free-space answer and the copy of one file: too little
// room is told before anything is copied, with the room needed; a disk found full on the way names the
// cause, and the run leaves neither the files it copied nor the folders it made (the install folder
// and its parent here). A reinstall keeps what was there before.
int64_t g_room;
int64_t room_left(const char *) {
    return g_room;
}
int g_copies_left;
bool (*g_real_copy)(const std::string &, const std::string &);
bool copy_until_full(const std::string &from, const std::string &to) {
    if (g_copies_left-- <= 0) {
        errno = ENOSPC;
        return false;
    }
    return g_real_copy(from, to);
}

TEST_F(CopyTest, AFullDiskIsToldAndTheRunLeavesNothingBehind) {
    g_es = 0;
    lc::put(setup + "/brimvale", std::string(3 << 20, 'g'), 0755);
    bv_fs_free_bytes_hook = room_left;
    g_real_copy = ProgramCopyFile;
    struct full_case {
        const char *what;
        int64_t room;
        int copies;  // files copied before the disk is full
        const char *error;
    } cases[] = {
        {"too little room, told before the copy", 2 << 20, 100,
         "no room on the disk: the installation needs 3.1 MB free in @, and 2.0 MB are free"},
        {"the disk full after two files", 1ll << 40, 2,
         "could not copy brimvale: no room on the disk (what was copied has been removed)"},
        {"the disk full at the first file", 1ll << 40, 0,
         "could not copy BVLauncher: no room on the disk (what was copied has been removed)"},
    };
    for (const full_case &k : cases) {
        SCOPED_TRACE(k.what);
        g_room = k.room;
        g_copies_left = k.copies;
        ProgramCopyFile = copy_until_full;
        bv_task_reset(&task);
        EXPECT_FALSE(CopyProgramFilesFrom(setup, inst, &task));
        BvTaskInfo info;
        bv_task_get(&task, &info);
        std::string want = k.error;
        if (size_t at = want.find('@'); at != std::string::npos) want.replace(at, 1, inst);
        EXPECT_EQ(std::string(info.error), want);
        EXPECT_FALSE(lc::exists(t.at("games"))) << "the folders the run made are gone";
    }
    // Over an installation: the files that were there stay, those the run added go.
    ProgramCopyFile = g_real_copy;
    ASSERT_TRUE(CopyProgramFilesFrom(setup, inst, &task));
    // A reinstall adds nothing, but each file's old and new bytes are on the disk until its rename.
    g_room = 2 << 20;
    lc::put(setup + "/brimvale", std::string(3 << 20, 'h'), 0755);
    bv_task_reset(&task);
    EXPECT_FALSE(CopyProgramFilesFrom(setup, inst, &task));
    BvTaskInfo info;
    bv_task_get(&task, &info);
    EXPECT_EQ(std::string(info.error),
              "no room on the disk: the installation needs 3.0 MB free in " + inst + ", and 2.0 MB are free");
    EXPECT_EQ(file_text(inst + "/brimvale"), std::string(3 << 20, 'g'));
    g_room = 1ll << 40;
    bv_fs_remove((inst + "/readme.txt").c_str());
    bv_fs_remove_tree((inst + "/lib").c_str());
    lc::put(inst + "/saves/slot1.sav", "save");
    g_copies_left = 6;
    ProgramCopyFile = copy_until_full;
    bv_task_reset(&task);
    EXPECT_FALSE(CopyProgramFilesFrom(setup, inst, &task));
    ProgramCopyFile = g_real_copy;
    bv_fs_free_bytes_hook = nullptr;
    EXPECT_EQ(file_text(inst + "/brimvale"), file_text(setup + "/brimvale")) << "replaced: it stays";
    EXPECT_EQ(file_text(inst + "/saves/slot1.sav"), "save");
    EXPECT_FALSE(lc::exists(inst + "/lib")) << "made by the failed run";
    EXPECT_FALSE(lc::exists(inst + "/readme.txt"));
    EXPECT_TRUE(lc::exists(inst + "/update/instalados.txt"));
}

// The install's own records (its marker first, then the list of its files and version.json) on a disk
// that is full by then: the run fails naming the file and the cause, and leaves nothing it made.
int g_writes_left;
ssize_t write_until_full(int fd, const void *buf, size_t n) {
    if (g_writes_left-- <= 0) {
        errno = ENOSPC;
        return -1;
    }
    return write(fd, buf, n);
}

TEST_F(CopyTest, RecordsThatCannotBeWrittenFailTheRunAndLeaveNothing) {
    g_es = 0;
    struct row {
        int writes;  // writes that succeed before the disk is full
        const char *file;
    };
    for (const row &r :
         {row{0, BV_INSTALL_MARKER}, row{1, "update/instalados.txt"}, row{2, "version.json"}}) {
        SCOPED_TRACE(r.file);
        g_writes_left = r.writes;
        bv_fs_write_fn = write_until_full;
        bv_task_reset(&task);
        EXPECT_FALSE(CopyProgramFilesFrom(setup, inst, &task));
        bv_fs_write_fn = write;
        BvTaskInfo info;
        bv_task_get(&task, &info);
        EXPECT_EQ(std::string(info.error),
                  "could not write " + inst + "/" + r.file + ": No space left on device");
        EXPECT_FALSE(lc::exists(t.at("games"))) << "the folders the run made are gone";
    }
}

// An install stopped part-way, by a kill while it wrote its marker, in a file's copy (half the file in
// "<name>.new") or after a file reached its place and before it was listed: the folder it leaves is
// recognised as its own and the next run finishes the install there, not one folder deeper, also
// when the next setup lacks a file the stopped run had copied. The uninstall then leaves nothing of
// either run.
int g_kill_at;     // the copy this many files in (from 0) ends in a kill; -1: the marker's first write
bool g_kill_half;  // in the copy, else once the file is in place
bool copy_then_die(const std::string &from, const std::string &to) {
    if (g_kill_at-- == 0) {
        if (g_kill_half) {
            std::string bytes = file_text(from);
            lc::put(to + ".new", bytes.substr(0, bytes.size() / 2));
        } else {
            g_real_copy(from, to);
        }
        raise(SIGKILL);
    }
    return g_real_copy(from, to);
}
ssize_t write_then_die(int, const void *, size_t) {
    raise(SIGKILL);
    return -1;
}

TEST_F(CopyTest, AStoppedInstallIsFinishedInItsFolderAndUninstalledWhole) {
    lc::temp_home h;  // the uninstall's desktop entries, its lock and g_opt
    g_real_copy = ProgramCopyFile;
    struct row {
        const char *name;
        int kill_at;
        bool half;
        bool setup_loses_a_file;
    };
    const std::vector<row> rows = {
        {"killed while it wrote its marker", -1, false, false},
        {"killed in the first file's copy", 0, true, false},
        {"killed in the fourth file's copy", 3, true, false},
        {"killed once the third file was in place", 2, false, false},
        {"killed once the last file was in place", 7, false, false},
        {"the next setup lacks a file the stopped run copied", 5, false, true},
    };
    int n = 0;
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        const std::string chosen = t.at("games/Brimvale " + std::to_string(n++));
        pid_t pid = fork();
        if (pid == 0) {
            g_kill_at = r.kill_at;
            g_kill_half = r.half;
            if (r.kill_at < 0)
                bv_fs_write_fn = write_then_die;
            else
                ProgramCopyFile = copy_then_die;
            _exit(CopyProgramFilesFrom(setup, ResolveInstallDir(chosen), &task) ? 0 : 1);
        }
        int st = 0;
        ASSERT_EQ(waitpid(pid, &st, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL) << "the first run was not killed";
        EXPECT_FALSE(lc::tree(chosen).empty());
        EXPECT_FALSE(IsInstalledDir(chosen));
        EXPECT_TRUE(IsStoppedInstall(chosen));
        EXPECT_EQ(ResolveInstallDir(chosen), chosen);
        if (r.setup_loses_a_file) {
            ASSERT_TRUE(bv_fs_remove((setup + "/readme.txt").c_str()));
        }
        bv_task_reset(&task);
        EXPECT_TRUE(CopyProgramFilesFrom(setup, ResolveInstallDir(chosen), &task));
        if (r.setup_loses_a_file) lc::put(setup + "/readme.txt", "en");
        EXPECT_TRUE(IsInstalledDir(chosen));
        EXPECT_FALSE(IsStoppedInstall(chosen));
        EXPECT_FALSE(lc::exists(chosen + "/" BV_INSTALL_NAME)) << "installed one folder deeper";
        for (const auto &e : lc::tree(chosen, true)) {
            EXPECT_EQ(e.first.find(".new"), std::string::npos) << e.first;
            EXPECT_EQ(e.first.find(BV_INSTALL_MARKER), std::string::npos) << e.first;
        }
        std::string folder = chosen;
        const char *argv[] = {"BVLauncher", "--desinstalar-ahora", "--carpeta", folder.c_str(),
                              "--borrar-partidas"};
        g_opt.prueba = true;
        testing::internal::CaptureStderr();
        int rc = RunUninstallHelper(5, const_cast<char **>(argv));
        std::string said = testing::internal::GetCapturedStderr();
        g_opt.prueba = false;
        EXPECT_EQ(rc, 0) << said;
        EXPECT_FALSE(lc::exists(chosen)) << said;
        EXPECT_TRUE(bv_fs_is_dir(t.at("games").c_str()));
    }
}

}  // namespace
