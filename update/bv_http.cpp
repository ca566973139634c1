/*
 * Streams the body of an HTTP(S) GET into a caller's sink through libcurl, following redirects
 * itself so that each hop passes the host and scheme rules before it is connected to. The public
 * fetches all lead to http_get, which keeps one get_state for the whole chain of hops. libcurl's
 * header, body and progress callbacks record what they find there, and http_get reads it after
 * each perform to choose between failure, another hop and success. Headers come first: the status
 * and the range check made in header_cb decide whether the sink sees a body. The text fetch is the
 * same transfer with a growing memory buffer as its sink.
 */
#include "update/bv_http.h"
#include "platform/text/bv_text.h"

#include <curl/curl.h>
#include <strings.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "update/bv_net.h"
#include "update/bv_task.h"

#ifdef BV_TEST_BUILD
// Writable and visible to other sources here, as tests change them between fetches; http_get and
// the text fetch read them anew on each call.
long bv_http_low_speed_seconds = BV_HTTP_LOW_SPEED_SECONDS;
long bv_http_text_timeout_ms = BV_HTTP_TEXT_TIMEOUT_MS;
#else
// The same names as in a test build, so the code below reads them either way, but as constants
// private to this source.
static const long bv_http_low_speed_seconds = BV_HTTP_LOW_SPEED_SECONDS;
static const long bv_http_text_timeout_ms = BV_HTTP_TEXT_TIMEOUT_MS;
#endif

static std::once_flag g_curl_once;

