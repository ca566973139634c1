#include "platform/sha/bv_sha256.h"

#include <mbedtls/platform_util.h>

#include <atomic>
#include <cstring>

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#define BV_SHA_HAVE_NI 1
#else
#define BV_SHA_HAVE_NI 0
#endif

namespace {

std::atomic<int> g_force_fallback{0};

const uint32_t kInitial[8] = {
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19,
};

#if BV_SHA_HAVE_NI
alignas(16) const uint32_t kRound[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// SHA, SSSE3 (byte shuffle) and SSE4.1 (word blend) are all needed; asked of the processor once.
bool cpu_has_sha_ni() {
    unsigned a, b, c, d;
    if (__get_cpuid_max(0, nullptr) < 7) return false;
    if (!__get_cpuid(1, &a, &b, &c, &d)) return false;
    if (!(c & bit_SSSE3) || !(c & bit_SSE4_1)) return false;
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return false;
    return (b & (1u << 29)) != 0;
}

// The instruction state is two registers: A,B,E,F (A in the top lane) and C,D,G,H (C on top).
// Each round pair takes the next two message words already added to their constants in the low
// lanes of its third operand and returns the new A,B,E,F; the old A,B,E,F becomes C,D,G,H.
__attribute__((target("sha,sse4.1,ssse3"))) void compress_ni(uint32_t h[8], const uint8_t *p, size_t blocks) {
    // Message words are big-endian: reverse the bytes of each 32-bit lane.
    const __m128i swap = _mm_set_epi64x(0x0c0d0e0f08090a0bll, 0x0405060700010203ll);
    __m128i abcd = _mm_loadu_si128((const __m128i *)&h[0]);  // lanes A B C D (low to high)
    __m128i efgh = _mm_loadu_si128((const __m128i *)&h[4]);  // lanes E F G H
    __m128i badc = _mm_shuffle_epi32(abcd, 0xB1);            // B A D C
    __m128i hgfe = _mm_shuffle_epi32(efgh, 0x1B);            // H G F E
    __m128i abef = _mm_alignr_epi8(badc, hgfe, 8);           // F E B A
    __m128i cdgh = _mm_blend_epi16(hgfe, badc, 0xF0);        // H G D C

    for (; blocks; blocks--, p += 64) {
        const __m128i abef0 = abef, cdgh0 = cdgh;
        __m128i w[4];
        for (int i = 0; i < 4; i++)
            w[i] = _mm_shuffle_epi8(_mm_loadu_si128((const __m128i *)(p + 16 * i)), swap);
            // Sixteen groups of four rounds; w holds the last sixteen message words, w[g % 4]
            // the group's own four.
#pragma GCC unroll 16
        for (int g = 0; g < 16; g++) {
            __m128i &cur = w[g & 3];
            if (g >= 4) {
                // W[t] = s1(W[t-2]) + W[t-7] + s0(W[t-15]) + W[t-16] for four words at once:
                // cur still holds W[t-16..t-13] here.
                const __m128i &m1 = w[(g + 1) & 3];  // W[t-12..t-9]
                const __m128i &m2 = w[(g + 2) & 3];  // W[t-8..t-5]
                const __m128i &m3 = w[(g + 3) & 3];  // W[t-4..t-1]
                __m128i t = _mm_sha256msg1_epu32(cur, m1);
                t = _mm_add_epi32(t, _mm_alignr_epi8(m3, m2, 4));  // W[t-7..t-4]
                cur = _mm_sha256msg2_epu32(t, m3);
            }
            __m128i wk = _mm_add_epi32(cur, _mm_load_si128((const __m128i *)&kRound[4 * g]));
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, wk);
            wk = _mm_shuffle_epi32(wk, 0x0E);
            abef = _mm_sha256rnds2_epu32(abef, cdgh, wk);
        }
        abef = _mm_add_epi32(abef, abef0);
        cdgh = _mm_add_epi32(cdgh, cdgh0);
    }

    __m128i abfe = _mm_shuffle_epi32(abef, 0x1B);                           // A B E F
    __m128i ghcd = _mm_shuffle_epi32(cdgh, 0xB1);                           // G H C D
    _mm_storeu_si128((__m128i *)&h[0], _mm_blend_epi16(abfe, ghcd, 0xF0));  // A B C D
    _mm_storeu_si128((__m128i *)&h[4], _mm_alignr_epi8(ghcd, abfe, 8));     // E F G H
}
#endif

bool have_ni() {
#if BV_SHA_HAVE_NI
    static const bool has = cpu_has_sha_ni();
    return has;
#else
    return false;
#endif
}

bool use_ni() {
    return have_ni() && !g_force_fallback.load(std::memory_order_relaxed);
}

void ni_update(bv_sha_ctx *ctx, const uint8_t *p, size_t len) {
#if BV_SHA_HAVE_NI
    ctx->bytes += len;
    if (ctx->fill) {
        size_t take = 64 - ctx->fill < len ? 64 - ctx->fill : len;
        memcpy(ctx->buf + ctx->fill, p, take);
        ctx->fill += (uint32_t)take;
        p += take;
        len -= take;
        if (ctx->fill < 64) return;
        compress_ni(ctx->h, ctx->buf, 1);
        ctx->fill = 0;
    }
    if (len >= 64) {
        compress_ni(ctx->h, p, len / 64);
        p += len & ~(size_t)63;
        len &= 63;
    }
    if (len) {
        memcpy(ctx->buf, p, len);
        ctx->fill = (uint32_t)len;
    }
#else
    (void)ctx, (void)p, (void)len;
#endif
}

void ni_final(bv_sha_ctx *ctx, uint8_t digest[32]) {
#if BV_SHA_HAVE_NI
    // Padding: a one bit, zeros up to 56 bytes into a block, then the length in bits (big-endian).
    uint64_t bits = ctx->bytes * 8;
    uint8_t tail[128] = {0};
    memcpy(tail, ctx->buf, ctx->fill);
    tail[ctx->fill] = 0x80;
    size_t n = ctx->fill < 56 ? 64 : 128;
    for (int i = 0; i < 8; i++) tail[n - 1 - i] = (uint8_t)(bits >> (8 * i));
    compress_ni(ctx->h, tail, n / 64);
    for (int i = 0; i < 8; i++) {
        digest[4 * i] = (uint8_t)(ctx->h[i] >> 24);
        digest[4 * i + 1] = (uint8_t)(ctx->h[i] >> 16);
        digest[4 * i + 2] = (uint8_t)(ctx->h[i] >> 8);
        digest[4 * i + 3] = (uint8_t)ctx->h[i];
    }
#else
    (void)ctx;
    memset(digest, 0, 32);
#endif
}

}  // namespace

