#include "update/bv_net.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "update/bv_http.h"

char g_base[1024] = BV_UPDATE_DEFAULT_BASE;
int bv_net_es = 1;

void bv_net_init(int spanish) {
    bv_net_es = spanish;
    bv_http_global_init();
}

void bv_net_set_base(const char *url) {
    if (!url) url = "";
    size_t n = strlen(url);
    if (n > sizeof g_base - 1) n = sizeof g_base - 1;
    memcpy(g_base, url, n);
    g_base[n] = 0;
    if (n > 0 && g_base[n - 1] != '/' && n + 1 < sizeof g_base) {
        g_base[n] = '/';
        g_base[n + 1] = 0;
    }
}

void bv_net_base_from_env(void) {
    const char *e = getenv("BV_UPDATE_BASE");
    if (e && *e) bv_net_set_base(e);
}

const char *bv_net_base(void) {
    return g_base;
}

static int ends_with_dot_domain(const char *h, size_t n, const char *domain) {
    size_t d = strlen(domain);
    return n > d + 1 && h[n - d - 1] == '.' && strcmp(h + n - d, domain) == 0;
}

// Only plain DNS names reach the rule: anything else (a backslash, a percent escape, brackets,
// a user part) could be read differently by the transport than by our split.
static int host_chars_ok(const char *h) {
    for (const char *p = h; *p; p++) {
        unsigned char c = (unsigned char)*p;
        if (!(isalnum(c) || c == '.' || c == '-')) return 0;
    }
    return 1;
}

// Numeric hosts other than the loopback address are refused, whatever their spelling.
static int looks_numeric(const char *h) {
    for (const char *p = h; *p; p++)
        if (!(isdigit((unsigned char)*p) || *p == '.' || *p == 'x')) return 0;
    return 1;
}

int bv_host_allowed(const char *host) {
    if (!host) return 0;
    char h[256];
    size_t n = 0;
    for (; host[n] && n < 255; n++) h[n] = (char)tolower((unsigned char)host[n]);
    h[n] = 0;
    // A longer name is refused rather than cut: its first 255 characters could end in an allowed
    // domain while the whole name does not.
    if (host[n] != 0) return 0;
    if (n == 0 || !host_chars_ok(h)) return 0;
    if (strcmp(h, "127.0.0.1") == 0 || strcmp(h, "localhost") == 0) return 1;
    if (looks_numeric(h)) return 0;
    if (strcmp(h, BV_UPDATE_DOMAIN) == 0 || ends_with_dot_domain(h, n, BV_UPDATE_DOMAIN)) return 1;
    if (strcmp(h, BV_CODE_HOST) == 0) return 1;
    if (ends_with_dot_domain(h, n, BV_RAW_DOMAIN)) return 1;
    return 0;
}

int bv_url_host(const char *url, char *host, size_t size, int *secure) {
    if (host && size) host[0] = 0;
    if (!url || !host || size == 0) return 0;
    const char *p;
    if (strncmp(url, "https://", 8) == 0) {
        p = url + 8;
        if (secure) *secure = 1;
    } else if (strncmp(url, "http://", 7) == 0) {
        p = url + 7;
        if (secure) *secure = 0;
    } else {
        return 0;
    }
    size_t n = 0;
    while (p[n] && p[n] != '/' && p[n] != ':' && p[n] != '?' && p[n] != '#') {
        if (p[n] == '@') return 0;
        n++;
    }
    if (n == 0 || n >= size) return 0;
    memcpy(host, p, n);
    host[n] = 0;
    return 1;
}

static void read_version(const char *v, int f[3]) {
    f[0] = f[1] = f[2] = 0;
    if (v) sscanf(v, "%d.%d.%d", &f[0], &f[1], &f[2]);
}

int bv_version_newer(const char *a, const char *b) {
    int x[3], y[3];
    read_version(a, x);
    read_version(b, y);
    for (int i = 0; i < 3; i++)
        if (x[i] != y[i]) return x[i] > y[i] ? 1 : 0;
    return 0;
}