void bv_http_global_init(void) {
    // libcurl wants its global set-up once, before any thread uses it.
    std::call_once(g_curl_once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A null or zero-sized err means the caller wants no message, so call sites need no check of their
// own. A text too long for the buffer is cut, still with its terminator.
static void set_msg(char *err, size_t size, const char *text, const char *detail) {
    if (!err || size == 0) return;
    snprintf(err, size, "%s%s", text, detail ? detail : "");
}

namespace {
// Shared by http_get and the callbacks through one pointer, so it must outlive each perform. The
// fields of the request stay as they are over all hops; those of the answer are cleared before a
// hop by http_get or at each status line by header_cb.
struct get_state {
    bv_sink_fn sink;
    void *ctx;
    long code;  // status of the current response, from its status line
    // Tells a stop the sink asked for, which counts as success, from other write errors: libcurl
    // reports both as CURLE_WRITE_ERROR.
    bool sink_stopped;
    bool status_refused;  // body of an answer we do not pass on
    bool body_seen;
    // Kept as text because it is read twice: the start before the dash for the range check, the
    // total after the slash for the file's size.
    char content_range[128];
    // Tells a missing Content-Length from one that says 0.
    bool have_length;
    uint64_t content_length;
    std::string location;
    const BvTask *task;  // cancel source, or null
    bool cancelled;
    bool range_asked;     // a Range header goes with the request
    uint64_t from, to;    // the range asked for (to 0: to the end)
    int range_fault;      // 0, or BV_HTTP_WRONG_RANGE or BV_HTTP_RANGE_IGNORED
    long long range_got;  // the first byte of the answer's Content-Range (-1 when it names none)
};
}  // namespace

// The first byte of a Content-Range value "bytes A-B/T"; -1 when the value has no such form.
static long long content_range_start(const char *value) {
    if (strncasecmp(value, "bytes", 5) != 0) return -1;
    const char *p = value + 5;
    while (*p == ' ' || *p == '\t') p++;
    if (!isdigit((unsigned char)*p)) return -1;
    char *end = nullptr;
    // A number past the range reads as ULLONG_MAX.
    unsigned long long a = strtoull(p, &end, 10);
    // The upper limit keeps the cast to a signed number from turning a huge start negative, where
    // -1 already means that there is none.
    if (*end != '-' || a > (unsigned long long)LLONG_MAX) return -1;
    return (long long)a;
}

// Whether the answer whose headers have all arrived fits the range asked for; the fault is noted when
// not. A 206 must start at the byte asked for; a 200 carries the whole file, which is the range only
// for a range from byte 0 of exactly the file's declared length.
static bool answer_fits_range(get_state *st) {
    if (!st->range_asked) return true;
    if (st->code == 206) {
        st->range_got = content_range_start(st->content_range);
        if (st->range_got >= 0 && (uint64_t)st->range_got == st->from) return true;
        st->range_fault = BV_HTTP_WRONG_RANGE;
        return false;
    }
    if (st->code == 200) {
        // Both ends of a range are inclusive, hence the + 1: bytes 0-1023 are met by a 200 with
        // Content-Length 1024. Without a declared length the match cannot be shown, so the answer
        // counts as ignoring the range.
        if (st->from == 0 && st->to != 0 && st->have_length && st->content_length == st->to + 1) return true;
        st->range_fault = BV_HTTP_RANGE_IGNORED;
        return false;
    }
    // Redirects and error statuses pass this check; http_get judges them by their code once the
    // transfer has ended.
    return true;
}

// libcurl calls this about once a second even while nothing arrives, and more often while data
// moves: a cancel ends the transfer there.
static int progress_cb(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    get_state *st = (get_state *)user;
    if (st->task && bv_task_cancelled(st->task)) {
        // The nonzero return makes the perform fail like a lost connection would; this flag is how
        // http_get knows it was a cancel.
        st->cancelled = true;
        return 1;
    }
    return 0;
}

// libcurl hands over one whole header line per call, without a terminator, hence the copy by
// length. Any return value other than len ends the transfer.
static size_t header_cb(char *data, size_t size, size_t n, void *user) {
    get_state *st = (get_state *)user;
    size_t len = size * n;
    std::string line(data, len);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    // The blank line that ends a response's headers: an answer that does not fit the range ends the
    // transfer before any of its body is taken.
    if (line.empty()) return answer_fits_range(st) ? len : 0;
    if (line.compare(0, 5, "HTTP/") == 0) {
        // A new response starts: forget the headers of an earlier one (1xx).
        size_t sp = line.find(' ');
        // "HTTP/1.1 206 Partial Content" and "HTTP/2 206" both give 206. A line without a space
        // gives 0, which http_get treats like no answer when the transfer also failed.
        st->code = sp == std::string::npos ? 0 : strtol(line.c_str() + sp + 1, nullptr, 10);
        st->content_range[0] = 0;
        st->have_length = false;
        st->content_length = 0;
        st->location.clear();
        return len;
    }
    size_t colon = line.find(':');
    if (colon == std::string::npos) return len;
    std::string name = line.substr(0, colon);
    // Header names have no fixed case, and HTTP/2 sends them in lower case, so they are compared
    // in lower case.
    for (char &c : name) c = (char)tolower((unsigned char)c);
    size_t v = colon + 1;
    while (v < line.size() && (line[v] == ' ' || line[v] == '\t')) v++;
    std::string value = line.substr(v);
    if (name == "content-range") {
        snprintf(st->content_range, sizeof st->content_range, "%s", value.c_str());
    } else if (name == "content-length") {
        st->have_length = true;
        st->content_length = strtoull(value.c_str(), nullptr, 10);
    } else if (name == "location") {
        st->location = value;
    }
    return len;
}

// Gets the body in pieces, after header_cb has settled the status. Returning less than len ends
// the transfer with a write error; for a refused status that does no harm, as http_get goes by the
// code and not by that error.
static size_t write_cb(char *data, size_t size, size_t n, void *user) {
    get_state *st = (get_state *)user;
    size_t len = size * n;
    if (st->code != 200 && st->code != 206) {
        // Redirect bodies and error pages never reach the sink.
        st->status_refused = true;
        return 0;
    }
    st->body_seen = true;
    // libcurl may call with no bytes for an empty body. The 0 returned equals len here, so it is
    // no error, and the sink is not bothered with it.
    if (len == 0) return 0;
    if (!st->sink(st->ctx, data, len)) {
        st->sink_stopped = true;
        return 0;
    }
    return len;
}

static bool loopback_name(const char *host) {
    return strcmp(host, "127.0.0.1") == 0 || strcmp(host, "localhost") == 0;
}

static std::string lower(const char *s) {
    std::string r(s ? s : "");
    for (char &c : r) c = (char)tolower((unsigned char)c);
    return r;
}

// Parses the URL once with the transport's own parser and makes sure it names the host our rule
// saw; the transfer then uses that very parse.
static CURLU *parse_checked(const char *url, const char *host, int secure) {
    // The caller owns the returned handle and frees it with curl_url_cleanup. Null means that the
    // URL did not parse or that host or scheme differ from what the caller's check found.
    CURLU *u = curl_url();
    if (!u) return nullptr;
    char *chost = nullptr;
    char *cscheme = nullptr;
    bool ok = curl_url_set(u, CURLUPART_URL, url, 0) == CURLUE_OK &&
              curl_url_get(u, CURLUPART_HOST, &chost, 0) == CURLUE_OK &&
              curl_url_get(u, CURLUPART_SCHEME, &cscheme, 0) == CURLUE_OK && lower(chost) == lower(host) &&
              lower(cscheme) == (secure ? "https" : "http");
    // Both may still be null when the chain above stopped early; curl_free accepts that.
    curl_free(chost);
    curl_free(cscheme);
    if (!ok) {
        curl_url_cleanup(u);
        return nullptr;
    }
    return u;
}

// 300 and 304 are not followed; they end as ordinary error statuses.
static bool is_redirect(long code) {
    return code == 301 || code == 302 || code == 303 || code == 307 || code == 308;
}

// Returns 1 when the body arrived whole or the sink stopped it, else 0 with a message in err. A
// null task means no cancelling, and timeout_ms 0 no limit on the total time. The address checks
// come before any handle exists and return at once; from the hop loop on, each way out is a break
// that leads to the clean-up at the end.
static int http_get(const char *url, uint64_t from, uint64_t to, bv_sink_fn sink, void *ctx, int *status,
                    int64_t *total, char *err, size_t err_size, const BvTask *task, long timeout_ms) {
    // With these in place the code below can write through both pointers without testing them.
    int dummy_status;
    int64_t dummy_total;
    if (!status) status = &dummy_status;
    if (!total) total = &dummy_total;
    *status = 0;
    *total = 0;
    bv_http_global_init();

    char host[256];
    int secure = 0;
    if (!bv_url_host(url, host, sizeof host, &secure)) {
        set_msg(err, err_size, bv_msg("URL no válida", "invalid URL"), nullptr);
        *status = -1;
        return 0;
    }
    if (!bv_host_allowed(host)) {
        set_msg(err, err_size, bv_msg("servidor no permitido: ", "server not allowed: "), host);
        *status = -1;
        return 0;
    }
    if (!secure && !loopback_name(host)) {
        set_msg(err, err_size, bv_msg("solo se admite https", "only https is allowed"), nullptr);
        *status = -1;
        return 0;
    }
    CURLU *u = parse_checked(url, host, secure);
    if (!u) {
        set_msg(err, err_size, bv_msg("URL no válida", "invalid URL"), nullptr);
        *status = -1;
        return 0;
    }

    // A failure from here on that brings no answer leaves *status at 0, while -1 is kept for an
    // address the rules refused.
    CURL *h = curl_easy_init();
    if (!h) {
        curl_url_cleanup(u);
        set_msg(err, err_size, bv_msg("no se puede conectar", "cannot connect"), nullptr);
        return 0;
    }
    get_state st{};
    st.sink = sink;
    st.ctx = ctx;
    st.task = task;
    // With from 100, to 199 asks for 100 bytes and to 0 for all from byte 100 on. As both 0 means
    // the whole file, byte 0 alone cannot be asked for.
    st.range_asked = to != 0 || from != 0;
    st.from = from;
    st.to = to;
    char range[64];
    range[0] = 0;
    if (to != 0)
        snprintf(range, sizeof range, "%llu-%llu", (unsigned long long)from, (unsigned long long)to);
    else if (from != 0)
        snprintf(range, sizeof range, "%llu-", (unsigned long long)from);

    // Without this libcurl may use signals to time out name lookups, which does not suit a program
    // with several threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_USERAGENT, "BrimvaleHD/0.1.0");
    // Must stay off: libcurl would otherwise connect to a redirect's target before the loop below
    // has checked it.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https,http");
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, 30000L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, BV_HTTP_LOW_SPEED_BYTES);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, bv_http_low_speed_seconds);
    // Set for text fetches alone. A big file may rightly take long, so there just the low-speed
    // limit ends a stalled transfer.
    if (timeout_ms > 0) curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeout_ms);
    // libcurl does not call the progress callback unless NOPROGRESS is set to 0.
    if (task) {
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, progress_cb);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, &st);
    }
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 asks that the certificate also names the host connected to, on top of the chain check
    // above.
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_BUFFERSIZE, 262144L);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, header_cb);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &st);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, write_cb);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &st);
    // Set once on the handle, so the same range goes with the request of each hop.
    if (range[0]) curl_easy_setopt(h, CURLOPT_RANGE, range);
