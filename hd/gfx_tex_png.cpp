// PNG decoding of the texpack's images with libpng. The files come from anyone, so the size is read
// from the header and checked before anything is decoded, libpng's own limits are set, and the image
// data is inflated only as far as the header's rows need: whatever a file holds past its last row is
// never inflated. The pictures are the ones stb_image gave for the same files, byte for byte.
#include <png.h>
#include <setjmp.h>
#include <stdlib.h>
#include <string.h>

#include "hd/gfx_tex.h"

namespace {

// Ancillary chunks (text, colour profiles) are never needed: none may take more memory than this.
constexpr png_alloc_size_t kChunkMax = 1u << 20;
// The file is handed to libpng in pieces of this size; none is handed over once the last row is in.
constexpr size_t kFeed = 65536;

uint32_t be32(const uint8_t *p) {
    return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}

struct png_job {
    int max_w, max_h;
    int grey16;  // 0: 8-bit RGBA; 1: one 16-bit grey channel
    uint32_t w, h;
    int channels, depth;
    int interlaced;
    size_t rowbytes, pixel_bytes;
    uint8_t *rows;  // h rows of rowbytes, the pixels as libpng makes them
    uint64_t rows_left;
    int too_big;
};

void on_error(png_structp png, png_const_charp) {
    longjmp(png_jmpbuf(png), 1);
}

void on_warning(png_structp, png_const_charp) {}

void on_info(png_structp png, png_infop info) {
    png_job *j = (png_job *)png_get_progressive_ptr(png);
    png_uint_32 w = 0, h = 0;
    int depth = 0, type = 0, interlace = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &type, &interlace, nullptr, nullptr);
    if (w == 0 || h == 0 || w > (png_uint_32)j->max_w || h > (png_uint_32)j->max_h) {
        j->too_big = 1;
        png_error(png, "size");
    }
    if (!j->grey16) {
        // What stb_image makes of every colour type: palette and low depths expanded, the
        // transparency chunk as alpha, 16 bits cut to their high byte, grey spread to RGB, and an
        // opaque alpha added where the file has none.
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    } else {
        // Grey or RGB at the file's depth (8 or 16) without alpha; the grey value is made below.
        if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
        if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
        png_set_strip_alpha(png);
    }
    // An interlaced image comes pass by pass, each row of a pass holding that pass's pixels only; they
    // are put in place here.
    png_read_update_info(png, info);
    j->interlaced = interlace != PNG_INTERLACE_NONE;
    j->w = w;
    j->h = h;
    j->channels = png_get_channels(png, info);
    j->depth = png_get_bit_depth(png, info);
    j->rowbytes = png_get_rowbytes(png, info);
    if (j->grey16 ? (j->channels != 1 && j->channels != 3) : (j->channels != 4 || j->depth != 8))
        png_error(png, "layout");
    j->pixel_bytes = (size_t)j->channels * (size_t)(j->depth / 8);
    j->rows = (uint8_t *)calloc(h, j->rowbytes);
    if (!j->rows) png_error(png, "memory");
    // The rows libpng will hand over: every row once, or each pass's rows (a pass without columns has
    // none).
    j->rows_left = j->interlaced ? 0 : h;
    for (int pass = 0; j->interlaced && pass < 7; pass++)
        if (PNG_PASS_COLS(w, pass) > 0) j->rows_left += PNG_PASS_ROWS(h, pass);
}

void on_row(png_structp png, png_bytep row, png_uint_32 n, int pass) {
    png_job *j = (png_job *)png_get_progressive_ptr(png);
    if (!row || !j->rows || j->rows_left == 0) return;
    if (!j->interlaced) {
        if (n >= j->h) return;
        memcpy(j->rows + (size_t)n * j->rowbytes, row, j->rowbytes);
    } else {
        if (pass < 0 || pass > 6) return;
        uint32_t y = PNG_PASS_START_ROW(pass) + (n << PNG_PASS_ROW_SHIFT(pass));
        uint32_t cols = PNG_PASS_COLS(j->w, pass);
        if (y >= j->h) return;
        uint8_t *dst = j->rows + (size_t)y * j->rowbytes;
        for (uint32_t i = 0; i < cols; i++) {
            uint32_t x = PNG_PASS_START_COL(pass) + (i << PNG_PASS_COL_SHIFT(pass));
            memcpy(dst + (size_t)x * j->pixel_bytes, row + (size_t)i * j->pixel_bytes, j->pixel_bytes);
        }
    }
    j->rows_left--;
}

