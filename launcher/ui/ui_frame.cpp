// Everything on screen that is not a page: background, side bar, main area, and the shared widgets.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "launcher/core/options.h"
#include "launcher/ui/ui.h"
#include "platform/sdlx/sdlx_ui.h"
#include "update/bv_net.h"

namespace {

// Lays out one frame: DrawFrame renews the backdrop picture if needed, draws the side bar, opens
// the main window and hands it to the page chosen by A->page. Pages build their content from the
// small widgets here, which share g_scale and the title font, and the wizard's steps can end with
// Nav, whose callbacks change page or start work. Job progress is read from A->task as a snapshot,
// so no widget here joins the job's thread. In test builds Text and Button also record what they
// draw in g_ui_texts and g_ui_buttons.
const ImVec4 kAccentButton(0.8f, 0.3f, 0.08f, 1);
const ImVec4 kAccentHovered(0.95f, 0.42f, 0.12f, 1);
const ImVec4 kAccentActive(1.0f, 0.55f, 0.2f, 1);

struct Step {
    const char *es;
    const char *en;
};
// Row i stands for page i: draw_side compares the index with A->page, so the order must follow the
// page numbers.
const Step kSteps[6] = {{"Bienvenida", "Welcome"}, {"Carpeta", "Folder"},    {"Disco", "Disc"},
                        {"Pack HD", "HD pack"},    {"Accesos", "Shortcuts"}, {"Fin", "Finish"}};

// One layer of the renderer's 8-bit blending: the colour over the pixel at alpha a / 255.
inline float blend(float dst, float src, int a) {
    // The weights add up to 255, so the result stays between src and dst. Adding 0.5 before the
    // floor rounds to nearest: blend(44, 230, 6) is 42.96 + 5.41, which gives 48.
    return std::floor(src * a / 255.0f + dst * (255 - a) / 255.0f + 0.5f);
}

// The painted background as one picture of the display's size, made once per size: the four-colour
// gradient, the glow of twelve faint circles around (0.17 W, 0.3 H) and, right of the side bar's
// edge U, the main area's translucent background over them. Drawn as one opaque layer instead of
// fourteen blended ones, the look is the same at a fraction of the fill work.
void draw_backdrop(float W, float H, float s, float U) {
    int w = (int)W, h = (int)H;
    if (w <= 0 || h <= 0 || !A->window) return;
    // A null texture never matches, so if creating one gave null it is tried again on the next
    // call.
    if (A->backdrop_texture && A->backdrop_w == w && A->backdrop_h == h && A->backdrop_u == U &&
        A->backdrop_scale == s)
        return;
    const float tl[3] = {44, 16, 10}, tr[3] = {26, 10, 8}, br[3] = {8, 4, 4}, bl[3] = {14, 6, 5};
    const float glow[3] = {230, 90, 20}, main_bg[3] = {18, 10, 9};  // 0.07, 0.04, 0.035 in 8 bits
    const int main_a = 224;                                         // 0.88 in 8 bits
    // Each layer's 8-bit result by its channel value: the glow after n circles, then the main area.
    static uint8_t glow_lut[3][13][256], main_lut[3][256];
    // With these tables a pixel costs at most two lookups per channel. Each circle starts from the
    // rounded result of the one before, as separate 8-bit blends would: red 44 becomes 48 after
    // one circle, and main_lut then turns 48 into 22.
    for (int k = 0; k < 3; k++)
        for (int c = 0; c < 256; c++) {
            float v = (float)c;
            glow_lut[k][0][c] = (uint8_t)c;
            for (int n = 1; n <= 12; n++) glow_lut[k][n][c] = (uint8_t)(v = blend(v, glow[k], 6));
            main_lut[k][c] = (uint8_t)blend((float)c, main_bg[k], main_a);
        }
    float r2[12];
    // Squared radii, from 360 down to 30 in steps of 30 before scaling, so the test against d2
    // needs no square root.
    for (int i = 0; i < 12; i++) r2[i] = (360 - 30 * i) * s * (360 - 30 * i) * s;
    std::vector<uint8_t> px((size_t)w * h * 4);
    const float cx = 0.17f * W, cy = 0.3f * H;
    for (int y = 0; y < h; y++) {
        float v = (y + 0.5f) / H, dy = y + 0.5f - cy;
        uint8_t *p = &px[(size_t)y * w * 4];
        for (int x = 0; x < w; x++, p += 4) {
            float u = (x + 0.5f) / W, dx = x + 0.5f - cx, d2 = dx * dx + dy * dy;
            // The radii shrink with n, so the first circle that misses the pixel ends the count.
            // At scale 1 a pixel 100 away from the centre is inside the circles of radius 360 to
            // 120, so n is 9.
            int n = 0;
            while (n < 12 && d2 <= r2[n]) n++;
            bool main_area = x + 0.5f >= U;
            // The rectangle is two triangles, top left - top right - bottom right and top left -
            // bottom right - bottom left, each shaded between its corners.
            for (int k = 0; k < 3; k++) {
                // The three weights add up to 1 in both triangles and the two forms agree where u
                // equals v. The diagonal therefore shows no seam, and c stays between the corner
                // colours, inside the table's range.
                float c = u >= v ? tl[k] * (1 - u) + tr[k] * (u - v) + br[k] * v
                                 : tl[k] * (1 - v) + bl[k] * (v - u) + br[k] * u;
                uint8_t g = glow_lut[k][n][(int)(c + 0.5f)];
                p[k] = main_area ? main_lut[k][g] : g;
            }
            p[3] = 255;
        }
    }
    void *t = sdlx_ui_CreateTexture(A->window, px.data(), w, h);
    // The new texture becomes the backdrop before the old one is destroyed, so the window is not
    // left pointing at a destroyed texture.
    sdlx_ui_SetBackdrop(A->window, t);
    sdlx_ui_DestroyTexture(A->backdrop_texture);
    A->backdrop_texture = t;
    A->backdrop_w = w;
    A->backdrop_h = h;
    A->backdrop_u = U;
    A->backdrop_scale = s;
}

void draw_side(float U, float H, float s) {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(U, H));
    // NoBackground lets the backdrop show through, and the two Nav flags keep keyboard navigation
    // out of the bar.
    ImGuiWindowFlags f =
        ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoScrollbar |
        ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
        ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNavInputs | ImGuiWindowFlags_NoNavFocus;
    ImGui::Begin("##side", nullptr, f);
    // art_w divides below, so zero must be kept out. The height follows the picture's own
    // proportions.
    if (A->art_texture && A->art_w > 0) {
        ImGui::SetCursorPos(ImVec2(24 * s, 24 * s));
        float w = U - 48 * s;
        ImGui::Image(A->art_texture, ImVec2(w, w * A->art_h / A->art_w), ImVec2(0, 0), ImVec2(1, 1));
    }
    ImGui::Dummy(ImVec2(0, 16 * s));
    if (A->wizard) {
        ImGui::PushFont(g_font_title);
        for (int i = 0; i < 6; i++) {
            ImGui::SetCursorPosX(36 * s);
            // On page 2, rows 0 and 1 get "+", row 2 gets ">" and the later rows stay blank and
            // dim.
            const char *mark = i == A->page ? ">" : i < A->page ? "+" : " ";
            const ImVec4 &col = i == A->page ? kAccent : i < A->page ? kText : kDim;
            ImGui::TextColored(col, "%s  %s", mark, L(kSteps[i].es, kSteps[i].en));
        }
        ImGui::PopFont();
    }
    ImGui::SetCursorPos(ImVec2(24 * s, H - 40 * s));
    const char *suffix = bv_net_test_key()    ? L("  (clave de pruebas)", "  (test key)")
                         : !bv_net_have_key() ? L("  (sin clave)", "  (no key)")
                                              : "";
    ImGui::TextColored(kDim, "v%s%s", BV_GAME_VERSION, suffix);
    ImGui::End();
}

}  // namespace

