// The unattended mode with the real launcher program in a temporary HOME against the loopback
// server: every exit code with its lines, the progress lines of a step, and the update check that
// hands a newer build to the helper.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "apply_support.h"
#include "common/long_path.h"
#include "launcher/core/install_lock.h"
#include "launcher/launcher.h"
#include "tests/hd/pack_writer.h"
#include "update/bv_net.h"
#include "update_support.h"

namespace {

std::string hex(const uint8_t *b, size_t n) {
    static const char *d = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; i++) s += d[b[i] >> 4], s += d[b[i] & 15];
    return s;
}

struct AutoTest : ::testing::Test {
    lc::temp_home h;
    test_world *w = nullptr;
    std::string setup, sub, base, starts;
    void SetUp() override {
        w = &world();
        setup = h.root.at("setup");
        ASSERT_EQ(bv_fs_mkdirs(setup.c_str()), 1);
        ASSERT_EQ(bv_fs_copy(BV_TEST_LAUNCHER, (setup + "/BVLauncher").c_str()), 1);
        lc::put(setup + "/brimvale", "game", 0755);
        lc::put(setup + "/readme.txt", "notes");
        sub = std::string("/auto_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        bv_fs_mkdirs((w->https1.root + sub).c_str());
        base = w->https1.url(sub + "/");
        starts = h.root.at("starts.txt");
    }
    std::vector<std::string> env(const std::vector<std::string> &more = {}) {
        // A launcher window restarted after an update finds no video driver and ends at once.
        std::vector<std::string> e = {"DISPLAY=",
                                      "WAYLAND_DISPLAY=",
                                      "SDL_VIDEODRIVER=none_such",
                                      "LANG=C",
                                      "LANGUAGE=",
                                      "APPIMAGE=",
                                      "BV_TEST_PAUSA_MS=3",
                                      "BV_TEST_START_LOG=" + starts,
                                      "BV_TEST_UPDATE_KEY=" + hex(w->key_x, 32) + hex(w->key_y, 32)};
        e.insert(e.end(), more.begin(), more.end());
        return e;
    }
    lc::run_result launcher(const std::vector<std::string> &args, const std::vector<std::string> &more = {}) {
        std::vector<std::string> argv = {setup + "/BVLauncher"};
        argv.insert(argv.end(), args.begin(), args.end());
        return lc::run(argv, env(more));
    }
    void publish(const std::string &name, const std::string &text) {
        write_file(w->https1.root + sub + "/" + name, text);
        write_file(w->https1.root + sub + "/" + name + ".sig", openssl_sign_hex(text));
    }
    std::string serve(const std::string &name, const std::string &bytes) {
        write_file(w->https1.root + sub + "/" + name, bytes);
        return w->https1.url(sub + "/" + name);
    }
    void latest(const std::string &version, const std::string &url, const std::string &bytes,
                bool linux = true) {
        std::string e = "{\"url\":\"" + url + "\",\"sha256\":\"" + sha256_hex(bytes) +
                        "\",\"size\":" + std::to_string(bytes.size()) + "}";
        publish("latest.json", "{\"schema\":1,\"version\":\"" + version + "\",\"platforms\":{\"" +
                                   (linux ? "linux64" : "win64") + "\":" + e + "}}");
    }
    void pack_json(int version, const std::string &bytes, const std::string &sha) {
        std::string url = serve("hd.bvp", bytes);
        std::string part = "{\"url\":\"" + url + "\",\"sha256\":\"" + sha +
                           "\",\"size\":" + std::to_string(bytes.size()) + "}";
        publish("pack.json", "{\"schema\":1,\"version\":" + std::to_string(version) +
                                 ",\"file\":\"hd.bvp\",\"sha256\":\"" + sha +
                                 "\",\"size\":" + std::to_string(bytes.size()) +
                                 ",\"min_game\":\"\",\"parts\":[" + part + "]}");
    }
    std::vector<std::string> auto_lines(const std::string &err) {
        std::vector<std::string> out;
        for (const std::string &l : lc::lines_of(err))
            if (l.rfind("[auto]", 0) == 0) out.push_back(l);
        return out;
    }
};

TEST_F(AutoTest, InstallIntoTheDefaultFolder) {
    lc::run_result r = launcher({"--auto"});
    std::string dir = h.data + "/Brimvale HD Remaster";
    EXPECT_EQ(r.code, 0) << r.err;
    std::vector<std::string> l = auto_lines(r.err);
    ASSERT_GE(l.size(), 2u) << r.err;
    EXPECT_EQ(l.front(), "[auto] carpeta: " + dir);
    EXPECT_EQ(l.back(), "[auto] fin: 0");
    EXPECT_TRUE(lc::contains(r.err, "[auto] programa: "));
    EXPECT_EQ(file_text(dir + "/brimvale"), "game");
    EXPECT_EQ(file_text(dir + "/version.json"), "{\"game\":\"0.1.0\",\"pack\":null}\n");
    EXPECT_TRUE(lc::exists(h.data + "/applications/Brimvale HD Remaster.desktop"));
    EXPECT_TRUE(lc::contains(file_text(h.data + "/applications/BrimvaleHDRemaster-Uninstall.desktop"),
                             "X-BV-DisplayVersion=0.1.0"));
}

// A disc replacement stopped after the exchange leaves the earlier disc in datos_importando: the next
// install run removes it with one line (and the run after says nothing), but not while an import of
// another program holds that folder; the disc in use stays.
TEST_F(AutoTest, WhatAStoppedDiscImportLeftGoesAtTheNextRun) {
    const std::string inst = h.root.at("i"), tmp = inst + "/datos_importando";
    lc::put(inst + "/brimvale", "g", 0755);
    lc::put(inst + "/version.json", "{\"game\":\"0.1.0\",\"pack\":null}\n");
    lc::put(inst + "/datos/bv.cue", "new disc");
    lc::put(tmp + "/bv.cue", "earlier disc");
    lc::put(tmp + "/track01.iso", std::string(300000, 'o'));
    const std::string line =
        "[disc] removed " + tmp + " (0.3 MB), left by an import that was stopped before it ended";
    int held = bv_fs_lock_folder(tmp.c_str());
    ASSERT_GE(held, 0);
    lc::run_result r = launcher({"--auto", "--carpeta", inst});
    bv_fs_unlock_folder(held);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_FALSE(lc::contains(r.err, "[disc] removed")) << r.err;
    EXPECT_EQ(file_text(tmp + "/bv.cue"), "earlier disc") << "an import at work keeps its folder";
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        r = launcher({"--auto", "--carpeta", inst});
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(lc::contains(r.err, line), run == 0) << r.err;
        EXPECT_FALSE(lc::exists(tmp));
        EXPECT_EQ(file_text(inst + "/datos/bv.cue"), "new disc");
    }
}

