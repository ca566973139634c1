// The small routines around the fighters' display task that VS.BIN reaches only through its data: the
// display-word leaf at three entries, and the entries that only return (or return 0).
#include "runtime/sh2_unit.h"

SH2_SAME(0x0607F9C6, m_0krnl_0600440E)
SH2_SAME(0x0607F9DC, m_0krnl_0600440E)
SH2_SAME(0x0607F9E0, m_0krnl_0600440E)
SH2_SAME(0x0607F9E4, m_0krnl_0600440E)
SH2_SAME(0x0607F9FA, m_0krnl_0600440E)
SH2_SAME(0x0607FB6A, m_0krnl_0600440E)
SH2_SAME(0x0607FB6E, m_0krnl_0600440E)
SH2_SAME(0x0607FB72, m_0krnl_0600440E)
SH2_SAME(0x060817F6, demo_060627D6)

// 0607F9B4: the display words of record R4: +160 |= 0x1800, then +162 = the new +160.
SH2_ENTRY void vs_0607F9B4(sh2_ctx *c) {
    const uint32_t word = rd16(c->r[4] + 160) | 0x1800u;
    wr16(c->r[4] + 160, word);
    wr16(c->r[4] + 162, word);
    RTS(c);
}
SH2_SAME(0x0607F9CA, vs_0607F9B4)
SH2_SAME(0x0607F9E8, vs_0607F9B4)
