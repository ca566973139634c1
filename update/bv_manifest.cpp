/*
 * Fetches the signed JSON manifests of the game and the pack and turns them into plain structs,
 * with the hashing, hex and signature helpers this takes. fetch_signed gets a text and its ".sig",
 * verifies the ECDSA P-256 signature over the exact bytes received, and lets the JSON be read
 * after that. The two parsers then copy members through typed getters that give empty text or 0
 * for whatever is missing or of the wrong type, and judge the result at the end. They check no
 * signature themselves, and after a 0 the struct may be half filled and must not be used.
 */
#include "update/bv_manifest.h"

#include <mbedtls/bignum.h>
#include <mbedtls/ecdsa.h>
#include <mbedtls/ecp.h>
#include <mbedtls/sha256.h>
#include <jansson.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/fs/bv_fs.h"
#include "platform/sha/bv_sha256.h"
#include "update/bv_http.h"
#include "update/bv_net.h"

// The publishing side holds the private half; only the public point is built in.
const uint8_t BV_UPDATE_KEY_X[32] = {
    0x39, 0x33, 0x5D, 0xE7, 0x11, 0xF1, 0x2E, 0x4D, 0x85, 0x91, 0x54, 0x0F, 0x3A, 0xA0, 0xD3, 0x0A,
    0xCC, 0xF3, 0x4D, 0x94, 0x47, 0xE2, 0x44, 0x34, 0x83, 0x28, 0xB9, 0xDB, 0x94, 0x0E, 0xDD, 0xF7,
};
// Each coordinate is 32 bytes with the most significant first, the order in which
// bv_ecdsa_p256_verify copies them into its point.
const uint8_t BV_UPDATE_KEY_Y[32] = {
    0x02, 0xFF, 0x84, 0xC3, 0x31, 0xEC, 0x52, 0xE6, 0x1E, 0xAB, 0x70, 0xBD, 0x71, 0x79, 0x34, 0x94,
    0x18, 0x37, 0xEB, 0xA1, 0x84, 0x67, 0x71, 0xF0, 0xDA, 0x01, 0x2E, 0x7B, 0x05, 0xA5, 0x2E, 0x50,
};

