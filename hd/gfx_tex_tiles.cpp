// The tile pass: every character pattern the four zfx2 layers can show, keyed by content, gives the
// tile map (one word per layer and character number); full-screen 32,768-colour bitmaps are keyed
// whole; new patterns and bitmaps go to the texture dump.
#include <stdlib.h>
#include <string.h>

#include "hd/gfx_tex.h"

namespace {

// Goes through the four layers of the parameter block and finds replacements for what they show. A
// character layer has its pattern names read page by page, and each character number is hashed
// once per layer; a hit puts its slot plus one into a map indexed by layer and number. A bitmap
// layer is copied out as one screen-sized window, hashed whole, and its result goes into
// tx.bm_pair. The map is built in tx.tile_prev and copied to tx.tile_map only if it differs or is
// marked dirty, which also raises tile_changed.
constexpr uint32_t kVram = GFX_ZFX2_VRAM_SIZE;

struct pattern {
    uint32_t n;        // character number (15 bits before the mask)
    uint32_t palette;  // palette number
    uint32_t flips;    // bit 0 horizontal, bit 1 vertical
};

// The pattern name at byte address a of a layer block l.
pattern read_name(const uint8_t *v, uint32_t a, const uint32_t *l) {
    uint32_t c = l[2] == 2 ? 2 : 1, cc = l[3];
    pattern pt;
    a &= 0x7FFFE;
    uint32_t first = gfx_be16(v, a);
    if (l[4] == 2) {
        // A two-word name has palette and flips in its first word and the full character number in
        // its second.
        pt.n = gfx_be16(v, (a + 2) & 0x7FFFE) & 0x7FFF;
        // With 256 colours only palette bits 4 to 6 count, so palettes start at multiples of 256
        // colours.
        pt.palette = cc == 0 ? first & 0x7F : first & 0x70;
        pt.flips = (first >> 14) & 3;
        return pt;
    }
    uint32_t w = first, S = l[5];
    // In a one-word name the missing high bits come from the layer's supplement word S. With 16
    // colours, single cells, w = 0x3C05 and S = 0x21, the palette is 0x13, the number 0x405 and
    // both flips are set.
    pt.palette = cc == 0 ? (((S >> 1) & 0x70) | (w >> 12)) : ((w >> 8) & 0x70);
    if (!(S & 0x4000)) {
        // A 2 x 2 character spans four cells, so its number is multiplied by 4 and S supplies the
        // low two bits.
        pt.n = c == 1 ? (w & 0x3FF) | ((S << 10) & 0x7C00)
                      : (((w & 0x3FF) * 4 + (S & 3)) | ((S << 10) & 0x7000));
        pt.flips = (w >> 10) & 3;
    } else {
        // Bit 14 of S gives the two flip bits to the character number, which then has 12 bits of
        // its own and no mirroring.
        pt.n = c == 1 ? (w & 0xFFF) | ((S << 10) & 0x7000) : (w & 0xFFF) * 4 + (S & 3);
        pt.flips = 0;
    }
    return pt;
}

uint32_t rgb555(uint32_t c) {
    return (c & 0x1F) << 3 | ((c >> 5) & 0x1F) << 11 | ((c >> 10) & 0x1F) << 19;
}

// Colour-RAM colour idx as 0x00BBGGRR.
uint32_t cram_colour(const gfx_snapshot *s, const gfx_zfx2_params *p, uint32_t idx) {
    uint32_t mode = p->prm[3];
    if (mode >= 2) {
        // Modes 2 and up hold 1024 colours of four bytes, hence the smaller index mask.
        uint32_t v = gfx_be32(s->zfx2_cram, (idx & 0x3FF) * 4);
        return v & 0xFFFFFF;  // blue, green, red in bytes 1 to 3: already 0x00BBGGRR
    }
    return rgb555(gfx_be16(s->zfx2_cram, (idx & (mode == 1 ? 0x7FF : 0x3FF)) * 2));
}

// Colour index of pixel (x, y) of character n (c cells a side; cc 0 = 16 colours, 1 = 256).
uint32_t char_pixel(const uint8_t *v, uint32_t n, uint32_t c, uint32_t cc, uint32_t x, uint32_t y) {
    // Cells are stored left to right, then top to bottom, and numbers count in 32 bytes even with
    // 256 colours. For n = 5, 2 x 2 cells, 16 colours and pixel (9, 2), cell 1 starts at byte 192
    // and the pixel is the low half of byte 200.
    uint32_t cell = c == 2 ? (y / 8) * 2 + x / 8 : 0, cx = x % 8, cy = y % 8;
    uint32_t base = n * 32 + cell * (cc == 0 ? 32 : 64);
    if (cc == 0) {
        uint8_t b = v[(base + cy * 4 + cx / 2) % kVram];
        return cx & 1 ? b & 15 : b >> 4;
    }
    return v[(base + cy * 8 + cx) % kVram];
}

// The context picture of a dumped character: the 3 x 3 entries around it within its page.
void tile_context(const gfx_snapshot *s, const gfx_zfx2_params *p, const uint32_t *l, uint32_t page_addr,
                  uint32_t entry, const pattern &centre, const char *name) {
    uint32_t c = l[2] == 2 ? 2 : 1, cc = l[3], side = 64 / c, pns = l[4] == 2 ? 2 : 1, S = 8 * c;
    int W = (int)(24 * c);
    uint8_t *canvas = (uint8_t *)calloc((size_t)W * W, 4);
    if (!canvas) return;
    int er = (int)(entry / side), ec = (int)(entry % side);
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++) {
            int r = er + dy, col = ec + dx;
            // Neighbours beyond the page edge stay transparent; the adjoining page is not looked
            // up.
            if (r < 0 || col < 0 || r >= (int)side || col >= (int)side) continue;
            pattern pt =
                read_name(s->zfx2_vram, page_addr + ((uint32_t)r * side + (uint32_t)col) * 2 * pns, l);
            uint32_t n = pt.n & 0x3FFF;
            for (uint32_t y = 0; y < S; y++)
                for (uint32_t x = 0; x < S; x++) {
                    uint32_t sx = pt.flips & 1 ? S - 1 - x : x, sy = pt.flips & 2 ? S - 1 - y : y;
                    uint32_t idx = char_pixel(s->zfx2_vram, n, c, cc, sx, sy);
                    if (!idx) continue;
                    uint32_t col32 = cram_colour(s, p, pt.palette * 16 + l[18] + idx);
                    int X = (dx + 1) * (int)S + (int)x, Y = (dy + 1) * (int)S + (int)y;
                    // The whole picture is mirrored by the centre's flips, so the centre character
                    // appears as it is stored and its neighbours lie on the matching sides.
                    if (centre.flips & 1) X = W - 1 - X;
                    if (centre.flips & 2) Y = W - 1 - Y;
                    uint8_t *q = canvas + 4 * ((size_t)Y * W + X);
                    q[0] = (uint8_t)col32, q[1] = (uint8_t)(col32 >> 8), q[2] = (uint8_t)(col32 >> 16),
                    q[3] = 255;
                }
        }
    char path[1400];
    snprintf(path, sizeof path, "%s/ctx/%s", tx.dump_dir, name);
    tex_save_rgba(path, canvas, W, W);
    free(canvas);
}

