// What the virtual paths need of the mounted pack: the sorted entry table and positioned reads.
#pragma once
#include <cstdint>

#include "hd/bvpack.h"

// The entry table; stays unchanged while the pack is mounted. count is 0 when nothing is mounted.
const bvpack_entry *bvpack_entries(uint32_t *count);
// The first entry whose name is not below the key (ignoring case); count when there is none.
uint32_t bvpack_lower_bound(const char *key);
// Reads exactly size bytes at the absolute offset under the pack's lock: 0, or -1.
int bvpack_read_at(uint64_t offset, void *buffer, uint64_t size);
