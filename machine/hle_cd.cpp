// CD drive status, seek and play, and the kernel's CD-DA services, over bv_cdda.
#include "machine/hle_cd.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "machine/hle_file.h"
#include "machine/hle_mem.h"
#include "runtime/sh2_module.h"

// Answers the kernel's CD calls from the shared state bv_cdda and the track list of hle_disc.
// hle_cd_install binds the k_ functions to kernel addresses. Play, pause and seek share one order:
// hle_cdda_sync, then the edits to bv_cdda, then hle_cdda_command once the fields are complete.
// The status call syncs but issues no command, and the level call does neither. Positions arrive
// as small records in guest memory, which start_pos and end_pos turn into frame addresses.
int hle_trace_cd;

namespace {

// Call this after the other fields are written, since it issues the command. Setting ever_set
// makes k_cdc_get_stat report the real status instead of 2.
void changed(void) {
    bv_cdda.ever_set = 1;
    bv_cdda.requests++;
    hle_cdda_command();
}

// Track and index of a frame address: the image's track that holds it, index 0 in its pregap.
// Outside every track the current track and index stand.
void locate(uint32_t fad, uint8_t *track, uint8_t *index) {
    const disc_track *t = hle_disc_ready ? disc_track_at(&hle_disc, fad) : nullptr;
    if (!t) return;
    *track = (uint8_t)t->number;
    *index = fad < t->fad_index1 ? 0 : 1;
}

// Kept apart from bv_cdda so that k_cdc_play can take the start address without moving the current
// position.
struct cd_pos {
    uint32_t fad;
    uint8_t track, index;
};

// A position record {u32 kind, then FAD in the low 24 bits of +4, or track +4 and index +5}.
// Returns 0 for "unchanged".
int start_pos(uint32_t rec, cd_pos *p) {
    uint32_t kind = hle_raw_rd(rec, 4);
    // Defaults for locate, which leaves both values alone when the address lies in no track.
    p->track = bv_cdda.track;
    p->index = 1;
    if (kind == 0 || kind == 1) {
        // Only the low 24 bits count: a word of 0x01000096 means frame 0x96, which is 150.
        p->fad = kind == 0 ? 150u : (hle_raw_rd(rec + 4, 4) & 0xFFFFFFu);
        locate(p->fad, &p->track, &p->index);
        return 1;
    }
    if (kind == 2) {
        uint32_t n = hle_raw_rd(rec + 4, 1), i = hle_raw_rd(rec + 5, 1);
        const disc_track *t = hle_disc_ready ? disc_track_get(&hle_disc, (int)n) : nullptr;
        p->track = (uint8_t)n;
        p->index = i == 0 ? 0 : 1;
        // A track the image lacks still becomes current, at the image's end, so waits for it end.
        p->fad = t ? (i == 0 ? t->fad_index0 : t->fad_index1) : hle_disc.end_fad;
        return 1;
    }
    return 0;
}

// Reads the same kinds of record as start_pos, but for where play stops. With index 1 at frame
// 1000 and a length of 500, index 1 gives 1000 and index 2 or more gives 1500. An unknown kind
// returns 0 and leaves *fad unwritten, so check the result before using it.
int end_pos(uint32_t rec, uint32_t *fad) {
    uint32_t kind = hle_raw_rd(rec, 4);
    if (kind == 0) {
        *fad = hle_disc.end_fad;
        return 1;
    }
    if (kind == 1) {
        *fad = hle_raw_rd(rec + 4, 4) & 0xFFFFFFu;
        return 1;
    }
    if (kind == 2) {
        uint32_t n = hle_raw_rd(rec + 4, 1), i = hle_raw_rd(rec + 5, 1);
        const disc_track *t = hle_disc_ready ? disc_track_get(&hle_disc, (int)n) : nullptr;
        if (!t)
            *fad = hle_disc.end_fad;
        else if (i > 1)
            *fad = t->fad_index1 + t->length;
        else
            *fad = i == 0 ? t->fad_index0 : t->fad_index1;
        return 1;
    }
    return 0;
}

}  // namespace

void hle_cd_reset(void) {
    memset(&bv_cdda, 0, sizeof bv_cdda);
}

void k_cdda_level(sh2_ctx *c) {
    // The caps are read from guest memory on each call, then limit the request: with a cap of 6, a
    // level of 9 becomes 6 and 4 stays 4.
    uint8_t cap_l = (uint8_t)hle_raw_rd(HLE_CDDA_CAP_L, 1), cap_r = (uint8_t)hle_raw_rd(HLE_CDDA_CAP_R, 1);
    uint8_t l = (uint8_t)(c->r[4] & 0xFF), r = (uint8_t)(c->r[5] & 0xFF);
    bv_cdda.cap_l = cap_l;
    bv_cdda.cap_r = cap_r;
    bv_cdda.level_l = l < cap_l ? l : cap_l;
    bv_cdda.level_r = r < cap_r ? r : cap_r;
    bv_cdda.requests++;
    sh2_return(c);
}

