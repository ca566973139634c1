// The platform layer over SDL2 2.26: SDL3 behaviour built from the SDL2 calls (see sdlx.h).
#include "platform/sdlx/sdlx.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_vulkan.h>

#include <errno.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

// Implements an SDL3-style interface on top of SDL2, mostly by thin wrappers that cast handles and
// turn SDL2 results into bools. Real work is done where SDL2 behaves differently: quit signals,
// message boxes and file dialogs that a signal can end, device ids, and a software audio mixer.
// Signal handlers set flags that sdlx_PollEvent and the waiting functions read. Audio data goes
// from the caller into a stream's converter and is pulled out by the device callback, so a stream
// must be bound to an open device to be heard.
extern char **environ;

// ---- The request to end ---------------------------------------------------------------------------
//
// SIGTERM and SIGINT only note the request here; the event loop reports it as a quit event, and the
// waits of this layer (a file dialog's helper, a message box) end on it.

static volatile sig_atomic_t sdlx_quit_sig;
// Grows with each signal caught, while sdlx_quit_reported holds the value sdlx_PollEvent last saw;
// a difference between the two means a quit event is still owed.
static volatile sig_atomic_t sdlx_quit_count;
static sig_atomic_t sdlx_quit_reported;

// Runs in signal context, so it touches nothing but the two volatile sig_atomic_t values. It must
// not call SDL, allocate or take a lock, since the signal may have interrupted code that is in the
// middle of doing so.
static void sdlx_on_quit_signal(int sig) {
    sdlx_quit_sig = sig;
    sdlx_quit_count = sdlx_quit_count + 1;
}

// Only a signal at its default action is taken: one the caller ignores (nohup) stays ignored.
static void sdlx_catch_quit_signals(void) {
    // Later calls return at once, so repeated sdlx_Init calls leave alone whatever handling the
    // program has set up since the first one.
    static bool done;
    if (done) return;
    done = true;
    for (int sig : {SIGTERM, SIGINT}) {
        struct sigaction old;
        if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) continue;
        struct sigaction sa = {};
        sa.sa_handler = sdlx_on_quit_signal;
        sigemptyset(&sa.sa_mask);
        // SA_RESTART lets most interrupted system calls carry on by themselves. poll and
        // clock_nanosleep still return EINTR, which is why their callers in this layer handle it.
        sa.sa_flags = SA_RESTART;
        sigaction(sig, &sa, nullptr);
    }
}

// The number of the last signal caught, or 0 when there was none. Nothing here sets it back to 0,
// so after the first signal each later message box is refused and each dialog helper is ended as
// soon as its wait begins.
int sdlx_QuitSignal(void) {
    return sdlx_quit_sig;
}

// Atomic because a box or dialog may wait on one thread while another asks sdlx_Waiting. It is a
// count and not a flag, so that overlapping waits do not clear each other's mark.
static std::atomic<int> sdlx_waits;
bool sdlx_Waiting(void) {
    return sdlx_waits.load() > 0;
}
// Counts a box's or a dialog's wait for as long as it lasts.
struct sdlx_wait_scope {
    sdlx_wait_scope() { ++sdlx_waits; }
    ~sdlx_wait_scope() { --sdlx_waits; }
    // A copy would lower the count a second time on destruction without ever having raised it, so
    // copying is ruled out.
    sdlx_wait_scope(const sdlx_wait_scope &) = delete;
    sdlx_wait_scope &operator=(const sdlx_wait_scope &) = delete;
};

// ---- Initialisation -------------------------------------------------------------------------------

static Uint32 sdlx_init_flags(uint32_t f) {
    Uint32 r = 0;
    if (f & SDLX_INIT_AUDIO) r |= SDL_INIT_AUDIO;
    if (f & SDLX_INIT_VIDEO) r |= SDL_INIT_VIDEO;
    if (f & SDLX_INIT_GAMEPAD) r |= SDL_INIT_GAMECONTROLLER;
    if (f & SDLX_INIT_EVENTS) r |= SDL_INIT_EVENTS;
    return r;
}

// The handlers go in before SDL starts. SDL2 installs its own for SIGINT and SIGTERM only where it
// finds the default action, so with the reverse order SDL's would be in place,
// sdlx_catch_quit_signals would skip both signals, and the waits here would never see a request to
// end.
bool sdlx_Init(uint32_t flags) {
    if (flags & (SDLX_INIT_VIDEO | SDLX_INIT_EVENTS)) sdlx_catch_quit_signals();
    return SDL_InitSubSystem(sdlx_init_flags(flags)) == 0;
}
// Uses the same flag translation as sdlx_Init. SDL counts the starts of each subsystem, so the
// flags given here should match those given there.
void sdlx_QuitSubSystem(uint32_t flags) {
    SDL_QuitSubSystem(sdlx_init_flags(flags));
}
void sdlx_Quit(void) {
    SDL_Quit();
}
const char *sdlx_GetError(void) {
    return SDL_GetError();
}
bool sdlx_SetHint(const char *name, const char *value) {
    return SDL_SetHint(name, value) == SDL_TRUE;
}
const char *sdlx_GetHint(const char *name) {
    return SDL_GetHint(name);
}
// The final 0 keeps a value already in the environment, so a user's own setting wins over name. It
// has to be called before the video subsystem is started to have an effect.
void sdlx_SetWindowClass(const char *name) {
    // SDL2 reads the class from the environment when its X11 driver starts.
    setenv("SDL_VIDEO_X11_WMCLASS", name, 0);
}
const char *sdlx_GetCurrentVideoDriver(void) {
    return SDL_GetCurrentVideoDriver();
}
const char *sdlx_GetCurrentAudioDriver(void) {
    return SDL_GetCurrentAudioDriver();
}

void sdlx_Log(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    SDL_LogMessageV(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_INFO, fmt, ap);
    va_end(ap);
}
// Releases memory that came from SDL's allocator, such as the results of sdlx_GetGamepads,
// sdlx_LoadBMP and sdlx_GetPrefPath. These must not go to free() directly, because SDL's allocator
// can be replaced.
void sdlx_free(void *p) {
    SDL_free(p);
}

// ---- Timing ---------------------------------------------------------------------------------------

static uint64_t sdlx_mono_ns(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (uint64_t)ts.tv_sec * SDLX_NS_PER_SECOND + (uint64_t)ts.tv_nsec;
}
// Read once during static initialisation, so tick values are small numbers counted from about the
// start of the program, and not from the machine's boot.
static const uint64_t sdlx_ticks_base = sdlx_mono_ns();

uint64_t sdlx_GetTicksNS(void) {
    return sdlx_mono_ns() - sdlx_ticks_base;
}

// Turns the duration into a deadline first, so a wait interrupted by a signal does not start over
// with its full length.
void sdlx_DelayNS(uint64_t ns) {
    sdlx_DelayUntilNS(sdlx_GetTicksNS() + ns);
}

// t is on the scale of sdlx_GetTicksNS; adding the base gives the clock's own time. With a base of
// 2,000,000,000 and t of 1,500,000,000 the sum is 3,500,000,000, so tv_sec is 3 and tv_nsec
// 500,000,000. A deadline already past returns at once.
void sdlx_DelayUntilNS(uint64_t t) {
    uint64_t abs_ns = t + sdlx_ticks_base;
    struct timespec ts;
    ts.tv_sec = (time_t)(abs_ns / SDLX_NS_PER_SECOND);
    ts.tv_nsec = (long)(abs_ns % SDLX_NS_PER_SECOND);
    // The deadline is absolute, so after a signal the same ts is simply used again, with no
    // remaining time to work out and no drift.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {}
}

// ---- Threads --------------------------------------------------------------------------------------

