// The start-up of the game program, step by step, and its shutdown.
#pragma once
#include <stddef.h>

// Runs the game program: returns the exit status (2 for a bad command line, 1 when it cannot start,
// 0 after the game returned to the BIOS).
int bv_main(int argc, char **argv);

// Starts the log file once the command line is good (the program's entry sets it; null: no log).
extern void (*bv_start_log)(void);

// Called with the name of every start-up step as it begins (tests record the order); null: nothing.
extern void (*bv_start_step)(const char *step);

// Asks the player for the disc's CUE sheet: 1 with the path in out, 0 when cancelled, -1 when no dialog
// can be shown. The default is the desktop's file dialog; tests put their own in.
extern int (*bv_ask_disc)(char *out, size_t size);

// The first start without a disc path: asks for a CUE sheet and imports it into "<data>/datos". 0 when
// the imported sheet "<data>/datos/bv.cue" is ready, else the exit status.
int bv_first_start_import(const char *datos_dir);

// The HD pack at start-up, by BV_PACK: unset or empty, a pending pack is moved into place and then
// "<data>/packs/hd.bvp" is mounted; "0" mounts none; any other value is the pack's path. Only a file
// that exists is mounted.
void bv_mount_pack(void);
