#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

#include "update/bv_http.h"
#include "update/bv_net.h"
#include "update_support.h"

namespace {
// Holds what the client lets through to the sink, so an empty body shows that a refused answer
// leaked nothing. The body only grows: a second request with the same object would append to it.
struct collect {
    std::string body;
    size_t stop_after = 0;  // stop after this many chunks (0: never)
    size_t chunks = 0;
};
// Returns 1 to go on and 0 to stop. The chunk is stored before the decision, so with stop_after =
// 1 the first chunk is kept and ends the transfer. ctx is used unchecked and may be null only
// where no body can arrive.
int collect_sink(void *ctx, const void *data, size_t len) {
    collect *c = (collect *)ctx;
    c->body.append((const char *)data, len);
    c->chunks++;
    return c->stop_after && c->chunks >= c->stop_after ? 0 : 1;
}

// Sets the English messages and the right CA file before each test. w points to the shared world
// and is not owned here.
struct HttpTest : ::testing::Test {
    test_world *w;
    void SetUp() override {
        w = &world();
        bv_net_es = 0;
        setenv("BV_TEST_CA_FILE", w->ca.c_str(), 1);
    }
    // Sets the CA file again because a test may have switched it, and this runs even after a fatal
    // assertion has left the test early.
    void TearDown() override {
        bv_net_es = 1;
        setenv("BV_TEST_CA_FILE", w->ca.c_str(), 1);
    }
    // Hands the data back so that the caller can keep it as the expected body. Nothing here
    // deletes the file, so each test uses names of its own.
    std::string put(const std::string &name, const std::string &data) {
        write_file(w->https1.root + "/" + name, data);
        return data;
    }
    // Both ends of a range are inclusive, and to = 0 means up to the end of the file. So 0, 0 asks
    // for the whole file, and the first byte alone cannot be asked for. msg is overwritten on each
    // call and empty if no message was written.
    int get(const std::string &url, uint64_t from, uint64_t to, collect *c, int *status, int64_t *total,
            std::string *msg) {
        char err[512] = {0};
        int r = bv_http_get(url.c_str(), from, to, collect_sink, c, status, total, err, sizeof err);
        *msg = err;
        return r;
    }
};
}  // namespace

// Covers the three request forms: no range, a closed range and an open one. 10-19 gives 10 bytes,
// and 299990- gives the last 10 of the 300000.
TEST_F(HttpTest, WholeFileAndRangeFormsReachTheServer) {
    std::string data = put("f.bin", random_bytes(300000, 1));
    w->https1.clear_log();
    struct Case {
        uint64_t from, to;
        const char *range;  // as the server logs it
        int status;
        std::string body;
    } cases[] = {
        {0, 0, "-", 200, data},
        {10, 19, "bytes=10-19", 206, data.substr(10, 10)},
        {299990, 0, "bytes=299990-", 206, data.substr(299990)},
    };
    for (const Case &c : cases) {
        collect col;
        int status = 0;
        // An impossible start value, so the check below proves that the call wrote it. For a range
        // the total is still the size of the whole file, not of the piece.
        int64_t total = -5;
        std::string msg;
        EXPECT_EQ(get(w->https1.url("/f.bin"), c.from, c.to, &col, &status, &total, &msg), 1) << msg;
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(total, 300000);
        EXPECT_TRUE(col.body == c.body) << c.range;
    }
    auto lines = w->https1.log_lines();
    // Fatal, since the loop below indexes three lines. They come in the order of cases because the
    // requests run one after another.
    ASSERT_EQ(lines.size(), 3u);
    for (size_t i = 0; i < 3; i++) EXPECT_EQ(lines[i], std::string("GET /f.bin ") + cases[i].range);
}

