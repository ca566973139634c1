#include "update/bv_net.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <jansson.h>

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

// The member key of the one JSON object the text holds (jansson reads it whole); null when the text is
// not one object or has no such member. *root is to be released with json_decref.
static const json_t *top_member(const char *json, const char *key, json_t **root) {
    *root = nullptr;
    if (!json || !key) return nullptr;
    json_error_t e;
    *root = json_loads(json, 0, &e);
    if (!*root) return nullptr;
    return json_is_object(*root) ? json_object_get(*root, key) : nullptr;
}

int bv_json_string(const char *json, const char *key, char *out, size_t size) {
    if (out && size) out[0] = 0;
    json_t *root;
    const json_t *v = top_member(json, key, &root);
    int ok = json_is_string(v) && out;
    if (ok && size) {
        // Cut to the room there is, byte by byte.
        size_t n = json_string_length(v);
        if (n > size - 1) n = size - 1;
        memcpy(out, json_string_value(v), n);
        out[n] = 0;
    }
    json_decref(root);
    return ok;
}

uint64_t bv_json_number(const char *json, const char *key) {
    json_t *root;
    const json_t *v = top_member(json, key, &root);
    uint64_t n = json_is_integer(v) ? (uint64_t)json_integer_value(v) : 0;
    json_decref(root);
    return n;
}

// Objects and arrays nested in v, v itself counted.
static int nesting(const json_t *v) {
    int deepest = 0;
    if (json_is_object(v)) {
        const char *k;
        json_t *m;
        json_object_foreach((json_t *)v, k, m) {
            int d = nesting(m);
            if (d > deepest) deepest = d;
        }
        return deepest + 1;
    }
    if (json_is_array(v)) {
        size_t i;
        json_t *m;
        json_array_foreach(v, i, m) {
            int d = nesting(m);
            if (d > deepest) deepest = d;
        }
        return deepest + 1;
    }
    return 0;
}

int bv_json_check_object(const char *text, size_t len) {
    if (!text) return 0;
    json_error_t e;
    // Whole text, one object, no key twice in any object, UTF-8 checked; nesting at most 64 deep.
    json_t *root = json_loadb(text, len, JSON_REJECT_DUPLICATES, &e);
    int ok = root && json_is_object(root) && nesting(root) <= 64;
    json_decref(root);
    return ok;
}
