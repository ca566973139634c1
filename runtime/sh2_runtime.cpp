/*
 * Reads the trace and profile switches from the environment, prints register dumps, and ends the
 * process on fatal faults. The fatal routines share one path: format the message, offer it to the
 * test hook, print it, flush stderr and abort.
 */
#include "runtime/sh2_runtime.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "runtime/sh2_fault.h"
#include "runtime/sh2_internal.h"

int32_t sh2_wide_x;
void (*sh2_test_on_fatal)(const char *message);
int sh2_trace_bus, sh2_trace_resume, sh2_trace_overlay, sh2_profile;

// Unset, empty and exactly "0" are off; other text, even "00", is on.
bool sh2_switch_on(const char *name) {
    const char *v = getenv(name);
    return v && *v && strcmp(v, "0") != 0;
}

int sh2_init(void) {
    sh2_trace_bus = sh2_switch_on("SH2_TRACE_BUS");
    sh2_trace_resume = sh2_switch_on("SH2_TRACE_RESUME");
    sh2_trace_overlay = sh2_switch_on("SH2_TRACE_OVERLAY");
    sh2_profile = sh2_switch_on("SH2_PROFILE");
    // Kept across calls so that a repeated start registers the report once; after a failed atexit
    // it stays false and the next call tries again.
    static bool report_registered;
    if (sh2_profile && !report_registered) {
        if (atexit(sh2_profile_report) != 0) return -1;
        report_registered = true;
    }
    return 0;
}

void sh2_dump(const sh2_ctx *c) {
    // A null context prints no registers.
    if (!c) return;
    for (int i = 0; i < 16; i += 4)
        fprintf(stderr, "[sh2] r%d %08X r%d %08X r%d %08X r%d %08X\n", i, c->r[i], i + 1, c->r[i + 1], i + 2,
                c->r[i + 2], i + 3, c->r[i + 3]);
    fprintf(stderr, "[sh2] sr %03X gbr %08X vbr %08X mach %08X macl %08X pr %08X next %08X\n", sh2_get_sr(c),
            c->gbr, c->vbr, c->mach, c->macl, c->pr, c->next);
}

// Cuts the message to 511 characters and adds a newline only when it lacks one.
static void print_line(const char *fmt, va_list ap) {
    char msg[512];
    vsnprintf(msg, sizeof msg, fmt, ap);
    if (sh2_test_on_fatal) sh2_test_on_fatal(msg);
    size_t n = strlen(msg);
    fprintf(stderr, "[sh2] %s%s", msg, n && msg[n - 1] == '\n' ? "" : "\n");
}

void sh2_fatal(const sh2_ctx *c, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    print_line(fmt, ap);
    va_end(ap);
    sh2_dump(c);
    fflush(stderr);
    abort();
}

// When set, receives a guest fault before the ordinary report; if it returns, the report and the
// abort still follow.
void (*sh2_on_guest_fault)(const sh2_ctx *c, uint32_t pc, const char *message);

void sh2_fatal_at(const sh2_ctx *c, uint32_t pc, const char *fmt, ...) {
    if (sh2_on_guest_fault) {
        char msg[512];
        va_list ap;
        va_start(ap, fmt);
        vsnprintf(msg, sizeof msg, fmt, ap);
        va_end(ap);
        if (sh2_test_on_fatal) sh2_test_on_fatal(msg);
        sh2_on_guest_fault(c, pc, msg);
    }
    // Formatting for the hook used up the first argument list, so the report starts a new one.
    va_list ap;
    va_start(ap, fmt);
    print_line(fmt, ap);
    va_end(ap);
    sh2_dump(c);
    sh2_dump_code(pc);
    fflush(stderr);
    abort();
}

void sh2_abort(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    print_line(fmt, ap);
    va_end(ap);
    fflush(stderr);
    abort();
}

// The switches read by sh2_init keep their values.
void sh2_test_reset(void) {
    sh2_mem_reset();
    sh2_call_reset();
    sh2_module_reset();
    sh2_wide_x = 0;
    sh2_test_on_fatal = nullptr;
}
