// The language-file reader: a JSON object of entries per language, kept in a hashed record per slot.
// It depends on nothing but the C library, so it can be fuzzed on its own.
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "features/ft.h"

uint32_t ft_fnv32(const void *p, size_t n, uint32_t h) {
    const uint8_t *b = (const uint8_t *)p;
    for (size_t i = 0; i < n; ++i) {
        h ^= b[i];
        h *= FT_FNV32_PRIME;
    }
    return h;
}

text_lang ft_langs[FT_SLOTS];
int ft_selftest, ft_test_choice;

namespace {

// The reader: a position in a NUL-ended buffer. A failure stops everything.
struct reader {
    const char *buf;
    size_t len, pos;
    bool failed;
};

void ws(reader &r) {
    while (r.pos < r.len) {
        char ch = r.buf[r.pos];
        if (ch != ' ' && ch != '\t' && ch != '\r' && ch != '\n') break;
        ++r.pos;
    }
}
int peek(reader &r) {
    return r.pos < r.len ? (unsigned char)r.buf[r.pos] : 0;
}

// Growing byte buffer for one string.
struct sbuf {
    char *p = nullptr;
    size_t n = 0, cap = 0;
    bool put(char ch) {
        if (n + 1 >= cap) {
            size_t nc = cap ? cap * 2 : 64;
            char *q = (char *)realloc(p, nc);
            if (!q) return false;
            p = q;
            cap = nc;
        }
        p[n++] = ch;
        p[n] = 0;
        return true;
    }
    char *take() {
        if (!p) put(0), n = 0;
        char *q = p;
        p = nullptr;
        n = cap = 0;
        return q;
    }
    ~sbuf() { free(p); }
};

void put_utf8(sbuf &b, uint32_t cp) {
    if (cp < 0x80)
        b.put((char)cp);
    else if (cp < 0x800) {
        b.put((char)(0xC0 | cp >> 6));
        b.put((char)(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        b.put((char)(0xE0 | cp >> 12));
        b.put((char)(0x80 | ((cp >> 6) & 0x3F)));
        b.put((char)(0x80 | (cp & 0x3F)));
    } else {
        b.put((char)(0xF0 | cp >> 18));
        b.put((char)(0x80 | ((cp >> 12) & 0x3F)));
        b.put((char)(0x80 | ((cp >> 6) & 0x3F)));
        b.put((char)(0x80 | (cp & 0x3F)));
    }
}

bool hex4(reader &r, uint32_t *out) {
    if (r.pos + 4 > r.len) return false;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        char ch = r.buf[r.pos + i];
        int d = ch >= '0' && ch <= '9'   ? ch - '0'
                : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                         : -1;
        if (d < 0) return false;
        v = v << 4 | (uint32_t)d;
    }
    *out = v;
    r.pos += 4;
    return true;
}

// A string (after optional whitespace); null on failure. With keep false the text is dropped.
char *read_string(reader &r, bool keep = true) {
    ws(r);
    if (peek(r) != '"') {
        r.failed = true;
        return nullptr;
    }
    ++r.pos;
    sbuf b;
    for (;;) {
        if (r.pos >= r.len) {
            r.failed = true;
            return nullptr;
        }
        char ch = r.buf[r.pos++];
        if (ch == '"') break;
        if (ch != '\\') {
            if (keep && !b.put(ch)) return r.failed = true, nullptr;
            continue;
        }
        if (r.pos >= r.len) {
            r.failed = true;
            return nullptr;
        }
        char e = r.buf[r.pos++];
        uint32_t cp = 0;
        switch (e) {
        case 'b': b.put('\b'); break;
        case 'f': b.put('\f'); break;
        case 'n': b.put('\n'); break;
        case 'r': b.put('\r'); break;
        case 't': b.put('\t'); break;
        case 'u':
            if (!hex4(r, &cp)) {
                b.put('u');  // not a valid escape: the letter stands for itself
                break;
            }
            if (cp >= 0xD800 && cp <= 0xDBFF && r.pos + 6 <= r.len && r.buf[r.pos] == '\\' &&
                r.buf[r.pos + 1] == 'u') {
                reader t = r;
                t.pos += 2;
                uint32_t lo = 0;
                if (hex4(t, &lo) && lo >= 0xDC00 && lo <= 0xDFFF) {
                    cp = (cp - 0xD800) * 1024 + (lo - 0xDC00) + 0x10000;
                    r.pos = t.pos;
                }
            }
            put_utf8(b, cp);
            break;
        default: b.put(e); break;
        }
    }
    if (!keep) return (char *)"";
    return b.take();
}

// Skips one value; nesting deeper than FT_JSON_DEPTH is an error.
void skip_value(reader &r, int depth) {
    ws(r);
    int ch = peek(r);
    if (ch == '"') {
        read_string(r, false);
        return;
    }
    if (ch == '{' || ch == '[') {
        if (depth >= FT_JSON_DEPTH) {
            r.failed = true;
            return;
        }
        char close = ch == '{' ? '}' : ']';
        ++r.pos;
        ws(r);
        if (peek(r) == close) {
            ++r.pos;
            return;
        }
        for (;;) {
            if (ch == '{') {
                read_string(r, false);
                if (r.failed) return;
                ws(r);
                if (peek(r) != ':') {
                    r.failed = true;
                    return;
                }
                ++r.pos;
            }
            skip_value(r, depth + 1);
            if (r.failed) return;
            ws(r);
            int n = peek(r);
            if (n == ',') {
                ++r.pos;
                continue;
            }
            if (n == close) {
                ++r.pos;
                return;
            }
            r.failed = true;
            return;
        }
    }
    while (r.pos < r.len) {
        char c = r.buf[r.pos];
        if (c == ',' || c == '}' || c == ']' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0)
            break;
        ++r.pos;
    }
}

bool ends_member(reader &r) {
    // After a member: ',' continues; anything else ends the object.
    ws(r);
    if (peek(r) == ',') {
        ++r.pos;
        return false;
    }
    return true;
}

// A member's name and its ':'; on a fault the reader is marked failed and nothing is returned.
char *member_key(reader &r) {
    char *key = read_string(r);
    if (r.failed) return nullptr;
    ws(r);
    if (peek(r) != ':') {
        free(key);
        r.failed = true;
        return nullptr;
    }
    ++r.pos;
    return key;
}

bool g_big_number_reported;

// A checked message number: the decimal digits after the second ':' (as atoi would read them).
long message_number(const char *s) {
    errno = 0;
    char *end = nullptr;
    long v = strtol(s, &end, 10);
    if (end == s) return 0;
    if (errno == ERANGE) return v < 0 ? 0 : FT_MAX_MESSAGES + 1L;
    return v;
}

void store_entry(text_lang &L, char *key, char *text, const char *src, const char *path) {
    if (!text || !*text) {
        free(key);
        free(text);
        return;
    }
    if (L.count == L.capacity) {
        int nc = L.capacity ? L.capacity * 2 : 1024;
        text_entry *ne = (text_entry *)realloc(L.entries, sizeof(text_entry) * (size_t)nc);
        if (!ne) {
            free(key);
            free(text);
            return;
        }
        L.entries = ne;
        L.capacity = nc;
    }
    text_entry &e = L.entries[L.count++];
    memset(&e, 0, sizeof e);
    e.key = key;
    e.text = text;
    if (src && *src) {
        e.src = (uint32_t)strtoul(src, nullptr, 16);
        e.has_src = 1;
    }
    const char *c1 = strchr(key, ':');
    if (!c1) return;
    if (!strncmp(key, "CHOICE:", 7)) {
        L.has_choices = 1;
        return;
    }
    const char *c2 = strchr(c1 + 1, ':');
    if (!c2 || c2 - key > 22) return;
    size_t n = (size_t)(c2 - key);
    long num = message_number(c2 + 1);
    if (num > FT_MAX_MESSAGES) {
        if (!g_big_number_reported) {
            g_big_number_reported = true;
            fprintf(stderr, "[text] %s: %s: message numbers above %d are not used to size a table\n", path,
                    key, FT_MAX_MESSAGES);
        }
        num = 0;
    }
    int t = 0;
    while (t < L.n_tables && (strlen(L.tables[t].name) != n || strncmp(L.tables[t].name, key, n))) ++t;
    if (t == L.n_tables) {
        if (L.n_tables >= 256) return;
        memcpy(L.tables[t].name, key, n);
        L.tables[t].name[n] = 0;
        L.tables[t].max_index = 0;
        ++L.n_tables;
    }
    if (num > L.tables[t].max_index) L.tables[t].max_index = (int32_t)num;
}

// An entry value: a string or {"text": ..., "src": ...}; other kinds are skipped.
void read_entry(reader &r, text_lang &L, char *key, const char *path) {
    ws(r);
    int ch = peek(r);
    if (ch == '"') {
        char *t = read_string(r);
        if (r.failed) {
            free(key);
            return;
        }
        store_entry(L, key, t, nullptr, path);
        return;
    }
    if (ch != '{') {
        free(key);
        skip_value(r, 1);
        return;
    }
    ++r.pos;
    char *text = nullptr, *src = nullptr;
    ws(r);
    if (peek(r) == '}')
        ++r.pos;
    else
        for (;;) {
            char *name = read_string(r);
            if (r.failed) break;
            ws(r);
            if (peek(r) != ':') {
                free(name);
                r.failed = true;
                break;
            }
            ++r.pos;
            if (!strcmp(name, "text") || !strcmp(name, "src")) {
                char *v = read_string(r);
                char *&dst = name[0] == 't' ? text : src;
                if (!r.failed) {
                    free(dst);
                    dst = v;
                }
            } else
                skip_value(r, 2);
            free(name);
            if (r.failed) break;
            ws(r);
            if (peek(r) == ',') {
                ++r.pos;
                continue;
            }
            if (peek(r) == '}') {
                ++r.pos;
                break;
            }
            r.failed = true;
            break;
        }
    if (r.failed) {
        free(key);
        free(text);
        free(src);
        return;
    }
    store_entry(L, key, text, src, path);
    free(src);
}

void build_index(text_lang &L) {
    int32_t size = 1;
    while (size < 2 * L.count + 2) size <<= 1;
    L.index = (int32_t *)malloc(sizeof(int32_t) * (size_t)size);
    if (!L.index) {
        L.index_size = 0;
        return;
    }
    L.index_size = size;
    for (int32_t i = 0; i < size; ++i) L.index[i] = -1;
    for (int32_t i = 0; i < L.count; ++i) {
        uint32_t h = ft_fnv32(L.entries[i].key, strlen(L.entries[i].key)) & (uint32_t)(size - 1);
        while (L.index[h] >= 0 && strcmp(L.entries[L.index[h]].key, L.entries[i].key))
            h = (h + 1) & (uint32_t)(size - 1);
        L.index[h] = i;
    }
}

}  // namespace

text_entry *ft_lookup(int slot, const char *key) {
    if (slot < 1 || slot >= FT_SLOTS) return nullptr;
    text_lang &L = ft_langs[slot];
    if (!L.index_size) return nullptr;
    uint32_t mask = (uint32_t)L.index_size - 1;
    uint32_t h = ft_fnv32(key, strlen(key)) & mask;
    while (L.index[h] >= 0) {
        if (!strcmp(L.entries[L.index[h]].key, key)) return &L.entries[L.index[h]];
        h = (h + 1) & mask;
    }
    return nullptr;
}

int ft_lang_parse(int slot, const char *text, size_t len, const char *path) {
    text_lang &L = ft_langs[slot];
    reader r = {text, len, 0, false};
    if (len >= 3 && (uint8_t)text[0] == 0xEF && (uint8_t)text[1] == 0xBB && (uint8_t)text[2] == 0xBF)
        r.pos = 3;
    ws(r);
    if (peek(r) != '{')
        r.failed = true;
    else {
        ++r.pos;
        ws(r);
        if (peek(r) == '}')
            ++r.pos;
        else
            for (;;) {
                char *key = member_key(r);
                if (r.failed) break;
                if (!strcmp(key, "language") || !strcmp(key, "name")) {
                    char *v = read_string(r);
                    if (!r.failed) fprintf(stderr, "[text] %s: %s\n", key, v);
                    free(v);
                    free(key);
                } else if (!strcmp(key, "entries")) {
                    free(key);
                    ws(r);
                    if (peek(r) != '{')
                        r.failed = true;
                    else {
                        ++r.pos;
                        ws(r);
                        if (peek(r) == '}')
                            ++r.pos;
                        else
                            for (;;) {
                                char *k = member_key(r);
                                if (r.failed) break;
                                read_entry(r, L, k, path);
                                if (r.failed) break;
                                ws(r);
                                if (peek(r) == ',') {
                                    ++r.pos;
                                    continue;
                                }
                                if (peek(r) == '}') {
                                    ++r.pos;
                                    break;
                                }
                                r.failed = true;
                                break;
                            }
                    }
                } else if (strchr(key, ':')) {
                    read_entry(r, L, key, path);
                } else {
                    free(key);
                    skip_value(r, 1);
                }
                if (r.failed || ends_member(r)) break;
            }
    }
    if (r.failed)
        fprintf(stderr, "[text] %s: JSON error near byte %ld; entries read so far are kept\n", path,
                (long)r.pos);
    if (L.count == 0) {
        fprintf(stderr, "[text] %s: no entries\n", path);
        return 0;
    }
    free(L.index);
    build_index(L);
    ft_lang_ok[slot] = 1;
    fprintf(stderr, "[text] %s (%s): %d entries, %d message tables%s\n", path, ft_lang_code[slot], L.count,
            L.n_tables, L.has_choices ? ", choices" : "");
    return 1;
}

void ft_lang_reset(void) {
    for (int s = 0; s < FT_SLOTS; ++s) {
        text_lang &L = ft_langs[s];
        for (int i = 0; i < L.count; ++i) {
            free(L.entries[i].key);
            free(L.entries[i].text);
        }
        free(L.entries);
        free(L.index);
        memset(&L, 0, sizeof L);
    }
    g_big_number_reported = false;
    ft_selftest = 0;
    ft_test_choice = 0;
}
