// Kind A's computer control, written once against ST051.BIN's addresses for the stage that holds it at a
// shift (ST05VS.BIN, 0x264 lower): the control task (its actor's pad words cleared every frame, the
// start by the initial state, steering toward a random opponent, the attack choice against the nearest
// one, the passive state's exits, the end) and the attack choice (from the distances to the opponent,
// the two actors' floors and random draws, simulated pad words or a completed command slot for the
// actor's own checks).
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/stage_control_task.h"
#include "guest/common/stage_kind_a_choice.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

namespace {

// Control task states.
using namespace ctl_task;

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

}  // namespace

// 0609E230 (canonical): the control task of record R4. R14 = the record, R13 = its actor, R12 = 0, R11
// = 48. 0609E23A follows the pushes of R14 to R11 (R14 = the record); 0609E34C is the nearest search's
// return of states 16 and 17 (R0 = the opponent, the frame pushed); 0609E3AE follows state 18's attack
// choice.
SH2_BODY(stg_0609E230, st051::F_0609E230, st051::F_0609E23A, st051::F_0609E34C, st051::F_0609E3AE)
void stg_0609E230(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st051::SAVES_0609E230;
    if (entry == st051::F_0609E34C) goto nearest;
    if (entry == st051::F_0609E3AE) goto passive_after;
    if (entry == st051::F_0609E230) {
        for (uint32_t r : {14u, 13u, 12u, 11u}) push(c, c->r[r]);
        c->r[14] = c->r[4];
    }
    push_saves(c, S, 4);
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[11] = ENDING;
    if (stage_control_actor_gone(c->r[14], c->r[13], c->r[11])) {
        wr16(c->r[14] + ctl::STATE, c->r[11]);
        goto states;
    }
    if (rd8(k0::STORY_EVENT) != 0) goto done;
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
states:
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
    case 1:
    case 2:
        if (rd16(c->r[13] + act::STATE) == 0) goto done;
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, img(m, 0x0609E2B0u), c->r[13]);
        stage_control_start_fields(c->r[13], c->r[12]);
        c->r[0] = rd16(c->r[14] + ctl::STATE);
        stage_control_started(c->r[14], c->r[13], c->r[0]);
        goto done;
    case AGGRESSIVE:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        } else {
            GCALL_ARGS(c, game::F_0606ECF2, img(m, 0x0609E2F6u), c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, img(m, 0x0609E306u));
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x04FFu);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, img(m, 0x0609E326u), c->r[14]);
        [[fallthrough]];
    case REACTIVE:
        GCALL_ARGS(c, game::F_0606EA28, img(m, st051::F_0609E34C), c->r[13]);
    nearest:
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) goto done;
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, st051::F_0609E40E));
        return;
    case PASSIVE:
        GCALL_ARGS(c, game::F_0606EA28, img(m, 0x0609E392u), c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] != 0) GCALL_ARGS(c, img(m, st051::F_0609E40E), img(m, st051::F_0609E3AE), c->r[14]);
    passive_after:
        stage_control_passive_exits(c->r[14], c->r[13], rd32(game::CAMERA + cam::EDGE_L));
        goto done;
    case ENDING: wr16(c->r[14] + ctl::STATE, FREEING); [[fallthrough]];
    case FREEING:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
        return;
    default: break;
    }
done:
    pop_saves(c, S);
    RTS(c);
}

// 0609E40E (canonical): the attack choice of control record R4 against its nearest opponent. R14 = A
// (the controlled actor), R13 = N (the opponent), R12 = dx, R11 = dy (absolute), R10 = the direction
// toward N (0x80 toward larger X, else 0x40), R9 = 1. A press writes the held and the newly pressed
// words and lets GAME.BIN turn it into a turn toward N when A faces away; a command sets a completed
// slot flag and the finishing button in the changed word. 0609E5D2 is the press (R1 = the held word, R2
// = the pressed one); 0609E612 the tests from an actor on its floor on, both inside the frame.
SH2_BODY(stg_0609E40E, st051::F_0609E40E, st051::F_0609E5D2, st051::F_0609E612)
void stg_0609E40E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st051::SAVES_0609E40E;
    uint32_t slot = 0;
    stage_choice_press p{};
    if (entry == st051::F_0609E5D2) goto press;
    if (entry == st051::F_0609E612) goto on_floor;
    push_saves(c, S);
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[9] = 1;
    GCALL_ARGS(c, game::F_0606EF58, img(m, 0x0609E424u), c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), img(m, 0x0609E436u));
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), img(m, 0x0609E446u));
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), img(m, 0x0609E456u));
    if ((int32_t)c->r[0] > 0x100000) goto leave;
    c->r[10] = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
    if (stage_choice_glide(c->r[14], c->r[13])) goto leave;
    if (!stage_choice_on_floor(c->r[14])) goto above;
    if (!stage_choice_on_floor(c->r[13])) goto on_floor;
    if ((int32_t)c->r[12] > 0x800000 && (int32_t)c->r[12] < 0xA00000) {
        GRANDOM(c, img(m, 0x0609E4AAu));
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD, c->r[10] | 0x10u);
            goto leave;
        }
    }
    GRANDOM(c, img(m, 0x0609E4C0u));
    if (stage_choice_floor_press((int32_t)c->r[12], (c->r[0] & 1u) != 0, &p)) goto pressed;
    if ((c->r[0] & 1u) && (int32_t)c->r[12] < 0xC00000) {
        GRANDOM(c, img(m, 0x0609E546u));
        if ((c->r[0] & 0x0Fu) == 0) {
            slot = stage_choice_by_facing(c->r[14], 12);
            c->r[2] = 4;
            goto command;
        }
    }
on_floor:
    if (stage_choice_above_floor(c->r[13])) {
        if (stage_choice_rise_draws((int32_t)c->r[12], (int32_t)c->r[11])) {
            GRANDOM(c, img(m, 0x0609E63Cu));
            stage_choice_rise_pick(c->r[14], (c->r[0] & 1u) != 0, &slot, &c->r[2]);
            goto command;
        }
        if (stage_choice_high_rise(c->r[14], (int32_t)c->r[12], (int32_t)c->r[11], &slot, &c->r[2]))
            goto command;
    }
above:
    if (stage_choice_climb(c->r[14], c->r[13], (int32_t)c->r[12], (int32_t)c->r[11], &p)) goto pressed;
    if (stage_choice_glide_command(c->r[14], c->r[13], (int32_t)c->r[12], (int32_t)c->r[11], &slot, &c->r[2]))
        goto command;
    goto leave;
pressed:
    c->r[1] = p.toward ? c->r[10] : p.held;
    c->r[2] = p.pressed;
press:
    wr16(c->r[14] + act::HELD, c->r[1]);
    wr16(c->r[14] + act::PRESSED, c->r[2]);
    GCALL_ARGS(c, game::F_0606EEFE, img(m, 0x0609E5E4u), c->r[14], c->r[13]);
    goto leave;
command:
    stage_choice_command(c->r[14], slot, c->r[9], c->r[2]);
leave:
    pop_saves(c, S);
    RTS(c);
}
