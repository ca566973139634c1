#include "launcher/core/shortcuts.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "launcher/core/install_dir.h"
#include "launcher/core/options.h"
#include "platform/fs/bv_fs.h"
#include "update/bv_net.h"

namespace {

constexpr const char *kPublisher = "Quorvik";
constexpr int kMaxSizeDepth = 64;

std::string test_links_dir(const std::string &install_dir) {
    return PathJoin(install_dir, "_accesos_prueba");
}

// XDG_DESKTOP_DIR of user-dirs.dirs: "$HOME/Name" or an absolute path, in double quotes.
std::string desktop_from_user_dirs(void) {
    const char *cfg = std::getenv("XDG_CONFIG_HOME");
    std::string base = (cfg && cfg[0] == '/') ? cfg : PathJoin(HomeDir(), ".config");
    char *text = bv_fs_load(PathJoin(base, "user-dirs.dirs").c_str(), BV_FS_MAX_RECORD, nullptr);
    if (!text) return "";
    std::string result;
    const char *p = text;
    while (*p) {
        const char *end = std::strchr(p, '\n');
        std::string line(p, end ? static_cast<size_t>(end - p) : std::strlen(p));
        size_t i = line.find_first_not_of(" \t");
        if (i != std::string::npos && line.compare(i, 16, "XDG_DESKTOP_DIR=") == 0) {
            std::string v = line.substr(i + 16);
            if (v.size() >= 2 && v.front() == '"') {
                std::string raw;
                for (size_t k = 1; k < v.size() && v[k] != '"'; k++) {
                    if (v[k] == '\\' && k + 1 < v.size()) k++;
                    raw += v[k];
                }
                if (raw.rfind("$HOME", 0) == 0 && (raw.size() == 5 || raw[5] == '/'))
                    result = HomeDir() + raw.substr(5);
                else if (!raw.empty() && raw[0] == '/')
                    result = raw;
            }
        }
        if (!end) break;
        p = end + 1;
    }
    std::free(text);
    return result;
}

bool save_entry(const std::string &path, const std::string &text) {
    size_t cut = path.rfind('/');
    if (cut != std::string::npos && cut > 0) bv_fs_mkdirs(path.substr(0, cut).c_str());
    if (!bv_fs_save(path.c_str(), text.data(), text.size())) return false;
    // Desktop environments start only entries that are marked executable.
    return chmod(path.c_str(), 0755) == 0;
}

void tree_bytes(const std::string &dir, int depth, uint64_t *sum) {
    if (depth > kMaxSizeDepth) return;
    DIR *d = opendir(dir.c_str());
    if (!d) return;
    std::vector<std::string> names;
    while (struct dirent *e = readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        names.emplace_back(e->d_name);
    }
    closedir(d);
    for (const std::string &n : names) {
        std::string p = PathJoin(dir, n);
        struct stat st;
        if (lstat(p.c_str(), &st) != 0) continue;
        if (S_ISREG(st.st_mode))
            *sum += static_cast<uint64_t>(st.st_size);
        else if (S_ISDIR(st.st_mode))
            tree_bytes(p, depth + 1, sum);
    }
}

std::string uninstall_entry_text(const std::string &install_dir, const std::string &version) {
    std::string launcher = PathJoin(install_dir, BV_LAUNCHER_EXE);
    std::string exec = ExecArg(launcher) + " --desinstalar";
    if (g_opt.prueba) exec += " --prueba";
    std::string name = std::string(L("Desinstalar ", "Uninstall ")) + BV_INSTALL_NAME;
    if (g_opt.prueba) name += " (PRUEBA)";
    uint64_t kib = TreeBytes(install_dir) / 1024;
    std::string t = "[Desktop Entry]\n";
    t += "Type=Application\n";
    t += "Version=1.0\n";
    t += "Name=" + name + "\n";
    t += std::string("Comment=") +
         L("Quita el programa, el disco importado y el pack HD; tus partidas se conservan si quieres",
           "Removes the program, the imported disc and the HD pack; your saves can be kept") +
         "\n";
    t += "Exec=" + EntryString(exec) + "\n";
    t += "Path=" + EntryString(install_dir) + "\n";
    t += "Icon=" + EntryString(PathJoin(install_dir, "icon.png")) + "\n";
    t += "Terminal=false\n";
    // No StartupWMClass: the entry opens only a question box, which carries no class of ours (SDL's own
    // box none, its zenity box zenity's, shared with every zenity window). Naming the launcher's and the
    // game's class here, or a file name equal to it, would show the running game as "Uninstall ...".
    // Shown in the menu among the system's settings, apart from the game's own item.
    t += "Categories=Settings;\n";
    t += "X-BV-DisplayVersion=" + version + "\n";
    t += std::string("X-BV-Publisher=") + kPublisher + "\n";
    t += "X-BV-InstallLocation=" + EntryString(install_dir) + "\n";
    t += "X-BV-EstimatedSizeKiB=" + std::to_string(kib) + "\n";
    t += "X-BV-NoModify=1\n";
    t += "X-BV-NoRepair=1\n";
    return t;
}

}  // namespace

