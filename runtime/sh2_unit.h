// Helpers of every translated unit. Each unit that includes this header gets its own copy of them.
// Kept light on purpose: thousands of units include it, and nothing else. It is the whole contract of
// a unit: guest memory (sh2_mem.h), the SH-2 arithmetic (sh2_ops.h) and the few runtime entry points of
// the call protocol (sh2_link.h); never the writable slot tables or the interpreter.
#pragma once
#include "runtime/sh2_link.h"
#include "runtime/sh2_mem.h"
#include "runtime/sh2_ops.h"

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
static inline uint32_t img(const sh2_reloc *m, uint32_t a) {
    return sh2_reloc_map(m->img, m->n_img, a);
}
static inline uint32_t bss(const sh2_reloc *m, uint32_t a) {
    return sh2_reloc_map(m->bss, m->n_bss, a);
}
// SH2_BIND(name, body, map, entry): the module's entry `name` (module_XXXXXXXX) runs the shared body
// under the module's map (&a_reloc) from the body's canonical entry address (a named constant, F_XXXXXXXX).
#define SH2_BIND(name, body, map, entry)                                                                     \
    void body(sh2_ctx *, const sh2_reloc *, uint32_t);                                                       \
    void name(sh2_ctx *c) {                                                                                  \
        body(c, (map), (entry));                                                                             \
    }
// SH2_ABSENT(body, map, entry, "why"): the map deliberately binds no entry for the body's canonical entry.
#define SH2_ABSENT(body, map, entry, why)

// Guest loads (zero-extended) and stores (truncated), high bank inline, everything else through the bus.
static inline uint32_t rd8(uint32_t a) {
    return sh2_bus_rd8(a);
}
static inline uint32_t rd16(uint32_t a) {
    return sh2_bus_rd16(a);
}
static inline uint32_t rd32(uint32_t a) {
    return sh2_bus_rd32(a);
}
static inline void wr8(uint32_t a, uint32_t v) {
    sh2_bus_wr8(a, v);
}
static inline void wr16(uint32_t a, uint32_t v) {
    sh2_bus_wr16(a, v);
}
static inline void wr32(uint32_t a, uint32_t v) {
    sh2_bus_wr32(a, v);
}

static inline uint32_t sx8(uint32_t v) {
    return sh2_exts_b(v);
}
static inline uint32_t sx16(uint32_t v) {
    return sh2_exts_w(v);
}
// mov.b / mov.w loads sign-extend.
static inline uint32_t rds8(uint32_t a) {
    return sx8(rd8(a));
}
static inline uint32_t rds16(uint32_t a) {
    return sx16(rd16(a));
}
// Arithmetic right shift of a guest word.
static inline uint32_t shar(uint32_t v, unsigned n) {
    return sh2_shar_n(v, n);
}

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
// Unrolled at every use. A frame that lies in the high bank (every guest stack does) is written or
// read in place in one go, R15 moved once, with the same memory and registers as the pushes and pops
// one at a time; any other frame, or a list naming R15, takes them one at a time.
__attribute__((always_inline)) static inline bool sh2_saves_r15(const sh2_saves &s, int from) {
    bool r15 = false;
#pragma GCC unroll 15
    for (int k = 0; k < 15; ++k)
        if (k >= from && k < s.n && s.code[k] == 15) r15 = true;
    return r15;
}
__attribute__((always_inline)) static inline void push_saves(sh2_ctx *c, const sh2_saves &s, int from = 0) {
    const int n = s.n - from;
    const uint32_t sp = c->r[15];
    if (n > 0 && !sh2_saves_r15(s, from) && sh2_is_hi(sp - 4) && sh2_is_hi(sp - 4 * (uint32_t)n)) {
        uint32_t v[15] = {};
#pragma GCC unroll 15
        for (int k = 0; k < 15; ++k)
            if (k >= from && k < s.n) v[k] = *sh2_save_reg(c, s.code[k]);
        uint8_t *first = sh2_wramh + ((sp - 4) & 0xFFFFCu);
#pragma GCC unroll 15
        for (int k = 0; k < 15; ++k)
            if (k >= from && k < s.n) sh2_put_be32(first - 4 * (k - from), v[k]);
        c->r[15] = sp - 4 * (uint32_t)n;
        return;
    }
    sh2_push_frame_slow(c, &s, from);
}
__attribute__((always_inline)) static inline void pop_saves(sh2_ctx *c, const sh2_saves &s) {
    const int n = s.n;
    const uint32_t sp = c->r[15];
    if (n > 0 && !sh2_saves_r15(s, 0) && sh2_is_hi(sp) && sh2_is_hi(sp + 4 * (uint32_t)(n - 1))) {
        const uint8_t *last = sh2_wramh + (sp & 0xFFFFCu);
#pragma GCC unroll 15
        for (int k = 14; k >= 0; --k)
            if (k < s.n) *sh2_save_reg(c, s.code[k]) = sh2_be32(last + 4 * (n - 1 - k));
        c->r[15] = sp + 4 * (uint32_t)n;
        return;
    }
    sh2_pop_frame_slow(c, &s);
}

// After a call that was to return to ret: true when it did; otherwise the routine continues in
// sh2_resume from where the callee left it, and the caller must return at once.
static inline bool sh2_back(sh2_ctx *c, uint32_t ret) {
    if (c->next == ret) return true;
    sh2_resume(c, c->next);
    return false;
}

// Every transfer below enters the target through sh2_call (its slot, else sh2_call_slow).
// GCALL, GJUMP and GHANDLER read each argument once, before the call: an argument that reads a
// register or guest memory must see the values of the call, not what the callee left behind.
// GCALL(c, a, ret): a guest call returning to ret (PR = ret). It RETURNS FROM THE ENCLOSING C FUNCTION
// unless the callee came back to ret (then sh2_resume has already continued the routine from NEXT).
#define GCALL(c, a, ret)                                                                                     \
    do {                                                                                                     \
        sh2_ctx *const gcall_c_ = (c);                                                                       \
        const uint32_t gcall_ret_ = (ret);                                                                   \
        gcall_c_->pr = gcall_ret_;                                                                           \
        sh2_call(gcall_c_, (a));                                                                             \
        if (!sh2_back(gcall_c_, gcall_ret_)) return;                                                         \
    } while (0)
// GJUMP(c, a): a tail jump: PR stays, the enclosing C function ends.
#define GJUMP(c, a)                                                                                          \
    do {                                                                                                     \
        sh2_call((c), (a));                                                                                  \
        return;                                                                                              \
    } while (0)
// GHANDLER(c, a, head): one step of a native loop that calls handlers (PR = the loop head, set by the
// routine): calls a, and returns from the enclosing C function unless NEXT came back to head. A
// handler that ended elsewhere (an end code that popped the frame) leaves NEXT for the caller's GCALL.
#define GHANDLER(c, a, head)                                                                                 \
    do {                                                                                                     \
        sh2_ctx *const ghandler_c_ = (c);                                                                    \
        const uint32_t ghandler_head_ = (head);                                                              \
        sh2_call(ghandler_c_, (a));                                                                          \
        if (ghandler_c_->next != ghandler_head_) return;                                                     \
    } while (0)
// rts: NEXT = PR, the enclosing C function ends.
#define RTS(c)                                                                                               \
    do {                                                                                                     \
        sh2_return(c);                                                                                       \
        return;                                                                                              \
    } while (0)

// The SH-2 arithmetic (multiplies, MAC, DIV0S/DIV0U/DIV1, ADDC/SUBC/NEGC, shifts and rotates, sign
// extension) is in runtime/sh2_ops.h, shared with the interpreter.
