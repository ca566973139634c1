// The kernel's string routines: a string handed to them is mapped to its translation in the text ROM
// (built on first use, cached in the language entry); the guest's own records are left as they were.
#include <stdio.h>
#include <string.h>

#include "features/ft.h"
#include "platform/text/bv_text.h"
#include "machine/hle_cpu.h"
#include "runtime/sh2.h"

namespace {

// What was last drawn for one guest record: its address, its own string and the string that stood
// in for it. An address of 0 marks a free place.
struct obj_rec {
    uint32_t r, s, t;
};
obj_rec g_objs[512];

// These buffers are shared by each string build, so their contents last only until the next one
// and must be copied to the text ROM before that.
ft_token g_tok[FT_MAX_TOKENS];
uint16_t g_words[8192];
char g_bytes[1024];

// The key is the module's name and the address in eight hex digits, joined by a colon. Without a
// module for the address the result is null and key is not written.
text_entry *string_entry(int slot, uint32_t addr, char *key, size_t ksize) {
    char mod[24];
    if (!ft_module_key(addr, mod, sizeof mod)) return nullptr;
    snprintf(key, ksize, "%s:%08X", mod, addr);
    return ft_lookup(slot, key);
}

void warn(text_entry *e, const char *key, uint32_t h) {
    if (e->warned) return;
    e->warned = 1;
    fprintf(stderr,
            "[text] %s: the original here is not the expected one (hash %08X, file says %08X); left as is\n",
            bv_text_shown(key).c_str(), h, e->src);
}

}  // namespace

void ft_strings_reset(void) {
    memset(g_objs, 0, sizeof g_objs);
}

// Returns the address to draw from: the translation, or p itself when there is none. The entry's
// cache16 holds 0 before the first build, 1 when the original is to be kept, and otherwise the
// text ROM address.
uint32_t map_s(uint32_t p) {
    int L = ft_active_slot();
    // Slot 0 keeps the guest's text. A pointer already in the text ROM passes through unchanged,
    // so mapping a string twice does no harm.
    if (!L || (p & 0x07000000u) == FT_ROM_BASE) return p;
    char key[48];
    uint32_t s = p;
    int i = 0;
    text_entry *e = string_entry(L, s, key, sizeof key);
    // The guest may point past leading spaces (zero words) while the entry is keyed at the start
    // of the string. This steps back over up to 256 of them, looking for an entry at each, and i
    // remembers how far it went.
    while (!e && i < 256 && sh2_bus_rd16(s - 2) == 0) {
        s -= 2;
        ++i;
        e = string_entry(L, s, key, sizeof key);
    }
    if (!e || e->cache16 == 1) return p;
    uint32_t j = 0;
    while (j < 8192 && sh2_bus_rd16(s + 2 * j) != 0xFFFF) ++j;
    // The hash covers the words before the 0xFFFF. It is taken on every call, even with a cached
    // translation, so that other text at the same address is drawn as it is and not replaced.
    uint32_t h = ft_fnv32_guest(s, 2 * j);
    if (e->has_src && e->src != h) {
        warn(e, key, h);
        return p;
    }
    if (e->cache16 == 0) {
        int nt = tokenize(e->text, g_tok, key), n = 0, glyphs = 0;
        // Stopping at 8191 keeps the last place of g_words for the terminator.
        for (int k = 0; k < nt && n < 8191; ++k) {
            const ft_token &t = g_tok[k];
            switch (t.type) {
            case TK_CHAR: g_words[n++] = (uint16_t)moji_glyph_l(L, (uint32_t)t.value), ++glyphs; break;
            case TK_SPACE: g_words[n++] = 0; break;
            case TK_NEWLINE: g_words[n++] = 0xFFFE; break;
            case TK_RAW: g_words[n++] = (uint16_t)t.value, ++glyphs; break;
            case TK_GLYPH: g_words[n++] = (uint16_t)t.value, ++glyphs; break;
            default: break;
            }
        }
        g_words[n] = 0xFFFF;
        int disc_glyphs = 0;
        for (uint32_t k = 0; k < j; ++k) {
            uint32_t w = sh2_bus_rd16(s + 2 * k);
            // Zero is a space and codes from 0x8000 up, such as the 0xFFFE line break, are not
            // glyphs, so neither is counted.
            if (w >= 1 && w <= 0x7FFF) ++disc_glyphs;
        }
        if (disc_glyphs < glyphs)
            fprintf(stderr,
                    "[text] %s: %d glyphs, the original has %d (each takes a VRAM slot: check the screen)\n",
                    bv_text_shown(key).c_str(), glyphs, disc_glyphs);
        selftest_cmp(key, s, g_words, n, j);
        uint32_t a = rom_words(g_words, n + 1);
        // When the ROM is full the 1 stops later calls from building this string again.
        e->cache16 = a ? a : 1;
    }
    if (e->cache16 == 1) return p;
    uint32_t t = e->cache16;
    // Skips leading spaces of the translation, but no more than were stepped back over above. If p
    // lay two words in and the translation opens with one space, t moves by one word.
    for (int k = 0; k < i && hle_text_rom_rd(t, 2) == 0; ++k) t += 2;
    return t;
}