// The decode proper; kept apart so that nothing with a destructor lives across the setjmp.
int run(png_job *j, const uint8_t *bytes, size_t size) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
    if (!png) return TEX_PNG_NOT_PNG;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return TEX_PNG_NOT_PNG;
    }
    volatile int result = TEX_PNG_NOT_PNG;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_user_limits(png, (png_uint_32)j->max_w, (png_uint_32)j->max_h);
        png_set_chunk_malloc_max(png, kChunkMax);
        png_set_progressive_read_fn(png, j, on_info, on_row, nullptr);
        for (size_t at = 0; at < size && (!j->rows || j->rows_left > 0);) {
            size_t n = size - at < kFeed ? size - at : kFeed;
            // Within a piece, libpng itself inflates nothing past the last row (it takes more data as
            // the end of the image data); the pieces after it are not handed over.
            png_process_data(png, info, (png_bytep)(bytes + at), n);
            at += n;
        }
        if (j->rows && j->rows_left == 0) result = TEX_PNG_OK;
    }
    if (j->too_big) result = TEX_PNG_TOO_BIG;
    png_destroy_read_struct(&png, &info, nullptr);
    return result;
}

}  // namespace

int tex_png_size(const void *data, size_t size, int *w, int *h) {
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const uint8_t *p = (const uint8_t *)data;
    // The signature, then IHDR first: length 13, type, width, height.
    if (!p || size < 33 || memcmp(p, sig, 8) != 0 || be32(p + 8) != 13 || memcmp(p + 12, "IHDR", 4) != 0)
        return 0;
    uint32_t W = be32(p + 16), H = be32(p + 20);
    if (W == 0 || H == 0 || W > 0x7FFFFFFF || H > 0x7FFFFFFF) return 0;
    *w = (int)W;
    *h = (int)H;
    return 1;
}

void *tex_png_decode(const void *data, size_t size, int max_w, int max_h, int grey16, int *w, int *h,
                     int *why) {
    int hw = 0, hh = 0;
    *why = TEX_PNG_NOT_PNG;
    if (!tex_png_size(data, size, &hw, &hh)) return nullptr;
    if (hw > max_w || hh > max_h) {
        *why = TEX_PNG_TOO_BIG;
        return nullptr;
    }
    png_job j = {};
    j.max_w = max_w;
    j.max_h = max_h;
    j.grey16 = grey16;
    int r = run(&j, (const uint8_t *)data, size);
    if (r != TEX_PNG_OK) {
        free(j.rows);
        *why = r;
        return nullptr;
    }
    *w = (int)j.w;
    *h = (int)j.h;
    *why = TEX_PNG_OK;
    if (!grey16) return j.rows;
    // One 16-bit grey value per pixel as stb_image makes it: the luma of RGB by (77, 150, 29) / 256
    // at the file's depth, and an 8-bit value repeated into both bytes.
    size_t n = (size_t)j.w * j.h;
    uint16_t *out = (uint16_t *)malloc(n * 2);
    if (!out) {
        free(j.rows);
        *why = TEX_PNG_NOT_PNG;
        return nullptr;
    }
    int wide = j.depth == 16;
    for (uint32_t y = 0; y < j.h; y++) {
        const uint8_t *row = j.rows + (size_t)y * j.rowbytes;
        for (uint32_t x = 0; x < j.w; x++) {
            uint32_t c[3] = {0, 0, 0};
            for (int k = 0; k < j.channels; k++) {
                const uint8_t *s = row + ((size_t)x * j.channels + k) * (wide ? 2 : 1);
                c[k] = wide ? (uint32_t)s[0] << 8 | s[1] : s[0];
            }
            uint32_t v = j.channels == 3 ? (c[0] * 77 + c[1] * 150 + c[2] * 29) >> 8 : c[0];
            out[(size_t)y * j.w + x] = (uint16_t)(wide ? v : v * 257);
        }
    }
    free(j.rows);
    return out;
}
