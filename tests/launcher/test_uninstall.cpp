// Uninstall: the confirmation and the real helper program in test mode, in a temporary HOME.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <signal.h>
#include <sys/wait.h>

#include <dirent.h>

#include <chrono>

#include "launcher/core/install_dir.h"
#include "launcher/core/install_lock.h"
#include "launcher/core/program_copy.h"
#include "launcher/core/process.h"
#include "launcher/core/shortcuts.h"
#include "launcher/core/uninstall.h"
#include "apply_support.h"
#include "lc_support.h"

namespace {

std::vector<std::string> helper_folders(const std::string &dir) {
    std::vector<std::string> out;
    if (DIR *d = opendir(dir.c_str())) {
        while (struct dirent *e = readdir(d))
            if (std::string(e->d_name).rfind("BVUninstall_", 0) == 0) out.push_back(e->d_name);
        closedir(d);
    }
    return out;
}

struct UninstallTest : ::testing::Test {
    lc::temp_home h;
    std::string inst, outside, errf;
    void SetUp() override {
        inst = h.root.at("games/Brimvale HD Remaster");
        outside = h.root.at("outside");
        errf = h.root.at("stderr.txt");
        lc::put(outside + "/canary.txt", "canary");
        bv_fs_mkdirs(inst.c_str());
        ASSERT_EQ(bv_fs_copy(BV_TEST_LAUNCHER, (inst + "/BVLauncher").c_str()), 1);
        lc::put(inst + "/brimvale", "game", 0755);
        lc::put(inst + "/icon.png", "png");
        lc::put(inst + "/lib/libx.so.1", "lib");
        lc::put(inst + "/LICENSES/x/a.txt", "a");
        lc::put(inst + "/version.json", "{\"game\":\"0.1.0\",\"pack\":null}\n");
        lc::put(inst + "/datos/bv.cue", "cue");
        lc::put(inst + "/datos_importando/track01.iso", "iso");
        lc::put(inst + "/datos_anterior/bv.cue", "old");
        lc::put(inst + "/packs/hd.bvp", "pack");
        lc::put(inst + "/update/update.log", "log");
        lc::put(inst + "/saves/slot1.sav", "save");
        list("BVLauncher\nLICENSES/x/a.txt\nbrimvale\nicon.png\nlib/libx.so.1\n");
        // The test mode's shortcuts and entry, and a real entry that must stay.
        std::string err;
        ASSERT_TRUE(RegisterUninstall(inst, "0.1.0", &err));
        g_opt.prueba = true;
        ASSERT_TRUE(CreateShortcuts(inst, true, true, &err));
        ASSERT_TRUE(RegisterUninstall(inst, "0.1.0", &err));
        g_opt.prueba = false;
    }
    void list(const std::string &text) { lc::put(inst + "/update/instalados.txt", text); }
    // No display: every box "cannot show"; the dummy video driver still starts.
    std::vector<std::string> env() {
        return {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=dummy", "LANG=C", "LANGUAGE="};
    }
    // Waits for the helper's report line and its folder to go.
    std::string wait_helper() {
        for (int i = 0; i < 1000; i++) {
            std::string e = file_text(errf);
            if (e.find("[desinstalar]") != std::string::npos && helper_folders(h.runtime).empty()) return e;
            usleep(10000);
        }
        return file_text(errf);
    }
    void expect_program_gone() {
        for (const char *n :
             {"BVLauncher", "brimvale", "icon.png", "version.json", "datos", "datos_importando",
              "datos_anterior", "packs", "update", "LICENSES", "lib", "_accesos_prueba"})
            EXPECT_FALSE(lc::exists(inst + "/" + n)) << n;
        EXPECT_FALSE(lc::exists(h.data + "/applications/BrimvaleHDRemaster_PRUEBA.desktop"));
        EXPECT_TRUE(lc::exists(h.data + "/applications/BrimvaleHDRemaster-Uninstall.desktop"))
            << "the real entry stays";
        EXPECT_EQ(file_text(outside + "/canary.txt"), "canary");
    }
};

TEST_F(UninstallTest, ConfirmationInTestModeKeepsTheSaves) {
    lc::run_result r =
        lc::run({inst + "/BVLauncher", "--desinstalar", "--prueba", "--carpeta", inst}, env(), "", errf);
    ASSERT_EQ(r.code, 0);
    std::string e = wait_helper();
    EXPECT_EQ(e,
              "[desinstalar] Brimvale HD Remaster was uninstalled. Your saves were kept in:\n" + inst + "\n");
    expect_program_gone();
    EXPECT_EQ(file_text(inst + "/saves/slot1.sav"), "save");
    EXPECT_TRUE(helper_folders(h.runtime).empty()) << "the helper removed its own folder";
    // The helper's log says what it was started with and what it did.
    std::string log = file_text(h.home + "/.local/state/brimvale/BVLauncher-desinstalar.log");
    EXPECT_NE(log.find("[launcher] BVLauncher " BV_GAME_VERSION " --desinstalar-ahora\n"), std::string::npos)
        << log;
    EXPECT_NE(log.find("[launcher] arguments: --desinstalar-ahora --carpeta \"" + inst + "\" --pid "),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("[desinstalar] Brimvale HD Remaster was uninstalled."), std::string::npos) << log;
}

// The helper's report says what was done: saves kept or deleted, files of the user's left, and an
// install folder that was a link removed with the folder it named.
TEST_F(UninstallTest, HelperTable) {
    struct row {
        const char *name;
        bool delete_saves;
        std::string extra_file;  // a file the user added
        bool linked;             // the install folder is a link to the real one
        bool folder_stays;
        std::string report;  // after "... was uninstalled."; <real> stands for the real folder
    };
    const std::vector<row> rows = {
        {"saves deleted, nothing left", true, "", false, false, " Your saves were deleted."},
        {"saves kept", false, "", false, true, " Your saves were kept in:\n<real>"},
        {"a user file keeps the folder", true, "mine.txt", false, true,
         " Your saves were deleted. Files of yours were left in:\n<real>"},
        {"linked folder, saves deleted", true, "", true, false,
         " Your saves were deleted. The install folder was a link to <real>: the link and the folder were "
         "removed."},
        {"linked folder, saves kept", false, "", true, true, " Your saves were kept in:\n<real>"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        SetUp();
        if (!r.extra_file.empty()) lc::put(inst + "/" + r.extra_file, "mine");
        std::string real = inst;
        if (r.linked) {
            real = h.root.at("elsewhere/Brimvale");
            bv_fs_mkdirs(h.root.at("elsewhere").c_str());
            ASSERT_EQ(rename(inst.c_str(), real.c_str()), 0);
            ASSERT_EQ(symlink(real.c_str(), inst.c_str()), 0);
            char *rp = realpath(real.c_str(), nullptr);
            ASSERT_NE(rp, nullptr);
            real = rp;
            std::free(rp);
        }
        // Started by hand from the install folder: it uninstalls, with no folder of its own to remove.
        std::vector<std::string> argv = {
            inst + "/BVLauncher", "--desinstalar-ahora", "--carpeta", inst, "--pid", "0", "--prueba"};
        if (r.delete_saves) argv.push_back("--borrar-partidas");
        lc::run_result res = lc::run(argv, env());
        EXPECT_EQ(res.code, 0);
        expect_program_gone();
        EXPECT_EQ(lc::exists(inst), r.folder_stays);
        EXPECT_EQ(lc::exists(real), r.folder_stays);
        EXPECT_EQ(lc::exists(real + "/saves"), !r.delete_saves);
        std::string want = r.report;
        if (size_t at = want.find("<real>"); at != std::string::npos)
            want.replace(at, 6, r.linked ? real : inst);
        EXPECT_EQ(res.err, "[desinstalar] Brimvale HD Remaster was uninstalled." + want + "\n");
        if (!r.extra_file.empty()) {
            EXPECT_EQ(file_text(inst + "/" + r.extra_file), "mine");
        }
        bv_fs_remove_tree(inst.c_str());
        bv_fs_remove_tree(h.root.at("elsewhere").c_str());
    }
}

TEST_F(UninstallTest, ListedNamesNeverReachOutside) {
    lc::put(outside + "/keep.txt", "keep");
    lc::put(h.root.at("games/other.txt"), "neighbour");
    lc::put(inst + "/update/x", "x");
    // LICENSES replaced by a link to a folder of the user's.
    bv_fs_remove_tree((inst + "/LICENSES").c_str());
    ASSERT_EQ(symlink(outside.c_str(), (inst + "/LICENSES").c_str()), 0);
    list("../other.txt\n" + outside +
         "/canary.txt\nLICENSES/keep.txt\nLICENSES/canary.txt\nupdate/../../other.txt\n"
         "brimvale\r\nBVLauncher\nicon.png\n");
    lc::run_result res = lc::run(
        {inst + "/BVLauncher", "--desinstalar-ahora", "--carpeta", inst, "--borrar-partidas", "--prueba"},
        env());
    EXPECT_EQ(res.code, 0);
    EXPECT_EQ(file_text(outside + "/keep.txt"), "keep");
    EXPECT_EQ(file_text(outside + "/canary.txt"), "canary");
    EXPECT_EQ(file_text(h.root.at("games/other.txt")), "neighbour");
    EXPECT_FALSE(lc::exists(inst)) << "the link went as a link, then the empty folder";
}

// The saves stay when they are kept, whatever the lists name: the installed-files list, a stopped
// install's marker and a stopped uninstall's, edited by hand or damaged, in any spelling of the path.
TEST_F(UninstallTest, KeptSavesStayWhateverAListNames) {
    const std::map<std::string, std::string> saves = {{"saves/BRIMVALE_01.bin", "slot"},
                                                      {"saves/BRIMVALE_01.dir", "dir"},
                                                      {"saves/slot1.sav", "save"},
                                                      {"saves/slot1.sav.new", "half"},
                                                      {"saves/sub/x.bin", "x"}};
    for (const auto &f : saves) lc::put(inst + "/" + f.first, f.second);
    list("BVLauncher\nbrimvale\nicon.png\nsaves/BRIMVALE_01.bin\n./saves/BRIMVALE_01.dir\nsaves//slot1.sav\n"
         "saves/sub/x.bin\nsaves/sub\nsaves\n");
    lc::put(inst + "/" BV_INSTALL_MARKER,
            std::string(kInstallMarkerHead) +
                "saves/BRIMVALE_01.bin\nsaves/BRIMVALE_01.dir\nsaves/slot1.sav\n");
    lc::put(inst + "/" BV_UNINSTALL_MARKER, std::string(kUninstallMarkerHead) + "saves/BRIMVALE_01.dir\n");
    lc::run_result r = lc::run(
        {inst + "/BVLauncher", "--desinstalar-ahora", "--carpeta", inst, "--pid", "0", "--prueba"}, env());
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(lc::contains(r.err, "Your saves were kept in:\n" + inst + "\n")) << r.err;
    expect_program_gone();
    std::map<std::string, std::string> left;
    for (const auto &e : lc::tree(inst, true))
        if (e.second != "dir") left[e.first] = e.second.substr(e.second.rfind(' ') + 1);
    EXPECT_EQ(left, (std::map<std::string, std::string>{{"saves/BRIMVALE_01.bin", "slot"},
                                                        {"saves/BRIMVALE_01.dir", "dir"},
                                                        {"saves/slot1.sav", "save"},
                                                        {"saves/slot1.sav.new", "half"},
                                                        {"saves/sub/x.bin", "x"}}));
}

// An uninstall killed part-way (a logout, a power cut) right after it removed one thing: the folder is
// recognised as a stopped uninstall (an install there is not put one folder deeper), and the uninstall
// run again finishes it, leaving only the saves and naming what it removed; or an install into the
// folder finishes it first and installs whole in the folder itself.
TEST_F(UninstallTest, AnUninstallStoppedPartWayIsFinished) {
    enum finish { kAgain, kConfirmation, kInstall };
    struct row {
        const char *killed_after;  // the last thing the first run removed
        finish by;                 // the helper run again, the uninstall asked for again, an install there
    };
    const std::vector<row> rows = {{"BVLauncher", kAgain},   {"brimvale", kAgain},
                                   {"version.json", kAgain}, {"datos", kAgain},
                                   {"update", kAgain},       {"version.json", kConfirmation},
                                   {"brimvale", kInstall},   {"datos_anterior", kInstall}};
    const std::string setup = h.root.at("setup");
    lc::put(setup + "/brimvale", "new game", 0755);
    lc::put(setup + "/BVLauncher", "new launcher", 0755);
    lc::put(setup + "/readme.txt", "en");
    for (const row &r : rows) {
        SCOPED_TRACE(std::string(r.killed_after) + " by " + std::to_string(r.by));
        SetUp();
        std::vector<std::string> fault = env();
        fault.insert(fault.end(), {lc::fault_preload(), "LC_FAULT_AT=kill-after-remove",
                                   std::string("LC_FAULT_PATH=") + r.killed_after});
        lc::run_result res = lc::run(
            {inst + "/BVLauncher", "--desinstalar-ahora", "--carpeta", inst, "--pid", "0", "--prueba"},
            fault);
        ASSERT_EQ(res.code, -1) << "the first run was not killed: " << res.err;
        ASSERT_FALSE(lc::exists(inst + "/" + r.killed_after));
        EXPECT_TRUE(IsStoppedUninstall(inst));
        EXPECT_EQ(ResolveInstallDir(inst), inst);
        // What the stopped run left besides the saves and its marker, which the next run names.
        std::string names;
        for (const auto &e : lc::tree(inst, true))
            if (e.first.find('/') == std::string::npos && e.first != "saves" &&
                e.first != BV_UNINSTALL_MARKER)
                names += (names.empty() ? "" : ", ") + e.first;
        ASSERT_FALSE(names.empty());
        const std::string note = "An uninstall that stopped part-way was finished; removed: " + names + ".";
        if (r.by == kInstall) {
            BvTask task;
            bv_task_init(&task);
            testing::internal::CaptureStderr();
            const bool ok = CopyProgramFilesFrom(setup, ResolveInstallDir(inst), &task);
            const std::string said = testing::internal::GetCapturedStderr();
            bv_task_free(&task);
            EXPECT_TRUE(ok);
            EXPECT_EQ(said, "[launcher] " + inst + ": " + note + "\n");
            std::map<std::string, std::string> t = lc::tree(inst);
            std::vector<std::string> top;
            for (const auto &e : t)
                if (e.first.find('/') == std::string::npos) top.push_back(e.first);
            EXPECT_EQ(top, (std::vector<std::string>{"BVLauncher", "brimvale", "packs", "readme.txt", "saves",
                                                     "version.json"}));
            EXPECT_EQ(file_text(inst + "/brimvale"), "new game");
            EXPECT_EQ(ReadInstalledList(inst),
                      (std::vector<std::string>{"BVLauncher", "brimvale", "readme.txt"}));
            EXPECT_FALSE(IsStoppedUninstall(inst));
        } else {
            if (r.by == kAgain) {
                res = lc::run(
                    {BV_TEST_LAUNCHER, "--desinstalar-ahora", "--carpeta", inst, "--pid", "0", "--prueba"},
                    env());
            } else {
                // The launcher of the setup (the installed one is gone) starts a helper of its own.
                res = lc::run({BV_TEST_LAUNCHER, "--desinstalar", "--prueba", "--carpeta", inst}, env(), "",
                              errf);
                ASSERT_EQ(res.code, 0) << res.err;
                res.err = wait_helper();
            }
            EXPECT_EQ(res.code, 0) << res.err;
            EXPECT_EQ(res.err,
                      "[desinstalar] " + note +
                          "\n[desinstalar] Brimvale HD Remaster was uninstalled. Your saves were kept "
                          "in:\n" +
                          inst + "\n");
            expect_program_gone();
            EXPECT_EQ(lc::tree(inst, true), (std::map<std::string, std::string>{
                                                {"saves", "dir"}, {"saves/slot1.sav", "file 644 save"}}));
        }
        bv_fs_remove_tree(inst.c_str());
    }
}

// An install after an uninstall that kept the saves goes into the same folder (not one deeper), where
// the saves and settings are as they were; with a file of the player's in the saves, or saves that
// cannot be read whole, the install goes one folder deeper and the player's folder is left as it is.
TEST_F(UninstallTest, AnInstallAfterKeptSavesGoesIntoTheSameFolder) {
    const std::string setup = h.root.at("setup");
    lc::put(setup + "/brimvale", "new game", 0755);
    ASSERT_EQ(bv_fs_copy(BV_TEST_LAUNCHER, (setup + "/BVLauncher").c_str()), 1);
    struct row {
        const char *name;
        bool players_file;  // the fixture's slot1.sav, a name the game never writes, stays in the saves
        bool unreadable;    // the listing of the saves breaks
    };
    const std::vector<row> rows = {{"the game's files in the saves", false, false},
                                   {"a file of the player's in the saves", true, false},
                                   {"the saves cannot be read whole", false, true}};
    for (const row &c : rows) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (!c.players_file) {
            ASSERT_EQ(bv_fs_remove((inst + "/saves/slot1.sav").c_str()), 1);
        }
        lc::put(inst + "/saves/BRIMVALE_01.bin", "slot");
        lc::put(inst + "/saves/BRIMVALE_01.dir", "record");
        lc::put(inst + "/saves/port.cfg", "settings");
        lc::run_result r =
            lc::run({inst + "/BVLauncher", "--desinstalar", "--prueba", "--carpeta", inst}, env(), "", errf);
        ASSERT_EQ(r.code, 0) << r.err;
        ASSERT_TRUE(lc::contains(wait_helper(), "Your saves were kept in:\n" + inst + "\n"));
        const std::map<std::string, std::string> kept = lc::tree(inst, true);
        ASSERT_EQ(kept.count("saves/BRIMVALE_01.bin"), 1u);
        for (const auto &e : kept)
            ASSERT_EQ(e.first.rfind("saves", 0), 0u) << "left beside the saves: " << e.first;

        std::vector<std::string> e = env();
        if (c.unreadable)
            e.insert(e.end(), {lc::fault_preload(), "LC_FAULT_AT=readdir",
                               "LC_FAULT_PATH=/Brimvale HD Remaster/saves", "LC_FAULT_ERRNO=5"});
        r = lc::run({setup + "/BVLauncher", "--auto", "--carpeta", inst}, e);
        EXPECT_EQ(r.code, 0) << r.err;
        const bool deeper = c.players_file || c.unreadable;
        const std::string where = deeper ? inst + "/Brimvale HD Remaster" : inst;
        EXPECT_TRUE(lc::contains(r.err, "[auto] carpeta: " + where + "\n")) << r.err;
        EXPECT_TRUE(IsInstalledDir(where));
        EXPECT_EQ(file_text(where + "/brimvale"), "new game");
        EXPECT_EQ(lc::exists(inst + "/Brimvale HD Remaster"), deeper);
        const std::map<std::string, std::string> now = lc::tree(inst, true);
        for (const auto &k : kept) {
            const auto at = now.find(k.first);
            EXPECT_TRUE(at != now.end() && at->second == k.second) << k.first;
        }
        if (!deeper) {
            // The installation's own uninstall keeps them again.
            r = lc::run(
                {inst + "/BVLauncher", "--desinstalar-ahora", "--carpeta", inst, "--pid", "0", "--prueba"},
                env());
            EXPECT_EQ(r.code, 0) << r.err;
            EXPECT_EQ(lc::tree(inst, true), kept);
        }
        bv_fs_remove_tree(inst.c_str());
    }
}

// The game still running from the installation: the helper says it waits, removes nothing meanwhile,
// and uninstalls once the game has ended; a game that is never closed (and no box to ask) leaves the
// installation whole, with a line that says so.
TEST_F(UninstallTest, TheHelperWaitsForTheGame) {
    const std::string exe = inst + "/brimvale";
    for (bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "the game is closed" : "the game stays open");
        SetUp();
        ASSERT_EQ(bv_fs_copy(BV_TEST_ECHO, exe.c_str()), 1);
        pid_t game = 0;
        std::string sleep_env = "BV_ECHO_SLEEP_MS=60000";
        std::string exe_arg = exe;
        char *argv[] = {exe_arg.data(), nullptr};
        char *envp[] = {sleep_env.data(), nullptr};
        ASSERT_EQ(posix_spawn(&game, exe.c_str(), nullptr, nullptr, argv, envp), 0);
        for (auto t0 = std::chrono::steady_clock::now();
             !IsGameRunning(inst) && std::chrono::steady_clock::now() - t0 < std::chrono::seconds(60);)
            usleep(10000);
        ASSERT_TRUE(IsGameRunning(inst));
        std::vector<std::string> e = env();
        e.push_back(closed ? "BV_TEST_PAUSA_MS=50" : "BV_TEST_PAUSA_MS=1");
        std::string seen;
        lc::run_result r = lc::run(
            {BV_TEST_LAUNCHER, "--desinstalar-ahora", "--carpeta", inst, "--pid", "0", "--prueba"}, e, "",
            errf, [&](pid_t) {
                if (!closed) return;
                for (int i = 0; i < 6000 && !lc::contains(file_text(errf), "waiting for it to end"); i++)
                    usleep(10000);
                seen = file_text(errf);
                EXPECT_TRUE(lc::exists(inst + "/version.json")) << "nothing removed while the game runs";
                EXPECT_TRUE(lc::exists(inst + "/datos/bv.cue"));
                kill(game, SIGKILL);
                waitpid(game, nullptr, 0);
            });
        const std::string waiting =
            "[desinstalar] the game is still running from this installation: waiting for it to end\n";
        if (closed) {
            EXPECT_EQ(r.code, 0) << r.err;
            EXPECT_EQ(seen, waiting);
            expect_program_gone();
        } else {
            kill(game, SIGKILL);
            waitpid(game, nullptr, 0);
            EXPECT_EQ(r.code, 3);
            // The box's own program may add lines of its own (no display to open).
            std::string said;
            for (const std::string &l : lc::lines_of(r.err))
                if (l.rfind("[desinstalar]", 0) == 0) said += l + "\n";
            EXPECT_EQ(said, waiting +
                                "[desinstalar] Nothing was uninstalled: the game is still running from " +
                                inst + "\n");
            EXPECT_TRUE(IsInstalledDir(inst));
            EXPECT_TRUE(lc::exists(inst + "/datos/bv.cue"));
            EXPECT_FALSE(IsStoppedUninstall(inst));
        }
    }
}

TEST_F(UninstallTest, DeleteListedNoFollow) {
    lc::put(inst + "/sub/f", "f");
    bv_fs_mkdirs((inst + "/emptydir").c_str());
    bv_fs_mkdirs((inst + "/full/dir").c_str());
    ASSERT_EQ(symlink(outside.c_str(), (inst + "/via").c_str()), 0);
    ASSERT_EQ(symlink((outside + "/canary.txt").c_str(), (inst + "/filelink").c_str()), 0);
    struct row {
        const char *name;
        std::string rel;
        bool deleted;
    };
    for (const row &r : std::vector<row>{{"file in a folder", "sub/f", true},
                                         {"empty folder", "emptydir", true},
                                         {"folder with content", "full", false},
                                         {"through a link", "via/canary.txt", false},
                                         {"a link itself", "filelink", true},
                                         {"dot-dot", "sub/../brimvale", false},
                                         {"absolute", outside + "/canary.txt", false},
                                         {"missing", "nope", false},
                                         {"empty", "", false}}) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(DeleteListedNoFollow(inst, r.rel), r.deleted);
    }
    EXPECT_EQ(file_text(outside + "/canary.txt"), "canary");
    EXPECT_TRUE(lc::exists(inst + "/full/dir"));
    EXPECT_TRUE(lc::exists(inst + "/brimvale"));
}

