// Kind A's move choosers that make the companion (its run looked for from task record 11, where the
// shared copies start at 176), and the CPU controllers of kinds A and B: the shared controller routine
// (guest/common/eng_fighter_fronts.cpp) with VS.BIN's copies of the routine taken to TVS.BIN's addresses
// by the map.
#include "guest/common/eng.h"
#include "guest/common/eng_fighter_front.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void eng_kind6_ground_from(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_kind6_commands_from(sh2_ctx *, const sh2_reloc *, uint32_t, uint32_t);

namespace {

constexpr uint32_t FIRST_RECORD = 11;  // kind A's runs are looked for from task record 11 on

// VS.BIN's copies of the controller: the decision routine and the return points of the calls.
const ffront::copy FRONT_0608E21A{vs::F_0608E32C, 0x0608E282u, 0x0608E2C8u, 0x0608E2D0u,
                                  0x0608E2E4u,    0x0608E2ECu, 0x0608E2FAu, {}};
const ffront::copy FRONT_06091AB6{vs::F_06091BC8, 0x06091B1Eu, 0x06091B64u, 0x06091B6Cu,
                                  0x06091B80u,    0x06091B88u, 0x06091B96u, {}};

}  // namespace

// 0608DCF4: kind A's ground-move chooser for fighter R4 (check flag 0x02).
SH2_ENTRY void tvs_0608DCF4(sh2_ctx *c) {
    eng_kind6_ground_from(c, &tvs_reloc, FIRST_RECORD);
}
// 0608DFDE: kind A's command-move chooser for fighter R4 (check flag 0x04).
SH2_ENTRY void tvs_0608DFDE(sh2_ctx *c) {
    eng_kind6_commands_from(c, &tvs_reloc, vs::F_0608DC06, FIRST_RECORD);
}

// 0608E5F2: kind A's controller task R4, entered at its head.
SH2_ENTRY void tvs_0608E5F2(sh2_ctx *c) {
    eng_fighter_front(c, &tvs_reloc, FRONT_0608E21A, 0x0608E21Au);
}
// 06091E8E: kind B's controller task R4, entered at its head.
SH2_ENTRY void tvs_06091E8E(sh2_ctx *c) {
    eng_fighter_front(c, &tvs_reloc, FRONT_06091AB6, vs::F_06091AB6);
}
