// Helpers of every translated unit. Each unit that includes this header gets its own copy of them.
// Kept light on purpose: thousands of units include it, and nothing else.
#pragma once
#include "runtime/sh2_call.h"
#include "runtime/sh2_ops.h"

extern int32_t sh2_wide_x;

// Marks a translated entry point; the function-table generator reads these markers.
#define SH2_ENTRY

// Sharing between modules. The generator turns each of these lines into a function-table row.
// SH2_SAME(addr, fn): the module's entry at addr runs fn, another module's routine that does not depend
// on its own address (it reaches other code through absolute addresses and returns through PR).
#define SH2_SAME(addr, fn) void fn(sh2_ctx *);
// A body written once against canonical addresses (sh2_reloc, runtime/sh2_types.h), bound per module
// through the module's address map: img(m, a) for an address of the image, bss(m, a) for a variable.
static inline uint32_t sh2_reloc_map(const sh2_reloc::range *r, int n, uint32_t a) {
    for (int i = 0; i < n; ++i)
        if (a >= r[i].lo && a < r[i].hi) return a + (uint32_t)r[i].delta;
    return a;  // kernel and other fixed addresses pass unchanged
}
static inline uint32_t img(const sh2_reloc *m, uint32_t a) { return sh2_reloc_map(m->img, m->n_img, a); }
static inline uint32_t bss(const sh2_reloc *m, uint32_t a) { return sh2_reloc_map(m->bss, m->n_bss, a); }
// SH2_BIND(name, body, map, entry): the module's entry `name` (module_XXXXXXXX) runs the shared body
// under the module's map (&a_reloc) from the body's canonical entry address (a named constant, F_XXXXXXXX).
#define SH2_BIND(name, body, map, entry)                      \
    void body(sh2_ctx *, const sh2_reloc *, uint32_t);        \
    void name(sh2_ctx *c) { body(c, (map), (entry)); }
// SH2_ABSENT(body, map, entry, "why"): the map deliberately binds no entry for the body's canonical entry.
#define SH2_ABSENT(body, map, entry, why)

// Guest loads (zero-extended) and stores (truncated), high bank inline, everything else through the bus.
static inline uint32_t rd8(uint32_t a) { return sh2_bus_rd8(a); }
static inline uint32_t rd16(uint32_t a) { return sh2_bus_rd16(a); }
static inline uint32_t rd32(uint32_t a) { return sh2_bus_rd32(a); }
static inline void wr8(uint32_t a, uint32_t v) { sh2_bus_wr8(a, v); }
static inline void wr16(uint32_t a, uint32_t v) { sh2_bus_wr16(a, v); }
static inline void wr32(uint32_t a, uint32_t v) { sh2_bus_wr32(a, v); }

static inline uint32_t sx8(uint32_t v) { return (uint32_t)(int32_t)(int8_t)(uint8_t)v; }
static inline uint32_t sx16(uint32_t v) { return (uint32_t)(int32_t)(int16_t)(uint16_t)v; }
// mov.b / mov.w loads sign-extend.
static inline uint32_t rds8(uint32_t a) { return sx8(rd8(a)); }
static inline uint32_t rds16(uint32_t a) { return sx16(rd16(a)); }
// Arithmetic right shift of a guest word.
static inline uint32_t shar(uint32_t v, unsigned n) { return (uint32_t)((int32_t)v >> (n & 31)); }

// The guest stack grows down in steps of 4.
static inline void push(sh2_ctx *c, uint32_t v) {
    c->r[15] -= 4;
    wr32(c->r[15], v);
}
static inline uint32_t pop(sh2_ctx *c) {
    uint32_t v = rd32(c->r[15]);
    c->r[15] += 4;
    return v;
}

// A routine's frame from its saves list (sh2_saves): pushed in order, popped in reverse. A step of a
// push chain whose callers pushed the first `from` saves themselves pushes the rest.
__attribute__((always_inline)) static inline uint32_t *sh2_save_reg(sh2_ctx *c, uint8_t code) {
    if (code < 16) return &c->r[code];
    return code == SH2_PR ? &c->pr : code == SH2_MACL ? &c->macl : &c->mach;
}
// Unrolled at every use, so each push and pop is the same code as one written out by hand.
__attribute__((always_inline)) static inline void push_saves(sh2_ctx *c, const sh2_saves &s, int from = 0) {
#pragma GCC unroll 15
    for (int k = 0; k < 15; ++k)
        if (k >= from && k < s.n) push(c, *sh2_save_reg(c, s.code[k]));
}
__attribute__((always_inline)) static inline void pop_saves(sh2_ctx *c, const sh2_saves &s) {
#pragma GCC unroll 15
    for (int k = 14; k >= 0; --k)
        if (k < s.n) *sh2_save_reg(c, s.code[k]) = pop(c);
}

