// The sprite pass: every textured zfx1 draw keyed by its texture bytes, its replacement chosen
// (redrawn art, portraits, sprites, font glyphs, lines of text), made resident and written into the
// draw's HD words; the proportional layout of HD glyphs; the sprite dump.
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "hd/gfx_tex.h"

namespace {

// Each textured draw's bytes in VRAM are hashed into a key, the key is looked up in the model
// maps, and the slot of the entry found goes into word 28 of the draw record. Proportional glyphs
// are noted in tx during that walk and moved afterwards, because their spacing depends on the
// whole row. With the dump on, the same key also leads to an indexed PNG, a metadata line and a
// picture of the surroundings. Corner positions are floats stored in uint32_t words, x and y in
// turn in words 0 to 7, hence the memcpy access.
float getf(const gfx_sprite_record *r, int w) {
    float f;
    memcpy(&f, &r->w[w], 4);
    return f;
}
void setf(gfx_sprite_record *r, int w, float f) {
    memcpy(&r->w[w], &f, 4);
}

// NaN fails both comparisons and comes back unchanged; infinities become plus or minus 1e9.
float clamp_big(float v) {
    if (v > 1e9f) return 1e9f;
    if (v < -1e9f) return -1e9f;
    return v;
}

// The redrawn-art model when it may be drawn, else -1.
int32_t art_model_on(void) {
    if (tx.art_model < 0 || tx.art_off || tx.art_model >= tx.model_count) return -1;
    // An empty map counts as off, which spares the callers two useless lookups per draw.
    return tx.models[tx.art_model].map.used > 0 ? tx.art_model : -1;
}

// A negative value stored under a key is reported like a missing key, so callers need only test
// for a result below 0.
int32_t map_entry(const gfx_tex_map *m, uint64_t key) {
    int32_t v;
    return map_get(m, key, &v) && v >= 0 ? v : -1;
}

// Glyph-shaped draw (mode 0, 8 x 8 or 8 x 16): the tagged glyph in the chosen font, else the texture
// key in the glyphs model, then in the sprites model.
int32_t glyph_entry(const gfx_sprite_record *r, gfx_tex_key key, uint32_t bank) {
    int32_t ent = -1, tag = 0;
    if (map_get(&tx.glyph_tags, r->w[11], &tag) && tag != 0) {
        // The tag holds the height in its top byte and the character code below it: 0x10000041 is
        // code 0x41 at height 16.
        int32_t height = (int32_t)((uint32_t)tag >> 24), code = tag & 0xFFFFFF;
        // Glyphs 8 high take the menu font's model when there is one, but only while a glyph model
        // is chosen as well; other heights go to the chosen model.
        int32_t model =
            height == 8 && tx.menu_font >= 0 && tx.chosen_model[3] >= 0 ? tx.menu_font : tx.chosen_model[3];
        if (model >= 0 && model < tx.model_count && tx.models[model].font >= 0) {
            // Mono text and mirrored draws keep their fixed cells. The flag is part of the key, so
            // the proportional and fixed forms of a character are separate entries.
            int prop = !(tx.text_mono || (r->w[8] & 3));
            gfx_tex_key gk = gfx_tex_glyph_key((uint32_t)code, (uint32_t)height, prop);
            ent = map_entry(&tx.models[model].map, gk);
            // An entry is made the first time a character is met. Once the entry table is full,
            // ent stays negative and the texture-key lookups below take over.
            if (ent < 0 && tx.entry_count < tx.entry_cap) {
                ent = add_glyph_entry(model, gk, code, height);
                if (ent >= 0) tex_entry(ent)->proportional = (uint8_t)prop;
            }
        }
    }
    if (ent < 0) ent = find_entry(TEX_KIND_GLYPHS, key, bank, 1);
    if (ent < 0) ent = find_entry(TEX_KIND_SPRITES, key, bank, 1);
    return ent;
}

// A 16-pixel-high mode-0 draw: the line of text a text-line slot says it shows, or -1.
int32_t text_line_entry(const gfx_sprite_record *r) {
    int32_t gm = tx.chosen_model[3];
    if (gm < 0 || gm >= tx.model_count || tx.models[gm].font < 0) return -1;
    int32_t ent = -1;
    uint32_t addr = r->w[11], w = r->w[12];
    for (int j = 0; j < 4; j++) {
        const gfx_tex_text_slot *sl = &tx.text[j];
        uint32_t hdr = (uint32_t)sl->header;
        // A header of 0 marks an empty slot; otherwise its top half is the line's width and its
        // low byte the number of codes. 0x01000005 matches a draw 256 wide and carries 5 codes.
        if (!hdr || (uint32_t)sl->tag != addr || hdr >> 16 != w) continue;
        uint32_t count = hdr & 0xFF;
        // The header and 39 codes exactly fill words[40].
        if (count > 39) count = 39;
        uint32_t words[40];
        words[0] = hdr;
        for (uint32_t k = 0; k < count; k++) words[1 + k] = (uint32_t)sl->codes[k];
        gfx_tex_key tk = gfx_tex_text_key(words, count);
        int32_t v = map_entry(&tx.models[gm].map, tk);
        if (v < 0 && tx.entry_count < tx.entry_cap) {
            // The copy is allocated before the entry is appended, so a failed malloc leaves no
            // entry without its words. After a successful append the entry holds the copy;
            // otherwise it is freed here.
            uint32_t *copy = (uint32_t *)malloc((count + 1) * sizeof(uint32_t));
            if (copy) {
                v = entry_append();
                if (v >= 0) {
                    gfx_tex_entry *e = tex_entry(v);
                    e->key = e->base_key = tk;
                    e->font = (uint8_t)tx.models[gm].font;
                    memcpy(copy, words, (count + 1) * sizeof(uint32_t));
                    e->text_words = copy;
                    map_put(&tx.models[gm].map, tk, v);
                } else {
                    free(copy);
                }
            }
        }
        // The loop does not stop at a match, so the last matching slot wins.
        if (v >= 0) ent = v;
    }
    // The variable only has to exist, whatever its value. The flag keeps later lines out of the
    // log while it stays set.
    if (getenv("BV_TEXT_TRACE") && !tx.text_traced) {
        tx.text_traced = 1;
        gfx_log("text line %05X %ux%u: entry %d", addr, w, r->w[13], ent);
    }
    return ent;
}

// Redrawn art (banked key, then plain), portraits, sprites.
int32_t ordinary_entry(gfx_tex_key key, uint32_t bank) {
    int32_t art = art_model_on(), ent = -1;
    if (art >= 0) {
        // Mixing the bank into the key lets one texture have different art per palette bank; the
        // plain key serves art that suits any bank.
        ent = map_entry(&tx.models[art].map, key ^ gfx_tex_bank_mix(bank));
        if (ent < 0) ent = map_entry(&tx.models[art].map, key);
    }
    if (ent < 0) ent = find_entry(TEX_KIND_PORTRAITS, key, bank, 1);
    if (ent < 0) ent = find_entry(TEX_KIND_SPRITES, key, bank, 1);
    return ent;
}

void sprite_dump(const gfx_snapshot *s, const gfx_zfx2_params *p, const gfx_sprite_record *rec, int count,
                 int i, gfx_tex_key key, int glyph_shaped);

}  // namespace

