// The first character kind's checks: ST183.BIN's fighter kind A's, 0x21B8 lower. The movement check
// (check flag bit 0) turns the held pad into the ordinary moves; the attack check (bit 1) and the air
// attack check (bit 3) the buttons; the command checks (bits 2 and 4) start the moves of completed
// command slots, the facing written first where the move names one, the slot cleared after the
// setter. The rules are written once for the stages that hold them (guest/common/stage_fighter_*),
// run here at this stage's shift, with this stage's entries inside them.
#include "guest/common/records.h"
#include "guest/common/stage_fighter_attacks.h"
#include "guest/common/stage_fighter_commands.h"
#include "guest/common/stage_fighter_movement.h"
#include "guest/common/stage_st183.h"
#include "guest/game/game.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_unit.h"

// 0609B632: the movement check of actor R4. 0609B704: at its facing-1 turn test (R3 = 0x80, R5 = the
// held word, R6 = the facing, R7 = its 0x0020, R14 = the action, R14 pushed), ST101.BIN's code there.
SH2_SAME(0x0609B632, st183_0609D7EA)
SH2_SAME(0x0609B704, st101_0609B138)
// 0609BA12: the air attack check's end with nothing started: R0 = 0, the longword dropped, PR popped.
SH2_SAME(0x0609BA12, vs_060A509E)
// 0609BD24: the reduced command check's end with nothing served: R0 = 0, the longword dropped, PR and
// R12 to R14 popped.
SH2_SAME(0x0609BD24, st161_0609BBBA)

namespace {

constexpr uint32_t SHIFT = (uint32_t)-0x21B8;  // this stage's copy of kind A's code
const sh2_saves &CMD = st183::SAVES_0609DBD4;

// The movement check's end: R14 popped, the setter by a tail jump (or the return for none).
void moves_leave(sh2_ctx *c, uint32_t setter) {
    stage_movement_leave(c, c->r[4], setter);
}

// A reduced check's row `n` served (R0 = 187 for the facing store), its longword dropped.
void reduced_fire(sh2_ctx *c, int n) {
    c->r[0] = act::FACING;
    stage_command_fire(c, CMD, 1, STAGE_COMMANDS_183A_REDUCED[n], SHIFT);
}
// The reduced check's return of 0 (0609BD24).
void reduced_none(sh2_ctx *c) {
    c->r[0] = 0;
    c->r[15] += 4;
    pop_saves(c, CMD);
    RTS(c);
}

// The reduced check's button-0x0004 moves when T is clear (R5 = slot 14's completed byte, R6 = slot
// 15's), else nothing.
void reduced_button_4(sh2_ctx *c) {
    if (!c->t) {
        if (c->r[5] == 1) return reduced_fire(c, 4);
        if (c->r[6] == 1) return reduced_fire(c, 5);
    }
    reduced_none(c);
}
// Its button-0x0001 moves (R0 = slot 14's completed byte, R6 = slot 15's, R4 = the changed word), else
// on to the button-0x0004 moves.
void reduced_button_1(sh2_ctx *c) {
    if (c->r[0] == 1) return reduced_fire(c, 2);
    if (c->r[6] == 1) return reduced_fire(c, 3);
    c->t = !(c->r[4] & 0x0004u);
    reduced_button_4(c);
}

}  // namespace

