// Starting other programs: the system's tar, the apply-update helper, the launcher again, the game.
// A program gets its arguments as they are (no command line is built), its standard input from the
// null device and no descriptor of the caller beyond 0 to 2.
#pragma once
#include <cstdint>

// Starts program (a full path) with the arguments (a list ending with a null entry, or null for none)
// in the working folder (null: the caller's). args[0] of the new program is the program path.
// wait: waits for it and stores its exit code in *code (when given; 1 when it ended by a signal).
// Without wait the program is detached: it runs in a session of its own and is not this process's
// child, so nothing is left to reap. hidden: its standard output and error are appended to
// "update.log" in the working folder (the null device without one). 1 when the program was started
// (its file was executed); 0 with *code untouched otherwise.
int spawn_win(const char *program, const char *const *args, const char *cwd, int wait, int *code, int hidden);

// Starts, waits and hides the output.
int bv_run_wait(const char *program, const char *const *args, const char *cwd, int *code);
// Starts detached with the caller's output.
int bv_spawn(const char *program, const char *const *args, const char *cwd);
uint32_t bv_current_pid(void);
