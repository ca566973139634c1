// The three-behaviour control's attack decision, R4 = the control record: one frame of simulated input
// for its actor A against the nearest opponent N after a success roll, within 16.0 in depth. A glide
// (223, 224) is steered up or down toward N; otherwise by where the two stand and their distances: a
// press (held and newly pressed words, then GAME.BIN's turn toward N), a jump over (held only), or a
// command (a completed slot flag and its button in the changed word).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_kind_a_choice.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st161/st161.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// Frame: R14 down to R8 and PR, then one word, the direction toward N (0x40 when A's X is not below
// N's, else 0x80). R14 = A, R13 = N, R10 = 4, R9 = GAME.BIN's turn test; R12 = dx and R11 = dh (the
// absolute distances) are this routine's choice. 0609BFF4 is the jump over N (R2 = A's X, R3 = N's X):
// held 0x90 when A is left of N, else 0x50. 0609C058 is the press of R1 (held) and R10 (newly pressed),
// then the turn. The calls' return points are chosen in the routine.
SH2_INNER(st161_control_decision, 0x0609BEFEu, 0x0609BFF4u, 0x0609C058u)
void st161_control_decision(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st161::SAVES_0609BEFE;
    uint32_t slot = 0;
    stage_choice_press p{};
    if (entry == 0x0609BFF4u) goto jump_over;
    if (entry == 0x0609C058u) goto press_r10;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[10] = 4;
    c->r[9] = game::F_0606EEFE;
    GCALL_ARGS(c, game::F_0606EF58, 0x0609BF16u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609BF28u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609BF38u);
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609BF48u);
    if ((int32_t)c->r[0] > 0x100000) goto leave;
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[13] + act::X) ? 0x40u : 0x80u);
    if (stage_choice_glide(c->r[14], c->r[13])) goto leave;
    if (!stage_choice_on_floor(c->r[14])) goto higher;
    if (!stage_choice_on_floor(c->r[13])) goto n_above;
    if ((int32_t)c->r[12] > 0x800000 && (int32_t)c->r[12] < 0xA00000) {
        GRANDOM(c, 0x0609BFA6u);
        if ((c->r[0] & 0x0Fu) == 0) {
            c->r[2] = rd32(c->r[14] + act::X);
            c->r[3] = rd32(c->r[13] + act::X);
            goto jump_over;
        }
    }
    GRANDOM(c, 0x0609BFBCu);
    if (stage_choice_floor_press((int32_t)c->r[12], (c->r[0] & 1u) != 0, &p)) {
        // The direction with 0x04 is the press of R1 and R10.
        if (p.toward && p.pressed == 4) goto press_dir;
        c->r[1] = p.toward ? rd32(c->r[15]) : p.held;
        c->r[2] = p.pressed;
        goto press;
    }
    if ((c->r[0] & 1u) && (int32_t)c->r[12] < 0xC00000) {
        GRANDOM(c, 0x0609C014u);
        if ((c->r[0] & 0x0Fu) == 0) {
            slot = stage_choice_by_facing(c->r[14], 12);
            c->r[2] = 4;
            goto command;
        }
    }
n_above:
    if (stage_choice_above_floor(c->r[13])) {
        if (stage_choice_rise_draws((int32_t)c->r[12], (int32_t)c->r[11])) {
            GRANDOM(c, 0x0609C0A8u);
            stage_choice_rise_pick(c->r[14], (c->r[0] & 1u) != 0, &slot, &c->r[2]);
            goto command;
        }
        if (stage_choice_high_rise(c->r[14], (int32_t)c->r[12], (int32_t)c->r[11], &slot, &c->r[2]))
            goto command;
    }
higher:
    if (stage_choice_climb(c->r[14], c->r[13], (int32_t)c->r[12], (int32_t)c->r[11], &p)) {
        c->r[1] = p.held;
        c->r[2] = p.pressed;
        goto press;
    }
    if (stage_choice_glide_command(c->r[14], c->r[13], (int32_t)c->r[12], (int32_t)c->r[11], &slot, &c->r[2]))
        goto command;
    goto leave;
jump_over:
    wr16(c->r[14] + act::HELD, (int32_t)c->r[2] < (int32_t)c->r[3] ? 0x90u : 0x50u);
    goto leave;
press_dir:
    c->r[1] = rd32(c->r[15]);
press_r10:
    wr16(c->r[14] + act::HELD, c->r[1]);
    wr16(c->r[14] + act::PRESSED, c->r[10]);
    GCALL_ARGS(c, c->r[9], 0x0609C064u, c->r[14], c->r[13]);
    goto leave;
press:
    wr16(c->r[14] + act::HELD, c->r[1]);
    wr16(c->r[14] + act::PRESSED, c->r[2]);
    GCALL_ARGS(c, c->r[9], 0x0609C0F2u, c->r[14], c->r[13]);
    goto leave;
command:
    stage_choice_command(c->r[14], slot, 1, c->r[2]);
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
