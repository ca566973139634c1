// The sixth kind's input routines (movement, attack, airborne) and its own action starters: the
// dashes of actions 23 and 24, the arcs of actions 161 and 163 and the two moves that take gauge.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A51E8, vs_0609B4B8)

namespace {

constexpr uint32_t KEEP = 278;    // u8 cleared by the gauge moves
constexpr uint32_t DONE_2 = 298;  // s8 command slot 2 completed
constexpr uint32_t DONE_3 = 302;  // s8 command slot 3 completed
constexpr uint32_t DONE_4 = 306;  // s8 command slot 4 completed

// Movement: R14 = the action, R5 = the held word, R6 = the facing, R7 = the stance; the actor's R14
// on the stack.
void move_tail(sh2_ctx *c, uint32_t starter) {
    pop_saves(c, st032::SAVES_060A4F88);
    GJUMP(c, starter);
}

void stop_test(sh2_ctx *c) {
    if (c->r[14] == 22 && (c->r[5] & 0x00F0u) == 0) {
        move_tail(c, game::F_0606AA00);
        return;
    }
    pop_saves(c, st032::SAVES_060A4F88);
    RTS(c);
}

void movement(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A4F88);
    c->r[5] = rd16(c->r[4] + act::HELD);
    c->r[14] = rd8(c->r[4] + act::ACTION);
    c->r[6] = rds8(c->r[4] + act::FACING);
    c->r[7] = rd8(c->r[4] + act::CROUCH);
    if (c->r[5] & 0xA800u) {
        move_tail(c, game::F_0606C25C);
        return;
    }
    if (c->r[14] != 25 && (c->r[5] & 0x0010u)) {
        move_tail(c, game::F_0606AB4E);
        return;
    }
    if (c->r[14] == 17) {
        stop_test(c);
        return;
    }
    if (c->r[7] == 0) {
        if (c->r[6] == 0 && (c->r[5] & 0x0040u)) {
            wr8(c->r[4] + act::FACING, 1);
            move_tail(c, game::F_0606AAAC);
            return;
        }
        if (c->r[6] == 1 && (c->r[5] & 0x0080u)) {
            wr8(c->r[4] + act::FACING, 0);
            move_tail(c, game::F_0606AAAC);
            return;
        }
        if (c->r[14] == 16 || c->r[14] == 1) {
            if (c->r[6] == 0) {
                c->r[3] = 0x80;
                c->t = (c->r[5] & 0x00F0u) == c->r[3];
                if (c->t) {
                    move_tail(c, game::F_0606AB1C);
                    return;
                }
            } else if (c->r[6] == 1 && (c->r[5] & 0x00F0u) == 0x0040u) {
                move_tail(c, game::F_0606AB1C);
                return;
            }
        }
    }
    stop_test(c);
}

// Attack: R14 = the actor, R13 = 0, the local halfword = the held direction bits.
void attack_leave(sh2_ctx *c, uint32_t result) {
    c->r[0] = result;
    c->r[15] += 4;
    pop_saves(c, st032::SAVES_060A5078);
    RTS(c);
}

void attack(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A5078);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    wr16(c->r[15], rd16(c->r[14] + act::HELD) & 0x00F0u);
    c->r[3] = rd8(c->r[14] + act::ACTION);
    if (c->r[3] != 23) {
        if ((int32_t)rds8(c->r[14] + DONE_2) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            GCALL_ARGS(c, st032::F_060A51C0, 0x060A50A2u, c->r[14]);
            wr8(c->r[14] + DONE_2, c->r[13]);
            attack_leave(c, DONE_2);
            return;
        }
        if ((int32_t)rds8(c->r[14] + DONE_3) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            GCALL_ARGS(c, st032::F_060A51C0, 0x060A50BEu, c->r[14]);
            wr8(c->r[14] + DONE_3, c->r[13]);
            attack_leave(c, DONE_3);
            return;
        }
    }
    if (c->r[3] != 24 && (int32_t)rds8(c->r[14] + DONE_4) == 1) {
        GCALL_ARGS(c, st032::F_060A51F0, 0x060A50D6u, c->r[14]);
        wr8(c->r[14] + DONE_4, c->r[13]);
        attack_leave(c, DONE_4);
        return;
    }
    {
        const uint32_t n = rd16(c->r[14] + act::PRESSED), d = rd16(c->r[15]);
        uint32_t starter = 0;
        if (d == 0 || d == 0x20) {
            starter = (n & 0x0001u) ? game::F_0606AF70 : (n & 0x0004u) ? game::F_0606AF0C : 0;
        }
        if (starter == 0 && (d & 0x00C0u)) {
            starter = (n & 0x0001u) ? st032::F_060A5224 : (n & 0x0004u) ? st032::F_060A5262 : 0;
        }
        if (starter == 0) {
            attack_leave(c, 0);
            return;
        }
        GCALL_ARGS(c, starter, 0x060A5140u, c->r[14]);
    }
    attack_leave(c, 1);
}

void airborne(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A515E);
    const uint32_t n = rd16(c->r[4] + act::PRESSED);
    c->r[0] = 0;
    if (n & 0x0001u) {
        GCALL(c, game::F_0606B100, 0x060A516Eu);
        c->r[0] = 1;
    } else if (n & 0x0004u) {
        GCALL(c, game::F_0606B0BC, 0x060A517Eu);
        c->r[0] = 1;
    }
    pop_saves(c, st032::SAVES_060A515E);
    RTS(c);
}