void DrawFrame(void) {
    ImGuiIO &io = ImGui::GetIO();
    float W = io.DisplaySize.x, H = io.DisplaySize.y, s = g_scale;
    // The bar takes 34 % of the width up to a limit of 380 scaled units: at scale 1, a width of
    // 1000 gives 340 and a width of 1280 gives 380.
    float U = 0.34f * W < 380 * s ? 0.34f * W : 380 * s;
    draw_backdrop(W, H, s, U);
    draw_side(U, H, s);
    ImGui::SetNextWindowPos(ImVec2(U, 0));
    ImGui::SetNextWindowSize(ImVec2(W - U, H));
    // The main area's background is in the backdrop.
    ImGui::Begin("##main", nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground);
    ImGui::SetCursorPos(ImVec2(28 * s, 28 * s));
    // Inside a group each new line starts at the group's left edge, so the 28 unit margin holds
    // for the whole page and not just for its first widget.
    ImGui::BeginGroup();
    ImGui::PushTextWrapPos(ImGui::GetWindowWidth() - 28 * s);
    // A value without a case of its own shows the launcher page.
    switch (A->page) {
    case PAGE_WELCOME: PageWelcome(); break;
    case PAGE_FOLDER: PageFolder(); break;
    case PAGE_DISC: PageDisc(); break;
    case PAGE_PACK: PagePack(); break;
    case PAGE_SHORTCUTS: PageShortcuts(); break;
    case PAGE_FINISH: PageFinish(); break;
    default: PageLauncher(); break;
    }
    ImGui::PopTextWrapPos();
    ImGui::EndGroup();
    DrawNoMusicPopup();
    DrawPicker();
    ImGui::End();
}