sdlx_thread *sdlx_CreateThread(sdlx_thread_fn fn, const char *name, void *user) {
    return (sdlx_thread *)SDL_CreateThread(fn, name, user);
}
void sdlx_WaitThread(sdlx_thread *t, int *status) {
    SDL_WaitThread((SDL_Thread *)t, status);
}
void sdlx_DetachThread(sdlx_thread *t) {
    SDL_DetachThread((SDL_Thread *)t);
}
sdlx_mutex *sdlx_CreateMutex(void) {
    return (sdlx_mutex *)SDL_CreateMutex();
}
// A null mutex is skipped here and in sdlx_UnlockMutex, so a lock and unlock pair on it does
// nothing and gives no exclusion.
void sdlx_LockMutex(sdlx_mutex *m) {
    if (m) SDL_LockMutex((SDL_mutex *)m);
}
void sdlx_UnlockMutex(sdlx_mutex *m) {
    if (m) SDL_UnlockMutex((SDL_mutex *)m);
}
void sdlx_DestroyMutex(sdlx_mutex *m) {
    SDL_DestroyMutex((SDL_mutex *)m);
}
sdlx_condition *sdlx_CreateCondition(void) {
    return (sdlx_condition *)SDL_CreateCond();
}
// The caller must hold m. It is released during the wait and held again on return, and because a
// wake-up can come without the condition being true, the caller has to test its condition in a
// loop.
void sdlx_WaitCondition(sdlx_condition *c, sdlx_mutex *m) {
    SDL_CondWait((SDL_cond *)c, (SDL_mutex *)m);
}
// A negative timeout waits without limit. SDL's timeout result is a positive number and its error
// a negative one, so both come back as false and only a real wake-up gives true; m is held again
// after a timeout too.
bool sdlx_WaitConditionTimeout(sdlx_condition *c, sdlx_mutex *m, int32_t timeout_ms) {
    if (timeout_ms < 0) return SDL_CondWait((SDL_cond *)c, (SDL_mutex *)m) == 0;
    return SDL_CondWaitTimeout((SDL_cond *)c, (SDL_mutex *)m, (Uint32)timeout_ms) == 0;
}
void sdlx_SignalCondition(sdlx_condition *c) {
    SDL_CondSignal((SDL_cond *)c);
}
void sdlx_BroadcastCondition(sdlx_condition *c) {
    SDL_CondBroadcast((SDL_cond *)c);
}
void sdlx_DestroyCondition(sdlx_condition *c) {
    SDL_DestroyCond((SDL_cond *)c);
}
sdlx_semaphore *sdlx_CreateSemaphore(uint32_t initial) {
    return (sdlx_semaphore *)SDL_CreateSemaphore(initial);
}
void sdlx_WaitSemaphore(sdlx_semaphore *s) {
    SDL_SemWait((SDL_sem *)s);
}
// Follows the rule of sdlx_WaitConditionTimeout: negative waits without limit, and false stands
// for a timeout as well as an error. A timeout of 0 only tries the semaphore and does not block.
bool sdlx_WaitSemaphoreTimeout(sdlx_semaphore *s, int32_t timeout_ms) {
    if (timeout_ms < 0) return SDL_SemWait((SDL_sem *)s) == 0;
    return SDL_SemWaitTimeout((SDL_sem *)s, (Uint32)timeout_ms) == 0;
}
void sdlx_SignalSemaphore(sdlx_semaphore *s) {
    SDL_SemPost((SDL_sem *)s);
}
void sdlx_DestroySemaphore(sdlx_semaphore *s) {
    SDL_DestroySemaphore((SDL_sem *)s);
}
int sdlx_GetNumLogicalCPUCores(void) {
    return SDL_GetCPUCount();
}

// ---- Paths ----------------------------------------------------------------------------------------

const char *sdlx_GetBasePath(void) {
    // SDL3 hands out a string the caller keeps; SDL2 allocates a new one on every call. The first one
    // is kept for the program's life whatever its length: the program's folder may be as long as any
    // install folder, and its users (the data folder, the launcher hint) apply their own limits.
    static const char *base = [] {
        // The lambda runs once, on the first call, and C++ makes other threads wait for it. A null
        // or empty answer is kept as null just as firmly, so a failure is not tried again later.
        char *p = SDL_GetBasePath();
        if (p && *p) return (const char *)p;
        SDL_free(p);
        return (const char *)nullptr;
    }();
    return base;
}

char *sdlx_GetPrefPath(const char *org, const char *app) {
    return SDL_GetPrefPath(org, app);
}

// ---- Windows --------------------------------------------------------------------------------------

static Uint32 sdlx_window_flags_to_sdl(uint64_t f) {
    Uint32 r = 0;
    // Fullscreen is asked for as the desktop kind, which covers the screen at its present
    // resolution and does not switch the display mode. sdlx_SetWindowFullscreen makes the same
    // choice.
    if (f & SDLX_WINDOW_FULLSCREEN) r |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (f & SDLX_WINDOW_OPENGL) r |= SDL_WINDOW_OPENGL;
    if (f & SDLX_WINDOW_HIDDEN) r |= SDL_WINDOW_HIDDEN;
    if (f & SDLX_WINDOW_RESIZABLE) r |= SDL_WINDOW_RESIZABLE;
    if (f & SDLX_WINDOW_HIGH_PIXEL_DENSITY) r |= SDL_WINDOW_ALLOW_HIGHDPI;
    if (f & SDLX_WINDOW_VULKAN) r |= SDL_WINDOW_VULKAN;
    return r;
}

