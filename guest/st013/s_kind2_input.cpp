// The second stage kind's input: its recognisers, check routine and checks are held bodies
// (guest/common/stage_held_st013_kind2_steps.cpp); the one routine left here returns R0 = 0.
#include "runtime/sh2_unit.h"

void m_0krnl_06016810(sh2_ctx *c);

// 0609D5B8: R0 = 0 (no routine of the kind reaches it).
SH2_SAME(0x0609D5B8, m_0krnl_06016810)