// The install folder's length is checked before anything is made: a folder the game could not hold
// is refused with its length and the limit, and no folder on its way is made (a path over PATH_MAX
// too); a folder at the limit installs.
TEST_F(AutoTest, AFolderTooLongForTheGameIsRefusedBeforeAnythingIsMade) {
    struct row {
        const char *name;
        size_t length;
        int code;
    };
    const std::vector<row> rows = {
        {"one byte over the limit", BV_INSTALL_DIR_MAX + 1, 10},
        {"over PATH_MAX", 5000, 10},
        {"at the limit", BV_INSTALL_DIR_MAX, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        const std::string dir = long_path(h.root.at("deep"), r.length, false);
        ASSERT_EQ(dir.size(), r.length);
        lc::run_result res = launcher({"--auto", "--carpeta", dir});
        EXPECT_EQ(res.code, r.code) << res.err;
        if (r.code != 0) {
            EXPECT_TRUE(lc::contains(res.err, "[auto] carpeta: ERROR The folder's path is " +
                                                  std::to_string(r.length) +
                                                  " bytes long, and the limit is 2048: choose a folder "
                                                  "with a shorter path.\n"))
                << res.err;
            EXPECT_FALSE(lc::exists(h.root.at("deep"))) << "a folder was made";
        } else {
            EXPECT_EQ(file_text(dir + "/brimvale"), "game");
            EXPECT_TRUE(IsInstalledDir(dir));
        }
    }
}

// The built game installed in a folder at the length limit finds itself there: --version reads the
// installation's version.json, a disc that cannot be used names this installation's launcher (from
// another working folder too), and a start finds the imported disc and moves the pending pack into
// place with its version recorded.
TEST_F(AutoTest, TheGameInAFolderAtTheLimitFindsItsFiles) {
    ASSERT_EQ(
        bv_fs_copy((std::string(BV_TEST_PROGRAM_DIR) + "/brimvale").c_str(), (setup + "/brimvale").c_str()),
        1);
    const std::string dir = long_path(h.root.at("deep"), BV_INSTALL_DIR_MAX, false);
    ASSERT_EQ(dir.size(), BV_INSTALL_DIR_MAX);
    lc::run_result r = launcher({"--auto", "--carpeta", dir});
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_TRUE(lc::put(dir + "/version.json", "{\"game\":\"0.1.7\",\"pack\":2}\n"));
    const std::string elsewhere = h.home;
    const std::vector<std::string> game_env = {"LANG=C", "BV_NODIALOGS=1", "SDL_VIDEODRIVER=offscreen",
                                               "BV_PACK=", "XDG_STATE_HOME=" + h.root.at("state")};
    std::vector<std::string> game_env_dummy = game_env;
    game_env_dummy.push_back("SDL_VIDEODRIVER=dummy");
    r = lc::run({"/bin/sh", "-c", "exec \"$0\" --version >&2", dir + "/brimvale"}, game_env, elsewhere);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "brimvale 0.1.7\n");

    // The menu entry the install made, or without it the launcher in this folder.
    for (const std::string &data : {h.data, h.root.at("no-entries")}) {
        SCOPED_TRACE(data);
        std::vector<std::string> e = game_env;
        e.push_back("XDG_DATA_HOME=" + data);
        r = lc::run({dir + "/brimvale", "--disc", h.root.at("none.cue")}, e, elsewhere);
        EXPECT_EQ(r.code, 1) << r.err;
        const std::string hint = data == h.data
                                     ? "the \"Brimvale HD Remaster\" entry of your applications menu"
                                     : "BVLauncher in " + dir;
        EXPECT_TRUE(lc::contains(r.err, "or import it with " + hint + "\n")) << r.err;
    }

    // An imported disc of the supported one's size and name with a kernel file (the check of an imported
    // disc reads no more), and a pending pack newer than the installed one. Without a renderer (the
    // dummy video driver) the start ends after the pack's set-up.
    const std::string image = dir + "/datos/track01.iso";
    ASSERT_TRUE(lc::put(dir + "/datos/bv.cue",
                        "FILE \"track01.iso\" BINARY\n  TRACK 01 MODE1/2048\n    INDEX 01 "
                        "00:00:00\n"));
    std::string sectors(19 * 2048, '\0');
    sectors.replace(0, 31, "KELDAR SYSTEM  QT-40712  V1.002");
    char *pvd = &sectors[16 * 2048];
    std::memcpy(pvd,
                "\x01"
                "CD001",
                6);
    pvd[156] = 34;                       // the root folder's record
    pvd[156 + 2] = 18;                   // at sector 18
    pvd[156 + 10 + 1] = 2048 >> 8;       // 2,048 bytes long
    char *kernel = &sectors[18 * 2048];  // its one entry
    kernel[0] = 33 + 11 + 1;
    kernel[2] = 17;  // at sector 17
    kernel[10] = 4;  // 4 bytes long
    kernel[32] = 11;
    std::memcpy(kernel + 33, "0KRNL.BIN;1", 11);
    sectors.replace(17 * 2048, 4, "krnl");
    ASSERT_TRUE(lc::put(image, sectors));
    ASSERT_EQ(truncate(image.c_str(), 32934 * 2048), 0);
    const std::string old_pack = tw_bytes(tw_build({{"a", random_bytes(500, 1), false}}, 2));
    const std::string new_pack = tw_bytes(tw_build({{"a", random_bytes(500, 2), false}}, 6));
    ASSERT_TRUE(lc::put(dir + "/packs/hd.bvp", old_pack));
    ASSERT_TRUE(lc::put(dir + "/packs/hd_nuevo.bvp", new_pack));
    r = lc::run({"/usr/bin/timeout", "-s", "KILL", "120", dir + "/brimvale"}, game_env_dummy, dir);
    EXPECT_TRUE(lc::contains(r.err, "[hle] disc: " + dir + "/datos/bv.cue (the imported disc)\n")) << r.err;
    EXPECT_TRUE(lc::contains(r.err, "[bvpack] new pack moved into place\n[bvpack] " + dir +
                                        "/packs/hd.bvp: HD pack v6, 1 files (no sprites)\n"))
        << r.err;
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_TRUE(lc::contains(r.err, "[hle] no renderer could start")) << r.err;
    EXPECT_EQ(file_text(dir + "/packs/hd.bvp"), new_pack);
    EXPECT_FALSE(lc::exists(dir + "/packs/hd_nuevo.bvp"));
    EXPECT_EQ(file_text(dir + "/version.json"), "{\"game\":\"0.1.7\",\"pack\":6}\n");
}

