// The launcher window in a real window under the X server: scripts click drawn buttons by label through
// SDL's own event queue and read back what was greyed; the widgets' texts and the jobs as tables.
#include <gtest/gtest.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/long_path.h"
#include "launcher/core/install_dir.h"
#include "launcher/core/options.h"
#include "launcher/core/shortcuts.h"
#include "launcher/ui/ui.h"
#include "lc_support.h"
#include "window_support.h"
#include "common/x_windows.h"
#include "platform/sdlx/sdlx_ui.h"
#include "update/bv_net.h"

namespace {

TEST(LauncherWidgets, ProgressTexts) {
    struct row {
        const char *name;
        int64_t done, total;
        double speed;
        std::string want;
        float fraction;
    };
    const int64_t MiB = 1 << 20;
    const std::vector<row> rows = {
        {"unknown total", 5, 0, 5000, "...", 0},
        {"slow download: no speed", 250, 1000, 1000,
         "25 %  -  " + FormatBytes(250) + " / " + FormatBytes(1000), 0.25f},
        {"2 MiB/s with 60 MiB left", 4 * MiB, 64 * MiB, 2.0 * MiB,
         "6 %  -  " + FormatBytes(4 * MiB) + " / " + FormatBytes(64 * MiB) + "  -  " + FormatBytes(2 * MiB) +
             "/s  -  0:30",
         0.0625f},
        {"ten minutes left", 0, 1200 * MiB, 2.0 * MiB,
         "0 %  -  " + FormatBytes(0) + " / " + FormatBytes(1200 * MiB) + "  -  " + FormatBytes(2 * MiB) +
             "/s  -  10:00",
         0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        BvTaskInfo info = {};
        info.done = r.done;
        info.total = r.total;
        info.speed = r.speed;
        float f = -1;
        EXPECT_EQ(ProgressText(info, &f), r.want);
        EXPECT_FLOAT_EQ(f, r.fraction);
    }
}

TEST(LauncherWidgets, ImportTextsAndFolderNames) {
    struct row {
        int32_t result;
        const char *en;
        const char *es;
    };
    const std::vector<row> rows = {
        {-6, "Choose the .cue file.", "Elige el fichero .cue."},
        {-4, "Cancelled.", "Cancelado."},
        {-2, "That image is not Brimvale (USA) or it is damaged: its data track does not match.",
         "Esa imagen no es Brimvale (USA) o está dañada: la huella de su pista de datos no coincide."},
        {-1, "Cannot read that image.", "No se puede leer esa imagen."},
        {-3, "Could not copy the disc data (free space?).",
         "No se pudieron copiar los datos del disco (¿espacio libre?)."},
        {-7, "Could not copy the disc data (free space?).",
         "No se pudieron copiar los datos del disco (¿espacio libre?)."},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.result);
        g_es = 0;
        EXPECT_STREQ(ImportResultText(r.result), r.en);
        g_es = 1;
        EXPECT_STREQ(ImportResultText(r.result), r.es);
    }
    g_es = 0;
    struct name_row {
        const char *name;
        const char *text;
        bool bad;
    };
    const std::vector<name_row> names = {
        {"plain", "/home/u/Juegos/Brimvale", false},
        {"accents and spaces", "/home/u/Mis juegos/año", false},
        {"newline", "/home/u/a\nb", true},
        {"tab", "/home/u/a\tb", true},
        {"escape", "/home/u/a\x1b[0m", true},
        {"delete", "/home/u/a\x7f", true},
        {"latin-1", "/home/u/a\xf1o", true},
        {"cut short", "/home/u/a\xc3", true},
        {"overlong slash", "/home/u/\xc0\xaf", true},
        {"surrogate", "/home/u/\xed\xa0\x80", true},
        {"above U+10FFFF", "/home/u/\xf4\x90\x80\x80", true},
        {"stray continuation", "/home/u/\x80", true},
        {"three bytes", "/home/u/\xe2\x82\xac", false},
        {"four bytes", "/home/u/\xf0\x9f\x8e\xae", false},
    };
    for (const name_row &n : names) {
        SCOPED_TRACE(n.name);
        EXPECT_EQ(!InstallFolderProblem(n.text).empty(), n.bad);
    }
}

TEST(LauncherJobs, ResultsOfBodies) {
    struct row {
        const char *name;
        std::function<bool(BvTask *)> body;
        bool cancel_first;
        bool ok;
        std::string message;
    };
    const std::vector<row> rows = {
        {"success", [](BvTask *) { return true; }, false, true, ""},
        {"failure without a text", [](BvTask *) { return false; }, false, false, "error"},
        {"failure with its own text",
         [](BvTask *t) {
             bv_task_fail(t, "disk full");
             return false;
         },
         false, false, "disk full"},
        {"true after failing stays failed",
         [](BvTask *t) {
             bv_task_fail(t, "broken");
             return true;
         },
         false, false, "broken"},
        {"cancelled, whatever the body wrote",
         [](BvTask *t) {
             while (!bv_task_cancelled(t)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
             bv_task_fail(t, "stopped");
             return false;
         },
         true, false, "Cancelled."},
    };
    App app;
    A = &app;
    bv_task_init(&app.task);
    g_es = 0;
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        BvTask *t = &app.task;
        std::function<bool(BvTask *)> body = r.body;
        StartJob(JOB_IMPORT, [t, body] { return body(t); });
        EXPECT_EQ(app.job, JOB_IMPORT);
        if (r.cancel_first) bv_task_cancel(t);
        int spins = 0;
        while (!JobEnded() && spins++ < 5000) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(app.job_ok, r.ok);
        EXPECT_EQ(app.job_message, r.message);
        app.job = JOB_NONE;
        EXPECT_FALSE(JobEnded());  // handled: answered once
    }
    if (app.job_thread.joinable()) app.job_thread.join();
    bv_task_free(&app.task);
    A = nullptr;
}

TEST(LauncherWindow, OpeningPage) {
    lc::temp_home h;
    std::string half = h.root.at("half");
    lc::put(half + "/version.json", "{\"game\":\"0.1.0\",\"pack\":null}\n");
    std::string inst = make_install(h, "inst");
    lc::put(inst + "/packs/hd_nuevo.bvp", "not a pack yet");
    // The earlier disc a replacement stopped after its exchange left behind.
    lc::put(inst + "/datos_importando/bv.cue", "earlier disc");
    struct row {
        const char *name;
        std::string carpeta;
        bool asistente;
        int page;
        bool wizard;
        std::string dir_edit;
    };
    const std::vector<row> rows = {
        {"version.json without the game: the wizard", half, false, PAGE_WELCOME, true, half},
        {"no folder given: the default folder", "", false, PAGE_WELCOME, true, DefaultInstallDir()},
        {"an installation: the launcher page", inst, false, PAGE_LAUNCHER, false, ""},
        {"--asistente on an installation", inst, true, PAGE_WELCOME, true, inst},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        g_opt = Options();
        g_opt.carpeta = r.carpeta;
        g_opt.asistente = r.asistente;
        bv_net_set_base("https://127.0.0.1:9/bv/");  // nothing answers: the fetches fail quickly
        int page = -1;
        bool wizard = false;
        std::string dir;
        ui_script s;
        s.add("look", [&](sdlx_ui *) {
            page = A->page;
            wizard = A->wizard;
            dir = A->dir_edit;
            return true;
        });
        EXPECT_EQ(s.run(), 0);
        EXPECT_EQ(s.stuck, "");
        EXPECT_EQ(page, r.page);
        EXPECT_EQ(wizard, r.wizard);
        EXPECT_EQ(dir, r.dir_edit);
    }
    // The wizard leaves the pending pack alone; the launcher page took it (here a broken file).
    EXPECT_FALSE(lc::exists(inst + "/packs/hd_nuevo.bvp") && lc::exists(inst + "/packs/hd.bvp"));
    // And removed what the stopped import left.
    EXPECT_FALSE(lc::exists(inst + "/datos_importando"));
}

TEST(LauncherWindow, InstallRoad) {
    lc::temp_home h;
    g_opt = Options();
    g_opt.prueba = true;
    bv_net_set_base("https://127.0.0.1:9/bv/");
    std::string setup = h.root.at("setup");
    std::string play_log = h.root.at("play.log");
    lc::put(setup + "/BVLauncher", "launcher", 0755);
    lc::put(setup + "/" BV_GAME_EXE, "#!/bin/sh\npwd > '" + play_log + "'\n", 0755);
    lc::put(setup + "/leeme.txt", "hola\n");
    // A large sparse library keeps the copy running for a few frames.
    lc::put(setup + "/lib/libbig.so", "");
    ASSERT_EQ(truncate((setup + "/lib/libbig.so").c_str(), 160 << 20), 0);
    h.set("BV_TEST_SETUP_DIR", setup);
    std::string target = h.root.at("games");
    lc::put(target + "/other.txt", "someone else's file\n");
    const std::string want_dir = target + "/" BV_INSTALL_NAME;

    bool next_greyed_when_empty = false;
    std::string newline_error;
    int running_frames = 0, running_frames_greyed = 0;
    ui_script s;
    s.click("Next");
    s.wait_page(PAGE_FOLDER);
    s.add("empty field", [&](sdlx_ui *) {
        A->dir_edit[0] = 0;
        return true;
    });
    s.add("Next greyed", [&](sdlx_ui *) {
        next_greyed_when_empty =
            find_button("Next") && !enabled("Next") && drawn("Type or choose a folder first.");
        std::strcpy(A->dir_edit, (target + "/a\nb").c_str());
        return true;
    });
    s.click("Next");
    // As wait_page: a click that a busy machine let miss is made again.
    auto refused_frames = std::make_shared<int>(0);
    size_t refused_again = s.last_click, refused_self = s.steps.size();
    s.add("newline refused", [&, refused_frames, refused_again, refused_self](sdlx_ui *) {
        if (A->error.empty()) {
            if (++*refused_frames % 30 == 0) s.again(refused_again, refused_self);
            return false;
        }
        newline_error = A->error;
        std::strcpy(A->dir_edit, target.c_str());
        return true;
    });
    s.click("Next");
    s.add("copy", [&](sdlx_ui *) {
        if (A->job == JOB_COPY && JobRunning()) {
            running_frames++;
            // The frame drawn while the job already ran (not the one whose Next started it).
            if (running_frames > 1 && !enabled("Browse...") && !enabled("Default") && !enabled("Back") &&
                !enabled("Next"))
                running_frames_greyed++;
        }
        return A->page == PAGE_DISC;
    });
    bool disc_next_greyed = false;
    s.add("disc data", [&](sdlx_ui *) {
        disc_next_greyed = find_button("Next") && !enabled("Next") && drawn("Import your disc first.");
        lc::put(A->install_dir + "/datos/bv.cue", "");
        return true;
    });
    s.click("Next");
    s.wait_page(PAGE_PACK);
    s.add("not now", [&](sdlx_ui *) {
        A->pack_choice = 2;
        return true;
    });
    s.click("Next");
    s.wait_page(PAGE_SHORTCUTS);
    s.add("boxes off", [&](sdlx_ui *) {
        A->shortcut_desktop = false;
        A->shortcut_menu = false;
        return true;
    });
    s.click("Finish");
    s.wait_page(PAGE_FINISH);
    s.click("PLAY");
    std::string play_error;
    s.add("PLAY ends the window", [&](sdlx_ui *) {
        play_error = A->error;
        return false;
    });
    EXPECT_EQ(s.run(), 0);
    EXPECT_EQ(s.stuck, "");
    EXPECT_EQ(play_error, "");
    EXPECT_TRUE(next_greyed_when_empty);
    EXPECT_TRUE(disc_next_greyed);
    EXPECT_EQ(newline_error, "The folder name cannot hold control characters.");
    EXPECT_GT(running_frames, 1);
    EXPECT_EQ(running_frames_greyed, running_frames - 1);
    EXPECT_TRUE(lc::exists(want_dir + "/leeme.txt"));
    struct stat st;
    ASSERT_EQ(stat((want_dir + "/" BV_GAME_EXE).c_str(), &st), 0);
    EXPECT_TRUE(st.st_mode & S_IXUSR);
    EXPECT_FALSE(lc::exists(target + "/a\nb"));
    EXPECT_TRUE(lc::exists(UninstallEntryPath(want_dir)));
    // The game started by PLAY has written its line (the file is made before the line is in it).
    ASSERT_TRUE(lc::wait_for_text(play_log, "\n", 60000)) << file_text(play_log);
    EXPECT_EQ(file_text(play_log), want_dir + "\n");
}

// The folder step refuses a folder the game could not hold, given with --carpeta or put in the field,
// with its length and the limit and before anything is made; one too long even for the field is
// refused with its whole length, not cut to a shorter folder.
TEST(LauncherWindow, FolderStepRefusesAFolderTooLongForTheGame) {
    lc::temp_home h;
    g_opt = Options();
    bv_net_set_base("https://127.0.0.1:9/bv/");
    const std::string over = long_path(h.root.at("deep"), BV_INSTALL_DIR_MAX + 1, false);
    const std::string beyond_the_field = long_path(h.root.at("deep"), 5000, false);
    g_opt.carpeta = over;
    std::vector<std::string> errors;
    ui_script s;
    // Next, then a wait for its refusal (a click a busy machine let miss is made again).
    auto refused = [&](const std::string &name) {
        s.click("Next");
        auto frames = std::make_shared<int>(0);
        size_t again = s.last_click, self = s.steps.size();
        s.add(name, [&, frames, again, self](sdlx_ui *) {
            if (A->error.empty()) {
                if (++*frames % 30 == 0) s.again(again, self);
                return false;
            }
            errors.push_back(A->error);
            A->error.clear();
            return true;
        });
    };
    s.click("Next");
    s.wait_page(PAGE_FOLDER);
    refused("refused from --carpeta");
    s.add("a folder too long for the field", [&](sdlx_ui *) {
        SetDirEdit(beyond_the_field);
        return true;
    });
    refused("refused from the field");
    bool still_folder_page = false;
    s.add("look", [&](sdlx_ui *) {
        still_folder_page = A->page == PAGE_FOLDER && A->job == JOB_NONE;
        return true;
    });
    EXPECT_EQ(s.run(), 0);
    EXPECT_EQ(s.stuck, "");
    const std::vector<std::string> want = {
        "The folder's path is 2049 bytes long, and the limit is 2048: choose a folder with a shorter path.",
        "The folder's path is 5000 bytes long, and the limit is 2048: choose a folder with a shorter path."};
    EXPECT_EQ(errors, want);
    EXPECT_TRUE(still_folder_page);
    EXPECT_FALSE(lc::exists(h.root.at("deep"))) << "a folder was made";
}

// Escape and the gamepad's back button go back a page, and do nothing while a job runs. The script
// waits on what the window does: a press is pushed after a frame, polled by the next one, and that
// frame shows whether the window had it (the key pressed in ImGui's input, the back button in the
// frame's events) and what it did with it (the page). A press the window never had (a loaded X server
// can take the keyboard focus away between the key's events, and ImGui then drops the key) is pushed
// again; the count of those is printed, not checked.
TEST(LauncherWindow, BackAndEnding) {
    lc::temp_home h;
    g_opt = Options();
    bv_net_set_base("https://127.0.0.1:9/bv/");
    struct row {
        const char *name;
        bool pad;  // the gamepad's back button, else the Escape key
        bool with_job;
        int want_page;
    };
    const std::vector<row> rows = {
        {"Escape goes back", false, false, PAGE_WELCOME},
        {"gamepad back goes back", true, false, PAGE_WELCOME},
        {"Escape ignored while a job runs", false, true, PAGE_FOLDER},
        {"gamepad ignored while a job runs", true, true, PAGE_FOLDER},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        std::atomic<bool> body_ended{false};
        bool pushed = false, had = false;
        int unseen = 0, page = -1;
        ui_script s;
        s.click("Next");
        s.wait_page(PAGE_FOLDER);
        s.add("job", [&](sdlx_ui *) {
            if (r.with_job) {
                BvTask *t = &A->task;
                StartJob(JOB_COPY, [t, &body_ended] {
                    while (!bv_task_cancelled(t)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    body_ended = true;
                    return false;
                });
            }
            return true;
        });
        s.add("press", [&](sdlx_ui *ui) {
            if (pushed) {
                // The frame just drawn polled the press pushed after the one before it.
                had =
                    r.pad ? A->back_button : ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false);
                if (had) return true;
                ++unseen;
            }
            pushed = r.pad ? sdlx_ui_PushGamepadBack() : sdlx_ui_PushKey(ui, 41);
            return false;
        });
        s.add("close", [&](sdlx_ui *ui) {
            page = A->page;
            sdlx_ui_PushClose(ui);  // closing during the job cancels it and waits for it
            return false;
        });
        EXPECT_EQ(s.run(), 0);
        EXPECT_EQ(s.stuck, "");  // the close request ended the window, not the time limit
        EXPECT_TRUE(had) << "the window never had the press";
        EXPECT_EQ(page, r.want_page);
        EXPECT_EQ(body_ended.load(), r.with_job);
        if (unseen)
            std::printf("[ note ] %s: %d press%s the window never had, pushed again\n", r.name, unseen,
                        unseen == 1 ? "" : "es");
    }
}

// The WM_CLASS of each X window of the title (xprop's "name", "class", or "" for a window without one)
// that the process owner, or a process it started, says it owns.
std::vector<std::string> classes_of_windows_of(const std::string &title, pid_t owner) {
    std::vector<std::string> out;
    for (const std::string &id : xw::windows_titled(title)) {
        pid_t pid = xw::window_pid(id);
        if (pid > 0 && (pid == owner || xw::parent_of(pid) == owner)) out.push_back(xw::window_class(id));
    }
    return out;
}

// A dock puts a window under the entry whose StartupWMClass, or else whose file name, is the window's
// class. The menu entry names the class of the launcher's window (the game's is the same); the uninstall
// entry opens only a question box, so neither its file name nor a StartupWMClass may be that class.
TEST(LauncherWindow, EntriesNameTheClassesOfTheWindowsTheyOpen) {
    ASSERT_EQ(access("/usr/bin/xprop", X_OK), 0) << "xprop (x11-utils) is needed";
    ASSERT_EQ(access("/usr/bin/xwininfo", X_OK), 0) << "xwininfo (x11-utils) is needed";
    lc::temp_home h;
    std::string inst = h.root.at("games/Brimvale");
    lc::put(inst + "/version.json", "{\"game\":\"0.1.0\",\"pack\":null}\n");
    lc::put(inst + "/brimvale", "game", 0755);
    lc::put(inst + "/BVLauncher", "launcher", 0755);
    std::string err;
    ASSERT_TRUE(CreateShortcuts(inst, false, true, &err)) << err;
    ASSERT_TRUE(RegisterUninstall(inst, "0.1.0", &err)) << err;
    std::string menu = StartMenuDir(inst) + "/" BV_LINK_NAME, uninstall = UninstallEntryPath(inst);

    // The launcher's window, once it shows with its class (a window can be listed under its title
    // before its class hint is set). The launcher ends by itself only long after the wait has given up.
    std::vector<std::string> launcher;
    lc::run({BV_TEST_LAUNCHER, "--salir-tras", "300", "--base-url", "https://127.0.0.1:9/bv/"}, {}, "", "",
            [&](pid_t pid) {
                xw::within_a_minute([&] {
                    launcher = classes_of_windows_of(BV_BOX_TITLE, pid);
                    return !launcher.empty() &&
                           std::find(launcher.begin(), launcher.end(), "") == launcher.end();
                });
                kill(pid, SIGTERM);
            });
    ASSERT_EQ(launcher.size(), 1u);
    EXPECT_EQ(launcher[0], "\"" BV_WM_CLASS "\", \"" BV_WM_CLASS "\"");
    EXPECT_TRUE(file_text(menu).find("\nStartupWMClass=" BV_WM_CLASS "\n") != std::string::npos)
        << file_text(menu);

    // The question, once its windows show. SDL's box names no process: it is told from the boxes of the
    // tests beside this one on the screen by a title of its own (a test build's).
    const std::string title = std::string(BV_BOX_TITLE) + " (test " + std::to_string(getpid()) + ")";
    std::vector<std::string> box;
    lc::run({BV_TEST_LAUNCHER, "--desinstalar", "--carpeta", inst}, {"BV_TEST_BOX_TITLE=" + title}, "", "",
            [&](pid_t pid) {
                xw::within_a_minute([&] {
                    std::vector<std::string> ids = xw::windows_titled(title);
                    return !ids.empty() && std::all_of(ids.begin(), ids.end(), xw::window_viewable);
                });
                for (const std::string &id : xw::windows_titled(title)) box.push_back(xw::window_class(id));
                kill(pid, SIGTERM);
            });
    ASSERT_FALSE(box.empty()) << "the uninstall question did not show";
    for (const std::string &c : box) EXPECT_EQ(c.find(BV_WM_CLASS), std::string::npos) << c;
    std::string text = file_text(uninstall);
    EXPECT_EQ(text.find("StartupWMClass"), std::string::npos) << text;
    std::string file = uninstall.substr(uninstall.rfind('/') + 1);
    EXPECT_NE(strcasecmp(file.c_str(), BV_WM_CLASS ".desktop"), 0) << file;
    EXPECT_TRUE(lc::exists(inst + "/brimvale")) << "the question was not answered";
}

TEST(LauncherWindow, EndsAfterItsTime) {
    lc::temp_home h;
    auto t0 = std::chrono::steady_clock::now();
    lc::run_result r =
        lc::run({BV_TEST_LAUNCHER, "--salir-tras", "1", "--base-url", "https://127.0.0.1:9/bv/"});
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_GE(secs, 1.0);
    EXPECT_LT(secs, 8.0);
}

}  // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

