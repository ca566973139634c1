#include "host/bv_start.h"

#include "host/bv_boot.h"
#include "host/bv_cmdline.h"
#include "platform/fs/bv_fs.h"
#include "host/bv_frame.h"
#include "host/bv_host.h"
#include "host/bv_input.h"
#include "host/bv_pad_hooks.h"
#include "settings/bv_port.h"
#include "host/bv_watchdog.h"
#include "platform/sdlx/sdlx.h"
#include "platform/text/bv_text.h"
#include "runtime/sh2_runtime.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

void (*bv_start_step)(const char *step);
void (*bv_window_made)(sdlx_window *window);
void (*bv_start_log)(void);

static void bv_step(const char *s) {
    if (bv_start_step) bv_start_step(s);
}

static const char bv_title[] = "Brimvale HD Remaster";
static const char bv_needs[] = "the game needs your own image of the US release (QT-40712 V1.002)";

std::string bv_wrap_text(const std::string &text, size_t width) {
    std::string out;
    size_t at = 0;
    while (at <= text.size()) {
        size_t nl = text.find('\n', at);
        std::string para = text.substr(at, nl == std::string::npos ? std::string::npos : nl - at);
        size_t col = 0, i = 0;
        while (i < para.size()) {
            while (i < para.size() && para[i] == ' ') ++i;
            if (i >= para.size()) break;
            size_t j = para.find(' ', i);
            std::string word = para.substr(i, j == std::string::npos ? std::string::npos : j - i);
            i = j == std::string::npos ? para.size() : j;
            // A word longer than a line (a long path) is cut, after a '/' where one is near the end.
            while (word.size() > width) {
                if (col) out += '\n', col = 0;
                size_t cut = word.rfind('/', width - 1);
                cut = cut != std::string::npos && cut >= width / 2 ? cut + 1 : width;
                out += word.substr(0, cut) + '\n';
                word.erase(0, cut);
            }
            if (word.empty()) continue;
            if (col && col + 1 + word.size() > width) out += '\n', col = 0;
            if (col) out += ' ', ++col;
            out += word;
            col += word.size();
        }
        if (nl == std::string::npos) break;
        out += '\n';
        at = nl + 1;
    }
    return out;
}

std::string bv_launcher_hint(const char *program_dir) {
    std::string dir = program_dir ? program_dir : "";
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    // No folder known: nothing to name, and no menu entry can be told to be this folder's.
    if (dir.empty()) return "BVLauncher";
    // Built by scripts/run.sh: the program folder is <tree>/<build folder>/program.
    std::string tree = dir;
    for (int up = 0; up < 2 && !tree.empty(); ++up) {
        size_t cut = tree.rfind('/');
        tree = cut == std::string::npos || cut == 0 ? std::string() : tree.substr(0, cut);
    }
    std::string version_json = dir + "/version.json";
    if (!tree.empty() && !bv_fs_is_file(version_json.c_str()) &&
        bv_fs_is_file((tree + "/scripts/run.sh").c_str()) &&
        bv_fs_is_file((tree + "/CMakeLists.txt").c_str()))
        return "the launcher (bash scripts/run.sh --launcher in the source folder)";
    // Installed: the menu entry the launcher made for this folder.
    std::string apps;
    const char *data = getenv("XDG_DATA_HOME");
    const char *home = getenv("HOME");
    if (data && data[0] == '/')
        apps = std::string(data) + "/applications";
    else if (home && home[0] == '/')
        apps = std::string(home) + "/.local/share/applications";
    if (!apps.empty()) {
        std::string entry = apps + "/" + bv_title + ".desktop";
        if (char *text = bv_fs_load(entry.c_str(), 65536, nullptr)) {
            bool ours = strstr(text, (dir + "/BVLauncher").c_str()) != nullptr;
            free(text);
            if (ours) {
                std::string r = "the \"";
                r += bv_title;
                r += "\" entry of your applications menu";
                return r;
            }
        }
    }
    return "BVLauncher in " + bv_text_shown(dir);
}

