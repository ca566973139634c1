// Built from the update client's sources without the test-build switch: no test key is ever
// accepted, whatever the environment says.
#include <gtest/gtest.h>

#include <cstdlib>

#include "update/bv_manifest.h"
#include "update/bv_net.h"

namespace {
// A key pair made for this test only, and its signature of "abc".
const char *kTestKey = "c7f631e1ca8ee811408f455faaf5c96997d51fa8c9eba34bc28205d76898018c"
                       "67e937fe380be7d245214c79e49da03e4a6c935adf4a61ca2c920de214df8c3b";
const char *kSig = "c38bee8bdd98c62a34ec3d8a53751d9bce30336061a54158059f7df8900c3e7e"
                   "ed035eacfd67984da6018320a502e8e03fe1638630c41107c7e4e92006053981";

void hex_bytes(const char *hex, uint8_t *out, int n) {
    for (int i = 0; i < n; i++) {
        char b[3] = {hex[2 * i], hex[2 * i + 1], 0};
        out[i] = (uint8_t)strtol(b, nullptr, 16);
    }
}
}  // namespace

TEST(ReleaseBuild, TestKeyFromTheEnvironmentIsIgnored) {
    uint8_t key[64], sig[64];
    hex_bytes(kTestKey, key, 64);
    hex_bytes(kSig, sig, 64);
    // The vector itself is good.
    ASSERT_EQ(bv_ecdsa_p256_verify(key, key + 32, "abc", 3, sig), 1);
    setenv("BV_TEST_UPDATE_KEY", kTestKey, 1);
    EXPECT_EQ(bv_net_test_key(), 0);
    EXPECT_EQ(bv_verify_signature("abc", 3, kSig), 0) << "only the built-in key verifies manifests";
    unsetenv("BV_TEST_UPDATE_KEY");
}
