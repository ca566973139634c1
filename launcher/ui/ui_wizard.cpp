// The wizard's pages that frame the install: welcome, folder (with the program copy), shortcuts with
// the uninstall entry, and the finish page that starts the game.
#include <cstdlib>
#include <cstring>

#include "launcher/core/options.h"
#include "launcher/core/process.h"
#include "launcher/core/program_copy.h"
#include "launcher/core/shortcuts.h"
#include "launcher/ui/ui.h"

// Fills the fixed buffer that the folder box edits. One byte is kept for the terminator, so with a
// buffer of 8 a text of 7 bytes fits, while one of 8 is cut to 7 and dir_edit_cut becomes 8. That
// full length lets the folder page refuse the path instead of installing into its shortened form;
// zero means the buffer holds the whole text.
void SetDirEdit(const std::string &text) {
    const bool fits = text.size() < sizeof A->dir_edit;
    size_t n = fits ? text.size() : sizeof A->dir_edit - 1;
    std::memcpy(A->dir_edit, text.data(), n);
    A->dir_edit[n] = 0;
    A->dir_edit_cut = fits ? 0 : text.size();
}

void PageWelcome(void) {
    Title(L("Bienvenido", "Welcome"));
    Text(kText, "%s",
         L("Este asistente instala Brimvale HD Remaster: la recompilación nativa para PC del clásico de "
           "Vantrel para "
           "Mova Keldar, con resolución alta, pantalla panorámica, traducción y un pack HD opcional.",
           "This wizard installs Brimvale HD Remaster: the native PC recompilation of Vantrel's Mova Keldar "
           "classic, "
           "with high resolution, widescreen, translations and an optional HD pack."));
    Gap(10);
    Text(kGold, "%s", L("Necesitas:", "You need:"));
    Text(kText, "%s",
         L("  -  Tu copia de Brimvale (USA) en imagen .cue + .bin (la música son pistas de audio del CD).",
           "  -  Your copy of Brimvale (USA) as a .cue + .bin image (the music is CD audio tracks)."));
    Text(kText, "%s",
         L("  -  Unos 600 MB libres, y unos GB más si instalas el pack HD.",
           "  -  About 600 MB free, and a few GB more for the HD pack."));
    Gap(10);
    Text(kDim, "%s",
         L("Ni el juego ni el pack contienen datos del disco: todo sale de tu copia.",
           "Neither the game nor the pack contain disc data: everything comes from your copy."));
    // The first page has nowhere to go back to, hence the false and the empty callback.
    Nav(
        L("Siguiente", "Next"), true, false, [] { GoPage(PAGE_FOLDER); }, [] {});
}