// An answer that does not fit the range asked for never reaches the sink: a 206 from another offset
// (or naming none), or a 200 carrying the whole file where it is not the range. A 200 that is exactly
// the range (from byte 0, the file's whole length) is taken.
TEST_F(HttpTest, AnswersThatDoNotFitTheRangeAreRefused) {
    std::string data = put("h.bin", random_bytes(300000, 2));
    // A positive status is an accepted HTTP answer; the BV_HTTP_ codes stand for refusals by the
    // client. In the overflow case, 18446744073709551626 is 2^64 + 10, which would pass for the
    // expected first byte 10 if it were cut to 64 bits.
    struct Case {
        const char *query;
        uint64_t from, to;
        int status;
        const char *msg;
    } cases[] = {
        {"?range_start=20", 10, 19, BV_HTTP_WRONG_RANGE,
         "the server answered the byte range from the wrong offset (asked from byte 10, answered from byte "
         "20)"},
        {"?range_start=0", 100, 0, BV_HTTP_WRONG_RANGE,
         "the server answered the byte range from the wrong offset (asked from byte 100, answered from byte "
         "0)"},
        {"?no_content_range=1", 10, 19, BV_HTTP_WRONG_RANGE,
         "the server answered the byte range asked from byte 10 without saying from where (Content-Range)"},
        // Content-Range values of no use: another unit, a signed or no first byte, no end, a first byte past
        // the 64-bit range.
        {"?content_range=items%2010-19%2F300000", 10, 19, BV_HTTP_WRONG_RANGE,
         "the server answered the byte range asked from byte 10 without saying from where (Content-Range)"},
        {"?content_range=bytes%20%2B10-19%2F300000", 10, 19, BV_HTTP_WRONG_RANGE,
         "the server answered the byte range asked from byte 10 without saying from where (Content-Range)"},
        {"?content_range=bytes%20-19%2F300000", 10, 19, BV_HTTP_WRONG_RANGE,
         "the server answered the byte range asked from byte 10 without saying from where (Content-Range)"},
        {"?content_range=bytes%2010%2F300000", 10, 19, BV_HTTP_WRONG_RANGE,
         "the server answered the byte range asked from byte 10 without saying from where (Content-Range)"},
        {"?content_range=bytes%2018446744073709551626-19%2F300000", 10, 19, BV_HTTP_WRONG_RANGE,
         "the server answered the byte range asked from byte 10 without saying from where (Content-Range)"},
        // The unit's case and the spaces after it do not matter.
        {"?content_range=Bytes%20%2010-19%2F300000", 10, 19, 206, ""},
        {"?ignore_range=1", 10, 19, BV_HTTP_RANGE_IGNORED,
         "the server ignored the byte range asked for and sent the whole file"},
        {"?ignore_range=1", 0, 9, BV_HTTP_RANGE_IGNORED,
         "the server ignored the byte range asked for and sent the whole file"},
        {"?ignore_range=1", 299990, 0, BV_HTTP_RANGE_IGNORED,
         "the server ignored the byte range asked for and sent the whole file"},
        {"?ignore_range=1", 0, 299999, 200, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.query) + " " + std::to_string(c.from) + "-" + std::to_string(c.to));
        collect col;
        int status = 0;
        int64_t total = 0;
        std::string msg;
        // The expected result is derived from the sign of the status, so the refusal codes must
        // not be positive.
        EXPECT_EQ(
            get(w->https1.url(std::string("/h.bin") + c.query), c.from, c.to, &col, &status, &total, &msg),
            c.status > 0 ? 1 : 0);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(msg, c.msg);
        // The one accepted 206 among the cases asks for 10-19, which is why its slice is fixed; a
        // case with another range would need its own.
        if (c.status == 200)
            EXPECT_TRUE(col.body == data);
        else if (c.status == 206)
            EXPECT_TRUE(col.body == data.substr(10, 10));
        else
            EXPECT_TRUE(col.body.empty()) << col.body.size() << " bytes reached the sink";
    }
}

// Without a length from the server the total is 0, not the 11 bytes received; the start value 9
// shows that it was written.
TEST_F(HttpTest, TotalIsZeroWithoutLengthAndPlainHttpToLoopbackWorks) {
    put("g.bin", "hello world");
    collect col;
    int status;
    int64_t total = 9;
    std::string msg;
    EXPECT_EQ(get(w->https1.url("/g.bin?no_length=1"), 0, 0, &col, &status, &total, &msg), 1) << msg;
    EXPECT_EQ(status, 200);
    EXPECT_EQ(total, 0);
    EXPECT_EQ(col.body, "hello world");
    collect c2;
    EXPECT_EQ(get(w->http1.url("/g.bin"), 0, 0, &c2, &status, &total, &msg), 1) << msg;
    EXPECT_EQ(c2.body, "hello world");
    std::string lh = "http://localhost:" + std::to_string(w->http1.port) + "/g.bin";
    collect c3;
    EXPECT_EQ(get(lh, 0, 0, &c3, &status, &total, &msg), 1) << msg;
    EXPECT_EQ(c3.body, "hello world");
}

