// Import of the user's disc image into the install folder, and the facts of the supported disc.
#pragma once
#include <stdint.h>

#include "disc/disc.h"

// Progress of an import: (user pointer, sectors done so far, sectors in total). Non-zero stops it.
typedef int (*bv_disc_progress_fn)(void *user, int32_t done, int32_t total);

// One module file of the supported disc with the FNV-1a 64 of its bytes as loaded; 0 while unknown.
struct bv_module_fact {
    const char *name;
    uint64_t hash;
};

// The one table of what only the supported disc fixes. A null digest means "not known yet": the
// check then rests on the sector count, product code and version, and prints the digest it computed.
struct bv_disc_facts {
    const char *product;  // in the data track's first sector
    const char *version;
    uint32_t data_sectors;          // track 1, INDEX 01 to its end
    const char *data_sha256;        // lower-case hex of the 2048-byte sectors, or null
    const bv_module_fact *modules;  // ends with a null name; "0KRNL.BIN" is the kernel
    // FNV-1a 32 of the first 512 bytes of the game's dialogue font bank as loaded (the bank the
    // translations compose accented letters from); 0 while unknown, and then no bank is recognised.
    uint32_t font_bank_fnv32;
};
extern const bv_disc_facts bv_disc_supported;

// The table the start-up checks use: the supported disc's unless a test put its own in place.
const bv_disc_facts *bv_disc_facts_active(void);
void bv_disc_facts_use(const bv_disc_facts *facts);  // null restores the supported disc's

constexpr int32_t BV_DISC_OK = 0;
constexpr int32_t BV_DISC_ERR_OPEN = -1;
constexpr int32_t BV_DISC_ERR_NOT_SUPPORTED = -2;
constexpr int32_t BV_DISC_ERR_WRITE = -3;
constexpr int32_t BV_DISC_ERR_STOPPED = -4;
constexpr int32_t BV_DISC_ERR_RENAME = -5;
constexpr int32_t BV_DISC_ERR_NOT_CUE = -6;
constexpr int32_t BV_DISC_ERR_EMPTY_SHEET = -7;
// No room: found by the check before anything is written, or by a write that found the disk full
// (ENOSPC, EDQUOT) when it filled meanwhile; what was copied is removed either way.
constexpr int32_t BV_DISC_ERR_NO_ROOM = -8;

// Verifies the image at image_path (UTF-8) and copies it into the folder dest (UTF-8) through
// dest + "_importando": "track%02d.iso" for the data track, "track%02d.bin" for audio tracks and the
// sheet bv.cue. An earlier import in dest stays in place until the new one is complete, and is then
// replaced whole (see bv_disc_exchange); a failure leaves it as it was. Codes as above;
// *audio_tracks (when not null) is 0 unless it succeeds.
int32_t bv_disc_import(const char *image_path, const char *dest, bv_disc_progress_fn progress, void *user,
                       int32_t *audio_tracks);
// The same against another disc's facts (tests).
int32_t bv_disc_import_ex(const char *image_path, const char *dest, bv_disc_progress_fn progress, void *user,
                          int32_t *audio_tracks, const bv_disc_facts *facts);
// The exchange of two folders in one step that replaces an earlier import with the new one
// (renameat2 with RENAME_EXCHANGE): 0, or -1 with errno. Where the file system answers EINVAL, ENOSYS
// or EOPNOTSUPP, the earlier import goes aside as dest + "_anterior" between two renames instead.
// Tests put their own in place.
extern int (*bv_disc_exchange)(const char *a, const char *b);
// While an import writes dest + "_importando" it holds that folder's lock (bv_fs_lock_folder); a run
// that was stopped (killed, a power cut) leaves it unlocked: what it was writing, or, stopped between
// the exchange that puts a new disc in place and the removal of the old one, the whole earlier disc.
// Removes such a leftover folder (never a link, never dest itself) with one line on standard error
// naming it and its size: 1 removed, 0 nothing there (or not a folder), -1 left alone because an
// import holds it, -2 left alone because its file system cannot lock (no one can tell whether an
// import writes it). The game's and the launcher's start-ups call it; every import does first.
int bv_disc_drop_stopped_import(const char *dest);
// How many of tracks 1 to 99 of the image are audio tracks, or -1 when it cannot be opened.
int32_t bv_disc_image_audio_tracks(const char *image_path);
// The quick look at an image before anything is asked about it: BV_DISC_ERR_EMPTY_SHEET for a sheet
// with nothing in it, BV_DISC_ERR_OPEN when it cannot be opened, BV_DISC_ERR_NOT_SUPPORTED when track 1
// is not the facts' data track (sector count, product code and version; the digest is left to the
// import), else BV_DISC_OK with the number of audio tracks in *audio_tracks.
int32_t bv_disc_image_precheck(const char *image_path, const bv_disc_facts *facts, int32_t *audio_tracks);

// The user's text for an import result (es = 1 Spanish, 0 English). For BV_DISC_ERR_NO_ROOM it names
// the room the last import of this thread needed and found.
const char *bv_disc_import_message(int32_t code, int es);

// The request to end the program, as the start-up's long disc work asks it: the digest of the check
// between runs of 64 sectors, the game's module registration between two files. Non-zero stops that
// work. Null (the default, and the launcher's): never asked.
extern int (*bv_disc_stop_asked)(void);

// The supported-disc check of the start-up: track 1 a data track of the table's sector count whose
// first sector holds the product code and version; for an image that did not come through the
// import (imported = 0) also the digest, when the table holds one. 0, or -1 with its line, or
// BV_DISC_ERR_STOPPED when bv_disc_stop_asked stopped the digest (with a line that says so; the disc
// is neither accepted nor refused then).
int bv_disc_check(disc_image *img, const bv_disc_facts *facts, int imported);

// The FNV-1a 64 that a module file must hash to: the table's value when known, else computed from
// that file on the opened disc (*from_disc = 1). 0, or -1 when the table does not list it or the
// disc lacks or cannot read it.
int bv_disc_module_hash(disc_image *img, const bv_disc_facts *facts, const char *name, uint64_t *hash,
                        int *from_disc);

// The byte size of a module file on the opened disc, for a descriptor that leaves its size to the disc
// (size 0). 0, or -1 when the disc lacks the file or its directory cannot be read.
int bv_disc_module_size(disc_image *img, const char *name, uint32_t *size);

// SHA-256 of the 2048-byte sectors of a data track, as lower-case hex (65 bytes with the NUL). 0, -1
// when a sector cannot be read, or BV_DISC_ERR_STOPPED when bv_disc_stop_asked answered non-zero
// (before the first run of 64 sectors or after any).
int bv_disc_data_sha256(const disc_image *img, const disc_track *t, char hex[65]);