// Drawn every frame, this page both chooses the folder and follows the copy. Next checks the
// folder and starts JOB_COPY; the page stays up while the job runs, and the frame that finds it
// ended either moves on to the disc page or shows the job's message.
void PageFolder(void) {
    Title(L("Carpeta de instalación", "Install folder"));
    Text(kText, "%s",
         L("El juego, sus datos del disco, el pack HD y tus partidas irán en esta carpeta. No hace falta ser "
           "administrador.",
           "The game, its disc data, the HD pack and your saves go in this folder. No administrator rights "
           "needed."));
    Gap(10);
    // One reading serves the whole upper part: the job can end at any moment, and asking again
    // before EndDisabled could leave it without its BeginDisabled, or the reverse.
    bool running = JobRunning();
    ImGui::SetNextItemWidth(-1);
    if (running) ImGui::BeginDisabled();
    // Once the user edits the box, its text is what they mean, so the length of an earlier cut
    // text no longer applies.
    if (ImGui::InputText("##dir", A->dir_edit, sizeof A->dir_edit)) A->dir_edit_cut = 0;
    if (running) ImGui::EndDisabled();
    Gap(4);
    // The answer does not come back here: a later frame takes it from the dialog slot and passes
    // it to SetDirEdit.
    if (Button(L("Examinar...", "Browse..."), false, !running, 0)) OpenDialog(1);
    ImGui::SameLine();
    if (Button(L("Por defecto", "Default"), false, !running, 0)) SetDirEdit(DefaultInstallDir());
    Gap(10);
    // Worked out anew each frame so the lines below follow the typing. Next captures this same
    // string, so the folder shown is the one installed to.
    std::string target = ResolveInstallDir(A->dir_edit);
    Text(kDim, "%s %s", L("Se instalará en:", "Install to:"), target.c_str());
    Text(kDim, "%s %s", L("Espacio libre:", "Free space:"), FormatBytes(FreeSpace(target)).c_str());
    // The first match wins, so at most one notice appears. They only inform: none of them holds
    // Next back.
    if (IsInstalledDir(target))
        Text(
            kGold, "%s",
            L("Ya hay una instalación ahí: se actualizará el programa y se conservan datos, pack y partidas.",
              "There is an install there: the program is updated; data, pack and saves are kept."));
    else if (IsStoppedInstall(target))
        Text(kGold, "%s",
             L("Ahí hay una instalación que se detuvo a medias: se termina en esa carpeta.",
               "An install that stopped part-way is there: it is finished in that folder."));
    else if (IsStoppedUninstall(target))
        Text(
            kGold, "%s",
            L("Ahí hay una desinstalación que se detuvo a medias: se termina (tus partidas se quedan) y se "
              "instala en esa carpeta.",
              "An uninstall that stopped part-way is there: it is finished (your saves stay) and the game is "
              "installed in that folder."));
    else if (HoldsOnlyKeptSaves(target))
        Text(kGold, "%s",
             L("Ahí están las partidas que dejó una desinstalación: el juego se instala en esa carpeta y las "
               "usa.",
               "The saves an uninstall kept are there: the game is installed in that folder and uses them."));
    // The job keeps its kind after it ends, until this page has dealt with the result.
    if (A->job == JOB_COPY) {
        if (running) Progress();
        if (JobEnded()) {
            // Cleared before the result is looked at, so the same ending is not handled again on
            // the next frame.
            A->job = JOB_NONE;
            if (A->job_ok) {
                RecoverPreviousDisc(A->install_dir);
                // A blank record first, so a field the read leaves unset does not keep a value
                // from an earlier folder.
                A->installed = Installed();
                ReadVersionJson(A->install_dir, &A->installed);
                GoPage(PAGE_DISC);
                // The page has changed, so the rest of this one, with its Next button, is not
                // drawn.
                return;
            }
            A->error = A->job_message;
        }
    }
    if (!A->error.empty()) Text(kBad, "%s", A->error.c_str());
    // Read again because the copy may have ended since the top of the page; Next is offered only
    // when no job runs and the box is not empty.
    running = JobRunning();
    // While a job runs the button is off for another reason, so the hint about an empty folder is
    // withheld.
    const char *why =
        running ? nullptr : L("Escribe o elige una carpeta primero.", "Type or choose a folder first.");
    Nav(
        L("Siguiente", "Next"), !running && A->dir_edit[0] != 0, true,
        [target] {
            // Drops the message of an earlier attempt, which would otherwise stay on screen during
            // the new copy.
            A->error.clear();
            // A folder no desktop entry could hold, or too long for the game, is refused before anything
            // is made.
            std::string why =
                A->dir_edit_cut ? InstallPathTooLong(A->dir_edit_cut) : InstallFolderProblem(target);
            // The cut length goes first because target was resolved from the shortened text, which
            // might pass the folder check without being the path that was asked for. A refusal
            // returns before install_dir is set or a job started.
            if (!why.empty()) {
                A->error = why;
                return;
            }
            A->install_dir = target;
            // The job goes on after this callback returns, so it captures its own copies of the
            // strings. The task is a pointer into the App, which stays valid because teardown
            // cancels the task and joins the job thread before the App goes away.
            std::string dir = target;
            BvTask *task = &A->task;
            std::string setup = ExeDir();
#ifdef BV_TEST_BUILD
            // Test builds install from the folder the tests name.
            if (const char *s = std::getenv("BV_TEST_SETUP_DIR"); s && *s) setup = s;
#endif
            StartJob(JOB_COPY, [setup, dir, task] { return CopyProgramFilesFrom(setup, dir, task); });
        },
        [] { GoPage(PAGE_WELCOME); }, why);
}

