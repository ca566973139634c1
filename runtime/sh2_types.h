// The SH-2 CPU contract shared by the runtime, the machine model and every translated routine.
#pragma once
#include <stddef.h>
#include <stdint.h>

// One CPU's registers. Every translated routine takes this as its only argument and keeps all guest
// registers in it. T, S, Q and M hold 0 or 1; I holds the interrupt mask 0..15.
struct sh2_ctx {
    uint32_t r[16];
    uint32_t t, s, q, m, i;
    uint32_t gbr, vbr, mach, macl, pr;
    uint32_t next;  // guest address where execution continues after a callee returns
    uint32_t cpu;   // 0 master, 1 slave
};
static_assert(sizeof(sh2_ctx) == 112, "sh2_ctx is 28 words");
static_assert(offsetof(sh2_ctx, t) == 64 && offsetof(sh2_ctx, pr) == 100 && offsetof(sh2_ctx, next) == 104,
              "sh2_ctx field order");

typedef void (*sh2_fn)(sh2_ctx *);

// PR value meaning "return to the host". Any address at or above 0xFFFF0000 ends interpretation.
constexpr uint32_t SH2_SENTINEL_PR = 0xFFFFFFF0u;
constexpr uint32_t SH2_HOST_BASE = 0xFFFF0000u;
static inline bool sh2_at_host(uint32_t a) { return a >= SH2_HOST_BASE; }

// Function-table row of a translated module; tables ascend by address and end with an all-zero row.
struct sh2_func_entry {
    uint32_t addr;
    uint32_t zero;
    sh2_fn fn;
};
static_assert(sizeof(sh2_func_entry) == 16, "function-table rows are 16 bytes");

// Descriptor of one translated module. The hash is FNV-1a 64 over the file's bytes as loaded.
struct sh2_module {
    const char *name;
    uint32_t addr;
    uint32_t size;
    uint64_t hash;
    const sh2_func_entry *table;
};
static_assert(sizeof(sh2_module) == 32, "module descriptors are 32 bytes");

// Override table rows; tables end with an all-zero row.
struct sh2_override_entry {
    uint32_t addr;
    sh2_fn fn;
};
struct sh2_module_override {
    const char *module;
    uint32_t addr;
    sh2_fn fn;
};

// The machine model's memory map. Reads get the address aligned down and the size (1, 2 or 4) and
// return the zero-extended value; writes get the value already cut to the size.
struct sh2_bus_ops {
    uint32_t (*rd)(uint32_t addr, int size);
    void (*wr)(uint32_t addr, uint32_t value, int size);
};

// SR as the guest sees it: T | S<<1 | I<<4 | Q<<8 | M<<9.
static inline uint32_t sh2_get_sr(const sh2_ctx *c) {
    return (c->t & 1) | (c->s & 1) << 1 | (c->i & 15) << 4 | (c->q & 1) << 8 | (c->m & 1) << 9;
}
static inline void sh2_set_sr(sh2_ctx *c, uint32_t sr) {
    sr &= 0x3F3u;
    c->t = sr & 1;
    c->s = (sr >> 1) & 1;
    c->i = (sr >> 4) & 15;
    c->q = (sr >> 8) & 1;
    c->m = (sr >> 9) & 1;
}
