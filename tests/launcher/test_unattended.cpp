// The unattended mode with the real launcher program in a temporary HOME against the loopback
// server: every exit code with its lines, the progress lines of a step, and the update check that
// hands a newer build to the helper.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>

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
    for (const std::string &spelled : {inst, inst + "/"}) {
        lc::run_result r = launcher({"--auto", "--carpeta", spelled, "--base-url", base});
        EXPECT_EQ(r.code, 3) << r.err;
        std::vector<std::string> l = auto_lines(r.err);
        EXPECT_NE(std::find(l.begin(), l.end(), "[auto] carpeta: ERROR " + busy), l.end()) << r.err;
        ASSERT_FALSE(l.empty());
        EXPECT_EQ(l.back(), "[auto] fin: 3");
        EXPECT_FALSE(lc::exists(inst)) << "nothing made";
    }
    lc::put(inst + "/brimvale", "g", 0755);
    lc::put(inst + "/version.json", "{\"game\":\"0.1.0\"}");
    w->https1.clear_log();
    lc::run_result r = launcher({"--auto-actualizar", "--carpeta", inst, "--base-url", base});
    EXPECT_EQ(r.code, 3) << r.err;
    EXPECT_TRUE(lc::contains(r.err, "[auto] " + busy + "\n")) << r.err;
    EXPECT_TRUE(w->https1.log_lines().empty()) << "the server was not asked";
    close(other);
    bv_fs_remove_tree(inst.c_str());
    r = launcher({"--auto", "--carpeta", inst, "--base-url", base});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(file_text(inst + "/brimvale"), "game");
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