sdlx_window *sdlx_CreateWindow(const char *title, int w, int h, uint64_t flags) {
    return (sdlx_window *)SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                           sdlx_window_flags_to_sdl(flags));
}
void sdlx_DestroyWindow(sdlx_window *w) {
    if (w) SDL_DestroyWindow((SDL_Window *)w);
}
uint64_t sdlx_GetWindowFlags(sdlx_window *w) {
    Uint32 f = SDL_GetWindowFlags((SDL_Window *)w);
    uint64_t r = 0;
    // SDL's desktop fullscreen value contains the plain fullscreen bit, so this one test
    // recognises both kinds. Flags that have no counterpart in this list are dropped.
    if (f & SDL_WINDOW_FULLSCREEN) r |= SDLX_WINDOW_FULLSCREEN;
    if (f & SDL_WINDOW_OPENGL) r |= SDLX_WINDOW_OPENGL;
    if (f & SDL_WINDOW_HIDDEN) r |= SDLX_WINDOW_HIDDEN;
    if (f & SDL_WINDOW_RESIZABLE) r |= SDLX_WINDOW_RESIZABLE;
    if (f & SDL_WINDOW_ALLOW_HIGHDPI) r |= SDLX_WINDOW_HIGH_PIXEL_DENSITY;
    if (f & SDL_WINDOW_VULKAN) r |= SDLX_WINDOW_VULKAN;
    return r;
}
bool sdlx_SetWindowFullscreen(sdlx_window *w, bool fullscreen) {
    return SDL_SetWindowFullscreen((SDL_Window *)w, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}
bool sdlx_SetWindowSize(sdlx_window *w, int width, int height) {
    // SDL's call returns nothing, so bad arguments are turned away here. True means that the
    // request was made, not that the window manager granted the size.
    if (!w || width <= 0 || height <= 0) return false;
    SDL_SetWindowSize((SDL_Window *)w, width, height);
    return true;
}
bool sdlx_GetWindowSize(sdlx_window *w, int *width, int *height) {
    if (!w) return false;
    SDL_GetWindowSize((SDL_Window *)w, width, height);
    return true;
}
// Pixels can outnumber window units on a high-density display. Which call knows the drawable's
// true size depends on how the window was created, so the window's flags pick it.
bool sdlx_GetWindowSizeInPixels(sdlx_window *w, int *width, int *height) {
    if (!w) return false;
    Uint32 f = SDL_GetWindowFlags((SDL_Window *)w);
    if (f & SDL_WINDOW_VULKAN)
        SDL_Vulkan_GetDrawableSize((SDL_Window *)w, width, height);
    else if (f & SDL_WINDOW_OPENGL)
        SDL_GL_GetDrawableSize((SDL_Window *)w, width, height);
    else
        SDL_GetWindowSizeInPixels((SDL_Window *)w, width, height);
    return true;
}
bool sdlx_SetWindowIcon(sdlx_window *win, const uint8_t *rgba, int w, int h) {
    // The surface only borrows rgba, with rows of w * 4 bytes and no padding. SDL_SetWindowIcon
    // makes its own copy, so both the surface and the caller's pixels may go once it returns.
    SDL_Surface *s =
        SDL_CreateRGBSurfaceWithFormatFrom((void *)rgba, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    SDL_SetWindowIcon((SDL_Window *)win, s);
    SDL_FreeSurface(s);
    return true;
}

bool sdlx_SetWindowTitle(sdlx_window *w, const char *title) {
    if (!w) return false;
    SDL_SetWindowTitle((SDL_Window *)w, title);
    return true;
}
bool sdlx_SetWindowPosition(sdlx_window *w, int x, int y) {
    if (!w) return false;
    // Each axis is translated by itself, so a window can be centred on one axis and placed by
    // number on the other.
    if (x == SDLX_WINDOWPOS_CENTERED) x = SDL_WINDOWPOS_CENTERED;
    if (y == SDLX_WINDOWPOS_CENTERED) y = SDL_WINDOWPOS_CENTERED;
    SDL_SetWindowPosition((SDL_Window *)w, x, y);
    return true;
}
bool sdlx_ShowWindow(sdlx_window *w) {
    if (!w) return false;
    SDL_ShowWindow((SDL_Window *)w);
    return true;
}
bool sdlx_RaiseWindow(sdlx_window *w) {
    if (!w) return false;
    SDL_RaiseWindow((SDL_Window *)w);
    return true;
}
bool sdlx_GetDisplayUsableBounds(sdlx_window *w, int *x, int *y, int *width, int *height) {
    int idx = w ? SDL_GetWindowDisplayIndex((SDL_Window *)w) : 0;
    // With no window, or one whose display cannot be told, the first display is used. The same
    // fallback serves sdlx_GetDisplayContentScale.
    if (idx < 0) idx = 0;
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(idx, &r) != 0) return false;
    if (x) *x = r.x;
    if (y) *y = r.y;
    if (width) *width = r.w;
    if (height) *height = r.h;
    return true;
}
float sdlx_GetDisplayContentScale(sdlx_window *w) {
    int idx = w ? SDL_GetWindowDisplayIndex((SDL_Window *)w) : 0;
    if (idx < 0) idx = 0;
    float ddpi = 0;
    // Displays that report no usable density count as unscaled, so callers can multiply by the
    // result without testing for zero.
    if (SDL_GetDisplayDPI(idx, &ddpi, nullptr, nullptr) != 0 || ddpi <= 0) return 1.0f;
    // 96 dots per inch counts as scale 1, so a display reporting 144 gives 1.5 and one reporting
    // 192 gives 2.
    return ddpi / 96.0f;
}

// ---- Message boxes and dialogs --------------------------------------------------------------------

// Every process on the machine with its parent, from /proc.
struct sdlx_proc {
    pid_t pid, ppid;
};
// Gives a snapshot: processes may start or end while it is being taken. When /proc cannot be
// opened the list is empty, and the callers then find no children at all.
static std::vector<sdlx_proc> sdlx_processes(void) {
    std::vector<sdlx_proc> out;
    DIR *d = opendir("/proc");
    if (!d) return out;
    while (struct dirent *e = readdir(d)) {
        char *end = nullptr;
        long pid = strtol(e->d_name, &end, 10);
        // Keeps only entries whose whole name is a number, which are the processes; "self" or
        // "meminfo" leaves *end at a letter and is passed over.
        if (*end || pid <= 0) continue;
        char path[64], buf[512];
        snprintf(path, sizeof path, "/proc/%ld/stat", pid);
        int fd = open(path, O_RDONLY | O_CLOEXEC);
        // A process can end between the listing and this open, so a failure only skips that one
        // entry.
        if (fd < 0) continue;
        // The parent's id is among the first few fields, so a cut after 511 bytes does not matter.
        // One byte of buf is left for the terminator set below.
        ssize_t n = read(fd, buf, sizeof buf - 1);
        close(fd);
        if (n <= 0) continue;
        buf[n] = 0;
        // "pid (name) state ppid ...": the name may hold blanks and parentheses, so after the last ')'.
        const char *p = strrchr(buf, ')');
        int ppid = 0;
        char state = 0;
        // For "42 (a) b) S 7 ..." the text after the last ')' is " S 7 ...", which gives state S
        // and parent 7. The state is read only to step over it.
        if (p && sscanf(p + 1, " %c %d", &state, &ppid) == 2) out.push_back({(pid_t)pid, (pid_t)ppid});
    }
    closedir(d);
    return out;
}

static bool sdlx_holds(const std::vector<pid_t> &v, pid_t p) {
    for (pid_t x : v)
        if (x == p) return true;
    return false;
}

// The processes whose parent is this one.
static std::vector<pid_t> sdlx_children(void) {
    std::vector<pid_t> out;
    pid_t self = getpid();
    for (const sdlx_proc &p : sdlx_processes())
        if (p.ppid == self) out.push_back(p.pid);
    return out;
}

// Ends the processes this one started that are not in before (all of them when before is null), and
// every process those started in turn. Each is stopped first, so that none starts another or leaves
// its own behind (an orphan would go to another parent, out of sight), until no new one turns up;
// then all of them are killed. Only SIGKILL is sure to end them: a child that has not run its
// program yet has this process's own handling of SIGTERM and SIGINT.
static void sdlx_end_started(const std::vector<pid_t> *before) {
    const pid_t self = getpid();
    std::vector<pid_t> held;
    // The limit keeps a process that starts others faster than they are stopped from holding this
    // loop forever. Normally it ends much earlier, on the first round that finds nothing new.
    for (int round = 0; round < 64; ++round) {
        std::vector<sdlx_proc> all = sdlx_processes();
        std::vector<pid_t> tree;
        // Starts from this process's new children plus those already held. The held ones stay in
        // even if their parent has changed since, so that their own children are still found.
        for (const sdlx_proc &p : all)
            if ((p.ppid == self && !(before && sdlx_holds(*before, p.pid))) || sdlx_holds(held, p.pid))
                tree.push_back(p.pid);
        // Their descendants, level by level.
        for (size_t grown = 0; grown != tree.size();) {
            // Repeats until a pass adds nothing, because /proc lists processes in no useful order.
            // If 12 is a child of 11 and 11 of 10, and 12 is listed first, the first pass adds
            // only 11 to a tree of 10, the second adds 12, and the third finds no growth and ends
            // the loop.
            grown = tree.size();
            for (const sdlx_proc &p : all)
                if (sdlx_holds(tree, p.ppid) && !sdlx_holds(tree, p.pid)) tree.push_back(p.pid);
        }
        bool fresh = false;
        for (pid_t p : tree) {
            if (sdlx_holds(held, p)) continue;
            // Stopping comes before the next look at /proc: a process may have started another
            // after this round's snapshot, and only once it stands still can a later round be sure
            // to find them all.
            kill(p, SIGSTOP);
            held.push_back(p);
            fresh = true;
        }
        if (!fresh) break;
    }
    // SIGKILL also ends a stopped process, so nothing needs to be continued first. Killing does
    // not collect the exit status; sdlx_run_capture does that for its helper with waitpid.
    for (pid_t p : held) kill(p, SIGKILL);
}

// SDL's box waits for the user (on X11 in a process of its own, until it is closed). It runs on a
// thread of its own while this one watches for the request to end: then the processes the box
// started are ended, and the box counts as not shown. SDL goes on to its next way of showing the
// box when one fails (its zenity copy after its own X11 box): whatever it starts is ended too, until
// the call returns. show returns SDL's result (0 shown).
template <class F> static bool sdlx_box_until_quit(F show, int *buttonid) {
    // Held by shared_ptr from both threads, because the box's thread may be detached and still
    // write its result after this function has returned. result and id are plain fields: they are
    // written before done is set and read only after the join.
    struct job {
        std::atomic<bool> done{false};
        int result = -1;
        int id = -1;
    };
    // Once the program has been asked to end, no new box is put up.
    if (sdlx_quit_sig) return false;
    sdlx_wait_scope waiting;
    // Must be taken before the thread starts. Children found here are spared later, while a child
    // that appears afterwards counts as started by the box.
    std::vector<pid_t> before = sdlx_children();
    auto j = std::make_shared<job>();
    std::thread t([j, show]() {
        j->result = show(&j->id);
        j->done = true;
    });
    while (!j->done && !sdlx_quit_sig) usleep(10000);
    // When the user answered the box, done is already set and the loop below is skipped. After a
    // signal it allows about two seconds for SDL's call to come back, ending again and again
    // whatever SDL starts next.
    const uint64_t give_up = sdlx_GetTicksNS() + 2 * SDLX_NS_PER_SECOND;
    while (!j->done && sdlx_GetTicksNS() < give_up) {
        sdlx_end_started(&before);
        // Waits up to about 10 ms between rounds, in steps of 2 ms so that a finished box is
        // noticed quickly.
        for (int i = 0; i < 5 && !j->done; ++i) usleep(2000);
    }
    if (!j->done) {
        // A std::thread that is destroyed while still joinable terminates the program, so a thread
        // that did not finish in time has to be let go explicitly.
        t.detach();
        return false;
    }
    t.join();
    // After a request to end, a failed result comes from the killing and counts as not shown. A
    // box the user managed to answer just as the signal came has result 0 and still passes on its
    // button.
    if (sdlx_quit_sig && j->result != 0) return false;
    if (buttonid) *buttonid = j->id;
    return j->result == 0;
}

// A simple box offers no choice of button, so the id argument is ignored and null is passed for
// it. False covers both a failure in SDL and a request to end.
bool sdlx_ShowSimpleMessageBox(uint32_t flags, const char *title, const char *message, sdlx_window *w) {
    Uint32 f = 0;
    if (flags & SDLX_MESSAGEBOX_ERROR) f |= SDL_MESSAGEBOX_ERROR;
    if (flags & SDLX_MESSAGEBOX_WARNING) f |= SDL_MESSAGEBOX_WARNING;
    if (flags & SDLX_MESSAGEBOX_INFORMATION) f |= SDL_MESSAGEBOX_INFORMATION;
    return sdlx_box_until_quit(
        [=](int *) { return SDL_ShowSimpleMessageBox(f, title, message, (SDL_Window *)w); }, nullptr);
}

bool sdlx_ShowMessageBox(const sdlx_messagebox_data *data, int *buttonid) {
    // The limit of 16 is the size of the buttons array below; a larger count is refused and not
    // cut short, so no button goes missing silently.
    if (!data || data->numbuttons < 0 || data->numbuttons > 16) return false;
    SDL_MessageBoxButtonData buttons[16];
    for (int i = 0; i < data->numbuttons; i++) {
        Uint32 f = 0;
        if (data->buttons[i].flags & SDLX_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT)
            f |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (data->buttons[i].flags & SDLX_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT)
            f |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        buttons[i].flags = f;
        buttons[i].buttonid = data->buttons[i].buttonID;
        buttons[i].text = data->buttons[i].text;
    }
    // Fixes the order of the buttons as the array gives it; otherwise the order is left to the
    // platform.
    Uint32 f = SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    if (data->flags & SDLX_MESSAGEBOX_ERROR) f |= SDL_MESSAGEBOX_ERROR;
    if (data->flags & SDLX_MESSAGEBOX_WARNING) f |= SDL_MESSAGEBOX_WARNING;
    if (data->flags & SDLX_MESSAGEBOX_INFORMATION) f |= SDL_MESSAGEBOX_INFORMATION;
    SDL_MessageBoxData box = {};
    box.flags = f;
    box.window = (SDL_Window *)data->window;
    box.title = data->title;
    box.message = data->message;
    box.numbuttons = data->numbuttons;
    box.buttons = buttons;
    // The answer goes into a local first, so *buttonid is left untouched when the box fails. An id
    // of -1 with a true result means that no button was chosen.
    int id = -1;
    if (!sdlx_box_until_quit([&box](int *out) { return SDL_ShowMessageBox(&box, out); }, &id)) return false;
    if (buttonid) *buttonid = id;
    return true;
}

bool sdlx_OpenURL(const char *url) {
    return url && SDL_OpenURL(url) == 0;
}

// Runs argv[0] from PATH with no shell and reads its standard output into out. Returns the exit status,
// -1 when the program could not be started, -2 when the request to end came first (the program is
// ended).
static int sdlx_run_capture(char *const argv[], char *out, size_t out_size) {
    sdlx_wait_scope waiting;
    int fds[2];
    if (pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // Actions run in the child in the order added: the pipe's write end has to become standard
    // output before the original descriptors are closed.
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    posix_spawn_file_actions_addclose(&fa, fds[1]);
    // Taken before the spawn, so that the helper itself is missing from the list and
    // sdlx_end_started treats it as new.
    std::vector<pid_t> before = sdlx_children();
    pid_t pid;
    int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&fa);
    // This process must drop its own write end, or the read below would never see the end of the
    // output after the helper has exited.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return -1;
    }
    size_t n = 0;
    bool stopped = false;
    for (;;) {
        // The request to end is looked at between reads: the helper (with whatever it started) is ended
        // and the wait with it.
        if (sdlx_quit_sig) {
            sdlx_end_started(&before);
            stopped = true;
            break;
        }
        struct pollfd pf = {fds[0], POLLIN, 0};
        // Wakes at least every 50 ms to look at the quit flag, even when the helper prints nothing
        // while its dialog is open. A timeout or an interrupted poll goes back to the top of the
        // loop, where the flag is tested.
        int r = poll(&pf, 1, 50);
        if (r < 0 && errno != EINTR) break;
        if (r <= 0) continue;
        char buf[512];
        ssize_t k = read(fds[0], buf, sizeof buf);
        if (k < 0 && errno == EINTR) continue;
        // Zero means that every writer has closed the pipe, normally because the helper exited;
        // this is the usual way out of the loop.
        if (k <= 0) break;
        // Output beyond out_size - 1 bytes is read and thrown away, so that the helper cannot
        // block on a full pipe. With an out_size of 4 and the output "abcdef", out ends up as
        // "abc" and its terminator.
        for (ssize_t i = 0; i < k; ++i)
            if (n + 1 < out_size) out[n++] = buf[i];
    }
    close(fds[0]);
    if (out_size) out[n] = 0;
    int st = 0;
    // Collects the helper in each case, including after it was killed, so that it does not stay
    // behind as a zombie. The stopped test comes afterwards for that reason.
    while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {}
    if (stopped) return -2;
    if (!WIFEXITED(st)) return -1;
    return WEXITSTATUS(st);
}

