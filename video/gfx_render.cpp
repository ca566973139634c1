// The renderer's frame order, the HD hooks, the movie hand-over and the log.
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "platform/sdlx/sdlx.h"
#include "platform/text/bv_text.h"
#include "video/gfx.h"

// ---- HD hooks: neutral until the HD art code puts its own in ----

namespace {
uint32_t n_tex_init(void) {
    return 0;
}
int n_tex_backend_lost(void) {
    return 0;
}
// Zero layers makes gfx_init switch g_hd_capable off, so with these hooks no HD atlas is ever set
// up.
uint32_t n_tex_layers_wanted(void) {
    return 0;
}
// gfx_set_hd hands this result to its caller: 1 whenever textures are asked for, otherwise 0; the
// text argument plays no part.
int n_tex_set(int textures, int) {
    return textures != 0;
}
int n_tex_bg_prepare(const gfx_snapshot *, int, gfx_hd_layers *) {
    return 0;
}
void n_tex_bg_done(int) {}
// Anything but 1 leaves gfx_render's own rebuild decision as it is.
int n_tex_begin(int) {
    return 0;
}
void n_tex_sprites(const gfx_snapshot *, gfx_sprite_record *, int, const gfx_zfx2_params *) {}
void n_tex_tiles(const gfx_snapshot *, gfx_zfx2_params *) {}
void n_tex_bg_params(const gfx_snapshot *, gfx_zfx2_params *) {}
void n_tex_end(gfx_hd_frame *out) {
    memset(out, 0, sizeof *out);
}
}  // namespace

gfx_hd_hooks_table gfx_hd_hooks = {
    n_tex_init,  n_tex_backend_lost, n_tex_layers_wanted, n_tex_set,       n_tex_bg_prepare, n_tex_bg_done,
    n_tex_begin, n_tex_sprites,      n_tex_tiles,         n_tex_bg_params, n_tex_end};

void gfx_hd_hooks_neutral(void) {
    gfx_hd_hooks = {n_tex_init,    n_tex_backend_lost, n_tex_layers_wanted, n_tex_set,   n_tex_bg_prepare,
                    n_tex_bg_done, n_tex_begin,        n_tex_sprites,       n_tex_tiles, n_tex_bg_params,
                    n_tex_end};
}

// ---- State ----

namespace {
const gfx_backend *g_backend;
int g_hd_capable;
int g_scale = 1;
int g_first = 1;
gfx_view g_view;    // the targets the backend holds (width 0 = none)
gfx_view g_failed;  // targets the backend could not make: not asked for again until the size changes
// Records and batches are rewritten only on a rebuild; in the frames between, g_list keeps
// describing the last walk.
gfx_sprite_record g_rec[GFX_MAX_SPRITES];
gfx_batch g_batch[GFX_MAX_SPRITES];
gfx_sprite_list g_list = {g_rec, 0, g_batch, 0, 0, 0};
gfx_zfx2_params g_params;
struct {
    const uint8_t *rgba;
    int w, h;
    uint32_t id;
    int shown;  // the backend holds a movie picture
} g_movie;
}  // namespace

void gfx_log(const char *fmt, ...) {
    char buf[2048];
    va_list ap;
    va_start(ap, fmt);
    // vsnprintf returns the length the whole text needed, not what fitted: for 3000 characters buf
    // holds 2047, and the length below is cut to that. A negative result logs an empty text.
    int n = vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    // The lines name files of the HD pack and the texture folder, and what drivers say: all of it is
    // escaped (a driver's or compiler's line break too, so that every message stays one line).
    size_t len = n < 0 ? 0 : (size_t)n < sizeof buf ? (size_t)n : sizeof buf - 1;
    sdlx_Log("gfx: %s", bv_text_shown(buf, len).c_str());
}

// Has to come before gfx_init, which asks this backend for the HD atlas. The reset drops what was
// known of the former backend's targets.
void gfx_set_backend(const gfx_backend *b, int hd_capable) {
    g_backend = b;
    g_hd_capable = b ? hd_capable : 0;
    gfx_render_reset();
}

const gfx_backend *gfx_current_backend(void) {
    return g_backend;
}
int gfx_hd_capable(void) {
    return g_hd_capable;
}

