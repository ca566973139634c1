// Kind E's computer control: the task (its two start states, the random target and the nearest
// opponent, the kind's input step, the guard reaction; the walk off to the left of state 17; its end),
// entered also at its later states, after the retarget's draw and at the nearest opponent; and the
// kind's input step, pad words and the special-move request by the distances to the nearest opponent.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/common/stage_pad.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st12vs/control_task.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DONE16 = 354, DONE17 = 358;

// Pops the frame and goes on in `to` with R4 = the task record.
void task_tail(sh2_ctx *c, uint32_t to) {
    c->r[4] = c->r[13];
    pop_saves(c, st12vs::SAVES_060A0FF4);
    GJUMP(c, to);
}

}  // namespace

// 060A0FF4: the task, R4 = its record: R13 = the record, R14 = the actor, R11 = 48. The end once the
// actor has ended (the event test still follows), nothing during an event, else the pad words cleared
// (R12 = 0, R8 = 16, R9 = GAME.BIN's action reset, R10 = 2) and the state's step.
// 060A1056: the states past 0, 1 and 16, R0 = the state.
// 060A10DE: state 16's retarget after its draw: R0 = the random number, R2 = its mask.
// 060A10EE: state 16's nearest opponent, the target steered.
SH2_INNER(st12vs_kind_e_task, 0x060A0FF4u, 0x060A1056u, 0x060A10DEu, 0x060A10EEu)
void st12vs_kind_e_task(sh2_ctx *c, uint32_t e) {
    if (e == 0x060A1056u) goto later_states;
    if (e == 0x060A10DEu) goto retarget_mask;
    if (e == 0x060A10EEu) goto nearest;
    push_saves(c, st12vs::SAVES_060A0FF4);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[11] = 48;
    if ((int32_t)rds16(c->r[13] + ctl::STATE) < (int32_t)c->r[11] &&
        (rd16(c->r[14] + tsk::STATE) >= 2 || rd16(c->r[14] + tsk::RUN) == 0))
        wr16(c->r[13] + ctl::STATE, c->r[11]);
    if (rd8(k0::STORY_EVENT) != 0) goto done;
    c->r[12] = 0;
    c->r[8] = 16;
    c->r[9] = game::F_0606C5F0;
    c->r[10] = 2;
    wr16(c->r[14] + act::HELD, c->r[12]);
    wr16(c->r[14] + act::PRESSED, c->r[12]);
    wr16(c->r[14] + act::CHANGED, c->r[12]);
    c->r[0] = rd16(c->r[13] + ctl::STATE);
    if (c->r[0] == 0 || c->r[0] == 1) {
        if (rd16(c->r[14] + tsk::STATE) == 0) goto done;
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, c->r[9], 0x060A1030u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 16);
        wr8(c->r[14] + act::MOTION, 2);
        wr32(c->r[14] + act::VX, c->r[12]);
        wr32(c->r[14] + act::VHEIGHT, c->r[12]);
        wr16(c->r[13] + ctl::STATE, rd16(c->r[13] + ctl::STATE) == 0 ? 16u : 17u);
        goto done;
    }
    if (c->r[0] == c->r[8]) goto fight;
later_states:
    if (c->r[0] == 17) {
        if (rd8(c->r[14] + act::ACTION) == 107) {
            GCALL_ARGS(c, c->r[9], 0x060A1070u, c->r[14]);
            GCALL_ARGS(c, game::F_0606C612, 0x060A1078u, c->r[14]);
            wr8(c->r[14] + act::ACTION, 101);
            wr8(c->r[14] + act::MOTION, 1);
        }
        if (rd8(c->r[14] + act::ACTION) == 101) wr8(c->r[14] + act::MOTION, 1);
        if (rd8(c->r[14] + act::ACTION) == 16) wr16(c->r[14] + act::FRAME_TIMER, c->r[12]);
        if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) - 0x00800000u)) {
            wr16(c->r[13] + ctl::STATE, c->r[11]);
            wr16(c->r[14] + tsk::STATE, c->r[10]);
        }
        goto done;
    }
    if (c->r[0] == 48) {
        wr16(c->r[13] + ctl::STATE, 49);
        return task_tail(c, k0::F_060093FA);
    }
    if (c->r[0] == 49) return task_tail(c, k0::F_060093FA);
    goto done;

