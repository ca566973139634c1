// Connects the shell to the areas linked into the game program: the machine model and its disc
// services, the sound, the renderer, the disc import, the translated modules, the HD pack and the
// pending-pack move. Areas that
// are not built yet keep the neutral stand-ins of bv_host_ops.
#include "disc/bv_disc.h"
#include "features/ft.h"
#include "features/hle_features.h"
#include "hd/bvpack.h"
#include "hd/gfx_tex.h"
#include "guest/bv_modules.h"
#include "guest/m_0krnl/module.h"
#include "host/bv_frame.h"
#include "host/bv_host.h"
#include "host/bv_start.h"
#include "platform/fs/bv_fs.h"
#include "platform/sdlx/sdlx.h"
#include "platform/text/bv_text.h"
#include "settings/bv_paths.h"
#include "settings/bv_port.h"
#include "machine/hle.h"
#include "machine/hle_file.h"
#include "machine/hle_save.h"
#include "platform/os/bv_log.h"
#include "runtime/sh2_fault.h"
#include "runtime/sh2_module.h"
#include "runtime/sh2_runtime.h"
#include "sound/hle_audio.h"
#include "update/bv_pending_pack.h"
#include "update/bv_version.h"
#include "update/rows/bv_upd_rows.h"
#include "video/gfx.h"
#include "video/vulkan/vk_backend.h"

#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static_assert(BV_DISC_CHECK_STOPPED == BV_DISC_ERR_STOPPED, "the shell knows the stopped check by its code");

struct wire_progress {
    int (*fn)(void *, uint64_t, uint64_t);
    void *user;
};
static int wire_progress_cb(void *user, int32_t done, int32_t total) {
    wire_progress *p = (wire_progress *)user;
    return p->fn(p->user, (uint64_t)(done < 0 ? 0 : done), (uint64_t)(total < 0 ? 0 : total));
}
static int wire_disc_import(const char *cue, const char *dest, int (*fn)(void *, uint64_t, uint64_t),
                            void *user) {
    wire_progress p = {fn, user};
    // The facts the start-up checks use: the supported disc's, unless a test put its own in place.
    return bv_disc_import_ex(cue, dest, wire_progress_cb, &p, nullptr, bv_disc_facts_active());
}

// The game's texts are English; only the room a failed import lacked says more than its box.
static const char *wire_disc_import_text(int code) {
    return code == BV_DISC_ERR_NO_ROOM ? bv_disc_import_message(code, 0) : nullptr;
}

// hle_init: the disc opened and checked, the file, CD and save services, the BIOS stubs and kernel
// hooks, the host frame inside the frame end, and the audio.
// The PC options page's update rows read the update client's rows through this copy.
static void wire_upd_status(int row, ft_upd_status *out) {
    struct bv_upd_status s;
    bv_upd_status(row, &s);
    out->state = s.state;
    memcpy(out->version, s.version, sizeof out->version);
    out->done = s.done > 0 ? (uint64_t)s.done : 0;
    out->total = s.total > 0 ? (uint64_t)s.total : 0;
    out->restart = s.restart;
    memcpy(out->detail, s.detail, sizeof out->detail);
}

static int wire_hle_init(const char *disc, int imported) {
    hle_machine_reset();
    if (hle_disc_services_init(disc, imported) != 0) {
        char msg[1400];
        snprintf(msg, sizeof msg,
                 "The disc image %s cannot be used.\n\nBrimvale needs your own copy of the US release "
                 "(QT-40712 V1.002) as a CUE sheet with its BIN tracks.",
                 bv_text_shown(disc).c_str());
        bv_show_error(nullptr, msg);
        return -1;
    }
    hle_hooks_install();
    // The PC features: the text ROM window, the PC options page, then the translations (the settings
    // are read and the HD pack is mounted by now).
    hle_text_rom_attach();
    ft_resident_tables = bv_resident_tables;
    ft_kernel_module = &m_0krnl_module;
    ft_bank_hash = bv_disc_facts_active()->font_bank_fnv32;
    ft_upd = {wire_upd_status, bv_upd_check, bv_upd_start, bv_upd_language_changed};
    hle_options_install();
    hle_text_install();
    hle_frame_hooks.host_frame = bv_platform_frame;
    // Last: the output device, the sound driver and the CD-DA player; it fills the frame's audio slot.
    hle_audio_install();
    return 0;
}

static void wire_shutdown(void) {
    movie_close();
    hle_audio_shutdown();
    hle_file_close_disc();
}

// Descriptors whose hash the disc-facts table does not know yet get it from the module's own file on
// the opened (and checked) disc.
static sh2_module wire_modules[SH2_MAX_MODULES];
static const sh2_module *wire_module_list[SH2_MAX_MODULES + 1];

