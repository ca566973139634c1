#include "launcher/core/install_dir.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "disc/bv_disc.h"
#include "platform/fs/bv_fs.h"
#include "platform/text/bv_text.h"
#include "update/bv_net.h"
#include "update/bv_version.h"

namespace {

std::vector<std::string> split(const std::string &rel) {
    std::vector<std::string> parts;
    size_t p = 0;
    for (;;) {
        size_t q = rel.find('/', p);
        parts.push_back(rel.substr(p, q == std::string::npos ? std::string::npos : q - p));
        if (q == std::string::npos) break;
        p = q + 1;
    }
    return parts;
}

}  // namespace

bool RelPathUsable(const std::string &rel) {
    if (rel.empty() || rel[0] == '/') return false;
    for (const std::string &c : split(rel))
        if (c.empty() || c == "." || c == "..") return false;
    return true;
}

int OpenParentNoFollow(int dir_fd, const std::string &rel, bool create, std::string *leaf) {
    if (!RelPathUsable(rel)) {
        errno = EINVAL;
        return -1;
    }
    std::vector<std::string> parts = split(rel);
    int fd = fcntl(dir_fd, F_DUPFD_CLOEXEC, 0);
    if (fd < 0) return -1;
    for (size_t i = 0; i + 1 < parts.size(); i++) {
        const char *c = parts[i].c_str();
        int next = openat(fd, c, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0 && errno == ENOENT && create) {
            if (mkdirat(fd, c, 0755) == 0 || errno == EEXIST)
                next = openat(fd, c, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
        int e = errno;
        close(fd);
        if (next < 0) {
            errno = e;
            return -1;
        }
        fd = next;
    }
    *leaf = parts.back();
    return fd;
}

bool NoLinkOnTheWay(const std::string &dir, const std::string &rel) {
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT;
    std::string leaf;
    int p = OpenParentNoFollow(fd, rel, false, &leaf);
    int e = errno;
    close(fd);
    if (p >= 0) {
        close(p);
        return true;
    }
    // A folder that is not there yet is made as a real one.
    return e == ENOENT;
}

std::string PathJoin(const std::string &dir, const std::string &name) {
    if (dir.empty() || dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

std::string ExePath(void) {
    std::vector<char> buf(4096);
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0) return "";
        if (static_cast<size_t>(n) < buf.size()) return std::string(buf.data(), static_cast<size_t>(n));
        if (buf.size() >= (1u << 20)) return "";
        buf.resize(buf.size() * 2);
    }
}

std::string ExeDir(void) {
    std::string p = ExePath();
    size_t cut = p.rfind('/');
    if (cut == std::string::npos) return "";
    if (cut == 0) return "/";
    return p.substr(0, cut);
}

std::string HomeDir(void) {
    const char *home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    struct passwd *pw = getpwuid(getuid());
    return pw && pw->pw_dir && pw->pw_dir[0] == '/' ? pw->pw_dir : "";
}

std::string XdgDataHome(void) {
    const char *x = std::getenv("XDG_DATA_HOME");
    // The base directory rules ignore a relative value.
    if (x && x[0] == '/') return x;
    std::string home = HomeDir();
    // Without a home folder there is no per-user data folder (never one relative to where we run).
    return home.empty() ? "" : PathJoin(home, ".local/share");
}

std::string DefaultInstallDir(void) {
    return PathJoin(XdgDataHome(), BV_INSTALL_NAME);
}

bool IsRegularFile(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsInstalledDir(const std::string &dir) {
    return IsRegularFile(PathJoin(dir, "version.json")) && IsRegularFile(PathJoin(dir, BV_GAME_EXE));
}

const char *const kInstallMarkerHead = "# BVLauncher: instalación sin terminar / install not finished\n";
const char *const kUninstallMarkerHead =
    "# BVLauncher: desinstalación sin terminar / uninstall not finished\n";

namespace {

// The marker's text when the file at path is a marker: a regular file (not a link) that begins with
// the head line.
bool read_marker(const std::string &path, const char *head, std::string *text) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    uint64_t size = 0;
    char *bytes = bv_fs_load(path.c_str(), BV_FS_MAX_RECORD, &size);
    if (!bytes) return false;
    std::string t(bytes, static_cast<size_t>(size));
    std::free(bytes);
    if (t.rfind(head, 0) != 0) return false;
    if (text) *text = t.substr(std::strlen(head));
    return true;
}

// The usable names of a marker's lines.
std::vector<std::string> marker_names(const std::string &text) {
    std::vector<std::string> names;
    size_t p = 0;
    while (p < text.size()) {
        size_t e = text.find('\n', p);
        if (e == std::string::npos) e = text.size();
        std::string line = text.substr(p, e - p);
        if (RelPathUsable(line)) names.push_back(line);
        p = e + 1;
    }
    return names;
}

}  // namespace

bool IsStoppedInstall(const std::string &dir) {
    if (read_marker(PathJoin(dir, BV_INSTALL_MARKER), kInstallMarkerHead, nullptr)) return true;
    // Stopped while the marker was written: only its temporary files are there.
    struct scan {
        const std::string *dir;
        bool any = false, other = false;
    } sc{&dir};
    bv_fs_enumerate(
        dir.c_str(),
        [](void *user, const char *, const char *name) -> int {
            scan *c = static_cast<scan *>(user);
            struct stat st;
            static const char kTemp[] = BV_INSTALL_MARKER ".new.";
            const bool temp = std::strncmp(name, kTemp, sizeof kTemp - 1) == 0;
            if (temp && lstat(PathJoin(*c->dir, name).c_str(), &st) == 0 && S_ISREG(st.st_mode))
                c->any = true;
            else
                c->other = true;
            return c->other ? BV_FS_ENUM_SUCCESS : BV_FS_ENUM_CONTINUE;
        },
        &sc);
    return sc.any && !sc.other;
}

void RemoveStaleTemps(const std::string &dir, const char *prefix) {
    struct scan {
        const char *prefix;
        std::vector<std::string> names;
    } sc{prefix, {}};
    bv_fs_enumerate(
        dir.c_str(),
        [](void *user, const char *, const char *name) -> int {
            scan *c = static_cast<scan *>(user);
            if (std::strncmp(name, c->prefix, std::strlen(c->prefix)) == 0) c->names.push_back(name);
            return BV_FS_ENUM_CONTINUE;
        },
        &sc);
    for (const std::string &n : sc.names) {
        const std::string p = PathJoin(dir, n);
        struct stat st;
        if (lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode)) bv_fs_remove(p.c_str());
    }
}

std::vector<std::string> StoppedInstallNames(const std::string &dir) {
    std::string text;
    if (!read_marker(PathJoin(dir, BV_INSTALL_MARKER), kInstallMarkerHead, &text)) return {};
    return marker_names(text);
}

bool IsStoppedUninstall(const std::string &dir) {
    return read_marker(PathJoin(dir, BV_UNINSTALL_MARKER), kUninstallMarkerHead, nullptr);
}

std::vector<std::string> StoppedUninstallNames(const std::string &dir) {
    std::string text;
    if (!read_marker(PathJoin(dir, BV_UNINSTALL_MARKER), kUninstallMarkerHead, &text)) return {};
    return marker_names(text);
}

namespace {

// True when the folder open as fd (which the call takes) can be read whole and every name in it passes
// keep(folder's descriptor, name); the listing stops at the first name that does not.
template <class Keep> bool every_name(int fd, Keep keep) {
    DIR *d = fdopendir(fd);
    if (!d) {
        close(fd);
        return false;
    }
    bool all = true;
    for (;;) {
        errno = 0;
        const struct dirent *e = readdir(d);
        if (!e) {
            all = errno == 0;
            break;
        }
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        if (!keep(dirfd(d), e->d_name)) {
            all = false;
            break;
        }
    }
    closedir(d);
    return all;
}

// s ends in "<tail>" or "<tail>.N" with N from 2 to 99, with something before it: the names the game
// gives the copies it keeps aside (a damaged save, unreadable settings). What comes before, in head.
bool kept_aside(const std::string &s, const std::string &tail, std::string *head) {
    for (size_t digits = 0; digits <= 2; digits++) {
        const size_t extra = digits ? digits + 1 : 0;
        if (s.size() <= tail.size() + extra) continue;
        const size_t at = s.size() - tail.size() - extra;
        if (s.compare(at, tail.size(), tail) != 0) continue;
        if (digits) {
            const std::string n = s.substr(at + tail.size() + 1);
            if (s[at + tail.size()] != '.' || n[0] == '0' || n == "1" ||
                n.find_first_not_of("0123456789") != std::string::npos)
                continue;
        }
        *head = s.substr(0, at);
        return true;
    }
    return false;
}

// A host base name the save writer gives a save's files: 1 to 11 of A-Z, 0-9, "_" and "-", alone or
// followed by "~2" to "~999" (no leading zero).
bool save_base(const std::string &b) {
    const size_t tilde = b.find('~');
    const std::string name = b.substr(0, tilde);
    if (name.empty() || name.size() > 11 ||
        name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") != std::string::npos)
        return false;
    if (tilde == std::string::npos) return true;
    const std::string n = b.substr(tilde + 1);
    return !n.empty() && n.size() <= 3 && n[0] != '0' && n != "1" &&
           n.find_first_not_of("0123456789") == std::string::npos;
}

// A save's data or directory file ("NAME.bin", "NAME.dir"), or the settings file.
bool saved_file(const std::string &n) {
    if (n == "port.cfg") return true;
    if (n.size() < 4) return false;
    const std::string ext = n.substr(n.size() - 4);
    return (ext == ".bin" || ext == ".dir") && save_base(n.substr(0, n.size() - 4));
}

// A name the game writes into its saves folder: a saved file; one's temporary file, "." and its name
// and ".bvtmp", with the write's own ".XXXXXX" (6 letters or digits) or without it (earlier versions);
// a damaged save kept aside ("NAME.bin.damaged", ".2" and on); the settings kept aside
// ("port.cfg.unreadable", "port.cfg.too-large", ".2" and on).
bool written_by_the_game(std::string n) {
    static const std::string kTemp = ".bvtmp";
    if (n.size() > 1 && n[0] == '.') {
        if (n.size() > 7 && n[n.size() - 7] == '.' &&
            n.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                                n.size() - 6) == std::string::npos)
            n.resize(n.size() - 7);
        if (n.size() <= kTemp.size() || n.compare(n.size() - kTemp.size(), kTemp.size(), kTemp) != 0)
            return false;
        return saved_file(n.substr(1, n.size() - 1 - kTemp.size()));
    }
    std::string head;
    if (kept_aside(n, ".damaged", &head)) return head != "port.cfg" && saved_file(head);
    if (kept_aside(n, ".unreadable", &head) || kept_aside(n, ".too-large", &head)) return head == "port.cfg";
    return saved_file(n);
}

}  // namespace

bool HoldsOnlyKeptSaves(const std::string &dir) {
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // A real folder: a link in its place is not followed.
    const int saves = openat(fd, "saves", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const bool alone = every_name(fd, [](int, const char *name) { return std::strcmp(name, "saves") == 0; });
    if (saves < 0) return false;
    if (!alone) {
        close(saves);
        return false;
    }
    return every_name(saves, [](int at, const char *name) {
        struct stat st;
        return written_by_the_game(name) && fstatat(at, name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
               S_ISREG(st.st_mode);
    });
}

bool HasDiscData(const std::string &dir) {
    return IsRegularFile(PathJoin(dir, "datos/bv.cue"));
}

bool RecoverPreviousDisc(const std::string &dir) {
    const std::string datos = PathJoin(dir, "datos"), previous = PathJoin(dir, "datos_anterior");
    struct stat st;
    // Only a real folder comes back: a link in its place is not followed anywhere.
    if (HasDiscData(dir) || lstat(previous.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        !IsRegularFile(PathJoin(previous, "bv.cue")))
        return false;
    // Anything in datos' place but an empty folder stays as it is.
    if (lstat(datos.c_str(), &st) == 0 && !(S_ISDIR(st.st_mode) && rmdir(datos.c_str()) == 0)) return false;
    if (std::rename(previous.c_str(), datos.c_str()) != 0) return false;
    std::fprintf(stderr, "[launcher] the disc data set aside as %s is back in %s\n",
                 bv_text_shown(previous).c_str(), bv_text_shown(datos).c_str());
    return true;
}

void DropPreviousDisc(const std::string &dir) {
    if (HasDiscData(dir)) bv_fs_remove_tree(PathJoin(dir, "datos_anterior").c_str());
}

bool DropStoppedImport(const std::string &dir) {
    return !dir.empty() && bv_disc_drop_stopped_import(PathJoin(dir, "datos").c_str()) == 1;
}

std::string PackPath(const std::string &dir) {
    return PathJoin(dir, "packs/hd.bvp");
}

bool HasPack(const std::string &dir) {
    return IsRegularFile(PackPath(dir));
}

std::string ResolveInstallDir(const std::string &path) {
    struct stat st;
    if (path.empty() || stat(path.c_str(), &st) != 0) return path;
    // Ours: an installation, what a stopped run left, or the saves an uninstall kept (the game installed
    // there finds them again).
    if (IsInstalledDir(path) || IsStoppedInstall(path) || IsStoppedUninstall(path) ||
        HoldsOnlyKeptSaves(path))
        return path;
    if (S_ISREG(st.st_mode) && st.st_size == 0) return path;
    if (S_ISDIR(st.st_mode)) {
        DIR *d = opendir(path.c_str());
        if (d) {
            bool empty = true;
            while (struct dirent *e = readdir(d)) {
                if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
                    empty = false;
                    break;
                }
            }
            closedir(d);
            if (empty) return path;
        }
    }
    return PathJoin(path, BV_INSTALL_NAME);
}

std::string InstallPathSeen(const std::string &dir) {
    std::string abs = dir;
    if (abs.empty() || abs[0] != '/') {
        std::vector<char> cwd(4096);
        if (getcwd(cwd.data(), cwd.size())) abs = PathJoin(cwd.data(), dir);
    }
    std::string head = abs, rest;
    while (!head.empty()) {
        if (char *real = realpath(head.c_str(), nullptr)) {
            abs = rest.empty() ? std::string(real) : PathJoin(real, rest);
            std::free(real);
            break;
        }
        size_t cut = head.rfind('/');
        if (cut == std::string::npos || head == "/") break;
        std::string leaf = head.substr(cut + 1);
        if (!leaf.empty()) rest = rest.empty() ? leaf : leaf + "/" + rest;
        head = cut == 0 ? "/" : head.substr(0, cut);
    }
    while (abs.size() > 1 && abs.back() == '/') abs.pop_back();
    return abs;
}

uint64_t FreeSpace(const std::string &path) {
    std::string cur = path;
    while (!cur.empty()) {
        struct stat st;
        if (stat(cur.c_str(), &st) == 0) break;
        while (cur.size() > 1 && cur.back() == '/') cur.pop_back();
        size_t cut = cur.rfind('/');
        std::string parent = cut == std::string::npos ? "" : (cut == 0 ? "/" : cur.substr(0, cut));
        if (parent == cur) break;
        cur = parent;
    }
    if (cur.empty()) return 0;
    struct statvfs vs;
    if (statvfs(cur.c_str(), &vs) != 0) return 0;
    // Blocks available to an unprivileged user, not the total free blocks.
    return static_cast<uint64_t>(vs.f_bavail) * static_cast<uint64_t>(vs.f_frsize);
}

std::string FormatBytes(uint64_t count) {
    char buf[64];
    double c = static_cast<double>(count);
    if (count >= (1ull << 30))
        std::snprintf(buf, sizeof buf, "%.2f GB", c / static_cast<double>(1ull << 30));
    else if (count >= (1ull << 20))
        std::snprintf(buf, sizeof buf, "%.1f MB", c / static_cast<double>(1ull << 20));
    else
        std::snprintf(buf, sizeof buf, "%.0f KB", c / 1024.0);
    return buf;
}

bool ReadVersionJson(const std::string &dir, Installed *out) {
    char game[32];
    int pack = -1;
    if (bv_version_json_read(dir.c_str(), game, sizeof game, &pack) != 1) return false;
    out->game = game;
    out->pack = pack;
    return true;
}

bool WriteVersionJson(const std::string &dir, const Installed &in) {
    // The shared writer escapes the text and replaces the file through "version.json.new".
    return bv_version_json_write(dir.c_str(), in.game.c_str(), in.pack < 0 ? -1 : in.pack) == 1;
}
