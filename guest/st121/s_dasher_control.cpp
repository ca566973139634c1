// The dasher's computer control: the control task (the handler of a control_record) clears the dasher's
// pad words every frame and, by its state, stands it up or lets it idle until an opponent comes near
// (then wakes it with a sign above it), fights (random targets, GAME.BIN's input steps, the attack
// decision, the guard reaction), runs away off screen once its points are low (crediting the players),
// and frees itself once the dasher is gone. The attack decision writes simulated presses from the
// distances to the nearest opponent, who stands on the floor, draws and the difficulty. The return
// points of the calls are chosen inside the routines.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/common/stage_pad.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st121/st121.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t START = 0, IDLE_START = 1, FIGHT = 16, FIGHT_B = 17, IDLE = 18, FIGHT_FLEE = 19, FLEE = 32,
                   ENDING = 48, FREEING = 49;
constexpr uint32_t LEFT_EDGE = game::CAMERA + cam::EDGE_L, RIGHT_EDGE = game::CAMERA + cam::EDGE_R;
constexpr uint32_t OFF_SCREEN = 0x800000u;  // 128.0 past a screen edge
constexpr uint32_t SIGN_SIZE = 212;         // the sign's record bytes

void leave(sh2_ctx *c) {
    pop_saves(c, st121::SAVES_0609BF7E);
    RTS(c);
}
// The second player's credit of the removal (entry 2 of the actor table), then the end.
void credit_second(sh2_ctx *c) {
    const uint32_t p = rd32(c->r[10] + 8);
    if (p != 0) wr16(p + act::SCORE, rd16(p + act::SCORE) + 8u);
    leave(c);
}

}  // namespace

// 0609BF7E the handler of record R4 (R13 = the record, R14 = the dasher, R8 = 48, R9 = GAME.BIN's
// nearest-opponent search, R10 = the actor table, R11 = 1, R12 = 0); 0609BFF4 the dispatch of states
// 19 and above (R0 = the state, R4 = the dasher's task state, R5 = the retarget timer); 0609C24C the
// sign's set-up (R4 = R13 = the sign); 0609C3CC the removal's credit past the first player's score load
// (R0 = 254, R3 = the score, R4 = the first player); 0609C430 the fleeing turn (R13 = the opponent).
SH2_INNER(st121_dasher_control, st121::F_0609BF7E, 0x0609BFF4u, 0x0609C24Cu, 0x0609C3CCu, 0x0609C430u)
void st121_dasher_control(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st121::SAVES_0609BF7E;
    switch (entry) {
    case 0x0609BFF4u: goto high_states;
    case 0x0609C24Cu: goto sign_setup;
    case 0x0609C3CCu: goto credit_first;
    case 0x0609C430u: goto turn_away;
    default: break;
    }
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[8] = ENDING;
    c->r[9] = game::F_0606EA28;
    c->r[10] = k0::STORY_ACTORS;
    c->r[11] = 1;
    c->r[12] = 0;
    if (rd16(c->r[13] + ctl::STATE) < c->r[8] &&
        (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0)) {
        wr16(c->r[13] + ctl::STATE, c->r[8]);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return leave(c);
        wr16(c->r[14] + act::HELD, c->r[12]);
        wr16(c->r[14] + act::PRESSED, c->r[12]);
        wr16(c->r[14] + act::CHANGED, c->r[12]);
    }
    c->r[0] = rd16(c->r[13] + ctl::STATE);
    c->r[4] = rd16(c->r[14] + act::STATE);
    c->r[5] = (uint32_t)rds16(c->r[13] + ctl::RETARGET);
    switch (c->r[0]) {
    case START:
    case IDLE_START:
        if (c->r[4] == 0) return leave(c);
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609BFCAu, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609BFD2u, c->r[14]);
        if (rd16(c->r[13] + ctl::STATE) == START) {
            wr8(c->r[14] + act::ACTION, 16);
            wr8(c->r[14] + act::MOTION, 1);
            wr16(c->r[13] + ctl::STATE, FIGHT);
        } else {
            wr8(c->r[14] + act::ACTION, 64);
            wr8(c->r[14] + act::MOTION, 1);
            wr8(c->r[14] + act::CPU_PHASE, c->r[11]);
            wr8(c->r[14] + act::BOUNDS_OFF, c->r[11]);
            wr16(c->r[13] + ctl::STATE, IDLE);
        }
        return leave(c);
    case FIGHT: goto fight;
    case FIGHT_B: goto fight;
    case IDLE: goto idle;
    default: break;
    }
