#include "launcher/core/install_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "launcher/core/options.h"
#include "platform/text/bv_text.h"

namespace {

uint64_t fnv1a(const std::string &s) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : s) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

// The process id written in a lock file, or 0.
long read_holder(int fd) {
    char text[32] = {};
    ssize_t n = pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    char *end = nullptr;
    long pid = std::strtol(text, &end, 10);
    return pid > 0 && end != text ? pid : 0;
}

}  // namespace

std::string InstallLock::PathFor(const std::string &install_dir) {
    // The same installation by whatever path it is given: the nearest existing folder's real path,
    // followed by the names still to be made.
    std::error_code ec;
    std::filesystem::path p =
        std::filesystem::weakly_canonical(std::filesystem::absolute(install_dir, ec), ec);
    std::string key = ec ? install_dir : p.lexically_normal().string();
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    // One place for every launcher of the user, whatever its environment: the session's runtime
    // folder is another one, or none, under cron, ssh or sudo, which gave two launchers two locks on
    // one installation. Not in the install folder: the lock comes before the folder exists, outlives
    // the folder's removal by a failed install's clean-up and by the uninstall, which run under it,
    // adds no entry to a folder whose contents the install and the uninstall judge, and holds where
    // the folder's file system cannot lock (a home folder on NFS). The user's id in the name keeps
    // users apart.
    std::string base = "/tmp";
#ifdef BV_TEST_BUILD
    // Test builds keep the locks of their test installations in a folder of the test.
    if (const char *t = std::getenv("BV_TEST_CERROJOS")) base = t;
#endif
    char name[96];
    std::snprintf(name, sizeof name, "brimvale-instalacion-%u-%016llx.lock", static_cast<unsigned>(getuid()),
                  static_cast<unsigned long long>(fnv1a(key)));
    return base + "/" + name;
}

InstallLock::InstallLock(const std::string &install_dir, const char *say)
    : path_(install_dir.empty() ? std::string() : PathFor(install_dir)), say_(say) {
    Retry();
}

void InstallLock::cannot(const std::string &cause) {
    // Said once: the work goes on without the lock.
    if (!problem_.empty()) return;
    problem_ =
        L("no se puede tomar el cerrojo de la instalación (", "the installation's lock cannot be taken (") +
        path_ + ": " + cause + L("): se sigue sin él", "): going on without it");
    if (say_) std::fprintf(stderr, "%s%s\n", say_, bv_text_shown(problem_).c_str());
}

InstallLock::~InstallLock() {
    // The file stays: removing it could part a later launcher's lock from this one's.
    if (fd_ >= 0) close(fd_);
}

bool InstallLock::Retry() {
    if (fd_ >= 0 || path_.empty()) return true;
    busy_ = false;
    holder_ = 0;
    int fd = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        cannot(std::strerror(errno));
        return true;
    }
    struct stat st;
    // Only a file of this user counts: another user's file of that name in /tmp decides nothing.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != getuid()) {
        close(fd);
        cannot(L("no es un fichero normal de este usuario", "not a regular file of this user"));
        return true;
    }
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EINTR) continue;
        if (err == EWOULDBLOCK) {
            busy_ = true;
            holder_ = read_holder(fd);
        }
        close(fd);
        if (busy_) return false;
        // A file system that cannot lock (ENOLCK).
        cannot(std::strerror(err));
        return true;
    }
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%ld\n", static_cast<long>(getpid()));
    if (ftruncate(fd, 0) != 0 || pwrite(fd, text, static_cast<size_t>(n), 0) != n) {
        // The lock holds all the same; a second launcher then names no process.
    }
    fd_ = fd;
    return true;
}

std::string InstallLock::BusyText() const {
    std::string text = L("otro lanzador está instalando o actualizando esta instalación",
                         "another launcher is installing or updating this installation");
    if (holder_ > 0) text += " (pid " + std::to_string(holder_) + ")";
    return text;
}

bool InstallLock::Claim(BvTask *task) const {
    if (!busy_) return true;
    const std::string text = BusyText() + L(": espera a que termine y vuelve a intentarlo",
                                            ": wait until it has finished and try again");
    bv_task_fail(task, text.c_str());
    return false;
}

void InstallLock::Wait(const char *prefix, unsigned pause_ms) {
    if (!busy_) return;
    std::fprintf(stderr, "%s%s%s\n", prefix, BusyText().c_str(),
                 L(": se espera a que termine", ": waiting for it to finish"));
    while (!Retry()) usleep(static_cast<useconds_t>(pause_ms) * 1000u);
}

long FlockHolder(int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0) return 0;
    FILE *f = std::fopen("/proc/locks", "re");
    if (!f) return 0;
    long holder = 0;
    char line[512];
    // "3: FLOCK  ADVISORY  WRITE 4242 08:01:1835113 0 EOF"; the line of a process waiting for the lock
    // ("3: -> FLOCK ...") does not read as one.
    while (!holder && std::fgets(line, sizeof line, f)) {
        const char *p = std::strchr(line, ':');
        if (!p) continue;
        char kind[16], how[16], mode[16];
        long pid = 0;
        unsigned maj = 0, min = 0;
        unsigned long long ino = 0;
        if (std::sscanf(p + 1, " %15s %15s %15s %ld %x:%x:%llu", kind, how, mode, &pid, &maj, &min, &ino) !=
            7)
            continue;
        if (std::strcmp(kind, "FLOCK") == 0 && pid > 0 && maj == major(st.st_dev) &&
            min == minor(st.st_dev) && ino == static_cast<unsigned long long>(st.st_ino))
            holder = pid;
    }
    std::fclose(f);
    return holder;
}