int bv_version_valid(const char *v) {
    if (!v) return 0;
    for (int field = 0; field < 3; field++) {
        int digits = 0;
        while (isdigit((unsigned char)*v)) {
            v++;
            digits++;
        }
        if (digits < 1 || digits > 5) return 0;
        if (field < 2) {
            if (*v != '.') return 0;
            v++;
        }
    }
    return *v == 0;
}

// Finds the first quoted key anywhere in the text and returns the value after its colon.
static const char *find_value(const char *json, const char *key) {
    if (!json || !key) return nullptr;
    char q[128];
    snprintf(q, sizeof q, "\"%s\"", key);
    const char *p = strstr(json, q);
    if (!p) return nullptr;
    p = strchr(p + strlen(q), ':');
    if (!p) return nullptr;
    p++;
    while (*p && isspace((unsigned char)*p)) p++;
    return *p ? p : nullptr;
}

static void put_bytes(char *out, size_t size, size_t *n, const unsigned char *b, int count) {
    for (int i = 0; i < count; i++) {
        if (*n + 1 >= size) return;
        out[(*n)++] = (char)b[i];
    }
}

const char *parse_string(const char *p, char *out, size_t size) {
    size_t n = 0;
    while (*p && *p != '"') {
        unsigned char c = (unsigned char)*p++;
        unsigned char b[3];
        if (c != '\\') {
            put_bytes(out, size, &n, &c, 1);
            continue;
        }
        if (*p == 0) {
            b[0] = '\\';
            put_bytes(out, size, &n, b, 1);
            break;
        }
        char e = *p++;
        if (e == 'n') {
            b[0] = '\n';
            put_bytes(out, size, &n, b, 1);
        } else if (e == 't') {
            b[0] = '\t';
            put_bytes(out, size, &n, b, 1);
        } else if (e == 'r') {
            // dropped
        } else if (e == 'u') {
            if (p[0] && p[1] && p[2] && p[3]) {
                unsigned v = 0;
                for (int i = 0; i < 4 && isxdigit((unsigned char)p[i]); i++) {
                    char d = p[i];
                    v = v * 16 + (unsigned)(isdigit((unsigned char)d) ? d - '0'
                                                                      : tolower((unsigned char)d) - 'a' + 10);
                }
                p += 4;
                if (v < 0x80) {
                    b[0] = (unsigned char)v;
                    put_bytes(out, size, &n, b, 1);
                } else if (v < 0x800) {
                    b[0] = (unsigned char)(0xC0 | (v >> 6));
                    b[1] = (unsigned char)(0x80 | (v & 0x3F));
                    put_bytes(out, size, &n, b, 2);
                } else {
                    b[0] = (unsigned char)(0xE0 | (v >> 12));
                    b[1] = (unsigned char)(0x80 | ((v >> 6) & 0x3F));
                    b[2] = (unsigned char)(0x80 | (v & 0x3F));
                    put_bytes(out, size, &n, b, 3);
                }
            } else {
                b[0] = 'u';
                put_bytes(out, size, &n, b, 1);
            }
        } else {
            b[0] = (unsigned char)e;
            put_bytes(out, size, &n, b, 1);
        }
    }
    if (size) out[n] = 0;
    return *p == '"' ? p + 1 : p;
}

int bv_json_string(const char *json, const char *key, char *out, size_t size) {
    if (out && size) out[0] = 0;
    const char *v = find_value(json, key);
    if (!v || *v != '"' || !out) return 0;
    parse_string(v + 1, out, size);
    return 1;
}

uint64_t bv_json_number(const char *json, const char *key) {
    const char *v = find_value(json, key);
    if (!v) return 0;
    return (uint64_t)strtoull(v, nullptr, 10);
}

char *without_value(const char *json, const char *key) {
    if (!json) return nullptr;
    char *copy = strdup(json);
    if (!copy) return nullptr;
    const char *v = find_value(copy, key);
    if (!v || (*v != '{' && *v != '[')) return copy;
    char *p = copy + (v - copy);
    int depth = 0;
    bool in_str = false;
    while (*p) {
        char c = *p;
        if (in_str) {
            if (c == '\\') {
                *p++ = ' ';
                if (!*p) break;
            } else if (c == '"') {
                in_str = false;
            }
            *p++ = ' ';
            continue;
        }
        if (c == '"')
            in_str = true;
        else if (c == '{' || c == '[')
            depth++;
        else if (c == '}' || c == ']')
            depth--;
        *p++ = ' ';
        if (depth == 0) break;
    }
    return copy;
}