void dump_tile(const gfx_snapshot *s, const gfx_zfx2_params *p, const uint32_t *l, gfx_tex_key key,
               uint32_t n, const pattern &pt, uint32_t page_addr, uint32_t entry) {
    uint32_t c = l[2] == 2 ? 2 : 1, cc = l[3], base = pt.palette * 16 + l[18];
    // Decoded palettes are cached in 128 places for one frame. The base is compared as well
    // because 0x010 and 0x810 share a place, and the frame is stored plus one so that a zeroed
    // place does not look filled on frame 0.
    gfx_tex_tile_pal *pr = &tx.tile_pal[(base >> 4) & 0x7F];
    if (pr->frame != tx.frame + 1 || pr->base != base) {
        for (uint32_t m = 0; m < 256; m++) pr->colours[m] = cram_colour(s, p, base + m);
        pr->identity = (uint8_t)(gfx_tex_hash(pr->colours, 1024, 1) & 0xFF);
        pr->count = -1;
        pr->frame = tx.frame + 1;
        pr->base = base;
    }
    int ncol = cc == 0 ? 16 : 256;
    uint32_t previous = 0;
    if (!dump_wanted(key, pr->colours, ncol, pr->identity, &pr->count, &previous)) return;
    uint32_t S = 8 * c;
    uint8_t px[16 * 16];
    for (uint32_t y = 0; y < S; y++)
        for (uint32_t x = 0; x < S; x++) px[y * S + x] = (uint8_t)char_pixel(s->zfx2_vram, n, c, cc, x, y);
    char name[128], path[1400];
    snprintf(name, sizeof name, "tiles/%016llx_%ux%u_c%u.png", (unsigned long long)key, S, S, cc);
    snprintf(path, sizeof path, "%s/%s", tx.dump_dir, name);
    if (write_png_indexed(path, px, (int)S, (int)S, pr->colours, ncol) != 0) return;
    dump_meta_line(key, 2, (int)S, (int)S, (int)cc, 0, n * 32, name, pr->colours, ncol);
    tile_context(s, p, l, page_addr, entry, pt, name);
}

