#include "platform/fs/bv_fs.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

ssize_t (*bv_fs_write_fn)(int fd, const void *buf, size_t n) = write;
int (*bv_fs_flock_fn)(int fd, int op) = flock;

namespace {

// Deeper trees than this are not removed: each level holds one descriptor while it is walked.
constexpr int kMaxTreeDepth = 256;

bool write_all(int fd, const void *data, size_t size) {
    const char *p = static_cast<const char *>(data);
    while (size > 0) {
        ssize_t n = bv_fs_write_fn(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The folder part of a path, for flushing a rename to disk ("." when there is none).
std::string parent_of(const char *path) {
    const char *slash = std::strrchr(path, '/');
    if (!slash) return ".";
    if (slash == path) return "/";
    return std::string(path, static_cast<size_t>(slash - path));
}

void sync_parent(const char *path) {
    int fd = open(parent_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

bool copy_fd(int in, int out, uint64_t size) {
    uint64_t left = size;
    while (left > 0) {
        size_t chunk = left > (1u << 30) ? (1u << 30) : static_cast<size_t>(left);
        ssize_t n = copy_file_range(in, nullptr, out, nullptr, chunk, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        left -= static_cast<uint64_t>(n);
    }
    // Whatever copy_file_range did not copy (not supported here, or the file grew since it was
    // measured) follows with plain reads and writes from where it stopped.
    char buf[65536];
    for (;;) {
        ssize_t n = read(in, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (!write_all(out, buf, static_cast<size_t>(n))) return false;
    }
}

int remove_at(int dfd, const char *name, dev_t dev, int depth) {
    struct stat st;
    if (fstatat(dfd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT ? 1 : 0;
    if (!S_ISDIR(st.st_mode)) return (unlinkat(dfd, name, 0) == 0 || errno == ENOENT) ? 1 : 0;
    // Another file system mounted inside the tree is left alone, and so is the folder holding it.
    if (st.st_dev != dev) return 0;
    if (depth >= kMaxTreeDepth) return 0;
    int fd = openat(dfd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat opened;
    // The entry may have been swapped for another folder between the look and the open.
    if (fstat(fd, &opened) != 0 || opened.st_dev != st.st_dev || opened.st_ino != st.st_ino) {
        close(fd);
        return 0;
    }
    DIR *d = fdopendir(fd);
    if (!d) {
        close(fd);
        return 0;
    }
    std::vector<std::string> names;
    while (struct dirent *e = readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        names.emplace_back(e->d_name);
    }
    int ok = 1;
    for (const std::string &child : names) {
        if (!remove_at(dirfd(d), child.c_str(), dev, depth + 1)) ok = 0;
    }
    closedir(d);
    if (!ok) return 0;
    return (unlinkat(dfd, name, AT_REMOVEDIR) == 0 || errno == ENOENT) ? 1 : 0;
}

}  // namespace

int bv_fs_open_regular(const char *path) {
    if (!path) {
        errno = EINVAL;
        return -1;
    }
    // The kind is looked at before the open, so a FIFO or a device is never opened at all (opening a
    // device may act on it); what the open reached is looked at again (a file replaced by a rename in
    // between is another regular file, and is taken).
    struct stat seen;
    if (stat(path, &seen) != 0) return -1;
    if (!S_ISREG(seen.st_mode)) {
        errno = EINVAL;
        return -1;
    }
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        errno = EINVAL;
        return -1;
    }
    int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        int e = errno;
        close(fd);
        errno = e;
        return -1;
    }
    return fd;
}

char *bv_fs_load(const char *path, uint64_t limit, uint64_t *size) {
    int fd = bv_fs_open_regular(path);
    if (fd < 0) return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 || static_cast<uint64_t>(st.st_size) > limit || limit >= SIZE_MAX) {
        close(fd);
        errno = EFBIG;
        return nullptr;
    }
    // The size measured is a guess (the file may change while it is read): the buffer grows as
    // needed, but never past the limit.
    size_t cap = static_cast<size_t>(st.st_size) + 1;
    if (cap < 4096) cap = 4096;
    if (cap > limit + 1) cap = static_cast<size_t>(limit) + 1;
    char *buf = static_cast<char *>(std::malloc(cap));
    size_t len = 0;
    int err = buf ? 0 : ENOMEM;
    while (!err) {
        if (len + 1 >= cap) {
            if (len >= limit) {
                // Full to the limit: one byte more means the file is over it.
                char probe;
                ssize_t n = read(fd, &probe, 1);
                if (n < 0 && errno == EINTR) continue;
                if (n != 0) err = n > 0 ? EFBIG : errno;
                break;
            }
            size_t grown_cap = cap > (limit + 1) / 2 ? static_cast<size_t>(limit) + 1 : cap * 2;
            char *grown = static_cast<char *>(std::realloc(buf, grown_cap));
            if (!grown) {
                err = ENOMEM;
                break;
            }
            buf = grown;
            cap = grown_cap;
        }
        ssize_t n = read(fd, buf + len, cap - 1 - len);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) err = errno;
        if (n <= 0) break;
        len += static_cast<size_t>(n);
    }
    close(fd);
    if (err) {
        std::free(buf);
        errno = err;
        return nullptr;
    }
    buf[len] = 0;
    if (size) *size = len;
    return buf;
}

int bv_fs_is_dir(const char *path) {
    struct stat st;
    return path && stat(path, &st) == 0 && S_ISDIR(st.st_mode) ? 1 : 0;
}

int bv_fs_is_file(const char *path) {
    struct stat st;
    return path && stat(path, &st) == 0 && S_ISREG(st.st_mode) ? 1 : 0;
}

int bv_fs_exists(const char *path) {
    struct stat st;
    return path && lstat(path, &st) == 0 ? 1 : 0;
}

int64_t bv_fs_size(const char *path) {
    struct stat st;
    if (!path || stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<int64_t>(st.st_size);
}

int bv_fs_identity(const char *path, uint64_t *dev, uint64_t *ino) {
    struct stat st;
    if (!path || !dev || !ino || stat(path, &st) != 0) return 0;
    *dev = static_cast<uint64_t>(st.st_dev);
    *ino = static_cast<uint64_t>(st.st_ino);
    return 1;
}

bool bv_fs_enumerate(const char *dir, bv_fs_enum_cb cb, void *user) {
    if (!dir || !cb) return false;
    DIR *d = opendir(dir);
    if (!d) return false;
    std::vector<std::string> names;
    while (struct dirent *e = readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        names.emplace_back(e->d_name);
    }
    closedir(d);
    // Sorted, so that whatever is built from a listing does not depend on the file system's order.
    std::sort(names.begin(), names.end());
    std::string dirname(dir);
    if (dirname.empty() || dirname.back() != '/') dirname += '/';
    for (const std::string &name : names) {
        int r = cb(user, dirname.c_str(), name.c_str());
        if (r == BV_FS_ENUM_SUCCESS) return true;
        if (r == BV_FS_ENUM_FAILURE) return false;
    }
    return true;
}

int bv_fs_mkdirs(const char *path) {
    if (!path || !*path) return 0;
    std::string p(path);
    for (size_t i = 1; i <= p.size(); ++i) {
        if (i < p.size() && p[i] != '/') continue;
        if (p[i - 1] == '/') continue;
        std::string part = p.substr(0, i);
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return 0;
    }
    return bv_fs_is_dir(path);
}

int bv_fs_write_all(int fd, const void *data, size_t size) {
    return write_all(fd, data, size) ? 1 : 0;
}

namespace {

// Six letters or digits for a temporary name: from the kernel's random source, else from the time, the
// process and a counter (a name taken already is only tried again).
void random_suffix(char out[7]) {
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static unsigned counter;
    unsigned char r[6];
    if (getentropy(r, sizeof r) != 0) {
        unsigned long long v = static_cast<unsigned long long>(time(nullptr)) * 2654435761u ^
                               static_cast<unsigned long long>(getpid()) << 20 ^ ++counter * 40503u;
        for (unsigned char &b : r) {
            b = static_cast<unsigned char>(v);
            v = v * 6364136223846793005ull + 1442695040888963407ull;
            b ^= static_cast<unsigned char>(v >> 56);
        }
    }
    for (int i = 0; i < 6; ++i) out[i] = kChars[r[i] % 62];
    out[6] = 0;
}

}  // namespace

int bv_fs_write_atomic(const char *path, const char *tmp, unsigned mode, bv_fs_fill_fn fill, void *user) {
    if (!path || !tmp || !fill || !*path || std::strcmp(path, tmp) == 0) return 0;
    // What an earlier version left at the bare temporary name (it wrote through that one name) goes;
    // this one never writes there, so two programs never remove each other's file.
    unlink(tmp);
    // Each write gets a name of its own beside the target, so that a second writer of the same file
    // (another copy of the program) never renames this one's unfinished bytes into place.
    std::string own;
    int fd = -1;
    for (int tries = 0; fd < 0 && tries < 100; ++tries) {
        char suffix[7];
        random_suffix(suffix);
        own = std::string(tmp) + "." + suffix;
        fd = open(own.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  static_cast<mode_t>(mode & 07777));
        if (fd < 0 && errno != EEXIST) return 0;
    }
    if (fd < 0) return 0;
    bool ok = fill(user, fd) == 1;
    if (ok && fsync(fd) != 0) ok = false;
    if (close(fd) != 0) ok = false;
    if (ok && rename(own.c_str(), path) != 0) ok = false;
    if (!ok) {
        const int e = errno;
        unlink(own.c_str());
        errno = e;
        return 0;
    }
    sync_parent(path);
    return 1;
}

namespace {

struct bytes_fill {
    const void *data;
    size_t size;
};

int fill_bytes(void *user, int fd) {
    const bytes_fill *b = static_cast<const bytes_fill *>(user);
    return write_all(fd, b->data, b->size) ? 1 : 0;
}

struct copy_fill {
    int in;
    struct stat st;
};

int fill_copy(void *user, int fd) {
    const copy_fill *c = static_cast<const copy_fill *>(user);
    if (!copy_fd(c->in, fd, static_cast<uint64_t>(c->st.st_size))) return 0;
    return fchmod(fd, c->st.st_mode & 0777) == 0 ? 1 : 0;
}

}  // namespace

int bv_fs_save_via(const char *path, const char *tmp, const void *data, size_t size) {
    if (!path || (!data && size > 0)) return 0;
    bytes_fill b = {data, size};
    return bv_fs_write_atomic(path, tmp, 0644, fill_bytes, &b);
}

int bv_fs_save(const char *path, const void *data, size_t size) {
    if (!path) return 0;
    return bv_fs_save_via(path, (std::string(path) + ".new").c_str(), data, size);
}

int bv_fs_replaceable(const char *path) {
    struct stat st;
    if (!path) return 0;
    if (lstat(path, &st) != 0) return errno == ENOENT ? 1 : 0;
    return S_ISREG(st.st_mode) ? 1 : 0;
}

int bv_fs_copy(const char *from, const char *to) {
    if (!from || !to) return 0;
    copy_fill c;
    c.in = bv_fs_open_regular(from);
    if (c.in < 0) return 0;
    if (fstat(c.in, &c.st) != 0) {
        close(c.in);
        return 0;
    }
    // Created owner-only; the source's permission bits are set once the bytes are in.
    int ok = bv_fs_write_atomic(to, (std::string(to) + ".new").c_str(), 0600, fill_copy, &c);
    close(c.in);
    return ok;
}

int bv_fs_rename_noreplace(const char *from, const char *to) {
    if (!from || !to) {
        errno = EINVAL;
        return 0;
    }
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 1;
    if (errno != EINVAL && errno != ENOSYS) return 0;
    // A file system that cannot rename without replacing: the new name is looked at first.
    struct stat st;
    if (lstat(to, &st) == 0) {
        errno = EEXIST;
        return 0;
    }
    if (errno != ENOENT) return 0;
    return rename(from, to) == 0 ? 1 : 0;
}

int bv_fs_move(const char *from, const char *to) {
    if (!from || !to) return 0;
    if (rename(from, to) == 0) {
        sync_parent(to);
        return 1;
    }
    if (errno != EXDEV) return 0;
    if (!bv_fs_copy(from, to)) return 0;
    return unlink(from) == 0 ? 1 : 0;
}

int bv_fs_remove(const char *path) {
    if (!path) return 0;
    if (unlink(path) == 0 || errno == ENOENT) return 1;
    if (errno == EISDIR || errno == EPERM) {
        // unlink never follows a link, and rmdir refuses one, so a link's target is never touched.
        if (rmdir(path) == 0 || errno == ENOENT) return 1;
    }
    return 0;
}

int bv_fs_remove_tree(const char *path) {
    if (!path || !*path) return 0;
    struct stat st;
    if (lstat(path, &st) != 0) return errno == ENOENT ? 1 : 0;
    return remove_at(AT_FDCWD, path, st.st_dev, 0);
}

int64_t (*bv_fs_free_bytes_hook)(const char *path);

int64_t bv_fs_free_bytes(const char *path) {
    if (!path) return -1;
    if (bv_fs_free_bytes_hook) return bv_fs_free_bytes_hook(path);
    struct statvfs v;
    if (statvfs(path, &v) != 0) return -1;
    const unsigned __int128 bytes = static_cast<unsigned __int128>(v.f_bavail) * v.f_frsize;
    return bytes > static_cast<unsigned __int128>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(bytes);
}

int bv_fs_room_for(const char *path, int64_t need, int64_t *room) {
    if (room) *room = -1;
    if (!path || !*path) return 1;
    std::string at = path;
    struct stat st;
    // The nearest folder that exists: the write makes the rest.
    while (stat(at.c_str(), &st) != 0 && at != "/") {
        const size_t cut = at.rfind('/');
        if (cut == std::string::npos) {
            at.assign(1, '.');
            break;
        }
        at.resize(cut == 0 ? 1 : cut);  // "/" itself, or the folder before the last name
    }
    const int64_t free_bytes = bv_fs_free_bytes(at.c_str());
    if (room) *room = free_bytes;
    return free_bytes < 0 || free_bytes >= need ? 1 : 0;
}

void bv_fs_megabytes(char *out, size_t size, int64_t bytes, int up) {
    if (!out || size == 0) return;
    const int64_t mib = 1 << 20;
    if (bytes < 0) bytes = 0;
    const int64_t tenths = bytes / mib * 10 + ((bytes % mib) * 10 + (up ? mib - 1 : 0)) / mib;
    snprintf(out, size, "%lld.%lld MB", static_cast<long long>(tenths / 10),
             static_cast<long long>(tenths % 10));
}

int bv_fs_lock_folder(const char *dir) {
    if (!dir || !*dir) {
        errno = EINVAL;
        return -1;
    }
    int fd = open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    while (bv_fs_flock_fn(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int e = errno;
        close(fd);
        errno = e;
        return -1;
    }
    return fd;
}

void bv_fs_unlock_folder(int fd) {
    if (fd >= 0) close(fd);
}

namespace {

const char *kind_of(mode_t mode) {
    if (S_ISREG(mode)) return "a regular file";
    if (S_ISFIFO(mode)) return "a FIFO (named pipe)";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "neither a file nor a folder";
}

bool is_random_tail(const char *p) {
    for (int i = 0; i < 6; ++i) {
        const char c = p[i];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    }
    return p[6] == 0;
}

}  // namespace

int bv_fs_not_a_folder(const char *path, char *out, size_t size) {
    if (!out || size == 0) return -1;
    out[0] = 0;
    if (!path || !*path) {
        std::snprintf(out, size, "an empty path");
        errno = EINVAL;
        return -1;
    }
    struct stat st;
    if (lstat(path, &st) != 0) {
        if (errno == ENOENT) return 0;
        const int e = errno;
        std::snprintf(out, size, "a path that cannot be looked at (%s)", std::strerror(e));
        errno = e;
        return -1;
    }
    if (S_ISDIR(st.st_mode)) return 0;
    if (!S_ISLNK(st.st_mode)) {
        std::snprintf(out, size, "%s", kind_of(st.st_mode));
        return 1;
    }
    char target[1024];
    ssize_t n = readlink(path, target, sizeof target - 1);
    if (n < 0) n = 0;
    target[n] = 0;
    struct stat to;
    if (stat(path, &to) == 0) {
        if (S_ISDIR(to.st_mode)) return 0;
        std::snprintf(out, size, "a link to %s, %s", target, kind_of(to.st_mode));
    } else if (errno == ENOENT) {
        std::snprintf(out, size, "a link to %s, which leads nowhere (nothing is there)", target);
    } else {
        std::snprintf(out, size, "a link to %s, which cannot be followed (%s)", target, std::strerror(errno));
    }
    return 1;
}

int bv_fs_folder_writable(int dir_fd) {
    int fd = openat(dir_fd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        close(fd);
        return 1;
    }
    // Without unnamed files on this file system the permission check stands in (it sees a read-only
    // mount too).
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return 0;
    return faccessat(dir_fd, ".", W_OK | X_OK, AT_EACCESS) == 0 ? 1 : 0;
}

int bv_fs_remove_temporaries(int dir_fd, bool (*is_tmp)(const char *tmp, size_t len), uint64_t *bytes) {
    if (!is_tmp) return 0;
    int scan = openat(dir_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *d = scan >= 0 ? fdopendir(scan) : nullptr;
    if (!d) {
        if (scan >= 0) close(scan);
        return 0;
    }
    std::vector<std::string> names;
    while (const dirent *e = readdir(d)) {
        const size_t len = std::strlen(e->d_name);
        if (len < 8 || e->d_name[len - 7] != '.' || !is_random_tail(e->d_name + len - 6)) continue;
        if (is_tmp(e->d_name, len - 7)) names.emplace_back(e->d_name);
    }
    closedir(d);
    int removed = 0;
    for (const std::string &name : names) {
        struct stat st;
        if (fstatat(dir_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        if (unlinkat(dir_fd, name.c_str(), 0) != 0) continue;
        ++removed;
        if (bytes) *bytes += static_cast<uint64_t>(st.st_size);
    }
    return removed;
}

int bv_fs_join(char *out, size_t size, const char *folder, const char *name) {
    if (!out || size == 0) return 0;
    out[0] = 0;
    if (!folder || !name) return 0;
    size_t n = std::strlen(folder);
    const char *sep = (n > 0 && (folder[n - 1] == '/' || folder[n - 1] == '\\')) ? "" : "/";
    int w = std::snprintf(out, size, "%s%s%s", folder, sep, name);
    if (w < 0 || static_cast<size_t>(w) >= size) {
        out[0] = 0;
        return 0;
    }
    return 1;
}
