// HD fonts, the glyph code table, glyph tags and text-line slots.
#include <stdlib.h>
#include <string.h>

#include "hd/bv_vfs.h"
#include "hd/bvpack.h"
#include "hd/gfx_tex.h"

namespace {

// Connects text to HD fonts. load_font finds a font file in a folder, checks its table directory,
// sets it up with stb_truetype and gives the model one glyph entry per row of the code table. That
// table is filled by read_codes, which therefore has to run before load_font for the entries to
// appear. The two tag functions work separately: they note which character or line of text belongs
// to a 19-bit address, in tx.glyph_tags and the four slots of tx.text.
struct font_find {
    char path[1300];
    int found;
};

// Takes a name ending in .ttf or .otf in any letter case, with at least one character before the
// ending. A path too long for the buffer is passed over and the search goes on.
int font_cb(void *user, const char *dir, const char *name) {
    font_find *f = (font_find *)user;
    size_t n = strlen(name);
    if (n < 5 ||
        (bvpack_strcasecmp(name + n - 4, ".ttf") != 0 && bvpack_strcasecmp(name + n - 4, ".otf") != 0))
        return BV_FS_ENUM_CONTINUE;
    if (!bv_fs_join(f->path, sizeof f->path, dir, name)) return BV_FS_ENUM_CONTINUE;
    f->found = 1;
    return BV_FS_ENUM_SUCCESS;
}

uint32_t be32(const uint8_t *p) {
    return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}

// The rasteriser trusts the font's table directory; a font whose tables do not lie inside the file
// is refused before it sees it.
bool tables_inside(const uint8_t *data, uint64_t size, int offset) {
    // The header takes 12 bytes and each table record 16, so a font with 10 tables needs 172 bytes
    // from its offset before any record may be read.
    if (offset < 0 || (uint64_t)offset + 12 > size) return false;
    uint32_t n = (uint32_t)data[offset + 4] << 8 | data[offset + 5];
    if (n == 0 || (uint64_t)offset + 12 + 16ull * n > size) return false;
    for (uint32_t i = 0; i < n; i++) {
        const uint8_t *rec = data + offset + 12 + 16 * i;
        uint64_t at = be32(rec + 8), len = be32(rec + 12);
        // Written as a subtraction after the check on at, so size - at cannot go below zero.
        if (at > size || len > size - at) return false;
    }
    return true;
}

}  // namespace

// Returns 0 when the folder has no font or the font table is full, and 1 when a font was found,
// even one that then failed to load. A failed load leaves tx.font_count alone, so its slot is used
// by the next font.
int load_font(const char *folder, int32_t model) {
    static font_find f;
    memset(&f, 0, sizeof f);
    bv_vfs_enumerate(folder, font_cb, &f);
    if (!f.found) return 0;
    if (tx.font_count >= TEX_MAX_FONTS) return 0;
    gfx_tex_font *slot = &tx.fonts[tx.font_count];
    memset(slot, 0, sizeof *slot);
    uint64_t size = 0;
    uint8_t *data = (uint8_t *)bv_vfs_load(f.path, BV_FS_MAX_FONT, &size);
    int offset = -1;
    // The size limits come first because the library reads the leading bytes unchecked and works
    // with int offsets. If they fail, offset stays -1 and tables_inside refuses it.
    if (data && size >= 16 && size < (1ull << 31)) offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (!data || !tables_inside(data, size, offset) || !stbtt_InitFont(&slot->info, data, offset)) {
        gfx_log("HD font %s: cannot load", f.path);
        free(data);
        memset(slot, 0, sizeof *slot);
        return 1;
    }
    // The slot keeps the file's bytes: stb_truetype reads glyphs from this buffer later, so it
    // must live as long as the font.
    slot->data = data;
    int x0, y0, x1, y1;
    // A font without an "H", or whose "H" does not rise above the baseline, counts as 700 units high.
    slot->cap_height =
        stbtt_GetCodepointBox(&slot->info, 72, &x0, &y0, &x1, &y1) && y1 > 0 ? (float)y1 : 700.0f;
    int32_t s = tx.font_count++;
    if (model >= 0 && model < tx.model_count) {
        tx.models[model].font = s;
        for (int32_t i = 0; i < tx.code_count; i++) {
            // A full entry table ends the loop; the font and the entries made so far stay in use.
            int32_t idx = entry_append();
            if (idx < 0) break;
            gfx_tex_entry *e = tex_entry(idx);
            e->key = e->base_key = tx.code_key[i];
            e->cls = 1;
            e->glyph_code = tx.code_code[i];
            e->glyph_size = tx.code_size[i];
            e->font = (uint8_t)s;
            map_put(&tx.models[model].map, e->key, idx);
        }
    }
    return 1;
}

