/*
 * Tests the reading of signed update manifests, for the game and for the asset pack, and the
 * signature and SHA-256 routines beneath it. The fixture points the update code at a local HTTPS
 * test server and gives it that world's test key. A typical case builds JSON text, publishes it
 * with a signature, fetches it through the real reader and compares the return code, message and
 * parsed fields. Because the texts are correctly signed unless a case says otherwise, a refusal
 * comes from the content. Language, key and base address are process-wide settings, so they are
 * set before each test and put back afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <cstring>
#include <string>

#include "update/bv_manifest.h"
#include "update/bv_net.h"
#include "update_support.h"

namespace {
// Only its form matters to the manifests: 64 hex digits, already in lower case, so it can be
// compared directly with what a reader stores. Dropping one character gives the 63-digit case.
const std::string kDigest = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

// Holds a pointer to the test world returned by world() and does not own it. Published files stay
// on disk between tests, so each test must publish what it fetches.
struct ManifestTest : ::testing::Test {
    test_world *w;
    void SetUp() override {
        w = &world();
        // Zero selects English, which the expected messages and notes in most tests rely on. A
        // test that needs Spanish sets this to 1 itself.
        bv_net_es = 0;
        bv_net_use_test_key(w->key_x, w->key_y);
        // The result is ignored, so a directory left by an earlier test is accepted.
        mkdir((w->https1.root + "/m").c_str(), 0755);
        bv_net_set_base(w->https1.url("/m").c_str());
    }
    // These settings live outside the fixture and would otherwise carry over into whatever test
    // runs next in the same process.
    void TearDown() override {
        bv_net_es = 1;
        bv_net_use_test_key(nullptr, nullptr);
        bv_net_set_base(BV_UPDATE_DEFAULT_BASE);
    }
    // Publishes a manifest and its signature (the signature text may be given instead).
    void publish(const std::string &name, const std::string &text, const std::string *sig = nullptr) {
        write_file(w->https1.root + "/m/" + name, text);
        // A null pointer means "sign this text now", while a pointer to an empty string writes an
        // empty signature file. That difference lets the tests tell a bad signature from a good
        // one.
        write_file(w->https1.root + "/m/" + name + ".sig", sig ? *sig : openssl_sign_hex(text));
    }
    // Signs and publishes the text, then fetches it back over HTTPS. The buffer starts zeroed, so
    // an empty message after a success shows that nothing was reported.
    int game(const std::string &text, BvGameManifest *m, std::string *msg) {
        publish("latest.json", text);
        char err[512] = {0};
        int r = bv_fetch_game_manifest(m, err, sizeof err);
        *msg = err;
        return r;
    }
    int pack(const std::string &text, BvPackManifest *m, std::string *msg) {
        publish("pack.json", text);
        char err[512] = {0};
        int r = bv_fetch_pack_manifest(m, err, sizeof err);
        *msg = err;
        return r;
    }
};

// Both note languages are present so that tests can see which one was picked. An empty platforms
// argument leaves the member out altogether, which differs from passing "{}". The extra text is
// pasted in as it stands and must begin with its own comma.
std::string latest(const std::string &version, const std::string &platforms, const std::string &extra = "") {
    return "{\"schema\":1,\"version\":\"" + version + "\",\"notes_en\":\"English\",\"notes_es\":\"Espanol\"" +
           (platforms.empty() ? "" : ",\"platforms\":" + platforms) + extra + "}\n";
}
// The size is raw JSON text rather than a number, so a case can pass "-3", or an empty string to
// leave the member out.
std::string entry(const std::string &url, const std::string &sha, const std::string &size) {
    return "{\"url\":\"" + url + "\",\"sha256\":\"" + sha + "\"" + (size.empty() ? "" : ",\"size\":" + size) +
           "}";
}
}  // namespace

TEST_F(ManifestTest, SignatureChecks) {
    const std::string good =
        latest("1.2.3", "{\"linux64\":" + entry("https://x.brimvalehd.net/p.tar.gz", kDigest, "10") + "}");
    std::string sig = openssl_sign_hex(good);
    // An ECDSA P-256 signature is two 32-byte numbers, hence 64 bytes or 128 hex digits. The cases
    // below cut and extend this string, so a wrong length here would make them meaningless.
    ASSERT_EQ(sig.size(), 128u);
    std::string spread;
    for (size_t i = 0; i < sig.size(); i++) {
        spread += (char)toupper((unsigned char)sig[i]);
        // Breaks the digits into groups of 20 with alternating separators: a space and tab after
        // digit 20, a line break after digit 40, and so on. Together with the upper case this
        // shows that white space and letter case do not matter.
        if (i % 20 == 19) spread += (i % 40 == 39) ? "\r\n" : " \t";
    }
    std::string changed = good;
    // Alters one letter inside a notes value, so the text is still well-formed JSON of the same
    // length and only the signature can give the change away.
    changed[changed.find("English")] = 'e';
    struct Case {
        const char *what;
        std::string text;
        std::string sig;
        int ok;
        const char *msg;
    } cases[] = {
        {"valid", good, sig, 1, ""},
        {"digits over several lines, upper case", good, spread, 1, ""},
        {"one byte changed", changed, sig, 0, "latest.json: invalid signature"},
        {"127 digits", good, sig.substr(0, 127), 0, "latest.json: invalid signature"},
        {"129 digits", good, sig + "0", 0, "latest.json: invalid signature"},
        {"not hex", good, "zz" + sig.substr(2), 0, "latest.json: invalid signature"},
        {"empty", good, "", 0, "latest.json: invalid signature"},
    };
    for (const Case &c : cases) {
        // Passes the signature explicitly, even when it is empty, so publish does not make a fresh
        // one.
        publish("latest.json", c.text, &c.sig);
        BvGameManifest m;
        char err[512] = {0};
        EXPECT_EQ(bv_fetch_game_manifest(&m, err, sizeof err), c.ok) << c.what;
        EXPECT_STREQ(err, c.msg) << c.what;
    }
    // Signed by the test key, checked against the built-in key: refused.
    publish("latest.json", good);
    // With the test key withdrawn, the same correctly signed text must fail.
    bv_net_use_test_key(nullptr, nullptr);
    EXPECT_EQ(bv_net_test_key(), 0);
    BvGameManifest m;
    char err[512] = {0};
    EXPECT_EQ(bv_fetch_game_manifest(&m, err, sizeof err), 0);
    EXPECT_STREQ(err, "latest.json: invalid signature");
    // The test key comes back before the last check, so that the missing signature file is the
    // only thing left to fail.
    bv_net_use_test_key(w->key_x, w->key_y);
    EXPECT_EQ(bv_net_test_key(), 1);
    // A missing signature file.
    unlink((w->https1.root + "/m/latest.json.sig").c_str());
    // Clears the message of the previous failure, so stale text cannot satisfy the next
    // comparison.
    err[0] = 0;
    EXPECT_EQ(bv_fetch_game_manifest(&m, err, sizeof err), 0);
    EXPECT_STREQ(err, "the server answered 404");
}

TEST_F(ManifestTest, TestKeyFromTheEnvironmentInATestBuild) {
    // Drops the key set by the fixture first; otherwise it could hide whether the environment
    // variable was read at all.
    bv_net_use_test_key(nullptr, nullptr);
    std::string hex;
    // Two hex digits and the terminating NUL.
    char b[3];
    for (uint8_t c : w->key_x) {
        snprintf(b, sizeof b, "%02x", c);
        hex += b;
    }
    for (uint8_t c : w->key_y) {
        snprintf(b, sizeof b, "%02x", c);
        hex += b;
    }
    // The value is x followed by y in hex, 128 digits with no separator. It takes effect at the
    // next call, with no separate loading step.
    setenv("BV_TEST_UPDATE_KEY", hex.c_str(), 1);
    EXPECT_EQ(bv_net_test_key(), 1);
    std::string data = "signed text";
    EXPECT_EQ(bv_verify_signature(data.data(), data.size(), openssl_sign_hex(data).c_str()), 1);
    // Must be removed again, both for the two checks below and because the environment is shared
    // with later tests. Without it the same signature is refused.
    unsetenv("BV_TEST_UPDATE_KEY");
    EXPECT_EQ(bv_net_test_key(), 0);
    EXPECT_EQ(bv_verify_signature(data.data(), data.size(), openssl_sign_hex(data).c_str()), 0);
}

TEST_F(ManifestTest, EcdsaRejectsPointsOffTheCurveAndBadSignatures) {
    std::string data = "abc";
    std::string hex = openssl_sign_hex(data);
    uint8_t sig[64];
    for (int i = 0; i < 64; i++) sig[i] = (uint8_t)strtol(hex.substr(2 * i, 2).c_str(), nullptr, 16);
    // Establishes that key, data and signature match, so each refusal below can be put down to the
    // single thing changed.
    EXPECT_EQ(bv_ecdsa_p256_verify(w->key_x, w->key_y, data.data(), data.size(), sig), 1);
    uint8_t y[32];
    // Works on a copy, because the key in the shared world is used by other tests.
    memcpy(y, w->key_y, 32);
    y[31] ^= 1;
    EXPECT_EQ(bv_ecdsa_p256_verify(w->key_x, y, data.data(), data.size(), sig), 0);
    // ECDSA requires both halves of a signature to be at least 1, so an all-zero one must be
    // refused before any curve arithmetic is trusted.
    uint8_t zero[64] = {0};
    EXPECT_EQ(bv_ecdsa_p256_verify(w->key_x, w->key_y, data.data(), data.size(), zero), 0);
    // Flips the lowest bit of the second half of the signature; key and data are the valid ones
    // again.
    sig[63] ^= 1;
    EXPECT_EQ(bv_ecdsa_p256_verify(w->key_x, w->key_y, data.data(), data.size(), sig), 0);
    // The built-in key is a valid point.
    EXPECT_EQ(bv_net_have_key(), 1);
}

// Each text is published with a valid signature, so the refusal comes from the form check. All of
// them share one message, distinct from the "incomplete" message used when the form is right but a
// member is missing or unusable.
TEST_F(ManifestTest, FormatChecks) {
    const std::string plat = "{\"linux64\":" + entry("https://x.brimvalehd.net/p", kDigest, "10") + "}";
    struct Case {
        const char *what;
        std::string text;
        const char *msg;
    } cases[] = {
        {"schema 2", "{\"schema\":2,\"version\":\"1.0.0\"}", "latest.json: unknown format"},
        {"no schema", "{\"version\":\"1.0.0\"}", "latest.json: unknown format"},
        {"repeated top-level key", latest("1.0.0", plat, ",\"version\":\"9.9.9\""),
         "latest.json: unknown format"},
        {"trailing garbage", latest("1.0.0", plat) + "x", "latest.json: unknown format"},
        {"not JSON", "\"schema\":1", "latest.json: unknown format"},
        // The readers stop at a NUL; signed bytes after it must not go unseen.
        {"bytes after a NUL", latest("1.0.0", plat) + std::string(1, '\0') + "{}",
         "latest.json: unknown format"},
    };
    for (const Case &c : cases) {
        BvGameManifest m;
        std::string msg;
        EXPECT_EQ(game(c.text, &m, &msg), 0) << c.what;
        EXPECT_EQ(msg, c.msg) << c.what;
    }
}

// Three sources carry different sizes: 1234 for linux64, 99 for win64 and 5 at the top level. A
// reader that took the wrong one would show it in the size and the address. The top-level values
// are never a fallback, neither for a missing entry nor for one missing member of it.
TEST_F(ManifestTest, GameManifestUsesOnlyTheLinuxEntry) {
    const std::string upper = "0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF";
    const std::string linux = entry("https://x.brimvalehd.net/linux.tar.gz", upper, "1234");
    const std::string win = entry("https://x.brimvalehd.net/win.zip", kDigest, "99");
    const std::string top =
        ",\"url\":\"https://x.brimvalehd.net/top\",\"sha256\":\"" + kDigest + "\",\"size\":5";
    struct Case {
        const char *what;
        std::string text;
        int ok;
        const char *msg;
    } cases[] = {
        {"linux entry beside win64 and top level",
         latest("1.2.3", "{\"win64\":" + win + ",\"linux64\":" + linux + "}", top), 1, ""},
        {"win64 only", latest("1.2.3", "{\"win64\":" + win + "}"), 0, "no build for this platform"},
        {"top level only", latest("1.2.3", "", top), 0, "no build for this platform"},
        {"empty platforms", latest("1.2.3", "{}", top), 0, "no build for this platform"},
        {"a string value \"platforms\" before the real member",
         "{\"schema\":1,\"version\":\"1.2.3\",\"notes_en\":\"English\",\"remark\":\"platforms\",\"x\":{"
         "\"linux64\":" +
             win + "},\"platforms\":{\"linux64\":" + linux + "}}",
         1, ""},
        {"linux64 only nested deeper", latest("1.2.3", "{\"win64\":{\"linux64\":" + linux + "}}"), 0,
         "no build for this platform"},
        {"linux entry without size, top-level size present",
         latest("1.2.3", "{\"linux64\":" + entry("https://x.brimvalehd.net/l", kDigest, "") + "}", top), 0,
         "incomplete latest.json"},
        {"short digest",
         latest("1.2.3", "{\"linux64\":" + entry("https://x/l", kDigest.substr(1), "3") + "}"), 0,
         "incomplete latest.json"},
        {"negative size", latest("1.2.3", "{\"linux64\":" + entry("https://x/l", kDigest, "-3") + "}"), 0,
         "incomplete latest.json"},
        {"version a.b", latest("1.2", "{\"linux64\":" + linux + "}"), 0, "incomplete latest.json"},
        {"version with a line break", latest("1.2.3\\nExec=evil", "{\"linux64\":" + linux + "}"), 0,
         "incomplete latest.json"},
        {"empty version", latest("", "{\"linux64\":" + linux + "}"), 0, "incomplete latest.json"},
    };
    for (const Case &c : cases) {
        BvGameManifest m;
        std::string msg;
        EXPECT_EQ(game(c.text, &m, &msg), c.ok) << c.what;
        EXPECT_EQ(msg, c.msg) << c.what;
        if (c.ok) {
            EXPECT_STREQ(m.version, "1.2.3");
            EXPECT_STREQ(m.url, "https://x.brimvalehd.net/linux.tar.gz");
            EXPECT_EQ(m.size, 1234);
            EXPECT_STREQ(m.sha256, "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef")
                << "digests are kept in lower case";
            EXPECT_STREQ(m.notes, "English");
        }
    }
    // The caller recognises the "no build" outcome by its message text, so the wording and this
    // function must change together.
    EXPECT_EQ(bv_is_no_build("no build for this platform"), 1);
    EXPECT_EQ(bv_is_no_build("incomplete latest.json"), 0);
}

// Spanish notes are used only when present and not empty; otherwise the English ones stand in. The
// last check shows that error messages follow the same setting.
TEST_F(ManifestTest, NotesFollowTheLanguage) {
    const std::string plat = "{\"linux64\":" + entry("https://x/l", kDigest, "3") + "}";
    struct Case {
        int es;
        std::string text;
        const char *notes;
    } cases[] = {
        {1, latest("1.0.0", plat), "Espanol"},
        {0, latest("1.0.0", plat), "English"},
        {1,
         "{\"schema\":1,\"version\":\"1.0.0\",\"notes_en\":\"E\",\"notes_es\":\"\",\"platforms\":" + plat +
             "}",
         "E"},
        {1, "{\"schema\":1,\"version\":\"1.0.0\",\"notes_en\":\"E\",\"platforms\":" + plat + "}", "E"},
    };
    for (const Case &c : cases) {
        bv_net_es = c.es;
        BvGameManifest m;
        std::string msg;
        EXPECT_EQ(game(c.text, &m, &msg), 1) << msg;
        EXPECT_STREQ(m.notes, c.notes);
    }
    bv_net_es = 1;
    BvGameManifest m;
    std::string msg;
    EXPECT_EQ(game("{\"schema\":2}", &m, &msg), 0);
    EXPECT_EQ(msg, "latest.json: formato desconocido");
}

namespace {
// The index goes into the address, so a test can tell which part ended up in which slot.
std::string part(int i, int64_t size, const std::string &sha = kDigest) {
    return "{\"url\":\"https://raw.githubusercontent.com/p" + std::to_string(i) + "\",\"sha256\":\"" + sha +
           "\",\"size\":" + std::to_string(size) + "}";
}
// An empty parts argument omits the member, while "[]" writes an empty list; the reader treats the
// two differently. Extra text needs its own leading comma.
std::string pack_json(int64_t size, const std::string &parts, int version = 3,
                      const std::string &extra = "") {
    return "{\"schema\":1,\"version\":" + std::to_string(version) + ",\"file\":\"hd.bvp\",\"sha256\":\"" +
           kDigest + "\",\"size\":" + std::to_string(size) + ",\"min_game\":\"0.1.0\",\"notes_en\":\"n\"" +
           (parts.empty() ? "" : ",\"parts\":" + parts) + extra + "}";
}
// Every part has size 1, so n parts add up to n.
std::string many(int n) {
    std::string s = "[";
    for (int i = 0; i < n; i++) {
        if (i) s += ",";
        s += part(i, 1);
    }
    return s + "]";
}
}  // namespace

// The part sizes must add up to the pack size, as in 40 + 1 = 41. At most 64 parts are kept: with
// 65 listed, a size of 64 matches the kept ones and a size of 65 does not. In the wrapping case
// four sizes of 2^62 make 2^64, which a 64-bit sum would lose, leaving the expected 10. Likewise
// 10 - 5 equals 5, yet the negative part is refused.
TEST_F(ManifestTest, PackManifestChecks) {
    const std::string upper = "ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789";
    struct Case {
        const char *what;
        std::string text;
        int ok;
        int parts;
    } cases[] = {
        {"three parts", pack_json(41, "[" + part(0, 40) + "," + part(1, 1, upper) + "]"), 1, 2},
        {"sizes one byte short", pack_json(42, "[" + part(0, 40) + "," + part(1, 1) + "]"), 0, 2},
        {"64 parts", pack_json(64, many(64)), 1, 64},
        {"65 parts, 64 add up", pack_json(64, many(65)), 1, 64},
        {"65 parts, all counted", pack_json(65, many(65)), 0, 64},
        {"empty parts with urls", pack_json(5, "[]", 3, ",\"urls\":[\"https://github.com/x\"]"), 0, 0},
        {"urls only", pack_json(5, "", 3, ",\"urls\":[\"https://github.com/x\",\"https://github.com/y\"]"), 1,
         1},
        {"negative part cancels out", pack_json(5, "[" + part(0, 10) + "," + part(1, -5) + "]"), 0, 2},
        {"part sizes wrap past 64 bits",
         pack_json(10, "[" + part(0, 10) + "," + part(1, INT64_C(1) << 62) + "," + part(2, INT64_C(1) << 62) +
                           "," + part(3, INT64_C(1) << 62) + "," + part(4, INT64_C(1) << 62) + "]"),
         0, 5},
        {"bad part digest", pack_json(1, "[" + part(0, 1, "xyz") + "]"), 0, 1},
        {"version 0", pack_json(1, "[" + part(0, 1) + "]", 0), 0, 1},
    };
    for (const Case &c : cases) {
        BvPackManifest m;
        std::string msg;
        EXPECT_EQ(pack(c.text, &m, &msg), c.ok) << c.what << ": " << msg;
        EXPECT_EQ(msg, c.ok ? "" : "incomplete pack.json") << c.what;
        // The count is checked after failures too: it tells how many parts were read before the
        // manifest was turned down.
        EXPECT_EQ(m.part_count, c.parts) << c.what;
    }
    BvPackManifest m;
    std::string msg;
    ASSERT_EQ(pack(pack_json(41, "[" + part(0, 40) + "," + part(1, 1, upper) + "]"), &m, &msg), 1);
    EXPECT_EQ(m.version, 3);
    EXPECT_STREQ(m.file, "hd.bvp");
    EXPECT_STREQ(m.min_game, "0.1.0");
    EXPECT_STREQ(m.parts[0].url, "https://raw.githubusercontent.com/p0");
    EXPECT_STREQ(m.parts[1].sha256, "abcdef0123456789abcdef0123456789abcdef0123456789abcdef0123456789");
    // Only the top-level member counts, not a string value that happens to read "parts".
    std::string decoy = pack_json(41, "[" + part(0, 40) + "," + part(1, 1) + "]");
    // Inserted right after the opening brace, so the decoy comes first. Its single part has size
    // 41, which would pass the sum check, so only the count and the address below reveal a wrong
    // reading.
    decoy.insert(1, "\"remark\":\"parts\",\"x\":[" + part(9, 41) + "],");
    ASSERT_EQ(pack(decoy, &m, &msg), 1) << msg;
    EXPECT_EQ(m.part_count, 2);
    EXPECT_STREQ(m.parts[0].url, "https://raw.githubusercontent.com/p0");
    ASSERT_EQ(pack(pack_json(5, "", 3, ",\"urls\":[\"https://github.com/x\"]"), &m, &msg), 1);
    EXPECT_STREQ(m.parts[0].url, "https://github.com/x");
    // With only "urls", the first address becomes one part that covers the whole pack and takes
    // over the pack's own size and digest.
    EXPECT_EQ(m.parts[0].size, 5);
    EXPECT_STREQ(m.parts[0].sha256, kDigest.c_str());
}

// Covers the one-shot, incremental and file forms, which must agree. The split "a", "", "bc" also
// shows that an empty update changes nothing.
TEST_F(ManifestTest, Sha256Routines) {
    uint8_t d[32];
    char hex[65];
    bv_sha256("abc", 3, d);
    bv_sha256_hex(d, hex);
    EXPECT_STREQ(hex, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    bv_sha256_ctx c;
    bv_sha256_init(&c);
    bv_sha256_update(c, "a", 1);
    bv_sha256_update(c, "", 0);
    bv_sha256_update(c, "bc", 2);
    bv_sha256_final(&c, d);
    // Finishing sets the caller's handle to null. A second call on that null handle is allowed and
    // yields an all-zero digest rather than leaving the old one in place.
    EXPECT_EQ(c, nullptr);
    bv_sha256_hex(d, hex);
    EXPECT_STREQ(hex, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    bv_sha256_final(&c, d);
    for (int i = 0; i < 32; i++) EXPECT_EQ(d[i], 0);
    // 9 MiB.
    std::string data = random_bytes(9 << 20, 5);
    std::string path = w->dir + "/digest.bin";
    write_file(path, data);
    BvTask t;
    bv_task_init(&t);
    bv_task_reset(&t);
    EXPECT_EQ(bv_sha256_file(path.c_str(), hex, &t), 1);
    EXPECT_EQ(std::string(hex), sha256_hex(data));
    BvTaskInfo i;
    bv_task_get(&t, &i);
    // The task's progress counts bytes, so it ends at the file size.
    EXPECT_EQ(i.done, (int64_t)data.size());
    // A cancelled task makes the next hash of the same readable file return 0, the same result as
    // for a missing file.
    bv_task_cancel(&t);
    EXPECT_EQ(bv_sha256_file(path.c_str(), hex, &t), 0);
    EXPECT_EQ(bv_sha256_file((w->dir + "/missing").c_str(), hex, nullptr), 0);
    bv_task_free(&t);
}

// Keys that are not real top-level members (inside a nested object or array, inside a string
// value) or members of the wrong type or range never stand in for the real ones. Every text here
// passes the strict pre-check and is correctly signed.
TEST_F(ManifestTest, OnlyRealTopLevelMembersOfTheRightTypeCount) {
    const std::string linux = "{\"linux64\":" + entry("https://x.brimvalehd.net/l", kDigest, "1234") + "}";
    const std::string parts2 = "[" + part(0, 40) + "," + part(1, 1) + "]";
    const std::string head = "{\"schema\":1,";
    // Leaves out version, size and notes, so that each case can supply its own in whatever place
    // and type it wants. The two parts add up to 41.
    const std::string tail =
        "\"file\":\"hd.bvp\",\"sha256\":\"" + kDigest + "\",\"min_game\":\"0.1.0\",\"parts\":" + parts2 + "}";
    // Several wrong values are chosen to look right if read carelessly. 4294967297 is 2^32 + 1 and
    // would become version 1 in 32 bits; 41.5 would truncate to the matching 41; and a text search
    // for "size" would hit the notes value and go on to 77. The string "{" among the parts would
    // upset a reader that merely counts braces.
    struct Case {
        const char *what;
        bool is_pack;
        std::string text;
        int ok;
        const char *msg;
        const char *game_version;  // expected for a game manifest that reads
        int pack_version;          // expected for a pack manifest that reads
        int64_t size;
    } cases[] = {
        {"nested stats object before the top-level members", true,
         head + "\"stats\":{\"version\":9,\"size\":100},\"version\":3,\"size\":41,\"notes_en\":\"n\"," + tail,
         1, "", "", 3, 41},
        {"changelog array of older versions first", false,
         "{\"schema\":1,\"changelog\":[{\"version\":\"9.9.9\"}],\"version\":\"1.2.3\",\"notes_en\":"
         "\"English\",\"platforms\":" +
             linux + "}",
         1, "", "1.2.3", 0, 1234},
        {"a notes text that reads \"size\"", true,
         head + "\"version\":3,\"notes_en\":\"size\",\"count\":77,\"size\":41," + tail, 1, "", "", 3, 41},
        {"a version past 32 bits", true,
         head + "\"version\":4294967297,\"size\":41,\"notes_en\":\"n\"," + tail, 0, "incomplete pack.json",
         "", 0, 0},
        {"a negative version", true, head + "\"version\":-3,\"size\":41,\"notes_en\":\"n\"," + tail, 0,
         "incomplete pack.json", "", 0, 0},
        {"a size given as a string", true, head + "\"version\":3,\"size\":\"41\",\"notes_en\":\"n\"," + tail,
         0, "incomplete pack.json", "", 0, 0},
        {"a fractional size", true, head + "\"version\":3,\"size\":41.5,\"notes_en\":\"n\"," + tail, 0,
         "incomplete pack.json", "", 0, 0},
        {"a version given as a number", false,
         "{\"schema\":1,\"version\":123,\"notes_en\":\"English\",\"platforms\":" + linux + "}", 0,
         "incomplete latest.json", "", 0, 0},
        {"schema 1 only inside a nested object", false,
         "{\"meta\":{\"schema\":1},\"schema\":2,\"version\":\"1.2.3\",\"platforms\":" + linux + "}", 0,
         "latest.json: unknown format", "", 0, 0},
        {"schema 1 as a string", false,
         "{\"schema\":\"1\",\"version\":\"1.2.3\",\"platforms\":" + linux + "}", 0,
         "latest.json: unknown format", "", 0, 0},
        {"platform entry with a nested object before its size", false,
         "{\"schema\":1,\"version\":\"1.2.3\",\"notes_en\":\"English\",\"platforms\":{\"linux64\":{\"url\":"
         "\"https://x.brimvalehd.net/l\","
         "\"mirror\":{\"size\":5},\"sha256\":\"" +
             kDigest + "\",\"size\":1234}}}",
         1, "", "1.2.3", 0, 1234},
        {"a part given as a string among the part objects", true,
         head + "\"version\":3,\"size\":41,\"notes_en\":\"n\",\"file\":\"hd.bvp\",\"sha256\":\"" + kDigest +
             "\",\"parts\":[\"" + std::string("{") + "\"," + part(0, 40) + "," + part(1, 1) + "]}",
         1, "", "", 3, 41},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string msg;
        if (c.is_pack) {
            BvPackManifest m;
            EXPECT_EQ(pack(c.text, &m, &msg), c.ok);
            EXPECT_EQ(msg, c.msg);
            // Fields are compared only after a success; for refused texts the table holds just
            // placeholders.
            if (c.ok) {
                EXPECT_EQ(m.version, c.pack_version);
                EXPECT_EQ(m.size, c.size);
                EXPECT_EQ(m.part_count, 2);
                // Two values are allowed because one case uses "size" as its notes text.
                EXPECT_TRUE(!strcmp(m.notes, "n") || !strcmp(m.notes, "size")) << m.notes;
            }
        } else {
            BvGameManifest m;
            EXPECT_EQ(game(c.text, &m, &msg), c.ok);
            EXPECT_EQ(msg, c.msg);
            if (c.ok) {
                EXPECT_STREQ(m.version, c.game_version);
                EXPECT_EQ(m.size, c.size);
                EXPECT_STREQ(m.url, "https://x.brimvalehd.net/l");
            }
        }
    }
    // Notes longer than the record are cut at a character boundary, never inside a character.
    std::string accents;
    // Each character is two bytes in UTF-8, so the text is 6,000 bytes long, well over what the
    // record holds.
    for (int i = 0; i < 3000; i++) accents += "\xC3\xA9";
    BvPackManifest m;
    std::string msg;
    ASSERT_EQ(pack(head + "\"version\":3,\"size\":41,\"notes_en\":\"" + accents + "\"," + tail, &m, &msg), 1)
        << msg;
    EXPECT_EQ(strlen(m.notes), 4094u) << "2,047 whole characters; the half of the next is dropped";
    // The last byte kept is the second byte of a character, which shows that the cut did not split
    // one.
    EXPECT_EQ((unsigned char)m.notes[4093], 0xA9);
}
