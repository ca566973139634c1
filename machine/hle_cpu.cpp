// Guest calls from native code and the slave CPU's job model.
#include <stdio.h>
#include <string.h>

#include "guest/demo/demo.h"  // the intro player's addresses (header only)
#include "machine/hle_cpu.h"
#include "machine/hle_mem.h"
#include "runtime/sh2.h"

sh2_ctx g_slave;
uint32_t hle_slave_entry;
int hle_slave_running;
uint64_t hle_slave_runs;
uint64_t hle_slave_jobs;
uint64_t hle_slave_guard_faults;

static bool slave_pending;
static bool cap_reported;
static int unknown_reports;
static const int kReportLimit = 16;

// PR saved, the sentinel as return address, resumed until the host is reached, PR restored.
void hle_guest_call(sh2_ctx *c, uint32_t addr) {
    sh2_run_guest(c, addr);
}

// One routine on the slave context, run until it returns.
static void slave_run(uint32_t routine, uint32_t r4, uint32_t r5, uint32_t r6) {
    sh2_ctx &s = g_slave;
    s.cpu = 1;
    s.r[4] = r4;
    s.r[5] = r5;
    s.r[6] = r6;
    s.r[15] = HLE_SLAVE_STACK_TOP;
    s.i = 15;
    s.vbr = HLE_SLAVE_VBR;
    s.pr = SH2_SENTINEL_PR;
    hle_guest_call(&s, routine);
    ++hle_slave_jobs;
}

// The pointers may mix the 0x06.. and 0x26.. views of the same memory: compare without bit 29.
static inline uint32_t view(uint32_t a) {
    return a & ~0x20000000u;
}

uint32_t hle_slave_drain(void) {
    uint32_t run = 0;
    for (;;) {
        // Read both again before every job: a running job may append.
        uint32_t wp = sh2_bus_rd32(k0::SLAVE_WP), rp = sh2_bus_rd32(k0::SLAVE_RP);
        if (view(rp) >= view(wp)) break;
        if (run == HLE_SLAVE_MAX_JOBS) {
            if (!cap_reported) {
                cap_reported = true;
                fprintf(stderr, "[hle] slave: %u jobs in one drain; rest left queued\n", HLE_SLAVE_MAX_JOBS);
            }
            return run;
        }
        uint32_t routine = sh2_bus_rd32(rp), a = sh2_bus_rd32(rp + 4), b = sh2_bus_rd32(rp + 8),
                 d = sh2_bus_rd32(rp + 12);
        sh2_bus_wr32(k0::SLAVE_RP, rp + 16);
        slave_run(routine, a, b, d);
        ++run;
    }
    uint32_t rp = sh2_bus_rd32(k0::SLAVE_RP);
    if (view(rp) != view(k0::SLAVE_QUEUE)) {
        sh2_bus_wr32(k0::SLAVE_WP, k0::SLAVE_QUEUE);
        sh2_bus_wr32(k0::SLAVE_RP, k0::SLAVE_QUEUE);
    }
    return run;
}

static void check_guard(void) {
    uint32_t g = sh2_hi_rd32(HLE_SLAVE_STACK_BASE);
    if (g == HLE_SLAVE_GUARD) return;
    ++hle_slave_guard_faults;
    fprintf(stderr, "[hle] slave: stack guard at %08X overwritten (%08X); the slave stack overflowed\n",
            HLE_SLAVE_STACK_BASE, g);
    sh2_hi_wr32(HLE_SLAVE_STACK_BASE, HLE_SLAVE_GUARD);
}

static void slave_once(void) {
    uint32_t entry = hle_slave_entry;
    if (entry == k0::F_0600A594) {
        hle_slave_drain();
    } else if (entry == demo::F_06065A24) {
        uint32_t job = sh2_hi_rd32(demo::SLAVE_JOB_ENTRY);
        if (job != 0) {
            slave_run(job, 0, 0, 0);
            sh2_hi_wr32(demo::SLAVE_JOB_ENTRY, 0);
        }
    } else if (unknown_reports < kReportLimit) {
        ++unknown_reports;
        fprintf(stderr, "[hle] slave: FTI with an unknown slave entry %08X\n", entry);
    }
    check_guard();
    ++hle_slave_runs;
}

// Runs first(), then once more for every trigger that arrived meanwhile (remembered, never nested).
static void slave_session(void (*first)(void)) {
    hle_slave_running = 1;
    slave_pending = false;
    first();
    while (slave_pending) {
        slave_pending = false;
        slave_once();
    }
    hle_slave_running = 0;
}

void hle_slave_fti(void) {
    if (hle_slave_running) {
        slave_pending = true;
        return;
    }
    slave_session(slave_once);
}

static void drain_session(void) {
    hle_slave_drain();
    check_guard();
    ++hle_slave_runs;
}

void k_slave_enqueue(sh2_ctx *c) {
    uint32_t wp = sh2_bus_rd32(k0::SLAVE_WP);
    sh2_bus_wr32(wp, c->r[4]);
    sh2_bus_wr32(wp + 4, c->r[5]);
    sh2_bus_wr32(wp + 8, c->r[6]);
    sh2_bus_wr32(wp + 12, c->r[7]);
    sh2_bus_wr32(k0::SLAVE_WP, wp + 16);
    // The kernel's queue service: the queued jobs and this one run before it returns, whatever entry
    // the slave has. Inside a running drain the new job is picked up by that drain.
    if (!hle_slave_running) slave_session(drain_session);
    sh2_return(c);
}

void hle_slave_reset(void) {
    memset(&g_slave, 0, sizeof g_slave);
    g_slave.cpu = 1;
    g_slave.i = 15;
    g_slave.vbr = HLE_SLAVE_VBR;
    g_slave.r[15] = HLE_SLAVE_STACK_TOP;
    g_slave.next = SH2_SENTINEL_PR;
    hle_slave_entry = 0;
    hle_slave_running = 0;
    slave_pending = false;
    hle_slave_runs = hle_slave_jobs = hle_slave_guard_faults = 0;
    cap_reported = false;
    unknown_reports = 0;
    sh2_hi_wr32(HLE_SLAVE_STACK_BASE, HLE_SLAVE_GUARD);
}
