// LZ fills: a stream byte (counts 2 to 17), zero (1 to 16) or the output byte before the run (1 to
// 16, and 32 to 256 in steps of 16 through a chain of nested calls that each add 16 more copies with
// the continuation in R11). Every byte is its own 8-bit store, in ascending order.
#include "guest/m_0krnl/k_lz_bytes.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// The low byte of R0 at R7 + k for k < n; R7 += n.
static inline void store_r0(sh2_ctx *c, uint32_t n) {
    lz_store_bytes(c->r[7], c->r[0], n);
    c->r[7] += n;
}

// The fill byte from the stream (R6 advances by one whatever the count).
static void fill_byte(sh2_ctx *c, uint32_t n) {
    c->r[0] = rds8(c->r[6]);
    c->r[6] += 1;
    store_r0(c, n);
    RTS(c);
}

static void fill_zero(sh2_ctx *c, uint32_t n) {
    c->r[0] = 0;
    store_r0(c, n);
    RTS(c);
}

// The byte at R7 - 1, read once before the first store.
static void repeat_prev(sh2_ctx *c, uint32_t n) {
    c->r[0] = rds8(c->r[7] - 1);
    store_r0(c, n);
    RTS(c);
}

// A chain entry: the previous entry (16 fewer copies), then 16 more of R0 through R11.
static void repeat_chain(sh2_ctx *c, uint32_t callee, uint32_t ret) {
    push_saves(c, k0::SAVES_0600B80C);
    GCALL(c, callee, ret);
    pop_saves(c, k0::SAVES_0600B80C);
    GJUMP(c, c->r[11]);
}

SH2_ENTRY void m_0krnl_0600BBF0(sh2_ctx *c) {
    fill_byte(c, 2);
}
SH2_ENTRY void m_0krnl_0600BBFA(sh2_ctx *c) {
    fill_byte(c, 3);
}
SH2_ENTRY void m_0krnl_0600BC06(sh2_ctx *c) {
    fill_byte(c, 4);
}
SH2_ENTRY void m_0krnl_0600BC14(sh2_ctx *c) {
    fill_byte(c, 5);
}
SH2_ENTRY void m_0krnl_0600BC24(sh2_ctx *c) {
    fill_byte(c, 6);
}
SH2_ENTRY void m_0krnl_0600BC36(sh2_ctx *c) {
    fill_byte(c, 7);
}
SH2_ENTRY void m_0krnl_0600BC4A(sh2_ctx *c) {
    fill_byte(c, 8);
}
SH2_ENTRY void m_0krnl_0600BC60(sh2_ctx *c) {
    fill_byte(c, 9);
}
SH2_ENTRY void m_0krnl_0600BC78(sh2_ctx *c) {
    fill_byte(c, 10);
}
SH2_ENTRY void m_0krnl_0600BC92(sh2_ctx *c) {
    fill_byte(c, 11);
}
SH2_ENTRY void m_0krnl_0600BCAE(sh2_ctx *c) {
    fill_byte(c, 12);
}
SH2_ENTRY void m_0krnl_0600BCCC(sh2_ctx *c) {
    fill_byte(c, 13);
}
SH2_ENTRY void m_0krnl_0600BCEC(sh2_ctx *c) {
    fill_byte(c, 14);
}
SH2_ENTRY void m_0krnl_0600BD0E(sh2_ctx *c) {
    fill_byte(c, 15);
}
SH2_ENTRY void m_0krnl_0600BD32(sh2_ctx *c) {
    fill_byte(c, 16);
}
SH2_ENTRY void m_0krnl_0600BD58(sh2_ctx *c) {
    fill_byte(c, 17);
}

SH2_ENTRY void m_0krnl_0600BD82(sh2_ctx *c) {
    fill_zero(c, 1);
}
SH2_ENTRY void m_0krnl_0600BD8A(sh2_ctx *c) {
    fill_zero(c, 2);
}
SH2_ENTRY void m_0krnl_0600BD94(sh2_ctx *c) {
    fill_zero(c, 3);
}
SH2_ENTRY void m_0krnl_0600BDA0(sh2_ctx *c) {
    fill_zero(c, 4);
}
SH2_ENTRY void m_0krnl_0600BDAE(sh2_ctx *c) {
    fill_zero(c, 5);
}
SH2_ENTRY void m_0krnl_0600BDBE(sh2_ctx *c) {
    fill_zero(c, 6);
}
SH2_ENTRY void m_0krnl_0600BDD0(sh2_ctx *c) {
    fill_zero(c, 7);
}
SH2_ENTRY void m_0krnl_0600BDE4(sh2_ctx *c) {
    fill_zero(c, 8);
}
SH2_ENTRY void m_0krnl_0600BDFA(sh2_ctx *c) {
    fill_zero(c, 9);
}
SH2_ENTRY void m_0krnl_0600BE12(sh2_ctx *c) {
    fill_zero(c, 10);
}
SH2_ENTRY void m_0krnl_0600BE2C(sh2_ctx *c) {
    fill_zero(c, 11);
}
SH2_ENTRY void m_0krnl_0600BE48(sh2_ctx *c) {
    fill_zero(c, 12);
}
SH2_ENTRY void m_0krnl_0600BE66(sh2_ctx *c) {
    fill_zero(c, 13);
}
SH2_ENTRY void m_0krnl_0600BE86(sh2_ctx *c) {
    fill_zero(c, 14);
}
SH2_ENTRY void m_0krnl_0600BEA8(sh2_ctx *c) {
    fill_zero(c, 15);
}
SH2_ENTRY void m_0krnl_0600BECC(sh2_ctx *c) {
    fill_zero(c, 16);
}