static std::string bv_launcher_here(void) {
    // A folder too long to be the game's data folder is still where the program is.
    const char *dir = bv_path_data_dir();
    if (!*dir && sdlx_GetBasePath()) dir = sdlx_GetBasePath();
    return bv_launcher_hint(dir);
}

std::string bv_disc_error_box(const std::string &said) {
    // The cause is the last line the disc check wrote, without its "[disc] " tag.
    std::string cause;
    size_t end = said.size();
    while (end > 0 && cause.empty()) {
        size_t stop = end;
        while (stop > 0 && said[stop - 1] == '\n') --stop;
        size_t start = said.rfind('\n', stop ? stop - 1 : 0);
        start = start == std::string::npos || stop == 0 ? 0 : start + 1;
        cause = said.substr(start, stop - start);
        end = start;
    }
    if (cause.size() > 2 && cause[0] == '[') {
        size_t tag = cause.find("] ");
        if (tag != std::string::npos) cause.erase(0, tag + 2);
    }
    if (!cause.empty() && cause[0] >= 'a' && cause[0] <= 'z') cause[0] = (char)(cause[0] - 32);
    if (cause.empty()) cause = "The disc image cannot be used.";
    std::string todo =
        std::string("The game needs your own image of the US release (QT-40712 V1.002). Start it "
                    "with --disc and the image's .cue sheet, or import the disc with ") +
        bv_launcher_here() + ".";
    return bv_wrap_text(cause, BV_BOX_WIDTH) + "\n\n" + bv_wrap_text(todo, BV_BOX_WIDTH);
}

void bv_guest_fault_texts(const char *file, uint32_t pc, const char *last, uint32_t last_start,
                          uint32_t last_end, const char *log, std::string *line, std::string *box) {
    char at[16], text[600];
    snprintf(at, sizeof at, "%08X", pc);
    std::string cause;
    // File names come from the disc image: shown with their control bytes escaped.
    const std::string file_shown = file ? bv_text_shown(file) : std::string(),
                      last_shown = last ? bv_text_shown(last) : std::string();
    if (file) file = file_shown.c_str();
    if (last) last = last_shown.c_str();
    if (file) {
        snprintf(text, sizeof text, "[sh2] %s from the disc does not run at %s: the image may be damaged",
                 file, at);
        *line = text;
        snprintf(text, sizeof text,
                 "The game stopped: the code of %s, from the disc image, does not run (at %s). The file is "
                 "probably damaged in the image.",
                 file, at);
        cause = text;
    } else {
        char where[120] = "";
        if (last)
            snprintf(where, sizeof where, " (the last file loaded was %s, at %08X-%08X)", last, last_start,
                     last_end ? last_end - 1 : 0);
        snprintf(text, sizeof text,
                 "[sh2] the game's code reached %s, where nothing was loaded from the disc%s: the disc image "
                 "may be damaged",
                 at, where);
        *line = text;
        snprintf(text, sizeof text,
                 "The game stopped: its code went to %s, where nothing from the disc was loaded%s. A file of "
                 "the disc image is probably damaged or cut short.",
                 at, last ? (std::string(", after it loaded ") + last).c_str() : "");
        cause = text;
    }
    std::string todo = std::string("Import the disc again from your own copy of the US release (QT-40712 "
                                   "V1.002) with ") +
                       bv_launcher_here() +
                       ", or start the game with --disc and the .cue sheet of an image you know is good.";
    if (log) todo += std::string(" What the game was doing is in ") + bv_text_shown(log) + ".";
    *box = bv_wrap_text(cause, BV_BOX_WIDTH) + "\n\n" + bv_wrap_text(todo, BV_BOX_WIDTH);
}

bool bv_dialogs_allowed(void) {
    return !sh2_switch_on("BV_NODIALOGS");
}

const char *bv_error_box_title = bv_title;

static void bv_error_box_sdl(const char *text) {
    if (!sdlx_ShowSimpleMessageBox(SDLX_MESSAGEBOX_ERROR, bv_error_box_title, text, bv_window) &&
        sdlx_QuitSignal())
        fprintf(stderr, "[hle] asked to end (signal %d) while the error box was open\n", sdlx_QuitSignal());
}
void (*bv_error_box)(const char *text) = bv_error_box_sdl;

