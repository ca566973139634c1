// The unattended mode: an install without a window (--auto) or an update check that hands a newer
// build to the apply-update helper (--auto-actualizar), reported as "[auto]" lines on standard error
// and an exit code.
#include <unistd.h>

#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "launcher/core/install_dir.h"
#include "launcher/core/install_lock.h"
#include "platform/text/bv_text.h"
#include "launcher/core/options.h"
#include "launcher/core/process.h"
#include "launcher/core/program_copy.h"
#include "launcher/core/shortcuts.h"
#include "launcher/launcher.h"
#include "launcher/update/update_ops.h"
#include "platform/sdlx/sdlx.h"
#include "update/bv_manifest.h"
#include "update/bv_net.h"

namespace {

// Runs one install or update pass from the parsed options and turns its outcome into a process
// exit code. RunUnattended sets up one BvTask and takes one of two paths, which hand their long
// steps as lambdas to RunTask. That function runs the step on a worker thread while the calling
// thread polls the task and prints progress. Success travels back as the step's bool through an
// atomic, while the task carries the phase and error texts. Steps run one after another because
// they share that task.
struct StepRun {
    const std::function<bool(BvTask *)> *step;
    BvTask *task;
    // Becomes 1 when the step returns true; 0 means either still running or failed, and the task's
    // state tells those two apart.
    std::atomic<int> result{0};
};

int step_thread(void *user) {
    StepRun *r = static_cast<StepRun *>(user);
    r->result.store((*r->step)(r->task) ? 1 : 0);
    return 0;
}

// Returns 0 both when there is nothing to update and when the helper was started, so 0 does not
// mean the new build is in place. 2 is a folder without a readable version record, 3 a lock held
// or refused, 40 a failed manifest fetch and 41 a failed hand-over.
int update_mode(BvTask *task) {
    // A game run from a packaged image is never updated in place.
    if (std::getenv("APPIMAGE")) {
        std::fprintf(stderr, "[auto] APPIMAGE: el juego no se actualiza en su sitio\n");
        return 0;
    }
    std::string folder = g_opt.carpeta.empty() ? ExeDir() : g_opt.carpeta;
    Installed inst;
    if (!ReadVersionJson(folder, &inst)) {
        std::fprintf(stderr, "[auto] %s no es una instalacion\n", bv_text_shown(folder).c_str());
        return 2;
    }
    // Held until the build is handed to the update helper, which takes it in its turn.
    InstallLock lock(folder, "[auto] ");
    if (lock.Busy() || lock.Refused()) {
        std::fprintf(stderr, "[auto] %s\n",
                     bv_text_shown(lock.Refused() ? lock.Refusal() : lock.BusyText()).c_str());
        return 3;
    }
    // A helper of another launcher still applying its update holds the update folder.
    long helper = 0;
    const int update_lock = LockUpdateFolder(folder, &helper);
    if (update_lock == -2) {
        std::fprintf(stderr, "[auto] %s\n", bv_text_shown(UpdateBusyText(helper)).c_str());
        return 3;
    }
    // The lock was taken as a probe and is released by closing it, since the helper takes its own.
    // A result of -1, a folder that cannot be locked, does not stop the update.
    if (update_lock >= 0) close(update_lock);
    BvGameManifest m{};
    char err[512] = "";
    if (!bv_fetch_game_manifest(&m, err, sizeof err)) {
        std::fprintf(stderr, "[auto] latest.json: %s\n", bv_text_shown(err).c_str());
        return 40;
    }
    std::fprintf(stderr, "[auto] instalada %s, servidor %s\n", bv_text_shown(inst.game).c_str(),
                 bv_text_shown(m.version).c_str());
    if (!bv_version_newer(m.version, inst.game.c_str())) return 0;
    // Capturing locals by reference works because RunTask joins the worker before it returns.
    bool ok = RunTask(
        "actualizacion", [&](BvTask *t) { return StartGameUpdate(m, folder, t); }, task);
    std::fprintf(stderr, "[auto] %s\n", ok ? "actualizador lanzado" : "fallo");
    return ok ? 0 : 41;
}

// The first failing stage ends the run with its own code, and nothing here undoes the stages
// before it: 10 folder or program copy, 3 lock, 20 disc, 30 local pack, 40 pack manifest, 41
// server pack, 50 shortcuts or uninstall entry.
int install_mode(BvTask *task) {
    std::string folder = ResolveInstallDir(g_opt.carpeta.empty() ? DefaultInstallDir() : g_opt.carpeta);
    std::fprintf(stderr, "[auto] carpeta: %s\n", bv_text_shown(folder).c_str());
    if (const std::string why = InstallFolderProblem(folder); !why.empty()) {
        std::fprintf(stderr, "[auto] carpeta: ERROR %s\n", bv_text_shown(why).c_str());
        return 10;
    }
    // Every step below, to the uninstall entry, runs under the installation's lock.
    InstallLock lock(folder, "[auto] ");
    if (lock.Busy() || lock.Refused()) {
        std::fprintf(stderr, "[auto] carpeta: ERROR %s\n",
                     bv_text_shown(lock.Refused() ? lock.Refusal() : lock.BusyText()).c_str());
        return 3;
    }
    if (!RunTask(
            "programa", [&](BvTask *t) { return CopyProgramFiles(folder, t); }, task))
        return 10;
    // These two calls come before the HasDiscData test, so it judges the folder as they leave it;
    // a disc is imported only if that test finds no data.
    RecoverPreviousDisc(folder);
    DropStoppedImport(folder);
    if (!g_opt.disco.empty() && !HasDiscData(folder)) {
        int32_t tracks = 0, code = 0;
        bool ok = RunTask(
            "disco",
            [&](BvTask *t) {
                code = ImportDisc(g_opt.disco, folder, t, &tracks);
                // ImportDisc reports through its code, so the task is failed by hand: a false
                // return stores 0, which alone would not end the polling in RunTask.
                if (code != 0) bv_task_fail(t, "import");
                return code == 0;
            },
            task);
        if (!ok) {
            std::fprintf(stderr, "[auto] disco: codigo %d\n", code);
            return 20;
        }
        std::fprintf(stderr, "[auto] disco: %d pistas de audio\n", tracks);
    }
    if (!g_opt.pack_local.empty() &&
        !RunTask(
            "pack local", [&](BvTask *t) { return InstallPackFromFile(g_opt.pack_local, folder, t); }, task))
        return 30;
    if (g_opt.pack_servidor) {
        static BvPackManifest m;
        // A static is initialised once, so this assignment clears what an earlier call left.
        m = BvPackManifest{};
        char err[512] = "";
        if (!bv_fetch_pack_manifest(&m, err, sizeof err)) {
            std::fprintf(stderr, "[auto] pack.json: %s\n", bv_text_shown(err).c_str());
            return 40;
        }
        // As for the program: both versions, and the pack installed only when the server's is newer
        // (an older manifest served again installs nothing).
        bool damaged = false;
        const int32_t have = InstalledPackVersion(folder, &damaged);
        // A damaged pack counts as none: the server's pack goes in its place, whatever its version.
        if (damaged)
            std::fprintf(stderr, "[auto] %s está dañado (el juego no lo abre): se instala el del servidor\n",
                         bv_text_shown(PackPath(folder)).c_str());
        std::fprintf(stderr, "[auto] pack instalado %s, servidor %d\n",
                     damaged    ? "dañado"
                     : have < 0 ? "ninguno"
                                : std::to_string(have).c_str(),
                     m.version);
        // With version 3 installed, a server version of 3 or 2 skips the step and 4 runs it.
        if (m.version > have &&
            !RunTask(
                "pack", [&](BvTask *t) { return InstallPackFromServer(m, folder, t); }, task))
            return 41;
    }
    std::string err;
    // The uninstall entry is not attempted when the shortcuts fail, so err holds the text of the
    // call that failed.
    if (!CreateShortcuts(folder, true, true, &err) || !RegisterUninstall(folder, BV_GAME_VERSION, &err)) {
        std::fprintf(stderr, "[auto] %s\n", bv_text_shown(err).c_str());
        return 50;
    }
    return 0;
}

}  // namespace

