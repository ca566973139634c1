#include "hd/bv_vfs.h"

#include <zstd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "hd/bvpack.h"
#include "hd/bvpack_internal.h"
#include "platform/text/bv_text.h"

namespace {

constexpr size_t kPathMax = 1024;  // normalised pack paths, with the NUL
constexpr size_t kChildMax = 511;  // longest child name a listing reports

// One decompression context per thread, kept from load to load instead of made for each one.
struct dctx_holder {
    ZSTD_DCtx *ctx = ZSTD_createDCtx();
    ~dctx_holder() { ZSTD_freeDCtx(ctx); }
};
thread_local dctx_holder thread_dctx;

bool is_pack_path(const char *path) {
    return path && bvpack_present() && bvpack_strncasecmp(path, BV_VFS_PREFIX, 4) == 0;
}

// The part after "bvp:" in its clean form: backslashes read as "/", no leading, doubled or trailing
// separators, at most 1,023 characters. Returns its length.
size_t normalise(const char *in, char out[kPathMax]) {
    size_t n = 0;
    for (const char *p = in; *p && n < kPathMax - 1; ++p) {
        char c = *p == '\\' ? '/' : *p;
        if (c == '/' && (n == 0 || out[n - 1] == '/')) continue;
        out[n++] = c;
    }
    while (n > 0 && out[n - 1] == '/') --n;
    out[n] = 0;
    return n;
}

char *pack_load(const char *path, uint64_t limit, uint64_t *size) {
    char key[kPathMax];
    normalise(path + 4, key);
    uint32_t count;
    const bvpack_entry *entries = bvpack_entries(&count);
    uint32_t i = bvpack_lower_bound(key);
    if (i >= count || bvpack_strcasecmp(entries[i].name, key) != 0) return nullptr;
    const bvpack_entry *e = &entries[i];
    if (e->content_size > limit) {
        std::fprintf(stderr, "[bvpack] %s: larger than %llu bytes; not read\n",
                     bv_text_shown(e->name).c_str(), static_cast<unsigned long long>(limit));
        return nullptr;
    }
    bool packed = e->compression == 1;

    // A compressed file is read first (its stored bytes lie inside the pack) and its frame must
    // declare the content size the index gives, if it declares one: only then is the content's
    // memory taken, so a damaged index cannot make every load take hundreds of megabytes.
    char *stored = nullptr;
    char *result = nullptr;
    bool ok = true;
    if (packed) {
        stored = static_cast<char *>(std::malloc(e->stored_size > 0 ? e->stored_size : 1));
        ok = stored != nullptr && bvpack_read_at(e->data_offset, stored, e->stored_size) == 0;
        if (ok) {
            unsigned long long declared = ZSTD_getFrameContentSize(stored, e->stored_size);
            ok = declared != ZSTD_CONTENTSIZE_ERROR &&
                 (declared == ZSTD_CONTENTSIZE_UNKNOWN || declared == e->content_size);
        }
    }
    // A file stored as is is read straight into the result, so its sizes must agree before anything
    // is allocated for it.
    if (!packed && e->stored_size != e->content_size) ok = false;
    if (ok) {
        result = static_cast<char *>(std::malloc(static_cast<size_t>(e->content_size) + 1));
        ok = result != nullptr;
    }
    if (ok && !packed) ok = bvpack_read_at(e->data_offset, result, e->stored_size) == 0;
    if (ok && packed) {
        ZSTD_DCtx *dctx = thread_dctx.ctx;
        size_t r = dctx ? ZSTD_decompressDCtx(dctx, result, e->content_size, stored, e->stored_size)
                        : ZSTD_decompress(result, e->content_size, stored, e->stored_size);
        ok = !ZSTD_isError(r) && r == e->content_size;
    }
    std::free(stored);
    if (!ok) {
        std::fprintf(stderr, "[bvpack] %s: cannot read (damaged pack?)\n", bv_text_shown(e->name).c_str());
        std::free(result);
        return nullptr;
    }
    result[e->content_size] = 0;
    if (size) *size = e->content_size;
    return result;
}

int pack_is_dir(const char *path) {
    char key[kPathMax + 1];
    size_t n = normalise(path + 4, key);
    if (n == 0) return 1;
    if (n == kPathMax - 1) return 0;
    key[n] = '/';
    key[n + 1] = 0;
    uint32_t count;
    const bvpack_entry *entries = bvpack_entries(&count);
    uint32_t i = bvpack_lower_bound(key);
    return i < count && bvpack_strncasecmp(entries[i].name, key, n + 1) == 0 ? 1 : 0;
}

bool pack_enumerate(const char *dir, bv_fs_enum_cb cb, void *user) {
    char d[kPathMax];
    size_t n = normalise(dir + 4, d);
    std::string prefix = n > 0 ? std::string(d, n) + "/" : std::string();
    std::string dirname = std::string(BV_VFS_PREFIX) + prefix;
    uint32_t count;
    const bvpack_entry *entries = bvpack_entries(&count);
    char last[kChildMax + 1] = "";
    bool have_last = false;
    char child[kChildMax + 1];
    for (uint32_t i = bvpack_lower_bound(prefix.c_str()); i < count; ++i) {
        const char *name = entries[i].name;
        if (bvpack_strncasecmp(name, prefix.c_str(), prefix.size()) != 0) break;
        const char *rest = name + prefix.size();
        const char *end = std::strchr(rest, '/');
        size_t len = end ? static_cast<size_t>(end - rest) : std::strlen(rest);
        if (len == 0 || len > kChildMax) continue;
        std::memcpy(child, rest, len);
        child[len] = 0;
        // A folder holding many files is reported once, in the letter case of its first entry.
        if (have_last && bvpack_strcasecmp(child, last) == 0) continue;
        std::memcpy(last, child, len + 1);
        have_last = true;
        int r = cb(user, dirname.c_str(), child);
        if (r == BV_FS_ENUM_SUCCESS) return true;
        if (r == BV_FS_ENUM_FAILURE) return false;
    }
    return true;
}

}  // namespace

char *bv_vfs_load(const char *path, uint64_t limit, uint64_t *size) {
    if (!is_pack_path(path)) return bv_fs_load(path, limit, size);
    return pack_load(path, limit, size);
}

int bv_vfs_is_dir(const char *path) {
    if (!is_pack_path(path)) return bv_fs_is_dir(path);
    return pack_is_dir(path);
}

int bv_vfs_folder_id(const char *path, uint64_t *dev, uint64_t *ino) {
    if (is_pack_path(path)) return 0;
    return bv_fs_identity(path, dev, ino);
}

bool bv_vfs_enumerate(const char *dir, bv_fs_enum_cb cb, void *user) {
    if (!is_pack_path(dir)) return bv_fs_enumerate(dir, cb, user);
    if (!cb) return false;
    return pack_enumerate(dir, cb, user);
}