// Whether the module's file on the disc holds SH-2 code at the translation's rows (see
// sh2_module_image_plausible); one line names the file when it does not. A file that cannot be read
// is left to the hash.
static bool wire_module_plausible(const sh2_module &d) {
    const int i = disc_find(&hle_disc, d.name);
    if (i < 0) return true;
    const disc_file *f = &hle_disc.entries[i];
    // A file of another size than the descriptor's range never matches the hash taken from it.
    if (f->size != d.size) return true;
    uint8_t *bytes = (uint8_t *)malloc(f->size ? f->size : 1);
    if (!bytes) return true;
    bool ok = true;
    uint32_t row = 0, at = 0;
    if (disc_read_file(&hle_disc, f, 0, f->size, bytes) == 0 &&
        !sh2_module_image_plausible(&d, bytes, f->size, &row, &at)) {
        const uint32_t off = at - (d.addr & ~0x20000000u);
        char what[80];
        if (off + 2 <= f->size)
            snprintf(what, sizeof what, "runs into %02X%02X at %08X, which no SH-2 runs there", bytes[off],
                     bytes[off + 1], at);
        else
            snprintf(what, sizeof what, "runs out of the file at %08X", at);
        fprintf(stderr,
                "[sh2 overlay] %s on the disc does not hold the code it was translated from: its routine at "
                "%08X %s; the file may be damaged, and its code runs in the interpreter\n",
                d.name, row, what);
        ok = false;
    }
    free(bytes);
    return ok;
}

static void wire_modules_register(void) {
    sh2_install_tables(bv_resident_tables);
    int n = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m && n < SH2_MAX_MODULES; ++m) {
        // Each module may read its file from the disc: on the request to end the rest is left (the
        // start-up ends after this step).
        if (bv_disc_stop_asked && bv_disc_stop_asked()) break;
        sh2_module d = **m;
        // A descriptor whose image size is not fixed in the program takes the file's size.
        if (!d.size) {
            uint32_t size = 0;
            if (bv_disc_module_size(&hle_disc, d.name, &size) == 0)
                d.size = size;
            else
                fprintf(stderr, "[sh2 overlay] %s: no size known and none from the disc; never activated\n",
                        d.name);
        }
        if (!d.hash) {
            uint64_t h = 0;
            int from_disc = 0;
            if (bv_disc_module_hash(&hle_disc, bv_disc_facts_active(), d.name, &h, &from_disc) == 0)
                d.hash = h;
            else
                fprintf(stderr, "[sh2 overlay] %s: no hash known and none from the disc; never activated\n",
                        d.name);
            // A hash taken from the disc's own file vouches for nothing: the file must at least hold code
            // where the translation has its routines, or its bytes are left to the interpreter.
            if (d.hash && from_disc && !wire_module_plausible(d)) continue;
        }
        wire_modules[n] = d;
        wire_module_list[n] = &wire_modules[n];
        ++n;
    }
    wire_module_list[n] = nullptr;
    sh2_overlay_register(wire_module_list);
}

static int wire_read_system_area(uint8_t *out, size_t size) {
    if (!hle_disc_ready) return -1;
    const disc_track *t = disc_track_get(&hle_disc, 1);
    uint32_t sectors = (uint32_t)(size / 2048);
    if (!t || t->audio || !sectors || disc_read_data(&hle_disc, t, 0, sectors, out) != 0) return -1;
    return (int)(sectors * 2048);
}

static int wire_read_file(const char *name, uint8_t *out, size_t size) {
    if (!hle_disc_ready) return -1;
    int i = disc_find(&hle_disc, name);
    if (i < 0) return -1;
    const disc_file *f = &hle_disc.entries[i];
    if (f->size > size || disc_read_file(&hle_disc, f, 0, f->size, out) != 0) return -1;
    return (int)f->size;
}

// The renderer: Vulkan first, OpenGL when it cannot start (the shell makes a new window for it).
static int wire_backend_available(bv_backend b) {
    return b == BV_BACKEND_VULKAN || b == BV_BACKEND_GL;
}
static int wire_backend_start(sdlx_window *w, bv_backend b) {
    return gfx_start_backend(b == BV_BACKEND_VULKAN ? &gfx_backend_vulkan : &gfx_backend_gl, w,
                             bv_port_scale());
}
static void wire_set_vsync(int on) {
    gfx_set_vsync(on);
}

// HD art choices: the kind's n-th model, or none past the last.
static void wire_hd_set_art(int on) {
    gfx_hd_set_art(on);
}
static void wire_hd_set_model(int kind, const char *name) {
    gfx_hd_set_model((uint32_t)kind, name);
}
static const char *wire_hd_model_name(int kind, int index) {
    return index >= 0 && index < gfx_hd_model_count(kind) ? gfx_hd_model_name(kind, index) : nullptr;
}

// The window's icon: icon.png beside the program (the launcher's, copied there with the programs).
static void bv_wire_window_icon(sdlx_window *win) {
    char path[PATH_MAX];
    snprintf(path, sizeof path, "%sicon.png", bv_path_data_dir());
    uint64_t size = 0;
    char *bytes = bv_fs_load(path, 4u << 20, &size);
    if (!bytes) return;
    int w = 0, h = 0, why = 0;
    void *px = tex_png_decode(bytes, (size_t)size, 1024, 1024, 0, &w, &h, &why);
    free(bytes);
    if (!px) {
        fprintf(stderr, "[hle] %s is not a PNG picture of at most 1024 x 1024; the window has no icon\n",
                bv_text_shown(path).c_str());
        return;
    }
    sdlx_SetWindowIcon(win, (const uint8_t *)px, w, h);
    free(px);
}