#ifdef BV_TEST_BUILD
    // Test builds may trust a test certificate authority instead of the system's.
    if (const char *ca = getenv("BV_TEST_CA_FILE"); ca && *ca) curl_easy_setopt(h, CURLOPT_CAINFO, ca);
#endif

    int result = 0;
    long code = 0;
    // hop counts the redirects followed. With BV_MAX_REDIRECTS at 10 there are at most 11
    // requests; a redirect answered to the eleventh is reported as an error with its own status.
    for (int hop = 0;; hop++) {
        // The easy handle borrows u and does not own it, so u must live until the perform is over.
        curl_easy_setopt(h, CURLOPT_CURLU, u);
        // An earlier hop's answer must not be taken for this one's if the connection now fails
        // before a status line.
        st.code = 0;
        st.status_refused = false;
        st.sink_stopped = false;
        st.range_fault = 0;
        CURLcode rc = curl_easy_perform(h);
        code = st.code;
        // The order of these tests matters: a cancel and a range fault both make the perform fail
        // too, so they are looked at before rc, which would report them as a connection problem.
        if (st.cancelled) {
            set_msg(err, err_size, bv_msg("cancelado", "cancelled"), nullptr);
            if (code != 0) *status = (int)code;
            break;
        }
        if (st.range_fault != 0) {
            *status = st.range_fault;
            if (err && err_size) {
                if (st.range_fault == BV_HTTP_RANGE_IGNORED)
                    snprintf(err, err_size, "%s",
                             bv_msg("el servidor no atendió el tramo pedido y envió el fichero entero",
                                    "the server ignored the byte range asked for and sent the whole file"));
                else if (st.range_got >= 0)
                    snprintf(
                        err, err_size,
                        bv_msg("el servidor respondió al tramo desde otra posición (pedido desde el byte "
                               "%llu, respondido desde el %lld)",
                               "the server answered the byte range from the wrong offset (asked from "
                               "byte %llu, answered from byte %lld)"),
                        (unsigned long long)from, st.range_got);
                else
                    snprintf(
                        err, err_size,
                        bv_msg("el servidor respondió al tramo pedido desde el byte %llu sin decir desde "
                               "dónde (Content-Range)",
                               "the server answered the byte range asked from byte %llu without saying "
                               "from where (Content-Range)"),
                        (unsigned long long)from);
            }
            break;
        }
        // No status line arrived at all, as with a failed name lookup, TLS handshake or timeout.
        // Once there is a code, an error in rc is judged further down.
        if (code == 0 && rc != CURLE_OK) {
            fprintf(stderr, "[update] %s: %s\n", bv_text_shown(host).c_str(), curl_easy_strerror(rc));
            set_msg(err, err_size, bv_msg("no hay conexión con el servidor", "no connection to the server"),
                    nullptr);
            break;
        }
        // rc is not looked at here: write_cb refuses a redirect's body, so a good redirect often
        // ends in a write error.
        if (is_redirect(code) && hop < BV_MAX_REDIRECTS) {
            // The target, resolved against the current address when it is relative.
            char *next = nullptr;
            // Without a usable Location next stays null, and the redirect falls through to be
            // reported as its status, like "the server answered 302".
            if (!st.location.empty()) {
                // Setting a relative URL rewrites the handle it is set on, so this works on a
                // copy: "/b/x" keeps the scheme and host of u and replaces its path. u itself
                // stays as it was.
                CURLU *rel = curl_url_dup(u);
                if (rel && curl_url_set(rel, CURLUPART_URL, st.location.c_str(), 0) == CURLUE_OK)
                    curl_url_get(rel, CURLUPART_URL, &next, 0);
                curl_url_cleanup(rel);
            }
            if (next) {
                // Every hop meets the same rules as the first request, before it is connected to,
                // and never goes from https down to plain http.
                std::string target(next);
                curl_free(next);
                char nhost[256];
                int nsecure = 0;
                CURLU *nu = nullptr;
                bool ok = bv_url_host(target.c_str(), nhost, sizeof nhost, &nsecure) &&
                          bv_host_allowed(nhost) && (nsecure || (!secure && loopback_name(nhost)));
                if (ok) nu = parse_checked(target.c_str(), nhost, nsecure);
                if (!nu) {
                    set_msg(err, err_size,
                            bv_msg("redirección a un servidor no permitido: ",
                                   "redirect to a server not allowed: "),
                            nhost);
                    *status = -1;
                    break;
                }
                curl_url_cleanup(u);
                u = nu;
                // Carried to the next hop's check, so once the chain has reached https a later
                // plain http target is refused, loopback or not.
                secure = nsecure;
                snprintf(host, sizeof host, "%s", nhost);
                continue;
            }
        }
        *status = (int)code;
        if (code == 206) {
            const char *slash = strchr(st.content_range, '/');
            if (slash) *total = (int64_t)strtoull(slash + 1, nullptr, 10);
        } else if (code == 200) {
            *total = st.have_length ? (int64_t)st.content_length : 0;
        }
        if (code != 200 && code != 206) {
            char num[24];
            snprintf(num, sizeof num, "%ld", code);
            set_msg(err, err_size, bv_msg("el servidor respondió ", "the server answered "), num);
            break;
        }
        // A good status with any other error means the body broke off. Part of it may have reached
        // the sink by then, so on a result of 0 the caller cannot assume that nothing was
        // delivered.
        if (rc == CURLE_OK || (rc == CURLE_WRITE_ERROR && st.sink_stopped)) {
            result = 1;
        } else {
            fprintf(stderr, "[update] %s: %s\n", bv_text_shown(host).c_str(), curl_easy_strerror(rc));
            set_msg(err, err_size, bv_msg("conexión interrumpida", "connection lost"), nullptr);
        }
        break;
    }
    // The easy handle goes first, as it still refers to u.
    curl_easy_cleanup(h);
    curl_url_cleanup(u);
    return result;
}

