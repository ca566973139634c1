// The input-sequence recogniser: one frame of a command_slot of an actor against a command_table of
// timed pad conditions.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

namespace {

bool condition_passes(uint32_t a, uint32_t code, uint32_t mask) {
    const uint32_t held = rd16(a + act::HELD), pressed = rd16(a + act::PRESSED),
                   changed = rd16(a + act::CHANGED);
    mask &= 0xFFFFu;
    switch (code) {
    case 0: return (held & mask) == mask;
    case 1: return (pressed & mask) == mask;
    case 2: return (changed & mask) == mask;
    case 3: return (held & 0xF0u) == (mask & 0xF0u);
    case 4: return (pressed & 0xF0u) == (mask & 0xF0u);
    case 5: return (changed & 0xF0u) == (mask & 0xF0u);
    case 64: return (held & 0x0002u) && (pressed & 0x0001u);
    case 255: return (held & mask) == 0;
    default: return false;
    }
}

}  // namespace

// 0606925C: advances command slot R6 (low byte) of actor R4 by one frame against the table R5: the
// step's condition on the pad words, then completion at a window of 0 or the time-out.
SH2_ENTRY void game_0606925C(sh2_ctx *c) {
    c->r[6] = c->r[4] + act::COMMANDS + 4 * (c->r[6] & 0xFFu);
    c->r[0] = rd8(c->r[6]);
    c->r[1] = rds16(c->r[5] + 2 * c->r[0] + 2);
    c->r[2] = rds16(c->r[5] + 2 * c->r[0] + 4);
    wr8(c->r[6] + 1, rd8(c->r[6] + 1) + 1);
    if (condition_passes(c->r[4], c->r[1] & 0xFFFFu, c->r[2])) {
        wr8(c->r[6], c->r[0] + 3);
        wr8(c->r[6] + 1, 0);
    }
    c->r[0] = rd8(c->r[6]);
    c->r[3] = rds16(c->r[5] + 2 * c->r[0]);
    if (c->r[3] == 0) {
        wr8(c->r[6], 0);
        wr8(c->r[6] + 1, 0);
        wr8(c->r[6] + 2, 1);
    } else if ((int32_t)rd8(c->r[6] + 1) > (int32_t)c->r[3]) {
        wr8(c->r[6], 0);
        wr8(c->r[6] + 1, 0);
        wr8(c->r[6] + 2, 0);
    }
    RTS(c);
}
