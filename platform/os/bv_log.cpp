#include "platform/os/bv_log.h"

#include "platform/text/bv_text.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/uio.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <string>

namespace {

// How the terminal is written without waiting.
enum term_kind {
    TERM_FILE,    // a regular file or a disk: it never stalls, written as it is
    TERM_OWN,     // a pipe, FIFO or terminal opened again for this program alone, non-blocking
    TERM_POLL,    // one that could not be opened again: written while poll says it has room
    TERM_SOCKET,  // a socket: sent with MSG_DONTWAIT
};

constexpr size_t LINE_MAX_FOLDED = 4096;  // a longer line is never taken for a repeat
constexpr size_t FILE_CHUNK = 64 * 1024;  // a line with no end is cut this far past the limit

struct log_state {
    std::atomic<int> file{-1};  // the log file
    bool file_line_start = true;
    bool file_failing = false;  // the last write to the file failed: the terminal was told
    uint64_t file_size = 0;
    std::atomic<int> term{-1};  // the terminal: a descriptor of its own for what stderr was
    std::atomic<int> term_kind_now{TERM_FILE};
    bool term_line_start = true;  // the bytes given to the terminal end at a line end
    bool term_cut = false;        // what the terminal shows last is a line without its end
    uint64_t term_dropped = 0;    // bytes left out since the terminal last took all

    // Folding of repeats: the last whole line of stderr, and the one being written.
    char last[LINE_MAX_FOLDED];
    size_t last_len = 0;  // 0: none, or it was too long to fold
    char cur[LINE_MAX_FOLDED];
    size_t cur_len = 0;
    bool in_line = false;
    bool cur_long = false;
    bool holding = false;  // cur_len bytes not written yet: so far they are the start of last
    uint64_t repeats = 0;
    uint64_t repeats_since = 0;  // when the last line was written or its repeats last told
};
log_state g;
pthread_mutex_t g_lock = PTHREAD_MUTEX_INITIALIZER;
bool g_started;
char g_log_path[4200];

uint64_t now_ns() {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (uint64_t)ts.tv_sec * 1000000000u + (uint64_t)ts.tv_nsec;
}

int stamp(char *out, size_t size) {
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    struct tm tm;
    localtime_r(&tv.tv_sec, &tm);
    return snprintf(out, size, "%04d-%02d-%02d %02d:%02d:%02d.%03d ", tm.tm_year + 1900, tm.tm_mon + 1,
                    tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, (int)(tv.tv_usec / 1000));
}

// Bytes written to a descriptor that may be waited on, without waiting.
size_t term_try(int fd, int kind, const char *p, size_t n) {
    size_t at = 0;
    while (at < n) {
        size_t want = n - at;
        ssize_t w;
        if (kind == TERM_SOCKET) {
            w = send(fd, p + at, want, MSG_DONTWAIT | MSG_NOSIGNAL);
        } else if (kind == TERM_POLL) {
            struct pollfd pfd = {fd, POLLOUT, 0};
            if (poll(&pfd, 1, 0) != 1 || !(pfd.revents & POLLOUT)) break;
            // Room for a pipe means at least PIPE_BUF bytes; a terminal promises less.
            struct stat st;
            const size_t room = fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode) ? PIPE_BUF : 128;
            w = write(fd, p + at, want < room ? want : room);
        } else {
            w = write(fd, p + at, want);
        }
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) break;
        at += (size_t)w;
    }
    return at;
}

// The terminal's descriptor of this program's own: for a pipe, FIFO or terminal a second opening that
// can be non-blocking without changing the descriptor others share (the shell's terminal). -1 when
// fd is not open.
int open_terminal(int fd, int *kind) {
    struct stat st;
    if (fstat(fd, &st) != 0) return -1;
    if (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode)) {
        char self[64];
        snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
        int own = open(self, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat o;
        if (own >= 0 && fstat(own, &o) == 0 && o.st_dev == st.st_dev && o.st_ino == st.st_ino) {
            *kind = TERM_OWN;
            return own;
        }
        if (own >= 0) close(own);
        *kind = TERM_POLL;
    } else {
        *kind = S_ISSOCK(st.st_mode) ? TERM_SOCKET : TERM_FILE;
    }
    return fcntl(fd, F_DUPFD_CLOEXEC, 3);
}

