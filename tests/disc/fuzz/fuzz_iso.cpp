// libFuzzer target: the ISO 9660 root reader and name lookup. The track has a marked volume
// descriptor whose root record points at sector 18; the input fills the root directory from there,
// and its first bytes choose the root's size and the track's length, so broken records, extents
// past the track and sizes past the directory are all reached.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "disc/disc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static uint8_t iso[64 * 2048];
    if (size < 3) return 0;
    memset(iso, 0, sizeof iso);
    uint8_t *pvd = iso + 16 * 2048;
    pvd[0] = 1;
    memcpy(pvd + 1, "CD001", 5);
    uint8_t *root = pvd + 156;
    root[0] = 34;
    root[2] = 18;
    uint32_t root_size = (uint32_t)(data[0] | data[1] << 8) * 8 + 1;
    memcpy(root + 10, &root_size, 4);  // little-endian host
    size_t sectors = 17 + data[2] % 48;
    size_t n = size - 3 < sizeof iso - 18 * 2048 ? size - 3 : sizeof iso - 18 * 2048;
    memcpy(iso + 18 * 2048, data + 3, n);
    disc_image img;
    memset(&img, 0, sizeof img);
    if (disc_parse_root(&img, iso, sectors * 2048) == 0) {
        disc_find(&img, "GAME.BIN");
        disc_find(&img, "a;1");
        char norm[DISC_NAME_MAX + 1];
        for (int i = 0; i < img.nentries; i++)
            disc_name_norm(img.entries[i].name, strlen(img.entries[i].name), norm);
        free(img.entries);
    }
    return 0;
}