// Returns 1 with the path in out, 0 when nothing was chosen or the program was asked to end, and
// -1 when no helper could be used. A caller can therefore tell a cancelled dialog from a missing
// one.
int sdlx_ShowOpenFileDialog(const char *title, const char *filter_name, const char *filter_pattern, char *out,
                            size_t out_size) {
    // SDL2 has no file dialogs: use the desktop's own helper programs when they are there.
    if (!out || out_size < 2) return -1;
    // Without X11 or Wayland neither helper could show a window, so this is reported as no dialog
    // and not as a cancelled one.
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) return -1;
    char t[512], filt[512], kfilt[512];
    snprintf(t, sizeof t, "--title=%s", title ? title : "");
    // The two helpers want the filter in opposite order: for the name Pictures and the pattern
    // *.bmp, zenity gets "Pictures | *.bmp" and kdialog gets "*.bmp|Pictures". A missing pattern
    // becomes "*", which shows all files.
    snprintf(filt, sizeof filt, "--file-filter=%s | %s", filter_name ? filter_name : "",
             filter_pattern ? filter_pattern : "*");
    snprintf(kfilt, sizeof kfilt, "%s|%s", filter_pattern ? filter_pattern : "*",
             filter_name ? filter_name : "");
    char *zen[] = {(char *)"zenity", (char *)"--file-selection", t, filt, nullptr};
    char *kde[] = {(char *)"kdialog", (char *)"--getopenfilename",  (char *)".", kfilt,
                   (char *)"--title", (char *)(title ? title : ""), nullptr};
    char *const *tries[] = {zen, kde};
    // zenity is tried first. The first helper that really ran decides the result, so cancelling in
    // zenity does not bring up kdialog.
    for (char *const *argv : tries) {
        int st = sdlx_run_capture(argv, out, out_size);
        if (st == -2) {
            out[0] = 0;
            return 0;
        }
        // Besides a failed spawn, 127 is the customary exit status for a program that could not be
        // executed, so both move on to the next helper.
        if (st < 0 || st == 127) continue;
        size_t n = strlen(out);
        while (n && (out[n - 1] == '\n' || out[n - 1] == '\r')) out[--n] = 0;
        // The helper ends its output with a line break, which has been cut off by now. Success
        // with an empty path counts as nothing chosen.
        if (st == 0 && n) return 1;
        return 0;
    }
    out[0] = 0;
    return -1;
}

// Has the same results and the same order of helpers as sdlx_ShowOpenFileDialog, but asks for a
// folder, beginning at start or, if that is null or empty, at the current one.
int sdlx_ShowOpenFolderDialog(const char *title, const char *start, char *out, size_t out_size) {
    if (!out || out_size < 2) return -1;
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) return -1;
    char t[512], from[4200];
    snprintf(t, sizeof t, "--title=%s", title ? title : "");
    // The closing slash makes zenity open inside the folder; without it the last part of the path
    // would be taken as the item to select in its parent. A start of "/home/data" becomes
    // "--filename=/home/data/".
    snprintf(from, sizeof from, "--filename=%s/", start && *start ? start : ".");
    char *zen[] = {(char *)"zenity", (char *)"--file-selection", (char *)"--directory", t, from, nullptr};
    char *kde[] = {
        (char *)"kdialog", (char *)"--getexistingdirectory", (char *)(start && *start ? start : "."),
        (char *)"--title", (char *)(title ? title : ""),     nullptr};
    char *const *tries[] = {zen, kde};
    for (char *const *argv : tries) {
        int st = sdlx_run_capture(argv, out, out_size);
        if (st == -2) {
            out[0] = 0;
            return 0;
        }
        if (st < 0 || st == 127) continue;
        size_t n = strlen(out);
        while (n && (out[n - 1] == '\n' || out[n - 1] == '\r')) out[--n] = 0;
        if (st == 0 && n) return 1;
        return 0;
    }
    out[0] = 0;
    return -1;
}

// ---- Events, keyboard and gamepads ----------------------------------------------------------------

static Uint32 sdlx_pushed_type;

// SDL2 numbers joysticks from 0 and uses -1 for none; SDL3 numbers them from 1 and uses 0 for none.
static uint32_t sdlx_id(SDL_JoystickID id) {
    return id < 0 ? 0 : (uint32_t)id + 1;
}
// The inverse of sdlx_id: 1 becomes 0, 5 becomes 4, and 0 becomes SDL2's -1 for none.
static SDL_JoystickID sdlx_sdl_id(uint32_t id) {
    return id ? (SDL_JoystickID)(id - 1) : -1;
}  // SDL user event that carries an sdlx_event queued by sdlx_PushEvent

