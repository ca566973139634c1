// HTTP(S) GET of a whole file or a byte range, streamed into a caller's sink.
// Only allowed hosts, https only (plain http to the loopback names), every redirect hop checked
// before it is connected to.
#pragma once
#include <cstddef>
#include <cstdint>

// Body sink: nonzero continues the transfer, 0 stops it (the transfer then counts as completed).
typedef int (*bv_sink_fn)(void *ctx, const void *data, size_t len);

#define BV_TEXT_LIMIT    1048576u
#define BV_MAX_REDIRECTS 10

// Every transfer ends when it moves fewer than 1 KiB per second for 15 seconds (also while it waits
// for the answer); a text fetch also ends after 30 seconds in all.
#define BV_HTTP_LOW_SPEED_BYTES   1024L
#define BV_HTTP_LOW_SPEED_SECONDS 15L
#define BV_HTTP_TEXT_TIMEOUT_MS   30000L

#ifdef BV_TEST_BUILD
// Test builds may shorten the limits above (seconds; milliseconds for the text fetch).
extern long bv_http_low_speed_seconds;
extern long bv_http_text_timeout_ms;
#endif

struct BvTask;

// The status of an answer that does not fit the byte range asked for; its body never reaches the sink
// and the result is 0 with a message that says which:
// a 206 whose Content-Range starts at another byte than the one asked for (or names none),
#define BV_HTTP_WRONG_RANGE (-2)
// a 200 (the whole file) to a range it is not the answer to: one that starts after byte 0, or a whole
// file of another length than the range.
#define BV_HTTP_RANGE_IGNORED (-3)

void bv_http_global_init(void);
// GET of url, or of its bytes from..to (to 0: from to the end; both 0: the whole file). *status is the
// answer's HTTP status, -1 for an address refused before connecting, or one of the two above; *total
// the file's size from Content-Range, or the Content-Length of a 200 (0 when not given).
int bv_http_get(const char *url, uint64_t from, uint64_t to, bv_sink_fn sink, void *ctx, int *status,
                int64_t *total, char *err, size_t err_size);
// bv_http_get that also ends within about a second once the task's cancel flag is set (checked by
// the transfer's progress callback, so also while it waits for an answer): result 0 with the
// message "cancelled".
int bv_http_get_cancellable(const char *url, uint64_t from, uint64_t to, bv_sink_fn sink, void *ctx,
                            int *status, int64_t *total, char *err, size_t err_size, const BvTask *task);
char *bv_http_get_text(const char *url, int64_t *size_out, char *err, size_t err_size);