// Strict well-formedness check (RFC 8259 grammar, UTF-8 not re-validated).
namespace {
struct strict_reader {
    const char *p;
    const char *end;
    int depth;

    void ws() {
        while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) p++;
    }
    bool string(std::string *out) {
        if (p >= end || *p != '"') return false;
        p++;
        while (p < end && *p != '"') {
            unsigned char c = (unsigned char)*p;
            if (c < 0x20) return false;
            if (c == '\\') {
                p++;
                if (p >= end) return false;
                char e = *p;
                if (e == 'u') {
                    for (int i = 1; i <= 4; i++)
                        if (p + i >= end || !isxdigit((unsigned char)p[i])) return false;
                    if (out) out->append(p - 1, 6);
                    p += 5;
                    continue;
                }
                if (!strchr("\"\\/bfnrt", e)) return false;
                if (out) out->append(p - 1, 2);
                p++;
                continue;
            }
            if (out) out->push_back((char)c);
            p++;
        }
        if (p >= end) return false;
        p++;
        return true;
    }
    bool number() {
        if (p < end && *p == '-') p++;
        if (p >= end || !isdigit((unsigned char)*p)) return false;
        if (*p == '0')
            p++;
        else
            while (p < end && isdigit((unsigned char)*p)) p++;
        if (p < end && *p == '.') {
            p++;
            if (p >= end || !isdigit((unsigned char)*p)) return false;
            while (p < end && isdigit((unsigned char)*p)) p++;
        }
        if (p < end && (*p == 'e' || *p == 'E')) {
            p++;
            if (p < end && (*p == '+' || *p == '-')) p++;
            if (p >= end || !isdigit((unsigned char)*p)) return false;
            while (p < end && isdigit((unsigned char)*p)) p++;
        }
        return true;
    }
    bool literal(const char *w) {
        size_t n = strlen(w);
        if ((size_t)(end - p) < n || memcmp(p, w, n) != 0) return false;
        p += n;
        return true;
    }
    bool value(bool top) {
        ws();
        if (p >= end) return false;
        switch (*p) {
        case '{': return object(top);
        case '[': return array();
        case '"': return string(nullptr);
        case 't': return literal("true");
        case 'f': return literal("false");
        case 'n': return literal("null");
        default: return number();
        }
    }
    // Takes the closing bracket c when it comes next, leaving one level of nesting.
    bool closes(char c) {
        if (p < end && *p == c) {
            p++;
            depth--;
            return true;
        }
        return false;
    }
    // After an element of an array or object: 1 when a comma follows (another element comes),
    // 0 when c closes the container, -1 for anything else.
    int after_element(char c) {
        ws();
        if (p < end && *p == ',') {
            p++;
            return 1;
        }
        return closes(c) ? 0 : -1;
    }
    bool array() {
        if (++depth > 64) return false;
        p++;
        ws();
        if (closes(']')) return true;
        for (;;) {
            if (!value(false)) return false;
            int next = after_element(']');
            if (next <= 0) return next == 0;
        }
    }
    bool object(bool top) {
        if (++depth > 64) return false;
        p++;
        std::set<std::string> keys;
        ws();
        if (closes('}')) return true;
        for (;;) {
            ws();
            std::string key;
            if (!string(&key)) return false;
            if (top && !keys.insert(key).second) return false;
            ws();
            if (p >= end || *p != ':') return false;
            p++;
            if (!value(false)) return false;
            int next = after_element('}');
            if (next <= 0) return next == 0;
        }
    }
};
}  // namespace

int bv_json_check_object(const char *text, size_t len) {
    if (!text) return 0;
    strict_reader r{text, text + len, 0};
    // A byte order mark is not part of a manifest.
    r.ws();
    if (r.p >= r.end || *r.p != '{') return 0;
    if (!r.object(true)) return 0;
    r.ws();
    return r.p == r.end ? 1 : 0;
}
