// Resumable parallel download of a list of parts into one file verified by SHA-256.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <string>

#include "update/bv_manifest.h"
#include "update/bv_task.h"

#define BV_DL_BLOCK       (32ull << 20)
#define BV_DL_MAX_WORKERS 6
#define BV_DL_TRIES       8

// Length of one step of the pauses between tries (100 ms); a pause of n seconds is 10 n steps.
// Tests shorten it.
extern int bv_dl_pause_step_ms;

// The positioned write the download's file is filled with (pwrite); tests put one in place that finds
// the disk full.
extern ssize_t (*bv_dl_pwrite)(int fd, const void *buf, size_t n, off_t at);

struct dl_block {
    int32_t part;
    uint64_t offset;
    uint64_t length;
    uint64_t out_offset;
};

// A byte count in megabytes (MiB) with one decimal, as "5.0 MB": rounded up for room needed (up), down
// for room free.
std::string bv_megabytes(int64_t bytes, bool up);

// Cuts the parts into 32 MiB blocks; returns the number of blocks written into out (at most
// max; with out null only counts).
int bv_dl_blocks(const bv_download_part *parts, int count, dl_block *out, int max);

// Downloads the parts into dest + ".part" (resuming one of the same file, recorded in ".part.map"),
// verifies them and moves the file to dest. Refused before anything is fetched when the disk lacks the
// room the rest of the download takes; a disk found full on the way ends it with the unfinished file
// and its map removed. 1 on success; 0 with the task failed.
int bv_download(const bv_download_part *parts, int count, int64_t total, const char *sha256, const char *dest,
                BvTask *task, int threads);
