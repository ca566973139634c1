// The disc page: the choice of the user's own image, its import as a job and the popup for an image
// without all its music. The disc imported before stays in place and in use until a new import has
// succeeded: the import replaces it only then.
#include <cstring>
#include <filesystem>

#include "disc/bv_disc.h"
#include "launcher/core/options.h"
#include "launcher/core/process.h"
#include "launcher/ui/ui.h"
#include "platform/fs/bv_fs.h"

namespace {

// The complete disc's audio tracks.
const int32_t kFullTracks = 23;

// Either the folder already holds the data or an import succeeded in this run.
bool have_disc(void) {
    return HasDiscData(A->install_dir) || A->disc_imported;
}

}  // namespace

// The image and folder are copied into the closure, so a later change of A's strings does not
// reach a running job. disc_image must therefore be set before this is called. Only app and task
// are shared with the job.
std::function<bool()> ImportBody(void) {
    App *app = A;
    std::string image = A->disc_image, dir = A->install_dir;
    BvTask *task = &A->task;
    return [app, image, dir, task] {
        int32_t tracks = 0;
        int32_t r = ImportDisc(image, dir, task, &tracks);
        // Stored before the result is checked, so a failed import overwrites the count too;
        // PageDisc reads it only after a success.
        app->imported_tracks = tracks;
        if (r == 0) return true;
        bv_task_fail(task, ImportResultText(r));
        return false;
    };
}

// Settles the path to a .cue, checks the image, then either starts the import or asks about the
// missing music. Messages of an earlier attempt are cleared first, so they cannot be taken for
// this one's.
void DiscPicked(const std::string &picked) {
    A->error.clear();
    A->disc_message.clear();
    std::string path = picked;
    std::string ext = std::filesystem::path(path).extension().string();
    // Only ASCII letters are folded, independent of the locale: ".CUE" becomes ".cue".
    for (char &c : ext)
        if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
    if (ext != ".cue") {
        // For another file, the sheet of the same name beside it is tried: picking game.bin uses
        // game.cue if that is a regular file. If not, the return below leaves disc_image as it
        // was.
        std::string sheet = std::filesystem::path(path).replace_extension(".cue").string();
        if (!IsRegularFile(sheet)) {
            A->error =
                L("Elige el fichero .cue de la imagen: la música del juego son pistas de audio del CD y solo "
                  "el "
                  ".cue las describe. Una .iso suelta no sirve.",
                  "Choose the .cue file of the image: the game's music is CD audio tracks and only the .cue "
                  "describes them. A plain .iso is not enough.");
            return;
        }
        path = sheet;
    }
    A->disc_image = path;
    // A wrong, damaged or empty image is refused before anything is asked about its music.
    int32_t tracks = 0;
    int32_t check = DiscPrecheck(path, &tracks);
    // -1 marks an unknown count, so a refused image keeps no track number from an earlier one.
    A->disc_tracks = check == 0 ? tracks : -1;
    if (check != 0) {
        A->error = check == BV_DISC_ERR_OPEN
                       ? L("No se puede leer esa imagen (¿faltan los .bin junto al .cue?).",
                           "Cannot read that image (are the .bin files next to the .cue?).")
                       : bv_disc_import_message(check, g_es);
        return;
    }
    // With 23 tracks the import starts at once; with 1 the popup is requested, and its second
    // button starts the same job.
    if (A->disc_tracks >= kFullTracks)
        StartJob(JOB_IMPORT, ImportBody());
    else
        A->nomusic_request = true;
}

