// Encoders for the SH-2 instructions the interpreter tests write into guest RAM, all made from the
// instruction table (runtime/sh2_isa.h): ins("mov.l @r2+,r5") assembles one instruction written as
// the disassembler writes it; the branch helpers take addresses.
#pragma once
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <initializer_list>

#include "runtime/sh2_isa.h"
#include "runtime/sh2_mem.h"

namespace sh2asm {

constexpr uint16_t I(sh2_kind k, uint32_t n = 0, uint32_t m = 0, int32_t imm = 0) {
    return sh2_encode(k, n, m, imm);
}

constexpr uint16_t NOP = I(SH2_NOP), RTS = I(SH2_RTS), RTE = I(SH2_RTE), SLEEP = I(SH2_SLEEP);
constexpr uint16_t CLRT = I(SH2_CLRT), SETT = I(SH2_SETT), CLRMAC = I(SH2_CLRMAC), DIV0U = I(SH2_DIV0U);

constexpr uint16_t mov_i(int imm, int n) {
    return I(SH2_MOV_I, n, 0, imm);
}
constexpr uint16_t add_i(int imm, int n) {
    return I(SH2_ADD_I, n, 0, imm);
}
constexpr uint16_t mov(int m, int n) {
    return I(SH2_MOV, n, m);
}
constexpr uint16_t movl_st(int m, int n) {
    return I(SH2_MOVL_S, n, m);
}  // mov.l Rm,@Rn
constexpr uint16_t movl_ld(int m, int n) {
    return I(SH2_MOVL_L, n, m);
}  // mov.l @Rm,Rn
constexpr uint16_t jmp(int m) {
    return I(SH2_JMP, 0, m);
}
constexpr uint16_t jsr(int m) {
    return I(SH2_JSR, 0, m);
}
constexpr uint16_t braf(int m) {
    return I(SH2_BRAF, 0, m);
}
constexpr uint16_t bsrf(int m) {
    return I(SH2_BSRF, 0, m);
}
constexpr uint16_t lds_pr(int m) {
    return I(SH2_LDS_PR, 0, m);
}
constexpr uint16_t sts_pr(int n) {
    return I(SH2_STS_PR, n);
}
constexpr uint16_t stsl_pr(int n) {
    return I(SH2_STSL_PR, n);
}  // sts.l pr,@-Rn
constexpr uint16_t ldsl_pr(int m) {
    return I(SH2_LDSL_PR, 0, m);
}  // lds.l @Rm+,pr
constexpr uint16_t ldc_sr(int m) {
    return I(SH2_LDC_SR, 0, m);
}
constexpr uint16_t stc_sr(int n) {
    return I(SH2_STC_SR, n);
}
constexpr uint16_t trapa(int imm) {
    return I(SH2_TRAPA, 0, 0, imm);
}
constexpr uint16_t mova(int d) {
    return I(SH2_MOVA, 0, 0, d);
}
constexpr uint16_t movl_pc(int d, int n) {
    return I(SH2_MOVL_PC, n, 0, d);
}
constexpr uint16_t movw_pc(int d, int n) {
    return I(SH2_MOVW_PC, n, 0, d);
}

// PC-relative branches from address `at` to address `to` (to = at + 4 + disp * 2).
constexpr int disp(uint32_t at, uint32_t to) {
    return (int)(to - at - 4) / 2;
}
constexpr uint16_t bra(uint32_t at, uint32_t to) {
    return I(SH2_BRA, 0, 0, disp(at, to));
}
constexpr uint16_t bsr(uint32_t at, uint32_t to) {
    return I(SH2_BSR, 0, 0, disp(at, to));
}
constexpr uint16_t bt(uint32_t at, uint32_t to) {
    return I(SH2_BT, 0, 0, disp(at, to));
}
constexpr uint16_t bf(uint32_t at, uint32_t to) {
    return I(SH2_BF, 0, 0, disp(at, to));
}
constexpr uint16_t bts(uint32_t at, uint32_t to) {
    return I(SH2_BTS, 0, 0, disp(at, to));
}
constexpr uint16_t bfs(uint32_t at, uint32_t to) {
    return I(SH2_BFS, 0, 0, disp(at, to));
}

namespace detail {
// Reads a decimal or 0x hexadecimal number, perhaps negative; advances *s.
inline bool number(const char **s, long *v) {
    char *end;
    *v = strtol(*s, &end, 0);
    if (end == *s) return false;
    *s = end;
    return true;
}
// Matches one row's operand syntax against text; fills the fields.
inline bool match(const sh2_form &f, const char *t, uint32_t *n, uint32_t *m, long *imm) {
    for (const char *p = f.operands; *p;) {
        long v;
        if (p[0] == 'R' && (p[1] == 'n' || p[1] == 'm')) {
            if (*t++ != 'r' || !number(&t, &v) || v < 0 || v > 15) return false;
            *(p[1] == 'n' ? n : m) = (uint32_t)v;
            p += 2;
        } else if (p[0] == '#' && (p[1] == 'S' || p[1] == 'U')) {
            if (*t++ != '#' || !number(&t, &v)) return false;
            if (p[1] == 'S' ? (v < -128 || v > 127) : (v < 0 || v > 255)) return false;
            *imm = v;
            p += 2;
        } else if (p[0] == 'D' && (p[1] == '1' || p[1] == '2' || p[1] == '4')) {
            long scale = p[1] - '0';
            if (!number(&t, &v) || v < 0 || v % scale || v / scale >= (1L << f.imm_bits)) return false;
            *imm = v / scale;
            p += 2;
        } else if (p[0] == 'B' || p[0] == 'P') {
            return false;  // PC-relative forms: use the address helpers above
        } else if (*p++ != *t++) {
            return false;
        }
    }
    return *t == 0;
}
}  // namespace detail

// Assembles one instruction written as the disassembler writes it ("add #-1,r3", "mov.l @(8,r4),r1").
// Text that no row accepts ends the test program with a message: it is a fault in the test itself.
inline uint16_t ins(const char *text) {
    const char *sp = strchr(text, ' ');
    size_t len = sp ? (size_t)(sp - text) : strlen(text);
    const char *ops = sp ? sp + 1 : "";
    for (int k = 1; k < SH2_KIND_COUNT; ++k) {
        const sh2_form &f = sh2_forms[k];
        if (strlen(f.mnemonic) != len || strncmp(f.mnemonic, text, len)) continue;
        uint32_t n = 0, m = 0;
        long imm = 0;
        if (detail::match(f, ops, &n, &m, &imm)) return I((sh2_kind)k, n, m, (int32_t)imm);
    }
    fprintf(stderr, "sh2asm: no instruction form accepts \"%s\"\n", text);
    abort();
}

// Writes big-endian instruction words into work RAM from address a on; returns the address after them.
inline uint32_t put(uint32_t a, std::initializer_list<uint16_t> words) {
    for (uint16_t w : words) {
        sh2_bus_wr16(a, w);
        a += 2;
    }
    return a;
}

}  // namespace sh2asm
