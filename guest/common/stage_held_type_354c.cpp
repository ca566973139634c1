// The fighter of parameter block 0x0609354C that stages hold at a shift (ST03VS.BIN's own addresses,
// ST161.BIN's thrust fighter 0xDAC lower): its reaction step and own reaction 184, its check sequence
// and motion step, and its checks: movement, ground attack (with the run and the back step from
// completed command slots), air attack, and the command check of slots 1 and 11.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_unit.h"

void st03vs_0609B744(sh2_ctx *c);  // the movement check's stop (guest/common/stage_st03vs.cpp)

void vs_0609A4E8(sh2_ctx *c);
void vs_0609A86A(sh2_ctx *c);
void vs_060A5098(sh2_ctx *c);
void vs_060A509E(sh2_ctx *c);
void vs_060A0BFA(sh2_ctx *c);
void st03vs_0609B9DC(sh2_ctx *c);
void vs_060A5FAE(sh2_ctx *c);

namespace {

// The extra attack box of the directed action 160.
constexpr uint16_t BOX_160[9] = {8, 0xFFF8u, 0, 24, 8, 8, 32, 0, 0};

// The completed byte of command slot n.
constexpr uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

// ---- The reaction step: action 192 from actions 96 to 98, then the reaction dispatch.

enum react_entry { R_START, R_TEST, R_192, R_DISPATCH };

void reaction(sh2_ctx *c, const sh2_reloc *m, react_entry e) {
    const sh2_saves &S = st03vs::SAVES_0609B97A;
    switch (e) {
    case R_START: break;
    case R_TEST: goto test;
    case R_192: goto start_192;
    case R_DISPATCH: goto dispatch_r0;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] < 96 || c->r[0] > 98) goto dispatch;
test:
    if ((int32_t)rd32(c->r[14] + act::AX) >= 0 || !(rd16(c->r[14] + act::PRESSED) & 0x04u)) goto dispatch;
start_192:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606B144, img(m, 0x0609B9AEu));
dispatch:
    c->r[0] = act::REACTION;
dispatch_r0:
    c->r[0] = rd8(c->r[14] + c->r[0]);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, c->r[0] == 184 ? img(m, st03vs::F_0609B516) : game::F_06069540);
}

// ---- The check sequence: the movement check (bit 0), the ground attack check (bit 1, ending the
// sequence when it started one), the air attack check (bit 3).

void checks(sh2_ctx *c, const sh2_reloc *m) {
    const sh2_saves &S = st03vs::SAVES_0609B54A;
    if (rds8(c->r[14] + c->r[0]) != 0) goto done;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st03vs::F_0609B5B4), img(m, 0x0609B560u));
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st03vs::F_0609B756), img(m, 0x0609B56Eu));
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st03vs::F_0609B89E), img(m, 0x0609B580u));
    }
done:
    pop_saves(c, S);
    RTS(c);
}

// ---- The movement check. R14 is pushed and holds the action, R5 the held word; each rule that applies
// ends in a tail call of its GAME.BIN setter with R4 = the actor.

enum move_entry { M_START, M_DEPTH, M_JUMP, M_STANCE1, M_WALK };

void move_start(sh2_ctx *c, uint32_t setter) {
    c->r[14] = pop(c);
    GJUMP(c, setter);
}