void Text(const ImVec4 &colour, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
#ifdef BV_TEST_BUILD
    va_list copy;
    // Formatting uses up a va_list, and TextWrappedV still needs ap afterwards, so the record is
    // made from a copy. Its text is cut at 1023 bytes.
    va_copy(copy, ap);
    char line[1024];
    std::vsnprintf(line, sizeof line, fmt, copy);
    va_end(copy);
    g_ui_texts.push_back({line, colour});
#endif
    ImGui::PushStyleColor(ImGuiCol_Text, colour);
    ImGui::TextWrappedV(fmt, ap);
    ImGui::PopStyleColor();
    va_end(ap);
}

bool Button(const char *label, bool accent, bool enabled, float width) {
    if (!enabled) ImGui::BeginDisabled();
    if (accent) {
        ImGui::PushStyleColor(ImGuiCol_Button, kAccentButton);
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, kAccentHovered);
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, kAccentActive);
    }
    ImGui::PushFont(g_font_title);
    // A width of 0 makes ImGui fit the button to its label.
    bool pressed = ImGui::Button(label, ImVec2(width > 0 ? width : 0, 46 * g_scale));
    ImGui::PopFont();
#ifdef BV_TEST_BUILD
    // The item rectangle is that of the last widget, so this must come before anything else is
    // drawn.
    g_ui_buttons.push_back({label, ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), enabled});
#endif
    if (accent) ImGui::PopStyleColor(3);
    if (!enabled) ImGui::EndDisabled();
    return pressed && enabled;
}

void Tooltip(const char *text) {
    // Refers to the last widget drawn, so call it right after the button it explains. The flag
    // makes it work on a dimmed button too.
    if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) ImGui::SetTooltip("%s", text);
#ifdef BV_TEST_BUILD
    if (!g_ui_buttons.empty()) g_ui_buttons.back().tooltip = text;
#endif
}

void SameLineFor(const char *label) {
    ImGui::PushFont(g_font_title);
    // The width Button would give this label: same title font, text after "##" not counted,
    // padding on both sides.
    float w = ImGui::CalcTextSize(label, nullptr, true).x + 2 * ImGui::GetStyle().FramePadding.x;
    ImGui::PopFont();
    ImGui::SameLine();
    // SameLine has already moved the cursor behind the previous widget, so this measures what is
    // left of that row. If the button does not fit, the row is ended again.
    if (ImGui::GetContentRegionAvail().x < w) ImGui::NewLine();
}

void Title(const char *text) {
    ImGui::PushFont(g_font_title);
    Text(kGold, "%s", text);
    ImGui::PopFont();
    Gap(6);
}

void Gap(float h) {
    ImGui::Dummy(ImVec2(0, h * g_scale));
}

void GoPage(int32_t page) {
    A->page = page;
    // An error belongs to the page that caused it and must not appear on the next one.
    A->error.clear();
    // Stays set until a page or Nav gives the keyboard focus to a widget and clears it.
    A->focus_request = true;
}

bool JobRunning(void) {
    // A job that has ended keeps its kind in A->job until its page clears it, so the kind alone
    // does not mean that work is going on.
    if (A->job == JOB_NONE) return false;
    BvTaskInfo info;
    bv_task_get(&A->task, &info);
    return info.state == BV_TASK_RUNNING;
}

