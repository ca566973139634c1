/*
 * Runs the network helpers directly: base address, URL and host parsing, version strings and the
 * small JSON readers. Apart from the base address tests, the inputs sit mostly in tables with
 * their expected results, and the input is printed when a case fails. The base address is shared
 * state that outlasts a test, so the test that changes it puts the default back. The JSON reader
 * cases share one output buffer, so an empty result after a refusal also shows that an earlier
 * value was cleared.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "update/bv_net.h"

TEST(Net, BaseAddressGetsOneSlash) {
    bv_net_set_base("https://updates.brimvalehd.net/bv");
    EXPECT_STREQ(bv_net_base(), "https://updates.brimvalehd.net/bv/");
    bv_net_set_base("http://127.0.0.1:8080/x/");
    EXPECT_STREQ(bv_net_base(), "http://127.0.0.1:8080/x/");
    setenv("BV_UPDATE_BASE", "https://mirror.brimvalehd.net/bv", 1);
    bv_net_base_from_env();
    EXPECT_STREQ(bv_net_base(), "https://mirror.brimvalehd.net/bv/");
    setenv("BV_UPDATE_BASE", "", 1);
    bv_net_base_from_env();
    EXPECT_STREQ(bv_net_base(), "https://mirror.brimvalehd.net/bv/") << "an empty variable changes nothing";
    // The environment outlives this test, so the variable goes before the default address is put
    // back.
    unsetenv("BV_UPDATE_BASE");
    bv_net_set_base(BV_UPDATE_DEFAULT_BASE);
    EXPECT_STREQ(bv_net_base(), "https://updates.brimvalehd.net/bv/");
    std::string longest(1100, 'a');
    bv_net_set_base(longest.c_str());
    // 1100 characters come back as 1023, which leaves one byte of a 1024-byte store for the
    // terminator. Only the length is checked here, not how the cut address ends.
    EXPECT_EQ(strlen(bv_net_base()), 1023u);
    bv_net_set_base(BV_UPDATE_DEFAULT_BASE);
}

TEST(Net, UrlHostTable) {
    struct Case {
        const char *url;
        int ok;
        const char *host;
        int secure;
    } cases[] = {
        {"https://updates.brimvalehd.net/bv/latest.json", 1, "updates.brimvalehd.net", 1},
        {"http://127.0.0.1:8080/x", 1, "127.0.0.1", 0},
        {"https://github.com:443/a", 1, "github.com", 1},
        {"https://github.com?x", 1, "github.com", 1},
        {"https://github.com#frag", 1, "github.com", 1},
        {"HTTPS://github.com/", 0, "", 0},
        {"Http://127.0.0.1/", 0, "", 0},
        {"ftp://github.com/", 0, "", 0},
        {"https://user@github.com/", 0, "", 0},
        {"https://evil.com@github.com/", 0, "", 0},
        {"https://", 0, "", 0},
        {"https:///path", 0, "", 0},
        {"https://evil\\.github.com/", 1, "evil\\.github.com", 1},
    };
    for (const Case &c : cases) {
        // The start values are ones that no accepted address here produces, so a refused address
        // has to empty host itself. The secure flag is compared only on success, since nothing is
        // expected of it after a refusal.
        char host[256] = "junk";
        int secure = -1;
        EXPECT_EQ(bv_url_host(c.url, host, sizeof host, &secure), c.ok) << c.url;
        EXPECT_STREQ(host, c.host) << c.url;
        if (c.ok) {
            EXPECT_EQ(secure, c.secure) << c.url;
        }
    }
    // A host that does not fit the buffer is refused.
    char small[10];
    // github.com has 10 characters and needs 11 bytes with its terminator: 10 bytes are refused,
    // 11 are enough. Passing null for the secure flag is accepted.
    EXPECT_EQ(bv_url_host("https://github.com/", small, sizeof small, nullptr), 0);
    char exact[11];
    EXPECT_EQ(bv_url_host("https://github.com/", exact, sizeof exact, nullptr), 1);
}

TEST(Net, AllowedHostTable) {
    // The update domain matches itself and names below it, but only at a dot, so
    // evilbrimvalehd.net fails. github.com matches only as a whole, and githubusercontent.com only
    // with a name in front. Letter case is ignored. Loopback counts in two exact spellings; 127.1
    // and 2130706433 can mean the same address to other parsers and are refused.
    struct Case {
        const char *host;
        int allowed;
    } cases[] = {
        {"brimvalehd.net", 1},
        {"updates.brimvalehd.net", 1},
        {"UPDATES.BrimvaleHD.NET", 1},
        {"a.b.brimvalehd.net", 1},
        {"evilbrimvalehd.net", 0},
        {"brimvalehd.net.evil.com", 0},
        {"github.com", 1},
        {"GitHub.com", 1},
        {"api.github.com", 0},
        {"githubusercontent.com", 0},
        {"raw.githubusercontent.com", 1},
        {"objects.githubusercontent.com", 1},
        {"127.0.0.1", 1},
        {"localhost", 1},
        {"LOCALHOST", 1},
        {"localhost.evil.com", 0},
        {"127.0.0.1.evil.com", 0},
        {"127.0.0.2", 0},
        {"127.1", 0},
        {"2130706433", 0},
        {"0x7f.0.0.1", 0},
        // Forms other parsers read differently from ours.
        {"evil\\.raw.githubusercontent.com", 0},
        {"evil.com%2eraw.githubusercontent.com", 0},
        {"%67ithub.com", 0},
        {"[::1]", 0},
        {"raw.githubusercontent.com.", 0},
        {"", 0},
    };
    for (const Case &c : cases) EXPECT_EQ(bv_host_allowed(c.host), c.allowed) << c.host;
    // 255 characters that end in the update domain, then more: judged as a whole, not cut.
    std::string first = std::string(255 - strlen(".brimvalehd.net"), 'a') + ".brimvalehd.net";
    // The suffix has 15 characters, so 240 letters come before it. This guards the sum, because
    // the next two checks mean something only at exactly 255.
    ASSERT_EQ(first.size(), 255u);
    EXPECT_EQ(bv_host_allowed(first.c_str()), 1);
    // The name is now 268 characters long. A check that worked on a copy of the first 255 would
    // see only the allowed ending.
    EXPECT_EQ(bv_host_allowed((first + ".evil.example").c_str()), 0);
}

TEST(Net, VersionComparisonAndForm) {
    struct Case {
        const char *a;
        const char *b;
        int newer;
    } cases[] = {
        {"0.2", "0.1.9", 1},     {"0.1.9", "0.2", 0}, {"1.0.0", "1.0.0", 0}, {"1.0.1", "1.0.0", 1},
        {"2.0.0", "1.99.99", 1}, {"abc", "0.0.0", 0}, {"0.0.1", "abc", 1},   {"10.0.0", "9.0.0", 1},
    };
    // Fields compare as numbers, so 10.0.0 is newer than 9.0.0 although it sorts first as text.
    // Equal versions are not newer, text without a number does not beat 0.0.0, and a two-part
    // version such as 0.2 is accepted here though the form check below refuses it.
    for (const Case &c : cases) EXPECT_EQ(bv_version_newer(c.a, c.b), c.newer) << c.a << " vs " << c.b;
    for (const char *good : {"0.1.0", "12345.0.99", "1.2.3"}) EXPECT_EQ(bv_version_valid(good), 1) << good;
    // The form is exactly three numbers with nothing around them, and the first may have five
    // digits but not six. A newline is refused even at the end, so a valid version is a single
    // line.
    for (const char *bad : {"", "1.2", "1.2.3.4", "1.2.3\n", "1.2.3\nExec=x", "123456.0.0", "a.b.c", "1..3",
                            " 1.2.3", "1.2.-3", "1.2.3 "})
        EXPECT_EQ(bv_version_valid(bad), 0) << bad;
}

TEST(Net, JsonStringReader) {
    char out[64];
    // Only the top-level object's own members count: not a nested object's, not text inside a string.
    EXPECT_EQ(bv_json_string(R"({"a":{"k":"inner"},"k":"outer"})", "k", out, sizeof out), 1);
    EXPECT_STREQ(out, "outer");
    EXPECT_EQ(bv_json_string(R"({"n":"say \"k\": \"x\"","k":"real"})", "k", out, sizeof out), 1);
    EXPECT_STREQ(out, "real");
    EXPECT_EQ(bv_json_string(R"({"a":{"k":"inner"}})", "k", out, sizeof out), 0);
    EXPECT_EQ(bv_json_string(R"({"k":null})", "k", out, sizeof out), 0);
    // The last successful read left "real" in the buffer, so this shows that failed reads empty
    // it. A null value counts as no string.
    EXPECT_STREQ(out, "");
    EXPECT_EQ(bv_json_string(R"({"k":12})", "k", out, sizeof out), 0);
    EXPECT_EQ(bv_json_string(R"({"x":1})", "k", out, sizeof out), 0);
    EXPECT_EQ(bv_json_string(R"({"k":"caf\u00e9"})", "k", out, sizeof out), 1);
    EXPECT_STREQ(out, "caf\xC3\xA9");
    EXPECT_EQ(bv_json_string(R"({"k":"a\rb\n\t\/\"\\\b"})", "k", out, sizeof out), 1);
    EXPECT_STREQ(out, "a\rb\n\t/\"\\\b");
    EXPECT_EQ(bv_json_string(R"({"k":"\u20ac"})", "k", out, sizeof out), 1);
    EXPECT_STREQ(out, "\xE2\x82\xAC");
    // Broken text is no object at all: nothing is read from it.
    for (const char *bad :
         {"{\"k\":\"x\\u12", R"({"k":"x"} trailing)", R"(["k","x"])", R"({"k":"\xff"})", ""}) {
        EXPECT_EQ(bv_json_string(bad, "k", out, sizeof out), 0) << bad;
        EXPECT_STREQ(out, "");
    }
    // A multi-byte character is written only as far as room remains.
    char tiny[3];
    // Three bytes hold the letter, the first of the euro sign's three bytes and the terminator.
    // The call still returns 1, so a caller is not told of the cut and may get a string that ends
    // inside a character.
    EXPECT_EQ(bv_json_string(R"({"k":"a\u20acz"})", "k", tiny, sizeof tiny), 1);
    EXPECT_STREQ(tiny, "a\xE2");
}

TEST(Net, JsonNumberReader) {
    // The value needs more than 32 bits. Zero is the answer for a missing member and for a string
    // alike, so a caller cannot tell these from a stored 0.
    EXPECT_EQ(bv_json_number(R"({"size": 123456789012})", "size"), 123456789012ull);
    EXPECT_EQ(bv_json_number(R"({"size":"12"})", "size"), 0u);
    EXPECT_EQ(bv_json_number(R"({"x":1})", "size"), 0u);
    // The reader returns an unsigned value, so -1 arrives wrapped around and is recovered by the
    // cast to a signed type.
    EXPECT_EQ((int32_t)bv_json_number(R"({"pack":-1})", "pack"), -1);
}

TEST(Net, NestedMembersAreNotTopLevel) {
    // The ] and } inside the nested strings would end the nesting early for a reader that counts
    // brackets without skipping strings.
    const char *j = R"({"parts":[{"url":"a]b","size":1},{"x":"}"}],"size":7,"url":"top"})";
    char out[32];
    EXPECT_EQ(bv_json_string(j, "url", out, sizeof out), 1);
    EXPECT_STREQ(out, "top");
    EXPECT_EQ(bv_json_number(j, "size"), 7u);
}

TEST(Net, StrictObjectCheck) {
    // The text is a std::string because one case holds a zero byte: 7 characters, the zero and 7
    // more make its 15. Nesting may be 64 levels deep with the outer object counted, so 63 arrays
    // inside it pass and 64 do not.
    struct Case {
        std::string text;
        int ok;
    } cases[] = {
        {R"({"a":1,"b":[1,2,{"c":null}],"d":"x\u00e9","e":true,"f":-1.5e3})", 1},
        {" \n{}\n", 1},
        {R"({"a":{"k":1},"b":{"k":2}})", 1},  // nested repeats are not top-level keys
        {R"({"a":1,"a":2})", 0},
        {R"({"a":1,})", 0},
        {R"({"a":1} {"b":2})", 0},
        {R"([1,2])", 0},
        {R"({"a":01})", 0},
        {R"({"a":"x\q"})", 0},
        {"{\"a\":\"x\ny\"}", 0},
        {R"({'a':1})", 0},
        {R"({"a":1)", 0},
        {std::string("{\"a\":1}\0{\"a\":2}", 15), 0},
        {std::string(65, '[') + std::string(65, ']'), 0},
        {"{\"a\":" + std::string(63, '[') + std::string(63, ']') + "}", 1},
        {"{\"a\":" + std::string(64, '[') + std::string(64, ']') + "}", 0},
    };
    // The length goes along with the pointer, so what follows a zero byte is judged too.
    for (const Case &c : cases) EXPECT_EQ(bv_json_check_object(c.text.data(), c.text.size()), c.ok) << c.text;
}