// The terminator also gives -1, and bv_hex64_valid relies on that to stop at the end of a short
// string.
static int hexval(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

#ifdef BV_TEST_BUILD
static bool g_test_key_set;
static uint8_t g_test_key[64];

// A null x or y takes the test key away again, so the environment's key or the built-in one
// applies.
void bv_net_use_test_key(const uint8_t *x, const uint8_t *y) {
    g_test_key_set = x && y;
    if (g_test_key_set) {
        memcpy(g_test_key, x, 32);
        memcpy(g_test_key + 32, y, 32);
    }
}

static bool env_test_key(uint8_t key[64]) {
    const char *e = getenv("BV_TEST_UPDATE_KEY");
    // 128 digits are 64 bytes: X in the first 32, Y in the rest.
    if (!e || strlen(e) != 128) return false;
    for (int i = 0; i < 64; i++) {
        int hi = hexval(e[2 * i]), lo = hexval(e[2 * i + 1]);
        // key may be partly written by now; current_key then overwrites all 64 bytes with the
        // built-in key.
        if (hi < 0 || lo < 0) return false;
        key[i] = (uint8_t)(hi * 16 + lo);
    }
    return true;
}
#endif

// The key manifests are checked against: the built-in one, or a test key in a test build.
static bool current_key(uint8_t key[64]) {
#ifdef BV_TEST_BUILD
    // A key set by a call wins over one from the environment.
    if (g_test_key_set) {
        memcpy(key, g_test_key, 64);
        return true;
    }
    if (env_test_key(key)) return true;
#endif
    // key is filled on each path; the result just says whether it is a test key.
    memcpy(key, BV_UPDATE_KEY_X, 32);
    memcpy(key + 32, BV_UPDATE_KEY_Y, 32);
    return false;
}

// A key is compiled in, so this does not depend on the build or its settings.
int bv_net_have_key(void) {
    return 1;
}

int bv_net_test_key(void) {
    uint8_t key[64];
    return current_key(key) ? 1 : 0;
}

// The handle form of the digest (a null handle when it could not be started) over the
// accelerated routines.
void bv_sha256_init(bv_sha256_ctx *ctx) {
    // The handle belongs to the caller until bv_sha256_final frees it, so a started digest has to
    // be finished even when its result is no longer wanted. No error is returned: a null handle is
    // skipped by the update and ends as a digest of zeros.
    bv_sha_ctx *c = (bv_sha_ctx *)malloc(sizeof(bv_sha_ctx));
    if (c) {
        bv_sha_init(c);
        if (c->mode == BV_SHA_MODE_FAILED) {
            free(c);
            c = nullptr;
        }
    }
    *ctx = c;
}

void bv_sha256_update(bv_sha256_ctx ctx, const void *data, size_t len) {
    if (!ctx || len == 0) return;
    bv_sha_update((bv_sha_ctx *)ctx, data, len);
}

void bv_sha256_final(bv_sha256_ctx *ctx, uint8_t digest[32]) {
    // Cleared first so that the digest is defined for a null handle too; the zeros are then the
    // one sign that hashing never started.
    memset(digest, 0, 32);
    bv_sha_ctx *c = (bv_sha_ctx *)*ctx;
    if (!c) return;
    bv_sha_final(c, digest);
    // The handle is set to null after the free, so a second final gives zeros and does not free
    // again.
    free(c);
    *ctx = nullptr;
}

void bv_sha256_hex(const uint8_t digest[32], char text[65]) {
    static const char d[] = "0123456789abcdef";
    for (int i = 0; i < 32; i++) {
        // The high half of the byte comes first: 0xA3 is written as "a3".
        text[2 * i] = d[digest[i] >> 4];
        text[2 * i + 1] = d[digest[i] & 15];
    }
    text[64] = 0;
}

void bv_sha256(const void *data, size_t len, uint8_t digest[32]) {
    bv_sha_digest(data, len, digest);
}

// Reads in pieces of 4 MiB, so memory use does not grow with the file, and progress and cancel are
// handled once per piece. Returns 0, with text untouched, when the file cannot be opened or read
// or the task is cancelled. task may be null.
int bv_sha256_file(const char *path, char text[65], BvTask *task) {
    int fd = bv_fs_open_regular(path);
    FILE *f = fd >= 0 ? fdopen(fd, "rb") : nullptr;
    if (!f) {
        // fdopen takes the descriptor over only when it succeeds; after that fclose closes it, but
        // here it is still ours.
        if (fd >= 0) close(fd);
        return 0;
    }
    const size_t chunk = 4u << 20;
    unsigned char *buf = (unsigned char *)malloc(chunk);
    bv_sha_ctx ctx;
    bv_sha_init(&ctx);
    bool ok = buf != nullptr;
    while (ok) {
        size_t n = fread(buf, 1, chunk, f);
        bv_sha_update(&ctx, buf, n);
        if (task && n) bv_task_add(task, (int64_t)n);
        if (task && bv_task_cancelled(task)) {
            ok = false;
            break;
        }
        // A short read means either the end or an error, and just the end counts as success. A
        // file of exactly 8 MiB takes a third read, which returns 0 bytes and ends the loop.
        if (n < chunk) {
            ok = feof(f) && !ferror(f);
            break;
        }
    }
    uint8_t digest[32];
    // Reached after a cancel or a failed read as well, so a context that was started is also
    // finished; ok keeps such a digest from being handed out.
    if (!bv_sha_final(&ctx, digest)) ok = false;
    free(buf);
    fclose(f);
    if (!ok) return 0;
    bv_sha256_hex(digest, text);
    return 1;
}

// Returns 1 for a valid signature and 0 for anything else, a failure inside the library included.
// sig holds r in its first 32 bytes and s in the last 32, both with the most significant byte
// first.
int bv_ecdsa_p256_verify(const uint8_t x[32], const uint8_t y[32], const void *data, size_t len,
                         const uint8_t sig[64]) {
    uint8_t hash[32];
    if (mbedtls_sha256_ret((const unsigned char *)data, len, hash, 0) != 0) return 0;
    uint8_t point[65];
    // 0x04 marks an uncompressed point: the whole of X and then Y follow, 65 bytes in all.
    point[0] = 0x04;
    memcpy(point + 1, x, 32);
    memcpy(point + 33, y, 32);
    mbedtls_ecp_group grp;
    mbedtls_ecp_point q;
    mbedtls_mpi r, s;
    // All four are initialised before the chain below, so they can be freed whichever step it
    // stops at.
    mbedtls_ecp_group_init(&grp);
    mbedtls_ecp_point_init(&q);
    mbedtls_mpi_init(&r);
    mbedtls_mpi_init(&s);
    // Each step needs the ones before it: the curve must be loaded to read the point, and the
    // point is checked to lie on the curve before it is used as a key.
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

// Takes the signature as 128 hex digits of either case. White space is skipped wherever it stands,
// so a line break at the end of the ".sig" text does no harm; any other character makes it
// invalid.
int bv_verify_signature(const void *data, size_t len, const char *sig_text) {
    if (!sig_text || !*sig_text) return 0;
    char digits[129];
    size_t n = 0;
    for (const char *p = sig_text; *p; p++) {
        if (isspace((unsigned char)*p)) continue;
        // A 129th digit is refused here, before it is stored, so a long text can never run past
        // the array.
        if (n == 128) return 0;
        digits[n++] = *p;
    }
    if (n != 128) return 0;
    uint8_t sig[64];
    for (int i = 0; i < 64; i++) {
        int hi = hexval(digits[2 * i]), lo = hexval(digits[2 * i + 1]);
        if (hi < 0 || lo < 0) return 0;
        sig[i] = (uint8_t)(hi * 16 + lo);
    }
    uint8_t key[64];
    // Whether this is a test key makes no difference to the check, so the result is not used.
    current_key(key);
    return bv_ecdsa_p256_verify(key, key + 32, data, len, sig);
}

static void set_msg(char *err, size_t size, const char *a, const char *b) {
    if (err && size) snprintf(err, size, "%s%s", a, b ? b : "");
}

// Declared ahead because fetch_signed calls it, while its body needs get_int, defined further
// down.
static int bv_manifest_schema(const char *text, size_t len);

// The caller frees the returned text. Null means that a fetch failed or a check refused the text,
// with the reason in err.
char *fetch_signed(const char *name, size_t *len_out, char *err, size_t err_size) {
    std::string url = std::string(bv_net_base()) + name;
    int64_t len = 0;
    char *text = bv_http_get_text(url.c_str(), &len, err, err_size);
    if (!text) return nullptr;
    std::string sig_url = url + ".sig";
    char *sig = bv_http_get_text(sig_url.c_str(), nullptr, err, err_size);
    if (!sig) {
        free(text);
        return nullptr;
    }
    // The signature covers the raw bytes, so a change of spacing alone breaks it. It is checked
    // before the JSON functions see the text, which keeps unsigned input away from them.
    int good = bv_verify_signature(text, (size_t)len, sig);
    free(sig);
    if (!good) {
        set_msg(err, err_size, name, bv_msg(": firma no válida", ": invalid signature"));
        free(text);
        return nullptr;
    }
    // A text that is not one clean object with distinct top-level keys, whose top-level "schema" is
    // not the integer 1, is not read at all.
    if (!bv_json_check_object(text, (size_t)len) || !bv_manifest_schema(text, (size_t)len)) {
        set_msg(err, err_size, name, bv_msg(": formato desconocido", ": unknown format"));
        free(text);
        return nullptr;
    }
    if (len_out) *len_out = (size_t)len;
    return text;
}

// The loop stops at the first character that is no digit, so a string of 63 digits fails at its
// terminator and nothing behind it is read. s[64] is looked at after 64 good digits, and refuses a
// longer string.
int bv_hex64_valid(const char *s) {
    if (!s) return 0;
    for (int i = 0; i < 64; i++)
        if (hexval(s[i]) < 0) return 0;
    return s[64] == 0;
}

// Digests are compared as lower-case text after the download.
static void lower_hex(char *s) {
    for (; *s; s++) *s = (char)tolower((unsigned char)*s);
}

// The manifests are read with jansson: only real members of the top-level object (or of the one
// object named) count, each only with the right type; a key inside a nested value, inside a string
// or in another member's place is never taken for one of them.
static json_t *load_object(const char *text) {
    // The caller releases the result with json_decref. A null comes back for null text, bad JSON
    // or a top level that is no object; the jansson calls and the getters accept it, so to the
    // parsers it looks like an object with no members.
    if (!text) return nullptr;
    json_error_t e;
    json_t *root = json_loadb(text, strlen(text), 0, &e);
    if (root && !json_is_object(root)) {
        json_decref(root);
        root = nullptr;
    }
    return root;
}

// Copies a string value (cut to the buffer at a character boundary, carriage returns left out);
// false, with out empty, when it is not a string.
static bool copy_text(const json_t *v, char *out, size_t size) {
    if (size) out[0] = 0;
    if (!json_is_string(v) || size == 0) return false;
    const char *s = json_string_value(v);
    size_t len = json_string_length(v), n = 0;
    for (size_t i = 0; i < len && n + 1 < size; i++) {
        if (s[i] == '\r') continue;
        out[n++] = s[i];
    }
    // A multi-byte character cut in two is dropped whole.
    if (n < len) {
        // Steps back over continuation bytes to the lead byte and compares the length it announces
        // with the bytes present. "a€" is 4 bytes; a buffer of 4 takes 3 of them, the lead then
        // announces 3 bytes where 2 are there, so n falls to 1 and "a" remains. A complete last
        // character stays.
        size_t k = n;
        while (k > 0 && ((unsigned char)out[k - 1] & 0xC0) == 0x80) k--;
        if (k > 0 && ((unsigned char)out[k - 1] & 0x80)) {
            unsigned char lead = (unsigned char)out[k - 1];
            size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            if (n - (k - 1) < need) n = k - 1;
        }
    }
    out[n] = 0;
    return true;
}

// A string member of the object, as copy_text.
static bool get_text(const json_t *obj, const char *key, char *out, size_t size) {
    return copy_text(obj ? json_object_get(obj, key) : nullptr, out, size);
}

// An integer member within [lo, hi]; anything else (missing, another type, a fraction, out of range)
// gives 0, which every reader treats as missing.
static int64_t get_int(const json_t *obj, const char *key, int64_t lo, int64_t hi) {
    // Callers that need a value pass 1 as lo, so the 0 for a missing one can never be a valid
    // number.
    const json_t *v = obj ? json_object_get(obj, key) : nullptr;
    if (!json_is_integer(v)) return 0;
    json_int_t x = json_integer_value(v);
    return x < lo || x > hi ? 0 : (int64_t)x;
}

static void read_notes(const json_t *obj, char *out, size_t size) {
    // Spanish notes are used when bv_net_es is set and they are not empty. Otherwise the English
    // ones replace whatever was copied, and may be empty too: no parser requires notes.
    if (bv_net_es && get_text(obj, "notes_es", out, size) && out[0]) return;
    get_text(obj, "notes_en", out, size);
}

static int bv_manifest_schema(const char *text, size_t len) {
    if (!text) return 0;
    json_error_t e;
    json_t *root = json_loadb(text, len, 0, &e);
    // The number must be written as an integer: jansson reads 1.0 as a real and "1" as a string,
    // and both give 0 here.
    int64_t schema = json_is_object(root) ? get_int(root, "schema", INT64_MIN, INT64_MAX) : 0;
    json_decref(root);
    return schema == 1 ? 1 : 0;
}

const char *bv_msg_no_build(void) {
    return bv_msg("no hay versión para esta plataforma", "no build for this platform");
}

// Compares with both wordings, so it works whichever language the message was made in. The texts
// must stay the same as those in bv_msg_no_build, or the case is no longer recognised.
int bv_is_no_build(const char *err) {
    return err && (strcmp(err, "no hay versión para esta plataforma") == 0 ||
                   strcmp(err, "no build for this platform") == 0);
}

// Returns 1 when the version is valid and this platform's entry has a url, a 64-digit hash and a
// positive size. An absent platform gets a message of its own, which bv_is_no_build recognises;
// other failures report an incomplete file.
int bv_parse_game_manifest(const char *text, BvGameManifest *out, char *err, size_t err_size) {
    memset(out, 0, sizeof *out);
    json_t *root = load_object(text);
    get_text(root, "version", out->version, sizeof out->version);
    read_notes(root, out->notes, sizeof out->notes);
    // A version is written into version.json and desktop entries: only a.b.c is accepted.
    if (!bv_version_valid(out->version)) {
        json_decref(root);
        set_msg(err, err_size, bv_msg("latest.json incompleto", "incomplete latest.json"), nullptr);
        return 0;
    }
    // The package of this platform comes only from its own platform entry; the Windows entry and
    // the top-level keys describe other builds and are never used.
    const json_t *plat = json_object_get(root, "platforms");
    const json_t *entry = json_is_object(plat) ? json_object_get(plat, BV_PLATFORM_KEY) : nullptr;
    if (!json_is_object(entry)) {
        json_decref(root);
        set_msg(err, err_size, bv_msg_no_build(), nullptr);
        return 0;
    }
    get_text(entry, "url", out->url, sizeof out->url);
    get_text(entry, "sha256", out->sha256, sizeof out->sha256);
    out->size = get_int(entry, "size", 1, INT64_MAX);
    // plat and entry are borrowed from root and end with it, so this comes after the last value
    // has been copied out.
    json_decref(root);
    if (!out->url[0] || !bv_hex64_valid(out->sha256) || out->size <= 0) {
        set_msg(err, err_size, bv_msg("latest.json incompleto", "incomplete latest.json"), nullptr);
        return 0;
    }
    lower_hex(out->sha256);
    return 1;
}

int bv_fetch_game_manifest(BvGameManifest *out, char *err, size_t err_size) {
    memset(out, 0, sizeof *out);
    char *text = fetch_signed("latest.json", nullptr, err, err_size);
    if (!text) return 0;
    int r = bv_parse_game_manifest(text, out, err, err_size);
    free(text);
    return r;
}

// Accepts two layouts: a "parts" array, or else "urls", whose first string becomes a single part.
// An array in "parts" wins even when it is empty, and the manifest is then refused for having no
// part. min_game and the notes are optional.
int bv_parse_pack_manifest(const char *text, BvPackManifest *out, char *err, size_t err_size) {
    memset(out, 0, sizeof *out);
    json_t *root = load_object(text);
    // The range is checked in 64 bits first, so the cast cannot change the value.
    out->version = (int32_t)get_int(root, "version", 1, INT32_MAX);
    get_text(root, "file", out->file, sizeof out->file);
    get_text(root, "sha256", out->sha256, sizeof out->sha256);
    get_text(root, "min_game", out->min_game, sizeof out->min_game);
    out->size = get_int(root, "size", 1, INT64_MAX);
    read_notes(root, out->notes, sizeof out->notes);

    bool bad = false;
    int64_t sum = 0;
    const json_t *parts = json_object_get(root, "parts");
    if (json_is_array(parts)) {
        // Each object of the array is one part, in order; other values in it are no parts.
        for (size_t i = 0; i < json_array_size(parts) && out->part_count < BV_MAX_PARTS; i++) {
            // Objects beyond BV_MAX_PARTS are not read and add nothing to the sum.
            const json_t *o = json_array_get(parts, i);
            if (!json_is_object(o)) continue;
            bv_download_part *part = &out->parts[out->part_count++];
            get_text(o, "url", part->url, sizeof part->url);
            get_text(o, "sha256", part->sha256, sizeof part->sha256);
            part->size = get_int(o, "size", 1, INT64_MAX);
            // Noted and not returned at once, so that root is released in one place below.
            if (!part->url[0] || part->size <= 0 || !bv_hex64_valid(part->sha256)) bad = true;
            // Sizes whose sum overflows could wrap round to the pack's size.
            if (__builtin_add_overflow(sum, part->size, &sum)) bad = true;
        }
    } else {
        const json_t *urls = json_object_get(root, "urls");
        // Stops at the first string, even an empty one, which makes the manifest bad. That one
        // part is the whole pack, so it takes the pack's own size and hash, and the sum agrees by
        // construction.
        for (size_t i = 0; json_is_array(urls) && i < json_array_size(urls); i++) {
            const json_t *u = json_array_get(urls, i);
            if (!json_is_string(u)) continue;
            copy_text(u, out->parts[0].url, sizeof out->parts[0].url);
            out->parts[0].size = out->size;
            memcpy(out->parts[0].sha256, out->sha256, sizeof out->sha256);
            out->part_count = 1;
            sum = out->size;
            if (!out->parts[0].url[0]) bad = true;
            break;
        }
    }
    json_decref(root);
    // The parts must make up the file exactly: with parts of 100 and 50 bytes, a size other than
    // 150 is refused.
    if (out->version < 1 || out->part_count < 1 || bad || !bv_hex64_valid(out->sha256) || out->size <= 0 ||
        sum != out->size) {
        set_msg(err, err_size, bv_msg("pack.json incompleto", "incomplete pack.json"), nullptr);
        return 0;
    }
    lower_hex(out->sha256);
    // The hashes have passed the digit check by now, so lowering the case is all it takes to bring
    // them to the form bv_sha256_hex writes.
    for (int i = 0; i < out->part_count; i++) lower_hex(out->parts[i].sha256);
    return 1;
}

int bv_fetch_pack_manifest(BvPackManifest *out, char *err, size_t err_size) {
    memset(out, 0, sizeof *out);
    char *text = fetch_signed("pack.json", nullptr, err, err_size);
    if (!text) return 0;
    int r = bv_parse_pack_manifest(text, out, err, err_size);
    free(text);
    return r;
}
