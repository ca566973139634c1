// The user's disc image: a CUE sheet with its BIN (or ISO) track files, and the ISO 9660 root of its
// data track. Frame addresses (FAD) count sectors from the start of the disc's lead-in: the first
// track's INDEX 01 without a pregap lies at FAD 150.
#pragma once
#include <stdint.h>
#include <stdio.h>

constexpr int DISC_MAX_TRACKS = 99;
constexpr int DISC_MAX_FILES = 99;      // BIN files named by one sheet
constexpr int DISC_MAX_ENTRIES = 4096;  // root-directory entries kept
constexpr int DISC_NAME_MAX = 63;       // guest names use at most this many characters
constexpr uint32_t DISC_FAD_BASE = 150;
// A sheet's path and the paths of its files (an imported disc's in any install folder the launcher
// accepts; PATH_MAX).
constexpr int DISC_PATH_MAX = 4096;

struct disc_track {
    int number;           // 1..99
    int audio;            // 1 AUDIO, 0 MODE1 data
    int file;             // index into disc_image::paths
    uint64_t offset;      // byte offset in that file of the sector at INDEX 01
    int sector_size;      // 2048 or 2352 bytes per sector in the file
    uint32_t fad_index0;  // INDEX 00 (or the start of a PREGAP); equals fad_index1 when neither
    uint32_t fad_index1;  // INDEX 01
    uint32_t length;      // sectors from INDEX 01 to the next track's INDEX 00 (or the file's end)
    uint32_t file_fad;    // first FAD of this track held in the file (PREGAP sectors are not)
};

struct disc_file {
    char name[DISC_NAME_MAX + 1];  // as recorded, without ";n" and a trailing "."
    uint32_t sector;               // first sector within the data track
    uint32_t size;                 // bytes
    int dir;                       // 1 for a directory record
};

struct disc_image {
    int ntracks;
    disc_track tracks[DISC_MAX_TRACKS];
    int nfiles;  // BIN files
    char paths[DISC_MAX_FILES][DISC_PATH_MAX];
    FILE *fp[DISC_MAX_FILES];
    uint32_t end_fad;    // first FAD after the last track
    int nentries;        // root-directory entries (without "." and "..")
    disc_file *entries;  // heap, nentries long
    int root_read;       // 1 once the root directory has been read
};

// Parses the sheet and opens every file it names. 0 on success; -1 with one "[disc] ..." line on
// standard error otherwise (nothing stays open then).
int disc_open(disc_image *img, const char *cue_path);
// Parses sheet text as if it were the file at cue_path (for tests and the fuzzer): the files are
// looked up next to cue_path. open_files = 0 leaves them closed and takes sizes from file_sizes.
int disc_parse_cue(disc_image *img, const char *text, size_t len, const char *cue_path, int open_files,
                   const uint64_t *file_sizes);
void disc_close(disc_image *img);

// Track 1-based lookup; null when the image has no such track.
const disc_track *disc_track_get(const disc_image *img, int number);
// The track whose range [fad_index0, fad_index1 + length) holds the FAD, or null.
const disc_track *disc_track_at(const disc_image *img, uint32_t fad);

// User data (2048 bytes each) of count sectors of a data track, from sector (counted from its
// INDEX 01). 0 or -1.
int disc_read_data(const disc_image *img, const disc_track *t, uint32_t sector, uint32_t count, uint8_t *out);
// Raw 2352-byte sectors of an audio track from FAD fad (pregap included; PREGAP sectors read as
// silence). 0 or -1.
int disc_read_audio(const disc_image *img, const disc_track *t, uint32_t fad, uint32_t count, uint8_t *out);

// Reads the ISO 9660 root directory of track 1 (once). 0, or -1 with a "[disc] ..." line.
int disc_read_root(disc_image *img);
// Parses a root directory from an in-memory ISO image of 2048-byte sectors (for the fuzzer and tests).
int disc_parse_root(disc_image *img, const uint8_t *iso, size_t len);
// Name lookup by the guest's rules: at most 63 characters, no regard to case, a ";n" suffix and a
// trailing "." ignored. Returns the entry index, or -1.
int disc_find(const disc_image *img, const char *name);
// Reads len bytes of an entry from byte offset off. 0 or -1.
int disc_read_file(const disc_image *img, const disc_file *f, uint32_t off, uint32_t len, uint8_t *out);

// Normalises a guest or directory name into out (DISC_NAME_MAX + 1 bytes): first 63 characters,
// cut at ";", trailing "." removed, upper case.
void disc_name_norm(const char *in, size_t in_len, char *out);

// 1 when the text occurs in the n bytes at p (product codes in a system sector).
int disc_bytes_hold(const uint8_t *p, size_t n, const char *text);