// After a call that was to return to ret: true when it did; otherwise the routine continues in
// sh2_resume from where the callee left it, and the caller must return at once.
static inline bool sh2_back(sh2_ctx *c, uint32_t ret) {
    if (c->next == ret) return true;
    sh2_resume(c, c->next);
    return false;
}

// Every transfer below enters the target through sh2_call (its slot, else sh2_call_slow).
// GCALL(c, a, ret): a guest call returning to ret (PR = ret). It RETURNS FROM THE ENCLOSING C FUNCTION
// unless the callee came back to ret (then sh2_resume has already continued the routine from NEXT).
#define GCALL(c, a, ret)                      \
    do {                                      \
        (c)->pr = (ret);                      \
        sh2_call((c), (a));                   \
        if (!sh2_back((c), (ret))) return;    \
    } while (0)
// GJUMP(c, a): a tail jump: PR stays, the enclosing C function ends.
#define GJUMP(c, a)          \
    do {                     \
        sh2_call((c), (a));  \
        return;              \
    } while (0)
// GHANDLER(c, a, head): one step of a native loop that calls handlers (PR = the loop head, set by the
// routine): calls a, and returns from the enclosing C function unless NEXT came back to head. A
// handler that ended elsewhere (an end code that popped the frame) leaves NEXT for the caller's GCALL.
#define GHANDLER(c, a, head)                  \
    do {                                      \
        sh2_call((c), (a));                   \
        if ((c)->next != (head)) return;      \
    } while (0)
// rts: NEXT = PR, the enclosing C function ends.
#define RTS(c)              \
    do {                    \
        sh2_return(c);      \
        return;             \
    } while (0)

// Multiplies as the SH-2 defines them.
static inline void sh2_muls_w(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
}
static inline void sh2_mulu_w(sh2_ctx *c, uint32_t a, uint32_t b) { c->macl = (a & 0xFFFFu) * (b & 0xFFFFu); }
static inline void sh2_mul_l(sh2_ctx *c, uint32_t a, uint32_t b) { c->macl = a * b; }
static inline void sh2_set_mac64(sh2_ctx *c, uint64_t v) {
    c->mach = (uint32_t)(v >> 32);
    c->macl = (uint32_t)v;
}
static inline uint64_t sh2_mac64(const sh2_ctx *c) { return (uint64_t)c->mach << 32 | c->macl; }
static inline void sh2_dmuls_l(sh2_ctx *c, uint32_t a, uint32_t b) {
    sh2_set_mac64(c, (uint64_t)((int64_t)(int32_t)a * (int64_t)(int32_t)b));
}
static inline void sh2_dmulu_l(sh2_ctx *c, uint32_t a, uint32_t b) { sh2_set_mac64(c, (uint64_t)a * b); }
static inline void sh2_clrmac(sh2_ctx *c) { c->mach = c->macl = 0; }

// DIV0S / DIV0U and the T-chained steps around sh2_div1.
static inline void sh2_div0s(sh2_ctx *c, uint32_t rm, uint32_t rn) {
    c->q = rn >> 31;
    c->m = rm >> 31;
    c->t = c->q ^ c->m;
}
static inline void sh2_div0u(sh2_ctx *c) { c->q = c->m = c->t = 0; }
static inline uint32_t sh2_rotcl(sh2_ctx *c, uint32_t v) {
    uint32_t t = v >> 31;
    v = v << 1 | (c->t & 1);
    c->t = t;
    return v;
}
static inline uint32_t sh2_rotcr(sh2_ctx *c, uint32_t v) {
    uint32_t t = v & 1;
    v = v >> 1 | (c->t & 1) << 31;
    c->t = t;
    return v;
}
static inline uint32_t sh2_addc(sh2_ctx *c, uint32_t n, uint32_t m) {
    uint32_t tmp = n + m;
    uint32_t r = tmp + (c->t & 1);
    c->t = (tmp < n) || (r < tmp);
    return r;
}
static inline uint32_t sh2_subc(sh2_ctx *c, uint32_t n, uint32_t m) {
    uint32_t tmp = n - m;
    uint32_t r = tmp - (c->t & 1);
    c->t = (n < tmp) || (tmp < r);
    return r;
}
