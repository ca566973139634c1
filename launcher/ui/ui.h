// The launcher window: its state record, the shared widgets, the jobs and the pages.
#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "imgui.h"
#include "launcher/core/install_dir.h"
#include "platform/fs/bv_fs.h"
#include "update/bv_manifest.h"
#include "update/bv_task.h"

struct sdlx_ui;

// Job kinds.
enum : int32_t {
    JOB_NONE = 0,
    JOB_COPY = 1,
    JOB_IMPORT = 2,
    JOB_PACK_SERVER = 3,
    JOB_PACK_FILE = 4,
    JOB_UPDATE = 5
};
// Manifest states.
enum : int32_t { MF_NONE = 0, MF_ASKING = 1, MF_RECEIVED = 2, MF_FAILED = 3 };
// Pages.
enum : int32_t {
    PAGE_WELCOME = 0,
    PAGE_FOLDER = 1,
    PAGE_DISC = 2,
    PAGE_PACK = 3,
    PAGE_SHORTCUTS = 4,
    PAGE_FINISH = 5,
    PAGE_LAUNCHER = 6
};

struct App {
    sdlx_ui *window = nullptr;  // the window with its renderer
    void *art_texture = nullptr;
    int32_t art_w = 0, art_h = 0;
    int32_t page = 0;
    bool wizard = true;
    bool quit = false;
    bool focus_request = true;
    std::string install_dir;
    // The install folder field: room for any folder the limit allows and more, so that a longer one is
    // refused with its length rather than cut; dir_edit_cut is the length of a text put in that did
    // not fit even so (0 when it fit, or once the field is edited).
    char dir_edit[BV_INSTALL_DIR_MAX + 256] = {};
    size_t dir_edit_cut = 0;
    Installed installed;
    BvTask task{};
    int32_t job = 0;
    std::thread job_thread;
    bool job_ok = false;
    std::string job_message;
    std::string disc_image;
    int32_t disc_tracks = -1;
    int32_t imported_tracks = 0;
    bool disc_imported = false;
    bool nomusic_request = false;
    std::string disc_message;
    int32_t pack_choice = 0;
    bool pack_installed_now = false;
    std::mutex manifest_mutex;
    int32_t pack_state = 0;
    // Each ask for pack.json is numbered; the pack page moves the wizard's choice to Not now once per
    // failed ask (pack_failure_seen is the last one it saw fail).
    uint32_t pack_asks = 0;
    uint32_t pack_failure_seen = 0;
    int32_t game_state = 0;
    BvPackManifest pack_manifest{};
    BvGameManifest game_manifest{};
    std::thread pack_thread;
    std::thread game_thread;
    bool shortcut_desktop = true;
    bool shortcut_menu = true;
    std::string error;
    bool uninstall_open = false;
    bool delete_saves = false;
    bool capture = false;
    bool close_nomusic = false;
    std::mutex dialog_mutex;
    int32_t dialog_kind = 0;
    bool dialog_ready = false;
    std::string dialog_result;
    // Not part of the page state: the frame's back request of the gamepad (an edge).
    bool back_button = false;
    // The last game manifest failure was a valid manifest without a build for this platform
    // (guarded by manifest_mutex, written with game_state).
    bool game_no_build = false;
    // The painted background as one picture, with the size it was made for.
    void *backdrop_texture = nullptr;
    int backdrop_w = 0, backdrop_h = 0;
    float backdrop_u = 0, backdrop_scale = 0;
};

extern App *A;
extern float g_scale;
extern ImFont *g_font_body;
extern ImFont *g_font_title;
extern ImFont *g_font_big;

extern const ImVec4 kText, kDim, kGold, kAccent, kBad, kOk;

// The embedded pictures and font (made at build time).
extern const unsigned char bv_embed_icon[];
extern const unsigned int bv_embed_icon_size;
extern const unsigned char bv_embed_logo[];
extern const unsigned int bv_embed_logo_size;
extern const unsigned char bv_embed_font[];
extern const unsigned int bv_embed_font_size;

// PNG bytes to RGBA pixels (free with FreePicture); null when they do not decode.
uint8_t *DecodePicture(const unsigned char *data, unsigned int size, int *w, int *h);
void FreePicture(uint8_t *pixels);

