// The texture dump: its folder, the decision whether a key is worth writing (again), the indexed PNG
// writer, meta.jsonl lines, and the reading of meta.jsonl (the dump's own and the texpack's).
#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include "hd/bv_vfs.h"
#include "hd/gfx_tex.h"

// The image writer's zlib compressor; its header declares no prototype for it.
extern "C" unsigned char *stbi_zlib_compress(unsigned char *data, int data_len, int *out_len, int quality);

// Decides which textures get written to disk, writes them as palette PNGs and keeps one JSON line
// per image. dump_start makes the folders, reads the existing meta.jsonl back into tx.dump_map and
// then opens it for appending. After that, dump_wanted answers per key, write_png_indexed produces
// the image and dump_meta_line records it. The reader also serves a second source: with a nonzero
// reference it collects palettes into tx.ref and tx.pal_map instead. All of it shares the global
// tx.
const char *const tex_type_dir[5] = {"sprites", "glyphs", "tiles", "portraits", "bitmaps"};
// The position is the type number, in the same order as tex_type_dir. dump_meta_line writes these
// words and read_meta_text matches them, so renaming one makes existing lines lose their type.
const char *const tex_type_name[5] = {"sprite", "glyph", "tile", "portrait", "bitmap"};

namespace {

uint32_t crc_table[256];
bool crc_ready;

// Returns the running value without the final inversion, so a second call can continue over more
// bytes; chunk inverts once at the end. The table is built on the first call.
uint32_t crc32(const uint8_t *p, size_t n, uint32_t c = 0xFFFFFFFFu) {
    if (!crc_ready) {
        for (uint32_t i = 0; i < 256; i++) {
            uint32_t v = i;
            for (int k = 0; k < 8; k++) v = v & 1 ? 0xEDB88320u ^ (v >> 1) : v >> 1;
            crc_table[i] = v;
        }
        crc_ready = true;
    }
    for (size_t i = 0; i < n; i++) c = crc_table[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return c;
}

// Big-endian, as PNG requires: 13 is stored as 00 00 00 0D.
void put32(uint8_t *p, uint32_t v) {
    p[0] = (uint8_t)(v >> 24);
    p[1] = (uint8_t)(v >> 16);
    p[2] = (uint8_t)(v >> 8);
    p[3] = (uint8_t)v;
}

// Compares instead of subtracting, because an unsigned difference can wrap and give the wrong
// sign.
int cmp_u32(const void *a, const void *b) {
    uint32_t x = *(const uint32_t *)a, y = *(const uint32_t *)b;
    return x < y ? -1 : x > y;
}

int hexv(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// The line is a slice of a larger text with no terminator of its own, so the search is bounded by
// len and cannot find a field of the next line.
const char *find_in(const char *line, size_t len, const char *needle) {
    return (const char *)memmem(line, len, needle, strlen(needle));
}

}  // namespace

// Writes one PNG chunk: length, type, data and the CRC-32 of type and data.
static bool chunk(FILE *f, const char *type, const uint8_t *data, uint32_t len) {
    uint8_t head[8];
    put32(head, len);
    memcpy(head + 4, type, 4);
    uint32_t c = crc32(head + 4, 4);
    // IEND passes a null pointer with length 0, so the data is touched only when there is some.
    if (len) c = crc32(data, len, c);
    uint8_t tail[4];
    put32(tail, c ^ 0xFFFFFFFFu);
    return fwrite(head, 1, 8, f) == 8 && (!len || fwrite(data, 1, len, f) == len) &&
           fwrite(tail, 1, 4, f) == 4;
}

// Counts the different colours from entry 1 on; entry 0 is left out, and write_png_indexed makes
// it transparent. Sorting a copy puts equal colours side by side, so each change adds one: entries
// 1 to 3 holding A, B, A sort to A, A, B and give 2. With fewer than two entries the result is 1.
int palette_distinct(const uint32_t *palette, int count) {
    if (count < 2) return 1;
    uint32_t tmp[256];
    int n = count - 1 > 256 ? 256 : count - 1;
    memcpy(tmp, palette + 1, (size_t)n * 4);
    qsort(tmp, (size_t)n, 4, cmp_u32);
    int d = 1;
    for (int i = 1; i < n; i++) d += tmp[i] != tmp[i - 1];
    return d;
}

void dump_start(const char *folder) {
    size_t n = strlen(folder);
    if (n > sizeof tx.dump_dir - 1) n = sizeof tx.dump_dir - 1;
    memcpy(tx.dump_dir, folder, n);
    tx.dump_dir[n] = 0;
    char path[1200];
    for (int t = 0; t < 5; t++) {
        snprintf(path, sizeof path, "%s/%s", tx.dump_dir, tex_type_dir[t]);
        bv_fs_mkdirs(path);
        snprintf(path, sizeof path, "%s/ctx/%s", tx.dump_dir, tex_type_dir[t]);
        bv_fs_mkdirs(path);
    }
    snprintf(path, sizeof path, "%s/meta.jsonl", tx.dump_dir);
    // Must come before new lines are added: it fills tx.dump_map with the keys of earlier runs, so
    // their scores count in dump_wanted. Append mode then keeps those lines.
    read_meta(path, 0);
    tx.meta = fopen(path, "ab");
    tx.dump_on = tx.meta != nullptr;
    gfx_log("texture dump into %s (%u already there)%s", tx.dump_dir, tx.dump_map.used,
            tx.dump_on ? "" : ": cannot write");
}

// Each map value packs the best distinct-colour count above bit 8 and the last palette identity in
// the low byte; 0 means the key is new. The same identity again returns 0 at once. Otherwise a
// write is wanted only for a new key or a richer palette. From 0x0C05 (12 colours, identity 5),
// identity 7 with 16 colours returns 1 and stores 0x1007; with 9 colours it returns 0 and stores
// 0x0C07.
int dump_wanted(gfx_tex_key key, const uint32_t *palette, int count, int identity, int *cache,
                uint32_t *previous) {
    int32_t v = 0;
    map_get(&tx.dump_map, key, &v);
    uint32_t c = (uint32_t)v;
    if (previous) *previous = c;
    if (count < 0) count = 0;
    // A negative identity asks for one to be made from the palette's hash, cut to the byte the map
    // value has room for.
    if (identity < 0) identity = (int)(gfx_tex_hash(palette, (uint64_t)count * 4, 1) & 0xFF);
    if (c != 0 && (c & 0xFF) == (uint32_t)identity) return 0;
    int d;
    // The caller may keep the count between calls, with a negative number meaning not yet known;
    // this saves the sort in palette_distinct.
    if (cache && *cache >= 0) {
        d = *cache;
    } else {
        d = palette_distinct(palette, count);
        if (cache) *cache = d;
    }
    int write = c == 0 || (int)(c >> 8) < d;
    uint32_t nv = (uint32_t)(identity & 0xFF) | (write ? (uint32_t)d << 8 : c & ~0xFFu);
    map_put(&tx.dump_map, key, (int32_t)nv);
    return write;
}

int write_png_indexed(const char *path, const uint8_t *pixels, int w, int h, const uint32_t *palette,
                      int count) {
    // A palette PNG holds 1 to 256 colours; anything else would be a file no viewer opens.
    if (w <= 0 || h <= 0 || count < 1 || count > 256) return -1;
    // Each row carries one extra byte in front for its PNG filter type, so a 16 x 16 image needs
    // 16 * 17 = 272 bytes. The compressor takes an int length, hence the limit below.
    size_t raw_len = (size_t)h * ((size_t)w + 1);
    if (raw_len > (size_t)0x7FFFFFFF) return -1;
    uint8_t *raw = (uint8_t *)malloc(raw_len);
    if (!raw) return -1;
    for (int y = 0; y < h; y++) {
        uint8_t *row = raw + (size_t)y * ((size_t)w + 1);
        row[0] = 0;
        memcpy(row + 1, pixels + (size_t)y * w, (size_t)w);
    }
    int zlen = 0;
    uint8_t *z = stbi_zlib_compress(raw, (int)raw_len, &zlen, 8);
    free(raw);
    if (!z) return -1;
    FILE *f = fopen(path, "wb");
    if (!f) {
        free(z);
        return -1;
    }
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    uint8_t ihdr[13];
    put32(ihdr, (uint32_t)w);
    put32(ihdr + 4, (uint32_t)h);
    // Eight bits per pixel and colour type 3, which is palette; the zeros below select the
    // standard compression and filter methods and no interlacing.
    ihdr[8] = 8;
    ihdr[9] = 3;
    ihdr[10] = ihdr[11] = ihdr[12] = 0;
    uint8_t plte[768];
    for (int i = 0; i < count; i++) {
        // Red sits in the lowest byte of a palette word: 0x00112233 is written as 33 22 11.
        plte[3 * i] = (uint8_t)palette[i];
        plte[3 * i + 1] = (uint8_t)(palette[i] >> 8);
        plte[3 * i + 2] = (uint8_t)(palette[i] >> 16);
    }
    // One alpha byte covers entry 0 only; PNG treats palette entries beyond the tRNS data as
    // opaque.
    static const uint8_t trns[1] = {0};
    bool ok = fwrite(sig, 1, 8, f) == 8 && chunk(f, "IHDR", ihdr, 13) &&
              chunk(f, "PLTE", plte, (uint32_t)(3 * count)) && chunk(f, "tRNS", trns, 1) &&
              chunk(f, "IDAT", z, (uint32_t)zlen) && chunk(f, "IEND", nullptr, 0);
    free(z);
    // Buffered bytes may reach the disk only here, so a failing close also makes the result -1.
    if (fclose(f) != 0) ok = false;
    return ok ? 0 : -1;
}

// Appends one line in the form read_meta_text parses. Type 2 labels its number chcn, the others
// mode. Colours go out as six hex digits each, red first. The type indexes tex_type_name, so
// numbers outside 0 to 4 write nothing.
void dump_meta_line(gfx_tex_key key, int type, int w, int h, int mode, uint32_t bank, uint32_t vram,
                    const char *file, const uint32_t *palette, int count) {
    if (!tx.meta || type < 0 || type > 4) return;
    fprintf(tx.meta,
            "{\"key\":\"%016llx\",\"type\":\"%s\",\"w\":%d,\"h\":%d,\"%s\":%d,\"bank\":\"%03x\",\"vram\":\"%"
            "05x\","
            "\"frame\":%u,\"file\":\"%s\",\"pal\":\"",
            (unsigned long long)key, tex_type_name[type], w, h, type == 2 ? "chcn" : "mode", mode, bank, vram,
            tx.frame, file);
    for (int i = 0; i < count; i++)
        fprintf(tx.meta, "%02x%02x%02x", palette[i] & 0xFF, (palette[i] >> 8) & 0xFF,
                (palette[i] >> 16) & 0xFF);
    fputs("\"}\n", tx.meta);
    // Flushed per line, so lines already written survive if the program ends abruptly.
    fflush(tx.meta);
}

// A file that cannot be loaded leaves the maps as they are. The text can be freed afterwards
// because read_meta_text copies what it keeps.
void read_meta(const char *path, int reference) {
    uint64_t size = 0;
    char *text = bv_vfs_load(path, BV_FS_MAX_TEXT, &size);
    if (!text) return;
    read_meta_text(text, (size_t)size, reference);
    free(text);
}

// Takes one line at a time and skips those without a key. With reference 0 it restores the dump's
// types and scores; otherwise each line with at least one colour becomes a palette owned by
// tx.ref, found through tx.pal_map.
void read_meta_text(const char *text, size_t size, int reference) {
    static uint32_t pal[256];
    size_t at = 0;
    while (at < size) {
        const char *line = text + at;
        const char *nl = (const char *)memchr(line, '\n', size - at);
        size_t len = nl ? (size_t)(nl - line) : size - at;
        at += len + 1;
        const char *k = find_in(line, len, "\"key\":\"");
        if (!k) continue;
        uint64_t key = 0;
        for (const char *p = k + 7; p < line + len && isxdigit((unsigned char)*p); p++)
            key = key << 4 | (uint64_t)hexv(*p);
        int n = 0;
        const char *pl = find_in(line, len, "\"pal\":\"");
        if (pl) {
            const char *s = pl + 7;
            const char *q = (const char *)memchr(s, '"', (size_t)(line + len - s));
            size_t plen = q ? (size_t)(q - s) : (size_t)(line + len - s);
            // Six digits make a colour; a shorter remainder is dropped and at most 256 are taken,
            // the size of pal.
            n = (int)(plen / 6 > 256 ? 256 : plen / 6);
            for (int i = 0; i < n; i++) {
                const char *c = s + 6 * i;
                uint32_t r = (uint32_t)(hexv(c[0]) << 4 | hexv(c[1])),
                         g = (uint32_t)(hexv(c[2]) << 4 | hexv(c[3])),
                         b = (uint32_t)(hexv(c[4]) << 4 | hexv(c[5]));
                pal[i] = r | g << 8 | b << 16;
            }
        }
        if (reference == 0) {
            const char *t = find_in(line, len, "\"type\":\"");
            if (t) {
                const char *s = t + 8;
                for (int ty = 0; ty < 5; ty++) {
                    size_t tl = strlen(tex_type_name[ty]);
                    // The length test is strict to leave room for the closing quote, which must
                    // follow so that a longer word does not match by its beginning.
                    if ((size_t)(line + len - s) > tl && !memcmp(s, tex_type_name[ty], tl) && s[tl] == '"') {
                        map_put(&tx.class_map, key, ty);
                        break;
                    }
                }
            }
            // The same packing as in dump_wanted with an identity byte of 0: 12 distinct colours
            // give 3072, or 0x0C00. When a key has several lines the highest score stays.
            int32_t score = palette_distinct(pal, n) * 256, old = 0;
            if (!map_get(&tx.dump_map, key, &old) || old < score) map_put(&tx.dump_map, key, score);
        } else if (n > 0) {
            if (tx.ref_count == tx.ref_cap) {
                int32_t cap = tx.ref_cap ? tx.ref_cap * 2 : 256;
                gfx_tex_palette *r = (gfx_tex_palette *)realloc(tx.ref, (size_t)cap * sizeof *r);
                if (!r) break;
                tx.ref = r;
                tx.ref_cap = cap;
            }
            uint32_t *cols = (uint32_t *)malloc((size_t)n * 4);
            if (!cols) break;
            memcpy(cols, pal, (size_t)n * 4);
            tx.ref[tx.ref_count] = {(uint16_t)n, cols};
            // The map holds the index into tx.ref, so it stays right when realloc moves the array.
            // A repeated key then points to its latest palette.
            map_put(&tx.pal_map, key, tx.ref_count);
            tx.ref_count++;
        }
    }
}