void PageShortcuts(void) {
    Title(L("Accesos directos", "Shortcuts"));
    // The boxes write straight into the App, so the choices survive going back and forth; nothing
    // is created until Finish is pressed.
    ImGui::Checkbox(L("Acceso directo en el escritorio", "Desktop shortcut"), &A->shortcut_desktop);
    ImGui::Checkbox(L("Acceso en el menú de aplicaciones", "Applications menu shortcut"), &A->shortcut_menu);
    Gap(8);
    Text(kDim, "%s",
         L("El desinstalador queda en el menú de aplicaciones y en el propio launcher.",
           "The uninstaller is in the applications menu and in the launcher itself."));
    if (!A->error.empty()) Text(kBad, "%s", A->error.c_str());
    Nav(
        L("Terminar", "Finish"), true, true,
        [] {
            std::string msg1, msg2;
            // The two steps are independent: the uninstall entry is registered even when the
            // shortcuts fail.
            bool ok1 = CreateShortcuts(A->install_dir, A->shortcut_desktop, A->shortcut_menu, &msg1);
            // The version recorded in the installed folder wins; the built-in one stands in when
            // that record is empty.
            std::string version = A->installed.game.empty() ? BV_GAME_VERSION : A->installed.game;
            bool ok2 = RegisterUninstall(A->install_dir, version, &msg2);
            GoPage(PAGE_FINISH);
            // Stored after the move because the finish page is where it is to be read. A failure
            // does not stop the wizard, and if both steps fail only the shortcuts' message is
            // shown.
            if (!ok1)
                A->error = msg1;
            else if (!ok2)
                A->error = msg2;
        },
        [] { GoPage(PAGE_PACK); });
}

void PageFinish(void) {
    float s = g_scale;
    Title(L("¡Listo!", "Done!"));
    Text(kText, "%s", L("Brimvale HD Remaster está instalado.", "Brimvale HD Remaster is installed."));
    Gap(6);
    Text(kDim, "%s", A->install_dir.c_str());
    Gap(6);
    // A damaged pack is reported as not installed, the same as a missing one.
    if (HasPack(A->install_dir) && !PackDamaged(A->install_dir))
        Text(kOk, "%s", L("Pack HD: instalado.", "HD pack: installed."));
    else
        Text(kDim, "%s",
             L("Pack HD: no instalado (puedes instalarlo desde el launcher).",
               "HD pack: not installed (you can install it from the launcher)."));
    Text(kDim, "%s",
         L("Las opciones de PC (resolución, panorámico, idioma, texturas HD...) están en el menú del juego: "
           "OPTION > PC.",
           "PC options (resolution, widescreen, language, HD textures...) are in the game's menu: OPTION > "
           "PC."));
    if (!A->error.empty()) Text(kBad, "%s", A->error.c_str());
    Nav(
        L("JUGAR", "PLAY"), true, false,
        [] {
            std::string msg;
            // A failed start leaves the page open with its message, so PLAY can be pressed again.
            if (LaunchGame(A->install_dir, &msg))
                A->quit = true;
            else
                A->error = msg;
        },
        [] {});
    ImGui::SameLine();
    // Places Close on the row Nav drew, 460 scaled units from the right edge. In a window 1100
    // wide at scale 1 it starts at 640 and ends at 840, leaving 260 to its right; at scale 2 and
    // 2200 wide it runs from 1280 to 1680.
    ImGui::SetCursorPosX(ImGui::GetWindowWidth() - (220 + 28 + 200 + 12) * s);
    if (Button(L("Cerrar", "Close"), false, true, 200 * s)) A->quit = true;
}