fight:
    if ((int32_t)rds16(c->r[13] + ctl::RETARGET) > 0) {
        wr16(c->r[13] + ctl::RETARGET, rd16(c->r[13] + ctl::RETARGET) - 1u);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, 0x060A10D0u, c->r[14]);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x060A10D8u);
        c->r[2] = 0x04FF;
    retarget_mask:
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & c->r[2]);
    }
    if (rd32(c->r[13] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x060A10EAu, c->r[13]);
nearest:
    GCALL_ARGS(c, game::F_0606EA28, 0x060A10F4u, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    GCALL_ARGS(c, st12vs::F_060A11C4, 0x060A1100u, c->r[13]);
    return task_tail(c, game::F_0606CBF8);
done:
    pop_saves(c, st12vs::SAVES_060A0FF4);
    RTS(c);
}

// 060A11C4: the input step, R4 = the task record (R14 = the actor A, R13 = the nearest opponent O,
// R12 = |dx|; the locals |dy|, the direction toward O and that with 0x20). The success roll, the depth
// line, then (R8 = 0, R9 = 96.0, R10 = 1, R11 = GAME.BIN's turn toward O) on the floor the step-in and
// by a draw's parity the close presses and the special-move request; the anti-air presses, those from
// above and those of both airborne, A lower. Only the request's roll, after the gauge test, passes
// through the absolute value.
// 060A1424: both airborne and close: the held word from R8 (R0 = its offset), pressed R10, the turn.
// 060A1432: both airborne, on T (set: 192.0 or farther) and the local |dy|.
SH2_INNER(st12vs_kind_e_input, 0x060A11C4u, 0x060A1424u, 0x060A1432u)
void st12vs_kind_e_input(sh2_ctx *c, uint32_t e) {
    const uint32_t L_DY = 0, L_DIR = 4, L_DIR_DOWN = 8;
    uint32_t a = c->r[14], o = c->r[13], held = 0, pressed = 0;
    if (e == 0x060A1424u) {
        wr16(a + c->r[0], c->r[8]);
        wr16(a + act::PRESSED, c->r[10]);
        goto turn;
    }
    if (e == 0x060A1432u) goto air_far;
    push_saves(c, st12vs::SAVES_060A11C4);
    c->r[15] -= 12;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    a = c->r[14], o = c->r[13];
    GCALL_ARGS(c, game::F_0606EF58, 0x060A11DAu, a);
    if ((c->r[0] & 0xFFu) == 0) goto end;
    c->r[12] = (uint32_t)st12vs_absdiff(rd32(a + act::X), rd32(o + act::X));
    wr32(c->r[15] + L_DY, (uint32_t)st12vs_absdiff(rd32(a + act::HEIGHT), rd32(o + act::HEIGHT)));
    if (st12vs_absdiff(rd32(a + act::DEPTH), rd32(o + act::DEPTH)) > 0x00100000) goto end;
    if ((int32_t)rd32(a + act::X) >= (int32_t)rd32(o + act::X)) {
        wr32(c->r[15] + L_DIR, 0x40);
        wr32(c->r[15] + L_DIR_DOWN, 0x60);
    } else {
        wr32(c->r[15] + L_DIR, 0x80);
        wr32(c->r[15] + L_DIR_DOWN, 0xA0);
    }
    c->r[8] = 0;
    c->r[9] = 0x00600000;
    c->r[11] = game::F_0606EEFE;
    c->r[10] = 1;
    if (!(stage_on_floor(a) && stage_on_floor(o))) goto anti_air;
    if (PAD_DX_R12 > 0x00800000 && c->r[12] < 0x00A00000u) {
        GRANDOM(c, 0x060A1250u);
        if ((c->r[0] & 15u) == 0) {
            wr16(a + act::HELD, PAD_DIR_SP4 | 0x10u);
            goto end;
        }
    }
    GRANDOM(c, 0x060A1262u);
    if (c->r[0] & c->r[10]) {
        if (PAD_DX_R12 < 0x00280000) {
            held = PAD_DIR_SP4, pressed = 4;
            goto press_turn;
        }
        if (PAD_DX_R12 < (int32_t)c->r[9]) {
            held = c->r[8], pressed = c->r[10];
            goto press_turn;
        }
        if (c->r[12] >= 0x02000000u) goto anti_air;
        if ((int32_t)rds16(a + act::GAUGE) > 64) {
            GRANDOM_MASK_ABS(c, 15u, 0x060A12B2u, 0x060A12BCu);
            if (c->r[0] == 0) {
                wr8(a + (rd8(a + act::FACING) == 0 ? DONE16 : DONE17), c->r[10]);
                wr16(a + act::CHANGED, 0x1000);
                goto end;
            }
        }
        goto anti_air;
    }
    if (PAD_DX_R12 < 0x00280000) {
        held = c->r[8], pressed = 4;
        goto press_turn;
    }
    if (c->r[12] < 0x00400000u) {
        held = rd32(c->r[15] + L_DIR_DOWN), pressed = c->r[10];
        goto press_turn;
    }
    if (c->r[12] < 0x00C00000u) {
        held = PAD_DIR_SP4, pressed = 4;
        goto press_turn;
    }
anti_air:
    if (stage_on_floor(a) && stage_in_air(o)) {
        if (PAD_DX_R12 < (int32_t)c->r[9] && PAD_DY_SP0 < (int32_t)c->r[9]) {
            held = c->r[8], pressed = c->r[10];
            goto press_turn;
        }
        if (PAD_DX_R12 < 0x00C00000 && PAD_DY_SP0 < 0x00800000) {
            held = c->r[8], pressed = 4;
            goto press_turn;
        }
    }
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(o + act::HEIGHT) && PAD_DX_R12 < (int32_t)c->r[9] &&
        PAD_DY_SP0 < (int32_t)c->r[9]) {
        held = c->r[8], pressed = c->r[10];
        goto press_turn;
    }
    if (!(stage_in_air(a) && stage_in_air(o) &&
          (int32_t)rd32(a + act::HEIGHT) > (int32_t)rd32(o + act::HEIGHT)))
        goto end;
    if (PAD_DX_R12 < (int32_t)c->r[9] && PAD_DY_SP0 < (int32_t)c->r[9]) {
        held = c->r[8], pressed = c->r[10];
        goto press_turn;
    }
    c->t = PAD_DX_R12 >= 0x00C00000;
air_far:
    if (c->t || PAD_DY_SP0 >= 0x00800000) goto end;
    held = c->r[8], pressed = 4;
press_turn:
    wr16(a + act::HELD, held);
    wr16(a + act::PRESSED, pressed);
turn:
    GCALL_ARGS(c, c->r[11], 0x060A1446u, a, o);
end:
    c->r[15] += 12;
    pop_saves(c, st12vs::SAVES_060A11C4);
    RTS(c);
}
