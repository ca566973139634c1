// Fighter kind A's per-frame hooks: the special check's R0 = 0 tail. Its check dispatch with the walking
// idle specials, its motion step and its reaction step are held bodies
// (guest/common/stage_held_kind_cd_frame.cpp) that stages holding the kind at a shift run too.
#include "runtime/sh2_unit.h"

// 0609F64C: R0 = 0.
SH2_SAME(0x0609F64C, m_0krnl_06016810)
