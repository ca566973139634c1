// Ogg Vorbis replacement music through libvorbisfile, the reference decoder, reading the file through
// our own stdio handle.
#include <vorbis/vorbisfile.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "disc/cdfile_music.h"

namespace {

// Proves an Ogg file page by page, then decodes it through libvorbisfile into interleaved stereo
// float. Opening reads the file twice: the page walk uses a handle of its own and closes it, and
// the decoder gets a second one. The decoder state then hangs from the source's dec pointer, which
// reading and seeking use without a null check, so they need a successful open first. Closing
// releases that state and resets the pointer. The checksum table is built on first use and shared
// by later opens.
uint32_t g_crc[256];

// Entry 1 doubles as the "already built" mark, since it is never zero once filled: 0x01000000
// shifts seven times to 0x80000000, and the eighth step leaves 0x04C11DB7.
void crc_table(void) {
    if (g_crc[1]) return;
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t r = i << 24;
        for (int k = 0; k < 8; ++k) r = r & 0x80000000u ? r << 1 ^ 0x04C11DB7u : r << 1;
        g_crc[i] = r;
    }
}

// Works from the top bit down and takes the running value as an argument, so a page's header and
// body can be chained as if they were one buffer.
uint32_t crc_add(uint32_t crc, const uint8_t *p, size_t n) {
    for (size_t i = 0; i < n; ++i) crc = crc << 8 ^ g_crc[(crc >> 24 ^ p[i]) & 0xFF];
    return crc;
}

// A file must first prove whole: back-to-back Ogg pages, each with a matching checksum, the last one
// ending the stream. A file that is cut short or has damaged bytes fails here and never reaches the
// decoder (which checks the headers' own contents).
bool ogg_pages_ok(const char *path, char *err, size_t err_size) {
    FILE *fp = fopen(path, "rb");
    if (!fp) {
        snprintf(err, err_size, "cannot be opened");
        return false;
    }
    crc_table();
    // A page has at most 255 segments of at most 255 bytes, so 65,025 bytes hold the largest body
    // and the read below cannot overrun.
    static uint8_t body[255 * 255];
    uint8_t h[27 + 255];
    int pages = 0, last_type = 0;
    bool ok = true;
    for (;;) {
        // Nothing read exactly at a page boundary is the normal end; 1 to 26 bytes mean a broken
        // header.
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
        // The body length is the sum of the segment sizes: 255, 255 and 10 give 520 bytes.
        for (int i = 0; i < nseg; ++i) len += h[27 + i];
        if (fread(body, 1, len, fp) != len) {
            ok = false;
            break;
        }
        uint32_t want =
            (uint32_t)h[22] | (uint32_t)h[23] << 8 | (uint32_t)h[24] << 16 | (uint32_t)h[25] << 24;
        // The checksum is defined over the page with its own field zeroed, so the stored value
        // must be taken out before this.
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
    // Bit 4 of the type byte marks the stream's last page. Whole pages without it at the end read
    // as cut short; a bad page or an empty file reads as damaged.
    if (!ok || pages == 0 || !(last_type & 4)) {
        snprintf(err, err_size, "%s", ok && pages ? "the stream is cut short" : "a damaged Ogg stream");
        return false;
    }
    return true;
}

size_t read_cb(void *ptr, size_t size, size_t n, void *fp) {
    return fread(ptr, size, n, (FILE *)fp);
}
int seek_cb(void *fp, ogg_int64_t off, int whence) {
    return fseeko((FILE *)fp, (off_t)off, whence);
}
long tell_cb(void *fp) {
    return (long)ftello((FILE *)fp);
}

// Both parts live and die together: vf reads through fp by the callbacks above but does not own
// it.
struct vorbis_dec {
    OggVorbis_File vf;
    FILE *fp;
};

}  // namespace

