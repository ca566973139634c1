// The fighter kind of case 626: its pad movement, the held pad word turned into one of GAME.BIN's basic
// actions (or the stage's depth-line change) by the first rule that applies, started by a tail jump.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DEPTH_BITS = 0xA800u;  // any of them: the depth-line change
constexpr uint32_t GUARD = 0x0002u, UP = 0x0010u, DOWN = 0x0020u;
constexpr uint32_t DIR_1 = 0x0040u;  // toward facing 1
constexpr uint32_t DIR_0 = 0x0080u;  // toward facing 0
constexpr uint32_t DIRS = 0x00F0u;

enum from : uint32_t {
    // 060A2420: the pad movement of actor R4 (the caller's R14 kept), by the held word +418: the depth-line
    // change; the guard actions 40, 42 and 44; the jump; the turns of both postures (the facing written
    // first); the change into posture 1 and back; the walk (from actions 16 and 1, the one direction alone);
    // the stop of the walk. Nothing when no rule applies.
    MV_HEAD = 0x060A2420u,
    // 060A2506: the posture-1 turn of facing 0 and the rules after it (registers as above).
    MV_TURN_1 = 0x060A2506u,
    // 060A25B6: one word popped into R14 (the action the stop test reads), the stop test, the second word
    // popped on the way out (R5 = the held word).
    MV_LATE_STOP = 0x060A25B6u,
};

// The posture flag as the setters leave it.
int32_t posture(uint32_t a) {
    return (int32_t)rds8(a + act::CROUCH);
}

}  // namespace

// R4 = the actor; the caller's R14 pushed, then R5 = the held word, R14 = the action, R6 = the facing,
// R7 = the held bit 0x0020. 060A2506 enters at the posture-1 turn of facing 0 with all of them set;
// 060A25B6 pops R14 first and makes the stop test on it, then pops the second word on the way out.
SH2_INNER(st082_movement, 0x060A2420u, 0x060A2506u, 0x060A25B6u)
void st082_movement(sh2_ctx *c, uint32_t entry) {
    const uint32_t a = c->r[4];
    switch (entry) {
    case MV_TURN_1: goto turn_1_face_0;
    case MV_LATE_STOP: c->r[14] = pop(c); goto stop;
    case MV_HEAD: break;
    }
    push(c, c->r[14]);
    c->r[5] = rd16(a + act::HELD);
    if ((c->r[5] & DEPTH_BITS) != 0) {
        c->r[3] = st082::F_0609ECD4;
        goto start;
    }
    if ((c->r[5] & GUARD) != 0) {
        if ((c->r[5] & UP) != 0)
            c->r[3] = game::F_0606AE20;
        else if ((c->r[5] & DOWN) != 0)
            c->r[3] = game::F_0606AE7C;
        else
            c->r[3] = game::F_0606ADC4;
        goto start;
    }
    c->r[14] = rd8(a + act::ACTION);
    if (c->r[14] != 25 && (c->r[5] & UP) != 0) {
        c->r[3] = game::F_0606AB4E;
        goto start;
    }
    c->r[6] = (uint32_t)(int32_t)rds8(a + act::FACING);
    c->r[7] = c->r[5] & DOWN;
    // The turns: the posture-0 turn not during its own turn 17, the posture-1 turn not during its own
    // turn 19 (the action 19 is tested only past the posture-0 turn).
    if (c->r[14] == 17) goto turn_1;
    if (posture(a) == 0) {
        if (c->r[6] == 0 && (c->r[5] & DIR_1) != 0) {
            wr8(a + act::FACING, 1);
            c->r[3] = game::F_0606AAAC;
            goto start;
        }
        if (c->r[6] == 1 && (c->r[5] & DIR_0) != 0) {
            wr8(a + act::FACING, 0);
            c->r[3] = game::F_0606AAAC;
            goto start;
        }
    }
    if (c->r[14] == 19) goto posture_rules;
turn_1:
    if (posture(a) != 1) goto posture_rules;
    if (c->r[6] == 1) {
        if ((c->r[5] & DIR_0) != 0) {
            wr8(a + act::FACING, 0);
            c->r[3] = game::F_0606AAF4;
            goto start;
        }
        goto posture_rules;
    }
    if (c->r[6] != 0) goto posture_rules;
turn_1_face_0:
    if ((c->r[5] & DIR_1) != 0) {
        wr8(a + act::FACING, 1);
        c->r[3] = game::F_0606AAF4;
        goto start;
    }
posture_rules:
    if (c->r[14] != 20 && posture(a) == 0 && c->r[7] != 0) {
        c->r[3] = game::F_0606AA5C;
        goto start;
    }
    if (c->r[14] != 21 && posture(a) == 1 && c->r[7] == 0) {
        c->r[3] = game::F_0606AA84;
        goto start;
    }
    if ((c->r[14] == 16 || c->r[14] == 1) && posture(a) == 0 &&
        ((c->r[6] == 0 && (c->r[5] & DIRS) == DIR_0) || (c->r[6] == 1 && (c->r[5] & DIRS) == DIR_1))) {
        c->r[3] = game::F_0606AB1C;
        goto start;
    }
stop:
    c->r[0] = c->r[14];
    if (c->r[0] == 22 && (c->r[5] & DIRS) == 0) {
        c->r[3] = game::F_0606AA00;
        goto start;
    }
    c->r[14] = pop(c);
    RTS(c);
    return;
start:
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}
