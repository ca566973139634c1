// Signed manifests of the game build and the HD pack, and the SHA-256 routines.
#pragma once
#include <cstddef>
#include <cstdint>

#include "update/bv_task.h"

#define BV_MAX_PARTS 64
// The platform key of this build's game package inside "platforms".
#define BV_PLATFORM_KEY "linux64"

struct bv_download_part {
    char url[1024];
    int64_t size;
    char sha256[65];
};

struct BvGameManifest {
    char version[32];
    char url[1024];
    int64_t size;
    char sha256[65];
    char notes[4096];
};

struct BvPackManifest {
    int32_t version;
    char file[128];
    int64_t size;
    char sha256[65];
    char min_game[32];
    char notes[4096];
    int32_t part_count;
    bv_download_part parts[BV_MAX_PARTS];
};

// Public key of the manifest signatures (big-endian P-256 coordinates).
extern const uint8_t BV_UPDATE_KEY_X[32];
extern const uint8_t BV_UPDATE_KEY_Y[32];

int bv_fetch_game_manifest(BvGameManifest *out, char *err, size_t err_size);
int bv_fetch_pack_manifest(BvPackManifest *out, char *err, size_t err_size);
char *fetch_signed(const char *name, size_t *len_out, char *err, size_t err_size);
int bv_verify_signature(const void *data, size_t len, const char *sig_text);
int bv_ecdsa_p256_verify(const uint8_t x[32], const uint8_t y[32], const void *data, size_t len,
                         const uint8_t sig[64]);
// The message of a game manifest that is valid but has no build for this platform: then no
// update is offered.
const char *bv_msg_no_build(void);
int bv_is_no_build(const char *err);

// Reads a game or pack manifest out of text that already passed fetch_signed (the network step is
// left out); same checks and messages.
int bv_parse_game_manifest(const char *text, BvGameManifest *out, char *err, size_t err_size);
int bv_parse_pack_manifest(const char *text, BvPackManifest *out, char *err, size_t err_size);
// Exactly 64 hexadecimal digits, either case.
int bv_hex64_valid(const char *s);

typedef void *bv_sha256_ctx;
void bv_sha256_init(bv_sha256_ctx *ctx);
void bv_sha256_update(bv_sha256_ctx ctx, const void *data, size_t len);
void bv_sha256_final(bv_sha256_ctx *ctx, uint8_t digest[32]);
void bv_sha256_hex(const uint8_t digest[32], char text[65]);
void bv_sha256(const void *data, size_t len, uint8_t digest[32]);
int bv_sha256_file(const char *path, char text[65], BvTask *task);

#ifdef BV_TEST_BUILD
// Test builds only: verify manifests with this key instead of the built-in one (null restores it).
// The environment variable BV_TEST_UPDATE_KEY (128 hex digits, x then y) does the same for
// programs started by tests.
void bv_net_use_test_key(const uint8_t *x, const uint8_t *y);
#endif
