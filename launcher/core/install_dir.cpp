#include "launcher/core/install_dir.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/fs/bv_fs.h"
#include "update/bv_net.h"
#include "update/bv_version.h"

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

bool HasDiscData(const std::string &dir) {
    return IsRegularFile(PathJoin(dir, "datos/bv.cue"));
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
    if (IsInstalledDir(path)) return path;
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
    char *text = bv_fs_load(PathJoin(dir, "version.json").c_str(), BV_FS_MAX_RECORD, nullptr);
    if (!text) return false;
    char game[32];
    if (!bv_json_string(text, "game", game, sizeof game)) {
        std::free(text);
        return false;
    }
    out->game = game;
    out->pack = -1;
    if (const char *key = std::strstr(text, "\"pack\"")) {
        if (const char *colon = std::strchr(key + 6, ':')) {
            const char *p = colon + 1;
            while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f') ++p;
            if (*p >= '0' && *p <= '9') {
                long long v = 0;
                for (; *p >= '0' && *p <= '9'; ++p) {
                    v = v * 10 + (*p - '0');
                    // A number beyond the field's range names no pack.
                    if (v > INT32_MAX) {
                        v = -1;
                        break;
                    }
                }
                out->pack = static_cast<int32_t>(v);
            }
        }
    }
    std::free(text);
    return true;
}

bool WriteVersionJson(const std::string &dir, const Installed &in) {
    // The shared writer escapes the text and replaces the file through "version.json.new".
    return bv_version_json_write(dir.c_str(), in.game.c_str(), in.pack < 0 ? -1 : in.pack) == 1;
}
