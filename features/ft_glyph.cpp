// Accented letters composed from the disc's own glyphs, the Ñ of the 8x8 font, the HD tags of every
// uploaded glyph, and the stage titles redrawn from text.
#include <stdio.h>
#include <string.h>

#include "features/ft.h"
#include "machine/hle_cpu.h"
#include "machine/hle_mem.h"
#include "runtime/sh2.h"

// Builds accented letters out of a font bank already in guest memory, and passes the HD art a code
// point for glyphs as they are uploaded. k_glyph and stit_line check the bank with
// ft_bank_recognised, which refuses every bank while ft_bank_hash is 0, then ask fake_bank for a
// composed one. That decodes the base glyphs, reshapes them with compose and packs them into the
// text ROM, once per bank and language slot until ft_glyph_reset. k_asc_load redraws one cell of
// the 8x8 font, and k_stit repaints the stage title after the original routine has drawn it.
uint32_t ft_bank_hash;

namespace {

struct pt {
    int8_t x, y;
};
// The accents stay on rows 0 and 1 because compose clears that space: small letters are copied
// from row 3 down and capitals start at row 2, so the mark's shadow on row 2 still has room.
const pt ACUTE[] = {{4, 0}, {3, 1}};
const pt GRAVE[] = {{2, 0}, {3, 1}};
const pt CIRC[] = {{2, 1}, {3, 0}, {4, 1}};
const pt DIAER[] = {{1, 1}, {4, 1}};
const pt TILDE[] = {{1, 0}, {2, 0}, {4, 0}, {0, 1}, {3, 1}};
// Sits on rows 12 to 14, under a base glyph that is kept whole.
const pt CEDIL[] = {{2, 12}, {3, 13}, {1, 14}, {2, 14}};
// The shapes from here to SZ are complete letters, drawn on an empty grid with no base glyph.
const pt OE_L[] = {{1, 3}, {2, 3}, {4, 3}, {5, 3}, {0, 4},  {3, 4},  {6, 4},  {0, 5}, {3, 5},
                   {6, 5}, {0, 6}, {3, 6}, {4, 6}, {5, 6},  {6, 6},  {0, 7},  {3, 7}, {0, 8},
                   {3, 8}, {0, 9}, {3, 9}, {6, 9}, {1, 10}, {2, 10}, {4, 10}, {5, 10}};
const pt OE_U[] = {{1, 0}, {2, 0}, {3, 0},  {4, 0},  {5, 0},  {6, 0},  {0, 1},  {3, 1},
                   {0, 2}, {3, 2}, {0, 3},  {3, 3},  {0, 4},  {3, 4},  {0, 5},  {3, 5},
                   {4, 5}, {5, 5}, {0, 6},  {3, 6},  {0, 7},  {3, 7},  {0, 8},  {3, 8},
                   {0, 9}, {3, 9}, {1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}};
const pt SZ[] = {{1, 0}, {2, 0}, {3, 0}, {0, 1}, {4, 1}, {0, 2},  {4, 2}, {0, 3},
                 {3, 3}, {0, 4}, {2, 4}, {0, 5}, {3, 5}, {0, 6},  {4, 6}, {0, 7},
                 {4, 7}, {0, 8}, {4, 8}, {0, 9}, {3, 9}, {0, 10}, {2, 10}};

// base is the code of the disc glyph to start from, or 0 for none; kind picks the branch of
// compose; mark and n give the pixels to add.
struct letter {
    uint32_t cp;
    uint8_t base, kind;
    const pt *mark;
    int n;
};
#define M(a) a, (int)(sizeof a / sizeof a[0])
#define NONE nullptr, 0
// Order matters in these lists: the letter at position k is drawn for character code slot_pool[k],
// and k_glyph uses the same position to find the code point it tags.
const letter g_es[] = {
    {0xE1, 'a', 0, M(ACUTE)}, {0xE9, 'e', 0, M(ACUTE)}, {0xED, 'i', 0, M(ACUTE)}, {0xF3, 'o', 0, M(ACUTE)},
    {0xFA, 'u', 0, M(ACUTE)}, {0xFC, 'u', 0, M(DIAER)}, {0xF1, 'n', 0, M(TILDE)}, {0xC1, 'A', 1, M(ACUTE)},
    {0xC9, 'E', 1, M(ACUTE)}, {0xCD, 'I', 1, M(ACUTE)}, {0xD3, 'O', 1, M(ACUTE)}, {0xDA, 'U', 1, M(ACUTE)},
    {0xDC, 'U', 1, M(DIAER)}, {0xD1, 'N', 1, M(TILDE)}, {0xBF, '?', 2, NONE},     {0xA1, '!', 2, NONE}};
const letter g_fr[] = {
    {0xE0, 'a', 0, M(GRAVE)}, {0xE2, 'a', 0, M(CIRC)},  {0xE7, 'c', 3, M(CEDIL)}, {0xE8, 'e', 0, M(GRAVE)},
    {0xE9, 'e', 0, M(ACUTE)}, {0xEA, 'e', 0, M(CIRC)},  {0xEE, 'i', 0, M(CIRC)},  {0xEF, 'i', 0, M(DIAER)},
    {0xF4, 'o', 0, M(CIRC)},  {0xF9, 'u', 0, M(GRAVE)}, {0xFB, 'u', 0, M(CIRC)},  {0xC0, 'A', 1, M(GRAVE)},
    {0xC2, 'A', 1, M(CIRC)},  {0xC7, 'C', 3, M(CEDIL)}, {0xC8, 'E', 1, M(GRAVE)}, {0xC9, 'E', 1, M(ACUTE)},
    {0xCA, 'E', 1, M(CIRC)},  {0xCE, 'I', 1, M(CIRC)},  {0xD4, 'O', 1, M(CIRC)},  {0xDB, 'U', 1, M(CIRC)},
    {0x153, 0, 4, M(OE_L)},   {0x152, 0, 4, M(OE_U)}};
const letter g_de[] = {{0xE4, 'a', 0, M(DIAER)}, {0xF6, 'o', 0, M(DIAER)}, {0xFC, 'u', 0, M(DIAER)},
                       {0xDF, 0, 4, M(SZ)},      {0xC4, 'A', 1, M(DIAER)}, {0xD6, 'O', 1, M(DIAER)},
                       {0xDC, 'U', 1, M(DIAER)}};
const letter g_it[] = {{0xE0, 'a', 0, M(GRAVE)}, {0xE8, 'e', 0, M(GRAVE)}, {0xE9, 'e', 0, M(ACUTE)},
                       {0xEC, 'i', 0, M(GRAVE)}, {0xF2, 'o', 0, M(GRAVE)}, {0xF9, 'u', 0, M(GRAVE)},
                       {0xF3, 'o', 0, M(ACUTE)}, {0xC0, 'A', 1, M(GRAVE)}, {0xC8, 'E', 1, M(GRAVE)},
                       {0xC9, 'E', 1, M(ACUTE)}, {0xCC, 'I', 1, M(GRAVE)}, {0xD2, 'O', 1, M(GRAVE)},
                       {0xD9, 'U', 1, M(GRAVE)}};
#undef M
#undef NONE

// The counts are written by hand and must equal the array lengths. fake_bank has room for 24
// letters, so a longer list would overrun its reservation.
int lang_glyphs(int slot, const letter **out) {
    switch (slot) {
    case 1: *out = g_es; return 16;
    case 2: *out = g_fr; return 22;
    case 3: *out = g_de; return 7;
    case 4: *out = g_it; return 13;
    default: *out = nullptr; return 0;
    }
}

// One composed bank, found again by the pair of disc bank address and language slot; composed is
// its guest address in the text ROM.
struct fbank {
    uint32_t disc, composed;
    int slot;
};
fbank g_fbanks[16];
int g_n_fbanks;

// Indexed by row, then column. In the composing code 0 is empty, 1 is shadow and 2 is ink.
typedef uint8_t grid[16][8];

// Puts shadow right, below and diagonally below one ink pixel. It fills empty pixels only, so ink
// and earlier shadow survive, and it stops at the grid's edges.
void shadow(grid &g, int x, int y) {
    if (x < 7 && !g[y][x + 1]) g[y][x + 1] = 1;
    if (y < 15 && !g[y + 1][x]) g[y + 1][x] = 1;
    if (x < 7 && y < 15 && !g[y + 1][x + 1]) g[y + 1][x + 1] = 1;
}

void draw_mark(grid &g, const letter &l, int f) {
    for (int i = 0; i < l.n; ++i) {
        int x = l.mark[i].x + f, y = l.mark[i].y;
        if (x < 8) g[y][x] = 2;
    }
    for (int i = 0; i < l.n; ++i) {
        int x = l.mark[i].x + f, y = l.mark[i].y;
        if (x < 8) shadow(g, x, y);
    }
}

// Decodes one disc glyph with the kernel's decoder into the scratch window and unpacks it.
void decode_glyph(sh2_ctx *c, uint32_t data, grid &out) {
    // The window is zeroed first so that nothing from the previous glyph shows through. pr is put
    // back here, but the argument registers are not, so callers save those themselves.
    static const uint8_t zeros[128] = {};
    ft_rom_write(-1, FT_SCRATCH - FT_ROM_BASE, zeros, sizeof zeros);
    uint32_t pr = c->pr;
    c->r[4] = FT_SCRATCH;
    c->r[5] = data;
    hle_guest_call(c, FT_GLYPH_DECODER);
    c->pr = pr;
    for (int y = 0; y < 16; ++y)
        for (int b = 0; b < 4; ++b) {
            // A byte holds two pixels, the left one in the high four bits: 0x21 at b = 1 gives 2
            // in column 2 and 1 in column 3.
            uint32_t v = hle_text_rom_rd(FT_SCRATCH + 4u * (uint32_t)y + (uint32_t)b, 1);
            out[y][2 * b] = (uint8_t)(v >> 4);
            out[y][2 * b + 1] = (uint8_t)(v & 15);
        }
}

void compose(const grid &base, const letter &l, grid &o) {
    memset(o, 0, sizeof(grid));
    switch (l.kind) {
    case 0:
        // Leaving out rows 0 to 2 removes whatever the base glyph has there before the accent goes
        // in.
        for (int y = 3; y < 16; ++y) memcpy(o[y], base[y], 8);
        draw_mark(o, l, 0);
        break;
    case 3:
        memcpy(o, base, sizeof(grid));
        draw_mark(o, l, 0);
        break;
    // A capital loses two of its rows 0 to 10 to make room for the accent. The remaining nine land
    // on rows 2 to 10, so its foot stays on row 10.
    case 1: {
        int order[9], score[10];
        for (int r = 1; r <= 9; ++r) {
            int diff = 0;
            for (int x = 0; x < 8; ++x) diff += (base[r - 1][x] == 2) != (base[r][x] == 2);
            // Rows that repeat the ink of the row above cost least to drop, and ties go to the
            // middle. An unchanged row 3 scores 4, while row 5 with one changed pixel scores 100;
            // the distance part never exceeds 8, so likeness decides first.
            score[r] = 100 * diff + 2 * (r > 5 ? r - 5 : 5 - r);
            order[r - 1] = r;
        }
        for (int i = 1; i < 9; ++i)  // stable insertion sort by score
            for (int k = i; k > 0 && score[order[k]] < score[order[k - 1]]; --k) {
                int t = order[k];
                order[k] = order[k - 1];
                order[k - 1] = t;
            }
        int d1 = order[0], d2 = -1;
        // The second row must not touch the first, so the loss is spread out. With d1 = 5, rows 4
        // and 6 are passed over even when they score next best.
        for (int i = 1; i < 9 && d2 < 0; ++i)
            if (order[i] - d1 > 1 || d1 - order[i] > 1) d2 = order[i];
        int out_row = 2;
        for (int y = 0; y <= 10; ++y) {
            if (y == d1 || y == d2) continue;
            // Only ink is copied; the old shadows would no longer fit the shortened shape, so they
            // are made anew below.
            for (int x = 0; x < 8; ++x)
                if (base[y][x] == 2) o[out_row][x] = 2;
            ++out_row;
        }
        grid ink;
        memcpy(ink, o, sizeof(grid));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x)
                if (ink[y][x] == 2) shadow(o, x, y);
        draw_mark(o, l, 1);
        break;
    }
    case 2: {
        // Turns the glyph half round within the box of its ink and sets it one row lower. With ink
        // on rows 0 to 10, row 0 goes to row 11 and row 10 to row 1. A glyph without ink leaves
        // the box inverted, so the loops do nothing.
        int r0 = 16, r1 = -1, c0 = 8, c1 = -1;
        for (int y = 0; y <= 11; ++y)
            for (int x = 0; x < 8; ++x)
                if (base[y][x] == 2) {
                    r0 = y < r0 ? y : r0, r1 = y > r1 ? y : r1;
                    c0 = x < c0 ? x : c0, c1 = x > c1 ? x : c1;
                }
        int placed[128][2], np = 0;
        for (int y = r0; y <= r1; ++y)
            for (int x = c0; x <= c1; ++x)
                if (base[y][x] == 2) {
                    int ny = r0 + r1 + 1 - y, nx = c0 + c1 - x;
                    if (ny < 16) {
                        o[ny][nx] = 2;
                        placed[np][0] = nx, placed[np][1] = ny, ++np;
                    }
                }
        for (int i = 0; i < np; ++i) shadow(o, placed[i][0], placed[i][1]);
        break;
    }
    case 4: draw_mark(o, l, 0); break;
    default: break;
    }
}

}  // namespace