// What stopped a write to the log file, in the words the settings file uses for the same causes.
const char *write_why(int e) {
    if (e == ENOSPC) return "no room left on the device";
    if (e == EDQUOT) return "the disk quota is used up";
    if (e == EFBIG) return "the file would pass the size limit for files";
    return e ? strerror(e) : "the reason is not known";
}

void term_put(const char *p, size_t size);

void file_raw(int fd, const char *p, size_t n) {
    while (n > 0) {
        ssize_t w = write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            // A full disk or the size limit for files: the line is lost and the program goes on. The
            // terminal is told once, until the file takes lines again.
            if (!g.file_failing) {
                g.file_failing = true;
                char line[4400];
                snprintf(line, sizeof line,
                         "%s[log] %s takes no more lines (%s); they are on the terminal only\n",
                         g.term_line_start ? "" : "\n", bv_text_shown(g_log_path).c_str(),
                         write_why(w < 0 ? errno : 0));
                term_put(line, strlen(line));
            }
            return;
        }
        g.file_failing = false;
        g.file_size += (uint64_t)w;
        p += w;
        n -= (size_t)w;
    }
}

void file_put(const char *buf, size_t size);

void file_line(const char *text) {
    if (!g.file_line_start) file_put("\n", 1);
    file_put(text, strlen(text));
    file_put("\n", 1);
}

