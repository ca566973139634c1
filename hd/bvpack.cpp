/*
 * Opens a pack file, checks its header and index, and keeps a sorted table of entries in memory
 * while the contents stay on disk. Loading fills a private state first, and mounting then copies
 * that state into the shared one, so a damaged pack is never published. Lookups binary-search the
 * table without a lock, and contents are fetched on demand by offset through the one open
 * descriptor. A mount must therefore finish before other threads look anything up, and pointers to
 * entries or names die with the next mount or unmount.
 */
#include "hd/bvpack.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "hd/bv_vfs.h"
#include "hd/bvpack_internal.h"
#include "platform/text/bv_text.h"

namespace {

// The mounted pack. Written only by the mount (on the main thread, before any loader runs); read
// without a lock afterwards.
struct bvpack_state {
    // Gates the lookups: while it is 0 they report no entries, whatever the other fields hold.
    int32_t mounted;
    uint32_t version;
    int fd;  // the open pack file, -1 when none
    // Sorted by name without regard to letter case; each name points into the names block, so the
    // two are released together.
    bvpack_entry *entries;
    uint32_t count;
    char *names;  // every name, each followed by a NUL
};

// The descriptor starts at -1 because 0 is a valid one, which clearing would otherwise close.
bvpack_state pk = {0, 0, -1, nullptr, 0, nullptr};
// Serialises every read from the pack file.
std::mutex pk_lock;

uint16_t rd16(const uint8_t *p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Little-endian, whatever the host's byte order. Each byte is widened before its shift, since a
// top byte of 0x80 or more shifted by 24 would not fit a signed int.
uint32_t rd32(const uint8_t *p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint64_t rd64(const uint8_t *p) {
    return rd32(p) | (static_cast<uint64_t>(rd32(p + 4)) << 32);
}

// The caller must hold pk_lock, so that the descriptor is not closed in the middle of a read.
void clear_state() {
    if (pk.fd >= 0) close(pk.fd);
    std::free(pk.entries);
    std::free(pk.names);
    pk = {0, 0, -1, nullptr, 0, nullptr};
}

int cmp_ent(const void *a, const void *b) {
    return bvpack_strcasecmp(static_cast<const bvpack_entry *>(a)->name,
                             static_cast<const bvpack_entry *>(b)->name);
}

// Folds ASCII letters only and ignores the locale, so sorting and searching always agree on the
// order; other bytes compare by value.
int fold(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

}  // namespace

// Testing only a for its end is enough: if b ends first, the difference is already nonzero.
int bvpack_strcasecmp(const char *a, const char *b) {
    const unsigned char *x = reinterpret_cast<const unsigned char *>(a);
    const unsigned char *y = reinterpret_cast<const unsigned char *>(b);
    for (;; ++x, ++y) {
        int d = fold(*x) - fold(*y);
        if (d != 0 || *x == 0) return d;
    }
}

// With n of 0 everything matches, which is how listing the pack's root, with its empty prefix,
// accepts every entry.
int bvpack_strncasecmp(const char *a, const char *b, size_t n) {
    const unsigned char *x = reinterpret_cast<const unsigned char *>(a);
    const unsigned char *y = reinterpret_cast<const unsigned char *>(b);
    for (; n > 0; --n, ++x, ++y) {
        int d = fold(*x) - fold(*y);
        if (d != 0 || *x == 0) return d;
    }
    return 0;
}

int bvpack_read_at(uint64_t offset, void *buffer, uint64_t size) {
    std::lock_guard<std::mutex> hold(pk_lock);
    if (pk.fd < 0) return -1;
    char *p = static_cast<char *>(buffer);
    while (size > 0) {
        if (offset > static_cast<uint64_t>(INT64_MAX)) return -1;
        // One call asks for at most 1 GiB, and the loop carries on after a short read.
        size_t chunk = size > (1u << 30) ? (1u << 30) : static_cast<size_t>(size);
        ssize_t n = pread(pk.fd, p, chunk, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        // Zero means the file ended before the requested range did, which counts as a failure just
        // like an error.
        if (n <= 0) return -1;
        p += n;
        offset += static_cast<uint64_t>(n);
        size -= static_cast<uint64_t>(n);
    }
    return 0;
}

const bvpack_entry *bvpack_entries(uint32_t *count) {
    if (count) *count = pk.mounted ? pk.count : 0;
    return pk.mounted ? pk.entries : nullptr;
}

// Gives the first entry not below the key, or the count if there is none. With "a/x" and "b/y",
// the key "b/" moves hi to 1, then lo to 1, and returns 1: the first entry inside that folder.
// Callers must still compare the entry found.
uint32_t bvpack_lower_bound(const char *key) {
    if (!pk.mounted) return 0;
    uint32_t lo = 0, hi = pk.count;
    while (lo < hi) {
        uint32_t mid = lo + (hi - lo) / 2;
        if (bvpack_strcasecmp(pk.entries[mid].name, key) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

void bvpack_unmount(void) {
    std::lock_guard<std::mutex> hold(pk_lock);
    clear_state();
}

namespace {

// Takes no lock and an explicit descriptor, because the pack being loaded is not yet in the shared
// state.
int read_fd_at(int fd, uint64_t offset, void *buffer, uint64_t size) {
    char *p = static_cast<char *>(buffer);
    while (size > 0) {
        if (offset > static_cast<uint64_t>(INT64_MAX)) return -1;
        size_t chunk = size > (1u << 30) ? (1u << 30) : static_cast<size_t>(size);
        ssize_t n = pread(fd, p, chunk, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return -1;
        p += n;
        offset += static_cast<uint64_t>(n);
        size -= static_cast<uint64_t>(n);
    }
    return 0;
}

// Works on a half-filled state, as freeing null does nothing, and the reset makes a second call
// harmless.
void free_state(bvpack_state *st) {
    if (st->fd >= 0) close(st->fd);
    std::free(st->entries);
    std::free(st->names);
    *st = {0, 0, -1, nullptr, 0, nullptr};
}

// Opens and reads the pack at the path into st (header, index, names, every entry's range inside
// the file): 0 with st filled and its file open, or -1 with a line and st empty.
int load_pack(const char *path, bvpack_state *st) {
    *st = {0, 0, -1, nullptr, 0, nullptr};
    uint8_t *index = nullptr;
    // Captures index by reference, so it frees whatever has been allocated by the time it runs.
    auto fail = [&]() {
        std::free(index);
        free_state(st);
        return -1;
    };

    // A FIFO or device at the path is refused without waiting on it.
    int fd = bv_fs_open_regular(path);
    if (fd < 0) return -1;
    struct stat sb;
    if (fstat(fd, &sb) != 0) {
        close(fd);
        return -1;
    }
    // From here st owns the descriptor and fail() closes it; the earlier exit had to close it by
    // hand.
    st->fd = fd;
    uint64_t file_size = static_cast<uint64_t>(sb.st_size);

    uint8_t h[BVPACK_HEADER_SIZE];
    if (read_fd_at(fd, 0, h, sizeof h) != 0 || std::memcmp(h, BVPACK_MAGIC, 4) != 0 ||
        rd32(h + 4) != BVPACK_FORMAT) {
        std::fprintf(stderr, "[bvpack] %s: not a BVPK v1 pack\n", bv_text_shown(path).c_str());
        return fail();
    }
    uint32_t version = rd32(h + 8);
    uint64_t index_offset = rd64(h + 48);
    uint64_t index_size = rd64(h + 56);
    uint32_t count = rd32(h + 76);

    // Every test is written so that no sum or product can wrap.
    if (index_size > BVPACK_MAX_INDEX_SIZE || index_offset > file_size ||
        index_size > file_size - index_offset ||
        static_cast<uint64_t>(count) > index_size / BVPACK_ENTRY_SIZE) {
        std::fprintf(stderr, "[bvpack] %s: damaged header\n", bv_text_shown(path).c_str());
        return fail();
    }
    // Cannot wrap, since the count was just limited to what fits in the index. The remainder after
    // the entries is the name table.
    uint64_t table_size = index_size - static_cast<uint64_t>(count) * BVPACK_ENTRY_SIZE;

    // malloc(0) may return null, which would make an empty index look like a failed allocation.
    index = static_cast<uint8_t *>(std::malloc(index_size > 0 ? index_size : 1));
    if (!index || read_fd_at(fd, index_offset, index, index_size) != 0) return fail();
    const uint8_t *table = index + static_cast<size_t>(count) * BVPACK_ENTRY_SIZE;

    // One extra byte per entry leaves room for the NULs: two 5-byte names in a 10-byte table need
    // 12.
    size_t names_cap = static_cast<size_t>(table_size) + count;
    st->names = static_cast<char *>(std::malloc(names_cap > 0 ? names_cap : 1));
    st->entries = static_cast<bvpack_entry *>(std::calloc(count > 0 ? count : 1, sizeof(bvpack_entry)));
    if (!st->names || !st->entries) return fail();

    size_t used = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t *e = index + static_cast<size_t>(i) * BVPACK_ENTRY_SIZE;
        bvpack_entry *out = &st->entries[i];
        out->data_offset = rd64(e + 8);
        out->stored_size = rd32(e + 16);
        out->content_size = rd32(e + 20);
        out->compression = e[25];
        // Held in 64 bits so that adding 1 for the NUL cannot wrap.
        uint64_t name_length = rd16(e + 26);
        uint64_t name_offset = rd32(e + 28);
        // Names that share bytes of the table could add up to more than the names buffer holds.
        bool bad = name_offset > table_size || name_length > table_size - name_offset ||
                   out->data_offset > index_offset || out->stored_size > index_offset - out->data_offset ||
                   out->stored_size > BVPACK_MAX_FILE_SIZE || out->content_size > BVPACK_MAX_FILE_SIZE ||
                   name_length + 1 > names_cap - used;
        // Data must end at or before the index: with the index at 1000 and data at 900, 100 stored
        // bytes pass and 101 fail.
        if (bad) {
            std::fprintf(stderr, "[bvpack] %s: damaged index\n", bv_text_shown(path).c_str());
            return fail();
        }
        char *name = st->names + used;
        std::memcpy(name, table + name_offset, static_cast<size_t>(name_length));
        name[name_length] = 0;
        out->name = name;
        used += static_cast<size_t>(name_length) + 1;
    }
    std::free(index);

    // The binary search and the folder listing both rely on this order, which keeps the entries
    // under one prefix next to each other. Only the entries move, so their name pointers stay
    // valid.
    std::qsort(st->entries, count, sizeof(bvpack_entry), cmp_ent);
    st->count = count;
    st->version = version;
    st->mounted = 1;
    return 0;
}

}  // namespace

// The old pack is released first, so a failed mount leaves none mounted.
int bvpack_mount(const char *path) {
    bvpack_unmount();
    if (!path) return -1;
    bvpack_state st;
    if (load_pack(path, &st) != 0) return -1;
    {
        std::lock_guard<std::mutex> hold(pk_lock);
        // A plain copy hands the descriptor and both buffers to pk, so st must not be freed
        // afterwards.
        pk = st;
    }
    // The sprite folder test looks in pk, so it has to come after the copy above.
    std::fprintf(stderr, "[bvpack] %s: HD pack v%u, %u files%s\n", bv_text_shown(path).c_str(), pk.version,
                 pk.count, bvpack_has_dir("texpack/sprites") ? "" : " (no sprites)");
    return 0;
}

// Runs the same checks as a mount but leaves the mounted pack alone; content_version is written
// only on success.
int bvpack_check(const char *path, uint32_t *content_version) {
    if (!path) return -1;
    bvpack_state st;
    if (load_pack(path, &st) != 0) return -1;
    if (content_version) *content_version = st.version;
    free_state(&st);
    return 0;
}

int bvpack_present(void) {
    return pk.mounted;
}

uint32_t bvpack_version(void) {
    return pk.mounted ? pk.version : 0;
}

// Folders have no entries of their own: "texpack/sprites" exists when some name starts with
// "texpack/sprites/". An empty path means the root, which exists whenever a pack is mounted.
int bvpack_has_dir(const char *path) {
    if (!path || !pk.mounted) return 0;
    char buf[1024];
    std::snprintf(buf, sizeof buf, "bvp:%s", path);
    return bv_vfs_is_dir(buf);
}
