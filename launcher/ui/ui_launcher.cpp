// The launcher page of an installed copy: the versions, the big PLAY (or IMPORT DISC) button, the
// updates box with the server's game and HD pack state, the disc, folder and uninstall buttons, and
// the uninstall view.
#include <cstdlib>

#include "launcher/core/options.h"
#include "launcher/core/process.h"
#include "launcher/core/uninstall.h"
#include "launcher/ui/ui.h"
#include "launcher/update/update_ops.h"
#include "platform/sdlx/sdlx.h"
#include "platform/text/bv_text.h"
#include "update/bv_net.h"

// Draws the launcher page from the state in A and turns its buttons into actions. PageLauncher
// first deals with an update job, then draws the big button, copies the manifest results under
// manifest_mutex and passes the copies to updates_rows, which can start a game update or lead to
// the pack page. Failures are left in A->error, which the page prints near its end, while a
// successful game start, update or uninstall start sets A->quit. In test builds the functions set
// in g_ui_hooks replace the real actions.
UiHooks g_ui_hooks;

namespace {

// The same values as the accent colours of the shared Button, because the big button is drawn
// without it and should still match.
const ImVec4 kAccentButton(0.8f, 0.3f, 0.08f, 1);
const ImVec4 kAccentHovered(0.95f, 0.42f, 0.12f, 1);
const ImVec4 kAccentActive(1.0f, 0.55f, 0.2f, 1);

bool open_url(const char *url) {
#ifdef BV_TEST_BUILD
    if (g_ui_hooks.open_url) return g_ui_hooks.open_url(url);
#endif
    return sdlx_OpenURL(url);
}

bool start_uninstall(const std::string &dir, bool saves, std::string *err) {
#ifdef BV_TEST_BUILD
    if (g_ui_hooks.start_uninstall) return g_ui_hooks.start_uninstall(dir, saves, err);
#endif
    return StartUninstall(dir, saves, err);
}

void start_update_job(const BvGameManifest &copy) {
    // Folder and task are taken here, on the drawing thread, so the body does not have to read A
    // from the job's thread.
    std::string dir = A->install_dir;
    BvTask *task = &A->task;
    BvGameManifest *m = new BvGameManifest(copy);
    StartJob(JOB_UPDATE, [m, dir, task] {
#ifdef BV_TEST_BUILD
        bool ok =
            g_ui_hooks.game_update ? g_ui_hooks.game_update(*m, dir, task) : StartGameUpdate(*m, dir, task);
#else
        bool ok = StartGameUpdate(*m, dir, task);
#endif
        delete m;
        return ok;
    });
}

void play(void) {
    // Checked before launching, so that a second copy is not started on the same installation.
    if (IsGameRunning(A->install_dir)) {
        A->error = L("El juego ya está abierto.", "The game is already running.");
        return;
    }
    std::string msg;
    // On success the launcher closes. On failure the message appears in this same frame, because
    // the page prints A->error after handling the big button.
    if (LaunchGame(A->install_dir, &msg))
        A->quit = true;
    else
        A->error = msg;
}

// The box's rows by the manifest copies of this frame.
void updates_rows(int32_t P, int32_t G, bool no_build, const BvGameManifest &M, int32_t V, int64_t Z,
                  const std::string &N) {
    Text(kGold, "%s", L("Actualizaciones", "Updates"));
    // Must come before the general failure: a missing build also arrives as MF_FAILED and would
    // otherwise be reported as no connection.
    if (G == MF_FAILED && no_build) {
        Text(kDim, "%s: %s", L("Juego", "Game"), bv_msg_no_build());
    } else if (G == MF_FAILED) {
        Text(kDim, "%s %s", L("Juego: no se pudo comprobar", "Game: could not check"),
             L("(sin conexión)", "(no connection)"));
    } else if (G == MF_RECEIVED) {
        // Only a newer version is offered. If the server has the same or an older one, the row
        // says that the installed version is the latest.
        if (bv_version_newer(M.version, A->installed.game.c_str())) {
            Text(kOk, "%s %s (%s)", L("Juego: versión nueva", "Game: new version"), M.version,
                 FormatBytes((uint64_t)M.size).c_str());
            if (M.notes[0]) Text(kDim, "%s", M.notes);
            // The AppImage runtime sets this variable. In that case the button opens the releases
            // page instead of starting an update job on the installed files.
            if (std::getenv("APPIMAGE")) {
                if (Button(L("Descargar la versión nueva", "Download the new version"), true, true, 0))
                    open_url(BV_RELEASES_URL);
            } else if (Button(L("Actualizar el juego", "Update the game"), true, true, 0)) {
                start_update_job(M);
            }
        } else {
            Text(kDim, "%s (%s).", L("Juego: tienes la última versión", "Game: you have the latest version"),
                 A->installed.game.c_str());
        }
    } else if (G == MF_ASKING) {
        // A state that is none of the three, such as before any request, draws no row at all.
        Text(kDim, "%s", L("Juego: buscando...", "Game: checking..."));
    }
    if (P == MF_FAILED) {
        Text(kDim, "%s %s", L("Pack HD: no se pudo comprobar", "HD pack: could not check"),
             L("(sin conexión)", "(no connection)"));
    } else if (P == MF_RECEIVED) {
        // A pack the game would not open counts as none, whatever version.json records.
        const int32_t have = PackDamaged(A->install_dir) ? -1 : A->installed.pack;
        // With version 3 installed and 3 on the server the pack is up to date, but if its file is
        // damaged, have is -1 and version 3 is offered again.
        if (have < V) {
            // The pack names the oldest game it works with. If that is newer than the installed
            // game, the row says so and offers no button, so the game has to be updated first.
            if (!N.empty() && bv_version_newer(N.c_str(), A->installed.game.c_str())) {
                Text(kDim, "%s %d %s %s.", L("Pack HD", "HD pack"), V, L("necesita el juego", "needs game"),
                     N.c_str());
            } else {
                bool none = have < 0;
                Text(kOk, "%s %d (%s)",
                     none ? L("Pack HD disponible: versión", "HD pack available: version")
                          : L("Pack HD nuevo: versión", "New HD pack: version"),
                     V, FormatBytes((uint64_t)Z).c_str());
                if (Button(none ? L("Instalar el pack HD", "Install the HD pack")
                                : L("Actualizar el pack HD", "Update the HD pack"),
                           true, true, 0)) {
                    // Selects the download option and forgets an earlier install of this session.
                    // Otherwise PagePack would take the pack as already present and offer no
                    // install button.
                    A->pack_choice = 0;
                    A->pack_installed_now = false;
                    GoPage(PAGE_PACK);
                }
            }
        } else {
            Text(kDim, "%s", L("Pack HD: al día.", "HD pack: up to date."));
        }
    } else if (P == MF_ASKING) {
        Text(kDim, "%s", L("Pack HD: buscando...", "HD pack: checking..."));
    }
}

void uninstall_view(void) {
    float s = g_scale;
    // uninstall_open is the lasting state and ImGui's popup only follows it: if the popup is
    // closed while the flag is still set, it is opened again. Code that closes the view must
    // therefore clear the flag too.
    if (A->uninstall_open && !ImGui::IsPopupOpen("##uninstall")) ImGui::OpenPopup("##uninstall");
    const ImGuiViewport *vp = ImGui::GetMainViewport();
    // The pivot of 0.5 places the popup's middle, not its corner, on the centre of the viewport.
    ImGui::SetNextWindowPos(vp->GetCenter(), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    // A height of 0 lets the popup grow to fit its content.
    ImGui::SetNextWindowSize(ImVec2(620 * s, 0));
    if (!ImGui::BeginPopupModal("##uninstall", nullptr,
                                ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize))
        return;
    ImGui::PushTextWrapPos(0);
    Title(L("Desinstalar", "Uninstall"));
    Text(kText, "%s",
         L("Se borrarán el programa, los datos del disco importados y el pack HD.",
           "The program, the imported disc data and the HD pack will be deleted."));
    ImGui::PopTextWrapPos();
    ImGui::Checkbox(L("Borrar también mis partidas y ajustes", "Also delete my saves and settings"),
                    &A->delete_saves);
    Gap(8);
    // Cancel is the default, and Escape and Return answer it: a key pressed by habit deletes nothing.
    if (Button(L("Desinstalar", "Uninstall"), true, true, 0)) {
        // Checked at the moment of the click, since the game may have been started after the view
        // was opened.
        if (IsGameRunning(A->install_dir)) {
            A->error = L("Cierra el juego antes de desinstalar.", "Close the game before uninstalling.");
        } else {
            std::string msg;
            if (start_uninstall(A->install_dir, A->delete_saves, &msg))
                A->quit = true;
            else
                A->error = msg;
        }
        // The view closes on failure too, and the reason is then readable on the page behind it.
        A->uninstall_open = false;
        ImGui::CloseCurrentPopup();
    }
    ImGui::SameLine();
    // Read directly from the keyboard, so these keys cancel wherever the focus is. The false
    // argument ignores the repeats of a key held down.
    bool esc = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false) ||
               ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) ||
               ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter), false);
    bool cancel = Button(L("Cancelar", "Cancel"), false, true, 0);
    // Applies to the last widget drawn, so it must directly follow the Cancel button.
    ImGui::SetItemDefaultFocus();
    if (cancel || A->back_button || esc) {
        A->uninstall_open = false;
        ImGui::CloseCurrentPopup();
    }
    // EndPopup belongs only to a BeginPopupModal that returned true, which is why the early return
    // above skips it.
    ImGui::EndPopup();
}

}  // namespace

