// Loading one replacement: a PNG from the texpack, a font glyph or a whole line of text rasterised.
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <atomic>

#include "hd/bv_vfs.h"
#include "hd/bvpack.h"
#include "hd/gfx_tex.h"

namespace {

// The rasteriser's own answer for a glyph bitmap is taken only within these bounds.
constexpr int kMaxBitmap = 4096;

// The release store is the last write to an entry: a thread that reads the state with acquire
// order and sees it also sees the width, height and pixels written before the call.
void publish(gfx_tex_entry *e, int32_t state) {
    std::atomic_ref<int32_t>(e->state).store(state, std::memory_order_release);
}

// Copies a w x h coverage bitmap into the canvas at (x, y), keeping the larger value.
void blend(uint8_t *canvas, int W, int H, const uint8_t *bmp, int w, int h, int x, int y) {
    // Cells outside the canvas are skipped one by one, so x and y may be negative and the bitmap
    // may hang over any edge.
    for (int r = 0; r < h; r++) {
        int cy = y + r;
        if (cy < 0 || cy >= H) continue;
        for (int c = 0; c < w; c++) {
            int cx = x + c;
            if (cx < 0 || cx >= W) continue;
            uint8_t v = bmp[(size_t)r * w + c];
            uint8_t &d = canvas[(size_t)cy * W + cx];
            if (v > d) d = v;
        }
    }
}

// A cap height of zero makes the division give infinity, which is refused here along with NaN. A
// scale of 88, from a cap height of 1 at the large size, is refused as well.
bool scale_ok(float s) {
    return isfinite(s) && s > 0 && s < 64;
}

void load_file(gfx_tex_entry *e) {
    uint64_t size = 0;
    // A pack path is read from the pack only, never from the file system.
    char *bytes = nullptr;
    if (e->path && (bvpack_strncasecmp(e->path, BV_VFS_PREFIX, 4) != 0 || bvpack_present()))
        bytes = bv_vfs_load(e->path, BV_FS_MAX_PICTURE, &size);
    if (!bytes) {
        gfx_log("HD texture %s: cannot read", e->path);
        publish(e, TEX_FAILED);
        return;
    }
    // Relaxed order is enough for a counter that guards no other data. It goes up before the
    // decode, so files refused below are counted too.
    std::atomic_ref<uint32_t>(tx.decodes).fetch_add(1, std::memory_order_relaxed);
    // No image larger than an atlas layer can ever be placed: such a file is refused from its header,
    // before anything is decoded, and logged once (its entry fails for good).
    int w = 0, h = 0, why = TEX_PNG_NOT_PNG;
    uint8_t *px =
        (uint8_t *)tex_png_decode(bytes, (size_t)size, TEX_LAYER_SIZE, TEX_LAYER_SIZE, 0, &w, &h, &why);
    free(bytes);
    if (!px) {
        gfx_log(why == TEX_PNG_TOO_BIG ? "HD texture %s: too big" : "HD texture %s: not a PNG", e->path);
        publish(e, TEX_FAILED);
        return;
    }
    e->width = w;
    e->height = h;
    // The entry takes over the decoded buffer, and publishing comes after all three fields are
    // set.
    e->pixels = px;
    publish(e, TEX_READY);
}

}  // namespace

// Draws one glyph into a cell whose left edge is x0. The scale makes capitals 88 rows high in a
// 48-pixel cell, or 56 rows in a 56-pixel cell.
void glyph_into(const gfx_tex_font *f, int32_t code, int large, uint8_t *canvas, int W, int H, int x0) {
    int cap = large ? 88 : 56, cell = large ? 48 : 56;
    float s = (float)cap / f->cap_height;
    if (!scale_ok(s)) return;
    int g = stbtt_FindGlyphIndex(&f->info, code);
    int bx0, by0, bx1, by1, pw = 0;
    if (g > 0 && stbtt_GetGlyphBox(&f->info, g, &bx0, &by0, &bx1, &by1) && bx1 >= bx0)
        pw = (int)ceilf((float)bx1 * s) - (int)floorf((float)bx0 * s);
    // A glyph too wide for its cell is narrowed sideways while its height stays. One 60 pixels
    // wide in a cell of 48 gets 0.8 of the scale in x.
    float sx = pw > cell ? (float)cell * s / (float)pw : s;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    uint8_t *bmp = stbtt_GetCodepointBitmap(&f->info, sx, s, code, &w, &h, &xoff, &yoff);
    if (!bmp) return;
    if (w > 0 && h > 0 && w <= kMaxBitmap && h <= kMaxBitmap) {
        // Centres the bitmap, rounding to the nearest pixel: x0 64, cell 48 and width 31 give 73.
        // A bitmap still wider than the cell starts at x0 instead of running into the cell before.
        int left = (int)((double)x0 + (double)(cell - w) * 0.5 + 0.5);
        if (left < x0) left = x0;
        // yoff counts from the baseline to the bitmap's top row, negative upwards, so the baseline
        // lies at row cap: an offset of -88 at the large size starts at row 0.
        blend(canvas, W, H, bmp, w, h, left, cap + yoff);
    }
    stbtt_FreeBitmap(bmp, nullptr);
}

