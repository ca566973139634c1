// The program shell: start-up, the host frame, and the calls it makes into the other areas.
//
// The shell reaches the machine model, the disc, the renderer, the HD pack and the PC features through
// the table bv_host_ops. Each member starts as a neutral stand-in (nothing mounted, no renderer, no
// movie); the areas put their own functions in when they are linked in (bv_host_wire in wire/bv_wire.cpp),
// and tests put recorders in to see the order of the calls.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include "runtime/sh2_types.h"
#include "settings/bv_paths.h"  // the data folder

struct sdlx_window;

// Renderer backends in the order they are tried.
enum bv_backend : int { BV_BACKEND_VULKAN = 0, BV_BACKEND_GL = 1, BV_BACKEND_COUNT = 2 };

struct bv_host_ops_table {
    // Disc: imports a CUE image into dest (a folder); progress gets done/total sectors.
    // 0 on success, else the import's negative code.
    int (*disc_import)(const char *cue, const char *dest, int (*progress)(void *, uint64_t, uint64_t),
                       void *user);
    // The player's text for an import's code when it says more than the usual box (the room the
    // disc needed and found), or null.
    const char *(*disc_import_text)(int code);
    // Removes what a stopped import left beside dest (dest + "_importando", unless an import at work
    // holds it), saying so: 1 when it removed something.
    int (*disc_drop_stopped_import)(const char *dest);
    // HD pack.
    int (*apply_pending_pack)(const char *data_dir);  // 1 when a new pack was moved into place
    int (*pack_mount)(const char *path);              // 0 on success
    int (*pack_present)(void);
    int (*pack_has_dir)(const char *dir);
    // Renderer. backend_available: whether this build has the backend (no window is made
    // for one it lacks); backend_start starts it on a window made with its flag, 0 on success.
    int (*backend_available)(bv_backend backend);
    int (*backend_start)(sdlx_window *w, bv_backend backend);
    int (*gfx_init)(sdlx_window *w, int scale);
    int (*gfx_set_hd)(int textures, int text);
    void (*gfx_set_scale)(int scale);
    void (*gfx_set_vsync)(int on);
    // Fills the video snapshot from the device memories, with the frame number, the widescreen value in
    // force and the scene-wide mode.
    void (*gfx_snapshot)(uint32_t frame, int32_t wide_x, int32_t scene_mode);
    void (*gfx_render)(void);
    void (*gfx_present)(void);
    // The last composite at internal resolution as RGBA8 rows (top first, w * 4 bytes each) in a malloc'd
    // buffer; null when there is none.
    uint8_t *(*gfx_read_composite)(int *w, int *h);
    void (*gfx_shutdown)(void);
    // HD art choices. kind: 0 sprites, 1 tiles, 2 portraits, 3 glyphs.
    void (*gfx_hd_set_art)(int on);
    void (*gfx_hd_set_model)(int kind, const char *name);
    const char *(*gfx_hd_model_name)(int kind, int index);  // null when the kind has no such model
    void (*gfx_hd_set_menu_font)(const char *name);
    // Intro movie, just before the render.
    void (*hle_movie_frame)(int allowed);
    // Machine model: opens and checks the disc, installs the hooks, opens audio.
    // imported = the image came through the import. 0 on success (it has printed its lines otherwise).
    int (*hle_init)(const char *disc_path, int imported);
    // Opens and checks the disc before any window exists (hle_init then keeps it); 0 when it is the
    // supported disc, BV_DISC_CHECK_STOPPED when SIGTERM or SIGINT stopped the check, else it has
    // printed why.
    int (*disc_open)(const char *disc_path, int imported);
    // Removes what saves killed before their rename left in the saves folder open as dir_fd (held
    // locked by the caller): the number of files removed, their bytes added to bytes.
    int (*saves_tidy)(int dir_fd, uint64_t *bytes);
    // The game version recorded in <dir>/version.json: 1 with it in out, 0 when there is none.
    int (*installed_version)(const char *dir, char *out, size_t size);
    void (*hle_shutdown)(void);      // audio closed, disc closed
    void (*modules_register)(void);  // resident kernel at once, overlays registered
    void (*hle_wide_install)(void);  // after the modules and before the boot
    // The boot's disc reads: the system area (16 sectors of 2048 bytes) and a file of the data track's
    // root by name. Each returns the bytes read, or -1.
    int (*disc_read_system_area)(uint8_t *out, size_t size);
    int (*disc_read_file)(const char *name, uint8_t *out, size_t size);
    // The BIOS table words and stub code in guest RAM.
    void (*bios_write_guest)(void);
};
extern bv_host_ops_table bv_host_ops;
// What disc_open returns when the request to end stopped the check (the disc layer's code for it).
constexpr int BV_DISC_CHECK_STOPPED = -4;
// Puts the neutral stand-ins back into every member.
void bv_host_ops_neutral(void);
// Fills bv_host_ops with the linked-in areas (wire/bv_wire.cpp).
void bv_host_wire(void);

// The master CPU's context, prepared by the boot.
extern sh2_ctx g_master;

// The console-look toggle (F9, the gamepad's Back, BV_KELDAR): while on, no widening and no movie.
extern int keldar_view;

// The 12 pad words (bit 15 RIGHT, 14 LEFT, 13 DOWN, 12 UP, 11 START, 10 A, 9 C, 8 B, 7 R, 6 X, 5 Y,
// 4 Z, 3 L) and their connected flags, filled by the host frame.
constexpr int BV_PADS = 12;
extern uint16_t bv_pad_buttons[BV_PADS];
extern uint8_t bv_pad_connected[BV_PADS];

// An error for the player: the line on stderr, then a message box (none with BV_NODIALOGS, for runs
// without anyone to close it).
void bv_show_error(const char *line, const char *box_text);
// Whether dialogs and message boxes may be shown (BV_NODIALOGS off).
bool bv_dialogs_allowed(void);

// Applies the settings to the renderer, the HD art and the window.
void apply_port_settings(void);
int bv_hd_available(void);
int bv_hd_chars_available(void);

// The window the renderer draws into (null before start-up made it), and its size for resolution 0.
extern sdlx_window *bv_window;
constexpr int BV_WINDOW_DEFAULT_W = 960, BV_WINDOW_DEFAULT_H = 720;
// A new window: the next apply sets its size and fullscreen state again.
void bv_apply_forget_window(void);