bool sdlx_PollEvent(sdlx_event *e) {
    // Each SIGTERM or SIGINT is reported once, as the quit event SDL makes of it.
    if (sdlx_quit_reported != sdlx_quit_count) {
        // The count is copied whole, so signals that arrive between two polls share one quit
        // event. This branch comes before SDL's queue, so a long queue cannot delay the quit.
        sdlx_quit_reported = sdlx_quit_count;
        memset(e, 0, sizeof *e);
        e->timestamp = sdlx_GetTicksNS();
        e->type = SDLX_EVENT_QUIT;
        return true;
    }
    SDL_Event ev;
    if (!SDL_PollEvent(&ev)) return false;
    memset(e, 0, sizeof *e);
    // Events from SDL are stamped when they are polled, on the scale of sdlx_GetTicksNS. An event
    // from sdlx_PushEvent keeps the stamp it was given there.
    e->timestamp = sdlx_GetTicksNS();
    // sdlx_pushed_type stays 0 until the first push, so the first test keeps the branch closed
    // until a type has been registered.
    if (sdlx_pushed_type && ev.type == sdlx_pushed_type) {
        // The queued copy belongs to whoever polls it: it is copied out and freed here, exactly
        // once.
        sdlx_event *p = (sdlx_event *)ev.user.data1;
        if (p) {
            *e = *p;
            SDL_free(p);
        } else {
            e->type = SDLX_EVENT_OTHER;
        }
        return true;
    }
    switch (ev.type) {
    case SDL_QUIT: e->type = SDLX_EVENT_QUIT; break;
    case SDL_WINDOWEVENT:
        switch (ev.window.event) {
        case SDL_WINDOWEVENT_CLOSE: e->type = SDLX_EVENT_WINDOW_CLOSE_REQUESTED; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            // The event's own numbers are in window units, so the size in pixels is asked of the
            // window itself. They serve only when the window no longer exists.
            e->type = SDLX_EVENT_WINDOW_PIXEL_SIZE_CHANGED;
            SDL_Window *w = SDL_GetWindowFromID(ev.window.windowID);
            if (w)
                sdlx_GetWindowSizeInPixels((sdlx_window *)w, &e->window.w, &e->window.h);
            else {
                e->window.w = ev.window.data1;
                e->window.h = ev.window.data2;
            }
            break;
        }
        case SDL_WINDOWEVENT_FOCUS_LOST: e->type = SDLX_EVENT_WINDOW_FOCUS_LOST; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: e->type = SDLX_EVENT_WINDOW_FOCUS_GAINED; break;
        default: e->type = SDLX_EVENT_OTHER; break;
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        e->type = ev.type == SDL_KEYDOWN ? SDLX_EVENT_KEY_DOWN : SDLX_EVENT_KEY_UP;
        e->key.scancode = (uint32_t)ev.key.keysym.scancode;
        e->key.mod = ev.key.keysym.mod;
        e->key.down = ev.key.state == SDL_PRESSED;
        e->key.repeat = ev.key.repeat != 0;
        break;
    case SDL_CONTROLLERDEVICEADDED:
        // SDL2 reports a device index here; SDL3 reports the instance id.
        e->type = SDLX_EVENT_GAMEPAD_ADDED;
        e->gamepad.which = sdlx_id(SDL_JoystickGetDeviceInstanceID(ev.cdevice.which));
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        e->type = SDLX_EVENT_GAMEPAD_REMOVED;
        // Here, unlike in the added case, SDL2 already gives the instance id, so only the
        // numbering is shifted.
        e->gamepad.which = sdlx_id(ev.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        e->type = ev.type == SDL_CONTROLLERBUTTONDOWN ? SDLX_EVENT_GAMEPAD_BUTTON_DOWN
                                                      : SDLX_EVENT_GAMEPAD_BUTTON_UP;
        e->gamepad.which = sdlx_id(ev.cbutton.which);
        e->gamepad.button = ev.cbutton.button;
        e->gamepad.down = ev.cbutton.state == SDL_PRESSED;
        break;
    case SDL_CONTROLLERAXISMOTION:
        e->type = SDLX_EVENT_GAMEPAD_AXIS_MOTION;
        e->gamepad.which = sdlx_id(ev.caxis.which);
        e->gamepad.axis = ev.caxis.axis;
        e->gamepad.value = ev.caxis.value;
        break;
    // Events without a counterpart are still returned, as SDLX_EVENT_OTHER with true. Returning
    // false would tell a polling loop that the queue is empty while events are still waiting.
    default: e->type = SDLX_EVENT_OTHER; break;
    }
    return true;
}

bool sdlx_PushEvent(const sdlx_event *e) {
    if (!sdlx_pushed_type) {
        // One SDL event type is reserved on the first push and used for all later ones. SDL
        // returns the largest Uint32 when it has no types left; the next push then tries again.
        Uint32 t = SDL_RegisterEvents(1);
        if (t == (Uint32)-1) return false;
        sdlx_pushed_type = t;
    }
    // An SDL_Event has room only for pointers, so the event travels as a heap copy and the
    // caller's e may go as soon as this returns.
    sdlx_event *copy = (sdlx_event *)SDL_malloc(sizeof *copy);
    if (!copy) return false;
    *copy = *e;
    if (!copy->timestamp) copy->timestamp = sdlx_GetTicksNS();
    SDL_Event ev;
    memset(&ev, 0, sizeof ev);
    ev.type = sdlx_pushed_type;
    ev.user.data1 = copy;
    // SDL gives 1 only when the event was queued; 0 means that an event filter dropped it and a
    // negative number is an error. In both of those cases nobody will poll the copy, so it is
    // freed here.
    if (SDL_PushEvent(&ev) != 1) {
        SDL_free(copy);
        return false;
    }
    return true;
}

const bool *sdlx_GetKeyboardState(int *numkeys) {
    // The cast below reads SDL's byte array as bools, which only works while the two have the same
    // size.
    static_assert(sizeof(bool) == sizeof(Uint8), "key states are one byte");
    // SDL2's entries are 0 or 1, the same bytes as SDL3's bools.
    return (const bool *)SDL_GetKeyboardState(numkeys);
}

// Returns a list ended by a 0, which no gamepad has as its id. The caller releases it with
// sdlx_free, also when it is empty; null means that memory ran out.
uint32_t *sdlx_GetGamepads(int *count) {
    int n = SDL_NumJoysticks();
    if (n < 0) n = 0;
    // The extra entry holds the closing 0 and also keeps the request above zero bytes when no
    // joystick is connected.
    uint32_t *ids = (uint32_t *)SDL_malloc(sizeof(uint32_t) * (size_t)(n + 1));
    if (!ids) {
        if (count) *count = 0;
        return nullptr;
    }
    int k = 0;
    for (int i = 0; i < n; ++i)
        if (SDL_IsGameController(i)) ids[k++] = sdlx_id(SDL_JoystickGetDeviceInstanceID(i));
    ids[k] = 0;
    if (count) *count = k;
    return ids;
}

sdlx_gamepad *sdlx_OpenGamepad(uint32_t instance_id) {
    // SDL2 opens by position in the device list, which shifts as devices come and go, so the
    // position is looked up again from the lasting instance id.
    int n = SDL_NumJoysticks();
    for (int i = 0; i < n; ++i)
        if (SDL_IsGameController(i) && sdlx_id(SDL_JoystickGetDeviceInstanceID(i)) == instance_id)
            return (sdlx_gamepad *)SDL_GameControllerOpen(i);
    SDL_SetError("no gamepad with id %u", instance_id);
    return nullptr;
}
void sdlx_CloseGamepad(sdlx_gamepad *g) {
    if (g) SDL_GameControllerClose((SDL_GameController *)g);
}
uint32_t sdlx_GetGamepadID(sdlx_gamepad *g) {
    return sdlx_id(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick((SDL_GameController *)g)));
}
const char *sdlx_GetGamepadName(sdlx_gamepad *g) {
    return SDL_GameControllerName((SDL_GameController *)g);
}
bool sdlx_GamepadConnected(sdlx_gamepad *g) {
    return g && SDL_GameControllerGetAttached((SDL_GameController *)g) == SDL_TRUE;
}
bool sdlx_GetGamepadButton(sdlx_gamepad *g, int button) {
    return g && SDL_GameControllerGetButton((SDL_GameController *)g, (SDL_GameControllerButton)button) != 0;
}
int16_t sdlx_GetGamepadAxis(sdlx_gamepad *g, int axis) {
    return g ? SDL_GameControllerGetAxis((SDL_GameController *)g, (SDL_GameControllerAxis)axis) : 0;
}

// Virtual gamepads: a joystick of the gamepad type whose mapping SDL derives from its masks.
static SDL_Joystick *sdlx_virtual_open(uint32_t id) {
    // An already open joystick is returned without a further open, because each SDL_JoystickOpen
    // adds a reference. Setting buttons and axes over and over therefore leaves the count as it
    // was.
    SDL_Joystick *j = SDL_JoystickFromInstanceID(sdlx_sdl_id(id));
    if (j) return j;
    int n = SDL_NumJoysticks();
    for (int i = 0; i < n; ++i)
        if (sdlx_id(SDL_JoystickGetDeviceInstanceID(i)) == id) return SDL_JoystickOpen(i);
    return nullptr;
}

uint32_t sdlx_AttachVirtualJoystick(const char *name) {
    SDL_VirtualJoystickDesc d;
    memset(&d, 0, sizeof d);
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MISC1;  // the 15 buttons every mapping has
    // One bit for each button from 0 up to the one before MISC1: with 15 buttons this is 0x7fff.
    // The axis mask is made the same way, 0x3f for 6 axes.
    d.button_mask = (1u << SDL_CONTROLLER_BUTTON_MISC1) - 1;
    d.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    d.name = name;
    int index = SDL_JoystickAttachVirtualEx(&d);
    if (index < 0) return 0;
    uint32_t id = sdlx_id(SDL_JoystickGetDeviceInstanceID(index));
    // SDL2 takes virtual input only from an opened joystick; keep it open until it is detached.
    if (!sdlx_virtual_open(id)) {
        SDL_JoystickDetachVirtual(index);
        return 0;
    }
    return id;
}

bool sdlx_SetJoystickVirtualButton(uint32_t id, int button, bool down) {
    SDL_Joystick *j = sdlx_virtual_open(id);
    return j && SDL_JoystickSetVirtualButton(j, button, down ? 1 : 0) == 0;
}

