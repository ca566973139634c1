// The launcher's update and pack operations: the refusals while the game runs, the pack's game
// version test, local packs through a temporary file and a rename, the options passed to a launcher
// started by this one, and a whole game update from the server through the helper's copy.
#include <gtest/gtest.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>

#include "common/in_time.h"
#include "apply_support.h"
#include "launcher/core/install_dir.h"
#include "launcher/core/options.h"
#include "launcher/core/process.h"
#include "launcher/update/update_ops.h"
#include "tests/hd/pack_writer.h"
#include "update/bv_net.h"
#include "update_support.h"

namespace {

std::string whole_pack(size_t size, uint32_t version, uint32_t seed) {
    const size_t overhead = 96 + 32 + 1;
    return tw_bytes(tw_build({{"a", random_bytes(size - overhead, seed), false}}, version));
}

struct OpsTest : ::testing::Test {
    lc::temp_home h;
    test_world *w = nullptr;
    std::string inst, sub;
    BvTask task;
    void SetUp() override {
        w = &world();
        bv_task_init(&task);
        inst = h.root.at("inst");
        lc::put(inst + "/brimvale", "old game", 0755);
        lc::put(inst + "/version.json", "{\"game\":\"0.1.0\",\"pack\":null}\n");
        sub = std::string("/ops_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        bv_fs_mkdirs((w->https1.root + sub).c_str());
        bv_net_es = 0;
    }
    void TearDown() override {
        bv_task_free(&task);
        bv_net_es = 1;
    }
    BvTaskInfo info() {
        BvTaskInfo i;
        bv_task_get(&task, &i);
        return i;
    }
    // A pack manifest of one part served by the loopback server.
    BvPackManifest pack_manifest(const std::string &bytes, int32_t version, const char *min_game) {
        BvPackManifest m{};
        m.version = version;
        m.size = static_cast<int64_t>(bytes.size());
        std::snprintf(m.sha256, sizeof m.sha256, "%s", sha256_hex(bytes).c_str());
        std::snprintf(m.min_game, sizeof m.min_game, "%s", min_game);
        m.part_count = 1;
        write_file(w->https1.root + sub + "/hd.bvp", bytes);
        std::snprintf(m.parts[0].url, sizeof m.parts[0].url, "%s", w->https1.url(sub + "/hd.bvp").c_str());
        m.parts[0].size = m.size;
        std::snprintf(m.parts[0].sha256, sizeof m.parts[0].sha256, "%s", m.sha256);
        return m;
    }
    // The install's game program running (a copy of the echo program that sleeps).
    pid_t run_game() {
        bv_fs_copy(BV_TEST_ECHO, (inst + "/brimvale").c_str());
        std::string env = "BV_ECHO_SLEEP_MS=20000";
        char *argv[] = {const_cast<char *>("brimvale"), nullptr};
        char *envp[] = {const_cast<char *>(env.c_str()), nullptr};
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, (inst + "/brimvale").c_str(), nullptr, nullptr, argv, envp), 0);
        // It runs once its program has started from the installation (its name is set at the exec).
        for (auto t0 = std::chrono::steady_clock::now();
             !IsGameRunning(inst) && std::chrono::steady_clock::now() - t0 < std::chrono::seconds(60);)
            usleep(10000);
        EXPECT_TRUE(IsGameRunning(inst)) << "the game never ran";
        return pid;
    }
};