void Nav(const char *label, bool enabled, bool show_back, const std::function<void()> &next,
         const std::function<void()> &back, const char *why) {
    float s = g_scale;
    // A dimmed button says why, on the line above it, against the right edge.
    if (!enabled && why && *why) {
        float w = ImGui::CalcTextSize(why).x;
        ImGui::SetCursorPosY(ImGui::GetWindowHeight() - 46 * s - 26 * s -
                             ImGui::GetTextLineHeightWithSpacing() - 4 * s);
        ImGui::SetCursorPosX(ImGui::GetWindowWidth() - w - 28 * s);
        ImGui::PushStyleColor(ImGuiCol_Text, kDim);
        ImGui::TextUnformatted(why);
        ImGui::PopStyleColor();
#ifdef BV_TEST_BUILD
        g_ui_texts.push_back({why, kDim});
#endif
    }
    // The strip is measured from the window's bottom edge, so the buttons stay in place whatever
    // the height of the page above.
    ImGui::SetCursorPosY(ImGui::GetWindowHeight() - 46 * s - 26 * s);
    ImGui::Separator();
    ImGui::Dummy(ImVec2(0, 4 * s));
    bool running = JobRunning();
    if (show_back) {
        if (Button(L("Atrás", "Back"), false, !running, 0)) back();
        ImGui::SameLine();
    }
    // 220 wide, or wider for a label that the embedded font makes longer.
    ImGui::PushFont(g_font_title);
    float fit = ImGui::CalcTextSize(label, nullptr, true).x + 2 * ImGui::GetStyle().FramePadding.x;
    ImGui::PopFont();
    float width = fit > 220 * s ? fit : 220 * s;
    ImGui::SetCursorPosX(ImGui::GetWindowWidth() - width - 28 * s);
    // The focus goes to the next widget submitted, so this must stand directly before the button.
    // While the button is disabled the request is kept for a later frame.
    if (enabled && A->focus_request) {
        ImGui::SetKeyboardFocusHere();
        A->focus_request = false;
    }
    if (Button(label, true, enabled, width)) next();
    // Escape must not leave the page while a job runs, while a widget is in use or while a popup
    // is open, since the key may be meant for those.
    if (show_back && !running && !ImGui::IsAnyItemActive() &&
        !ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel)) {
        bool esc = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false);
        if (esc || A->back_button) back();
    }
}

std::string ProgressText(const BvTaskInfo &info, float *fraction) {
    char buf[200];
    // Without a known total there is no fraction to compute and the division would be by zero, so
    // the bar stays at 0 with "...".
    if (info.total > 0) {
        float f = (float)info.done / (float)info.total;
        int percent = (int)(f * 100);
        *fraction = f;
        std::string done = FormatBytes((uint64_t)info.done), total = FormatBytes((uint64_t)info.total);
        // Very low speeds are left out, which also keeps zero from dividing below and avoids
        // absurd remaining times.
        if (info.speed > 1024) {
            std::string speed = FormatBytes((uint64_t)info.speed);
            // Seconds left: with 75 MB to go at 1 MB/s, r is 75 and is shown as 1:15.
            int64_t r = (int64_t)((double)(info.total - info.done) / info.speed);
            std::snprintf(buf, sizeof buf, "%d %%  -  %s / %s  -  %s/s  -  %d:%02d", percent, done.c_str(),
                          total.c_str(), speed.c_str(), (int)(r / 60), (int)(r % 60));
        } else {
            std::snprintf(buf, sizeof buf, "%d %%  -  %s / %s", percent, done.c_str(), total.c_str());
        }
        return buf;
    }
    *fraction = 0;
    return "...";
}

void Progress(void) {
    BvTaskInfo info;
    bv_task_get(&A->task, &info);
    float f = 0;
    std::string bar = ProgressText(info, &f);
    // A job that has not named its phase yet gets a general text instead of an empty line.
    Text(kText, "%s", info.phase[0] ? info.phase : L("Trabajando...", "Working..."));
    ImGui::PushStyleColor(ImGuiCol_PlotHistogram, kAccent);
    ImGui::ProgressBar(f, ImVec2(-1, 30 * g_scale), bar.c_str());
    ImGui::PopStyleColor();
}

void CancelButton(void) {
    // Only passes the request to the task. The page goes on polling and handles the end of the job
    // through JobEnded.
    if (Button(L("Cancelar", "Cancel"), false, true, 0)) bv_task_cancel(&A->task);
}