// The byte-string twin of map_s, with cache8 used in the same way: strings end in a zero byte and
// the leading spaces are ' ' characters.
uint32_t map_a(uint32_t p) {
    int L = ft_active_slot();
    if (!L || (p & 0x07000000u) == FT_ROM_BASE) return p;
    char key[48];
    uint32_t s = p;
    int i = 0;
    text_entry *e = string_entry(L, s, key, sizeof key);
    while (!e && i < 256 && sh2_bus_rd8(s - 1) == ' ') {
        s -= 1;
        ++i;
        e = string_entry(L, s, key, sizeof key);
    }
    if (!e || e->cache8 == 1) return p;
    uint32_t j = 0;
    while (j < 1024 && sh2_bus_rd8(s + j) != 0) ++j;
    uint32_t h = ft_fnv32_guest(s, j);
    if (e->has_src && e->src != h) {
        warn(e, key, h);
        return p;
    }
    if (e->cache8 == 0) {
        int nt = tokenize(e->text, g_tok, key), n = 0;
        // One character may become several bytes, so ft_map8 is told the room left below 1023, and
        // the last byte of g_bytes stays free for the zero.
        for (int k = 0; k < nt && n < 1023; ++k) {
            const ft_token &t = g_tok[k];
            if (t.type == TK_CHAR)
                n += ft_map8((uint32_t)t.value, g_bytes + n, 1023 - n);
            else if (t.type == TK_SPACE || t.type == TK_NEWLINE)
                g_bytes[n++] = ' ';
        }
        g_bytes[n] = 0;
        if (ft_selftest) {
            bool same = (uint32_t)n == j;
            for (uint32_t k = 0; same && k < j; ++k) same = (uint8_t)g_bytes[k] == sh2_bus_rd8(s + k);
            if (same)
                ++st_same;
            else {
                ++st_diff;
                fprintf(stderr, "[text] selftest %s: differs\n", bv_text_shown(key).c_str());
            }
        }
        uint32_t off = ft_rom_reserve((uint32_t)n + 1);
        if (!off) {
            ft_rom_full();
            e->cache8 = 1;
        } else {
            ft_rom_write(-1, off, g_bytes, (uint32_t)n + 1);
            e->cache8 = FT_ROM_BASE | off;
        }
    }
    if (e->cache8 == 1) return p;
    uint32_t t = e->cache8;
    for (int k = 0; k < i && hle_text_rom_rd(t, 1) == ' '; ++k) t += 1;
    return t;
}

// Returns 1 only if this record was last drawn with the same source string but a different mapped
// one, as after a language switch. A record seen for the first time, or one given a new string,
// returns 0.
int obj_changed(uint32_t r, uint32_t s, uint32_t t) {
    // The top nine bits of the product give a place from 0 to 511, matching the 512 entries.
    uint32_t home = ((r >> 2) * 0x9E3779B1u) >> 23;
    for (int k = 0; k < 8; ++k) {
        obj_rec &o = g_objs[(home + (uint32_t)k) & 511];
        if (o.r == r || o.r == 0) {
            int ans = o.r == r && o.s == s && o.t != t;
            o = {r, s, t};
            return ans;
        }
    }
    // With all eight places taken by other records, the one at home is replaced. A record pushed
    // out this way simply counts as new when it is drawn next.
    g_objs[home] = {r, s, t};
    return 0;
}

// Draws with the mapped string by changing the record's pointer at offset 12 just for the call. If
// the mapping has changed since the last draw, the clipped form first calls another guest routine,
// and the plain form sets the word at offset 16 to 1 if it was 0.
static void draw16(sh2_ctx *c, uint32_t routine, bool clip) {
    uint32_t rec = c->r[4];
    uint32_t s = sh2_bus_rd32(rec + 12), t = map_s(s);
    if (obj_changed(rec, s, t)) {
        if (clip) {
            // The routine run below still needs the record in r4 and the caller's return address
            // in pr, so both are put back after the nested call.
            uint32_t pr = c->pr;
            hle_guest_call(c, 0x0600A24Cu);
            c->r[4] = rec;
            c->pr = pr;
        } else if (sh2_bus_rd16(rec + 16) == 0)
            sh2_bus_wr16(rec + 16, 1);
    }
    if (t == s) {
        ft_run_orig(c, routine);
        return;
    }
    sh2_bus_wr32(rec + 12, t);
    ft_run_orig(c, routine);
    // The guest's own pointer must return, because it is the key for the next lookup. Left at t,
    // the record would pass straight through map_s and stay in the old language.
    sh2_bus_wr32(rec + 12, s);
}
void k_str16(sh2_ctx *c) {
    draw16(c, 0x0600A076u, false);
}
void k_str16_clip(sh2_ctx *c) {
    draw16(c, 0x0600A274u, true);
}

// The measuring routines get the mapped string too, so that lengths and sizes agree with what
// draw16 shows. Only the argument register changes, so there is nothing to restore.
void k_len16(sh2_ctx *c) {
    c->r[4] = map_s(c->r[4]);
    ft_run_orig(c, 0x0600A19Au);
}
void k_width16(sh2_ctx *c) {
    c->r[4] = map_s(c->r[4]);
    ft_run_orig(c, 0x0600A1AAu);
}
void k_height16(sh2_ctx *c) {
    c->r[4] = map_s(c->r[4]);
    ft_run_orig(c, 0x0600A1D4u);
}

// Here the string pointer sits at offset 8 of the record. It is swapped for the call and put back
// afterwards, as in draw16.
void k_str8(sh2_ctx *c) {
    uint32_t rec = c->r[4];
    uint32_t s = sh2_bus_rd32(rec + 8), t = map_a(s);
    if (t == s) {
        ft_run_orig(c, 0x0600A422u);
        return;
    }
    sh2_bus_wr32(rec + 8, t);
    ft_run_orig(c, 0x0600A422u);
    sh2_bus_wr32(rec + 8, s);
}
void k_len8(sh2_ctx *c) {
    c->r[4] = map_a(c->r[4]);
    ft_run_orig(c, 0x0600A49Cu);
}
