// The fifth kind's second object type, a fixed object: its per-frame routine (held at its start
// position, its defeat on a hit once beaten).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t START_X = 216;       // s32 the start X its set-up kept
constexpr uint32_t START_HEIGHT = 224;  // s32 the start height its set-up kept

}  // namespace

// 060A4E70: the per-frame routine, R4 = the actor.
SH2_ENTRY void st032_060A4E70(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr16(a + act::STUN_MAX, 9999);
    wr16(a + act::STUN, 9999);
    wr8(a + act::SAVED_SIDE, rd8(a + act::SIDE));
    if ((int32_t)rds16(a + act::POINTS) >= 0) {
        wr32(a + act::X, rd32(a + START_X));
        wr32(a + act::HEIGHT, rd32(a + START_HEIGHT));
    }
    if (rd8(a + act::REACTION) != 0 && (int32_t)rds16(a + act::POINTS) < 0) GJUMP(c, st032::F_060A496E);
    RTS(c);
}