void k_cdda_play_track(sh2_ctx *c) {
    uint32_t n = c->r[4] & 0xFF, mode = c->r[5] & 0xFF;
    hle_cdda_sync();
    if (hle_trace_cd) fprintf(stderr, "[hle] cd-da: track %u mode %02X\n", n, mode);
    // Written to guest memory as well as bv_cdda, because k_cdda_level rereads the guest bytes and
    // would otherwise apply the old caps.
    hle_raw_wr(HLE_CDDA_CAP_L, 6, 1);
    hle_raw_wr(HLE_CDDA_CAP_R, 6, 1);
    bv_cdda.cap_l = bv_cdda.cap_r = 6;
    bv_cdda.level_l = bv_cdda.level_r = 6;
    bv_cdda.pan_l = -15;
    bv_cdda.pan_r = 15;
    const disc_track *t = hle_disc_ready ? disc_track_get(&hle_disc, (int)n) : nullptr;
    if (t && t->audio) {
        bv_cdda.start_fad = t->fad_index1;
        bv_cdda.end_fad = t->fad_index1 + t->length;
    } else {
        // Nothing to hear: an empty range, which the player ends at once.
        fprintf(stderr, "[hle] cd-da: track %u is not an audio track of this image\n", n);
        bv_cdda.start_fad = bv_cdda.end_fad = 0;
    }
    bv_cdda.fad = bv_cdda.start_fad;
    bv_cdda.track = (uint8_t)n;
    bv_cdda.index = 1;
    bv_cdda.repeat = (uint8_t)(mode & 0xF);
    bv_cdda.status = 3;
    changed();
    sh2_return(c);
}

void k_cdda_pause(sh2_ctx *c) {
    hle_cdda_sync();
    bv_cdda.level_l = bv_cdda.level_r = 0;
    bv_cdda.status = 1;
    bv_cdda.ever_set = 1;
    // The steps of changed() written out, as the request count rises by two here.
    bv_cdda.requests += 2;
    hle_cdda_command();
    c->r[0] = bv_cdda.fad;
    sh2_return(c);
}

void k_cdc_get_stat(sh2_ctx *c) {
    hle_cdda_sync();
    // Brings track and index in line with the current frame; the lookup below depends on the
    // updated track.
    locate(bv_cdda.fad, &bv_cdda.track, &bv_cdda.index);
    const disc_track *t = hle_disc_ready ? disc_track_get(&hle_disc, bv_cdda.track) : nullptr;
    uint32_t rec = c->r[4];
    hle_raw_wr(rec + 0, bv_cdda.ever_set ? bv_cdda.status : 2, 1);
    hle_raw_wr(rec + 4, bv_cdda.repeat, 1);
    // Only a track that is found and is not audio gives 0x41; a missing track reports like audio.
    hle_raw_wr(rec + 5, (t && !t->audio) ? 0x41 : 0x01, 1);
    hle_raw_wr(rec + 6, bv_cdda.track, 1);
    hle_raw_wr(rec + 7, bv_cdda.index, 1);
    hle_raw_wr(rec + 8, bv_cdda.fad, 4);
    c->r[0] = 0;
    sh2_return(c);
}

void k_cdc_play(sh2_ctx *c) {
    uint32_t rec = c->r[4];
    // The record holds the start position at +0, the end position at +8 and the mode byte at +16.
    uint32_t mode = hle_raw_rd(rec + 16, 1);
    hle_cdda_sync();
    cd_pos p;
    if (start_pos(rec, &p)) {
        bv_cdda.start_fad = p.fad;
        // Bit 7 keeps the position the last seek found: the music starts there, repeats at the start.
        if (!(mode & 0x80)) {
            bv_cdda.fad = p.fad;
            bv_cdda.track = p.track;
            bv_cdda.index = p.index;
        }
    }
    uint32_t end;
    if (end_pos(rec + 8, &end)) bv_cdda.end_fad = end;
    // Low bits of 0x7F keep the current repeat value. Mode 0x83 keeps the position through bit 7
    // and sets repeat to 3.
    if ((mode & 0x7F) != 0x7F) bv_cdda.repeat = (uint8_t)(mode & 0x0F);
    bv_cdda.status = 3;
    changed();
    c->r[0] = 0;
    sh2_return(c);
}

void k_cdc_seek(sh2_ctx *c) {
    hle_cdda_sync();
    cd_pos p;
    // Only the position moves; start_fad and end_fad stand, and a later play with mode bit 7 set
    // starts from here.
    if (start_pos(c->r[4], &p)) {
        bv_cdda.fad = p.fad;
        bv_cdda.track = p.track;
        bv_cdda.index = p.index;
    }
    bv_cdda.status = 1;
    changed();
    c->r[0] = 0;
    sh2_return(c);
}

void k_cdc_hirq(sh2_ctx *c) {
    // A constant word, independent of bv_cdda and of the arguments.
    c->r[0] = 0x07C1;
    sh2_return(c);
}

void hle_cd_install(void) {
    const char *v = getenv("BV_TRACE_CD");
    // Unset, empty and exactly "0" mean off; other text, even "00", turns the trace on.
    hle_trace_cd = v && *v && strcmp(v, "0") != 0;
    sh2_override(k0::F_060086D4, k_cdda_level);
    sh2_override(k0::F_06008714, k_cdda_play_track);
    sh2_override(k0::F_060089BA, k_cdda_pause);
    sh2_override(k0::F_06013ADA, k_cdc_get_stat);
    sh2_override(k0::F_06013E48, k_cdc_play);
    sh2_override(k0::F_06013F06, k_cdc_seek);
    sh2_override(k0::F_06013F82, k_cdc_hirq);
}