bool HasControl(const std::string &s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

bool ValidUtf8(const std::string &s) {
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            i++;
            continue;
        }
        // The length of the sequence and the range its second byte must lie in (which rules out
        // overlong forms, surrogates and values above U+10FFFF).
        size_t len = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        if (n - i < len) return false;
        const unsigned char second = static_cast<unsigned char>(s[i + 1]);
        if (second < lo || second > hi) return false;
        for (size_t k = 2; k < len; k++)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += len;
    }
    return true;
}

std::string InstallPathTooLong(size_t length) {
    char text[400];
    std::snprintf(
        text, sizeof text,
        L("La ruta de la carpeta mide %zu bytes y el límite es de %zu: elige una carpeta de ruta "
          "más corta.",
          "The folder's path is %zu bytes long, and the limit is %zu: choose a folder with a shorter "
          "path."),
        length, BV_INSTALL_DIR_MAX);
    return text;
}

std::string InstallFolderProblem(const std::string &dir) {
    // A name with a control character would end up in desktop entries and logs as it stands.
    if (HasControl(dir))
        return L("El nombre de la carpeta no puede llevar caracteres de control.",
                 "The folder name cannot hold control characters.");
    if (!ValidUtf8(dir))
        return L("El nombre de la carpeta no es texto UTF-8 válido (los accesos directos no podrían "
                 "llevarlo).",
                 "The folder name is not valid UTF-8 text (no shortcut could hold it).");
    // The game holds its folder's path in BV_INSTALL_DIR_MAX bytes: a longer one is refused before
    // anything is made.
    const std::string seen = InstallPathSeen(dir);
    if (seen.size() > BV_INSTALL_DIR_MAX) return InstallPathTooLong(seen.size());
    for (size_t p = 0; p < seen.size();) {
        size_t e = seen.find('/', p);
        if (e == std::string::npos) e = seen.size();
        if (e - p > BV_NAME_MAX) {
            char text[400];
            std::snprintf(text, sizeof text,
                          L("Un nombre de la ruta de la carpeta mide %zu bytes y el límite es de %zu: elige "
                            "nombres más cortos.",
                            "A name in the folder's path is %zu bytes long, and the limit is %zu: choose "
                            "shorter names."),
                          e - p, BV_NAME_MAX);
            return text;
        }
        p = e + 1;
    }
    return "";
}

