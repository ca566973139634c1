// A window drawn with Dear ImGui on SDL's 2D renderer: the window, its renderer with vsync, the ImGui
// platform and renderer glue, textures made from RGBA pixels, the frame loop's events, reading the
// drawn pixels back, and synthetic input for tests. The caller owns the ImGui context.
#pragma once
#include <cstdint>
#include <string>

struct sdlx_ui;

enum : uint32_t {
    SDLX_UI_HIDDEN = 1u,      // not shown (pictures drawn off screen)
    SDLX_UI_FULLSCREEN = 2u,  // fullscreen on the desktop's own mode
};

// Asks the renderer for vsync, then starts SDL with video, events and gamepads. False with SDL's text
// in *err on failure, and when SDL found no display and fell back to a driver that draws off screen
// (unless SDL_VIDEODRIVER asked for it).
bool sdlx_ui_InitSDL(std::string *err);
// Content scale of the primary display (1.0 at 96 dpi; 0 when SDL cannot tell).
float sdlx_ui_DisplayScale(void);
// The window (centred, not resizable) and its renderer (SDL's default driver, vsync on). Null on
// failure, with *stage "SDL_CreateWindow" or "SDL_CreateRenderer" and SDL's text in *err.
sdlx_ui *sdlx_ui_Create(const char *title, int w, int h, uint32_t flags, const char **stage,
                        std::string *err);
// RGBA32 pixels, rows w * 4 bytes apart. False when SDL refused them.
bool sdlx_ui_SetIcon(sdlx_ui *ui, const uint8_t *rgba, int w, int h);
// A texture of RGBA32 pixels with linear filtering, usable as an ImTextureID; null on failure. Its
// pixels never change afterwards (frames drawn before may be kept as they are).
void *sdlx_ui_CreateTexture(sdlx_ui *ui, const uint8_t *rgba, int w, int h);
void sdlx_ui_DestroyTexture(void *texture);
// A texture drawn over the whole target without blending, after the clear and before ImGui's draw
// data, by every present and read-back (null: none). The caller keeps owning it. Over a backdrop,
// ImGui's leading draw lists that stay the same from frame to frame are kept drawn in one picture
// that later frames copy instead of drawing those lists again (the same pixels).
void sdlx_ui_SetBackdrop(sdlx_ui *ui, void *texture);
// How many of ImGui's draw lists the last present or read-back took from the kept picture.
int sdlx_ui_KeptLists(sdlx_ui *ui);
// Forgets the kept picture: the next frame draws every list anew.
void sdlx_ui_DropKept(sdlx_ui *ui);
// Starts the ImGui glue for this window and renderer (the ImGui context must exist).
bool sdlx_ui_InitImGui(sdlx_ui *ui);
void sdlx_ui_ShutdownImGui(sdlx_ui *ui);
// Destroys the renderer and the window, and stops SDL.
void sdlx_ui_Destroy(sdlx_ui *ui);

// What the events of one poll asked for.
struct sdlx_ui_events {
    bool quit;         // the program or this window was asked to close
    bool back_button;  // the gamepad's right face button went down
    bool any;          // an event came
};
// Takes every pending event, gives each to ImGui first, and reports the closing requests and the
// gamepad's back button (an edge: one press, one report).
void sdlx_ui_PollEvents(sdlx_ui *ui, sdlx_ui_events *out);
bool sdlx_ui_Minimized(sdlx_ui *ui);
// Shows the window (restored when minimised) and asks the desktop to bring it to the front.
void sdlx_ui_Raise(sdlx_ui *ui);
bool sdlx_ui_Fullscreen(sdlx_ui *ui);
// The platform and renderer halves of ImGui's new frame (ImGui::NewFrame comes after).
void sdlx_ui_NewFrame(sdlx_ui *ui);
// Clears with the colour, draws ImGui's draw data and presents.
void sdlx_ui_Present(sdlx_ui *ui, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
// Draws ImGui's draw data into an off-screen target of the window's size (cleared with the colour)
// and reads it back as RGBA32 rows of w * 4 bytes into *pixels. False on failure.
bool sdlx_ui_RenderToPixels(sdlx_ui *ui, uint8_t r, uint8_t g, uint8_t b, uint8_t a, std::string *pixels,
                            int *w, int *h);
void sdlx_ui_Sleep(uint32_t ms);
// Waits until an event is pending or timeout_ms have passed, without spinning; true when one is.
bool sdlx_ui_WaitEvent(uint32_t timeout_ms);
// Wakes a wait from any thread (an event of no other meaning).
bool sdlx_ui_PushWake(void);
uint64_t sdlx_ui_Ticks(void);  // milliseconds since SDL started

// Synthetic input through SDL's real queue (tests): a left click at window coordinates (x, y), a key
// press of a scancode, the program's quit request, the window's close request.
bool sdlx_ui_PushClick(sdlx_ui *ui, int x, int y);
// The pointer moved to window coordinates (x, y), no button.
bool sdlx_ui_PushMotion(sdlx_ui *ui, int x, int y);
bool sdlx_ui_PushKey(sdlx_ui *ui, uint32_t scancode);
bool sdlx_ui_PushQuit(void);
bool sdlx_ui_PushClose(sdlx_ui *ui);
bool sdlx_ui_PushGamepadBack(void);
