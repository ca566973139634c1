// The window mode: which page opens, the window with its renderer, the look, the fonts, the main loop
// and the teardown.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "launcher/core/options.h"
#include "platform/text/bv_text.h"
#include "launcher/core/shortcuts.h"
#include "launcher/ui/ui.h"
#include "launcher/update/update_ops.h"
#include "platform/sdlx/sdlx.h"
#include "platform/sdlx/sdlx_ui.h"
#include "update/bv_pending_pack.h"

App *A = nullptr;
float g_scale = 1.0f;
ImFont *g_font_body = nullptr;
ImFont *g_font_title = nullptr;
ImFont *g_font_big = nullptr;

const ImVec4 kText(0.96f, 0.92f, 0.88f, 1);
const ImVec4 kDim(0.7f, 0.61f, 0.56f, 1);
const ImVec4 kGold(1.0f, 0.72f, 0.3f, 1);
const ImVec4 kAccent(0.93f, 0.4f, 0.11f, 1);
const ImVec4 kBad(1.0f, 0.45f, 0.38f, 1);
const ImVec4 kOk(0.55f, 0.85f, 0.45f, 1);

std::vector<UiButton> g_ui_buttons;
std::vector<UiText> g_ui_texts;
std::function<void(sdlx_ui *)> g_ui_frame_hook;

namespace {

// The desktop's dialog runs on a thread that may outlive the window: it hands its answer over only
// while the window still exists.
std::mutex g_dialog_life;
App *g_dialog_app = nullptr;

void apply_style(void) {
    ImGui::StyleColorsDark();
    ImGuiStyle &s = ImGui::GetStyle();
    s.WindowPadding = ImVec2(16, 16);
    s.WindowBorderSize = 0;
    s.ChildRounding = 8;
    s.PopupRounding = 8;
    s.FramePadding = ImVec2(16, 10);
    s.FrameRounding = 6;
    s.FrameBorderSize = 1;
    s.ItemSpacing = ImVec2(12, 10);
    s.GrabRounding = 6;
    ImVec4 *c = s.Colors;
    c[ImGuiCol_Text] = kText;
    c[ImGuiCol_TextDisabled] = kDim;
    c[ImGuiCol_WindowBg] = ImVec4(0.07f, 0.04f, 0.035f, 1);
    c[ImGuiCol_PopupBg] = ImVec4(0.12f, 0.06f, 0.05f, 0.98f);
    c[ImGuiCol_Border] = ImVec4(0.55f, 0.25f, 0.12f, 0.6f);
    c[ImGuiCol_FrameBg] = ImVec4(0.18f, 0.09f, 0.07f, 1);
    c[ImGuiCol_FrameBgHovered] = ImVec4(0.28f, 0.13f, 0.08f, 1);
    c[ImGuiCol_FrameBgActive] = ImVec4(0.36f, 0.16f, 0.09f, 1);
    c[ImGuiCol_CheckMark] = kGold;
    c[ImGuiCol_Button] = ImVec4(0.26f, 0.12f, 0.08f, 1);
    c[ImGuiCol_ButtonHovered] = ImVec4(0.45f, 0.2f, 0.1f, 1);
    c[ImGuiCol_ButtonActive] = ImVec4(0.6f, 0.26f, 0.1f, 1);
    c[ImGuiCol_Separator] = ImVec4(0.55f, 0.25f, 0.12f, 0.5f);
    c[ImGuiCol_NavHighlight] = kGold;  // the keyboard and gamepad cursor
    c[ImGuiCol_ModalWindowDimBg] = ImVec4(0, 0, 0, 0.6f);
    s.ScaleAllSizes(g_scale);
}

// Latin-1, the punctuation block with dashes, quotes and ellipsis, and the euro sign.
const ImWchar kGlyphs[] = {0x0020, 0x00FF, 0x2010, 0x2027, 0x20AC, 0x20AC, 0};

void load_fonts(void) {
    ImGuiIO &io = ImGui::GetIO();
    ImFontConfig cfg;
    cfg.FontDataOwnedByAtlas = false;  // the embedded bytes are static
    void *data = (void *)bv_embed_font;
    int size = (int)bv_embed_font_size;
    g_font_body = io.Fonts->AddFontFromMemoryTTF(data, size, 21 * g_scale, &cfg, kGlyphs);
    g_font_title = io.Fonts->AddFontFromMemoryTTF(data, size, 30 * g_scale, &cfg, kGlyphs);
    g_font_big = io.Fonts->AddFontFromMemoryTTF(data, size, 46 * g_scale, &cfg, kGlyphs);
    io.FontDefault = g_font_body;
}

// The dialog slot: a waiting result goes where its kind says.
void take_dialog_result(void) {
    bool ready = false;
    std::string result;
    int kind = 0;
    {
        std::lock_guard<std::mutex> lock(A->dialog_mutex);
        if (A->dialog_ready) {
            A->dialog_ready = false;
            result = A->dialog_result;
            kind = A->dialog_kind;
            ready = true;
        }
    }
    if (!ready) return;
    if (result.empty()) return;
    if (kind == 1)
        SetDirEdit(result);
    else if (kind == 2)
        DiscPicked(result);
    A->focus_request = true;
}

void teardown(void) {
    {
        std::lock_guard<std::mutex> lock(g_dialog_life);
        g_dialog_app = nullptr;
    }
    bv_task_cancel(&A->task);
    if (A->job_thread.joinable()) A->job_thread.join();
    if (A->pack_thread.joinable()) A->pack_thread.join();
    if (A->game_thread.joinable()) A->game_thread.join();
    if (A->window) {
        sdlx_ui_ShutdownImGui(A->window);
        if (ImGui::GetCurrentContext()) ImGui::DestroyContext();
        sdlx_ui_DestroyTexture(A->art_texture);
        A->art_texture = nullptr;
        sdlx_ui_SetBackdrop(A->window, nullptr);
        sdlx_ui_DestroyTexture(A->backdrop_texture);
        A->backdrop_texture = nullptr;
        sdlx_ui_Destroy(A->window);
        A->window = nullptr;
    }
}

}  // namespace