bool sdlx_SetJoystickVirtualAxis(uint32_t id, int axis, int16_t value) {
    SDL_Joystick *j = sdlx_virtual_open(id);
    return j && SDL_JoystickSetVirtualAxis(j, axis, value) == 0;
}

bool sdlx_DetachVirtualJoystick(uint32_t id) {
    int n = SDL_NumJoysticks();
    for (int i = 0; i < n; ++i)
        if (sdlx_id(SDL_JoystickGetDeviceInstanceID(i)) == id && SDL_JoystickIsVirtual(i)) {
            // Looked up before the detach, while the device is still listed. The close gives back
            // the reference that sdlx_AttachVirtualJoystick took.
            SDL_Joystick *j = SDL_JoystickFromInstanceID(sdlx_sdl_id(id));
            bool ok = SDL_JoystickDetachVirtual(i) == 0;
            if (j) SDL_JoystickClose(j);
            return ok;
        }
    return false;
}

// ---- Audio ----------------------------------------------------------------------------------------
//
// SDL3 binds audio streams to a device and mixes them itself. Here one device callback does that: each
// bound stream is an SDL2 SDL_AudioStream converting to the device's format, guarded by its own mutex
// (the main thread puts, the audio thread gets), mixed with its gain and clamped.

constexpr int SDLX_MAX_DEVICES = 4;
constexpr int SDLX_MAX_BOUND = 32;

// lock covers conv and gain, which the audio thread uses during the mix. dev_slot changes together
// with the device's bound list, or when that device is closed.
struct sdlx_audio_stream {
    SDL_mutex *lock;
    SDL_AudioStream *conv;  // null until the output format is known
    sdlx_audio_spec src, dst;
    float gain;
    int dev_slot;  // index into sdlx_devices, -1 when unbound
};

// A slot with id 0 is free. The bound streams belong to their creators, while acc and tmp belong
// to the device. SDL's device lock keeps the callback out while bound, nbound and the postmix pair
// change.
struct sdlx_device {
    SDL_AudioDeviceID id;
    SDL_AudioSpec spec;
    sdlx_audio_stream *bound[SDLX_MAX_BOUND];
    int nbound;
    sdlx_audio_postmix_fn postmix;
    void *postmix_user;
    int32_t *acc;
    int16_t *tmp;
    int cap;  // samples in acc and tmp
};
static sdlx_device sdlx_devices[SDLX_MAX_DEVICES];

static sdlx_device *sdlx_dev(sdlx_audio_device_id id) {
    // Free slots hold id 0, so the extra test on id keeps a caller's 0 from matching one of them.
    for (sdlx_device &d : sdlx_devices)
        if (id && d.id == id) return &d;
    return nullptr;
}

static void SDLCALL sdlx_audio_callback(void *user, Uint8 *stream, int len) {
    sdlx_device *d = (sdlx_device *)user;
    // len is in bytes and the samples are 16-bit, counted over all channels: 1024 stereo frames
    // are 4096 bytes and 2048 samples.
    int samples = len / 2;
    int16_t *out = (int16_t *)stream;
    if (samples > d->cap) {
        // The device's buffer size is fixed once opened; this only runs on the first call.
        SDL_free(d->acc);
        SDL_free(d->tmp);
        d->acc = (int32_t *)SDL_malloc(sizeof(int32_t) * (size_t)samples);
        d->tmp = (int16_t *)SDL_malloc(sizeof(int16_t) * (size_t)samples);
        // If either allocation fails the capacity stays 0, so this call gives silence and the next
        // one tries again; SDL_free accepts the null pointers.
        d->cap = (d->acc && d->tmp) ? samples : 0;
        if (!d->cap) {
            memset(stream, 0, (size_t)len);
            return;
        }
    }
    memset(d->acc, 0, sizeof(int32_t) * (size_t)samples);
    for (int i = 0; i < d->nbound; ++i) {
        sdlx_audio_stream *s = d->bound[i];
        // Held just long enough to fetch the data and the gain, so that a thread adding data waits
        // as little as possible. The mixing works on tmp, which only this callback uses.
        SDL_LockMutex(s->lock);
        int got = s->conv ? SDL_AudioStreamGet(s->conv, d->tmp, samples * 2) : 0;
        float gain = s->gain;
        SDL_UnlockMutex(s->lock);
        // A stream with too little data adds only what it has; acc was zeroed above, so the
        // remainder stays silent for that stream.
        if (got <= 0) continue;
        int n = got / 2;
        // At full gain the samples are added as integers, with no trip through float.
        if (gain == 1.0f)
            for (int k = 0; k < n; ++k) d->acc[k] += d->tmp[k];
        else
            for (int k = 0; k < n; ++k) d->acc[k] += (int32_t)(d->tmp[k] * gain);
    }
    // The sum is kept in 32 bits and limited only once, at the end: 30000 + 10000 gives 40000,
    // written as 32767, but a third stream at -20000 would bring it back to an unclipped 20000. At
    // full gain even 32 streams stay far inside the 32-bit range.
    for (int k = 0; k < samples; ++k) {
        int32_t v = d->acc[k];
        out[k] = (int16_t)(v > 32767 ? 32767 : v < -32768 ? -32768 : v);
    }
    // Runs on the audio thread with the device locked and gets the clamped mix, so what it changes
    // in out is what is played. The length is in frames: 2048 stereo samples are passed as 1024.
    if (d->postmix) d->postmix(d->postmix_user, out, samples / d->spec.channels, d->spec.channels);
}

sdlx_audio_device_id sdlx_OpenAudioDevice(int freq, int channels, sdlx_audio_spec *obtained) {
    sdlx_device *d = nullptr;
    for (sdlx_device &x : sdlx_devices)
        if (!x.id) {
            d = &x;
            break;
        }
    if (!d) {
        SDL_SetError("too many audio devices");
        return 0;
    }
    // Clears what a failed earlier open may have left in the slot, so the callback starts with no
    // streams, no buffers and no postmix.
    memset(d, 0, sizeof *d);
    SDL_AudioSpec want;
    memset(&want, 0, sizeof want);
    want.freq = freq;
    want.format = AUDIO_S16SYS;
    want.channels = (Uint8)channels;
    want.samples = 1024;
    want.callback = sdlx_audio_callback;
    want.userdata = d;
    // The closing 0 allows SDL no changes to the format, so it converts for the hardware itself
    // and the callback can count on 16-bit samples. The device begins paused and plays only after
    // sdlx_ResumeAudioDevice.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &d->spec, 0);
    if (!id) return 0;
    d->id = id;
    if (obtained) {
        obtained->format = SDLX_AUDIO_S16;
        obtained->channels = d->spec.channels;
        obtained->freq = d->spec.freq;
    }
    return id;
}

void sdlx_CloseAudioDevice(sdlx_audio_device_id dev) {
    sdlx_device *d = sdlx_dev(dev);
    if (!d) return;
    // Must come first: SDL lets the callback finish before this returns, and only then may the
    // buffers it uses be freed.
    SDL_CloseAudioDevice(d->id);
    // The streams themselves live on with their owners. Marking them unbound lets them be bound to
    // another device and keeps a later unbind from touching this slot.
    for (int i = 0; i < d->nbound; ++i) d->bound[i]->dev_slot = -1;
    SDL_free(d->acc);
    SDL_free(d->tmp);
    memset(d, 0, sizeof *d);
}
bool sdlx_PauseAudioDevice(sdlx_audio_device_id dev) {
    if (!sdlx_dev(dev)) return false;
    SDL_PauseAudioDevice(dev, 1);
    return true;
}
bool sdlx_ResumeAudioDevice(sdlx_audio_device_id dev) {
    if (!sdlx_dev(dev)) return false;
    SDL_PauseAudioDevice(dev, 0);
    return true;
}
// Keeps the mixing callback from running until the unlock, so several changes can take effect
// together; holding it for long makes the sound break up.
void sdlx_LockAudioDevice(sdlx_audio_device_id dev) {
    if (sdlx_dev(dev)) SDL_LockAudioDevice(dev);
}
void sdlx_UnlockAudioDevice(sdlx_audio_device_id dev) {
    if (sdlx_dev(dev)) SDL_UnlockAudioDevice(dev);
}
void sdlx_SetAudioPostmixCallback(sdlx_audio_device_id dev, sdlx_audio_postmix_fn fn, void *user) {
    sdlx_device *d = sdlx_dev(dev);
    if (!d) return;
    // The function and its user pointer change under the lock as a pair, so the callback never
    // calls one with the other's partner.
    SDL_LockAudioDevice(dev);
    d->postmix = fn;
    d->postmix_user = user;
    SDL_UnlockAudioDevice(dev);
}

static SDL_AudioFormat sdlx_fmt(sdlx_audio_format f) {
    switch (f) {
    case SDLX_AUDIO_U8: return AUDIO_U8;
    case SDLX_AUDIO_S8: return AUDIO_S8;
    case SDLX_AUDIO_S16BE: return AUDIO_S16MSB;
    case SDLX_AUDIO_F32: return AUDIO_F32SYS;
    case SDLX_AUDIO_S16:
    default: return AUDIO_S16LSB;
    }
}

