// The CD-DA player over bv_cdda: disc audio or replacement music, repeats, levels and pans.
#include "platform/text/bv_text.h"
#include "disc/cdda_player.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "disc/cdfile_music.h"

namespace {

constexpr uint32_t CACHE_SECTORS = 32;
constexpr int MAX_TRACK = 100;

struct player_state {
    const disc_image *img;
    uint64_t cursor;          // samples from FAD 0
    uint32_t published;       // the FAD last written to (or taken from) bv_cdda
    int src;                  // CDDA_SRC_*; NONE = choose again at the cursor
    int need_seek;            // the cursor moved: an open music file must follow it
    const disc_track *track;  // the track being played
    cdfile_track file;
    int file_open;
    uint8_t bad[MAX_TRACK];  // tracks whose music file failed: the disc plays them
    uint8_t read_failed;
    // Disc sectors read ahead: [cache_fad, cache_fad + cache_n) of cache_track.
    const disc_track *cache_track;
    uint32_t cache_fad, cache_n;
    uint8_t cache[CACHE_SECTORS * 2352];
    float g[4];    // gains at the end of the last render: LL, LR, RL, RR
    int sounding;  // the last render came from a source (else a start needs no ramp)
};
player_state P;

uint32_t track_end(const disc_track *t) {
    return t->fad_index1 + t->length;
}

void close_file(void) {
    if (P.file_open) cdfile_track_close(&P.file);
    P.file_open = 0;
}

void file_failed(void) {
    fprintf(stderr, "[disc] music: \"%s\" failed while playing; the disc track plays on\n",
            bv_text_shown(P.file.src.path).c_str());
    if (P.file.track > 0 && P.file.track < MAX_TRACK) P.bad[P.file.track] = 1;
    close_file();
    P.src = CDDA_SRC_NONE;
}

// The end of the range (or the last repeat): 15 repeats for ever, another count goes down by one,
// 0 stops. False when playing ends here.
bool repeat_or_stop(void) {
    uint8_t r = bv_cdda.repeat;
    if (r == 0) {
        bv_cdda.status = 1;
        return false;
    }
    if (r != CDDA_REPEAT_FOREVER) bv_cdda.repeat = (uint8_t)(r - 1);
    P.cursor = (uint64_t)bv_cdda.start_fad * CDDA_SAMPLES_PER_SECTOR;
    P.src = CDDA_SRC_NONE;
    P.need_seek = 1;
    return true;
}

// Picks the source at the cursor: the track's music file when there is one that works, else the disc.
// Outside every audio track nothing can play: the state goes to 1.
void choose_source(void) {
    uint32_t fad = (uint32_t)(P.cursor / CDDA_SAMPLES_PER_SECTOR);
    const disc_track *t = P.img ? disc_track_at(P.img, fad) : nullptr;
    if (!t || !t->audio) {
        bv_cdda.status = 1;
        P.src = CDDA_SRC_NONE;
        return;
    }
    P.track = t;
    int n = t->number;
    if (n > 0 && n < MAX_TRACK && !P.bad[n]) {
        if (P.file_open && P.file.track != n) close_file();
        if (!P.file_open) {
            char path[CDFILE_PATH_MAX];
            if (cdfile_find(n, path, sizeof path) != CDFILE_NONE) {
                if (cdfile_track_open(&P.file, path, n) == 0) {
                    P.file_open = 1;
                    P.need_seek = 1;
                } else {
                    P.bad[n] = 1;
                }
            }
        }
        if (P.file_open) {
            uint64_t base = (uint64_t)t->fad_index1 * CDDA_SAMPLES_PER_SECTOR;
            uint64_t want = P.cursor > base ? cdfile_to_file(&P.file, P.cursor - base) : 0;
            if (P.need_seek && cdfile_track_seek(&P.file, want) != 0) {
                file_failed();
            } else {
                P.need_seek = 0;
                P.src = CDDA_SRC_FILE;
                return;
            }
        }
    }
    P.need_seek = 0;
    P.src = CDDA_SRC_DISC;
}

// Raw disc samples (signed 16-bit little-endian stereo) from the cursor on, within track t.
bool read_disc(const disc_track *t, float *out, uint32_t frames) {
    while (frames) {
        uint32_t fad = (uint32_t)(P.cursor / CDDA_SAMPLES_PER_SECTOR);
        uint32_t sub = (uint32_t)(P.cursor % CDDA_SAMPLES_PER_SECTOR);
        if (P.cache_track != t || fad < P.cache_fad || fad >= P.cache_fad + P.cache_n) {
            uint32_t n = track_end(t) - fad;
            if (n > CACHE_SECTORS) n = CACHE_SECTORS;
            if (disc_read_audio(P.img, t, fad, n, P.cache) != 0) {
                if (!P.read_failed)
                    fprintf(stderr, "[disc] cd-da: cannot read FAD %u of track %d\n", fad, t->number);
                P.read_failed = 1;
                P.cache_track = nullptr;
                return false;
            }
            P.cache_track = t;
            P.cache_fad = fad;
            P.cache_n = n;
        }
        uint64_t off = (uint64_t)(fad - P.cache_fad) * CDDA_SAMPLES_PER_SECTOR + sub;
        uint64_t avail = (uint64_t)P.cache_n * CDDA_SAMPLES_PER_SECTOR - off;
        uint32_t k = frames < avail ? frames : (uint32_t)avail;
        const uint8_t *p = P.cache + off * 4;
        for (uint32_t i = 0; i < k; ++i, p += 4) {
            out[2 * i] = (float)(int16_t)(p[0] | p[1] << 8) * (1.0f / 32768.0f);
            out[2 * i + 1] = (float)(int16_t)(p[2] | p[3] << 8) * (1.0f / 32768.0f);
        }
        out += 2 * k;
        frames -= k;
        P.cursor += k;
    }
    return true;
}

// A change of bv_cdda.fad that did not come from the player moves the player there.
void follow_state(void) {
    if (bv_cdda.fad != P.published) {
        P.cursor = (uint64_t)bv_cdda.fad * CDDA_SAMPLES_PER_SECTOR;
        P.published = bv_cdda.fad;
        P.src = CDDA_SRC_NONE;
        P.need_seek = 1;
    }
}

// Renders from the current source; returns the frames that came from it.
int render_source(float *out, int frames) {
    int done = 0;
    // Every pass either renders, ends the range, or changes the source; bounded against bad ranges.
    for (int pass = 0; done < frames && pass < 64; ++pass) {
        if (bv_cdda.status != 3) break;
        if (bv_cdda.start_fad >= bv_cdda.end_fad) {
            bv_cdda.status = 1;
            break;
        }
        uint64_t end = (uint64_t)bv_cdda.end_fad * CDDA_SAMPLES_PER_SECTOR;
        if (P.cursor >= end) {
            if (!repeat_or_stop()) break;
            continue;
        }
        if (P.src == CDDA_SRC_NONE) choose_source();
        if (bv_cdda.status != 3) break;
        const disc_track *t = P.track;
        uint64_t t_end = (uint64_t)track_end(t) * CDDA_SAMPLES_PER_SECTOR;
        if (P.src == CDDA_SRC_FILE) {
            uint64_t base = (uint64_t)t->fad_index1 * CDDA_SAMPLES_PER_SECTOR;
            bool whole = end >= t_end;  // the range runs to the track's end: the file plays to its own
            bool looping = whole && bv_cdda.repeat == CDDA_REPEAT_FOREVER && P.file.src.loop_start >= 0;
            uint64_t stop = looping ? (uint64_t)P.file.src.loop_end
                            : whole ? UINT64_MAX
                                    : cdfile_to_file(&P.file, end > base ? end - base : 0);
            int got = cdfile_track_render(&P.file, out + 2 * done, frames - done, stop);
            if (got < 0) {
                file_failed();
                continue;
            }
            done += got;
            // At the loop end the file goes back at once, so the position reads the loop start.
            // A file that ends before its loop end loops from where it ends.
            bool wrap =
                cdfile_track_frame(&P.file) >= (uint64_t)P.file.src.loop_end || (got == 0 && done < frames);
            if (looping && wrap && cdfile_track_seek(&P.file, (uint64_t)P.file.src.loop_start) != 0) {
                file_failed();
                continue;
            }
            uint64_t at = base + cdfile_to_out(&P.file, cdfile_track_frame(&P.file));
            P.cursor = at < t_end ? at : t_end - 1;
            if (done == frames || looping) continue;
            if (whole && end > t_end) {
                // The range goes on into the next track.
                P.cursor = t_end;
                P.src = CDDA_SRC_NONE;
                P.need_seek = 1;
                continue;
            }
            if (!repeat_or_stop()) break;
        } else {
            uint64_t stop = end < t_end ? end : t_end;
            uint64_t want = stop - P.cursor;
            uint32_t k = (uint32_t)((uint64_t)(frames - done) < want ? (uint64_t)(frames - done) : want);
            if (!read_disc(t, out + 2 * done, k)) {
                bv_cdda.status = 1;
                break;
            }
            done += (int)k;
            if (P.cursor >= t_end && t_end < end) P.src = CDDA_SRC_NONE;
        }
    }
    return done;
}

}  // namespace

