#include "launcher/core/install_lock.h"

#include <fcntl.h>
#include <pwd.h>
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

// Where the locks are: /tmp, or in test builds a folder of the test's.
std::string lock_base() {
#ifdef BV_TEST_BUILD
    if (const char *t = std::getenv("BV_TEST_CERROJOS")) return t;
#endif
    return "/tmp";
}

// The key of an installation by whatever path it is given: the nearest existing folder's real path,
// followed by the names still to be made.
unsigned long long install_key(const std::string &install_dir) {
    std::error_code ec;
    std::filesystem::path p =
        std::filesystem::weakly_canonical(std::filesystem::absolute(install_dir, ec), ec);
    std::string key = ec ? install_dir : p.lexically_normal().string();
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    return static_cast<unsigned long long>(fnv1a(key));
}

// "a folder of user 65534 (nobody)", "a symbolic link of this user".
std::string owned_thing(uid_t owner, mode_t mode) {
    std::string what = S_ISDIR(mode)   ? L("una carpeta", "a folder")
                       : S_ISLNK(mode) ? L("un enlace simbólico", "a symbolic link")
                       : S_ISREG(mode) ? L("un fichero", "a regular file")
                                       : L("un fichero especial", "a special file");
    if (owner == getuid()) return what + L(" de este usuario", " of this user");
    what += L(" del usuario ", " of user ") + std::to_string(static_cast<unsigned>(owner));
    // A window job asks from its own thread: the re-entrant form.
    struct passwd pw, *found = nullptr;
    char names[4096];
    if (getpwuid_r(owner, &pw, names, sizeof names, &found) == 0 && found)
        what += std::string(" (") + found->pw_name + ")";
    return what;
}

// Takes the flock of an open lock file without waiting: 0 taken, 1 held by another process (holder
// read from the file), else the errno of the failure.
int lock_file(int fd, long *holder) {
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EINTR) continue;
        if (err == EWOULDBLOCK) {
            *holder = read_holder(fd);
            return 1;
        }
        return err;
    }
    return 0;
}

}  // namespace

std::string InstallLock::FolderPath() {
    // One place for every launcher of the user, whatever its environment: the session's runtime
    // folder is another one, or none, under cron, ssh or sudo, which gave two launchers two locks on
    // one installation. Not in the install folder: the lock comes before the folder exists, outlives
    // the folder's removal by a failed install's clean-up and by the uninstall, which run under it,
    // adds no entry to a folder whose contents the install and the uninstall judge, and holds where
    // the folder's file system cannot lock (a home folder on NFS). A folder of the user's own, named
    // with the user's id: a file directly in /tmp can be made first by anyone who works out its name.
    return lock_base() + "/brimvale-" + std::to_string(static_cast<unsigned>(getuid()));
}

std::string InstallLock::PathFor(const std::string &install_dir) {
    char name[64];
    std::snprintf(name, sizeof name, "instalacion-%016llx.lock", install_key(install_dir));
    return FolderPath() + "/" + name;
}

std::string InstallLock::OlderPathFor(const std::string &install_dir) {
    char name[96];
    std::snprintf(name, sizeof name, "brimvale-instalacion-%u-%016llx.lock", static_cast<unsigned>(getuid()),
                  install_key(install_dir));
    return lock_base() + "/" + name;
}

InstallLock::InstallLock(const std::string &install_dir, const char *say)
    : path_(install_dir.empty() ? std::string() : PathFor(install_dir)),
      older_(install_dir.empty() ? std::string() : OlderPathFor(install_dir)), say_(say) {
    Retry();
}

void InstallLock::cannot(const std::string &path, const std::string &cause) {
    // Said once: the work goes on without the lock.
    if (!problem_.empty()) return;
    problem_ =
        L("no se puede tomar el cerrojo de la instalación (", "the installation's lock cannot be taken (") +
        path + ": " + cause + L("): se sigue sin él", "): going on without it");
    if (say_) std::fprintf(stderr, "%s%s\n", say_, bv_text_shown(problem_).c_str());
}

void InstallLock::refuse(const std::string &path, uid_t owner, mode_t mode, bool folder) {
    refusal_ =
        L("no se puede tomar el cerrojo de la instalación: ", "the installation's lock cannot be taken: ") +
        path + L(" es ", " is ") + owned_thing(owner, mode) +
        (folder ? L(", no una carpeta propia de este usuario", ", not a folder of this user's own")
                : L(", no un fichero propio de este usuario", ", not a file of this user's own")) +
        L("; no se hace nada, porque con eso otro usuario podría hacer que dos lanzadores trabajen a "
          "la vez en esta instalación (haz que lo quiten y vuelve a intentarlo)",
          "; nothing is done, as with it another user could have two launchers work on this "
          "installation at once (have it removed and try again)");
}