// The order of the steps matters: a running update hides the rest of the page, an ended one is
// settled before the buttons are drawn, and the error text comes after the controls that can set
// it.
void PageLauncher(void) {
    float s = g_scale;
    ImGui::PushFont(g_font_title);
    Text(kGold, "%s", BV_INSTALL_NAME);
    ImGui::PopFont();
    if (PackDamaged(A->install_dir))
        Text(kDim, "%s %s   -   %s %s", L("Juego", "Game"), A->installed.game.c_str(),
             L("Pack HD", "HD pack"), L("dañado (instálalo de nuevo)", "damaged (install it again)"));
    else if (A->installed.pack >= 0)
        Text(kDim, "%s %s   -   %s %d", L("Juego", "Game"), A->installed.game.c_str(),
             L("Pack HD", "HD pack"), A->installed.pack);
    else
        Text(kDim, "%s %s   -   %s %s", L("Juego", "Game"), A->installed.game.c_str(),
             L("Pack HD", "HD pack"), L("no instalado", "not installed"));
    Gap(10);
    if (A->job == JOB_UPDATE) {
        BvTaskInfo info;
        bv_task_get(&A->task, &info);
        // Returning here leaves out the play, disc and uninstall buttons, so none of them can be
        // used while the update is changing the installation.
        if (info.state == BV_TASK_RUNNING) {
            Progress();
            CancelButton();
            return;
        }
        if (JobEnded()) {
            // Without this JobEnded would report the same end again on the next frame. On success
            // the launcher then closes.
            A->job = JOB_NONE;
            if (A->job_ok)
                A->quit = true;
            else
                A->error = A->job_message;
        }
    }
    bool disc = HasDiscData(A->install_dir);
    if (!disc) {
        Text(kBad, "%s",
             L("Faltan los datos del disco: impórtalos antes de jugar.",
               "The disc data is missing: import it before playing."));
        Gap(6);
    }
    // Gives the keyboard focus to the big button, the next widget submitted, and only once per
    // request, so the player can move away from it afterwards.
    if (A->focus_request) {
        ImGui::SetKeyboardFocusHere();
        A->focus_request = false;
    }
    ImGui::PushFont(g_font_big);
    ImGui::PushStyleColor(ImGuiCol_Button, kAccentButton);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, kAccentHovered);
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, kAccentActive);
    const char *big = disc ? L("JUGAR", "PLAY") : L("IMPORTAR DISCO", "IMPORT DISC");
    // Uses ImGui's own button because the shared one fixes the title font and a height of 46. A
    // width of -1 fills the row.
    bool pressed = ImGui::Button(big, ImVec2(-1, 92 * s));