// Has no task to watch and no limit on the total time; a sink that returns 0 can still end it
// early.
int bv_http_get(const char *url, uint64_t from, uint64_t to, bv_sink_fn sink, void *ctx, int *status,
                int64_t *total, char *err, size_t err_size) {
    return http_get(url, from, to, sink, ctx, status, total, err, err_size, nullptr, 0);
}

// With a null task this behaves as bv_http_get.
int bv_http_get_cancellable(const char *url, uint64_t from, uint64_t to, bv_sink_fn sink, void *ctx,
                            int *status, int64_t *total, char *err, size_t err_size, const BvTask *task) {
    return http_get(url, from, to, sink, ctx, status, total, err, err_size, task, 0);
}

namespace {
// buf is null until the first bytes come, and from then on holds used bytes and a terminator. The
// flags keep the reason for a stop, since http_get reports any stop by the sink as success.
struct text_body {
    char *buf;
    size_t used;
    size_t cap;
    bool too_large;
    bool failed;
};
}  // namespace

static int text_sink(void *ctx, const void *data, size_t len) {
    text_body *t = (text_body *)ctx;
    // Tested before anything grows, so memory stays bounded whatever length the server declares. A
    // text of exactly BV_TEXT_LIMIT bytes is still taken.
    if (t->used + len > BV_TEXT_LIMIT) {
        t->too_large = true;
        return 0;
    }
    if (t->used + len + 1 > t->cap) {
        // Twice the need, so that many small pieces cause few reallocations: a first piece of 1000
        // bytes gets 2002, which lasts until the text exceeds 2001 bytes and its terminator.
        size_t cap = (t->used + len) * 2 + 2;
        char *nb = (char *)realloc(t->buf, cap);
        // A failed realloc leaves the old block in t->buf, where bv_http_get_text still frees it.
        if (!nb) {
            t->failed = true;
            return 0;
        }
        t->buf = nb;
        t->cap = cap;
    }
    memcpy(t->buf + t->used, data, len);
    t->used += len;
    t->buf[t->used] = 0;
    return 1;
}