// With g_view zeroed the next gfx_render finds its targets different and asks for new ones, and
// g_first forces a sprite walk. The scale, the vsync choice and a picture set by gfx_movie_show
// survive; only the note that a backend holds the picture goes.
void gfx_render_reset(void) {
    g_first = 1;
    memset(&g_view, 0, sizeof g_view);
    memset(&g_failed, 0, sizeof g_failed);
    g_list.count = g_list.batch_count = 0;
    g_movie.shown = 0;
}

// The backend becomes current only after its init returned 0; on -1 the earlier one stays in
// place.
int gfx_start_backend(const gfx_backend *b, sdlx_window *w, int scale) {
    if (!b || !b->init) return -1;
    if (b->init(w, scale) != 0) return -1;
    gfx_set_backend(b, b->hd_setup != nullptr);
    return 0;
}

// Returns 0 in every case: with no layers wanted, no hd_setup or a failed atlas, g_hd_capable
// drops to 0 and rendering goes on without HD. Only gfx_set_backend can raise it again.
int gfx_init(sdlx_window *, int scale) {
    gfx_set_scale(scale);
    gfx_hd_hooks.tex_init();
    gfx_hd_hooks.tex_backend_lost();
    if (g_hd_capable && g_backend && g_backend->hd_setup) {
        uint32_t layers = gfx_hd_hooks.tex_layers_wanted();
        if (layers != 0) {
            if (g_backend->hd_setup((int)layers) != 0) {
                gfx_log("HD textures: no atlas, continuing without them");
                g_hd_capable = 0;
            }
        } else {
            g_hd_capable = 0;
        }
    } else {
        g_hd_capable = 0;
    }
    return 0;
}

int gfx_set_hd(int textures, int text) {
    return gfx_hd_hooks.tex_set(textures, text);
}

void gfx_set_scale(int scale) {
    if (scale < 1) scale = 1;
    if (scale > 16) scale = 16;
    g_scale = scale;
}
int gfx_scale(void) {
    return g_scale;
}

void (*gfx_backend_vsync)(int on);
static int g_vsync = 1;
// The choice is kept even while no backend has set the hook; gl_init picks it up through
// gfx_vsync_wanted.
void gfx_set_vsync(int on) {
    g_vsync = on != 0;
    if (gfx_backend_vsync) gfx_backend_vsync(g_vsync);
}
int gfx_vsync_wanted(void) {
    return g_vsync;
}

const gfx_sprite_list *gfx_last_sprites(void) {
    return &g_list;
}
const gfx_zfx2_params *gfx_last_params(void) {
    return &g_params;
}

