// Replacement music: the file lookup, the loop tags, and the play-out at 44,100 Hz through a small
// window of decoded frames with linear interpolation.
#include "platform/text/bv_text.h"
#include "disc/cdfile_music.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>

namespace {

// File names are appended directly, so cdfile_set_folder adds a separator where the folder has
// none.
char g_folder[CDFILE_PATH_MAX] = "music/";

constexpr int WINDOW_FRAMES = 4096;

// What a decoder offers the player: open and seek return 0 on success, and open writes its reason
// on failure. Read returns the number of stereo frames, 0 at the end and a negative value on
// failure.
struct kind_ops {
    const char *ext;
    int (*open)(cdfile_src *, char *, size_t);
    int (*read)(cdfile_src *, float *, int);
    int (*seek)(cdfile_src *, uint64_t);
    void (*close)(cdfile_src *);
};
// In the order of precedence.
const kind_ops KINDS[3] = {
    {"flac", cdfile_flac_open, cdfile_flac_read, cdfile_flac_seek, cdfile_flac_close},
    {"ogg", cdfile_vorbis_open, cdfile_vorbis_read, cdfile_vorbis_seek, cdfile_vorbis_close},
    {"wav", cdfile_wav_open, cdfile_wav_read, cdfile_wav_seek, cdfile_wav_close},
};
// Kinds count from 1, as CDFILE_NONE marks no decoder; callers must rule that out first.
const kind_ops &ops(const cdfile_src *s) {
    return KINDS[s->kind - 1];
}

// Reads digits after leading blanks and ignores what follows them: " 123x" gives 123. No digit or
// too large a number gives -1, the same as an absent tag. The text need not end in a NUL, so n
// bounds every access.
int64_t parse_count(const char *v, size_t n) {
    size_t i = 0;
    while (i < n && (v[i] == ' ' || v[i] == '\t')) ++i;
    if (i == n || v[i] < '0' || v[i] > '9') return -1;
    int64_t x = 0;
    for (; i < n && v[i] >= '0' && v[i] <= '9'; ++i) {
        if (x > (INT64_MAX - 9) / 10) return -1;
        x = x * 10 + (v[i] - '0');
    }
    return x;
}

// Empties the window first, so frames from the old position cannot be taken for the new one. A
// failure marks the track as failed, and cdfile_track_render then refuses it.
int raw_seek(cdfile_track *t, uint64_t frame) {
    t->first = frame;
    t->n = 0;
    t->eof = 0;
    if (ops(&t->src).seek(&t->src, frame) != 0) {
        t->failed = 1;
        return -1;
    }
    return 0;
}

// Makes the window start at frame idx and hold idx + 1 as well, unless the file ends first.
int fill(cdfile_track *t, uint64_t idx) {
    // Only a step backwards seeks; going forward reads on and drops frames.
    if (idx < t->first && raw_seek(t, idx) != 0) return -1;
    for (;;) {
        // With first 1000, n 4096 and idx 5095, 4095 frames are dropped and the last one moves to
        // the front. At most one frame is left when the read below is reached, so it always has
        // room and a result of 0 means the end.
        uint64_t drop = idx - t->first;
        if (drop > (uint64_t)t->n) drop = (uint64_t)t->n;
        if (drop) {
            t->n -= (int)drop;
            memmove(t->buf, t->buf + 2 * drop, sizeof(float) * 2 * (size_t)t->n);
            t->first += drop;
        }
        if (t->eof || t->first + (uint64_t)t->n >= idx + 2) return 0;
        int r = ops(&t->src).read(&t->src, t->buf + 2 * t->n, t->cap - t->n);
        if (r < 0) {
            t->failed = 1;
            return -1;
        }
        if (r == 0) t->eof = 1;
        t->n += r;
    }
}

}  // namespace

void cdfile_set_folder(const char *dir) {
    if (!dir || !*dir) dir = "music/";
    size_t n = strlen(dir);
    bool sep = dir[n - 1] == '/' || dir[n - 1] == '\\';
    snprintf(g_folder, sizeof g_folder, "%s%s", dir, sep ? "" : "/");
}
const char *cdfile_folder(void) {
    return g_folder;
}

// Returns the kind, which is the table index plus 1, so a FLAC file wins over an Ogg or WAV file
// of the same track. Track 2 is looked up as "track02.flac" first. Without a match, path is left
// empty.
int cdfile_find(int track, char *path, size_t path_size) {
    if (!path || !path_size) return CDFILE_NONE;
    for (int k = 0; k < 3; ++k) {
        snprintf(path, path_size, "%strack%02d.%s", g_folder, track, KINDS[k].ext);
        struct stat st;
        if (stat(path, &st) == 0 && S_ISREG(st.st_mode)) return k + 1;
    }
    path[0] = 0;
    return CDFILE_NONE;
}

void cdfile_tag_comment(cdfile_src *s, const char *text, size_t len) {
    if (!text || len == 0) return;  // an empty comment (libFLAC gives it no bytes at all)
    const char *eq = (const char *)memchr(text, '=', len);
    if (!eq) return;
    size_t klen = (size_t)(eq - text);
    const char *v = eq + 1;
    size_t vlen = len - klen - 1;
    int64_t *slot = nullptr;
    if (klen == 9 && !strncasecmp(text, "LOOPSTART", 9))
        slot = &s->tag_start;
    else if (klen == 10 && !strncasecmp(text, "LOOPLENGTH", 10))
        slot = &s->tag_length;
    else if (klen == 7 && !strncasecmp(text, "LOOPEND", 7))
        slot = &s->tag_end;
    // A repeated tag overwrites the earlier value, even with -1 when its number is malformed.
    if (slot) *slot = parse_count(v, vlen);
}

