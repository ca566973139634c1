// The capture mode: the hidden window is put into thirteen prepared states in turn and each is
// written as a PNG file, with a throw-away install folder inside the capture folder, fixed manifests
// and fixed job progress; nothing is copied, downloaded or installed.
#include <cstdio>
#include <cstring>

#include "launcher/core/options.h"
#include "platform/text/bv_text.h"
#include "launcher/ui/ui.h"
#include "platform/fs/bv_fs.h"
#include "platform/sdlx/sdlx_ui.h"

namespace {

// One state of the capture. The setup changes A in place and nothing resets A between shots, so a
// setup sees whatever the earlier ones left behind.
struct Shot {
    const char *stem;
    void (*setup)(void);
};

// Called last in the setups that show a running job, after the reset and the progress are in. The
// sample time is put 100000 past the current tick count, so it lies ahead of the clock while the
// shot is drawn. The task's own mutex guards both fields.
void set_speed(double speed) {
    std::lock_guard<std::mutex> lock(*A->task.mutex);
    A->task.speed = speed;
    A->task.sample_ms = bv_task_ticks() + 100000;
}

// A text longer than the field is cut, and the result is terminated.
void copy_text(char *out, size_t size, const char *text) {
    std::snprintf(out, size, "%s", text);
}

// Where the capture shows the picked image: a plain place in a home folder.
const char *kShownImage = "/home/jugador/Juegos/Keldar/Brimvale (USA).cue";

// The order matters: shot 06 closes the popup that 05 opened, 11 compares against the pack version
// set in 07, and 12 and 13 keep the manifest states set in 11.
const Shot kShots[] = {
    {"01_bienvenida", [] { GoPage(PAGE_WELCOME); }},
    {"02_carpeta", [] { GoPage(PAGE_FOLDER); }},
    {"03_disco",
     [] {
         GoPage(PAGE_DISC);
         A->job = JOB_NONE;
     }},
    {"04_disco_copiando",
     [] {
         GoPage(PAGE_DISC);
         A->job = JOB_IMPORT;
         bv_task_reset(&A->task);
         // 241 of 553 MiB, so the bar stands at about 44 percent.
         bv_task_set(&A->task, 252706816, 579862528);
         bv_task_phase(&A->task, L("Comprobando y copiando el disco", "Checking and copying the disc"));
         set_speed(0);
     }},
    {"05_disco_sin_musica",
     [] {
         // Ends the task that the previous shot left running; without this and the job reset the
         // disc page would still draw the import.
         bv_task_finish(&A->task);
         A->job = JOB_NONE;
         GoPage(PAGE_DISC);
         A->disc_image = kShownImage;
         A->disc_tracks = 1;
         // DrawNoMusicPopup opens on this request and reads disc_tracks, so the popup says 1 of
         // 23.
         A->nomusic_request = true;
     }},
    {"06_disco_hecho",
     [] {
         A->nomusic_request = false;
         // The popup of shot 05 is still open inside ImGui and clearing the request does not close
         // it. This flag makes DrawNoMusicPopup close it on the next frame; otherwise it would
         // stay over the later shots.
         A->close_nomusic = true;
         GoPage(PAGE_DISC);
         A->disc_image = kShownImage;
         A->disc_imported = true;
         A->imported_tracks = 23;
         A->disc_message = L("Disco comprobado e importado correctamente.", "Disc checked and imported.");
     }},
    {"07_pack",
     [] {
         GoPage(PAGE_PACK);
         // The lock ends with the setup, before any frame is drawn, so page code that takes the
         // same non-recursive mutex cannot deadlock on it.
         std::lock_guard<std::mutex> lock(A->manifest_mutex);
         A->pack_state = MF_RECEIVED;
         A->pack_manifest.version = 1;
         A->pack_manifest.size = 3012558848LL;
     }},
    {"08_pack_descargando",
     [] {
         GoPage(PAGE_PACK);
         A->job = JOB_PACK_SERVER;
         bv_task_reset(&A->task);
         // 1034 of 2873 MiB, about 36 percent; the speed set below is 11.6 MiB per second.
         bv_task_set(&A->task, 1084227584LL, 3012558848LL);
         bv_task_phase(&A->task, L("Descargando", "Downloading"));
         set_speed(12163481.6);
     }},
    {"09_accesos",
     [] {
         bv_task_finish(&A->task);
         A->job = JOB_NONE;
         GoPage(PAGE_SHORTCUTS);
     }},
    {"10_fin", [] { GoPage(PAGE_FINISH); }},
    {"11_launcher",
     [] {
         GoPage(PAGE_LAUNCHER);
         // Equal to the pack manifest's version left by shot 07, so installed and offered pack
         // match here; shot 12 raises the manifest to 2 while this stays 1.
         A->installed.pack = 1;
         std::lock_guard<std::mutex> lock(A->manifest_mutex);
         copy_text(A->game_manifest.version, sizeof A->game_manifest.version, "0.1.0");
         A->pack_state = MF_RECEIVED;
         A->game_state = MF_RECEIVED;
     }},
    {"12_launcher_actualizacion",
     [] {
         GoPage(PAGE_LAUNCHER);
         A->installed.pack = 1;
         std::lock_guard<std::mutex> lock(A->manifest_mutex);
         copy_text(A->game_manifest.version, sizeof A->game_manifest.version, "0.1.1");
         A->game_manifest.size = 22020096;
         copy_text(A->game_manifest.notes, sizeof A->game_manifest.notes,
                   L("Arreglos en el menú de opciones y en la carga del pack HD.",
                     "Fixes in the options menu and the HD pack loading."));
         A->pack_manifest.version = 2;
         A->pack_manifest.size = 3041918976LL;
     }},
    {"13_desinstalar",
     [] {
         GoPage(PAGE_LAUNCHER);
         A->uninstall_open = true;
     }},
};

void frame(void) {
    // ImGui::NewFrame reads DeltaTime, so the fixed step has to be written after the window's own
    // frame start and before that call.
    sdlx_ui_NewFrame(A->window);
    // A fixed step of a tenth of a second: fades (the dimming behind a popup) have ended by the
    // shot, whatever the machine's speed.
    ImGui::GetIO().DeltaTime = 0.1f;
    ImGui::NewFrame();
#ifdef BV_TEST_BUILD
    // Emptied before drawing, so the lists describe one frame only.
    g_ui_buttons.clear();
    g_ui_texts.clear();
#endif
    DrawFrame();
    ImGui::Render();
}

// Four frames are drawn and presented so that popups and automatic sizes settle, then a fifth is
// drawn and read back as pixels. Events are polled in between, but ev is not looked at, so input
// does not steer the capture.
void shot(const std::string &folder, const Shot &s) {
    s.setup();
    sdlx_ui_events ev;
    sdlx_ui_PollEvents(A->window, &ev);
    for (int i = 0; i < 4; i++) {
        frame();
        sdlx_ui_Present(A->window, 10, 5, 4, 255);
        sdlx_ui_PollEvents(A->window, &ev);
    }
    frame();
    std::string path = PathJoin(folder, std::string(s.stem) + (g_es ? "_es" : "_en") + ".png");
    std::string pixels, png;
    int w = 0, h = 0;
    // Each step runs only if the one before succeeded. A failure is printed and the capture goes
    // on with the next shot.
    bool ok = sdlx_ui_RenderToPixels(A->window, 10, 5, 4, 255, &pixels, &w, &h) &&
              EncodePng((const uint8_t *)pixels.data(), w, h, &png) &&
              bv_fs_save(path.c_str(), png.data(), png.size()) == 1;
    std::fprintf(stderr, "[captura] %s %s\n", bv_text_shown(path).c_str(), ok ? "ok" : "FALLO");
    sdlx_ui_Present(A->window, 10, 5, 4, 255);
}

}  // namespace

