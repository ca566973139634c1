// The CPU controller of kind 8778 as TVS.BIN holds it: the shared controller routine of the kinds that
// stand their fighter up (guest/common/eng_fighter_fronts.cpp) with VS.BIN's copy of the routine (its
// kind 83A0) taken to TVS.BIN's addresses by the map; and the end-of-task tail that lies between that
// controller and its decision routine.
#include "guest/common/eng.h"
#include "guest/common/eng_fighter_front.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// VS.BIN's copy of the controller: its decision routine and the return points of its calls.
const ffront::copy FRONT_0608A41A{vs::F_0608A52C, 0x0608A482u, 0x0608A4C8u, 0x0608A4D0u,
                                  0x0608A4E4u,    0x0608A4ECu, 0x0608A4FAu, {}};

}  // namespace

// 0608A7F2: kind 8778's controller task R4, entered at its head.
SH2_ENTRY void tvs_0608A7F2(sh2_ctx *c) {
    eng_fighter_front(c, &tvs_reloc, FRONT_0608A41A, vs::F_0608A41A);
}

// 0608A8E4: the end of a task whose record lies at R15 above a pushed PR, R12, R13 and R14
// (guest/common/leaf_task_end.cpp).
SH2_SAME(0x0608A8E4, tvs_0608A8E4)
