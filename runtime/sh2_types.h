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
static inline bool sh2_at_host(uint32_t a) {
    return a >= SH2_HOST_BASE;
}

// Function-table row of a translated module; tables ascend by address and end with an all-zero row.
struct sh2_func_entry {
    uint32_t addr;
    uint32_t zero;
    sh2_fn fn;
};
static_assert(sizeof(sh2_func_entry) == 16, "function-table rows are 16 bytes");

// rts of a native routine (an override, a translated leaf): NEXT = PR.
static inline void sh2_return(sh2_ctx *c) {
    c->next = c->pr;
}

// The registers a routine saves, in push order (the first at the highest address): R0-R15 by number,
// and PR, MACL, MACH by these codes. One constant per routine drives its pushes and pops and is the
// frame its contract row checks:  constexpr sh2_saves SAVES_06009784{14, 13, 12, SH2_PR};
constexpr uint8_t SH2_PR = 16, SH2_MACL = 17, SH2_MACH = 18;
struct sh2_saves {
    uint8_t n = 0;
    uint8_t code[15] = {};
    constexpr sh2_saves() = default;
    template <class... T>
    constexpr sh2_saves(T... codes) : n((uint8_t)sizeof...(codes)), code{(uint8_t)codes...} {
        static_assert(sizeof...(codes) <= 15, "at most 15 saves");
    }
};
// The register a save code names.
__attribute__((always_inline)) static inline uint32_t *sh2_save_reg(sh2_ctx *c, uint8_t code) {
    if (code < 16) return &c->r[code];
    return code == SH2_PR ? &c->pr : code == SH2_MACL ? &c->macl : &c->mach;
}

// A module's address map for bodies written once against canonical addresses: ranges {lo, hi, delta},
// the image (code, case tables, constant tables) and the variables after it apart, none overlapping.
// `home`, one of the image ranges, is tried before the search: the generator gives each bound body a
// copy of its module's map whose home holds the body, where its return points and most of its call
// targets lie (lo == hi: none).
struct sh2_reloc {
    struct range {
        uint32_t lo, hi;  // [lo, hi) in canonical addresses
        int32_t delta;    // module address = canonical address + delta
    };
    const range *img;
    int n_img;
    const range *bss;
    int n_bss;
    range home = {};
};
typedef void (*sh2_body)(sh2_ctx *, const sh2_reloc *, uint32_t entry);

// One row of a module's list of bindings (generated with its function table from the module's list
// of held bodies and their SH2_BODY markers); the list ends with an all-zero row.
struct sh2_binding {
    uint32_t addr;     // the module's entry; 0: the module has no such entry (its rows.txt, SH2_ABSENT)
    uint32_t entry;    // the body's canonical entry address
    const char *name;  // the module's function, or the reason for an absent entry
    sh2_body body;
    const char *body_name;
    const sh2_reloc *map;
    const char *map_name;
};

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
