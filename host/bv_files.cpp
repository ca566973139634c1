/*
 * Moves whole files through POSIX descriptors, repeating partial or interrupted transfers until
 * the full length is done, and reports failures as return codes. The caller owns the buffer of a
 * successful read and releases it with free.
 */
#include "host/bv_files.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

int bv_file_read_all(const char *path, size_t max, char **data, size_t *len) {
    *data = nullptr;
    *len = 0;
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? 1 : -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (size_t)st.st_size > max) {
        close(fd);
        return -1;
    }
    size_t n = (size_t)st.st_size;
    char *buf = (char *)malloc(n + 1);
    if (!buf) {
        close(fd);
        return -1;
    }
    size_t got = 0;
    while (got < n) {
        ssize_t k = read(fd, buf + got, n - got);
        if (k < 0 && errno == EINTR) continue;
        // A file that shrank after fstat ends early here, and the length check below then fails
        // the read.
        if (k <= 0) break;
        got += (size_t)k;
    }
    close(fd);
    if (got != n) {
        free(buf);
        return -1;
    }
    buf[n] = 0;
    *data = buf;
    *len = n;
    return 0;
}

int bv_file_write_atomic(const char *path, const void *data, size_t len) {
    char tmp[4096];
    // A path too long for the buffer fails before a cut-off name could be opened.
    if (snprintf(tmp, sizeof tmp, "%s.tmp", path) >= (int)sizeof tmp) return -1;
    int fd = open(tmp, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    const char *p = (const char *)data;
    size_t done = 0;
    bool ok = true;
    while (done < len) {
        ssize_t k = write(fd, p + done, len - done);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) {
            ok = false;
            break;
        }
        done += (size_t)k;
    }
    if (ok && fsync(fd) != 0) ok = false;
    // close can still report a write error, so it too decides whether the old file is replaced.
    if (close(fd) != 0) ok = false;
    if (!ok || rename(tmp, path) != 0) {
        unlink(tmp);
        return -1;
    }
    return 0;
}

int bv_dir_create(const char *path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // Only the final state counts: an existing folder succeeds, a plain file at path fails.
    return std::filesystem::is_directory(path, ec) ? 0 : -1;
}

bool bv_file_exists(const char *path) {
    struct stat st;
    return stat(path, &st) == 0;
}
