// The window's own picker of a folder or a .cue file: a list over the file system drawn as a popup,
// usable with the mouse, the keyboard and the gamepad, that hands its answer to the dialog slot.
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "launcher/core/options.h"
#include "launcher/ui/ui.h"

namespace fs = std::filesystem;

namespace {

struct Picker {
    bool open = false;
    bool opening = false;  // open the popup on the next draw
    bool focus = false;    // put the keyboard focus on the list's first row
    int kind = 0;          // 1 folder, 2 .cue file
    std::string dir;
    std::vector<PickerEntry> entries;
    bool readable = true;
};
Picker g_picker;

std::string lower(std::string s) {
    for (char &c : s)
        if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
    return s;
}

void enter(const std::string &dir) {
    g_picker.dir = dir;
    g_picker.entries.clear();
    g_picker.readable = PickerList(dir, g_picker.kind == 2, &g_picker.entries);
    // A folder is chosen by entering it: files are not offered.
    if (g_picker.kind == 1)
        g_picker.entries.erase(std::remove_if(g_picker.entries.begin(), g_picker.entries.end(),
                                              [](const PickerEntry &e) { return !e.dir; }),
                               g_picker.entries.end());
    g_picker.focus = true;
}

// Hands the answer over exactly as the desktop's dialog does; an empty text is a cancel.
void deliver(const std::string &result) {
    {
        std::lock_guard<std::mutex> lock(A->dialog_mutex);
        A->dialog_result = result;
        A->dialog_ready = true;
    }
    g_picker.open = false;
    ImGui::CloseCurrentPopup();
}

// A row of the list; test builds record it with the buttons.
bool row(const std::string &label) {
    bool pressed = ImGui::Selectable(label.c_str(), false);
#ifdef BV_TEST_BUILD
    g_ui_buttons.push_back({label, ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), true});
#endif
    return pressed;
}

}  // namespace

bool PickerList(const std::string &dir, bool cue_only, std::vector<PickerEntry> *out) {
    out->clear();
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return false;
    for (fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        // The target's own kind: a link counts as what it points to; one that points nowhere or
        // into a loop of links is left out.
        std::error_code sec;
        fs::file_status st = fs::status(it->path(), sec);
        if (sec || !fs::exists(st)) continue;
        bool is_dir = fs::is_directory(st);
        if (!is_dir) {
            if (!fs::is_regular_file(st)) continue;
            if (cue_only && (name.size() < 4 || lower(name.substr(name.size() - 4)) != ".cue")) continue;
        }
        out->push_back({name, is_dir});
    }
    std::sort(out->begin(), out->end(), [](const PickerEntry &a, const PickerEntry &b) {
        if (a.dir != b.dir) return a.dir;
        std::string la = lower(a.name), lb = lower(b.name);
        return la != lb ? la < lb : a.name < b.name;
    });
    return !ec;
}

std::string PickerUp(const std::string &dir) {
    std::string d = dir;
    while (d.size() > 1 && d.back() == '/') d.pop_back();
    size_t cut = d.rfind('/');
    if (cut == std::string::npos) return "/";
    if (cut == 0) return "/";
    return d.substr(0, cut);
}

std::string PickerStart(const std::string &path) {
    std::string d = path;
    while (!d.empty() && d[0] == '/') {
        struct stat st;
        if (stat(d.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return d;
        if (d == "/") break;
        d = PickerUp(d);
    }
    std::string home = HomeDir();
    return home.empty() ? "/" : home;
}

void OpenPicker(int kind, const std::string &start) {
    g_picker.kind = kind;
    g_picker.open = true;
    g_picker.opening = true;
    enter(PickerStart(start));
}

bool PickerOpen(void) {
    return g_picker.open;
}

void PickerReset(void) {
    g_picker = Picker();
}

void DrawPicker(void) {
    if (!g_picker.open) return;
    float s = g_scale;
    if (g_picker.opening && !ImGui::IsPopupOpen("##picker")) ImGui::OpenPopup("##picker");
    g_picker.opening = false;
    const ImGuiViewport *vp = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(vp->GetCenter(), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowSize(
        ImVec2(std::min(760 * s, vp->Size.x - 40 * s), std::min(560 * s, vp->Size.y - 40 * s)));
    if (!ImGui::BeginPopupModal("##picker", nullptr,
                                ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize)) {
        g_picker.open = false;
        return;
    }
    ImGui::PushTextWrapPos(0);
    Title(g_picker.kind == 1 ? L("Elige la carpeta", "Choose the folder")
                             : L("Elige la imagen (.cue)", "Choose the image (.cue)"));
    Text(kDim, "%s", g_picker.dir.c_str());
    ImGui::PopTextWrapPos();
    std::string go;    // a folder to enter
    std::string pick;  // a chosen file
    float list_h = ImGui::GetContentRegionAvail().y - 46 * s - 2 * ImGui::GetStyle().ItemSpacing.y - 30 * s;
    ImGui::BeginChild("##entries", ImVec2(0, list_h > 60 * s ? list_h : 60 * s), true);
    if (g_picker.focus) {
        ImGui::SetKeyboardFocusHere();
        g_picker.focus = false;
    }
    if (row(L("[..] carpeta superior", "[..] parent folder"))) go = PickerUp(g_picker.dir);
    if (!g_picker.readable) Text(kBad, "%s", L("No se puede leer esta carpeta.", "Cannot read this folder."));
    for (const PickerEntry &e : g_picker.entries) {
        if (e.dir) {
            if (row(e.name + "/")) go = g_picker.dir == "/" ? "/" + e.name : g_picker.dir + "/" + e.name;
        } else if (row(e.name)) {
            pick = g_picker.dir == "/" ? "/" + e.name : g_picker.dir + "/" + e.name;
        }
    }
    ImGui::EndChild();
    if (g_picker.kind == 2)
        Text(kDim, "%s", "Brimvale (USA) .cue");
    else
        Gap(30 - ImGui::GetStyle().ItemSpacing.y / s);
    if (g_picker.kind == 1 && Button(L("Elegir esta carpeta", "Choose this folder"), true, true, 0))
        pick = g_picker.dir;
    if (g_picker.kind == 1) ImGui::SameLine();
    bool desktop = Button(L("Diálogo del sistema...", "System dialog..."), false, true, 0);
    ImGui::SameLine();
    bool cancel = Button(L("Cancelar", "Cancel"), false, true, 0);
    // Escape and the gamepad's back button cancel, unless a text is being edited.
    if (!ImGui::IsAnyItemActive() &&
        (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false) || A->back_button))
        cancel = true;
    if (!pick.empty()) {
        deliver(pick);
    } else if (desktop) {
        int kind = g_picker.kind;
        g_picker.open = false;
        ImGui::CloseCurrentPopup();
        OpenDesktopDialog(kind);
    } else if (cancel) {
        deliver("");
    } else if (!go.empty()) {
        enter(go);
    }
    ImGui::EndPopup();
}
