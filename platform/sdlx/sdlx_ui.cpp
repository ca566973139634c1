// The ImGui window on SDL's 2D renderer (see sdlx_ui.h).
#include "platform/sdlx/sdlx_ui.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "imgui.h"
#include "backends/imgui_impl_sdl.h"
#include "backends/imgui_impl_sdlrenderer.h"

// The mouse id of synthetic pointer events.
constexpr uint32_t kSyntheticMouse = 0x7E57u;

// One draw list of an earlier frame, as far as it decides the pixels.
struct kept_cmd {
    ImVec4 clip;
    ImTextureID texture;
    unsigned vtx_offset, idx_offset, elem_count;
};
struct kept_list {
    std::vector<ImDrawVert> vtx;
    std::vector<ImDrawIdx> idx;
    std::vector<kept_cmd> cmd;
};

struct sdlx_ui {
    SDL_Window *window = nullptr;
    SDL_Renderer *renderer = nullptr;
    bool imgui = false;
    bool have_motion = false;  // a motion event set the pointer position below
    bool synthetic = false;    // synthetic input came: the real pointer no longer moves it
    float motion_x = 0, motion_y = 0;
    SDL_Texture *backdrop = nullptr;
    // Over a backdrop, the leading draw lists that stayed the same are kept drawn in one picture of
    // the target's size: a frame copies it (as it would copy the backdrop) and draws only the rest.
    std::vector<kept_list> last;  // the draw lists of the previous frame
    int last_same = 0;            // how many leading lists the previous frame shared with its own previous
    SDL_Texture *kept = nullptr;  // the backdrop and the first kept_count lists, drawn
    int kept_count = 0;           // 0: nothing kept
    int kept_used = 0;            // lists the last frame took from the kept picture
    int kept_w = 0, kept_h = 0;
    uint32_t kept_key = 0;     // the clear colour the picture was drawn over
    bool kept_failed = false;  // the renderer refused the picture
    ImVec2 kept_pos, kept_size, kept_scale;
    uint32_t held_key = 0;  // a synthetic key that goes up at the next poll
    bool held_key_seen = false;
    void (*gl_finish)(void) = nullptr;  // set when presents do not reach a screen (see sdlx_ui_Present)
};

bool sdlx_ui_InitSDL(std::string *err) {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        *err = SDL_GetError();
        return false;
    }
    // With neither X11 nor Wayland answering, SDL falls back to drawing off screen, where nobody
    // would ever see the window; only a driver asked for by name (tests, pictures) is kept.
    const char *driver = SDL_GetCurrentVideoDriver();
    const char *asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy")) &&
        !(asked && *asked)) {
        SDL_Quit();
        *err = "no display found (neither X11 nor Wayland answered)";
        return false;
    }
    return true;
}

float sdlx_ui_DisplayScale(void) {
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0 || dpi <= 0) return 0;
    return dpi / 96.0f;
}

sdlx_ui *sdlx_ui_Create(const char *title, int w, int h, uint32_t flags, const char **stage,
                        std::string *err) {
    uint32_t wf = SDL_WINDOW_ALLOW_HIGHDPI;
    if (flags & SDLX_UI_HIDDEN) wf |= SDL_WINDOW_HIDDEN;
    if (flags & SDLX_UI_FULLSCREEN) wf |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window *win = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, wf);
    if (!win) {
        *stage = "SDL_CreateWindow";
        *err = SDL_GetError();
        return nullptr;
    }
    SDL_Renderer *ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!ren) ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!ren) {
        *stage = "SDL_CreateRenderer";
        *err = SDL_GetError();
        SDL_DestroyWindow(win);
        return nullptr;
    }
    sdlx_ui *ui = new sdlx_ui;
    ui->window = win;
    ui->renderer = ren;
    SDL_RendererInfo info;
    const char *driver = SDL_GetCurrentVideoDriver();
    if (driver && !std::strcmp(driver, "offscreen") && SDL_GetRendererInfo(ren, &info) == 0 &&
        !std::strncmp(info.name, "opengl", 6))
        ui->gl_finish = (void (*)(void))SDL_GL_GetProcAddress("glFinish");
    return ui;
}

