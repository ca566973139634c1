// The language-file reader: a JSON object of entries per language, kept in a hashed record per slot.
// It depends on nothing but the C library and jansson, so it can be fuzzed on its own.
#include <errno.h>
#include <jansson.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "features/ft.h"
#include "platform/text/bv_text.h"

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

// The file is one JSON object walked member by member: its punctuation here, every key and value read
// by jansson, so a fault stops the reading where it lies and the entries before it are kept.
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

// How deeply the value nests (a string or number is 0).
int nesting(json_t *v, int limit) {
    if (limit < 0) return 0;
    int deepest = 0;
    if (json_is_object(v)) {
        const char *k;
        json_t *m;
        json_object_foreach(v, k, m) {
            int d = nesting(m, limit - 1);
            if (d > deepest) deepest = d;
        }
        return deepest + 1;
    }
    if (json_is_array(v)) {
        size_t i;
        json_t *m;
        json_array_foreach(v, i, m) {
            int d = nesting(m, limit - 1);
            if (d > deepest) deepest = d;
        }
        return deepest + 1;
    }
    return 0;
}

// One value (after optional whitespace) at depth (the top object's members are at 1); null with the
// reader marked failed, at the byte jansson stopped on, when it is not JSON or nests deeper than
// FT_JSON_DEPTH.
json_t *read_value(reader &r, int depth) {
    ws(r);
    json_error_t e;
    size_t at = r.pos;
    json_t *v = json_loadb(r.buf + at, r.len - at, JSON_DECODE_ANY | JSON_DISABLE_EOF_CHECK, &e);
    if (!v) {
        r.failed = true;
        r.pos = at + (e.position > 0 ? (size_t)e.position : 0);
        return nullptr;
    }
    if (depth + nesting(v, FT_JSON_DEPTH) > FT_JSON_DEPTH) {
        json_decref(v);
        r.failed = true;
        return nullptr;
    }
    r.pos = at + (size_t)e.position;
    return v;
}

// A string value as a malloc'd copy; null (the reader failed) for anything else.
char *read_string(reader &r) {
    ws(r);
    if (peek(r) != '"') {
        r.failed = true;
        return nullptr;
    }
    json_t *v = read_value(r, 0);
    if (!v) return nullptr;
    char *s = strdup(json_string_value(v));
    json_decref(v);
    if (!s) r.failed = true;
    return s;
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
            fprintf(stderr, "[text] %s: %s: message numbers above %d are not used to size a table\n",
                    bv_text_shown(path).c_str(), bv_text_shown(key).c_str(), FT_MAX_MESSAGES);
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

// An entry value: a string or {"text": ..., "src": ...} (the last of a repeated member counts); other
// kinds are skipped.
void read_entry(reader &r, text_lang &L, char *key, const char *path) {
    json_t *v = read_value(r, 1);
    if (!v) {
        free(key);
        return;
    }
    const char *text = nullptr, *src = nullptr;
    if (json_is_string(v)) {
        text = json_string_value(v);
    } else if (json_is_object(v)) {
        json_t *t = json_object_get(v, "text"), *s = json_object_get(v, "src");
        // A text or src that is not a string is a fault of the file, as a hand-written reader finds it.
        if ((t && !json_is_string(t)) || (s && !json_is_string(s))) {
            json_decref(v);
            free(key);
            r.failed = true;
            return;
        }
        text = json_string_value(t);
        src = json_string_value(s);
    } else {
        json_decref(v);
        free(key);
        return;
    }
    char *copy = text ? strdup(text) : nullptr;
    store_entry(L, key, copy, src, path);
    json_decref(v);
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
                    if (!r.failed)
                        fprintf(stderr, "[text] %s: %s\n", bv_text_shown(key).c_str(),
                                bv_text_shown(v).c_str());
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
                    json_decref(read_value(r, 1));
                }
                if (r.failed || ends_member(r)) break;
            }
    }
    if (r.failed)
        fprintf(stderr, "[text] %s: JSON error near byte %ld; entries read so far are kept\n",
                bv_text_shown(path).c_str(), (long)r.pos);
    if (L.count == 0) {
        fprintf(stderr, "[text] %s: no entries\n", bv_text_shown(path).c_str());
        return 0;
    }
    free(L.index);
    build_index(L);
    ft_lang_ok[slot] = 1;
    fprintf(stderr, "[text] %s (%s): %d entries, %d message tables%s\n", bv_text_shown(path).c_str(),
            ft_lang_code[slot], L.count, L.n_tables, L.has_choices ? ", choices" : "");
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
