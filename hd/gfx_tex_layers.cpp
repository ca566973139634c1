// HD stage layers: layers.txt, the per-stage request, the job that decodes and stacks a stage's
// images on its own "bv_bgload" thread, the hand-over to the backend and the compose words.
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <atomic>

#include "hd/bv_vfs.h"
#include "hd/gfx_tex.h"
#include "platform/sdlx/sdlx.h"

namespace {

// Loads a stage's HD images and passes them to the backend. gfx_tex_bg_prepare compares the wanted
// stage and model with the last request and starts a job, which decodes up to four layers and
// stacks them into one RGBA and one index image. When prepare returns 1, the caller hands the
// result over and must report back through gfx_tex_bg_done before calling it again. From then on
// gfx_tex_bg_params writes the words for drawing. The atomic job_state decides which thread may
// touch the job's fields.
enum : int32_t { BG_IDLE = 0, BG_LOADING = 1, BG_DONE = 2 };
// Limits each layer and both stacked images. It also keeps positions and sizes within the 16 bits
// that gfx_tex_bg_params gives them.
constexpr int kMaxSide = 16384;
// How many prepare calls in a row without a valid background still keep the current stage, so a
// short gap does not throw its images away.
constexpr int kGraceFrames = 120;

// One row of layers.txt. The sscanf widths in read_lines, 23 and 15, match these two names with
// their terminators. Palette words hold red in the low byte.
struct bg_line {
    char name[24];
    char stage[16];
    int32_t layer, plane, width, height, extra;
    uint32_t palette[256];
};

struct bg_layer {
    // An index into bg.lines, not a pointer, since that array can move when it grows.
    int32_t line;
    float scale;
    int32_t hd_w, hd_h;
    int32_t rx, ry;  // in the stacked RGBA image
    int32_t ix, iy;  // in the stacked index image
};

struct bg_state {
    bg_line *lines;
    int32_t line_count, line_cap;
    int32_t check;
    char stage[17], model[64];  // most recently requested
    // active lets gfx_tex_bg_params write words. handed means the backend holds images that must
    // be cleared before others replace them. clear_pending marks that the last prepare asked for
    // such a clearing.
    int32_t active, handed, failed, clear_pending, invalid_frames;
    bg_layer set[4];
    int32_t set_count;
    int32_t pal_dirty;
    std::atomic<int32_t> job_state;
    // The job's fields: written by the job, read by the main thread only in BG_DONE or BG_IDLE.
    char job_stage[17], job_model[64];
    bg_layer job_set[4];
    int32_t job_count;
    uint8_t *job_rgba;
    int32_t job_rgba_w, job_rgba_h;
    uint16_t *job_index;
    int32_t job_index_w, job_index_h;
    uint64_t job_ns;
};
bg_state bg;

// The input may lack a terminator within max_in; the output always gets one. size must be at least
// 1.
void copy_str(char *out, size_t size, const char *in, size_t max_in) {
    size_t n = strnlen(in, max_in);
    if (n > size - 1) n = size - 1;
    memcpy(out, in, n);
    out[n] = 0;
}

// Returns -1 for anything but a hex digit, the terminator included, which is how read_lines
// notices the end of a palette.
int hexv(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A layer name becomes part of file paths: one that could leave the layers folder is not taken.
bool safe_name(const char *n) {
    return n[0] && !strchr(n, '/') && !strchr(n, '\\') && !strstr(n, "..");
}

void read_lines(const char *text, size_t size) {
    size_t at = 0;
    static char line[2048], pal[1600];
    while (at < size) {
        const char *nl = (const char *)memchr(text + at, '\n', size - at);
        size_t end = nl ? (size_t)(nl - text) : size;
        size_t n = end - at < sizeof line - 1 ? end - at : sizeof line - 1;
        memcpy(line, text + at, n);
        line[n] = 0;
        at = end + 1;
        if (line[0] == '#') continue;
        bg_line L;
        memset(&L, 0, sizeof L);
        // All eight fields must be present. The sizes must be above zero because the job divides
        // by the width to get the scale.
        if (sscanf(line, "%23s %15s %d %d %d %d %d %1599s", L.name, L.stage, &L.layer, &L.plane, &L.width,
                   &L.height, &L.extra, pal) != 8 ||
            L.width <= 0 || L.height <= 0 || !safe_name(L.name))
            continue;
        for (int i = 0; i < 256 && pal[6 * i]; i++) {
            uint32_t v = 0;
            int k = 0;
            // Stops at the first character that is not a digit, so it does not read past the
            // terminator. An incomplete colour ends the palette, and the remaining entries stay 0.
            for (; k < 6; k++) {
                int h = hexv(pal[6 * i + k]);
                if (h < 0) break;
                v = v << 4 | (uint32_t)h;
            }
            if (k < 6) break;
            // Swaps red and blue: FF8000 in the text becomes 0x000080FF.
            L.palette[i] = (v >> 16) | (v & 0xFF00) | (v & 0xFF) << 16;
        }
        if (bg.line_count == bg.line_cap) {
            int32_t cap = bg.line_cap ? bg.line_cap * 2 : 64;
            bg_line *p = (bg_line *)realloc(bg.lines, (size_t)cap * sizeof *p);
            if (!p) return;
            bg.lines = p;
            bg.line_cap = cap;
        }
        bg.lines[bg.line_count++] = L;
    }
}

int read_list(const char *root) {
    const char *v = getenv("BV_BG_CHECK");
    // Defaults to 1 when the variable is not set; the number reaches the draw parameters as word
    // 34.
    bg.check = v ? (int32_t)strtol(v, nullptr, 10) : 1;
    char path[1200];
    snprintf(path, sizeof path, "%s/layers/layers.txt", root);
    uint64_t size = 0;
    char *text = bv_vfs_load(path, BV_FS_MAX_TEXT, &size);
    if (!text) return 0;
    read_lines(text, (size_t)size);
    free(text);
    gfx_log("HD layers: %d stage layer(s) in layers.txt", bg.line_count);
    return 1;
}

int count(void) {
    return bg.line_count;
}

// Acquire pairs with the release store after a job: whoever sees BG_DONE here also sees all the
// job wrote.
int32_t job_state(void) {
    return bg.job_state.load(std::memory_order_acquire);
}

// Must not run during BG_LOADING, as the job owns the buffers then. The pointers are cleared, so
// calling it twice does no harm.
void release_job(void) {
    free(bg.job_rgba);
    free(bg.job_index);
    bg.job_rgba = nullptr;
    bg.job_index = nullptr;
    bg.job_rgba_w = bg.job_rgba_h = bg.job_index_w = bg.job_index_h = 0;
}

void backend_lost(void) {
    // Forgetting the request makes the next prepare load again. A running job keeps it, because
    // prepare accepts a result only while bg.stage still names its stage.
    if (job_state() != BG_LOADING) bg.stage[0] = bg.model[0] = 0;
    bg.active = bg.handed = bg.failed = 0;
}

// Gives the palettes once after each hand-over, 256 words per layer in set order, so out needs
// room for up to 1024 words. The layer number k here is the one gfx_tex_bg_params uses for its
// palette offset.
int take_palettes(uint32_t *out) {
    if (!bg.pal_dirty) return 0;
    bg.pal_dirty = 0;
    for (int k = 0; k < bg.set_count; k++) memcpy(out + 256 * k, bg.lines[bg.set[k].line].palette, 256 * 4);
    return 1;
}

// A layer image read but not yet decoded: its bytes and the size its header gives.
struct png_file {
    char *bytes;
    uint64_t size;
    int w, h;
};

// Loads the file and reads the size from its header; false (nothing kept) when it cannot be read or
// does not begin like a PNG.
bool open_png(const char *path, png_file *f) {
    f->size = 0;
    f->bytes = bv_vfs_load(path, BV_FS_MAX_LARGE, &f->size);
    if (f->bytes && tex_png_size(f->bytes, (size_t)f->size, &f->w, &f->h)) return true;
    free(f->bytes);
    f->bytes = nullptr;
    return false;
}

// Decodes an opened file, whose header has been checked, to RGBA8 or to 16-bit grey; the bytes are
// released either way.
uint8_t *decode(png_file *f, int sixteen) {
    int w = 0, h = 0, why = 0;
    void *px = tex_png_decode(f->bytes, (size_t)f->size, f->w, f->h, sixteen, &w, &h, &why);
    free(f->bytes);
    f->bytes = nullptr;
    return (uint8_t *)px;
}

uint64_t now_ns(void) {
    return sdlx_GetTicksNS();
}

// Runs on its own thread or inside prepare. It writes only the job fields and reads bg.lines,
// which must not change meanwhile. A layer that fails is left out and the others go on.
void bg_load_job(void) {
    uint64_t t0 = now_ns();
    uint8_t *rgba[4] = {}, *index[4] = {};
    int n = 0, max_w = 0, max_iw = 0;
    int64_t total_h = 0, total_ih = 0;
    for (int i = 0; i < bg.line_count && n < 4; i++) {
        const bg_line *L = &bg.lines[i];
        if (strcmp(L->stage, bg.job_stage) != 0) continue;
        char path[1400];
        snprintf(path, sizeof path, "%s/layers/%s/%s.png", tx.root, bg.job_model, L->name);
        // Both sizes come from the files' headers and are checked before either is decoded.
        png_file fi, fx;
        // A model without an image for this layer is passed over without a message.
        if (!open_png(path, &fi)) continue;
        snprintf(path, sizeof path, "%s/layers/%s.idx.png", tx.root, L->name);
        char why[80];
        snprintf(why, sizeof why, "no index map (layers/%s.idx.png)", L->name);
        if (!open_png(path, &fx)) {
            gfx_log("HD layer %s (%s): %s", L->name, bg.job_model, why);
            free(fi.bytes);
            continue;
        }
        int w = fi.w, h = fi.h, ih = fx.h;
        double scale = (double)w / L->width;
        // The index image must have exactly the listed size. The HD image must scale equally both
        // ways, within half a pixel: for 512 x 256, a width of 2048 gives scale 4 and requires a
        // height of 1024.
        if (fx.w != L->width || fx.h != L->height || fabs((double)h - L->height * scale) > 0.5 ||
            w > kMaxSide || h > kMaxSide) {
            gfx_log("HD layer %s (%s): %s", L->name, bg.job_model, "size does not match layers.txt");
            free(fi.bytes);
            free(fx.bytes);
            continue;
        }
        uint8_t *img = decode(&fi, 0);
        if (!img) {
            free(fx.bytes);
            continue;
        }
        uint8_t *idx = decode(&fx, 1);
        if (!idx) {
            gfx_log("HD layer %s (%s): %s", L->name, bg.job_model, why);
            free(img);
            continue;
        }
        int iw = fx.w;
        // Layers are stacked downwards at x 0: with heights 1024 and 512, the second starts at y
        // 1024. The index image has its own running height.
        bg.job_set[n] = {i, (float)scale, w, h, 0, (int32_t)total_h, 0, (int32_t)total_ih};
        rgba[n] = img;
        index[n] = idx;
        total_h += h;
        total_ih += ih;
        if (w > max_w) max_w = w;
        if (iw > max_iw) max_iw = iw;
        n++;
    }
    bg.job_count = n;
    if (n > 0 && total_h <= kMaxSide && total_ih <= kMaxSide) {
        // Zero-filled, so the space to the right of a narrower layer stays transparent.
        uint8_t *R = (uint8_t *)calloc((size_t)max_w * (size_t)total_h, 4);
        uint16_t *I = (uint16_t *)calloc((size_t)max_iw * (size_t)total_ih, 2);
        if (R && I) {
            for (int k = 0; k < n; k++) {
                const bg_layer *b = &bg.job_set[k];
                for (int y = 0; y < b->hd_h; y++)
                    memcpy(R + ((size_t)(b->ry + y) * max_w) * 4, rgba[k] + (size_t)y * b->hd_w * 4,
                           (size_t)b->hd_w * 4);
                // The listed size can stand for the index image's own, since a mismatch was
                // refused above.
                int iw = bg.lines[b->line].width, ih = bg.lines[b->line].height;
                for (int y = 0; y < ih; y++)
                    memcpy(I + (size_t)(b->iy + y) * max_iw, (uint16_t *)index[k] + (size_t)y * iw,
                           (size_t)iw * 2);
            }
            bg.job_rgba = R;
            bg.job_index = I;
            bg.job_rgba_w = max_w;
            bg.job_rgba_h = (int32_t)total_h;
            bg.job_index_w = max_iw;
            bg.job_index_h = (int32_t)total_ih;
        } else {
            // Without buffers job_rgba stays null, which prepare takes as a failed load.
            free(R);
            free(I);
        }
    } else if (n > 0) {
        gfx_log("HD layers %s (%s): %d x %d is too big for one image", bg.job_stage, bg.job_model, max_w,
                (int)total_h);
    }
    for (int k = 0; k < n; k++) {
        free(rgba[k]);
        free(index[k]);
    }
    bg.job_ns = now_ns() - t0;
}

int bg_thread(void *) {
    bg_load_job();
    // Has to be the last step: after this store the main thread may read or free everything the
    // job made.
    bg.job_state.store(BG_DONE, std::memory_order_release);
    return 0;
}

bool stage_listed(const char *stage) {
    for (int i = 0; i < bg.line_count; i++)
        if (!strcmp(bg.lines[i].stage, stage)) return true;
    return false;
}

}  // namespace

const gfx_tex_layer_seam gfx_tex_stage_layers = {read_list, count, backend_lost, take_palettes};

// Returns 1 when out must go to the backend; an all-zero out means clear what it holds. The loop
// lets a job that ran inside this call be delivered at once.
int gfx_tex_bg_prepare(const gfx_snapshot *s, int allowed, gfx_hd_layers *out) {
    for (;;) {
        // 1-4: what is wanted now.
        if (!bg.line_count) return 0;
        char model[64] = "", stage[17] = "";
        int32_t tm = tx.chosen_model[1];
        if (tx.textures_on && allowed && tm >= 0 && tm < tx.model_count && tx.models[tm].layers)
            copy_str(model, sizeof model, tx.models[tm].name, sizeof tx.models[tm].name);
        if (s->bg.valid) {
            bg.invalid_frames = 0;
            copy_str(stage, sizeof stage, s->bg.stage, sizeof s->bg.stage);
        } else {
            if (bg.invalid_frames < 0x7FFFFFFF) bg.invalid_frames++;
            if (bg.invalid_frames <= kGraceFrames) copy_str(stage, sizeof stage, bg.stage, sizeof bg.stage);
        }
        // Both are emptied together, so there is just one way to say that nothing is wanted and
        // the comparison in step 6 holds.
        if (!model[0] || !stage[0] || !stage_listed(stage)) model[0] = stage[0] = 0;
        // 5. The job.
        int32_t st = job_state();
        // One job at a time: a changed wish waits here, and the outdated result is then dropped.
        if (st == BG_LOADING) return 0;
        if (st == BG_DONE) {
            bg.job_state.store(BG_IDLE, std::memory_order_release);
            bool same = !strcmp(bg.job_stage, stage) && !strcmp(bg.job_model, model);
            // bg.stage is tested as well because backend_lost may have emptied it since the job
            // began. out borrows the job's buffers, which live until gfx_tex_bg_done.
            if (same && !strcmp(bg.stage, stage) && bg.job_rgba) {
                memcpy(bg.set, bg.job_set, sizeof bg.set);
                bg.set_count = bg.job_count;
                *out = {bg.job_rgba_w,  bg.job_rgba_h,  bg.job_rgba,
                        bg.job_index_w, bg.job_index_h, bg.job_index};
                bg.clear_pending = 0;
                return 1;
            }
            release_job();
            if (same) bg.failed = 1;
        }
        // 6.
        if (!strcmp(stage, bg.stage) && !strcmp(model, bg.model)) return 0;
        // 7. A new request.
        memcpy(bg.stage, stage, sizeof bg.stage);
        memcpy(bg.model, model, sizeof bg.model);
        // Stops the drawing words for the old layers at once, before the backend has dropped its
        // images.
        bg.active = 0;
        bg.failed = 0;
        if (stage[0]) {
            memcpy(bg.job_stage, stage, sizeof bg.job_stage);
            memcpy(bg.job_model, model, sizeof bg.job_model);
            bg.job_count = 0;
            // Set before the thread exists; set afterwards, it could overwrite the BG_DONE of a
            // quick job.
            bg.job_state.store(BG_LOADING, std::memory_order_release);
            // A nonzero load_mode loads within this call, and so does a thread that cannot be
            // created.
            sdlx_thread *t = tx.load_mode != 0 ? nullptr : sdlx_CreateThread(bg_thread, "bv_bgload", nullptr);
            if (t) {
                sdlx_DetachThread(t);
            } else {
                bg_load_job();
                bg.job_state.store(BG_DONE, std::memory_order_release);
            }
        }
        // 8.
        if (bg.handed) {
            memset(out, 0, sizeof *out);
            bg.clear_pending = 1;
            return 1;
        }
        // 9.
        if (job_state() != BG_DONE) return 0;
    }
}

void gfx_tex_bg_done(int taken) {
    // After a clearing there is nothing to release, and a new job may already be filling the job
    // fields, so this returns before release_job.
    if (bg.clear_pending) {
        bg.clear_pending = 0;
        bg.handed = 0;
        return;
    }
    if (taken) {
        bg.active = 1;
        bg.handed = 1;
        bg.pal_dirty = 1;
        gfx_log("HD layers %s (%s): %d layer(s), %d x %d RGBA8 (%d MB) + %d x %d index, decoded in %.0f ms",
                bg.stage, bg.model, bg.set_count, bg.job_rgba_w, bg.job_rgba_h,
                (int)(((int64_t)bg.job_rgba_w * bg.job_rgba_h) >> 18), bg.job_index_w, bg.job_index_h,
                (double)bg.job_ns / 1e6);
    } else {
        gfx_log("HD layers %s (%s): the backend could not take them; drawn per character", bg.stage,
                bg.model);
        bg.handed = 0;
        bg.failed = 1;
    }
    // Comes after the message, which still needs the sizes that this resets.
    release_job();
}

// Each layer has 64 words from GFX_LAYER_BASE. The bitmap pairs are written whenever HD is on; the
// stage words need active images and a snapshot still showing the same stage.
void gfx_tex_bg_params(const gfx_snapshot *s, gfx_zfx2_params *p) {
    if (!tx.hd_now) return;
    for (int l = 0; l < 4; l++)
        if (tx.bm_pair[l][0] || tx.bm_pair[l][1]) {
            p->prm[GFX_LAYER_BASE + 64 * l + 30] = tx.bm_pair[l][0];
            p->prm[GFX_LAYER_BASE + 64 * l + 31] = tx.bm_pair[l][1];
        }
    if (!bg.active || !s->bg.valid) return;
    char stage[17];
    copy_str(stage, sizeof stage, s->bg.stage, sizeof s->bg.stage);
    if (strcmp(stage, bg.stage) != 0) return;
    for (int pl = 0; pl < 2; pl++) {
        uint32_t *b = &p->prm[GFX_LAYER_BASE + 64 * pl];
        const bg_plane_part *part[2] = {&s->bg.plane[pl][0], &s->bg.plane[pl][1]};
        int matched = 0;
        for (int q = 0; q < 2; q++) {
            const bg_plane_part *pt = part[q];
            if (!pt->present) continue;
            int k = -1;
            for (int a = 0; a < bg.set_count; a++) {
                const bg_line *N = &bg.lines[bg.set[a].line];
                // The snapshot counts in units of 16 pixels, so a part 32 wide matches a listed
                // width of 512. If several layers fit, the last one is used.
                if (N->layer == pt->layer && N->plane == pl && N->width == pt->width * 16 &&
                    N->height == pt->height * 16)
                    k = a;
            }
            if (k < 0) continue;
            matched = 1;
            const bg_layer *L = &bg.set[k];
            const bg_line *N = &bg.lines[L->line];
            // Ten words per part: 36 to 45 for the first, 46 to 55 for the second.
            uint32_t *w = b + (q == 0 ? 36 : 46);
            // The value is 16.16 fixed point: 0x18000 becomes 1.5. Its float bits are copied into
            // the word below, not converted to an integer.
            float value = (float)((double)pt->value / 65536.0);
            w[0] = L->scale == 1.0f ? 3 : 1;
            w[1] = (uint32_t)L->ry << 16 | (uint32_t)L->rx;
            w[2] = (uint32_t)L->hd_h << 16 | (uint32_t)L->hd_w;
            memcpy(&w[3], &L->scale, 4);
            w[4] = (uint32_t)N->height << 16 | (uint32_t)N->width;
            w[5] = (uint32_t)L->iy << 16 | (uint32_t)L->ix;
            memcpy(&w[6], &value, 4);
            w[7] = (uint32_t)N->extra;
            w[8] = TEX_STAGE_PALETTES + 256u * (uint32_t)k;
            w[9] = (uint32_t)(pt->last * 16);
        }
        if (matched) {
            // Set only when a part found its layer; otherwise the plane's words are left as they
            // were.
            b[32] = 1;
            // The second part's last position in pixels, or 0xFFFF when there is no second part.
            b[33] = part[1]->present ? (uint32_t)(part[1]->last * 16) : 0xFFFF;
            b[34] = (uint32_t)bg.check;
        }
    }
}

// May run only while no job is loading, since the job reads bg.lines, freed here. Afterwards
// read_list has to fill the list again.
void gfx_tex_bg_reset_for_tests(void) {
    release_job();
    free(bg.lines);
    bg.lines = nullptr;
    bg.line_count = bg.line_cap = 0;
    bg.check = 0;
    bg.stage[0] = bg.model[0] = bg.job_stage[0] = bg.job_model[0] = 0;
    bg.active = bg.handed = bg.failed = bg.clear_pending = bg.invalid_frames = 0;
    bg.set_count = bg.job_count = 0;
    bg.pal_dirty = 0;
    bg.job_state.store(BG_IDLE);
}