// One launcher window per user. Takes the window's lock ahead of RunUi (before the log starts);
// false, after the line that says so, when another window is open: it was asked to come to the front.
bool TakeWindowLock(void);
int RunUi(void);
void OpenDialog(int kind);
void DrawFrame(void);
void Text(const ImVec4 &colour, const char *fmt, ...) IM_FMTARGS(2);
bool Button(const char *label, bool accent, bool enabled, float width);
// The tooltip of the item drawn last (a button), shown while the pointer rests on it.
void Tooltip(const char *text);
// The page's Back and next buttons at the bottom; a dimmed next button has why (when given) above it.
void Nav(const char *label, bool enabled, bool show_back, const std::function<void()> &next,
         const std::function<void()> &back, const char *why = nullptr);
void Progress(void);
void CancelButton(void);
void Title(const char *text);
// Stays on the line when a button of the label still fits on it, else starts a new line.
void SameLineFor(const char *label);
void Gap(float h);
void GoPage(int32_t page);
bool JobRunning(void);  // a job is current and its task still runs
// The progress bar's text and fill for a task snapshot.
std::string ProgressText(const BvTaskInfo &info, float *fraction);
// The import job's failure text for a result of ImportDisc.
const char *ImportResultText(int32_t result);

void StartJob(int32_t kind, std::function<bool()> body);
bool JobEnded(void);
void FetchManifests(bool with_game);

void PageWelcome(void);
void PageFolder(void);
void PageDisc(void);
void PagePack(void);
// True when the install folder's packs/hd.bvp is there but the game would not open it (cut short, its
// index overwritten): no installed pack, whatever version.json records. The answer is kept while the
// file stays the same one, so a frame pays one stat for it.
bool PackDamaged(const std::string &dir);
void PageShortcuts(void);
void PageFinish(void);
void PageLauncher(void);
// Puts the text into the install folder field (see App::dir_edit_cut).
void SetDirEdit(const std::string &text);
// The disc page's choice of an image (from the dialog slot).
void DiscPicked(const std::string &path);
// The import job's body for the picked image.
std::function<bool()> ImportBody(void);
// The popups drawn after every page.
void DrawNoMusicPopup(void);
// The capture mode: thirteen prepared states, one PNG each.
void CaptureAll(void);
// RGBA rows (w * 4 bytes apart) as PNG bytes; false when they do not encode.
bool EncodePng(const uint8_t *rgba, int w, int h, std::string *out);

// The window's own file picker (folders, or .cue files), drawn over the page; its result goes
// through the dialog slot as the desktop's dialog does.
struct PickerEntry {
    std::string name;
    bool dir;
};
// The entries of a folder: folders first, then files, each group by name ignoring case (byte order
// on a tie); with cue_only only files whose name ends in ".cue" in any case. Entries whose target
// cannot be read (a dangling link, a loop of links) are left out; hidden names too. False when the
// folder cannot be read.
bool PickerList(const std::string &dir, bool cue_only, std::vector<PickerEntry> *out);
// The folder above (by name: a linked folder's parent is the folder the link is in); "/" stays.
std::string PickerUp(const std::string &dir);
// Where the picker starts: the nearest existing folder of the path, else the home folder, else "/".
std::string PickerStart(const std::string &path);
void OpenPicker(int kind, const std::string &start);
bool PickerOpen(void);
// A new window starts without the picker.
void PickerReset(void);
void DrawPicker(void);
// The desktop's own dialog on a thread of its own (the picker offers it).
void OpenDesktopDialog(int kind);

// Test builds: every drawn button of the last frame, and a hook run after every frame.
struct UiButton {
    std::string label;
    ImVec2 min, max;
    bool enabled;
    std::string tooltip = "";  // what Tooltip gave it
};
extern std::vector<UiButton> g_ui_buttons;
// Test builds: every line drawn through Text in the last frame, with its colour.
struct UiText {
    std::string text;
    ImVec4 colour;
};
extern std::vector<UiText> g_ui_texts;
extern std::function<void(sdlx_ui *)> g_ui_frame_hook;
// Test builds: stand-ins for what would leave the test process (a browser, the uninstall helper copy
// of this program, the update hand-over); unset, the real operations run.
struct UiHooks {
    std::function<bool(const std::string &url)> open_url;
    std::function<bool(const std::string &dir, bool delete_saves, std::string *err)> start_uninstall;
    std::function<bool(const BvGameManifest &m, const std::string &dir, BvTask *task)> game_update;
};
extern UiHooks g_ui_hooks;
// The address of the project's releases page (offered when the game runs as an AppImage).
#define BV_RELEASES_URL "https://brimvalehd.net/descargas/"