static void bv_show_box(const char *box) {
    if (box && bv_dialogs_allowed()) bv_error_box(box);
}

void bv_show_error(const char *line, const char *box) {
    if (line) fprintf(stderr, "%s\n", line);
    // The box's text is on the terminal too: a box may never show, or be closed unread.
    if (box && (!line || !strstr(line, box))) fprintf(stderr, "%s\n", box);
    bv_show_box(box);
}

struct bv_import_progress {
    int last;
};
// Reports every new percent; SIGTERM or SIGINT stops the import (which leaves nothing behind).
static int bv_import_cb(void *user, uint64_t done, uint64_t total) {
    if (sdlx_QuitSignal()) return 1;
    bv_import_progress *p = (bv_import_progress *)user;
    int pc = total ? (int)(done * 100 / total) : 0;
    if (pc != p->last) {
        p->last = pc;
        fprintf(stderr, "[disc] import %d%%\n", pc);
    }
    return 0;
}

static int bv_ask_disc_dialog(char *out, size_t size) {
    if (!bv_dialogs_allowed()) return -1;
    return sdlx_ShowOpenFileDialog("Choose the CUE sheet of your game disc", "CUE sheet", "*.cue", out, size);
}
int (*bv_ask_disc)(char *out, size_t size) = bv_ask_disc_dialog;

// A datos folder that holds files but no bv.cue (an import interrupted by hand, files put there by
// the user) would make every import fail when it moves its result into place. It is moved aside as
// "datos_anterior", as the launcher does; when that name is taken too, it is reported by name.
// 0 when the import can go ahead.
static int bv_datos_set_aside(const char *datos_dir) {
    if (!bv_fs_is_dir(datos_dir)) return 0;
    bool empty = true;
    bv_fs_enumerate(
        datos_dir,
        [](void *user, const char *, const char *) {
            *(bool *)user = false;
            return (int)BV_FS_ENUM_SUCCESS;
        },
        &empty);
    if (empty) return 0;
    size_t n = strlen(datos_dir);
    while (n > 1 && datos_dir[n - 1] == '/') --n;
    const std::string aside = std::string(datos_dir, n) + "_anterior";
    const std::string shown = bv_text_shown(datos_dir), shown_aside = bv_text_shown(aside);
    if (!bv_fs_exists(aside.c_str()) && rename(datos_dir, aside.c_str()) == 0) {
        fprintf(stderr, "[disc] %s holds files but no bv.cue; moved aside as %s\n", shown.c_str(),
                shown_aside.c_str());
        return 0;
    }
    const std::string line = "[disc] " + shown + " holds files but no bv.cue, and " + shown_aside +
                             " is taken: move or delete " + shown + ", then start again";
    const std::string box = "The folder " + shown + " holds files but no imported disc, and " + shown_aside +
                            " already exists. Move or delete " + shown + ", then start the game again.";
    bv_show_error(line.c_str(), box.c_str());
    return -1;
}

