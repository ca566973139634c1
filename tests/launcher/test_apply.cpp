// The apply-update helper as the real launcher program runs it: replacing files with backups and a
// journal, the protected names, failures that restore every byte, links that are never written
// through, the waits for the starter, the game, other launchers and other helpers, an older build that
// applies nothing, an end mark that does not reach the disk, and runs killed half-way that the next
// start rolls back.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <random>

#include "apply_support.h"
#include "launcher/core/install_dir.h"
#include "launcher/core/install_lock.h"
#include "launcher/core/process.h"
#include "launcher/update/update_ops.h"
#include "update_support.h"

namespace {

using clk = std::chrono::steady_clock;

struct ApplyTest : ::testing::Test {
    lc::temp_home h;
    std::string inst, root, outside, starts;
    void SetUp() override {
        inst = h.root.at("inst");
        root = h.root.at("new");
        outside = h.root.at("outside");
        starts = h.root.at("starts.txt");
        lc::put(outside + "/canary.txt", "canary");
        ASSERT_EQ(bv_fs_mkdirs(inst.c_str()), 1);
        ASSERT_EQ(bv_fs_copy(BV_TEST_LAUNCHER, (inst + "/BVLauncher").c_str()), 1);
        lc::put(inst + "/brimvale", "old game", 0755);
        lc::put(inst + "/lib/libx.so.1", "old lib", 0644);
        lc::put(inst + "/readme.txt", "old notes", 0600);
        lc::put(inst + "/version.json", "{\"game\":\"0.1.0\",\"pack\":3}\n");
        lc::put(inst + "/saves/port.cfg", "settings");
        lc::put(inst + "/update/instalados.txt", "BVLauncher\nbrimvale\nlib/libx.so.1\nreadme.txt\n");
        // The new build: two replacements and two new files.
        lc::put(root + "/brimvale", "new game", 0755);
        lc::put(root + "/lib/libx.so.1", "new lib", 0755);
        lc::put(root + "/extra/a.txt", "new a", 0640);
        lc::put(root + "/extra/b.txt", "new b", 0644);
    }
    std::vector<std::string> env(const std::vector<std::string> &more = {}) {
        // No video driver: a launcher window started here (the next start, a restart after an
        // update) does its start-up clean-up and ends with 1 instead of staying open.
        std::vector<std::string> e = {
            "DISPLAY=",  "WAYLAND_DISPLAY=",   "SDL_VIDEODRIVER=none_such",  "LANG=C",
            "LANGUAGE=", "BV_TEST_PAUSA_MS=5", "BV_TEST_START_LOG=" + starts};
        e.insert(e.end(), more.begin(), more.end());
        return e;
    }
    lc::run_result apply(const std::vector<std::string> &extra = {},
                         const std::vector<std::string> &more_env = {},
                         const std::function<void(pid_t)> &while_running = {}) {
        std::vector<std::string> argv = {BV_TEST_LAUNCHER, "--aplicar", "--origen", root, "--carpeta", inst,
                                         "--version",      "0.2.0",     "--prueba"};
        argv.insert(argv.end(), extra.begin(), extra.end());
        return lc::run(argv, env(more_env), "", "", while_running);
    }
    std::string log() { return file_text(inst + "/update/update.log"); }
    // The restarted launcher's line in the start log (it ends by itself at once).
    std::vector<std::string> restarts(int wait_ms = 3000) {
        std::vector<std::string> out;
        for (int i = 0; i <= wait_ms / 10 && out.empty(); i++) {
            if (i) usleep(10000);
            for (const std::string &l : lc::lines_of(file_text(starts)))
                if (l.rfind(inst + "\t", 0) == 0 || l == inst) out.push_back(l);
        }
        return out;
    }
};

TEST_F(ApplyTest, InstallsTheNewBuildAndStartsTheLauncher) {
    auto before = lc::tree(inst);
    lc::run_result r = apply();
    ASSERT_EQ(r.code, 0) << r.err;
    auto after = lc::tree(inst);
    EXPECT_EQ(after["brimvale"], "file 755 new game");
    EXPECT_EQ(after["lib/libx.so.1"], "file 755 new lib");
    EXPECT_EQ(after["extra/a.txt"], "file 640 new a");
    EXPECT_EQ(after["extra/b.txt"], "file 644 new b");
    EXPECT_EQ(after["readme.txt"], before["readme.txt"]) << "not in the package: kept";
    EXPECT_EQ(after["saves/port.cfg"], before["saves/port.cfg"]);
    EXPECT_EQ(file_text(inst + "/version.json"), "{\"game\":\"0.2.0\",\"pack\":3}\n");
    EXPECT_EQ(file_text(inst + "/update/instalados.txt"),
              "BVLauncher\nbrimvale\nextra/a.txt\nextra/b.txt\nlib/libx.so.1\nreadme.txt\n");
    std::vector<std::string> l = lc::lines_of(log());
    ASSERT_GE(l.size(), 3u) << log();
    EXPECT_EQ(l[0], "== 0.2.0: " + root + " -> " + inst);
    EXPECT_EQ(l[1], "ficheros del paquete: 4");
    EXPECT_EQ(l.back(), "actualizacion aplicada");
    EXPECT_TRUE(lc::contains(r.err, "[aplicar] actualizacion aplicada"));
    // The installed launcher again, in the install folder, with the options that must survive.
    EXPECT_EQ(restarts(), std::vector<std::string>{inst + "\t--prueba"}) << file_text(starts);
    EXPECT_FALSE(lc::exists(inst + "/brimvale.new"));
}

// Whatever sits at a replacement's temporary name (left by a stopped run, or a planted link) is
// removed first, never written through.
TEST_F(ApplyTest, StaleTemporaryNamesAreNotFollowed) {
    symlink((outside + "/canary.txt").c_str(), (inst + "/brimvale.new").c_str());
    lc::put(inst + "/lib/libx.so.1.new", "stale");
    ASSERT_EQ(apply().code, 0);
    EXPECT_EQ(file_text(inst + "/brimvale"), "new game");
    EXPECT_EQ(file_text(inst + "/lib/libx.so.1"), "new lib");
    EXPECT_EQ(file_text(outside + "/canary.txt"), "canary");
    EXPECT_FALSE(lc::exists(inst + "/brimvale.new"));
    EXPECT_FALSE(lc::exists(inst + "/lib/libx.so.1.new"));
}

TEST_F(ApplyTest, ProtectedNamesAreNotInstalled) {
    struct row {
        const char *path;
        bool installed;
    };
    const std::vector<row> rows = {
        {"saves/slot1.sav", false}, {"Saves/slot2.sav", false},
        {"datos/bv.cue", false},    {"datos_importando/t.iso", false},
        {"packs/hd.bvp", false},    {"update/instalados.txt", false},
        {"port.cfg", false},        {"VERSION.JSON", false},
        {"x.part", false},          {"lib/y.map", false},
        {"z.new", false},           {"_accesos_prueba/a.desktop", false},
        {"x/saves/a", true},        {"x/port.cfg", true},
        {"x/version.json", true},   {"x/datos/b", true},
        {"x.PART", true},
    };
    for (const row &r : rows) lc::put(root + "/" + r.path, std::string("pkg ") + r.path);
    ASSERT_EQ(apply().code, 0);
    for (const row &r : rows) {
        SCOPED_TRACE(r.path);
        EXPECT_EQ(file_text(inst + "/" + r.path) == std::string("pkg ") + r.path, r.installed);
    }
    EXPECT_EQ(file_text(inst + "/version.json"), "{\"game\":\"0.2.0\",\"pack\":3}\n");
}

TEST_F(ApplyTest, BadArgumentsEndWithTwoAndNoLog) {
    lc::put(h.root.at("plain/version.json"), "{\"game\":\"0.1.0\"}");
    struct row {
        const char *name;
        std::vector<std::string> args;
    };
    const std::vector<row> rows = {
        {"no origin", {"--carpeta", inst, "--version", "0.2.0"}},
        {"no folder", {"--origen", root, "--version", "0.2.0"}},
        {"no version", {"--origen", root, "--carpeta", inst}},
        {"version as last word", {"--origen", root, "--carpeta", inst, "--version"}},
        {"not an installation", {"--origen", root, "--carpeta", h.root.at("plain"), "--version", "0.2.0"}},
    };
    auto before = lc::tree(inst, true);
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<std::string> argv = {BV_TEST_LAUNCHER, "--aplicar"};
        argv.insert(argv.end(), r.args.begin(), r.args.end());
        EXPECT_EQ(lc::run(argv, env()).code, 2);
        EXPECT_EQ(lc::tree(inst, true), before);
        EXPECT_FALSE(lc::exists(h.root.at("plain/update")));
    }
}

