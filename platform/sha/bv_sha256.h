// SHA-256 for the update client's download checks: the processor's SHA instructions where the
// processor has them (checked at run time), mbedTLS otherwise. Both give the standard digest.
#pragma once
#include <cstddef>
#include <cstdint>

#include <mbedtls/sha256.h>

// One running digest. A plain record: keep it on the stack, no clean-up beyond bv_sha_final.
struct bv_sha_ctx {
    uint32_t h[8];              // chaining value (instruction path)
    uint64_t bytes;             // message length so far (instruction path)
    uint8_t buf[64];            // partial block (instruction path)
    uint32_t fill;              // bytes held in buf
    int32_t mode;               // BV_SHA_MODE_*
    mbedtls_sha256_context mb;  // fallback path
};

#define BV_SHA_MODE_FAILED  -1
#define BV_SHA_MODE_MBEDTLS 0
#define BV_SHA_MODE_NI      1

// Starts a digest; the path is chosen here and kept until bv_sha_final.
void bv_sha_init(bv_sha_ctx *ctx);
// Adds len bytes (data may be null when len is 0).
void bv_sha_update(bv_sha_ctx *ctx, const void *data, size_t len);
// Writes the 32-byte digest and wipes the context; 1 on success, 0 (digest zeroed) when the
// digest could not be made. bv_sha_init again before reusing ctx.
int bv_sha_final(bv_sha_ctx *ctx, uint8_t digest[32]);
// The whole digest of one buffer; 1 on success, 0 (digest zeroed) on failure.
int bv_sha_digest(const void *data, size_t len, uint8_t digest[32]);

// 1 when new digests use the processor's SHA instructions.
int bv_sha_accelerated(void);
// Name of the path new digests use ("sha-ni" or "mbedtls"), for logs and benchmarks.
const char *bv_sha_path_name(void);
// Test hook: on nonzero, digests started afterwards use mbedTLS even where the instructions
// exist; zero restores the automatic choice.
void bv_sha_force_fallback(int on);
