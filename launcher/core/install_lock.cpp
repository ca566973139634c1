#include "launcher/core/install_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "launcher/core/options.h"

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
    // In the runtime folder as the window's own lock; outside it the user's id keeps users apart.
    const char *run = std::getenv("XDG_RUNTIME_DIR");
    std::string base = run && run[0] == '/' ? std::string(run) : std::string("/tmp");
    char name[96];
    std::snprintf(name, sizeof name, "brimvale-instalacion-%u-%016llx.lock", static_cast<unsigned>(getuid()),
                  static_cast<unsigned long long>(fnv1a(key)));
    return base + "/" + name;
}

InstallLock::InstallLock(const std::string &install_dir)
    : path_(install_dir.empty() ? std::string() : PathFor(install_dir)) {
    Retry();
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
    if (fd < 0) return true;
    struct stat st;
    // Only a file of this user counts: another user's file of that name in /tmp decides nothing.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != getuid()) {
        close(fd);
        return true;
    }
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) {
            busy_ = true;
            holder_ = read_holder(fd);
        }
        close(fd);
        return !busy_;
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
