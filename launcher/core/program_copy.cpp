#include "launcher/core/program_copy.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "launcher/core/install_dir.h"
#include "launcher/core/options.h"
#include "launcher/core/uninstall.h"
#include "platform/fs/bv_fs.h"
#include "platform/text/bv_text.h"
#include "update/bv_download.h"

namespace {

// Deeper LICENSES trees than this are not walked further.
constexpr int kMaxLicenseDepth = 32;

std::string lower_ascii(const std::string &s) {
    std::string out = s;
    for (char &c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool top_level_match(const std::string &name) {
    std::string n = lower_ascii(name);
    return n == "bvlauncher" || n == "brimvale" || n == "icon.png" || n == "leeme.txt" || n == "readme.txt";
}

// The names in a folder, sorted; false in *ok when it cannot be opened or read to its end (errno then
// tells why).
std::vector<std::string> sorted_children(const std::string &dir, bool *ok) {
    std::vector<std::string> names;
    DIR *d = opendir(dir.c_str());
    *ok = d != nullptr;
    if (!d) return names;
    for (;;) {
        errno = 0;
        struct dirent *e = readdir(d);
        if (!e) {
            *ok = errno == 0;
            break;
        }
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        names.emplace_back(e->d_name);
    }
    const int err = errno;
    closedir(d);
    errno = err;
    std::sort(names.begin(), names.end());
    return names;
}

// The folder that could not be listed, with its cause, for the failure's text.
std::string unlisted(const std::string &dir) {
    return dir + ": " + std::strerror(errno ? errno : EIO);
}

// Regular files below a folder, entered without following links. A folder that cannot be listed is
// named in *problem (the first one met).
void walk_regular(const std::string &dir, const std::string &rel, int depth,
                  std::vector<std::pair<std::string, std::string>> *out, std::string *problem) {
    if (depth > kMaxLicenseDepth) return;
    bool ok = false;
    const std::vector<std::string> names = sorted_children(dir, &ok);
    if (!ok && problem->empty()) *problem = unlisted(dir);
    for (const std::string &n : names) {
        std::string p = PathJoin(dir, n);
        struct stat st;
        if (lstat(p.c_str(), &st) != 0) continue;
        if (S_ISREG(st.st_mode))
            out->emplace_back(p, rel + "/" + n);
        else if (S_ISDIR(st.st_mode))
            walk_regular(p, rel + "/" + n, depth + 1, out, problem);
    }
}

bool same_folder(const std::string &a, const std::string &b) {
    struct stat sa, sb;
    if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string parent_of(const std::string &path) {
    size_t cut = path.rfind('/');
    return cut == std::string::npos ? "" : path.substr(0, cut);
}

// Copies one program file through "<to>.new" and a rename, keeping its permission bits. Unlike the
// file layer's copy it does not flush each file to disk (as cp does not): a flush per file made an
// install of a few thousand files several times slower, and an interrupted install is simply run again.
bool copy_program_file(const std::string &from, const std::string &to) {
    int in = bv_fs_open_regular(from.c_str());
    if (in < 0) return false;
    struct stat st;
    if (fstat(in, &st) != 0) {
        close(in);
        return false;
    }
    std::string tmp = to + ".new";
    if (unlink(tmp.c_str()) != 0 && errno != ENOENT) {
        close(in);
        return false;
    }
    int out = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
        close(in);
        return false;
    }
    bool ok = true;
    for (;;) {
        ssize_t n = copy_file_range(in, nullptr, out, nullptr, 1u << 30, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
            // Not possible between these files: plain reads and writes from where it stopped.
            char buf[1 << 16];
            for (;;) {
                ssize_t r = read(in, buf, sizeof buf);
                if (r < 0 && errno == EINTR) continue;
                if (r <= 0) {
                    ok = r == 0;
                    break;
                }
                for (ssize_t w = 0; w < r;) {
                    ssize_t k = write(out, buf + w, static_cast<size_t>(r - w));
                    if (k < 0 && errno == EINTR) continue;
                    if (k <= 0) {
                        ok = false;
                        break;
                    }
                    w += k;
                }
                if (!ok) break;
            }
            break;
        }
        if (n < 0) ok = false;
        if (n <= 0) break;
    }
    int e = ok ? 0 : errno;
    close(in);
    if (ok && fchmod(out, st.st_mode & 0777) != 0) ok = false, e = errno;
    if (close(out) != 0 && ok) ok = false, e = errno;
    if (ok && rename(tmp.c_str(), to.c_str()) != 0) ok = false, e = errno;
    if (!ok) {
        unlink(tmp.c_str());
        errno = e;
    }
    return ok;
}

// What one run of the copy made, so that a run that fails leaves nothing of its own behind: the files
// it created (a file it replaced keeps its new bytes) and the folders it made, the install folder and
// any parent of it included.
struct made_by_run {
    std::vector<std::string> files;
    std::vector<std::string> folders;  // in the order made: parents first
    // Makes the folder and its missing parents, noting each one that was missing. 0, or the errno of
    // the failure.
    int mkdirs(const std::string &dir) {
        std::vector<std::string> missing;
        for (std::string d = dir; !d.empty() && !bv_fs_exists(d.c_str()); d = parent_of(d))
            missing.push_back(d);
        errno = 0;
        const int e = bv_fs_mkdirs(dir.c_str()) == 1 ? 0 : (errno ? errno : EIO);
        for (auto it = missing.rbegin(); it != missing.rend(); ++it)
            if (bv_fs_is_dir(it->c_str())) folders.push_back(*it);
        return e;
    }
    void undo() const {
        for (const std::string &f : files) bv_fs_remove(f.c_str());
        for (auto it = folders.rbegin(); it != folders.rend(); ++it) bv_fs_remove(it->c_str());
    }
};

}  // namespace

bool (*ProgramCopyFile)(const std::string &from, const std::string &to) = copy_program_file;

std::vector<std::pair<std::string, std::string>> ProgramCopyList(const std::string &setup_dir) {
    std::string problem;
    return ProgramCopyList(setup_dir, &problem);
}

std::vector<std::pair<std::string, std::string>> ProgramCopyList(const std::string &setup_dir,
                                                                 std::string *problem) {
    std::vector<std::pair<std::string, std::string>> list;
    problem->clear();
    bool ok = false;
    // Files beside the launcher count by what they are, also through a link (a link is copied as the
    // file it names); folders below are entered only when they are real folders.
    const std::vector<std::string> top = sorted_children(setup_dir, &ok);
    if (!ok) *problem = unlisted(setup_dir);
    for (const std::string &n : top) {
        std::string p = PathJoin(setup_dir, n);
        if (top_level_match(n) && IsRegularFile(p)) list.emplace_back(p, n);
    }
    for (const char *sub : {"lib", "LICENSES"}) {
        std::string d = PathJoin(setup_dir, sub);
        struct stat st;
        // A link in place of the folder is not followed (it could lead anywhere, up to the root).
        if (lstat(d.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
        if (std::strcmp(sub, "lib") == 0) {
            // The bundled libraries sit directly in lib/.
            const std::vector<std::string> libs = sorted_children(d, &ok);
            if (!ok && problem->empty()) *problem = unlisted(d);
            for (const std::string &n : libs) {
                std::string p = PathJoin(d, n);
                if (IsRegularFile(p)) list.emplace_back(p, std::string("lib/") + n);
            }
        } else {
            walk_regular(d, sub, 0, &list, problem);
        }
    }
    return list;
}

bool ProgramFileName(const std::string &rel) {
    if (!RelPathUsable(rel)) return false;
    const size_t slash = rel.find('/');
    if (slash == std::string::npos) return top_level_match(rel);
    const std::string first = rel.substr(0, slash);
    if (first == "lib") return rel.find('/', slash + 1) == std::string::npos;
    return first == "LICENSES";
}

std::vector<std::string> ReadInstalledList(const std::string &install_dir) {
    std::vector<std::string> lines;
    char *text = bv_fs_load(PathJoin(install_dir, "update/instalados.txt").c_str(), BV_FS_MAX_TEXT, nullptr);
    if (!text) return lines;
    const char *p = text;
    while (*p) {
        const char *end = std::strchr(p, '\n');
        size_t n = end ? static_cast<size_t>(end - p) : std::strlen(p);
        std::string line(p, n);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
        if (!end) break;
        p = end + 1;
    }
    std::free(text);
    return lines;
}

bool MergeInstalledList(const std::string &install_dir, const std::vector<std::string> &names) {
    std::set<std::string> all;
    for (const std::string &s : ReadInstalledList(install_dir)) all.insert(s);
    for (const std::string &s : names)
        if (!s.empty()) all.insert(s);
    std::string text;
    for (const std::string &s : all) text += s + "\n";
    std::string dir = PathJoin(install_dir, "update");
    bv_fs_mkdirs(dir.c_str());
    return bv_fs_save(PathJoin(dir, "instalados.txt").c_str(), text.data(), text.size()) == 1;
}

bool CopyProgramFiles(const std::string &install_dir, BvTask *task) {
    return CopyProgramFilesFrom(ExeDir(), install_dir, task);
}

bool CopyProgramFilesFrom(const std::string &setup_dir, const std::string &install_dir, BvTask *task) {
    // What an uninstall stopped part-way left goes first (the saves stay), so the install starts from
    // the same folder an uninstall run again would leave. Not when the setup runs from that folder:
    // its own files are there.
    if (IsStoppedUninstall(install_dir) && !same_folder(setup_dir, install_dir)) {
        const std::string note = StoppedUninstallNote(RemoveInstallation(install_dir, false, false));
        std::fprintf(stderr, "[launcher] %s: %s\n", bv_text_shown(install_dir).c_str(), note.c_str());
    }
    made_by_run made;
    if (int e = made.mkdirs(install_dir)) {
        // The parents it made on the way go too.
        made.undo();
        std::string msg = std::string(L("no se puede crear la carpeta de instalación",
                                        "cannot create the install folder")) +
                          ": " + std::strerror(e);
        bv_task_fail(task, msg.c_str());
        return false;
    }
    if (!IsRegularFile(PathJoin(setup_dir, BV_GAME_EXE))) {
        made.undo();
        bv_task_fail(task, L("falta brimvale junto al asistente (descomprime todo el paquete)",
                             "brimvale is missing next to the setup (unpack the whole package)"));
        return false;
    }
    std::string unreadable;
    std::vector<std::pair<std::string, std::string>> list = ProgramCopyList(setup_dir, &unreadable);
    if (!unreadable.empty()) {
        // An install from a part of the setup would leave a folder without its program.
        made.undo();
        const std::string msg = std::string(L("no se pueden leer los ficheros del asistente en ",
                                              "the setup's files cannot be read in ")) +
                                unreadable;
        bv_task_fail(task, msg.c_str());
        return false;
    }
    int64_t total = 0;
    std::vector<int64_t> sizes;
    for (const auto &e : list) {
        int64_t s = bv_fs_size(e.first.c_str());
        sizes.push_back(s < 0 ? 0 : s);
        total += sizes.back();
    }
    // Nothing is written through a folder of the installation that is a link (a repair over an
    // installation whose lib leads elsewhere): it is refused before the first file is copied.
    std::set<std::string> folders = {"saves", "packs", "update"};
    for (const auto &e : list)
        for (std::string d = parent_of(e.second); !d.empty(); d = parent_of(d)) folders.insert(d);
    // In byte order a folder comes before the folders inside it, so the message names the link itself.
    for (const std::string &rel : folders) {
        if (NoLinkOnTheWay(install_dir, rel + "/x")) continue;
        std::string msg =
            PathJoin(install_dir, rel) + L(" es un enlace o no se puede abrir: no se instala a través de él",
                                           " is a link or cannot be opened: nothing is installed through it");
        made.undo();
        bv_task_fail(task, msg.c_str());
        return false;
    }
    bool same = same_folder(setup_dir, install_dir);
    if (!same) {
        // The room the copy takes at its fullest: what the files add over those they replace, and the
        // largest file replaced, whose old and new bytes are both on the disk until its rename.
        int64_t need = 0, overlap = 0;
        for (size_t i = 0; i < list.size(); i++) {
            int64_t old = bv_fs_size(PathJoin(install_dir, list[i].second).c_str());
            if (old < 0) old = 0;
            need += sizes[i] > old ? sizes[i] - old : 0;
            overlap = std::max(overlap, std::min(sizes[i], old));
        }
        need += overlap;
        const int64_t room = bv_fs_free_bytes(install_dir.c_str());
        if (room >= 0 && room < need) {
            made.undo();
            std::string msg = std::string(L("no hay sitio en el disco: la instalación necesita ",
                                            "no room on the disk: the installation needs ")) +
                              bv_megabytes(need, true) + L(" libres en ", " free in ") + install_dir +
                              L(" y hay ", ", and ") + bv_megabytes(room, false) + L(" libres", " are free");
            bv_task_fail(task, msg.c_str());
            return false;
        }
    }
    // The marker goes in first, naming every file this run writes and those a stopped run before it
    // was writing: a run stopped from here on leaves a folder that the next one recognises as its own
    // and finishes, and whose files all end up listed for the uninstall.
    const std::string marker = PathJoin(install_dir, BV_INSTALL_MARKER);
    // Only the names this install writes count: a marker edited by hand (or damaged) names nothing
    // else into the list the uninstall deletes from.
    std::vector<std::string> earlier;
    for (const std::string &n : StoppedInstallNames(install_dir))
        if (ProgramFileName(n)) earlier.push_back(n);
    std::set<std::string> marked(earlier.begin(), earlier.end());
    for (const auto &e : list) marked.insert(e.second);
    std::string marker_text = kInstallMarkerHead;
    for (const std::string &n : marked) marker_text += n + "\n";
    const bool marker_there = bv_fs_exists(marker.c_str());
    if (bv_fs_save(marker.c_str(), marker_text.data(), marker_text.size()) != 1) {
        std::string msg =
            std::string(L("no se pudo escribir ", "could not write ")) + marker + ": " + std::strerror(errno);
        made.undo();
        bv_task_fail(task, msg.c_str());
        return false;
    }
    if (!marker_there) made.files.push_back(marker);
    RemoveStaleTemps(install_dir, BV_INSTALL_MARKER ".new.");
    // A copy the stopped run left half done ("<name>.new") goes; those of this run's files go with
    // their copy.
    for (const std::string &n : earlier)
        if (std::find_if(list.begin(), list.end(), [&](const auto &e) { return e.second == n; }) ==
            list.end())
            DeleteListedNoFollow(install_dir, n + ".new");
    bv_task_set(task, 0, total);
    bv_task_phase(task, L("Copiando el programa", "Copying the program"));
    std::vector<std::string> names;
    std::string made_parent;
    for (size_t i = 0; i < list.size(); i++) {
        const std::string &name = list[i].second;
        names.push_back(name);
        if (!same) {
            std::string dest = PathJoin(install_dir, name);
            std::string parent = parent_of(dest);
            if (parent != made_parent) {
                made.mkdirs(parent);
                made_parent = parent;
            }
            const bool existed = bv_fs_exists(dest.c_str());
            if (!ProgramCopyFile(list[i].first, dest)) {
                const int e = errno;
                std::string msg = std::string(L("no se pudo copiar ", "could not copy ")) + name;
                if (e == ENOSPC || e == EDQUOT)
                    msg += L(": no hay sitio en el disco (se ha quitado lo copiado)",
                             ": no room on the disk (what was copied has been removed)");
                else if (e == EFBIG)
                    msg += L(": el fichero pasaría del límite de tamaño de los ficheros (se ha quitado lo "
                             "copiado)",
                             ": the file would pass the size limit for files (what was copied has been "
                             "removed)");
                made.undo();
                bv_task_fail(task, msg.c_str());
                return false;
            }
            if (!existed) made.files.push_back(dest);
        }
        bv_task_add(task, sizes[i]);
    }
    for (const char *d : {"saves", "packs", "update"}) made.mkdirs(PathJoin(install_dir, d));
    // The files a stopped run wrote are listed too, so that the uninstall finds them.
    names.insert(names.end(), earlier.begin(), earlier.end());
    Installed inst;
    ReadVersionJson(install_dir, &inst);
    inst.game = BV_GAME_VERSION;
    if (!HasPack(install_dir)) inst.pack = -1;
    const std::string list_file = PathJoin(install_dir, "update/instalados.txt");
    const char *unwritten = nullptr;
    const bool list_there = bv_fs_exists(list_file.c_str());
    if (!MergeInstalledList(install_dir, names))
        unwritten = "update/instalados.txt";
    else if (!list_there)
        made.files.push_back(list_file);
    if (!unwritten && !WriteVersionJson(install_dir, inst)) unwritten = "version.json";
    if (unwritten) {
        std::string msg = std::string(L("no se pudo escribir ", "could not write ")) +
                          PathJoin(install_dir, unwritten) + ": " + std::strerror(errno);
        made.undo();
        bv_task_fail(task, msg.c_str());
        return false;
    }
    // The install is complete: no longer a stopped one (nor a stopped uninstall).
    bv_fs_remove(marker.c_str());
    if (IsStoppedUninstall(install_dir)) bv_fs_remove(PathJoin(install_dir, BV_UNINSTALL_MARKER).c_str());
    return true;
}
