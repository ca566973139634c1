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
#include "runtime/sh2_runtime.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

void (*bv_start_step)(const char *step);
void (*bv_start_log)(void);

static void bv_step(const char *s) {
    if (bv_start_step) bv_start_step(s);
}

static const char bv_title[] = "Brimvale HD Remaster";
static const char bv_need_disc[] =
    "Brimvale needs your own disc image of the game (the US release, QT-40712 V1.002) as a CUE sheet "
    "with its BIN tracks.\n\nStart it with --disc <path to the .cue sheet>, or import the disc with "
    "BVLauncher.";

bool bv_dialogs_allowed(void) {
    return !sh2_switch_on("BV_NODIALOGS");
}

void bv_show_error(const char *line, const char *box) {
    if (line) fprintf(stderr, "%s\n", line);
    // The box's text is on the terminal too: a box may never show, or be closed unread.
    if (box && (!line || !strstr(line, box))) fprintf(stderr, "%s\n", box);
    if (bv_dialogs_allowed()) sdlx_ShowSimpleMessageBox(SDLX_MESSAGEBOX_ERROR, bv_title, box, bv_window);
}

struct bv_import_progress {
    int last;
};
static int bv_import_cb(void *user, uint64_t done, uint64_t total) {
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
    char aside[2100];
    size_t n = strlen(datos_dir);
    while (n > 1 && datos_dir[n - 1] == '/') --n;
    snprintf(aside, sizeof aside, "%.*s_anterior", (int)n, datos_dir);
    if (!bv_fs_exists(aside) && rename(datos_dir, aside) == 0) {
        fprintf(stderr, "[disc] %s holds files but no bv.cue; moved aside as %s\n", datos_dir, aside);
        return 0;
    }
    char line[4400];
    snprintf(line, sizeof line,
             "[disc] %s holds files but no bv.cue, and %s is taken: move or delete %s, then start again",
             datos_dir, aside, datos_dir);
    char box[4400];
    snprintf(box, sizeof box,
             "The folder %s holds files but no imported disc, and %s already exists. Move or delete %s, then "
             "start the game again.",
             datos_dir, aside, datos_dir);
    bv_show_error(line, box);
    return -1;
}

