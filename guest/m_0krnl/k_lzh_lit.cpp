// LZ literal runs of 1 to 32 bytes: the literals follow the code byte, the count is the handler's.
// Counts above 16 end with the continuation in R10 (16 more literals); counts 24 to 32 call the
// handler of count - 16 first, PR saved around the call.
#include "guest/m_0krnl/k_lz_bytes.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// n literals from R6 to R7, R0 = each one sign-extended; both pointers advance by n.
__attribute__((always_inline)) static inline void literals(sh2_ctx *c, uint32_t n) {
    // The copy takes R6 and R7 as they stand on entry, so both pointers move only after it.
    c->r[0] = lz_copy_bytes(c->r[6], c->r[7], n);
    c->r[6] += n;
    c->r[7] += n;
}

// A complete run that returns through PR. The handlers for 8 to 16 built on it are also the
// callees of literal_nested, where this return leads back to the pops before the final jump.
__attribute__((always_inline)) static inline void literal_run(sh2_ctx *c, uint32_t n) {
    literals(c, n);
    RTS(c);
}

// n is the whole count, 17 to 23, and must exceed 16 because the unsigned n - 16 would wrap. For n
// = 20, 4 literals are copied here and the continuation adds 16.
static void literal_then_r10(sh2_ctx *c, uint32_t n) {
    literals(c, n - 16);
    // PR is untouched by the jump, so the continuation's return goes straight to this handler's
    // caller. R10 must already hold the continuation's address; nothing here loads it.
    GJUMP(c, c->r[10]);
}

// The count is implied by the callee: its own literals plus the 16 of the continuation. ret is the
// guest return address of the call, 6 bytes past the entry in each use below.
static void literal_nested(sh2_ctx *c, uint32_t callee, uint32_t ret) {
    push_saves(c, k0::SAVES_0600B80C);
    GCALL(c, callee, ret);
    // The restore has to come before the jump: the call set PR to ret, and the continuation must
    // return to the original caller instead.
    pop_saves(c, k0::SAVES_0600B80C);
    GJUMP(c, c->r[10]);
}

SH2_ENTRY void m_0krnl_0600B866(sh2_ctx *c) {
    literal_run(c, 1);
}
SH2_ENTRY void m_0krnl_0600B86E(sh2_ctx *c) {
    literal_run(c, 2);
}
SH2_ENTRY void m_0krnl_0600B87A(sh2_ctx *c) {
    literal_run(c, 3);
}
SH2_ENTRY void m_0krnl_0600B88A(sh2_ctx *c) {
    literal_run(c, 4);
}
SH2_ENTRY void m_0krnl_0600B89E(sh2_ctx *c) {
    literal_run(c, 5);
}
SH2_ENTRY void m_0krnl_0600B8B6(sh2_ctx *c) {
    literal_run(c, 6);
}
SH2_ENTRY void m_0krnl_0600B8D2(sh2_ctx *c) {
    literal_run(c, 7);
}
SH2_ENTRY void m_0krnl_0600B8F2(sh2_ctx *c) {
    literal_run(c, 8);
}
SH2_ENTRY void m_0krnl_0600B916(sh2_ctx *c) {
    literal_run(c, 9);
}
SH2_ENTRY void m_0krnl_0600B93E(sh2_ctx *c) {
    literal_run(c, 10);
}
SH2_ENTRY void m_0krnl_0600B96A(sh2_ctx *c) {
    literal_run(c, 11);
}
SH2_ENTRY void m_0krnl_0600B99A(sh2_ctx *c) {
    literal_run(c, 12);
}
SH2_ENTRY void m_0krnl_0600B9CE(sh2_ctx *c) {
    literal_run(c, 13);
}
SH2_ENTRY void m_0krnl_0600BA06(sh2_ctx *c) {
    literal_run(c, 14);
}
SH2_ENTRY void m_0krnl_0600BA42(sh2_ctx *c) {
    literal_run(c, 15);
}
// This body also serves as the continuation, so a change here reaches the longer runs too.
SH2_ENTRY void m_0krnl_0600BA82(sh2_ctx *c) {
    literal_run(c, 16);
}
// 0600BAC6 (R10), the literal continuation: the same code as the count-16 run.
SH2_SAME(0x0600BAC6, m_0krnl_0600BA82)