// ---- Quad widening and the proportional layout -------------------------------------------------------

void widen_quad(gfx_sprite_record *r, int g) {
    float w = (float)r->w[12], h = (float)r->w[13];
    // A draw without size would divide by zero below, so it keeps its quad, its box and word 29.
    if (w <= 0 || h <= 0) return;
    float x[4], y[4];
    for (int k = 0; k < 4; k++) x[k] = getf(r, 2 * k), y[k] = getf(r, 2 * k + 1);
    // Corners run around the quad: 0 to 1 is the width, 0 to 3 the height. (ax, ay) and (bx, by)
    // are the screen steps of one texel along each edge, so rotated, scaled and mirrored quads all
    // grow by g texels per side. An 8 x 16 glyph at (100, 50), drawn one to one with g = 3, then
    // spans 97 to 111 across and 47 to 69 down.
    float ax = (x[1] - x[0]) / w, ay = (y[1] - y[0]) / w, bx = (x[3] - x[0]) / h, by = (y[3] - y[0]) / h;
    float G = (float)g;
    x[0] -= G * (ax + bx), y[0] -= G * (ay + by);
    x[1] += G * (ax - bx), y[1] += G * (ay - by);
    x[2] += G * (ax + bx), y[2] += G * (ay + by);
    x[3] += G * (bx - ax), y[3] += G * (by - ay);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int k = 0; k < 4; k++) {
        setf(r, 2 * k, x[k]);
        setf(r, 2 * k + 1, y[k]);
        x0 = fminf(x0, x[k]), x1 = fmaxf(x1, x[k]), y0 = fminf(y0, y[k]), y1 = fmaxf(y1, y[k]);
    }
    // The box in words 24 to 27 must follow the moved corners. It is then cut to the rectangle in
    // words 16 to 19, whose values are signed integers.
    x0 = clamp_big(x0), y0 = clamp_big(y0), x1 = clamp_big(x1), y1 = clamp_big(y1);
    if (x0 < (float)(int32_t)r->w[16]) x0 = (float)(int32_t)r->w[16];
    if (y0 < (float)(int32_t)r->w[17]) y0 = (float)(int32_t)r->w[17];
    if (x1 > (float)(int32_t)r->w[18]) x1 = (float)(int32_t)r->w[18];
    if (y1 > (float)(int32_t)r->w[19]) y1 = (float)(int32_t)r->w[19];
    setf(r, 24, x0), setf(r, 25, y0), setf(r, 26, x1), setf(r, 27, y1);
    r->w[29] = (uint32_t)g;
}

