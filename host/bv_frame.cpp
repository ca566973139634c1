#include "host/bv_frame.h"

#include "host/bv_host.h"
#include "host/bv_input.h"
#include "host/bv_shot.h"
#include "host/bv_watchdog.h"
#include "platform/os/bv_log.h"
#include "platform/sdlx/sdlx.h"
#include "platform/text/bv_text.h"
#include "runtime/sh2_module.h"
#include "runtime/sh2_runtime.h"
#include "settings/bv_port.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

bv_frame_state bv_frame;

constexpr uint32_t BV_MODE_MODULE_ADDR = 0x06060000u;  // where the mode manager loads mode modules

static void bv_default_exit(int code) {
    bv_shell_exit(code);
}

void bv_frame_init(void) {
    uint64_t limit = 0;
    if (const char *f = getenv("BV_FRAMES")) {
        char *end = nullptr;
        unsigned long long v = strtoull(f, &end, 10);
        if (end != f && !*end) limit = v;
    }
    bv_frame.frame = 0;
    bv_frame.frame_limit = limit;
    bv_frame.nopace = sh2_switch_on("BV_NOPACE");
    bv_frame.shot_wanted = 0;
    bv_frame.reapply = 0;
    bv_pace_init(&bv_frame.pace, BV_FRAME_NS);
    // Tests may have put their own clock, sleep and exit in before the start-up.
    if (!bv_frame.now) bv_frame.now = sdlx_GetTicksNS;
    if (!bv_frame.sleep_until) bv_frame.sleep_until = sdlx_DelayUntilNS;
    if (!bv_frame.exit_program) bv_frame.exit_program = bv_default_exit;
    bv_frame.shot_dir = "capturas";
    bv_frame.scene_module = nullptr;
    bv_frame.scene_reported = 0;
    keldar_view = sh2_switch_on("BV_KELDAR") ? 1 : 0;
}

int32_t bv_wide_x_for(int32_t widescreen, int keldar) {
    if (keldar) return 0;
    if (widescreen == 1) return 53;
    if (widescreen == 2) return 32;
    return 0;
}

int32_t bv_scene_mode_for(const char *name) {
    if (!name) return 0;
    static const char *const plain[] = {"DEMO.BIN", "ENDING.BIN", "KESP_CHK.BIN"};
    static const char *const own[] = {"GAME.BIN", "VS.BIN", "TVS.BIN"};
    for (const char *p : plain)
        if (!strcasecmp(name, p)) return 0;
    // These modules decide the mode themselves; until their flags are known the scene is widened.
    for (const char *p : own)
        if (!strcasecmp(name, p)) return 1;
    return 2;
}

int32_t bv_scene_mode_now(void) {
    const sh2_module *m = sh2_overlay_find(BV_MODE_MODULE_ADDR);
    if (m && !sh2_overlay_is_active(m)) m = nullptr;
    int32_t mode = bv_scene_mode_for(m ? m->name : nullptr);
    if (!bv_frame.scene_reported || m != bv_frame.scene_module) {
        bv_frame.scene_reported = 1;
        bv_frame.scene_module = m;
        fprintf(stderr, "[scene] %s: scene-wide mode %d\n", m ? m->name : "no module", mode);
    }
    return mode;
}

void bv_shell_shutdown(void) {
    bv_host_ops.hle_shutdown();
    bv_input_shutdown();
    bv_host_ops.gfx_shutdown();
    if (bv_window) sdlx_DestroyWindow(bv_window);
    bv_window = nullptr;
    sdlx_Quit();
}

// 0: nobody is ending the game, 1: the main thread, 2: the end guard.
static std::atomic<int> bv_end_owner;

bool bv_end_take(void) {
    int none = 0;
    return bv_end_owner.compare_exchange_strong(none, 1) || none == 1;
}

// Set while the main thread runs a frame end: it takes the request at the next one.
static std::atomic<bool> bv_in_frame_end;

// Each start of the guard has a number; a guard whose number is no longer the current one stops.
static std::atomic<unsigned> bv_guard_run;

