// Encoders for the SH-2 instructions the interpreter tests write into guest RAM.
#pragma once
#include <stdint.h>

#include <initializer_list>

#include "runtime/sh2_mem.h"

namespace sh2asm {

constexpr uint16_t NOP = 0x0009, RTS = 0x000B, RTE = 0x002B, SLEEP = 0x001B;
constexpr uint16_t CLRT = 0x0008, SETT = 0x0018, CLRMAC = 0x0028, DIV0U = 0x0019;

constexpr uint16_t nm(uint16_t base, int n, int m) { return (uint16_t)(base | n << 8 | m << 4); }
constexpr uint16_t mov_i(int imm, int n) { return (uint16_t)(0xE000 | n << 8 | (imm & 0xFF)); }
constexpr uint16_t add_i(int imm, int n) { return (uint16_t)(0x7000 | n << 8 | (imm & 0xFF)); }
constexpr uint16_t mov(int m, int n) { return nm(0x6003, n, m); }
constexpr uint16_t movl_st(int m, int n) { return nm(0x2002, n, m); }  // mov.l Rm,@Rn
constexpr uint16_t movl_ld(int m, int n) { return nm(0x6002, n, m); }  // mov.l @Rm,Rn
constexpr uint16_t jmp(int m) { return (uint16_t)(0x402B | m << 8); }
constexpr uint16_t jsr(int m) { return (uint16_t)(0x400B | m << 8); }
constexpr uint16_t braf(int m) { return (uint16_t)(0x0023 | m << 8); }
constexpr uint16_t bsrf(int m) { return (uint16_t)(0x0003 | m << 8); }
constexpr uint16_t lds_pr(int m) { return (uint16_t)(0x402A | m << 8); }
constexpr uint16_t sts_pr(int n) { return (uint16_t)(0x002A | n << 8); }
constexpr uint16_t stsl_pr(int n) { return (uint16_t)(0x4022 | n << 8); }  // sts.l pr,@-Rn
constexpr uint16_t ldsl_pr(int m) { return (uint16_t)(0x4026 | m << 8); }  // lds.l @Rm+,pr
constexpr uint16_t ldc_sr(int m) { return (uint16_t)(0x400E | m << 8); }
constexpr uint16_t stc_sr(int n) { return (uint16_t)(0x0002 | n << 8); }
constexpr uint16_t trapa(int imm) { return (uint16_t)(0xC300 | (imm & 0xFF)); }
constexpr uint16_t mova(int d) { return (uint16_t)(0xC700 | (d & 0xFF)); }
constexpr uint16_t movl_pc(int d, int n) { return (uint16_t)(0xD000 | n << 8 | (d & 0xFF)); }
constexpr uint16_t movw_pc(int d, int n) { return (uint16_t)(0x9000 | n << 8 | (d & 0xFF)); }

// PC-relative branches from address `at` to address `to` (to = at + 4 + disp * 2).
constexpr int disp(uint32_t at, uint32_t to) { return (int)(to - at - 4) / 2; }
constexpr uint16_t bra(uint32_t at, uint32_t to) { return (uint16_t)(0xA000 | (disp(at, to) & 0xFFF)); }
constexpr uint16_t bsr(uint32_t at, uint32_t to) { return (uint16_t)(0xB000 | (disp(at, to) & 0xFFF)); }
constexpr uint16_t bt(uint32_t at, uint32_t to) { return (uint16_t)(0x8900 | (disp(at, to) & 0xFF)); }
constexpr uint16_t bf(uint32_t at, uint32_t to) { return (uint16_t)(0x8B00 | (disp(at, to) & 0xFF)); }
constexpr uint16_t bts(uint32_t at, uint32_t to) { return (uint16_t)(0x8D00 | (disp(at, to) & 0xFF)); }
constexpr uint16_t bfs(uint32_t at, uint32_t to) { return (uint16_t)(0x8F00 | (disp(at, to) & 0xFF)); }

// Writes big-endian instruction words into work RAM from address a on; returns the address after them.
inline uint32_t put(uint32_t a, std::initializer_list<uint16_t> words) {
    for (uint16_t w : words) {
        sh2_bus_wr16(a, w);
        a += 2;
    }
    return a;
}

}  // namespace sh2asm
