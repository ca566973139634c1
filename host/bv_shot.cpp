#include "host/bv_shot.h"
#include "platform/text/bv_text.h"

#include "platform/fs/bv_fs.h"
#include "host/bv_host.h"
#include "platform/sdlx/sdlx.h"

#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

uint32_t bv_shot_next_number(const char *dir) {
    uint32_t best = 0;
    DIR *d = opendir(dir);
    if (!d) return 1;
    while (struct dirent *e = readdir(d)) {
        const char *n = e->d_name;
        if (strncmp(n, "cap_", 4) != 0) continue;
        const char *p = n + 4;
        uint64_t v = 0;
        int digits = 0;
        while (*p >= '0' && *p <= '9' && digits < 11) v = v * 10 + (uint64_t)(*p++ - '0'), ++digits;
        if (!digits || strcmp(p, ".bmp") != 0 || v >= 0xFFFFFFFFull) continue;
        if (v > best) best = (uint32_t)v;
    }
    closedir(d);
    return best + 1;
}

bool bv_shot_name(char *out, size_t size, const char *dir, uint32_t n) {
    int k = snprintf(out, size, "%s/cap_%06u.bmp", dir, n);
    return k > 0 && (size_t)k < size;
}

int bv_shot_take(const char *dir) {
    if (!dir) dir = "capturas";
    char path[1100];
    if (!bv_shot_name(path, sizeof path, dir, bv_shot_next_number(dir))) return -1;
    int w = 0, h = 0;
    uint8_t *px = bv_host_ops.gfx_read_composite(&w, &h);
    bool ok = px && w > 0 && h > 0 && bv_fs_mkdirs(dir) &&
              sdlx_SaveBMP(path, px, w, h, w * 4, SDLX_PIXELFORMAT_RGBA32);
    free(px);
    if (!ok) {
        fprintf(stderr, "[shot] cannot write %s\n", bv_text_shown(path).c_str());
        return -1;
    }
    fprintf(stderr, "[shot] %s\n", bv_text_shown(path).c_str());
    return 0;
}