// 0609B63A: the movement check past its held word's load (R14 pushed, R3 = the depth-plane mask, R4 =
// the actor, R5 = the held word): the depth-plane change by R3, then the other moves.
SH2_ENTRY void st212_0609B63A(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    c->r[5] &= 0xFFFFu;
    if (c->r[5] & c->r[3]) return moves_leave(c, game::F_0606C25C);
    c->r[6] = c->r[5] & stage_moves::UP;
    c->r[7] = c->r[5] & stage_moves::DOWN;
    c->r[14] = rd8(a + act::ACTION);
    const uint32_t f = rd8(a + act::FACING);
    bool past = false;
    const uint32_t s = stage_movement(a, c->r[14], c->r[5] & ~0xA800u, f, true, 1, &past);
    if (past) c->r[6] = f;
    moves_leave(c, s);
}
// 0609B744: the turn in the low posture at its facing store (R2 = the new facing, R4 = the actor).
SH2_ENTRY void st212_0609B744(sh2_ctx *c) {
    wr8(c->r[4] + act::FACING, c->r[2]);
    moves_leave(c, game::F_0606AAF4);
}
// 0609B7B2: the walk's facing test (T = facing 0; R5 = the held word, R6 = the facing, R14 = the
// action, past its tests of the action and the posture), then the stop.
SH2_ENTRY void st212_0609B7B2(sh2_ctx *c) {
    const uint32_t dirs = c->r[5] & stage_moves::DIRS;
    if (c->t ? dirs == stage_moves::DIR_0 : (c->r[6] == 1 && dirs == stage_moves::DIR_1))
        return moves_leave(c, game::F_0606AB1C);
    moves_leave(c, (c->r[14] & 0xFFu) == 22 && dirs == 0 ? game::F_0606AA00 : 0);
}
// 0609B7E2: the stop's branch (T = no direction held): standing, else the return.
SH2_ENTRY void st212_0609B7E2(sh2_ctx *c) {
    moves_leave(c, c->t ? game::F_0606AA00 : 0);
}

// 0609B7EE: the attack check of actor R4; R0 = 1 when an action started, else 0.
SH2_ENTRY void st212_0609B7EE(sh2_ctx *c) {
    stage_attack_check(c, STAGE_ATTACKS_183A, SHIFT, 0);
}
// 0609B918: the attack check's rules of the direction-0x0020 group, in the frame (R0 = the direction
// group, R6 = the held word, R5 and R4 the buttons); the check jumps here.
SH2_ENTRY void st212_0609B918(sh2_ctx *c) {
    stage_attack_down(c, STAGE_ATTACKS_183A, SHIFT);
}
// 0609B996: the air attack check of actor R4.
SH2_ENTRY void st212_0609B996(sh2_ctx *c) {
    stage_air_check(c, STAGE_AIR_183A, SHIFT);
}

// 0609BA1C: the command check of actor R4 (check flag bit 2). Inside it, the frame and its three
// longwords in place (R12 = 1, R13 = 0, R14 = the actor): 0609BADC the slot-14 move of button 0x0001
// and 0609BB5A that of button 0x0004, each at its facing store (R0 = 187).
SH2_ENTRY void st212_0609BA1C(sh2_ctx *c) {
    stage_commands_183a(c, SHIFT);
}
SH2_ENTRY void st212_0609BADC(sh2_ctx *c) {
    stage_commands_183a(c, SHIFT, 3);
}
SH2_ENTRY void st212_0609BB5A(sh2_ctx *c) {
    stage_commands_183a(c, SHIFT, 8);
}
// 0609BB1C: the moves of button 0x0004 when T is clear, then those of 0x1000, in the frame (R4, R6 and R7
// = the completed bytes of slots 8, 14 and 15 as read before, R5 = the changed word).
SH2_ENTRY void st212_0609BB1C(sh2_ctx *c) {
    const stage_command_row *rows = STAGE_COMMANDS_183A;
    auto fire = [&](int n) {
        c->r[0] = act::FACING;
        stage_command_fire(c, CMD, 3, rows[n], SHIFT);
    };
    const uint32_t a = c->r[14];
    if (!c->t) {
        if (rd8(stage_command_done(a, 20)) == 1) return fire(6);
        if (rd8(stage_command_done(a, 21)) == 1) return fire(7);
        if (c->r[6] == 1) return fire(8);
        if (c->r[7] == 1) return fire(9);
        if (rd8(stage_command_done(a, 12)) == 1) return fire(10);
        if (rd8(stage_command_done(a, 13)) == 1) return fire(11);
        return stage_commands_183a(c, SHIFT, 12);
    }
    if (c->r[5] & 0x1000u) {
        if (rd8(stage_command_done(a, 9)) == 1) return fire(13);
        if (c->r[4] == 1) return fire(14);
    }
    c->r[0] = 0;
    c->r[15] += 12;
    pop_saves(c, CMD);
    RTS(c);
}
// 0609BBBA: the return point of the slot-12 move's setter (R13 = 0): the slot cleared, R0 = 1, the
// frame popped.
SH2_ENTRY void st212_0609BBBA(sh2_ctx *c) {
    wr8(stage_command_done(c->r[14], 12), c->r[13]);
    c->r[0] = 1;
    c->r[15] += 12;
    pop_saves(c, CMD);
    RTS(c);
}
// 0609BC2C: the command check's last pop (R14), then on into the reduced check.
SH2_ENTRY void st212_0609BC2C(sh2_ctx *c) {
    c->r[14] = pop(c);
    stage_commands_183a_reduced(c, SHIFT);
}