// Every failure puts every byte back, deletes the new files and still starts the launcher.
TEST_F(ApplyTest, FailuresRestoreTheOldFiles) {
    struct row {
        const char *name;
        void (*make)(ApplyTest *);
        const char *error;  // the text between "FALLO " and ": se restaura"
    };
    const std::vector<row> rows = {
        {"a folder where a new file goes",
         [](ApplyTest *t) { bv_fs_mkdirs((t->inst + "/extra/b.txt/inner").c_str()); }, "backup extra/b.txt"},
        {"a folder where a replaced file goes",
         [](ApplyTest *t) {
             lc::put(t->root + "/zz/file", "z"), bv_fs_mkdirs((t->inst + "/zz/file").c_str());
         },
         "backup zz/file"},
        {"a link in the new build",
         [](ApplyTest *t) { symlink("/etc/passwd", (t->root + "/lib/evil").c_str()); }, "lib/evil"},
        {"a fifo in the new build", [](ApplyTest *t) { mkfifo((t->root + "/extra/p").c_str(), 0644); },
         "extra/p"},
        {"an install folder that is a link",
         [](ApplyTest *t) {
             bv_fs_remove_tree((t->inst + "/lib").c_str());
             symlink(t->outside.c_str(), (t->inst + "/lib").c_str());
         },
         "lib/libx.so.1"},
        {"an empty package",
         [](ApplyTest *t) {
             bv_fs_remove_tree(t->root.c_str());
             lc::put(t->root + "/saves/only.sav", "s");
         },
         ""},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        SetUp();
        r.make(this);
        auto before = lc::tree(inst);
        auto outside_before = lc::tree(outside);
        unlink(starts.c_str());
        lc::run_result res = apply();
        EXPECT_EQ(res.code, 1) << res.err;
        EXPECT_EQ(lc::tree(inst), before);
        EXPECT_EQ(lc::tree(outside), outside_before) << "nothing written through a link";
        EXPECT_TRUE(
            lc::contains(log(), std::string("FALLO ") + r.error + ": se restaura la version anterior"))
            << log();
        EXPECT_EQ(file_text(inst + "/version.json"), "{\"game\":\"0.1.0\",\"pack\":3}\n");
        EXPECT_EQ(restarts().size(), 1u);
        bv_fs_remove_tree(inst.c_str());
        bv_fs_remove_tree(root.c_str());
        bv_fs_remove_tree(outside.c_str());
    }
}