// The starters: R14 = the actor throughout, both saves pushed.
void starter_leave(sh2_ctx *c) {
    pop_saves(c, st032::SAVES_060A51C0);
    RTS(c);
}

void starter_head(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A51C0);
    c->r[14] = c->r[4];
}

// The two arcs from their speeds on: R2 = the X speed, up at the same speed; the facing from the pad.
void arc_speeds(sh2_ctx *c, uint32_t up) {
    wr32(c->r[14] + act::VX, c->r[2]);
    wr32(c->r[14] + act::VHEIGHT, up);
    wr32(c->r[14] + act::AHEIGHT, 0x4000u);
    c->r[4] = c->r[14];
    pop_saves(c, st032::SAVES_060A51C0);
    GJUMP(c, game::F_0606C66E);
}

void arc(sh2_ctx *c, uint32_t entry, uint32_t action, uint32_t speed) {
    starter_head(c);
    GCALL_ARGS(c, game::F_0606C62E, entry + 0x0Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, entry + 0x10u, c->r[14]);
    wr8(c->r[14] + act::ACTION, action);
    wr8(c->r[14] + act::MOTION, 26);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[2] = speed;
    arc_speeds(c, 0u - speed);
}

// The gauge moves with both saves pushed: the reset, then the gauge taken.
void gauge_move(sh2_ctx *c, uint32_t entry, uint32_t action, uint32_t cost) {
    GCALL_ARGS(c, game::F_0606C5F0, entry + 0x0Au, c->r[14]);
    wr8(c->r[14] + act::ACTION, action);
    wr8(c->r[14] + act::MOTION, 5);
    wr8(c->r[14] + act::CROUCH, 0);
    wr8(c->r[14] + KEEP, 0);
    wr16(c->r[14] + act::GAUGE, rd16(c->r[14] + act::GAUGE) - cost);
    starter_leave(c);
}

}  // namespace

// 060A4F88: the movement input, R4 = the actor.
SH2_ENTRY void st032_060A4F88(sh2_ctx *c) {
    movement(c);
}
// 060A5046: inside the movement input (R14 = the action, R5 = the held word, R6 = the facing 0, T = the
// walk toward 0x80 held): the walk, then the stop test.
SH2_ENTRY void st032_060A5046(sh2_ctx *c) {
    if (c->t) {
        move_tail(c, game::F_0606AB1C);
        return;
    }
    stop_test(c);
}
// 060A5078: the attack input, R4 = the actor.
SH2_ENTRY void st032_060A5078(sh2_ctx *c) {
    attack(c);
}
// 060A515E: the airborne input, R4 = the actor.
SH2_ENTRY void st032_060A515E(sh2_ctx *c) {
    airborne(c);
}
// 060A51C0: action 23 in mode 19, forward at 4.0 (its carried speed cleared by 060A51E8).
SH2_ENTRY void st032_060A51C0(sh2_ctx *c) {
    starter_head(c);
    GCALL_ARGS(c, game::F_0606C5F0, 0x060A51CAu, c->r[14]);
    wr8(c->r[14] + act::ACTION, 23);
    wr8(c->r[14] + act::MOTION, 19);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x40000u);
    wr32(c->r[14] + act::VHEIGHT, 0);
    c->r[0] = act::CARRY;
    c->r[4] = 0;
    GJUMP(c, st032::F_060A51E8);
}
// 060A51F0: action 24 in mode 21, backward and up.
SH2_ENTRY void st032_060A51F0(sh2_ctx *c) {
    starter_head(c);
    GCALL_ARGS(c, game::F_0606C5F0, 0x060A51FAu, c->r[14]);
    wr8(c->r[14] + act::ACTION, 24);
    wr8(c->r[14] + act::MOTION, 21);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0xFFFC8000u);
    wr32(c->r[14] + act::VHEIGHT, 0xFFFC0000u);
    wr32(c->r[14] + act::AHEIGHT, 0x4000u);
    starter_leave(c);
}
// 060A5224: action 163 in mode 26, the arc at 3.0.
SH2_ENTRY void st032_060A5224(sh2_ctx *c) {
    arc(c, 0x060A5224u, 163, 0x30000u);
}
// 060A524A: inside 060A5224 with both saves pushed, R14 = the actor and R2 = the X speed.
SH2_ENTRY void st032_060A524A(sh2_ctx *c) {
    arc_speeds(c, 0xFFFD0000u);
}
// 060A5262: action 161 in mode 26, the arc at 4.0.
SH2_ENTRY void st032_060A5262(sh2_ctx *c) {
    arc(c, 0x060A5262u, 161, 0x40000u);
}
// 060A52A0: action 217 in mode 5 for 20 gauge points.
SH2_ENTRY void st032_060A52A0(sh2_ctx *c) {
    starter_head(c);
    gauge_move(c, 0x060A52A0u, 217, 20);
}
// 060A52A2: 060A52A0 past its push of R14 (pushed by whoever enters here): PR pushed, R14 = the actor.
SH2_ENTRY void st032_060A52A2(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A51C0, 1);
    c->r[14] = c->r[4];
    gauge_move(c, 0x060A52A0u, 217, 20);
}
// 060A52CE: action 216 in mode 5 for 16 gauge points.
SH2_ENTRY void st032_060A52CE(sh2_ctx *c) {
    starter_head(c);
    gauge_move(c, 0x060A52CEu, 216, 16);
}