namespace {

// One glyph during layout. The fields y, h and font identify its row, x orders it within the row,
// and k is its index into tx.prop_rec and tx.prop_ent, which still finds the draw after sorting.
struct lay_rec {
    float y, h, font, x, k;
};

// The floats are compared exactly, so glyphs of one line must have identical y values to be laid
// out together.
int same_row(const lay_rec &a, const lay_rec &b) {
    return a.y == b.y && a.h == b.h && a.font == b.font;
}

// Advance of a character in font units (0 for a font that is not loaded).
float advance(int font, int32_t code) {
    if (font < 0 || font >= tx.font_count || !tx.fonts[font].data) return 0;
    const stbtt_fontinfo *info = &tx.fonts[font].info;
    // A character the font lacks gives glyph index 0, so it gets the advance of the font's
    // missing-glyph shape rather than 0.
    int g = stbtt_FindGlyphIndex(info, code), adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(info, g, &adv, &lsb);
    return (float)adv;
}

// The box in words 24 to 27 is not shifted here; layout_text calls widen_quad afterwards, which
// rebuilds it.
void move_x(gfx_sprite_record *r, float dx) {
    for (int k = 0; k < 4; k++) setf(r, 2 * k, getf(r, 2 * k) + dx);
}

}  // namespace

// Sorting by y, height, font and then x puts the glyphs of a row next to each other from left to
// right, as the run search in layout_text requires.
int prop_cmp(const void *a, const void *b) {
    const lay_rec *p = (const lay_rec *)a, *q = (const lay_rec *)b;
    const float pa[4] = {p->y, p->h, p->font, p->x}, qa[4] = {q->y, q->h, q->font, q->x};
    for (int i = 0; i < 4; i++) {
        if (pa[i] < qa[i]) return -1;
        if (pa[i] > qa[i]) return 1;
    }
    return 0;
}

