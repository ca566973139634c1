#include "platform/os/bv_log.h"

#include "platform/text/bv_text.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

namespace {

struct log_sink {
    FILE *terminal;  // the original standard error
    FILE *file;
    bool line_start;
};
log_sink g_log;
log_sink g_file_only;  // the same file without the terminal
char g_log_path[4200];

// Writes a time stamp before every line of the file; the terminal gets the bytes as they are.
ssize_t log_file_write(log_sink *s, const char *buf, size_t size);
ssize_t log_write(void *cookie, const char *buf, size_t size) {
    log_sink *s = (log_sink *)cookie;
    if (s->terminal) {
        fwrite(buf, 1, size, s->terminal);
        fflush(s->terminal);
    }
    return log_file_write(s, buf, size);
}
ssize_t log_file_write(log_sink *s, const char *buf, size_t size) {
    size_t at = 0;
    while (at < size) {
        if (s->line_start) {
            struct timeval tv;
            gettimeofday(&tv, nullptr);
            struct tm tm;
            localtime_r(&tv.tv_sec, &tm);
            fprintf(s->file, "%04d-%02d-%02d %02d:%02d:%02d.%03d ", tm.tm_year + 1900, tm.tm_mon + 1,
                    tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, (int)(tv.tv_usec / 1000));
            s->line_start = false;
        }
        const char *nl = (const char *)memchr(buf + at, '\n', size - at);
        size_t n = nl ? (size_t)(nl - (buf + at)) + 1 : size - at;
        fwrite(buf + at, 1, n, s->file);
        at += n;
        if (nl) s->line_start = true;
    }
    fflush(s->file);
    return (ssize_t)size;
}

bool make_dirs(char *path) {
    for (char *p = path + 1; *p; ++p) {
        if (*p != '/') continue;
        *p = 0;
        bool ok = mkdir(path, 0700) == 0 || errno == EEXIST;
        *p = '/';
        if (!ok) return false;
    }
    return mkdir(path, 0700) == 0 || errno == EEXIST;
}

// Opens the log file for writing without following a link and without waiting on a FIFO, and takes
// only a regular file with no other name (a hard link would be someone else's file): whatever the
// rename could not move aside stays as it is. Null with the reason in *why otherwise.
FILE *open_log_file(const char *path, const char **why) {
    int fd = open(path, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        *why = errno == ELOOP   ? "it is a symbolic link"
               : errno == ENXIO ? "it is not a regular file"
                                : strerror(errno);
        return nullptr;
    }
    struct stat st;
    int flags = 0;
    *why = nullptr;
    if (fstat(fd, &st) != 0)
        *why = strerror(errno);
    else if (!S_ISREG(st.st_mode))
        *why = "it is not a regular file";
    else if (st.st_nlink != 1)
        *why = "it has another name (a hard link)";
    else if (ftruncate(fd, 0) != 0 || (flags = fcntl(fd, F_GETFL)) < 0 ||
             fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        *why = strerror(errno);
    FILE *f = *why ? nullptr : fdopen(fd, "w");
    if (!f) {
        if (!*why) *why = strerror(errno);
        close(fd);
    }
    return f;
}

}  // namespace

bool bv_log_dir(char *out, size_t size) {
    const char *state = getenv("XDG_STATE_HOME");
    int n;
    // A relative value is to be ignored, as the base directory rules say.
    if (state && state[0] == '/') {
        n = snprintf(out, size, "%s/brimvale", state);
    } else {
        const char *home = getenv("HOME");
        if (!home || home[0] != '/') return false;
        n = snprintf(out, size, "%s/.local/state/brimvale", home);
    }
    return n > 0 && (size_t)n < size;
}

bool bv_log_start(const char *name, char *path, size_t size) {
    char dir[4096], file[4200], old[4210];
    if (g_log.file || !bv_log_dir(dir, sizeof dir) || !make_dirs(dir)) return false;
    snprintf(file, sizeof file, "%s/%s.log", dir, name);
    snprintf(old, sizeof old, "%s.1", file);
    rename(file, old);
    const char *why = nullptr;
    FILE *f = open_log_file(file, &why);
    if (!f) {
        fprintf(stderr, "[log] no log file: %s is not written (%s); going on without one\n",
                bv_text_shown(file).c_str(), bv_text_shown(why).c_str());
        return false;
    }
    int fd = dup(fileno(stderr));
    FILE *terminal = fd >= 0 ? fdopen(fd, "w") : nullptr;
    if (!terminal) {
        if (fd >= 0) close(fd);
        fclose(f);
        return false;
    }
    g_log = {terminal, f, true};
    cookie_io_functions_t io = {nullptr, log_write, nullptr, nullptr};
    FILE *both = fopencookie(&g_log, "w", io);
    if (!both) {
        fclose(terminal);
        fclose(f);
        g_log = {};
        return false;
    }
    setvbuf(both, nullptr, _IOLBF, 0);
    fflush(stderr);
    stderr = both;
    if (path) snprintf(path, size, "%s", file);
    snprintf(g_log_path, sizeof g_log_path, "%s", file);
    return true;
}

const char *bv_log_path(void) {
    return g_log.file ? g_log_path : nullptr;
}

FILE *bv_log_file_only(void) {
    static FILE *only;
    if (!g_log.file) return nullptr;
    if (!only) {
        g_file_only = {nullptr, g_log.file, true};
        cookie_io_functions_t io = {nullptr, log_write, nullptr, nullptr};
        only = fopencookie(&g_file_only, "w", io);
        if (only) setvbuf(only, nullptr, _IOLBF, 0);
    }
    return only;
}

void bv_log_note(const char *line) {
    if (!g_log.file) return;
    fflush(stderr);
    log_file_write(&g_log, line, strlen(line));
    log_file_write(&g_log, "\n", 1);
}
