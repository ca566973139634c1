// The first stage kind's per-frame hooks (the input checks the check flags select, the motion step and
// the action step) are held through the module's map (guest/common/stage_held_kind_a_frame.cpp); here
// the routine ahead of them.
#include "runtime/sh2_unit.h"

// 0609DA46: R0 = 0 (no routine of the overlay reaches it).
SH2_SAME(0x0609DA46, m_0krnl_06016810)