void bitmap_layer(const gfx_snapshot *s, const gfx_zfx2_params *p, int L, const uint32_t *l) {
    uint32_t W = p->prm[0], H = p->prm[1];
    // Only colour format 3 is handled, and the bitmap must be at least as large as the screen in
    // both directions.
    if (l[3] != 3 || W == 0 || H == 0 || l[13] < W || l[14] < H) return;
    size_t bytes = (size_t)W * H * 2;
    // The window buffer only grows and is kept for later calls; if realloc fails, the old buffer
    // stays valid in tx.
    if (bytes > tx.bm_window_size) {
        uint8_t *b = (uint8_t *)realloc(tx.bm_window, bytes);
        if (!b) return;
        tx.bm_window = b;
        tx.bm_window_size = bytes;
    }
    uint8_t *win = tx.bm_window;
    for (uint32_t m = 0; m < H; m++) {
        uint32_t row = l[12] + m * l[13] * 2;
        // Copied byte by byte because a row may run past the end of VRAM and wrap to its start.
        for (uint32_t b = 0; b < W * 2; b++) win[(size_t)m * W * 2 + b] = s->zfx2_vram[(row + b) % kVram];
    }
    gfx_tex_key key = gfx_tex_hash(win, bytes, 0x424D0003ull << 32 | (uint64_t)W << 16 | H);
    int32_t v = 0;
    if (tx.dump_on && !(map_get(&tx.dump_map, key, &v) && v != 0)) {
        uint8_t *rgba = (uint8_t *)malloc((size_t)W * H * 4);
        if (rgba) {
            for (size_t i = 0; i < (size_t)W * H; i++) {
                // Pixels are big-endian words, and their top bit decides between opaque and
                // transparent.
                uint32_t c = (uint32_t)win[2 * i] << 8 | win[2 * i + 1];
                rgba[4 * i] = (uint8_t)((c & 0x1F) << 3);
                rgba[4 * i + 1] = (uint8_t)(((c >> 5) & 0x1F) << 3);
                rgba[4 * i + 2] = (uint8_t)(((c >> 10) & 0x1F) << 3);
                rgba[4 * i + 3] = c & 0x8000 ? 255 : 0;
            }
            char name[128], path[1400];
            snprintf(name, sizeof name, "bitmaps/%016llx_%ux%u_bm%u.png", (unsigned long long)key, W, H, 3u);
            snprintf(path, sizeof path, "%s/%s", tx.dump_dir, name);
            if (tex_save_rgba(path, rgba, (int)W, (int)H) == 0) {
                dump_meta_line(key, 4, (int)W, (int)H, 3, 0, l[12], name, nullptr, 0);
                // Marked as dumped only after the file has been written, so a failed write is
                // tried again the next time the bitmap is seen.
                map_put(&tx.dump_map, key, 256);
            }
            free(rgba);
        }
    }
    int32_t tm = tx.chosen_model[1];
    if (!tx.hd_now || tm < 0 || tm >= tx.model_count) return;
    if (map_get(&tx.models[tm].map, key, &v) && v >= 0) {
        int32_t slot = resident(v);
        if (slot >= 0) {
            tx.bm_pair[L][0] = (uint32_t)slot + 1;
            // Width in the low half, height in the high half: 352 x 224 is 0x00E00160.
            tx.bm_pair[L][1] = W | H << 16;
        }
    }
}