void bv_end_guard_start(int grace_ms) {
    bv_end_owner = 0;
    const unsigned run = ++bv_guard_run;
    const uint64_t grace = (uint64_t)grace_ms * 1000000u;
    std::thread([run, grace] {
        uint64_t since = 0;  // since when the request has waited with the main thread in the game's code
        uint64_t frames = 0;
        while (bv_guard_run == run) {
            usleep(20000);
            const uint64_t now = sdlx_GetTicksNS();
            const int sig = sdlx_QuitSignal();
            // A frame end takes the request; a box or dialog ends on it by itself.
            if (!sig || bv_end_owner || sdlx_Waiting() || bv_in_frame_end || bv_watchdog_frames() != frames) {
                since = 0;
                frames = bv_watchdog_frames();
                continue;
            }
            if (!since) since = now;
            if (now - since < grace) continue;
            int none = 0;
            if (!bv_end_owner.compare_exchange_strong(none, 2)) continue;
            // The stuck thread may hold stderr (writing to a terminal that takes nothing): the
            // settings are saved first, and the line goes out without stderr and without waiting.
            const char *why = nullptr;
            const bool saved = bv_port_write(&why) == 0;
            const std::string fault = saved ? "" : bv_text_shown(bv_port_path()) + " (" + why + ")";
            char line[1400];
            snprintf(line, sizeof line,
                     "[hle] asked to end (signal %d), but the game's code has ended no frame for %llu s (it "
                     "is caught in a loop): %s%s and the game ends",
                     sig, (unsigned long long)((grace + 999999999u) / 1000000000u),
                     saved ? "the settings are saved" : "the settings could not be saved to ", fault.c_str());
            bv_log_now(line);
            // The main thread is still running the game's code: nothing else is shut down beside it.
            _exit(saved ? 0 : 1);
        }
    }).detach();
}

void bv_end_guard_stop(void) {
    ++bv_guard_run;
}

void bv_shell_exit(int code) {
    // The end guard is ending the game: it saves and ends the process.
    if (!bv_end_take())
        for (;;) pause();
    bv_port_save();
    bv_shell_shutdown();
    fflush(stdout);
    fflush(stderr);
    // The guest stack is not unwound: the saves are already on disk.
    exit(code);
}

static void bv_frame_events(void) {
    sdlx_event e;
    while (sdlx_PollEvent(&e)) {
        if (e.type == SDLX_EVENT_QUIT || e.type == SDLX_EVENT_WINDOW_CLOSE_REQUESTED) {
            if (!bv_end_take())
                for (;;) pause();
            if (e.type == SDLX_EVENT_QUIT && sdlx_QuitSignal())
                fprintf(stderr, "[hle] asked to end (signal %d); saving and closing\n", sdlx_QuitSignal());
            bv_frame.exit_program(0);
            continue;
        }
        if (e.type == SDLX_EVENT_KEY_DOWN && e.key.scancode == SDLX_SCANCODE_F12 && !e.key.repeat)
            bv_frame.shot_wanted = 1;
        if (bv_input_event(&e)) {
            keldar_view = !keldar_view;
            bv_frame.reapply = 1;
        }
    }
}

void bv_platform_frame(void) {
    bv_in_frame_end = true;
    bv_frame_events();
    bv_input_publish();

    if (bv_port_take_changed()) {
        apply_port_settings();
        bv_port_save();
        bv_frame.reapply = 0;
    } else if (bv_frame.reapply) {
        apply_port_settings();
        bv_frame.reapply = 0;
    }

    // The snapshot holds the widening the guest saw in the frame just finished; the new value is
    // published after it, before guest code runs again.
    bv_host_ops.gfx_snapshot((uint32_t)bv_frame.frame, sh2_wide_x, bv_scene_mode_now());
    sh2_wide_x = bv_wide_x_for(bv_port.widescreen, keldar_view);

    bv_host_ops.hle_movie_frame(bv_port.hd_textures && !keldar_view);
    bv_host_ops.gfx_render();
    if (bv_frame.shot_wanted) {
        bv_frame.shot_wanted = 0;
        bv_shot_take(bv_frame.shot_dir);
    }
    bv_host_ops.gfx_present();

    uint64_t until = bv_pace_next(&bv_frame.pace, bv_frame.now());
    if (!bv_frame.nopace && until > bv_frame.now()) bv_frame.sleep_until(until);

    bv_watchdog_tick();
    ++bv_frame.frame;
    if (bv_frame.frame_limit && bv_frame.frame >= bv_frame.frame_limit) {
        fprintf(stderr, "[hle] frame limit of %llu frames reached\n",
                (unsigned long long)bv_frame.frame_limit);
        bv_frame.exit_program(0);
    }
    bv_in_frame_end = false;
}
