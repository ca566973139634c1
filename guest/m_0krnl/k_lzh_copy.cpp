// LZ back-reference copies of 2 to 32 bytes: a distance byte d follows the code, the run is read
// from R7 - d. Each byte is read after the one before it was stored, so a distance below the count
// repeats the last d bytes. Counts above 16 end with the continuation in R9 (16 more bytes from the
// running R1); counts 24 to 32 call the handler of count - 16 first, PR saved around the call.
#include "guest/m_0krnl/k_lz_bytes.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// The copy itself: R0 = each byte sign-extended, R1 the running source, stores at R7 + k; R7 += n.
__attribute__((always_inline)) static inline void copy_from_r1(sh2_ctx *c, uint32_t n) {
    c->r[0] = lz_copy_bytes(c->r[1], c->r[7], n);
    c->r[1] += n;
    c->r[7] += n;
}

// The distance byte: R0 = d (unsigned), R1 = R7 - d.
static inline void distance_byte(sh2_ctx *c) {
    c->r[0] = rd8(c->r[6]);
    c->r[6] += 1;
    c->r[1] -= c->r[0];
}

// Counts 2 to 16: the distance, n bytes, back to PR.
__attribute__((always_inline)) static inline void backref(sh2_ctx *c, uint32_t n) {
    distance_byte(c);
    copy_from_r1(c, n);
    RTS(c);
}

// Counts 17 to 23: the distance, n - 16 bytes, then the continuation in R9 (PR still the loop head).
static void backref_then_r9(sh2_ctx *c, uint32_t n) {
    distance_byte(c);
    copy_from_r1(c, n - 16);
    GJUMP(c, c->r[9]);
}

// Counts 24 to 32: the handler of count - 16 (it reads the distance), then the continuation in R9.
static void backref_nested(sh2_ctx *c, uint32_t callee, uint32_t ret) {
    push_saves(c, k0::SAVES_0600B80C);
    GCALL(c, callee, ret);
    pop_saves(c, k0::SAVES_0600B80C);
    GJUMP(c, c->r[9]);
}

SH2_ENTRY void m_0krnl_0600B4A4(sh2_ctx *c) {
    backref(c, 2);
}
SH2_ENTRY void m_0krnl_0600B4B6(sh2_ctx *c) {
    backref(c, 3);
}
SH2_ENTRY void m_0krnl_0600B4CC(sh2_ctx *c) {
    backref(c, 4);
}
SH2_ENTRY void m_0krnl_0600B4E6(sh2_ctx *c) {
    backref(c, 5);
}
SH2_ENTRY void m_0krnl_0600B504(sh2_ctx *c) {
    backref(c, 6);
}
SH2_ENTRY void m_0krnl_0600B526(sh2_ctx *c) {
    backref(c, 7);
}
SH2_ENTRY void m_0krnl_0600B54C(sh2_ctx *c) {
    backref(c, 8);
}
SH2_ENTRY void m_0krnl_0600B576(sh2_ctx *c) {
    backref(c, 9);
}
SH2_ENTRY void m_0krnl_0600B5A4(sh2_ctx *c) {
    backref(c, 10);
}
SH2_ENTRY void m_0krnl_0600B5D6(sh2_ctx *c) {
    backref(c, 11);
}
SH2_ENTRY void m_0krnl_0600B60C(sh2_ctx *c) {
    backref(c, 12);
}
SH2_ENTRY void m_0krnl_0600B646(sh2_ctx *c) {
    backref(c, 13);
}
SH2_ENTRY void m_0krnl_0600B684(sh2_ctx *c) {
    backref(c, 14);
}
SH2_ENTRY void m_0krnl_0600B6C6(sh2_ctx *c) {
    backref(c, 15);
}