SH2_ENTRY void m_0krnl_0600BB0A(sh2_ctx *c) {
    literal_then_r10(c, 17);
}
SH2_ENTRY void m_0krnl_0600BB12(sh2_ctx *c) {
    literal_then_r10(c, 18);
}
SH2_ENTRY void m_0krnl_0600BB1E(sh2_ctx *c) {
    literal_then_r10(c, 19);
}
SH2_ENTRY void m_0krnl_0600BB2E(sh2_ctx *c) {
    literal_then_r10(c, 20);
}
SH2_ENTRY void m_0krnl_0600BB42(sh2_ctx *c) {
    literal_then_r10(c, 21);
}
SH2_ENTRY void m_0krnl_0600BB5A(sh2_ctx *c) {
    literal_then_r10(c, 22);
}
SH2_ENTRY void m_0krnl_0600BB76(sh2_ctx *c) {
    literal_then_r10(c, 23);
}

// 24 literals: the callee copies 8 and the continuation 16. Each following entry calls the handler
// one count higher.
SH2_ENTRY void m_0krnl_0600BB96(sh2_ctx *c) {
    literal_nested(c, k0::F_0600B8F2, 0x0600BB9Cu);
}
SH2_ENTRY void m_0krnl_0600BBA0(sh2_ctx *c) {
    literal_nested(c, k0::F_0600B916, 0x0600BBA6u);
}
SH2_ENTRY void m_0krnl_0600BBAA(sh2_ctx *c) {
    literal_nested(c, k0::F_0600B93E, 0x0600BBB0u);
}
SH2_ENTRY void m_0krnl_0600BBB4(sh2_ctx *c) {
    literal_nested(c, k0::F_0600B96A, 0x0600BBBAu);
}
SH2_ENTRY void m_0krnl_0600BBBE(sh2_ctx *c) {
    literal_nested(c, k0::F_0600B99A, 0x0600BBC4u);
}
SH2_ENTRY void m_0krnl_0600BBC8(sh2_ctx *c) {
    literal_nested(c, k0::F_0600B9CE, 0x0600BBCEu);
}
SH2_ENTRY void m_0krnl_0600BBD2(sh2_ctx *c) {
    literal_nested(c, k0::F_0600BA06, 0x0600BBD8u);
}
SH2_ENTRY void m_0krnl_0600BBDC(sh2_ctx *c) {
    literal_nested(c, k0::F_0600BA42, 0x0600BBE2u);
}
// 32 literals: the count-16 handler runs as the callee, then its twin through R10.
SH2_ENTRY void m_0krnl_0600BBE6(sh2_ctx *c) {
    literal_nested(c, k0::F_0600BA82, 0x0600BBECu);
}

// Indexed by literal count, 1 to 16. Slot 0 is a placeholder, as no handler copies zero literals.
const uint32_t lz_literal_addr[17] = {0,           0x0600B866u, 0x0600B86Eu, 0x0600B87Au, 0x0600B88Au,
                                      0x0600B89Eu, 0x0600B8B6u, 0x0600B8D2u, 0x0600B8F2u, 0x0600B916u,
                                      0x0600B93Eu, 0x0600B96Au, 0x0600B99Au, 0x0600B9CEu, 0x0600BA06u,
                                      0x0600BA42u, 0x0600BA82u};
// Must stay in step with lz_literal_addr: index 8 is 0600B8F2 in both. Index 0 is null and must
// not be called.
const sh2_fn lz_literal_fn[17] = {nullptr,          m_0krnl_0600B866, m_0krnl_0600B86E, m_0krnl_0600B87A,
                                  m_0krnl_0600B88A, m_0krnl_0600B89E, m_0krnl_0600B8B6, m_0krnl_0600B8D2,
                                  m_0krnl_0600B8F2, m_0krnl_0600B916, m_0krnl_0600B93E, m_0krnl_0600B96A,
                                  m_0krnl_0600B99A, m_0krnl_0600B9CE, m_0krnl_0600BA06, m_0krnl_0600BA42,
                                  m_0krnl_0600BA82};