// An import ended between the two renames that replace an earlier one (where the file system cannot
// exchange two folders in one step), or an older launcher ended while a new image was being chosen,
// leaves the disc in use as "datos_anterior" and none in datos: it is put back, as the launcher does,
// when datos is missing or an empty folder.
static void bv_datos_bring_back(const char *datos_dir) {
    const std::string previous = std::string(datos_dir) + "_anterior";
    struct stat st;
    if (lstat(previous.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        !bv_fs_is_file((previous + "/bv.cue").c_str()))
        return;
    if (lstat(datos_dir, &st) == 0 && !(S_ISDIR(st.st_mode) && rmdir(datos_dir) == 0)) return;
    if (rename(previous.c_str(), datos_dir) == 0)
        fprintf(stderr, "[disc] the disc data set aside as %s is back in %s\n",
                bv_text_shown(previous).c_str(), bv_text_shown(datos_dir).c_str());
}

int bv_first_start_import(const char *datos_dir) {
    if (bv_datos_set_aside(datos_dir) != 0) return 1;
    char cue[2048];
    int r = bv_ask_disc(cue, sizeof cue);
    if (r < 0) {
        std::string launcher = bv_launcher_here();
        std::string line =
            "[hle] no disc image: run with --disc <path to the game's .cue sheet>, or import the "
            "disc with " +
            launcher + " (your own copy of the US release, QT-40712 V1.002)";
        std::string box =
            bv_wrap_text("Brimvale needs your own disc image of the game (the US release, "
                         "QT-40712 V1.002) as a CUE sheet with its BIN tracks.",
                         BV_BOX_WIDTH) +
            "\n\n" +
            bv_wrap_text("Start it with --disc and the path of the .cue sheet, or import the disc "
                         "with " +
                             launcher + ".",
                         BV_BOX_WIDTH);
        bv_show_error(line.c_str(), box.c_str());
        return 1;
    }
    if (r == 0 && sdlx_QuitSignal()) {
        fprintf(stderr, "[hle] asked to end (signal %d) while the disc picker was open\n", sdlx_QuitSignal());
        return BV_START_ENDED;
    }
    if (r == 0) {
        fprintf(stderr, "[hle] no disc image chosen\n");
        return 1;
    }
    bv_import_progress p = {-1};
    int res = bv_host_ops.disc_import(cue, datos_dir, bv_import_cb, &p);
    if (res != 0 && sdlx_QuitSignal()) {
        fprintf(stderr, "[hle] asked to end (signal %d) during the import of %s; nothing was kept\n",
                sdlx_QuitSignal(), bv_text_shown(cue).c_str());
        return BV_START_ENDED;
    }
    if (res != 0) {
        char line[2300];
        snprintf(line, sizeof line, "[disc] the import of %s failed (%d)", bv_text_shown(cue).c_str(), res);
        const char *why = bv_host_ops.disc_import_text ? bv_host_ops.disc_import_text(res) : nullptr;
        bv_show_error(line, why ? why
                                : "The disc image could not be imported. Check that it is the US release "
                                  "(QT-40712 V1.002) and that there is room on the drive.");
        return 1;
    }
    return 0;
}

// Vulkan first; a failure makes a new window with the OpenGL flag, since a window keeps the kind of
// surface it was made for.
static int bv_start_video(void) {
    int32_t w, h;
    bv_res_size(bv_port.resolution, &w, &h);
    if (!w) w = BV_WINDOW_DEFAULT_W, h = BV_WINDOW_DEFAULT_H;
    static const char *const names[BV_BACKEND_COUNT] = {"Vulkan", "OpenGL"};
    for (int b = 0; b < BV_BACKEND_COUNT; ++b) {
        if (!bv_host_ops.backend_available((bv_backend)b)) continue;
        bv_step(b == BV_BACKEND_VULKAN ? "window vulkan" : "window gl");
        uint64_t flags = SDLX_WINDOW_RESIZABLE | SDLX_WINDOW_HIGH_PIXEL_DENSITY |
                         (b == BV_BACKEND_VULKAN ? SDLX_WINDOW_VULKAN : SDLX_WINDOW_OPENGL);
        if (bv_port.fullscreen) flags |= SDLX_WINDOW_FULLSCREEN;
        sdlx_window *win = sdlx_CreateWindow(bv_title, w, h, flags);
        if (!win) {
            fprintf(stderr, "[hle] cannot make a window for %s: %s\n", names[b],
                    bv_text_shown(sdlx_GetError()).c_str());
            continue;
        }
        if (bv_window_made) bv_window_made(win);
        if (bv_host_ops.backend_start(win, (bv_backend)b) == 0) {
            bv_window = win;
            bv_apply_forget_window();
            bv_step("gfx_init");
            bv_host_ops.gfx_init(win, bv_port_scale());
            return 0;
        }
        fprintf(stderr, "[hle] the %s renderer did not start%s\n", names[b],
                b + 1 < BV_BACKEND_COUNT ? "; trying the next one" : "");
        sdlx_DestroyWindow(win);
    }
    bv_show_error("[hle] no renderer could start (Vulkan or OpenGL 4.3 is needed)",
                  "No renderer could start: the game needs Vulkan or OpenGL 4.3.");
    return -1;
}

void bv_mount_pack(void) {
    const char *env = getenv("BV_PACK");
    // The longest BV_PACK taken, with its closing zero.
    constexpr size_t kPackPathMax = 2048;
    std::string path;
    if (!env || !*env) {
        if (bv_host_ops.apply_pending_pack(bv_path_data_dir()) == 1)
            fprintf(stderr, "[bvpack] new pack moved into place\n");
        path = std::string(bv_path_data_dir()) + "packs/hd.bvp";
    } else if (!strcmp(env, "0")) {
        return;
    } else {
        size_t n = strlen(env);
        if (n >= kPackPathMax) {
            fprintf(stderr,
                    "[bvpack] BV_PACK is %zu bytes long, more than the %zu a path may have here; no pack is "
                    "mounted\n",
                    n, kPackPathMax - 1);
            return;
        }
        path = env;
    }
    if (bv_fs_is_file(path.c_str())) bv_host_ops.pack_mount(path.c_str());
}

// One game per saves folder: a second copy on the same folder would write the same saves and settings
// as the first. The folder's lock is held while bv_main runs (and to the end of the process when the
// program ends from inside the game); a folder held by another copy ends the start with its name. On
// a file system that cannot lock (NFS without its lock service) the game goes on without the lock,
// as the launcher does, with a line that says so; the temporaries of interrupted saves then stay
// (another copy, which nothing can tell of, may be writing them).
// What is at the saves path is looked at before anything is read: something that is not a folder,
// or a folder that cannot be written, ends the start with a line that says what it is (saves written
// there would be lost). A folder that is not there yet is made only once the game goes on (the disc
// is the one), so that a refused start leaves nothing behind.
namespace {
struct saves_lock {
    int fd = -1;  // the folder, open (and locked where its file system can lock)
    ~saves_lock() { bv_fs_unlock_folder(fd); }

    // Before anything is read: false (after its line) when the start ends here.
    bool check(const char *dir) {
        struct stat st;
        if (lstat(dir, &st) != 0 && errno == ENOENT) return true;  // made by take()
        return hold(dir);
    }
    // Once the game goes on: the folder made when it is missing, and held.
    bool take(const char *dir) {
        if (fd >= 0) return true;
        if (!bv_fs_mkdirs(dir)) {
            const int e = errno;
            char what[1200];
            if (bv_fs_not_a_folder(dir, what, sizeof what) == 0 && !bv_fs_is_dir(dir)) {
                refuse(dir, (std::string("missing, and it cannot be made (") + strerror(e) + ")").c_str(),
                       "Let the game write in the folder that holds it");
                return false;
            }
        }
        return hold(dir);
    }

private:
    // The path as the line shows it: from the root, its last part not followed.
    static std::string shown(const char *dir) {
        if (dir[0] == '/') return bv_text_shown(dir);
        char cwd[4096];
        if (!getcwd(cwd, sizeof cwd)) return bv_text_shown(dir);
        std::string s = cwd;
        if (s.back() != '/') s += '/';
        return bv_text_shown(s + dir);
    }
    static void refuse(const char *dir, const char *what, const char *todo) {
        std::string line = "[hle] the saves folder " + shown(dir) + " is " + what +
                           ": the game keeps its saves and settings there, and they would be lost. " + todo +
                           ", then start the game again";
        bv_show_error(line.c_str(), line.c_str() + 6);
    }
    bool hold(const char *dir) {
        char what[1200];
        int r = bv_fs_not_a_folder(dir, what, sizeof what);
        if (r != 0) {
            refuse(dir, r > 0 ? (std::string("not a folder but ") + what).c_str() : what,
                   "Move it away (the game makes the folder itself)");
            return false;
        }
        fd = bv_fs_lock_folder(dir);
        int no_lock = 0;
        if (fd < 0 && (errno == ENOLCK || errno == EOPNOTSUPP)) {
            no_lock = errno;
            fd = open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        }
        if (fd < 0 && (errno == EWOULDBLOCK || errno == EAGAIN)) {
            char real[4096];
            const char *name = realpath(dir, real) ? real : dir;
            char line[4400];
            snprintf(
                line, sizeof line,
                "[hle] another copy of the game is running on the saves folder %s: close it first (two games "
                "on one saves folder would overwrite each other's saves)",
                bv_text_shown(name).c_str());
            bv_show_error(line, line + 6);
            return false;
        }
        if (fd < 0) {
            refuse(dir, (std::string("a folder that cannot be opened (") + strerror(errno) + ")").c_str(),
                   "Let the game read and write it");
            return false;
        }
        if (!bv_fs_folder_writable(fd)) {
            const int e = errno;
            std::string why = e == EROFS ? "a folder on a read-only file system"
                              : e == EACCES
                                  ? "a folder this user may not write to"
                                  : std::string("a folder that cannot be written (") + strerror(e) + ")";
            refuse(dir, why.c_str(), "Make it writable, or start the game from a folder it may write to");
            bv_fs_unlock_folder(fd);
            fd = -1;
            return false;
        }
        if (no_lock) {
            fprintf(
                stderr,
                "[hle] the saves folder %s cannot be locked (%s): the game goes on without the lock, so it "
                "cannot tell whether another copy of the game uses the folder; run only one at a time on "
                "it\n",
                shown(dir).c_str(), strerror(no_lock));
            return true;
        }
        tidy(dir);
        return true;
    }
    // With the folder held, the temporary files of saves killed before their rename go (of the game's
    // saves and of the settings file: nobody else writes them while the lock is held).
    void tidy(const char *dir) {
        uint64_t bytes = 0;
        int n = bv_host_ops.saves_tidy(fd, &bytes);
        n += bv_port_remove_stale(fd, &bytes);
        if (n > 0)
            fprintf(stderr,
                    "[hle] removed %d temporary file%s (%llu bytes) that interrupted saves left in %s\n", n,
                    n == 1 ? "" : "s", (unsigned long long)bytes, shown(dir).c_str());
    }
};
}  // namespace

// True when the game can show a window: a display is named, or a video driver asked for by name.
static bool bv_display_named(void) {
    for (const char *v : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char *e = getenv(v);
        if (e && *e) return true;
    }
    return false;
}

static const char bv_no_display[] =
    "[hle] no display: the game shows its picture in a window and needs a desktop session (neither X11 nor "
    "Wayland answered; DISPLAY and WAYLAND_DISPLAY are not set or not reachable)";

// The first lines of the log: the version, the arguments and the disc the game starts with.
static void bv_log_header(int argc, char **argv, const char *version, const char *disc) {
    std::string args;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) args += ' ';
        bool plain = *argv[i] && !strpbrk(argv[i], " \t\"'\\");
        if (!plain) args += '"';
        args += argv[i];
        if (!plain) args += '"';
    }
    fprintf(stderr, "[hle] brimvale %s\n", bv_text_shown(version).c_str());
    fprintf(stderr, "[hle] arguments: %s\n", argc > 1 ? bv_text_shown(args.c_str()).c_str() : "(none)");
    // A folder longer than any the launcher installs to is not taken as the game's folder.
    if (size_t n = bv_path_data_dir_refused())
        fprintf(stderr,
                "[hle] the game's folder is %zu bytes long, more than the %zu an install folder may have: "
                "version.json, the imported disc and the HD pack are not looked for beside the program. Move "
                "the game to a folder with a shorter path\n",
                n, BV_INSTALL_DIR_MAX);
    if (disc) {
        char *real = realpath(disc, nullptr);
        fprintf(stderr, "[hle] disc: %s\n", bv_text_shown(real ? real : disc).c_str());
        free(real);
    } else {
        fprintf(stderr, "[hle] disc: %sdatos/bv.cue (the imported disc)\n",
                bv_text_shown(bv_path_data_dir()).c_str());
    }
}

