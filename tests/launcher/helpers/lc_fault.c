// A disk that refuses one write, loaded into a program under test through LD_PRELOAD: a write of the
// line LC_FAULT_LINE (its bytes and a line feed) to a file whose path ends in LC_FAULT_PATH (a "*" at
// its end stands for the rest of the last name: a temporary file's own ending) fails
// with LC_FAULT_ERRNO (LC_FAULT_AT=write), or goes through and the next flush of that file fails
// with it (LC_FAULT_AT=sync, data that never reached the disk), up to LC_FAULT_TIMES times (1 unless
// told), and with LC_FAULT_AT=sync-cut the next cut of that file (ftruncate) fails too; or a file system that
// cannot lock: an flock of such a file fails (LC_FAULT_AT=flock); or a folder that cannot be listed:
// an opendir of a path ending in LC_FAULT_PATH fails (LC_FAULT_AT=opendir), or a readdir of such a
// folder fails once it has given two entries (LC_FAULT_AT=readdir, a damaged disk); or a program
// killed part-way: it ends by SIGKILL right after it has removed a file or folder whose path ends in
// the component(s) LC_FAULT_PATH (LC_FAULT_AT=kill-after-remove; unlink, unlinkat, rmdir, remove);
// or a program slow to end: at its end it waits (up to a minute) until the file LC_FAULT_UNTIL is
// there, everything it holds still open (LC_FAULT_AT=hold-end). The program's own children start
// without it.
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <unistd.h>

static ssize_t (*real_write)(int, const void *, size_t);
static int (*real_fsync)(int);
static int (*real_fdatasync)(int);
static int (*real_flock)(int, int);
static int (*real_ftruncate)(int, off_t);
static int (*real_unlink)(const char *);
static int (*real_unlinkat)(int, const char *, int);
static int (*real_rmdir)(const char *);
static int (*real_remove)(const char *);
static DIR *(*real_opendir)(const char *);
static struct dirent *(*real_readdir)(DIR *);
static struct dirent64 *(*real_readdir64)(DIR *);
static const char *fault_path, *fault_line;
static int fault_errno, fault_at_sync, fault_at_flock, fault_cut, fault_left, fault_at_opendir,
    fault_at_readdir, fault_kill;
static char *hold_until;     // the file the end waits for
static int pending_fd = -1;  // the file whose next flush fails
static int cut_fd = -1;      // the file whose cuts fail

__attribute__((constructor)) static void lc_fault_init(void) {
    real_write = (ssize_t(*)(int, const void *, size_t))dlsym(RTLD_NEXT, "write");
    real_fsync = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    real_fdatasync = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
    real_flock = (int (*)(int, int))dlsym(RTLD_NEXT, "flock");
    real_ftruncate = (int (*)(int, off_t))dlsym(RTLD_NEXT, "ftruncate");
    real_unlink = (int (*)(const char *))dlsym(RTLD_NEXT, "unlink");
    real_unlinkat = (int (*)(int, const char *, int))dlsym(RTLD_NEXT, "unlinkat");
    real_rmdir = (int (*)(const char *))dlsym(RTLD_NEXT, "rmdir");
    real_remove = (int (*)(const char *))dlsym(RTLD_NEXT, "remove");
    real_opendir = (DIR * (*)(const char *)) dlsym(RTLD_NEXT, "opendir");
    real_readdir = (struct dirent * (*)(DIR *)) dlsym(RTLD_NEXT, "readdir");
    real_readdir64 = (struct dirent64 * (*)(DIR *)) dlsym(RTLD_NEXT, "readdir64");
    fault_path = getenv("LC_FAULT_PATH");
    fault_line = getenv("LC_FAULT_LINE");
    const char *e = getenv("LC_FAULT_ERRNO");
    const char *at = getenv("LC_FAULT_AT");
    const char *times = getenv("LC_FAULT_TIMES");
    fault_errno = e ? atoi(e) : EIO;
    fault_cut = at && strcmp(at, "sync-cut") == 0;
    fault_at_sync = fault_cut || (at && strcmp(at, "sync") == 0);
    fault_at_flock = at && strcmp(at, "flock") == 0;
    fault_at_opendir = at && strcmp(at, "opendir") == 0;
    fault_at_readdir = at && strcmp(at, "readdir") == 0;
    fault_kill = at && strcmp(at, "kill-after-remove") == 0;
    fault_left = times ? atoi(times) : 1;
    const char *until = getenv("LC_FAULT_UNTIL");
    if (at && strcmp(at, "hold-end") == 0 && until) hold_until = strdup(until);
    unsetenv("LD_PRELOAD");
}