// Forgets the composed banks, so the next use composes them again; the text ROM they took is not
// released here.
void ft_glyph_reset(void) {
    memset(g_fbanks, 0, sizeof g_fbanks);
    g_n_fbanks = 0;
}

// Ignores the 0x20000000 address bit, accepts two one-megabyte RAM areas, and compares the hash of
// the first 512 bytes, which are the bank's table of 128 offsets.
bool ft_bank_recognised(uint32_t b) {
    uint32_t area = b & 0xDFF00000u;
    if (area != 0x06000000u && area != 0x00200000u) return false;
    return ft_bank_hash != 0 && ft_fnv32_guest(b, 512) == ft_bank_hash;
}

// Returns the composed bank's address, or 0 when 16 are already held or the text ROM is full;
// callers then fall back on the disc's bank. It runs guest code, so callers also keep pr.
uint32_t fake_bank(sh2_ctx *c, uint32_t b, int s) {
    for (int i = 0; i < g_n_fbanks; ++i)
        if (g_fbanks[i].disc == b && g_fbanks[i].slot == s) return g_fbanks[i].composed;
    if (g_n_fbanks >= 16) return 0;
    // 512 bytes of offset table plus 24 records of 72 bytes.
    uint32_t off = ft_rom_reserve(2240);
    if (!off) {
        ft_rom_full();
        return 0;
    }
    uint32_t saved[8];
    memcpy(saved, c->r, sizeof saved);
    const letter *ls;
    int n = lang_glyphs(s, &ls);
    // An entry's low 20 bits are the glyph's offset; the upper 12 are borrowed from a disc entry.
    // Codes outside the pool point at the first record, and k = 3 points at 512 + 216 = 728.
    uint32_t hi = sh2_bus_rd32(b + 4u * 0x10u) & 0xFFF00000u;
    for (uint32_t code = 0; code < 128; ++code) {
        uint32_t v = hi | 512u;
        for (int k = 0; k < n; ++k)
            if (slot_pool[k] == code) v = hi | (512u + 72u * (uint32_t)k);
        ft_rom_put32(-1, off + 4 * code, v);
    }
    for (int k = 0; k < n; ++k) {
        grid base = {}, out;
        if (ls[k].base) {
            uint32_t entry = sh2_bus_rd32(b + 4u * ls[k].base);
            decode_glyph(c, b + (entry & 0xFFFFFu), base);
        }
        compose(base, ls[k], out);
        uint8_t rec[72] = {};
        // Four rows go in each run of 17 bytes, a 0xAF and then 16 bytes of pixels. Row 9 is run
        // 2, r = 1, so its pixels start at byte 39.
        for (int run = 0; run < 4; ++run) {
            rec[17 * run] = 0xAF;
            for (int r = 0; r < 4; ++r)
                for (int bb = 0; bb < 4; ++bb) {
                    int y = 4 * run + r;
                    rec[17 * run + 1 + 4 * r + bb] = (uint8_t)(out[y][2 * bb] << 4 | out[y][2 * bb + 1]);
                }
        }
        rec[68] = 0xFF;
        ft_rom_write(-1, off + 512u + 72u * (uint32_t)k, rec, sizeof rec);
    }
    memcpy(c->r, saved, sizeof saved);
    g_fbanks[g_n_fbanks++] = {b, FT_ROM_BASE | off, s};
    fprintf(stderr, "[text] %s letters composed for the font bank at %08X\n", ft_lang_code[s], b);
    return FT_ROM_BASE | off;
}