TEST_F(UninstallTest, ConfirmationRefusesWhileTheGameRuns) {
    pid_t pid = 0;
    std::string exe = inst + "/brimvale";
    bv_fs_copy(BV_TEST_ECHO, exe.c_str());
    std::string sleep_env = "BV_ECHO_SLEEP_MS=60000";
    char *argv[] = {exe.data(), nullptr};
    char *envp[] = {sleep_env.data(), nullptr};
    ASSERT_EQ(posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, envp), 0);
    // The game runs once its program has started from the installation (its name is set at the exec).
    for (auto t0 = std::chrono::steady_clock::now();
         !IsGameRunning(inst) && std::chrono::steady_clock::now() - t0 < std::chrono::seconds(60);)
        usleep(10000);
    if (!IsGameRunning(inst)) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        FAIL() << "the game never ran";
    }
    lc::run_result r = lc::run({inst + "/BVLauncher", "--desinstalar", "--prueba"}, env());
    EXPECT_EQ(r.code, 3) << "the launcher's own folder is the default";
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    EXPECT_TRUE(lc::exists(inst + "/brimvale"));
    EXPECT_TRUE(helper_folders(h.runtime).empty()) << "no helper was prepared";
    // Without a display the question cannot show outside test mode: nothing happens.
    r = lc::run({inst + "/BVLauncher", "--desinstalar", "--carpeta", inst}, env());
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(lc::exists(inst + "/version.json"));
}

