// Fighter kind 060AB744's computer player: the controller task 060AD270 (run by the kernel's task runner
// with the controller record in R4) and its move routine 060AD3A0. They make the same decisions, step for
// step, as fighter kind 060AD7DC's pair (guest/tvs/t_kind_ad7dc_cpu.cpp), whose code they run from their own
// call sites: the task's six calls return 0x1E bytes further into their routine than that copy's, the move
// routine's calls at the same distances from its start.
#include "guest/tvs/cpu_pair.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

// 060AD270: the controller task (state 0 stands the fighter, 16 runs the opponent countdown, the pad
// input, the nearest opponent, the move routine and the guard reaction, 48 and 49 free the record).
SH2_ENTRY void tvs_060AD270(sh2_ctx *c) {
    static constexpr tvs_cpu_task K{0x060AD2F8u, 0x060AD324u, 0x060AD32Au,    0x060AD33Cu,
                                    0x060AD342u, 0x060AD34Eu, tvs::F_060AD3A0};
    tvs_cpu_pair_task(c, K);
}
// 060AD3A0: the move routine (the hop, the presses and the marked sequences against the nearest
// opponent).
SH2_ENTRY void tvs_060AD3A0(sh2_ctx *c) {
    tvs_cpu_pair_move(c, tvs::F_060AD3A0);
}
