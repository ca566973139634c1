/*
 * Saves the renderer's last composite as a numbered BMP file. bv_shot_take gets the pixels, has
 * bv_shot_create claim a free name from the number bv_shot_next_number found, and writes through
 * the descriptor that came back. It owns the pixel buffer and frees it on every path.
 */
#include "host/bv_shot.h"
#include "platform/text/bv_text.h"

#include "platform/fs/bv_fs.h"
#include "host/bv_host.h"
#include "platform/sdlx/sdlx.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

uint32_t bv_shot_next_number(const char *dir) {
    uint32_t best = 0;
    DIR *d = opendir(dir);
    if (!d) return 1;
    while (struct dirent *e = readdir(d)) {
        const char *n = e->d_name;
        if (strncmp(n, "cap_", 4) != 0) continue;
        const char *p = n + 4;
        uint64_t v = 0;
        // Eleven digits are enough to pass 4294967295 without overflowing v; a longer run leaves a
        // digit behind and fails the suffix test.
        int digits = 0;
        while (*p >= '0' && *p <= '9' && digits < 11) v = v * 10 + (uint64_t)(*p++ - '0'), ++digits;
        if (!digits || strcmp(p, ".bmp") != 0 || v > 0xFFFFFFFFull) continue;
        if (v > best) best = (uint32_t)v;
    }
    closedir(d);
    return best == 0xFFFFFFFFu ? 0 : best + 1;
}

bool bv_shot_name(char *out, size_t size, const char *dir, uint32_t n) {
    if (!out || size == 0) return false;
    // snprintf returns the length the whole path needs, so a k of size or more means it was cut.
    int k = snprintf(out, size, "%s/cap_%06u.bmp", dir, n);
    return k > 0 && (size_t)k < size;
}

int bv_shot_create(const char *dir, uint32_t first, char *out, size_t size) {
    if (first == 0) {
        errno = EEXIST;
        return -1;
    }
    // A name taken since the folder was read (a file, or anything planted there) only moves the
    // number on; a bounded number of tries keeps a folder that fills as fast from holding the frame.
    uint32_t n = first;
    for (int tries = 0; tries < 1000; ++tries, ++n) {
        if (!bv_shot_name(out, size, dir, n)) {
            errno = ENAMETOOLONG;
            return -1;
        }
        int fd = open(out, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0644);
        // Only a taken name is worth another number; other errors go back at once with errno
        // intact.
        if (fd >= 0 || errno != EEXIST) return fd;
        // Leaves before ++n could wrap to 0.
        if (n == 0xFFFFFFFFu) break;
    }
    errno = EEXIST;
    return -1;
}

int bv_shot_take(const char *dir) {
    if (!dir) dir = "capturas";
    char path[1100];
    int w = 0, h = 0;
    uint8_t *px = bv_host_ops.gfx_read_composite(&w, &h);
    if (!px || w <= 0 || h <= 0) {
        free(px);
        bv_shot_name(path, sizeof path, dir, bv_shot_next_number(dir));
        fprintf(stderr, "[shot] cannot write %s: the renderer gave no picture\n",
                bv_text_shown(path).c_str());
        return -1;
    }
    // The result is not looked at here: without the folder, the create below fails and reports
    // why.
    bv_fs_mkdirs(dir);
    int fd = bv_shot_create(dir, bv_shot_next_number(dir), path, sizeof path);
    if (fd < 0 && errno == EEXIST) {
        free(px);
        fprintf(
            stderr,
            "[shot] no free screenshot name in %s: the names are numbered above the highest one there, up "
            "to cap_4294967295.bmp, and the next one is taken or past it; move the screenshots there "
            "elsewhere\n",
            bv_text_shown(dir).c_str());
        return -1;
    }
    if (fd < 0) {
        // Saved first, because the calls before strerror may change errno.
        const int e = errno;
        free(px);
        fprintf(stderr, "[shot] cannot write %s: %s\n", bv_text_shown(path).c_str(), strerror(e));
        return -1;
    }
    bool ok = sdlx_SaveBMPFd(fd, px, w, h, w * 4, SDLX_PIXELFORMAT_RGBA32);
    free(px);
    // A write error may surface only at close, so a failed close also counts as a failed
    // screenshot.
    if (close(fd) != 0) ok = false;
    if (!ok) {
        // A file cut short is no screenshot: it goes (it is this writer's own, made just now).
        unlink(path);
        fprintf(stderr, "[shot] cannot write %s: %s\n", bv_text_shown(path).c_str(), sdlx_GetError());
        return -1;
    }
    fprintf(stderr, "[shot] %s\n", bv_text_shown(path).c_str());
    return 0;
}