// 0609BC2E: the reduced command check of actor R4 (check flag bit 4: slots 10, 11, 14 and 15). Inside
// it, the frame and its longword in place (R12 = 1, R13 = 0, R14 = the actor): 0609BC5C the slot-11
// move when T is set, else the button moves; 0609BCC0 the button-0x0001 moves (R0 = slot 14's completed
// byte, R6 = slot 15's, R4 = the changed word); 0609BCF2 the button-0x0004 moves when T is clear (R5 =
// slot 14's completed byte, R6 = slot 15's).
SH2_ENTRY void st212_0609BC2E(sh2_ctx *c) {
    stage_commands_183a_reduced(c, SHIFT);
}
SH2_ENTRY void st212_0609BC5C(sh2_ctx *c) {
    if (c->t) return reduced_fire(c, 1);
    const uint32_t a = c->r[14];
    c->r[4] = rd16(a + act::CHANGED);
    c->r[5] = (uint32_t)(int32_t)rds8(stage_command_done(a, 14));
    c->r[0] = c->r[5];
    c->r[6] = (uint32_t)(int32_t)rds8(stage_command_done(a, 15));
    if (c->r[4] & 0x0001u) return reduced_button_1(c);
    c->t = !(c->r[4] & 0x0004u);
    reduced_button_4(c);
}
SH2_ENTRY void st212_0609BCC0(sh2_ctx *c) {
    reduced_button_1(c);
}
SH2_ENTRY void st212_0609BCF2(sh2_ctx *c) {
    reduced_button_4(c);
}

namespace {

const stage_attack_kind &K = STAGE_ATTACKS_183A;

// One of the attack check's calls (its setter with R4 = the actor), then R0 = 1 and the frame popped.
void attack_call(sh2_ctx *c, const stage_call &s) {
    GCALL_ARGS(c, stage_shifted(s.fn, SHIFT), stage_shifted(s.ret, SHIFT), c->r[14]);
    stage_attack_end(c, K, 1);
}

// The attack check's rules of one horizontal direction from the swing's box record on (R4 = the record,
// R5 = 8, R13 = 0): its words, then GAME.BIN's box entry for the actor; R0 = 1.
void attack_box_words(sh2_ctx *c) {
    const uint32_t q = c->r[4];
    wr16(q + 6, c->r[5]);
    wr16(q + 8, K.box_words[1]);
    wr16(q + 10, c->r[13]);
    wr16(q + 12, K.box_words[3]);
    wr16(q + 14, K.box_words[4]);
    c->r[0] = K.box_words[5];
    c->r[3] = game::F_0606E0E0;
}
void attack_box_call(sh2_ctx *c) {
    const uint32_t q = c->r[4];
    wr16(q + 16, c->r[0]);
    wr16(q + 18, K.box_words[6]);
    wr16(q + 20, K.box_words[7]);
    wr16(q + 22, K.box_words[8]);
    c->r[5] = q;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], stage_shifted(K.box.ret, SHIFT));
    stage_attack_end(c, K, 1);
}

