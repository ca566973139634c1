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

void bv_http_global_init(void);
int bv_http_get(const char *url, uint64_t from, uint64_t to, bv_sink_fn sink, void *ctx, int *status,
                int64_t *total, char *err, size_t err_size);
// bv_http_get that also ends within about a second once the task's cancel flag is set (checked by
// the transfer's progress callback, so also while it waits for an answer): result 0 with the
// message "cancelled".
int bv_http_get_cancellable(const char *url, uint64_t from, uint64_t to, bv_sink_fn sink, void *ctx,
                            int *status, int64_t *total, char *err, size_t err_size, const BvTask *task);
char *bv_http_get_text(const char *url, int64_t *size_out, char *err, size_t err_size);