// Another launcher at work on the installation: the confirmation prepares no helper and deletes
// nothing; a helper already started waits for that launcher, saying whom it waits for, and then
// uninstalls.
TEST_F(UninstallTest, AnotherLauncherAtWorkIsWaitedFor) {
    int other = open(InstallLock::PathFor(inst).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    ASSERT_EQ(write(other, "4242\n", 5), 5);
    lc::run_result r = lc::run({inst + "/BVLauncher", "--desinstalar", "--prueba", "--carpeta", inst}, env());
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_TRUE(lc::exists(inst + "/version.json"));
    EXPECT_TRUE(helper_folders(h.runtime).empty()) << "no helper was prepared";
    std::string waited;
    r = lc::run({inst + "/BVLauncher", "--desinstalar-ahora", "--carpeta", inst, "--pid", "0", "--prueba"},
                env(), "", errf, [&](pid_t) {
                    for (int i = 0; i < 500 && !lc::contains(file_text(errf), "waiting"); i++) usleep(10000);
                    usleep(200000);
                    waited = file_text(errf);
                    EXPECT_TRUE(lc::exists(inst + "/version.json")) << "nothing deleted while it waits";
                    close(other);
                });
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(lc::contains(waited, "[desinstalar] another launcher is installing or updating this "
                                     "installation (pid 4242): waiting for it to finish\n"))
        << waited;
    expect_program_gone();
}

// Another user's folder where this user's folder of installation locks goes: the confirmation
// prepares no helper, and a helper already started stops with 3 and the refusal, naming the folder and
// its owner; neither deletes anything.
TEST_F(UninstallTest, AnotherUsersLockFolderStopsIt) {
    const std::string folder = InstallLock::FolderPath();
    bv_fs_remove_tree(folder.c_str());
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0) << "making a folder of another user needs root";
    lc::run_result r = lc::run({inst + "/BVLauncher", "--desinstalar", "--prueba", "--carpeta", inst}, env());
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_TRUE(helper_folders(h.runtime).empty()) << "no helper was prepared";
    r = lc::run({inst + "/BVLauncher", "--desinstalar-ahora", "--carpeta", inst, "--pid", "0", "--prueba"},
                env());
    EXPECT_EQ(r.code, 3) << r.err;
    EXPECT_TRUE(lc::contains(r.err, "[desinstalar] the installation's lock cannot be taken: " + folder +
                                        " is a folder of user 65534 ("))
        << r.err;
    for (const char *n :
         {"BVLauncher", "brimvale", "version.json", "datos/bv.cue", "packs/hd.bvp", "saves/slot1.sav"})
        EXPECT_TRUE(lc::exists(inst + "/" + n)) << n << ": nothing deleted";
}