void layout_text(const gfx_snapshot *s, gfx_sprite_record *rec) {
    // The scratch arrays are static, so two calls must not overlap.
    static lay_rec r[TEX_MAX_PROP];
    int n = tx.prop_count;
    if (n <= 0) return;
    if (n > TEX_MAX_PROP) n = TEX_MAX_PROP;
    for (int j = 0; j < n; j++) {
        const gfx_sprite_record *d = &rec[tx.prop_rec[j]];
        r[j] = {getf(d, 1), (float)d->w[13], (float)tex_entry(tx.prop_ent[j])->font, getf(d, 0), (float)j};
    }
    qsort(r, (size_t)n, sizeof r[0], prop_cmp);
    // The columns the walk really added (none while the scene is not widened), as the walk counts them.
    int32_t wide = s && s->scene_wide != 0 && s->wide_x > 0 ? (s->wide_x > 256 ? 256 : s->wide_x) : 0;
    float E = (float)wide;
    // Text may reach 312 units past the added columns: with 40 columns added, left is 40 and right
    // is 352.
    float left = E, right = E + 312.0f;
    static float pos[256];
    for (int i = 0; i < n;) {
        // A run ends where the row changes or where two glyphs start more than 16.5 units apart.
        // With cells 8 wide, one blank (16) stays inside the run and two blanks (24) split it, so
        // separate columns of a menu are laid out on their own.
        int e = i + 1;
        while (e < n && same_row(r[e], r[i]) && !(r[e].x - r[e - 1].x > 16.5f)) e++;
        int font = (int)r[i].font;
        float U = font >= 0 && font < tx.font_count ? tx.fonts[font].cap_height : 0;
        // The scale is in eighths of a unit, hence the factor 0.125 wherever it is used: capitals
        // come out 11 units high in 16-high text and 7 in 8-high text. With a cap height of 700
        // and h = 8 it is 0.08, and an advance of 600 becomes 6 units.
        float scale = U > 0 ? (r[i].h == 16 ? 88.0f : 56.0f) / U : 0;
        float space = advance(font, 0x20) * scale * 0.125f;
        // A blank cell has a minimum width, so that words stay apart in fonts with a narrow space.
        float A = fmaxf(r[i].h == 16 ? 3.0f : 4.0f, space);
        // pos has room for 256 glyphs. Those beyond it in a run are still widened below but not
        // moved.
        int count = e - i, m = count < 256 ? count : 256;
        auto code_of = [&](int j) { return tex_entry(tx.prop_ent[(int)r[j].k])->glyph_code; };
        pos[0] = 0;
        float W = advance(font, code_of(i)) * scale * 0.125f + 0.35f;
        for (int k = 1; k < m; k++) {
            // Counts the blank cells between two glyphs, rounded to the nearest: starts 8 apart
            // give 0, 16 apart give 1. Blanks are found only through these gaps in x.
            int cells = (int)((r[i + k].x - r[i + k - 1].x) * 0.125f + 0.5f - 1.0f);
            pos[k] = W + (float)cells * A;
            W = pos[k] + advance(font, code_of(i + k)) * scale * 0.125f + 0.35f;
        }
        // Takes off the gap added after the last glyph, which would push a centred run off its
        // middle.
        W -= 0.35f;
        // S is the run's original width in 8-unit cells and c its middle, measured from the left
        // edge. Ten cells from left + 120 give S = 80 and c = 160, which counts as centred; the
        // tolerance is 4 either way.
        float x0 = r[i].x, S = r[i + m - 1].x + 8.0f - x0, c = x0 + S / 2 - left;
        // A run that is not centred may grow up to 4 units before the next run of its row, or up
        // to the right edge if none follows.
        float limit = e < n && same_row(r[e], r[i]) ? r[e].x - 4.0f : right;
        int centred = c >= 156.0f && c <= 164.0f;
        float avail = centred ? S : limit - x0;
        // A run wider than its room has its glyph positions drawn together by f: 60 units for a
        // width of 80 give 0.75. The glyphs themselves keep their size, and a run that fits keeps
        // its natural spacing.
        float f = W > 0 && avail < W ? avail / W : 1.0f;
        float start = centred ? x0 + (S - W * f) / 2 : x0;
        for (int k = 0; k < count; k++) {
            gfx_sprite_record *d = &rec[tx.prop_rec[(int)r[i + k].k]];
            // The move comes before widen_quad, which shifts corner 0 outward; in the other order
            // the margin would be added to the position.
            if (k < m) move_x(d, start + pos[k] * f - getf(d, 0));
            widen_quad(d, 3);
        }
        i = e;
    }
}

// ---- The pass ---------------------------------------------------------------------------------------