// The rules of one horizontal direction (R5 and R4 the buttons): the swing and its box, else step 5.
void attack_step_5(sh2_ctx *c);
void attack_step_4(sh2_ctx *c) {
    if (c->r[12] != 0x0080u && c->r[12] != 0x0040u) return attack_step_5(c);
    if (c->r[5]) return attack_call(c, K.side_1);
    if (!c->r[4]) return stage_attack_end(c, K, 0);
    GCALL_ARGS(c, stage_shifted(K.side_2.fn, SHIFT), stage_shifted(K.side_2.ret, SHIFT), c->r[14]);
    c->r[4] = game::BOX_REQUEST;
    wr8(c->r[4] + 4, K.box_bytes[0]);
    wr8(c->r[4] + 5, K.box_bytes[1]);
    c->r[5] = K.box_words[0];
    c->r[13] = 0;
    attack_box_words(c);
    attack_box_call(c);
}
// The rules of the direction group 0x0020 by T (the group exactly 0x0020), else by the held word's 0x0020.
void attack_down(sh2_ctx *c) {
    if (c->t) {
        if (c->r[5]) return attack_call(c, K.down_1);
        if (c->r[4]) return attack_call(c, K.down_2);
    }
    if (c->r[6] & 0x0020u) {
        if (c->r[5]) return attack_call(c, K.down_any_1);
        if (c->r[4]) return attack_call(c, K.down_any_2);
    }
    stage_attack_end(c, K, 0);
}
void attack_step_5(sh2_ctx *c) {
    c->r[0] = c->r[12];
    c->t = c->r[0] == 0x0020u;
    attack_down(c);
}
// No direction: button 0x0001, else R4 = R4 & R7 (button 0x0004).
void attack_no_direction(sh2_ctx *c) {
    c->r[4] &= c->r[7];
    if (c->r[5]) return attack_call(c, K.none_1);
    if (c->r[4]) return attack_call(c, K.none_2);
    stage_attack_end(c, K, 0);
}
// Step 3 on: the direction group from the longword, the newly pressed word's buttons.
void attack_step_3(sh2_ctx *c) {
    c->r[12] = (uint32_t)(int32_t)rds16(c->r[15]);
    c->r[7] = rd16(c->r[14] + act::PRESSED);
    c->r[5] = c->r[7] & 0x0001u;
    c->r[4] = 0x0004u;
    if (c->r[12] == 0) return attack_no_direction(c);
    c->r[4] &= c->r[7];
    attack_step_4(c);
}

// The air attack check past its held word's test (T = !(held & 0x0002), R4 = the actor, the longword
// the held word): the guard, else the buttons by the held 0x0020.
void air_by_t(sh2_ctx *c) {
    const stage_air_kind &k = STAGE_AIR_183A;
    const stage_call *call = nullptr;
    if (!c->t) {
        call = &k.guard;
    } else {
        c->r[5] = rd16(c->r[4] + act::PRESSED);
        c->r[7] = c->r[5] & 0x0001u;
        c->r[6] = c->r[5] & 0x0004u;
        if (rd16(c->r[15]) & 0x0020u)
            call = c->r[7] ? &k.down_1 : c->r[6] ? &k.down_2 : nullptr;
        else
            call = c->r[7] ? &k.up_1 : c->r[6] ? &k.up_2 : nullptr;
    }
    if (call == nullptr) return vs_060A509E(c);
    GCALL(c, call->fn, stage_shifted(call->ret, SHIFT));
    c->r[0] = 1;
    c->r[15] += 4;
    pop_saves(c, k.saves);
    RTS(c);
}

}  // namespace