void k_glyph(sh2_ctx *c) {
    uint32_t rec = c->r[4];
    uint32_t code = sh2_bus_rd16(rec + 8), b = sh2_bus_rd32(rec + 40);
    int s = ft_active_slot();
    const uint32_t *cps;
    int n = (s >= 1 && s <= 4) ? ft_slot_letters(s, &cps) : 0;
    int e = -1;
    for (int i = 0; i < n; ++i)
        if (slot_pool[i] == code) e = i;
    bool known = ft_bank_recognised(b);
    int32_t tag = 0;
    // The tag is the accented letter's code point, the code itself for 33 to 126, or 0 when the
    // bank or the character is unknown.
    if (known) tag = e >= 0 ? (int32_t)cps[e] : (code >= 33 && code <= 126) ? (int32_t)code : 0;
    ft_hd.glyph_tag(sh2_bus_rd32(rec + 36), tag, 16);
    if (known && e >= 0) {
        uint32_t pr = c->pr;
        uint32_t fb = fake_bank(c, b, s);
        c->r[4] = rec;
        c->pr = pr;
        if (fb) {
            // The record names the composed bank only while the original routine runs, then gets
            // its own bank back.
            sh2_bus_wr32(rec + 40, fb);
            ft_run_orig(c, 0x06010690u);
            sh2_bus_wr32(rec + 40, b);
            return;
        }
    }
    ft_run_orig(c, 0x06010690u);
}