int bv_first_start_import(const char *datos_dir) {
    if (bv_datos_set_aside(datos_dir) != 0) return 1;
    char cue[2048];
    int r = bv_ask_disc(cue, sizeof cue);
    if (r < 0) {
        bv_show_error(
            "[hle] no disc image: run with --disc <path to the game's .cue sheet>, or import the disc "
            "with BVLauncher (your own copy of the US release, QT-40712 V1.002)",
            bv_need_disc);
        return 1;
    }
    if (r == 0) {
        fprintf(stderr, "[hle] no disc image chosen\n");
        return 1;
    }
    bv_import_progress p = {-1};
    int res = bv_host_ops.disc_import(cue, datos_dir, bv_import_cb, &p);
    if (res != 0) {
        char line[2300];
        snprintf(line, sizeof line, "[disc] the import of %s failed (%d)", cue, res);
        bv_show_error(line, "The disc image could not be imported. Check that it is the US release "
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
            fprintf(stderr, "[hle] cannot make a window for %s: %s\n", names[b], sdlx_GetError());
            continue;
        }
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
    char path[2048];
    if (!env || !*env) {
        if (bv_host_ops.apply_pending_pack(bv_path_data_dir()) == 1)
            fprintf(stderr, "[bvpack] new pack moved into place\n");
        snprintf(path, sizeof path, "%spacks/hd.bvp", bv_path_data_dir());
    } else if (!strcmp(env, "0")) {
        return;
    } else {
        // A path cut to the buffer could name another file: a path that does not fit is refused.
        size_t n = strlen(env);
        if (n >= sizeof path) {
            fprintf(stderr,
                    "[bvpack] BV_PACK is %zu bytes long, more than the %zu a path may have here; no pack is "
                    "mounted\n",
                    n, sizeof path - 1);
            return;
        }
        memcpy(path, env, n + 1);
    }
    if (bv_fs_is_file(path)) bv_host_ops.pack_mount(path);
}

// One game per saves folder: a second copy on the same folder would write the same saves and settings
// as the first. The folder's lock is held while bv_main runs (and to the end of the process when the
// program ends from inside the game); a folder held by another copy ends the start with its name.
namespace {
struct saves_lock {
    int fd = -1;
    ~saves_lock() { bv_fs_unlock_folder(fd); }
    bool take(const char *dir) {
        bv_fs_mkdirs(dir);
        fd = bv_fs_lock_folder(dir);
        if (fd >= 0 || (errno != EWOULDBLOCK && errno != EAGAIN)) return true;
        char real[4096];
        const char *name = realpath(dir, real) ? real : dir;
        char line[4400];
        snprintf(
            line, sizeof line,
            "[hle] another copy of the game is running on the saves folder %s: close it first (two games "
            "on one saves folder would overwrite each other's saves)",
            name);
        bv_show_error(line, line + 6);
        return false;
    }
};
}  // namespace

int bv_main(int argc, char **argv) {
    bv_options opt;
    int r = bv_parse_options(argc, argv, &opt, stdout, stderr);
    if (r == 1) return 0;
    if (r == 3) {
        char version[64];
        if (bv_host_ops.installed_version(bv_path_data_dir(), version, sizeof version) == 1)
            printf("brimvale %s\n", version);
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

    saves_lock saves;
    if (!saves.take(bv_port_saves_dir())) return 1;

    bv_step("port.cfg");
    bv_port_load();
    bv_step("scale");
    if (opt.scale) bv_port_set_scale_override(opt.scale);

    bv_step("sdl");
    if (!sdlx_Init(SDLX_INIT_VIDEO | SDLX_INIT_EVENTS | SDLX_INIT_GAMEPAD)) {
        fprintf(stderr, "[hle] cannot start SDL: %s\n", sdlx_GetError());
        return 1;
    }
    if (!sdlx_Init(SDLX_INIT_AUDIO)) {
        // No sound device (a headless machine): SDL's silent driver keeps the audio clock running, so
        // the sound code behaves as with a device.
        fprintf(stderr, "[hle] no sound device (%s); the game runs silent\n", sdlx_GetError());
        sdlx_SetHint("SDL_AUDIODRIVER", "dummy");
        if (!sdlx_Init(SDLX_INIT_AUDIO)) fprintf(stderr, "[hle] no audio output: %s\n", sdlx_GetError());
    }

    bv_step("disc");
    char cue[2100];
    int imported = 0;
    if (!disc) {
        char datos[2048];
        snprintf(datos, sizeof datos, "%sdatos", bv_path_data_dir());
        snprintf(cue, sizeof cue, "%s/bv.cue", datos);
        if (!bv_fs_is_file(cue)) {
            bv_step("import");
            int st = bv_first_start_import(datos);
            if (st != 0) {
                sdlx_Quit();
                return st;
            }
        }
        disc = cue;
        imported = 1;
    }
    // The image is checked before any window opens: a wrong one ends the program with its reason.
    if (bv_host_ops.disc_open(disc, imported) != 0) {
        char line[2400];
        snprintf(
            line, sizeof line,
            "[hle] the disc image \"%s\" cannot be used (the line above says why); the game needs your own "
            "image of the US release (QT-40712 V1.002): start it with --disc <its .cue sheet>, or import "
            "it with BVLauncher (bash scripts/run.sh --launcher)",
            disc);
        bv_show_error(line, line + 6);
        sdlx_Quit();
        return 1;
    }

    bv_step("pack");
    bv_mount_pack();

    bv_frame_init();
    if (bv_start_video() != 0) {
        bv_shell_shutdown();
        return 1;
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
    bv_step("modules");
    bv_host_ops.modules_register();
    bv_step("wide");
    bv_host_ops.hle_wide_install();

    bv_step("boot");
    if (bv_boot() != 0) {
        bv_shell_shutdown();
        return 1;
    }
    bv_step("run");
    bv_boot_run();
    fprintf(stderr, "[hle] the game returned to the BIOS\n");
    bv_step("shutdown");
    bv_shell_shutdown();
    return 0;
}