TEST_F(HttpTest, RefusedBeforeConnecting) {
    struct Case {
        std::string url;
        const char *msg;
    } cases[] = {
        {"HTTPS://127.0.0.1:1/x", "invalid URL"},
        {"https://user@127.0.0.1:1/x", "invalid URL"},
        {"https:///x", "invalid URL"},
        {w->https2.url("/x"), "server not allowed: 127.0.0.2"},
        {"https://githubusercontent.com/x", "server not allowed: githubusercontent.com"},
        {"https://evil\\.raw.githubusercontent.com/x",
         "server not allowed: evil\\.raw.githubusercontent.com"},
        {"https://%67ithub.com/x", "server not allowed: %67ithub.com"},
        {"https://github.com./x", "server not allowed: github.com."},
        {"https://[::1]:1/x", "server not allowed: ["},
        {"http://updates.brimvalehd.net/bv/latest.json", "only https is allowed"},
        {"http://github.com/x", "only https is allowed"},
        // The allowed host and a port in front of user information: the transport would connect
        // to the host after the "@".
        {"https://127.0.0.1:1@" + w->https2.url("/x").substr(8), "invalid URL"},
    };
    w->https2.clear_log();
    for (const Case &c : cases) {
        collect col;
        int status = 0;
        int64_t total = 7;
        std::string msg;
        EXPECT_EQ(get(c.url, 0, 0, &col, &status, &total, &msg), 0) << c.url;
        // -1 marks a refusal by the client's own rules, as opposed to 0 for a failed connection
        // and a positive code from a server.
        EXPECT_EQ(status, -1) << c.url;
        EXPECT_EQ(total, 0);
        EXPECT_EQ(msg, c.msg) << c.url;
        EXPECT_TRUE(col.body.empty());
    }
    // The https2 URLs above lead to a running server, so its empty log proves that the refusal
    // came before any request.
    EXPECT_TRUE(w->https2.log_lines().empty());
}

TEST_F(HttpTest, RedirectsAreCheckedHopByHop) {
    put("r.txt", "redirected body");
    w->https2.clear_log();
    w->http1.clear_log();
    // Percent-encodes a URL so that its own "?", "=" and ":" survive inside the redirect value.
    // "%" is encoded too: in a nested redirect ":" becomes "%3A" and then "%253A", and each hop
    // takes off one layer.
    auto enc = [](const std::string &u) {
        std::string o;
        for (char c : u) {
            // The cast matters because isalnum is undefined for a negative char.
            if (isalnum((unsigned char)c) || c == '/' || c == '.' || c == '-')
                o += c;
            else {
                // Room for "%", two hex digits and the closing zero.
                char b[4];
                snprintf(b, sizeof b, "%%%02X", (unsigned char)c);
                o += b;
            }
        }
        return o;
    };
    // A redirect to an allowed place is followed.
    collect ok;
    int status;
    int64_t total;
    std::string msg;
    EXPECT_EQ(get(w->https1.url("/r.txt?redirect=" + enc(w->https1.url("/r.txt"))), 0, 0, &ok, &status,
                  &total, &msg),
              1)
        << msg;
    EXPECT_EQ(ok.body, "redirected body");
    EXPECT_EQ(status, 200);

    struct Case {
        std::string target;
        std::string msg;
    } cases[] = {
        {w->https2.url("/r.txt"), "redirect to a server not allowed: 127.0.0.2"},
        {w->http1.url("/r.txt"), "redirect to a server not allowed: 127.0.0.1"},  // https -> http
        {"https://user@127.0.0.1/x", "redirect to a server not allowed: "},
        // Our split reads 127.0.0.1 here; the transport's parse names 127.0.0.2, so it is refused.
        {"https://127.0.0.1:1@" + w->https2.url("/r.txt").substr(8),
         "redirect to a server not allowed: 127.0.0.1"},
        {w->https2.url("/r.txt").substr(6),
         "redirect to a server not allowed: 127.0.0.2"},  // "//host:port/..."
        {"HTTPS://" + w->https2.url("/r.txt").substr(8), "redirect to a server not allowed: 127.0.0.2"},
        // Two hops: allowed first, forbidden second.
        {w->https1.url("/r.txt?redirect=" + enc(w->https2.url("/r.txt"))),
         "redirect to a server not allowed: 127.0.0.2"},
    };
    for (const Case &c : cases) {
        collect col;
        EXPECT_EQ(get(w->https1.url("/r.txt?redirect=" + enc(c.target)), 0, 0, &col, &status, &total, &msg),
                  0);
        EXPECT_EQ(status, -1) << c.target;
        EXPECT_EQ(msg, c.msg) << c.target;
        EXPECT_TRUE(col.body.empty()) << "no redirect body reaches the sink";
    }
    // Holds only because both logs were cleared at the start of the test and nothing in between
    // asks these servers directly.
    EXPECT_TRUE(w->https2.log_lines().empty()) << "the forbidden host was never contacted";
    EXPECT_TRUE(w->http1.log_lines().empty()) << "the plain-http hop was never contacted";

    // A relative redirect back to itself ends after a bounded number of hops.
    w->https1.clear_log();
    collect loop;
    // The first request plus BV_MAX_REDIRECTS followed hops make the count below. The redirect
    // after the last of them is not followed, and its 302 is returned as the final status.
    EXPECT_EQ(get(w->https1.url("/loop?redirect_self=1"), 0, 0, &loop, &status, &total, &msg), 0);
    EXPECT_EQ(status, 302);
    EXPECT_EQ(w->https1.log_lines().size(), (size_t)BV_MAX_REDIRECTS + 1);
}

