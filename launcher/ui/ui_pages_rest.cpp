// The disc, HD pack and launcher pages in their plain form: the wizard passes through them and the
// launcher page starts the game.
#include "launcher/core/options.h"
#include "launcher/core/process.h"
#include "launcher/ui/ui.h"

void PageDisc(void) {
    Title(L("Disco", "Disc"));
    Text(kDim, "%s",
         L("Importa los datos del disco más tarde con el modo desatendido (--auto --disco).",
           "Import the disc data later with the unattended mode (--auto --disco)."));
    // Nothing is imported here, so moving on asks for no condition and starts no job.
    Nav(L("Siguiente", "Next"), true, true, [] { GoPage(PAGE_PACK); }, [] { GoPage(PAGE_FOLDER); });
}

void PagePack(void) {
    Title(L("Pack HD", "HD pack"));
    Text(kDim, "%s",
         L("El pack HD se instala más tarde con el modo desatendido (--auto --pack-servidor).",
           "The HD pack is installed later with the unattended mode (--auto --pack-servidor)."));
    Nav(L("Siguiente", "Next"), true, true, [] { GoPage(PAGE_SHORTCUTS); }, [] { GoPage(PAGE_DISC); });
}

void PageLauncher(void) {
    ImGui::PushFont(g_font_big);
    Text(kGold, "%s", "BRIMVALE HD Remaster");
    ImGui::PopFont();
    Gap(6);
    Text(kDim, "%s", A->install_dir.c_str());
    // This is drawn before the button, so a failed start stored below becomes visible on the next
    // frame.
    if (!A->error.empty()) Text(kBad, "%s", A->error.c_str());
    Gap(10);
    // The request is one-shot: the focus goes to the next widget, the PLAY button, and clearing
    // the flag keeps later frames from pulling the cursor back to it.
    if (A->focus_request) {
        ImGui::SetKeyboardFocusHere();
        A->focus_request = false;
    }
    if (Button(L("JUGAR", "PLAY"), true, true, 220 * g_scale)) {
        std::string msg;
        // Success only sets the flag; main_loop still presents this frame before it leaves and
        // tears the window down.
        if (LaunchGame(A->install_dir, &msg))
            A->quit = true;
        else
            A->error = msg;
    }
}