#ifdef BV_TEST_BUILD
    g_ui_buttons.push_back({big, ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), true});
#endif
    ImGui::PopStyleColor(3);
    ImGui::PopFont();
    if (pressed) {
        // One button serves both states: without disc data the game is not started and the click
        // leads to the import page.
        if (disc)
            play();
        else
            GoPage(PAGE_DISC);
    }
    Gap(12);
    int32_t P, G;
    bool no_build;
    BvGameManifest *M = new BvGameManifest();
    int32_t V;
    int64_t Z;
    std::string N;
    {
        // Held only for the copies. Drawing then works on values that belong together, and a fetch
        // thread that wants to publish its answer does not wait for the page.
        std::lock_guard<std::mutex> lock(A->manifest_mutex);
        P = A->pack_state;
        G = A->game_state;
        no_build = A->game_no_build;
        *M = A->game_manifest;
        V = A->pack_manifest.version;
        Z = A->pack_manifest.size;
        N = A->pack_manifest.min_game;
    }
    // The box: a group over the full width whose background is drawn below it once its height is known.
    ImDrawList *dl = ImGui::GetWindowDrawList();
    // The content goes to channel 1 first and the background to channel 0 later, once the height
    // is known. Merging puts channel 0 underneath.
    dl->ChannelsSplit(2);
    dl->ChannelsSetCurrent(1);
    ImVec2 top = ImGui::GetCursorScreenPos();
    float pad = 12 * s;
    float right = ImGui::GetWindowPos().x + ImGui::GetWindowWidth() - 28 * s;
    ImGui::SetCursorScreenPos(ImVec2(top.x + pad, top.y + pad));
    ImGui::BeginGroup();
    // Wrap positions count from the window's left edge while right is a screen position, so the
    // window's x is subtracted.
    ImGui::PushTextWrapPos(right - pad - ImGui::GetWindowPos().x);
    updates_rows(P, G, no_build, *M, V, Z, N);
    ImGui::PopTextWrapPos();
    ImGui::EndGroup();
    // EndGroup makes the whole group the last item, so this is the lower edge of its tallest
    // content. With a pad of 12, rows ending at 300 give a box that ends at 312.
    float bottom = ImGui::GetItemRectMax().y + pad;
    dl->ChannelsSetCurrent(0);
    dl->AddRectFilled(top, ImVec2(right, bottom), ImGui::GetColorU32(ImVec4(0.16f, 0.09f, 0.07f, 0.85f)),
                      ImGui::GetStyle().ChildRounding);
    dl->AddRect(top, ImVec2(right, bottom), ImGui::GetColorU32(ImGuiCol_Border),
                ImGui::GetStyle().ChildRounding);
    dl->ChannelsMerge();
    ImGui::SetCursorScreenPos(ImVec2(top.x, bottom));
    // ImGui counts a moved cursor as content only when an item follows, so this empty one makes
    // the box's lower padding part of the page.
    ImGui::Dummy(ImVec2(0, 0));
    delete M;
    Gap(8);
    // Waits for both requests, since FetchManifests would skip the one still under way.
    if (Button(L("Buscar otra vez", "Check again"), false, G != MF_ASKING && P != MF_ASKING, 0))
        FetchManifests(true);
    ImGui::SameLine();
    if (Button(L("Disco", "Disc"), false, true, 0)) GoPage(PAGE_DISC);
    Tooltip(L("Comprobar e importar de nuevo la imagen de tu disco (su hoja .cue)",
              "Check and import your disc image again (its .cue sheet)"));
    ImGui::SameLine();
    if (Button(L("Carpeta", "Folder"), false, true, 0)) OpenFolder(A->install_dir);
    Tooltip((std::string(L("Abrir la carpeta de instalación en tu gestor de archivos: ",
                           "Open the install folder in your file manager: ")) +
             bv_text_shown(A->install_dir))
                .c_str());
    // A folder that could not be opened says so here, with its path.
    std::string folder_problem = OpenFolderProblem();
    // Asked on every frame and not only after the click, so a problem that becomes known later is
    // shown as well.
    if (!folder_problem.empty()) A->error = folder_problem;
    ImGui::SameLine();
    if (Button(L("Desinstalar", "Uninstall"), false, true, 0)) {
        A->uninstall_open = true;
        // Opened at the same ID level at which uninstall_view begins the popup, because ImGui
        // matches the name within the current ID stack.
        ImGui::OpenPopup("##uninstall");
    }
    if (!A->error.empty()) Text(kBad, "%s", A->error.c_str());
    uninstall_view();
}
