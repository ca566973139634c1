// Ogg Vorbis replacement music through stb_vorbis (the library build of libstb).
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>
#include <stdio.h>
#include <stdlib.h>

#include "disc/cdfile_music.h"

int cdfile_vorbis_open(cdfile_src *s, char *err, size_t err_size) {
    int e = 0;
    stb_vorbis *v = stb_vorbis_open_filename(s->path, &e, nullptr);
    if (!v) {
        snprintf(err, err_size, "not an Ogg Vorbis stream (error %d)", e);
        return -1;
    }
    stb_vorbis_info info = stb_vorbis_get_info(v);
    if (info.sample_rate == 0 || info.channels < 1) {
        stb_vorbis_close(v);
        snprintf(err, err_size, "no audio in the stream");
        return -1;
    }
    s->rate = info.sample_rate;
    s->channels = info.channels;
    s->length = stb_vorbis_stream_length_in_samples(v);
    stb_vorbis_comment c = stb_vorbis_get_comment(v);
    for (int i = 0; i < c.comment_list_length; ++i) {
        const char *t = c.comment_list[i];
        size_t n = 0;
        while (t[n]) ++n;
        cdfile_tag_comment(s, t, n);
    }
    s->dec = v;
    return 0;
}

int cdfile_vorbis_read(cdfile_src *s, float *out, int frames) {
    stb_vorbis *v = (stb_vorbis *)s->dec;
    if (s->channels >= 2) return stb_vorbis_get_samples_float_interleaved(v, 2, out, frames * 2);
    // Mono: decode into the first half, then spread each frame over both sides from the end down.
    int n = stb_vorbis_get_samples_float_interleaved(v, 1, out, frames);
    for (int i = n - 1; i >= 0; --i) out[2 * i] = out[2 * i + 1] = out[i];
    return n;
}

int cdfile_vorbis_seek(cdfile_src *s, uint64_t frame) {
    if (frame > 0xFFFFFFFFull) return -1;
    return stb_vorbis_seek((stb_vorbis *)s->dec, (unsigned int)frame) ? 0 : -1;
}

void cdfile_vorbis_close(cdfile_src *s) {
    if (s->dec) stb_vorbis_close((stb_vorbis *)s->dec);
    s->dec = nullptr;
}