// A disk without room for the new files: the helper looks before it touches one, ends with 1 and
// says why, with the sizes (a 3 MiB file and four small ones, in blocks of 4 KiB, and a block for
// each record: 3,170,304 bytes); with exactly that much free the update goes in.
TEST_F(ApplyTest, NoRoomForTheNewFilesIsAFailureThatSaysWhy) {
    lc::put(root + "/big.dat", std::string(3u << 20, 'b'));
    auto before = lc::tree(inst);
    lc::run_result r = apply({}, {"BV_TEST_LIBRE_BYTES=3170303"});
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_EQ(lc::tree(inst), before);
    const std::string line = "FALLO sin sitio en el disco: la actualizacion necesita 3.1 MB libres en " +
                             inst + " y hay 3.0 MB libres: se restaura la version anterior";
    EXPECT_TRUE(lc::contains(log(), line)) << log();
    EXPECT_TRUE(lc::contains(r.err, "[aplicar] " + line)) << r.err;
    EXPECT_FALSE(lc::exists(inst + "/update/backup/journal")) << "nothing begun";
    EXPECT_EQ(restarts().size(), 1u);
    unlink(starts.c_str());
    r = apply({}, {"BV_TEST_LIBRE_BYTES=3170304"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(lc::tree(inst)["brimvale"], "file 755 new game");
}

// A disk that fills while the files are copied (the room check played as passed): the old files come
// back, the helper ends with 1 and the log names the file and the cause as the room check does, with
// the need (4 MiB and four small files in blocks of 4 KiB, a block for each record: 4,218,880 bytes)
// and the room the disk has once the run is undone. The disk is a tmpfs with room for the installation
// (whatever size this build's launcher is) and twice the new 4 MiB file, filled up to half that file
// once the installation is on it; a disk that did not fill is said so.
TEST_F(ApplyTest, ADiskThatFillsDuringTheCopyIsNamedAsTheCause) {
    const int64_t big = 4 << 20;
    lc::put(root + "/big.dat", std::string((size_t)big, 'b'));
    std::string disk = h.root.at("disk");
    ASSERT_EQ(bv_fs_mkdirs(disk.c_str()), 1);
    const int64_t size = bv_fs_size((inst + "/BVLauncher").c_str()) + 2 * big + (1 << 20);
    ASSERT_EQ(run_program({"/bin/mount", "-t", "tmpfs", "-o", "size=" + std::to_string(size), "tmpfs", disk}),
              0)
        << "mounting a small tmpfs needs root";
    struct unmount {
        std::string at;
        ~unmount() { run_program({"/bin/umount", "-l", at}); }
    } guard{disk};
    ASSERT_EQ(run_program({"/bin/cp", "-a", inst, disk + "/inst"}), 0);
    inst = disk + "/inst";
    const int64_t room = big / 2, free_then = bv_fs_free_bytes(disk.c_str());
    ASSERT_GT(free_then, room) << "the installation left too little room on the " << size << "-byte disk";
    const int fill = open((disk + "/filler").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ASSERT_GE(fill, 0);
    EXPECT_EQ(posix_fallocate(fill, 0, free_then - room), 0);
    close(fill);
    const int64_t left = bv_fs_free_bytes(inst.c_str());
    ASSERT_LT(left, big) << "the disk would not fill: " << left << " bytes are free for the " << big
                         << "-byte file";
    auto before = lc::tree(inst);
    lc::run_result r = apply({}, {"BV_TEST_LIBRE_BYTES=1000000000"});
    if (r.code == 0)
        FAIL() << "the disk did not fill: the " << big << "-byte file went into the " << left
               << " bytes that were free, and the update was applied\n"
               << r.err;
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_EQ(lc::tree(inst), before);
    char free_text[32];
    bv_fs_megabytes(free_text, sizeof free_text, bv_fs_free_bytes(inst.c_str()), 0);
    const std::string line =
        "FALLO big.dat: sin sitio en el disco: la actualizacion necesita 4.1 MB libres en " + inst +
        " y hay " + free_text + " libres: se restaura la version anterior";
    EXPECT_TRUE(lc::contains(log(), line)) << log();
    EXPECT_FALSE(lc::exists(inst + "/big.dat.new"));
    EXPECT_EQ(restarts().size(), 1u);
}

// A size limit for files (ulimit -f) below the new 2 MiB file does not end the helper by its signal:
// the copy fails, the old files come back, and no temporary is left. The helper runs with SIGXFSZ at
// its default action, as a shell starts it.
TEST_F(ApplyTest, ASizeLimitForFilesFailsTheCopyAndRestores) {
    lc::put(root + "/big.dat", std::string(2u << 20, 'b'));
    auto before = lc::tree(inst);
    std::vector<std::string> argv = {BV_TEST_LAUNCHER, "--aplicar", "--origen", root, "--carpeta", inst,
                                     "--version",      "0.2.0",     "--prueba"};
    lc::run_result r = lc::run_with_file_limit(argv, env(), "", 1u << 20);
    EXPECT_EQ(r.code, 1) << "153: ended by SIGXFSZ\n" << r.err;
    EXPECT_EQ(lc::tree(inst), before);
    EXPECT_TRUE(lc::contains(log(), "FALLO big.dat")) << log();
    EXPECT_FALSE(lc::exists(inst + "/big.dat.new"));
}

// Another launcher at work on the installation when the helper is ready: the helper says so in its
// log, touches nothing until that one has ended, then installs. So it does whatever its environment:
// a helper started from cron or ssh (no runtime folder, or another one) finds the same lock.
TEST_F(ApplyTest, WaitsForAnotherLauncherAtWork) {
    lc::put(h.root.at("plain"), "x");
    bv_fs_mkdirs(h.root.at("run2").c_str());
    struct row {
        const char *name;
        std::vector<std::string> env;
    };
    const std::vector<row> rows = {
        {"the same environment", {}},
        {"no runtime folder", {"XDG_RUNTIME_DIR="}},
        {"another runtime folder", {"XDG_RUNTIME_DIR=" + h.root.at("run2")}},
        {"a runtime folder that is a regular file", {"XDG_RUNTIME_DIR=" + h.root.at("plain")}},
    };
    for (const row &rw : rows) {
        SCOPED_TRACE(rw.name);
        SetUp();
        int other = open(InstallLock::PathFor(inst).c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(other, 0);
        ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
        ASSERT_EQ(write(other, "4242\n", 5), 5);
        auto before = lc::tree(inst);
        const std::string line =
            "se espera a otro lanzador que instala o actualiza esta instalacion (pid 4242)";
        std::map<std::string, std::string> during;
        lc::run_result r = apply({}, rw.env, [&](pid_t) {
            for (int i = 0; i < 500 && !lc::contains(log(), line); i++) usleep(10000);
            usleep(100000);
            during = lc::tree(inst);
            close(other);
        });
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_TRUE(lc::contains(r.err, "[aplicar] " + line + "\n")) << r.err;
        EXPECT_EQ(during, before) << "nothing touched while it waits";
        EXPECT_EQ(lc::tree(inst)["brimvale"], "file 755 new game");
        for (int i = 0; i < 300 && lc::exists(inst + "/update/backup"); i++) usleep(10000);
        bv_fs_remove_tree(inst.c_str());
    }
}

// Another helper applying an update holds the update folder: this one says so with that one's
// process id, touches nothing until it has ended, then installs.
TEST_F(ApplyTest, WaitsForAnotherHelperOnTheUpdateFolder) {
    int other = open((inst + "/update").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    auto before = lc::tree(inst);
    const std::string line =
        "se espera a otro lanzador que aplica una actualizacion a esta instalacion (pid " +
        std::to_string(getpid()) + ")";
    std::map<std::string, std::string> during;
    lc::run_result r = apply({}, {}, [&](pid_t) {
        for (int i = 0; i < 500 && !lc::contains(log(), line); i++) usleep(10000);
        usleep(100000);
        during = lc::tree(inst);
        close(other);
    });
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(lc::contains(r.err, "[aplicar] " + line + "\n")) << r.err;
    EXPECT_EQ(during, before) << "nothing touched while it waits";
    EXPECT_EQ(lc::tree(inst)["brimvale"], "file 755 new game");
}

// An installation lock that cannot be taken (a folder at its file's name): the helper installs, and
// its log says in one line that it went on without the lock.
TEST_F(ApplyTest, AnInstallLockThatCannotBeTakenIsOneLineOfTheLog) {
    const std::string place = InstallLock::PathFor(inst);
    ASSERT_EQ(bv_fs_mkdirs(place.c_str()), 1);
    lc::run_result r = apply();
    EXPECT_EQ(r.code, 0) << r.err;
    const std::string line =
        "the installation's lock cannot be taken (" + place + ": Is a directory): going on without it";
    std::vector<std::string> l = lc::lines_of(log());
    EXPECT_EQ(std::count(l.begin(), l.end(), line), 1) << log();
    EXPECT_TRUE(lc::contains(r.err, "[aplicar] " + line + "\n")) << r.err;
    EXPECT_EQ(lc::tree(inst)["brimvale"], "file 755 new game");
}

// Another user's folder where this user's folder of installation locks goes: the helper applies
// nothing, its log names the folder and its owner, it ends with 3 and starts the launcher again.
TEST_F(ApplyTest, AnotherUsersLockFolderCancelsTheUpdate) {
    const std::string folder = InstallLock::FolderPath();
    bv_fs_remove_tree(folder.c_str());
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0) << "making a folder of another user needs root";
    auto before = lc::tree(inst);
    lc::run_result r = apply();
    EXPECT_EQ(r.code, 3) << r.err;
    const std::string line =
        "cancelada: the installation's lock cannot be taken: " + folder + " is a folder of user 65534 (";
    EXPECT_TRUE(lc::contains(log(), line)) << log();
    EXPECT_TRUE(lc::contains(r.err, "[aplicar] " + line)) << r.err;
    EXPECT_EQ(restarts().size(), 1u) << "the launcher started again";
    EXPECT_EQ(lc::tree(inst), before) << "nothing applied";
}

// A helper whose build is older than the installed one applies nothing, says so, ends with 4 and
// starts the launcher again; the same build or a newer one (by the numbers, not the text) installs.
TEST_F(ApplyTest, AnOlderBuildThanTheInstalledOneAppliesNothing) {
    struct row {
        const char *installed, *helper;
        bool applies;
    };
    const std::vector<row> rows = {
        {"0.3.0", "0.2.0", false}, {"0.10.0", "0.9.0", false}, {"1.0.0", "0.99.99", false},
        {"0.2.0", "0.2.0", true},  {"0.9.0", "0.10.0", true},  {"0.1.0", "0.2.0", true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(std::string(r.installed) + " installed, helper of " + r.helper);
        SetUp();
        const std::string record = std::string("{\"game\":\"") + r.installed + "\",\"pack\":3}\n";
        lc::put(inst + "/version.json", record);
        auto before = lc::tree(inst);
        unlink(starts.c_str());
        lc::run_result res = apply({"--version", r.helper});
        const std::string line = std::string("no se aplica nada: la version instalada ") + r.installed +
                                 " es posterior a la de esta actualizacion (" + r.helper + ")";
        EXPECT_EQ(restarts().size(), 1u) << "the launcher started again";
        if (r.applies) {
            EXPECT_EQ(res.code, 0) << res.err;
            EXPECT_EQ(lc::tree(inst)["brimvale"], "file 755 new game");
            EXPECT_EQ(file_text(inst + "/version.json"),
                      std::string("{\"game\":\"") + r.helper + "\",\"pack\":3}\n");
            EXPECT_FALSE(lc::contains(log(), "no se aplica nada"));
        } else {
            EXPECT_EQ(res.code, 4) << res.err;
            EXPECT_EQ(lc::tree(inst), before);
            EXPECT_EQ(file_text(inst + "/version.json"), record);
            EXPECT_TRUE(lc::contains(res.err, "[aplicar] " + line + "\n")) << res.err;
            EXPECT_EQ(lc::lines_of(log()).back(), line) << log();
            EXPECT_FALSE(lc::exists(inst + "/update/backup/journal")) << "nothing begun";
        }
        for (int i = 0; i < 300 && lc::exists(inst + "/update/backup"); i++) usleep(10000);
        bv_fs_remove_tree(inst.c_str());
    }
}

// Two helpers on one installation at once, one started from a session and one from cron (no runtime
// folder), with builds 0.3.0 and 0.2.0 of the same files: they take turns, whatever the order the one
// that comes second after 0.3.0 applies nothing, and the installation ends as 0.3.0 whole.
TEST_F(ApplyTest, TwoHelpersInTwoEnvironmentsLeaveTheNewerBuildWhole) {
    const std::string newer = h.root.at("newer");
    auto reset = [&] {
        bv_fs_remove_tree(inst.c_str());
        bv_fs_remove_tree(root.c_str());
        bv_fs_remove_tree(newer.c_str());
        bv_fs_remove(starts.c_str());
        SetUp();
        bv_fs_remove_tree(root.c_str());
        // Files of a few MiB, so that the runs overlap.
        for (int i = 0; i < 6; i++) {
            const std::string n = "lib/big" + std::to_string(i) + ".so";
            lc::put(inst + "/" + n, std::string(1 << 20, 'o'));
            lc::put(root + "/" + n, std::string(1 << 20, '2'));
            lc::put(newer + "/" + n, std::string(1 << 20, '3'));
        }
        for (const std::string &d : {root, newer}) lc::put(d + "/brimvale", "game of " + d, 0755);
    };
    for (int round = 0; round < 4; round++) {
        SCOPED_TRACE("round " + std::to_string(round));
        reset();
        auto run_helper = [&](const std::string &from, const char *version,
                              const std::vector<std::string> &more, const std::string &errf) {
            std::vector<std::string> argv = {BV_TEST_LAUNCHER, "--aplicar", "--origen",  from,
                                             "--carpeta",      inst,        "--version", version,
                                             "--prueba"};
            return lc::spawn(argv, env(more), "", errf);
        };
        const std::string err3 = h.root.at("err3"), err2 = h.root.at("err2");
        // Either may start first.
        pid_t a = 0, b = 0;
        if (round % 2 == 0) {
            a = run_helper(newer, "0.3.0", {}, err3);
            b = run_helper(root, "0.2.0", {"XDG_RUNTIME_DIR="}, err2);
        } else {
            b = run_helper(root, "0.2.0", {"XDG_RUNTIME_DIR="}, err2);
            a = run_helper(newer, "0.3.0", {}, err3);
        }
        ASSERT_GT(a, 0);
        ASSERT_GT(b, 0);
        int sa = 0, sb = 0;
        waitpid(a, &sa, 0);
        waitpid(b, &sb, 0);
        ASSERT_TRUE(WIFEXITED(sa) && WIFEXITED(sb));
        EXPECT_EQ(WEXITSTATUS(sa), 0) << file_text(err3);
        const int second = WEXITSTATUS(sb);
        EXPECT_TRUE(second == 0 || second == 4) << file_text(err2);
        // Both started the launcher again; their clean-ups are over before the tree is looked at.
        for (int i = 0; i < 300 && restarts().size() < 2; i++) usleep(10000);
        for (int i = 0; i < 300 && lc::exists(inst + "/update/backup"); i++) usleep(10000);
        auto now = lc::tree(inst);
        EXPECT_EQ(now["brimvale"], "file 755 game of " + newer);
        for (int i = 0; i < 6; i++) {
            const std::string n = "lib/big" + std::to_string(i) + ".so";
            const std::string bytes = file_text(inst + "/" + n);
            EXPECT_TRUE(bytes == std::string(1 << 20, '3')) << n << " begins " << bytes.substr(0, 4);
        }
        EXPECT_EQ(file_text(inst + "/version.json"), "{\"game\":\"0.3.0\",\"pack\":3}\n");
    }
}

// The journal's end mark is what makes a run applied. When it cannot be written, or is written but
// its flush fails (a disk that filled, an I/O error), the helper does not say the update applied: it
// says why, puts the old build back itself and ends with 1, and the next start finds nothing to undo.
// When the disk refuses the roll-back's own end mark too, the helper says the next start finishes
// it, and that start does.
TEST_F(ApplyTest, AnEndMarkThatDoesNotReachTheDiskUndoesTheRun) {
    struct row {
        const char *name, *at;
        int err, times;
        const char *cause;
        bool restored;
    };
    const std::vector<row> rows = {
        {"no room for the mark", "write", ENOSPC, 1, "sin sitio en el disco", true},
        {"an I/O error at the mark", "write", EIO, 1, "Input/output error", true},
        {"a mark whose flush fails", "sync", EIO, 1, "Input/output error", true},
        {"a mark whose flush fails and that cannot be cut away", "sync-cut", EIO, 1, "Input/output error",
         true},
        {"a disk that stays full", "write", ENOSPC, 1000, "sin sitio en el disco", false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        SetUp();
        const auto old_tree = lc::tree(inst);
        unlink(starts.c_str());
        lc::run_result res =
            apply({}, {lc::fault_preload(), "LC_FAULT_PATH=/update/backup/journal", "LC_FAULT_LINE=OK",
                       "LC_FAULT_AT=" + std::string(r.at), "LC_FAULT_ERRNO=" + std::to_string(r.err),
                       "LC_FAULT_TIMES=" + std::to_string(r.times)});
        EXPECT_EQ(res.code, 1) << res.err;
        EXPECT_FALSE(lc::contains(res.err, "actualizacion aplicada")) << res.err;
        const std::string line =
            std::string("FALLO update/backup/journal: la marca de fin no se pudo escribir en el "
                        "disco (") +
            r.cause + "): se restaura la version anterior";
        EXPECT_TRUE(lc::contains(res.err, "[aplicar] " + line + "\n")) << res.err;
        EXPECT_TRUE(lc::contains(log(), line)) << log();
        const std::string unfinished = "FALLO la version anterior no se pudo restaurar del todo: el proximo "
                                       "arranque termina de restaurarla";
        EXPECT_EQ(lc::contains(log(), unfinished), !r.restored) << log();
        // The launcher it started again, then the next start: the old build, and nothing more to undo
        // unless the helper said so.
        EXPECT_EQ(restarts().size(), 1u);
        for (int i = 0; i < 300 && lc::exists(inst + "/update/backup"); i++) usleep(10000);
        EXPECT_EQ(lc::run({inst + "/BVLauncher", "--prueba"}, env()).code, 1) << "no video driver";
        EXPECT_EQ(lc::tree(inst), old_tree);
        EXPECT_EQ(file_text(inst + "/version.json"), "{\"game\":\"0.1.0\",\"pack\":3}\n");
        EXPECT_EQ(lc::contains(log(), "FALLO interrumpida"), !r.restored) << log();
        EXPECT_FALSE(lc::exists(inst + "/update/backup"));
        bv_fs_remove_tree(inst.c_str());
    }
}

// A write that fails on the way, a journal line or a record: the run fails with the file it was at,
// every byte comes back and the launcher is started again.
TEST_F(ApplyTest, AJournalLineOrRecordThatCannotBeWrittenFailsTheRun) {
    struct row {
        const char *name, *path, *line;
        const char *error;  // the text between "FALLO " and ": se restaura"
    };
    const std::vector<row> rows = {
        {"a replaced file's line", "/update/backup/journal", "B brimvale", "backup brimvale"},
        {"a new folder's line", "/update/backup/journal", "D extra", "extra/a.txt"},
        {"a new file's line", "/update/backup/journal", "N extra/b.txt", "extra/b.txt"},
        {"version.json", "/version.json.new.*", "{\"game\":\"0.2.0\",\"pack\":3}", "version.json"},
        {"the list of installed files", "/update/instalados.txt.new.*",
         "BVLauncher\nbrimvale\nextra/a.txt\nextra/b.txt\nlib/libx.so.1\nreadme.txt",
         "update/instalados.txt"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        bv_fs_remove_tree(inst.c_str());
        SetUp();
        const auto before = lc::tree(inst);
        unlink(starts.c_str());
        lc::run_result res =
            apply({}, {lc::fault_preload(), std::string("LC_FAULT_PATH=") + r.path,
                       std::string("LC_FAULT_LINE=") + r.line, "LC_FAULT_AT=write", "LC_FAULT_ERRNO=5"});
        EXPECT_EQ(res.code, 1) << res.err;
        EXPECT_TRUE(
            lc::contains(log(), std::string("FALLO ") + r.error + ": se restaura la version anterior"))
            << log();
        EXPECT_EQ(lc::tree(inst), before);
        EXPECT_EQ(restarts().size(), 1u);
    }
}

// A package deeper than the walk goes (64 folders) is refused whole, by the folder where the walk
// stopped.
TEST_F(ApplyTest, APackageTooDeepIsRefusedByItsFolder) {
    std::string deep;
    for (int i = 0; i < 65; i++) deep += i ? "/d" : "d";
    lc::put(root + "/" + deep + "/d/f", "deep");
    const auto before = lc::tree(inst);
    lc::run_result r = apply();
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_TRUE(lc::contains(log(), "FALLO " + deep + ": se restaura la version anterior")) << log();
    EXPECT_EQ(lc::tree(inst), before);
}

// A backup left by an earlier run that ended (no journal) goes before this run backs anything up:
// a folder of it where a replaced file's copy goes is not in the way.
TEST_F(ApplyTest, ABackupLeftByAnEarlierRunIsNotInTheWay) {
    bv_fs_mkdirs((inst + "/update/backup/brimvale/inner").c_str());
    lc::put(inst + "/update/backup/lib", "a file where a folder goes");
    lc::run_result r = apply();
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(file_text(inst + "/brimvale"), "new game");
    EXPECT_EQ(file_text(inst + "/lib/libx.so.1"), "new lib");
}

// A program running from the install keeps running while its file is replaced (in-place writes
// of a running program fail; a rename never does).
TEST_F(ApplyTest, RunningProgramIsReplacedThroughTheRename) {
    ASSERT_EQ(bv_fs_copy(BV_TEST_ECHO, (inst + "/tool").c_str()), 1);
    lc::put(root + "/tool", "new tool", 0755);
    pid_t pid = 0;
    std::string sleep_env = "BV_ECHO_SLEEP_MS=20000";
    char *argv[] = {const_cast<char *>("tool"), nullptr};
    char *envp[] = {const_cast<char *>(sleep_env.c_str()), nullptr};
    ASSERT_EQ(posix_spawn(&pid, (inst + "/tool").c_str(), nullptr, nullptr, argv, envp), 0);
    EXPECT_EQ(apply().code, 0);
    EXPECT_EQ(file_text(inst + "/tool"), "new tool");
    EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), 0) << "still running";
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

TEST_F(ApplyTest, WaitsForTheStarterAndTheGame) {
    // A live starter: without --esperar the helper goes on after the (shortened) minute of 120 pauses.
    pid_t pid = 0;
    const char *argv[] = {"/bin/sleep", "30", nullptr};
    ASSERT_EQ(posix_spawn(&pid, "/bin/sleep", nullptr, nullptr, const_cast<char **>(argv), environ), 0);
    auto t0 = clk::now();
    EXPECT_EQ(apply({"--pid", std::to_string(pid)}, {"BV_TEST_PAUSA_MS=4"}).code, 0);
    double s = std::chrono::duration<double>(clk::now() - t0).count();
    EXPECT_GE(s, 0.45);
    EXPECT_LT(s, 5.0);
    // With --esperar it waits as long as the starter lives.
    SetUp();
    // The clock starts before the starter's end is set going: the helper cannot end before it.
    t0 = clk::now();
    std::thread ender([pid] {
        usleep(1500000);
        kill(pid, SIGKILL);
    });
    EXPECT_EQ(apply({"--pid", std::to_string(pid), "--esperar"}, {"BV_TEST_PAUSA_MS=4"}).code, 0);
    s = std::chrono::duration<double>(clk::now() - t0).count();
    ender.join();
    waitpid(pid, nullptr, 0);
    EXPECT_GE(s, 1.4);
    // A game still running from the install and no display for the box: exit 3, nothing touched, no
    // launcher started.
    SetUp();
    ASSERT_EQ(bv_fs_copy(BV_TEST_ECHO, (inst + "/brimvale").c_str()), 1);
    std::string sleep_env = "BV_ECHO_SLEEP_MS=20000";
    char *gargv[] = {const_cast<char *>("brimvale"), nullptr};
    char *genv[] = {const_cast<char *>(sleep_env.c_str()), nullptr};
    pid_t game = 0;
    ASSERT_EQ(posix_spawn(&game, (inst + "/brimvale").c_str(), nullptr, nullptr, gargv, genv), 0);
    // The game runs once its program has started from the installation (its name is set at the exec).
    for (auto g0 = clk::now(); !IsGameRunning(inst) && clk::now() - g0 < std::chrono::seconds(60);)
        usleep(10000);
    if (!IsGameRunning(inst)) {
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        FAIL() << "the game never ran";
    }
    auto before = lc::tree(inst);
    unlink(starts.c_str());
    lc::run_result r = apply();
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    EXPECT_EQ(r.code, 3) << r.err;
    EXPECT_EQ(lc::tree(inst), before);
    EXPECT_TRUE(lc::contains(log(), "cancelada: el juego sigue abierto"));
    EXPECT_TRUE(restarts(300).empty()) << "no launcher started";
}

// A game started from the installation (the echo program as its program, sleeping), once it runs;
// 0 when it never ran.
pid_t start_game(const std::string &inst) {
    if (bv_fs_copy(BV_TEST_ECHO, (inst + "/brimvale").c_str()) != 1) return 0;
    std::string sleep_env = "BV_ECHO_SLEEP_MS=60000";
    char *gargv[] = {const_cast<char *>("brimvale"), nullptr};
    char *genv[] = {const_cast<char *>(sleep_env.c_str()), nullptr};
    pid_t game = 0;
    if (posix_spawn(&game, (inst + "/brimvale").c_str(), nullptr, nullptr, gargv, genv) != 0) return 0;
    for (auto g0 = clk::now(); !IsGameRunning(inst) && clk::now() - g0 < std::chrono::seconds(60);)
        usleep(10000);
    if (IsGameRunning(inst)) return game;
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    return 0;
}

void end_game(pid_t game) {
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
}

// While the game runs the helper looks again after each pause, and asks the player to close it only
// after 120 pauses (a minute at the real pause): here no box can be shown, so the run ends with 3, no
// sooner than 120 pauses after it began. A game closed during the pauses lets the update go on with no
// box.
TEST_F(ApplyTest, TheCloseTheGameBoxComesOnlyAfterAMinuteOfPauses) {
    pid_t game = start_game(inst);
    ASSERT_NE(game, 0) << "the game never ran";
    auto t0 = clk::now();
    lc::run_result r = apply({}, {"BV_TEST_PAUSA_MS=20"});
    const double s = std::chrono::duration<double>(clk::now() - t0).count();
    end_game(game);
    EXPECT_EQ(r.code, 3) << r.err;
    EXPECT_GE(s, 120 * 0.020) << "the box came before 120 pauses";
    EXPECT_TRUE(lc::contains(log(), "cancelada: el juego sigue abierto"));

    bv_fs_remove_tree(inst.c_str());
    SetUp();
    game = start_game(inst);
    ASSERT_NE(game, 0) << "the game never ran";
    const std::string start = "== 0.2.0: " + root + " -> " + inst;
    r = apply({}, {"BV_TEST_PAUSA_MS=50"}, [&](pid_t) {
        // The helper has begun its waits; the game is closed well within its 120 pauses.
        lc::wait_for_text(inst + "/update/update.log", start, 60000);
        end_game(game);
    });
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(file_text(inst + "/brimvale"), "new game");
    EXPECT_FALSE(lc::contains(log(), "cancelada"));
}

// The update folder's lock is let go before the launcher is started again, so the started launcher's
// clean-up finds it free: the helper, held at its end until the started program has looked (the
// echo program in the launcher's place), still lives when it looks. So after an update, and after an
// older build that applies nothing.
TEST_F(ApplyTest, TheUpdateFolderIsFreeWhenTheLauncherStartsAgain) {
    struct row {
        const char *name;
        const char *installed;
        int code;
    };
    const std::vector<row> rows = {{"an update applied", "0.1.0", 0}, {"an older build", "0.3.0", 4}};
    for (const row &rw : rows) {
        SCOPED_TRACE(rw.name);
        bv_fs_remove_tree(inst.c_str());
        SetUp();
        ASSERT_EQ(bv_fs_copy(BV_TEST_ECHO, (inst + "/BVLauncher").c_str()), 1);
        lc::put(inst + "/version.json", std::string("{\"game\":\"") + rw.installed + "\",\"pack\":3}\n");
        const std::string record = h.root.at("restart.rec");
        bv_fs_remove(record.c_str());
        const std::string update = inst + "/update";
        const std::vector<std::string> env = {lc::fault_preload(), "LC_FAULT_AT=hold-end",
                                              "LC_FAULT_UNTIL=" + record, "BV_ECHO_OUT=" + record,
                                              "BV_ECHO_LOCK=" + update};
        lc::run_result r = apply({}, env);
        EXPECT_EQ(r.code, rw.code) << r.err;
        ASSERT_TRUE(lc::wait_for(record, 60000)) << "the launcher was not started";
        EXPECT_EQ(lc::echo_values(record, "lock"), std::vector<std::string>{"free"});
    }
}

// A helper killed at any point leaves a journal; the next start (the launcher's clean-up, or the next
// helper run) puts the old build back byte for byte, unless the run had ended.
TEST_F(ApplyTest, KilledRunsAreRolledBackByTheNextStart) {
    struct row {
        const char *stop;
        bool next_is_helper;
        bool new_build_stays;
    };
    const std::vector<row> rows = {
        {"0", false, false}, {"1", false, false}, {"2", false, false}, {"todo", false, false},
        {"ok", false, true}, {"0", true, false},  {"2", true, false},  {"todo", true, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(std::string(r.stop) + (r.next_is_helper ? " / next helper" : " / next launcher"));
        SetUp();
        auto old_tree = lc::tree(inst);
        lc::run_result killed = apply({}, {std::string("BV_TEST_APLICAR_PARAR=") + r.stop});
        EXPECT_EQ(killed.code, -1) << "ended by its signal";
        EXPECT_TRUE(lc::exists(inst + "/update/backup/journal"));
        if (r.next_is_helper) {
            // The next run starts from the old build and installs the new one whole.
            lc::run_result again = apply();
            EXPECT_EQ(again.code, 0);
            EXPECT_TRUE(lc::contains(log(), "FALLO interrumpida: se restaura la version anterior"));
            EXPECT_EQ(file_text(inst + "/brimvale"), "new game");
            EXPECT_EQ(file_text(inst + "/version.json"), "{\"game\":\"0.2.0\",\"pack\":3}\n");
        } else {
            lc::run_result next = lc::run({inst + "/BVLauncher", "--prueba"}, env());
            EXPECT_EQ(next.code, 1) << "no video driver";
            auto now = lc::tree(inst);
            if (r.new_build_stays) {
                EXPECT_EQ(now["brimvale"], "file 755 new game");
                EXPECT_EQ(file_text(inst + "/version.json"), "{\"game\":\"0.2.0\",\"pack\":3}\n");
            } else {
                EXPECT_EQ(now, old_tree);
                EXPECT_EQ(file_text(inst + "/update/instalados.txt"),
                          "BVLauncher\nbrimvale\nlib/libx.so.1\nreadme.txt\n");
                EXPECT_TRUE(lc::contains(log(), "FALLO interrumpida: se restaura la version anterior"));
            }
            EXPECT_FALSE(lc::exists(inst + "/update/backup")) << "cleared after the rollback";
        }
        bv_fs_remove_tree(inst.c_str());
        bv_fs_remove_tree(root.c_str());
    }
}

// An update folder that is a link to another folder: the start's clean-up removes nothing there.
TEST_F(ApplyTest, CleanupDoesNotFollowALinkedUpdateFolder) {
    std::string target = outside + "/upd";
    ASSERT_EQ(rename((inst + "/update").c_str(), target.c_str()), 0);
    ASSERT_EQ(symlink(target.c_str(), (inst + "/update").c_str()), 0);
    for (const char *f : {"staging/brimvale", "backup/brimvale", "aplicar/BVLauncher", "package.tar.gz"})
        lc::put(target + "/" + f, "theirs");
    auto before = lc::tree(outside, true);
    lc::run_result r = lc::run({inst + "/BVLauncher", "--prueba"}, env());
    EXPECT_EQ(r.code, 1) << "no video driver";
    EXPECT_EQ(lc::tree(outside, true), before);
    EXPECT_TRUE(lc::contains(r.err, inst + "/update is a link: the clean-up does not follow it")) << r.err;
}

// Killed at random moments while it copies the files: the next start leaves the old build or the new
// one, whole, with nothing else (no "<file>.new", no folder the run made). Rounds go on until a few
// kills found a copy half-done, within a bound of rounds and time.
TEST_F(ApplyTest, RunsKilledWhileCopyingEndFullyOldOrFullyNew) {
    auto reset = [&] {
        bv_fs_remove_tree(inst.c_str());
        bv_fs_remove_tree(root.c_str());
        bv_fs_remove(starts.c_str());
        SetUp();
        // Files of a few MiB, so that a kill often lands inside a copy: replaced ones and new ones in
        // folders of their own.
        for (int i = 0; i < 4; i++) {
            std::string n = std::to_string(i);
            lc::put(inst + "/lib/big" + n + ".so", std::string(2 << 20, 'o'));
            lc::put(root + "/lib/big" + n + ".so", std::string(2 << 20, 'n'));
            lc::put(root + "/data" + n + "/part.bin", std::string(2 << 20, 'd'));
        }
    };
    auto snapshot = [&] {
        auto t = lc::tree(inst, true);
        t.erase("update/update.log");
        return t;
    };
    // Waits for the helper to list the package (its copies follow), then waits delay and kills it.
    auto kill_while_copying = [&](pid_t pid, int64_t delay_us, clk::time_point *copy_start) {
        for (int i = 0; i < 5000 && !lc::contains(log(), "ficheros del paquete"); i++) usleep(1000);
        *copy_start = clk::now();
        if (delay_us < 0) return;
        usleep(static_cast<useconds_t>(delay_us));
        kill(pid, SIGKILL);
    };
    // The next start; a helper that ended by itself restarted the launcher, whose clean-up goes first.
    // So did one killed after it applied everything, if the kill came after its restart: that
    // launcher's clean-up runs beside the test's and must be over before the tree is looked at.
    auto next_start = [&](const lc::run_result &run) {
        bool restarted = run.code == 0;
        if (restarted)
            EXPECT_FALSE(restarts().empty());
        else if (lc::contains(log(), "actualizacion aplicada"))
            restarted = !restarts().empty();
        if (restarted)
            for (int i = 0; i < 300 && lc::exists(inst + "/update/backup"); i++) usleep(10000);
        EXPECT_EQ(lc::run({inst + "/BVLauncher", "--prueba"}, env()).code, 1) << "no video driver";
    };

    reset();
    const auto old_tree = snapshot();
    clk::time_point copy_start;
    lc::run_result whole = apply({}, {}, [&](pid_t pid) { kill_while_copying(pid, -1, &copy_start); });
    ASSERT_EQ(whole.code, 0) << whole.err;
    const int64_t copy_us =
        std::chrono::duration_cast<std::chrono::microseconds>(clk::now() - copy_start).count();
    next_start(whole);
    const auto new_tree = snapshot();
    ASSERT_EQ(new_tree.count("data0/part.bin"), 1u);
    ASSERT_NE(new_tree, old_tree);

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int64_t> delay(0, std::max<int64_t>(copy_us, 1));
    int rounds = 0, half_done = 0;
    const auto until = clk::now() + std::chrono::seconds(20);
    while (rounds < 40 && (rounds < 8 || half_done < 3) && clk::now() < until) {
        SCOPED_TRACE("round " + std::to_string(rounds));
        reset();
        const int64_t d = delay(rng);
        lc::run_result killed = apply({}, {}, [&](pid_t pid) { kill_while_copying(pid, d, &copy_start); });
        for (const auto &e : snapshot())
            if (e.first.size() > 4 && e.first.compare(e.first.size() - 4, 4, ".new") == 0) {
                half_done++;
                break;
            }
        next_start(killed);
        const auto now = snapshot();
        const auto &want = now.count("data0") ? new_tree : old_tree;
        EXPECT_EQ(now, want) << "killed " << d << " us into the copies";
        rounds++;
    }
    EXPECT_GT(half_done, 0) << "no kill found a copy half-done in " << rounds << " rounds";
}

// A run killed inside its last saves (version.json, the installed list) leaves their temporary files
// beside them: the rollback removes those, and only those (a name of another form, a link, stays).
TEST_F(ApplyTest, RollbackRemovesTheTemporaryFilesOfInterruptedSaves) {
    lc::put(inst + "/update/backup/journal", "B brimvale\nB version.json\nB update/instalados.txt\n");
    lc::put(inst + "/update/backup/brimvale", "older game", 0755);
    lc::put(inst + "/version.json.new.y01KTh", "{\"game\":\"0.2.0\",\"pack\":3}\n");
    lc::put(inst + "/update/instalados.txt.new.SKKdED", "BVLauncher\n");
    lc::put(inst + "/version.json.new.keep", "not a save's");
    lc::put(outside + "/target", "theirs");
    ASSERT_EQ(symlink((outside + "/target").c_str(), (inst + "/version.json.new.L1nk00").c_str()), 0);
    lc::run_result r = lc::run({inst + "/BVLauncher", "--prueba"}, env());
    EXPECT_EQ(r.code, 1) << "no video driver";
    EXPECT_EQ(file_text(inst + "/brimvale"), "older game");
    EXPECT_FALSE(lc::exists(inst + "/version.json.new.y01KTh"));
    EXPECT_FALSE(lc::exists(inst + "/update/instalados.txt.new.SKKdED"));
    EXPECT_TRUE(lc::exists(inst + "/version.json.new.keep"));
    struct stat st;
    EXPECT_EQ(lstat((inst + "/version.json.new.L1nk00").c_str(), &st), 0);
    EXPECT_EQ(file_text(outside + "/target"), "theirs");
}

TEST_F(ApplyTest, CleanupLeavesTheFolderOfARunningHelperAlone) {
    // A launcher started from the install's update/aplicar is the helper's copy: nothing is removed.
    std::string aplicar = inst + "/update/aplicar";
    ASSERT_EQ(bv_fs_mkdirs(aplicar.c_str()), 1);
    ASSERT_EQ(bv_fs_copy(BV_TEST_LAUNCHER, (aplicar + "/BVLauncher").c_str()), 1);
    lc::put(inst + "/update/staging/brimvale", "staged", 0755);
    // The last line was cut short when the run stopped: it is not acted on.
    lc::put(inst + "/update/backup/journal", "B brimvale\nN readm");
    lc::put(inst + "/readm", "kept");
    lc::put(inst + "/update/backup/brimvale", "older game", 0755);
    auto before = lc::tree(inst, true);
    lc::run_result r = lc::run({aplicar + "/BVLauncher", "--prueba", "--carpeta", inst}, env());
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(lc::tree(inst, true), before);
    // From the installed launcher the journal is rolled back and the leftovers go; a download's
    // ".part" files stay for a resume.
    lc::put(inst + "/update/package.tar.gz.part", "half");
    r = lc::run({inst + "/BVLauncher", "--prueba"}, env());
    EXPECT_EQ(file_text(inst + "/brimvale"), "older game");
    EXPECT_EQ(file_text(inst + "/readm"), "kept");
    for (const char *gone : {"aplicar", "staging", "backup"})
        EXPECT_FALSE(lc::exists(inst + "/update/" + gone)) << gone;
    EXPECT_TRUE(lc::exists(inst + "/update/package.tar.gz.part"));
}

}  // namespace