// Reads rows of hex key, hex code and decimal height, such as "1f2e 41 8". Comment rows,
// incomplete rows and code 0 are skipped. Any height other than 8 is stored as 16. Rows are added
// to those already present.
void read_codes(const char *text, size_t size) {
    size_t at = 0;
    while (at < size) {
        const char *nl = (const char *)memchr(text + at, '\n', size - at);
        size_t end = nl ? (size_t)(nl - text) : size;
        char line[256];
        // Only the first 255 characters of a long line are parsed; the rest is skipped with it,
        // since at moves past the real line end.
        size_t n = end - at < sizeof line - 1 ? end - at : sizeof line - 1;
        memcpy(line, text + at, n);
        line[n] = 0;
        at = end + 1;
        if (line[0] == '#') continue;
        unsigned long long key;
        unsigned code;
        int height;
        if (sscanf(line, "%llx %x %d", &key, &code, &height) != 3 || code == 0) continue;
        if (tx.code_count == tx.code_cap) {
            int32_t cap = tx.code_cap ? tx.code_cap * 2 : 64;
            // Each pointer is stored as soon as its realloc succeeds, because the old block is
            // then gone. The capacity rises only after all three arrays have grown, so it never
            // exceeds the smallest of them.
            uint64_t *k = (uint64_t *)realloc(tx.code_key, (size_t)cap * sizeof *k);
            if (k) tx.code_key = k;
            int32_t *c = (int32_t *)realloc(tx.code_code, (size_t)cap * sizeof *c);
            if (c) tx.code_code = c;
            uint8_t *s = (uint8_t *)realloc(tx.code_size, (size_t)cap);
            if (s) tx.code_size = s;
            if (!k || !c || !s) return;
            tx.code_cap = cap;
        }
        tx.code_key[tx.code_count] = key;
        tx.code_code[tx.code_count] = (int32_t)code;
        tx.code_size[tx.code_count] = height == 8 ? 8 : 16;
        tx.code_count++;
    }
}

// Marks the size with a high bit: code 0x41 becomes 0x08000041 at size 8 and 0x10000041 at other
// sizes. Code 0 stores 0, leaving the address with no character. Returns the map slot, or
// UINT32_MAX when the map could not grow.
uint32_t gfx_hd_glyph_tag(uint32_t addr, int32_t code, int32_t size) {
    int32_t value = code == 0 ? 0 : size == 8 ? (code | 0x8000000) : (code | 0x10000000);
    return map_put(&tx.glyph_tags, addr & 0x7FFFF, value);
}

// A header of 0 marks a free slot. A tag already held reuses its slot, otherwise the lowest free
// one is taken, and with all four in use slot 0 is overwritten. A width or count out of range
// frees the tag's slot and returns 0.
uint32_t gfx_hd_text_tag(uint32_t tag, const int32_t *codes, uint32_t count, uint32_t x, uint32_t width) {
    tag &= 0x7FFFF;
    int hold = -1;
    for (int i = 3; i >= 0 && hold < 0; i--)
        if (tx.text[i].header != 0 && (uint32_t)tx.text[i].tag == tag) hold = i;
    if (width == 0 || width > 2040 || count == 0 || count > 38) {
        if (hold >= 0) tx.text[hold].header = 0;
        return 0;
    }
    int s = hold;
    for (int i = 0; i < 4 && s < 0; i++)
        if (tx.text[i].header == 0) s = i;
    if (s < 0) s = 0;
    if (getenv("BV_TEXT_TRACE"))
        gfx_log("text tag %05X: %d chars from x %d, width %d", tag, (int)count, (int)x, (int)width);
    tx.text[s].tag = (int32_t)tag;
    // Ten characters at x 5 with width 200 pack to 0x00C8050A. The count is at least 1 here, so a
    // used slot cannot look free.
    tx.text[s].header = (int32_t)(count | x << 8 | width << 16);
    for (uint32_t i = 0; i < count; i++) tx.text[s].codes[i] = codes[i];
    return count;
}