void k_asc_load(sh2_ctx *c) {
    uint32_t dest = c->r[4], pr = c->pr;
    ft_run_orig(c, 0x0600A3E0u);
    uint32_t r0 = c->r[0];
    for (int code = 33; code <= 95; ++code) {
        // Cell 92 is tagged as Ñ (209) only when translations are loaded, which is also when its
        // pixels are replaced below.
        int32_t tag = code == 92 ? (ft_loaded ? 209 : 0) : code == 94 ? 169 : code;
        ft_hd.glyph_tag(dest + 32u * (uint32_t)(code - 32), tag, 8);
    }
    uint8_t *font = ft_loaded ? hle_mem_ptr(dest, 2048) : nullptr;
    if (font) {
        const uint8_t *N = font + 32 * (78 - 32);
        uint8_t *out = font + 32 * (92 - 32);
        auto px = [](const uint8_t *g, int x, int y) { return (g[4 * y + x / 2] >> (x & 1 ? 0 : 4)) & 15; };
        int C = 0;
        // The tilde takes the colour of the first nonzero pixel of the disc's N, or 2 if the cell
        // is blank.
        for (int i = 0; i < 64 && !C; ++i) C = px(N, i % 8, i / 8);
        if (!C) C = 2;
        uint8_t rows[8][8] = {{0, 0, 1, 1, 0, 0, 1, 0}, {0, 1, 0, 0, 1, 1, 0, 0}};
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 8; ++x) rows[y][x] = rows[y][x] ? (uint8_t)C : 0;
        // Two rows go to the tilde, so N keeps rows 1, 2, 4, 5 and 6, and the bottom row stays
        // empty.
        const int from[5] = {1, 2, 4, 5, 6};
        for (int y = 2; y <= 6; ++y)
            for (int x = 0; x < 8; ++x) rows[y][x] = (uint8_t)px(N, x, from[y - 2]);
        for (int y = 0; y < 8; ++y)
            for (int b = 0; b < 4; ++b) out[4 * y + b] = (uint8_t)(rows[y][2 * b] << 4 | rows[y][2 * b + 1]);
    }
    c->r[0] = r0;
    c->next = pr;
}

