// The game's two update rows as the options page drives them: checks and downloads on their own
// threads against the loopback server, the states and details they end in, cancels, the packaged
// image, and the language of the details.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "common/temp_dir.h"
#include "platform/fs/bv_fs.h"
#include "settings/bv_paths.h"
#include "settings/bv_port.h"
#include "tests/hd/pack_writer.h"
#include "update/bv_manifest.h"
#include "update/bv_net.h"
#include "update/rows/bv_upd_rows.h"
#include "update_support.h"

namespace {

// Gives each test its own data folder and its own folder on the shared https server, named after
// the test, so files that one test publishes are not found by another.
struct RowsTest : ::testing::Test {
    test_world *w = nullptr;
    temp_dir t{"bv_rows"};
    std::string data, sub;
    void SetUp() override {
        w = &world();
        data = t.at("game");
        bv_fs_mkdirs(data.c_str());
        bv_path_set_data_dir(data.c_str());
        sub = std::string("/rows_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        bv_fs_mkdirs((w->https1.root + sub).c_str());
        // Signatures made by openssl_sign_hex verify only against this key.
        bv_net_use_test_key(w->key_x, w->key_y);
        // With APPIMAGE set, the game row is unavailable from the start, so a value inherited from
        // the shell would change the other tests.
        unsetenv("APPIMAGE");
        unsetenv("BV_UPDATE_BASE");
    }
    // The rows read the base address once at their set-up; it is changed after it for each case.
    void base(const std::string &url) { bv_net_set_base(url.c_str()); }
    void use_server() { base(w->https1.url(sub + "/")); }
    // Writes a file and its signature beside it, as name and name.sig. For a bad signature one hex
    // digit is changed, so it keeps its length and form and fails only when it is verified.
    void publish(const std::string &name, const std::string &text, bool good_sig = true) {
        write_file(w->https1.root + sub + "/" + name, text);
        std::string sig = openssl_sign_hex(text);
        if (!good_sig) sig[0] = sig[0] == '0' ? '1' : '0';
        write_file(w->https1.root + sub + "/" + name + ".sig", sig);
    }
    // Puts a file on the server without a signature and returns its address. Downloads are checked
    // by the hash and size in a signed manifest instead.
    std::string serve(const std::string &name, const std::string &bytes) {
        write_file(w->https1.root + sub + "/" + name, bytes);
        return w->https1.url(sub + "/" + name);
    }
    // Hash and size are computed from bytes, so these must be what the server sends for url.
    // Another platform name gives a valid manifest without an entry for this build.
    void latest(const std::string &version, const std::string &url, const std::string &bytes,
                const char *platform = "linux64") {
        std::string e = "{\"url\":\"" + url + "\",\"sha256\":\"" + sha256_hex(bytes) +
                        "\",\"size\":" + std::to_string(bytes.size()) + "}";
        publish("latest.json", "{\"schema\":1,\"version\":\"" + version + "\",\"platforms\":{\"" + platform +
                                   "\":" + e + "}}");
    }
    // The pack is listed as a single part, so its hash and size appear twice with the same values.
    // The query is added to the address only and not to the file name, which lets a test ask the
    // server for a slow reply.
    void pack_json(int version, const std::string &bytes, const std::string &min_game,
                   const std::string &query = "") {
        std::string url = serve("hd.bvp", bytes) + query;
        std::string sha = sha256_hex(bytes);
        std::string part = "{\"url\":\"" + url + "\",\"sha256\":\"" + sha +
                           "\",\"size\":" + std::to_string(bytes.size()) + "}";
        publish("pack.json", "{\"schema\":1,\"version\":" + std::to_string(version) +
                                 ",\"file\":\"hd.bvp\",\"sha256\":\"" + sha +
                                 "\",\"size\":" + std::to_string(bytes.size()) + ",\"min_game\":\"" +
                                 min_game + "\",\"parts\":[" + part + "]}");
    }
    struct bv_upd_status status(int row) {
        struct bv_upd_status s;
        bv_upd_status(row, &s);
        return s;
    }
    // Polls the row until its state is not the given one (the frame loop's view).
    struct bv_upd_status settle(int row, int32_t from, int ms = 10000) {
        // Looks every 5 ms, so the default 10000 ms makes 2000 rounds. When time runs out, the
        // unchanged status is returned, and the caller's check of the state reports it.
        struct bv_upd_status s = status(row);
        for (int i = 0; i < ms / 5 && s.state == from; i++) {
            usleep(5000);
            s = status(row);
        }
        return s;
    }
};

TEST_F(RowsTest, GameRowChecksAndHandsTheUpdateOver) {
    // Language 1 gives the Spanish details expected in the table below.
    bv_port.language = 1;
    EXPECT_EQ(status(0).state, BV_UPD_IDLE);
    // A helper stand-in that records how it was started.
    ASSERT_EQ(bv_fs_copy(BV_TEST_ECHO, (data + "/BVLauncher").c_str()), 1);
    setenv("BV_ECHO_OUT", t.at("helper.rec").c_str(), 1);
    std::string src = t.at("src");
    bv_fs_mkdirs(src.c_str());
    write_file(src + "/brimvale", "new");
    ASSERT_EQ(run_program({BV_TEST_TAR, "czf", t.at("p.tar.gz"), "-C", src, "."}), 0);
    std::string bytes = read_file(t.at("p.tar.gz"));
    std::string url = serve("p.tar.gz", bytes);
    struct row {
        const char *name;
        std::function<void(RowsTest *)> prepare;
        int32_t state;
        const char *version;
        const char *detail;
    };
    // The order of the rows matters. The last two do not set a base address and use the one left
    // by "bad signature", and the last row must end as available because the download after the
    // loop starts from it.
    const std::vector<row> rows = {
        {"same version", [&](RowsTest *r) { r->use_server(), r->latest("0.1.0", url, bytes); },
         BV_UPD_CURRENT, "0.1.0", ""},
        {"no server", [](RowsTest *r) { r->base("https://127.0.0.1:9/bv/"); }, BV_UPD_OFFLINE, "0.1.0",
         "SIN CONEXION"},
        {"bad signature",
         [&](RowsTest *r) { r->use_server(), r->publish("latest.json", "{\"schema\":1}", false); },
         BV_UPD_ERROR, "0.1.0", "FIRMA NO VALIDA"},
        {"incomplete manifest",
         [](RowsTest *r) {
             // The signature is good and only sha256 is missing, so the content is what fails. The
             // row then still shows version 0.1.0 and not the 0.2.0 of the refused manifest.
             r->publish("latest.json", "{\"schema\":1,\"version\":\"0.2.0\",\"platforms\":{\"linux64\":"
                                       "{\"url\":\"https://127.0.0.1/p.tar.gz\",\"size\":5}}}");
         },
         BV_UPD_ERROR, "0.1.0", ""},
        {"newer version", [&](RowsTest *r) { r->latest("0.2.0", url, bytes); }, BV_UPD_AVAILABLE, "0.2.0",
         ""},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        r.prepare(this);
        // Cleared for each row, so the fetches counted below belong to this check alone.
        w->https1.clear_log();
        bv_upd_check(0);
        int32_t first = status(0).state;
        EXPECT_TRUE(first == BV_UPD_CHECKING || first == r.state)
            << first << " (a refused connection can end at once)";
        // A row that is checking ignores selection: one check, one manifest fetch.
        bv_upd_check(0);
        bv_upd_start(0);
        struct bv_upd_status s = settle(0, BV_UPD_CHECKING);
        int fetches = 0;
        for (const std::string &l : w->https1.log_lines())
            fetches += l.find("latest.json.sig") != std::string::npos;
        // A check asks for the signature once, so two requests would mean that the second call
        // started another check. The row without a server reaches no log, which is why zero is
        // allowed.
        EXPECT_LE(fetches, 1);
        EXPECT_EQ(s.state, r.state);
        EXPECT_STREQ(s.version, r.version);
        EXPECT_STREQ(s.detail, r.detail);
        EXPECT_EQ(s.restart, 0);
    }
    // Download, staging and hand-over.
    bv_upd_start(0);
    struct bv_upd_status s = settle(0, BV_UPD_DOWNLOADING);
    ASSERT_EQ(s.state, BV_UPD_DONE) << s.detail;
    EXPECT_EQ(s.restart, 1);
    EXPECT_EQ(s.done, 0) << "progress only while downloading";
    // The helper is a process of its own and may write its record after the row is done; it gets
    // up to 3 seconds.
    for (int i = 0; i < 300 && !file_exists(t.at("helper.rec")); i++) usleep(10000);
    std::string rec = read_file(t.at("helper.rec"));
    // This path ends in a slash, unlike data, so update/staging is joined to it without one. Each
    // argument is searched for with the zero byte that ends it in the record, so a longer argument
    // with the same beginning does not match.
    std::string d = bv_path_data_dir();
    for (const std::string &want :
         {std::string("arg=--aplicar"), "arg=" + std::to_string(getpid()), std::string("arg=--esperar"),
          "arg=" + d, "arg=" + d + "update/staging", std::string("arg=0.2.0")})
        EXPECT_NE(rec.find(want + '\0'), std::string::npos) << want;
    // The installation record the helper needs.
    EXPECT_EQ(read_file(data + "/version.json"), "{\"game\":\"0.1.0\",\"pack\":null}\n");
    // Done is final: selecting the row does nothing.
    bv_upd_check(0);
    bv_upd_start(0);
    EXPECT_EQ(status(0).state, BV_UPD_DONE);
    // Rows past the last one are ignored.
    bv_upd_check(2);
    EXPECT_EQ(status(2).state, 0);
    EXPECT_EQ(status(-1).state, 0);
}

TEST_F(RowsTest, NoBuildForThisPlatformOffersNoUpdate) {
    use_server();
    // The file, its hash and its signature are all in order, so the missing linux64 entry is the
    // only reason for the result.
    latest("0.2.0", serve("p.tar.gz", "x"), "x", "win64");
    bv_upd_check(0);
    EXPECT_EQ(settle(0, BV_UPD_CHECKING).state, BV_UPD_UNAVAILABLE);
    bv_upd_check(0);
    // Read right after the call: a check that had started would show as checking or as its result,
    // so an unavailable row does not ask again.
    EXPECT_EQ(status(0).state, BV_UPD_UNAVAILABLE);
}

TEST_F(RowsTest, DetailsFollowTheLanguage) {
    bv_port.language = 0;
    // No server is expected on this port, so the check ends as offline without the test server
    // taking part.
    base("https://127.0.0.1:9/bv/");
    bv_upd_check(1);
    struct bv_upd_status s = settle(1, BV_UPD_CHECKING);
    EXPECT_EQ(s.state, BV_UPD_OFFLINE);
    EXPECT_STREQ(s.detail, "OFFLINE");
    // The language is handed over by this call while bv_port.language stays 0. The new check then
    // writes its detail in Spanish.
    bv_upd_language_changed(1);
    bv_upd_check(1);
    s = settle(1, BV_UPD_CHECKING);
    EXPECT_STREQ(s.detail, "SIN CONEXION");
}

TEST_F(RowsTest, PackRow) {
    use_server();
    // A pack of version 4 with 3 MiB of random bytes, large enough for a slowed download to be
    // caught halfway.
    std::string pack = tw_bytes(tw_build({{"a", random_bytes(3u << 20, 5), false}}, 4));
    struct row {
        const char *name;
        const char *min_game;
        std::function<void(RowsTest *)> prepare;
        int32_t state;
    };
    // Each row starts from the files the rows before it left: the record written by the second row
    // is still there for the third. The last row removes the packs, so the download below begins
    // with nothing installed. An empty min_game asks for no particular game version, while 0.2.0
    // is above the running 0.1.0.
    const std::vector<row> rows = {
        {"needs a newer game", "0.2.0", nullptr, BV_UPD_NEEDS_GAME},
        {"installed pack as new", "0.1.0",
         [](RowsTest *r) { write_file(r->data + "/version.json", "{\"game\":\"0.1.0\",\"pack\":4}\n"); },
         BV_UPD_CURRENT},
        {"the same pack recorded, its file whole", "",
         [&](RowsTest *r) {
             bv_fs_mkdirs((r->data + "/packs").c_str());
             write_file(r->data + "/packs/hd.bvp", pack);
         },
         BV_UPD_CURRENT},
        // A pack that would not open is none, whatever the record says.
        {"the same pack recorded, its file cut to half", "",
         [&](RowsTest *r) {
             write_file(r->data + "/version.json", "{\"game\":\"0.1.0\",\"pack\":4}\n");
             bv_fs_mkdirs((r->data + "/packs").c_str());
             write_file(r->data + "/packs/hd.bvp", pack.substr(0, pack.size() / 2));
         },
         BV_UPD_AVAILABLE},
        {"older pack in the header", "",
         [&](RowsTest *r) {
             // Without a record the installed version comes from the header of the pack file, here
             // 3, so version 4 is offered.
             unlink((r->data + "/version.json").c_str());
             write_file(r->data + "/packs/hd.bvp", tw_bytes(tw_build({{"b", "x", false}}, 3)));
         },
         BV_UPD_AVAILABLE},
        {"nothing installed", "", [](RowsTest *r) { bv_fs_remove_tree((r->data + "/packs").c_str()); },
         BV_UPD_AVAILABLE},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // The first row has no preparation, and calling an empty std::function throws.
        if (r.prepare) r.prepare(this);
        // The delay is of no use to the checks. It is there for the download after the loop, which
        // uses what the last row published.
        pack_json(4, pack, r.min_game, "?chunk_delay_ms=100");
        bv_upd_check(1);
        struct bv_upd_status s = settle(1, BV_UPD_CHECKING);
        EXPECT_EQ(s.state, r.state);
        EXPECT_STREQ(s.version, "4");
    }
    // A slow download, cancelled: back to "available" with its files kept for a resume.
    bv_upd_start(1);
    struct bv_upd_status s = status(1);
    EXPECT_EQ(s.state, BV_UPD_DOWNLOADING);
    bv_upd_check(1);
    EXPECT_EQ(status(1).state, BV_UPD_DOWNLOADING) << "a row that is downloading ignores selection";
    // Waits up to 10 seconds for the first bytes, since a cancel before them would leave no
    // partial file to look for.
    for (int i = 0; i < 2000 && (s.state != BV_UPD_DOWNLOADING || s.done == 0); i++) {
        usleep(5000);
        s = status(1);
    }
    EXPECT_GT(s.done, 0);
    EXPECT_EQ(s.total, static_cast<int64_t>(pack.size()));
    // The cancel is a request to the download thread, so the new state has to be waited for.
    bv_upd_cancel(1);
    s = settle(1, BV_UPD_DOWNLOADING);
    EXPECT_EQ(s.state, BV_UPD_AVAILABLE);
    EXPECT_TRUE(file_exists(data + "/packs/hd.bvp.part"));
    // Resumed to the end: installed, a restart asked for.
    pack_json(4, pack, "");
    // No new check is needed: the cancelled row is available again and can be started directly.
    bv_upd_start(1);
    s = settle(1, BV_UPD_DOWNLOADING, 20000);
    EXPECT_EQ(s.state, BV_UPD_DONE);
    EXPECT_EQ(s.restart, 1);
    // The whole file is compared, so a resume that repeated or skipped bytes at the point of the
    // cut would show here.
    EXPECT_EQ(read_file(data + "/packs/hd.bvp"), pack);
    EXPECT_EQ(read_file(data + "/version.json"), "{\"game\":\"0.1.0\",\"pack\":4}\n");
}

TEST_F(RowsTest, PackagedImage) {
    // Set after the fixture has removed it. The row is unavailable before any check, so the
    // variable alone decides, and the named file plays no part in this test.
    setenv("APPIMAGE", "/tmp/game.AppImage", 1);
    use_server();
    pack_json(2, tw_bytes(tw_build({{"a", "x", false}}, 2)), "");
    EXPECT_EQ(status(0).state, BV_UPD_UNAVAILABLE);
    w->https1.clear_log();
    bv_upd_check(0);
    EXPECT_EQ(status(0).state, BV_UPD_UNAVAILABLE);
    bv_upd_check(1);
    // Only the game row is switched off: the pack row still checks and finds version 2, as nothing
    // is installed.
    EXPECT_EQ(settle(1, BV_UPD_CHECKING).state, BV_UPD_AVAILABLE);
    // Read once the pack check has ended. Its own requests may be in the log, but one for
    // latest.json would mean that the game row had asked the server.
    for (const std::string &l : w->https1.log_lines())
        EXPECT_EQ(l.find("latest.json"), std::string::npos) << l;
    unsetenv("APPIMAGE");
}

}  // namespace
