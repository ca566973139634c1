// Kind E's computer control: the push of R14 that opens the distance keeping step, a shared plain body.
// 0609B102 .. 0609B138 (the task), 0609B342 .. 0609B48E (the ground decision) and 0609B4BE, 0609B4C2 ..
// 0609B6A8 (the distance keeping step) are written once in guest/common/stage_held_kind_e_control.cpp.
#include "runtime/sh2_unit.h"

// 0609B4C0 pushes R14 and continues in the airborne control at 0609B4C2.
SH2_SAME(0x0609B4C0, stage_0609B4C0)