void bv_sha_init(bv_sha_ctx *ctx) {
    memset(ctx, 0, sizeof *ctx);
    if (use_ni()) {
        memcpy(ctx->h, kInitial, sizeof kInitial);
        ctx->mode = BV_SHA_MODE_NI;
        return;
    }
    mbedtls_sha256_init(&ctx->mb);
    ctx->mode = mbedtls_sha256_starts_ret(&ctx->mb, 0) == 0 ? BV_SHA_MODE_MBEDTLS : BV_SHA_MODE_FAILED;
}

void bv_sha_update(bv_sha_ctx *ctx, const void *data, size_t len) {
    if (len == 0) return;
    if (ctx->mode == BV_SHA_MODE_NI)
        ni_update(ctx, (const uint8_t *)data, len);
    else if (ctx->mode == BV_SHA_MODE_MBEDTLS &&
             mbedtls_sha256_update_ret(&ctx->mb, (const unsigned char *)data, len) != 0)
        ctx->mode = BV_SHA_MODE_FAILED;
}

int bv_sha_final(bv_sha_ctx *ctx, uint8_t digest[32]) {
    int ok = 0;
    if (ctx->mode == BV_SHA_MODE_NI) {
        ni_final(ctx, digest);
        ok = 1;
    } else if (ctx->mode == BV_SHA_MODE_MBEDTLS) {
        ok = mbedtls_sha256_finish_ret(&ctx->mb, digest) == 0;
    }
    if (!ok) memset(digest, 0, 32);
    if (ctx->mode != BV_SHA_MODE_NI) mbedtls_sha256_free(&ctx->mb);
    // The state says something about the data; leave none of it behind.
    mbedtls_platform_zeroize(ctx, sizeof *ctx);
    ctx->mode = BV_SHA_MODE_FAILED;
    return ok;
}

int bv_sha_digest(const void *data, size_t len, uint8_t digest[32]) {
    bv_sha_ctx ctx;
    bv_sha_init(&ctx);
    bv_sha_update(&ctx, data, len);
    return bv_sha_final(&ctx, digest);
}

int bv_sha_accelerated(void) {
    return use_ni() ? 1 : 0;
}

const char *bv_sha_path_name(void) {
    return use_ni() ? "sha-ni" : "mbedtls";
}

void bv_sha_force_fallback(int on) {
    g_force_fallback.store(on ? 1 : 0, std::memory_order_relaxed);
}