void movement(sh2_ctx *c, move_entry e) {
    const uint32_t a = c->r[4];
    uint32_t h = 0;
    int32_t f = 0;
    bool stand = false;
    switch (e) {
    case M_START: break;
    case M_DEPTH: goto depth;
    case M_JUMP: goto jump;
    case M_STANCE1: goto stance1;
    case M_WALK: goto walk;
    }
    push(c, c->r[14]);
    c->r[5] = rds16(a + act::HELD);
    c->r[14] = rd8(a + act::ACTION);
depth:
    h = c->r[5];
    if (h & 0xA800u) return move_start(c, game::F_0606C25C);
    if (h & 0x02u)
        return move_start(c, (h & 0x10u)   ? game::F_0606AE20
                             : (h & 0x20u) ? game::F_0606AE7C
                                           : game::F_0606ADC4);
    if (c->r[14] == 25) goto turns;
jump:
    h = c->r[5];
    if (h & 0x10u) return move_start(c, game::F_0606AB4E);
turns:
    h = c->r[5];
    f = (int32_t)rds8(a + act::FACING);
    if (c->r[14] != 17 && rds8(a + act::CROUCH) == 0) {
        if (f == 0 && (h & 0x40u)) {
            wr8(a + act::FACING, 1);
            return move_start(c, game::F_0606AAAC);
        }
        if (f == 1 && (h & 0x80u)) {
            wr8(a + act::FACING, 0);
            return move_start(c, game::F_0606AAAC);
        }
    }
    if (c->r[14] != 19 && rds8(a + act::CROUCH) == 1 && f == 0 && (h & 0x40u)) {
        wr8(a + act::FACING, 1);
        return move_start(c, game::F_0606AAF4);
    }
stance1:
    h = c->r[5];
    f = (int32_t)rds8(a + act::FACING);
    if (c->r[14] != 19 && rds8(a + act::CROUCH) == 1 && f == 1 && (h & 0x80u)) {
        wr8(a + act::FACING, 0);
        return move_start(c, game::F_0606AAF4);
    }
    if (c->r[14] != 20 && rds8(a + act::CROUCH) == 0 && (h & 0x20u)) return move_start(c, game::F_0606AA5C);
    if (c->r[14] != 21 && rds8(a + act::CROUCH) == 1 && !(h & 0x20u)) return move_start(c, game::F_0606AA84);
walk:
    h = c->r[5];
    f = (int32_t)rds8(a + act::FACING);
    if ((c->r[14] == 16 || c->r[14] == 1) && rds8(a + act::CROUCH) == 0 &&
        ((f == 1 && (h & 0xF0u) == 0x40u) || (f == 0 && (h & 0xF0u) == 0x80u)))
        return move_start(c, game::F_0606AB1C);
    stand = c->r[14] == 22;
    c->t = stand;
    st03vs_0609B744(c);
}

// ---- The ground attack check. Frame: R14, R13, R12, PR and two locals (the held word at SP, its
// direction bits at SP + 4); R14 = the actor, R13 = 0, R12 = 1. The result in R0 on the way out.

enum attack_entry { A_START, A_RAN_2, A_RAN_3, A_STEPPED, A_DONE, A_BOXED, A_LOW, A_LOW_DONE, A_PLAIN };

void attack_exit(sh2_ctx *c, uint32_t r0) {
    c->r[15] += 8;
    c->pr = pop(c);
    c->r[12] = pop(c);
    c->r[0] = r0;
    vs_0609A4E8(c);
}

