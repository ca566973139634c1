// The stage's control sub-task (the handler of a control_record that the stage's sub-task table names):
// every frame it clears the controlled actor's pad words and, by its state, starts the actor as a
// fighter or with an entrance, fights (random targets, GAME.BIN's input steps, the attack chooser, the
// guard reaction), waits idle until an opponent comes near and then reacts (with a mark above it), or,
// once weakened, walks off screen; it frees itself once the actor is gone. The return points of the calls
// are chosen inside the routine.
//
// Frame: R14 to R8, PR. Registers: R13 = the record, R14 = the actor, R9 = 48, R12 = 0, R11 = 1, R8 =
// GAME.BIN's speed reset, R10 = its nearest-opponent search (the entrance then keeps the opponent in R10
// and the mark in R13, the flight the opponent in R13).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/common/stage_pad.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/st112.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t START = 0, ENTRANCE_START = 1, FIGHT = 16, FIGHT_B = 17, ENTRANCE = 18, FIGHT_FLEE = 19,
                   FLEE = 32, ENDING = 48, FREEING = 49;
constexpr uint32_t LEFT_EDGE = game::CAMERA + cam::EDGE_L, RIGHT_EDGE = game::CAMERA + cam::EDGE_R;
constexpr uint32_t OFF_SCREEN = 0x01000000u;  // 256.0 past a screen edge
constexpr uint32_t MARK_SIZE = 212;           // the mark's record bytes

void leave(sh2_ctx *c) {
    pop_saves(c, st112::SAVES_060A712E);
    RTS(c);
}

}  // namespace

// 060A712E the handler of record R4; 060A713E past its saves; 060A72A2 the fight's new timer (R0 = the
// random number, R2 = 0x4FF); 060A730A the entrance's opponent search past the screen-edge test;
// 060A73A4 the mark's set-up (R13 = the mark, R14 = the actor, R12 = 0); 060A740C its scale, facing and
// depth bias (R0 = 164, R13 = the mark); 060A7510 the flight's left-edge test (R1 = the left edge, R2 =
// 0xFF000000, R4 = the actor's X); 060A7516 the end (state 48, the actor's state 2).
SH2_INNER(st112_control_subtask, st112::F_060A712E, 0x060A713Eu, 0x060A72A2u, 0x060A730Au, 0x060A73A4u,
          0x060A740Cu, 0x060A7510u, 0x060A7516u)
void st112_control_subtask(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st112::SAVES_060A712E;
    switch (entry) {
    case 0x060A713Eu: goto saved;
    case 0x060A72A2u: goto timer_drawn;
    case 0x060A730Au: goto entrance_search;
    case 0x060A73A4u: goto mark_setup;
    case 0x060A740Cu: goto mark_last;
    case 0x060A7510u: goto flee_left;
    case 0x060A7516u: goto end;
    default: break;
    }
    push_saves(c, S);
saved:
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[9] = ENDING;
    c->r[12] = 0;
    c->r[11] = 1;
    c->r[8] = game::F_0606C612;
    c->r[10] = game::F_0606EA28;
    if (rd16(c->r[13] + ctl::STATE) < c->r[9] &&
        (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0)) {
        wr16(c->r[13] + ctl::STATE, c->r[9]);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return leave(c);
        wr16(c->r[14] + act::HELD, c->r[12]);
        wr16(c->r[14] + act::PRESSED, c->r[12]);
        wr16(c->r[14] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[13] + ctl::STATE)) {
    case START:
    case ENTRANCE_START:
        if (rd16(c->r[14] + act::STATE) == 0) return leave(c);
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x060A71B2u, c->r[14]);
        GCALL_ARGS(c, c->r[8], 0x060A71B8u, c->r[14]);
        if (rd16(c->r[13] + ctl::STATE) == START) {
            wr8(c->r[14] + act::ACTION, 16);
            wr8(c->r[14] + act::MOTION, 1);
            wr16(c->r[13] + ctl::STATE, FIGHT);
        } else {
            wr8(c->r[14] + act::ACTION, 64);
            wr8(c->r[14] + act::MOTION, 1);
            wr8(c->r[14] + act::CPU_PHASE, c->r[11]);
            wr8(c->r[14] + act::BOUNDS_OFF, c->r[11]);
            wr16(c->r[13] + ctl::STATE, ENTRANCE);
        }
        return leave(c);
    case FIGHT_FLEE:
        if (rd16(c->r[14] + act::STATE) == 1 &&
            (int32_t)rds16(c->r[14] + act::POINTS) < (int32_t)rds16(c->r[14] + act::POINTS_MAX) / 2) {
            wr16(c->r[13] + ctl::STATE, FLEE);
            return leave(c);
        }
        goto fight;
    case FIGHT:
    case FIGHT_B: goto fight;
    case ENTRANCE: goto entrance;
    case FLEE: goto flee;
    case ENDING: wr16(c->r[13] + ctl::STATE, FREEING); goto free;
    case FREEING: goto free;
    default: return leave(c);
    }

