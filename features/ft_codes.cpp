// Translated texts cut into tokens, and characters mapped to the codes of the game's two fonts.
#include <stdio.h>
#include <string.h>

#include "features/ft.h"
#include "platform/text/bv_text.h"

// Turns a translated text into tokens and maps code points to the character codes of two fonts.
// tokenize decodes UTF-8, hands brace codes to read_code and simplifies typographic characters,
// leaving other code points as they are. moji_glyph_l and ft_map8 do the font mapping separately;
// the first depends on the language slot, the second does not. Position i in a language's letter
// list takes code slot_pool[i], so the order of either array can't change alone.
const uint8_t slot_pool[24] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B,
                               0x1C, 0x1D, 0x1E, 0x1F, 0x05, 0x7F, 0x5B, 0x5D, 0x7B, 0x7D, 0x7C, 0x7E};

// The composed letters of each language, in slot-code order (moji_glyph_l gives the glyph of each).
static const uint32_t cps_es[] = {0xE1, 0xE9, 0xED, 0xF3, 0xFA, 0xFC, 0xF1, 0xC1,
                                  0xC9, 0xCD, 0xD3, 0xDA, 0xDC, 0xD1, 0xBF, 0xA1};
// With 22 letters this list runs past the 16 control codes, and its last four letters take the
// codes of [ ] { and }.
static const uint32_t cps_fr[] = {0xE0, 0xE2, 0xE7, 0xE8, 0xE9, 0xEA, 0xEE, 0xEF, 0xF4, 0xF9,  0xFB,
                                  0xC0, 0xC2, 0xC7, 0xC8, 0xC9, 0xCA, 0xCE, 0xD4, 0xDB, 0x153, 0x152};
static const uint32_t cps_de[] = {0xE4, 0xF6, 0xFC, 0xDF, 0xC4, 0xD6, 0xDC};
static const uint32_t cps_it[] = {0xE0, 0xE8, 0xE9, 0xEC, 0xF2, 0xF9, 0xF3,
                                  0xC0, 0xC8, 0xC9, 0xCC, 0xD2, 0xD9};

int ft_slot_letters(int slot, const uint32_t **cps) {
    switch (slot) {
    case 1: *cps = cps_es; return 16;
    case 2: *cps = cps_fr; return 22;
    case 3: *cps = cps_de; return 7;
    case 4: *cps = cps_it; return 13;
    default: *cps = nullptr; return 0;
    }
}

static const char fold[65] = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty";

int moji_glyph_l(int slot, uint32_t cp) {
    const uint32_t *cps;
    int n = ft_slot_letters(slot, &cps);
    for (int i = 0; i < n; ++i)
        if (cps[i] == cp) return slot_pool[i];
    if (cp >= 33 && cp <= 126) {
        // In slot 2 some ASCII codes draw composed letters: 0x5B is the glyph of 0xD4. A literal
        // '[' is therefore replaced by '('.
        if (slot == 2)
            for (int i = 16; i < n; ++i)
                if (slot_pool[i] == cp) {
                    static const char from[] = "[]{}|~", to[] = "()()!-";
                    const char *q = strchr(from, (int)cp);
                    return q ? to[q - from] : '?';
                }
        return (int)cp;
    }
    switch (cp) {
    case 0xA1: return '!';
    case 0xA9: return 'C';
    case 0xAA: return 'a';
    case 0xBA:
    case 0x153: return 'o';
    case 0x152: return 'O';
    default: break;
    }
    if (cp >= 0xC0 && cp <= 0xFF) return fold[cp - 0xC0];
    return '?';
}

int ft_map8(uint32_t cp, char *out, int room) {
    if (room <= 0) return 0;
    // The inverted marks are dropped, so 0 can be returned even when there is room.
    if (cp == 0xA1 || cp == 0xBF) return 0;
    if (cp == 0xDF || cp == 0x152 || cp == 0x153) {
        const char *two = cp == 0xDF ? "SS" : "OE";
        if (room >= 2) {
            out[0] = two[0];
            out[1] = two[1];
            return 2;
        }
        // With room for one character, only the first letter of the pair is written.
        out[0] = two[0];
        return 1;
    }
    // Must precede the fold below, which would turn both letters into a plain N.
    if (cp == 0xD1 || cp == 0xF1) return out[0] = '\\', 1;
    if (cp == 0xA9) return out[0] = '^', 1;
    if (cp >= 'a' && cp <= 'z') return out[0] = (char)(cp - 32), 1;
    if (cp >= 32 && cp <= 95) return out[0] = (char)cp, 1;
    if (cp >= 0xC0 && cp <= 0xFF) {
        char f = fold[cp - 0xC0];
        if (f >= 'a' && f <= 'z') f = (char)(f - 32);
        return out[0] = f, 1;
    }
    return out[0] = '?', 1;
}