void ground_attack(sh2_ctx *c, const sh2_reloc *m, attack_entry e) {
    uint32_t a = c->r[14], d = 0, p = 0;
    switch (e) {
    case A_START: break;
    case A_RAN_2: wr8(a + done_of(2), c->r[13]); return attack_exit(c, c->r[12]);
    case A_RAN_3: wr8(a + done_of(3), c->r[13]); return attack_exit(c, c->r[12]);
    case A_STEPPED: wr8(a + done_of(4), c->r[13]); return attack_exit(c, c->r[12]);
    case A_DONE:
    case A_BOXED:
    case A_LOW_DONE: return attack_exit(c, c->r[12]);
    case A_LOW: goto low;
    case A_PLAIN: goto plain;
    }
    push_saves(c, st03vs::SAVES_0609B756);
    c->r[15] -= 8;
    c->r[13] = 0;
    c->r[12] = 1;
    c->r[14] = c->r[4];
    a = c->r[14];
    wr16(c->r[15], rd16(a + act::HELD));
    wr16(c->r[15] + 4, rd16(c->r[15]) & 0xF0u);
    c->r[0] = rd8(a + act::ACTION);
    if (c->r[0] != 23) {
        if (rds8(a + done_of(2)) == 1) {
            wr8(a + act::FACING, c->r[13]);
            c->r[4] = a;
            GCALL(c, img(m, st03vs::F_0609B9CC), img(m, 0x0609B782u));
            wr8(a + done_of(2), c->r[13]);
            return attack_exit(c, c->r[12]);
        }
        if (rds8(a + done_of(3)) == 1) {
            wr8(a + act::FACING, c->r[12]);
            c->r[4] = a;
            GCALL(c, img(m, st03vs::F_0609B9CC), img(m, 0x0609B7B2u));
            wr8(a + done_of(3), c->r[13]);
            return attack_exit(c, c->r[12]);
        }
        if (c->r[0] == 24) goto buttons;
    }
    if (rds8(a + done_of(4)) == 1) {
        c->r[4] = a;
        GCALL(c, img(m, st03vs::F_0609BA30), img(m, 0x0609B7E2u));
        wr8(a + done_of(4), c->r[13]);
        return attack_exit(c, c->r[12]);
    }
buttons:
    d = rd16(c->r[15] + 4);
    p = rd16(a + act::PRESSED);
    if (d == 0x80u || d == 0x40u) {
        if (p & 0x01u) {
            c->r[4] = a;
            GCALL(c, game::F_0606AF70, img(m, 0x0609B80Eu));
            return attack_exit(c, c->r[12]);
        }
        if (p & 0x04u) {
            c->r[4] = a;
            GCALL(c, game::F_0606AF0C, img(m, 0x0609B820u));
            c->r[5] = game::BOX_REQUEST;
            stage_box_template(c->r[5], BOX_160);
            c->r[4] = a;
            GCALL(c, game::F_0606E0E0, img(m, 0x0609B854u));
            return attack_exit(c, c->r[12]);
        }
    }
low:
    a = c->r[14];
    p = rd16(a + act::PRESSED);
    if (rd16(c->r[15]) & 0x20u) {
        if (p & 0x01u) {
            c->r[4] = a;
            GCALL(c, game::F_0606B058, img(m, 0x0609B866u));
            return attack_exit(c, c->r[12]);
        }
        if (p & 0x04u) {
            c->r[4] = a;
            GCALL(c, game::F_0606AFD4, img(m, 0x0609B876u));
            return attack_exit(c, c->r[12]);
        }
        return attack_exit(c, c->r[13]);
    }
plain:
    a = c->r[14];
    p = rd16(a + act::PRESSED);
    if (p & 0x01u) {
        c->r[4] = a;
        GCALL(c, game::F_0606AF70, img(m, 0x0609B88Cu));
        return attack_exit(c, c->r[12]);
    }
    if (p & 0x04u) {
        c->r[4] = a;
        GCALL(c, game::F_0606AF0C, img(m, 0x0609B894u));
        return attack_exit(c, c->r[12]);
    }
    attack_exit(c, c->r[13]);
}

// ---- The air attack check. Frame: PR and a local (the held word at SP).

enum air_entry { AIR_START, AIR_178, AIR_176 };

void air_attack(sh2_ctx *c, const sh2_reloc *m, air_entry e) {
    const uint32_t a = c->r[4];
    uint32_t p = 0;
    switch (e) {
    case AIR_START: break;
    case AIR_178: c->r[15] += 4; return vs_0609A86A(c);
    case AIR_176: return vs_060A5098(c);
    }
    push_saves(c, st03vs::SAVES_0609B89E);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(a + act::HELD));
    p = rd16(a + act::PRESSED);
    if (p & 0x01u) {
        GCALL(c, game::F_0606B100, img(m, 0x0609B8B6u));
        c->r[15] += 4;
        return vs_0609A86A(c);
    }
    if (rd16(c->r[15]) & 0x20u) {
        if (!(p & 0x04u)) return vs_060A509E(c);
        GCALL(c, game::F_0606B0DE, img(m, 0x0609B8FEu));
        return vs_060A5098(c);
    }
    if (!(p & 0x04u)) return vs_060A509E(c);
    GCALL(c, game::F_0606B0BC, img(m, 0x0609B91Au));
    vs_060A5098(c);
}

// ---- The command check of slots 1 and 11. Frame: R14 (the actor) and PR.

