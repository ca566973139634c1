#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "launcher/core/install_dir.h"
#include "platform/text/bv_text.h"
#include "launcher/core/options.h"
#include "launcher/core/process.h"
#include "launcher/core/uninstall.h"
#include "launcher/launcher.h"
#include "launcher/ui/ui.h"
#include "launcher/update/update_ops.h"
#include "platform/os/bv_log.h"
#include "platform/os/bv_os.h"
#include "platform/sdlx/sdlx.h"
#include "update/bv_net.h"

bool SystemIsSpanish(void) {
    return bv_os_ui_spanish();
}

uint8_t ChooseSpanish(const Options &opt) {
    if (!opt.idioma.empty()) return opt.idioma == "es" ? 1 : 0;
    return SystemIsSpanish() ? 1 : 0;
}

void ParseOptions(int argc, char **argv, Options *opt, std::string *mode) {
    opt->base_url = BV_UPDATE_DEFAULT_BASE;
    const char *base = std::getenv("BV_UPDATE_BASE");
    if (base && *base) opt->base_url = base;
    if (const char *s = std::getenv("BV_LAUNCHER_SALIR_TRAS")) opt->salir_tras = std::atoi(s);
    mode->clear();
    static const char *const value_options[] = {"--disco",    "--idioma",     "--captura",    "--carpeta",
                                                "--base-url", "--salir-tras", "--pack-local", "--conexiones"};
    bool saw_version = false;
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        bool has_value = i + 1 < argc;
        const char *value = has_value ? argv[i + 1] : nullptr;
        // "--name=value" of an option that takes a value is "--name value".
        size_t eq = a.find('=');
        std::string inline_value;
        bool is_inline = false;
        if (a.rfind("--", 0) == 0 && eq != std::string::npos) {
            for (const char *o : value_options)
                if (a.compare(0, eq, o) == 0) is_inline = true;
            if (is_inline) {
                inline_value = a.substr(eq + 1);
                a.resize(eq);
                has_value = true;
                value = inline_value.c_str();
                i--;  // the value is not the next argument: the option's own i++ stays on this one
            }
        }
        if (a == "--deck") {
            opt->deck = true;
        } else if (a == "--auto") {
            opt->unattended = true;
        } else if (a == "--disco") {
            if (has_value) opt->disco = value, i++;
        } else if (a == "--prueba") {
            opt->prueba = true;
        } else if (a == "--idioma") {
            if (has_value) opt->idioma = value, i++;
        } else if (a == "--captura") {
            if (has_value) opt->captura = value, i++;
        } else if (a == "--carpeta") {
            // As the last argument it clears a folder given earlier.
            opt->carpeta = has_value ? value : "";
            if (has_value) i++;
        } else if (a == "--base-url") {
            if (has_value) opt->base_url = value, i++;
        } else if (a == "--asistente") {
            opt->asistente = true;
        } else if (a == "--salir-tras") {
            opt->salir_tras = has_value ? std::atoi(value) : 0;
            if (has_value) i++;
        } else if (a == "--pack-local") {
            if (has_value) opt->pack_local = value, i++;
        } else if (a == "--conexiones") {
            opt->conexiones = has_value ? std::atoi(value) : 0;
            if (has_value) i++;
        } else if (a == "--pack-servidor") {
            opt->pack_servidor = true;
        } else if (a == "--auto-actualizar") {
            opt->unattended = true;
            opt->auto_actualizar = true;
        } else if (a == "--aplicar" || a == "--desinstalar" || a == "--desinstalar-ahora") {
            *mode = a;
        } else if (a == "--help" || a == "-h") {
            opt->help = true;
        } else if (a == "--version") {
            saw_version = true;
        } else if (opt->unknown.empty() && a != "--origen" && a != "--pid" && a != "--esperar" &&
                   a != "--borrar-partidas") {
            opt->unknown = a;
        }
    }
    // The update helper takes "--version V" as its own argument.
    opt->version = saw_version && *mode != "--aplicar";
}