struct picture {
    std::string px;
    int w = 0, h = 0;
    const uint8_t *at(int x, int y) const { return (const uint8_t *)px.data() + ((size_t)y * w + x) * 4; }
    bool near(int x, int y, int r, int g, int b, int tol) const {
        const uint8_t *p = at(x, y);
        return std::abs(p[0] - r) <= tol && std::abs(p[1] - g) <= tol && std::abs(p[2] - b) <= tol;
    }
    int count(int x0, int y0, int x1, int y1, int r, int g, int b, int tol) const {
        int n = 0;
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++) n += near(x, y, r, g, b, tol);
        return n;
    }
};

TEST(LauncherWindow, WelcomePicture) {
    lc::temp_home h;
    g_opt = Options();
    bv_net_set_base("https://127.0.0.1:9/bv/");
    picture pic;
    std::vector<UiButton> buttons;
    ui_script s;
    s.add("settle", [n = 0](sdlx_ui *) mutable { return ++n >= 3; });
    s.add("read back", [&](sdlx_ui *ui) {
        buttons = g_ui_buttons;
        return sdlx_ui_RenderToPixels(ui, 10, 5, 4, 255, &pic.px, &pic.w, &pic.h);
    });
    EXPECT_EQ(s.run(), 0);
    ASSERT_EQ(pic.w, 1100);
    ASSERT_EQ(pic.h, 700);
    if (const char *dump = std::getenv("BV_TEST_DUMP_PICTURE"))
        stbi_write_png(dump, pic.w, pic.h, 4, pic.px.data(), pic.w * 4);
    // The main area's translucent background over the darkest corner of the painted background.
    EXPECT_TRUE(pic.near(1096, 696, 17, 10, 8, 4));
    // The side bar (34 % of a 1,100 px window) shows the current step in the accent colour.
    const int U = 374;
    EXPECT_GT(pic.count(0, 0, U, pic.h, 237, 102, 28, 12), 40);
    // Next is the accent button at the bottom right, holding the keyboard focus: drawn in the accent
    // hover colour inside the gold navigation frame; nothing else of the main area is orange.
    const UiButton *next = nullptr;
    for (const UiButton &b : buttons)
        if (b.label == "Next") next = &b;
    ASSERT_NE(next, nullptr);
    EXPECT_NEAR(next->max.x, 1100 - 28, 1);
    EXPECT_NEAR(next->max.x - next->min.x, 220, 1);
    EXPECT_NEAR(next->max.y - next->min.y, 46, 1);
    EXPECT_TRUE(pic.near((int)next->min.x + 8, (int)next->min.y + 8, 242, 107, 31, 6));
    EXPECT_GT(pic.count((int)next->min.x - 5, (int)next->min.y - 5, (int)next->max.x + 5, (int)next->min.y,
                        255, 184, 77, 10),
              100);
    EXPECT_EQ(pic.count(U + 2, 0, pic.w, (int)next->min.y - 6, 242, 107, 31, 8), 0);
}