TEST_F(OpsTest, NothingIsInstalledWhileTheGameRuns) {
    std::string pack = whole_pack(4096, 5, 1);
    lc::put(h.root.at("local.bvp"), pack);
    BvPackManifest pm = pack_manifest(pack, 5, "");
    BvGameManifest gm{};
    std::snprintf(gm.version, sizeof gm.version, "0.2.0");
    std::snprintf(gm.url, sizeof gm.url, "%s", w->https1.url(sub + "/pkg.tar.gz").c_str());
    gm.size = 10;
    pid_t game = run_game();
    w->https1.clear_log();
    struct row {
        const char *name;
        std::function<bool()> op;
        const char *error;
    };
    const std::vector<row> rows = {
        {"game update", [&] { return StartGameUpdate(gm, inst, &task); }, "close the game before updating"},
        {"pack from the server", [&] { return InstallPackFromServer(pm, inst, &task); },
         "close the game before installing the pack"},
        {"pack from a file", [&] { return InstallPackFromFile(h.root.at("local.bvp"), inst, &task); },
         "close the game before installing the pack"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        bv_task_reset(&task);
        EXPECT_FALSE(r.op());
        EXPECT_EQ(info().state, BV_TASK_FAILED);
        EXPECT_STREQ(info().error, r.error);
    }
    g_es = 1;
    bv_task_reset(&task);
    EXPECT_FALSE(StartGameUpdate(gm, inst, &task));
    EXPECT_STREQ(info().error, "cierra el juego antes de actualizar");
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    EXPECT_TRUE(w->https1.log_lines().empty()) << "nothing was fetched";
    EXPECT_FALSE(lc::exists(inst + "/packs"));
    EXPECT_FALSE(lc::exists(inst + "/update"));
}

TEST_F(OpsTest, PackGameVersionTest) {
    std::string pack = whole_pack(4096, 5, 2);
    BvPackManifest m = pack_manifest(pack, 6, "0.2.0");
    EXPECT_FALSE(InstallPackFromServer(m, inst, &task));
    EXPECT_STREQ(info().error, "this pack needs game version 0.2.0 or newer: update the game first");
    EXPECT_FALSE(lc::exists(inst + "/packs/hd.bvp"));
    g_es = 1;
    bv_task_reset(&task);
    EXPECT_FALSE(InstallPackFromServer(m, inst, &task));
    EXPECT_STREQ(info().error, "este pack necesita el juego 0.2.0 o posterior: actualiza el juego primero");
    // Without a recorded game version the test is skipped.
    unlink((inst + "/version.json").c_str());
    bv_task_reset(&task);
    EXPECT_TRUE(InstallPackFromServer(m, inst, &task)) << info().error;
    EXPECT_EQ(file_text(inst + "/packs/hd.bvp"), pack);
    EXPECT_EQ(file_text(inst + "/version.json"), "{\"game\":\"0.1.0\",\"pack\":6}\n");
}

// The server's pack replaces the installed one only when it is newer: an older or equal manifest is
// refused before anything is fetched, whether the installed version comes from version.json or, with
// no record, from the pack's own header; without a pack file any version installs.
TEST_F(OpsTest, ServerPackNotNewerThanTheInstalledOneIsRefused) {
    const std::string in_place = whole_pack(4096, 5, 4);
    const std::string refused = "the installed HD pack (version 5) is not older than the server's (version ";
    struct Case {
        const char *what;
        bool pack_file;
        const char *record;  // the "pack" member of version.json
        int32_t server;
        bool installs;
    } cases[] = {
        {"older, by the record", true, "5", 3, false},
        {"equal, by the record", true, "5", 5, false},
        {"older, by the header", true, "null", 4, false},
        {"newer", true, "5", 6, true},
        {"a record without its pack file", false, "5", 3, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        bv_fs_remove_tree((inst + "/packs").c_str());
        if (c.pack_file) lc::put(inst + "/packs/hd.bvp", in_place);
        lc::put(inst + "/version.json", std::string("{\"game\":\"0.1.0\",\"pack\":") + c.record + "}\n");
        const std::string offered = whole_pack(4096, (uint32_t)c.server, 10 + (uint32_t)c.server);
        BvPackManifest m = pack_manifest(offered, c.server, "");
        w->https1.clear_log();
        bv_task_reset(&task);
        EXPECT_EQ(InstallPackFromServer(m, inst, &task), c.installs) << info().error;
        if (c.installs) {
            EXPECT_TRUE(file_text(inst + "/packs/hd.bvp") == offered);
            EXPECT_EQ(file_text(inst + "/version.json"),
                      "{\"game\":\"0.1.0\",\"pack\":" + std::to_string(c.server) + "}\n");
        } else {
            EXPECT_EQ(std::string(info().error),
                      refused + std::to_string(c.server) + "): nothing is installed");
            EXPECT_TRUE(w->https1.log_lines().empty()) << "nothing was fetched";
            EXPECT_TRUE(file_text(inst + "/packs/hd.bvp") == in_place);
            EXPECT_FALSE(lc::exists(inst + "/packs/hd.bvp.part"));
        }
    }
}

TEST_F(OpsTest, LocalPackFiles) {
    std::string good = whole_pack(20u << 20, 9, 3);
    std::string src = h.root.at("good.bvp");
    lc::put(src, good);
    struct row {
        const char *name;
        std::string bytes;
    };
    std::string other_magic = good.substr(0, 4096);
    other_magic[0] = 'X';
    const std::vector<row> bad = {
        {"95 bytes", good.substr(0, 95)},
        {"another magic", other_magic},
        {"empty", ""},
    };
    for (const row &r : bad) {
        SCOPED_TRACE(r.name);
        lc::put(h.root.at("bad.bvp"), r.bytes);
        bv_task_reset(&task);
        EXPECT_FALSE(InstallPackFromFile(h.root.at("bad.bvp"), inst, &task));
        EXPECT_STREQ(info().error, "that file is not an HD pack (.bvp)");
        EXPECT_FALSE(lc::exists(inst + "/packs")) << "refused before anything is copied";
    }
    // A FIFO without a writer and a link to /dev/zero are no packs, refused at once (in a child
    // stopped after five seconds).
    mkfifo(h.root.at("fifo.bvp").c_str(), 0644);
    symlink("/dev/zero", h.root.at("zero.bvp").c_str());
    for (const char *name : {"fifo.bvp", "zero.bvp"}) {
        SCOPED_TRACE(name);
        std::string p = h.root.at(name);
        EXPECT_EQ(exit_code_in_time(5,
                                    [&] {
                                        bv_task_reset(&task);
                                        return !InstallPackFromFile(p, inst, &task) &&
                                                       std::string(info().error) ==
                                                           "that file is not an HD pack (.bvp)"
                                                   ? 0
                                                   : 1;
                                    }),
                  0);
        EXPECT_FALSE(lc::exists(inst + "/packs"));
    }
    bv_task_reset(&task);
    EXPECT_FALSE(InstallPackFromFile(h.root.at("missing.bvp"), inst, &task));
    // A cancel during the copy: state 4, no temporary file, no pack.
    bv_task_reset(&task);
    bv_task_cancel(&task);
    EXPECT_FALSE(InstallPackFromFile(src, inst, &task));
    EXPECT_EQ(info().state, BV_TASK_CANCELLED);
    EXPECT_STREQ(info().error, "cancelled");
    EXPECT_FALSE(lc::exists(inst + "/packs/hd.bvp.part"));
    EXPECT_FALSE(lc::exists(inst + "/packs/hd.bvp"));
    // A planted link at the temporary name is never written through.
    std::string outside = h.root.at("outside.txt");
    lc::put(outside, "outside");
    bv_fs_mkdirs((inst + "/packs").c_str());
    symlink(outside.c_str(), (inst + "/packs/hd.bvp.part").c_str());
    bv_task_reset(&task);
    ASSERT_TRUE(InstallPackFromFile(src, inst, &task)) << info().error;
    EXPECT_EQ(info().state, BV_TASK_DONE);
    EXPECT_EQ(info().done, static_cast<int64_t>(good.size()));
    EXPECT_EQ(info().total, static_cast<int64_t>(good.size()));
    EXPECT_EQ(file_text(inst + "/packs/hd.bvp"), good);
    EXPECT_EQ(file_text(outside), "outside");
    EXPECT_FALSE(lc::exists(inst + "/packs/hd.bvp.part"));
    EXPECT_EQ(file_text(inst + "/version.json"), "{\"game\":\"0.1.0\",\"pack\":9}\n");
    // A pack header whose index lies outside the file (96 bytes), and a whole pack whose one entry
    // points past the end: refused with the working pack and its record kept.
    std::string header_only = good.substr(0, 96);
    header_only[8] = 10;
    std::string far_entry = good;
    far_entry[good.size() - 33 + 8 + 7] = 0x7F;  // the entry's data offset, top byte
    for (const std::string &damaged : {header_only, far_entry}) {
        lc::put(h.root.at("damaged.bvp"), damaged);
        bv_task_reset(&task);
        EXPECT_FALSE(InstallPackFromFile(h.root.at("damaged.bvp"), inst, &task));
        EXPECT_EQ(info().state, BV_TASK_FAILED);
        EXPECT_STREQ(info().error, "that pack is damaged (its index does not fit the file)");
        EXPECT_EQ(file_text(inst + "/packs/hd.bvp"), good);
        EXPECT_EQ(file_text(inst + "/version.json"), "{\"game\":\"0.1.0\",\"pack\":9}\n");
        EXPECT_FALSE(lc::exists(inst + "/packs/hd.bvp.part"));
    }
    // The installed pack itself: only its version is recorded.
    lc::put(inst + "/version.json", "{\"game\":\"0.1.3\",\"pack\":1}\n");
    bv_task_reset(&task);
    EXPECT_TRUE(InstallPackFromFile(inst + "/packs/../packs/hd.bvp", inst, &task));
    EXPECT_EQ(file_text(inst + "/version.json"), "{\"game\":\"0.1.3\",\"pack\":9}\n");
    EXPECT_EQ(file_text(inst + "/packs/hd.bvp"), good);
}

// A local pack onto a disk without room for it: refused before the copy with the sizes named, the
// installed pack and its record kept; with exactly its size free it goes in.
TEST_F(OpsTest, LocalPackOntoAFullDisk) {
    static int64_t free_bytes;
    static std::string asked;
    std::string old_pack = whole_pack(1u << 20, 4, 1), good = whole_pack(3u << 20, 9, 3);
    lc::put(inst + "/packs/hd.bvp", old_pack);
    lc::put(inst + "/version.json", "{\"game\":\"0.1.0\",\"pack\":4}\n");
    std::string src = h.root.at("good.bvp");
    lc::put(src, good);
    bv_fs_free_bytes_hook = [](const char *path) {
        asked = path;
        return free_bytes;
    };
    free_bytes = static_cast<int64_t>(good.size()) - 1;
    EXPECT_FALSE(InstallPackFromFile(src, inst, &task));
    EXPECT_EQ(std::string(info().error),
              "no room on the disk: the pack needs 3.0 MB free in " + inst + "/packs, and 2.9 MB are free");
    EXPECT_EQ(asked, inst + "/packs");
    EXPECT_TRUE(file_text(inst + "/packs/hd.bvp") == old_pack) << "the installed pack is kept";
    EXPECT_FALSE(lc::exists(inst + "/packs/hd.bvp.part"));
    EXPECT_EQ(file_text(inst + "/version.json"), "{\"game\":\"0.1.0\",\"pack\":4}\n");
    g_es = 1;
    bv_task_reset(&task);
    EXPECT_FALSE(InstallPackFromFile(src, inst, &task));
    g_es = 0;
    EXPECT_EQ(std::string(info().error), "no hay sitio en el disco: el pack necesita 3.0 MB libres en " +
                                             inst + "/packs y hay 2.9 MB libres");
    free_bytes = static_cast<int64_t>(good.size());
    bv_task_reset(&task);
    EXPECT_TRUE(InstallPackFromFile(src, inst, &task)) << info().error;
    bv_fs_free_bytes_hook = nullptr;
    EXPECT_TRUE(file_text(inst + "/packs/hd.bvp") == good);
    EXPECT_EQ(file_text(inst + "/version.json"), "{\"game\":\"0.1.0\",\"pack\":9}\n");
}

// A local pack onto a disk that fills during the copy (another program takes the room after the check),
// in the kernel's copy and in the plain reads and writes used where that is not possible: the text
// names the cause as the check does, with the room free once the unfinished copy is gone; the
// installed pack and its record are kept.
TEST_F(OpsTest, LocalPackOntoADiskThatFillsDuringTheCopy) {
    static int64_t free_bytes, budget;
    static bool in_kernel;
    static int full_errno;
    std::string old_pack = whole_pack(1u << 20, 4, 1), good = whole_pack(3u << 20, 9, 3);
    lc::put(inst + "/packs/hd.bvp", old_pack);
    lc::put(inst + "/version.json", "{\"game\":\"0.1.0\",\"pack\":4}\n");
    std::string src = h.root.at("good.bvp");
    lc::put(src, good);
    bv_fs_free_bytes_hook = [](const char *) { return free_bytes; };
    // Either way a write past the budget finds the disk full and leaves 1.5 MiB to the other program.
    auto full = [](size_t n) {
        if (budget >= static_cast<int64_t>(n)) {
            budget -= static_cast<int64_t>(n);
            return false;
        }
        free_bytes = 3 << 19;
        errno = full_errno;
        return true;
    };
    static bool (*full_at)(size_t) = full;
    PackCopyRange = [](int in, int out, size_t n) -> ssize_t {
        if (!in_kernel) {
            errno = EXDEV;
            return -1;
        }
        n = std::min<size_t>(n, 1u << 20);
        if (full_at(n)) return -1;
        return copy_file_range(in, nullptr, out, nullptr, n, 0);
    };
    bv_fs_write_fn = [](int fd, const void *buf, size_t n) -> ssize_t {
        if (full_at(n)) return -1;
        return write(fd, buf, n);
    };
    for (bool kernel : {true, false}) {
        SCOPED_TRACE(kernel ? "kernel copy" : "reads and writes");
        in_kernel = kernel;
        full_errno = kernel ? ENOSPC : EDQUOT;
        budget = 1 << 20;
        free_bytes = 1ll << 40;
        bv_task_reset(&task);
        EXPECT_FALSE(InstallPackFromFile(src, inst, &task));
        EXPECT_EQ(std::string(info().error),
                  "no room on the disk: the pack needs 3.0 MB free in " + inst +
                      "/packs, and 1.5 MB are free; the unfinished copy was removed");
        EXPECT_TRUE(file_text(inst + "/packs/hd.bvp") == old_pack) << "the installed pack is kept";
        EXPECT_FALSE(lc::exists(inst + "/packs/hd.bvp.part"));
        EXPECT_EQ(file_text(inst + "/version.json"), "{\"game\":\"0.1.0\",\"pack\":4}\n");
    }
    g_es = 1;
    budget = 1 << 20;
    free_bytes = 1ll << 40;
    bv_task_reset(&task);
    EXPECT_FALSE(InstallPackFromFile(src, inst, &task));
    g_es = 0;
    EXPECT_EQ(std::string(info().error), "no hay sitio en el disco: el pack necesita 3.0 MB libres en " +
                                             inst +
                                             "/packs y hay 1.5 MB libres; se ha borrado la copia a medias");
    PackCopyRange = [](int in, int out, size_t n) {
        return copy_file_range(in, nullptr, out, nullptr, n, 0);
    };
    bv_fs_write_fn = write;
    bv_fs_free_bytes_hook = nullptr;
    bv_task_reset(&task);
    EXPECT_TRUE(InstallPackFromFile(src, inst, &task)) << info().error;
    EXPECT_TRUE(file_text(inst + "/packs/hd.bvp") == good);
}

TEST_F(OpsTest, PassThroughArgs) {
    struct row {
        const char *name;
        std::string base;
        bool prueba;
        std::string idioma;
        int salir;
        std::vector<std::string> want;
    };
    std::string def = BV_UPDATE_DEFAULT_BASE;
    const std::vector<row> rows = {
        {"default base", def, false, "", 0, {}},
        {"base without its final slash",
         def.substr(0, def.size() - 1),
         false,
         "",
         0,
         {"--base-url", def.substr(0, def.size() - 1)}},
        {"everything",
         "https://127.0.0.1:1/x/",
         true,
         "es",
         3,
         {"--base-url", "https://127.0.0.1:1/x/", "--prueba", "--idioma", "es", "--salir-tras", "3"}},
        {"salir-tras 1", def, false, "en", 1, {"--idioma", "en", "--salir-tras", "1"}},
        {"salir-tras 0", def, false, "", 0, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        g_opt.base_url = r.base;
        g_opt.prueba = r.prueba;
        g_opt.idioma = r.idioma;
        g_opt.salir_tras = r.salir;
        EXPECT_EQ(PassThroughArgs(), r.want);
    }
}

// The whole road: staging from the server, the helper's copy in update/aplicar waiting for this
// process, the files replaced, the installed launcher started again with the options kept.
TEST_F(OpsTest, GameUpdateThroughTheHelperCopy) {
    std::string starts = h.root.at("starts.txt");
    h.set("BV_TEST_START_LOG", starts);
    h.set("BV_TEST_PAUSA_MS", "3");
    h.set("DISPLAY", "");
    // The restarted launcher's window finds no video driver and ends at once.
    h.set("SDL_VIDEODRIVER", "none_such");
    ASSERT_EQ(bv_fs_copy(BV_TEST_LAUNCHER, (inst + "/BVLauncher").c_str()), 1);
    std::string src = h.root.at("src/release");
    lc::put(src + "/brimvale", "new game", 0755);
    lc::put(src + "/lib/libnew.so", "lib", 0644);
    std::string pkg = h.root.at("pkg.tar.gz");
    ASSERT_EQ(run_program({BV_TEST_TAR, "czf", pkg, "-C", h.root.at("src"), "."}), 0);
    std::string bytes = file_text(pkg);
    write_file(w->https1.root + sub + "/pkg.tar.gz", bytes);
    BvGameManifest m{};
    std::snprintf(m.version, sizeof m.version, "0.2.0");
    std::snprintf(m.url, sizeof m.url, "%s", w->https1.url(sub + "/pkg.tar.gz").c_str());
    m.size = static_cast<int64_t>(bytes.size());
    std::snprintf(m.sha256, sizeof m.sha256, "%s", sha256_hex(bytes).c_str());
    g_opt.base_url = BV_UPDATE_DEFAULT_BASE;
    g_opt.prueba = true;
    g_opt.idioma = "en";
    ASSERT_TRUE(StartGameUpdate(m, inst, &task)) << info().error;
    EXPECT_EQ(info().state, BV_TASK_DONE);
    std::string restart;
    for (int i = 0; i < 1000 && restart.empty(); i++) {
        for (const std::string &l : lc::lines_of(file_text(starts)))
            if (l.rfind(inst + "\t", 0) == 0) restart = l;
        if (restart.empty()) usleep(10000);
    }
    EXPECT_EQ(restart, inst + "\t--prueba\t--idioma\ten");
    std::vector<std::string> l = lc::lines_of(file_text(starts));
    ASSERT_GE(l.size(), 1u);
    std::string helper = inst + "/update/aplicar\t--aplicar\t--pid\t" + std::to_string(getpid()) +
                         "\t--origen\t" + inst + "/update/staging/release\t--carpeta\t" + inst +
                         "\t--version\t0.2.0\t--prueba\t--idioma\ten";
    EXPECT_EQ(l[0], helper);
    EXPECT_EQ(file_text(inst + "/brimvale"), "new game");
    EXPECT_EQ(file_text(inst + "/lib/libnew.so"), "lib");
    EXPECT_EQ(file_text(inst + "/version.json"), "{\"game\":\"0.2.0\",\"pack\":null}\n");
    // The restarted launcher cleared what the update left behind.
    for (int i = 0; i < 300 && lc::exists(inst + "/update/aplicar"); i++) usleep(10000);
    EXPECT_FALSE(lc::exists(inst + "/update/staging"));
    EXPECT_FALSE(lc::exists(inst + "/update/backup"));
    EXPECT_FALSE(lc::exists(inst + "/update/aplicar"));
}

}  // namespace
