// The computer-player controller pair that TVS.BIN's fighter kinds 060AB744 and 060AD7DC share in
// shape (kinds 060AE650 and 060AFD50 run its controller task too) (guest/tvs/t_kind_ad7dc_cpu.cpp): the
// controller task (the kernel's task runner calls it with the controller record in R4) and its move routine,
// each run from an entry of its kind with that copy's call sites.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

// A copy of the controller task: the return points of its six calls (the fighter's reset, the random
// opponent, the countdown draw, the pad input, the nearest opponent, the move routine) and the move
// routine it calls.
struct tvs_cpu_task {
    uint32_t reset, pick, draw, input, nearest, moved, move;
};

// The controller task of copy k; GCALLs inside: call it as an entry's last statement.
void tvs_cpu_pair_task(sh2_ctx *c, const tvs_cpu_task &k);
// The move routine whose copy starts at `base` (every return point lies at the same distance from it in
// both copies); GCALLs inside: call it as an entry's last statement.
void tvs_cpu_pair_move(sh2_ctx *c, uint32_t base);
