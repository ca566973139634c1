// Progress and cancel object of long jobs (downloads, verification, staging, copies, disc import).
// One worker writes under the mutex; any thread may read a consistent snapshot or ask it to stop.
#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>

enum {
    BV_TASK_IDLE = 0,
    BV_TASK_RUNNING = 1,
    BV_TASK_DONE = 2,
    BV_TASK_FAILED = 3,
    BV_TASK_CANCELLED = 4,
};

struct BvTask {
    std::mutex *mutex;  // guards every field below except cancel
    std::atomic<int32_t> cancel;
    int32_t state;
    int64_t done;
    int64_t total;
    double speed;
    int64_t sample_done;
    uint64_t sample_ms;
    char phase[160];
    char error[512];
};

struct BvTaskInfo {
    int32_t state;
    int64_t done;
    int64_t total;
    double speed;
    char phase[160];
    char error[512];
};

// Millisecond tick used for speed samples; tests may point it at their own clock.
extern uint64_t (*bv_task_ticks)(void);
uint64_t bv_ticks_ms(void);

void bv_task_init(BvTask *task);
void bv_task_free(BvTask *task);
void bv_task_reset(BvTask *task);
void bv_task_add(BvTask *task, int64_t n);
void bv_task_set(BvTask *task, int64_t done, int64_t total);
void bv_task_phase(BvTask *task, const char *text);
void bv_task_fail(BvTask *task, const char *message);
void bv_task_finish(BvTask *task);
void bv_task_cancel(BvTask *task);
int bv_task_cancelled(const BvTask *task);
void bv_task_get(BvTask *task, BvTaskInfo *out);
// Lets a worker with several sub-steps put the task back to running.
void bv_task_set_running(BvTask *task);
// Speed refresh as bv_task_add does it; the caller holds the mutex.
void bv_task_refresh_locked(BvTask *task);
