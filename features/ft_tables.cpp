// Message tables and choice menus: copies in the text ROM whose pointers lead, in each language's
// image, to that language's encoded messages; slot 0 keeps the disc's pointers.
#include <stdio.h>
#include <string.h>

#include "features/ft.h"
#include "platform/text/bv_text.h"
#include "machine/hle_cpu.h"
#include "runtime/sh2.h"

// Finished copies, found by name and disc address. rom_table and choice_fix share the list, the
// latter under the name CHOICE.
ft_tcache_rec ft_tcache[256];
int ft_n_tcache;
uint32_t st_same, st_diff;

static ft_encoded g_enc;
static uint16_t g_menu[2048 + 64];

// Compares an encoded text with the guest's words and counts it as identical only if both words
// and lengths agree. It does nothing unless the self-test is on.
void selftest_cmp(const char *key, uint32_t disc, const uint16_t *words, int count, uint32_t disc_count) {
    if (!ft_selftest) return;
    int first = -1;
    int n = count < (int)disc_count ? count : (int)disc_count;
    for (int i = 0; i < n && first < 0; ++i)
        if (words[i] != sh2_bus_rd16(disc + 2u * (uint32_t)i)) first = i;
    if (first < 0 && count == (int)disc_count) {
        ++st_same;
        return;
    }
    // All shared words matched, so the difference is the length: 5 words against 7 are reported as
    // differing at word 5.
    if (first < 0) first = n;
    ++st_diff;
    // Only the first 40 differences are printed; the counter goes on.
    if (st_diff <= 40)
        fprintf(stderr, "[text] selftest %s: differs at word %d (%d vs %u words)\n",
                bv_text_shown(key).c_str(), first, count, disc_count);
}

void ft_selftest_report(void) {
    fprintf(stderr, "[text] selftest: %d identical, %d different\n", (int)st_same, (int)st_diff);
}

static void warn_src(text_entry *e, const char *key, uint32_t h) {
    if (e->warned) return;
    e->warned = 1;
    fprintf(stderr,
            "[text] %s: the original here is not the expected one (hash %08X, file says %08X); left as is\n",
            bv_text_shown(key).c_str(), h, e->src);
}

// The highest message index a language's file has for this table, or -1 if it has none.
static int find_stat(int slot, const char *name) {
    text_lang &L = ft_langs[slot];
    for (int i = 0; i < L.n_tables; ++i)
        if (!strcmp(L.tables[i].name, name)) return L.tables[i].max_index;
    return -1;
}