// Calls the disc check with what it writes on stderr also kept in said (its last 16 KiB).
struct bv_tap {
    FILE *prev;
    std::string said;
};
static ssize_t bv_tap_write(void *cookie, const char *buf, size_t size) {
    bv_tap *t = (bv_tap *)cookie;
    fwrite(buf, 1, size, t->prev);
    fflush(t->prev);
    t->said.append(buf, size);
    if (t->said.size() > 16384) t->said.erase(0, t->said.size() - 16384);
    return (ssize_t)size;
}
static int bv_disc_open_said(const char *disc, int imported, std::string *said) {
    bv_tap tap = {stderr, {}};
    cookie_io_functions_t io = {nullptr, bv_tap_write, nullptr, nullptr};
    FILE *f = fopencookie(&tap, "w", io);
    if (!f) return bv_host_ops.disc_open(disc, imported);
    setvbuf(f, nullptr, _IOLBF, 0);
    fflush(stderr);
    stderr = f;
    int r = bv_host_ops.disc_open(disc, imported);
    fflush(f);
    stderr = tap.prev;
    fclose(f);
    *said = tap.said;
    return r;
}

// The request to end (SIGTERM or SIGINT) looked at between the long steps of the start-up, before the
// game's code runs: true after the line that says during what it came. Nothing is saved: nothing the
// player could have changed yet. The start then ends with 0, as every end the player asks for does.
static bool bv_start_asked_to_end(const std::string &during) {
    const int sig = sdlx_QuitSignal();
    if (!sig) return false;
    fprintf(stderr, "[hle] asked to end (signal %d) during %s; the game ends\n", sig, during.c_str());
    return true;
}