// Another local user cannot switch the installation's lock off. An empty file of another user at the
// name earlier builds lock in /tmp (anyone can work out that name): two installs at once still
// exclude each other, the second stopping with 3 and naming the first. Another user's folder where
// this user's folder of locks goes: the install and the update check stop with 3, naming it and its
// owner, make nothing and ask the server nothing.
TEST_F(AutoTest, AnotherUsersFileNeverLetsTwoInstallsRunAtOnce) {
    const std::string inst = h.root.at("inst"), planted = InstallLock::OlderPathFor(inst);
    ASSERT_TRUE(lc::put(planted, ""));
    ASSERT_EQ(chown(planted.c_str(), 65534, 65534), 0) << "making a file of another user needs root";
    const struct passwd *pw = getpwuid(65534);
    ASSERT_NE(pw, nullptr) << "no user 65534 on this machine";
    // The first install's pack comes slowly: it is at work while the second starts.
    const std::string pack = tw_bytes(tw_build({{"a", random_bytes(5000, 4), false}}, 3));
    const std::string sha = sha256_hex(pack);
    const std::string part = "{\"url\":\"" + serve("hd.bvp", pack) + "?chunk_delay_ms=60000\",\"sha256\":\"" +
                             sha + "\",\"size\":" + std::to_string(pack.size()) + "}";
    publish("pack.json", "{\"schema\":1,\"version\":3,\"file\":\"hd.bvp\",\"sha256\":\"" + sha +
                             "\",\"size\":" + std::to_string(pack.size()) + ",\"min_game\":\"\",\"parts\":[" +
                             part + "]}");
    w->https1.clear_log();
    const std::string first_err = h.root.at("first.err");
    const pid_t first =
        lc::spawn({setup + "/BVLauncher", "--auto", "--carpeta", inst, "--pack-servidor", "--base-url", base},
                  env(), "", first_err);
    ASSERT_GT(first, 0);
    auto downloading = [&] {
        for (const std::string &l : w->https1.log_lines())
            if (lc::contains(l, "hd.bvp")) return true;
        return false;
    };
    for (int i = 0; i < 3000 && !downloading(); i++) usleep(10000);
    const bool at_work = downloading();
    lc::run_result second = launcher({"--auto", "--carpeta", inst, "--base-url", base});
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    ASSERT_TRUE(at_work) << file_text(first_err);
    EXPECT_EQ(second.code, 3) << second.err;
    std::vector<std::string> l = auto_lines(second.err);
    EXPECT_NE(
        std::find(l.begin(), l.end(),
                  "[auto] carpeta: ERROR another launcher is installing or updating this installation (pid " +
                      std::to_string(first) + ")"),
        l.end())
        << second.err;
    EXPECT_FALSE(lc::contains(file_text(first_err) + second.err, "going on without it"))
        << file_text(first_err) << second.err;
    EXPECT_EQ(file_text(planted), "") << "another user's file is left alone";

    const std::string folder = InstallLock::FolderPath();
    bv_fs_remove_tree(folder.c_str());
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
    const std::string refusal =
        "the installation's lock cannot be taken: " + folder + " is a folder of user 65534 (" + pw->pw_name +
        "), not a folder of this user's own; nothing is done, as with it another user "
        "could have two launchers work on this installation at once (have it removed "
        "and try again)";
    const std::string fresh = h.root.at("fresh");
    lc::run_result r = launcher({"--auto", "--carpeta", fresh, "--base-url", base});
    EXPECT_EQ(r.code, 3) << r.err;
    l = auto_lines(r.err);
    EXPECT_NE(std::find(l.begin(), l.end(), "[auto] carpeta: ERROR " + refusal), l.end()) << r.err;
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l.back(), "[auto] fin: 3");
    EXPECT_FALSE(lc::exists(fresh)) << "nothing made";
    const std::string installed = h.root.at("installed");
    lc::put(installed + "/brimvale", "g", 0755);
    lc::put(installed + "/version.json", "{\"game\":\"0.1.0\"}");
    latest("0.3.0", serve("p.tar.gz", "x"), "x");
    w->https1.clear_log();
    r = launcher({"--auto-actualizar", "--carpeta", installed, "--base-url", base});
    EXPECT_EQ(r.code, 3) << r.err;
    EXPECT_EQ(auto_lines(r.err), std::vector<std::string>{"[auto] " + refusal}) << r.err;
    EXPECT_TRUE(w->https1.log_lines().empty()) << "the server was not asked";
    struct stat st;
    ASSERT_EQ(lstat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u) << "left as it was";
}

