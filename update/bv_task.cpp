/*
 * Keeps the progress, state and messages of a long job consistent between its worker and the
 * threads that read snapshots. bv_task_init creates the mutex the locking calls rely on, so it
 * comes first. A run begins with bv_task_reset, counts through bv_task_add or bv_task_set, and
 * ends in bv_task_finish or bv_task_fail. Cancelling only raises an atomic flag, which the worker
 * has to poll.
 */
#include "update/bv_task.h"

#include <cstring>
#include <ctime>

uint64_t bv_ticks_ms(void) {
    timespec ts;
    // The monotonic clock keeps speed samples unaffected by changes to the system time.
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (uint64_t)ts.tv_sec * 1000u + (uint64_t)ts.tv_nsec / 1000000u;
}

uint64_t (*bv_task_ticks)(void) = bv_ticks_ms;

static void copy_cut(char *dst, size_t cap, const char *src) {
    if (!src) src = "";
    size_t n = strlen(src);
    if (n > cap - 1) n = cap - 1;
    memcpy(dst, src, n);
    dst[n] = 0;
}

void bv_task_init(BvTask *task) {
    task->mutex = new std::mutex;
    task->cancel.store(0);
    task->state = BV_TASK_IDLE;
    task->done = 0;
    task->total = 0;
    task->speed = 0;
    task->sample_done = 0;
    task->sample_ms = 0;
    memset(task->phase, 0, sizeof task->phase);
    memset(task->error, 0, sizeof task->error);
}

void bv_task_free(BvTask *task) {
    delete task->mutex;
    task->mutex = nullptr;
}

void bv_task_refresh_locked(BvTask *task) {
    uint64_t now = bv_task_ticks();
    uint64_t dt = now - task->sample_ms;
    // Under a second the baseline stays put, so bytes keep accumulating for the next sample.
    if (dt < 1000) return;
    double r = 0;
    if (task->done >= task->sample_done) r = (double)(task->done - task->sample_done) * 1000.0 / (double)dt;
    // The first sample is taken whole, later ones are smoothed: 1000 followed by a sample of 2000
    // gives 1400.
    task->speed = task->speed > 0 ? 0.6 * task->speed + 0.4 * r : r;
    task->sample_done = task->done;
    task->sample_ms = now;
}

void bv_task_reset(BvTask *task) {
    std::lock_guard<std::mutex> lock(*task->mutex);
    task->state = BV_TASK_RUNNING;
    task->done = 0;
    task->total = 0;
    task->speed = 0;
    task->sample_done = 0;
    task->sample_ms = bv_task_ticks();
    task->phase[0] = 0;
    task->error[0] = 0;
    // A cancel requested before this point is dropped.
    task->cancel.store(0);
}

void bv_task_add(BvTask *task, int64_t n) {
    std::lock_guard<std::mutex> lock(*task->mutex);
    task->done += n;
    // When work is taken back the baseline moves too, so bytes done again count towards the speed.
    if (n < 0) task->sample_done = task->done;
    bv_task_refresh_locked(task);
}

void bv_task_set(BvTask *task, int64_t done, int64_t total) {
    std::lock_guard<std::mutex> lock(*task->mutex);
    task->done = done;
    task->total = total;
    // Bytes already there, as in a resumed job, are not mistaken for speed.
    task->sample_done = done;
    task->sample_ms = bv_task_ticks();
    task->speed = 0;
}

void bv_task_phase(BvTask *task, const char *text) {
    std::lock_guard<std::mutex> lock(*task->mutex);
    copy_cut(task->phase, sizeof task->phase, text);
}

void bv_task_fail(BvTask *task, const char *message) {
    std::lock_guard<std::mutex> lock(*task->mutex);
    // The first message of a failed run is the one the user sees.
    if (task->error[0] == 0 || task->state == BV_TASK_RUNNING)
        copy_cut(task->error, sizeof task->error, message);
    // A failure after a cancel request ends as cancelled, though its message is still stored.
    task->state = task->cancel.load() ? BV_TASK_CANCELLED : BV_TASK_FAILED;
}

void bv_task_finish(BvTask *task) {
    std::lock_guard<std::mutex> lock(*task->mutex);
    task->state = BV_TASK_DONE;
}

void bv_task_set_running(BvTask *task) {
    std::lock_guard<std::mutex> lock(*task->mutex);
    task->state = BV_TASK_RUNNING;
}

void bv_task_cancel(BvTask *task) {
    task->cancel.store(1);
}

int bv_task_cancelled(const BvTask *task) {
    return task->cancel.load() != 0 ? 1 : 0;
}

void bv_task_get(BvTask *task, BvTaskInfo *out) {
    std::lock_guard<std::mutex> lock(*task->mutex);
    // Refreshing here lets the speed of a stalled job fall while it is being polled.
    bv_task_refresh_locked(task);
    out->state = task->state;
    out->done = task->done;
    out->total = task->total;
    out->speed = task->speed;
    memcpy(out->phase, task->phase, sizeof out->phase);
    memcpy(out->error, task->error, sizeof out->error);
}