void gfx_tex_sprites(const gfx_snapshot *s, gfx_sprite_record *rec, int count, const gfx_zfx2_params *p) {
    if (!tx.dump_on && !tx.hd_now) return;
    tx.prop_count = 0;
    for (int i = 0; i < count; i++) {
        gfx_sprite_record *r = &rec[i];
        uint32_t m = (r->w[9] >> 3) & 7;
        if (r->w[8] >> 4 != GFX_KIND_TEXTURED || m > 5) continue;
        uint32_t w = r->w[12], h = r->w[13], addr = r->w[11];
        // Bytes of the texture by mode: two texels a byte in modes 0 and 1, one in 2 to 4, two
        // bytes a texel in 5. A 16 x 16 draw takes 128, 256 or 512.
        uint32_t size = m <= 1 ? w * h / 2 : m <= 4 ? w * h : 2 * w * h;
        // The sum is made in 64 bits so that a large address cannot wrap around and pass.
        if (size == 0 || (uint64_t)addr + size > GFX_ZFX1_VRAM_SIZE) continue;
        // Mode and shape seed the hash, so equal bytes drawn as 8 x 16 and as 16 x 8 get different
        // keys. Mode 0 at 8 x 16 has the seed 0x8010.
        gfx_tex_key key = gfx_tex_hash(s->zfx1_vram + addr, size, (uint64_t)m << 24 | (uint64_t)w << 12 | h);
        int glyph_shaped = m == 0 && w == 8 && (h == 8 || h == 16);
        // The dump comes before the hd_now test because it also works with HD drawing off. Mode 5
        // is left out, having no palette to write.
        if (tx.dump_on && m != 5) sprite_dump(s, p, rec, count, i, key, glyph_shaped);
        if (!tx.hd_now) continue;
        int32_t ent = -1;
        uint32_t colr = r->w[10];
        if (m == 5) {
            int32_t art = art_model_on();
            if (art >= 0) ent = map_entry(&tx.models[art].map, key);
        } else {
            // The bank is the part of the colour word that selects the palette: 0x1235 gives 0x230
            // in mode 0 and 0x200 in modes 1 to 4.
            uint32_t bank = m == 0 ? colr & 0x7F0 : colr & 0x700;
            if (glyph_shaped) {
                // With HD text off, a glyph-shaped draw stays as it is, even if the sprites model
                // has an entry for it.
                if (!tx.text_on) continue;
                ent = glyph_entry(r, key, bank);
            } else {
                if (m == 0 && h == 16 && tx.text_on) ent = text_line_entry(r);
                if (ent < 0) ent = ordinary_entry(key, bank);
            }
        }
        if (ent < 0) continue;
        int32_t slot = resident(ent);
        if (slot < 0) continue;
        // Stored plus one, so that slot 0 can be told from a word left at zero.
        r->w[28] = (uint32_t)slot + 1;
        const gfx_tex_entry *e = tex_entry(ent);
        if (e->widen_by) widen_quad(r, e->widen_by);
        // Glyphs past the limit still get their replacement but keep their original place.
        if (e->proportional && tx.prop_count < TEX_MAX_PROP) {
            tx.prop_rec[tx.prop_count] = i;
            tx.prop_ent[tx.prop_count] = ent;
            tx.prop_count++;
        }
        tx.st_sprites++;
    }
    if (tx.prop_count > 0) layout_text(s, rec);
}

// ---- Sprite palettes and the sprite dump ----------------------------------------------------------------

namespace {

// Palette length for each mode; the 0 for mode 5 matches its texels, which carry no index.
const int sprite_npal[6] = {16, 16, 64, 128, 256, 0};
// Number of colour-index bits kept for each type: type 7 keeps 9, a mask of 0x1FF.
const int DC_BI[16] = {11, 11, 11, 11, 10, 11, 10, 9, 7, 6, 6, 6, 8, 8, 8, 8};

uint32_t rgb555(uint32_t c) {
    // Each 5-bit channel goes to the top of its byte with red lowest, so 0x7FFF becomes 0xF8F8F8
    // rather than full white.
    return (c & 0x1F) << 3 | ((c >> 5) & 0x1F) << 11 | ((c >> 10) & 0x1F) << 19;
}

}  // namespace

