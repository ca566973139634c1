// The HD pack page: what the update server offers and its download and install as a job, in the
// wizard and from the launcher page.
#include <sys/stat.h>

#include "launcher/core/options.h"
#include "launcher/ui/ui.h"
#include "launcher/update/update_ops.h"

namespace {

// Shows the state of the HD pack and installs it, with the job's result, the server's answer and
// the player's choice all kept in A between frames. PagePack first settles an ended job, then
// copies the manifest state under manifest_mutex, works out from these whether a pack is present
// or can be installed, and draws the matching view. The install button leads to start_pack_job,
// whose body copies the manifest under the same mutex on the job's thread. PackDamaged remembers
// its last verdict and also serves the launcher page.
void start_pack_job(void) {
    A->error.clear();
    App *app = A;
    std::string dir = A->install_dir;
    BvTask *task = &A->task;
    StartJob(JOB_PACK_SERVER, [app, dir, task] {
        BvPackManifest *m = new BvPackManifest();
        {
            std::lock_guard<std::mutex> lock(app->manifest_mutex);
            *m = app->pack_manifest;
        }
        bool ok = InstallPackFromServer(*m, dir, task);
        delete m;
        return ok;
    });
}

const char *msg_pack_damaged(void) {
    return L("El pack HD de esta carpeta está dañado (el juego no puede abrirlo): instálalo de nuevo.",
             "The HD pack in this folder is damaged (the game cannot open it): install it again.");
}

}  // namespace

bool PackDamaged(const std::string &dir) {
    // The last file checked and its verdict. It is static and has no lock, so calls must stay on
    // one thread, as the pages' calls do.
    static struct {
        std::string path;
        dev_t dev = 0;
        ino_t ino = 0;
        off_t size = -1;
        timespec mtime{};
        bool damaged = false;
    } seen;
    const std::string path = PackPath(dir);
    struct stat st;
    // No pack, or one whose details cannot be read, is not called damaged: callers tell a missing
    // pack apart by other means.
    if (!HasPack(dir) || stat(path.c_str(), &st) != 0) return false;
    // The pages ask on every frame, so the pack is examined again only when its path, device,
    // inode, size or modification time differs. A file of equal size put in its place still shows
    // by its inode or time.
    if (seen.path != path || seen.dev != st.st_dev || seen.ino != st.st_ino || seen.size != st.st_size ||
        seen.mtime.tv_sec != st.st_mtim.tv_sec || seen.mtime.tv_nsec != st.st_mtim.tv_nsec) {
        seen.path = path;
        seen.dev = st.st_dev;
        seen.ino = st.st_ino;
        seen.size = st.st_size;
        seen.mtime = st.st_mtim;
        // Only the damaged flag is wanted here, so the returned version is not used.
        InstalledPackVersion(dir, &seen.damaged);
    }
    return seen.damaged;
}