// Each stage feeds the next: targets, upload, register decode, sprite walk, HD hooks, then the
// backend's sprite, compose and present passes. The sprite target is redrawn only on a rebuild,
// while composing and presenting happen in each frame that gets this far.
void gfx_render(const gfx_snapshot *s) {
    const gfx_backend *b = g_backend;
    if (!b) return;
    if (g_hd_capable && b->hd_bg) {
        gfx_hd_layers layers;
        memset(&layers, 0, sizeof layers);
        // This runs ahead of begin_frame. tex_bg_done is owed only after a prepare that returned
        // 1, and learns whether hd_bg succeeded.
        if (gfx_hd_hooks.tex_bg_prepare(s, 1, &layers) == 1) {
            int r = b->hd_bg(&layers);
            gfx_hd_hooks.tex_bg_done(r == 0);
        }
    }
    // A nonzero result means the frame was not opened, so this return does without end_frame.
    if (b->begin_frame && b->begin_frame() != 0) return;

    // The targets follow the display size, the widened columns and the scale.
    gfx_view v;
    int wide = gfx_wide_columns(s);
    static const int widths[4] = {320, 352, 640, 704};
    static const int heights[4] = {224, 240, 256, 256};
    // These tables must agree with those in gfx_zfx2_decode, which runs later and gives the
    // shaders their size. A register value of 0x0010 with 40 wide columns gives 320 x 240 on the
    // console and a view 400 wide.
    uint32_t tv = gfx_be16(s->zfx2_regs, 0);
    v.console_width = widths[tv & 3];
    v.height = heights[(tv >> 4) & 3];
    v.wide = wide;
    v.width = v.console_width + 2 * wide;
    v.scale = g_scale;
    int rebuild = s->zfx1_drew != 0 || g_first;
    if (memcmp(&v, &g_view, sizeof v) != 0) {
        // A frame skipped for want of targets is still closed, so the backend is not left inside it.
        if (memcmp(&v, &g_failed, sizeof v) == 0) {
            if (b->end_frame) b->end_frame();
            return;
        }
        // On failure g_view is zeroed because the backend may hold no targets now, and the refused
        // view is remembered so that the same request is not repeated every frame.
        if (b->set_targets && b->set_targets(&v) != 0) {
            memset(&g_view, 0, sizeof g_view);
            g_failed = v;
            if (b->end_frame) b->end_frame();
            return;
        }
        g_view = v;
        memset(&g_failed, 0, sizeof g_failed);
        // New targets hold no sprites yet, so the walk and the sprite pass must run even if zfx1
        // drew nothing.
        rebuild = 1;
    }
    if (gfx_hd_hooks.tex_begin(g_hd_capable) == 1) rebuild = 1;
    if (b->upload) b->upload(s, rebuild);
    // Decoded afresh each frame, before the hooks below, which may then change the parameters.
    gfx_zfx2_decode(s, &g_params);
    if (rebuild) {
        g_list.count = gfx_zfx1_walk(s, g_rec, GFX_MAX_SPRITES);
        g_list.width = v.width;
        g_list.height = v.height;
        gfx_hd_hooks.tex_sprites(s, g_rec, g_list.count, &g_params);
        // Batches after the HD pass, which may change records.
        g_list.batch_count = gfx_make_batches(g_rec, g_list.count, g_batch);
    }
    gfx_hd_hooks.tex_tiles(s, &g_params);
    if (g_hd_capable) gfx_hd_hooks.tex_bg_params(s, &g_params);
    gfx_floor_fit(s, &g_params);
    gfx_hd_frame hf;
    memset(&hf, 0, sizeof hf);
    gfx_hd_hooks.tex_end(&hf);
    if (g_hd_capable && b->hd_frame) b->hd_frame(&hf);
    g_first = 0;
    if (rebuild && b->sprite_pass) b->sprite_pass(&g_list);
    if (b->compose_pass) b->compose_pass(&g_params);
    // A movie picture replaces the console picture while one is set.
    if (b->movie) {
        if (g_movie.rgba) {
            b->movie(g_movie.rgba, g_movie.w, g_movie.h, g_movie.id);
            g_movie.shown = 1;
        } else if (g_movie.shown) {
            if (b->movie_release) b->movie_release();
            g_movie.shown = 0;
        }
    }
    int dw = 0, dh = 0;
    if (b->drawable_size) b->drawable_size(&dw, &dh);
    if (b->present_pass) b->present_pass(dw, dh);
    if (b->end_frame) b->end_frame();
}

void gfx_render_frame(void) {
    gfx_render(&g_video);
}

void gfx_present(void) {
    if (g_backend && g_backend->present) g_backend->present();
}

uint8_t *gfx_read_composite(int *w, int *h) {
    if (!g_backend || !g_backend->read_composite) return nullptr;
    return g_backend->read_composite(w, h);
}

// The movie picture is released while the backend still works, then the backend shuts down, and
// only then is the pointer dropped.
void gfx_shutdown(void) {
    if (g_backend) {
        if (g_movie.shown && g_backend->movie_release) g_backend->movie_release();
        if (g_backend->shutdown) g_backend->shutdown();
    }
    g_backend = nullptr;
    g_hd_capable = 0;
    gfx_render_reset();
}

int gfx_movie_supported(void) {
    return g_backend && g_backend->movie ? 1 : 0;
}

// Only the pointer is kept, and gfx_render reads through it in each frame, so the pixels must stay
// valid until another call replaces or clears them. A null picture or an empty size clears it; the
// next rendered frame then has the backend release its copy.
void gfx_movie_show(const uint8_t *rgba, int w, int h, uint32_t id) {
    if (!rgba || w <= 0 || h <= 0) {
        g_movie.rgba = nullptr;
        g_movie.w = g_movie.h = 0;
        return;
    }
    g_movie.rgba = rgba;
    g_movie.w = w;
    g_movie.h = h;
    g_movie.id = id;
}
