#include "update/bv_manifest.h"

#include <mbedtls/bignum.h>
#include <mbedtls/ecdsa.h>
#include <mbedtls/ecp.h>
#include <mbedtls/sha256.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "update/bv_http.h"
#include "update/bv_net.h"
#include "update/sha/bv_sha256.h"

// The publishing side holds the private half; only the public point is built in.
const uint8_t BV_UPDATE_KEY_X[32] = {
    0x39, 0x33, 0x5D, 0xE7, 0x11, 0xF1, 0x2E, 0x4D, 0x85, 0x91, 0x54, 0x0F, 0x3A, 0xA0, 0xD3, 0x0A,
    0xCC, 0xF3, 0x4D, 0x94, 0x47, 0xE2, 0x44, 0x34, 0x83, 0x28, 0xB9, 0xDB, 0x94, 0x0E, 0xDD, 0xF7,
};
const uint8_t BV_UPDATE_KEY_Y[32] = {
    0x02, 0xFF, 0x84, 0xC3, 0x31, 0xEC, 0x52, 0xE6, 0x1E, 0xAB, 0x70, 0xBD, 0x71, 0x79, 0x34, 0x94,
    0x18, 0x37, 0xEB, 0xA1, 0x84, 0x67, 0x71, 0xF0, 0xDA, 0x01, 0x2E, 0x7B, 0x05, 0xA5, 0x2E, 0x50,
};

