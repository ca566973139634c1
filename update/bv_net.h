// Update server address, the allowed-host rule, version comparison and the small JSON readers.
#pragma once
#include <cstddef>
#include <cstdint>

// Values of this build.
#define BV_UPDATE_DEFAULT_BASE "https://updates.brimvalehd.net/bv/"
#define BV_UPDATE_DOMAIN       "brimvalehd.net"
#define BV_CODE_HOST           "github.com"
#define BV_RAW_DOMAIN          "githubusercontent.com"

extern char g_base[1024];
extern int bv_net_es;  // nonzero: messages in Spanish

void bv_net_init(int spanish);
void bv_net_set_base(const char *url);
const char *bv_net_base(void);
// BV_UPDATE_BASE, when set and not empty, replaces the base address (both programs call this at
// start; the launcher's --base-url comes after it).
void bv_net_base_from_env(void);
int bv_net_have_key(void);
int bv_net_test_key(void);

// Picks the Spanish or the English text of a message pair by bv_net_es.
inline const char *bv_msg(const char *es, const char *en) {
    return bv_net_es ? es : en;
}

int bv_host_allowed(const char *host);
int bv_url_host(const char *url, char *host, size_t size, int *secure);
int bv_version_newer(const char *a, const char *b);
// A version of the form a.b.c, each of 1 to 5 decimal digits and nothing else.
int bv_version_valid(const char *v);

// A string member of the top-level object of a JSON text (read whole with jansson): 1 with its UTF-8
// bytes in out (cut to size - 1 bytes), 0 (out empty) when the text is not one object or the member is
// missing or not a string.
int bv_json_string(const char *json, const char *key, char *out, size_t size);
// An integer member of the top-level object, as its 64-bit pattern; 0 when there is none.
uint64_t bv_json_number(const char *json, const char *key);

// Strict check that text is exactly one well-formed JSON object (nesting at most 64 deep, valid
// UTF-8) in which no object has a key twice. Manifests must pass it before they are read.
int bv_json_check_object(const char *text, size_t len);
