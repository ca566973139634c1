// The HD pack container: one read-only file ("packs/hd.bvp") holding the HD art and other files of
// the PC layer as a flat list of named, optionally zstd-compressed files. All integers little-endian.
#pragma once
#include <cstddef>
#include <cstdint>

// 96 bytes at file offset 0. Reserved bytes are ignored by the reader.
struct bvpack_header {
    char magic[4];             // "BVPK"
    uint32_t format;           // 1
    uint32_t content_version;  // the pack's content version
    uint8_t reserved0[36];
    uint64_t index_offset;  // absolute file offset of the index
    uint64_t index_size;    // bytes: file_count entries, then the name table
    uint8_t reserved1[12];
    uint32_t file_count;
    uint8_t reserved2[16];
};
static_assert(sizeof(bvpack_header) == 96, "pack header is 96 bytes");

// 32 bytes per file, file_count of them at the index offset; the name table follows directly.
struct bvpack_index_entry {
    uint8_t reserved0[8];
    uint64_t data_offset;   // absolute file offset of the stored bytes
    uint32_t stored_size;   // bytes stored in the file
    uint32_t content_size;  // bytes of the file's content
    uint8_t reserved1;
    uint8_t compression;   // 1: zstd; anything else: stored as is
    uint16_t name_length;  // bytes, no terminator
    uint32_t name_offset;  // from the start of the name table
};
static_assert(sizeof(bvpack_index_entry) == 32, "pack index entry is 32 bytes");

#define BVPACK_MAGIC       "BVPK"
#define BVPACK_FORMAT      1u
#define BVPACK_HEADER_SIZE 96u
#define BVPACK_ENTRY_SIZE  32u
// The whole index is read into memory at mount.
#define BVPACK_MAX_INDEX_SIZE (64ull * 1024 * 1024)
// No file in a pack is larger than this, stored or unpacked; a larger size is a damaged index.
#define BVPACK_MAX_FILE_SIZE (256ull * 1024 * 1024)

// One file of the mounted pack; the table is sorted by name, ignoring letter case.
struct bvpack_entry {
    const char *name;  // NUL-terminated, inside the names buffer
    uint64_t data_offset;
    uint32_t stored_size;
    uint32_t content_size;
    uint8_t compression;
};

// Mounts the pack at the path (closing one mounted before): 0 on success, -1 otherwise (then
// nothing is mounted). Runs once at start-up, before any loader thread.
int bvpack_mount(const char *path);
// Reads the pack at the path the way the mount does (header, index, names, every entry's range
// inside the file) without mounting it and without touching the mounted pack: 0 when it would
// mount (then its content version is stored when asked for), -1 otherwise, with the mount's line.
int bvpack_check(const char *path, uint32_t *content_version);
// 1 while a pack is mounted, else 0.
int bvpack_present(void);
// The mounted pack's content version, else 0.
uint32_t bvpack_version(void);
// 1 when the mounted pack holds a folder of that name ("texpack/sprites"), else 0.
int bvpack_has_dir(const char *path);
// Closes the mounted pack; nothing is mounted afterwards.
void bvpack_unmount(void);

// Case-insensitive ASCII comparison of two names, the order of the entry table.
int bvpack_strcasecmp(const char *a, const char *b);
int bvpack_strncasecmp(const char *a, const char *b, size_t n);
