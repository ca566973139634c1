// Jobs of the window (one at a time, on a thread of their own) and the two manifest fetches.
#include <cstdio>
#include <cstring>

#include "disc/bv_disc.h"
#include "launcher/core/install_lock.h"
#include "launcher/core/options.h"
#include "platform/text/bv_text.h"
#include "launcher/ui/ui.h"
#include "platform/sdlx/sdlx_ui.h"

// Runs the window's slow work away from the drawing thread and brings the results back through
// shared state. StartJob runs a body on A->job_thread and reports through A->task; the page polls
// JobEnded, which joins the thread and fills job_ok and job_message, and then sets A->job back to
// JOB_NONE. FetchManifests has a separate thread for each manifest and publishes manifest and
// state together under manifest_mutex. The threads end by pushing a wake event to the window.
const char *ImportResultText(int32_t result) {
    switch (result) {
    case -6: return L("Elige el fichero .cue.", "Choose the .cue file.");
    case -4: return L("Cancelado.", "Cancelled.");
    case -2:
        return L("Esa imagen no es Brimvale (USA) o está dañada: la huella de su pista de datos no coincide.",
                 "That image is not Brimvale (USA) or it is damaged: its data track does not match.");
    case -1: return L("No se puede leer esa imagen.", "Cannot read that image.");
    case BV_DISC_ERR_NO_ROOM: return bv_disc_import_message(result, g_es);  // with the sizes
    default:
        return L("No se pudieron copiar los datos del disco (¿espacio libre?).",
                 "Could not copy the disc data (free space?).");
    }
}

void StartJob(int32_t kind, std::function<bool()> body) {
    // Assigning to a joinable std::thread ends the program, so the previous thread is joined
    // first. It also must not touch the task after the reset.
    if (A->job_thread.joinable()) A->job_thread.join();
    bv_task_reset(&A->task);
    A->job = kind;
    A->job_ok = false;
    A->job_message.clear();
    BvTask *task = &A->task;
    // Every job changes the installation: it runs under the installation's lock, which a job of
    // another launcher on the same installation holds while it runs.
    std::string dir = A->install_dir;
    A->job_thread = std::thread([task, dir, body = std::move(body)]() {
        bool ok;
        {
            InstallLock lock(dir);
            // If the lock cannot be claimed the body does not run and ok is false. The braces end
            // the lock's life before the task is reported as ended.
            ok = lock.Claim(task) && body();
        }
        BvTaskInfo info;
        bv_task_get(task, &info);
        // A state the body set itself stays as it is.
        if (info.state == BV_TASK_RUNNING) {
            if (ok)
                bv_task_finish(task);
            else
                bv_task_fail(task, "error");
        }
        sdlx_ui_PushWake();
    });
}

// Returns true on every call after the end until the caller sets A->job to JOB_NONE, so clear it
// when handling the result.
bool JobEnded(void) {
    if (A->job == JOB_NONE) return false;
    BvTaskInfo info;
    bv_task_get(&A->task, &info);
    if (info.state == BV_TASK_RUNNING) return false;
    if (A->job_thread.joinable()) A->job_thread.join();
    // Read again after the join, when the thread can no longer change the task.
    bv_task_get(&A->task, &info);
    A->job_ok = info.state == BV_TASK_DONE;
    A->job_message = info.state == BV_TASK_CANCELLED ? L("Cancelado.", "Cancelled.") : info.error;
    return true;
}

void FetchManifests(bool with_game) {
    if (A->capture) return;
    App *app = A;
    // A request already under way is left to finish instead of being doubled.
    if (app->pack_state != MF_ASKING) {
        app->pack_state = MF_ASKING;
        // Numbers the request, so that the pack page can tell a new failure from one it has
        // already handled.
        app->pack_asks++;
        if (app->pack_thread.joinable()) app->pack_thread.join();
        app->pack_thread = std::thread([app]() {
            BvPackManifest *m = new BvPackManifest();
            char err[512] = {};
            int ok = bv_fetch_pack_manifest(m, err, sizeof err);
            std::fprintf(stderr, "[launcher] pack.json: %s %d %s\n", ok ? "ok" : "ERROR", m->version,
                         bv_text_shown(err).c_str());
            {
                // Manifest and state change under one lock, so a reader holding it cannot see
                // MF_RECEIVED with the previous manifest. A failure leaves the last good manifest
                // in place.
                std::lock_guard<std::mutex> lock(app->manifest_mutex);
                if (ok) app->pack_manifest = *m;
                app->pack_state = ok ? MF_RECEIVED : MF_FAILED;
            }
            delete m;
            sdlx_ui_PushWake();
        });
    }
    if (with_game && app->game_state != MF_ASKING) {
        app->game_state = MF_ASKING;
        if (app->game_thread.joinable()) app->game_thread.join();
        app->game_thread = std::thread([app]() {
            BvGameManifest *m = new BvGameManifest();
            char err[512] = {};
            int ok = bv_fetch_game_manifest(m, err, sizeof err);
            std::fprintf(stderr, "[launcher] latest.json: %s %s %s\n", ok ? "ok" : "ERROR",
                         bv_text_shown(m->version).c_str(), bv_text_shown(err).c_str());
            {
                std::lock_guard<std::mutex> lock(app->manifest_mutex);
                if (ok) app->game_manifest = *m;
                app->game_state = ok ? MF_RECEIVED : MF_FAILED;
                // Set on each answer, so a later success or a different failure clears it.
                app->game_no_build = !ok && bv_is_no_build(err);
            }
            delete m;
            sdlx_ui_PushWake();
        });
    }
}