// Packs coverage into red and the shadow into green, with blue left at zero. The caller owns the
// result; null means that memory ran out, since even an empty canvas gets a non-empty block.
uint8_t *glyph_rgba(const uint8_t *cov, int W, int H, int shadow) {
    size_t n = (size_t)W * (size_t)H;
    uint8_t *out = (uint8_t *)calloc(n ? n : 1, 4);
    if (!out) return nullptr;
    if (!shadow) {
        for (size_t i = 0; i < n; i++) {
            out[4 * i] = cov[i];
            out[4 * i + 3] = cov[i];
        }
        return out;
    }
    uint8_t *S = (uint8_t *)calloc(n ? n : 1, 1);
    uint8_t *tmp = (uint8_t *)malloc(n ? n : 1);
    if (!S || !tmp) {
        free(S);
        free(tmp);
        free(out);
        return nullptr;
    }
    // The shadow starts as the glyph moved 5 pixels right and down. Without the size test, W - 5
    // could turn negative and become a huge copy length.
    if (W > 5 && H > 5)
        for (int y = 0; y + 5 < H; y++)
            memcpy(S + (size_t)(y + 5) * W + 5, cov + (size_t)y * W, (size_t)(W - 5));
    // Two rounds of a 5-pixel box blur, across into tmp and then down back into S. Neighbours off
    // the canvas count as 0 but the divisor stays 5, so the shadow fades at the edges.
    for (int pass = 0; pass < 2; pass++) {
        for (int y = 0; y < H; y++) {
            const uint8_t *row = S + (size_t)y * W;
            for (int x = 0; x < W; x++) {
                int sum = 0;
                for (int d = -2; d <= 2; d++)
                    if (x + d >= 0 && x + d < W) sum += row[x + d];
                tmp[(size_t)y * W + x] = (uint8_t)(sum / 5);
            }
        }
        for (int x = 0; x < W; x++)
            for (int y = 0; y < H; y++) {
                int sum = 0;
                for (int d = -2; d <= 2; d++)
                    if (y + d >= 0 && y + d < H) sum += tmp[(size_t)(y + d) * W + x];
                S[(size_t)y * W + x] = (uint8_t)(sum / 5);
            }
    }
    for (size_t i = 0; i < n; i++) {
        // Doubles the blurred shadow with a ceiling: 100 becomes 200, and 128 or more becomes 255.
        int v = S[i] >= 128 ? 255 : 2 * S[i];
        out[4 * i] = cov[i];
        out[4 * i + 1] = (uint8_t)v;
        out[4 * i + 3] = cov[i] > v ? cov[i] : (uint8_t)v;
    }
    free(S);
    free(tmp);
    return out;
}

void load_entry(gfx_tex_entry *e) {
    if (!e->text_words && e->glyph_code == 0) {
        load_file(e);
        return;
    }
    // With no font the canvas stays blank, and the entry still becomes ready, as a fully
    // transparent picture.
    const gfx_tex_font *f = e->font < tx.font_count ? &tx.fonts[e->font] : nullptr;
    int W, H, shadow;
    uint8_t *canvas = nullptr;
    if (e->text_words) {
        // The header packs the glyph count, the start and the width, the last two in units of 8
        // pixels. 0x00280203 means 3 glyphs on a canvas 320 wide, at x 16, 80 and 144.
        uint32_t hdr = e->text_words[0];
        uint32_t count = hdr & 0xFF, x = (hdr >> 8) & 0xFF, width = hdr >> 16;
        W = (int)(8 * (width > 0xFFFF ? 0xFFFF : width));
        H = 128;
        shadow = 1;
        canvas = (uint8_t *)calloc((size_t)(W ? W : 1) * H, 1);
        if (canvas && f)
            for (uint32_t i = 0; i < count; i++) {
                int32_t code = (int32_t)e->text_words[1 + i];
                // Spaces and control codes draw nothing, but i still advances, so they keep their
                // 64-pixel step.
                if (code > 32) glyph_into(f, code, 1, canvas, W, H, (int)(8 * x + 64 * i));
            }
    } else {
        int size = e->glyph_size == 8 ? 8 : 16;
        shadow = size == 16;
        if (e->proportional) {
            W = 112;
            H = 8 * size + 48;
            canvas = (uint8_t *)calloc((size_t)W * H, 1);
            // A proportional glyph is neither centred nor narrowed. Its origin sits 24 pixels in
            // from the left and its baseline 24 rows lower than in a fixed cell: 80 or 112 instead
            // of 56 or 88.
            float s = f ? (float)(size == 8 ? 56 : 88) / f->cap_height : 0;
            if (canvas && f && scale_ok(s)) {
                int w = 0, h = 0, xoff = 0, yoff = 0;
                uint8_t *bmp = stbtt_GetCodepointBitmap(&f->info, s, s, e->glyph_code, &w, &h, &xoff, &yoff);
                if (bmp && w > 0 && h > 0 && w <= kMaxBitmap && h <= kMaxBitmap)
                    blend(canvas, W, H, bmp, w, h, 24 + xoff, (size == 8 ? 80 : 112) + yoff);
                if (bmp) stbtt_FreeBitmap(bmp, nullptr);
            }
        } else {
            W = 64;
            H = 8 * size;
            canvas = (uint8_t *)calloc((size_t)W * H, 1);
            if (canvas && f) glyph_into(f, e->glyph_code, size == 16, canvas, W, H, 0);
        }
    }
    uint8_t *px = canvas ? glyph_rgba(canvas, W, H, shadow) : nullptr;
    free(canvas);
    e->width = W;
    e->height = H;
    e->pixels = px;
    publish(e, px ? TEX_READY : TEX_FAILED);
}