static bool sdlx_stream_make(sdlx_audio_stream *s) {
    SDL_AudioStream *c = SDL_NewAudioStream(sdlx_fmt(s->src.format), (Uint8)s->src.channels, s->src.freq,
                                            sdlx_fmt(s->dst.format), (Uint8)s->dst.channels, s->dst.freq);
    // The new converter is made before the old one is freed, so a failure leaves the old one in
    // place. Freeing the old one discards the data queued in it. For a stream already in use the
    // caller holds its lock.
    if (!c) return false;
    if (s->conv) SDL_FreeAudioStream(s->conv);
    s->conv = c;
    return true;
}

sdlx_audio_stream *sdlx_CreateAudioStream(const sdlx_audio_spec *src, const sdlx_audio_spec *dst) {
    if (!src || src->channels <= 0 || src->freq <= 0) {
        SDL_SetError("bad audio stream format");
        return nullptr;
    }
    sdlx_audio_stream *s = (sdlx_audio_stream *)SDL_calloc(1, sizeof *s);
    if (!s) return nullptr;
    s->lock = SDL_CreateMutex();
    s->src = *src;
    s->gain = 1.0f;
    s->dev_slot = -1;
    // Without dst there is no converter yet, and sdlx_PutAudioStreamData fails until
    // sdlx_BindAudioStream supplies the device's format.
    if (dst) {
        s->dst = *dst;
        if (!sdlx_stream_make(s)) {
            SDL_DestroyMutex(s->lock);
            SDL_free(s);
            return nullptr;
        }
    }
    return s;
}

void sdlx_DestroyAudioStream(sdlx_audio_stream *s) {
    if (!s) return;
    // Unbinding takes the device lock and so waits for a running callback to finish; after it the
    // mixer no longer holds a pointer to the stream, and its parts can be freed.
    sdlx_UnbindAudioStream(s);
    if (s->conv) SDL_FreeAudioStream(s->conv);
    SDL_DestroyMutex(s->lock);
    SDL_free(s);
}

bool sdlx_BindAudioStream(sdlx_audio_device_id dev, sdlx_audio_stream *s) {
    sdlx_device *d = sdlx_dev(dev);
    if (!d || !s) {
        SDL_SetError("bad audio device or stream");
        return false;
    }
    // A stream has one queue and each read takes data out of it, so it may feed only one device at
    // a time.
    if (s->dev_slot >= 0) {
        SDL_SetError("audio stream already bound");
        return false;
    }
    sdlx_audio_spec want = {SDLX_AUDIO_S16, d->spec.channels, d->spec.freq};
    bool ok = true;
    SDL_LockMutex(s->lock);
    // The device decides the output format; data queued for another format is dropped.
    if (!s->conv || s->dst.format != want.format || s->dst.channels != want.channels ||
        s->dst.freq != want.freq) {
        s->dst = want;
        ok = sdlx_stream_make(s);
    }
    // Released before the device lock is taken. The callback holds the device lock and then takes
    // the stream's, so holding them here in the opposite order could leave both threads waiting
    // for each other.
    SDL_UnlockMutex(s->lock);
    if (!ok) return false;
    SDL_LockAudioDevice(dev);
    if (d->nbound >= SDLX_MAX_BOUND) {
        SDL_UnlockAudioDevice(dev);
        SDL_SetError("too many bound audio streams");
        return false;
    }
    d->bound[d->nbound++] = s;
    // The position in the sdlx_devices array, from which sdlx_UnbindAudioStream finds the device
    // again.
    s->dev_slot = (int)(d - sdlx_devices);
    SDL_UnlockAudioDevice(dev);
    return true;
}

void sdlx_UnbindAudioStream(sdlx_audio_stream *s) {
    if (!s || s->dev_slot < 0) return;
    sdlx_device *d = &sdlx_devices[s->dev_slot];
    SDL_LockAudioDevice(d->id);
    for (int i = 0; i < d->nbound; ++i)
        if (d->bound[i] == s) {
            // The last entry fills the gap: removing A from A, B, C leaves C, B. The order does
            // not matter because the mix is a sum.
            d->bound[i] = d->bound[--d->nbound];
            break;
        }
    s->dev_slot = -1;
    SDL_UnlockAudioDevice(d->id);
}

// The data must be in the stream's source format, with len in bytes. A length of 0 succeeds
// without looking for a converter, so it does not show whether the stream is ready.
bool sdlx_PutAudioStreamData(sdlx_audio_stream *s, const void *buf, int len) {
    if (!s || len < 0 || (len && !buf)) return false;
    if (!len) return true;
    SDL_LockMutex(s->lock);
    bool ok = s->conv && SDL_AudioStreamPut(s->conv, buf, len) == 0;
    SDL_UnlockMutex(s->lock);
    if (!s->conv) SDL_SetError("audio stream has no output format yet");
    return ok;
}

int sdlx_GetAudioStreamQueued(sdlx_audio_stream *s) {
    if (!s) return -1;
    SDL_LockMutex(s->lock);
    // Counts bytes after conversion, in the output format. Putting 1000 bytes of mono into a
    // stream for stereo at the same rate and sample size therefore shows up as about 2000 here.
    int n = s->conv ? SDL_AudioStreamAvailable(s->conv) : 0;
    SDL_UnlockMutex(s->lock);
    return n;
}
int sdlx_GetAudioStreamAvailable(sdlx_audio_stream *s) {
    return sdlx_GetAudioStreamQueued(s);
}
int sdlx_GetAudioStreamData(sdlx_audio_stream *s, void *buf, int len) {
    if (!s || !buf || len < 0) return -1;
    SDL_LockMutex(s->lock);
    // Takes the data out of the queue. On a bound stream the mixer draws from the same queue, so
    // whatever is read here is not played.
    int n = s->conv ? SDL_AudioStreamGet(s->conv, buf, len) : 0;
    SDL_UnlockMutex(s->lock);
    return n;
}
bool sdlx_ClearAudioStream(sdlx_audio_stream *s) {
    if (!s) return false;
    SDL_LockMutex(s->lock);
    if (s->conv) SDL_AudioStreamClear(s->conv);
    SDL_UnlockMutex(s->lock);
    return true;
}
bool sdlx_FlushAudioStream(sdlx_audio_stream *s) {
    if (!s) return false;
    SDL_LockMutex(s->lock);
    // A converter that changes the rate may hold back its last samples until more input comes;
    // flushing releases them, which matters at the end of a sound. With no converter there is
    // nothing to release, so that counts as success.
    bool ok = !s->conv || SDL_AudioStreamFlush(s->conv) == 0;
    SDL_UnlockMutex(s->lock);
    return ok;
}
bool sdlx_SetAudioStreamGain(sdlx_audio_stream *s, float gain) {
    // Gains above 1 are accepted and make the stream louder; the mixer's clamp then limits the
    // sum.
    if (!s || gain < 0) return false;
    SDL_LockMutex(s->lock);
    s->gain = gain;
    SDL_UnlockMutex(s->lock);
    return true;
}
float sdlx_GetAudioStreamGain(sdlx_audio_stream *s) {
    if (!s) return -1.0f;
    SDL_LockMutex(s->lock);
    float g = s->gain;
    SDL_UnlockMutex(s->lock);
    return g;
}

// ---- Pictures -------------------------------------------------------------------------------------

// The picture as an opaque 24-bit surface (a composite's alpha is not part of the picture), or null.
static SDL_Surface *sdlx_bmp_surface(const void *pixels, int w, int h, int pitch, sdlx_pixel_format fmt) {
    if (!pixels || w <= 0 || h <= 0) {
        SDL_SetError("bad picture");
        return nullptr;
    }
    Uint32 f;
    int depth;
    switch (fmt) {
    case SDLX_PIXELFORMAT_RGBA32: f = SDL_PIXELFORMAT_RGBA32, depth = 32; break;
    case SDLX_PIXELFORMAT_BGRA32: f = SDL_PIXELFORMAT_BGRA32, depth = 32; break;
    case SDLX_PIXELFORMAT_RGB24: f = SDL_PIXELFORMAT_RGB24, depth = 24; break;
    default: SDL_SetError("bad pixel format"); return nullptr;
    }
    // This surface only borrows the caller's pixels, with pitch as the bytes from one row to the
    // next. The conversion below makes a copy of its own, so the source surface can be freed
    // straight away.
    SDL_Surface *src = SDL_CreateRGBSurfaceWithFormatFrom((void *)pixels, w, h, depth, pitch, f);
    if (!src) return nullptr;
    SDL_Surface *rgb = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_BGR24, 0);
    SDL_FreeSurface(src);
    return rgb;
}

bool sdlx_SaveBMP(const char *path, const void *pixels, int w, int h, int pitch, sdlx_pixel_format fmt) {
    if (!path) {
        SDL_SetError("bad picture");
        return false;
    }
    SDL_Surface *rgb = sdlx_bmp_surface(pixels, w, h, pitch, fmt);
    if (!rgb) return false;
    bool ok = SDL_SaveBMP(rgb, path) == 0;
    SDL_FreeSurface(rgb);
    return ok;
}

