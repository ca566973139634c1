#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "hd/bvpack.h"
#include "platform/text/bv_text.h"
#include "launcher/core/install_dir.h"
#include "launcher/core/options.h"
#include "launcher/core/process.h"
#include "launcher/update/update_ops.h"
#include "platform/fs/bv_fs.h"
#include "update/bv_download.h"
#include "update/bv_net.h"
#include "update/bv_pack_install.h"
#include "update/bv_process.h"
#include "update/bv_stage.h"
#include "update/bv_version.h"

namespace {

constexpr size_t kCopyBlock = 8388608;

const char *msg_close_for_pack(void) {
    return L("cierra el juego antes de instalar el pack", "close the game before installing the pack");
}

const char *msg_damaged_pack(void) {
    return L("ese pack está dañado (su índice no cuadra con el fichero)",
             "that pack is damaged (its index does not fit the file)");
}

bool same_file(const std::string &a, const std::string &b) {
    struct stat sa, sb;
    return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// Records the pack's content version in version.json, keeping the game version.
void record_pack(const std::string &install_dir, int32_t version) {
    Installed inst;
    ReadVersionJson(install_dir, &inst);
    inst.pack = version;
    WriteVersionJson(install_dir, inst);
}

ssize_t copy_range(int in, int out, size_t n) {
    return copy_file_range(in, nullptr, out, nullptr, n, 0);
}

// The room check's text for a pack of `need` bytes in the packs folder, which has `room` free.
std::string pack_room_text(int64_t need, const std::string &packs, int64_t room) {
    return std::string(
               L("no hay sitio en el disco: el pack necesita ", "no room on the disk: the pack needs ")) +
           bv_megabytes(need, true) + L(" libres en ", " free in ") + bv_text_shown(packs) +
           L(" y hay ", ", and ") + bv_megabytes(room, false) + L(" libres", " are free");
}

}  // namespace

ssize_t (*PackCopyRange)(int in, int out, size_t n) = copy_range;

std::vector<std::string> PassThroughArgs(void) {
    std::vector<std::string> out;
    if (g_opt.base_url != BV_UPDATE_DEFAULT_BASE) out.insert(out.end(), {"--base-url", g_opt.base_url});
    if (g_opt.prueba) out.push_back("--prueba");
    if (!g_opt.idioma.empty()) out.insert(out.end(), {"--idioma", g_opt.idioma});
    if (g_opt.salir_tras >= 1) out.insert(out.end(), {"--salir-tras", std::to_string(g_opt.salir_tras)});
    return out;
}

std::string UpdateBusyText(long holder) {
    std::string text = L("otro lanzador está aplicando una actualización a esta instalación",
                         "another launcher is applying an update to this installation");
    if (holder > 0) text += " (pid " + std::to_string(holder) + ")";
    return text;
}

bool BvpHeader(const std::string &path, int32_t *content_version) {
    int v = 0;
    if (bv_bvp_header(path.c_str(), &v) != 1) return false;
    if (content_version) *content_version = v;
    return true;
}

bool StartGameUpdate(const BvGameManifest &m, const std::string &install_dir, BvTask *task) {
    if (IsGameRunning(install_dir)) {
        bv_task_fail(task, L("cierra el juego antes de actualizar", "close the game before updating"));
        return false;
    }
    // An apply helper at work on this installation holds its update folder (its new build waits in
    // update/staging, which the staging below would replace under it): this update waits for it to end.
    bv_fs_mkdirs(PathJoin(install_dir, "update").c_str());
    long helper = 0;
    int lock = LockUpdateFolder(install_dir, &helper);
    if (lock == -2) {
        bv_task_fail(task, (UpdateBusyText(helper) + L(": espera a que termine y vuelve a intentarlo",
                                                       ": wait until it has finished and try again"))
                               .c_str());
        return false;
    }
    char root[1100];
    const bool staged = bv_stage_game_update(&m, install_dir.c_str(), task, root, sizeof root);
    // Let go before the helper starts: it takes the lock first thing.
    if (lock >= 0) close(lock);
    if (!staged) return false;
    std::vector<std::string> extra = PassThroughArgs();
    std::vector<const char *> ptrs;
    for (const std::string &s : extra) ptrs.push_back(s.c_str());
    ptrs.push_back(nullptr);
    char err[512];
    if (!bv_launch_apply_helper(install_dir.c_str(), root, m.version, bv_current_pid(), ptrs.data(), err,
                                sizeof err)) {
        bv_task_fail(task, err);
        return false;
    }
    return true;
}

int32_t InstalledPackVersion(const std::string &install_dir, bool *damaged) {
    if (damaged) *damaged = false;
    if (!HasPack(install_dir)) return -1;
    // The record says which pack was installed, not that the file is still whole: a pack the game
    // would not open (its line says why) is no installed pack.
    if (bvpack_check(PackPath(install_dir).c_str(), nullptr) != 0) {
        if (damaged) *damaged = true;
        return -1;
    }
    Installed inst;
    if (ReadVersionJson(install_dir, &inst) && inst.pack >= 0) return inst.pack;
    int32_t version = -1;
    return BvpHeader(PackPath(install_dir), &version) ? version : -1;
}

bool InstallPackFromServer(const BvPackManifest &m, const std::string &install_dir, BvTask *task) {
    if (IsGameRunning(install_dir)) {
        bv_task_fail(task, msg_close_for_pack());
        return false;
    }
    Installed inst;
    ReadVersionJson(install_dir, &inst);
    if (m.min_game[0] && !inst.game.empty() && bv_version_newer(m.min_game, inst.game.c_str())) {
        std::string msg = std::string(L("este pack necesita el juego ", "this pack needs game version ")) +
                          m.min_game +
                          L(" o posterior: actualiza el juego primero", " or newer: update the game first");
        bv_task_fail(task, msg.c_str());
        return false;
    }
    // Only a newer pack is installed: an older or equal one (an old signed manifest served again) would
    // take the place of the pack in use.
    const int32_t have = InstalledPackVersion(install_dir);
    if (have >= 0 && m.version <= have) {
        std::string msg =
            std::string(L("el pack HD instalado (versión ", "the installed HD pack (version ")) +
            std::to_string(have) +
            L(") no es más antiguo que el del servidor (versión ",
              ") is not older than the server's (version ") +
            std::to_string(m.version) + L("): no se instala nada", "): nothing is installed");
        bv_task_fail(task, msg.c_str());
        return false;
    }
    return bv_install_pack(&m, install_dir.c_str(), 0, task) == 1;
}

bool InstallPackFromFile(const std::string &source, const std::string &install_dir, BvTask *task) {
    int32_t version = 0;
    if (!BvpHeader(source, &version)) {
        bv_task_fail(task, L("ese fichero no es un pack HD (.bvp)", "that file is not an HD pack (.bvp)"));
        return false;
    }
    // The header alone proves little: the whole pack must mount (index, names, every entry inside the
    // file) before it takes the place of one that works.
    if (bvpack_check(source.c_str(), nullptr) != 0) {
        bv_task_fail(task, msg_damaged_pack());
        return false;
    }
    if (IsGameRunning(install_dir)) {
        bv_task_fail(task, msg_close_for_pack());
        return false;
    }
    std::string target = PackPath(install_dir);
    if (same_file(source, target)) {
        record_pack(install_dir, version);
        bv_task_finish(task);
        return true;
    }
    const std::string packs = PathJoin(install_dir, "packs");
    bv_fs_mkdirs(packs.c_str());
    std::string part = target + ".part";
    bool ok = false;
    int in = bv_fs_open_regular(source.c_str());
    // Whatever sits at the temporary name (a stale copy, or a link) goes first: the copy is never
    // written through a link.
    unlink(part.c_str());
    // The room the copy takes: the whole pack, beside the one it replaces until the rename.
    struct stat source_st;
    int64_t room = 0, need = 0;
    if (in >= 0 && fstat(in, &source_st) == 0) need = source_st.st_size;
    if (in >= 0 && !bv_fs_room_for(packs.c_str(), need, &room)) {
        close(in);
        bv_task_fail(task, pack_room_text(need, packs, room).c_str());
        return false;
    }
    int err = 0;  // the errno of the step that failed
    int out = in < 0 ? -1 : open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (in >= 0 && out >= 0) {
        struct stat st;
        int64_t total = fstat(in, &st) == 0 && S_ISREG(st.st_mode) ? static_cast<int64_t>(st.st_size) : 0;
        bv_task_set(task, 0, total);
        bv_task_phase(task, L("Copiando el pack", "Copying the pack"));
        std::vector<char> buf;
        bool in_kernel = true;
        for (;;) {
            // Blocks of 8 MiB copied by the kernel where the file systems allow it, else read and
            // written here.
            ssize_t n = -1;
            if (in_kernel) {
                n = PackCopyRange(in, out, kCopyBlock);
                if (n < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
                    in_kernel = false;
                    continue;
                }
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) {
                    err = errno;
                    break;
                }
                if (n > 0) {
                    bv_task_add(task, n);
                    if (bv_task_cancelled(task)) break;
                    continue;
                }
            } else {
                if (buf.empty()) buf.resize(kCopyBlock);
                n = read(in, buf.data(), buf.size());
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) break;
            }
            if (n == 0) {
                // The end of the copy: a success only when the source is really at its end.
                struct stat now;
                ok = fstat(in, &now) == 0 && lseek(in, 0, SEEK_CUR) >= now.st_size;
                break;
            }
            if (bv_fs_write_all(out, buf.data(), static_cast<size_t>(n)) != 1) {
                err = errno;
                break;
            }
            bv_task_add(task, n);
            if (bv_task_cancelled(task)) break;
        }
    }
    if (in >= 0) close(in);
    if (out >= 0 && close(out) != 0 && ok) ok = false, err = errno;
    // The copy is what takes the pack's place, so the copy is checked again (the source may have
    // changed while it was read).
    bool whole = !ok || bvpack_check(part.c_str(), nullptr) == 0;
    if (ok && whole && rename(part.c_str(), target.c_str()) == 0) {
        record_pack(install_dir, version);
        bv_task_finish(task);
        return true;
    }
    unlink(part.c_str());
    if (bv_task_cancelled(task))
        bv_task_fail(task, L("cancelado", "cancelled"));
    else if (!whole)
        bv_task_fail(task, msg_damaged_pack());
    else if (err == ENOSPC || err == EDQUOT)
        // The disk filled after the room check: the room free now that the unfinished copy is gone.
        bv_task_fail(task, (pack_room_text(need, packs, bv_fs_free_bytes(packs.c_str())) +
                            L("; se ha borrado la copia a medias", "; the unfinished copy was removed"))
                               .c_str());
    else
        bv_task_fail(
            task, L("no se pudo copiar el pack (¿espacio libre?)", "could not copy the pack (free space?)"));
    return false;
}

void CleanupUpdateLeftovers(const std::string &install_dir) {
    std::string aplicar = PathJoin(PathJoin(install_dir, "update"), "aplicar");
    // This program is the helper's copy: it must not delete itself.
    if (same_file(ExeDir(), aplicar)) return;
    // An update folder that is a link leads out of the install folder: nothing below it is removed.
    if (!NoLinkOnTheWay(install_dir, "update/staging")) {
        std::fprintf(
            stderr, "[launcher] %s/update %s\n", bv_text_shown(install_dir).c_str(),
            L("es un enlace: la limpieza no lo sigue", "is a link: the clean-up does not follow it"));
        return;
    }
    // A helper at work holds the update folder's lock for its whole run; its folders stay.
    int lock = LockUpdateFolder(install_dir);
    if (lock == -2) return;
    // An interrupted apply run is undone before its backup goes; a restore that did not complete
    // keeps everything for the next start.
    if (RollbackInterruptedUpdate(install_dir) >= 0) bv_cleanup_update_leftovers(install_dir.c_str());
    if (lock >= 0) close(lock);
}