bool sdlx_ui_SetIcon(sdlx_ui *ui, const uint8_t *rgba, int w, int h) {
    SDL_Surface *s =
        SDL_CreateRGBSurfaceWithFormatFrom((void *)rgba, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    SDL_SetWindowIcon(ui->window, s);
    SDL_FreeSurface(s);
    return true;
}

namespace {

// Forgets the kept picture and the previous frame's lists: the next frame draws everything anew.
void drop_kept(sdlx_ui *ui) {
    ui->kept_count = 0;
    ui->last.clear();
    ui->last_same = 0;
}

}  // namespace

void *sdlx_ui_CreateTexture(sdlx_ui *ui, const uint8_t *rgba, int w, int h) {
    // A new texture may take the address of one destroyed since: no list drawn before stands for it.
    drop_kept(ui);
    SDL_Surface *s =
        SDL_CreateRGBSurfaceWithFormatFrom((void *)rgba, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_Texture *t = SDL_CreateTextureFromSurface(ui->renderer, s);
    SDL_FreeSurface(s);
    if (t) {
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    return t;
}

void sdlx_ui_SetBackdrop(sdlx_ui *ui, void *texture) {
    drop_kept(ui);
    ui->backdrop = (SDL_Texture *)texture;
    if (ui->backdrop) {
        SDL_SetTextureBlendMode(ui->backdrop, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(ui->backdrop, SDL_ScaleModeNearest);  // drawn at its own size
    }
}

namespace {

void draw_backdrop(sdlx_ui *ui) {
    if (ui->backdrop) SDL_RenderCopy(ui->renderer, ui->backdrop, nullptr, nullptr);
}

bool same_list(const kept_list &k, const ImDrawList *l) {
    if (k.vtx.size() != (size_t)l->VtxBuffer.Size || k.idx.size() != (size_t)l->IdxBuffer.Size ||
        k.cmd.size() != (size_t)l->CmdBuffer.Size)
        return false;
    for (int i = 0; i < l->CmdBuffer.Size; i++) {
        const ImDrawCmd &c = l->CmdBuffer[i];
        const kept_cmd &o = k.cmd[(size_t)i];
        // A callback draws what it likes: its list is never the same as before.
        if (c.UserCallback || c.ClipRect.x != o.clip.x || c.ClipRect.y != o.clip.y ||
            c.ClipRect.z != o.clip.z || c.ClipRect.w != o.clip.w || c.TextureId != o.texture ||
            c.VtxOffset != o.vtx_offset || c.IdxOffset != o.idx_offset || c.ElemCount != o.elem_count)
            return false;
    }
    return std::memcmp(k.vtx.data(), l->VtxBuffer.Data, k.vtx.size() * sizeof(ImDrawVert)) == 0 &&
           std::memcmp(k.idx.data(), l->IdxBuffer.Data, k.idx.size() * sizeof(ImDrawIdx)) == 0;
}

void keep_list(kept_list *k, const ImDrawList *l) {
    k->vtx.assign(l->VtxBuffer.Data, l->VtxBuffer.Data + l->VtxBuffer.Size);
    k->idx.assign(l->IdxBuffer.Data, l->IdxBuffer.Data + l->IdxBuffer.Size);
    k->cmd.resize((size_t)l->CmdBuffer.Size);
    for (int i = 0; i < l->CmdBuffer.Size; i++) {
        const ImDrawCmd &c = l->CmdBuffer[i];
        k->cmd[(size_t)i] = kept_cmd{c.ClipRect, c.TextureId, c.VtxOffset, c.IdxOffset, c.ElemCount};
    }
}

// ImGui's draw data for the lists [from, to) only.
void draw_lists(ImDrawData *dd, int from, int to) {
    if (from >= to) return;
    ImDrawData part = *dd;
    part.CmdLists = dd->CmdLists + from;
    part.CmdListsCount = to - from;
    ImGui_ImplSDLRenderer_RenderDrawData(&part);
}

// Clears the current target, draws the backdrop and ImGui's draw data. With a backdrop, the leading
// lists this frame shares with the two before it are drawn once into the kept picture, and while
// they stay the same each frame copies that picture and draws only the lists after them: the same
// pixels, without drawing the same lists again.
void draw_frame(sdlx_ui *ui, uint8_t r, uint8_t g, uint8_t b, uint8_t a, int w, int h) {
    ImDrawData *dd = ImGui::GetDrawData();
    int n = dd ? dd->CmdListsCount : 0;
    uint32_t key = (uint32_t)r << 24 | (uint32_t)g << 16 | (uint32_t)b << 8 | a;
    if (!ui->backdrop || !dd || key != ui->kept_key || w != ui->kept_w || h != ui->kept_h ||
        dd->DisplayPos.x != ui->kept_pos.x || dd->DisplayPos.y != ui->kept_pos.y ||
        dd->DisplaySize.x != ui->kept_size.x || dd->DisplaySize.y != ui->kept_size.y ||
        dd->FramebufferScale.x != ui->kept_scale.x || dd->FramebufferScale.y != ui->kept_scale.y) {
        drop_kept(ui);
        ui->kept_failed = false;
        ui->kept_key = key;
        ui->kept_w = w;
        ui->kept_h = h;
        if (dd) {
            ui->kept_pos = dd->DisplayPos;
            ui->kept_size = dd->DisplaySize;
            ui->kept_scale = dd->FramebufferScale;
        }
    }
    int same = 0;
    if (ui->backdrop && dd) {
        while (same < n && same < (int)ui->last.size() &&
               same_list(ui->last[(size_t)same], dd->CmdLists[same]))
            same++;
        ui->last.resize((size_t)n);
        for (int i = same; i < n; i++) keep_list(&ui->last[(size_t)i], dd->CmdLists[i]);
    }
    // Lists that change every other frame are not worth a picture: only those the previous frame
    // shared as well are kept.
    int steady = same < ui->last_same ? same : ui->last_same;
    ui->last_same = same;
    if (ui->kept_count > same) ui->kept_count = 0;
    if (steady > ui->kept_count && !ui->kept_failed && w > 0 && h > 0) {
        if (ui->kept) {
            int kw = 0, kh = 0;
            SDL_QueryTexture(ui->kept, nullptr, nullptr, &kw, &kh);
            if (kw != w || kh != h) {
                SDL_DestroyTexture(ui->kept);
                ui->kept = nullptr;
            }
        }
        if (!ui->kept) {
            ui->kept =
                SDL_CreateTexture(ui->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            ui->kept_count = 0;
            ui->kept_failed = !ui->kept;  // a renderer without target textures: every frame drawn anew
            if (ui->kept) {
                SDL_SetTextureBlendMode(ui->kept, SDL_BLENDMODE_NONE);
                SDL_SetTextureScaleMode(ui->kept, SDL_ScaleModeNearest);  // copied at its own size
            }
        }
        SDL_Texture *target = SDL_GetRenderTarget(ui->renderer);
        if (ui->kept && SDL_SetRenderTarget(ui->renderer, ui->kept) == 0) {
            if (ui->kept_count == 0) {
                SDL_SetRenderDrawColor(ui->renderer, r, g, b, a);
                SDL_RenderClear(ui->renderer);
                draw_backdrop(ui);
            }
            draw_lists(dd, ui->kept_count, steady);
            ui->kept_count = steady;
        } else {
            ui->kept_count = 0;
            ui->kept_failed = true;
        }
        SDL_SetRenderTarget(ui->renderer, target);
    }
    ui->kept_used = ui->kept_count;
    SDL_SetRenderDrawColor(ui->renderer, r, g, b, a);
    SDL_RenderClear(ui->renderer);
    if (ui->kept_count > 0) {
        SDL_RenderCopy(ui->renderer, ui->kept, nullptr, nullptr);
    } else {
        draw_backdrop(ui);
    }
    if (dd) draw_lists(dd, ui->kept_count, n);
}

}  // namespace

void sdlx_ui_DestroyTexture(void *texture) {
    if (texture) SDL_DestroyTexture((SDL_Texture *)texture);
}

bool sdlx_ui_InitImGui(sdlx_ui *ui) {
    if (!ImGui_ImplSDL2_InitForSDLRenderer(ui->window)) return false;
    if (!ImGui_ImplSDLRenderer_Init(ui->renderer)) {
        ImGui_ImplSDL2_Shutdown();
        return false;
    }
    ui->imgui = true;
    drop_kept(ui);
    return true;
}

void sdlx_ui_ShutdownImGui(sdlx_ui *ui) {
    if (!ui->imgui) return;
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ui->imgui = false;
    drop_kept(ui);
}

void sdlx_ui_Destroy(sdlx_ui *ui) {
    if (!ui) return;
    sdlx_ui_ShutdownImGui(ui);
    if (ui->kept) SDL_DestroyTexture(ui->kept);
    SDL_DestroyRenderer(ui->renderer);
    SDL_DestroyWindow(ui->window);
    delete ui;
    SDL_Quit();
}

void sdlx_ui_PollEvents(sdlx_ui *ui, sdlx_ui_events *out) {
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
        out->any = true;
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
            if (e.motion.which == kSyntheticMouse)
                ui->synthetic = true;
            else if (ui->synthetic)
                break;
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

void sdlx_ui_Raise(sdlx_ui *ui) {
    if (SDL_GetWindowFlags(ui->window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(ui->window);
    SDL_RaiseWindow(ui->window);
}
bool sdlx_ui_Minimized(sdlx_ui *ui) {
    return (SDL_GetWindowFlags(ui->window) & SDL_WINDOW_MINIMIZED) != 0;
}
bool sdlx_ui_Fullscreen(sdlx_ui *ui) {
    return (SDL_GetWindowFlags(ui->window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void sdlx_ui_NewFrame(sdlx_ui *ui) {
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The pointer as the last motion event placed it: the same place the system reports for a real
    // mouse, and the place synthetic input put it when no real pointer moved.
    if (ui->have_motion) ImGui::GetIO().MousePos = ImVec2(ui->motion_x, ui->motion_y);
}

void sdlx_ui_Present(sdlx_ui *ui, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(ui->renderer, &w, &h);
    draw_frame(ui, r, g, b, a, w, h);
    SDL_RenderPresent(ui->renderer);
    // Where the window has no screen (SDL's offscreen driver) the GL renderer's present swaps a
    // pbuffer, which by the EGL rules does nothing: the drawing commands of every frame would pile up
    // unexecuted in the driver. They are carried out here instead.
    if (ui->gl_finish) ui->gl_finish();
}

int sdlx_ui_KeptLists(sdlx_ui *ui) {
    return ui->kept_used;
}
void sdlx_ui_DropKept(sdlx_ui *ui) {
    drop_kept(ui);
}

bool sdlx_ui_RenderToPixels(sdlx_ui *ui, uint8_t r, uint8_t g, uint8_t b, uint8_t a, std::string *pixels,
                            int *w, int *h) {
    int ww = 0, wh = 0;
    SDL_GetRendererOutputSize(ui->renderer, &ww, &wh);
    if (ww <= 0 || wh <= 0) return false;
    SDL_Texture *target =
        SDL_CreateTexture(ui->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, ww, wh);
    if (!target) return false;
    bool ok = SDL_SetRenderTarget(ui->renderer, target) == 0;
    if (ok) {
        draw_frame(ui, r, g, b, a, ww, wh);
        pixels->assign((size_t)ww * wh * 4, '\0');
        ok = SDL_RenderReadPixels(ui->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->data(), ww * 4) == 0;
        SDL_SetRenderTarget(ui->renderer, nullptr);
    }
    SDL_DestroyTexture(target);
    *w = ww;
    *h = wh;
    return ok;
}

void sdlx_ui_Sleep(uint32_t ms) {
    SDL_Delay(ms);
}
bool sdlx_ui_WaitEvent(uint32_t timeout_ms) {
    // X11 and Wayland sleep on the display's connection until something arrives (a signal or
    // another thread's event wakes them as well).
    const char *driver = SDL_GetCurrentVideoDriver();
    if (driver && (!std::strcmp(driver, "x11") || !std::strcmp(driver, "wayland")))
        return SDL_WaitEventTimeout(nullptr, (int)timeout_ms) == 1;
    uint64_t end = SDL_GetTicks64() + timeout_ms;
    for (;;) {
        SDL_PumpEvents();
        if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return true;
        uint64_t now = SDL_GetTicks64();
        if (now >= end) return false;
        // SDL's own wait polls every millisecond on drivers without a wait of their own; 20 ms is
        // quick enough for a person and costs next to nothing.
        SDL_Delay((uint32_t)(end - now < 20 ? end - now : 20));
    }
}

bool sdlx_ui_PushWake(void) {
    SDL_Event e = {};
    e.type = SDL_USEREVENT;
    return SDL_PushEvent(&e) >= 0;
}

uint64_t sdlx_ui_Ticks(void) {
    return SDL_GetTicks64();
}

bool sdlx_ui_PushClick(sdlx_ui *ui, int x, int y) {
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

bool sdlx_ui_PushMotion(sdlx_ui *ui, int x, int y) {
    SDL_Event m = {};
    m.type = SDL_MOUSEMOTION;
    m.motion.windowID = SDL_GetWindowID(ui->window);
    m.motion.which = kSyntheticMouse;
    m.motion.x = x;
    m.motion.y = y;
    return SDL_PushEvent(&m) >= 0;
}

bool sdlx_ui_PushKey(sdlx_ui *ui, uint32_t scancode) {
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

bool sdlx_ui_PushClose(sdlx_ui *ui) {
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
