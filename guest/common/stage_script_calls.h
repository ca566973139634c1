// The GAME.BIN calls that the stages' event scripts and scene commands make on their actor and for their
// messages, written once. Each is the guest's own call: R4 set, the call, the routine's return point.
#pragma once
#include <stdint.h>

#include "runtime/sh2_unit.h"

namespace stgcall {
constexpr uint32_t F_060627F0 = 0x060627F0u;  // GAME.BIN: stop actor R4 (velocities, accelerations, stance)
constexpr uint32_t F_06064B84 = 0x06064B84u;  // GAME.BIN: queue message R4
constexpr uint32_t F_0606C5F0 = 0x0606C5F0u;  // GAME.BIN: reset the action fields of actor R4
}  // namespace stgcall

// Message `m` queued (R4 = m).
#define GMESSAGE(c, m, ret) GCALL_ARGS((c), stgcall::F_06064B84, (ret), (uint32_t)(m))
// The actor in R14 stopped, or its action fields reset (R4 = R14).
#define GACTOR_STOP(c, ret)  GCALL_ARGS((c), stgcall::F_060627F0, (ret), (c)->r[14])
#define GACTOR_RESET(c, ret) GCALL_ARGS((c), stgcall::F_0606C5F0, (ret), (c)->r[14])
