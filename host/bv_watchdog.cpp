#include "host/bv_watchdog.h"

#include "platform/os/bv_log.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <thread>

static std::atomic<uint64_t> bv_wd_frames;
// The process that runs the thread: a forked child has no watchdog thread even though it inherits the
// flag.
static std::atomic<pid_t> bv_wd_pid;

int bv_watchdog_parse(const char *text) {
    if (!text || !*text) return 0;
    char *end = nullptr;
    errno = 0;
    long v = strtol(text, &end, 10);
    if (*end || errno == ERANGE || v <= 0) return 0;
    return v > 86400 ? 86400 : (int)v;
}

void bv_watchdog_tick(void) {
    bv_wd_frames.fetch_add(1, std::memory_order_relaxed);
}
uint64_t bv_watchdog_frames(void) {
    return bv_wd_frames.load(std::memory_order_relaxed);
}

int bv_watchdog_start(int seconds) {
    if (seconds <= 0 || bv_wd_pid.exchange(getpid()) == getpid()) return -1;
    std::thread([seconds] {
        uint64_t last = bv_wd_frames.load();
        int still = 0;
        for (;;) {
            struct timespec ts = {1, 0};
            while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {}
            uint64_t now = bv_wd_frames.load();
            if (now != last) {
                last = now;
                still = 0;
                continue;
            }
            if (++still >= seconds) {
                // Not through stderr: the stuck thread may be holding it.
                char line[80];
                snprintf(line, sizeof line, "[watchdog] no frame for %d s; ending the process", seconds);
                bv_log_now(line);
                // The main thread is stuck: no clean-up can run safely beside it.
                _exit(3);
            }
        }
    }).detach();
    return 0;
}
