// Fighter kind B's framework: its set-up, motion mode 28 and its special check's R0 = 0 tail. Modes 26,
// 27 and 29 are routines of other kinds; the action setters, the command recognisers, the air attack
// check, the dispatch with the walking idle special, the motion step with the effect of action 12 and the
// reaction step are held bodies (guest/common/stage_held_kind_cd_setters.cpp, stage_held_kind_cd_checks.cpp,
// stage_held_kind_cd_frame.cpp).
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A028C, st011_0609AF40)
SH2_SAME(0x060A02CA, st021_0609F184)
// 060A0334: motion mode 28, written once with the overlays that hold the same code.
SH2_SAME(0x060A0334, st021_0609F1BA)
SH2_SAME(0x060A0396, st011_0609B04C)
// 060A079A: R0 = 0.
SH2_SAME(0x060A079A, m_0krnl_06016810)

// 060A008C: the set-up of a new actor: the kind's parameter block and scale 1.0 (written once with the
// overlays that hold the same code).
SH2_SAME(0x060A008C, st021_060A008C)