SH2_ENTRY void m_0krnl_0600BEF2(sh2_ctx *c) {
    repeat_prev(c, 1);
}
SH2_ENTRY void m_0krnl_0600BEFC(sh2_ctx *c) {
    repeat_prev(c, 2);
}
SH2_ENTRY void m_0krnl_0600BF08(sh2_ctx *c) {
    repeat_prev(c, 3);
}
SH2_ENTRY void m_0krnl_0600BF16(sh2_ctx *c) {
    repeat_prev(c, 4);
}
SH2_ENTRY void m_0krnl_0600BF26(sh2_ctx *c) {
    repeat_prev(c, 5);
}
SH2_ENTRY void m_0krnl_0600BF38(sh2_ctx *c) {
    repeat_prev(c, 6);
}
SH2_ENTRY void m_0krnl_0600BF4C(sh2_ctx *c) {
    repeat_prev(c, 7);
}
SH2_ENTRY void m_0krnl_0600BF62(sh2_ctx *c) {
    repeat_prev(c, 8);
}
SH2_ENTRY void m_0krnl_0600BF7A(sh2_ctx *c) {
    repeat_prev(c, 9);
}
SH2_ENTRY void m_0krnl_0600BF94(sh2_ctx *c) {
    repeat_prev(c, 10);
}
SH2_ENTRY void m_0krnl_0600BFB0(sh2_ctx *c) {
    repeat_prev(c, 11);
}
SH2_ENTRY void m_0krnl_0600BFCE(sh2_ctx *c) {
    repeat_prev(c, 12);
}
SH2_ENTRY void m_0krnl_0600BFEE(sh2_ctx *c) {
    repeat_prev(c, 13);
}
SH2_ENTRY void m_0krnl_0600C010(sh2_ctx *c) {
    repeat_prev(c, 14);
}
SH2_ENTRY void m_0krnl_0600C034(sh2_ctx *c) {
    repeat_prev(c, 15);
}

// 0600C05A / 0600C05E: one routine. The repeat of 16 takes R0 = the byte at R7 - 1 and runs on into
// the continuation (the address R11 holds), which stores the low byte of R0 16 times.
static void repeat16(sh2_ctx *c, bool take_prev) {
    if (take_prev) c->r[0] = rds8(c->r[7] - 1);
    store_r0(c, 16);
    RTS(c);
}
SH2_ENTRY void m_0krnl_0600C05A(sh2_ctx *c) {
    repeat16(c, true);
}
SH2_ENTRY void m_0krnl_0600C05E(sh2_ctx *c) {
    repeat16(c, false);
}

// The repeat chain, 32 to 256 copies: each entry nests one call more (4 bytes of stack each).
SH2_ENTRY void m_0krnl_0600C082(sh2_ctx *c) {
    repeat_chain(c, k0::F_0600C05A, 0x0600C088u);
}  // 32
SH2_ENTRY void m_0krnl_0600C08C(sh2_ctx *c) {
    repeat_chain(c, k0::F_0600C082, 0x0600C092u);
}  // 48
SH2_ENTRY void m_0krnl_0600C096(sh2_ctx *c) {
    repeat_chain(c, k0::F_0600C08C, 0x0600C09Cu);
}  // 64
SH2_ENTRY void m_0krnl_0600C0A0(sh2_ctx *c) {
    repeat_chain(c, k0::F_0600C096, 0x0600C0A6u);
}  // 80
SH2_ENTRY void m_0krnl_0600C0AA(sh2_ctx *c) {
    repeat_chain(c, k0::F_0600C0A0, 0x0600C0B0u);
}  // 96
SH2_ENTRY void m_0krnl_0600C0B4(sh2_ctx *c) {
    repeat_chain(c, k0::F_0600C0AA, 0x0600C0BAu);
}  // 112
SH2_ENTRY void m_0krnl_0600C0BE(sh2_ctx *c) {
    repeat_chain(c, k0::F_0600C0B4, 0x0600C0C4u);
}  // 128
SH2_ENTRY void m_0krnl_0600C0C8(sh2_ctx *c) {
    repeat_chain(c, k0::F_0600C0BE, 0x0600C0CEu);
}  // 144
SH2_ENTRY void m_0krnl_0600C0D2(sh2_ctx *c) {
    repeat_chain(c, k0::F_0600C0C8, 0x0600C0D8u);
}  // 160
SH2_ENTRY void m_0krnl_0600C0DC(sh2_ctx *c) {
    repeat_chain(c, k0::F_0600C0D2, 0x0600C0E2u);
}  // 176
SH2_ENTRY void m_0krnl_0600C0E6(sh2_ctx *c) {
    repeat_chain(c, k0::F_0600C0DC, 0x0600C0ECu);
}  // 192
SH2_ENTRY void m_0krnl_0600C0F0(sh2_ctx *c) {
    repeat_chain(c, k0::F_0600C0E6, 0x0600C0F6u);
}  // 208
SH2_ENTRY void m_0krnl_0600C0FA(sh2_ctx *c) {
    repeat_chain(c, k0::F_0600C0F0, 0x0600C100u);
}  // 224
SH2_ENTRY void m_0krnl_0600C104(sh2_ctx *c) {
    repeat_chain(c, k0::F_0600C0FA, 0x0600C10Au);
}  // 240
SH2_ENTRY void m_0krnl_0600C10E(sh2_ctx *c) {
    repeat_chain(c, k0::F_0600C104, 0x0600C114u);
}  // 256
