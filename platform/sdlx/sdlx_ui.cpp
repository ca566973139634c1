// The ImGui window on SDL's 2D renderer (see sdlx_ui.h).
#include "platform/sdlx/sdlx_ui.h"

#include <SDL.h>

#include "imgui.h"
#include "backends/imgui_impl_sdl.h"
#include "backends/imgui_impl_sdlrenderer.h"

// The mouse id of synthetic pointer events.
constexpr uint32_t kSyntheticMouse = 0x7E57u;

struct sdlx_ui {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool imgui = false;
    bool have_motion = false;  // a motion event set the pointer position below
    bool synthetic = false;    // synthetic input came: the real pointer no longer moves it
    float motion_x = 0, motion_y = 0;
    SDL_Texture* backdrop = nullptr;
    uint32_t held_key = 0;      // a synthetic key that goes up at the next poll
    bool held_key_seen = false;
};

bool sdlx_ui_InitSDL(std::string* err) {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        *err = SDL_GetError();
        return false;
    }
    return true;
}

float sdlx_ui_DisplayScale(void) {
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0 || dpi <= 0) return 0;
    return dpi / 96.0f;
}

sdlx_ui* sdlx_ui_Create(const char* title, int w, int h, uint32_t flags, const char** stage, std::string* err) {
    uint32_t wf = SDL_WINDOW_ALLOW_HIGHDPI;
    if (flags & SDLX_UI_HIDDEN) wf |= SDL_WINDOW_HIDDEN;
    if (flags & SDLX_UI_FULLSCREEN) wf |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* win = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, wf);
    if (!win) {
        *stage = "SDL_CreateWindow";
        *err = SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!ren) ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!ren) {
        *stage = "SDL_CreateRenderer";
        *err = SDL_GetError();
        SDL_DestroyWindow(win);
        return nullptr;
    }
    sdlx_ui* ui = new sdlx_ui;
    ui->window = win;
    ui->renderer = ren;
    return ui;
}