// Runs once per frame: it first takes in the end of an import, then draws either the progress or
// the choice of an image, and in the wizard the navigation below.
void PageDisc(void) {
    Title(L("Tu disco de Brimvale", "Your Brimvale disc"));
    Text(kText, "%s",
         L("El juego necesita los datos de tu propio disco de Brimvale (Mova Keldar, USA). Elige la imagen "
           "en formato "
           ".cue + .bin (el .cue). Se comprueba que es el disco correcto y se copia una sola vez a la "
           "carpeta del "
           "juego (unos 550 MB); después no hace falta.",
           "The game needs the data of your own Brimvale disc (Mova Keldar, USA). Choose the image in .cue + "
           ".bin "
           "format (the .cue). It is checked and copied once into the game folder (about 550 MB); after that "
           "it is "
           "not needed."));
    Gap(10);
    bool shown_running = false;
    if (A->job == JOB_IMPORT) {
        BvTaskInfo info;
        bv_task_get(&A->task, &info);
        // Taken before JobEnded is asked, so one snapshot decides what this whole frame draws. If
        // the task ends in between, the progress is drawn once more and the choice returns on the
        // next frame.
        shown_running = info.state == BV_TASK_RUNNING;
        if (JobEnded()) {
            // Clearing the job makes this branch run once per import.
            A->job = JOB_NONE;
            if (A->job_ok) {
                A->disc_imported = true;
                A->disc_message =
                    A->imported_tracks < kFullTracks
                        ? L("Disco importado, pero sin todas las pistas de música.",
                            "Disc imported, but without all the music tracks.")
                        : L("Disco comprobado e importado correctamente.", "Disc checked and imported.");
                A->focus_request = true;
                // Done only after a success; a failed import must leave the earlier disc usable.
                DropPreviousDisc(A->install_dir);
            } else {
                // The disc imported before, if any, is still in place.
                A->error = A->job_message;
            }
        }
        if (shown_running) {
            Progress();
            Gap(8);
            CancelButton();
        }
    }
    // While the import runs no choice button is drawn, so the page offers no way to start a second
    // one over it.
    if (!shown_running) {
        if (have_disc()) {
            Text(kOk, "%s",
                 !A->disc_message.empty() ? A->disc_message.c_str()
                                          : L("Los datos del disco ya están en la carpeta del juego.",
                                              "The disc data is already in the game folder."));
            Gap(6);
        }
        if (!A->disc_image.empty()) Text(kDim, "%s", A->disc_image.c_str());
        if (!A->error.empty()) Text(kBad, "%s", A->error.c_str());
        Gap(10);
        if (have_disc()) {
            if (Button(L("Elegir otra imagen (.cue)...", "Choose another image (.cue)..."), false, true, 0))
                OpenDialog(2);
        } else {
            // The focus goes to the next item drawn, so this must come right before the button.
            // The request is cleared at once; otherwise every frame would pull the focus back.
            if (A->focus_request) {
                ImGui::SetKeyboardFocusHere();
                A->focus_request = false;
            }
            if (Button(L("Elegir la imagen (.cue)...", "Choose the image (.cue)..."), true, true, 0))
                OpenDialog(2);
        }
        // Outside the wizard there is no Nav, so the way back is drawn here.
        if (!A->wizard) {
            ImGui::SameLine();
            if (Button(L("Volver", "Back"), false, true, 0)) GoPage(PAGE_LAUNCHER);
        }
    }
    if (A->wizard) {
        bool running = JobRunning();
        const char *why = running
                              ? L("Espera a que termine la importación.", "Wait for the import to finish.")
                              : L("Importa tu disco primero.", "Import your disc first.");
        // Next needs a disc and no running import; Back disappears during an import, so the page
        // cannot be left by these buttons until it ends.
        Nav(
            L("Siguiente", "Next"), have_disc() && !running, !running,
            [] {
                DropPreviousDisc(A->install_dir);
                // Asked before the page change, so the pack page opens with its manifest request
                // already made.
                FetchManifests(false);
                GoPage(PAGE_PACK);
            },
            [] { GoPage(PAGE_FOLDER); }, why);
    }
}

// Must be called every frame, since ImGui keeps a popup alive only while it is submitted. The
// request flag opens it; after that ImGui holds the open state.
void DrawNoMusicPopup(void) {
    float s = g_scale;
    // OpenPopup and BeginPopupModal have to run at the same ID level with the same name, or the
    // popup is not found. The request is dropped only once the popup has really begun.
    if (A->nomusic_request) ImGui::OpenPopup("##nomusic");
    const ImGuiViewport *vp = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(vp->GetCenter(), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    // Fixed width at the current scale; a height of 0 lets ImGui fit it to the text.
    ImGui::SetNextWindowSize(ImVec2(640 * s, 0));
    if (!ImGui::BeginPopupModal("##nomusic", nullptr,
                                ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize))
        return;
    A->nomusic_request = false;
    // Closing takes effect in ImGui's state, yet the rest is still drawn this frame because a
    // begun popup must reach EndPopup.
    if (A->close_nomusic) {
        A->close_nomusic = false;
        ImGui::CloseCurrentPopup();
    }
    // 0 wraps at the window's right edge; the matching pop follows the text.
    ImGui::PushTextWrapPos(0);
    Title(L("Faltan pistas de música", "Music tracks missing"));
    Text(kText,
         L("Esta imagen solo trae %d de las %d pistas de audio del CD. La música del juego son esas pistas: "
           "sin ellas "
           "se jugará sin música. Lo normal es elegir el .cue de una imagen completa (.cue + varios .bin).",
           "This image has only %d of the %d CD audio tracks. The game's music is those tracks: without them "
           "it plays "
           "without music. Normally you choose the .cue of a complete image (.cue + several .bin)."),
         A->disc_tracks, kFullTracks);
    ImGui::PopTextWrapPos();
    Gap(8);
    if (Button(L("Elegir otra imagen", "Choose another image"), true, true, 0)) {
        ImGui::CloseCurrentPopup();
        OpenDialog(2);
    }
    // Applies to the item drawn last, so it must stay directly after the first button: choosing
    // another image is the default, not going on without music.
    ImGui::SetItemDefaultFocus();
    const char *go_on = L("Seguir sin música", "Continue without music");
    SameLineFor(go_on);
    if (Button(go_on, false, true, 0)) {
        ImGui::CloseCurrentPopup();
        A->error.clear();
        A->disc_message.clear();
        // disc_image still holds the image DiscPicked checked, so the import takes that one.
        StartJob(JOB_IMPORT, ImportBody());
    }
    ImGui::EndPopup();
}
