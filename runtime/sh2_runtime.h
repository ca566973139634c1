// Start-up, switches and fatal faults of the runtime.
#pragma once
#include "runtime/sh2_link.h"
#include "runtime/sh2_types.h"

// Reads the SH2_ switches and registers the profile report at exit. Returns 0 on success.
int sh2_init(void);

// The SH2_TRACE_BUS, SH2_TRACE_RESUME, SH2_TRACE_OVERLAY and SH2_PROFILE switches.
extern int sh2_trace_bus, sh2_trace_resume, sh2_trace_overlay, sh2_profile;

// A switch is on when it is set and not "0".
bool sh2_switch_on(const char *name);

// Prints the register dump under "[sh2]" lines.
void sh2_dump(const sh2_ctx *c);
// Prints "[sh2] <message>", the register dump, and aborts.
[[noreturn]] void sh2_fatal(const sh2_ctx *c, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
// Prints "[sh2] <message>", the register dump, the instructions around pc, and aborts.
[[noreturn]] void sh2_fatal_at(const sh2_ctx *c, uint32_t pc, const char *fmt, ...)
    __attribute__((format(printf, 3, 4)));
// Prints the eight instructions from pc - 8 to pc + 6 under "[sh2]" lines, pc marked "=>".
void sh2_dump_code(uint32_t pc);
// Prints "[sh2] <message>" and aborts, for faults with no CPU context at hand.
[[noreturn]] void sh2_abort(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

// Test support: clears RAM, slots, registry, overrides, counters and hooks.
void sh2_test_reset(void);
// Test support: writes a module's table into the slots without the hash check and marks it active.
void sh2_test_install(const sh2_module *m);
// Test support: called first by sh2_call_slow / sh2_resume; a non-zero result ends the call with NEXT
// as the hook left it.
extern int (*sh2_test_on_miss)(sh2_ctx *c, uint32_t target);
extern int (*sh2_test_on_resume)(sh2_ctx *c, uint32_t pc);
// Test support: called by every fatal fault (sh2_fatal, sh2_fatal_at, sh2_abort) with the message
// before anything is printed; a test that leaves through longjmp sees the fault without the report
// and the abort. Null in every real run.
extern void (*sh2_test_on_fatal)(const char *message);
