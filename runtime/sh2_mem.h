// Guest work RAM and the bus accessors.
#pragma once
#include <string.h>

#include "runtime/sh2_types.h"

// High (0x06000000) and low (0x00200000) work RAM, 1 MiB each, in guest (big-endian) byte order.
alignas(16) extern uint8_t sh2_wramh[0x100000];
alignas(16) extern uint8_t sh2_wraml[0x100000];

// The machine model's memory map; null callbacks mean "no bus".
extern sh2_bus_ops bus;

// Accesses that found no bus callback, reads and writes counted apart.
extern uint64_t sh2_unmapped_reads;
extern uint64_t sh2_unmapped_writes;

// Bit 29 (the cache-through mirror) is ignored by both bank tests.
static inline constexpr bool sh2_is_hi(uint32_t a) {
    return (a & 0xDFF00000u) == 0x06000000u;
}
static inline constexpr bool sh2_is_lo(uint32_t a) {
    return (a & 0xDFF00000u) == 0x00200000u;
}

static inline uint32_t sh2_be16(const uint8_t *p) {
    uint16_t v;
    memcpy(&v, p, 2);
    return __builtin_bswap16(v);
}
static inline uint32_t sh2_be32(const uint8_t *p) {
    uint32_t v;
    memcpy(&v, p, 4);
    return __builtin_bswap32(v);
}
static inline void sh2_put_be16(uint8_t *p, uint32_t v) {
    uint16_t w = __builtin_bswap16((uint16_t)v);
    memcpy(p, &w, 2);
}
static inline void sh2_put_be32(uint8_t *p, uint32_t v) {
    uint32_t w = __builtin_bswap32(v);
    memcpy(p, &w, 4);
}

// High-bank fast path: the caller has checked sh2_is_hi. Unaligned addresses round down.
static inline uint32_t sh2_hi_rd8(uint32_t a) {
    return sh2_wramh[a & 0xFFFFFu];
}
static inline uint32_t sh2_hi_rd16(uint32_t a) {
    return sh2_be16(sh2_wramh + (a & 0xFFFFEu));
}
static inline uint32_t sh2_hi_rd32(uint32_t a) {
    return sh2_be32(sh2_wramh + (a & 0xFFFFCu));
}
static inline void sh2_hi_wr8(uint32_t a, uint32_t v) {
    sh2_wramh[a & 0xFFFFFu] = (uint8_t)v;
}
static inline void sh2_hi_wr16(uint32_t a, uint32_t v) {
    sh2_put_be16(sh2_wramh + (a & 0xFFFFEu), v);
}
static inline void sh2_hi_wr32(uint32_t a, uint32_t v) {
    sh2_put_be32(sh2_wramh + (a & 0xFFFFCu), v);
}
// The host bytes of a high-bank address, for code that knows the address lies there (a fixed record
// picked by a bounded index) and works on the record in place. Guest byte order.
static inline uint8_t *sh2_hi_ptr(uint32_t a) {
    return sh2_wramh + (a & 0xFFFFFu);
}

// Everything outside the high bank: the low bank in place, else the bus callback.
uint32_t sh2_bus_rd_other(uint32_t a, int size);
void sh2_bus_wr_other(uint32_t a, uint32_t v, int size);

// Zero-extended loads; stores truncate to the access size. The high bank is served inline.
static inline uint32_t sh2_bus_rd8(uint32_t a) {
    return sh2_is_hi(a) ? sh2_hi_rd8(a) : sh2_bus_rd_other(a, 1);
}
static inline uint32_t sh2_bus_rd16(uint32_t a) {
    return sh2_is_hi(a) ? sh2_hi_rd16(a) : sh2_bus_rd_other(a & ~1u, 2);
}
static inline uint32_t sh2_bus_rd32(uint32_t a) {
    return sh2_is_hi(a) ? sh2_hi_rd32(a) : sh2_bus_rd_other(a & ~3u, 4);
}
static inline void sh2_bus_wr8(uint32_t a, uint32_t v) {
    if (sh2_is_hi(a))
        sh2_hi_wr8(a, v);
    else
        sh2_bus_wr_other(a, v & 0xFFu, 1);
}
static inline void sh2_bus_wr16(uint32_t a, uint32_t v) {
    if (sh2_is_hi(a))
        sh2_hi_wr16(a, v);
    else
        sh2_bus_wr_other(a & ~1u, v & 0xFFFFu, 2);
}
static inline void sh2_bus_wr32(uint32_t a, uint32_t v) {
    if (sh2_is_hi(a))
        sh2_hi_wr32(a, v);
    else
        sh2_bus_wr_other(a & ~3u, v, 4);
}
