// Kind B's computer control: the task (its start, the random target and the nearest opponent, GAME.BIN's
// input step, the kind's own, the guard reaction, its end), entered also at its event test and at its
// retarget, and the kind's input step, pad words and command completions by the distances to the
// nearest opponent, every 1-in-N draw through the absolute value.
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

constexpr uint32_t DONE8 = 322, DONE9 = 326, DONE10 = 330, DONE11 = 334;

void task_tail(sh2_ctx *c, uint32_t to) {
    c->r[4] = c->r[14];
    pop_saves(c, st12vs::SAVES_0609F5B2);
    GJUMP(c, to);
}

}  // namespace

// 0609F5B2: the task, R4 = its record: R14 = the record, R13 = the actor, R12 = 0. The end once the actor
// has ended, nothing during an event, else the pad words cleared and the state's step.
// 0609F5FC: the event test on R1 (the event byte), the end test passed.
// 0609F65A: state 16's retarget, the timer run out.
SH2_INNER(st12vs_kind_b_task, 0x0609F5B2u, 0x0609F5FCu, 0x0609F65Au)
void st12vs_kind_b_task(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609F5FCu) goto event_test;
    if (e == 0x0609F65Au) goto retarget;
    push_saves(c, st12vs::SAVES_0609F5B2);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if ((int32_t)rds16(c->r[14] + ctl::STATE) < 48 &&
        (rd16(c->r[13] + tsk::RUN) == 0 || rd16(c->r[13] + tsk::STATE) >= 2)) {
        wr16(c->r[14] + ctl::STATE, 48);
        goto by_state;
    }
    c->r[1] = rd8(k0::STORY_EVENT);
event_test:
    if ((c->r[1] & 0xFFu) != 0) goto done;
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
by_state:
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + tsk::STATE) == 0) goto done;
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609F626u, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, 16);
        goto done;
    case 16:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
            goto target;
        }
        goto retarget;
    case 48: wr16(c->r[14] + ctl::STATE, 49); return task_tail(c, k0::F_060093FA);
    case 49: return task_tail(c, k0::F_060093FA);
    default: goto done;
    }
retarget:
    GCALL_ARGS(c, game::F_0606ECF2, 0x0609F662u, c->r[13]);
    wr32(c->r[14] + ctl::TARGET, c->r[0]);
    GRANDOM(c, 0x0609F66Au);
    wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
target:
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609F67Cu, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609F684u, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    GCALL_ARGS(c, st12vs::F_0609F6DC, 0x0609F690u, c->r[14]);
    return task_tail(c, game::F_0606CBF8);
done:
    pop_saves(c, st12vs::SAVES_0609F5B2);
    RTS(c);
}