__attribute__((destructor)) static void lc_fault_end(void) {
    for (int i = 0; hold_until && i < 6000 && access(hold_until, F_OK) != 0; i++) usleep(10000);
}

static int fd_matches(int fd) {
    if (!fault_path || fault_left <= 0) return 0;
    char link[64], target[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0) return 0;
    target[n] = 0;
    size_t want = strlen(fault_path);
    if (want && fault_path[want - 1] == '*') {
        char head[4096];
        snprintf(head, sizeof head, "%.*s", (int)(want - 1), fault_path);
        for (const char *p = strstr(target, head); p; p = strstr(p + 1, head))
            if (!strchr(p + want - 1, '/')) return 1;
        return 0;
    }
    return (size_t)n >= want && strcmp(target + n - want, fault_path) == 0;
}

ssize_t write(int fd, const void *buf, size_t count) {
    if (fault_line && !fault_at_flock && !fault_at_opendir && !fault_at_readdir && !fault_kill &&
        count == strlen(fault_line) + 1 && memcmp(buf, fault_line, count - 1) == 0 &&
        ((const char *)buf)[count - 1] == '\n' && fd_matches(fd)) {
        fault_left--;
        if (!fault_at_sync) {
            errno = fault_errno;
            return -1;
        }
        pending_fd = fd;
        if (fault_cut) cut_fd = fd;
    }
    return real_write(fd, buf, count);
}

static int flush_fails(int fd) {
    if (fd != pending_fd) return 0;
    pending_fd = -1;
    errno = fault_errno;
    return 1;
}

int fsync(int fd) {
    return flush_fails(fd) ? -1 : real_fsync(fd);
}

int fdatasync(int fd) {
    return flush_fails(fd) ? -1 : real_fdatasync(fd);
}

int flock(int fd, int operation) {
    if (fault_at_flock && fd_matches(fd)) {
        fault_left--;
        errno = fault_errno;
        return -1;
    }
    return real_flock(fd, operation);
}

int ftruncate(int fd, off_t length) {
    if (fd == cut_fd) {
        cut_fd = -1;
        errno = fault_errno;
        return -1;
    }
    return real_ftruncate(fd, length);
}

DIR *opendir(const char *name) {
    if (fault_at_opendir && fault_path && fault_left > 0) {
        size_t n = strlen(name), want = strlen(fault_path);
        if (n >= want && strcmp(name + n - want, fault_path) == 0) {
            fault_left--;
            errno = fault_errno;
            return NULL;
        }
    }
    return real_opendir(name);
}

// A listing of the folder breaks after its first two entries.
static int readdir_fails(DIR *d) {
    static int seen_fd = -1, given = 0;
    if (!fault_at_readdir || !fd_matches(dirfd(d))) return 0;
    if (dirfd(d) != seen_fd) {
        seen_fd = dirfd(d);
        given = 0;
    }
    if (given++ < 2) return 0;
    fault_left--;
    seen_fd = -1;
    errno = fault_errno;
    return 1;
}

struct dirent *readdir(DIR *d) {
    return readdir_fails(d) ? NULL : real_readdir(d);
}

struct dirent64 *readdir64(DIR *d) {
    return readdir_fails(d) ? NULL : real_readdir64(d);
}

// After a removal that succeeded: the kill when the path ends in the chosen component(s).
static int removed(int rc, const char *path) {
    if (rc != 0 || !fault_kill || !fault_path) return rc;
    size_t n = strlen(path), want = strlen(fault_path);
    if (n >= want && strcmp(path + n - want, fault_path) == 0 && (n == want || path[n - want - 1] == '/'))
        kill(getpid(), SIGKILL);
    return rc;
}

int unlink(const char *path) {
    return removed(real_unlink(path), path);
}

int unlinkat(int dir_fd, const char *path, int flags) {
    return removed(real_unlinkat(dir_fd, path, flags), path);
}

int rmdir(const char *path) {
    return removed(real_rmdir(path), path);
}

int remove(const char *path) {
    return removed(real_remove(path), path);
}