high_states:
    switch (c->r[0]) {
    case FIGHT_FLEE:
        if (c->r[4] == 1 &&
            (int32_t)rds16(c->r[14] + act::POINTS) < (int32_t)rds16(c->r[14] + act::POINTS_MAX) / 2) {
            wr16(c->r[13] + ctl::STATE, FLEE);
            return leave(c);
        }
        goto fight;
    case FLEE: goto flee;
    case ENDING: wr16(c->r[13] + ctl::STATE, FREEING); goto free;
    case FREEING: goto free;
    default: return leave(c);
    }

fight:
    if ((int32_t)c->r[5] < 1) {
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609C05Au, c->r[14]);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x0609C062u);
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
    } else {
        wr16(c->r[13] + ctl::RETARGET, c->r[5] - 1u);
    }
    if (rd32(c->r[13] + ctl::TARGET) != 0) {
        if (rd16(c->r[13] + ctl::STATE) == FIGHT_B)
            GCALL_ARGS(c, game::F_0606C8B4, 0x0609C082u, c->r[13]);
        else
            GCALL_ARGS(c, game::F_0606C70E, 0x0609C08Au, c->r[13]);
    }
    GCALL_ARGS(c, c->r[9], 0x0609C092u, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    GCALL_ARGS(c, st121::F_0609C49C, 0x0609C0A0u, c->r[13]);
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
    return;

idle:
    if (stage_below(rd32(c->r[14] + act::X), rd32(LEFT_EDGE) - OFF_SCREEN)) goto remove;
    GCALL_ARGS(c, c->r[9], 0x0609C0CEu, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    GABS(c, rd32(c->r[0] + act::X) - rd32(c->r[14] + act::X), 0x0609C0E2u);
    if (stage_below(c->r[0], 0xA00000)) {
        GABS(c, rd32(rd32(c->r[13] + ctl::OPPONENT) + act::DEPTH) - rd32(c->r[14] + act::DEPTH), 0x0609C0F6u);
        if (stage_below(c->r[0], 0x300000)) goto wake;
    }
    if (rd8(c->r[14] + act::ACTION) == 64) return leave(c);
wake : {
    const uint32_t n = rd32(c->r[13] + ctl::OPPONENT);
    wr8(c->r[14] + act::FACING, stage_below(rd32(n + act::X), rd32(c->r[14] + act::X)) ? c->r[11] : c->r[12]);
}
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609C12Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609C132u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + act::CPU_PHASE, c->r[12]);
    wr16(c->r[13] + ctl::STATE, FIGHT_B);
    wr8(c->r[14] + act::BOUNDS_OFF, c->r[12]);
    GCALL_ARGS(c, c->r[9], 0x0609C154u, c->r[14]);
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    wr16(c->r[13] + ctl::RETARGET, c->r[11]);
    GCALL_ARGS(c, k0::F_060094F4, 0x0609C164u, SIGN_SIZE);
    c->r[6] = c->r[0];
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
    c->r[7] = game::F_060776F8;
    GCALL(c, k0::F_06009478, 0x0609C172u);
    if (c->r[0] == 0) return leave(c);
    c->r[13] = c->r[0];
    c->r[4] = c->r[13];
sign_setup:
    GCALL(c, game::F_0606CCFC, 0x0609C250u);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609C258u, c->r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609C260u, c->r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609C268u, c->r[13] + 120);
    wr8(c->r[13] + obj::KIND, 0);
    wr8(c->r[13] + obj::FRAME_PATTERN, 60);
    wr16(c->r[13] + obj::COUNTER, 16);
    wr16(c->r[13] + obj::COLOUR, 144);
    wr32(c->r[13] + obj::X, rd32(c->r[14] + act::X));
    wr32(c->r[13] + obj::HEIGHT, rd32(c->r[14] + act::HEIGHT) - 0x480000u);
    wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
    for (uint32_t off = 156; off >= 136; off -= 4) wr32(c->r[13] + off, 0);
    wr16(c->r[13] + obj::SCALE, 256);
    wr8(c->r[13] + obj::FACING, 0);
    wr16(c->r[13] + obj::DEPTH_BIAS, 4);
    return leave(c);