// Builds the text ROM copy of a message table, or finds the one built earlier, and returns its
// guest address. A 0 tells the caller to stay with the disc's table. Kind 'N' tables are keyed by
// the address of their first pointer, four bytes past the table, and number messages from 0; the
// other kind uses the table's address and numbers from 1.
uint32_t rom_table(uint32_t table, int kind) {
    const sh2_module *m = sh2_overlay_find(table);
    char mod[24];
    if (!m || !ft_module_key(table, mod, sizeof mod)) return 0;
    bool ending = kind == 'N';
    char tkey[64];
    snprintf(tkey, sizeof tkey, "%s:%08X", mod, ending ? table + 4 : table);
    tkey[23] = 0;
    // The largest index in any loaded language, since one table size must serve all images. If no
    // language knows the table it is left alone.
    int B = -1;
    for (int j = 1; j < FT_SLOTS; ++j)
        if (ft_lang_ok[j]) {
            int b = find_stat(j, tkey);
            if (b > B) B = b;
        }
    if (B < 0) return 0;
    // One copy serves every language, as its pointers already differ from image to image. The disc
    // address must match as well as the name.
    for (int i = 0; i < ft_n_tcache; ++i)
        if (!strcmp(ft_tcache[i].name, tkey) && ft_tcache[i].disc == table && ft_tcache[i].rom)
            return ft_tcache[i].rom;

    // Clears the SH-2 cache-through bit from the module's address so that the bounds compare with
    // ordinary pointers. The table has no stored length: counting stops at the first word that
    // does not point into the module.
    uint32_t lo = m->addr & ~0x20000000u, hi = lo + m->size;
    int count = 0;
    while (count < FT_MAX_MESSAGES) {
        uint32_t p = sh2_bus_rd32(table + 4u * (uint32_t)(count + 1));
        if (p < lo || p >= hi) break;
        ++count;
    }
    // Takes the larger of the counted entries and the files' highest index. Ending indexes start
    // at 0, so a highest index of 9 means ten entries.
    int N = count > (ending ? B + 1 : B) ? count : (ending ? B + 1 : B);
    // Room for the leading word plus N pointers, which is why message k sits at off + 4k.
    uint32_t off = ft_rom_reserve(4u + 4u * (uint32_t)N);
    if (!off) {
        ft_rom_full();
        return 0;
    }
    ft_rom_put32(-1, off, sh2_bus_rd32(table));
    int translated[FT_SLOTS] = {0};
    bool left = false;
    for (int k = 1; k <= N; ++k) {
        uint32_t p = sh2_bus_rd32(table + 4u * (uint32_t)k);
        // Every image gets the disc's pointer first. Each path below that gives up on a
        // translation can then just move on, and the original message stays in place.
        ft_rom_put32(-1, off + 4u * (uint32_t)k, p);
        char mkey[96];
        // The first message is thus 0 in an ending table and 001 in the others.
        if (ending)
            snprintf(mkey, sizeof mkey, "%s:%d", tkey, k - 1);
        else
            snprintf(mkey, sizeof mkey, "%s:%03d", tkey, k);
        for (int j = 1; j < FT_SLOTS; ++j) {
            if (!ft_lang_ok[j] || !ft_langs[j].count) continue;
            text_entry *e = ft_lookup(j, mkey);
            if (!e) continue;
            uint32_t end = ending ? ft_extent_ending(p) : ft_extent_dialogue(p);
            if (!end) {
                fprintf(stderr, "[text] %s: the original does not parse\n", mkey);
                left = true;
                continue;
            }
            // The translation is used only if the guest's message hashes to the value in the file,
            // when the file gives one.
            uint32_t h = ft_fnv32_guest(p, end - p);
            if (e->has_src && h != e->src) {
                warn_src(e, mkey, h);
                left = true;
                continue;
            }
            if (ending)
                ft_encode_ending(mkey, e->text, p, j, &g_enc);
            else
                ft_encode_dialogue(mkey, e->text, p, j, &g_enc);
            if (g_enc.overflow) {
                fprintf(stderr, "[text] %s: the translation needs more than %d words; left in English\n",
                        mkey, FT_OUT_WORDS);
                left = true;
                continue;
            }
            uint32_t disc_words = (end - p) / 2;
            // For dialogue the last encoded word is left out of the comparison; for endings all
            // words take part.
            selftest_cmp(mkey, p, g_enc.w, ending ? g_enc.n : g_enc.n - 1, disc_words);
            uint32_t a = rom_words(g_enc.w, g_enc.n);
            if (a) {
                // Only language j's image is changed, so the same table address leads each
                // language to its own message.
                ft_rom_put32(j, off + 4u * (uint32_t)k, a);
                ++translated[j];
            }
        }
    }
    // Remembered so that the next call for this table returns the same copy and takes no more ROM
    // space.
    if (ft_n_tcache < 256) {
        ft_tcache_rec &r = ft_tcache[ft_n_tcache++];
        memcpy(r.name, tkey, sizeof r.name);
        r.name[sizeof r.name - 1] = 0;
        r.disc = table;
        r.rom = FT_ROM_BASE | off;
    }
    char list[128] = "";
    for (int j = 1; j < FT_SLOTS; ++j)
        if (ft_lang_ok[j]) {
            size_t l = strlen(list);
            snprintf(list + l, sizeof list - l, " %s %d", ft_lang_code[j], translated[j]);
        }
    fprintf(stderr, "[text] %s: %d messages, translated:%s%s\n", tkey, N, list,
            left ? " (some left in English)" : "");
    if (ft_selftest)
        fprintf(stderr, "[text] selftest so far: %d identical, %d different\n", (int)st_same, (int)st_diff);
    return FT_ROM_BASE | off;
}

// Does the guest setter's work without running it: stores the copy's address, or the caller's own
// table if there is no copy, and returns to the caller through pr.
static void set_table(sh2_ctx *c, uint32_t var, int kind) {
    uint32_t t = rom_table(c->r[4], kind);
    sh2_bus_wr32(var, t ? t : c->r[4]);
    c->next = c->pr;
}
void d_set_game(sh2_ctx *c) {
    set_table(c, 0x06095BF0u, 'D');
}
void d_set_vs(sh2_ctx *c) {
    set_table(c, 0x060E024Cu, 'D');
}
void d_set_tvs(sh2_ctx *c) {
    set_table(c, 0x060E0644u, 'D');
}
void n_set_ending(sh2_ctx *c) {
    set_table(c, 0x0606B0C0u, 'N');
}

