// Replacement music: files in the music folder that stand in for the disc's audio tracks, named
// "%strack%02d.%s" (folder, track number, then flac, ogg or wav; the first that exists wins). Each is
// decoded as it plays, resampled to 44,100 Hz stereo, with its loop tags.
#pragma once
#include <stddef.h>
#include <stdint.h>

constexpr uint32_t CDFILE_RATE = 44100;
constexpr int CDFILE_PATH_MAX = 1024;

enum cdfile_kind : int { CDFILE_NONE = 0, CDFILE_FLAC = 1, CDFILE_OGG = 2, CDFILE_WAV = 3 };

// One open file as its decoder gives it: interleaved stereo float at the file's own rate (a mono file
// comes out on both sides, only the first two channels of a wider one are kept).
struct cdfile_src {
    int kind;
    uint32_t rate;                           // frames per second of the file
    int channels;                            // as stored
    uint64_t length;                         // frames, 0 when the file does not say
    int64_t loop_start;                      // frames; -1 without loop tags
    int64_t loop_end;                        // first frame after the loop (exclusive); -1 without loop tags
    int64_t tag_start, tag_length, tag_end;  // raw tags as read, -1 when absent
    void *dec;                               // the decoder's own state
    char path[CDFILE_PATH_MAX];
};

// Per-kind decoders. open: 0, or -1 with why in err. read: frames decoded into out (at most frames),
// 0 at the end, -1 on a decoding error. seek: 0 or -1.
int cdfile_flac_open(cdfile_src *s, char *err, size_t err_size);
int cdfile_flac_read(cdfile_src *s, float *out, int frames);
int cdfile_flac_seek(cdfile_src *s, uint64_t frame);
void cdfile_flac_close(cdfile_src *s);
int cdfile_vorbis_open(cdfile_src *s, char *err, size_t err_size);
int cdfile_vorbis_read(cdfile_src *s, float *out, int frames);
int cdfile_vorbis_seek(cdfile_src *s, uint64_t frame);
void cdfile_vorbis_close(cdfile_src *s);
int cdfile_wav_open(cdfile_src *s, char *err, size_t err_size);
int cdfile_wav_read(cdfile_src *s, float *out, int frames);
int cdfile_wav_seek(cdfile_src *s, uint64_t frame);
void cdfile_wav_close(cdfile_src *s);

// A "KEY=value" Vorbis comment: LOOPSTART, LOOPLENGTH and LOOPEND (any case) are kept as raw tags.
void cdfile_tag_comment(cdfile_src *s, const char *text, size_t len);
// Turns the raw tags into the loop: LOOPSTART with LOOPLENGTH, else with LOOPEND (exclusive), else up
// to the file's end. Tags that give no loop inside the file are dropped with a line.
void cdfile_tag_finish(cdfile_src *s);

// The music folder (ending in a separator); "music/" under the working folder unless set.
void cdfile_set_folder(const char *dir);
const char *cdfile_folder(void);
// Finds the replacement of track n: the first of flac, ogg, wav that exists. Its kind, or CDFILE_NONE.
int cdfile_find(int track, char *path, size_t path_size);

// An open replacement of one track, played out at 44,100 Hz.
struct cdfile_track {
    cdfile_src src;
    int track;
    float *buf;  // decoded frames [first, first + n), stereo
    int cap, n;
    uint64_t first;
    int eof;        // the decoder has nothing more
    int failed;     // a decoding error happened
    uint64_t pos;   // file position in frames, 32.32 fixed point
    uint64_t step;  // file frames per output frame, 32.32
};

// Opens the file at path for track n. 0, or -1 with one "[disc] music: ..." line (nothing stays open).
int cdfile_track_open(cdfile_track *t, const char *path, int track);
void cdfile_track_close(cdfile_track *t);
// Moves to file frame f. 0 or -1 (then the track counts as failed).
int cdfile_track_seek(cdfile_track *t, uint64_t frame);
// Renders up to frames output frames (stereo float) while the file position stays below end (file
// frames). Returns the frames written: fewer at the end of the file or of the range, -1 after a
// decoding error (what came before it in out is valid up to the returned count of the previous call).
int cdfile_track_render(cdfile_track *t, float *out, int frames, uint64_t end);
// The file position in frames (whole frames).
inline uint64_t cdfile_track_frame(const cdfile_track *t) {
    return t->pos >> 32;
}
// Output frames (44,100 Hz) that correspond to file frames, and back.
uint64_t cdfile_to_out(const cdfile_track *t, uint64_t file_frames);
uint64_t cdfile_to_file(const cdfile_track *t, uint64_t out_frames);
// The end of the file in frames: its length, or what the decoder reached when it does not say.
uint64_t cdfile_track_end(const cdfile_track *t);
