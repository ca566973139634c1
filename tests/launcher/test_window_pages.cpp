// The launcher window's disc, HD pack and launcher pages, its own picker, and the shell's window
// size, run in a real window under the X server against the loopback update server, a small
// synthetic disc and a small real pack.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "apply_support.h"
#include "launcher/core/install_dir.h"
#include "launcher/core/options.h"
#include "launcher/core/process.h"
#include "launcher/ui/ui.h"
#include "lc_support.h"
#include "tests/hd/pack_writer.h"
#include "update/bv_manifest.h"
#include "update/bv_net.h"
#include "update_support.h"
#include "window_support.h"

namespace {

// The floats are compared for exact equality, so a line passes only when it was drawn with the
// very constant (kOk, kDim, kBad), not with a faded or blended shade of it.
bool same_colour(const ImVec4 &a, const ImVec4 &b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// The last drawn line that holds the part, or null.
const UiText *find_text(const std::string &part) {
    // The loop runs on past the first match, so a later line wins. The pointer points into
    // g_ui_texts, which belongs to the running window: the steps copy the text out at once and do
    // not keep the pointer for after the run.
    const UiText *found = nullptr;
    for (const UiText &t : g_ui_texts)
        if (t.text.find(part) != std::string::npos) found = &t;
    return found;
}

// A step that waits until the condition holds; every 30 frames the click before it is made again,
// for a click that a busy machine let miss.
// missed, when given, tells whether the click did not take (only then is it made again).
void wait_until(ui_script &s, const std::string &name, std::function<bool()> cond,
                std::function<bool()> missed = nullptr) {
    // The counter lives on the heap because the lambda below is not mutable and holds its captures
    // as constants; through the shared pointer it can still count.
    auto frames = std::make_shared<int>(0);
    // Both are read while the script is being built: back is the last click added so far, and self
    // is the index this waiting step is about to get, as it is taken before s.add.
    size_t back = s.last_click, self = s.steps.size();
    // The step keeps this raw pointer, so the script has to outlive its run. Each test declares it
    // as a local and calls run() in the same scope.
    ui_script *sp = &s;
    s.add(name, [sp, cond, missed, frames, back, self](sdlx_ui *) {
        // The condition is tested before the counter, so a frame on which it comes true never
        // clicks again. Otherwise the click is repeated on failed frames 30, 60, 90 and so on,
        // provided there was a click before (SIZE_MAX stands for none) and missed, when given,
        // agrees.
        if (cond()) return true;
        if (++*frames % 30 == 0 && back != SIZE_MAX && (!missed || missed())) sp->again(back, self);
        return false;
    });
}

// A step that finishes on the frame it runs. The tests use it to act on the window or to copy what
// it shows into locals, which are checked once run() has returned.
void step(ui_script &s, const std::string &name, std::function<void()> f) {
    s.add(name, [f](sdlx_ui *) {
        f();
        return true;
    });
}

// ---- The picker as a model ---------------------------------------------------------------------

TEST(LauncherPicker, Model) {
    lc::temp_home h;
    std::string d = h.root.at("pick");
    lc::put(d + "/b_dir/x", "");
    lc::put(d + "/A_dir/x", "");
    lc::put(d + "/z.cue", "");
    lc::put(d + "/Y.CUE", "");
    lc::put(d + "/x.bin", "");
    lc::put(d + "/.hidden.cue", "");
    // This link points to nothing and the next two point to each other, so none of the three can
    // be resolved to a file or folder. The lists below leave them out, along with the hidden file.
    ASSERT_EQ(symlink("nowhere", (d + "/dangling.cue").c_str()), 0);
    ASSERT_EQ(symlink("loop2", (d + "/loop1").c_str()), 0);
    ASSERT_EQ(symlink("loop1", (d + "/loop2").c_str()), 0);
    ASSERT_EQ(symlink("A_dir", (d + "/to_dir").c_str()), 0);
    // A folder that contains itself: resolving it gives the same folder, though the path text gets
    // longer with each step into it.
    ASSERT_EQ(symlink(".", (d + "/self").c_str()), 0);
    struct row {
        const char *name;
        bool cue_only;
        std::vector<std::string> want;  // "name/" for folders
    };
    // Folders come first, and each group is sorted without regard to case: x.bin, Y.CUE, z.cue.
    // Plain byte order would put Y.CUE before x.bin and fail the first row. The filter drops x.bin
    // but no folder, as one could not reach a sheet deeper down without them.
    const std::vector<row> rows = {
        {"every entry, folders first",
         false,
         {"A_dir/", "b_dir/", "self/", "to_dir/", "x.bin", "Y.CUE", "z.cue"}},
        {"the .cue filter in any case", true, {"A_dir/", "b_dir/", "self/", "to_dir/", "Y.CUE", "z.cue"}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<PickerEntry> got;
        ASSERT_TRUE(PickerList(d, r.cue_only, &got));
        std::vector<std::string> names;
        // The slash puts the kind of an entry into its name, so one comparison of string lists
        // checks names, kinds and order together.
        for (const PickerEntry &e : got) names.push_back(e.name + (e.dir ? "/" : ""));
        EXPECT_EQ(names, r.want);
    }
    // A link to the folder itself can be entered again and again: the path grows, going up undoes it.
    std::vector<PickerEntry> inside;
    EXPECT_TRUE(PickerList(d + "/self/self", false, &inside));
    // The same seven entries as in the first row, four folders and three files, although the path
    // went through the link twice.
    EXPECT_EQ(inside.size(), 7u);
    std::vector<PickerEntry> none;
    // A folder that cannot be read has to return false; an empty list with true would look the
    // same as an empty folder.
    EXPECT_FALSE(PickerList(d + "/missing", false, &none));
    EXPECT_FALSE(PickerList(d + "/loop1", false, &none));
    struct up_row {
        std::string from, want;
    };
    // Going up works on the text of the path: a trailing slash does not count as a level, the root
    // stays the root, and /self/self loses only its last part. Resolving the links first would
    // land in the parent of d instead.
    const std::vector<up_row> ups = {
        {"/a/b", "/a"}, {"/a/b/", "/a"}, {"/a", "/"}, {"/", "/"}, {d + "/self/self", d + "/self"}};
    for (const up_row &u : ups) {
        SCOPED_TRACE(u.from);
        EXPECT_EQ(PickerUp(u.from), u.want);
    }
    struct start_row {
        const char *name;
        std::string from, want;
    };
    // The picker starts at the nearest folder that exists. For d/new/deeper neither of the last
    // two levels is there, so it climbs to d; a file gives the folder that holds it. Text without
    // a leading slash falls back to home, not to the current directory.
    const std::vector<start_row> starts = {
        {"a folder", d + "/A_dir", d + "/A_dir"},
        {"a folder still to be made", d + "/new/deeper", d},
        {"a file", d + "/z.cue", d},
        {"nothing: home", "", h.home},
        {"a relative text: home", "rel/x", h.home},
    };
    for (const start_row &s : starts) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(PickerStart(s.from), s.want);
    }
}

// One script opens the picker three times: it chooses a folder with the mouse, moves up with the
// keyboard and cancels, then cancels with the gamepad. The first round leaves base/only in the
// edit field, and the two cancelled rounds must leave that text as it is.
TEST(LauncherPicker, FolderByMouseKeyboardAndCancel) {
    lc::temp_home h;
    g_opt = Options();
    // A loopback address on a port where no server is expected, so the window's fetches fail
    // without leaving the machine.
    bv_net_set_base("https://127.0.0.1:9/bv/");
    std::string base = h.root.at("games");
    lc::put(base + "/only/inner/keep", "");
    lc::put(base + "/only/file.txt", "");
    // This folder does not exist, so the picker has to open at base, its nearest existing parent.
    // That is why the first wait looks for the button "only/".
    g_opt.carpeta = base + "/not yet";
    std::string after_mouse, after_escape, after_gamepad;
    ui_script s;
    s.click("Next");
    s.wait_page(PAGE_FOLDER);
    // The mouse: into the folder, then choose it.
    s.click("Browse...");
    // PickerOpen() alone is not enough: the next step clicks "only/", so that button has to be
    // drawn first.
    wait_until(s, "picker", [] { return PickerOpen() && find_button("only/"); });
    s.click("only/");
    bool files_hidden = false;
    wait_until(s, "inside", [&] {
        // Overwritten on every poll, so the value that stays comes from the frame that ended the
        // wait, when the folder's own contents were on screen. On earlier frames file.txt would be
        // absent simply because the picker was still one level higher.
        files_hidden = !find_button("file.txt");
        return find_button("inner/") && !find_button("only/");
    });
    s.click("Choose this folder");
    wait_until(s, "chosen", [&] { return !PickerOpen() && std::string(A->dir_edit) == base + "/only"; });
    step(s, "mouse", [&] { after_mouse = A->dir_edit; });
    // The keyboard: the list's first row ("[..]") holds the focus and Space takes it up a folder.
    s.click("Browse...");
    std::string shown_after_key;
    wait_until(s, "picker again", [] { return PickerOpen() && find_button("Choose this folder"); });
    // Three frames for the freshly opened list to take the focus; a key sent before that would not
    // reach its first row.
    s.add("settle", [n = 0](sdlx_ui *) mutable { return ++n >= 3; });
    step(s, "space", [&] { sdlx_ui_PushKey(A->window, 44); });
    wait_until(s, "up by the keyboard", [&] {
        // PickerUp(base/only) is base, and that text is also the beginning of the path shown
        // before the key. The part is therefore found either way, and only the comparison of the
        // whole line below proves the move.
        const UiText *t = find_text(PickerUp(base + "/only"));
        if (t) shown_after_key = t->text;
        return shown_after_key == base;
    });
    // Escape and the gamepad's back button cancel and change nothing.
    step(s, "escape", [&] { sdlx_ui_PushKey(A->window, 41); });  // Escape
    wait_until(s, "escaped", [] { return !PickerOpen(); });
    // Copied straight after the cancel and before the picker opens again, so each way of
    // cancelling is judged by itself.
    step(s, "after escape", [&] { after_escape = A->dir_edit; });
    s.click("Browse...");
    wait_until(s, "picker a third time", [] { return PickerOpen() && find_button("Choose this folder"); });
    step(s, "gamepad", [] { sdlx_ui_PushGamepadBack(); });
    wait_until(s, "closed", [] { return !PickerOpen(); });
    step(s, "after gamepad", [&] { after_gamepad = A->dir_edit; });
    EXPECT_EQ(s.run(), 0);
    EXPECT_EQ(s.stuck, "");
    EXPECT_TRUE(files_hidden);
    EXPECT_EQ(shown_after_key, base);
    EXPECT_EQ(after_mouse, base + "/only");
    EXPECT_EQ(after_escape, base + "/only");
    EXPECT_EQ(after_gamepad, base + "/only");
}

#ifdef BV_TEST_BUILD
// The server pages sign their manifests with the test key, which only a test build accepts.

// ---- The HD pack page and the launcher page against the loopback server ------------------------

// A listener that takes connections and never answers: a fetch through it waits until it closes.
struct silent_server {
    // Minus one marks a closed socket, so stop() can be called by the test and again by the
    // destructor without closing a descriptor twice.
    int fd = -1;
    int port = 0;
    silent_server() {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        // The port is left at zero, which lets the system pick a free one; getsockname then reads
        // back which it was.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        // If any of the three calls fails, port stays 0, and the test checks for that before using
        // it. The system completes incoming connections into the backlog by itself, so clients
        // connect although accept is never called.
        if (bind(fd, (sockaddr *)&a, sizeof a) == 0 && listen(fd, 8) == 0 &&
            getsockname(fd, (sockaddr *)&a, &n) == 0)
            port = ntohs(a.sin_port);
    }
    // Closing the listener also drops the connections waiting in its backlog. That is what turns a
    // hanging fetch into a failed one at a moment the test chooses.
    void stop() {
        if (fd >= 0) close(fd);
        fd = -1;
    }
    ~silent_server() { stop(); }
};

// Gives each test its own folder on the loopback server, a temporary install with disc data, and
// helpers that publish signed manifests. SetUp changes process-wide state (network base, accepted
// key, options) and TearDown puts the network settings and the hooks back. A test publishes first
// and then runs the window, since the window fetches as it starts.
struct ServerPages : ::testing::Test {
    lc::temp_home h;
    test_world *w = nullptr;
    std::string sub, inst;
    void SetUp() override {
        w = &world();
        g_opt = Options();
        bv_net_es = 0;
        // The pages accept a manifest only with a valid signature, and publish() signs with the
        // test key; without this call the fetches would be refused.
        bv_net_use_test_key(w->key_x, w->key_y);
        // The folder is named after the running test, so manifests and packs left by one test are
        // not served to another.
        sub = std::string("/win_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        bv_fs_mkdirs((w->https1.root + sub).c_str());
        bv_net_set_base(w->https1.url(sub).c_str());
        inst = make_install(h, "inst");
        // With disc data in place the launcher page offers PLAY. LauncherPageControls removes this
        // file again to see the other state.
        lc::put(inst + "/datos/bv.cue", "");
        g_opt.carpeta = inst;
        // requests() counts lines of the server's log, so the count has to start from an empty
        // one.
        w->https1.clear_log();
    }
    void TearDown() override {
        bv_net_use_test_key(nullptr, nullptr);
        bv_net_set_base(BV_UPDATE_DEFAULT_BASE);
        bv_net_es = 1;
        // The hooks hold lambdas that refer to locals of the test that has just ended, so they
        // must not stay behind for the next window.
        g_ui_hooks = UiHooks();
    }
    void publish(const std::string &name, const std::string &text) {
        // The signature covers the exact bytes of the text, final newline included, so both files
        // are always written from the same string.
        write_file(w->https1.root + sub + "/" + name, text);
        write_file(w->https1.root + sub + "/" + name + ".sig", openssl_sign_hex(text));
    }
    // The checksum is well formed but made up, and no package is served at that URL: the tests
    // stop at the game_update hook and do not download it. With with_build false the only entry is
    // other64, a valid manifest that has nothing for linux64.
    void latest(const std::string &version, int64_t size, bool with_build = true) {
        std::string entry = "{\"url\":\"" + w->https1.url(sub + "/pkg.tar.gz") + "\",\"sha256\":\"" +
                            std::string(64, 'a') + "\",\"size\":" + std::to_string(size) + "}";
        publish("latest.json", "{\"schema\":1,\"version\":\"" + version +
                                   "\",\"notes_en\":\"Notes\",\"notes_es\":\"Notas\",\"platforms\":{\"" +
                                   (with_build ? "linux64" : "other64") + "\":" + entry + "}}\n");
    }
    // A real pack in parts of 1 MiB (with the query on the URLs of all but the first), served and
    // described.
    void pack(int version, const std::string &min_game, const std::string &query = "") {
        // Random bytes do not compress, so the pack comes out a little larger than 4 MiB. Cut at 1
        // MiB it gives parts 0 to 4, the last being a short tail. The fixed seed gives the same
        // content each time.
        std::string bytes = tw_bytes(tw_build({{"a", random_bytes(4 << 20, 7), false}}, (uint32_t)version));
        write_file(w->https1.root + sub + "/hd.bvp", bytes);
        std::string parts;
        const size_t piece = 1 << 20;
        for (size_t at = 0, i = 0; at < bytes.size(); at += piece, i++) {
            // substr stops at the end of the data, so the last part is simply shorter, and its
            // size in the manifest comes from p.size() and not from piece.
            std::string p = bytes.substr(at, piece);
            std::string name = "hd.bvp." + std::to_string(i);
            write_file(w->https1.root + sub + "/" + name, p);
            if (!parts.empty()) parts += ",";
            // Part 0 keeps a plain URL, so its log line has a space after the name while the
            // others have a question mark. PackPageFromTheLauncher counts the requests by that
            // difference.
            parts += "{\"url\":\"" + w->https1.url(sub + "/" + name) + (i > 0 ? query : "") +
                     "\",\"sha256\":\"" + sha256_hex(p) + "\",\"size\":" + std::to_string(p.size()) + "}";
        }
        // The manifest has a checksum for the joined file besides one for each part, so both a
        // single download and the assembled pack can be verified.
        publish("pack.json", "{\"schema\":1,\"version\":" + std::to_string(version) +
                                 ",\"file\":\"hd.bvp\",\"sha256\":\"" + sha256_hex(bytes) +
                                 "\",\"size\":" + std::to_string(bytes.size()) + ",\"min_game\":\"" +
                                 min_game + "\",\"notes_en\":\"n\",\"parts\":[" + parts + "]}\n");
    }
    int requests(const std::string &part) {
        int n = 0;
        // Plain substring search, so the caller has to close the name itself: "/latest.json " with
        // its space does not count the request for latest.json.sig.
        for (const std::string &l : w->https1.log_lines()) n += l.find(part) != std::string::npos;
        return n;
    }
};

// Each row serves its manifests, writes a version.json for game 0.1.0 and opens a window, then
// checks coloured lines and which buttons are there. The script copies the lines and buttons of
// one settled frame, and the comparison runs on those copies after the window has closed.
TEST_F(ServerPages, LauncherPageRows) {
    struct row {
        const char *name;
        std::function<void(ServerPages *)> serve;
        const char *pack_json;  // version.json's pack value
        bool appimage;
        std::vector<std::pair<std::string, const ImVec4 *>> lines;  // a line and its colour
        std::vector<std::string> buttons, no_buttons;
    };
    const std::vector<row> rows = {
        {"a newer game",
         [](ServerPages *t) {
             // The size is 21 x 1,048,576 bytes, which the page has to print as 21.0 MB.
             t->latest("0.1.1", 22020096);
             t->pack(1, "0.1.0");
         },
         "1",
         false,
         {{"Game: new version 0.1.1 (21.0 MB)", &kOk}, {"Notes", &kDim}},
         {"Update the game"},
         {"Download the new version"}},
        {"the same game",
         [](ServerPages *t) {
             t->latest("0.1.0", 1000);
             t->pack(1, "0.1.0");
         },
         "1",
         false,
         {{"Game: you have the latest version (0.1.0).", &kDim}, {"HD pack: up to date.", &kDim}},
         {},
         {"Update the game", "Install the HD pack", "Update the HD pack"}},
        {"a newer game in an AppImage",
         [](ServerPages *t) {
             t->latest("0.1.1", 1000);
             t->pack(1, "0.1.0");
         },
         "1",
         true,
         {{"Game: new version 0.1.1", &kOk}},
         {"Download the new version"},
         {"Update the game"}},
        {"a pack for a newer game",
         [](ServerPages *t) {
             t->latest("0.1.0", 1000);
             // Pack 2 is newer than the installed pack 1, but it asks for game 0.2.0 while 0.1.0
             // is installed. The page names the requirement and offers no button.
             t->pack(2, "0.2.0");
         },
         "1",
         false,
         {{"HD pack 2 needs game 0.2.0.", &kDim}},
         {},
         {"Update the HD pack", "Install the HD pack"}},
        {"no pack and pack 1",
         [](ServerPages *t) {
             t->latest("0.1.0", 1000);
             t->pack(1, "0.1.0");
         },
         "null",
         false,
         {{"HD pack available: version 1 (", &kOk}},
         {"Install the HD pack"},
         {}},
        {"pack 1 and pack 2",
         [](ServerPages *t) {
             t->latest("0.1.0", 1000);
             // An empty minimum game sets no requirement, so the newer pack is offered.
             t->pack(2, "");
         },
         "1",
         false,
         {{"New HD pack: version 2 (", &kOk}},
         {"Update the HD pack"},
         {}},
        {"no build for this platform",
         [](ServerPages *t) {
             t->latest("0.1.1", 1000, false);
             t->pack(1, "0.1.0");
         },
         "1",
         false,
         {{"Game: no build for this platform", &kDim}},
         {},
         {"Update the game", "Download the new version"}},
        {"the pack manifest fails while the game's arrives",
         [](ServerPages *t) { t->latest("0.1.1", 1000); },
         "1",
         false,
         {{"HD pack: could not check (no connection)", &kDim}, {"Game: new version 0.1.1", &kOk}},
         {"Update the game", "Check again"},
         {}},
        // Last, as it leaves its pack: one cut to half is none, whatever version.json records.
        {"a damaged pack recorded as 1, and pack 1",
         [](ServerPages *t) {
             // The game is up to date here, so the only thing to offer is the pack. The file on
             // disc decides: version.json says 1 and the server has 1, yet half a pack counts as
             // no pack.
             t->latest("0.1.0", 1000);
             t->pack(1, "0.1.0");
             std::string b = tw_bytes(tw_build({{"a", random_bytes(5000, 3), false}}, 1));
             lc::put(t->inst + "/packs/hd.bvp", b.substr(0, b.size() / 2));
         },
         "1",
         false,
         {{"HD pack available: version 1 (", &kOk}, {"HD pack damaged (install it again)", &kDim}},
         {"Install the HD pack"},
         {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // The rows share one server folder, so the previous pack manifest has to go first. The row
        // that publishes none relies on this to see its pack check fail.
        std::remove((w->https1.root + sub + "/pack.json").c_str());
        r.serve(this);
        lc::put(inst + "/version.json", std::string("{\"game\":\"0.1.0\",\"pack\":") + r.pack_json + "}\n");
        if (r.appimage)
            h.set("APPIMAGE", "/tmp/x.AppImage");
        else
            unsetenv("APPIMAGE");
        std::string url;
        // The hook catches the address instead of opening a browser. It writes to this row's
        // local, so it is set anew for each row.
        g_ui_hooks.open_url = [&](const std::string &u) {
            url = u;
            return true;
        };
        std::vector<UiText> texts;
        std::vector<UiButton> buttons;
        ui_script s;
        auto settled = std::make_shared<int>(0);
        s.add("fetched", [settled](sdlx_ui *) {
            // The fetch threads write both states, so they are read under the mutex. Any value
            // above MF_ASKING means an answer, good or bad, and three frames in a row make sure
            // the page has been drawn with it.
            std::lock_guard<std::mutex> lock(A->manifest_mutex);
            bool done = A->pack_state > MF_ASKING && A->game_state > MF_ASKING;
            *settled = done ? *settled + 1 : 0;
            return *settled >= 3;
        });
        step(s, "look", [&] {
            // Copies, since the lists change with each drawn frame and the checks run after the
            // window has gone.
            texts = g_ui_texts;
            buttons = g_ui_buttons;
        });
        if (r.appimage) {
            s.click("Download the new version");
            wait_until(s, "opened", [&] { return !url.empty(); });
        }
        EXPECT_EQ(s.run(), 0);
        EXPECT_EQ(s.stuck, "");
        for (const auto &[line, colour] : r.lines) {
            bool seen = false;
            // The last line that holds the part decides, as in find_text: an earlier match in the
            // right colour does not save a later one in the wrong colour.
            for (const UiText &t : texts)
                if (t.text.find(line) != std::string::npos) seen = same_colour(t.colour, *colour);
            EXPECT_TRUE(seen) << line;
        }
        auto has = [&](const std::string &label) {
            for (const UiButton &b : buttons)
                if (b.label == label) return true;
            return false;
        };
        for (const std::string &b : r.buttons) EXPECT_TRUE(has(b)) << b;
        for (const std::string &b : r.no_buttons) EXPECT_FALSE(has(b)) << b;
        if (r.appimage) {
            EXPECT_EQ(url, BV_RELEASES_URL);
        }
    }
    // Rows set this variable for the whole process, and left behind it would change how later
    // windows behave.
    unsetenv("APPIMAGE");
}

// One long session in a single window: disc data that has to be imported, PLAY and Uninstall
// refused while the game runs, ways to close the uninstall view, a double Check again, and at last
// an uninstall that ends the window. The order matters, because the game must live through the
// refusals and be gone before the final Uninstall.
TEST_F(ServerPages, LauncherPageControls) {
    latest("0.1.1", 1000);
    pack(1, "0.1.0");
    std::remove((inst + "/datos/bv.cue").c_str());
    // A running game of this install.
    bv_fs_copy(BV_TEST_ECHO, (inst + "/" BV_GAME_EXE).c_str());
    // Thirty seconds of sleep keep the process alive through the refusals; the script kills it
    // long before it would end by itself.
    std::string env = "BV_ECHO_SLEEP_MS=30000";
    char *argv[] = {const_cast<char *>(BV_GAME_EXE), nullptr};
    char *envp[] = {const_cast<char *>(env.c_str()), nullptr};
    pid_t game = 0;
    ASSERT_EQ(posix_spawn(&game, (inst + "/" BV_GAME_EXE).c_str(), nullptr, nullptr, argv, envp), 0);
    int uninstall_calls = 0;
    g_ui_hooks.start_uninstall = [&](const std::string &dir, bool saves, std::string *) {
        // Counts each call and accepts only this install with saves false. The total is checked at
        // the end, so a call by a refused or cancelled attempt would show up there.
        uninstall_calls++;
        return dir == inst && !saves;
    };
    std::string missing_line, play_error, uninstall_error;
    bool greyed_while_asking = false;
    int latest_fetches = -1, pack_fetches = -1;
    ui_script s;
    wait_until(s, "fetched", [] {
        // The same mutex the fetch threads use. Waiting for the enabled button as well means the
        // page has already been drawn with the answers.
        std::lock_guard<std::mutex> lock(A->manifest_mutex);
        return A->pack_state == MF_RECEIVED && A->game_state == MF_RECEIVED && find_button("Check again") &&
               enabled("Check again");
    });
    // No disc data: IMPORT DISC leads to the disc page, whose Back returns.
    step(s, "missing", [&] {
        const UiText *t = find_text("The disc data is missing");
        // The text is kept only if it was drawn in kBad, so the single string comparison at the
        // end covers wording and colour.
        missing_line = t && same_colour(t->colour, kBad) ? t->text : "";
    });
    s.click("IMPORT DISC");
    s.wait_page(PAGE_DISC);
    // The data is put in place while the disc page is open, so that going back finds a launcher
    // page with PLAY in place of IMPORT DISC.
    step(s, "disc data", [&] { lc::put(inst + "/datos/bv.cue", ""); });
    s.click("Back");
    s.wait_page(PAGE_LAUNCHER);
    // The running game blocks PLAY and Uninstall.
    s.click("PLAY");
    wait_until(s, "play refused", [&] {
        play_error = A->error;
        return !play_error.empty();
    });
    s.click("Uninstall");
    // "Uninstall" is the label both on the page and in the view, so it cannot tell them apart.
    // "Cancel" can, and only once it is drawn does the next click on "Uninstall" mean the
    // confirmation.
    wait_until(s, "view", [] { return A->uninstall_open && find_button("Cancel"); });
    s.click("Uninstall");
    wait_until(s, "uninstall refused", [&] {
        uninstall_error = A->error;
        // A->error may still hold the refusal from PLAY, so the wait goes on until a different
        // message is there.
        return !A->uninstall_open && uninstall_error != play_error;
    });
    // Cancel, and the gamepad's button, close the view.
    s.click("Uninstall");
    wait_until(s, "view again", [] { return A->uninstall_open && find_button("Cancel"); });
    s.click("Cancel");
    wait_until(s, "closed", [] { return !A->uninstall_open && !find_button("Cancel"); });
    s.click("Uninstall");
    wait_until(s, "view a third time", [] { return A->uninstall_open && find_button("Cancel"); });
    step(s, "gamepad", [] { sdlx_ui_PushGamepadBack(); });
    wait_until(s, "closed again", [] { return !A->uninstall_open && !find_button("Cancel"); });
    // Check again, twice: one fetch of each.
    step(s, "clear the log", [&] { w->https1.clear_log(); });
    s.click("Check again");
    wait_until(s, "asking", [&] {
        std::lock_guard<std::mutex> lock(A->manifest_mutex);
        // The loopback server can answer between two frames, and then neither state would be seen
        // as asking. A request in the log serves as the third sign that the fetch began.
        return A->game_state == MF_ASKING || A->pack_state == MF_ASKING || requests("latest.json") > 0;
    });
    step(s, "second press", [&] {
        greyed_while_asking = find_button("Check again") && !enabled("Check again");
        // Called directly, because the greyed button takes no click: a second request during a
        // fetch must not start another one.
        FetchManifests(true);
    });
    wait_until(s, "fetched again", [&] {
        std::lock_guard<std::mutex> lock(A->manifest_mutex);
        return A->pack_state == MF_RECEIVED && A->game_state == MF_RECEIVED;
    });
    step(s, "count", [&] {
        latest_fetches = requests("/latest.json ");
        pack_fetches = requests("/pack.json ");
    });
    step(s, "the game ends", [&] {
        // The kill is followed by waitpid, so no zombie stays in the process table. Setting game
        // to 0 then tells the clean-up after the run that nothing is left to kill.
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        game = 0;
    });
    // Escape closes the view, and Return answers Cancel, which has the focus: neither uninstalls.
    for (uint32_t key : {41u, 40u}) {  // Escape, Return
        s.click("Uninstall");
        wait_until(s, "view for a key", [] { return A->uninstall_open && find_button("Cancel"); });
        auto frames = std::make_shared<int>(0);
        // The focus must have reached Cancel before the key is sent, hence the extra frames;
        // Return acts on whatever has the focus.
        s.add("settle", [frames](sdlx_ui *) { return ++*frames > 5; });
        s.add("key", [key](sdlx_ui *ui) { return sdlx_ui_PushKey(ui, key); });
        wait_until(s, "closed by the key", [] { return !A->uninstall_open && !find_button("Cancel"); });
    }
    // Uninstall starts the helper and ends the window.
    s.click("Uninstall");
    wait_until(s, "view for good", [] { return A->uninstall_open && find_button("Cancel"); });
    s.click("Uninstall");
    wait_until(s, "ends", [] { return false; });  // the window ends; a missed click is made again
    EXPECT_EQ(s.run(), 0);
    // Only reached with a live process when the script stopped before the step that ends the game.
    if (game) kill(game, SIGKILL), waitpid(game, nullptr, 0);
    EXPECT_EQ(s.stuck, "");
    EXPECT_EQ(missing_line, "The disc data is missing: import it before playing.");
    EXPECT_EQ(play_error, "The game is already running.");
    EXPECT_EQ(uninstall_error, "Close the game before uninstalling.");
    EXPECT_TRUE(greyed_while_asking);
    EXPECT_EQ(latest_fetches, 1);
    EXPECT_EQ(pack_fetches, 1);
    // One call in all: the refused attempt, both cancels and the two keys never got as far as the
    // helper.
    EXPECT_EQ(uninstall_calls, 1);
}

// Runs the Update button twice with the real staging replaced by a hook, once succeeding and once
// failing. Success shows as a window that closes before its script is finished, failure as an idle
// job with the task's message in A->error.
TEST_F(ServerPages, GameUpdateJob) {
    latest("0.1.1", 1000);
    pack(1, "0.1.0");
    struct row {
        const char *name;
        bool ok;
        bool ends;
        std::string error;
    };
    const std::vector<row> rows = {
        {"handed to the helper: the window ends", true, true, ""},
        {"failed: its message", false, false, "staging failed"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        std::string version;
        g_ui_hooks.game_update = [&](const BvGameManifest &m, const std::string &, BvTask *task) {
            version = m.version;
            // The message set on the task is what the page has to show; the false return alone
            // carries no text.
            if (!r.ok) bv_task_fail(task, "staging failed");
            return r.ok;
        };
        std::string error;
        ui_script s;
        wait_until(s, "fetched", [] { return find_button("Update the game") && enabled("Update the game"); });
        s.click("Update the game");
        wait_until(s, "ended", [&] {
            // In the successful row the error stays empty, so this wait never completes and the
            // window has to end it. In the failing row it completes once the job is idle and the
            // message is there.
            error = A->error;
            return A->job == JOB_NONE && !error.empty();
        });
        EXPECT_EQ(s.run(), 0);
        EXPECT_EQ(version, "0.1.1");
        // A window that ended by itself never reached the last step.
        EXPECT_EQ(s.at < s.steps.size(), r.ends);
        EXPECT_EQ(error, r.error);
    }
}

// Follows a pack from offer to install in one window: a server that hangs and then drops the
// connection, Retry, a download cancelled after its first part, and a second install that resumes
// it. The request log then proves that the first part was not fetched again.
TEST_F(ServerPages, PackPageFromTheLauncher) {
    latest("0.1.0", 1000);
    // Parts after the first are slow on their first request only.
    pack(1, "0.1.0", "?chunk_delay_ms=400&slow_first=1");
    silent_server silent;
    ASSERT_GT(silent.port, 0);
    std::string real_base = w->https1.url(sub);
    bool asking_greyed = false, failed_retry = false, enabled_after = false, part_kept = false,
         progress_shown = false;
    std::string cancelled, installed_line;
    bool green = false, install_gone = false;
    ui_script s;
    wait_until(s, "fetched", [] { return find_button("Install the HD pack") != nullptr; });
    // The page entered while the server does not answer.
    step(s, "silent server", [&] {
        // The base changes before the fetch starts, so this ask goes to the silent server. The
        // page is entered with the ask still open, the state the next step looks at.
        bv_net_set_base(("https://127.0.0.1:" + std::to_string(silent.port) + "/bv").c_str());
        A->pack_choice = 0;
        FetchManifests(false);
        GoPage(PAGE_PACK);
    });
    auto frames = std::make_shared<int>(0);
    s.add("asking", [&, frames](sdlx_ui *) {
        const UiText *t = find_text("Asking the server...");
        bool now = t && find_button("Install the pack") && !enabled("Install the pack");
        *frames = now ? *frames + 1 : 0;
        asking_greyed = *frames >= 5;
        return asking_greyed;
    });
    step(s, "the connection ends", [&] {
        // The real address is back before the connection drops, so whatever is asked next, Retry
        // included, goes to the loopback server.
        bv_net_set_base(real_base.c_str());
        silent.stop();
    });
    wait_until(s, "could not connect", [&] {
        failed_retry = find_text("Could not connect.") && find_button("Retry");
        return failed_retry;
    });
    s.click("Retry");
    wait_until(s, "received", [&] {
        enabled_after = find_text("Version 1  -  ") && enabled("Install the pack");
        return enabled_after;
    });
    s.click("Install the pack");
    wait_until(
        s, "first part in",
        [&] {
            BvTaskInfo i;
            bv_task_get(&A->task, &i);
            // The task's count has reached 1 MiB, the size of part 0, so that part is complete.
            // Cancelling earlier would leave nothing whole to resume from.
            if (A->job != JOB_PACK_SERVER || i.state != BV_TASK_RUNNING || i.done < (1 << 20)) return false;
            // A frame drawn while the download ran (not the one whose click started it).
            progress_shown = find_text(i.phase[0] ? i.phase : "Working...") &&
                             find_text("If you stop the download") && find_button("Cancel") &&
                             !find_button("Back");
            if (!progress_shown) return false;
            // Cancelled from inside the wait, on the very frame that met every condition; a step
            // of its own would run later, when the download might be further on.
            bv_task_cancel(&A->task);
            return true;
        },
        [] { return A->job == JOB_NONE; });
    wait_until(
        s, "cancelled",
        [&] {
            cancelled = A->error;
            // The partial file has to survive the cancel, as the second install continues from it.
            part_kept = lc::exists(inst + "/packs/hd.bvp.part");
            return A->job == JOB_NONE && !cancelled.empty() && enabled("Install the pack");
        },
        [] { return false; });
    s.click("Install the pack");
    wait_until(
        s, "installed",
        [&] {
            const UiText *t = find_text("HD pack installed: version");
            // The line may be drawn while the job is still closing down. The buttons are only
            // judged once the job is idle.
            if (!t || A->job != JOB_NONE) return false;
            installed_line = t->text;
            green = same_colour(t->colour, kOk);
            install_gone = !find_button("Install the pack") && find_button("Back");
            return true;
        },
        [] { return A->job == JOB_NONE && !A->error.empty(); });
    s.click("Back");
    s.wait_page(PAGE_LAUNCHER);
    bool up_to_date = false;
    wait_until(s, "up to date", [&] {
        // The launcher page must know about the new pack without a restart of the window.
        up_to_date = find_text("HD pack: up to date.") != nullptr;
        return up_to_date;
    });
    EXPECT_EQ(s.run(), 0);
    EXPECT_EQ(s.stuck, "");
    EXPECT_TRUE(asking_greyed);
    EXPECT_TRUE(failed_retry);
    EXPECT_TRUE(enabled_after);
    EXPECT_TRUE(progress_shown);
    EXPECT_EQ(cancelled, "Cancelled.");
    EXPECT_TRUE(part_kept);
    EXPECT_EQ(installed_line, "HD pack installed: version 1.");
    EXPECT_TRUE(green);
    EXPECT_TRUE(install_gone);
    EXPECT_TRUE(up_to_date);
    EXPECT_TRUE(HasPack(inst));
    // The first part came once: the second install fetched only the rest (the parts the cancel
    // stopped, at most once more each).
    EXPECT_EQ(requests("/hd.bvp.0 "), 1);
    // The others (the last one the pack's small tail) once or twice: those the cancel stopped or
    // did not reach came in the second install.
    for (int i = 1; i <= 4; i++) {
        // The question mark closes the name and matches the query that pack() put on these parts.
        int n = requests("/hd.bvp." + std::to_string(i) + "?");
        EXPECT_GE(n, 1) << i;
        EXPECT_LE(n, 2) << i;
    }
}

#endif  // BV_TEST_BUILD

// Opens the wizard's pack page with no server in reach and checks what it proposes: keep a pack
// that works, fall back from Download to Not now, or explain a dimmed button. The fetch is made to
// fail before the first frame of the page, and where Next is enabled the script follows it to the
// shortcuts page.
TEST(LauncherWindow, PackPageInTheWizard) {
    lc::temp_home h;
    bv_net_set_base("https://127.0.0.1:9/bv/");
    struct row {
        const char *name;
        bool has_pack;
        bool not_now;
        std::string label;
        std::string green;
        bool download_again = false;  // Download chosen again once the server could not be reached
        std::string why = "";         // the line above the dimmed button
        bool damaged = false;         // the pack there is cut to half (its record still says 3)
    };
    const std::vector<row> rows = {
        {"a pack already there", true, false, "Next", "HD pack installed: version 3."},
        // A pack the game would not open is none: the download is offered again and the page says why.
        {"a damaged pack there", true, false, "Next", "", false, "", true},
        {"not now, without a server", false, true, "Next", ""},
        // Offline, Download gives way to Not now; chosen again, the dimmed button says why.
        {"download chosen, without a server", false, false, "Next", ""},
        {"download chosen again, without a server", false, false, "Install the pack", "", true,
         "No connection to the server: choose Not now, or Retry."},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        g_opt = Options();
        // The name depends only on has_pack and not_now, so the two rows with a pack share a
        // folder, as do the two Download rows. The pack rows write the pack and its record anew,
        // so the order of the rows does not matter to them.
        std::string inst =
            make_install(h, std::string("inst_") + (r.has_pack ? "p" : "n") + (r.not_now ? "l" : "d"));
        if (r.has_pack) {
            bv_fs_mkdirs((inst + "/packs").c_str());
            ASSERT_TRUE(
                tw_write(inst + "/packs/hd.bvp", tw_build({{"a", std::string(4000, 'x'), false}}, 3)));
            if (r.damaged) {
                ASSERT_EQ(truncate((inst + "/packs/hd.bvp").c_str(), 2000), 0);
            }
            lc::put(inst + "/version.json", "{\"game\":\"0.1.0\",\"pack\":3}\n");
        }
        g_opt.carpeta = inst;
        g_opt.asistente = true;
        bool label_enabled = false;
        std::string green, why, bad;
        int choice = -1;
        int page = -1;
        ui_script s;
        step(s, "to the pack page", [&] {
            A->install_dir = inst;
            ReadVersionJson(inst, &A->installed);
            // In pack_choice 0 is Download and 2 is Not now. Starting at 0 lets the test see the
            // page move it to 2 when the server cannot be reached.
            A->pack_choice = r.not_now ? 2 : 0;
            FetchManifests(false);
            // The ask fails before the page's first frame (the failure must still move the choice).
            if (A->pack_thread.joinable()) A->pack_thread.join();
            GoPage(PAGE_PACK);
        });
        wait_until(s, "settled", [] {
            std::lock_guard<std::mutex> lock(A->manifest_mutex);
            return A->pack_state == MF_FAILED;
        });
        // The empty step lets a frame pass with the failed state before the choice is changed or
        // the page is read.
        step(s, "a frame", [] {});
        if (r.download_again) step(s, "download again", [] { A->pack_choice = 0; });
        step(s, "look", [&] {
            label_enabled = enabled(r.label);
            choice = A->pack_choice;
            const UiText *t = find_text("HD pack installed");
            // Kept only when the colour fits, so an empty string means either no such line or a
            // line in the wrong colour. The next two texts are taken the same way.
            green = t && same_colour(t->colour, kOk) ? t->text : "";
            const UiText *w = find_text("No connection to the server");
            why = w && same_colour(w->colour, kDim) ? w->text : "";
            const UiText *b = find_text("The HD pack in this folder is damaged");
            bad = b && same_colour(b->colour, kBad) ? b->text : "";
        });
        if (r.label == "Next") {
            s.click("Next");
            wait_until(s, "next page", [&] {
                // Stored on every poll, so if the page never changes the last one seen is what the
                // check reports.
                page = A->page;
                return page == PAGE_SHORTCUTS;
            });
        }
        EXPECT_EQ(s.run(), 0);
        EXPECT_EQ(s.stuck, "");
        EXPECT_EQ(label_enabled, r.label == "Next");
        EXPECT_EQ(green, r.green);
        EXPECT_EQ(why, r.why);
        EXPECT_EQ(bad,
                  r.damaged
                      ? "The HD pack in this folder is damaged (the game cannot open it): install it again."
                      : "");
        // A healthy pack leaves the choice open, so it is not checked there. Without a usable pack
        // it ends at 2, unless Download was chosen again after the failure: that second choice is
        // respected and stays 0.
        if (!r.has_pack || r.damaged) {
            EXPECT_EQ(choice, r.download_again ? 0 : 2);
        }
        if (r.label == "Next") {
            EXPECT_EQ(page, PAGE_SHORTCUTS);
        }
    }
}

// The launcher page's Folder button, when xdg-open cannot open the folder, says so in the window with
// the folder's path; Disc and Folder say what they do in their tooltips.
TEST(LauncherWindow, FolderButtonSaysWhenTheFolderCannotBeOpened) {
    lc::temp_home h;
    g_opt = Options();
    bv_net_set_base("https://127.0.0.1:9/bv/");
    std::string inst = make_install(h, "inst");
    lc::put(inst + "/datos/bv.cue", "");
    g_opt.carpeta = inst;
    std::string bin = h.root.at("bin");
    lc::put(bin + "/xdg-open",
            "#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n", 0755);
    // The test's folder goes first in PATH, so its xdg-open is found before the system's. It
    // prints one line to stderr and exits with 3, which the window has to report as a failure.
    h.set("PATH", bin + ":" + std::getenv("PATH"));
    std::string disc_tip, folder_tip, shown;
    bool red = false;
    ui_script s;
    wait_until(s, "launcher page", [&] {
        const UiButton *d = find_button("Disc"), *f = find_button("Folder");
        // The tooltips are copied here, from a frame that has both buttons, because the pointers
        // do not outlive the frame's list.
        if (A->page != PAGE_LAUNCHER || !d || !f) return false;
        disc_tip = d->tooltip;
        folder_tip = f->tooltip;
        return true;
    });
    s.click("Folder");
    wait_until(s, "told", [&] {
        const UiText *t = find_text("Could not open the folder ");
        if (!t) return false;
        shown = t->text;
        red = same_colour(t->colour, kBad);
        return true;
    });
    EXPECT_EQ(s.run(), 0);
    EXPECT_EQ(s.stuck, "");
    // The message is put together from the folder's path, the line the script wrote to stderr and
    // the closing advice. The script echoes its first argument, so this also proves that the
    // folder was passed as a URL.
    EXPECT_EQ(shown,
              "Could not open the folder " + inst +
                  ": no program of this desktop opens folders (xdg-open: no method available for opening '" +
                  FolderUrl(inst) + "'). Open it in your file manager.");
    EXPECT_TRUE(red);
    EXPECT_EQ(disc_tip, "Check and import your disc image again (its .cue sheet)");
    EXPECT_EQ(folder_tip, "Open the install folder in your file manager: " + inst);
}

// PLAY on the finish page with an empty install folder has to stay in the window and give its
// reason, not close it as if the game had started.
TEST(LauncherWindow, FinishWithoutTheGame) {
    lc::temp_home h;
    g_opt = Options();
    bv_net_set_base("https://127.0.0.1:9/bv/");
    std::string empty = h.root.at("empty");
    bv_fs_mkdirs(empty.c_str());
    std::string error;
    ui_script s;
    step(s, "finish page", [&] {
        A->install_dir = empty;
        GoPage(PAGE_FINISH);
    });
    s.click("PLAY");
    wait_until(s, "refused", [&] {
        error = A->error;
        return !error.empty();
    });
    EXPECT_EQ(s.run(), 0);
    EXPECT_EQ(s.stuck, "");
    EXPECT_EQ(error, "the game is missing");
}

// Checks when the window goes full screen: by the option, by SteamDeck=1, and not by SteamDeck=0.
// The side bar depends on the width: 1920 is above 1,118, so it gets 380, while 34 % of 1100 is
// 374.
TEST(LauncherWindow, SteamDeckSize) {
    struct row {
        const char *name;
        bool option;
        const char *env;
        bool fullscreen;
        float w, h;
        float side;  // the side bar: 380 on a screen wider than 1,118 px, else 34 % of the width
    };
    // The X server's screen is 1920 x 1080.
    const std::vector<row> rows = {
        {"by option", true, nullptr, true, 0, 0, 380},
        {"by its variable set to 1", false, "1", true, 0, 0, 380},
        {"not by its variable set to 0", false, "0", false, 1100, 700, 374},
    };

    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        lc::temp_home h;
        bv_net_set_base("https://127.0.0.1:9/bv/");
        g_opt.deck = r.option;
        if (r.env)
            h.set("SteamDeck", r.env);
        else
            unsetenv("SteamDeck");
        // Starts as the opposite of what is expected, so the check fails if the look step never
        // ran.
        bool fullscreen = !r.fullscreen;
        float scale = 0, side = 0;
        ImVec2 size;
        ui_script s;
        // The window needs a few frames before its size and layout are final.
        s.add("settle", [n = 0](sdlx_ui *) mutable { return ++n >= 3; });
        step(s, "look", [&] {
            fullscreen = sdlx_ui_Fullscreen(A->window);
            scale = g_scale;
            size = ImGui::GetIO().DisplaySize;
            side = A->backdrop_u;
        });
        EXPECT_EQ(s.run(), 0);
        EXPECT_EQ(fullscreen, r.fullscreen);
        EXPECT_EQ(scale, 1.0f);
        EXPECT_FLOAT_EQ(side, r.side);
        // Only the windowed row has a size to compare; the full-screen rows hold 0 there.
        if (!r.fullscreen) {
            EXPECT_EQ(size.x, r.w);
            EXPECT_EQ(size.y, r.h);
        }
    }
    unsetenv("SteamDeck");
}

}  // namespace

namespace {

// ---- The capture mode --------------------------------------------------------------------------

struct picture {
    // Four bytes a pixel, row after row without padding, so a picture takes w x h x 4 bytes.
    std::string px;
    int w = 0, h = 0;
    // There is no range check, so callers keep x and y inside the picture. The cast makes the
    // product a size_t before it can overflow an int.
    const uint8_t *at(int x, int y) const { return (const uint8_t *)px.data() + ((size_t)y * w + x) * 4; }
    bool near(int x, int y, int r, int g, int b, int tol) const {
        // Each channel may be off by tol and no more; alpha is ignored.
        const uint8_t *p = at(x, y);
        return std::abs(p[0] - r) <= tol && std::abs(p[1] - g) <= tol && std::abs(p[2] - b) <= tol;
    }
    int count(int x0, int y0, int x1, int y1, int r, int g, int b, int tol) const {
        // The rectangle leaves out x1 and y1, so its area is (x1 - x0) x (y1 - y0) pixels.
        int n = 0;
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++) n += near(x, y, r, g, b, tol);
        return n;
    }
    // Half the size, each pixel the mean of a 2 x 2 block: the golden images are kept this way.
    picture half() const {
        // An odd last row or column is dropped by the integer division, so the 2 x 2 blocks never
        // reach past the edge.
        picture o;
        o.w = w / 2;
        o.h = h / 2;
        o.px.assign((size_t)o.w * o.h * 4, '\0');
        for (int y = 0; y < o.h; y++)
            for (int x = 0; x < o.w; x++)
                for (int c = 0; c < 4; c++) {
                    int s = at(2 * x, 2 * y)[c] + at(2 * x + 1, 2 * y)[c] + at(2 * x, 2 * y + 1)[c] +
                            at(2 * x + 1, 2 * y + 1)[c];
                    // Adding 2 rounds to the nearest value: a sum of 10 is a mean of 2.5 and gives
                    // 3. The largest sum, 1020, still gives 255 and fits the byte.
                    o.px[((size_t)y * o.w + x) * 4 + c] = (char)((s + 2) / 4);
                }
        return o;
    }
};

bool load_png(const std::string &path, picture *out) {
    std::string bytes = file_text(path);
    int w = 0, h = 0;
    uint8_t *px = DecodePicture((const unsigned char *)bytes.data(), (unsigned)bytes.size(), &w, &h);
    if (!px) return false;
    // The pixels are copied before FreePicture releases the decoder's buffer. When decoding fails,
    // out is left untouched.
    out->px.assign((const char *)px, (size_t)w * h * 4);
    out->w = w;
    out->h = h;
    FreePicture(px);
    return true;
}

// Share of pixels whose largest channel difference is above 48, and the mean difference.
void compare(const picture &a, const picture &b, double *bad_share, double *mean) {
    // The count comes from a, and b is read at the same indexes, so the two must have the same
    // size.
    size_t bad = 0, sum = 0, n = (size_t)a.w * a.h;
    for (size_t i = 0; i < n; i++) {
        int worst = 0;
        for (int c = 0; c < 3; c++) {
            // The cast is needed because char may be signed: 200 would read as -56 and spoil the
            // difference.
            int d = std::abs((uint8_t)a.px[i * 4 + c] - (uint8_t)b.px[i * 4 + c]);
            worst = d > worst ? d : worst;
            sum += (size_t)d;
        }
        // Differences of 10, 50 and 0 make one bad pixel and add 60 to the sum; a largest
        // difference of exactly 48 is not bad yet.
        bad += worst > 48;
    }
    *bad_share = (double)bad / (double)n;
    *mean = (double)sum / (double)(n * 3);
}

// The progress bar's fill: the share of the bar's width in the accent colour on its middle row. The
// bar spans the main area's content (x 408 to 1264 in a 1280 px window).
double bar_fill(const picture &p) {
    // The search goes down column 420, a little inside the bar's left end. Accent colour has to be
    // there twice, 10 rows apart, so a thin line or a letter in that colour is not taken for the
    // bar.
    for (int y = 120; y < 500; y++) {
        if (!p.near(420, y, 237, 102, 28, 12) || !p.near(420, y + 10, 237, 102, 28, 12)) continue;
        int row = y + 10;
        // 856 is the bar's full width, 1264 - 408. A fill of 373 pixels gives 0.436.
        return p.count(380, row, p.w, row + 1, 237, 102, 28, 12) / 856.0;
    }
    // No bar found. The value is far from any share, so the caller's comparison fails.
    return -1;
}

// The fixed part of the picture names; language and extension are added to it. The test uses the
// same stems to pick pictures for its colour checks.
const char *const kStems[13] = {
    "01_bienvenida",       "02_carpeta",     "03_disco",    "04_disco_copiando",
    "05_disco_sin_musica", "06_disco_hecho", "07_pack",     "08_pack_descargando",
    "09_accesos",          "10_fin",         "11_launcher", "12_launcher_actualizacion",
    "13_desinstalar"};

// Runs the launcher five times in capture mode and checks each run's thirteen pictures by file
// name, size, likeness to the golden images and a few counted colours. The runs go in parallel and
// share a home folder, and the comparison starts only after all have been joined.
TEST(LauncherCapture, ThirteenPicturesPerLanguage) {
    struct row {
        const char *name;
        std::vector<std::string> args;
        std::vector<std::string> env;
        const char *lang;
    };
    // The first two rows set option and system language against each other, and the option must
    // win. The next two leave the option out, so LANG decides. The last one has no display at all
    // and must draw the same pictures.
    const std::vector<row> rows = {
        {"--idioma es", {"--idioma", "es"}, {"LANG=C"}, "es"},
        {"--idioma en", {"--idioma", "en"}, {"LANG=es_ES.UTF-8"}, "en"},
        {"Spanish system", {}, {"LANG=es_ES.UTF-8"}, "es"},
        {"C system", {}, {"LANG=C"}, "en"},
        {"without an X server", {"--idioma", "en"}, {"SDL_VIDEODRIVER=offscreen", "DISPLAY="}, "en"},
    };
    // With this variable set, each golden image is written from the current picture and then
    // compared with itself.
    const bool write_golden = std::getenv("BV_TEST_WRITE_GOLDEN") != nullptr;
    // The runs at once, in one home folder that none of them may change.
    lc::temp_home h;
    std::map<std::string, std::string> before = lc::tree(h.home);
    // Sized before the threads start: each thread writes only its own element, and the vector
    // never moves while they run.
    std::vector<lc::run_result> results(rows.size());
    std::vector<std::thread> runs;
    for (size_t i = 0; i < rows.size(); i++) {
        runs.emplace_back([&, i] {
            std::vector<std::string> argv = {BV_TEST_LAUNCHER, "--captura",
                                             h.root.at("capture" + std::to_string(i))};
            argv.insert(argv.end(), rows[i].args.begin(), rows[i].args.end());
            // These three outrank LANG when a program looks up its language, so the tester's own
            // settings are blanked before the row's value is added.
            std::vector<std::string> env = {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES="};
            env.insert(env.end(), rows[i].env.begin(), rows[i].env.end());
            results[i] = lc::run(argv, env);
        });
    }
    for (std::thread &t : runs) t.join();
    // Paths and contents are compared with the state before the runs, so a capture that left a
    // settings file in the home folder would show.
    EXPECT_EQ(lc::tree(h.home), before);
    for (size_t i = 0; i < rows.size(); i++) {
        const row &r = rows[i];
        SCOPED_TRACE(r.name);
        const lc::run_result &res = results[i];
        std::string cap = h.root.at("capture" + std::to_string(i));
        // The rest of this row is pointless without a good exit, so it stops here and prints the
        // launcher's own error output.
        ASSERT_EQ(res.code, 0) << res.err;
        std::map<std::string, std::string> want_files;
        std::map<std::string, picture> pics;
        for (const char *stem : kStems) {
            std::string file = std::string(stem) + "_" + r.lang + ".png";
            SCOPED_TRACE(file);
            want_files[file] = "";
            EXPECT_TRUE(lc::contains(res.err, "[captura] " + cap + "/" + file + " ok\n"));
            picture p;
            ASSERT_TRUE(load_png(cap + "/" + file, &p));
            ASSERT_EQ(p.w, 1280);
            ASSERT_EQ(p.h, 800);
            std::string golden = std::string(BV_TEST_GOLDEN_DIR) + "/" + file;
            // Halved to 640 x 400 first, the size of the golden images; averaging four pixels also
            // softens small differences at the edges of letters.
            picture small = p.half();
            if (write_golden) {
                std::string png;
                ASSERT_TRUE(EncodePng((const uint8_t *)small.px.data(), small.w, small.h, &png));
                ASSERT_TRUE(lc::put(golden, png));
            }
            picture g;
            ASSERT_TRUE(load_png(golden, &g)) << golden;
            ASSERT_EQ(g.w, 640);
            double bad = 0, mean = 0;
            compare(small, g, &bad, &mean);
            // The folder page and the finish page show this run's temporary folders and free space.
            EXPECT_LT(bad, 0.015);
            // The two limits catch different changes. 1.5 % of 256,000 pixels is 3,840, which
            // allows for the changing texts, while the mean rises when the whole picture shifts
            // slightly in colour.
            EXPECT_LT(mean, 2.0);
            pics[stem] = p;
        }
        // Only the pictures are left: the throw-away installation went.
        std::map<std::string, std::string> files;
        // The values are blanked so that only names are compared. A folder left behind would
        // appear as an extra name too.
        for (auto &[name, kind] : lc::tree(cap)) files[name] = "";
        EXPECT_EQ(files, want_files);
        // The bar's fill: 43.6 % of the import, 36.0 % of the download.
        EXPECT_NEAR(bar_fill(pics["04_disco_copiando"]), 0.436, 0.01);
        // 36.0 % of the 856 px bar is about 308 pixels, and the tolerance of 0.01 allows some 8
        // more or fewer.
        EXPECT_NEAR(bar_fill(pics["08_pack_descargando"]), 0.360, 0.01);
        // The no-music popup (its background over the middle of the window) in 05 and gone in 06.
        EXPECT_GT(pics["05_disco_sin_musica"].count(500, 380, 780, 420, 30, 15, 13, 3), 5000);
        // The rectangle holds 280 x 40 = 11,200 pixels. With the popup up, more than 5,000 have
        // its background colour; without it a few hundred are tolerated.
        EXPECT_LT(pics["06_disco_hecho"].count(500, 380, 780, 420, 30, 15, 13, 3), 500);
        // The Update buttons in the updates box in 12, none in 11.
        EXPECT_GT(pics["12_launcher_actualizacion"].count(408, 240, 1252, 500, 204, 77, 20, 4), 5000);
        // The same rectangle is counted in both pictures, so the button colour is shown to come
        // from the offered updates and not from the page itself.
        EXPECT_LT(pics["11_launcher"].count(408, 240, 1252, 500, 204, 77, 20, 4), 100);
    }
}

}  // namespace