// A frame whose draw lists stayed the same copies them from the kept picture, all of them on a still
// frame and those under the popup while the pointer changes the popup: the same pixels as the frame
// drawn anew, to the byte.
TEST(LauncherWindow, KeptFrameIsTheFrameDrawnAnew) {
    lc::temp_home h;
    g_opt = Options();
    g_opt.carpeta = make_install(h, "inst");
    lc::put(g_opt.carpeta + "/datos/bv.cue", "");
    bv_net_set_base("https://127.0.0.1:9/bv/");
    struct pair {
        picture kept, anew;
        int kept_lists = -1, anew_lists = -1;
    };
    auto read_both = [](sdlx_ui *ui, pair *p) {
        bool ok = sdlx_ui_RenderToPixels(ui, 10, 5, 4, 255, &p->kept.px, &p->kept.w, &p->kept.h);
        p->kept_lists = sdlx_ui_KeptLists(ui);
        sdlx_ui_DropKept(ui);
        ok = ok && sdlx_ui_RenderToPixels(ui, 10, 5, 4, 255, &p->anew.px, &p->anew.w, &p->anew.h);
        p->anew_lists = sdlx_ui_KeptLists(ui);
        return ok;
    };
    pair still, hover;
    int lists = 0;
    ui_script s;
    s.add("view", [](sdlx_ui *) {
        A->uninstall_open = true;
        return find_button("Cancel") != nullptr;
    });
    // Until the popup's fade has ended and every list stayed the same for a frame.
    s.add("settle", [n = 0](sdlx_ui *ui) mutable {
        return sdlx_ui_KeptLists(ui) == ImGui::GetDrawData()->CmdListsCount || ++n >= 60;
    });
    s.add("still", [&](sdlx_ui *ui) {
        lists = ImGui::GetDrawData()->CmdListsCount;
        return read_both(ui, &still);
    });
    s.add("keep again", [n = 0](sdlx_ui *) mutable { return ++n >= 4; });
    // Onto the popup's Uninstall (Cancel, the default, already shows as chosen).
    s.add("move", [](sdlx_ui *ui) {
        const UiButton *b = find_button("Uninstall");
        return b && sdlx_ui_PushMotion(ui, (int)(b->min.x + b->max.x) / 2, (int)(b->min.y + b->max.y) / 2);
    });
    s.add("hover", [&, n = 0](sdlx_ui *ui) mutable {
        // The frame that shows the move draws the popup anew over the kept lists under it.
        int kept = sdlx_ui_KeptLists(ui);
        if (kept > 0 && kept < lists) return read_both(ui, &hover);
        return ++n >= 30;
    });
    EXPECT_EQ(s.run(), 0);
    EXPECT_EQ(s.stuck, "");
    ASSERT_GE(lists, 3);  // side, main and the popup
    EXPECT_EQ(still.kept_lists, lists);
    EXPECT_EQ(still.anew_lists, 0);
    ASSERT_EQ(still.kept.w, 1100);
    EXPECT_TRUE(still.kept.px == still.anew.px);
    EXPECT_GT(hover.kept_lists, 0);
    EXPECT_LT(hover.kept_lists, lists);
    EXPECT_EQ(hover.anew_lists, 0);
    EXPECT_TRUE(hover.kept.px == hover.anew.px);
    EXPECT_FALSE(hover.kept.px == still.kept.px);  // the hovered Uninstall shows
}

}  // namespace

namespace {

long rss_kib(void) {
    long pages = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// On SDL's offscreen driver (no screen: the GL renderer's presents reach no window) the window's
// memory stays where it is over several hundred frames of the wizard's first page; frames whose
// drawing is never carried out leave about 8 KiB each behind.
TEST(LauncherWindow, MemoryStaysFlatOverFramesOffScreen) {
    lc::temp_home h;
    const char *was = std::getenv("SDL_VIDEODRIVER");
    std::string saved = was ? was : "";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    g_opt = Options();
    g_opt.prueba = true;
    g_opt.carpeta = h.root.at("none");
    int frame = 0;
    long at_start = 0, at_end = 0;
    g_ui_frame_hook = [&](sdlx_ui *) {
        frame++;
        if (frame == 100) at_start = rss_kib();
        if (frame == 800) {
            at_end = rss_kib();
            A->quit = true;
        }
    };
    int rc = RunUi();
    g_ui_frame_hook = nullptr;
    if (was)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    ASSERT_EQ(rc, 0);
    ASSERT_EQ(frame, 800);
    EXPECT_LT(at_end - at_start, 4) << "KiB grown over 400 frames, from " << at_start;
}

}  // namespace