// The server's code is passed on unchanged as the status, its page never reaches the sink, and the
// message follows the language chosen by bv_net_es.
TEST_F(HttpTest, StatusesOtherThan200And206Fail) {
    for (int code : {404, 410, 500, 403}) {
        for (int es : {0, 1}) {
            bv_net_es = es;
            collect col;
            int status = 0;
            int64_t total;
            std::string msg;
            EXPECT_EQ(
                get(w->https1.url("/x?status=" + std::to_string(code)), 0, 0, &col, &status, &total, &msg),
                0);
            EXPECT_EQ(status, code);
            EXPECT_EQ(msg, std::string(es ? "el servidor respondió " : "the server answered ") +
                               std::to_string(code));
            EXPECT_TRUE(col.body.empty());
        }
    }
    // A missing or empty message buffer gets nothing.
    int status;
    // The null context is fine only because a 404 never calls collect_sink, which would write
    // through it. The total may be null as well.
    EXPECT_EQ(bv_http_get(w->https1.url("/x?status=404").c_str(), 0, 0, collect_sink, nullptr, &status,
                          nullptr, nullptr, 0),
              0);
    // With a size of 0 not even a closing zero may be written, so the 'z' must survive.
    char one[1] = {'z'};
    EXPECT_EQ(bv_http_get(w->https1.url("/x?status=404").c_str(), 0, 0, collect_sink, nullptr, &status,
                          nullptr, one, 0),
              0);
    EXPECT_EQ(one[0], 'z');
}

