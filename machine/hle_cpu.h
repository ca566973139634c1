// Guest calls from native code, and the slave CPU's job model.
#pragma once
#include <stdint.h>

#include "guest/m_0krnl/m_0krnl.h"  // the kernel's addresses (header only)
#include "runtime/sh2_types.h"

// Runs the guest routine at addr to completion from native code: saves PR, sets PR to the host
// sentinel, calls the address's function slot (or the slow path), resumes at NEXT until the host is
// reached, and restores PR. Arguments and results travel in the context's registers.
void hle_guest_call(sh2_ctx *c, uint32_t addr);

// The slave CPU's context (CPU 1).
extern sh2_ctx g_slave;

// The slave entry (SH-2 vector 0x94), learnt from bios_set_sh2_int: the kernel's job loop
// (k0::F_0600A594) or the intro player's (demo::F_06065A24, which runs the routine at
// demo::SLAVE_JOB_ENTRY and clears it).
extern uint32_t hle_slave_entry;

// The kernel's job queue (k0::SLAVE_WP, k0::SLAVE_RP, based at k0::SLAVE_QUEUE as the kernel's own
// start writes it; drained by the kernel's entry k0::F_0600A594): 16-byte entries {routine, R4, R5, R6}.
constexpr uint32_t HLE_SLAVE_MAX_JOBS = 100000;  // per drain

// The slave stack: below the kernel image, above the BIOS stubs, with a guard word at its bottom that
// is checked after every drain.
constexpr uint32_t HLE_SLAVE_STACK_BASE = 0x06001000u;
constexpr uint32_t HLE_SLAVE_STACK_TOP = 0x06002000u;
constexpr uint32_t HLE_SLAVE_GUARD = 0x51A7E5AFu;
constexpr uint32_t HLE_SLAVE_VBR = 0x06000400u;

// The effect of a write to 0x21000000: runs the slave at once (inside the master's write). A trigger
// while the slave runs is remembered and gives one more run when the current one ends.
void hle_slave_fti(void);
// Runs queued kernel jobs (at most HLE_SLAVE_MAX_JOBS); returns the number run.
uint32_t hle_slave_drain(void);
// Nested-run state, for tests and diagnostics.
extern int hle_slave_running;
extern uint64_t hle_slave_runs;  // completed slave runs (drains and reruns)
extern uint64_t hle_slave_jobs;  // jobs run so far
extern uint64_t hle_slave_guard_faults;

// k0::F_06005B54: R4 = routine, R5..R7 = its arguments (the job gets them as R4..R6). Appends the job and
// runs the slave; inside a running drain it only appends.
void k_slave_enqueue(sh2_ctx *c);

// Writes the guard word, clears g_slave and the state.
void hle_slave_reset(void);