// Inside the attack check, its frame and longword (the direction group) in place, R14 = the actor, R13 =
// 0, R11 = 1: 0609B80E the completed slots 2, 3 and 4 by R4 = the action; 0609B884 the buttons by the
// direction group; 0609B898 the no-direction rules (R4 = 0x0004 masked with R7 = the newly pressed
// word, R5 = its 0x0001); 0609B8B6 the one-direction rules (R12 = the group, R5 and R4 the buttons);
// 0609B8E8 the swing's box words (R4 = the record, R5 = 8) and 0609B8FE its last words (R0 = word +16,
// R3 = GAME.BIN's box entry); 0609B91A the group-0x0020 rules by T (the group exactly 0x0020, R6 = the
// held word); 0609B92A those rules at button 0x0004, then the held word's 0x0020.
SH2_ENTRY void st212_0609B80E(sh2_ctx *c) {
    const uint32_t a = c->r[14], action = c->r[4] & 0xFFu;
    if (action != 23) {
        for (uint32_t n : {2u, 3u}) {
            if (rd8(stage_done_byte(a, n)) != 1) continue;
            wr8(a + act::FACING, n == 2 ? c->r[13] : c->r[11]);
            GCALL_ARGS(c, stage_shifted((n == 2 ? K.slot2 : K.slot3).fn, SHIFT),
                       stage_shifted((n == 2 ? K.slot2 : K.slot3).ret, SHIFT), c->r[14]);
            wr8(stage_done_byte(c->r[14], n), c->r[13]);
            return stage_attack_end(c, K, 1);
        }
    }
    if (action != 24 && rd8(stage_done_byte(a, 4)) == 1) {
        GCALL_ARGS(c, stage_shifted(K.slot4.fn, SHIFT), stage_shifted(K.slot4.ret, SHIFT), c->r[14]);
        wr8(stage_done_byte(c->r[14], 4), c->r[13]);
        return stage_attack_end(c, K, 1);
    }
    attack_step_3(c);
}
SH2_ENTRY void st212_0609B884(sh2_ctx *c) {
    attack_step_3(c);
}
SH2_ENTRY void st212_0609B898(sh2_ctx *c) {
    attack_no_direction(c);
}
SH2_ENTRY void st212_0609B8B6(sh2_ctx *c) {
    attack_step_4(c);
}
SH2_ENTRY void st212_0609B8E8(sh2_ctx *c) {
    attack_box_words(c);
    attack_box_call(c);
}
SH2_ENTRY void st212_0609B8FE(sh2_ctx *c) {
    attack_box_call(c);
}
SH2_ENTRY void st212_0609B91A(sh2_ctx *c) {
    attack_down(c);
}
SH2_ENTRY void st212_0609B92A(sh2_ctx *c) {
    if (c->r[4]) return attack_call(c, K.down_2);
    c->t = false;
    attack_down(c);
}

// Inside the air attack check, PR pushed, R4 = the actor: 0609B998 the held word's longword made and
// tested; 0609B9A4 the guard or the buttons by T (= !(held & 0x0002), the longword in place); 0609B9DC
// action 177 by R6 (the newly pressed 0x0004), else nothing.
SH2_ENTRY void st212_0609B998(sh2_ctx *c) {
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    c->r[0] = rd16(c->r[15]);
    c->t = !(c->r[0] & 0x0002u);
    air_by_t(c);
}
SH2_ENTRY void st212_0609B9A4(sh2_ctx *c) {
    air_by_t(c);
}
SH2_ENTRY void st212_0609B9DC(sh2_ctx *c) {
    const stage_call &k = STAGE_AIR_183A.down_2;
    if (!c->r[6]) return vs_060A509E(c);
    GCALL(c, k.fn, stage_shifted(k.ret, SHIFT));
    c->r[0] = 1;
    c->r[15] += 4;
    pop_saves(c, STAGE_AIR_183A.saves);
    RTS(c);
}
