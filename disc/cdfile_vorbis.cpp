// Ogg Vorbis replacement music through stb_vorbis (the library build of libstb).
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "disc/cdfile_music.h"

namespace {

uint32_t g_crc[256];

void crc_table(void) {
    if (g_crc[1]) return;
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t r = i << 24;
        for (int k = 0; k < 8; ++k) r = r & 0x80000000u ? r << 1 ^ 0x04C11DB7u : r << 1;
        g_crc[i] = r;
    }
}

uint32_t crc_add(uint32_t crc, const uint8_t *p, size_t n) {
    for (size_t i = 0; i < n; ++i) crc = crc << 8 ^ g_crc[(crc >> 24 ^ p[i]) & 0xFF];
    return crc;
}

// The decoder trusts what the stream's headers say and can crash on a damaged file, so the file must
// first prove whole: back-to-back Ogg pages, each with a matching checksum, the last one ending the
// stream. A file that is cut short or has damaged bytes fails here and never reaches the decoder.
bool ogg_pages_ok(const char *path, char *err, size_t err_size) {
    FILE *fp = fopen(path, "rb");
    if (!fp) {
        snprintf(err, err_size, "cannot be opened");
        return false;
    }
    crc_table();
    static uint8_t body[255 * 255];
    uint8_t h[27 + 255];
    int pages = 0, last_type = 0;
    bool ok = true;
    for (;;) {
        size_t got = fread(h, 1, 27, fp);
        if (got == 0) break;
        if (got != 27 || memcmp(h, "OggS", 4) != 0 || h[4] != 0) {
            ok = false;
            break;
        }
        int nseg = h[26];
        if (fread(h + 27, 1, (size_t)nseg, fp) != (size_t)nseg) {
            ok = false;
            break;
        }
        size_t len = 0;
        for (int i = 0; i < nseg; ++i) len += h[27 + i];
        if (fread(body, 1, len, fp) != len) {
            ok = false;
            break;
        }
        uint32_t want = (uint32_t)h[22] | (uint32_t)h[23] << 8 | (uint32_t)h[24] << 16 | (uint32_t)h[25] << 24;
        h[22] = h[23] = h[24] = h[25] = 0;
        uint32_t crc = crc_add(crc_add(0, h, 27 + (size_t)nseg), body, len);
        if (crc != want) {
            ok = false;
            break;
        }
        last_type = h[5];
        ++pages;
    }
    fclose(fp);
    if (!ok || pages == 0 || !(last_type & 4)) {
        snprintf(err, err_size, "%s", ok && pages ? "the stream is cut short" : "a damaged Ogg stream");
        return false;
    }
    return true;
}

}  // namespace

int cdfile_vorbis_open(cdfile_src *s, char *err, size_t err_size) {
    if (!ogg_pages_ok(s->path, err, err_size)) return -1;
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
