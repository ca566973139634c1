// The third actor kind's action setters are VS.BIN's kind 1424's, held through the module's map
// (guest/common/eng_kind1424_starters.cpp). Here: the two starter ends that other modules run at their
// own addresses. The action 225 setter past its push of R14 (060A0B34) lies inside the held setter
// between two of its entries and has no row: the guest runs it in the interpreter.
#include "guest/common/eng.h"
#include "guest/st112/module.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A0828, vs_060A148C)  // the carried speed, PR and R14 popped (guest/common/leaf.cpp)
SH2_SAME(0x060A0AC0, vs_060A1724)  // the stance byte, PR and R14 popped (guest/common/leaf.cpp)
