// libFuzzer target: the replacement-music open path (FLAC, Ogg Vorbis, WAV) and the first frames of
// play-out. The input is written to a file whose extension follows its first bytes ("fLaC" FLAC,
// "OggS" Ogg, anything else WAV), so every decoder sees every mutation of its own kind of file.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "disc/cdfile_music.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static char dir[64];
    if (!dir[0]) {
        snprintf(dir, sizeof dir, "/tmp/fuzz_music_%d", (int)getpid());
        mkdir(dir, 0700);
    }
    const char *ext = size >= 4 && !memcmp(data, "fLaC", 4)   ? "flac"
                      : size >= 4 && !memcmp(data, "OggS", 4) ? "ogg"
                                                              : "wav";
    char path[128];
    snprintf(path, sizeof path, "%s/track02.%s", dir, ext);
    FILE *fp = fopen(path, "wb");
    if (!fp) return 0;
    fwrite(data, 1, size, fp);
    fclose(fp);
    static cdfile_track t;
    if (cdfile_track_open(&t, path, 2) == 0) {
        static float out[2 * 4096];
        for (int i = 0; i < 4; ++i)
            if (cdfile_track_render(&t, out, 4096, UINT64_MAX) <= 0) break;
        if (t.src.loop_start >= 0) cdfile_track_seek(&t, (uint64_t)t.src.loop_start);
        cdfile_track_render(&t, out, 1024, UINT64_MAX);
        cdfile_track_close(&t);
    }
    unlink(path);
    return 0;
}
