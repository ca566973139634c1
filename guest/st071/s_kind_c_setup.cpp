// Kind C's set-up and its movement chooser, the code other stages hold at their own addresses (plain
// bodies of guest/common under ST071.BIN's names), and the shared end of its frames that push R14, R13
// and PR. Its setters, motion modes, frame steps, choosers and control are held bodies
// (guest/common/stage_held_st071_kind_c_*.cpp) at their own addresses.
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

// 0609CD68: the set-up of kind C: its parameter block and the scale 1.0.
SH2_SAME(0x0609CD68, st071_0609CD68)
// 0609D5C0: the shared end of the frames that push R14, R13 and PR: pops them and returns.
SH2_ENTRY void st071_0609D5C0(sh2_ctx *c) {
    pop_saves(c, st071::SAVES_0609D592);
    RTS(c);
}
// 0609D61C, 0609D6D2, 0609D718: the movement chooser, its crouched turn to facing 0 and its stance rules.
SH2_SAME(0x0609D61C, st071_0609D61C)
SH2_SAME(0x0609D6D2, st071_0609D6D2)
SH2_SAME(0x0609D718, st071_0609D718)
