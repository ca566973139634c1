// Kind E's movement check (depth change, guards, jump, turns, posture, walk and stop), its attack check by
// the held directions and the pressed buttons, its special-move executor of slots 16 and 17 and the
// dispatcher of its input checks by the check flags. Its action starters, recognisers, bit-3 check,
// motion and reaction steps are held from ST042.BIN's beam kind (bodies_beam.inc); 0609FAB8 pops the
// caller's R14 into the beam starter.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st12vs_0609FABA(sh2_ctx *c);  // action 216, the held body's entry

namespace {

constexpr uint32_t DONE16 = 354, DONE17 = 358;

// The movement check's end in the starter `to` (R14 popped, R4 = the actor).
void move_to(sh2_ctx *c, uint32_t to) {
    pop_saves(c, st12vs::SAVES_060A0AD6);
    GJUMP(c, to);
}

}  // namespace

// 0609FAB8: the caller's R14 popped (the delay slot of the previous routine's return), then action 216.
SH2_ENTRY void st12vs_0609FAB8(sh2_ctx *c) {
    c->r[14] = pop(c);
    st12vs_0609FABA(c);
}

// 060A0AD6: the movement check, R4 = the actor (R5 = the held word, R6 = the facing, R7 = its 0x0020 bit,
// R14 = the action once read). 060A0C18: the release of 0x0020 on T (set: the bit is not held).
SH2_INNER(st12vs_kind_e_moves, 0x060A0AD6u, 0x060A0C18u)
void st12vs_kind_e_moves(sh2_ctx *c, uint32_t e) {
    const uint32_t a = c->r[4];
    if (e == 0x060A0C18u) goto release;
    push_saves(c, st12vs::SAVES_060A0AD6);
    c->r[5] = rd16(a + act::HELD);
    c->r[6] = rd8(a + act::FACING);
    c->r[7] = c->r[5] & 0x0020u;
    c->r[14] = rd8(a + act::ACTION);
    if (c->r[5] & 0xA800u) return move_to(c, game::F_0606C25C);
    if (c->r[5] & 0x0002u) {
        if (c->r[5] & 0x0010u) return move_to(c, game::F_0606AE20);
        GJUMP(c, st12vs::F_060A0B34);  // R14 popped there, then 44 or 40 by R7
        return;
    }
    if (c->r[14] != 25 && (c->r[5] & 0x0010u)) return move_to(c, game::F_0606AB4E);
    if (c->r[14] != 17 && rd8(a + act::CROUCH) == 0) {
        if (c->r[6] == 0 && (c->r[5] & 0x0040u)) {
            wr8(a + act::FACING, 1);
            return move_to(c, game::F_0606AAAC);
        }
        if (c->r[6] == 1 && (c->r[5] & 0x0080u)) {
            wr8(a + act::FACING, 0);
            return move_to(c, game::F_0606AAAC);
        }
    }
    if (c->r[14] != 19 && rd8(a + act::CROUCH) == 1) {
        if (c->r[6] == 0 && (c->r[5] & 0x0040u)) {
            wr8(a + act::FACING, 1);
            return move_to(c, game::F_0606AAF4);
        }
        if (c->r[6] == 1 && (c->r[5] & 0x0080u)) {
            wr8(a + act::FACING, 0);
            return move_to(c, game::F_0606AAF4);
        }
    }
    if (c->r[14] != 20 && rd8(a + act::CROUCH) == 0 && c->r[7] != 0) return move_to(c, game::F_0606AA5C);
    if (c->r[14] == 21) goto stop;
    if (rd8(a + act::CROUCH) == 1) {
        c->t = c->r[7] == 0;
    release:
        if (c->t) return move_to(c, game::F_0606AA84);
        goto stop;
    }
    if ((c->r[14] == 16 || c->r[14] == 1) && rd8(a + act::CROUCH) == 0 && c->r[6] <= 1 &&
        (c->r[5] & 0xF0u) == (c->r[6] == 0 ? 0x80u : 0x40u))
        return move_to(c, game::F_0606AB1C);
stop:
    if (c->r[14] == 22 && (c->r[5] & 0xF0u) == 0) return move_to(c, game::F_0606AA00);
    pop_saves(c, st12vs::SAVES_060A0AD6);
    RTS(c);
}

namespace {

void attack_end(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, st12vs::SAVES_060A0C72);
    RTS(c);
}

void attack_start(sh2_ctx *c, uint32_t to, uint32_t ret) {
    c->r[4] = c->r[14];
    GCALL(c, to, ret);
    attack_end(c, 1);
}

}  // namespace

