// The language-file reader under libFuzzer: any bytes give entries or a JSON error, never a crash,
// a leak or unbounded recursion.
#include <stddef.h>
#include <stdint.h>

#include "features/ft.h"

int ft_lang_ok[FT_SLOTS];
const char *const ft_lang_code[FT_SLOTS] = {"en", "es", "fr", "de", "it", "ja"};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    ft_lang_parse(1, (const char *)data, size, "fuzz.json");
    if (ft_lang_ok[1]) {
        ft_lookup(1, "GAME:06070000:001");
        ft_lookup(1, "CHOICE:01.1");
    }
    ft_lang_reset();
    ft_lang_ok[1] = 0;
    return 0;
}
