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

// Sharing between modules. The generator turns each of these lines into function-table rows.
// SH2_SAME(addr, fn): the module's entry at addr runs fn, another module's routine that does not depend
// on its own address (it reaches other code through absolute addresses and returns through PR).
#define SH2_SAME(addr, fn) void fn(sh2_ctx *);
// SH2_BODY(body, F_..., ...): beside its definition, a body written once against canonical addresses
// (sh2_reloc, runtime/sh2_types.h) and every canonical entry of it, named constants. A module that
// lists the body in its held bodies gets an entry for each (the generator's thunk runs the body under
// the module's map from that canonical entry). Inside, img(m, a) for an address of the image,
// bss(m, a) for a variable.
template <class... T> constexpr bool sh2_body_entries_even(T... entries) {
    return ((entries % 2 == 0) && ...);
}
#define SH2_BODY(body, ...)                                                                                  \
    void body(sh2_ctx *, const sh2_reloc *, uint32_t);                                                       \
    static_assert(sh2_body_entries_even(__VA_ARGS__), #body ": entries are even addresses");
// The search behind the home range; kernel and other fixed addresses pass unchanged.
__attribute__((noinline)) static inline uint32_t sh2_reloc_search(const sh2_reloc::range *r, int n,
                                                                  uint32_t a) {
    for (int i = 0; i < n; ++i)
        if (a >= r[i].lo && a < r[i].hi) return a + (uint32_t)r[i].delta;
    return a;
}
static inline uint32_t img(const sh2_reloc *m, uint32_t a) {
    if (a - m->home.lo < m->home.hi - m->home.lo) return a + (uint32_t)m->home.delta;
    return sh2_reloc_search(m->img, m->n_img, a);
}
static inline uint32_t bss(const sh2_reloc *m, uint32_t a) {
    return sh2_reloc_search(m->bss, m->n_bss, a);
}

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
#define GCALL(c, a, ret) SH2_CALL_ELSE_((c), (a), (ret), return )
// The call step of GCALL and GCALL_BOOL: `fail` ends the enclosing function when the callee did not
// come back to ret.
#define SH2_CALL_ELSE_(c, a, ret, fail)                                                                      \
    do {                                                                                                     \
        sh2_ctx *const gcall_c_ = (c);                                                                       \
        const uint32_t gcall_ret_ = (ret);                                                                   \
        gcall_c_->pr = gcall_ret_;                                                                           \
        sh2_call(gcall_c_, (a));                                                                             \
        if (!sh2_back(gcall_c_, gcall_ret_)) fail;                                                           \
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
// GCALL for a helper that returns bool to a routine that goes on after it: returns false from the
// helper unless the callee came back to ret (then sh2_resume has already continued the routine, and
// the routine must return at once on false). Like GCALL, each argument is read once, before the call.
#define GCALL_BOOL(c, a, ret) SH2_CALL_ELSE_((c), (a), (ret), return false)

// R4, R5, R6, R7 set from the arguments in that order (one to four), then the call.
#define GCALL_ARGS(c, fn, ret, ...)                                                                          \
    do {                                                                                                     \
        GARGS_PICK_(__VA_ARGS__, GARGS_4_, GARGS_3_, GARGS_2_, GARGS_1_, )((c), __VA_ARGS__);                \
        GCALL((c), (fn), (ret));                                                                             \
    } while (0)
#define GARGS_PICK_(a4, a5, a6, a7, name, ...) name
#define GARGS_1_(c, a4)                        (c)->r[4] = (a4)
#define GARGS_2_(c, a4, a5)                                                                                  \
    GARGS_1_(c, a4);                                                                                         \
    (c)->r[5] = (a5)
#define GARGS_3_(c, a4, a5, a6)                                                                              \
    GARGS_2_(c, a4, a5);                                                                                     \
    (c)->r[6] = (a6)
#define GARGS_4_(c, a4, a5, a6, a7)                                                                          \
    GARGS_3_(c, a4, a5, a6);                                                                                 \
    (c)->r[7] = (a7)

// rts: NEXT = PR, the enclosing C function ends.
#define RTS(c)                                                                                               \
    do {                                                                                                     \
        sh2_return(c);                                                                                       \
        return;                                                                                              \
    } while (0)

// The SH-2 arithmetic (multiplies, MAC, DIV0S/DIV0U/DIV1, ADDC/SUBC/NEGC, shifts and rotates, sign
// extension) is in runtime/sh2_ops.h, shared with the interpreter.
