// FLAC replacement music through libFLAC's stream decoder: frames decoded on demand into a small
// pending buffer, Vorbis comments read for the loop tags.
#include <FLAC/stream_decoder.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "disc/cdfile_music.h"

namespace {

// Frames from pend_pos up to pend_n wait to be read; pend_cap counts frames too, at two floats
// each. The libFLAC callbacks get this struct as their user pointer and fill it while a decoder
// call runs.
struct flac_dec {
    FLAC__StreamDecoder *d;
    cdfile_src *src;
    float *pend;  // decoded frames not yet handed out, stereo
    int pend_cap, pend_n, pend_pos;
    int errors;  // lost sync, bad header or CRC mismatch since the last check
};

FLAC__StreamDecoderWriteStatus on_write(const FLAC__StreamDecoder *, const FLAC__Frame *frame,
                                        const FLAC__int32 *const buffer[], void *user) {
    flac_dec *f = (flac_dec *)user;
    int n = (int)frame->header.blocksize;
    int ch = (int)frame->header.channels;
    int bits = (int)frame->header.bits_per_sample;
    // The shift below needs a depth of 1 to 32 bits. Aborting makes the decoder call that is
    // running fail.
    if (bits < 4 || bits > 32 || ch < 1) return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
    // Whatever was left over has been handed out or thrown away by a seek before this frame.
    if (f->pend_pos == f->pend_n) f->pend_n = f->pend_pos = 0;
    // When realloc fails the old block stays valid, and free_dec still releases it through
    // f->pend.
    if (f->pend_n + n > f->pend_cap) {
        int cap = f->pend_n + n;
        float *p = (float *)realloc(f->pend, sizeof(float) * 2 * (size_t)cap);
        if (!p) return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
        f->pend = p;
        f->pend_cap = cap;
    }
    // Full scale becomes 1.0: for 16 bits the divisor is 32768, so -32768 gives -1.0 and 16384
    // gives 0.5.
    float scale = 1.0f / (float)(1u << (bits - 1));
    // Mono goes to both sides; with more than two channels only the first two are heard.
    const FLAC__int32 *l = buffer[0], *r = buffer[ch > 1 ? 1 : 0];
    float *o = f->pend + 2 * f->pend_n;
    for (int i = 0; i < n; ++i) {
        o[2 * i] = (float)l[i] * scale;
        o[2 * i + 1] = (float)r[i] * scale;
    }
    f->pend_n += n;
    return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
}

// Fills in the rate, length and loop tags while the open reads the metadata; cdfile_tag_finish
// turns the tags into a loop afterwards.
void on_meta(const FLAC__StreamDecoder *, const FLAC__StreamMetadata *m, void *user) {
    flac_dec *f = (flac_dec *)user;
    if (m->type == FLAC__METADATA_TYPE_STREAMINFO) {
        f->src->rate = m->data.stream_info.sample_rate;
        f->src->channels = (int)m->data.stream_info.channels;
        f->src->length = m->data.stream_info.total_samples;
    } else if (m->type == FLAC__METADATA_TYPE_VORBIS_COMMENT) {
        const FLAC__StreamMetadata_VorbisComment &vc = m->data.vorbis_comment;
        for (FLAC__uint32 i = 0; i < vc.num_comments; ++i)
            cdfile_tag_comment(f->src, (const char *)vc.comments[i].entry, vc.comments[i].length);
    }
}

void on_error(const FLAC__StreamDecoder *, FLAC__StreamDecoderErrorStatus, void *user) {
    ((flac_dec *)user)->errors++;
}

// Accepts a half-built decoder, so the failure paths of the open can use it at any stage.
void free_dec(flac_dec *f) {
    if (!f) return;
    if (f->d) {
        FLAC__stream_decoder_finish(f->d);
        FLAC__stream_decoder_delete(f->d);
    }
    free(f->pend);
    free(f);
}

}  // namespace