TEST_F(HttpTest, UntrustedCertificateIsRefused) {
    put("t.txt", "x");
    // Trusts a CA that did not issue the server's certificate, so the handshake fails. No HTTP
    // answer exists then, and the status is 0.
    setenv("BV_TEST_CA_FILE", w->other_ca.c_str(), 1);
    collect col;
    int status = 9;
    int64_t total;
    std::string msg;
    EXPECT_EQ(get(w->https1.url("/t.txt"), 0, 0, &col, &status, &total, &msg), 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(msg, "no connection to the server");
    EXPECT_TRUE(col.body.empty());
    // A server that does not listen gives the same.
    setenv("BV_TEST_CA_FILE", w->ca.c_str(), 1);
    // Port 1 is expected to have no listener. The right CA is back in place, so only the failed
    // connection can cause this error.
    EXPECT_EQ(get("https://127.0.0.1:1/t.txt", 0, 0, &col, &status, &total, &msg), 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(msg, "no connection to the server");
}

// A sink that returns 0 has what it wanted, so the call reports success, not an error. One chunk
// shows that the sink is not called again after it stops.
TEST_F(HttpTest, SinkThatStopsEndsTheTransferAsCompleted) {
    put("big.bin", random_bytes(4 << 20, 2));
    collect col;
    col.stop_after = 1;
    int status;
    int64_t total;
    std::string msg;
    EXPECT_EQ(get(w->https1.url("/big.bin"), 0, 0, &col, &status, &total, &msg), 1) << msg;
    EXPECT_EQ(col.chunks, 1u);
    // The file is 4194304 bytes, large enough that a single chunk cannot hold it all.
    EXPECT_LT(col.body.size(), (size_t)(4 << 20));
}

// A text of exactly BV_TEXT_LIMIT bytes passes and one byte more fails. The returned text ends in
// a zero byte that size does not count, and the caller frees it. err is emptied before each
// further call so that an old message cannot pass for a new one.
TEST_F(HttpTest, TextLimitIsOneMebibyte) {
    put("exact.txt", std::string(BV_TEXT_LIMIT, 'a'));
    put("over.txt", std::string(BV_TEXT_LIMIT + 1, 'a'));
    put("empty.txt", "");
    char err[256] = {0};
    int64_t size = 0;
    char *t = bv_http_get_text(w->https1.url("/exact.txt").c_str(), &size, err, sizeof err);
    ASSERT_NE(t, nullptr) << err;
    EXPECT_EQ(size, (int64_t)BV_TEXT_LIMIT);
    EXPECT_EQ(strlen(t), BV_TEXT_LIMIT);
    free(t);
    err[0] = 0;
    EXPECT_EQ(bv_http_get_text(w->https1.url("/over.txt").c_str(), &size, err, sizeof err), nullptr);
    EXPECT_STREQ(err, "response too large");
    err[0] = 0;
    // An empty file is a success: the result is an empty string to be freed, not null.
    t = bv_http_get_text(w->https1.url("/empty.txt").c_str(), &size, err, sizeof err);
    ASSERT_NE(t, nullptr) << err;
    EXPECT_EQ(size, 0);
    EXPECT_STREQ(t, "");
    free(t);
    err[0] = 0;
    EXPECT_EQ(bv_http_get_text(w->https1.url("/nothing.txt").c_str(), &size, err, sizeof err), nullptr);
    EXPECT_STREQ(err, "the server answered 404");
}

// A transfer that moves less than 1 KiB per second for the low-speed time ends, whether the body
// trickles or the answer itself is held back (the limit is shortened to 2 s here; it is 15 s).
TEST_F(HttpTest, SlowTransfersEndAtTheLowSpeedLimit) {
    put("slow.bin", random_bytes(4000, 5));
    // A global that TearDown does not restore. The checks before the reset at the end are all
    // EXPECT, because an ASSERT would leave early and keep 2 s for later tests.
    bv_http_low_speed_seconds = 2;
    struct Case {
        const char *what;
        const char *query;
        const char *msg;
    } cases[] = {
        {"body dripped at 10 bytes a second", "?drip=10:1000", "connection lost"},
        {"answer held back for a minute", "?delay_ms=60000", "no connection to the server"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        collect col;
        int status = 0;
        int64_t total = 0;
        std::string msg;
        auto t0 = std::chrono::steady_clock::now();
        // At 10 bytes a second the 4000 bytes would take 400 s, so only the limit can end this
        // within the 6 s allowed. The message tells whether an answer had begun.
        EXPECT_EQ(get(w->https1.url("/slow.bin") + c.query, 0, 0, &col, &status, &total, &msg), 0);
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        EXPECT_EQ(msg, c.msg);
        // The lower bound shows that the client waited for the limit instead of failing at once;
        // the upper one leaves room for a loaded machine.
        EXPECT_GE(s, 1.5);
        EXPECT_LT(s, 6.0);
    }
    bv_http_low_speed_seconds = BV_HTTP_LOW_SPEED_SECONDS;
}

// A text fetch ends after its total limit even while its body moves faster than the low-speed limit
// (the limit is shortened to 1.5 s here; it is 30 s). A whole fetch is not affected.
TEST_F(HttpTest, TextFetchEndsAtItsTotalLimit) {
    // 4096 bytes every 500 ms is about 8 KiB/s, well above the low-speed limit. The 40000 bytes
    // need ten pieces, some 4.5 s, so the 1.5 s total limit strikes first.
    put("drip.json", std::string(40000, 'x'));
    bv_http_text_timeout_ms = 1500;
    char err[256] = {0};
    int64_t size = 0;
    auto t0 = std::chrono::steady_clock::now();
    char *text =
        bv_http_get_text((w->https1.url("/drip.json") + "?drip=4096:500").c_str(), &size, err, sizeof err);
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_EQ(text, nullptr);
    // text is null when the test passes, and free accepts that; the call matters only if the fetch
    // wrongly succeeded.
    free(text);
    EXPECT_STREQ(err, "connection lost");
    EXPECT_GE(s, 1.3);
    EXPECT_LT(s, 4.0);
    err[0] = 0;
    // The same file under the same 1.5 s limit, sent without the drip, arrives whole.
    text = bv_http_get_text(w->https1.url("/drip.json").c_str(), &size, err, sizeof err);
    ASSERT_NE(text, nullptr) << err;
    EXPECT_EQ(size, 40000);
    free(text);
    bv_http_text_timeout_ms = BV_HTTP_TEXT_TIMEOUT_MS;
}