// Two launchers on one installation: while another holds the installation's lock the install stops
// before it makes anything, and the update check before it asks the server, both with 3 and the
// other's process id; once that one has ended (its file left behind) the install runs.
TEST_F(AutoTest, ASecondLauncherOnTheSameInstallationStops) {
    const std::string inst = h.root.at("i");
    int other = open(InstallLock::PathFor(inst).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    ASSERT_EQ(write(other, "4242\n", 5), 5);
    const std::string busy = "another launcher is installing or updating this installation (pid 4242)";
    // The second launcher started in the same session, from cron or ssh (no runtime folder), or with
    // a runtime folder that is a regular file: the same lock.
    lc::put(h.root.at("plain"), "x");
    const std::vector<std::vector<std::string>> envs = {
        {}, {"XDG_RUNTIME_DIR="}, {"XDG_RUNTIME_DIR=" + h.root.at("plain")}};
    for (const std::vector<std::string> &more : envs) {
        SCOPED_TRACE(more.empty() ? "the same environment" : more[0]);
        for (const std::string &spelled : {inst, inst + "/"}) {
            lc::run_result r = launcher({"--auto", "--carpeta", spelled, "--base-url", base}, more);
            EXPECT_EQ(r.code, 3) << r.err;
            std::vector<std::string> l = auto_lines(r.err);
            EXPECT_NE(std::find(l.begin(), l.end(), "[auto] carpeta: ERROR " + busy), l.end()) << r.err;
            ASSERT_FALSE(l.empty());
            EXPECT_EQ(l.back(), "[auto] fin: 3");
            EXPECT_FALSE(lc::exists(inst)) << "nothing made";
        }
    }
    lc::put(inst + "/brimvale", "g", 0755);
    lc::put(inst + "/version.json", "{\"game\":\"0.1.0\"}");
    for (const std::vector<std::string> &more : envs) {
        SCOPED_TRACE(more.empty() ? "the same environment" : more[0]);
        w->https1.clear_log();
        lc::run_result r = launcher({"--auto-actualizar", "--carpeta", inst, "--base-url", base}, more);
        EXPECT_EQ(r.code, 3) << r.err;
        EXPECT_TRUE(lc::contains(r.err, "[auto] " + busy + "\n")) << r.err;
        EXPECT_TRUE(w->https1.log_lines().empty()) << "the server was not asked";
    }
    lc::run_result r;
    close(other);
    bv_fs_remove_tree(inst.c_str());
    r = launcher({"--auto", "--carpeta", inst, "--base-url", base});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(file_text(inst + "/brimvale"), "game");
}

// Two update checks at once, one from a session and one from cron (no runtime folder): while the
// first downloads the new build, the second stops with 3 and names the first launcher.
TEST_F(AutoTest, TwoUpdateChecksAtOnceNameTheLauncherAtWork) {
    const std::string inst = h.root.at("inst");
    ASSERT_EQ(bv_fs_mkdirs(inst.c_str()), 1);
    ASSERT_EQ(bv_fs_copy(BV_TEST_LAUNCHER, (inst + "/BVLauncher").c_str()), 1);
    lc::put(inst + "/brimvale", "old", 0755);
    lc::put(inst + "/version.json", "{\"game\":\"0.2.0\",\"pack\":null}\n");
    lc::put(h.root.at("src/brimvale"), "new", 0755);
    const std::string pkg = h.root.at("p.tar.gz");
    ASSERT_EQ(run_program({BV_TEST_TAR, "czf", pkg, "-C", h.root.at("src"), "."}), 0);
    const std::string bytes = file_text(pkg);
    // The first download of the package waits a minute before its bytes; a later one does not.
    latest("0.3.0", serve("p.tar.gz", bytes) + "?chunk_delay_ms=60000&slow_first=1", bytes);
    w->https1.clear_log();
    const std::string first_err = h.root.at("first.err");
    std::vector<std::string> argv = {
        setup + "/BVLauncher", "--auto-actualizar", "--carpeta", inst, "--base-url", base};
    const pid_t first = lc::spawn(argv, env(), "", first_err);
    ASSERT_GT(first, 0);
    auto downloading = [&] {
        for (const std::string &l : w->https1.log_lines())
            if (lc::contains(l, "p.tar.gz")) return true;
        return false;
    };
    for (int i = 0; i < 1000 && !downloading(); i++) usleep(10000);
    ASSERT_TRUE(downloading()) << file_text(first_err);
    lc::run_result second =
        launcher({"--auto-actualizar", "--carpeta", inst, "--base-url", base}, {"XDG_RUNTIME_DIR="});
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    EXPECT_EQ(second.code, 3) << second.err;
    EXPECT_EQ(
        auto_lines(second.err),
        std::vector<std::string>{"[auto] another launcher is installing or updating this installation (pid " +
                                 std::to_string(first) + ")"})
        << second.err;
}

// An update check while the helper of an earlier update still applies it (it holds the update
// folder): the check stops with 3, names that process and asks the server nothing.
TEST_F(AutoTest, AnUpdateCheckWhileAHelperAppliesOneStops) {
    const std::string inst = h.root.at("inst");
    lc::put(inst + "/brimvale", "old", 0755);
    lc::put(inst + "/version.json", "{\"game\":\"0.2.0\",\"pack\":null}\n");
    lc::put(inst + "/update/staging/root/brimvale", "the helper's new build", 0755);
    latest("0.3.0", serve("p.tar.gz", "x"), "x");
    int helper = open((inst + "/update").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(helper, 0);
    ASSERT_EQ(flock(helper, LOCK_EX | LOCK_NB), 0);
    const auto before = lc::tree(inst, true);
    w->https1.clear_log();
    lc::run_result r = launcher({"--auto-actualizar", "--carpeta", inst, "--base-url", base});
    close(helper);
    EXPECT_EQ(r.code, 3) << r.err;
    EXPECT_EQ(
        auto_lines(r.err),
        std::vector<std::string>{"[auto] another launcher is applying an update to this installation (pid " +
                                 std::to_string(getpid()) + ")"})
        << r.err;
    EXPECT_TRUE(w->https1.log_lines().empty()) << "the server was not asked";
    EXPECT_EQ(lc::tree(inst, true), before);
}

// An installation lock that cannot be taken (a folder at its file's name, a file system that cannot
// lock): the install runs, and one line says it went without the lock, and why.
TEST_F(AutoTest, AnInstallWithoutItsLockSaysSoInOneLine) {
    struct row {
        const char *name;
        bool folder;
        std::vector<std::string> env;
        const char *cause;
    };
    const std::vector<row> rows = {
        {"a folder at the name", true, {}, "Is a directory"},
        {"no locks on the file system",
         false,
         {lc::fault_preload(), "LC_FAULT_PATH=.lock", "LC_FAULT_AT=flock",
          "LC_FAULT_ERRNO=" + std::to_string(ENOLCK), "LC_FAULT_TIMES=100"},
         "No locks available"},
    };
    for (const row &rw : rows) {
        SCOPED_TRACE(rw.name);
        const std::string inst = h.root.at(std::string("inst ") + rw.name);
        const std::string place = InstallLock::PathFor(inst);
        if (rw.folder) {
            ASSERT_EQ(bv_fs_mkdirs(place.c_str()), 1);
        }
        lc::run_result r = launcher({"--auto", "--carpeta", inst, "--base-url", base}, rw.env);
        EXPECT_EQ(r.code, 0) << r.err;
        const std::string line = "[auto] the installation's lock cannot be taken (" + place + ": " +
                                 rw.cause + "): going on without it";
        std::vector<std::string> l = lc::lines_of(r.err);
        EXPECT_EQ(std::count(l.begin(), l.end(), line), 1) << r.err;
        EXPECT_EQ(file_text(inst + "/brimvale"), "game");
        bv_fs_remove_tree((h.data + "/applications").c_str());
    }
}

// A setup whose files cannot all be listed (a folder another user shares at mode 0311, a damaged
// disk): the install fails with the folder and the cause, leaves no folder and no desktop entries, and
// once the setup can be read the install goes into the folder asked for.
TEST_F(AutoTest, ASetupThatCannotBeListedFailsAndLeavesNothing) {
    lc::put(setup + "/lib/libx.so.1", "lib");
    struct row {
        const char *name;
        const char *at;
        std::string folder;
        int err;
    };
    const std::vector<row> rows = {
        {"the setup folder cannot be opened", "opendir", setup, EACCES},
        {"its listing breaks", "readdir", setup, EIO},
        {"lib cannot be listed", "readdir", setup + "/lib", EIO},
    };
    const std::string inst = h.root.at("games/Brimvale");
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        lc::run_result res = launcher({"--auto", "--carpeta", inst},
                                      {lc::fault_preload(), std::string("LC_FAULT_AT=") + r.at,
                                       "LC_FAULT_PATH=" + r.folder.substr(h.root.path.size()),
                                       "LC_FAULT_ERRNO=" + std::to_string(r.err), "LC_FAULT_TIMES=100"});
        EXPECT_EQ(res.code, 10) << res.err;
        std::vector<std::string> l = auto_lines(res.err);
        EXPECT_TRUE(lc::contains(res.err, "[auto] programa: ERROR the setup's files cannot be read in " +
                                              r.folder + ": " + std::strerror(r.err) + "\n"))
            << res.err;
        ASSERT_FALSE(l.empty());
        EXPECT_EQ(l.back(), "[auto] fin: 10");
        EXPECT_FALSE(lc::exists(h.root.at("games"))) << "the run left a folder";
        EXPECT_FALSE(lc::exists(h.data + "/applications/Brimvale HD Remaster.desktop"));
    }
    lc::run_result res = launcher({"--auto", "--carpeta", inst});
    EXPECT_EQ(res.code, 0) << res.err;
    EXPECT_EQ(file_text(inst + "/brimvale"), "game");
    EXPECT_EQ(file_text(inst + "/lib/libx.so.1"), "lib");
}

TEST_F(AutoTest, ExitCodes) {
    std::string good_pack = tw_bytes(tw_build({{"a", random_bytes(5000, 4), false}}, 3));
    lc::put(h.root.at("bad.bvp"), "not a pack");
    lc::put(h.root.at("header.bvp"), good_pack.substr(0, 96));  // a pack header, no index in the file
    lc::put(h.root.at("sheet.txt"), "not a sheet");
    lc::put(h.root.at("disc/bad.cue"),
            "FILE \"t.bin\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n");
    lc::put(h.root.at("disc/t.bin"), std::string(2352 * 40, '\0'));
    lc::put(h.root.at("plain/readme.txt"), "x");
    struct row {
        const char *name;
        std::function<void(AutoTest *)> prepare;
        std::vector<std::string> args;
        int code;
        std::vector<std::string> lines;  // lines that must be among the "[auto]" lines
        bool closing;                    // the "[auto] fin: N" line ends the output
    };
    std::string inst = h.root.at("i");
    const std::vector<row> rows = {
        {"not an installation",
         nullptr,
         {"--auto-actualizar", "--carpeta", h.root.at("plain")},
         2,
         {"[auto] " + h.root.at("plain") + " no es una instalacion"},
         false},
        {"no game beside the launcher",
         [](AutoTest *t) { unlink((t->setup + "/brimvale").c_str()); },
         {"--auto", "--carpeta", inst},
         10,
         {"[auto] programa: ERROR brimvale is missing next to the setup (unpack the whole package)"},
         true},
        {"a disc that is not a sheet",
         nullptr,
         {"--auto", "--carpeta", inst, "--disco", h.root.at("sheet.txt")},
         20,
         {"[auto] disco: ERROR import", "[auto] disco: codigo -6"},
         true},
        {"a sheet that cannot be opened",
         nullptr,
         {"--auto", "--carpeta", inst, "--disco", h.root.at("none.cue")},
         20,
         {"[auto] disco: codigo -1"},
         true},
        {"another disc",
         nullptr,
         {"--auto", "--carpeta", inst, "--disco", h.root.at("disc/bad.cue")},
         20,
         {"[auto] disco: codigo -2"},
         true},
        {"a local file that is no pack",
         nullptr,
         {"--auto", "--carpeta", inst, "--pack-local", h.root.at("bad.bvp")},
         30,
         {"[auto] pack local: ERROR that file is not an HD pack (.bvp)"},
         true},
        {"a local pack with a damaged index",
         nullptr,
         {"--auto", "--carpeta", inst, "--pack-local", h.root.at("header.bvp")},
         30,
         {"[auto] pack local: ERROR that pack is damaged (its index does not fit the file)"},
         true},
        {"no server for the pack",
         nullptr,
         {"--auto", "--carpeta", inst, "--pack-servidor", "--base-url", "https://127.0.0.1:9/bv/"},
         40,
         {"[auto] pack.json: no connection to the server"},
         true},
        {"no server for the update",
         [inst](AutoTest *) {
             lc::put(inst + "/brimvale", "g", 0755), lc::put(inst + "/version.json", "{\"game\":\"0.1.0\"}");
         },
         {"--auto-actualizar", "--carpeta", inst, "--base-url", "https://127.0.0.1:9/bv/"},
         40,
         {"[auto] latest.json: no connection to the server"},
         false},
        {"no build for this platform",
         [inst](AutoTest *t) {
             lc::put(inst + "/brimvale", "g", 0755), lc::put(inst + "/version.json", "{\"game\":\"0.1.0\"}");
             t->latest("0.2.0", t->serve("p.tar.gz", "x"), "x", false);
         },
         {"--auto-actualizar", "--carpeta", inst},
         40,
         {"[auto] latest.json: no build for this platform"},
         false},
        {"a pack download that fails",
         [good_pack](AutoTest *t) { t->pack_json(3, good_pack, std::string(64, 'a')); },
         {"--auto", "--carpeta", inst, "--pack-servidor"},
         41,
         {},
         true},
        {"a folder name that is not UTF-8 text",
         nullptr,
         {"--auto", "--carpeta", h.root.at("a\xf1o")},
         10,
         {"[auto] carpeta: ERROR The folder name is not valid UTF-8 text (no shortcut could hold it)."},
         true},
        {"no place for the menu entry",
         [](AutoTest *t) { lc::put(t->h.data + "/applications", "a file"); },
         {"--auto", "--carpeta", inst},
         50,
         {},
         true},
        {"a packaged image is not updated",
         nullptr,
         {"--auto-actualizar", "--carpeta", h.root.at("plain")},
         0,
         {},
         false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        bv_fs_remove_tree(inst.c_str());
        if (r.prepare) r.prepare(this);
        std::vector<std::string> args = r.args;
        bool has_base = std::find(args.begin(), args.end(), "--base-url") != args.end();
        if (!has_base) args.insert(args.end(), {"--base-url", base});
        std::vector<std::string> more;
        if (std::string(r.name) == "a packaged image is not updated")
            more.push_back("APPIMAGE=/tmp/x.AppImage");
        lc::run_result res = launcher(args, more);
        EXPECT_EQ(res.code, r.code) << res.err;
        std::vector<std::string> l = auto_lines(res.err);
        for (const std::string &want : r.lines)
            EXPECT_NE(std::find(l.begin(), l.end(), want), l.end()) << want << "\n" << res.err;
        if (r.closing) {
            ASSERT_FALSE(l.empty());
            EXPECT_EQ(l.back(), "[auto] fin: " + std::to_string(r.code));
        } else {
            for (const std::string &x : l) EXPECT_EQ(x.rfind("[auto] fin", 0), std::string::npos) << x;
        }
        if (r.code == 0) {
            EXPECT_EQ(l.size(), 1u) << res.err;
        }
        bv_fs_remove_tree((h.data + "/applications").c_str());
        lc::put(setup + "/brimvale", "game", 0755);
    }
}

// The pack from the server is installed only when it is newer than the one in place, as the program's
// build is: an older or equal signed manifest (one served again) fetches nothing, keeps the pack and
// its record, says both versions and ends as a run with nothing to do; a newer one is installed. A
// pack in place that the game would not open is none, whatever its record says: it is replaced.
TEST_F(AutoTest, ServerPackNotNewerThanTheInstalledOneIsLeftAlone) {
    const std::string inst = h.root.at("i");
    const std::string installed = tw_bytes(tw_build({{"a", random_bytes(5000, 5), false}}, 5));
    struct Case {
        const char *what;
        int server;
        bool installs;
        const char *line;
        const char *damage = nullptr;  // how the pack in place is damaged (its record still says 5)
    } cases[] = {
        {"an older pack", 3, false, "[auto] pack instalado 5, servidor 3"},
        {"the same pack", 5, false, "[auto] pack instalado 5, servidor 5"},
        {"a newer pack", 6, true, "[auto] pack instalado 5, servidor 6"},
        // A pack the game would not open counts as none: the server's goes in, whatever its version.
        {"the same pack over one cut to half", 5, true, "[auto] pack instalado dañado, servidor 5", "cut"},
        {"an older pack over one with its index overwritten", 3, true,
         "[auto] pack instalado dañado, servidor 3", "index"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        bv_fs_remove_tree(inst.c_str());
        lc::put(inst + "/brimvale", "g", 0755);
        std::string in_place = installed;
        if (c.damage && std::string(c.damage) == "cut") in_place.resize(in_place.size() / 2);
        if (c.damage && std::string(c.damage) == "index") {
            uint64_t at = 0;
            for (int i = 7; i >= 0; --i) at = at << 8 | static_cast<uint8_t>(in_place[48 + i]);
            for (size_t i = at; i < in_place.size(); ++i) in_place[i] = '\xff';
        }
        lc::put(inst + "/packs/hd.bvp", in_place);
        lc::put(inst + "/version.json", "{\"game\":\"0.1.0\",\"pack\":5}\n");
        const std::string offered =
            tw_bytes(tw_build({{"b", random_bytes(6000, (uint32_t)c.server), false}}, (uint32_t)c.server));
        pack_json(c.server, offered, sha256_hex(offered));
        w->https1.clear_log();
        lc::run_result r = launcher({"--auto", "--carpeta", inst, "--pack-servidor", "--base-url", base});
        EXPECT_EQ(r.code, 0) << r.err;
        std::vector<std::string> l = auto_lines(r.err);
        EXPECT_NE(std::find(l.begin(), l.end(), c.line), l.end()) << r.err;
        ASSERT_FALSE(l.empty());
        EXPECT_EQ(l.back(), "[auto] fin: 0");
        bool fetched = false;
        for (const std::string &x : w->https1.log_lines()) fetched |= lc::contains(x, sub + "/hd.bvp ");
        EXPECT_EQ(fetched, c.installs);
        EXPECT_EQ(lc::contains(r.err, "[auto] pack: "), c.installs) << "the step runs only for a newer pack";
        EXPECT_TRUE(file_text(inst + "/packs/hd.bvp") == (c.installs ? offered : installed));
        EXPECT_EQ(lc::contains(r.err, "packs/hd.bvp está dañado (el juego no lo abre)"), c.damage != nullptr);
        EXPECT_EQ(file_text(inst + "/version.json"),
                  "{\"game\":\"0.1.0\",\"pack\":" + std::to_string(c.installs ? c.server : 5) + "}\n");
        bv_fs_remove_tree((h.data + "/applications").c_str());
    }
}

TEST_F(AutoTest, UpdateCheck) {
    std::string inst = h.root.at("inst");
    bv_fs_mkdirs(inst.c_str());
    ASSERT_EQ(bv_fs_copy(BV_TEST_LAUNCHER, (inst + "/BVLauncher").c_str()), 1);
    lc::put(inst + "/brimvale", "old", 0755);
    lc::put(inst + "/version.json", "{\"game\":\"0.2.0\",\"pack\":null}\n");
    lc::put(h.root.at("src/brimvale"), "new", 0755);
    std::string pkg = h.root.at("p.tar.gz");
    ASSERT_EQ(run_program({BV_TEST_TAR, "czf", pkg, "-C", h.root.at("src"), "."}), 0);
    std::string bytes = file_text(pkg);
    latest("0.2.0", serve("p.tar.gz", bytes), bytes);
    // The same version: only the line with both versions.
    lc::run_result r = launcher({"--auto-actualizar", "--carpeta", inst, "--base-url", base});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(auto_lines(r.err), std::vector<std::string>{"[auto] instalada 0.2.0, servidor 0.2.0"});
    // A newer one: staged and the helper started; it installs once this launcher has ended.
    latest("0.3.0", serve("p.tar.gz", bytes), bytes);
    r = launcher({"--auto-actualizar", "--carpeta", inst, "--base-url", base});
    EXPECT_EQ(r.code, 0) << r.err;
    std::vector<std::string> l = auto_lines(r.err);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l.front(), "[auto] instalada 0.2.0, servidor 0.3.0");
    EXPECT_EQ(l.back(), "[auto] actualizador lanzado");
    for (int i = 0; i < 500 && file_text(inst + "/brimvale") != "new"; i++) usleep(10000);
    EXPECT_EQ(file_text(inst + "/brimvale"), "new");
    for (int i = 0; i < 500 && !lc::contains(file_text(inst + "/version.json"), "0.3.0"); i++) usleep(10000);
    EXPECT_EQ(file_text(inst + "/version.json"), "{\"game\":\"0.3.0\",\"pack\":null}\n");
}

// A step whose progress goes 0, 5, 12 and 100 % prints its line at 0, 12 and 100 only.
TEST(AutoStep, ProgressLinesAtEachNewTenth) {
    BvTask task;
    bv_task_init(&task);
    testing::internal::CaptureStderr();
    bool ok = RunTask(
        "paso",
        [](BvTask *t) {
            for (int64_t v : {0, 5, 12, 100}) {
                bv_task_phase(t, "Copiando");
                bv_task_set(t, v, 100);
                usleep(250000);
            }
            return true;
        },
        &task);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(ok);
    // The first poll may come before the step has named its phase.
    if (err.rfind("[auto] paso:  0 %\n", 0) == 0) err.replace(0, 18, "[auto] paso: Copiando 0 %\n");
    EXPECT_EQ(err, "[auto] paso: Copiando 0 %\n[auto] paso: Copiando 12 %\n[auto] paso: Copiando 100 %\n");
    // A failing step prints its error text.
    testing::internal::CaptureStderr();
    ok = RunTask(
        "malo",
        [](BvTask *t) {
            bv_task_fail(t, "roto");
            return false;
        },
        &task);
    err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ok);
    EXPECT_TRUE(lc::contains(err, "[auto] malo: ERROR roto\n")) << err;
    bv_task_free(&task);
}

}  // namespace
