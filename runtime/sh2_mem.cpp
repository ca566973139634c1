/*
 * Holds the two work RAM arrays and serves the accesses that the inline high-bank path hands on.
 * Low-bank accesses are answered in place and the rest go to the callbacks in bus; with no
 * callback a read gives 0, a write is dropped, and each is counted.
 */
#include <stdio.h>

#include "runtime/sh2_internal.h"
#include "runtime/sh2_mem.h"
#include "runtime/sh2_runtime.h"

alignas(16) uint8_t sh2_wramh[0x100000];
alignas(16) uint8_t sh2_wraml[0x100000];
sh2_bus_ops bus = {nullptr, nullptr};
uint64_t sh2_unmapped_reads;
uint64_t sh2_unmapped_writes;

// Only the first accesses of each kind are reported, so a runaway loop cannot flood the log.
static const int kReportLimit = 64;
static int reported_reads;
static int reported_writes;

void sh2_mem_reset(void) {
    memset(sh2_wramh, 0, sizeof sh2_wramh);
    memset(sh2_wraml, 0, sizeof sh2_wraml);
    // The callbacks go too, so a bus has to be set again after a reset.
    bus = {nullptr, nullptr};
    sh2_unmapped_reads = sh2_unmapped_writes = 0;
    reported_reads = reported_writes = 0;
}

// The masks drop bank and mirror bits and round down: a 4-byte read at 0x20212346 uses offset
// 0x12344. Sizes other than 1 and 2 are taken as 4.
uint32_t sh2_bus_rd_other(uint32_t a, int size) {
    if (sh2_is_lo(a)) {
        switch (size) {
        case 1: return sh2_wraml[a & 0xFFFFFu];
        case 2: return sh2_be16(sh2_wraml + (a & 0xFFFFEu));
        default: return sh2_be32(sh2_wraml + (a & 0xFFFFCu));
        }
    }
    if (bus.rd) return bus.rd(a, size);
    ++sh2_unmapped_reads;
    if (sh2_trace_bus && reported_reads < kReportLimit) {
        ++reported_reads;
        fprintf(stderr, "[sh2 bus] unmapped read%d %08X\n", size * 8, a);
    }
    return 0;
}

void sh2_bus_wr_other(uint32_t a, uint32_t v, int size) {
    if (sh2_is_lo(a)) {
        switch (size) {
        case 1: sh2_wraml[a & 0xFFFFFu] = (uint8_t)v; return;
        case 2: sh2_put_be16(sh2_wraml + (a & 0xFFFFEu), v); return;
        default: sh2_put_be32(sh2_wraml + (a & 0xFFFFCu), v); return;
        }
    }
    if (bus.wr) {
        bus.wr(a, v, size);
        return;
    }
    ++sh2_unmapped_writes;
    if (sh2_trace_bus && reported_writes < kReportLimit) {
        ++reported_writes;
        fprintf(stderr, "[sh2 bus] unmapped write%d %08X <- %08X\n", size * 8, a, v);
    }
}