std::string ExecArg(const std::string &arg) {
    std::string out = "\"";
    for (char c : arg) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '%') {
            out += "%%";
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

std::string EntryString(const std::string &value) {
    std::string out;
    for (size_t i = 0; i < value.size(); i++) {
        char c = value[i];
        if (c == '\\')
            out += "\\\\";
        else if (c == ' ' && i == 0)
            out += "\\s";
        else
            out += c;
    }
    return out;
}

uint64_t TreeBytes(const std::string &dir) {
    uint64_t sum = 0;
    tree_bytes(dir, 0, &sum);
    return sum;
}

std::string DesktopDir(const std::string &install_dir) {
    if (g_opt.prueba) return PathJoin(test_links_dir(install_dir), "Escritorio");
    std::string d = desktop_from_user_dirs();
    if (!d.empty()) return d;
    std::string home = HomeDir();
    return home.empty() ? "" : PathJoin(home, "Desktop");
}

std::string StartMenuDir(const std::string &install_dir) {
    if (g_opt.prueba) return PathJoin(test_links_dir(install_dir), "Menu Inicio");
    std::string data = XdgDataHome();
    return data.empty() ? "" : PathJoin(data, "applications");
}

std::string UninstallEntryPath(const std::string &install_dir) {
    // Test mode writes nothing into the real applications folder.
    if (g_opt.prueba)
        return PathJoin(PathJoin(test_links_dir(install_dir), "applications"),
                        "BrimvaleHDRemaster_PRUEBA.desktop");
    std::string data = XdgDataHome();
    if (data.empty()) return "";
    return PathJoin(PathJoin(data, "applications"), BV_UNINSTALL_ENTRY);
}

// The uninstall entry of earlier versions, named like the windows' class (a dock matched the running
// game to it), when it is this installation's; else "". It goes when the entry is written, updated or
// removed.
static std::string old_uninstall_entry(const std::string &install_dir) {
    std::string data = XdgDataHome();
    if (g_opt.prueba || data.empty()) return "";
    std::string old = PathJoin(PathJoin(data, "applications"), std::string(BV_WM_CLASS) + ".desktop");
    if (!IsRegularFile(old)) return "";
    char *text = bv_fs_load(old.c_str(), BV_FS_MAX_RECORD, nullptr);
    bool ours =
        text && std::strstr(text, ("\nX-BV-InstallLocation=" + EntryString(install_dir) + "\n").c_str());
    std::free(text);
    return ours ? old : "";
}

// A desktop entry in a folder the system cannot name fails instead of landing where the program runs.
// (Test mode's folders lie inside the install folder, whatever form its path has.)
static bool entry_dir_known(const std::string &dir) {
    return !dir.empty() && (dir[0] == '/' || g_opt.prueba);
}

bool MakeLink(const std::string &link_file, const std::string &target, const std::string &cwd,
              const std::string &description) {
    for (const std::string *s : {&target, &cwd, &description})
        if (HasControl(*s) || !ValidUtf8(*s)) return false;
    std::string dir = cwd;
    std::string t = "[Desktop Entry]\n";
    t += "Type=Application\n";
    t += "Version=1.0\n";
    t += std::string("Name=") + BV_INSTALL_NAME + "\n";
    // The description is the entry's tooltip; one that only repeats the name is left out.
    if (strcasecmp(description.c_str(), BV_INSTALL_NAME) != 0)
        t += "Comment=" + EntryString(description) + "\n";
    t += "Exec=" + EntryString(ExecArg(target)) + "\n";
    t += "Path=" + EntryString(dir) + "\n";
    t += "Icon=" + EntryString(PathJoin(dir, "icon.png")) + "\n";
    t += "Terminal=false\n";
    // The launcher's and the game's windows carry this class: the desktop puts them under this entry.
    t += std::string("StartupWMClass=") + BV_WM_CLASS + "\n";
    t += "Categories=Game;\n";
    return save_entry(link_file, t);
}

bool CreateShortcuts(const std::string &install_dir, bool desktop, bool menu, std::string *err) {
    std::string target = PathJoin(install_dir, BV_LAUNCHER_EXE);
    bool ok = true;
    // Both are attempted even when the first fails; an entry refuses a folder with a control character.
    std::string desk = DesktopDir(install_dir), start = StartMenuDir(install_dir);
    if (desktop)
        ok = entry_dir_known(desk) &&
             MakeLink(PathJoin(desk, BV_LINK_NAME), target, install_dir, BV_BOX_TITLE);
    if (menu) {
        bool m = entry_dir_known(start) &&
                 MakeLink(PathJoin(start, BV_LINK_NAME), target, install_dir, BV_BOX_TITLE);
        ok = ok && m;
    }
    if (!ok && err) *err = L("no se pudieron crear los accesos directos", "could not create the shortcuts");
    return ok;
}

void RemoveShortcuts(const std::string &install_dir) {
    for (const std::string &d : {DesktopDir(install_dir), StartMenuDir(install_dir)})
        if (entry_dir_known(d)) bv_fs_remove(PathJoin(d, BV_LINK_NAME).c_str());
    if (g_opt.prueba) bv_fs_remove_tree(test_links_dir(install_dir).c_str());
}

bool RegisterUninstall(const std::string &install_dir, const std::string &version, std::string *err) {
    // Only a version of the form a.b.c and a folder of UTF-8 text without control characters reach
    // the entry.
    std::string entry = UninstallEntryPath(install_dir);
    if (!bv_version_valid(version.c_str()) || !InstallFolderProblem(install_dir).empty() || entry.empty() ||
        !save_entry(entry, uninstall_entry_text(install_dir, version))) {
        if (err) *err = L("no se pudo registrar el desinstalador", "could not register the uninstaller");
        return false;
    }
    std::string old = old_uninstall_entry(install_dir);
    if (!old.empty()) bv_fs_remove(old.c_str());
    return true;
}

void UpdateUninstallVersion(const std::string &install_dir, const std::string &version) {
    std::string path = UninstallEntryPath(install_dir);
    if (path.empty() || !bv_version_valid(version.c_str())) return;
    // An installation of an earlier version has its entry under the old name: it is written anew.
    if (!IsRegularFile(path)) {
        if (!old_uninstall_entry(install_dir).empty()) RegisterUninstall(install_dir, version, nullptr);
        return;
    }
    char *text = bv_fs_load(path.c_str(), BV_FS_MAX_RECORD, nullptr);
    if (!text) return;
    std::string out;
    const char *p = text;
    while (*p) {
        const char *end = std::strchr(p, '\n');
        std::string line(p, end ? static_cast<size_t>(end - p) : std::strlen(p));
        if (line.rfind("X-BV-DisplayVersion=", 0) == 0) line = "X-BV-DisplayVersion=" + version;
        out += line + "\n";
        if (!end) break;
        p = end + 1;
    }
    std::free(text);
    save_entry(path, out);
}

void UnregisterUninstall(const std::string &install_dir) {
    std::string path = UninstallEntryPath(install_dir);
    if (!path.empty()) bv_fs_remove(path.c_str());
    std::string old = old_uninstall_entry(install_dir);
    if (!old.empty()) bv_fs_remove(old.c_str());
}
