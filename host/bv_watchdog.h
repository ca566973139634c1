// The watchdog thread: ends the process when no frame completes for a number of seconds.
#pragma once
#include <stdint.h>

// Seconds from a BV_WATCHDOG value: a positive whole number, else 0 (off).
int bv_watchdog_parse(const char *text);
// Starts the thread (once). It checks once a second; when the frame counter has not moved for the
// given seconds it prints "[watchdog] no frame for %d s; ending the process" and ends with status 3.
int bv_watchdog_start(int seconds);
// Called at the end of every host frame.
void bv_watchdog_tick(void);
uint64_t bv_watchdog_frames(void);