bool sdlx_SaveBMPFd(int fd, const void *pixels, int w, int h, int pitch, sdlx_pixel_format fmt) {
    SDL_Surface *rgb = sdlx_bmp_surface(pixels, w, h, pitch, fmt);
    if (!rgb) return false;
    // The stream gets a duplicate because fclose closes its descriptor; the caller's fd stays open
    // and remains the caller's to close. The two share one file position, so writing starts where
    // fd stands and moves it on.
    int own = dup(fd);
    FILE *f = own >= 0 ? fdopen(own, "wb") : nullptr;
    if (!f) {
        if (own >= 0) close(own);
        SDL_FreeSurface(rgb);
        SDL_SetError("cannot open the file: %s", strerror(errno));
        return false;
    }
    // SDL_FALSE leaves f open when rw is closed, so that the flush and close below can still
    // report a write error, such as a full disk.
    SDL_RWops *rw = SDL_RWFromFP(f, SDL_FALSE);
    bool ok = rw && SDL_SaveBMP_RW(rgb, rw, 0) == 0;
    if (rw) SDL_RWclose(rw);
    SDL_FreeSurface(rgb);
    // The bytes are the file's only once the stream is flushed and closed without an error.
    if (fflush(f) != 0 || ferror(f)) ok = false;
    if (fclose(f) != 0) ok = false;
    // An error text that SDL already holds is kept, and the system's message is used only when
    // there is none.
    if (!ok && !*SDL_GetError()) SDL_SetError("cannot write the file: %s", strerror(errno));
    return ok;
}

// Gives RGBA bytes whatever the file's own format, in a buffer the caller releases with sdlx_free.
// On failure it returns null and leaves *w and *h untouched.
uint8_t *sdlx_LoadBMP(const char *path, int *w, int *h) {
    SDL_Surface *s = SDL_LoadBMP(path);
    if (!s) return nullptr;
    SDL_Surface *c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) return nullptr;
    // SDL may pad its rows, so they are copied one at a time into a buffer without gaps: a picture
    // 3 pixels wide takes 12 bytes a row in out, whatever the surface's pitch is.
    size_t row = (size_t)c->w * 4;
    uint8_t *out = (uint8_t *)SDL_malloc(row * (size_t)c->h);
    if (out) {
        for (int y = 0; y < c->h; ++y)
            memcpy(out + row * (size_t)y, (uint8_t *)c->pixels + (size_t)c->pitch * y, row);
        if (w) *w = c->w;
        if (h) *h = c->h;
    }
    SDL_FreeSurface(c);
    return out;
}

// ---- OpenGL ---------------------------------------------------------------------------------------

bool sdlx_GL_SetAttribute(sdlx_gl_attr attr, int value) {
    SDL_GLattr a;
    // Translated by name, so the numbering of sdlx_gl_attr is free to differ from SDL's; a new
    // attribute needs its own case here or it is refused.
    switch (attr) {
    case SDLX_GL_RED_SIZE: a = SDL_GL_RED_SIZE; break;
    case SDLX_GL_GREEN_SIZE: a = SDL_GL_GREEN_SIZE; break;
    case SDLX_GL_BLUE_SIZE: a = SDL_GL_BLUE_SIZE; break;
    case SDLX_GL_ALPHA_SIZE: a = SDL_GL_ALPHA_SIZE; break;
    case SDLX_GL_DEPTH_SIZE: a = SDL_GL_DEPTH_SIZE; break;
    case SDLX_GL_STENCIL_SIZE: a = SDL_GL_STENCIL_SIZE; break;
    case SDLX_GL_DOUBLEBUFFER: a = SDL_GL_DOUBLEBUFFER; break;
    case SDLX_GL_CONTEXT_MAJOR_VERSION: a = SDL_GL_CONTEXT_MAJOR_VERSION; break;
    case SDLX_GL_CONTEXT_MINOR_VERSION: a = SDL_GL_CONTEXT_MINOR_VERSION; break;
    case SDLX_GL_CONTEXT_FLAGS: a = SDL_GL_CONTEXT_FLAGS; break;
    case SDLX_GL_CONTEXT_PROFILE_MASK: a = SDL_GL_CONTEXT_PROFILE_MASK; break;
    case SDLX_GL_FRAMEBUFFER_SRGB_CAPABLE: a = SDL_GL_FRAMEBUFFER_SRGB_CAPABLE; break;
    default: SDL_SetError("unknown GL attribute"); return false;
    }
    // SDL uses these values when it creates a window or a context, so they have to be set before
    // the sdlx_CreateWindow call they are meant for.
    return SDL_GL_SetAttribute(a, value) == 0;
}
void sdlx_GL_ResetAttributes(void) {
    SDL_GL_ResetAttributes();
}
bool sdlx_GL_LoadLibrary(const char *path) {
    return SDL_GL_LoadLibrary(path) == 0;
}
sdlx_gl_context sdlx_GL_CreateContext(sdlx_window *w) {
    return SDL_GL_CreateContext((SDL_Window *)w);
}
bool sdlx_GL_MakeCurrent(sdlx_window *w, sdlx_gl_context ctx) {
    return SDL_GL_MakeCurrent((SDL_Window *)w, (SDL_GLContext)ctx) == 0;
}
bool sdlx_GL_DestroyContext(sdlx_gl_context ctx) {
    if (!ctx) return false;
    SDL_GL_DeleteContext((SDL_GLContext)ctx);
    return true;
}
sdlx_function_pointer sdlx_GL_GetProcAddress(const char *proc) {
    return (sdlx_function_pointer)SDL_GL_GetProcAddress(proc);
}
bool sdlx_GL_SetSwapInterval(int interval) {
    return SDL_GL_SetSwapInterval(interval) == 0;
}
bool sdlx_GL_SwapWindow(sdlx_window *w) {
    if (!w) return false;
    SDL_GL_SwapWindow((SDL_Window *)w);
    return true;
}

// ---- Vulkan ---------------------------------------------------------------------------------------

bool sdlx_GetWindowSurface(sdlx_window *w, sdlx_surface *out) {
    if (!w || !out) return false;
    // The surface and its pixels belong to the window, so the caller must not free them. A resize
    // makes them invalid, and they have to be fetched again after it.
    SDL_Surface *s = SDL_GetWindowSurface((SDL_Window *)w);
    if (!s || !s->format || !s->pixels) return false;
    switch (s->format->format) {
    case SDL_PIXELFORMAT_RGB888: out->format = SDLX_PIXELFORMAT_XRGB8888; break;
    case SDL_PIXELFORMAT_BGR888: out->format = SDLX_PIXELFORMAT_XBGR8888; break;
    case SDL_PIXELFORMAT_RGBA32: out->format = SDLX_PIXELFORMAT_RGBA32; break;
    case SDL_PIXELFORMAT_BGRA32: out->format = SDLX_PIXELFORMAT_BGRA32; break;
    case SDL_PIXELFORMAT_RGB24: out->format = SDLX_PIXELFORMAT_RGB24; break;
    // A format not in the list gives 0 and the function still returns true, so a caller has to
    // check format before it writes pixels.
    default: out->format = (sdlx_pixel_format)0; break;
    }
    out->w = s->w, out->h = s->h, out->pitch = s->pitch;
    out->pixels = s->pixels;
    return true;
}
// Drawing into the pixels from sdlx_GetWindowSurface shows nothing until this copies them to the
// screen.
bool sdlx_UpdateWindowSurface(sdlx_window *w) {
    return w && SDL_UpdateWindowSurface((SDL_Window *)w) == 0;
}

bool sdlx_Vulkan_LoadLibrary(const char *path) {
    return SDL_Vulkan_LoadLibrary(path) == 0;
}
void sdlx_Vulkan_UnloadLibrary(void) {
    SDL_Vulkan_UnloadLibrary();
}
sdlx_function_pointer sdlx_Vulkan_GetVkGetInstanceProcAddr(void) {
    return (sdlx_function_pointer)SDL_Vulkan_GetVkGetInstanceProcAddr();
}
const char *const *sdlx_Vulkan_GetInstanceExtensions(uint32_t *count) {
    // The list is static, so the caller frees nothing, and each call fills the same array again.
    static const char *names[16];
    static unsigned n;
    unsigned want = 0;
    // SDL is asked twice: with no array it only tells how many names there are, and the second
    // call fills them in after the count has been checked against the 16 places.
    if (!SDL_Vulkan_GetInstanceExtensions(nullptr, &want, nullptr)) return nullptr;
    if (want > 16) {
        SDL_SetError("too many Vulkan instance extensions");
        return nullptr;
    }
    n = want;
    if (!SDL_Vulkan_GetInstanceExtensions(nullptr, &n, names)) return nullptr;
    if (count) *count = n;
    return names;
}
// The instance must have been created with the extensions from sdlx_Vulkan_GetInstanceExtensions,
// and the window with the Vulkan flag. The surface is the caller's to destroy, before the
// instance.
bool sdlx_Vulkan_CreateSurface(sdlx_window *w, VkInstance_T *instance, VkSurfaceKHR_T **surface) {
    if (!w || !instance || !surface) {
        SDL_SetError("bad Vulkan surface arguments");
        return false;
    }
    return SDL_Vulkan_CreateSurface((SDL_Window *)w, instance, surface) == SDL_TRUE;
}