void LauncherUsage(FILE *f) {
    std::fputs(
        "usage: BVLauncher [option...]\n"
        "The installer, launcher and updater of Brimvale HD Remaster. Without options it opens its window:\n"
        "the install wizard, or the launcher page when its own folder (or --carpeta) is an installation.\n"
        "\n"
        "  --carpeta DIR       the install folder to act on\n"
        "  --asistente         show the install wizard even over an installation\n"
        "  --deck              the window at the Steam Deck's size, full screen\n"
        "  --idioma es|en      the language of every text (default: the system's)\n"
        "  --auto              install without a window: program, --disco, --pack-local, --pack-servidor\n"
        "  --disco CUE         (--auto) import this disc image (the .cue of the US release)\n"
        "  --pack-local FILE   (--auto) install the HD pack from this file\n"
        "  --pack-servidor     (--auto) download and install the HD pack\n"
        "  --auto-actualizar   without a window: hand a newer game build to the update helper\n"
        "  --base-url URL      the update server (also BV_UPDATE_BASE)\n"
        "  --conexiones N      accepted; no effect\n"
        "  --salir-tras N      close the window after N seconds (also BV_LAUNCHER_SALIR_TRAS)\n"
        "  --captura DIR       draw every page into DIR as PNG pictures, then exit\n"
        "  --prueba            test mode: entries, shortcuts and boxes go to test places\n"
        "  --desinstalar       ask, then uninstall the installation\n"
        "  --desinstalar-ahora the uninstall helper (started by the launcher itself)\n"
        "  --aplicar           the update helper (started by the game itself)\n"
        "  --version           the version of this launcher\n"
        "  --help, -h          this text\n"
        "Every option that takes a value also takes it as --option=value.\n"
        "\n"
        "Exit codes without a window (--auto, --auto-actualizar):\n"
        "   0 done, or no newer build     1 could not start\n"
        "   2 not an installation         3 another launcher is at work on the installation\n"
        "  10 the program copy failed     20 the disc import failed\n"
        "  30 the local HD pack failed\n"
        "  40 a manifest of the server could not be read\n"
        "  41 the download, or the hand-over to the update helper, failed\n"
        "  50 the shortcuts or the uninstall entry could not be made\n"
        "The window ends with 0, or 1 when there is no display or it cannot be made.\n"
        "Log: $XDG_STATE_HOME/brimvale/BVLauncher.log (else ~/.local/state/brimvale/BVLauncher.log); the\n"
        "helpers write BVLauncher-aplicar.log and BVLauncher-desinstalar.log beside it.\n",
        f);
}

void UninstallConfirmButtons(sdlx_messagebox_button out[3]) {
    // Return as well as Escape picks Cancel: a key pressed by habit deletes nothing.
    const uint32_t safe = SDLX_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT | SDLX_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    out[0] = {safe, 0, L("Cancelar", "Cancel")};
    out[1] = {0, 2, L("Desinstalar y borrar partidas", "Uninstall and delete saves")};
    out[2] = {0, 1, L("Desinstalar", "Uninstall")};
}

namespace {

// The question's title. Test builds take BV_TEST_BOX_TITLE in its place when it is set: SDL's box names
// no process, and a test tells its own box from those of the tests beside it on the screen by its title.
const char *question_title(void) {
#ifdef BV_TEST_BUILD
    const char *t = std::getenv("BV_TEST_BOX_TITLE");
    if (t && *t) return t;
#endif
    return BV_BOX_TITLE;
}

}  // namespace

int RunUninstallConfirmation(void) {
    std::string folder = g_opt.carpeta.empty() ? ExeDir() : g_opt.carpeta;
    // An uninstall stopped part-way is finished by running it again.
    if (!IsInstalledDir(folder) && !IsStoppedUninstall(folder)) return 2;
    if (!sdlx_Init(SDLX_INIT_VIDEO)) return 1;
    int answer = 1;  // test mode: uninstall and keep the saves, without asking
    if (!g_opt.prueba) {
        sdlx_messagebox_button buttons[3];
        UninstallConfirmButtons(buttons);
        sdlx_messagebox_data box = {};
        box.flags = SDLX_MESSAGEBOX_INFORMATION;
        box.title = question_title();
        box.message =
            L("¿Desinstalar Brimvale HD Remaster? Se borran el programa, los datos del disco importados y "
              "el pack HD. Tus partidas se conservan salvo que elijas borrarlas.",
              "Uninstall Brimvale HD Remaster? The program, the imported disc data and the HD pack are "
              "deleted. Your saves are kept unless you choose to delete them.");
        box.numbuttons = 3;
        box.buttons = buttons;
        answer = 0;
        if (!sdlx_ShowMessageBox(&box, &answer)) return 0;
        if (answer != 1 && answer != 2) return 0;
    }
    if (IsGameRunning(folder)) {
        sdlx_ShowSimpleMessageBox(
            SDLX_MESSAGEBOX_WARNING, BV_BOX_TITLE,
            L("Cierra el juego antes de desinstalar.", "Close the game before uninstalling."), nullptr);
        return 3;
    }
    std::string err;
    if (!StartUninstall(folder, answer == 2, &err)) {
        sdlx_ShowSimpleMessageBox(SDLX_MESSAGEBOX_ERROR, BV_BOX_TITLE, err.c_str(), nullptr);
        return 1;
    }
    return 0;
}