void char_layer(const gfx_snapshot *s, const gfx_zfx2_params *p, int L, const uint32_t *l, uint32_t *map) {
    uint32_t cc = l[3];
    if (cc > 1) return;
    uint32_t c = l[2] == 2 ? 2 : 1, epp = (64 / c) * (64 / c), pages = l[6] * l[7];
    uint32_t bytes = (cc == 0 ? 32 : 64) * c * c, pns = l[4] == 2 ? 2 : 1;
    // Colour mode and character size seed the hash, so the same bytes read in another format get
    // another key.
    uint64_t seed = 0x8000 | cc << 8 | c;
    uint32_t planes[4];
    int np = 0;
    // The four plane addresses may repeat; each distinct one is walked once.
    for (int k = 0; k < 4; k++) {
        int dup = 0;
        for (int j = 0; j < np; j++) dup |= planes[j] == l[8 + k];
        if (!dup) planes[np++] = l[8 + k];
    }
    // Cleared for each layer, since every layer has its own part of the map and may read the same
    // number in another format.
    memset(tx.seen, 0, sizeof tx.seen);
    int32_t tm = tx.chosen_model[1];
    const gfx_tex_map *tmap =
        tx.hd_now && map && tm >= 0 && tm < tx.model_count ? &tx.models[tm].map : nullptr;
    for (int k = 0; k < np; k++)
        for (uint32_t pg = 0; pg < pages; pg++) {
            uint32_t page_addr = planes[k] + pg * epp * 2 * pns;
            for (uint32_t e = 0; e < epp; e++) {
                pattern pt = read_name(s->zfx2_vram, page_addr + e * 2 * pns, l);
                uint32_t n = pt.n & 0x3FFF;
                // The first entry that shows a character stands for it, so the dump uses that
                // entry's palette and surroundings.
                if (tx.seen[n >> 5] & 1u << (n & 31)) continue;
                tx.seen[n >> 5] |= 1u << (n & 31);
                // A character that would run past the end of VRAM is skipped, because the hash
                // reads its bytes in one piece.
                if (n * 32 + bytes > kVram) continue;
                gfx_tex_key key = gfx_tex_hash(s->zfx2_vram + n * 32, bytes, seed);
                if (tx.dump_on) dump_tile(s, p, l, key, n, pt, page_addr, e);
                if (!tmap) continue;
                int32_t v;
                if (map_get(tmap, key, &v) && v >= 0) {
                    int32_t slot = resident(v);
                    if (slot >= 0) {
                        // Each layer owns 16384 words: character 5 of layer 2 is at 0x8005.
                        map[(uint32_t)L << 14 | n] = (uint32_t)slot + 1;
                        tx.st_tiles++;
                    }
                }
            }
        }
}

}  // namespace

void gfx_tex_tiles(const gfx_snapshot *s, gfx_zfx2_params *p) {
    if (!tx.hd_now) {
        if (tx.tile_map && tx.tiles_dirty) {
            memset(tx.tile_map, 0, TEX_TILE_WORDS * sizeof(uint32_t));
            tx.tiles_dirty = 0;
            tx.tile_changed = 1;
        }
        if (!tx.dump_on) return;
    }
    // Without a map the walk still runs for the dump.
    uint32_t *map = tx.hd_now && tx.tile_map && tx.tile_prev ? tx.tile_prev : nullptr;
    if (map) memset(map, 0, TEX_TILE_WORDS * sizeof(uint32_t));
    // Cleared on each walk, so a layer that no longer shows a known bitmap does not keep its old
    // slot.
    memset(tx.bm_pair, 0, sizeof tx.bm_pair);
    for (int L = 0; L < 4; L++) {
        const uint32_t *l = &p->prm[GFX_LAYER_BASE + 64 * L];
        if (!l[0] || !l[19]) continue;
        if (l[1])
            bitmap_layer(s, p, L, l);
        else
            char_layer(s, p, L, l, map);
    }
    if (!map) return;
    // An identical map leaves tile_changed as it was, unless tiles_dirty forces the copy.
    if (!tx.tiles_dirty && !memcmp(map, tx.tile_map, TEX_TILE_WORDS * sizeof(uint32_t))) return;
    memcpy(tx.tile_map, map, TEX_TILE_WORDS * sizeof(uint32_t));
    tx.tiles_dirty = 0;
    tx.tile_changed = 1;
}