flee:
    if (rd8(c->r[14] + act::ACTION) == 16) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609C2E2u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609C2EAu, c->r[14]);
        wr8(c->r[14] + act::ACTION, 65);
        wr8(c->r[14] + act::MOTION, 1);
        wr8(c->r[14] + act::BOUNDS_OFF, c->r[11]);
        wr32(c->r[14] + act::VX, 0x30000u);
    }
    {
        const int32_t x = (int32_t)rd32(c->r[14] + act::X);
        if (x > (int32_t)(rd32(RIGHT_EDGE) + OFF_SCREEN) || x < (int32_t)(rd32(LEFT_EDGE) - OFF_SCREEN))
            goto remove;
    }
    GCALL_ARGS(c, c->r[9], 0x0609C336u, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0 || rd8(c->r[14] + act::ACTION) != 65) return leave(c);
    c->r[13] = c->r[0];
    GABS(c, rd32(c->r[13] + act::DEPTH) - rd32(c->r[14] + act::DEPTH), 0x0609C354u);
    if (!stage_below(c->r[0], 0x300000)) return leave(c);
    GABS(c, rd32(c->r[13] + act::X) - rd32(c->r[14] + act::X), 0x0609C364u);
    if (!stage_below(c->r[0], 0x800000)) return leave(c);
turn_away:
    wr8(c->r[14] + act::FACING,
        stage_below(rd32(c->r[13] + act::X), rd32(c->r[14] + act::X)) ? c->r[12] : c->r[11]);
    return leave(c);

remove:
    wr16(c->r[13] + ctl::STATE, c->r[8]);
    wr16(c->r[14] + act::STATE, 2);
    c->r[4] = rd32(c->r[10] + 4);
    if (c->r[4] == 0) return credit_second(c);
    c->r[0] = act::SCORE;
    c->r[3] = (uint32_t)rds16(c->r[4] + c->r[0]);
credit_first:
    wr16(c->r[4] + c->r[0], c->r[3] + 8u);
    return credit_second(c);

free:
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, k0::F_060093FA);
}

namespace {

void decision_leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st121::SAVES_0609C49C);
    RTS(c);
}
// The direction toward the opponent R13, as the routine keeps it in its first stack word.
uint32_t toward(sh2_ctx *c) {
    return (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
}

}  // namespace

// An output: +418 = the held value, +420 = the button, then the facing check and the end.
#define OUTPUT_DECIDED(c, held, button, ret)                                                                 \
    do {                                                                                                     \
        GPAD_PRESS((c), (held), (button));                                                                   \
        GCALL_ARGS((c), (c)->r[11], (ret), (c)->r[14], (c)->r[13]);                                          \
        decision_leave(c);                                                                                   \
        return;                                                                                              \
    } while (0)

// 0609C49C the attack decision of record R4 (R14 = the dasher, R13 = the opponent, R12 = dx, R10 = dy,
// R8 = 1, R9 = 4, R11 = GAME.BIN's facing check; two stack words: toward and low-toward); 0609C624 the
// even draw's case for dx from 32.0 to 48.0 (R2 = the difficulty byte's address).
SH2_INNER(st121_dasher_decision, st121::F_0609C49C, 0x0609C624u)
void st121_dasher_decision(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x0609C624u) goto even_48;
    push_saves(c, st121::SAVES_0609C49C);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609C4B2u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return decision_leave(c);
    GABS(c, rd32(c->r[13] + act::X) - rd32(c->r[14] + act::X), 0x0609C4C2u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[13] + act::HEIGHT) - rd32(c->r[14] + act::HEIGHT), 0x0609C4CEu);
    c->r[10] = c->r[0];
    GABS(c, rd32(c->r[13] + act::DEPTH) - rd32(c->r[14] + act::DEPTH), 0x0609C4DAu);
    if ((int32_t)c->r[0] > 0x100000) return decision_leave(c);
    c->r[8] = 1;
    c->r[9] = 4;
    c->r[11] = game::F_0606EEFE;
    wr32(c->r[15], toward(c));
    wr32(c->r[15] + 4, toward(c) | 0x20u);
    if (!stage_on_floor(c->r[14]) || !stage_on_floor(c->r[13])) goto stage2;
    if ((int32_t)c->r[12] > 0x800000 && (int32_t)c->r[12] < 0xA00000) {
        GRANDOM(c, 0x0609C50Eu);
        if ((c->r[0] & 0xFu) == 0) {
            wr16(c->r[14] + act::HELD, toward(c) | 0x10u);
            return decision_leave(c);
        }
    }
    GRANDOM(c, 0x0609C528u);
    if ((c->r[0] & c->r[8]) != 0) {
        const int32_t dx = (int32_t)c->r[12];
        if (dx < 0x200000) OUTPUT_DECIDED(c, 0u, c->r[8], 0x0609C54Au);
        if (dx < 0x300000) OUTPUT_DECIDED(c, 0u, c->r[9], 0x0609C54Au);
        if (dx < 0x400000) OUTPUT_DECIDED(c, toward(c), c->r[8], 0x0609C54Au);
        if (dx < 0x500000) OUTPUT_DECIDED(c, toward(c), c->r[9], 0x0609C54Au);
        goto stage2;
    }
    if ((int32_t)c->r[12] < 0x200000) OUTPUT_DECIDED(c, 0x20u, c->r[8], 0x0609C5D4u);
    if ((int32_t)c->r[12] >= 0x300000) goto even_64;
    c->r[2] = k0::DIFFICULTY;
