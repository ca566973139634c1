// The helper's file work: folders reached without following links, copies that replace their target
// whole, the journal of an apply run and its rollback, the update folder's lock.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "launcher/core/install_dir.h"
#include "launcher/core/install_lock.h"
#include "launcher/core/process.h"
#include "launcher/update/apply_internal.h"
#include "launcher/update/update_ops.h"

namespace {

constexpr int kTries = 20;

std::string lower(std::string s) {
    for (char &c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool ends_with(const std::string &s, const char *tail) {
    size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

bool copy_bytes(int in, int out) {
    for (;;) {
        ssize_t n = copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
        if (n == 0) return true;
        if (n > 0) continue;
        if (errno == EINTR) continue;
        if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) break;
        return false;
    }
    // Where the file systems cannot copy between themselves: plain reads and writes from here on.
    std::vector<char> buf(1 << 20);
    for (;;) {
        ssize_t n = read(in, buf.data(), buf.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        for (ssize_t off = 0; off < n;) {
            ssize_t w = write(out, buf.data() + off, static_cast<size_t>(n - off));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) return false;
            off += w;
        }
    }
}

// One try of CopyWithRetry.
bool copy_once(int from_dir, int to_dir, const std::string &rel, bool via_new) {
    std::string src_leaf, dst_leaf;
    int sp = OpenParentNoFollow(from_dir, rel, false, &src_leaf);
    if (sp < 0) return false;
    int in = openat(sp, src_leaf.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    close(sp);
    if (in < 0) return false;
    struct stat st;
    if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(in);
        return false;
    }
    int dp = OpenParentNoFollow(to_dir, rel, true, &dst_leaf);
    if (dp < 0) {
        close(in);
        return false;
    }
    bool ok = false;
    if (via_new) {
        std::string tmp = dst_leaf + ".new";
        unlinkat(dp, tmp.c_str(), 0);
        int out = openat(dp, tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (out >= 0) {
            ok = copy_bytes(in, out) && fchmod(out, st.st_mode & 0777) == 0 && fsync(out) == 0;
            if (close(out) != 0) ok = false;
            if (ok) ok = renameat(dp, tmp.c_str(), dp, dst_leaf.c_str()) == 0;
            if (!ok) unlinkat(dp, tmp.c_str(), 0);
        }
    } else {
        int out = openat(dp, dst_leaf.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (out >= 0) {
            ok = copy_bytes(in, out) && fchmod(out, st.st_mode & 0777) == 0 && fsync(out) == 0;
            if (close(out) != 0) ok = false;
        }
    }
    close(in);
    close(dp);
    return ok;
}

// Deletes dir/rel when it is a file or a link (never a folder), reached without following links.
void delete_no_follow(int dir, const std::string &rel) {
    std::string leaf;
    int p = OpenParentNoFollow(dir, rel, false, &leaf);
    if (p < 0) return;
    struct stat st;
    if (fstatat(p, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode))
        unlinkat(p, leaf.c_str(), 0);
    close(p);
}

// The temporary files a save of dir/rel leaves when its run is killed before the rename
// (bv_fs_write_atomic's "<leaf>.new." and six letters or digits): regular files only, reached without
// following links. The records the helper rewrites last (version.json, the installed list) are saved
// that way, so a run killed inside those saves leaves one beside them.
void delete_save_leftovers(int dir, const std::string &rel) {
    std::string leaf;
    int p = OpenParentNoFollow(dir, rel, false, &leaf);
    if (p < 0) return;
    int scan = dup(p);
    DIR *d = scan >= 0 ? fdopendir(scan) : nullptr;
    if (!d) {
        if (scan >= 0) close(scan);
        close(p);
        return;
    }
    const std::string prefix = leaf + ".new.";
    std::vector<std::string> gone;
    while (const dirent *e = readdir(d)) {
        std::string name = e->d_name;
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        bool random_tail = true;
        for (size_t i = prefix.size(); i < name.size(); i++) {
            char c = name[i];
            random_tail =
                random_tail && ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
        }
        struct stat st;
        if (random_tail && fstatat(p, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            gone.push_back(name);
    }
    closedir(d);
    for (const std::string &name : gone) unlinkat(p, name.c_str(), 0);
    close(p);
}

// True when a/rel and b/rel are one file (reached without following links).
bool same_inode(int a, int b, const std::string &rel) {
    struct stat sa, sb;
    std::string la, lb;
    int pa = OpenParentNoFollow(a, rel, false, &la);
    if (pa < 0) return false;
    bool got = fstatat(pa, la.c_str(), &sa, AT_SYMLINK_NOFOLLOW) == 0;
    close(pa);
    int pb = got ? OpenParentNoFollow(b, rel, false, &lb) : -1;
    if (pb < 0) return false;
    got = fstatat(pb, lb.c_str(), &sb, AT_SYMLINK_NOFOLLOW) == 0;
    close(pb);
    return got && S_ISREG(sa.st_mode) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

bool Protected(const std::string &rel) {
    static const char *const kDirs[] = {"saves", "datos",  "datos_importando",
                                        "packs", "update", "_accesos_prueba"};
    size_t cut = rel.find('/');
    std::string first = lower(rel.substr(0, cut));
    if (cut != std::string::npos)
        for (const char *d : kDirs)
            if (first == d) return true;
    if (cut == std::string::npos && (first == "port.cfg" || first == "version.json")) return true;
    return ends_with(rel, ".map") || ends_with(rel, ".new") || ends_with(rel, ".part");
}

int TargetState(int dir_fd, const std::string &rel) {
    std::string leaf;
    int p = OpenParentNoFollow(dir_fd, rel, false, &leaf);
    if (p < 0) return errno == ENOENT ? 0 : -1;
    struct stat st;
    int r = fstatat(p, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 ? 1 : (errno == ENOENT ? 0 : -1);
    close(p);
    return r;
}

bool CopyWithRetry(int from_dir, int to_dir, const std::string &rel, bool via_new) {
    for (int i = 0; i < kTries; i++) {
        errno = 0;
        if (copy_once(from_dir, to_dir, rel, via_new)) return true;
        const int why = errno;
        if (i + 1 < kTries) usleep(HelperPauseMs() * 1000u);
        errno = why;
    }
    return false;
}

bool BackupFile(int inst_fd, int backup_fd, const std::string &rel) {
    std::string src_leaf, dst_leaf;
    int sp = OpenParentNoFollow(inst_fd, rel, false, &src_leaf);
    if (sp >= 0) {
        struct stat st;
        int dp = -1;
        if (fstatat(sp, src_leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            dp = OpenParentNoFollow(backup_fd, rel, true, &dst_leaf);
        bool linked = false;
        if (dp >= 0) {
            unlinkat(dp, dst_leaf.c_str(), 0);
            linked = linkat(sp, src_leaf.c_str(), dp, dst_leaf.c_str(), 0) == 0;
            close(dp);
        }
        close(sp);
        if (linked) return true;
    }
    return CopyWithRetry(inst_fd, backup_fd, rel, false);
}

int OpenInstallDir(const std::string &install_dir) {
    return open(install_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

int JournalCreate(int install_fd) {
    std::string leaf;
    int p = OpenParentNoFollow(install_fd, kJournal, true, &leaf);
    if (p < 0) return -1;
    int fd = openat(p, leaf.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
    // The journal's own name must last before anything depends on it.
    if (fd >= 0 && (fsync(fd) != 0 || fsync(p) != 0)) {
        close(fd);
        fd = -1;
    }
    close(p);
    return fd;
}

bool JournalAdd(int fd, const std::string &line, bool sync) {
    std::string l = line + "\n";
    const char *p = l.data();
    size_t left = l.size();
    while (left) {
        ssize_t w = write(fd, p, left);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        left -= static_cast<size_t>(w);
    }
    return !sync || fdatasync(fd) == 0;
}

bool JournalSync(int fd, int backup_fd, const std::set<std::string> &backup_dirs) {
    bool ok = fdatasync(fd) == 0;
    for (const std::string &d : backup_dirs) {
        std::string leaf;
        int p = OpenParentNoFollow(backup_fd, d.empty() ? "x" : d + "/x", false, &leaf);
        if (p < 0) return false;
        if (fsync(p) != 0) ok = false;
        close(p);
    }
    return ok;
}

int RollbackJournal(int install_fd, bool end_unsure) {
    std::string leaf;
    int p = OpenParentNoFollow(install_fd, kJournal, false, &leaf);
    if (p < 0) return 0;
    int fd = openat(p, leaf.c_str(), O_RDWR | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    close(p);
    if (fd < 0) return 0;
    std::string text;
    char buf[65536];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buf, static_cast<size_t>(n));
    }
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        // A last line without its line feed was being written when the run stopped: its replace never
        // began.
        if (end == std::string::npos) break;
        if (end > pos) lines.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    // An end mark of the caller's own run whose write or flush failed may be in the file without being
    // on the disk: the run is undone all the same.
    if (end_unsure && !lines.empty() && lines.back() == "OK") lines.pop_back();
    if (!lines.empty() && lines.back() == "OK") {
        close(fd);
        return 0;
    }
    int backup = -1;
    {
        std::string bl;
        int bp = OpenParentNoFollow(install_fd, std::string(kBackupDir) + "/x", false, &bl);
        if (bp >= 0) backup = bp;
    }
    bool all = true;
    std::vector<std::string> made;
    for (const std::string &l : lines) {
        if (l.size() < 3 || l[1] != ' ') continue;
        std::string rel = l.substr(2);
        if (!RelPathUsable(rel)) continue;
        // A copy the run was killed in leaves its temporary name: that goes whatever the line (no
        // package file ends in ".new", so the name is the copy's own).
        if (l[0] == 'B' || l[0] == 'N') delete_no_follow(install_fd, rel + ".new");
        if (l[0] == 'B') {
            // A file that was never replaced is still the backup's own file.
            if (backup >= 0 && same_inode(backup, install_fd, rel)) continue;
            if (backup < 0 || !CopyWithRetry(backup, install_fd, rel, true)) all = false;
        } else if (l[0] == 'N') {
            delete_no_follow(install_fd, rel);
        } else if (l[0] == 'D') {
            made.push_back(rel);
        }
    }
    // Folders the run made, deepest first; only empty ones go.
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        std::string leaf;
        int p = OpenParentNoFollow(install_fd, *it, false, &leaf);
        if (p < 0) continue;
        unlinkat(p, leaf.c_str(), AT_REMOVEDIR);
        close(p);
    }
    if (backup >= 0) close(backup);
    delete_save_leftovers(install_fd, "version.json");
    delete_save_leftovers(install_fd, "update/instalados.txt");
    if (all) all = JournalAdd(fd, "OK");
    close(fd);
    return all ? 1 : -1;
}

int LockUpdateFolder(const std::string &install_dir, long *holder) {
    if (holder) *holder = 0;
    int fd = open(PathJoin(install_dir, "update").c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    int e = 0;
    while (flock(fd, LOCK_EX | LOCK_NB) != 0)
        if ((e = errno) != EINTR) break;
    if (e != 0) {
        if (e == EWOULDBLOCK && holder) *holder = FlockHolder(fd);
        close(fd);
        errno = e;
        return e == EWOULDBLOCK ? -2 : -1;
    }
    return fd;
}

int RollbackInterruptedUpdate(const std::string &install_dir) {
    int fd = OpenInstallDir(install_dir);
    if (fd < 0) return 0;
    bool had = TargetState(fd, kJournal) == 1;
    int r = had ? RollbackJournal(fd) : 0;
    close(fd);
    if (r != 0) {
        LogOpenFor(install_dir);
        Log(r > 0 ? "FALLO interrumpida: se restaura la version anterior"
                  : "FALLO interrumpida: la version anterior no se pudo restaurar del todo");
    }
    return r;
}