// Opens the log file for writing without following a link and without waiting on a FIFO, and takes
// only a regular file with no other name (a hard link would be someone else's file): whatever the
// rename could not move aside stays as it is. -1 with the reason in *why otherwise.
int open_log_file(const char *path, const char **why) {
    int fd = open(path, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        *why = errno == ELOOP   ? "it is a symbolic link"
               : errno == ENXIO ? "it is not a regular file"
                                : strerror(errno);
        return -1;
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
    if (*why) {
        close(fd);
        return -1;
    }
    return fd;
}

// One line of the log's own straight into the file, at a line start: what the rotation says.
void file_note(int fd, const char *text) {
    char ts[64];
    const int n = stamp(ts, sizeof ts);
    file_raw(fd, ts, (size_t)n);
    file_raw(fd, text, strlen(text));
    file_raw(fd, "\n", 1);
}

// The file has reached its limit (at a line start): it becomes "<name>.log.1" and a new file starts.
// When it cannot be moved the same file starts again from empty; when no new file can be opened the
// log file ends.
void file_rotate() {
    const int fd = g.file;
    char old[4210], line[4400];
    snprintf(old, sizeof old, "%s.1", g_log_path);
    if (rename(g_log_path, old) != 0) {
        const std::string why = bv_text_shown(strerror(errno));
        if (ftruncate(fd, 0) != 0 || lseek(fd, 0, SEEK_SET) != 0) {
            g.file = -1;
            close(fd);
            return;
        }
        g.file_size = 0;
        snprintf(line, sizeof line,
                 "[log] the log reached %llu bytes and starts again here: it could not be moved to %s (%s)",
                 (unsigned long long)BV_LOG_FILE_MAX, bv_text_shown(old).c_str(), why.c_str());
        file_note(fd, line);
        return;
    }
    const char *why = nullptr;
    const int next = open_log_file(g_log_path, &why);
    if (next < 0) {
        snprintf(line, sizeof line, "[log] the log ends here: a new %s cannot be written (%s)",
                 bv_text_shown(g_log_path).c_str(), bv_text_shown(why).c_str());
        file_note(fd, line);
        g.file = -1;
        close(fd);
        return;
    }
    snprintf(line, sizeof line, "[log] the log goes on in %s", bv_text_shown(g_log_path).c_str());
    file_note(fd, line);
    close(fd);
    g.file = next;
    g.file_size = 0;
    snprintf(line, sizeof line, "[log] the log goes on from %s, which reached %llu bytes",
             bv_text_shown(old).c_str(), (unsigned long long)BV_LOG_FILE_MAX);
    file_note(next, line);
}

// Writes to the file with a time stamp before every line, moving the file aside when a line starts
// past the limit (or a line with no end runs far past it).
void file_put(const char *buf, size_t size) {
    size_t at = 0;
    while (at < size && g.file >= 0) {
        if (g.file_line_start) {
            if (g.file_size >= BV_LOG_FILE_MAX) {
                file_rotate();
                if (g.file < 0) return;
            }
            char ts[64];
            int n = stamp(ts, sizeof ts);
            g.file_line_start = false;
            file_raw(g.file, ts, (size_t)n);
        } else if (g.file_size >= BV_LOG_FILE_MAX + FILE_CHUNK) {
            g.file_line_start = true;
            file_raw(g.file, "\n", 1);
            continue;
        }
        const char *nl = (const char *)memchr(buf + at, '\n', size - at);
        size_t n = nl ? (size_t)(nl - (buf + at)) + 1 : size - at;
        if (n > FILE_CHUNK) n = FILE_CHUNK;
        file_raw(g.file, buf + at, n);
        if (buf[at + n - 1] == '\n') g.file_line_start = true;
        at += n;
    }
}

// A stalled terminal takes lines again: first it is told how much it missed. False while it does not
// take that whole.
bool term_resume() {
    char note[4400];
    int n = snprintf(
        note, sizeof note,
        "%s[log] %llu bytes were not shown here (the terminal took nothing for a while); %s has them all\n",
        g.term_cut ? "\n" : "", (unsigned long long)g.term_dropped,
        g.file >= 0 ? bv_text_shown(g_log_path).c_str() : "the log file");
    if (n < 0 || (size_t)n >= sizeof note) n = (int)strlen(note);
    const size_t w = term_try(g.term, g.term_kind_now, note, (size_t)n);
    if (w > 0) g.term_cut = note[w - 1] != '\n';
    if (w < (size_t)n) return false;
    snprintf(note, sizeof note,
             "[log] %llu bytes were not shown on the terminal (it took nothing for a while)",
             (unsigned long long)g.term_dropped);
    file_line(note);
    g.term_dropped = 0;
    return true;
}

// Gives bytes to the terminal without waiting. Once it has left bytes out, the rest of that line is
// left out too, and the terminal is tried again at the next line.
void term_put(const char *p, size_t size) {
    if (g.term < 0) return;
    size_t at = 0;
    while (at < size) {
        const char *nl = (const char *)memchr(p + at, '\n', size - at);
        const size_t n = nl ? (size_t)(nl - (p + at)) + 1 : size - at;
        const bool line_start = g.term_line_start;
        g.term_line_start = nl != nullptr;
        if (g.term_dropped && (!line_start || !term_resume())) {
            g.term_dropped += n;
            at += n;
            continue;
        }
        const size_t w = term_try(g.term, g.term_kind_now, p + at, n);
        if (w > 0) g.term_cut = p[at + w - 1] != '\n';
        g.term_dropped += n - w;
        at += n;
    }
}

void out_put(const char *p, size_t n) {
    term_put(p, n);
    file_put(p, n);
}

// A line of the log's own, on a line of its own in the file and on the terminal.
void out_line(const char *text) {
    if (!g.term_line_start) term_put("\n", 1);
    if (!g.file_line_start) file_put("\n", 1);
    out_put(text, strlen(text));
    out_put("\n", 1);
}

void tell_repeats() {
    if (!g.repeats) return;
    char line[96];
    snprintf(line, sizeof line, "[log] the last line again %llu time%s", (unsigned long long)g.repeats,
             g.repeats == 1 ? "" : "s");
    g.repeats = 0;
    out_line(line);
}

// Writes what folding still holds: the count of repeats and the start of a line that so far repeats
// the last one.
void release_held() {
    if (g.holding) {
        g.holding = false;
        tell_repeats();
        memcpy(g.cur, g.last, g.cur_len);
        out_put(g.cur, g.cur_len);
    } else if (!g.in_line) {
        tell_repeats();
    }
}

// What stderr writes: a line that repeats the last one is counted, the others are written.
void fold_write(const char *buf, size_t size) {
    size_t at = 0;
    while (at < size) {
        const char *nl = (const char *)memchr(buf + at, '\n', size - at);
        const size_t n = nl ? (size_t)(nl - (buf + at)) + 1 : size - at;
        const char *seg = buf + at;
        at += n;
        if (!g.in_line) {
            g.in_line = true;
            g.cur_len = 0;
            g.cur_long = false;
            g.holding = g.last_len > 0;
        }
        if (g.holding) {
            if (g.cur_len + n <= g.last_len && memcmp(g.last + g.cur_len, seg, n) == 0) {
                g.cur_len += n;
                if (!nl) continue;
                // The same line again.
                g.in_line = false;
                g.holding = false;
                ++g.repeats;
                const uint64_t now = now_ns();
                if (now - g.repeats_since >= 1000000000u) {
                    tell_repeats();
                    g.repeats_since = now;
                }
                continue;
            }
            release_held();
        }
        out_put(seg, n);
        if (g.cur_len + n <= sizeof g.cur) {
            memcpy(g.cur + g.cur_len, seg, n);
            g.cur_len += n;
        } else {
            g.cur_long = true;
        }
        if (nl) {
            g.in_line = false;
            g.last_len = g.cur_long ? 0 : g.cur_len;
            memcpy(g.last, g.cur, g.last_len);
            g.repeats_since = now_ns();
        }
    }
}

ssize_t stderr_write(void *, const char *buf, size_t size) {
    pthread_mutex_lock(&g_lock);
    fold_write(buf, size);
    pthread_mutex_unlock(&g_lock);
    return (ssize_t)size;
}

ssize_t file_only_write(void *, const char *buf, size_t size) {
    pthread_mutex_lock(&g_lock);
    if (!g.in_line) tell_repeats();
    file_put(buf, size);
    pthread_mutex_unlock(&g_lock);
    return (ssize_t)size;
}

void tell_dropped_in_file() {
    if (!g.term_dropped) return;
    char line[160];
    snprintf(line, sizeof line, "[log] %llu bytes were not shown on the terminal (it takes nothing)",
             (unsigned long long)g.term_dropped);
    file_line(line);
}

void log_at_exit() {
    fflush(stderr);
    pthread_mutex_lock(&g_lock);
    release_held();
    tell_dropped_in_file();
    pthread_mutex_unlock(&g_lock);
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

// Why the folder could not be made (errno as make_dirs left it): the first part of the path that is
// there and is not a folder, else the system's reason.
std::string why_no_folder(const char *dir, int e) {
    const size_t n = strlen(dir);
    for (size_t at = 1; at <= n; ++at) {
        if (at < n && dir[at] != '/') continue;
        const std::string part(dir, at);
        struct stat st;
        if (stat(part.c_str(), &st) != 0) break;
        if (!S_ISDIR(st.st_mode)) return bv_text_shown(part) + " is not a folder";
    }
    return strerror(e);
}

// One program of a name writes its log at a time: the first holds a lock on "<name>.log.lock" beside
// the file while it runs, and a second start (of a copy that is refused, or of one that runs beside
// it) leaves the first one's file alone. The lock is a record lock, so that the holder's process id
// can be named; it is not passed to the programs started from this one. -1 when this start may write
// the log (the lock is held, or it cannot be had at all: then the log is written as before); else the
// holder's process id (0 when it cannot be told).
int g_lock_fd = -1;
pid_t take_log_lock(const char *lock_path) {
    const int fd = open(lock_path, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    struct stat st;
    if (fd < 0) return -1;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    struct flock want = {};
    want.l_type = F_WRLCK;
    want.l_whence = SEEK_SET;
    if (fcntl(fd, F_SETLK, &want) == 0) {
        g_lock_fd = fd;
        return -1;
    }
    if (errno != EACCES && errno != EAGAIN) {  // no locks on this file system: as before
        close(fd);
        return -1;
    }
    struct flock held = want;
    const pid_t pid = fcntl(fd, F_GETLK, &held) == 0 && held.l_type != F_UNLCK ? held.l_pid : 0;
    close(fd);
    return pid > 0 ? pid : 0;
}

void release_log_lock() {
    if (g_lock_fd >= 0) close(g_lock_fd);
    g_lock_fd = -1;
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
    char dir[4096], file[4200], old[4210], lock[4210];
    if (g_started) return false;
    if (!bv_log_dir(dir, sizeof dir)) {
        const char *state = getenv("XDG_STATE_HOME"), *home = getenv("HOME");
        if ((state && state[0] == '/') || (home && home[0] == '/'))
            fprintf(
                stderr,
                "[log] no log file: the path of its folder is longer than %zu bytes; going on without one\n",
                sizeof dir - 1);
        else
            fprintf(stderr,
                    "[log] no log file: neither XDG_STATE_HOME nor HOME is a path from the root; going on "
                    "without one\n");
        return false;
    }
    if (!make_dirs(dir)) {
        const int e = errno;
        fprintf(stderr, "[log] no log file: the folder %s cannot be made (%s); going on without one\n",
                bv_text_shown(dir).c_str(), why_no_folder(dir, e).c_str());
        return false;
    }
    snprintf(file, sizeof file, "%s/%s.log", dir, name);
    snprintf(old, sizeof old, "%s.1", file);
    snprintf(lock, sizeof lock, "%s.lock", file);
    const pid_t other = take_log_lock(lock);
    if (other >= 0) {
        char who[64] = "";
        if (other > 0) snprintf(who, sizeof who, " (process %d)", (int)other);
        fprintf(stderr,
                "[log] no log file for this start: another %s%s runs and writes %s, which is left as it is; "
                "the lines are on the terminal only\n",
                bv_text_shown(name).c_str(), who, bv_text_shown(file).c_str());
        return false;
    }
    rename(file, old);
    const char *why = nullptr;
    int fd = open_log_file(file, &why);
    if (fd < 0) {
        fprintf(stderr, "[log] no log file: %s is not written (%s); going on without one\n",
                bv_text_shown(file).c_str(), bv_text_shown(why).c_str());
        release_log_lock();
        return false;
    }
    fflush(stderr);
    int kind = TERM_FILE;
    const int term = open_terminal(fileno(stderr), &kind);
    cookie_io_functions_t io = {nullptr, stderr_write, nullptr, nullptr};
    FILE *both = fopencookie(nullptr, "w", io);
    if (!both) {
        if (term >= 0) close(term);
        close(fd);
        release_log_lock();
        return false;
    }
    setvbuf(both, nullptr, _IOLBF, 0);
    snprintf(g_log_path, sizeof g_log_path, "%s", file);
    g.file = fd;
    g.term = term;
    g.term_kind_now = kind;
    g_started = true;
    stderr = both;
    atexit(log_at_exit);
    if (path) snprintf(path, size, "%s", file);
    return true;
}

const char *bv_log_path(void) {
    return g_started ? g_log_path : nullptr;
}

FILE *bv_log_file_only(void) {
    static FILE *only;
    if (!g_started || g.file < 0) return nullptr;
    if (!only) {
        cookie_io_functions_t io = {nullptr, file_only_write, nullptr, nullptr};
        only = fopencookie(nullptr, "w", io);
        if (only) setvbuf(only, nullptr, _IOLBF, 0);
    }
    return only;
}

void bv_log_note(const char *line) {
    if (!g_started) return;
    fflush(stderr);
    pthread_mutex_lock(&g_lock);
    if (!g.in_line) tell_repeats();
    file_put(line, strlen(line));
    file_put("\n", 1);
    pthread_mutex_unlock(&g_lock);
}

void bv_log_now(const char *line) {
    // The lock is held only while bytes are written, and no write waits: it comes free at once unless
    // the thread that holds it is stopped for good, so it is waited for a fifth of a second at most.
    struct timespec until;
    clock_gettime(CLOCK_REALTIME, &until);
    until.tv_nsec += 200000000;
    if (until.tv_nsec >= 1000000000) until.tv_sec += 1, until.tv_nsec -= 1000000000;
    if (g_started && pthread_mutex_timedlock(&g_lock, &until) == 0) {
        release_held();
        out_line(line);
        tell_dropped_in_file();
        pthread_mutex_unlock(&g_lock);
        return;
    }
    // Beside a writer that is stuck: one write to each, which may fall inside its line.
    char text[4200];
    size_t n = (size_t)snprintf(text, sizeof text, "\n%.4000s\n", line);
    if (g_started) {
        const int file = g.file;
        if (file >= 0) {
            char ts[64];
            const int k = stamp(ts, sizeof ts);
            struct iovec parts[3] = {{text, 1}, {ts, (size_t)k}, {text + 1, n - 1}};
            if (writev(file, parts, 3) < 0) {}  // nothing more can be done
        }
        if (g.term >= 0) term_try(g.term, g.term_kind_now, text + 1, n - 1);
        return;
    }
    int kind = TERM_FILE;
    const int term = open_terminal(STDERR_FILENO, &kind);
    if (term < 0) return;
    term_try(term, kind, text + 1, n - 1);
    close(term);
}