void PagePack(void) {
    float s = g_scale;
    const bool wizard = A->wizard;
    Title(L("Pack HD", "HD pack"));
    Text(kText, "%s %s",
         L("El pack HD trae los fondos, retratos, letras, arte redibujado e intro en alta resolución (los "
           "personajes "
           "llegarán en una versión posterior del mismo pack).",
           "The HD pack brings high resolution backgrounds, portraits, fonts, redrawn art and intro (the "
           "characters "
           "come in a later version of the same pack)."),
         L("Puedes instalarlo ahora o más tarde desde el launcher o desde el menú del juego.",
           "Install it now or later from the launcher or the game's menu."));
    Gap(8);
    // JobEnded must be called before running is computed: it joins the thread, and clearing A->job
    // keeps the result from being handled twice.
    if (A->job == JOB_PACK_SERVER && JobEnded()) {
        A->job = JOB_NONE;
        if (A->job_ok) {
            A->pack_installed_now = true;
            // Reset before reading, so that no value of the earlier record remains if version.json
            // does not supply it.
            A->installed = Installed();
            ReadVersionJson(A->install_dir, &A->installed);
            // The view changes with the new pack, so the focus is requested again for the button
            // that Nav draws.
            A->focus_request = true;
        } else {
            A->error = A->job_message;
        }
    }
    bool running = A->job == JOB_PACK_SERVER && JobRunning();
    int32_t S = 0, V = 0;
    int64_t Z = 0;
    {
        std::lock_guard<std::mutex> lock(A->manifest_mutex);
        S = A->pack_state;
        V = A->pack_manifest.version;
        Z = A->pack_manifest.size;
    }
    // A pack the game would not open is none: the page offers the download again and says why.
    const bool damaged = !A->pack_installed_now && PackDamaged(A->install_dir);
    // In the wizard an intact pack already in the folder completes the step. From the launcher
    // only one installed just now counts, so that an older pack can still be replaced by a new
    // version.
    bool present = A->pack_installed_now || (wizard && HasPack(A->install_dir) && !damaged);
    // Without the server nothing can be downloaded: the wizard's choice moves to Not now once (the
    // player may choose Download again and Retry).
    // A failure is counted by its ask, not by seeing the page's state change: an ask that fails before
    // the page's next frame is still seen once.
    if (S == MF_FAILED && A->pack_failure_seen != A->pack_asks) {
        // If ask 1 fails, the choice moves from 0 to 2 and 1 is remembered. The player can then
        // select the download again without being moved back, and a Retry makes ask 2, whose
        // failure counts anew.
        A->pack_failure_seen = A->pack_asks;
        if (wizard && !present && A->pack_choice == 0) A->pack_choice = 2;
    }
    // Requires a received manifest, because the job installs exactly what that manifest describes.
    bool can_install = !running && !present && A->pack_choice == 0 && S == MF_RECEIVED;
    if (running) {
        Progress();
        Text(kDim, "%s",
             L("Si cortas la descarga, se reanuda donde se quedó la próxima vez.",
               "If you stop the download, it resumes where it was next time."));
        Gap(8);
        CancelButton();
    } else if (present) {
        Text(kOk, "%s %d.", L("Pack HD instalado: versión", "HD pack installed: version"), A->installed.pack);
    } else {
        if (damaged)
            Text(kBad, "%s", msg_pack_damaged());
        else if (!wizard && HasPack(A->install_dir))
            Text(kDim, "%s %d.", L("Pack HD instalado ahora: versión", "HD pack installed now: version"),
                 A->installed.pack);
        // With Not now selected the request is left alone, so that Nav can give the focus to the
        // Next button.
        if (A->focus_request && A->pack_choice == 0) {
            ImGui::SetKeyboardFocusHere();
            A->focus_request = false;
        }
        ImGui::RadioButton(L("Descargar el pack HD", "Download the HD pack"), &A->pack_choice, 0);
        ImGui::Indent(34 * s);
        if (S == MF_FAILED)
            Text(kBad, "%s",
                 L("No se pudo conectar. Comprueba tu conexión a internet.",
                   "Could not connect. Check your internet connection."));
        else if (S == MF_RECEIVED)
            Text(kDim, "%s %d  -  %s", L("Versión", "Version"), V, FormatBytes((uint64_t)Z).c_str());
        else if (S == MF_ASKING)
            Text(kDim, "%s", L("Consultando el servidor...", "Asking the server..."));
        ImGui::Unindent(34 * s);
        // Only the wizard needs a way past this step. From the launcher page the player simply
        // goes back.
        if (wizard) ImGui::RadioButton(L("No instalarlo ahora", "Not now"), &A->pack_choice, 2);
        Gap(8);
        // Button stands last in the condition, so it is drawn only after a failure and with the
        // download option selected.
        if (S == MF_FAILED && A->pack_choice == 0 && Button(L("Reintentar", "Retry"), false, true, 0))
            FetchManifests(false);
    }
    if (!A->error.empty()) Text(kBad, "%s", A->error.c_str());
    if (wizard) {
        if (present) {
            Nav(
                L("Siguiente", "Next"), true, !running, [] { GoPage(PAGE_SHORTCUTS); },
                [] { GoPage(PAGE_DISC); });
        } else {
            bool later = A->pack_choice == 2;
            // Nav shows this text only beside a disabled button, so it does no harm when Not now
            // has already enabled Next.
            const char *why = running          ? nullptr
                              : S == MF_ASKING ? L("Esperando al servidor...", "Waiting for the server...")
                              : S == MF_FAILED
                                  ? L("Sin conexión con el servidor: elige \"No instalarlo ahora\" o "
                                      "reintenta.",
                                      "No connection to the server: choose Not now, or Retry.")
                                  : nullptr;
            Nav(
                later ? L("Siguiente", "Next") : L("Instalar el pack", "Install the pack"),
                can_install || later, !running,
                [] {
                    // The choice is read at the click, so the action agrees with the label, which
                    // depends on the same value.
                    if (A->pack_choice == 2)
                        GoPage(PAGE_SHORTCUTS);
                    else
                        start_pack_job();
                },
                [] { GoPage(PAGE_DISC); }, why);
        }
        return;
    }
    Gap(8);
    // Outside the wizard, once the pack has been installed there is nothing left to start and only
    // Back remains.
    if (!A->pack_installed_now) {
        if (Button(L("Instalar el pack", "Install the pack"), true, can_install, 0)) start_pack_job();
        // While a job runs no Back button follows, so the row must not be kept open.
        if (!running) ImGui::SameLine();
    }
    // Leaving is possible only when no pack job runs, so that this page is there to receive the
    // job's end. The back_button input follows the same rule.
    if (!running && (Button(L("Volver", "Back"), false, true, 0) || A->back_button)) GoPage(PAGE_LAUNCHER);
}
