// The platform layer: the only place of the game program that talks to SDL.
//
// Every function is named after the SDL3 call it stands for, with the prefix sdlx_ in place of SDL_,
// and keeps that call's meaning (results, ownership, units), so the rest of the program is written
// against SDL3 behaviour while this file pair runs on SDL2 2.26. No other file includes SDL.
//
// Handles are opaque. Failure is a false / null / zero result; sdlx_GetError tells why.
#pragma once
#include <stddef.h>
#include <stdint.h>

// ---- Initialisation -------------------------------------------------------------------------------

enum : uint32_t {
    SDLX_INIT_AUDIO = 0x00000010u,
    SDLX_INIT_VIDEO = 0x00000020u,
    SDLX_INIT_GAMEPAD = 0x00002000u,
    SDLX_INIT_EVENTS = 0x00004000u,
};
bool sdlx_Init(uint32_t flags);
void sdlx_QuitSubSystem(uint32_t flags);
void sdlx_Quit(void);
const char *sdlx_GetError(void);
// SIGTERM and SIGINT (when at their default action as the first sdlx_Init of video or events finds
// them) ask the program to end: each is reported once by sdlx_PollEvent as SDLX_EVENT_QUIT, a file
// dialog open then ends as cancelled and a message box as not shown. The signal that asked, or 0.
int sdlx_QuitSignal(void);
// True while a message box or a file or folder dialog of this layer waits (on any thread): such a wait
// ends by itself on the request to end.
bool sdlx_Waiting(void);
bool sdlx_SetHint(const char *name, const char *value);
// The hint's value in effect (an environment variable of its name wins over SetHint), or null.
const char *sdlx_GetHint(const char *name);
// Called before video starts: the class (X11 WM_CLASS) of every window, which desktop entries name as
// StartupWMClass (SDL_VIDEO_X11_WMCLASS in the environment wins).
void sdlx_SetWindowClass(const char *name);
// Name of the video or audio driver in use, or null.
const char *sdlx_GetCurrentVideoDriver(void);
const char *sdlx_GetCurrentAudioDriver(void);
// Writes one line through SDL's log (standard error by default).
void sdlx_Log(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void sdlx_free(void *p);

// ---- Timing ---------------------------------------------------------------------------------------

constexpr uint64_t SDLX_NS_PER_SECOND = 1000000000ull;
// Nanoseconds since the layer was first used (monotonic).
uint64_t sdlx_GetTicksNS(void);
// Sleeps at least ns nanoseconds (no early wake-up on signals).
void sdlx_DelayNS(uint64_t ns);
// Sleeps until sdlx_GetTicksNS() reaches t (returns at once when it already has).
void sdlx_DelayUntilNS(uint64_t t);

// ---- Threads --------------------------------------------------------------------------------------

struct sdlx_thread;
struct sdlx_mutex;
struct sdlx_condition;
struct sdlx_semaphore;
typedef int (*sdlx_thread_fn)(void *user);
sdlx_thread *sdlx_CreateThread(sdlx_thread_fn fn, const char *name, void *user);
// Waits for the thread to end and frees it; status may be null.
void sdlx_WaitThread(sdlx_thread *t, int *status);
void sdlx_DetachThread(sdlx_thread *t);
sdlx_mutex *sdlx_CreateMutex(void);
void sdlx_LockMutex(sdlx_mutex *m);
void sdlx_UnlockMutex(sdlx_mutex *m);
void sdlx_DestroyMutex(sdlx_mutex *m);
sdlx_condition *sdlx_CreateCondition(void);
void sdlx_WaitCondition(sdlx_condition *c, sdlx_mutex *m);
// False when the time ran out before a signal.
bool sdlx_WaitConditionTimeout(sdlx_condition *c, sdlx_mutex *m, int32_t timeout_ms);
void sdlx_SignalCondition(sdlx_condition *c);
void sdlx_BroadcastCondition(sdlx_condition *c);
void sdlx_DestroyCondition(sdlx_condition *c);
sdlx_semaphore *sdlx_CreateSemaphore(uint32_t initial);
void sdlx_WaitSemaphore(sdlx_semaphore *s);
bool sdlx_WaitSemaphoreTimeout(sdlx_semaphore *s, int32_t timeout_ms);
void sdlx_SignalSemaphore(sdlx_semaphore *s);
void sdlx_DestroySemaphore(sdlx_semaphore *s);
int sdlx_GetNumLogicalCPUCores(void);

// ---- Paths ----------------------------------------------------------------------------------------

// The folder of the running executable, ending in a separator; owned by the layer (do not free).
// Null when SDL cannot tell it.
const char *sdlx_GetBasePath(void);
// The per-user writable folder for org/app, created when missing, ending in a separator; free it with
// sdlx_free. Null on failure.
char *sdlx_GetPrefPath(const char *org, const char *app);

// ---- Windows --------------------------------------------------------------------------------------

struct sdlx_window;
enum : uint64_t {
    SDLX_WINDOW_FULLSCREEN = 0x0000000000000001ull,
    SDLX_WINDOW_OPENGL = 0x0000000000000002ull,
    SDLX_WINDOW_HIDDEN = 0x0000000000000008ull,
    SDLX_WINDOW_RESIZABLE = 0x0000000000000020ull,
    SDLX_WINDOW_HIGH_PIXEL_DENSITY = 0x0000000000002000ull,
    SDLX_WINDOW_VULKAN = 0x0000000010000000ull,
};
// A window of w x h (logical) pixels, centred. Null on failure.
sdlx_window *sdlx_CreateWindow(const char *title, int w, int h, uint64_t flags);
void sdlx_DestroyWindow(sdlx_window *w);
uint64_t sdlx_GetWindowFlags(sdlx_window *w);
// Fullscreen on the desktop's own mode (no mode change).
bool sdlx_SetWindowFullscreen(sdlx_window *w, bool fullscreen);
bool sdlx_SetWindowSize(sdlx_window *w, int width, int height);
bool sdlx_GetWindowSize(sdlx_window *w, int *width, int *height);
// The drawable size in pixels (differs from the window size on high-density displays).
bool sdlx_GetWindowSizeInPixels(sdlx_window *w, int *width, int *height);
bool sdlx_SetWindowTitle(sdlx_window *w, const char *title);
// The window's icon from RGBA32 pixels (rows w * 4 bytes apart); the pixels are copied.
bool sdlx_SetWindowIcon(sdlx_window *win, const uint8_t *rgba, int w, int h);
bool sdlx_SetWindowPosition(sdlx_window *w, int x, int y);
constexpr int SDLX_WINDOWPOS_CENTERED = 0x2FFF0000;
bool sdlx_ShowWindow(sdlx_window *w);
bool sdlx_RaiseWindow(sdlx_window *w);
// The usable size of the display that holds the window (or of the first display when w is null).
bool sdlx_GetDisplayUsableBounds(sdlx_window *w, int *x, int *y, int *width, int *height);
// Content scale of the window's display: 1.0 at 96 dpi.
float sdlx_GetDisplayContentScale(sdlx_window *w);

// ---- Message boxes and dialogs --------------------------------------------------------------------

enum : uint32_t {
    SDLX_MESSAGEBOX_ERROR = 0x10u,
    SDLX_MESSAGEBOX_WARNING = 0x20u,
    SDLX_MESSAGEBOX_INFORMATION = 0x40u,
};
bool sdlx_ShowSimpleMessageBox(uint32_t flags, const char *title, const char *message, sdlx_window *w);
enum : uint32_t {
    SDLX_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT = 0x1u,
    SDLX_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT = 0x2u,
};
struct sdlx_messagebox_button {
    uint32_t flags;  // SDLX_MESSAGEBOX_BUTTON_ flags
    int buttonID;
    const char *text;
};
struct sdlx_messagebox_data {
    uint32_t flags;       // SDLX_MESSAGEBOX_ kind
    sdlx_window *window;  // may be null
    const char *title;
    const char *message;
    int numbuttons;
    const sdlx_messagebox_button *buttons;  // shown in this order, left to right
};
// A box with its own buttons; waits for the user. True with the chosen button's id in *buttonid (-1 when
// the box was closed without a button); false when the box cannot be shown (no display, for example).
bool sdlx_ShowMessageBox(const sdlx_messagebox_data *data, int *buttonid);
// Asks the desktop to open a URL (a web address, or a file:// address of a folder). False on failure.
bool sdlx_OpenURL(const char *url);
// Asks for one file with the desktop's own dialog. Writes the chosen path (UTF-8) into out and returns 1;
// 0 when the user cancelled; -1 when no dialog is available. filter_pattern is like "*.cue" (or null).
int sdlx_ShowOpenFileDialog(const char *title, const char *filter_name, const char *filter_pattern, char *out,
                            size_t out_size);
// Asks for one folder with the desktop's own dialog, starting at start (or null). Same results.
int sdlx_ShowOpenFolderDialog(const char *title, const char *start, char *out, size_t out_size);

// ---- Events, keyboard and gamepads ----------------------------------------------------------------

// Keys are USB HID usage codes, the scancodes of both SDL2 and SDL3.
enum : uint32_t {
    SDLX_SCANCODE_A = 4,
    SDLX_SCANCODE_C = 6,
    SDLX_SCANCODE_D = 7,
    SDLX_SCANCODE_Q = 20,
    SDLX_SCANCODE_S = 22,
    SDLX_SCANCODE_W = 26,
    SDLX_SCANCODE_X = 27,
    SDLX_SCANCODE_Z = 29,
    SDLX_SCANCODE_RETURN = 40,
    SDLX_SCANCODE_ESCAPE = 41,
    SDLX_SCANCODE_BACKSPACE = 42,
    SDLX_SCANCODE_TAB = 43,
    SDLX_SCANCODE_SPACE = 44,
    SDLX_SCANCODE_F1 = 58,
    SDLX_SCANCODE_F9 = 66,
    SDLX_SCANCODE_F10 = 67,
    SDLX_SCANCODE_F11 = 68,
    SDLX_SCANCODE_F12 = 69,
    SDLX_SCANCODE_RIGHT = 79,
    SDLX_SCANCODE_LEFT = 80,
    SDLX_SCANCODE_DOWN = 81,
    SDLX_SCANCODE_UP = 82,
    SDLX_SCANCODE_KP_ENTER = 88,
    SDLX_SCANCODE_COUNT = 512,
};
// Gamepad buttons and axes (the same numbers in SDL2 and SDL3).
enum : int {
    SDLX_GAMEPAD_BUTTON_SOUTH = 0,
    SDLX_GAMEPAD_BUTTON_EAST = 1,
    SDLX_GAMEPAD_BUTTON_WEST = 2,
    SDLX_GAMEPAD_BUTTON_NORTH = 3,
    SDLX_GAMEPAD_BUTTON_BACK = 4,
    SDLX_GAMEPAD_BUTTON_GUIDE = 5,
    SDLX_GAMEPAD_BUTTON_START = 6,
    SDLX_GAMEPAD_BUTTON_LEFT_STICK = 7,
    SDLX_GAMEPAD_BUTTON_RIGHT_STICK = 8,
    SDLX_GAMEPAD_BUTTON_LEFT_SHOULDER = 9,
    SDLX_GAMEPAD_BUTTON_RIGHT_SHOULDER = 10,
    SDLX_GAMEPAD_BUTTON_DPAD_UP = 11,
    SDLX_GAMEPAD_BUTTON_DPAD_DOWN = 12,
    SDLX_GAMEPAD_BUTTON_DPAD_LEFT = 13,
    SDLX_GAMEPAD_BUTTON_DPAD_RIGHT = 14,
    SDLX_GAMEPAD_BUTTON_COUNT = 15,
};
enum : int {
    SDLX_GAMEPAD_AXIS_LEFTX = 0,
    SDLX_GAMEPAD_AXIS_LEFTY = 1,
    SDLX_GAMEPAD_AXIS_RIGHTX = 2,
    SDLX_GAMEPAD_AXIS_RIGHTY = 3,
    SDLX_GAMEPAD_AXIS_LEFT_TRIGGER = 4,
    SDLX_GAMEPAD_AXIS_RIGHT_TRIGGER = 5,
    SDLX_GAMEPAD_AXIS_COUNT = 6,
};

enum sdlx_event_type : uint32_t {
    SDLX_EVENT_NONE = 0,
    SDLX_EVENT_QUIT,
    SDLX_EVENT_WINDOW_CLOSE_REQUESTED,
    SDLX_EVENT_WINDOW_PIXEL_SIZE_CHANGED,  // window.w / window.h: the new drawable size
    SDLX_EVENT_WINDOW_FOCUS_LOST,
    SDLX_EVENT_WINDOW_FOCUS_GAINED,
    SDLX_EVENT_KEY_DOWN,
    SDLX_EVENT_KEY_UP,
    SDLX_EVENT_GAMEPAD_ADDED,  // gamepad.which: joystick instance id (open it with sdlx_OpenGamepad)
    SDLX_EVENT_GAMEPAD_REMOVED,
    SDLX_EVENT_GAMEPAD_BUTTON_DOWN,
    SDLX_EVENT_GAMEPAD_BUTTON_UP,
    SDLX_EVENT_GAMEPAD_AXIS_MOTION,
    SDLX_EVENT_OTHER,  // anything the program does not handle
};
struct sdlx_event {
    sdlx_event_type type;
    uint64_t timestamp;  // ns, sdlx_GetTicksNS time base
    union {
        struct {
            uint32_t scancode;
            uint16_t mod;
            bool down;
            bool repeat;
        } key;
        struct {
            uint32_t which;  // joystick instance id
            int button;      // button events
            int axis;        // axis events
            int16_t value;   // axis events
            bool down;
        } gamepad;
        struct {
            int w, h;
        } window;
    };
};
// Takes the next pending event (pumping the system's queue first); false when there is none.
bool sdlx_PollEvent(sdlx_event *e);
// Queues an event as if the system had sent it (tests and synthetic input). False when SDL refused it.
bool sdlx_PushEvent(const sdlx_event *e);
// Current key state indexed by scancode, SDLX_SCANCODE_COUNT entries (owned by SDL).
const bool *sdlx_GetKeyboardState(int *numkeys);

struct sdlx_gamepad;
// Instance ids are never 0 (0 means none). The ids of the connected gamepads; free the list with
// sdlx_free. count may be null.
uint32_t *sdlx_GetGamepads(int *count);
sdlx_gamepad *sdlx_OpenGamepad(uint32_t instance_id);
void sdlx_CloseGamepad(sdlx_gamepad *g);
uint32_t sdlx_GetGamepadID(sdlx_gamepad *g);
const char *sdlx_GetGamepadName(sdlx_gamepad *g);
bool sdlx_GamepadConnected(sdlx_gamepad *g);
bool sdlx_GetGamepadButton(sdlx_gamepad *g, int button);
int16_t sdlx_GetGamepadAxis(sdlx_gamepad *g, int axis);

// Virtual gamepads (tests and synthetic input): the instance id, 0 on failure. Buttons and axes are the
// gamepad's; the change reaches the events at the next poll.
uint32_t sdlx_AttachVirtualJoystick(const char *name);
bool sdlx_SetJoystickVirtualButton(uint32_t id, int button, bool down);
bool sdlx_SetJoystickVirtualAxis(uint32_t id, int axis, int16_t value);
bool sdlx_DetachVirtualJoystick(uint32_t id);

// ---- Audio ----------------------------------------------------------------------------------------
//
// One playback device of signed 16-bit samples; audio streams are bound to it and mixed by the device's
// callback (on SDL's audio thread). A stream converts from its own format and rate to the device's.
// Data put into a stream is queued; the callback drains it. All stream calls may come from any thread.

typedef uint32_t sdlx_audio_device_id;
enum sdlx_audio_format : uint16_t {
    SDLX_AUDIO_U8 = 0x0008,
    SDLX_AUDIO_S8 = 0x8008,
    SDLX_AUDIO_S16 = 0x8010,  // little-endian, native on this machine
    SDLX_AUDIO_S16BE = 0x9010,
    SDLX_AUDIO_F32 = 0x8120,
};
struct sdlx_audio_spec {
    sdlx_audio_format format;
    int channels;
    int freq;
};
struct sdlx_audio_stream;
// Opens the default playback device with S16 samples at freq and channels, paused. 0 on failure.
// The obtained spec may be null.
sdlx_audio_device_id sdlx_OpenAudioDevice(int freq, int channels, sdlx_audio_spec *obtained);
void sdlx_CloseAudioDevice(sdlx_audio_device_id dev);
bool sdlx_PauseAudioDevice(sdlx_audio_device_id dev);
bool sdlx_ResumeAudioDevice(sdlx_audio_device_id dev);
// Holds the device's callback off while the caller changes what it reads.
void sdlx_LockAudioDevice(sdlx_audio_device_id dev);
void sdlx_UnlockAudioDevice(sdlx_audio_device_id dev);
// Extra mixing step run inside the device callback after the streams: out holds frames x channels
// samples already mixed; the function may add to it. Null removes it.
typedef void (*sdlx_audio_postmix_fn)(void *user, int16_t *out, int frames, int channels);
void sdlx_SetAudioPostmixCallback(sdlx_audio_device_id dev, sdlx_audio_postmix_fn fn, void *user);

sdlx_audio_stream *sdlx_CreateAudioStream(const sdlx_audio_spec *src, const sdlx_audio_spec *dst);
void sdlx_DestroyAudioStream(sdlx_audio_stream *s);
bool sdlx_BindAudioStream(sdlx_audio_device_id dev, sdlx_audio_stream *s);
void sdlx_UnbindAudioStream(sdlx_audio_stream *s);
bool sdlx_PutAudioStreamData(sdlx_audio_stream *s, const void *buf, int len);
// Bytes queued and not yet played, in the stream's output format.
int sdlx_GetAudioStreamQueued(sdlx_audio_stream *s);
// Bytes that can be read now (unbound streams only; the device reads bound ones).
int sdlx_GetAudioStreamAvailable(sdlx_audio_stream *s);
int sdlx_GetAudioStreamData(sdlx_audio_stream *s, void *buf, int len);
bool sdlx_ClearAudioStream(sdlx_audio_stream *s);
bool sdlx_FlushAudioStream(sdlx_audio_stream *s);
// Linear gain applied when the device mixes the stream (1.0 = as is).
bool sdlx_SetAudioStreamGain(sdlx_audio_stream *s, float gain);
float sdlx_GetAudioStreamGain(sdlx_audio_stream *s);

// ---- Pictures -------------------------------------------------------------------------------------

enum sdlx_pixel_format : uint32_t {
    SDLX_PIXELFORMAT_RGBA32 = 1,    // bytes R, G, B, A in memory
    SDLX_PIXELFORMAT_BGRA32 = 2,    // bytes B, G, R, A in memory
    SDLX_PIXELFORMAT_RGB24 = 3,     // bytes R, G, B
    SDLX_PIXELFORMAT_XRGB8888 = 4,  // 32-bit words 0x00RRGGBB: bytes B, G, R, X in memory
    SDLX_PIXELFORMAT_XBGR8888 = 5,  // 32-bit words 0x00BBGGRR: bytes R, G, B, X in memory
};
// Writes w x h pixels (rows pitch bytes apart, top row first) as a BMP file.
bool sdlx_SaveBMP(const char *path, const void *pixels, int w, int h, int pitch, sdlx_pixel_format fmt);
// The same into an open regular file from its start (the descriptor stays open; true when every byte
// was written).
bool sdlx_SaveBMPFd(int fd, const void *pixels, int w, int h, int pitch, sdlx_pixel_format fmt);
// Reads a BMP file as RGBA32 (top row first, pitch w * 4); free with sdlx_free. Null on failure.
uint8_t *sdlx_LoadBMP(const char *path, int *w, int *h);

// ---- Window framebuffer ---------------------------------------------------------------------------

// Set before the first sdlx_GetWindowSurface: "0" keeps the window framebuffer in system memory (on
// X11 written to the window through shared memory) instead of a texture of SDL's 2D renderer.
constexpr const char *SDLX_HINT_FRAMEBUFFER_ACCELERATION = "SDL_FRAMEBUFFER_ACCELERATION";
// The fields of SDL's window surface: format (0 when it has no SDLX_ name), size, bytes between rows
// and the pixels, top row first.
struct sdlx_surface {
    sdlx_pixel_format format;
    int w, h, pitch;
    void *pixels;
};
// The window's framebuffer, made on first use and again after the window's size changed (the old
// one is then gone: get it again each frame). Owned by the window. False on failure.
bool sdlx_GetWindowSurface(sdlx_window *w, sdlx_surface *out);
// Shows what was written into the window's framebuffer. False on failure.
bool sdlx_UpdateWindowSurface(sdlx_window *w);

// ---- OpenGL ---------------------------------------------------------------------------------------

typedef void *sdlx_gl_context;
enum sdlx_gl_attr : int {
    SDLX_GL_RED_SIZE,
    SDLX_GL_GREEN_SIZE,
    SDLX_GL_BLUE_SIZE,
    SDLX_GL_ALPHA_SIZE,
    SDLX_GL_DEPTH_SIZE,
    SDLX_GL_STENCIL_SIZE,
    SDLX_GL_DOUBLEBUFFER,
    SDLX_GL_CONTEXT_MAJOR_VERSION,
    SDLX_GL_CONTEXT_MINOR_VERSION,
    SDLX_GL_CONTEXT_FLAGS,
    SDLX_GL_CONTEXT_PROFILE_MASK,
    SDLX_GL_FRAMEBUFFER_SRGB_CAPABLE,
};
enum : int {
    SDLX_GL_CONTEXT_PROFILE_CORE = 0x0001,
    SDLX_GL_CONTEXT_PROFILE_COMPATIBILITY = 0x0002,
    SDLX_GL_CONTEXT_DEBUG_FLAG = 0x0001,
    SDLX_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG = 0x0002,
};
bool sdlx_GL_SetAttribute(sdlx_gl_attr attr, int value);
void sdlx_GL_ResetAttributes(void);
bool sdlx_GL_LoadLibrary(const char *path);
sdlx_gl_context sdlx_GL_CreateContext(sdlx_window *w);
bool sdlx_GL_MakeCurrent(sdlx_window *w, sdlx_gl_context ctx);
bool sdlx_GL_DestroyContext(sdlx_gl_context ctx);
typedef void (*sdlx_function_pointer)(void);
sdlx_function_pointer sdlx_GL_GetProcAddress(const char *proc);
// 0 off, 1 vsync, -1 adaptive.
bool sdlx_GL_SetSwapInterval(int interval);
bool sdlx_GL_SwapWindow(sdlx_window *w);

// ---- Vulkan ---------------------------------------------------------------------------------------

// The handle types of vulkan.h on 64-bit platforms; pass VkInstance and &VkSurfaceKHR directly.
struct VkInstance_T;
struct VkSurfaceKHR_T;
bool sdlx_Vulkan_LoadLibrary(const char *path);
void sdlx_Vulkan_UnloadLibrary(void);
// vkGetInstanceProcAddr of the loaded library, or null.
sdlx_function_pointer sdlx_Vulkan_GetVkGetInstanceProcAddr(void);
// The instance extensions a surface needs; owned by the layer. Null on failure.
const char *const *sdlx_Vulkan_GetInstanceExtensions(uint32_t *count);
bool sdlx_Vulkan_CreateSurface(sdlx_window *w, VkInstance_T *instance, VkSurfaceKHR_T **surface);