void sprite_palette(const gfx_snapshot *s, const gfx_zfx2_params *p, uint32_t mode, uint32_t colr,
                    uint32_t *out, int count) {
    // Without parameters the palette is read as colour-RAM mode 0, type 0, no direct colour and no
    // offset.
    uint32_t cram_mode = p ? p->prm[3] : 0, type = p ? p->prm[4] & 15 : 0, direct = p ? p->prm[5] : 0,
             offset = p ? p->prm[9] : 0;
    for (int i = 0; i < count; i++) {
        uint32_t c;
        switch (mode) {
        case 0: c = (colr & 0xFFF0) | (uint32_t)i; break;
        // Mode 1 takes its 16 colours from a table in VRAM at colr * 8. The other modes put the
        // index into the low bits of colr: 0x1235 with index 3 gives 0x1233 in mode 0.
        case 1: c = gfx_be16(s->zfx1_vram, (colr * 8 + 2 * (uint32_t)i) & 0x7FFFE); break;
        case 2: c = (colr & 0xFFC0) | (uint32_t)i; break;
        case 3: c = (colr & 0xFF80) | (uint32_t)i; break;
        default: c = (colr & 0xFF00) | (uint32_t)i; break;
        }
        if (type >= 8) c &= 0xFF;
        // With direct colour on, a set top bit means that the word is itself an RGB colour and
        // skips the colour RAM.
        if (direct && type < 8 && (c & 0x8000)) {
            out[i] = rgb555(c);
            continue;
        }
        uint32_t idx = (c & ((1u << DC_BI[type]) - 1)) + offset;
        if (cram_mode >= 2) {
            idx &= 0x3FF;
            uint32_t v = gfx_be32(s->zfx2_cram, idx * 4);
            out[i] = v & 0xFFFFFF;  // blue, green, red in bytes 1 to 3: already 0x00BBGGRR
        } else {
            idx &= cram_mode == 1 ? 0x7FF : 0x3FF;
            out[i] = rgb555(gfx_be16(s->zfx2_cram, idx * 2));
        }
    }
}

namespace {

struct rect_info {
    int ok;  // an axis-aligned rectangle with both extents above half a pixel
    // sx and sy are screen units per texel and turn negative when the corners run backwards; they
    // are 0 for a draw without size.
    float x0, y0, x1, y3, sx, sy;
};

rect_info rect_of(const gfx_sprite_record *r) {
    rect_info ri = {};
    float x0 = getf(r, 0), y0 = getf(r, 1), x1 = getf(r, 2), y1 = getf(r, 3), x2 = getf(r, 4),
          y2 = getf(r, 5), x3 = getf(r, 6), y3 = getf(r, 7);
    ri.ok = fabsf(y0 - y1) < 0.001f && fabsf(y2 - y3) < 0.001f && fabsf(x0 - x3) < 0.001f &&
            fabsf(x1 - x2) < 0.001f && fabsf(x1 - x0) > 0.5f && fabsf(y3 - y0) > 0.5f;
    ri.x0 = x0, ri.y0 = y0, ri.x1 = x1, ri.y3 = y3;
    ri.sx = r->w[12] ? (x1 - x0) / (float)r->w[12] : 0;
    ri.sy = r->w[13] ? (y3 - y0) / (float)r->w[13] : 0;
    return ri;
}

// Colour index of texel (tx_, ty) of a draw read as the dump reads it.
uint32_t texel(const gfx_snapshot *s, const gfx_sprite_record *r, uint32_t tx_, uint32_t ty) {
    uint32_t m = (r->w[9] >> 3) & 7, w = r->w[12], addr = r->w[11];
    uint32_t t = ty * w + tx_;
    if (m <= 1) {
        uint8_t b = s->zfx1_vram[(addr + t / 2) & 0x7FFFF];
        // The even texel is in the high half of the byte.
        return t & 1 ? b & 15 : b >> 4;
    }
    uint8_t b = s->zfx1_vram[(addr + t) & 0x7FFFF];
    return m == 2 ? b & 0x3F : m == 3 ? b & 0x7F : b;
}

// The C linkage matches the C file that builds stb. The buffer returned is malloc memory, which
// the caller frees.
extern "C" unsigned char *stbi_write_png_to_mem(const unsigned char *pixels, int stride_bytes, int x, int y,
                                                int n, int *out_len);

}  // namespace

// Saves RGBA pixels as a PNG; 0 on success.
int tex_save_rgba(const char *path, const uint8_t *rgba, int w, int h) {
    int len = 0;
    unsigned char *png = stbi_write_png_to_mem(rgba, w * 4, w, h, 4, &len);
    if (!png) return -1;
    FILE *f = fopen(path, "wb");
    int ok = f && fwrite(png, 1, (size_t)len, f) == (size_t)len;
    // Buffered data may fail to reach the disk only at fclose, so its result counts too.
    if (f && fclose(f) != 0) ok = 0;
    free(png);
    return ok ? 0 : -1;
}

