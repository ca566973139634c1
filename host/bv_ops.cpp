// Neutral stand-ins for the areas the shell calls: nothing mounted, no renderer output, no movie.
#include "host/bv_host.h"

#include <stdlib.h>

static int ops_disc_import(const char *, const char *, int (*)(void *, uint64_t, uint64_t), void *) {
    return -1;
}
static const char *ops_disc_import_text(int) {
    return nullptr;
}
static int ops_disc_drop_stopped_import(const char *) {
    return 0;
}
static int ops_apply_pending_pack(const char *) {
    return 0;
}
static int ops_pack_mount(const char *) {
    return -1;
}
static int ops_pack_present(void) {
    return 0;
}
static int ops_pack_has_dir(const char *) {
    return 0;
}
// Both backends count as available and ops_backend_start reports success, so a caller trying them
// in order settles on the first.
static int ops_backend_available(bv_backend) {
    return 1;
}
static int ops_backend_start(sdlx_window *, bv_backend) {
    return 0;
}
static int ops_gfx_init(sdlx_window *, int) {
    return 0;
}
static int ops_gfx_set_hd(int, int) {
    return 0;
}
static void ops_gfx_set_scale(int) {}
static void ops_gfx_set_vsync(int) {}
static void ops_gfx_snapshot(uint32_t, int32_t, int32_t) {}
static void ops_void(void) {}
// Null with a size of 0 by 0 means no picture; bv_shot_take turns it into an error line.
static uint8_t *ops_gfx_read_composite(int *w, int *h) {
    *w = *h = 0;
    return nullptr;
}
static void ops_gfx_hd_set_art(int) {}
static void ops_gfx_hd_set_model(int, const char *) {}
static const char *ops_gfx_hd_model_name(int, int) {
    return nullptr;
}
static void ops_gfx_hd_set_menu_font(const char *) {}
static void ops_hle_movie_frame(int) {}
static int ops_hle_init(const char *, int) {
    return 0;
}
// Success without a disc: the check passes, yet the two disc reads below still return -1.
static int ops_disc_open(const char *, int) {
    return 0;
}
static int ops_saves_tidy(int, uint64_t *) {
    return 0;
}
// Leaves out unwritten, so the result must be tested before out is read.
static int ops_installed_version(const char *, char *, size_t) {
    return 0;
}
static int ops_disc_read_system_area(uint8_t *, size_t) {
    return -1;
}
static int ops_disc_read_file(const char *, uint8_t *, size_t) {
    return -1;
}

// Its members are null until bv_ops_filled, at the end, runs the fill.
bv_host_ops_table bv_host_ops;

// A member added to the table needs a line here too, or it stays null at start-up and keeps its
// old function on a reset.
void bv_host_ops_neutral(void) {
    bv_host_ops.disc_import = ops_disc_import;
    bv_host_ops.disc_import_text = ops_disc_import_text;
    bv_host_ops.disc_drop_stopped_import = ops_disc_drop_stopped_import;
    bv_host_ops.apply_pending_pack = ops_apply_pending_pack;
    bv_host_ops.pack_mount = ops_pack_mount;
    bv_host_ops.pack_present = ops_pack_present;
    bv_host_ops.pack_has_dir = ops_pack_has_dir;
    bv_host_ops.backend_available = ops_backend_available;
    bv_host_ops.backend_start = ops_backend_start;
    bv_host_ops.gfx_init = ops_gfx_init;
    bv_host_ops.gfx_set_hd = ops_gfx_set_hd;
    bv_host_ops.gfx_set_scale = ops_gfx_set_scale;
    bv_host_ops.gfx_set_vsync = ops_gfx_set_vsync;
    bv_host_ops.gfx_snapshot = ops_gfx_snapshot;
    // ops_void serves the members that take and return nothing.
    bv_host_ops.gfx_render = ops_void;
    bv_host_ops.gfx_present = ops_void;
    bv_host_ops.gfx_read_composite = ops_gfx_read_composite;
    bv_host_ops.gfx_shutdown = ops_void;
    bv_host_ops.gfx_hd_set_art = ops_gfx_hd_set_art;
    bv_host_ops.gfx_hd_set_model = ops_gfx_hd_set_model;
    bv_host_ops.gfx_hd_model_name = ops_gfx_hd_model_name;
    bv_host_ops.gfx_hd_set_menu_font = ops_gfx_hd_set_menu_font;
    bv_host_ops.hle_movie_frame = ops_hle_movie_frame;
    bv_host_ops.hle_init = ops_hle_init;
    bv_host_ops.disc_open = ops_disc_open;
    bv_host_ops.saves_tidy = ops_saves_tidy;
    bv_host_ops.installed_version = ops_installed_version;
    bv_host_ops.hle_shutdown = ops_void;
    bv_host_ops.modules_register = ops_void;
    bv_host_ops.hle_wide_install = ops_void;
    bv_host_ops.disc_read_system_area = ops_disc_read_system_area;
    bv_host_ops.disc_read_file = ops_disc_read_file;
    bv_host_ops.bios_write_guest = ops_void;
}

// The table is usable before main: static initialisation fills it.
static const int bv_ops_filled = (bv_host_ops_neutral(), 1);
