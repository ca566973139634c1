// HTTP(S) GET of a whole file or a byte range, streamed into a caller's sink.
// Only allowed hosts, https only (plain http to the loopback names), every redirect hop checked
// before it is connected to.
#pragma once
#include <cstddef>
#include <cstdint>

// Body sink: nonzero continues the transfer, 0 stops it (the transfer then counts as completed).
typedef int (*bv_sink_fn)(void* ctx, const void* data, size_t len);

#define BV_TEXT_LIMIT 1048576u
#define BV_MAX_REDIRECTS 10

void bv_http_global_init(void);
int bv_http_get(const char* url, uint64_t from, uint64_t to, bv_sink_fn sink, void* ctx, int* status,
                int64_t* total, char* err, size_t err_size);
char* bv_http_get_text(const char* url, int64_t* size_out, char* err, size_t err_size);
