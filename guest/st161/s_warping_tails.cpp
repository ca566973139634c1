// The warping fighter's entries inside its held setters that the model is not entered at and that
// make only their last stores.
#include "runtime/sh2_unit.h"

// 0609B138: the end of the action-177 setter (the longs R3 at R14 + R0 and R4 at R14 + R0 + 72, R14
// and PR popped), the same code as other stages' copies, held in guest/common.
SH2_SAME(0x0609B138, st161_0609B138)

// 0609B92A: the attack check's exit with no move (R0 = 0, its word dropped, PR, R11, R12, R13 and R14
// popped), held in guest/common.
SH2_SAME(0x0609B92A, st161_0609B92A)

// 0609BBBA: the flying-dash command check's exit with no move (R0 = 0, its word dropped, PR, R12, R13
// and R14 popped), the same code as other stages' copies, held in guest/common.
SH2_SAME(0x0609BBBA, st161_0609BBBA)
