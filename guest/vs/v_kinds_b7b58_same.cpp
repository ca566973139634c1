// Entries of the eight character types of blocks 060B7B58..060C3E48 that hold the code of a routine
// elsewhere at their own address.
#include "guest/vs/module.h"
#include "runtime/sh2_unit.h"

// The motion modes 26-29 of types 82E0 and 84A0 (type B5C40's and B6E08's), the basic movement of types
// 82E0, 89E0, 8760 and 8BE0, type 8360's reaction step, and the entries that only return R0 = 0.
SH2_SAME(0x060B8038, vs_060B5E8C)
SH2_SAME(0x060B8076, vs_060B5F00)
SH2_SAME(0x060B80E0, vs_060B70B0)
SH2_SAME(0x060B8142, vs_060B5F98)
SH2_SAME(0x060B81A2, vs_0608132E)
SH2_SAME(0x060B8546, m_0krnl_06016810)
SH2_SAME(0x060B8D60, vs_060B5E8C)
SH2_SAME(0x060B8D9E, vs_060B5F00)
SH2_SAME(0x060B8DD4, vs_060B70B0)
SH2_SAME(0x060B8E68, vs_060B5F98)
SH2_SAME(0x060B91F0, m_0krnl_06016810)
SH2_SAME(0x060BA040, vs_060AC690)
SH2_SAME(0x060BA45A, m_0krnl_06016810)
SH2_SAME(0x060BC392, m_0krnl_06016810)
SH2_SAME(0x060BC418, m_0krnl_06016810)
SH2_SAME(0x060BC552, vs_060ADD08)
SH2_SAME(0x060BDA1E, vs_060B4E4A)
SH2_SAME(0x060BDDD8, m_0krnl_06016810)
SH2_SAME(0x060C0334, m_0krnl_06016810)
SH2_SAME(0x060C26C0, m_0krnl_06016810)
SH2_SAME(0x060C366A, vs_060B4E4A)

// Type 8CE0's motion modes 26, 27, 29 and 30 are type 8460's code again (their only calls are tail
// calls of the engine, so nothing in them depends on where they lie).
SH2_SAME(0x060C0F1C, vs_060BEAC8)
SH2_SAME(0x060C0F88, vs_060BEB34)
SH2_SAME(0x060C122E, vs_060BEDDA)
SH2_SAME(0x060C1266, vs_060BEE12)