int cdfile_vorbis_open(cdfile_src *s, char *err, size_t err_size) {
    if (!ogg_pages_ok(s->path, err, err_size)) return -1;
    vorbis_dec *d = (vorbis_dec *)calloc(1, sizeof *d);
    if (!d) {
        snprintf(err, err_size, "out of memory");
        return -1;
    }
    d->fp = fopen(s->path, "rb");
    if (!d->fp) {
        free(d);
        snprintf(err, err_size, "cannot be opened");
        return -1;
    }
    // No close callback: the handle stays ours, so a failed open leaves nothing behind but what we free.
    const ov_callbacks cb = {read_cb, seek_cb, nullptr, tell_cb};
    int e = ov_open_callbacks(d->fp, &d->vf, nullptr, 0, cb);
    if (e != 0) {
        fclose(d->fp);
        free(d);
        snprintf(err, err_size, "not an Ogg Vorbis stream (error %d)", e);
        return -1;
    }
    vorbis_info *info = ov_info(&d->vf, -1);
    // Output steps are later derived from this rate, so zero, negative and absurdly high values
    // are refused here.
    if (!info || info->rate <= 0 || info->rate > 1000000 || info->channels < 1) {
        ov_clear(&d->vf);
        fclose(d->fp);
        free(d);
        snprintf(err, err_size, "no audio in the stream");
        return -1;
    }
    s->rate = (uint32_t)info->rate;
    s->channels = info->channels;
    ogg_int64_t total = ov_pcm_total(&d->vf, -1);
    // An unknown total comes back negative; it is stored as 0, the header's mark for a length not
    // given.
    s->length = total > 0 ? (uint64_t)total : 0;
    if (vorbis_comment *c = ov_comment(&d->vf, -1)) {
        for (int i = 0; i < c->comments; ++i)
            if (c->user_comments[i] && c->comment_lengths[i] >= 0)
                cdfile_tag_comment(s, c->user_comments[i], (size_t)c->comment_lengths[i]);
    }
    s->dec = d;
    return 0;
}

// The library hands out only part of a request at a time, so this loops until out is full or the
// stream ends. An error after some frames still returns those frames; -1 is given only when there
// are none.
int cdfile_vorbis_read(cdfile_src *s, float *out, int frames) {
    vorbis_dec *d = (vorbis_dec *)s->dec;
    int done = 0;
    // A hole in the data (a lost page) is skipped; a stream that keeps giving nothing else ends.
    for (int holes = 0; done < frames && holes < 64;) {
        float **pcm = nullptr;
        int link = 0;
        long n = ov_read_float(&d->vf, &pcm, frames - done, &link);
        if (n == OV_HOLE) {
            ++holes;
            continue;
        }
        if (n < 0) return done ? done : -1;
        if (n == 0) break;
        vorbis_info *info = ov_info(&d->vf, link);
        // Chained streams may change layout from link to link, so the channel count comes from the
        // link just decoded. Mono uses plane 0 for both sides.
        int ch = info ? info->channels : 1;
        const float *l = pcm[0], *r = pcm[ch > 1 ? 1 : 0];
        for (long i = 0; i < n; ++i) {
            out[2 * (done + i)] = l[i];
            out[2 * (done + i) + 1] = r[i];
        }
        done += (int)n;
    }
    return done;
}

int cdfile_vorbis_seek(cdfile_src *s, uint64_t frame) {
    // The library takes a signed position; a larger value would turn negative in the cast.
    if (frame > (uint64_t)INT64_MAX) return -1;
    return ov_pcm_seek(&((vorbis_dec *)s->dec)->vf, (ogg_int64_t)frame) == 0 ? 0 : -1;
}

// The decoder is cleared while its handle is still open, then the handle is closed here because
// the library was given no close callback. A null dec is accepted.
void cdfile_vorbis_close(cdfile_src *s) {
    vorbis_dec *d = (vorbis_dec *)s->dec;
    if (d) {
        ov_clear(&d->vf);
        fclose(d->fp);
        free(d);
    }
    s->dec = nullptr;
}
