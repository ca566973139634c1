// Kind A's input step (GAME.BIN's standard command recognisers, then the kind's slots 16 and 17), its
// check of flag 0x01 (the depth-plane change, the button actions 40, 42 and 44, the jump, the turns, the
// posture changes, walking and standing, each by a jump into GAME.BIN's setter with R14 popped), and the
// two last steps of the other character's attack decision (its action setters are held from
// guest/common). The return points of the calls are chosen inside the routines unless the listing gives
// them.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st101_0609B0E4(sh2_ctx *c);  // R14 popped, action 44 when R7 is set, else 40 (stage_st101.cpp)

namespace {

constexpr uint32_t SLOT16_TABLE = 0x06092F4Au, SLOT17_TABLE = 0x06092F68u;  // GAME.BIN's command tables
const sh2_saves &S = st251::SAVES_0609C14A;

// R14 popped, then the setter by a jump with R4 = the actor.
void to_setter(sh2_ctx *c, uint32_t setter) {
    c->r[14] = pop(c);
    GJUMP(c, setter);
}

}  // namespace

// 0609D1CC: the input step of actor R4; 0609D1E8: the last recogniser's jump (R4 = the actor, R5 = its
// table, R6 = 17, R14 pushed, PR popped already).
SH2_INNER(st251_kind_a_input, st251::F_0609D1CC, st251::F_0609D1E8)
void st251_kind_a_input(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    if (entry == st251::F_0609D1E8) goto last;
    push_saves(c, S);
    r[14] = r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609D1D6u, r[14]);
    GCALL_ARGS(c, game::F_0606925C, 0x0609D1E0u, r[14], SLOT16_TABLE, 16u);
    r[5] = SLOT17_TABLE, r[4] = r[14];
    c->pr = pop(c);
    r[6] = 17;
last:
    r[14] = pop(c);
    GJUMP(c, game::F_0606925C);
}

// 0609D1EE: the check of flag 0x01 of actor R4 (P = the held word, A = the action, F = the facing, M =
// the posture): the caller's R14 pushed throughout, popped before each setter.
SH2_ENTRY void st251_0609D1EE(sh2_ctx *c) {
    uint32_t *r = c->r;
    const uint32_t a = r[4];
    push(c, r[14]);
    r[5] = rd16(a + act::HELD);
    if (r[5] & 0xA800u) return to_setter(c, game::F_0606C25C);
    r[6] = r[5] & 0x10u, r[7] = r[5] & 0x20u;
    if (r[5] & 0x0002u) {
        if (r[6]) return to_setter(c, game::F_0606AE20);
        return st101_0609B0E4(c);
    }
    r[14] = rd8(a + act::ACTION);
    if (r[14] != 25 && (r[5] & 0x10u)) return to_setter(c, game::F_0606AB4E);
    r[6] = (uint32_t)(int32_t)rds8(a + act::FACING);
    const int32_t m = rds8(a + act::CROUCH);
    if (r[14] != 17) {
        if (m == 0) {
            if (r[6] == 0 && (r[5] & 0x40u)) {
                wr8(a + act::FACING, 1);
                return to_setter(c, game::F_0606AAAC);
            }
            if (r[6] == 1 && (r[5] & 0x80u)) {
                wr8(a + act::FACING, 0);
                return to_setter(c, game::F_0606AAAC);
            }
        }
        if (r[14] == 19) goto low;
    }
    if (m == 1) {
        if (r[6] == 0 && (r[5] & 0x40u)) {
            wr8(a + act::FACING, 1);
            return to_setter(c, game::F_0606AAF4);
        }
        if (r[6] == 1 && (r[5] & 0x80u)) {
            wr8(a + act::FACING, 0);
            return to_setter(c, game::F_0606AAF4);
        }
    }
    if (r[14] == 20) goto rise;
low:
    if (m == 0) {
        c->t = r[7] == 0;
        GJUMP(c, st251::F_0609D2FA);
    }
    if (r[14] == 21) goto stop;
rise:
    if (m == 1 && r[7] == 0) return to_setter(c, game::F_0606AA84);
    if ((r[14] == 16 || r[14] == 1) && m == 0) {
        const uint32_t d = r[5] & 0xF0u;
        if ((r[6] == 0 && d == 0x80u) || (r[6] == 1 && d == 0x40u)) return to_setter(c, game::F_0606AB1C);
    }
stop:
    if (r[14] == 22 && (r[5] & 0xF0u) == 0) return to_setter(c, game::F_0606AA00);
    r[14] = pop(c);
    RTS(c);
}

// 0609BFF4 and 0609C058: the attack decision's last steps in its frame (R14 to R8, PR, two words below;
// R11 = the turn routine, R13 = the opponent, R14 = the actor): 0609C058 first presses 4 with nothing
// held; then the turn toward the opponent and the decision's frame dropped.
SH2_INNER(st251_decision_turn, st251::F_0609BFF4, 0x0609C058u)
void st251_decision_turn(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    if (entry == 0x0609C058u) {
        wr16(r[14] + act::HELD, 0);
        wr16(r[14] + act::PRESSED, 4);
    }
    GCALL_ARGS(c, r[11], 0x0609C11Eu, r[14], r[13]);
    r[15] += 8;
    pop_saves(c, st251::SAVES_0609BE32);
    RTS(c);
}