void OpenDialog(int kind) {
    {
        std::lock_guard<std::mutex> lock(A->dialog_mutex);
        A->dialog_kind = kind;
    }
    // The window's own picker: it works with the keyboard and the gamepad on every desktop (and on
    // none); it offers the desktop's own dialog too.
    std::string start = kind == 1 ? std::string(A->dir_edit) : A->disc_image;
    if (start.empty()) start = HomeDir();
    OpenPicker(kind, start);
}

void OpenDesktopDialog(int kind) {
    {
        std::lock_guard<std::mutex> lock(A->dialog_mutex);
        A->dialog_kind = kind;
    }
    // The desktop's own picker on a thread of its own, so the window keeps drawing; its answer comes
    // back through the dialog slot.
    std::string start = A->dir_edit;
    std::thread([kind, start]() {
        char out[4096] = {};
        int r = kind == 2 ? sdlx_ShowOpenFileDialog(L("Imagen del disco", "Disc image"),
                                                    "Brimvale (USA) .cue", "*.cue", out, sizeof out)
                          : sdlx_ShowOpenFolderDialog(L("Carpeta de instalación", "Install folder"),
                                                      start.c_str(), out, sizeof out);
        std::lock_guard<std::mutex> life(g_dialog_life);
        if (!g_dialog_app) return;
        std::lock_guard<std::mutex> lock(g_dialog_app->dialog_mutex);
        g_dialog_app->dialog_result = r == 1 ? out : "";
        g_dialog_app->dialog_ready = true;
        sdlx_ui_PushWake();
    }).detach();
}