int bv_main(int argc, char **argv) {
    bv_options opt;
    int r = bv_parse_options(argc, argv, &opt, stdout, stderr);
    if (r == 1) return 0;
    char version[64];
    bool installed = bv_host_ops.installed_version(bv_path_data_dir(), version, sizeof version) == 1;
    if (r == 3) {
        if (installed)
            printf("brimvale %s\n", bv_text_shown(version).c_str());
        else
            printf("brimvale %s (no version.json beside the program: not installed by BVLauncher)\n",
                   BV_GAME_BUILD_VERSION);
        return 0;
    }
    if (r != 0) return 2;
    if (bv_start_log) bv_start_log();

    int wd = bv_watchdog_parse(getenv("BV_WATCHDOG"));
    if (wd > 0) {
        bv_step("watchdog");
        bv_watchdog_start(wd);
    }
    const char *disc = opt.disc;
    if (!disc) disc = getenv("BV_DISC");
    if (disc && !*disc) disc = nullptr;
    bv_log_header(argc, argv, installed ? version : BV_GAME_BUILD_VERSION " (not installed)", disc);
    // Without a display nobody would see the game: it ends before SDL is asked (which would fall
    // back to drawing off screen) and before any file picker.
    if (!bv_display_named()) {
        fprintf(stderr, "%s\n", bv_no_display);
        return 1;
    }

    saves_lock saves;
    if (!saves.check(bv_port_saves_dir())) return 1;

    bv_step("port.cfg");
    bv_port_load();
    bv_step("scale");
    if (opt.scale) bv_port_set_scale_override(opt.scale);

    bv_step("sdl");
    sdlx_SetWindowClass(BV_WINDOW_CLASS);
    if (!sdlx_Init(SDLX_INIT_VIDEO | SDLX_INIT_EVENTS | SDLX_INIT_GAMEPAD)) {
        fprintf(stderr, "[hle] cannot start SDL: %s\n", bv_text_shown(sdlx_GetError()).c_str());
        if (!bv_display_named() || !sdlx_GetCurrentVideoDriver()) fprintf(stderr, "%s\n", bv_no_display);
        return 1;
    }
    const char *driver = sdlx_GetCurrentVideoDriver();
    const char *asked = getenv("SDL_VIDEODRIVER");
    if (driver && (!strcmp(driver, "offscreen") || !strcmp(driver, "dummy")) && !(asked && *asked)) {
        fprintf(stderr, "%s\n", bv_no_display);
        sdlx_Quit();
        return 1;
    }
    if (!sdlx_Init(SDLX_INIT_AUDIO)) {
        // No sound device (a headless machine): SDL's silent driver keeps the audio clock running, so
        // the sound code behaves as with a device.
        fprintf(stderr, "[hle] no sound device (%s); the game runs silent\n",
                bv_text_shown(sdlx_GetError()).c_str());
        sdlx_SetHint("SDL_AUDIODRIVER", "dummy");
        if (!sdlx_Init(SDLX_INIT_AUDIO))
            fprintf(stderr, "[hle] no audio output: %s\n", bv_text_shown(sdlx_GetError()).c_str());
    }

    bv_step("disc");
    // Any install folder the launcher accepts, with the names inside it.
    char cue[PATH_MAX + 8];
    int imported = 0;
    if (!disc) {
        char datos[PATH_MAX];
        snprintf(datos, sizeof datos, "%sdatos", bv_path_data_dir());
        snprintf(cue, sizeof cue, "%s/bv.cue", datos);
        // An import stopped part-way (the launcher's, or this program's first-start one) leaves its
        // folder beside datos, the earlier disc when it stopped just after the new one went in.
        if (bv_host_ops.disc_drop_stopped_import) bv_host_ops.disc_drop_stopped_import(datos);
        if (!bv_fs_is_file(cue)) bv_datos_bring_back(datos);
        if (!bv_fs_is_file(cue)) {
            bv_step("import");
            int st = bv_first_start_import(datos);
            if (st != 0) {
                sdlx_Quit();
                return st == BV_START_ENDED ? 0 : st;
            }
        }
        disc = cue;
        imported = 1;
    }
    // The image is checked before any window opens: a wrong one ends the program with its reason.
    std::string said;
    const int checked = bv_disc_open_said(disc, imported, &said);
    // The check reads the whole data track (a slow drive takes long): the request stops it, and the
    // game ends with no window and before the saves folder is made.
    if ((checked == 0 || checked == BV_DISC_CHECK_STOPPED) &&
        bv_start_asked_to_end("the disc check of \"" + bv_text_shown(disc) + "\"")) {
        sdlx_Quit();
        return 0;
    }
    if (checked != 0) {
        std::string line = std::string("[hle] the disc image \"") + bv_text_shown(disc) +
                           "\" cannot be used (the line above says why); " + bv_needs +
                           ": start it with --disc <its .cue sheet>, or import it with " + bv_launcher_here();
        fprintf(stderr, "%s\n", line.c_str());
        bv_show_box(bv_disc_error_box(said).c_str());
        sdlx_Quit();
        return 1;
    }

    if (!saves.take(bv_port_saves_dir())) {
        sdlx_Quit();
        return 1;
    }

    bv_step("pack");
    bv_mount_pack();
    if (bv_start_asked_to_end("the HD pack's set-up")) {
        sdlx_Quit();
        return 0;
    }

    bv_frame_init();
    if (bv_start_video() != 0) {
        bv_shell_shutdown();
        return 1;
    }
    if (bv_start_asked_to_end("the renderer's start")) {
        bv_shell_shutdown();
        return 0;
    }

    bv_step("settings");
    apply_port_settings();
    bv_step("gamepads");
    bv_input_open_gamepads();

    bv_step("runtime");
    if (sh2_init() != 0) {
        fprintf(stderr, "[hle] the runtime did not start\n");
        bv_shell_shutdown();
        return 1;
    }
    bv_step("hle_init");
    if (bv_host_ops.hle_init(disc, imported) != 0) {
        bv_shell_shutdown();
        return 1;
    }
    bv_pad_hooks_install();
    if (bv_start_asked_to_end("the machine's set-up")) {
        bv_shell_shutdown();
        return 0;
    }
    bv_step("modules");
    bv_host_ops.modules_register();
    bv_step("wide");
    bv_host_ops.hle_wide_install();
    if (bv_start_asked_to_end("the registration of the game's modules")) {
        bv_shell_shutdown();
        return 0;
    }

    bv_step("boot");
    if (bv_boot() != 0) {
        bv_shell_shutdown();
        return 1;
    }
    if (bv_start_asked_to_end("the boot")) {
        bv_shell_shutdown();
        return 0;
    }
    bv_step("run");
    // A request to end that no frame end takes up within a second ends the game from beside its code.
    bv_end_guard_start(1000);
    bv_boot_run();
    bv_end_guard_stop();
    fprintf(stderr, "[hle] the game returned to the BIOS\n");
    bv_step("shutdown");
    bv_shell_shutdown();
    return 0;
}
