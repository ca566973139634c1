// WAV replacement music: RIFF "WAVE" with PCM (8, 16, 24 or 32 bits) or 32-bit float samples; the
// first loop of a "smpl" chunk gives the loop.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "disc/cdfile_music.h"

namespace {

// Walks a RIFF file's chunks to find the sample format, the sample data and a loop, then serves
// the frames as stereo float. Opening checks the format strictly, and the later code leans on
// that: it divides by the frame size and picks the sample conversion without checking again.
// Reading runs on from the current file position, so the handle's position and the next-frame
// counter must move together; seeking sets both. Closing frees the state and clears the source's
// pointer to it.
struct wav_dec {
    FILE *fp;
    uint64_t data;         // byte offset of the first frame
    uint64_t frames;       // frames in the data chunk
    uint64_t at;           // next frame to read
    int bits, align, fmt;  // fmt 1 integer PCM, 3 float
    uint8_t raw[4096];
};

// A real file has a handful of chunks (fmt, data, smpl, cue, LIST, ...); a file that is mostly empty
// chunks is refused after this many rather than walked chunk by chunk in the audio frame.
constexpr int MAX_CHUNKS = 256;

// Built byte by byte, so the result depends neither on the host's byte order nor on alignment.
uint32_t le16(const uint8_t *p) {
    return (uint32_t)p[0] | (uint32_t)p[1] << 8;
}
uint32_t le32(const uint8_t *p) {
    return le16(p) | le16(p + 2) << 16;
}

// Scales integers to the range from -1 up to just below 1. 8-bit samples are unsigned around 128,
// so 0 gives -1 and 255 gives 127/128; the wider ones are signed.
float sample_at(const wav_dec *w, const uint8_t *p) {
    switch (w->bits) {
    case 8: return ((float)p[0] - 128.0f) / 128.0f;
    case 16: return (float)(int16_t)le16(p) / 32768.0f;
    case 24:
        // Moving the 24 bits to the top puts their sign bit in place, and the signed shift back
        // spreads it: FF FF FF becomes 0xFFFFFF00, then -1.
        return (float)((int32_t)(((uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16) << 8) >> 8) /
               8388608.0f;
    default:
        // Only 32-bit samples get here, since opening refuses other sizes. Format 3 holds the bits
        // of a float, copied rather than converted.
        if (w->fmt == 3) {
            uint32_t u = le32(p);
            float f;
            memcpy(&f, &u, 4);
            return f;
        }
        return (float)(int32_t)le32(p) / 2147483648.0f;
    }
}

}  // namespace

int cdfile_wav_open(cdfile_src *s, char *err, size_t err_size) {
    FILE *fp = fopen(s->path, "rb");
    if (!fp) {
        snprintf(err, err_size, "cannot be opened");
        return -1;
    }
    fseeko(fp, 0, SEEK_END);
    uint64_t size = (uint64_t)ftello(fp);
    fseeko(fp, 0, SEEK_SET);
    uint8_t h[12];
    if (fread(h, 1, 12, fp) != 12 || memcmp(h, "RIFF", 4) != 0 || memcmp(h + 8, "WAVE", 4) != 0) {
        fclose(fp);
        snprintf(err, err_size, "not a RIFF WAVE file");
        return -1;
    }
    int have_fmt = 0, fmt = 0, channels = 0, bits = 0, align = 0;
    uint32_t rate = 0;
    uint64_t data = 0, data_size = 0;
    int have_data = 0;
    uint64_t pos = 12;
    int chunks = 0;
    // A chunk needs its 8-byte header inside the file; a shorter tail is ignored.
    while (pos + 8 <= size) {
        if (++chunks > MAX_CHUNKS) {
            fclose(fp);
            snprintf(err, err_size, "more than %d chunks", MAX_CHUNKS);
            return -1;
        }
        uint8_t c[8];
        // Seeks every time, because the branches below leave the handle at different places.
        fseeko(fp, (off_t)pos, SEEK_SET);
        if (fread(c, 1, 8, fp) != 8) break;
        uint64_t len = le32(c + 4);
        uint64_t body = pos + 8;
        if (!memcmp(c, "fmt ", 4) && len >= 16) {
            uint8_t f[40] = {0};
            size_t want = len < sizeof f ? (size_t)len : sizeof f;
            if (fread(f, 1, want, fp) != want) break;
            fmt = (int)le16(f);
            channels = (int)le16(f + 2);
            rate = le32(f + 4);
            align = (int)le16(f + 12);
            bits = (int)le16(f + 14);
            // 0xFFFE is the extensible format, whose real tag starts the sub-format field at byte
            // 24; 26 bytes must have been read for it.
            if (fmt == 0xFFFE && want >= 26) fmt = (int)le16(f + 24);  // the sub-format's tag
            have_fmt = 1;
        } else if (!memcmp(c, "data", 4)) {
            // Only the place is noted and the walk goes on, so a "smpl" chunk after the samples is
            // still found.
            data = body;
            data_size = len;
            have_data = 1;
        } else if (!memcmp(c, "smpl", 4) && len >= 36 + 24) {
            uint8_t m[36 + 24];
            // The loop count is at byte 28, and the first 24-byte loop record follows the 36-byte
            // head.
            if (fread(m, 1, sizeof m, fp) == sizeof m && le32(m + 28) >= 1) {
                // dwStart and dwEnd of the first loop; dwEnd is the last frame played.
                s->tag_start = le32(m + 36 + 8);
                // Stored as an exclusive end: a last frame of 999 becomes 1000. Widening first
                // keeps 0xFFFFFFFF from wrapping to 0.
                s->tag_end = (int64_t)le32(m + 36 + 12) + 1;
            }
        }
        // Chunks are padded to an even length: a 5-byte body at 20 puts the next header at 26.
        // Even an empty chunk moves pos by 8, so the walk ends.
        pos = body + len + (len & 1);
    }
    // The tests run in this order because later ones need earlier ones to hold. Passing them makes
    // align at least 1 and equal to the packed frame size, for example 4 for 16-bit stereo.
    const char *why = nullptr;
    if (!have_fmt || !have_data)
        why = "no fmt or data chunk";
    else if (!((fmt == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
               (fmt == 3 && bits == 32)))
        why = "sample format not supported";
    else if (channels < 1 || channels > 32 || rate == 0 || align != channels * bits / 8)
        why = "bad fmt chunk";
    else if (data + data_size > size)
        why = "the data chunk is cut short";
    if (why) {
        fclose(fp);
        snprintf(err, err_size, "%s", why);
        return -1;
    }
    wav_dec *w = (wav_dec *)calloc(1, sizeof *w);
    if (!w) {
        fclose(fp);
        snprintf(err, err_size, "out of memory");
        return -1;
    }
    w->fp = fp;
    w->data = data;
    // A partial last frame is dropped: 1,003 bytes at 4 per frame give 250 frames.
    w->frames = data_size / (uint64_t)align;
    w->bits = bits;
    w->align = align;
    w->fmt = fmt;
    s->rate = rate;
    s->channels = channels;
    s->length = w->frames;
    s->dec = w;
    // The chunk walk left the handle elsewhere; at is 0 from calloc, so the handle must stand at
    // frame 0.
    fseeko(fp, (off_t)data, SEEK_SET);
    return 0;
}

int cdfile_wav_read(cdfile_src *s, float *out, int frames) {
    wav_dec *w = (wav_dec *)s->dec;
    int bps = w->bits / 8;
    int done = 0;
    while (done < frames && w->at < w->frames) {
        // Only whole frames go into raw. The largest frame is 32 channels of 4 bytes, 128 bytes,
        // so k is at least 32 before the two limits below apply.
        uint64_t k = sizeof w->raw / (size_t)w->align;
        if (k > (uint64_t)(frames - done)) k = (uint64_t)(frames - done);
        if (k > w->frames - w->at) k = w->frames - w->at;
        if (fread(w->raw, (size_t)w->align, (size_t)k, w->fp) != k) return -1;
        for (uint64_t i = 0; i < k; ++i) {
            const uint8_t *p = w->raw + i * (size_t)w->align;
            float l = sample_at(w, p);
            // The right side is the next sample of the frame; mono repeats the left, and further
            // channels are skipped by the stride.
            float r = s->channels > 1 ? sample_at(w, p + bps) : l;
            out[2 * done] = l;
            out[2 * done + 1] = r;
            ++done;
        }
        w->at += k;
    }
    return done;
}

// The position just past the last frame is allowed and makes the next read return 0. The counter
// changes only after the file seek worked, so the two stay in step.
int cdfile_wav_seek(cdfile_src *s, uint64_t frame) {
    wav_dec *w = (wav_dec *)s->dec;
    if (frame > w->frames) return -1;
    if (fseeko(w->fp, (off_t)(w->data + frame * (uint64_t)w->align), SEEK_SET) != 0) return -1;
    w->at = frame;
    return 0;
}

void cdfile_wav_close(cdfile_src *s) {
    wav_dec *w = (wav_dec *)s->dec;
    if (w) {
        fclose(w->fp);
        free(w);
    }
    s->dec = nullptr;
}
