// The host frame, run inside the kernel's frame end: events, pads, settings, snapshot, widescreen,
// movie, render, screenshot, present, pacing.
#pragma once
#include <stdint.h>

#include "host/bv_pace.h"
#include "runtime/sh2_types.h"

void bv_platform_frame(void);

// The frame state. frame counts completed host frames.
struct bv_frame_state {
    uint64_t frame;
    uint64_t frame_limit;  // BV_FRAMES: end the program after this many frames (0 = no limit)
    int nopace;            // BV_NOPACE: no sleeping
    int shot_wanted;       // F12 was pressed
    int reapply;           // settings to apply again without saving (the console-look toggle)
    bv_pace pace;
    // The clock and the sleep, replaceable by tests.
    uint64_t (*now)(void);
    void (*sleep_until)(uint64_t t);
    // Ends the program (quit, frame limit); replaceable by tests. The default saves the settings, shuts
    // audio, video and SDL down and exits with code.
    void (*exit_program)(int code);
    const char *shot_dir;            // "capturas"
    const sh2_module *scene_module;  // module whose scene-wide mode was last reported
    int scene_reported;
};
extern bv_frame_state bv_frame;

// Reads BV_FRAMES, BV_NOPACE and BV_KELDAR and resets the state; the clock, sleep and exit members keep
// what a test put in (null members get the defaults).
void bv_frame_init(void);

// The widescreen columns for a setting: 0 in the console look or with widescreen off, 53 for 16:9, 32
// for 16:10.
int32_t bv_wide_x_for(int32_t widescreen, int keldar);
// The scene-wide mode for a module file name (null: no module): 0 DEMO/ENDING/KESP_CHK, 1 GAME/VS/TVS,
// 2 every other front-end module.
int32_t bv_scene_mode_for(const char *module_name);
// The scene-wide mode of the module active at 0x06060000, with "[scene] %s: scene-wide mode %d" when
// the module changed.
int32_t bv_scene_mode_now(void);

// Saves port.cfg, shuts audio, video and SDL down and exits with code.
[[noreturn]] void bv_shell_exit(int code);
// Shuts audio, video and SDL down (no exit).
void bv_shell_shutdown(void);

// The end of the game is taken once: by the main thread (the request seen at a frame end, the frame
// limit, the window closed), or by the end guard when the game's code ends no frame. False when the
// guard has taken it (the main thread then waits for the process to end).
bool bv_end_take(void);
// The end guard, a thread that runs beside the game's code while it runs: when SIGTERM or SIGINT has
// asked the game to end and for grace_ms (1 s in the game) the main thread has neither ended a frame
// nor waited in a box or dialog, the code is stuck in a loop of its own. It then saves port.cfg as the
// normal end does, prints "[hle] asked to end (signal N), but the game's code has ended no frame for
// 1 s (it is caught in a loop): the settings are saved and the game ends", and ends the process with 0
// (the rest of the program is not shut down beside the running code). When the save fails the line
// ends "the settings could not be saved to <path> (<why>) and the game ends" and the status is 1.
// Neither the save nor the line waits on stderr, which the stuck code may hold (bv_log_now).
void bv_end_guard_start(int grace_ms);
void bv_end_guard_stop(void);