// --- Stage titles ------------------------------------------------------------------------------------

static const uint32_t STIT_LINE[2] = {0x25C1B800u, 0x25C1BF00u};

// Expands {n} and UTF-8 into at most 28 code points, the width of the 224-pixel line, and paints
// them centred. If the memory or the bank is unavailable the picture is left alone, but the text
// tag is still sent.
void stit_line(sh2_ctx *c, int L, int line, const char *text, int n) {
    int32_t cps[28];
    int e = 0;
    const uint8_t *p = (const uint8_t *)text;
    while (*p && e < 28) {
        if (p[0] == '{' && p[1] == 'n' && p[2] == '}') {
            char digits[16];
            snprintf(digits, sizeof digits, "%d", n);
            for (const char *d = digits; *d && e < 28; ++d) cps[e++] = *d;
            p += 3;
            continue;
        }
        uint8_t ch = *p++;
        uint32_t cp = ch;
        int more = ch >= 0xF0 ? 3 : ch >= 0xE0 ? 2 : ch >= 0xC0 ? 1 : 0;
        if (more) {
            cp = ch & (more == 1 ? 0x1Fu : more == 2 ? 0x0Fu : 0x07u);
            // Stops early at a byte that does not continue the sequence. C3 91 gives 3, then 3 <<
            // 6 | 0x11 = 0xD1.
            for (int i = 0; i < more && *p >= 0x80 && *p <= 0xBF; ++i) cp = cp << 6 | (*p++ & 0x3Fu);
        }
        cps[e++] = (int32_t)cp;
    }
    // Ten characters start at (224 - 80) / 2 = 72.
    int x0 = (224 - 8 * e) / 2;
    uint32_t addr = STIT_LINE[line & 1];
    uint8_t *px = hle_mem_ptr(addr, 1792);
    uint32_t bank = sh2_bus_rd32(0x060473E8u);
    if (px && ft_bank_recognised(bank)) {
        memset(px, 0, 1792);
        const uint32_t *lcps;
        int nl = ft_slot_letters(L, &lcps);
        // Remembers the attempt, not its success, so a failed composition is not retried for every
        // letter of the line.
        bool fetched = false;
        uint32_t composed = 0;
        for (int j = 0; j < e; ++j) {
            if (cps[j] == ' ') continue;
            uint32_t code = (uint32_t)moji_glyph_l(L, (uint32_t)cps[j]);
            uint32_t b = bank;
            bool slot_code = false;
            for (int k = 0; k < nl; ++k) slot_code = slot_code || slot_pool[k] == code;
            if (slot_code) {
                if (!fetched) {
                    uint32_t pr = c->pr;
                    composed = fake_bank(c, bank, L);
                    c->pr = pr;
                    fetched = true;
                }
                if (composed) b = composed;
            }
            uint32_t data = b + (sh2_bus_rd32(b + 4 * code) & 0xFFFFFu);
            uint32_t saved[8], pr = c->pr;
            memcpy(saved, c->r, sizeof saved);
            grid g;
            decode_glyph(c, data, g);
            memcpy(c->r, saved, sizeof saved);
            c->pr = pr;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 8; ++x) {
                    int col = x0 + 8 * j + x;
                    if (!g[y][x] || col > 223) continue;
                    // A row is 112 bytes, and even columns use the high four bits: column 75 on
                    // row 2 is the low half of byte 261.
                    uint8_t &byte = px[112 * y + col / 2];
                    byte = (col & 1) ? (uint8_t)((byte & 0xF0) | g[y][x])
                                     : (uint8_t)((byte & 0x0F) | g[y][x] << 4);
                }
        }
    }
    ft_hd.text_tag(addr, cps, (uint32_t)e, (uint32_t)x0, 224);
}

void k_stit(sh2_ctx *c) {
    uint32_t pr = c->pr;
    // Read before the original runs, since that may change r4. The index is a signed byte, so 0xFF
    // reads the byte just before the table's base.
    int n = (int)sh2_bus_rd8(0x0601C135u + (uint32_t)(int32_t)(int8_t)(c->r[4] & 0xFF));
    ft_run_orig(c, 0x06005AA0u);
    uint32_t r0 = c->r[0];
    int L = ft_active_slot();
    text_entry *label = nullptr, *title = nullptr;
    if (L) {
        char key[16];
        snprintf(key, sizeof key, "STIT:%02d", n);
        label = ft_lookup(L, "STIT:LABEL");
        title = ft_lookup(L, key);
    }
    // Both lines must be translated, or the original picture stays and its text tags are cleared.
    if (label && title) {
        stit_line(c, L, 0, label->text, n);
        stit_line(c, L, 1, title->text, n);
    } else {
        ft_hd.text_tag(STIT_LINE[0], nullptr, 0, 0, 0);
        ft_hd.text_tag(STIT_LINE[1], nullptr, 0, 0, 0);
    }
    c->r[0] = r0;
    c->next = pr;
}