// 0609F6DC: the input step, R4 = the task record (R14 = the actor A, R13 = the opponent O, R12 = |dx|,
// R8 = |dy|, R10 = GAME.BIN's turn toward O, R11 = 1; the local word |dz|, then the direction toward O).
// The success roll; during action 220 now and then slot 8; another depth line: now and then slot 9; on
// the floor the step-in, then by a draw's parity the close presses and the command completions; then
// the anti-air completion and the height presses.
SH2_ENTRY void st12vs_0609F6DC(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609F6DC);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[10] = game::F_0606EEFE;
    c->r[11] = 1;
    const uint32_t a = c->r[14], o = c->r[13];
    uint32_t done = 0, changed = 0, held = 0, pressed = 0;
    GCALL_ARGS(c, game::F_0606EF58, 0x0609F6F4u, a);
    if ((c->r[0] & 0xFFu) == 0) goto end;
    c->r[12] = (uint32_t)st12vs_absdiff(rd32(a + act::X), rd32(o + act::X));
    c->r[8] = (uint32_t)st12vs_absdiff(rd32(a + act::HEIGHT), rd32(o + act::HEIGHT));
    wr32(c->r[15], (uint32_t)st12vs_absdiff(rd32(a + act::DEPTH), rd32(o + act::DEPTH)));
    if (rd8(a + act::ACTION) == 220) {
        GRANDOM_MASK_ABS(c, 3u, 0x0609F716u, 0x0609F720u);
        if (c->r[0] == 0) {
            done = DONE8, changed = 0x1000;
            goto complete_turn;
        }
    }
    if ((int32_t)rd32(c->r[15]) > 0x00100000) {
        GRANDOM_MASK_ABS(c, 15u, 0x0609F75Au, 0x0609F764u);
        if (c->r[0] != 0) goto end;
        done = DONE9, changed = 0x1000;
        goto complete_turn;
    }
    wr32(c->r[15], (int32_t)rd32(a + act::X) >= (int32_t)rd32(o + act::X) ? 0x40u : 0x80u);
    if (!(stage_on_floor(a) && stage_on_floor(o))) goto anti_air;
    if (PAD_DX_R12 > 0x00800000 && PAD_DX_R12 < 0x00A00000) {
        GRANDOM_MASK_ABS(c, 15u, 0x0609F798u, 0x0609F7A2u);
        if (c->r[0] == 0) {
            wr16(a + act::HELD, rd32(c->r[15]) | 0x10u);
            goto end;
        }
    }
    GRANDOM(c, 0x0609F7B4u);
    if (c->r[0] & c->r[11]) {
        if (PAD_DX_R12 < 0x00400000) {
            held = 0, pressed = 4;
            goto press_turn;
        }
        if (PAD_DX_R12 < 0x00800000) {
            wr16(a + act::HELD, rd32(c->r[15]));
            wr16(a + act::PRESSED, 4);
            goto end;
        }
        if (PAD_DX_R12 >= 0x00C00000) goto anti_air;
        GRANDOM_MASK_ABS(c, 15u, 0x0609F7F2u, 0x0609F7FCu);
        if (c->r[0] != 0) goto anti_air;
        changed = 4;
        goto complete_slide;
    }
    if (PAD_DX_R12 > 0x00400000) {
        GRANDOM_MASK_ABS(c, 15u, 0x0609F828u, 0x0609F832u);
        if (c->r[0] == 0) {
            done = DONE9, changed = 0x1000;
            goto complete_turn;
        }
    }
    if (PAD_DX_R12 < 0x00600000) {
        GRANDOM_MASK_ABS(c, 15u, 0x0609F852u, 0x0609F85Cu);
        if (c->r[0] == 0) {
            done = DONE8, changed = 0x1000;
            goto complete_turn;
        }
        held = 0x20, pressed = 4;
        goto press_turn;
    }
    if (PAD_DX_R12 >= 0x00800000) goto anti_air;
    GRANDOM_MASK_ABS(c, 15u, 0x0609F88Au, 0x0609F894u);
    if (c->r[0] == 0) {
        changed = 1;
        goto complete_slide;
    }

anti_air:
    if (stage_on_floor(a) && stage_in_air(o) && PAD_DX_R12 < 0x00600000 && PAD_DY_R8 < 0x00800000) {
        done = DONE8, changed = 0x1000;
        goto complete_turn;
    }
    if (stage_close_heights(a, o, c->r[12], c->r[8], &held, &pressed)) goto press_turn;
    goto end;

complete_slide:
    wr8(a + (rd8(a + act::FACING) == 0 ? DONE10 : DONE11), c->r[11]);
    wr16(a + act::CHANGED, changed);
    goto end;
complete_turn:
    wr8(a + done, c->r[11]);
    wr16(a + act::CHANGED, changed);
    goto turn;
press_turn:
    wr16(a + act::HELD, held);
    wr16(a + act::PRESSED, pressed);
turn:
    GCALL_ARGS(c, c->r[10], 0x0609F9F6u, a, o);
end:
    c->r[15] += 4;
    pop_saves(c, st12vs::SAVES_0609F6DC);
    RTS(c);
}
