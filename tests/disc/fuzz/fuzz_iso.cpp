// libFuzzer target: the ISO 9660 root reader and name lookup. The input is placed from sector 16 of
// a 64-sector track whose volume descriptor is marked, so the fuzzer starts past the signature.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "disc/disc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static uint8_t iso[64 * 2048];
    memset(iso, 0, sizeof iso);
    size_t n = size < sizeof iso - 16 * 2048 ? size : sizeof iso - 16 * 2048;
    memcpy(iso + 16 * 2048, data, n);
    iso[16 * 2048] = 1;
    memcpy(iso + 16 * 2048 + 1, "CD001", 5);
    disc_image img;
    memset(&img, 0, sizeof img);
    // The track length also comes from the input, so extents past the track's end are reached.
    size_t len = sizeof iso;
    if (size > 2) len = (size_t)(17 + data[size - 1] % 48) * 2048;
    if (disc_parse_root(&img, iso, len) == 0) {
        disc_find(&img, "GAME.BIN");
        disc_find(&img, "a;1");
        char norm[DISC_NAME_MAX + 1];
        for (int i = 0; i < img.nentries; i++) disc_name_norm(img.entries[i].name, strlen(img.entries[i].name), norm);
        free(img.entries);
    }
    return 0;
}