// --- Choice menus -------------------------------------------------------------------------------------

void choice_fix(uint32_t v) {
    uint32_t T = sh2_bus_rd32(v);
    // Pointers outside this range are left alone. That includes one already moved to the text ROM,
    // so a second call changes nothing.
    if (T < 0x060F8000u || T > 0x060FFFFFu) return;
    bool any = false;
    for (int j = 1; j < FT_SLOTS; ++j) any = any || (ft_lang_ok[j] && ft_langs[j].has_choices);
    if (!any) return;
    for (int i = 0; i < ft_n_tcache; ++i)
        if (!strcmp(ft_tcache[i].name, "CHOICE") && ft_tcache[i].disc == T && ft_tcache[i].rom) {
            sh2_bus_wr32(v, ft_tcache[i].rom);
            return;
        }
    int n = 0;
    // Counts menu pointers, 64 at most. A word below 0x060F8000 ends the list uncounted, while one
    // at or past the table itself is counted and then ends it.
    while (n < 64) {
        uint32_t w = sh2_bus_rd32(T + 4u * (uint32_t)(n + 1));
        if (w < 0x060F8000u) break;
        ++n;
        if (w >= T) break;
    }
    uint32_t off = ft_rom_reserve(4u + 4u * (uint32_t)n);
    if (!off) {
        ft_rom_full();
        return;
    }
    ft_rom_put32(-1, off, sh2_bus_rd32(T));
    int translations = 0;
    for (int j = 1; j <= n; ++j) {
        uint32_t M = sh2_bus_rd32(T + 4u * (uint32_t)j);
        ft_rom_put32(-1, off + 4u * (uint32_t)j, M);
        // Items of the disc menu: start address and word count of each.
        uint32_t item_at[32];
        int item_len[32], items = 0;
        uint32_t a = M, scanned = 0, item_start = M;
        bool closed = false;
        // A zero closes an item and 0xFFFF closes the menu. The words 5 6 0 7 0 0xFFFF give two
        // items, of lengths 2 and 1, the second starting six bytes after M.
        while (scanned < 2048) {
            uint32_t w = sh2_bus_rd16(a);
            if (w == 0xFFFF) {
                closed = true;
                break;
            }
            if (w == 0) {
                if (items < 32) {
                    item_at[items] = item_start;
                    item_len[items] = (int)((a - item_start) / 2);
                    ++items;
                }
                item_start = a + 2;
            }
            a += 2;
            ++scanned;
        }
        if (!items) continue;
        // The words after the 0xFFFF are carried over to the new menu, one per item. If no 0xFFFF
        // turned up within 2048 words, there are none to copy.
        uint32_t values = closed ? a + 2 : 0;
        int n_all = 0;  // every item before the 0xFFFF, for the values that follow it
        for (uint32_t q = M; closed && q < a; q += 2)
            if (sh2_bus_rd16(q) == 0) ++n_all;
        for (int J = 1; J < FT_SLOTS; ++J) {
            if (!ft_lang_ok[J]) continue;
            int mn = 0;
            bool translated = false;
            // Goes on counting past 2000 words without storing them, so the length test further
            // down sees the true size.
            auto put = [&](uint32_t w) {
                if (mn < 2000) g_menu[mn] = (uint16_t)w;
                ++mn;
            };
            for (int i = 1; i <= items; ++i) {
                char key[32];
                // Menu 2, item 1 has the key CHOICE:02.1.
                snprintf(key, sizeof key, "CHOICE:%02d.%d", j, i);
                text_entry *e = ft_lookup(J, key);
                uint32_t ia = item_at[i - 1];
                int il = item_len[i - 1];
                bool use_disc = true;
                if (e) {
                    uint32_t h = ft_fnv32_guest(ia, 2u * (uint32_t)il);
                    if (e->has_src && h != e->src)
                        warn_src(e, key, h);
                    else {
                        static ft_token toks[FT_MAX_TOKENS];
                        static uint16_t words[512];
                        int nt = tokenize(e->text, toks, key), nw = 0, cols = 0;
                        for (int t = 0; t < nt && nw < 512; ++t) {
                            const ft_token &k = toks[t];
                            switch (k.type) {
                            case TK_CHAR:
                                // Menu codes are one above the glyph number, because 0 ends an
                                // item: glyph 5 is stored as 6, and a space, which is 0 in map_s,
                                // is 1 here.
                                words[nw++] = (uint16_t)(moji_glyph_l(J, (uint32_t)k.value) + 1), ++cols;
                                break;
                            case TK_SPACE:
                            case TK_NEWLINE: words[nw++] = 1, ++cols; break;
                            // Stored unchanged and not counted as a column.
                            case TK_ES: words[nw++] = (uint16_t)k.value; break;
                            case TK_GLYPH: words[nw++] = (uint16_t)(k.value + 1), ++cols; break;
                            default: break;
                            }
                        }
                        if (cols > 32)
                            fprintf(stderr,
                                    "[text] %s: choice is %d columns wide (the originals use <= 32)\n",
                                    bv_text_shown(key).c_str(), cols);
                        selftest_cmp(key, ia, words, nw, (uint32_t)il);
                        for (int w = 0; w < nw; ++w) put(words[w]);
                        use_disc = false;
                        translated = true;
                    }
                }
                // An item without a usable translation is copied from the disc, so the menu keeps
                // its items in order and the values after it still line up.
                if (use_disc)
                    for (int w = 0; w < il && w < 512; ++w) put(sh2_bus_rd16(ia + 2u * (uint32_t)w));
                put(0);
            }
            // With no item translated, this image keeps the disc's pointer written above.
            if (!translated) continue;
            // The count includes the zero after each item but not the 0xFFFF or the values: 158
            // words pass, 159 do not.
            if (mn > 158) {
                // The game's menu buffer holds 158 words: a longer menu would overrun it, so this
                // language keeps the disc's menu.
                fprintf(stderr, "[text] CHOICE:%02d: %d words, more than the %d the menu has room for\n", j,
                        mn, 158);
                continue;
            }
            g_menu[mn++] = 0xFFFF;
            for (int i = 0; i < n_all && values; ++i)
                g_menu[mn++] = (uint16_t)sh2_bus_rd16(values + 2u * (uint32_t)i);
            uint32_t addr = rom_words(g_menu, mn);
            if (addr) {
                // The pointer changes in this language's image alone.
                ft_rom_put32(J, off + 4u * (uint32_t)j, addr);
                ++translations;
            }
        }
    }
    if (ft_n_tcache < 256) {
        ft_tcache_rec &r = ft_tcache[ft_n_tcache++];
        snprintf(r.name, sizeof r.name, "CHOICE");
        r.disc = T;
        r.rom = FT_ROM_BASE | off;
    }
    fprintf(stderr, "[text] CHOICE: %d menus, %d translations\n", n, translations);
    // The guest variable is switched last, when the copy is complete. If no room could be
    // reserved, it still holds the disc's table.
    sh2_bus_wr32(v, FT_ROM_BASE | off);
}

