// Entries of the walker kinds 060CED54 and 060CF474 that hold nothing but R0 = 0 and a return.
#include "runtime/sh2_unit.h"

SH2_SAME(0x060CEF58, m_0krnl_06016810)
SH2_SAME(0x060CF778, demo_060627D6)