// 0600B70C / 0600B712: one routine. The count-16 entry reads the distance byte and runs on into the
// continuation (the address R9 holds), which copies 16 more bytes from the running R1 and reads no
// stream byte.
__attribute__((always_inline)) static inline void backref16(sh2_ctx *c, bool distance) {
    if (distance) distance_byte(c);
    copy_from_r1(c, 16);
    RTS(c);
}
SH2_ENTRY void m_0krnl_0600B70C(sh2_ctx *c) {
    backref16(c, true);
}
SH2_ENTRY void m_0krnl_0600B712(sh2_ctx *c) {
    backref16(c, false);
}

SH2_ENTRY void m_0krnl_0600B756(sh2_ctx *c) {
    backref_then_r9(c, 17);
}
SH2_ENTRY void m_0krnl_0600B764(sh2_ctx *c) {
    backref_then_r9(c, 18);
}
SH2_ENTRY void m_0krnl_0600B776(sh2_ctx *c) {
    backref_then_r9(c, 19);
}
SH2_ENTRY void m_0krnl_0600B78C(sh2_ctx *c) {
    backref_then_r9(c, 20);
}
SH2_ENTRY void m_0krnl_0600B7A6(sh2_ctx *c) {
    backref_then_r9(c, 21);
}
SH2_ENTRY void m_0krnl_0600B7C4(sh2_ctx *c) {
    backref_then_r9(c, 22);
}
SH2_ENTRY void m_0krnl_0600B7E6(sh2_ctx *c) {
    backref_then_r9(c, 23);
}

SH2_ENTRY void m_0krnl_0600B80C(sh2_ctx *c) {
    backref_nested(c, k0::F_0600B54C, 0x0600B812u);
}
SH2_ENTRY void m_0krnl_0600B816(sh2_ctx *c) {
    backref_nested(c, k0::F_0600B576, 0x0600B81Cu);
}
SH2_ENTRY void m_0krnl_0600B820(sh2_ctx *c) {
    backref_nested(c, k0::F_0600B5A4, 0x0600B826u);
}
SH2_ENTRY void m_0krnl_0600B82A(sh2_ctx *c) {
    backref_nested(c, k0::F_0600B5D6, 0x0600B830u);
}
SH2_ENTRY void m_0krnl_0600B834(sh2_ctx *c) {
    backref_nested(c, k0::F_0600B60C, 0x0600B83Au);
}
SH2_ENTRY void m_0krnl_0600B83E(sh2_ctx *c) {
    backref_nested(c, k0::F_0600B646, 0x0600B844u);
}
SH2_ENTRY void m_0krnl_0600B848(sh2_ctx *c) {
    backref_nested(c, k0::F_0600B684, 0x0600B84Eu);
}
SH2_ENTRY void m_0krnl_0600B852(sh2_ctx *c) {
    backref_nested(c, k0::F_0600B6C6, 0x0600B858u);
}
SH2_ENTRY void m_0krnl_0600B85C(sh2_ctx *c) {
    backref_nested(c, k0::F_0600B70C, 0x0600B862u);
}

const uint32_t lz_backref_addr[17] = {0,           0,           0x0600B4A4u, 0x0600B4B6u, 0x0600B4CCu,
                                      0x0600B4E6u, 0x0600B504u, 0x0600B526u, 0x0600B54Cu, 0x0600B576u,
                                      0x0600B5A4u, 0x0600B5D6u, 0x0600B60Cu, 0x0600B646u, 0x0600B684u,
                                      0x0600B6C6u, 0x0600B70Cu};
const sh2_fn lz_backref_fn[17] = {nullptr,          nullptr,          m_0krnl_0600B4A4, m_0krnl_0600B4B6,
                                  m_0krnl_0600B4CC, m_0krnl_0600B4E6, m_0krnl_0600B504, m_0krnl_0600B526,
                                  m_0krnl_0600B54C, m_0krnl_0600B576, m_0krnl_0600B5A4, m_0krnl_0600B5D6,
                                  m_0krnl_0600B60C, m_0krnl_0600B646, m_0krnl_0600B684, m_0krnl_0600B6C6,
                                  m_0krnl_0600B70C};