// Needs the length and tags that the open collected. Without LOOPSTART there is no loop;
// LOOPLENGTH takes precedence over LOOPEND, and with neither the loop runs to the end. Start 1000
// and length 5000 give the range 1000 to 6000, its end excluded.
void cdfile_tag_finish(cdfile_src *s) {
    s->loop_start = s->loop_end = -1;
    if (s->tag_start < 0) return;
    int64_t end;
    if (s->tag_length >= 0)
        end = s->tag_start + s->tag_length;
    else if (s->tag_end >= 0)
        end = s->tag_end;
    else
        end = s->length ? (int64_t)s->length : INT64_MAX;
    if (s->length && end > (int64_t)s->length) end = (int64_t)s->length;
    if (s->length && s->tag_start >= (int64_t)s->length) end = s->tag_start;
    if (s->tag_start >= end) {
        fprintf(stderr, "[disc] music: the loop tags of \"%s\" give no loop; the whole file repeats\n",
                bv_text_shown(s->path).c_str());
        return;
    }
    s->loop_start = s->tag_start;
    s->loop_end = end;
}

int cdfile_track_open(cdfile_track *t, const char *path, int track) {
    memset(t, 0, sizeof *t);
    cdfile_src *s = &t->src;
    s->tag_start = s->tag_length = s->tag_end = -1;
    s->loop_start = s->loop_end = -1;
    snprintf(s->path, sizeof s->path, "%s", path);
    const char *dot = strrchr(path, '.');
    for (int k = 0; k < 3 && dot; ++k)
        if (!strcasecmp(dot + 1, KINDS[k].ext)) s->kind = k + 1;
    char why[160] = "unknown file type";
    // The test for no kind comes first because ops would otherwise index before the table.
    if (s->kind == CDFILE_NONE || ops(s).open(s, why, sizeof why) != 0) {
        fprintf(stderr, "[disc] music: \"%s\" cannot be played (%s); the disc track plays\n",
                bv_text_shown(path).c_str(), bv_text_shown(why).c_str());
        // Keeps a later cdfile_track_close from closing a decoder that is not open.
        s->kind = CDFILE_NONE;
        return -1;
    }
    t->buf = (float *)malloc(sizeof(float) * 2 * WINDOW_FRAMES);
    if (!t->buf) {
        ops(s).close(s);
        fprintf(stderr, "[disc] music: \"%s\" cannot be played (out of memory); the disc track plays\n",
                bv_text_shown(path).c_str());
        s->kind = CDFILE_NONE;
        return -1;
    }
    cdfile_tag_finish(s);
    t->cap = WINDOW_FRAMES;
    t->track = track;
    // File frames per output frame in 32.32 fixed point: a 22,050 Hz file steps by 0.5, so each of
    // its frames serves two output frames.
    t->step = ((uint64_t)s->rate << 32) / CDFILE_RATE;
    return 0;
}

void cdfile_track_close(cdfile_track *t) {
    if (t->src.kind != CDFILE_NONE) ops(&t->src).close(&t->src);
    free(t->buf);
    memset(t, 0, sizeof *t);
}

int cdfile_track_seek(cdfile_track *t, uint64_t frame) {
    t->pos = frame << 32;
    if (t->src.length && frame >= t->src.length) {
        // At or past the end: nothing more to play, and nothing for the decoder to find.
        t->first = frame;
        t->n = 0;
        t->eof = 1;
        return 0;
    }
    return raw_seek(t, frame);
}

// Here end is a file frame, not an output frame, and is itself not played. Fewer frames than asked
// means that end or the file's end was reached.
int cdfile_track_render(cdfile_track *t, float *out, int frames, uint64_t end) {
    if (t->failed) return -1;
    uint64_t lim = end;
    if (t->src.length && lim > t->src.length) lim = t->src.length;
    const float kFrac = 1.0f / 4294967296.0f;
    int done = 0;
    while (done < frames) {
        uint64_t idx = t->pos >> 32;
        if (idx >= lim) break;
        // Interpolation needs frame idx and the one after it, so the window is refilled one frame
        // before it runs out.
        if (idx < t->first || idx + 1 >= t->first + (uint64_t)t->n) {
            if (fill(t, idx) != 0) return -1;
            if (idx >= t->first + (uint64_t)t->n) break;  // the file ended early
        }
        const float *a = t->buf + 2 * (idx - t->first);
        // The file's last frame has no successor and is blended with itself.
        const float *b = idx + 1 < t->first + (uint64_t)t->n ? a + 2 : a;
        // The low 32 bits are the fraction: a position of 1.5 blends frames 1 and 2 equally.
        float f = (float)(uint32_t)t->pos * kFrac;
        out[2 * done] = a[0] + (b[0] - a[0]) * f;
        out[2 * done + 1] = a[1] + (b[1] - a[1]) * f;
        t->pos += t->step;
        ++done;
    }
    return done;
}

// Rounds down, as does cdfile_to_file: at 48,000 Hz, 96,000 file frames give 88,200 output frames,
// but 1 file frame gives 0.
uint64_t cdfile_to_out(const cdfile_track *t, uint64_t file_frames) {
    return t->src.rate ? file_frames * CDFILE_RATE / t->src.rate : 0;
}
uint64_t cdfile_to_file(const cdfile_track *t, uint64_t out_frames) {
    return out_frames * t->src.rate / CDFILE_RATE;
}

// When the header gave no length, the end is known only once a read has met it; until then the
// result is UINT64_MAX.
uint64_t cdfile_track_end(const cdfile_track *t) {
    if (t->src.length) return t->src.length;
    if (t->eof) return t->first + (uint64_t)t->n;
    return UINT64_MAX;
}