InstallLock::~InstallLock() {
    // The files stay: removing one could part a later launcher's lock from this one's.
    if (fd_ >= 0) close(fd_);
    if (older_fd_ >= 0) close(older_fd_);
}

// This user's lock folder, made when missing and checked to be this user's own folder: a descriptor,
// or -1 with the refusal or the problem set.
int InstallLock::open_folder() {
    const std::string folder = FolderPath();
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        cannot(folder, std::strerror(errno));
        return -1;
    }
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const int err = errno;
    struct stat st;
    if (dir >= 0 && fstat(dir, &st) == 0 && st.st_uid == getuid()) {
        // Opened up by a chmod since (or made unwritable by a umask): made private again, so that
        // only this user may add a lock file to it or take one away.
        if ((st.st_mode & 07777) != 0700 && fchmod(dir, 0700) != 0) {
            cannot(folder, std::strerror(errno));
            close(dir);
            return -1;
        }
        return dir;
    }
    if (dir >= 0) close(dir);
    // A link (of anyone), a file, or another user's folder at the name.
    if (lstat(folder.c_str(), &st) == 0 && (!S_ISDIR(st.st_mode) || st.st_uid != getuid()))
        refuse(folder, st.st_uid, st.st_mode, true);
    else
        cannot(folder, std::strerror(dir >= 0 ? EPERM : err));
    return -1;
}

// The lock in this user's folder: 0 taken (*fd set), 1 busy, 2 refused, 3 not to be had (going on
// without it).
int InstallLock::take_own(int *fd) {
    *fd = -1;
    const int dir = open_folder();
    if (dir < 0) return Refused() ? 2 : 3;
    const std::string name = path_.substr(path_.rfind('/') + 1);
    int f = openat(dir, name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    struct stat st;
    if (f < 0) {
        const int err = errno;
        if (fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_uid != getuid())
            refuse(path_, st.st_uid, st.st_mode, false);
        else
            cannot(path_, std::strerror(err));
        close(dir);
        return Refused() ? 2 : 3;
    }
    close(dir);
    if (fstat(f, &st) != 0) {
        cannot(path_, std::strerror(errno));
        close(f);
        return 3;
    }
    if (!S_ISREG(st.st_mode) || st.st_uid != getuid()) {
        close(f);
        if (st.st_uid != getuid()) {
            refuse(path_, st.st_uid, st.st_mode, false);
            return 2;
        }
        cannot(path_, L("no es un fichero normal de este usuario", "not a regular file of this user"));
        return 3;
    }
    const int locked = lock_file(f, &holder_);
    if (locked == 0) {
        *fd = f;
        return 0;
    }
    close(f);
    if (locked == 1) return 1;
    // A file system that cannot lock (ENOLCK).
    cannot(path_, std::strerror(locked));
    return 3;
}

// The file of earlier builds, taken when it can be: false when one of them is at work (holder_ set).
// What cannot be taken there is passed over without a word: another user's file at that name is
// nobody's lock of this user (an earlier build went on without it), and this build's own lock above
// keeps launchers of this build apart.
bool InstallLock::take_older(int *fd) {
    *fd = -1;
    int f = open(older_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (f < 0) return true;
    struct stat st;
    if (fstat(f, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != getuid()) {
        close(f);
        return true;
    }
    const int locked = lock_file(f, &holder_);
    if (locked == 0) {
        *fd = f;
        return true;
    }
    close(f);
    return locked != 1;
}

bool InstallLock::Retry() {
    if (fd_ >= 0 || older_fd_ >= 0 || path_.empty() || Refused()) return true;
    busy_ = false;
    holder_ = 0;
    int own = -1, older = -1;
    const int taken = take_own(&own);
    if (taken == 2) return true;
    if (taken == 1 || !take_older(&older)) {
        if (own >= 0) close(own);
        busy_ = true;
        return false;
    }
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%ld\n", static_cast<long>(getpid()));
    for (int f : {own, older}) {
        if (f >= 0 && (ftruncate(f, 0) != 0 || pwrite(f, text, static_cast<size_t>(n), 0) != n)) {
            // The lock holds all the same; a second launcher then names no process.
        }
    }
    fd_ = own;
    older_fd_ = older;
    return true;
}

std::string InstallLock::BusyText() const {
    std::string text = L("otro lanzador está instalando o actualizando esta instalación",
                         "another launcher is installing or updating this installation");
    if (holder_ > 0) text += " (pid " + std::to_string(holder_) + ")";
    return text;
}

bool InstallLock::Claim(BvTask *task) const {
    if (Refused()) {
        bv_task_fail(task, refusal_.c_str());
        return false;
    }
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