enum command_entry { C_START, C_PUSH_PR, C_DONE_1, C_SLOT_11 };

void command_check(sh2_ctx *c, const sh2_reloc *m, command_entry e) {
    switch (e) {
    case C_START: break;
    case C_PUSH_PR: goto push_pr;
    case C_DONE_1: goto done_1;
    case C_SLOT_11: goto slot_11;
    }
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    c->r[0] = done_of(1);
push_pr:
    push(c, c->pr);
    if (rds8(c->r[14] + c->r[0]) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C55E, img(m, 0x0609B94Cu));
    done_1:
        wr8(c->r[14] + done_of(1), 0);
        goto started;
    }
slot_11:
    if (rds8(c->r[14] + done_of(11)) != 1) return vs_060A0BFA(c);
    c->r[4] = c->r[14];
    GCALL(c, game::F_06081174, img(m, 0x0609B966u));
    wr8(c->r[14] + done_of(11), 0);
started:
    c->r[0] = 1;
    c->pr = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}

}  // namespace

// 0609B97A (canonical): the reaction step of actor R4: action 192 from actions 96 to 98 on a new 0x04
// press while the X acceleration is negative, then the own reaction 184 or GAME.BIN's reaction
// dispatch. 0609B998: from the acceleration and press test; 0609B9A4: from action 192's start;
// 0609B9AC: at the dispatch (R0 = the reaction byte's offset). R14 = the actor, its frame pushed.
SH2_BODY(stg_0609B97A, st03vs::F_0609B97A, st03vs::F_0609B998, st03vs::F_0609B9A4, st03vs::F_0609B9AC)
void stg_0609B97A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st03vs::F_0609B998) return reaction(c, m, R_TEST);
    if (entry == st03vs::F_0609B9A4) return reaction(c, m, R_192);
    if (entry == st03vs::F_0609B9AC) return reaction(c, m, R_DISPATCH);
    reaction(c, m, R_START);
}
// 0609B516 (canonical): reaction 184 of actor R4: the action and motion fields reset, then 0609B526's
// settings.
SH2_BODY(stg_0609B516, st03vs::F_0609B516)
void stg_0609B516(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st03vs::SAVES_0609B516);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609B520u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609B526u));
    vs_060A5FAE(c);
}
// 0609B54A (canonical): the check sequence of actor R4 (nothing while a reaction is pending);
// 0609B552: its body (R14 = the actor, R0 = the reaction byte's offset, frame pushed).
SH2_BODY(stg_0609B54A, st03vs::F_0609B54A, st03vs::F_0609B552)
void stg_0609B54A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry != st03vs::F_0609B552) {
        push_saves(c, st03vs::SAVES_0609B54A);
        c->r[14] = c->r[4];
        c->r[0] = act::REACTION;
    }
    checks(c, m);
}
// 0609B58C (canonical): the motion step of actor R4: GAME.BIN's common motion step, then the checks
// again when the re-run flag is 1 (and the flag cleared).
SH2_BODY(stg_0609B58C, st03vs::F_0609B58C)
void stg_0609B58C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st03vs::SAVES_0609B58C);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606943C, img(m, 0x0609B594u));
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st03vs::F_0609B54A), img(m, 0x0609B5A2u));
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st03vs::SAVES_0609B58C);
    RTS(c);
}
// 0609B5B4 (canonical): the movement check of actor R4. 0609B5C0: from the depth test (R4 = the actor,
// R5 = the held word, R14 = the action, R14 pushed); 0609B63A: from the jump test; 0609B6A8: from the
// stance-1 turn of facing 1; 0609B704: from the walk start (registers as 0609B5C0).
SH2_BODY(stg_0609B5B4, st03vs::F_0609B5B4, st03vs::F_0609B5C0, st03vs::F_0609B63A, st03vs::F_0609B6A8,
         st03vs::F_0609B704)
