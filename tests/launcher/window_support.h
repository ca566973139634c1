// The launcher window driven by scripts: each step runs after a drawn frame, clicks go through SDL's
// own event queue to the drawn buttons found by label.
#pragma once
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "launcher/core/install_dir.h"
#include "launcher/ui/ui.h"
#include "lc_support.h"
#include "platform/sdlx/sdlx_ui.h"

// The last drawn button of the label (a popup's buttons come after the page's).
inline const UiButton *find_button(const std::string &label) {
    const UiButton *found = nullptr;
    for (const UiButton &b : g_ui_buttons)
        if (b.label == label) found = &b;
    return found;
}

// A list of named steps run one per frame after the frame is drawn; a step answers true when done.
// The window ends after the last step, or after a minute with the step it was stuck on recorded (a
// loaded machine can draw a frame every few hundred milliseconds).
struct ui_script {
    std::vector<std::pair<std::string, std::function<bool(sdlx_ui *)>>> steps;
    size_t at = 0;
    std::string stuck;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    void add(const std::string &name, std::function<bool(sdlx_ui *)> f) {
        steps.emplace_back(name, std::move(f));
    }
    // Clicks the button once it has been drawn and enabled for a few frames (a new page's focus
    // request has settled by then): the pointer first moves onto it, then moves a pixel and presses,
    // as a hand does; ImGui ignores a still pointer after the keyboard focus moved.
    size_t last_click = SIZE_MAX;  // none yet
    // A wait that went back to its click: when the button is gone for good (the click had taken
    // after all and its page moved on), the script returns to the wait.
    size_t resume = SIZE_MAX;
    void again(size_t click_at, size_t wait_at) {
        at = click_at;
        resume = wait_at;
    }
    void click(const std::string &label) {
        last_click = steps.size();
        auto seen = std::make_shared<int>(0);
        auto gone = std::make_shared<int>(0);
        add("see " + label, [this, label, seen, gone](sdlx_ui *ui) {
            const UiButton *b = find_button(label);
            *seen = b && b->enabled ? *seen + 1 : 0;
            *gone = b ? 0 : *gone + 1;
            if (!b && resume != SIZE_MAX && *gone >= 20) {
                at = resume;
                resume = SIZE_MAX;
                return false;
            }
            if (*seen < 3) return false;
            return sdlx_ui_PushMotion(ui, (int)((b->min.x + b->max.x) / 2), (int)((b->min.y + b->max.y) / 2));
        });
        add("click " + label, [this, label](sdlx_ui *ui) {
            const UiButton *b = find_button(label);
            if (!b || !b->enabled) return false;
            resume = SIZE_MAX;
            return sdlx_ui_PushClick(ui, (int)((b->min.x + b->max.x) / 2) + 1,
                                     (int)((b->min.y + b->max.y) / 2));
        });
    }
    // Waits for the page; when a busy machine let the real pointer's events overtake the scripted
    // ones and the click missed, the click before it is made again.
    void wait_page(int page) {
        auto frames = std::make_shared<int>(0);
        size_t back = last_click, self = steps.size();
        add("page " + std::to_string(page), [this, page, frames, back, self](sdlx_ui *) {
            if (A->page == page) return true;
            if (++*frames % 30 == 0 && back != SIZE_MAX) again(back, self);
            return false;
        });
    }
    int run() {
        g_ui_frame_hook = [this](sdlx_ui *ui) {
            if (std::chrono::steady_clock::now() - start >
                std::chrono::seconds(std::getenv("BV_TEST_SHOW_STUCK") ? 8 : 60)) {
                stuck = at < steps.size() ? steps[at].first : "?";
                if (std::getenv("BV_TEST_SHOW_STUCK"))
                    for (const UiButton &b : g_ui_buttons)
                        std::fprintf(stderr, "stuck with %s %d\n", b.label.c_str(), (int)b.enabled);
                A->quit = true;
                return;
            }
            if (at < steps.size() && steps[at].second(ui)) at++;
            if (at == steps.size()) A->quit = true;
        };
        int rc = RunUi();
        g_ui_frame_hook = nullptr;
        return rc;
    }
};

// True when a text of exactly these words was drawn in the last frame.
inline bool drawn(const std::string &text) {
    for (const UiText &t : g_ui_texts)
        if (t.text == text) return true;
    return false;
}

inline bool enabled(const std::string &label) {
    const UiButton *b = find_button(label);
    return b && b->enabled;
}

inline std::string make_install(const lc::temp_home &h, const std::string &name) {
    std::string dir = h.root.at(name);
    lc::put(dir + "/version.json", "{\"game\":\"0.1.0\",\"pack\":null}\n");
    lc::put(dir + "/" BV_GAME_EXE, "#!/bin/sh\n", 0755);
    return dir;
}
