// The computer control's attack decision: after a success roll, and only on nearly the same depth
// line as the nearest opponent, a pair of pad words (held, newly pressed) by the distances, by whether
// each stands on its floor and by one or two random draws; then GAME.BIN's turn toward the opponent.
//
// Registers: R14 = the actor, R13 = the opponent, R12 = dx, R10 = dy, R8 = 1, R9 = 4, R11 = the turn
// routine; [R15] = the direction toward the opponent with the low bit, [R15+4] = the direction.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

namespace {

void leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st052::SAVES_0609C528);
    RTS(c);
}

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

// The pair written, then the turn.
void write_pair(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, c->r[11], 0x0609C7E8u, c->r[14], c->r[13]);
    leave(c);
}

// The rules by height (step 7).
void by_height(sh2_ctx *c) {
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[10];
    const uint32_t a = c->r[14], o = c->r[13];
    if (on_floor(a) && in_air(o)) {
        if (dx < 0x200000 && dy < 0x600000) return write_pair(c, rd32(c->r[15]), 1);
        if (c->r[12] < 0x400000u && dy < 0x800000) return write_pair(c, 0, 4);
        if (dx < 0x600000 && dy > 0x600000) return write_pair(c, 0x20, 4);
    }
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(o + act::HEIGHT)) {
        if (dx < 0x300000 && dy < 0x500000) return write_pair(c, 0x20, 1);
        if (dx < 0x600000 && dy < 0x600000) return write_pair(c, 0x20, 4);
    }
    if (in_air(a) && in_air(o) && (int32_t)rd32(o + act::HEIGHT) < (int32_t)rd32(a + act::HEIGHT)) {
        if (dx < 0x300000 && dy < 0x500000) return write_pair(c, 0, 1);
        if (dx < 0x600000 && dy < 0x600000) return write_pair(c, 0, 4);
    }
    leave(c);
}

// The ladder of a random bit of 1, T = (dx >= 0x200000).
void ladder_1(sh2_ctx *c) {
    if (!c->t) return write_pair(c, 0, 1);
    if ((int32_t)c->r[12] < 0x300000) return write_pair(c, 0, 4);
    if (c->r[12] < 0x400000u) return write_pair(c, rd32(c->r[15] + 4), 1);
    if (c->r[12] < 0x500000u) return write_pair(c, rd32(c->r[15] + 4), 4);
    by_height(c);
}

}  // namespace

// 0609C528: the attack decision, R4 = the control record.
SH2_ENTRY void st052_0609C528(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609C528);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609C544u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x0609C55Au);
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, k0::F_0601BBBC, 0x0609C566u);
    c->r[10] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x0609C572u);
    if ((int32_t)c->r[0] > 0x100000) return leave(c);
    c->r[8] = 1;
    c->r[9] = 4;
    c->r[11] = game::F_0606EEFE;
    c->r[1] = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
    wr32(c->r[15] + 4, c->r[1]);
    wr32(c->r[15] + 0, c->r[1] | 0x20u);
    if (!on_floor(c->r[14]) || !on_floor(c->r[13])) return by_height(c);
    if ((int32_t)c->r[12] > 0x800000 && c->r[12] < 0xA00000u) {
        GCALL(c, k0::F_06012336, 0x0609C5F6u);
        if ((c->r[0] & 0xFu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) | 0x10u);
            return leave(c);
        }
    }
    GCALL(c, k0::F_06012336, 0x0609C61Cu);
    if (c->r[0] & 1) {
        c->t = (int32_t)c->r[12] >= 0x200000;
        return ladder_1(c);
    }
    if ((int32_t)c->r[12] < 0x200000) return write_pair(c, 0x20, 1);
    if (c->r[12] < 0x300000u) return write_pair(c, rd32(c->r[15]), 1);
    if (c->r[12] < 0x400000u) return write_pair(c, 0x20, 4);
    if (c->r[12] < 0x500000u) return write_pair(c, rd32(c->r[15]), 4);
    by_height(c);
}
// 0609C624: the ladder of a random bit of 1, T = (dx >= 0x200000).
SH2_ENTRY void st052_0609C624(sh2_ctx *c) {
    ladder_1(c);
}