void stg_0609B5B4(sh2_ctx *c, const sh2_reloc *, uint32_t entry) {
    if (entry == st03vs::F_0609B5C0) return movement(c, M_DEPTH);
    if (entry == st03vs::F_0609B63A) return movement(c, M_JUMP);
    if (entry == st03vs::F_0609B6A8) return movement(c, M_STANCE1);
    if (entry == st03vs::F_0609B704) return movement(c, M_WALK);
    movement(c, M_START);
}
// 0609B756 (canonical): the ground attack check of actor R4: the run and the back step from completed
// slots, then the attacks by the pressed buttons and the held direction; R0 = 1 when one started. The
// other entries are its points past each start (the slot cleared, R0 = 1) and its low and plain rows.
SH2_BODY(stg_0609B756, st03vs::F_0609B756, st03vs::F_0609B782, st03vs::F_0609B7B2, st03vs::F_0609B7E2,
         st03vs::F_0609B80E, st03vs::F_0609B854, st03vs::F_0609B858, st03vs::F_0609B866, st03vs::F_0609B884)
void stg_0609B756(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st03vs::F_0609B782) return ground_attack(c, m, A_RAN_2);
    if (entry == st03vs::F_0609B7B2) return ground_attack(c, m, A_RAN_3);
    if (entry == st03vs::F_0609B7E2) return ground_attack(c, m, A_STEPPED);
    if (entry == st03vs::F_0609B80E) return ground_attack(c, m, A_DONE);
    if (entry == st03vs::F_0609B854) return ground_attack(c, m, A_BOXED);
    if (entry == st03vs::F_0609B858) return ground_attack(c, m, A_LOW);
    if (entry == st03vs::F_0609B866) return ground_attack(c, m, A_LOW_DONE);
    if (entry == st03vs::F_0609B884) return ground_attack(c, m, A_PLAIN);
    ground_attack(c, m, A_START);
}
// 0609B9CC (canonical): the run start of actor R4: the action fields reset, then 0609B9DC.
SH2_BODY(stg_0609B9CC, st03vs::F_0609B9CC)
void stg_0609B9CC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st03vs::SAVES_0609B9CC);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609B9DCu));
    st03vs_0609B9DC(c);
}
// 0609BA30 (canonical): the back step of actor R4: action 24, motion mode 19, the lower stance, 3.0
// backward.
SH2_BODY(stg_0609BA30, st03vs::F_0609BA30)
void stg_0609BA30(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st03vs::SAVES_0609BA30);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609BA3Au));
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 24);
    wr8(a + act::MOTION, 19);
    wr8(a + act::CROUCH, 1);
    wr32(a + act::VX, 0xFFFD0000u);
    wr32(a + act::VHEIGHT, 0);
    pop_saves(c, st03vs::SAVES_0609BA30);
    RTS(c);
}
// 0609B89E (canonical): the air attack check of actor R4: 178, 177 or 176 by the pressed buttons and
// the held 0x20; R0 = 1 when one started. 0609B8B6: past action 178; 0609B91A: past action 176.
SH2_BODY(stg_0609B89E, st03vs::F_0609B89E, st03vs::F_0609B8B6, st03vs::F_0609B91A)
void stg_0609B89E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st03vs::F_0609B8B6) return air_attack(c, m, AIR_178);
    if (entry == st03vs::F_0609B91A) return air_attack(c, m, AIR_176);
    air_attack(c, m, AIR_START);
}
// 0609B934 (canonical): the command check of actor R4: action 46 from slot 1, action 218 from slot 11;
// R0 = 1 when one started. 0609B93A: R14 = the actor pushed (R0 = the offset of the first completed
// byte to test, slot 1's), PR pushed, then the slots; 0609B94C: past action 46; 0609B956: from slot 11's
// test.
SH2_BODY(stg_0609B934, st03vs::F_0609B934, st03vs::F_0609B93A, st03vs::F_0609B94C, st03vs::F_0609B956)
void stg_0609B934(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st03vs::F_0609B93A) return command_check(c, m, C_PUSH_PR);
    if (entry == st03vs::F_0609B94C) return command_check(c, m, C_DONE_1);
    if (entry == st03vs::F_0609B956) return command_check(c, m, C_SLOT_11);
    command_check(c, m, C_START);
}
