// The SHA-256 of the download checks, on both paths, against the published vectors and against
// mbedTLS called directly.
#include <gtest/gtest.h>
#include <mbedtls/sha256.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/sha/bv_sha256.h"

namespace {

enum Path { kNi, kFallback };

std::string hex(const uint8_t d[32]) {
    static const char x[] = "0123456789abcdef";
    std::string s;
    for (int i = 0; i < 32; i++) {
        s += x[d[i] >> 4];
        s += x[d[i] & 15];
    }
    return s;
}

std::vector<uint8_t> noise(size_t n, uint64_t seed) {
    std::vector<uint8_t> v(n);
    uint64_t x = seed * 0x9E3779B97F4A7C15ull + 1;
    for (size_t i = 0; i < n; i++) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        v[i] = (uint8_t)(x >> 24);
    }
    return v;
}

std::string reference(const uint8_t *p, size_t n) {
    uint8_t d[32];
    EXPECT_EQ(mbedtls_sha256_ret(p, n, d, 0), 0);
    return hex(d);
}

// Digest of data fed in pieces of the given sizes (cycled), the last piece whatever is left.
std::string pieces(const uint8_t *p, size_t n, const std::vector<size_t> &sizes) {
    bv_sha_ctx c;
    bv_sha_init(&c);
    size_t at = 0;
    for (size_t i = 0; at < n; i++) {
        size_t k = sizes[i % sizes.size()];
        if (k > n - at) k = n - at;
        bv_sha_update(&c, p + at, k);
        at += k;
    }
    uint8_t d[32];
    EXPECT_EQ(bv_sha_final(&c, d), 1);
    return hex(d);
}

class ShaTest : public ::testing::TestWithParam<Path> {
protected:
    void SetUp() override {
        if (GetParam() == kNi) {
            if (!bv_sha_accelerated())
                GTEST_SKIP() << "this processor has no SHA instructions; only the mbedTLS path is tested";
            bv_sha_force_fallback(0);
        } else {
            bv_sha_force_fallback(1);
        }
        ASSERT_STREQ(bv_sha_path_name(), GetParam() == kNi ? "sha-ni" : "mbedtls");
    }
    void TearDown() override { bv_sha_force_fallback(0); }
};

TEST_P(ShaTest, PublishedVectors) {
    struct Case {
        std::string data;
        const char *digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.data.size());
        uint8_t d[32];
        ASSERT_EQ(bv_sha_digest(c.data.data(), c.data.size(), d), 1);
        EXPECT_EQ(hex(d), c.digest);
        const uint8_t *p = (const uint8_t *)c.data.data();
        // Byte by byte, and in pieces that straddle block edges.
        EXPECT_EQ(pieces(p, c.data.size(), {1}), c.digest);
        EXPECT_EQ(pieces(p, c.data.size(), {63, 2, 64, 129}), c.digest);
    }
}

// Every length around the padding edges (55/56/64 bytes and their multiples), each cut at the
// split points of the table, against mbedTLS called directly.
TEST_P(ShaTest, LengthsAndSplitsMatchMbedtls) {
    const std::vector<uint8_t> data = noise(201, 7);
    const std::vector<std::vector<size_t>> splits = {
        {1000}, {1}, {3}, {55}, {56}, {63}, {64}, {65}, {0, 7, 0, 120}, {127, 1},
    };
    for (size_t n = 0; n <= 200; n++) {
        const std::string want = reference(data.data(), n);
        for (const auto &s : splits)
            ASSERT_EQ(pieces(data.data(), n, s), want) << "length " << n << " first piece " << s[0];
        // One cut anywhere.
        for (size_t cut = 0; cut <= n; cut++) {
            bv_sha_ctx c;
            bv_sha_init(&c);
            bv_sha_update(&c, data.data(), cut);
            bv_sha_update(&c, data.data() + cut, n - cut);
            uint8_t d[32];
            ASSERT_EQ(bv_sha_final(&c, d), 1);
            ASSERT_EQ(hex(d), want) << "length " << n << " cut " << cut;
        }
    }
}

// Long input at every alignment of the source pointer (the instruction path loads unaligned).
TEST_P(ShaTest, LongUnalignedInput) {
    const std::vector<uint8_t> data = noise((3 << 20) + 16, 11);
    for (size_t off = 0; off < 16; off += 5) {
        const size_t n = (3 << 20) - off * 3;
        uint8_t d[32];
        ASSERT_EQ(bv_sha_digest(data.data() + off, n, d), 1);
        EXPECT_EQ(hex(d), reference(data.data() + off, n)) << "offset " << off;
    }
}

// A finished context is wiped: finishing it again gives no digest.
TEST_P(ShaTest, FinalWipesTheContext) {
    bv_sha_ctx c;
    bv_sha_init(&c);
    bv_sha_update(&c, "abc", 3);
    uint8_t d[32];
    ASSERT_EQ(bv_sha_final(&c, d), 1);
    EXPECT_EQ(bv_sha_final(&c, d), 0);
    for (int i = 0; i < 32; i++) EXPECT_EQ(d[i], 0);
    bv_sha_update(&c, "abc", 3);
    EXPECT_EQ(bv_sha_final(&c, d), 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, ShaTest, ::testing::Values(kNi, kFallback),
                         [](const ::testing::TestParamInfo<Path> &i) {
                             return std::string(i.param == kNi ? "ShaNi" : "Mbedtls");
                         });

// A digest keeps the path it started on when the choice changes midway, and the forced fallback
// gives the same digest as the instructions.
TEST(ShaPaths, ChoiceIsFixedAtInit) {
    const std::vector<uint8_t> data = noise(100000, 3);
    const std::string want = reference(data.data(), data.size());
    const bool fast = bv_sha_accelerated() == 1;
    bv_sha_ctx c;
    bv_sha_init(&c);
    EXPECT_EQ(c.mode, fast ? BV_SHA_MODE_NI : BV_SHA_MODE_MBEDTLS);
    bv_sha_update(&c, data.data(), 777);
    bv_sha_force_fallback(1);
    EXPECT_EQ(bv_sha_accelerated(), 0);
    bv_sha_ctx f;
    bv_sha_init(&f);
    EXPECT_EQ(f.mode, BV_SHA_MODE_MBEDTLS);
    bv_sha_update(&c, data.data() + 777, data.size() - 777);
    bv_sha_update(&f, data.data(), data.size());
    bv_sha_force_fallback(0);
    uint8_t d[32];
    ASSERT_EQ(bv_sha_final(&c, d), 1);
    EXPECT_EQ(hex(d), want);
    ASSERT_EQ(bv_sha_final(&f, d), 1);
    EXPECT_EQ(hex(d), want);
    EXPECT_EQ(bv_sha_accelerated() == 1, fast);
}

}  // namespace