// One brace code (its first 31 characters): a token, or false when it matches nothing.
static bool read_code(const char *code, ft_token *t) {
    int a = 0, b = 0;
    unsigned x = 0;
    // Catches trailing text: a stray character raises sscanf's count by one, and the code is then
    // refused.
    char extra = 0;
    if (!strcmp(code, "P")) return t->type = TK_PAGE, t->value = 0, true;
    if (sscanf(code, "E%d S%d%c", &a, &b, &extra) == 2) {
        t->type = TK_ES;
        // Packs both numbers into one word with the top bit set: "E3 S5" gives 0x8305.
        t->value = (int32_t)(0x8000u | (((uint32_t)a * 256u) & 0xFFFFu) | ((uint32_t)b & 0xFFu));
        return true;
    }
    if (sscanf(code, "P %d%c", &a, &extra) == 1) return t->type = TK_PAUSE, t->value = a, true;
    if (sscanf(code, "END %d%c", &a, &extra) == 1) return t->type = TK_END, t->value = a, true;
    if (code[0] == 'G' && sscanf(code + 1, "%x%c", &x, &extra) == 1)
        return t->type = TK_GLYPH, t->value = (int32_t)(x & 0x7F), true;
    if (strlen(code) == 4 && sscanf(code, "%4x%c", &x, &extra) == 1)
        return t->type = TK_RAW, t->value = (int32_t)x, true;
    return false;
}

// tokens must have room for FT_MAX_TOKENS. No end marker is stored, so callers need the returned
// count.
int tokenize(const char *text, ft_token *tokens, const char *key) {
    int n = 0;
    bool cut = false;
    auto add = [&](uint8_t type, int32_t value) {
        if (n < FT_MAX_TOKENS)
            tokens[n++] = {type, value};
        else
            cut = true;
    };
    const uint8_t *p = (const uint8_t *)text;
    while (*p) {
        uint8_t ch = *p;
        // Dropping carriage returns makes CR LF count as one newline.
        if (ch == '\r') {
            ++p;
            continue;
        }
        if (ch == '\n') {
            add(TK_NEWLINE, 0);
            ++p;
            continue;
        }
        if (ch == '\\' && (p[1] == '\\' || p[1] == '{' || p[1] == '}')) {
            add(TK_CHAR, p[1]);
            p += 2;
            continue;
        }
        if (ch == '{') {
            // Without a closing brace, the '{' falls through and becomes an ordinary character.
            const char *close = strchr((const char *)p + 1, '}');
            if (close) {
                char code[32];
                size_t len = (size_t)(close - (const char *)p - 1);
                // A longer code is cut to fit the buffer, but reading still resumes after its
                // closing brace, whether or not the code was known.
                size_t take = len < 31 ? len : 31;
                memcpy(code, p + 1, take);
                code[take] = 0;
                ft_token t;
                if (read_code(code, &t))
                    add(t.type, t.value);
                else
                    fprintf(stderr, "[text] %s: unknown code {%s}\n", bv_text_shown(key).c_str(),
                            bv_text_shown(code).c_str());
                p = (const uint8_t *)close + 1;
                continue;
            }
        }
        uint32_t cp = ch;
        ++p;
        int more = ch >= 0xF0 ? 3 : ch >= 0xE0 ? 2 : ch >= 0xC0 ? 1 : 0;
        if (more) {
            cp = ch & (more == 1 ? 0x1Fu : more == 2 ? 0x0Fu : 0x07u);
            // Stops at the first byte that is not a continuation byte, including the final zero,
            // so a truncated sequence can't run past the end. C3 A9 gives 3 << 6 | 0x29 = 0xE9.
            for (int i = 0; i < more && *p >= 0x80 && *p <= 0xBF; ++i) cp = cp << 6 | (*p++ & 0x3Fu);
        }
        if (cp == '\t' || cp == ' ' || cp == 0xA0)
            add(TK_SPACE, 0);
        else if (cp == 0xAB || cp == 0xBB || cp == 0x201C || cp == 0x201D)
            add(TK_CHAR, '"');
        else if (cp == 0x2018 || cp == 0x2019)
            add(TK_CHAR, '\'');
        else if (cp == 0x2013 || cp == 0x2014)
            add(TK_CHAR, '-');
        else if (cp == 0x2026) {
            // The ellipsis uses three tokens of the limit, so a cut can fall inside it.
            for (int i = 0; i < 3; ++i) add(TK_CHAR, '.');
        } else
            add(TK_CHAR, (int32_t)cp);
    }
    if (cut) fprintf(stderr, "[text] %s: text too long, cut\n", bv_text_shown(key).c_str());
    return n;
}
