// The second stage kind's check that no routine of the kind reaches; its input handlers, its per-frame
// recognisers and the check sequencer that runs them are held bodies
// (guest/common/stage_held_st013_kind2_checks.cpp, stage_held_st013_kind2_frame.cpp).
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 0609D5B8: R0 = 0 (no routine of the kind reaches it).
SH2_SAME(0x0609D5B8, m_0krnl_06016810)