fight:
    if ((int32_t)rds16(c->r[13] + ctl::RETARGET) <= 0) {
        GCALL_ARGS(c, game::F_0606ECF2, 0x060A7296u, c->r[14]);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x060A72A0u);
        c->r[2] = 0x4FF;
    timer_drawn:
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & c->r[2]);
    } else {
        wr16(c->r[13] + ctl::RETARGET, rd16(c->r[13] + ctl::RETARGET) - 1u);
    }
    if (rd32(c->r[13] + ctl::TARGET) != 0) {
        if (rd16(c->r[13] + ctl::STATE) == FIGHT_B)
            GCALL_ARGS(c, game::F_0606C8B4, 0x060A72BEu, c->r[13]);
        else
            GCALL_ARGS(c, game::F_0606C70E, 0x060A72C6u, c->r[13]);
    }
    GCALL_ARGS(c, c->r[10], 0x060A72CEu, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    GCALL_ARGS(c, st112::F_060A75D4, 0x060A72DCu, c->r[13]);
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
    return;

entrance:
    if (stage_below(rd32(c->r[14] + act::X), rd32(LEFT_EDGE) - OFF_SCREEN)) goto end;
entrance_search:
    GCALL_ARGS(c, c->r[10], 0x060A730Eu, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    c->r[10] = c->r[0];
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[10] + act::X), 0x060A7322u);
    if (stage_below(c->r[0], 0xA00000)) {
        GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[10] + act::DEPTH), 0x060A7332u);
        if (stage_below(c->r[0], 0x300000)) goto react;
    }
    if (rd8(c->r[14] + act::ACTION) == 64) return leave(c);
react:
    wr8(c->r[14] + act::FACING,
        (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[10] + act::X) ? c->r[11] : c->r[12]);
    GCALL_ARGS(c, game::F_0606C5F0, 0x060A7356u, c->r[14]);
    GCALL_ARGS(c, c->r[8], 0x060A735Cu, c->r[14]);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + act::CPU_PHASE, c->r[12]);
    wr16(c->r[13] + ctl::STATE, FIGHT_B);
    GCALL_ARGS(c, k0::F_060094F4, 0x060A7378u, MARK_SIZE);
    c->r[6] = c->r[0];
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
    c->r[7] = game::F_060776F8;
    GCALL(c, k0::F_06009478, 0x060A738Au);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return leave(c);
mark_setup:
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A73AAu, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A73B2u, c->r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A73BAu, c->r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A73C2u, c->r[13] + 120);
    wr8(c->r[13] + obj::KIND, c->r[12]);
    wr8(c->r[13] + obj::FRAME_PATTERN, 60);
    wr16(c->r[13] + obj::COUNTER, 16);
    wr16(c->r[13] + obj::COLOUR, 144);
    wr32(c->r[13] + obj::X, rd32(c->r[14] + act::X));
    wr32(c->r[13] + obj::HEIGHT, rd32(c->r[14] + act::HEIGHT) + 0xFFB80000u);
    wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
    for (uint32_t off = 156; off >= 136; off -= 4) wr32(c->r[13] + off, c->r[12]);
    c->r[0] = obj::SCALE;
mark_last:
    wr16(c->r[13] + c->r[0], 256);
    wr8(c->r[13] + obj::FACING, c->r[12]);
    wr16(c->r[13] + obj::DEPTH_BIAS, 4);
    return leave(c);

flee:
    if (rd8(c->r[14] + act::ACTION) == 16) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x060A74C2u, c->r[14]);
        GCALL_ARGS(c, c->r[8], 0x060A74C8u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 65);
        wr8(c->r[14] + act::MOTION, 1);
        wr8(c->r[14] + act::BOUNDS_OFF, c->r[11]);
        wr32(c->r[14] + act::VX, 0x30000u);
    }
    c->r[4] = rd32(c->r[14] + act::X);
    if ((int32_t)c->r[4] > (int32_t)(rd32(RIGHT_EDGE) + OFF_SCREEN)) goto end;
    c->r[1] = rd32(LEFT_EDGE);
    c->r[2] = 0xFF000000u;
flee_left:
    if (stage_below(c->r[4], c->r[1] + c->r[2])) goto end;
    GCALL_ARGS(c, c->r[10], 0x060A7528u, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0 || rd8(c->r[14] + act::ACTION) != 65) return leave(c);
    c->r[13] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x060A7542u);
    if (!stage_below(c->r[0], 0x300000)) return leave(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x060A7552u);
    if (!stage_below(c->r[0], 0x800000)) return leave(c);
    wr8(c->r[14] + act::FACING,
        (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[13] + act::X) ? c->r[12] : c->r[11]);
    return leave(c);

end:
    wr16(c->r[13] + ctl::STATE, c->r[9]);
    wr16(c->r[14] + act::STATE, 2);
    return leave(c);

free:
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, k0::F_060093FA);
}

