// The programs' log files: every line written to standard error also goes, with a time stamp, to
// "<state>/brimvale/<name>.log", where <state> is XDG_STATE_HOME (an absolute path), else
// ~/.local/state. The previous run's file is kept as "<name>.log.1".
#pragma once
#include <stddef.h>
#include <stdio.h>

// Starts the log of this program; stderr keeps writing to the terminal as before. False (and stderr
// unchanged) when the folder or the file cannot be made; the file is opened without following a link
// or waiting on a FIFO, and anything but a regular file of its own at its name (a FIFO, a link, a
// second name of another file) is left alone, with one line on stderr. The file's path goes to path
// (may be null).
bool bv_log_start(const char *name, char *path, size_t size);
// The folder the logs go in, ending in "/brimvale"; false when neither variable gives one.
bool bv_log_dir(char *out, size_t size);
// The path of the log file this program writes, or null when no log was started.
const char *bv_log_path(void);
// The log file alone (time-stamped as the rest, not on the terminal), for details the terminal need not
// show; null when no log file is open.
FILE *bv_log_file_only(void);
// Writes one line, time-stamped, to the log file alone (the terminal does not get it): the lines a
// program starts its log with. Nothing when no log was started.
void bv_log_note(const char *line);