int cdfile_flac_open(cdfile_src *s, char *err, size_t err_size) {
    flac_dec *f = (flac_dec *)calloc(1, sizeof *f);
    if (!f) {
        snprintf(err, err_size, "out of memory");
        return -1;
    }
    f->src = s;
    f->d = FLAC__stream_decoder_new();
    if (!f->d) {
        free_dec(f);
        snprintf(err, err_size, "out of memory");
        return -1;
    }
    FLAC__stream_decoder_set_md5_checking(f->d, false);
    // libFLAC passes on STREAMINFO by default, but comment blocks must be asked for, or no loop
    // tag would arrive.
    FLAC__stream_decoder_set_metadata_respond(f->d, FLAC__METADATA_TYPE_VORBIS_COMMENT);
    FLAC__StreamDecoderInitStatus st =
        FLAC__stream_decoder_init_file(f->d, s->path, on_write, on_meta, on_error, f);
    if (st != FLAC__STREAM_DECODER_INIT_STATUS_OK) {
        snprintf(err, err_size, "%s", FLAC__StreamDecoderInitStatusString[st]);
        free_dec(f);
        return -1;
    }
    // A rate of 0 would give cdfile_track_open a step of 0, and the play position would never
    // advance.
    if (!FLAC__stream_decoder_process_until_end_of_metadata(f->d) || f->errors || s->rate == 0) {
        snprintf(err, err_size, "not a FLAC stream");
        free_dec(f);
        return -1;
    }
    // Must be set before the seeks below, which take the decoder from here.
    s->dec = f;
    // A file cut short still carries its full length in STREAMINFO: its last frame must be reachable.
    if (s->length > 0) {
        if (cdfile_flac_seek(s, s->length - 1) != 0 || cdfile_flac_seek(s, 0) != 0) {
            snprintf(err, err_size, "the stream is shorter than its header says");
            s->dec = nullptr;
            free_dec(f);
            return -1;
        }
    }
    return 0;
}

// Returns fewer frames than asked only at the end of the stream, and -1 on a decoding error even
// when some frames were already copied.
int cdfile_flac_read(cdfile_src *s, float *out, int frames) {
    flac_dec *f = (flac_dec *)s->dec;
    int done = 0;
    while (done < frames) {
        if (f->pend_pos == f->pend_n) {
            FLAC__StreamDecoderState st = FLAC__stream_decoder_get_state(f->d);
            if (st == FLAC__STREAM_DECODER_END_OF_STREAM) break;
            f->pend_n = f->pend_pos = 0;
            // One call may handle metadata alone and yield no audio, hence the retry below. An
            // error counted by on_error fails the read even if the call itself succeeds.
            if (!FLAC__stream_decoder_process_single(f->d) || f->errors) return -1;
            if (f->pend_n == 0) {
                if (FLAC__stream_decoder_get_state(f->d) == FLAC__STREAM_DECODER_END_OF_STREAM) break;
                continue;
            }
        }
        int k = f->pend_n - f->pend_pos;
        if (k > frames - done) k = frames - done;
        memcpy(out + 2 * done, f->pend + 2 * f->pend_pos, sizeof(float) * 2 * (size_t)k);
        f->pend_pos += k;
        done += k;
    }
    return done;
}

int cdfile_flac_seek(cdfile_src *s, uint64_t frame) {
    flac_dec *f = (flac_dec *)s->dec;
    // The seek decodes the target's frame into the pending buffer, starting at the target.
    f->pend_n = f->pend_pos = 0;
    f->errors = 0;
    if (!FLAC__stream_decoder_seek_absolute(f->d, frame)) {
        // A failed seek leaves libFLAC in its seek error state, which a flush must clear before it
        // can decode again.
        FLAC__stream_decoder_flush(f->d);
        f->pend_n = f->pend_pos = 0;
        return -1;
    }
    return f->errors ? -1 : 0;
}

void cdfile_flac_close(cdfile_src *s) {
    free_dec((flac_dec *)s->dec);
    s->dec = nullptr;
}
