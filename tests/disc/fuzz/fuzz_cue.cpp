// libFuzzer target: the CUE sheet parser and the track lookups over its result.
#include <stddef.h>
#include <stdint.h>

#include "disc/disc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static uint64_t sizes[DISC_MAX_FILES];
    // File sizes from the sheet's first bytes, so short and truncated files are reached too.
    for (int i = 0; i < DISC_MAX_FILES; i++)
        sizes[i] = (uint64_t)(size > (size_t)i ? data[i] : i) * 2352 * 37 + i;
    static disc_image img;
    if (disc_parse_cue(&img, (const char *)data, size, "/fuzz/sheet.cue", 0, sizes) == 0) {
        for (uint32_t fad = 0; fad < img.end_fad + 10 && fad < 100000; fad += 97) disc_track_at(&img, fad);
        disc_track_get(&img, 1);
        disc_close(&img);
    }
    return 0;
}
