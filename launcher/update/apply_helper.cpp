// The apply-update helper: run from the launcher's copy in update/aplicar, it waits for the program
// that started it and for the game, replaces the program files with the new build's while keeping a
// journal and a backup of every replaced file, records the new version, puts the old files back on
// any failure, and starts the installed launcher again.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "launcher/core/install_dir.h"
#include "launcher/core/install_lock.h"
#include "platform/text/bv_text.h"
#include "launcher/core/options.h"
#include "launcher/core/process.h"
#include "launcher/core/program_copy.h"
#include "launcher/core/shortcuts.h"
#include "launcher/update/apply_internal.h"
#include "launcher/update/update_ops.h"
#include "platform/fs/bv_fs.h"
#include "platform/sdlx/sdlx.h"
#include "update/bv_net.h"

namespace {

FILE *g_log = nullptr;
constexpr int kMaxDepth = 64;

struct HelperArgs {
    uint32_t pid = 0;
    std::string origen, carpeta, version;
    bool esperar = false;
};

HelperArgs read_args(int argc, char **argv) {
    HelperArgs a;
    for (int i = 1; i < argc; i++) {
        std::string s = argv[i];
        bool has = i + 1 < argc;
        if (s == "--esperar") {
            a.esperar = true;
        } else if (s == "--pid" || s == "--origen" || s == "--carpeta" || s == "--version") {
            if (!has) continue;
            std::string v = argv[++i];
            if (s == "--pid")
                a.pid = static_cast<uint32_t>(std::strtoul(v.c_str(), nullptr, 10));
            else if (s == "--origen")
                a.origen = v;
            else if (s == "--carpeta")
                a.carpeta = v;
            else
                a.version = v;
        }
    }
    return a;
}

// The package's files, in sorted walk order, and the room their copies take (in whole blocks of
// 4 KiB) added to *bytes. False, with the offending path in bad, when the new root holds anything but
// folders and regular files (a link, a fifo, a device, a socket).
bool collect(int dir, const std::string &prefix, int depth, std::vector<std::string> *files, int64_t *bytes,
             std::string *bad) {
    if (depth > kMaxDepth) {
        *bad = prefix;
        return false;
    }
    int dup = fcntl(dir, F_DUPFD_CLOEXEC, 0);
    DIR *d = dup < 0 ? nullptr : fdopendir(dup);
    if (!d) {
        if (dup >= 0) close(dup);
        *bad = prefix;
        return false;
    }
    std::vector<std::string> names;
    while (struct dirent *e = readdir(d))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            names.emplace_back(e->d_name);
    closedir(d);
    std::sort(names.begin(), names.end());
    for (const std::string &n : names) {
        std::string rel = prefix.empty() ? n : prefix + "/" + n;
        struct stat st;
        if (fstatat(dir, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            *bad = rel;
            return false;
        }
        if (S_ISDIR(st.st_mode)) {
            int sub = openat(dir, n.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub < 0) {
                *bad = rel;
                return false;
            }
            bool ok = collect(sub, rel, depth + 1, files, bytes, bad);
            close(sub);
            if (!ok) return false;
        } else if (S_ISREG(st.st_mode)) {
            if (!RelPathUsable(rel)) {
                *bad = rel;
                return false;
            }
            if (!Protected(rel)) {
                files->push_back(rel);
                *bytes += (static_cast<int64_t>(st.st_size) + 4095) / 4096 * 4096;
            }
        } else {
            *bad = rel;
            return false;
        }
    }
    return true;
}

void pause_ms(uint32_t ms) {
    usleep(ms * 1000u);
}

// Test builds stop the helper dead at a chosen point (BV_TEST_APLICAR_PARAR: the number of files
// replaced, "todo" once every file is in place, "ok" after the journal's end mark), to show what the
// next start makes of an interrupted run.
void test_stop(const char *point, size_t replaced) {
#ifdef BV_TEST_BUILD
    const char *s = std::getenv("BV_TEST_APLICAR_PARAR");
    if (!s) return;
    bool hit = point ? std::strcmp(s, point) == 0
                     : (s[0] >= '0' && s[0] <= '9' && std::strtoul(s, nullptr, 10) == replaced);
    if (hit) kill(getpid(), SIGKILL);
#else
    (void)point;
    (void)replaced;
#endif
}

// Test builds play a disk with little room (BV_TEST_LIBRE_BYTES: the free bytes every folder has).
void test_free_bytes(void) {
#ifdef BV_TEST_BUILD
    static int64_t free_bytes = -1;
    const char *s = std::getenv("BV_TEST_LIBRE_BYTES");
    if (!s) return;
    free_bytes = std::strtoll(s, nullptr, 10);
    bv_fs_free_bytes_hook = [](const char *) { return free_bytes; };
#endif
}

// The cause of a failed file operation that a player can act on, after its path. A full disk also
// notes the path in *full, for the sizes the run's end adds.
std::string with_cause(const std::string &what, int err, std::string *full) {
    if (err == ENOSPC || err == EDQUOT) {
        *full = what;
        return what + ": sin sitio en el disco";
    }
    return what;
}

// The cause of a failed write as the log gives it, and as the player's text does.
std::string cause_logged(int err) {
    return err == ENOSPC || err == EDQUOT ? std::string("sin sitio en el disco") : std::strerror(err);
}

std::string cause_shown(int err) {
    return err == ENOSPC || err == EDQUOT ? std::string(L("no hay sitio en el disco", "no room on the disk"))
                                          : std::strerror(err);
}

std::string pid_text(long pid) {
    return pid > 0 ? " (pid " + std::to_string(pid) + ")" : std::string();
}

// The update folder's lock, held for the whole run; while another helper (or a launcher's start-up
// clean-up) holds it, this one says so and waits. -1 when the folder cannot be locked: said, and the
// run goes on without it.
int take_update_lock(const std::string &folder, uint32_t pause) {
    long holder = 0;
    int lock = LockUpdateFolder(folder, &holder);
    if (lock == -2) {
        Log("se espera a otro lanzador que aplica una actualizacion a esta instalacion" + pid_text(holder));
        while ((lock = LockUpdateFolder(folder)) == -2) pause_ms(pause);
    }
    if (lock == -1) {
        const std::string cause = std::strerror(errno);
        Log("no se puede tomar el cerrojo de " + PathJoin(folder, "update") + " (" + cause +
            "): se sigue sin el");
    }
    return lock;
}

// Steps 9 and 11: every package file replaced with a backup and a journal line first, then the
// records. False with the error text when a file could not be backed up or replaced; *full names the
// one whose write found the disk full.
bool replace_all(int inst, int root, const std::vector<std::string> &files, const HelperArgs &a, int journal,
                 std::string *error, std::string *full) {
    int backup = -1;
    {
        std::string leaf;
        backup = OpenParentNoFollow(inst, std::string(kBackupDir) + "/x", true, &leaf);
    }
    if (backup < 0) {
        *error = "backup";
        return false;
    }
    // First every installed file that will change is backed up and the whole journal is written and
    // flushed once; then the files are replaced. A rollback of a line whose file was not replaced yet
    // changes nothing, so the journal may run ahead of the replacing.
    std::set<std::string> made, backup_dirs;
    auto guard = [&](const std::string &rel) -> bool {
        int state = TargetState(inst, rel);
        if (state == 1) {
            errno = 0;
            if (!BackupFile(inst, backup, rel) || !JournalAdd(journal, "B " + rel, false)) {
                *error = with_cause("backup " + rel, errno, full);
                return false;
            }
            size_t cut = rel.rfind('/');
            backup_dirs.insert(cut == std::string::npos ? "" : rel.substr(0, cut));
        } else {
            // Folders the copy is about to make go into the journal first, so a rollback removes them.
            size_t cut = 0;
            while ((cut = rel.find('/', cut)) != std::string::npos) {
                std::string dir = rel.substr(0, cut++);
                if (made.count(dir) || TargetState(inst, dir) != 0) continue;
                made.insert(dir);
                if (!JournalAdd(journal, "D " + dir, false)) {
                    *error = rel;
                    return false;
                }
            }
            if (!JournalAdd(journal, "N " + rel, false)) {
                *error = rel;
                return false;
            }
        }
        return true;
    };
    bool ok = true;
    for (const std::string &rel : files)
        if (!(ok = guard(rel))) break;
    // The records are in the journal too, so an interrupted run gets its old ones back.
    if (ok) ok = guard("version.json") && guard("update/instalados.txt");
    if (ok && !JournalSync(journal, backup, backup_dirs)) {
        *error = "backup";
        ok = false;
    }
    size_t replaced = 0;
    for (size_t i = 0; ok && i < files.size(); i++) {
        test_stop(nullptr, replaced);
        if (!CopyWithRetry(root, inst, files[i], true)) {
            *error = with_cause(files[i], errno, full);
            ok = false;
            break;
        }
        replaced++;
    }
    if (ok) {
        test_stop("todo", replaced);
        Installed in;
        ReadVersionJson(a.carpeta, &in);
        in.game = a.version;
        errno = 0;
        if (!WriteVersionJson(a.carpeta, in)) {
            *error = with_cause("version.json", errno, full);
            ok = false;
        }
    }
    errno = 0;
    if (ok && !MergeInstalledList(a.carpeta, files)) {
        *error = with_cause("update/instalados.txt", errno, full);
        ok = false;
    }
    close(backup);
    return ok;
}

}  // namespace

void LogOpenFor(const std::string &install_dir) {
    if (g_log) return;
    std::string update = PathJoin(install_dir, "update");
    bv_fs_mkdirs(update.c_str());
    int fd = open(PathJoin(update, "update.log").c_str(),
                  O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
        g_log = fdopen(fd, "a");
        if (!g_log) close(fd);
    }
}

void Log(const std::string &text) {
    std::fprintf(stderr, "[aplicar] %s\n", bv_text_shown(text).c_str());
    if (g_log) {
        std::fputs(bv_text_shown(text).c_str(), g_log);
        std::fputc('\n', g_log);
        std::fflush(g_log);
    }
}

int RunApplyHelper(int argc, char **argv) {
    HelperArgs a = read_args(argc, argv);
    if (a.origen.empty() || a.carpeta.empty() || a.version.empty() || !IsInstalledDir(a.carpeta)) return 2;
    bv_fs_mkdirs(PathJoin(a.carpeta, "update").c_str());
    LogOpenFor(a.carpeta);
    Log("== " + a.version + ": " + a.origen + " -> " + a.carpeta);
    uint32_t pause = HelperPauseMs();
    // Held until the launcher is started again: a launcher started meanwhile leaves the update folder
    // alone, and another helper on this installation waits for this one.
    int lock = take_update_lock(a.carpeta, pause);

    WaitProcessExit(a.pid, a.esperar ? 2147483647u : 120u * pause);
    if (!WaitForGame(a.carpeta, L("Cierra Brimvale para terminar la actualización.",
                                  "Close Brimvale to finish the update."))) {
        Log("cancelada: el juego sigue abierto");
        if (lock >= 0) close(lock);
        return 3;
    }
    // An install or update of another launcher on this installation ends first.
    InstallLock install_lock(a.carpeta, nullptr);
    if (install_lock.Busy()) {
        Log("se espera a otro lanzador que instala o actualiza esta instalacion" +
            pid_text(install_lock.Holder()));
        while (!install_lock.Retry()) pause_ms(pause);
    }
    if (install_lock.Refused()) {
        Log("cancelada: " + install_lock.Refusal());
        if (!g_opt.prueba) {
            const std::string text = std::string(L("No se pudo instalar la actualización (",
                                                   "The update could not be installed (")) +
                                     bv_text_shown(install_lock.Refusal()) + ").";
            sdlx_ShowSimpleMessageBox(SDLX_MESSAGEBOX_WARNING, BV_BOX_TITLE, text.c_str(), nullptr);
        }
        if (lock >= 0) close(lock);
        LaunchDetached(PathJoin(a.carpeta, BV_LAUNCHER_EXE), PassThroughArgs(), a.carpeta);
        return 3;
    }
    if (!install_lock.Problem().empty()) Log(install_lock.Problem());

    test_free_bytes();
    std::string error, shown;  // the log's text, and the player's when it differs
    bool ok = true;
    std::vector<std::string> files;
    int64_t bytes = 0;
    int inst = OpenInstallDir(a.carpeta);
    int root = open(a.origen.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::string bad;
    if (root < 0 || !collect(root, "", 0, &files, &bytes, &bad)) {
        ok = false;
        error = bad.empty() ? a.origen : bad;
        files.clear();
    }
    Log("ficheros del paquete: " + std::to_string(files.size()));
    // An earlier run that was stopped half-way is undone before its backup goes.
    if (inst >= 0 && TargetState(inst, kJournal) == 1) {
        int r = RollbackJournal(inst);
        if (r > 0) Log("FALLO interrumpida: se restaura la version anterior");
        if (r < 0) {
            Log("FALLO interrumpida: la version anterior no se pudo restaurar del todo");
            ok = false;
            error = "backup";
        }
    }
    if (ok) bv_fs_remove_tree(PathJoin(a.carpeta, kBackupDir).c_str());
    // A build older than the installed one applies nothing: another helper installed a newer one
    // while this one waited, or this one was started with an old build.
    Installed now;
    if (ok && ReadVersionJson(a.carpeta, &now) && bv_version_newer(now.game.c_str(), a.version.c_str())) {
        Log("no se aplica nada: la version instalada " + now.game +
            " es posterior a la de esta actualizacion (" + a.version + ")");
        if (!g_opt.prueba) {
            const std::string text =
                std::string(L("La versión instalada (", "The installed version (")) +
                bv_text_shown(now.game) +
                L(") es posterior a la de esta actualización (", ") is newer than this update's (") +
                bv_text_shown(a.version) + L("): no se ha instalado nada.", "): nothing was installed.");
            sdlx_ShowSimpleMessageBox(SDLX_MESSAGEBOX_INFORMATION, BV_BOX_TITLE, text.c_str(), nullptr);
        }
        if (root >= 0) close(root);
        if (inst >= 0) close(inst);
        if (lock >= 0) close(lock);
        LaunchDetached(PathJoin(a.carpeta, BV_LAUNCHER_EXE), PassThroughArgs(), a.carpeta);
        return 4;
    }
    if (ok && files.empty()) {
        ok = false;
        error = "";
    }
    // The room the new files take, looked at before the first is touched: every installed file that
    // changes stays as the backup until the run has ended, so the new ones come on top (with a block
    // for each of the two records).
    const int64_t need = bytes + 2 * 4096;
    int64_t room = 0;
    // The texts of a disk without that room; a write that finds the disk full later says the same.
    auto no_room = [&](const std::string &what) {
        char need_text[32], room_text[32];
        bv_fs_megabytes(need_text, sizeof need_text, need, 1);
        bv_fs_megabytes(room_text, sizeof room_text, room, 0);
        const std::string lead = what.empty() ? "" : bv_text_shown(what) + ": ";
        error = lead + "sin sitio en el disco: la actualizacion necesita " + need_text + " libres en " +
                bv_text_shown(a.carpeta) + " y hay " + room_text + " libres";
        shown = lead +
                L("no hay sitio en el disco: la actualización necesita ",
                  "no room on the disk: the update needs ") +
                need_text + L(" libres en ", " free in ") + bv_text_shown(a.carpeta) +
                L(" y hay ", ", and ") + room_text + L(" libres", " are free");
    };
    if (ok && !bv_fs_room_for(a.carpeta.c_str(), need, &room)) {
        ok = false;
        no_room("");
    }
#ifdef BV_TEST_BUILD
    // The played free room (BV_TEST_LIBRE_BYTES) answers the check only: the room a disk that filled
    // meanwhile has left is the disk's own.
    if (std::getenv("BV_TEST_LIBRE_BYTES")) bv_fs_free_bytes_hook = nullptr;
#endif
    int journal = -1;
    if (ok) {
        journal = inst < 0 ? -1 : JournalCreate(inst);
        if (journal < 0) {
            ok = false;
            error = "backup";
        }
    }
    std::string full;  // the file whose write found the disk full
    if (ok) ok = replace_all(inst, root, files, a, journal, &error, &full);
    // The run is applied once its end mark is on the disk: without it the next start undoes the run.
    bool end_unsure = false;
    if (ok) {
        const off_t before = lseek(journal, 0, SEEK_END);
        errno = 0;
        if (!JournalAdd(journal, "OK")) {
            const int err = errno ? errno : EIO;
            // What reached the file of the mark goes first, so that a roll-back stopped below is
            // finished by the next start.
            if (before >= 0 && ftruncate(journal, before) == 0) fdatasync(journal);
            end_unsure = true;
            ok = false;
            error = std::string(kJournal) + ": la marca de fin no se pudo escribir en el disco (" +
                    cause_logged(err) + ")";
            shown = std::string(L("el diario de la actualización no se pudo terminar en el disco (",
                                  "the update's journal could not be completed on the disk (")) +
                    cause_shown(err) + ")";
        }
    }
    bool restored = true;
    if (ok) {
        Log("actualizacion aplicada");
        test_stop("ok", files.size());
        UpdateUninstallVersion(a.carpeta, a.version);
    } else {
        if (journal >= 0) {
            close(journal);
            journal = -1;
            restored = RollbackJournal(inst, end_unsure) >= 0;
        }
        if (!full.empty()) {
            // The disk filled after the room check (another program took the room): the same need, and
            // the room free now that the run is undone.
            room = bv_fs_free_bytes(a.carpeta.c_str());
            no_room(full);
        }
        Log("FALLO " + error + ": se restaura la version anterior");
        // The journal stays without its end mark: the next start finishes the roll-back.
        if (!restored)
            Log("FALLO la version anterior no se pudo restaurar del todo: el proximo arranque termina de "
                "restaurarla");
        if (!g_opt.prueba) {
            std::string text =
                std::string(
                    L("No se pudo instalar la actualización (", "The update could not be installed (")) +
                bv_text_shown(shown.empty() ? error : shown) +
                (restored
                     ? L("). Se ha restaurado la versión anterior.", "). The previous version was restored.")
                     : L("). La versión anterior se termina de restaurar en el próximo arranque.",
                         "). The previous version will be fully restored at the next start."));
            sdlx_ShowSimpleMessageBox(SDLX_MESSAGEBOX_WARNING, BV_BOX_TITLE, text.c_str(), nullptr);
        }
    }
    if (journal >= 0) close(journal);
    if (root >= 0) close(root);
    if (inst >= 0) close(inst);
    if (lock >= 0) close(lock);
    LaunchDetached(PathJoin(a.carpeta, BV_LAUNCHER_EXE), PassThroughArgs(), a.carpeta);
    return ok ? 0 : 1;
}