// The original routine runs first and the variable is looked at afterwards, so choice_fix works on
// what that routine left there. The return address is saved beforehand because the run may change
// pr.
static void init_and_fix(sh2_ctx *c, uint32_t routine, uint32_t var) {
    uint32_t pr = c->pr;
    ft_run_orig(c, routine);
    choice_fix(var);
    c->next = pr;
}
void init_game(sh2_ctx *c) {
    init_and_fix(c, 0x06064AE4u, 0x06095BECu);
}
void init_vs(sh2_ctx *c) {
    init_and_fix(c, 0x06065408u, 0x060E0248u);
}
void init_tvs(sh2_ctx *c) {
    init_and_fix(c, 0x060657E0u, 0x060E0640u);
}

static int g_msg_calls;
// The first five calls since the last reset run the original routine. The sixth calls another
// guest routine with ft_test_choice and 24 as arguments, and later calls just return.
void test_msg(sh2_ctx *c) {
    ++g_msg_calls;
    if (g_msg_calls <= 5) {
        ft_run_orig(c, 0x06064B84u);
        c->next = c->pr;
        return;
    }
    if (g_msg_calls == 6) {
        uint32_t pr = c->pr;
        c->r[4] = (uint32_t)ft_test_choice;
        c->r[5] = 24;
        hle_guest_call(c, 0x06064BD6u);
        c->pr = pr;
    }
    c->next = c->pr;
}

void ft_strings_reset(void);
void ft_glyph_reset(void);
// The cached addresses mean something only for the images they were built in, so this belongs with
// ft_rom_reset, which hands out the same offsets afresh.
void ft_tables_reset(void) {
    memset(ft_tcache, 0, sizeof ft_tcache);
    ft_n_tcache = 0;
    st_same = st_diff = 0;
    g_msg_calls = 0;
    ft_strings_reset();
    ft_glyph_reset();
}