// 060A0C72: the attack check, R4 = the actor (R14, R13 pushed; R5 = 1, R4 = 4, R0 = 418).
// 060A0C7E: past those pushes: R12 and PR, the local halfword of the held directions (R13 too), R6 = the
// held word, R7 = the pressed one, R5 = its 0x0001, R4 = its 0x0004. 060A0D06: action 161's box, after
// its starter (the frame in place, R14 = the actor).
SH2_INNER(st12vs_kind_e_attack, 0x060A0C72u, 0x060A0C7Eu, 0x060A0D06u)
void st12vs_kind_e_attack(sh2_ctx *c, uint32_t e) {
    if (e == 0x060A0D06u) goto box;
    if (e != 0x060A0C7Eu) {  // the head: its first pushes and registers
        push(c, c->r[14]);
        push(c, c->r[13]);
        c->r[14] = c->r[4];
        c->r[5] = 1;
        c->r[4] = 4;
        c->r[0] = act::HELD;
    }
    push(c, c->r[12]);
    push(c, c->pr);
    c->r[15] -= 4;
    c->r[6] = rd16(c->r[14] + c->r[0]);
    c->r[13] = c->r[6] & 0xF0u;
    wr16(c->r[15], c->r[13]);
    c->r[7] = rd16(c->r[14] + act::PRESSED);
    c->r[5] &= c->r[7];
    c->r[4] &= c->r[7];
    if (c->r[13] == 0) {
        if (c->r[5]) return attack_start(c, game::F_0606AF70, 0x060A0C9Cu);
        if (c->r[4]) return attack_start(c, game::F_0606AF0C, 0x060A0CAAu);
        return attack_end(c, 0);
    }
    if (c->r[13] == 0x80u || c->r[13] == 0x40u) {
        if (c->r[5]) return attack_start(c, game::F_0606AF70, 0x060A0CC8u);
        if (!c->r[4]) return attack_end(c, 0);
        c->r[4] = c->r[14];
        GCALL(c, st12vs::F_0609FA66, 0x060A0D06u);
        goto box;
    }
    if (c->r[13] == 0x20u) {
        if (c->r[5]) return attack_start(c, game::F_0606B058, 0x060A0CE6u);
        if (c->r[4]) return attack_start(c, game::F_0606AF0C, 0x060A0CF4u);
        return attack_end(c, 0);
    }
    if (c->r[6] & 0x0020u) {
        if (c->r[5]) return attack_start(c, game::F_0606B058, 0x060A0D72u);
        if (c->r[4]) return attack_start(c, st12vs::F_0609FA66, 0x060A0D80u);
    }
    return attack_end(c, 0);

box:
    // Offset (8, -32, 0), sizes (32, 8, 8) and (32, 0, 0).
    c->r[5] = 8, c->r[3] = game::F_0606E0E0, c->r[6] = 0, c->r[12] = 0x20, c->r[4] = game::BOX_REQUEST;
    wr8(c->r[4] + 4, 184);
    wr8(c->r[4] + 5, 26);
    wr16(c->r[4] + 6, c->r[5]);
    wr16(c->r[4] + 8, 0xFFE0u);
    wr16(c->r[4] + 10, c->r[6]);
    wr16(c->r[4] + 12, c->r[12]);
    wr16(c->r[4] + 14, c->r[5]);
    wr16(c->r[4] + 16, c->r[5]);
    wr16(c->r[4] + 18, c->r[12]);
    wr16(c->r[4] + 20, c->r[6]);
    wr16(c->r[4] + 22, c->r[6]);
    GCALL_ARGS(c, c->r[3], 0x060A0D5Eu, c->r[14], game::BOX_REQUEST);
    attack_end(c, 1);
}

// 060A0D16: inside action 161's box, 0x10 bytes past 060A0D06: before it lie only the box's register
// loads and stores of its constant values into the box record, and its one call (the registration)
// comes after, so this row runs the box from 060A0D06, which loads and stores the same values again.
SH2_ENTRY void st12vs_060A0D16(sh2_ctx *c) {
    st12vs_kind_e_attack(c, 0x060A0D06u);
}

namespace {

void special(sh2_ctx *c, uint32_t f, uint32_t done, uint32_t ret) {
    wr8(c->r[14] + act::FACING, f);
    c->r[4] = c->r[14];
    GCALL(c, st12vs::F_0609FABA, ret);
    wr8(c->r[14] + done, c->r[13]);
    c->r[0] = 1;
    pop_saves(c, st12vs::SAVES_060A0E3A);
    RTS(c);
}

}  // namespace

// 060A0E3A: the special-move executor, R4 = the actor (R13 = 0): with 0x1000 in the third pad word, a
// completed slot 16 starts action 216 toward +X, else slot 17 toward -X; the slot is used even when the
// gauge refused the move.
SH2_ENTRY void st12vs_060A0E3A(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_060A0E3A);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd16(c->r[14] + act::CHANGED) & 0x1000u) {
        if (rd8(c->r[14] + DONE16) == 1) return special(c, c->r[13], DONE16, 0x060A0E5Au);
        if (rd8(c->r[14] + DONE17) == 1) return special(c, 1, DONE17, 0x060A0E76u);
    }
    c->r[0] = 0;
    pop_saves(c, st12vs::SAVES_060A0E3A);
    RTS(c);
}

// 060A0E94: the input checks, R4 = the actor: nothing while a reaction is pending; else the checks the
// flags select, the special moves before the attacks, each of those ending the sequence when it acted.
SH2_ENTRY void st12vs_060A0E94(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_060A0AB4);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st12vs::F_060A0AD6, 0x060A0EAAu, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, st12vs::F_060A0E3A, 0x060A0EBAu, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st12vs::F_060A0C72, 0x060A0ECEu, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st12vs::F_060A0D8E, 0x060A0EE2u, c->r[14]);
done:
    pop_saves(c, st12vs::SAVES_060A0AB4);
    RTS(c);
}