bool sdlx_ui_SetIcon(sdlx_ui* ui, const uint8_t* rgba, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom((void*)rgba, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    SDL_SetWindowIcon(ui->window, s);
    SDL_FreeSurface(s);
    return true;
}

void* sdlx_ui_CreateTexture(sdlx_ui* ui, const uint8_t* rgba, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom((void*)rgba, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(ui->renderer, s);
    SDL_FreeSurface(s);
    if (t) {
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    return t;
}

void sdlx_ui_SetBackdrop(sdlx_ui* ui, void* texture) {
    ui->backdrop = (SDL_Texture*)texture;
    if (ui->backdrop) {
        SDL_SetTextureBlendMode(ui->backdrop, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(ui->backdrop, SDL_ScaleModeNearest);  // drawn at its own size
    }
}

namespace {

void draw_backdrop(sdlx_ui* ui) {
    if (ui->backdrop) SDL_RenderCopy(ui->renderer, ui->backdrop, nullptr, nullptr);
}

}  // namespace

void sdlx_ui_DestroyTexture(void* texture) {
    if (texture) SDL_DestroyTexture((SDL_Texture*)texture);
}

bool sdlx_ui_InitImGui(sdlx_ui* ui) {
    if (!ImGui_ImplSDL2_InitForSDLRenderer(ui->window)) return false;
    if (!ImGui_ImplSDLRenderer_Init(ui->renderer)) {
        ImGui_ImplSDL2_Shutdown();
        return false;
    }
    ui->imgui = true;
    return true;
}

void sdlx_ui_ShutdownImGui(sdlx_ui* ui) {
    if (!ui->imgui) return;
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ui->imgui = false;
}

void sdlx_ui_Destroy(sdlx_ui* ui) {
    if (!ui) return;
    sdlx_ui_ShutdownImGui(ui);
    SDL_DestroyRenderer(ui->renderer);
    SDL_DestroyWindow(ui->window);
    delete ui;
    SDL_Quit();
}

void sdlx_ui_PollEvents(sdlx_ui* ui, sdlx_ui_events* out) {
    *out = sdlx_ui_events{};
    // A synthetic key pressed in an earlier frame goes up now, so ImGui sees the press for a frame.
    if (ui->held_key && ui->held_key_seen) {
        SDL_Event up = {};
        up.type = SDL_KEYUP;
        up.key.windowID = SDL_GetWindowID(ui->window);
        up.key.state = SDL_RELEASED;
        up.key.keysym.scancode = (SDL_Scancode)ui->held_key;
        up.key.keysym.sym = SDL_GetKeyFromScancode((SDL_Scancode)ui->held_key);
        SDL_PushEvent(&up);
        ui->held_key = 0;
        ui->held_key_seen = false;
    }
    SDL_Event e;
    uint32_t id = SDL_GetWindowID(ui->window);
    while (SDL_PollEvent(&e)) {
        ImGui_ImplSDL2_ProcessEvent(&e);
        switch (e.type) {
        case SDL_QUIT: out->quit = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE && e.window.windowID == id) out->quit = true;
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_B) out->back_button = true;
            break;
        case SDL_MOUSEMOTION:
            // Once a test drives the pointer, the X server's own pointer events (windows of other
            // tests appearing under it) must not move it away from the scripted place.
            if (e.motion.which == kSyntheticMouse) ui->synthetic = true;
            else if (ui->synthetic) break;
            ui->have_motion = true;
            ui->motion_x = (float)e.motion.x;
            ui->motion_y = (float)e.motion.y;
            break;
        case SDL_KEYDOWN:
            if (ui->held_key && e.key.keysym.scancode == (SDL_Scancode)ui->held_key) ui->held_key_seen = true;
            break;
        default: break;
        }
    }
}

bool sdlx_ui_Minimized(sdlx_ui* ui) { return (SDL_GetWindowFlags(ui->window) & SDL_WINDOW_MINIMIZED) != 0; }
bool sdlx_ui_Fullscreen(sdlx_ui* ui) { return (SDL_GetWindowFlags(ui->window) & SDL_WINDOW_FULLSCREEN) != 0; }

void sdlx_ui_NewFrame(sdlx_ui* ui) {
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The pointer as the last motion event placed it: the same place the system reports for a real
    // mouse, and the place synthetic input put it when no real pointer moved.
    if (ui->have_motion) ImGui::GetIO().MousePos = ImVec2(ui->motion_x, ui->motion_y);
}

void sdlx_ui_Present(sdlx_ui* ui, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    SDL_SetRenderDrawColor(ui->renderer, r, g, b, a);
    SDL_RenderClear(ui->renderer);
    draw_backdrop(ui);
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    SDL_RenderPresent(ui->renderer);
}

bool sdlx_ui_RenderToPixels(sdlx_ui* ui, uint8_t r, uint8_t g, uint8_t b, uint8_t a, std::string* pixels,
                            int* w, int* h) {
    int ww = 0, wh = 0;
    SDL_GetRendererOutputSize(ui->renderer, &ww, &wh);
    if (ww <= 0 || wh <= 0) return false;
    SDL_Texture* target = SDL_CreateTexture(ui->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, ww, wh);
    if (!target) return false;
    bool ok = SDL_SetRenderTarget(ui->renderer, target) == 0;
    if (ok) {
        SDL_SetRenderDrawColor(ui->renderer, r, g, b, a);
        SDL_RenderClear(ui->renderer);
        draw_backdrop(ui);
        ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
        pixels->assign((size_t)ww * wh * 4, '\0');
        ok = SDL_RenderReadPixels(ui->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->data(), ww * 4) == 0;
        SDL_SetRenderTarget(ui->renderer, nullptr);
    }
    SDL_DestroyTexture(target);
    *w = ww;
    *h = wh;
    return ok;
}

void sdlx_ui_Sleep(uint32_t ms) { SDL_Delay(ms); }
uint64_t sdlx_ui_Ticks(void) { return SDL_GetTicks64(); }

bool sdlx_ui_PushClick(sdlx_ui* ui, int x, int y) {
    uint32_t id = SDL_GetWindowID(ui->window);
    SDL_Event m = {};
    m.type = SDL_MOUSEMOTION;
    m.motion.windowID = id;
    m.motion.which = kSyntheticMouse;
    m.motion.x = x;
    m.motion.y = y;
    SDL_Event d = {};
    d.type = SDL_MOUSEBUTTONDOWN;
    d.button.windowID = id;
    d.button.button = SDL_BUTTON_LEFT;
    d.button.state = SDL_PRESSED;
    d.button.clicks = 1;
    d.button.x = x;
    d.button.y = y;
    return SDL_PushEvent(&m) >= 0 && SDL_PushEvent(&d) >= 0;
}

bool sdlx_ui_PushMotion(sdlx_ui* ui, int x, int y) {
    SDL_Event m = {};
    m.type = SDL_MOUSEMOTION;
    m.motion.windowID = SDL_GetWindowID(ui->window);
    m.motion.which = kSyntheticMouse;
    m.motion.x = x;
    m.motion.y = y;
    return SDL_PushEvent(&m) >= 0;
}

bool sdlx_ui_PushKey(sdlx_ui* ui, uint32_t scancode) {
    SDL_Event k = {};
    k.type = SDL_KEYDOWN;
    k.key.windowID = SDL_GetWindowID(ui->window);
    k.key.state = SDL_PRESSED;
    k.key.keysym.scancode = (SDL_Scancode)scancode;
    k.key.keysym.sym = SDL_GetKeyFromScancode((SDL_Scancode)scancode);
    ui->held_key = scancode;
    ui->held_key_seen = false;
    return SDL_PushEvent(&k) >= 0;
}

bool sdlx_ui_PushQuit(void) {
    SDL_Event q = {};
    q.type = SDL_QUIT;
    return SDL_PushEvent(&q) >= 0;
}

bool sdlx_ui_PushClose(sdlx_ui* ui) {
    SDL_Event c = {};
    c.type = SDL_WINDOWEVENT;
    c.window.event = SDL_WINDOWEVENT_CLOSE;
    c.window.windowID = SDL_GetWindowID(ui->window);
    return SDL_PushEvent(&c) >= 0;
}

bool sdlx_ui_PushGamepadBack(void) {
    SDL_Event b = {};
    b.type = SDL_CONTROLLERBUTTONDOWN;
    b.cbutton.button = SDL_CONTROLLER_BUTTON_B;
    b.cbutton.state = SDL_PRESSED;
    return SDL_PushEvent(&b) >= 0;
}