static int hexval(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

#ifdef BV_TEST_BUILD
static bool g_test_key_set;
static uint8_t g_test_key[64];

void bv_net_use_test_key(const uint8_t* x, const uint8_t* y)
{
    g_test_key_set = x && y;
    if (g_test_key_set) {
        memcpy(g_test_key, x, 32);
        memcpy(g_test_key + 32, y, 32);
    }
}

static bool env_test_key(uint8_t key[64])
{
    const char* e = getenv("BV_TEST_UPDATE_KEY");
    if (!e || strlen(e) != 128)
        return false;
    for (int i = 0; i < 64; i++) {
        int hi = hexval(e[2 * i]), lo = hexval(e[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        key[i] = (uint8_t)(hi * 16 + lo);
    }
    return true;
}
#endif

// The key manifests are checked against: the built-in one, or a test key in a test build.
static bool current_key(uint8_t key[64])
{
#ifdef BV_TEST_BUILD
    if (g_test_key_set) {
        memcpy(key, g_test_key, 64);
        return true;
    }
    if (env_test_key(key))
        return true;
#endif
    memcpy(key, BV_UPDATE_KEY_X, 32);
    memcpy(key + 32, BV_UPDATE_KEY_Y, 32);
    return false;
}

int bv_net_have_key(void)
{
    return 1;
}

int bv_net_test_key(void)
{
    uint8_t key[64];
    return current_key(key) ? 1 : 0;
}

// The handle form of the digest (a null handle when it could not be started) over the
// accelerated routines.
void bv_sha256_init(bv_sha256_ctx* ctx)
{
    bv_sha_ctx* c = (bv_sha_ctx*)malloc(sizeof(bv_sha_ctx));
    if (c) {
        bv_sha_init(c);
        if (c->mode == BV_SHA_MODE_FAILED) {
            free(c);
            c = nullptr;
        }
    }
    *ctx = c;
}

void bv_sha256_update(bv_sha256_ctx ctx, const void* data, size_t len)
{
    if (!ctx || len == 0)
        return;
    bv_sha_update((bv_sha_ctx*)ctx, data, len);
}

void bv_sha256_final(bv_sha256_ctx* ctx, uint8_t digest[32])
{
    memset(digest, 0, 32);
    bv_sha_ctx* c = (bv_sha_ctx*)*ctx;
    if (!c)
        return;
    bv_sha_final(c, digest);
    free(c);
    *ctx = nullptr;
}

void bv_sha256_hex(const uint8_t digest[32], char text[65])
{
    static const char d[] = "0123456789abcdef";
    for (int i = 0; i < 32; i++) {
        text[2 * i] = d[digest[i] >> 4];
        text[2 * i + 1] = d[digest[i] & 15];
    }
    text[64] = 0;
}

void bv_sha256(const void* data, size_t len, uint8_t digest[32])
{
    bv_sha_digest(data, len, digest);
}

int bv_sha256_file(const char* path, char text[65], BvTask* task)
{
    FILE* f = fopen(path, "rb");
    if (!f)
        return 0;
    const size_t chunk = 4u << 20;
    unsigned char* buf = (unsigned char*)malloc(chunk);
    bv_sha_ctx ctx;
    bv_sha_init(&ctx);
    bool ok = buf != nullptr;
    while (ok) {
        size_t n = fread(buf, 1, chunk, f);
        bv_sha_update(&ctx, buf, n);
        if (task && n)
            bv_task_add(task, (int64_t)n);
        if (task && bv_task_cancelled(task)) {
            ok = false;
            break;
        }
        if (n < chunk) {
            ok = feof(f) && !ferror(f);
            break;
        }
    }
    uint8_t digest[32];
    if (!bv_sha_final(&ctx, digest))
        ok = false;
    free(buf);
    fclose(f);
    if (!ok)
        return 0;
    bv_sha256_hex(digest, text);
    return 1;
}

int bv_ecdsa_p256_verify(const uint8_t x[32], const uint8_t y[32], const void* data, size_t len,
                         const uint8_t sig[64])
{
    uint8_t hash[32];
    if (mbedtls_sha256_ret((const unsigned char*)data, len, hash, 0) != 0)
        return 0;
    uint8_t point[65];
    point[0] = 0x04;
    memcpy(point + 1, x, 32);
    memcpy(point + 33, y, 32);
    mbedtls_ecp_group grp;
    mbedtls_ecp_point q;
    mbedtls_mpi r, s;
    mbedtls_ecp_group_init(&grp);
    mbedtls_ecp_point_init(&q);
    mbedtls_mpi_init(&r);
    mbedtls_mpi_init(&s);
    int ok = mbedtls_ecp_group_load(&grp, MBEDTLS_ECP_DP_SECP256R1) == 0 &&
             mbedtls_ecp_point_read_binary(&grp, &q, point, sizeof point) == 0 &&
             mbedtls_ecp_check_pubkey(&grp, &q) == 0 && mbedtls_mpi_read_binary(&r, sig, 32) == 0 &&
             mbedtls_mpi_read_binary(&s, sig + 32, 32) == 0 &&
             mbedtls_ecdsa_verify(&grp, hash, sizeof hash, &q, &r, &s) == 0;
    mbedtls_mpi_free(&r);
    mbedtls_mpi_free(&s);
    mbedtls_ecp_point_free(&q);
    mbedtls_ecp_group_free(&grp);
    return ok ? 1 : 0;
}

int bv_verify_signature(const void* data, size_t len, const char* sig_text)
{
    if (!sig_text || !*sig_text)
        return 0;
    char digits[129];
    size_t n = 0;
    for (const char* p = sig_text; *p; p++) {
        if (isspace((unsigned char)*p))
            continue;
        if (n == 128)
            return 0;
        digits[n++] = *p;
    }
    if (n != 128)
        return 0;
    uint8_t sig[64];
    for (int i = 0; i < 64; i++) {
        int hi = hexval(digits[2 * i]), lo = hexval(digits[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return 0;
        sig[i] = (uint8_t)(hi * 16 + lo);
    }
    uint8_t key[64];
    current_key(key);
    return bv_ecdsa_p256_verify(key, key + 32, data, len, sig);
}

static void set_msg(char* err, size_t size, const char* a, const char* b)
{
    if (err && size)
        snprintf(err, size, "%s%s", a, b ? b : "");
}

char* fetch_signed(const char* name, size_t* len_out, char* err, size_t err_size)
{
    std::string url = std::string(bv_net_base()) + name;
    int64_t len = 0;
    char* text = bv_http_get_text(url.c_str(), &len, err, err_size);
    if (!text)
        return nullptr;
    std::string sig_url = url + ".sig";
    char* sig = bv_http_get_text(sig_url.c_str(), nullptr, err, err_size);
    if (!sig) {
        free(text);
        return nullptr;
    }
    int good = bv_verify_signature(text, (size_t)len, sig);
    free(sig);
    if (!good) {
        set_msg(err, err_size, name, bv_msg(": firma no válida", ": invalid signature"));
        free(text);
        return nullptr;
    }
    // The readers below look keys up by their first occurrence; a text that is not one clean
    // object with distinct keys is not read at all.
    if (bv_json_number(text, "schema") != 1 || !bv_json_check_object(text, (size_t)len)) {
        set_msg(err, err_size, name, bv_msg(": formato desconocido", ": unknown format"));
        free(text);
        return nullptr;
    }
    if (len_out)
        *len_out = (size_t)len;
    return text;
}

int bv_hex64_valid(const char* s)
{
    if (!s)
        return 0;
    for (int i = 0; i < 64; i++)
        if (hexval(s[i]) < 0)
            return 0;
    return s[64] == 0;
}

// Digests are compared as lower-case text after the download.
static void lower_hex(char* s)
{
    for (; *s; s++)
        *s = (char)tolower((unsigned char)*s);
}

static void read_notes(const char* json, char* out, size_t size)
{
    if (bv_net_es && bv_json_string(json, "notes_es", out, size) && out[0])
        return;
    bv_json_string(json, "notes_en", out, size);
}

static const char* skip_ws(const char* p)
{
    while (*p && isspace((unsigned char)*p))
        p++;
    return p;
}

// Skips one JSON value of text that passed the strict check; returns the position after it.
static const char* skip_value(const char* p)
{
    p = skip_ws(p);
    if (*p == '"') {
        for (p++; *p && *p != '"'; p++)
            if (*p == '\\' && p[1])
                p++;
        return *p ? p + 1 : p;
    }
    if (*p == '{' || *p == '[') {
        int depth = 0;
        bool in_str = false;
        for (; *p; p++) {
            if (in_str) {
                if (*p == '\\' && p[1])
                    p++;
                else if (*p == '"')
                    in_str = false;
                continue;
            }
            if (*p == '"')
                in_str = true;
            else if (*p == '{' || *p == '[')
                depth++;
            else if ((*p == '}' || *p == ']') && --depth == 0)
                return p + 1;
        }
        return p;
    }
    while (*p && *p != ',' && *p != '}' && *p != ']' && !isspace((unsigned char)*p))
        p++;
    return p;
}

// The value of a member of the object that starts at obj ('{'), looked up among its own members
// only, never inside nested values.
static const char* member_of(const char* obj, const char* key)
{
    const char* p = skip_ws(obj + 1);
    while (*p == '"') {
        const char* kstart = p + 1;
        const char* kend = skip_value(p) - 1;
        p = skip_ws(kend + 1);
        if (*p != ':')
            return nullptr;
        const char* v = skip_ws(p + 1);
        if ((size_t)(kend - kstart) == strlen(key) && memcmp(kstart, key, strlen(key)) == 0)
            return v;
        p = skip_ws(skip_value(v));
        if (*p != ',')
            return nullptr;
        p = skip_ws(p + 1);
    }
    return nullptr;
}

// A copy of the manifest in which the value of one top-level member (an object or an array) is
// blanked, so that the scalar readers cannot find keys of its nested objects.
static char* blank_member(const char* text, const char* key)
{
    char* copy = strdup(text);
    if (!copy)
        return nullptr;
    const char* top = skip_ws(copy);
    const char* v = *top == '{' ? member_of(top, key) : nullptr;
    if (v && (*v == '{' || *v == '[')) {
        const char* end = skip_value(v);
        memset(copy + (v - copy), ' ', (size_t)(end - v));
    }
    return copy;
}

// The value of a top-level member of the manifest.
static const char* top_member(const char* text, const char* key)
{
    const char* top = skip_ws(text);
    return *top == '{' ? member_of(top, key) : nullptr;
}

const char* bv_msg_no_build(void)
{
    return bv_msg("no hay versión para esta plataforma", "no build for this platform");
}

int bv_is_no_build(const char* err)
{
    return err && (strcmp(err, "no hay versión para esta plataforma") == 0 ||
                   strcmp(err, "no build for this platform") == 0);
}

int bv_parse_game_manifest(const char* text, BvGameManifest* out, char* err, size_t err_size)
{
    memset(out, 0, sizeof *out);
    char* flat = blank_member(text, "platforms");
    if (!flat) {
        set_msg(err, err_size, bv_msg("latest.json incompleto", "incomplete latest.json"), nullptr);
        return 0;
    }
    bv_json_string(flat, "version", out->version, sizeof out->version);
    read_notes(flat, out->notes, sizeof out->notes);
    free(flat);
    // A version is written into version.json and desktop entries: only a.b.c is accepted.
    if (!bv_version_valid(out->version)) {
        set_msg(err, err_size, bv_msg("latest.json incompleto", "incomplete latest.json"), nullptr);
        return 0;
    }
    // The package of this platform comes only from its own platform entry; the Windows entry and
    // the top-level keys describe other builds and are never used.
    const char* plat = top_member(text, "platforms");
    const char* entry = plat && *plat == '{' ? member_of(plat, BV_PLATFORM_KEY) : nullptr;
    if (!entry || *entry != '{') {
        set_msg(err, err_size, bv_msg_no_build(), nullptr);
        return 0;
    }
    const char* close = strchr(entry, '}');
    std::string piece(entry, close ? (size_t)(close - entry + 1) : strlen(entry));
    bv_json_string(piece.c_str(), "url", out->url, sizeof out->url);
    bv_json_string(piece.c_str(), "sha256", out->sha256, sizeof out->sha256);
    out->size = (int64_t)bv_json_number(piece.c_str(), "size");
    if (!out->url[0] || !bv_hex64_valid(out->sha256) || out->size <= 0) {
        set_msg(err, err_size, bv_msg("latest.json incompleto", "incomplete latest.json"), nullptr);
        return 0;
    }
    lower_hex(out->sha256);
    return 1;
}

int bv_fetch_game_manifest(BvGameManifest* out, char* err, size_t err_size)
{
    memset(out, 0, sizeof *out);
    char* text = fetch_signed("latest.json", nullptr, err, err_size);
    if (!text)
        return 0;
    int r = bv_parse_game_manifest(text, out, err, err_size);
    free(text);
    return r;
}

int bv_parse_pack_manifest(const char* text, BvPackManifest* out, char* err, size_t err_size)
{
    memset(out, 0, sizeof *out);
    char* flat = blank_member(text, "parts");
    if (!flat) {
        set_msg(err, err_size, bv_msg("pack.json incompleto", "incomplete pack.json"), nullptr);
        return 0;
    }
    out->version = (int32_t)bv_json_number(flat, "version");
    bv_json_string(flat, "file", out->file, sizeof out->file);
    bv_json_string(flat, "sha256", out->sha256, sizeof out->sha256);
    bv_json_string(flat, "min_game", out->min_game, sizeof out->min_game);
    out->size = (int64_t)bv_json_number(flat, "size");
    read_notes(flat, out->notes, sizeof out->notes);
    free(flat);

    bool bad = false;
    int64_t sum = 0;
    const char* parts = top_member(text, "parts");
    if (parts && *parts == '[') {
        int depth = 0;
        const char* end = parts;
        for (; *end; end++) {
            if (*end == '[')
                depth++;
            else if (*end == ']' && --depth == 0)
                break;
        }
        const char* p = strchr(parts, '{');
        while (p && p < end && out->part_count < BV_MAX_PARTS) {
            const char* q = strchr(p, '}');
            if (!q || q >= end)
                break;
            std::string piece(p, (size_t)(q - p + 1));
            bv_download_part* part = &out->parts[out->part_count++];
            bv_json_string(piece.c_str(), "url", part->url, sizeof part->url);
            bv_json_string(piece.c_str(), "sha256", part->sha256, sizeof part->sha256);
            part->size = (int64_t)bv_json_number(piece.c_str(), "size");
            // A negative size (a huge number in the text) could cancel out in the sum.
            if (!part->url[0] || part->size <= 0 || !bv_hex64_valid(part->sha256))
                bad = true;
            else
                lower_hex(part->sha256);
            // Sizes whose sum overflows could wrap round to the pack's size.
            if (__builtin_add_overflow(sum, part->size, &sum))
                bad = true;
            p = strchr(q, '{');
        }
    } else {
        const char* urls = top_member(text, "urls");
        if (urls && *urls == '[') {
            const char* quote = strchr(urls, '"');
            if (quote) {
                parse_string(quote + 1, out->parts[0].url, sizeof out->parts[0].url);
                out->parts[0].size = out->size;
                memcpy(out->parts[0].sha256, out->sha256, sizeof out->sha256);
                out->part_count = 1;
                sum = out->size;
                if (!out->parts[0].url[0])
                    bad = true;
            }
        }
    }
    if (out->version < 1 || out->part_count < 1 || bad || !bv_hex64_valid(out->sha256) || out->size <= 0 ||
        sum != out->size) {
        set_msg(err, err_size, bv_msg("pack.json incompleto", "incomplete pack.json"), nullptr);
        return 0;
    }
    lower_hex(out->sha256);
    for (int i = 0; i < out->part_count; i++)
        lower_hex(out->parts[i].sha256);
    return 1;
}

int bv_fetch_pack_manifest(BvPackManifest* out, char* err, size_t err_size)
{
    memset(out, 0, sizeof *out);
    char* text = fetch_signed("pack.json", nullptr, err, err_size);
    if (!text)
        return 0;
    int r = bv_parse_pack_manifest(text, out, err, err_size);
    free(text);
    return r;
}