namespace {

void chooser_leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st112::SAVES_060A75D4);
    RTS(c);
}
// The forward direction toward the opponent R13, as the routine keeps it in its first stack word.
uint32_t forward(sh2_ctx *c) {
    return (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
}

}  // namespace

// A press: +418 = the held value, +420 = the button, then the facing check and the end (its call
// returns past the routine's last entry).
#define PRESS_CHOOSER(c, held, button)                                                                       \
    do {                                                                                                     \
        GPAD_PRESS((c), (held), (button));                                                                   \
        GCALL_ARGS((c), (c)->r[11], 0x060A7894u, (c)->r[14], (c)->r[13]);                                    \
        chooser_leave(c);                                                                                    \
        return;                                                                                              \
    } while (0)

// 060A75D4 the attack chooser of record R4 (R14 = the actor, R13 = the opponent, R12 = dX, R10 = dY,
// R8 = 1, R9 = 4, R11 = GAME.BIN's facing check; two stack words: the forward direction and forward
// with low); 060A767A its general choice; 060A772C the facing check and the end after the first
// standing press; 060A777C the standing even draw's choice for dX of 64.0 and more (below 80.0 button
// 0x04 with forward and low, else the general choice).
SH2_INNER(st112_control_attack, st112::F_060A75D4, 0x060A767Au, 0x060A772Cu, 0x060A777Cu)
void st112_control_attack(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st112::SAVES_060A75D4;
    switch (entry) {
    case 0x060A767Au: goto general;
    case 0x060A772Cu: goto face;
    case 0x060A777Cu: goto even_far;
    default: break;
    }
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x060A75EAu, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return chooser_leave(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x060A75FAu);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x060A7606u);
    c->r[10] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x060A7612u);
    if ((int32_t)c->r[0] > 0x100000) return chooser_leave(c);
    c->r[8] = 1;
    c->r[9] = 4;
    c->r[11] = game::F_0606EEFE;
    wr32(c->r[15], forward(c));
    wr32(c->r[15] + 4, forward(c) | 0x20u);
    if (stage_on_floor(c->r[14]) && stage_on_floor(c->r[13])) {
        if ((int32_t)c->r[12] > 0x800000 && (int32_t)c->r[12] < 0xA00000) {
            GRANDOM(c, 0x060A7642u);
            if ((c->r[0] & 0xFu) == 0) {
                wr16(c->r[14] + act::HELD, forward(c) | 0x10u);
                return chooser_leave(c);
            }
        }
        GRANDOM(c, 0x060A765Cu);
        if ((c->r[0] & c->r[8]) == 0) {
            if ((int32_t)c->r[12] < 0x200000) {
                wr16(c->r[14] + act::HELD, 0x20);
                wr16(c->r[14] + act::PRESSED, c->r[8]);
                goto face;
            }
            if ((int32_t)c->r[12] < 0x300000) PRESS_CHOOSER(c, forward(c) | 0x20u, c->r[8]);
            if ((int32_t)c->r[12] < 0x400000) PRESS_CHOOSER(c, 0x20u, c->r[9]);
        even_far:
            if ((int32_t)c->r[12] < 0x500000) PRESS_CHOOSER(c, forward(c) | 0x20u, c->r[9]);
        } else {
            if ((int32_t)c->r[12] < 0x200000) PRESS_CHOOSER(c, 0u, c->r[8]);
            if ((int32_t)c->r[12] < 0x300000) PRESS_CHOOSER(c, 0u, c->r[9]);
            if ((int32_t)c->r[12] < 0x400000) PRESS_CHOOSER(c, forward(c), c->r[8]);
            if ((int32_t)c->r[12] < 0x500000) PRESS_CHOOSER(c, forward(c), c->r[9]);
        }
    }
general : {
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[10];
    if (stage_on_floor(c->r[14]) && stage_in_air(c->r[13])) {
        if (dx < 0x200000 && dy < 0x600000) PRESS_CHOOSER(c, forward(c) | 0x20u, c->r[8]);
        if (dx < 0x400000 && dy < 0x800000) PRESS_CHOOSER(c, 0u, c->r[9]);
        if (dx < 0x600000 && dy > 0x600000) PRESS_CHOOSER(c, 0x20u, c->r[9]);
    }
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        if (dx < 0x300000 && dy < 0x500000) PRESS_CHOOSER(c, 0x20u, c->r[8]);
        if (dx < 0x600000 && dy < 0x600000) PRESS_CHOOSER(c, 0x20u, c->r[9]);
    }
    if (stage_in_air(c->r[14]) && stage_in_air(c->r[13]) &&
        (int32_t)rd32(c->r[13] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::HEIGHT)) {
        if (dx < 0x300000 && dy < 0x500000) PRESS_CHOOSER(c, 0u, c->r[8]);
        if (dx < 0x600000 && dy < 0x600000) PRESS_CHOOSER(c, 0u, c->r[9]);
    }
    return chooser_leave(c);
}
face:
    GCALL_ARGS(c, c->r[11], 0x060A7734u, c->r[14], c->r[13]);
    chooser_leave(c);
}

#undef PRESS_CHOOSER
