// apply_port_settings: the settings into the HD art, the renderer and the window.
#include "host/bv_host.h"
#include "platform/sdlx/sdlx.h"
#include "settings/bv_port.h"

#include <string.h>

sdlx_window *bv_window;
int keldar_view;

int bv_hd_available(void) {
    return bv_host_ops.pack_present() ? 1 : 0;
}
int bv_hd_chars_available(void) {
    return bv_host_ops.pack_present() && bv_host_ops.pack_has_dir("texpack/sprites") == 1 ? 1 : 0;
}

// The model for one kind of art: the chosen name; the kind's first model when the name is empty or
// "original"; "original" when that kind of HD art is off.
static void bv_apply_model(int kind, const char *name, int on) {
    if (!on) {
        bv_host_ops.gfx_hd_set_model(kind, "original");
        return;
    }
    if (!name[0] || !strcmp(name, "original")) {
        const char *first = bv_host_ops.gfx_hd_model_name(kind, 0);
        bv_host_ops.gfx_hd_set_model(kind, first ? first : "original");
        return;
    }
    bv_host_ops.gfx_hd_set_model(kind, name);
}

static int bv_applied_resolution = -1;
static int bv_applied_fullscreen = -1;

void apply_port_settings(void) {
    int pack = bv_hd_available();
    int art = pack && bv_port.hd_textures && !keldar_view;
    int chars = bv_hd_chars_available() && bv_port.hd_characters && !keldar_view;
    bv_host_ops.gfx_set_hd(art || chars, art && bv_port.hd_text);
    bv_host_ops.gfx_hd_set_art(art);
    bv_apply_model(0, bv_port.tex_sprites, chars);
    bv_apply_model(1, bv_port.tex_tiles, art);
    bv_apply_model(2, bv_port.tex_portraits, art);
    bv_apply_model(3, bv_port.tex_font, art);
    bv_host_ops.gfx_hd_set_menu_font(bv_port.tex_font_menu);

    if (bv_window) {
        int fs = bv_port.fullscreen ? 1 : 0;
        if (fs != bv_applied_fullscreen) sdlx_SetWindowFullscreen(bv_window, fs);
        // The size follows the setting only when the setting changed, so a window the player resized
        // keeps its size across other changes.
        if (!fs && (bv_port.resolution != bv_applied_resolution || fs != bv_applied_fullscreen)) {
            int32_t w, h;
            bv_res_size(bv_port.resolution, &w, &h);
            if (!w) w = BV_WINDOW_DEFAULT_W, h = BV_WINDOW_DEFAULT_H;
            sdlx_SetWindowSize(bv_window, w, h);
            sdlx_SetWindowPosition(bv_window, SDLX_WINDOWPOS_CENTERED, SDLX_WINDOWPOS_CENTERED);
        }
        bv_applied_fullscreen = fs;
        bv_applied_resolution = bv_port.resolution;
    }
    bv_host_ops.gfx_set_vsync(bv_port.vsync ? 1 : 0);
    bv_host_ops.gfx_set_scale(bv_port_scale());
}

void bv_apply_forget_window(void) {
    bv_applied_resolution = -1;
    bv_applied_fullscreen = -1;
}