void CaptureAll(void) {
    const std::string folder = g_opt.captura;
    bv_fs_mkdirs(folder.c_str());
    const std::string fake = PathJoin(folder, "_instalacion_ficticia");
    bv_fs_mkdirs(fake.c_str());
    A->install_dir = fake;
    // The folder page shows the default folder in its field, while install_dir points at the
    // throw-away one.
    std::string def = DefaultInstallDir();
    SetDirEdit(def);
    A->installed.game = BV_GAME_VERSION;
    A->wizard = true;
    const size_t count = sizeof kShots / sizeof kShots[0];
    // The first ten shots are the wizard's pages; the last three need wizard off, as pages such as
    // the disc page draw different buttons by it.
    for (size_t i = 0; i < 10; i++) shot(folder, kShots[i]);
    A->wizard = false;
    bv_fs_mkdirs(PathJoin(fake, "datos").c_str());
    // An empty sheet, made only after the wizard shots, so those were drawn without it in the
    // install folder.
    bv_fs_save(PathJoin(fake, "datos/bv.cue").c_str(), "", 0);
    for (size_t i = 10; i < count; i++) shot(folder, kShots[i]);
    A->uninstall_open = false;
    // Removed without following links: nothing outside the throw-away folder goes with it.
    bv_fs_remove_tree(fake.c_str());
}
