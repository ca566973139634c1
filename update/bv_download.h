// Resumable parallel download of a list of parts into one file verified by SHA-256.
#pragma once
#include <cstdint>

#include "update/bv_manifest.h"
#include "update/bv_task.h"

#define BV_DL_BLOCK       (32ull << 20)
#define BV_DL_MAX_WORKERS 6
#define BV_DL_TRIES       8

// Length of one step of the pauses between tries (100 ms); a pause of n seconds is 10 n steps.
// Tests shorten it.
extern int bv_dl_pause_step_ms;

struct dl_block {
    int32_t part;
    uint64_t offset;
    uint64_t length;
    uint64_t out_offset;
};

// Cuts the parts into 32 MiB blocks; returns the number of blocks written into out (at most
// max; with out null only counts).
int bv_dl_blocks(const bv_download_part *parts, int count, dl_block *out, int max);

int bv_download(const bv_download_part *parts, int count, int64_t total, const char *sha256, const char *dest,
                BvTask *task, int threads);