// The caller frees the returned text. It ends with a terminator that *size_out does not count;
// size_out may be null. Null is returned on failure.
char *bv_http_get_text(const char *url, int64_t *size_out, char *err, size_t err_size) {
    text_body t{};
    int status = 0;
    int64_t total = 0;
    int r =
        http_get(url, 0, 0, text_sink, &t, &status, &total, err, err_size, nullptr, bv_http_text_timeout_ms);
    // The flags come before r: a stopped sink counts as a completed transfer, so r may be 1 and a
    // cut text would pass for a whole one.
    if (t.too_large) {
        set_msg(err, err_size, bv_msg("respuesta demasiado grande", "response too large"), nullptr);
        free(t.buf);
        return nullptr;
    }
    if (t.failed) {
        // The body did not fit in memory: say so rather than fail without a reason.
        set_msg(err, err_size, "memory", nullptr);
        free(t.buf);
        return nullptr;
    }
    if (r == 1 && status == 200) {
        // An empty body never reaches the sink, so there is no buffer yet. An empty string is
        // returned, since null would mean failure.
        if (!t.buf) {
            t.buf = (char *)malloc(1);
            if (!t.buf) {
                set_msg(err, err_size, "memory", nullptr);
                return nullptr;
            }
            t.buf[0] = 0;
        }
        if (size_out) *size_out = (int64_t)t.used;
        return t.buf;
    }
    if (r == 1 && status != 200 && err && err_size && err[0] == 0) snprintf(err, err_size, "HTTP %d", status);
    free(t.buf);
    return nullptr;
}
