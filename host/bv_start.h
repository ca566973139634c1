// The start-up of the game program, step by step, and its shutdown.
#pragma once

// Runs the game program: returns the exit status (2 for a bad command line, 1 when it cannot start,
// 0 after the game returned to the BIOS).
int bv_main(int argc, char **argv);

// Called with the name of every start-up step as it begins (tests record the order); null: nothing.
extern void (*bv_start_step)(const char *step);

// The first start without a disc path: asks for a CUE sheet and imports it into "<data>/datos". 0 when
// cue_out (the imported sheet) is ready, else the exit status.
int bv_first_start_import(const char *datos_dir);