TEST_F(UninstallTest, HelperFolderIsPrivate) {
    std::string d = MakeHelperFolder();
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d.rfind(h.runtime + "/BVUninstall_", 0), 0u);
    struct stat st;
    ASSERT_EQ(lstat(d.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, geteuid());
    std::string d2 = MakeHelperFolder();
    EXPECT_NE(d, d2) << "a fresh name each time";
    bv_fs_remove_tree(d.c_str());
    bv_fs_remove_tree(d2.c_str());
    // Without a runtime folder, TMPDIR.
    h.set("XDG_RUNTIME_DIR", h.root.at("missing"));
    std::string tmp = h.root.at("tmp");
    bv_fs_mkdirs(tmp.c_str());
    h.set("TMPDIR", tmp);
    d = MakeHelperFolder();
    EXPECT_EQ(d.rfind(tmp + "/BVUninstall_", 0), 0u);
    bv_fs_remove_tree(d.c_str());
}

}  // namespace

namespace {

// The report goes to the log and into a box: a folder's control bytes and bytes that are not UTF-8 are
// shown escaped there; its own line break stays.
TEST(UninstallReportText, PathsAreShownEscaped) {
    lc::temp_home h;
    std::string folder = h.root.at("games/Brim\x1b[2J\xff");
    lc::put(folder + "/saves/x.bin", "save");
    std::string shown = h.root.path + "/games/Brim\\x1B[2J\\xFF";
    EXPECT_EQ(UninstallReport(folder, "", false),
              "Brimvale HD Remaster was uninstalled. Your saves were kept in:\n" + shown);
    bv_fs_remove_tree(folder.c_str());
    EXPECT_EQ(UninstallReport(folder, h.root.at("t\x07"), false),
              "Brimvale HD Remaster was uninstalled. The install folder was a link to " + h.root.path +
                  "/t\\x07: the link and the folder were removed.");
}

}  // namespace