even_48:
    switch (rds8(c->r[2])) {
    case 2: OUTPUT_DECIDED(c, toward(c) | 0x20u, c->r[8], 0x0609C680u);
    case 1:
        GRANDOM(c, 0x0609C636u);
        if ((c->r[0] & 0xFu) == 0) OUTPUT_DECIDED(c, toward(c) | 0x20u, c->r[8], 0x0609C680u);
        GRANDOM(c, 0x0609C646u);
        if ((c->r[0] & 0xFu) == 0) OUTPUT_DECIDED(c, 0x20u, c->r[9], 0x0609C680u);
        GRANDOM(c, 0x0609C656u);
        if ((c->r[0] & 0xFu) == 0) OUTPUT_DECIDED(c, toward(c) | 0x20u, c->r[9], 0x0609C680u);
        goto stage2;
    default: goto stage2;
    }
even_64:
    if ((int32_t)c->r[12] < 0x400000) {
        switch (rds8(k0::DIFFICULTY)) {
        case 2: OUTPUT_DECIDED(c, 0x20u, c->r[9], 0x0609C5D4u);
        case 1:
            GRANDOM(c, 0x0609C5A6u);
            if ((c->r[0] & 0xFu) == 0) OUTPUT_DECIDED(c, 0x20u, c->r[9], 0x0609C5D4u);
            GRANDOM(c, 0x0609C5B6u);
            if ((c->r[0] & 0xFu) == 0) OUTPUT_DECIDED(c, toward(c) | 0x20u, c->r[9], 0x0609C5D4u);
            goto stage2;
        default: goto stage2;
        }
    }
    if ((int32_t)c->r[12] < 0x500000) {
        switch (rds8(k0::DIFFICULTY)) {
        case 2: OUTPUT_DECIDED(c, toward(c) | 0x20u, c->r[9], 0x0609C5D4u);
        case 1:
            GRANDOM(c, 0x0609C5E6u);
            if ((c->r[0] & 0xFu) == 0) OUTPUT_DECIDED(c, toward(c) | 0x20u, c->r[9], 0x0609C5D4u);
            goto stage2;
        default: goto stage2;
        }
    }

stage2 : {
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[10];
    if (stage_on_floor(c->r[14]) && stage_in_air(c->r[13])) {
        if (dx < 0x200000) {
            if (dy < 0x600000) OUTPUT_DECIDED(c, toward(c) | 0x20u, c->r[8], 0x0609C6D0u);
            if (dy < 0x800000) OUTPUT_DECIDED(c, 0u, c->r[9], 0x0609C6D0u);
        } else if (dx < 0x400000 && dy < 0x800000) {
            OUTPUT_DECIDED(c, 0u, c->r[9], 0x0609C6D0u);
        }
        if (dx < 0x600000 && dy > 0x600000) OUTPUT_DECIDED(c, 0x20u, c->r[9], 0x0609C6D0u);
    }
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        if (dx < 0x300000 && dy < 0x500000) OUTPUT_DECIDED(c, 0x20u, c->r[8], 0x0609C6D0u);
        if (dx < 0x600000 && dy < 0x600000) OUTPUT_DECIDED(c, 0x20u, c->r[9], 0x0609C6D0u);
    }
    if (stage_in_air(c->r[14]) && stage_in_air(c->r[13]) &&
        (int32_t)rd32(c->r[13] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::HEIGHT)) {
        if (dx < 0x300000 && dy < 0x500000) OUTPUT_DECIDED(c, 0u, c->r[8], 0x0609C6D0u);
        if (dx < 0x600000 && dy < 0x600000) OUTPUT_DECIDED(c, 0u, c->r[9], 0x0609C6D0u);
    }
    return decision_leave(c);
}
}

#undef OUTPUT_DECIDED
