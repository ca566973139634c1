// The entries of the eight character types of blocks 060AB856..060B76B2 that hold the code of a routine
// elsewhere at their own address.
#include "guest/vs/module.h"
#include "runtime/sh2_unit.h"

// The entries that hold nothing but a return: one plain return, and six that return R0 = 0.
SH2_SAME(0x060ABD98, m_0krnl_0600440E)
SH2_SAME(0x060ACC60, demo_060627D6)
SH2_SAME(0x060ADC48, demo_060627D6)
SH2_SAME(0x060AF36E, demo_060627D6)
SH2_SAME(0x060B53D4, demo_060627D6)
SH2_SAME(0x060B63C8, demo_060627D6)
SH2_SAME(0x060B7544, demo_060627D6)

// Fighter type 8AA0's return-only piece: the pop of R11 to R14 and the jump through R3 that ends mode
// 17's rising effect (its plain return and R0 = 0 return are with the other types').
SH2_SAME(0x060ABAB6, vs_060A3678)

// Type B299C's check of bit 0: the common standing checks' code (no call of its own, so it runs as it
// stands at either address). Type AD404's R0 = 0 return is with the other types'.
SH2_SAME(0x060B372E, vs_06085EC6)

// Fighter type AF978's entries that hold the code of a shared routine at their own address: the leap of
// mode 28 and the hop of mode 31 (kind B's), and the standing check of bit 0 (the second kind's).
SH2_SAME(0x060B0220, vs_06082928)
SH2_SAME(0x060B0634, vs_06082D30)
SH2_SAME(0x060B189E, vs_06083F9A)

// Type B6E08's motion modes 26, 27 and 29 are byte copies of type B5C40's (leaves whose only addresses
// are the common starters they jump to, loaded from their own constants).
SH2_SAME(0x060B7008, vs_060B5E8C)
SH2_SAME(0x060B7046, vs_060B5F00)
SH2_SAME(0x060B7112, vs_060B5F98)
