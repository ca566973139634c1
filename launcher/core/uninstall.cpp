#include "launcher/core/uninstall.h"
#include "platform/text/bv_text.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include "launcher/core/install_dir.h"
#include "launcher/core/install_lock.h"
#include "launcher/core/options.h"
#include "launcher/core/process.h"
#include "launcher/core/program_copy.h"
#include "launcher/core/shortcuts.h"
#include "platform/fs/bv_fs.h"
#include "platform/sdlx/sdlx.h"
#include "update/bv_process.h"

namespace {

constexpr uint32_t kWaitMs = 30000;
constexpr const char *kHelperPrefix = "BVUninstall_";

std::string base_name(const std::string &p) {
    size_t cut = p.rfind('/');
    return cut == std::string::npos ? p : p.substr(cut + 1);
}

bool usable_temp_base(const char *v) {
    struct stat st;
    return v && v[0] == '/' && stat(v, &st) == 0 && S_ISDIR(st.st_mode);
}

// The helper's folder must be a private folder of this user: otherwise someone else could change the
// program inside it before it runs.
bool private_folder(const std::string &dir) {
    struct stat st;
    return lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
           (st.st_mode & 077) == 0;
}

void copy_lib(const std::string &from_dir, const std::string &to_dir) {
    std::string src = PathJoin(from_dir, "lib");
    struct stat st;
    if (lstat(src.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
    std::string dst = PathJoin(to_dir, "lib");
    bv_fs_mkdirs(dst.c_str());
    struct ctx {
        std::string dst;
    } c{dst};
    bv_fs_enumerate(
        src.c_str(),
        [](void *user, const char *dirname, const char *name) -> int {
            auto *cx = static_cast<ctx *>(user);
            std::string p = std::string(dirname) + name;
            struct stat s;
            if (lstat(p.c_str(), &s) == 0 && S_ISREG(s.st_mode))
                bv_fs_copy(p.c_str(), PathJoin(cx->dst, name).c_str());
            return BV_FS_ENUM_CONTINUE;
        },
        &c);
}

}  // namespace

std::string MakeHelperFolder(void) {
    const char *base = nullptr;
    for (const char *v : {std::getenv("XDG_RUNTIME_DIR"), std::getenv("TMPDIR")}) {
        if (usable_temp_base(v)) {
            base = v;
            break;
        }
    }
    if (!base) base = "/tmp";
    std::string tmpl = PathJoin(base, std::string(kHelperPrefix) + "XXXXXX");
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back(0);
    if (!mkdtemp(buf.data())) return "";
    std::string dir = buf.data();
    if (!private_folder(dir)) return "";
    return dir;
}

bool InstalledLineUsable(const std::string &line) {
    if (line.empty() || line[0] == '/' || line[0] == '\\') return false;
    return line.find("..") == std::string::npos;
}

bool DeleteListedNoFollow(const std::string &install_dir, const std::string &rel) {
    if (!InstalledLineUsable(rel)) return false;
    int dfd = open(install_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return false;
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= rel.size()) {
        size_t slash = rel.find('/', start);
        std::string part = rel.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty() && part != ".") parts.push_back(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    bool ok = !parts.empty();
    for (size_t i = 0; ok && i + 1 < parts.size(); i++) {
        // Every folder on the way is opened without following a link.
        int next = openat(dfd, parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        close(dfd);
        dfd = next;
        ok = dfd >= 0;
    }
    if (ok) {
        const char *last = parts.back().c_str();
        struct stat st;
        if (fstatat(dfd, last, &st, AT_SYMLINK_NOFOLLOW) != 0)
            ok = false;
        else if (S_ISDIR(st.st_mode))
            ok = unlinkat(dfd, last, AT_REMOVEDIR) == 0;  // only an empty folder goes
        else if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))
            ok = unlinkat(dfd, last, 0) == 0;  // a link goes as a link
        else
            ok = false;
    }
    if (dfd >= 0) close(dfd);
    return ok;
}

bool InSavesFolder(const std::string &rel) {
    size_t p = 0;
    for (;;) {
        const size_t slash = rel.find('/', p);
        const std::string part = rel.substr(p, slash == std::string::npos ? std::string::npos : slash - p);
        if (!part.empty() && part != ".") return part == "saves";
        if (slash == std::string::npos) return false;
        p = slash + 1;
    }
}

namespace {

// The names directly in a folder, sorted.
std::vector<std::string> top_entries(const std::string &folder) {
    std::vector<std::string> names;
    bv_fs_enumerate(
        folder.c_str(),
        [](void *user, const char *, const char *name) -> int {
            static_cast<std::vector<std::string> *>(user)->push_back(name);
            return BV_FS_ENUM_CONTINUE;
        },
        &names);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::vector<std::string> RemoveInstallation(const std::string &folder, bool delete_saves,
                                            bool desktop_entries) {
    const std::vector<std::string> before = top_entries(folder);
    // In byte order, as the list file keeps them: a folder's name before the names inside it.
    std::set<std::string> listed;
    for (const std::string &line : ReadInstalledList(folder))
        if (InstalledLineUsable(line) && !InSavesFolder(line)) listed.insert(line);
    // A repair stopped part-way names in its marker what it was writing: only the program's own names.
    for (const std::string &line : StoppedInstallNames(folder))
        if (ProgramFileName(line)) listed.insert(line);
    // What an uninstall stopped before this one was removing.
    for (const std::string &line : StoppedUninstallNames(folder))
        if (InstalledLineUsable(line) && !InSavesFolder(line)) listed.insert(line);

    const std::string marker = PathJoin(folder, BV_UNINSTALL_MARKER);
    std::string text = kUninstallMarkerHead;
    for (const std::string &rel : listed) text += rel + "\n";
    if (bv_fs_save(marker.c_str(), text.data(), text.size()) != 1) {
        // The uninstall goes on (it frees the room a full disk lacks); stopped now, it could not be
        // finished by a run of its own.
        const std::string cause = std::strerror(errno ? errno : EIO);
        std::fprintf(stderr, "[desinstalar] %s%s (%s)\n", L("no se pudo escribir ", "could not write "),
                     bv_text_shown(marker).c_str(), cause.c_str());
    }
    if (desktop_entries) {
        RemoveShortcuts(folder);
        UnregisterUninstall(folder);
    }
    for (const std::string &rel : listed) {
        DeleteListedNoFollow(folder, rel);
        // The copy of a file that a stopped install or update left half done.
        DeleteListedNoFollow(folder, rel + ".new");
    }
    bv_fs_remove(PathJoin(folder, "version.json").c_str());
    // The marker of a stopped install and the temporary files of the install's own records.
    bv_fs_remove(PathJoin(folder, BV_INSTALL_MARKER).c_str());
    for (const char *temp : {BV_INSTALL_MARKER ".new.", "version.json.new."}) RemoveStaleTemps(folder, temp);
    // lib holds the bundled libraries; like LICENSES it goes whole once its listed files are gone.
    for (const char *d :
         {"datos", "datos_importando", "datos_anterior", "packs", "update", "LICENSES", "lib"})
        bv_fs_remove_tree(PathJoin(folder, d).c_str());
    if (delete_saves) bv_fs_remove_tree(PathJoin(folder, "saves").c_str());
    // The uninstall is done: its marker goes last, with what a write of it stopped left.
    struct stat st;
    if (lstat(marker.c_str(), &st) == 0 && S_ISREG(st.st_mode)) bv_fs_remove(marker.c_str());
    const std::string temp = marker + ".new";
    if (lstat(temp.c_str(), &st) == 0 && S_ISREG(st.st_mode)) bv_fs_remove(temp.c_str());

    const std::vector<std::string> after = top_entries(folder);
    std::vector<std::string> removed;
    for (const std::string &n : before)
        if (n != BV_UNINSTALL_MARKER && !std::binary_search(after.begin(), after.end(), n))
            removed.push_back(n);
    return removed;
}

std::string StoppedUninstallNote(const std::vector<std::string> &removed) {
    std::string names;
    for (const std::string &n : removed) names += (names.empty() ? "" : ", ") + bv_text_shown(n);
    if (names.empty()) names = L("nada más", "nothing more");
    return std::string(L("Se ha terminado una desinstalación que se detuvo a medias; se ha quitado: ",
                         "An uninstall that stopped part-way was finished; removed: ")) +
           names + ".";
}

std::string UninstallReport(const std::string &folder, const std::string &link_target, bool delete_saves) {
    std::string place = link_target.empty() ? folder : link_target;
    struct stat st;
    // The report goes to the log and into a box: the paths in it are shown escaped.
    const std::string shown_place = bv_text_shown(place), shown_target = bv_text_shown(link_target);
    bool folder_left = lstat(folder.c_str(), &st) == 0;
    bool saves_left = folder_left && lstat(PathJoin(place, "saves").c_str(), &st) == 0;
    std::string r = L("Brimvale HD Remaster se ha desinstalado.", "Brimvale HD Remaster was uninstalled.");
    if (saves_left)
        return r + L(" Se han dejado tus partidas en:\n", " Your saves were kept in:\n") + shown_place;
    if (delete_saves) r += L(" Se han borrado tus partidas.", " Your saves were deleted.");
    if (folder_left)
        return r + L(" Han quedado ficheros tuyos en:\n", " Files of yours were left in:\n") + shown_place;
    if (!link_target.empty())
        r += std::string(
                 L(" La carpeta de instalación era un enlace a ", " The install folder was a link to ")) +
             shown_target +
             L(": se han quitado el enlace y la carpeta.", ": the link and the folder were removed.");
    return r;
}

bool StartUninstall(const std::string &install_dir, bool delete_saves, std::string *err) {
    // The helper takes the lock in its turn, once this launcher has ended.
    InstallLock lock(install_dir);
    if (lock.Busy() || lock.Refused()) {
        if (err) *err = lock.Refused() ? lock.Refusal() : lock.BusyText();
        return false;
    }
    std::string dir = MakeHelperFolder();
    std::string self = ExePath();
    std::string copy = dir.empty() ? "" : PathJoin(dir, base_name(self));
    if (dir.empty() || self.empty() || !bv_fs_copy(self.c_str(), copy.c_str())) {
        if (!dir.empty()) bv_fs_remove_tree(dir.c_str());
        if (err) *err = L("no se pudo preparar el desinstalador", "could not prepare the uninstaller");
        return false;
    }
    // The bundled libraries the copy loads from its own folder.
    copy_lib(ExeDir(), dir);
    std::vector<std::string> args = {"--desinstalar-ahora", "--carpeta", install_dir, "--pid",
                                     std::to_string(bv_current_pid())};
    if (delete_saves) args.push_back("--borrar-partidas");
    if (g_opt.prueba) args.push_back("--prueba");
    if (!LaunchDetached(copy, args, dir)) {
        bv_fs_remove_tree(dir.c_str());
        if (err) *err = L("no se pudo lanzar el desinstalador", "could not start the uninstaller");
        return false;
    }
    return true;
}

int RunUninstallHelper(int argc, char **argv) {
    uint32_t pid = 0;
    bool delete_saves = false;
    std::string folder;
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        if (a == "--pid" && i + 1 < argc)
            pid = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--borrar-partidas")
            delete_saves = true;
        else if (a == "--carpeta" && i + 1 < argc)
            folder = argv[++i];
    }
    if (folder.empty() || !(IsInstalledDir(folder) || IsStoppedUninstall(folder))) return 2;
    const bool stopped = IsStoppedUninstall(folder);
    // Captured before anything is deleted: the helper removes its own folder last.
    std::string self_dir = ExeDir();
    std::string target;
    if (char *real = realpath(folder.c_str(), nullptr)) {
        target = real;
        std::free(real);
    }
    if (pid != 0) WaitProcessExit(pid, kWaitMs);
    // The game still running from the installation ends first, as for an update.
    if (IsGameRunning(folder)) {
        std::fprintf(stderr, "[desinstalar] %s\n",
                     L("el juego sigue abierto desde esta instalación: se espera a que termine",
                       "the game is still running from this installation: waiting for it to end"));
        if (!WaitForGame(folder, L("Cierra Brimvale para terminar la desinstalación.",
                                   "Close Brimvale to finish uninstalling."))) {
            const std::string said =
                std::string(L("No se ha desinstalado nada: el juego sigue abierto desde ",
                              "Nothing was uninstalled: the game is still running from ")) +
                bv_text_shown(folder);
            std::fprintf(stderr, "[desinstalar] %s\n", said.c_str());
            if (!g_opt.prueba)
                sdlx_ShowSimpleMessageBox(SDLX_MESSAGEBOX_WARNING, BV_BOX_TITLE, said.c_str(), nullptr);
            return 3;
        }
    }
    // An install or update of another launcher on this installation ends first.
    InstallLock lock(folder, "[desinstalar] ");
    lock.Wait("[desinstalar] ", 500);
    if (lock.Refused()) {
        std::fprintf(stderr, "[desinstalar] %s\n", bv_text_shown(lock.Refusal()).c_str());
        if (!g_opt.prueba)
            sdlx_ShowSimpleMessageBox(SDLX_MESSAGEBOX_WARNING, BV_BOX_TITLE,
                                      bv_text_shown(lock.Refusal()).c_str(), nullptr);
        return 3;
    }

    const std::vector<std::string> removed = RemoveInstallation(folder, delete_saves, true);
    // An install folder that is a link: its contents went through the link; the emptied folder it
    // names goes, then the link.
    struct stat st;
    bool linked = lstat(folder.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    if (linked) {
        if (!target.empty() && (rmdir(target.c_str()) == 0 || errno == ENOENT)) unlink(folder.c_str());
    } else {
        rmdir(folder.c_str());
    }
    const std::string report = UninstallReport(folder, linked ? target : "", delete_saves);
    std::string shown = report;
    if (stopped) {
        // A run that finishes another one says what that one had left.
        const std::string note = StoppedUninstallNote(removed);
        std::fprintf(stderr, "[desinstalar] %s\n", note.c_str());
        shown = note + "\n" + report;
    }
    // The report goes to the log whether or not the box can show.
    std::fprintf(stderr, "[desinstalar] %s\n", report.c_str());
    if (!g_opt.prueba)
        sdlx_ShowSimpleMessageBox(SDLX_MESSAGEBOX_INFORMATION, BV_BOX_TITLE, shown.c_str(), nullptr);

    // A running program may remove its own file here, so the helper's folder goes last, and only a
    // private helper folder of this user.
    if (base_name(self_dir).rfind(kHelperPrefix, 0) == 0 && private_folder(self_dir))
        bv_fs_remove_tree(self_dir.c_str());
    return 0;
}