static int wire_installed_version(const char *dir, char *out, size_t size) {
    return bv_version_json_read(dir, out, size, nullptr);
}

// A fault of the guest code (on a damaged module: an instruction no SH-2 runs) ends the game with one
// line naming the disc file whose bytes the latest load put at the address (or saying that no load put
// anything there, and which file was loaded last), the message, the register dump and the code around
// it in the log (on the terminal only when there is no log file), a box that says what to do, and
// status 1.
[[noreturn]] static void wire_guest_fault(const sh2_ctx *c, uint32_t pc, const char *message) {
    const char *file = sh2_loaded_file_at(pc);
    uint32_t last_start = 0, last_end = 0;
    const char *last = sh2_last_loaded_file(&last_start, &last_end);
    FILE *terminal = stderr;
    FILE *log = bv_log_file_only();
    stderr = log ? log : terminal;
    const size_t n = strlen(message);
    fprintf(stderr, "[sh2] %s%s", message, n && message[n - 1] == '\n' ? "" : "\n");
    sh2_dump(c);
    sh2_dump_code(pc);
    fflush(stderr);
    stderr = terminal;
    std::string line, box;
    bv_guest_fault_texts(file, pc, last, last_start, last_end, bv_log_path(), &line, &box);
    bv_show_error(line.c_str(), box.c_str());
    fflush(stdout);
    fflush(stderr);
    _exit(1);
}

void bv_host_wire(void) {
    sh2_on_guest_fault = wire_guest_fault;
    bv_host_ops_neutral();
    bv_window_made = bv_wire_window_icon;
    bv_host_ops.disc_import = wire_disc_import;
    bv_host_ops.disc_import_text = wire_disc_import_text;
    bv_host_ops.disc_drop_stopped_import = bv_disc_drop_stopped_import;
    bv_host_ops.apply_pending_pack = bv_apply_pending_pack;
    bv_host_ops.pack_mount = bvpack_mount;
    bv_host_ops.pack_present = bvpack_present;
    bv_host_ops.pack_has_dir = bvpack_has_dir;
    bv_host_ops.hle_init = wire_hle_init;
    bv_host_ops.disc_open = hle_file_open_disc;
    // SIGTERM and SIGINT stop the disc check's digest and the module registration.
    bv_disc_stop_asked = sdlx_QuitSignal;
    bv_host_ops.saves_tidy = hle_save_remove_stale;
    bv_host_ops.installed_version = wire_installed_version;
    bv_host_ops.hle_shutdown = wire_shutdown;
    bv_host_ops.modules_register = wire_modules_register;
    bv_host_ops.disc_read_system_area = wire_read_system_area;
    bv_host_ops.disc_read_file = wire_read_file;
    bv_host_ops.bios_write_guest = hle_bios_write_guest;
    bv_host_ops.hle_wide_install = hle_wide_install;
    bv_host_ops.hle_movie_frame = hle_movie_frame;

    gfx_sources.zfx1_vram = bv_zfx1_vram;
    gfx_sources.zfx1_regs = bv_zfx1_regs;
    gfx_sources.zfx2_vram = bv_zfx2_vram;
    gfx_sources.zfx2_cram = bv_zfx2_cram;
    gfx_sources.zfx2_regs = bv_zfx2_regs;
    gfx_sources.drew = &hle_zfx1_drew;
    gfx_sources.bg = nullptr;  // stays invalid until the plane-record mapping is agreed
    bv_host_ops.backend_available = wire_backend_available;
    bv_host_ops.backend_start = wire_backend_start;
    bv_host_ops.gfx_init = gfx_init;
    bv_host_ops.gfx_set_hd = gfx_set_hd;
    bv_host_ops.gfx_set_scale = gfx_set_scale;
    bv_host_ops.gfx_set_vsync = wire_set_vsync;
    bv_host_ops.gfx_snapshot = gfx_snapshot_take;
    bv_host_ops.gfx_render = gfx_render_frame;
    bv_host_ops.gfx_present = gfx_present;
    bv_host_ops.gfx_read_composite = gfx_read_composite;
    bv_host_ops.gfx_shutdown = gfx_shutdown;
    bv_host_ops.gfx_hd_set_art = wire_hd_set_art;
    bv_host_ops.gfx_hd_set_model = wire_hd_set_model;
    bv_host_ops.gfx_hd_model_name = wire_hd_model_name;
    bv_host_ops.gfx_hd_set_menu_font = gfx_hd_set_menu_font;
    gfx_tex_install_hooks();
    // The translations tag composed glyphs and text lines for the HD text passes.
    ft_hd.glyph_tag = gfx_hd_glyph_tag;
    ft_hd.text_tag = gfx_hd_text_tag;
}