namespace {

// Test builds record every start of the launcher (its working folder, then its arguments, separated
// by tabs, one line per start) in the file BV_TEST_START_LOG names, so tests see restarts made by
// programs they did not start themselves.
void record_start(int argc, char **argv) {
#ifdef BV_TEST_BUILD
    const char *path = std::getenv("BV_TEST_START_LOG");
    if (!path || !*path) return;
    std::string line;
    char cwd[4096];
    line += getcwd(cwd, sizeof cwd) ? cwd : "?";
    for (int i = 1; i < argc; i++) line += std::string("\t") + argv[i];
    line += "\n";
    if (FILE *f = std::fopen(path, "a")) {
        std::fputs(line.c_str(), f);
        std::fclose(f);
    }
#else
    (void)argc;
    (void)argv;
#endif
}

// The log's first lines (the file's alone: the terminal keeps only what a player needs): the version,
// the arguments and the disc the launcher acts on.
void log_header(int argc, char **argv, const std::string &mode) {
    std::string line = std::string("[launcher] BVLauncher ") + BV_GAME_VERSION;
    if (!mode.empty()) line += " " + mode;
    bv_log_note(line.c_str());
    std::string args;
    for (int i = 1; i < argc; i++) {
        const char *a = argv[i];
        bool plain = *a && !std::strpbrk(a, " \t\"'\\");
        if (i > 1) args += ' ';
        if (!plain) args += '"';
        args += a;
        if (!plain) args += '"';
    }
    bv_log_note(
        ("[launcher] arguments: " + (argc > 1 ? bv_text_shown(args) : std::string("(none)"))).c_str());
    std::string folder = g_opt.carpeta.empty() ? ExeDir() : g_opt.carpeta;
    std::string disc;
    if (!g_opt.disco.empty()) {
        char *real = realpath(g_opt.disco.c_str(), nullptr);
        disc = real ? real : g_opt.disco;
        std::free(real);
    } else if (HasDiscData(folder)) {
        disc = PathJoin(PathJoin(folder, "datos"), "bv.cue") + " (imported)";
    } else {
        disc = "none imported in " + folder;
    }
    bv_log_note(("[launcher] disc: " + bv_text_shown(disc)).c_str());
}

}  // namespace

int LauncherMain(int argc, char **argv) {
    // A write past the size limit for files (ulimit -f) fails with EFBIG, which every writer reports,
    // rather than ending the program with no word and a file half written (the helpers too).
    signal(SIGXFSZ, SIG_IGN);
    record_start(argc, argv);
    std::string mode;
    ParseOptions(argc, argv, &g_opt, &mode);
    if (g_opt.help) {
        LauncherUsage(stdout);
        return 0;
    }
    if (g_opt.version) {
        std::printf("BVLauncher %s\n", BV_GAME_VERSION);
        return 0;
    }
    // The helpers read their own arguments; any other mode refuses one it does not know.
    if (!g_opt.unknown.empty() && mode != "--aplicar" && mode != "--desinstalar-ahora") {
        std::fprintf(stderr, "BVLauncher: unknown option \"%s\"; BVLauncher --help lists the options\n",
                     bv_text_shown(g_opt.unknown).c_str());
        return 2;
    }
    g_es = ChooseSpanish(g_opt);
    // A second window of the user's is refused before its log starts: the first one's log stays whole.
    const bool window = mode.empty() && !g_opt.unattended;
    if (window && g_opt.captura.empty() && !TakeWindowLock()) return 0;
    // The capture mode leaves the user's folders as they are: its pictures are all it writes.
    if (g_opt.captura.empty())
        bv_log_start(mode == "--aplicar"             ? "BVLauncher-aplicar"
                     : mode == "--desinstalar-ahora" ? "BVLauncher-desinstalar"
                                                     : "BVLauncher",
                     nullptr, 0);
    log_header(argc, argv, mode);
    bv_net_init(g_es);
    bv_net_set_base(g_opt.base_url.c_str());
    if (mode == "--desinstalar-ahora") {
        sdlx_Init(0);
        return RunUninstallHelper(argc, argv);
    }
    if (mode == "--desinstalar") return RunUninstallConfirmation();
    if (mode == "--aplicar") {
        sdlx_Init(0);
        return RunApplyHelper(argc, argv);
    }
    if (g_opt.unattended) return RunUnattended();
    return RunUi();
}
