// The programs' log files: every line written to standard error also goes, with a time stamp, to
// "<state>/brimvale/<name>.log", where <state> is XDG_STATE_HOME (an absolute path), else
// ~/.local/state. The previous run's file is kept as "<name>.log.1". One program of a name writes
// the file at a time: while one runs (it holds a lock on "<name>.log.lock"), another start of that
// name moves nothing and writes no file; its lines go to the terminal only, after one line that says
// so and names the other's process.
//
// No input can make the log wait or fill the disk:
// - The terminal is never waited for. What a stalled terminal does not take at once (a terminal
//   stopped with Ctrl-S, a pipe or pager that does not read) is left out there and counted; the file
//   has every line. When the terminal takes lines again it first gets "[log] N bytes were not shown
//   here ...", and the file notes "[log] N bytes were not shown on the terminal".
// - A line that repeats the one before it is counted, not written: when another line comes, at the
//   end, and at most once a second while the repeats go on, "[log] the last line again N times"
//   stands for them, in the file and on the terminal.
// - The file is kept near BV_LOG_FILE_MAX: a line that starts past it first moves the file to
//   "<name>.log.1" (in place of the previous run's) and starts a new one; the old file ends with
//   "[log] the log goes on in <path>" and the new one starts with "[log] the log goes on from
//   <path>.1, which reached N bytes". The new file is opened with the same care as the first (see
//   bv_log_start); when none can be, the log file ends there with a line saying why. When the file
//   cannot be moved (a folder at the old name) it starts again from empty with a line saying so. A
//   line with no end is cut 64 KiB past the limit.
// - A write the file refuses (a full disk, the size limit for files) loses that line in the file and
//   is told once on the terminal with its cause, until the file takes lines again.
#pragma once
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

// The size past which the log file is moved aside and a new one started.
constexpr uint64_t BV_LOG_FILE_MAX = 4u << 20;

// Starts the log of this program; stderr keeps writing to the terminal as before. False (and stderr
// unchanged, after one line on it that says why) when the folder or the file cannot be made, or when
// another program of the name runs and writes it. The file is opened without following a link or
// waiting on a FIFO, and anything but a regular file of its own at its name (a FIFO, a link, a second
// name of another file) is left alone. The file's path goes to path (may be null).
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
// Writes one line (without its line feed) at once, for a thread that ends the process while another
// one may be stuck writing to stderr: stderr's lock is never taken and the terminal is not waited for.
// The line goes to the log file and to the terminal as far as it takes it at once; with no log started,
// to standard error's descriptor the same way. Repeats still counted are written before it. The log's
// own lock is waited for a fifth of a second at most; past that the line is written beside whoever
// holds it.
void bv_log_now(const char *line);
