// The entries inside the blocks of the eight character types that hold nothing but a return: one plain
// return, and six that return R0 = 0.
#include "runtime/sh2_unit.h"

SH2_SAME(0x060ABD98, m_0krnl_0600440E)
SH2_SAME(0x060ACC60, demo_060627D6)
SH2_SAME(0x060ADC48, demo_060627D6)
SH2_SAME(0x060AF36E, demo_060627D6)
SH2_SAME(0x060B53D4, demo_060627D6)
SH2_SAME(0x060B63C8, demo_060627D6)
SH2_SAME(0x060B7544, demo_060627D6)