namespace {

void sprite_context(const gfx_snapshot *s, const gfx_zfx2_params *p, const gfx_sprite_record *rec, int count,
                    int i, const char *name) {
    const gfx_sprite_record *d = &rec[i];
    rect_info me = rect_of(d);
    if (!me.ok) return;
    int w = (int)d->w[12], h = (int)d->w[13];
    // The area covers the sprite and 16 of its own texels on each side, the same margin as the
    // canvas below.
    float ax0 = fminf(me.x0, me.x1) - 16 * fabsf(me.sx), ax1 = fmaxf(me.x0, me.x1) + 16 * fabsf(me.sx);
    float ay0 = fminf(me.y0, me.y3) - 16 * fabsf(me.sy), ay1 = fmaxf(me.y0, me.y3) + 16 * fabsf(me.sy);
    // Up to 64 neighbours, plus one place for the sprite itself.
    int cand[65], nc = 0;
    for (int k = 0; k < count && nc < 64; k++) {
        if (k == i) continue;
        const gfx_sprite_record *o = &rec[k];
        uint32_t om = (o->w[9] >> 3) & 7;
        if (o->w[8] >> 4 != GFX_KIND_TEXTURED || om > 4) continue;
        rect_info ri = rect_of(o);
        if (!ri.ok) continue;
        float rx = ri.sx / me.sx, ry = ri.sy / me.sy;
        // Only neighbours drawn at nearly the same scale are kept, so they line up with the
        // sprite's texel grid. The sign is ignored, which lets mirrored ones in, and the negated
        // test also rejects NaN.
        if (!(fabsf(rx) >= 0.8f && fabsf(rx) <= 1.25f && fabsf(ry) >= 0.8f && fabsf(ry) <= 1.25f)) continue;
        float bx0 = fminf(ri.x0, ri.x1), bx1 = fmaxf(ri.x0, ri.x1), by0 = fminf(ri.y0, ri.y3),
              by1 = fmaxf(ri.y0, ri.y3);
        if (!(bx0 < ax1 && bx1 > ax0 && by0 < ay1 && by1 > ay0)) continue;
        cand[nc++] = k;
    }
    if (!nc) return;
    // The sprite goes in last: it is painted over its neighbours, and index nc - 1 identifies it
    // in the painter test below.
    cand[nc++] = i;
    int CW = w + 32, CH = h + 32;
    uint8_t *canvas = (uint8_t *)calloc((size_t)CW * CH, 4);
    static uint32_t pals[65][256];
    if (!canvas) return;
    for (int c = 0; c < nc; c++) {
        const gfx_sprite_record *o = &rec[cand[c]];
        uint32_t om = (o->w[9] >> 3) & 7;
        sprite_palette(s, p, om, o->w[10], pals[c], sprite_npal[om]);
    }
    int by_neighbour = 0;
    for (int py = 0; py < CH; py++)
        for (int px = 0; px < CW; px++) {
            // Samples the middle of each canvas pixel; px = 16 is the sprite's first column. The
            // flips that follow turn the picture back to the orientation in which the texture is
            // stored.
            float fx = ((float)px - 16 + 0.5f) / (float)w, fy = ((float)py - 16 + 0.5f) / (float)h;
            if (d->w[8] & 1) fx = 1 - fx;
            if (d->w[8] & 2) fy = 1 - fy;
            float X = me.x0 + fx * (me.x1 - me.x0), Y = me.y0 + fy * (me.y3 - me.y0);
            int painter = -1;
            for (int c = 0; c < nc; c++) {
                const gfx_sprite_record *o = &rec[cand[c]];
                rect_info ri = rect_of(o);
                float tx_ = (X - ri.x0) / (ri.x1 - ri.x0), ty = (Y - ri.y0) / (ri.y3 - ri.y0);
                if (!(tx_ >= 0 && tx_ < 1 && ty >= 0 && ty < 1)) continue;
                if (o->w[8] & 1) tx_ = 1 - tx_;
                if (o->w[8] & 2) ty = 1 - ty;
                int ow = (int)o->w[12], oh = (int)o->w[13];
                int ix = (int)(tx_ * (float)ow), iy = (int)(ty * (float)oh);
                if (ix > ow - 1) ix = ow - 1;
                if (iy > oh - 1) iy = oh - 1;
                if (ix < 0) ix = 0;
                if (iy < 0) iy = 0;
                uint32_t v = texel(s, o, (uint32_t)ix, (uint32_t)iy);
                uint32_t om = (o->w[9] >> 3) & 7;
                // Index 0 is transparent, so whatever an earlier draw painted there stays visible.
                if (!v || (int)v >= sprite_npal[om]) continue;
                uint32_t col = pals[c][v];
                uint8_t *q = canvas + 4 * ((size_t)py * CW + px);
                q[0] = (uint8_t)col, q[1] = (uint8_t)(col >> 8), q[2] = (uint8_t)(col >> 16), q[3] = 255;
                painter = c;
            }
            // The picture is saved only if some pixel of a neighbour remains visible; otherwise it
            // would show no more than the sprite's own PNG.
            if (painter >= 0 && painter < nc - 1) by_neighbour = 1;
        }
    if (by_neighbour) {
        char path[1400];
        snprintf(path, sizeof path, "%s/ctx/%s", tx.dump_dir, name);
        tex_save_rgba(path, canvas, CW, CH);
    }
    free(canvas);
}

void sprite_dump(const gfx_snapshot *s, const gfx_zfx2_params *p, const gfx_sprite_record *rec, int count,
                 int i, gfx_tex_key key, int glyph_shaped) {
    const gfx_sprite_record *d = &rec[i];
    uint32_t m = (d->w[9] >> 3) & 7, w = d->w[12], h = d->w[13], addr = d->w[11], colr = d->w[10];
    int cls = 0;
    if (glyph_shaped) {
        cls = 1;
    } else if (m == 0 && w >= 32 && !(d->w[8] & 3)) {
        // Class 3 asks for an unmirrored mode-0 draw at least 32 wide, shown at one unit per texel
        // and ending no lower than y = 112, whose address no other textured draw in the list uses.
        rect_info ri = rect_of(d);
        if (ri.ok && fabsf((ri.x1 - ri.x0) - (float)w) < 0.001f &&
            fabsf((ri.y3 - ri.y0) - (float)h) < 0.001f && ri.y3 <= 112.0f) {
            cls = 3;
            for (int k = 0; k < count && cls == 3; k++)
                if (k != i && rec[k].w[8] >> 4 == GFX_KIND_TEXTURED && rec[k].w[11] == addr) cls = 0;
        }
    }
    int npal = sprite_npal[m];
    uint32_t pal[256];
    sprite_palette(s, p, m, colr, pal, npal);
    int32_t prev = -1;
    if (!map_get(&tx.class_map, key, &prev)) prev = -1;
    int moved = 0;
    // Once a texture has been filed as class 3 it stays there, even if a later draw misses one of
    // the conditions.
    if (prev == 3 && cls == 0) cls = 3;
    char path[1400];
    // A texture first filed as a plain sprite has its old PNG and context picture deleted; moved
    // then forces a new dump under the new class although the key is already known.
    if (cls == 3 && prev == 0) {
        static const char *const subs[2] = {"", "ctx/"};
        for (const char *sub : subs) {
            snprintf(path, sizeof path, "%s/%ssprites/%016llx_%ux%u_m%u.png", tx.dump_dir, sub,
                     (unsigned long long)key, w, h, m);
            remove(path);
        }
        moved = 1;
    }
    uint32_t previous = 0;
    if (!dump_wanted(key, pal, npal, -1, nullptr, &previous) && !moved) return;
    map_put(&tx.class_map, key, cls);
    uint8_t *px = (uint8_t *)malloc((size_t)w * h);
    if (!px) return;
    for (uint32_t y = 0; y < h; y++)
        for (uint32_t x = 0; x < w; x++) px[(size_t)y * w + x] = (uint8_t)texel(s, d, x, y);
    char name[128];
    snprintf(name, sizeof name, "%s/%016llx_%ux%u_m%u.png", tex_type_dir[cls], (unsigned long long)key, w, h,
             m);
    snprintf(path, sizeof path, "%s/%s", tx.dump_dir, name);
    int ok = write_png_indexed(path, px, (int)w, (int)h, pal, npal) == 0;
    free(px);
    // The metadata line follows only a PNG that was really written.
    if (!ok) return;
    // More bank bits are recorded here than the lookup uses: 0x1235 gives 0x1230 in mode 0,
    // against 0x230 in the pass.
    uint32_t bank = m == 0 ? colr & 0xFFF0 : colr & 0xFF00;
    dump_meta_line(key, cls, (int)w, (int)h, (int)m, bank, addr, name, pal, npal);
    if (cls == 0 || cls == 3) sprite_context(s, p, rec, count, i, name);
}

}  // namespace