float bv_level_gain(int level) {
    if (level <= 0) return 0.0f;
    if (level > 7) level = 7;
    return exp2f((float)(level - 7) * 0.5f);
}

float bv_pan_att(int a) {
    if (a <= 0) return 1.0f;
    if (a >= 15) return 0.0f;
    return exp2f(-(float)a * 0.5f);
}

void bv_pan_gains(int pan, float *left, float *right) {
    *left = pan > 0 ? bv_pan_att(pan) : 1.0f;
    *right = pan < 0 ? bv_pan_att(-pan) : 1.0f;
}

void cdda_player_set_disc(const disc_image *img) {
    if (P.img == img) return;
    P.img = img;
    P.track = nullptr;
    P.cache_track = nullptr;
    P.src = CDDA_SRC_NONE;
    P.need_seek = 1;
}

void cdda_player_reset(void) {
    close_file();
    const disc_image *img = P.img;
    memset(&P, 0, sizeof P);
    P.img = img;
    P.published = bv_cdda.fad;
    P.cursor = (uint64_t)bv_cdda.fad * CDDA_SAMPLES_PER_SECTOR;
}

int cdda_player_source(void) {
    return P.src;
}
uint64_t cdda_player_cursor(void) {
    return P.cursor;
}

int cdda_player_render(float *out, int frames) {
    memset(out, 0, sizeof(float) * 2 * (size_t)frames);
    follow_state();
    int done = render_source(out, frames);
    if (done > 0) bv_cdda.player_pos += (uint64_t)done;
    // Levels and pans as the state holds them now, ramped over the frames from the last ones.
    float ll, lr, rl, rr;
    bv_pan_gains(bv_cdda.pan_l, &ll, &lr);
    bv_pan_gains(bv_cdda.pan_r, &rl, &rr);
    float gl = bv_level_gain(bv_cdda.level_l), gr = bv_level_gain(bv_cdda.level_r);
    float g[4] = {gl * ll, gl * lr, gr * rl, gr * rr};
    if (!P.sounding) memcpy(P.g, g, sizeof g);
    P.sounding = done > 0;
    if (done > 0) {
        float inv = 1.0f / (float)frames;
        float d[4];
        for (int k = 0; k < 4; ++k) d[k] = (g[k] - P.g[k]) * inv;
        for (int i = 0; i < frames; ++i) {
            float w = (float)(i + 1);
            float a = P.g[0] + d[0] * w, b = P.g[1] + d[1] * w, c = P.g[2] + d[2] * w, e = P.g[3] + d[3] * w;
            float l = out[2 * i], r = out[2 * i + 1];
            out[2 * i] = l * a + r * c;
            out[2 * i + 1] = l * b + r * e;
        }
    }
    memcpy(P.g, g, sizeof g);
    hle_cdda_sync();
    return done;
}

void hle_cdda_sync(void) {
    if (bv_cdda.status == 3 && bv_cdda.start_fad >= bv_cdda.end_fad) bv_cdda.status = 1;
    follow_state();
    uint32_t fad = (uint32_t)(P.cursor / CDDA_SAMPLES_PER_SECTOR);
    bv_cdda.fad = fad;
    P.published = fad;
    // While playing, the track and index follow the position (a seek or a play sets them itself).
    const disc_track *t = P.img && bv_cdda.status == 3 ? disc_track_at(P.img, fad) : nullptr;
    if (t) {
        bv_cdda.track = (uint8_t)t->number;
        bv_cdda.index = fad < t->fad_index1 ? 0 : 1;
    }
}

void hle_cdda_command(void) {
    follow_state();
    // Any play, seek or pause makes the player look at its source again; a new position seeks.
    P.src = CDDA_SRC_NONE;
    P.read_failed = 0;
    if (bv_cdda.status == 3) bv_cdda.player_pos = 0;
}