bool RunTask(const char *name, const std::function<bool(BvTask *)> &step, BvTask *task) {
    // Clears the progress and error of the preceding step, which used the same task.
    bv_task_reset(task);
    StepRun run;
    run.step = &step;
    run.task = task;
    sdlx_thread *th = sdlx_CreateThread(step_thread, "bv_auto_paso", &run);
    if (!th) {
        bv_task_fail(task, L("no se pudo iniciar el paso", "could not start the step"));
        std::fprintf(stderr, "[auto] %s: ERROR %s\n", bv_text_shown(name).c_str(),
                     L("no se pudo iniciar el paso", "could not start the step"));
        return false;
    }
    // -100 / 10 is -10, which no real percentage gives, so the first poll prints a line even at 0
    // %.
    int previous = -100;
    BvTaskInfo info;
    for (;;) {
        bv_task_get(task, &info);
        // Widened to 64 bits before multiplying by 100 so large byte counts do not overflow; 3 of
        // 8 gives 37. A total of 0 counts as 0 %.
        int pct = info.total != 0 ? static_cast<int>(static_cast<uint64_t>(info.done) * 100u /
                                                     static_cast<uint64_t>(info.total))
                                  : 0;
        // Prints when the tens digit changes: after 37, 39 is silent and 41 prints.
        if (pct / 10 != previous / 10) {
            std::fprintf(stderr, "[auto] %s: %s %d %%\n", bv_text_shown(name).c_str(),
                         bv_text_shown(info.phase).c_str(), pct);
            previous = pct;
        }
        // A step that returns false must also have moved the task out of BV_TASK_RUNNING, or this
        // loop goes on.
        if (info.state != BV_TASK_RUNNING || run.result.load() != 0) break;
        sdlx_DelayNS(100 * 1000000ull);
    }
    // The worker holds a pointer to the local run, so it must end before this function returns.
    // Joining also makes the result final, as the task's state can change before the step returns.
    sdlx_WaitThread(th, nullptr);
    // Read again for an error text set after the last poll.
    bv_task_get(task, &info);
    if (run.result.load() == 1) return true;
    std::fprintf(stderr, "[auto] %s: ERROR %s\n", bv_text_shown(name).c_str(),
                 bv_text_shown(info.error).c_str());
    return false;
}

int RunUnattended(void) {
    if (!sdlx_Init(0)) return 1;
    BvTask task;
    bv_task_init(&task);
    int code;
    if (g_opt.auto_actualizar) {
        // This branch prints no closing line.
        code = update_mode(&task);
    } else {
        code = install_mode(&task);
        std::fprintf(stderr, "[auto] fin: %d\n", code);
    }
    // Both modes have joined their workers by now, so no thread still uses the task.
    bv_task_free(&task);
    sdlx_Quit();
    return code;
}
