// A small program the launcher tests start: it records what it was started with (arguments, working
// folder, open descriptors, parent, session, and whether the folder BV_ECHO_LOCK names is locked by
// another process) into the file named by BV_ECHO_OUT, then may sleep (BV_ECHO_SLEEP_MS) and ends with
// BV_ECHO_EXIT. Records are "key=value" and end with a NUL byte.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char **argv) {
    const char *sleep_ms = std::getenv("BV_ECHO_SLEEP_MS");
    // Sleeping first lets a test see the program outlive whoever started it.
    if (sleep_ms) usleep(static_cast<useconds_t>(std::atoi(sleep_ms)) * 1000u);
    std::string rec;
    auto add = [&rec](const std::string &k, const std::string &v) {
        rec += k + "=" + v;
        rec += '\0';
    };
    for (int i = 0; i < argc; i++) add("arg", argv[i]);
    char cwd[4096];
    add("cwd", getcwd(cwd, sizeof cwd) ? cwd : "?");
    add("ppid", std::to_string(getppid()));
    add("pid", std::to_string(getpid()));
    add("sid", std::to_string(getsid(0)));
    // Descriptors open in this process (the listing's own descriptor left out).
    if (DIR *d = opendir("/proc/self/fd")) {
        int own = dirfd(d);
        while (struct dirent *e = readdir(d)) {
            if (e->d_name[0] < '0' || e->d_name[0] > '9') continue;
            if (std::atoi(e->d_name) == own) continue;
            add("fd", e->d_name);
        }
        closedir(d);
    }
    // A folder's lock (flock) as another process holding it leaves it: "free", "held", or "?" when the
    // folder cannot be opened.
    if (const char *lock = std::getenv("BV_ECHO_LOCK")) {
        int fd = open(lock, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        add("lock", fd < 0 ? "?" : flock(fd, LOCK_EX | LOCK_NB) == 0 ? "free" : "held");
        if (fd >= 0) close(fd);
    }
    char in[4096];
    ssize_t n = readlink("/proc/self/fd/0", in, sizeof in - 1);
    add("stdin", n > 0 ? std::string(in, static_cast<size_t>(n)) : "?");
    if (const char *out = std::getenv("BV_ECHO_OUT")) {
        std::string tmp = std::string(out) + ".tmp";
        FILE *f = std::fopen(tmp.c_str(), "wb");
        if (f) {
            std::fwrite(rec.data(), 1, rec.size(), f);
            std::fclose(f);
            std::rename(tmp.c_str(), out);
        }
    }
    const char *code = std::getenv("BV_ECHO_EXIT");
    return code ? std::atoi(code) : 0;
}