namespace {

// Something may change on screen without an event: a job's progress, a manifest on its way.
bool busy(App &app) {
    if (JobRunning()) return true;
    std::lock_guard<std::mutex> lock(app.manifest_mutex);
    return app.pack_state == MF_ASKING || app.game_state == MF_ASKING;
}

// Frames drawn after the last event: ImGui settles hover and focus over a few of them.
constexpr int kSettleFrames = 6;
// Without vsync (no screen, or a driver that ignores it) a busy window still draws at most this often.
constexpr uint64_t kFrameMs = 16;
// An idle window still draws once in this while (the close timer, a game that ended).
constexpr uint32_t kIdleMs = 1000;

// One launcher window per user: the first holds a lock in the runtime folder; a second start leaves a
// request beside it, which the first answers by coming to the front, and ends.
std::string instance_lock_path(void) {
    const char *run = std::getenv("XDG_RUNTIME_DIR");
    if (run && run[0] == '/') return std::string(run) + "/brimvale-launcher.lock";
    return "/tmp/brimvale-launcher-" + std::to_string(getuid()) + ".lock";
}

// The lock's descriptor, or -1 when another launcher holds it (-2 when it cannot be made: then the
// window opens anyway).
int take_instance_lock(void) {
    int fd = open(instance_lock_path().c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return -2;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    close(fd);
    return -1;
}

void ask_first_to_raise(void) {
    int fd = open((instance_lock_path() + ".raise").c_str(),
                  O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) close(fd);
}

// The lock taken by TakeWindowLock before the window's start (-3: not taken yet).
int g_instance = -3;

// The lock of the window about to open, or -1 after the first window was asked to come to the front
// and the line was said.
int instance_or_refuse(void) {
    const int instance = g_instance != -3 ? g_instance : take_instance_lock();
    g_instance = -3;
    if (instance != -1) return instance;
    ask_first_to_raise();
    std::fprintf(stderr, "%s\n",
                 L("BVLauncher ya está abierto: su ventana pasa al frente.",
                   "BVLauncher is already running: its window comes to the front."));
    return -1;
}

// Answers a second start's request (looked at once a frame, and at least once a second when idle).
void answer_raise_request(App &app) {
    std::string req = instance_lock_path() + ".raise";
    struct stat st;
    if (lstat(req.c_str(), &st) != 0) return;
    unlink(req.c_str());
    std::fprintf(stderr, "[launcher] started again: this window comes to the front\n");
    sdlx_ui_Raise(app.window);
}

void main_loop(void) {
    App &app = *A;
    uint64_t start = sdlx_ui_Ticks();
    int settle = kSettleFrames;
#ifdef BV_TEST_BUILD
    bool waited = false;
#endif
    while (!app.quit) {
        uint64_t frame_start = sdlx_ui_Ticks();
        sdlx_ui_events ev;
        sdlx_ui_PollEvents(app.window, &ev);
        if (ev.quit) app.quit = true;
        if (ev.any) settle = kSettleFrames;
        app.back_button = ev.back_button;
        if (g_opt.salir_tras > 0 && sdlx_ui_Ticks() - start > (uint64_t)g_opt.salir_tras * 1000)
            app.quit = true;
        take_dialog_result();
        answer_raise_request(app);
        sdlx_ui_NewFrame(app.window);
        ImGui::NewFrame();
#ifdef BV_TEST_BUILD
        g_ui_buttons.clear();
        g_ui_texts.clear();
#endif
        DrawFrame();
        ImGui::Render();
        sdlx_ui_Present(app.window, 10, 5, 4, 255);
        if (g_ui_frame_hook) g_ui_frame_hook(app.window);
        if (app.quit) break;
        if (sdlx_ui_Minimized(app.window)) sdlx_ui_Sleep(50);
        if (settle > 0) settle--;
        if (g_ui_frame_hook) continue;  // tests step frame by frame
        if (settle > 0 || busy(app)) {
            uint64_t spent = sdlx_ui_Ticks() - frame_start;
            if (spent < kFrameMs) sdlx_ui_Sleep((uint32_t)(kFrameMs - spent));
        } else {
#ifdef BV_TEST_BUILD
            // Test builds say when the window first waits for events: a test that acts on the open window
            // waits for this line, not for a time.
            if (!waited) std::fprintf(stderr, "[launcher] the window is open and waits for events\n");
            waited = true;
#endif
            if (sdlx_ui_WaitEvent(kIdleMs)) settle = kSettleFrames;
        }
    }
}

}  // namespace

bool TakeWindowLock(void) {
    if (g_instance != -3) return true;
    g_instance = instance_or_refuse();
    if (g_instance != -1) return true;
    g_instance = -3;
    return false;
}

int RunUi(void) {
    App app;
    A = &app;
    bv_task_init(&app.task);
    PickerReset();
    app.capture = !g_opt.captura.empty();
    int instance = app.capture ? -2 : instance_or_refuse();
    if (instance == -1) {
        bv_task_free(&app.task);
        A = nullptr;
        return 0;
    }
    // A request left before this window existed is not for it.
    if (instance >= 0) unlink((instance_lock_path() + ".raise").c_str());
    {
        std::lock_guard<std::mutex> lock(g_dialog_life);
        g_dialog_app = &app;
    }

    std::string candidate = g_opt.carpeta.empty() ? ExeDir() : g_opt.carpeta;
    if (!g_opt.asistente && IsInstalledDir(candidate)) {
        app.wizard = false;
        app.install_dir = candidate;
        ReadVersionJson(candidate, &app.installed);
        app.page = PAGE_LAUNCHER;
        CleanupUpdateLeftovers(candidate);
        RecoverPreviousDisc(candidate);
        DropStoppedImport(candidate);
        bv_apply_pending_pack(candidate.c_str());
        app.installed = Installed();
        ReadVersionJson(candidate, &app.installed);
    } else {
        app.wizard = true;
        SetDirEdit(g_opt.carpeta.empty() ? DefaultInstallDir() : g_opt.carpeta);
    }
    const char *deck_env = std::getenv("SteamDeck");
    bool deck = g_opt.deck || (deck_env && deck_env[0] == '1');

    int rc = 0;
    std::string err;
    sdlx_SetWindowClass(BV_WM_CLASS);
    if (!sdlx_ui_InitSDL(&err)) {
        std::fprintf(stderr,
                     "SDL_Init: %s; there is no display to open the window on (start it from the desktop, or "
                     "install without a window: BVLauncher --help)\n",
                     bv_text_shown(err).c_str());
        rc = 1;
    }
    if (rc == 0) {
        g_scale = 1.0f;
        bool big = deck || app.capture;
        float base_w = big ? 1280 : 1100, base_h = big ? 800 : 700;
        if (!app.capture) {
            float ask = sdlx_ui_DisplayScale();
            if (!deck && ask > 0.5f) g_scale = ask;
        }
        uint32_t flags = app.capture ? (uint32_t)SDLX_UI_HIDDEN : deck ? (uint32_t)SDLX_UI_FULLSCREEN : 0u;
        const char *stage = "";
        app.window = sdlx_ui_Create(BV_BOX_TITLE, (int)(base_w * g_scale), (int)(base_h * g_scale), flags,
                                    &stage, &err);
        if (!app.window) {
            std::fprintf(
                stderr,
                "%s: %s; the window could not be made (BVLauncher --help lists the ways without one)\n",
                stage, bv_text_shown(err).c_str());
            rc = 1;
        }
    }
    if (rc == 0) {
        int w = 0, h = 0;
        if (uint8_t *px = DecodePicture(bv_embed_icon, bv_embed_icon_size, &w, &h)) {
            sdlx_ui_SetIcon(app.window, px, w, h);
            FreePicture(px);
        }
        ImGui::CreateContext();
        ImGuiIO &io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard | ImGuiConfigFlags_NavEnableGamepad;
        apply_style();
        load_fonts();
        sdlx_ui_InitImGui(app.window);
        if (uint8_t *px = DecodePicture(bv_embed_logo, bv_embed_logo_size, &w, &h)) {
            app.art_texture = sdlx_ui_CreateTexture(app.window, px, w, h);
            if (app.art_texture) app.art_w = w, app.art_h = h;
            FreePicture(px);
        }
        if (app.capture) {
            CaptureAll();
        } else {
            if (!app.wizard) FetchManifests(true);
            main_loop();
        }
    }
    teardown();
    bv_task_free(&app.task);
    A = nullptr;
    if (instance >= 0) close(instance);
    return rc;
}
